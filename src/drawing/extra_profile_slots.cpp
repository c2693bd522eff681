#include "drawing/extra_profile_slots.h"

Extra_Profile_Slot_Rec Extra_Profile_Slots[2];

void Set_Extra_Profile_Slot(int index, double position, int flag, const Steel_Profile_Rec* profile) {
  if (index < 0 || index > 1) return;
  Extra_Profile_Slot_Rec& slot = Extra_Profile_Slots[index];
  slot.position = position;
  if (flag && profile != nullptr && Copy_Steel_Profile(profile, &slot.copy) != 0) {
    slot.profile = &slot.copy;
  } else {
    slot.profile = nullptr;
  }
}
