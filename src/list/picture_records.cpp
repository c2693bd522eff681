#include "list/picture_records.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/tool_messages.h"
#include "list/list_stream.h"
#include "list/point_transforms.h"

Picture_State_Rec Picture_State;

namespace {

int List_Format_Level = 338;
FILE* Saved_Stream = nullptr;

// The cosine and sine of the last rotation a point was turned by: a picture turns all its
// points by one angle, so they are worked out once for it (told by the angle's bits, so that a
// rotation of -0 keeps its own sine).
struct Rotation_Terms {
  std::uint64_t angle_bits = 0;  // +0
  double c = 1.0;
  double s = 0.0;
};
Rotation_Terms Last_Rotation;

// As Transform_Point_Arrays turns one point about the origin, with the same products.
void Rotate_By(double angle, double* x, double* y) {
  std::uint64_t bits;
  std::memcpy(&bits, &angle, sizeof bits);
  if (bits != Last_Rotation.angle_bits) Last_Rotation = {bits, std::cos(angle), std::sin(angle)};
  const double c = Last_Rotation.c, s = Last_Rotation.s;
  const double dx = *x, dy = *y;
  *x = dx * c + dy * s;
  *y = dy * c - dx * s;
}

}  // namespace

void Widen_Picture_Bounds(double x, double y) {
  double* b = Picture_State.bounds;
  if (x < b[0]) b[0] = x;
  if (y < b[1]) b[1] = y;
  if (x > b[2]) b[2] = x;
  if (y > b[3]) b[3] = y;
}

void Rotate_Picture_Point(double* x, double* y) { Rotate_By(Picture_State.rotation, x, y); }

int Begin_Picture(FILE* stream, double x1, double y1, double x2, double y2, double scale_x,
                  double scale_y, double rotation, const Picture_Titles_Rec* titles) {
  Picture_State_Rec& s = Picture_State;
  s.label_stagger = 0;
  s.stream = stream;
  s.scale_x = scale_x;
  s.scale_y = scale_y;
  s.scale_min = scale_x < scale_y ? scale_x : scale_y;
  s.scale_max = scale_x > scale_y ? scale_x : scale_y;
  s.mark_size = 0.3 / s.scale_max;
  s.rotation = rotation;
  s.text_angle = 0;
  if (Round_To_Decimals(std::fabs(rotation), 3) != 0) {
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Transform_Point_Arrays(xs, ys, 4, 0, 0, rotation, 1);
    const double xmin = xs[Find_Extreme_Index(4, xs, 0)], xmax = xs[Find_Extreme_Index(4, xs, 1)];
    const double ymin = ys[Find_Extreme_Index(4, ys, 0)], ymax = ys[Find_Extreme_Index(4, ys, 1)];
    const bool x_up = x2 > x1, y_up = y2 > y1;
    x1 = x_up ? xmin : xmax;
    x2 = x_up ? xmax : xmin;
    y1 = y_up ? ymin : ymax;
    y2 = y_up ? ymax : ymin;
  }
  s.mirror_sum = y1 + y2;
  s.mirror_mode = y1 >= y2 ? 2 : 0;
  s.y_reversed = y2 <= y1 ? 1 : 0;
  if (x2 > x1) {
    s.x_direction = 1;
    s.handedness = y2 <= y1 ? -1.0 : 1.0;
  } else {
    s.x_direction = 3;
    s.handedness = y2 <= y1 ? 1.0 : -1.0;
  }
  if (!titles) {
    Print_To_Stream(stream, "%s", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  } else {
    Print_To_Stream(stream, "%s", "#SHOWGRAFIC\n");
    for (int group = 0; group < 2; ++group) {
      const int base = 3 * group;
      Print_To_Stream(stream, " %d %d %d\n", titles->text[base][0] ? 1 : 0,
                      titles->text[base + 1][0] ? 1 : 0, titles->text[base + 2][0] ? 1 : 0);
      for (int k = 0; k < 3; ++k)
        if (titles->text[base + k][0]) Print_To_Stream(stream, " %.80s\n", titles->text[base + k]);
    }
  }
  Print_To_Stream(stream, "%d\n", -1);
  return Print_To_Stream(stream, "%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y,
                         y2 * scale_y);
}

int Begin_Picture_Uniform(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                          double rotation, const Picture_Titles_Rec* titles) {
  return Begin_Picture(stream, x1, y1, x2, y2, scale, scale, rotation, titles);
}

void Set_Picture_Text_Angle(double angle) {
  double a = angle * Picture_State.handedness;
  // Steps of 2π while it exceeds 2π; a huge angle first jumps close, so the loop stays short.
  if (a > 64 * 2 * M_PI && std::isfinite(a)) a -= (std::floor(a / (2 * M_PI)) - 2) * 2 * M_PI;
  for (int guard = 0; guard < 128 && a > 2 * M_PI; ++guard) a -= 2 * M_PI;
  Picture_State.text_angle = a;
}

double Get_Picture_Text_Angle() { return Picture_State.text_angle; }

void Reset_Picture_Bounds() {
  Picture_State.bounds[0] = 1e100;
  Picture_State.bounds[1] = 1e100;
  Picture_State.bounds[2] = -1e100;
  Picture_State.bounds[3] = -1e100;
}

void Get_Picture_Bounds(double* xmin, double* ymin, double* xmax, double* ymax) {
  if (xmin) *xmin = Picture_State.bounds[0];
  if (ymin) *ymin = Picture_State.bounds[1];
  if (xmax) *xmax = Picture_State.bounds[2];
  if (ymax) *ymax = Picture_State.bounds[3];
}

void Set_Picture_Extended_Records(int on) { Picture_State.extended_records = on; }

int Get_Picture_Extended_Records() { return Picture_State.extended_records; }

void Set_Picture_Colour_Output(int on) { Picture_State.colour_output = on; }

void Set_List_Format_Level(int n) { List_Format_Level = n; }

int Get_List_Format_Level() { return List_Format_Level; }

void Redirect_Picture_Stream(FILE* stream) {
  Saved_Stream = Picture_State.stream;
  Picture_State.stream = stream;
}

void Restore_Picture_Stream() { Picture_State.stream = Saved_Stream; }

void Length_To_Picture_Units(double length, double* in_x, double* in_y) {
  if (in_x) *in_x = length / Picture_State.scale_x;
  if (in_y) *in_y = length / Picture_State.scale_y;
}

void Picture_Point_To_Paper(double x, double y, double* px, double* py) {
  Rotate_Picture_Point(&x, &y);
  if (px) *px = x * Picture_State.scale_x;
  if (py) *py = y * Picture_State.scale_y;
}

int Choose_Picture_Scale_Index(double avail_a, double avail_b, double size_a, double size_b,
                               int n, const double* denominators) {
  const double fit_b = avail_b / size_b, fit_a = avail_a / size_a;
  const double fit = fit_b < fit_a ? fit_b : fit_a;
  for (int i = 0; denominators && i < n; ++i)
    if (fit > 1 / denominators[i]) return i;
  Set_Tool_Message_Mode(0);
  Show_Tool_Message("%s",
                    "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                    "  -> Geometriedaten überprüfen und korrigieren."_cp);
  return -1;
}
