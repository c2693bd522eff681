#include "list/value_diagrams.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/tools_allocation.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

double* Zeroed_Array(int n) {
  if (n <= 0) return nullptr;
  return static_cast<double*>(Alloc_Zeroed_Or_Exit(static_cast<std::size_t>(n) * sizeof(double)));
}

}  // namespace

void Init_Picture_Value_Diagram(Picture_Value_Diagram_Rec* r, int n) {
  if (!r) return;
  std::memset(r->name, 0, sizeof r->name);
  r->colour = 11;
  r->start_x = r->start_y = r->end_x = r->end_y = 0;
  r->side_line = 1;
  r->reserved = 2;
  r->count = n > 0 ? n : 0;
  r->positions = Zeroed_Array(n);
  r->values = Zeroed_Array(n);
  r->factor = 1.0;
  r->label_offset = 0.3;
  r->decimals = 2;
  r->side_switch = 1;
}

void Copy_Picture_Value_Diagram(Picture_Value_Diagram_Rec* d, const Picture_Value_Diagram_Rec* s) {
  if (!d || !s || d == s) return;
  double* positions = d->positions;
  double* values = d->values;
  *d = *s;
  d->positions = positions;
  d->values = values;
  if (s->count <= 0 || !s->positions || !s->values) {
    Free_And_Clear(&d->positions);
    Free_And_Clear(&d->values);
    d->count = 0;
    return;
  }
  Assign_Double_Array(s->count, &d->positions, s->positions);
  Assign_Double_Array(s->count, &d->values, s->values);
}

void Free_Picture_Value_Diagram(Picture_Value_Diagram_Rec* r) {
  if (!r) return;
  Free_And_Clear(&r->positions);
  Free_And_Clear(&r->values);
}

void Draw_Picture_Value_Diagram(const Picture_Value_Diagram_Rec* r) {
  if (!r || r->count <= 0 || !r->positions || !r->values) return;
  const double L = std::hypot(r->end_x - r->start_x, r->end_y - r->start_y);
  if (!(L * S.scale_y >= 0.1)) return;
  const int n = r->count;
  const double paper = 1 / S.scale_y;
  const double angle = Calc_Line_Angle(r->start_x, r->start_y, r->end_x, r->end_y);
  double ends_x[2] = {r->start_x, r->end_x}, ends_y[2] = {r->start_y, r->end_y};
  Transform_Point_Arrays(ends_x, ends_y, 2, 0, 0, angle, 1);
  const double y0 = ends_y[0], s = r->side_switch ? -1 : 1;
  const int decimals = r->decimals < 0 ? 0 : r->decimals > 15 ? 15 : r->decimals;
  // Per station: base point, ordinate end, label point; then the area polygon.
  std::vector<double> bx(n), by(n), ox(n), oy(n), lx(n), ly(n), ax(n + 2), ay(n + 2);
  for (int i = 0; i < n; ++i) {
    const double x = std::fmin(r->positions[i], L) + ends_x[0];
    const double end = y0 + r->factor * s * r->values[i];
    bx[i] = x, by[i] = y0;
    ox[i] = x, oy[i] = end;
    lx[i] = x, ly[i] = r->values[i] > 0 ? end + s * r->label_offset * paper : end - s * r->label_offset * paper;
    ax[i] = ox[i], ay[i] = oy[i];
  }
  ax[n] = ends_x[1], ay[n] = ends_y[1];
  ax[n + 1] = ends_x[0], ay[n + 1] = ends_y[0];
  double base_x[2] = {ends_x[0], ends_x[1]}, base_y[2] = {y0, y0};
  double side_x[2] = {ends_x[0], ends_x[1]}, side_y[2] = {y0 - 0.1 * paper, y0 - 0.1 * paper};
  Inverse_Transform_Point_Arrays(bx.data(), by.data(), n, 0, 0, angle, 1);
  Inverse_Transform_Point_Arrays(ox.data(), oy.data(), n, 0, 0, angle, 1);
  Inverse_Transform_Point_Arrays(lx.data(), ly.data(), n, 0, 0, angle, 1);
  Inverse_Transform_Point_Arrays(ax.data(), ay.data(), n + 2, 0, 0, angle, 1);
  Inverse_Transform_Point_Arrays(base_x, base_y, 2, 0, 0, angle, 1);
  Inverse_Transform_Point_Arrays(side_x, side_y, 2, 0, 0, angle, 1);

  Set_Picture_Line_Pattern(0);
  Print_To_Stream(S.stream, " 4 %d\n", 1);
  if (r->colour >= 0) Set_Picture_Colour(r->colour);
  if (S.colour_output) Write_Picture_Filled_Polygon(n + 2, ax.data(), ay.data());
  Draw_Picture_Polyline(n + 2, ax.data(), ay.data());

  char format[16];
  std::snprintf(format, sizeof format, "%%.%df", decimals);
  double previous_d = 0;
  for (int i = 0; i < n; ++i) {
    const double d = i + 1 < n ? r->values[i + 1] - r->values[i] : previous_d;
    const bool turns = (d < 0) != (previous_d < 0);
    Draw_Picture_Line(bx[i], by[i], ox[i], oy[i]);
    if (i == 0 || i == n - 1 || turns) {
      char label[64];
      std::snprintf(label, sizeof label, format, r->values[i]);
      Print_Picture_Text(lx[i], ly[i], 4, 4, "%s", label);
    }
    if (turns) {
      const double mx = (bx[i] + ox[i]) / 2, my = (by[i] + oy[i]) / 2;
      Print_To_Stream(S.stream, " 20  0\n");
      Draw_Picture_Filled_Circle(mx, my, 0.25 * paper);
      Print_To_Stream(S.stream, " 4 %d\n", 1);
      Draw_Picture_Arc(mx, my, 0.25 * paper, 0, 360);
      Print_Picture_Text(mx, my, 4, 4, "%c", r->values[i] < 0 ? '-' : '+');
    }
    previous_d = d;
  }
  Set_Picture_Line_Pattern(0);
  Print_To_Stream(S.stream, " 4 %d\n", 3);
  Draw_Picture_Line(base_x[0], base_y[0], base_x[1], base_y[1]);
  if (r->side_line) {
    Print_To_Stream(S.stream, " 4 %d\n", 1);
    Set_Picture_Line_Pattern(1);
    Draw_Picture_Line(side_x[0], side_y[0], side_x[1], side_y[1]);
  }
}

void Print_Picture_Text_Bold(double x, double y, const char* text) {
  if (Plot_File_Open()) Print_To_Stream(Plot_File_State.plot_stream, "-opengroup\n");
  const double dx = S.scale_x != 0 ? 0.01 / S.scale_x : 0, dy = S.scale_y != 0 ? 0.01 / S.scale_y : 0;
  Print_Picture_Text_At(x, y, text);
  Print_Picture_Text_At(x + dx, y, text);
  Print_Picture_Text_At(x, y + dy, text);
  Print_Picture_Text_At(x + dx, y + dy, text);
  if (Plot_File_Open()) Print_To_Stream(Plot_File_State.plot_stream, "-closegroup\n");
}
