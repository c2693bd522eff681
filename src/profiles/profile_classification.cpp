#include "profiles/profile_classification.h"

#include <algorithm>
#include <cmath>

#include "profiles/profile_geometry.h"

namespace {

// Web in bending and compression (internal part): plastic limits from α, elastic from ψ.
int Classify_Web(double c_t, double eps, double alpha, double psi) {
  const double limit_1 = alpha > 0.5 ? 396.0 * eps / (13.0 * alpha - 1.0) : 36.0 * eps / alpha;
  const double limit_2 = alpha > 0.5 ? 456.0 * eps / (13.0 * alpha - 1.0) : 41.5 * eps / alpha;
  if (c_t <= limit_1) return 1;
  if (c_t <= limit_2) return 2;
  const double limit_3 =
      psi > -1.0 ? 42.0 * eps / (0.67 + 0.33 * psi) : 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
  return c_t <= limit_3 ? 3 : 4;
}

// Outstand flange in uniform compression.
int Classify_Outstand(double c_t, double eps) {
  if (c_t <= 9.0 * eps) return 1;
  if (c_t <= 10.0 * eps) return 2;
  if (c_t <= 14.0 * eps) return 3;
  return 4;
}

}  // namespace

int Classify_Double_T_Section(const Steel_Profile_Rec* p, double f_y, double N, double M_y, int* part_classes,
                              int* compression_flange_class, double* alpha_out) {
  if (part_classes) part_classes[0] = part_classes[1] = part_classes[2] = 0;
  if (compression_flange_class) *compression_flange_class = 0;
  if (alpha_out) *alpha_out = 0.0;
  if (!p || !Is_Double_T_Profile_Class(p->profile_class) || f_y < 0.001) return 0;
  const double h = p->h, t_w = p->t_w, t_fo = p->t_fo, t_fu = p->t_fu;
  if (h < 0.01 || t_w < 0.01 || t_fo < 0.01 || t_fu < 0.01 || h <= t_fo + t_fu) return 0;
  const double eps = std::sqrt(235.0 / f_y);
  double s_o = 0, s_u = 0;
  Get_Profile_Fillet_Sizes(p, &s_o, &s_u, nullptr);

  // Web clear depth c between the fillets or weld legs, measured from the top.
  const double z_w1 = t_fo + s_o;
  const double z_w2 = h - t_fu - s_u;
  const double c = z_w2 - z_w1;
  if (c < 0.01) return 0;

  // Plastic neutral axis of the plate model (flanges and web, no fillets).
  const double A_fo = p->b_fo * t_fo, A_fu = p->b_fu * t_fu, A_w = t_w * (h - t_fo - t_fu);
  const double A = A_fo + A_w + A_fu;
  const bool bottom_compressed = M_y >= 0.0;
  // Area on the upper side of the axis: in tension when the bottom is compressed.
  double A_top = bottom_compressed ? (A - N / f_y) / 2.0 : (A + N / f_y) / 2.0;
  A_top = std::clamp(A_top, 0.0, A);
  double z_p;
  if (A_top <= A_fo)
    z_p = p->b_fo > 0.0 ? A_top / p->b_fo : 0.0;
  else if (A_top <= A_fo + A_w)
    z_p = t_fo + (A_top - A_fo) / t_w;
  else
    z_p = h - t_fu + (p->b_fu > 0.0 ? (A_top - A_fo - A_w) / p->b_fu : 0.0);
  const double z_c = std::clamp(z_p, z_w1, z_w2);
  const double alpha = (bottom_compressed ? (z_w2 - z_c) : (z_c - z_w1)) / c;

  // Elastic stresses at the ends of c (compression positive).
  double A_el = p->A > 0.001 ? p->A : A;
  double z_s = p->z_s;
  double I_y = p->I_y;
  if (I_y < 0.001 || z_s < 0.001) {
    z_s = (A_fo * t_fo / 2.0 + A_w * (t_fo + (h - t_fo - t_fu) / 2.0) + A_fu * (h - t_fu / 2.0)) / A;
    const double hw = h - t_fo - t_fu;
    I_y = p->b_fo * std::pow(t_fo, 3) / 12.0 + A_fo * std::pow(z_s - t_fo / 2.0, 2) + t_w * std::pow(hw, 3) / 12.0 +
          A_w * std::pow(t_fo + hw / 2.0 - z_s, 2) + p->b_fu * std::pow(t_fu, 3) / 12.0 +
          A_fu * std::pow(h - t_fu / 2.0 - z_s, 2);
    A_el = A;
  }
  const double s1 = N / A_el + M_y * (z_w1 - z_s) / I_y;
  const double s2 = N / A_el + M_y * (z_w2 - z_s) / I_y;
  const double s_max = std::max(s1, s2), s_min = std::min(s1, s2);

  int web = 1;
  if (s_max > 0.0 && alpha > 1e-9) web = Classify_Web(c / t_w, eps, std::min(alpha, 1.0), s_min / s_max);

  // Flanges: a flange counts when its mean stress is compressive.
  const double f_top = N / A_el + M_y * (t_fo / 2.0 - z_s) / I_y;
  const double f_bot = N / A_el + M_y * (h - t_fu / 2.0 - z_s) / I_y;
  const double c_o = std::max(0.0, (p->b_fo - t_w - 2.0 * s_o) / 2.0);
  const double c_u = std::max(0.0, (p->b_fu - t_w - 2.0 * s_u) / 2.0);
  const int upper = f_top > 0.0 ? Classify_Outstand(c_o / t_fo, eps) : 1;
  const int lower = f_bot > 0.0 ? Classify_Outstand(c_u / t_fu, eps) : 1;
  int compressed = 1;
  if (f_top > 0.0) compressed = std::max(compressed, upper);
  if (f_bot > 0.0) compressed = std::max(compressed, lower);

  if (part_classes) {
    part_classes[Section_Part_Upper_Flange] = upper;
    part_classes[Section_Part_Web] = web;
    part_classes[Section_Part_Lower_Flange] = lower;
  }
  if (compression_flange_class) *compression_flange_class = compressed;
  if (alpha_out) *alpha_out = alpha;
  return std::max({web, upper, lower});
}

#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

int Classify_Profile_Section(const Steel_Profile_Rec* profile, double N, double M_y, double /*M_z*/,
                             double /*gamma_M0*/, int /*mode_a*/, int /*mode_b*/, int* part_classes,
                             int* compression_flange_class, double* out, int /*flag*/, const void* /*extra*/,
                             FILE* list, int detail, const char* label_suffix) {
  double f_y = 0.0;
  if (profile) f_y = profile->material.f_y > 0.001 ? profile->material.f_y : profile->material.f_y_40;
  const int section_class = Classify_Double_T_Section(profile, f_y, N, M_y, part_classes, compression_flange_class, out);
  if (list && detail >= 2 && section_class >= 1)
    Print_List_Text(list, "%sQuerschnittsklasse%s: %d\n", Line_Prefix, label_suffix ? label_suffix : "", section_class);
  return section_class;
}
