/*
 * Exercises the shared calculation helpers of the joint components and, at its end, their printing
 * helpers, against values worked out by hand. Cases that only need a number pass a null list,
 * while cases that need the wording print into a capture list and search its text. Around the
 * limits the inputs sit just on either side, so a changed tolerance or comparison operator shows
 * up as a failure. Search strings with umlauts carry the `_cp` suffix, because they must match the
 * bytes of the list text.
 */
#include "components/component_calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/component_table.h"
#include "elements/element_test_support.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "joint/bolt_rows_at_stiffeners.h"
#include "joint/web_plate_rules.h"

namespace {

using element_test::List_Capture;

TEST(Component_Calculations, Epsilon_By_Hand) {
  // ε = √(235/f_y · E/210000)
  EXPECT_NEAR(Calc_Epsilon(275.0, 210000.0, nullptr), 0.924, 0.0005);  // √(235/275) = 0.9244
  EXPECT_NEAR(Calc_Epsilon(355.0, 0.0, nullptr), 0.814, 0.0005);       // E = 0 counts as 210000
  // With f_y 235 the strength term is 1, so only the E term is left: √(200000/210000) = 0.9759.
  EXPECT_NEAR(Calc_Epsilon(235.0, 200000.0, nullptr), std::sqrt(200000.0 / 210000.0), 1e-12);
  // A yield strength this close to zero must give exactly 0 instead of the huge value the division
  // would produce.
  EXPECT_EQ(Calc_Epsilon(0.0005, 210000.0, nullptr), 0.0);
}

// With E = 0 the printed derivation has the strength quotient alone, with no factor for E. The
// search string contains the markup of the exponent, so a change of the markup breaks it too.
TEST(Component_Calculations, Epsilon_Line_Without_E_Term) {
  List_Capture list;
  Calc_Epsilon(355.0, 0.0, list);
  End_List_Paragraph(list);
  const std::string line = std::string(Gk_Symbol::Epsilon) + " = (235/355)" + Gk_Markup::Sup + "0.5" + Gk_Markup::Reset + " = 0.814";
  EXPECT_NE(list.Text().find(line), std::string::npos) << list.Text();
}

// A β outside the range gives −1, which callers must tell apart from a factor. The upper end has a
// tolerance: 2.0005 still counts as 2 and gives ω2, while 2.01 is refused.
TEST(Component_Calculations, Omega_Over_The_Ranges_Of_Beta) {
  // b_eff·t_w/A_v = 0.5: ω1 = 1/√(1 + 1.3·0.25) = 0.868745, ω2 = 1/√(1 + 5.2·0.25) = 0.659380
  const double w1 = 0.868745, w2 = 0.659380;
  struct Case { double beta; double omega; };
  const Case cases[] = {
      {-0.01, -1.0}, {0.0, 1.0}, {0.5, 1.0},
      {0.75, (1.0 + w1) / 2.0},  // halfway between 1 and ω1
      {1.0, w1},
      {1.5, 0.764},  // ω1 + 0.5·(ω2 − ω1) = 0.764063
      {2.0005, w2}, {2.01, -1.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Calc_Shear_Interaction_Factor_Omega(100.0, 10.0, 2000.0, c.beta, nullptr, 0), c.omega, 0.0005) << c.beta;
}

// At β 1.5 the result is interpolated between ω1 and ω2, so the derivation has to show both of
// them (0.869 and 0.659) besides the final 0.764.
TEST(Component_Calculations, Omega_Derivation_Names_The_Range) {
  List_Capture list;
  Calc_Shear_Interaction_Factor_Omega(100.0, 10.0, 2000.0, 1.5, list, 2);
  const std::string text = list.Text();
  const std::string title = std::string("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung 1 < "_cp) + Gk_Symbol::Beta + " < 2 " + Gk_Symbol::Arrow;
  EXPECT_NE(text.find(title), std::string::npos) << text;
  EXPECT_NE(text.find(" = 0.764\n"), std::string::npos) << text;
  EXPECT_NE(text.find("= 0.869"), std::string::npos);
  EXPECT_NE(text.find("= 0.659"), std::string::npos);
}

// b_eff,c for a given slenderness with d_w 100, t_w 10, f_y 235, E 210000.
double B_Eff_For_Lambda(double lambda) {
  // Inverts λ = 0.932·√(b_eff·d_w·f_y/(E·t_w²)), so that a test can pick the slenderness and get
  // the width for it. Here k = 0.001119, and λ 0.7205 gives b_eff = 0.5976/0.001119 = 534 mm.
  const double k = 100.0 * 235.0 / (210000.0 * 100.0);
  return std::pow(lambda / 0.932, 2) / k;
}

// Up to the limit ρ is exactly 1. Just above it the formula applies without a cap: λ 0.7215 gives
// 0.5215/0.52056 = 1.0018, so clamping the result to 1 would fail here.
TEST(Component_Calculations, Rho_Limit_Is_0_721) {
  EXPECT_EQ(Calc_Web_Buckling_Reduction_Rho(B_Eff_For_Lambda(0.7205), 100.0, 210000.0, 10.0, 235.0, nullptr, 0), 1.0);
  EXPECT_NEAR(Calc_Web_Buckling_Reduction_Rho(B_Eff_For_Lambda(0.7215), 100.0, 210000.0, 10.0, 235.0, nullptr, 0),
              (0.7215 - 0.2) / (0.7215 * 0.7215), 1e-9);
  EXPECT_NEAR(Calc_Web_Buckling_Reduction_Rho(B_Eff_For_Lambda(1.2), 100.0, 210000.0, 10.0, 235.0, nullptr, 0),
              1.0 / 1.44, 1e-9);  // (1.2 − 0.2)/1.2²
}

TEST(Component_Calculations, Column_Web_Shear_Area_With_One_Plate) {
  struct Case { int n; double t_s; double expected; };
  const Case cases[] = {
      {0, 15.0, 3000.0},
      {1, 15.0, 5000.0},  // thicker than the web: counts with t_wc = 10, 3000 + 200·10
      {1, 0.0, 5000.0},   // no thickness: t_wc
      {1, 8.0, 4600.0},   // 3000 + 200·8
      {2, 8.0, 4600.0},   // only one plate counts
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Calc_Column_Web_Shear_Area(3000.0, c.n, 200.0, c.t_s, 10.0, nullptr, 0), c.expected);
}

TEST(Component_Calculations, Range_Test_And_Row_Positions) {
  struct Case { double x; int in; };
  // Both ends are open and drawn in by 0.001: 0.001 and 2.499 themselves are already outside,
  // 0.0011 and 2.4989 inside.
  const Case cases[] = {{0.0, 0}, {0.001, 0}, {0.0011, 1}, {1.0, 1}, {2.4989, 1}, {2.499, 0}, {3.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Check_Value_In_Open_Range_0_2_5(c.x), c.in) << c.x;
  double out[20] = {};
  const double p[] = {90.0, 170.0};
  // Three rows use two pitches: 40, 40 + 90 = 130, 130 + 170 = 300.
  Calc_Cumulative_Row_Positions(3, out, 40.0, p);
  EXPECT_DOUBLE_EQ(out[0], 40.0);
  EXPECT_DOUBLE_EQ(out[1], 130.0);
  EXPECT_DOUBLE_EQ(out[2], 300.0);
  // The marker value shows that a count of 0 writes nothing, not even the first position.
  out[0] = -5.0;
  Calc_Cumulative_Row_Positions(0, out, 40.0, p);
  EXPECT_DOUBLE_EQ(out[0], -5.0);
  double far[20];
  double pitches[40];
  for (double& v : pitches) v = 10.0;
  Calc_Cumulative_Row_Positions(40, far, 0.0, pitches);  // bounded to the 20 slots
  EXPECT_DOUBLE_EQ(far[19], 190.0);
}

TEST(Component_Calculations, Bolt_Rows_Against_A_Stiffener) {
  // Stiffener 10 mm, no weld, bolt size 30: zone half height 5 + 15 = 20 around the stiffener.
  const double t_st[1] = {10.0}, w_st[1] = {0.0};
  struct Case {
    double x_1, pitch, x_s1;
    int result;
    const char* line;
  };
  // The stiffener lies at x_1 + x_s1, the second row at x_1 + pitch; a null line means that
  // nothing may be printed.
  const Case cases[] = {
      // stiffener at 70, zone 50 … 90: the first row on the zone's edge
      {50.0, 100.0, 20.0, 1, "Die erste Schraubenreihe befindet sich in Höhe einer Steife"_cp},
      // stiffener at 110, zone 90 … 130: row 2 at 90.001 lies 0.001 inside and is not reported
      {10.0, 80.001, 100.0, 0, nullptr},
      {10.0, 80.01, 100.0, 1, "Schraubenreihe 2 befindet sich in Höhe einer Steife"_cp},
      // two rows above the zone
      {10.0, 40.0, 100.0, 1, "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife"},
  };
  for (const Case& c : cases) {
    List_Capture list;
    // The count is passed by pointer, so each case starts again with its own two rows.
    int n = 2;
    const double p[1] = {c.pitch}, q[1] = {0.0};
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(&n, p, c.x_1, 1, q, c.x_s1, t_st, w_st, 30.0, list, 0), c.result) << c.pitch;
    const std::string text = list.Text();
    if (c.line) {
      EXPECT_NE(text.find(c.line), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, "");
    }
    // The first row has its own wording and must not also be reported by number.
    EXPECT_EQ(text.find("Schraubenreihe 1 befindet"), std::string::npos) << text;
  }
}

TEST(Component_Calculations, First_Row_Below_The_Last_Stiffener) {
  const double t_st[2] = {10.0, 10.0}, w_st[2] = {0.0, 0.0};
  const double p[3] = {100.0, 100.0, 100.0}, q[1] = {150.0};
  int n = 4;  // rows at 0, 100, 200, 300; stiffeners at 50 and 200, bound 200 − 15 − 5 = 180
  Find_First_Bolt_Row_Below_Stiffener(&n, p, 0.0, 2, q, 50.0, t_st, w_st, 30.0);
  // The count is input and output: of four rows, those at 0 and 100 lie before the bound 180, so 2
  // comes back.
  EXPECT_EQ(n, 2);
  int one = 1;
  Find_First_Bolt_Row_Below_Stiffener(&one, p, 0.0, 2, q, 50.0, t_st, w_st, 30.0);
  EXPECT_EQ(one, 1);
}

TEST(Component_Calculations, Stiffener_Min_Length) {
  Plate_Rec plate{};
  plate.l = 100.0;
  // τ_Rd = 235/√3 = 135.677; l_min = 10 + 0.5·200000/(10·135.677) = 83.70 mm
  EXPECT_EQ(Check_Stiffener_Min_Length(1, &plate, 10.0, 10.0, 200000.0, 235.0, 1.0, "st", nullptr, 0), 0);
  // 83.0 is just short of the required 83.70, so the same load is now refused.
  plate.l = 83.0;
  EXPECT_EQ(Check_Stiffener_Min_Length(1, &plate, 10.0, 10.0, 200000.0, 235.0, 1.0, "st", nullptr, 0), 1);
  // Zeros among the dimensions and factors lead to a refusal, even with a much smaller force.
  EXPECT_EQ(Check_Stiffener_Min_Length(0, &plate, 0.0, 10.0, 1000.0, 235.0, 0.0, "R", nullptr, 0), 1);
}

TEST(Component_Calculations, Web_Plate_Rules_Without_Marks_Report_But_Return_0) {
  Plate_Rec plate{};
  plate.t = 10.0;
  plate.b = 500.0;  // > 40·ε·t_s = 400 for S235
  plate.l = 300.0;
  plate.material.f_y = 235.0;
  plate.material.f_u = 360.0;
  Material_Rec column{};
  column.f_y = 235.0;
  column.f_u = 360.0;
  List_Capture list;
  // The ninth argument switches the marks. At 0 a violation is only written to the list and the
  // result stays 0; at 1 the same violation returns 1.
  EXPECT_EQ(Check_Supplementary_Web_Plate(&plate, 0.0, 10.0, 600.0, &column, 0, 0, 0, 0, list, 0, 0), 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Stegblechbreite b╬\\s╬r = 500.0 mm"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Abmessungen des Stegblechs überprüfen"_cp), std::string::npos) << text;
  // With marks the same plate is refused.
  EXPECT_EQ(Check_Supplementary_Web_Plate(&plate, 0.0, 10.0, 600.0, &column, 0, 0, 0, 1, nullptr, 0, 0), 1);
  plate.b = 380.0;  // width within 40·ε·t_s but below the web depth d_c = 600
  EXPECT_EQ(Check_Supplementary_Web_Plate(&plate, 0.0, 10.0, 600.0, &column, 0, 0, 0, 1, nullptr, 0, 0), 1);
  plate.b = 380.0;
  // A plate width equal to the web depth is accepted, and 380 also stays below the limit of 400.
  EXPECT_EQ(Check_Supplementary_Web_Plate(&plate, 0.0, 10.0, 380.0, &column, 0, 0, 0, 1, nullptr, 0, 0), 0);
  // Only the strength can cause this refusal: the width still meets its limit, since a lower f_y
  // would only raise ε.
  plate.material.f_y = 200.0;  // weaker than the column
  EXPECT_EQ(Check_Supplementary_Web_Plate(&plate, 0.0, 10.0, 380.0, &column, 0, 0, 0, 1, nullptr, 0, 0), 1);
}

TEST(Component_Calculations, Tstub_Not_Determinable_Lines) {
  List_Capture list;
  Print_Tstub_Length_Not_Determinable(list);
  Print_Tstub_Resistance_Not_Determinable(list);
  // A null list has to be accepted without printing.
  Print_Tstub_Length_Not_Determinable(nullptr);
  const std::string text = list.Text();
  EXPECT_NE(text.find("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp), std::string::npos);
  EXPECT_NE(text.find("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"_cp), std::string::npos);
}

}  // namespace

#include "components/component_printing.h"

namespace {

TEST(Component_Printing, Resistance_Failure_Lines_And_Indent) {
  struct Case { double R; int result; const char* line; };
  // Values within 0.0005 of zero on either side are reported as zero, not as negative; 0.001
  // already counts as a resistance and prints nothing.
  const Case cases[] = {{-5.0, 1, "Widerstand < 0 "}, {0.0005, 1, "Widerstand = 0 "}, {-0.0005, 1, "Widerstand = 0 "},
                        {0.001, 0, nullptr}};
  for (const Case& c : cases) {
    List_Capture list;
    EXPECT_EQ(Print_Component_Resistance_Failure(list, c.R), c.result) << c.R;
    if (c.line) {
      EXPECT_NE(list.Text().find(c.line), std::string::npos) << list.Text();
    }
  }
  // The indent object adds 0.3 for as long as it lives and takes it back when the inner scope
  // ends; otherwise later output would stay shifted.
  const double before = Get_List_Left_Indent();
  {
    List_Capture list;
    Component_Derivation_Indent indent(list);
    EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), before + 0.3);
  }
  EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), before);
  List_Capture list;
  const char* names[] = {"M0", "M2"};
  const double values[] = {1.0, 1.25};
  Print_Component_Partial_Factors(list, 0, names, values, 2);
  EXPECT_NE(list.Text().find("Materialsicherheitsbeiwerte:"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find(" = 1.25  (benutzerdefiniert)"), std::string::npos) << list.Text();
}

}  // namespace
