#include "components/separation_layer_component.h"

#include <algorithm>
#include <cmath>
#include <string>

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
  // Without a bolt in the compressed zone the shear is taken by one row of bolts.
  const int n = n_d > 0 ? n_d : std::max(rec->n_sr, 1);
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
      if (detail >= 2) Print_List_Text(list, ", t%se%s = %.1lf mm, n%sd%s = %d", Sub, Reset, t_e, Sub, Reset, n);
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

// The layer from the record: its axis at the half length, the rows' positions about it.
// false when the layer has no length or width.
bool Layer_Of(const Gk15_Rec* rec, Layer* L) {
  L->l = rec->layer.l;
  L->h = L->l / 2.0;
  L->b = rec->layer.b;
  L->t = rec->layer.t;
  L->e = rec->z_se - L->h;
  L->n = Rows(rec);
  if (L->l < Eps || L->b < Eps) return false;
  for (int i = 0; i < L->n; ++i) L->z[i] = rec->z_r[i] + L->e;
  return true;
}

// The forces about the layer axis and the elastic stresses at its edges (o top, u bottom).
struct Layer_Forces {
  double M, F_p_sum, N1;
  double s_o, s_u;
  bool top, bottom;  // which edge is the more compressed
};

// 2.–3. Forces about the layer axis, with the preload of every bolt, and the elastic edge stresses.
Layer_Forces Layer_Forces_Of(const Gk15_Rec* rec, const Layer& L) {
  const double h = L.h, l = L.l, b = L.b;
  Layer_Forces f;
  f.M = rec->M_k + rec->N_k * L.e;
  f.F_p_sum = L.n * rec->n_sr * rec->F_p_C;
  f.N1 = f.F_p_sum + rec->N_k;
  const double sigma_a = -f.N1 / (b * l);
  const double k = 12.0 * f.M / (b * l * l * l);
  f.s_o = sigma_a + k * h, f.s_u = sigma_a - k * h;
  if (std::fabs(k * l) < 0.01) f.s_o = f.s_u = 0.5 * (f.s_o + f.s_u);
  f.top = f.s_o < f.s_u - Eps;
  f.bottom = f.s_u < f.s_o - Eps;
  return f;
}

// The compression zone: the zero line z0, the zone's length h0 and the compressed edge z; a
// layer without compression is lifted.
struct Compression_Zone {
  double z0, h0, z;
  bool lifted = false;
  const char* lifted_text = "";
};

// 4. The compression zone.
Compression_Zone Compression_Zone_Of(const Layer& L, const Layer_Forces& f) {
  const double h = L.h, l = L.l, s_o = f.s_o, s_u = f.s_u;
  Compression_Zone c;
  c.z0 = h, c.h0 = 0.0, c.z = h;
  if (!(s_o <= -Eps) && !(s_u <= -Eps)) {
    c.lifted = true;
    c.lifted_text = " nur Zugspannungen vorhanden";
    return c;
  }
  double x = l;
  if (std::fabs(s_o - s_u) > Eps) {
    x = s_o / (s_o - s_u) * l;
    c.z0 = x - h;
  }
  if (s_u < s_o) {
    c.h0 = h - c.z0;
    c.z = -h;
    // A zero line above the top with the bottom more compressed: the whole layer is in
    // compression (the mirror of a zero line below the bottom).
    if (x < 0.0) x = 0.0;
  } else {
    c.h0 = std::fabs(s_o - s_u) > Eps ? x : l;
    c.z = h;
  }
  c.h0 = std::clamp(c.h0, 0.0, l);
  if (x < 0.0 || c.h0 < Eps) {
    c.lifted = true;
    c.lifted_text = " keine Druckzone vorhanden";
  }
  return c;
}

// The bolts' tension on the tension side of the zero line, its moment about the layer axis and
// the preload's moment.
struct Bolt_Tension {
  double sum_F = 0.0, sum_Fz = 0.0, sum_Fpz = 0.0;
  int rows_in_tension = 0;
};

// 5. Bolt tension on the tension side of the zero line: the rows' own forces, or the elastic
// tension resultant shared evenly by the rows.
Bolt_Tension Bolt_Tension_Of(const Gk15_Rec* rec, const Layer& L, const Layer_Forces& f, const Compression_Zone& c) {
  Bolt_Tension t;
  const double z0 = c.z0, z = c.z, l = L.l;
  auto tension_side = [&](double zi) { return f.top ? zi > z0 : f.bottom ? zi < z0 : false; };
  double z_mean = 0.0;
  for (int i = 0; i < L.n; ++i) {
    if (!tension_side(L.z[i])) continue;
    if (rec->uniform_bolt_forces) {
      ++t.rows_in_tension;
      z_mean += L.z[i];
    } else if (rec->F_r[i] > Eps) {
      ++t.rows_in_tension;
      t.sum_F += rec->F_r[i];
      t.sum_Fz += rec->F_r[i] * L.z[i];
    }
  }
  if (rec->uniform_bolt_forces) {
    double T = (z0 - z) * f.N1 / l + 6.0 * f.M * (z0 * z0 - z * z) / (l * l * l);
    if (f.bottom) T = -T;
    if (T > Eps && t.rows_in_tension > 0) {
      t.sum_F = T;
      t.sum_Fz = T * z_mean / t.rows_in_tension;
    }
  }
  double sum_z = 0.0;
  for (int i = 0; i < L.n; ++i) sum_z += L.z[i];
  if (std::fabs(sum_z) > 0.1) t.sum_Fpz = rec->n_sr * rec->F_p_C * sum_z;
  return t;
}

// The preload's terms of the formulas of h_m and σ_m, formatted apart: the formatter's text is
// overwritten by its next call.
std::string Preload_Moment_Term(const Gk15_Rec* rec, const Bolt_Tension& t) {
  if (std::fabs(t.sum_Fpz) <= Eps) return "";
  return Format_Static_Text("+%d%sF%sp,C%s%s%sz%sr,i%s", rec->n_sr, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sym::Sum,
                            Sub, Reset);
}
std::string Preload_Force_Term(const Gk15_Rec* rec) {
  return rec->F_p_C > Eps ? Format_Static_Text("+%sF%sp,C%s", Sym::Sum, Sub, Reset) : "";
}

// The derivation of the effective length in full detail: the forces, the stresses and zero
// line or the bolts' tension, the formula and its limit to h0.
void Print_Effective_Length(const Gk15_Rec* rec, const Layer& L, const Layer_Forces& f, const Compression_Zone& c,
                            const Bolt_Tension& t, double h_m_formula, bool limited, FILE* list) {
  const double M = f.M, h = L.h, z0 = c.z0;
  Print_List_Text(list, "%s%seffektive Trennschichtlänge:%s\n"_cp, Line_Prefix, Emphasis, Reset);
  Gk_Indent indent(list);
  if (rec->uniform_bolt_forces && t.rows_in_tension > 0)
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
                    Line_Prefix, rec->F_p_C > Eps ? " (einschl. Vorspannung)" : "", Sym::Sigma, Sub, Reset, f.s_o, Sym::Sigma,
                    Sub, Reset, f.s_u);
    Print_List_Text(list, "%sNulldurchgang bzgl. der Trennschichtachse z%s0%s = %.1lf mm", Line_Prefix, Sub, Reset, z0);
    if (z0 > h - Eps) Print_List_Text(list, " %s h (überdrückt)"_cp, Sym::Greater_Equal);
    if (z0 < -h - Eps) Print_List_Text(list, " %s -h (überdrückt)"_cp, Sym::Less_Equal);
    Print_List_Text(list, "\n");
    Print_List_Text(list, "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) %sF%sr,i%s = %.1lf kN,  %s(F%sr,i%s%sz%sr,i%s) = %.2lf kNm\n",
                    Line_Prefix, t.rows_in_tension, t.rows_in_tension == 1 ? "" : "n", Sym::Sum, Sub, Reset, t.sum_F * 0.001,
                    Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset, t.sum_Fz * 1e-6);
    if (rec->F_p_C > Eps) {
      Print_List_Text(list, "%sVorspannkraft insgesamt %sF%sp,C%s = n%s%d%sF%sp,C%s = %.1lf kN", Line_Prefix, Sym::Sum, Sub,
                      Reset, Mult_Dot_Markup, rec->n_sr, Mult_Dot_Markup, Sub, Reset, f.F_p_sum * 0.001);
      if (std::fabs(t.sum_Fpz) > Eps)
        Print_List_Text(list, ",  %d%sF%sp,C%s%s%sz%sr,i%s = %.1lf kNm", rec->n_sr, Mult_Dot_Markup, Sub, Reset,
                        Mult_Dot_Markup, Sym::Sum, Sub, Reset, t.sum_Fpz * 1e-6);
      Print_List_Text(list, "\n");
    }
  } else {
    Print_List_Text(list, "%sSchraubenzugkraft %sF%sr,i%s = %.1lf kN,  %s(F%sr,i%s%sz%sr,i%s) = %.1lf kNm\n", Line_Prefix,
                    Sym::Sum, Sub, Reset, t.sum_F * 0.001, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset, t.sum_Fz * 1e-6);
  }
  const std::string preload_moment = Preload_Moment_Term(rec, t), preload_force = Preload_Force_Term(rec);
  Print_List_Text(list, "%seffektive Trennschichtlänge h%sm%s = %s2%s(z + (M+%s(F%sr,i%s%sz%sr,i%s)%s)/(N+%sF%sr,i%s%s)) = %.1lf mm,  z = %.1lf mm\n"_cp,
                  Line_Prefix, Sub, Reset, f.bottom ? "-" : "", Mult_Dot_Markup, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub,
                  Reset, preload_moment.c_str(), Sym::Sum, Sub, Reset, preload_force.c_str(), h_m_formula, c.z);
  if (limited)
    Print_List_Text(list, "%sh%sm%s > h%s0%s %s h%sm%s = h%s0%s = %.1lf mm\n", Line_Prefix, Sub, Reset, Sub, Reset, Sym::Arrow,
                    Sub, Reset, Sub, Reset, c.h0);
}

// 6. The effective length: twice the distance of the compression resultant from the edge, at
// most the compression zone. *N2 the compression resultant, *h_m_full the length before that
// limit.
double Effective_Length(const Gk15_Rec* rec, const Layer& L, const Layer_Forces& f, const Compression_Zone& c,
                        const Bolt_Tension& t, FILE* list, int detail, double* N2, double* h_m_full) {
  *N2 = f.N1 + t.sum_F;
  const double moment = f.M + t.sum_Fz + t.sum_Fpz;
  double h_m;
  if (std::fabs(*N2) <= Eps) {
    h_m = c.h0;
  } else {
    h_m = 2.0 * c.z + 2.0 * moment / *N2;
    if (f.bottom) h_m = -h_m;
  }
  const double h_m_formula = h_m;
  *h_m_full = h_m;
  const bool limited = h_m > c.h0 + 0.01;
  h_m = std::min(h_m, c.h0);
  if (list && detail >= 2) Print_Effective_Length(rec, L, f, c, t, h_m_formula, limited, list);
  return h_m;
}

// The check of the layer's mean compressive stress against the approval's allowable stress.
struct Layer_Check {
  double sigma_m, sigma_md;
  int count, n_d;      // rows and bolts in the effective compression zone
  double A_h, U_h, S;  // a hole's area and perimeter, the shape factor
  double zul, limit, raw;
  std::string formula;  // kept: the formatter's text is overwritten by its next call
  double eta;
};

// 7.–11. The mean compressive stress, the resultant spread over twice its distance from the
// compressed edge (h_m before its limit to the compression zone), the bolts in the zone used
// (their holes are deducted from the pad), the shape factor, the allowable stress of the
// approval and the utilisation; writes σ_m,zul and η_e into the record.
Layer_Check Check_Layer_Stress(Gk15_Rec* rec, const Layer& L, const Layer_Forces& f, double h_m, double h_m_full,
                               double N2) {
  const double h = L.h, b = L.b;
  Layer_Check c;
  c.sigma_m = N2 / (b * (std::fabs(h_m_full) > Eps ? h_m_full : h_m));
  c.count = 0;
  for (int i = 0; i < L.n; ++i) {
    const double zi = L.z[i];
    if (f.top ? zi < h_m - (h + Eps) : f.bottom ? zi > (h + Eps) - h_m : std::fabs(zi) < h_m / 2.0 - Eps) ++c.count;
  }
  c.n_d = c.count * rec->n_sr;
  const double d_h = rec->fastener.d + rec->fastener.delta_d;
  c.A_h = Pi * d_h * d_h / 4.0, c.U_h = Pi * d_h;
  const double D = L.t * (2.0 * (h_m + b) + c.n_d * c.U_h);
  c.S = std::fabs(D) <= Eps ? 0.0 : (b * h_m - c.n_d * c.A_h) / D;
  const double S = c.S;
  if (rec->approval == 0) {
    c.raw = std::fabs(D) <= Eps ? 1.0 / 0.7 : (S * S + S + 1.0) / 0.7;
    c.limit = 30.0;
    c.formula = "(S²+S+1)/0.7"_cp;
  } else if (L.t >= 20.0 - Eps) {
    c.raw = S > 0.0 ? 34.2 * std::pow(S, 0.70) : 0.0;
    c.limit = 63.0;
    c.formula = Format_Static_Text("34.2%sS%s0.70%s", Mult_Dot_Markup, Sup, Reset);
  } else {
    c.raw = S > 0.0 ? 16.2 * std::pow(S, 0.75) : 0.0;
    c.limit = 42.0;
    c.formula = Format_Static_Text("16.2%sS%s0.75%s", Mult_Dot_Markup, Sup, Reset);
  }
  c.zul = std::min(c.raw, c.limit);
  rec->sigma_m_zul = c.zul;
  c.sigma_md = rec->approval == 0 ? c.sigma_m : 1.4 * c.sigma_m;
  double eta = c.zul > 0.0 ? c.sigma_md / c.zul : 1e10;
  eta = Tolerated_Utilisation(eta);
  rec->eta_e = eta;
  c.eta = eta;
  return c;
}

// The utilisation line's formula, value, relation and mark.
void Print_Layer_Utilisation(FILE* list, const char* sub, double eta) {
  Print_List_Text(list, "%s%s%s/%s%s%s,zul%s = %.3lf  %s  1  %s\n", Sym::Sigma, Sub, sub, Sym::Sigma, Sub, sub, Reset, eta,
                  Relation_Symbol_Le(eta, 1.0), eta <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

// 12. Printout of the layer.
void Print_Layer_Check(const Gk15_Rec* rec, const Layer_Forces& f, const Bolt_Tension& t, const Layer_Check& c, double h_m,
                       FILE* list, int detail) {
  if (detail == 1) {
    Print_List_Text(list, "%seffektive Trennschichtlänge h%sm%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, h_m);
    Print_List_Text(list, "%smittlere Druckspannung %s%sm%s = %.2lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma, Sub, Reset, c.sigma_m);
  } else if (detail >= 2) {
    Gk_Indent indent(list);
    const std::string moment = Preload_Moment_Term(rec, t), force = Preload_Force_Term(rec);
    const std::string N = Format_Static_Text("(N+%sF%sr,i%s%s)", Sym::Sum, Sub, Reset, force.c_str());
    Print_List_Text(list, "%smittlere Druckspannung %s%sm%s = %s%s² / (b%se%s%s[2%sz%s%s + 2%s(M+%s(F%sr,i%s%sz%sr,i%s)%s)]) = %.2lf N/mm²\n"_cp,
                    Line_Prefix, Sym::Sigma, Sub, Reset, f.bottom ? "-" : "", N.c_str(), Sub, Reset, Mult_Dot_Markup,
                    Mult_Dot_Markup, Mult_Dot_Markup, N.c_str(), Mult_Dot_Markup, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub,
                    Reset, moment.c_str(), c.sigma_m);
  }
  const char* sub = rec->approval == 0 ? "m" : "md";
  if (detail >= 1) {
    Print_List_Text(list, "%s%sNachweis der Trennschicht%s:\n", Line_Prefix, Emphasis, Reset);
    Gk_Indent indent(list, detail >= 2);
    if (detail >= 2) {
      Print_List_Text(list, "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n%sd%s = %d\n", Line_Prefix,
                      c.count, c.count == 1 ? "" : "n", Sub, Reset, c.n_d);
      Print_List_Text(list, "%sFormfaktor S = (h%sm%s%sb%se%s-n%sd%s%sA%ss%s) / (t%se%s%s(2%s(h%sm%s+b%se%s)+n%sd%s%sU%ss%s)) = %.3lf",
                      Line_Prefix, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub,
                      Reset, Mult_Dot_Markup, Mult_Dot_Markup, Sub, Reset, Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sub,
                      Reset, c.S);
      Print_List_Text(list, ", A%ss%s = %s%s(d+%sd)²/4 = %.1lf mm², U%ss%s = %s%s(d+%sd) = %.1lf mm\n"_cp, Sub, Reset, Sym::Pi,
                      Mult_Dot_Markup, Sym::Delta, c.A_h, Sub, Reset, Sym::Pi, Mult_Dot_Markup, Sym::Delta, c.U_h);
      Print_List_Text(list, "%szulässige mittlere Druckspannung %s%s%s,zul%s = %s = %.2lf N/mm²  %s  %.0lf N/mm²"_cp,
                      Line_Prefix, Sym::Sigma, Sub, sub, Reset, c.formula.c_str(), c.raw, Relation_Symbol_Le(c.raw, c.limit),
                      c.limit);
      if (c.raw > c.limit)
        Print_List_Text(list, "  %s %s%s%s,zul%s = %.2lf N/mm²"_cp, Sym::Arrow, Sym::Sigma, Sub, sub, Reset, c.zul);
      Print_List_Text(list, "\n");
      if (rec->approval != 0)
        Print_List_Text(list, "%sBemessungsspannung %s%smd%s = %.2lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma, Sub, Reset, c.sigma_md);
    } else {
      Print_List_Text(list, "%sFormfaktor S = %.3lf für %d Schrauben im Druckbereich\n"_cp, Line_Prefix, c.S, c.n_d);
      Print_List_Text(list, "%szulässige mittlere Druckspannung %s%s%s,zul%s = %.2lf N/mm²\n"_cp, Line_Prefix, Sym::Sigma, Sub,
                      sub, Reset, c.zul);
    }
    // Within the block: the indent's end would break the line.
    Print_List_Text(list, "%sAuslastung der Trennschicht ", Line_Prefix);
    Print_Layer_Utilisation(list, sub, c.eta);
  } else {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_Layer_Utilisation(list, sub, c.eta);
  }
}

}  // namespace

double Analyse_Separation_Layer(Gk15_Rec* rec, FILE* list, int detail) {
  if (!rec) return -1.0;
  // 1. No load.
  if (std::fabs(rec->N_k) < Eps && std::fabs(rec->M_k) < Eps && rec->F_p_C < Eps) return 0.0;
  Layer L;
  if (!Layer_Of(rec, &L)) return -1.0;
  const Layer_Forces f = Layer_Forces_Of(rec, L);
  const Compression_Zone zone = Compression_Zone_Of(L, f);
  double h_m = 0.0;
  int n_d = 0;
  if (!zone.lifted) {
    const Bolt_Tension t = Bolt_Tension_Of(rec, L, f, zone);
    double N2 = f.N1, h_m_full = 0.0;
    h_m = Effective_Length(rec, L, f, zone, t, list, detail, &N2, &h_m_full);
    if (h_m < Eps) {
      if (list)
        Print_List_Text(list, "%sFehler: kein Druckbereich vorhanden %s\n", Line_Prefix, Get_Failure_Mark());
      return -1.0;
    }
    const Layer_Check c = Check_Layer_Stress(rec, L, f, h_m, h_m_full, N2);
    n_d = c.n_d;
    if (list) Print_Layer_Check(rec, f, t, c, h_m, list, detail);
    if (c.eta > 1.0) return -1.0;
  } else if (list && detail >= 1) {
    Print_List_Text(list, "%sTrennschicht überzogen:%s  %s  effektive Trennschichtlänge h%sm%s = 0\n"_cp, Line_Prefix,
                    zone.lifted_text, Sym::Arrow, Sub, Reset);
  }
  // 13. The bolts in the compressed zone.
  if (std::fabs(rec->V_Ed) > Eps && Verify_Layer_Bolts(rec, n_d, list, detail)) return -1.0;
  return zone.lifted ? 0.0 : h_m;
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
