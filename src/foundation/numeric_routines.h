// Small numeric routines of the drawing and checking code: the drawing scale that fits a
// drawing onto the list page, interpolation on a segment and between two segments, rounding to
// a raster, quadratic roots and Simpson's rule. Pure functions.
#pragma once

// The 5-point Gauss–Legendre rule on [−1, 1]: exact for polynomials up to degree 9.
inline constexpr int Gauss_Point_Count = 5;
inline constexpr double Gauss_Points[Gauss_Point_Count] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                                           0.5384693101056831, 0.9061798459386640};
inline constexpr double Gauss_Weights[Gauss_Point_Count] = {0.2369268850561891, 0.4786286704993665,
                                                            0.5688888888888889, 0.4786286704993665,
                                                            0.2369268850561891};

// In-range flag (1 when x lies between the end abscissae, with a slack of 0.0001·|y|) and the
// value y at x on the segment (x1, y1)-(x2, y2).
int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_On_Segment_2(double x1, double y1, double x2, double y2, double x, double* y);
// Interpolation in a family of curves given by one segment per parameter value s1 and s2.
// Mode 1 reads *x and writes *y; any other mode reads *y and writes *x.
int Interpolate_Between_Segments(double s1, double xa1, double xa2, double ya1, double ya2,
                                 double s2, double xb1, double xb2, double yb1, double yb2,
                                 double s, double* y, double* x, int mode);
double Calc_Sign_Tol(double v);
double Round_To_Raster(double v, double raster);
double Calc_Square(double v);
double Calc_Cube(double v);
double Calc_Distance(double x1, double y1, double x2, double y2);
void Swap_Two_Doubles(double* a, double* b);
// The scale factor 100/N that fits a drawing of w × h into W × H; without the exact flag N is
// raised to the next value of the fixed series 1, 2, 3, 4, 5, 10, 15, … (multiples of 5).
double Calc_Drawing_Scale(double w, double h, double avail_w, double avail_h, int exact);
// 0 and the two real roots of x² + p·x + q = 0; 1 when there are none.
int Solve_Quadratic(double p, double q, double* x1, double* x2);
double Integrate_Simpson(double a, double b, int n, const double* samples);
// x rounded half up to n decimals (n may be negative).
double Round_To_Decimals(double x, int n);
