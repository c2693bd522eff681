#include "section_analysis/partial_forces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "profile_data/profile_table.h"
#include "section_model/dwqb_model.h"

namespace {

constexpr double Sqrt3 = 1.7320508075688772;
constexpr double Pi = std::numbers::pi;

// ---- plates (kinds 2 and 3) -----------------------------------------------------------------

struct Plate {
  bool present = false;
  double y = 0, z = 0, b = 0, t = 0, A = 0, IT = 0;
};

double Shear_Utilisation(double V, double Mxp, const Plate& p, double f_yd) {
  const double tau_V = V / p.A;
  const double d = (2.0 * p.b - p.t) * p.t * p.t;
  const double tau_T = d > 0.0 ? 2.0 * std::fabs(Mxp) / d : 0.0;
  const double tau = tau_T + std::sqrt(tau_V * tau_V + tau_T * tau_T);
  return Sqrt3 * tau / f_yd;
}

// Admissible normal force of a flange under its bending moment M_Sa (m = M_Sa/M_pl) with the
// eccentricity e = 2·(y − y_ref)/b of its centre.
void Flange_Range(double N_pl, double m, double e, double* lower, double* upper) {
  const double e2 = 1.0 + e * e;
  auto root = [](double x) { return std::sqrt(std::max(0.0, x)); };
  *lower = m >= 2.0 * e ? -N_pl * (e + root(e2 - m)) : N_pl * (e - root(e2 + m));
  *upper = -m >= 2.0 * e ? N_pl * (e + root(e2 + m)) : N_pl * (root(e2 - m) - e);
}

// Utilisation of a value within a range about its centre; 1000 for a degenerate range.
double Range_Utilisation(double x, double lower, double upper) {
  const double c = 0.5 * (lower + upper);
  const double limit = x >= c ? upper : lower;
  if (std::fabs(limit - c) <= 1e-12 * (1.0 + std::fabs(c))) return std::fabs(x - c) <= 0.0 ? 0.0 : 1000.0;
  return (x - c) / (limit - c);
}

void Plates_Core(const double* F, const double* mat, const TSV_Section_Rec* s, TSV_Result_Rec* r) {
  double N = F[0], Vy = F[1], Vz = F[2], Tt = F[3], My = F[4], Mz = F[5], Tw = F[6], B = F[7];
  if (s->alpha != 0.0) {
    const double c = std::cos(s->alpha), sn = std::sin(s->alpha);
    const double vy = Vy, vz = Vz, my = My, mz = Mz;
    Vy = vy * c + vz * sn;
    Vz = vz * c - vy * sn;
    My = my * c + mz * sn;
    Mz = mz * c - my * sn;
  }
  const double* p = s->plate;
  const double yr = p[TSV_REF_Y], zr = p[TSV_REF_Z];
  Plate top, web, bottom;
  top.y = p[TSV_TOP_Y]; top.z = p[TSV_TOP_Z]; top.b = p[TSV_B_TOP]; top.t = p[TSV_T_TOP];
  web.y = p[TSV_WEB_Y]; web.z = p[TSV_WEB_Z]; web.b = p[TSV_H_WEB]; web.t = p[TSV_T_WEB];
  bottom.y = p[TSV_BOTTOM_Y]; bottom.z = p[TSV_BOTTOM_Z]; bottom.b = p[TSV_B_BOTTOM]; bottom.t = p[TSV_T_BOTTOM];
  double sum_A = 0, sum_Ay = 0, sum_Az = 0, sum_IT = 0;
  for (Plate* q : {&top, &web, &bottom}) {
    q->present = q->b > 0.0 && q->t > 0.0;
    if (!q->present) continue;
    q->A = q->b * q->t;
    q->IT = q->t * q->t * q->A / 3.0;
    sum_A += q->A;
    sum_Ay += q->A * q->y;
    sum_Az += q->A * q->z;
    sum_IT += q->IT;
  }
  const double f_yd = mat[1];
  if (!web.present || !(top.present || bottom.present) || !(f_yd > 0.0)) return;
  r->flags = TSV_STARTED | TSV_WEB | (top.present ? TSV_TOP_FLANGE : 0) | (bottom.present ? TSV_BOTTOM_FLANGE : 0);
  r->f_yd = f_yd;
  r->tau_Rd = f_yd / Sqrt3;
  const double y_pc = sum_Ay / sum_A, z_pc = sum_Az / sum_A;
  // Moments about the reference point and about the centroid of the plates.
  const double My_ref = My + N * (s->z_s - zr);
  const double Mz_pc = Mz + N * (y_pc - s->y_s);
  const double dyo = top.y - yr, dzo = top.z - zr, dyu = bottom.y - yr, dzu = bottom.z - zr;
  const double dzs = web.z - zr;
  const double R = Vz * (s->y_M - yr) - Vy * (s->z_M - zr) + Tw;
  const double e = -((top.present ? top.A * dyo * dzo : 0.0) + (bottom.present ? bottom.A * dyu * dzu : 0.0)) / sum_A;
  const double Q = My_ref * (s->y_M - yr) + Mz_pc * (s->z_M - zr) + N * e + B;
  if (top.present && bottom.present) {
    const double h = bottom.z - top.z;
    if (h != 0.0) {
      r->V_o = (Vy * dzu + R) / h;
      r->V_u = -(R + Vy * dzo) / h;
      r->MSa_o = (Mz_pc * dzu - Q) / h;
      r->MSa_u = (Q - Mz_pc * dzo) / h;
    }
  } else if (top.present) {
    r->V_o = Vy;
    r->MSa_o = Mz_pc;
  } else {
    r->V_u = Vy;
    r->MSa_u = Mz_pc;
  }
  r->V_s = Vz;
  if (sum_IT > 0.0) {
    r->Mxp_o = top.present ? Tt * top.IT / sum_IT : 0.0;
    r->Mxp_u = bottom.present ? Tt * bottom.IT / sum_IT : 0.0;
    r->Mxp_s = Tt * web.IT / sum_IT;
  }
  r->N = N;
  r->My_model = My_ref - N * (z_pc - zr);
  r->My_s = My;

  // Shear.
  r->U_tau_s = Shear_Utilisation(r->V_s, r->Mxp_s, web, f_yd);
  r->U_tau = r->U_tau_s;
  if (top.present) r->U_tau = std::max(r->U_tau, r->U_tau_o = Shear_Utilisation(r->V_o, r->Mxp_o, top, f_yd));
  if (bottom.present) r->U_tau = std::max(r->U_tau, r->U_tau_u = Shear_Utilisation(r->V_u, r->Mxp_u, bottom, f_yd));
  if (!(r->U_tau <= 1.0)) return;
  auto rho = [](double u) { return std::sqrt(std::max(0.0, 1.0 - u * u)); };
  r->rho_s = rho(r->U_tau_s);
  if (top.present) r->rho_o = rho(r->U_tau_o);
  if (bottom.present) r->rho_u = rho(r->U_tau_u);
  r->flags |= TSV_SHEAR;

  // Flange bending.
  double lo_o = 0, hi_o = 0, lo_u = 0, hi_u = 0;
  auto flange = [&](const Plate& q, double rho_q, double M_Sa, double* U, double* lo, double* hi) {
    const double N_pl = rho_q * f_yd * q.A, M_pl = N_pl * q.b / 4.0;
    const double ecc = 2.0 * (q.y - yr) / q.b;
    if (M_pl > 0.0) {
      *U = std::fabs(M_Sa) / M_pl / (1.0 + ecc * ecc);
      if (*U <= 1.0) Flange_Range(N_pl, M_Sa / M_pl, ecc, lo, hi);
    } else {
      *U = M_Sa != 0.0 ? 1000.0 : 0.0;
    }
  };
  r->U_MS = 0.0;
  if (top.present) {
    flange(top, r->rho_o, r->MSa_o, &r->U_MS_o, &lo_o, &hi_o);
    r->U_MS = std::max(r->U_MS, r->U_MS_o);
  }
  if (bottom.present) {
    flange(bottom, r->rho_u, r->MSa_u, &r->U_MS_u, &lo_u, &hi_u);
    r->U_MS = std::max(r->U_MS, r->U_MS_u);
  }
  if (!(r->U_MS <= 1.0)) return;
  r->flags |= TSV_FLANGE_BENDING;

  // Normal force.
  const double P = r->rho_s * f_yd * web.A;
  r->N_lim[0] = lo_o; r->N_lim[1] = hi_o;
  r->N_lim[2] = lo_u; r->N_lim[3] = hi_u;
  r->N_lim[4] = -P;   r->N_lim[5] = P;
  r->N_lim[6] = lo_o + lo_u - P;
  r->N_lim[7] = hi_o + hi_u + P;
  r->U_N = Range_Utilisation(N, r->N_lim[6], r->N_lim[7]);
  if (!(r->U_N <= 1.0)) return;
  r->flags |= TSV_NORMAL_FORCE;

  // y-moment: the extreme moments about the reference point over the splits of N into the
  // flanges and the web (web plastic under its own normal force).
  const double tol = 1e-9 * (1.0 + std::fabs(r->N_lim[7] - r->N_lim[6]));
  double M_min = 0, M_max = 0;
  bool any = false;
  auto web_term = [&](double Ns) { return P > 0.0 ? web.b / 4.0 * (P * P - Ns * Ns) / P : 0.0; };
  auto candidate = [&](double No, double Nu, double Ns) {
    if (No < lo_o - tol || No > hi_o + tol || Nu < lo_u - tol || Nu > hi_u + tol || std::fabs(Ns) > P + tol) return;
    const double base = No * dzo + Nu * dzu + Ns * dzs, w = web_term(std::clamp(Ns, -P, P));
    if (!any) { M_min = base - w; M_max = base + w; any = true; return; }
    M_min = std::min(M_min, base - w);
    M_max = std::max(M_max, base + w);
  };
  for (double No : {lo_o, hi_o})
    for (double Nu : {lo_u, hi_u}) candidate(No, Nu, N - No - Nu);
  for (double Ns : {-P, P}) {
    for (double No : {lo_o, hi_o}) candidate(No, N - Ns - No, Ns);
    for (double Nu : {lo_u, hi_u}) candidate(N - Ns - Nu, Nu, Ns);
  }
  if (!any) return;
  r->My_lim[0] = M_min - N * (z_pc - zr);
  r->My_lim[1] = M_max - N * (z_pc - zr);
  r->My_lim[2] = M_min - N * (s->z_s - zr);
  r->My_lim[3] = M_max - N * (s->z_s - zr);
  r->U_My = Range_Utilisation(r->My_s, r->My_lim[2], r->My_lim[3]);
  r->flags |= TSV_Y_MOMENT | TSV_DONE;
  r->U = std::max({r->U_My, r->U_N, r->U_tau, r->U_MS});
}

// ---- tubes and round bars (kinds 1 and 14) --------------------------------------------------

void Tube_Core(const double* F, const double* mat, const TSV_Section_Rec* s, TSV_Result_Rec* r) {
  const double f_yd = mat[1];
  const double D = s->plate[TSV_H_WEB], t = s->plate[TSV_T_WEB];
  const double ra = D / 2.0, ri = ra - t;
  const double A1 = ra * ra - ri * ri, W1 = ra * ra * ra - ri * ri * ri;
  if (!(f_yd > 0.0) || !(A1 > 0.0) || !(W1 > 0.0)) return;
  const double N = F[0], V = std::hypot(F[1], F[2]), Tt = F[3], M = std::hypot(F[4], F[5]);
  r->f_yd = f_yd;
  r->tau_Rd = f_yd / Sqrt3;
  r->V_s = V;
  r->Mxp_s = Tt;
  r->N = N;
  r->My_model = r->My_s = M;
  const double tau = V / (2.0 * A1) + std::fabs(Tt) * 3.0 / (2.0 * Pi * W1);
  r->U_tau = r->U_tau_s = Sqrt3 * tau / f_yd;
  r->flags = 0xC00010;
  if (!(r->U_tau <= 1.0)) return;
  const double rho = std::sqrt(std::max(0.0, 1.0 - r->U_tau * r->U_tau));
  r->rho_s = rho;
  r->flags = 0xC00011;
  const double N_pl = rho * Pi * A1 * f_yd;
  r->N_lim[4] = r->N_lim[6] = -N_pl;
  r->N_lim[5] = r->N_lim[7] = N_pl;
  r->U_N = N_pl > 0.0 ? std::fabs(N) / N_pl : (N != 0.0 ? 1000.0 : 0.0);
  if (!(r->U_N <= 1.0)) return;
  const double M_pl = rho * 4.0 / 3.0 * W1 * f_yd;
  const double M_lim = M_pl * std::cos(Pi / 2.0 * r->U_N);
  r->My_lim[0] = r->My_lim[2] = -M_lim;
  r->My_lim[1] = r->My_lim[3] = M_lim;
  const double m = M_pl > 0.0 ? M / M_pl : (M != 0.0 ? 1000.0 : 0.0);
  r->U_My = m <= 1.0 ? std::max(m, 2.0 / Pi * std::asin(m) + r->U_N) : std::max(m, m + r->U_N);
  r->U = std::max({r->U_My, r->U_N, r->U_tau});
  r->flags = 0x1C0001F;
}

// ---- flat bars (kind 15) --------------------------------------------------------------------

void Flat_Bar_Core(const double* F, const double* mat, const TSV_Section_Rec* s, TSV_Result_Rec* r) {
  const double f_yd = mat[1];
  const double h = s->plate[TSV_H_WEB], w = s->plate[TSV_T_WEB];
  if (!(f_yd > 0.0) || !(h > 0.0) || !(w > 0.0)) return;
  // The strong axis lies across the larger side: with the larger side along z it is the y axis.
  const bool y_strong = h >= w;
  const double b = y_strong ? h : w, t = y_strong ? w : h;
  const double M1 = y_strong ? F[4] : F[5], M2 = y_strong ? F[5] : F[4];
  const double N = F[0], V = std::hypot(F[1], F[2]), Tt = F[3];
  r->f_yd = f_yd;
  r->tau_Rd = f_yd / Sqrt3;
  r->V_s = V;
  r->Mxp_s = Tt;
  r->N = N;
  r->My_model = r->My_s = M1;
  r->MSa_o = M2;
  const double tau_V = V / (b * t), tau_T = 2.0 * std::fabs(Tt) / ((2.0 * b - t) * t * t);
  const double tau = tau_T + std::sqrt(tau_T * tau_T + tau_V * tau_V);
  r->U_tau = r->U_tau_s = Sqrt3 * tau / f_yd;
  r->rho_s = 1.0;
  const double N_pl = b * t * f_yd;
  r->N_lim[4] = r->N_lim[6] = -N_pl;
  r->N_lim[5] = r->N_lim[7] = N_pl;
  r->U_N = std::fabs(N) / N_pl;
  const double m1 = 2.0 * std::fabs(M1) / (b * N_pl);
  r->U_My = m1 + std::sqrt(m1 * m1 + r->U_N * r->U_N);
  const double m2 = 2.0 * std::fabs(M2) / (t * N_pl);
  r->U_MS = m2 + std::sqrt(m2 * m2 + r->U_My * r->U_My);
  r->U = std::sqrt(r->U_tau * r->U_tau + r->U_MS * r->U_MS);
  r->flags = 0x148001F;
}

double Core_Utilisation(const TSV_Result_Rec& r) {
  if (r.U >= 0.0 && (r.flags & 0xF) == 0xF) return r.U;
  return std::max({0.0, r.U_tau, r.U_MS, r.U_N, r.U_My});
}

// ---- section layouts ------------------------------------------------------------------------

struct Layout {
  int kind = 0;
  float plate[TSV_Plate_Count] = {};
};

void Set_Flange(Layout* l, bool top, double y, double z, double b, double t) {
  l->plate[top ? TSV_TOP_Y : TSV_BOTTOM_Y] = static_cast<float>(y);
  l->plate[top ? TSV_TOP_Z : TSV_BOTTOM_Z] = static_cast<float>(z);
  l->plate[top ? TSV_B_TOP : TSV_B_BOTTOM] = static_cast<float>(b);
  l->plate[top ? TSV_T_TOP : TSV_T_BOTTOM] = static_cast<float>(t);
}
void Set_Web(Layout* l, double y, double z, double h, double t) {
  l->plate[TSV_WEB_Y] = static_cast<float>(y);
  l->plate[TSV_WEB_Z] = static_cast<float>(z);
  l->plate[TSV_H_WEB] = static_cast<float>(h);
  l->plate[TSV_T_WEB] = static_cast<float>(t);
}

// The plate layout of a shape (types of the builder) with h, b, s (web), t (flange) in cm,
// centred on the middle of the section's extent. 0 when the method does not cover it.
int Make_Layout(int shape, double h, double b, double s, double t, bool variant, Layout* l) {
  switch (shape) {
    case 1:  // I
      l->kind = TSV_KIND_THREE_PLATES;
      Set_Flange(l, true, 0.0, -(h - t) / 2.0, b, t);
      Set_Flange(l, false, 0.0, (h - t) / 2.0, b, t);
      Set_Web(l, 0.0, 0.0, h - t, s);
      return 1;
    case 2:  // T: flange at the top
      l->kind = TSV_KIND_TWO_PLATES;
      Set_Flange(l, true, 0.0, -(h - t) / 2.0, b, t);
      Set_Web(l, 0.0, t / 2.0, h - t, s);
      return 1;
    case 3:  // U: web at the back
      l->kind = TSV_KIND_THREE_PLATES;
      Set_Flange(l, true, 0.0, -(h - t) / 2.0, b, t);
      Set_Flange(l, false, 0.0, (h - t) / 2.0, b, t);
      Set_Web(l, (b - s) / 2.0, 0.0, h - 2.0 * t, s);
      return 1;
    case 4:  // rectangular hollow: the two webs as one
      if (!variant) return 0;
      l->kind = TSV_KIND_THREE_PLATES;
      Set_Flange(l, true, 0.0, -(h - t) / 2.0, b, t);
      Set_Flange(l, false, 0.0, (h - t) / 2.0, b, t);
      Set_Web(l, 0.0, 0.0, h - 2.0 * t, 2.0 * s);
      return 1;
    case 5:  // L: the horizontal leg at the bottom, the vertical leg at the right
      if (variant) return 0;
      l->kind = TSV_KIND_TWO_PLATES;
      Set_Flange(l, false, 0.0, (h - t) / 2.0, b, t);
      Set_Web(l, (b - s) / 2.0, -t / 2.0, h - t, s);
      return 1;
    case 6: {  // Z: flanges offset to opposite sides
      if (variant) return 0;
      l->kind = TSV_KIND_THREE_PLATES;
      const double off = (2.0 * b - s) / 4.0;
      Set_Flange(l, true, off, -(h - t) / 2.0, b, t);
      Set_Flange(l, false, -off, (h - t) / 2.0, b, t);
      Set_Web(l, 0.0, 0.0, h - t, s);
      return 1;
    }
    default: return 0;
  }
}

// Forces and section values of a turned profile in the profile's own axes: the model's axes
// (y', z') are (−z, y) of the profile.
void Turn_Back(double* F, TSV_Section_Rec* s) {
  const double Vy = F[1], Vz = F[2], My = F[4], Mz = F[5];
  F[1] = Vz;
  F[2] = -Vy;
  F[4] = Mz;
  F[5] = -My;
  const double ys = s->y_s, zs = s->z_s, yM = s->y_M, zM = s->z_M;
  s->y_s = zs;
  s->z_s = -ys;
  s->y_M = zM;
  s->z_M = -yM;
}

void Print_Plain(std::FILE* f, const char* text) { Print_List_Text(f, "%s", text); }

}  // namespace

int Calc_TSV_Partial_Forces(const double* forces, const double* material, const TSV_Section_Rec* section,
                            TSV_Result_Rec* result, int* load_increase) {
  if (load_increase) *load_increase = 1;
  if (!result) return 0;
  Default_TSV_Result(result);
  if (!forces || !material || !section) return 1;
  switch (section->kind) {
    case TSV_KIND_TWO_PLATES:
    case TSV_KIND_THREE_PLATES: Plates_Core(forces, material, section, result); break;
    case TSV_KIND_TUBE:
    case TSV_KIND_ROUND_BAR: Tube_Core(forces, material, section, result); break;
    case TSV_KIND_FLAT_BAR:
      Flat_Bar_Core(forces, material, section, result);
      if (load_increase) *load_increase = 0;
      break;
    default: break;
  }
  return 1;
}

int Calc_TSV_With_Load_Increase(const double* forces, const double* material, const TSV_Section_Rec* section,
                                TSV_Result_Rec* result) {
  int increase = 1;
  const int r = Calc_TSV_Partial_Forces(forces, material, section, result, &increase);
  if (!r || !forces || !material || !section) return r;
  const double f = Core_Utilisation(*result);
  constexpr double Low = 0.995, High = 1.0, Target = 0.9975, Band = 0.0025;
  if ((result->flags & TSV_STARTED) && increase && f > 0.005 && (f < Low || f > High)) {
    auto g = [&](double lambda) {
      double scaled[8];
      for (int i = 0; i < 8; ++i) scaled[i] = forces[i] * lambda;
      TSV_Result_Rec t;
      Calc_TSV_Partial_Forces(scaled, material, section, &t, nullptr);
      return Core_Utilisation(t);
    };
    auto in_band = [&](double u) { return std::fabs(u - Target) <= Band; };
    double lo = 1.0, g_lo = f, hi = 1.0, g_hi = f;
    double accepted = 0.0, best = 1.0, best_gap = std::fabs(f - Target);
    auto note = [&](double lambda, double u) {
      if (std::fabs(u - Target) < best_gap) { best = lambda; best_gap = std::fabs(u - Target); }
      if (in_band(u) && accepted == 0.0) accepted = lambda;
    };
    bool bracket = false;
    // Bracket.
    if (f > High) {
      double lambda = 0.9 / f;
      for (int step = 0; step < 100 && accepted == 0.0; ++step) {
        const double u = g(lambda);
        note(lambda, u);
        if (accepted != 0.0) break;
        if (u < Target) { lo = lambda; g_lo = u; bracket = true; break; }
        hi = lambda;
        g_hi = u;
        lambda *= 0.5;
      }
    } else {
      double lambda = 1.1 / f;
      for (int step = 0; step < 100 && accepted == 0.0; ++step) {
        const double u = g(lambda);
        note(lambda, u);
        if (accepted != 0.0) break;
        if (u > Target) { hi = lambda; g_hi = u; bracket = true; break; }
        lo = lambda;
        g_lo = u;
        lambda *= 2.0;
      }
    }
    // Zero search of g(λ) − 0.9975: interpolation kept within 0.02 … 0.98 of the bracket.
    for (int step = 0; bracket && accepted == 0.0 && step < 100; ++step) {
      const double width = hi - lo;
      if (width <= 2e-12 * std::fabs(hi) + 5e-13) break;
      double share = g_hi != g_lo ? (Target - g_lo) / (g_hi - g_lo) : 0.5;
      share = std::clamp(share, 0.02, 0.98);
      const double lambda = lo + share * width;
      const double u = g(lambda);
      note(lambda, u);
      if (u < Target) { lo = lambda; g_lo = u; }
      else { hi = lambda; g_hi = u; }
    }
    // Final halving of what is left of the bracket.
    for (int step = 0; bracket && accepted == 0.0 && step < 100; ++step) {
      if (hi - lo <= 2e-12 * std::fabs(hi) + 5e-13) break;
      const double lambda = 0.5 * (lo + hi);
      const double u = g(lambda);
      note(lambda, u);
      if (u < Target) lo = lambda;
      else hi = lambda;
    }
    const double lambda = accepted != 0.0 ? accepted : best;
    if (lambda > 0.0) {
      const double U_pl = 1.0 / lambda;
      if (result->flags & TSV_DONE) {
        if (result->U <= 1.0) result->U = std::max(result->U, U_pl);
        else if (U_pl > 1.0) result->U = U_pl;
      } else if (U_pl > 1.0) {
        result->U = U_pl;
        result->flags |= TSV_DONE;
      }
    }
  }
  if (result->U > 990000.0) std::printf("tsv: result->U > 0.99e6\n");
  return r;
}

int Calc_TSV_For_Check_Options(const double* forces, const double* material, const Section_Input_Rec* input,
                               const Section_Check_Options_Rec* options, const Section_Name_Rec* name,
                               TSV_Result_Rec* result) {
  (void)input;
  if (!result) return 0;
  if (!forces || !material || !options) {
    Default_TSV_Result(result);
    return 1;
  }
  TSV_Section_Rec s;
  const int mode = Get_TSV_Mode(options);
  s.kind = mode & MODE_KIND_MASK;
  s.option = (mode >> MODE_OPTION_SHIFT) & MODE_OPTION_MASK;
  for (int i = 0; i < TSV_Plate_Count; ++i) s.plate[i] = options->v[OPT_METHOD_BLOCK + i];
  s.alpha = DWQB_Value(SV_ALPHA);
  s.y_s = DWQB_Value(SV_YS);
  s.z_s = DWQB_Value(SV_ZS);
  s.y_M = DWQB_Value(SV_YM);
  s.z_M = DWQB_Value(SV_ZM);
  double F[8];
  for (int i = 0; i < 8; ++i) F[i] = forces[i];
  if (Is_Section_Turned(name) && (s.kind == TSV_KIND_TWO_PLATES || s.kind == TSV_KIND_THREE_PLATES)) {
    s.alpha = 0.0;
    Turn_Back(F, &s);
  }
  return Calc_TSV_With_Load_Increase(F, material, &s, result);
}

int Calc_TSV_For_Section_Input(int option_word, const Section_Input_Rec* input, Section_Check_Options_Rec* options,
                               const Section_Name_Rec* name, int flags) {
  if (!input || !options) return 2;
  Set_TSV_Mode(options, 0);
  for (int i = 0; i < Method_Block_Count; ++i) options->v[OPT_METHOD_BLOCK + i] = 0.0f;
  if (input->section_type == SECTION_TYPE_IMPORTED) return 2;
  const bool variant = (flags & 1) != 0;
  const bool turned = Is_Section_Turned(name) != 0;
  Layout l;
  if (input->library_row > 0) {
    char text[40];
    Get_Section_Name_Text(name, text, sizeof text);
    float row[Profile_Table_Value_Count] = {};
    char info[8] = {};
    if (Read_Profile_Table_Row(text, row, info) <= 0 || info[0] == 'E') return 2;
    const double h = row[0], b = row[1], s = row[2], t = row[3];
    const int shape = Get_Profile_Shape_Type(text);
    switch (shape) {
      case 1:
        if (turned && variant) return 2;
        Make_Layout(1, h, b, s, t, false, &l);
        break;
      case 2:
        if (turned && variant) return 2;
        Make_Layout(2, h, b, s, t, false, &l);
        break;
      case 3:
      case 4:
      case 5:
      case 6:
        if (!Make_Layout(shape, h, b, s, t, variant, &l)) return 2;
        break;
      case 7:
        l.kind = TSV_KIND_TUBE;
        Set_Web(&l, 0.0, 0.0, h, s);
        break;
      case 11:
        l.kind = TSV_KIND_FLAT_BAR;
        if (turned) Set_Web(&l, 0.0, 0.0, b, h);
        else Set_Web(&l, 0.0, 0.0, h, b);
        break;
      case 12:
        l.kind = TSV_KIND_ROUND_BAR;
        Set_Web(&l, 0.0, 0.0, h, h / 2.0);
        break;
      default: return 2;
    }
  } else {
    const float* d = options->v + OPT_AREA;
    const double h = d[0], b = d[1], s = d[2], t = d[3];
    switch (input->section_type) {
      case 1:
      case 2:
      case 3:
      case 5:
      case 6:
        if (!Make_Layout(input->section_type, h, b, s, t, variant, &l)) return 2;
        break;
      case 4:
        if (!Make_Layout(4, h, b, s, t, variant, &l)) return 2;
        break;
      case 7:
        l.kind = TSV_KIND_TUBE;
        Set_Web(&l, 0.0, 0.0, h, s);
        break;
      case 11:
        l.kind = TSV_KIND_FLAT_BAR;
        Set_Web(&l, 0.0, 0.0, h, b);
        break;
      case 12:
        // Round bar: the wall reaches from the surface to the inner diameter (0 for a solid bar).
        l.kind = TSV_KIND_ROUND_BAR;
        Set_Web(&l, 0.0, 0.0, h, (h - b) / 2.0);
        break;
      case 13: {
        // General I: H, t_o, t_u, t_w, b_o, b_u as the builder reads them.
        const double H = d[0], to = d[1], tu = d[2], tw = d[3], bo = d[4], bu = d[5];
        l.kind = TSV_KIND_THREE_PLATES;
        const double zo = -(H - to) / 2.0, zu = (H - tu) / 2.0;
        Set_Flange(&l, true, 0.0, zo, bo, to);
        Set_Flange(&l, false, 0.0, zu, bu, tu);
        Set_Web(&l, 0.0, (zo + zu) / 2.0, zu - zo, tw);
        break;
      }
      default: return 2;  // boxes, Pi sections and turned I sections are not covered
    }
  }
  Set_TSV_Mode(options, l.kind | ((option_word & MODE_OPTION_MASK) << MODE_OPTION_SHIFT) | MODE_PREPARED);
  float* block = Get_TSV_Plate_Block(options);
  for (int i = 0; i < TSV_Plate_Count; ++i) block[i] = l.plate[i];
  // The plastic shape factors from the plate model at the first yield moments.
  if (Build_DWQB_From_Values(nullptr, input, name, options->v + OPT_AREA, 1, nullptr, nullptr) < 1) {
    const double t_mm = 10.0 * DWQB_Value(SV_TMAXT);
    const double f_y = 0.1 * Get_Steel_Grade_Fy(Make_Check_Grade_Word(nullptr, input->descriptor_kind), t_mm);
    const double material[2] = {f_y, f_y};
    const double W_y = std::min(std::fabs(DWQB_Value(SV_W1_MAX)), std::fabs(DWQB_Value(SV_W1_MIN)));
    const double W_z = std::min(std::fabs(DWQB_Value(SV_W2_MAX)), std::fabs(DWQB_Value(SV_W2_MIN)));
    for (int axis = 0; axis < 2; ++axis) {
      double F[8] = {};
      F[axis == 0 ? 4 : 5] = f_y * (axis == 0 ? W_y : W_z);
      TSV_Result_Rec r;
      Calc_TSV_For_Check_Options(F, material, input, options, name, &r);
      if ((r.flags & TSV_STARTED) && r.U > 0.0) options->v[axis == 0 ? OPT_ALPHA_PL_Y : OPT_ALPHA_PL_Z] = static_cast<float>(1.0 / r.U);
    }
  }
  return 3;
}

int Calc_TSV_For_Section_Input_Plain(int option_word, const Section_Input_Rec* input,
                                     Section_Check_Options_Rec* options, const Section_Name_Rec* name) {
  return Calc_TSV_For_Section_Input(option_word, input, options, name, 0);
}

int Check_TSV_Applicable(const Section_Input_Rec* input, int spatial, const Section_Name_Rec* name, int variant) {
  (void)spatial;
  if (!input || input->section_type == SECTION_TYPE_IMPORTED) return 0;
  if (input->library_row > 0) {
    char text[40];
    Get_Section_Name_Text(name, text, sizeof text);
    switch (Get_Profile_Shape_Type(text)) {
      case 1: case 7: case 11: case 12: return 1;
      case 2: case 3: return Is_Section_Turned(name) ? 0 : 1;
      case 4: return variant ? 1 : 0;
      case 5: case 6: return variant ? 0 : 1;
      default: return 0;
    }
  }
  switch (input->section_type) {
    case 1: case 3: case 6: case 7: case 11: case 12: case 13: return 1;
    case 4: case 8: case 9: case 10: case 14: return variant ? 1 : 0;
    case 2: case 5: return variant ? 0 : 1;
    default: return 0;
  }
}

int Check_TSV_Section_Kind(const Section_Input_Rec* input, int spatial, const Section_Name_Rec* name) {
  return Check_TSV_Applicable(input, spatial, name, 0);
}

const char* Get_TSV_Failure_Text(const TSV_Result_Rec* result, int kind) {
  const int f = result ? result->flags : 0;
  if (!(f & TSV_STARTED)) return "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"_cp;
  if (!(f & TSV_SHEAR)) return "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"_cp;
  if (!(f & TSV_FLANGE_BENDING)) {
    if (kind == TSV_KIND_TUBE || kind == TSV_KIND_ROUND_BAR || kind == TSV_KIND_FLAT_BAR)
      return "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
    return "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
  }
  if (!(f & TSV_NORMAL_FORCE))
    return "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!╬r\n"_cp;
  if (!(f & TSV_Y_MOMENT))
    return "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!╬r\n"_cp;
  return nullptr;
}

int Print_TSV_Result(std::FILE* stream, int word, const char* prefix, const TSV_Result_Rec* r) {
  (void)word;
  if (!stream || !r) return 0;
  if (!prefix) prefix = "";
  const int f = r->flags;
  if (!(f & TSV_STARTED)) return 1;
  const char* le = "\xF3";     // ≤ of the list font
  const char* res = "\x88";    // between a resistance and its utilisation
  const char* tau = "\xD6";
  const char* rho = "\xBB";
  if (f & TSV_TUBE_LAYOUT) {
    Print_List_Text(stream, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, prefix,
                    r->V_s, 0.01 * r->Mxp_s, res, tau, r->U_tau);
    if (f & TSV_SHEAR) {
      Print_List_Text(stream, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"_cp, prefix, rho, "s", r->rho_s);
      if (f & TSV_FLANGE_BENDING || r->U_N >= 0.0)
        Print_List_Text(stream, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp,
                        prefix, r->N_lim[6], le, le, r->N_lim[7], r->N, res, r->U_N);
      if (f & TSV_Y_MOMENT) {
        Print_List_Text(stream, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                        prefix, 0.01 * r->My_lim[2], le, le, 0.01 * r->My_lim[3], 0.01 * r->My_s, res, r->U_My);
        Print_List_Text(stream, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"_cp, prefix, "pl", r->U);
      }
    }
  } else if (f & TSV_FLAT_BAR_LAYOUT) {
    Print_List_Text(stream, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, prefix,
                    r->V_s, 0.01 * r->Mxp_s, res, tau, r->U_tau);
    Print_List_Text(stream, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                    prefix, r->N, 0.01 * r->My_s, res, r->U_My);
    Print_List_Text(stream, "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"_cp,
                    prefix, 0.01 * r->MSa_o, r->U_My, res, r->U_MS);
    Print_List_Text(stream, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"_cp, prefix, "pl", r->U);
  } else {
    const bool top = f & TSV_TOP_FLANGE, bottom = f & TSV_BOTTOM_FLANGE;
    if (top)
      Print_List_Text(stream, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n"_cp,
                      prefix, r->V_o, 0.01 * r->Mxp_o, 0.01 * r->MSa_o);
    if (bottom)
      Print_List_Text(stream, "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n"_cp,
                      prefix, r->V_u, 0.01 * r->Mxp_u, 0.01 * r->MSa_u);
    Print_List_Text(stream, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"_cp, prefix, r->V_s,
                    0.01 * r->Mxp_s);
    Print_List_Text(stream, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"_cp, prefix,
                    r->N, 0.01 * r->My_s);
    Print_List_Text(stream, "%sAusnutzung aus Schub:"_cp, prefix);
    if (top) Print_List_Text(stream, "%s  U╬\\%s,o╬r = %.3f"_cp, "", tau, r->U_tau_o);
    if (bottom) Print_List_Text(stream, "%s  U╬\\%s,u╬r = %.3f"_cp, "", tau, r->U_tau_u);
    Print_List_Text(stream, "%s  U╬\\%s,s╬r = %.3f"_cp, "", tau, r->U_tau_s);
    Print_List_Text(stream, "  %s  U╬\\%s╬r = %.3f\n"_cp, res, tau, r->U_tau);
    if (f & TSV_SHEAR) {
      Print_List_Text(stream, "%sReduktionsfaktoren der Streckgrenzen: "_cp, prefix);
      if (top) Print_List_Text(stream, "%s  %s╬\\y,%s,o╬r = %.3f"_cp, "", rho, tau, r->rho_o);
      if (bottom) Print_List_Text(stream, "%s  %s╬\\y,%s,u╬r = %.3f"_cp, "", rho, tau, r->rho_u);
      Print_List_Text(stream, "%s  %s╬\\y,%s,s╬r = %.3f"_cp, "", rho, tau, r->rho_s);
      Print_Plain(stream, "\n");
      Print_List_Text(stream, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "_cp, prefix);
      if (top) Print_List_Text(stream, "%s  U╬\\MS,o╬r = %.3f"_cp, "", r->U_MS_o);
      if (bottom) Print_List_Text(stream, "%s  U╬\\MS,u╬r = %.3f"_cp, "", r->U_MS_u);
      Print_List_Text(stream, "  %s  U╬\\MS╬r = %.3f\n"_cp, res, r->U_MS);
    }
    if (f & TSV_FLANGE_BENDING) {
      if (top) Print_List_Text(stream, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"_cp, prefix, r->N_lim[0], le, le, r->N_lim[1]);
      if (bottom) Print_List_Text(stream, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"_cp, prefix, r->N_lim[2], le, le, r->N_lim[3]);
      Print_List_Text(stream, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"_cp, prefix, r->N_lim[4], le, le, r->N_lim[5]);
      Print_List_Text(stream, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp, prefix, r->N_lim[6], le,
                      le, r->N_lim[7], res, r->U_N);
    }
    if (f & TSV_Y_MOMENT)
      Print_List_Text(stream, "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                      prefix, 0.01 * r->My_lim[2], le, le, 0.01 * r->My_lim[3], res, r->U_My);
  }
  if ((f & TSV_DONE) && !(f & TSV_FLAT_BAR_LAYOUT))
    Print_List_Text(stream, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"_cp, prefix, "", r->U);
  return 1;
}
