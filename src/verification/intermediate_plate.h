// The intermediate plate ("Zwischenblech") between two welded member ends of a beam splice or
// a column splice: the plate under the local transverse force from the flanges of both members
// and, with the two web welds, under the web shear. The two members are the side-0 blocks of
// two load-combination results (the same result twice for a beam splice of one model).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// Writes u_intermediate_plate into both side-0 blocks and raises their and the combinations'
// utilisation. Returns 1 when a check could not be made, else 0.
int Verify_Intermediate_Plate(const Joint_Rec* joint, Load_Case_Result_Rec* first, Load_Case_Result_Rec* second,
                              FILE* list, int level);
