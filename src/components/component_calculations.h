// Calculations shared by the basic components and by some of their callers: section moduli
// of a rectangle, ε, the shear-interaction factor ω of EN 1993-1-8 Table 6.3, the web
// buckling reduction ρ of 6.2.6.2, the column web's shear area with a supplementary web
// plate (6.2.6.1(6)) and its detailing rules, bolt rows against stiffeners, the minimum
// length of a stiffener, a range test, cumulative row positions and the two lines that
// report an equivalent T-stub as not determinable. With a list they also print; a null
// list prints nothing.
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

// A_v of the column web with one supplementary web plate (a plate counts with at most t_wc).
double Calc_Column_Web_Shear_Area(double A_v, int n_plates, double b_s, double t_s, double t_wc, FILE* list,
                                  int detail);

// Detailing rules of EN 1993-1-8 6.2.6.1 for a supplementary web plate. With marks: 1 when
// a rule is violated; without: 0, and a closing line with the failure mark when one is.
int Check_Supplementary_Web_Plate(const Plate_Rec* plate, double a_s, double t_wc, double d_c,
                                  const Material_Rec* column_material, double b_eff_c, double b_eff_t,
                                  double l_s_min, int marks, FILE* list, int popup, int verbose);

// 1 when a bolt row lies at the height of a stiffener (or flange). Positions are measured
// downwards; at most 20 rows and 20 stiffeners take part.
int Check_Bolt_Rows_At_Stiffener(int* n_rows, const double* row_pitches, double x_1, int n_stiff,
                                 const double* stiff_pitches, double x_s1, const double* t_st, const double* w_st,
                                 double s_b, FILE* list, int popup);
// Stores in n_rows the index of the first row below the last stiffener (n_rows when none);
// nothing changes with fewer than two rows.
void Find_First_Bolt_Row_Below_Stiffener(int* n_rows, const double* row_pitches, double x_1, int n_stiff,
                                         const double* stiff_pitches, double x_s1, const double* t_st,
                                         const double* w_st, double s_b);

// 1 when the stiffener (or, with is_stiffener 0, the rib) is shorter than its weld
// connection needs, or when γM0, t or f_y is missing.
int Check_Stiffener_Min_Length(int is_stiffener, const Plate_Rec* plate, double r, double t, double F_Rd,
                               double f_y, double gamma_M0, const char* index, FILE* list, int detail);

// 1 when 0.001 < x < 2.5 − 0.001.
int Check_Value_In_Open_Range_0_2_5(double x);

// out[0] = x_1, out[i] = out[i−1] + pitches[i−1]; nothing for n ≤ 0 (at most 20 entries).
void Calc_Cumulative_Row_Positions(int n, double* out, double x_1, const double* pitches);

void Print_Tstub_Length_Not_Determinable(FILE* list);
void Print_Tstub_Resistance_Not_Determinable(FILE* list);
