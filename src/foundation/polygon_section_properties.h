// Area properties of a closed polygon (vertex arrays, closed implicitly): centroid, area,
// perimeter, first and second moments, and the equivalent rectangle of equal area whose side
// ratio is the square root of the principal-moment ratio. Moments carry the sign of the
// orientation (counter-clockwise positive).
#pragma once

struct Point_Pair {
  double x;
  double y;
};

// 0; the centroid (NaN for n < 1, non-finite for a polygon of zero area).
int Calc_Polygon_Centroid(int n, const double* xs, const double* ys, double* x, double* y);
Point_Pair Calc_Polygon_Centroid_Pair(Point_Pair* out, int n, const double* xs, const double* ys);
double Calc_Polygon_Area(int n, const double* xs, const double* ys);
double Calc_Polygon_Perimeter(int n, const double* xs, const double* ys);
double Calc_Polygon_Integral_X(int n, const double* xs, const double* ys);
double Calc_Polygon_Integral_Y(int n, const double* xs, const double* ys);
double Calc_Polygon_Integral_XX(int n, const double* xs, const double* ys);
double Calc_Polygon_Integral_YY(int n, const double* xs, const double* ys);
double Calc_Polygon_Integral_XY(int n, const double* xs, const double* ys);
// 0; moves the polygon so that its centroid is the origin (in place) and gives the sides and
// the principal direction (radians) of the equivalent rectangle.
int Calc_Polygon_Equivalent_Rectangle(int n, double* xs, double* ys, double* width,
                                      double* height, double* angle);
