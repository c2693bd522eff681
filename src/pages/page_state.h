// The working copy of joint values in the form the column and connection pages show them
// (switches derived from counts, counts as numbers, preload in kN, percentages, the end
// plate's inclination, the haunch height), and the transfers between it and the joint record
// that the shell runs around every edit. The record is the master after Page_To_Joint_Record;
// Joint_Record_To_Page refreshes the page from it.
#pragma once

#include "joint/joint_record.h"
#include "sheetkit/view_items.h"

inline constexpr int Layer_Thickness_Count = 4;
extern const double Layer_Thickness_Table[Layer_Thickness_Count];

struct Page_Kept_Choice {
  int read = 0;
  int on = 0, second = 0;  // the switches as shown
};

struct Joint_Page_State_Rec {
  // Joint level.
  int sketch_extent = 0;  // pixel height of the last joint sketch; what follows is placed below it
  int check_bolt_distances = 0;
  int check_tstub_lateral = 0;
  int copy_from_left_pressed = 0;   // "wie links" on the right connection page
  int copy_from_right_pressed = 0;  // "wie rechts" on the left connection page
  int choice_texts_built = 0;
  int splice_equal_flags_set = 0;
  int sketch_on_settings_page = 0;
  double section_scale = 0;
  double tension_plate_rows = 0;
  View_Choice_Entry slip_class_texts[4] = {};
  View_Choice_Entry bolts_per_row_texts[2] = {};
  View_Choice_Entry gk5_method_texts[3] = {};
  View_Choice_Entry layer_thickness_texts[Layer_Thickness_Count] = {};
  char layer_thickness_strings[Layer_Thickness_Count][8] = {};
  int head_plate_on = 0;
  int column_web_plates_on = 0;
  int column_web_plates_count = 1;
  int column_stiffeners_on = 0;
  int column_diagonal_on = 0;
  // Per splice-plate set (top flange, web, bottom flange).
  double splice_n_r1_left[3] = {}, splice_n_r2_left[3] = {}, splice_n_r1_right[3] = {}, splice_n_r2_right[3] = {};
  int splice_bottom_as_top = 0;
  int splice_right_as_left[3] = {};
  int splice_even_pressed[2] = {};  // "Schrauben gleichmäßig" of the left (0) and right (1) pattern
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
  int hint_colour = 0;  // of the further-settings hint (further_settings_hint.h holds its text)

  // Per side (0 right, 1 left).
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

  // A layer thickness the table does not hold (from a file) stays in the record until the user
  // picks another entry than the one shown for it.
  double layer_thickness_kept[2] = {};
  int layer_thickness_index_shown[2] = {};
  // The side's flange weld kind as read (any value, also one the choices cannot show) and the
  // choice it was shown as: while the user leaves that choice, the value read goes back.
  int flange_weld_read[2] = {};
  int flange_weld_kind_shown[2] = {};
  int flange_weld_hy_shown[2] = {};
  // Values that two switches show (on, and a second choice beside it), each as read and with the
  // switches it was shown as: while the user leaves both as shown, the value read goes back, also
  // one the switches cannot show (a count above 2, a spacing check above 2, a negative value).
  Page_Kept_Choice column_stiffeners_read;
  // The stiffener switches as the column page last showed them: a switch ticked since gets
  // values a stiffener can have in place of the zeros of an empty record.
  int column_stiffeners_shown = 0;
  int column_diagonal_shown = 0;
  int beam_stiffeners_shown[2] = {};
  Page_Kept_Choice bolt_spacings_read;
  Page_Kept_Choice beam_stiffeners_read[2];
  Page_Kept_Choice layers_read[2];
  // Bolts per row as read and the four-bolt switch it was shown as.
  int bolts_per_row_read[2] = {};
  int four_bolts_shown[2] = {};
  // The side record whose preload is in kN now, per side; null while it holds N.
  const Joint_Side_Rec* preload_in_kN[2] = {};
  // The records the page values were last filled from; a record the page was not filled from
  // (or that already took the page back) is not written over.
  const Joint_Geometry_Rec* filled_geometry = nullptr;
  const Joint_Side_Rec* filled_side[2] = {};
};
extern Joint_Page_State_Rec Joint_Page_State;

// The page state back to its start, every record counting as holding record units again (a
// new session, or a joint read afresh).
void Reset_Joint_Page_State();
// Every record counts as holding record units again; the rest of the page state stays.
void Forget_Page_Units();

// The texts of the connection page's choice lists, built once.
void Build_Page_Choice_Texts();

// Record to page and back. The side transfers are paired: between them the side's preload is
// in kN and its fasteners hold page units; a transfer repeated one way converts nothing.
void Joint_Record_To_Page(Joint_Geometry_Rec* geometry);
int Page_To_Joint_Record(Joint_Geometry_Rec* geometry);  // the data check's result
void Side_Record_To_Page(Joint_Side_Rec* side_record, int side);
void Page_To_Side_Record(Joint_Side_Rec* side_record, int side);

// A count typed into a number field: ⌊v + 0.1⌋, never negative and never above limit.
int Page_Count(double value, int limit);
// The one count that has a row array behind it is bounded by it; other counts (the splice
// plates' bolts) are only kept in range.
inline constexpr int Page_Other_Count_Limit = 1000;
