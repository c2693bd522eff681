// The input pages of the column and the connections and the panels of the general settings
// page, in their plainest form: each panel shows the values of the joint record as texts
// (the editors for them come with the element editors); the page copies are the record
// itself, so that moving between record and page changes nothing.
#pragma once

#include "joint/joint_record.h"
#include "sheetkit/view_items.h"

// The working copy of joint values in the form the input pages show them (switches derived
// from counts, counts as numbers, preload in kN, percentages, the end plate's inclination,
// the haunch height); per-side arrays are indexed by the connection side (0 right, 1 left),
// splice arrays by the set (0 top flange, 1 web, 2 bottom flange).
struct Joint_Page_State_Rec {
  int sketch_extent = 0;  // pixel height of the last drawing of the joint sketch
  int check_bolt_distances = 0;
  int check_tstub_lateral = 0;
  int copy_from_left_pressed = 0;   // right page: copy the left connection onto the right one
  int copy_from_right_pressed = 0;  // left page: copy the right connection onto the left one
  int choice_texts_built = 0;
  int splice_equal_flags_set = 0;
  int sketch_on_settings_page = 0;
  double section_scale = 0;  // px per mm of the column and beam cross-section drawings
  double tension_plate_rows = 0;
  View_Choice_Entry slip_class_texts[4] = {};
  View_Choice_Entry bolts_per_row_texts[2] = {};
  View_Choice_Entry gk5_method_texts[3] = {};
  View_Choice_Entry layer_thickness_texts[4] = {};
  char layer_thickness_strings[4][8] = {};
  int head_plate_on = 0;
  int column_web_plates_on = 0;
  int column_web_plates_count = 1;
  int column_stiffeners_on = 0;
  int column_diagonal_on = 0;
  double splice_n_r1_left[3] = {}, splice_n_r2_left[3] = {};
  double splice_n_r1_right[3] = {}, splice_n_r2_right[3] = {};
  int splice_bottom_as_top = 0;
  int splice_right_as_left[3] = {};
  int splice_even_pressed[2] = {};
  double splice_filler_outer[3] = {}, splice_filler_inner[3] = {};
  double beam_offset_top = 0;
  double web_plate_offset = 0;
  int stiffener_orientation = 0;
  int beam_cut_vertical = 0;
  int page_side = 0;
  int row_arrangement[2][Max_Bolt_Rows] = {};
  int sketch_side = 0;
  int flange_weld_kind[2] = {};
  int flange_weld_hy[2] = {};
  const char* further_settings_hint = nullptr;
  int hint_colour = 0;
  // Per side.
  int layer_second_approval[2] = {};
  int layer_on[2] = {};
  int layer_thickness_index[2] = {};
  int beam_stiffener_second[2] = {};
  int beam_stiffeners_on[2] = {};
  int end_plate_splice_on[2] = {};
  int beam_web_plates_on[2] = {};
  int beam_web_plates_count[2] = {1, 1};
  int four_bolts_previous[2] = {};
  int four_bolts[2] = {};
  int thread_in_shear_plane[2] = {};
  int haunch_both_sides[2] = {};
  int haunch_on[2] = {};
  int slope_on[2] = {};
  double contact_percent[2] = {};
  double end_plate_length[2] = {};
  double haunch_length[2] = {};
  double haunch_height[2] = {};
  double end_plate_inclination[2] = {};
  double haunch_angle[2] = {};
  double beam_slope[2] = {};
  double rows[2] = {};
  double rows_shear_bottom[2] = {};
  double rows_shear_top[2] = {};
  double cleat_rows[2] = {};
  double rows_tension_bottom[2] = {};
  double rows_tension_top[2] = {};
};
extern Joint_Page_State_Rec Joint_Page_State;

void Joint_Record_To_Page(Joint_Geometry_Rec* geometry);
void Page_To_Joint_Record(Joint_Geometry_Rec* geometry);
void Side_Record_To_Page(Joint_Side_Rec* side_record, int side);
void Page_To_Side_Record(Joint_Side_Rec* side_record, int side);
void Fastener_Record_To_Panel(Fastener_Rec* fastener);
void Fastener_Panel_To_Record(Fastener_Rec* fastener);

// The panels: each adds its lines at (x, *y) of the view area and moves *y below them.
void Add_Column_Page(Joint_Geometry_Rec* geometry, int area, int x, int* y, int row, int sub_row, int width,
                     int flag, int frame_flag, int mode, int further_settings);
void Add_Connection_Page(Joint_Geometry_Rec* geometry, int side, int area, int x, int* y, int row, int sub_row,
                         int width, int flag, int frame_flag, int variant, int further_settings,
                         int separate_window);
void Add_Material_Panel_Uniform(Material_Rec* material, int area, int x, int* y);
void Add_Fastener_Panel(Fastener_Rec* fastener, int area, int x, int* y, int mode);
void Add_Partial_Factor_Panel(Partial_Factor_Rec* factors, int area, int x, int* y);
