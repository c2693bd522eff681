#include "single_checks/single_sketches.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "single_checks/single_panel_common.h"
#include "sketches/screen_primitives.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Pixels of a length; absurd sizes are held to a screen's worth so that no sum overflows.
int Px(double mm, double scale) {
  const int p = Round_To_Pixel(mm * scale);
  return p > 100000 ? 100000 : p < -100000 ? -100000 : p;
}

void Rectangle(int x0, int y0, int x1, int y1, int fill) {
  const int xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  Draw_Sketch_Polygon(4, xs, ys, fill, 1);
}

void Line(int x0, int y0, int x1, int y1, int width = 1) {
  pxFgc(Panel_Black);
  pxTkLn(x0, y0, x1, y1, width);
}

void Dashed(int x0, int y0, int x1, int y1) {
  pxFgc(Panel_Black);
  pxSLn(3);
  pxTkLn(x0, y0, x1, y1, 1);
  pxSLn(0);
}

void Pin_Sketch(int x, int y, double scale, const Fastener_Rec& f, int t_a, int t_b, int dt) {
  const int D = Px(f.pin_d, scale), c = 3 * D / 20;
  const int half = t_a / 2 + dt + t_b + D / 2;
  const int top = y - half, bottom = y + half, xl = x - D / 2, xr = xl + D;
  const int xs[8] = {xl + c, xr - c, xr, xr, xr - c, xl + c, xl, xl};
  const int ys[8] = {top, top, top + c, bottom - c, bottom, bottom, bottom - c, top + c};
  Draw_Sketch_Polygon(8, xs, ys, Sketch_Fastener_Fill, 1);
  Draw_Screen_Dimension(xl, top + c, xr, top + c, "d", 0);
}

void Rivet_Sketch(int x, int y, double scale, const Fastener_Rec& f, int t_a, int t_b, int t_c) {
  const int d0 = Px(f.d0, scale), h = d0 / 5, r = d0 / 2 + h;
  const int top = y - t_a, bottom = y + t_c + t_b, xl = x - d0 / 2, xr = xl + d0;
  // Heads first: the shank covers their flat sides.
  Draw_Screen_Arc(x, top, r, 180, 180, Sketch_Fastener_Fill, Panel_Black, 1);
  Draw_Screen_Arc(x, bottom, r, 0, 180, Sketch_Fastener_Fill, Panel_Black, 1);
  pxFgc(Sketch_Fastener_Fill);
  pxRect(xl, top, xr, bottom);
  Line(xl, top, xl, bottom);
  Line(xr, top, xr, bottom);
  for (const int yy : {top, bottom}) {
    Line(xl - h, yy, xl, yy);
    Line(xr, yy, xr + h, yy);
  }
  Draw_Screen_Dimension(xl, top - 5, xr, top - 5, "d0", 0);
}

void Bolt_Sketch(int x, int y, double scale, const Fastener_Rec& f, int t_a, int t_b, int t_c) {
  const bool countersunk_head = f.countersunk && f.t_ks > 0, countersunk_nut = f.countersunk && f.t_ms > 0;
  const int tw = Px(f.t_p, scale), dw = Px(f.d_p, scale), d = Px(f.d, scale), k = Px(f.t_k, scale),
            m = Px(f.t_m, scale), e = Px(f.e, scale);
  const int w_head = f.washers == 2 && !countersunk_head ? tw : 0;
  const int stack_top = y - t_a, stack_bottom = y + t_c + t_b;
  const bool below = t_b > 0;  // a second plate below: the bolt is clamped there
  const bool blind = below && f.blind_hole;
  const int w_nut = below && !blind && !countersunk_nut ? tw : 0;
  const bool nut = below && !(blind && f.delta_e > 0);
  // The shank starts k/2 inside the head and ends past the nut by the chamfer.
  const int shank_top = countersunk_head ? stack_top : stack_top - w_head - k / 2;
  int shank_end = y + t_c, chamfer = 0;
  if (blind) {
    shank_end = y + t_c + Px(f.delta_e, scale);
  } else if (below) {
    shank_end = stack_bottom;
    if (!countersunk_nut) {
      shank_end += w_nut + m;
      chamfer = Px(0.15 * f.d, scale);
    }
  }
  const int xl = x - d / 2, xr = xl + d;
  if (!below) {
    pxFgc(Sketch_Fastener_Fill);
    pxRect(xl, shank_top, xr, shank_end);
    Line(xl, shank_top, xl, shank_end);
    Line(xr, shank_top, xr, shank_end);
  } else {
    const int xs[6] = {xl, xl, xl + chamfer, xr - chamfer, xr, xr};
    const int ys[6] = {shank_top, shank_end, shank_end + chamfer, shank_end + chamfer, shank_end, shank_top};
    Draw_Sketch_Polygon(6, xs, ys, Sketch_Fastener_Fill, 1);
  }
  if (w_head > 0) Rectangle(x - dw / 2, stack_top - w_head, x - dw / 2 + dw, stack_top, Sketch_Washer_Fill);
  if (w_nut > 0) Rectangle(x - dw / 2, stack_bottom, x - dw / 2 + dw, stack_bottom + w_nut, Sketch_Washer_Fill);
  if (nut) {
    if (countersunk_nut) {
      const int depth = Px(f.t_ms, scale);
      Draw_Trapezoid_Sketch(x, stack_bottom - depth, depth, d, Px(f.countersink_d, scale), Sketch_Fastener_Fill);
    } else {
      Draw_Hexagon_Side_Sketch(x, stack_bottom + w_nut + m, Px(0.7 * f.t_m, scale), Px(0.15 * f.t_m, scale),
                               Px(0.15 * f.t_m, scale), e, Sketch_Fastener_Fill);
    }
  }
  if (countersunk_head) {
    const int depth = Px(f.t_ks, scale);
    Draw_Trapezoid_Sketch(x, stack_top, depth, Px(f.countersink_d, scale), d, Sketch_Fastener_Fill);
  } else {
    Draw_Hexagon_Side_Sketch(x, stack_top - w_head, Px(0.8 * f.t_k, scale), Px(0.2 * f.t_k, scale), 0, e,
                             Sketch_Fastener_Fill);
  }
}

// Gap between the two halves of a butt weld welded from both sides without full penetration.
int Butt_Gap(int leg, int butt_option, int sides) {
  if (butt_option != 0 || sides != 0) return 0;
  return leg > 19 ? leg / 5 : 3;
}

}  // namespace

void Draw_Hexagon_Side_Sketch(int x, int y, int h, int a, int b, int w, int fill) {
  const int xs[8] = {x - w / 2, x - w / 2, x - w / 2 + w / 12, x + w / 2 - w / 12,
                     x + w / 2, x + w / 2, x + w / 2 - w / 12, x - w / 2 + w / 12};
  const int ys[8] = {y - b, y - b - h, y - b - h - a, y - b - h - a, y - b - h, y - b, y, y};
  Draw_Sketch_Polygon(8, xs, ys, fill, 1);
  for (const int edge : {x - w / 4, x + w / 4}) {
    Line(edge, y - b, edge, y - b - h);
    if (a > 0) {
      Line(edge, y - b - h, edge - w / 12, y - b - h - a);
      Line(edge, y - b - h, edge + w / 12, y - b - h - a);
    }
    if (b > 0) {
      Line(edge, y - b, edge - w / 12, y);
      Line(edge, y - b, edge + w / 12, y);
    }
  }
}

void Draw_Trapezoid_Sketch(int x, int y, int h, int top, int bottom, int fill) {
  const int xs[4] = {x - top / 2, x - bottom / 2, x + bottom / 2, x + top / 2};
  const int ys[4] = {y, y + h, y + h, y};
  Draw_Sketch_Polygon(4, xs, ys, fill, 1);
}

void Draw_Fastener_Sketch(int x, int y, double scale, const Fastener_Rec* fastener, int t_a, int t_b, int t_c,
                          int dt) {
  if (fastener == nullptr || !(scale > 0) || !std::isfinite(scale)) return;
  switch (fastener->kind) {
    case Fastener_Pin: Pin_Sketch(x, y, scale, *fastener, t_a, t_b, dt); break;
    case Fastener_Rivet: Rivet_Sketch(x, y, scale, *fastener, t_a, t_b, t_c); break;
    case Fastener_Bolt:
    case Fastener_Injection_Bolt: Bolt_Sketch(x, y, scale, *fastener, t_a, t_b, t_c); break;
    default: break;
  }
  pxFgc(Panel_Black);
}

void Draw_Weld_Triangle_Sketch(int x, int y, int leg_h, int leg_v, int offset, int pen_h, int pen_v, int side,
                               int kind, int no_dimension, int line_width, int rotated, int with_dimension,
                               int lean) {
  if (kind != 0 && kind != 2) return;
  if (kind == 0) rotated = 0;
  const int dir = side == 0 ? 1 : -1;
  int xs[3], ys[3];
  xs[0] = x, ys[0] = y;
  if (!rotated) {
    xs[1] = x + dir * (leg_h - offset), ys[1] = y;
    xs[2] = x + lean, ys[2] = y - leg_v;
  } else {
    xs[1] = x, ys[1] = y + dir * (leg_h - offset);
    xs[2] = x - leg_v, ys[2] = y;
  }
  Draw_Sketch_Polygon(3, xs, ys, Sketch_Fastener_Fill, line_width);
  if (!with_dimension) return;
  if (kind == 0) {
    int rx = x, ry = y;
    if (pen_h > 0 && pen_v > 0) rx -= dir * pen_h, ry += pen_v;
    Draw_Screen_Dimension(rx, ry, (xs[1] + xs[2]) / 2, (ys[1] + ys[2]) / 2, "a", 2);
  } else if (!no_dimension) {
    if (!rotated) {
      Dashed(xs[0], y, xs[0], y + 25);
      Dashed(xs[1], y, xs[1], y + 25);
      Draw_Screen_Dimension(xs[0] < xs[1] ? xs[0] : xs[1], y + 20, xs[0] < xs[1] ? xs[1] : xs[0], y + 20, "a", 0);
    } else {
      Dashed(x + 5, ys[0], x - 25, ys[0]);
      Dashed(x + 5, ys[1], x - 25, ys[1]);
      Draw_Screen_Dimension(x - 20, ys[0] < ys[1] ? ys[0] : ys[1], x - 20, ys[0] < ys[1] ? ys[1] : ys[0], "a", 1);
    }
  }
}

void Draw_Weld_Throat_Sketch(int x, int y, int a, int e, int t, int tp, int v, int kind, int butt_option, int sides,
                             double theta, int line_width, int with_dimension) {
  if (kind != 0 && kind != 2) return;
  if (!std::isfinite(theta)) return;
  const bool left = sides == 0 || sides == 1, right = sides == 0 || sides == 2;
  if (theta < 0.001) {
    if (kind == 0) return;  // a fillet weld needs an angle between its plates
    // In-line butt joint: the seam across the thickness t at the joint line x.
    const int gap = Butt_Gap(t, butt_option, sides);
    const int leg = sides == 0 ? (t - gap) / 2 : t;
    if (left) Draw_Weld_Triangle_Sketch(x, y, leg, leg, 0, 0, 0, 0, kind, 0, line_width, 1, with_dimension);
    if (sides == 0 || sides == 2)
      Draw_Weld_Triangle_Sketch(x, y + t, leg, leg, 0, 0, 0, 1, kind, sides == 0, line_width, 1,
                                with_dimension && sides == 2);
    return;
  }
  const double sine = std::sin(theta), cosine = std::cos(theta);
  const double cot = std::fabs(theta - Pi / 2) < 0.001 ? 0.0 : cosine / sine;
  const double foot_d = sine > 1e-9 ? t / sine : t;
  const int foot = Round_To_Pixel(foot_d);
  const int xl = x - foot / 2, xr = xl + foot;
  // On a filler thicker than the weld's leg the welds stand on the filler, else on the plate.
  const int yc = tp > v ? y - tp : y;
  if (kind == 0) {
    const double c_l = std::cos(theta / 2), c_r = std::sin(theta / 2);  // cos of the right opening's half
    const double z_l = c_l > 1e-9 ? a / c_l : 0, z_r = c_r > 1e-9 ? a / c_r : 0;
    const int pen = with_dimension && e > 0 ? e : 0;
    if (left)
      Draw_Weld_Triangle_Sketch(xl, yc, Round_To_Pixel(z_l), Round_To_Pixel(z_l * sine), 0, pen, pen, 1, kind, 0,
                                line_width, 0, with_dimension, Round_To_Pixel(-z_l * cosine));
    if (right)
      Draw_Weld_Triangle_Sketch(xr, yc, Round_To_Pixel(z_r), Round_To_Pixel(z_r * sine), 0, pen, pen, 0, kind, 0,
                                line_width, 0, with_dimension && !left, Round_To_Pixel(-z_r * cosine));
    if (with_dimension && e > 0) {
      // The penetration below the root, between dashed lines beside the left (or only) weld.
      const int xe = left ? xl - Round_To_Pixel(z_l) - 5 : xr + Round_To_Pixel(z_r) + 5;
      const int xd = left ? xe - 20 : xe + 20;
      Dashed(xe, yc, xd, yc);
      Dashed(xe, yc + e, xd, yc + e);
      Draw_Screen_Dimension(xd + (left ? 5 : -5), yc, xd + (left ? 5 : -5), yc + e, "e", 1);
    }
    return;
  }
  // Butt weld in the foot of the inclined plate.
  const int gap = Butt_Gap(foot, butt_option, sides);
  const int leg = sides == 0 ? (foot - gap) / 2 : foot;
  const int lean = Round_To_Pixel(-a * cot);
  if (left) Draw_Weld_Triangle_Sketch(xl, y, leg, a, 0, 0, 0, 0, kind, 0, line_width, 0, with_dimension, lean);
  if (right)
    Draw_Weld_Triangle_Sketch(xr, y, leg, a, 0, 0, 0, 1, kind, sides == 0, line_width, 0, with_dimension && !left,
                              lean);
}

void Draw_Weld_Angle_Sketch(int x, int y, int, int, int w3, int reach, int h3, int t1, int t2, int number_1,
                            int number_2, double theta, int line_width, int straight, int with_dimension) {
  char n1[16] = "", n2[16] = "";
  if (number_1 >= 1) std::snprintf(n1, sizeof n1, "%d", number_1);
  if (number_2 >= 1) std::snprintf(n2, sizeof n2, "%d", number_2);
  if (straight) {
    pxFgc(Sketch_Plate_1_Fill);
    pxRect(x - reach, y, x, y + t1);
    pxFgc(Sketch_Plate_Fill);
    pxRect(x, y, x + reach, y + t2);
    Line(x - reach, y, x, y, line_width);
    Line(x - reach, y + t1, x, y + t1, line_width);
    Line(x, y, x, y + (t1 > t2 ? t1 : t2), line_width);
    Line(x, y, x + reach, y, line_width);
    Line(x, y + t2, x + reach, y + t2, line_width);
    if (with_dimension) {
      Draw_Screen_Dimension(x - reach + 20, y, x - reach + 20, y + t1, n1, 1);
      Draw_Screen_Dimension(x + reach - 20, y, x + reach - 20, y + t2, n2, 1);
    } else {
      pxFgc(Panel_Black);
      pxRTxt(x - reach / 2, y + t1 / 2 + 3, n1, static_cast<int>(std::strlen(n1)), 18);
      pxRTxt(x + reach / 2, y + t2 / 2 + 3, n2, static_cast<int>(std::strlen(n2)), 18);
    }
    return;
  }
  if (!std::isfinite(theta)) return;
  const double sine = std::sin(theta), cosine = std::cos(theta);
  const bool right_angle = std::fabs(theta - Pi / 2) < 0.001;
  const double cot = right_angle ? 1e-20 : cosine / (std::fabs(sine) > 1e-20 ? sine : 1e20);
  const int foot = Round_To_Pixel(std::fabs(sine) > 1e-9 ? t2 / std::fabs(sine) : t2);
  const int xl = x - foot / 2, xr = xl + foot;
  // Plate 1 lying below the joint.
  const int p_l = xl - reach, p_r = xr + reach;
  pxFgc(Sketch_Plate_1_Fill);
  pxRect(p_l, y, p_r, y + t1);
  Line(p_l, y, p_r, y, line_width);
  Line(p_l, y + t1, p_r, y + t1, line_width);
  // Plate 2 standing on the third piece, leaning by cot over its height.
  const int yb = y - (h3 > 0 ? h3 : 0), yt = yb - reach, dx = Round_To_Pixel(reach * cot);
  const int xs[4] = {xl, xr, xr + dx, xl + dx}, ys[4] = {yb, yb, yt, yt};
  pxFgc(Sketch_Plate_Fill);
  pxFill(4, xs, ys);
  Line(xl, yb, xl + dx, yt, line_width);
  Line(xr, yb, xr + dx, yt, line_width);
  if (h3 > 0) {
    const int fx[4] = {xl - w3, xr + w3, xr + w3, xl - w3}, fy[4] = {y, y, yb, yb};
    Draw_Sketch_Polygon(4, fx, fy, Sketch_Filler_Fill, line_width);
    if (with_dimension) Draw_Screen_Dimension(x, yb, x, y, "tp", 1);
  }
  if (with_dimension) {
    Draw_Screen_Dimension(p_l + 20, y, p_l + 20, y + t1, n1, 1);
    if (right_angle) {
      const int ym = (yb + yt) / 2;
      Draw_Screen_Dimension(xl, ym, xr, ym, n2, 0);
    } else {
      const int y3 = yb - 3 * reach / 4, d3 = Round_To_Pixel(0.75 * reach * cot);
      Draw_Screen_Dimension(xl + d3, y3, xr + d3, y3, n2, 2);
    }
  }
  pxFgc(Panel_Black);
}
