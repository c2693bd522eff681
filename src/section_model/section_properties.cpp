#include <cmath>
#include <cstring>

#include "foundation/numeric_routines.h"
#include "section_model/dwqb_model.h"

namespace {

constexpr int Binomial[6][6] = {{1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0},
                                {1, 3, 3, 1, 0, 0}, {1, 4, 6, 4, 1, 0}, {1, 5, 10, 10, 5, 1}};
constexpr double Factorial[8] = {1, 1, 2, 6, 24, 120, 720, 5040};

// ∫ y^a z^b dA over the triangle (origin, P1, P2), signed with the triangle's orientation.
double Triangle_Monomial(int a, int b, double y1, double z1, double y2, double z2) {
  const double twice_area = y1 * z2 - y2 * z1;
  double sum = 0.0;
  for (int i = 0; i <= a; ++i) {
    for (int j = 0; j <= b; ++j) {
      const int p = i + j, q = a + b - i - j;
      sum += Binomial[a][i] * Binomial[b][j] * std::pow(y1, i) * std::pow(y2, a - i) *
             std::pow(z1, j) * std::pow(z2, b - j) * Factorial[p] * Factorial[q] / Factorial[p + q + 2];
    }
  }
  return twice_area * sum;
}

double Sq(double x) { return x * x; }

constexpr const double (&GX)[5] = Gauss_Points;
constexpr const double (&GW)[5] = Gauss_Weights;

}  // namespace

double Triangle_Moment_Zn(int n, double y1, double z1, double y2, double z2) {
  return (n < 0 || n > 3) ? 0.0 : Triangle_Monomial(0, n, y1, z1, y2, z2);
}
double Triangle_Moment_YZn(int n, double y1, double z1, double y2, double z2) {
  return (n < 0 || n > 2) ? 0.0 : Triangle_Monomial(1, n, y1, z1, y2, z2);
}
double Triangle_Moment_Y2Zn(int n, double y1, double z1, double y2, double z2) {
  return (n < 0 || n > 1) ? 0.0 : Triangle_Monomial(2, n, y1, z1, y2, z2);
}
double Triangle_Moment_Y3(double y1, double z1, double y2, double z2) {
  return Triangle_Monomial(3, 0, y1, z1, y2, z2);
}

int Add_Edge_To_Polygon_Moments(DWQB_Polygon_Moments_Rec* rec, int* first, double y1, double z1,
                                double y2, double z2) {
  const int before = first ? *first : 1;
  if (!rec) return before;
  double* v = rec->v;
  v[0] += Triangle_Moment_Zn(0, y1, z1, y2, z2);
  v[1] += Triangle_Moment_YZn(0, y1, z1, y2, z2);
  v[2] += Triangle_Moment_Zn(1, y1, z1, y2, z2);
  v[3] += Triangle_Moment_Y2Zn(0, y1, z1, y2, z2);
  v[4] += Triangle_Moment_YZn(1, y1, z1, y2, z2);
  v[5] += Triangle_Moment_Zn(2, y1, z1, y2, z2);
  v[6] += Triangle_Moment_Y3(y1, z1, y2, z2);
  v[7] += Triangle_Moment_Y2Zn(1, y1, z1, y2, z2);
  v[8] += Triangle_Moment_YZn(2, y1, z1, y2, z2);
  v[9] += Triangle_Moment_Zn(3, y1, z1, y2, z2);
  if (before == 0) {
    v[10] = std::fmin(y1, y2);
    v[11] = std::fmax(y1, y2);
    v[12] = std::fmin(z1, z2);
    v[13] = std::fmax(z1, z2);
    if (first) *first = 1;
  } else {
    v[10] = std::fmin(v[10], std::fmin(y1, y2));
    v[11] = std::fmax(v[11], std::fmax(y1, y2));
    v[12] = std::fmin(v[12], std::fmin(z1, z2));
    v[13] = std::fmax(v[13], std::fmax(z1, z2));
  }
  return before;
}

void Calc_Strip_Rectangle_Inertia(double y_a, double y_e, double z_a, double z_e, double t,
                                  double* out) {
  out[0] = out[1] = out[2] = 0.0;
  const double dy = y_e - y_a, dz = z_e - z_a;
  const double L = std::sqrt(dy * dy + dz * dz);
  if (L <= 0.0) return;
  const double ny = -dz / L * t / 2.0, nz = dy / L * t / 2.0;
  const double py[4] = {y_a - ny, y_e - ny, y_e + ny, y_a + ny};
  const double pz[4] = {z_a - nz, z_e - nz, z_e + nz, z_a + nz};
  double szz = 0, syy = 0, syz = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double c = py[i] * pz[j] - py[j] * pz[i];
    szz += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
    syy += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
    syz += c * (2 * py[i] * pz[i] + py[i] * pz[j] + py[j] * pz[i] + 2 * py[j] * pz[j]) / 2.0;
  }
  // The rectangle runs counter-clockwise; the polygon sums are 12 times the moments.
  out[0] = szz;
  out[1] = syy;
  out[2] = syz;
}

void Principal_Axes(double Iy, double Iz, double Iyz, double* alpha, double* I1, double* I2) {
  if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
    *alpha = 0.0;
    *I1 = Iy;
    *I2 = Iz;
    return;
  }
  // Equal moments about y and z (an equal-leg angle) put both principal axes at 45°: their
  // difference is then rounding, whose sign must not decide which one is the first (an angle
  // moved in the plane swapped its principal axes).
  const double d = std::fabs(Iy - Iz) <= 1e-9 * (std::fabs(Iy) + std::fabs(Iz)) ? 0.0 : Iy - Iz;
  double a = 0.5 * std::atan2(-2.0 * Iyz, d);
  if (a > M_PI / 4.0) a -= M_PI / 2.0;
  else if (a < -M_PI / 4.0) a += M_PI / 2.0;
  const double c = std::cos(a), s = std::sin(a);
  *alpha = a;
  // Moments about the axis at α (η) and the one across it: ∫ζ² and ∫η².
  *I1 = Iy * c * c + Iz * s * s - 2.0 * Iyz * s * c;
  *I2 = Iy * s * s + Iz * c * c + 2.0 * Iyz * s * c;
}

int Regularise_DWQB_Principal_Moments(double* Iy, double* Iz, double* Iyz, double* d) {
  const double R = std::sqrt(Sq(*Iy - *Iz) + 4.0 * Sq(*Iyz));
  double I1 = (*Iy + *Iz + R) / 2.0, I2 = (*Iy + *Iz - R) / 2.0;
  auto factor = [](double a, double b) { const double p = a * b; return p > 0.0 ? 1.0 / p : p; };
  if (std::fabs(I1) >= 1e-6 * std::fabs(I2) && std::fabs(I2) >= 1e-6 * std::fabs(I1)) {
    if (d) *d = factor(I1, I2);
    return 1;
  }
  const double phi = 0.5 * std::atan2(-2.0 * *Iyz, *Iy - *Iz);
  if (std::fabs(I1) < 1e-6 * std::fabs(I2)) I1 = (I1 < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(I2);
  else I2 = (I2 < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(I1);
  if (d) *d = factor(I1, I2);
  const double c = std::cos(phi), s = std::sin(phi);
  *Iy = I1 * c * c + I2 * s * s;
  *Iz = I1 * s * s + I2 * c * c;
  *Iyz = (I2 - I1) * s * c;
  return 0;
}

void Calc_DWQB_Group_Section_Values(const DWQB_Value_Block* val, DWQB_Group_Section_Values_Rec* out) {
  if (!out || !val) return;
  std::memset(out, 0, sizeof *out);
  const double* p = val->poly;
  out->A = p[0];
  out->Sy = p[1];
  out->Sz = p[2];
  out->Iyy0 = p[3];
  out->Iyz0 = p[4];
  out->Izz0 = p[5];
  out->Iy = out->Izz0;
  out->Iz = out->Iyy0;
  out->Iyz = out->Iyz0;
  if (out->A > 0.0) {
    out->ys = out->Sy / out->A;
    out->zs = out->Sz / out->A;
    out->Iy = out->Izz0 - out->A * out->zs * out->zs;
    out->Iz = out->Iyy0 - out->A * out->ys * out->ys;
    out->Iyz = out->Iyz0 - out->A * out->ys * out->zs;
  }
  Principal_Axes(out->Iy, out->Iz, out->Iyz, &out->alpha, &out->I1, &out->I2);
}

void Calc_DWQB_Inertia() {
  DWQB_Model_Rec& m = DWQB_Model;
  const bool given = (m.work_options & DWQB_OPT_GIVEN_AREA) != 0;
  const double ys = DWQB_Value(SV_YS), zs = DWQB_Value(SV_ZS), A = DWQB_Value(SV_A);
  double zz0 = 0, yy0 = 0, yz0 = 0, zz = 0, yy = 0, yz = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    const double Ai = l->area;
    const double ya = l->start->y, za = l->start->z, ye = l->end->y, ze = l->end->z;
    zz0 += Ai * (za * za + za * ze + ze * ze) / 3.0;
    yy0 += Ai * (ya * ya + ya * ye + ye * ye) / 3.0;
    yz0 += Ai * (ya * ze + ye * za + 2 * ya * za + 2 * ye * ze) / 6.0;
    const double a1 = ya - ys, b1 = za - zs, a2 = ye - ys, b2 = ze - zs;
    zz += Ai * (b1 * b1 + b1 * b2 + b2 * b2) / 3.0;
    yy += Ai * (a1 * a1 + a1 * a2 + a2 * a2) / 3.0;
    yz += Ai * (a1 * b2 + a2 * b1 + 2 * a1 * b1 + 2 * a2 * b2) / 6.0;
  }
  m.thin_Iy = zz;
  m.thin_Iz = yy;
  m.thin_Iyz = yz;
  if (m.exact_strips && !given) {
    zz0 = yy0 = yz0 = zz = yy = yz = 0.0;
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
      double o[3];
      Calc_Strip_Rectangle_Inertia(l->start->y, l->end->y, l->start->z, l->end->z, l->t_m, o);
      zz0 += o[0] / 12.0;
      yy0 += o[1] / 12.0;
      yz0 += o[2] / 12.0;
      Calc_Strip_Rectangle_Inertia(l->start->y - ys, l->end->y - ys, l->start->z - zs,
                                   l->end->z - zs, l->t_m, o);
      zz += o[0] / 12.0;
      yy += o[1] / 12.0;
      yz += o[2] / 12.0;
    }
  }
  double alpha, I1, I2;
  if (!given) {
    DWQB_Value(SV_IZZ0) = zz0;
    DWQB_Value(SV_IYY0) = yy0;
    DWQB_Value(SV_IYZ0) = yz0;
    DWQB_Value(SV_IY) = zz;
    DWQB_Value(SV_IZ) = yy;
    DWQB_Value(SV_IYZ) = yz;
    Principal_Axes(zz, yy, yz, &alpha, &I1, &I2);
  } else {
    alpha = DWQB_Value(SV_ALPHA);
    I1 = DWQB_Value(SV_I1);
    I2 = DWQB_Value(SV_I2);
    double Iy, Iz, Iyz;
    if (alpha == 0.0 && ys == 0.0 && zs == 0.0) {
      Iy = I1; Iz = I2; Iyz = 0.0;
    } else {
      const double c = std::cos(alpha), s = std::sin(alpha);
      Iy = I1 * c * c + I2 * s * s;
      Iz = I1 * s * s + I2 * c * c;
      Iyz = (I2 - I1) * s * c;
    }
    DWQB_Value(SV_IY) = Iy;
    DWQB_Value(SV_IZ) = Iz;
    DWQB_Value(SV_IYZ) = Iyz;
    DWQB_Value(SV_IZZ0) = Iy + A * zs * zs;
    DWQB_Value(SV_IYY0) = Iz + A * ys * ys;
    DWQB_Value(SV_IYZ0) = Iyz + A * ys * zs;
  }
  DWQB_Value(SV_IP) = I1 + I2;
  DWQB_Value(SV_ALPHA) = alpha;
  DWQB_Value(SV_I1) = I1;
  DWQB_Value(SV_I2) = I2;
  const double c = std::cos(alpha), s = std::sin(alpha);
  bool first = true;
  double eta_max = 0, eta_min = 0, zeta_max = 0, zeta_min = 0;
  auto track = [&](double y, double z) {
    const double eta = (y - ys) * c + (z - zs) * s, zeta = (z - zs) * c - (y - ys) * s;
    if (first) {
      eta_max = eta_min = eta;
      zeta_max = zeta_min = zeta;
      first = false;
    } else {
      eta_max = std::fmax(eta_max, eta);
      eta_min = std::fmin(eta_min, eta);
      zeta_max = std::fmax(zeta_max, zeta);
      zeta_min = std::fmin(zeta_min, zeta);
    }
  };
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) {
    n->y1 = (n->y - ys) * c + (n->z - zs) * s;
    n->z1 = (n->z - zs) * c - (n->y - ys) * s;
    track(n->y, n->z);
  }
  if (m.exact_strips) {
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
      if (l->length <= 0.0) continue;
      const double ny = -(l->end->z - l->start->z) / l->length * l->t_m / 2.0;
      const double nz = (l->end->y - l->start->y) / l->length * l->t_m / 2.0;
      for (int sgn = -1; sgn <= 1; sgn += 2) {
        track(l->start->y + sgn * ny, l->start->z + sgn * nz);
        track(l->end->y + sgn * ny, l->end->z + sgn * nz);
      }
    }
  }
  if (!given) {
    auto modulus = [](double I, double d) { return std::fabs(d) <= 0.001 ? 0.0 : I / d; };
    DWQB_Value(SV_W1_MAX) = modulus(I1, zeta_max);
    DWQB_Value(SV_W1_MIN) = modulus(I1, zeta_min);
    DWQB_Value(SV_W2_MAX) = modulus(I2, eta_max);
    DWQB_Value(SV_W2_MIN) = modulus(I2, eta_min);
  }
  if (std::fabs(I1) < 0.0001 || std::fabs(I2) < 0.0001) m.status = DWQB_STATUS_PRINCIPAL;
  double r1 = 0, r2 = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    const double ea = l->start->y1, za = l->start->z1, ee = l->end->y1, ze = l->end->z1;
    r1 += l->area / 12.0 * (2 * (za * ea * ea + ze * ee * ee) + Sq(ea + ee) * (za + ze) +
                            3 * (za * za + ze * ze) * (za + ze));
    r2 += l->area / 12.0 * (2 * (ea * za * za + ee * ze * ze) + Sq(za + ze) * (ea + ee) +
                            3 * (ea * ea + ee * ee) * (ea + ee));
  }
  DWQB_Value(SV_R1) = std::fabs(I1) <= 0.001 ? 0.0 : r1 / I1;
  DWQB_Value(SV_R2) = std::fabs(I2) <= 0.001 ? 0.0 : r2 / I2;
}

// ---------------------------------------------------------------------------------------------
// Equal-area axes and plastic moduli

namespace {

// Area on the positive side minus area on the negative side of the axis u = o, u being the
// coordinate selected by the accessor (y for the vertical axis, z for the horizontal one).
template <class Coord>
double Area_Difference(double o, Coord coord) {
  double pos = 0.0, neg = 0.0;
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    const double ua = coord(l->start), ue = coord(l->end);
    const double Ai = l->t_m * l->length, h = l->t_m / 2.0;
    if (std::fabs(ua - o) <= h && std::fabs(ue - o) <= h) {
      const double um = (ua + ue) / 2.0;
      pos += l->length * (um + h - o);
      neg += l->length * (o + h - um);
    } else if (ua >= o && ue >= o) {
      pos += Ai;
    } else if (ua <= o && ue <= o) {
      neg += Ai;
    } else {
      const double da = std::fabs(ua - o), de = std::fabs(ue - o);
      const double fa = da / (da + de);
      if (ua > o) { pos += Ai * fa; neg += Ai * (1.0 - fa); }
      else { neg += Ai * fa; pos += Ai * (1.0 - fa); }
    }
  }
  return pos - neg;
}

template <class Coord>
double Equal_Area_Axis(double A, double start, double lo, double hi, Coord coord) {
  if (!DWQB_Model.line_head) return start;
  const double tol = 1e-4 * std::fabs(A);
  double vlo = A, vhi = -A;
  double o = start;
  for (int trial = 0; trial < 49; ++trial) {
    const double d = Area_Difference(o, coord);
    if (std::fabs(d) < tol || trial == 48) return o;
    const double width = hi - lo;
    if (d > 0.0) { lo = o; vlo = d; } else { hi = o; vhi = d; }
    if (width < 0.001) return o;
    const double denom = vlo - vhi;
    const double frac = denom != 0.0 ? 0.5 * vlo / denom + 0.25 : 0.5;
    o = lo + frac * (hi - lo);
  }
  return o;
}

template <class Coord>
double Plastic_Modulus(double o, Coord coord) {
  double W = 0.0;
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    const double ua = coord(l->start) - o, ue = coord(l->end) - o;
    const double Ai = l->t_m * l->length;
    if ((ua >= 0.0 && ue >= 0.0) || (ua <= 0.0 && ue <= 0.0)) {
      W += Ai * std::fabs((ua + ue) / 2.0);
    } else {
      const double fa = std::fabs(ua) / (std::fabs(ua) + std::fabs(ue));
      W += Ai * fa * std::fabs(ua) / 2.0 + Ai * (1.0 - fa) * std::fabs(ue) / 2.0;
    }
  }
  return W;
}

}  // namespace

void Calc_DWQB_Plastic_Moduli(double A, double y0, double z0) {
  DWQB_Model_Rec& m = DWQB_Model;
  if (!m.line_head) {
    DWQB_Value(SV_YPL) = y0;
    DWQB_Value(SV_ZPL) = z0;
    DWQB_Value(SV_WPLY) = 0.0;
    DWQB_Value(SV_WPLZ) = 0.0;
    return;
  }
  double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
  bool first = true;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) {
    if (first) { ylo = yhi = n->y; zlo = zhi = n->z; first = false; }
    ylo = std::fmin(ylo, n->y); yhi = std::fmax(yhi, n->y);
    zlo = std::fmin(zlo, n->z); zhi = std::fmax(zhi, n->z);
  }
  auto cy = [](const DWQB_Node_Rec* n) { return n->y; };
  auto cz = [](const DWQB_Node_Rec* n) { return n->z; };
  const double o = Equal_Area_Axis(A, y0, ylo, yhi, cy);
  const double v = Equal_Area_Axis(A, z0, zlo, zhi, cz);
  DWQB_Value(SV_YPL) = o;
  DWQB_Value(SV_ZPL) = v;
  DWQB_Value(SV_WPLZ) = Plastic_Modulus(o, cy);
  DWQB_Value(SV_WPLY) = Plastic_Modulus(v, cz);
}

// ---------------------------------------------------------------------------------------------
// Plate chains for the c/t classification

namespace {

double Undirected_Angle(const DWQB_Line_Rec* l) {
  double a = std::atan2(l->end->z - l->start->z, l->end->y - l->start->y);
  while (a <= 0.0) a += M_PI;
  while (a > M_PI) a -= M_PI;
  return a;
}

int List_Index(const DWQB_Line_Rec* line) {
  int i = 0;
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next, ++i)
    if (l == line) return i;
  return -1;
}

// Covered fraction of a chain end: the part of the end line that the side outline pieces leave
// to the neighbouring plates.
double Covered_Fraction(const DWQB_Line_Rec* l, bool at_start, int second_mode) {
  bool any = false;
  double best = 0.0;
  for (int k : {2, 7}) {
    const DWQB_Outline_Piece_Rec& p = l->piece[k];
    if (!DWQB_Piece_In_Use(&p)) continue;
    const double lo = std::fmin(p.s_a, p.s_e), hi = std::fmax(p.s_a, p.s_e);
    const double f = at_start ? (lo + 1.0) / 2.0 : (1.0 - hi) / 2.0;
    if (!any) best = f;
    else best = second_mode ? std::fmin(best, f) : std::fmax(best, f);
    any = true;
  }
  return any ? std::fmax(best, 0.0) : 0.0;
}

}  // namespace

DWQB_Line_Rec* Find_Collinear_Chain_Line(const DWQB_Line_Rec* p, const DWQB_Line_Rec* prev,
                                         const DWQB_Node_Rec* n) {
  if (!p || !n || !p->start || !p->end) return nullptr;
  const double ap = Undirected_Angle(p);
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    if (l == prev || l == p || !l->start || !l->end) continue;
    if (l->start != n && l->end != n) continue;
    if ((l->start == p->start && l->end == p->end) || (l->start == p->end && l->end == p->start)) continue;
    double d = std::fabs(Undirected_Angle(l) - ap);
    d = std::fmod(d, M_PI);
    if (d > M_PI / 2.0) d = M_PI - d;
    if (d < 0.1) return l;
  }
  return nullptr;
}

int Calc_DWQB_Plate_Chains(int outline, int second_mode) {
  DWQB_Model_Rec& m = DWQB_Model;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) l->walk_mark = 0;
  int chains = 0;
  for (DWQB_Line_Rec* p = m.line_head; p; p = p->next) {
    if (p->walk_mark != 0 || !p->start || !p->end) continue;
    if (outline && p->result && p->result->kind == DWQB_KIND_LINE_ALONE) {
      p->support_kind = -2;
      p->walk_mark = -1;
      continue;
    }
    const int id = ++chains;
    p->walk_mark = id;
    double c = p->length, sum = p->length * p->t_m;
    // Extend through nodes of two line ends along collinear lines, on both sides.
    DWQB_Line_Rec* end_line[2] = {p, p};
    DWQB_Node_Rec* end_node[2] = {p->start, p->end};
    bool supported[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
      DWQB_Line_Rec* cur = p;
      DWQB_Line_Rec* prev = nullptr;
      DWQB_Node_Rec* node = side == 0 ? p->start : p->end;
      for (;;) {
        if (node->line_count == 1) break;
        if (node->line_count != 2) { supported[side] = true; break; }
        DWQB_Line_Rec* nx = Find_Collinear_Chain_Line(cur, prev, node);
        if (!nx || nx->walk_mark == id || nx->walk_mark != 0) { supported[side] = true; break; }
        nx->walk_mark = id;
        c += nx->length;
        sum += nx->length * nx->t_m;
        prev = cur;
        cur = nx;
        node = nx->start == node ? nx->end : nx->start;
      }
      end_line[side] = cur;
      end_node[side] = node;
    }
    const int kind = supported[0] ? (supported[1] ? 3 : 1) : (supported[1] ? 2 : 0);
    double red[2] = {0.0, 0.0};
    if (outline && c > 0.0) {
      for (int side = 0; side < 2; ++side) {
        if (!supported[side]) continue;
        const DWQB_Line_Rec* el = end_line[side];
        const bool at_start = end_node[side] == el->start;
        const double q = Covered_Fraction(el, at_start, second_mode);
        if (q <= 0.0) continue;
        const double L = el->length;
        const double t_end = at_start ? el->t_a : el->t_e, t_other = at_start ? el->t_e : el->t_a;
        red[side] = q * L / c;
        c -= q * L;
        sum -= q * L * ((2.0 - q) * t_end + q * t_other) / 2.0;
      }
    }
    double t_mean;
    if (c <= 0.0) {
      c = 0.0;
      t_mean = 1e-6;
    } else {
      t_mean = std::fmax(sum / c, 1e-6);
    }
    const int ia = List_Index(end_line[0]), ie = List_Index(end_line[1]);
    const int end_a = end_node[0] == end_line[0]->end ? 1 : 0;
    const int end_e = end_node[1] == end_line[1]->end ? 1 : 0;
    bool first = true;
    for (DWQB_Line_Rec* l = p; l; l = l->next) {
      if (l->walk_mark != id) continue;
      l->chain_end_a = end_a;
      l->chain_end_e = end_e;
      l->chain_first = ia;
      l->chain_last = ie;
      l->support_kind = first ? kind : -kind;
      l->chain_c = c;
      l->chain_t = t_mean;
      l->chain_red_a = red[0];
      l->chain_red_e = red[1];
      first = false;
    }
  }
  return chains;
}

// ---------------------------------------------------------------------------------------------
// Partial moments of a line strip from its start to the parameter s

void Calc_DWQB_Line_Partial_Moments(const DWQB_Line_Rec* line, double s, double* A, double* Sy,
                                    double* Sz, double* Iyy, double* Izz, double* Iyz) {
  double a = 0, sy = 0, sz = 0, yy = 0, zz = 0, yz = 0;
  if (line && line->has_geometry && s > -1.0) {
    const int n = line->geo.n_seg == 0 ? 1 : 8;
    const double L = line->geo.length;
    const double w = (s + 1.0) / n;
    for (int j = 0; j < n; ++j) {
      const double lo = -1.0 + j * w;
      for (int k = 0; k < 5; ++k) {
        const double x = lo + (GX[k] + 1.0) * w / 2.0;
        double y, z;
        Eval_DWQB_Geometry_Centre_Point(&line->geo, x, &y, &z);
        const double dA = DWQB_Line_Thickness(line, x) * L / 2.0 * GW[k] * w / 2.0;
        a += dA;
        sy += y * dA;
        sz += z * dA;
        yy += y * y * dA;
        zz += z * z * dA;
        yz += y * z * dA;
      }
    }
  }
  if (A) *A = a;
  if (Sy) *Sy = sy;
  if (Sz) *Sz = sz;
  if (Iyy) *Iyy = yy;
  if (Izz) *Izz = zz;
  if (Iyz) *Iyz = yz;
}
