// Bolts in list pictures: side view along a picture axis or turned, and front view with hexagon,
// circle and dashed circle. Lengths in drawing units; colours plot colour indices; mode ≥ 0
// draws black outlines and brown washers, mode < 0 everything in the bolt's colour.
#pragma once

// (x1, y1), (x2, y2): the bolt axis at the outer faces of the clamped plates; directions 0 and
// 2 along x, 1 and 3 along y.
void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double d_half, double w_half, double head_height,
                         double nut_height, double washer_head, double washer_nut, double washer_radius, int direction,
                         int colour, int fill_code, int mode);
// The bolt built along x through (x, y) with the plates from x − grip to x and the head at
// larger x, then turned by the angle (clockwise for y up).
void Plot_Bolt_Side_View_Rotated(double x, double y, double grip, double d_half, double w_half, double head_height,
                                 double nut_height, double washer_head, double washer_nut, double washer_radius,
                                 double angle, int colour, int fill_code, int mode);
void Plot_Bolt_Front_View(double x, double y, double r_dashed, double r_hex, double r_circle, int fill_colour,
                          int fill_code, int line_colour, int line_weight);
void Plot_Bolt_Front_View_Outline(double x, double y, double r_dashed, double r_hex, double r_circle, int line_weight,
                                  int line_colour);
// A hexagonal head or nut across its corners; bit 0 of axis: 0 along +x, 1 along −y.
void Plot_Bolt_Head_Side(int axis, int colour, int fill_code, double x, double y, double flat, double far_chamfer,
                         double near_chamfer, double width, int mode);
void Plot_Bolt_Head_Rotated(int colour, int fill_code, int mode, double x, double y, double flat, double far_chamfer,
                            double near_chamfer, double width, double angle);
// The bolt end standing out of the nut, with a 45° chamfer.
void Plot_Bolt_End(int axis, int colour, int fill_code, double x, double y, double diameter, double length, int mode);
void Plot_Circle_Polygon(int fill_colour, int fill_code, int line_weight, double x, double y, double r,
                         int line_colour);
void Plot_Hexagon(int fill_colour, int fill_code, int line_weight, double x, double y, double r, int line_colour);
void Plot_Circle(double x, double y, double r, int fill_colour, int fill_code, int line_weight, int line_colour);
