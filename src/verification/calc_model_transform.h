// Frame corners and T-joints turned into the calculation model of the component method (a
// beam at a column face, or a beam splice, on the right side): the working model's geometry is
// rewritten and the internal forces of every load combination of the current input mode are
// transformed in place, with the derivation printed for the load combination the print options
// select. A frame corner turned from a horizontal connection (sub-kind 2) stays a frame corner
// of sub-kind 1 with the column and beam exchanged.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// source: the master joint; model: the working model copied from it. The result of the data
// check of the converted model (0 = data valid; nonzero also for a diagonal frame corner whose
// splice plane the plate positions cannot follow), or 0 when nothing is converted. interactive
// is handed to the data check.
int Transform_Joint_Calc_Model(const Joint_Rec* source, Joint_Rec* model, FILE* list, int interactive);

// The angle of the diagonal of a frame corner of sub-kind 3 against the horizontal, in
// degrees: the line through the inner and the outer corner of the beam and the column.
double Calc_Frame_Corner_Diagonal_Angle(const Joint_Geometry_Rec* geometry);
