#include <cmath>
#include <cstdio>
#include <cstring>

#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "single_checks/single_component_pictures.h"
#include "single_checks/single_picture_frame.h"
#include "sketches/fastener_drawings.h"

namespace {

constexpr double Deg = 0.017453292519943295;
constexpr int Plate_Code = 59, Weld_Code = 34;
constexpr int Light_Blue = 5, Blue = 6, Green = 10;
// The paper (cm) a weld band takes across to hold a text, the letters of the pictures' text
// style (0.2 cm) and a little room either side; and along it for each character.
constexpr double Band_Text_CM = 0.25, Character_CM = 0.14;

// The plates and seams of a fillet or butt weld in section, sized as the drawing needs them.
struct Weld_Section_Rec {
  double X = 0, Y = 0, c_x = 0, c_y = 0, first = 0, second = 0;
  int first_number = 1, second_number = 2;
};

Weld_Section_Rec Size_Weld_Section(const Weld_Connection_Rec& rec, double t_p) {
  const Weld_Geometry_Rec& g = rec.geometry;
  const double t_1 = rec.plate_1.t, t_2 = rec.plate_2.t;
  Weld_Section_Rec s;
  if (g.kind == Weld_Butt && g.theta < 0.001) {
    const double T = std::fmax(t_1, t_2);
    s.X = 3 * T;
    s.Y = T;
    s.first = T;
    s.second = std::fmin(t_1, t_2);
    if (t_1 < t_2) {
      s.first_number = 2;
      s.second_number = 1;
    }
    s.c_x = 1.5 * T;
    s.c_y = 0;
    return s;
  }
  const double cos_half = std::cos(0.5 * g.theta * Deg);
  const double k = cos_half == 0.0 ? 0.0 : 1.0 / cos_half;
  double a = g.a, z = g.kind == Weld_Fillet ? g.a * k : g.a;
  if (g.kind == Weld_Butt && g.full_penetration) a = z = t_2;
  const double v = a * std::cos((90.0 - g.theta) * Deg) * k;
  double h = std::fmax(1.5 * t_1, 1.2 * z);
  if (t_p > v) h += 2 * a;
  s.X = 2 * h + t_2;
  s.Y = h + t_1 + t_p;
  s.first = t_1;
  s.second = t_2;
  s.c_x = h + t_2 / 2;
  s.c_y = h + t_p;
  return s;
}

// A band with two half discs, filled in the colours, its straight edges and arcs in black.
void Slot_Band(double x_l, double x_r, double y_c, double width, int picture_colour, int plot_colour) {
  const double y_b = y_c - width / 2, y_t = y_c + width / 2;
  double xs[4] = {x_l, x_l, x_r, x_r}, ys[4] = {y_t, y_b, y_b, y_t};
  Single_Picture_Fill(picture_colour, plot_colour);
  Draw_Picture_Filled_Polygon(4, xs, ys);
  Draw_Picture_Filled_Sector(x_l, y_c, width, 90, 180);
  Draw_Picture_Filled_Sector(x_r, y_c, width, 270, 180);
  Single_Picture_Black();
  Draw_Picture_Line(x_l, y_t, x_r, y_t);
  Draw_Picture_Line(x_l, y_b, x_r, y_b);
  Draw_Picture_Arc(x_l, y_c, width, 90, 180);
  Draw_Picture_Arc(x_r, y_c, width, 270, 180);
}

// A plate in plan with one edge dashed (where it runs on under the other plate).
void Plan_Plate(double x1, double y1, double x2, double y2, int plot_colour, bool dashed_left) {
  double xs[4] = {x1, x1, x2, x2}, ys[4] = {y2, y1, y1, y2};
  Single_Picture_Fill(Plate_Code, plot_colour);
  Draw_Picture_Filled_Polygon(4, xs, ys);
  Single_Picture_Black();
  const double x_dashed = dashed_left ? x1 : x2, x_solid = dashed_left ? x2 : x1;
  Single_Picture_Pattern(1);
  Draw_Picture_Line(x_dashed, y1, x_dashed, y2);
  Single_Picture_Pattern(0);
  Draw_Picture_Line(x1, y2, x2, y2);
  Draw_Picture_Line(x1, y1, x2, y1);
  Draw_Picture_Line(x_solid, y1, x_solid, y2);
}

void Draw_Slot_Plan(const Weld_Connection_Rec& rec, double q) {
  const Weld_Geometry_Rec& g = rec.geometry;
  const double d = g.d, l = g.l, a = g.a;
  Single_Picture_Weight(2);
  Plan_Plate(0.5 * d, 0, 2 * d + l, 2 * d, Light_Blue, true);
  Single_Picture_Label(1.5 * d + l / 2, 0.125 * d, "2");
  Plan_Plate(d, 0.25 * d, 2.5 * d + l, 1.75 * d, Blue, false);
  Single_Picture_Label(2 * d + l, d, "1");
  Slot_Band(2 * d, d + l, d, d, Weld_Code, Green);
  Single_Picture_Dimension(-0.6 * q, 0.5 * d, -0.6 * q, 1.5 * d, 2);
  const double text_y = g.kind == Weld_Slot ? 0.5 * d + a / std::sqrt(2.0) : 0.75 * d;
  char text[64];
  std::snprintf(text, sizeof text, "a = %.1lf mm", a);
  // The throat stands in its weld where the weld's straight part holds its letters; else (a
  // slot weld's seam is only √2·a across) above the plates, its leader from the weld where the
  // slot's straight edge begins up to just below the text.
  const double inner = d - 2 * std::sqrt(2.0) * a;
  const double band = g.kind == Weld_Slot && inner > 0.001 ? std::sqrt(2.0) * a : d;
  if (band >= Band_Text_CM * q && l >= Character_CM * q * static_cast<double>(std::strlen(text))) {
    Print_Picture_Text_Centred(1.5 * d + l / 2, text_y, text);
  } else {
    const double y_t = -0.4 * q;
    Begin_Picture_Group();
    Draw_Picture_Line(2 * d, text_y, 2 * d, y_t + 0.15 * q);
    Print_Picture_Text(2 * d - 0.1 * q, y_t, 4, 3, "%s", text);
    End_Picture_Group();
  }
  Single_Picture_Dimension(1.5 * d + l, 1.5 * d + 0.6 * q, 1.5 * d, 1.5 * d + 0.6 * q, 2);
  // A slot weld leaves the hole open inside its band; a band as wide as the hole leaves
  // nothing open.
  if (g.kind == Weld_Slot && inner > 0.001) Slot_Band(2 * d, d + l, d, inner, Plate_Code, Light_Blue);
  Single_Picture_Weight(1);
}

}  // namespace

void Draw_Welded_Lap_Joint_Picture(Weld_Connection_Rec* rec, FILE* list, double N) {
  if (!rec || !list || Check_Weld_Connection_Input(rec, nullptr, 0, 0)) return;
  const Weld_Geometry_Rec& g = rec->geometry;
  const double t_p = g.kind == Weld_Fillet && rec->filler_plate ? rec->t_p : 0.0;
  const bool section = g.kind == Weld_Fillet || g.kind == Weld_Butt;
  const bool plan = g.kind == Weld_Slot || g.kind == Weld_Plug;
  Weld_Section_Rec w;
  if (section) {
    w = Size_Weld_Section(*rec, t_p);
  } else {
    w.X = 3 * g.d + g.l;
    w.Y = 2 * g.d;
  }
  Single_Picture_Scale_Rec s;
  if (!Choose_Single_Picture_Scale(N, w.X, w.Y, 14.0, 20.6, &s)) return;
  const double q = s.q;
  // The plan's slot length is dimensioned 0.6 cm below the slot: the frame holds its ticks.
  const double bottom = plan ? std::fmax(w.Y + 0.4 * q, 1.5 * g.d + 0.9 * q) : w.Y + 0.4 * q;
  Begin_Single_Picture(list, s, -q, bottom, w.X + q, -q);
  if (s.label) Print_Single_Picture_Scale(-q, -q, N);
  if (section) {
    Draw_Welded_Plate_View(list, q, w.c_x, w.c_y, &rec->geometry, rec->sides, t_p, w.first, w.second, w.first_number,
                           w.second_number, -0.6 * q, -0.6 * q, w.X + 0.6 * q, w.Y);
    const int one_sided_plain = rec->sides > 0 && !(rec->options & Weld_Opt_Eccentricity) ? 1 : 0;
    Draw_Weld_Seam_Sections(list, q, w.c_x, w.c_y, &rec->geometry, rec->sides, t_p, w.second, one_sided_plain);
  } else if (plan) {
    Draw_Slot_Plan(*rec, q);
  }
  End_Single_Picture(list);
}
