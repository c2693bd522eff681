// The limit state in a force direction solved in one system: the strain plane whose resultant
// is parallel to the target and whose strain utilisation equals the target utilisation.
#include <cmath>

#include "general_section/hybrid_solver.h"
#include "general_section/law_evaluation.h"
#include "general_section/limit_state_solves.h"
#include "general_section/resultant_integration.h"
#include "general_section/strain_planes.h"
#include "general_section/strain_states.h"

namespace {

// Serves the difference quotients of the utilisation row in Direct_Residual; the section is taken
// from the context.
double Utilisation_At(const double* x, int n) {
  const Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  Xmasque_Polar_Strain_Plane p;
  Strain_Plane_From_Unknowns(x, n, 0, &p);
  int ok;
  return Calc_Largest_Strain_Ratio(c.section, p, &ok);
}

// Shared body of both direct callbacks. The first n − 1 equations ask that the unit resultant has
// no component along the basis vectors, the last that the largest strain ratio equals
// target_utilisation. Only directions are compared, so the size and sense of the resultant show up
// later in lambda.
void Direct_Residual(int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  // Step requests (mode 3) are ignored, so steps of this system are not shortened here.
  if (*mode != 1 && *mode != 2) return;
  if (!c.basis_valid) Build_Direction_Basis(nullptr);
  Xmasque_Polar_Strain_Plane plane;
  Strain_Plane_From_Unknowns(x, n, 0, &plane);
  const int m = n == 4 ? 4 : 3;  // components of the direction equations
  const double* e[3] = {c.e1, c.e2, c.e3};
  // Moves the moments to the reference point (yr, zr), as is done for the target; resultants and
  // target must be moved alike or their directions cannot be compared.
  auto move = [&](double N, double My, double Mz, double R3, double out[4]) {
    out[0] = N;
    out[1] = My - c.zr * N;
    out[2] = Mz + c.yr * N;
    out[3] = m == 4 ? R3 : 0.0;
  };
  auto dot = [&](const double* a, const double* b) {
    double s = 0.0;
    for (int i = 0; i < m; ++i) s += a[i] * b[i];
    return s;
  };
  if (*mode == 1) {
    if (c.counting) ++c.residual_count;
    int ok;
    const double u = Calc_Largest_Strain_Ratio(c.section, plane, &ok);
    Xmasque_Resultants R{};
    if (!Calc_Xmasque_Resultants(c.section, &plane, c.factor, &R)) {
      // A failed integration must not pass the residual test.
      for (int i = 0; i < n; ++i) fvec[i] = 0.0;
      return;
    }
    double r[4];
    move(R.N, R.My, R.Mz, R.R3, r);
    const double len = std::sqrt(dot(r, r));
    if (len > 0.0) {
      for (double& v : r) v /= len;
    } else {
      // A zero resultant has no direction, so the N axis stands in, signed by e0, which avoids
      // dividing by zero.
      r[0] = plane.e0 >= 0.0 ? 1.0 : -1.0;
      r[1] = r[2] = r[3] = 0.0;
    }
    for (int k = 0; k < n - 1; ++k) fvec[k] = dot(r, e[k]);
    fvec[n - 1] = ok ? c.target_utilisation - u : 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += fvec[i] * fvec[i];
    // One bound covers direction and utilisation errors together; -1 tells the solver to stop as
    // converged.
    if (sum <= c.tolerance2) *mode = -1;
    return;
  }
  if (c.counting) ++c.tangent_count;
  // Zeros stay behind when the tangent integration fails, and in the direction rows when the
  // resultant is zero.
  for (int i = 0; i < n * n; ++i) fjac[i % n + ldfjac * (i / n)] = 0.0;
  Xmasque_Resultants_Tangent T{};
  if (!Calc_Xmasque_Resultants_Tangent(c.section, &plane, c.factor, &T)) return;
  double r[4];
  move(T.N, T.My, T.Mz, T.R3, r);
  const double len = std::sqrt(dot(r, r));
  if (len > 0.0) {
    double rh[4];
    for (int i = 0; i < 4; ++i) rh[i] = r[i] / len;
    for (int j = 0; j < n; ++j) {
      const double* J = T.J + 4 * j;
      // The first unknown is −e0, so the derivative by e0 changes sign.
      const double sign = j == 0 ? -1.0 : 1.0;
      double dR[4];
      move(sign * J[0], sign * J[1], sign * J[2], sign * J[3], dR);
      const double rd = dot(rh, dR);
      // Derivative of a unit vector: the part of dR along the resultant changes only its length
      // and is taken out. For r = (2, 0, 0), e = (0, 1, 0) and dR = (1, 3, 0) the entry is (3 − 0)
      // / 2 = 1.5.
      for (int k = 0; k < n - 1; ++k) fjac[k + ldfjac * j] = (dot(e[k], dR) - dot(rh, e[k]) * rd) / len;
    }
  }
  for (int j = 0; j < n; ++j) {
    double xm[4], xp[4];
    for (int i = 0; i < n; ++i) xm[i] = xp[i] = x[i];
    xm[j] -= 0.001;
    xp[j] += 0.001;
    // The equation holds the target minus the ratio, so the lower point comes first in this
    // central difference over 0.002.
    fjac[n - 1 + ldfjac * j] = (Utilisation_At(xm, n) - Utilisation_At(xp, n)) * 500.0;
  }
}

double Dot4(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

// The prestrain part of the start plane fitted to the target by least squares.
void Refine_Prestrain_Start(Xmasque_Section_Rec* s, const double F[4], double ut, double factor,
                            Xmasque_Polar_Strain_Plane* P) {
  int ok;
  Xmasque_Polar_Strain_Plane Q4{0.0, 0.0, 0.0, F[3] < 0.0 ? 10.0 : -10.0};
  const double u4 = Calc_Largest_Strain_Ratio(s, Q4, &ok);
  // Scales the pure x3 plane to the wanted utilisation: a ratio of 4 at 10 with ut = 1 gives 2.5.
  if (ok && u4 > 0.0) Q4.x3 *= ut / u4;
  Xmasque_Resultants r4{};
  Calc_Xmasque_Resultants(s, &Q4, factor, &r4);
  double R4[4] = {r4.N, r4.My, r4.Mz, r4.R3};
  int passes = 11;
  for (;;) {
    const double u = Calc_Largest_Strain_Ratio(s, *P, &ok);
    if (!ok || u <= 0.0) break;
    const Xmasque_Polar_Strain_Plane Q = Scale_Strain_Plane(*P, ut / u);
    // The counter starts at 11 and is lowered before the test, so at most ten fits are made.
    if (--passes <= 0) break;
    Xmasque_Resultants rq{};
    Calc_Xmasque_Resultants(s, &Q, factor, &rq);
    const double R[4] = {rq.N, rq.My, rq.Mz, rq.R3};
    // Determinant of the normal equations for a·R4 + b·R ≈ F. It is zero when the two resultants
    // are parallel, and no unique fit exists then.
    const double D = Dot4(R4, R4) * Dot4(R, R) - Dot4(R4, R) * Dot4(R4, R);
    if (D == 0.0) break;
    // With R4 = (0, 0, 0, 2), R = (0, 3, 0, 0) and F = (0, 6, 0, 4), D is 36 and both a and b are
    // 72 / 36 = 2.
    const double a = (Dot4(R, R) * Dot4(R4, F) - Dot4(R, F) * Dot4(R4, R)) / D;
    const double b = (Dot4(R4, R4) * Dot4(R, F) - Dot4(R4, F) * Dot4(R4, R)) / D;
    const Xmasque_Polar_Strain_Plane A = Scale_Strain_Plane(Q4, a), B = Scale_Strain_Plane(Q, b);
    Add_Xmasque_Strain_Planes(&A, &B, P);
    // The plane just integrated replaces the older base, so each further fit combines the two
    // latest planes. Plane and resultants must be replaced together.
    Q4 = Q;
    for (int i = 0; i < 4; ++i) R4[i] = R[i];
  }
}

}  // namespace

void Direct_Limit_State_Residual_3(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Direct_Residual(n, x, fvec, fjac, ldfjac, mode);
}

void Direct_Limit_State_Residual_4(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Direct_Residual(n, x, fvec, fjac, ldfjac, mode);
}

int Solve_Limit_State_Direct(Xmasque_Section_Rec* section, const double target[4],
                             const Xmasque_Solver_Control* control, double factor, double yr, double zr,
                             Xmasque_Limit_State_Rec* result, int flags, double utilisation) {
  if (!result) return 0;
  result->status = 1;
  if (!section || !target) return 0;
  const int n = Has_Xmasque_Active_Prestrain(section) ? 4 : 3;
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  // Restored before returning, unlike section and target, which are cleared.
  const double saved_ut = c.target_utilisation;
  c.target_utilisation = utilisation;
  const double tolerance = control ? control->tolerance : 0.0001;
  const int limit = control ? control->iterations : 100;
  const double T[4] = {target[0], target[1] - zr * target[0], target[2] + yr * target[0], target[3]};
  // Direct_Residual applies no weights, and the target set below is only moved, so all weights are
  // 1 during this solve.
  c.w[0] = c.w[1] = c.w[2] = c.w[3] = 1.0;
  c.tolerance2 = tolerance * tolerance;
  c.yr = yr;
  c.zr = zr;
  c.basis_valid = 0;
  c.factor = factor;
  c.section = section;
  c.target = T;
  double x[4] = {0.0, 0.0, 0.0, 0.0};
  if (flags & 1) {
    // Bit 0 starts from the plane already in the result; Solve_Limit_State_Roads uses this to
    // restart from a solved equilibrium plane.
    Strain_Plane_To_Unknowns(&result->plane, 4, x);
  } else {
    result->plane = {};
    double pair[2];
    Estimate_Limit_Plane_Parameters(section, target, pair, factor, yr, zr);
    const Xmasque_Limit_Request q{pair[0], pair[1]};
    Xmasque_Polar_Strain_Plane P{};
    if (Calc_Xmasque_Limit_Strain_Plane(section, &q, &P)) {
      P.x3 = 0.0;
      // The fit is worthwhile only when x3 is an unknown and the target has a fourth component;
      // otherwise x3 starts at zero.
      if (n == 4 && target[3] != 0.0) Refine_Prestrain_Start(section, target, utilisation, factor, &P);
      Strain_Plane_To_Unknowns(&P, 4, x);
    } else {
      const Xmasque_Polar_Strain_Plane from_pair{pair[0], pair[1], 0.0, 0.0};
      Strain_Plane_To_Unknowns(&from_pair, 4, x);
    }
  }
  // All four entries were filled above, but x3 is not an unknown of the three-equation system.
  if (n == 3) x[3] = 0.0;
  double f[4] = {0.0, 0.0, 0.0, 0.0}, jac[16];
  int iterations = 0;
  const int info = Solve_Hybrid_System(n == 4 ? Direct_Limit_State_Residual_4 : Direct_Limit_State_Residual_3, &c, n,
                                       x, f, jac, n, tolerance * 0.001, limit, &iterations);
  // A stop by the residual test comes back as -1 and becomes status 0, the one value reported as
  // success.
  result->status = info + 1;
  Strain_Plane_From_Unknowns(x, n, 1, &result->plane);
  result->resultants = {};
  Calc_Xmasque_Resultants(section, &result->plane, factor, &result->resultants);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += f[i] * f[i];
  result->residual_norm = std::sqrt(sum);
  result->iterations = iterations;
  // This is the requested utilisation, not a measured one, also when the solve failed.
  result->utilisation = utilisation;
  const Xmasque_Resultants& R = result->resultants;
  const double FR = target[0] * R.N + target[1] * R.My + target[2] * R.Mz + target[3] * R.R3;
  const double FF = Dot4(target, target);
  // Least-squares factor over all four components: target (3, 0, 4, 0) with resultant (6, 0, 8, 0)
  // gives 50 / 25 = 2. A zero target yields 1e10.
  result->lambda = std::fabs(FR) >= 1e10 * FF ? 1e10 : FR / FF;
  // T lives on this stack frame, so the pointer must not outlast the call.
  c.section = nullptr;
  c.target = nullptr;
  c.target_utilisation = saved_ut;
  return result->status == 0 ? 1 : 0;
}
