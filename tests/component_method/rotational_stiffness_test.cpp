// Rotational stiffness of a welded side, every value by hand from EN 1993-1-8 Table 6.11 and
// 6.3.1: k1 = 0.38·A_vc/(β·z), k2 = 0.7·b_eff,c,wc·t_wc/d_c, k3 = 0.7·b_eff,t,wc·t_wc/d_c,
// S_j,ini = E·z²/Σ(1/k_i), μ of Table 6.8 with ψ = 2.7.
#include "component_method/rotational_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "component_fixtures.h"
#include "component_method/component_result_transfer.h"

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

}  // namespace
