// The rotational stiffness of a connection side (EN 1993-1-8 6.3): the stiffness coefficients
// k_i of Table 6.11, the effective stiffness of each bolt row, the equivalent lever arm z_eq
// and stiffness k_eq (6.3.3.1), S_j,ini = E·z²/Σ(1/k_i), the ratio μ of Table 6.8 with ψ, S_j
// and the rotation under the design moment.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

inline constexpr double Infinite_Stiffness = 1e20;

// k_i in mm: Infinite_Stiffness for a component not computed or rigid, 0 for a bolt row that
// does not act, -1 after an error. Components 1 to 6, 10, 11, 12, 15 and 51 (the outer pair of
// a four-bolt row); for the k12 of flange cleats row names the ply (Cleat_Stiffness_Ply).
double Calc_Component_Stiffness_Coefficient(const Joint_Geometry_Rec* geometry, int side, int row, int component,
                                            const Joint_Side_Result_Rec* block, FILE* list, int detail);
// k_eff,r; 0 for a side without end plate or an inactive row, -1 on error.
double Calc_Row_Effective_Stiffness(const Joint_Geometry_Rec* geometry, int side, int row,
                                    const Joint_Side_Result_Rec* block, FILE* list, int detail);
// z_eq = Σ(k_eff,r·h_r²)/Σ(k_eff,r·h_r); -1 when not determinable, 0 without end plate.
double Calc_Equivalent_Lever_Arm(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block,
                                 FILE* list, int detail);
// k_eq = Σ(k_eff,r·h_r)/z_eq; 0 when not determinable.
double Calc_Equivalent_Stiffness(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block,
                                 FILE* list, int detail);
// 0 success (also when no stiffness is determined), 1 error (the block's fields unchanged).
int Calc_Joint_Rotational_Stiffness(const Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                                    int detail);
