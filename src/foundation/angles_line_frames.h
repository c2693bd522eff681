// Directional basics of the tools library's geometry unit: direction angles, the angle between
// two directions, mid angles, and the line frame (a rotation into the direction of a line) by
// which points are placed along a line, segments moved sideways and points projected.
#pragma once

// The rotation into the direction of the line P1→P2 (near-vertical lines get the exact
// double cosines of π/2 and 3π/2).
struct Line_Frame {
  double theta;
  double co;
  double si;
};
Line_Frame Make_Line_Frame(double x1, double y1, double x2, double y2);

double Calc_Direction_Angle(double x1, double y1, double x2, double y2);
double Calc_Vector_Angle(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4);
double Calc_Mid_Angle_Deg(double a, double b);
double Calc_Mid_Angle_Rad(double a, double b);
double Normalize_Angle_Rad(double a);
void Calc_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                           double* x, double* y);
int Calc_Line_Extension_Point(double x1, double y1, double x2, double y2, double d, double* x,
                              double* y);
int Test_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals);
void Shift_Segment_Parallel(double* x1, double* y1, double* x2, double* y2, double d);
double Calc_Extent_In_Direction(int n, const double* xs, const double* ys, double angle);
void Project_Points_Onto_Line(int n, double* xs, double* ys, double x1, double y1, double x2,
                              double y2);
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2,
                                double y2);
double Reflect_Value(double a, double b);
