#include "components/column_web_compression.h"

#include <algorithm>
#include <cmath>

#include "components/component_calculations.h"
#include "components/component_printing.h"
#include "components/component_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/web_plate_rules.h"
#include "profiles/plate_classification.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

void Heading(FILE* list, int detail, const char* text) {
  if (!list) return;
  if (detail >= 2)
    Print_List_Text(list, "%s%s%s\n", Line_Prefix, Emphasis, text);
  else if (detail == 1)
    Print_List_Text(list, "%s%s:\n", Line_Prefix, text);
}

// EN 1993-1-8 (6.10)–(6.12); 0 for an unknown kind.
double Effective_Width(const Gk2_Rec* r) {
  const double flange = 5.0 * (r->t_fc + r->s_c);
  switch (r->connection_kind) {
    case 0: return r->t_fb + 2.8284271247461903 * r->a_b + flange;
    case 1: return r->t_fb + 2.8284271247461903 * r->a_b + flange + r->s_p;
    case 2: return 2.0 * r->t_fb + 0.6 * r->a_b + flange;
    default: return 0.0;
  }
}

// b_eff,c with its terms and their values, (6.10)–(6.12): the sketch's dimensions name them.
void Print_Effective_Width(FILE* list, const Gk2_Rec* r, double b_eff) {
  const char* dot = Mult_Dot_Markup;
  Print_List_Text(list, "%swirksame Breite des Stützenstegs für Querdruck b%seff,c%s = "_cp, Line_Prefix, Sub, Reset);
  if (r->connection_kind == 2)
    Print_List_Text(list, "2%st%sa%s + 0.6%sr%sa%s", dot, Sub, Reset, dot, Sub, Reset);
  else
    Print_List_Text(list, "t%sfb%s + 2%s2%s1/2%s%sa%s%s%s", Sub, Reset, dot, Sup, Reset, dot, Sub,
                    r->connection_kind == 1 ? "p" : "b", Reset);
  Print_List_Text(list, " + 5%s(t%sfc%s + s)", dot, Sub, Reset);
  if (r->connection_kind == 1) Print_List_Text(list, " + s%sp%s", Sub, Reset);
  Print_List_Text(list, " = %.1lf mm\n", b_eff);
  if (r->connection_kind == 2)
    Print_List_Text(list, "%smit t%sa%s = %.1lf mm,  r%sa%s = %.1lf mm", Line_Prefix, Sub, Reset, r->t_fb, Sub, Reset,
                    r->a_b);
  else
    Print_List_Text(list, "%smit t%sfb%s = %.1lf mm,  a%s%s%s = %.1lf mm", Line_Prefix, Sub, Reset, r->t_fb, Sub,
                    r->connection_kind == 1 ? "p" : "b", Reset, r->a_b);
  Print_List_Text(list, ",  t%sfc%s = %.1lf mm,  s = %.1lf mm", Sub, Reset, r->t_fc, r->s_c);
  if (r->connection_kind == 1) Print_List_Text(list, ",  s%sp%s = %.1lf mm", Sub, Reset, r->s_p);
  Print_List_Text(list, "\n");
}

// Effective web thickness with web plates.
double Effective_Web_Thickness(const Gk2_Rec* rec, FILE* list, int detail) {
  double t_w = rec->t_wc;
  if (rec->n_s >= 1) {
    const double t = rec->web_plate.t < 0.1 ? rec->t_wc : std::min(rec->web_plate.t, rec->t_wc);
    t_w = rec->t_wc + 0.5 * rec->n_s * t;
    if (list && detail >= 1)
      Print_List_Text(list, "%sVerstärkung des Stegs durch %d Stegblech%s: wirksame Stegdicke t%sw%s = %.1lf mm\n"_cp, Line_Prefix,
                      rec->n_s, rec->n_s >= 2 ? "e" : "", Sub, Reset, t_w);
  }
  return t_w;
}

// Longitudinal stress k_wc (6.2.6.2(2)); a stress above 1.7 f_y leaves no resistance.
double Longitudinal_Stress_Factor(const Gk2_Rec* rec, FILE* list, int detail) {
  const double f_y = rec->material.f_y;
  double k_wc = 1.0;
  bool k_negative = false;
  if (f_y > 0.0 && rec->sigma_com_Ed > 0.7 * f_y) {
    k_wc = 1.7 - rec->sigma_com_Ed / f_y;
    if (rec->sigma_com_Ed / f_y > 1.7) {
      k_negative = true;
      k_wc = 0.0;
    }
  }
  if (list && detail >= 1) {
    Print_List_Text(list, "%sAbminderungsbeiwert k%sw%s = %.3lf", Line_Prefix, Sub, Reset, k_wc);
    if (k_negative) Print_List_Text(list, "  %s", Get_Failure_Mark());
    Print_List_Text(list, "\n");
  }
  return k_wc;
}

// The web as the check sees it: depth, Young's modulus, effective thickness and width.
struct Gk2_Web {
  double h_w, E, t_w, b_eff;
};

// Whether partial-depth stiffeners are effective: long enough, of a class that holds, and a
// web that does not buckle between them (λ_F ≤ 0.5).
bool Partial_Stiffeners_Effective(const Gk2_Rec* rec, const Gk2_Web& w, FILE* list, int detail) {
  const Plate_Rec& st = rec->stiffener;
  const double h_w = w.h_w, t_w = w.t_w, f_y = rec->material.f_y;
  Heading(list, detail, "Verstärkung des Stegs durch Stegsteifen"_cp);
  Gk_Indent indent(list, detail >= 1);
  bool ok = st.l > h_w / 2.0 - 0.1;
  if (!ok && list && detail >= 1)
    Print_List_Text(list, "%sLänge der Stegsteifen l%sst%s < %.1lf mm = %.2lf%sh%sw%s: Stegsteifen nicht wirksam !\n"_cp, Line_Prefix,
                    Sub, Reset, h_w / 2.0, 0.5, Mult_Dot_Markup, Sub, Reset);
  if (ok && Classify_Stiffeners(st.b, st.t, &st.material, 0, 0, list, detail)) ok = false;
  if (ok) {
    const double k_F = rec->d_st >= 0.1 ? 6.0 + 2.0 * (h_w / rec->d_st) * (h_w / rec->d_st) : 6.0;
    const double l_y = rec->d_st >= 0.1 ? std::min(w.b_eff, rec->d_st) : w.b_eff;
    const double F_cr = h_w > 0.0 ? 0.9 * k_F * w.E * t_w * t_w * t_w / h_w : 0.0;
    const double lambda_F = F_cr > 0.0 ? std::sqrt(l_y * t_w * f_y / F_cr) : 1e20;
    ok = lambda_F < 0.501;
    if (list && detail >= 1) {
      Print_List_Text(list, "%sBeulwert k%sF%s = %.3lf\n", Line_Prefix, Sub, Reset, k_F);
      Print_List_Text(list, "%sbezogener Schlankheitsgrad %s%sF%s = (l%sy%s%st%sw%s%sf%sy,w%s/F%scr%s)%s1/2%s = %.3lf%s\n", Line_Prefix,
                      Sym::Lambda, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset,
                      Sup, Reset, lambda_F,
                      ok ? ": Stegbeulen nicht relevant" : " > 0.5: Stegsteifen nicht wirksam, als zwischenliegende Quersteifen anordnen !");
    }
  }
  return ok;
}

// Plate buckling ρ of the unstiffened web.
double Web_Buckling_Rho(const Gk2_Rec* rec, const Gk2_Web& w, FILE* list, int detail) {
  Heading(list, detail >= 2 ? detail : 0, "Plattenbeulen");
  Gk_Indent indent(list, detail >= 2);
  return Calc_Web_Buckling_Reduction_Rho(w.b_eff, rec->d_wc, w.E, w.t_w, rec->material.f_y, list, detail);
}

// Shear interaction ω (Table 6.3), 1 when β is outside 0 … 2; false when ω is 0.
bool Shear_Interaction_Omega(const Gk2_Rec* rec, const Gk2_Web& w, FILE* list, int detail, double* omega) {
  *omega = 1.0;
  const bool with_omega = rec->beta > -0.001 && rec->beta < 2.001;
  if (with_omega) {
    const double A_v = Calc_Column_Web_Shear_Area(rec->A_vc, rec->n_s, rec->web_plate.b, rec->web_plate.t, rec->t_wc,
                                                  detail >= 2 ? list : nullptr, detail);
    *omega = Calc_Shear_Interaction_Factor_Omega(w.b_eff, w.t_w, A_v, rec->beta, list, detail);
    if (*omega < 0.001) return false;
  } else if (list) {
    Print_List_Text(list, "%sDer lastabhängige Abminderungsbeiwert %s (Tab. 6.3) wird nicht berücksichtigt, d.h. %s = 1\n"_cp,
                    Line_Prefix, Sym::Omega, Sym::Omega);
  }
  return true;
}

// Resistance of the web: the yield term and the buckling term, the smaller governs.
void Web_Resistance(Gk2_Rec* rec, const Gk2_Web& w, double omega, double k_wc, double rho, FILE* list, int detail) {
  const double g0 = rec->gamma_M0, g1 = rec->gamma_M1;
  const double base = omega * k_wc * w.b_eff * w.t_w * rec->material.f_y;
  const double F1 = g0 > 0.0 ? base / g0 : 0.0;
  const double F2 = g1 > 0.0 ? base * rho / g1 : 0.0;
  rec->F_c_wc_Rd = std::min(F1, F2);
  if (!list) return;
  const bool differ = std::fabs(F1 - F2) > 0.001;
  const bool second = F2 < F1;
  if (detail >= 1 || !second || !differ)
    Print_List_Text(list, "%sF%sc,w,Rd%s = %s%s(k%sw%s%sb%seff,c%s%st%sw%s%sf%sy,w%s) / %s%sM0%s = %.2lf kN%s\n", Line_Prefix, Sub,
                    Reset, Sym::Omega, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset,
                    Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset, F1 * 0.001,
                    differ && !second ? " (maßgebend)"_cp : "");
  if (differ && (detail >= 1 || second))
    Print_List_Text(list, "%sF%sc,w,Rd%s = %s%s(k%sw%s%s%s%sb%seff,c%s%st%sw%s%sf%sy,w%s) / %s%sM1%s = %.2lf kN%s\n", Line_Prefix,
                    Sub, Reset, Sym::Omega, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sym::Rho, Mult_Dot_Markup, Sub, Reset,
                    Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset, F2 * 0.001,
                    second ? " (maßgebend)"_cp : "");
}

// Full-depth stiffeners as a compression member: stiff and torsionally stable enough, then
// their flexural buckling resistance; the larger of web and stiffeners holds.
void Full_Depth_Stiffeners(Gk2_Rec* rec, const Gk2_Web& w, FILE* list, int detail) {
  const Plate_Rec& st = rec->stiffener;
  const double h_w = w.h_w, t_w = w.t_w, g1 = rec->gamma_M1;
  Heading(list, detail, "Verstärkung des Stegs durch Quersteifen"_cp);
  Gk_Indent indent(list, detail >= 1);
  bool effective = !Classify_Stiffeners(st.b, st.t, &st.material, 0, 0, list, detail);
  const double I_st = std::pow(2.0 * st.b + t_w, 3.0) * st.t / 12.0;
  const double ratio = rec->d_st >= 0.001 && h_w > 0.0 ? rec->d_st / h_w : Sqrt2;
  const double a = rec->d_st;
  double I_min;
  if (ratio < Sqrt2 - 0.001)
    I_min = a > 0.0 ? 1.5 * std::pow(h_w * t_w, 3.0) / (a * a) : 0.0;
  else
    I_min = 0.75 * h_w * t_w * t_w * t_w;
  const bool stiff_enough = I_st >= I_min - 0.001;
  const double I_T = st.b * st.t * st.t * st.t / 3.0;
  const double I_p = st.b * st.t * st.t * st.t / 12.0 + st.t * st.b * st.b * st.b / 12.0;
  const double E_st = st.material.E > 0.001 ? st.material.E : 210000.0;
  const double tors = I_p > 0.0 ? I_T / I_p : 0.0;
  const double tors_limit = 5.3 * st.material.f_y / E_st;
  const bool tors_ok = tors >= tors_limit - 0.001;
  if (list) {
    Print_List_Text(list, "%sI%sst,min%s = %.2lf cm%s4%s %s %.2lf cm%s4%s = I%sst%s  %s\n", Line_Prefix, Sub, Reset, I_min * 1e-4,
                    Sup, Reset, Relation_Symbol_Le(I_min, I_st), I_st * 1e-4, Sup, Reset, Sub, Reset,
                    stiff_enough ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    if (stiff_enough)
      Print_List_Text(list, "%sI%sT%s / I%sp%s %s %.3lf %s %.3lf = 5.3%sf%sy,st%s/E%sst%s  %s\n", Line_Prefix, Sub, Reset, Sub, Reset,
                      Sym::Approx, tors, Relation_Symbol_Ge(tors, tors_limit), tors_limit, Mult_Dot_Markup, Sub, Reset, Sub,
                      Reset, tors_ok ? Get_Ok_Mark() : Get_Not_Ok_Mark());
  }
  effective = effective && stiff_enough && tors_ok;
  if (!effective) {
    if (list) Print_List_Text(list, "%s%s Quersteifen nicht wirksam !\n", Line_Prefix, Sym::Arrow);
    return;
  }
  const double A_st = (2.0 * st.b + t_w) * st.t;
  const double i = std::sqrt(I_st / A_st);
  const double f_yst = st.material.f_y;
  const double lambda_1 = f_yst > 0.0 ? 3.141592653589793 * std::sqrt(E_st / f_yst) : 0.0;
  const double lambda = i * lambda_1 > 0.0 ? h_w / (i * lambda_1) : 1e20;
  double chi = 1.0;
  if (lambda >= 0.201) {
    const double phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
    chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
  }
  const int cls = Classify_Plate_Under_Force(Plate_Support_Outstand, st.b, st.t, &st.material, 0.0, 0.0, nullptr, 0);
  const double F_st = g1 > 0.0 ? chi * A_st * f_yst / g1 : 0.0;
  if (list) {
    Print_List_Text(list, "%s%s = %.3lf,  %s = %.3lf%s\n", Line_Prefix, Sym::Lambda, lambda, Sym::Chi, chi,
                    cls == 4 ? "  (A╬\\eff╬r = A╬\\st╬r)"_cp : "");
    Print_List_Text(list, "%sBemessungswert für die Beanspruchbarkeit auf Biegeknicken F%sc,w,Rd%s = %.1lf kN\n"_cp, Line_Prefix,
                    Sub, Reset, F_st * 0.001);
  }
  const double unstiffened = rec->F_c_wc_Rd;
  rec->F_c_st_Rd = F_st;
  rec->stiffeners_effective = 1;
  rec->F_c_wc_Rd = std::max(unstiffened, F_st);
  if (list)
    Print_List_Text(list, "%sMaximale Tragfähigkeit F%sc,w,Rd%s = %.1lf kN%s\n"_cp, Line_Prefix, Sub, Reset, rec->F_c_wc_Rd * 0.001,
                    unstiffened > F_st + 0.1   ? "  (Tragfähigkeit ohne Quersteifen)"_cp
                    : unstiffened < F_st - 0.1 ? "  (Tragfähigkeit mit Quersteifen)"_cp
                                               : "");
}

// Length of effective partial-depth stiffeners: the corner cut-out c from the input, else from
// the column's root radius or weld.
int Partial_Stiffener_Length(const Gk2_Rec* rec, double t_w, FILE* list, int detail) {
  double c = rec->c_st;
  if (c <= 0.001) {
    const Steel_Profile_Rec& p = rec->column_profile;
    if (!rec->column_source)
      c = 1.5 * rec->s_c;
    else if (p.rolled)
      c = 1.5 * p.r;
    else
      c = 2.121320343559643 * p.a_u;
  }
  Heading(list, detail, "Länge der Steifen"_cp);
  Gk_Indent indent(list, detail >= 1);
  return Check_Stiffener_Min_Length(1, &rec->stiffener, c, t_w, rec->F_c_wc_Rd, rec->material.f_y, rec->gamma_M0, "w", list,
                                    detail);
}

}  // namespace

int Gk2_Compute(Gk2_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk2_Clear_Results(rec);
  const Plate_Rec& st = rec->stiffener;
  Gk2_Web w;
  w.E = rec->material.E > 0.001 ? rec->material.E : 210000.0;
  w.h_w = rec->d_wc + 2.0 * rec->s_c;
  const bool full_depth = st.l < 0.1 || st.l > w.h_w - 0.1;
  const bool stiff = rec->stiffeners != 0;
  Gk_Indent outer(list, false);
  if (stiff && full_depth) {
    Heading(list, detail, "Tragfähigkeit ohne Quersteifen"_cp);
    if (detail >= 1) outer.Raise();
  }

  w.b_eff = Effective_Width(rec);
  rec->b_eff_c_wc = w.b_eff;
  if (w.b_eff < 0.001) return 1;
  if (list && detail >= 1) Print_Effective_Width(list, rec, w.b_eff);
  w.t_w = Effective_Web_Thickness(rec, list, detail);
  const double k_wc = Longitudinal_Stress_Factor(rec, list, detail);

  // Effective partial-depth stiffeners make the buckling term equal the yield term.
  const bool partial_effective = stiff && !full_depth && Partial_Stiffeners_Effective(rec, w, list, detail);
  double rho;
  if (partial_effective) {
    rec->stiffeners_effective = 1;
    rho = rec->gamma_M0 > 0.0 ? rec->gamma_M1 / rec->gamma_M0 : 0.0;
  } else {
    rho = Web_Buckling_Rho(rec, w, list, detail);
  }
  double omega;
  if (!Shear_Interaction_Omega(rec, w, list, detail, &omega)) return 1;
  Web_Resistance(rec, w, omega, k_wc, rho, list, detail);
  outer.Restore();

  if (stiff && full_depth) Full_Depth_Stiffeners(rec, w, list, detail);
  const int length_result = stiff && partial_effective ? Partial_Stiffener_Length(rec, w.t_w, list, detail) : 0;
  if (Print_Component_Resistance_Failure(list, rec->F_c_wc_Rd)) return 1;
  return length_result;
}

int Gk2_Init(Gk2_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk2_Rec{};
  Init_Material_Rec(&rec->material);
  Init_Plate_Rec(&rec->stiffener);
  Init_Plate_Rec(&rec->web_plate);
  Reset_Steel_Profile(&rec->column_profile);
  rec->column_profile.source = Profile_Source_Library;
  return 0;
}

int Gk2_Check(Gk2_Rec* rec, FILE* list, int detail, int popup) {
  if (!rec) return 0;
  if (rec->column_source == 1) {
    Steel_Profile_Rec* p = &rec->column_profile;
    Validate_Steel_Profile(p, nullptr, 0, "");
    rec->d_wc = p->d_w;
    rec->t_wc = p->t_w;
    rec->t_fc = p->t_fo;
    rec->s_c = p->rolled ? p->r : Sqrt2 * p->a_o;
    rec->A_vc = p->A_vz;
    Copy_Material_Rec(&p->material, &rec->material);
  }
  rec->web_plate.l = 0.0;
  int invalid = 0;
  if (rec->t_wc < 0.01 || rec->d_wc < 0.01 || rec->A_vc < 0.01 || rec->t_fb < 0.01 || rec->t_fc < 0.01) invalid = 1;
  if (rec->connection_kind == 1 && rec->s_p < 0.01) invalid = 1;
  if (Check_Material_Rec(&rec->material, rec->t_wc, list, popup, "Steg: ")) invalid = 1;
  if (rec->n_s >= 1) {
    if (Check_Plate_Rec(&rec->web_plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Width, "Stegblech: ")) invalid = 1;
    if (Check_Supplementary_Web_Plate(&rec->web_plate, rec->a_s, rec->t_wc, rec->d_wc, &rec->material, rec->b_eff_c_wc,
                                      rec->b_eff_t, 0.0, 0, list, popup, detail))
      invalid = 1;
  }
  if (rec->stiffeners) {
    if (Check_Plate_Rec(&rec->stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material,
                        "Stegsteifen: "))
      invalid = 1;
    if (rec->d_st < 0.01) invalid = 1;
  }
  return invalid;
}

Gk2_Rec* Gk2_Clear_Results(Gk2_Rec* rec) {
  if (!rec) return rec;
  rec->b_eff_c_wc = rec->F_c_wc_Rd = rec->F_c_st_Rd = 0.0;
  rec->stiffeners_effective = 0;
  return rec;
}

int Gk2_Take_Partial_Factors(Gk2_Rec* rec) {
  if (!rec) return 0;
  if (rec->genormt) {
    rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
    rec->gamma_M1 = Gk_Annex_Factor(NA_Gamma_M1);
  }
  Copy_Material_Rec(&rec->material, &rec->web_plate.material);
  return 0;
}

int Gk2_Init_Standard(Gk2_Rec* rec) {
  if (!rec) return 0;
  Gk2_Init(rec);
  Set_Material_Standard(&rec->material);
  rec->column_source = 1;
  Set_Default_Profile_HE280A(&rec->column_profile);
  Gk2_Check(rec, nullptr, 0, 0);
  rec->connection_kind = 1;
  rec->n_s = 0;
  rec->stiffeners = 0;
  rec->t_fb = 10.0;
  rec->a_b = 7.0;
  rec->s_p = 40.0;
  rec->sigma_com_Ed = 0.8 * rec->material.f_y;
  rec->beta = 1.0;
  Gk2_Take_Partial_Factors(rec);
  return 0;
}

int Gk2_Copy(const Gk2_Rec* src, Gk2_Rec* dst) {
  if (!dst) return 0;
  Gk2_Init(dst);
  if (!src) return 0;
  *dst = *src;
  Copy_Material_Rec(&src->material, &dst->material);
  Copy_Plate_Rec(&src->stiffener, &dst->stiffener);
  Copy_Plate_Rec(&src->web_plate, &dst->web_plate);
  Copy_Steel_Profile(&src->column_profile, &dst->column_profile);
  Gk2_Clear_Results(dst);
  return 0;
}

int Gk2_Write(FILE* file, const Gk2_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk2_Version);
  Gk_Write(file, &failed, " %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->A_vc, rec->d_wc, rec->t_wc, rec->b_eff_t,
           rec->sigma_com_Ed, rec->gamma_M0, rec->gamma_M1, rec->beta);
  Gk_Write(file, &failed, " %d %lf\n", rec->n_s, rec->a_s);
  Gk_Write(file, &failed, " %d %lf %lf %lf %lf %lf\n", rec->connection_kind, rec->t_fb, rec->a_b, rec->t_fc, rec->s_c, rec->s_p);
  if (Write_Material_Rec(file, &rec->material) || Write_Plate_Rec(file, &rec->web_plate)) failed = 1;
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d\n", rec->stiffeners);
  if (Write_Plate_Rec(file, &rec->stiffener)) failed = 1;
  Gk_Write(file, &failed, " %lf %d", rec->d_st, 0);
  Gk_Write(file, &failed, " %d\n", rec->column_source);
  if (Write_Steel_Profile(file, &rec->column_profile)) failed = 1;
  Gk_Write(file, &failed, " %lf\n", rec->c_st);
  return failed;
}

int Gk2_Read(FILE* file, Gk2_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk2_Version, &version)) return 1;
  if (version < 1) return 0;
  double* line2[] = {&rec->A_vc, &rec->d_wc, &rec->t_wc, &rec->b_eff_t, &rec->sigma_com_Ed, &rec->gamma_M0, &rec->gamma_M1, &rec->beta};
  for (double* v : line2)
    if (Gk_Read_Double(file, v)) return 1;
  if (Gk_Read_Int(file, &rec->n_s) || Gk_Read_Double(file, &rec->a_s)) return 1;
  if (Gk_Read_Int(file, &rec->connection_kind) || Gk_Read_Double(file, &rec->t_fb) || Gk_Read_Double(file, &rec->a_b) ||
      Gk_Read_Double(file, &rec->t_fc) || Gk_Read_Double(file, &rec->s_c) || Gk_Read_Double(file, &rec->s_p))
    return 1;
  if (Read_Material_Rec(file, &rec->material) || Read_Plate_Rec(file, &rec->web_plate)) return 1;
  if (version >= 2 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 3 && (Gk_Read_Int(file, &rec->stiffeners) || Read_Plate_Rec(file, &rec->stiffener))) return 1;
  std::int32_t ignored = 0;
  if (version >= 4 && (Gk_Read_Double(file, &rec->d_st) || Gk_Read_Int(file, &ignored))) return 1;
  if (version >= 5 && (Gk_Read_Int(file, &rec->column_source) || Read_Steel_Profile(file, &rec->column_profile))) return 1;
  if (version >= 6 && Gk_Read_Double(file, &rec->c_st)) return 1;
  return 0;
}

int Gk2_Print_Input(const Gk2_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sStütze:\n"_cp, Line_Prefix);
  {
    Gk_Indent indent(list);
    if (rec->column_source == 1) {
      Print_List_Text(list, "%sProfil %s\n", Line_Prefix, rec->column_profile.name);
    } else {
      Print_List_Text(list, "%sSteghöhe zwischen den Ausrundungen d%sw,c%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, rec->d_wc);
      Print_List_Text(list, "%sStegdicke t%sw,c%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->t_wc);
      Print_List_Text(list, "%sFlanschdicke t%sf,c%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->t_fc);
      Print_List_Text(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s%sc%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset,
                      rec->s_c);
      Print_Material_Rec(&rec->material, list, 4, detail, "");
      Print_List_Text(list, "%sSchubfläche %sA%svc%s = %.1lf mm²\n"_cp, Line_Prefix, rec->n_s ? "(ohne Verstärkung) " : "", Sub,
                      Reset, rec->A_vc);
    }
  }
  Print_List_Text(list, rec->connection_kind == 2 ? "%sWinkel:\n" : "%sTräger:\n"_cp, Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_List_Text(list, "%s%s t = %.1lf mm\n", Line_Prefix, rec->connection_kind == 2 ? "Blechdicke" : "Flanschdicke",
                    rec->t_fb);
    if (rec->a_b > 0.1) Print_List_Text(list, "%sa = %.1lf mm\n", Line_Prefix, rec->a_b);
    if (rec->connection_kind == 1)
      Print_List_Text(list, "%sAusbreitungsmaß durch das Stirnblech:  s%sp%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, rec->s_p);
  }
  if (rec->stiffeners) {
    Print_List_Text(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, Line_Prefix);
    Gk_Indent indent(list);
    Print_Plate_Rec(&rec->stiffener, list,
                    Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material | (rec->stiffener.l > 0.1 ? Plate_Mask_Length : 0),
                    detail, "st");
    Print_List_Text(list, "%sAbstand der Steifen d%sst%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->d_st);
  } else {
    Print_List_Text(list, "%smaximale Längsdruckspannung im Stützensteg %s%scom,Ed%s = %.1lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma,
                    Sub, Reset, rec->sigma_com_Ed);
    Print_List_Text(list, "%sÜbertragungsparameter %s = %.2lf\n"_cp, Line_Prefix, Sym::Beta, rec->beta);
  }
  Print_List_Text(list, "%sSicherheitsbeiwerte:  %s%sM0%s = %.2lf,  %s%sM1%s = %.2lf%s\n", Line_Prefix, Sym::Gamma, Sub, Reset,
                  rec->gamma_M0, Sym::Gamma, Sub, Reset, rec->gamma_M1, Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk2_Operations = {
    [](void* r, FILE* l, int d) { return Gk2_Compute(static_cast<Gk2_Rec*>(r), l, d); },
    [](void* r) { return Gk2_Init(static_cast<Gk2_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk2_Check(static_cast<Gk2_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk2_Clear_Results(static_cast<Gk2_Rec*>(r)); },
    [](void* r) { return Gk2_Take_Partial_Factors(static_cast<Gk2_Rec*>(r)); },
    [](void* r) { return Gk2_Init_Standard(static_cast<Gk2_Rec*>(r)); },
    [](const void* s, void* d) { return Gk2_Copy(static_cast<const Gk2_Rec*>(s), static_cast<Gk2_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk2_Write(f, static_cast<const Gk2_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk2_Read(f, static_cast<Gk2_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk2_Print_Input(static_cast<const Gk2_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk2_Sketch_Extents(static_cast<const Gk2_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk2_Rec, Gk2_Draw_Sketch>,
};
