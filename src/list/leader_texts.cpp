#include "list/leader_texts.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "list/list_stream.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"

namespace {

Picture_State_Rec& S = Picture_State;

double Per(double length, double scale) { return scale != 0 ? length / scale : 0; }

// The formatted text without its trailing blanks.
void Format_Leader(char (&text)[255], const char* format, va_list args) {
  text[0] = '\0';
  if (format && std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

double Distance_Squared(double ax, double ay, double bx, double by) {
  return (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
}

// Group, leader and shelf; true when the leader ends at the shelf's far end.
bool Leader_Lines(double x1, double y1, double x2, double y2, double w) {
  const double ex = x2 + w;
  const bool to_far_end = Distance_Squared(x1, y1, x2, y2) > Distance_Squared(x1, y1, ex, y2);
  if (to_far_end)
    Draw_Picture_Line(x1, y1, ex, y2);
  else
    Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x2, y2, ex, y2);
  return to_far_end;
}

void Begin_Leader() {
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 4 %d\n", 1);
  Print_To_Stream(S.stream, " 38 %d %s %d\n", 0, " ", 0);
}

double Text_Y(double y2, double h) {
  const double lift = Per(0.2 * h, S.scale_y);
  return S.y_reversed ? y2 - lift : y2 + lift;
}

// Both leader texts: the plain one (flagged false) and the one with a text height record and
// an optional flag after the text.
void Leader_Text(double x1, double y1, double x2, double y2, bool flagged, int no_flag, double h,
                 const char* format, va_list args) {
  char text[255];
  Format_Leader(text, format, args);
  const double n = static_cast<double>(std::strlen(text));
  Begin_Leader();
  const double yt = Text_Y(y2, h);
  if (!flagged) {
    if (Plot_File_Open()) {
      Set_Plot_Line_Type(0);
      Set_Plot_Pen(0);
      Set_Plot_Filling(5);
      Set_Plot_Font(4);
    }
    const double w = Per((n + 1) * h, S.scale_y), margin = Per(0.6 * h, S.scale_y);
    if (Leader_Lines(x1, y1, x2, y2, w))
      Print_Picture_Text_Rotated_Aligned(x2 + w - margin, yt, 2, 1, "%s", text);
    else
      Print_Picture_Text_Rotated_Aligned(x2 + margin, yt, 2, 3, "%s", text);
    End_Picture_Group();
    return;
  }
  Print_To_Stream(S.stream, " 13 %lf\n", h);
  Leader_Lines(x1, y1, x2, y2, Per((n + 2) * 0.82 * h, S.scale_y));
  Print_Picture_Text_Rotated_Aligned(x2 + Per(0.1 * h, S.scale_y), yt, 2, 3, "%s", text);
  Set_Picture_Colour(1);
  if (Plot_File_Open()) Set_Plot_Filling(0);
  if (no_flag == 0) {
    const double side = Per(h, S.scale_y);
    double xs[3] = {x2 + Per(n * 0.96 * h, S.scale_y), 0, 0};
    double ys[3] = {yt, yt, S.y_reversed ? yt - side : yt + side};
    xs[1] = xs[0] + side;
    xs[2] = xs[0];
    if (S.colour_output) Write_Picture_Filled_Triangle(xs, ys);
    Print_To_Stream(S.stream, " 4 %d\n", 2);
    Draw_Picture_Line(xs[0], ys[0], xs[1], ys[1]);
    Draw_Picture_Line(xs[1], ys[1], xs[2], ys[2]);
    Draw_Picture_Line(xs[0], ys[0], xs[2], ys[2]);
  } else {
    Print_To_Stream(S.stream, " 4 %d\n", 2);
  }
  End_Picture_Group();
}

}  // namespace

void Draw_Picture_Leader_Text(double x1, double y1, double x2, double y2, double h,
                              const char* format, ...) {
  va_list args;
  va_start(args, format);
  Leader_Text(x1, y1, x2, y2, false, 0, h, format, args);
  va_end(args);
}

void Draw_Picture_Leader_Text_Flagged(double x1, double y1, double x2, double y2, int no_flag,
                                      double h, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Leader_Text(x1, y1, x2, y2, true, no_flag, h, format, args);
  va_end(args);
}

void Draw_Picture_Hatched_Strip(double x1, double y1, double x2, double y2, double s, int kind) {
  // A line drawn from right to left is the same line from left to right.
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double L = std::hypot(x2 - x1, y2 - y1);
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 6 %lf\n", 0.0);
  Print_To_Stream(S.stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
  Set_Picture_Colour(45);
  if (Plot_File_Open()) {
    Set_Plot_Line_Type(0);
    Set_Plot_Pen(0);
  }
  // Along the line (u) and at right angles to its left (n).
  const double ux = L > 0 ? (x2 - x1) / L : 1, uy = L > 0 ? (y2 - y1) / L : 0;
  const double nx = -uy, ny = ux;
  const double side = kind == 1 || kind == 3 ? s : -s;
  if (S.colour_output) {
    double xs[4] = {x1, x2, x2 + side * nx, x1 + side * nx};
    double ys[4] = {y1, y2, y2 + side * ny, y1 + side * ny};
    Write_Picture_Filled_Quad(xs, ys);
  }
  if (Plot_File_Open() && s > 0 && std::isfinite(L) && L / s < 100000) {
    // Start offset (along, across), direction (along, across) and the part of a line's
    // length that runs along the line.
    const double len = 1.41 * s, r = std::sqrt(0.5);
    double da = -r, dn = -r, start_n = -s;  // kind 0: 225°, from the far edge away from it
    if (kind == 1 || kind == 3) {
      da = -r, dn = r, start_n = 0;  // 135°, from the line into the strip
    } else if (kind == 2) {
      da = r, dn = r, start_n = -s;  // 45°, from the far edge into the strip
    }
    const double slack = 1e-9 * (L + s);
    Plot_File_State_Rec& p = Plot_File_State;
    for (int k = 0;; ++k) {
      const double along = k * s;
      const double reach = kind == 2 ? along + len * da : along;
      if (reach > L + slack) break;
      double sx = x1 + along * ux + start_n * nx, sy = y1 + along * uy + start_n * ny;
      double ex = sx + len * (da * ux + dn * nx), ey = sy + len * (da * uy + dn * ny);
      Rotate_Picture_Point(&sx, &sy);
      Rotate_Picture_Point(&ex, &ey);
      const int point = p.next_point_id;
      Print_To_Stream(p.plot_stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", p.next_entity_id, point,
                      sx, Plot_Y(sy), point + 1, p.pen, p.line_type);
      Print_To_Stream(p.plot_stream, "-point @%d %lf %lf\n", point + 1, ex, Plot_Y(ey));
      p.next_entity_id += 1;
      p.next_point_id += 2;
    }
  }
  End_Picture_Group();
}
