#include "components/row_groups.h"

#include <algorithm>
#include <cmath>

#include "components/component_calculations.h"
#include "components/component_records.h"
#include "components/component_support.h"
#include "components/component_table.h"
#include "components/tstub_resistance.h"
#include "components/tstub_text.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

const char* const P = Line_Prefix;
const char* const H = Gk_Markup::Emphasis;
constexpr int N = Gk_Max_Rows;
constexpr int G = Gk_Max_Groups;

double kN(double v) { return v * 0.001; }

void Group_Heading(const Row_Group_Part& part, bool automatic, int k, int first, int n) {
  FILE* list = part.list;
  if (!list || part.detail < 1) return;
  if (k == 0 || part.detail >= 2) Add_List_Paragraph_Space(0.3);
  if (automatic)
    Print_Tstub_Text(list, "%s%sÄquivalenter T-Stummelflansch (Schraubengruppe %d):", P, H, k + 1);
  else
    Print_Tstub_Text(list, "%s%sÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):", P, H);
  part.rows->Heading_Rows(part.owner, first, n);
}

void Print_Manual_Group(const Row_Group_Part& part, double F, double l, int n) {
  FILE* list = part.list;
  if (!list || l <= 0.001) return;
  if (part.detail == 0) {
    Print_Tstub_Text(list, "%sTragfähigkeit und effektive Länge %s (Schraubengruppe)\n", P, part.style->of_part);
    List_Indent_Scope in(part.style->indent_manual_value);
    Print_Tstub_Text(list, part.style->manual_value, P, kN(F), l);
  } else {
    List_Indent_Scope in(true);
    Print_Tstub_Text(list, "%seffektive Länge:  Σl_{eff} = %.1lf mm,  %d Reihen\n", P, l, n);
  }
}

void Print_Governing_Group(const Row_Group_Part& part) {
  FILE* list = part.list;
  if (!list) return;
  const double l = *part.store.l_eff_group;
  if (part.detail >= 2) Add_List_Paragraph_Space(0.3);
  Print_Tstub_Text(list, "%s%sTragfähigkeit%s %s (maßgebende Schraubengruppe)\n", P, part.detail >= 1 ? H : "",
                   l > 0.001 ? " und effektive Länge"_cp : "", part.style->of_part);
  List_Indent_Scope in(true);
  Print_Tstub_Text(list, part.style->governing_value, P, kN(*part.store.F_group));
  if (l > 0.001) Print_Tstub_Text(list, ",  Σl_{eff} = %.1lf mm", l);
  Print_Tstub_Text(list, ",  %d Reihen\n", *part.store.n_rows_gov);
}

void Print_Every_Group(const Row_Group_Part& part, int K) {
  FILE* list = part.list;
  const Row_Group_Store& s = part.store;
  bool any_length = false;
  for (int k = 0; k < K && k < G; ++k) any_length = any_length || s.l_eff_groups[k] > 0.001;
  if (part.detail >= 2) Add_List_Paragraph_Space(0.3);
  Print_Tstub_Text(list, "%s%sTragfähigkeiten%s %s (je Schraubengruppe):\n", P, part.detail >= 1 ? H : "",
                   any_length ? " und effektive Längen"_cp : "", part.style->of_part);
  List_Indent_Scope in(true);
  for (int k = 0; k < K && k < G; ++k) {
    if (s.F_groups[k] < 0.001 || s.first_row[k] < 0) continue;
    Print_Tstub_Text(list, part.style->group_value, P, s.first_row[k] + 1, s.last_row[k] + 1, kN(s.F_groups[k]));
    if (s.l_eff_groups[k] > 0.001) Print_Tstub_Text(list, ",  Σl_{eff} = %.1lf mm", s.l_eff_groups[k]);
    if (part.detail >= part.style->rows_count_detail) Print_Tstub_Text(list, ",  %d Reihen", s.last_row[k] - s.first_row[k] + 1);
    Print_List_Text(list, "\n");
  }
}

}  // namespace

int Tstub_Resistance_Verdict(double F, FILE* list) {
  if (F < -0.001) {
    if (list) Print_List_Text(list, "%s%sWiderstand < 0 %s\n", P, H, Get_Failure_Mark());
    return 1;
  }
  if (F < 0.001) {
    if (list) Print_List_Text(list, "%s%sWiderstand = 0 %s\n", P, H, Get_Warning_Mark());
    return 1;
  }
  return 0;
}

int Evaluate_Row_Group(const Row_Group_Part& part, int a, int last, double* F, double* l_eff) {
  Tstub_Tension_Rec& T = *part.T;
  FILE* list = part.list;
  const int detail = part.detail;
  const double* p = part.p;
  const double p_min = part.rows->Smallest_Pitch(part.owner, a, last);
  // An inner row's two pitches may differ by half the smallest pitch, no pitch may exceed 1.5 times it.
  const double delta = p_min / 2.0 + 0.001;
  const double p_lim = 1.5 * p_min + 0.001;
  double sum_cp = 0, sum_nc = 0;
  Row_Group_Row last_row;
  last_row.e = part.e_2;
  int bolted = 0;      // rows of the group whose bolts carry tension
  int bolts = 0;       // the bolts those rows count
  double share[N];     // each row's own length inside the group
  for (double& v : share) v = 1.0e10;
  bool noted = false;  // the note of irregular pitches, once a group
  for (int k = a; k <= last; ++k) {
    if (part.rows->Skip_Row && part.rows->Skip_Row(part.owner, k)) continue;
    List_Indent_Scope in(list && detail >= 2);
    if (list && detail >= 2) Print_List_Text(list, "%s%sReihe %d\n", P, H, k + 1);
    if (part.rows->Ignore_Row && part.rows->Ignore_Row(part.owner, k)) continue;
    double pitch;
    if (k == a) pitch = p[a];
    else if (k == last) pitch = p[last - 1];
    else pitch = 0.5 * (p[k - 1] + p[k]);
    if (!noted && k != a && k != last && std::fabs(p[k - 1] - p[k]) > delta) {
      if (list && detail >= 1) Print_Tstub_Text(list, part.style->closed_by_pitches, P, k + 1, k, p[k - 1], k + 1, k + 2, p[k]);
      noted = true;
    }
    if (!noted && pitch > p_lim) {
      if (list && detail >= 1) Print_Tstub_Text(list, part.style->closed_by_pitch, P, pitch, 1.5 * p_min);
      noted = true;
    }
    Row_Group_Row row;
    const int lengths = part.rows->Row_Lengths(part.owner, k, a, last, pitch, &row);
    if (lengths == 2) continue;
    if (lengths == 1) return 2;
    sum_cp += T.l_eff_1;
    sum_nc += T.l_eff_2;
    if (k < N) share[k] = std::min(T.l_eff_1, T.l_eff_2);
    ++bolted;
    bolts += T.n_sr;
    last_row = row;
  }
  // The stiffness of a row takes the smallest of its lengths alone and as part of a group
  // (EN 1993-1-8 Table 6.11, l_eff for k_4 and k_5).
  if (part.store.l_eff_min_row)
    for (int k = a; k <= last && k < N; ++k) part.store.l_eff_min_row[k] = std::min(part.store.l_eff_min_row[k], share[k]);
  T.l_eff_1 = std::min(sum_nc, sum_cp);
  T.l_eff_2 = sum_nc;
  // An ignored row or a row without bolts only spaces the others; its bolts do not count.
  T.n_b = std::max(bolted, 1);
  T.n_bolts_group = bolts;
  if (list && detail >= 1) {
    if (detail == 1)
      Print_Tstub_Text(list, "%swirksame Länge des T-Stummelflanschs (%s):\n", P, part.style->part);
    else
      Print_Tstub_Text(list, "%s%sWirksame Länge des T-Stummelflanschs (%s)\n", P, H, part.style->part);
    List_Indent_Scope in(true);
    Print_Tstub_Text(list, "%sfür Modus 1:  Σl_{eff,1} = min(Σl_{eff,nc}, Σl_{eff,cp}) = %.1lf mm,  Σl_{eff,cp} = %.1lf mm\n", P, T.l_eff_1,
                     sum_cp);
    Print_Tstub_Text(list, "%sfür Modus 2:  Σl_{eff,2} = Σl_{eff,nc} = %.1lf mm\n", P, sum_nc);
  }
  part.rows->Group_Tstub(part.owner, last_row);
  T.m_used = last_row.m;
  const int spacing = T.spacing_check;
  if (!part.style->group_spacing_check) T.spacing_check = 0;
  const int failed = Calc_Tstub_Tension_Resistance(&T, list, detail, 1);
  T.spacing_check = spacing;
  if (failed) {
    Print_Tstub_Resistance_Not_Determinable(list);
    return 2;
  }
  *F = T.F_T_Rd;
  *l_eff = T.l_eff_1_used;
  return 0;
}

int Evaluate_Row_Groups(const Row_Group_Part& part, int f, int count, bool automatic, int mode) {
  FILE* list = part.list;
  const Row_Group_Store& s = part.store;
  bool taken = false;  // a governing candidate
  double taken_per_row = 0, taken_F = 0, taken_l = 0;
  int taken_n = 0, taken_first = f;
  int outcome = Row_Groups_Silent;
  int k = 0;  // the group's number
  // A manual group is the one group of all rows of the range; automatic groups end at each row
  // in turn, the shortest first.
  const int last_from = automatic ? f + 1 : f + count - 1;
  for (int last = last_from; last < f + count; ++last) {
    const int first_from = automatic ? last - 1 : f;
    for (int first = first_from; first >= f; --first, ++k) {
      const int n = last - first + 1;
      const bool stored = k < G;
      Group_Heading(part, automatic, k, first, n);
      if (stored) s.l_eff_groups[k] = 0;
      *s.n_rows_gov = 0;
      *s.l_eff_group = *s.F_group = 0;
      double F = 0, l = 0;
      List_Indent_Scope in(list && part.detail >= 1 && part.style->indent_group);
      const int res = Evaluate_Row_Group(part, first, last, &F, &l);
      in.Restore();
      if (res != 0) return Row_Groups_Not_Determinable;
      *s.F_group = F;
      *s.l_eff_group = l;
      *s.n_rows_gov = n;
      if (s.first_row_gov) *s.first_row_gov = first;
      if (stored) {
        s.l_eff_groups[k] = l;
        s.F_groups[k] = F;
        s.first_row[k] = first;
        s.last_row[k] = last;
      }
      if (!automatic) {
        Print_Manual_Group(part, F, l, n);
        outcome = Tstub_Resistance_Verdict(F, list) ? Row_Groups_Fail : Row_Groups_Hold;
      } else {
        if (mode == 0) {
          const double per_row = F / n;
          if (!taken || (per_row > 0.001 && per_row < taken_per_row)) {
            taken = true;
            taken_per_row = per_row;
            taken_F = F;
            taken_l = l;
            taken_n = n;
            taken_first = first;
          }
        }
        // A group without a place reaches the assembly through the rows it reduces only.
        if (mode == 1 || !stored) Reduce_Rows_To_Group(s.F_row, first, last, F);
      }
    }
  }
  if (!automatic) return outcome;
  if (mode == 0) {
    if (!taken && !part.style->report_empty_governing) return outcome;
    *s.F_group = taken ? taken_F : 0;
    *s.l_eff_group = taken ? taken_l : 0;
    *s.n_rows_gov = taken ? taken_n : 0;
    if (s.first_row_gov) *s.first_row_gov = taken_first;
    Print_Governing_Group(part);
    if (part.style->test_governing && *s.F_group < 0.001 && Tstub_Resistance_Verdict(*s.F_group, list)) outcome = Row_Groups_Fail;
    return outcome;
  }
  // Every group counts on its own: there is no single governing group.
  *s.F_group = *s.l_eff_group = 0;
  *s.n_rows_gov = 0;
  if (list && k >= 1) Print_Every_Group(part, k);
  return outcome;
}

void Normalise_Row_Bolts(int n_rows, int per_row, std::int32_t* bolts, std::int32_t* pair) {
  if (!bolts || !pair) return;
  const int n = std::clamp(n_rows, 0, N);
  for (int i = 0; i < n; ++i) {
    if (per_row == 2) {
      if (bolts[i] > 0) bolts[i] = 2;
      pair[i] = 0;
    } else if (bolts[i] == 4) {
      pair[i] = 1;
    }
  }
  for (int i = n; i < N; ++i) {
    bolts[i] = per_row;
    pair[i] = 0;
  }
}

void Reduce_Rows_To_Group(double* F_row, int first, int last, double F_group) {
  if (!F_row || first < 0 || last >= N || first > last) return;
  double sum = 0;
  for (int i = first; i <= last; ++i) sum += F_row[i];
  Take_Excess_From_Rows(F_row, first, last, sum - F_group);
}

void Take_Excess_From_Rows(double* F_row, int first, int last, double excess) {
  if (!F_row || first < 0 || last >= N || first > last) return;
  for (int i = last; i >= first && excess > 0; --i) {
    if (F_row[i] >= excess) {
      F_row[i] -= excess;
      excess = 0;
    } else {
      excess -= F_row[i];
      F_row[i] = 0;
    }
  }
}

void Print_Rows_Reduced_To_Groups(FILE* list, int detail, const char* of_part, const char* row_value, const double* F_row, int n,
                                  const char* break_tail) {
  if (!list || !F_row) return;
  if (detail >= 1) Add_List_Paragraph_Space(0.3);
  Print_Tstub_Text(list, "%s%sTragfähigkeiten %s (einschl. Schraubengruppen, je Schraubenreihe):\n", P, detail >= 1 ? H : "", of_part);
  List_Indent_Scope in(true);
  Print_List_Text(list, "%s", P);
  for (int i = 0; i < n && i < N; ++i) {
    if (i == 5 || i == 9 || i == 13 || i == 17) Print_List_Text(list, "%s\n%s", break_tail, P);
    else if (i > 0) Print_List_Text(list, ",  ");
    Print_Tstub_Text(list, row_value, i + 1, kN(F_row[i]));
  }
  Print_List_Text(list, "\n");
}
