// The elastic distribution of an in-plane load over a group of bolts (a cross-section made of
// points): forces shared equally, the moment about the group's centroid in proportion to each
// bolt's distance from it. Lengths mm, forces N, moments N·mm.
#pragma once

#include <cstdio>

// Centroid and second moments of a weighted point group (no weights: every weight 1). The
// reference point of the moments: mode 0 the centroid, 1 the origin, else (y0, z0). Every
// output may be null.
void Calc_Point_Group_Moments(int n, const double* y, const double* z, const double* w, double* y_c, double* z_c,
                              double* sum_w, double* sum_w_zz, double* sum_w_yy, double* I_p, int mode, double y0,
                              double z0);

// The force of bolt `index` (0-based) or, for index −1 or without T_y/T_z outputs, the
// largest bolt force, under V_y, V_z and M about (y_ref, z_ref). Mode 0 the polar moment; 1
// only Σ(y − y_s)² (the moment gives T_z only); 2 only Σ(z − z_s)² (T_y only). A moment the
// group cannot carry (one bolt, or all bolts on one point) is left in rest_moment with a
// warning line; the caller must treat a rest moment above 0.001 as a failure.
double Calc_Bolt_Group_Eccentric_Shear(int n, const double* y, const double* z, const double* w, double V_y,
                                       double V_z, double M, double y_ref, double z_ref, int index, int mode,
                                       double* T_y, double* T_z, double* rest_moment, FILE* list, int detail);
