// The sketches of components 7 to 12: the beam flange and web in compression, the beam web in
// tension, the plate in tension, compression or shear, the bolts in tension and in shear and the
// bolt group of a plate in bearing.
#include <algorithm>
#include <cmath>

#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"
#include "sketches/cross_section_plot.h"
#include "sketches/fastener_drawings.h"
#include "components/gk_sketch_parts.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

using namespace sketch;

namespace {

void Blue_Rectangle(double x1, double y1, double x2, double y2) {
  Plot_Rectangle(x1, y1, x2, y2, Blue, List_Colour_34, -1, -1);
}
void Light_Blue_Rectangle(double x1, double y1, double x2, double y2) {
  Plot_Rectangle(x1, y1, x2, y2, Light_Blue, List_Colour_43, -1, -1);
}

// A force arrow with its label beyond the shaft.
void Arrow(double x, double y, double length, const char* label) { Draw_Picture_Axis_Arrow(x, y, length, label); }
void Arrow_Y(double x, double y, double length, const char* label) {
  Draw_Picture_Axis_Arrow_Inline(x, y, length, label);
}

}  // namespace

// ---- component 7 ----

int Gk7_Draw_Sketch(const Gk7_Rec* r, FILE*, double s, double x0, double y0, double, double dim_y, int view) {
  if (!r || !Start_Sketch(view) || view != 1) return 0;
  const double h = r->h, t_f = r->t_f, dy = dim_y * s;
  Blue_Rectangle(x0, y0, x0 + h, y0 + h);
  for (const double yb : {y0 + h - t_f, y0}) {
    Light_Blue_Rectangle(x0, yb, x0 + h, yb + t_f);
    Line(x0, yb, x0 + h, yb);
    Line(x0, yb + t_f, x0 + h, yb + t_f);
  }
  const double xd = x0 + h + dy;
  Dimension(xd, y0 + h - t_f, xd, y0 + h, -2);
  Dimension(xd + dy, y0, xd + dy, y0 + h, -2);
  Force_Pen();
  const double L = std::max(0.25 * h, 0.6 * s), yc = y0 + h - t_f / 2;
  Arrow(x0 + 0.3 * h, yc, L, "Fc");
  Arrow(x0 + 0.7 * h, yc, -L, "Fc");
  if (std::fabs(r->V_Ed) > 0.1) {
    Force_Pen(Brown);
    Arrow_Y(x0 + 0.15 * h, y0 + h / 2 - L / 2, -L, "V");
    Arrow_Y(x0 + 0.85 * h, y0 + h / 2 + L / 2, L, "V");
  }
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- component 8 ----

int Gk8_Draw_Sketch(const Gk8_Rec* r, FILE* list, double s, double x0, double y0, double dim_x, double dim_y,
                    int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double t = r->t_wb, b = r->b_eff_t_wb, dx = dim_x * s, dy = dim_y * s;
  if (view == 1) {
    // The web as a T-section under its flange strip.
    static Steel_Profile_Rec tee;
    Reset_Steel_Profile(&tee);
    tee.profile_class = Profile_Class_T;
    tee.rolled = 1;
    tee.h = b + 4.5 * t, tee.t_w = t, tee.b_fo = tee.h, tee.t_fo = 1.5 * t, tee.r = 3 * t;
    Validate_Steel_Profile(&tee, nullptr, 0, "");
    Plot_Sketch_Section(&tee, list, s, x0, y0, Sketch_Fill_Styles[7].plot_colour, 0);
    Line(x0 - tee.h / 2, y0 + 0.75 * t, x0 + tee.h / 2, y0 + 0.75 * t, White);
    Set_Picture_Colour_By_Index(Black);
    Dimension(x0 - t / 2, y0 + tee.h + dy, x0 + t / 2, y0 + tee.h + dy, -2);
    return 1;
  }
  const double xL = x0 - 1.5 * b, yb = y0 + 4.5 * t;
  Blue_Rectangle(x0, y0, xL, y0 + 1.5 * t);
  Line(x0, y0, xL, y0);
  Light_Blue_Rectangle(x0, y0 + 1.5 * t, xL, yb + b);
  Line(x0, y0 + 1.5 * t, xL, y0 + 1.5 * t);
  Dashed();
  Line(x0, yb, xL, yb, Blue);
  Solid();
  Set_Picture_Colour_By_Index(Black);
  Dimension(xL - dx, yb, xL - dx, yb + b, -2);
  Force_Pen();
  const double L = std::max(0.3 * b, 0.6 * s), ym = yb + b / 2;
  Arrow(xL, ym, -L, "Ft");
  Arrow(x0, ym, L, "Ft");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- component 9 ----

namespace {

void Gk9_Shear_Arrows(double x0, double l, double ym, double L) {
  Arrow_Y(x0 - 0.3 * l - L / 2, ym + L / 2, L, "Vp");
  Arrow_Y(x0 + 0.3 * l + L / 2, ym - L / 2, -L, "Vp");
}

}  // namespace

int Gk9_Draw_Sketch(const Gk9_Rec* r, FILE*, double s, double x0, double y0, double dim_x, double dim_y, int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double t = r->t, b = r->b, l = r->l, dx = dim_x * s, dy = dim_y * s;
  const bool tension = r->with_tension, compression = r->with_compression, shear = r->with_shear;
  if (view == 2) {
    // The strip that carries the compression: the effective width in class 4.
    const bool class_4 = r->section_class == 4 && r->b_eff > 0.01;
    if (!compression || !(class_4 || (tension && r->section_class <= 3))) return 1;
    const double w = class_4 ? r->b_eff : b, yb = y0 + (b - w) / 2;
    Blue_Rectangle(x0 - l, yb, x0, yb + w);
    Line(x0 - l, yb, x0, yb);
    Line(x0 - l, yb + w, x0, yb + w);
    Dimension(x0 + dx, yb, x0 + dx, yb + w, -2);
    Force_Pen();
    const double L = std::max(0.3 * w, 0.6 * s), ym = y0 + b / 2, xm = x0 - l / 2;
    Arrow(xm - 0.3 * l + L, ym, L, "Fc");
    Arrow(xm + 0.3 * l - L, ym, -L, "Fc");
    if (shear) Gk9_Shear_Arrows(xm, l, ym, L);
    Set_Picture_Colour_By_Index(Black);
    return 1;
  }
  if (!tension && !shear && (!compression || r->section_class > 3)) return 1;
  const double x1 = x0 + l / 2, x2 = x1 - l, yT = y0 + b;
  Blue_Rectangle(x1, y0, x2, yT);
  Line(x1, y0, x2, y0);
  Line(x1, yT, x2, yT);
  if ((tension || shear) && r->b_net > 0.001 && r->b_net < b - 0.001) {
    Draw_Picture_Circle_Symbol(x0, y0 + b / 2, (b - r->b_net) / 2, White, List_Colour_26, 1, Black);
    Set_Picture_Colour_By_Index(Black);
    Dimension(x1, y0, x1, y0 + r->b_net / 2, -2);
    Dimension(x1, yT - r->b_net / 2, x1, yT, -2);
  }
  Set_Picture_Colour_By_Index(Black);
  Dimension(x1 + dx, y0, x1 + dx, yT, -2);
  Print_Picture_Text(x0, y0 - 0.8 * dy, 0, 4, "Blechdicke %.1lf mm", t);
  Force_Pen();
  const double L = std::max(0.3 * b, 0.6 * s), ym = y0 + b / 2;
  if (tension) {
    Arrow(x0 - 0.3 * l - L, ym, -L, "Ft");
    Arrow(x0 + 0.3 * l + L, ym, L, "Ft");
  } else if (compression) {
    Arrow(x0 - 0.3 * l + L, ym, L, "Fc");
    Arrow(x0 + 0.3 * l - L, ym, -L, "Fc");
  }
  if (shear) Gk9_Shear_Arrows(x0, l, ym, L);
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- components 10 and 11 ----

int Gk10_Draw_Sketch(const Gk10_Rec* r, FILE* list, double s, double x0, double y0, double, double, int view) {
  if (!r || !Start_Sketch(view) || view != 1) return 0;
  const Fastener_Rec& f = r->fastener;
  const double d = f.d;
  Draw_Fastener_Side_View(list, s, x0, y0 + f.t_k + f.t_p + 2 * d, &f, d, d, 0, 0, 1);
  Force_Pen();
  const double L = std::max(0.8 * d, 0.6 * s), H = std::max(0.0, 4.15 * d + 2 * f.t_p + 1.5 * f.t_k + f.t_m);
  Arrow_Y(x0, y0 + d - 0.8 * s - L, -L, "Ft");
  Arrow_Y(x0, y0 + H + (L - d) + 0.5 * s, L, "Ft");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

int Gk11_Draw_Sketch(const Gk11_Rec* r, FILE* list, double s, double x0, double y0, double, double, int view) {
  if (!r || !Start_Sketch(view) || view != 1) return 0;
  const Fastener_Rec& f = r->fastener;
  const double d = f.d, ys = y0 + f.t_p + d + f.t_k;
  Draw_Fastener_Side_View(list, s, x0, ys, &f, d, d, 0, 0, (r->shear_plane_options & 4) ? 1 : 0);
  Force_Pen();
  const double L = std::max(2 * d, 0.6 * s);
  Arrow(x0 + L / 2, ys - 0.2 * d, L, "Fv");
  Arrow(x0 - L / 2, ys + 0.2 * d, -L, "Fv");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- component 12 ----

namespace {

// The bolt group as drawn: columns along the load, rows across, pitches, edge distance.
struct Gk12_Layout {
  double P, P2, E2, Q;
  int columns, rows;
};
Gk12_Layout Layout_Of(const Gk12_Rec* r) {
  const double d = r->fastener.d;
  Gk12_Layout g{};
  g.P = r->p1 > 0.1 ? r->p1 : 5 * d;
  g.P2 = r->p2 > 0.1 ? r->p2 : 3 * d;
  g.E2 = r->e2 > 0.1 ? r->e2 : 3 * d;
  g.columns = Gk12_Drawn_Count(r->n_s1, r->p1);
  g.rows = Gk12_Drawn_Count(r->n_s2, r->p2);
  g.Q = (g.rows - 1) * g.P2;
  return g;
}

// View 1: the plates along the load with the bolts of the columns in side view; a column drawn
// beyond the record's count thin and unlabelled.
void Gk12_Side_View(const Gk12_Rec* r, FILE* list, double s, double x0, double y0, double dy, double w) {
  const Fastener_Rec& f = r->fastener;
  const Gk12_Layout g = Layout_Of(r);
  const double t = r->plate.t, t1 = r->m >= 2 ? 1.5 * t : t, t2 = t / 2, t_p = r->t_p;
  const double y = y0 + f.t_k + f.t_p + t1, x1 = x0 - g.P / 2 - (g.columns - 1) * g.P, xL = x0 - w;
  const double x_end = r->e1 > 0.1 ? x1 - r->e1 : xL;
  Styled_Rectangle(x_end, y - t1, x0, y, 2, 1, Black);
  if (t_p > 0.1) Styled_Rectangle(xL, y, x0, y + t_p, 0, 1, Black);
  if (r->m >= 2) Styled_Rectangle(xL, y + (t_p > 0.1 ? t_p : 0.0), x0, y + (t_p > 0.1 ? t_p : 0.0) + t2, 1, 1, Black);
  for (int i = 0; i < g.columns; ++i) {
    if (i >= r->n_s1) Set_Fastener_Drawing_Bold(0);
    Draw_Fastener_Side_View(list, s, x1 + i * g.P, y, &f, t1, t2, t_p, 0, 8);
    Set_Fastener_Drawing_Bold(1);
  }
  Set_Picture_Colour_By_Index(Black);
  const double yd = y + t_p + t2 + f.t_m + dy;
  if (r->e1 > 0.1) Dimension(x1, yd, x1 - r->e1, yd, 2);
  if (g.columns > 1 && r->p1 > 0.1)
    for (int i = 0; i + 1 < g.columns; ++i) Dimension(x1 + (i + 1) * g.P, yd, x1 + i * g.P, yd, 0);
  Dimension(x0 + dy, y - t1, x0 + dy, y, -2);
}

}  // namespace

int Gk12_Drawn_Count(int n, double pitch) {
  // More bolts than a record's rows are not drawn: the sketch shows the pattern, not each bolt.
  if (n >= 2) return std::min(n, Gk_Max_Rows);
  return pitch > 0.1 ? 2 : 1;
}

int Gk12_Draw_Sketch(const Gk12_Rec* r, FILE* list, double s, double x0, double y0, double dim_x, double dim_y,
                     int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double dx = dim_x * s, dy = dim_y * s;
  double w2 = 0, h = 0;
  Gk12_Sketch_Extents(r, nullptr, &w2, &h);
  if (view == 1) {
    Gk12_Side_View(r, list, s, x0, y0, dy, w2);
    return 1;
  }
  const Fastener_Rec& f = r->fastener;
  const Gk12_Layout g = Layout_Of(r);
  const double x1 = x0 - g.P / 2 - (g.columns - 1) * g.P, xL = x0 - w2, yT = y0 + 2 * g.E2 + g.Q;
  if (r->e1 > 0.1) {
    const double xe = x1 - r->e1;
    Light_Blue_Rectangle(xL, y0, xe, yT);
    Line(xL, y0, xe, y0);
    Line(xL, yT, xe, yT);
    Blue_Rectangle(xe, y0, x0, yT);
    Line(xe, y0, x0, y0);
    Line(xe, yT, x0, yT);
    Line(xe, y0, xe, yT);
  } else {
    Blue_Rectangle(xL, y0, x0, yT);
    Line(xL, y0, x0, y0);
    Line(xL, yT, x0, yT);
  }
  const bool countersunk = f.countersunk && f.t_ks > 0.1;
  for (int j = 0; j < g.rows; ++j) {
    const double yj = y0 + g.E2 + j * g.P2;
    const int weight = j < r->n_s2 ? 2 : 1;
    for (int i = 0; i < g.columns; ++i) {
      const double xi = x1 + i * g.P;
      if (countersunk)
        Plot_Bolt_Front_View(xi, yj, 0, f.d / 2, f.s / 2, Sketch_Fill_Styles[4].plot_colour,
                             Sketch_Fill_Styles[4].fill_code, Slate, weight);
      else
        Plot_Bolt_Front_View(xi, yj, f.d / 2, f.e / 2, f.washers == 2 ? std::floor(f.d_p / 2) : 0.0, 8, List_Colour_59,
                             10, weight);
    }
  }
  Set_Picture_Colour_By_Index(Black);
  const double yd = y0 + h + dy, xd = x0 + dx;
  if (r->e1 > 0.1) Dimension(x1, yd, x1 - r->e1, yd, 2);
  if (g.columns > 1 && r->p1 > 0.1)
    for (int i = 0; i + 1 < g.columns; ++i) Dimension(x1 + i * g.P + g.P, yd, x1 + i * g.P, yd, 0);
  const double r0 = y0 + g.E2, r_last = r0 + (g.rows - 1) * g.P2;
  if (r->e2 > 0.1) Dimension(xd, y0, xd, r0, -2);
  if (r->p2 > 0.1)
    for (int j = 0; j + 1 < g.rows; ++j) Dimension(xd, r0 + j * g.P2, xd, r0 + (j + 1) * g.P2, 0);
  if (r->e2 > 0.1) Dimension(xd, r_last, xd, r_last + g.E2, 2);
  Force_Pen();
  const double L = std::max(2 * f.d, 0.6 * s);
  const long long N = static_cast<long long>(r->n_s1) * r->n_s2;
  char label[32];
  if (N < 2) snprintf(label, sizeof label, "Fb");
  else snprintf(label, sizeof label, "Fb/%lld", N);
  for (int j = 0; j < std::min(r->n_s2, g.rows); ++j) {
    const double yj = y0 + g.E2 + j * g.P2;
    Arrow(x1 - L, yj, -L, "");
    Arrow(x1 - 1.5 * L, yj, 0, label);
  }
  Set_Picture_Colour_By_Index(Black);
  return 1;
}
