#include "list/dimension_lines.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/angles_line_frames.h"
#include "foundation/sorting_interpolation.h"
#include "foundation/tools_allocation.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/picture_text_metrics.h"
#include "list/plot_file.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

double Text_Length(const char* text) { return text ? static_cast<double>(std::strlen(text)) : 0; }

// Position and label length of the front ends: −2 and 2 move a label that does not fit
// beyond an end with no length, else keep it between the marks.
void Choose_Position(int position, double w, double n, int* core_position, double* label_length) {
  if (position == -2 || position == 2) {
    *core_position = w > n ? (position < 0 ? -1 : 1) : 0;
    *label_length = 0;
  } else if (position == -1 || position == 1) {
    *core_position = position;
    *label_length = w;
  } else {
    *core_position = 0;
    *label_length = w;
  }
}

void Draw_End_Mark(double x, double y, double a, double h) {
  if (S.dimension_style & 8) {
    Print_To_Stream(S.stream, " 20  0\n");
    Draw_Picture_Filled_Circle(x, y, 0.075 / S.scale_x);
    Draw_Picture_Arc(x, y, 0.075 / S.scale_x, 0, 360);
    return;
  }
  const double d = 0.5656854249492381 * 1.5 * h;
  const double dx = std::cos(a + M_PI / 4) * d / S.scale_x;
  double dy = std::sin(a + M_PI / 4) * d / S.scale_y;
  if (S.y_reversed) dy = -dy;
  Draw_Picture_Line(x - dx, y - dy, x + dx, y + dy);
}

void Draw_Tick(double x, double y, double ca, double sa, double h) {
  Draw_Picture_Line(x - 4 * h * sa / S.scale_x, y + 4 * h * ca / S.scale_y,
                    x + 2 * h * sa / S.scale_x, y - 2 * h * ca / S.scale_y);
}

}  // namespace

void Set_Picture_Dimension_Style(int flags) { S.dimension_style = flags; }

void Set_Dimension_Label_Stagger_Off() { S.stagger_enabled = 0; }

void Set_Dimension_Label_Stagger_On() { S.stagger_enabled = 1; }

namespace {

// Where the reader reads a label along the line at the text angle: a label that the list viewer
// turns by half a turn to keep it readable (one whose angle lies past the vertical) is read the
// other way along its line.
double Reading_Angle() {
  double reading = S.text_angle - S.rotation;
  const double turn = std::remainder(reading * 180.0 / M_PI, 360.0);
  if (turn > 90.001 || turn < -89.999) reading += M_PI;
  return reading;
}

// The small tenths' centre from their number's centre along the reading, on the paper.
double Tenths_Along(const char* main, const char* sub, double size) {
  return 0.636 * size * (0.5 * Text_Length(main) + 0.75 * 0.5 * Text_Length(sub)) + 0.05 * size;
}

// The dimension line with its label. A label too long for its marks moves out past the marks'
// long arms, staggered; aside, it stands beyond their short arms on the line's other side,
// centred on the marks or, from_start, from the first mark on towards the second and past it.
double Dimension_Core(double x1, double y1, double x2, double y2, double h, const char* main, const char* sub,
                      double label_length, int position, bool aside, bool from_start = false) {
  Begin_Picture_Group();
  Rotate_Picture_Point(&x1, &y1);
  Rotate_Picture_Point(&x2, &y2);
  S.rotation = 0;
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
  if (!(length >= 0.01)) {
    End_Picture_Group();
    return 0;
  }
  Print_To_Stream(S.stream, " 4 %d\n", 1);
  Set_Plot_Pen(1);
  Set_Picture_Line_Pattern(0);
  Set_Plot_Line_Type(0);
  const double a = Calc_Line_Angle(x1, y1, x2, y2);
  const double ca = std::cos(a), sa = std::sin(a);
  Draw_Picture_Line(x1 - h * ca / S.scale_x, y1 - h * sa / S.scale_y, x2 + h * ca / S.scale_x,
                    y2 + h * sa / S.scale_y);
  const bool at_start = !(S.dimension_style & 1), at_end = !(S.dimension_style & 2);
  if (at_start) Draw_Tick(x1, y1, ca, sa, h);
  if (at_end) Draw_Tick(x2, y2, ca, sa, h);
  if (at_start) Draw_End_Mark(x1, y1, a, h);
  if (at_end) Draw_End_Mark(x2, y2, a, h);

  double label_angle = (a + (S.y_reversed ? M_PI : 0)) * S.handedness;
  for (int guard = 0; guard < 8 && label_angle >= 2 * M_PI; ++guard) label_angle -= 2 * M_PI;
  S.text_angle = label_angle;
  Set_Plot_Font(2);
  Print_To_Stream(S.stream, " 13 %lf\n", 2.1 * h);
  Print_To_Stream(S.stream, " 8 %d\n", 6);

  const char* main_text = main ? main : "";
  const double k = Text_Length(main_text);
  double t, result = 0;
  double ax, ay;
  if (label_length <= length || position != 0) {
    S.label_stagger = 0;
    t = 2 * h * 0.8 / S.scale_y;
    if (position == -1) {
      ax = x1 - sa * t - ca * k * h / S.scale_x;
      ay = y1 + ca * t - sa * k * h / S.scale_y;
    } else if (position == 1) {
      ax = x2 - sa * t + ca * k * h / S.scale_x;
      ay = y2 + ca * t + sa * k * h / S.scale_y;
    } else {
      ax = (x1 + x2) / 2 - sa * t;
      ay = (y1 + y2) / 2 + ca * t;
    }
  } else if (aside) {
    // The baseline beyond the short arm (2·h) by a gap, the text's ascent (its top faces the
    // line) in between.
    S.label_stagger = 0;
    t = -(2 * h + 0.75 * h + 0.928 * 2.1 * h) / S.scale_y;
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    if (from_start) {
      // The label's end towards the first mark (the tenths' where they are read that way) at
      // that mark: the piece beyond it is another dimension's.
      const double size = 2.1 * h, reading = Reading_Angle();
      double back = 0.5 * Picture_Text_Width_Em(main_text) * size;
      const double rx = std::cos(reading) / S.scale_x, ry = (S.y_reversed ? -1 : 1) * std::sin(reading) / S.scale_y;
      if (sub && sub[0] && sub[0] != ' ' && rx * (x2 - x1) + ry * (y2 - y1) < 0)
        back = Tenths_Along(main_text, sub, size) + 0.5 * 0.75 * size * Picture_Text_Width_Em(sub);
      const double paper = std::hypot((x2 - x1) * S.scale_x, (y2 - y1) * S.scale_y);
      if (paper > 1e-9) cx = x1 + (x2 - x1) * back / paper, cy = y1 + (y2 - y1) * back / paper;
    }
    ax = cx - sa * t;
    ay = cy + ca * t;
  } else {
    if (S.stagger_enabled == 0 || S.label_stagger == 0) {
      S.label_stagger = 1;
      t = 2 * h * 2.8 / S.scale_y;
      result = 2.0;
    } else {
      S.label_stagger = 0;
      t = 2 * h * 4.0 / S.scale_y;
      result = 3.2;
    }
    ax = (x1 + x2) / 2 - sa * t;
    ay = (y1 + y2) / 2 + ca * t;
  }
  Print_Picture_Text_Rotated(ax, ay, main_text);
  if (sub && sub[0]) {
    // The small tenths stand raised against the right end of their own number as it is read:
    // a label that the list viewer turns by half a turn to keep it readable (one whose angle
    // lies past the vertical) is read the other way along its line. The small label is centred
    // on its place, so that the turn leaves it there.
    const double reading = Reading_Angle(), size = 2.1 * h, along = Tenths_Along(main_text, sub, size);
    const double raise = 0.35 * size;
    // From the paper (y up) into the picture's units.
    const double px = std::cos(reading) * along - std::sin(reading) * raise;
    const double py = std::sin(reading) * along + std::cos(reading) * raise;
    const double bx = ax + px / S.scale_x, by = ay + (S.y_reversed ? -py : py) / S.scale_y;
    Print_To_Stream(S.stream, " 13 %lf\n", 0.75 * size);
    Print_Picture_Text_Rotated(bx, by, sub);
  }
  End_Picture_Group();
  return result;
}

// The length in drawing units: whole units as label, tenths as the small label.
double Dimension_Of_Length(double x1, double y1, double x2, double y2, double h, int position, bool aside,
                           bool from_start = false) {
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
  const double n = std::trunc(length + 0.0001);
  char main[32], sub[32];
  if (length - n < 0.05)
    std::snprintf(sub, sizeof sub, " ");
  else
    std::snprintf(sub, sizeof sub, "%.0lf", (length - n) * 10);
  std::snprintf(main, sizeof main, "%.0f", n);
  const double w = Text_Length(main) * 2 * h / S.scale_max;
  int core_position;
  double label_length;
  Choose_Position(position, w, n, &core_position, &label_length);
  if (aside) {
    // Between the marks when the label's own width in the viewer's font clears them by a
    // quarter of h either side: the tenths stand beyond the number's right end.
    const double size = 2.1 * h;
    const double tenths = sub[0] != ' ' ? 0.05 * size + 0.75 * size * Picture_Text_Width_Em(sub) : 0.0;
    label_length = (Picture_Text_Width_Em(main) * size + 2 * tenths + 0.5 * h) / S.scale_max;
  }
  return Dimension_Core(x1, y1, x2, y2, h, main, sub, label_length, core_position, aside, from_start);
}

// The letters a label shows: the markup byte and the code after it take no room.
double Shown_Length(const std::string& text) {
  double n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xCE) {
      ++i;
      continue;
    }
    ++n;
  }
  return n;
}

}  // namespace

double Draw_Picture_Dimension_Named(double x1, double y1, double x2, double y2, double h, const char* symbol,
                                    int position) {
  if (symbol == nullptr || *symbol == '\0') return Draw_Picture_Dimension(x1, y1, x2, y2, h, position);
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
  const double n = std::trunc(length + 0.0001);
  char number[32], sub[32];
  if (length - n < 0.05)
    std::snprintf(sub, sizeof sub, " ");
  else
    std::snprintf(sub, sizeof sub, "%.0lf", (length - n) * 10);
  std::snprintf(number, sizeof number, "%.0f", n);
  const std::string main = std::string(symbol) + " = " + number;
  const double w = Shown_Length(main) * 2 * h / S.scale_max;
  int core_position;
  double label_length;
  Choose_Position(position, w, n, &core_position, &label_length);
  return Dimension_Core(x1, y1, x2, y2, h, main.c_str(), sub, label_length, core_position, false);
}

double Draw_Picture_Dimension_Core(double x1, double y1, double x2, double y2, double h, const char* main,
                                   const char* sub, double label_length, int position) {
  return Dimension_Core(x1, y1, x2, y2, h, main, sub, label_length, position, false);
}

double Draw_Picture_Dimension(double x1, double y1, double x2, double y2, double h, int position) {
  return Dimension_Of_Length(x1, y1, x2, y2, h, position, false);
}

double Draw_Picture_Dimension_Aside(double x1, double y1, double x2, double y2, double h, bool from_start) {
  return Dimension_Of_Length(x1, y1, x2, y2, h, 0, true, from_start);
}

double Draw_Picture_Dimension_Offset(double x1, double y1, double x2, double y2, double d, double h,
                                     int position) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  const double dx = -d * std::sin(a), dy = d * std::cos(a);
  return Draw_Picture_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, position);
}

double Draw_Picture_Dimension_Scaled(int position, double x1, double y1, double x2, double y2,
                                     double h, double unit) {
  const double v = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1) / std::fabs(unit), 1);
  const double n = std::trunc(v + 0.0001);
  double m = n;
  char main[48], sub[32] = "";
  if (!(unit > 0)) {
    std::snprintf(sub, sizeof sub, "%.0lf", (v - n) * 10);
    unit = std::fabs(unit);
  } else if (v - n >= 0.74999) {
    m = Round_To_Decimals(v, 0);
  } else if (!(v - n < 0.25)) {
    std::snprintf(sub, sizeof sub, "5");
  }
  if (m < 100 || (S.dimension_style & 16))
    std::snprintf(main, sizeof main, "%.0f", m);
  else
    std::snprintf(main, sizeof main, "%.2f", m * 0.01);
  const double w = Text_Length(main) * 2 * h / (unit * S.scale_max);
  int core_position;
  double label_length;
  Choose_Position(position, w, m, &core_position, &label_length);
  if (position != -2 && position != 2) label_length = unit * w;  // a kept label length
  return Draw_Picture_Dimension_Core(x1, y1, x2, y2, h, main, sub, label_length, core_position);
}

double Draw_Picture_Dimension_Scaled_Guarded(double x1, double y1, double x2, double y2, double h,
                                             double unit, int position) {
  if (std::fabs(unit) < 0.00001) return 0;
  return Draw_Picture_Dimension_Scaled(position, x1, y1, x2, y2, h, unit);
}

double Draw_Picture_Dimension_Metres(double x1, double y1, double x2, double y2, double h) {
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
  if (!(length >= 0.01)) return 0;
  const double cm = 100 * length;
  const double n = std::trunc(cm + 0.0001);
  const double f = cm - n;
  const double f2 = Round_To_Decimals(f, 2);
  const bool half = f2 >= 0.25 && f2 < 0.74999;
  char main[48], sub[8] = "";
  if (length < 1 && !(S.dimension_style & 16)) {
    std::snprintf(main, sizeof main, "%.0f", cm);
    if (half) {
      std::snprintf(sub, sizeof sub, "5");
      std::snprintf(main, sizeof main, "%.0f", n);
    }
  } else {
    const double m = Round_To_Decimals(cm - 0.75 - n, 2) >= 0 ? n + 1 : n;
    std::snprintf(main, sizeof main, "%.2f", m * 0.01);
    if (half) {
      std::snprintf(sub, sizeof sub, "5");
      if (length < 1) std::snprintf(main, sizeof main, "%.0f", std::trunc(m * 0.01 + 0.0001));
    }
  }
  const double label_length = Text_Length(main) * 1.68 * h / S.scale_x;
  return Draw_Picture_Dimension_Core(x1, y1, x2, y2, h, main, sub, label_length, 0);
}

void Draw_Picture_Dimension_Chain(int n, const double* xs, const double* ys, double x1, double y1,
                                  double x2, double y2, double h) {
  if (n < 2 || !xs || !ys) return;
  double* px = nullptr;
  double* py = nullptr;
  Assign_Double_Array(n, &px, xs);
  Assign_Double_Array(n, &py, ys);
  Project_Points_Onto_Line(n, px, py, x1, y1, x2, y2);
  int* index = static_cast<int*>(Realloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(int), 0));
  if (Round_To_Decimals(std::fabs(x2 - x1), 5) == 0)
    Sort_Index_By_Values(n, py, index, y1 < y2 ? 1 : 0);
  else
    Sort_Index_By_Values(n, px, index, x1 < x2 ? 1 : 0);
  for (int i = 0; i + 1 < n; ++i)
    Draw_Picture_Dimension_Metres(px[index[i]], py[index[i]], px[index[i + 1]], py[index[i + 1]], h);
  Free_And_Clear(&index);
  Free_And_Clear(&px);
  Free_And_Clear(&py);
}

void Draw_Picture_Labelled_Double_Arrow(double x, double y, const char* label_x,
                                        const char* label_y, double size, double angle) {
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 4 %d\n", 4);
  Set_Picture_Line_Pattern(0);
  Set_Picture_Colour(55);
  Print_To_Stream(S.stream, " 13 %lf\n", size > 0.75 ? 0.25 * size : 0.1875);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  const double l = size / S.scale_max, m = 0.2 * l, o = m / 2;
  double ax[6] = {0, l - o, l, l - m, l - m, l}, ay[6] = {0, 0, 0, o, -o, -1.5 * m};
  double bx[6] = {0, 0, 0, -o, o, -1.5 * m}, by[6] = {0, l - o, l, l - m, l - m, l};
  for (int axis = 0; axis < 2; ++axis) {
    double* xs = axis == 0 ? ax : bx;
    double* ys = axis == 0 ? ay : by;
    Inverse_Transform_Point_Arrays(xs, ys, 6, x, y, angle, 1);
    Draw_Picture_Line(xs[0], ys[0], xs[1], ys[1]);
    if (S.colour_output) Write_Picture_Filled_Triangle(xs + 2, ys + 2);
    Print_Picture_Text_Centred(xs[5], ys[5], axis == 0 ? label_x : label_y);
  }
  End_Picture_Group();
}

namespace {

void Axis_Arrow(double x, double y, double length, const char* label, bool along_y) {
  if (S.mirror_mode == 2) length = -length;
  const double m = 0.15 * length;
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 4 %d\n", 2);
  Set_Picture_Line_Pattern(0);
  Set_Picture_Colour(55);
  if (!along_y) {
    Draw_Picture_Line(x + m, y, x + length, y);
    if (S.colour_output) {
      double xs[3] = {x, x + m, x + m}, ys[3] = {y, y + m / 2, y - m / 2};
      Write_Picture_Filled_Triangle(xs, ys);
    }
  } else {
    Draw_Picture_Line(x, y + m, x, y + length);
    if (S.colour_output) {
      double xs[3] = {x, x + m / 2, x - m / 2}, ys[3] = {y, y + m, y + m};
      Write_Picture_Filled_Triangle(xs, ys);
    }
  }
  Print_To_Stream(S.stream, " 13 %lf\n", 0.22);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  if (!along_y)
    Print_Picture_Text_Rotated_Aligned(x + length + 1.5 * m, y, 2, 4, "%s", label ? label : "");
  else
    Print_Picture_Text_Rotated_Aligned(x, y + length + 1.5 * m, 4, 4, "%s", label ? label : "");
  End_Picture_Group();
}

}  // namespace

void Draw_Picture_Axis_Arrow(double x, double y, double length, const char* label) {
  Axis_Arrow(x, y, length, label, false);
}

void Draw_Picture_Axis_Arrow_Inline(double x, double y, double length, const char* label) {
  Axis_Arrow(x, y, length, label, true);
}

void Draw_Picture_Centre_Line_Symbol(double x1, double y1, double x2, double y2, double e,
                                     const char* label1, const char* label2) {
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 6 %lf\n", 0.025);
  Print_To_Stream(S.stream, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
  const double a = Calc_Line_Angle(x1, y1, x2, y2);
  const double lx = -2 * e * std::sin(a) / S.scale_x, ly = 2 * e * std::cos(a) / S.scale_y;
  if (label1) Draw_Picture_Line(x1 + lx, y1 + ly, x1, y1);
  Draw_Picture_Line(x1, y1, x2, y2);
  if (label2) Draw_Picture_Line(x2, y2, x2 + lx, y2 + ly);
  Set_Picture_Colour(64);
  Set_Picture_Line_Pattern(0);
  if (S.colour_output) {
    double k = 0.26 / S.scale_max;
    if (e > 0) k = -k;
    const double d60 = M_PI / 3, d120 = 2 * M_PI / 3;
    if (label1) {
      double xs[3] = {x1, x1 + k * std::cos(a + d120), x1 + k * std::cos(a + d60)};
      double ys[3] = {y1, y1 + k * std::sin(a + d120), y1 + k * std::sin(a + d60)};
      Write_Picture_Filled_Triangle(xs, ys);
    }
    if (label2) {
      double xs[3] = {x2, x2 - k * std::cos(a - d60), x2 - k * std::cos(a - d120)};
      double ys[3] = {y2, y2 - k * std::sin(a - d60), y2 - k * std::sin(a - d120)};
      Write_Picture_Filled_Triangle(xs, ys);
    }
  }
  Print_To_Stream(S.stream, " 13 %lf\n", 0.25);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  const double side = e < 0 ? -1.0 : 1.0;
  for (int end = 0; end < 2; ++end) {
    const char* label = end == 0 ? label1 : label2;
    if (!label || !label[0]) continue;
    const double d = side * (Text_Length(label) + 0.5) * 0.09259259259259259 / S.scale_x;
    const double bx = (end == 0 ? x1 : x2) + lx, by = (end == 0 ? y1 : y2) + ly;
    Print_Picture_Text_Rotated(bx - d * std::sin(a), by + d * std::cos(a), label);
  }
  End_Picture_Group();
}
