// The field lists of the element records: every listed field survives a write and a read,
// every listed field takes part in the comparison, and the written bytes keep the block format.
#include "elements/fastener_record.h"
#include "elements/partial_factors.h"
#include "elements/weld_geometry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

namespace {

std::string Bytes_Of(FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string all;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) all.append(buffer, n);
  std::rewind(file);
  return all;
}

// Gives every listed field its own value: ints 1, 2, 3, …; doubles 1.25, 2.25, ….
template <class Rec>
void Fill_Distinct(Rec* rec, std::span<const Record_Field<Rec>> fields) {
  int n = 0;
  for (const Record_Field<Rec>& f : fields) {
    ++n;
    if (f.int_member) rec->*f.int_member = n;
    if (f.double_member) rec->*f.double_member = n + 0.25;
  }
}

// Each listed field read back as written, and each one alone changed makes the records differ.
template <class Rec, class Write, class Read, class Compare>
void Check_Table(const Rec& start, std::span<const Record_Field<Rec>> fields, Write write, Read read,
                 Compare compare) {
  Rec written = start;
  Fill_Distinct(&written, fields);
  FILE* file = std::tmpfile();
  ASSERT_EQ(write(file, &written), 0);
  std::rewind(file);
  Rec back = start;
  ASSERT_EQ(read(file, &back), 0) << Bytes_Of(file);
  std::fclose(file);
  int n = 0;
  for (const Record_Field<Rec>& f : fields) {
    SCOPED_TRACE(++n);
    if (f.int_member) {
      EXPECT_EQ(back.*f.int_member, written.*f.int_member);
    }
    if (f.double_member) {
      EXPECT_DOUBLE_EQ(back.*f.double_member, written.*f.double_member);
    }
  }
  EXPECT_EQ(compare(&written, &back), 1);
  n = 0;
  for (const Record_Field<Rec>& f : fields) {
    SCOPED_TRACE(++n);
    Rec changed = written;
    if (f.int_member) changed.*f.int_member += 1;
    if (f.double_member) changed.*f.double_member += 0.02;  // beyond the tolerance of 0.01
    if (f.int_member || f.double_member) {
      EXPECT_EQ(compare(&written, &changed), 0);
    }
  }
}

TEST(RecordFields, FastenerWriteReadAndCompareCoverEveryStoredField) {
  Fastener_Rec start;
  Init_Fastener_Rec(&start);
  Set_Material_Standard(&start.material);  // the material as its reader derives it
  Check_Table<Fastener_Rec>(start, Fastener_Rec_Fields, Write_Fastener_Rec, Read_Fastener_Rec,
                            Compare_Fastener_Rec);
}

TEST(RecordFields, FastenersDifferingOnlyInWashersAreDifferent) {
  Fastener_Rec one, two;
  Set_Fastener_Standard(&one);
  one.washers = 1;
  Copy_Fastener_Rec(&one, &two);
  EXPECT_EQ(Compare_Fastener_Rec(&one, &two), 1);
  two.washers = 2;
  EXPECT_EQ(Compare_Fastener_Rec(&one, &two), 0);
}

TEST(RecordFields, PartialFactorWriteReadAndCompareCoverEveryStoredField) {
  Partial_Factor_Rec start;
  Init_Partial_Factor_Rec(&start);
  Check_Table<Partial_Factor_Rec>(start, Partial_Factor_Rec_Fields, Write_Partial_Factor_Rec,
                                  Read_Partial_Factor_Rec, Compare_Partial_Factor_Rec);
}

TEST(RecordFields, WeldWriteReadAndCompareCoverEveryStoredField) {
  Weld_Geometry_Rec start;
  Init_Weld_Geometry_Rec(&start);
  Check_Table<Weld_Geometry_Rec>(start, Weld_Geometry_Rec_Fields, Write_Weld_Geometry_Rec,
                                 Read_Weld_Geometry_Rec, Compare_Weld_Geometry_Rec);
}

// The written blocks, byte for byte as the project file has always held them.
TEST(RecordFields, BlocksKeepTheirBytes) {
  FILE* file = std::tmpfile();
  Partial_Factor_Rec pf{};
  pf.genormt = 1;
  pf.gamma_M0 = 1.0;
  pf.gamma_M1 = 1.1;
  pf.gamma_M2 = 1.25;
  pf.gamma_M3 = 1.25;
  pf.gamma_M4 = 1.0;
  pf.gamma_M5 = 1.0;
  pf.gamma_M6_ser = 1.0;
  pf.gamma_M7 = 1.1;
  pf.gamma_M3_ser = 1.1;
  pf.gamma_M_ser = 1.0;
  pf.gamma_M_fi = 1.0;
  pf.source = 2;  // memory only
  ASSERT_EQ(Write_Partial_Factor_Rec(file, &pf), 0);
  EXPECT_EQ(Bytes_Of(file),
            " 2\n 1\n 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 1.000000"
            " 1.000000\n");
  std::fclose(file);

  file = std::tmpfile();
  Weld_Geometry_Rec w;
  Set_Weld_Geometry_Standard(&w);
  w.l_w = 120;
  w.full_penetration = 1;
  ASSERT_EQ(Write_Weld_Geometry_Rec(file, &w), 0);
  // kind, a, d, l, through-welded, the spare 0, θ, l_w, full length, e
  EXPECT_EQ(Bytes_Of(file), " 2\n 0 4.000000 0.000000 0.000000 1 0 90.000000 120.000000 1 0.000000\n");
  std::fclose(file);

  file = std::tmpfile();
  Fastener_Rec f;
  Init_Fastener_Rec(&f);
  Fill_Distinct<Fastener_Rec>(&f, Fastener_Rec_Fields);
  ASSERT_EQ(Write_Fastener_Rec(file, &f), 0);
  const std::string bytes = Bytes_Of(file);
  std::fclose(file);
  // The first line after the version: the 36 values in the order of the block, from kind
  // (1) to Δe (36.25), with the conversions of the block's format (d: " %d", f: " %lf"); the
  // material block follows.
  const std::string conversions = std::string("dddd") + "f" + "ddddd" + "ffffffffffffffff" + "ddd" + "ffff" + "dd" + "f";
  ASSERT_EQ(conversions.size(), 36u);
  std::string expected = " 6\n";
  for (int i = 1; i <= 36; ++i) {
    char text[32];
    if (conversions[i - 1] == 'd')
      std::snprintf(text, sizeof text, " %d", i);
    else
      std::snprintf(text, sizeof text, " %lf", i + 0.25);
    expected += text;
  }
  expected += "\n";
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  // Positions of the block: strength class second, t_ks fifth, size eighth, washers 34th.
  EXPECT_EQ(f.strength_class, 2);
  EXPECT_DOUBLE_EQ(f.t_ks, 5.25);
  EXPECT_EQ(f.size, 8);
  EXPECT_EQ(f.washers, 34);
}

}  // namespace
