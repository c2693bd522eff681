// A frame corner's model for a negative moment turns the beam upside down and leaves the
// column as it is: a check that needs the node in equilibrium takes the side's forces with the
// beam turned back.
#pragma once

#include "joint/joint_record.h"
#include "results/result_records.h"

// 1 when the side result is such a model (a frame corner of sub-kind 1 with mirrored forces).
int Is_Turned_Beam_Only(const Joint_Geometry_Rec* geometry, const Joint_Side_Result_Rec* b);

// Turns the side's beam back: its moments and shears, the angle, the other beam's flanges and
// face depth as the joint has them, the beam member as entered; the record is no longer mirrored.
void Turn_Side_Beam_Back(const Joint_Geometry_Rec* geometry, int side, Joint_Side_Result_Rec* r);
