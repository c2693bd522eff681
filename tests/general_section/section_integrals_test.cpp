// Section properties, zone resultants and the mean law plane (lengths in m).
#include "general_section/section_integrals.h"

#include <gtest/gtest.h>

#include <cmath>

#include "general_section/law_evaluation.h"
#include "general_section/resultant_integration.h"
#include "section_fixtures.h"

namespace {

using fixtures::Section;

Xmasque_Section_Properties Properties(Xmasque_Section_Rec* s, int level = 0, int filter = Xmasque_Filter_All) {
  Xmasque_Section_Properties p;
  EXPECT_EQ(Calc_Xmasque_Section_Properties(s, filter, level, &p), 1);
  return p;
}

TEST(SectionIntegrals, RectangleAtTheOrigin) {
  const double b = 0.3, h = 0.5;
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, b, h);
  const Xmasque_Section_Properties p = Properties(s);
  const double want[10] = {b * h, b / 2, h / 2, b * h * h * h / 3, h * b * b * b / 3, b * b * h * h / 4,
                           b * h * h * h / 12, h * b * b * b / 12, 0, 0};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(p.v[i], want[i], 1e-15) << "slot " << i + 1;
}

// The L of the legs 50 × 10 and 10 × 100 mm: A = 0.0014, centroid (0.0121429, 0.0371429);
// about the centroid I_y = 1.415238e-6, I_z = 2.402381e-7, I_yz = −3.214286e-7, hence
// tan 2φ = 2·3.214286e-7/(1.415238e-6 − 2.402381e-7), φ = 0.250312, I_1,2 = mean ± R/2.
TEST(SectionIntegrals, AngleSectionAndItsPrincipalAxes) {
  Section s;
  fixtures::Add_Polygon(s, fixtures::Add_Preset(s, "BSt 500 S"),
                        {{0, 0}, {0.05, 0}, {0.05, 0.01}, {0.01, 0.01}, {0.01, 0.1}, {0, 0.1}});
  const Xmasque_Section_Properties p = Properties(s);
  EXPECT_NEAR(p.v[0], 0.0014, 1e-15);
  EXPECT_NEAR(p.v[1], 0.0121429, 1e-7);
  EXPECT_NEAR(p.v[2], 0.0371429, 1e-7);
  EXPECT_NEAR(p.v[6], 1.497419e-6, 1e-12);
  EXPECT_NEAR(p.v[7], 1.580571e-7, 1e-13);
  EXPECT_NEAR(p.v[8], 0.250312, 1e-6);
  // I_1 is the second moment about the axis turned by φ (coordinates turned as the frame).
  const double Iy = p.v[3] - p.v[0] * p.v[2] * p.v[2], Iz = p.v[4] - p.v[0] * p.v[1] * p.v[1];
  const double Iyz = p.v[5] - p.v[0] * p.v[1] * p.v[2];
  const double c = std::cos(p.v[8]), sn = std::sin(p.v[8]);
  EXPECT_NEAR(c * c * Iy + sn * sn * Iz - 2 * sn * c * Iyz, p.v[6], 1e-15);
  // Level 1 leaves slots 4 to 10 at 0.
  const Xmasque_Section_Properties l1 = Properties(s, 1);
  EXPECT_NEAR(l1.v[0], 0.0014, 1e-15);
  for (int i = 3; i < 10; ++i) EXPECT_EQ(l1.v[i], 0.0) << "slot " << i + 1;
  EXPECT_EQ(s.s->frame.angle, 0.0);
}

TEST(SectionIntegrals, TurnedSquareHasNoPrincipalAngle) {
  // A square of side 0.2 turned by 30° about its centre (0.5, 0.5): I = 0.2⁴/12 about any axis.
  Section s;
  std::vector<std::pair<double, double>> pts;
  for (int k = 0; k < 4; ++k) {
    const double a = M_PI / 6 + M_PI / 4 + k * M_PI / 2, r = 0.1 * std::sqrt(2.0);
    pts.push_back({0.5 + r * std::cos(a), 0.5 + r * std::sin(a)});
  }
  fixtures::Add_Polygon(s, fixtures::Add_Preset(s, "BSt 500 S"), pts);
  const Xmasque_Section_Properties p = Properties(s);
  EXPECT_NEAR(p.v[0], 0.04, 1e-15);
  EXPECT_EQ(p.v[8], 0.0);
  EXPECT_NEAR(p.v[6], std::pow(0.2, 4) / 12, 1e-15);
  EXPECT_NEAR(p.v[7], std::pow(0.2, 4) / 12, 1e-15);
}

TEST(SectionIntegrals, WeightsHolesAndFilters) {
  Section s;
  Xmasque_Law_Rec* c = fixtures::Add_Preset(s, "C30/37");
  Xmasque_Law_Rec* st = fixtures::Add_Preset(s, "BSt 500 S");
  fixtures::Add_Rectangle(s, c, 0, 0, 1, 1);
  fixtures::Add_Rectangle(s, c, 0.25, 0.25, 0.75, 0.75, false);  // a hole
  Xmasque_Group_Rec* bar = fixtures::Add_Bar(s, st, 2, 0, 0.5);
  EXPECT_NEAR(Properties(s).v[0], 1 - 0.25 + 0.5, 1e-15);
  EXPECT_NEAR(Properties(s, 0, Xmasque_Filter_Compression).v[0], 0.75, 1e-15);
  // The bar's group has no option flags: bit 1 does not take it, bit 2 does.
  EXPECT_EQ(Properties(s, 0, Xmasque_Filter_Two_Sided_Flagged).v[0], 0.0);
  EXPECT_NEAR(Properties(s, 0, Xmasque_Filter_Two_Sided_Plain).v[0], 0.5, 1e-15);
  bar->options.value = 0.0;
  const Xmasque_Section_Properties p = Properties(s);
  EXPECT_NEAR(p.v[0], 0.75, 1e-15);
  EXPECT_NEAR(p.v[1], 0.5, 1e-15);
  Section empty;
  EXPECT_EQ(Properties(empty).v[0], 0.0);
  Xmasque_Section_Properties q;
  EXPECT_EQ(Calc_Xmasque_Section_Properties(nullptr, 1, 0, &q), 0);
}

TEST(SectionIntegrals, IntegralOfThePrestrainPlanes) {
  fixtures::Law_Settings_Guard guard;
  Set_Xmasque_Mode_Flags(Xmasque_Mode_Prestrain);
  Section s;
  Xmasque_Group_Rec* g = fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.3, 0.5);
  struct Case {
    Xmasque_Strain_Plane plane;
    double P;
  };
  // e_p = 1: P = A; e_p = 2·y: P = 4·∫y² dA = 4·0.5·0.3³/3; e_p = 1 + z: ∫(1 + z)² dA.
  const Case cases[] = {
      {{1, 0, 0, Xmasque_Plane_Active, 0}, 0.15},
      {{0, 2, 0, Xmasque_Plane_Active, 0}, 4 * 0.5 * 0.027 / 3},
      {{1, 0, 1, Xmasque_Plane_Active, 0}, 0.3 * (std::pow(1.5, 3) - 1) / 3},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Set_Xmasque_Group_Prestrain(g, &c.plane), 1);
    EXPECT_NEAR(Properties(s).v[9], c.P, 1e-14);
    EXPECT_EQ(Properties(s, 2).v[9], 0.0);
  }
}

// "C30/37" over y 0 … 0.3, z 0 … 0.5 with a bar of 10 cm² "BSt 500 SA" at (0.15, 0.45) under
// −3.5 ‰ at z = 0 and +10 ‰ at the bar (κ 30): the bar yields (500 000·0.001 = 500 kN); the
// compression depth is 3.5/30, with the block N = −(17/21)·0.3·x·30000 = −850 kN at ka·x.
TEST(SectionIntegrals, ZoneResultants) {
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.3, 0.5);
  fixtures::Add_Bar(s, fixtures::Add_Preset(s, "BSt 500 SA"), 0.15, 0.45, 0.001);
  const Xmasque_Polar_Strain_Plane p{M_PI / 2, -3.5, 30, 0};
  double z[6];
  ASSERT_EQ(Calc_Xmasque_Zone_Resultants(s, &p, 1.0, z), 1);
  const double x = 3.5 / 30;
  EXPECT_NEAR(z[0], 500, 1e-9);
  EXPECT_NEAR(z[1], 0.15, 1e-12);
  EXPECT_NEAR(z[2], 0.45, 1e-12);
  EXPECT_NEAR(z[3], -850, 1e-9);
  EXPECT_NEAR(z[4], 0.15, 1e-12);
  EXPECT_NEAR(z[5], 99.0 / 238.0 * x, 1e-12);
  // The tables are whole again afterwards.
  Xmasque_Resultants r;
  Calc_Xmasque_Resultants(s, &p, 1.0, &r);
  EXPECT_NEAR(r.N, 500 - 850, 1e-9);
}

TEST(SectionIntegrals, MeanLawPlane) {
  Section s;
  Xmasque_Law_Params a = Find_Xmasque_Preset_Law("BSt 500 S")->params, b = a;
  a.epsV = 0.5;
  b.epsV = 1.5;
  // Two equal squares about the origin, one with each law: the mean prestrain is 1 and the
  // first moments vanish.
  fixtures::Add_Rectangle(s, fixtures::Add_Law(s, 2, a), -0.5, -0.5, 0.5, 0.5);
  fixtures::Add_Rectangle(s, fixtures::Add_Law(s, 2, b), -0.5, -0.5, 0.5, 0.5);
  Xmasque_Polar_Strain_Plane m;
  ASSERT_EQ(Calc_Xmasque_Mean_Law_Plane(s, Xmasque_Filter_All, &m), 1);
  EXPECT_NEAR(m.e0, 1.0, 1e-12);
  EXPECT_NEAR(m.kappa, 0.0, 1e-12);
  EXPECT_EQ(Calc_Xmasque_Mean_Law_Plane(nullptr, 1, &m), 0);
  EXPECT_EQ(m.e0, 0.0);
}

}  // namespace
