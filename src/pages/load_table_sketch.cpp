#include "pages/load_table_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/window_drawing.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Height = 2.5;  // cm, as the list's sketch

// The sketch in the list's paper centimetres (y upwards) on the screen rectangle.
struct Frame {
  double k = 1, ox = 0, oy = 0;
  int X(double x) const { return static_cast<int>(std::lround(ox + k * x)); }
  int Y(double y) const { return static_cast<int>(std::lround(oy + k * (Height - y))); }
};

// Mirrors the x of the left-side sketches about the sketch's middle.
struct Sketch {
  Frame f;
  double w;
  bool mirror;
  double Mx(double x) const { return mirror ? w - x : x; }
  void Line(double x1, double y1, double x2, double y2, int width) const {
    pxTkLn(f.X(Mx(x1)), f.Y(y1), f.X(Mx(x2)), f.Y(y2), width);
  }
  void Head(double x, double y, double angle) const {
    const double l = 0.22, s = 0.08;
    const double c = std::cos(angle), n = std::sin(angle);
    const double px[3] = {x, x - l * c - s * n, x - l * c + s * n};
    const double py[3] = {y, y - l * n + s * c, y - l * n - s * c};
    int xs[3], ys[3];
    for (int i = 0; i < 3; ++i) xs[i] = f.X(Mx(px[i])), ys[i] = f.Y(py[i]);
    pxFill(3, xs, ys);
  }
  // An arrow from (x1, y1) to its head at (x2, y2), the points before mirroring.
  void Arrow(double x1, double y1, double x2, double y2) const {
    Line(x1, y1, x2, y2, 2);
    Head(x2, y2, std::atan2(y2 - y1, x2 - x1));
  }
  // Three quarters of a circle about (cx, cy), counter-clockwise on paper when turn > 0.
  void Moment(double cx, double cy, double r, double from_deg, int turn) const {
    const int steps = 18;
    const double span = 270.0 * (turn > 0 ? 1 : -1);
    double px = 0, py = 0;
    for (int i = 0; i <= steps; ++i) {
      const double a = (from_deg + span * i / steps) * Pi / 180.0;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (i > 0) Line(px, py, x, y, 2);
      px = x;
      py = y;
    }
    const double end = (from_deg + span) * Pi / 180.0 + (turn > 0 ? Pi / 2 : -Pi / 2);
    Head(px, py, end);
  }
  void Member(double x1, double y1, double x2, double y2, double d) const {
    const double l = std::hypot(x2 - x1, y2 - y1);
    const double nx = -(y2 - y1) / l * d / 2, ny = (x2 - x1) / l * d / 2;
    Line(x1 + nx, y1 + ny, x2 + nx, y2 + ny, 2);
    Line(x1 - nx, y1 - ny, x2 - nx, y2 - ny, 2);
  }
  void Axis(double x1, double y1, double x2, double y2) const {
    pxFgc(Nearest_Color_Index(110, 110, 110));
    pxSLn(2);
    Line(x1, y1, x2, y2, 1);
    pxSLn(0);
    pxFgc(Nearest_Color_Index(0, 0, 0));
  }
  // Text aligned as the list's picture texts: h 1 left, 2 centre, 4 right (of the unmirrored
  // sketch; a mirrored sketch swaps left and right); v 0 bottom, 8 middle, 24 top.
  void Text(double x, double y, int h, int v, const char* text) const {
    if (mirror && h != 2) h = h == 1 ? 4 : 1;
    const int px = f.X(Mx(x)), py = f.Y(y);
    pxBTxt(px, py, px, py, text, static_cast<int>(std::strlen(text)), 200 + h + v);
  }
};

// Column and beams of the joint; returns the node.
void Draw_Joint(const Sketch& s, Load_Sketch_Joint j, double* nx, double* ny) {
  const double w = s.w, h = Height;
  const double cy = h * 0.55;
  double cx = w * 0.3;
  switch (j) {
    case Load_Sketch_Joint::Right_Beam:
    case Load_Sketch_Joint::Left_Beam:
      s.Member(cx, 0.2, cx, h - 0.2, 0.45);
      s.Member(cx + 0.23, cy, w - 0.1, cy, 0.4);
      break;
    case Load_Sketch_Joint::Both_Beams:
      cx = w * 0.5;
      s.Member(cx, 0.2, cx, h - 0.2, 0.45);
      s.Member(0.1, cy, cx - 0.23, cy, 0.4);
      s.Member(cx + 0.23, cy, w - 0.1, cy, 0.4);
      break;
    case Load_Sketch_Joint::Splice:
      cx = w * 0.5;
      s.Member(0.1, cy, cx - 0.04, cy, 0.4);
      s.Member(cx + 0.04, cy, w - 0.1, cy, 0.4);
      s.Line(cx - 0.04, cy - 0.35, cx - 0.04, cy + 0.35, 2);  // the plates of the splice
      s.Line(cx + 0.04, cy - 0.35, cx + 0.04, cy + 0.35, 2);
      break;
    case Load_Sketch_Joint::T_Joint:
      cx = w * 0.5;
      s.Member(0.1, h - 0.5, w - 0.1, h - 0.5, 0.4);
      s.Member(cx, 0.2, cx, h - 0.7, 0.4);
      *nx = cx;
      *ny = h - 0.5;
      s.Axis(0.1, *ny, w - 0.1, *ny);
      return;
    case Load_Sketch_Joint::Corner:
    case Load_Sketch_Joint::Left_Corner:
      s.Member(cx, 0.2, cx, cy + 0.2, 0.45);
      s.Member(cx - 0.23, cy, w - 0.1, cy, 0.4);
      break;
  }
  *nx = cx;
  *ny = cy;
  s.Axis(0.1, cy, w - 0.1, cy);
  if (j != Load_Sketch_Joint::Splice) s.Axis(cx, 0.1, cx, h - 0.1);
}

// The positive forces at the beam's end x: tension away from the joint, compression towards
// it; the shear downwards (upwards with shear_up); the moment turning as its convention
// bends the beam.
void Draw_Forces(const Sketch& s, double x, double ny, bool statics, bool shear_up) {
  const int black = Nearest_Color_Index(0, 0, 0);
  pxFgc(Nearest_Color_Index(200, 0, 0));
  if (statics) s.Arrow(x, ny, x + 0.9, ny);
  else s.Arrow(x + 0.9, ny, x, ny);
  if (shear_up) s.Arrow(x + 0.6, ny - 0.45, x + 0.6, ny + 0.45);
  else s.Arrow(x + 0.6, ny + 0.45, x + 0.6, ny - 0.45);
  s.Moment(x, ny, 0.3, 100, statics ? -1 : 1);
  pxFgc(black);
  s.Text(x + 0.95, ny + 0.08, 1, 0, "N");
  if (shear_up) s.Text(x + 0.68, ny + 0.5, 1, 0, "V");
  else s.Text(x + 0.68, ny - 0.5, 1, 24, "V");
  s.Text(x, ny + 0.36, 2, 0, "M");  // over the moment's arc, clear of the column's face
}

double Width_Of(Load_Sketch_Joint j) {
  const bool wide = j == Load_Sketch_Joint::Both_Beams || j == Load_Sketch_Joint::T_Joint ||
                    j == Load_Sketch_Joint::Corner || j == Load_Sketch_Joint::Left_Corner;
  return wide ? 4.0 : 3.0;
}

constexpr double Margin = 6;

}  // namespace

int Load_Sign_Sketch_Height(Load_Sketch_Joint joint, int width) {
  const double k = (width - 2 * Margin) / Width_Of(joint);
  return k > 0 ? static_cast<int>(std::ceil(k * Height + 2 * Margin)) : 0;
}

void Draw_Load_Sign_Sketch(int x0, int y0, int x1, int y1, void* data) {
  const auto* rec = static_cast<const Load_Sketch_Rec*>(data);
  if (rec == nullptr || x1 <= x0 || y1 <= y0) return;
  const Load_Sketch_Joint j = rec->joint;
  Sketch s;
  s.w = Width_Of(j);
  s.mirror = j == Load_Sketch_Joint::Left_Beam || j == Load_Sketch_Joint::Left_Corner;
  s.f.k = std::min((x1 - x0 - 2 * Margin) / s.w, (y1 - y0 - 2 * Margin) / Height);
  if (s.f.k <= 0) return;
  s.f.ox = x0 + (x1 - x0 - s.f.k * s.w) / 2;
  s.f.oy = y0 + (y1 - y0 - s.f.k * Height) / 2;

  const int saved_colour = pxQFgc();
  const int black = Nearest_Color_Index(0, 0, 0);
  pxFgc(Nearest_Color_Index(130, 130, 130));
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
  pxFgc(black);
  double nx = 0, ny = 0;
  Draw_Joint(s, j, &nx, &ny);
  const double x = nx + (j == Load_Sketch_Joint::Splice ? 0.2 : 0.35);
  Pop_RFont(4097);
  // The axes, x to the right and z downwards, in the upper corner away from the beam's end.
  Sketch axes = s;
  axes.mirror = false;
  pxFgc(Nearest_Color_Index(0, 0, 160));
  const double ox = s.mirror ? s.w - 0.75 : 0.15, oy = Height - 0.15;
  axes.Arrow(ox, oy, ox + 0.55, oy);
  axes.Arrow(ox, oy, ox, oy - 0.55);
  pxFgc(black);
  axes.Text(ox + 0.6, oy, 1, 8, "x");
  axes.Text(ox + 0.07, oy - 0.55, 1, 0, "z");
  Draw_Forces(s, x, ny, rec->statics != 0, false);
  // The left beam of a two-sided joint: its forces mirrored, except that the frame analysis
  // counts its shear the other way (the verification turns its V over for that convention).
  if (j == Load_Sketch_Joint::Both_Beams) {
    Sketch left = s;
    left.mirror = true;
    Draw_Forces(left, x, ny, rec->statics != 0, rec->statics != 0);
  }
  Push_RFont();
  pxFgc(saved_colour);
}
