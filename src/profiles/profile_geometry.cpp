#include "profiles/profile_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Torsion coefficients of a rectangle by side ratio n = long side / short side.
constexpr double Torsion_Ratio[] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
constexpr double Torsion_Alpha[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
constexpr double Torsion_Beta[] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};

bool Is_Channel_Or_Angle(int c) {
  return c == Profile_Class_Angle || c == Profile_Class_C || c == Profile_Class_U;
}

}  // namespace

void Get_Profile_Fillet_Sizes(const Steel_Profile_Rec* p, double* f_o_out, double* f_u_out, double* f_t_out) {
  double f_o = 0, f_u = 0, f_t = 0;
  if (p != nullptr && p->source != Profile_Source_Imported) {
    const bool welded = p->rolled == 0;
    if (!welded) {
      f_o = f_u = p->r;
      f_t = p->r_2;
    } else {
      // The leg of a fillet weld of throat a is √2·a.
      f_o = p->butt_weld_o ? 0.0 : std::sqrt(2.0) * p->a_o;
      f_u = p->butt_weld_u ? 0.0 : std::sqrt(2.0) * p->a_u;
    }
    const int c = p->profile_class;
    if (c == Profile_Class_Flat_Bar || c == Profile_Class_Round_Bar || c == Profile_Class_Tube) {
      f_o = f_u = f_t = 0;
    } else if (Is_Channel_Or_Angle(c)) {
      if (welded) f_o = 0;
      f_u = 0;
    } else if (c == Profile_Class_Rectangular_Hollow) {
      if (welded) f_o = f_u = 0;
    } else if (c == Profile_Class_T || c == Profile_Class_Half_I) {
      f_u = 0;
    } else if (c == Profile_Class_Box || c == Profile_Class_Trapezoid) {
      f_o = f_u = 0;
    } else if (Is_Double_T_Profile_Class(c)) {
      // A fillet that does not fit on the flange is not there.
      if (p->b_fo < p->t_w + 2 * f_o) f_o = 0;
      if (p->b_fu < p->t_w + 2 * f_u) f_u = 0;
    }
  }
  if (f_o_out) *f_o_out = f_o;
  if (f_u_out) *f_u_out = f_u;
  if (f_t_out) *f_t_out = f_t;
}

double Get_Profile_Web_Inclination(const Steel_Profile_Rec* p) {
  if (p == nullptr) return 0.0;
  if (p->profile_class != Profile_Class_Box && p->profile_class != Profile_Class_Trapezoid) return 0.0;
  const double widening = p->b_fu - p->b_fo;
  if (std::fabs(widening) <= 0.001) return 0.0;
  if (p->profile_class == Profile_Class_Trapezoid) return std::atan2(widening / 2, p->h);
  return std::atan2(widening / 2, p->h - p->t_fo - p->t_fu);
}

static double Plate_Thickness(const Steel_Profile_Rec* p, bool largest) {
  if (p == nullptr || p->source == Profile_Source_Imported) return 0.0;
  const auto pick = [largest](double a, double b) { return largest ? std::max(a, b) : std::min(a, b); };
  switch (p->profile_class) {
    case Profile_Class_Default: return 0.0;
    case Profile_Class_Flat_Bar: return std::min(p->h, p->t_w);
    case Profile_Class_Round_Bar: return p->h;
    case Profile_Class_Tube: return p->t_w;
    default: break;
  }
  if (Is_Double_T_Profile_Class(p->profile_class) || p->profile_class == Profile_Class_Box)
    return pick(pick(p->t_fo, p->t_fu), p->t_w);
  return pick(p->t_fo, p->t_w);
}

double Get_Profile_Max_Plate_Thickness(const Steel_Profile_Rec* profile) { return Plate_Thickness(profile, true); }
double Get_Profile_Min_Plate_Thickness(const Steel_Profile_Rec* profile) { return Plate_Thickness(profile, false); }

void Calc_Trapezoid_Section_Values(double* A, double* I, double* z, double a, double b, double c, double* I_vertical) {
  if (A) *A = 0;
  if (I) *I = 0;
  if (z) *z = 0;
  if (I_vertical) *I_vertical = 0;
  // The bottom must not be narrower than the top.
  if (b < 0.001 || a < 0.001 || c < b - 0.001) return;
  if (c > b + 0.001) {
    if (A) *A = a * (b + c) / 2;
    if (I) *I = a * a * a * (b * b + 4 * b * c + c * c) / (36 * (b + c));
    if (z) *z = a - a * (2 * b + c) / (3 * (b + c));
  } else {
    if (A) *A = a * b;
    if (I) *I = b * a * a * a / 12;
    if (z) *z = a / 2;
  }
  if (I_vertical) *I_vertical = a * (b + c) * (b * b + c * c) / 48;
}

double Calc_Trapezoid_Area(double a, double b, double c) { return c > b + 0.001 ? a * (b + c) / 2 : a * b; }

double Calc_Rectangle_Torsion_Constant(double a, double b, double* W_T) {
  if (W_T) *W_T = 0;
  if (a < 0.001 || b < 0.001) return 0.0;
  const double L = std::max(a, b), s = std::min(a, b), n = L / s;
  double alpha, beta;
  if (n > 10.001) {
    alpha = beta = 0.333;
  } else if (n >= 10.0) {
    alpha = beta = 0.313;
  } else {
    int i = 0;
    while (i < 6 && n > Torsion_Ratio[i + 1]) ++i;
    const double f = (n - Torsion_Ratio[i]) / (Torsion_Ratio[i + 1] - Torsion_Ratio[i]);
    alpha = Torsion_Alpha[i] + f * (Torsion_Alpha[i + 1] - Torsion_Alpha[i]);
    beta = Torsion_Beta[i] + f * (Torsion_Beta[i + 1] - Torsion_Beta[i]);
  }
  if (W_T) *W_T = beta * L * s * s;
  return alpha * L * s * s * s;
}
