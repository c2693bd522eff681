// The lever arm z of a connection side (EN 1993-1-8 6.2.7.1 and 6.3.3.1), measured from the
// centre of compression, with the distances of the beam's centroid from the centres of
// tension (d_t) and compression (d_c): z = d_t + d_c. mm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// Set by local checks around their lever-arm queries: an end plate with three or more tension
// rows then takes the approximation with one or two rows.
extern int Lever_Arm_Approximation_Flag;

// The beam's section at the connection as the side's model holds it.
const Steel_Profile_Rec* Get_Model_Beam_Profile(const Joint_Side_Result_Rec* block);
// The tension-row count of the side's model (the joint's rows-individually switch chooses,
// the override replaces it).
int Get_Model_Tension_Rows(const Joint_Geometry_Rec* geometry, const Joint_Side_Result_Rec* block);

// 0 without a result block or for other connection kinds.
double Calc_Joint_Lever_Arm(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block,
                            double* d_t, double* d_c, FILE* list, int detail);

// The lever arm of a side in bending from its calculation model alone (an end plate that would
// take z_eq takes the point midway between its two outer tension rows): known before the side
// is verified, and the same whichever side of the joint is verified first.
double Calc_Model_Lever_Arm(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block);

// The lever arms of the transformation parameter β for both sides of one load combination,
// from the two side models by Calc_Model_Lever_Arm: each block receives its own z_1 and the
// opposite side's z_2 (0 for a one-sided joint). Identical sides give z_1 = z_2.
void Set_Beta_Lever_Arms(const Joint_Geometry_Rec* geometry, Load_Case_Result_Rec* results);
