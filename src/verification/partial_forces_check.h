// The check of the basic components with partial internal forces ("Grundkomponenten mit
// Teilschnittgrößen") of one side and one load combination; writes U_Gk and merges it into
// the side's and the combination's maximum.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// 1 when the check could not be computed, else 0.
int Verify_Partial_Forces(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int level);
