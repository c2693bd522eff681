// The resistance of one basic component for one of its forces, for the check with partial
// internal forces: the values the component method stored in the side block; the components
// acting through the bolt rows give an equivalent flange force Σv_i·h_i/z about the
// compression point, the rows of a bolt-row group sharing the group value (EN 1993-1-8
// 6.2.7.2(8)). N, mm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// F_Rd ≥ 0; 0 for a component the side did not compute and for a force it does not have. The
// one-line derivation is printed when list is given and F_Rd > 0.001.
double Get_Component_Partial_Resistance(int component, int index, const Joint_Geometry_Rec* geometry, int side,
                                        const Joint_Side_Result_Rec* block, FILE* list, int level);

// The row rule alone: row values F_i capped at cap (none below 0.001), flagged rows sharing
// the group value G; values v_i written when given; returns Σ v_i·h_i / z (0 for z ≤ 0.001).
double Calc_Row_Group_Resistance(const double* F, const int32_t* group_flags, const double* h, int rows, double G,
                                 double cap, double z, double* v);
