// Kernels of the section properties against their closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_shapes.h"

TEST(SectionProperties, PolygonMomentsOfARectangle) {
  // [0, 2] × [0, 1] counter-clockwise: A = 2, ∫y = 2, ∫z = 1, ∫y² = 8/3, ∫yz = 1, ∫z² = 2/3,
  // ∫y³ = 4, ∫y²z = 4/3, ∫yz² = 2/3, ∫z³ = 1/2.
  const double p[5][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
  DWQB_Polygon_Moments_Rec m{};
  int first = 0;
  for (int i = 0; i < 4; ++i) Add_Edge_To_Polygon_Moments(&m, &first, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
  const double expect[10] = {2, 2, 1, 8.0 / 3, 1, 2.0 / 3, 4, 4.0 / 3, 2.0 / 3, 0.5};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(m.v[i], expect[i], 1e-14) << i;
  EXPECT_EQ(m.v[10], 0.0);
  EXPECT_EQ(m.v[11], 2.0);
  EXPECT_EQ(m.v[13], 1.0);
  // The strip kernel: a 10 × 1 strip along y gives 12 ∫z² = 10/12·12 and 12 ∫y² = 1000.
  double s[3];
  Calc_Strip_Rectangle_Inertia(-5, 5, 0, 0, 1, s);
  EXPECT_NEAR(s[0], 10.0, 1e-12);
  EXPECT_NEAR(s[1], 1000.0, 1e-9);
  EXPECT_NEAR(s[2], 0.0, 1e-12);
  Calc_Strip_Rectangle_Inertia(1, 1, 1, 1, 1, s);
  EXPECT_EQ(s[0] + s[1] + s[2], 0.0);
}

TEST(SectionProperties, PrincipalAxesAndRegularisation) {
  struct Case { double Iy, Iz, Iyz, alpha, I1, I2; };
  const Case cases[] = {
      {100, 400, 1e-9, 0.0, 100, 400},               // inside the tolerance: axes stay
      {300, 300, 100, -M_PI / 4, 400, 200},          // exactly 45°: not moved
      {300, 300, -100, M_PI / 4, 400, 200},
      {500, 100, 0, 0.0, 500, 100},
  };
  for (const Case& c : cases) {
    double a, i1, i2;
    Principal_Axes(c.Iy, c.Iz, c.Iyz, &a, &i1, &i2);
    EXPECT_NEAR(a, c.alpha, 1e-14) << c.Iyz;
    EXPECT_NEAR(i1, c.I1, 1e-9) << c.Iyz;
    EXPECT_NEAR(i2, c.I2, 1e-9) << c.Iyz;
  }
  // A vanishing principal moment is lifted to 10⁻⁶ of the other.
  double Iy = 100, Iz = 0, Iyz = 0, d = 0;
  EXPECT_EQ(Regularise_DWQB_Principal_Moments(&Iy, &Iz, &Iyz, &d), 0);
  EXPECT_NEAR(Iz, 1e-4, 1e-16);
  EXPECT_NEAR(d, 1.0 / (100 * 1e-4), 1e-6);
  Iy = 100; Iz = 50; Iyz = 0;
  EXPECT_EQ(Regularise_DWQB_Principal_Moments(&Iy, &Iz, &Iyz, &d), 1);
  EXPECT_NEAR(d, 1.0 / 5000, 1e-18);
}

TEST(SectionProperties, PartialMomentsOfATaperedLine) {
  // Line (0, 0) → (10, 0) with t from 1 to 3: up to its middle the area is 5·(1 + 2)/2 = 7.5
  // and ∫y dA = ∫₀⁵ y (1 + y/5) dy = 12.5 + 125/15.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  DWQB_Line_Param_Rec p{1, 3, 0, 0, 0, 0, 0, 0, 0};
  const DWQB_Line_Rec* l = Add_DWQB_Line(1, 0, 1, 2, &p);
  double A, Sy, Sz, Iyy, Izz, Iyz;
  Calc_DWQB_Line_Partial_Moments(l, 0.0, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
  EXPECT_NEAR(A, 7.5, 1e-12);
  EXPECT_NEAR(Sy, 12.5 + 125.0 / 15, 1e-12);
  EXPECT_NEAR(Sz, 0.0, 1e-12);
  EXPECT_NEAR(Iyy, 125.0 / 3 + 625.0 / 20, 1e-10);  // ∫₀⁵ y² (1 + y/5) dy
  Calc_DWQB_Line_Partial_Moments(l, -1.0, &A, &Sy, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(A, 0.0);
  Calc_DWQB_Line_Partial_Moments(nullptr, 0.5, &A, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(A, 0.0);
}

TEST(SectionProperties, ChainsBreakAtAKink) {
  // Two lines meeting at 0.1 rad: two chains, each supported at the shared node.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10 * std::cos(0.1), 10 * std::sin(0.1));
  Add_DWQB_Plain_Line(1, 1, 2, 1);
  Add_DWQB_Plain_Line(2, 2, 3, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(Find_DWQB_Line(1)->support_kind, 2);
  EXPECT_EQ(Find_DWQB_Line(2)->support_kind, 1);
  // At 0.09 rad they are one chain, free at both ends.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10 * std::cos(0.09), 10 * std::sin(0.09));
  Add_DWQB_Plain_Line(1, 1, 2, 1);
  Add_DWQB_Plain_Line(2, 2, 3, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(Find_DWQB_Line(1)->support_kind, 0);
  EXPECT_EQ(Find_DWQB_Line(2)->support_kind, 0);
  EXPECT_NEAR(Find_DWQB_Line(1)->chain_c, 20.0, 1e-12);
}

TEST(SectionProperties, GivenPrincipalValuesRebuildTheAxisMoments) {
  // Given α, I_1, I_2 the moments about the centroid axes are rebuilt so that the principal
  // axes of them give the same α, I_1, I_2 again.
  Enter_I(20, 30, 1.5, 1.0);
  DWQB_Model.options = DWQB_OPT_GIVEN_AREA;
  DWQB_Value(SV_A) = 50;
  DWQB_Value(SV_YS) = 1;
  DWQB_Value(SV_ZS) = -2;
  DWQB_Value(SV_ALPHA) = 0.4;
  DWQB_Value(SV_I1) = 900;
  DWQB_Value(SV_I2) = 300;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  double a, i1, i2;
  Principal_Axes(DWQB_Value(SV_IY), DWQB_Value(SV_IZ), DWQB_Value(SV_IYZ), &a, &i1, &i2);
  EXPECT_NEAR(a, 0.4, 1e-12);
  EXPECT_NEAR(i1, 900, 1e-9);
  EXPECT_NEAR(i2, 300, 1e-9);
  EXPECT_NEAR(DWQB_Value(SV_IZZ0), DWQB_Value(SV_IY) + 50 * 4, 1e-9);
}
