// The load combinations of a verification run: each side of each combination on the working
// model (design forces, resistance, checks, stiffness), the second model of the same side, and
// their heading blocks in the list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "verification/joint_verification.h"
#include "verification/joint_verification_steps.h"
#include "component_method/joint_side_resistance.h"
#include "component_method/rotational_stiffness.h"
#include "drawing/joint_drawing.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "joint/load_set.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "results/cut_section_checks.h"
#include "results/result_records.h"
#include "splice/splice_joint_verification.h"
#include "verification/cut_forces.h"
#include "verification/design_forces.h"
#include "verification/intermediate_plate.h"
#include "verification/side_models.h"
#include "verification/side_verifications.h"
#include "verification/tension_plate_joint.h"

namespace Joint_Verification_Steps {

namespace {

// The later drawings (calculation models) take the kept scale when the print scale is set.
double Later_Drawing_Scale(const Run_State& st, const Joint_Rec& w) {
  return w.print_options.scale > 0.1 ? st.drawing_scale : 0.0;
}

// Whether the side just verified took the M-N-V interaction (the switch, or the 5 % rule of
// its design forces for this combination).
bool Took_MNV_Interaction(const Joint_Rec& w, int s) {
  return w.geometry.use_mnv_interaction && w.geometry.sides[s].connection_kind == Connection_End_Plate;
}

// One side of one load combination on a working model (items 5 to 9): 1 when it failed.
int Run_Side(Run_State& st, Joint_Rec* w, int k, int s, int sub_kind, bool second) {
  FILE* list = st.list;
  Load_Case_Result_Rec* result = w->results;
  Joint_Side_Result_Rec* r = &result->side[s];
  const int level = w->print_options.results_level;
  int failed = 0;
  if (w->nonempty_load_cases > 0) {
    if (Calc_Joint_Design_Forces(w, result, k, s, list, level, st.master->print_options.sketches,
                                 w->print_options.intermediate_results, sub_kind) != 0) {
      Print_Calculation_Error_Line(list, "der Bemessungsgrößen"_cp);
      result->failed_flags |= r->failed_flags;
      return 1;
    }
  }
  const Joint_Geometry_Rec& g = w->geometry;
  if (!second && g.kind == Joint_Kind_Beam_Splice && g.sides[0].connection_kind == Connection_Splice_Plates) {
    if (!w->checks_active) return 0;
    if (w->nonempty_load_cases > 0 || list == nullptr) {
      // Once per combination, after the design forces of every side; a beam whose forces the
      // driver did not compute carries those of the other at the splice.
      if (s == 0 && Has_Side(g, 1)) return 0;
      if (!Has_Side(g, 1)) std::copy_n(result->side[0].connection_forces, 3, result->side[1].connection_forces);
      const int index = st.master->print_options.results_level == 3 ? -1 : k;
      return Verify_Splice_Plate_Joint(w, index, result, list, st.interactive) != 0 ? 1 : 0;
    }
    Print_List_Text(list, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"_cp, Line_Prefix,
                    Get_Warning_Mark());
    return 0;
  }
  bool section_failed = false;
  if (w->nonempty_load_cases > 0 && w->cut_section_resistance)
    section_failed = Verify_Cut_Cross_Sections(w, s, result, list, level) != 0;
  // The resistance of the side by the component method.
  if (Calc_Joint_Side_Resistance(w, s, result, list, level, st.master->print_options.sketches,
                                 w->print_options.intermediate_results, st.message_box) != 0) {
    if (w->checks_active) {
      result->utilisation = -1.0;
      r->utilisation = -1.0;
    }
    result->failed_flags |= r->failed_flags;
    return 1;
  }
  bool verify_failed = false;
  if (w->checks_active) {
    const int kind_flag = second ? 0 : st.master->geometry.kind;
    const char* label = second && st.model_case == 3 ? "Stützen"_cp : nullptr;
    verify_failed = Verify_Load_Case_Side(w, s, result, kind_flag, label, list, level,
                                          st.master->print_options.sketches) != 0;
  }
  const bool welded_splice = g.kind == Joint_Kind_Beam_Splice && g.sides[s].connection_kind == Connection_Welded;
  bool stiffness_failed = false;
  if (w->rotational_stiffness && w->component_scope < 2 && !welded_splice) {
    if (list != nullptr) {
      OLI_reserveSpaceCM(list, 3.0);
      Print_List_Heading(list, List_Heading_Level, "%s", "Rotationssteifigkeit");
    }
    stiffness_failed = Calc_Joint_Rotational_Stiffness(w, s, result, list, level) != 0;
  }
  result->failed_flags |= r->failed_flags;
  failed = section_failed || verify_failed || stiffness_failed;
  return failed;
}

// Item 10: the second working model of the same side.
int Run_Second_Model(Run_State& st, int k, int s) {
  Joint_Rec* w = &Joint_Work_Model;
  Joint_Rec* w2 = &Joint_Work_Model_Mirror;
  FILE* list = st.list;
  if (list != nullptr) Open_Block(list, 16, Second_Model_Heading(*st.master, st.model_case));
  const Joint_Side_Result_Rec& r = w->results->side[s];
  Load_Case_Rec* c = Get_Load_Mode_Cases(&w2->load_set, Load_Mode_Plane_EC3);
  if (c != nullptr) {
    const double* f = st.model_case == 3 ? r.connection_forces : r.connection_forces_2;
    // A side verified in its mirrored model holds M and V turned; the second model is not
    // mirrored with it and takes them as they act (it mirrors itself where its moment sags).
    const double sign = r.mirrored_forces ? -1.0 : 1.0;
    c[k].b[0] = f[0];
    c[k].b[1] = sign * f[1];
    c[k].b[2] = sign * f[2];
  }
  const int level2 = w2->print_options.results_level;
  if (st.model_case == 3 && list != nullptr && level2 > 0) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (w2->print_options.graphic && level2 > 1) Print_List_Text(list, "╬_"_cp);
    Print_List_Text(list, "Berechnungsmodell:╬r Stützenstoß"_cp);
    const double slope = w2->geometry.sides[0].beam.theta_b;
    if (std::fabs(slope) > 0.1) Print_List_Text(list, " mit einer Neigung von %.2lf° gegen die Horizontale"_cp, slope);
    Print_List_Text(list, "\n");
    if (w2->print_options.graphic && w2->print_options.intermediate_results)
      Print_Joint_Sketch(w2, w2->geometry.side, nullptr, Later_Drawing_Scale(st, *w2), -1, list, 0, 0);
  }
  if (Check_Joint_Data(&w2->geometry, 0, list, level2, st.interactive) != 0) {
    if (list != nullptr) {
      Print_List_Text(list, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n"_cp, Line_Prefix,
                      Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
      Close_Block(list);
    }
    w->not_all_verified = 1;
    return 1;
  }
  Joint_Cut_Forces = Cut_Forces_Rec{};
  // Both sides of a combination verify into the same record of the second model.
  if (st.second_model_case != k) Clear_Load_Case_Result(w2);
  st.second_model_case = k;
  Setup_Side_Calc_Models(w2, k);
  const int failed = Run_Side(st, w2, k, 0, 0, true);
  const bool mnv = Took_MNV_Interaction(*w2, 0);
  Load_Case_Result_Rec& first = *w->results;
  const Load_Case_Result_Rec& other = *w2->results;
  Merge_Utilisation(&first.utilisation, other.utilisation);
  first.failed_flags |= other.failed_flags;
  first.side[s].utilisation_second_model = other.side[0].utilisation;
  if (st.model_case == 3) {
    Joint_Side_Result_Rec& o = w2->results->side[0];
    o.u_sigma_column = o.u_sigma_beam;
    o.u_ct_column = o.u_ct_beam;
    o.u_sigma_beam = o.u_ct_beam = 0.0;
  }
  Copy_Result_To_Page(w2->results, &w2->page_results[k]);
  w2->page_results[k].side[0].mnv_interaction = mnv;
  if (list != nullptr) Close_Block(list);
  return failed;
}

// The heading of a load combination: "Lk n", with its name, or "(maßgebend)" in the detail pass.
void Open_Load_Case_Block(Run_State& st, int k, bool detail_pass, int detail_value) {
  const Joint_Rec* w = &Joint_Work_Model;
  FILE* list = st.list;
  OLI_setBookmark(list, Bookmark_Before_Load_Case, nullptr);
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(&w->load_set, w->load_set.mode);
  std::string name = cases != nullptr ? cases[k].name : "";
  const std::size_t b = name.find_first_not_of(' ');
  name = b == std::string::npos ? "" : name.substr(b, name.find_last_not_of(' ') - b + 1);
  char heading[160];
  if (detail_pass)
    std::snprintf(heading, sizeof heading, "Lk %d%s", k + 1, detail_value > 0 ? " (maßgebend)"_cp : "");
  else if (!name.empty())
    std::snprintf(heading, sizeof heading, "Lk %d: %s", k + 1, Get_Grey_Text(name.c_str()));
  else
    std::snprintf(heading, sizeof heading, "Lk %d", k + 1);
  Open_Block(list, 16, heading);
}

// The calculation-model line of the frame corners and T-joints computed as another joint.
void Print_Calc_Model_Line(FILE* list, const Joint_Rec& w, double scale) {
  const Joint_Geometry_Rec& g = w.geometry;
  const int level = w.print_options.results_level;
  const bool model_text = (g.kind == Joint_Kind_Frame_Corner && (g.sub_kind == 2 || g.sub_kind == 3)) ||
                          (g.kind == Joint_Kind_T_Joint && g.sub_kind == 2);
  if (!model_text || level <= 0) return;
  Print_List_Text(list, "%s", Line_Prefix);
  if (w.print_options.graphic && level > 1) Print_List_Text(list, "╬_"_cp);
  Print_List_Text(list, "Berechnungsmodell");
  if (g.sub_kind == 2) {
    Print_List_Text(list, ":╬r vertikaler Stützen-Träger-Anschluss"_cp);
  } else {
    Print_List_Text(list, ":╬r Trägerstoß"_cp);
    const double slope = g.sides[0].beam.theta_b;
    if (std::fabs(slope) > 0.1) Print_List_Text(list, " mit einer Neigung von %.2lf° gegen die Horizontale"_cp, slope);
  }
  Print_List_Text(list, "\n");
  if (w.print_options.graphic && w.print_options.intermediate_results && (g.sub_kind != 2 || level > 1))
    Print_Joint_Sketch(&w, g.side, nullptr, scale, -1, list, 0, 0);
}

// Before a side runs: the column as seen from that side, the component list, and the
// switches the run began with (the 5 % rule of the design forces holds for one side).
void Prepare_Side(Run_State& st, int s) {
  Joint_Rec* w = &Joint_Work_Model;
  const Joint_Geometry_Rec& g = w->geometry;
  if (g.kind != Joint_Kind_Beam_Splice && g.side != Joint_Side_Right) {
    // The left connection is computed as a right one: the column is seen from the other side.
    Steel_Profile_Rec& c = w->geometry.column;
    Copy_Steel_Profile(&st.master->geometry.column, &c);
    if (s == 1) {
      std::swap(c.b_fo, c.b_fu);
      std::swap(c.t_fo, c.t_fu);
      std::swap(c.a_o, c.a_u);
      Validate_Steel_Profile(&c, nullptr, 0, nullptr);
    }
  }
  if (!(g.kind == Joint_Kind_Beam_Splice && g.sides[0].connection_kind == Connection_Splice_Plates))
    Print_Joint_Component_List(w, s, w->results, st.list, 0);
  w->use_partial_forces_method = st.partial0;
  w->use_component_method = st.method0;
  w->geometry.use_mnv_interaction = st.mnv0;
}

// What the tension-plate variant changes in the working model, as the side was entered.
struct Tension_Plate_Variant {
  int side = 0;
  int32_t connection_kind = 0;
  Plate_Rec head_plate{};
  int32_t weld_verification = 0;
  int32_t rotational_stiffness = 0;
};

Tension_Plate_Variant Entered_Side(const Joint_Rec& w, int s) {
  return {s, w.geometry.sides[s].connection_kind, w.geometry.head_plate, w.weld_verification, w.rotational_stiffness};
}

void Restore_Entered_Side(Joint_Rec* w, const Tension_Plate_Variant& v) {
  w->geometry.sides[v.side].connection_kind = v.connection_kind;
  w->geometry.head_plate = v.head_plate;
  w->weld_verification = v.weld_verification;
  w->rotational_stiffness = v.rotational_stiffness;
}

}  // namespace

void Run_Load_Case(Run_State& st, int k, bool detail_pass, int detail_value) {
  Joint_Rec* w = &Joint_Work_Model;
  FILE* list = st.list;
  const Joint_Geometry_Rec& g = w->geometry;
  if (list != nullptr) Open_Load_Case_Block(st, k, detail_pass, detail_value);
  const char* first_heading = First_Model_Heading(*st.master, st.model_case);
  const int level = w->print_options.results_level;
  const bool model_block = list != nullptr && w->component_scope != 2 && st.application != 167 &&
                           (w->print_options.input_parameters || w->print_options.design_values ||
                            w->print_options.safety_factors || level > 0);
  bool first_open = model_block && first_heading != nullptr;
  if (first_open) Open_Block(list, 16, first_heading);
  if (model_block) Print_Calc_Model_Line(list, *w, Later_Drawing_Scale(st, *w));
  bool failed = false;
  bool mnv[2] = {false, false};
  for (int s = 0; s < 2; ++s) {
    if (!Has_Side(g, s)) continue;
    // The tension-plate variant verifies the welded connection of the beam to the head plate,
    // for this side of this combination only: the next one starts from the joint as entered.
    const bool tension_plate = g.tension_plate && !w->results->side[s].mirrored_forces;
    const Tension_Plate_Variant entered = Entered_Side(*w, s);
    if (tension_plate) {
      w->geometry.sides[s].connection_kind = Connection_Welded;
      Copy_Tension_Plate_To_Welded_Plate(&w->geometry, s);
      w->weld_verification = 0;
      w->rotational_stiffness = 0;
    }
    const bool two_sided = g.side == Joint_Side_Both;
    const bool side_block = list != nullptr && (two_sided || st.model_case == 1);
    if (side_block)
      Open_Block(list, 16,
                 two_sided ? (s == 0 ? "Anschluss rechts" : "Anschluss links") : "geschweißter Anschluss"_cp);
    Prepare_Side(st, s);
    if (tension_plate && list != nullptr) Open_Block(list, 16, "Zuglasche - Schweißverbindung"_cp);
    if (Run_Side(st, w, k, s, st.master->geometry.sub_kind, false) != 0) failed = true;
    mnv[s] = Took_MNV_Interaction(*w, s);
    if (tension_plate) {
      if (list != nullptr) {
        Close_Block(list);
        Open_Block(list, 0, "Zuglasche - Schraubenverbindungen");
      }
      Verify_Tension_Plate_Joint(w, s, w->results, list, level);
      if (w->results->side[s].u_z < -0.001) failed = true;
      if (list != nullptr) Close_Block(list);
      Restore_Entered_Side(w, entered);
    }
    w->results->failed_flags |= w->results->side[s].failed_flags;
    if (side_block) Close_Block(list);
    if (st.model_case != 0) {
      // The first model's blocks close before the second model's opens.
      if (first_open) Close_Block(list);
      first_open = false;
      failed = Run_Second_Model(st, k, s) != 0 || failed;
      // The intermediate plate of a welded column splice.
      if (st.model_case == 3 && g.sides[0].connection_kind == Connection_Welded && g.intermediate_plate.t > 0.1) {
        if (Verify_Intermediate_Plate(w, w->results, Joint_Work_Model_Mirror.results, list, level) != 0)
          failed = true;
        // The plate's utilisation reaches the column splice's own page as well.
        Copy_Result_To_Page(Joint_Work_Model_Mirror.results, &Joint_Work_Model_Mirror.page_results[k]);
      }
    }
  }
  if (failed && !detail_pass) {
    Add_Failing_Load_Case(&st.failing, k + 1);
    st.failed_any = 1;
    if (st.first_failed < 0) st.first_failed = k;
    st.message_box = 0;
  }
  if (first_open) Close_Block(list);
  if (list != nullptr) {
    Close_Block(list);
    OLI_setBookmark(list, Bookmark_After_Load_Case, nullptr);
  }
  Copy_Result_To_Page(w->results, &w->page_results[k]);
  for (int s = 0; s < 2; ++s) w->page_results[k].side[s].mnv_interaction = mnv[s];
}

// The full record of combination k cleared and its side models set up.
void Start_Load_Case(Run_State& st, int k) {
  Clear_Load_Case_Result(&Joint_Work_Model);
  Setup_Side_Calc_Models(&st.setup_model, k);
}

// The side models and every load combination on every side.
void Run_Load_Cases(Run_State& st) {
  Joint_Rec* w = &Joint_Work_Model;
  st.setup_model = *w;
  st.partial0 = w->use_partial_forces_method;
  st.method0 = w->use_component_method;
  st.mnv0 = w->geometry.use_mnv_interaction;
  for (int k = 0; k < w->load_set.count; ++k) {
    Start_Load_Case(st, k);
    if (k > 0 && w->load_set.count > 1 && !Is_Load_Case_Nonzero(&w->load_set, k))
      Copy_Result_To_Page(w->results, &w->page_results[k]);
    else
      Run_Load_Case(st, k, false, 0);
  }
  // The tables after the loop read the switches as entered, not as the last side's 5 % rule left them.
  w->use_partial_forces_method = st.partial0;
  w->use_component_method = st.method0;
  w->geometry.use_mnv_interaction = st.mnv0;
  if (st.failed_any) w->not_all_verified = 1;
}

// Column splice: the column's cut values and the smaller stiffness come from the second model.
void Take_Column_Splice_Results() {
  Joint_Rec* w = &Joint_Work_Model;
  for (int k = 0; k < w->load_set.count; ++k) {
    Joint_Side_Page_Rec& a = w->page_results[k].side[0];
    const Joint_Side_Page_Rec& b = Joint_Work_Model_Mirror.page_results[k].side[0];
    a.u_sigma_column = b.u_sigma_column;
    a.u_ct_column = b.u_ct_column;
    if (a.s_j > 0.001) {
      if (b.s_j < a.s_j) {
        a.s_j = b.s_j;
        a.s_j_ini = b.s_j_ini;
        a.phi_j = b.phi_j;
      }
    } else if (a.s_j_ini > 0.001 && b.s_j_ini < a.s_j_ini) {
      a.s_j_ini = b.s_j_ini;
    }
  }
}

}  // namespace Joint_Verification_Steps
