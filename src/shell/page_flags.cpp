#include "shell/page_flags.h"

#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "pages/input_pages.h"
#include "pages/load_tables.h"
#include "profiles/steel_profile.h"
#include "sheetkit/number_edit_notes.h"
#include "shell/field_names.h"
#include "shell/project_files.h"

int Base_Component_Flags[Base_Component_Count] = {};
int Component_Selection_Request = 0;
int Variant_Import_Request = 0;
int Variant_Export_Request = 0;
int Second_Beam_Follows_First_Flag = 0;
int Beam_Compare_Done_Flag = 0;

namespace {
constexpr int Component_Numbers[Base_Component_Count] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
}

int Base_Component_Number(int flag) {
  return flag >= 0 && flag < Base_Component_Count ? Component_Numbers[flag] : 0;
}
int Base_Component_Bit(int flag) { return Base_Component_Number(flag) - 1; }

void Pack_Page_Flags(Joint_Rec* joint) {
  Fastener_Panel_To_Record(&joint->bolts);
  Page_To_Joint_Record(&joint->geometry);
  Store_Active_Load_Table(&joint->load_set);
  Drop_Empty_Load_Cases(&joint->load_set);
  int word = 0;
  for (int i = 0; i < Base_Component_Count; ++i)
    if (Base_Component_Flags[i]) word |= 1 << Base_Component_Bit(i);
  joint->component_flags = word;
}

void Unpack_Page_Flags(Joint_Rec* joint) {
  Fastener_Record_To_Panel(&joint->bolts);
  Joint_Record_To_Page(&joint->geometry);
  // A value that the joint bounds after it was typed (an edge distance that the end plate's
  // width limits, a haunch angle below the slope) is said as the field's own bounds are.
  Set_Number_Field_Namer(Page_Number_Field_Name);
  Set_Number_Field_Bound_Reason(Page_Number_Field_Bound_Reason);
  Say_Settled_Number_Field_Change();
  for (int i = 0; i < Base_Component_Count; ++i)
    Base_Component_Flags[i] = (joint->component_flags >> Base_Component_Bit(i)) & 1;
  if (!Beam_Compare_Done_Flag && Is_Splice_Plate_Joint(&joint->geometry)) {
    if (Compare_Steel_Profiles(&joint->geometry.sides[0].beam.profile, &joint->geometry.sides[1].beam.profile))
      Second_Beam_Follows_First_Flag = 1;
    Beam_Compare_Done_Flag = 1;
  }
}

void Run_Pending_Page_Actions(Joint_Rec* joint) {
  if (Component_Selection_Request == 1) {
    for (int i = 0; i < Base_Component_Count; ++i) {
      const int n = Base_Component_Number(i);
      Base_Component_Flags[i] = (n == 9 || n == 15 || n == 19) ? 0 : 1;
    }
  } else if (Component_Selection_Request == 2) {
    for (int& flag : Base_Component_Flags) flag = 0;
  }
  Component_Selection_Request = 0;
  if (Variant_Import_Request == 1) Import_Variant_Data();
  Variant_Import_Request = 0;
  Pack_Page_Flags(joint);
  Set_Joint_Option_Defaults(joint);
  Unpack_Page_Flags(joint);
  if (Variant_Export_Request == 1) Export_Variant_Data();
  Variant_Export_Request = 0;
  Joint_Geometry_Rec& g = joint->geometry;
  if (Second_Beam_Follows_First_Flag) Copy_Steel_Profile(&g.sides[0].beam.profile, &g.sides[1].beam.profile);
  // "wie links" / "wie rechts": both sides in record units for the copy, then back, so that
  // neither side is converted twice or copied in page units.
  const auto copy_side = [&](int from, int to) {
    Page_To_Side_Record(&g.sides[from], from);
    Page_To_Side_Record(&g.sides[to], to);
    Copy_Joint_Side_Data(&g.sides[from], &g.sides[to]);
    Side_Record_To_Page(&g.sides[from], from);
    Side_Record_To_Page(&g.sides[to], to);
  };
  if (Joint_Page_State.copy_from_left_pressed) {
    copy_side(1, 0);
    Joint_Page_State.copy_from_left_pressed = 0;
  }
  if (Joint_Page_State.copy_from_right_pressed) {
    copy_side(0, 1);
    Joint_Page_State.copy_from_right_pressed = 0;
  }
}

void Reset_Page_Flags() {
  for (int& flag : Base_Component_Flags) flag = 0;
  Component_Selection_Request = Variant_Import_Request = Variant_Export_Request = 0;
  Second_Beam_Follows_First_Flag = Beam_Compare_Done_Flag = 0;
  Reset_Joint_Page_State();
}
