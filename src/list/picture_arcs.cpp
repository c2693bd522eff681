#include "list/picture_arcs.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "list/list_stream.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

constexpr double Radians = 0.017453292519943295;

struct Arc_Angles {
  double start;
  double end;
  double r;
};

// Start brought to 0 or above, the end at or after the start (a negative sweep gives the
// complementary arc). Values too far from zero to be turned back are left as they are.
Arc_Angles Set_Up_Angles(double start_deg, double sweep_deg, double diameter) {
  Arc_Angles a;
  a.start = start_deg * Radians;
  a.end = a.start + sweep_deg * Radians;
  a.r = diameter / 2;
  if (a.start < 0 && std::isfinite(a.start)) {
    if (a.start < -64 * 2 * M_PI) a.start += (std::floor(-a.start / (2 * M_PI)) - 1) * 2 * M_PI;
    for (int guard = 0; guard < 128 && a.start < 0; ++guard) a.start += 2 * M_PI;
  }
  if (a.end < a.start && std::isfinite(a.end) && std::isfinite(a.start)) {
    if (a.end < a.start - 64 * 2 * M_PI)
      a.end += (std::floor((a.start - a.end) / (2 * M_PI)) - 1) * 2 * M_PI;
    for (int guard = 0; guard < 128 && a.end < a.start; ++guard) a.end += 2 * M_PI;
  }
  return a;
}

void Point_At(double x, double y, double r, double angle, double* px, double* py) {
  *px = x + r * std::cos(angle);
  *py = y + r * std::sin(angle);
}

bool Grid_Reached_End(double a, double end) { return Round_To_Decimals(a - end, 5) >= 0; }

// The cosines and sines of the angles an arc or a circle steps through, worked out once: the
// grid k · step of an arc below 4π, and the sums 0, π/16, π/16 + π/16 … of a circle's 33 points.
struct Angle_Table {
  double angle[128];
  double c[128];
  double s[128];
};

Angle_Table Grid_Table(double step) {
  Angle_Table t{};
  for (int k = 0; k < 128; ++k) {
    t.angle[k] = k * step;
    t.c[k] = std::cos(t.angle[k]);
    t.s[k] = std::sin(t.angle[k]);
  }
  return t;
}

const Angle_Table& Fine_Grid() {
  static const Angle_Table table = Grid_Table(M_PI / 32);
  return table;
}

const Angle_Table& Coarse_Grid() {
  static const Angle_Table table = Grid_Table(M_PI / 16);
  return table;
}

const Angle_Table& Circle_Steps() {
  static const Angle_Table table = [] {
    Angle_Table t{};
    double a = 0;
    for (int k = 0; k < 33; ++k) {
      t.angle[k] = a;
      t.c[k] = std::cos(a);
      t.s[k] = std::sin(a);
      a += M_PI / 16;
    }
    return t;
  }();
  return table;
}

template <class Segment>
void Walk_Arc(double x, double y, double diameter, double start, double sweep, Segment segment) {
  const bool fine = sweep <= 180;  // a NaN sweep takes π/16
  const Angle_Table& grid = fine ? Fine_Grid() : Coarse_Grid();
  const Arc_Angles a = Set_Up_Angles(start, sweep, diameter);
  double px, py;
  Point_At(x, y, a.r, a.start, &px, &py);
  // The grid ends below 4π: 128 steps of π/32, 64 of π/16.
  const int steps = fine ? 128 : 64;
  for (int k = 0; k < steps; ++k) {
    const double g = grid.angle[k];
    if (a.start < g && g <= a.end) {
      const double qx = x + a.r * grid.c[k], qy = y + a.r * grid.s[k];
      segment(px, py, qx, qy);
      px = qx;
      py = qy;
    }
    if (Grid_Reached_End(g, a.end)) break;
  }
  double ex, ey;
  Point_At(x, y, a.r, a.end, &ex, &ey);
  segment(px, py, ex, ey);
}

void Open_Plot_Group() {
  if (Plot_File_Open()) Print_To_Stream(Plot_File_State.plot_stream, "-opengroup\n");
}

void Close_Plot_Group() {
  if (Plot_File_Open()) Print_To_Stream(Plot_File_State.plot_stream, "-closegroup\n");
}

void Widen_By(double x, double y, double d) {
  Widen_Picture_Bounds(x - d, y - d);
  Widen_Picture_Bounds(x + d, y + d);
}

// One boundary arc of a plot area: entity E, point P at (x, y), the next point, radius r.
void Write_Arc_Edge(double x, double y, int next_point, double r) {
  Plot_File_State_Rec& p = Plot_File_State;
  Print_To_Stream(p.plot_stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", p.next_entity_id,
                  p.next_point_id, x, y, next_point, p.pen, r);
}

}  // namespace

void Write_Plot_Circle_Edges(double x, double y, double r) {
  Plot_File_State_Rec& p = Plot_File_State;
  const int first = p.next_point_id;
  Write_Arc_Edge(x, y + r, first + 1, r);
  p.next_entity_id += 1;
  p.next_point_id += 1;
  Write_Arc_Edge(x, y - r, first, r);
  p.next_entity_id += 1;
  p.next_point_id += 1;
}

namespace {

void Filled_Circle(double x, double y, double diameter, bool round) {
  const double r = diameter / 2;
  Widen_By(x, y, diameter);
  Rotate_Picture_Point(&x, &y);
  Print_To_Stream(S.stream, " 18 %d", 32);
  const Angle_Table& steps = Circle_Steps();
  for (int k = 0; k < 32; ++k) {
    const double vy = round ? y * S.scale_y + r * S.scale_x * steps.s[k] : (y + r * steps.s[k]) * S.scale_y;
    Print_To_Stream(S.stream, " %lf %lf", (x + r * steps.c[k]) * S.scale_x, vy);
  }
  Print_To_Stream(S.stream, "\n");
  if (Plot_File_Open() && Plot_File_State.filling >= 0) {
    FILE* f = Plot_File_State.plot_stream;
    const double py = Plot_Y(y);
    Print_To_Stream(f, "-opengroup\n");
    Print_To_Stream(f, "-area / 0 %d\n %d", Plot_File_State.filling, 2);
    Write_Plot_Circle_Edges(x, py, r);
    Print_To_Stream(f, "-closegroup\n");
  }
}

}  // namespace

void Draw_Picture_Arc(double x, double y, double diameter, double start, double sweep) {
  Open_Plot_Group();
  Walk_Arc(x, y, diameter, start, sweep,
           [](double x1, double y1, double x2, double y2) { Draw_Picture_Line(x1, y1, x2, y2); });
  Close_Plot_Group();
}

void Draw_Picture_Arc_Relative(double x, double y, double diameter, double start, double sweep) {
  Open_Plot_Group();
  Walk_Arc(0, 0, diameter, start, sweep, [x, y](double x1, double y1, double x2, double y2) {
    Draw_Picture_Line_Shifted(x1, y1, x2, y2, x, y);
  });
  Close_Plot_Group();
}

void Draw_Picture_Filled_Sector(double x, double y, double diameter, double start, double sweep) {
  Widen_By(x, y, diameter);
  const Arc_Angles a = Set_Up_Angles(start, sweep, diameter);
  double xs[67], ys[67];
  int n = 0;
  xs[n] = x;
  ys[n] = y;
  ++n;
  Point_At(x, y, a.r, a.start, &xs[n], &ys[n]);
  ++n;
  for (int k = 1; k <= 64; ++k) {
    const double g = k * M_PI / 16;
    if (a.start < g && g <= a.end) {
      Point_At(x, y, a.r, g, &xs[n], &ys[n]);
      ++n;
    }
    if (Grid_Reached_End(g, a.end)) break;
  }
  Point_At(x, y, a.r, a.end, &xs[n], &ys[n]);
  ++n;
  Open_Plot_Group();
  Print_To_Stream(S.stream, " 18 %d", n);
  for (int i = 0; i < n; ++i)
    Print_To_Stream(S.stream, " %lf %lf", xs[i] * S.scale_x, ys[i] * S.scale_y);
  Print_To_Stream(S.stream, "\n");
  Close_Plot_Group();
}

void Draw_Picture_Filled_Circle(double x, double y, double diameter) {
  Filled_Circle(x, y, diameter, false);
}

void Draw_Picture_Filled_Round_Circle(double x, double y, double diameter) {
  Filled_Circle(x, y, diameter, true);
}

void Draw_Picture_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter) {
  const double r1 = outer_diameter / 2, r2 = inner_diameter / 2;
  Widen_By(x, y, outer_diameter);
  Rotate_Picture_Point(&x, &y);
  Print_To_Stream(S.stream, " 18 %d", 66);
  const Angle_Table& steps = Circle_Steps();
  for (const double r : {r1, r2})
    for (int k = 0; k <= 32; ++k)
      Print_To_Stream(S.stream, " %lf %lf", (x + r * steps.c[k]) * S.scale_x, (y + r * steps.s[k]) * S.scale_y);
  Print_To_Stream(S.stream, "\n");
  if (Plot_File_Open() && Plot_File_State.filling >= 0) {
    FILE* f = Plot_File_State.plot_stream;
    const double py = Plot_Y(y);
    Print_To_Stream(f, "-opengroup\n");
    Print_To_Stream(f, "-area / 1 %d\n", Plot_File_State.filling);
    Print_To_Stream(f, " %d", 2);
    Write_Plot_Circle_Edges(x, py, r1);
    Print_To_Stream(f, " %d", 2);
    Write_Plot_Circle_Edges(x, py, r2);
    Print_To_Stream(f, "-closegroup\n");
  }
}

void Draw_Picture_Circled_Text(double x, double y, double size, double divisor, const char* text) {
  if (!text) text = "";
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 38 %d %s %d\n", 0, " ", 0);
  Print_To_Stream(S.stream, " 20  0\n");
  Print_To_Stream(S.stream, " 4 %d\n", 2);
  const double length = static_cast<double>(std::strlen(text));
  double d = length * (size / divisor) * 1.52;
  if (length <= 1) d *= 1.5;
  Draw_Picture_Filled_Circle(x, y, d);
  Draw_Picture_Arc(x, y, d, 0, 360);
  Print_Picture_Text_Rotated(x, y, text);
  End_Picture_Group();
}

void Draw_Picture_Circled_Number(double x, double y, double size, double divisor, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  Draw_Picture_Circled_Text(x, y, size, divisor, text);
}
