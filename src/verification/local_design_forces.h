// Local design forces of one connection side for one load combination: the shear force in
// the column web panel (EN 1993-1-8 5.3(3)), the beam flange forces recomputed from the beam
// forces and the lever arm of the connection, and the design force acting on each basic
// component for the check with partial internal forces. Pure functions of their inputs apart
// from the list output. Forces N, moments N·mm, lengths mm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// V_c,w,Ed = (M_d − M_d2)/z + (V_c2 − V_c1)/2, signed; 0 without a result or for a beam
// splice. Prints its derivation when list is given and detail ≥ 1.
double Calc_Column_Web_Shear_Force(const Joint_Geometry_Rec* geometry, int side, const Load_Case_Result_Rec* result,
                                   FILE* list, int detail);

// N'_b,t = (M_d − N_d·z_bu)/z and N'_b,c = (N_d·z_bo + M_d)/z of a bolted side (signed); a
// welded side, or a value near 0, falls back to the flange force of the design forces.
double Calc_Local_Tension_Flange_Force(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block,
                                       FILE* list, int detail);
double Calc_Local_Compression_Flange_Force(const Joint_Geometry_Rec* geometry, int side,
                                           const Joint_Side_Result_Rec* block, FILE* list, int detail);

// F_Ed of force number index (0, 1 or 2) of basic component number component (EN 1993-1-8
// Table 6.1 numbering); 0 for combinations that have no force.
double Calc_Component_Design_Force(int component, int index, const Joint_Geometry_Rec* geometry, int side,
                                   const Load_Case_Result_Rec* result, FILE* list, int detail);
