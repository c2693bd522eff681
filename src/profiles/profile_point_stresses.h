// A member's cross-section with attached partial profiles, bolt holes and a few named stress
// points: the net-section values and the elastic stresses at the points.
#pragma once

#include <cstdio>

#include "profiles/profile_section_model.h"

struct Profile_Stress_Points_Rec {
  Steel_Profile_Rec profile;  // the main section; after a preparation it holds the net values
  Profile_Attachment_Block blocks[3];  // 0 web or plate, 1 top flange, 2 bottom flange
  Profile_Hole_Row holes[3];           // 0 web, 1 top flange, 2 bottom flange
  int mirror = 0;
  int point_count = 0;  // at most Profile_Max_Stress_Points
  Profile_Stress_Point points[Profile_Max_Stress_Points];
};

void Reset_Profile_Stress_Points(Profile_Stress_Points_Rec* rec);
// N (N), M_y (N·mm), V_z (N), M_z (N·mm), V_y (N) and a sixth value only tested for zero.
void Clear_Internal_Forces_Six(double* forces);

// The net section's values into profile and, with a list and detail ≥ 1, the block
// "Querschnittswerte"; 0, the validation's result, or 1 when the values cannot be determined.
int Print_Profile_Section_Values(Profile_Stress_Points_Rec* rec, Steel_Profile_Rec* profile, FILE* list, int detail,
                                 int with_plastic);

// Without forces: the net-section values into rec->profile and the stress factors of every
// point. With six forces: σ_x, τ and σ_v at the points prepared last. 0, or 1 on failure.
int Calc_Profile_Point_Stresses(Profile_Stress_Points_Rec* rec, const double* forces, FILE* list);
