// Groups of bolt rows of an equivalent T-stub (EN 1993-1-8 6.2.6.4 and 6.2.6.5, bolt rows as
// part of a group of rows): which rows form a group, the note where the pitches of a group are
// irregular, the sums of the rows' effective lengths, the group's T-stub resistance, the manual
// group, the governing group and the reduction of the rows to their groups. The column flange
// and the end plate in bending share it; each gives its own rows (bolts, m, e and the row's two
// effective lengths as part of a group), its own group T-stub and its own texts.
#pragma once

#include <cstdint>
#include <cstdio>

#include "components/tstub_record.h"

// Where the group evaluator keeps its results: the governing (or manual) group, the arrays per
// group number (Gk_Max_Groups places, 0-based; first and last row 0-based, −1 = no group), the rows' resistances
// that the reduction lowers and the rows' stiffness lengths (the smallest of alone and as part
// of a group).
struct Row_Group_Store {
  double* F_group = nullptr;
  double* l_eff_group = nullptr;
  std::int32_t* n_rows_gov = nullptr;
  std::int32_t* first_row_gov = nullptr;  // the first row of the governing (or manual) group
  double* F_groups = nullptr;
  double* l_eff_groups = nullptr;
  std::int32_t* first_row = nullptr;
  std::int32_t* last_row = nullptr;
  double* F_row = nullptr;
  double* l_eff_min_row = nullptr;
};

// A row of a group as its component prepared it: m, e and the distance e_1 to the free edge;
// the group's T-stub takes them from its last evaluated row.
struct Row_Group_Row {
  double m = 0, e = 0, e_1 = 0;
};

// A component's rows as the group evaluator asks for them (a constant table of the component).
struct Row_Group_Rows {
  // The smallest pitch that the run tests of the group first … last measure against.
  double (*Smallest_Pitch)(void* owner, int first, int last) = nullptr;
  // A row left out before its heading (nullptr: none is).
  bool (*Skip_Row)(void* owner, int i) = nullptr;
  // A row left out after its heading, before the run tests; it prints its own line (nullptr: none is).
  bool (*Ignore_Row)(void* owner, int i) = nullptr;
  // Prepares row i of the group first … last at pitch p and computes its two lengths as part of
  // a group into the T-stub: 0 ready, 1 not determinable (the component has printed why), 2 skipped.
  int (*Row_Lengths)(void* owner, int i, int first, int last, double p, Row_Group_Row* row) = nullptr;
  // The rest of a group heading after "Äquivalenter T-Stummelflansch (…):", with its line end.
  void (*Heading_Rows)(void* owner, int first, int n) = nullptr;
  // Completes the group's T-stub from its last evaluated row (e_min and the row flags).
  void (*Group_Tstub)(void* owner, const Row_Group_Row& last) = nullptr;
};

// A component's texts and printing rules (a constant of the component). Texts are patterns of
// Print_Tstub_Text; the words passed into a pattern (part, of_part) are in code page 850.
struct Row_Group_Style {
  // The notes of irregular pitches; the group is evaluated all the same.
  const char* closed_by_pitches = nullptr;  // prefix, r, r − 1, p_(r−1), r, r + 1, p_r (r: 1-based closing row)
  const char* closed_by_pitch = nullptr;    // prefix, p, 1.5·p_min
  const char* part = nullptr;               // the plate of the effective-length heading ("Stützenflansch")
  const char* of_part = nullptr;            // "eines Stützenflanschs mit Biegung"
  const char* manual_value = nullptr;       // prefix, F in kN, Σl_eff: the manual group at detail 0
  const char* governing_value = nullptr;    // prefix, F in kN
  const char* group_value = nullptr;        // prefix, first row, last row, F in kN
  bool indent_group = false;                // the group's rows and lengths one step further in
  bool indent_manual_value = false;         // the manual group's value line at detail 0 indented
  bool group_spacing_check = true;          // the group's T-stub checks its spacing again
  bool report_empty_governing = false;      // the governing group is printed when every try was closed
  bool test_governing = false;              // a governing group below 0.001 fails
  int rows_count_detail = 1;                // from this detail the group lines name their row count
};

// What one component gives the group evaluator for one run.
struct Row_Group_Part {
  const Row_Group_Rows* rows = nullptr;
  const Row_Group_Style* style = nullptr;
  void* owner = nullptr;
  Tstub_Tension_Rec* T = nullptr;  // the component's T-stub; a row's lengths arrive in l_eff_1 (cp) and l_eff_2 (nc)
  FILE* list = nullptr;
  int detail = 0;
  const double* p = nullptr;  // p[i]: the pitch between rows i and i + 1
  double e_2 = 0;             // the edge distance e of a group in which no row takes part
  Row_Group_Store store;
};

// Outcomes of the groups of a range, for the component's verdict.
enum Row_Groups_Outcome {
  Row_Groups_Not_Determinable = -1,  // a T-stub of a group could not be determined: Compute ends with 1
  Row_Groups_Hold = 0,               // the manual group holds
  Row_Groups_Fail = 1,               // the manual or the tested governing group has no resistance
  Row_Groups_Silent = 2,             // no verdict (automatic groups)
};

// "Widerstand < 0" with the failure mark or "Widerstand = 0" with the warning mark; 1 when the
// resistance F does not count.
int Tstub_Resistance_Verdict(double F, FILE* list);

// One group of the rows first … last: 0 evaluated (F and l_eff), 2 not determinable (printed).
// Pitches that differ too much (an inner row's two pitches by more than half the smallest
// pitch, or a pitch above 1.5 times it) get their note, and the group is evaluated all the same:
// EN 1993-1-8 6.2.7.2 asks for every group of adjacent rows, and such a group may govern.
int Evaluate_Row_Group(const Row_Group_Part& part, int first, int last, double* F, double* l_eff);

// The groups of the range f … f + count − 1: one group of all its rows, or with automatic
// groups every group of two or more adjacent rows, ordered by their last row and, for one last
// row, from the shortest group up (rows 1–2, 2–3, 1–3, 3–4, 2–4, 1–4, …), so that each row meets
// the groups that end at it after those above. mode (automatic groups only): 0 the governing
// group (the smallest resistance per row), 1 every group with the rows reduced to it, 2 every
// group as it is. Every group of a range of up to Gk_Max_Rows rows has its place in the store
// (Gk_Max_Groups); a group beyond them would reduce the rows in every mode as in mode 1.
int Evaluate_Row_Groups(const Row_Group_Part& part, int f, int count, bool automatic, int mode);

// The bolt counts of the rows 0 … n_rows − 1 of a joint with per_row bolts per row (2 or 4):
// with two, a row with bolts has 2 and no pair is named; with four, a row of four is its own
// pair. The rows beyond n_rows take per_row bolts and no pair.
void Normalise_Row_Bolts(int n_rows, int per_row, std::int32_t* bolts, std::int32_t* pair);

// Takes the excess of the rows first … last over the group resistance from the rows, starting
// with the last row: a row that can carry the rest is reduced by it, a smaller one becomes 0.
void Reduce_Rows_To_Group(double* F_row, int first, int last, double F_group);
// The same taking of a given excess, for callers that sum the rows their own way.
void Take_Excess_From_Rows(double* F_row, int first, int last, double excess);

// The rows' resistances after the reductions: "Tragfähigkeiten <of_part> (einschl.
// Schraubengruppen, je Schraubenreihe):" and the n values of row_value (row, F in kN) joined by
// ",  ", a new line after the 5th, 9th, 13th and 17th (break_tail printed before it).
void Print_Rows_Reduced_To_Groups(FILE* list, int detail, const char* of_part, const char* row_value, const double* F_row, int n,
                                  const char* break_tail);
