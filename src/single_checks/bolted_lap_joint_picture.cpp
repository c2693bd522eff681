#include <cmath>

#include "list/dimension_lines.h"
#include "list/picture_arcs.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "single_checks/single_component_pictures.h"
#include "single_checks/single_picture_frame.h"
#include "sketches/fastener_drawings.h"

namespace {

constexpr int Plate_Code = 59, Resin_Code = 43, Head_Code = 34, Washer_Code = 26;
constexpr int White = 1, Grey = 2, Light_Blue = 5, Blue = 6, Green = 10, Brown = 13, Olive = 14;

// The joint's drawing values: substitutes for missing distances, levels and colours.
struct Lap_Drawing_Rec {
  double e11 = 0, e12 = 0, p1 = 0;  // for extents and positions only
  double t_1 = 0, t_2 = 0, t_p = 0, t_x = 0;
  double X = 0, Y = 0, H = 0;
  double x_L = 0, x_R = 0, h = 0, l_1 = 0, l_2 = 0, g_1 = 0, g_2 = 0, y_0 = 0;
  bool two = false;
  int colour_1 = Blue, colour_2 = Light_Blue;
};

Lap_Drawing_Rec Size_Lap_Joint(const Bolted_Connection_Rec& r) {
  const Fastener_Rec& f = r.fastener;
  Lap_Drawing_Rec s;
  s.e11 = r.e1 < 0.001 ? 2 * f.d : r.e1;
  s.e12 = r.e1_2 < 0.001 ? 2 * f.d : r.e1_2;
  s.p1 = r.p1 < 0.001 ? s.e11 + s.e12 : r.p1;
  s.t_1 = r.plate_1.t;
  s.t_2 = r.plate_2.t;
  s.t_p = r.filler_plate ? r.t_p : 0.0;
  s.t_x = r.shear_planes == 2 ? s.t_1 + s.t_2 + s.t_p : s.t_1;
  s.colour_1 = r.options & Lap_Plate_1_Unchecked ? Grey : Blue;
  const bool plate_2_unchecked = r.options & Lap_Plate_2_Unchecked;
  const double c = r.delta_t;
  if (f.kind == Fastener_Pin) {
    s.colour_2 = plate_2_unchecked ? Grey : Blue;
    if (r.eye_bar_geometry == 0) s.e11 = static_cast<float>(1.5 * f.d0);
    s.H = s.t_1 + 2 * (s.t_2 + c + 0.65 * f.pin_d);
    s.Y = s.H + (r.eye_bar_geometry > 0 ? 2 * r.e2 : 0.0);
    s.X = 3 * c + s.t_1 + 3 * s.e11;
    return s;
  }
  s.colour_2 = plate_2_unchecked ? Grey : Light_Blue;
  if (f.kind == Fastener_Rivet) {
    s.Y = s.t_x + s.t_p + 1.4 * f.d0 + s.t_2;
  } else {
    double L = s.t_x + s.t_2 + s.t_p + 1.5 * f.t_k;
    if (f.washers == 2) L += f.t_p;
    if (!f.blind_hole) L += f.t_p + f.t_m + 0.15 * f.d;
    s.Y = L;
  }
  s.X = 1.5 * s.e11 + 1.5 * s.e12 + s.p1;
  s.two = r.p1 > 0.1;
  s.x_L = s.two ? 1.5 * s.e11 : 1.5 * s.e11 + 0.5 * s.p1;
  s.x_R = s.two ? s.x_L + r.p1 : s.x_L;
  if (f.kind == Fastener_Rivet) {
    s.h = f.d0;
  } else {
    s.h = f.d + (f.hole_kind == Hole_Oversize ? f.extra_clearance : f.delta_d);
    if (f.kind == Fastener_Bolt && (f.hole_kind == Hole_Short_Slot_Parallel || f.hole_kind == Hole_Long_Slot_Parallel))
      s.h = f.d + f.delta_d + f.extra_clearance;
  }
  s.l_1 = r.e1 >= 0.1 ? r.e1 : 3 * f.d;
  s.l_2 = r.e1_2 >= 0.1 ? r.e1_2 : 3 * f.d;
  s.g_1 = r.e1 >= 0.1 ? 1.5 * r.e1 : 3 * f.d;
  s.g_2 = r.e1_2 >= 0.1 ? 1.5 * r.e1_2 : 3 * f.d;
  s.y_0 = f.kind == Fastener_Rivet ? 0.7 * f.d0 + s.t_x : f.t_k + f.t_p + s.t_x;
  return s;
}

// One plate 2 (the upper one, or the lower one of a double-shear joint) between y_b and y_t:
// end piece at the right, middle piece, run-out piece open at the left.
void Draw_Plate_2(const Bolted_Connection_Rec& r, const Lap_Drawing_Rec& s, double y_b, double y_t, double q,
                  bool with_pitch) {
  const double hh = s.h / 2;
  Single_Picture_Plate_Piece(s.x_R + hh, s.x_R + s.l_2, y_b, y_t, Plate_Code, s.colour_2, false, r.e1_2 < 0.1);
  if (r.e1_2 > 0.001 && r.shear_category > 0) Single_Picture_Dimension(s.x_R + s.l_2, -0.6 * q, s.x_R, -0.6 * q, 2);
  if (s.two) {
    Single_Picture_Plate_Piece(s.x_L + hh, s.x_R - hh, y_b, y_t, Plate_Code, s.colour_2, false, false);
    if (with_pitch) Single_Picture_Dimension(s.x_R, -0.6 * q, s.x_L, -0.6 * q, 2);
  }
  Single_Picture_Plate_Piece(s.x_L - s.g_1, s.x_L - hh, y_b, y_t, Plate_Code, s.colour_2, true, false);
}

void Draw_Filler(const Bolted_Connection_Rec& r, const Lap_Drawing_Rec& s, double y_b, double q, int position) {
  const double hh = s.h / 2, y_t = y_b + s.t_p;
  Single_Picture_Plate_Piece(s.x_R + hh, s.x_R + s.l_2, y_b, y_t, Plate_Code, Olive, false, r.e1_2 < 0.1);
  if (s.two) Single_Picture_Plate_Piece(s.x_L + hh, s.x_R - hh, y_b, y_t, Plate_Code, Olive, false, false);
  Single_Picture_Plate_Piece(s.x_L - s.l_1, s.x_L - hh, y_b, y_t, Plate_Code, Olive, r.e1 < 0.1, false);
  Single_Picture_Dimension(-0.6 * q, y_b, -0.6 * q, y_t, position);
}

void Draw_Resin(const Bolted_Connection_Rec& r, const Lap_Drawing_Rec& s, double y_bottom, double y_top) {
  const double xs[2] = {s.x_L, s.x_R};
  for (int i = 0; i < (s.two ? 2 : 1); ++i) {
    const double x = xs[i], hh = s.h / 2, dd = r.fastener.d / 2;
    Single_Picture_Fill(Resin_Code, Brown);
    Draw_Picture_Filled_Rectangle(x - hh, y_bottom, x - dd, y_top);
    Draw_Picture_Filled_Rectangle(x + hh, y_bottom, x + dd, y_top);
    Single_Picture_Black();
    Draw_Picture_Rectangle(x - hh, y_bottom, x - dd, y_top);
    Draw_Picture_Rectangle(x + hh, y_bottom, x + dd, y_top);
  }
}

// Plate 2 of a blind-hole bolt: one piece with a blind hole of depth Δe + δ at each bolt.
void Draw_Blind_Plate_2(const Bolted_Connection_Rec& r, const Lap_Drawing_Rec& s, double q) {
  const Fastener_Rec& f = r.fastener;
  const double y_b = s.y_0 + s.t_p, y_t = y_b + s.t_2, hh = s.h / 2;
  const double depth = f.delta_e + (f.hole_kind == Hole_Oversize ? f.extra_clearance : f.delta_d);
  double xs[12], ys[12];
  int n = 0;
  auto put = [&](double x, double y) { xs[n] = x, ys[n] = y, ++n; };
  put(s.x_L - s.g_1, y_t);
  put(s.x_R + s.l_2, y_t);
  put(s.x_R + s.l_2, y_b);
  const double at[2] = {s.x_R, s.x_L};
  for (int i = 0; i < (s.two ? 2 : 1); ++i) {
    put(at[i] + hh, y_b);
    put(at[i] + hh, y_b + depth);
    put(at[i] - hh, y_b + depth);
    put(at[i] - hh, y_b);
  }
  put(s.x_L - s.g_1, y_b);
  Single_Picture_Fill(Plate_Code, s.colour_2);
  Draw_Picture_Filled_Polygon(n, xs, ys);
  Single_Picture_Black();
  if (r.e1_2 >= 0.1) {
    Draw_Picture_Polyline(-n, xs, ys);
  } else {
    Draw_Picture_Polyline(-2, xs, ys);
    Draw_Picture_Polyline(-(n - 2), xs + 2, ys + 2);
  }
  Single_Picture_Dimension(-0.6 * q, y_b, -0.6 * q, y_t, 2);
  Single_Picture_Dimension(s.X + 0.6 * q, y_b, s.X + 0.6 * q, y_b + f.delta_e, 2);
}

void Draw_Bolted_Plates(const Bolted_Connection_Rec& r, const Lap_Drawing_Rec& s, double q) {
  const Fastener_Rec& f = r.fastener;
  const double hh = s.h / 2, y_0 = s.y_0;
  const bool two_planes = r.shear_planes == 2;
  const bool blind = f.kind == Fastener_Bolt && f.blind_hole && f.delta_e > 0;
  Single_Picture_Weight(2);
  // Plate 1.
  Single_Picture_Plate_Piece(s.x_L - s.l_1, s.x_L - hh, y_0 - s.t_1, y_0, Plate_Code, s.colour_1, r.e1 < 0.1, false);
  if (r.e1 >= 0.1) Single_Picture_Dimension(s.x_L, -0.6 * q, s.x_L - s.l_1, -0.6 * q, 2);
  if (s.two) Single_Picture_Plate_Piece(s.x_L + hh, s.x_R - hh, y_0 - s.t_1, y_0, Plate_Code, s.colour_1, false, false);
  Single_Picture_Plate_Piece(s.x_R + hh, s.x_R + s.g_2, y_0 - s.t_1, y_0, Plate_Code, s.colour_1, false, true);
  Single_Picture_Dimension(s.X + 0.6 * q, y_0 - s.t_1, s.X + 0.6 * q, y_0, -2);
  Single_Picture_Label(0.5 * (s.x_R + hh + s.x_R + s.g_2), y_0 - s.t_1 / 2, "1");
  // Plate 2 above the filler.
  const double y_2 = y_0 + s.t_p;
  const double y_bottom = two_planes ? y_0 - s.t_1 - s.t_p - s.t_2 : y_0 - s.t_1;
  if (blind) {
    Draw_Blind_Plate_2(r, s, q);
  } else {
    Draw_Plate_2(r, s, y_2, y_2 + s.t_2, q, true);
    if (f.kind == Fastener_Injection_Bolt && !two_planes) Draw_Resin(r, s, y_bottom, y_2 + s.t_2);
    Single_Picture_Dimension(-0.6 * q, y_2, -0.6 * q, y_2 + s.t_2, 2);
    Single_Picture_Label(0.5 * (s.x_L - s.g_1 + s.x_L - hh), y_2 + s.t_2 / 2, "2");
  }
  if (r.filler_plate) Draw_Filler(r, s, y_0, q, -2);
  if (!two_planes) return;
  // The lower plate 2 of a double-shear joint, with its filler.
  const double y_3 = y_0 - s.t_1 - s.t_p;
  Draw_Plate_2(r, s, y_3 - s.t_2, y_3, q, false);
  if (f.kind == Fastener_Injection_Bolt) Draw_Resin(r, s, y_bottom, y_2 + s.t_2);
  Single_Picture_Dimension(-0.6 * q, y_3 - s.t_2, -0.6 * q, y_3, -2);
  Single_Picture_Label(0.5 * (s.x_L - s.g_1 + s.x_L - hh), y_3 - s.t_2 / 2, "2");
  if (r.filler_plate) Draw_Filler(r, s, y_3, q, 2);
}

void Draw_Pin_Joint(const Bolted_Connection_Rec& r, const Lap_Drawing_Rec& s, double q) {
  const Fastener_Rec& f = r.fastener;
  const double c = r.delta_t, e = s.e11, d0 = f.d0, t_1 = s.t_1, t_2 = s.t_2;
  const double x_P = 3 * c + t_1 + 1.5 * e;
  const double y_a = 0.65 * f.pin_d, y_b = y_a + t_2 + c, y_c = y_b + t_1 + c, y_m = y_b + t_1 / 2;
  const bool geometry = r.eye_bar_geometry > 0;
  Single_Picture_Weight(2);
  // The eye bar.
  Single_Picture_Plate_Piece(x_P - e, x_P - d0 / 2, y_b, y_b + t_1, Plate_Code, s.colour_1, false, false);
  if (geometry) Single_Picture_Dimension(x_P, -0.6 * q, x_P - e, -0.6 * q, 2);
  Single_Picture_Plate_Piece(x_P + d0 / 2, s.X, y_b, y_b + t_1, Plate_Code, s.colour_1, false, true);
  Single_Picture_Dimension(s.X + 0.6 * q, y_b, s.X + 0.6 * q, y_b + t_1, 0);
  Single_Picture_Label(0.5 * (x_P + d0 / 2 + s.X), y_m, "1");
  // The fork plates and the fork body.
  for (double y : {y_c, y_a}) {
    Single_Picture_Plate_Piece(x_P + d0 / 2, x_P + e, y, y + t_2, Plate_Code, s.colour_2, false, false);
    Single_Picture_Label(0.5 * (x_P + d0 / 2 + x_P + e), y + t_2 / 2, "2");
  }
  if (geometry) Single_Picture_Dimension(x_P + e, -0.6 * q, x_P, -0.6 * q, 2);
  const double xs[12] = {x_P - d0 / 2, x_P - e - c, x_P - e - c, x_P - d0 / 2, x_P - d0 / 2, c + 0.5 * e + 0.5 * t_1,
                         0.5 * e, 0, 0, 0.5 * e, c + 0.5 * e + 0.5 * t_1, x_P - d0 / 2};
  const double ys[12] = {y_c, y_c, y_a + t_2, y_a + t_2, y_a, y_a, y_m - t_2, y_m - t_2, y_m + t_2, y_m + t_2,
                         y_c + t_2, y_c + t_2};
  Single_Picture_Filled_Outlined(12, xs, ys, Plate_Code, s.colour_2);
  // The fork's shank reads as cut off.
  Set_Picture_Colour_By_Index(White);
  Draw_Picture_Line(0, y_m - t_2, 0, y_m + t_2);
  Single_Picture_Black();
  Single_Picture_Dimension(x_P + e + q, y_a, x_P + e + q, y_a + t_2, -2);
  Single_Picture_Dimension(x_P + e + q, y_c, x_P + e + q, y_c + t_2, 2);
  Single_Picture_Dimension(s.X + 0.6 * q, y_a + t_2, s.X + 0.6 * q, y_b, -2);
  Single_Picture_Dimension(s.X + 0.6 * q, y_b + t_1, s.X + 0.6 * q, y_c, 2);
  Single_Picture_Weight(1);
  Draw_Fastener_Side_View(nullptr, q, x_P, y_m, &f, t_1, t_2, s.t_p, c, r.options & Lap_Thread_In_Shear_Plane ? 1 : 0);
  if (!geometry) return;
  // Section A-A: the eye bar seen from above.
  const double Y_A = s.H + 1.2 * q, e_1 = r.e1, e_2 = r.e2, x_0 = x_P - e_1 + e_2;
  Draw_Picture_Centre_Line_Symbol(x_P - e - c / 2, y_m + 0.2 * t_1, s.X + c / 2, y_m + 0.2 * t_1, 0.2, "A", "A");
  Single_Picture_Text_Size(4);
  Print_Picture_Text(0, Y_A, 0, 3, "%s", "Schnitt A-A");
  Single_Picture_Weight(2);
  Single_Picture_Fill(Plate_Code, s.colour_1);
  Draw_Picture_Filled_Sector(x_0, Y_A + e_2, 2 * e_2, 90, 180);
  Draw_Picture_Filled_Rectangle(x_0, Y_A, s.X, Y_A + 2 * e_2);
  Single_Picture_Black();
  Single_Picture_Pattern(1);
  Draw_Picture_Line(x_0, Y_A, x_0, Y_A + 2 * e_2);
  Single_Picture_Pattern(0);
  Set_Picture_Colour(0);
  Set_Picture_Colour_By_Index(White);
  Draw_Picture_Filled_Circle(x_P, Y_A + e_2, d0);
  Single_Picture_Black();
  Draw_Picture_Arc(x_0, Y_A + e_2, 2 * e_2, 90, 180);
  Draw_Picture_Line(x_0, Y_A + 2 * e_2, s.X, Y_A + 2 * e_2);
  Draw_Picture_Line(x_0, Y_A, s.X, Y_A);
  Draw_Picture_Arc(x_P, Y_A + e_2, d0, 0, 360);
  Single_Picture_Dimension(x_0, Y_A - 0.6 * q, x_P - e_1, Y_A - 0.6 * q, 2);
  Single_Picture_Dimension(x_P, Y_A + e_2, x_P - e_1, Y_A + e_2, 2);
  Single_Picture_Dimension(s.X + 0.6 * q, Y_A, s.X + 0.6 * q, Y_A + e_2, 0);
  Single_Picture_Dimension(s.X + 0.6 * q, Y_A + e_2, s.X + 0.6 * q, Y_A + 2 * e_2, 0);
  Single_Picture_Weight(1);
}

}  // namespace

void Draw_Bolted_Lap_Joint_Picture(Bolted_Connection_Rec* rec, FILE* list, double N) {
  if (!rec || !list || Check_Bolted_Connection_Input(rec, nullptr, 0)) return;
  const Lap_Drawing_Rec s = Size_Lap_Joint(*rec);
  Single_Picture_Scale_Rec scale;
  if (!Choose_Single_Picture_Scale(N, s.X, s.Y, 14.0, 19.4, &scale)) return;
  const double q = scale.q;
  Begin_Single_Picture(list, scale, -q, s.Y + 1.6 * q, s.X + q, -q);
  if (scale.label) Print_Single_Picture_Scale(-q, -q, N);
  if (rec->fastener.kind == Fastener_Pin) {
    Draw_Pin_Joint(*rec, s, q);
  } else {
    Draw_Bolted_Plates(*rec, s, q);
    Single_Picture_Weight(1);
    const int thread = rec->options & Lap_Thread_In_Shear_Plane ? 1 : 0;
    Draw_Fastener_Side_View(list, q, s.x_L, s.y_0, &rec->fastener, s.t_x, s.t_2, s.t_p, rec->delta_t, thread);
    if (s.two) {
      Set_Fastener_Drawing_Bold(0);
      Draw_Fastener_Side_View(list, q, s.x_R, s.y_0, &rec->fastener, s.t_x, s.t_2, s.t_p, rec->delta_t, thread);
      Set_Fastener_Drawing_Bold(1);
    }
  }
  End_Single_Picture(list);
}

void Draw_Fastener_Plan_View(FILE* list, double offset, double x, double y, const Fastener_Rec* f, int with_dimensions) {
  (void)list;
  if (!f) return;
  Single_Picture_Weight(Fastener_Drawing_Bold ? 2 : 1);
  const double e_c = f->e, o = offset;
  if (f->washers == 2 && f->t_p > 0.001) {
    Single_Picture_Fill(Washer_Code, Brown);
    Draw_Picture_Filled_Circle(x, y, f->d_p);
    Single_Picture_Black();
    Draw_Picture_Arc(x, y, f->d_p, 0, 360);
    if (with_dimensions) Single_Picture_Dimension(x + e_c / 2 + o, y - f->d_p / 2, x + e_c / 2 + o, y + f->d_p / 2, 2);
  }
  double xs[6], ys[6];
  const double angles[6] = {180, 120, 60, 0, -60, -120};
  for (int i = 0; i < 6; ++i) {
    xs[i] = x + e_c / 2 * std::cos(angles[i] * 0.017453292519943295);
    ys[i] = y + e_c / 2 * std::sin(angles[i] * 0.017453292519943295);
  }
  Single_Picture_Filled_Outlined(6, xs, ys, Head_Code, Green);
  if (with_dimensions) Single_Picture_Dimension(x + e_c / 2, y + e_c / 2 + o / 2, x - e_c / 2, y + e_c / 2 + o / 2, 2);
  Single_Picture_Weight(1);
  Single_Picture_Pattern(1);
  Draw_Picture_Arc(x, y, f->d, 0, 360);
  Single_Picture_Pattern(0);
}
