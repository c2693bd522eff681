// The basic components at the beam's upper and lower flange: column web in transverse
// compression (2), beam flange and web in compression (7), haunched beam in compression (20).
#include <cmath>

#include "annex/nad_params.h"
#include "component_method/basic_component_dispatcher_steps.h"
#include "component_method/component_result_transfer.h"
#include "components/beam_flange_compression.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"
#include "list/verdict_lines.h"

namespace Basic_Component_Dispatch {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Deg = 0.017453292519943295;
const char* const Section_Class_Text = "(Querschnittsklasse des Trägers)"_cp;

}  // namespace

int Run_Gk2(Run& r) {
  int failed = 0;
  r.block->gk2.unstiffened_governs = 0;
  r.block->gk2.stiffeners_count = 0;
  r.block->gk2.F_c_Rd_unstiffened = 0.0;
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
    // The stiffeners at the compression flange count where they are effective and, on a
    // welded side, carry (a welded side's zone leaves out those that carry nothing).
    if (!upper)
      r.block->gk2.stiffeners_count =
          rec.stiffeners && rec.stiffeners_effective && !r.block->gk2.unstiffened_governs ? 1 : 0;
  }
  if (passes == 1) r.block->gk2.F_c_wc_Rd_upper = r.block->gk2.F_c_wc_Rd;
  Set_Component_Computed(r.block, 2);
  return failed;
}

namespace {

// The larger of a section's shear failures of this run.
void Note_Shear_Failure(Shear_Failure_Rec* note, double V_Ed, double V_pl_Rd) {
  V_Ed = std::fabs(V_Ed);
  if (V_pl_Rd <= 0.0) return;
  if (note->V_pl_Rd <= 0.0 || V_Ed / V_pl_Rd > note->V_Ed / note->V_pl_Rd) *note = Shear_Failure_Rec{V_Ed, V_pl_Rd};
}

int Run_Gk7_Pass(Run& r, int upper, double* result_value) {
  if (r.block->transfer.section_class == 0) {
    Print_Data_Check_Error_Line(r.list, Section_Class_Text);
    return 1;
  }
  Gk7_Rec rec;
  if (int c = Prepare(r, &rec, [&](Gk7_Rec* x) { Fill_Gk7_Rec(&r.src, upper, x); }, Section_Class_Text)) return c;
  const int result = Compute_Record(r, &rec, r.list);
  if (result && Gk7_Failed_By_Shear(&rec)) Note_Shear_Failure(&r.block->gk7.shear_failure, rec.V_Ed, rec.V_pl_Rd);
  // The triangular rib's contribution comes with the rib's own verification; none here.
  Transfer_Gk7_Results(&rec, r.block, upper, 0.0);
  if (result_value) *result_value = upper ? r.block->gk7.F_c_fb_Rd_upper : r.block->gk7.F_c_fb_Rd;
  return result;
}

}  // namespace

int Run_Gk7(Run& r) {
  r.block->gk7.shear_failure = Shear_Failure_Rec{};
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
  r.block->gk20.shear_failure = Shear_Failure_Rec{};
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
  if (result) {
    Note_Shear_Failure(&r.block->gk20.shear_failure, rec.V_Ed_v, rec.V_pl_Rd_v);
    return result;
  }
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
  r.block->gk7.shear_failure = Shear_Failure_Rec{};
  const int upper_result = Run_Gk7_Pass(upper, 1, &value);
  const Shear_Failure_Rec upper_shear = r.block->gk7.shear_failure;
  if (upper_result) Note_Shear_Failure(&r.block->gk20.shear_failure, upper_shear.V_Ed, upper_shear.V_pl_Rd);
  Transfer_Gk20_Results(r.block, 1, value);
  return upper_result;
}

}  // namespace Basic_Component_Dispatch
