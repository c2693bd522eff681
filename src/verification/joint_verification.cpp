#include "verification/joint_verification.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "annex/nad_ec3_print.h"
#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "component_method/joint_side_resistance.h"
#include "component_method/rotational_stiffness.h"
#include "drawing/joint_drawing.h"
#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/joint_input_printout.h"
#include "joint/load_set.h"
#include "joint/reported_bolt_distances.h"
#include "verification/load_table_printout.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/print_options.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "platform/list_library.h"
#include "platform/message_box.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "splice/splice_joint_verification.h"
#include "splice/splice_utilisation_table.h"
#include "verification/calc_model_transform.h"
#include "results/cut_section_checks.h"
#include "verification/design_forces.h"
#include "verification/intermediate_plate.h"
#include "verification/tension_plate_joint.h"
#include "verification/result_tables.h"
#include "verification/side_models.h"
#include "verification/side_verifications.h"
#include "verification/verification_notes.h"

Joint_Rec Joint_Work_Model;
Joint_Rec Joint_Work_Model_Mirror;

namespace {

// Bookmark codes of the list library around the blocks of a load combination.
constexpr int Bookmark_Close_Block = 17;
constexpr int Bookmark_Before_Load_Case = 19;
constexpr int Bookmark_After_Load_Case = 20;

bool Has_Side(const Joint_Geometry_Rec& g, int s) {
  return g.side == Joint_Side_Both || (s == 0 ? g.side == Joint_Side_Right : g.side == Joint_Side_Left);
}

// A heading block: 3 cm kept together, the heading at the current level, one level deeper.
void Open_Block(FILE* list, int flag, const char* text) {
  if (list == nullptr) return;
  OLI_reserveSpaceCM(list, 3.0);
  Print_List_Heading_Flagged(list, List_Heading_Level, flag, "%s", text);
  ++List_Heading_Level;
}

void Close_Block(FILE* list) {
  if (list == nullptr) return;
  OLI_setBookmark(list, Bookmark_Close_Block, nullptr);
  --List_Heading_Level;
  Add_List_Paragraph_Space(0.3);
}

const char* Joint_Title(const Joint_Rec& joint, int application) {
  if (application == 161) return "Biegestoß mit thermischer Trennschicht"_cp;
  switch (joint.geometry.kind) {
    case Joint_Kind_Beam_To_Column: return "Biegesteifer Trägeranschluss"_cp;
    case Joint_Kind_Beam_Splice:
      return joint.geometry.sides[0].connection_kind == Connection_Splice_Plates ? "Biegesteifer Laschenstoß"_cp
                                                                                : "Biegesteifer Trägerstoß"_cp;
    case Joint_Kind_Frame_Corner: return "Rahmenecke";
    case Joint_Kind_T_Joint: return "T-Verbindung";
    default: return "";
  }
}

// The two frame-corner cases with a second working model (0: none).
int Second_Model_Case(const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  if (g.kind != Joint_Kind_Frame_Corner) return 0;
  if (g.sub_kind == 3) return 3;
  if (g.sub_kind == 1 && g.sides[0].connection_kind == Connection_Welded && g.sides[0].beam.end_plate_splice &&
      j.check_haunch_beam_connection)
    return 1;
  return 0;
}

const char* First_Model_Heading(const Joint_Rec& j, int model_case) {
  const bool welded = j.geometry.sides[0].connection_kind == Connection_Welded;
  if (model_case == 1) return "Anschluss Träger-Stütze"_cp;
  if (model_case == 3) return welded ? "Trägerstoß"_cp : "Stirnblechstoß (Träger)"_cp;
  return nullptr;
}

const char* Second_Model_Heading(const Joint_Rec& j, int model_case) {
  const bool welded = j.geometry.sides[0].connection_kind == Connection_Welded;
  if (model_case == 1) return "Stirnblechstoß"_cp;
  if (model_case == 3) return welded ? "Stützenstoß"_cp : "Stirnblechstoß (Stütze)"_cp;
  return nullptr;
}

// Whether side s of the joint asks for checks.
bool Side_Asks_For_Checks(const Joint_Rec& j, const Joint_Rec& master, int s) {
  const Joint_Side_Rec& side = j.geometry.sides[s];
  return side.connection_kind == Connection_Splice_Plates || j.cut_section_resistance ||
         ((side.connection_kind == Connection_Welded || side.connection_kind == Connection_End_Plate) &&
          master.weld_verification) ||
         j.stiffener_check || j.plate_buckling || j.elastic_shear_panel_check ||
         (j.component_scope != 2 && (j.use_component_method || j.use_partial_forces_method));
}

int Checks_Active(const Joint_Rec& j, const Joint_Rec& master, bool right_only) {
  if (!j.run_checks) return 0;
  for (int s = 0; s < 2; ++s) {
    if (right_only ? s != 0 : !Has_Side(j.geometry, s)) continue;
    if (Side_Asks_For_Checks(j, master, s)) return 1;
  }
  return 0;
}

void Clear_Member(Load_Case_Rec* c, int member, bool N, bool M, bool V) {
  double* v = Load_Case_Member(c, member);
  if (N) v[0] = 0.0;
  if (M) v[1] = 0.0;
  if (V) v[2] = 0.0;
}

// Load values the joint kind does not use are cleared in all three arrays.
void Clear_Unused_Loads(Joint_Rec* w) {
  const Joint_Geometry_Rec& g = w->geometry;
  Load_Case_Rec* arrays[3] = {w->load_set.face_cases, w->load_set.node_cases, w->load_set.plane_cases};
  for (Load_Case_Rec* cases : arrays) {
    if (cases == nullptr) continue;
    for (int k = 0; k < w->load_set.count; ++k) {
      Load_Case_Rec* c = &cases[k];
      switch (g.kind) {
        case Joint_Kind_Beam_To_Column:
          if (g.side == Joint_Side_Both) break;
          Clear_Member(c, g.side == Joint_Side_Right ? 1 : 0, true, true, true);
          if (w->equilibrium) Clear_Member(c, 3, true, true, Variant_UA_UB_Flag != 0);
          break;
        case Joint_Kind_Beam_Splice:
          for (int m = 1; m < 4; ++m) Clear_Member(c, m, true, true, true);
          break;
        case Joint_Kind_Frame_Corner:
          Clear_Member(c, 2, true, true, true);
          Clear_Member(c, 3, true, true, true);
          if (g.sub_kind == 1 || g.sub_kind == 2) Clear_Member(c, 1, true, false, false);
          if (g.sub_kind == 3) Clear_Member(c, 1, true, true, true);
          break;
        case Joint_Kind_T_Joint:
          if (g.sub_kind == 1 || g.sub_kind == 2) {
            Clear_Member(c, 3, true, true, true);
            if (w->equilibrium) Clear_Member(c, 2, true, true, true);
          }
          break;
        default:
          break;
      }
    }
  }
}

void Limit(int32_t* value, int most) {
  if (*value > most) *value = most;
}

// Parts a connected side of the joint kind does not have are switched off.
void Switch_Off_Unused_Side_Parts(Joint_Geometry_Rec& g) {
  const bool one_sided = g.side != Joint_Side_Both;
  for (int s = 0; s < 2; ++s) {
    if (!Has_Side(g, s)) continue;
    Joint_Side_Rec& side = g.sides[s];
    Beam_Member_Rec& b = side.beam;
    const bool welded = side.connection_kind == Connection_Welded;
    switch (g.kind) {
      case Joint_Kind_Beam_To_Column:
        if (side.connection_kind == Connection_Flange_Cleats || b.beam_haunched) side.triangular_rib = 0;
        if (!(one_sided && g.column_stiffeners))
          side.n_intermediate_stiffeners = 0;
        else if (s == 0 && side.n_intermediate_stiffeners > 1)
          side.n_intermediate_stiffeners = 1;
        Limit(&b.beam_stiffeners, 1);
        break;
      case Joint_Kind_Beam_Splice:
        b.n_beam_web_plates = 0;
        side.triangular_rib = 0;
        side.backing_plate = 0;
        side.n_intermediate_stiffeners = 0;
        Limit(&b.beam_stiffeners, 1);
        break;
      default:
        if (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3) {
          b.end_plate_splice = 0;
          b.beam_stiffeners = 0;
          b.n_beam_web_plates = 0;
          side.triangular_rib = 0;
          side.backing_plate = 0;
          side.n_intermediate_stiffeners = 0;
        } else if (g.sub_kind == 2) {
          b.end_plate_splice = 0;
          if (welded) side.backing_plate = 0;
          if (g.kind == Joint_Kind_Frame_Corner || b.beam_haunched) side.triangular_rib = 0;
          if (g.kind == Joint_Kind_Frame_Corner) b.n_beam_web_plates = 0;
          side.n_intermediate_stiffeners = 0;
          Limit(&b.beam_stiffeners, 1);
        } else if (g.sub_kind == 1) {
          b.n_beam_web_plates = 0;
          if (welded) side.backing_plate = 0;
          if (b.beam_haunched) side.triangular_rib = 0;
          if (!(one_sided && g.column_stiffeners)) side.n_intermediate_stiffeners = 0;
          Limit(&b.beam_stiffeners, 1);
        }
        break;
    }
  }
}

// Parts of the column and head plate the joint kind does not have are switched off.
void Switch_Off_Unused_Joint_Parts(Joint_Geometry_Rec& g) {
  const bool both_end_plates = g.sides[0].connection_kind == Connection_End_Plate &&
                               g.sides[1].connection_kind == Connection_End_Plate;
  auto no_head_plate = [&] {
    g.t_k = 0.0;
    g.head_plate_present = 0;
  };
  switch (g.kind) {
    case Joint_Kind_Beam_To_Column:
      no_head_plate();
      Limit(&g.column_stiffeners, 1);
      break;
    case Joint_Kind_Beam_Splice:
      no_head_plate();
      break;
    default:
      if (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3) {
        no_head_plate();
        g.column_stiffeners = 0;
        g.n_web_plates = 0;
      } else if (g.sub_kind == 2) {
        g.head_plate_present = 0;
        g.column_stiffeners = 0;
        g.n_web_plates = 0;
        if (!(g.kind == Joint_Kind_Frame_Corner && both_end_plates)) g.t_k = 0.0;
      } else if (g.sub_kind == 1) {
        const double t_k = g.t_k;
        if (!both_end_plates) g.t_k = 0.0;
        if (g.n_web_plates) Limit(&g.column_stiffeners, 1);
        if (!(g.sides[0].connection_kind == Connection_End_Plate && g.column_stiffeners && t_k > 0.1))
          g.head_plate_present = 0;
        if (g.kind == Joint_Kind_Frame_Corner && g.sides[0].connection_kind == Connection_End_Plate && t_k > 0.01 &&
            g.tension_plate) {
          g.b_z = g.sides[0].beam.profile.b_fo;
          g.sides[0].h_po = 0.0;  // the plate's first edge position
        } else {
          g.tension_plate = 0;
        }
      }
      break;
  }
}

// Parts the joint kind does not have are switched off in the working model.
void Switch_Off_Unused_Parts(Joint_Rec* w) {
  Joint_Geometry_Rec& g = w->geometry;
  Switch_Off_Unused_Side_Parts(g);
  Switch_Off_Unused_Joint_Parts(g);
  const bool equilibrium_on =
      !Variant_UA_UB_Flag || g.kind == Joint_Kind_Beam_Splice || g.kind == Joint_Kind_Frame_Corner ||
      (g.kind == Joint_Kind_T_Joint && g.sub_kind != 1 && g.sub_kind != 2) ||
      (g.kind == Joint_Kind_Beam_To_Column && g.side == Joint_Side_Both);
  if (equilibrium_on) w->equilibrium = 1;
  if (g.kind == Joint_Kind_Frame_Corner) {
    if (g.side == Joint_Side_Left)
      Copy_Joint_Side_Data(&g.sides[1], &g.sides[0]);
    else
      Copy_Joint_Side_Data(&g.sides[0], &g.sides[1]);
  }
}

// The row mask of the partial factors printed for the joint.
int Partial_Factor_Row_Mask(const Joint_Rec& j, int application) {
  bool all_bolted = true;
  for (int s = 0; s < 2; ++s)
    if (Has_Side(j.geometry, s) && j.geometry.sides[s].connection_kind == Connection_Welded) all_bolted = false;
  if (application == 161 || application == 165 || application == 167) return all_bolted ? 5 : 6;
  if (j.geometry.kind == Joint_Kind_Beam_Splice && j.geometry.sides[0].connection_kind == Connection_Splice_Plates)
    return Has_Side(j.geometry, 1) && j.geometry.sides[1].connection_kind == Connection_Welded ? 6 : 5;
  return all_bolted ? 0x20D : 14;
}

void Print_Two_Sided_Notes(FILE* list, const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  Print_List_Text(list,
                  "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite "
                  "unabhängig von der\n"_cp,
                  Line_Prefix);
  Print_List_Text(list, "%sanderen untersucht. ", Line_Prefix);
  const bool top_line = std::fabs(g.top_edge_offset) > 0.1;
  if (top_line) Print_List_Text(list, "Der Versatz der Trägeroberkanten (rechts-links) beträgt %.1lf mm."_cp, g.top_edge_offset);
  const double e = Calc_Beam_Top_Edge_Offset(&g);
  const double depth = std::fmax(g.sides[0].beam.profile.h, g.sides[1].beam.profile.h);
  if (std::fabs(e) > 0.1 && std::fabs(e) >= 0.1 * depth) {
    if (top_line) Print_List_Text(list, "\n%s", Line_Prefix);
    char text[64];
    std::snprintf(text, sizeof text, "ú = %.1lf mm != 0"_cp, e);
    Print_List_Text(list, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s)."_cp, Get_Failure_Text(text));
    Print_List_Text(list, "  %s", Get_EC3_Condition_Mark());
    EC3_1_8_Note_Pending = 1;
  } else if (std::fabs(e) > 0.1) {
    Print_List_Text(list, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = %.1lf mm."_cp, e);
  }
  Print_List_Text(list, "\n");
  Add_List_Paragraph_Space(0.3);
}

struct Run_State {
  Joint_Rec* master = nullptr;
  FILE* list = nullptr;
  int application = 0;
  int interactive = 0;
  int start_level = 1;
  int model_case = 0;
  int first_failed = -1;
  int failed_any = 0;
  int message_box = 0;
  int partial0 = 0, method0 = 0, mnv0 = 0;
  int panel_form = 0;        // the data check's two-sided-panel flag
  bool input_error = false;  // a member profile of a class the joint does not allow
  bool data_error = false;
  bool end_early = false;  // application 167 without checks ends after the front matter
  std::string failing;  // " Lk 2, Lk 4 …": grows as needed; the visible rule stops near 55
  double drawing_scale = 0.0;  // a tenth of the whole-joint drawing's millimetres per centimetre
  // The working model as the combinations found it: the side models of every combination are
  // set up from it, whatever a verified combination changed in the working model since.
  Joint_Rec setup_model{};
  int second_model_case = -1;  // the combination the second model's full record holds
  bool verdict_withheld = false;  // every check passed, but what decides the joint was not checked
};

// The later drawings (calculation models) take the kept scale when the print scale is set.
double Later_Drawing_Scale(const Run_State& st, const Joint_Rec& w) {
  return w.print_options.scale > 0.1 ? st.drawing_scale : 0.0;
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
    const double sign = st.model_case == 3 && r.mirrored_forces ? -1.0 : 1.0;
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
  if (list != nullptr) Close_Block(list);
  return failed;
}

}  // namespace

void Add_Failing_Load_Case(std::string* text, int number) {
  if (text == nullptr) return;
  const std::size_t n = text->size();
  if (n <= 49) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%s Lk %d", n > 0 ? "," : "", number);
    *text += entry;
  } else if (n <= 54) {
    *text += " ...";
  }
}

namespace {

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
  for (int s = 0; s < 2; ++s) {
    if (!Has_Side(g, s)) continue;
    // The tension-plate variant verifies the welded connection of the beam to the head plate.
    const bool tension_plate = g.tension_plate && !w->results->side[s].mirrored_forces;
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
    if (tension_plate) {
      if (list != nullptr) {
        Close_Block(list);
        Open_Block(list, 0, "Zuglasche - Schraubenverbindungen");
      }
      Verify_Tension_Plate_Joint(w, s, w->results, list, level);
      if (w->results->side[s].u_z < -0.001) failed = true;
      if (list != nullptr) Close_Block(list);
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
}

// The full record of combination k cleared and its side models set up.
void Start_Load_Case(Run_State& st, int k) {
  Clear_Load_Case_Result(&Joint_Work_Model);
  Setup_Side_Calc_Models(&st.setup_model, k);
}

void Print_Joint_Literature(FILE* list, const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  bool four_bolts = false, layer = false, end_plate = false;
  for (int s = 0; s < 2; ++s) {
    if (!Has_Side(g, s) || g.sides[s].connection_kind != Connection_End_Plate) continue;
    end_plate = true;
    if (g.sides[s].bolts_per_row == 4) four_bolts = true;
    if (g.sides[s].n_separation_layers > 0) layer = true;
  }
  if (four_bolts) {
    switch (g.four_bolt_method) {
      case 0:
        Print_List_Text(list,
                        "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige "
                        "Kopfplattenverbindungen\n"_cp,
                        Line_Prefix);
        Print_List_Text(list,
                        "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der prEN 1993-1-8:2003, "
                        "Forschungsprojekt, AIF-Nr. 15059\n"_cp,
                        Line_Prefix);
        break;
      case 1:
        Print_List_Text(list,
                        "%sDissertation: Tragverhalten von geschraubten momententragfähigen Stirnblechverbindungen mit 4 "
                        "Schrauben in jeder Schraubenreihe\n"_cp,
                        Line_Prefix);
        break;
      default:
        Print_List_Text(list, "%sStahlbau-Praxis nach Eurocode 3, Band 3\n"_cp, Line_Prefix);
        break;
    }
    Add_List_Paragraph_Space(0.3);
  }
  if (g.kind == Joint_Kind_Beam_Splice && end_plate && layer) {
    Print_List_Text(list, "%sProduktinformation Kerncompactlager, Calenberg Ingenieure GmbH\n", Line_Prefix);
    Print_List_Text(list, "%swww.calenberg-ingenieure.de\n", Line_Prefix);
  }
  if (g.kind == Joint_Kind_Beam_Splice && end_plate && g.use_mnv_interaction)
    Print_List_Text(list, "%sDesign of Joints in Steel and Composite Structures (ECCS, 2016)\n", Line_Prefix);
}

// Step 21: governing load combination, maximum utilisation and stiffness per side.
void Final_Scan(Joint_Rec* w) {
  w->max_utilisation = 0.0;
  w->governing_load_case = -1;
  // A joint not verified in every combination still shows the largest utilisation of the
  // checks that were made: its failed checks are carried by that flag, not by the maximum.
  const bool skip_failures = w->not_all_verified != 0;
  for (int k = 0; k < w->load_set.count; ++k) {
    bool stop = false;
    for (int s = 0; s < 2 && !stop; ++s) {
      const Joint_Side_Page_Rec& r = w->page_results[k].side[s];
      const double made = skip_failures ? Largest_Check_Utilisation(*w, k, s) : 0.0;
      for (double u :
           {r.utilisation, r.utilisation_second_model, r.u_intermediate_plate, r.u_splice_plates, r.u_z, made}) {
        if (u < -0.001) {
          if (skip_failures) continue;
          w->max_utilisation = u;
          w->governing_load_case = k + 1;
          stop = true;
          break;
        }
        if (u > w->max_utilisation) {
          w->max_utilisation = u;
          w->governing_load_case = k + 1;
        }
      }
    }
  }
  for (int s = 0; s < 2; ++s) {
    int best = -1;
    for (int k = 0; k < w->load_set.count; ++k) {
      const Joint_Side_Page_Rec& r = w->page_results[k].side[s];
      if (r.s_j < -0.001) {
        best = k;
        break;
      }
      if (best < 0 || r.s_j < w->page_results[best].side[s].s_j) best = k;
    }
    if (best >= 0) {
      const Joint_Side_Page_Rec& r = w->page_results[best].side[s];
      w->side_s_j[s] = r.s_j;
      w->side_s_j_ini[s] = r.s_j_ini;
      w->side_phi_j[s] = r.phi_j;
    }
  }
}

void Print_Rules(FILE* list, const Joint_Rec& j) {
  Open_Block(list, 0, "Vorschriften");
  std::vector<unsigned> groups = {11, 12, 13};
  if (j.geometry.kind == Joint_Kind_Frame_Corner && j.geometry.sub_kind != 3) groups.push_back(24);
  for (unsigned code : groups) {
    const char* lines[10] = {};
    const int n = Print_Standards_Literature(code, lines);
    for (int i = 0; i < n; ++i) Print_List_Text(list, "%s%s\n", Line_Prefix, lines[i]);
    if (n > 0) Add_List_Paragraph_Space(0.3);
  }
  Print_Joint_Literature(list, j);
  Close_Block(list);
}

// The master's option switches before anything is copied, and the data check's corrections.
void Fix_Up_Master(Run_State& st) {
  Joint_Rec* joint = st.master;
  Joint_Geometry_Rec& mg = joint->geometry;
  const bool keep_bolts = (mg.kind == Joint_Kind_Beam_Splice && mg.sides[0].connection_kind == Connection_Splice_Plates) ||
                          (mg.kind == Joint_Kind_Frame_Corner && mg.sub_kind == 1 && mg.head_plate_present) ||
                          (mg.kind == Joint_Kind_T_Joint && mg.sub_kind == 1);
  if (mg.kind >= 0 && mg.kind <= 3 && !keep_bolts) joint->uniform_bolts = 1;
  EC3_1_8_Note_Pending = 0;
  Method_Validity_Warning_Pending = 0;
  Clear_Reported_Bolt_Distances();
  Set_Joint_Option_Defaults(joint);
  st.panel_form = mg.kind == Joint_Kind_Frame_Corner && mg.sub_kind == 2;
  if (mg.kind == Joint_Kind_Frame_Corner) {
    joint->web_panel_check = 1;
  } else {
    joint->plate_buckling = 0;
    if (!Variant_UA_UB_Flag) joint->elastic_shear_panel_check = 0;
    if (mg.kind == Joint_Kind_Beam_To_Column && joint->component_scope == 1) joint->web_panel_check = 0;
  }
  Check_Joint_Data(&mg, st.panel_form, nullptr, 0, 0);
}

// The master's fresh results and the working model in line with the joint kind: its results
// level, loads, parts, method and factors, whether checks run, the non-empty combinations.
void Prepare_Work_Model(Run_State& st) {
  Joint_Rec* joint = st.master;
  Alloc_Load_Case_Page_Results(joint);
  Joint_Rec* w = &Joint_Work_Model;
  Copy_Joint_To_Work_Model(joint, w);
  int& level = w->print_options.results_level;
  if (level == 3 || level == 4) level = 1;
  if (level == 5) level = 2;
  st.model_case = Second_Model_Case(*joint);

  Clear_Unused_Loads(w);
  Switch_Off_Unused_Parts(w);
  if (st.application == 161 && !joint->use_component_method) {
    w->use_partial_forces_method = 1;
    w->component_scope = 1;
    w->component_flags = 1 << 14;
  } else {
    w->use_partial_forces_method = joint->use_partial_forces_method;
  }
  if (w->partial_factors.genormt) Update_Partial_Factor_Rec_From_NA(&w->partial_factors);

  w->checks_active = Checks_Active(*w, *joint, false);
  for (int s = 0; s < 2; ++s)
    if (Has_Side(w->geometry, s) && w->geometry.kind == Joint_Kind_Beam_Splice &&
        w->geometry.sides[s].connection_kind == Connection_Welded)
      w->rotational_stiffness = 0;
  if (w->component_scope == 2) w->rotational_stiffness = 0;
  w->nonempty_load_cases = 0;
  for (int k = 0; k < w->load_set.count; ++k) w->nonempty_load_cases += Is_Load_Case_Nonzero(&w->load_set, k);
}

// The joint drawn whole (with the plot file when "Grafik" is on), then each side of a
// two-sided joint under its heading; a tenth of the larger result is kept as the scale of the
// later drawings.
void Print_Joint_Drawings(Run_State& st) {
  FILE* list = st.list;
  const Joint_Rec* w = &Joint_Work_Model;
  const Print_Options_Rec& po = w->print_options;
  const int side = w->geometry.side;
  const int mode = w->load_set.mode;
  double largest =
      std::round(Print_Joint_Sketch(w, side, nullptr, po.scale, mode, list, po.results_level, po.graphic));
  if (side == Joint_Side_Both) {
    Print_List_Text(list, "%s╬HAnschluss rechts\n"_cp, Line_Prefix);
    largest = std::fmax(largest, std::round(Print_Joint_Sketch(w, 0, nullptr, po.scale, mode, list, po.results_level, 0)));
    Print_List_Text(list, "%s╬HAnschluss links\n"_cp, Line_Prefix);
    largest = std::fmax(largest, std::round(Print_Joint_Sketch(w, 1, nullptr, po.scale, mode, list, po.results_level, 0)));
  }
  st.drawing_scale = 0.1 * largest;
}

// The title line, the input protocol with the load table and the partial factors, the notes.
void Print_Front_Matter(Run_State& st) {
  FILE* list = st.list;
  const Joint_Rec* joint = st.master;
  Joint_Rec* w = &Joint_Work_Model;
  const Print_Options_Rec& po = w->print_options;
  const int level = po.results_level;
  OLI_setFlags(list, 0x380);
  if (st.application != 167) {
    Print_List_Text(list, "%s", Joint_Title(*joint, st.application));
    Print_List_Text(list, "  ╬S%s, NA: %s"_cp, Get_Norm_Designation(13, 1, 1), Get_NAD_Display_Name());
    Print_List_Text(list, "\n");
    Add_List_Paragraph_Space(0.3);
    Print_Preface_Text(list, po.preface);
  }
  const bool protocol = po.input_parameters || po.safety_factors;
  if (protocol) Open_Block(list, 0, "Eingabeprotokoll");
  if (po.graphic) Print_Joint_Drawings(st);
  if (joint->geometry.side == Joint_Side_Both) Print_Two_Sided_Notes(list, *w);
  if (po.input_parameters) {
    if (w->uniform_steel_grade) {
      Print_List_Text(list, "%s╬HStahlsorte\n"_cp, Line_Prefix);
      Print_Material_Rec_All_Thicknesses(&w->material, list, 6, po.additional_info, "");
    }
    if (w->uniform_bolts && w->geometry.kind == Joint_Kind_Beam_Splice &&
        w->geometry.sides[0].connection_kind == Connection_Splice_Plates) {
      Print_List_Text(list, "%s╬HSchrauben\n"_cp, Line_Prefix);
      Print_Fastener_Rec(&w->bolts, -1, 2, list, po.additional_info);
    }
    if (Print_Joint_Input(&w->geometry, list, po.additional_info)) st.input_error = true;
    Print_Load_Table(w, list, level);
  }
  if (po.safety_factors) {
    Print_List_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, Line_Prefix);
    Print_Partial_Factor_Rec(&w->partial_factors, list, Partial_Factor_Row_Mask(*w, st.application));
    if (st.application == 167 && !w->checks_active) st.end_early = true;
  }
  if (po.input_parameters || po.design_values || po.safety_factors || level > 0)
    Print_Verification_Notes(joint, list, 0);
  if (protocol) {
    --List_Heading_Level;
    Add_List_Paragraph_Space(0.3);
  }
}

// The data check, or the turning of frame corners and T-joints of the frame variants into the
// calculation model with the check of the turned model; application 161 without any load
// while the separation layer has no value.
void Check_Work_Model_Data(Run_State& st) {
  FILE* list = st.list;
  Joint_Rec* joint = st.master;
  Joint_Rec* w = &Joint_Work_Model;
  const Joint_Geometry_Rec& mg = joint->geometry;
  const bool transformed = (st.application == 154 || (st.application == 153 && Variant_UA_UB_Flag)) &&
                           (mg.kind == Joint_Kind_Frame_Corner || mg.kind == Joint_Kind_T_Joint);
  if (transformed) {
    if (Transform_Joint_Calc_Model(joint, w, list, st.interactive) != 0) st.data_error = true;
  } else if (Check_Joint_Data(&w->geometry, st.panel_form, list, w->print_options.results_level, st.interactive) !=
             0) {
    st.data_error = true;
  }
  if (st.input_error) st.data_error = true;
  if (st.data_error) {
    if (list != nullptr)
      Print_List_Text(list, "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n"_cp, Line_Prefix,
                      Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
    w->not_all_verified = 1;
    return;
  }
  if (st.application == 161 && w->nonempty_load_cases == 0 && w->results->side[0].gk15.u_tt < 0.001) {
    if (st.interactive) PrintMessage("keine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar!"_cp);
    if (list != nullptr) {
      Print_List_Text(list, "%skeine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar %s\n"_cp,
                      Line_Prefix, Get_Failure_Mark());
      Print_List_Text(list, "%s╬H%sFehler in den Eingabedaten !!%s\n"_cp, Line_Prefix, Get_Red_Colour_Tag(),
                      Get_Colour_Reset_Tag());
    }
    w->not_all_verified = 1;
    st.data_error = true;
  }
}

// The column splice of the diagonal frame corner: the column's profile, slope and the plate
// positions turned by the column's angle; false when these positions would divide by zero.
bool Make_Column_Splice_Model(Run_State& st, Joint_Rec* w2) {
  const Joint_Geometry_Rec& mg = st.master->geometry;
  Joint_Geometry_Rec& g2 = w2->geometry;
  Joint_Side_Rec& right = g2.sides[0];
  Copy_Steel_Profile(&mg.column, &right.beam.profile);
  // The column's angle of the diagonal joint, in degrees.
  const double angle = Calc_Frame_Corner_Diagonal_Angle(&mg);
  right.beam.theta_b = right.beam.theta_v = -angle;
  const double radians = angle / 57.29577951308232;
  const double t = std::tan(radians - 1.5707963267948966);
  if (std::fabs(t) < 1e-9 || std::fabs(std::cos(radians)) < 1e-9) {
    if (st.list != nullptr) Print_Data_Check_Error_Line(st.list, "Stützenstoß"_cp);
    return false;
  }
  if (right.connection_kind == Connection_End_Plate) {
    right.h_po = mg.sides[0].h_po + mg.sides[0].end_plate.t / t;
    right.h_pu = mg.sides[0].h_pu - mg.sides[0].end_plate.t / t;
  } else {
    g2.h_zw_o = mg.h_zw_o + 0.5 * mg.intermediate_plate.t / t;
    g2.h_zw_u = mg.h_zw_u - 0.5 * mg.intermediate_plate.t / t;
  }
  return true;
}

// The bolted end-plate splice in the beam becomes a beam splice of its own.
void Make_End_Plate_Splice_Model(const Joint_Rec* w, Joint_Rec* w2) {
  Joint_Geometry_Rec& g2 = w2->geometry;
  g2.kind = Joint_Kind_Beam_Splice;
  Joint_Side_Rec& right = g2.sides[0];
  const Beam_Member_Rec& beam = w->geometry.sides[0].beam;
  right.connection_kind = Connection_End_Plate;
  w2->rotational_stiffness = 0;
  w2->stiffener_check = w2->plate_buckling = w2->elastic_shear_panel_check = w2->check_haunch_beam_connection = 0;
  right.beam.end_plate_splice = right.beam.beam_stiffeners = right.beam.n_beam_web_plates = 0;
  right.end_plate = beam.splice_end_plate;
  right.end_plate.b = std::fmax(beam.profile.b_fo, beam.profile.b_fu);
  right.end_plate.l = beam.profile.h;
  right.h_po = right.h_pu = 0.0;
  right.bolts_per_row = 2;
  right.e_2 = beam.e_2_s;
  right.e_o = beam.e_o_s;
  for (double& p : right.pitch) p = beam.p_s;
  right.welds[0].a = beam.a_1_s;
  right.welds[1].a = beam.a_2_s;
  right.welds[2].a = beam.a_3_s;
}

// The second working model of the two frame-corner cases, with its own empty load set.
void Build_Second_Model(Run_State& st) {
  Joint_Rec* w = &Joint_Work_Model;
  Joint_Rec* w2 = &Joint_Work_Model_Mirror;
  Copy_Joint_To_Work_Model(w, w2);
  if (!w2->use_component_method && !w2->use_partial_forces_method) {
    w2->use_component_method = 1;
    w2->include_shear = 1;
  }
  if (st.model_case == 3) {
    if (!Make_Column_Splice_Model(st, w2)) {
      w->not_all_verified = 1;
      st.data_error = true;
      return;
    }
  } else {
    Make_End_Plate_Splice_Model(w, w2);
  }
  Check_Joint_Data(&w2->geometry, 0, nullptr, 0, 0);
  const int count = w->load_set.count;
  Load_Set_Rec fresh{};
  Alloc_Load_Set(&fresh, count, Load_Mode_Plane_EC3);
  const Load_Case_Rec* names = Get_Load_Mode_Cases(&w->load_set, w->load_set.mode);
  for (int k = 0; k < count && names != nullptr; ++k)
    std::snprintf(fresh.plane_cases[k].name, sizeof fresh.plane_cases[k].name, "%s", names[k].name);
  Free_Load_Set(&w2->load_set);
  w2->load_set = fresh;
  w2->checks_active = Checks_Active(*w2, *st.master, true);
  w2->nonempty_load_cases = w->nonempty_load_cases;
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
  if (st.failed_any) w->not_all_verified = 1;
}

// The utilisation tables of the tabular level (splice-plate joints have their own).
void Print_Utilisation_Tables(Run_State& st) {
  const Joint_Rec* joint = st.master;
  const Joint_Geometry_Rec& mg = joint->geometry;
  const bool splice_plates = mg.kind == Joint_Kind_Beam_Splice && mg.sides[0].connection_kind == Connection_Splice_Plates;
  if (st.list == nullptr || joint->print_options.results_level != 3) return;
  Open_Block(st.list, 0, "Ergebnistabelle");
  if (splice_plates) {
    Print_Splice_Utilisation_Table(&Joint_Work_Model, st.list);
    Close_Block(st.list);
    return;
  }
  Print_Side_Utilisation_Table(&Joint_Work_Model, st.list, First_Model_Heading(*joint, st.model_case));
  if (st.model_case != 0)
    Print_Side_Utilisation_Table(&Joint_Work_Model_Mirror, st.list, Second_Model_Heading(*joint, st.model_case));
  Close_Block(st.list);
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

// The final verdict: governing combination, the joint result table, the failing combinations.
void Print_Final_Verdict(Run_State& st) {
  FILE* list = st.list;
  Joint_Rec* w = &Joint_Work_Model;
  if (w->nonempty_load_cases == 0) {
    w->governing_load_case = 1;
    return;
  }
  Open_Block(list, 0, "Endergebnis");
  Final_Scan(w);
  st.verdict_withheld = Joint_Verdict_Withheld(*w);
  // One verdict: a joint not verified for want of a check names the combinations concerned.
  Print_Joint_Result_Table(w, list, w->print_options.results_level, w->not_all_verified ? st.failing.c_str() : nullptr);
  if (w->not_all_verified && st.first_failed >= 0) w->governing_load_case = st.first_failed + 1;
  if (list != nullptr) Add_List_Paragraph_Space(0.3);
  Close_Block(list);
}

// The summary and the page fields go into the master.
void Copy_Summary_To_Master(Run_State& st) {
  Joint_Rec* joint = st.master;
  const Joint_Rec* w = &Joint_Work_Model;
  // A joint whose verdict was withheld is not verified for the results page either.
  joint->not_all_verified = w->not_all_verified || st.verdict_withheld ? 1 : 0;
  joint->governing_load_case = w->governing_load_case;
  joint->max_utilisation = w->max_utilisation;
  for (int s = 0; s < 2; ++s) {
    joint->side_s_j[s] = w->side_s_j[s];
    joint->side_s_j_ini[s] = w->side_s_j_ini[s];
    joint->side_phi_j[s] = w->side_phi_j[s];
  }
  Copy_Results_To_Master(w, joint);
}

// The annex parameters, standards and literature, and the detail pass of one combination.
void Print_Closing_Matter(Run_State& st) {
  FILE* list = st.list;
  const Joint_Rec* joint = st.master;
  Joint_Rec* w = &Joint_Work_Model;
  const Joint_Geometry_Rec& mg = joint->geometry;
  if (w->print_options.annex_parameters) {
    Open_Block(list, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
    Print_NAD_EC3_1_Params(list);
    if (mg.kind == Joint_Kind_Frame_Corner && mg.sub_kind != 3) Print_NAD_EC3_1_5_Params(list);
    Close_Block(list);
  }
  if (w->print_options.rules) Print_Rules(list, *w);
  const int master_level = joint->print_options.results_level;
  const int detail = joint->print_options.detail_load_case;
  int index = -1;
  if ((master_level == 3 && detail > 0) || master_level == 4)
    index = joint->governing_load_case > 0 ? joint->governing_load_case - 1 : -1;
  else if ((master_level == 3 || master_level == 5) && detail < 0)
    index = -detail - 1;
  if (index >= 0 && index < w->load_set.count && !st.data_error) {
    w->print_options.results_level = master_level == 5 ? 2 : 1;
    Start_Load_Case(st, index);
    Run_Load_Case(st, index, true, detail);
  }
}

}  // namespace

namespace {

// With JX_TIMINGS set, the seconds and list bytes of the list pass go to standard error when it
// ends, for the batch benchmark; the list itself is not touched.
class List_Pass_Timer {
 public:
  explicit List_Pass_Timer(FILE* list) {
    const char* wanted = std::getenv("JX_TIMINGS");
    if (list == nullptr || wanted == nullptr || wanted[0] == '\0') return;
    list_ = list;
    start_offset_ = std::ftell(list);
    start_ = std::chrono::steady_clock::now();
  }
  ~List_Pass_Timer() {
    if (list_ == nullptr) return;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start_;
    const long end_offset = std::ftell(list_);
    const long bytes = start_offset_ >= 0 && end_offset >= start_offset_ ? end_offset - start_offset_ : -1;
    std::fprintf(stderr, "jxec3 timings: list pass %.6f s, %ld bytes\n", seconds.count(), bytes);
  }
  List_Pass_Timer(const List_Pass_Timer&) = delete;
  List_Pass_Timer& operator=(const List_Pass_Timer&) = delete;

 private:
  FILE* list_ = nullptr;
  long start_offset_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

void Run_Joint_Verification(Joint_Rec* joint, FILE* list) {
  if (joint == nullptr) return;
  const List_Pass_Timer timer(list);
  // Each run starts with an empty memo of profile values.
  Clear_Profile_Section_Values_Memo();
  Run_State st;
  st.master = joint;
  st.list = list;
  st.application = CurOb_Application_Number() & 0xFFFF;
  st.interactive = Refresh_Mode == 0;
  st.message_box = st.interactive;
  st.start_level = st.application == 181 ? List_Heading_Level : 1;
  List_Heading_Level = st.start_level;
  const Joint_Rec* w = &Joint_Work_Model;

  Fix_Up_Master(st);
  Prepare_Work_Model(st);
  st.end_early = list == nullptr && st.application == 167 && !w->checks_active;
  if (list != nullptr) Print_Front_Matter(st);
  if (!st.end_early) Check_Work_Model_Data(st);
  if (!st.end_early && !st.data_error && st.model_case != 0) Build_Second_Model(st);
  if (!st.end_early && !st.data_error) {
    Run_Load_Cases(st);
    Print_Utilisation_Tables(st);
    if (st.model_case == 3) Take_Column_Splice_Results();
  }
  if (!st.end_early && w->checks_active) Print_Final_Verdict(st);
  Copy_Summary_To_Master(st);
  if (list == nullptr) return;
  if (!st.end_early) Print_Closing_Matter(st);
  End_List_Paragraph(list);
  Reset_List_Paragraph_Format();
  List_Heading_Level = st.start_level;
}
