// The welds that join the beam's connection section to the part it is welded to (column
// flange, end plate, intermediate plate, head plate or the other beam) for one side and one
// load combination: up to eight seams of a weld-line cross-section, and for inclined flanges
// the deflection forces in the flange welds. Writes the side's weld utilisation u_sb and
// raises the side's and the combination's maxima. Forces N, moments N·mm, lengths mm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// label: the member word ("Träger" when null); level: the results level; sketches: the
// explanatory-sketches switch. 1 when the weld check failed (the weld group reported a
// failure, a detailing rule failed or a utilisation of −1 came out), else 0.
int Verify_Connection_Welds(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, const char* label, FILE* list,
                            int level, int sketches);
