// The cross-section check of a member (column or beam) of a joint for the internal forces at
// one cut ("Querschnittstragfähigkeit im Anschnitt"): flat and round bars under the elastic
// method directly with closed formulas, every other admissible profile through the section
// library; the result word and eight results. Forces N (tension positive) in kN, moments in
// kNm, the bimoment in kNm²; stresses N/mm²; the limit moment in kNm.
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

// Section_Check_Result_Bits
inline constexpr int Section_Check_Done = 0x100;             // the results are valid
inline constexpr int Section_Check_Plastic_Accepted = 0x4000; // results of a plastic method usable
inline constexpr int Section_Check_Not_Verifiable = 0x8000;   // reported by the section library
inline constexpr int Section_Check_Grade_Mismatch = 0x80000;  // grade does not give the material's f_y

// method: 0 elastic, 1 elastic-plastic, further codes of the section library; verify: the
// check counts as a verification of the joint. Results (each may be null): U, U_σ, U_c/t,
// σ_x,max, σ_x,min, τ, σ_v, M_pl,N,Q. no_raise, no_E go to the classification.
int Check_Profile_Section_Resistance(const Steel_Profile_Rec* profile, double gamma_M0, int no_raise, int no_E,
                                     int verify, int method, double N, double M_y, double M_z, double V_y, double V_z,
                                     double T_t, double T_w, double B, double* U, double* U_sigma, double* U_ct,
                                     double* sigma_max, double* sigma_min, double* tau, double* sigma_v, double* M_pl,
                                     FILE* list, int detail);

// A numbered suffix "_%d" kept for the whole run (0 at start); the text is valid until the
// next call.
int Set_Number_Suffix(int n);
const char* Get_Number_Suffix();
