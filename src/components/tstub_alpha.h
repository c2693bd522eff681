// The factor α of EN 1993-1-8 Figure 6.11 for a bolt row next to a column-flange stiffener or
// next to the tension flange of a beam on an end plate.
#pragma once

#include <cstdio>

// α from the distance m of the bolt axis from the web, the edge distance e and the distance
// m_2 from the stiffener or flange (mm): the closed approximation of the curves solved by
// bisection, with the digitised chart and a scan as fallbacks. Usually 4.45 … 8 (the scan
// may leave that range); −1 when it cannot be determined (m or e below 0.001: silently).
double Calc_Tstub_Alpha_Factor(FILE* list, int detail, double m, double e, double m_2);

// λ1 of the approximated curve α at λ2 (branch λ2 < λ2,lim − tolerance).
double Calc_Tstub_Alpha_Curve_Lambda_1(double alpha, double lambda_2, double tolerance);
