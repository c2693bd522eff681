// Calculations shared by the basic components and by some of their callers: section moduli
// of a rectangle, ε, the shear-interaction factor ω of EN 1993-1-8 Table 6.3, the web
// buckling reduction ρ of 6.2.6.2, the minimum length of a stiffener, cumulative row
// positions and the two lines that report an equivalent T-stub as not determinable. With a
// list they also print; a null list prints nothing. (The column web's shear area with a
// supplementary web plate and its detailing rules, and bolt rows against stiffeners, belong
// to the joint: joint/web_plate_rules.h, joint/bolt_rows_at_stiffeners.h.)
#pragma once

#include <cstdio>

#include "elements/material_record.h"
#include "elements/plate_record.h"

double Calc_Rect_Elastic_Modulus(double b, double t);
double Calc_Rect_Plastic_Modulus(double b, double t);

// ε = √(235/f_y · E/210000); 0 when f_y < 0.001, E < 0.001 counts as 210000. With a list it
// writes the ε line without a line feed.
double Calc_Epsilon(double f_y, double E, FILE* list);

// ω of EN 1993-1-8 Table 6.3 from b_eff·t_w/A_v and β; −1 when β lies outside 0 … 2.
double Calc_Shear_Interaction_Factor_Omega(double b_eff, double t_w, double A_v, double beta, FILE* list,
                                           int detail);

// ρ of EN 1993-1-8 6.2.6.2(1): 1 up to λ̄_p = 0.721, else (λ̄_p − 0.2)/λ̄_p².
double Calc_Web_Buckling_Reduction_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* list,
                                       int detail);

// 1 when the stiffener (or, with is_stiffener 0, the rib) is shorter than its weld
// connection needs, or when γM0, t or f_y is missing.
int Check_Stiffener_Min_Length(int is_stiffener, const Plate_Rec* plate, double r, double t, double F_Rd,
                               double f_y, double gamma_M0, const char* index, FILE* list, int detail);

// out[0] = x_1, out[i] = out[i−1] + pitches[i−1]; nothing for n ≤ 0 (at most 20 entries).
void Calc_Cumulative_Row_Positions(int n, double* out, double x_1, const double* pitches);

void Print_Tstub_Length_Not_Determinable(FILE* list);
void Print_Tstub_Resistance_Not_Determinable(FILE* list);
