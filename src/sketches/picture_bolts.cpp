#include "sketches/picture_bolts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"
#include "sketches/picture_plates.h"

namespace {

std::vector<Drawn_Bolt_Area> Bolt_Areas;

// Collects the extent of what one bolt draws (the picture's bounds, widened by every filled
// piece) and gives the picture its bounds back widened by the bolt.
class Bolt_Extent {
 public:
  Bolt_Extent() {
    for (int i = 0; i < 4; ++i) saved_[i] = Picture_State.bounds[i];
    Picture_State.bounds[0] = Picture_State.bounds[1] = 1e100;
    Picture_State.bounds[2] = Picture_State.bounds[3] = -1e100;
  }
  ~Bolt_Extent() {
    double* b = Picture_State.bounds;
    if (b[0] <= b[2] && b[1] <= b[3]) {
      // A drawing is cleared at its start; a run of sketches without one keeps a bounded list.
      if (Bolt_Areas.size() >= 4096) Bolt_Areas.clear();
      Bolt_Areas.push_back({b[0], b[1], b[2], b[3]});
    }
    b[0] = std::min(b[0], saved_[0]);
    b[1] = std::min(b[1], saved_[1]);
    b[2] = std::max(b[2], saved_[2]);
    b[3] = std::max(b[3], saved_[3]);
  }
  Bolt_Extent(const Bolt_Extent&) = delete;
  Bolt_Extent& operator=(const Bolt_Extent&) = delete;

 private:
  double saved_[4];
};

}  // namespace

const std::vector<Drawn_Bolt_Area>& Drawn_Bolt_Areas() { return Bolt_Areas; }
void Clear_Drawn_Bolt_Areas() { Bolt_Areas.clear(); }

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Black = 0, Washer_Brown = 13, Grey = 2;

int Outline_Of(int mode, int colour) { return mode >= 0 ? Black : colour; }

// Where a point of the head figure lies: u along the bolt from (x, y), v across it.
struct Head_Frame {
  double x, y;
  int axis;  // 0 along +x, 1 along −y, 2 turned
  double angle;
  void Map(double u, double v, double* px, double* py) const {
    if (axis == 1) {
      *px = x + v, *py = y - u;
      return;
    }
    *px = x + u, *py = y + v;
    if (axis == 2) Rotate_One_Point_About(px, py, x, y, angle);
  }
};

void Head_Figure(const Head_Frame& f, int colour, int fill_code, double flat, double far_chamfer,
                 double near_chamfer, double width, double c, int mode) {
  const double q = width / 4, a = near_chamfer, b = near_chamfer + flat, e = b + far_chamfer;
  double us[8], vs[8];
  Bolt_Head_Figure_Points(flat, far_chamfer, near_chamfer, width, c, us, vs);
  double xs[8], ys[8];
  for (int i = 0; i < 8; ++i) f.Map(us[i], vs[i], &xs[i], &ys[i]);
  const int outline = Outline_Of(mode, colour);
  Begin_Picture_Group();
  Set_Picture_Colour(fill_code);
  Set_Picture_Colour_By_Index(colour);
  double fx[8], fy[8];
  for (int i = 0; i < 8; ++i) fx[i] = xs[i], fy[i] = ys[i];
  Draw_Picture_Filled_Polygon(8, fx, fy);
  Set_Picture_Colour_By_Index(outline);
  Draw_Picture_Polyline(8, xs, ys);
  Set_Picture_Colour_By_Index(outline);
  auto line = [&](double u1, double v1, double u2, double v2) {
    double x1, y1, x2, y2;
    f.Map(u1, v1, &x1, &y1);
    f.Map(u2, v2, &x2, &y2);
    Draw_Picture_Line(x1, y1, x2, y2);
  };
  for (const double s : {-q, q}) {
    line(a, s, b, s);
    if (far_chamfer > 0) {
      line(b, s, e, s - c);
      line(b, s, e, s + c);
    }
    if (near_chamfer > 0) {
      line(a, s, 0, s - c);
      line(a, s, 0, s + c);
    }
  }
  End_Picture_Group();
}

// Filled in the colour, outlined (closed) in the outline colour.
void Filled_Outlined(int n, double* xs, double* ys, int fill_index, int outline) {
  double fx[8], fy[8];
  for (int i = 0; i < n; ++i) fx[i] = xs[i], fy[i] = ys[i];
  Set_Picture_Colour_By_Index(fill_index);
  Draw_Picture_Filled_Polygon(n, fx, fy);
  Set_Picture_Colour_By_Index(outline);
  Draw_Picture_Polyline(n, xs, ys);
}

void Regular_Polygon(int corners, int fill_colour, int fill_code, int line_weight, double x, double y, double r,
                     int line_colour) {
  if (!(r >= 0.1) || (fill_colour < 0 && line_colour < 0)) return;
  double xs[16], ys[16];
  for (int k = 0; k < corners; ++k) {
    const double a = k * 2 * Pi / corners;
    xs[k] = x + r * Snap_Unit_Value(std::sin(a));
    ys[k] = y + r * Snap_Unit_Value(std::cos(a));
  }
  Begin_Picture_Group();
  if (fill_colour >= 0) {
    double fx[16], fy[16];
    for (int k = 0; k < corners; ++k) fx[k] = xs[k], fy[k] = ys[k];
    Set_Picture_Colour_By_Index(fill_colour);
    Set_Picture_Colour(fill_code);
    Draw_Picture_Filled_Polygon(corners, fx, fy);
    Print_To_Stream(Picture_State.stream, " 4 %d\n", 1);
  }
  if (line_colour >= 0) {
    if (line_weight >= 0) {
      Print_To_Stream(Picture_State.stream, " 4 %d\n", line_weight);
      Set_Picture_Colour_By_Index(line_colour);
    }
    Draw_Picture_Polyline(corners, xs, ys);
  }
  End_Picture_Group();
}

}  // namespace

void Plot_Bolt_Head_Side(int axis, int colour, int fill_code, double x, double y, double flat, double far_chamfer,
                         double near_chamfer, double width, int mode) {
  const Head_Frame f{x, y, axis & 1, 0.0};
  Head_Figure(f, colour, fill_code, flat, far_chamfer, near_chamfer, width, width / 12, mode);
}

void Plot_Bolt_Head_Rotated(int colour, int fill_code, int mode, double x, double y, double flat, double far_chamfer,
                            double near_chamfer, double width, double angle) {
  const Head_Frame f{x, y, 2, angle};
  Head_Figure(f, colour, fill_code, flat, far_chamfer, near_chamfer, width, std::trunc(width / 12), mode);
}

void Bolt_Head_Figure_Points(double flat, double far_chamfer, double near_chamfer, double width, double c, double* us,
                             double* vs) {
  const double w = width / 2, a = near_chamfer, b = near_chamfer + flat, e = b + far_chamfer;
  const double u[8] = {a, b, e, e, b, a, 0, 0}, v[8] = {-w, -w, -w + c, w - c, w, w, w - c, -w + c};
  for (int i = 0; i < 8; ++i) us[i] = u[i], vs[i] = v[i];
}

void Bolt_End_Figure_Points(int axis, double x, double y, double diameter, double length, double k, double* xs,
                            double* ys) {
  const double sg = length > 0 ? 1.0 : -1.0, h = diameter / 2;
  if ((axis & 1) == 0) {
    const double a[6] = {x, x - length, x - length - sg * k, x - length - sg * k, x - length, x};
    const double b[6] = {y - h, y - h, y - h + k, y + h - k, y + h, y + h};
    for (int i = 0; i < 6; ++i) xs[i] = a[i], ys[i] = b[i];
  } else {
    const double a[6] = {x - h, x - h, x - h + k, x + h - k, x + h, x + h};
    const double b[6] = {y, y + length, y + length + sg * k, y + length + sg * k, y + length, y};
    for (int i = 0; i < 6; ++i) xs[i] = a[i], ys[i] = b[i];
  }
}

void Plot_Bolt_End(int axis, int colour, int fill_code, double x, double y, double diameter, double length, int mode) {
  double xs[6], ys[6];
  Bolt_End_Figure_Points(axis, x, y, diameter, length, 0.15 * diameter, xs, ys);
  Begin_Picture_Group();
  Set_Picture_Colour_By_Index(colour);
  Set_Picture_Colour(fill_code);
  double fx[6], fy[6];
  for (int i = 0; i < 6; ++i) fx[i] = xs[i], fy[i] = ys[i];
  Draw_Picture_Filled_Polygon(6, fx, fy);
  Set_Picture_Colour_By_Index(Outline_Of(mode, colour));
  Draw_Picture_Polyline(6, xs, ys);
  End_Picture_Group();
}

int Bolt_Side_View_Layout_Of(double x1, double y1, double x2, double y2, double f, double h, double l, double m,
                             double o, double r, int direction, Bolt_Side_View_Layout* k) {
  if (direction < 0 || direction > 3) return 1;
  k->axis = direction & 1;
  if (k->axis == 0) {
    k->shank[0] = x1 + m, k->shank[1] = y1 - f, k->shank[2] = x2 - o, k->shank[3] = y2 + f;
  } else {
    k->shank[0] = x1 - f, k->shank[2] = x2 + f;
    k->shank[1] = direction == 1 ? y1 - m : y1 - o, k->shank[3] = direction == 1 ? y2 + o : y2 + m;
  }
  const auto set = [](double* rect, double a, double b, double c, double d) {
    rect[0] = a, rect[1] = b, rect[2] = c, rect[3] = d;
  };
  switch (direction) {
    case 0:
      set(k->washer_head, x1, y1 - r, x1 + m, y2 + r);
      set(k->washer_nut, x2, y2 - r, x2 - o, y2 + r);
      k->head_x = x1 + m, k->head_y = y1, k->head_chamfer_far = 1;
      k->end_x = x2 - o - l, k->end_y = y2, k->end_sign = 1, k->nut_x = x2 - o - l, k->nut_y = y2;
      break;
    case 1:
      set(k->washer_head, x1 - r, y1, x2 + r, y1 - m);
      set(k->washer_nut, x1 - r, y2, x2 + r, y2 + o);
      k->head_x = x1, k->head_y = y1 - m, k->head_chamfer_far = 1;
      k->end_x = x1, k->end_y = y2 + o + l, k->end_sign = 1, k->nut_x = x1, k->nut_y = y2 + o + l;
      break;
    case 2:
      set(k->washer_head, x2, y1 - r, x2 - m, y2 + r);
      set(k->washer_nut, x1, y2 - r, x1 + o, y2 + r);
      k->head_x = x2 - m - h, k->head_y = y1, k->head_chamfer_far = 0;
      k->end_x = x1 + o + l, k->end_y = y2, k->end_sign = -1, k->nut_x = x1 + o, k->nut_y = y2;
      break;
    default:
      set(k->washer_head, x1 - r, y2, x2 + r, y2 + m);
      set(k->washer_nut, x1 - r, y1, x2 + r, y1 - o);
      k->head_x = x1, k->head_y = y2 + m + h, k->head_chamfer_far = 0;
      k->end_x = x1, k->end_y = y1 - o - l, k->end_sign = -1, k->nut_x = x1, k->nut_y = y1 - o;
      break;
  }
  return 0;
}

void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double f, double g, double h, double l, double m,
                         double o, double r, int direction, int colour, int fill_code, int mode) {
  const Bolt_Extent extent;
  Begin_Picture_Group();
  Set_Picture_Colour_By_Index(colour);
  Set_Picture_Colour(fill_code);
  const int outline = Outline_Of(mode, colour), washer = mode >= 0 ? Washer_Brown : colour;
  Bolt_Side_View_Layout k;
  if (Bolt_Side_View_Layout_Of(x1, y1, x2, y2, f, h, l, m, o, r, direction, &k) == 0) {
    // Shank and its long edges.
    const double* s = k.shank;
    Draw_Picture_Filled_Rectangle(s[0], s[1], s[2], s[3]);
    if (k.axis == 0) {
      Draw_Picture_Coloured_Line(s[0], s[1], s[2], s[1], outline, 1);
      Draw_Picture_Coloured_Line(s[0], s[3], s[2], s[3], outline, 1);
    } else {
      Draw_Picture_Coloured_Line(s[0], s[1], s[0], s[3], outline, 1);
      Draw_Picture_Coloured_Line(s[2], s[1], s[2], s[3], outline, 1);
    }
    const double* wh = k.washer_head;
    const double* wn = k.washer_nut;
    if (m > 0.1) Plot_Rectangle(wh[0], wh[1], wh[2], wh[3], washer, fill_code, 1, outline);
    if (o > 0.1) Plot_Rectangle(wn[0], wn[1], wn[2], wn[3], washer, fill_code, 1, outline);
    Plot_Bolt_Head_Side(k.axis, colour, fill_code, k.head_x, k.head_y, 0.8 * h, k.head_chamfer_far ? 0.2 * h : 0,
                        k.head_chamfer_far ? 0 : 0.2 * h, 2 * g, mode);
    Plot_Bolt_Head_Side(k.axis, colour, fill_code, k.nut_x, k.nut_y, 0.7 * l, 0.15 * l, 0.15 * l, 2 * g, mode);
    Plot_Bolt_End(k.axis, colour, fill_code, k.end_x, k.end_y, 2 * f, k.end_sign * (l / 2), mode);
  }
  End_Picture_Group();
}

void Plot_Bolt_Side_View_Rotated(double x, double y, double grip, double f, double g, double h, double l, double m,
                                 double o, double r, double angle, int colour, int fill_code, int mode) {
  const Bolt_Extent extent;
  const int outline = Outline_Of(mode, colour), washer = mode >= 0 ? Washer_Brown : colour;
  auto turn = [&](int n, double* xs, double* ys) {
    for (int i = 0; i < n; ++i) Rotate_One_Point_About(&xs[i], &ys[i], x, y, angle);
  };
  Begin_Picture_Group();
  Set_Picture_Colour_By_Index(colour);
  Set_Picture_Colour(fill_code);
  const double tail = x - grip - o;
  {
    double xs[4] = {x + m, tail, tail, x + m}, ys[4] = {y - f, y - f, y + f, y + f};
    turn(4, xs, ys);
    double fx[4] = {xs[0], xs[1], xs[2], xs[3]}, fy[4] = {ys[0], ys[1], ys[2], ys[3]};
    Draw_Picture_Filled_Polygon(4, fx, fy);
    Draw_Picture_Coloured_Line(xs[0], ys[0], xs[1], ys[1], outline, 1);
    Draw_Picture_Coloured_Line(xs[3], ys[3], xs[2], ys[2], outline, 1);
  }
  auto washer_at = [&](double a, double b) {
    double xs[4] = {a, a, b, b}, ys[4] = {y - r, y + r, y + r, y - r};
    turn(4, xs, ys);
    Filled_Outlined(4, xs, ys, washer, outline);
    Set_Picture_Colour_By_Index(colour);
  };
  if (m > 0) washer_at(x, x + m);
  {
    double hx = x + m, hy = y;
    Rotate_One_Point_About(&hx, &hy, x, y, angle);
    Plot_Bolt_Head_Rotated(colour, fill_code, mode, hx, hy, 0.8 * h, 0.4 * h, 0, 2 * g, angle);
  }
  if (o > 0) washer_at(x - grip, tail);
  {
    const double k = 0.15 * 2 * f, a = tail - l, b = tail - 1.5 * l;
    double xs[6] = {a, b, b - k, b - k, b, a}, ys[6] = {y - f, y - f, y - f + k, y + f - k, y + f, y + f};
    turn(6, xs, ys);
    Begin_Picture_Group();
    Set_Picture_Colour_By_Index(colour);
    Set_Picture_Colour(fill_code);
    double fx[6], fy[6];
    for (int i = 0; i < 6; ++i) fx[i] = xs[i], fy[i] = ys[i];
    Draw_Picture_Filled_Polygon(6, fx, fy);
    Set_Picture_Colour_By_Index(outline);
    Draw_Picture_Polyline(6, xs, ys);
    End_Picture_Group();
  }
  {
    double nx = tail, ny = y;
    Rotate_One_Point_About(&nx, &ny, x, y, angle);
    Plot_Bolt_Head_Rotated(colour, fill_code, mode, nx, ny, 0.7 * l, 0.15 * l, 0.15 * l, 2 * g, angle + Pi);
  }
  End_Picture_Group();
}

void Plot_Circle_Polygon(int fill_colour, int fill_code, int line_weight, double x, double y, double r,
                         int line_colour) {
  Regular_Polygon(16, fill_colour, fill_code, line_weight, x, y, r, line_colour);
}

void Plot_Hexagon(int fill_colour, int fill_code, int line_weight, double x, double y, double r, int line_colour) {
  Regular_Polygon(6, fill_colour, fill_code, line_weight, x, y, r, line_colour);
}

void Plot_Circle(double x, double y, double r, int fill_colour, int fill_code, int line_weight, int line_colour) {
  if (r > 0.1) Plot_Circle_Polygon(fill_colour, fill_code, line_weight, x, y, r, line_colour);
}

void Plot_Bolt_Front_View(double x, double y, double r_dashed, double r_hex, double r_circle, int fill_colour,
                          int fill_code, int line_colour, int line_weight) {
  const Bolt_Extent extent;
  const int F = fill_colour < 0 ? 0 : fill_colour;
  if (r_circle > 0.1)
    Plot_Circle_Polygon(line_colour < 0 ? F : line_colour, 59, line_weight, x, y, r_circle,
                        line_colour < 0 ? Grey : line_colour);
  if (r_hex > 0.1)
    Plot_Hexagon(F, fill_code, line_weight, x, y, r_hex, line_colour < 0 ? Grey : (r_dashed > 0.1 ? F : line_colour));
  if (r_dashed > 0.1) {
    Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    Plot_Circle_Polygon(-1, fill_code, line_weight, x, y, r_dashed, line_colour);
    Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", 0, " ", 0);
  }
}

void Plot_Bolt_Front_View_Outline(double x, double y, double r_dashed, double r_hex, double r_circle, int line_weight,
                                  int line_colour) {
  if (r_circle > 0.1) Plot_Circle_Polygon(-1, 0, line_weight, x, y, r_circle, line_colour);
  if (r_hex > 0.1) Plot_Hexagon(-1, 0, line_weight, x, y, r_hex, line_colour);
  if (r_dashed > 0.1) Plot_Circle_Polygon(-1, 0, line_weight, x, y, r_dashed, line_colour);
}
