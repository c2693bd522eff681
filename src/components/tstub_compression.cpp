#include "components/tstub_compression.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "annex/nad_ec2_params.h"
#include "components/component_support.h"
#include "components/component_table.h"
#include "components/tstub_text.h"
#include "concrete/concrete_partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/record_fields.h"
#include "foundation/record_version.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/message_box.h"

namespace {

const char* const P = Line_Prefix;
const char* const H = Gk_Markup::Emphasis;


double kN(double v) { return v * 0.001; }

// Limits c to c_max with its printed line.
double Limit_Spread(double c, double c_max, const char* name, FILE* list, bool out) {
  if (c > c_max + 0.001) {
    if (out) Print_Tstub_Text(list, "%s%s = %.1lf mm > c_{max} ⇒ %s = %.1lf mm\n", P, name, c, name, c_max);
    return c_max;
  }
  if (out) Print_Tstub_Text(list, "%s%s = %.1lf mm ≤ c_{max}  %s\n", P, name, c, Get_Ok_Mark());
  return c;
}

}  // namespace

void Init_Tstub_Compression(Tstub_Compression_Rec* rec) {
  if (!rec) return;
  *rec = Tstub_Compression_Rec{};
  Init_Plate_Rec(&rec->plate);
}

void Copy_Tstub_Compression(const Tstub_Compression_Rec* src, Tstub_Compression_Rec* dst) {
  if (!dst) return;
  Init_Tstub_Compression(dst);
  if (!src) return;
  Copy_Plate_Rec(&src->plate, &dst->plate);
  dst->beta_j = src->beta_j;
  dst->A_c1_A_c0 = src->A_c1_A_c0;
  dst->f_ck = src->f_ck;
  dst->c_1 = src->c_1;
  dst->c_2 = src->c_2;
  dst->t_s = src->t_s;
  dst->b_s = src->b_s;
  dst->F_C_Ed = src->F_C_Ed;
}

int Check_Tstub_Compression(Tstub_Compression_Rec* rec, FILE* list, int popup, int standalone_prefix) {
  if (!rec) return 1;
  const std::string prefix = standalone_prefix ? Tstub_Text("Äquivalenter T-Stummel (Druck): ") : "";
  int invalid = 0;
  auto geometry = [&](const char* list_text, const char* popup_text) {
    if (list) Print_List_Text(list, "%s%s%s\n", P, prefix.c_str(), Tstub_Text(list_text).c_str());
    if (popup) PrintMessage("%s", Tstub_Text(popup_text).c_str());
    Note_Component_Refusal(Tstub_Text(popup_text));
    invalid = 1;
  };
  const bool base_plate = rec->c_2 < 0.1;
  if (base_plate) {
    if (Check_Plate_Rec(&rec->plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length | Plate_Mask_Material, ""))
      invalid = 1;
    // c_1 = 0 is a column plate flush with the base plate's edge: no spread on that side.
    if (rec->c_1 < 0 || rec->t_s < 1 || rec->b_s < 1) geometry("Fehler in den Geometriedaten", "Fehler in den Geometriedaten");
    else if (rec->c_1 + rec->t_s > rec->plate.l + 0.001)
      geometry("Stützenblech außerhalb der Fußplatte: c_{1} + t_{s} > l_{p}", "Fehler in den Geometriedaten");
    else if (rec->b_s > rec->plate.b + 0.001)
      geometry("Breite des Stützenblechs > Breite der Fußplatte", "Fehler in den Geometriedaten");
  } else {
    if (Check_Plate_Rec(&rec->plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, "")) invalid = 1;
    if (rec->c_1 < 0 || rec->c_2 < 1 || rec->t_s < 1) geometry("Fehler in den Geometriedaten", "Fehler in den Geometriedaten");
  }
  if (rec->f_ck < 5) geometry("Betonfestigkeit f_{ck} < 5 N/mm²", "Betonfestigkeit fck < 5 N/mm²");
  // A load-spread ratio or joint coefficient of zero or less gives no bearing strength.
  if (rec->beta_j <= 0 || rec->A_c1_A_c0 <= 0)
    geometry("Anschlussbeiwert β_{j} oder Lastausbreitungsfaktor A_{c1}/A_{c0} ≤ 0",
             "Anschlussbeiwert oder Lastausbreitungsfaktor <= 0");
  if (invalid && list)
    Print_List_Text(list, "%s%sFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp, P, H,
                    Get_Failure_Mark());
  return invalid;
}

int Calc_Tstub_Compression_Resistance(Tstub_Compression_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  rec->status = 0;
  rec->F_C_Rd = rec->c_max = rec->U_max = 0;
  double gamma_M0 = 0;
  if (rec->partial_factors) {
    gamma_M0 = rec->partial_factors->gamma_M0;
  } else {
    gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  }
  const bool out1 = list && detail >= 1, out2 = list && detail >= 2;
  if (Check_Tstub_Compression(rec, list, 1, 1) || gamma_M0 < 0.001) {
    rec->status |= 2;
    rec->U_max = -1;
  } else {
    if (out1) Print_List_Text(list, "%s%sGrenzdruckkraft des T-Stummelflanschs\n", P, detail >= 2 ? H : "");
    List_Indent_Scope in(out1);
    const NAD_EC2_Params_Rec* ec2 = Get_NAD_EC2_Params();
    double gamma_c = 1.5, gamma_s = 1.15;
    Get_Concrete_Partial_Factors(Concrete_Norm_EC2, rec->f_ck, Design_Situation_Persistent, &gamma_c, &gamma_s, ec2);
    const double alpha_cc = ec2->alpha_cc;
    const double f_cd = alpha_cc * rec->f_ck / gamma_c;
    if (out2)
      Print_Tstub_Text(list, "%sBemessungswert der zul. Betondruckfestigkeit f_{cd} = α_{c}·f_{ck}/γ_{c} = %.2lf N/mm²,  α_{c} = %.2lf,  γ_{c} = %.2lf\n",
                       P, f_cd, alpha_cc, gamma_c);
    const double root = rec->A_c1_A_c0 > 9.0 ? 3.0 : std::sqrt(rec->A_c1_A_c0);
    const double f_jd = rec->beta_j * f_cd * root;
    if (out1) {
      Print_Tstub_Text(list, "%sBemessungswert der Grenzpressung des Betons f_{jd} = β_{j}·f_{cd}·(A_{c1}/A_{c0})^{1/2} = %.2lf N/mm²", P, f_jd);
      if (rec->A_c1_A_c0 > 9.0)
        Print_Tstub_Text(list, "\n%s(A_{c1}/A_{c0})^{1/2} ≥ 3 ⇒ (A_{c1}/A_{c0})^{1/2} = 3\n", P);
      else if (out2)
        Print_Tstub_Text(list, ",  (A_{c1}/A_{c0})^{1/2} = %.2lf < 3\n", root);
      else
        Print_List_Text(list, "\n");
    }
    const bool base_plate = rec->c_2 < 0.1;
    const double t = rec->plate.t, f_y = rec->plate.material.f_y;
    const double c_max = t * std::sqrt(f_y / (3.0 * f_jd * gamma_M0));
    rec->c_max = c_max;
    if (out1) {
      Print_Tstub_Text(list, base_plate ? "%szul. Ausbreitungsmaß c_{max} = t_{p}·(f_{y}/(3·f_{jd}·γ_{M0}))^{1/2} = %.1lf mm"
                                        : "%szul. Ausbreitungsmaß c_{max} = t_{f}·(f_{y}/(3·f_{jd}·γ_{M0}))^{1/2} = %.1lf mm",
                       P, c_max);
      if (out2) Print_Tstub_Text(list, ",  f_{y} = %.1lf N/mm²", f_y);
      Print_List_Text(list, "\n");
    }
    const double c_1 = Limit_Spread(rec->c_1, c_max, Tstub_Text("c_{1}").c_str(), list, out1);
    const double c_2_raw = base_plate ? rec->plate.l - (rec->t_s + rec->c_1) : rec->c_2;
    const double c_2 = Limit_Spread(c_2_raw, c_max, Tstub_Text(base_plate ? "c_{2} = l_{p} - t_{s} - c_{1}" : "c_{2}").c_str(), list, out1);
    double b_s = base_plate ? rec->b_s : rec->plate.b;
    double c_3 = base_plate ? 0.5 * (rec->plate.b - rec->b_s) : 0.0;
    if (base_plate && rec->plate.b - rec->b_s > 0.2) c_3 = Limit_Spread(c_3, c_max, Tstub_Text("c_{3}").c_str(), list, out1);
    rec->l_eff = b_s + 2.0 * c_3;
    rec->b_eff = c_1 + rec->t_s + c_2;
    if (out1) {
      if (detail >= 2)
        Print_Tstub_Text(list, "%swirksame Länge/Breite des T-Stummelflanschs l_{eff} = b_{s}+2·c_{3} = %.1lf mm,  b_{eff} = c_{1}+t_{s}+c_{2} = %.1lf mm\n",
                         P, rec->l_eff, rec->b_eff);
      else
        Print_Tstub_Text(list, "%swirksame Länge/Breite des T-Stummelflanschs l_{eff} = %.1lf mm,  b_{eff} = %.1lf mm\n", P, rec->l_eff,
                         rec->b_eff);
    }
    if (out2) {
      const double A_c0 = rec->l_eff * rec->b_eff;
      Print_Tstub_Text(list, "%sZur Info: aufnehmbare Teilflächenlast F_{Rd,u} = A_{c0}·f_{cd}·(A_{c1}/A_{c0})^{1/2} = %.2lf kN,  A_{c0} = %.2lf cm²\n",
                       P, kN(A_c0 * f_cd * root), A_c0 * 0.01);
    }
    rec->F_C_Rd = f_jd * rec->b_eff * rec->l_eff;
    if (list && rec->F_C_Rd > -0.001)
      Print_Tstub_Text(list, detail >= 2 ? "%sDrucktragfähigkeit des T-Stummelflanschs F_{C,Rd} = f_{jd}·b_{eff}·l_{eff} = %.2lf kN\n"
                                         : "%sDrucktragfähigkeit des T-Stummelflanschs F_{C,Rd} = %.2lf kN\n",
                       P, kN(rec->F_C_Rd));
  }
  if (rec->load_given && rec->F_C_Ed > 0.001 && !(rec->status & 2)) {
    if (list && detail >= 1) Print_List_Text(list, "%s%sNachweis\n", P, H);
    if (rec->F_C_Rd < -0.001) {
      if (list) Print_Tstub_Text(list, "%sFehler: F_{C,Rd} < 0 %s\n", P, Get_Failure_Mark());
    } else if (rec->F_C_Rd < 0.001) {
      if (list) Print_Tstub_Text(list, "%sF_{C,Rd} = 0 ⇒ Nachweis wird nicht geführt %s\n", P, Get_Warning_Mark());
    } else {
      const double U = Tolerated_Utilisation(rec->F_C_Ed / rec->F_C_Rd);
      if (list)
        Print_Tstub_Text(list, "%sF_{C,Ed} = %.2lf kN %s F_{C,Rd} = %.2lf kN ⇒ Ausnutzung U = %.3lf %s 1 %s\n", P, kN(rec->F_C_Ed),
                         Get_Check_Relation(rec->F_C_Ed, rec->F_C_Rd), kN(rec->F_C_Rd), U, Get_Utilisation_Relation(U),
                         Get_Utilisation_Mark(U));
      rec->U_max = std::max(rec->U_max, U);
      if (U > 1.0) rec->status |= 2;
    }
  }
  if (rec->load_given && rec->print_verdict && list) {
    const bool verified = rec->U_max >= -0.001 && rec->U_max <= 1.0 && rec->status == 0;
    if (detail >= 1) {
      if (rec->U_max > 0.001 && rec->U_max < 999.999) {
        Add_List_Paragraph_Space(0.3);
        Print_Tstub_Text(list, "%s%smaximale Ausnutzung U_{max} = %.3lf  %s  1  %s\n", P, detail >= 2 ? H : "", rec->U_max,
                         Relation_Symbol_Le(rec->U_max, 1.0), verified ? Get_Ok_Mark() : Get_Not_Ok_Mark());
      }
      Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, "%s%s%s\n", P, H, verified ? Get_Verified_Text() : Get_Not_Verified_Text());
    } else if (!verified) {
      Print_List_Text(list, "%s%s%s\n", P, H, Get_Not_Verified_Text());
    }
    Print_EC3_1_8_Condition_Note(list);
  }
  return (rec->status >> 1) & 1;
}

int Write_Tstub_Compression(FILE* f, const Tstub_Compression_Rec* r) {
  if (!f || !r) return 1;
  if (fprintf(f, " %d\n", Tstub_Compression_Version) < 0) return 1;
  if (Write_Plate_Rec(f, &r->plate)) return 1;
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->A_c1_A_c0, r->f_ck, r->F_C_Ed, r->c_1, r->c_2, r->t_s,
              r->b_s) < 0)
    return 1;
  return 0;
}

int Read_Tstub_Compression(FILE* f, Tstub_Compression_Rec* rec) {
  if (!f || !rec) return 1;
  Tstub_Compression_Rec r = *rec;
  int v = 0;
  if (!Scan_Values(f, &v) || !Check_Record_Version(v, Tstub_Compression_Version, 0)) return 1;
  if (Read_Plate_Rec(f, &r.plate)) return 1;
  if (!Scan_Values(f, &r.beta_j, &r.A_c1_A_c0, &r.f_ck, &r.F_C_Ed, &r.c_1, &r.c_2, &r.t_s)) return 1;
  if (v >= 1) {
    if (!Scan_Values(f, &r.b_s)) return 1;
  } else {
    r.b_s = r.plate.b;
    r.plate.l = r.t_s + r.c_1 + r.c_2;
  }
  *rec = r;
  return 0;
}

void Print_Tstub_Compression_Input(const Tstub_Compression_Rec* r, FILE* list, int detail) {
  if (!r || !list) return;
  const bool base_plate = r->c_2 < 0.1;
  if (base_plate) {
    Print_Tstub_Text(list, "%s%sFußplatte%s mit ", P, H, Gk_Markup::Reset);
    Print_Plate_Rec(&r->plate, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length | Plate_Mask_Material, detail, "p");
  } else {
    Print_Tstub_Text(list, "%s%sT-Stummelflansch%s mit ", P, H, Gk_Markup::Reset);
    Print_Plate_Rec(&r->plate, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, detail, "f");
  }
  if (r->load_given) {
    Print_Tstub_Text(list, "%s%sBelastung\n", P, H);
    List_Indent_Scope in(true);
    Print_Tstub_Text(list, "%sBemessungswert der Druckkraft F_{C,Ed} = %.2lf kN\n", P, kN(r->F_C_Ed));
  }
  Print_Tstub_Text(list, "%s%sNachweisparameter\n", P, H);
  List_Indent_Scope in(true);
  Print_Tstub_Text(list, "%sAnschlussbeiwert β_{j} = %.4lf\n", P, r->beta_j);
  Print_Tstub_Text(list, "%sLastausbreitungsfaktor A_{c1}/A_{c0} = %.2lf\n", P, r->A_c1_A_c0);
  Print_Tstub_Text(list, "%sBeton-/Mörteldruckfestigkeit f_{ck} = %.1lf N/mm²\n", P, r->f_ck);
  if (base_plate) {
    Print_Tstub_Text(list, "%sAusbreitungsmaß c_{1} = %.1lf mm\n", P, r->c_1);
    Print_Tstub_Text(list, "%sDicke, Breite des Stützenblechs t_{s} = %.1lf mm,  b_{s} = %.1lf mm\n", P, r->t_s, r->b_s);
  } else {
    Print_Tstub_Text(list, "%sAusbreitungsmaße c_{1} = %.1lf mm,  c_{2} = %.1lf mm\n", P, r->c_1, r->c_2);
    Print_Tstub_Text(list, "%sStegdicke t_{s} = %.1lf mm\n", P, r->t_s);
  }
}
