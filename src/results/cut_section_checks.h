// The cross-section resistance of the members at the connection faces ("Querschnitts-
// tragfähigkeit im Anschnitt") for one load combination and one side: the column below and
// above the node, the beam at the connection and a haunched beam at the end of its haunch,
// each with the design forces of the side. The utilisations go into the side's result and
// raise the side's and the combination's utilisation.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// 0 when every cut was checked; 1 when a cut could not be verified (the side's and the
// combination's utilisation are then -1).
int Verify_Cut_Cross_Sections(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int level);
