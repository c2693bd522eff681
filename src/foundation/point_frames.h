// Point arrays turned into and out of a local frame, the direction of a line and the index of
// an extreme value: the small helpers that the geometry unit and the picture writers share.
#pragma once

// In place: the points in a frame with origin (x0, y0) turned by angle, times factor.
void Transform_Point_Arrays(double* xs, double* ys, int n, double x0, double y0, double angle,
                            double factor);
// The inverse of Transform_Point_Arrays, in place.
void Inverse_Transform_Point_Arrays(double* xs, double* ys, int n, double x0, double y0,
                                    double angle, double factor);
// Direction of P1→P2 in radians, in [−π/2, 3π/2).
double Calc_Line_Angle(double x1, double y1, double x2, double y2);
// Index of the first largest (largest ≠ 0) or first smallest value; 0 for n < 2.
int Find_Extreme_Index(int n, const double* values, int largest);
