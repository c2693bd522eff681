// The two buckling methods for one web panel: effective cross-section and reduced stresses.
#include <algorithm>
#include <cmath>

#include "components/component_support.h"
#include "components/plate_buckling.h"
#include "components/reduced_stress.h"
#include "components/shear_buckling.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/profile_classification.h"
#include "profiles/profile_section_values.h"
#include "platform/list_library.h"
#include "profiles/profile_validation.h"
#include "verification/effective_section_picture.h"
#include "verification/local_check_ratio.h"
#include "verification/web_buckling.h"

namespace {

const char* Mark(double u) { return u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark(); }

// The web thickness raised by the web plates; the profile gets its own web and section
// values back at the end, whatever path the check takes.
class Web_Plates {
 public:
  Web_Plates(Steel_Profile_Rec* p, int n_s, double t_s)
      : p_(p), t_w0_(p->t_w), n_s_(n_s), t_s_(t_s < 0.001 ? p->t_w : t_s) {}
  ~Web_Plates() {
    if (changed_) {
      p_->t_w = t_w0_;
      Validate_Steel_Profile(p_, nullptr, 0, nullptr);
    }
  }
  Web_Plates(const Web_Plates&) = delete;
  Web_Plates& operator=(const Web_Plates&) = delete;
  bool Active() const { return n_s_ >= 1; }
  // Direct stresses: the plates count half each (as for the web in compression).
  void For_Plate_Buckling(FILE* list, int detail) {
    if (!Active()) return;
    Set(t_w0_ + n_s_ * t_s_ / 2.0);
    if (list && detail >= 2)
      Print_List_Text(list,
                      "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (analog Gk 2: "
                      "út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n"_cp,
                      Line_Prefix, n_s_, p_->t_w, Mult_Dot_Markup);
  }
  // Shear: only one plate counts (as for the web panel in shear).
  void For_Shear_Buckling(FILE* list, int detail) {
    if (!Active()) return;
    Set(t_w0_ + t_s_);
    if (list && detail >= 2)
      Print_List_Text(list,
                      "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (analog Gk 1: "
                      "út╬\\w╬r = t╬\\s╬r)\n"_cp,
                      Line_Prefix, p_->t_w);
  }

 private:
  void Set(double t_w) {
    p_->t_w = t_w;
    Validate_Steel_Profile(p_, nullptr, 0, nullptr);
    changed_ = true;
  }
  Steel_Profile_Rec* p_;
  double t_w0_;
  int n_s_;
  double t_s_;
  bool changed_ = false;
};

// Stresses of the gross section (compression positive) at the flange centres and at the
// ends of the straight web, and the mean shear stress.
struct Section_Stresses {
  double s_o = 0, s_u = 0;  // transitions web–flange: weld legs or root radius
  double sigma_o = 0, sigma_u = 0, sigma_o_web = 0, sigma_u_web = 0, tau = 0;
  bool valid = false;
};

double Transition(const Steel_Profile_Rec& p, double a) { return p.rolled ? p.r : a * std::sqrt(2.0); }

Section_Stresses Stresses_Of(const Steel_Profile_Rec& p, double N, double M, double V) {
  Section_Stresses s;
  s.s_o = Transition(p, p.a_o);
  s.s_u = Transition(p, p.a_u);
  s.valid = p.A > 0.001 && p.I_y > 0.001;
  if (!s.valid) return s;
  const double n = N / p.A, k = M / p.I_y;
  s.sigma_o = n + k * (p.t_fo / 2.0 - p.z_s);
  s.sigma_u = n + k * (p.h - p.z_s - p.t_fu / 2.0);
  s.sigma_o_web = n + k * (p.t_fo - p.z_s + s.s_o);
  s.sigma_u_web = n + k * (p.h - s.s_u - p.t_fu - p.z_s);
  s.tau = p.A_vz > 0.001 ? std::fabs(V) / p.A_vz : (std::fabs(V) > 0.001 ? 1e30 : 0.0);
  return s;
}

Plate_Rec Plate_Of(const Steel_Profile_Rec& p, double t, double b, double l) {
  Plate_Rec plate;
  Init_Plate_Rec(&plate);
  Copy_Material_Rec(&p.material, &plate.material);
  plate.t = t;
  plate.b = b;
  plate.l = l;
  return plate;
}

// Nothing compressed and nothing sheared: no buckling.
bool No_Buckling(FILE* list, int detail, const Section_Stresses& s) {
  if (s.sigma_o >= 0.001 || s.tau >= 0.001 || s.sigma_u >= 0.001) return false;
  if (list) {
    Print_List_Text(list, "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf N/mm²  ê  keine Beulgefahr %s\n"_cp,
                    Line_Prefix, s.sigma_o, s.sigma_u, s.tau, Get_Warning_Mark());
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
  }
  return true;
}

// A section that has no area or no stiffness is not verifiable.
int Section_Failure(FILE* list, double* utilisation) {
  if (list) Print_Failure_Line(list, "╬Hkein Nachweis möglich"_cp);
  *utilisation = -1.0;
  return 1;
}

// The plate-buckling part of the effective-section method (steps on the flanges, the web,
// flange-induced buckling, the effective section and the check): its η1, the web-end stresses
// and the effective flange widths; 1 when it could not be completed.
struct Plate_Part {
  double eta_1 = 0.0;
  double sigma_o_web = 0.0, sigma_u_web = 0.0;
  double b_eff_fo = 0.0, b_eff_fu = 0.0;
  int failed = 0;
};

double Effective_Flange(const Steel_Profile_Rec& p, bool top, double sigma, double s, FILE* list, int detail,
                        bool* failed) {
  const double b_f = top ? p.b_fo : p.b_fu;
  const double t_f = top ? p.t_fo : p.t_fu;
  if (list) {
    Print_List_Text(list, top ? "%sFlansch oben: "_cp : "%sFlansch unten: "_cp, Line_Prefix);
    if (detail >= 1) Print_List_Text(list, "\n");
  }
  List_Indent_Scope indent(list != nullptr && detail >= 1);
  if (std::fabs(sigma) <= 0.001) {
    if (list && detail >= 1) Print_List_Text(list, "%sb╬\\eff╬r = b = %.1lf mm\n"_cp, Line_Prefix, b_f);
    else if (list) Print_List_Text(list, "\n");
    return b_f;
  }
  const double c = p.rolled ? (top ? p.c_fo : p.c_fu) : (b_f - p.t_w) / 2.0 - s;
  const Plate_Rec plate = Plate_Of(p, t_f, c, 0.0);
  const double b_eff = Calc_Plate_Effective_Width(&plate, 2, 0.0, 0, sigma, sigma, 0, sigma, nullptr, nullptr, list,
                                                  detail);
  if (b_eff < 0.001 || c <= 0.0) {
    *failed = true;
    return 0.0;
  }
  return std::min(b_f, 2.0 * b_eff + 2.0 * s + p.t_w);
}

int Plate_Buckling_Part(Steel_Profile_Rec* P, double a, double N, double M, double gamma_M0, const Section_Stresses& gross,
                        FILE* list, int detail, bool picture, Plate_Part* out) {
  const Steel_Profile_Rec& p = *P;
  if (list) Print_List_Text(list, "%s╬_Plattenbeulen\n"_cp, Line_Prefix);
  bool flange_failed = false;
  out->b_eff_fu = Effective_Flange(p, false, gross.sigma_u, gross.s_u, list, detail, &flange_failed);
  out->b_eff_fo = Effective_Flange(p, true, gross.sigma_o, gross.s_o, list, detail, &flange_failed);

  // The web, on the section with the effective flanges when they are reduced.
  if (list) {
    Print_List_Text(list, "%sSteg: "_cp, Line_Prefix);
    if (detail >= 1) Print_List_Text(list, "\n");
  }
  Steel_Profile_Rec R;
  Copy_Steel_Profile(P, &R);
  const bool reduced = out->b_eff_fo < p.b_fo - 0.001 || out->b_eff_fu < p.b_fu - 0.001;
  double sigma_o = gross.sigma_o_web, sigma_u = gross.sigma_u_web;
  if (reduced && !flange_failed) {
    R.b_fo = out->b_eff_fo;
    R.b_fu = out->b_eff_fu;
    Validate_Steel_Profile(&R, nullptr, 0, nullptr);
    if (R.A <= 0.001 || R.I_y <= 0.001) return 1;
    // N acts at the gross centroid: about the reduced section's centroid it adds N·(z_s − z_s').
    const double M_r = M + N * (p.z_s - R.z_s);
    sigma_u = N / R.A + M_r / R.I_y * (R.h - gross.s_u - R.t_fu - R.z_s);
    sigma_o = N / R.A + M_r / R.I_y * (R.t_fo - R.z_s + gross.s_o);
  }
  out->sigma_o_web = sigma_o;
  out->sigma_u_web = sigma_u;
  const double d = p.d_w;
  double b_e1 = 0.0, b_t = 0.0, b_eff_w = 0.0;
  {
    List_Indent_Scope indent(list != nullptr && detail >= 1);
    const Plate_Rec web = Plate_Of(p, p.t_w, d, a);
    b_eff_w = Calc_Plate_Effective_Width(&web, 2, 0.0, 1, sigma_u, sigma_o, d > 0.0 && a / d < 0.999 ? 1 : 0,
                                         std::max(sigma_u, sigma_o), &b_e1, &b_t, list, detail);
  }
  const bool web_failed = b_eff_w < 0.001 || d <= 0.0;

  // Flange-induced web buckling.
  if (list) {
    Print_List_Text(list, "%sflanschinduziertes Stegbeulen: "_cp, Line_Prefix);
    if (detail >= 1) Print_List_Text(list, "\n");
  }
  const int cls = Classify_Profile_Section(P, N, M, 0.0, gamma_M0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                           nullptr, 0, nullptr);
  if (cls < 1 || cls > 4 || flange_failed || web_failed) {
    if (list) Print_List_Text(list, "%sQuerschnittsklasse nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  static constexpr double k_of_class[5] = {0.0, 0.3, 0.4, 0.55, 0.55};
  const double k = k_of_class[cls];
  const double h_w = p.h - (p.t_fo + p.t_fu);
  const double A_w = h_w * p.t_w;
  const double A_fo = out->b_eff_fo * p.t_fo, A_fu = out->b_eff_fu * p.t_fu;
  double A_fc = 0.0;
  if (sigma_o > 0.001 && sigma_u > 0.001) {
    if (std::fabs(sigma_o - sigma_u) < 0.001) A_fc = std::min(A_fo, A_fu);
    else A_fc = sigma_o > sigma_u ? A_fo : A_fu;
  } else if (sigma_o > 0.001) {
    A_fc = A_fo;
  } else if (sigma_u > 0.001) {
    A_fc = A_fu;
  } else {
    if (list) Print_List_Text(list, "%skein Druckflansch vorhanden %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  const double E = p.material.E, f_y = p.material.f_y;
  if (A_fc <= 0.001 || f_y <= 0.001 || p.t_w <= 0.001) {
    if (list) Print_List_Text(list, "%sQuerschnittsklasse nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  const double limit = k * E / f_y * std::sqrt(A_w / A_fc);
  double slender = h_w / p.t_w;
  if (slender > limit && slender < limit + 0.001) slender = limit;
  const bool passed = slender <= limit + 0.001;
  if (list) {
    if (detail >= 1) Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "h╬\\w╬r/t╬\\w╬r = %.2lf  %s  (k%sE)/(f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r) = %.2lf"_cp, slender,
                    Relation_Symbol_Le(slender, limit), Mult_Dot_Markup, Mult_Dot_Markup, limit);
    Print_List_Text(list, "  %s╬r"_cp, passed ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    if (detail >= 1) {
      Print_List_Text(list, "  mit k = %.2lf", k);
      if (detail >= 2) {
        Print_List_Text(list, " für Q-Klasse %d,"_cp, cls);
        Print_List_Text(list, "\n%s  h╬\\w╬r = %.1lf mm,"_cp, Line_Prefix, h_w);
      }
      Print_List_Text(list, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²"_cp, A_w * 0.01, A_fc * 0.01);
    }
    Print_List_Text(list, "\n");
  }
  if (!passed) {
    if (list)
      Print_List_Text(list, "%sflanschinduziertes Stegbeulen kann nicht ausgeschlossen werden %s\n"_cp, Line_Prefix,
                      Get_Failure_Mark());
    return 1;
  }

  // The effective section: the reduced section less the ineffective web zone.
  const bool bottom_compressed = sigma_o <= sigma_u;
  const double h_ni = std::max(0.0, R.d_w - b_t - b_eff_w);
  const double z_ni = bottom_compressed ? R.h - gross.s_u - R.t_fu - b_e1 - h_ni / 2.0
                                        : R.t_fo + gross.s_o + b_e1 + h_ni / 2.0;
  const double A_ni = p.t_w * h_ni;
  const double A_eff = R.A - A_ni;
  if (A_eff <= 0.001) return 1;
  const double z_s_eff = (R.A * R.z_s - A_ni * z_ni) / A_eff;
  // Second moment about the effective section's own centroid (parallel axes).
  const double I_eff = R.I_y - p.t_w * h_ni * h_ni * h_ni / 12.0 - A_ni * (R.z_s - z_ni) * (R.z_s - z_ni) -
                       A_eff * (z_s_eff - R.z_s) * (z_s_eff - R.z_s);
  const double fibre = bottom_compressed ? R.h - z_s_eff : z_s_eff;
  const double W_eff = fibre > 0.001 && I_eff > 0.0 ? I_eff / fibre : 0.0;
  const double N_Rd = gamma_M0 > 0.0 ? f_y * A_eff / gamma_M0 : 0.0;
  const double M_Rd = gamma_M0 > 0.0 ? f_y * W_eff / gamma_M0 : 0.0;
  if (list) {
    const char* N_text = "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN"_cp;
    const char* M_text = "M╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm"_cp;
    const bool show_N = N_Rd > 0.001, show_M = M_Rd > 0.001;
    // With the picture the values stand left of it, M_Rd under N_Rd.
    if (picture) {
      // Ending the paragraph drops its indent: the derivation keeps it.
      const double indent = Get_List_Left_Indent();
      End_List_Paragraph(list);
      Set_List_Left_Indent(indent);
      OLI_reserveSpaceCM(list, 5.0);
      OLI_storeYPosition(list, 1);
    }
    List_Indent_Scope beside(picture);
    const char* between = picture ? "\n%s" : ",  ";
    if (detail >= 1) {
      Print_List_Text(list, "%sTraglasten bezogen auf den reduzierten Querschnitt:\n"_cp, Line_Prefix);
      {
        List_Indent_Scope indent(list != nullptr);
        Print_List_Text(list, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n"_cp, Line_Prefix, z_s_eff);
        if (A_eff > 0.001)
          Print_List_Text(list, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n"_cp, Line_Prefix, A_eff * 0.01);
        if (I_eff > 0.001)
          Print_List_Text(list, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n"_cp, Line_Prefix, I_eff * 1e-4);
        if (W_eff > 0.001)
          Print_List_Text(list, "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n"_cp, Line_Prefix, W_eff * 1e-3);
      }
      // Beside the picture the values take the stop behind "Traglasten", one under the other.
      const double stops[2] = {picture ? Get_List_Left_Indent() + 1.9 : 11.0, 15.5};
      Set_List_Tab_Stops(2, nullptr, stops, 2);
      Print_List_Text(list, "%sTraglasten ╬t"_cp, Line_Prefix);
      if (show_N) Print_List_Text(list, N_text, Mult_Dot_Markup, N_Rd * 1e-3);
      if (show_N && show_M) Print_List_Text(list, picture ? "\n%s╬t"_cp : ",  ╬t"_cp, Line_Prefix);
      if (show_M) Print_List_Text(list, M_text, Mult_Dot_Markup, M_Rd * 1e-6);
      Print_List_Text(list, "\n");
      Reset_List_Tab_Stops();
    } else {
      Print_List_Text(list, "%s", Line_Prefix);
      if (show_N) Print_List_Text(list, N_text, Mult_Dot_Markup, N_Rd * 1e-3);
      if (show_N && show_M) Print_List_Text(list, between, Line_Prefix);
      if (show_M) Print_List_Text(list, M_text, Mult_Dot_Markup, M_Rd * 1e-6);
      Print_List_Text(list, "\n");
    }
  }
  if (picture && list) {
    Effective_Section_Rec e;
    e.b_eff_fo = out->b_eff_fo;
    e.b_eff_fu = out->b_eff_fu;
    e.z_s = R.z_s;
    e.z_s_eff = z_s_eff;
    e.z_ni = z_ni;
    e.h_ni = h_ni;
    e.s_o = gross.s_o;
    e.s_u = gross.s_u;
    Draw_Effective_Section_Picture(list, p, e);
  }

  // The check: N at the gross centroid acts with the shift e_N of the effective centroid
  // from the gross one (flanges and web zone together).
  const double M_total = M + N * (p.z_s - z_s_eff);
  const double u_N = std::fabs(N) > 0.001 ? (N_Rd > 0.001 ? N / N_Rd : -1.0) : 0.0;
  const double u_M = std::fabs(M_total) > 0.001 ? (M_Rd > 0.001 ? std::fabs(M_total) / M_Rd : -1.0) : 0.0;
  if (u_N < -0.5 || u_M < -0.5) {
    if (list) Print_Failure_Line(list, "╬Hkein Nachweis möglich"_cp);
    out->eta_1 = -1.0;
    return 1;
  }
  const double eta_1 = u_N + u_M;
  out->eta_1 = eta_1;
  if (list) {
    Print_List_Text(list, "%sNachweis: "_cp, Line_Prefix);
    const bool with_N = std::fabs(N) > 0.001, with_M = std::fabs(M_total) > 0.001;
    if (with_N) Print_List_Text(list, "N╬\\Ed╬r/N╬\\Rd╬r"_cp);
    if (with_N && with_M) Print_List_Text(list, "+");
    if (with_M) Print_List_Text(list, "M╬\\Ed╬r/M╬\\Rd╬r"_cp);
    if (detail >= 1 && with_N && with_M) Print_List_Text(list, " = %.3lf + %.3lf", u_N, u_M);
    Print_List_Text(list, " = %.3lf  %s  1  %s\n", eta_1, Relation_Symbol_Le(eta_1, 1.0), Mark(eta_1));
  }
  return 0;
}

// M-V interaction of EN 1993-1-5 7.1; U_int into *u, −1 when M_pl,Rd is gone.
int Interaction(Steel_Profile_Rec* P, const Plate_Part& plate, double N, double M, double V, double V_bw_Rd,
                double gamma_M0, FILE* list, int detail, double* u) {
  *u = 0.0;
  const double eta_3 = V_bw_Rd > 0.001 ? std::fabs(V) / V_bw_Rd : -1.0;
  if (eta_3 < 0.0) {
    if (list) Print_Failure_Line(list, "╬Hkein Nachweis möglich"_cp);
    *u = -1.0;
    return 1;
  }
  if (eta_3 <= 0.501) {
    if (list && detail >= 1)
      Print_List_Text(list,
                      "%s╬_Interaktion╬r nicht erforderlich, da Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = "
                      "V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  0.5 %s\n"_cp,
                      Line_Prefix, eta_3, Get_Warning_Mark());
    return 0;
  }
  if (list) {
    Print_List_Text(list, "%s╬_Interaktion\n"_cp, Line_Prefix);
    if (detail >= 1)
      Print_List_Text(list, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  >  0.5\n"_cp,
                      Line_Prefix, eta_3);
  }
  const double f = (2.0 * eta_3 - 1.0) * (2.0 * eta_3 - 1.0);
  if (plate.sigma_o_web < 0.001 && plate.sigma_u_web < 0.001) {
    if (list && detail >= 1)
      Print_List_Text(list, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n"_cp, Line_Prefix,
                      plate.eta_1);
    const double u_int = Clip_Utilisation(plate.eta_1 + f);
    if (list)
      Print_List_Text(list, "%sNachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)² = %.3lf  %s  1  %s\n"_cp, Line_Prefix,
                      Mult_Dot_Markup, Mult_Dot_Markup, u_int, Relation_Symbol_Le(u_int, 1.0), Mark(u_int));
    *u = u_int;
    return 0;
  }
  // The section with the effective flanges, with its plastic modulus.
  Steel_Profile_Rec E;
  Copy_Steel_Profile(P, &E);
  if (plate.b_eff_fo > 0.001) E.b_fo = plate.b_eff_fo;
  if (plate.b_eff_fu > 0.001) E.b_fu = plate.b_eff_fu;
  const int saved = Calc_Plastic_Moduli_Flag;
  Set_Calc_Plastic_Moduli(1);
  Validate_Steel_Profile(&E, nullptr, 0, nullptr);
  Set_Calc_Plastic_Moduli(saved);
  const double f_y = E.material.f_y;
  const double g0 = gamma_M0 > 0.0 ? gamma_M0 : 1.0;
  double M_pl_Rd = E.W_pl_y * f_y / g0;
  if (list && detail >= 2)
    Print_List_Text(list, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm"_cp, Line_Prefix, Mult_Dot_Markup,
                    M_pl_Rd * 1e-6);
  const double h_w = E.h - (E.t_fo + E.t_fu);
  const double A_f1 = E.b_fo * E.t_fo, A_f2 = E.b_fu * E.t_fu;
  bool M_pl_reduced = false;
  double N_c_lim = 0.0;
  if (N > 0.1) {
    const double N_pl_Rd = E.A * f_y / g0;
    N_c_lim = std::min(0.25 * N_pl_Rd, 0.5 * h_w * E.t_w * f_y / g0);
    if (list && detail >= 2) {
      Print_List_Text(list, ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, Mult_Dot_Markup, N_pl_Rd * 1e-3);
      Print_List_Text(list, ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp,
                      Mult_Dot_Markup, Mult_Dot_Markup, Mult_Dot_Markup, Mult_Dot_Markup, N_c_lim * 1e-3);
    }
    if (N > N_c_lim + 0.001 && E.A > 0.001 && N_pl_Rd > 0.001) {
      const double a_f = std::min((E.A - (A_f1 + A_f2)) / E.A, 0.5);
      const double n = N / N_pl_Rd;
      const double f_N_pl = (1.0 - n) / (1.0 - 0.5 * a_f);
      if (f_N_pl < 0.0) M_pl_Rd = 0.0;
      else if (f_N_pl < 1.0) M_pl_Rd *= f_N_pl;
      M_pl_reduced = f_N_pl < 1.0;
      if (list && detail >= 2) {
        Print_List_Text(list, "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp, Line_Prefix,
                        Mult_Dot_Markup, f_N_pl, Relation_Symbol_Le(f_N_pl, 1.0));
        Print_List_Text(list, ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n"_cp, n,
                        Mult_Dot_Markup, Mult_Dot_Markup, a_f);
        Print_List_Text(list, "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n"_cp, Line_Prefix, Mult_Dot_Markup,
                        M_pl_Rd * 1e-6);
      }
    }
  } else if (list && detail >= 2) {
    Print_List_Text(list, "\n");
  }
  double M_f_Rd = std::min(A_f1, A_f2) * (E.h - (E.t_fo + E.t_fu) / 2.0) * f_y / g0;
  if (list && detail >= 2) {
    Print_List_Text(list,
                    "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/2)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm"_cp,
                    Line_Prefix, Mult_Dot_Markup, Mult_Dot_Markup, M_f_Rd * 1e-6);
    Print_List_Text(list, ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\fu╬r%st╬\\fu╬r = %.2lf cm²\n"_cp,
                    Mult_Dot_Markup, A_f1 * 0.01, Mult_Dot_Markup, A_f2 * 0.01);
  }
  bool M_f_reduced = false;
  if (N > 0.1 && A_f1 + A_f2 > 0.001) {
    const double ratio = N / ((A_f1 + A_f2) * f_y / g0);
    const double f_N_f = 1.0 - ratio;
    if (ratio > 1.0) M_f_Rd = 0.0;
    else M_f_Rd *= f_N_f;
    M_f_reduced = true;
    if (list && detail >= 2) {
      Print_List_Text(list,
                      "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1"_cp,
                      Line_Prefix, Mult_Dot_Markup, f_N_f, Relation_Symbol_Le(f_N_f, 1.0));
      Print_List_Text(list, "  ê M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n"_cp, Mult_Dot_Markup, M_f_Rd * 1e-6);
    }
  }
  // The axial force has used up the plastic moment: the interaction cannot be made.
  if (M_pl_Rd <= 0.001) {
    if (list) Print_Failure_Line(list, "╬HM╬\\pl,Rd╬r = 0  ê  kein Nachweis möglich"_cp);
    *u = -1.0;
    return 1;
  }
  const double eta_1 = std::fabs(M) / M_pl_Rd;
  const double eta_1_lim = M_f_Rd / M_pl_Rd;
  if (list && detail >= 1) {
    Print_List_Text(list,
                    "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  ┴╬\\1,lim╬r = "
                    "M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf"_cp,
                    Line_Prefix, eta_1, Relation_Symbol_Ge(eta_1, eta_1_lim), eta_1_lim);
    Print_List_Text(list, "\n");
    if (detail == 1) {
      Print_List_Text(list, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm"_cp, Line_Prefix, M_pl_Rd * 1e-6);
      if (M_pl_reduced) {
        Print_List_Text(list, " (einschl. Normalkraft)");
      } else if (N > 0.1) {
        Print_List_Text(list, " (ohne Normalkraft");
        if (N_c_lim > 0.1) Print_List_Text(list, ", da N╬\\Ed╬r < %.2lf kN"_cp, N_c_lim * 1e-3);
        Print_List_Text(list, ")");
      }
      Print_List_Text(list, ",  M╬\\f,Rd╬r = %.1lf kNm %s\n"_cp, M_f_Rd * 1e-6, M_f_reduced ? "(einschl. Normalkraft)" : "");
    }
  }
  if (eta_1 < eta_1_lim) {
    if (list) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (detail == 0)
        Print_List_Text(list, "┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  "_cp, eta_1, eta_1_lim);
      Print_List_Text(list, "Nachweis nicht erforderlich %s\n"_cp, Get_Warning_Mark());
    }
    return 0;
  }
  const double u_int = Clip_Utilisation(eta_1 + (1.0 - eta_1_lim) * f);
  if (list)
    Print_List_Text(list, "%sNachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)² = %.3lf  %s  1  %s\n"_cp, Line_Prefix,
                    Mult_Dot_Markup, Mult_Dot_Markup, u_int, Relation_Symbol_Le(u_int, 1.0), Mark(u_int));
  *u = u_int;
  return 0;
}

}  // namespace

int Check_Web_Buckling_Effective_Section(Steel_Profile_Rec* P, int n_s, int plate_buckling, double t_s, double a,
                                         double N, double M, double V, double gamma_M0, double gamma_M1,
                                         int shear_buckling, double* utilisation, FILE* list, int detail,
                                         int picture) {
  double local = 0.0;
  if (utilisation == nullptr) utilisation = &local;
  *utilisation = 0.0;
  if (P == nullptr) return 1;
  if (list && detail >= 2)
    Print_List_Text(list, "%s╬HVerfahren der wirksamen Querschnittsflächen\n"_cp, Line_Prefix);
  List_Indent_Scope derivation(list != nullptr && detail >= 2);
  Web_Plates plates(P, n_s, t_s);
  plates.For_Plate_Buckling(list, detail);
  const Section_Stresses gross = Stresses_Of(*P, N, M, V);
  if (!gross.valid) return Section_Failure(list, utilisation);
  if (No_Buckling(list, detail, gross)) return 0;
  if (list && detail >= 2)
    Print_List_Text(list, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n"_cp, Line_Prefix);

  int result = 0;
  double U = 0.0;
  Plate_Part plate;
  if (plate_buckling) {
    if (Plate_Buckling_Part(P, a, N, M, gamma_M0, gross, list, detail, picture != 0, &plate) != 0) {
      result = 1;
      if (plate.eta_1 < -0.001) U = -1.0;
      plate = Plate_Part{};
    } else {
      Merge_Utilisation(&U, std::max(0.0, Clip_Utilisation(plate.eta_1)));
    }
  }
  if (shear_buckling) {
    if (list) Print_List_Text(list, "%s╬_Schubbeulen\n"_cp, Line_Prefix);
    plates.For_Shear_Buckling(list, detail);
    const Steel_Profile_Rec& p = *P;
    const double h_w = p.h - (p.t_fo + p.t_fu);
    const Plate_Rec web = Plate_Of(p, p.t_w, h_w, a);
    const Plate_Rec top = Plate_Of(p, p.t_fo, p.b_fo, 0.0);
    const Plate_Rec bottom = Plate_Of(p, p.t_fu, p.b_fu, 0.0);
    double V_bw_Rd = 0.0;
    const double V_b_Rd =
        Calc_Shear_Buckling_Resistance(&web, &top, &bottom, 1, N, M, gamma_M0, gamma_M1, &V_bw_Rd, list, detail);
    const double eta_3 = Local_Check_Ratio(V, V_b_Rd);
    if (eta_3 < -0.001) {
      if (list) Print_Failure_Line(list, "╬HV╬\\b,Rd╬r = 0  ê  kein Nachweis möglich"_cp);
      result = 1;
    } else if (V_b_Rd > 0.001 && list) {
      Print_List_Text(list, "%sNachweis: V╬\\Ed╬r/V╬\\b,Rd╬r = %.3lf  %s  1  %s\n"_cp, Line_Prefix, eta_3,
                      Relation_Symbol_Le(eta_3, 1.0), Mark(eta_3));
    }
    Merge_Utilisation(&U, eta_3);
    if (eta_3 > 0.001 && plate.eta_1 > 0.001) {
      double u_int = 0.0;
      if (Interaction(P, plate, N, M, V, V_bw_Rd, gamma_M0, list, detail, &u_int) != 0) result = 1;
      Merge_Utilisation(&U, u_int);
    }
  }
  *utilisation = U;
  return result;
}

int Check_Web_Buckling_Reduced_Stress(Steel_Profile_Rec* P, int n_s, int plate_buckling, double t_s, double a,
                                      double N, double M, double V, double /*gamma_M0*/, double gamma_M1,
                                      int shear_buckling, double* utilisation, FILE* list, int detail) {
  double local = 0.0;
  if (utilisation == nullptr) utilisation = &local;
  *utilisation = 0.0;
  if (P == nullptr) return 1;
  if (list && detail >= 2) Print_List_Text(list, "%s╬HMethode der reduzierten Spannungen\n"_cp, Line_Prefix);
  List_Indent_Scope derivation(list != nullptr && detail >= 2);
  Web_Plates plates(P, n_s, t_s);
  plates.For_Plate_Buckling(list, detail);
  const Section_Stresses gross = Stresses_Of(*P, N, M, V);
  if (!gross.valid) return Section_Failure(list, utilisation);
  if (No_Buckling(list, detail, gross)) return 0;
  if (list && detail >= 2)
    Print_List_Text(list, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n"_cp, Line_Prefix);
  double sigma_o = gross.sigma_o_web, sigma_u = gross.sigma_u_web, tau = gross.tau;
  if (sigma_o <= 0.001 && sigma_u <= 0.001 && tau <= 0.001) return 0;
  if (!plate_buckling) sigma_o = sigma_u = 0.0;
  if (!shear_buckling) tau = 0.0;
  const Steel_Profile_Rec& p = *P;
  const double h_w = p.h - (p.t_fo + p.t_fu);
  Plate_Rec web = Plate_Of(p, p.t_w, p.d_w, a);
  // A panel without thickness, width, length or strength would come back as "nothing to
  // verify": it is not verifiable.
  if (web.t < 0.001 || web.b < 0.001 || a < 0.001 || web.material.f_y < 0.001 || h_w < 0.001)
    return Section_Failure(list, utilisation);
  const double u = Calc_Reduced_Stress_Method(&web, h_w, 1, sigma_o, sigma_u, tau, gamma_M1, list, detail);
  *utilisation = std::max(0.0, u);
  return 0;
}
