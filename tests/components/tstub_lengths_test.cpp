#include "components/tstub_lengths.h"

#include <gtest/gtest.h>

#include <string>

#include "components/component_table.h"
#include "components/tstub_alpha.h"
#include "components/tstub_text.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"

namespace {

using element_test::List_Capture;

TEST(Tstub_Alpha, Figure_6_11_By_Hand) {
  // λ1 = m/(m+e), λ2 = m_2/(m+e); the curves λ1,lim = 1.25/(α−2.75), λ2,lim = α·λ1,lim/2.
  struct Case { double m, e, m_2, alpha; };
  const Case cases[] = {
      {40, 50, 30, 6.59248046875},  // λ1 0.444, λ2 0.333: bisection between 4.45 and 8
      {40, 10, 15, 4.755078125},    // λ1 0.8, λ2 0.3: seventh midpoint
      {30, 30, 30, 5.64951171875},  // λ1 0.5, λ2 0.5
      {20, 60, 8, 8.0},             // λ1 0.25 below the α = 8 curve (0.645 at λ2 0.1)
      {20, 40, 10, 8.0},
      {45, 10, 100, 4.45},          // λ2 1.82 ≥ 445/272 and λ1 0.818 ≥ 25/34
      {0, 50, 30, -1.0},
      {40, 0, 30, -1.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Calc_Tstub_Alpha_Factor(nullptr, 0, c.m, c.e, c.m_2), c.alpha) << c.m << " " << c.e << " " << c.m_2;
}

TEST(Tstub_Alpha, Printed_Value_And_Source) {
  List_Capture list;
  Calc_Tstub_Alpha_Factor(list, 1, 40, 50, 30);
  const std::string text = list.Text();
  EXPECT_NE(text.find(std::string(" ") + Gk_Symbol::Alpha + " = 6.59 (berechnet)"), std::string::npos) << text;
  List_Capture silent;
  EXPECT_EQ(Calc_Tstub_Alpha_Factor(silent, 2, 0, 50, 30), -1.0);
  EXPECT_EQ(silent.Text(), "");
}

TEST(Tstub_Text, Markup_Of_Formula_Patterns) {
  const std::string t = Tstub_Text("l_{eff,cp} = 2·π·m ≤ ä");
  const std::string expected = std::string("l") + Gk_Markup::Sub + "eff,cp" + Gk_Markup::Reset + " = 2" + Mult_Dot_Markup +
                               Gk_Symbol::Pi + Mult_Dot_Markup + "m " + Gk_Symbol::Less_Equal + " \x84";
  EXPECT_EQ(t, expected);
}

Tstub_Row_Rec Row(int alone, int inner, int next_to) {
  // Column flange m 35, e 55, p 80, e_1 45, m_2 30.
  Tstub_Row_Rec r;
  r.alone = alone;
  r.inner = inner;
  r.next_to = next_to;
  r.m = 35;
  r.e = 55;
  r.p = 80;
  r.e_1 = 45;
  r.m_2 = 30;
  return r;
}

TEST(Tstub_Lengths, Column_Flange_Rows_Of_Tables_6_4_And_6_5) {
  // By hand, Table 6.4/6.5 with πm = 109.956, α(35, 55, 30) = 7.064 (α·m = 247.24):
  //  alone i  cp 2πm = 219.91, nc 4m+1.25e = 208.75
  //  alone a  cp min(219.91, πm+2e_1 = 199.96), nc min(208.75, 2m+0.625e+e_1 = 149.38)
  //  alone si cp 219.91, nc α·m = 247.24
  //  alone sa cp 199.96, nc e_1+α·m−(2m+0.625e) = 187.86
  //  group i  cp 2p = 160, nc p = 80
  //  group a  cp min(πm+p = 189.96, 2e_1+p = 170), nc min(2m+0.625e+0.5p = 144.38, e_1+0.5p = 85)
  //  group si cp πm+p = 189.96, nc 0.5p+α·m−(2m+0.625e) = 182.86
  struct Case { int alone, inner, next_to; double cp, nc; };
  const Case cases[] = {
      {1, 1, 0, 219.91, 208.75}, {1, 0, 0, 199.96, 149.38}, {1, 1, 1, 219.91, 247.24}, {1, 0, 1, 199.96, 187.86},
      {0, 1, 0, 160.00, 80.00},  {0, 0, 0, 170.00, 85.00},  {0, 1, 1, 189.96, 182.86}, {0, 0, 1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    Tstub_Row_Rec r = Row(c.alone, c.inner, c.next_to);
    Calc_Tstub_Row_Lengths_Column_Flange(&r, nullptr, 0);
    const double cp = c.inner ? (c.next_to ? r.l_eff_cp_si : r.l_eff_cp_i) : (c.next_to ? r.l_eff_cp_sa : r.l_eff_cp_a);
    const double nc = c.inner ? (c.next_to ? r.l_eff_nc_si : r.l_eff_nc_i) : (c.next_to ? r.l_eff_nc_sa : r.l_eff_nc_a);
    EXPECT_NEAR(cp, c.cp, 0.006) << c.alone << c.inner << c.next_to;
    EXPECT_NEAR(nc, c.nc, 0.006) << c.alone << c.inner << c.next_to;
  }
}

TEST(Tstub_Lengths, Outer_Row_With_No_Free_End) {
  // e_1 = 0 counts as ∞: the inner-row formulas, with the note only on the column flange.
  Tstub_Row_Rec r = Row(1, 0, 0);
  r.e_1 = 0;
  List_Capture list;
  Calc_Tstub_Row_Lengths_Column_Flange(&r, list, 2);
  EXPECT_NEAR(r.l_eff_cp_a, 219.91, 0.006);
  EXPECT_NEAR(r.l_eff_nc_a, 208.75, 0.006);
  EXPECT_NE(list.Text().find(Tstub_Text("(e_{1} = ∞)")), std::string::npos) << list.Text();
  List_Capture plate;
  Calc_Tstub_Row_Lengths_End_Plate(&r, plate, 2);
  EXPECT_NEAR(r.l_eff_nc_a, 208.75, 0.006);
  EXPECT_EQ(plate.Text().find(Tstub_Text("(e_{1} = ∞)")), std::string::npos);
  // A stiffened outer row alone with e_1 = ∞: cp = nc = 2πm.
  Tstub_Row_Rec s = Row(1, 0, 1);
  s.e_1 = 0;
  Calc_Tstub_Row_Lengths_Column_Flange(&s, nullptr, 0);
  EXPECT_NEAR(s.l_eff_cp_sa, 219.91, 0.006);
  EXPECT_NEAR(s.l_eff_nc_sa, 219.91, 0.006);
}

TEST(Tstub_Lengths, Extension_Row_Of_Table_6_6) {
  // m_x 35, e_x 40, e 50, b_p 200, w 100 (πm_x = 109.96):
  //  cp = min(2πm_x 219.91, πm_x+w 209.96, πm_x+2e 209.96) = 209.96
  //  nc = min(4m_x+1.25e_x 190, e+2m_x+0.625e_x 145, 0.5b_p 100, 0.5w+2m_x+0.625e_x 145) = 100
  //  stiffened: nc = min(190, 145) = 145
  Tstub_Row_Rec r;
  r.alone = 1;
  r.inner = 0;
  r.next_to = 1;
  r.m_x = 35;
  r.e_1 = 40;
  r.e = 50;
  r.b_p = 200;
  r.w_x = 100;
  Calc_Tstub_Row_Lengths_End_Plate(&r, nullptr, 0);
  EXPECT_NEAR(r.l_eff_cp_sa, 209.96, 0.006);
  EXPECT_NEAR(r.l_eff_nc_sa, 100.0, 1e-9);
  r.stiffened_extension = 1;
  Calc_Tstub_Row_Lengths_End_Plate(&r, nullptr, 0);
  EXPECT_NEAR(r.l_eff_nc_sa, 145.0, 1e-9);
}

TEST(Tstub_Lengths, Four_Bolts_Handbook_And_Dissertation) {
  // Handbook method, row next to the flange: m 30, w_2 + w_3 = 20, α 8 (m_2 small: λ1 0.6,
  // λ2 0.02 lies below the α = 8 curve): nc = min(α·m 240, 4m+1.25·20 = 145) = 145.
  Tstub_Row_Rec r;
  r.alone = 1;
  r.inner = 1;
  r.next_to = 1;
  r.m = 30;
  r.w_2 = 10;
  r.e = 10;
  r.m_2 = 1;
  Calc_Tstub_Row_Lengths_Four_Bolts(&r, Tstub_Method_Handbook, nullptr, 0);
  EXPECT_DOUBLE_EQ(r.alpha, 8.0);
  EXPECT_NEAR(r.l_eff_nc_si, 145.0, 1e-9);
  // cp = min(4πm 376.99, 2(πm+w_2) 208.50, πm+2·20 134.25) = 134.25
  EXPECT_NEAR(r.l_eff_cp_si, 134.248, 0.001);
  // Dissertation method without m_2: nc stays 0; other positions are not defined for it.
  Tstub_Row_Rec d = r;
  d.m_2 = 0;
  Calc_Tstub_Row_Lengths_Four_Bolts(&d, Tstub_Method_Dissertation, nullptr, 0);
  EXPECT_EQ(d.l_eff_nc_si, 0.0);
  Tstub_Row_Rec o = r;
  o.inner = 1;
  o.next_to = 0;
  Calc_Tstub_Row_Lengths_Four_Bolts(&o, Tstub_Method_Research_Report, nullptr, 0);
  EXPECT_EQ(o.l_eff_cp_i + o.l_eff_nc_i, 0.0);
}

Tstub_Tension_Rec Column_Flange_Stub() {
  Tstub_Tension_Rec t;
  Init_Tstub_Tension(&t);
  t.part = Tstub_Column_Flange;
  t.m = 35;
  t.e = 55;
  t.p = 80;
  t.e_1 = 45;
  t.m_2 = 30;
  return t;
}

TEST(Tstub_Lengths, Single_Rows_And_Groups) {
  struct Case { int n_b, individually, inner, next_to, separate; double l1, l2; };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 208.75, 208.75},  // min(nc, cp)
      {1, 1, 1, 0, 1, 219.91, 208.75},  // separate: cp unmixed
      {1, 1, 0, 0, 0, 149.38, 149.38},
      // Group of 3 rows, no stiffener: Σcp = 170 + 2·160 = 490, Σnc = 85 + 2·80 = 245.
      {3, 0, 0, 0, 0, 245.0, 245.0},
      // With a stiffener: Σcp = 170 + 189.96 + 160 = 519.96, Σnc = 85 + 182.86 + 80 = 347.86.
      {3, 0, 0, 1, 0, 347.86, 347.86},
  };
  for (const Case& c : cases) {
    Tstub_Tension_Rec t = Column_Flange_Stub();
    t.n_b = c.n_b;
    t.rows_individually = c.individually;
    t.inner_row = c.inner;
    t.next_to_stiffener = c.next_to;
    Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, nullptr, 0, c.separate);
    EXPECT_NEAR(t.l_eff_1, c.l1, 0.006) << c.n_b << c.inner << c.next_to << c.separate;
    EXPECT_NEAR(t.l_eff_2, c.l2, 0.006) << c.n_b << c.inner << c.next_to << c.separate;
  }
}

// A group of rows on a column flange whose pitch exceeds π·m (EN 1993-1-8 Table 6.4, worked by
// hand). The group's last row counts as an inner row, but never above the group's other end
// row (e_1 = ∞): cp = min(2·p, π·m + p), nc = min(p, 2·m + 0.625·e + 0.5·p).
TEST(Tstub_Lengths, Group_Last_Row_Never_Above_An_End_Row) {
  struct Case { const char* what; double m, e, e_1, p; double sum_cp, l1, l2; };
  const Case cases[] = {
      // m 20, e 30, e_1 60, p 150: end row cp = min(62.83+150, 120+150) = 212.83,
      // nc = min(40+18.75+75, 60+75) = 133.75; inner 300 / 150; last 212.83 / 133.75.
      // Σcp = 212.83+300+212.83 = 725.66, Σnc = 133.75+150+133.75 = 417.5 (was 812.83 / 433.75).
      {"both patterns capped", 20, 30, 60, 150, 725.664, 417.5, 417.5},
      // m 35, e 55, e_1 45, p 120: end row cp = min(109.96+120, 90+120) = 210, nc = min(70+34.375+60,
      // 45+60) = 105; inner 240 / 120; last cp = min(240, 229.96), nc = min(120, 164.375) = 120.
      // Σcp = 210+240+229.96 = 679.96, Σnc = 105+120+120 = 345.
      {"circular capped", 35, 55, 45, 120, 679.956, 345.0, 345.0},
      // p 80 < π·m: the model as it stands, Σcp = 170+2·160 = 490, Σnc = 85+2·80 = 245.
      {"p below π·m", 35, 55, 45, 80, 490.0, 245.0, 245.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tstub_Tension_Rec t = Column_Flange_Stub();
    t.m = c.m;
    t.e = c.e;
    t.p = c.p;
    t.e_1 = c.e_1;
    t.n_b = 3;
    List_Capture list;
    Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, list, 1, 0);
    EXPECT_NEAR(t.l_eff_1, c.l1, 0.006);
    EXPECT_NEAR(t.l_eff_2, c.l2, 0.006);
    char sum[32];
    snprintf(sum, sizeof sum, "= %.1lf mm\n", c.sum_cp);
    EXPECT_NE(list.Text().find(sum), std::string::npos) << list.Text();
  }
  // The derivation names the capped last row and the model.
  Tstub_Tension_Rec t = Column_Flange_Stub();
  t.m = 20;
  t.e = 30;
  t.e_1 = 60;
  t.p = 150;
  t.n_b = 3;
  List_Capture list;
  Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, list, 2, 0);
  EXPECT_NE(list.Text().find(Tstub_Text("+ l_{eff,cp,i} + l_{eff,cp,e} = 725.7 mm")), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find(Tstub_Text("(auf der sicheren Seite)")), std::string::npos) << list.Text();
}

// A group marked as inner rows without a stiffener beside it: with a free end distance e_1 the
// mark contradicts the input and the group is refused with its reason, never summed as if it
// began at the flange's end; without one (e_1 = 0) its first row is an end row of the group
// without a free end: m 35, e 55, p 80, cp = π·m + p = 189.96, nc = 2·m + 0.625·e + 0.5·p =
// 144.375; Σnc = 144.375 + 2·80 = 304.375 (Σcp = 189.96 + 2·160 = 509.96).
TEST(Tstub_Lengths, Group_Of_Inner_Rows_Honoured_Or_Refused) {
  Tstub_Tension_Rec t = Column_Flange_Stub();
  t.n_b = 3;
  t.inner_row = 1;
  List_Capture list;
  Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, list, 1, 0);
  EXPECT_EQ(t.l_eff_1, -1.0);
  EXPECT_EQ(t.l_eff_2, -1.0);
  EXPECT_NE(list.Text().find(Tstub_Text("Gruppe als innere Schraubenreihen gekennzeichnet, aber mit Endabstand e_{1} = 45.0 mm")),
            std::string::npos)
      << list.Text();
  t.e_1 = 0;
  List_Capture honoured;
  Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, honoured, 2, 0);
  EXPECT_NEAR(t.l_eff_1, 304.375, 0.006);
  EXPECT_NEAR(t.l_eff_2, 304.375, 0.006);
  EXPECT_NE(honoured.Text().find(Tstub_Text("Gruppe innerer Schraubenreihen")), std::string::npos) << honoured.Text();
  // Rows taken individually, or a group beside a stiffener, are summed as before.
  t.e_1 = 45;
  t.rows_individually = 1;
  Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, nullptr, 0, 0);
  EXPECT_GT(t.l_eff_1, 0.0);
  t.rows_individually = 0;
  t.next_to_stiffener = 1;
  Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, nullptr, 0, 0);
  EXPECT_NEAR(t.l_eff_2, 347.86, 0.006);
}

TEST(Tstub_Lengths, End_Plate_Group_Sums_And_Four_Bolt_Column_Flange) {
  // A group of 4 rows on an end plate next to the tension flange: cp,a + cp,si + 2·cp,i.
  Tstub_Tension_Rec t = Column_Flange_Stub();
  t.part = Tstub_End_Plate;
  t.n_b = 4;
  t.inner_row = 1;
  t.next_to_stiffener = 1;
  List_Capture list;
  Calc_Tstub_Effective_Lengths(&t, Tstub_End_Plate, 37.0, list, 2, 0);
  EXPECT_NEAR(t.l_eff_2, 85 + 182.86 + 2 * 80, 0.006);
  EXPECT_NE(list.Text().find(Tstub_Text("+ 2·l_{eff,cp,i} + l_{eff,cp,si} = ")), std::string::npos) << list.Text();
  // A column flange with four bolts per row is computed with two.
  Tstub_Tension_Rec f = Column_Flange_Stub();
  f.n_sr = 4;
  f.inner_row = 1;
  f.rows_individually = 1;
  Calc_Tstub_Effective_Lengths(&f, Tstub_Column_Flange, 37.0, nullptr, 0, 0);
  EXPECT_EQ(f.n_sr, 2);
  EXPECT_NEAR(f.l_eff_1, 208.75, 0.006);
}

TEST(Tstub_Spacing, Faults_Refuse_Or_Report) {
  // Pitch 30 below d_p 37 in a group: invalid with the check on, only reported with mode 2.
  Tstub_Tension_Rec t = Column_Flange_Stub();
  t.n_b = 2;
  t.p = 30;
  EXPECT_EQ(Check_Tstub_Spacing(&t, Tstub_Column_Flange, 37.0, nullptr, 0), 1);
  t.spacing_check = 2;
  List_Capture list;
  EXPECT_EQ(Check_Tstub_Spacing(&t, Tstub_Column_Flange, 37.0, list, 0), 0);
  EXPECT_NE(list.Text().find("p = 30.0 mm"), std::string::npos) << list.Text();
  t.spacing_check = 0;
  EXPECT_EQ(Check_Tstub_Spacing(&t, Tstub_Column_Flange, 37.0, nullptr, 0), 0);
  // Lengths of a failing T-stub stay −1.
  t.spacing_check = 1;
  Calc_Tstub_Effective_Lengths(&t, Tstub_Column_Flange, 37.0, nullptr, 0, 0);
  EXPECT_EQ(t.l_eff_1, -1.0);
  EXPECT_EQ(t.l_eff_2, -1.0);
  // A four-bolt end-plate row by the research-report method as an outer row: both messages.
  Tstub_Tension_Rec q = Column_Flange_Stub();
  q.part = Tstub_End_Plate;
  q.n_sr = 4;
  q.w = 40;
  q.method = Tstub_Method_Research_Report;
  q.spacing_check = 0;
  List_Capture four;
  EXPECT_EQ(Check_Tstub_Spacing(&q, Tstub_End_Plate, 37.0, four, 0), 1);
  EXPECT_NE(four.Text().find("nur innere Schraubenreihen sind zugelassen!"), std::string::npos);
  EXPECT_NE(four.Text().find("muss neben einer Steife liegen!"), std::string::npos);
  // The extension's normalisation.
  Tstub_Tension_Rec x = Column_Flange_Stub();
  x.n_b = 3;
  x.inner_row = 1;
  x.m_1 = 35;
  Check_Tstub_Spacing(&x, Tstub_Extension, 37.0, nullptr, 0);
  EXPECT_EQ(x.n_b, 1);
  EXPECT_EQ(x.inner_row, 0);
  EXPECT_EQ(x.next_to_stiffener, 1);
  EXPECT_EQ(x.rows_individually, 1);
}

TEST(Tstub_Lengths, Distance_m_And_Edge_Distance) {
  // m = 0.5·(b_f − t_w) − (w_s + e) = 0.5·(300 − 8.5) − (0.8·24 + 75) = 51.55
  EXPECT_NEAR(Calc_Tstub_Distance_m(Tstub_Column_Flange, 300, 8.5, 19.2, 75, 0, 0, nullptr, 0), 51.55, 1e-9);
  EXPECT_EQ(Calc_Tstub_Distance_m(Tstub_Column_Flange, 300, 8.5, 19.2, 75, 0, 40, nullptr, 0), 40.0);
  EXPECT_EQ(Calc_Tstub_Distance_m(Tstub_Extension, 300, 8.5, 19.2, 75, 33, 40, nullptr, 0), 33.0);
  // e_min: e less half the width difference of a narrower clamped plate.
  EXPECT_NEAR(Calc_Tstub_Edge_Distance_emin(Tstub_Column_Flange, 300, 260, 75, 0, nullptr, 0), 55.0, 1e-9);
  EXPECT_NEAR(Calc_Tstub_Edge_Distance_emin(Tstub_Column_Flange, 300, 320, 75, 0, nullptr, 0), 75.0, 1e-9);
  EXPECT_NEAR(Calc_Tstub_Edge_Distance_emin(Tstub_Extension, 300, 320, 75, 40, nullptr, 0), 40.0, 1e-9);
}

}  // namespace
