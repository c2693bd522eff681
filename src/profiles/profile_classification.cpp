/*
 * Sorts the plates of a steel section into c/t classes in two separate ways.
 * Classify_Double_T_Section handles double-T shapes alone, with its own limits, a plastic neutral
 * axis for the web and elastic edge stresses. Classify_Profile_Section covers the other shapes
 * too: Calc_Profile_Plate_Stresses turns N, M_y and M_z into α and σ per plate, Classify_Plate
 * passes these with the c/t ratio to Classify_Plate_Element, and the worst plate gives the class.
 * In both ways N is positive in compression and a positive M_y compresses the bottom. Results sit
 * in three slots: upper flange or leg 2, lower flange, web or leg 1.
 */
#include "profiles/profile_classification.h"

#include <algorithm>
#include <cmath>

#include "profiles/profile_geometry.h"

namespace {

// Web in bending and compression (internal part): plastic limits from α, elastic from ψ.
int Classify_Web(double c_t, double eps, double alpha, double psi) {
  // Needs α > 0, which the caller checks first. The two formulas meet at α = 0.5: 396/(6.5 − 1) =
  // 72 and 36/0.5 = 72, so the limit does not jump there.
  const double limit_1 = alpha > 0.5 ? 396.0 * eps / (13.0 * alpha - 1.0) : 36.0 * eps / alpha;
  const double limit_2 = alpha > 0.5 ? 456.0 * eps / (13.0 * alpha - 1.0) : 41.5 * eps / alpha;
  if (c_t <= limit_1) return 1;
  if (c_t <= limit_2) return 2;
  // With ψ ≤ −1 in the second formula the root of −ψ is real. Near ψ = −1 the two give almost the
  // same limit, 42/0.34 = 123.5 against 62 · 2 · 1 = 124 times ε; uniform compression, ψ = 1,
  // gives 42ε.
  const double limit_3 =
      psi > -1.0 ? 42.0 * eps / (0.67 + 0.33 * psi) : 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
  return c_t <= limit_3 ? 3 : 4;
}

// Outstand flange in uniform compression.
int Classify_Outstand(double c_t, double eps) {
  // A ratio exactly on a limit still gets the better class. For f_y = 355, ε is 0.81 and the
  // limits become 7.3, 8.1 and 11.4.
  if (c_t <= 9.0 * eps) return 1;
  if (c_t <= 10.0 * eps) return 2;
  if (c_t <= 14.0 * eps) return 3;
  return 4;
}

}  // namespace

// Returns the worst of the web and flange classes, or 0 when the section or its dimensions cannot
// be used. Each output pointer may be null; part_classes needs room for three entries.
int Classify_Double_T_Section(const Steel_Profile_Rec* p, double f_y, double N, double M_y, int* part_classes,
                              int* compression_flange_class, double* alpha_out) {
  // Reset before the checks, so an early return of 0 leaves zeros in the outputs and no values
  // from an earlier call.
  if (part_classes) part_classes[0] = part_classes[1] = part_classes[2] = 0;
  if (compression_flange_class) *compression_flange_class = 0;
  if (alpha_out) *alpha_out = 0.0;
  if (!p || !Is_Double_T_Profile_Class(p->profile_class) || f_y < 0.001) return 0;
  const double h = p->h, t_w = p->t_w, t_fo = p->t_fo, t_fu = p->t_fu;
  // Keeps the later divisions by t_w, t_fo and t_fu valid and guarantees a web of positive height
  // between the flanges.
  if (h < 0.01 || t_w < 0.01 || t_fo < 0.01 || t_fu < 0.01 || h <= t_fo + t_fu) return 0;
  const double eps = std::sqrt(235.0 / f_y);
  double s_o = 0, s_u = 0;
  Get_Profile_Fillet_Sizes(p, &s_o, &s_u, nullptr);

  // Web clear depth c between the fillets or weld legs, measured from the top.
  const double z_w1 = t_fo + s_o;
  const double z_w2 = h - t_fu - s_u;
  const double c = z_w2 - z_w1;
  // Large fillets can use up the whole web depth; c is a divisor for α below.
  if (c < 0.01) return 0;

  // Plastic neutral axis of the plate model (flanges and web, no fillets).
  const double A_fo = p->b_fo * t_fo, A_fu = p->b_fu * t_fu, A_w = t_w * (h - t_fo - t_fu);
  // At full yield the compressed area minus the tensile area equals N/f_y and their sum equals A,
  // so the tensile part is (A − N/f_y)/2. Example: flanges 100 × 10, web 180 × 6, A = 3080, bottom
  // compressed and N/f_y = 600 give A_top = 1240.
  const double A = A_fo + A_w + A_fu;
  const bool bottom_compressed = M_y >= 0.0;
  // Area on the upper side of the axis: in tension when the bottom is compressed.
  double A_top = bottom_compressed ? (A - N / f_y) / 2.0 : (A + N / f_y) / 2.0;
  // An N beyond the yield force would push the axis out of the section. Clamping holds it at an
  // edge, which leads to α = 1 in compression and 0 in tension.
  A_top = std::clamp(A_top, 0.0, A);
  double z_p;
  // Finds the depth at which the area counted from the top reaches A_top, going through upper
  // flange, web and lower flange. With A_top = 1240 and A_fo = 1000 the axis lies at 10 + 240/6 =
  // 50.
  if (A_top <= A_fo)
    z_p = p->b_fo > 0.0 ? A_top / p->b_fo : 0.0;
  else if (A_top <= A_fo + A_w)
    z_p = t_fo + (A_top - A_fo) / t_w;
  else
    z_p = h - t_fu + (p->b_fu > 0.0 ? (A_top - A_fo - A_w) / p->b_fu : 0.0);
  // An axis in a flange or fillet is moved to the nearer end of c, which keeps α between 0 and 1.
  // Without fillets, the axis at 50 and c from 10 to 190 give α = 140/180 = 0.78.
  const double z_c = std::clamp(z_p, z_w1, z_w2);
  const double alpha = (bottom_compressed ? (z_w2 - z_c) : (z_c - z_w1)) / c;

  // Elastic stresses at the ends of c (compression positive).
  double A_el = p->A > 0.001 ? p->A : A;
  double z_s = p->z_s;
  double I_y = p->I_y;
  // If either value is missing, both are recomputed from the plate model and A_el changes with
  // them, so area, centroid and inertia belong to the same cross-section.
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
  // The web stays in class 1 unless it has elastic compression and a plastic compression zone. The
  // test also protects Classify_Web from α = 0 and the ψ ratio from a divisor that is zero or
  // negative.
  if (s_max > 0.0 && alpha > 1e-9) web = Classify_Web(c / t_w, eps, std::min(alpha, 1.0), s_min / s_max);

  // Flanges: a flange counts when its mean stress is compressive.
  const double f_top = N / A_el + M_y * (t_fo / 2.0 - z_s) / I_y;
  const double f_bot = N / A_el + M_y * (h - t_fu / 2.0 - z_s) / I_y;
  // Flat outstand from the end of the fillet to the tip, not below zero when the fillets are wider
  // than the flange. Example: (100 − 6 − 2 · 12)/2 = 35, and with t_fo = 10 the ratio is 3.5.
  const double c_o = std::max(0.0, (p->b_fo - t_w - 2.0 * s_o) / 2.0);
  const double c_u = std::max(0.0, (p->b_fu - t_w - 2.0 * s_u) / 2.0);
  const int upper = f_top > 0.0 ? Classify_Outstand(c_o / t_fo, eps) : 1;
  const int lower = f_bot > 0.0 ? Classify_Outstand(c_u / t_fu, eps) : 1;
  // The web does not enter here. With both flanges in tension the value stays 1.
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


#include "foundation/code_page.h"
#include "foundation/plane_geometry.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/plate_classification.h"

namespace {

// Linear stress field σ = a + b·y + c·z (tension positive, y and z from the centroid, z down).
struct Stress_Field {
  double a = 0, b = 0, c = 0;
  double At(double y, double z) const { return a + b * y + c * z; }
};

// One plate's centre line from its first to its second edge point.
struct Plate_Line {
  double y1, z1, y2, z2;
};

// α is 0 without compression and ±1000 for uniform compression; otherwise it is the larger
// compression divided by the stress difference, so it exceeds 1 when both edges are compressed.
struct Plate_Result {
  double alpha = 0;   // α code, compression positive; outstands signed by the tip side
  double sigma = 0;   // more compressive edge stress, compression positive
  double compression = 0;  // compression at the more compressive end, for choosing between plates
};

// α and σ of one plate. tip_first: for an outstand, the first edge point is the free edge;
// tip_second: the second one is (an outstand web of a T).
Plate_Result Plate_Stresses(const Stress_Field& f, const double na[4], const Plate_Line& p, bool outstand,
                            bool tip_first) {
  Plate_Result r;
  const double s1 = -f.At(p.y1, p.z1), s2 = -f.At(p.y2, p.z2);  // compression positive
  const double dy = p.y2 - p.y1, dz = p.z2 - p.z1;
  const double ny = na[2] - na[0], nz = na[3] - na[1];
  double y, z;
  // The cross product is tested first, so Intersect_Lines runs only for directions that clearly
  // differ; a nonzero return from it is also treated as parallel.
  const bool parallel = std::fabs(dy * nz - dz * ny) < 1e-6 ||
                        Intersect_Lines(p.y1, p.z1, p.y2, p.z2, na[0], na[1], na[2], na[3], &y, &z) != 0;
  // Along a plate parallel to the neutral axis the stress is constant, so the first edge stands
  // for the whole plate. A tensile plate keeps its negative σ with α = 0.
  if (parallel) {
    r.sigma = s1;
    r.alpha = s1 > 0.0 ? Alpha_Uniform_Compression : 0.0;
    r.compression = s1;
    return r;
  }
  const double s_c = std::max(s1, s2), s_o = std::min(s1, s2);
  r.sigma = s_c;
  r.compression = s_c;
  if (s_c <= 0.0) {
    r.alpha = 0.0;
  } else if (std::fabs(s1 - s2) <= 1e-9 * std::fabs(s_c)) {
    r.alpha = Alpha_Uniform_Compression;
  } else {
    // Edge stresses of 200 and −100 give α = 200/300 = 0.67, the compressed share of the width;
    // 200 and 100 give 2.0. The branch above has already caught nearly equal stresses, which would
    // make the divisor vanish.
    r.alpha = s_c / (s_c - s_o);
    if (r.alpha <= 0.01) r.alpha = 0.0;
  }
  // The sign tells the classifier which edge of an outstand is worse. With 50 at the tip and 150
  // at the support, α = 1.5 becomes −1.5. A uniform code can turn into −1000 the same way, so
  // comparisons with it need the absolute value.
  if (outstand && r.alpha > 0.0) {
    const double s_tip = tip_first ? s1 : s2, s_sup = tip_first ? s2 : s1;
    if (s_sup > s_tip) r.alpha = -r.alpha;
  }
  return r;
}

// Of the two outstands of a flange, the one whose tip is the more compressed.
Plate_Result Flange_Stresses(const Stress_Field& f, const double na[4], double b, double y_sup, double z) {
  // Both lines start at the free tip and end at the support, as tip_first = true requires.
  // Swapping the points would reverse the sign of α.
  const Plate_Line left{-b / 2.0, z, -y_sup, z}, right{b / 2.0, z, y_sup, z};
  const Plate_Result l = Plate_Stresses(f, na, left, true, true);
  const Plate_Result r = Plate_Stresses(f, na, right, true, true);
  // The field is tension positive, hence the minus signs. Equal tips, as under M_y alone, select
  // the left outstand.
  return -f.At(right.y1, z) > -f.At(left.y1, z) ? r : l;
}

// Hollow sections and angles are not listed because the caller lays out their plates in separate
// branches.
bool Has_Top_Flange(int c) {
  return Is_Double_T_Profile_Class(c) || c == Profile_Class_C || c == Profile_Class_U || c == Profile_Class_T ||
         c == Profile_Class_Half_I;
}

}  // namespace

// Works elastically: builds a linear stress field, finds its neutral axis and evaluates each
// plate's centre line against both. Every path returns 0; the results leave through the pointers,
// each of which may be null.
int Calc_Profile_Plate_Stresses(const Steel_Profile_Rec* p, double* alpha_1, double* alpha_2, double N, double M_y,
                                double M_z, double* alpha_3, double* sigma_1, double* sigma_2, double* sigma_3,
                                FILE* list) {
  double* alphas[3] = {alpha_1, alpha_2, alpha_3};
  double* sigmas[3] = {sigma_1, sigma_2, sigma_3};
  for (int i = 0; i < 3; ++i) {
    if (alphas[i]) *alphas[i] = 0.0;
    if (sigmas[i]) *sigmas[i] = 0.0;
  }
  if (!p) return 0;
  if (std::fabs(N) < 0.1 && std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1) return 0;
  const double s_N = p->A > 0.0 ? N / p->A : 0.0;  // compression positive
  // Without moments there is no neutral axis to intersect. Compression gives every slot the
  // uniform code, while pure tension leaves the zeros set above.
  if (std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1) {
    if (N > 0.001)
      for (int i = 0; i < 3; ++i) {
        if (alphas[i]) *alphas[i] = Alpha_Uniform_Compression;
        if (sigmas[i]) *sigmas[i] = s_N;
      }
    return 0;
  }
  const int cls = p->profile_class;
  if (cls == Profile_Class_Round_Bar || cls == Profile_Class_Tube) {
    // Every diameter of a circle is a principal axis, so the two moments combine into one
    // resultant. With N/A = 50 and a bending stress of 100 the extremes are 50 and −150, and α =
    // −150/−200 = 0.75.
    const double M = std::sqrt(M_y * M_y + M_z * M_z);
    const double s_M = p->I_y > 0.0 ? M * (p->h / 2.0) / p->I_y : 0.0;
    const double s_max = -s_N + s_M, s_min = -s_N - s_M;  // tension positive
    if (sigma_3) *sigma_3 = -s_min;
    if (alpha_3) {
      if (s_min == s_max)
        *alpha_3 = -s_N < 0.0 ? Alpha_Uniform_Compression : 0.0;
      else
        *alpha_3 = s_min / (s_min - s_max);
    }
    return 0;
  }

  const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
  // D divides both bending slopes. When it is zero they cannot be formed, and the axial stress
  // alone is reported.
  if (D == 0.0) {
    for (int i = 0; i < 3; ++i) {
      if (alphas[i]) *alphas[i] = N > 0.0 ? 1.0 : 0.0;
      if (sigmas[i]) *sigmas[i] = s_N;
    }
    return 0;
  }
  Stress_Field f;
  f.a = -s_N;
  // Biaxial bending including the product of inertia. With I_yz = 0 this reduces to M_z/I_z and
  // −M_y/I_y, so a positive M_y compresses the bottom and a positive M_z the side of negative y.
  f.b = (M_z * p->I_y + M_y * p->I_yz) / D;
  f.c = -(M_y * p->I_z + M_z * p->I_yz) / D;
  // Two points of the neutral axis σ = 0.
  double na[4];
  // A sloping or vertical axis is solved for y at two heights; a horizontal one has no such
  // solution and is solved for z instead. There f.c cannot be zero, since a nonzero D and a
  // nonzero moment leave at least one slope. Example: f.a = −50 and f.c = −2 put the axis at z =
  // −25, above the centroid.
  if (std::fabs(f.b) > 1e-12 * std::fabs(f.c)) {
    na[1] = -p->z_s, na[3] = p->z_s;
    na[0] = -(f.a + f.c * na[1]) / f.b;
    na[2] = -(f.a + f.c * na[3]) / f.b;
  } else {
    const double y = p->b_fo > 0.001 ? p->b_fo / 2.0 : p->t_w / 2.0;
    na[0] = -y, na[2] = y;
    na[1] = na[3] = -f.a / f.c;
  }

  double f_o = 0, f_u = 0, r_2 = 0;
  Get_Profile_Fillet_Sizes(p, &f_o, &f_u, &r_2);
  const double h = p->h, t_w = p->t_w, z_s = p->z_s, y_s = p->y_s;
  Plate_Result res[3];
  bool have[3] = {false, false, false};
  if (Has_Top_Flange(cls) || cls == Profile_Class_Flat_Bar) {
    double t_fo = p->t_fo, t_fu = p->t_fu, fo = f_o, fu = f_u;
    const bool outstand_web = cls == Profile_Class_T || cls == Profile_Class_Half_I;
    // Shapes without a lower flange, and flat bars without either flange, get zero thickness and
    // fillet here, so the web line below reaches the real edge of the section.
    if (outstand_web || cls == Profile_Class_Flat_Bar) t_fu = fu = 0.0;
    if (cls == Profile_Class_Flat_Bar) t_fo = fo = 0.0;
    if (cls != Profile_Class_Flat_Bar) {
      res[0] = Flange_Stresses(f, na, p->b_fo, t_w / 2.0 + fo, t_fo / 2.0 - z_s);
      have[0] = true;
    }
    if (Is_Double_T_Profile_Class(cls)) {
      res[1] = Flange_Stresses(f, na, p->b_fu, t_w / 2.0 + fu, h - z_s - t_fu / 2.0);
      have[1] = true;
    }
    const Plate_Line web{0.0, t_fo + fo - z_s, 0.0, h - fu - z_s - t_fu};
    // The web runs downwards, so the free edge of a T web is its second point and tip_first is
    // false. For webs held at both ends the flag has no effect.
    res[2] = Plate_Stresses(f, na, web, outstand_web, false);
    have[2] = true;
  } else if (cls == Profile_Class_Rectangular_Hollow || cls == Profile_Class_Box) {
    const Plate_Line top{-p->b_fo / 2.0 + t_w + r_2, p->t_fo / 2.0 - z_s, p->b_fo / 2.0 - t_w - r_2,
                         p->t_fo / 2.0 - z_s};
    const Plate_Line bottom{-p->b_fu / 2.0 + t_w + r_2, h - z_s - p->t_fu / 2.0, p->b_fu / 2.0 - t_w - r_2,
                            h - z_s - p->t_fu / 2.0};
    res[0] = Plate_Stresses(f, na, top, false, false);
    res[1] = Plate_Stresses(f, na, bottom, false, false);
    // The web line slopes when the flanges differ in width. The right web mirrors the left, and
    // the more compressed of the two represents both; M_z is what makes them differ.
    const Plate_Line left{-p->b_fo / 2.0 + t_w / 2.0, p->t_fo + r_2 - z_s, -p->b_fu / 2.0 + t_w / 2.0,
                          h - r_2 - z_s - p->t_fu};
    const Plate_Line right{-left.y1, left.z1, -left.y2, left.z2};
    const Plate_Result l = Plate_Stresses(f, na, left, false, false);
    const Plate_Result r = Plate_Stresses(f, na, right, false, false);
    res[2] = r.compression > l.compression ? r : l;
    have[0] = have[1] = have[2] = true;
  } else if (cls == Profile_Class_Angle) {
    // Measured from the heel side, the legs extend towards negative y, and y_s shifts them to the
    // centroid. Both lines start at the free tip. Slot 2 stays unused, so its α and σ remain 0.
    const Plate_Line leg_2{-p->b_fo - y_s, h - z_s - p->t_fo / 2.0, -t_w - f_o - y_s, h - z_s - p->t_fo / 2.0};
    const Plate_Line leg_1{-t_w / 2.0 - y_s, -z_s, -t_w / 2.0 - y_s, h - p->t_fo - f_o - z_s};
    res[0] = Plate_Stresses(f, na, leg_2, true, true);
    res[2] = Plate_Stresses(f, na, leg_1, true, true);
    have[0] = have[2] = true;
  }
  bool note = false;
  for (int i = 0; i < 3; ++i) {
    if (!have[i]) continue;
    if (alphas[i]) *alphas[i] = res[i].alpha;
    if (sigmas[i]) *sigmas[i] = res[i].sigma;
    if (std::fabs(res[i].alpha - 1.0) > 0.01) note = true;
  }
  if (note && list) Print_List_Text(list, "%sDer Beiwert ║ wird elastisch ermittelt.\n"_cp, Line_Prefix);
  return 0;
}

namespace {

// Shared by all plates of one classification: the inputs stay fixed while utilisation collects the
// largest value so far.
struct Classify_Context {
  const Steel_Profile_Rec* profile;
  Material_Rec material;  // the profile's material, E zero when ε is not to depend on it
  double gamma_M0;
  int ref_class;
  FILE* list;  // null unless printing
  int detail;
  double utilisation = 0;
};

// Classifies one plate and ends its list line, because Classify_Plate_Element leaves the line feed
// to its caller.
int Classify_Plate(Classify_Context* c, int kind, double ct, double alpha, double sigma, const char* name) {
  double u = 0;
  const int cls = Classify_Plate_Element(&c->material, kind, c->profile->rolled, ct, alpha, sigma,
                                         c->gamma_M0, c->ref_class, &u, c->list, c->detail, name);
  if (c->list) Print_List_Text(c->list, "\n");
  c->utilisation = std::max(c->utilisation, u);
  return cls;
}

// A missing thickness gives a ratio of 0 instead of a division by zero.
double Ratio(double c, double t) { return t > 0.0 ? c / t : 0.0; }

}  // namespace

// Returns the worst plate class, 0 when there is nothing to classify, or −1 for a null profile or
// a class code out of range. On −1 the outputs are left untouched; on 0 they are set to zero.
int Classify_Profile_Section(const Steel_Profile_Rec* p, double N, double M_y, double M_z, double gamma_M0,
                             int no_raise, int no_E, int* class_1, int* class_2, int* class_3, int ref_class,
                             double* utilisation, FILE* list, int detail, const char* suffix) {
  if (!p) return -1;
  const int cls = p->profile_class;
  // N is compared without its absolute value, so a member in pure tension also ends here with
  // class 0.
  if ((N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) || p->source == Profile_Source_Imported ||
      cls == Profile_Class_Trapezoid) {
    if (class_1) *class_1 = 0;
    if (class_2) *class_2 = 0;
    if (class_3) *class_3 = 0;
    if (utilisation) *utilisation = 0.0;
    return 0;
  }
  // Relies on the numeric order of the class codes: only those strictly between Default and
  // Trapezoid go on to the switch.
  if (cls <= Profile_Class_Default || cls >= Profile_Class_Trapezoid) return -1;

  // ε without E: the plates see a copy of the material with E zero; the profile keeps its own.
  Material_Rec m = p->material;
  if (no_E) m.E = 0.0;
  // A gamma_M0 that is not positive turns off the raised class-3 limit in Classify_Plate_Element,
  // so zero serves as the switch.
  if (no_raise) gamma_M0 = 0.0;

  const bool printing = list && detail >= 1;
  if (printing && detail == 1 && ref_class > 0)
    Print_List_Text(list, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n"_cp, Line_Prefix, ref_class);
  if (printing && detail >= 2) {
    // Used for the heading alone. With no_E the modulus is zero here, which Calc_Plate_Epsilon
    // counts as 210000, so ε depends on f_y only.
    double eps;
    if (m.kind == Material_Aluminium)
      eps = m.f_y < 0.001 ? 0.0 : std::sqrt(250.0 / m.f_y);
    else
      eps = Calc_Plate_Epsilon(m.f_y, m.E);
    Print_List_Text(list, "%sQuerschnittsklasse", Line_Prefix);
    if (suffix) Print_List_Text(list, "%s", suffix);
    if (cls == Profile_Class_Round_Bar) {
      Print_List_Text(list, ": ");
      Print_List_Text(list, "Q-Klasse %d", 1);
    } else {
      Print_List_Text(list, " (¥ = %.2lf)"_cp, eps);
      if (ref_class > 0) Print_List_Text(list, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", ref_class);
    }
    Print_List_Text(list, "\n");
  }

  Classify_Context c{p, m, gamma_M0, ref_class, printing ? list : nullptr, detail};
  double a1 = 0, a2 = 0, a3 = 0, s1 = 0, s2 = 0, s3 = 0;
  // Z sections are classified with fixed values and round bars are always class 1, so neither
  // needs plate stresses.
  const bool uses_stresses = cls != Profile_Class_Z && cls != Profile_Class_Round_Bar;
  if (uses_stresses)
    Calc_Profile_Plate_Stresses(p, &a1, &a2, N, M_y, M_z, &a3, &s1, &s2, &s3, printing && detail >= 2 ? list : nullptr);
  int g1 = 0, g2 = 0, g3 = 0;
  const int I = Plate_Support_Internal, O = Plate_Support_Outstand;
  switch (cls) {
    case Profile_Class_I:
    case Profile_Class_H:
    case Profile_Class_DIL:
    case Profile_Class_S:
    case Profile_Class_W:
      g1 = Classify_Plate(&c, O, Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch oben");
      g2 = Classify_Plate(&c, O, Ratio(p->c_fu, p->t_fu), a2, s2, "Flansch unten");
      g3 = Classify_Plate(&c, I, Ratio(p->d_w, p->t_w), a3, s3, "Steg");
      break;
    case Profile_Class_C:
    case Profile_Class_U:
      // EN 1993-1-1 Table 5.2: the flange outstand over the flange thickness.
      g1 = Classify_Plate(&c, O, Ratio(p->c_fo, p->t_fo), a1, s1, "Flansche");
      g3 = Classify_Plate(&c, I, Ratio(p->d_w, p->t_w), a3, s3, "Steg");
      break;
    case Profile_Class_T:
    case Profile_Class_Half_I:
      g1 = Classify_Plate(&c, O, Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch");
      g3 = Classify_Plate(&c, O, Ratio(p->d_w, p->t_w), a3, s3, "Steg");
      break;
    case Profile_Class_Z:
      // The fixed α = 1 and σ = 0 make the class independent of the acting forces, and a σ of zero
      // also leaves the raised class-3 limit off.
      g1 = Classify_Plate(&c, O, Ratio(p->c_fo, p->t_fo), 1.0, 0.0, "Flansche");
      g3 = Classify_Plate(&c, I, Ratio(p->d_w, p->t_w), 1.0, 0.0, "Steg");
      break;
    case Profile_Class_Rectangular_Hollow:
    case Profile_Class_Box:
      // For a box, an overhang beyond the web is checked as an outstand and merged into the class
      // of its flange, so g1 and g2 hold the worse of the inner width and the overhang.
      g1 = Classify_Plate(&c, I, Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch oben");
      if (cls == Profile_Class_Box && g1 > 0 && p->b_uo > 0.001)
        g1 = std::max(g1, Classify_Plate(&c, O, Ratio(p->b_uo, p->t_fo), 1.0, s1, "Überstand oben"_cp));
      g2 = Classify_Plate(&c, I, Ratio(p->c_fu, p->t_fu), a2, s2, "Flansch unten");
      if (cls == Profile_Class_Box && g2 > 0 && p->b_uu > 0.001)
        g2 = std::max(g2, Classify_Plate(&c, O, Ratio(p->b_uu, p->t_fu), 1.0, s2, "Überstand unten"_cp));
      g3 = Classify_Plate(&c, I, Ratio(p->d_w, p->t_w), a3, s3, "Stege");
      break;
    case Profile_Class_Angle:
      g1 = Classify_Plate(&c, O, Ratio(p->c_fo, p->t_fo), a1, s1, "Schenkel 2");
      g3 = Classify_Plate(&c, O, Ratio(p->d_w, p->t_w), a3, s3, "Schenkel 1");
      // When both legs are uniformly compressed and one reaches class 3, two checks of the whole
      // angle replace the leg classes. For 150 × 100 × 10 the ratios are 15 and 10: the first
      // check uses the larger, 15, the second the mean, 12.5. α may be −1000, hence the absolute
      // values.
      if ((g1 >= 3 || g3 >= 3) && std::fabs(std::fabs(a1) - Alpha_Uniform_Compression) < 0.01 &&
          std::fabs(std::fabs(a3) - Alpha_Uniform_Compression) < 0.01) {
        if (c.list) Print_List_Text(list, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"_cp, Line_Prefix);
        const double ht = Ratio(p->h, p->t_w), bt = Ratio(p->b_fo, p->t_fo);
        g1 = Classify_Plate(&c, Plate_Support_Angle_1, std::max(bt, ht), a1, s1, "Bedingung 1");
        g3 = Classify_Plate(&c, Plate_Support_Angle_2, (ht + bt) / 2.0, a3, s3, "Bedingung 2");
      }
      break;
    case Profile_Class_Flat_Bar:
      g3 = Classify_Plate(&c, I, Ratio(p->h, p->t_w), a3, s3, nullptr);
      break;
    case Profile_Class_Tube:
      g3 = Classify_Plate(&c, Plate_Support_Round_Hollow, Ratio(p->h, p->t_w), a3, s3, nullptr);
      break;
    case Profile_Class_Round_Bar:
      g3 = 1;
      break;
    default:
      break;
  }
  // Slots a shape does not fill stay 0 and cannot affect the maximum.
  const int result = std::max({g1, g2, g3});
  double u = std::max(c.utilisation, 0.0);
  // Applied before printing and output, so the list and the caller see the same utilisation.
  u = Tolerated_Utilisation(u);

  // Flat bars, tubes and round bars fill only g3 and get no total line. The test uses list rather
  // than printing, so detail 0 still yields a short line without the leading labels.
  if (result > 0 && (g1 > 0 || g2 > 0) && list) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (printing) Print_List_Text(list, "Gesamt: ");
    Print_List_Text(list, "Q-Klasse %d", result);
    if (u > 0.001) {
      Print_List_Text(list, ",  ");
      if (printing) Print_List_Text(list, "c/t-Ausnutzung ");
      Print_List_Text(list, "U╬\\c/t╬r = %.3lf"_cp, u);
      Print_List_Text(list, "  %s  1  %s╬r"_cp, Relation_Symbol_Le(u, 1.0), u > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    }
    Print_List_Text(list, "\n");
  }
  if (class_1) *class_1 = g1;
  if (class_2) *class_2 = g2;
  if (class_3) *class_3 = g3;
  if (utilisation) *utilisation = u;
  return result;
}
