#include "components/tstub_resistance.h"

#include <gtest/gtest.h>

#include <string>

#include "components/tstub_lengths.h"
#include "components/tstub_text.h"
#include "elements/element_test_support.h"

namespace {

using element_test::List_Capture;

struct Stub {
  Tstub_Tension_Rec t;
  Partial_Factor_Rec factors{};

  // A column-flange T-stub with given lengths: γM0 1.0, γM2 1.25, γM7 1.1.
  Stub(double l_eff, double t_f, int grade, double m, double e_min, int bolt_size, int bolt_class, double t_2) {
    Init_Tstub_Tension(&t);
    Init_Partial_Factor_Rec(&factors);
    factors.gamma_M0 = 1.0;
    factors.gamma_M2 = 1.25;
    factors.gamma_M7 = 1.1;
    t.partial_factors = &factors;
    t.l_eff_given = 1;
    t.l_eff_1 = t.l_eff_2 = l_eff;
    t.m = t.m_used = m;
    t.e = t.e_min = e_min;
    t.flange.t = t_f;
    t.flange.material.grade = grade;
    t.bolts.size = bolt_size;
    t.bolts.strength_class = bolt_class;
    t.t_2 = t_2;
    t.no_weld_check = 1;
  }
};

constexpr int S235 = 0, S355 = 2;
constexpr int M20 = 6, M27 = 9;
constexpr int Class_8_8 = 5, Class_10_9 = 6;

TEST(Tstub_Resistance, Modes_Of_Table_6_2_By_Hand) {
  // Σl 208.75, t_f 15 S355, m 35, e_min 55, M20 8.8 (A_s 245), t_2 15:
  //   M_pl = 0.25·208.75·15²·355 = 4.168477 kNm
  //   F_1 = 4·M_pl/m = 476.40 kN; n = min(55, 43.75) = 43.75; ΣF_t,Rd = 2·0.9·800·245/1.25 = 282.24 kN
  //   F_2 = (2·M_pl + n·ΣF_t,Rd)/(m+n) = 262.67 kN; F_3 = 282.24 kN → F_T,Rd = 262.67 kN
  Stub s(208.75, 15, S355, 35, 55, M20, Class_8_8, 15);
  List_Capture list;
  EXPECT_EQ(Calc_Tstub_Tension_Resistance(&s.t, list, 2, 1), 0) << list.Text();
  EXPECT_NEAR(s.t.F_T_Rd * 0.001, 262.67, 0.005);
  const std::string text = list.Text();
  EXPECT_NE(text.find("= 476.40 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("= 282.24 kN"), std::string::npos) << text;
  EXPECT_NE(text.find(Tstub_Text("Zugtragfähigkeit des T-Stummelflanschs:  F_{T,Rd}")), std::string::npos) << text;

  // Backing plate t_bp 10: M_bp = 0.25·208.75·10²·355 = 1.852656 kNm,
  // F_1 = (4·M_pl + 2·M_bp)/m = 582.26 kN.
  Stub b(208.75, 15, S355, 35, 55, M20, Class_8_8, 15);
  b.t.backing_plate = 1;
  b.t.t_bp = 10;
  List_Capture backing;
  Calc_Tstub_Tension_Resistance(&b.t, backing, 2, 1);
  EXPECT_NE(backing.Text().find("= 582.26 kN"), std::string::npos) << backing.Text();
}

TEST(Tstub_Resistance, Prying_Limit_Of_The_Bolt_Elongation) {
  // Σl 150, t_f 20 S355, m 25, e_min 40, M27 10.9 (A_s 459), t_2 20, one washer:
  //   L_b = 40 + 4 + (17 + 24.7)/2 = 64.85 mm; L_b* = 8.8·25³·459/(150·20³) = 52.59 mm
  //   no prying: F_T,1-2 = 2·M_pl/m = 2·0.25·150·400·355/25 = 426.00 kN < F_3 = 660.96 kN
  Stub s(150, 20, S355, 25, 40, M27, Class_10_9, 20);
  List_Capture list;
  Calc_Tstub_Tension_Resistance(&s.t, list, 2, 1);
  EXPECT_NEAR(s.t.F_T_Rd * 0.001, 426.00, 0.005);
  EXPECT_NE(list.Text().find("keine Abst"), std::string::npos) << list.Text();
  // Preloaded (HV set), not slip-resistant: prying always; n = min(40, 31.25),
  //   F_1 = 852.0 kN, F_2 = (2·5.325 kNm + 31.25·660.96)/(25 + 31.25) = 556.53 kN
  Stub p(150, 20, S355, 25, 40, M27, Class_10_9, 20);
  p.t.bolts.hv_set = 1;
  Calc_Tstub_Tension_Resistance(&p.t, nullptr, 0, 1);
  EXPECT_NEAR(p.t.F_T_Rd * 0.001, 556.53, 0.005);
}

TEST(Tstub_Resistance, Alternative_Method_With_The_Washer) {
  // Σl 120, t_f 12 S235, m 50, e_min 60, M20 8.8 (d_w = d_p = 37 → e_w 9.25), n = 60:
  //   M_pl = 0.25·120·144·235 = 1.0152 kNm
  //   F_1 = (8n − 2e_w)·M_pl/(2mn − e_w·(m+n)) = 461.5·1.0152/4982.5 = 94.03 kN
  //   standard 4·M_pl/m = 81.22 kN; F_2 = 172.41 kN
  Stub a(120, 12, S235, 50, 60, M20, Class_8_8, 12);
  a.t.procedure = 1;
  Calc_Tstub_Tension_Resistance(&a.t, nullptr, 0, 1);
  EXPECT_NEAR(a.t.F_T_Rd * 0.001, 94.03, 0.005);
  Stub s(120, 12, S235, 50, 60, M20, Class_8_8, 12);
  Calc_Tstub_Tension_Resistance(&s.t, nullptr, 0, 1);
  EXPECT_NEAR(s.t.F_T_Rd * 0.001, 81.22, 0.005);
}

TEST(Tstub_Resistance, Undefined_Modes_Never_Divide) {
  // m 1, n 1.25: 2mn − e_w·(m+n) = 2.5 − 9.25·2.25 < 0 (preloaded bolts: prying always).
  Stub a(120, 12, S235, 1, 60, M20, Class_8_8, 12);
  a.t.procedure = 1;
  a.t.bolts.hv_set = 1;
  a.t.spacing_check = 0;
  EXPECT_EQ(Calc_Tstub_Tension_Resistance(&a.t, nullptr, 0, 1), 1);
  EXPECT_EQ(a.t.F_T_Rd, 0.0);
  EXPECT_EQ(a.t.U_max, -1.0);
  // Four bolts between the flanges by the dissertation method without m_2: not determinable.
  Stub f(120, 12, S235, 40, 40, M20, Class_8_8, 12);
  f.t.n_sr = 4;
  f.t.method = Tstub_Method_Dissertation;
  f.t.inner_row = 1;
  f.t.next_to_stiffener = 1;
  f.t.w = 40;
  f.t.spacing_check = 0;
  EXPECT_EQ(Calc_Tstub_Tension_Resistance(&f.t, nullptr, 0, 1), 1);
  EXPECT_EQ(f.t.F_T_Rd, 0.0);
}

// The research-report method between the flanges takes mode 1 by the standard method of
// Table 6.2 (it has no form of its own): Σl 120, t_f 12 S235, m 40, e_min 40, w 40, four M20
// 8.8: M_pl = 0.25·120·12²·235 = 1.0152 kNm, F_1 = 4·M_pl/m = 101.52 kN; ΣF_t,Rd = 4·141.12 =
// 564.48 kN, n_1 = 40, n = min(80, 50) = 50, n_2 = min(40, 90) = 40: F_2,p = (2.0304 + 0.5·564.48·
// (1600 + 3200 + 3200)/80·10⁻³)/0.120 = 252.12 kN, F_2,np = (2.0304 + 0.5·564.48·0.040)/0.080 =
// 172.75 kN; F_3 = 0.9·564.48 = 508.03 kN: F_T,Rd = 101.52 kN.
TEST(Tstub_Resistance, Research_Report_Mode_1_By_The_Standard_Method) {
  Stub f(120, 12, S235, 40, 40, M20, Class_8_8, 12);
  f.t.n_sr = 4;
  f.t.method = Tstub_Method_Research_Report;
  f.t.inner_row = 1;
  f.t.next_to_stiffener = 1;
  f.t.w = 40;
  f.t.spacing_check = 0;
  List_Capture list;
  EXPECT_EQ(Calc_Tstub_Tension_Resistance(&f.t, list, 2, 1), 0) << list.Text();
  EXPECT_NEAR(f.t.F_T_Rd * 0.001, 101.52, 0.005);
  EXPECT_NE(list.Text().find("= 101.52 kN"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("Berechnung mit dem Standard-Verfahren"), std::string::npos) << list.Text();
}

TEST(Tstub_Resistance, Utilisation_And_L_Stub) {
  // F_T,Ed = 2·100 kN = 200 kN ≤ 262.67 kN: U = 0.761.
  Stub s(208.75, 15, S355, 35, 55, M20, Class_8_8, 15);
  s.t.load_given = 1;
  s.t.print_verdict = 1;
  s.t.F_t_Ed[0] = 100000;
  List_Capture list;
  EXPECT_EQ(Calc_Tstub_Tension_Resistance(&s.t, list, 1, 1), 0);
  EXPECT_NEAR(s.t.U_max, 200.0 / 262.666, 0.0005);
  EXPECT_NE(list.Text().find("Nachweis erbracht"), std::string::npos) << list.Text();
  // 140 kN per bolt: U = 280/262.67 = 1.066 fails.
  s.t.F_t_Ed[0] = 140000;
  EXPECT_EQ(Calc_Tstub_Tension_Resistance(&s.t, nullptr, 0, 1), 1);
  // L-stub with given lengths: halved; without given lengths or the extension: not.
  Stub l(208.75, 15, S355, 35, 55, M20, Class_8_8, 15);
  l.t.l_stub = 1;
  Calc_Tstub_Tension_Resistance(&l.t, nullptr, 0, 1);
  EXPECT_NEAR(l.t.F_T_Rd * 0.001, 262.67 / 2, 0.005);
  EXPECT_EQ(Is_Tstub_L_Stub(&l.t), 1);
  l.t.l_eff_given = 0;
  EXPECT_EQ(Is_Tstub_L_Stub(&l.t), 0);
}

}  // namespace
