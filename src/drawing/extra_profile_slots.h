// Two slots, one a connection side (0 right, 1 left), each holding an additional profile with
// a position for the full-length elevation. Nothing fills them in this program: they stay
// without a profile at position 0, and the elevation draws nothing of them.
#pragma once

#include "profiles/steel_profile.h"

struct Extra_Profile_Slot_Rec {
  double position = 0.0;
  const Steel_Profile_Rec* profile = nullptr;  // the slot's own copy, or none
  Steel_Profile_Rec copy{};
};

extern Extra_Profile_Slot_Rec Extra_Profile_Slots[2];

// Always stores the position; with the flag set and a profile given, a copy of the profile,
// otherwise no profile. An index other than 0 or 1 changes nothing.
void Set_Extra_Profile_Slot(int index, double position, int flag, const Steel_Profile_Rec* profile);
