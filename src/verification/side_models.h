// The calculation model of every connected side for one load combination: a connection
// whose lower flange is in tension (negative moment) is verified on a mirrored model, the
// beam turned upside down with its welds and bolt rows in reverse order. Stored in the side
// results of the working joint's full record; everything downstream reads the model there.
#pragma once

#include "joint/joint_record.h"
#include "results/result_records.h"

// Combination k (0-based) into the full record, which the caller clears first; also the
// lever arms of β, from its two side models.
void Setup_Side_Calc_Models(Joint_Rec* joint, int k);

// The mirrored copy of a beam member (flanges exchanged, slopes negated, depth and haunch
// length of an inclined beam projected).
void Mirror_Beam_Member(const Beam_Member_Rec* source, int corner_splice, Beam_Member_Rec* copy);

// The bolt-row model of an end-plate side, straight or mirrored, into the side result.
void Set_End_Plate_Row_Model(const Joint_Side_Rec* side, int mirrored, int rows_per_combination,
                             Joint_Side_Result_Rec* r);
