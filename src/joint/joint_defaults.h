// The defaults of a new joint, the restriction of a joint to what the running application
// offers, the standard values of the advanced options, the copies of members, sides and
// geometry, and the steel grades by thickness.
#pragma once

#include "joint/joint_record.h"

// Defaults of the record head, the options and the geometry for the running application.
void Init_New_Joint_Record(Joint_Rec* joint);
// Init_New_Joint_Record, then the standard joint of a new position.
void Reset_Joint_Record(Joint_Rec* joint);
