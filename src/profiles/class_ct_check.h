// The c/t check of a profile's section by the part classification of the section library
// (EN 1993-1-1 Table 5.2 limits, ε reduced by a factor in the fire case): the utilisation of
// the outstand and internal parts against the class the method needs, class 2 for a plastic
// method, class 3 for the elastic one. Forces in kN, kNm, kNm² (N tension positive).
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

// method ≤ 0 elastic, ≥ 1 plastic; k_fi the fire factor of ε (0.85 when below 0.001); U (may
// be null) the governing utilisation. 0 after the check, also with zero forces; 1 when the
// section cannot be built or classified.
int Check_Profile_Section_By_Class(const Steel_Profile_Rec* profile, double gamma, int no_raise, int fire, double k_fi,
                                   int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                                   double T_w, double B, double* U, FILE* list, int detail);

// The class 1–4 of a section from its utilisations against the class-1, -2 and -3 limits
// (a utilisation up to 1.001 counts as kept).
int Section_Class_From_Utilisations(double U_1, double U_2, double U_3);
