// The factor search with the DIN 1045 (7.88) safety factor, and the equilibrium solve that
// retries from the scaled limit plane.
#pragma once

#include "general_section/limit_state_solves.h"
#include "general_section/strain_states.h"

struct Xmasque_Factor_Limit_State_Rec {
  Xmasque_Limit_State_Rec state;
  double factor;
  int code;  // 0 found, 1 the lower end governs, 2 the upper factor is not enough, 0x1000 a solve failed
};

inline constexpr int Xmasque_Factor_Solve_Failed = 0x1000;

// given > 0: that factor; otherwise from the largest steel strain of the plane.
int Calc_DIN1045_Safety_Factor(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double given,
                               double* factor, Xmasque_Strain_Extremes* extremes);
// range: lower factor, upper factor, spare, given safety factor (≤ 0: the DIN 1045 rule).
int Solve_Xmasque_Factor_Limit_State(Xmasque_Section_Rec* section, const double F[4], const double range[4],
                                     const Xmasque_Solver_Control* control, Xmasque_Factor_Limit_State_Rec* result);
void Factor_Search_Residual(void* user, int n, double* x, double* fvec, double* fjac, int ldfjac, int* mode);
// flags bit 0: the record's plane starts the first solve; bit 1: no retry.
int Solve_Strain_Plane_With_Fallback(Xmasque_Section_Rec* section, const double forces[4], double factor,
                                     const Xmasque_Solver_Control* control, Xmasque_Plane_Solve_Rec* record,
                                     int flags);
