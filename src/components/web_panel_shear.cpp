#include "components/web_panel_shear.h"

#include <cmath>

#include "components/component_calculations.h"
#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/web_plate_rules.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

void Heading(FILE* list, int detail, const char* text) {
  if (list && detail >= 2) Print_List_Text(list, "%s%s%s\n", Line_Prefix, Emphasis, text);
}

}  // namespace

int Gk1_Compute(Gk1_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk1_Clear_Results(rec);
  const double f_y = rec->material.f_y;
  const double eps = Calc_Epsilon(f_y, 0.0, nullptr);
  const bool plates = rec->n_s >= 1;
  const double t_s = rec->web_plate.t, b_s = rec->web_plate.b;
  double t_w = rec->t_wc;
  if (plates) t_w += (t_s < 0.1 || t_s > rec->t_wc) ? rec->t_wc : t_s;

  // Slenderness condition d_c/t_w ≤ 69ε.
  const double slender = t_w > 0.0 ? rec->d_c / t_w : 1e20;
  const double limit = 69.0 * eps;
  const bool applies = slender <= limit + 0.001;
  if (list) {
    Heading(list, detail, "Voraussetzung");
    Gk_Indent indent(list, detail >= 2);
    if (plates && detail >= 2) {
      Print_List_Text(list, "%sAnordnung von zusätzlichen Stegblechen%s:\n"_cp, Line_Prefix,
                      rec->n_s > 1 ? " (nur ein Stegblech zulässig)"_cp : "");
      Gk_Indent inner(list);
      if (t_s > rec->t_wc + 0.1)
        Print_List_Text(list, "%sStegblechdicke t%ss%s > t%swc%s %s t%ss%s = t%swc%s = %.1lf mm\n", Line_Prefix, Sub, Reset, Sub,
                        Reset, Sym::Arrow, Sub, Reset, Sub, Reset, rec->t_wc);
      Print_List_Text(list, "%sStegdicke einschl. Verstärkung t%swc%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, t_w);
    } else if (plates && detail == 1) {
      Print_List_Text(list, "%sStegdicke einschl. Verstärkung t%swc%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, t_w);
    }
    Print_List_Text(list, "%sSchlankheit des Stützenstegs d%sc%s/t%swc%s = %.2lf %s 69%s%s = %.2lf"_cp, Line_Prefix, Sub, Reset,
                    Sub, Reset, slender, Relation_Symbol_Le(slender, limit), Mult_Dot_Markup, Sym::Epsilon, limit);
    if (detail >= 2) Print_List_Text(list, ",  %s = %.2lf", Sym::Epsilon, eps);
    if (applies)
      Print_List_Text(list, "  %s Verfahren anwendbar\n", Sym::Arrow);
    else
      Print_List_Text(list, "  %s Verfahren nicht anwendbar %s\n", Sym::Arrow, Get_Failure_Mark());
  }
  if (!applies) return 2;

  // Shear area and plastic shear resistance.
  Heading(list, detail, "Schubfläche"_cp);
  double A_v;
  {
    Gk_Indent indent(list, detail >= 2);
    A_v = Calc_Column_Web_Shear_Area(rec->A_vc, rec->n_s, b_s, t_s, rec->t_wc, list, detail);
  }
  const double g0 = rec->gamma_M0;
  rec->V_wp_Rd = g0 > 0.0 ? f_y * A_v * 0.5196152422706632 / g0 : 0.0;
  const bool stiff = rec->stiffeners != 0;
  if (list) {
    Heading(list, detail, "plastische Schubtragfähigkeit"_cp);
    Gk_Indent indent(list, detail >= 2);
    if (detail >= 1 || !stiff)
      Print_List_Text(list, "%splastische Schubtragfähigkeit%s V%swp,Rd%s = (0.9%sf%sy,w%s%sA%sv%s) / (3%s1/2%s%s%s%sM0%s) = %.1lf kN\n"_cp,
                      Line_Prefix, stiff ? " ohne Steifen" : "", Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub,
                      Reset, Sup, Reset, Mult_Dot_Markup, Sym::Gamma, Sub, Reset, rec->V_wp_Rd * 0.001);
  }

  // Transverse stiffeners: the frame of flanges and stiffeners (EN 1993-1-8 6.2.6.1(4)).
  if (stiff) {
    const double W_fc = Calc_Rect_Plastic_Modulus(rec->b_fc, rec->t_fc);
    const double W_st = Calc_Rect_Plastic_Modulus(2.0 * rec->stiffener.b, rec->stiffener.t);
    const double M_fc = g0 > 0.0 ? W_fc * f_y / g0 : 0.0;
    const double M_st = g0 > 0.0 ? W_st * rec->stiffener.material.f_y / g0 : 0.0;
    const double d_st = rec->d_st;
    double V_add = d_st > 0.0 ? 4.0 * M_fc / d_st : 0.0;
    const double V_lim = d_st > 0.0 ? 2.0 * (M_fc + M_st) / d_st : 0.0;
    const bool holds = V_add < V_lim + 0.001;
    const double V_add_4M = V_add;
    if (V_add > V_lim - 0.001) V_add = V_lim;
    if (list && detail >= 1) {
      Print_List_Text(list, "%sAnordnung von zwischenliegenden Stegsteifen:\n", Line_Prefix);
      Gk_Indent indent(list);
      if (detail >= 2) {
        Print_List_Text(list, "%splastisches Widerstandsmoment eines Stützenflanschs W%spl,fc%s = b%sfc%s%st%sfc%s²/4 = %.2lf cm³\n"_cp,
                        Line_Prefix, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, W_fc * 0.001);
        Print_List_Text(list, "%splastisches Widerstandsmoment einer Stegsteife W%spl,st%s = 2%sb%sst%s%st%sst%s²/4 = %.2lf cm³\n"_cp,
                        Line_Prefix, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, W_st * 0.001);
        Print_List_Text(list, "%splastische Biegetragfähigkeit des Stützenflanschs M%spl,fc,Rd%s = (W%spl,fc%s%sf%sy,c%s) / %s%sM0%s = %.2lf kNm\n"_cp,
                        Line_Prefix, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset, M_fc * 1e-6);
        Print_List_Text(list, "%splastische Biegetragfähigkeit der Stegsteife M%spl,st,Rd%s = (W%spl,st%s%sf%sy,st%s) / %s%sM0%s = %.2lf kNm\n"_cp,
                        Line_Prefix, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset, M_st * 1e-6);
      }
      Print_List_Text(list, "%szusätzliche Tragfähigkeit V%swp,add,Rd%s = 4%sM%spl,fc,Rd%s/d%sst%s = %.1lf kN"_cp, Line_Prefix, Sub,
                      Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset, V_add_4M * 0.001);
      if (holds) {
        Print_List_Text(list, "  %s  2%s(M%spl,fc,Rd%s+M%spl,st,Rd%s)/d%sst%s = %.1lf kN  %s", Sym::Less_Equal, Mult_Dot_Markup, Sub,
                        Reset, Sub, Reset, Sub, Reset, V_lim * 0.001, Get_Ok_Mark());
      } else {
        Print_List_Text(list, "\n%s  V%swp,add,Rd%s  >  2%s(M%spl,fc,Rd%s+M%spl,st,Rd%s)/d%sst%s = %.1lf kN  %s  V%swp,add,Rd%s = %.1lf kN",
                        Line_Prefix, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset, Sub, Reset, V_lim * 0.001, Sym::Arrow,
                        Sub, Reset, V_add * 0.001);
      }
      if (detail >= 2) Print_List_Text(list, ",  d%sst%s = %.1lf mm", Sub, Reset, d_st);
      Print_List_Text(list, "\n");
    }
    rec->V_wp_Rd += V_add;
    if (list)
      Print_List_Text(list, "%splastische Schubtragfähigkeit mit Quersteifen V%swp,Rd%s = %.1lf kN\n"_cp, Line_Prefix, Sub, Reset,
                      rec->V_wp_Rd * 0.001);
  }

  // Welds of the web plate: the plate's share of the resistance must pass through them.
  if (plates && !rec->skip_plate_weld_check && rec->a_s > 0.1 && b_s > 0.001) {
    Plate_Rec web;
    Init_Plate_Rec(&web);
    Copy_Material_Rec(&rec->material, &web.material);
    web.t = rec->t_wc;
    const double f_vw = Calc_Weld_Shear_Strength(&web, &rec->web_plate, rec->gamma_M2, detail >= 1 ? list : nullptr, detail);
    const double F_w = f_vw * rec->a_s * b_s;
    const double V_share = A_v > 0.0 ? rec->V_wp_Rd * (A_v - rec->A_vc) / A_v : 0.0;
    const bool governs = F_w < V_share - 0.01;
    if (list) {
      Print_List_Text(list, "%sTragfähigkeit der Schweißnähte am Stegblech:  F%sw,Rd%s"_cp, Line_Prefix, Sub, Reset);
      if (detail >= 1) Print_List_Text(list, " = f%svw,d%s%sa%sl%seff%s", Sub, Reset, Mult_Dot_Markup, Mult_Dot_Markup, Sub, Reset);
      Print_List_Text(list, " = %.2lf kN", F_w * 0.001);
      if (detail >= 2) Print_List_Text(list, ",  a = %.1lf mm,  l%seff%s = %.1lf mm", rec->a_s, Sub, Reset, b_s);
      Print_List_Text(list, "\n%santeilige Schubtragfähigkeit V%swp,Rd%s'"_cp, Line_Prefix, Sub, Reset);
      if (detail >= 2)
        Print_List_Text(list, " = V%swp,Rd%s%s%sA%sv%s/A%sv%s", Sub, Reset, Mult_Dot_Markup, Sym::Delta, Sub, Reset, Sub, Reset);
      Print_List_Text(list, " = %.2lf kN", V_share * 0.001);
      if (governs)
        Print_List_Text(list, "  >  %.2lf kN\n", F_w * 0.001);
      else
        Print_List_Text(list, "  (%s %.2lf kN, nicht maßgebend)\n"_cp, Sym::Less_Equal, F_w * 0.001);
    }
    if (governs) {
      rec->V_wp_Rd = rec->V_wp_Rd - V_share + F_w;
      if (list)
        Print_List_Text(list, "%sGesamtschubtragfähigkeit:  V%swp,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, rec->V_wp_Rd * 0.001);
    }
  }
  return Print_Component_Resistance_Failure(list, rec->V_wp_Rd);
}

int Gk1_Init(Gk1_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk1_Rec{};
  Init_Material_Rec(&rec->material);
  Init_Plate_Rec(&rec->stiffener);
  Init_Plate_Rec(&rec->web_plate);
  Reset_Steel_Profile(&rec->column_profile);
  rec->column_profile.source = Profile_Source_Library;
  rec->skip_plate_weld_check = 1;
  return 0;
}

int Gk1_Check(Gk1_Rec* rec, FILE* list, int detail, int popup) {
  if (!rec) return 0;
  if (rec->column_source) {
    Steel_Profile_Rec* p = &rec->column_profile;
    Validate_Steel_Profile(p, nullptr, 0, "");
    rec->d_c = p->d_w;
    rec->t_wc = p->t_w;
    rec->t_fc = p->t_fo;
    rec->b_fc = p->b_fo;
    rec->A_vc = p->A_vz;
    Copy_Material_Rec(&p->material, &rec->material);
  }
  rec->stiffener.l = 0.0;
  int invalid = 0;
  if (rec->d_c < 0.01 || rec->t_wc < 0.01 || rec->A_vc < 0.01 || (rec->stiffeners && rec->d_st < 0.01)) invalid = 1;
  if (Check_Material_Rec(&rec->material, rec->t_wc, list, popup, "Stützensteg: "_cp)) invalid = 1;
  if (rec->n_s > 0) {
    if (Check_Plate_Rec(&rec->web_plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Width, "Stegblech: ")) invalid = 1;
    if (Check_Supplementary_Web_Plate(&rec->web_plate, rec->a_s, rec->t_wc, rec->d_c, &rec->material, rec->b_eff_t,
                                      rec->b_eff_c, 0.0, 0, list, popup, detail))
      invalid = 1;
  }
  if (rec->stiffeners) {
    if (Check_Plate_Rec(&rec->stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Width, "Stegsteifen: ")) invalid = 1;
    if (rec->t_fc < 0.01 || rec->b_fc < 0.01) return 1;
    const double b_max = (rec->b_fc - rec->t_wc) / 2.0;
    if (rec->stiffener.b > b_max) rec->stiffener.b = b_max;
  }
  return invalid;
}

Gk1_Rec* Gk1_Clear_Results(Gk1_Rec* rec) {
  if (rec) rec->V_wp_Rd = 0.0;
  return rec;
}

namespace {

// The root radius of a rolled column or the weld leg of a welded one.
void Derive_Fillet(Gk1_Rec* rec) {
  const Steel_Profile_Rec& p = rec->column_profile;
  if (!rec->column_source)
    rec->s_c = 0.1 * rec->d_c;
  else if (p.rolled)
    rec->s_c = p.r;
  else if (p.butt_weld_u)
    rec->s_c = 0.0;
  else
    rec->s_c = Sqrt2 * p.a_u;
}

}  // namespace

int Gk1_Take_Partial_Factors(Gk1_Rec* rec) {
  if (!rec) return 0;
  if (rec->genormt) {
    rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
    rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  }
  Derive_Fillet(rec);
  return 0;
}

int Gk1_Init_Standard(Gk1_Rec* rec) {
  if (!rec) return 0;
  Gk1_Init(rec);
  Set_Material_Standard(&rec->material);
  rec->column_source = 1;
  Set_Default_Profile_HE280A(&rec->column_profile);
  Gk1_Check(rec, nullptr, 0, 0);
  Gk1_Take_Partial_Factors(rec);
  return 0;
}

int Gk1_Copy(const Gk1_Rec* src, Gk1_Rec* dst) {
  if (!dst) return 0;
  Gk1_Init(dst);
  if (!src) return 0;
  const double result = dst->V_wp_Rd;
  *dst = *src;
  Copy_Material_Rec(&src->material, &dst->material);
  Copy_Plate_Rec(&src->stiffener, &dst->stiffener);
  Copy_Plate_Rec(&src->web_plate, &dst->web_plate);
  Copy_Steel_Profile(&src->column_profile, &dst->column_profile);
  dst->V_wp_Rd = result;
  return 0;
}

int Gk1_Write(FILE* file, const Gk1_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk1_Version);
  Gk_Write(file, &failed, " %lf %lf %lf %lf %lf %lf\n", rec->d_c, rec->t_wc, rec->t_fc, rec->b_fc, rec->A_vc, rec->gamma_M0);
  Gk_Write(file, &failed, " %d %d %lf %lf %lf %lf\n", rec->stiffeners, rec->n_s, rec->d_st, rec->a_s, rec->b_eff_t,
           rec->b_eff_c);
  if (Write_Material_Rec(file, &rec->material) || Write_Plate_Rec(file, &rec->stiffener) ||
      Write_Plate_Rec(file, &rec->web_plate))
    failed = 1;
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d\n", rec->column_source);
  if (Write_Steel_Profile(file, &rec->column_profile)) failed = 1;
  return failed;
}

int Gk1_Read(FILE* file, Gk1_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk1_Version, &version)) return 1;
  if (version < 1) return 0;
  if (Gk_Read_Double(file, &rec->d_c) || Gk_Read_Double(file, &rec->t_wc) || Gk_Read_Double(file, &rec->t_fc) ||
      Gk_Read_Double(file, &rec->b_fc) || Gk_Read_Double(file, &rec->A_vc) || Gk_Read_Double(file, &rec->gamma_M0))
    return 1;
  if (Gk_Read_Int(file, &rec->stiffeners) || Gk_Read_Int(file, &rec->n_s) || Gk_Read_Double(file, &rec->d_st) ||
      Gk_Read_Double(file, &rec->a_s) || Gk_Read_Double(file, &rec->b_eff_t) || Gk_Read_Double(file, &rec->b_eff_c))
    return 1;
  if (Read_Material_Rec(file, &rec->material) || Read_Plate_Rec(file, &rec->stiffener) ||
      Read_Plate_Rec(file, &rec->web_plate))
    return 1;
  if (version >= 2 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 3 && (Gk_Read_Int(file, &rec->column_source) || Read_Steel_Profile(file, &rec->column_profile))) return 1;
  return 0;
}

int Gk1_Print_Input(const Gk1_Rec* rec, FILE* list, int detail, int with_widths) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sStütze:\n"_cp, Line_Prefix);
  {
    Gk_Indent indent(list);
    if (rec->column_source) {
      Print_List_Text(list, "%sProfil %s\n", Line_Prefix, rec->column_profile.name);
    } else {
      Print_List_Text(list, "%sSteghöhe zwischen den Ausrundungen d%sc%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, rec->d_c);
      Print_List_Text(list, "%sStegdicke t%swc%s = %.1lf mm", Line_Prefix, Sub, Reset, rec->t_wc);
      if (rec->n_s > 0 || with_widths)
        Print_List_Text(list, ",  Flanschdicke t%sfc%s = %.1lf mm,  Flanschbreite b%sfc%s = %.1lf mm", Sub, Reset, rec->t_fc, Sub,
                        Reset, rec->b_fc);
      Print_List_Text(list, "\n");
    }
    if (rec->b_eff_c > 0.1 || rec->b_eff_t > 0.1)
      Print_List_Text(list, "%seffektive Stegbreiten b%seff,t,wc%s = %.1lf mm (Querzug),  b%seff,c,wc%s = %.1lf mm (Querdruck)\n",
                      Line_Prefix, Sub, Reset, rec->b_eff_t, Sub, Reset, rec->b_eff_c);
    if (!rec->column_source) {
      Print_Material_Rec(&rec->material, list, 4, detail, "");
      Print_List_Text(list, "%sSchubfläche%s A%svc%s = %.1lf mm²\n"_cp, Line_Prefix, rec->n_s > 0 ? " (ohne Verstärkung)" : "",
                      Sub, Reset, rec->A_vc);
    }
  }
  if (rec->n_s > 0) {
    Print_List_Text(list, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n"_cp, Line_Prefix, rec->n_s);
    Gk_Indent indent(list);
    Print_Plate_Rec(&rec->web_plate, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, detail, "s");
    if (rec->a_s > 0.1)
      Print_List_Text(list, "%sNahtdicke der Kehlnaht um das Stegblech herum a%ss%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->a_s);
  }
  if (rec->stiffeners) {
    Print_List_Text(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, Line_Prefix);
    Gk_Indent indent(list);
    Print_Plate_Rec(&rec->stiffener, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, detail, "st");
    Print_List_Text(list, "%sAbstand der Stegsteifen d%sst%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->d_st);
  }
  Print_List_Text(list, "%sSicherheitsbeiwert:  %s%sM0%s = %.2lf%s\n", Line_Prefix, Sym::Gamma, Sub, Reset, rec->gamma_M0,
                  Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk1_Operations = {
    [](void* r, FILE* l, int d) { return Gk1_Compute(static_cast<Gk1_Rec*>(r), l, d); },
    [](void* r) { return Gk1_Init(static_cast<Gk1_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk1_Check(static_cast<Gk1_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk1_Clear_Results(static_cast<Gk1_Rec*>(r)); },
    [](void* r) { return Gk1_Take_Partial_Factors(static_cast<Gk1_Rec*>(r)); },
    [](void* r) { return Gk1_Init_Standard(static_cast<Gk1_Rec*>(r)); },
    [](const void* s, void* d) { return Gk1_Copy(static_cast<const Gk1_Rec*>(s), static_cast<Gk1_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk1_Write(f, static_cast<const Gk1_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk1_Read(f, static_cast<Gk1_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk1_Print_Input(static_cast<const Gk1_Rec*>(r), l, d, 0); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk1_Sketch_Extents(static_cast<const Gk1_Rec*>(r), w1, w2, h);
    },
    [](const void* r, FILE* l, double s, double x, double y, double dx, double dy, int v) {
      Gk1_Draw_Sketch(static_cast<const Gk1_Rec*>(r), l, s, x, y, dx, dy, v);
    },
};
