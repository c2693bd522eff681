#include "component_method/basic_component_dispatcher.h"

#include "component_method/basic_component_dispatcher_steps.h"
#include "component_method/beta_web_stresses.h"
#include "component_method/component_result_transfer.h"
#include "components/component_sketches.h"
#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"

namespace Basic_Component_Dispatch {

using namespace Gk_Markup;

int Check_Record(Run& r, void* rec, const char* detail_text) {
  const int result = r.ops->check ? r.ops->check(rec, r.list, r.joint->print_options.additional_info, 0) : 0;
  if (result) Print_Data_Check_Error_Line(r.list, detail_text);
  return result;
}

void Draw_Sketch(Run& r, const void* rec) {
  if (r.sketch_done || !r.sketches || !r.list) return;
  r.sketch_done = true;
  const bool welded_splice =
      r.joint->geometry.kind == Joint_Kind_Beam_Splice && Side_Of(r)->connection_kind == Connection_Welded;
  Draw_Component_Sketch(r.ops, rec, Dispatcher_Sketch_Frame(r.n, welded_splice ? 1 : 0), r.list);
}

int Compute_Record(Run& r, void* rec, FILE* list) { return r.ops->compute ? r.ops->compute(rec, list, r.detail) : 1; }

void Emphasised_Line(FILE* list, const char* text) {
  if (list) Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, Emphasis, text, Reset);
}

int Tension_Rows(const Run& r) { return Get_Side_Tension_Rows(&r.src); }

bool Bolts_Per_Row_Valid(const Run& r, bool exactly_two) {
  const int b = Side_Of(r)->bolts_per_row;
  return exactly_two ? b == 2 : (b == 2 || b == 4);
}

bool Lowest_Row_In_Lower_Projection(const Run& r, int n) {
  if (!Is_End_Plate(r) || n < 1) return false;
  return r.block->last_row_distance < r.block->plate_overhang_bottom && r.block->bolts_per_tension_row[n - 1] > 0;
}

}  // namespace Basic_Component_Dispatch

using namespace Basic_Component_Dispatch;
using namespace Gk_Markup;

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
