// Planes of strain, strain extremes and ultimate strain states (strains in ‰, lengths in m).
#include "general_section/strain_states.h"

#include <gtest/gtest.h>

#include <cmath>

#include "general_section/resultant_integration.h"
#include "general_section/strain_hull.h"
#include "general_section/strain_planes.h"
#include "section_fixtures.h"

namespace {

using fixtures::Section;

TEST(StrainPlanes, ResultantFormBothWays) {
  struct Case {
    double in[4], out[4];
  };
  const Case cases[] = {
      {{10, -3, 4, 0}, {std::atan2(4.0, -3.0), 10, 5, 0}},
      {{5, 0, -2, 0}, {3 * M_PI / 2, 5, 2, 0}},
      {{1, 0, 0, 7}, {0, 1, 0, 7}},
  };
  for (const Case& c : cases) {
    double out[4], back[4];
    ASSERT_EQ(Forces_To_Resultant_Form(c.in, out), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-12) << i;
    Forces_From_Resultant_Form(out, back);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], c.in[i], 1e-12) << i;
  }
  double out[4];
  Forces_To_Resultant_Form(cases[0].in, out);
  EXPECT_NEAR(out[0], 2.2142974, 1e-7);
  EXPECT_EQ(Forces_To_Resultant_Form(nullptr, out), 0);
}

TEST(StrainPlanes, NeutralAxis) {
  struct Case {
    Xmasque_Polar_Strain_Plane plane;
    double out[3];
  };
  const Case cases[] = {
      // d = 1/2 along the gradient at 30°: (0.5·cos 30°, 0.5·sin 30°).
      {{M_PI / 6, -1, 2, 0}, {2 * M_PI / 3, 0.4330127018922193, 0.25}},
      {{0, 0.002, 0, 0}, {M_PI / 2, 1e10, 0}},       // no gradient: far away
      {{0, 0.002, 1e-14, 0}, {M_PI / 2, -1e10, 0}},  // same sign of strain and gradient
      {{0, 0, 0, 0}, {M_PI / 2, 0, 0}},              // no strain at all: the origin
      {{-2, 1, 1, 0}, {-2 + 5 * M_PI / 2, -std::cos(-2.0), -std::sin(-2.0)}},
  };
  for (const Case& c : cases) {
    double out[3];
    ASSERT_EQ(Strain_Plane_To_Neutral_Axis(nullptr, &c.plane, out), 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-9 * (1 + std::fabs(c.out[i]))) << i;
  }
}

TEST(StrainPlanes, AdditionAndMoves) {
  Xmasque_Polar_Strain_Plane sum;
  const Xmasque_Polar_Strain_Plane a{0, 1, 2, 0.5}, b{M_PI / 2, 1, 2, 0};
  ASSERT_EQ(Add_Xmasque_Strain_Planes(&a, &b, &sum), 1);
  EXPECT_NEAR(sum.angle, M_PI / 4, 1e-12);
  EXPECT_NEAR(sum.kappa, 2 * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(sum.e0, 2.0);
  EXPECT_EQ(sum.x3, 0.5);
  const Xmasque_Polar_Strain_Plane opposite{M_PI, 0, 2, 0};
  Add_Xmasque_Strain_Planes(&a, &opposite, &sum);
  EXPECT_NEAR(sum.kappa, 0.0, 1e-12);
  Add_Xmasque_Strain_Planes(nullptr, &b, &sum);
  EXPECT_NEAR(sum.angle, M_PI / 2, 1e-12);

  // (100, 10, −5) seen from (0.1, 0.2): My − 0.2·100, Mz + 0.1·100.
  const Xmasque_Resultants r{100, 10, -5, 0};
  Xmasque_Resultants m;
  ASSERT_EQ(Move_Xmasque_Resultants(&r, 0.1, 0.2, 0, &m, 0), 1);
  EXPECT_NEAR(m.My, -10, 1e-12);
  EXPECT_NEAR(m.Mz, 5, 1e-12);
  EXPECT_EQ(m.N, 100);
  // A shift with a turn and its way back give the block again, also in place.
  Xmasque_Resultants t = r;
  Move_Xmasque_Resultants(&t, 0.3, -0.4, 0.7, &t, 0);
  Move_Back_Xmasque_Resultants(&t, 0.3, -0.4, 0.7, &t, 0);
  EXPECT_NEAR(t.My, r.My, 1e-12);
  EXPECT_NEAR(t.Mz, r.Mz, 1e-12);
  const Xmasque_Reference_Frame f{0.3, -0.4, 0.7};
  Xmasque_Resultants t2;
  Move_Xmasque_Resultants_By_Frame(&r, &f, &t2, 0);
  Move_Xmasque_Resultants(&r, 0.3, -0.4, 0.7, &t, 0);
  EXPECT_EQ(t.My, t2.My);

  // A moved plane gives the same strain at the same point of the section.
  const Xmasque_Polar_Strain_Plane p{0.4, 1.5, 3, 0};
  Xmasque_Polar_Strain_Plane q;
  ASSERT_EQ(Move_Xmasque_Strain_Plane(&p, 0.3, -0.4, 0.7, &q, 0), 1);
  const double y = 0.9, z = -0.2;
  const double yn = std::cos(0.7) * (y - 0.3) + std::sin(0.7) * (z + 0.4);
  const double zn = std::cos(0.7) * (z + 0.4) - std::sin(0.7) * (y - 0.3);
  double e_old, e_new;
  Calc_Xmasque_Plane_Strain_At(nullptr, &p, y, z, &e_old);
  Calc_Xmasque_Plane_Strain_At(nullptr, &q, yn, zn, &e_new);
  EXPECT_NEAR(e_old, e_new, 1e-12);
  // −2 times the prestrain (1, 0, −3): e0 −2, gradient 6 along +z.
  const Xmasque_Strain_Plane pre{1, 0, -3, Xmasque_Plane_Active, 0};
  Xmasque_Polar_Strain_Plane pp;
  Prestrain_To_Strain_Plane(&pre, 2, &pp);
  EXPECT_EQ(pp.e0, -2);
  EXPECT_NEAR(pp.kappa, 6, 1e-12);
  EXPECT_NEAR(pp.angle, M_PI / 2, 1e-12);
}

// "C30/37" over y 0 … 0.3, z 0 … 0.5 and, where asked, a "BSt 500 SA" bar of 10 cm² at
// (0.15, 0.45): e_c2 −2, e_cu −3.5, e_su 25.
struct Beam {
  Section s;
  explicit Beam(bool bar) {
    fixtures::Add_Rectangle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.3, 0.5);
    if (bar) fixtures::Add_Bar(s, fixtures::Add_Preset(s, "BSt 500 SA"), 0.15, 0.45, 0.001);
  }
};

TEST(StrainStates, ExtremesByClass) {
  Beam b(true);
  Xmasque_Strain_Extremes x;
  const Xmasque_Polar_Strain_Plane p{M_PI / 2, -3.5, 7, 0};
  ASSERT_EQ(Calc_Xmasque_Strain_Extremes(b.s, &p, &x), 1);
  EXPECT_NEAR(x.c_min, -3.5, 1e-12);
  EXPECT_NEAR(x.c_max, 0.0, 1e-12);
  EXPECT_NEAR(x.s_min, -3.5 + 7 * 0.45, 1e-12);
  EXPECT_NEAR(x.s_max, -0.35, 1e-12);
  EXPECT_NEAR(x.v_c_max, 0.5, 1e-12);
  EXPECT_NEAR(x.v_s_max, 0.45, 1e-12);
  EXPECT_EQ(b.s.s->frame.angle, 0.0);
  // Only concrete: the steel slots take the concrete values.
  Beam c(false);
  Calc_Xmasque_Strain_Extremes(c.s, &p, &x);
  EXPECT_EQ(x.s_max, x.c_max);
  EXPECT_EQ(x.v_s_min, x.v_c_min);
  Section empty;
  Calc_Xmasque_Strain_Extremes(empty, &p, &x);
  EXPECT_EQ(x.c_min, 0.0);
  EXPECT_EQ(x.angle, M_PI / 2);
  double bounds[4];
  ASSERT_EQ(Get_Xmasque_Node_Bounds(b.s, bounds, 0), 1);
  EXPECT_EQ(bounds[1], 0.3);
  EXPECT_EQ(bounds[3], 0.5);
}

// Ultimate strain states at θ = π/2 (v = z): the top fibre at v 0, the concrete bottom at 0.5,
// the bar at 0.45.
TEST(StrainStates, UltimateStates) {
  Beam b(true);
  struct Case {
    double t;
    double eT, vB, eB;  // strain at v 0, and at the fibre vB
  };
  const Case cases[] = {
      {0, -2, 0.5, -2},                     // uniform e_c2
      {2.5, -2.75, 0.5, -1},                // turning about 3/7 of the depth
      {5, -3.5, 0.5, 0},
      {5.5, -3.5, 0.475, 0},                // half way from the concrete bottom to the bar
      {10, -3.5, 0.45, 10},                 // (10 − 6)·0.1·25
      {16, -3.5, 0.45, 25},
      {24.5, -3.5 + 8.5 * 28.5 / 17, 0.45, 25},
      {33, 25, 0.45, 25},                   // uniform e_su
      {50, 25, 0.45, 25},
  };
  for (const Case& c : cases) {
    const Xmasque_Limit_Request r{M_PI / 2, c.t};
    Xmasque_Polar_Strain_Plane p;
    ASSERT_EQ(Calc_Xmasque_Limit_Strain_Plane(b.s, &r, &p), 1);
    EXPECT_EQ(p.angle, M_PI / 2);
    EXPECT_NEAR(p.e0, c.eT, 1e-9) << c.t;
    EXPECT_NEAR(p.e0 + p.kappa * c.vB, c.eB, 1e-9) << c.t;
    // Every ultimate state uses the strain limits fully.
    double u[3];
    ASSERT_EQ(Calc_Xmasque_Strain_Utilisation(b.s, &p, u), 1);
    EXPECT_NEAR(u[1], 1.0, 1e-9) << c.t;
    EXPECT_EQ(u[2], u[1]);
  }
  // t = 5 on the concrete alone is the plane of the hand calculation (−3.5 ‰ at the top, 0 at
  // the bottom): N = −(17/21)·0.3·0.5·30000.
  Beam c(false);
  const Xmasque_Limit_Request r5{M_PI / 2, 5};
  Xmasque_Resultants res;
  ASSERT_EQ(Calc_Xmasque_Limit_Strain_Resultants(c.s, &r5, 1.0, &res), 1);
  EXPECT_NEAR(res.N, -3642.857, 1e-3);
  Xmasque_Strain_Extremes x;
  Calc_Xmasque_Limit_Strain_Extremes(c.s, &r5, &x);
  EXPECT_NEAR(x.c_min, -3.5, 1e-12);
  EXPECT_NEAR(x.c_max, 0.0, 1e-12);
}

// A concrete disc of radius 0.2 about the origin: its extent ±0.2 does not change with θ, so
// only the state moves the plane. For 0 < t < 5: e_T = −2 − 0.3·t at v −0.2 and
// e_B = −2 + 0.4·t at v 0.2, hence e0 = (e_T + e_B)/2 with ∂e0/∂t = 0.05 and
// κ = (e_B − e_T)/0.4 with ∂κ/∂t = 1.75; their inverses are ∂t/∂e0 and ∂t/∂κ.
TEST(StrainStates, DerivativesOfTheStateParameter) {
  Section s;
  fixtures::Add_Circle(s, fixtures::Add_Preset(s, "C30/37"), 0, 0, 0.2);
  const Xmasque_Limit_Request r{0.4, 2.5};
  double out[4] = {9, 9, 9, 9};
  ASSERT_EQ(Calc_Xmasque_Limit_Strain_Derivatives(s, &r, 0, out), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_NEAR(out[1], 1 / 0.05, 1e-6);
  EXPECT_NEAR(out[2], 1 / 1.75, 1e-9);
  EXPECT_EQ(out[3], 0.0);
  EXPECT_EQ(Calc_Xmasque_Limit_Strain_Derivatives(s, nullptr, 0, out), 0);
}

TEST(StrainStates, AlternativeLimitsTakeTheHullLines) {
  Beam b(true);
  Set_Xmasque_Alternative_Limits(b.s, 1);
  for (double t : {0.0, 8.0, 16.0, 24.5, 33.0}) {
    const Xmasque_Limit_Request r{M_PI / 2, t};
    Xmasque_Polar_Strain_Plane a, h;
    Calc_Xmasque_Limit_Strain_Plane(b.s, &r, &a);
    Get_Xmasque_Limit_Strain_Line(b.s, &r, &h);
    EXPECT_EQ(a.e0, h.e0);
    EXPECT_EQ(a.kappa, h.kappa);
  }
}

TEST(StrainStates, Utilisation) {
  Beam c(false);
  struct Case {
    Xmasque_Polar_Strain_Plane plane;
    double lo, hi;
  };
  const Case cases[] = {
      {{0, -2, 0, 0}, 0, 1},              // uniform e_c2
      {{M_PI / 2, -1.75, 3.5, 0}, 0, 0.5},  // −1.75 at the top, 0 at the bottom: −1.75/−3.5
  };
  for (const Case& k : cases) {
    double u[3];
    Calc_Xmasque_Strain_Utilisation(c.s, &k.plane, u);
    EXPECT_NEAR(u[0], k.lo, 1e-12);
    EXPECT_NEAR(u[1], k.hi, 1e-12);
  }
  // Steel in tension: 10/25 on the bar, and the concrete's tension fibre gives a negative ratio.
  Beam b(true);
  double u[3];
  const Xmasque_Polar_Strain_Plane p{0, 10, 0, 0};
  Calc_Xmasque_Strain_Utilisation(b.s, &p, u);
  EXPECT_NEAR(u[1], 0.4, 1e-12);
  EXPECT_NEAR(u[0], 10 / -3.5, 1e-12);
}

TEST(StrainStates, PlaneThroughTwoFibres) {
  Beam b(true);
  const double in[3] = {M_PI / 2, -3.5, 25};
  Xmasque_Polar_Strain_Plane p;
  // Lower fibre on the concrete (v 0), upper on the steel (v 0.45).
  ASSERT_EQ(Solve_Xmasque_Strain_Plane_For_Extremes(b.s, in, 0, &p), 1);
  EXPECT_NEAR(p.e0, -3.5, 1e-12);
  EXPECT_NEAR(p.kappa, 28.5 / 0.45, 1e-9);
  // Both fibres on the steel bar: no plane.
  EXPECT_EQ(Solve_Xmasque_Strain_Plane_For_Extremes(b.s, in, 0x2, &p), 0);
}

}  // namespace
