// The working model of a verification run: the master's switches and the data check's
// corrections, the copy with the loads and parts the joint kind does not use cleared, whether
// checks run, the data check of the model, and the second model of the two frame-corner cases.
#include <cmath>
#include <cstdio>

#include "verification/joint_verification.h"
#include "verification/joint_verification_steps.h"
#include "elements/fastener_record.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/load_set.h"
#include "joint/refused_inputs.h"
#include "joint/reported_bolt_distances.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/message_box.h"
#include "profiles/steel_profile.h"
#include "results/result_records.h"
#include "verification/calc_model_transform.h"

namespace Joint_Verification_Steps {

namespace {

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

// The fields a bolt set derives from its stored ones (preloaded, the effective class and size)
// are not in the input: they are derived here for every bolt set of the joint, so that a joint
// read from its input is verified as the same joint held by the window, whose bolt panels derive
// them on every edit.
void Derive_Fastener_Fields(Joint_Rec* joint) {
  Joint_Geometry_Rec& g = joint->geometry;
  Check_Fastener_Rec(&joint->bolts, nullptr, 0);
  for (Joint_Side_Rec& side : g.sides) Check_Fastener_Rec(&side.bolts, nullptr, 0);
  for (Splice_Plate_Set_Rec& set : g.splice_sets) {
    Check_Fastener_Rec(&set.bolts_left.fastener, nullptr, 0);
    Check_Fastener_Rec(&set.bolts_right.fastener, nullptr, 0);
  }
  Check_Fastener_Rec(&g.tension_plate_bolts, nullptr, 0);
}

}  // namespace

// The master's option switches before anything is copied, and the data check's corrections.
void Fix_Up_Master(Run_State& st) {
  Joint_Rec* joint = st.master;
  Joint_Geometry_Rec& mg = joint->geometry;
  // Where the settings page lets the user untick "einheitliche Schrauben", each side's own bolt
  // is the one verified: forcing the switch on here would verify (and save) the joint's bolt
  // in place of the one the connection page shows.
  const bool offered = Variant_UA_UB_Flag && (mg.kind == Joint_Kind_Beam_To_Column ||
                                              ((mg.kind == Joint_Kind_Frame_Corner || mg.kind == Joint_Kind_T_Joint) &&
                                               mg.sub_kind == 1));
  const bool keep_bolts = offered ||
                          (mg.kind == Joint_Kind_Beam_Splice && mg.sides[0].connection_kind == Connection_Splice_Plates) ||
                          (mg.kind == Joint_Kind_Frame_Corner && mg.sub_kind == 1 && mg.head_plate_present) ||
                          (mg.kind == Joint_Kind_T_Joint && mg.sub_kind == 1);
  if (mg.kind >= 0 && mg.kind <= 3 && !keep_bolts) joint->uniform_bolts = 1;
  Derive_Fastener_Fields(joint);
  Clear_EC3_1_8_Note();
  Method_Validity_Warning_Pending = 0;
  Clear_Reported_Bolt_Distances();
  Clear_Refused_Inputs();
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

namespace {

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
  // The plate edges move with the column model's own slope, as the beam half's move with its
  // own: the mitre maps the beam onto the column, so both halves see the one plate.
  const double t = std::tan(-radians - 1.5707963267948966);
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
  // Two rows of two bolts, whatever the welded connection's own row data hold.
  right.bolts_per_row = 2;
  right.n_bolt_rows = 2;
  for (int i = 0; i < 2; ++i) {
    right.row_bolts[i] = 2;
    right.row_flags[i] = 0;
  }
  right.e_2 = beam.e_2_s;
  right.e_o = beam.e_o_s;
  for (double& p : right.pitch) p = beam.p_s;
  right.welds[0].a = beam.a_1_s;
  right.welds[1].a = beam.a_2_s;
  right.welds[2].a = beam.a_3_s;
}

}  // namespace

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

}  // namespace Joint_Verification_Steps
