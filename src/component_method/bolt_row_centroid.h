// The centroid of the tension bolt rows of an end plate, from the joint record or, once the
// side has been set up, from its result block. Lengths mm, measured from the centre of
// compression upwards.
#pragma once

#include "joint/joint_record.h"
#include "results/result_records.h"

// Centroid of the tension bolt rows above the centre of compression (end plates only). A side
// is selected by its index (0 right, 1 left; any other value counts as 0); without a block the
// rows of the joint record count.
double Calc_Bolt_Row_Force_Centroid(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block);
