// The resistance of one connection side for one load combination by the component method:
// which basic components of EN 1993-1-8 Table 6.1 apply to the connection, each run through
// the dispatcher, failed ones reported, then the joint resistance or, with partial internal
// forces, the side's shear resistances.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The fixed order in which the components are tested and run (4 before 3 and 5 before 8:
// these take the effective lengths of those).
inline constexpr int Basic_Component_Order[15] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

// 0 when the side was processed (also with nothing to compute), 1 when a component, the web
// plate's rules or the joint resistance failed.
int Calc_Joint_Side_Resistance(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                               int results_level, int sketches, int intermediate_results, int interactive);
// 0, or 1 when in the selected mode none of the applicable components is selected.
int Print_Joint_Component_List(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                               int results_level);
