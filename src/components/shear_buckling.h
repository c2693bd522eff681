// Shear buckling resistance V_b,Rd = V_bw,Rd + V_bf,Rd of a web panel between two flanges
// (EN 1993-1-5 5.2–5.4), limited by η·f_yw·h_w·t_w/(√3·γM1).
#pragma once

#include <cstdio>

#include "elements/plate_record.h"

// web: t_w, h_w (width), a (length), f_yw; flanges: t_f, b_f, f_yf. N_Ed (N, compression of
// the flanges) and M_Ed (N·mm) reduce the flange contribution. V_bw,Rd into *V_bw_Rd when
// given; the result is V_b,Rd in N (0 when the web is missing).
double Calc_Shear_Buckling_Resistance(const Plate_Rec* web, const Plate_Rec* flange_1, const Plate_Rec* flange_2,
                                      int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0,
                                      double gamma_M1, double* V_bw_Rd, FILE* list, int detail);
