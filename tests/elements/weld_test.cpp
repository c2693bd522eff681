#include "elements/weld_geometry.h"

#include "elements/element_services.h"
#include "element_test_support.h"
#include "weld_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using weld_test::Plate;
using element_test::File_With;
using element_test::List_Capture;

Weld_Geometry_Rec Weld(int kind, double a, double l_w, int full_length) {
  Weld_Geometry_Rec w;
  Init_Weld_Geometry_Rec(&w);
  w.kind = kind;
  w.a = a;
  w.l_w = l_w;
  w.full_length = full_length;
  return w;
}

TEST(WeldGeometry, DefaultsAndStandard) {
  Weld_Geometry_Rec w;
  EXPECT_EQ(Init_Weld_Geometry_Rec(&w), &w);
  EXPECT_DOUBLE_EQ(w.theta, 90);
  EXPECT_DOUBLE_EQ(w.a, 0);
  Set_Weld_Geometry_Standard(&w);
  EXPECT_DOUBLE_EQ(w.a, 4);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(w.kind, Weld_Fillet);
  EXPECT_EQ(Init_Weld_Geometry_Rec(nullptr), nullptr);
  Weld_Geometry_Rec c;
  EXPECT_EQ(Copy_Weld_Geometry_Rec(nullptr, &c), &c);
  EXPECT_DOUBLE_EQ(c.theta, 90);
}

TEST(WeldGeometry, EffectiveLength) {
  struct Case { int kind; double a, l_w, d, l; int full_length; double l_eff; };
  const Case cases[] = {
      {Weld_Fillet, 5, 100, 0, 0, 0, 90},   // end craters of 2·a deducted
      {Weld_Fillet, 5, 100, 0, 0, 1, 100},
      {Weld_Butt, 5, 100, 0, 0, 0, 100},
      {Weld_Butt, 5, 100, 0, 0, 1, 100},
      {Weld_Slot, 5, 0, 20, 60, 0, 80},     // 2·(l - d)
      {Weld_Plug, 5, 0, 30, 25, 0, 25},     // l, whatever d is
      {Weld_Fillet, 5, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Weld_Geometry_Rec w = Weld(c.kind, c.a, c.l_w, c.full_length);
    w.d = c.d;
    w.l = c.l;
    EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, nullptr), c.l_eff) << c.kind << " " << c.full_length;
  }
  List_Capture list;
  Weld_Geometry_Rec fillet = Weld(Weld_Fillet, 5, 100, 0);
  Calc_Weld_Effective_Length(&fillet, list);
  Weld_Geometry_Rec none = Weld(Weld_Fillet, 5, 0, 0);
  Calc_Weld_Effective_Length(&none, list);
  Weld_Geometry_Rec slot = Weld(Weld_Slot, 5, 0, 0);
  slot.d = 20;
  slot.l = 60;
  Calc_Weld_Effective_Length(&slot, list);
  EXPECT_EQ(list.Text(), std::string("wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 90.0 mm\n"_cp) +
                             "wirksame Nahtlänge l╬\\eff╬r = 2╬/.╬r(l-d) = 80.0 mm\n"_cp);
}

TEST(WeldGeometry, RoundTripAndVersions) {
  Weld_Geometry_Rec w = Weld(Weld_Butt, 6.5, 240, 1);
  w.e = 1.5;
  w.theta = 60;
  w.d = 3;
  w.l = 4;
  w.full_penetration = 1;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Weld_Geometry_Rec(f, &w), 0);
  std::rewind(f);
  char line[200];
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ(line, " 2\n");
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  EXPECT_STREQ(line, " 2 6.500000 3.000000 4.000000 1 0 60.000000 240.000000 1 1.500000\n");
  std::rewind(f);
  Weld_Geometry_Rec back;
  Init_Weld_Geometry_Rec(&back);
  ASSERT_EQ(Read_Weld_Geometry_Rec(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(Compare_Weld_Geometry_Rec(&w, &back), 1);

  Weld_Geometry_Rec old = w;
  FILE* v0 = File_With(" 0\n 0 4.0 0 0 0 7 90.0\n");
  ASSERT_EQ(Read_Weld_Geometry_Rec(v0, &old), 0);
  std::fclose(v0);
  EXPECT_DOUBLE_EQ(old.l_w, 0);
  EXPECT_EQ(old.full_length, 0);
  EXPECT_DOUBLE_EQ(old.e, 0);
  EXPECT_DOUBLE_EQ(old.a, 4);
  old = w;
  FILE* v1 = File_With(" 1\n 0 4.0 0 0 0 0 90.0 150 1\n");
  ASSERT_EQ(Read_Weld_Geometry_Rec(v1, &old), 0);
  std::fclose(v1);
  EXPECT_DOUBLE_EQ(old.l_w, 150);
  EXPECT_DOUBLE_EQ(old.e, 0);
  FILE* v3 = File_With(" 3\n 0 4.0 0 0 0 0 90.0 150 1 0\n");
  EXPECT_EQ(Read_Weld_Geometry_Rec(v3, &old), 1);
  std::fclose(v3);
  FILE* truncated = File_With(" 2\n 0 4.0 0 0 0 0 90.0 150\n");
  EXPECT_EQ(Read_Weld_Geometry_Rec(truncated, &old), 1);
  std::fclose(truncated);
}

// EN 1993-1-8 4.5.3: f_vw,d = f_u/(√3·β_w·γM2) and f_1w,d = f_u/(β_w·γM2) with f_u and β_w
// of the weaker plate.
TEST(WeldStrength, SimplifiedAndDirectional) {
  element_test::Use_Annex(0);
  const Plate_Rec s235 = Plate(0, 10), s355 = Plate(2, 10);
  const double f_vw_235 = 360 / (std::sqrt(3.0) * 0.8 * 1.25);  // 207.85 N/mm²
  const double f_vw_355 = 490 / (std::sqrt(3.0) * 0.9 * 1.25);  // 251.47 N/mm²
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&s235, &s355, 1.25, nullptr, 0), f_vw_235, 1e-9);
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&s355, &s235, 1.25, nullptr, 0), f_vw_235, 1e-9);
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&s355, &s355, 1.25, nullptr, 0), f_vw_355, 1e-9);
  EXPECT_NEAR(Calc_Weld_Strength_Directional(&s355, &s235, 1.25, nullptr, 0), 360 / (0.8 * 1.25), 1e-9);
  EXPECT_DOUBLE_EQ(Calc_Weld_Strength_Directional(&s235, &s235, 0.005, nullptr, 1), 0.0);
  // A factor of 0 cannot divide: the shear strength is 0, not infinite.
  EXPECT_DOUBLE_EQ(Calc_Weld_Shear_Strength(&s235, &s235, 0.0, nullptr, 0), 0.0);

  List_Capture list;
  Calc_Weld_Shear_Strength(&s235, &s355, 1.25, list, 2);
  Calc_Weld_Strength_Directional(&s235, &s355, 1.25, list, 1);
  EXPECT_EQ(list.Text(),
            std::string("Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n"_cp) +
                "Tragfähigkeit einer Schweißnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 360.0 N/mm²\n"_cp);
}

TEST(WeldStrength, GermanAnnexTakesTheStrengthUpTo40mmForThickPlates) {
  const Plate_Rec thick = Plate(2, 50);  // S355 at 50 mm: f_u 470, up to 40 mm 490
  const Plate_Rec thin = Plate(2, 20);
  element_test::Use_Annex(1);
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&thick, &thick, 1.25, nullptr, 0), 490 / (std::sqrt(3.0) * 0.9 * 1.25), 1e-9);
  // Plate 1 (adjusted 490) is compared with plate 2's unadjusted 470: plate 2 governs, adjusted.
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&thin, &thick, 1.25, nullptr, 0), 490 / (std::sqrt(3.0) * 0.9 * 1.25), 1e-9);
  element_test::Use_Annex(0);
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&thick, &thick, 1.25, nullptr, 0), 470 / (std::sqrt(3.0) * 0.9 * 1.25), 1e-9);
}

// Detailing rules of EN 1993-1-8 4.1, 4.3.2, 4.5.2 and of DIN EN 1993-1-8/NA.
class WeldDetailing : public ::testing::Test {
 protected:
  void SetUp() override {
    element_test::Use_Annex(0);
    element_test::Clear_Messages();
    EC3_1_8_Note_Pending = 0;
  }
  void TearDown() override { element_test::Use_Annex(0); }
};

TEST_F(WeldDetailing, PlateThickness) {
  Weld_Geometry_Rec w = Weld(Weld_Fillet, 3, 100, 1);
  List_Capture list;
  EXPECT_EQ(Check_Weld_Detailing(&w, 3, 3, 0, 0, list, 1, "", 0), 1);
  EXPECT_NE(list.Text().find(std::string("Blechdicke t╬\\1╬r = 3.0 mm < 4 mm  "_cp) + Get_Not_Ok_Mark()),
            std::string::npos);
  EXPECT_NE(element_test::Messages().find("Blechdicke t1 = 3.0 mm < 4 mm"), std::string::npos);
  EXPECT_EQ(Check_Weld_Detailing(&w, 2, 0, 0, 0, nullptr, 0, "", 0), 0);
  EXPECT_EQ(Check_Weld_Detailing(&w, 3, 3, 0, 1, nullptr, 0, "", 0), 0);  // hollow-section walls
}

TEST_F(WeldDetailing, FilletThroatRecommended) {
  Weld_Geometry_Rec w = Weld(Weld_Fillet, 2.5, 100, 1);
  List_Capture list;
  EXPECT_EQ(Check_Weld_Detailing(&w, 10, 10, 0, 0, list, 0, "", 0), 0);
  EXPECT_EQ(list.Text(), std::string("Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  "_cp) + Get_EC3_Condition_Mark() + "\n");
  EXPECT_EQ(EC3_1_8_Note_Pending, 1);
  w.theta = 0;
  w.a = 0.05;  // no throat given: no throat rule at all
  List_Capture none;
  EXPECT_EQ(Check_Weld_Detailing(&w, 10, 10, 0, 0, none, 0, "", 0), 0);
  EXPECT_EQ(none.Text(), "");
  EXPECT_DOUBLE_EQ(w.theta, 90);
}

TEST_F(WeldDetailing, FilletThroatGermanAnnex) {
  element_test::Use_Annex(1);
  Weld_Geometry_Rec w = Weld(Weld_Fillet, 2.5, 100, 1);
  List_Capture list;
  EXPECT_EQ(Check_Weld_Detailing(&w, 10, 10, 0, 0, list, 0, "Naht 1: ", 0), 0);
  // √10 - 0.5 = 2.66 mm, then the general 3 mm
  EXPECT_EQ(list.Text(),
            "Naht 1: NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 2.5 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 2.66 mm  "_cp +
                std::string(Get_EC3_Condition_Mark()) + "\n" + "Naht 1: Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  "_cp +
                Get_EC3_Condition_Mark() + "\n");
  w.a = 3;
  List_Capture ok;
  EXPECT_EQ(Check_Weld_Detailing(&w, 10, 10, 0, 0, ok, 0, "", 0), 0);
  EXPECT_EQ(ok.Text(), "");
  w.a = 7.5;  // a_max = 0.7·10 = 7 mm
  List_Capture max;
  EXPECT_EQ(Check_Weld_Detailing(&w, 10, 12, 0, 0, max, 0, "", 0), 0);
  EXPECT_EQ(max.Text(), "Nahtdicke a = 7.5 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm (Schweisstechnik, s. DIN 18800)  "_cp +
                            std::string(Get_Warning_Mark()) + "\n");
}

TEST_F(WeldDetailing, GermanAnnexFiveMillimetresForThickPlates) {
  element_test::Use_Annex(1);
  Weld_Geometry_Rec w = Weld(Weld_Fillet, 4, 100, 1);
  List_Capture list;
  EXPECT_EQ(Check_Weld_Detailing(&w, 30, 40, 0, 0, list, 1, "", 0), 0);
  EXPECT_EQ(list.Text(), "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm  "_cp +
                             std::string(Get_Failure_Mark()) + "\n");
  EXPECT_EQ(EC3_1_8_Note_Pending, 0);
  EXPECT_NE(element_test::Messages().find("NA-DE: Blechdicke tmax ≥ 30 mm: Nahtdicke a = 4.0 mm < amin = 5.00 mm"),
            std::string::npos);
}

TEST_F(WeldDetailing, PartialPenetrationButtWeld) {
  struct Case { double theta; int mode; double a; int result; };
  const Case cases[] = {
      {90, 0, 5.0, 1},   // t2 = 12 - 3 = 9: limit 4.5 mm
      {90, 0, 4.5, 0},
      {0, 0, 4.5, 0},    // in line: plate 1 (20 - 4 = 16) does not govern
      {0, 0, 4.6, 1},
      {90, 1, 9.6, 0},   // from one side: 12 - 0.2·12 = 9.6 mm
      {90, 1, 9.7, 1},
  };
  for (const Case& c : cases) {
    Weld_Geometry_Rec w = Weld(Weld_Butt, c.a, 100, 0);
    w.theta = c.theta;
    EXPECT_EQ(Check_Weld_Detailing(&w, 20, 12, c.mode, 0, nullptr, 0, "", 0), c.result)
        << c.theta << " " << c.mode << " " << c.a;
  }
  Weld_Geometry_Rec w = Weld(Weld_Butt, 5, 100, 0);
  List_Capture list;
  Check_Weld_Detailing(&w, 20, 12, 0, 0, list, 1, "", 0);
  EXPECT_EQ(list.Text(), "nicht durchgeschweißt: Nahtdicke a = 5.0 mm > (t-út)/2 = 4.5 mm, t = 12.0 mm, út = 3.0 mm  "_cp +
                             std::string(Get_Not_Ok_Mark()) + "\n");
  EXPECT_NE(element_test::Messages().find("nicht durchgeschweißt: Nahtdicke a = 5.0 mm ≥ (t-Δt)/2 = 4.5 mm"),
            std::string::npos);
  Weld_Geometry_Rec through = Weld(Weld_Butt, 50, 100, 0);
  through.full_penetration = 1;
  EXPECT_EQ(Check_Weld_Detailing(&through, 20, 12, 0, 0, nullptr, 0, "", 1), 0);
}

TEST_F(WeldDetailing, SlotAndPlugWelds) {
  Weld_Geometry_Rec slot = Weld(Weld_Slot, 5, 0, 0);
  slot.d = 20;
  slot.l = 20;
  slot.theta = 30;
  EXPECT_EQ(Check_Weld_Detailing(&slot, 10, 10, 0, 0, nullptr, 0, "", 0), 1);
  EXPECT_DOUBLE_EQ(slot.theta, 90);
  Weld_Geometry_Rec plug = Weld(Weld_Plug, 5, 0, 0);
  plug.d = 20;
  plug.l = 15;
  List_Capture list;
  EXPECT_EQ(Check_Weld_Detailing(&plug, 10, 10, 0, 0, list, 0, "", 0), 0);
  EXPECT_DOUBLE_EQ(plug.l, 20);
  EXPECT_EQ(list.Text(), "Lochlänge l = 15.0 mm < Lochdurchmesser d  ê  l = d\n"_cp);
}

TEST_F(WeldDetailing, MinimumEffectiveLength) {
  List_Capture list;
  EXPECT_EQ(Check_Weld_Min_Length(Weld_Fillet, 0, 8, 40, list, "", 0), 1);  // 6·8 = 48 mm
  EXPECT_EQ(list.Text(), "wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 48.0 mm  ê  statisch nicht wirksam "_cp +
                             std::string(Get_Warning_Mark()) + "\n");
  List_Capture quiet;
  EXPECT_EQ(Check_Weld_Min_Length(Weld_Fillet, 0, 5, 40, quiet, "", 0), 0);
  EXPECT_EQ(quiet.Text(), "");
  EXPECT_EQ(Check_Weld_Min_Length(Weld_Fillet, 0, 3, 25, nullptr, "", 0), 1);  // below 30 mm
  EXPECT_EQ(Check_Weld_Min_Length(Weld_Butt, 1, 3, 25, nullptr, "", 0), 0);    // welded through
  EXPECT_EQ(Check_Weld_Min_Length(Weld_Butt, 0, 3, 25, nullptr, "", 0), 1);
  EXPECT_EQ(Check_Weld_Min_Length(Weld_Fillet, 0, 3, 0, nullptr, "", 0), 0);
}

TEST_F(WeldDetailing, FilletShorterThanItsEndCratersIsTooShort) {
  Weld_Geometry_Rec w = Weld(Weld_Fillet, 5, 8, 0);
  const double l_eff = Calc_Weld_Effective_Length(&w, nullptr);  // 8 - 2·5 = -2 mm
  EXPECT_DOUBLE_EQ(l_eff, -2.0);
  List_Capture list;
  EXPECT_EQ(Check_Weld_Min_Length(w.kind, w.full_penetration, w.a, l_eff, list, "", 0), 1);
  EXPECT_NE(list.Text().find("wirksame Nahtlänge l╬\\eff╬r = -2.0 mm < 30 mm  ê  statisch nicht wirksam "_cp),
            std::string::npos);
}

}  // namespace

namespace {

TEST(WeldDetailingVerbose, RulesThatAreMetArePrintedOnRequest) {
  element_test::Use_Annex(0);
  Weld_Geometry_Rec w = Weld(Weld_Fillet, 4, 100, 1);
  List_Capture list;
  EXPECT_EQ(Check_Weld_Detailing(&w, 10, 12, 0, 0, list, 0, "", 1), 0);
  EXPECT_EQ(list.Text(), "Blechdicke t╬\\1╬r = 10.0 mm > 4 mm  "_cp + std::string(Get_Ok_Mark()) + "\n" +
                             "Blechdicke t╬\\2╬r = 12.0 mm > 4 mm  "_cp + Get_Ok_Mark() + "\n" +
                             "Nahtdicke a = 4.0 mm > a╬\\min╬r = 3 mm  "_cp + Get_Ok_Mark() + "\n");
  List_Capture hollow;
  EXPECT_EQ(Check_Weld_Detailing(&w, 3, 10, 0, 1, hollow, 0, "", 1), 0);
  EXPECT_NE(hollow.Text().find("Hohlprofil: Blechdicke t╬\\1╬r = 3.0 mm > 2.5 mm  "_cp), std::string::npos);
  EXPECT_NE(hollow.Text().find("Hohlprofil: Blechdicke t╬\\2╬r = 10.0 mm > 2.5 mm  "_cp), std::string::npos);
}

TEST(WeldDetailingVerbose, ButtWeldOfHollowSectionsCountsAsWeldedFromOneSide) {
  element_test::Use_Annex(0);
  Weld_Geometry_Rec w = Weld(Weld_Butt, 9.0, 100, 0);
  // Mode 0 asked, but hollow sections use one side: 12 - 0.2·12 = 9.6 mm.
  EXPECT_EQ(Check_Weld_Detailing(&w, 20, 12, 0, 1, nullptr, 0, "", 0), 0);
  EXPECT_EQ(Check_Weld_Detailing(&w, 20, 12, 0, 0, nullptr, 0, "", 0), 1);
  // An inclined wall counts with t/sin θ: 12/sin 30° = 24 mm, one side: 24 - 4.8 = 19.2 mm.
  w.theta = 30;
  w.a = 19.0;
  EXPECT_EQ(Check_Weld_Detailing(&w, 20, 12, 1, 0, nullptr, 0, "", 0), 0);
  w.a = 19.3;
  EXPECT_EQ(Check_Weld_Detailing(&w, 20, 12, 1, 0, nullptr, 0, "", 0), 1);
  // Mode 2 measures the angle the other way: 12/sin 60° = 13.86 mm, limit 11.09 mm.
  w.a = 11.0;
  EXPECT_EQ(Check_Weld_Detailing(&w, 8, 12, 2, 0, nullptr, 0, "", 0), 0);
  w.a = 11.2;
  EXPECT_EQ(Check_Weld_Detailing(&w, 8, 12, 2, 0, nullptr, 0, "", 0), 1);
  // With the angle at 90° in mode 2 the sine is 0: the wall counts with its own thickness.
  w.theta = 90;
  w.a = 9.6;
  EXPECT_EQ(Check_Weld_Detailing(&w, 8, 12, 2, 0, nullptr, 0, "", 0), 0);
}

}  // namespace
