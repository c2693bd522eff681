#include "joint/joint_defaults.h"

#include "platform/kwq_identity.h"

namespace {

int Default_Joint_Kind(int application) {
  switch (application) {
    case 154: return Joint_Kind_Frame_Corner;
    case 161: case 165: case 167: return Joint_Kind_Beam_Splice;
    default: return Joint_Kind_Beam_To_Column;
  }
}

}  // namespace

void Init_New_Joint_Record(Joint_Rec* joint) {
  if (joint == nullptr) return;
  Free_Joint_Record(joint);
  *joint = Joint_Rec{};
  joint->geometry.kind = Default_Joint_Kind(CurOb_Application_Number() & 0xFFFF);
  joint->geometry.sub_kind = 1;
  joint->governing_load_case = -1;
  Alloc_Load_Set(&joint->load_set, 0, Load_Mode_Node);
  Set_Print_Options_Defaults(&joint->print_options);
}

void Reset_Joint_Record(Joint_Rec* joint) { Init_New_Joint_Record(joint); }
