#include "components/tstub_resistance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "components/component_support.h"
#include "components/component_table.h"
#include "components/tstub_text.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"

namespace {

const char* const P = Line_Prefix;


double kN(double v) { return v * 0.001; }
double kNm(double v) { return v * 1.0e-6; }

// The printed verification and verdict (steps 16 and 17).
void Verify(Tstub_Tension_Rec* rec, FILE* list, int detail) {
  if (rec->load_given) {
    const int n = std::clamp(rec->n_b, 1, Tstub_Max_Rows);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += rec->F_t_Ed[i];
    double F_Ed = rec->n_sr == 4 ? 4.0 * sum : 2.0 * sum;
    const int k = rec->n_sr == 4 ? 4 : 2;
    if (F_Ed > 0.001) {
      double F_Rd = rec->F_T_Rd;
      const bool one_bolt = rec->n_sr != 4 && rec->part == Tstub_Extension && rec->one_bolt_extension;
      if (list && detail >= 1)
        Print_Tstub_Text(list, "%s%sNachweis%s\n", P, Gk_Markup::Emphasis, one_bolt ? " für nur eine Schraube im Überstand"_cp : "");
      if (one_bolt) {
        F_Ed *= 0.5;
        F_Rd *= 0.5;
      }
      if (F_Rd < -0.001) {
        if (list) Print_Tstub_Text(list, "%sFehler: F_{T,Rd} < 0 %s\n", P, Get_Failure_Mark());
      } else if (std::fabs(F_Rd) < 0.001) {
        if (list) Print_Tstub_Text(list, "%sF_{T,Rd} = 0 ⇒ Nachweis wird nicht geführt %s\n", P, Get_Warning_Mark());
      } else {
        const double U = Tolerated_Utilisation(F_Ed / F_Rd);
        if (list) {
          const char* half = one_bolt ? "/2" : "";
          if (n > 1)
            Print_Tstub_Text(list, "%sF_{T,Ed} = %d·ΣF_{t,Ed}%s = %.2lf kN %s F_{T,Rd}%s = %.2lf kN ⇒ Ausnutzung U = %.3lf %s 1 %s\n",
                             P, k, half, kN(F_Ed), Get_Check_Relation(F_Ed, F_Rd), half, kN(F_Rd), U,
                             Get_Utilisation_Relation(U), Get_Utilisation_Mark(U));
          else
            Print_Tstub_Text(list, "%sF_{T,Ed} = %d·F_{t,Ed}%s = %.2lf kN %s F_{T,Rd}%s = %.2lf kN ⇒ Ausnutzung U = %.3lf %s 1 %s\n",
                             P, k, half, kN(F_Ed), Get_Check_Relation(F_Ed, F_Rd), half, kN(F_Rd), U,
                             Get_Utilisation_Relation(U), Get_Utilisation_Mark(U));
        }
        if (U > 1.0) rec->status |= 1;
        rec->U_max = std::max(rec->U_max, U);
      }
    }
  }
  if (rec->load_given && rec->print_verdict && list) {
    const bool verified = rec->U_max >= -0.001 && rec->U_max <= 1.0 && rec->status == 0;
    if (detail >= 1) {
      if (rec->U_max > 0.001 && rec->U_max < 999.999) {
        Add_List_Paragraph_Space(0.3);
        Print_Tstub_Text(list, "%s%smaximale Ausnutzung U_{max} = %.3lf  %s  1  %s\n", P, detail >= 2 ? Gk_Markup::Emphasis : "",
                         rec->U_max, Relation_Symbol_Le(rec->U_max, 1.0), verified ? Get_Ok_Mark() : Get_Not_Ok_Mark());
      }
      Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, "%s%s%s\n", P, Gk_Markup::Emphasis, verified ? Get_Verified_Text() : Get_Not_Verified_Text());
    } else if (!verified) {
      Print_List_Text(list, "%s%s%s\n", P, Gk_Markup::Emphasis, Get_Not_Verified_Text());
    }
    Print_EC3_1_8_Condition_Note(list);
  }
}

// The values one T-stub resistance is worked out with, filled step by step (steps 4 to 15).
struct Tstub_Work {
  double gamma_M0 = 0, gamma_M2 = 0, gamma_M7 = 0;
  double l1 = 0, l2 = 0, m = 0, e_min = 0;
  bool four = false, extension = false, between = false, alternative = false;
  int method = 0, n_b = 1, n_sr = 2;
  double n = 0, n_1 = 0, n_2 = 0, m_s = 0, n_s = 0;
  double t_f = 0, f = 0, gamma = 0, M_pl_1 = 0, M_pl_2 = 0, M_st_1 = 0, M_st_2 = 0, M_bp = 0;
  double F_t_Rd = 0, sum_F_t = 0;
  double L_b = 0, L_b_star = 0;
  bool no_prying = false;
  double e_w = 0, psi_F = 0, psi_S = 0, beta_Fi = 0, beta_Fa = 0;
  double F_1 = 0, F_1_F = 0, F_1_S = 0, F_2 = 0, F_3 = 0, F_4 = 0, F_T = 0;
  bool mode_1_split = false, undefined = false, mode_4_governs = false;
  double A_beam = -1.0, F_beam = 0, F_w = 0;
  const char* A_missing = nullptr;
  bool beam_limit = false, weld_limit = false;
};

// Step 4: n (and n_1, n_2 or the stiffener side's m_s, n_s with four bolts in a row).
void Calc_Tstub_Lever_Arms(const Tstub_Tension_Rec* rec, Tstub_Work* s) {
  const double m = s->m, e_min = s->e_min;
  if (!s->four || s->extension) {
    s->n = std::min(e_min, 1.25 * m);
  } else if (s->method == Tstub_Method_Dissertation) {
    s->n = 1.25 * m;
    if (rec->m_2 > 0.001) {
      s->m_s = rec->m_2;
      s->n_s = 1.25 * s->m_s;
    }
  } else {
    s->n_1 = rec->w;
    s->n = std::min(rec->w + e_min, 1.25 * m);
    s->n_2 = std::min(e_min, 1.25 * m + s->n_1);
  }
}

void Print_Tstub_Lever_Arms(const Tstub_Work* s, FILE* list, int detail) {
  if (!list || detail < 2) return;
  if (!s->four || s->extension) {
    Print_Tstub_Text(list, "%sn = min(e_{min},1.25·m) = %.1lf mm,  e_{min} = %.1lf mm,  m = %.1lf mm\n", P, s->n, s->e_min, s->m);
  } else if (s->method == Tstub_Method_Dissertation) {
    Print_Tstub_Text(list, "%sn = 1.25·m = %.1lf mm,  m = %.1lf mm\n", P, s->n, s->m);
    Print_Tstub_Text(list, "%sn_{s} = 1.25·m_{s} = %.1lf mm,  m_{s} = m_{2} = %.1lf mm\n", P, s->n_s, s->m_s);
  } else {
    Print_Tstub_Text(list, "%sm = %.1lf mm,  n = min(w+e_{min},1.25·m) = %.1lf mm\n", P, s->m, s->n);
    Print_Tstub_Text(list, "%sn_{1} = w = %.1lf mm,  n_{2} = min(e_{min},1.25·m+n_{1}) = %.1lf mm,  e_{min} = %.1lf mm\n", P,
                     s->n_1, s->n_2, s->e_min);
  }
}

// Steps 5 to 7: plastic moments of the flange, the stiffener and the backing plate.
void Calc_Tstub_Plastic_Moments(const Tstub_Tension_Rec* rec, Tstub_Work* s) {
  const double l1 = s->l1, l2 = s->l2;
  s->t_f = rec->flange.t;
  s->f = rec->fracture_values ? rec->flange.material.f_u : rec->flange.material.f_y;
  s->gamma = rec->fracture_values ? s->gamma_M2 : s->gamma_M0;
  s->M_pl_1 = 0.25 * l1 * s->t_f * s->t_f * s->f / s->gamma;
  s->M_pl_2 = 0.25 * l2 * s->t_f * s->t_f * s->f / s->gamma;
  // Four bolts, method 1, inner row next to the flange, IH2.
  if (s->four && s->method == Tstub_Method_Dissertation && rec->inner_row && rec->next_to_stiffener && rec->ih2_type) {
    const double t_st = rec->stiffener.t;
    const double f_st = rec->fracture_values ? rec->stiffener.material.f_u : rec->stiffener.material.f_y;
    s->M_st_1 = 0.25 * l1 * t_st * t_st * f_st / s->gamma;
    s->M_st_2 = 0.25 * l2 * t_st * t_st * f_st / s->gamma;
  }
  if (!s->four && rec->part == Tstub_Column_Flange && rec->backing_plate) s->M_bp = 0.25 * l1 * rec->t_bp * rec->t_bp * s->f / s->gamma;
}

void Print_Tstub_Plastic_Moments(const Tstub_Tension_Rec* rec, const Tstub_Work* s, FILE* list, int detail) {
  if (!list || detail < 1) return;
  const bool out2 = detail >= 2;
  {
    if (out2) Print_Tstub_Text(list, "%saufnehmbare plastische Momente:\n", P);
    List_Indent_Scope in(out2);
    const char* fy = rec->fracture_values ? "f_{u}" : "f_{y}";
    const char* gm = rec->fracture_values ? "γ_{M2}" : "γ_{M0}";
    char params[160] = "";
    if (out2)
      snprintf(params, sizeof params, ",  t_{f} = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf", s->t_f, fy, s->f, gm, s->gamma);
    const std::string p = Tstub_Text(params);
    if (std::fabs(s->l1 - s->l2) < 0.1) {
      Print_Tstub_Text(list, (std::string("%sfür Modus 1+2:  M_{pl,Rd} = (0.25·Σl_{eff}·t_{f}²·") + fy + ") / " + gm + " = %.2lf kNm%s\n").c_str(),
                       P, kNm(s->M_pl_1), p.c_str());
    } else {
      Print_Tstub_Text(list, (std::string("%sfür Modus 1:  M_{pl,1,Rd} = (0.25·Σl_{eff,1}·t_{f}²·") + fy + ") / " + gm + " = %.2lf kNm%s\n").c_str(),
                       P, kNm(s->M_pl_1), p.c_str());
      Print_Tstub_Text(list, (std::string("%sfür Modus 2:  M_{pl,2,Rd} = (0.25·Σl_{eff,2}·t_{f}²·") + fy + ") / " + gm + " = %.2lf kNm\n").c_str(),
                       P, kNm(s->M_pl_2));
    }
  }
  if (!s->four && rec->part == Tstub_Column_Flange && rec->backing_plate) {
    Print_Tstub_Text(list, "%sFlanschverstärkung:  M_{bp,Rd} = (0.25·Σl_{eff,1}·t_{bp}²·f_{y}) / γ_{M0} = %.2lf kNm", P, kNm(s->M_bp));
    if (out2) Print_Tstub_Text(list, ",  t_{bp} = %.1lf mm", rec->t_bp);
    Print_List_Text(list, "\n");
  }
}

// Step 8: the bolts' tension resistance; the bolt's own printout stands inside the line.
void Calc_Tstub_Bolt_Resistance(const Tstub_Tension_Rec* rec, Tstub_Work* s, FILE* list, int detail) {
  const bool out1 = list && detail >= 1;
  const bool out2 = list && detail >= 2;
  if (out2) {
    Print_Tstub_Text(list, "%sBemessungswert der Zugtragfähigkeit:\n", P);
    Print_Tstub_Text(list, "%sZugtragfähigkeit einer Schraube:  ", P);
  }
  s->F_t_Rd = Calc_Fastener_Tension_Resistance(&rec->bolts, rec->fracture_values, s->gamma_M2, s->gamma_M7,
                                               out2 ? list : nullptr, detail);
  if (out2) Print_List_Text(list, "\n");
  s->n_sr = s->four ? 4 : 2;
  // A group whose rows hold different numbers of bolts counts the bolts of its own rows.
  const int bolts = rec->n_bolts_group;
  const bool own = bolts > 0 && bolts != s->n_b * s->n_sr;
  s->sum_F_t = (own ? bolts : s->n_b * s->n_sr) * s->F_t_Rd;
  if (out1) {
    if (own)
      Print_Tstub_Text(list, "%sfür Modus 3:  ΣF_{t,Rd} = n_{S}·F_{t,Rd} = %.2lf kN,  n_{S} = %d Schrauben der Gruppe", P, kN(s->sum_F_t), bolts);
    else
      Print_Tstub_Text(list, "%sfür Modus 3:  ΣF_{t,Rd} = %d·n_{b}·F_{t,Rd} = %.2lf kN", P, s->n_sr, kN(s->sum_F_t));
    if (out2) Print_Tstub_Text(list, ",  n_{b} = %d", s->n_b);
    Print_List_Text(list, "\n");
  }
}

// Step 9: whether prying forces arise; without them modes 1 and 2 merge and the resistance is found.
void Calc_Tstub_Prying(const Tstub_Tension_Rec* rec, Tstub_Work* s) {
  if (s->four || rec->bolts.preloaded) return;
  const double t_f = s->t_f, m = s->m;
  const double t_2 = rec->t_2 <= 0.1 ? t_f : rec->t_2;
  const double t_bp = rec->backing_plate ? rec->t_bp : 0.0;
  s->L_b = Calc_Bolt_Elongation_Length(&rec->bolts, t_f + t_2 + t_bp, nullptr, 0);
  s->L_b_star = 8.8 * m * m * m * rec->bolts.A_s * s->n_b / (s->l1 * t_f * t_f * t_f);
  if (s->L_b >= s->L_b_star + 0.001) {
    s->no_prying = true;
    s->F_1 = 2.0 * s->M_pl_1 / m;
    s->F_3 = s->sum_F_t;
    s->F_T = std::min(s->F_1, s->F_3);
  }
}

void Print_Tstub_Prying(const Tstub_Tension_Rec* rec, const Tstub_Work* s, FILE* list, int detail) {
  const bool out1 = list && detail >= 1;
  const bool out2 = list && detail >= 2;
  const char* method_line = s->alternative ? "alternativen " : "Standard-";
  if (!s->four && rec->bolts.preloaded) {
    if (out2) {
      Print_Tstub_Text(list, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n", P);
      Print_Tstub_Text(list, "%sBerechnung mit dem %sVerfahren\n", P, method_line);
    }
  } else if (!s->four) {
    if (out2)
      Print_Tstub_Text(list, "%sGrenzdehnlänge L_{b}* = 8.8·m³·A_{s}·n_{b}/(Σl_{eff,1}·t_{f}³) = %.1lf mm,  n_{b} = %d\n", P, s->L_b_star,
                       s->n_b);
    if (s->no_prying) {
      if (out1) {
        if (s->L_b_star > 0.001)
          Print_Tstub_Text(list, "%sL_{b} = %.1lf mm > %.1lf mm = L_{b}* ⇒ keine Abstützkräfte !\n", P, s->L_b, s->L_b_star);
        Print_Tstub_Text(list, "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n", P);
        Print_Tstub_Text(list, "%s   F_{T,1-2,Rd} = 2·M_{pl,1,Rd}/m = %.2lf kN\n", P, kN(s->F_1));
        Print_Tstub_Text(list, "%sModus 3: Schraubenversagen\n", P);
        Print_Tstub_Text(list, "%s   F_{T,3,Rd} = ΣF_{t,Rd} = %.2lf kN\n", P, kN(s->F_3));
      }
    } else if (out2) {
      if (s->L_b > 0.001)
        Print_Tstub_Text(list, "%sL_{b} = %.1lf mm ≤ %.1lf mm = L_{b}* ⇒ Abstützkräfte können auftreten !\n", P, s->L_b, s->L_b_star);
      else
        Print_Tstub_Text(list, "%sAbstützkräfte treten immer auf !\n", P);
      Print_Tstub_Text(list, "%sBerechnung mit dem %sVerfahren\n", P, method_line);
    }
  } else if (out2) {
    Print_Tstub_Text(list, rec->bolts.preloaded ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                                                : "%sAbstützkräfte treten immer auf !\n", P);
    Print_Tstub_Text(list, "%sBerechnung mit dem %sVerfahren\n", P, method_line);
  }
}

// Steps 10 and 11: the alternative method's eccentricity and the weighting factors of four bolts.
void Calc_Tstub_Mode_Factors(const Tstub_Tension_Rec* rec, Tstub_Work* s) {
  const double m = s->m;
  if (s->alternative) {
    if (!s->four) {
      s->e_w = rec->bolts.d_p / 4.0;
    } else if (s->method != Tstub_Method_Dissertation) {
      s->e_w = rec->bolts.e / 4.0;
    } else {
      const double d_0 = rec->bolts.d + rec->bolts.delta_d;
      s->e_w = d_0 / 4.0 + (rec->bolts.s + rec->bolts.e) / 8.0;
    }
  }
  if (s->four && s->method == Tstub_Method_Dissertation && !s->extension) {
    const double w = rec->w;
    if (rec->m_2 >= 0.001 && w >= 0.001 && m >= 0.001) {
      const double l_1 = rec->m_2, l_3 = m + w, l_4 = m;
      auto c = [](double x) { return 1.0 / (x * x * x); };
      const double total = 2.0 * c(l_1) + c(l_3) + c(l_4);
      s->psi_F = 2.0 * c(l_1) / total;
      s->psi_S = (c(l_3) + c(l_4)) / total;
    }
    const double w_1 = rec->b_p - 2.0 * (w + rec->e);
    if (rec->b_st >= 0.001 && w >= 0.001 && w_1 >= 0.001) {
      s->beta_Fi = (w_1 + w) / rec->b_st;
      s->beta_Fa = 1.0 - s->beta_Fi;
    }
  } else if (s->four && s->extension) {
    s->beta_Fa = 1.0;
  }
}

// Steps 12 and 13: the failure modes and the resistance; a mode that cannot be formed (no
// divisor, no method) leaves the T-stub not determinable.
void Calc_Tstub_Failure_Modes(Tstub_Work* s) {
  const double m = s->m, n = s->n, n_1 = s->n_1, n_2 = s->n_2, m_s = s->m_s, n_s = s->n_s, e_w = s->e_w;
  const double M_pl_1 = s->M_pl_1, M_pl_2 = s->M_pl_2, M_bp = s->M_bp, sum_F_t = s->sum_F_t;
  const bool four = s->four, extension = s->extension, between = s->between, alternative = s->alternative;
  const int method = s->method;
  auto ratio = [&](double num, double den) {
    if (den <= 0.001) {
      s->undefined = true;
      return 0.0;
    }
    return num / den;
  };
  // Mode 1 (the research-report method between the flanges by Table 6.2's standard form).
  if (!between || method != Tstub_Method_Dissertation) {
    if (!alternative) {
      s->F_1 = (4.0 * M_pl_1 + 2.0 * M_bp) / m;
    } else if (four && extension && method == Tstub_Method_Dissertation) {
      s->F_1 = ratio(M_pl_1 * (4.0 - e_w / n), m - (m + n) * e_w / (2.0 * n));
    } else {
      s->F_1 = ratio((8.0 * n - 2.0 * e_w) * M_pl_1 + 4.0 * n * M_bp, 2.0 * m * n - e_w * (m + n));
    }
  } else if (method == Tstub_Method_Dissertation && m_s > 0.001 && n_s > 0.001) {
    if (!alternative) {
      s->F_1_F = s->M_st_1 <= 0.001 ? 4.0 * M_pl_1 * s->psi_F / m_s
                                    : (2.0 * M_pl_1 + 2.0 * std::min(M_pl_1, s->M_st_1)) * s->psi_F / m_s;
      s->F_1_S = 4.0 * M_pl_1 * s->psi_S / m;
    } else {
      s->F_1_F = ratio(M_pl_1 * s->psi_F * (4.0 - e_w / n_s), m_s - (m_s + n_s) * e_w / (2.0 * n_s));
      s->F_1_S = ratio(M_pl_1 * s->psi_S * (4.0 - e_w / n), m - (m + n) * e_w / (2.0 * n));
    }
    s->F_1 = s->F_1_F + s->F_1_S;
    s->mode_1_split = true;
  } else {
    // The dissertation method without m_2.
    s->undefined = true;
  }
  // Mode 2.
  if (!between) {
    s->F_2 = (2.0 * M_pl_2 + n * sum_F_t) / (m + n);
  } else if (method == Tstub_Method_Handbook) {
    const double n_12 = n_1 + n_2;
    s->F_2 = ratio(2.0 * M_pl_2 + n_12 * 0.25 * sum_F_t * (3.6 - 1.6 * ratio(n_1, n_12)), m + n_12);
  } else if (method == Tstub_Method_Research_Report) {
    const double F_2_p = ratio(2.0 * M_pl_2 + 0.5 * sum_F_t * (n_1 * n_1 + 2.0 * n_2 * n_2 + 2.0 * n_1 * n_2) / std::max(n_1 + n_2, 1e-9),
                               m + n_1 + n_2);
    const double F_2_np = ratio(2.0 * M_pl_1 + 0.5 * sum_F_t * n_1, m + n_1);
    s->F_2 = std::min(F_2_p, F_2_np);
  } else {
    const double F_2_S = (2.0 * M_pl_2 * (s->beta_Fi * s->psi_F + s->psi_S) + 2.0 * n * s->F_t_Rd) / (m + n);
    double F_2_F = 0;
    if (n_s > 0.001 && m_s > 0.001) {
      const double M = s->M_st_2 <= 0.001 ? M_pl_2 : std::min(M_pl_2, s->M_st_2);
      F_2_F = (2.0 * M * s->beta_Fa * s->psi_F + 2.0 * n_s * s->F_t_Rd) / (m_s + n_s);
    }
    s->F_2 = F_2_F + F_2_S;
  }
  // Mode 3 (and mode 4 of the handbook method).
  s->F_3 = (between && method != Tstub_Method_Dissertation) ? 0.9 * sum_F_t : sum_F_t;
  if (four && method == Tstub_Method_Handbook)
    s->F_4 = extension ? 2.0 * M_pl_1 / m : ratio(3.6 * M_pl_1, 1.8 * m + 0.8 * n_1);
  // Step 13: resistance.
  const double F_12 = std::min(s->F_1, s->F_2);
  if (F_12 <= s->F_3) {
    s->F_T = F_12;
  } else {
    s->F_T = s->F_3;
    if (s->F_4 > 0.001) {
      s->F_T = std::min(s->F_3, s->F_4);
      s->mode_4_governs = true;
    }
  }
}

// The printout of steps 10 and 11 and of mode 1's two directions, which stands even where a
// mode turns out not determinable.
void Print_Tstub_Mode_Factors(const Tstub_Tension_Rec* rec, const Tstub_Work* s, FILE* list, int detail) {
  const bool out1 = list && detail >= 1;
  const bool out2 = list && detail >= 2;
  if (s->alternative && out2) {
    if (!s->four)
      Print_Tstub_Text(list, "%smaßgebender Durchmesser der Schraube d_{w} = d_{p} = %.1lf mm ⇒ e_{w} = d_{w}/4 = %.2lf mm\n", P,
                       rec->bolts.d_p, s->e_w);
    else if (s->method != Tstub_Method_Dissertation)
      Print_Tstub_Text(list, "%se_{w} = d_{e}/4 = %.2lf mm\n", P, s->e_w);
    else
      Print_Tstub_Text(list, "%sExzentrizität e' = d_{0}/4 + (d_{s}+d_{e})/8 = %.2lf mm\n", P, s->e_w);
  }
  if (s->four && s->method == Tstub_Method_Dissertation && !s->extension && out2) {
    Print_Tstub_Text(list, "%sGewichtungsfaktoren für den Flanschteil ψ_{F} = %.3lf,  Stegteil ψ_{S} = %.3lf\n", P, s->psi_F, s->psi_S);
    Print_Tstub_Text(list, "%sinnerer Bereich β_{Fi} = %.3lf,  äußerer Bereich β_{Fa} = %.3lf\n", P, s->beta_Fi, s->beta_Fa);
  }
  if (s->mode_1_split && out1) {
    Print_Tstub_Text(list, "%sModus 1 in Flanschrichtung:  F_{T,1,F,Rd} = %.2lf kN\n", P, kN(s->F_1_F));
    Print_Tstub_Text(list, "%sModus 1 in Stegrichtung:  F_{T,1,S,Rd} = %.2lf kN\n", P, kN(s->F_1_S));
  }
}

void Print_Tstub_Failure_Modes(const Tstub_Work* s, FILE* list, int detail) {
  if (!list || detail < 1) return;
  const bool between = s->between;
  const int method = s->method;
  Print_Tstub_Text(list, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", P);
  if (!between || method != Tstub_Method_Dissertation) {
    if (!s->alternative)
      Print_Tstub_Text(list, s->M_bp > 0 ? "%s   F_{T,1,Rd} = (4·M_{pl,1,Rd} + 2·M_{bp,Rd})/m = %.2lf kN\n"
                                         : "%s   F_{T,1,Rd} = 4·M_{pl,1,Rd}/m = %.2lf kN\n", P, kN(s->F_1));
    else
      Print_Tstub_Text(list, s->M_bp > 0 ? "%s   F_{T,1,Rd} = ((8·n-2·e_{w})·M_{pl,1,Rd} + 4·n·M_{bp,Rd}) / (2·m·n-e_{w}·(m+n)) = %.2lf kN\n"
                                         : "%s   F_{T,1,Rd} = (8·n-2·e_{w})·M_{pl,1,Rd} / (2·m·n-e_{w}·(m+n)) = %.2lf kN\n",
                       P, kN(s->F_1));
  } else {
    Print_Tstub_Text(list, "%s   F_{T,1,Rd} = F_{T,1,F,Rd} + F_{T,1,S,Rd} = %.2lf kN\n", P, kN(s->F_1));
  }
  Print_Tstub_Text(list, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", P);
  if (!between)
    Print_Tstub_Text(list, "%s   F_{T,2,Rd} = (2·M_{pl,2,Rd} + n·ΣF_{t,Rd})/(m+n) = %.2lf kN\n", P, kN(s->F_2));
  else
    Print_Tstub_Text(list, "%s   F_{T,2,Rd} = %.2lf kN\n", P, kN(s->F_2));
  Print_Tstub_Text(list, "%sModus 3: Schraubenversagen\n", P);
  Print_Tstub_Text(list, (between && method != Tstub_Method_Dissertation) ? "%s   F_{T,3,Rd} = 0.9·ΣF_{t,Rd} = %.2lf kN\n"
                                                                           : "%s   F_{T,3,Rd} = ΣF_{t,Rd} = %.2lf kN\n",
                   P, kN(s->F_3));
  if (s->F_4 > 0.001) Print_Tstub_Text(list, "%s   F_{T,4,Rd} = %.2lf kN\n", P, kN(s->F_4));
  if (s->mode_4_governs)
    Print_Tstub_Text(list, "%sZusatzbedingung (Modus 3 maßgebend): F_{T,3,Rd} %s F_{T,4,Rd} ⇒ F_{T,3,Rd} = %.2lf kN\n", P,
                     Relation_Symbol_Le(s->F_3, s->F_4), kN(s->F_T));
}

// Step 14: the beam flange (and web) in tension limits four bolts of method 1.
void Calc_Tstub_Beam_Flange_Limit(const Tstub_Tension_Rec* rec, Tstub_Work* s) {
  if (!s->four || s->method != Tstub_Method_Dissertation) return;
  const double half = Is_Tstub_L_Stub(rec) ? 0.5 : 1.0;
  // The extension's stiffener is the tension flange; a row of an end plate between the flanges
  // has the web as its stiffener and the flange (or stiffener) beside it given on its own.
  const double A_F = (!s->extension && rec->A_flange > 0.0 ? rec->A_flange : rec->stiffener.l * rec->stiffener.t) * half;
  const double f_st = rec->stiffener.material.f_y;
  double A = -1.0;
  if (s->extension) {
    if (A_F > 0.001) A = A_F; else s->A_missing = "A_{F}";
  } else if (rec->inner_row && rec->next_to_stiffener) {
    const double A_S = s->l1 * s->psi_S * rec->t_w * half;
    if (A_S > 0.001) A = A_F + A_S; else s->A_missing = "A_{S}";
  }
  s->A_beam = A;
  if (!s->A_missing && A > 0.0) {
    s->beam_limit = true;
    s->F_beam = A * f_st / s->gamma_M0;
  }
}

// Printed before the limit is applied: the line compares it with the resistance so far.
void Print_Tstub_Beam_Flange_Limit(const Tstub_Work* s, FILE* list, int detail) {
  if (!list) return;
  if (s->A_missing) {
    Print_Tstub_Text(list, "%s%s = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n",
                     P, Tstub_Text(s->A_missing).c_str());
  } else if (s->beam_limit && detail >= 1) {
    Print_Tstub_Text(list, "%sZugtragfähigkeit des Trägerflanschs:  max F_{T,Rd} = (A·f_{y,st}) / γ_{M0} = %.2lf kN %s %.2lf kN", P,
                     kN(s->F_beam), Relation_Symbol_Le(s->F_T, s->F_beam), kN(s->F_T));
    if (s->F_beam >= s->F_T) Print_List_Text(list, "  %s\n", Get_Ok_Mark());
    else Print_Tstub_Text(list, " ⇒ F_{T,Rd} = %.2lf kN\n", kN(s->F_beam));
  }
}

// Step 15: the welds of the stiffener limit the resistance.
void Calc_Tstub_Weld_Limit(const Tstub_Tension_Rec* rec, Tstub_Work* s) {
  if (rec->no_weld_check || rec->a_st <= 0.1) return;
  s->weld_limit = true;
  if (rec->weld_simplified == 1) {
    const double f_vw = Calc_Weld_Shear_Strength(&rec->flange, &rec->stiffener, s->gamma_M2, nullptr, 0);
    s->F_w = 2.0 * f_vw * rec->a_st * s->l1;
  } else {
    const double f_1w = Calc_Weld_Strength_Directional(&rec->flange, &rec->stiffener, s->gamma_M2, nullptr, 0);
    s->F_w = std::sqrt(2.0) * f_1w * rec->a_st * s->l1;
  }
}

// Printed before the limit is applied, like the beam flange's.
void Print_Tstub_Weld_Limit(const Tstub_Tension_Rec* rec, const Tstub_Work* s, FILE* list, int detail) {
  if (!list || !s->weld_limit) return;
  Print_Tstub_Text(list, rec->weld_simplified == 1 ? "%sZugtragfähigkeit der Schweißnähte:  F_{T,w,Rd} = 2·f_{vw,d}·a·l_{eff} = %.2lf kN"
                                                   : "%sZugtragfähigkeit der Schweißnähte:  F_{T,w,Rd} = 2^{1/2}·f_{1w,d}·a·l_{eff} = %.2lf kN",
                   P, kN(s->F_w));
  if (s->F_w < s->F_T - 0.01) {
    if (detail >= 2) Print_Tstub_Text(list, ",  a = %.1lf mm,  l_{eff} = %.1lf mm", rec->a_st, s->l1);
    Print_Tstub_Text(list, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F_{T,Rd} = F_{T,w,Rd} = %.2lf kN\n", P, kN(s->F_w));
  } else {
    Print_Tstub_Text(list, "  (≥ %.2lf kN, nicht maßgebend)\n", kN(s->F_T));
  }
}

}  // namespace

void Print_Tstub_Four_Bolt_Note(int method, int type, FILE* list, int detail) {
  if (!list) return;
  const double tab[1] = {12.0};
  const int units[1] = {1};
  Set_List_Tab_Stops(1, units, tab, 1);
  if (type == 1) {
    Print_List_Text(list, "%sIH2-Anschluss: ", P);
    if (detail >= 2)
      Print_List_Text(list, "%sStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung\n"_cp,
                      Gk_Markup::Tab);
  } else if (type == 0) {
    Print_List_Text(list, "%sIH4-Anschluss: ", P);
    if (detail >= 2)
      Print_List_Text(list, "%sStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung\n"_cp,
                      Gk_Markup::Tab);
  }
  if (type == 0 || type == 1) Print_List_Text(list, "%s", Gk_Markup::Tab);
  Print_List_Text(list, "%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 %snicht%s behandelt.\n", P,
                  Gk_Markup::Underline, Gk_Markup::Reset);
  Print_List_Text(list, "%sDie Bemessung erfolgt nach %s.\n", P, Tstub_Text(Get_Tstub_Method_Source(method)).c_str());
  Reset_List_Tab_Stops();
  Add_List_Paragraph_Space(0.3);
}

int Calc_Tstub_Tension_Resistance(Tstub_Tension_Rec* rec, FILE* list, int detail, int return_on_invalid) {
  if (!rec) return 1;
  rec->status = 0;
  rec->F_T_Rd = rec->l_eff_1_used = rec->psi_F = rec->reserved = rec->U_max = 0.0;

  if (Check_Tstub_Tension(rec, list, Refresh_Mode ? 0 : 1, 1)) {
    if (return_on_invalid) return 1;
    rec->status |= 1;
    rec->U_max = -1.0;
    Verify(rec, list, detail);
    return rec->status & 1;
  }

  double factors[NA_Factor_Count] = {};
  if (rec->partial_factors) {
    factors[NA_Gamma_M0] = rec->partial_factors->gamma_M0;
    factors[NA_Gamma_M2] = rec->partial_factors->gamma_M2;
    factors[NA_Gamma_M7] = rec->partial_factors->gamma_M7;
  } else {
    Get_NA_Partial_Factors(0, factors);
  }
  Tstub_Work s;
  s.gamma_M0 = factors[NA_Gamma_M0], s.gamma_M2 = factors[NA_Gamma_M2], s.gamma_M7 = factors[NA_Gamma_M7];

  const bool out1 = list && detail >= 1;
  if (out1) {
    if (detail == 1)
      Print_Tstub_Text(list, "%sGrenzzugkraft des T-Stummelflanschs:\n", P);
    else
      Print_Tstub_Text(list, "%s%sGrenzzugkraft des T-Stummelflanschs\n", P, Gk_Markup::Emphasis);
  }
  List_Indent_Scope indent(out1);

  s.l1 = rec->l_eff_1, s.l2 = rec->l_eff_2, s.m = rec->m_used, s.e_min = rec->e_min;
  auto not_determinable = [&]() {
    rec->status |= 1;
    rec->U_max = -1.0;
    indent.Restore();
    Verify(rec, list, detail);
    return rec->status & 1;
  };
  if (s.l1 < 0.001 || s.l2 < 0.001 || s.e_min < 0.001 || s.m < 0.001 || s.gamma_M0 < 0.001 || s.gamma_M2 < 0.001)
    return not_determinable();

  s.four = rec->n_sr == 4;
  s.extension = rec->part == Tstub_Extension;
  s.between = s.four && !s.extension;  // four bolts between the flanges
  s.method = rec->method;
  s.n_b = std::clamp(rec->n_b, 1, Tstub_Max_Rows);
  s.alternative = rec->procedure == 1;
  // The research-report method gives no mode 1 of its own for a row between the flanges: it is
  // taken by the standard method of Table 6.2, as the handbook method takes it.
  if (s.between && s.method == Tstub_Method_Research_Report) s.alternative = false;

  Calc_Tstub_Lever_Arms(rec, &s);
  Print_Tstub_Lever_Arms(&s, list, detail);
  Calc_Tstub_Plastic_Moments(rec, &s);
  Print_Tstub_Plastic_Moments(rec, &s, list, detail);
  Calc_Tstub_Bolt_Resistance(rec, &s, list, detail);
  Calc_Tstub_Prying(rec, &s);
  Print_Tstub_Prying(rec, &s, list, detail);
  if (!s.no_prying) {
    Calc_Tstub_Mode_Factors(rec, &s);
    Calc_Tstub_Failure_Modes(&s);
    Print_Tstub_Mode_Factors(rec, &s, list, detail);
    // The caller reports the T-stub as not determinable.
    if (s.undefined) return not_determinable();
    Print_Tstub_Failure_Modes(&s, list, detail);
  }
  if (Is_Tstub_L_Stub(rec)) {
    s.F_T *= 0.5;
    if (out1) Print_Tstub_Text(list, "%sL-Stummelflansch: F_{T,1-3,Rd} werden halbiert\n", P);
  }
  if (list && (detail >= 1 || !return_on_invalid)) {
    Print_Tstub_Text(list, "%sZugtragfähigkeit des T-Stummelflanschs:  F_{T,Rd}", P);
    if (detail >= 1) Print_Tstub_Text(list, s.no_prying ? " = min(F_{T,1-2,Rd}, F_{T,3,Rd})" : " = min(F_{T,1,Rd}, F_{T,2,Rd}, F_{T,3,Rd})");
    Print_Tstub_Text(list, " = %.2lf kN\n", kN(s.F_T));
  }
  rec->l_eff_1_used = s.l1;
  rec->psi_F = s.psi_F;

  Calc_Tstub_Beam_Flange_Limit(rec, &s);
  Print_Tstub_Beam_Flange_Limit(&s, list, detail);
  if (s.beam_limit) s.F_T = std::min(s.F_T, s.F_beam);
  Calc_Tstub_Weld_Limit(rec, &s);
  Print_Tstub_Weld_Limit(rec, &s, list, detail);
  if (s.weld_limit) s.F_T = std::min(s.F_T, s.F_w);
  rec->F_T_Rd = s.F_T;
  indent.Restore();
  Verify(rec, list, detail);
  return rec->status & 1;
}
