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
        double U = F_Ed / F_Rd;
        if (U > 1.0 && U < 1.001) U = 1.0;
        if (list) {
          const char* half = one_bolt ? "/2" : "";
          if (n > 1)
            Print_Tstub_Text(list, "%sF_{T,Ed} = %d·ΣF_{t,Ed}%s = %.2lf kN %s F_{T,Rd}%s = %.2lf kN ⇒ Ausnutzung U = %.3lf %s 1 %s\n",
                             P, k, half, kN(F_Ed), Relation_Symbol_Le(F_Ed, F_Rd), half, kN(F_Rd), U,
                             Relation_Symbol_Le(U, 1.0), U < 1.001 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
          else
            Print_Tstub_Text(list, "%sF_{T,Ed} = %d·F_{t,Ed}%s = %.2lf kN %s F_{T,Rd}%s = %.2lf kN ⇒ Ausnutzung U = %.3lf %s 1 %s\n",
                             P, k, half, kN(F_Ed), Relation_Symbol_Le(F_Ed, F_Rd), half, kN(F_Rd), U,
                             Relation_Symbol_Le(U, 1.0), U < 1.001 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        }
        if (U >= 1.001) rec->status |= 1;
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
  const double gamma_M0 = factors[NA_Gamma_M0], gamma_M2 = factors[NA_Gamma_M2], gamma_M7 = factors[NA_Gamma_M7];

  const bool out1 = list && detail >= 1;
  const bool out2 = list && detail >= 2;
  if (out1) {
    if (detail == 1)
      Print_Tstub_Text(list, "%sGrenzzugkraft des T-Stummelflanschs:\n", P);
    else
      Print_Tstub_Text(list, "%s%sGrenzzugkraft des T-Stummelflanschs\n", P, Gk_Markup::Emphasis);
  }
  List_Indent_Scope indent(out1);

  const double l1 = rec->l_eff_1, l2 = rec->l_eff_2, m = rec->m_used, e_min = rec->e_min;
  auto not_determinable = [&]() {
    rec->status |= 1;
    rec->U_max = -1.0;
    indent.Restore();
    Verify(rec, list, detail);
    return rec->status & 1;
  };
  if (l1 < 0.001 || l2 < 0.001 || e_min < 0.001 || m < 0.001 || gamma_M0 < 0.001 || gamma_M2 < 0.001)
    return not_determinable();

  const bool four = rec->n_sr == 4;
  const bool extension = rec->part == Tstub_Extension;
  const bool between = four && !extension;  // four bolts between the flanges
  const int method = rec->method;
  const int n_b = std::clamp(rec->n_b, 1, Tstub_Max_Rows);

  // Step 4: n.
  double n = 0, n_1 = 0, n_2 = 0, m_s = 0, n_s = 0;
  if (!four || extension) {
    n = std::min(e_min, 1.25 * m);
    if (out2) Print_Tstub_Text(list, "%sn = min(e_{min},1.25·m) = %.1lf mm,  e_{min} = %.1lf mm,  m = %.1lf mm\n", P, n, e_min, m);
  } else if (method == Tstub_Method_Dissertation) {
    n = 1.25 * m;
    if (rec->m_2 > 0.001) {
      m_s = rec->m_2;
      n_s = 1.25 * m_s;
    }
    if (out2) {
      Print_Tstub_Text(list, "%sn = 1.25·m = %.1lf mm,  m = %.1lf mm\n", P, n, m);
      Print_Tstub_Text(list, "%sn_{s} = 1.25·m_{s} = %.1lf mm,  m_{s} = m_{2} = %.1lf mm\n", P, n_s, m_s);
    }
  } else {
    n_1 = rec->w;
    n = std::min(rec->w + e_min, 1.25 * m);
    n_2 = std::min(e_min, 1.25 * m + n_1);
    if (out2) {
      Print_Tstub_Text(list, "%sm = %.1lf mm,  n = min(w+e_{min},1.25·m) = %.1lf mm\n", P, m, n);
      Print_Tstub_Text(list, "%sn_{1} = w = %.1lf mm,  n_{2} = min(e_{min},1.25·m+n_{1}) = %.1lf mm,  e_{min} = %.1lf mm\n", P,
                       n_1, n_2, e_min);
    }
  }

  // Step 5: plastic moments.
  const double t_f = rec->flange.t;
  const double f = rec->fracture_values ? rec->flange.material.f_u : rec->flange.material.f_y;
  const double gamma = rec->fracture_values ? gamma_M2 : gamma_M0;
  const double M_pl_1 = 0.25 * l1 * t_f * t_f * f / gamma;
  const double M_pl_2 = 0.25 * l2 * t_f * t_f * f / gamma;
  if (out1) {
    if (out2) Print_Tstub_Text(list, "%saufnehmbare plastische Momente:\n", P);
    List_Indent_Scope in(out2);
    const char* fy = rec->fracture_values ? "f_{u}" : "f_{y}";
    const char* gm = rec->fracture_values ? "γ_{M2}" : "γ_{M0}";
    char params[160] = "";
    if (out2)
      snprintf(params, sizeof params, ",  t_{f} = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf", t_f, fy, f, gm, gamma);
    const std::string p = Tstub_Text(params);
    if (std::fabs(l1 - l2) < 0.1) {
      Print_Tstub_Text(list, (std::string("%sfür Modus 1+2:  M_{pl,Rd} = (0.25·Σl_{eff}·t_{f}²·") + fy + ") / " + gm + " = %.2lf kNm%s\n").c_str(),
                       P, kNm(M_pl_1), p.c_str());
    } else {
      Print_Tstub_Text(list, (std::string("%sfür Modus 1:  M_{pl,1,Rd} = (0.25·Σl_{eff,1}·t_{f}²·") + fy + ") / " + gm + " = %.2lf kNm%s\n").c_str(),
                       P, kNm(M_pl_1), p.c_str());
      Print_Tstub_Text(list, (std::string("%sfür Modus 2:  M_{pl,2,Rd} = (0.25·Σl_{eff,2}·t_{f}²·") + fy + ") / " + gm + " = %.2lf kNm\n").c_str(),
                       P, kNm(M_pl_2));
    }
  }

  // Step 6: stiffener moments (four bolts, method 1, inner row next to the flange, IH2).
  double M_st_1 = 0, M_st_2 = 0;
  if (four && method == Tstub_Method_Dissertation && rec->inner_row && rec->next_to_stiffener && rec->ih2_type) {
    const double t_st = rec->stiffener.t;
    const double f_st = rec->fracture_values ? rec->stiffener.material.f_u : rec->stiffener.material.f_y;
    M_st_1 = 0.25 * l1 * t_st * t_st * f_st / gamma;
    M_st_2 = 0.25 * l2 * t_st * t_st * f_st / gamma;
  }

  // Step 7: backing plate.
  double M_bp = 0;
  if (!four && rec->part == Tstub_Column_Flange && rec->backing_plate) {
    M_bp = 0.25 * l1 * rec->t_bp * rec->t_bp * f / gamma;
    if (out1) {
      Print_Tstub_Text(list, "%sFlanschverstärkung:  M_{bp,Rd} = (0.25·Σl_{eff,1}·t_{bp}²·f_{y}) / γ_{M0} = %.2lf kNm", P, kNm(M_bp));
      if (out2) Print_Tstub_Text(list, ",  t_{bp} = %.1lf mm", rec->t_bp);
      Print_List_Text(list, "\n");
    }
  }

  // Step 8: bolts.
  if (out2) {
    Print_Tstub_Text(list, "%sBemessungswert der Zugtragfähigkeit:\n", P);
    Print_Tstub_Text(list, "%sZugtragfähigkeit einer Schraube:  ", P);
  }
  const double F_t_Rd = Calc_Fastener_Tension_Resistance(&rec->bolts, rec->fracture_values, gamma_M2, gamma_M7,
                                                         out2 ? list : nullptr, detail);
  if (out2) Print_List_Text(list, "\n");
  const int n_sr = four ? 4 : 2;
  const double sum_F_t = n_b * n_sr * F_t_Rd;
  if (out1) {
    Print_Tstub_Text(list, "%sfür Modus 3:  ΣF_{t,Rd} = %d·n_{b}·F_{t,Rd} = %.2lf kN", P, n_sr, kN(sum_F_t));
    if (out2) Print_Tstub_Text(list, ",  n_{b} = %d", n_b);
    Print_List_Text(list, "\n");
  }

  const bool alternative = rec->procedure == 1;
  double F_1 = 0, F_2 = 0, F_3 = 0, F_4 = 0, F_T = 0;
  double psi_F = 0, psi_S = 0, beta_Fi = 0, beta_Fa = 0;
  bool no_prying = false;
  const char* method_line = alternative ? "alternativen " : "Standard-";

  // Step 9: prying forces.
  if (!four && rec->bolts.preloaded) {
    if (out2) {
      Print_Tstub_Text(list, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n", P);
      Print_Tstub_Text(list, "%sBerechnung mit dem %sVerfahren\n", P, method_line);
    }
  } else if (!four) {
    const double t_2 = rec->t_2 <= 0.1 ? t_f : rec->t_2;
    const double t_bp = rec->backing_plate ? rec->t_bp : 0.0;
    const double L_b = Calc_Bolt_Elongation_Length(&rec->bolts, t_f + t_2 + t_bp, nullptr, 0);
    const double L_b_star = 8.8 * m * m * m * rec->bolts.A_s * n_b / (l1 * t_f * t_f * t_f);
    if (out2)
      Print_Tstub_Text(list, "%sGrenzdehnlänge L_{b}* = 8.8·m³·A_{s}·n_{b}/(Σl_{eff,1}·t_{f}³) = %.1lf mm,  n_{b} = %d\n", P, L_b_star,
                       n_b);
    if (L_b >= L_b_star + 0.001) {
      no_prying = true;
      F_1 = 2.0 * M_pl_1 / m;
      F_3 = sum_F_t;
      F_T = std::min(F_1, F_3);
      if (out1) {
        if (L_b_star > 0.001)
          Print_Tstub_Text(list, "%sL_{b} = %.1lf mm > %.1lf mm = L_{b}* ⇒ keine Abstützkräfte !\n", P, L_b, L_b_star);
        Print_Tstub_Text(list, "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n", P);
        Print_Tstub_Text(list, "%s   F_{T,1-2,Rd} = 2·M_{pl,1,Rd}/m = %.2lf kN\n", P, kN(F_1));
        Print_Tstub_Text(list, "%sModus 3: Schraubenversagen\n", P);
        Print_Tstub_Text(list, "%s   F_{T,3,Rd} = ΣF_{t,Rd} = %.2lf kN\n", P, kN(F_3));
      }
    } else if (out2) {
      if (L_b > 0.001)
        Print_Tstub_Text(list, "%sL_{b} = %.1lf mm ≤ %.1lf mm = L_{b}* ⇒ Abstützkräfte können auftreten !\n", P, L_b, L_b_star);
      else
        Print_Tstub_Text(list, "%sAbstützkräfte treten immer auf !\n", P);
      Print_Tstub_Text(list, "%sBerechnung mit dem %sVerfahren\n", P, method_line);
    }
  } else if (out2) {
    Print_Tstub_Text(list, rec->bolts.preloaded ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                                                : "%sAbstützkräfte treten immer auf !\n", P);
    Print_Tstub_Text(list, "%sBerechnung mit dem %sVerfahren\n", P, method_line);
  }

  if (!no_prying) {
    // Step 10: eccentricity of the alternative method.
    double e_w = 0;
    if (alternative) {
      if (!four) {
        e_w = rec->bolts.d_p / 4.0;
        if (out2)
          Print_Tstub_Text(list, "%smaßgebender Durchmesser der Schraube d_{w} = d_{p} = %.1lf mm ⇒ e_{w} = d_{w}/4 = %.2lf mm\n", P,
                           rec->bolts.d_p, e_w);
      } else if (method != Tstub_Method_Dissertation) {
        e_w = rec->bolts.e / 4.0;
        if (out2) Print_Tstub_Text(list, "%se_{w} = d_{e}/4 = %.2lf mm\n", P, e_w);
      } else {
        const double d_0 = rec->bolts.d + rec->bolts.delta_d;
        e_w = d_0 / 4.0 + (rec->bolts.s + rec->bolts.e) / 8.0;
        if (out2) Print_Tstub_Text(list, "%sExzentrizität e' = d_{0}/4 + (d_{s}+d_{e})/8 = %.2lf mm\n", P, e_w);
      }
    }
    // Step 11: weighting factors.
    if (four && method == Tstub_Method_Dissertation && !extension) {
      const double w = rec->w;
      if (rec->m_2 >= 0.001 && w >= 0.001 && m >= 0.001) {
        const double l_1 = rec->m_2, l_3 = m + w, l_4 = m;
        auto c = [](double x) { return 1.0 / (x * x * x); };
        const double total = 2.0 * c(l_1) + c(l_3) + c(l_4);
        psi_F = 2.0 * c(l_1) / total;
        psi_S = (c(l_3) + c(l_4)) / total;
      }
      const double w_1 = rec->b_p - 2.0 * (w + rec->e);
      if (rec->b_st >= 0.001 && w >= 0.001 && w_1 >= 0.001) {
        beta_Fi = (w_1 + w) / rec->b_st;
        beta_Fa = 1.0 - beta_Fi;
      }
      if (out2) {
        Print_Tstub_Text(list, "%sGewichtungsfaktoren für den Flanschteil ψ_{F} = %.3lf,  Stegteil ψ_{S} = %.3lf\n", P, psi_F, psi_S);
        Print_Tstub_Text(list, "%sinnerer Bereich β_{Fi} = %.3lf,  äußerer Bereich β_{Fa} = %.3lf\n", P, beta_Fi, beta_Fa);
      }
    } else if (four && extension) {
      beta_Fa = 1.0;
    }

    // Step 12: failure modes.
    // A mode that cannot be formed (no divisor, no method) makes the T-stub not determinable.
    bool undefined = false;
    auto ratio = [&](double num, double den) {
      if (den <= 0.001) {
        undefined = true;
        return 0.0;
      }
      return num / den;
    };
    // Mode 1.
    if (!between || method == Tstub_Method_Handbook) {
      if (!alternative) {
        F_1 = (4.0 * M_pl_1 + 2.0 * M_bp) / m;
      } else if (four && extension && method == Tstub_Method_Dissertation) {
        F_1 = ratio(M_pl_1 * (4.0 - e_w / n), m - (m + n) * e_w / (2.0 * n));
      } else {
        F_1 = ratio((8.0 * n - 2.0 * e_w) * M_pl_1 + 4.0 * n * M_bp, 2.0 * m * n - e_w * (m + n));
      }
    } else if (method == Tstub_Method_Dissertation && m_s > 0.001 && n_s > 0.001) {
      double F_1_F, F_1_S;
      if (!alternative) {
        F_1_F = M_st_1 <= 0.001 ? 4.0 * M_pl_1 * psi_F / m_s : (2.0 * M_pl_1 + 2.0 * std::min(M_pl_1, M_st_1)) * psi_F / m_s;
        F_1_S = 4.0 * M_pl_1 * psi_S / m;
      } else {
        F_1_F = ratio(M_pl_1 * psi_F * (4.0 - e_w / n_s), m_s - (m_s + n_s) * e_w / (2.0 * n_s));
        F_1_S = ratio(M_pl_1 * psi_S * (4.0 - e_w / n), m - (m + n) * e_w / (2.0 * n));
      }
      F_1 = F_1_F + F_1_S;
      if (out1) {
        Print_Tstub_Text(list, "%sModus 1 in Flanschrichtung:  F_{T,1,F,Rd} = %.2lf kN\n", P, kN(F_1_F));
        Print_Tstub_Text(list, "%sModus 1 in Stegrichtung:  F_{T,1,S,Rd} = %.2lf kN\n", P, kN(F_1_S));
      }
    } else {
      // The research-report method between the flanges, and the dissertation method without m_2.
      undefined = true;
    }
    // Mode 2.
    if (!between) {
      F_2 = (2.0 * M_pl_2 + n * sum_F_t) / (m + n);
    } else if (method == Tstub_Method_Handbook) {
      const double n_12 = n_1 + n_2;
      F_2 = ratio(2.0 * M_pl_2 + n_12 * 0.25 * sum_F_t * (3.6 - 1.6 * ratio(n_1, n_12)), m + n_12);
    } else if (method == Tstub_Method_Research_Report) {
      const double F_2_p = ratio(2.0 * M_pl_2 + 0.5 * sum_F_t * (n_1 * n_1 + 2.0 * n_2 * n_2 + 2.0 * n_1 * n_2) / std::max(n_1 + n_2, 1e-9),
                                 m + n_1 + n_2);
      const double F_2_np = ratio(2.0 * M_pl_1 + 0.5 * sum_F_t * n_1, m + n_1);
      F_2 = std::min(F_2_p, F_2_np);
    } else {
      const double F_2_S = (2.0 * M_pl_2 * (beta_Fi * psi_F + psi_S) + 2.0 * n * F_t_Rd) / (m + n);
      double F_2_F = 0;
      if (n_s > 0.001 && m_s > 0.001) {
        const double M = M_st_2 <= 0.001 ? M_pl_2 : std::min(M_pl_2, M_st_2);
        F_2_F = (2.0 * M * beta_Fa * psi_F + 2.0 * n_s * F_t_Rd) / (m_s + n_s);
      }
      F_2 = F_2_F + F_2_S;
    }
    // Mode 3 (and mode 4 of the handbook method).
    F_3 = (between && method != Tstub_Method_Dissertation) ? 0.9 * sum_F_t : sum_F_t;
    if (four && method == Tstub_Method_Handbook)
      F_4 = extension ? 2.0 * M_pl_1 / m : ratio(3.6 * M_pl_1, 1.8 * m + 0.8 * n_1);
    if (undefined) {
      // The caller reports the T-stub as not determinable.
      return not_determinable();
    }
    if (out1) {
      Print_Tstub_Text(list, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", P);
      if (!between || method == Tstub_Method_Handbook) {
        if (!alternative)
          Print_Tstub_Text(list, M_bp > 0 ? "%s   F_{T,1,Rd} = (4·M_{pl,1,Rd} + 2·M_{bp,Rd})/m = %.2lf kN\n"
                                          : "%s   F_{T,1,Rd} = 4·M_{pl,1,Rd}/m = %.2lf kN\n", P, kN(F_1));
        else
          Print_Tstub_Text(list, M_bp > 0 ? "%s   F_{T,1,Rd} = ((8·n-2·e_{w})·M_{pl,1,Rd} + 4·n·M_{bp,Rd}) / (2·m·n-e_{w}·(m+n)) = %.2lf kN\n"
                                          : "%s   F_{T,1,Rd} = (8·n-2·e_{w})·M_{pl,1,Rd} / (2·m·n-e_{w}·(m+n)) = %.2lf kN\n",
                           P, kN(F_1));
      } else {
        Print_Tstub_Text(list, "%s   F_{T,1,Rd} = F_{T,1,F,Rd} + F_{T,1,S,Rd} = %.2lf kN\n", P, kN(F_1));
      }
      Print_Tstub_Text(list, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", P);
      if (!between)
        Print_Tstub_Text(list, "%s   F_{T,2,Rd} = (2·M_{pl,2,Rd} + n·ΣF_{t,Rd})/(m+n) = %.2lf kN\n", P, kN(F_2));
      else
        Print_Tstub_Text(list, "%s   F_{T,2,Rd} = %.2lf kN\n", P, kN(F_2));
      Print_Tstub_Text(list, "%sModus 3: Schraubenversagen\n", P);
      Print_Tstub_Text(list, (between && method != Tstub_Method_Dissertation) ? "%s   F_{T,3,Rd} = 0.9·ΣF_{t,Rd} = %.2lf kN\n"
                                                                               : "%s   F_{T,3,Rd} = ΣF_{t,Rd} = %.2lf kN\n",
                       P, kN(F_3));
      if (F_4 > 0.001) Print_Tstub_Text(list, "%s   F_{T,4,Rd} = %.2lf kN\n", P, kN(F_4));
    }
    // Step 13: resistance.
    const double F_12 = std::min(F_1, F_2);
    if (F_12 <= F_3) {
      F_T = F_12;
    } else {
      F_T = F_3;
      if (F_4 > 0.001) {
        F_T = std::min(F_3, F_4);
        if (out1)
          Print_Tstub_Text(list, "%sZusatzbedingung (Modus 3 maßgebend): F_{T,3,Rd} %s F_{T,4,Rd} ⇒ F_{T,3,Rd} = %.2lf kN\n", P,
                           Relation_Symbol_Le(F_3, F_4), kN(F_T));
      }
    }
  }
  if (Is_Tstub_L_Stub(rec)) {
    F_T *= 0.5;
    if (out1) Print_Tstub_Text(list, "%sL-Stummelflansch: F_{T,1-3,Rd} werden halbiert\n", P);
  }
  if (list && (detail >= 1 || !return_on_invalid)) {
    Print_Tstub_Text(list, "%sZugtragfähigkeit des T-Stummelflanschs:  F_{T,Rd}", P);
    if (detail >= 1) Print_Tstub_Text(list, no_prying ? " = min(F_{T,1-2,Rd}, F_{T,3,Rd})" : " = min(F_{T,1,Rd}, F_{T,2,Rd}, F_{T,3,Rd})");
    Print_Tstub_Text(list, " = %.2lf kN\n", kN(F_T));
  }
  rec->l_eff_1_used = l1;
  rec->psi_F = psi_F;

  // Step 14: beam flange in tension (four bolts, method 1).
  if (four && method == Tstub_Method_Dissertation) {
    const double half = Is_Tstub_L_Stub(rec) ? 0.5 : 1.0;
    const double A_F = rec->stiffener.l * rec->stiffener.t * half;
    const double f_st = rec->stiffener.material.f_y;
    double A = -1.0;
    const char* missing = nullptr;
    if (extension) {
      if (A_F > 0.001) A = A_F; else missing = "A_{F}";
    } else if (rec->inner_row && rec->next_to_stiffener) {
      const double A_S = l1 * psi_S * rec->t_w * half;
      if (A_S > 0.001) A = A_F + A_S; else missing = "A_{S}";
    }
    if (missing) {
      if (list)
        Print_Tstub_Text(list, "%s%s = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n",
                         P, Tstub_Text(missing).c_str());
    } else if (A > 0.0) {
      const double F_max = A * f_st / gamma_M0;
      if (out1) {
        Print_Tstub_Text(list, "%sZugtragfähigkeit des Trägerflanschs:  max F_{T,Rd} = (A·f_{y,st}) / γ_{M0} = %.2lf kN %s %.2lf kN", P,
                         kN(F_max), Relation_Symbol_Le(F_T, F_max), kN(F_T));
        if (F_max >= F_T) Print_List_Text(list, "  %s\n", Get_Ok_Mark());
        else Print_Tstub_Text(list, " ⇒ F_{T,Rd} = %.2lf kN\n", kN(F_max));
      }
      F_T = std::min(F_T, F_max);
    }
  }

  // Step 15: welds.
  if (!rec->no_weld_check && rec->a_st > 0.1) {
    double F_w;
    if (rec->weld_simplified == 1) {
      const double f_vw = Calc_Weld_Shear_Strength(&rec->flange, &rec->stiffener, gamma_M2, nullptr, 0);
      F_w = 2.0 * f_vw * rec->a_st * l1;
    } else {
      const double f_1w = Calc_Weld_Strength_Directional(&rec->flange, &rec->stiffener, gamma_M2, nullptr, 0);
      F_w = std::sqrt(2.0) * f_1w * rec->a_st * l1;
    }
    if (list) {
      Print_Tstub_Text(list, rec->weld_simplified == 1 ? "%sZugtragfähigkeit der Schweißnähte:  F_{T,w,Rd} = 2·f_{vw,d}·a·l_{eff} = %.2lf kN"
                                                       : "%sZugtragfähigkeit der Schweißnähte:  F_{T,w,Rd} = 2^{1/2}·f_{1w,d}·a·l_{eff} = %.2lf kN",
                       P, kN(F_w));
      if (F_w < F_T - 0.01) {
        if (detail >= 2) Print_Tstub_Text(list, ",  a = %.1lf mm,  l_{eff} = %.1lf mm", rec->a_st, l1);
        Print_Tstub_Text(list, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F_{T,Rd} = F_{T,w,Rd} = %.2lf kN\n", P, kN(F_w));
      } else {
        Print_Tstub_Text(list, "  (≥ %.2lf kN, nicht maßgebend)\n", kN(F_T));
      }
    }
    F_T = std::min(F_T, F_w);
  }
  rec->F_T_Rd = F_T;
  indent.Restore();
  Verify(rec, list, detail);
  return rec->status & 1;
}
