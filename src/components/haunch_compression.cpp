#include "components/haunch_compression.h"

#include <algorithm>
#include <cmath>

#include "annex/nad_params.h"
#include "components/beam_flange_compression.h"
#include "components/column_web_compression.h"
#include "components/component_calculations.h"
#include "components/component_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "profiles/plate_classification.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

void Part_Heading(FILE* list, int detail, const char* title, int number) {
  if (!list) return;
  Print_List_Text(list, "%s%s%s ╬S(%s %d: %s)╬r\n"_cp, Line_Prefix, detail >= 1 ? Emphasis : "", title,
                  detail >= 1 ? "Grundkomponente" : "Gk", number, Get_Basic_Component_Name(number, 1));
}

// The haunch–column part: F_c,f,Rd of the combined section (component 7); 1 on failure.
int Haunch_Column_Part(Gk20_Rec* rec, FILE* list, int detail, double h_v, double cos_a) {
  const double h = rec->h_b + h_v;
  double W_pl = 0.0, W_el = 0.0, A_v = 0.0, t_w = std::min(rec->t_wv, rec->t_wb);
  int cls = rec->section_class;
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  const bool whole_section = Get_NAD_Code() == 0;
  if (whole_section) {
    p.source = Profile_Source_Parametrised;
    p.profile_class = Profile_Class_I;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = rec->b_fb;
    p.t_fo = rec->t_fb;
    p.b_fu = rec->b_fv;
    p.t_fu = rec->t_fv;
    p.a_o = rec->s_b * 0.7071067811865475;
    p.a_u = rec->a_v;
    Copy_Material_Rec(&rec->material, &p.material);
    Set_Calc_Plastic_Moduli(1);
    Validate_Steel_Profile(&p, nullptr, 0, "");
    // The shear area is the real web's (EN 1993-1-1 6.2.6(3)); a deep section's web counts with
    // 0.2·t_w for its bending resistance only.
    A_v = p.A_vz;
    const bool reduced_web = h > 600.001;
    if (reduced_web) {
      p.t_w = 0.2 * t_w;
      Validate_Steel_Profile(&p, nullptr, 0, "");
    }
    W_pl = p.W_pl_y;
    if (p.z_s > 0.0 && h - p.z_s > 0.0) W_el = std::min(p.I_y / (h - p.z_s), p.I_y / p.z_s);
    Set_Calc_Plastic_Moduli(0);
    p.t_w = t_w;
    if (list && (detail >= 2 || (detail >= 1 && reduced_web))) {
      Print_List_Text(list, "%s%sh = h%sb%s+h%sv%s = %.1lf mm", Line_Prefix,
                      detail >= 2 ? "Höhe des Trägers einschließlich Voute "_cp : "", Sub, Reset, Sub, Reset, h);
      if (reduced_web)
        Print_List_Text(list, " > 600 mm  %s  Annahme: t'%sw,v%s = 0.2%st%sw,v%s = %.2lf mm", Sym::Arrow, Sub, Reset,
                        Mult_Dot_Markup, Sub, Reset, 0.2 * t_w);
      Print_List_Text(list, "\n");
    }
    if (list && detail >= 2) {
      Print_List_Text(list, "%sFlanschdicken t%sfo%s = %.1lf mm, t%sfu%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->t_fb, Sub,
                      Reset, rec->t_fv);
      const bool both = W_pl > 0.01 && W_el > 0.01;
      Print_List_Text(list, "%sWiderstandsmoment%s W%spl,v%s = %.3lf cm³"_cp, Line_Prefix, both ? "e" : "", Sub, Reset,
                      W_pl * 0.001);
      if (both) Print_List_Text(list, ", W%sel,v%s = %.3lf cm³"_cp, Sub, Reset, W_el * 0.001);
      Print_List_Text(list, "\n");
    }
    if (list && detail >= 1 && std::fabs(rec->V_Ed_v) > 0.1 && A_v > 0.001)
      Print_List_Text(list, "%sSchubfläche A%sv,v%s = %.2lf mm²\n"_cp, Line_Prefix, Sub, Reset, A_v);
  } else {
    // German annex: the haunch flange alone, plastically.
    t_w = 0.0;
    const double eps = Calc_Epsilon(rec->material.f_y, 0.0, nullptr);
    const double b_max = 42.0 * eps * rec->t_fv;
    const double b_fv = std::min(rec->b_fv, b_max);
    const double t_f = (rec->t_fv + rec->t_fb) / 2.0;
    W_pl = b_fv * rec->t_fv * (h - t_f);
    if (list && detail >= 1) {
      Print_List_Text(list, "%sTragfähigkeit nur des Druckflanschs (NA-DE: ohne Steganteil, plastisch, Q-Klasse 2)\n"_cp, Line_Prefix);
      Print_List_Text(list, "%sFlanschbreite der Voute b%sf,v%s = %.1lf mm  %s  max b%sf,v%s = ", Line_Prefix, Sub, Reset, rec->b_fv,
                      Relation_Symbol_Le(rec->b_fv, b_max), Sub, Reset);
      if (detail >= 2)
        Print_List_Text(list, "42%st%sf,v%s%s%s = %.1lf mm  (%s = %.2lf)", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sym::Epsilon,
                        b_max, Sym::Epsilon, eps);
      else
        Print_List_Text(list, "%.1lf mm", b_max);
      if (rec->b_fv > b_max + 0.01)
        Print_List_Text(list, "  %s  b%sf,v%s = %.1lf mm\n", Sym::Arrow, Sub, Reset, b_max);
      else
        Print_List_Text(list, "  %s\n", Get_Ok_Mark());
      if (detail >= 2) {
        Print_List_Text(list, "%sHöhe des Trägers einschließlich Voute h = h%sb%s+h%sv%s = %.1lf mm,  Flanschdicken t%sfo%s = %.1lf mm, t%sf,v%s = %.1lf mm\n"_cp,
                        Line_Prefix, Sub, Reset, Sub, Reset, h, Sub, Reset, rec->t_fb, Sub, Reset, rec->t_fv);
        Print_List_Text(list, "%sW%spl,v%s = b%sf,v%s%st%sf,v%s%s(h-t%sf%s) = %.3lf cm³\n"_cp, Line_Prefix, Sub, Reset, Sub, Reset,
                        Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, W_pl * 0.001);
      }
    }
    cls = 2;
  }
  Gk7_Rec r7;
  Gk7_Init(&r7);
  r7.genormt = 0;
  r7.gamma_M0 = rec->gamma_M0;
  r7.section_class = cls;
  r7.V_Ed = t_w > 0.001 ? rec->V_Ed_v : 0.0;
  r7.A_v = A_v;
  r7.h = h;
  r7.t_f = (rec->t_fb + rec->t_fv) / 2.0;
  r7.W = cls <= 2 ? W_pl : W_el;
  Copy_Material_Rec(&rec->material, &r7.material);
  // The whole section goes as a profile, so that a shear reduction falls on its web alone
  // (EN 1993-1-1 6.2.8(3)); the flange alone of the German annex goes as values.
  r7.profile_source = whole_section ? 1 : 0;
  if (whole_section) Copy_Steel_Profile(&p, &r7.profile);
  if (Gk7_Check(&r7, list, 0, 0)) return 1;
  if (Gk7_Compute(&r7, list, detail)) {
    if (Gk7_Failed_By_Shear(&r7)) rec->V_pl_Rd_v = r7.V_pl_Rd;
    return 1;
  }
  rec->F_c_f_Rd_v = r7.F_c_fb_Rd * cos_a;
  if (list && detail >= 1)
    Print_List_Text(list, "%sbezogen auf die Betrachtungsebene F%sc,f,Rd%s%scos %s%sv%s = %.2lf kN\n", Line_Prefix, Sub, Reset,
                    Mult_Dot_Markup, Sym::Alpha, Sub, Reset, rec->F_c_f_Rd_v * 0.001);
  return 0;
}

// The haunch–beam part: the haunch flange on the beam web (component 2); 1 on failure.
int Haunch_Beam_Part(Gk20_Rec* rec, FILE* list, int detail, double inv_sin, double cot_a) {
  Gk2_Rec r2;
  Gk2_Init(&r2);
  r2.genormt = 0;
  r2.gamma_M0 = rec->gamma_M0;
  r2.gamma_M1 = rec->gamma_M1;
  r2.beta = 1.0;
  Copy_Material_Rec(&rec->material, &r2.material);
  r2.sigma_com_Ed = rec->sigma_com_Ed;
  r2.connection_kind = 0;
  r2.a_b = 0.0;
  r2.t_fb = rec->t_fv * inv_sin;
  r2.stiffeners = rec->stiffeners;
  Copy_Plate_Rec(&rec->stiffener, &r2.stiffener);
  r2.d_st = rec->L_v;
  r2.c_st = rec->c_st;
  if (rec->beam_source == 0) {
    Steel_Profile_Rec p;
    Reset_Steel_Profile(&p);
    p.source = Profile_Source_Parametrised;
    p.profile_class = Profile_Class_I;
    p.rolled = 1;
    p.h = rec->h_b;
    p.t_w = rec->t_wb;
    p.b_fo = p.b_fu = rec->b_fb;
    p.t_fo = p.t_fu = rec->t_fb;
    p.r = rec->s_b;
    Copy_Material_Rec(&rec->material, &p.material);
    Validate_Steel_Profile(&p, nullptr, 0, "");
    r2.d_wc = p.d_w > 0.01 ? p.d_w : rec->d_b;
    r2.t_wc = rec->t_wb;
    r2.A_vc = p.A_vz;
    r2.t_fc = rec->t_fb;
    r2.s_c = p.rolled ? p.r : Sqrt2 * p.a_o;
    if (list && detail >= 1) Print_List_Text(list, "%sSchubfläche A%sv,b%s = %.2lf mm²\n"_cp, Line_Prefix, Sub, Reset, r2.A_vc);
  } else {
    r2.column_source = 1;
    Copy_Steel_Profile(&rec->beam_profile, &r2.column_profile);
  }
  if (Gk2_Check(&r2, list, 0, 0) || Gk2_Compute(&r2, list, detail)) return 1;
  rec->F_c_w_Rd_v = r2.F_c_wc_Rd;
  if (list && detail >= 1)
    Print_List_Text(list, "%sTragfähigkeit bezogen auf die Betrachtungsebene F%sc,w,Rd%s%scot %s%sv%s = %.2lf kN\n"_cp, Line_Prefix, Sub,
                    Reset, Mult_Dot_Markup, Sym::Alpha, Sub, Reset, r2.F_c_wc_Rd * cot_a * 0.001);
  return 0;
}

}  // namespace

int Gk20_Compute(Gk20_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk20_Clear_Results(rec);
  const double theta = rec->alpha_v * 0.017453292519943295;
  const double cos_a = std::cos(theta), sin_a = std::sin(theta), tan_a = std::tan(theta);
  const double inv_sin = std::fabs(sin_a) > 1e-12 ? 1.0 / sin_a : 0.0;
  const double cot_a = std::fabs(tan_a) > 1e-12 && std::fabs(cos_a) > 1e-12 ? 1.0 / tan_a : 0.0;
  const double h_v = rec->L_v * tan_a;

  // The haunch flange must not buckle locally.
  const double c = (rec->b_fv - rec->t_wv - 2.8284271247461903 * rec->a_v) / 2.0;
  const int cls = Classify_Plate_Under_Force(Plate_Support_Outstand, c, rec->t_fv, &rec->material, 0.0, 0.0, nullptr, 0);
  if (list)
    Print_List_Text(list, "%s%s%d %s %d  %s\n", Line_Prefix,
                    detail >= 1 ? "Voraussetzung: Voutenflansch nicht beulgefährdet:  "_cp : "Querschnittsklasse des Voutenflanschs ",
                    cls, Relation_Symbol_Le(cls, 3), 3, cls == 4 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
  if (cls == 4) return 1;

  int failed = 0;
  if (rec->check_haunch_column) {
    Part_Heading(list, detail, "Anschluss Voute-Stütze:"_cp, 7);
    Gk_Indent indent(list, detail >= 1);
    if (Haunch_Column_Part(rec, list, detail, h_v, cos_a)) failed = 1;
  }
  if (rec->check_haunch_beam) {
    Part_Heading(list, detail, "Anschluss Voute-Träger:"_cp, 2);
    Gk_Indent indent(list, detail >= 1);
    if (Haunch_Beam_Part(rec, list, detail, inv_sin, cot_a)) failed = 1;
  }
  if (failed) return 1;

  const double F1 = rec->F_c_f_Rd_v, F2 = cot_a * rec->F_c_w_Rd_v;
  const bool both = rec->check_haunch_column && rec->check_haunch_beam;
  if (both)
    rec->F_c_v_Rd = F2 < 0.001 ? F1 : std::min(F1, F2);
  else if (rec->check_haunch_column)
    rec->F_c_v_Rd = F1;
  else if (rec->check_haunch_beam)
    rec->F_c_v_Rd = F2;
  if (list) {
    Print_List_Text(list, "%s%sGesamttragfähigkeit%s eines gevouteten Trägers mit Druckbeanspruchung\n"_cp, Line_Prefix,
                    detail >= 1 ? Emphasis : "", Reset);
    Gk_Indent indent(list, detail >= 1);
    Print_List_Text(list, "%sF%sc,v,Rd%s = %s", Line_Prefix, Sub, Reset, both ? "min(" : "");
    if (rec->check_haunch_column)
      Print_List_Text(list, "F%sc,f,Rd%s%scos %s%sv%s", Sub, Reset, Mult_Dot_Markup, Sym::Alpha, Sub, Reset);
    if (both) Print_List_Text(list, ", ");
    if (rec->check_haunch_beam)
      Print_List_Text(list, "F%sc,w,Rd%s%scot %s%sv%s", Sub, Reset, Mult_Dot_Markup, Sym::Alpha, Sub, Reset);
    Print_List_Text(list, "%s = %.2lf kN\n", both ? ")" : "", rec->F_c_v_Rd * 0.001);
  }
  return 0;
}

int Gk20_Init(Gk20_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk20_Rec{};
  Init_Material_Rec(&rec->material);
  Init_Plate_Rec(&rec->stiffener);
  Reset_Steel_Profile(&rec->beam_profile);
  rec->beam_profile.source = Profile_Source_Library;
  rec->check_haunch_rules = 1;
  return 0;
}

namespace {

void Take_Beam_Values(Gk20_Rec* rec) {
  Steel_Profile_Rec* p = &rec->beam_profile;
  Validate_Steel_Profile(p, nullptr, 0, "");
  rec->h_b = p->h;
  rec->t_wb = p->t_w;
  rec->t_fb = p->t_fu;
  rec->b_fb = p->b_fu;
  rec->s_b = p->rolled ? p->r : Sqrt2 * p->a_u;
  rec->d_b = p->d_w;
}

// One detailing rule: the haunch value must not fall short of the beam value.
int Rule(FILE* list, int additional_info, const char* text, double haunch, const char* beam_text, double beam, bool angle) {
  const bool bad = angle ? haunch > beam + 0.001 : haunch < beam - 0.001;
  if (list && (bad || additional_info)) {
    if (angle)
      Print_List_Text(list, "%s%s%s%sv%s = %.1lf%s %s %.0lf%s  %s\n", Line_Prefix, text, Sym::Alpha, Sub, Reset, haunch, Sym::Degree,
                      Relation_Symbol_Le(haunch, beam), beam, Sym::Degree, bad ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    else
      Print_List_Text(list, "%s%s = %.1lf mm %s %s = %.1lf mm  %s\n", Line_Prefix, text, haunch, Relation_Symbol_Le(beam, haunch),
                      beam_text, beam, bad ? Get_Not_Ok_Mark() : Get_Ok_Mark());
  }
  return bad ? 1 : 0;
}

}  // namespace

int Gk20_Check(Gk20_Rec* rec, FILE* list, int additional_info, int popup) {
  if (!rec) return 0;
  if (rec->beam_source == 1)
    Take_Beam_Values(rec);
  else
    rec->d_b = rec->h_b - 2.0 * (rec->t_fb + rec->s_b);
  int invalid = Check_Material_Rec(&rec->material, 0.0, list, popup, "Voute: ") ? 1 : 0;
  if (rec->t_wv < 0.01 || rec->b_fv < 0.01 || rec->alpha_v < -0.01 || rec->t_wb < 0.01 || rec->b_fb < 0.01) invalid = 1;
  if (rec->L_v < 0.01 || rec->t_fv < 0.01 ||
      (rec->check_haunch_column && Get_NAD_Code() == 0 && (rec->section_class < 1 || rec->section_class > 4))) {
    invalid = 1;
    if (!rec->check_haunch_beam) return 1;
  }
  if (rec->check_haunch_beam) {
    if (rec->t_fb < 0.01 || rec->h_b < 0.01 || rec->d_b < 0.01) invalid = 1;
    if (rec->stiffeners && Check_Plate_Rec(&rec->stiffener, list, popup,
                                           Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, "Trägersteifen: "_cp))
      return 1;
  }
  if (invalid) return 1;
  if (!rec->check_haunch_rules) return 0;
  int bad = 0;
  bad |= Rule(list, additional_info, "Stegblechdicke der Voute t╬\\w,v╬r"_cp, rec->t_wv, "Trägerstegdicke t╬\\w,b╬r"_cp, rec->t_wb, false);
  bad |= Rule(list, additional_info, "Flanschdicke der Voute t╬\\f,v╬r"_cp, rec->t_fv, "Trägerflanschdicke t╬\\f,b╬r"_cp, rec->t_fb, false);
  bad |= Rule(list, additional_info, "Flanschbreite der Voute b╬\\f,v╬r"_cp, rec->b_fv, "Trägerflanschbreite b╬\\f,b╬r"_cp, rec->b_fb, false);
  bad |= Rule(list, additional_info, "Winkel zwischen Voutenflansch und Trägerflansch "_cp, rec->alpha_v, "", 45.0, true);
  if (additional_info && list) Add_List_Paragraph_Space(0.3);
  return bad;
}

Gk20_Rec* Gk20_Clear_Results(Gk20_Rec* rec) {
  if (rec) rec->F_c_f_Rd_v = rec->F_c_w_Rd_v = rec->F_c_v_Rd = rec->V_pl_Rd_v = 0.0;
  return rec;
}

int Gk20_Take_Partial_Factors(Gk20_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  rec->gamma_M1 = Gk_Annex_Factor(NA_Gamma_M1);
  return 0;
}

int Gk20_Init_Standard(Gk20_Rec* rec) {
  if (!rec) return 0;
  Gk20_Init(rec);
  Set_Material_Standard(&rec->material);
  rec->section_class = 1;
  rec->check_haunch_beam = rec->check_haunch_column = 1;
  rec->t_fv = 15.0;
  rec->t_wv = 8.0;
  rec->b_fv = 280.0;
  rec->alpha_v = 20.0;
  rec->L_v = 1200.0;
  rec->beam_source = 1;
  Set_Default_Profile_HE280A(&rec->beam_profile);
  Take_Beam_Values(rec);
  Gk20_Take_Partial_Factors(rec);
  return 0;
}

int Gk20_Copy(const Gk20_Rec* src, Gk20_Rec* dst) {
  if (!dst) return 0;
  Gk20_Init(dst);
  if (!src) return 0;
  *dst = *src;
  Copy_Material_Rec(&src->material, &dst->material);
  Copy_Plate_Rec(&src->stiffener, &dst->stiffener);
  Copy_Steel_Profile(&src->beam_profile, &dst->beam_profile);
  Gk20_Clear_Results(dst);
  return 0;
}

int Gk20_Write(FILE* file, const Gk20_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk20_Version);
  Gk_Write(file, &failed, " %lf %lf %lf %lf\n", rec->t_wv, rec->t_fv, rec->b_fv, rec->alpha_v);
  Gk_Write(file, &failed, " %lf %lf %lf %d %lf %lf\n", rec->t_wb, rec->t_fb, rec->b_fb, rec->section_class, rec->gamma_M0,
           rec->gamma_M1);
  if (Write_Material_Rec(file, &rec->material)) failed = 1;
  Gk_Write(file, &failed, " %d %lf %lf %lf %lf %lf\n", rec->check_haunch_column, rec->L_v, rec->a_v, rec->V_Ed_v, 0.0, 0.0);
  Gk_Write(file, &failed, " %d %lf %lf %lf %lf %lf\n", rec->check_haunch_beam, rec->sigma_com_Ed, 0.0, rec->h_b, rec->c_st,
           rec->s_b);
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d\n", rec->stiffeners);
  if (Write_Plate_Rec(file, &rec->stiffener)) failed = 1;
  Gk_Write(file, &failed, " %d\n", rec->beam_source);
  if (Write_Steel_Profile(file, &rec->beam_profile)) failed = 1;
  Gk_Write(file, &failed, " %d\n", 0);
  return failed;
}

int Gk20_Read(FILE* file, Gk20_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk20_Version, &version)) return 1;
  if (version < 1) return 0;
  double scratch = 0.0;
  if (Gk_Read_Double(file, &rec->t_wv) || Gk_Read_Double(file, &rec->t_fv) || Gk_Read_Double(file, &rec->b_fv) ||
      Gk_Read_Double(file, &rec->alpha_v))
    return 1;
  if (Gk_Read_Double(file, &rec->t_wb) || Gk_Read_Double(file, &rec->t_fb) || Gk_Read_Double(file, &rec->b_fb) ||
      Gk_Read_Int(file, &rec->section_class) || Gk_Read_Double(file, &rec->gamma_M0))
    return 1;
  if (version >= 2 && Gk_Read_Double(file, &rec->gamma_M1)) return 1;
  if (Read_Material_Rec(file, &rec->material)) return 1;
  if (Gk_Read_Int(file, &rec->check_haunch_column) || Gk_Read_Double(file, &rec->L_v) || Gk_Read_Double(file, &rec->a_v) ||
      Gk_Read_Double(file, &rec->V_Ed_v) || Gk_Read_Double(file, &scratch) || Gk_Read_Double(file, &scratch))
    return 1;
  if (Gk_Read_Int(file, &rec->check_haunch_beam) || Gk_Read_Double(file, &rec->sigma_com_Ed) ||
      Gk_Read_Double(file, &scratch) || Gk_Read_Double(file, &rec->h_b) || Gk_Read_Double(file, &rec->c_st) ||
      Gk_Read_Double(file, &rec->s_b))
    return 1;
  if (version >= 3 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 4 && (Gk_Read_Int(file, &rec->stiffeners) || Read_Plate_Rec(file, &rec->stiffener))) return 1;
  if (version >= 5 && (Gk_Read_Int(file, &rec->beam_source) || Read_Steel_Profile(file, &rec->beam_profile))) return 1;
  std::int32_t ignored = 0;
  if (version >= 6 && Gk_Read_Int(file, &ignored)) return 1;
  return 0;
}

int Gk20_Print_Input(const Gk20_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sMaterial:\n", Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_Material_Rec(&rec->material, list, 4, detail, "");
  }
  Print_List_Text(list, "%sTräger:\n"_cp, Line_Prefix);
  {
    Gk_Indent indent(list);
    if (rec->beam_source)
      Print_List_Text(list, "%sProfil %s\n", Line_Prefix, rec->beam_profile.name);
    else
      Print_List_Text(list, "%sh%sb%s = %.1lf mm,  t%sw,b%s = %.1lf mm,  t%sf,b%s = %.1lf mm,  b%sf,b%s = %.1lf mm\n", Line_Prefix, Sub,
                      Reset, rec->h_b, Sub, Reset, rec->t_wb, Sub, Reset, rec->t_fb, Sub, Reset, rec->b_fb);
  }
  Print_List_Text(list, "%sVoute:\n", Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_List_Text(list, "%st%sw,v%s = %.1lf mm,  t%sf,v%s = %.1lf mm,  b%sf,v%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->t_wv, Sub,
                    Reset, rec->t_fv, Sub, Reset, rec->b_fv);
    Print_List_Text(list, "%sL%sv%s = %.1lf mm,  %s%sv%s = %.1lf%s,  h%sv%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->L_v, Sym::Alpha,
                    Sub, Reset, rec->alpha_v, Sym::Degree, Sub, Reset, rec->L_v * std::tan(rec->alpha_v * 0.017453292519943295));
  }
  if (rec->check_haunch_column)
    Print_List_Text(list, "%sAnschnitt Voute-Stütze:  Querschnittsklasse %d ╬S(%s)╬r\n"_cp, Line_Prefix, rec->section_class,
                    Get_Section_Class_Text(rec->section_class));
  Print_List_Text(list, "%sSicherheitsbeiwerte:  %s%sM0%s = %.2lf,  %s%sM1%s = %.2lf%s\n", Line_Prefix, Sym::Gamma, Sub, Reset,
                  rec->gamma_M0, Sym::Gamma, Sub, Reset, rec->gamma_M1, Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk20_Operations = {
    [](void* r, FILE* l, int d) { return Gk20_Compute(static_cast<Gk20_Rec*>(r), l, d); },
    [](void* r) { return Gk20_Init(static_cast<Gk20_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk20_Check(static_cast<Gk20_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk20_Clear_Results(static_cast<Gk20_Rec*>(r)); },
    [](void* r) { return Gk20_Take_Partial_Factors(static_cast<Gk20_Rec*>(r)); },
    [](void* r) { return Gk20_Init_Standard(static_cast<Gk20_Rec*>(r)); },
    [](const void* s, void* d) { return Gk20_Copy(static_cast<const Gk20_Rec*>(s), static_cast<Gk20_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk20_Write(f, static_cast<const Gk20_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk20_Read(f, static_cast<Gk20_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk20_Print_Input(static_cast<const Gk20_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk20_Sketch_Extents(static_cast<const Gk20_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk20_Rec, Gk20_Draw_Sketch>,
};
