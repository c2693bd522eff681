// The solver context of the limit-state solves and the helpers their residual functions share.
#include <cmath>

#include "general_section/limit_state_solves.h"
#include "general_section/section_integrals.h"
#include "general_section/strain_states.h"

namespace {

// One static instance serves every caller of the getter, so overlapping solves would mix their
// counters, weights and basis. Fields not set here start at zero.
Limit_State_Solver_Context g_context = [] {
  Limit_State_Solver_Context c{};
  c.target_utilisation = 1.0;
  c.safety_factor = 1.0;
  c.angle_weight[0] = c.angle_weight[1] = 1.0;
  c.w[0] = c.w[1] = c.w[2] = c.w[3] = 1.0;
  return c;
}();

double Dot4(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

}  // namespace

Limit_State_Solver_Context* Get_Limit_State_Solver_Context() { return &g_context; }

void Reset_Limit_State_Counters() { g_context.residual_count = g_context.tangent_count = 0; }

void Get_Limit_State_Counters(int* residuals, int* tangents) {
  if (residuals) *residuals = g_context.residual_count;
  if (tangents) *tangents = g_context.tangent_count;
}

// Returns the earlier setting, so a caller can switch counting for a while and then put it back.
int Set_Limit_State_Counting(int on) {
  const int previous = g_context.counting;
  g_context.counting = on;
  return previous;
}

// Chooses weights that give the target a weighted length of 1, with its moments first moved to
// (yc, zc). For A = 4, yc = zc = 0 and a target of (2, 0, 0, 0), wA is 0.25, D is 1 and w[0] is
// 0.5, so 0.5 · 2 = 1. A null or zero target leaves the weights at 1.
void Set_Limit_State_Weights(const double target[4]) {
  Limit_State_Solver_Context& c = g_context;
  c.w[0] = c.w[1] = c.w[2] = c.w[3] = 1.0;
  if (!target) return;
  Xmasque_Section_Properties p{};
  if (c.section) Calc_Xmasque_Section_Properties(c.section, Xmasque_Filter_All, 3, &p);
  const double A = p.v[0], yc = p.v[1], zc = p.v[2], I1 = p.v[6], I2 = p.v[7], P = p.v[9];
  const double wA = A > 0.0 ? 1.0 / A : 1.0;
  const double I = std::sqrt(I1 * I1 + I2 * I2);
  const double wI = I > 0.0 ? 1.0 / I : 1.0;
  const double wP = P > 0.0 ? 1.0 / P : 1.0;
  const double My = target[1] - zc * target[0], Mz = target[2] + yc * target[0];
  const double D = target[3] * target[3] * wP + (My * My + Mz * Mz) * wI + target[0] * target[0] * wA;
  if (D > 0.0) {
    c.w[0] = std::sqrt(wA / D);
    c.w[1] = c.w[2] = std::sqrt(wI / D);
    c.w[3] = std::sqrt(wP / D);
  }
}

// Makes d the unit target and fills e1 to e3 with an orthonormal basis across it, by Gram-Schmidt
// on three coordinate axes. It must run before Project_Limit_State_Resultant, which reads e1 and
// e2. A target of zero length gives d = (1, 0, 0, 0).
void Build_Direction_Basis(const double* target) {
  Limit_State_Solver_Context& c = g_context;
  const double* t = target ? target : c.target;
  double d[4] = {1.0, 0.0, 0.0, 0.0};
  if (t) {
    const double len = std::sqrt(Dot4(t, t));
    if (len > 0.0)
      for (int i = 0; i < 4; ++i) d[i] = t[i] / len;
  }
  auto off = [&](int i) { return std::fabs(1.0 - d[i] * d[i]); };
  // The axis k closest to d is left out, because almost nothing of it might remain across d. For d
  // = (1, 0, 0, 0), k is 0 and e1 to e3 become the axes 1 to 3.
  int k = 2;
  if (off(3) <= off(2)) k = 3;
  if (off(1) < off(k)) k = 1;
  if (off(0) < off(k)) k = 0;
  double* e[3] = {c.e1, c.e2, c.e3};
  const int replacement[3] = {k == 0 ? 1 : 0, k < 2 ? 2 : 1, k == 3 ? 2 : 3};
  int m = 0;
  for (int axis = 0; axis < 4; ++axis) {
    if (axis == k) continue;
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    v[axis] = 1.0;
    const double ad = Dot4(v, d);
    for (int i = 0; i < 4; ++i) v[i] -= ad * d[i];
    if (Dot4(v, v) == 0.0) {
      for (int i = 0; i < 4; ++i) v[i] = 0.0;
      v[replacement[m]] = 1.0;
    }
    for (int p = 0; p < m; ++p) {
      const double q = Dot4(v, e[p]);
      for (int i = 0; i < 4; ++i) v[i] -= q * e[p][i];
    }
    const double len = std::sqrt(Dot4(v, v));
    for (int i = 0; i < 4; ++i) e[m][i] = len > 0.0 ? v[i] / len : v[i];
    ++m;
  }
  for (int i = 0; i < 4; ++i) c.d[i] = d[i];
  c.basis_valid = 1;
}

// Moves the moments to (yr, zr), then overwrites r with the resulting unit vector, so the caller
// loses the magnitude.
void Project_Limit_State_Resultant(const double pair[2], double* r, double out[2]) {
  const Limit_State_Solver_Context& c = g_context;
  double u[3] = {r[0], r[1] - c.zr * r[0], r[2] + c.yr * r[0]};
  const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (len > 0.0) {
    for (double& v : u) v /= len;
  } else {
    // A zero resultant has no direction; pair[1] picks the sign, so r still leaves with length 1.
    u[0] = pair[1] >= 16.0 ? 1.0 : -1.0;
    u[1] = u[2] = 0.0;
  }
  for (int i = 0; i < 3; ++i) r[i] = u[i];
  out[0] = u[0] * c.e1[0] + u[1] * c.e1[1] + u[2] * c.e1[2];
  out[1] = u[0] * c.e2[0] + u[1] * c.e2[1] + u[2] * c.e2[2];
}

// Shrinks the step into an ellipse with half-axes s and 0.35, keeping its direction. Near 0 and 33
// s narrows to between 0.5 and 2: x[0] = 2 gives s = 1. At x[0] = 10 a step of (4, 0) becomes (2,
// 0).
void Limit_Limit_Plane_Step(const double x[2], double step[2]) {
  const double t = x[0];
  double s = 2.0;
  if (!(t > 3.0 && t < 30.0)) {
    const double a = t <= 3.0 ? t : 33.0 - t;
    if (std::fabs(a) < 1.0)
      s = 0.5;
    else if (std::fabs(a) < 4.0)
      s = a / 2.0;
  }
  const double pt = step[0] / s, pa = step[1] * 20.0 / 7.0;
  const double r2 = pt * pt + pa * pa;
  if (r2 > 1.0000000000000002) {
    const double r = std::sqrt(r2);
    step[0] /= r;
    step[1] /= r;
  }
}

void Strain_Plane_To_Unknowns(const Xmasque_Polar_Strain_Plane* plane, int n, double* x) {
  x[0] = -plane->e0;
  x[1] = plane->kappa * std::cos(plane->angle);
  x[2] = plane->kappa * std::sin(plane->angle);
  if (n > 3) x[3] = plane->x3;
}

// Inverts Strain_Plane_To_Unknowns, including the sign change of e0. With wrap the angle lies in 0
// to 2π; without curvature it is set to 0.
void Strain_Plane_From_Unknowns(const double* x, int n, int wrap, Xmasque_Polar_Strain_Plane* plane) {
  const double k2 = x[1] * x[1] + x[2] * x[2];
  plane->e0 = -x[0];
  plane->kappa = std::sqrt(k2);
  double theta = k2 > 0.0 ? std::atan2(x[2], x[1]) : 0.0;
  if (wrap && theta < 0.0) theta += 2.0 * M_PI;
  plane->angle = theta;
  plane->x3 = n > 3 ? x[3] : 0.0;
}

double Calc_Largest_Strain_Ratio(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane& plane, int* ok) {
  double u[3] = {0.0, 0.0, 0.0};
  *ok = Calc_Xmasque_Strain_Utilisation(section, &plane, u);
  return u[1];
}

Xmasque_Polar_Strain_Plane Scale_Strain_Plane(const Xmasque_Polar_Strain_Plane& p, double f) {
  return {p.angle, p.e0 * f, p.kappa * f, p.x3 * f};
}

// Blends the curvatures as vectors, since angles cannot be averaged across the 2π jump. Equal
// curvatures k at 0 and π/2 with w = 0.5 give 0.707 k at π/4.
Xmasque_Polar_Strain_Plane Blend_Strain_Planes(const Xmasque_Polar_Strain_Plane& a, const Xmasque_Polar_Strain_Plane& b,
                                               double w) {
  const double e0 = (1.0 - w) * a.e0 + w * b.e0;
  const double ky = (1.0 - w) * a.kappa * std::cos(a.angle) + w * b.kappa * std::cos(b.angle);
  const double kz = (1.0 - w) * a.kappa * std::sin(a.angle) + w * b.kappa * std::sin(b.angle);
  const double k = std::sqrt(ky * ky + kz * kz);
  return {k > 0.0 ? std::atan2(kz, ky) : 0.0, e0, k, (1.0 - w) * a.x3 + w * b.x3};
}
