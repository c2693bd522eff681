// The calculation model of every connected side for every load combination: a connection
// whose lower flange is in tension (negative moment) is verified on a mirrored model, the
// beam turned upside down with its welds and bolt rows in reverse order. Stored in the side
// results of the working joint; everything downstream reads the model from there.
#pragma once

#include "joint/joint_record.h"
#include "verification/result_records.h"

// Also the lever arms of β of each combination, from its two side models.
void Setup_Side_Calc_Models(Joint_Rec* joint);

// The mirrored copy of a beam member (flanges exchanged, slopes negated, depth and haunch
// length of an inclined beam projected).
void Mirror_Beam_Member(const Beam_Member_Rec* source, int corner_splice, Beam_Member_Rec* copy);

// The bolt-row model of an end-plate side, straight or mirrored, into the side result.
void Set_End_Plate_Row_Model(const Joint_Side_Rec* side, int mirrored, int rows_per_combination,
                             Joint_Side_Result_Rec* r);
