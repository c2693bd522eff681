// Stress resultants of general sections. Section units m, law units kN/m² and ‰: forces in kN,
// moments in kN·m.
#include "general_section/resultant_integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "general_section/law_evaluation.h"
#include "general_section/strain_planes.h"
#include "section_fixtures.h"

namespace {

using fixtures::Section;

Xmasque_Resultants Resultants(Xmasque_Section_Rec* s, Xmasque_Polar_Strain_Plane p, double factor = 1.0) {
  Xmasque_Resultants r{};
  EXPECT_EQ(Calc_Xmasque_Resultants(s, &p, factor, &r), 1);
  return r;
}

// σ = e for |e| up to 1000 ‰.
Xmasque_Law_Params Linear_Law() {
  Xmasque_Law_Params p{};
  p.betaD = p.betaZ = 1000;
  p.epsD = -1000;
  p.epsZ = 1000;
  p.epsu = 2000;
  p.exponent = 1;
  return p;
}

// Every resultant's derivative against central differences in the Cartesian components.
void Expect_Tangent_Matches_Differences(Xmasque_Section_Rec* s, const double x[4], double factor, int components) {
  Xmasque_Polar_Strain_Plane p;
  Cartesian_To_Polar_Plane(x, &p);
  Xmasque_Resultants_Tangent t{};
  ASSERT_EQ(Calc_Xmasque_Resultants_Tangent(s, &p, factor, &t), 1);
  const double base[4] = {t.N, t.My, t.Mz, t.R3};
  Xmasque_Resultants r = Resultants(s, p, factor);
  const double plain[4] = {r.N, r.My, r.Mz, r.R3};
  for (int i = 0; i < components; ++i) EXPECT_NEAR(base[i], plain[i], 1e-9 * (1 + std::fabs(plain[i])));
  double scale = 0;
  for (double v : t.J) scale = std::max(scale, std::fabs(v));
  for (int j = 0; j < components; ++j) {
    const double h = 1e-5 * (1 + std::fabs(x[j]));
    double xp[4], xm[4];
    std::memcpy(xp, x, sizeof xp);
    std::memcpy(xm, x, sizeof xm);
    xp[j] += h;
    xm[j] -= h;
    Xmasque_Polar_Strain_Plane pp, pm;
    Cartesian_To_Polar_Plane(xp, &pp);
    Cartesian_To_Polar_Plane(xm, &pm);
    const Xmasque_Resultants rp = Resultants(s, pp, factor), rm = Resultants(s, pm, factor);
    const double dp[4] = {rp.N, rp.My, rp.Mz, rp.R3}, dm[4] = {rm.N, rm.My, rm.Mz, rm.R3};
    for (int i = 0; i < components; ++i)
      EXPECT_NEAR(t.J[4 * j + i], (dp[i] - dm[i]) / (2 * h), 1e-5 * scale) << "J(" << i << "," << j << ")";
  }
}

// Concrete "C30/37" over y 0 … 0.3, z 0 … 0.5 under −3.5 ‰ at z = 0 and 0 at z = 0.5 (the
// plane (π/2, −3.5, 7, 0)): the parabola-rectangle block of EN 1992-1-1 with εcu2 3.5 ‰ has the
// fill factor αR = 17/21 and its force acts at ka·x = 0.41597·0.5 = 0.207983 from the top.
TEST(ResultantIntegration, ConcreteRectangleUnderTheUltimateStrain) {
  Section s;
  Xmasque_Law_Rec* c30 = fixtures::Add_Preset(s, "C30/37");
  fixtures::Add_Rectangle(s, c30, 0, 0, 0.3, 0.5);
  const Xmasque_Polar_Strain_Plane plane{M_PI / 2, -3.5, 7.0, 0.0};
  const Xmasque_Resultants r = Resultants(s, plane);
  const double N = -(17.0 / 21.0) * 0.3 * 0.5 * 30000;
  EXPECT_NEAR(r.N, N, 1e-9 * 3642.857);
  EXPECT_NEAR(r.N, -3642.857, 1e-3);
  EXPECT_NEAR(r.My, N * (99.0 / 238.0) * 0.5, 1e-9 * 757.653);  // ka = 99/238 for εcu 3.5, εc2 2
  EXPECT_NEAR(r.My, -757.653, 1e-3);
  EXPECT_NEAR(r.Mz, -N * 0.15, 1e-9 * 546.429);
  EXPECT_NEAR(r.Mz, 546.429, 1e-3);
  EXPECT_EQ(r.R3, 0.0);
  // The boundary run the other way subtracts the region.
  Section back;
  fixtures::Add_Rectangle(back, fixtures::Add_Preset(back, "C30/37"), 0, 0, 0.3, 0.5, false);
  const Xmasque_Resultants rb = Resultants(back, plane);
  EXPECT_NEAR(rb.N, -r.N, 1e-9);
  EXPECT_NEAR(rb.My, -r.My, 1e-9);
  EXPECT_NEAR(rb.Mz, -r.Mz, 1e-9);
  // The frame is the caller's again.
  EXPECT_EQ(s.s->frame.angle, 0.0);
  // Derivatives against differences off the law's kinks: −3.2 ‰ at the top, +0.45 at the bottom.
  const double x[4] = {-3.2, 0.0, 7.3, 0.0};
  Expect_Tangent_Matches_Differences(s, x, 1.0, 3);
}

TEST(ResultantIntegration, ConstantAndLinearLawsOnARectangle) {
  const double b = 0.3, h = 0.5;
  // A constant stress 1 (strains stay positive): N = b·h, My = b·h²/2, Mz = −b²·h/2 for any plane.
  const Xmasque_Polar_Strain_Plane planes[] = {{0.7, 2.0, 1.0, 0.0}, {M_PI / 2, 1.0, 0.5, 0.0}, {4.0, 3.0, 2.0, 0.0}};
  for (const auto& p : planes) {
    Section s;
    fixtures::Add_Rectangle(s, fixtures::Add_Law(s, 2, fixtures::Block(1.0)), 0, 0, b, h);
    const Xmasque_Resultants r = Resultants(s, p);
    EXPECT_NEAR(r.N, b * h, 1e-12);
    EXPECT_NEAR(r.My, b * h * h / 2, 1e-12);
    EXPECT_NEAR(r.Mz, -b * b * h / 2, 1e-12);
  }
  // σ = e with the plane (0, 0, 1, 0), e = y: N = ∫y dA = b²h/2, My = ∫yz dA = b²h²/4,
  // Mz = −∫y² dA = −b³h/3.
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Law(s, 2, Linear_Law()), 0, 0, b, h);
  const Xmasque_Resultants r = Resultants(s, {0, 0, 1, 0});
  EXPECT_NEAR(r.N, b * b * h / 2, 1e-12);
  EXPECT_NEAR(r.My, b * b * h * h / 4, 1e-12);
  EXPECT_NEAR(r.Mz, -b * b * b * h / 3, 1e-12);
}

// A disc of radius 0.05 about (0.1, 0.2) with the stress 2: N = 2·π·0.05², My = 0.2·N,
// Mz = −0.1·N; the radius −0.05 is a hole and flips them.
TEST(ResultantIntegration, CircleAndHole) {
  struct Case {
    double r, sign;
  };
  const Case cases[] = {{0.05, 1.0}, {-0.05, -1.0}};
  const double N = 2 * M_PI * 0.05 * 0.05;
  for (const Case& c : cases) {
    Section s;
    fixtures::Add_Circle(s, fixtures::Add_Law(s, 2, fixtures::Block(2.0)), 0.1, 0.2, c.r);
    const Xmasque_Resultants r = Resultants(s, {0, 1, 0, 0});
    EXPECT_NEAR(r.N, c.sign * 0.0157080, 1e-7);
    EXPECT_NEAR(r.N, c.sign * N, 1e-12);
    EXPECT_NEAR(r.My, c.sign * 0.00314159, 1e-8);
    EXPECT_NEAR(r.Mz, -c.sign * 0.00157080, 1e-8);
  }
  // σ = e with e = 100·(y − 0.1) over the disc about (0.1, 0.2): N = 0 by symmetry,
  // Mz = −100·∫(y − 0.1)·y dA = −100·π·r⁴/4; the five-point rule in the angle gives it to 1.7 %.
  Section s;
  fixtures::Add_Circle(s, fixtures::Add_Law(s, 2, Linear_Law()), 0.1, 0.2, 0.05);
  const Xmasque_Resultants r = Resultants(s, {0, -10, 100, 0});
  EXPECT_NEAR(r.N, 0.0, 1e-12);
  EXPECT_NEAR(r.Mz, -100 * M_PI * std::pow(0.05, 4) / 4, 0.02 * 100 * M_PI * std::pow(0.05, 4) / 4);
}

TEST(ResultantIntegration, BarsAndLines) {
  Section s;
  // A bar of 0.001 m² of "BSt 500 SA" at (0.1, 0.2) under 1 ‰: 200 000·0.001 = 200 kN.
  fixtures::Add_Bar(s, fixtures::Add_Preset(s, "BSt 500 SA"), 0.1, 0.2, 0.001);
  Xmasque_Resultants r = Resultants(s, {0, 1, 0, 0});
  EXPECT_NEAR(r.N, 200, 1e-9);
  EXPECT_NEAR(r.My, 40, 1e-9);
  EXPECT_NEAR(r.Mz, -20, 1e-9);
  // A line 0 … 1 along y, 0.01 thick, with the stress 2: N 0.02, Mz −0.01.
  Section l;
  Xmasque_Node_Rec* a = New_Xmasque_Node(1, 0, 0.3);
  Xmasque_Node_Rec* b = New_Xmasque_Node(2, 1, 0.3);
  Add_Xmasque_Node(l, a);
  Add_Xmasque_Node(l, b);
  Xmasque_Edge_Rec* e = New_Xmasque_Edge(1, b, a, 0);
  Add_Xmasque_Edge(l, e);
  Xmasque_Group_Rec* g = New_Xmasque_Line_Group(1, fixtures::Add_Law(l, 2, fixtures::Block(2.0)));
  Add_Xmasque_Line_Group_Item(g, e, 0.01);
  Add_Xmasque_Group(l, g);
  r = Resultants(l, {0.3, 1, 0.1, 0});
  EXPECT_NEAR(r.N, 0.02, 1e-12);
  EXPECT_NEAR(r.My, 0.02 * 0.3, 1e-12);
  EXPECT_NEAR(r.Mz, -0.01, 1e-12);
  // With σ = e along the line and e = y: N = 0.01·∫y dy = 0.005, Mz = −0.01·∫y² dy.
  Set_Xmasque_Group_Law(g, fixtures::Add_Law(l, 2, Linear_Law()));
  r = Resultants(l, {0, 0, 1, 0});
  EXPECT_NEAR(r.N, 0.005, 1e-12);
  EXPECT_NEAR(r.Mz, -0.01 / 3, 1e-12);
}

// An arched edge counts by its chord: a rectangle with a rise on one edge gives the
// resultants of the plain rectangle.
TEST(ResultantIntegration, ArchedEdgesCountByTheirChords) {
  Section plain, arched;
  fixtures::Add_Rectangle(plain, fixtures::Add_Preset(plain, "C30/37"), 0, 0, 0.3, 0.5);
  fixtures::Add_Rectangle(arched, fixtures::Add_Preset(arched, "C30/37"), 0, 0, 0.3, 0.5);
  Xmasque_Edge_Rec* e = Get_Xmasque_Edge(arched, 1);
  ASSERT_EQ(Set_Xmasque_Edge_Rise(e, 0.05), 1);
  EXPECT_EQ(e->curved, 1);
  const Xmasque_Polar_Strain_Plane p{M_PI / 2, -3.5, 7.0, 0.0};
  const Xmasque_Resultants a = Resultants(plain, p), b = Resultants(arched, p);
  EXPECT_EQ(a.N, b.N);
  EXPECT_EQ(a.My, b.My);
  EXPECT_EQ(a.Mz, b.Mz);
}

// The integrators add into the block they are given.
TEST(ResultantIntegration, SectionIntegrationAddsToItsBlock) {
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Law(s, 2, fixtures::Block(1.0)), 0, 0, 1, 2);
  double block[Xmasque_Block_Size] = {};
  block[1] = 5.0;
  const Xmasque_Polar_Strain_Plane p{M_PI / 2, 1, 0.1, 0};
  ASSERT_EQ(Integrate_Xmasque_Section(s, &p, block, 1.0, 1), 1);
  EXPECT_NEAR(block[0], 2.0, 1e-12);
  EXPECT_NEAR(block[1], 5.0 + 2.0, 1e-12);  // the 5 kept, ∫z dA = 1·2²/2 added
  EXPECT_NEAR(block[2], -1.0, 1e-12);
}

// A strain exactly at a segment's upper bound: a point takes that segment, a strip, a disc
// and a line the following one. The block law has −5 up to 0 and +5 above.
TEST(ResultantIntegration, StrainAtASegmentBound) {
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Law(s, 2, fixtures::Block(5.0));
  Xmasque_Group_Rec* bar = fixtures::Add_Bar(s, law, 0, 0, 1.0);
  Xmasque_Group_Rec* rect = fixtures::Add_Rectangle(s, law, 0, 0, 1, 1);
  Xmasque_Group_Rec* disc = fixtures::Add_Circle(s, law, 0, 0, 1.0);
  struct Case {
    Xmasque_Group_Rec* group;
    double N;
  };
  const Case cases[] = {{bar, -5.0}, {rect, 5.0}, {disc, 5.0 * M_PI}};
  for (const Case& c : cases) {
    for (Xmasque_Group_Rec* g : {bar, rect, disc}) g->options.value = g == c.group ? 1.0 : 0.0;
    EXPECT_NEAR(Resultants(s, {0, 0, 0, 0}).N, c.N, 1e-12);
  }
}

TEST(ResultantIntegration, WeightsFactorAndPartnerLaw) {
  Section s;
  Xmasque_Law_Rec* steel = fixtures::Add_Preset(s, "BSt 500 SA");
  Xmasque_Group_Rec* g = fixtures::Add_Bar(s, steel, 0, 0, 0.001);
  const Xmasque_Polar_Strain_Plane p{0, 1, 0, 0};
  // The caller's factor acts only on groups whose option flags are set.
  EXPECT_NEAR(Resultants(s, p, 0.5).N, 200, 1e-9);
  g->options.flags = 1;
  EXPECT_NEAR(Resultants(s, p, 0.5).N, 100, 1e-9);
  g->options.value = 2.0;
  EXPECT_NEAR(Resultants(s, p, 0.5).N, 200, 1e-9);
  // A partner law integrates the group again, weighted by the partner factor: −0.25 of a block of 8.
  g->options = {0, 0, 1.0};
  Set_Xmasque_Law_Partner(steel, fixtures::Add_Law(s, 2, fixtures::Block(8000.0)), -0.25);
  EXPECT_NEAR(Resultants(s, p).N, 200 - 0.25 * 8000 * 0.001, 1e-9);
  // A group of weight 0 and a section without groups give zeros with result 1.
  g->options.value = 0.0;
  EXPECT_EQ(Resultants(s, p).N, 0.0);
  Section empty;
  EXPECT_EQ(Resultants(empty, p).N, 0.0);
}

TEST(ResultantIntegration, MixedSectionTangentUnderATurnedPlane) {
  Section s;
  Xmasque_Law_Rec* c30 = fixtures::Add_Preset(s, "C30/37");
  Xmasque_Law_Rec* steel = fixtures::Add_Preset(s, "BSt 500 SA");
  fixtures::Add_Polygon(s, c30, {{0, 0}, {0.4, 0}, {0.4, 0.6}, {0.2, 0.7}, {0, 0.6}});
  fixtures::Add_Bar(s, steel, 0.05, 0.05, 0.0005);
  fixtures::Add_Bar(s, steel, 0.35, 0.05, 0.0005);
  fixtures::Add_Circle(s, c30, 0.2, 0.3, -0.05);
  Xmasque_Node_Rec* a = New_Xmasque_Node(0, 0.05, 0.55);
  Xmasque_Node_Rec* b = New_Xmasque_Node(0, 0.35, 0.58);
  Add_Xmasque_Node(s, a);
  Add_Xmasque_Node(s, b);
  Xmasque_Edge_Rec* e = New_Xmasque_Edge(0, a, b, 0);
  Add_Xmasque_Edge(s, e);
  Xmasque_Group_Rec* line = New_Xmasque_Line_Group(0, steel);
  Add_Xmasque_Line_Group_Item(line, e, 0.002);
  Add_Xmasque_Group(s, line);
  Set_Xmasque_Reference_Frame(s, 0.1, 0.2, 0.3, 0);
  // Strains from about −3 to +6 ‰ across the section, the gradient turned against the frame.
  const double planes[][4] = {{1.0, -8.0, -10.0, 0.0}, {-1.0, 3.0, -9.0, 0.0}};
  for (const auto& x : planes) Expect_Tangent_Matches_Differences(s, x, 1.0, 3);
  EXPECT_DOUBLE_EQ(s.s->frame.angle, 0.3);
  EXPECT_DOUBLE_EQ(s.s->frame.y0, 0.1);
}

TEST(ResultantIntegration, PrestrainTermAndItsDerivatives) {
  fixtures::Law_Settings_Guard guard;
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Law(s, 2, Linear_Law());
  Xmasque_Group_Rec* bar = fixtures::Add_Bar(s, law, 0.1, 0.2, 1.0);
  Set_Xmasque_Mode_Flags(Xmasque_Mode_Prestrain);
  const Xmasque_Options o{Xmasque_Option_Prestrain_Variable, 0, 0};
  Set_Xmasque_Options(s, &o);
  const Xmasque_Strain_Plane pre{0.1, 0, 0, Xmasque_Plane_Active, 0};
  ASSERT_EQ(Set_Xmasque_Group_Prestrain(bar, &pre), 1);
  // e = 0.2 − 1·0.1 = 0.1 = σ; R3 = σ·e_p·A = 0.01.
  Xmasque_Resultants r = Resultants(s, {0, 0.2, 0, 1});
  EXPECT_NEAR(r.N, 0.1, 1e-12);
  EXPECT_NEAR(r.R3, 0.01, 1e-12);
  // A rectangle with a sloped prestrain, strains cut nowhere: all 16 derivatives.
  Xmasque_Group_Rec* rect = fixtures::Add_Rectangle(s, law, 0, 0, 0.3, 0.5);
  const Xmasque_Strain_Plane sloped{0.5, 2.0, -1.0, Xmasque_Plane_Active, 0};
  Set_Xmasque_Group_Prestrain(rect, &sloped);
  Set_Xmasque_Group_Prestrain(bar, &sloped);
  Set_Xmasque_Reference_Frame(s, 0.05, 0.1, 0.4, 0);
  const double x[4] = {1.0, 3.0, -2.0, 0.7};
  Expect_Tangent_Matches_Differences(s, x, 1.0, 4);
  // Without the option bit the prestrain does not take part.
  Set_Xmasque_Options(s, nullptr);
  r = Resultants(s, {0, 0.2, 0, 1});
  EXPECT_EQ(r.R3, 0.0);
}

TEST(ResultantIntegration, LawFactorsWeightTheBlock) {
  fixtures::Law_Settings_Guard guard;
  Section s;
  fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.3, 0.5);
  const Xmasque_Polar_Strain_Plane p{M_PI / 2, -3.5, 7.0, 0.0};
  Xmasque_Resultants_Tangent plain{}, weighted{};
  Calc_Xmasque_Resultants_Tangent(s, &p, 1, &plain);
  const double f[4] = {1, 1, 1, 0};
  Set_Xmasque_Law_Factors(f);
  Calc_Xmasque_Resultants_Tangent(s, &p, 1, &weighted);
  EXPECT_EQ(weighted.R3, 0.0);
  EXPECT_EQ(weighted.J[4 * 3 + 3], 1e-6);
  EXPECT_DOUBLE_EQ(weighted.N, plain.N);
  EXPECT_DOUBLE_EQ(weighted.J[0], plain.J[0]);
  // Factors 2 on N, 3 on My: My doubled by 3, J(1,2) (My by kz) by 3², J(0,2) by 2·3.
  const double g[4] = {2, 3, 1, 1};
  Set_Xmasque_Law_Factors(g);
  Calc_Xmasque_Resultants_Tangent(s, &p, 1, &weighted);
  EXPECT_DOUBLE_EQ(weighted.My, 3 * plain.My);
  EXPECT_DOUBLE_EQ(weighted.J[4 * 2 + 1], 9 * plain.J[4 * 2 + 1]);
  EXPECT_DOUBLE_EQ(weighted.J[4 * 2 + 0], 2 * 3 * plain.J[4 * 2 + 0]);
  EXPECT_DOUBLE_EQ(weighted.J[0], 4 * plain.J[0]);
}

TEST(ResultantIntegration, RefusedInputAndFailingGroups) {
  Section s;
  Xmasque_Law_Rec* law = fixtures::Add_Law(s, 2, fixtures::Block(1.0));
  fixtures::Add_Rectangle(s, law, 0, 0, 1, 1);
  Xmasque_Group_Rec* broken = fixtures::Add_Bar(s, law, 0, 0, 1);
  Set_Xmasque_Reference_Frame(s, 0.5, 0.5, 0.2, 0);
  Xmasque_Resultants r{1, 1, 1, 1};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Xmasque_Polar_Strain_Plane bad{0, nan, 1, 0};
  EXPECT_EQ(Calc_Xmasque_Resultants(s, &bad, 1, &r), 0);
  EXPECT_EQ(r.N, 0.0);
  EXPECT_EQ(Calc_Xmasque_Resultants(s, nullptr, 1, &r), 0);
  EXPECT_EQ(Calc_Xmasque_Resultants(nullptr, &bad, 1, &r), 0);
  EXPECT_EQ(Calc_Xmasque_Resultants(s, &bad, 1, nullptr), 0);
  // A group of unknown kind fails alone: the others are summed, the frame is put back.
  broken->kind = 7;
  const Xmasque_Polar_Strain_Plane p{1.0, 2, 0.1, 0};
  EXPECT_EQ(Calc_Xmasque_Resultants(s, &p, 1, &r), 0);
  EXPECT_NEAR(r.N, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(s.s->frame.angle, 0.2);
  broken->kind = Xmasque_Point_Group;
}

TEST(ResultantIntegration, PointStrainAndStress) {
  Section s;
  Xmasque_Law_Rec* steel = fixtures::Add_Preset(s, "BSt 500 SA");
  Xmasque_Group_Rec* g = fixtures::Add_Bar(s, steel, 0, 0, 1);
  Prepare_Xmasque_Section(s, nullptr);
  // e = 1 + 2·(cos 0.5·0.3 + sin 0.5·0.4) − 0.5·(0.2 + 0.1·0.3) with the prestrain applied.
  g->prestrain = {0.2, 0.1, 0, Xmasque_Plane_Active, 0};
  const Xmasque_Polar_Strain_Plane p{0.5, 1, 2, 0.5};
  double e = 0, sigma = 0;
  ASSERT_EQ(Calc_Xmasque_Point_Strain_Stress(s, g, &p, 0.3, 0.4, &e, &sigma), 1);
  const double want = 1 + 2 * (std::cos(0.5) * 0.3 + std::sin(0.5) * 0.4) - 0.5 * (0.2 + 0.1 * 0.3);
  EXPECT_NEAR(e, want, 1e-12);
  EXPECT_NEAR(sigma, 200000 * want, 1e-6);
  EXPECT_EQ(Calc_Xmasque_Point_Strain_Stress(s, g, nullptr, 0.3, 0.4, nullptr, &sigma), 1);
  EXPECT_EQ(sigma, 0.0);
}

TEST(ResultantIntegration, AddingBlocks) {
  const Xmasque_Resultants a{1, 2, 3, 4}, b{10, 20, 30, 40};
  Xmasque_Resultants out{};
  EXPECT_EQ(Add_Xmasque_Resultants(&a, &b, &out), 1);
  EXPECT_EQ(out.Mz, 33.0);
  EXPECT_EQ(Add_Xmasque_Resultants(nullptr, &b, &out), 1);
  EXPECT_EQ(out.N, 10.0);
  EXPECT_EQ(Add_Xmasque_Resultants(nullptr, nullptr, &out), 1);
  EXPECT_EQ(out.R3, 0.0);
  EXPECT_EQ(Add_Xmasque_Resultants(&a, &b, nullptr), 0);
  Xmasque_Resultants_Tangent ta{}, tb{}, tout{};
  ta.J[5] = 1;
  tb.J[5] = 2;
  EXPECT_EQ(Add_Xmasque_Resultant_Blocks(&ta, &tb, &tout), 1);
  EXPECT_EQ(tout.J[5], 3.0);
}

}  // namespace
