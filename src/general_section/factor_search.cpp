// The integration factor at which a section reaches its limit state with the load factor equal
// to the required safety factor, and the equilibrium solve with its retries.
#include "general_section/factor_search.h"

#include <algorithm>
#include <cmath>

#include "general_section/hybrid_solver.h"
#include "general_section/law_evaluation.h"
#include "general_section/resultant_integration.h"
#include "general_section/section_integrals.h"

int Calc_DIN1045_Safety_Factor(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double given,
                               double* factor, Xmasque_Strain_Extremes* extremes) {
  if (!section || !plane) {
    if (factor) *factor = given;
    return 0;
  }
  Xmasque_Strain_Extremes local{};
  Xmasque_Strain_Extremes* x = extremes ? extremes : &local;
  const int ok = Calc_Xmasque_Strain_Extremes(section, plane, x);
  double g = given;
  if (!(given > 0.0)) {
    const double es = x->s_max;
    if (es > 3.000000000000001)
      g = 1.75;
    else if (es < 0.0)
      g = 2.1;
    else
      g = 2.1 - 0.11666666666666665 * es;
  }
  if (factor) *factor = g;
  return ok;
}

namespace {

double Safety_Factor(Xmasque_Section_Rec* s, const Xmasque_Polar_Strain_Plane& p, double given) {
  double g = given;
  Calc_DIN1045_Safety_Factor(s, &p, given, &g, nullptr);
  return g;
}

double Factor_Of(const Limit_State_Solver_Context& c, double v) {
  return std::exp(std::clamp(v, c.range[2], c.range[3]));
}

// Weighted resultants about the equations' reference point at the factor x.
int Weighted_Resultants(const Limit_State_Solver_Context& c, const Xmasque_Polar_Strain_Plane& p, double x,
                        double out[3]) {
  Xmasque_Resultants R{};
  const int ok = Calc_Xmasque_Resultants(c.section, &p, x, &R);
  out[0] = c.w[0] * R.N;
  out[1] = c.w[1] * (R.My - c.zr * R.N);
  out[2] = c.w[2] * (R.Mz + c.yr * R.N);
  return ok;
}

double Utilisation(Xmasque_Section_Rec* s, const Xmasque_Polar_Strain_Plane& p) {
  int ok;
  const double u = Calc_Largest_Strain_Ratio(s, p, &ok);
  return ok ? u : -1.0;
}

}  // namespace

void Factor_Search_Residual(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  if (*mode != 1 && *mode != 2) return;
  Xmasque_Polar_Strain_Plane plane;
  Strain_Plane_From_Unknowns(x, 3, 0, &plane);
  const double factor = Factor_Of(c, x[3]);
  if (*mode == 1) {
    if (c.counting) ++c.residual_count;
    const double g = Safety_Factor(c.section, plane, c.safety_factor);
    const double u = Utilisation(c.section, plane);
    double R[3];
    if (!Weighted_Resultants(c, plane, factor, R)) {
      for (int i = 0; i < n; ++i) fvec[i] = 0.0;
      return;
    }
    for (int i = 0; i < 3; ++i) fvec[i] = R[i] - g * c.target[i];
    fvec[3] = u >= 0.0 ? 1.0 - u : 0.0;
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += fvec[i] * fvec[i];
    if (sum <= c.tolerance2) *mode = -1;
    return;
  }
  if (c.counting) ++c.tangent_count;
  for (int i = 0; i < 16; ++i) fjac[i % 4 + ldfjac * (i / 4)] = 0.0;
  Xmasque_Resultants_Tangent T{};
  if (!Calc_Xmasque_Resultants_Tangent(c.section, &plane, factor, &T)) return;
  for (int j = 0; j < 3; ++j) {
    const double sign = j == 0 ? -1.0 : 1.0;
    const double* J = T.J + 4 * j;
    fjac[0 + ldfjac * j] = sign * c.w[0] * J[0];
    fjac[1 + ldfjac * j] = sign * c.w[1] * (J[1] - c.zr * J[0]);
    fjac[2 + ldfjac * j] = sign * c.w[2] * (J[2] + c.yr * J[0]);
    double xm[4] = {x[0], x[1], x[2], x[3]}, xp[4] = {x[0], x[1], x[2], x[3]};
    xm[j] -= 0.001;
    xp[j] += 0.001;
    Xmasque_Polar_Strain_Plane pm, pp;
    Strain_Plane_From_Unknowns(xm, 3, 0, &pm);
    Strain_Plane_From_Unknowns(xp, 3, 0, &pp);
    fjac[3 + ldfjac * j] = (Utilisation(c.section, pm) - Utilisation(c.section, pp)) * 500.0;
  }
  // The unknown is the logarithm of the factor: a 10 % step is ln 1.1 in it.
  double R0[3], R1[3];
  if (Weighted_Resultants(c, plane, factor, R0) && Weighted_Resultants(c, plane, factor * 1.1, R1)) {
    for (int i = 0; i < 3; ++i) fjac[i + ldfjac * 3] = (R1[i] - R0[i]) / std::log(1.1);
  }
}

namespace {

struct Factor_Point {
  double x, f;
  Xmasque_Limit_State_Rec rec;
};

// The direct solve for the plane and the logarithm of the factor together.
int Direct_Factor_Solve(Xmasque_Section_Rec* s, const double F[4], const Xmasque_Solver_Control* control,
                        const Xmasque_Polar_Strain_Plane& start, double x_start, Xmasque_Factor_Limit_State_Rec* out) {
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  const double tolerance = control ? control->tolerance : 0.0001;
  const int limit = control ? control->iterations : 100;
  c.section = s;
  Xmasque_Section_Properties p{};
  Calc_Xmasque_Section_Properties(s, Xmasque_Filter_All, 1, &p);
  c.yr = p.v[1];
  c.zr = p.v[2];
  Set_Limit_State_Weights(F);
  const double T[4] = {c.w[0] * F[0], c.w[1] * (F[1] - c.zr * F[0]), c.w[2] * (F[2] + c.yr * F[0]), c.w[3] * F[3]};
  c.target = T;
  c.tolerance2 = tolerance * tolerance;
  c.factor = x_start;
  double x[4];
  Strain_Plane_To_Unknowns(&start, 3, x);
  x[3] = std::clamp(std::log(std::max(std::clamp(x_start, c.range[0], c.range[1]), 1e-10)), c.range[2], c.range[3]);
  double f[4] = {0.0, 0.0, 0.0, 0.0}, jac[16];
  int iterations = 0;
  const int info = Solve_Hybrid_System(Factor_Search_Residual, &c, 4, x, f, jac, 4, tolerance * 0.001, limit,
                                       &iterations);
  Xmasque_Limit_State_Rec& r = out->state;
  r.status = info + 1;
  out->factor = Factor_Of(c, x[3]);
  out->code = 0;
  Strain_Plane_From_Unknowns(x, 3, 1, &r.plane);
  double sum = 0.0;
  for (double v : f) sum += v * v;
  r.residual_norm = std::sqrt(sum);
  r.iterations = iterations;
  r.resultants = {};
  Calc_Xmasque_Resultants(s, &r.plane, out->factor, &r.resultants);
  const double FF = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
  r.lambda = FF > 0.0 ? (F[0] * r.resultants.N + F[1] * r.resultants.My + F[2] * r.resultants.Mz) / FF : 0.0;
  r.utilisation = 1.0;
  c.section = nullptr;
  c.target = nullptr;
  return r.status == 0;
}

// The limit state at x from a start plane, once more from its own estimate when that fails.
int Limit_State_At(Xmasque_Section_Rec* s, const double F[4], double x, const Xmasque_Solver_Control* control,
                   const Xmasque_Polar_Strain_Plane& start, Xmasque_Limit_State_Rec* r, int* total) {
  r->plane = start;
  int ok = Solve_Xmasque_Limit_State(s, F, x, control, r, 1, 1.0);
  *total += r->iterations;
  if (!ok) {
    ok = Solve_Xmasque_Limit_State(s, F, x, control, r, 0, 1.0);
    *total += r->iterations;
  }
  return ok;
}

}  // namespace

int Solve_Xmasque_Factor_Limit_State(Xmasque_Section_Rec* section, const double F[4], const double range[4],
                                     const Xmasque_Solver_Control* control, Xmasque_Factor_Limit_State_Rec* result) {
  if (!result) return 0;
  result->state.status = 1;
  if (!section || !F || !range) return 0;
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  const double saved_range[4] = {c.range[0], c.range[1], c.range[2], c.range[3]};
  const double saved_gamma = c.safety_factor;
  const double lo = std::max(range[0], 0.0), hi = std::max(range[1], lo), given = range[3];
  c.range[0] = lo;
  c.range[1] = hi;
  c.range[2] = std::log(std::max(lo, 1e-10));
  c.range[3] = std::log(std::max(hi, 1e-10));
  c.safety_factor = given;
  int total = 0;
  auto finish = [&](const Xmasque_Limit_State_Rec& rec, double x, int code) {
    result->state = rec;
    result->state.iterations = total;
    result->factor = x;
    result->code = code;
    for (int i = 0; i < 4; ++i) c.range[i] = saved_range[i];
    c.safety_factor = saved_gamma;
    return result->state.status == 0 ? 1 : 0;
  };
  Factor_Point a{hi, 0.0, {}};
  const int ok = Solve_Xmasque_Limit_State(section, F, hi, control, &a.rec, 0, 1.0);
  total += a.rec.iterations;
  if (!ok) return finish(a.rec, hi, Xmasque_Factor_Solve_Failed);
  const double r = a.rec.lambda / Safety_Factor(section, a.rec.plane, given);
  if (r < 0.999) return finish(a.rec, hi, 2);
  if (r <= 1.001) return finish(a.rec, hi, 0);
  a.f = r - 1.0;
  Factor_Point b{0.0, -1.0, a.rec};
  b.rec.plane.e0 = 0.0;
  b.rec.plane.kappa = 0.0;
  double bound = 3.0, fc = -1.0;
  // Regula falsi on λ(x)/γ(x) − 1, bounded so that a stagnating search cannot run on.
  for (int pass = 0; pass < 100; ++pass) {
    const double xs = std::min(a.x, b.x), xl = std::max(a.x, b.x);
    const double tol = (xs + 1.0) * 0.001;
    const Factor_Point& larger = a.x >= b.x ? a : b;
    if (xl - xs <= tol) return finish(larger.rec, larger.x, 0);
    if (xl <= lo + tol) {
      if (xl < lo - tol) {
        Xmasque_Limit_State_Rec at{};
        if (Limit_State_At(section, F, lo, control, larger.rec.plane, &at, &total)) return finish(at, lo, 1);
        return finish(larger.rec, larger.x, 1 | Xmasque_Factor_Solve_Failed);
      }
      return finish(larger.rec, larger.x, 1);
    }
    const double w = a.f / (a.f - b.f);
    const double xn = w * b.x + (1.0 - w) * a.x;
    Xmasque_Polar_Strain_Plane start = Blend_Strain_Planes(a.rec.plane, b.rec.plane, w);
    start.x3 = 0.0;
    if (std::fabs(a.f - fc) < bound) {
      Xmasque_Factor_Limit_State_Rec direct{};
      const int solved = Direct_Factor_Solve(section, F, control, start, xn, &direct);
      total += direct.state.iterations;
      if (solved) return finish(direct.state, direct.factor, 0);
      bound *= 0.5;
    }
    Factor_Point n{xn, 0.0, {}};
    if (!Limit_State_At(section, F, xn, control, start, &n.rec, &total))
      return finish(n.rec, xn, Xmasque_Factor_Solve_Failed);
    n.f = n.rec.lambda / Safety_Factor(section, n.rec.plane, given) - 1.0;
    if (std::fabs(n.f) <= 0.001) return finish(n.rec, xn, 0);
    if (a.f * n.f < 0.0) {
      b = a;
      fc = a.f;
    } else {
      b.f *= n.f / a.f >= 1.0 ? 0.5 : 1.0 - n.f / a.f;
    }
    a = n;
  }
  Xmasque_Limit_State_Rec last = a.rec;
  last.status = 1;
  return finish(last, a.x, Xmasque_Factor_Solve_Failed);
}

int Solve_Strain_Plane_With_Fallback(Xmasque_Section_Rec* section, const double forces[4], double factor,
                                     const Xmasque_Solver_Control* control, Xmasque_Plane_Solve_Rec* record,
                                     int flags) {
  if (!record) return 0;
  record->status = 1;
  if (!section || !forces) return 0;
  int result = Solve_Strain_Plane_For_Forces(section, forces, control, factor, record, flags);
  if (result) return 1;
  if (flags & 2) return 0;
  int total = record->iterations;
  Xmasque_Limit_State_Rec limit{};
  const int found = Solve_Xmasque_Limit_State(section, forces, factor, control, &limit, 0, 1.0);
  total += limit.iterations;
  result = 0;
  if (found && limit.lambda != 0.0) {
    for (const double divisor : {8.0, 4.0, 2.0, 1.0}) {
      const double f = 1.0 / (limit.lambda * divisor);
      Set_Xmasque_Law_Plane_Factor(f);
      record->plane = {limit.plane.angle, limit.plane.e0 * f, limit.plane.kappa * f, limit.plane.x3 * f};
      record->status = 1;
      result = Solve_Strain_Plane_For_Forces(section, forces, control, factor, record, 1);
      Set_Xmasque_Law_Plane_Factor(1.0);
      total += record->iterations;
      if (result) break;
    }
  }
  record->iterations = total;
  return result;
}
