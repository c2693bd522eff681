// Bolt rows against the stiffeners (or flanges) of a member. A stiffener's zone reaches half
// its thickness, its weld and half of s_b to either side of its position.
#pragma once

#include <cstdio>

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
