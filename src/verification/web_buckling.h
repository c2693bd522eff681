// Web buckling of a joint's web panels (EN 1993-1-5): the two methods for one panel, the
// effective cross-section (sections 4 to 7 with flange-induced buckling of section 8) and the
// reduced stresses (section 10), and the check of a joint side that finds the panels (the
// column web between its stiffeners, a haunched welded beam's web) and their lengths.
// Forces in the calculation model's rule: N positive in compression, M positive with the
// upper flange in tension. mm, N, N·mm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "profiles/steel_profile.h"
#include "results/result_records.h"

// One panel of the profile's web (the profile is changed during the call by the web plates
// and restored at its end). n_s web plates of thickness t_s (below 0.001: the web's own); a
// the panel length; plate_buckling and shear_buckling select the checks. *utilisation gets
// the largest utilisation, −1 when a check could not be made. Returns 1 when the check did
// not complete (the list shows why), else 0.
int Check_Web_Buckling_Effective_Section(Steel_Profile_Rec* profile, int n_s, int plate_buckling, double t_s, double a,
                                         double N_Ed, double M_Ed, double V_Ed, double gamma_M0, double gamma_M1,
                                         int shear_buckling, double* utilisation, FILE* list, int detail, int picture);
int Check_Web_Buckling_Reduced_Stress(Steel_Profile_Rec* profile, int n_s, int plate_buckling, double t_s, double a,
                                      double N_Ed, double M_Ed, double V_Ed, double gamma_M0, double gamma_M1,
                                      int shear_buckling, double* utilisation, FILE* list, int detail);

// The length of the column web panel of a side between its transverse stiffeners (for an end
// plate from the lever arm); result may be null.
double Calc_Column_Web_Panel_Length(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block);

// "Beulnachweis" of one side for one load combination; result may be null (the joint's own
// beam and no forces). Writes u_sc (the largest panel's utilisation) and raises the side's
// and the combination's utilisation. Returns 1 when a panel could not be verified.
int Verify_Web_Buckling(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int detail);
