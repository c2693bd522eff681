#include <cmath>
#include <cstring>

#include "section_model/dwqb_model.h"
#include "general_section/hybrid_solver.h"

DWQB_Intersection_Context DWQB_Solver_Context;

void Calc_DWQB_Line_Geometry(double y_a, double z_a, double y_e, double z_e, double f, double t_a,
                             double t_e, double eps, DWQB_Line_Geometry_Rec* g) {
  if (!g) return;
  std::memset(g, 0, sizeof *g);
  g->y_a = y_a;
  g->z_a = z_a;
  g->y_e = y_e;
  g->z_e = z_e;
  g->rise = f;
  g->eps = eps;
  g->h0 = (t_a + t_e) / 4.0;
  g->h1 = (t_e - t_a) / 4.0;
  g->cos_g = 1.0;
  const double ym = (y_a + y_e) / 2.0, zm = (z_a + z_e) / 2.0;
  g->y_c = ym;
  g->z_c = zm;
  const double dy = y_e - y_a, dz = z_e - z_a;
  const double lam = std::sqrt(dy * dy + dz * dz);
  g->length = lam;
  if (lam > 0.0) {
    g->gamma = std::atan2(dz, dy);
    g->cos_g = dy / lam;
    g->sin_g = dz / lam;
  }
  if (std::fabs(f) <= eps * lam || lam <= 0.0) {
    g->half_chord = lam / 2.0;
    g->rise = lam > 0.0 ? f : 0.0;
    return;
  }
  const double l2 = lam * lam, f2 = 4.0 * f * f;
  const double cphi = (l2 - f2) / (l2 + f2);
  double phi = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - cphi * cphi)), cphi);
  if (f < 0.0) phi = -phi;
  const double R = (l2 + f2) / (8.0 * f);
  g->phi = phi;
  g->radius = R;
  g->half_chord = lam / 2.0;
  g->y_c = ym - dz * (f - R) / lam;
  g->z_c = zm + dy * (f - R) / lam;
  int k = static_cast<int>(std::fabs(phi) / 2.0 / std::sqrt(6.0 * eps));
  g->n_seg = k < 1 ? 1 : 2 * k;
  g->length = std::fabs(2.0 * R * phi);
}

namespace {

inline double Half_Thickness(const DWQB_Line_Geometry_Rec* g, double s) { return g->h0 + g->h1 * s; }

void Turn(const DWQB_Line_Geometry_Rec* g, double a, double b, double* y, double* z) {
  *y = a * g->cos_g - b * g->sin_g;
  *z = a * g->sin_g + b * g->cos_g;
}

}  // namespace

void Eval_DWQB_Geometry_Point(double s, double r, const DWQB_Line_Geometry_Rec* g, double* y,
                              double* z) {
  double yy = 0.0, zz = 0.0;
  if (g) {
    double a, b;
    if (g->n_seg == 0) {
      a = s * g->half_chord;
      b = r * Half_Thickness(g, s);
    } else {
      const double rho = g->radius + r * Half_Thickness(g, s);
      a = rho * std::sin(s * g->phi);
      b = rho * std::cos(s * g->phi);
    }
    Turn(g, a, b, &yy, &zz);
    yy += g->y_c;
    zz += g->z_c;
  }
  if (y) *y = yy;
  if (z) *z = zz;
}

void Eval_DWQB_Geometry_Centre_Point(const DWQB_Line_Geometry_Rec* g, double s, double* y,
                                     double* z) {
  Eval_DWQB_Geometry_Point(s, 0.0, g, y, z);
}

void Eval_DWQB_Geometry_Tangent(double s, double r, const DWQB_Line_Geometry_Rec* g, double* dy,
                                double* dz) {
  double yy = 0.0, zz = 0.0;
  if (g) {
    double a, b;
    if (g->n_seg == 0) {
      a = g->half_chord;
      b = g->h1 * r;
    } else {
      const double rho = g->radius + r * Half_Thickness(g, s);
      a = g->phi * rho * std::cos(s * g->phi) + g->h1 * r * std::sin(s * g->phi);
      b = -g->phi * rho * std::sin(s * g->phi) + g->h1 * r * std::cos(s * g->phi);
    }
    Turn(g, a, b, &yy, &zz);
  }
  if (dy) *dy = yy;
  if (dz) *dz = zz;
}

void Project_DWQB_Geometry_Point(double y, double z, const DWQB_Line_Geometry_Rec* g, double* s,
                                 double* r) {
  double ss = 0.0, rr = 0.0;
  if (g) {
    const double dy = y - g->y_c, dz = z - g->z_c;
    if (g->n_seg == 0) {
      if (g->half_chord > 0.0) ss = (dy * g->cos_g + dz * g->sin_g) / g->half_chord;
      const double h = Half_Thickness(g, ss);
      if (h != 0.0) rr = (dz * g->cos_g - dy * g->sin_g) / h;
    } else {
      double a = dy * g->cos_g + dz * g->sin_g;
      double b = dz * g->cos_g - dy * g->sin_g;
      double rho = std::sqrt(dy * dy + dz * dz);
      if (g->radius < 0.0) { a = -a; b = -b; rho = -rho; }
      if ((a != 0.0 || b != 0.0) && g->phi != 0.0) ss = std::atan2(a, b) / g->phi;
      const double h = Half_Thickness(g, ss);
      if (h != 0.0) rr = (rho - g->radius) / h;
    }
  }
  if (s) *s = ss;
  if (r) *r = rr;
}

// ---------------------------------------------------------------------------------------------
// Intersection of two curves (faces or offset faces) of line geometries

namespace {

// Point of a curve at across value r with an extra normal offset (fillet centre curves).
void Curve_Point(const DWQB_Line_Geometry_Rec* g, double s, double r, double off, double* y,
                 double* z, double* dy, double* dz) {
  Eval_DWQB_Geometry_Point(s, r, g, y, z);
  Eval_DWQB_Geometry_Tangent(s, r, g, dy, dz);
  if (off != 0.0) {
    // Offset along the unit normal to the left of the tangent.
    const double tl = std::sqrt(*dy * *dy + *dz * *dz);
    if (tl > 0.0) {
      const double ny = -*dz / tl, nz = *dy / tl;
      *y += off * ny;
      *z += off * nz;
      // The offset curve's tangent: the tangent grows with the curvature of the curve; for the
      // Jacobian the base tangent scaled by (1 + off·κ) is used, κ from the arc's radius.
      if (g->n_seg != 0) {
        const double rho = g->radius + r * Half_Thickness(g, s);
        if (rho != 0.0) {
          const double k = 1.0 + off * (g->phi * rho > 0.0 ? 1.0 : -1.0) / rho;
          *dy *= k;
          *dz *= k;
        }
      }
    }
  }
}

void Intersection_Residual(void*, int, double* x, double* fvec, double* fjac, int ldfjac,
                           int* mode) {
  const DWQB_Intersection_Context& c = DWQB_Solver_Context;
  double y1, z1, dy1, dz1, y2, z2, dy2, dz2;
  if (*mode == 3) return;
  Curve_Point(c.g1, x[0], c.r1, c.off1, &y1, &z1, &dy1, &dz1);
  Curve_Point(c.g2, x[1], c.r2, c.off2, &y2, &z2, &dy2, &dz2);
  if (*mode == 1) {
    fvec[0] = y1 - y2;
    fvec[1] = z1 - z2;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tol2) *mode = -1;
  } else if (*mode == 2) {
    fjac[0] = dy1;
    fjac[1] = dz1;
    fjac[ldfjac] = -dy2;
    fjac[ldfjac + 1] = -dz2;
  }
}

}  // namespace

int Solve_DWQB_Curve_Intersection(double* s1, double* s2) {
  if (!s1 || !s2 || !DWQB_Solver_Context.g1 || !DWQB_Solver_Context.g2) return 0;
  double x[2] = {*s1, *s2}, f[2] = {0, 0}, jac[4] = {0, 0, 0, 0};
  const double tol = std::sqrt(DWQB_Solver_Context.tol2) * 0.001;
  const int info = Solve_Hybrid_System(Intersection_Residual, nullptr, 2, x, f, jac, 2, tol, 50, nullptr);
  *s1 = x[0];
  *s2 = x[1];
  if (!std::isfinite(x[0]) || !std::isfinite(x[1])) return 0;
  return info == 1 || info == -1 ? 1 : 0;
}

int _Calc_Line_Node_Rot_Outline(const DWQB_Node_Rec* node, double* s, const DWQB_Line_Rec* b,
                                double theta, double r) {
  if (!node || !s || !b) return 0;
  DWQB_Line_Geometry_Rec ray;
  const double L = b->geo.length;
  Calc_DWQB_Line_Geometry(node->y, node->z, node->y - std::sin(theta) * L,
                          node->z + std::cos(theta) * L, 0.0, 0.0, 0.0, DWQB_STRAIGHT_TOLERANCE, &ray);
  const DWQB_Intersection_Context saved = DWQB_Solver_Context;
  DWQB_Solver_Context = {&ray, 0.0, &b->geo, r, 1e-10, 0.0, 0.0};
  double s1 = 0.0, s2 = *s;
  const int ok = Solve_DWQB_Curve_Intersection(&s1, &s2);
  DWQB_Solver_Context = saved;
  if (!ok) {
    std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                node->number, theta, b->number);
    return 0;
  }
  *s = s2;
  return 1;
}

double Eval_DWQB_Six_Point_Profile(const double* d, double u_m, double u_p, double s) {
  const double base = ((1.0 - s) * u_m + (1.0 + s) * u_p) / 2.0;
  if (!d) return base;
  return base + (1.0 - s * s) *
                    (((0.2 - s) * d[1] + (0.2 + s) * d[2]) * (0.36 - s * s) * 8.138020833333336 +
                     ((0.6 - s) * d[0] + (0.6 + s) * d[3]) * (0.04 - s * s) * (-4.069010416666667));
}

double DWQB_Line_Thickness(const DWQB_Line_Rec* line, double s) {
  if (!line) return 0.0;
  return ((1.0 - s) * line->t_a + (1.0 + s) * line->t_e) / 2.0;
}
