#include "components/column_flange_bending.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "components/backing_plate_reach.h"
#include "components/component_calculations.h"
#include "components/component_support.h"
#include "components/row_groups.h"
#include "components/tstub_lengths.h"
#include "components/tstub_record.h"
#include "components/tstub_resistance.h"
#include "components/tstub_text.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/record_version.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/bolt_rows_at_stiffeners.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/message_box.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "components/component_sketches.h"

namespace {

const char* const P = Line_Prefix;
const char* const H = Gk_Markup::Emphasis;
constexpr int N = Gk_Max_Rows;


double kN(double v) { return v * 0.001; }

// ---- welded case ----------------------------------------------------------------------------

int Compute_Welded(Gk4_Rec* r, FILE* list, int detail) {
  const double t_fc = r->column_flange.t, t_fb = r->beam_flange.t, b_fb = r->beam_flange.b;
  const double f_y_fc = r->column_flange.material.f_y, f_y_fb = r->beam_flange.material.f_y,
               f_u_fb = r->beam_flange.material.f_u;
  if (t_fb < 0.001 || f_y_fb < 0.001 || f_u_fb < 0.001 || r->gamma_M0 < 0.001) {
    if (list) Print_Failure_Line(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
    return 1;
  }
  const double k_raw = (t_fc / t_fb) * (f_y_fc / f_y_fb);
  const double k = std::min(k_raw, 1.0);
  if (list && detail >= 2)
    Print_Tstub_Text(list, "%sBeiwert k = (t_{f}/t_{p})·(f_{y,f}/f_{y,p}) = %.2lf %s 1.0 ⇒ k = %.2lf,  f_{y,f} = %.1lf N/mm²,  f_{y,p} = %.1lf N/mm²,  t_{p} = %.1lf mm\n",
                     P, k_raw, Relation_Symbol_Le(k_raw, 1.0), k, f_y_fc, f_y_fb, t_fb);
  double b_eff = r->t_wc + 2.0 * r->s_c + 7.0 * k * t_fc;
  if (list && detail >= 1) {
    Print_Tstub_Text(list, "%swirksame Breite für steifenlose Anschlüsse an Flansche b_{eff} = t_{w} + 2·s + 7·k·t_{f} = %.1lf mm,  s = %.1lf mm",
                     P, b_eff, r->s_c);
    if (detail == 1) Print_Tstub_Text(list, ",  k = %.2lf", k);
    Print_List_Text(list, "\n");
  }
  if (b_eff > b_fb) {
    b_eff = b_fb;
    if (list && detail >= 1) {
      List_Indent_Scope in(true);
      Print_Tstub_Text(list, "%sb_{eff} > b_{p} ⇒ b_{eff} = b_{p} = %.1lf mm\n", P, b_eff);
    }
  }
  const double limit = (f_y_fb / f_u_fb) * b_fb;
  if (b_eff < limit - 0.001) {
    r->b_eff_b_fc = 0;
    if (list) {
      Print_Tstub_Text(list, "%sb_{eff} = %.2lf mm %s<%s (f_{y,p}/f_{u,p})·b_{p} = %.1lf mm", P, b_eff, H, Gk_Markup::Reset, limit);
      if (detail >= 2) Print_Tstub_Text(list, ",  f_{u,p} = %.1lf N/mm²,  b_{p} = %.1lf mm", f_u_fb, b_fb);
      Print_Tstub_Text(list, "   ⇒ Verfahren nicht anwendbar %s\n", Get_Failure_Mark());
      Print_Failure_Line(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
    }
    return 1;
  }
  if (r->a > 0.1 && r->gamma_M0 > 0.1 && r->gamma_M2 > 0.1) {
    const double F_Ed = b_fb * t_fb * f_y_fb / r->gamma_M0;
    if (list && detail >= 2) {
      Print_List_Text(list, "%s%sNachweis der Schweißnähte\n"_cp, P, H);
      Print_Tstub_Text(list, "%sFließbeanspruchbarkeit des Flanschs F_{Ed} = b_{p}·t_{p}·f_{yp}/γ_{M0} = %.2lf kN\n", P, kN(F_Ed));
    }
    const double f_1w = Calc_Weld_Strength_Directional(&r->beam_flange, &r->beam_flange, r->gamma_M2,
                                                       detail >= 1 ? list : nullptr, detail);
    const double F_Rd = std::sqrt(2.0) * f_1w * r->a * b_fb;
    const double U = Tolerated_Utilisation(F_Rd > 0.001 ? F_Ed / F_Rd : 1.0e9);
    if (list && detail >= 1) {
      Print_Tstub_Text(list, "%sTragfähigkeit der Schweißnähte:  F_{Rd} = 2^{1/2}·f_{1w,d}·a·l_{eff} = %.2lf kN", P, kN(F_Rd));
      if (detail >= 2) Print_Tstub_Text(list, ",  l_{eff} = b_{p} = %.1lf mm,  a = %.1lf mm", b_fb, r->a);
      Print_Tstub_Text(list, "\n%sNachweis: F_{Ed}/F_{Rd} = %.3lf %s 1 %s\n", P, U, U > 1.0 ? ">" : Gk_Symbol::Less_Equal,
                       Get_Utilisation_Mark(U));
    }
    if (U > 1.0) {
      r->b_eff_b_fc = 0;
      r->F_t_fc_Rd = 0;
      if (list) {
        Print_Tstub_Text(list, "%sU > 1 ⇒ Verfahren nicht anwendbar %s\n", P, Get_Failure_Mark());
        Print_Failure_Line(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
      }
      return 1;
    }
  }
  r->b_eff_b_fc = b_eff;
  if (b_eff <= 0.001) {
    if (list) Print_Failure_Line(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
    return 1;
  }
  r->F_t_fc_Rd = b_eff * t_fb * f_y_fb / r->gamma_M0;
  if (list) {
    if (detail >= 1) {
      Print_Tstub_Text(list, "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung\n", P, H, detail >= 2 ? " und effektive Länge"_cp : "");
      List_Indent_Scope in(true);
      Print_Tstub_Text(list, "%sF_{t,fc,Rd} = (b_{eff,b,fc}·t_{fb}·f_{y,fb}) / γ_{M0} = %.1lf kN", P, kN(r->F_t_fc_Rd));
      if (detail >= 2) Print_Tstub_Text(list, ",  b_{eff,b,fc} = b_{eff} = %.1lf mm", b_eff);
      Print_List_Text(list, "\n");
    } else {
      Print_Tstub_Text(list, "%sTragfähigkeit eines Stützenflanschs mit Biegung  F_{t,fc,Rd} = %.1lf kN\n", P, kN(r->F_t_fc_Rd));
    }
  }
  return Tstub_Resistance_Verdict(r->F_t_fc_Rd, list);
}

// ---- bolted case ----------------------------------------------------------------------------

struct Layout {
  int n_eff = 0;
  double x[N + 1] = {};
  double s[N + 1] = {};
  double h[N + 1] = {};       // the zones of the stiffeners that hold a yield line
  double h_all[N + 1] = {};   // the zones of every stiffener, as if each of them counted
  double t[N + 1] = {};
  double a[N + 1] = {};
};

struct Bolted {
  Gk4_Rec* r;
  FILE* list;
  int detail;
  Layout lay;
  Tstub_Tension_Rec T;
  Partial_Factor_Rec pf{};
  double w_s = 0, b_fc = 0, d_p = 0;
  bool above_stiffener = false;  // the group above the first stiffener is being evaluated
};

// Bolts, gauge and edge distance of row i; false when the row's count is neither 2 nor 4.
bool Row_Bolts(Bolted& b, int i, int* n_sr, double* w, double* e) {
  Gk4_Rec* r = b.r;
  *e = r->e_2s;
  *w = 0;
  *n_sr = 2;
  if (r->n_b != 4) return true;
  const int count = r->row_bolts[i];
  if (count == 4) {
    *n_sr = 4;
    *w = r->w_2;
    return true;
  }
  if (count == 2) {
    if (r->row_pair[i]) *e = r->e_2s + r->w_2;
    return true;
  }
  if (b.list && b.detail >= 1) Print_List_Text(b.list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", P, count, i + 1);
  return false;
}

// m_2 of row i (0 when the row is not next to a stiffener).
double Stiffener_Distance(Bolted& b, int i, double e, double w, bool print) {
  Gk4_Rec* r = b.r;
  if (!r->stiffeners) return 0;
  if (r->skip_last_row_stiffener && i == b.lay.n_eff - 1) return 0;
  const double m0 = Calc_Tstub_Distance_m(0, b.b_fc, r->t_wc, b.w_s, e + w, 0, 0, nullptr, 0);
  double m_2 = Calc_Row_Distance_To_Stiffener(i, b.lay.n_eff, b.lay.x, b.lay.h, r->n_stiff, b.lay.s);
  if (m_2 <= 0.001 && r->stiffeners_no_edge && print && b.list && b.detail >= 1) {
    // A stiffener that does not count would have made the row a row beside it: say why not.
    const double m_all = Calc_Row_Distance_To_Stiffener(i, b.lay.n_eff, b.lay.x, b.lay.h_all, r->n_stiff, b.lay.s);
    if (m_all > 0.001 && (m0 <= 0.001 || m_all <= 2.0 * m0 + 0.001))
      Print_Tstub_Text(b.list, "%sAbstand der Schraubenachse von der Steife m_{2} = %.1lf mm: Steife nicht wirksam ⇒ m_{2} = 0\n", P,
                       m_all);
  }
  if (m_2 > 0.001) {
    const bool next = m0 <= 0.001 || m_2 <= 2.0 * m0 + 0.001;
    if (print && b.list && b.detail >= 2) {
      Print_Tstub_Text(b.list, "%sAbstand der Schraubenachse von der Steife m_{2} = %.1lf mm", P, m_2);
      if (!next) Print_Tstub_Text(b.list, "  > 2·m = %.1lf mm ⇒ m_{2} = 0", 2.0 * m0);
      Print_List_Text(b.list, "\n");
    }
    if (!next) m_2 = 0;
  }
  return m_2 > 0.001 ? m_2 : 0;
}

// Four bolts not next to a stiffener (methods 0 and 1): the row counts with one pair.
void Reduce_Four_Bolts(Bolted& b, int i, int* n_sr, double* w, double* e, double m_2) {
  Gk4_Rec* r = b.r;
  if (*n_sr != 4 || m_2 > 0.001 || r->method_4 == 2) return;
  *n_sr = 2;
  *w = 0;
  *e = r->row_pair[i] ? r->e_2s + r->w_2 : r->e_2s;
  r->row_bolts[i] = 2;
  if (b.list && b.detail >= 2)
    Print_Tstub_Text(b.list, "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n", P,
                     r->row_pair[i] ? "Innen" : Tstub_Text("Außen").c_str());
}

void Fill_Row(Bolted& b, int n_sr, int alone, int inner, double m_2, double e, double e_1, double w, double p) {
  Tstub_Tension_Rec& T = b.T;
  Clear_Tstub_Tension_Geometry(&T);
  T.n_sr = n_sr;
  T.n_b = 1;
  T.rows_individually = alone;
  T.inner_row = inner;
  T.next_to_stiffener = m_2 > 0.001 ? 1 : 0;
  T.e = e;
  T.p = p;
  T.m_2 = m_2;
  T.e_1 = e_1;
  T.w = w;
  T.b_p = b.b_fc;
  if (T.next_to_stiffener) T.b_st = b.b_fc;
  if (n_sr == 4) T.method = b.r->method_4;
}

// Row i alone; 0 done, 1 not determinable (Compute ends), 2 skipped.
int Row_Alone(Bolted& b, int i) {
  Gk4_Rec* r = b.r;
  FILE* list = b.list;
  const int detail = b.detail;
  int n_sr;
  double w, e;
  if (!Row_Bolts(b, i, &n_sr, &w, &e)) return 2;
  const double m_2 = Stiffener_Distance(b, i, e, w, true);
  r->m_2_row[i] = m_2;
  Reduce_Four_Bolts(b, i, &n_sr, &w, &e, m_2);
  double e_1 = 0;
  bool end_row = false;
  if (i == 0) {
    end_row = true;
    e_1 = r->e_1s > 0.1 ? r->e_1s : 0;
  } else if (i == r->n_rows_group - 1) {
    end_row = true;
  }
  if (end_row && m_2 > 0.001 && (e_1 < 0.001 || r->e_st < 0.001)) end_row = false;
  if (list && detail >= 2) Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, e);
  Fill_Row(b, n_sr, 1, end_row ? 0 : 1, m_2, e, e_1, w, 0);
  const double m = Calc_Tstub_Distance_m(0, b.b_fc, r->t_wc, b.w_s, e + w, 0, 0, detail >= 2 ? list : nullptr, detail);
  r->m_row[i] = m;
  b.T.m = m;
  if (m < 0.001 || Check_Tstub_Spacing(&b.T, 0, b.d_p, detail >= 2 ? list : nullptr, 0)) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }
  Calc_Tstub_Effective_Lengths(&b.T, 0, b.d_p, list, detail, 1);
  const double cp = b.T.l_eff_1, nc = b.T.l_eff_2;
  if (cp < 0.001 || nc < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }
  r->l_eff_min_row[i] = std::min({r->l_eff_min_row[i], cp, nc});
  b.T.l_eff_1 = std::min(cp, nc);
  b.T.l_eff_2 = nc;
  if (list && detail >= 1) {
    Print_Tstub_Text(list, "%sfür Modus 1:  Σl_{eff,1} = l_{eff,1} = min(l_{eff,nc}, l_{eff,cp}) = %.1lf mm,  l_{eff,cp} = %.1lf mm\n", P,
                     b.T.l_eff_1, cp);
    Print_Tstub_Text(list, "%sfür Modus 2:  Σl_{eff,2} = l_{eff,2} = l_{eff,nc} = %.1lf mm\n", P, nc);
  }
  b.T.e_min = Calc_Tstub_Edge_Distance_emin(0, b.b_fc, r->b_ep, e, e_1, detail >= 2 ? list : nullptr, detail);
  if (b.T.e_min < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }
  b.T.m_used = m;
  if (Calc_Tstub_Tension_Resistance(&b.T, list, detail, 1)) {
    Print_Tstub_Resistance_Not_Determinable(list);
    return 1;
  }
  r->F_t_fc_Rd_row[i] = b.T.F_T_Rd;
  r->l_eff_row[i] = b.T.l_eff_1_used;
  r->l_eff_2_row[i] = b.T.psi_F;
  return 0;
}

// ---- the rows as parts of a group, for the group evaluator -----------------------------------

Bolted& Owner(void* o) { return *static_cast<Bolted*>(o); }

// p_min of a group from its first row: in the group above the first stiffener over its own
// pitches, otherwise up to the last row that may form groups.
double Smallest_Pitch(void* o, int a, int last) {
  Bolted& b = Owner(o);
  double p_min = 1.0e30;
  const int p_end = b.above_stiffener ? last - 1 : b.r->n_rows_group - 2;
  for (int k = a; k <= p_end && k < N; ++k) p_min = std::min(p_min, b.r->p[k]);
  return p_min > 1.0e29 ? 0 : p_min;
}

bool Ignore_Row(void* o, int i) {
  int n_sr;
  double w, e;
  return !Row_Bolts(Owner(o), i, &n_sr, &w, &e);
}

int Group_Row_Lengths(void* o, int k, int a, int last, double p, Row_Group_Row* row) {
  Bolted& b = Owner(o);
  Gk4_Rec* r = b.r;
  FILE* list = b.list;
  const int detail = b.detail;
  int n_sr;
  double w, e;
  Row_Bolts(b, k, &n_sr, &w, &e);  // an ignored row was left out before
  const double e_1 = (k == 0 && r->e_1s > 0.1) ? r->e_1s : 0;
  double m_2 = 0;
  if (r->stiffeners && (!b.above_stiffener || k == last)) m_2 = Stiffener_Distance(b, k, e, w, detail >= 2);
  r->m_2_row[k] = m_2;
  bool end = k == a || k == last;
  if (end && m_2 > 0.001 && (e_1 < 0.001 || r->e_st < 0.001)) end = false;
  Reduce_Four_Bolts(b, k, &n_sr, &w, &e, m_2);
  if (list && detail >= 2) {
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, e);
    if (p > 0.001) Print_Tstub_Text(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, p);
  }
  Fill_Row(b, n_sr, 0, end ? 0 : 1, m_2, e, e_1, w, p);
  const double m = Calc_Tstub_Distance_m(0, b.b_fc, r->t_wc, b.w_s + w, e, 0, 0, detail >= 2 ? list : nullptr, detail);
  b.T.m = m;
  if (m < 0.001 || Check_Tstub_Spacing(&b.T, 0, b.d_p, detail >= 2 ? list : nullptr, 0)) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }
  Calc_Tstub_Effective_Lengths(&b.T, 0, b.d_p, detail >= 2 ? list : nullptr, detail, 1);
  if (b.T.l_eff_1 < 0.001 || b.T.l_eff_2 < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }
  row->m = m;
  row->e = e;
  row->e_1 = e_1;
  return 0;
}

void Heading_Rows(void* o, int, int n) {
  Bolted& b = Owner(o);
  Print_Tstub_Text(b.list, "\n%shier: Anzahl Schraubenreihen n_{b} = %d%s\n", P, n, b.r->stiffeners ? " (zwischen den Steifen)" : "");
}

void Group_Tstub(void* o, const Row_Group_Row& last) {
  Bolted& b = Owner(o);
  b.T.rows_individually = 0;
  b.T.e_min = Calc_Tstub_Edge_Distance_emin(0, b.b_fc, b.r->b_ep, last.e, last.e_1, nullptr, 0);
  b.T.inner_row = 0;
  b.T.next_to_stiffener = 0;
}

const Row_Group_Rows Group_Rows = {Smallest_Pitch, nullptr, Ignore_Row, Group_Row_Lengths, Heading_Rows, Group_Tstub};

const Row_Group_Style Group_Style = {
    .closed_by_pitches =
        "%sAbstand der Schraubenreihen voneinander zu groß (p_{%d-%d} = %.1lf mm, p_{%d-%d} = %.1lf mm)  ⇒ Gruppe geschlossen\n",
    .closed_by_pitch = "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > Δp = %.1lf mm)  ⇒ Gruppe geschlossen\n",
    .part = "Stützenflansch"_cp,
    .of_part = "eines Stützenflanschs mit Biegung"_cp,
    .manual_value = "%sF_{t,fc,Rd} = %.2lf kN,  Σl_{eff} = %.1lf mm\n",
    .governing_value = "%sF_{t,fc,Rd} = %.1lf kN",
    .group_value = "%sF_{t,fc,Rd,%d-%d} = %.2lf kN",
    .indent_group = true,
    .indent_manual_value = false,
    // The rows passed their spacing checks; the group is computed from its sums.
    .group_spacing_check = false,
    .report_empty_governing = false,
    .test_governing = true,
    .rows_count_detail = 1,
};

Row_Group_Part Group_Part(Bolted& b) {
  Gk4_Rec* r = b.r;
  return {&Group_Rows, &Group_Style, &b, &b.T, b.list, b.detail, r->p, r->e_2s,
          {&r->F_t_fc_Rd_group, &r->l_eff_group, &r->n_rows_gov_group, &r->first_row_gov_group, r->F_t_fc_Rd_groups, r->l_eff_groups, r->group_first_row,
           r->group_last_row, r->F_t_fc_Rd_row, r->l_eff_min_row}};
}

// Groups of the range f … f + count − 1; returns −1 when Compute must end with 1, else the
// verdict that the groups give (or the one passed in).
int Groups_Of_Range(Bolted& b, int f, int count, int verdict) {
  if (count < 2) return verdict;
  const int out = Evaluate_Row_Groups(Group_Part(b), f, count, b.r->auto_groups != 0, b.r->all_groups);
  if (out == Row_Groups_Not_Determinable) return -1;
  return out == Row_Groups_Silent ? verdict : out;
}

int Compute_Bolted(Gk4_Rec* r, FILE* list, int detail) {
  Bolted b{r, list, detail, {}, {}, {}, 0, 0, 0, false};
  b.b_fc = r->column_flange.b;
  b.w_s = 0.8 * r->s_c;
  b.d_p = r->bolts.d_p;
  const int n_rows = std::clamp(r->n_rows, 0, N);
  const bool four = r->n_b == 4;
  const int stiffener_flag = r->method_4 == 1 ? (r->e_st < -0.001 ? 1 : 0) : -1;
  if (four) Print_Tstub_Four_Bolt_Note(r->method_4, stiffener_flag, list, detail);
  const bool groups_allowed = !four || r->method_4 == 2;
  for (int i = 0; i < n_rows; ++i) r->l_eff_min_row[i] = 1.0e10;

  Layout& lay = b.lay;
  Calc_Cumulative_Row_Positions(n_rows, lay.x, r->e_1s, r->p);
  lay.n_eff = n_rows;
  int n_stiff = 0;
  if (r->stiffeners) {
    n_stiff = std::clamp(r->n_stiff, 2, N);
    double t_st[N] = {}, a_st[N] = {};
    for (int j = 0; j < n_stiff; ++j) {
      const bool outer = j == 0 || j == n_stiff - 1;
      lay.t[j] = (!outer && r->t_st_z >= 0.1) ? r->t_st_z : r->stiffener.t;
      lay.a[j] = r->stiffener_welds ? (j == 0 ? r->a_st_1 : r->a_st) : 0;
      lay.h_all[j] = Check_Value_In_Open_Range_0_2_5(lay.t[j]) ? 0 : lay.t[j] / 2.0 + 1.1313708498984762 * lay.a[j];
      lay.h[j] = (r->stiffeners_no_edge >> j) & 1 ? 0 : lay.h_all[j];
      t_st[j] = lay.t[j];
      a_st[j] = lay.a[j];
    }
    lay.s[0] = r->e_1s + r->e_st;
    for (int j = 1; j < n_stiff; ++j) lay.s[j] = lay.s[j - 1] + r->p_st[j - 1];
    int n_eff = n_rows;
    Find_First_Bolt_Row_Below_Stiffener(&n_eff, r->p, r->e_1s, n_stiff, r->p_st, r->e_st, t_st, a_st, b.d_p);
    if (n_eff < n_rows) {
      lay.n_eff = n_eff;
      if (list && detail >= 1) {
        Print_List_Text(list, "%swirksame Anzahl Schraubenreihen n = %d\n", P, n_eff);
        Add_List_Paragraph_Space(0.3);
      }
    }
  }
  // The T-stub template.
  Tstub_Tension_Rec& T = b.T;
  Init_Tstub_Tension(&T);
  Copy_Plate_Rec(&r->column_flange, &T.flange);
  // A backing plate too small to be one adds nothing to mode 1; the bolts clamp it all the same.
  const bool backing = r->backing_plates && (four || Gk4_Backing_Plate_Counts(r, list));
  r->backing_plates_left_out = r->backing_plates && !backing ? 1 : 0;
  T.backing_plate = backing;
  T.t_bp = r->backing_plate.t;
  Copy_Fastener_Rec(&r->bolts, &T.bolts);
  T.part = Tstub_Column_Flange;
  T.procedure = four ? 1 : r->alternative_method;
  T.t_2 = r->t_ep;
  if (r->backing_plates && !backing) T.t_2 = (r->t_ep > 0.1 ? r->t_ep : r->column_flange.t) + r->backing_plate.t;
  T.t_w = r->t_wc;
  T.ih2_type = stiffener_flag;
  Init_Partial_Factor_Rec(&b.pf);
  b.pf.gamma_M0 = r->gamma_M0;
  b.pf.gamma_M2 = r->gamma_M2;
  b.pf.gamma_M7 = r->gamma_M7;
  T.partial_factors = &b.pf;
  T.fracture_values = r->use_f_u;
  T.no_weld_check = 1;
  if (r->stiffeners) {
    Copy_Material_Rec(&r->stiffener.material, &T.stiffener.material);
    T.stiffener.t = (n_stiff > 2 && r->t_st_z > 0.001 && r->t_st_z <= r->stiffener.t) ? r->t_st_z : r->stiffener.t;
    T.stiffener.b = b.b_fc;
  }

  // Each row alone.
  const int n_eff = lay.n_eff;
  int first_row = -1;
  if (list && detail >= 1) {
    Print_Tstub_Text(list, "%s%sÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P, H);
    Print_Tstub_Text(list, "%shier: Anzahl Schraubenreihen n_{b} = 1\n", P);
  }
  for (int i = 0; i < n_eff; ++i) {
    if (r->row_bolts[i] <= 0) continue;
    if (r->row_only != -1 && i != r->row_only) continue;
    if (first_row < 0) first_row = i;
    const bool heading = list && detail >= 1 && n_eff > 1;
    if (heading) Print_List_Text(list, "%s%sReihe %d\n", P, detail >= 2 ? H : "", i + 1);
    List_Indent_Scope in(heading);
    const int res = Row_Alone(b, i);
    if (res == 1) {
      in.Restore();
      for (int k = 0; k < n_rows; ++k) if (r->l_eff_min_row[k] > 1.0e9) r->l_eff_min_row[k] = 0;
      return 1;
    }
    if (res == 2 && list && detail >= 1) Print_List_Text(list, "\n");
  }
  int verdict = 0;
  if (list && first_row >= 0) {
    bool any_l = false;
    for (int i = first_row; i < n_eff; ++i) any_l = any_l || r->l_eff_row[i] > 0.001;
    Print_Tstub_Text(list, "%s%sTragfähigkeiten%s eines Stützenflanschs mit Biegung (je Schraubenreihe)\n", P, detail >= 1 ? H : "",
                     any_l ? " und effektive Längen"_cp : "");
    List_Indent_Scope in(true);
    for (int i = first_row; i < n_eff; ++i) {
      Print_Tstub_Text(list, "%sF_{t,fc,Rd,%d} = %.2lf kN", P, i + 1, kN(r->F_t_fc_Rd_row[i]));
      if (r->l_eff_row[i] > 0.001) Print_Tstub_Text(list, ",  l_{eff,%d} = %.1lf mm", i + 1, r->l_eff_row[i]);
      Print_List_Text(list, "\n");
    }
  }
  if (first_row >= 0) {
    double F_min = 1.0e30;
    for (int i = first_row; i < n_eff; ++i) F_min = std::min(F_min, r->F_t_fc_Rd_row[i]);
    verdict = Tstub_Resistance_Verdict(F_min, list);
  }

  // Groups.
  if (r->n_rows_group > 1 && groups_allowed && r->row_only == -1) {
    r->F_t_fc_Rd_above_stiffener = 0;
    const int n_group = std::min(r->n_rows_group, n_eff);
    int res = verdict;
    if (!r->stiffeners) {
      res = Groups_Of_Range(b, 0, n_group, verdict);
    } else {
      if (lay.x[0] < lay.s[0] - 0.001) {
        int k = 0;
        while (k < n_group && lay.x[k] <= lay.s[0]) ++k;
        r->n_rows_above_stiffener = k;
        if (k > 1) {
          if (list && detail >= 1) {
            Add_List_Paragraph_Space(0.3);
            Print_Tstub_Text(list, "%s%sÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P, H);
            Print_Tstub_Text(list, "%shier: Anzahl Schraubenreihen n_{b} = %d (oberhalb einer Steife)\n", P, k);
          }
          double F = 0, l = 0;
          List_Indent_Scope in(list && detail >= 1);
          b.above_stiffener = true;
          const int g = Evaluate_Row_Group(Group_Part(b), 0, k - 1, &F, &l);
          b.above_stiffener = false;
          in.Restore();
          if (g != 0) {
            res = -1;
          } else {
            r->F_t_fc_Rd_above_stiffener = F;
            r->l_eff_above_stiffener = l;
            if (list) {
              Print_Tstub_Text(list, "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n", P,
                               detail >= 1 ? H : "", l > 0.001 ? " und effektive Länge"_cp : "", k);
              List_Indent_Scope i2(true);
              Print_Tstub_Text(list, "%sF_{t,fc,Rd} = %.2lf kN", P, kN(F));
              if (l > 0.001) Print_Tstub_Text(list, ",  l_{eff} = %.1lf mm", l);
              Print_List_Text(list, "\n");
            }
            res = Tstub_Resistance_Verdict(F, list);
          }
        }
      }
      if (res >= 0) {
        for (int j = 0; j + 1 < n_stiff; ++j) {
          int f = -1, count = 0;
          for (int i = 0; i < n_group; ++i) {
            if (lay.x[i] > lay.s[j + 1]) break;
            if (lay.x[i] >= lay.s[j]) {
              if (f < 0) f = i;
              ++count;
            }
          }
          if (count > 1) {
            res = Groups_Of_Range(b, f, count, res);
            break;
          }
        }
      }
    }
    if (res < 0) {
      for (int k = 0; k < n_rows; ++k) if (r->l_eff_min_row[k] > 1.0e9) r->l_eff_min_row[k] = 0;
      return 1;
    }
    verdict = res;
  }
  for (int k = 0; k < n_rows; ++k) if (r->l_eff_min_row[k] > 1.0e9) r->l_eff_min_row[k] = 0;
  if (r->all_groups == 1 && r->auto_groups && list)
    Print_Rows_Reduced_To_Groups(list, detail, "eines Stützenflanschs mit Biegung"_cp, "F_{fc,Rd,%d} = %.2lf kN", r->F_t_fc_Rd_row, n_eff, "");
  return verdict;
}

}  // namespace

double Calc_Row_Distance_To_Stiffener(int i, int n, const double* x, const double* h, int n_st, const double* s) {
  if (!x || !h || !s || i < 0 || i >= n) return 0;
  const double v = x[i];
  int j = 0;
  while (j < n_st && !(v < s[j])) ++j;
  if (v + 0.001 > s[j]) return 0;
  double e_a = 0, e_b = 0;
  if (j > 0 && h[j - 1] > 0.001) {
    e_a = v - (s[j - 1] + h[j - 1]);
    if (e_a < 0 || (i > 0 && e_a > v - x[i - 1])) e_a = 0;
  }
  if (h[j] > 0.001) {
    e_b = s[j] - v - h[j];
    if (e_b < 0 || (i < n - 1 && e_b > x[i + 1] - v)) e_b = 0;
  }
  if (e_a > 0.001 && e_b > 0.001) return std::min(e_a, e_b);
  if (e_a > 0.001) return e_a;
  return e_b;
}

Gk4_Rec* Gk4_Clear_Results(Gk4_Rec* r) {
  if (!r) return r;
  for (int i = 0; i < N; ++i) {
    r->F_t_fc_Rd_row[i] = r->l_eff_row[i] = r->l_eff_min_row[i] = r->l_eff_2_row[i] = r->m_2_row[i] = 0;
  }
  for (int i = 0; i < Gk_Max_Groups; ++i) {
    r->l_eff_groups[i] = r->F_t_fc_Rd_groups[i] = 0;
    r->group_first_row[i] = r->group_last_row[i] = -1;
  }
  r->n_rows_above_stiffener = r->n_rows_gov_group = r->first_row_gov_group = 0;
  r->F_t_fc_Rd_above_stiffener = r->l_eff_above_stiffener = 0;
  r->F_t_fc_Rd_group = r->l_eff_group = 0;
  r->F_t_fc_Rd = r->b_eff_b_fc = 0;
  r->backing_plates_left_out = 0;
  r->b_bp_needed = r->l_bp_needed = 0;
  return r;
}

int Gk4_Init(Gk4_Rec* r) {
  if (!r) return 0;
  *r = Gk4_Rec{};
  r->genormt = 1;
  Init_Plate_Rec(&r->column_flange);
  Init_Plate_Rec(&r->backing_plate);
  Init_Plate_Rec(&r->stiffener);
  Init_Plate_Rec(&r->beam_flange);
  Init_Fastener_Rec(&r->bolts);
  Reset_Steel_Profile(&r->column_profile);
  r->column_profile.source = 1;
  r->method_4 = 2;
  r->alternative_method = 1;
  r->row_only = -1;
  r->use_f_u = 0;
  Gk4_Clear_Results(r);
  return 0;
}

int Gk4_Take_Partial_Factors(Gk4_Rec* r) {
  if (!r) return 0;
  if (r->genormt) {
    r->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
    r->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
    r->gamma_M7 = Gk_Annex_Factor(NA_Gamma_M7);
  }
  return 0;
}

int Gk4_Check(Gk4_Rec* r, FILE* list, int detail, int popup) {
  (void)detail;
  if (!r) return 0;
  if (r->column_source) {
    Validate_Steel_Profile(&r->column_profile, nullptr, 0, "");
    const Steel_Profile_Rec& c = r->column_profile;
    r->t_wc = c.t_w;
    r->s_c = c.rolled ? c.r : std::sqrt(2.0) * c.a_o;
    r->column_flange.t = c.t_fo;
    r->column_flange.b = c.b_fo;
    Copy_Material_Rec(&c.material, &r->column_flange.material);
  }
  int invalid = 0;
  if (r->connection_kind == 0) {
    if (Check_Plate_Rec(&r->column_flange, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Stützenflansch: "_cp)) invalid = 1;
    if (Check_Plate_Rec(&r->beam_flange, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material,
                        "Trägerflansch: "_cp))
      invalid = 1;
    if (r->t_wc < 0.1) invalid = 1;
    return invalid;
  }
  if (r->n_b != 2 && r->n_b != 4) r->n_b = 2;
  // Counts beyond the arrays cannot be evaluated.
  if (r->n_rows > N || r->n_rows_group > N || r->n_stiff > N) {
    Gk_Fail_Line(list, popup, Tstub_Text("Anzahl der Schraubenreihen oder Steifen > 20"), Tstub_Text("Anzahl der Schraubenreihen oder Steifen > 20"));
    return 1;
  }
  if (r->n_rows < r->n_rows_group) r->n_rows = r->n_rows_group;
  if (r->n_rows_group <= 0) return 1;
  if (r->e_2s < 0.1) return 1;
  Check_Fastener_Rec(&r->bolts, nullptr, 0);
  const double d_p = r->bolts.d_p, d = r->bolts.d;
  char buf[200], pop[200];
  if (r->n_b == 4 && r->w_2 < d_p) {
    snprintf(buf, sizeof buf, "Abstand zwischen Außen- und Innenschraube w_{2} = %.1lf mm < d_{p} = %.1lf mm", r->w_2, d_p);
    snprintf(pop, sizeof pop, "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm", r->w_2, d_p);
    invalid |= Gk_Fail_Line(list, popup, Tstub_Text(buf), Tstub_Text(pop));
  }
  for (int i = 0; i + 1 < r->n_rows; ++i)
    if (r->p[i] < d_p) {
      snprintf(buf, sizeof buf, "Abstand zwischen den Schraubenreihen p_{%d-%d} = %.1lf mm < d_{p} = %.1lf mm", i + 1, i + 2, r->p[i], d_p);
      snprintf(pop, sizeof pop, "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1, i + 2, r->p[i], d_p);
      invalid |= Gk_Fail_Line(list, popup, Tstub_Text(buf), pop);
    }
  for (int i = std::max(r->n_rows - 1, 0); i < N; ++i) r->p[i] = 0;
  if (Check_Plate_Rec(&r->column_flange, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material,
                      "Stützenflansch: "_cp))
    invalid = 1;
  if (Check_Fastener_Rec(&r->bolts, list, popup)) invalid = 1;
  if (r->backing_plates &&
      Check_Plate_Rec(&r->backing_plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Flanschverstärkung: "_cp))
    invalid = 1;
  if (r->e_1s > 0.001 && r->e_1s < d + 0.001) {
    snprintf(buf, sizeof buf, "Die erste Schraubenreihe befindet sich nicht an der Stütze (e_{1}' = %.1lf mm < d = %.1lf mm)", r->e_1s, d);
    invalid |= Gk_Fail_Line(list, popup, Tstub_Text(buf), "Die erste Schraubenreihe befindet sich nicht an der Stütze"_cp);
  }
  if (r->stiffeners) {
    if (r->n_stiff <= 1) {
      r->n_stiff = 2;
      r->p_st[0] = r->d_st;
    }
    double t[N] = {}, a[N] = {};
    for (int j = 0; j < r->n_stiff; ++j) {
      const bool outer = j == 0 || j == r->n_stiff - 1;
      t[j] = (!outer && r->t_st_z >= 0.1) ? r->t_st_z : r->stiffener.t;
      a[j] = r->stiffener_welds ? (j == 0 ? r->a_st_1 : r->a_st) : 0;
    }
    double sum = 0;
    for (int j = 0; j + 1 < r->n_stiff; ++j) {
      sum += r->p_st[j];
      if (r->p_st[j] < t[j] + 0.001) {
        snprintf(buf, sizeof buf, "Abstand zwischen den Steifen p_{st,%d-%d} = %.1lf mm ≤ t_{st} = %.1lf mm", j + 1, j + 2, r->p_st[j], t[j]);
        snprintf(pop, sizeof pop, "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ≤ %.1lf mm", j + 1, j + 2, r->p_st[j], t[j]);
        invalid |= Gk_Fail_Line(list, popup, Tstub_Text(buf), Tstub_Text(pop));
      }
    }
    for (int j = std::max(r->n_stiff - 1, 0); j < N; ++j) r->p_st[j] = 0;
    r->d_st = sum;
    if (r->d_st < 0.1) invalid = 1;
    int n = r->n_rows;
    if (Check_Bolt_Rows_At_Stiffener(&n, r->p, r->e_1s, r->n_stiff, r->p_st, r->e_st, t, a, d_p, list, popup)) invalid = 1;
  }
  if (r->n_rows_group > r->n_rows) r->n_rows_group = r->n_rows;
  const double b_fc = r->column_flange.b;
  if (r->b_ep <= 0.1) {
    r->b_ep = b_fc;
  } else if (r->b_ep < b_fc - 2.0 * (r->e_2s - 0.5 * d_p)) {
    const double lim = b_fc - 2.0 * (r->e_2s - 0.5 * d_p);
    snprintf(buf, sizeof buf, "Stirnblech bzw. Flanschwinkel: Blechbreite b_{ep} = %.1lf mm < b_{fc} - 2·(e_{2s}-0.5·d_{p}) = %.1lf mm", r->b_ep, lim);
    snprintf(pop, sizeof pop, "Blechbreite bep = %.1lf mm < %.1lf mm", r->b_ep, lim);
    invalid |= Gk_Fail_Line(list, popup, Tstub_Text(buf), pop);
  }
  if (r->n_b == 4 && r->method_4 != 2) {
    if (r->auto_groups && list)
      Print_List_Text(list, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"_cp, P);
    r->auto_groups = 0;
  }
  Normalise_Row_Bolts(r->n_rows, r->n_b, r->row_bolts, r->row_pair);
  return invalid;
}

int Gk4_Compute(Gk4_Rec* r, FILE* list, int detail) {
  if (!r) return 1;
  Gk4_Clear_Results(r);
  return r->connection_kind == 0 ? Compute_Welded(r, list, detail) : Compute_Bolted(r, list, detail);
}

namespace {
int Op_Compute(void* r, FILE* l, int d) { return Gk4_Compute(static_cast<Gk4_Rec*>(r), l, d); }
int Op_Init(void* r) { return Gk4_Init(static_cast<Gk4_Rec*>(r)); }
int Op_Check(void* r, FILE* l, int d, int p) { return Gk4_Check(static_cast<Gk4_Rec*>(r), l, d, p); }
void* Op_Clear(void* r) { return Gk4_Clear_Results(static_cast<Gk4_Rec*>(r)); }
int Op_Factors(void* r) { return Gk4_Take_Partial_Factors(static_cast<Gk4_Rec*>(r)); }
int Op_Standard(void* r) { return Gk4_Init_Standard(static_cast<Gk4_Rec*>(r)); }
int Op_Copy(const void* s, void* d) { return Gk4_Copy(static_cast<const Gk4_Rec*>(s), static_cast<Gk4_Rec*>(d)); }
int Op_Write(FILE* f, const void* r) { return Gk4_Write(f, static_cast<const Gk4_Rec*>(r)); }
int Op_Read(FILE* f, void* r) { return Gk4_Read(f, static_cast<Gk4_Rec*>(r)); }
int Op_Print(const void* r, FILE* l, int d) { return Gk4_Print_Input(static_cast<const Gk4_Rec*>(r), l, d); }
void Op_Sketch_Extents(const void* r, double* w1, double* w2, double* h) {
  Gk4_Sketch_Extents(static_cast<const Gk4_Rec*>(r), w1, w2, h);
}

}  // namespace

const Basic_Component_Operations Gk4_Operations = {Op_Compute, Op_Init,  Op_Check, Op_Clear, Op_Factors, Op_Standard,
                                                   Op_Copy,    Op_Write, Op_Read,  Op_Print, Op_Sketch_Extents, Draw_Sketch_Entry<Gk4_Rec, Gk4_Draw_Sketch>};
