// Reduced stress method of EN 1993-1-5 section 10 for a plate panel under direct stress and
// shear: load amplifiers α_ult and α_cr, one slenderness λ_p = λ_w, ρ and χ_w from it (rigid
// end post) and the interaction check.
#pragma once

#include <cstdio>

#include "elements/plate_record.h"

// panel: t, b (loaded edge), l = a, material. h_w replaces the width for the shear part and
// stays the panel's width on return, as the callers expect. Returns the utilisation (0 when nothing is compressed or sheared), the
// larger of the plain shear check and the section 10 interaction.
double Calc_Reduced_Stress_Method(Plate_Rec* panel, double h_w, int two_sided, double sigma_1, double sigma_2,
                                  double tau_Ed, double gamma_M1, FILE* list, int detail);
