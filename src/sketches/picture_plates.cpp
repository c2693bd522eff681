#include "sketches/picture_plates.h"

#include <cmath>

#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"

int Section_Picture_Height = 5;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Max_Polygon = 64;

// The solid line pattern, written by the weld symbol and the radius label themselves.
void Solid_Pattern() { Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 0, " ", 0); }

// Sine and cosine, exact within 0.001 rad of a right angle.
void Snapped_Sine_Cosine(double angle, double* s, double* c) {
  for (int q = 0; q <= 4; ++q)
    if (std::fabs(angle - q * Pi / 2) < 0.001) {
      constexpr double S[5] = {0, 1, 0, -1, 0}, C[5] = {1, 0, -1, 0, 1};
      *s = S[q];
      *c = C[q];
      return;
    }
  *s = std::sin(angle);
  *c = std::cos(angle);
}

void Rotate_Points(double* xs, double* ys, int n, double cx, double cy, double angle) {
  double s, c;
  Snapped_Sine_Cosine(angle, &s, &c);
  for (int i = 0; i < n; ++i) {
    const double dx = xs[i] - cx, dy = ys[i] - cy;
    xs[i] = cx + c * dx + s * dy;
    ys[i] = cy - s * dx + c * dy;
  }
}

// The common fill-and-outline rule inside one group.
void Fill_And_Outline(int n, const double* xs, const double* ys, int fill_colour, int fill_code, int line_weight,
                      int line_colour) {
  if (n < 1 || n > Max_Polygon || !xs || !ys) return;
  Begin_Picture_Group();
  if (fill_colour >= 0) {
    double fx[Max_Polygon], fy[Max_Polygon];
    for (int i = 0; i < n; ++i) fx[i] = xs[i], fy[i] = ys[i];
    Set_Picture_Colour_By_Index(fill_colour);
    Set_Picture_Colour(fill_code);
    Draw_Picture_Filled_Polygon(n, fx, fy);
  }
  if (line_weight >= 0 && line_colour >= 0)
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      Draw_Picture_Coloured_Line(xs[i], ys[i], xs[j], ys[j], line_colour, line_weight);
    }
  End_Picture_Group();
}

// Knee of the symbol and the direction of its reference line (+1 to the right); 0 for an
// orientation that no caller uses.
int Symbol_Knee(int orientation, bool double_symbol, double x, double y, double d, double* kx, double* ky) {
  switch (orientation) {
    case 0: *kx = x + d, *ky = y - (double_symbol ? 3 * d : d); return 1;
    case 1: *kx = x - d, *ky = y - (double_symbol ? 3 * d : d); return -1;
    case 2: *kx = x - d, *ky = y + 3 * d; return -1;
    case 3: *kx = x + d, *ky = y + 3 * d; return 1;
    default: return 0;
  }
}

}  // namespace

void Plot_Polygon(int n, const double* xs, const double* ys, int fill_colour, int fill_code, int line_weight,
                  int line_colour) {
  Fill_And_Outline(n, xs, ys, fill_colour, fill_code, line_weight, line_colour);
}

void Plot_Rectangle(double x1, double y1, double x2, double y2, int fill_colour, int fill_code, int line_weight,
                    int line_colour) {
  const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  Fill_And_Outline(4, xs, ys, fill_colour, fill_code, line_weight, line_colour);
}

void Plot_Band_Between_Points(double x1, double y1, double x2, double y2, double dx, double dy, int fill_colour,
                              int fill_code, int line_weight, int line_colour) {
  const double hx = dx / 2, hy = dy / 2;
  const double xs[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx}, ys[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
  Fill_And_Outline(4, xs, ys, fill_colour, fill_code, line_weight, line_colour);
}

void Plot_Rotated_Rectangle(double cx, double cy, double width, double height, double angle, int fill_colour,
                            int fill_code, int line_weight, int line_colour) {
  const double w = width / 2, h = height / 2;
  double xs[4] = {cx + w, cx + w, cx - w, cx - w}, ys[4] = {cy + h, cy - h, cy - h, cy + h};
  Rotate_Four_Points_About(xs, ys, cx, cy, angle);
  Begin_Picture_Group();
  // The colour pair stands before the fill test in any case.
  Set_Picture_Colour_By_Index(fill_colour);
  Set_Picture_Colour(fill_code);
  if (fill_colour >= 0) {
    Set_Picture_Colour_By_Index(fill_colour);
    Set_Picture_Colour(fill_code);
    double fx[4] = {xs[0], xs[1], xs[2], xs[3]}, fy[4] = {ys[0], ys[1], ys[2], ys[3]};
    Draw_Picture_Filled_Polygon(4, fx, fy);
  }
  if (line_weight >= 0 && line_colour >= 0) {
    Set_Picture_Colour_By_Index(line_colour);
    Draw_Picture_Polyline(4, xs, ys);
  }
  End_Picture_Group();
}

void Rotate_One_Point_About(double* xs, double* ys, double cx, double cy, double angle) {
  Rotate_Points(xs, ys, 1, cx, cy, angle);
}
void Rotate_Four_Points_About(double* xs, double* ys, double cx, double cy, double angle) {
  Rotate_Points(xs, ys, 4, cx, cy, angle);
}
void Rotate_Six_Points_About(double* xs, double* ys, double cx, double cy, double angle) {
  Rotate_Points(xs, ys, 6, cx, cy, angle);
}

void Plot_Fillet_Arc(double x, double y, double r, double start, double sweep, int fill_colour, int line_weight,
                     int line_colour) {
  if (!(r >= 0.001)) return;
  const double s1 = Snap_Unit_Value(std::sin(start)), c1 = Snap_Unit_Value(std::cos(start));
  const double s2 = Snap_Unit_Value(std::sin(start + sweep)), c2 = Snap_Unit_Value(std::cos(start + sweep));
  double xs[3] = {x, x + r * c1, x + r * c2}, ys[3] = {y, y - r * s1, y - r * s2};
  Begin_Picture_Group();
  // Always filled: without a fill colour the triangle takes the colour current in the picture.
  Set_Picture_Colour_By_Index(fill_colour);
  Set_Picture_Colour(64);
  double fx[3] = {xs[0], xs[1], xs[2]}, fy[3] = {ys[0], ys[1], ys[2]};
  Draw_Picture_Filled_Polygon(3, fx, fy);
  if (line_weight >= 0) {
    Draw_Picture_Coloured_Line(xs[0], ys[0], xs[1], ys[1], line_colour, line_weight);
    Draw_Picture_Coloured_Line(xs[0], ys[0], xs[2], ys[2], line_colour, line_weight);
    Draw_Picture_Coloured_Line(xs[1], ys[1], xs[2], ys[2], line_colour, line_weight);
  }
  End_Picture_Group();
}

void Plot_Root_Radius(double x, double y, double r, int quadrant, int fill_colour, int line_weight, int line_colour) {
  if (!(r >= 0.001) || quadrant < 0 || quadrant > 3) return;
  Plot_Fillet_Arc(x, y, r, quadrant * Pi / 2, Pi / 2, fill_colour, line_weight, line_colour);
}

void Plot_Weld_Symbol(int kind, double x, double y, double throat, int orientation, double size, int fill_colour,
                      int line_weight, int line_colour) {
  if (!(throat >= 0.001) || kind < 1 || kind > 3) return;
  const double d = 0.1 * size;
  double kx = 0, ky = 0;
  const int dir = Symbol_Knee(orientation, kind == Weld_Symbol_Double, x, y, d, &kx, &ky);
  if (dir == 0) return;
  Plot_Weld_Symbol_At_Knee(kind, x, y, kx, ky, dir, throat, size, fill_colour, line_weight, line_colour);
}

void Plot_Weld_Symbol_At_Knee(int kind, double x, double y, double kx, double ky, int dir, double throat, double size,
                              int fill_colour, int line_weight, int line_colour) {
  if (!(throat >= 0.001) || kind < 1 || kind > 3 || (dir != 1 && dir != -1)) return;
  const double d = 0.1 * size;
  const bool double_symbol = kind == Weld_Symbol_Double;
  Begin_Picture_Group();
  if (line_weight >= 0) Print_To_Stream(Picture_State.stream, " 4 %d\n", line_weight);
  Solid_Pattern();
  const double len = throat > 9.45 ? 6 * d : 5 * d;
  const double ex = kx + dir * len;
  const int horizontal = dir > 0 ? 3 : 1;
  const char* format = kind == Weld_Symbol_Radius ? "r%.0lf" : "a%.0lf";
  Draw_Picture_Coloured_Line(x, y, kx, ky, line_colour, line_weight);
  if (line_weight < 0) {
    Set_Picture_Colour_By_Index(0);
    Print_Picture_Text(kx, ky, 2, horizontal, format, throat);
    End_Picture_Group();
    return;
  }
  Draw_Picture_Coloured_Line(kx, ky, ex, ky, line_colour, line_weight);
  Set_Picture_Colour_By_Index(0);
  Print_Picture_Text(kx, ky, 2, horizontal, format, throat);
  const double u = -dir;
  auto triangle = [&](double y3) {
    double xs[3] = {ex, ex + 2 * d * u, ex + 2 * d * u}, ys[3] = {ky, ky - 2 * d, y3};
    if (fill_colour >= 0) {
      double fx[3] = {xs[0], xs[1], xs[2]}, fy[3] = {ys[0], ys[1], ys[2]};
      Set_Picture_Colour_By_Index(fill_colour);
      Set_Picture_Colour(64);
      Draw_Picture_Filled_Polygon(3, fx, fy);
    }
    Set_Picture_Colour_By_Index(line_colour);
    Draw_Picture_Polyline(3, xs, ys);
  };
  triangle(ky);
  if (double_symbol) triangle(ky + 2 * d);
  End_Picture_Group();
}

void Plot_Fillet_Weld_Single(double x, double y, double throat, int orientation, double size, int fill_colour,
                             int line_weight, int line_colour) {
  Plot_Weld_Symbol(Weld_Symbol_Single, x, y, throat, orientation, size, fill_colour, line_weight, line_colour);
}

void Plot_Fillet_Weld_Double(double x, double y, double throat, int orientation, double size, int fill_colour,
                             int line_weight, int line_colour) {
  Plot_Weld_Symbol(Weld_Symbol_Double, x, y, throat, orientation, size, fill_colour, line_weight, line_colour);
}

void Plot_Radius_Label(double x, double y, double radius, int orientation, double size, int, int, int) {
  if (!(radius >= 0.001)) return;
  double kx = 0, ky = 0;
  const int dir = Symbol_Knee(orientation, false, x, y, 0.1 * size, &kx, &ky);
  Begin_Picture_Group();
  Solid_Pattern();
  if (dir != 0) {
    Set_Picture_Colour_By_Index(0);
    Print_Picture_Text(kx, ky, 2, dir > 0 ? 3 : 1, "r%.0lf", radius);
  }
  End_Picture_Group();
}

void Plot_Filled_Circle(double cx, double cy, double r, int n, int fill_colour, int fill_code, int line_weight,
                        int line_colour) {
  if (!(r >= 0.1) || n < 3) return;
  if (n > Max_Polygon) n = Max_Polygon;
  double xs[Max_Polygon], ys[Max_Polygon];
  for (int i = 0; i < n; ++i) {
    const double a = 2 * Pi * i / n;
    xs[i] = cx + r * Snap_Unit_Value(std::sin(a));
    ys[i] = cy + r * Snap_Unit_Value(std::cos(a));
  }
  Fill_And_Outline(n, xs, ys, fill_colour, fill_code, line_weight, line_colour);
}

void Plot_Slotted_Hole(double x, double y, double radius, double length, double angle_deg, int fill_colour,
                       int fill_code, int line_weight, int line_colour) {
  static double xs[18], ys[18];
  if (!(radius >= 0.1) || radius > length + 0.01) return;
  // Right half circle from −90° to 90° about the right centre, then the left one back.
  for (int i = 0; i < 9; ++i) {
    const double a = -Pi / 2 + i * Pi / 8;
    xs[i] = x + length / 2 + radius * Snap_Unit_Value(std::cos(a));
    ys[i] = y + radius * Snap_Unit_Value(std::sin(a));
    xs[9 + i] = x - length / 2 - radius * Snap_Unit_Value(std::cos(a));
    ys[9 + i] = y - radius * Snap_Unit_Value(std::sin(a));
  }
  if (std::fabs(angle_deg) > 0.01) Rotate_Points(xs, ys, 18, x, y, angle_deg * Pi / 180);
  Begin_Picture_Group();
  if (fill_colour >= 0) {
    double fx[18], fy[18];
    for (int i = 0; i < 18; ++i) fx[i] = xs[i], fy[i] = ys[i];
    Set_Picture_Colour_By_Index(fill_colour);
    Set_Picture_Colour(fill_code);
    Draw_Picture_Filled_Polygon(18, fx, fy);
    Print_To_Stream(Picture_State.stream, " 4 %d\n", 1);
  }
  if (line_colour >= 0) {
    if (line_weight >= 0) Print_To_Stream(Picture_State.stream, " 4 %d\n", line_weight);
    Set_Picture_Colour_By_Index(line_colour);
    Draw_Picture_Polyline(18, xs, ys);
  }
  End_Picture_Group();
}

void Calc_Quarter_Arc_Points_N(double cx, double cy, double rx, double ry, double* xs, double* ys, int k, int n,
                               int order) {
  if (!xs || !ys || n < 1) return;
  for (int j = 0; j < n; ++j) {
    const double phi = (k + j + 1) * (Pi / 2) / (n + 1);
    const int at = order < 0 ? n - 1 - j : j;
    xs[at] = cx + rx * std::sin(phi);
    ys[at] = cy - ry * std::cos(phi);
  }
}

// Kept within 0 … 100 cm: a value beyond an int would not convert.
void Set_Section_Picture_Height(double h) {
  Section_Picture_Height = !(h > 0) ? 0 : h > 100 ? 100 : static_cast<int>(h);
}
