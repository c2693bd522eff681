#include <algorithm>
#include <cmath>
#include <cstdio>

#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "single_checks/single_component_pictures.h"
#include "single_checks/single_picture_frame.h"
#include "sketches/fastener_drawings.h"

namespace {

constexpr int Plate_Code = 59;
constexpr int Grey = 2, Stiffener_Red = 3, Light_Blue = 5, Blue = 6, Olive = 14;

// The values both views share, so that both find the same fitted scale.
struct Tstub_Drawing_Rec {
  bool four = false;
  double d_h = 0, t_p = 0, w = 0, t_f = 0, g = 0, g_2 = 0;
  double e1_p = 0, a_0 = 0, a_1 = 0, e1_pp = 0;  // e₁′, a_0, a_1, e₁″
  double W1 = 0, H1 = 0, W0 = 0, L0 = 0;
};

bool Size_Tstub(const Tstub_Tension_Rec& r, Tstub_Drawing_Rec* out) {
  Tstub_Drawing_Rec s;
  const Fastener_Rec& f = r.bolts;
  s.four = r.n_sr == 4;
  s.d_h = f.d + 2 * (f.hole_kind == Hole_Oversize ? f.extra_clearance : f.delta_d);
  s.t_p = !s.four && r.backing_plate ? r.t_bp : 0.0;
  s.w = s.four ? r.w : 0.0;
  s.t_f = r.flange.t;
  s.g = std::min(s.t_f / 3, r.m / 6);
  s.g_2 = std::min(r.m / 6, 2 * s.t_f / 3);
  const double t_u = f.t_p, k = f.t_k, n = std::max(r.n_b, 1);
  const double b = s.four && r.t_w > 0.1 ? 2 * s.g + r.t_w : 2 * s.t_f;
  const double b_2 = s.four && r.stiffener.t > 0.1 ? r.stiffener.t + 2 * s.g : 2 * s.t_f;
  s.e1_p = r.e_1 < 0.01 ? 2 * s.d_h : r.e_1;
  s.a_0 = r.next_to_stiffener ? r.m_2 : s.e1_p;
  s.a_1 = r.next_to_stiffener ? r.m_2 : 2 * s.d_h;
  s.e1_pp = r.e_1 > 0.1 ? r.e_1 : s.a_1;
  switch (r.part) {
    case Tstub_Column_Flange:
      s.W1 = 2 * (r.e + r.m + s.w) + b;
      s.H1 = 3 * (t_u + k + s.t_p) + s.t_f;
      s.W0 = s.W1;
      s.L0 = (n - 1) * r.p + s.g + s.a_0 + s.e1_p;
      break;
    case Tstub_End_Plate:
      s.W1 = 2 * (r.e + r.m + s.w) + b;
      s.H1 = 3 * (t_u + k) + s.t_f;
      s.W0 = s.W1;
      s.L0 = (n - 1) * r.p + 2 * s.g + s.a_1 + s.e1_pp;
      break;
    case Tstub_Extension:
      s.W1 = 2 * (r.e_1 + r.m_1) + b_2;
      s.H1 = 3 * (t_u + k) + s.t_f;
      s.W0 = r.flange.l;
      s.L0 = r.e_1 + r.m_1 + 2 * s.g;
      break;
    default: return false;
  }
  if (r.l_eff_given) s.W0 = s.L0 = 0;
  *out = s;
  return true;
}

void Fill_Outline(int n, const double* xs, const double* ys, int plot_colour, bool outline) {
  if (outline) {
    Single_Picture_Filled_Outlined(n, xs, ys, Plate_Code, plot_colour);
    return;
  }
  double x[12], y[12];
  for (int i = 0; i < n; ++i) x[i] = xs[i], y[i] = ys[i];
  Single_Picture_Fill(Plate_Code, plot_colour);
  Draw_Picture_Filled_Polygon(n, x, y);
  Single_Picture_Black();
}

void Flange_Piece(double x1, double x2, double y1, double y2, bool outline) {
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  Fill_Outline(4, xs, ys, Blue, outline);
}

void Draw_Cross_Section(const Tstub_Tension_Rec& r, const Tstub_Drawing_Rec& s, FILE* list, double u) {
  const double g_2 = s.g_2, t_f = s.t_f, H1 = s.H1;
  const bool extension = r.part == Tstub_Extension;
  const double E = extension ? r.e_1 : r.e, M = extension ? r.m_1 : r.m, w = extension ? 0.0 : s.w;
  const double t_p = r.part == Tstub_Column_Flange ? s.t_p : 0.0;
  const double y_b = r.part == Tstub_Column_Flange ? H1 - t_p : H1;
  const double web = extension ? r.stiffener.t : r.t_w;
  const double b_1 = s.four && web > 0.1 ? web : 2 * (t_f - g_2);
  const double S = 0.8 * g_2 + M + E + w, h_w = (2 * S + b_1) / 2, xc = s.W1 / 2;
  const double x_1 = xc - h_w + E, x_2 = x_1 + w, x_1r = xc + h_w - E, x_2r = x_1r - w, h = s.d_h / 2;
  const bool l_stub = Is_Tstub_L_Stub(&r) != 0;
  const double y_f = H1 - t_f, y_t = H1 - t_f - 3 * (r.bolts.t_p + r.bolts.t_k + t_p);
  const double face_l = xc - b_1 / 2, face_r = xc + b_1 / 2;
  const double flange_r = l_stub ? face_r : xc + h_w;
  Single_Picture_Weight(2);
  Flange_Piece(xc - h_w, x_1 - h, y_f, H1, true);
  if (!l_stub) Flange_Piece(x_1r + h, xc + h_w, y_f, H1, true);
  if (w > 0) {
    Flange_Piece(x_1 + h, x_2 - h, y_f, H1, true);
    if (!l_stub) Flange_Piece(x_2r + h, x_1r - h, y_f, H1, true);
  }
  const double mid_r = l_stub ? flange_r : x_2r - h;
  Flange_Piece(x_2 + h, mid_r, y_f, H1, false);
  // The web hanging from the flange.
  const double wx[4] = {face_l, face_r, face_r, face_l}, wy[4] = {y_t, y_t, y_f, y_f};
  Fill_Outline(4, wx, wy, r.part == Tstub_Column_Flange ? Blue : Light_Blue, false);
  // A rolled section's root radius, or the fillet welds of a welded web.
  for (int side = 1; side >= 0; --side) {
    if (side == 0 && l_stub) break;
    const double x = side == 1 ? face_l : face_r;
    if (r.part == Tstub_Column_Flange) {
      Draw_Picture_Root_Radius(side, Blue, Plate_Code, x, y_f, g_2);
    } else {
      const double dx = side == 1 ? -g_2 : g_2;
      const double tx[3] = {x, x, x + dx}, ty[3] = {y_f, y_f - g_2, y_f};
      Single_Picture_Filled_Outlined(3, tx, ty, Plate_Code, Blue);
    }
  }
  // Edges of the middle piece, the underside up to the fillet toes and the web faces.
  Single_Picture_Black();
  Draw_Picture_Line(x_2 + h, H1, mid_r, H1);
  Draw_Picture_Line(x_2 + h, y_f, x_2 + h, H1);
  if (!l_stub) Draw_Picture_Line(mid_r, y_f, mid_r, H1);
  Draw_Picture_Line(x_2 + h, y_f, x_2 + M - 0.2 * g_2, y_f);
  if (!l_stub) Draw_Picture_Line(x_2r - h, y_f, x_2r - M + 0.2 * g_2, y_f);
  Draw_Picture_Line(face_l, y_f - g_2, face_l, y_t);
  Draw_Picture_Line(face_r, l_stub ? y_f : y_f - g_2, face_r, y_t);
  if (l_stub) Draw_Picture_Line(face_r, y_f, face_r, H1);
  if (r.part != Tstub_Column_Flange) Draw_Picture_Line(x_2 + M - 0.2 * g_2, y_f, l_stub ? face_r : x_2r - M + 0.2 * g_2, y_f);
  // The nominal corner inside the fillet zone: the web faces up to the flange and the flange
  // underside across the fillet, thin and dashed.
  Single_Picture_Weight(1);
  Single_Picture_Pattern(1);
  Draw_Picture_Line(face_l, y_f - g_2, face_l, y_f);
  Draw_Picture_Line(face_l - g_2, y_f, face_l, y_f);
  if (!l_stub) {
    Draw_Picture_Line(face_r, y_f - g_2, face_r, y_f);
    Draw_Picture_Line(face_r, y_f, face_r + g_2, y_f);
  }
  Single_Picture_Pattern(0);
  Single_Picture_Weight(2);
  // Dimensions.
  const double y_d = 0.25 * u;
  Single_Picture_Dimension(-0.6 * u, y_f, -0.6 * u, H1, 2);
  Single_Picture_Dimension(x_1, y_d, xc - h_w, y_d, 2);
  if (w > 0.001) Single_Picture_Dimension(x_2, y_d, x_1, y_d, 2);
  Single_Picture_Dimension(x_2 + M, y_d, x_2, y_d, 2);
  if (s.four) Single_Picture_Dimension(face_r, y_d, face_l, y_d, -2);
  // Bolts and backing plates.
  const double xs[4] = {x_1, x_1r, x_2, x_2r};
  for (int i = 0; i < 4; ++i) {
    if ((i == 1 || i == 3) && l_stub) continue;
    if (i >= 2 && !(w > 0)) continue;
    Draw_Fastener_Side_View(list, u, xs[i], y_b, &r.bolts, t_f, 0, t_p, 0, 1);
  }
  const double y_p = H1 - t_f - t_p, inner = M - 0.2 * g_2;
  if (w > 0) {
    Draw_Picture_Backing_Plate_Pair(x_1, y_p, s.d_h, t_p, E, w / 2, -0.6 * u);
    Draw_Picture_Backing_Plate_Pair(x_2, y_p, s.d_h, t_p, w / 2, inner, -0.6 * u);
    if (!l_stub) {
      Draw_Picture_Backing_Plate_Pair(x_1r, y_p, s.d_h, t_p, w / 2, E, -0.6 * u);
      Draw_Picture_Backing_Plate_Pair(x_2r, y_p, s.d_h, t_p, inner, w / 2, -0.6 * u);
    }
  } else {
    Draw_Picture_Backing_Plate_Pair(x_1, y_p, s.d_h, t_p, E, inner, -0.6 * u);
    if (!l_stub) Draw_Picture_Backing_Plate_Pair(x_1r, y_p, s.d_h, t_p, inner, E, -0.6 * u);
  }
}

void Draw_Plan(const Tstub_Tension_Rec& r, const Tstub_Drawing_Rec& s, FILE* list, double u, double z) {
  const double g_2 = s.g_2, L0 = s.L0, xc = s.W0 / 2, w = s.w;
  const int n = std::max(r.n_b, 1);
  const bool extension = r.part == Tstub_Extension;
  double L_d = 0;
  if (r.part == Tstub_Column_Flange)
    L_d = s.a_0 + s.e1_p + (n - 1) * r.p + g_2;
  else if (r.part == Tstub_End_Plate)
    L_d = s.a_1 + s.e1_pp + (n - 1) * r.p + 2 * g_2;
  else
    L_d = r.e_1 + r.m_1 + 2 * g_2;
  const double y_0 = L0 - L_d;
  const double b_2 = s.four && r.t_w > 0.1 ? r.t_w + 2 * g_2 : 2 * s.t_f;
  const double B = extension ? r.flange.l : 2 * (r.e + r.m + w) + b_2;
  const double x_l = xc - B / 2, x_r = xc + B / 2;
  Single_Picture_Weight(2);
  Single_Picture_Fill(Plate_Code, Blue);
  Draw_Picture_Filled_Rectangle(x_l, y_0, x_r, L0);
  Single_Picture_Black();
  Draw_Picture_Line(x_l, y_0, x_l, L0);
  Draw_Picture_Line(x_r, y_0, x_r, L0);
  const bool stiffener_top = r.part == Tstub_Column_Flange && r.next_to_stiffener;
  const bool flange_bottom = r.part == Tstub_End_Plate && r.next_to_stiffener;
  if (!extension) {
    const double band = b_2 / 2 - 0.8 * g_2, face = b_2 / 2, toe = b_2 / 2 + 0.2 * g_2;
    double band_lo = y_0, face_lo = y_0, toe_lo = y_0, band_hi = L0, face_hi = L0, toe_hi = L0;
    if (stiffener_top) {
      face_hi = L0 - g_2;
      toe_hi = L0 - 1.8 * g_2;
    }
    if (flange_bottom) {
      band_lo = y_0 + 1.2 * g_2;
      face_lo = y_0 + 2 * g_2;
      toe_lo = y_0 + 2.2 * g_2;
    }
    Single_Picture_Fill(Plate_Code, Light_Blue);
    Draw_Picture_Filled_Rectangle(xc - band, band_lo, xc + band, band_hi);
    Single_Picture_Black();
    Draw_Picture_Line(xc - band, band_lo, xc - band, band_hi);
    Draw_Picture_Line(xc + band, band_lo, xc + band, band_hi);
    Single_Picture_Weight(1);
    Single_Picture_Pattern(1);
    Draw_Picture_Line(xc - face, face_lo, xc - face, face_hi);
    Draw_Picture_Line(xc + face, face_lo, xc + face, face_hi);
    Single_Picture_Pattern(0);
    Draw_Picture_Line(xc - toe, toe_lo, xc - toe, toe_hi);
    Draw_Picture_Line(xc + toe, toe_lo, xc + toe, toe_hi);
    Single_Picture_Weight(2);
    if (stiffener_top) Draw_Picture_Stiffener_Plan(0, xc, L0, B, band, -0.6 * g_2, g_2);
    if (flange_bottom) Draw_Picture_Stiffener_Plan(1, xc, y_0, B, band, 1.2 * g_2, 2 * g_2);
    if (r.part == Tstub_End_Plate && r.e_1 > 0.1) {
      Single_Picture_Weight(3);
      Draw_Picture_Line(x_l, L0, x_r, L0);
      Single_Picture_Weight(2);
    }
  } else {
    Draw_Picture_Stiffener_Plan(2, xc, L0, B, 0, -1.2 * g_2, 2 * g_2);
    Single_Picture_Dimension(x_r, -z * u, x_l, -z * u, 2);
  }
  // Rows.
  double rows[Tstub_Max_Rows];
  for (int i = 0; i < n && i < Tstub_Max_Rows; ++i) {
    if (r.part == Tstub_Column_Flange)
      rows[i] = y_0 + s.e1_p + i * r.p;
    else if (r.part == Tstub_End_Plate)
      rows[i] = y_0 + 2 * g_2 + s.a_1 + i * r.p;
    else
      rows[i] = y_0 + r.e_1;
  }
  const int rows_drawn = std::min(n, Tstub_Max_Rows);
  double bolt_x[4] = {x_l + r.e, x_r - r.e, x_l + r.e + w, x_r - r.e - w};
  int bolts = s.four && w > 0 ? 4 : 2;
  if (extension && !s.four && r.load_given && r.one_bolt_extension) bolts = 1;
  // Backing plates lie under the bolt heads: drawn first.
  if (s.t_p > 0.001) {
    const double along = n > 1 ? std::min(2 * r.bolts.d, r.p / 2) : 2 * r.bolts.d;
    const double inner = w > 0 ? w / 2 : r.m - 0.2 * g_2;
    for (int i = 0; i < rows_drawn; ++i) {
      const double above = i == rows_drawn - 1 ? L0 - rows[i] : along;
      Draw_Picture_Plate_Rectangle(bolt_x[0], rows[i], bolt_x[0] - x_l, inner, along, above);
      if (bolts > 1) Draw_Picture_Plate_Rectangle(bolt_x[1], rows[i], inner, x_r - bolt_x[1], along, above);
    }
  }
  for (int i = 0; i < rows_drawn; ++i) {
    for (int j = 0; j < bolts; ++j) {
      const bool first = i == 0 && j == 0;
      Set_Fastener_Drawing_Bold(first ? 1 : 0);
      Draw_Fastener_Plan_View(list, 0.3 * u, bolt_x[j], rows[i], &r.bolts, first ? 1 : 0);
      if (n > 1) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", i + 1);
        Single_Picture_Label(bolt_x[j], rows[i], number);
      }
    }
  }
  Set_Fastener_Drawing_Bold(1);
  // Dimensions along the plate.
  const double x_d = -0.6 * u;
  for (int i = 1; i < rows_drawn; ++i) Single_Picture_Dimension(x_d, rows[i - 1], x_d, rows[i], 2);
  const double last = rows[rows_drawn - 1];
  if (r.part == Tstub_Column_Flange) {
    if (r.e_1 > 0.1) Single_Picture_Dimension(x_d, y_0, x_d, rows[0], 2);
    if (r.next_to_stiffener) Single_Picture_Dimension(x_d, last, x_d, last + s.a_0, 2);
  } else if (r.part == Tstub_End_Plate) {
    if (r.next_to_stiffener) Single_Picture_Dimension(x_d, y_0 + 2 * g_2, x_d, rows[0], 2);
    if (r.e_1 > 0.1) Single_Picture_Dimension(x_d, last, x_d, last + s.e1_pp, 2);
  } else {
    Single_Picture_Dimension(x_d, y_0, x_d, rows[0], 2);
    Single_Picture_Dimension(x_d, rows[0], x_d, rows[0] + r.m_1, 2);
    const double y_h = (0.6 - z) * u;
    Single_Picture_Dimension(bolt_x[0], y_h, x_l, y_h, 2);
    if (s.four && w > 0.001) Single_Picture_Dimension(bolt_x[2], y_h, bolt_x[0], y_h, 2);
  }
  // The plate outline, and the line of a single row.
  Single_Picture_Weight(1);
  Single_Picture_Pattern(2);
  Draw_Picture_Rectangle(x_l, y_0, x_r, L0);
  Single_Picture_Pattern(0);
  if (n == 1) {
    Single_Picture_Weight(3);
    Set_Picture_Colour_By_Index(Grey);
    const double o = 0.3 * g_2;
    if (extension) {
      for (int j = 0; j < std::min(bolts, 2); ++j) Draw_Picture_Line(bolt_x[j], y_0 - o, bolt_x[j], L0 + o);
    } else {
      Draw_Picture_Line(x_l - o, rows[0], x_r + o, rows[0]);
    }
    Single_Picture_Black();
    Single_Picture_Weight(1);
  }
}

}  // namespace

int Draw_Tstub_Tension_Picture(Tstub_Tension_Rec* rec, FILE* list, double scale, int view) {
  if (!rec || !list) return 1;
  if (view == 0 && rec->l_eff_given) return 0;
  const int invalid = Check_Tstub_Tension(rec, nullptr, 0, 0);
  if (invalid) return invalid;
  Tstub_Drawing_Rec s;
  if (!Size_Tstub(*rec, &s)) return 0;
  const bool plan_of_extension = view == 0 && rec->part == Tstub_Extension;
  const double r = plan_of_extension ? 1.6 : 0.4, z = plan_of_extension ? 1.2 : 0.0;
  const double W = view == 1 ? s.W1 : s.W0, H = view == 1 ? s.H1 : s.L0;
  Single_Picture_Scale_Rec f;
  const double N = scale > 0.001 ? scale : 0.0;
  if (!Choose_Single_Picture_Scale(N, std::max(s.W0, s.W1), std::max(s.L0, s.H1), 14.0, 21.2 - z, &f)) return 0;
  if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H)) return 0;
  const double u = f.q;
  Begin_Single_Picture(list, f, -u, H + 0.4 * u, W + u, -r * u);
  if (view == 1 && f.label) Print_Single_Picture_Scale(-u, -r * u, scale);
  if (view == 1)
    Draw_Cross_Section(*rec, s, list, u);
  else
    Draw_Plan(*rec, s, list, u, z);
  Single_Picture_Weight(1);
  End_Single_Picture(list);
  return 0;
}

void Draw_Picture_Root_Radius(int side, int fill_index, int pen_colour, double x, double y, double r) {
  const double cx = side == 1 ? x - r : x + r, cy = y - r;
  double xs[10], ys[10];
  xs[0] = x, ys[0] = y;
  for (int i = 0; i <= 8; ++i) {
    // From (x, y − r) to (x ∓ r, y) about the centre.
    const double a = (side == 1 ? 0.0 : 180.0) + (side == 1 ? 1 : -1) * 11.25 * i;
    xs[i + 1] = cx + r * std::cos(a * 0.017453292519943295);
    ys[i + 1] = cy + r * std::sin(a * 0.017453292519943295);
  }
  Single_Picture_Fill(pen_colour, fill_index);
  Draw_Picture_Filled_Polygon(10, xs, ys);
  Single_Picture_Black();
  for (int i = 1; i < 9; ++i) Draw_Picture_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void Draw_Picture_Stiffener_Plan(int type, double x, double y, double length, double web_half, double thickness,
                                 double weld) {
  const int fill = type == 0 ? Stiffener_Red : Light_Blue;
  const double y_far = y + thickness, toe = y + (thickness < 0 ? -weld : weld);
  const double x_l = x - length / 2, x_r = x + length / 2;
  const double pieces[2][2] = {{x_l, x - web_half}, {x + web_half, x_r}};
  const int count = web_half > 0 ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    const double a = pieces[i][0], b = count == 2 ? pieces[i][1] : x_r;
    Single_Picture_Fill(Plate_Code, fill);
    Draw_Picture_Filled_Rectangle(a, y, b, y_far);
    Single_Picture_Black();
    Single_Picture_Weight(2);
    Draw_Picture_Line(a, y, b, y);
    Draw_Picture_Line(a, y_far, b, y_far);
    // The ends along the plate edges are dashed, the ends at the web solid.
    Single_Picture_Weight(1);
    Single_Picture_Pattern(1);
    if (i == 0) Draw_Picture_Line(a, y, a, y_far);
    if (i == count - 1) Draw_Picture_Line(b, y, b, y_far);
    Single_Picture_Pattern(0);
    Single_Picture_Weight(2);
    if (count == 2) Draw_Picture_Line(i == 0 ? b : a, y, i == 0 ? b : a, y_far);
    // The weld toe on the plate.
    Single_Picture_Weight(1);
    Draw_Picture_Line(a, toe, b, toe);
    Single_Picture_Weight(2);
  }
}

void Draw_Picture_Plate_Rectangle(double x, double y, double left, double right, double below, double above) {
  Single_Picture_Weight(2);
  const double xs[4] = {x - left, x + right, x + right, x - left}, ys[4] = {y - below, y - below, y + above, y + above};
  Single_Picture_Filled_Outlined(4, xs, ys, Plate_Code, Olive);
  Single_Picture_Weight(1);
}

void Draw_Picture_Backing_Plate_Pair(double x, double y, double gap, double t, double left, double right, double dim_x) {
  Single_Picture_Weight(2);
  if (t > 0.001) {
    Single_Picture_Filled_Outlined_Rectangle(x + gap / 2, y, x + right, y + t, Plate_Code, Olive);
    Single_Picture_Filled_Outlined_Rectangle(x - left, y, x - gap / 2, y + t, Plate_Code, Olive);
    Draw_Picture_Dimension(dim_x, y, dim_x, y + t, 0.1, -2);
  }
  Single_Picture_Weight(1);
}
