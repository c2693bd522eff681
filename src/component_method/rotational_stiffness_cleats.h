// The stiffness coefficients of a flange-cleat side (EN 1993-1-8 Table 6.11 with the four
// bearing coefficients of Table 6.10): the cleat's leg on the column flange in bending (k6),
// the bolts of the beam leg in shear (k11) and in bearing on each ply they pass through (k12).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The plies of k12, the row argument of the coefficient: the cleat's leg on the beam flange and
// the beam's flange at the tension (upper) and at the compression (lower) cleat.
enum Cleat_Stiffness_Ply { Cleat_K12_Leg = 0, Cleat_K12_Upper_Flange = 1, Cleat_K12_Lower_Flange = 2 };

// k6, k11 or k12 (of the ply given as row) in mm; -1 after an error.
double Calc_Cleat_Stiffness_Coefficient(const Joint_Geometry_Rec* geometry, int side, int row, int component,
                                        const Joint_Side_Result_Rec* block, FILE* list, int detail);
// Both beam flanges give the same k12 (same thickness and material): one coefficient serves both.
bool Cleat_Beam_Flanges_Alike(const Joint_Side_Result_Rec* block);
