#include "joint/splice_plate_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/code_page.h"
#include "joint/splice_plate_set.h"
#include "list/list_stream.h"
#include "profiles/steel_profile.h"

namespace {

// The list a check writes.
template <typename F>
std::string Listed(F check, int* result) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* list = open_memstream(&buffer, &size);
  *result = check(list);
  End_List_Paragraph(list);
  std::fclose(list);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// A welded I section 300 × 200 with 15 mm flanges, 10 mm web and no welds, centroid at mid-depth.
Steel_Profile_Rec Beam() {
  Steel_Profile_Rec p{};
  p.profile_class = Profile_Class_I;
  p.h = 300.0, p.t_w = 10.0, p.b_fo = p.b_fu = 200.0, p.t_fo = p.t_fu = 15.0, p.z_s = 150.0;
  return p;
}

// Default sets, gap 10 mm, no beams: w1 = 400 − 2·30 − 2·(3 − 1)·60 = 100;
// e11 = (400 − 10)/2 − 30 − 2·60 = 45 on both sides; w2 = 260 − 2·50 = 160.
TEST(SpliceChecks, DerivedDistancesOfTheDefaultFlangeSet) {
  Splice_Plate_Set_Rec set;
  Init_Splice_Plate_Set(&set, Splice_Set_Top_Flange);
  EXPECT_EQ(Check_Splice_Plate_Dimensions(&set, nullptr, nullptr, 0.0, 0.0, 10.0, Splice_Set_Top_Flange, nullptr, 0, 0,
                                          "Gurtlasche oben: "),
            0);
  EXPECT_DOUBLE_EQ(set.w1, 100.0);
  EXPECT_DOUBLE_EQ(set.bolts_left.e11, 45.0);
  EXPECT_DOUBLE_EQ(set.bolts_right.e11, 45.0);
  EXPECT_DOUBLE_EQ(set.w2, 160.0);
  // Inner plates: e22 = b_i − e2 = 100 − 50 = 50.
  EXPECT_DOUBLE_EQ(set.bolts_left.e22, 50.0);
}

// No plates: both checks return 0 and the derived fields stay; no bolts across: all 0.
TEST(SpliceChecks, AbsentSetAndEmptyPattern) {
  Splice_Plate_Set_Rec set;
  Init_Splice_Plate_Set(&set, Splice_Set_Top_Flange);
  set.w1 = 7.0;
  set.has_plates = 0;
  EXPECT_EQ(Check_Splice_Plate_Dimensions(&set, nullptr, nullptr, 0, 0, 10, 0, nullptr, 0, 0, ""), 0);
  EXPECT_EQ(Check_Splice_Bolt_Distances(&set, nullptr, nullptr, 0, nullptr, 0, 1), 0);
  EXPECT_DOUBLE_EQ(set.w1, 7.0);
  set.has_plates = 1;
  set.bolts_right.n_r2 = 0;
  EXPECT_EQ(Check_Splice_Plate_Dimensions(&set, nullptr, nullptr, 0, 0, 10, 0, nullptr, 0, 0, ""), 0);
  EXPECT_DOUBLE_EQ(set.w1, 0.0);
  EXPECT_DOUBLE_EQ(set.bolts_left.e11, 0.0);
}

// Web plates between two equal beams without fillets (chamfered edges): the clear web above
// and below the centroid is 150 − 15 = 135, so max b = 270. 0.001 mm over passes, 0.002 fails.
TEST(SpliceChecks, WebPlateHeightAgainstTheClearWeb) {
  const Steel_Profile_Rec left = Beam(), right = Beam();
  struct Row {
    double b;
    int result;
  } rows[] = {{270.001, 0}, {270.002, 1}};
  for (const Row& r : rows) {
    Splice_Plate_Set_Rec set;
    Init_Splice_Plate_Set(&set, Splice_Set_Web);
    set.edges_chamfered = 1;
    set.outer_plate.b = r.b;
    int result = -1;
    const std::string list = Listed(
        [&](FILE* l) {
          return Check_Splice_Plate_Dimensions(&set, &left, &right, 0.0, 0.0, 10.0, Splice_Set_Web, l, 0, 0,
                                               "Steglasche: ");
        },
        &result);
    EXPECT_EQ(result, r.result) << r.b << "\n" << list;
    EXPECT_EQ(list.find("Breite der Steglasche 270.0 mm > max b = 270.0 mm") != std::string::npos, r.result == 1)
        << list;
  }
  // Lowered by 10 mm the plate reaches 10 mm into the lower flange: reported, still valid.
  Splice_Plate_Set_Rec set;
  Init_Splice_Plate_Set(&set, Splice_Set_Web);
  set.edges_chamfered = 1;
  set.outer_plate.b = 250.0;
  int result = -1;
  const std::string list = Listed(
      [&](FILE* l) {
        return Check_Splice_Plate_Dimensions(&set, &left, &right, 0.0, 20.0, 10.0, Splice_Set_Web, l, 0, 0,
                                             "Steglasche: ");
      },
      &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(list.find("Steglasche zu weit unten (úz = -10.0 mm)"_cp), std::string::npos) << list;
}

// Zero distances fail; patterns that differ are checked in two headed passes; maxima alone
// are advice only.
TEST(SpliceChecks, BoltDistances) {
  const Steel_Profile_Rec left = Beam(), right = Beam();
  Splice_Plate_Set_Rec set;
  Init_Splice_Plate_Set(&set, Splice_Set_Top_Flange);
  Check_Splice_Plate_Dimensions(&set, &left, &right, 0.0, 0.0, 10.0, 0, nullptr, 0, 0, "");
  int result = -1;
  std::string list = Listed([&](FILE* l) { return Check_Splice_Bolt_Distances(&set, &left, &right, 0, l, 0, 1); }, &result);
  EXPECT_EQ(result, 0) << list;
  EXPECT_NE(list.find("╬_Schraubenabstände am Obergurt"_cp), std::string::npos) << list;
  EXPECT_EQ(list.find("linker"), std::string::npos);

  set.bolts_right.e1 = 0.0;
  list = Listed([&](FILE* l) { return Check_Splice_Bolt_Distances(&set, &left, &right, 0, l, 0, 1); }, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(list.find("╬_linker Träger: Schraubenabstände am Obergurt"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("╬_rechter Träger: Schraubenabstände am Obergurt"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("Schraubenabstand e╬\\1╬r = 0"_cp), std::string::npos) << list;

  // p1 = 250 mm > min(14·t, 200 mm) with t = min(8, 15) = 8 → 112 mm: advice, no failure.
  Init_Splice_Plate_Set(&set, Splice_Set_Top_Flange);
  set.outer_plate.l = 1200.0;
  for (Splice_Bolt_Pattern_Rec* p : {&set.bolts_left, &set.bolts_right}) p->p1 = 250.0;
  Check_Splice_Plate_Dimensions(&set, &left, &right, 0.0, 0.0, 10.0, 0, nullptr, 0, 0, "");
  list = Listed([&](FILE* l) { return Check_Splice_Bolt_Distances(&set, &left, &right, 0, l, 0, 1); }, &result);
  EXPECT_EQ(result, 0) << list;
  EXPECT_NE(list.find("Maximale Rand- und Lochabstände sollten"_cp), std::string::npos) << list;
  EXPECT_EQ(list.find("Minimale Rand"), std::string::npos) << list;

  // Across the force the web bolts keep p2 ≥ 2.4·d0 (EN 1993-1-8 Table 3.3): M20, d0 22,
  // p2 = 50 mm > 2.2·22 = 48.4 but < 2.4·22 = 52.8 mm fails, named e2 and p2.
  Init_Splice_Plate_Set(&set, Splice_Set_Web);
  for (Splice_Bolt_Pattern_Rec* p : {&set.bolts_left, &set.bolts_right}) p->p2 = 50.0;
  Check_Splice_Plate_Dimensions(&set, &left, &right, 0.0, 0.0, 10.0, Splice_Set_Web, nullptr, 0, 0, "");
  list = Listed([&](FILE* l) { return Check_Splice_Bolt_Distances(&set, &left, &right, Splice_Set_Web, l, 0, 1); }, &result);
  EXPECT_EQ(result, 1) << list;
  EXPECT_NE(list.find("vertikal:   ╬tp╬\\2╬r = 50.0 mm"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("2.4╬/.╬rd╬\\0╬r = 52.8 mm"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("vertikal:   ╬te╬\\2╬r = 30.0 mm"_cp), std::string::npos) << list;
  EXPECT_EQ(list.find("vertikal:   ╬te╬\\1╬r"_cp), std::string::npos) << list;
}

}  // namespace
