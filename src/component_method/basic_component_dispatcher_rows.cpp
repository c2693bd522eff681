// The bolt rows alone and the row groups of the column web in tension (3) and the beam web in
// tension (8), and the components that give their effective widths: column flange (4) and end
// plate (5) in bending.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "component_method/basic_component_dispatcher.h"
#include "component_method/basic_component_dispatcher_steps.h"
#include "component_method/component_result_transfer.h"
#include "components/row_groups.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"
#include "list/verdict_lines.h"

namespace Basic_Component_Dispatch {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

struct Row_Pass_Texts {
  const char* per_row;       // detail-0 summary of the rows
  const char* per_group;     // detail-0 summary of a user group
  const char* distributed;   // after the distribution by the groups
  const char* symbol_row;    // F_t,wc,Rd / F_t,wb,Rd
  const char* symbol_dist;   // F_wc,Rd / F_wb,Rd
  const char* group_intro;   // "Für eine Gruppe von Schraubenreihen:"
  const char* row_format;    // %.1lf or %.2lf
};

// Fills, checks and computes one pass of component 3 or 8 with the effective width b; the
// record's resistance in *value.
int Run_Width_Pass(Run& r, double b, FILE* list, double* value) {
  if (r.n == 3) {
    Gk3_Rec rec;
    if (int c = Prepare(r, &rec, [&](Gk3_Rec* x) { Fill_Gk3_Rec(&r.src, b, x); })) return c;
    const int result = Compute_Record(r, &rec, list);
    *value = rec.F_t_wc_Rd;
    return result;
  }
  Gk8_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk8_Rec* x) { Fill_Gk8_Rec(&r.src, b, x); })) return c;
  const int result = Compute_Record(r, &rec, list);
  *value = rec.F_t_wb_Rd;
  return result;
}

void Store_Row(Run& r, int row, double value) {
  if (row < 0 || row >= Max_Bolt_Rows) return;
  if (r.n == 3) r.block->gk3.F_t_wc_Rd_row[row] = value;
  else r.block->gk8.F_t_wb_Rd_row[row] = value;
}

void Store_Group(Run& r, int group, double value) {
  const int slot = group < 0 ? 0 : group;
  if (slot >= Max_Row_Groups) return;
  if (r.n == 3) {
    r.block->gk3.F_t_wc_Rd_groups[slot] = value;
    r.block->gk3.F_t_wc_Rd_group = value;
  } else {
    r.block->gk8.F_t_wb_Rd_groups[slot] = value;
    r.block->gk8.F_t_wb_Rd_group = value;
  }
}

// Takes the excess of the row values over each automatic group's resistance off the rows of
// the group, from its last row upwards (EN 1993-1-8 6.2.7.2(6)–(8)).
void Distribute_Rows_By_Groups(double* rows, const double* provider_rows, int n, const int32_t* first,
                               const int32_t* last, const double* lengths, const double* groups) {
  // Every group of adjacent rows, each over the rows as the groups before it left them.
  for (int g = 0; g < Max_Row_Groups; ++g) {
    const int f = first[g], l = last[g];
    if (lengths[g] < 0.001 || f < 0 || l < f || l >= n) continue;
    double S = 0.0;
    for (int i = f; i <= l; ++i) S += std::min(rows[i], provider_rows[i]);
    const double G = groups[g];
    if (S <= G) continue;
    Take_Excess_From_Rows(rows, f, l, S - G);
  }
}

}  // namespace

int Run_Rows_And_Groups(Run& r) {
  const int provider = r.n == 3 ? 4 : 5;
  const Joint_Side_Rec* s = Side_Of(r);
  Joint_Side_Result_Rec* b = r.block;
  // A welded connection's column web in tension takes no bolt rows of component 4.
  const bool welded_web = r.n == 3 && !Is_End_Plate(r) && !Is_Cleat(r);
  if (!welded_web && !Is_Component_Computed(b, provider)) {
    Print_Component_Needed_Line(r.list, provider);
    return 0;
  }
  const Row_Pass_Texts texts =
      r.n == 3 ? Row_Pass_Texts{"Tragfähigkeit eines Stützenstegs mit Querzug (je Schraubenreihe)"_cp,
                                "Tragfähigkeit eines Stützenstegs mit Querzug (Schraubengruppe)"_cp,
                                "Tragfähigkeit eines Stützenstegs mit Querzug (einschl. Schraubengruppen, mit Gk 4, je Schraubenreihe):"_cp,
                                "F╬\\t,wc,Rd"_cp, "F╬\\wc,Rd"_cp, "Für eine Gruppe von Schraubenreihen:"_cp, "%.1lf"}
               : Row_Pass_Texts{"Tragfähigkeit eines Trägerstegs mit Zug (je Schraubenreihe)"_cp,
                                "Tragfähigkeit eines Trägerstegs mit Zug (Schraubengruppe)"_cp,
                                "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, mit Gk 5, je Schraubenreihe):"_cp,
                                "F╬\\t,wb,Rd"_cp, "F╬\\wb,Rd"_cp, "Für eine Gruppe von Schraubenreihen maßgebend:"_cp, "%.2lf"};
  // Welded connection and flange cleats (component 3 only): one pass.
  if (r.n == 3 && !Is_End_Plate(r)) {
    double value = 0.0;
    double width = 0.0;
    if (Is_Cleat(r)) {
      width = b->gk4.l_eff_row_cf[0];
      if (width <= 0.001) return 0;
    }
    Gk3_Rec rec;
    if (int c = Prepare(r, &rec, [&](Gk3_Rec* x) { Fill_Gk3_Rec(&r.src, width, x); })) return c;
    int result = Compute_Record(r, &rec, r.list);
    value = rec.F_t_wc_Rd;
    if (Is_Cleat(r)) {
      b->gk3.F_t_wc_Rd_group = value;
    } else {
      Transfer_Gk3_Welded(&rec, b);
      b->gk3.unstiffened_governs = 0;
      b->gk3.F_t_Rd_stiffened = 0.0;
      b->gk3.F_t_Rd_unstiffened = 0.0;
      if (Column_Stiffeners_Count(&r.joint->geometry)) result = Run_Welded_Tension_Zone(r, rec, result);
      // A stiffener at the tension flange holds the web, though the column without it may give
      // the larger resistance.
      b->gk3.stiffeners_count = rec.stiffeners ? 1 : 0;
    }
    Set_Component_Computed(b, 3);
    return result;
  }
  const int n = Tension_Rows(r);
  if (n < 1) {
    Print_Not_Calculated_Line(r.list, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp);
    return 0;
  }
  const double* widths = r.n == 3 ? b->gk4.l_eff_row_cf : b->gk5.l_eff_row_ep;
  const double* provider_rows = r.n == 3 ? b->gk4.F_t_fc_Rd_row : b->gk5.F_t_ep_Rd_row;
  int first_row = 0, last_row = n - 1;
  if (r.n == 8) {
    if (b->first_row_distance < b->plate_overhang_top) first_row = 1;
    if (Lowest_Row_In_Lower_Projection(r, n)) last_row = n - 2;
  }
  int failed = 0;
  int computed = 0;
  double rows[Max_Bolt_Rows] = {};
  const bool print = r.list && r.detail >= 1;
  for (int i = first_row; i <= last_row; ++i) {
    if (widths[i] <= 0.001) continue;
    if (print) {
      if (computed == 0) Emphasised_Line(r.list, "Für jede einzelne Schraubenreihe:"_cp);
      if (r.detail == 1) Print_List_Text(r.list, "%sReihe %d\n", Line_Prefix, i + 1);
      else Emphasised_Line(r.list, Format_Static_Text("Reihe %d", i + 1));
    }
    Indent indent(print);
    if (Run_Width_Pass(r, widths[i], print ? r.list : nullptr, &rows[i])) failed = 1;
    Store_Row(r, i, rows[i]);
    ++computed;
  }
  if (r.n == 8 && computed == 0 && r.list)
    Print_List_Text(r.list, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n"_cp, Line_Prefix);
  if (r.list && r.detail == 0 && computed > 0) {
    Print_List_Text(r.list, "%s%s%s\n", Line_Prefix, texts.per_row, Reset);
    Indent indent(true);
    for (int i = first_row; i <= last_row; ++i) {
      if (widths[i] <= 0.001) continue;
      char value[32];
      snprintf(value, sizeof value, texts.row_format, rows[i] * 0.001);
      Print_List_Text(r.list, "%s%s,%d%s = %s kN", Line_Prefix, texts.symbol_row, i + 1, Reset, value);
      if (r.n == 3) Print_List_Text(r.list, ",  b%seff,t%s = %.1lf mm  (s. Gk 4)", Sub, Reset, widths[i]);
      else Print_List_Text(r.list, "  (s. Gk 5)");
      Print_List_Text(r.list, "\n");
    }
  }
  // Every group the plate or flange computed has its web check: with four bolts per row the
  // end plate decides which rows may form groups. Its groups are automatic only where every
  // tension row has the pattern of the first (else the plate takes the one group of all rows).
  const bool groups_allowed = s->bolts_per_row == 2 || s->bolts_per_row == 4;
  bool uniform = true;
  for (int i = 0; i < n; ++i)
    if (b->bolts_per_tension_row[i] != b->bolts_per_tension_row[0] || b->row_flags[i] != b->row_flags[0]) uniform = false;
  const Joint_Geometry_Rec* g = &r.joint->geometry;
  const bool automatic = groups_allowed && g->auto_bolt_groups && (s->bolts_per_row == 2 || uniform);
  const int32_t* first = r.n == 3 ? b->gk4.group_first_row_cf : b->gk5.group_first_row_ep;
  const int32_t* last = r.n == 3 ? b->gk4.group_last_row_cf : b->gk5.group_last_row_ep;
  const double* lengths = r.n == 3 ? b->gk4.l_eff_groups_cf : b->gk5.l_eff_groups_ep;
  double group_values[Max_Row_Groups] = {};
  bool group_valid[Max_Row_Groups] = {};
  if (automatic) {
    // Every automatic group of the provider, also where the provider reports its governing group
    // only: the web's own value per group decides which group limits its rows, and that need not
    // be the group that governs the flange or the plate.
    bool first_group = true;
    for (int k = 0; k < Max_Row_Groups; ++k) {
      if (lengths[k] < 0.001 || first[k] < 0 || last[k] < first[k] || last[k] >= n) continue;
      if (print) {
        if (first_group) Add_List_Paragraph_Space(0.3);
        Emphasised_Line(r.list, Format_Static_Text("Gruppe von Schraubenreihen, Gruppe %d:", k + 1));
      }
      first_group = false;
      Indent indent(print);
      if (Run_Width_Pass(r, lengths[k], print ? r.list : nullptr, &group_values[k])) failed = 1;
      group_valid[k] = true;
      Store_Group(r, k, group_values[k]);
    }
    if (g->auto_group_method == 1) {
      Distribute_Rows_By_Groups(rows, provider_rows, n, first, last, lengths, group_values);
      for (int i = first_row; i <= last_row; ++i)
        if (widths[i] > 0.001) Store_Row(r, i, rows[i]);
      if (r.list) {
        Print_List_Text(r.list, "%s%s\n", Line_Prefix, texts.distributed);
        int printed = 0;
        for (int i = first_row; i <= last_row; ++i) {
          if (widths[i] <= 0.001) continue;
          if (printed > 0) Print_List_Text(r.list, (printed == 5 || (printed > 5 && (printed - 5) % 4 == 0)) ? "\n" : ",  ");
          Print_List_Text(r.list, "%s%s,%d%s = %.2lf kN", printed == 0 || printed == 5 || (printed > 5 && (printed - 5) % 4 == 0) ? Line_Prefix : "",
                          texts.symbol_dist, i + 1, Reset, rows[i] * 0.001);
          ++printed;
        }
        Print_List_Text(r.list, "\n");
      }
    }
  }
  if (groups_allowed) {
    // The user's group, the provider's governing group, or (every group reported) the group
    // above the column's first stiffener that no table holds: the web's value for its width. A
    // group that is one of the groups above has its value already (the width alone decides it).
    const double length = r.n == 3 ? b->gk4.l_eff_group_cf : b->gk5.l_eff_group_ep;
    if (length > 0.001) {
      int known = -1;
      for (int k = 0; k < Max_Row_Groups && known < 0; ++k)
        if (group_valid[k] && lengths[k] == length) known = k;
      double value = known >= 0 ? group_values[known] : 0.0;
      if (known < 0) {
        if (print) Emphasised_Line(r.list, texts.group_intro);
        Indent indent(print);
        if (Run_Width_Pass(r, length, print ? r.list : nullptr, &value)) failed = 1;
      }
      if (automatic) {
        if (r.n == 3) b->gk3.F_t_wc_Rd_group = value;
        else b->gk8.F_t_wb_Rd_group = value;
      } else {
        Store_Group(r, -1, value);
      }
      if (r.list && r.detail == 0) {
        char text[32];
        snprintf(text, sizeof text, texts.row_format, value * 0.001);
        Print_List_Text(r.list, "%s%s%s\n%s%s%s = %s kN\n", Line_Prefix, texts.per_group, Reset, Line_Prefix,
                        texts.symbol_row, Reset, text);
      }
    }
  }
  Set_Component_Computed(b, r.n);
  return failed;
}

namespace {

template <class Rec, class Fill, class Fill_Lower, class Transfer, class Projection>
int Run_Flange_Or_Plate(Run& r, Fill fill, Fill_Lower fill_lower, Transfer transfer, Projection projection) {
  const int n = Is_Cleat(r) ? 1 : Tension_Rows(r);
  if (Is_End_Plate(r) && n < 1) {
    Print_Not_Calculated_Line(r.list, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp);
    return 0;
  }
  if (!Bolts_Per_Row_Valid(r, false)) {
    Print_Data_Check_Error_Line(r.list, Bolts_Per_Row_Text);
    return 1;
  }
  const bool lower = Lowest_Row_In_Lower_Projection(r, n);
  const int rows = lower ? n - 1 : n;
  Rec rec;
  if (int c = Prepare(r, &rec, [&](Rec* x) { fill(x, rows); }, Bolts_Per_Row_Text)) return c;
  int failed = Compute_Record(r, &rec, r.list) ? 1 : 0;
  transfer(&rec, rows);
  Set_Component_Computed(r.block, r.n);
  if (lower) {
    if (r.list && r.detail >= 1) {
      Add_List_Paragraph_Space(0.3);
      Emphasised_Line(r.list, "Schraubenreihe im unteren Stirnblechüberstand:"_cp);
    }
    Rec low;
    if (int c = Prepare(r, &low, [&](Rec* x) { fill_lower(x, n - 1); }, Bolts_Per_Row_Text)) return c;
    if (Compute_Record(r, &low, r.list)) failed = 1;
    projection(&low, n - 1);
  }
  return failed;
}

}  // namespace

int Run_Gk4(Run& r) {
  if (!Bolted(r)) {
    // On a stiffened column (of a beam-to-column joint) the flange without its stiffeners: the
    // tension and compression zones (components 3 and 2) take it where the stiffeners carry
    // less, and they fail where a flange that cannot do without stiffeners has none that count.
    const bool stiffened = Column_Stiffeners_Count(&r.joint->geometry);
    if (stiffened) Emphasised_Line(r.list, "Stützenflansch ohne Quersteifen:"_cp);
    Gk4_Rec rec;
    if (int c = Prepare(r, &rec, [&](Gk4_Rec* x) {
          Fill_Gk4_Rec(&r.src, 0, x);
          x->stiffeners = 0;
        }))
      return c;
    const int result = Compute_Record(r, &rec, r.list);
    Transfer_Gk4_Welded(&rec, r.block);
    Set_Component_Computed(r.block, 4);
    const int compression = Run_Welded_Compression_Flange(r, rec, result != 0);
    return (stiffened ? 0 : result) | compression;
  }
  return Run_Flange_Or_Plate<Gk4_Rec>(
      r, [&](Gk4_Rec* x, int rows) { Fill_Gk4_Rec(&r.src, rows, x); },
      [&](Gk4_Rec* x, int row) {
        // The row in the lower projection alone: its bolts in the record's first slot.
        Fill_Gk4_Rec(&r.src, 1, x);
        x->row_bolts[0] = r.block->bolts_per_tension_row[row];
        x->row_pair[0] = r.block->row_flags[row];
      },
      [&](const Gk4_Rec* x, int rows) { Transfer_Gk4_Results(x, r.block, rows); },
      [&](const Gk4_Rec* x, int slot) { Transfer_Gk4_Projection_Row(x, r.block, slot); });
}

int Run_Gk5(Run& r) {
  if (!Is_End_Plate(r)) return 0;
  return Run_Flange_Or_Plate<Gk5_Rec>(
      r, [&](Gk5_Rec* x, int rows) { Fill_Gk5_Rec(&r.src, rows, x); },
      [&](Gk5_Rec* x, int row) {
        // The row in the lower projection alone, seen from the lower plate edge: the lower
        // flange and its weld take the place of the tension flange's.
        Fill_Gk5_Rec(&r.src, 1, x);
        x->n_bolts[0] = r.block->bolts_per_tension_row[row];
        x->bolt_pair[0] = r.block->row_flags[row];
        x->e_1 = r.block->last_row_distance;
        x->h_pu = r.block->plate_overhang_bottom;
        std::swap(x->t_fb, x->t_fb2);
        std::swap(x->a_f, x->a_f2);
      },
      [&](const Gk5_Rec* x, int rows) { Transfer_Gk5_Results(x, r.block, rows); },
      [&](const Gk5_Rec* x, int slot) { Transfer_Gk5_Projection_Row(x, r.block, slot); });
}

}  // namespace Basic_Component_Dispatch
