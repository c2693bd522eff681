// Plastic cross-section check of a steel profile to EN 1993-1-1 6.2.6 to 6.2.10: plastic
// resistances, torsion, shear (reduced for torsion), the shear factor ρ acting on the axial and
// bending resistances, bending reduced for the axial force and the biaxial interaction (6.41).
// Doubly symmetric I-type profiles, rectangular hollow sections, tubes and flat bars.
// Forces in N and N·mm (N tension positive), the bimoment in N·mm².
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

// gamma: γM0 (γM,fi in the fire case); no_raise goes to the classification; fire prints the
// factor index ",fi" and takes ε independent of E; verify 0 stops after the resistances.
// Results (each may be null, all set to 0): U the largest utilisation (with c/t; −1 when a
// check failed), U_res the largest of the resistance checks, U_ct the c/t utilisation against
// class 3. 0 after a check, 2 when the profile or the forces cannot be checked this way.
int Check_Profile_Section_Plastic(Steel_Profile_Rec* profile, double gamma, int no_raise, int fire, int verify,
                                  double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w,
                                  double B, double* U, double* U_res, double* U_ct, FILE* list, int detail);
