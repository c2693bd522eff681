#include "section_analysis/interaction_formulas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Sqrt3 = 1.7320508075688772;

// The limit 1.25·σ_R,d·W_el of kinds 4 and 5 (kNm); a modulus that is not given sets none.
double Elastic_Limit(double sigma, double W_el_cm3, double M) {
  return W_el_cm3 > 0.0 ? std::min(M, 1.25 * sigma * W_el_cm3 * 1e-6) : M;
}

}  // namespace

double Copy_Sign(double a, double b) { return b < 0.0 ? -std::fabs(a) : std::fabs(a); }

const char* Get_Interaction_Title(int kind) {
  switch (kind) {
    case 1: return "  Biegung um y-Achse - doppeltsymmetrische I-Profile";
    case 2: return "  Biegung um y-Achse - einfachsymmetrisch";
    case 3: return "  Biegung um y-Achse - doppeltsymmetrisch";
    case 4: return "  Biegung um z-Achse - doppeltsymmetrisch";
    case 5: return "  Biegung um y- und z-Achse - Kreisring";
    default: return "";
  }
}

int Calc_Interaction_Limit_Moment(const Check_Code_Rec* code, double N, double M, double V, const Interaction_Values* values,
                                  int kind, double* M_gr, int* fail, double* U, double* pair) {
  (void)code;
  double u_out = -1.0, m_gr = M;
  int failed = 0;
  auto finish = [&](int result) {
    if (M_gr) *M_gr = m_gr;
    if (fail) *fail = failed;
    if (U) *U = u_out;
    return result;
  };
  auto exceeded = [&](int result, double ratio, double limit, double u) {
    u_out = u;
    failed = 1;
    if (pair) { pair[0] = ratio; pair[1] = limit; }
    return finish(result);
  };
  if (kind < 1 || kind > 5 || !values) {
    u_out = 0.0;
    return finish(INTERACTION_UNKNOWN_KIND);
  }
  const double* x = values->v;
  const double sigma = x[4];
  const double aM = std::fabs(M), aN = std::fabs(N), aV = std::fabs(V);
  double limit = 0.0, ratio_N = 0.0, ratio_V = 0.0, M_pl = 0.0;
  auto guard = [](double num, double den) { return den > 0.0 ? num / den : (num > 0.0 ? 1e6 : 0.0); };
  switch (kind) {
    case 1: {
      const double n = guard(aN, sigma * x[0]), v = guard(aV * Sqrt3, sigma * x[1] * x[2]);
      M_pl = sigma * x[3];
      if (n > 0.1 && n > 1.0) return exceeded(INTERACTION_NORMAL_FORCE, n, 1.0, n);
      if (v > 0.9) return exceeded(INTERACTION_SHEAR, v, 0.9, v / 0.9);
      if (n <= 0.1) limit = v <= 0.33 ? M_pl : (1.0 - 0.37 * v) * M_pl / 0.88;
      else limit = v <= 0.33 ? (1.0 - n) * M_pl / 0.9 : (1.0 - 0.89 * n - 0.33 * v) * M_pl / 0.8;
      ratio_N = n;
      ratio_V = v;
      break;
    }
    case 2: {
      const double F = M >= 0.0 ? x[1] : x[0], G = M >= 0.0 ? x[0] : x[1];
      const double v = guard(aV * Sqrt3, sigma * x[2]);
      if (v > 1.0) return exceeded(INTERACTION_SHEAR, v, 1.0, v);
      const double A_w = v > 0.33333 ? x[2] * std::sqrt(1.0 - v * v) : x[2];
      const double A = F + G + A_w, N_pl = sigma * A;
      const double xr = N_pl > 0.0 ? -N / N_pl : 0.0;
      if (std::fabs(xr) > 1.0) return exceeded(INTERACTION_COMPRESSION, xr, 1.0, std::fabs(xr));
      const double aF = F / A, aG = G / A, aw = A_w / A, h = x[3];
      M_pl = h * N_pl * (aG + aw / 2.0);
      if (xr >= 1.0 - 2.0 * aF) limit = h * N_pl * (aG + aw / 2.0) * (1.0 - xr);
      else if (xr <= 2.0 * aG - 1.0) limit = h * N_pl * (1.0 + xr) * (aw / 2.0 + aF);
      else
        limit = h * N_pl * ((aG + aw / 2.0) * (1.0 - xr) + (xr - 1.0 + 2.0 * aF) * (1.0 - 2.0 * aF - xr) / (4.0 * aw));
      ratio_N = std::fabs(xr);
      ratio_V = v;
      break;
    }
    case 3: {
      const double v = guard(aV * Sqrt3, sigma * x[1]);
      double A_S = x[1], A = x[0];
      if (v > 0.33333) {
        if (v > 1.0) return exceeded(INTERACTION_SHEAR, v, 1.0, v);
        const double reduced = A_S * std::sqrt(1.0 - v * v);
        A = A - A_S + reduced;
        A_S = reduced;
      }
      const double N_pl = sigma * A, n = guard(aN, N_pl);
      if (n > 1.0) return exceeded(INTERACTION_NORMAL_FORCE, n, 1.0, n);
      const double u = A > 0.0 ? A_S / A : 0.0;
      M_pl = N_pl * x[2] * (2.0 - u) / 4.0;
      limit = n <= u && u > 0.0 ? M_pl * (1.0 - n * n / (u * (2.0 - u))) : M_pl * (1.0 - n) / (1.0 - u / 2.0);
      ratio_N = n;
      ratio_V = v;
      break;
    }
    case 4: {
      const double v = guard(aV * Sqrt3 / 2.0, sigma * x[0]);
      if (v > 1.0) return exceeded(INTERACTION_SHEAR, v, 1.0, v);
      const double rho = v <= 0.25 ? 1.0 : std::sqrt(1.0 - v * v);
      const double A = x[1] + 2.0 * rho * x[0], N_pl = sigma * A, n = guard(aN, N_pl);
      if (n > 0.999) return exceeded(INTERACTION_NORMAL_FORCE, n, 1.0, n);
      const double u = A > 0.0 ? x[1] / A : 0.0;
      M_pl = N_pl * (1.0 - u) * x[2] / 4.0;
      const double m = n <= u ? M_pl : M_pl * (1.0 - std::pow((n - u) / (1.0 - u), 2.0));
      limit = Elastic_Limit(sigma, x[5], m);
      ratio_N = n;
      ratio_V = v;
      break;
    }
    case 5: {
      const double v = guard(aV * Sqrt3 / 2.0, sigma * x[0] * x[1]);
      if (v > 1.0) return exceeded(INTERACTION_SHEAR, v, 1.0, v);
      const double rho = v <= 0.25 ? 1.0 : std::sqrt(1.0 - v * v);
      const double N_pl = rho * std::numbers::pi * x[0] * x[1] * sigma, n = guard(aN, N_pl);
      if (n > 1.0) return exceeded(INTERACTION_NORMAL_FORCE, n, 1.0, n);
      M_pl = N_pl * x[0] / std::numbers::pi;
      const double m = guard(aM, M_pl);
      if (m > 1.0) return exceeded(INTERACTION_MOMENT, m, 1.0, m);
      limit = Elastic_Limit(sigma, x[5], M_pl * std::cos(std::numbers::pi / 2.0 * n));
      ratio_N = n;
      ratio_V = v;
      break;
    }
  }
  if (!(limit > 0.0)) {
    // No moment can be carried at this N and V: exceeded, with a finite utilisation above 1.
    m_gr = Copy_Sign(0.0, M);
    failed = 1;
    u_out = std::max({ratio_N, ratio_V, 1.0 + (M_pl > 0.0 ? aM / M_pl : 0.0)});
    if (!(u_out > 1.0)) u_out = 1.0 + 1e-3;
    return finish(INTERACTION_APPLIED);
  }
  m_gr = Copy_Sign(limit, M);
  u_out = std::max({aM / limit, ratio_N, ratio_V});
  failed = aM > limit || u_out >= 1.0 ? 1 : 0;
  return finish(INTERACTION_APPLIED);
}
