// The tension plate ("Zuglasche") of a bolted frame corner: a plate welded to the column and
// bolted to the beam's upper flange that takes the tension share of moment and axial force
// when the moment is negative. Its net section, the bolts at the beam flange (shear, bearing
// on the plate or the flange) and the end-plate bolts under the web shear (shear, bearing on
// the end plate or the column flange).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// One side of one load combination: writes u_z (−1 when a check could not be made) and
// raises the combination's utilisation.
void Verify_Tension_Plate_Joint(const Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int level);

// The tension-plate variant's welded check reads the plate as the frame corner's welded plate:
// thickness t_k, width b_z, length l_z and the beam's steel.
void Copy_Tension_Plate_To_Welded_Plate(Joint_Geometry_Rec* geometry, int side);
