// Rib and stiffener welds against values worked out by hand from EN 1993-1-8 4.5.3 and
// EN 1993-1-1 6.2 (γM0 1.0, γM2 1.25). S235: f_y 235, f_u 360, β_w 0.8 → f_vw,d =
// 360/(√3·0.8·1.25) = 207.85 N/mm², a 5: F_w,Rd = 1039.23 kN/m for one weld.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component_method/triangular_rib.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "weld_groups/stiffener_welds.h"
#include "weld_groups/weld_groups_fixture.h"

namespace {

using element_test::List_Capture;
using namespace weld_fixture;

constexpr double F_w_Rd_5 = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 5.0;  // N/mm = kN/m

Plate_Rec Rib_Plate(double t, double b, double l) {
  Plate_Rec plate = Plate(t, S235);
  plate.b = b;
  plate.l = l;
  return plate;
}

// Two ribs t 10 in a rolled HE 300 B S235 (b 300, t_w 11, t_f 19, r 27), F 400 kN, widths and
// lengths 0, r_st 20, a 5 to flange and web, 30 % by contact, simplified method:
// b_R = (300 − 11)/2 = 144.5, l_R = 300 − 38 = 262 (three-sided), b_1 = 124.5, l_1 = 222,
// e_F = 144.5 − 62.25 = 82.25, e_H = 262; F_R = 200·(300 − 11 − 54)/300 = 156.67 kN,
// H = 82.25·156.67/262 = 49.18 kN; web share 400 − 2·156.67 = 86.67 kN.
// Flange plate: √(156.67² + 3·49.18²) = 178.33 kN against 124.5·10·235 = 292.58 kN → U 0.610;
// web plate in shear: 156.67 against 222·10·235/√3 = 301.20 kN → U 0.520;
// flange weld: √(156.67² + 49.18²)/(2·124.5) = 659.46 kN/m, 0.7·659.46 = 461.62 against 1039.23;
// web weld: 156.67/(2·222)·0.7 = 247.00 kN/m.
TEST(Stiffener_Welds, Triangular_Ribs_In_A_Rolled_Section_By_Hand) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  const Plate_Rec rib = Rib_Plate(10, 0, 0);
  double U = -1, share = -1;
  List_Capture list;
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&column, 0, 1, 0, 400e3, 2, &rib, 20, 5, 5, 0.3, 1.0, 1.25, &U, &share, list, 1),
            0)
      << list.Text();
  const std::string text = list.Text();
  EXPECT_NEAR(U, 178.33 / 292.575, 0.0005) << text;
  EXPECT_NEAR(share * 0.001, 86.67, 0.01);
  EXPECT_TRUE(Has(text, " = 156.67 kN,  H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = 49.18 kN\n"_cp)) << text;
  EXPECT_TRUE(Has(text, "F╬\\Ed╬r = 178.33 kN  <  F╬\\Rd╬r = "_cp)) << text;
  EXPECT_TRUE(Has(text, "F╬\\Ed╬r = 156.67 kN  <  F╬\\Rd╬r = 301.20 kN  ê  U = 0.520"_cp)) << text;
  EXPECT_TRUE(Has(text, "= 659.46 kN/m,  b╬\\1╬r = 124.5 mm\n"_cp)) << text;
  EXPECT_TRUE(Has(text, "30% Spannungsabtrag über Druckkontakt\n"_cp)) << text;
  EXPECT_TRUE(Has(text, "F╬\\Ed╬r = 461.62 kN/m  <  F╬\\Rd╬r = 1039.23 kN/m  ê  U = 0.444"_cp)) << text;
  EXPECT_TRUE(Has(text, "F╬\\Ed╬r = 247.00 kN/m  <  F╬\\Rd╬r = 1039.23 kN/m"_cp)) << text;
  // The directional method gives the flange weld σ⊥ = τ⊥ = 0.7·629.26/(5·√2), τ∥ = 0.7·197.51/5
  // from F_σ = 156.67/249 and F_τ = 49.18/249 per weld: the welds stay below the plate.
  double U_directional = 0;
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&column, 0, 0, 1, 400e3, 2, &rib, 20, 5, 5, 0.3, 1.0, 1.25, &U_directional,
                                        nullptr, nullptr, 0),
            0);
  EXPECT_GT(U_directional, 0.2);
  EXPECT_LT(U_directional, 0.61);
}

// The rib of the component method (kind 3, one rib, simplified) in the corner of a welded
// section: b_R = l_R 150, r 20, t 10, two-sided: b_1 = l_1 = 130, e_F = 85, e_H = 150 − 130/3 =
// 106.67, H = 0.7969·F; per weld √(F² + H²)/(2·130) against F_w,Rd = 207.85·a:
// F 160.24 kN, a 4: 204.89/260 = 788.0 kN/m / 831.4 = 0.948; F 300 kN: 1.775.
TEST(Stiffener_Welds, Rib_Welds_Of_The_Component_Method) {
  element_test::Use_Annex(0);
  Steel_Profile_Rec section = I_Profile(255, 320, 10, 10, 0, 0, S235);
  const Plate_Rec rib = Rib_Plate(10, 150, 150);
  struct Case { double F_kN, a, U; };
  const Case cases[] = {
      {160.24, 4, 160.24 * 1.278674 / (2 * 130 * 207.846 * 4 * 0.001)},
      {300, 4, 300 * 1.278674 / (2 * 130 * 207.846 * 4 * 0.001)},
      {160.24, 0, 0},  // no weld: nothing checked
  };
  for (const Case& k : cases) {
    double U = -5;
    EXPECT_EQ(Verify_Triangular_Rib_Welds(&section, 3, 0, 0, k.F_kN * 1000, 1, &rib, 20, k.a, k.a, 0, 1.0, 1.25, &U,
                                          nullptr, nullptr, 0),
              0);
    EXPECT_NEAR(U, k.U, 0.0005) << k.F_kN << " " << k.a;
  }
  // With the plates: at the beam √(3F² + H²) = 305.5 kN = 130·10·235 (the rib is fully used).
  double U = 0;
  List_Capture list;
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&section, 3, 1, 0, 160.24e3, 1, &rib, 20, 4, 4, 0, 1.0, 1.25, &U, nullptr, list, 2),
            0);
  EXPECT_NEAR(U, 1.0, 0.001);
  EXPECT_TRUE(Has(list.Text(), "Schweißnähte an der Stütze\n"_cp)) << list.Text();
  EXPECT_TRUE(Has(list.Text(), "Schweißnähte am Träger\n"_cp)) << list.Text();
  EXPECT_TRUE(Has(list.Text(), "zweiseitiger Rippenanschluss:\n"_cp)) << list.Text();
  // Bad input: no number, no room.
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&section, 3, 1, 0, NAN, 1, &rib, 20, 4, 4, 0, 1.0, 1.25, &U, nullptr, nullptr, 0), 1);
  const Plate_Rec roomless = Rib_Plate(10, 20, 20);
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&section, 3, 1, 0, 1e5, 0, &roomless, 20, 4, 4, 0, 1.0, 1.25, &U, nullptr, nullptr, 0),
            1);
  EXPECT_EQ(U, 0.0);
}

TEST(Stiffener_Welds, Rib_Credited_Only_When_Its_Welds_Pass) {
  element_test::Use_Annex(0);
  // The plate pair governs: S_2 = 204.89 kN, F_2 = 160.24 kN. a 4: the welds carry it (U 0.948).
  // a 3: S_w = 2·207.846·3·130 = 162.12 kN scales F to 160.24·162.12/204.89 = 126.79 kN, and
  // the welds are then fully used (U 1.000).
  Plate_Rec rib = Rib_Plate(10, 150, 150);
  EXPECT_NEAR(Calc_Triangular_Rib_Resistance(&rib, nullptr, 0, 20, 4, 1.0, 1.25) * 0.001, 160.24, 0.01);
  EXPECT_NEAR(Calc_Triangular_Rib_Resistance(&rib, nullptr, 0, 20, 3, 1.0, 1.25) * 0.001, 126.79, 0.01);
  // No weld given: the rib counts nothing.
  EXPECT_DOUBLE_EQ(Calc_Triangular_Rib_Resistance(&rib, nullptr, 0, 20, 0, 1.0, 1.25), 0.0);
  // A rib of 3.5 mm buckles (c/t = 150/3.5 above class 3): unwirksam.
  Plate_Rec thin = Rib_Plate(3.5, 150, 150);
  List_Capture list;
  EXPECT_DOUBLE_EQ(Calc_Triangular_Rib_Resistance(&thin, list, 1, 20, 3, 1.0, 1.25), 0.0);
  EXPECT_TRUE(Has(list.Text(), "Dreieckrippe unwirksam")) << list.Text();
}

// A stiffener in tension across the web of a rolled HE 300 B S235 (d_w = 300 − 38 − 54 = 208),
// F 500 kN, plate 140 × 20: F_w = 500·(300 − 11 − 54)/300 = 391.67 kN; each of the two web
// welds (a 5) takes 0.5·391.67/208 = 941.51 kN/m against 1039.23 kN/m of one weld: U 0.906
// (counting the pair's resistance against one weld's force gave 0.453). Plate: 500 against
// 140·20·235 = 658 kN, U 0.760.
TEST(Stiffener_Welds, Each_Stiffener_Weld_Takes_Its_Own_Share) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  const Plate_Rec stiffener = Rib_Plate(20, 140, 208);
  for (int method : {0, 1}) {
    double U = 0;
    List_Capture list;
    EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, method, 500e3, &stiffener, 0, 12, 5, 1.0, 1.25, &U, list, 1), 0)
        << list.Text();
    EXPECT_NEAR(U, 941.51 / F_w_Rd_5, 0.0005) << method << "\n" << list.Text();
    EXPECT_TRUE(Has(list.Text(), "= 941.51 kN/m"_cp)) << list.Text();
  }
  // The flange welds: 0.5·391.67/140 = 1398.81 kN/m per fillet weld against 1039.23 (U 1.346);
  // a butt weld through the stiffener takes the unreduced force whole: 500/140 = 3571.43 kN/m
  // against f_vw,d·20 = 4156.92 kN/m, U 0.859. (Web welds a 8: 941.51/1662.77 = 0.566.)
  double U = 0;
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 0, 500e3, &stiffener, 0, 5, 8, 1.0, 1.25, &U, nullptr, 0), 0);
  EXPECT_NEAR(U, 0.5 * 391.667 / 140 * 1000 / F_w_Rd_5, 0.001);
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 0, 500e3, &stiffener, 1, 5, 8, 1.0, 1.25, &U, nullptr, 0), 0);
  EXPECT_NEAR(U, 500.0 / 140 * 1000 / (207.846 * 20 * 1000) * 1000, 0.001);
  // A stiffener width of 0 takes the flange width; no profile, no number: invalid.
  const Plate_Rec bare = Rib_Plate(20, 0, 208);
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 0, 500e3, &bare, 0, 0, 0, 1.0, 1.25, &U, nullptr, 0), 0);
  EXPECT_NEAR(U, 500.0 / (300 * 20 * 0.235), 0.0005);
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(nullptr, 0, 0, 500e3, &bare, 0, 0, 0, 1.0, 1.25, &U, nullptr, 0), 1);
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 0, INFINITY, &bare, 0, 0, 0, 1.0, 1.25, &U, nullptr, 0), 1);
}

// A stiffener in a welded column 3500 deep (t_f 30): its web welds run d_w = 3500 − 60 = 3440 mm
// along the force, longer than 1.7 m, so β_Lw,2 = 1.1 − 3.44/17 = 0.8976 (EN 1993-1-8 4.11(3)).
// F 500 kN, unreduced (welded section): 0.5·500/3440 = 72.67 kN/m per weld, taken as
// 72.67/0.8976 = 80.96 kN/m against 1039.23 kN/m (a 5), U 0.078, by either method.
TEST(Stiffener_Welds, Long_Web_Welds_Of_A_Deep_Column_Carry_Less) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(3500, 400, 20, 30, 0, 0, S235, Profile_Class_H);
  ASSERT_NEAR(column.d_w, 3440, 1e-9);
  const Plate_Rec stiffener = Rib_Plate(20, 190, 3440);
  for (int method : {0, 1}) {
    double U = 0;
    List_Capture list;
    Verify_Compression_Stiffener_Welds(&column, 0, method, 500e3, &stiffener, 0, 12, 5, 1.0, 1.25, &U, list, 1);
    EXPECT_TRUE(Has(list.Text(), "╗╬\\Lw,2╬r = 1.1 - d╬\\w╬r/17 m = 0.898"_cp)) << method << "\n" << list.Text();
    EXPECT_TRUE(Has(list.Text(), "= 80.96 kN/m"_cp)) << method << "\n" << list.Text();
  }
  // The web welds of a rolled HE 300 B (d_w 208) are short: no factor.
  const Steel_Profile_Rec rolled = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  List_Capture list;
  double U = 0;
  Verify_Compression_Stiffener_Welds(&rolled, 0, 0, 500e3, &stiffener, 0, 12, 5, 1.0, 1.25, &U, list, 1);
  EXPECT_FALSE(Has(list.Text(), "Lw,2")) << list.Text();
}

// The directional method across a fillet weld (EN 1993-1-8 4.5.3.2, opening 90°): the force
// per length across the weld acts on the throat at 45°, σ⊥ = τ⊥ = F_w/(√2·a); f_1w,d = 360/
// (0.8·1.25) = 360, f_2w,d = 0.9·360/1.25 = 259.2. HE 300 B S235 (b 300, t_w 11, r 27).
// Rib weld to the flange (two ribs t 12, b 144.5, l 262, r_R = 1.5·27 = 40.5, a 5): F_R =
// 0.5·F·(300 − 11 − 54)/300, b_1 = 104, e_F = 92.5, e_H = 262, H = 92.5·F_R/262; per weld
// F_w = F_R/208, τ∥ = H/(208·5), σ_1 = √(4σ⊥² + 3τ∥²):
//   F 366.23 kN: F_R 143.44 kN, F_w 689.62 N/mm, σ⊥ = τ⊥ = 97.53, τ∥ 48.69 → σ_1 212.51, U 0.590
//   F 640 kN:    F_R 250.67 kN, F_w 1205.13 N/mm, σ⊥ = τ⊥ = 170.43, τ∥ 85.09 → σ_1 371.36, U 1.032
// Stiffener weld to the flange (plate 140 × 20, double fillet a 5, tension): F_w = F·235/300,
// per weld 0.5·F_w/140, τ∥ = 0, σ_1 = 2σ⊥; the plate 140·20·235 = 658 kN:
//   F 300 kN: 839.29 N/mm, σ⊥ = τ⊥ = 118.69 → σ_1 237.39, U 0.659 (plate 0.456)
//   F 500 kN: 1398.81 N/mm, σ⊥ = τ⊥ = 197.82 → σ_1 395.64, U 1.099 (plate 0.760)
// (taking the force as σ⊥ alone gave 0.449 and 0.777.) The web welds (a 5) stay below: the rib's
// τ∥ = F_R/(2·181·5) gives 0.381 and 0.666, the stiffener's 0.5·F_w/(208·5) 0.544 and 0.906.
TEST(Stiffener_Welds, Force_Across_A_Fillet_Weld_Acts_On_The_Throat_At_45_Degrees) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  struct Case {
    bool rib;
    double F_kN, sigma, U;
  };
  const Case cases[] = {
      {true, 366.23, 97.53, 0.590},
      {true, 640, 170.43, 1.032},
      {false, 300, 118.69, 0.659},
      {false, 500, 197.82, 1.099},
  };
  for (const Case& k : cases) {
    double U = -1;
    List_Capture list;
    int failed = 0;
    if (k.rib) {
      const Plate_Rec rib = Rib_Plate(12, 144.5, 262);
      failed = Verify_Triangular_Rib_Welds(&column, 0, 0, 1, k.F_kN * 1000, 2, &rib, 0, 5, 5, 0, 1.0, 1.25, &U, nullptr,
                                           list, 2);
    } else {
      const Plate_Rec stiffener = Rib_Plate(20, 140, 208);
      failed = Verify_Compression_Stiffener_Welds(&column, 0, 1, k.F_kN * 1000, &stiffener, 0, 5, 5, 1.0, 1.25, &U, list, 2);
    }
    EXPECT_EQ(failed, 0) << list.Text();
    EXPECT_NEAR(U, k.U, 0.0006) << k.F_kN << "\n" << list.Text();
    char stresses[120];
    snprintf(stresses, sizeof stresses, "╠╬\\s╬r = %.2f N/mm², Í╬\\s╬r = %.2f N/mm²", k.sigma, k.sigma);
    EXPECT_TRUE(Has(list.Text(), Utf8_To_Cp850(stresses))) << list.Text();
    EXPECT_EQ(U > 1.0, k.U > 1.0);
  }
  // A butt weld welded through keeps σ⊥ = F/t: 500·10³/(140·20) = 178.57 N/mm², no τ⊥.
  const Plate_Rec stiffener = Rib_Plate(20, 140, 208);
  double U = -1;
  List_Capture list;
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 1, 500e3, &stiffener, 1, 5, 5, 1.0, 1.25, &U, list, 2), 0);
  EXPECT_TRUE(Has(list.Text(), "Spannungen auf der wirksamen Nahtfläche:  ╠╬\\s╬r = 178.57 N/mm²\n"_cp)) << list.Text();
}

// A plate welded on one edge only: the force comes in at the flange and must leave into the
// web (or the other way round), so the missing weld fails under its own heading with the text
// of a beam weld of no throat, gives no utilisation and makes the check fail; the weld that is
// there is still verified. No weld at all is a plate not connected: nothing is checked.
// Rib as in the rolled-section case above (F 366.23 kN, two ribs t 12, b 144.5, l 262):
// flange weld a 5 by the directional method U 0.590.
TEST(Stiffener_Welds, A_Weld_Of_The_Force_Path_Without_Throat_Fails) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  const Plate_Rec rib = Rib_Plate(12, 144.5, 262);
  const Plate_Rec stiffener = Rib_Plate(20, 140, 208);
  const std::string zero = "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar"_cp;
  struct Case {
    const char* name;
    bool rib;
    double a_F, a_S;
    int failed;
    const char* missing;  // the heading of the missing weld, or null
  };
  const Case cases[] = {
      {"rib, flange weld only", true, 5, 0, 1, "Schweißnähte am Steg"},
      {"rib, web weld only", true, 0, 5, 1, "Schweißnähte am Flansch"},
      {"rib, not welded", true, 0, 0, 0, nullptr},
      {"stiffener, flange weld only", false, 5, 0, 1, "Schweißnähte am Steg"},
      {"stiffener, web weld only", false, 0, 5, 1, "Schweißnähte Flansch"},
      {"stiffener, not welded", false, 0, 0, 0, nullptr},
  };
  for (const Case& k : cases) {
    for (int detail : {0, 1, 2}) {
      double U = -1;
      List_Capture list;
      const int failed =
          k.rib ? Verify_Triangular_Rib_Welds(&column, 0, 0, 1, 366.23e3, 2, &rib, 0, k.a_F, k.a_S, 0, 1.0, 1.25, &U,
                                              nullptr, list, detail)
                : Verify_Compression_Stiffener_Welds(&column, 0, 1, 300e3, &stiffener, 0, k.a_F, k.a_S, 1.0, 1.25, &U,
                                                     list, detail);
      const std::string text = list.Text();
      EXPECT_EQ(failed, k.failed) << k.name << " " << detail << "\n" << text;
      if (k.missing == nullptr) {
        EXPECT_FALSE(Has(text, zero)) << k.name << "\n" << text;
        continue;
      }
      const std::size_t heading = text.find(Utf8_To_Cp850(k.missing));
      ASSERT_NE(heading, std::string::npos) << k.name << " " << detail << "\n" << text;
      EXPECT_NE(text.find(zero, heading), std::string::npos) << k.name << " " << detail << "\n" << text;
      EXPECT_TRUE(Has(text, zero + " " + Get_Failure_Mark())) << k.name << "\n" << text;
    }
  }
  // The weld that is there still counts: the rib's flange weld 0.590, the stiffener's flange
  // weld at 300 kN 0.659 (both by hand in the case above).
  double U = 0;
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&column, 0, 0, 1, 366.23e3, 2, &rib, 0, 5, 0, 0, 1.0, 1.25, &U, nullptr,
                                        nullptr, 0),
            1);
  EXPECT_NEAR(U, 0.590, 0.0006);
  EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 1, 300e3, &stiffener, 0, 5, 0, 1.0, 1.25, &U, nullptr, 0), 1);
  EXPECT_NEAR(U, 0.659, 0.0006);
}

// The throat typed is the throat checked. The rib's flange weld of a 2 instead of 5: every
// stress on the throat grows by 5/2, σ_1 = 212.51·5/2 = 531.27 N/mm² > f_1w,d = 360 (U 1.476),
// σ⊥ = 97.53·5/2 = 243.82 < 259.2 (U 0.941); and the throat is below the minimum of
// EN 1993-1-8 4.5.2(2), which is flagged with the condition mark as a beam weld's.
TEST(Stiffener_Welds, A_Throat_Below_The_Minimum_Is_Checked_As_Typed_And_Flagged) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  const Plate_Rec rib = Rib_Plate(12, 144.5, 262);
  EC3_1_8_Note_Pending = 0;
  double U = 0;
  List_Capture list;
  EXPECT_EQ(Verify_Triangular_Rib_Welds(&column, 0, 0, 1, 366.23e3, 2, &rib, 0, 2, 5, 0, 1.0, 1.25, &U, nullptr, list, 2),
            0)
      << list.Text();
  const std::string text = list.Text();
  EXPECT_NEAR(U, 531.27 / 360.0, 0.001) << text;
  EXPECT_TRUE(Has(text, "Kehlnaht mit a = 2.0 mm")) << text;
  EXPECT_TRUE(Has(text, "╠╬\\s╬r = 243.82 N/mm², Í╬\\s╬r = 243.82 N/mm²"_cp)) << text;
  EXPECT_TRUE(Has(text, "U╬\\╬r = 1.476  >  1  "_cp + std::string(Get_Not_Ok_Mark()))) << text;
  EXPECT_TRUE(Has(text, "Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  "_cp + std::string(Get_EC3_Condition_Mark())))
      << text;
  EXPECT_EQ(EC3_1_8_Note_Pending, 1);
  EC3_1_8_Note_Pending = 0;
}

// One tolerance, and the printed relations agree with the verdict. The plate of the stiffener
// in tension (140 × 20 S235, no welds): F_Rd = 140·20·235 = 658 kN.
TEST(Stiffener_Welds, Relations_Agree_With_The_Verdict_Around_The_Tolerance) {
  element_test::Use_Annex(0);
  const Steel_Profile_Rec column = I_Profile(300, 300, 11, 19, 27, 1, S235, Profile_Class_H);
  const Plate_Rec stiffener = Rib_Plate(20, 140, 208);
  struct Case {
    double F_kN;
    const char* line;  // the check line's relations, U and verdict
    bool ok;
  };
  const Case cases[] = {
      {657.0, "F╬\\Ed╬r = 657.00 kN  <  F╬\\Rd╬r = 658.00 kN  ê  U = 0.998  <  1  ", true},
      {658.0, "F╬\\Ed╬r = 658.00 kN  ¾  F╬\\Rd╬r = 658.00 kN  ê  U = 1.000  ¾  1  ", true},
      {658.3, "F╬\\Ed╬r = 658.30 kN  ¾  F╬\\Rd╬r = 658.00 kN  ê  U = 1.000  ¾  1  ", true},   // 1.00046
      {658.65, "F╬\\Ed╬r = 658.65 kN  ¾  F╬\\Rd╬r = 658.00 kN  ê  U = 1.000  ¾  1  ", true},  // 1.00099
      {658.66, "F╬\\Ed╬r = 658.66 kN  >  F╬\\Rd╬r = 658.00 kN  ê  U = 1.001  >  1  ", false},  // 1.00100
      {660.0, "F╬\\Ed╬r = 660.00 kN  >  F╬\\Rd╬r = 658.00 kN  ê  U = 1.003  >  1  ", false},
  };
  for (const Case& k : cases) {
    double U = 0;
    List_Capture list;
    EXPECT_EQ(Verify_Compression_Stiffener_Welds(&column, 0, 0, k.F_kN * 1000, &stiffener, 0, 0, 0, 1.0, 1.25, &U, list, 0),
              0);
    const std::string line = Utf8_To_Cp850(k.line) + (k.ok ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    EXPECT_TRUE(Has(list.Text(), line)) << k.F_kN << "\n" << list.Text();
    EXPECT_EQ(U <= 1.0, k.ok) << k.F_kN;
  }
}

}  // namespace
