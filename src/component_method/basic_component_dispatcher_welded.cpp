// The tension and compression zones of a welded side: the column web and flange without
// stiffeners beside those with them, and the column flange under each beam flange in compression.
#include <algorithm>

#include "component_method/basic_component_dispatcher_steps.h"
#include "component_method/component_result_transfer.h"
#include "components/column_flange_bending.h"
#include "components/column_web_tension.h"
#include "elements/plate_record.h"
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

// The column web and flange of a welded side without its stiffeners (components 3 and 4 of an
// unstiffened column), silently or with their derivation; the web only when asked.
struct Unstiffened_Zone {
  double web = 0.0;
  double web_width = 0.0;  // b_eff,t,wc of the web without stiffeners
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
    z.web_width = web.b_eff_t_wc;
  }
  z.flange_failed = Calc_Unstiffened_Flange(r, false, list, &z.flange) != 0;
  return z;
}

}  // namespace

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
  if (stiffened) out.F_t_Rd_unstiffened = unstiffened;
  // Stiffeners at the tension flange hold the column flange: component 4's value of the flange
  // without them counts only as far as the stiffeners carry less.
  if (stiffened && Is_Component_Computed(r.block, 4))
    r.block->gk4.F_t_fc_Rd_group = std::max(r.block->gk4.F_t_fc_Rd_group, own);
  const bool governs = stiffened ? unstiffened > own + 0.1 : (z.flange_failed || z.flange < own - 0.1);
  if (!governs) return result;
  const double F = stiffened ? unstiffened : std::min(own, z.flange_failed ? 0.0 : z.flange);
  out.F_t_wc_Rd_group = F;
  out.unstiffened_governs = 1;
  // The web's width is then that of the web without the stiffeners (for its stiffness too).
  if (stiffened) out.b_eff_t_wc_welded = z.web_width;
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
  if (!upper) {
    r.block->gk2.unstiffened_governs = stiffened && F <= unstiffened + 0.1 ? 1 : 0;
    r.block->gk2.F_c_Rd_unstiffened = stiffened ? unstiffened : 0.0;
  }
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

}  // namespace Basic_Component_Dispatch

void Print_Unstiffened_Compression_Flange_Causes(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list) {
  using namespace Basic_Component_Dispatch;
  if (!joint || !results || !list) return;
  side = side == 1 ? 1 : 0;
  const Basic_Component_Operations* ops = Get_Basic_Component_Operations(4);
  if (!ops) return;
  Joint_Side_Result_Rec* block = &results->side[side];
  Run r{4, joint, side, results, block, nullptr, 0, 0, ops, {joint, side, block}};
  if (Bolted(r) || joint->geometry.kind == Joint_Kind_Beam_Splice) return;
  for (int upper = 0; upper < 2; ++upper) {
    double value = 0.0;
    if (!Get_Compression_Flange_Bending(block, upper, &value) || value > 0.001) continue;
    Print_List_Text(list, "%s%sStützenflansch am Trägerflansch mit Druck%s ohne wirksame Quersteifen (EC 3-1-8, 4.10):%s\n"_cp,
                    Line_Prefix, Gk_Markup::Emphasis, upper ? " (oben)" : "", Gk_Markup::Reset);
    Indent indent(true);
    double shown = 0.0;
    Calc_Unstiffened_Flange(r, !upper, list, &shown, false);
  }
}
