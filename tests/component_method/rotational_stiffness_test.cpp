// Rotational stiffness of a welded side, every value by hand from EN 1993-1-8 Table 6.11 and
// 6.3.1: k1 = 0.38·A_vc/(β·z), k2 = 0.7·b_eff,c,wc·t_wc/d_c, k3 = 0.7·b_eff,t,wc·t_wc/d_c,
// S_j,ini = E·z²/Σ(1/k_i), μ of Table 6.8 with ψ = 2.7.
#include "component_method/rotational_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "component_fixtures.h"
#include "component_method/component_result_transfer.h"
#include "component_method/rotational_stiffness_cleats.h"
#include "elements/element_test_support.h"
#include "elements/material_record.h"
#include "elements/steel_grades.h"

namespace {

using component_fixture::Joint_Fixture;

// h_b 395, t_f 15 (z = 395 − 15 = 380 mm), A_vc 4000 mm², β 1, b_eff = 200, t_wc 10, d_c 140.
struct Welded_Side : Joint_Fixture {
  Welded_Side() {
    Joint_Rec& j = *joint;
    j.geometry.sides[0].connection_kind = Connection_Welded;
    j.geometry.column.A_vz = 4000.0;
    j.geometry.column.t_w = 10.0;
    j.geometry.column.d_w = 140.0;
    Joint_Side_Result_Rec& b = Block();
    Steel_Profile_Rec& p = b.beam_member.profile;
    p.h = 395.0;
    p.t_fo = p.t_fu = 15.0;
    p.material.E = 210000.0;
    b.transfer.beta = 1.0;
    b.gk2.b_eff_c_wc = 200.0;
    b.gk3.b_eff_t_wc_welded = 200.0;
    b.m_j_rd = 100e6;
    for (int n : {1, 2, 3}) Set_Component_Computed(&b, n);
  }
};

TEST(Rotational_Stiffness, Welded_Side_Coefficients_And_Initial_Stiffness) {
  Welded_Side f;
  Joint_Side_Result_Rec& b = f.Block();
  const Joint_Geometry_Rec* g = &f.joint->geometry;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 1, &b, nullptr, 0), 4.0, 1e-9);   // 0.38·4000/380
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 2, &b, nullptr, 0), 10.0, 1e-9);  // 0.7·200·10/140
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 3, &b, nullptr, 0), 10.0, 1e-9);
  // M_j,Ed = 50 kNm ≤ 2/3·100: μ = 1. Σ(1/k) = 0.25 + 0.1 + 0.1 = 0.45 mm⁻¹;
  // S_j,ini = 210000·380²/0.45 = 67 386.7 kNm/rad; φ = 50 kNm / S_j.
  b.connection_forces[1] = 50e6;
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 0);
  EXPECT_NEAR(b.s_j_ini * 1e-6, 67386.6667, 1e-3);
  EXPECT_NEAR(b.s_j, b.s_j_ini, 1e-3);
  EXPECT_NEAR(b.phi_j, 50e6 / 6.738666667e10, 1e-9);
  // M_j,Ed = 80 kNm > 66.7: μ = (1.5·80/100)^2.7 = 1.2^2.7 = exp(2.7·ln 1.2) = 1.636023.
  b.connection_forces[1] = 80e6;
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 0);
  EXPECT_NEAR(b.s_j_ini / b.s_j, 1.636023, 1e-5);
}

// A panel whose resistance the shear panel check takes (beams of unequal depth) still deforms:
// k1 = 0.38·4000/(β·380) with the side's β = 2 is 2.0 mm though component 1 was not computed;
// a panel with neither is left out (component not chosen).
TEST(Rotational_Stiffness, Panel_Left_To_The_Shear_Panel_Check_Keeps_Its_Coefficient) {
  Welded_Side f;
  Joint_Side_Result_Rec& b = f.Block();
  const Joint_Geometry_Rec* g = &f.joint->geometry;
  b.failed_flags = 0;
  for (int n : {2, 3}) Set_Component_Computed(&b, n);
  b.transfer.beta = 2.0;
  EXPECT_EQ(Calc_Component_Stiffness_Coefficient(g, 0, 0, 1, &b, nullptr, 0), Infinite_Stiffness);
  b.gk1.resistance_elsewhere = 1;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 1, &b, nullptr, 0), 2.0, 1e-9);
  // Σ = 1/2 + 1/10 + 1/10 = 0.7: S_j,ini = 210000·380²/0.7 = 43 320 kNm/rad.
  b.connection_forces[1] = 50e6;
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 0);
  EXPECT_NEAR(b.s_j_ini * 1e-6, 43320.0, 1e-3);
}

TEST(Rotational_Stiffness, End_Plate_Rows_Give_The_Equivalent_Lever_Arm) {
  // Two rows at h = 400 and 300 mm with equal k_eff (bolts not computed: rigid), so
  // z_eq = (400² + 300²)/(400 + 300) = 250000/700 = 357.14 mm.
  Joint_Fixture f;
  Joint_Side_Result_Rec& b = f.Block();
  b.tension_rows = 2;
  b.row_positions[0] = 400.0;
  b.row_positions[1] = 300.0;
  for (int n : {3, 4, 5}) Set_Component_Computed(&b, n);
  f.joint->geometry.column.d_w = 200.0;
  f.joint->geometry.column.t_w = 10.0;
  f.joint->geometry.column.t_fu = 20.0;
  for (int r = 0; r < 2; ++r) {
    b.gk4.l_eff_cf[r] = b.gk5.l_eff_ep[r] = 100.0;
    b.gk4.m_cf[r] = b.gk5.m_ep[r] = 40.0;
  }
  // k3 = 0.7·100·10/200 = 3.5; k4 = 0.9·100·20³/40³ = 11.25; k5 = 0.9·100·20³/40³ = 11.25;
  // equal in both rows: z_eq = 357.14 mm, k_eff = 1/(1/3.5 + 1/11.25 + 1/11.25) = 1/0.463492 = 2.157534.
  const Joint_Geometry_Rec* g = &f.joint->geometry;
  EXPECT_NEAR(Calc_Row_Effective_Stiffness(g, 0, 0, &b, nullptr, 0), 1.0 / (1.0 / 3.5 + 2.0 / 11.25), 1e-9);
  EXPECT_NEAR(Calc_Equivalent_Lever_Arm(g, 0, &b, nullptr, 0), 250000.0 / 700.0, 1e-9);
  // k_eq = Σ(k·h)/z_eq = 2.157534·700/357.142857 = 4.228767.
  EXPECT_NEAR(Calc_Equivalent_Stiffness(g, 0, &b, nullptr, 0), 4.228767, 1e-5);
  // A row with m = 0 gives k5 = 0 (no division by zero) and the row's stiffness is refused.
  b.gk5.m_ep[1] = 0.0;
  EXPECT_EQ(Calc_Row_Effective_Stiffness(g, 0, 1, &b, nullptr, 0), -1.0);
}

// A flange-cleat side: angle legs t_a = 10 mm, leg 100 mm at the column with its row e_1 =
// 50 mm from the edge, leg 100 mm at the beam with two rows at e_t = 30 from the toe and p_t =
// 40, gap g_a = 10, cleat length b_a = 150 mm, M20 10.9 bolts (d 20, f_ub 1000), cleat S235
// (f_u 360, E 210000), beam h 400 with 13.5 mm flanges (f_u 360): z = 400 + 100 + 10/2 − 50 =
// 455 mm.
struct Cleat_Side : Joint_Fixture {
  Cleat_Side() {
    Joint_Side_Rec& s = joint->geometry.sides[0];
    s.connection_kind = Connection_Flange_Cleats;
    Steel_Profile_Rec& a = s.flange_cleat;
    a.t_fo = a.t_w = 10.0;
    a.b_fo = a.h = 100.0;
    a.r = 12.0;
    a.rolled = 1;
    a.material.E = 210000.0;
    a.material.f_u_40 = 360.0;
    s.e_o = 50.0;
    s.b_a = 150.0;
    s.g_a = 10.0;
    s.n_bolt_rows = 1;
    s.n_t = 2;
    s.e_t = 30.0;
    s.p_t = 40.0;
    s.bolts.d = 20.0;
    s.bolts.f_ub = 1000.0;
    Joint_Side_Result_Rec& b = Block();
    b.model_rows = 1;  // the row in the column leg; the beam leg's rows are the side's n_t
    b.m_j_rd = 100e6;
    Steel_Profile_Rec& p = b.beam_member.profile;
    p.h = 400.0;
    p.t_fo = p.t_fu = 13.5;
    p.material.E = 210000.0;
    p.material.f_u_40 = 360.0;
    for (int n : {6, 11, 12}) Set_Component_Computed(&b, n);
  }
};

// Table 6.11: k6 = 0.9·l_eff·t_a³/m³ with l_eff = b_a/2, m = leg − t_a + t_a/2 − e_1 = 45
// (gap 10 > 0.4·t_a), or m = leg − t_a − 0.8·r_a − e_1 = 30.4 with a small gap.
// The two rows of the beam leg are in shear: k11 = 16·n_b·d²·f_ub/(E·d_M16) = 16·2·400·1000/
// (210000·16) = 3.809524 (one row would give half).
// k12 = 24·n_b·k_b·k_t·d·f_u/E for each ply of those rows (n_b = 2, p_b = p_t = 40: k_b2 =
// 0.25·40/20 + 0.375 = 0.875):
// - the cleat's leg, end row e_b = e_t = 30 from the toe: k_b1 = 0.25·30/20 + 0.5 = 0.875,
//   k_t = 1.5·10/16 = 0.9375: 24·2·0.875·0.9375·20·360/210000 = 1.350000;
// - the beam flange, its end row next to the column e_b = 100 − 30 − 40 − 10 = 20 from the
//   beam's end: k_b1 = 0.75, k_t = 1.5·13.5/16 = 1.265625: 24·2·0.75·1.265625·7200/210000 =
//   1.562143.
// Both cleats count: Σ = 1/k6 + 2/k11 + 2/k12,a + 2/k12,b and S_j,ini = E·z²/Σ.
TEST(Rotational_Stiffness, Flange_Cleat_Coefficients_And_Sum) {
  Cleat_Side f;
  Joint_Side_Result_Rec& b = f.Block();
  const Joint_Geometry_Rec* g = &f.joint->geometry;
  const double k6 = 0.45 * 150.0 * 1000.0 / (45.0 * 45.0 * 45.0);
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 6, &b, nullptr, 0), k6, 1e-9);
  f.joint->geometry.sides[0].g_a = 2.0;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 6, &b, nullptr, 0), 67500.0 / std::pow(30.4, 3), 1e-9);
  f.joint->geometry.sides[0].g_a = 10.0;
  const double k11 = 3.809524, k12_a = 1.35, k12_b = 1.562143;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 11, &b, nullptr, 0), k11, 1e-6);
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, Cleat_K12_Leg, 12, &b, nullptr, 0), k12_a, 1e-6);
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, Cleat_K12_Upper_Flange, 12, &b, nullptr, 0), k12_b, 1e-6);
  b.connection_forces[1] = 10e6;  // M_j,Ed = 10 kNm ≤ 2/3·100: μ = 1
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 0);
  const double sum = 1.0 / k6 + 2.0 / k11 + 2.0 / k12_a + 2.0 / k12_b;
  EXPECT_NEAR(b.s_j_ini, 210000.0 * 455.0 * 455.0 / sum, 1e-5 * b.s_j_ini);
  // Above 2/3·M_j,Rd the cleats take ψ = 3.1: M = 80 kNm, μ = 1.2^3.1 = 1.759160.
  b.connection_forces[1] = 80e6;
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 0);
  EXPECT_NEAR(b.s_j_ini / b.s_j, std::pow(1.2, 3.1), 1e-9);
  // A 16 mm lower flange bears with its own k_t = 1.5 (k12,b,u = 24·2·0.75·1.5·7200/210000 =
  // 1.851429): Σ = 1/k6 + 2/k11 + 2/k12,a + 1/k12,b + 1/k12,b,u.
  b.beam_member.profile.t_fu = 16.0;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, Cleat_K12_Lower_Flange, 12, &b, nullptr, 0), 1.851429, 1e-6);
  b.connection_forces[1] = 10e6;
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 0);
  const double unequal = sum - 1.0 / k12_b + 1.0 / 1.851429;
  EXPECT_NEAR(b.s_j_ini, 210000.0 * 455.0 * 455.0 / unequal, 1e-5 * b.s_j_ini);
  // Without a row in the beam leg the bolts there cannot be formed: an error, not a rigid joint.
  f.joint->geometry.sides[0].n_t = 0;
  EXPECT_EQ(Calc_Component_Stiffness_Coefficient(g, 0, 0, 11, &b, nullptr, 0), -1.0);
  EXPECT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), nullptr, 0), 1);
}

// One row has no pitch p_b, so Table 6.11 bounds k_b by k_b1 = min(0.25·e_b/d + 0.5, 1.25)
// alone (a pitch of 0 would give k_b2 = 0.375):
// - cleat with one row in the beam leg (n_b = 1), the cleat's leg: e_b = e_t = 30, k_b = 0.875,
//   k_t = 0.9375: 24·1·0.875·0.9375·20·360/210000 = 0.675000; the beam flange: e_b = 100 − 30 −
//   10 = 60, k_b = min(1.25, 1.25) = 1.25, k_t = 1.265625: 24·1.25·1.265625·7200/210000 = 1.301786;
// - end plate with one row, e_b = e_o = 40: k_b = 1.0, k_t = 1.875, n_b = 1:
//   24·1.0·1.875·20·360/210000 = 1.542857.
TEST(Rotational_Stiffness, One_Bolt_Row_Bears_Without_A_Pitch_Bound) {
  Cleat_Side f;
  f.joint->geometry.sides[0].n_t = 1;
  Joint_Side_Result_Rec& b = f.Block();
  const Joint_Geometry_Rec* g = &f.joint->geometry;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, Cleat_K12_Leg, 12, &b, nullptr, 0), 0.675, 1e-6);
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, Cleat_K12_Upper_Flange, 12, &b, nullptr, 0), 1.301786, 1e-6);
  Joint_Fixture e;
  Joint_Side_Rec& s = e.joint->geometry.sides[0];
  s.n_bolt_rows = 1;
  s.e_o = 40.0;
  s.bolts.d = 20.0;
  s.end_plate.material.E = 210000.0;
  s.end_plate.material.f_u_40 = 360.0;
  Joint_Side_Result_Rec& eb = e.Block();
  eb.model_rows = 1;
  Set_Component_Computed(&eb, 12);
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(&e.joint->geometry, 0, 0, 12, &eb, nullptr, 0), 1.542857, 1e-6);
}

// End plate: bearing of row 1 and the outer pair of a four-bolt row.
// k12: e_b = e_o = 40, p_b = p_1-2 = 90, d 20: k_b = min(1.0, 1.25) = 1.0, k_t = 1.5·20/16 =
// 1.875, n_b = 2: 24·2·1.0·1.875·20·360/210000 = 3.085714.
// k5,F (four bolts, row 2, e_o ≥ h_po: α_F = 1/9): (1/9)·l_eff 200·α 1.5·20³/m_2³ (m_2 = 40)
// = (1/9)·37.5 = 4.166667.
TEST(Rotational_Stiffness, End_Plate_Bearing_And_Four_Bolt_Rows) {
  Joint_Fixture f;
  Joint_Side_Rec& s = f.joint->geometry.sides[0];
  s.n_bolt_rows = 3;
  s.e_o = 40.0;
  s.h_po = 0.0;
  s.pitch[0] = 90.0;
  s.pitch[1] = 100.0;
  s.bolts.d = 20.0;
  s.end_plate.material.E = 210000.0;
  s.end_plate.material.f_u_40 = 360.0;
  Joint_Side_Result_Rec& b = f.Block();
  b.model_rows = 2;
  for (int n : {5, 12}) Set_Component_Computed(&b, n);
  const Joint_Geometry_Rec* g = &f.joint->geometry;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 0, 12, &b, nullptr, 0), 3.085714, 1e-6);
  f.joint->geometry.four_bolt_method = 1;
  s.bolts_per_row = 4;
  b.bolts_per_tension_row[1] = 4;
  b.gk5.l_eff_ep[1] = 200.0;
  b.gk5.alpha_ep[1] = 1.5;
  b.gk5.m2_ep[1] = 40.0;
  b.gk5.m_ep[1] = 40.0;
  EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(g, 0, 1, 51, &b, nullptr, 0), 37.5 / 9.0, 1e-9);
  // Without the four-bolt method the outer pair is not counted apart: the ordinary k5.
  f.joint->geometry.four_bolt_method = 0;
  EXPECT_DOUBLE_EQ(Calc_Component_Stiffness_Coefficient(g, 0, 1, 51, &b, nullptr, 0),
                   Calc_Component_Stiffness_Coefficient(g, 0, 1, 5, &b, nullptr, 0));
}

// k3 of a bolted row with one web plate t_s = 8 on a web t_wc = 10, d_c = 200, b_eff = 100
// (EN 1993-1-8 6.2.6.3(8)): butt welds t_wc,eff = 1.5·10 → k3 = 0.7·100·15/200 = 5.25; fillet
// welds a = 6 ≥ 8/√2 on the default grade (S235 family) 1.4·10 → 4.9; a = 4 < 5.66 → 3.5.
TEST(Rotational_Stiffness, Web_Plates_In_Column_Web_Tension) {
  Joint_Fixture f;
  Joint_Geometry_Rec& g = f.joint->geometry;
  g.column.t_w = 10.0;
  g.column.d_w = 200.0;
  g.n_web_plates = 1;
  g.web_plate.t = 8.0;
  Set_Material_Standard(&g.web_plate.material);
  ASSERT_TRUE(Is_Grade_S235_Family(g.web_plate.material.rule_grade));
  Joint_Side_Result_Rec& b = f.Block();
  b.gk4.l_eff_cf[0] = 100.0;
  Set_Component_Computed(&b, 3);
  for (const auto& [a, k] : {std::pair{8.0, 5.25}, std::pair{6.0, 4.9}, std::pair{4.0, 3.5}}) {
    g.a_web_plate = a;
    EXPECT_NEAR(Calc_Component_Stiffness_Coefficient(&g, 0, 0, 3, &b, nullptr, 0), k, 1e-9) << a;
  }
}

// The 5 % test of the beam's axial force (EN 1993-1-8 6.3.1(4)) on the side's own slope
// θ = 10°, whatever angle the design forces hold (the opposite beam's, here −10°), and the
// section at the connection face (A = 10 039 mm²; the beam alone has 7273 mm²), f_y 235, γM0 1:
// N_b,Ed = N_d·cos θ + V_d·sin θ = 100·0.984808 + 150·0.173648 = 124.53 kN
// > 5 %·N_pl,Rd = 0.05·10 039·235 = 117.96 kN: the stiffness may be inexact.
TEST(Rotational_Stiffness, Axial_Force_Test_Takes_The_Own_Slope_And_The_Section_At_The_Face) {
  Welded_Side f;
  Joint_Side_Result_Rec& b = f.Block();
  Beam_Member_Rec& m = b.beam_member;
  m.mean_slope = 10.0;
  b.beam_angle = -10.0;
  m.profile.A = 7273.0;
  m.profile.material.f_y = m.profile.material.f_y_40 = 235.0;
  m.conn_profile = m.profile;
  m.conn_profile.A = 10039.0;
  b.connection_forces[0] = 100e3;
  b.connection_forces[1] = 50e6;
  b.connection_forces[2] = 150e3;
  element_test::List_Capture list;
  ASSERT_EQ(Calc_Joint_Rotational_Stiffness(f.joint.get(), 0, f.results.get(), list, 1), 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find("| = 124.53 kN"), std::string::npos) << text;
  EXPECT_NE(text.find(" = 117.96 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("Rotationssteifigkeit ggf. ungenau"), std::string::npos) << text;
}

}  // namespace
