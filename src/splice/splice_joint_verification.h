// The verification of a splice-plate (cover-plate) joint for one load combination: for the
// right and the left beam the net-section stresses at the joint, the split of the beam's
// forces onto the flanges and the web, the flange plates, the web plates, the cut
// cross-sections and the side's verdict, with the name of the governing check.
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Load_Case_Result_Rec;

// The right beam reads its design forces from block 0 and writes its results into block 1,
// the left beam reads block 1 and writes block 0 (the caller fills both blocks' forces).
// k: the combination's index, −1 at the tabular results level. 0 when the sides were
// verified (whatever the utilisations), 1 when no set has plates or a side failed.
int Verify_Splice_Plate_Joint(Joint_Rec* w, int k, Load_Case_Result_Rec* result, FILE* list, int popup);

// The splice-plate joint is verified on one beam only: equal beams, equal left and right bolt
// patterns of every set and no offset between the beams.
bool Is_One_Sided_Splice(const Joint_Rec* w);
