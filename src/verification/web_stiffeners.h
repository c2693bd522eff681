// The stiffening plates of a joint side for one load combination: the column's transverse
// stiffeners at the beam's tension and compression flanges (or the head plate and the tension
// plate of a welded frame corner), an intermediate stiffener, the diagonal stiffener, the rib
// at the kink of a haunched beam and a triangular rib, each with the force it carries and
// verified with its welds. Writes the side's u_ss and raises the side's and the combination's
// maxima. Forces N, moments N·mm, lengths mm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The stiffener forces of a side: tension (N_R,t), intermediate (N_R,z) and diagonal (N_R,dg)
// positive in tension, compression (N_R,c) and the beam rib's (N_R,b) positive in compression.
struct Stiffener_Forces_Rec {
  double N_R_t, N_R_z, N_R_c, N_R_dg, N_R_b;
  double z, z_bo, z_bu;  // lever arm and the centroid's distances used
};

// frame_corner: the joint as entered is a frame corner (false for the mirrored model of the
// left side); detail 0 results, 1 short, 2 and more full. 1 when a check failed or a required
// plate is missing (its utilisation −1), else 0. forces (may be null) receives the forces.
int Verify_Web_Stiffeners(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, int frame_corner, FILE* list,
                          int detail, Stiffener_Forces_Rec* forces = nullptr);
