// The basic components computed in one pass over their record: column web panel in shear (1),
// flange cleat in bending (6), bolts in tension (10) and shear (11), plates in bearing (12), end
// plate with a thermal separation layer (15) and the beam flange welds (19).
#include <algorithm>
#include <cmath>

#include "component_method/basic_component_dispatcher.h"
#include "component_method/basic_component_dispatcher_steps.h"
#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "component_method/joint_shear_resistance.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"
#include "list/verdict_lines.h"

namespace Basic_Component_Dispatch {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

}  // namespace Basic_Component_Dispatch

void Print_Web_Panel_Elsewhere_Lines(FILE* list, int elastic_check) {
  if (list == nullptr) return;
  Print_List_Text(list, "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden (Trägerhöhen unterschiedlich).\n"_cp,
                  Line_Prefix);
  if (elastic_check)
    Print_List_Text(list, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n"_cp, Line_Prefix,
                    Get_Warning_Mark());
  else
    Print_Failure_Line(list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
}

namespace Basic_Component_Dispatch {

int Run_Gk1(Run& r) {
  const Joint_Geometry_Rec* g = &r.joint->geometry;
  r.block->gk1.resistance_elsewhere = 0;
  if (g->side == Joint_Side_Both) {
    const double h_r = Get_Model_Beam_Profile(&r.results->side[0])->h;
    const double h_l = Get_Model_Beam_Profile(&r.results->side[1])->h;
    if (std::fabs(h_r - h_l) > 0.1 * g->column.h) {
      r.block->gk1.resistance_elsewhere = 1;
      // Without the shear panel check nothing verifies the panel: the verdict must not pass.
      if (!r.joint->elastic_shear_panel_check) r.block->failed_flags |= Web_Panel_Unverified_Bit;
      Print_Web_Panel_Elsewhere_Lines(r.list, r.joint->elastic_shear_panel_check);
      return 0;
    }
  }
  if (Diagonal_Stiffeners_Count(g)) {
    if (r.list) {
      Print_List_Text(r.list, "%sKraftübertragung durch Diagonalsteifen %s "_cp, Line_Prefix, Sym::Arrow);
      Print_Component_Not_Required_Line(r.list);
      if (r.detail >= 1) {
        Print_List_Text(r.list, "%sAnforderungen an die Steifen: ", Line_Prefix);
        if (r.joint->stiffener_check)
          Print_List_Text(r.list, "s. Nachweis der Stegsteifen\n");
        else
          Print_List_Text(r.list, "Nachweis der Stegsteifen erforderlich %s\n", Get_Warning_Mark());
      }
    }
    return 0;
  }
  Gk1_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk1_Rec* x) { Fill_Gk1_Rec(&r.src, x); })) return c;
  const int result = Compute_Record(r, &rec, r.list);
  // The panel without the stiffeners' frame, for what the stiffeners must carry.
  r.block->gk1.V_wp_Rd_unstiffened = result == 0 ? rec.V_wp_Rd : 0.0;
  if (result == 0 && rec.stiffeners) {
    Gk1_Rec bare = rec;
    bare.stiffeners = 0;
    r.block->gk1.V_wp_Rd_unstiffened = Compute_Record(r, &bare, nullptr) == 0 ? bare.V_wp_Rd : 0.0;
  }
  if (result == 2) {
    if (r.joint->elastic_shear_panel_check) {
      if (r.list)
        Print_List_Text(r.list, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n"_cp,
                        Line_Prefix, Get_Warning_Mark());
      Set_Component_Computed(r.block, 1);
      return 0;
    }
    Print_Failure_Line(r.list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
    Set_Component_Computed(r.block, 1);
    return 1;
  }
  Transfer_Gk1_Results(&rec, r.block);
  Set_Component_Computed(r.block, 1);
  return result;
}

int Run_Gk6(Run& r) {
  if (!Bolts_Per_Row_Valid(r, true)) {
    Print_Data_Check_Error_Line(r.list, Bolts_Per_Row_Text);
    return 1;
  }
  Gk6_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk6_Rec* x) { Fill_Gk6_Rec(&r.src, x); }, Bolts_Per_Row_Text)) return c;
  const int result = Compute_Record(r, &rec, r.list);
  Transfer_Gk6_Results(&rec, r.block);
  Set_Component_Computed(r.block, 6);
  return result;
}

namespace {

// Bolts of model row i counted for shear.
int Shear_Bolts(const Run& r, int i) {
  return Shear_Row_Bolts(r.joint, Side_Of(r), r.block, i);
}

// The tension resistance of the bolts of each row: one line when every row carries the full
// number of bolts, else the rows one by one (four to a line).
void Print_Row_Bolt_Tension(const Run& r, double F_tp, bool shear, bool summary) {
  const Joint_Side_Rec* s = Side_Of(r);
  const int per_row = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
  const int rows = std::min(s->n_bolt_rows, Max_Bolt_Rows);
  int first = 0, last = 0;
  if (shear) {
    first = std::max(0, rows - std::clamp(r.block->model_rows, 0, rows));
    last = rows;
  } else {
    last = Tension_Rows(r);
  }
  auto bolts = [&](int i) { return shear ? Shear_Bolts(r, i) : static_cast<int>(r.block->bolts_per_tension_row[i]); };
  bool full = true;
  for (int i = first; i < last; ++i) full = full && bolts(i) == per_row;
  const char* what = shear ? "Schub" : "Biegung";
  if (summary && full) {
    Print_List_Text(r.list, "%sZugtragfähigkeit einer Schraubenreihe (%s):  %sF%stp,Rd%s = %.1lf kN\n"_cp, Line_Prefix, what,
                    Gk_Symbol::Sum, Sub, Reset, F_tp * 0.001);
    return;
  }
  if (summary) Print_List_Text(r.list, "%sZugtragfähigkeiten je Reihe (%s):"_cp, Line_Prefix, what);
  else Print_List_Text(r.list, "%sje Reihe (%s):", Line_Prefix, what);
  int printed = 0;
  for (int i = first; i < last; ++i) {
    if (bolts(i) <= 0) continue;
    if (printed > 0) Print_List_Text(r.list, printed % 4 == 0 ? ",\n" : ",");
    Print_List_Text(r.list, "%s  %sF%stp,Rd,%d%s = %.1lf kN", printed % 4 == 0 && printed > 0 ? Line_Prefix : "",
                    Gk_Symbol::Sum, Sub, i + 1, Reset, F_tp * bolts(i) / per_row * 0.001);
    ++printed;
  }
  Print_List_Text(r.list, "\n");
}

}  // namespace

int Run_Gk10(Run& r) {
  const int n = Is_Cleat(r) ? 1 : Tension_Rows(r);
  if (Is_End_Plate(r) && n < 1) {
    Print_Not_Calculated_Line(r.list, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp);
    return 0;
  }
  Gk10_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk10_Rec* x) { Fill_Gk10_Rec(&r.src, x); })) return c;
  const int result = Compute_Record(r, &rec, r.detail >= 1 ? r.list : nullptr);
  Transfer_Gk10_Results(&rec, r.block);
  Set_Component_Computed(r.block, 10);
  if (r.list && (r.detail == 0 || Side_Of(r)->bolts_per_row == 4)) {
    Print_Row_Bolt_Tension(r, rec.F_tp_Rd, true, r.detail == 0);
    Print_Row_Bolt_Tension(r, rec.F_tp_Rd, false, r.detail == 0);
  }
  return result;
}

int Run_Gk11(Run& r) {
  if (Is_End_Plate(r) && r.block->model_rows < 1) {
    Print_Not_Calculated_Line(r.list, "keine Schrauben zur Querkraftübertragung vorhanden"_cp);
    return 0;
  }
  Gk11_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk11_Rec* x) { Fill_Gk11_Rec(&r.src, x); })) return c;
  const int result = Compute_Record(r, &rec, r.detail >= 1 ? r.list : nullptr);
  Transfer_Gk11_Results(&rec, r.block);
  Set_Component_Computed(r.block, 11);
  if (r.list && r.detail == 0) {
    Print_List_Text(r.list, "%sAbschertragfähigkeit einer Schraubenreihe:  %sF%sv,Rd%s = %.1lf kN"_cp, Line_Prefix, Sym::Sum,
                    Sub, Reset, rec.F_v_Rd * 0.001);
    const int first = std::max(0, std::min(r.block->model_rows, Max_Bolt_Rows) > 0 ? Side_Of(r)->n_bolt_rows - r.block->model_rows : 0);
    for (int i = first; i < std::min(Side_Of(r)->n_bolt_rows, Max_Bolt_Rows); ++i)
      if (Shear_Bolts(r, i) < Side_Of(r)->bolts_per_row) {
        Print_List_Text(r.list, "  (%d Schrauben)", Side_Of(r)->bolts_per_row);
        break;
      }
    Print_List_Text(r.list, "\n");
  } else if (r.list && Side_Of(r)->bolts_per_row == 4) {
    const int rows = std::min(Side_Of(r)->n_bolt_rows, Max_Bolt_Rows);
    const int first = std::max(0, rows - std::clamp(r.block->model_rows, 0, rows));
    bool partial = false;
    for (int i = first; i < rows; ++i) partial = partial || Shear_Bolts(r, i) < 4;
    if (partial) {
      Print_List_Text(r.list, "%sje Reihe:", Line_Prefix);
      int printed = 0;
      for (int i = first; i < rows; ++i) {
        if (Shear_Bolts(r, i) <= 0) continue;
        if (printed > 0) Print_List_Text(r.list, printed % 4 == 0 ? ",\n" : ",");
        Print_List_Text(r.list, "%s  %sF%sv,Rd,%d%s = %.1lf kN", printed % 4 == 0 && printed > 0 ? Line_Prefix : "",
                        Sym::Sum, Sub, i + 1, Reset, rec.F_v_Rd * Shear_Bolts(r, i) / 4.0 * 0.001);
        ++printed;
      }
      Print_List_Text(r.list, "\n");
    }
  }
  return result;
}

namespace {

// One ply of the cleat's bolts in bearing: its whole pattern with the derivation, then its end
// row and an inner row alone (silent), whose values the rows of the side take. Returns the
// check's result; a failed computation sets *failed.
struct Ply_Bearing {
  double total = 0.0;
  Gk12_Row_Bearing end_row, inner_row;
};

Gk12_Row_Bearing Row_Bearing_Of(const Gk12_Rec& rec) { return {rec.F_b_Rd, rec.F_b_Rd_min, rec.F_b_Rd_max}; }

int Cleat_Ply_Bearing(Run& r, int ply, const char* heading, Ply_Bearing* out, int* failed) {
  Emphasised_Line(r.detail >= 1 ? r.list : nullptr, heading);
  Gk12_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk12_Rec* x) { Fill_Gk12_Rec(&r.src, ply, -1, x); })) return c;
  // The beam-side rows by the joint's numbers, 2 next to the column up to the cleat's toe: the
  // cleat's end row lies at the toe, the beam flange's next to the column.
  if (ply == Cleat_Beam_Leg) rec.first_row_number = rec.n_s1 + 1, rec.row_number_step = -1;
  if (ply == Cleat_Beam_Flange) rec.first_row_number = 2, rec.row_number_step = 1;
  {
    Indent indent(r.list && r.detail >= 1);
    if (Compute_Record(r, &rec, r.detail >= 1 ? r.list : nullptr)) *failed = 1;
  }
  out->total = rec.F_b_Rd;
  for (int row = 0; row < std::min(rec.n_s1, 2); ++row) {
    Gk12_Rec one;
    Init_Record(r, &one);
    Fill_Gk12_Rec(&r.src, ply, row, &one);
    if (r.ops->check && r.ops->check(&one, nullptr, 0, 0)) return 1;
    if (Compute_Record(r, &one, nullptr)) *failed = 1;
    (row == 0 ? out->end_row : out->inner_row) = Row_Bearing_Of(one);
  }
  return 0;
}

// Two plies on the same row of bolts: each bolt takes the weaker ply. Within a ply the outer
// bolts of a row (at the edge distance) are the weakest and the inner ones (by their spacing
// alone) the strongest, so the bolts pair up by their place in the row.
Gk12_Row_Bearing Weaker_Ply(const Gk12_Row_Bearing& a, const Gk12_Row_Bearing& b, int bolts) {
  const int outer = std::clamp(bolts, 0, 2), inner = std::max(bolts - 2, 0);
  Gk12_Row_Bearing w;
  w.min = std::min(a.min, b.min);
  w.max = inner > 0 ? std::min(a.max, b.max) : w.min;
  w.sum = std::min({outer * w.min + inner * w.max, a.sum, b.sum});
  return w;
}

}  // namespace

int Run_Gk12(Run& r) {
  int failed = 0;
  if (Is_Cleat(r)) {
    // Every bolt bears on two plies, the cleat and the flange it holds; each ply has its own
    // thickness and distances, and the weaker one governs each bolt.
    const int bolts = Side_Of(r)->bolts_per_row;
    Ply_Bearing leg, column;
    if (int c = Cleat_Ply_Bearing(r, Cleat_Column_Leg, "Schenkel am Stützenflansch"_cp, &leg, &failed)) return c;
    if (int c = Cleat_Ply_Bearing(r, Cleat_Column_Flange, "Stützenflansch"_cp, &column, &failed)) return c;
    const int n = std::clamp(Side_Of(r)->n_t, 0, Max_Bolt_Rows - 1);
    Gk12_Row_Bearing rows[Max_Bolt_Rows] = {};
    if (n >= 1) {
      Ply_Bearing cleat, flange;
      if (int c = Cleat_Ply_Bearing(r, Cleat_Beam_Leg, "Schenkel am Trägerflansch"_cp, &cleat, &failed)) return c;
      if (int c = Cleat_Ply_Bearing(r, Cleat_Beam_Flange, "Trägerflansch"_cp, &flange, &failed)) return c;
      // Rows from the column (row 2) to the cleat's toe: the flange's end row is the first, the
      // cleat's the last.
      for (int k = 0; k < n; ++k) {
        const Gk12_Row_Bearing& in_cleat = k == n - 1 ? cleat.end_row : cleat.inner_row;
        const Gk12_Row_Bearing& in_flange = k == 0 ? flange.end_row : flange.inner_row;
        rows[k] = Weaker_Ply(in_cleat, in_flange, bolts);
      }
    }
    Transfer_Gk12_Cleat(r.block, Weaker_Ply(leg.end_row, column.end_row, bolts), rows, n);
    if (r.list) {
      Print_List_Text(r.list, "%sLochleibungstragfähigkeit am Stützenflansch:  %sF%sb,Rd%s = %.1lf kN\n"_cp, Line_Prefix,
                      Sym::Sum, Sub, Reset, r.block->gk12.F_b_Rd_cleat_column * 0.001);
      if (n >= 1) {
        if (r.detail >= 1)
          for (int k = 0; k < n; ++k)
            Print_List_Text(r.list, "%sReihe %d: %sF%sb,Rd%s = %.1lf kN\n", Line_Prefix, k + 2, Tab, Sub, Reset,
                            rows[k].sum * 0.001);
        Print_List_Text(r.list, "%sLochleibungstragfähigkeit am Trägerflansch:  %sF%sb,Rd%s = %.1lf kN\n"_cp, Line_Prefix,
                        Sym::Sum, Sub, Reset, r.block->gk12.F_b_Rd_cleat_beam * 0.001);
      }
    }
    Set_Component_Computed(r.block, 12);
    return failed;
  }
  const Joint_Side_Rec* s = Side_Of(r);
  const int rows = std::min(s->n_bolt_rows, Max_Bolt_Rows);
  const int shear_rows = std::clamp(r.block->model_rows, 0, rows);
  double sum = 0.0;
  for (int i = rows - shear_rows; i < rows; ++i) {
    if (r.list && r.detail >= 1) Print_List_Text(r.list, "%sReihe %d\n", Line_Prefix, i + 1);
    Gk12_Rec rec;
    if (int c = Prepare(r, &rec, [&](Gk12_Rec* x) { Fill_Gk12_Rec(&r.src, 0, i, x); })) return c;
    rec.n_s2 = Shear_Bolts(r, i);
    Indent indent(r.list && r.detail >= 1);
    if (Compute_Record(r, &rec, r.detail >= 1 ? r.list : nullptr)) failed = 1;
    // Block tearing of the row (its three failure modes) is not determined here yet: the
    // bearing value stands.
    const Gk12_Row_Bearing value = Row_Bearing_Of(rec);
    Transfer_Gk12_Row(r.block, i, value);
    sum += value.sum;
  }
  if (r.list)
    Print_List_Text(r.list, "%sLochleibungstragfähigkeiten (%d Reihen)  %sF%sb,Rd,r%s = %.2lf kN\n"_cp, Line_Prefix, shear_rows,
                    Sym::Sum, Sub, Reset, sum * 0.001);
  Set_Component_Computed(r.block, 12);
  return failed;
}

int Run_Gk15(Run& r) {
  const Joint_Side_Rec* s = Side_Of(r);
  if (!Is_End_Plate(r) || s->n_separation_layers < 1) return 0;
  if (!Bolts_Per_Row_Valid(r, false)) {
    Print_Data_Check_Error_Line(r.list, Bolts_Per_Row_Text);
    return 1;
  }
  Gk15_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk15_Rec* x) { Fill_Gk15_Rec(&r.src, r.list != nullptr, x); }, Bolts_Per_Row_Text))
    return c;
  const int result = Compute_Record(r, &rec, r.list);
  if (Transfer_Gk15_Results(&rec, r.block, result)) Set_Component_Computed(r.block, 15);
  return result;
}

int Run_Gk19(Run& r) {
  const Weld_Geometry_Rec* welds = r.block->model_welds;
  if (!Weld_Throat_Counts(welds[0].a) && !Weld_Throat_Counts(welds[2].a)) {
    Print_Not_Calculated_Line(r.list, "keine Schweißnähte vorhanden"_cp);
    return 0;
  }
  if (r.list && r.detail >= 1) Print_List_Text(r.list, "%sBerechnung mit dem vereinfachten Verfahren\n", Line_Prefix);
  int failed = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const int tension = pass == 0 ? 1 : 0;
    Gk19_Rec rec;
    Init_Record(r, &rec);
    if (!Fill_Gk19_Rec(&r.src, tension, &rec)) continue;
    if (int c = Check_Record(r, &rec, "")) return c;
    Draw_Sketch(r, &rec);
    if (r.list && r.detail >= 1) {
      const char* title = tension ? "Trägerflansch mit Zug"_cp : "Trägerflansch mit Druck"_cp;
      if (r.detail >= 2)
        Emphasised_Line(r.list, title);
      else
        Print_List_Text(r.list, "%s%s: ", Line_Prefix, title);
      Print_List_Text(r.list, "%sNahtlänge l%sw%s = b%sf%s = %.1lf mm,  Winkel %s = %.1lf%s\n"_cp, Line_Prefix, Sub, Reset,
                      Sub, Reset, rec.weld.l_w, Sym::Alpha, welds[tension ? 0 : 2].theta, Sym::Degree);
    }
    if (Compute_Record(r, &rec, r.list)) failed = 1;
    Transfer_Gk19_Results(&rec, r.block, tension);
  }
  Set_Component_Computed(r.block, 19);
  return failed;
}

}  // namespace Basic_Component_Dispatch
