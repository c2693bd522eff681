#include "component_method/basic_component_dispatcher.h"

#include <algorithm>
#include <cmath>

#include "annex/nad_params.h"
#include "component_method/beta_web_stresses.h"
#include "component_method/component_input_mapping.h"
#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "component_method/joint_shear_resistance.h"
#include "components/column_flange_bending.h"
#include "components/column_web_tension.h"
#include "components/component_table.h"
#include "components/row_groups.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"
#include "components/component_sketches.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

constexpr double Deg = 0.017453292519943295;
const char* const Bolts_Per_Row_Text = "(Anzahl Schrauben je Reihe)";
const char* const Section_Class_Text = "(Querschnittsklasse des Trägers)"_cp;

struct Run {
  int n;
  Joint_Rec* joint;
  int side;
  Load_Case_Result_Rec* results;
  Joint_Side_Result_Rec* block;
  FILE* list;
  int detail;
  int sketches;
  const Basic_Component_Operations* ops;
  Component_Fill_Source src;
  bool sketch_done = false;
};

const Joint_Side_Rec* Side_Of(const Run& r) { return &r.joint->geometry.sides[r.side]; }
bool Bolted(const Run& r) { return Side_Of(r)->connection_kind > 0; }
bool Is_End_Plate(const Run& r) { return Side_Of(r)->connection_kind == Connection_End_Plate; }
bool Is_Cleat(const Run& r) { return Side_Of(r)->connection_kind == Connection_Flange_Cleats; }

// A record afresh: the component's own init over a zeroed record.
template <class Rec>
void Init_Record(const Run& r, Rec* rec) {
  *rec = Rec{};
  if (r.ops->init) r.ops->init(rec);
}

int Check_Record(Run& r, void* rec, const char* detail_text) {
  const int result = r.ops->check ? r.ops->check(rec, r.list, r.joint->print_options.additional_info, 0) : 0;
  if (result) Print_Data_Check_Error_Line(r.list, detail_text);
  return result;
}

// The component's explanatory sketch, once per call, before its first computation; only when
// the sketches fill the component's sketch entries.
void Draw_Sketch(Run& r, const void* rec) {
  if (r.sketch_done || !r.sketches || !r.list) return;
  r.sketch_done = true;
  const bool welded_splice =
      r.joint->geometry.kind == Joint_Kind_Beam_Splice && Side_Of(r)->connection_kind == Connection_Welded;
  Draw_Component_Sketch(r.ops, rec, Dispatcher_Sketch_Frame(r.n, welded_splice ? 1 : 0), r.list);
}

int Compute_Record(Run& r, void* rec, FILE* list) { return r.ops->compute ? r.ops->compute(rec, list, r.detail) : 1; }

// Init, fill, check and sketch; 0 when the record may be computed.
template <class Rec, class Fill>
int Prepare(Run& r, Rec* rec, Fill fill, const char* check_text = "") {
  Init_Record(r, rec);
  fill(rec);
  const int result = Check_Record(r, rec, check_text);
  if (result) return result;
  Draw_Sketch(r, rec);
  return 0;
}

void Emphasised_Line(FILE* list, const char* text) {
  if (list) Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, Emphasis, text, Reset);
}

// Indent +0.3 cm around a pass.
struct Indent {
  double before;
  bool on;
  explicit Indent(bool on_) : before(on_ ? Get_List_Left_Indent() : 0.0), on(on_) {
    if (on) Set_List_Left_Indent(before + 0.3);
  }
  ~Indent() {
    if (on) Set_List_Left_Indent(before);
  }
};

int Tension_Rows(const Run& r) { return Get_Side_Tension_Rows(&r.src); }

bool Bolts_Per_Row_Valid(const Run& r, bool exactly_two) {
  const int b = Side_Of(r)->bolts_per_row;
  return exactly_two ? b == 2 : (b == 2 || b == 4);
}

// Whether the lowest tension row lies in the lower end-plate projection.
bool Lowest_Row_In_Lower_Projection(const Run& r, int n) {
  if (!Is_End_Plate(r) || n < 1) return false;
  return r.block->last_row_distance < r.block->plate_overhang_bottom && r.block->bolts_per_tension_row[n - 1] > 0;
}

// ---- components with one pass ----

int Run_Gk1(Run& r) {
  const Joint_Geometry_Rec* g = &r.joint->geometry;
  if (g->side == Joint_Side_Both) {
    const double h_r = Get_Model_Beam_Profile(&r.results->side[0])->h;
    const double h_l = Get_Model_Beam_Profile(&r.results->side[1])->h;
    if (std::fabs(h_r - h_l) > 0.1 * g->column.h) {
      if (r.list)
        Print_List_Text(r.list, "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden (Trägerhöhen unterschiedlich).\n"_cp,
                        Line_Prefix);
      if (r.joint->elastic_shear_panel_check) {
        if (r.list)
          Print_List_Text(r.list, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n"_cp,
                          Line_Prefix, Get_Warning_Mark());
      } else {
        Print_Failure_Line(r.list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
      }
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
  const double z = Calc_Joint_Lever_Arm(&r.joint->geometry, r.side, r.block, nullptr, nullptr, nullptr, 0);
  Gk15_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk15_Rec* x) { Fill_Gk15_Rec(&r.src, z, r.list != nullptr, x); }, Bolts_Per_Row_Text))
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

// ---- upper and lower flange ----

int Run_Welded_Compression_Zone(Run& r, const Gk2_Rec* rec, int upper, int result);

int Run_Gk2(Run& r) {
  int failed = 0;
  r.block->gk2.unstiffened_governs = 0;
  const int passes = Is_Cleat(r) ? 1 : 2;
  for (int upper = 0; upper < passes; ++upper) {
    if (upper && r.list && r.detail >= 1) {
      Add_List_Paragraph_Space(0.3);
      Emphasised_Line(r.list, "Tragfähigkeit des oberen Trägerflanschs:"_cp);
    }
    Gk2_Rec rec;
    if (int c = Prepare(r, &rec, [&](Gk2_Rec* x) { Fill_Gk2_Rec(&r.src, upper, x); })) return c;
    if (Run_Welded_Compression_Zone(r, &rec, upper, Compute_Record(r, &rec, r.list))) failed = 1;
    Transfer_Gk2_Results(&rec, r.block, upper);
  }
  if (passes == 1) r.block->gk2.F_c_wc_Rd_upper = r.block->gk2.F_c_wc_Rd;
  Set_Component_Computed(r.block, 2);
  return failed;
}

int Run_Gk7_Pass(Run& r, int upper, double* result_value) {
  if (r.block->transfer.section_class == 0) {
    Print_Data_Check_Error_Line(r.list, Section_Class_Text);
    return 1;
  }
  Gk7_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk7_Rec* x) { Fill_Gk7_Rec(&r.src, upper, x); }, Section_Class_Text)) return c;
  const int result = Compute_Record(r, &rec, r.list);
  // The triangular rib's contribution comes with the rib's own verification; none here.
  Transfer_Gk7_Results(&rec, r.block, upper, 0.0);
  if (result_value) *result_value = upper ? r.block->gk7.F_c_fb_Rd_upper : r.block->gk7.F_c_fb_Rd;
  return result;
}

int Run_Gk7(Run& r) {
  if (r.block->transfer.section_class == 0) {
    Print_Data_Check_Error_Line(r.list, Section_Class_Text);
    return 1;
  }
  int failed = Run_Gk7_Pass(r, 0, nullptr);
  if (r.list && r.detail >= 1) {
    Add_List_Paragraph_Space(0.3);
    Emphasised_Line(r.list, "Tragfähigkeit des oberen Trägerflanschs:"_cp);
  }
  if (Run_Gk7_Pass(r, 1, nullptr)) failed = 1;
  Set_Component_Computed(r.block, 7);
  return failed;
}

int Run_Gk20(Run& r) {
  if (Get_NAD_Code() == 0 && r.block->transfer.section_class == 0) {
    Print_Data_Check_Error_Line(r.list, Section_Class_Text);
    return 1;
  }
  const Beam_Member_Rec& m = r.block->beam_member;
  const double theta_b = m.theta_b;
  const double theta_v_gk = m.theta_v - theta_b;
  Gk20_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk20_Rec* x) { Fill_Gk20_Rec(&r.src, 0, x); }, Section_Class_Text)) return c;
  if (r.list && r.detail >= 1 && theta_b > 0.001)
    Print_List_Text(r.list, "%sTransformation in die Betrachtungsebene (wg. Trägerneigung): L%sv,Gk20%s = %.1lf mm,  %s%sv,Gk20%s = %.2lf%s\n"_cp,
                    Line_Prefix, Sub, Reset, rec.L_v, Sym::Alpha, Sub, Reset, theta_v_gk, Sym::Degree);
  const int result = Compute_Record(r, &rec, r.list);
  if (result) return result;
  const double factor = std::cos(m.theta_v * Deg) / std::cos(theta_v_gk * Deg);
  const double F = rec.F_c_v_Rd * factor;
  Transfer_Gk20_Results(r.block, 0, F);
  Set_Component_Computed(r.block, 20);
  const bool print = r.list && r.detail >= 1;
  auto back_transform = [&](const char* lead) {
    Print_List_Text(r.list, "%s%sF%sc,v,Rd%s%scos %s%sv%s/cos %s%sv,Gk20%s = %.2lf kN\n", Line_Prefix, lead, Sub, Reset,
                    Mult_Dot_Markup, Sym::Alpha, Sub, Reset, Sym::Alpha, Sub, Reset, F * 0.001);
  };
  if (print && theta_b > 0.001 && F > 0.001) {
    Indent indent(true);
    back_transform("Rücktransformation (wg. Trägerneigung) "_cp);
  }
  if (r.list && r.detail >= 1) {
    Add_List_Paragraph_Space(0.3);
    Emphasised_Line(r.list, m.haunch_both_sides ? "Tragfähigkeit des oberen Trägerflanschs:"_cp
                                                : "Tragfähigkeit des oberen Trägerflanschs (Gk 7):"_cp);
  }
  if (m.haunch_both_sides) {
    Transfer_Gk20_Results(r.block, 1, F);
    if (print) back_transform("");
    return 0;
  }
  // The upper flange without a haunch: component 7 for the beam.
  Run upper = r;
  upper.ops = Get_Basic_Component_Operations(7);
  if (!upper.ops) {
    Print_Failure_Line(r.list, "Tragfähigkeit der Grundkomponente 7 nicht ermittelbar"_cp);
    return 1;
  }
  double value = 0.0;
  const int upper_result = Run_Gk7_Pass(upper, 1, &value);
  Transfer_Gk20_Results(r.block, 1, value);
  return upper_result;
}

// ---- rows alone and row groups (components 3 and 8) ----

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

// The column web and flange of a welded side without its stiffeners (components 3 and 4 of an
// unstiffened column), silently or with their derivation; the web only when asked.
struct Unstiffened_Zone {
  double web = 0.0;
  double flange = 0.0;
  bool flange_failed = true;
  double Value() const { return flange_failed ? 0.0 : std::min(web, flange); }
};

// The column flange without stiffeners in bending at the beam's upper (tension) or lower
// flange, EN 1993-1-8 6.2.6.4.3 with 4.10 for tension and compression alike; 1 when it could
// not be computed.
int Calc_Unstiffened_Flange(Run& r, bool lower, FILE* list, double* value, bool heading = true) {
  *value = 0.0;
  Gk4_Rec flange{};
  Gk4_Init(&flange);
  Fill_Gk4_Rec(&r.src, 0, &flange);
  if (lower) Take_Gk4_Lower_Beam_Flange(&r.src, &flange);
  flange.stiffeners = 0;
  if (Gk4_Check(&flange, nullptr, 0, 0)) {
    Print_Data_Check_Error_Line(list, "(Stützenflansch)"_cp);
    return 1;
  }
  if (list && heading) Emphasised_Line(list, "Stützenflansch ohne Quersteifen:"_cp);
  Indent indent(list != nullptr && heading);
  const int failed = Gk4_Compute(&flange, list, r.detail) != 0;
  *value = flange.F_t_fc_Rd;
  return failed;
}

Unstiffened_Zone Calc_Unstiffened_Zone(Run& r, const Gk3_Rec& rec, bool with_web, FILE* list) {
  Unstiffened_Zone z;
  Gk3_Rec web = rec;
  web.stiffeners = 0;
  Init_Plate_Rec(&web.stiffener);
  if (list && with_web) Emphasised_Line(list, "Stützensteg ohne Quersteifen:"_cp);
  {
    Indent indent(list && with_web);
    if (Gk3_Compute(&web, with_web ? list : nullptr, r.detail) == 0) z.web = web.F_t_wc_Rd;
  }
  z.flange_failed = Calc_Unstiffened_Flange(r, false, list, &z.flange) != 0;
  return z;
}

// The tension zone of a welded side whose column stiffeners count. Component 4 is not run
// there, because a stiffener at the tension flange carries the zone; but a stiffener never
// lowers a resistance, so the zone keeps the value of the unstiffened web and flange where
// that is larger. A side of a beam-to-column joint with no stiffener at its tension flange
// (the shallower beam of a two-sided joint in sagging) is limited by its unstiffened flange
// as an unstiffened column is.
int Run_Welded_Tension_Zone(Run& r, const Gk3_Rec& rec, int result) {
  Gk3_Result_Rec& out = r.block->gk3;
  const bool stiffened = rec.stiffeners != 0;
  if (!stiffened && r.joint->geometry.kind != Joint_Kind_Beam_To_Column) return result;
  const double own = rec.F_t_wc_Rd;
  const Unstiffened_Zone z = Calc_Unstiffened_Zone(r, rec, stiffened, nullptr);
  const double unstiffened = z.Value();
  // Stiffeners at the tension flange hold the column flange: component 4's value of the flange
  // without them counts only as far as the stiffeners carry less.
  if (stiffened && Is_Component_Computed(r.block, 4))
    r.block->gk4.F_t_fc_Rd_group = std::max(r.block->gk4.F_t_fc_Rd_group, own);
  const bool governs = stiffened ? unstiffened > own + 0.1 : (z.flange_failed || z.flange < own - 0.1);
  if (!governs) return result;
  const double F = stiffened ? unstiffened : std::min(own, z.flange_failed ? 0.0 : z.flange);
  out.F_t_wc_Rd_group = F;
  out.unstiffened_governs = 1;
  out.F_t_Rd_stiffened = stiffened ? own : 0.0;
  if (r.list) {
    Add_List_Paragraph_Space(0.3);
    if (!stiffened) Emphasised_Line(r.list, "Keine Quersteife am Zugflansch:"_cp);
    Calc_Unstiffened_Zone(r, rec, stiffened, r.list);
    Print_List_Text(r.list, "%s%sMaximale Tragfähigkeit%s  F%st,Rd%s = %.1lf kN  (Tragfähigkeit ohne Quersteifen)\n"_cp,
                    Line_Prefix, Emphasis, Reset, Sub, Reset, F * 0.001);
  }
  if (stiffened) return 0;
  return z.flange_failed ? 1 : result;
}

// The compression zone of a welded side at one beam flange, the counterpart of the tension
// zone: effective stiffeners at the flange hold the column flange; where they are not
// effective, a beam-to-column joint has none at this flange, or the column has no stiffeners
// that count, the column flange in bending under this beam flange limits the zone beside the
// web (EN 1993-1-8 6.2.6.4.3(1) with 4.10: under the tension or compression of a beam flange
// alike), for equal and unequal flanges. The web keeps its own value; the flange's is
// component 4's at this flange, which that component's run shows.
int Run_Welded_Compression_Zone(Run& r, const Gk2_Rec* rec, int upper, int result) {
  Set_Compression_Flange_Bending(r.block, upper, 0, 0.0);
  const Joint_Geometry_Rec* g = &r.joint->geometry;
  if (Bolted(r) || g->kind == Joint_Kind_Beam_Splice) return result;
  const bool counted = Column_Stiffeners_Count(g);
  const bool stiffened = counted && rec->stiffeners != 0;
  if (counted && !stiffened && g->kind != Joint_Kind_Beam_To_Column) return result;
  const bool effective = stiffened && rec->F_c_st_Rd > 0.0;
  double web = rec->F_c_wc_Rd;
  if (effective) {
    Gk2_Rec bare = *rec;
    bare.stiffeners = 0;
    Init_Plate_Rec(&bare.stiffener);
    web = Compute_Record(r, &bare, nullptr) == 0 ? bare.F_c_wc_Rd : 0.0;
  }
  // A flange that cannot do without stiffeners (EN 1993-1-8 6.2.6.4.3(3)) gives nothing.
  double flange = 0.0;
  const bool flange_failed = Calc_Unstiffened_Flange(r, !upper, nullptr, &flange) != 0;
  const double unstiffened = flange_failed ? 0.0 : std::min(web, flange);
  const double F = effective ? rec->F_c_wc_Rd : unstiffened;
  // The stiffeners carry nothing where the column without them gives the zone's value.
  if (!upper) r.block->gk2.unstiffened_governs = stiffened && F <= unstiffened + 0.1 ? 1 : 0;
  if (!effective) Set_Compression_Flange_Bending(r.block, upper, 1, flange_failed ? 0.0 : flange);
  return result;
}

// Component 4 of a welded side under its beam flanges in compression, where their compression
// zones take it. The upper flange is the tension flange, derived above (tension_failed: its
// derivation failed); the lower one is derived anew where it or its weld differs from that.
// 1 when a flange in compression cannot do without stiffeners.
int Run_Welded_Compression_Flange(Run& r, const Gk4_Rec& tension, bool tension_failed) {
  double value = 0.0;
  const bool upper_failed = Get_Compression_Flange_Bending(r.block, 1, &value) && tension_failed;
  if (!Get_Compression_Flange_Bending(r.block, 0, &value)) return upper_failed ? 1 : 0;
  Gk4_Rec lower = tension;
  Take_Gk4_Lower_Beam_Flange(&r.src, &lower);
  const bool same = lower.a == tension.a && lower.beam_flange.t == tension.beam_flange.t &&
                    lower.beam_flange.b == tension.beam_flange.b;
  bool lower_failed = tension_failed;
  if (r.list && r.detail >= 1) {
    Add_List_Paragraph_Space(0.3);
    Emphasised_Line(r.list, "Trägerflansch mit Druck:"_cp);
  }
  if (!same) {
    Indent indent(r.list && r.detail >= 1);
    double shown = 0.0;
    lower_failed = Calc_Unstiffened_Flange(r, true, r.detail >= 1 ? r.list : nullptr, &shown, false) != 0;
  }
  if (r.list)
    Print_List_Text(r.list, "%s%sF%sc,fc,Rd%s = %.1lf kN%s\n"_cp, Line_Prefix,
                    r.detail >= 1 ? "" : "Trägerflansch mit Druck: "_cp, Sub, Reset, value * 0.001,
                    same && r.detail >= 1 ? "  (wie am Trägerflansch mit Zug)"_cp : "");
  return lower_failed || upper_failed ? 1 : 0;
}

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
      if (Column_Stiffeners_Count(&r.joint->geometry)) result = Run_Welded_Tension_Zone(r, rec, result);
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
  // Groups only with two bolts per row, or four with every tension row in the same two-bolt
  // pattern.
  bool groups_allowed = s->bolts_per_row == 2;
  if (s->bolts_per_row == 4) {
    groups_allowed = true;
    for (int i = 0; i < n; ++i)
      if (b->bolts_per_tension_row[i] != 2 || b->row_flags[i] != b->row_flags[0]) groups_allowed = false;
  }
  const Joint_Geometry_Rec* g = &r.joint->geometry;
  const bool automatic = groups_allowed && g->auto_bolt_groups;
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

// ---- components 4 and 5 ----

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

}  // namespace

void Print_Component_Needed_Line(FILE* list, int n) {
  if (list)
    Print_List_Text(list, "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden %s\n",
                    Line_Prefix, n, Get_Warning_Mark());
}

void Print_Component_Not_Required_Line(FILE* list) {
  if (list)
    Print_List_Text(list, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n", Line_Prefix, Get_Warning_Mark());
}

void Form_Welded_Compression_Flanges(Joint_Rec* joint, int side, Load_Case_Result_Rec* results) {
  if (!joint || !results) return;
  side = side == 1 ? 1 : 0;
  const Basic_Component_Operations* ops = Get_Basic_Component_Operations(2);
  Joint_Side_Result_Rec* block = &results->side[side];
  for (int upper = 0; upper < 2; ++upper) Set_Compression_Flange_Bending(block, upper, 0, 0.0);
  if (!ops) return;
  Run r{2, joint, side, results, block, nullptr, 0, 0, ops, {joint, side, block}};
  if (Bolted(r) || joint->geometry.kind == Joint_Kind_Beam_Splice) return;
  Calc_Beta_And_Web_Stresses(&joint->geometry, side, 2, results, joint->check_haunch_beam_connection,
                             joint->partial_factors.gamma_M0, nullptr, 0);
  // The web's own values stay those of a component run; only the flange's limit is formed.
  const Gk2_Result_Rec kept = block->gk2;
  for (int upper = 0; upper < 2; ++upper) {
    Gk2_Rec rec;
    if (Prepare(r, &rec, [&](Gk2_Rec* x) { Fill_Gk2_Rec(&r.src, upper, x); })) continue;
    Run_Welded_Compression_Zone(r, &rec, upper, Compute_Record(r, &rec, nullptr));
  }
  block->gk2 = kept;
}

int Calc_Basic_Component(int n, Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list, int detail,
                         int sketches) {
  if (!joint || !results) return 0;
  side = side == 1 ? 1 : 0;
  if (list) {
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, sketches ? 8.0 : 3.0);
    if (detail <= 0) {
      Print_List_Text(list, "%s%sGk %d: %s%s\n", Line_Prefix, Underline, n, Get_Basic_Component_Name(n, 1), Reset);
    } else {
      char name[80];
      snprintf(name, sizeof name, "%s", Get_Basic_Component_Name(n, 0));
      Print_List_Heading(list, List_Heading_Level, "Gk %d: %s", n, name);
      Add_List_Paragraph_Space(0.3);
    }
  }
  Calc_Beta_And_Web_Stresses(&joint->geometry, side, n, results, joint->check_haunch_beam_connection,
                             joint->partial_factors.gamma_M0, list, detail);
  // A number without a module (0, 13, 14, 16 … 18) has its heading only; a component of the
  // table without its operations cannot have been computed, so it must not pass as sound.
  if (!Get_Basic_Component_Info(n)) return 0;
  const Basic_Component_Operations* ops = Get_Basic_Component_Operations(n);
  if (!ops) {
    Print_Failure_Line(list, Format_Static_Text("Tragfähigkeit der Grundkomponente %d nicht ermittelbar"_cp, n));
    return 1;
  }
  Run r{n, joint, side, results, &results->side[side], list, detail, sketches, ops, {joint, side, &results->side[side]}};
  // A model with more rows than the record's 20 slots is bad input, never an index past them.
  const Joint_Side_Result_Rec* b = r.block;
  const int raw_rows = joint->geometry.rows_individually ? b->positioned_rows : b->tension_rows;
  if (raw_rows < 0 || raw_rows > Max_Bolt_Rows || b->model_rows < 0 || b->model_rows > Max_Bolt_Rows ||
      joint->geometry.sides[side].n_bolt_rows > Max_Bolt_Rows) {
    Print_Data_Check_Error_Line(list, "");
    return 1;
  }
  int result = 0;
  switch (n) {
    case 1: result = Run_Gk1(r); break;
    case 2: result = Run_Gk2(r); break;
    case 3: result = Run_Rows_And_Groups(r); break;
    case 4: result = Run_Gk4(r); break;
    case 5: result = Run_Gk5(r); break;
    case 6: result = Run_Gk6(r); break;
    case 7: result = Run_Gk7(r); break;
    case 8: result = Run_Rows_And_Groups(r); break;
    case 10: result = Run_Gk10(r); break;
    case 11: result = Run_Gk11(r); break;
    case 12: result = Run_Gk12(r); break;
    case 15: result = Run_Gk15(r); break;
    case 19: result = Run_Gk19(r); break;
    case 20: result = Run_Gk20(r); break;
    default: break;  // component 9 is not asked of the dispatcher
  }
  if (list && detail >= 1) Add_List_Paragraph_Space(0.3);
  return result;
}
