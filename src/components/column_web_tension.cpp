#include "components/column_web_tension.h"

#include <algorithm>
#include <cmath>

#include "components/component_calculations.h"
#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/partial_factors.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "joint/web_plate_rules.h"
#include "list/list_stream.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Two_Sqrt_2 = 2.8284271247461903;

bool Stiffener_Counts(const Gk3_Rec* r) {
  const double l = r->stiffener.l;
  return l < 0.1 || l > 2.0 * r->s_c + r->d_c - 0.1;
}

}  // namespace

double Calc_Gk3_Welded_Effective_Width(double t_fb, double a_b, double t_fc, double s_c, double e, double* s_c_used) {
  const double c_w = std::sqrt(2.0) * a_b;
  double b, s = s_c;
  if (e <= 0.001) {
    b = t_fb + Two_Sqrt_2 * a_b + 5.0 * (t_fc + s_c);
  } else if (e < c_w) {
    s = s_c / 2.0;
    b = t_fb + Two_Sqrt_2 * (a_b / 2.0) + 5.0 * (t_fc / 2.0 + s);
  } else if (e < c_w + 2.5 * t_fc) {
    s = s_c / 2.0;
    b = t_fb + Two_Sqrt_2 * a_b + 5.0 * (t_fc / 2.0 + s);
  } else if (e < c_w + 2.5 * (t_fc + s_c)) {
    s = s_c / 2.0;
    b = t_fb + Two_Sqrt_2 * a_b + 5.0 * (t_fc + s);
  } else {
    b = t_fb + Two_Sqrt_2 * a_b + 5.0 * (t_fc + s_c);
  }
  if (s_c_used) *s_c_used = s;
  return b;
}

int Gk3_Init(Gk3_Rec* rec) {
  if (!rec) return 1;
  *rec = Gk3_Rec{};
  Init_Material_Rec(&rec->material);
  Init_Plate_Rec(&rec->web_plate);
  Init_Plate_Rec(&rec->stiffener);
  Reset_Steel_Profile(&rec->column_profile);
  rec->column_profile.source = 1;
  return 0;
}

Gk3_Rec* Gk3_Clear_Results(Gk3_Rec* rec) {
  if (!rec) return rec;
  rec->b_eff_t_wc = 0.0;
  rec->F_t_wc_Rd = 0.0;
  return rec;
}

int Gk3_Take_Partial_Factors(Gk3_Rec* rec) {
  if (!rec) return 0;
  if (rec->genormt) {
    rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  }
  Copy_Material_Rec(&rec->material, &rec->web_plate.material);
  return 0;
}

int Gk3_Init_Standard(Gk3_Rec* rec) {
  if (Gk3_Init(rec)) return 1;
  Set_Material_Standard(&rec->material);
  rec->column_source = 1;
  Set_Default_Profile_HE280A(&rec->column_profile);
  rec->connection_kind = 1;
  rec->b_eff_t = 100.0;
  rec->t_fb = 10.0;
  rec->a_b = 7.0;
  rec->beta = 1.0;
  Gk3_Check(rec, nullptr, 0, 0);
  Gk3_Take_Partial_Factors(rec);
  return 0;
}

int Gk3_Copy(const Gk3_Rec* src, Gk3_Rec* dst) {
  if (!src || !dst) return 1;
  Gk3_Init(dst);
  dst->genormt = src->genormt;
  dst->gamma_M0 = src->gamma_M0;
  dst->d_c = src->d_c;
  dst->t_wc = src->t_wc;
  dst->A_vc = src->A_vc;
  dst->beta = src->beta;
  dst->connection_kind = src->connection_kind;
  dst->t_fb = src->t_fb;
  dst->a_b = src->a_b;
  dst->t_fc = src->t_fc;
  dst->s_c = src->s_c;
  dst->b_eff_t = src->b_eff_t;
  dst->n_s = src->n_s;
  dst->a_s = src->a_s;
  dst->b_eff_c = src->b_eff_c;
  Copy_Material_Rec(&src->material, &dst->material);
  Copy_Plate_Rec(&src->web_plate, &dst->web_plate);
  dst->column_source = src->column_source;
  Copy_Steel_Profile(&src->column_profile, &dst->column_profile);
  dst->stiffeners = src->stiffeners;
  Copy_Plate_Rec(&src->stiffener, &dst->stiffener);
  return 0;
}

int Gk3_Check(Gk3_Rec* rec, FILE* list, int detail, int popup) {
  if (!rec) return 0;
  if (rec->column_source) {
    Steel_Profile_Rec* p = &rec->column_profile;
    Validate_Steel_Profile(p, nullptr, 0, "");
    rec->d_c = p->d_w;
    rec->t_wc = p->t_w;
    rec->t_fc = p->t_fo;
    rec->s_c = p->rolled ? p->r : std::sqrt(2.0) * p->a_o;
    rec->A_vc = p->A_vz;
    Copy_Material_Rec(&p->material, &rec->material);
  }
  rec->stiffener.l = 0.0;
  rec->web_plate.l = 0.0;
  if (rec->d_c < 0.01 || rec->t_wc < 0.01 || rec->A_vc < 0.01) return 1;
  if (rec->connection_kind == 0) {
    if (rec->t_fb < 0.01 || rec->t_fc < 0.01 || rec->s_c < 0.01) return 1;
  } else if (std::fabs(rec->b_eff_t) < 0.01) {
    return 1;
  }
  if (Check_Material_Rec(&rec->material, rec->t_wc, list, popup, "Stützensteg: "_cp)) return 1;
  if (rec->n_s > 0) {
    if (Check_Plate_Rec(&rec->web_plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Width, "Stegblech: ")) return 1;
    if (Check_Supplementary_Web_Plate(&rec->web_plate, rec->a_s, rec->t_wc, rec->d_c, &rec->material, rec->b_eff_t_wc,
                                      rec->b_eff_c, 0.0, 0, list, popup, detail))
      return 1;
  }
  if (rec->stiffeners &&
      Check_Plate_Rec(&rec->stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Width, "Stegsteifen: "))
    return 1;
  return 0;
}

int Gk3_Compute(Gk3_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  rec->b_eff_t_wc = 0.0;
  rec->F_t_wc_Rd = 0.0;
  const char* dot = Mult_Dot_Markup;
  const char* sq = Sym::Squared;
  const double indent = list ? Get_List_Left_Indent() : 0.0;
  const double gM0 = rec->gamma_M0;
  const bool welded = rec->connection_kind == 0;

  if (welded && rec->stiffeners && Stiffener_Counts(rec)) {
    const double A_st = (2.0 * rec->stiffener.b + rec->t_wc) * rec->stiffener.t;
    const double f_y_st = rec->stiffener.material.f_y;
    const double F = gM0 > 0.0 ? A_st * f_y_st / gM0 : 0.0;
    rec->F_t_wc_Rd = F;
    if (list) {
      if (detail >= 1) {
        Print_List_Text(list, "%s%sVerstärkung des Stegs durch Quersteifen:%s\n"_cp, Line_Prefix,
                        detail >= 2 ? Emphasis : "", detail >= 2 ? Reset : "");
        Set_List_Left_Indent(indent + 0.3);
        // With its numbers: the plate that stiffens the zone need not be the column's stiffener
        // pair (on a frame corner's head it is the head plate, split at the web).
        Print_List_Text(list, "%sFläche der Steifen einschl. Steg A%sst%s = (2%sb%sst%s+t%swc%s)%st%sst%s = (2%s%.1lf+%.1lf)%s%.1lf = %.2lf cm%s\n"_cp,
                        Line_Prefix, Sub, Reset, dot, Sub, Reset, Sub, Reset, dot, Sub, Reset, dot, rec->stiffener.b,
                        rec->t_wc, dot, rec->stiffener.t, A_st * 0.01, sq);
        Print_List_Text(list, "%sTragfähigkeit eines Stützenstegs mit Querzug F%st,wc,Rd%s = A%sst%s%sf%sy,st%s / %s%sM0%s = %.1lf kN"_cp,
                        Line_Prefix, Sub, Reset, Sub, Reset, dot, Sub, Reset, Sym::Gamma, Sub, Reset, F * 0.001);
        if (detail >= 2) Print_List_Text(list, ",  f%sy,st%s = %.1lf N/mm%s", Sub, Reset, f_y_st, sq);
        Print_List_Text(list, "\n");
        Set_List_Left_Indent(indent);
      } else {
        Print_List_Text(list, "%sF%st,wc,Rd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, F * 0.001);
      }
    }
    return Print_Component_Resistance_Failure(list, F);
  }

  // Effective width.
  double b_eff;
  if (welded) {
    const double e = rec->dist_column_end;
    double s_used = rec->s_c;
    b_eff = Calc_Gk3_Welded_Effective_Width(rec->t_fb, rec->a_b, rec->t_fc, rec->s_c, e, &s_used);
    if (list && detail >= 1) {
      if (detail >= 2) {
        Print_List_Text(list, "%s%swirksame Breite%s\n", Line_Prefix, Emphasis, Reset);
        Set_List_Left_Indent(indent + 0.3);
        Print_List_Text(list, "%swirksame Breite des Stützenstegs für Querzug b%seff,t%s"_cp, Line_Prefix, Sub, Reset);
      } else {
        Print_List_Text(list, "%swirksame Breite b%seff,t%s", Line_Prefix, Sub, Reset);
      }
      if (e < 0.1)
        Print_List_Text(list, " = t%sfb%s + 2%s2%s1/2%s%sa%sb%s + 5%s(t%sfc%s+s%sc%s)", Sub, Reset, dot, Sup, Reset, dot,
                        Sub, Reset, dot, Sub, Reset, Sub, Reset);
      Print_List_Text(list, " = %.1lf mm", b_eff);
      if (detail >= 2) Print_List_Text(list, ",  s%sc%s = %.1lf mm", Sub, Reset, s_used);
      if (e > 0.1) Print_List_Text(list, " (Stützenende)"_cp);
      Print_List_Text(list, "\n");
      if (detail >= 2) Set_List_Left_Indent(indent);
    }
  } else {
    b_eff = rec->b_eff_t;
    if (list && detail >= 1) {
      if (detail >= 2) {
        Print_List_Text(list, "%s%swirksame Breite%s\n", Line_Prefix, Emphasis, Reset);
        Set_List_Left_Indent(indent + 0.3);
        Print_List_Text(list, "%swirksame Breite des Stützenstegs für Querzug"_cp, Line_Prefix);
      } else {
        Print_List_Text(list, "%swirksame Breite", Line_Prefix);
      }
      Print_List_Text(list, " b%seff,t%s = %.1lf mm  (l%seff%s aus Gk 4)\n", Sub, Reset, b_eff, Sub, Reset);
      if (detail >= 2) Set_List_Left_Indent(indent);
    }
  }
  rec->b_eff_t_wc = b_eff;
  if (b_eff < 0.001) return 1;

  // Supplementary web plates (EN 1993-1-8 6.2.6.3(8)).
  const double t_wc = rec->t_wc;
  double t_w_eff = t_wc;
  if (rec->n_s >= 1) {
    const Plate_Rec* wp = &rec->web_plate;
    const double t_s = wp->t;
    const double t_s_eff = t_s < 0.1 ? t_wc : std::min(t_s, t_wc);
    const int grade = wp->material.grade;
    const double a_s = rec->a_s;
    int kind;  // 0 butt, 1 fillet 0.4, 2 fillet 0.3, 3 fillet of another grade, 4 not effective
    if (a_s > t_s - 0.001) {
      kind = 0;
      t_w_eff = t_wc + 0.5 * rec->n_s * t_s_eff;
    } else if (a_s > t_s * 0.7071067811865475 - 0.01) {
      if (Is_Grade_S235_Family(grade) || Is_Grade_S275_Family(grade) || Is_Grade_S355_Family(grade)) {
        kind = 1;
        t_w_eff = t_wc + 0.4 * t_s_eff;
      } else if (Is_Grade_S420_Family(grade) || Is_Grade_S450_S460_Family(grade)) {
        kind = 2;
        t_w_eff = t_wc + 0.3 * t_s_eff;
      } else {
        kind = 3;
      }
    } else {
      kind = 4;
    }
    if (list && detail >= 1) {
      Print_List_Text(list, "%s%sVerstärkung des Stützenstegs durch %d Stegblech%s%s%s\n"_cp, Line_Prefix,
                      detail >= 2 ? Emphasis : "", rec->n_s, rec->n_s >= 2 ? "e" : "", detail == 1 ? ":" : "",
                      detail >= 2 ? Reset : "");
      Set_List_Left_Indent(indent + 0.3);
      if (detail >= 2) {
        if (a_s > 0.001) Print_List_Text(list, "%sSchweißnaht um das Stegblech herum:\n"_cp, Line_Prefix);
        if (t_s > t_wc + 0.1)
          Print_List_Text(list, "%sStegblechdicke t%ss%s > t%swc%s %s t%ss%s = t%swc%s = %.1lf mm\n", Line_Prefix, Sub,
                          Reset, Sub, Reset, Sym::Arrow, Sub, Reset, Sub, Reset, t_wc);
      }
      switch (kind) {
        case 0:
          Print_List_Text(list, "%sdurchgeschweißte Stumpfnaht mit a%ss%s %s t%ss%s = %.1lf mm: wirksame Stegdicke t%sw,eff%s = t%swc%s+0.5%sn%ss%s%st%ss%s = %.1lf mm\n"_cp,
                          Line_Prefix, Sub, Reset, Sym::Greater_Equal, Sub, Reset, t_s, Sub, Reset, Sub, Reset, dot,
                          Sub, Reset, dot, Sub, Reset, t_w_eff);
          break;
        case 1:
        case 2:
        case 3:
          Print_List_Text(list, "%sKehlnaht mit a%ss%s %s t%ss%s/2%s1/2%s = %.1lf mm: ", Line_Prefix, Sub, Reset,
                          Sym::Greater_Equal, Sub, Reset, Sup, Reset, t_s * 0.7071067811865475);
          if (kind != 3)
            Print_List_Text(list, "wirksame Stegdicke t%sw,eff%s = t%swc%s+%s%st%ss%s = %.1lf mm  für %s"_cp, Sub, Reset,
                            Sub, Reset, kind == 1 ? "0.4" : "0.3", dot, Sub, Reset, t_w_eff,
                            Get_Steel_Grade_List_Name(0, grade));
          Print_List_Text(list, "\n");
          break;
        default:
          Print_List_Text(list, "%swirksame Stegdicke t%sw,eff%s = t%swc%s = %.1lf mm  (a%ss%s < t%ss%s/2%s1/2%s  %s Verstärkung nicht wirksam)\n"_cp,
                          Line_Prefix, Sub, Reset, Sub, Reset, t_w_eff, Sub, Reset, Sub, Reset, Sup, Reset, Sym::Arrow);
      }
      Set_List_Left_Indent(indent);
    }
  }

  // ω of EN 1993-1-8 Table 6.3.
  double omega = 1.0;
  const bool with_omega = rec->beta > -0.001 && rec->beta < 2.001;
  if (with_omega) {
    if (list && detail >= 2) {
      Print_List_Text(list, "%s%sSchubfläche%s\n"_cp, Line_Prefix, Emphasis, Reset);
      Set_List_Left_Indent(indent + 0.3);
    }
    const double A_v = Calc_Column_Web_Shear_Area(rec->A_vc, rec->n_s, rec->web_plate.b, rec->web_plate.t, t_wc,
                                                  detail >= 2 ? list : nullptr, detail);
    if (list && detail >= 2) {
      Set_List_Left_Indent(indent);
      Print_List_Text(list, "%s%sInteraktion mit der Schubbeanspruchung%s\n", Line_Prefix, Emphasis, Reset);
      Set_List_Left_Indent(indent + 0.3);
    }
    omega = Calc_Shear_Interaction_Factor_Omega(b_eff, t_w_eff, A_v, rec->beta, list, detail);
    if (list && detail >= 2) Set_List_Left_Indent(indent);
    if (omega < 0.001) return 1;
  }

  const double f_y = rec->material.f_y;
  const double F = gM0 > 0.0 ? omega * b_eff * t_w_eff * f_y / gM0 : 0.0;
  rec->F_t_wc_Rd = F;
  if (list) {
    Print_List_Text(list, "%s%sTragfähigkeit eines Stützenstegs mit Querzug%s\n"_cp, Line_Prefix,
                    detail >= 2 ? Emphasis : "", detail >= 2 ? Reset : "");
    Set_List_Left_Indent(indent + 0.3);
    if (detail >= 1 && !with_omega)
      Print_List_Text(list, "%sDer lastabhängige Abminderungsbeiwert %s (Tab. 6.3) wird nicht berücksichtigt, d.h. %s = 1.\n"_cp,
                      Line_Prefix, Sym::Omega, Sym::Omega);
    Print_List_Text(list, "%sF%st,wc,Rd%s = %s%s(b%seff,t%s%st%swc%s%sf%sy,wc%s) / %s%sM0%s = %.1lf kN", Line_Prefix, Sub,
                    Reset, Sym::Omega, dot, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, Sym::Gamma, Sub, Reset,
                    F * 0.001);
    if (detail >= 2) Print_List_Text(list, ",  f%sy,wc%s = %.1lf N/mm%s", Sub, Reset, f_y, sq);
    Print_List_Text(list, "\n");
    Set_List_Left_Indent(indent);
  }
  return Print_Component_Resistance_Failure(list, F);
}

int Gk3_Write(FILE* f, const Gk3_Rec* r) {
  if (!f || !r) return 1;
  if (std::fprintf(f, " %d\n", Gk3_Rec_Version) < 0) return 1;
  if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", r->d_c, r->t_wc, r->A_vc, r->gamma_M0, r->beta,
                   r->b_eff_c, r->n_s, r->a_s, 0) < 0)
    return 1;
  if (std::fprintf(f, " %d %lf %lf %lf %lf %lf\n", r->connection_kind, r->t_fb, r->a_b, r->t_fc, r->s_c, r->b_eff_t) <
      0)
    return 1;
  if (Write_Material_Rec(f, &r->material)) return 1;
  if (Write_Plate_Rec(f, &r->web_plate)) return 1;
  if (std::fprintf(f, " %d", r->genormt) < 0) return 1;
  if (std::fprintf(f, " %d\n", r->column_source) < 0) return 1;
  if (Write_Steel_Profile(f, &r->column_profile)) return 1;
  if (Write_Plate_Rec(f, &r->stiffener)) return 1;
  if (std::fprintf(f, " %d %lf\n", r->stiffeners, 0.0) < 0) return 1;
  return 0;
}

int Gk3_Read(FILE* f, Gk3_Rec* rec) {
  if (!f || !rec) return 1;
  int version = 0;
  if (std::fscanf(f, "%d", &version) != 1 || !Check_Record_Version(version, Gk3_Rec_Version, 0)) return 1;
  if (version <= 0) return 0;
  Gk3_Rec r = *rec;
  if (std::fscanf(f, "%lf%lf%lf%lf%lf%lf%d%lf", &r.d_c, &r.t_wc, &r.A_vc, &r.gamma_M0, &r.beta, &r.b_eff_c, &r.n_s,
                  &r.a_s) != 8)
    return 1;
  int placeholder = 0;
  if (version >= 2 && std::fscanf(f, "%d", &placeholder) != 1) return 1;
  if (std::fscanf(f, "%d%lf%lf%lf%lf%lf", &r.connection_kind, &r.t_fb, &r.a_b, &r.t_fc, &r.s_c, &r.b_eff_t) != 6)
    return 1;
  if (Read_Material_Rec(f, &r.material)) return 1;
  if (Read_Plate_Rec(f, &r.web_plate)) return 1;
  if (version >= 3 && std::fscanf(f, "%d", &r.genormt) != 1) return 1;
  if (version >= 4) {
    if (std::fscanf(f, "%d", &r.column_source) != 1) return 1;
    if (Read_Steel_Profile(f, &r.column_profile)) return 1;
  }
  if (version >= 5) {
    double unused = 0.0;
    if (Read_Plate_Rec(f, &r.stiffener)) return 1;
    if (std::fscanf(f, "%d%lf", &r.stiffeners, &unused) != 2) return 1;
  }
  *rec = r;
  return 0;
}

int Gk3_Print_Input(const Gk3_Rec* r, FILE* list, int detail) {
  if (!r || !list) return 0;
  const double indent = Get_List_Left_Indent();
  const bool welded = r->connection_kind == 0;
  Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, Emphasis,
                  welded ? "geschweißte Verbindung"_cp : "geschraubte Verbindung"_cp, Reset);
  Print_List_Text(list, "%sStütze:\n"_cp, Line_Prefix);
  Set_List_Left_Indent(indent + 0.3);
  if (r->column_source)
    Print_List_Text(list, "%s%s\n", Line_Prefix, r->column_profile.name);
  Print_List_Text(list, "%sSteghöhe zwischen den Ausrundungen d%sc%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, r->d_c);
  Print_List_Text(list, "%sStegdicke t%swc%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->t_wc);
  Print_List_Text(list, "%sFlanschdicke t%sfc%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->t_fc);
  Print_List_Text(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s%sc%s = %.1lf mm\n"_cp, Line_Prefix,
                  Sub, Reset, r->s_c);
  Print_Material_Rec(&r->material, list, 0, detail, "wc");
  Print_List_Text(list, "%sSchubfläche%s A%svc%s = %.1lf mm%s\n"_cp, Line_Prefix, r->n_s > 0 ? " (ohne Verstärkung)"_cp : "",
                  Sub, Reset, r->A_vc, Sym::Squared);
  Set_List_Left_Indent(indent);
  if (!welded)
    Print_List_Text(list, "%seffektive Stegbreite aus Querzug b%seff,t%s = %.1lf mm  (i.A. %sl%seff%s aus Grundkomponente 4)\n",
                    Line_Prefix, Sub, Reset, r->b_eff_t, Sym::Sum, Sub, Reset);
  if (r->n_s > 0 && r->b_eff_c > 0.1)
    Print_List_Text(list, "%seffektive Stegbreite aus Querdruck b%seff,c%s = %.1lf mm\n", Line_Prefix, Sub, Reset,
                    r->b_eff_c);
  if (welded) {
    Print_List_Text(list, "%sTräger:\n"_cp, Line_Prefix);
    Set_List_Left_Indent(indent + 0.3);
    Print_List_Text(list, "%sFlanschdicke t%sfb%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->t_fb);
    Print_List_Text(list, "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a%sb%s = %.1lf mm\n"_cp, Line_Prefix,
                    Sub, Reset, r->a_b);
    Set_List_Left_Indent(indent);
  }
  if (r->n_s > 0) {
    Print_List_Text(list, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n"_cp, Line_Prefix, r->n_s,
                    r->n_s >= 2 ? "e" : "");
    Print_Plate_Rec(&r->web_plate, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, detail, "s");
    if (r->a_s > 0.1)
      Print_List_Text(list, "%sNahtdicke um das Stegblech herum a%ss%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->a_s);
  }
  if (r->stiffeners) {
    Print_List_Text(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, Line_Prefix);
    Print_Plate_Rec(&r->stiffener, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, detail, "st");
  }
  Print_List_Text(list, "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds %s = %.2lf\n"_cp, Line_Prefix,
                  Sym::Beta, r->beta);
  const char* names[1] = {"M0"};
  const double values[1] = {r->gamma_M0};
  Print_Component_Partial_Factors(list, r->genormt, names, values, 1);
  return 0;
}

namespace {

int Op_Compute(void* r, FILE* list, int detail) { return Gk3_Compute(static_cast<Gk3_Rec*>(r), list, detail); }
int Op_Init(void* r) { return Gk3_Init(static_cast<Gk3_Rec*>(r)); }
int Op_Check(void* r, FILE* list, int detail, int popup) {
  return Gk3_Check(static_cast<Gk3_Rec*>(r), list, detail, popup);
}
void* Op_Clear(void* r) { return Gk3_Clear_Results(static_cast<Gk3_Rec*>(r)); }
int Op_Factors(void* r) { return Gk3_Take_Partial_Factors(static_cast<Gk3_Rec*>(r)); }
int Op_Standard(void* r) { return Gk3_Init_Standard(static_cast<Gk3_Rec*>(r)); }
int Op_Copy(const void* s, void* d) { return Gk3_Copy(static_cast<const Gk3_Rec*>(s), static_cast<Gk3_Rec*>(d)); }
int Op_Write(FILE* f, const void* r) { return Gk3_Write(f, static_cast<const Gk3_Rec*>(r)); }
int Op_Read(FILE* f, void* r) { return Gk3_Read(f, static_cast<Gk3_Rec*>(r)); }
int Op_Print(const void* r, FILE* list, int detail) {
  return Gk3_Print_Input(static_cast<const Gk3_Rec*>(r), list, detail);
}

void Op_Sketch_Extents(const void* r, double* w1, double* w2, double* h) {
  Gk3_Sketch_Extents(static_cast<const Gk3_Rec*>(r), w1, w2, h);
}

}  // namespace

const Basic_Component_Operations Gk3_Operations = {Op_Compute, Op_Init,  Op_Check, Op_Clear, Op_Factors, Op_Standard,
                                                   Op_Copy,    Op_Write, Op_Read,  Op_Print, Op_Sketch_Extents, Draw_Sketch_Entry<Gk3_Rec, Gk3_Draw_Sketch>};
