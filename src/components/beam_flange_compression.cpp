#include "components/beam_flange_compression.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

// The shear area of a rolled or welded I-section, A_w = h_w·t_w between the flanges (the web counted as
// in W for deep beams); 0 where the section is not known (values given): then the whole section
// takes the reduced yield strength, on the safe side.
struct Web_Shear_Area {
  double h_w = 0, t_w = 0;
  bool Known() const { return h_w > 0.01 && t_w > 0.001; }
};

Web_Shear_Area Shear_Area_Of(const Gk7_Rec* rec) {
  Web_Shear_Area a;
  const Steel_Profile_Rec& p = rec->profile;
  if (!rec->profile_source || !Is_Double_T_Profile_Class(p.profile_class)) return a;
  a.h_w = p.h - p.t_fo - p.t_fu;
  a.t_w = p.h > 600.001 ? 0.2 * p.t_w : p.t_w;
  return a;
}

// The loss of section modulus per unit ρ where only the shear area takes (1 − ρ)·f_y
// (EN 1993-1-1 6.2.8(3), (6.30)): plastic A_w²/(4·t_w), elastic t_w·h_w³/(12·z_max).
double Web_Modulus_Loss(const Gk7_Rec* rec, const Web_Shear_Area& a) {
  if (!a.Known()) return 0.0;
  if (rec->section_class <= 2) return a.t_w * a.h_w * a.h_w / 4.0;
  const Steel_Profile_Rec& p = rec->profile;
  const double z_max = std::max(p.z_s, p.h - p.z_s);
  return z_max > 0.01 ? a.t_w * a.h_w * a.h_w * a.h_w / (12.0 * z_max) : 0.0;
}

}  // namespace

int Gk7_Compute(Gk7_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk7_Clear_Results(rec);
  const Web_Shear_Area web = Shear_Area_Of(rec);
  double rho_web = 0.0;
  const double f_y = rec->material.f_y;
  const double g0 = rec->gamma_M0;
  double f_y_red = f_y;
  Gk_Indent indent(list, false);

  // Shear (EN 1993-1-1 6.2.8): above V_pl,Rd/2 the yield strength is reduced by ρ.
  const double V_Ed = std::fabs(rec->V_Ed);
  if (V_Ed > 0.001 && g0 > 0.001) {
    const double V_pl = rec->A_v * f_y * 0.5773502691896258 / g0;
    const double f = V_pl > 0.0 ? 2.0 * V_Ed / V_pl : 1e20;
    const bool reduce = f > 1.001;
    double rho = 0.0;
    if (reduce) {
      rho = (f - 1.0) * (f - 1.0);
      f_y_red = (1.0 - rho) * f_y;
    }
    if (reduce && web.Known() && f_y_red >= 0.001) rho_web = rho;
    rec->V_pl_Rd = V_pl;
    if (list && detail >= 1) {
      if (detail >= 2) {
        Print_List_Text(list, "%s%sBeanspruchung durch Biegung mit Querkraft\n", Line_Prefix, Emphasis);
        indent.Raise();
        Print_List_Text(list, "%sV%spl,Rd%s = A%sv%s%s(f%sy%s/3%s1/2%s) / %s%sM0%s = %.1lf kN,  A%sv%s = %.2lf cm²\n"_cp, Line_Prefix,
                        Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sup, Reset, Sym::Gamma, Sub, Reset, V_pl * 0.001,
                        Sub, Reset, rec->A_v * 0.01);
      } else {
        Print_List_Text(list, "%sBeanspruchung durch Biegung mit Querkraft:  ", Line_Prefix);
      }
      if (!reduce) {
        Print_List_Text(list, "%sV%sEd%s = %.1lf kN %s %.1lf kN = V%spl,Rd%s/2  %s  kein Einfluss%s\n", detail >= 2 ? Line_Prefix : "",
                        Sub, Reset, V_Ed * 0.001, Sym::Less_Equal, V_pl * 0.0005, Sub, Reset, Sym::Arrow,
                        detail >= 2 ? " auf die Biegetragfähigkeit !"_cp : "");
      } else {
        Print_List_Text(list, "%sV%sEd%s > V%spl,Rd%s/2 = %.1lf kN  %s  Streckgrenze abmindern !\n", detail >= 2 ? Line_Prefix : "",
                        Sub, Reset, Sub, Reset, V_pl * 0.0005, Sym::Arrow);
        if (detail >= 2)
          Print_List_Text(list, "%sf = 2%sV%sEd%s/V%spl,Rd%s = %.3lf %s 1  mit  V%sEd%s = %.1lf kN  %s  %s = (f-1)%s = %.3lf\n",
                          Line_Prefix, Mult_Dot_Markup, Sub, Reset, Sub, Reset, f, Relation_Symbol_Le(f, 1.0), Sub, Reset,
                          V_Ed * 0.001, Sym::Arrow, Sym::Rho, Sym::Squared, rho);
        Print_List_Text(list, "%sf%sy%s* = (1-%s)%sf%sy%s = %.1lf N/mm²"_cp, Line_Prefix, Sub, Reset, Sym::Rho, Mult_Dot_Markup, Sub,
                        Reset, f_y_red);
        if (rho_web > 0.0)
          Print_List_Text(list, " in der Schubfläche A%sw%s = h%sw%s%st%sw%s = %.2lf cm²"_cp, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub,
                          Reset, web.h_w * web.t_w * 0.01);
        if (f_y_red < 0.001)
          Print_List_Text(list, " %s 0 %s\n", Sym::Less_Equal, Get_Failure_Mark());
        else if (detail >= 2)
          Print_List_Text(list, ",  f%sy%s = %.1lf N/mm²\n"_cp, Sub, Reset, f_y);
        else
          Print_List_Text(list, "  mit  %s = %.3lf\n", Sym::Rho, rho);
      }
      indent.Restore();
    }
    if (f_y_red < 0.001) return 1;
  }

  // Moment resistance by class and the flange force.
  const int cls = rec->section_class;
  // Where the shear area is known only the web takes the reduced yield strength.
  const double W_V = rho_web > 0.0 ? std::max(0.0, rec->W - rho_web * Web_Modulus_Loss(rec, web)) : rec->W;
  const double f_y_M = rho_web > 0.0 ? f_y : f_y_red;
  const double M_c = (cls >= 1 && cls <= 4 && g0 >= 0.001) ? W_V * f_y_M / g0 : 0.0;
  const double lever = rec->h - rec->t_f;
  rec->F_c_fb_Rd = lever > 0.01 ? M_c / lever : 0.0;
  if (list) {
    if (detail >= 2) {
      Print_List_Text(list, "%s%sBeanspruchung für Querschnittsklasse %d\n"_cp, Line_Prefix, Emphasis, cls);
      indent.Raise();
    }
    if (detail >= 1 && rho_web > 0.0) {
      const char* W_name = cls <= 2 ? "W╬\\pl╬r"_cp : cls == 3 ? "W╬\\el,min╬r"_cp : "W╬\\eff,min╬r"_cp;
      char loss[96];
      if (cls <= 2)
        std::snprintf(loss, sizeof loss, "A%sw%s²/(4%st%sw%s)"_cp, Sub, Reset, Mult_Dot_Markup, Sub, Reset);
      else
        std::snprintf(loss, sizeof loss, "t%sw%s%sh%sw%s³/(12%sz%smax%s)"_cp, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup,
                      Sub, Reset);
      Print_List_Text(list, "%sTragfähigkeit M%sV,Rd%s = (%s - %s%s%s)%sf%sy%s / %s%sM0%s = %.2lf kNm,  %s = %.2lf cm³\n"_cp, Line_Prefix,
                      Sub, Reset, W_name, Sym::Rho, Mult_Dot_Markup, loss, Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset,
                      M_c * 1e-6, W_name, rec->W * 0.001);
    } else if (detail >= 1) {
      const char* W_name = cls <= 2 ? "W╬\\pl╬r"_cp : cls == 3 ? "W╬\\el,min╬r"_cp : "W╬\\eff,min╬r"_cp;
      Print_List_Text(list, "%sTragfähigkeit M%sc,Rd%s%s = (%s%sf%sy%s) / %s%sM0%s = %.2lf kNm,  %s = %.2lf cm³\n"_cp, Line_Prefix,
                      Sub, Reset, cls <= 2 ? " = M╬\\pl,Rd╬r"_cp : cls == 3 ? " = M╬\\el,Rd╬r"_cp : "", W_name, Mult_Dot_Markup, Sub,
                      Reset, Sym::Gamma, Sub, Reset, M_c * 1e-6, W_name, rec->W * 0.001);
    }
    indent.Restore();
    Print_List_Text(list, "%s%sTragfähigkeit eines Flanschs (und Stegs) mit Druck\n"_cp, Line_Prefix, detail >= 2 ? Emphasis : "");
    indent.Raise();
    Print_List_Text(list, "%sF%sc,f,Rd%s = M%sc,Rd%s / (h - t%sf%s) = %.2lf kN", Line_Prefix, Sub, Reset, Sub, Reset, Sub, Reset,
                    rec->F_c_fb_Rd * 0.001);
    if (detail >= 2) Print_List_Text(list, ",  (h - t%sf%s) = %.1lf mm", Sub, Reset, lever);
    Print_List_Text(list, "\n");
  }

  // Welds of the compression flange.
  if (rec->welds && rec->a_f > 0.1 && rec->gamma_M2 > 0.001) {
    Plate_Rec plate;
    Init_Plate_Rec(&plate);
    Copy_Material_Rec(&rec->material, &plate.material);
    plate.t = rec->t_f;
    const double f1 = Calc_Weld_Strength_Directional(&plate, &plate, rec->gamma_M2, detail >= 1 ? list : nullptr, detail);
    const double F_w = 1.4142135623730951 * f1 * rec->l_eff_w * rec->a_f;
    if (list) {
      Print_List_Text(list, "%sDrucktragfähigkeit der Schweißnähte:  F%sc,f,w,Rd%s"_cp, Line_Prefix, Sub, Reset);
      if (detail >= 1)
        Print_List_Text(list, " = 2%s1/2%s%sf%s1w,d%s%sa%sl%seff%s", Sup, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup,
                        Mult_Dot_Markup, Sub, Reset);
      Print_List_Text(list, " = %.2lf kN", F_w * 0.001);
      if (F_w < rec->F_c_fb_Rd - 0.01) {
        if (detail >= 2) Print_List_Text(list, ",  a = %.1lf mm,  l%seff%s = %.1lf mm", rec->a_f, Sub, Reset, rec->l_eff_w);
        Print_List_Text(list, "\n%sGesamttragfähigkeit des Flanschs:  F%sc,f,Rd%s = F%sc,f,w,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub,
                        Reset, Sub, Reset, F_w * 0.001);
      } else {
        Print_List_Text(list, "  (%s %.2lf kN, nicht maßgebend)\n"_cp, Sym::Greater_Equal, rec->F_c_fb_Rd * 0.001);
      }
    }
    rec->F_c_fb_Rd = std::min(rec->F_c_fb_Rd, F_w);
  }
  return Print_Component_Resistance_Failure(list, rec->F_c_fb_Rd);
}

int Gk7_Init(Gk7_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk7_Rec{};
  Init_Material_Rec(&rec->material);
  Reset_Steel_Profile(&rec->profile);
  rec->profile.source = Profile_Source_Library;
  return 0;
}

namespace {

// The section values of the profile: h, the mean flange thickness, the weld length, A_v and W
// for the class; a member deeper than 600 mm counts its web with 0.2·t_w for W (6.2.6.7(1)).
void Take_Profile_Values(Gk7_Rec* rec, FILE* list, int detail) {
  Steel_Profile_Rec* p = &rec->profile;
  Set_Calc_Plastic_Moduli(1);
  Validate_Steel_Profile(p, nullptr, 0, "");
  rec->h = p->h;
  rec->t_f = (p->t_fo + p->t_fu) / 2.0;
  rec->l_eff_w = p->b_fu;
  rec->A_v = p->A_vz;
  Copy_Material_Rec(&p->material, &rec->material);
  const double t_w = p->t_w;
  const bool deep = p->h > 600.001 && t_w > 0.001;
  if (deep) {
    if (list && detail != 0)
      Print_List_Text(list, "%sHöhe des Trägers h%sb%s = %.1lf mm > 600 mm  %s  Annahme: t'%sw,v%s = 0.2%st%sw,v%s = %.2lf mm (für W%sel%s, W%spl%s)\n"_cp,
                      Line_Prefix, Sub, Reset, p->h, Sym::Arrow, Sub, Reset, Mult_Dot_Markup, Sub, Reset, 0.2 * t_w, Sub, Reset,
                      Sub, Reset);
    p->t_w = 0.2 * t_w;
    Validate_Steel_Profile(p, nullptr, 0, "");
  }
  if (rec->section_class <= 2) {
    rec->W = p->W_pl_y;
  } else {
    const double z = std::max(p->z_s, p->h - p->z_s);
    rec->W = z > 0.0 ? p->I_y / z : 0.0;
  }
  if (deep) p->t_w = t_w;
  Set_Calc_Plastic_Moduli(0);
  Validate_Steel_Profile(p, nullptr, 0, "");
}

}  // namespace

int Gk7_Check(Gk7_Rec* rec, FILE* list, int detail, int popup) {
  if (!rec) return 0;
  if (rec->profile_source) Take_Profile_Values(rec, list, detail);
  int invalid = 0;
  if (rec->h < 0.01 || rec->t_f < 0.01 || rec->gamma_M0 < 0.01) invalid = 1;
  if (rec->h - rec->t_f <= 0.01) invalid = 1;
  if (rec->section_class < 1 || rec->section_class > 4 || rec->W < 0.01) invalid = 1;
  if (std::fabs(rec->V_Ed) > 0.001 && rec->A_v < 0.01) invalid = 1;
  if (Check_Material_Rec(&rec->material, rec->t_f, list, popup, "Flansch: ")) invalid = 1;
  return invalid;
}

Gk7_Rec* Gk7_Clear_Results(Gk7_Rec* rec) {
  if (rec) rec->F_c_fb_Rd = rec->V_pl_Rd = 0.0;
  return rec;
}

bool Gk7_Failed_By_Shear(const Gk7_Rec* rec) {
  if (!rec || rec->V_pl_Rd <= 0.0) return false;
  const double f = 2.0 * std::fabs(rec->V_Ed) / rec->V_pl_Rd;
  return f > 1.001 && (1.0 - (f - 1.0) * (f - 1.0)) * rec->material.f_y < 0.001;
}

int Gk7_Take_Partial_Factors(Gk7_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  return 0;
}

int Gk7_Init_Standard(Gk7_Rec* rec) {
  if (!rec) return 0;
  Gk7_Init(rec);
  Gk7_Take_Partial_Factors(rec);
  Set_Material_Standard(&rec->material);
  rec->profile_source = 1;
  Set_Default_Profile_HE280A(&rec->profile);
  rec->section_class = 1;
  Take_Profile_Values(rec, nullptr, 0);
  Check_Material_Rec(&rec->material, rec->t_f, nullptr, 0, "Flansch: ");
  rec->V_Ed = 0.0;
  return 0;
}

int Gk7_Copy(const Gk7_Rec* src, Gk7_Rec* dst) {
  if (!dst) return 0;
  Gk7_Init(dst);
  if (!src) return 0;
  *dst = *src;
  Copy_Material_Rec(&src->material, &dst->material);
  Copy_Steel_Profile(&src->profile, &dst->profile);
  Gk7_Clear_Results(dst);
  return 0;
}

int Gk7_Write(FILE* file, const Gk7_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk7_Version);
  Gk_Write(file, &failed, " %d\n", rec->section_class);
  Gk_Write(file, &failed, " %lf %lf %lf %lf %lf %lf %lf\n", rec->V_Ed, rec->gamma_M0, rec->W, 0.0, rec->h, rec->t_f, rec->A_v);
  if (Write_Material_Rec(file, &rec->material)) failed = 1;
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d\n", rec->profile_source);
  if (Write_Steel_Profile(file, &rec->profile)) failed = 1;
  Gk_Write(file, &failed, " %d %lf %lf %lf\n", rec->welds, rec->a_f, rec->gamma_M2, rec->l_eff_w);
  return failed;
}

int Gk7_Read(FILE* file, Gk7_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk7_Version, &version)) return 1;
  if (version < 1) return 0;
  double dropped = 0.0;
  if (Gk_Read_Int(file, &rec->section_class) || Gk_Read_Double(file, &rec->V_Ed) || Gk_Read_Double(file, &rec->gamma_M0) ||
      Gk_Read_Double(file, &rec->W) || Gk_Read_Double(file, &dropped) || Gk_Read_Double(file, &rec->h) ||
      Gk_Read_Double(file, &rec->t_f) || Gk_Read_Double(file, &rec->A_v))
    return 1;
  if (Read_Material_Rec(file, &rec->material)) return 1;
  if (version >= 2 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 3 && (Gk_Read_Int(file, &rec->profile_source) || Read_Steel_Profile(file, &rec->profile))) return 1;
  if (version >= 4 && (Gk_Read_Int(file, &rec->welds) || Gk_Read_Double(file, &rec->a_f) ||
                       Gk_Read_Double(file, &rec->gamma_M2) || Gk_Read_Double(file, &rec->l_eff_w)))
    return 1;
  return 0;
}

int Gk7_Print_Input(const Gk7_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sTräger / Stütze:\n"_cp, Line_Prefix);
  {
    Gk_Indent indent(list);
    if (rec->profile_source) {
      Print_List_Text(list, "%sProfil %s\n", Line_Prefix, rec->profile.name);
    } else {
      Print_List_Text(list, "%sProfilhöhe h = %.1lf mm,  Flanschdicke t%sf%s = %.1lf mm,  "_cp, Line_Prefix, rec->h, Sub, Reset,
                      rec->t_f);
      if (rec->welds) Print_List_Text(list, "-breite b%sf%s = %.1lf mm,  ", Sub, Reset, rec->l_eff_w);
      Print_List_Text(list, "\n");
      Print_Material_Rec(&rec->material, list, 4, detail, "");
    }
  }
  Print_List_Text(list, "%sQuerschnittsklasse %d ╬S(%s)╬r\n"_cp, Line_Prefix, rec->section_class,
                  Get_Section_Class_Text(rec->section_class));
  const char* kinds[3] = {"plastisches Widerstandsmoment W╬\\pl╬r"_cp, "elastisches Widerstandsmoment W╬\\el,min╬r"_cp,
                          "effektives Widerstandsmoment W╬\\eff╬r"_cp};
  const int k = rec->section_class <= 2 ? 0 : rec->section_class == 3 ? 1 : 2;
  Print_List_Text(list, "%s%s = %.3lf cm³\n"_cp, Line_Prefix, kinds[k], rec->W * 0.001);
  if (std::fabs(rec->V_Ed) > 0.001)
    Print_List_Text(list, "%sMomenten-Querkraft-Interaktion:  Querkraft V%sEd%s = %.2lf kN,  Schubfläche A%sv%s = %.1lf mm²\n"_cp,
                    Line_Prefix, Sub, Reset, rec->V_Ed * 0.001, Sub, Reset, rec->A_v);
  if (rec->welds)
    Print_List_Text(list, "%sSchweißnähte:  Nahtdicke a%sf%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, rec->a_f);
  Print_List_Text(list, "%sMaterialsicherheitsbeiwert:  %s%sM0%s = %.2lf", Line_Prefix, Sym::Gamma, Sub, Reset, rec->gamma_M0);
  if (rec->welds) Print_List_Text(list, ",  %s%sM2%s = %.2lf", Sym::Gamma, Sub, Reset, rec->gamma_M2);
  Print_List_Text(list, "%s\n", Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk7_Operations = {
    [](void* r, FILE* l, int d) { return Gk7_Compute(static_cast<Gk7_Rec*>(r), l, d); },
    [](void* r) { return Gk7_Init(static_cast<Gk7_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk7_Check(static_cast<Gk7_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk7_Clear_Results(static_cast<Gk7_Rec*>(r)); },
    [](void* r) { return Gk7_Take_Partial_Factors(static_cast<Gk7_Rec*>(r)); },
    [](void* r) { return Gk7_Init_Standard(static_cast<Gk7_Rec*>(r)); },
    [](const void* s, void* d) { return Gk7_Copy(static_cast<const Gk7_Rec*>(s), static_cast<Gk7_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk7_Write(f, static_cast<const Gk7_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk7_Read(f, static_cast<Gk7_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk7_Print_Input(static_cast<const Gk7_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk7_Sketch_Extents(static_cast<const Gk7_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk7_Rec, Gk7_Draw_Sketch>,
};
