#include "components/end_plate_bending.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "components/column_flange_bending.h"
#include "components/component_calculations.h"
#include "components/component_support.h"
#include "components/row_groups.h"
#include "components/tstub_lengths.h"
#include "components/tstub_record.h"
#include "components/tstub_resistance.h"
#include "components/tstub_text.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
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
// 0.8·√2: the weld leg of a fillet weld from its throat.
constexpr double Leg = 1.1313708498984762;


double kN(double v) { return v * 0.001; }

// Zones of the tension flange, the stiffener and the compression flange, measured from the
// tension edge of the plate; s[] and h[] end with a zero entry behind the last zone.
struct Zones {
  int n = 0;
  double s[4] = {};
  double h[4] = {};
  double t[3] = {};
  double a[3] = {};
  double pitch[3] = {};  // spacings between the zones
};

void Build_Zones(const Gk5_Rec* r, bool weld_legs, bool with_compression_flange, Zones* z) {
  *z = Zones{};
  const double web = r->h_b - 0.5 * (r->t_fb + r->t_fb2);
  z->t[0] = r->t_fb;
  z->a[0] = weld_legs ? r->a_f : 0;
  z->h[0] = r->t_fb / 2.0 + Leg * r->a_f;
  z->s[0] = r->h_pu + r->t_fb / 2.0;
  int n = 1;
  if (r->stiffener) {
    double s_1 = r->p_st;
    if (r->p_st - 0.001 > r->end_plate.l - r->t_fb - r->h_pu) s_1 = 0;
    double s_2 = web - s_1;
    if (s_1 < 0.001) s_1 = 0;
    if (s_2 < 0.001) s_2 = 0;
    z->pitch[0] = s_1;
    z->t[1] = r->t_st;
    z->a[1] = weld_legs ? r->a_st : 0;
    z->h[1] = r->t_st / 2.0 + Leg * r->a_st;
    z->s[1] = z->s[0] + s_1;
    n = 2;
    if (with_compression_flange) {
      z->pitch[1] = s_2;
      z->s[2] = z->s[1] + s_2;
      n = 3;
    }
  } else if (with_compression_flange) {
    z->pitch[0] = web < 0.001 ? 0 : web;
    z->s[1] = z->s[0] + z->pitch[0];
    n = 2;
  }
  if (with_compression_flange) {
    z->t[n - 1] = r->t_fb2;
    z->a[n - 1] = weld_legs ? r->a_f2 : 0;
    z->h[n - 1] = r->t_fb2 / 2.0 + Leg * r->a_f;
  }
  z->n = n;
}

struct Work {
  Gk5_Rec* r;
  FILE* list;
  int detail;
  Tstub_Tension_Rec T;
  Partial_Factor_Rec pf{};
  Zones z;
  double x[N + 1] = {};
  int n_eff = 0, n_grp = 0, r_0 = 0, F4 = -1;
  double b_p = 0, e_2 = 0, d_p = 0;
  int flag = 0;
  double h_alpha[4] = {};  // the zones' half-heights for α: the compression flange's is 0
};

// Bolts of row i between the flanges; false when the row is skipped.
bool Row_Bolts(Work& w, int i, int* n_sr, double* gauge, double* e, double* e_m) {
  Gk5_Rec* r = w.r;
  *e = w.e_2;
  *gauge = 0;
  *n_sr = 2;
  *e_m = w.e_2;
  if (r->n_sr == 2) return true;
  const int count = r->n_bolts[i];
  if (count == 4) {
    *n_sr = 4;
    *gauge = r->w_2;
    *e_m = w.e_2 + r->w_2;
    return true;
  }
  if (count == 2) {
    if (r->bolt_pair[i]) *e = w.e_2 + r->w_2;
    return true;
  }
  if (w.list && w.detail >= 1) Print_List_Text(w.list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", P, count, i + 1);
  return false;
}

// The cross-section of the tension flange or stiffener nearest to row i, as wide as the beam's
// flange (within the plate).
double Flange_Beside_Row(const Work& w, int i) {
  int nearest = -1;
  for (int k = 0; k < w.z.n; ++k)
    if (w.h_alpha[k] > 0.0 && (nearest < 0 || std::fabs(w.x[i] - w.z.s[k]) < std::fabs(w.x[i] - w.z.s[nearest]))) nearest = k;
  return nearest < 0 ? 0.0 : std::min(w.r->b_b, w.b_p) * w.z.t[nearest];
}

// Prepares the T-stub for row i between the flanges (alone or in a group whose rows are
// first … last) up to its distance m; 0 ready, 1 not determinable, 2 skipped.
int Prepare_Row(Work& w, int i, bool alone, int first, int last, double p, double* m_out, double* e_out, double* e_x_out) {
  Gk5_Rec* r = w.r;
  FILE* list = w.list;
  const int detail = w.detail;
  Tstub_Tension_Rec& T = w.T;
  Clear_Tstub_Tension_Geometry(&T);
  T.n_b = 1;
  T.rows_individually = alone ? 1 : 0;
  int n_sr;
  double gauge, e, e_m;
  if (!Row_Bolts(w, i, &n_sr, &gauge, &e, &e_m)) return 2;
  T.n_sr = n_sr;
  T.w = gauge;
  if (n_sr == 4) T.method = r->method;
  const double m_0 = Calc_Tstub_Distance_m(Tstub_End_Plate, w.b_p, r->t_wb, Leg * r->a_w, e_m, 0, 0, nullptr, 0);
  // Only the tension flange and the stiffener give a row the factor α (Table 6.6): a row beside
  // the compression flange is an end or inner row like any other.
  double m_2 = Calc_Row_Distance_To_Stiffener(i, w.n_eff, w.x, w.h_alpha, w.z.n, w.z.s);
  const bool alpha_zone = m_2 > 0.001 && (m_0 <= 0.001 || m_2 <= 2.0 * m_0 + 0.001);
  const double m_2c = Calc_Row_Distance_To_Stiffener(i, w.n_eff, w.x, w.z.h, w.z.n, w.z.s);
  if (!alpha_zone && m_2c > 0.001 && (m_0 <= 0.001 || m_2c <= 2.0 * m_0 + 0.001) && list && detail >= (alone ? 1 : 2))
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Trägerdruckflansch m_{2} = %.1lf mm: Reihe neben dem Druckflansch ⇒ ohne α\n", P,
                     m_2c);
  if (m_2 > 0.001) {
    const bool next = m_0 <= 0.001 || m_2 <= 2.0 * m_0 + 0.001;
    if (list && detail >= 2) {
      Print_Tstub_Text(list, "%sAbstand der Schraubenachse von der Steife m_{2} = %.1lf mm", P, m_2);
      if (!next) Print_Tstub_Text(list, " > 2·m = %.1lf mm ⇒ m_{2} = 0", 2.0 * m_0);
      Print_List_Text(list, "\n");
    }
    if (next) {
      T.next_to_stiffener = 1;
      T.A_flange = Flange_Beside_Row(w, i);
    } else {
      m_2 = 0;
    }
  } else {
    m_2 = 0;
  }
  r->m_2[i] = m_2;
  T.m_2 = m_2;
  if (n_sr == 4 && !T.next_to_stiffener && r->method != Tstub_Method_Handbook) {
    T.n_sr = 2;
    T.w = 0;
    gauge = 0;
    e = r->bolt_pair[i] ? w.e_2 + r->w_2 : w.e_2;
    r->n_bolts[i] = 2;
    if (list && detail >= 2)
      Print_Tstub_Text(list, alone ? "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"
                                   : "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n",
                       P, r->bolt_pair[i] ? "Innen" : Tstub_Text("Außen").c_str());
  }
  double e_x = 0;
  // Both ends of a group are its end rows (Table 6.6), a row that begins a group below other
  // rows as well as the last one; beside a flange or the stiffener a row counts as such.
  const bool end_row = alone ? i == w.n_eff - 1 : (i == last || i == first);
  if (end_row) {
    T.inner_row = 0;
    if (r->last_row_at_edge && (alone || i == last)) {
      e_x = r->end_plate.l - w.x[i];
      const int previous = alone ? i - 1 : std::max(i - 1, first);
      if (i == 0 || e_x <= 0.1 || r->p[previous] <= e_x) e_x = 0;
      else if (list && detail >= 2) Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom freien Rand e_{1} = %.1lf mm\n", P, e_x);
    }
    if (T.next_to_stiffener && e_x < 0.001) T.inner_row = 1;
  } else {
    T.inner_row = 1;
  }
  T.e_1 = e_x;
  T.b_p = w.b_p;
  T.e = e;
  T.p = p;
  if (list && detail >= 2) Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, e);
  const double m = Calc_Tstub_Distance_m(Tstub_End_Plate, w.b_p, r->t_wb, Leg * r->a_w, e + gauge, 0, 0, detail >= 2 ? list : nullptr, detail);
  if (m < 0.001) return 1;
  r->m[i] = m;
  T.m = m;
  T.b_st = r->b_b;
  T.spacing_check = r->spacing_check;
  T.a_st = r->a_w;
  *m_out = m;
  *e_out = e;
  *e_x_out = e_x;
  return 0;
}

// Prepares row i as Prepare_Row does and computes its effective lengths into w.T (the group
// pattern when not alone); 0 ready, 2 skipped, 1 not determinable (printed, w.flag set).
int Row_Lengths(Work& w, int i, bool alone, int first, int last, double p, double* m, double* e, double* e_x) {
  const int prepared = Prepare_Row(w, i, alone, first, last, p, m, e, e_x);
  if (prepared == 2) return 2;
  Tstub_Tension_Rec& T = w.T;
  if (prepared == 1 || Check_Tstub_Spacing(&T, Tstub_End_Plate, w.d_p, w.list, 0)) {
    Print_Tstub_Length_Not_Determinable(w.list);
    w.flag = 1;
    return 1;
  }
  Calc_Tstub_Effective_Lengths(&T, Tstub_End_Plate, w.d_p, w.list, w.detail, alone ? 0 : 1);
  if (T.l_eff_1 < 0.001 || T.l_eff_2 < 0.001) {
    Print_Tstub_Length_Not_Determinable(w.list);
    w.flag = 1;
    return 1;
  }
  return 0;
}

// Row 1 in the extension.
void Extension(Work& w) {
  Gk5_Rec* r = w.r;
  FILE* list = w.list;
  const int detail = w.detail;
  if (list && detail >= 1) {
    Print_Tstub_Text(list, "%s%sÜberstehender Teil des Stirnblechs\n", P, H);
    const int style = Get_List_Font_Style();
    Set_List_Font_Style(1);
    Print_Tstub_Text(list, "%sIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n_{b} = 1) betrachtet", P);
    if (r->n_sr == 4) Print_List_Text(list, " (%d Schrauben je Reihe)", r->n_bolts[0]);
    Print_List_Text(list, ".\n");
    Set_List_Font_Style(style);
  }
  Tstub_Tension_Rec T;
  Init_Tstub_Tension(&T);
  Copy_Plate_Rec(&r->end_plate, &T.flange);
  Copy_Fastener_Rec(&r->bolts, &T.bolts);
  T.t_2 = r->t_fc;
  T.ih2_type = 0;
  T.no_weld_check = r->welds_ignored;
  // The plate's width across the bolts and the flange's width are the lengths the T-stub
  // check and the beam flange's tension limit read.
  T.flange.l = w.b_p;
  T.stiffener.t = r->t_fb;
  T.stiffener.l = std::min(r->b_b, w.b_p);
  Copy_Material_Rec(&r->beam_material, &T.stiffener.material);
  T.t_w = r->t_wb;
  T.part = Tstub_Extension;
  T.procedure = r->n_sr == 4 ? 1 : r->alternative_method;
  T.partial_factors = &w.pf;
  T.fracture_values = r->fracture_values;
  T.weld_simplified = r->weld_simplified;
  T.doc_selection = 0;
  T.load_given = 0;
  Clear_Tstub_Tension_Geometry(&T);
  T.n_sr = r->n_bolts[0];
  T.n_b = 1;
  T.rows_individually = 1;
  T.inner_row = 0;
  T.extension_stiffened = r->extension_stiffened;
  T.e_1 = r->e_1;
  if (r->n_bolts[0] == 4) {
    T.w = r->w_2;
    T.method = r->method;
    T.e = w.e_2;
  } else {
    T.w = 0;
    T.e = w.e_2 + ((r->n_sr == 4 && r->bolt_pair[0]) ? r->w_2 : 0);
  }
  const double m_x = r->h_pu - r->e_1 - Leg * r->a_f;
  if (list && detail >= 2) Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Trägerflansch m_{1} = %.1lf mm\n", P, m_x);
  if (m_x < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    w.flag = 1;
    return;
  }
  r->m[0] = m_x;
  T.m_1 = m_x;
  T.next_to_stiffener = 1;
  T.spacing_check = r->spacing_check;
  T.b_p = w.b_p;
  T.b_st = std::min(r->b_b, w.b_p);
  T.a_st = r->a_f;
  if (Check_Tstub_Spacing(&T, Tstub_Extension, w.d_p, list, 0)) {
    Print_Tstub_Length_Not_Determinable(list);
    w.flag = 1;
    return;
  }
  Calc_Tstub_Effective_Lengths(&T, Tstub_Extension, w.d_p, list, detail, 0);
  if (T.l_eff_1 < 0.001 || T.l_eff_2 < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    w.flag = 1;
    return;
  }
  r->l_eff_min[0] = std::min({r->l_eff_min[0], T.l_eff_1, T.l_eff_2});
  T.e_min = r->e_1;
  T.m_used = m_x;
  if (r->h_pu > r->e_1 + 0.01) {
    // An extension row acts as a T-stub only with a corresponding row below the flange.
    const double d_x = r->h_pu - r->e_1;
    const double d_i = r->n_rows > 1 ? w.x[1] - (r->h_pu + r->t_fb) : r->end_plate.l;
    const double delta = std::fabs(d_i - d_x);
    const double e_a = T.e + ((r->n_sr == 4 && r->n_bolts[0] == 2 && r->bolt_pair[0]) ? r->w_2 : 0);
    const double e_b = T.e + ((r->n_sr == 4 && r->n_rows > 1 && r->n_bolts[1] == 2 && r->bolt_pair[1]) ? r->w_2 : 0);
    const bool found = delta <= d_x && std::fabs(e_b - e_a) <= 0.25 * e_a;
    if (!found) {
      if (r->lstub_option) {
        T.l_stub = 1;
      } else if (list) {
        const bool by_delta = delta > d_x;
        Print_Tstub_Text(list, "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n", P,
                         by_delta ? delta : std::fabs(e_b - e_a), by_delta ? d_x : 0.25 * e_a, Get_Failure_Mark());
      }
    }
  }
  if (Calc_Tstub_Tension_Resistance(&T, list, detail, 1)) {
    Print_Tstub_Resistance_Not_Determinable(list);
    w.flag = 1;
  } else {
    r->F_t_ep_Rd[0] = T.F_T_Rd;
    r->l_eff[0] = T.l_eff_1_used;
    r->psi_F[0] = T.psi_F;
  }
  if (list) {
    Print_List_Text(list, "%s%s", P, detail >= 2 ? H : "");
    Print_Tstub_Text(list, "Tragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n", r->l_eff[0] > 0.001 ? " und effektive Länge"_cp : "");
    List_Indent_Scope in(true);
    Print_Tstub_Text(list, "%sF_{t,ep,Rd,1} = %.2lf kN", P, kN(r->F_t_ep_Rd[0]));
    if (r->l_eff[0] > 0.001) Print_Tstub_Text(list, ",  l_{eff,1} = %.1lf mm", r->l_eff[0]);
    Print_List_Text(list, "\n");
  }
  if (Tstub_Resistance_Verdict(r->F_t_ep_Rd[0], list)) w.flag = 1;
}

// The rows between the flanges one by one; false when Compute ends.
bool Rows_Alone(Work& w) {
  Gk5_Rec* r = w.r;
  FILE* list = w.list;
  const int detail = w.detail;
  for (int i = w.r_0; i < w.n_eff; ++i) {
    if (r->n_bolts[i] <= 0 || (r->only_index >= 0 && r->only_index != i)) continue;
    const bool heading = list && detail >= 1 && w.n_eff != 1;
    if (heading) {
      Print_List_Text(list, "%s%sReihe %d", P, detail >= 2 ? H : "", i + 1);
      if (r->n_sr == 4) Print_List_Text(list, "  (%d Schrauben je Reihe)", r->n_bolts[i]);
      Print_List_Text(list, "\n");
    }
    List_Indent_Scope in(heading);
    double m = 0, e = 0, e_x = 0;
    const int lengths = Row_Lengths(w, i, true, i, i, 0, &m, &e, &e_x);
    if (lengths == 2) continue;
    if (lengths == 1) return false;
    Tstub_Tension_Rec& T = w.T;
    r->l_eff_min[i] = std::min({r->l_eff_min[i], T.l_eff_1, T.l_eff_2});
    const double e_min = Calc_Tstub_Edge_Distance_emin(Tstub_End_Plate, w.b_p, r->b_fc, e, e_x, detail >= 2 ? list : nullptr, detail);
    if (e_min < 0.001) {
      Print_Tstub_Length_Not_Determinable(list);
      w.flag = 1;
      return false;
    }
    T.e_min = e_min;
    T.m_used = m;
    if (Calc_Tstub_Tension_Resistance(&T, list, detail, 1)) {
      Print_Tstub_Resistance_Not_Determinable(list);
      w.flag = 1;
      return false;
    }
    r->F_t_ep_Rd[i] = T.F_T_Rd;
    r->l_eff[i] = T.l_eff_1_used;
    r->psi_F[i] = T.psi_F;
  }
  if (list) {
    bool any_length = false;
    for (int i = w.r_0; i < w.n_eff; ++i) any_length = any_length || r->l_eff[i] > 0.001;
    Print_List_Text(list, "%s%s", P, detail >= 1 ? H : "");
    Print_Tstub_Text(list, "Tragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n", any_length ? " und effektive Längen"_cp : "",
                     (detail == 0 && w.r_0 == 1) ? "weitere " : "");
    List_Indent_Scope in(true);
    for (int i = w.r_0; i < w.n_eff; ++i) {
      Print_Tstub_Text(list, "%sF_{ep,Rd,%d} = %.2lf kN", P, i + 1, kN(r->F_t_ep_Rd[i]));
      if (r->l_eff[i] > 0.001) Print_Tstub_Text(list, ",  l_{eff,%d} = %.1lf mm", i + 1, r->l_eff[i]);
      Print_List_Text(list, "\n");
    }
  }
  double R = 1.0e30;
  for (int i = w.r_0; i < w.n_eff; ++i)
    if (r->only_index < 0 || r->only_index == i) R = std::min(R, r->F_t_ep_Rd[i]);
  if (R < 1.0e29 && Tstub_Resistance_Verdict(R, list)) w.flag = 1;
  return true;
}

// ---- the rows between the flanges as parts of a group, for the group evaluator --------------

Work& Owner(void* o) { return *static_cast<Work*>(o); }

// p_min over the pitches between the rows available for groups.
double Smallest_Pitch(void* o, int, int) {
  Work& w = Owner(o);
  double p_min = 1.0e30;
  for (int k = w.r_0; k <= w.n_grp - 2; ++k) p_min = std::min(p_min, w.r->p[k]);
  return p_min > 1.0e29 ? 0 : p_min;
}

bool Skip_Row(void* o, int i) { return Owner(o).r->n_bolts[i] <= 0; }

int Group_Row_Lengths(void* o, int i, int first, int last, double p, Row_Group_Row* row) {
  Work& w = Owner(o);
  if (w.list && w.detail >= 2 && p > 0.001) Print_Tstub_Text(w.list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, p);
  const int lengths = Row_Lengths(w, i, false, first, last, p, &row->m, &row->e, &row->e_1);
  return lengths;
}

void Heading_Rows(void* o, int first, int n) {
  Work& w = Owner(o);
  FILE* list = w.list;
  Print_Tstub_Text(list, "  hier: Anzahl Schraubenreihen n_{b} = %d", n);
  if (w.detail == 1) {
    Print_List_Text(list, " (");
    bool lead = true;
    for (int i = first; i < first + n; ++i)
      if (w.r->n_bolts[i] > 0) {
        Print_List_Text(list, "%sR%d", lead ? "" : "+", i + 1);
        lead = false;
      }
    Print_List_Text(list, ")");
  }
  Print_List_Text(list, "\n");
}

void Group_Tstub(void* o, const Row_Group_Row& last) {
  Work& w = Owner(o);
  w.T.e_min = Calc_Tstub_Edge_Distance_emin(Tstub_End_Plate, w.b_p, w.r->b_fc, last.e, last.e_1, nullptr, 0);
}

const Row_Group_Rows Group_Rows = {Smallest_Pitch, Skip_Row, nullptr, Group_Row_Lengths, Heading_Rows, Group_Tstub};

const Row_Group_Style Group_Style = {
    .closed_by_pitches =
        "%sAbstand der Schraubenreihen voneinander zu groß (p_{%d-%d} = %.1lf mm, p_{%d-%d} = %.1lf mm)  ⇒  Gruppe geschlossen\n",
    .closed_by_pitch = "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > Δp_{max} = %.1lf mm)  ⇒  Gruppe geschlossen\n",
    .part = "Stirnblech",
    .of_part = "eines Stirnblechs mit Biegung",
    .manual_value = "%sF_{t,ep,Rd} = %.2lf kN,  Σl_{eff} = %.1lf mm\n",
    .governing_value = "%sF_{t,ep,Rd} = %.2lf kN",
    .group_value = "%sF_{ep,Rd,%d-%d} = %.2lf kN",
    .indent_group = false,
    .indent_manual_value = true,
    .group_spacing_check = true,
    .report_empty_governing = true,
    .test_governing = false,
    .rows_count_detail = 2,
};

// Groups of consecutive rows between the flanges; false when Compute ends.
bool Groups(Work& w) {
  Gk5_Rec* r = w.r;
  int A = w.n_grp - w.r_0;
  if (r->stiffener && w.z.n >= 2) {
    A = 0;
    for (int i = w.r_0; i < w.n_grp; ++i)
      if (w.x[i] <= w.z.s[1]) ++A;
  }
  const bool automatic = r->auto_groups != 0;
  // Automatic groups still report their (empty) result when fewer than two rows take part.
  if (A < 2 && !automatic) return true;
  const Row_Group_Part g = {&Group_Rows, &Group_Style, &w, &w.T, w.list, w.detail, r->p, w.e_2,
                           {&r->F_t_ep_Rd_group, &r->l_eff_group, &r->n_rows_gov, &r->first_row_gov, r->F_g, r->l_eff_g, r->g_first, r->g_last,
                            r->F_t_ep_Rd, r->l_eff_min}};
  const int out = Evaluate_Row_Groups(g, w.r_0, A, automatic, r->group_mode);
  if (out == Row_Groups_Not_Determinable) {
    w.flag = 1;
    return false;
  }
  if (out == Row_Groups_Fail) w.flag = 1;
  // The rows after every group has taken its share.
  if (automatic && r->group_mode == 1 && w.list)
    Print_Rows_Reduced_To_Groups(w.list, w.detail, "eines Stirnblechs mit Biegung", "F_{ep,Rd,%d} = %.2lf kN", r->F_t_ep_Rd, w.n_eff, ",  ");
  return true;
}

// Rows of four bolts that a method other than the handbook's cannot group; rows of pairs
// group as two-bolt rows do.
bool Ungroupable_Four_Bolt_Rows(const Gk5_Rec* r) {
  if (r->n_sr != 4 || r->method == Tstub_Method_Handbook) return false;
  for (int i = 0; i < std::clamp(r->n_rows, 0, N); ++i)
    if (r->n_bolts[i] == 4) return true;
  return false;
}

}  // namespace

Gk5_Rec* Gk5_Clear_Results(Gk5_Rec* r) {
  if (!r) return r;
  r->n_rows_gov = r->first_row_gov = 0;
  r->F_t_ep_Rd_group = r->l_eff_group = 0;
  for (int i = 0; i < N; ++i) {
    r->F_t_ep_Rd[i] = r->l_eff[i] = r->l_eff_min[i] = r->psi_F[i] = r->m_2[i] = r->m[i] = 0;
  }
  for (int i = 0; i < Gk_Max_Groups; ++i) {
    r->l_eff_g[i] = r->F_g[i] = 0;
    r->g_first[i] = r->g_last[i] = -1;
  }
  return r;
}

int Gk5_Check(Gk5_Rec* r, FILE* list, int detail, int popup) {
  (void)detail;
  if (!r) return 1;
  if (r->beam_source == 1) {
    Validate_Steel_Profile(&r->beam_profile, nullptr, 0, "");
    const Steel_Profile_Rec& b = r->beam_profile;
    r->h_b = b.h;
    r->t_wb = b.t_w;
    r->b_b = b.b_fo;
    r->t_fb = b.t_fo;
    r->t_fb2 = b.t_fu;
    Copy_Material_Rec(&b.material, &r->beam_material);
  }
  int invalid = 0;
  if (r->h_pu < -r->t_fb / 2.0) r->h_pu = -r->t_fb / 2.0;
  if (!r->last_row_at_edge) {
    if (r->t_fb2 < 0.001) r->t_fb2 = r->t_fb;
    if (r->a_f2 < 0.001) r->a_f2 = r->a_f;
  }
  if (r->stiffener && r->p_st < r->t_fb)
    invalid |= Gk_Fail_Line(list, popup, Tstub_Text("Zwischensteife liegt auf dem oberen Trägerflansch"),
                         Tstub_Text("Zwischensteife liegt auf dem oberen Trägerflansch"));
  const double l_p = r->end_plate.l;
  if (l_p - r->h_pu < r->h_b - r->t_fb2 - r->t_fb - 0.001) {
    char a[160], b[160];
    snprintf(a, sizeof a, "%s", Tstub_Text("Stirnblechlänge l_{ep}-h_{pü} = %.1lf mm < Steghöhe h_{w} = %.1lf mm").c_str());
    std::string la(256, '\0');
    snprintf(la.data(), la.size(), a, l_p - r->h_pu, r->h_b - r->t_fb - r->t_fb2);
    snprintf(b, sizeof b, "%s", Tstub_Text("Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm").c_str());
    std::string lb(256, '\0');
    snprintf(lb.data(), lb.size(), b, l_p - r->h_pu, r->h_b - r->t_fb - r->t_fb2);
    invalid |= Gk_Fail_Line(list, popup, la.c_str(), lb.c_str());
  }
  if (r->n_sr != 2 && r->n_sr != 4) r->n_sr = 2;
  // Row counts beyond the arrays are refused rather than clamped silently.
  if (r->n_rows > N || r->n_rows_group > N || r->n_rows < 0 || r->n_rows_group < 0) {
    return Gk_Fail_Line(list, popup, "Mehr als 20 Schraubenreihen", "Mehr als 20 Schraubenreihen");
  }
  if (r->n_rows < r->n_rows_group) r->n_rows = r->n_rows_group;
  if (r->n_rows < 1 || r->n_rows_group < 1 || r->e_1 < 0.01 || r->e_2 < 0.01) invalid = 1;
  if (r->h_b < 0.01 || r->t_fb < 0.01 || r->t_wb < 0.01) invalid = 1;
  const double d_p = r->bolts.d_p;
  if (r->n_sr == 4) {
    if (r->w_2 < d_p) {
      std::string t(256, '\0');
      snprintf(t.data(), t.size(), Tstub_Text("Abstand zwischen Außen- und Innenschraube w_{2} = %.1lf mm < d_{p} = %.1lf mm").c_str(), r->w_2, d_p);
      std::string u(256, '\0');
      snprintf(u.data(), u.size(), Tstub_Text("Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm").c_str(), r->w_2, d_p);
      invalid |= Gk_Fail_Line(list, popup, t.c_str(), u.c_str());
    }
    if (r->b_b < 0.01) invalid = 1;
    if (Check_Material_Rec(&r->beam_material, r->end_plate.t, list, popup, "Stirnblech: ")) invalid = 1;
  }
  for (int i = 0; i + 1 < r->n_rows; ++i)
    if (r->p[i] < d_p) {
      std::string t(256, '\0');
      snprintf(t.data(), t.size(), Tstub_Text("Abstand zwischen den Schraubenreihen p_{%d-%d} = %.1lf mm < d_{p} = %.1lf mm").c_str(), i + 1, i + 2,
               r->p[i], d_p);
      std::string u(256, '\0');
      snprintf(u.data(), u.size(), "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1, i + 2, r->p[i], d_p);
      invalid |= Gk_Fail_Line(list, popup, t.c_str(), u.c_str());
    }
  for (int i = std::max(r->n_rows - 1, 0); i < N; ++i) r->p[i] = 0;
  if (Check_Fastener_Rec(&r->bolts, list, popup)) invalid = 1;
  if (r->e_1 > r->h_pu + 0.001 || (r->n_rows > 1 && r->e_1 + r->p[0] > r->h_pu + 0.001)) {
    Zones z;
    Build_Zones(r, r->spacing_check != 0, !r->last_row_at_edge, &z);
    double total = 0;
    for (int k = 0; k + 1 < z.n; ++k) {
      total += z.pitch[k];
      if (z.pitch[k] < z.t[k] + 0.001) {
        std::string t(256, '\0');
        snprintf(t.data(), t.size(), Tstub_Text("Abstand zwischen den Steifen p_{st,%d-%d} = %.1lf mm ≤ t_{st} = %.1lf mm").c_str(), k + 1, k + 2,
                 z.pitch[k], z.t[k]);
        std::string u(256, '\0');
        snprintf(u.data(), u.size(), Tstub_Text("Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ≤ %.1lf mm").c_str(), k + 1, k + 2, z.pitch[k], z.t[k]);
        invalid |= Gk_Fail_Line(list, popup, t.c_str(), u.c_str());
      }
    }
    if (z.n > 1 && total < 0.01) invalid = 1;
    if (Check_Plate_Rec(&r->end_plate, list, popup, 0x71, "Stirnblech: ")) invalid = 1;
    int n_rows = r->n_rows;
    if (Check_Bolt_Rows_At_Stiffener(&n_rows, r->p, r->e_1, z.n, z.pitch, r->h_pu - r->e_1 + r->t_fb / 2.0, z.t, z.a, d_p, list, popup))
      invalid = 1;
    r->n_rows_group = std::min(r->n_rows_group, r->n_rows);
  }
  double x_n = r->e_1;
  for (int i = 0; i + 1 < r->n_rows; ++i) x_n += r->p[i];
  const double d = r->bolts.d;
  const double off = std::min(r->e_1 - d, l_p - d - x_n);
  if (off < -0.001) {
    std::string t(256, '\0');
    snprintf(t.data(), t.size(), Tstub_Text("Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e_{1} = %.1lf mm < d = %.1lf mm)").c_str(),
             d + off, d);
    invalid |= Gk_Fail_Line(list, popup, t.c_str(), "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech");
  }
  const double b_p = r->end_plate.b;
  if (r->b_fc >= 0.01 && r->b_fc < b_p - 2.0 * (r->e_2 - 0.5 * d_p)) {
    std::string t(256, '\0');
    snprintf(t.data(), t.size(), Tstub_Text("Stützenflansch: Blechbreite b_{fc} = %.1lf mm < b_{ep} - 2·(e_{2}-0.5·d_{ep}) = %.1lf mm").c_str(), r->b_fc,
             b_p - 2.0 * (r->e_2 - 0.5 * d_p));
    std::string u(256, '\0');
    snprintf(u.data(), u.size(), Tstub_Text("Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm").c_str(), r->b_fc, b_p - 2.0 * (r->e_2 - 0.5 * d_p));
    invalid |= Gk_Fail_Line(list, popup, t.c_str(), u.c_str());
  }
  if (r->b_fc < 0.01) r->b_fc = b_p;
  if (Ungroupable_Four_Bolt_Rows(r)) {
    const bool extension = r->h_pu > r->e_1;
    if (r->auto_groups || (extension && r->n_rows_group > 2) || (!extension && r->n_rows_group > 1)) {
      if (list) Print_List_Text(list, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"_cp, P);
      r->auto_groups = 0;
    }
  }
  Normalise_Row_Bolts(r->n_rows, r->n_sr, r->n_bolts, r->bolt_pair);
  return invalid ? 1 : 0;
}

int Gk5_Compute(Gk5_Rec* r, FILE* list, int detail) {
  if (!r) return 1;
  Gk5_Clear_Results(r);
  const int n_rows = std::clamp(r->n_rows, 0, N);
  for (int i = 0; i < n_rows; ++i) r->l_eff_min[i] = 1.0e10;
  Work w{r, list, detail, {}, {}, {}, {}, 0, 0, 0, -1, 0, 0, 0, 0, {}};
  Init_Partial_Factor_Rec(&w.pf);
  w.pf.gamma_M0 = r->gamma_M0;
  w.pf.gamma_M2 = r->gamma_M2;
  w.pf.gamma_M7 = r->gamma_M7;
  w.b_p = r->end_plate.b;
  w.e_2 = r->e_2;
  w.d_p = r->bolts.d_p;
  if (r->method == Tstub_Method_Dissertation) w.F4 = r->e_1 > r->h_pu ? 1 : 0;
  if (r->n_sr == 4) Print_Tstub_Four_Bolt_Note(r->method, w.F4, list, detail);
  const bool groups_allowed = !Ungroupable_Four_Bolt_Rows(r);

  Calc_Cumulative_Row_Positions(n_rows, w.x, r->e_1, r->p);
  int n_eff = n_rows;
  for (int i = 0; i < n_rows; ++i)
    if (w.x[i] > r->h_pu + r->h_b) --n_eff;
  w.n_eff = n_eff;

  if (r->b_b > 0.1 && r->n_sr == 2) {
    const double de_2 = r->e_2 - (w.b_p - r->b_b) / 2.0;
    if (de_2 < -0.001 && list && detail >= 1) {
      Print_Tstub_Text(list, "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt Δe_{2} = %.1lf mm < 0.\n", P, de_2);
      Print_Warning_Line(list, Tstub_Text("Die Gültigkeit des Verfahrens ist nicht gewährleistet").c_str());
    }
  }

  bool go_on = true;
  const bool in_extension = r->h_pu > r->e_1;
  if (in_extension) {
    if (n_rows > 0 && r->n_bolts[0] > 0 && r->only_index <= 0) Extension(w);
    if (n_eff < 2 || r->only_index == 0) go_on = false;
    w.r_0 = 1;
  } else if (n_eff < 1) {
    go_on = false;
  }
  if (go_on) {
    if (list && detail >= 1) Print_Tstub_Text(list, "%s%sTeil des Stirnblechs zwischen den Trägerflanschen\n", P, H);
    Build_Zones(r, r->spacing_check != 0, true, &w.z);
    std::copy(std::begin(w.z.h), std::end(w.z.h), std::begin(w.h_alpha));
    if (w.z.n >= 2) w.h_alpha[w.z.n - 1] = 0;
    int n_e = w.n_eff;
    Find_First_Bolt_Row_Below_Stiffener(&n_e, r->p, r->e_1, w.z.n, w.z.pitch, r->h_pu - r->e_1 + r->t_fb / 2.0, w.z.t, w.z.a, w.d_p);
    if (n_e < w.n_eff) {
      w.n_eff = n_e;
      if (list && detail >= 1) {
        Print_List_Text(list, "%swirksame Anzahl Schraubenreihen n = %d\n", P, n_e);
        Add_List_Paragraph_Space(0.3);
      }
    }
    w.n_grp = std::min(r->n_rows_group, w.n_eff);
    Tstub_Tension_Rec& T = w.T;
    Init_Tstub_Tension(&T);
    Copy_Plate_Rec(&r->end_plate, &T.flange);
    Copy_Fastener_Rec(&r->bolts, &T.bolts);
    T.t_2 = r->t_fc;
    T.ih2_type = w.F4;
    T.no_weld_check = r->welds_ignored;
    T.t_w = r->t_wb;
    T.stiffener.t = r->t_wb;
    Copy_Material_Rec(&r->beam_material, &T.stiffener.material);
    T.part = Tstub_End_Plate;
    T.procedure = r->n_sr == 4 ? 1 : r->alternative_method;
    T.partial_factors = &w.pf;
    T.fracture_values = r->fracture_values;
    T.weld_simplified = r->weld_simplified;
    if (list && detail >= 1) {
      Print_Tstub_Text(list, "%s%sÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):", P, H);
      Print_Tstub_Text(list, "  hier: Anzahl Schraubenreihen n_{b} = 1\n");
    }
    if (Rows_Alone(w) && w.n_grp > w.r_0 + 1 && groups_allowed && r->only_index < 0) Groups(w);
  }
  for (int i = 0; i < n_rows; ++i)
    if (r->l_eff_min[i] > 1.0e9) r->l_eff_min[i] = 0;
  return w.flag;
}
