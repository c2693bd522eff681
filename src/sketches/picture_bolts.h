// Bolts in list pictures: side view along a picture axis or turned, and front view with hexagon,
// circle and dashed circle. Lengths in drawing units; colours plot colour indices; mode ≥ 0
// draws black outlines and brown washers, mode < 0 everything in the bolt's colour.
#pragma once

#include <vector>

// The boxes (drawing units: x and y from, x and y to) of the bolts drawn since the areas were
// last cleared, for the labels of a drawing to keep clear of.
struct Drawn_Bolt_Area {
  double x0, y0, x1, y1;
};
const std::vector<Drawn_Bolt_Area>& Drawn_Bolt_Areas();
void Clear_Drawn_Bolt_Areas();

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

// The figures the list pictures and the screen share. The head or nut across its corners: u
// along the bolt from its start, v across it; near and far chamfers, c the corner cut.
void Bolt_Head_Figure_Points(double flat, double far_chamfer, double near_chamfer, double width, double c, double* us,
                             double* vs);
// The bolt end standing length out of the nut at (x, y) with the chamfer k; axis 0 along x.
void Bolt_End_Figure_Points(int axis, double x, double y, double diameter, double length, double k, double* xs,
                            double* ys);
// Where the pieces of a side view lie by direction (0 and 2 along x, 1 and 3 along y): the shank
// rectangle, the washers at the head and at the nut, the starts of head, nut and bolt end.
struct Bolt_Side_View_Layout {
  int axis;
  double shank[4];        // x1, y1, x2, y2
  double washer_head[4];  // its rectangle, when the head-side washer is there
  double washer_nut[4];
  double head_x, head_y;
  int head_chamfer_far;  // the head's chamfer at its far end (directions 0, 1) or at its start
  double nut_x, nut_y;
  double end_x, end_y;
  double end_sign;  // the bolt end runs +1 or −1 times its length
};
// 0 and the layout; 1 for a direction outside 0 … 3.
int Bolt_Side_View_Layout_Of(double x1, double y1, double x2, double y2, double d_half, double head_height,
                             double nut_height, double washer_head, double washer_nut, double washer_radius,
                             int direction, Bolt_Side_View_Layout* layout);
