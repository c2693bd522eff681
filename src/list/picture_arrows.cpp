#include "list/picture_arrows.h"

#include <cmath>
#include <cstring>

#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"

namespace {

Picture_State_Rec& S = Picture_State;

constexpr double Degrees = 57.29577951308232;
// Stations and arrows of one drawing at most; a longer walk comes only from a broken size.
constexpr int Max_Stations = 10000;

// A paper length in drawing units: divided by the scale, 0 without a scale.
double Paper(double length, double scale) { return scale != 0 ? length / scale : 0; }

int Station_Count(double v, int least) {
  if (!(v >= least)) return least;  // also a value that is not a number
  if (v >= Max_Stations) return Max_Stations;
  return static_cast<int>(v);
}

// Tip, first and second head corner, tail, head base and label point, turned counter-clockwise
// by the angle and moved to the tip.
struct Arrow_Points {
  double x[6], y[6];
};

Arrow_Points Arrow_Shape(double x, double y, double angle, double L, double a, double b) {
  Arrow_Points p = {{0, -a, -a, -L, -a, -L - b}, {0, -b / 2, b / 2, 0, 0, 0}};
  Inverse_Transform_Point_Arrays(p.x, p.y, 6, 0, 0, angle, 1);
  Inverse_Transform_Point_Arrays(p.x, p.y, 6, x, y, 0, 1);
  return p;
}

void Draw_Arrow_Body(const Arrow_Points& p, int style) {
  switch (style) {
    case 0:
      Draw_Picture_Line(p.x[0], p.y[0], p.x[3], p.y[3]);
      Draw_Picture_Line(p.x[0], p.y[0], p.x[1], p.y[1]);
      Draw_Picture_Line(p.x[0], p.y[0], p.x[2], p.y[2]);
      break;
    case 1:
      Draw_Picture_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
      Draw_Picture_Polyline(3, p.x, p.y);
      break;
    case 2: {
      Set_Picture_Colour(55);
      Draw_Picture_Line(p.x[4], p.y[4], p.x[3], p.y[3]);
      if (S.colour_output) {
        double tx[3] = {p.x[0], p.x[1], p.x[2]}, ty[3] = {p.y[0], p.y[1], p.y[2]};
        Write_Picture_Filled_Triangle(tx, ty);
      }
      break;
    }
    default:
      break;
  }
}

void Write_Solid_Pattern() { Print_To_Stream(S.stream, " 38 %d %s %d\n", 0, " ", 0); }

// Group, weight 2, solid lines, colour 55 and the text records that both bands begin with.
void Begin_Band(double text_height) {
  Begin_Picture_Group();
  Print_To_Stream(S.stream, " 4 %d\n", 2);
  Write_Solid_Pattern();
  Set_Picture_Colour(55);
  Print_To_Stream(S.stream, " 13 %lf\n", text_height);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
}

// The cleared label box and the label, centred at (cx, cy).
void Band_Label(double cx, double cy, double text_height, const char* text) {
  if (!text) text = "";
  Set_Picture_Colour(0);
  const double w = Paper(text_height * static_cast<double>(std::strlen(text)) * 0.75, S.scale_max);
  const double b = Paper(1.3 * text_height, S.scale_max);
  Draw_Picture_Filled_Rectangle(cx - w / 2, cy - b / 2, cx + w / 2, cy + b / 2);
  S.text_angle = 0;
  Print_Picture_Text_Rotated(cx, cy, text);
}

struct Line_Walk {
  double x1, y1, x2, y2, L;
  int n;
  double px(int k) const { return x1 + k * (x2 - x1) / n; }
  double py(int k) const { return y1 + k * (y2 - y1) / n; }
};

bool Make_Walk(double x1, double y1, double x2, double y2, double per_length, Line_Walk* w) {
  const double L = std::hypot(x2 - x1, y2 - y1);
  if (!(L > 0) || !std::isfinite(L)) return false;
  *w = {x1, y1, x2, y2, L, Station_Count(L * per_length, 1)};
  return true;
}

double Value_At(double u1, double u2, int k, int n) { return u1 + k * (u2 - u1) / n; }

}  // namespace

void Draw_Picture_Arrow_Symbol(double x, double y, double angle, double L, double a, double b,
                               int style) {
  Begin_Picture_Group();
  Draw_Arrow_Body(Arrow_Shape(x, y, angle, L, a, b), style);
  End_Picture_Group();
}

void Draw_Picture_Labelled_Arrow(double x, double y, double angle, double L, double a, double b,
                                 int style, double h, const char* text) {
  if (angle < 0 && std::isfinite(angle)) {
    angle = std::fmod(angle, 2 * M_PI);
    if (angle < 0) angle += 2 * M_PI;
  }
  Begin_Picture_Group();
  const Arrow_Points p = Arrow_Shape(x, y, angle, L, a, b);
  Draw_Arrow_Body(p, style);
  Print_To_Stream(S.stream, " 13 %lf\n", h);
  Print_To_Stream(S.stream, " 8 %d\n", 6);
  S.text_angle = 0;
  int vertical = 4, horizontal = 1;
  if (angle >= M_PI / 4 && angle < 3 * M_PI / 4) {
    vertical = 2, horizontal = 4;
  } else if (angle >= 3 * M_PI / 4 && angle < 5 * M_PI / 4) {
    vertical = 4, horizontal = 3;
  } else if (angle >= 5 * M_PI / 4 && angle < 7 * M_PI / 4) {
    vertical = 0, horizontal = 4;
  }
  Print_Picture_Text_Rotated_Aligned(p.x[5], p.y[5], vertical, horizontal, "%s", text ? text : "");
  End_Picture_Group();
}

void Draw_Picture_Arrow_Between(double x1, double y1, double x2, double y2, double a, double b,
                                int style) {
  Draw_Picture_Arrow_Symbol(x1, y1, std::atan2(y2 - y1, x2 - x1) + M_PI,
                            std::hypot(x2 - x1, y2 - y1), a, b, style);
}

void Draw_Picture_Arc_Arrow(double cx, double cy, double r, double start, double end, double a,
                            double b, int style, double h, const char* text) {
  Begin_Picture_Group();
  Draw_Picture_Arc(cx, cy, 2 * std::fabs(r), start * Degrees, (end - start) * Degrees);
  const double tangent = end + M_PI / 2;
  Draw_Picture_Labelled_Arrow(cx + r * std::cos(end) + a * std::cos(tangent),
                              cy + r * std::sin(end) + a * std::sin(tangent), tangent, a, a, b,
                              style, h, text);
  End_Picture_Group();
}

void Draw_Picture_Arrow_Band(double x1, double y1, double x2, double y2, double height,
                             double text_height, const char* text) {
  if (!(std::fabs(x2 - x1) >= 0.00001)) return;
  const int n = Station_Count((x2 - x1) * 5 * S.scale_max + 0.0001, 2);
  Begin_Band(text_height);
  for (int i = 0; i <= n; ++i)
    Draw_Picture_Labelled_Arrow(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n, -M_PI / 2, height,
                                0.15 * height, 0.15 * height, 2, text_height, "");
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1, y1 + height, x2, y2 + height);
  Band_Label((x1 + x2) / 2, (y1 + y2 + height) / 2, text_height, text);
  End_Picture_Group();
}

void Draw_Picture_Tapered_Arrow_Band(double x1, double y1, double x2, double y2,
                                     double start_height, double end_height, double text_height,
                                     const char* text) {
  if (!(std::fabs(x2 - x1) >= 0.00001)) return;
  const int n = Station_Count((x2 - x1) * 0.5 * S.scale_max + 0.0001, 2);
  const double f = start_height, e = end_height;
  Begin_Band(text_height);
  for (int i = 0; i <= n; ++i) {
    const double sx = x1 + i * (x2 - x1) / n, sy = y1 + i * (y2 - y1) / n;
    const double h = f + i * (e - f) / n;
    Begin_Picture_Group();
    Set_Picture_Colour(55);
    Draw_Picture_Line(sx, sy + 0.15 * h, sx, sy + h);
    if (S.colour_output) {
      double tx[3] = {sx, sx - 0.075 * h, sx + 0.075 * h};
      double ty[3] = {sy, sy + 0.15 * h, sy + 0.15 * h};
      Write_Picture_Filled_Triangle(tx, ty);
    }
    End_Picture_Group();
  }
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1, y1 + f, x2, y2 + e);
  // The label at half the mean height of the band above the middle of the line.
  Band_Label((x1 + x2) / 2, (y1 + y2) / 2 + (f + e) / 4, text_height, text);
  End_Picture_Group();
}

void Draw_Picture_Line_Arrows_Along(double x1, double y1, double x2, double y2,
                                    double start_value, double end_value) {
  Line_Walk w;
  if (!Make_Walk(x1, y1, x2, y2, 0.0033333333333333335, &w)) return;
  Draw_Picture_Line(x1, y1, x2, y2);
  const double hl = 0.35 * w.L / w.n, hw = 0.22 * w.L / w.n;
  for (int k = 0; k <= w.n; ++k) {
    const double u = Value_At(start_value, end_value, k, w.n);
    if (std::fabs(u) <= 0.000001 && end_value == 0) break;
    if (u < 0)
      Draw_Picture_Open_Arrow(w.px(k), w.py(k), w.px(k + 1), w.py(k + 1), hl, hw);
    else
      Draw_Picture_Open_Arrow(w.px(k + 1), w.py(k + 1), w.px(k), w.py(k), hl, hw);
  }
}

void Draw_Picture_Line_Arrows_X(double x1, double y1, double x2, double y2, double start_value,
                                double end_value) {
  Line_Walk w;
  if (!Make_Walk(x1, y1, x2, y2, 0.005, &w)) return;
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1 - start_value, y1, x2 - end_value, y2);
  for (int k = 0; k <= w.n; ++k) {
    const double u = Value_At(start_value, end_value, k, w.n);
    Draw_Picture_Open_Arrow(w.px(k), w.py(k), w.px(k) - u, w.py(k), 0.35 * u, 0.2 * w.L / w.n);
  }
}

void Draw_Picture_Line_Arrows_Y(double x1, double y1, double x2, double y2, double start_value,
                                double end_value) {
  Line_Walk w;
  if (!Make_Walk(x1, y1, x2, y2, 0.005, &w)) return;
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1, y1 + start_value, x2, y2 + end_value);
  for (int k = 0; k <= w.n; ++k) {
    const double u = Value_At(start_value, end_value, k, w.n);
    Draw_Picture_Open_Arrow(w.px(k), w.py(k), w.px(k), w.py(k) + u, 0.35 * u, 0.2 * w.L / w.n);
  }
}

void Draw_Picture_Line_Arrows_Normal(double x1, double y1, double x2, double y2,
                                     double start_value, double end_value) {
  Line_Walk w;
  if (!Make_Walk(x1, y1, x2, y2, 0.005, &w)) return;
  const double nx = -(y2 - y1) / w.L, ny = (x2 - x1) / w.L;
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1, y1, x2, y2);
  Draw_Picture_Line(x1 + start_value * nx, y1 + start_value * ny, x2 + end_value * nx,
                    y2 + end_value * ny);
  for (int k = 0; k <= w.n; ++k) {
    const double u = Value_At(start_value, end_value, k, w.n);
    Draw_Picture_Open_Arrow(w.px(k), w.py(k), w.px(k) + u * nx, w.py(k) + u * ny, 0.35 * u,
                            0.22 * w.L / w.n);
  }
}
