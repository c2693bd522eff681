// The M-N-V interaction of one end-plate side and one load combination: the side's component
// results as the solver's elements (a tension element per bolt row with its tension and shear
// resistance, the two flange zones in compression, the bolt-row groups), the design forces
// as the load direction, and the forces of the optimal distribution written back into the
// side's block; a second solve with a triangular tension distribution when a row would carry
// more than its bolts allow (EN 1993-1-8 6.2.7.2(9)).
#pragma once

#include "joint/joint_record.h"
#include "results/result_records.h"

// 0 when computed or not applicable, 1 when it failed (the block then holds what was
// written before the failure).
int Calc_Joint_MNV_Interaction(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* block);
