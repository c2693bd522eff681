// Partial factors of concrete and reinforcement for a concrete standard, a strength and a
// design situation.
#pragma once

#include "annex/nad_ec2_params.h"

inline constexpr int Concrete_Norm_EC2 = 4;
inline constexpr int Design_Situation_Persistent = 0;
inline constexpr int Design_Situation_Accidental = 1;

// γ_c and γ_s; EN 1992 (norm 4) takes them from the annex's parameters (the active annex when
// none is given), accidental situations use 1.2 and 1.0 (EN 1992-1-1 Table 2.1N). 0 done, 1
// for a norm this program does not know (then 1.5 and 1.15).
int Get_Concrete_Partial_Factors(int norm, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                 const NAD_EC2_Params_Rec* ec2);
