// Limit-state solves on a steel rectangle whose limits follow from plastic theory by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "general_section/limit_state_solves.h"
#include "general_section/resultant_integration.h"
#include "general_section/section_fixtures.h"

namespace {

// Steel E = 210000, f_y = 235 N/mm², no hardening, ε_u = 150 ‰ (the default), on the
// rectangle y ∈ [−0.5, 0.5], z ∈ [−1, 1] m: b = 1, h = 2, A = 2 m², I_y = b·h³/12 = 2/3 m⁴,
// f = 235000 kN/m², e_y = 235/210000·1000 = 1.1190476 ‰.
constexpr double kF = 235000.0;
constexpr double kEy = 235.0 / 210.0;

struct Steel_Rectangle : fixtures::Section {
  Steel_Rectangle() {
    Xmasque_Law_Params p;
    Make_Steel_Law_Params(210000, 235, 0, 0, &p);
    fixtures::Add_Rectangle(s, fixtures::Add_Law(s, 2, p), -0.5, -1.0, 0.5, 1.0);
  }
};

void Expect_Context_Clear() {
  const Limit_State_Solver_Context* c = Get_Limit_State_Solver_Context();
  EXPECT_EQ(c->section, nullptr);
  EXPECT_EQ(c->target, nullptr);
}

}  // namespace

TEST(SolverContext, DirectionBasisLeavesOutTheAxisNearestTheTarget) {
  struct Case {
    double t[4];
    double e1[4], e2[4], e3[4];
  } cases[] = {
      {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
      {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}},
      {{0, 5, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Build_Direction_Basis(c.t);
    const Limit_State_Solver_Context* x = Get_Limit_State_Solver_Context();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(x->e1[i], c.e1[i], 1e-15);
      EXPECT_NEAR(x->e2[i], c.e2[i], 1e-15);
      EXPECT_NEAR(x->e3[i], c.e3[i], 1e-15);
    }
  }
  // A slanted target: the basis is orthonormal and orthogonal to it.
  const double t[4] = {3, 1, -2, 0};
  Build_Direction_Basis(t);
  const Limit_State_Solver_Context* x = Get_Limit_State_Solver_Context();
  const double* e[3] = {x->e1, x->e2, x->e3};
  for (int a = 0; a < 3; ++a) {
    double td = 0;
    for (int i = 0; i < 4; ++i) td += t[i] * e[a][i];
    EXPECT_NEAR(td, 0.0, 1e-14);
    for (int b = 0; b < 3; ++b) {
      double d = 0;
      for (int i = 0; i < 4; ++i) d += e[a][i] * e[b][i];
      EXPECT_NEAR(d, a == b ? 1.0 : 0.0, 1e-14);
    }
  }
}

TEST(SolverContext, StepLimiterHoldsStrainStateAndAngleSteps) {
  struct Case {
    double t, pt, pa;  // current t, proposed step
    double et, ea;     // expected step
  } cases[] = {
      {10, 1, 0, 1, 0},   {10, 4, 0, 2, 0},       {10, 0, 0.7, 0, 0.35},
      {0.5, 1, 0, 0.5, 0}, {2, 3, 0, 1, 0},       {31, -3, 0, -1, 0},
  };
  for (const Case& c : cases) {
    const double x[2] = {c.t, 0.0};
    double step[2] = {c.pt, c.pa};
    Limit_Limit_Plane_Step(x, step);
    EXPECT_NEAR(step[0], c.et, 1e-12) << c.t << " " << c.pt;
    EXPECT_NEAR(step[1], c.ea, 1e-12) << c.t << " " << c.pa;
  }
}

TEST(SolverContext, ZeroResultantProjectsOntoTheAxialDirectionBySide) {
  const double zero[4] = {0, 0, 0, 0};
  Build_Direction_Basis(zero);
  for (const double t : {16.0, 15.9}) {
    double r[4] = {0, 0, 0, 0}, out[2];
    const double pair[2] = {0.0, t};
    Project_Limit_State_Resultant(pair, r, out);
    EXPECT_EQ(r[0], t >= 16.0 ? 1.0 : -1.0);
  }
}

TEST(EquilibriumSolve, PlaneForGivenForces) {
  Steel_Rectangle s;
  // Elastic: κ = M/(E·I) = 70000/(210000·2/3) = 0.5 ‰/m. Plastic zone: M = f·b·h²/4·(1 − c²/3)
  // with the elastic half-depth c = e_y/κ: M = 200000 gives c² = 3(1 − 200000/235000) and
  // κ = e_y/c = 1.67412 ‰/m.
  struct Case {
    double My, kappa;
  } cases[] = {{70000, 0.5}, {200000, kEy / std::sqrt(3.0 * (1.0 - 200000.0 / kF))}};
  for (const Case& c : cases) {
    const double F[4] = {0, c.My, 0, 0};
    Xmasque_Plane_Solve_Rec r{};
    ASSERT_EQ(Solve_Strain_Plane_For_Forces(s, F, nullptr, 1.0, &r, 0), 1) << c.My;
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.plane.kappa, c.kappa, 1e-4 * c.kappa);
    EXPECT_NEAR(r.plane.angle, M_PI / 2, 1e-5);
    EXPECT_NEAR(r.plane.e0, 0.0, 1e-6);
    // The solved plane as start meets the test at once.
    Xmasque_Plane_Solve_Rec again = r;
    ASSERT_EQ(Solve_Strain_Plane_For_Forces(s, F, nullptr, 1.0, &again, 1), 1);
    EXPECT_EQ(again.iterations, 0);
    EXPECT_EQ(again.plane.kappa, r.plane.kappa);
  }
  const double zero[4] = {0, 0, 0, 0};
  Xmasque_Plane_Solve_Rec r{};
  ASSERT_EQ(Solve_Strain_Plane_For_Forces(s, zero, nullptr, 1.0, &r, 0), 1);
  Xmasque_Resultants R{};
  Calc_Xmasque_Resultants(s, &r.plane, 1.0, &R);
  EXPECT_NEAR(R.N, 0.0, 1.0);
  EXPECT_NEAR(R.My, 0.0, 1.0);
  Expect_Context_Clear();
}

TEST(EquilibriumSolve, FailedIntegrationNeverConverges) {
  Steel_Rectangle s;
  // A group without a law cannot be integrated: every residual is 0 but no solve succeeds.
  Xmasque_Law_Params p;
  Make_Steel_Law_Params(210000, 235, 0, 0, &p);
  fixtures::Add_Bar(s, fixtures::Add_Law(s, 2, p), 0.0, 0.0, 0.001)->law = nullptr;
  const double F[4] = {0, 70000, 0, 0};
  Xmasque_Plane_Solve_Rec r{};
  EXPECT_EQ(Solve_Strain_Plane_For_Forces(s, F, nullptr, 1.0, &r, 0), 0);
  EXPECT_NE(r.status, 0);
  Xmasque_Limit_State_Rec L{};
  EXPECT_EQ(Solve_Limit_State_Direct(s, F, nullptr, 1.0, 0, 0, &L, 0, 1.0), 0);
  EXPECT_NE(L.status, 0);
  Expect_Context_Clear();
}

TEST(LimitState, LoadFactorsOfTheSteelRectangle) {
  Steel_Rectangle s;
  // Bending: M_pl·(1 − (e_y/ε_u)²/3) per unit of F, the core of elastic strains at ε_u = 150.
  const double m = kF * (1.0 - (kEy / 150.0) * (kEy / 150.0) / 3.0);  // 234995.64
  struct Case {
    double F[4];
    int flags;
    double lambda, angle;
  } cases[] = {
      {{0, 1, 0, 0}, 0, m, M_PI / 2},     {{0, 1000, 0, 0}, 0, m / 1000, M_PI / 2},
      {{0, 1, 0, 0}, 2, m, M_PI / 2},     {{0, 1, 0, 0}, 4, m, M_PI / 2},
      {{-1, 0, 0, 0}, 0, 2 * kF, -1.0},  // N_pl = f·A = 470000
  };
  for (const Case& c : cases) {
    Xmasque_Limit_State_Rec r{};
    ASSERT_EQ(Solve_Xmasque_Limit_State(s, c.F, 1.0, nullptr, &r, c.flags, 1.0), 1) << c.F[1] << " " << c.flags;
    EXPECT_NEAR(r.lambda, c.lambda, 1e-4 * c.lambda);
    EXPECT_NEAR(r.utilisation, 1.0, 1e-9);
    if (c.angle >= 0) {
      EXPECT_NEAR(r.plane.angle, c.angle, 1e-6);
    }
    Expect_Context_Clear();
  }
}

TEST(LimitState, NullArgumentsAndTheNestedSolvesRestoreTheContext) {
  Steel_Rectangle s;
  const double F[4] = {0, 1, 0, 0};
  Xmasque_Limit_State_Rec r{};
  r.lambda = 7.0;
  EXPECT_EQ(Solve_Xmasque_Limit_State(nullptr, F, 1.0, nullptr, &r, 0, 1.0), 0);
  EXPECT_EQ(Solve_Xmasque_Limit_State(s, nullptr, 1.0, nullptr, &r, 0, 1.0), 0);
  EXPECT_EQ(r.lambda, 7.0);
  EXPECT_EQ(Solve_Xmasque_Limit_State(s, F, 1.0, nullptr, nullptr, 0, 1.0), 0);
  Limit_State_Solver_Context* c = Get_Limit_State_Solver_Context();
  const double saved = c->target_utilisation;
  c->target_utilisation = 0.75;
  // The bracketing nests equilibrium and direct solves; each loads and clears the context.
  ASSERT_EQ(Solve_Xmasque_Limit_State(s, F, 1.0, nullptr, &r, 4, 0.5), 1);
  EXPECT_EQ(c->target_utilisation, 0.75);
  Expect_Context_Clear();
  c->target_utilisation = saved;
  // Half the limit strains: the outer fibre at 75 ‰, still deep in the plastic range.
  const double m = kF * (1.0 - (kEy / 75.0) * (kEy / 75.0) / 3.0);
  EXPECT_NEAR(r.lambda, m, 1e-4 * m);
}

TEST(LimitPlaneSearch, StartStatesAndTheSearchedBendingLimit) {
  Steel_Rectangle s;
  // The start state follows the angle of (N, M): compression 1, bending 16, tension capped at 20.
  struct Case {
    double F[4];
    double t;
  } cases[] = {{{-1, 0, 0, 0}, 1.0}, {{0, 1, 0, 0}, 16.0}, {{1, 0, 0, 0}, 20.0}};
  for (const Case& c : cases) {
    double pair[2];
    Estimate_Limit_Plane_Parameters(s, c.F, pair, 1.0, 0.0, 0.0);
    EXPECT_NEAR(pair[1], c.t, 1e-12) << c.F[0];
  }
  const double F[4] = {0, 1, 0, 0};
  Xmasque_Plane_Search_Rec r{};
  ASSERT_EQ(Solve_Xmasque_Limit_Plane(s, F, 1.0, nullptr, &r, 0), 1);
  const double m = kF * (1.0 - (kEy / 150.0) * (kEy / 150.0) / 3.0);
  EXPECT_NEAR(r.lambda, m, 1e-4 * m);
  EXPECT_NEAR(r.theta, M_PI / 2, 1e-4);
  Expect_Context_Clear();
}

TEST(LimitState, ZeroForcesReportTheDegenerateFactorOfTheScaledProblem) {
  Steel_Rectangle s;
  // F = 0 is scaled by 10⁶ and still has no direction: the axial limit is sought and the factor
  // of a zero target, 10¹⁰, comes back times the scale.
  const double zero[4] = {0, 0, 0, 0};
  Xmasque_Limit_State_Rec r{};
  ASSERT_EQ(Solve_Xmasque_Limit_State(s, zero, 1.0, nullptr, &r, 0, 1.0), 1);
  EXPECT_EQ(r.lambda, 1e16);
  Expect_Context_Clear();
}
