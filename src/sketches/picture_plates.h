// Recurring elements of the list pictures: polygons, rectangles and plate strips, turned
// rectangles, corner fillets drawn as triangles, the fillet-weld symbol with its throat label
// and the radius label. Each writes one picture group into the open picture; none opens or
// closes a picture. Colours are plot colour indices (negative: that part is not drawn); the
// fill code is the picture colour written before a filled area.
#pragma once

void Plot_Polygon(int n, const double* xs, const double* ys, int fill_colour, int fill_code, int line_weight,
                  int line_colour);
void Plot_Rectangle(double x1, double y1, double x2, double y2, int fill_colour, int fill_code, int line_weight,
                    int line_colour);
// A plate seen edge-on: the segment between the two points widened by (dx, dy).
void Plot_Band_Between_Points(double x1, double y1, double x2, double y2, double dx, double dy, int fill_colour,
                              int fill_code, int line_weight, int line_colour);
// Angle in radians, a positive one turning clockwise when y points up.
void Plot_Rotated_Rectangle(double cx, double cy, double width, double height, double angle, int fill_colour,
                            int fill_code, int line_weight, int line_colour);
// The triangle of the corner and the two points at distance r in the start and end directions
// (direction a: (cos a, −sin a)); always filled.
void Plot_Fillet_Arc(double x, double y, double r, double start, double sweep, int fill_colour, int line_weight,
                     int line_colour);
// Quadrant 0 … 3: the fillet between the directions quadrant·π/2 and (quadrant + 1)·π/2.
void Plot_Root_Radius(double x, double y, double r, int quadrant, int fill_colour, int line_weight, int line_colour);

// Symbol kinds of the weld symbol writer.
enum { Weld_Symbol_Single = 1, Weld_Symbol_Double = 2, Weld_Symbol_Radius = 3 };
// Orientations 0 … 3; size in drawing units per paper centimetre.
void Plot_Weld_Symbol(int kind, double x, double y, double throat, int orientation, double size, int fill_colour,
                      int line_weight, int line_colour);
// The symbol with its leader from (x, y) to the knee (kx, ky) given, its shelf running from the
// knee to the right (dir 1) or to the left (dir −1), as the orientations draw it.
void Plot_Weld_Symbol_At_Knee(int kind, double x, double y, double kx, double ky, int dir, double throat, double size,
                              int fill_colour, int line_weight, int line_colour);
void Plot_Fillet_Weld_Single(double x, double y, double throat, int orientation, double size, int fill_colour,
                             int line_weight, int line_colour);
void Plot_Fillet_Weld_Double(double x, double y, double throat, int orientation, double size, int fill_colour,
                             int line_weight, int line_colour);
// The label "r…" at the knee of the single weld symbol, without its lines; the sixth and
// seventh arguments are not read.
void Plot_Radius_Label(double x, double y, double radius, int orientation, double size, int unused_fill,
                       int unused_weight, int line_colour);

// Turn points in place about (cx, cy); right angles exact.
void Rotate_One_Point_About(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Four_Points_About(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Six_Points_About(double* xs, double* ys, double cx, double cy, double angle);

// An n-gon (3 … 64 corners) of radius r about (cx, cy), filled and outlined.
void Plot_Filled_Circle(double cx, double cy, double r, int n, int fill_colour, int fill_code, int line_weight,
                        int line_colour);
// A slot: two half circles of the radius whose centres lie length apart, turned clockwise by
// angle_deg about (x, y).
void Plot_Slotted_Hole(double x, double y, double radius, double length, double angle_deg, int fill_colour,
                       int fill_code, int line_weight, int line_colour);
// n points of the quarter ellipse about (cx, cy): point j at φ = (k + j + 1)·(π/2)/(n + 1);
// reversed for a negative order.
void Calc_Quarter_Arc_Points_N(double cx, double cy, double rx, double ry, double* xs, double* ys, int k, int n,
                               int order);
// The height in cm of the cross-section pictures of their own (initially 5).
void Set_Section_Picture_Height(double h);
extern int Section_Picture_Height;
