#include "list/picture_areas.h"

#include <cmath>

#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

constexpr double Grid_Step = M_PI / 16;
constexpr double Inverse_Pi = 0.3183098861837907;

void Write_Vertices(int n, const double* xs, const double* ys) {
  for (int i = 0; i < n; ++i) Print_To_Stream(S.stream, " %lf %lf", xs[i] * S.scale_x, ys[i] * S.scale_y);
}

// The geometry of an oblong: the centres of its two semicircles, their radius and the angle at
// which the first one starts.
struct Oblong {
  bool lying;
  double r;
  double c1x, c1y, c2x, c2y;  // lying: left, right; standing: top, bottom
  double a1, a2;              // start angles of the two semicircles
};

Oblong Make_Oblong(double x, double y, double w, double h) {
  if (w > h) {
    const double r = h / 2, e = w / 2 - r;
    return {true, r, x - e, y, x + e, y, M_PI / 2, 3 * M_PI / 2};
  }
  const double r = w / 2;
  return {false, r, x, y + h / 2, x, y - h / 2, 0, M_PI};
}

double Arc_X(double cx, double r, double a) { return cx + r * std::cos(a); }
double Arc_Y(double cy, double r, double a) { return cy + r * std::sin(a); }

void Semicircle_Lines(double cx, double cy, double r, double start) {
  for (int j = 0; j < 16; ++j) {
    const double a = start + j * Grid_Step, b = start + (j + 1) * Grid_Step;
    Draw_Picture_Line(Arc_X(cx, r, a), Arc_Y(cy, r, a), Arc_X(cx, r, b), Arc_Y(cy, r, b));
  }
}

}  // namespace

void Draw_Picture_Filled_Area_With_Holes(int n, double* outline_x, double* outline_y,
                                         int opening_count, const int* opening_vertex_counts,
                                         double* opening_x, double* opening_y, int circle_count,
                                         const double* circle_x, const double* circle_y,
                                         const double* circle_areas) {
  if (n < 1 || !outline_x || !outline_y) return;
  if (opening_count < 0 || !opening_vertex_counts || !opening_x || !opening_y) opening_count = 0;
  if (circle_count < 0 || !circle_x || !circle_y || !circle_areas) circle_count = 0;
  Widen_Picture_Bounds(outline_x[Find_Extreme_Index(n, outline_x, 0)],
                       outline_y[Find_Extreme_Index(n, outline_y, 0)]);
  Widen_Picture_Bounds(outline_x[Find_Extreme_Index(n, outline_x, 1)],
                       outline_y[Find_Extreme_Index(n, outline_y, 1)]);
  Transform_Point_Arrays(outline_x, outline_y, n, 0, 0, S.rotation, 1);
  Print_To_Stream(S.stream, " 18 %d", n);
  Write_Vertices(n, outline_x, outline_y);
  Print_To_Stream(S.stream, " \n");
  const bool plot = Plot_File_Open() && Plot_File_State.filling >= 0;
  if (plot) {
    Print_To_Stream(Plot_File_State.plot_stream, "-area / %d %d\n %d", opening_count + circle_count,
                    Plot_File_State.filling, n);
    Write_Plot_Area_Ring(n, outline_x, outline_y);
  }
  Transform_Point_Arrays(outline_x, outline_y, n, 0, 0, -S.rotation, 1);
  // The openings are painted over the filled outline in colour 0.
  Set_Picture_Colour(0);
  int first = 0;
  for (int j = 0; j < opening_count; ++j) {
    const int q = opening_vertex_counts[j];
    if (q < 1) continue;
    double* xs = opening_x + first;
    double* ys = opening_y + first;
    first += q;
    Transform_Point_Arrays(xs, ys, q, 0, 0, S.rotation, 1);
    Print_To_Stream(S.stream, " 18 %d", q);
    Write_Vertices(q, xs, ys);
    Print_To_Stream(S.stream, " \n");
    if (plot) {
      Print_To_Stream(Plot_File_State.plot_stream, " %d", q);
      Write_Plot_Area_Ring(q, xs, ys);
    }
    Transform_Point_Arrays(xs, ys, q, 0, 0, -S.rotation, 1);
  }
  for (int c = 0; c < circle_count; ++c) {
    const double r = std::sqrt(std::fmax(0.0, circle_areas[c] * Inverse_Pi));
    double x = circle_x[c], y = circle_y[c];
    Rotate_Picture_Point(&x, &y);
    Print_To_Stream(S.stream, " 18 %d", 32);
    for (int k = 0; k < 32; ++k)
      Print_To_Stream(S.stream, " %lf %lf", (x + r * std::cos(k * Grid_Step)) * S.scale_x,
                      (y + r * std::sin(k * Grid_Step)) * S.scale_y);
    Print_To_Stream(S.stream, "\n");
    if (plot) {
      Print_To_Stream(Plot_File_State.plot_stream, " 2");
      Write_Plot_Circle_Edges(x, Plot_Y(y), r);
    }
  }
}

void Draw_Picture_Oblong_Outline(double x, double y, double w, double h) {
  const Oblong o = Make_Oblong(x, y, w, h);
  if (o.lying) {
    Draw_Picture_Line(o.c1x, y + o.r, o.c2x, y + o.r);
    Draw_Picture_Line(o.c2x, y - o.r, o.c1x, y - o.r);
    Semicircle_Lines(o.c1x, o.c1y, o.r, o.a1);
    Semicircle_Lines(o.c2x, o.c2y, o.r, o.a2);
  } else {
    Semicircle_Lines(o.c1x, o.c1y, o.r, o.a1);
    Draw_Picture_Line(x - o.r, o.c1y, x - o.r, o.c2y);
    Semicircle_Lines(o.c2x, o.c2y, o.r, o.a2);
    Draw_Picture_Line(x + o.r, o.c2y, x + o.r, o.c1y);
  }
}

void Draw_Picture_Filled_Oblong(double x, double y, double w, double h) {
  const Oblong o = Make_Oblong(x, y, w, h);
  if (o.lying) {
    Widen_Picture_Bounds(o.c1x, y - h / 2);
    Widen_Picture_Bounds(o.c2x, y + h / 2);
  } else {
    Widen_Picture_Bounds(x - o.r, y - h / 2);
    Widen_Picture_Bounds(x + o.r, y + h / 2);
  }
  Print_To_Stream(S.stream, " 18 %d", 34);
  for (int half = 0; half < 2; ++half) {
    const double cx = half == 0 ? o.c1x : o.c2x, cy = half == 0 ? o.c1y : o.c2y;
    const double start = half == 0 ? o.a1 : o.a2;
    for (int j = 0; j <= 16; ++j) {
      const double a = start + j * Grid_Step;
      Print_To_Stream(S.stream, " %lf %lf", Arc_X(cx, o.r, a) * S.scale_x, Arc_Y(cy, o.r, a) * S.scale_y);
    }
  }
  Print_To_Stream(S.stream, "\n");
}
