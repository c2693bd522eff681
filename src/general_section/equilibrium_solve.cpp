// The strain plane whose stress resultants equal given internal forces.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "general_section/hybrid_solver.h"
#include "general_section/law_evaluation.h"
#include "general_section/limit_state_solves.h"
#include "general_section/resultant_integration.h"
#include "general_section/section_integrals.h"

namespace {

void Equilibrium_Residual(int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  if (*mode != 1 && *mode != 2) return;
  Xmasque_Polar_Strain_Plane plane;
  Strain_Plane_From_Unknowns(x, n, 0, &plane);
  const double* w = c.w;
  const double yc = c.yr, zc = c.zr;
  if (*mode == 1) {
    if (c.counting) ++c.residual_count;
    Xmasque_Resultants R{};
    if (!Calc_Xmasque_Resultants(c.section, &plane, c.factor, &R)) {
      for (int i = 0; i < n; ++i) fvec[i] = 0.0;
      return;
    }
    const double r[4] = {w[0] * R.N, w[1] * (R.My - zc * R.N), w[2] * (R.Mz + yc * R.N), w[3] * R.R3};
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
      fvec[i] = r[i] - c.target[i];
      sum += fvec[i] * fvec[i];
    }
    if (sum <= c.tolerance2) *mode = -1;
    return;
  }
  if (c.counting) ++c.tangent_count;
  Xmasque_Resultants_Tangent T{};
  const int ok = Calc_Xmasque_Resultants_Tangent(c.section, &plane, c.factor, &T);
  for (int j = 0; j < n; ++j) {
    const double sign = j == 0 ? -1.0 : 1.0;
    const double* J = T.J + 4 * j;
    const double col[4] = {w[0] * J[0], w[1] * (J[1] - zc * J[0]), w[2] * (J[2] + yc * J[0]), w[3] * J[3]};
    for (int i = 0; i < n; ++i) fjac[i + ldfjac * j] = ok ? sign * col[i] : 0.0;
  }
}

}  // namespace

void Equilibrium_Residual_3(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Equilibrium_Residual(n, x, fvec, fjac, ldfjac, mode);
}

void Equilibrium_Residual_4(void*, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode) {
  Equilibrium_Residual(n, x, fvec, fjac, ldfjac, mode);
}

void Estimate_Elastic_Strain_Plane(const double forces[4], Xmasque_Polar_Strain_Plane* plane) {
  if (!plane) return;
  *plane = {0.0, -0.0001, 0.0, 0.0};
  Xmasque_Section_Rec* s = Get_Limit_State_Solver_Context()->section;
  if (!s || !forces) return;
  Xmasque_Section_Properties p{};
  Calc_Xmasque_Section_Properties(s, Xmasque_Filter_All, 2, &p);
  double A = p.v[0];
  const double yc = p.v[1], zc = p.v[2], phi = p.v[8];
  double I1 = p.v[6], I2 = p.v[7];
  Prepare_Xmasque_Section(s, nullptr);
  double lo = DBL_MAX, hi = -DBL_MAX;
  for (int i = 0; i < Count_Xmasque_Groups(s); ++i) {
    const Xmasque_Group_Rec* g = Get_Xmasque_Group(s, i);
    if (!g || !g->law) continue;
    const int type = Get_Xmasque_Law_Type(g->law);
    if (type != 1 && type != 2) continue;
    lo = std::min(lo, g->law->own_plane.e0);
    hi = std::max(hi, g->law->own_plane.e0);
  }
  const double m = lo <= hi ? 0.5 * (lo + hi) : 0.0;
  plane->e0 = -0.0001 - m;
  const double Myc = forces[1] - zc * forces[0], Mzc = forces[2] + yc * forces[0];
  if (I1 <= 0.0) I1 = 1.0;
  if (I2 <= 0.0) I2 = 1.0;
  const double k1 = (Myc * std::cos(phi) + Mzc * std::sin(phi)) / I1;
  const double k2 = (Mzc * std::cos(phi) - Myc * std::sin(phi)) / I2;
  if (k1 == 0.0 && k2 == 0.0) return;
  plane->angle = std::atan2(k2, k1) + phi;
  if (A <= 0.0) A = 1.0;
  const double r = std::sqrt(I1 * I1 + I2 * I2) / A;
  plane->kappa = r >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r) : 1.0;
  plane->e0 -= plane->kappa * (std::cos(plane->angle) * yc + std::sin(plane->angle) * zc);
}

int Solve_Strain_Plane_For_Forces(Xmasque_Section_Rec* section, const double forces[4],
                                  const Xmasque_Solver_Control* control, double factor, Xmasque_Plane_Solve_Rec* record,
                                  int flags) {
  if (!record) return 0;
  record->status = 1;
  if (!section || !forces) return 0;
  const int n = Has_Xmasque_Active_Prestrain(section) ? 4 : 3;
  const double tolerance = control ? control->tolerance : 0.0001;
  const int limit = control ? control->iterations : 100;
  Limit_State_Solver_Context& c = *Get_Limit_State_Solver_Context();
  double target[4] = {forces[0], forces[1], forces[2], forces[3]};
  c.factor = factor;
  c.section = section;
  c.target = target;
  c.tolerance2 = tolerance * tolerance;
  Xmasque_Section_Properties p{};
  Calc_Xmasque_Section_Properties(section, Xmasque_Filter_All, 1, &p);
  c.yr = p.v[1];
  c.zr = p.v[2];
  const double yc = c.yr, zc = c.zr;
  Set_Limit_State_Weights(forces);
  target[0] = c.w[0] * forces[0];
  target[1] = c.w[1] * (forces[1] - zc * forces[0]);
  target[2] = c.w[2] * (forces[2] + yc * forces[0]);
  target[3] = c.w[3] * forces[3];
  if (!(flags & 1)) Estimate_Elastic_Strain_Plane(forces, &record->plane);
  double x[4], f[4] = {0.0, 0.0, 0.0, 0.0}, jac[16];
  Strain_Plane_To_Unknowns(&record->plane, 4, x);
  if (n == 3) x[3] = 0.0;
  int iterations = 0;
  const int info = Solve_Hybrid_System(n == 4 ? Equilibrium_Residual_4 : Equilibrium_Residual_3, &c, n, x, f, jac, n,
                                       tolerance * 0.001, limit, &iterations);
  record->status = info + 1;
  Strain_Plane_From_Unknowns(x, n, 1, &record->plane);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += f[i] * f[i];
  record->residual_norm = std::sqrt(sum);
  record->iterations = iterations;
  c.section = nullptr;
  c.target = nullptr;
  return record->status == 0 ? 1 : 0;
}
