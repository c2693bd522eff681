// Short, truncated and garbled record blocks, and values that are not numbers.
#include "elements/fastener_record.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"

#include "element_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using element_test::File_With;

std::string Written(const std::function<int(FILE*)>& write) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(write(f), 0);
  std::rewind(f);
  std::string s;
  int c;
  while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

// Every prefix of a valid block that ends before its last token is refused, and the record
// read into stays as it was; no prefix crashes the reader.
template <typename Rec>
void Check_Prefixes(const std::string& block, const Rec& before, int (*read)(FILE*, Rec*),
                    int (*compare)(const Rec*, const Rec*)) {
  const std::size_t last_token = block.find_last_not_of(" \n");
  const std::size_t last_start = block.find_last_of(" \n", last_token);
  for (std::size_t n = 0; n < block.size(); ++n) {
    Rec r = before;
    FILE* f = File_With(block.substr(0, n));
    const int result = read(f, &r);
    std::fclose(f);
    if (n <= last_start) {
      EXPECT_EQ(result, 1) << "prefix of " << n << " bytes";
      EXPECT_EQ(compare(&r, &before), 1) << "prefix of " << n << " bytes";
    }
  }
}

TEST(BadInput, TruncatedBlocksAreRefusedAndChangeNothing) {
  element_test::Use_Annex(0);
  Partial_Factor_Rec pf{};
  pf.gamma_M0 = 1.0;
  pf.gamma_M2 = 1.25;
  Check_Prefixes(Written([&](FILE* f) { return Write_Partial_Factor_Rec(f, &pf); }), pf, Read_Partial_Factor_Rec,
                 Compare_Partial_Factor_Rec);

  Material_Rec m;
  Set_Material_Standard(&m);
  Check_Prefixes(Written([&](FILE* f) { return Write_Material_Rec(f, &m); }), m, Read_Material_Rec,
                 Compare_Material_Rec);

  Plate_Rec p;
  Init_Plate_Rec(&p);
  p.t = 10;
  p.b = 100;
  p.l = 200;
  Check_Plate_Rec(&p, nullptr, 0, 0x71, "");
  Check_Prefixes(Written([&](FILE* f) { return Write_Plate_Rec(f, &p); }), p, Read_Plate_Rec, Compare_Plate_Rec);

  Fastener_Rec b;
  Set_Fastener_Standard(&b);
  Set_Material_Standard(&b.material);
  Check_Prefixes(Written([&](FILE* f) { return Write_Fastener_Rec(f, &b); }), b, Read_Fastener_Rec,
                 Compare_Fastener_Rec);
}

TEST(BadInput, GarbledBlocks) {
  const char* garbage[] = {"abc", " 2\n 1\n x y z\n", "-", " 99999999999999999999\n", " 3\n\xFF\xFE\n"};
  for (const char* g : garbage) {
    Partial_Factor_Rec pf{};
    Material_Rec m;
    Plate_Rec p;
    Fastener_Rec b;
    Weld_Geometry_Rec w;
    Init_Material_Rec(&m);
    Init_Plate_Rec(&p);
    Init_Fastener_Rec(&b);
    Init_Weld_Geometry_Rec(&w);
    FILE* f = File_With(g);
    EXPECT_EQ(Read_Partial_Factor_Rec(f, &pf), 1) << g;
    std::rewind(f);
    EXPECT_EQ(Read_Material_Rec(f, &m), 1) << g;
    std::rewind(f);
    EXPECT_EQ(Read_Plate_Rec(f, &p), 1) << g;
    std::rewind(f);
    EXPECT_EQ(Read_Fastener_Rec(f, &b), 1) << g;
    std::rewind(f);
    EXPECT_EQ(Read_Weld_Geometry_Rec(f, &w), 1) << g;
    std::fclose(f);
  }
}

TEST(BadInput, ValuesThatAreNotNumbersFailTheChecks) {
  Plate_Rec p;
  Init_Plate_Rec(&p);
  p.t = NAN;
  p.b = 100;
  p.l = 100;
  EXPECT_EQ(Check_Plate_Rec(&p, nullptr, 0, 0x70, ""), 1);
  Material_Rec m;
  Init_Material_Rec(&m);
  m.user_values = 1;
  m.f_y_40 = NAN;
  m.f_u_40 = 400;
  EXPECT_EQ(Check_Material_Rec(&m, 10, nullptr, 0, ""), 1);
  m.f_y_40 = 300;
  m.E = NAN;
  EXPECT_EQ(Check_Material_Rec(&m, 10, nullptr, 0, ""), 1);
  Fastener_Rec b;
  Init_Fastener_Rec(&b);
  b.size = 6;
  b.strength_class = 5;
  b.user_strengths = 1;
  b.f_yb = 640;
  b.f_ub = NAN;
  EXPECT_EQ(Check_Fastener_Rec(&b, nullptr, 0), 1);
}

TEST(BadInput, UserStrengthsAndDimensionsOfZeroAreRefused) {
  Fastener_Rec b;
  Init_Fastener_Rec(&b);
  b.size = 6;
  b.strength_class = 5;
  b.user_strengths = 1;  // f_yb and f_ub left at 0
  element_test::List_Capture list;
  EXPECT_EQ(Check_Fastener_Rec(&b, list, 0), 1);
  EXPECT_NE(list.Text().find("Festigkeit der Schraube f╬\\yb╬r = 0.0 N/mm², f╬\\ub╬r = 0.0 N/mm² < 1 N/mm²"_cp),
            std::string::npos);
  // A bolt that cannot carry anything has no tension resistance either.
  EXPECT_DOUBLE_EQ(Calc_Fastener_Tension_Resistance(&b, 0, 1.25, 1.1, nullptr, 0), 0.0);
}

}  // namespace
