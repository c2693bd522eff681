// The sketches of components 15, 19 and 20: the end plates on a thermal separation layer, the
// weld between two plates and the haunched beam in compression.
#include <algorithm>
#include <cmath>

#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"
#include "sketches/cross_section_plot.h"
#include "sketches/fastener_drawings.h"
#include "components/gk_sketch_parts.h"
#include "sketches/picture_plates.h"

using namespace sketch;

// ---- component 15 ----

int Gk15_Draw_Sketch(const Gk15_Rec* r, FILE*, double s, double x0, double y0, double dim_x, double dim_y,
                     int view) {
  if (!r || !Start_Sketch(view) || view != 1) return 0;
  const double dx = dim_x * s, dy = dim_y * s;
  const double t_e = r->layer.t, l_e = r->layer.l, t_p = r->t_p, u_e = r->u_e, h_b = r->h_b, t_fb = r->t_fb;
  const double A = std::max(0.5 * h_b, 10 * t_p), W = 2 * A + 2 * t_p + t_e, xa = x0 - W / 2, xb = x0 + W / 2;
  const double ye = y0 + u_e, yb = ye + r->z_se - r->z_sb, ys = ye + r->z_se, y_top = y0 + 2 * u_e + l_e;
  const double xl = x0 - t_e / 2, xr = x0 + t_e / 2;
  for (const auto& piece : {std::pair{xa, xl - t_p}, std::pair{xr + t_p, xb}}) {
    const double x1 = piece.first, x2 = piece.second;
    Plot_Rectangle(x1, yb, x2, yb + t_fb, Blue, List_Colour_34, -1, -1);
    Plot_Rectangle(x1, yb + t_fb, x2, yb + h_b - t_fb, Light_Blue, List_Colour_43, -1, -1);
    Plot_Rectangle(x1, yb + h_b - t_fb, x2, yb + h_b, Blue, List_Colour_34, -1, -1);
    for (const double y : {yb, yb + t_fb, yb + h_b - t_fb, yb + h_b}) Line(x1, y, x2, y);
  }
  const double yD = y_top + dy;
  // Each plate's thickness with its label beyond its own outer face (the left one's before its
  // start, the right one's past its end), the layer's between them.
  Plot_Rectangle(xl, y0, xl - t_p, y_top, Slate, List_Colour_43, 1, Black);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xl - t_p, yD, xl, yD, -2);
  Plot_Rectangle(xr, y0, xr + t_p, y_top, Slate, List_Colour_43, 1, Black);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xr, yD, xr + t_p, yD, 2);
  Styled_Rectangle(xl, ye, xr, ye + l_e, 0, 1, Black);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xl, yD, xr, yD, 0);
  Dimension(xb, ye, xb, yb, -2);
  // The flange too thin for its label has it beyond the marks' short arms, clear of the beam:
  // the depth and the layer's length stand one offset further out.
  Dimension_Aside(xb, yb, xb, yb + t_fb, true);
  Dimension(xb + 2 * dx, yb, xb + 2 * dx, yb + h_b, 2);
  Dimension(xb + 3 * dx, ye, xb + 3 * dx, ye + l_e, 2);
  const Fastener_Rec& f = r->fastener;
  const int n = std::clamp(r->n_s, 0, Gk_Max_Rows);
  for (int i = 0; i < n; ++i) {
    const double y = ys + r->z_r[i];
    Bolt_Along_X(f, xr + t_p, xl - t_p, y);
    Bolt_Label(f, xl - t_p - 2 * f.t_m - f.t_p, y, 4, 1);
  }
  Set_Picture_Colour_By_Index(Black);
  for (int i = 0; i < n; ++i) {
    const double x = xr + t_p + f.t_p + f.t_m + (i + 1) * dx, y = ys + r->z_r[i];
    if (r->z_r[i] < 0) Dimension(x, y, x, ys, 0);
    else Dimension(x, ys, x, y, 0);
  }
  Dimension(xa + dx, ye, xa + dx, ys, 0);
  Dimension(xa + 2 * dx, ys - r->z_sb, xa + 2 * dx, ys, 0);
  // The system axis, dash-dot.
  Set_Picture_Line_Pattern(3);
  Draw_Picture_Coloured_Line(xa, ys, xb, ys, Grey, 2);
  Set_Picture_Line_Pattern(0);
  Force_Pen();
  const double L = std::max(3 * t_p, 0.6 * s), ya = yb + h_b - t_fb / 2;
  Draw_Picture_Axis_Arrow(xl - t_p - L / 2, ya, L, "Fc");
  Draw_Picture_Axis_Arrow(xr + t_p + L / 2, ya, -L, "Fc");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}

// ---- component 19 ----

int Gk19_Draw_Sketch(const Gk19_Rec* r, FILE* list, double s, double x0, double y0, double dim_x, double dim_y,
                     int view) {
  if (!r || !Start_Sketch(view) || view != 1) return 0;
  const Weld_Geometry_Rec& w = r->weld;
  const double dx = dim_x * s, dy = dim_y * s;
  int n1 = 1, n2 = 2;
  double T1 = r->plate_1.t, T2 = r->plate_2.t;
  const double filler = w.kind == Weld_Fillet && r->with_filler ? r->t_p : 0.0;
  // A square butt weld shows the thicker plate on the left.
  if (w.kind == Weld_Butt && w.theta < 0.001 && T1 < T2) std::swap(T1, T2), std::swap(n1, n2);
  double W = 0, H = 0;
  Gk19_Sketch_Extents(r, &W, nullptr, &H);
  const double yB = y0 + std::max(H, 0.0), xc = x0 + dx;
  Draw_Welded_Plate_View(list, s, x0, yB - T1, &w, r->one_sided, filler, T1, T2, n1, n2, xc - W / 2, y0 - dy,
                         xc + W / 2, yB + dy);
  Draw_Weld_Seam_Sections(list, s, x0, yB - T1, &w, r->one_sided, filler, T2, 0);
  if (w.l_w > 0.1) {
    Set_Picture_Colour_By_Index(Black);
    Print_Picture_Text(x0, yB + 0.2 * dy, 0, 4, "lw = %.1lf mm", w.l_w);
  }
  return 1;
}

// ---- component 20 ----

namespace {

// View 2: the beam's section with its stiffener and, above it, the haunch as a T of the
// haunch's height.
void Gk20_Sections(const Gk20_Rec* r, FILE* list, double s, double x0, double y0, double dy, double h_v,
                    double t_fv_cut) {
  const double W = std::max(r->b_fv, r->b_fb), xc = x0 - W / 2;
  static Steel_Profile_Rec beam, haunch;
  static Plate_Rec stiffener;
  stiffener = r->stiffener;
  stiffener.b = (r->b_fb - r->t_wb) / 2;
  Reset_Steel_Profile(&beam);
  beam.profile_class = Profile_Class_I;
  beam.rolled = 1;
  beam.h = r->h_b, beam.t_w = r->t_wb, beam.b_fo = beam.b_fu = r->b_fb, beam.t_fo = beam.t_fu = r->t_fb, beam.r = r->s_b;
  Validate_Steel_Profile(&beam, nullptr, 0, "");
  Section_Plot_Rec* d = Init_Section_Plot_Rec(Sketch_Section_Plot);
  d->x0 = xc, d->y0 = y0 + r->h_b, d->scale = s;
  d->fill_colour = Sketch_Fill_Styles[7].plot_colour, d->line_weight = 1, d->outline_colour = Black, d->mirror_y = 1;
  d->profile = &beam;
  d->stiffener_count = r->check_haunch_beam && r->stiffeners ? 1 : 0, d->stiffener = &stiffener;
  d->stiffener_cope = r->c_st, d->stiffener_at_top = 1;
  Plot_Cross_Section(d, list, 0, 0, 0);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xc - r->b_fb / 2, y0 - dy, xc + r->b_fb / 2, y0 - dy, 2);
  Dimension(xc + W / 2 + dy, y0, xc + W / 2 + dy, y0 + r->h_b, -2);
  if (h_v <= 0.1) return;
  Reset_Steel_Profile(&haunch);
  haunch.profile_class = Profile_Class_T;
  haunch.h = h_v, haunch.t_w = r->t_wv, haunch.b_fo = r->b_fv, haunch.t_fo = t_fv_cut, haunch.a_o = r->a_v;
  Validate_Steel_Profile(&haunch, nullptr, 0, "");
  Plot_Sketch_Section(&haunch, list, s, xc, y0 + r->h_b, Slate, 0);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xc - r->b_fv / 2, y0 + r->h_b + h_v + dy, xc + r->b_fv / 2, y0 + r->h_b + h_v + dy, 2);
  Dimension(xc + W / 2 + dy, y0 + r->h_b, xc + W / 2 + dy, y0 + r->h_b + h_v, -2);
}

}  // namespace

int Gk20_Draw_Sketch(const Gk20_Rec* r, FILE* list, double s, double x0, double y0, double dim_x, double dim_y,
                     int view) {
  if (!r || !Start_Sketch(view)) return 0;
  const double dx = dim_x * s, dy = dim_y * s, th = r->alpha_v * Deg;
  const double sin_t = std::sin(th), cos_t = std::cos(th);
  // A haunch angle of 0° has no cut through the flange (t_f,v/sin θ), one of 90° no height
  // (tan θ, t_f,v/cos θ): what needs them is left out.
  const bool cut = std::fabs(sin_t) >= 1e-6, rise = std::fabs(cos_t) >= 1e-6;
  const double L_v = r->L_v, t_fb = r->t_fb, h_b = r->h_b, t_fv = r->t_fv;
  const double h_v = rise ? L_v * sin_t / cos_t : 0.0;
  const double cut_len = cut ? t_fv / sin_t : 0.0, drop = rise ? t_fv / cos_t : 0.0;
  if (view == 2) {
    Gk20_Sections(r, list, s, x0, y0, dy, h_v, drop);
    return 1;
  }
  const double W = L_v + 12 * t_fb, H = h_b + 18 * t_fb + h_v;
  const double xL = x0 - W / 2, xF = xL + 6 * t_fb, xE = xF + 6 * t_fb + L_v, yT = y0 + H;
  const double y1 = y0 + 6 * t_fb, y2 = y1 + h_b;
  const bool beam_check = r->check_haunch_beam != 0;
  Plot_Rectangle(xF, y0, xL, yT, Light_Blue, List_Colour_26, -1, -1);
  Line(xF, y0, xF, yT);
  Line(xF - 1.8 * t_fb, y0, xF - 1.8 * t_fb, yT);
  Styled_Rectangle(xF, y1, xE, y1 + t_fb, 7);
  Line(xF, y1, xE, y1);
  Plot_Rectangle(xF, y1 + t_fb, xE, y2 - t_fb, Light_Blue, List_Colour_43, -1, -1);
  Line(xF, y1 + t_fb, xE, y1 + t_fb);
  Styled_Rectangle(xF, y2 - t_fb, xE, y2, 7);
  Line(xF, y2 - t_fb, xE, y2 - t_fb);
  Line(xF, y2, xE, y2);
  if (beam_check) {
    Dashed();
    Line(xF, y2 - t_fb - r->s_b, xE, y2 - t_fb - r->s_b, Blue);
    Line(xF, y1 + t_fb + r->s_b, xE, y1 + t_fb + r->s_b, Blue);
    Solid();
  }
  Line(xF, y1, xF, y2);
  if (beam_check && r->stiffeners && cut) {
    const double L_s = r->stiffener.l > 0.1 ? r->stiffener.l : h_b - 2 * t_fb, xs = xF + L_v - cut_len / 2;
    const Sketch_Fill_Style& st = Sketch_Fill_Styles[6];
    Plot_Rectangle(xs + r->stiffener.t / 2, y2 - t_fb, xs - r->stiffener.t / 2, y2 - t_fb - L_s, st.plot_colour,
                   st.fill_code, 1, Grey);
  }
  if (cut && rise) {
    Begin_Picture_Group();
    double wx[3] = {xF, xF, xF + L_v - cut_len}, wy[3] = {y2, y2 + h_v - drop, y2};
    Set_Picture_Colour(List_Colour_26);
    Set_Picture_Colour_By_Index(Plot_Colour_Grey_224);
    Draw_Picture_Filled_Polygon(3, wx, wy);
    Set_Picture_Colour_By_Index(Black);
    Draw_Picture_Polyline(3, wx, wy);
    double fx[4] = {xF, xF, xF + L_v, xF + L_v - cut_len}, fy[4] = {y2 + h_v - drop, y2 + h_v, y2, y2};
    Set_Picture_Colour(List_Colour_43);
    Set_Picture_Colour_By_Index(Slate);
    Draw_Picture_Filled_Polygon(4, fx, fy);
    Set_Picture_Colour_By_Index(Black);
    Draw_Picture_Polyline(4, fx, fy);
    End_Picture_Group();
  }
  Set_Picture_Colour_By_Index(Black);
  const double xd = x0 + W / 2 + dx;
  Dimension(xd, y2, xd, y2 + h_v, 2);
  // A flange too thin for its label has it on the chain's outer side: inside lies the beam. It
  // runs from the flange's inner face towards the haunch, clear of the web depth's end beyond
  // the flange's inner face.
  if (beam_check)
    Dimension_Aside(xd, y2 - t_fb, xd, y2, true);
  else
    Dimension(xd, y2 - t_fb, xd, y2, -2);
  if (beam_check) Dimension(xd, y1 + t_fb + r->s_b, xd, y2 - t_fb - r->s_b, -2);
  if (rise) {
    const double mx = xF + L_v / 2, my = y2 + h_v - (L_v / 2) * sin_t / cos_t;
    Dimension(mx, my, mx - t_fv * sin_t, my - t_fv * cos_t, -2);
  }
  Dimension(xF + L_v, yT + dy, xF, yT + dy, -2);
  if (beam_check && cut) Dimension(xF + L_v, y2 + h_v, xF + L_v - cut_len, y2 + h_v, 2);
  if (cut) {
    Begin_Picture_Group();
    Print_To_Stream(Picture_State.stream, " 7 %d\n", 7);
    Print_Picture_Text(xF + L_v - cut_len - 0.8 * s, y2 + std::tan(th / 2) * 0.8 * s, 4, 1, "%.0lf\xF8", r->alpha_v);
    End_Picture_Group();
  }
  Force_Pen();
  const double L = std::max(6 * t_fb, 0.6 * s);
  if (r->check_haunch_column && rise) {
    const double ya = y2 + h_v - drop / 2;
    Draw_Picture_Axis_Arrow(xF, ya, L, "");
    Draw_Picture_Axis_Arrow(xF + 2 * t_fv, ya, -L, "Fcf");
  }
  if (beam_check && cut) {
    const double xb = xF + L_v - cut_len / 2;
    Draw_Picture_Axis_Arrow_Inline(xb, y2 - t_fb, L, "");
    // Beside the arrow's lower half: below its tail lies the chain under the haunch's end.
    Draw_Picture_Axis_Arrow_Inline(xb, y2 + t_fv, -L, "");
    Force_Label(xb + 0.1 * s, y2 + t_fv + 0.7 * L, 4, 3, "Fcw");
  }
  Set_Picture_Colour_By_Index(Black);
  return 1;
}
