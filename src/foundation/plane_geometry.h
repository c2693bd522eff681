// Plane geometry of the joint drawings and checks: whether a point lies in a polygon, on a
// line or inside a segment, where lines, segments and circles meet, how far a point lies from
// a segment. Pure functions; every tolerance is an absolute length in the coordinate unit.
#pragma once

// 1 when (x, y) lies inside the polygon or on its boundary (within 0.01), else 0.
int Test_Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y);
// The same with the tolerance tol; a boundary point gives 1 only while tol > -1e-6.
int Test_Point_In_Polygon_Tol(int n, const double* xs, const double* ys, double x, double y,
                              double tol);
int Test_Collinear(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
int Test_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                              double tol);
// 0 and the meeting point of the infinite lines P1P2 and P3P4; 1 when they are parallel.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);
// 0 inside both segments (point written), -1 outside a segment, 1 parallel or degenerate.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y);
int Test_Segments_Intersect(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4);
double Calc_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px,
                                   double py);
// 0 and one meeting point of the two circles (which 0: right of centre 1 -> centre 2, else
// left); 1 when they do not meet. Either out pointer may be null.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2,
                      int which, double* x, double* y);
