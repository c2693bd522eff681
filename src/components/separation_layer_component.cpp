#include "components/separation_layer_component.h"

#include <algorithm>
#include <cmath>

#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/bolted_connection_record.h"
#include "elements/lap_joint_verification.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Eps = 0.001;

const char* Approval_Text(int approval) { return approval == 1 ? "2029" : "2016 (zurückgezogen)"_cp; }

int Rows(const Gk15_Rec* rec) { return std::clamp(rec->n_s, 0, Gk_Max_Rows); }

// The working values of one analysis (mm, N, N·mm; compression negative in the stresses).
struct Layer {
  double l = 0, h = 0, b = 0, t = 0, e = 0;
  double z[Gk_Max_Rows] = {};  // row positions from the layer axis, positive downwards
  int n = 0;
};

// The bolts in the compressed zone as pins, the thread in the shear plane: shear and bending
// over the layer thickness. Returns 1 when they fail.
int Verify_Layer_Bolts(Gk15_Rec* rec, int n_d, FILE* list, int detail) {
  const double V = std::fabs(rec->V_Ed);
  const int n = n_d > 0 ? n_d : 1;
  const double F_Ed = V / n;
  const double t_e = rec->layer.t;
  if (list) {
    Print_List_Text(list, "%s%sNachweis der Schrauben%s:\n", Line_Prefix, Emphasis, Reset);
  }
  Gk_Indent indent(list, list && detail >= 2);
  if (list) {
    if (rec->F_p_C > 0.1 && detail >= 1)
      Print_List_Text(list, "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht berücksichtigt.╬r\n"_cp,
                      Line_Prefix);
    if (detail >= 2) {
      Print_List_Text(list, "%sBemessungsgröße V%sEd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, V * 0.001);
      if (n_d == 0)
        Print_List_Text(list, "%skeine Schraube im Druckbereich der Trennschicht %s Nachweis für n%sd%s = %d Schraubenreihe.\n"_cp,
                        Line_Prefix, Sym::Arrow, Sub, Reset, 1);
    }
    if (detail >= 1) {
      Print_List_Text(list, "%sAbscherkraft:  F%sEd%s = V%sEd%s / n%sd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, Sub, Reset, Sub,
                      Reset, F_Ed * 0.001);
      Print_List_Text(list, "%sBiegemoment:  M%sEd%s = V%sEd%s %s t%se%s / n%sd%s = %.2lf kNm", Line_Prefix, Sub, Reset, Sub, Reset,
                      Mult_Dot_Markup, Sub, Reset, Sub, Reset, F_Ed * t_e * 1e-6);
      if (detail >= 2) Print_List_Text(list, ", t%se%s = %.1lf mm, n%sd%s = %d", Sub, Reset, t_e, Sub, Reset, n_d);
      Print_List_Text(list, "\n");
    }
  }
  Bolted_Connection_Rec conn;
  Init_Bolted_Connection_Rec(&conn);
  Partial_Factor_Rec factors;
  Init_Partial_Factor_Rec(&factors);
  factors.gamma_M0 = rec->gamma_M0;
  factors.gamma_M2 = rec->gamma_M2;
  conn.factors = &factors;
  Copy_Fastener_Rec(&rec->fastener, &conn.fastener);
  Fastener_Rec& f = conn.fastener;
  const double f_yb = rec->fastener.f_yb, f_ub = rec->fastener.f_ub;
  f.kind = Fastener_Pin;
  f.material_index = 2;
  f.replaceable = 0;
  f.pin_d = 2.0 * std::sqrt(rec->fastener.A_s / Pi);  // the stress area's diameter: thread in the shear plane
  f.d0 = rec->fastener.d + rec->fastener.delta_d;
  f.material.user_values = 1;
  f.material.f_y_40 = f.material.f_y_80 = f.material.f_y_over_80 = f.material.f_y = f_yb;
  f.material.f_u_40 = f.material.f_u_80 = f.material.f_u_over_80 = f.material.f_u = f_ub;
  Set_Material_Standard(&conn.plate_1.material);
  Set_Material_Standard(&conn.plate_2.material);
  conn.plate_1.t = t_e;
  conn.plate_2.t = rec->t_p;
  conn.F_v_Ed = F_Ed;
  conn.M_Ed = t_e / 1000.0 * F_Ed;
  conn.forces_given = 1;
  conn.checks_wanted = 1;
  conn.options |= Lap_Plate_2_Unchecked | Lap_Pin_No_Bearing | Lap_Pin_Moment_Given | Lap_Pin_Is_Bolt;
  if (list && detail >= 2) {
    Print_List_Text(list, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A%ss%s/%s)%s1/2%s = %.2lf mm\n", Line_Prefix,
                    Mult_Dot_Markup, Sub, Reset, Sym::Pi, Sup, Reset, f.pin_d);
  }
  const int failed = Verify_Bolted_Connection(&conn, list, detail);
  rec->U_bolts = conn.U_max;
  return failed || conn.U_max < -Eps ? 1 : 0;
}

}  // namespace

double Analyse_Separation_Layer(Gk15_Rec* rec, FILE* list, int detail) {
  if (!rec) return -1.0;
  // 1. No load.
  if (std::fabs(rec->N_k) < Eps && std::fabs(rec->M_k) < Eps && rec->F_p_C < Eps) return 0.0;
  Layer L;
  L.l = rec->layer.l;
  L.h = L.l / 2.0;
  L.b = rec->layer.b;
  L.t = rec->layer.t;
  L.e = rec->z_se - L.h;
  L.n = Rows(rec);
  if (L.l < Eps || L.b < Eps) return -1.0;
  for (int i = 0; i < L.n; ++i) L.z[i] = rec->z_r[i] + L.e;
  const double h = L.h, l = L.l, b = L.b;
  // 2. Forces about the layer axis, with the preload of every bolt.
  const double M = rec->M_k + rec->N_k * L.e;
  const double F_p_sum = L.n * rec->n_sr * rec->F_p_C;
  const double N1 = F_p_sum + rec->N_k;
  // 3. Elastic edge stresses.
  const double sigma_a = -N1 / (b * l);
  const double k = 12.0 * M / (b * l * l * l);
  double s_o = sigma_a + k * h, s_u = sigma_a - k * h;
  if (std::fabs(k * l) < 0.01) s_o = s_u = 0.5 * (s_o + s_u);
  const bool top = s_o < s_u - Eps;     // the top edge is the more compressed
  const bool bottom = s_u < s_o - Eps;  // the bottom edge is
  double h_m = 0.0;
  int n_d = 0;
  bool lifted = false;
  const char* lifted_text = "";
  // 4. The compression zone.
  double z0 = h, h0 = 0.0, z = h;
  if (!(s_o <= -Eps) && !(s_u <= -Eps)) {
    lifted = true;
    lifted_text = " nur Zugspannungen vorhanden";
  } else {
    double x = l;
    if (std::fabs(s_o - s_u) > Eps) {
      x = s_o / (s_o - s_u) * l;
      z0 = x - h;
    }
    if (s_u < s_o) {
      h0 = h - z0;
      z = -h;
      // A zero line above the top with the bottom more compressed: the whole layer is in
      // compression (the mirror of a zero line below the bottom).
      if (x < 0.0) x = 0.0;
    } else {
      h0 = std::fabs(s_o - s_u) > Eps ? x : l;
      z = h;
    }
    h0 = std::clamp(h0, 0.0, l);
    if (x < 0.0 || h0 < Eps) {
      lifted = true;
      lifted_text = " keine Druckzone vorhanden";
    }
  }
  double sum_F = 0.0, sum_Fz = 0.0, sum_Fpz = 0.0, N2 = N1, sigma_m = 0.0;
  int rows_in_tension = 0;
  if (!lifted) {
    // 5. Bolt tension on the tension side of the zero line.
    auto tension_side = [&](double zi) { return top ? zi > z0 : bottom ? zi < z0 : false; };
    double z_mean = 0.0;
    for (int i = 0; i < L.n; ++i) {
      if (!tension_side(L.z[i])) continue;
      if (rec->uniform_bolt_forces) {
        ++rows_in_tension;
        z_mean += L.z[i];
      } else if (rec->F_r[i] > Eps) {
        ++rows_in_tension;
        sum_F += rec->F_r[i];
        sum_Fz += rec->F_r[i] * L.z[i];
      }
    }
    if (rec->uniform_bolt_forces) {
      double T = (z0 - z) * N1 / l + 6.0 * M * (z0 * z0 - z * z) / (l * l * l);
      if (bottom) T = -T;
      if (T > Eps && rows_in_tension > 0) {
        sum_F = T;
        sum_Fz = T * z_mean / rows_in_tension;
      }
    }
    double sum_z = 0.0;
    for (int i = 0; i < L.n; ++i) sum_z += L.z[i];
    if (std::fabs(sum_z) > 0.1) sum_Fpz = rec->n_sr * rec->F_p_C * sum_z;
    // 6. The effective length: twice the distance of the compression resultant from the edge.
    N2 = N1 + sum_F;
    const double moment = M + sum_Fz + sum_Fpz;
    if (std::fabs(N2) <= Eps) {
      h_m = h0;
    } else {
      h_m = 2.0 * z + 2.0 * moment / N2;
      if (bottom) h_m = -h_m;
    }
    const double h_m_formula = h_m;
    const bool limited = h_m > h0 + 0.01;
    h_m = std::min(h_m, h0);
    if (list && detail >= 2) {
      Print_List_Text(list, "%s%seffektive Trennschichtlänge:%s\n"_cp, Line_Prefix, Emphasis, Reset);
      Gk_Indent indent(list);
      if (rec->uniform_bolt_forces && rows_in_tension > 0)
        Print_List_Text(list, "%sAnnahme: Schraubenzugkräfte gleichmäßig verteilt\n"_cp, Line_Prefix);
      if (std::fabs(rec->N_k) > Eps || std::fabs(M) > Eps) {
        Print_List_Text(list, "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) "_cp, Line_Prefix,
                        L.e);
        if (std::fabs(rec->N_k) > Eps) Print_List_Text(list, "N = %.2lf kN", rec->N_k * 0.001);
        if (std::fabs(rec->N_k) > Eps && std::fabs(M) > Eps) Print_List_Text(list, ",  ");
        if (std::fabs(M) > Eps) Print_List_Text(list, "M = %.2lf kNm", M * 1e-6);
        Print_List_Text(list, "\n");
      }
      if (rec->uniform_bolt_forces) {
        Print_List_Text(list, "%selastische Spannungen%s oben/unten %s%so%s = %.2lf N/mm²,  %s%su%s = %.2lf N/mm²\n"_cp,
                        Line_Prefix, rec->F_p_C > Eps ? " (einschl. Vorspannung)" : "", Sym::Sigma, Sub, Reset, s_o, Sym::Sigma,
                        Sub, Reset, s_u);
        Print_List_Text(list, "%sNulldurchgang bzgl. der Trennschichtachse z%s0%s = %.1lf mm", Line_Prefix, Sub, Reset, z0);
        if (z0 > h - Eps) Print_List_Text(list, " %s h (überdrückt)"_cp, Sym::Greater_Equal);
        if (z0 < -h - Eps) Print_List_Text(list, " %s -h (überdrückt)"_cp, Sym::Less_Equal);
        Print_List_Text(list, "\n");
        Print_List_Text(list, "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) %sF%sr,i%s = %.1lf kN,  %s(F%sr,i%s%sz%sr,i%s) = %.2lf kNm\n",
                        Line_Prefix, rows_in_tension, rows_in_tension == 1 ? "" : "n", Sym::Sum, Sub, Reset, sum_F * 0.001,
                        Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset, sum_Fz * 1e-6);
        if (rec->F_p_C > Eps) {
          Print_List_Text(list, "%sVorspannkraft insgesamt %sF%sp,C%s = n%s%d%sF%sp,C%s = %.1lf kN", Line_Prefix, Sym::Sum, Sub,
                          Reset, Mult_Dot_Markup, rec->n_sr, Mult_Dot_Markup, Sub, Reset, F_p_sum * 0.001);
          if (std::fabs(sum_Fpz) > Eps)
            Print_List_Text(list, ",  %d%sF%sp,C%s%s%sz%sr,i%s = %.1lf kNm", rec->n_sr, Mult_Dot_Markup, Sub, Reset,
                            Mult_Dot_Markup, Sym::Sum, Sub, Reset, sum_Fpz * 1e-6);
          Print_List_Text(list, "\n");
        }
      } else {
        Print_List_Text(list, "%sSchraubenzugkraft %sF%sr,i%s = %.1lf kN,  %s(F%sr,i%s%sz%sr,i%s) = %.1lf kNm\n", Line_Prefix,
                        Sym::Sum, Sub, Reset, sum_F * 0.001, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset, sum_Fz * 1e-6);
      }
      Print_List_Text(list, "%seffektive Trennschichtlänge h%sm%s = %s2%s(z + (M+%s(F%sr,i%s%sz%sr,i%s)%s)/(N+%sF%sr,i%s%s)) = %.1lf mm,  z = %.1lf mm\n"_cp,
                      Line_Prefix, Sub, Reset, bottom ? "-" : "", Mult_Dot_Markup, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub,
                      Reset, std::fabs(sum_Fpz) > Eps ? Format_Static_Text("+%d%sF%sp,C%s%s%sz%sr,i%s", rec->n_sr,
                                                                           Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup,
                                                                           Sym::Sum, Sub, Reset)
                                                      : "",
                      Sym::Sum, Sub, Reset, rec->F_p_C > Eps ? Format_Static_Text("+%sF%sp,C%s", Sym::Sum, Sub, Reset) : "",
                      h_m_formula, z);
      if (limited)
        Print_List_Text(list, "%sh%sm%s > h%s0%s %s h%sm%s = h%s0%s = %.1lf mm\n", Line_Prefix, Sub, Reset, Sub, Reset, Sym::Arrow,
                        Sub, Reset, Sub, Reset, h0);
    }
    if (h_m < Eps) {
      if (list)
        Print_List_Text(list, "%sFehler: kein Druckbereich vorhanden %s\n", Line_Prefix, Get_Failure_Mark());
      return -1.0;
    }
    // 7. The mean compressive stress over the length actually used.
    sigma_m = N2 / (b * h_m);
    // 8. Bolts in the effective compression zone (their holes are deducted from the pad).
    int count = 0;
    for (int i = 0; i < L.n; ++i) {
      const double zi = L.z[i];
      if (top ? zi < h_m - (h + Eps) : bottom ? zi > (h + Eps) - h_m : std::fabs(zi) < h_m / 2.0 - Eps) ++count;
    }
    n_d = count * rec->n_sr;
    // 9. Shape factor of the loaded area.
    const double d_h = rec->fastener.d + rec->fastener.delta_d;
    const double A_h = Pi * d_h * d_h / 4.0, U_h = Pi * d_h;
    const double D = L.t * (2.0 * (h_m + b) + n_d * U_h);
    const double S = std::fabs(D) <= Eps ? 0.0 : (b * h_m - n_d * A_h) / D;
    // 10. The allowable mean compressive stress of the approval.
    double zul = 0.0, limit = 0.0, raw = 0.0;
    const char* formula = "";
    if (rec->approval == 0) {
      raw = std::fabs(D) <= Eps ? 1.0 / 0.7 : (S * S + S + 1.0) / 0.7;
      limit = 30.0;
      formula = "(S²+S+1)/0.7"_cp;
    } else if (L.t >= 20.0 - Eps) {
      raw = S > 0.0 ? 34.2 * std::pow(S, 0.70) : 0.0;
      limit = 63.0;
      formula = Format_Static_Text("34.2%sS%s0.70%s", Mult_Dot_Markup, Sup, Reset);
    } else {
      raw = S > 0.0 ? 16.2 * std::pow(S, 0.75) : 0.0;
      limit = 42.0;
      formula = Format_Static_Text("16.2%sS%s0.75%s", Mult_Dot_Markup, Sup, Reset);
    }
    zul = std::min(raw, limit);
    rec->sigma_m_zul = zul;
    // 11. Utilisation.
    const double sigma_md = rec->approval == 0 ? sigma_m : 1.4 * sigma_m;
    double eta = zul > 0.0 ? sigma_md / zul : 1e10;
    eta = Tolerated_Utilisation(eta);
    rec->eta_e = eta;
    // 12. Printout of the layer.
    if (list) {
      if (detail == 1) {
        Print_List_Text(list, "%seffektive Trennschichtlänge h%sm%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, h_m);
        Print_List_Text(list, "%smittlere Druckspannung %s%sm%s = %.2lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma, Sub, Reset, sigma_m);
      } else if (detail >= 2) {
        Gk_Indent indent(list);
        Print_List_Text(list, "%smittlere Druckspannung %s%sm%s = N''/(b%se%s%sh%sm%s) = %.2lf N/mm²\n"_cp, Line_Prefix,
                        Sym::Sigma, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, sigma_m);
      }
      const char* sub = rec->approval == 0 ? "m" : "md";
      if (detail >= 1) {
        Print_List_Text(list, "%s%sNachweis der Trennschicht%s:\n", Line_Prefix, Emphasis, Reset);
        Gk_Indent indent(list, detail >= 2);
        if (detail >= 2) {
          Print_List_Text(list, "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n%sd%s = %d\n", Line_Prefix,
                          count, count == 1 ? "" : "n", Sub, Reset, n_d);
          Print_List_Text(list, "%sFormfaktor S = (h%sm%s%sb%se%s-n%sd%s%sA%ss%s) / (t%se%s%s(2%s(h%sm%s+b%se%s)+n%sd%s%sU%ss%s)) = %.3lf",
                          Line_Prefix, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub,
                          Reset, Mult_Dot_Markup, Mult_Dot_Markup, Sub, Reset, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub,
                          Reset, S);
          Print_List_Text(list, ", A%ss%s = %s%s(d+%sd)²/4 = %.1lf mm², U%ss%s = %s%s(d+%sd) = %.1lf mm\n"_cp, Sub, Reset, Sym::Pi,
                          Mult_Dot_Markup, Sym::Delta, A_h, Sub, Reset, Sym::Pi, Mult_Dot_Markup, Sym::Delta, U_h);
          Print_List_Text(list, "%szulässige mittlere Druckspannung %s%s%s,zul%s = %s = %.2lf N/mm²  %s  %.0lf N/mm²"_cp,
                          Line_Prefix, Sym::Sigma, Sub, sub, Reset, formula, raw, Relation_Symbol_Le(raw, limit), limit);
          if (raw > limit) Print_List_Text(list, "  %s %s%s%s,zul%s = %.2lf N/mm²"_cp, Sym::Arrow, Sym::Sigma, Sub, sub, Reset, zul);
          Print_List_Text(list, "\n");
          if (rec->approval != 0)
            Print_List_Text(list, "%sBemessungsspannung %s%smd%s = %.2lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma, Sub, Reset, sigma_md);
        } else {
          Print_List_Text(list, "%sFormfaktor S = %.3lf für %d Schrauben im Druckbereich\n"_cp, Line_Prefix, S, n_d);
          Print_List_Text(list, "%szulässige mittlere Druckspannung %s%s%s,zul%s = %.2lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma, Sub,
                          sub, Reset, zul);
        }
        Print_List_Text(list, "%sAuslastung der Trennschicht ", Line_Prefix);
      } else {
        Print_List_Text(list, "%s", Line_Prefix);
      }
      Print_List_Text(list, "%s%s%s/%s%s%s,zul%s = %.3lf  %s  1  %s\n", Sym::Sigma, Sub, sub, Sym::Sigma, Sub, sub, Reset, eta,
                      Relation_Symbol_Le(eta, 1.0), eta <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    if (eta > 1.0) return -1.0;
  } else if (list && detail >= 1) {
    Print_List_Text(list, "%sTrennschicht überzogen:%s  %s  effektive Trennschichtlänge h%sm%s = 0\n"_cp, Line_Prefix, lifted_text,
                    Sym::Arrow, Sub, Reset);
  }
  // 13. The bolts in the compressed zone.
  if (std::fabs(rec->V_Ed) > Eps && Verify_Layer_Bolts(rec, n_d, list, detail)) return -1.0;
  return lifted ? 0.0 : h_m;
}

int Gk15_Compute(Gk15_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk15_Clear_Results(rec);
  if (rec->approval >= 2) return 0;
  if (list) {
    Print_List_Text(list, "%sDie Berechnung erfolgt für Baulager nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH"_cp,
                    Line_Prefix);
    Print_List_Text(list, ",\n%s  Zulassung als Baulager bis %s", Line_Prefix, Approval_Text(rec->approval));
    Print_List_Text(list, ".\n");
    Print_List_Text(list, "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an eine Stahlbetonstütze.\n"_cp,
                    Line_Prefix);
    if (rec->layer.t - Eps > rec->u_e) {
      const int units[1] = {2};
      const double stops[1] = {5.5};
      Set_List_Tab_Stops(2, units, stops, 1);
      Print_List_Text(list, "%s%s%se%s %s<%s t%se%s:%sCalenberg Ingenieure GmbH empfiehlt, einen allseitigen Randabstand mit der Dicke der\n"_cp,
                      Line_Prefix, "\x81", Sub, Reset, Emphasis, Reset, Sub, Reset, Tab);
      Print_List_Text(list, "%s%sthermischen Trennschicht zu verwenden %s\n", Line_Prefix, Tab, Get_Warning_Mark());
    }
    Print_List_Text(list, "%sDie Schrauben werden mit dem Gewinde in der Scherfuge nachgewiesen.\n", Line_Prefix);
    if (rec->F_p_C > 0.1)
      Print_List_Text(list, "%sBei der Berechnung wird eine Vorspannkraft der Schrauben von F%sp,C%s = %.1lf kN berücksichtigt.\n"_cp,
                      Line_Prefix, Sub, Reset, rec->F_p_C * 0.001);
    Add_List_Paragraph_Space(0.1);
  }
  const double h_m = Analyse_Separation_Layer(rec, list, detail);
  if (h_m < -Eps) return 1;
  if (rec->analysis_only) return 0;
  if (h_m < Eps) {
    rec->F_c_e_Rd = rec->A_eff = 0.0;
    if (list)
      Print_List_Text(list, "%sTrennschicht nicht belastet %s F%sc,e,Rd%s = %s\n", Line_Prefix, Sym::Arrow, Sub, Reset,
                      Sym::Infinity);
    return 0;
  }
  // The effective width of the layer under the compressed beam flange.
  const double weld = std::sqrt(2.0) * rec->a_p;
  const double s = weld + 1.25 * rec->t_p + 0.5 * rec->layer.t;
  const double u_b = rec->layer.l + rec->z_sb - (rec->z_se + rec->h_b);  // layer below the beam
  const double b_eff = rec->t_fb + s + std::min(s, u_b);
  const double f_e = rec->approval == 1 ? rec->sigma_m_zul * 0.7142857142857143 : rec->sigma_m_zul;
  rec->A_eff = rec->layer.b * b_eff;
  rec->F_c_e_Rd = rec->gamma_Me > Eps ? f_e * rec->A_eff / rec->gamma_Me : 0.0;
  if (list) {
    Print_List_Text(list, "%s%sTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:%s\n"_cp, Line_Prefix, Emphasis,
                    Reset);
    Gk_Indent indent(list, detail >= 1);
    if (detail >= 2) {
      Print_List_Text(list, "%seffektive Breite der Trennschicht b%seff%s = t%sfb%s", Line_Prefix, Sub, Reset, Sub, Reset);
      if (u_b < s) {
        if (weld > Eps) Print_List_Text(list, " + 2%s1/2%s%sa%sp%s", Sup, Reset, Mult_Dot_Markup, Sub, Reset);
        Print_List_Text(list, " + 1.25%st%sp%s + t%se%s/2 + %s%sb%s = %.1lf mm,  %s%sb%s = %.1lf mm"_cp, Mult_Dot_Markup, Sub, Reset,
                        Sub, Reset, "\x81", Sub, Reset, b_eff, "\x81", Sub, Reset, u_b);
      } else {
        if (weld > Eps) Print_List_Text(list, " + 2%s2%s1/2%s%sa%sp%s", Mult_Dot_Markup, Sup, Reset, Mult_Dot_Markup, Sub, Reset);
        Print_List_Text(list, " + 2.5%st%sp%s + t%se%s = %.1lf mm", Mult_Dot_Markup, Sub, Reset, Sub, Reset, b_eff);
      }
      if (rec->a_p > 0.0) Print_List_Text(list, ",  a%sp%s = %.1lf mm", Sub, Reset, rec->a_p);
      Print_List_Text(list, "\n");
      Print_List_Text(list, "%seffektive Fläche der Trennschicht A%seff%s = b%se%s%sb%seff%s = %.2lf cm²\n"_cp, Line_Prefix, Sub,
                      Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, rec->A_eff * 0.01);
    }
    Print_List_Text(list, "%sF%sc,e,Rd%s = A%seff%s %s f%se%s / %s%sMe%s = %.1lf kN", Line_Prefix, Sub, Reset, Sub, Reset,
                    Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset, rec->F_c_e_Rd * 0.001);
    if (detail == 1) Print_List_Text(list, ",  A%seff%s = %.2lf cm²"_cp, Sub, Reset, rec->A_eff * 0.01);
    if (detail >= 1)
      Print_List_Text(list, ",  f%se%s = %s%sm,zul%s = %.2lf N/mm²,  %s%sMe%s = %.2lf"_cp, Sub, Reset, Sym::Sigma, Sub, Reset, f_e,
                      Sym::Gamma, Sub, Reset, rec->gamma_Me);
    Print_List_Text(list, "\n");
  }
  return Print_Component_Resistance_Failure(list, rec->F_c_e_Rd);
}

int Gk15_Init(Gk15_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk15_Rec{};
  Init_Plate_Rec(&rec->layer);
  Init_Fastener_Rec(&rec->fastener);
  rec->genormt = 1;
  rec->uniform_bolt_forces = 1;
  return 0;
}

int Gk15_Check(Gk15_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 0;
  if (std::fabs(rec->N_k) < Eps && std::fabs(rec->M_k) < Eps && rec->F_p_C < Eps) {
    if (list)
      Print_List_Text(list, "%skeine Belastung vorhanden  %s  Tragfähigkeit nicht ermittelbar %s\n"_cp, Line_Prefix, Sym::Arrow,
                      Get_Failure_Mark());
    return 1;
  }
  int invalid = 0;
  if (Check_Plate_Rec(&rec->layer, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length, "Trennschicht: "))
    invalid = 1;
  if (Check_Fastener_Rec(&rec->fastener, list, popup)) invalid = 1;
  for (double v : {rec->gamma_Me, rec->gamma_M0, rec->gamma_M2, rec->z_sb, rec->z_se, rec->t_p, rec->t_fb, rec->h_b})
    if (v < 0.01) invalid = 1;
  rec->u_e = std::clamp(rec->u_e, 0.0, std::max(0.0, rec->layer.t));
  const double t_e = rec->layer.t, l_e = rec->layer.l;
  if (t_e > rec->t_p + Eps) {
    if (list) Print_List_Text(list, "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    invalid = 1;
  } else if (rec->n_sr != 2 && rec->n_sr != 4) {
    invalid = 1;
  }
  if (rec->n_s < 0 || rec->n_s > Gk_Max_Rows) invalid = 1;
  // The layer must cover the beam's depth, up to the edge distance around the plate.
  const double z_sb = rec->z_sb, z_se = rec->z_se, h_b = rec->h_b, u_e = rec->u_e;
  if (z_sb - Eps > z_se || h_b - Eps - z_sb > l_e - z_se) {
    const bool short_top = z_se < z_sb - Eps + std::min(0.0, z_se + u_e - z_sb);
    const bool short_bottom = l_e - z_se < h_b - Eps + std::min(0.0, u_e - h_b + z_sb + l_e - z_se) - z_sb;
    if (short_top || short_bottom) {
      if (list)
        Print_List_Text(list, "%sDie Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab %s\n"_cp, Line_Prefix,
                        Get_Failure_Mark());
      invalid = 1;
    }
  }
  if (rec->F_p_C > 0.01) {
    const double allowed = Calc_Bolt_Preload(rec->fastener.f_ub, rec->fastener.A_s, 1.0, nullptr, 0);
    if (rec->F_p_C > allowed + Eps) {
      if (list)
        Print_List_Text(list, "%sVorspannkraft überschreitet zul. Vorspannkraft (F%sp,C%s = %.1lf kN > zul F%sp,C%s = %.1lf kN) %s\n"_cp,
                        Line_Prefix, Sub, Reset, rec->F_p_C * 0.001, Sub, Reset, allowed * 0.001, Get_Failure_Mark());
      return 1;
    }
  }
  return invalid;
}

Gk15_Rec* Gk15_Clear_Results(Gk15_Rec* rec) {
  if (rec) rec->A_eff = rec->sigma_m_zul = rec->F_c_e_Rd = rec->eta_e = rec->U_bolts = 0.0;
  return rec;
}

int Gk15_Take_Partial_Factors(Gk15_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  return 0;
}

int Gk15_Init_Standard(Gk15_Rec* rec) {
  if (!rec) return 0;
  Gk15_Init(rec);
  Gk15_Take_Partial_Factors(rec);
  rec->approval = 1;
  rec->t_fb = 10.7;
  rec->layer.b = 130.0;
  rec->layer.l = 320.0;
  rec->layer.t = 10.0;
  rec->n_sr = 2;
  rec->n_s = 2;
  rec->uniform_bolt_forces = 1;
  rec->gamma_Me = 1.0;
  rec->z_se = 160.0;
  rec->t_p = 20.0;
  rec->h_b = 300.0;
  rec->z_sb = 150.0;
  rec->u_e = 10.0;
  rec->F_r[0] = rec->F_r[1] = 22e3;
  rec->z_r[0] = -105.0;
  rec->z_r[1] = 105.0;
  Set_Fastener_Standard(&rec->fastener);
  rec->F_p_C = 80e3;
  rec->N_k = 20e3;
  rec->M_k = -30e6;
  rec->V_Ed = 0.0;
  return 0;
}

int Gk15_Copy(const Gk15_Rec* src, Gk15_Rec* dst) {
  if (!dst) return 0;
  Gk15_Init(dst);
  if (!src) return 0;
  const Gk15_Rec results = *dst;
  *dst = *src;
  Copy_Plate_Rec(&src->layer, &dst->layer);
  Copy_Fastener_Rec(&src->fastener, &dst->fastener);
  dst->A_eff = results.A_eff;
  dst->sigma_m_zul = results.sigma_m_zul;
  dst->F_c_e_Rd = results.F_c_e_Rd;
  dst->eta_e = results.eta_e;
  dst->U_bolts = results.U_bolts;
  return 0;
}

int Gk15_Write(FILE* file, const Gk15_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  const int n = Rows(rec);
  Gk_Write(file, &failed, " %d\n", Gk15_Version);
  Gk_Write(file, &failed, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->gamma_Me, rec->genormt,
           rec->gamma_M0, rec->gamma_M2, rec->uniform_bolt_forces, rec->n_sr, n, rec->F_p_C, rec->N_k, rec->M_k, rec->V_Ed,
           rec->z_se, rec->t_p, rec->t_fb, rec->h_b, rec->u_e, rec->z_sb);
  for (int i = 0; i < n; ++i) Gk_Write(file, &failed, " %lf %lf", rec->F_r[i], rec->z_r[i]);
  if (n > 0) Gk_Write(file, &failed, "\n");
  if (Write_Plate_Rec(file, &rec->layer)) failed = 1;
  if (Write_Fastener_Rec(file, &rec->fastener)) failed = 1;
  Gk_Write(file, &failed, " %lf", rec->a_p);
  Gk_Write(file, &failed, " %d\n", rec->approval);
  return failed;
}

int Gk15_Read(FILE* file, Gk15_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk15_Version, &version)) return 1;
  double* d1[] = {&rec->gamma_Me};
  double* d2[] = {&rec->gamma_M0, &rec->gamma_M2};
  double* d3[] = {&rec->F_p_C, &rec->N_k, &rec->M_k, &rec->V_Ed, &rec->z_se, &rec->t_p, &rec->t_fb, &rec->h_b, &rec->u_e, &rec->z_sb};
  for (double* v : d1)
    if (Gk_Read_Double(file, v)) return 1;
  if (Gk_Read_Int(file, &rec->genormt)) return 1;
  for (double* v : d2)
    if (Gk_Read_Double(file, v)) return 1;
  if (Gk_Read_Int(file, &rec->uniform_bolt_forces) || Gk_Read_Int(file, &rec->n_sr) || Gk_Read_Int(file, &rec->n_s)) return 1;
  if (rec->n_s < 0 || rec->n_s > Gk_Max_Rows) return 1;  // a row count the arrays cannot hold
  for (double* v : d3)
    if (Gk_Read_Double(file, v)) return 1;
  for (int i = 0; i < rec->n_s; ++i)
    if (Gk_Read_Double(file, &rec->F_r[i]) || Gk_Read_Double(file, &rec->z_r[i])) return 1;
  if (Read_Plate_Rec(file, &rec->layer) || Read_Fastener_Rec(file, &rec->fastener)) return 1;
  if (version >= 1 && Gk_Read_Double(file, &rec->a_p)) return 1;
  if (version >= 2 && Gk_Read_Int(file, &rec->approval)) return 1;
  return 0;
}

int Gk15_Print_Input(const Gk15_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sThermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH", Line_Prefix);
  Print_List_Text(list, ", Zulassung bis %s", rec->approval == 1 ? "2029" : "2016");
  Print_List_Text(list, "):\n");
  {
    Gk_Indent indent(list);
    Print_Plate_Rec(&rec->layer, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length, detail, "e");
    Print_List_Text(list, "%sMaterialsicherheitsbeiwert %s%sMe%s = %.2lf\n", Line_Prefix, Sym::Gamma, Sub, Reset, rec->gamma_Me);
  }
  Print_List_Text(list, "%sTräger:  Höhe h%sb%s = %.1lf mm,  Flanschdicke t%sfb%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset,
                  rec->h_b, Sub, Reset, rec->t_fb);
  Print_List_Text(list, "%sStirnblech:  Blechdicke t%sp%s = %.1lf mm", Line_Prefix, Sub, Reset, rec->t_p);
  if (rec->a_p > 0.1) Print_List_Text(list, ",  Schweißnahtdicke Träger-Stirnblech a%sp%s = %.1lf mm"_cp, Sub, Reset, rec->a_p);
  Print_List_Text(list, "\n%sVerbindungsmittel:\n", Line_Prefix);
  {
    Gk_Indent indent(list);
    if (rec->a_p > 0.1)
      Print_List_Text(list, "%sSchweißnaht zwischen Trägerflansch und Stirnblech, Dicke a%sp%s = %.1lf mm\n"_cp, Line_Prefix, Sub,
                      Reset, rec->a_p);
    Print_List_Text(list, "%sSchrauben, ", Line_Prefix);
    Print_Fastener_Rec(&rec->fastener, -1, 14, list, detail);
    Print_List_Text(list, "%sn%ss%s = %d Schraubenreihen mit je n%ssr%s = %d Schrauben je Reihe\n", Line_Prefix, Sub, Reset, Rows(rec),
                    Sub, Reset, rec->n_sr);
    if (rec->uniform_bolt_forces) {
      Print_List_Text(list, "%seinheitliche Schraubenkräfte\n"_cp, Line_Prefix);
    } else {
      Print_List_Text(list, "%sSchraubenkraft F%sr%s, Schraubenachsenabstand z%sr%s:\n"_cp, Line_Prefix, Sub, Reset, Sub, Reset);
      for (int i = 0; i < Rows(rec); ++i)
        Print_List_Text(list, "%sReihe %d: %sF%sr,%d%s = %.1lf kN  %sz%sr,%d%s = %.1lf mm\n", Line_Prefix, i + 1, Tab, Sub, i + 1,
                        Reset, rec->F_r[i] * 0.001, Tab, Sub, i + 1, Reset, rec->z_r[i]);
    }
    if (rec->uniform_bolt_forces)
      Print_List_Text(list, "%sVorspannkraft je Schraube F%sp,C%s = %.1lf kN\n", Line_Prefix, Sub, Reset, rec->F_p_C * 0.001);
    if (rec->V_Ed > 0.001)
      Print_List_Text(list, "%sMaterialsicherheitsbeiwerte %s%sM0%s = %.2lf,  %s%sM2%s = %.2lf%s\n", Line_Prefix, Sym::Gamma, Sub,
                      Reset, rec->gamma_M0, Sym::Gamma, Sub, Reset, rec->gamma_M2, Gk_Factor_Tag(rec->genormt));
  }
  Print_List_Text(list, "%sSchnittgrößen (Vorzeichen EC3-konform):\n"_cp, Line_Prefix);
  Gk_Indent indent(list);
  Print_List_Text(list, "%sAbstand der Systemachse von Oberkante Trennschicht z%sse%s = %.1lf mm\n", Line_Prefix, Sub, Reset,
                  rec->z_se);
  Print_List_Text(list, "%sNormalkraft, Biegemoment in der Systemachse (charakteristisch) N%sk%s = %.1lf kN,  M%sk%s = %.1lf kNm\n",
                  Line_Prefix, Sub, Reset, rec->N_k * 0.001, Sub, Reset, rec->M_k * 1e-6);
  if (rec->V_Ed > 0.001)
    Print_List_Text(list, "%sQuerkraft am Stirnblech (design) V%sEd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, rec->V_Ed * 0.001);
  return 0;
}

const Basic_Component_Operations Gk15_Operations = {
    [](void* r, FILE* l, int d) { return Gk15_Compute(static_cast<Gk15_Rec*>(r), l, d); },
    [](void* r) { return Gk15_Init(static_cast<Gk15_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk15_Check(static_cast<Gk15_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk15_Clear_Results(static_cast<Gk15_Rec*>(r)); },
    [](void* r) { return Gk15_Take_Partial_Factors(static_cast<Gk15_Rec*>(r)); },
    [](void* r) { return Gk15_Init_Standard(static_cast<Gk15_Rec*>(r)); },
    [](const void* s, void* d) { return Gk15_Copy(static_cast<const Gk15_Rec*>(s), static_cast<Gk15_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk15_Write(f, static_cast<const Gk15_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk15_Read(f, static_cast<Gk15_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk15_Print_Input(static_cast<const Gk15_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk15_Sketch_Extents(static_cast<const Gk15_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk15_Rec, Gk15_Draw_Sketch>,
};
