#include "joint/joint_defaults.h"

#include <algorithm>

#include "foundation/program_globals.h"
#include "joint/joint_data_check.h"
#include "joint/joint_normalisation.h"
#include "platform/kwq_identity.h"
#include "profiles/profile_geometry.h"

namespace {

int Application() { return CurOb_Application_Number() & 0xFFFF; }

bool Is_Splice_Plate_Application(int application) { return application == 165 || application == 167; }

void Clamp_Beam_Extras(Joint_Side_Rec* side) {
  side->beam.end_plate_splice = 0;
  side->beam.beam_stiffeners = 0;
  side->beam.n_beam_web_plates = 0;
}

void Copy_Grade(const Material_Rec* grade, Material_Rec* target, double t) {
  Copy_Material_Rec_For_Thickness(grade, target, t);
}

void Copy_Grade_To_Plate(const Material_Rec* grade, Plate_Rec* plate) { Copy_Grade(grade, &plate->material, plate->t); }

void Copy_Grade_To_Profile(const Material_Rec* grade, Steel_Profile_Rec* profile) {
  Copy_Grade(grade, &profile->material, Get_Profile_Max_Plate_Thickness(profile));
}

}  // namespace

void Init_Beam_Member_Rec(Beam_Member_Rec* member) {
  if (member == nullptr) return;
  *member = Beam_Member_Rec{};
  Reset_Steel_Profile(&member->profile);
  Reset_Steel_Profile(&member->conn_profile);
  for (Plate_Rec* p : {&member->beam_web_plate, &member->beam_stiffener, &member->beam_plate_v40, &member->splice_end_plate})
    Init_Plate_Rec(p);
}

void Init_Joint_Side_Rec(Joint_Side_Rec* side) {
  if (side == nullptr) return;
  *side = Joint_Side_Rec{};
  Init_Beam_Member_Rec(&side->beam);
  for (Weld_Geometry_Rec& w : side->welds) Init_Weld_Geometry_Rec(&w);
  Init_Fastener_Rec(&side->bolts);
  for (Plate_Rec* p : {&side->filler_plate, &side->end_plate, &side->separation_layer, &side->rib_plate}) Init_Plate_Rec(p);
  Reset_Steel_Profile(&side->flange_cleat);
  side->connection_kind = Connection_Welded;
  side->n_bolt_rows = 1;
  side->bolts_per_row = 2;
  side->n_zo = side->n_zu = side->n_qo = side->n_qu = 1;
  side->full_penetration = 1;
  side->preload_bolt_forces = 1;
  side->separation_layer.t = 10.0;
  side->e_e = 10.0;
  side->gamma_e = 1.0;
  for (int32_t& flag : side->row_flags) flag = 1;
}

void Clear_Column_Data(Joint_Geometry_Rec* g) {
  if (g == nullptr) return;
  Reset_Steel_Profile(&g->column);
  g->n_web_plates = 0;
  Init_Plate_Rec(&g->web_plate);
  g->a_web_plate = 0.0;
  g->column_stiffeners = 0;
  g->stiffeners_at_all_flanges = 0;
  Init_Plate_Rec(&g->column_stiffener);
  Init_Plate_Rec(&g->diagonal_stiffener);
  g->a_st_f_c = g->a_st_w_c = g->c_st_c = 0.0;
  g->stiffener_full_height = g->diagonal_stiffeners = g->stiffener_layout_flag = 0;
  g->d_st_c = g->d_sto_c = g->d_stu_c = g->alpha_d = g->u_st_c = 0.0;
}

void Restrict_Joint_To_Variant(Joint_Geometry_Rec* g) {
  if (g == nullptr) return;
  const int application = Application();
  Joint_Side_Rec& s0 = g->sides[0];
  if (application == 154) {
    if (!Variant_UA_UB_Flag) {
      g->kind = Joint_Kind_Frame_Corner;
      g->side = Joint_Side_Right;
    } else if (g->kind == Joint_Kind_Beam_To_Column) {
      if (g->side == Joint_Side_Both) {
        g->kind = Joint_Kind_T_Joint;
        g->sub_kind = 1;
      } else {
        g->kind = Joint_Kind_Frame_Corner;
      }
    } else if (g->kind == Joint_Kind_Beam_Splice) {
      g->kind = Joint_Kind_Frame_Corner;
    }
  } else if (application == 161) {
    g->kind = Joint_Kind_Beam_Splice;
    g->side = Joint_Side_Right;
    s0.connection_kind = Connection_End_Plate;
    if (Variant_UC_Flag < 1)
      s0.n_separation_layers = 1;
    else if (s0.n_separation_layers == 0)
      s0.n_separation_layers = 2;
    Clamp_Beam_Extras(&s0);
  } else if (Is_Splice_Plate_Application(application)) {
    g->kind = Joint_Kind_Beam_Splice;
    g->side = Joint_Side_Right;
    s0.connection_kind = Connection_Splice_Plates;
    s0.beam.theta_b = s0.beam.theta_v = 0.0;
    Clamp_Beam_Extras(&s0);
  } else {
    if (g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint) g->kind = Joint_Kind_Beam_To_Column;
    if (g->kind == Joint_Kind_Beam_Splice && s0.connection_kind == Connection_Splice_Plates) {
      s0.connection_kind = Connection_End_Plate;
      g->side = Joint_Side_Right;
    }
    if (!Variant_UA_UB_Flag) g->side = Joint_Side_Right;
  }
}

void Init_Joint_Geometry_Rec(Joint_Geometry_Rec* g) {
  if (g == nullptr) return;
  *g = Joint_Geometry_Rec{};
  g->sub_kind = 1;
  Clear_Column_Data(g);
  for (Joint_Side_Rec& s : g->sides) Init_Joint_Side_Rec(&s);
  for (Plate_Rec* p : {&g->intermediate_plate, &g->head_plate}) Init_Plate_Rec(p);
  Init_Fastener_Rec(&g->tension_plate_bolts);
  for (Splice_Plate_Set_Rec& set : g->splice_sets) Clear_Splice_Plate_Set(&set);
  g->check_bolt_spacings = 1;
  g->four_bolt_method = 2;
  g->check_welds = 1;
  g->cleat_leg_bending = 1;
  g->dimension_check = 1;
  g->t_stub_welds = 1;
  g->t_stub_alternative = 1;
  g->corresponding_row_check = 1;
  g->plate_shear_resistances = 1;
  Restrict_Joint_To_Variant(g);
}

int Set_New_Joint_Geometry(Joint_Geometry_Rec* g) {
  if (g == nullptr) return 0;
  Init_Joint_Geometry_Rec(g);
  const bool frame_corner = g->kind == Joint_Kind_Frame_Corner;
  Set_Default_Profile_HE280A(&g->column);
  Normalise_Column_Data(g, g->dimension_check, nullptr, 0, 0);
  for (Joint_Side_Rec& s : g->sides) {
    Set_Default_Profile_HE280A(&s.beam.profile);
    Normalise_Joint_Member_Data(&s.beam, g->dimension_check, 0, 0, &g->column, nullptr, 0, 0);
    s.connection_kind = Connection_End_Plate;
    for (Weld_Geometry_Rec& w : s.welds) Set_Weld_Geometry_Standard(&w);
    Set_Fastener_Standard(&s.bolts);
    s.end_plate.t = 20.0;
    s.end_plate.b = 280.0;
    s.h_po = frame_corner ? 20.0 : 80.0;
    s.h_pu = 20.0;
    Set_Default_Profile_L150x100x10(&s.flange_cleat);
    s.b_a = 200.0;
    s.g_a = 8.0;
    s.thread_in_shear_plane = s.n_separation_layers > 0 ? 1 : 0;
    if (frame_corner) {
      s.n_bolt_rows = 2;
      s.n_zo = 1;
      s.n_zu = 1;
      s.n_qo = 2;
      s.n_qu = 2;
      s.e_o = 70.0;
      s.pitch[0] = 170.0;
    } else {
      s.n_bolt_rows = 3;
      s.n_zo = 2;
      s.n_zu = 1;
      s.n_qo = 1;
      s.n_qu = 2;
      s.e_o = 40.0;
      s.pitch[0] = 90.0;
      s.pitch[1] = 170.0;
    }
    s.n_t = 2;
    s.e_2 = 50.0;
    s.w_2 = 55.0;
    s.e_1_prime = 0.0;
    s.e_t = 30.0;
    s.p_t = 70.0;
  }
  if (frame_corner) {
    g->column_stiffeners = 1;
    g->column_stiffener.t = g->sides[0].beam.profile.t_fo;
    g->a_st_f_c = g->a_st_w_c = 4.0;
  }
  g->t_k = 15.0;
  g->a_k_f = g->a_k_w = 4.0;
  g->tension_plate_rows = 2;
  g->b_z = 200.0;
  g->l_z = g->column.h + 200.0;
  g->e_z2 = 50.0;
  g->e_z1 = 40.0;
  g->p_z[0] = 80.0;
  Set_Fastener_Standard(&g->tension_plate_bolts);
  g->tension_plate_thread_in_shear_plane = 0;
  for (int i = 0; i < 3; ++i) Init_Splice_Plate_Set(&g->splice_sets[i], i);
  g->rows_individually = 1;
  g->beams_centred = 1;
  g->web_splice_position_mode = 1;
  g->auto_bolt_groups = 1;
  Restrict_Joint_To_Variant(g);
  // A one-sided frame corner mirrors its side into the other before the side is normalised;
  // the second pass gives the joint the form in which a reader of the written joint holds it,
  // so that the defaults written, read and written again give the same bytes.
  Check_Joint_Data(g, 0, nullptr, 0, 0);
  return Check_Joint_Data(g, 0, nullptr, 0, 0);
}

void Init_New_Joint_Record(Joint_Rec* joint) {
  if (joint == nullptr) return;
  Free_Joint_Record(joint);
  *joint = Joint_Rec{};
  const int application = Application();
  joint->further_settings = 0;
  Init_Partial_Factor_Rec(&joint->partial_factors);
  joint->partial_factors.genormt = 1;
  Update_Partial_Factor_Rec_From_NA(&joint->partial_factors);
  joint->uniform_steel_grade = 1;
  Set_Material_Standard(&joint->material);
  joint->uniform_bolts = 1;
  Set_Fastener_Standard(&joint->bolts);

  joint->run_checks = 1;
  joint->plastic_method = 1;
  joint->load_distribution = 0;
  joint->cut_section_resistance = 0;
  joint->neglect_deflection_forces = Variant_UA_UB_Flag == 0 ? 1 : 0;
  joint->include_column = 1;
  joint->use_component_method = 1;
  joint->weld_verification = 1;
  joint->include_shear = 1;
  joint->use_partial_forces_method = 0;
  joint->rotational_stiffness = 0;
  joint->check_haunch_beam_connection = 0;
  joint->stiffener_check = 1;
  joint->plate_buckling = 1;
  joint->buckling_method = 0;
  joint->elastic_shear_panel_check = 0;
  joint->web_panel_check = 1;
  joint->weld_method = 0;
  joint->component_flags = Default_Component_Flags;
  joint->equilibrium = 0;
  joint->separate_graphics_window = 0;
  joint->component_scope = 0;
  joint->equilibrium_check = 0;

  Init_Joint_Geometry_Rec(&joint->geometry);

  if (application == 161) {
    joint->further_settings = 0;
    joint->component_scope = 0;
    joint->run_checks = 1;
    joint->include_shear = 1;
    joint->use_partial_forces_method = 0;
    joint->check_haunch_beam_connection = 1;
    joint->elastic_shear_panel_check = 0;
    joint->plate_buckling = 0;
    joint->stiffener_check = 0;
    joint->rotational_stiffness = 0;
  } else if (Is_Splice_Plate_Application(application)) {
    joint->further_settings = 1;
    joint->component_scope = 0;
    joint->run_checks = 1;
    joint->include_shear = 1;
    joint->use_component_method = 0;
    joint->check_haunch_beam_connection = 0;
    joint->elastic_shear_panel_check = 0;
    joint->plate_buckling = 0;
    joint->stiffener_check = 0;
    joint->weld_verification = 0;
    joint->rotational_stiffness = 0;
  }
  if (Variant_UA_UB_Flag == 0)
    joint->equilibrium = 1;
  else
    joint->web_panel_check = 1;

  Restrict_Joint_To_Variant(&joint->geometry);
  Alloc_Load_Set(&joint->load_set, 0, Load_Mode_Node);
  Set_Print_Options_Defaults(&joint->print_options);
  joint->print_options.additional_info = 0;
  joint->print_options.annex_parameters = 0;

  Joint_Geometry_Rec& g = joint->geometry;
  if (g.sides[0].connection_kind == Connection_Splice_Plates) {
    joint->print_options.sketches = 0;
    joint->bolts.size = 5;
    if (joint->uniform_bolts) {
      Check_Fastener_Rec(&joint->bolts, nullptr, 0);
      Copy_Fastener_Rec(&joint->bolts, &g.sides[0].bolts);
      for (Splice_Plate_Set_Rec& set : g.splice_sets) {
        Copy_Fastener_Rec(&joint->bolts, &set.bolts_left.fastener);
        Copy_Fastener_Rec(&joint->bolts, &set.bolts_right.fastener);
      }
    }
  } else {
    joint->print_options.intermediate_results = 0;
  }
  joint->governing_load_case = -1;
}

void Reset_Joint_Record(Joint_Rec* joint) {
  if (joint == nullptr) return;
  Init_New_Joint_Record(joint);
  Set_New_Joint_Geometry(&joint->geometry);
  const bool splice_plates = Is_Splice_Plate_Joint(&joint->geometry);
  if (splice_plates) joint->use_partial_forces_method = 1;
  if (Variant_UA_UB_Flag || splice_plates) joint->separate_graphics_window = 1;
}

int Update_Steel_Grade_Thickness(Joint_Rec* joint) {
  if (joint == nullptr) return 0;
  Update_Partial_Factor_Rec_From_NA(&joint->partial_factors);
  Joint_Geometry_Rec& g = joint->geometry;
  if (joint->uniform_steel_grade) {
    Check_Material_Rec(&joint->material, 0.0, nullptr, 0, "");
    const Material_Rec* grade = &joint->material;
    Copy_Grade_To_Profile(grade, &g.column);
    Copy_Grade(grade, &g.web_plate.material, g.web_plate.t < 0.001 ? g.column.t_w : g.web_plate.t);
    Copy_Grade_To_Plate(grade, &g.column_stiffener);
    Copy_Grade_To_Plate(grade, &g.diagonal_stiffener);
    for (int i = 0; i < 3; ++i) {
      Splice_Plate_Set_Rec& set = g.splice_sets[i];
      if (i == Splice_Set_Web) {
        Copy_Grade_To_Plate(grade, &set.outer_plate);
        continue;
      }
      const double t = set.has_inner_plates ? std::max(set.outer_plate.t, set.inner_plate.t) : set.outer_plate.t;
      Copy_Grade(grade, &set.outer_plate.material, t);
      Copy_Grade(grade, &set.inner_plate.material, t);
    }
    // A splice-plate joint keeps its second beam in the second side, which is not in use as
    // a connection side: the grade reaches that beam as well.
    const bool splice_plates = Is_Splice_Plate_Joint(&g);
    for (int s = 0; s < 2; ++s) {
      if (!Is_Joint_Side_In_Use(&g, s) && !splice_plates) continue;
      Joint_Side_Rec& side = g.sides[s];
      Beam_Member_Rec& beam = side.beam;
      Copy_Grade_To_Profile(grade, &beam.profile);
      for (Plate_Rec* p : {&beam.beam_web_plate, &beam.beam_stiffener, &beam.beam_plate_v40, &beam.splice_end_plate,
                           &side.filler_plate, &side.end_plate, &side.rib_plate})
        Copy_Grade_To_Plate(grade, p);
      Copy_Grade_To_Profile(grade, &side.flange_cleat);
    }
    Copy_Grade(grade, &g.head_plate.material, g.head_plate.t < 0.001 ? g.sides[0].beam.profile.t_fo : g.head_plate.t);
    Copy_Grade_To_Plate(grade, &g.intermediate_plate);
  }
  if (joint->uniform_bolts) {
    Check_Fastener_Rec(&joint->bolts, nullptr, 0);
    for (int s = 0; s < 2; ++s)
      if (Is_Joint_Side_In_Use(&g, s)) Copy_Fastener_Rec(&joint->bolts, &g.sides[s].bolts);
    for (Splice_Plate_Set_Rec& set : g.splice_sets) {
      Copy_Fastener_Rec(&joint->bolts, &set.bolts_left.fastener);
      Copy_Fastener_Rec(&joint->bolts, &set.bolts_right.fastener);
    }
    Copy_Fastener_Rec(&joint->bolts, &g.tension_plate_bolts);
  }
  g.uniform_bolts_applied = joint->uniform_bolts;
  g.uniform_steel_grade_applied = joint->uniform_steel_grade;
  return joint->uniform_bolts;
}

void Set_Joint_Option_Defaults(Joint_Rec* joint) {
  if (joint == nullptr) return;
  if (!joint->further_settings) {
    const int application = Application();
    Joint_Geometry_Rec& g = joint->geometry;
    joint->partial_factors.genormt = 1;
    joint->run_checks = 1;
    joint->use_partial_forces_method = 0;
    joint->include_shear = 1;
    joint->web_panel_check = 1;
    joint->check_haunch_beam_connection = 1;
    if (joint->component_scope == 1) joint->component_scope = 0;
    if (joint->cut_section_resistance) joint->include_column = 1;
    joint->equilibrium = 0;
    if (application != 161 && !Variant_UA_UB_Flag) joint->neglect_deflection_forces = 1;
    Complete_Symmetric_Profile_Dimensions(&g.column);
    g.rows_individually = 1;
    g.elastic_bolt_forces = 0;
    g.auto_bolt_groups = 1;
    g.check_bolt_spacings = g.check_bolt_spacings != 0 ? 1 : 0;
    g.limit_bolt_resistance = 0;
    g.t_stub_welds = 1;
    g.t_stub_alternative = 1;
    g.corresponding_row_check = 1;
    g.auto_group_method = Variant_UA_UB_Flag ? 2 : 0;
    if (Variant_UA_UB_Flag) {
      g.simplified_shear = 0;
      g.no_block_tearing = 0;
      g.plate_shear_resistances = 1;
    }
    for (int s = 0; s < 2; ++s) {
      if (!Is_Joint_Side_In_Use(&g, s)) continue;
      Joint_Side_Rec& side = g.sides[s];
      Complete_Symmetric_Profile_Dimensions(&side.beam.profile);
      side.e_1_prime = 0.0;
      side.beam.beam_web_plate.b = side.beam.beam_web_plate.l = 0.0;
      side.beam.beam_stiffener.b = side.beam.beam_stiffener.l = 0.0;
      side.beam.c_st_b = 0.0;
      const double d = Get_Bolt_Diameter(side.bolts.size, side.bolts.d, side.bolts.fit_bolt);
      side.filler_plate.b = side.filler_plate.l = 4.0 * d;
      side.c_R = 0.0;
    }
    g.head_plate.t = g.head_plate.b = g.head_plate.l = 0.0;
    g.intermediate_plate.b = g.intermediate_plate.l = 0.0;
    g.web_plate.b = g.web_plate.l = 0.0;
    g.column_stiffener.b = g.column_stiffener.l = 0.0;
    g.c_st_c = 0.0;
  }
  Update_Steel_Grade_Thickness(joint);
}

void Copy_Beam_Member_Record(const Beam_Member_Rec* source, Beam_Member_Rec* target) {
  if (target == nullptr || source == target) return;
  Init_Beam_Member_Rec(target);
  if (source != nullptr) *target = *source;  // plain data: every field by value
}

void Copy_Joint_Side_Data(const Joint_Side_Rec* source, Joint_Side_Rec* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  Init_Joint_Side_Rec(target);
  *target = *source;
}

void Copy_Joint_Geometry(const Joint_Geometry_Rec* source, Joint_Geometry_Rec* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  *target = *source;
  for (int i = 0; i < 3; ++i) Copy_Splice_Plate_Set(&source->splice_sets[i], &target->splice_sets[i]);
}

int Query_Feature_Switch() { return 1; }

namespace {
bool Separated_End_Plate_Splice(const Joint_Geometry_Rec& g, int layers_from) {
  return g.kind == Joint_Kind_Beam_Splice && g.sides[0].connection_kind == Connection_End_Plate &&
         g.sides[0].n_separation_layers >= layers_from;
}
}  // namespace

int Joint_Application(const Joint_Geometry_Rec* geometry) {
  if (geometry == nullptr) return 153;
  if (Is_Splice_Plate_Joint(geometry)) return 165;
  if (geometry->kind == Joint_Kind_Frame_Corner || geometry->kind == Joint_Kind_T_Joint) return 154;
  // A splice on a separation layer is verified by the program that chooses the layer's approval.
  if (Separated_End_Plate_Splice(*geometry, 1)) return 161;
  return 153;
}

bool Is_Known_Application(int application) {
  for (int known : Known_Applications)
    if (application == known) return true;
  return false;
}

bool Joint_Belongs_To_Application(const Joint_Geometry_Rec* geometry, int application, int feature_level) {
  if (!Is_Known_Application(application)) return false;
  if (geometry == nullptr) return true;
  if (Is_Splice_Plate_Application(application)) return Is_Splice_Plate_Joint(geometry);
  if (application == 161) return Separated_End_Plate_Splice(*geometry, 1);
  if (application == 154) return Joint_Application(geometry) == 154;
  if (application == 153) return Joint_Application(geometry) == 153;
  // The applications without the frame functions keep only the right side and drop the
  // options of the frame programs: they verify a one-sided joint that none of those saved.
  return Joint_Application(geometry) == 153 && geometry->side == Joint_Side_Right && feature_level < 1;
}
