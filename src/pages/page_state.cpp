#include "pages/page_state.h"

#include <cmath>
#include <cstdio>

#include "elements/plate_record.h"
#include "joint/library_profile_check.h"
#include "joint/joint_data_check.h"
#include "joint/joint_geometry.h"
#include "pages/element_panels.h"
#include "sheetkit/ui_palette.h"

const double Layer_Thickness_Table[Layer_Thickness_Count] = {5.0, 10.0, 15.0, 20.0};

Joint_Page_State_Rec Joint_Page_State;

namespace {

int Four_Bolts(int count) { return count == 4 ? 1 : 0; }

// Index of the table thickness within 0.01 mm of t, or −1.
int Layer_Thickness_Index(double t) {
  for (int i = 0; i < Layer_Thickness_Count; ++i)
    if (std::fabs(Layer_Thickness_Table[i] - t) <= 0.01) return i;
  return -1;
}

// The record's flange weld kind of side k from the page's choice: the kind read while the
// choice it was shown as stands (an intermediate plate read with 0 stays 0, a value the
// choices cannot show stays), else the chosen kind.
int Flange_Weld_Record_Value(int k) {
  const Joint_Page_State_Rec& s = Joint_Page_State;
  const int kind = s.flange_weld_kind[k];
  if (kind == s.flange_weld_kind_shown[k] && (kind != 0 || s.flange_weld_hy[k] == s.flange_weld_hy_shown[k]))
    return s.flange_weld_read[k];
  if (kind == 1) return 1;
  if (kind == 0) return s.flange_weld_hy[k] ? 0 : 2;
  return 2;
}

// A value shown as two switches: on where it is above 0, the second where it is second_value.
Page_Kept_Choice Show_Choice(int value, int second_value, int* on, int* second) {
  *on = value > 0 ? 1 : 0;
  *second = value == second_value ? 1 : 0;
  return {value, *on, *second};
}

// The record's value of two switches: the value read while both stand as shown, else the one
// the switches give.
int Chosen_Value(const Page_Kept_Choice& kept, int on, int second, int from_switches) {
  return on == kept.on && second == kept.second ? kept.read : from_switches;
}

}  // namespace

int Page_Count(double value, int limit) {
  if (!(value >= 0)) return 0;  // negative or not a number
  const double v = std::floor(value + 0.1);
  return v >= limit ? limit : static_cast<int>(v);
}

void Reset_Joint_Page_State() {
  Joint_Page_State = Joint_Page_State_Rec{};
  Forget_Fastener_Page_Units();
}

void Forget_Page_Units() {
  Joint_Page_State.preload_in_kN[0] = Joint_Page_State.preload_in_kN[1] = nullptr;
  Forget_Fastener_Page_Units();
}

void Build_Page_Choice_Texts() {
  Joint_Page_State_Rec& s = Joint_Page_State;
  if (s.choice_texts_built) return;
  static const char* const Slip[4] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) s.slip_class_texts[i] = {UI_Black, Slip[i]};
  s.bolts_per_row_texts[0] = {UI_Black, "2"};
  s.bolts_per_row_texts[1] = {UI_Red, "4"};
  s.gk5_method_texts[0] = {UI_Black, "AIF-Bericht"};
  s.gk5_method_texts[1] = {UI_Black, "Verfahren 2 (Literatur)"};
  s.gk5_method_texts[2] = {UI_Black, "Verfahren 3 (Literatur)"};
  for (int i = 0; i < Layer_Thickness_Count; ++i) {
    std::snprintf(s.layer_thickness_strings[i], sizeof s.layer_thickness_strings[i], "%2.0f", Layer_Thickness_Table[i]);
    s.layer_thickness_texts[i] = {UI_Black, s.layer_thickness_strings[i]};
  }
  s.choice_texts_built = 1;
}

void Side_Record_To_Page(Joint_Side_Rec* side_record, int k) {
  if (side_record == nullptr || k < 0 || k > 1) return;
  Joint_Side_Rec& S = *side_record;
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.filled_side[k] = &S;
  Fastener_Record_To_Panel(&S.bolts);
  for (Weld_Geometry_Rec& weld : S.welds) Pass_Through(&weld);
  s.rows_tension_top[k] = S.n_zo;
  s.rows_tension_bottom[k] = S.n_zu;
  s.cleat_rows[k] = S.n_t;
  s.rows_shear_top[k] = S.n_qo;
  s.rows_shear_bottom[k] = S.n_qu;
  s.rows[k] = S.n_bolt_rows;
  s.four_bolts[k] = s.four_bolts_previous[k] = s.four_bolts_shown[k] = Four_Bolts(S.bolts_per_row);
  s.bolts_per_row_read[k] = S.bolts_per_row;
  const Beam_Member_Rec& b = S.beam;
  if (!s.slope_on[k] && std::fabs(b.theta_b) > 0.1) s.slope_on[k] = 1;
  if (!s.haunch_on[k] && std::fabs(b.theta_v - b.theta_b) > 0.1) s.haunch_on[k] = 1;
  s.beam_slope[k] = b.theta_b;
  s.haunch_angle[k] = b.theta_v;
  s.haunch_length[k] = b.L_v;
  s.haunch_height[k] = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v);
  s.end_plate_inclination[k] = 90.0 - S.end_plate_angle;
  s.thread_in_shear_plane[k] = S.thread_in_shear_plane;
  s.haunch_both_sides[k] = b.haunch_both_sides;
  s.end_plate_splice_on[k] = b.end_plate_splice;
  s.end_plate_length[k] = S.end_plate.l;
  s.beam_web_plates_on[k] = b.n_beam_web_plates > 0 ? 1 : 0;
  s.beam_web_plates_count[k] = b.n_beam_web_plates > 1 ? b.n_beam_web_plates : 1;
  s.beam_stiffeners_read[k] = Show_Choice(b.beam_stiffeners, 2, &s.beam_stiffeners_on[k], &s.beam_stiffener_second[k]);
  s.beam_stiffeners_shown[k] = s.beam_stiffeners_on[k];
  if (s.preload_in_kN[k] != &S) {
    S.F_p_C *= 0.001;
    s.preload_in_kN[k] = &S;
  }
  s.layers_read[k] = Show_Choice(S.n_separation_layers, 2, &s.layer_on[k], &s.layer_second_approval[k]);
  // A layer not yet chosen offers the approval in force; a chosen one shows its own.
  if (S.n_separation_layers <= 0) s.layer_second_approval[k] = s.layers_read[k].second = 1;
  const int index = Layer_Thickness_Index(S.separation_layer.t);
  s.layer_thickness_index[k] = s.layer_thickness_index_shown[k] = index < 0 ? 0 : index;
  s.layer_thickness_kept[k] = index < 0 ? S.separation_layer.t : 0.0;
  s.contact_percent[k] = 100.0 * S.contact_share;
  s.flange_weld_kind[k] = S.full_penetration == 1 ? 1 : 0;
  s.flange_weld_hy[k] = S.full_penetration == 0 ? 1 : 0;
  s.flange_weld_read[k] = S.full_penetration;
  s.flange_weld_kind_shown[k] = s.flange_weld_kind[k];
  s.flange_weld_hy_shown[k] = s.flange_weld_hy[k];
  s.beam_cut_vertical = S.stiffener_orientation == 1 ? 1 : 0;
  s.stiffener_orientation = S.stiffener_orientation == 1 ? 0 : S.stiffener_orientation;
  const int rows = Page_Count(S.n_bolt_rows, Max_Bolt_Rows);
  for (int i = 0; i < Max_Bolt_Rows; ++i) {
    int arrangement = 0;
    if (i < rows && S.row_bolts[i] == 2) arrangement = S.row_flags[i] == 1 ? 2 : 1;
    s.row_arrangement[k][i] = arrangement;
  }
}

void Page_To_Side_Record(Joint_Side_Rec* side_record, int k) {
  if (side_record == nullptr || k < 0 || k > 1) return;
  Joint_Side_Rec& S = *side_record;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Fastener_Panel_To_Record(&S.bolts);
  for (Weld_Geometry_Rec& weld : S.welds) Check_Weld_Record_Quiet(&weld);
  if (s.preload_in_kN[k] == &S) {
    S.F_p_C *= 1000.0;
    s.preload_in_kN[k] = nullptr;
  }
  if (s.filled_side[k] != &S) return;
  s.filled_side[k] = nullptr;
  S.n_zo = Page_Count(s.rows_tension_top[k], Max_Bolt_Rows);
  S.n_zu = Page_Count(s.rows_tension_bottom[k], Max_Bolt_Rows);
  S.n_t = Page_Count(s.cleat_rows[k], Max_Bolt_Rows);
  S.n_qo = Page_Count(s.rows_shear_top[k], Max_Bolt_Rows);
  S.n_qu = Page_Count(s.rows_shear_bottom[k], Max_Bolt_Rows);
  S.n_bolt_rows = Page_Count(s.rows[k], Max_Bolt_Rows);
  S.bolts_per_row = s.four_bolts[k] == s.four_bolts_shown[k] ? s.bolts_per_row_read[k] : s.four_bolts[k] == 1 ? 4 : 2;
  S.thread_in_shear_plane = s.thread_in_shear_plane[k];
  Beam_Member_Rec& b = S.beam;
  b.theta_v = s.haunch_angle[k];
  S.end_plate_angle = 90.0 - s.end_plate_inclination[k];
  b.L_v = s.haunch_length[k];
  b.theta_b = s.slope_on[k] ? s.beam_slope[k] : 0.0;
  if (!s.haunch_on[k]) b.theta_v = b.theta_b;
  b.haunch_both_sides = s.haunch_both_sides[k];
  b.n_beam_web_plates = s.beam_web_plates_on[k] ? s.beam_web_plates_count[k] : 0;
  const int beam_stiffeners = !s.beam_stiffeners_on[k] ? 0 : s.beam_stiffener_second[k] ? 2 : 1;
  b.beam_stiffeners =
      Chosen_Value(s.beam_stiffeners_read[k], s.beam_stiffeners_on[k], s.beam_stiffener_second[k], beam_stiffeners);
  // A stiffener typed thinner than 2.5 mm is raised in its field; one read so from a file goes
  // back as read.
  b.end_plate_splice = s.end_plate_splice_on[k];
  const int index = s.layer_thickness_index[k] >= 0 && s.layer_thickness_index[k] < Layer_Thickness_Count
                        ? s.layer_thickness_index[k]
                        : 0;
  if (s.layer_thickness_kept[k] > 0 && index == s.layer_thickness_index_shown[k])
    S.separation_layer.t = s.layer_thickness_kept[k];  // not picked: the thickness read stays
  else
    S.separation_layer.t = Layer_Thickness_Table[index];
  S.n_separation_layers = Chosen_Value(s.layers_read[k], s.layer_on[k], s.layer_second_approval[k],
                                       s.layer_on[k] ? s.layer_second_approval[k] + 1 : 0);
  S.contact_share = s.contact_percent[k] * 0.01;
  S.full_penetration = Flange_Weld_Record_Value(k);
  S.stiffener_orientation = s.beam_cut_vertical ? 1 : s.stiffener_orientation;
  if (S.bolts_per_row == 4) {
    const bool switched_now = s.four_bolts[k] != s.four_bolts_previous[k];
    for (int i = 0; i < S.n_bolt_rows && i < Max_Bolt_Rows; ++i) {
      const int arrangement = s.row_arrangement[k][i];
      if (switched_now) {
        S.row_bolts[i] = 4;
        S.row_flags[i] = arrangement == 1 ? 0 : 1;
      } else {
        S.row_bolts[i] = arrangement == 0 ? 4 : 2;
        S.row_flags[i] = arrangement == 1 ? 0 : 1;
      }
    }
  }
  s.four_bolts_previous[k] = s.four_bolts[k];
}

void Joint_Record_To_Page(Joint_Geometry_Rec* geometry) {
  if (geometry == nullptr) return;
  Joint_Geometry_Rec& g = *geometry;
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.filled_geometry = &g;
  s.column_web_plates_on = g.n_web_plates > 0 ? 1 : 0;
  s.column_web_plates_count = g.n_web_plates > 1 ? g.n_web_plates : 1;
  s.column_stiffeners_read = Show_Choice(g.column_stiffeners, 2, &s.column_stiffeners_on, &s.column_diagonal_on);
  s.column_stiffeners_shown = s.column_stiffeners_on;
  s.column_diagonal_shown = s.column_diagonal_on;
  s.bolt_spacings_read = Show_Choice(g.check_bolt_spacings, 1, &s.check_bolt_distances, &s.check_tstub_lateral);
  for (int i = 0; i < 3; ++i) {
    Splice_Plate_Set_Rec& set = g.splice_sets[i];
    Fastener_Record_To_Panel(&set.bolts_left.fastener);
    Fastener_Record_To_Panel(&set.bolts_right.fastener);
    s.splice_n_r1_left[i] = set.bolts_left.n_r1;
    s.splice_n_r2_left[i] = set.bolts_left.n_r2;
    s.splice_n_r1_right[i] = set.bolts_right.n_r1;
    s.splice_n_r2_right[i] = set.bolts_right.n_r2;
  }
  // The tension plate's bolts are shown by the connection page too: they take page units
  // like every other fastener there.
  Fastener_Record_To_Panel(&g.tension_plate_bolts);
  if (!s.splice_equal_flags_set) {
    for (int i = 0; i < 3; ++i)
      s.splice_right_as_left[i] =
          Compare_Splice_Plate_Layouts(&g.splice_sets[i].bolts_left, &g.splice_sets[i].bolts_right) ? 1 : 0;
    s.splice_bottom_as_top = Compare_Splice_Plate_Sets(&g.splice_sets[Splice_Set_Top_Flange],
                                                       &g.splice_sets[Splice_Set_Bottom_Flange])
                                 ? 1
                                 : 0;
    s.splice_equal_flags_set = 1;
  }
  const double z0 = g.sides[0].beam.profile.z_s, z1 = g.sides[1].beam.profile.z_s;
  s.beam_offset_top = z0 + g.splice_offset - z1;
  s.web_plate_offset = z0 + g.splice_web_position - g.splice_sets[Splice_Set_Web].outer_plate.b / 2.0;
  for (int i = 0; i < 3; ++i) {
    s.splice_filler_outer[i] = std::fabs(g.splice_sets[i].filler_outer);
    s.splice_filler_inner[i] = std::fabs(g.splice_sets[i].filler_inner);
  }
  s.tension_plate_rows = g.tension_plate_rows;
  for (int k = 0; k < 2; ++k) {
    Side_Record_To_Page(&g.sides[k], k);
    // A plate makes the welded splice the intermediate-plate variant, whatever weld kind the
    // side holds besides (the verification takes the plate with its fillet welds then).
    if (g.intermediate_plate.t > 0.1) s.flange_weld_kind[k] = s.flange_weld_kind_shown[k] = 2;
  }
  if (g.head_plate.t > 0.1) s.head_plate_on = 1;
}

namespace {

// Silent: the pages show no message boxes of the check. A library profile that it loads by its
// name is one whose name was just typed: no note about stored dimensions is kept for later.
int Checked_Silently(Joint_Geometry_Rec& g, int frame_corner_form) {
  const int result = Check_Joint_Data(&g, frame_corner_form, nullptr, 0, 0);
  Forget_Kept_Profile_Reload_Notes();
  return result;
}

}  // namespace

int Page_To_Joint_Record(Joint_Geometry_Rec* geometry) {
  if (geometry == nullptr) return 0;
  Joint_Geometry_Rec& g = *geometry;
  Joint_Page_State_Rec& s = Joint_Page_State;
  const int frame_corner_form = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 2 ? 1 : 0;
  if (s.filled_geometry != &g) {
    // Nothing of the page belongs to this record: only its fasteners go back to record units.
    for (Splice_Plate_Set_Rec& set : g.splice_sets) {
      Fastener_Panel_To_Record(&set.bolts_left.fastener);
      Fastener_Panel_To_Record(&set.bolts_right.fastener);
    }
    Fastener_Panel_To_Record(&g.tension_plate_bolts);
    Page_To_Side_Record(&g.sides[0], 0);
    Page_To_Side_Record(&g.sides[1], 1);
    return Checked_Silently(g, frame_corner_form);
  }
  s.filled_geometry = nullptr;
  g.n_web_plates = s.column_web_plates_on ? s.column_web_plates_count : 0;
  const int column_stiffeners = !s.column_stiffeners_on ? 0 : s.column_diagonal_on ? 2 : 1;
  g.column_stiffeners =
      Chosen_Value(s.column_stiffeners_read, s.column_stiffeners_on, s.column_diagonal_on, column_stiffeners);
  // The column stiffener's thickness stays as shown, as the beam's does.
  const int spacings = !s.check_bolt_distances ? 0 : s.check_tstub_lateral ? 1 : 2;
  g.check_bolt_spacings = Chosen_Value(s.bolt_spacings_read, s.check_bolt_distances, s.check_tstub_lateral, spacings);
  for (Splice_Plate_Set_Rec& set : g.splice_sets) {
    Fastener_Panel_To_Record(&set.bolts_left.fastener);
    Fastener_Panel_To_Record(&set.bolts_right.fastener);
  }
  Fastener_Panel_To_Record(&g.tension_plate_bolts);
  // Splice counts, and the copies the equality switches ask for.
  Splice_Plate_Set_Rec* sets = g.splice_sets;
  const auto left_counts = [&](int i) {
    sets[i].bolts_left.n_r1 = Page_Count(s.splice_n_r1_left[i], Page_Other_Count_Limit);
    sets[i].bolts_left.n_r2 = Page_Count(s.splice_n_r2_left[i], Page_Other_Count_Limit);
  };
  const auto right_pattern = [&](int i) {
    if (s.splice_right_as_left[i]) {
      Copy_Splice_Plate_Layout(&sets[i].bolts_left, &sets[i].bolts_right);
    } else {
      sets[i].bolts_right.n_r1 = Page_Count(s.splice_n_r1_right[i], Page_Other_Count_Limit);
      sets[i].bolts_right.n_r2 = Page_Count(s.splice_n_r2_right[i], Page_Other_Count_Limit);
    }
  };
  left_counts(Splice_Set_Top_Flange);
  left_counts(Splice_Set_Web);
  right_pattern(Splice_Set_Top_Flange);
  right_pattern(Splice_Set_Web);
  if (s.splice_bottom_as_top) {
    Copy_Splice_Plate_Set(&sets[Splice_Set_Top_Flange], &sets[Splice_Set_Bottom_Flange]);
  } else {
    left_counts(Splice_Set_Bottom_Flange);
    right_pattern(Splice_Set_Bottom_Flange);
  }
  // Position of the right beam and of the web plates.
  const Steel_Profile_Rec& p0 = g.sides[0].beam.profile;
  const Steel_Profile_Rec& p1 = g.sides[1].beam.profile;
  g.splice_offset = g.beams_centred ? 0.0 : p1.z_s + s.beam_offset_top - p0.z_s;
  const double web_b = sets[Splice_Set_Web].outer_plate.b;
  if (g.web_splice_position_mode == 1) {
    g.splice_web_position = g.splice_offset / 2.0;
  } else if (g.web_splice_position_mode == 2) {
    // The beam with the shorter straight web decides.
    const bool second = p1.d_w < p0.d_w;
    const Steel_Profile_Rec& p = second ? p1 : p0;
    const double f = p.rolled ? p.r : std::sqrt(2.0) * p.a_o;
    g.splice_web_position = p.t_fo + f + p.d_w / 2.0 - p.z_s + (second ? g.splice_offset : 0.0);
  } else {
    g.splice_web_position = web_b / 2.0 - p0.z_s + s.web_plate_offset;
  }
  // Even spacing of the web bolts.
  Splice_Plate_Set_Rec& web = sets[Splice_Set_Web];
  if (web.has_plates) {
    for (int k = 0; k < 2; ++k) {
      if (!s.splice_even_pressed[k]) continue;
      s.splice_even_pressed[k] = 0;
      Splice_Bolt_Pattern_Rec& pattern = k == 0 ? web.bolts_left : web.bolts_right;
      if (pattern.n_r1 > 1)
        pattern.p1 = ((web.outer_plate.l - g.splice_gap) / 2.0 - 2.0 * pattern.e1) / (pattern.n_r1 - 1);
      if (pattern.n_r2 > 1) pattern.p2 = (web.outer_plate.b - 2.0 * pattern.e2) / (pattern.n_r2 - 1);
    }
  }
  g.tension_plate_rows = Page_Count(s.tension_plate_rows, Max_Bolt_Rows);
  Page_To_Side_Record(&g.sides[0], 0);
  Page_To_Side_Record(&g.sides[1], 1);
  if (!s.head_plate_on) g.head_plate.t = 0;
  if (s.flange_weld_kind[0] != 2)
    g.intermediate_plate.t = 0;
  else if (g.intermediate_plate.t < 0.1)
    g.intermediate_plate.t = g.sides[0].beam.profile.t_w;
  return Checked_Silently(g, frame_corner_form);
}
