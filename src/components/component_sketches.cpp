#include "components/component_sketches.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sketches/inline_joint_sketch.h"
#include "foundation/code_page.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "profiles/profile_validation.h"
#include "components/gk_sketch_parts.h"
#include "sketches/picture_plates.h"

using namespace sketch;

Sketch_Fill_Style Sketch_Fill_Styles[8] = {};

namespace {
Section_Plot_Rec Sketch_Section_Plot_Instance{};

// Bolt rows beyond the record's 20 slots are not read.
int Rows(int n) { return std::clamp(n, 0, Gk_Max_Rows); }

void Put(double* out, double v) {
  if (out) *out = std::isfinite(v) ? v : 0.0;
}
}  // namespace

Section_Plot_Rec* const Sketch_Section_Plot = &Sketch_Section_Plot_Instance;

void Init_Sketch_Fill_Styles() {
  const Sketch_Fill_Style styles[8] = {{List_Colour_26, 13}, {List_Colour_43, 5},  {List_Colour_34, 6},
                                       {List_Colour_59, 2},  {List_Colour_59, 10}, {List_Colour_43, 16},
                                       {List_Colour_26, 15}, {List_Colour_34, 6}};
  std::copy(styles, styles + 8, Sketch_Fill_Styles);
}

// ---- extents ----

void Gk1_Sketch_Extents(const Gk1_Rec* r, double* w1, double* w2, double* h) {
  const double h_c = r->d_c + 2 * (r->t_fc + r->s_c);
  double T = r->stiffeners ? r->stiffener.t + r->d_st + 0.4 * r->d_c : 0.0;
  if (r->n_s > 0) T = std::max(T, 0.4 * r->d_c + (r->stiffeners ? r->d_st - 2 * r->stiffener.t : 0.8 * r->d_c));
  Put(w1, h_c + 0.6 * r->d_c);
  Put(w2, h_c + 0.6 * r->d_c);
  Put(h, std::max(h_c, T));
}

void Gk2_Sketch_Extents(const Gk2_Rec* r, double* w1, double* w2, double* h) {
  const bool cleat = r->connection_kind == 2;
  const double h_c = r->d_wc + 2 * (r->t_fc + r->s_c);
  const double M = cleat ? 0.0 : Sqrt2 * r->a_b;
  const double H = r->connection_kind == 0 ? 0.0 : r->connection_kind == 1 ? 1.2 * r->t_fc : r->t_fb / 2;
  const double L = cleat ? 1.4 * r->d_wc + r->t_fb : 0.6 * r->d_wc;
  double R = 0, S = h_c;
  if (r->stiffeners) R = L + r->d_st, S = cleat ? r->d_st - r->t_fb : r->d_st + r->t_fb;
  if (r->n_s > 0) R = std::max(R, S + L - r->t_fb);
  const double U = cleat ? std::max(R, S + 1.4 * r->d_wc) : R;
  Put(w1, h_c + 0.8 * r->d_wc + M + H);
  Put(w2, h_c + 0.8 * r->d_wc + M + H);
  Put(h, std::max(h_c, U));
}

void Gk3_Sketch_Extents(const Gk3_Rec* r, double* w1, double* w2, double* h) {
  const bool bolted = r->connection_kind != 0;
  const double h_c = r->d_c + 2 * (r->t_fc + r->s_c);
  const double G = bolted ? h_c + 1.2 * r->t_fc : h_c, R = bolted ? r->b_eff_t : 0.6 * r->d_c;
  const double O =
      r->n_s > 0 ? (r->stiffeners ? h_c - 2 * (r->a_b + r->stiffener.t) - r->t_fb : h_c + R / 2) + 0.4 * r->d_c : 0.0;
  Put(w1, Sqrt2 * r->a_b + 0.6 * r->d_c + G);
  Put(w2, Sqrt2 * r->a_b + 0.6 * r->d_c + G);
  Put(h, std::max({h_c, R + h_c - r->t_fb, O}));
}

void Gk4_Sketch_Extents(const Gk4_Rec* r, double* w1, double* w2, double* h) {
  const double t_fc = r->column_flange.t, b_fc = r->column_flange.b, s_c = r->s_c;
  const double t_fb = r->beam_flange.t, b_fb = r->beam_flange.b;
  if (r->connection_kind == 0) {
    Put(w1, 2 * std::max(8 * s_c, 0.0) + s_c + t_fc);
    Put(w2, b_fc);
    Put(h, b_fb + 4 * t_fc);
    return;
  }
  const bool cleat = r->connection_kind == 2, stiff = r->stiffeners != 0;
  const double l = r->t_ep > 0.1 ? r->t_ep : 2 * t_fc;
  const double A = std::max(8 * s_c, 5 * l), eb = r->bolts.e;
  double sum_p = 0;
  for (int i = 0; i + 1 < Rows(r->n_rows); ++i) sum_p += r->p[i];
  // The offset of the tension flange from the first bolt row, stored by the dispatcher.
  const double z_top = r->aux_length;
  const double E1 = r->e_1s > 0.001 ? r->e_1s : 2 * eb + (z_top < 0 ? -z_top : 0.0);
  const double Z0 = cleat && !stiff ? 2 * eb + t_fb / 2 : z_top;
  const double Hw = cleat ? Z0 + E1 / 2 - t_fb / 2 + 3 * s_c : l + A;
  const double Z1 = stiff ? Z0 + t_fb + r->d_st : Z0 + std::max(b_fb, eb + t_fb - Z0 + sum_p);
  const double J = std::max(2 * eb + sum_p, Z1 + eb + t_fb / 2);
  double last = eb;
  if (stiff && r->e_1s > 0.001 && r->e_1s + r->e_st < -0.001) last = eb - 2 * (r->e_1s + r->e_st);
  Put(w1, A + Hw + s_c + t_fc);
  Put(w2, std::max(b_fc, r->b_ep));
  Put(h, std::max({eb + E1 + sum_p, Z1 + E1 - t_fb / 2, E1 + J - eb}) + last);
}

void Gk5_Sketch_Extents(const Gk5_Rec* r, double* w1, double* w2, double* h) {
  const double M = std::max(r->b_fc, r->end_plate.b);
  const double w = 0.1 * M + r->end_plate.t + (r->t_fc > 0.1 ? r->t_fc : 0.05 * M) + 1.6 * M;
  Put(w1, w);
  Put(w2, w);
  Put(h, std::max(r->end_plate.l, r->h_b + r->h_pu) + 2 * r->bolts.e);
}

void Gk6_Sketch_Extents(const Gk6_Rec* r, double* w1, double* w2, double* h) {
  const double T = r->t_2 > 0.1 ? r->t_2 : 0.05 * r->b_a, H = r->bolts.e + r->g_a;
  Put(w1, T + std::max(1.5 * r->l_1a, H) + 0.3 * r->b_a + H);
  Put(w2, T + std::max(1.5 * r->l_1a, H) + 0.3 * r->b_a + H);
  Put(h, 0.5 * r->b_a + r->bolts.e + r->l_1a);
}

void Gk7_Sketch_Extents(const Gk7_Rec* r, double* w1, double* w2, double* h) {
  Put(w1, r->h);
  Put(w2, r->h);
  Put(h, r->h);
}

void Gk8_Sketch_Extents(const Gk8_Rec* r, double* w1, double* w2, double* h) {
  Put(w1, 1.5 * r->b_eff_t_wb);
  Put(w2, 1.5 * r->b_eff_t_wb);
  Put(h, r->b_eff_t_wb + 4.5 * r->t_wb);
}

void Gk9_Sketch_Extents(const Gk9_Rec* r, double* w1, double* w2, double* h) {
  Put(w1, r->l);
  Put(w2, r->l);
  Put(h, r->b);
}

namespace {
void Bolt_Extents(const Fastener_Rec& f, double shank_factor, double* w1, double* w2, double* h) {
  Put(w1, 4 * f.d_p);
  Put(w2, 4 * f.d_p);
  Put(h, std::max(0.0, shank_factor * f.d + 2 * f.t_p + 1.5 * f.t_k + f.t_m));
}
}  // namespace

void Gk10_Sketch_Extents(const Gk10_Rec* r, double* w1, double* w2, double* h) {
  Bolt_Extents(r->fastener, 4.15, w1, w2, h);
}

void Gk11_Sketch_Extents(const Gk11_Rec* r, double* w1, double* w2, double* h) {
  Bolt_Extents(r->fastener, 2.15, w1, w2, h);
}

void Gk12_Sketch_Extents(const Gk12_Rec* r, double* w1, double* w2, double* h) {
  const Fastener_Rec& f = r->fastener;
  const double P = r->p1 > 0.1 ? r->p1 : 5 * f.d;
  const double L = Gk12_Drawn_Count(r->n_s1, r->p1) * P;
  const double Q = (Gk12_Drawn_Count(r->n_s2, r->p2) - 1) * (r->p2 > 0.1 ? r->p2 : 3 * f.d);
  const double E2 = r->e2 > 0.1 ? r->e2 : 3 * f.d, t = r->plate.t;
  const double stack =
      t + r->t_p + f.t_m + 1.5 * f.t_k + 0.5 * t + 2 * f.t_p + 0.15 * f.d + (r->m == 2 ? 0.5 * t : 0.0);
  Put(w1, r->e1 + L);
  Put(w2, r->e1 + L);
  Put(h, std::max(stack, Q + 2 * E2));
}

void Gk15_Sketch_Extents(const Gk15_Rec* r, double* w1, double* w2, double* h) {
  Put(w1, 2 * std::max(0.5 * r->h_b, 10 * r->t_p) + 2 * r->t_p + r->layer.t);
  Put(w2, 0.0);
  Put(h, r->layer.l + 2 * r->u_e);
}

void Gk19_Sketch_Extents(const Gk19_Rec* r, double* w1, double* w2, double* h) {
  const Weld_Geometry_Rec& w = r->weld;
  const double t1 = r->plate_1.t, t2 = r->plate_2.t;
  double width, height;
  if (w.kind == Weld_Butt && w.theta < 0.001) {
    width = 3 * std::max(t1, t2), height = std::max(t1, t2);
  } else {
    // A butt weld welded through carries the plate thickness as its throat.
    const double E = w.kind == Weld_Butt ? (w.full_penetration ? t2 : w.a) : Sqrt2 * w.a;
    const bool packed_fillet = w.kind == Weld_Fillet && r->with_filler;
    const double F = t1 + (packed_fillet ? r->t_p : 0.0);
    const double H0 = packed_fillet && r->t_p > E ? 2 * w.a : 0.0;
    const double H = H0 + std::max(1.2 * E, 1.5 * t1);
    width = t2 + 2 * H, height = std::max(0.0, F + H);
  }
  Put(w1, width);
  Put(w2, width);
  Put(h, height);
}

void Gk20_Sketch_Extents(const Gk20_Rec* r, double* w1, double* w2, double* h) {
  Put(w1, r->L_v + 12 * r->t_fb);
  Put(w2, std::max(r->b_fv, r->b_fb));
  // A haunch angle near 90° would give no finite height: the haunch length is then left out.
  const double rise = r->L_v * std::tan(r->alpha_v * 3.14159265358979323846 / 180);
  Put(h, r->h_b + 18 * r->t_fb + (std::isfinite(rise) && std::fabs(rise) < 1e7 ? rise : 0.0));
}

// ---- the frame ----

Component_Sketch_Frame Dispatcher_Sketch_Frame(int n, int welded_splice) {
  Component_Sketch_Frame f{1, 0.6, 0.6, 0.0, 0.0, 0.0, 0, 0.6, 0.6, 0.0};
  switch (n) {
    case 1:
    case 2:
    case 3: f.view = 2; break;
    case 7: f.high_margin = 0, f.origin_zero = 1; break;
    case 8: f.view = 2, f.right_margin = 1.2, f.origin_extra_cm = 1.2; break;
    case 9:
    case 11: f.low_margin = 0.6; break;
    // The bolt's tension arrow beyond its head.
    case 10: f.low_margin = 0.8; break;
    case 12: f.view = 2, f.low_margin = 0.6, f.origin_extra_cm = 0.6; break;
    case 19:
      if (welded_splice) f.right_margin = 9.0;
      else f.low_margin = 0.6;
      break;
    default: break;
  }
  return f;
}

double Draw_Component_Sketch(const Basic_Component_Operations* ops, const void* rec, const Component_Sketch_Frame& f,
                             FILE* list) {
  if (!list || !ops || !ops->sketch_extents || !ops->draw_sketch || !rec) return f.denominator;
  End_List_Paragraph(list);
  double w1 = 0, w2 = 0, h = 0;
  ops->sketch_extents(rec, &w1, &w2, &h);
  if (f.view == 2) w1 = 0;
  else w2 = 0;
  // The sketch is drawn on scratch paper first: what its dimensions and labels take beyond the
  // frame widens the margins on that side, so that nothing of it reaches into the text around
  // it. A wider margin may give a smaller scale, so the scratch drawing is repeated.
  double high = f.high_margin, right = f.right_margin, low = f.low_margin, left = 0;
  for (int pass = 0; pass < 3; ++pass) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* scratch = open_memstream(&buffer, &size);
    if (!scratch) break;
    const double s = Begin_Inline_Joint_Sketch(w1, w2, h, f.label_margin, high, right, low, left, f.denominator, scratch);
    if (Inline_Joint_Sketch_Is_Open()) {
      const double x0 = f.origin_zero ? 0.0 : (f.view == 2 ? w2 : w1 / 2) + f.origin_extra_cm * s;
      ops->draw_sketch(rec, scratch, s, x0, 0.0, f.dim_x, f.dim_y, f.view);
      End_Inline_Joint_Sketch(scratch);
    }
    std::fclose(scratch);
    const Sketch_Overhang o = Picture_Overhang(std::string(buffer ? buffer : "", size));
    std::free(buffer);
    // A little room beyond the outermost line or letter.
    constexpr double Room = 0.05;
    if (std::max({o.high, o.right, o.low, o.left}) < 0.005) break;
    if (o.high > 0) high += o.high + Room;
    if (o.right > 0) right += o.right + Room;
    if (o.low > 0) low += o.low + Room;
    if (o.left > 0) left += o.left + Room;
  }
  const double scale =
      Begin_Inline_Joint_Sketch(w1, w2, h, f.label_margin, high, right, low, left, f.denominator, list);
  // An empty sketch opens no picture: nothing may be drawn or ended, the caller's scale stays.
  if (!Inline_Joint_Sketch_Is_Open()) return f.denominator;
  const double x0 = f.origin_zero ? 0.0 : (f.view == 2 ? w2 : w1 / 2) + f.origin_extra_cm * scale;
  ops->draw_sketch(rec, list, scale, x0, 0.0, f.dim_x, f.dim_y, f.view);
  End_Inline_Joint_Sketch(list);
  return scale;
}

// ---- component 1: the column web panel in shear ----

int Gk1_Draw_Sketch(const Gk1_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view) {
  if (!r || (view != 1 && view != 2)) return 0;
  Init_Plot_Colour_Table();
  Init_Sketch_Fill_Styles();
  const double dx = dim_x * scale, dy = dim_y * scale;
  const double d_c = r->d_c, t_fc = r->t_fc, r_c = r->s_c;  // the root radius is the record's s_c
  if (view == 1) {
    Column_Section_View({r->column_source ? &r->column_profile : nullptr, d_c + 2 * (t_fc + r_c), r->t_wc, t_fc, r_c,
                         r->b_fc, r->n_s, r->web_plate, r->a_s, r->stiffeners, r->stiffener, 0},
                        list, scale, x_origin, y_origin, dx, dy);
    return 1;
  }
  const double t_st = r->stiffener.t, d_st = r->d_st;
  const bool stiff = r->stiffeners != 0, plates = r->n_s > 0;
  double H = 0;
  Gk1_Sketch_Extents(r, nullptr, nullptr, &H);
  const double S = stiff ? d_st - 2 * t_st : 0.8 * H, v = 0.03 * H;
  const double xR = x_origin - 0.6 * d_c, xi = xR - t_fc;
  const double yB = y_origin, yT = yB + H, yC = yB + H / 2;
  // Flanges and web with its root-radius zones.
  Column_Elevation(xR, t_fc, r_c, d_c, yB, yT);
  Set_Picture_Colour_By_Index(Black);
  Dimension(xR, yT + dy, xi, yT + dy, -2);
  Dimension(xi - r_c, yT + dy, xi - r_c - d_c, yT + dy, 2);
  const double b_s = r->web_plate.b;
  const double xP = xi - r_c - (d_c + b_s) / 2;
  if (plates) {
    Web_Plate(xP, b_s, yC, S, r->web_plate.t, r->a_s, scale);
    Set_Picture_Colour_By_Index(Black);
    const double y = stiff ? yC : yB - dy;
    Dimension(xP + b_s, y, xP, y, 2);
  }
  if (stiff) {
    const double l_st = r->stiffener.l, full = 2 * r_c + d_c;
    const double L_st = (l_st > 0.1 && l_st < full) ? l_st : full, xe = xi - L_st;
    const double y1 = yC - (d_st + t_st) / 2, y2 = yC + (d_st + t_st) / 2;
    Stiffener_Band(xi, xe, y1 + t_st / 2, t_st);
    Stiffener_Band(xi, xe, y2 - t_st / 2, t_st);
    Set_Picture_Colour_By_Index(Black);
    Dimension(x_origin + dx, y1, x_origin + dx, y1 + t_st, -2);
    Dimension(x_origin + dx, y2 - t_st, x_origin + dx, y2, 2);
    Dimension(x_origin + 2 * dx, yC - d_st / 2, x_origin + 2 * dx, yC + d_st / 2, 2);
    Dimension(xi, yB - dy, xe, yB - dy, 2);
  }
  // The connected beam as a stub up to the origin.
  const double yb = stiff ? yC - (v + d_st) / 2 : yB + 0.2 * H, yt = stiff ? yC + (v + d_st) / 2 : yB + 0.8 * H;
  Plot_Rectangle(xR, yb, x_origin, yt, Light_Blue, List_Colour_43, -1, -1);
  Line(xR, yb, xR, yt);
  for (const double y : {yb, yt, yb + v, yt - v}) Line(xR, y, x_origin, y, Grey);
  // Shear arrows, at least 0.6 cm on paper.
  Force_Pen();
  const double L = std::max(0.25 * d_c, 0.6 * scale);
  const double xA = plates ? xP + b_s - L / 2 : xi - r_c - L / 2, yA = plates ? yC - S / 2 + L / 2 : yB + 0.215 * H;
  Draw_Picture_Axis_Arrow(xA, yA, L, "");
  Draw_Picture_Axis_Arrow_Inline(xA, yA + L / 2, -L, "");
  // The label alone: an arrow of length 0 would leave a dot in the middle of it.
  Force_Label(xA, yA + L / 2 - 0.2 * scale, 4, 4, "Vwp");
  const double xB = plates ? xP + L / 2 : xi - r_c - d_c + L / 2, yB2 = plates ? yC + S / 2 - L / 2 : yB + 0.785 * H;
  Draw_Picture_Axis_Arrow(xB, yB2, -L, "");
  Draw_Picture_Axis_Arrow_Inline(xB, yB2 - L / 2, L, "");
  Force_Label(xB, yB2 - L / 2 + 0.2 * scale, 4, 4, "Vwp");
  Set_Picture_Colour_By_Index(Black);
  return 1;
}
