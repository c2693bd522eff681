// Partial factors of concrete and reinforcement for a concrete standard, a strength and a
// design situation.
#pragma once

#include "annex/nad_ec2_params.h"

// Standard codes: 0 the global safety concept of DIN 1045 (7.88), 4 and 21 EN 1992-1-1 with a
// national annex, every other code the rules of DIN 1045-1.
inline constexpr int Concrete_Norm_DIN1045_1988 = 0;
inline constexpr int Concrete_Norm_DIN1045_1 = 1;
inline constexpr int Concrete_Norm_EC2 = 4;
inline constexpr int Concrete_Norm_EC2_Alt = 21;

// Design situations: 0 persistent and transient, 1 accidental, 2 divide the γ_c given on
// entry by the high-strength factor, every other value serviceability.
inline constexpr int Design_Situation_Persistent = 0;
inline constexpr int Design_Situation_Accidental = 1;
inline constexpr int Design_Situation_Divide = 2;
inline constexpr int Design_Situation_Serviceability = 3;

// High-strength factor of DIN 1045-1 (5.3.3): 1 below f_ck 50, else 1.1 - f_ck/500.
double Concrete_High_Strength_Factor(double f_ck);

// Writes γ_c and γ_s through the pointers (either may be null). For EN 1992 the values come
// from the annex record, without one the standard's recommended values; situation 2 leaves
// both unchanged there. *gamma_c is also the input of situation 2.
void Get_Concrete_Partial_Factors(int norm, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                  const NAD_EC2_Params_Rec* ec2);

// The partial factor of plain (unreinforced) concrete of DIN 1045-1; gamma is the input of
// situation 2 and the answer above the strength where the high-strength factor vanishes.
double Get_Plain_Concrete_Gamma_C(int situation, double f_ck, double gamma);
