#include "general_section/hybrid_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Trace {
  int evaluations = 0;
  int stop_at = -1;          // evaluation number at which mode 1 asks for a stop
  double step_cap = 0.0;     // when > 0, every proposed step is cut to this length
  double largest_step = 0.0; // largest step length seen after the cut
  std::vector<double> last_point;
};

// Rosenbrock's system: 10 (x2 − x1²) = 0, 1 − x1 = 0; root (1, 1).
void Rosenbrock(void* user, int n, double* x, double* f, double* j, int ld, int* mode) {
  Trace* t = static_cast<Trace*>(user);
  if (*mode == 1) {
    ++t->evaluations;
    f[0] = 10.0 * (x[1] - x[0] * x[0]);
    f[1] = 1.0 - x[0];
    t->last_point.assign(x, x + n);
    if (t->evaluations == t->stop_at) *mode = -7;
  } else if (*mode == 2) {
    j[0] = -20.0 * x[0];
    j[1] = -1.0;
    j[ld] = 10.0;
    j[ld + 1] = 0.0;
  } else if (*mode == 3 && t->step_cap > 0.0) {
    double len = 0.0;
    for (int i = 0; i < n; ++i) len += f[i] * f[i];
    len = std::sqrt(len);
    if (len > t->step_cap)
      for (int i = 0; i < n; ++i) f[i] *= t->step_cap / len;
    len = 0.0;
    for (int i = 0; i < n; ++i) len += f[i] * f[i];
    t->largest_step = std::fmax(t->largest_step, std::sqrt(len));
  }
}

// Powell's singular function: its Jacobian is singular at the root 0.
void Powell_Singular(void* user, int, double* x, double* f, double* j, int ld, int* mode) {
  Trace* t = static_cast<Trace*>(user);
  const double s5 = std::sqrt(5.0), s10 = std::sqrt(10.0);
  if (*mode == 1) {
    ++t->evaluations;
    f[0] = x[0] + 10.0 * x[1];
    f[1] = s5 * (x[2] - x[3]);
    f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
    f[3] = s10 * (x[0] - x[3]) * (x[0] - x[3]);
  } else if (*mode == 2) {
    for (int k = 0; k < 16; ++k) j[k] = 0.0;
    auto J = [&](int r, int c) -> double& { return j[r + ld * c]; };
    J(0, 0) = 1.0; J(0, 1) = 10.0;
    J(1, 2) = s5; J(1, 3) = -s5;
    J(2, 1) = 2.0 * (x[1] - 2.0 * x[2]); J(2, 2) = -4.0 * (x[1] - 2.0 * x[2]);
    J(3, 0) = 2.0 * s10 * (x[0] - x[3]); J(3, 3) = -2.0 * s10 * (x[0] - x[3]);
  }
}

// x − 1000 = 0: far from the start, so a cut step needs many evaluations.
void Far_Root(void* user, int, double* x, double* f, double* j, int, int* mode) {
  Trace* t = static_cast<Trace*>(user);
  if (*mode == 1) { ++t->evaluations; f[0] = x[0] - 1000.0; }
  else if (*mode == 2) j[0] = 1.0;
  else if (*mode == 3 && std::fabs(f[0]) > t->step_cap) f[0] = f[0] > 0 ? t->step_cap : -t->step_cap;
}

}  // namespace

TEST(HybridSolver, FindsKnownRoots) {
  {
    Trace t;
    double x[2] = {-1.2, 1.0}, f[2], j[4];
    int it = 0;
    const int info = Solve_Hybrid_System(Rosenbrock, &t, 2, x, f, j, 2, 1e-10, 0, &it);
    EXPECT_EQ(info, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-8);
    EXPECT_NEAR(x[1], 1.0, 1e-8);
    EXPECT_GT(it, 0);
    EXPECT_LE(it, t.evaluations);
  }
  {
    // The singular Jacobian slows the approach to 0; the residual still falls to nearly 0.
    Trace t;
    double x[4] = {3.0, -1.0, 0.0, 1.0}, f[4], j[16];
    const int info = Solve_Hybrid_System(Powell_Singular, &t, 4, x, f, j, 4, 1e-10, 1000, nullptr);
    EXPECT_GE(info, 1);
    for (double v : x) EXPECT_NEAR(v, 0.0, 1e-3);
    double fn = 0.0;
    for (double v : f) fn += v * v;
    EXPECT_LT(fn, 1e-10);
  }
}

TEST(HybridSolver, EvaluationLimitFromTheCaller) {
  struct Case { int limit; int expected_evaluations; };
  for (Case c : {Case{5, 5}, Case{0, 200}, Case{-3, 200}, Case{37, 37}}) {
    Trace t;
    t.step_cap = 1.0;  // 1000 steps would be needed
    double x[1] = {0.0}, f[1], j[1];
    const int info = Solve_Hybrid_System(Far_Root, &t, 1, x, f, j, 1, 1e-12, c.limit, nullptr);
    EXPECT_EQ(info, 2) << c.limit;
    EXPECT_EQ(t.evaluations, c.expected_evaluations) << c.limit;
  }
}

TEST(HybridSolver, StepHandedToTheResidualFunctionMayBeShortened) {
  Trace t;
  t.step_cap = 0.05;
  double x[2] = {-1.2, 1.0}, f[2], j[4];
  const int info = Solve_Hybrid_System(Rosenbrock, &t, 2, x, f, j, 2, 1e-10, 2000, nullptr);
  EXPECT_EQ(info, 1);
  EXPECT_NEAR(x[0], 1.0, 1e-7);
  EXPECT_LE(t.largest_step, 0.05 + 1e-15);
}

TEST(HybridSolver, StopAtTrialPointReturnsTheTrialPoint) {
  Trace t;
  t.stop_at = 3;  // the first evaluation is the start, later ones are trial points
  double x[2] = {-1.2, 1.0}, f[2], j[4];
  const int info = Solve_Hybrid_System(Rosenbrock, &t, 2, x, f, j, 2, 1e-10, 0, nullptr);
  EXPECT_EQ(info, -7);
  ASSERT_EQ(t.last_point.size(), 2u);
  EXPECT_EQ(x[0], t.last_point[0]);
  EXPECT_EQ(x[1], t.last_point[1]);
  EXPECT_DOUBLE_EQ(f[1], 1.0 - x[0]);
}

TEST(HybridSolver, ImproperInput) {
  Trace t;
  double x[2] = {0, 0}, f[2], j[4];
  int it = 99;
  EXPECT_EQ(Solve_Hybrid_System(Rosenbrock, &t, 0, x, f, j, 2, 1e-8, 0, &it), 0);
  EXPECT_EQ(it, 0);
  EXPECT_EQ(Solve_Hybrid_System(Rosenbrock, &t, 2, x, f, j, 1, 1e-8, 0, nullptr), 0);
  EXPECT_EQ(Solve_Hybrid_System(Rosenbrock, &t, 2, x, f, j, 2, -1.0, 0, nullptr), 0);
  EXPECT_EQ(Solve_Hybrid_System(nullptr, &t, 2, x, f, j, 2, 1e-8, 0, nullptr), 0);
  EXPECT_EQ(Solve_Hybrid_System(Rosenbrock, &t, 2, nullptr, f, j, 2, 1e-8, 0, nullptr), 0);
  EXPECT_EQ(t.evaluations, 0);
}
