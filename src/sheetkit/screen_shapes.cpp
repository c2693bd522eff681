#include "sheetkit/screen_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/point_frames.h"
#include "foundation/tools_allocation.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/view_items.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// A filled polygon's own points in one block of ints: the count, the x values, the y values.
void Draw_Owned_Polygon(int x0, int y0, int x1, int y1, void* data) {
  const int* block = static_cast<const int*>(data);
  const int n = block != nullptr ? block[0] : 0;
  Fill_Field_Polygon_Points(n, block != nullptr ? block + 1 : nullptr, block != nullptr ? block + 1 + n : nullptr, x0,
                            y0, x1, y1);
}

}  // namespace

void Draw_Screen_Circle(double xc, double yc, double r) {
  const int n = Screen_Arc_Points_Max;
  for (int i = 0; i < n; ++i) {
    const double a = Screen_Chord_Step * i, b = Screen_Chord_Step * ((i + 1) % n);
    Draw_Screen_Line(xc + r * std::cos(a), yc + r * std::sin(a), xc + r * std::cos(b), yc + r * std::sin(b));
  }
}

int Draw_Screen_Arc_Polyline(double xc, double yc, double r, double start, double end) {
  if (!(end > start)) return 0;
  double xs[Screen_Arc_Points_Max], ys[Screen_Arc_Points_Max];
  int n = 0;
  for (double a = start; a < end && n < Screen_Arc_Points_Max; a = start + Screen_Chord_Step * n) {
    xs[n] = xc + r * std::cos(a);
    ys[n] = yc + r * std::sin(a);
    ++n;
  }
  for (int i = 1; i < n; ++i) Draw_Screen_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  if (n == Screen_Arc_Points_Max) Draw_Screen_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
  return n;
}

void Draw_Screen_Polygon(int n, const double* xs, const double* ys) {
  if (n < 1 || xs == nullptr || ys == nullptr) return;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    Draw_Screen_Line(xs[i], ys[i], xs[j], ys[j]);
  }
}

int Fill_Screen_Disc(double xc, double yc, double r) {
  const double h = r < 10 ? Pi / 32 : (r < 100 ? Pi / 64 : Pi / 128);
  int count = 0;
  for (double a = 0; a < Pi / 2; a += h, ++count) {
    const double s = r * std::sin(a), c = r * std::cos(a);
    Draw_Screen_Grid_Cell(xc + s, yc + c, xc - s, yc - c);
  }
  return count;
}

void Fill_Screen_Polygon(int n, const double* xs, const double* ys) {
  const int count = (xs != nullptr && ys != nullptr) ? std::max(n, 0) : 0;
  int* block = static_cast<int*>(
      Check_Alloc_Or_Exit(std::malloc(sizeof(int) * (1 + 2 * static_cast<std::size_t>(count)))));
  block[0] = count;
  int* px = block + 1;
  int* py = block + 1 + count;
  int mx = 0, my = 0;
  for (int i = 0; i < count; ++i) {
    World_To_Screen_Pixel(xs[i], ys[i], &px[i], &py[i]);
    mx = std::min(mx, px[i]);
    my = std::min(my, py[i]);
  }
  Add_View_Owned_Draw_Area(Field_Layout.area, 0, 0, mx, my, block, Draw_Owned_Polygon);
}

void Draw_Screen_Dimension_Marks(int mode, double x1, double y1, double x2, double y2, double size) {
  // Pixel values become world values; t carries the other coordinate from one pair to the next.
  double t = 0.0;
  if (mode == 0 || mode == 3) {
    Screen_To_World_Point(&t, &y1);
    Screen_To_World_Point(&t, &y2);
  }
  if (mode == 1 || mode == 3) {
    Screen_To_World_Point(&x1, &t);
    Screen_To_World_Point(&x2, &t);
  }
  const double scale = Get_Screen_Scale() != 0.0 ? Get_Screen_Scale() : 1.0;
  const double d = 5 / scale, s = size / scale;
  const double alpha = Calc_Line_Angle(x1, y1, x2, y2);
  double ends_x[2] = {x1, x2}, ends_y[2] = {y1, y2};
  Transform_Point_Arrays(ends_x, ends_y, 2, 0, 0, alpha, 1);
  // In the frame of the line: P3, P6 the extended line, P2–P4 and P5–P7 the end marks.
  double px[6] = {ends_x[0] - d, ends_x[1] + d, ends_x[0], ends_x[0], ends_x[1], ends_x[1]};
  double py[6] = {ends_y[0], ends_y[1], ends_y[0] - d, ends_y[0] + s, ends_y[1] - d, ends_y[1] + s};
  Inverse_Transform_Point_Arrays(px, py, 6, 0, 0, alpha, 1);
  int X[6], Y[6];
  for (int i = 0; i < 6; ++i) World_To_Screen_Pixel(px[i], py[i], &X[i], &Y[i]);
  for (int i = 0; i < 6; i += 2) Add_View_Line(Field_Layout.area, X[i], Y[i], X[i + 1], Y[i + 1], Field_Layout.text_colour);
}
