// The shear step of the joint assembly: the bolt rows' shear resistance F_vr,Rd from the bolts
// in shear and the plate in bearing, reduced for the row's tension (EN 1993-1-8 Table 3.4 with
// the factor 1.4, or the simplified fixed reduction), V_j,Rd, and the end plate's, column
// flange's and column web panel's shear resistances; then the summary of the resistances.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The bolts of row r counted in shear: the side's bolts per row under the simplified shear
// rule, else the row's own.
int Shear_Row_Bolts(const Joint_Rec* joint, const Joint_Side_Rec* s, const Joint_Side_Result_Rec* b, int r);

// bending: the bending step ran (one result group of the summary). 0, or 1 when a check failed.
int Calc_Joint_Shear_Step(Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list, int detail,
                          int interaction, int bending);
