// The column web with a supplementary web plate: its shear area (EN 1993-1-8 6.2.6.1(6)) and
// the plate's detailing rules of 6.2.6.1. With a list they also print; a null list prints
// nothing.
#pragma once

#include <cstdio>

#include "elements/material_record.h"
#include "elements/plate_record.h"

// A_v of the column web with one supplementary web plate (a plate counts with at most t_wc).
double Calc_Column_Web_Shear_Area(double A_v, int n_plates, double b_s, double t_s, double t_wc, FILE* list,
                                  int detail);

// Detailing rules of EN 1993-1-8 6.2.6.1 for a supplementary web plate. With marks: 1 when
// a rule is violated; without: 0, and a closing line with the failure mark when one is.
int Check_Supplementary_Web_Plate(const Plate_Rec* plate, double a_s, double t_wc, double d_c,
                                  const Material_Rec* column_material, double b_eff_c, double b_eff_t,
                                  double l_s_min, int marks, FILE* list, int popup, int verbose);
