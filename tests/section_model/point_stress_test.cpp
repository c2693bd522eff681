// Stress factors and stresses at points of the section, against thin-walled closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_model/point_stresses.h"
#include "section_shapes.h"

namespace {

struct Point_Stress : ::testing::Test {
  void SetUp() override { DWQB_Outline_Mode_Switch = 1; }
  void TearDown() override { DWQB_Outline_Mode_Switch = 0; }
  Point_Stress_Factors_Rec At(int line, double y, double z, int flags = 0) {
    Point_Stress_Factors_Rec r;
    EXPECT_EQ(Calc_DWQB_Point_Stress_Factors(line, y, z, flags, 1, 0, 0, 0, 0.0, 2, 0, 0, &r), 1);
    return r;
  }
};

}  // namespace

TEST_F(Point_Stress, EquivalentStress) {
  // σ = 3 and τ = 4: σ_v = √(9 + 3·16) = 7.5498.
  Point_Stress_Factors_Rec r{};
  r.f_N = 3.0;
  r.f_Vz = 4.0;
  const double f[8] = {1, 0, 0, 0, 1, 0, 0, 0};
  double out[3];
  ASSERT_EQ(Calc_DWQB_Point_Stresses(&r, f, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 3.0);
  EXPECT_DOUBLE_EQ(out[1], 4.0);
  EXPECT_NEAR(out[2], std::sqrt(57.0), 1e-12);
  EXPECT_NEAR(out[2], 7.5498, 1e-4);
  // Flags: 4 ignores B and T_ω, 1 the normal stresses.
  r.f_B = 10;
  r.f_Tw = 10;
  r.flags = POINT_NO_WARPING;
  const double g[8] = {1, 0, 0, 0, 1, 0, 1, 1};
  ASSERT_EQ(Calc_DWQB_Point_Stresses(&r, g, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 3.0);
  EXPECT_DOUBLE_EQ(out[1], 4.0);
  r.flags = POINT_NO_NORMAL;
  ASSERT_EQ(Calc_DWQB_Point_Stresses(&r, g, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 10.0);
  EXPECT_DOUBLE_EQ(out[1], 14.0);
  EXPECT_EQ(Calc_DWQB_Point_Stresses(nullptr, g, out), 0);
  EXPECT_EQ(out[2], 0.0);
  EXPECT_EQ(Calc_DWQB_Point_Stresses(&r, g, nullptr), 0);
}

TEST_F(Point_Stress, BendingAtTheFlangeEdgeIsMOverW) {
  // Outline I (b = 20, h = 30, t_f = 1.5, t_w = 1): σ at the outer flange edge z = 15.75 is
  // M_y/W_el with W_el = I_y/15.75 = 15440.34375/15.75; N gives 1/A = 1/88.5.
  Enter_I(20, 30, 1.5, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const Point_Stress_Factors_Rec r = At(2, 10, 15.75);
  const double f[8] = {0, 1000, 0, 0, 0, 0, 0, 0};
  double out[3];
  Calc_DWQB_Point_Stresses(&r, f, out);
  EXPECT_NEAR(out[0], 1000 / (15440.34375 / 15.75), 1e-9);
  EXPECT_NEAR(r.f_N, 1 / 88.5, 1e-12);
  EXPECT_NEAR(r.f_Mz, -10 / 2002.375, 1e-12);  // M_z about the web axis: −y/I_z
  EXPECT_NEAR(r.eta, 1.0, 1e-12);
  EXPECT_NEAR(r.xi, 1.0, 1e-12);
  // N acting at the top flange edge bends the section: 1/A + e ζ/I_y with e = 15.75.
  Point_Stress_Factors_Rec e;
  ASSERT_EQ(Calc_DWQB_Point_Stress_Factors(2, 10, 15.75, 0, 1, 0, 15.75, 0, 0.0, 2, 0, 0, &e), 1);
  EXPECT_NEAR(e.f_N, 1 / 88.5 + 15.75 * 15.75 / 15440.34375, 1e-12);
}

TEST_F(Point_Stress, ShearPeaksAtTheNeutralAxis) {
  // Thin-walled strips of the I: I_y = 2·30·15² + 30³/12 = 15750 and S = 30·15 + 15·7.5 = 562.5
  // at the neutral axis of the web, so τ = V S/(I t) = 562.5/15750 per unit V_z.
  Enter_I(20, 30, 1.5, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const Point_Stress_Factors_Rec mid = At(5, 0, 0);
  EXPECT_NEAR(std::fabs(mid.f_Vz), 562.5 / 15750, 1e-9);
  EXPECT_NEAR(mid.f_Vy, 0.0, 1e-12);
  for (double z : {5.0, 10.0, 14.0}) EXPECT_LT(std::fabs(At(5, 0, z).f_Vz), std::fabs(mid.f_Vz));
  // In the flange: zero at the tip, S = 10·1.5·15 = 225 at the web, τ = 225/(15750·1.5).
  EXPECT_NEAR(At(1, -10, 15).f_Vz, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(At(1, 0, 15).f_Vz), 225 / (15750 * 1.5), 1e-9);
  // Under V_y the flanges carry the shear: S = 1.5·10·5 = 75 at the web, τ = 75/(2·1000·1.5)
  // with I_z of the strips 2·1.5·20³/12 = 2000 shared by both flanges... each flange carries
  // half of V_y: τ_max = (V/2)(3/2)/(b t) = 0.75/30 per unit V_y.
  EXPECT_NEAR(std::fabs(At(1, 0, 15).f_Vy), 0.75 / 30, 1e-9);
  // Open torsion: τ = T t/I_T on the faces (I_T = 55), 0 on the centre line.
  EXPECT_NEAR(std::fabs(At(5, 0.5, 0).f_T), 1.0 / 55, 1e-12);
  EXPECT_NEAR(At(5, 0.0, 0).f_T, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(At(1, -5, 15.75).f_T), 1.5 / 55, 1e-12);
}

TEST_F(Point_Stress, BredtShearInATube) {
  // Square tube 10 × 10, t = 1: the cell carries q = ψ T/I_T with ψ = 2Ω/∮ds/t = 5 and
  // I_T = 1000 + 40/3.
  Enter_Tube(10, 10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double q = 5.0 / (1000.0 + 40.0 / 3);
  for (int line = 1; line <= 4; ++line) {
    const DWQB_Line_Rec* l = Find_DWQB_Line(line);
    const double y = (l->start->y + l->end->y) / 2, z = (l->start->z + l->end->z) / 2;
    EXPECT_NEAR(std::fabs(At(line, y, z).f_T), q, 1e-12) << line;
  }
  // Under V_z the flow vanishes at the middle of the bottom wall (symmetry) and peaks at the
  // neutral axis of the side walls: S = 5·5 + 5·2.5 = 37.5 from the zero point, τ = S/(I_y t)
  // with I_y of the strips 2·10·25 + 2·1000/12 = 666.67. Under V_y the same in the turned walls.
  const double Iy = 500 + 1000.0 / 6;
  EXPECT_NEAR(At(1, 0, -5).f_Vz, 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(At(2, 5, 0).f_Vz), 37.5 / Iy, 1e-9);
  EXPECT_NEAR(std::fabs(At(1, 0, -5).f_Vy), 37.5 / Iy, 1e-9);
  EXPECT_NEAR(At(2, 5, 0).f_Vy, 0.0, 1e-12);
}

TEST_F(Point_Stress, WarpingOfAChannel) {
  // Channel b = 10, h = 20 with the shear centre 3.75 behind the web: ω about it is ±e h/2 =
  // ±37.5 at the corners and ∓(b − e) h/2 = ∓62.5 at the tips; σ per unit B is ω/I_ω.
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Iw = 29166.0 + 2.0 / 3;
  EXPECT_NEAR(std::fabs(At(2, 0, 10).f_B), 37.5 / Iw, 1e-9);
  EXPECT_NEAR(std::fabs(At(1, 10, 10).f_B), 62.5 / Iw, 1e-9);
  EXPECT_NEAR(At(1, 10, 10).f_B, -At(3, 10, -10).f_B, 1e-12);
  // A given I_ω of 4 cm⁶: f_B = ω/4 with ω about the T-point (the shear centre here).
  Enter_Channel(10, 20, 1);
  DWQB_Model.options = DWQB_OPT_GIVEN_IW;
  DWQB_Value(SV_IW) = 4;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const Point_Stress_Factors_Rec r = At(1, 10, 10);
  EXPECT_NEAR(r.f_B, r.omega / 4, 1e-12);
}

TEST_F(Point_Stress, MissingLinesFlagsAndStaleResults) {
  Enter_I(20, 30, 1.5, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  Point_Stress_Factors_Rec r;
  // Flags 7: only the header and the converted points, even for a missing line.
  ASSERT_EQ(Calc_DWQB_Point_Stress_Factors(99, 1, 2, 7, 2, 1, 1, 0, 0, 1, 0, 0, &r), 1);
  EXPECT_EQ(r.line_number, 99);
  EXPECT_NEAR(r.n_y_model, 1 + DWQB_Value(SV_YM), 1e-12);
  EXPECT_EQ(r.f_N, 0.0);
  EXPECT_EQ(Calc_DWQB_Point_Stress_Factors(99, 1, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, &r), 0);
  EXPECT_EQ(Calc_DWQB_Point_Stress_Factors(1, 1, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, nullptr), 0);
  // After a failed calculation every query answers "no result".
  Add_DWQB_Node(20, 0, 0);
  Add_DWQB_Node(21, 0, 0);
  Add_DWQB_Plain_Line(20, 20, 21, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_ZERO_LENGTH);
  EXPECT_EQ(Calc_DWQB_Point_Stress_Factors(1, -5, 15, 0, 1, 0, 0, 0, 0, 1, 0, 0, &r), 0);
  EXPECT_EQ(r.f_N, 0.0);
  // A line of kind 1 gives no normal-stress factors but shear factors.
  Enter_Plate(10, 1);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Node(4, 0, 0);
  DWQB_Line_Param_Rec p{1, 1, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(2, 1, 4, 3, &p);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const Point_Stress_Factors_Rec k = At(2, 0.5, 2.5);
  EXPECT_EQ(k.f_N, 0.0);
  EXPECT_EQ(k.f_My, 0.0);
  EXPECT_NE(k.f_T, 0.0);
}

TEST_F(Point_Stress, UnsymmetricBendingAboutTheModelAxes) {
  // Unequal angle: M_y about the model's y axis gives σ = M_y (I_z z' − I_yz y')/(I_y I_z − I_yz²)
  // at a point (y', z' from the centroid) whatever the principal angle; M_z likewise with
  // −(I_y y' − I_yz z').
  Enter_Angle(1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Iy = DWQB_Value(SV_IY), Iz = DWQB_Value(SV_IZ), Iyz = DWQB_Value(SV_IYZ);
  const double D = Iy * Iz - Iyz * Iyz;
  ASSERT_GT(std::fabs(DWQB_Value(SV_ALPHA)), 0.1);
  const double points[3][2] = {{0.0, 20.0}, {10.0, 0.0}, {-0.5, -0.5}};
  for (const double* p : points) {
    const int line = p[1] > 1 ? 1 : 2;
    Point_Stress_Factors_Rec r = At(line, p[0], p[1]);
    const double y = p[0] - DWQB_Value(SV_YS), z = p[1] - DWQB_Value(SV_ZS);
    EXPECT_NEAR(r.f_My, (Iz * z - Iyz * y) / D, 1e-12);
    EXPECT_NEAR(r.f_Mz, -(Iy * y - Iyz * z) / D, 1e-12);
  }
  // The shear factors in axis mode 1 are those of the model axes turned by α.
  const DWQB_Line_Rec* l = Find_DWQB_Line(1);
  double a[5], b[5];
  Calc_DWQB_Line_Shear_Factors(l, a, 1, 0.3, 0.2, 1);
  Calc_DWQB_Line_Shear_Factors(l, b, 0, 0.3, 0.2 + DWQB_Value(SV_ALPHA), 1);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(a[i], b[i], 1e-15) << i;
}
