#include "section_analysis/section_verification.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "elements/aluminium_alloys.h"
#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "section_analysis/extended_partial_forces.h"
#include "section_analysis/interaction_formulas.h"
#include "section_analysis/part_classification.h"
#include "section_analysis/partial_forces.h"
#include "section_analysis/plo_check_entries.h"
#include "section_analysis/section_verification_internal.h"
#include "section_model/dwqb_model.h"
#include "section_model/section_stresses.h"

using namespace section_check;

namespace section_check {

double Material_Strength(int standard, int grade_word, double t_mm) {
  if (standard == CHECK_CODE_EN1999) return Get_Alu_Alloy_Proof_Strength(grade_word & 0xFFFF);
  Check_Code_Rec c;
  c.code = standard;
  return Get_Check_Material_Strength(&c, grade_word, t_mm);
}

double Material_Moduli(int standard, int grade_word, double* G) {
  Check_Code_Rec c;
  c.code = standard;
  return Get_Check_Material_Moduli(&c, grade_word, G);
}

}  // namespace section_check

namespace {

constexpr double Sqrt3 = 1.7320508075688772;

// A plastic method that failed gives way to the default elastic set (without El. 750).
int Replace_By_Elastic(int sel, int bit, int standard) {
  const int m = standard == CHECK_CODE_DIN18800 ? SEL_DEFAULT_DIN : SEL_DEFAULT_EN;
  return (sel & ~bit) | (m & ~SEL_EL750);
}

void Raise_Class_Demand(int* demand, double U, double sigma_v_max, double f_yd, int option_word) {
  if (U > 0.999) *demand = std::max(*demand, (option_word & 4) ? 2 : 1);
  else if (sigma_v_max > 1.001 * f_yd) *demand = std::max(*demand, 1);
}

void Store_Point(const Section_Stress_Point_Table_Rec& S, int i, double* out) {
  if (i < 0 || i >= S.n_points || i >= SECTION_MAX_POINTS) return;
  const Section_Stress_Point_Rec& P = S.point[i];
  out[0] = P.y - S.y_s;
  out[1] = P.z - S.z_s;
  out[2] = P.sigma;
  out[3] = P.tau;
  out[4] = P.sigma_v;
}

}  // namespace

namespace {

// The caller's results; each may be null but U_buckling.
struct Section_Check_Outputs {
  double *sigma_o, *sigma_u, *tau_max, *sigma_v_max, *design_stress, *M_gr, *ct_internal, *ct_outstand, *U;
  double* U_buckling;
};

// The elastic stresses of the built section (MN/m²) and the moduli of the simplified stresses.
struct Section_Elastic_Rec {
  double s_min, s_max, s_abs, tau, s_v;
  double W_y, W_z, omega_s, I_w;
};

// The forces in the section model's units (kN, kNcm, kNcm²).
void Get_Model_Forces(const Section_Check_Work* w, double* F) {
  const double v[8] = {w->N,         w->V_y,        w->V_z,        100.0 * w->T_t,
                       100.0 * w->M_y, 100.0 * w->M_z, 100.0 * w->T_w, 1e4 * w->B};
  std::copy(v, v + 8, F);
}

void Report_Large_Utilisation(double u) {
  if (u > 990000.0) std::printf("  pl: U > 0.99e6\n");
}

void Print_Section_Forces(const Section_Check_Work* w, double gamma_M0) {
  std::FILE* list = w->list;
  const Check_Symbol_Set* sym = w->sym;
  if (w->code && (w->code->word & 0xFFFF))
    Print_List_Text(list, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"_cp, Prefix, Sym_Gamma, gamma_M0);
  if (w->spatial)
    Print_List_Text(list,
                    "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  "
                    "M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n"_cp,
                    Prefix, w->N, sym->shear, w->V_y, sym->shear, w->V_z, Prefix, w->T_t + w->T_w, w->M_y, w->M_z);
  else
    Print_List_Text(list, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"_cp, Prefix, w->N, sym->shear,
                    w->V_z, w->M_y);
  if (w->T_w != 0.0 || w->B != 0.0)
    Print_List_Text(list, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n"_cp, Prefix,
                    sym->torsion_primary, w->T_t, sym->torsion_secondary, w->T_w, sym->bimoment, w->B);
}

// A section given by values: its edge stresses from area and moduli. 1 when the section is
// built for the buckling checks, else 0.
int Verify_Section_By_Values(Section_Check_Work* w, const Section_Check_Outputs* out, std::FILE* imported,
                             std::FILE* build_list) {
  const Section_Check_Options_Rec* options = w->options;
  const double A = options->v[OPT_AREA], W_o = std::fabs(options->v[OPT_W_TOP]), W_u = std::fabs(options->v[OPT_W_BOTTOM]);
  const double s_N = A != 0.0 ? w->N / A : 0.0;
  const double so = (s_N - (W_o != 0.0 ? w->M_y / W_o : 0.0)) * 0.001;
  const double su = (s_N + (W_u != 0.0 ? w->M_y / W_u : 0.0)) * 0.001;
  if (out->sigma_o) *out->sigma_o = so;
  if (out->sigma_u) *out->sigma_u = su;
  w->status = STATUS_DONE;
  if (w->sel & SEL_ELASTIC_ALL) {
    w->f_y = Material_Strength(w->standard, w->grade, 0.0);
    if (w->fire) w->f_y *= w->k_y;
    const double s = std::max(std::fabs(so), std::fabs(su));
    if (out->design_stress) *out->design_stress = s;
    w->U = w->f_y > 0.0 ? s / (w->f_y / w->gM0) : 0.0;
    w->status = STATUS_VALUES_ONLY;
    if (w->list)
      Print_List_Text(w->list,
                      "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r,  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n"_cp,
                      Prefix, Sym_Sigma, so, Sym_Sigma, su, Sym_Sigma, Sym_Sigma, s, w->f_y / w->gM0, w->U);
  }
  if (out->U) *out->U = w->U;
  if (w->result) w->result->selected = w->sel;
  return (w->sel & SEL_BUCKLING_ALL) && Build_DWQB_From_Values(nullptr, w->input, w->name, options->v + OPT_AREA,
                                                                w->axis_mode, imported, build_list) <= 0
             ? 1
             : 0;
}

// The elastic stresses of the built section (model: cm, kN; stresses kN/cm² × 10 = MN/m²).
void Calc_Elastic_Stresses(const Section_Check_Work* w, Section_Elastic_Rec* el) {
  Calc_Section_Stresses_For_Forces(w->N, w->V_y, w->V_z, 100.0 * w->T_t, 100.0 * w->M_y, 100.0 * w->M_z,
                                   100.0 * w->T_w, 1e4 * w->B);
  const Section_Stress_Point_Table_Rec& S = Section_Stress_Point_Table;
  el->s_min = 10.0 * S.min[0];
  el->s_max = 10.0 * S.max[0];
  el->s_abs = 10.0 * S.gov[0];
  el->tau = 10.0 * S.gov[1];
  el->s_v = 10.0 * S.gov[2];
  if (w->result) {
    const int idx[7] = {S.i_min[0], S.i_max[0], S.i_gov[0], S.i_min[1], S.i_max[1], S.i_gov[1], S.i_gov[2]};
    for (int k = 0; k < 7; ++k) Store_Point(S, idx[k], w->result->points[k]);
  }
}

void Print_Elastic_Stresses(std::FILE* list, const Section_Elastic_Rec* el) {
  Print_List_Text(list, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n"_cp,
                  Prefix, Sym_Sigma, el->s_max, Sym_Sigma, el->s_min);
  Print_List_Text(list,
                  "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f MN/m╬/2╬r\n"_cp,
                  Prefix, Sym_Sigma, el->s_abs, Sym_Tau, el->tau, Sym_Sigma, el->s_v);
}

// The material of the built section, by its thickest part; in fire reduced.
void Get_Section_Material(Section_Check_Work* w) {
  const double t_mm = 10.0 * DWQB_Value(SV_TMAXT);
  w->f_y = w->alu ? Get_Alu_Alloy_Proof_Strength(w->grade & 0xFFFF) : Material_Strength(w->standard, w->grade, t_mm);
  w->E = Material_Moduli(w->standard, w->grade, &w->G);
  w->fire_factor = 1.0;
  if (w->fire) {
    w->f_y *= w->k_y;
    w->fire_factor = 0.85;
  }
  w->f_yd = w->f_y / w->gM0;
}

// Moduli of the simplified stresses (El. 750); the method is dropped where they do not fit.
void Get_Simplified_Moduli(Section_Check_Work* w, Section_Elastic_Rec* el) {
  el->W_y = el->W_z = el->omega_s = 0.0;
  el->I_w = DWQB_Value(SV_IW);
  if (w->library) {
    el->W_y = DWQB_Value(SV_WPLY);
    el->W_z = DWQB_Value(SV_WPLZ);
    if (w->standard == CHECK_CODE_DIN18800) {
      el->W_y = std::min(el->W_y, 1.25 * std::min(std::fabs(DWQB_Value(SV_W1_MAX)), std::fabs(DWQB_Value(SV_W1_MIN))));
      el->W_z = std::min(el->W_z, 1.25 * std::min(std::fabs(DWQB_Value(SV_W2_MAX)), std::fabs(DWQB_Value(SV_W2_MIN))));
    }
    el->omega_s = std::min(std::fabs(DWQB_Value(SV_WMIN)), std::fabs(DWQB_Value(SV_WMAX)));
    const bool fits =
        w->shape == 1 && el->W_y > 0.0 && (!w->spatial || (el->W_z > 0.0 && (el->I_w <= 0.0 || el->omega_s > 0.0)));
    if (!fits) w->sel &= ~SEL_EL750;
  } else {
    w->sel &= ~SEL_EL750;
  }
}

void Store_Stress_Outputs(const Section_Check_Work* w, const Section_Elastic_Rec* el, const Section_Check_Outputs* out) {
  if (w->spatial) {
    if (out->sigma_o) *out->sigma_o = el->s_max;
    if (out->sigma_u) *out->sigma_u = el->s_min;
  } else {
    if (out->sigma_o) *out->sigma_o = w->M_y > 0.0 ? el->s_min : el->s_max;
    if (out->sigma_u) *out->sigma_u = w->M_y > 0.0 ? el->s_max : el->s_min;
  }
  if (out->tau_max) *out->tau_max = el->tau;
  if (out->sigma_v_max) *out->sigma_v_max = el->s_v;
}

// The interaction formulas of the plane section.
void Verify_Interaction(Section_Check_Work* w, const Section_Elastic_Rec* el, const Section_Check_Outputs* out,
                        double* U_pl) {
  std::FILE* list = w->list;
  Interaction_Values iv;
  for (int k = 0; k < 6; ++k) iv.v[k] = w->options->v[OPT_INTERACTION_VALUES + k];
  iv.v[4] /= w->gM0;
  double M_gr = 0.0, ratio[2] = {0.0, 0.0};
  int fail = 0;
  const int r =
      Calc_Interaction_Limit_Moment(w->code, w->N, w->M_y, w->V_z, &iv, w->input->reserved, &M_gr, &fail, U_pl, ratio);
  if (r != INTERACTION_APPLIED) {
    w->status = STATUS_INTERACTION_FAILED;
    *U_pl = 0.0;
    w->sel = Replace_By_Elastic(w->sel, SEL_INTERACTION, w->standard);
    if (list) {
      const Check_Symbol_Set* sym = w->sym;
      Print_List_Text(list, "%s╬bFehler╬r in Interaktion:  "_cp, Prefix);
      switch (r) {
        case 1: Print_List_Text(list, "N / N╬\\pl╬r = %.2f > %.2f"_cp, ratio[0], ratio[1]); break;
        case 2: Print_List_Text(list, "%s / %s╬\\pl╬r = %.2f > %.2f"_cp, sym->shear, sym->shear, ratio[0], ratio[1]); break;
        case 3: Print_List_Text(list, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"_cp, ratio[0], ratio[1]); break;
        case 4: Print_List_Text(list, "M / M╬\\pl╬r = %.2f > %.2f"_cp, ratio[0], ratio[1]); break;
        default: Print_List_Text(list, "unbekannter Fehler !!!"); break;
      }
      Print_List_Text(list, "\n");
    }
    return;
  }
  if (*U_pl > 0.999) {
    if (w->option_word & 4) w->class_demand = 2;
  } else {
    w->class_demand = el->s_v > 1.001 * w->f_yd ? 1 : 0;
  }
  if (out->M_gr) *out->M_gr = M_gr;
  w->status = STATUS_INTERACTION;
  if (list)
    Print_List_Text(list, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, Prefix, M_gr,
                    Sym_Res, "pl", *U_pl);
}

// The plastic limit state on the section's outline, with the settings of the method block;
// forces not about the principal axes are taken as they are (α 0).
void Verify_Strain_Iteration(Section_Check_Work* w, const Section_Elastic_Rec* el, const Section_Check_Outputs* out,
                             double* U_pl) {
  std::FILE* list = w->list;
  double F[8];
  Get_Model_Forces(w, F);
  const PLO_Law_Rec law = Make_Check_PLO_Law(w->options, 0.1 * w->f_y, 0.1 * w->f_yd, 0.1 * w->E);
  const PLO_Options_Rec po = Make_Check_PLO_Options(w->options, w->axis_mode == 1);
  PLO_Result_Rec plo;
  PLO_Group_Results* groups = nullptr;
  const int ran = Calc_DWQB_PLO_Limit_State(F, &law, &po, &plo, list ? &groups : nullptr);
  if (w->result) std::memcpy(w->result->plo, &plo, sizeof plo);
  if (ran && (plo.flags & PLO_Solved)) {
    if (list) Print_DWQB_PLO_Result(list, 0, Prefix, F, &plo, groups);
    *U_pl = plo.U;
    Raise_Class_Demand(&w->class_demand, *U_pl, el->s_v, w->f_yd, w->option_word);
    w->status |= STATUS_PLASTIC;
    if (out->M_gr) *out->M_gr = 0.01 * plo.forces[4];
  } else {
    w->status |= STATUS_PLASTIC_FAILED;
    w->sel = Replace_By_Elastic(w->sel, SEL_STRAIN_ITERATION, w->standard);
    if (list) Print_List_Text(list, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"_cp, Prefix);
  }
  Free_PLO_Group_Results(&groups);
}

void Verify_Extended_Partial_Forces(Section_Check_Work* w, const Section_Elastic_Rec* el,
                                    const Section_Check_Outputs* out, double* U_pl) {
  std::FILE* list = w->list;
  double F[8];
  Get_Model_Forces(w, F);
  const double material[2] = {0.1 * w->f_y, 0.1 * w->f_yd};
  TSV_Ex_Result_Rec ex;
  TSV_Ex_Line_Array* lines = nullptr;
  const int ran = Calc_TSV_Ex(F, material, nullptr, &ex, list ? &lines : nullptr);
  if (w->result) w->result->tsv_ex = ex;
  if (Get_Check_Result_Trace()) Get_Check_Result_Trace_Words()[1] = ex.flags;
  if (ran && (ex.flags & TSV_EX_DONE)) {
    if (list) Print_TSV_Ex_Result(list, 0, Prefix, F, &ex, lines);
    *U_pl = ex.U;
    Raise_Class_Demand(&w->class_demand, *U_pl, el->s_v, w->f_yd, w->option_word);
    w->status |= STATUS_PLASTIC;
    if (out->M_gr) *out->M_gr = 0.01 * ex.M_limit;
  } else {
    w->status |= STATUS_PLASTIC_FAILED;
    w->sel = Replace_By_Elastic(w->sel, SEL_EXTENDED_PARTIAL_FORCES, w->standard);
    if (list) Print_List_Text(list, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp, Prefix);
  }
  Free_TSV_Ex_Line_Array(lines);
}

void Verify_Partial_Forces(Section_Check_Work* w, const Section_Elastic_Rec* el, const Section_Check_Outputs* out,
                           double* U_pl) {
  std::FILE* list = w->list;
  const Section_Check_Options_Rec* options = w->options;
  double F[8];
  Get_Model_Forces(w, F);
  if (!(w->sel & SEL_NO_EL755)) {
    const double a_y = options->v[OPT_ALPHA_PL_Y], a_z = options->v[OPT_ALPHA_PL_Z];
    if (a_y > 1.25) F[4] *= a_y * 0.8;
    if (a_z > 1.25) {
      F[5] *= a_z * 0.8;
      F[7] *= a_z * 0.8;
    }
  }
  const double material[2] = {0.1 * w->f_y, 0.1 * w->f_yd};
  TSV_Result_Rec tsv;
  Calc_TSV_For_Check_Options(F, material, w->input, options, w->name, &tsv);
  if (w->result) w->result->tsv = tsv;
  if (tsv.flags & TSV_DONE) {
    *U_pl = tsv.U;
    Raise_Class_Demand(&w->class_demand, *U_pl, el->s_v, w->f_yd, w->option_word);
    w->status |= STATUS_PLASTIC;
    if (out->M_gr) *out->M_gr = 0.01 * (F[4] >= 0.0 ? tsv.My_lim[3] : tsv.My_lim[2]);
    if (list) Print_TSV_Result(list, 0, Prefix, &tsv);
  } else {
    w->status |= STATUS_PLASTIC_FAILED;
    w->sel = Replace_By_Elastic(w->sel, SEL_PARTIAL_FORCES, w->standard);
    if (list) {
      const char* reason = Get_TSV_Failure_Text(&tsv, Get_TSV_Mode(options) & MODE_KIND_MASK);
      if (reason) Print_List_Text(list, reason, Prefix);
      else Print_List_Text(list, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"_cp, Prefix);
      Print_List_Text(list, "%s╬bDer Nachweis wird elastisch geführt !!!\n"_cp, Prefix);
    }
  }
}

// The plastic methods selected, in turn; a method that fails leaves the check to the elastic
// ones. The plastic utilisation, 0 when none was made.
double Calc_Plastic_Utilisation(Section_Check_Work* w, const Section_Elastic_Rec* el, const Section_Check_Outputs* out) {
  double U_pl = 0.0;
  if ((w->sel & SEL_INTERACTION) && !w->spatial)
    Verify_Interaction(w, el, out, &U_pl);
  else if (w->sel & SEL_INTERACTION)
    w->sel = Replace_By_Elastic(w->sel, SEL_INTERACTION, w->standard);
  if (w->sel & SEL_STRAIN_ITERATION) {
    Verify_Strain_Iteration(w, el, out, &U_pl);
    Report_Large_Utilisation(U_pl);
  }
  if (w->sel & SEL_EXTENDED_PARTIAL_FORCES) {
    Verify_Extended_Partial_Forces(w, el, out, &U_pl);
    Report_Large_Utilisation(U_pl);
  }
  if (w->sel & SEL_PARTIAL_FORCES) {
    Verify_Partial_Forces(w, el, out, &U_pl);
    Report_Large_Utilisation(U_pl);
  }
  return U_pl;
}

// The elastic utilisations: normal, shear and equivalent stress against their design values.
struct Elastic_Utilisation_Rec {
  double U_s, U_t, U_v, limit;
  bool el750, el747_dropped;
};

void Calc_Elastic_Utilisations(Section_Check_Work* w, const Section_Elastic_Rec* el, double U_pl,
                               Elastic_Utilisation_Rec* u) {
  const double f_yd = w->f_yd, s_abs = el->s_abs, tau = el->tau;
  int& sel = w->sel;
  u->U_s = (sel & SEL_SIGMA) ? s_abs / f_yd : 0.0;
  u->U_t = (sel & SEL_TAU) ? tau / (f_yd / Sqrt3) : 0.0;
  u->U_v = 0.0;
  u->limit = f_yd;
  u->el750 = false;
  u->el747_dropped = false;
  double s_s = 0.0, s_vs = 0.0;
  const double A = DWQB_Value(SV_A);
  if ((sel & SEL_EL750) && A > 0.0 && el->W_y > 0.0) {
    s_s = 10.0 * std::fabs(w->N) / A + 1000.0 * std::fabs(w->M_y) / el->W_y;
    if (w->spatial && el->W_z > 0.0) s_s += 1000.0 * std::fabs(w->M_z) / el->W_z;
    if (w->spatial && w->B != 0.0 && el->I_w > 0.0) s_s += 1e5 * std::fabs(w->B) * el->omega_s / el->I_w;
    s_vs = std::sqrt(s_s * s_s + 3.0 * tau * tau);
    u->el750 = true;
  }
  if (sel & SEL_SIGMA_V) {
    if ((sel & SEL_EL747) && (s_abs <= 0.5 * f_yd || tau <= 0.5 * f_yd / Sqrt3)) {
      u->el747_dropped = true;
    } else {
      if (sel & SEL_EL749) {
        // The 1.1 limit needs its 0.8·f_y,d test of the normal stresses to be made.
        bool within = false;
        if (w->spatial) {
          const double Wt = DWQB_Value(SV_W1_MIN), Wb = DWQB_Value(SV_W1_MAX);
          const double Wl = DWQB_Value(SV_W2_MIN), Wr = DWQB_Value(SV_W2_MAX);
          if (A > 0.0 && Wt != 0.0 && Wb != 0.0 && Wl != 0.0 && Wr != 0.0) {
            const double s_N = 10.0 * w->N / A;
            const double m_y = 1000.0 * w->M_y, m_z = 1000.0 * w->M_z;
            within = std::fabs(s_N + m_y / Wt) <= 0.8 * f_yd && std::fabs(s_N + m_y / Wb) <= 0.8 * f_yd &&
                     std::fabs(s_N - m_z / Wl) <= 0.8 * f_yd && std::fabs(s_N - m_z / Wr) <= 0.8 * f_yd;
          }
        } else {
          within = s_abs <= 0.8 * f_yd;
        }
        if (within) u->limit = 1.1 * f_yd;
        else sel &= ~SEL_EL749;
      }
      if (w->alu) u->limit *= std::sqrt(Get_Alu_Check_Constant_C());
      u->U_v = el->s_v / u->limit;
    }
  }
  if (u->el750 && ((u->U_s > 1.0 && s_s / f_yd < u->U_s) || (u->U_v > 1.0 && s_vs / f_yd < u->U_v))) {
    if (sel & SEL_SIGMA) u->U_s = s_s / f_yd;
    if (sel & SEL_SIGMA_V) u->U_v = s_vs / f_yd;
    u->limit = f_yd;
    if (w->class_demand == 0) w->class_demand = 1;
  } else {
    sel &= ~SEL_EL750;
    u->el750 = false;
  }
  w->U = std::max({u->U_t, U_pl, u->U_s, u->U_v});
  w->status |= STATUS_UTILISATIONS;
  if (w->result) {
    double* e = w->result->elastic;
    e[0] = 0.1 * f_yd;
    e[1] = 0.1 * f_yd / Sqrt3;
    e[2] = 0.1 * u->limit;
    e[3] = u->U_s;
    e[4] = u->U_t;
    e[5] = u->U_v;
    e[6] = w->U;
  }
}

void Print_Elastic_Utilisations(std::FILE* list, int sel, const Section_Check_Work* w, const Section_Elastic_Rec* el,
                                const Elastic_Utilisation_Rec* u) {
  const double f_yd = w->f_yd;
  Print_List_Text(list, "%s", Prefix);
  if (sel & SEL_SIGMA)
    Print_List_Text(list, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, "", Sym_Sigma, Sym_Sigma, el->s_abs, f_yd, u->U_s);
  if (sel & SEL_TAU)
    Print_List_Text(list, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, "  ", Sym_Tau, Sym_Tau, el->tau, f_yd / Sqrt3, u->U_t);
  if (sel & SEL_SIGMA_V) {
    if (u->el747_dropped) Print_List_Text(list, "  (El. 747)");
    else Print_List_Text(list, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"_cp, "  ", Sym_Sigma, Sym_Sigma, el->s_v, u->limit, u->U_v);
  }
  if (sel & SEL_EL749) Print_List_Text(list, "  (El. 749)");
  if (u->el750) Print_List_Text(list, "  (El. 750)");
  Print_List_Text(list, "\n");
}

// The c/t ratios of the section's parts against the limits of the class the check needs.
void Verify_Part_Slenderness(Section_Check_Work* w, const Section_Check_Outputs* out) {
  Section_Class_Input ci;
  ci.rule_set = w->standard;
  ci.flags = 1;
  ci.fy = w->f_y;
  ci.E = w->E;
  ci.reference_stress = w->f_yd;
  ci.factor = 1.0;
  if (w->fire_factor != 1.0) {
    ci.flags |= CLASS_FLAG_EPSILON_FACTOR;
    ci.factor = w->fire_factor;
  }
  if (w->alu) {
    if (Is_Alu_Alloy_Buckling_Class_B(w->grade & 0xFFFF)) ci.flags |= CLASS_FLAG_ALU_CLASS_B;
    if (!w->library) ci.flags |= CLASS_FLAG_ALU_WELDED;
  }
  Section_Class_Result cr;
  Classify_Section_Parts(&ci, &cr);
  const int k = 2 - std::clamp(w->class_demand, 0, 2);
  const double ci_v = cr.v[CLASS_RESULT_INTERNAL + k], co_v = cr.v[CLASS_RESULT_OUTSTAND + k];
  if (out->ct_internal) *out->ct_internal = ci_v;
  if (out->ct_outstand) *out->ct_outstand = co_v;
  w->ct_max = std::max(ci_v, co_v);
  if (w->result) {
    w->result->ct_internal = ci_v;
    w->result->ct_outstand = co_v;
    w->result->ct_max = w->ct_max;
    w->result->class_word = k;
  }
  w->status |= STATUS_CT;
  if (std::FILE* list = w->list) {
    const Check_Symbol_Set* sym = w->sym;
    if (w->standard != CHECK_CODE_DIN18800)
      Print_List_Text(list, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp, Prefix,
                      sym->ratio, w->alu ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2", k + 1, Sym_Class,
                      cr.v[CLASS_RESULT_STRESS_FACTOR], sym->ratio, ci_v, sym->ratio, co_v);
    else
      Print_List_Text(list, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                      Prefix, sym->ratio, w->class_demand == 0 ? "12-14" : w->class_demand == 1 ? "15" : "18", Sym_Class,
                      cr.v[CLASS_RESULT_STRESS_FACTOR], sym->ratio, ci_v, sym->ratio, co_v);
  }
}

// The checks of a built section: elastic stresses, the plastic methods, the elastic
// utilisations and the c/t ratios.
void Verify_Built_Section(Section_Check_Work* w, const Section_Check_Outputs* out) {
  Section_Elastic_Rec el{};
  Calc_Elastic_Stresses(w, &el);
  if (w->list) Print_Elastic_Stresses(w->list, &el);
  Get_Section_Material(w);
  if (w->result) w->result->selected = w->sel;
  Get_Simplified_Moduli(w, &el);
  Store_Stress_Outputs(w, &el, out);
  w->status = STATUS_ELASTIC_START;

  const double U_pl = Calc_Plastic_Utilisation(w, &el, out);
  w->U = U_pl;
  if (w->sel & SEL_ELASTIC_ALL) {
    Elastic_Utilisation_Rec u{};
    Calc_Elastic_Utilisations(w, &el, U_pl, &u);
    if (w->list) Print_Elastic_Utilisations(w->list, w->sel, w, &el, &u);
  }
  if (!(w->sel & (SEL_INTERACTION | SEL_PARTIAL_FORCES | SEL_STRAIN_ITERATION | SEL_EXTENDED_PARTIAL_FORCES))) {
    if (out->design_stress) *out->design_stress = w->U * w->f_yd;
    w->status |= STATUS_DESIGN_STRESS;
  }
  if (out->U) *out->U = w->U;
  if (w->sel & SEL_CT) Verify_Part_Slenderness(w, out);
}
}  // namespace

int Verify_Section(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                   double T_w, double B, const Section_Input_Rec* input, const Section_Name_Rec* name,
                   const Section_Check_Options_Rec* options, double gamma_M0, double* sigma_o, double* sigma_u,
                   double* tau_max_out, double* sigma_v_max_out, double* design_stress, double* M_gr_out,
                   double* ct_internal, double* ct_outstand, double* U_out, double gamma_M1, double* U_buckling_out,
                   int option_word, int spatial, std::FILE* imported, std::FILE* build_list,
                   Section_Check_Result_Rec* result) {
  static const Section_Input_Rec no_input{};
  static const Section_Check_Options_Rec no_options{};
  if (!input) input = &no_input;
  if (!options) options = &no_options;
  // Standard, symbols, defaults.
  Section_Check_Work w{};
  w.code = code;
  w.standard = Get_Check_Standard(code);
  w.alu = w.standard == CHECK_CODE_EN1999;
  w.sym = Select_Check_Symbols(w.standard);
  w.N = N, w.V_y = V_y, w.V_z = V_z, w.T_t = T_t, w.M_y = M_y, w.M_z = M_z, w.T_w = T_w, w.B = B;
  w.input = input;
  w.name = name;
  w.options = options;
  w.result = result;
  w.option_word = option_word;
  w.spatial = spatial;
  if (result) {
    Default_Section_Check_Result(result);
    result->code = code ? code->code : 0;
    result->word = code ? code->word : 0;
  }
  if (Get_Check_Result_Trace()) {
    int* t = Get_Check_Result_Trace_Words();
    t[0] = t[1] = 0;
  }
  double local_buckling = 0.0;
  const Section_Check_Outputs out{sigma_o,     sigma_u,     tau_max_out, sigma_v_max_out, design_stress, M_gr_out,
                                  ct_internal, ct_outstand, U_out,       U_buckling_out ? U_buckling_out : &local_buckling};
  double* outs[] = {sigma_o, sigma_u, tau_max_out, sigma_v_max_out, design_stress, M_gr_out, ct_internal, ct_outstand, U_out};
  for (double* p : outs)
    if (p) *p = 0.0;
  *out.U_buckling = 0.0;
  w.grade = w.standard == CHECK_CODE_EN1993 ? ((input->descriptor_kind & 0xFFFF) | 0x10000) : (input->descriptor_kind & 0xFFFF);
  // Selection.
  w.sel = Select_Section_Checks(code, input, name, options, spatial);
  w.list = Get_Section_Check_List();
  w.turned = Is_Section_Turned(name) != 0;
  w.library = input->library_row > 0;
  w.shape = Get_Section_Shape_Type(input, name);
  w.fire = (w.sel & SEL_FIRE) != 0;
  w.k_y = options->v[OPT_FIRE_K_Y];
  w.k_E = options->v[OPT_FIRE_K_E];
  w.gM0 = gamma_M0 > 0.0 ? gamma_M0 : 1.0;
  if (w.list) Print_Section_Forces(&w, gamma_M0);

  w.class_demand = (w.sel & SEL_INTERACTION) ? 1 : 0;
  w.E = 210000.0;
  w.G = 81000.0;
  w.axis_mode = Resolve_Section_Axis_Mode(input->section_type, spatial);
  int built = 0;
  if (input->section_type < 0) {
    built = Verify_Section_By_Values(&w, &out, imported, build_list);
  } else {
    if (Build_DWQB_From_Values(nullptr, input, name, options->v + OPT_AREA, w.axis_mode, imported, build_list) > 0) {
      w.status = STATUS_NOT_BUILT;
      if (result) {
        result->checks_run = w.sel;
        result->status = w.status;
      }
      return w.status;
    }
    built = 1;
    Verify_Built_Section(&w, &out);
  }
  if (w.sel & SEL_BUCKLING_ALL) Verify_Flexural_Buckling(&w, gamma_M1, built, out.U_buckling);
  (void)Sym_Le;

  // End.
  if (result) {
    result->checks_run = w.sel;
    result->status = w.status;
    result->class_word = (w.sel & SEL_CT) ? result->class_word : -1;
    result->U = w.U;
    result->U_buckling = *out.U_buckling;
    result->U_max = std::max({w.U, w.ct_max, *out.U_buckling});
  }
  return w.status;
}

int Check_Cross_Section(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                        double B, const Section_Input_Rec* input, const Section_Name_Rec* name,
                        const Section_Check_Options_Rec* options, double gamma_M, double* sigma_o, double* sigma_u,
                        double* tau_max, double* sigma_v_max, double* design_stress, double* M_gr, double* ct_internal,
                        double* ct_outstand, double* U, int option_word, int spatial, std::FILE* imported,
                        std::FILE* build_list) {
  double U_b = 0.0;
  return Verify_Section(code, N, V_y, V_z, T_t, M_y, M_z, 0.0, B, input, name, options, gamma_M, sigma_o, sigma_u, tau_max,
                        sigma_v_max, design_stress, M_gr, ct_internal, ct_outstand, U, gamma_M, &U_b, option_word, spatial,
                        imported, build_list, nullptr);
}

int Check_Cross_Section_Warping(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y,
                                double M_z, double T_w, double B, const Section_Input_Rec* input,
                                const Section_Name_Rec* name, const Section_Check_Options_Rec* options, double gamma_M,
                                double* sigma_o, double* sigma_u, double* tau_max, double* sigma_v_max,
                                double* design_stress, double* M_gr, double* ct_internal, double* ct_outstand, double* U,
                                int option_word, int spatial, std::FILE* imported, std::FILE* build_list) {
  double U_b = 0.0;
  return Verify_Section(code, N, V_y, V_z, T_t, M_y, M_z, T_w, B, input, name, options, gamma_M, sigma_o, sigma_u, tau_max,
                        sigma_v_max, design_stress, M_gr, ct_internal, ct_outstand, U, gamma_M, &U_b, option_word, spatial,
                        imported, build_list, nullptr);
}

int Check_Cross_Section_For_Joint(const Check_Code_Rec* code, double N, double V_y, double V_z, double T_t, double M_y,
                                  double M_z, double T_w, double B, const Section_Input_Rec* input,
                                  const Section_Name_Rec* name, const Section_Check_Options_Rec* options,
                                  double gamma_M, double* sigma_o, double* sigma_u, double* tau_max,
                                  double* sigma_v_max, double* design_stress, double* M_gr, double* ct_internal,
                                  double* ct_outstand, double* U, int option_word, int spatial, std::FILE* imported,
                                  std::FILE* build_list, Section_Check_Result_Rec* result) {
  double U_b = 0.0;
  return Verify_Section(code, N, V_y, V_z, T_t, M_y, M_z, T_w, B, input, name, options, gamma_M, sigma_o, sigma_u, tau_max,
                        sigma_v_max, design_stress, M_gr, ct_internal, ct_outstand, U, gamma_M, &U_b, option_word, spatial,
                        imported, build_list, result);
}

int Calc_Section_Corner_Stresses(double N, double M_y, double M_z, const Section_Input_Rec* input,
                                 const Section_Name_Rec* name, const Section_Check_Options_Rec* options, double* s1,
                                 double* s2, double* s3, double* s4, int spatial, std::FILE* imported,
                                 std::FILE* build_list) {
  double* outs[4] = {s1, s2, s3, s4};
  for (double* p : outs)
    if (p) *p = 0.0;
  if (!input || !options) return 0;
  const int kind = input->descriptor_kind;
  if (kind != 2 && kind != 5 && kind != 8) return 0;
  double v[4];
  if (input->section_type < 0) {
    const double A = options->v[OPT_AREA], W_o = std::fabs(options->v[OPT_W_TOP]), W_u = std::fabs(options->v[OPT_W_BOTTOM]);
    const double s_N = A != 0.0 ? N / A : 0.0;
    const double top = (s_N - (W_o != 0.0 ? M_y / W_o : 0.0)) * 0.001, bottom = (s_N + (W_u != 0.0 ? M_y / W_u : 0.0)) * 0.001;
    v[0] = v[1] = top;
    v[2] = v[3] = bottom;
  } else {
    const int mode = Resolve_Section_Axis_Mode(input->section_type, spatial);
    if (Build_DWQB_From_Values(nullptr, input, name, options->v + OPT_AREA, mode, imported, build_list) > 0) return 0;
    const double A = DWQB_Value(SV_A);
    auto term = [](double M, double W) { return W != 0.0 ? 1000.0 * M / std::fabs(W) : 0.0; };
    const double s_N = A > 0.0 ? 10.0 * N / A : 0.0;
    const double top = -term(M_y, DWQB_Value(SV_W1_MIN)), bottom = term(M_y, DWQB_Value(SV_W1_MAX));
    const double left = term(M_z, DWQB_Value(SV_W2_MIN)), right = -term(M_z, DWQB_Value(SV_W2_MAX));
    v[0] = s_N + top + left;
    v[1] = s_N + top + right;
    v[2] = s_N + bottom + left;
    v[3] = s_N + bottom + right;
  }
  for (int k = 0; k < 4; ++k)
    if (outs[k]) *outs[k] = v[k];
  return 1;
}
