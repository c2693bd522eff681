// The additional compression resistance ΔF_c,f,Rd of a triangular rib welded into the corner
// between a beam's compression flange and the column or end plate: the largest force pair
// that the rib plate carries on its two welded edges under normal and shear stress, limited
// by its fillet welds and confirmed by the verification of the rib's welds.
#pragma once

#include <cstdio>

#include "elements/plate_record.h"
#include "profiles/steel_profile.h"

// The verification of the rib's welds (weld-group checks): 0 when it could be made, with the
// largest utilisation under the force F in *U; nonzero otherwise.
using Triangular_Rib_Weld_Verifier = int (*)(Steel_Profile_Rec* section, int mode, int flag_1, int flag_2, double F,
                                             int flag_3, const Plate_Rec* rib, double c_R, double a_1, double a_2,
                                             double value_1, double gamma_M0, double gamma_M2, double* U, double value_2,
                                             FILE* list, int print);

// Installed from the start: the welds as welded connections (components/weld_component.h).
// Without a verifier every rib answers "not verified" (1), so that no rib is credited
// unchecked. Returns the verifier before.
Triangular_Rib_Weld_Verifier Set_Triangular_Rib_Weld_Verifier(Triangular_Rib_Weld_Verifier verifier);

int Verify_Triangular_Rib_Welds(Steel_Profile_Rec* section, int mode, int flag_1, int flag_2, double F, int flag_3,
                                const Plate_Rec* rib, double c_R, double a_1, double a_2, double value_1, double gamma_M0,
                                double gamma_M2, double* U, double value_2, FILE* list, int print);

// rib: thickness t_R, b (= b_R, along the beam), l (= l_R, along the column) and material;
// a: throat of its fillet welds (0: the welds do not limit). ΔF_c,f,Rd in N, 0 when the rib
// is ineffective.
double Calc_Triangular_Rib_Resistance(const Plate_Rec* rib, FILE* list, int detail, double c_R, double a,
                                      double gamma_M0, double gamma_M2);
