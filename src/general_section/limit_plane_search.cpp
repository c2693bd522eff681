// The limit strain plane (angle θ, strain state t) whose resultant points along a force direction.
#include <cmath>

#include "general_section/hybrid_solver.h"
#include "general_section/limit_state_solves.h"
#include "general_section/strain_states.h"

namespace {

// Section and factor come from the solver context, so a solve must have loaded them first. The
// arguments run (t, θ) while the request holds {θ, t}. R is written even when the integration
// fails, so callers must test the return value before using it.
int Limit_Resultants(double t, double theta, double R[4], bool counted = true) {
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  // The difference points of the Jacobians pass through here too and add to residual_count; only
  // Limit_Cosine asks not to be counted.
  if (counted && c.counting) ++c.residual_count;
  const Xmasque_Limit_Request q{theta, t};
  Xmasque_Resultants r{};
  const int ok = Calc_Xmasque_Limit_Strain_Resultants(c.section, &q, c.factor, &r);
  R[0] = r.N;
  R[1] = r.My;
  R[2] = r.Mz;
  R[3] = r.R3;
  return ok;
}

// The projected residual pair at (t, θ); 0 when the integration failed.
int Search_Pair(double t, double theta, double f[2]) {
  double R[4];
  if (!Limit_Resultants(t, theta, R)) return 0;
  const double pair[2] = {theta, t};
  Project_Limit_State_Resultant(pair, R, f);
  return 1;
}

// Cosine between the resultant of (θ, t) and F over (N, My, Mz), unmoved.
double Limit_Cosine(double theta, double t, const double F[4]) {
  double R[4];
  // A failed integration gives cosine 0, which lies below the 0.5 threshold of
  // Estimate_Limit_Plane_Parameters and so makes it look at neighbouring strain states.
  if (!Limit_Resultants(t, theta, R, false)) return 0.0;
  const double a = std::sqrt(R[0] * R[0] + R[1] * R[1] + R[2] * R[2]);
  const double b = std::sqrt(F[0] * F[0] + F[1] * F[1] + F[2] * F[2]);
  if (a == 0.0 || b == 0.0) return 0.0;
  return (R[0] * F[0] + R[1] * F[1] + R[2] * F[2]) / (a * b);
}

// Moment response of a probe plane per unit of its gradient component.
void Probe(Xmasque_Section_Rec* s, double theta, double t0, double trig, double yr, double zr, double factor,
           double fallback_a, double fallback_b, double* a, double* b) {
  *a = fallback_a;
  *b = fallback_b;
  const Xmasque_Limit_Request q{theta, t0};
  Xmasque_Polar_Strain_Plane P{};
  Xmasque_Resultants R{};
  // Any early return leaves the fallback pair in place, so the 2×2 system of the caller always
  // gets defined coefficients.
  if (!Calc_Xmasque_Limit_Strain_Plane(s, &q, &P)) return;
  if (!Calc_Xmasque_Limit_Strain_Resultants(s, &q, factor, &R)) return;
  if (P.kappa == 0.0 || trig * P.kappa == 0.0) return;
  *a = (R.My - zr * R.N) / (trig * P.kappa);
  *b = (R.Mz + yr * R.N) / (trig * P.kappa);
}

}  // namespace

// Callback of the hybrid solver with x = (t, θ). Mode 1 asks for the residual pair, mode 2 for the
// Jacobian stored by columns, and mode 3 passes a step in fvec to be shortened in place.
void Limit_Plane_Search_Residual(void*, int, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  if (*mode == 1 || *mode == 2) {
    // The basis is built on demand; Search_Limit_Plane_Parameters clears basis_valid for each new
    // target so that no basis of an earlier direction is reused.
    if (!c.basis_valid) Build_Direction_Basis(nullptr);
  }
  if (*mode == 1) {
    if (!Search_Pair(x[0], x[1], fvec)) {
      // Returning here skips the norm test below, so the zeros of a failed point do not set *mode
      // to -1 and end the search as converged.
      fvec[0] = fvec[1] = 0.0;
      return;
    }
    // Both sides are squares: a tolerance of 0.0001 compares against 1e-8. A mode of -1 stops the
    // solver and ends up as status 0.
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tolerance2) *mode = -1;
  } else if (*mode == 2) {
    // Cleared first because a failed integration returns early; columns not yet computed then hold
    // zeros.
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) fjac[i + ldfjac * j] = 0.0;
    double f[2], fm[2];
    // Backward difference in t with step 0.001, hence the factor 1000.
    if (!Search_Pair(x[0], x[1], f) || !Search_Pair(x[0] - 0.001, x[1], fm)) return;
    fjac[0] = (f[0] - fm[0]) * 1000.0;
    fjac[1] = (f[1] - fm[1]) * 1000.0;
    double fp[2], fn[2];
    // Central difference in θ over 2 · 0.001, hence the factor 500. The results go to the second
    // column, which starts at fjac[ldfjac].
    if (!Search_Pair(x[0], x[1] + 0.001, fp) || !Search_Pair(x[0], x[1] - 0.001, fn)) return;
    fjac[ldfjac] = (fp[0] - fn[0]) * 500.0;
    fjac[ldfjac + 1] = (fp[1] - fn[1]) * 500.0;
  } else if (*mode == 3) {
    Limit_Limit_Plane_Step(x, fvec);
  }
}

int Calc_Direction_Angle_Errors(const double resultant[4], double out[2]) {
  const Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  // The target is set only while a solve runs, so a call outside one returns 0.
  if (!resultant || !out || !c.target) return 0;
  const double N = c.w[0] * resultant[0];
  const double My = c.w[1] * (resultant[1] - c.zr * resultant[0]);
  const double Mz = c.w[2] * (resultant[2] + c.yr * resultant[0]);
  const double M = std::sqrt(My * My + Mz * Mz);
  const double* T = c.target;
  // Brings an angle difference into [−π, π], so directions on both sides of the ±π cut count as
  // close: 3.0 − (−3.0) = 6.0 becomes about −0.283.
  auto wrap = [](double a) { return std::remainder(a, 2.0 * M_PI); };
  out[0] = c.angle_weight[0] * wrap(std::atan2(N, M) - std::atan2(T[0], c.moment_norm));
  out[1] = c.angle_weight[1] * wrap(std::atan2(Mz, My) - std::atan2(T[2], T[1]));
  return 1;
}

void Limit_Plane_Search_Angle_Residual(void*, int, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  auto angles = [](double t, double theta, double f[2]) {
    double R[4];
    if (!Limit_Resultants(t, theta, R)) return 0;
    return Calc_Direction_Angle_Errors(R, f);
  };
  if (*mode == 1) {
    if (!angles(x[0], x[1], fvec)) fvec[0] = fvec[1] = 0.0;
  } else if (*mode == 2) {
    for (int k = 0; k < 4; ++k) fjac[k % 2 + ldfjac * (k / 2)] = 0.0;
    for (int j = 0; j < 2; ++j) {
      double xp[2] = {x[0], x[1]}, xm[2] = {x[0], x[1]};
      xp[j] += 0.0001;
      xm[j] -= 0.0001;
      double fp[2], fm[2];
      if (!angles(xp[0], xp[1], fp) || !angles(xm[0], xm[1], fm)) return;
      // Central difference over 2 · 0.0001, hence the factor 5000.
      fjac[ldfjac * j] = (fp[0] - fm[0]) * 5000.0;
      fjac[ldfjac * j + 1] = (fp[1] - fm[1]) * 5000.0;
    }
  } else if (*mode == 3) {
    Limit_Limit_Plane_Step(x, fvec);
  }
}

void Estimate_Limit_Plane_Parameters(Xmasque_Section_Rec* section, const double F[4], double out[2], double factor,
                                     double yr, double zr) {
  if (!section || !F || !out) return;
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  // Limit_Cosine reads section and factor from the context, so the arguments are swapped in and
  // the old values put back at the end. Solve_Limit_State_Direct depends on this, since it calls
  // here with its own values already loaded.
  const double saved_yr = c.yr, saved_zr = c.zr;
  double saved_w[4];
  for (int i = 0; i < 4; ++i) saved_w[i] = c.w[i];
  Xmasque_Section_Rec* saved_section = c.section;
  const double saved_factor = c.factor;
  c.yr = yr;
  c.zr = zr;
  c.section = section;
  c.factor = factor;
  const double N = F[0], My = F[1] - zr * N, Mz = F[2] + yr * N;
  const double M = std::sqrt(My * My + Mz * Mz);
  double t0 = 16.0;
  if (N != 0.0 || M != 0.0) {
    const double phi = std::atan2(N, M);
    // The strain state starts at 16 plus one sixth of the elevation of N over the moment in
    // degrees, held at 20 beyond 24°. An elevation of 12° gives 18, and a purely negative N (−90°)
    // gives 1.
    t0 = phi > 2.0 * M_PI / 15.0 ? 20.0 : 16.0 + phi * 30.0 / M_PI;
  }
  // The probe angles are multiples of π/2 picked by the moment signs, so the cosine or sine handed
  // to Probe is ±1 and never near zero.
  const double th1 = Mz >= 0.0 ? M_PI : 0.0;
  const double th2 = My < 0.0 ? -M_PI / 2.0 : M_PI / 2.0;
  double a1, b1, a2, b2;
  Probe(section, th1, t0, std::cos(th1), yr, zr, factor, 1.0, 0.0, &a1, &b1);
  Probe(section, th2, t0, std::sin(th2), yr, zr, factor, 0.0, 1.0, &a2, &b2);
  const double det = a1 * b2 - b1 * a2;
  double theta0;
  if (det == 0.0) {
    theta0 = M != 0.0 ? std::atan2(Mz, My) + M_PI / 2.0 : 0.0;
  } else {
    // Cramer's rule for the gradient components that produce (My, Mz). With a1 = 2, b2 = 4, a2 =
    // b1 = 0 and moments (2, 4), det is 8, both components are 1 and θ is 45°.
    const double cc = (b2 * My - a2 * Mz) / det, ss = (a1 * Mz - b1 * My) / det;
    theta0 = (cc == 0.0 && ss == 0.0) ? 0.0 : std::atan2(ss, cc);
  }
  double t = t0;
  const double cos0 = Limit_Cosine(theta0, t0, F);
  // The strain state is adjusted only when the estimated resultant is more than 60° off the force
  // direction.
  if (cos0 < 0.5) {
    const double d = F[0] > 0.0 ? 0.5 : -0.5;
    const bool up_ok = t0 + d >= 0.0 && t0 + d <= 33.0, down_ok = t0 - d >= 0.0 && t0 - d <= 33.0;
    // -2 lies below every cosine, so a neighbour outside the range 0 to 33 cannot be chosen.
    const double cu = up_ok ? Limit_Cosine(theta0, t0 + d, F) : -2.0;
    const double cd = down_ok ? Limit_Cosine(theta0, t0 - d, F) : -2.0;
    double step = 0.0, best = cos0;
    const bool take_up = up_ok && (!down_ok || cu >= cd);
    const double candidate = take_up ? cu : cd;
    if ((up_ok || down_ok) && candidate > cos0) {
      step = take_up ? d : -d;
      best = candidate;
    }
    if (step != 0.0) {
      t = t0 + step;
      for (;;) {
        const double tn = t + step;
        if (tn < 0.0 || tn > 33.0) break;
        const double cn = Limit_Cosine(theta0, tn, F);
        // Walks on in steps of 0.5 while the cosine strictly grows; the negated test also stops on
        // a NaN. The range check above bounds the loop.
        if (!(cn > best)) break;
        best = cn;
        t = tn;
      }
    }
  }
  out[0] = theta0;
  out[1] = t;
  c.yr = saved_yr;
  c.zr = saved_zr;
  for (int i = 0; i < 4; ++i) c.w[i] = saved_w[i];
  c.section = saved_section;
  c.factor = saved_factor;
}

int Search_Limit_Plane_Parameters(Xmasque_Section_Rec* section, const double target[4],
                                  const Xmasque_Solver_Control* control, double factor, double yr, double zr,
                                  Xmasque_Plane_Search_Rec* record, int flags) {
  if (!record) return 0;
  record->status = 1;
  if (!section || !target) return 0;
  const double tolerance = control ? control->tolerance : 0.0001;
  const int limit = control ? control->iterations : 100;
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  // The context keeps a pointer to this local array, so it must be cleared before the function
  // returns.
  const double T[4] = {target[0], target[1] - zr * target[0], target[2] + yr * target[0], target[3]};
  c.factor = factor;
  c.section = section;
  c.tolerance2 = tolerance * tolerance;
  c.yr = yr;
  c.zr = zr;
  c.target = T;
  c.basis_valid = 0;
  // Without bit 0 the start is estimated; with it the caller's record->theta and record->t are
  // used and must be set.
  if (!(flags & 1)) {
    double pair[2];
    Estimate_Limit_Plane_Parameters(section, target, pair, factor, yr, zr);
    record->theta = pair[0];
    record->t = pair[1];
  }
  c.section = section;
  c.target = T;
  double x[2] = {record->t, record->theta}, f[2] = {0.0, 0.0}, jac[4];
  int iterations = 0;
  const int info =
      Solve_Hybrid_System(Limit_Plane_Search_Residual, &c, 2, x, f, jac, 2, tolerance * 0.001, limit, &iterations);
  record->status = info + 1;
  record->residual_norm = std::sqrt(f[0] * f[0] + f[1] * f[1]);
  record->t = x[0];
  // fmod keeps the sign of its argument, so −π/2 needs the added turn to become 3π/2.
  double theta = std::fmod(x[1], 2.0 * M_PI);
  if (theta < 0.0) theta += 2.0 * M_PI;
  record->theta = theta;
  record->iterations = iterations;
  const Xmasque_Limit_Request q{record->theta, record->t};
  record->resultants = {};
  Calc_Xmasque_Limit_Strain_Resultants(section, &q, factor, &record->resultants);
  const Xmasque_Resultants& R = record->resultants;
  const double num = target[0] * R.N + target[1] * R.My + target[2] * R.Mz;
  const double den = target[0] * target[0] + target[1] * target[1] + target[2] * target[2];
  // The factor is the projection of the resultant on the target: target (0, 2, 0) with My = 6
  // gives 12 / 4 = 3. A zero target meets the first condition as 0 >= 0 and gives 1e10 without a
  // division.
  record->lambda = std::fabs(num) >= 1e10 * den ? 1e10 : num / den;
  c.section = nullptr;
  c.target = nullptr;
  return record->status == 0 ? 1 : 0;
}
