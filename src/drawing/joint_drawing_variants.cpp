// The connections whose plane is not the column face: the beam on or across the column head
// (horizontal end plate under the beam, bolts through it and the beam's lower flange, welds of
// the column to the plate, ribs, haunch pairs, web plates, the flange marks "oben"/"unten" and
// the tension plate) and the mitred corner (inclined end plates with their bolts, welds and
// angle label).
#include <cmath>
#include <cstdio>

#include "drawing/joint_drawing_steps.h"
#include "foundation/code_page.h"
#include "joint/joint_geometry.h"
#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/point_transforms.h"
#include "profiles/profile_geometry.h"
#include "profiles/steel_profile.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;
constexpr double Quarter = M_PI / 2.0;

// A fillet weld in the corner between two directions (angles for y up): radius a over the
// cosine of half the corner, or room where the faces it lies on end sooner.
void Corner_Weld(const Joint_Drawing_Side_Rec& s, double x, double y, double a, double start, double sweep,
                 double room = 1e9) {
  if (!(a > 0.001) || !(sweep > 1e-9)) return;
  const double half = std::cos(sweep / 2.0);
  if (!(half > 1e-9)) return;
  const double r = std::fmin(a / half, room);
  if (r > 0.001) Draw_Weld_Arc(x, y, r, Mirror_Start(start, sweep, s.sigma), sweep);
}

bool End_Plate_Side(const Joint_Drawing_Side_Rec& s) { return s.side->connection_kind == Connection_End_Plate; }

int Shown_Rows(const Joint_Side_Rec& side) {
  return side.n_bolt_rows < 0 ? 0 : side.n_bolt_rows > Max_Bolt_Rows ? Max_Bolt_Rows : side.n_bolt_rows;
}

void Side_Bolt_Rotated(const Fastener_Rec& f, double x, double y, double grip, double angle) {
  const double washer_head = f.washers == 2 ? f.t_p : 0.0;
  Plot_Bolt_Side_View_Rotated(x, y, grip, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m, washer_head, f.t_p, f.d_p / 2.0, angle,
                              Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour, 1);
}

// The lower beam edge at the face, before any haunch.
double Face_Bottom(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) { return Beam_Top_At_Face(d, s) + s.V; }

// The mitre: its direction (σ·d_x, d_y) down and away from the column, and the normal
// (σ·d_y, −d_x) towards the beam.
struct Mitre {
  double ax, ay, nx, ny;
  double q0x, q0y;  // upper end of the beam's plate on the mitre
};

Mitre Mitre_Of(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const double dx = std::cos(s.gamma), dy = std::sin(s.gamma), sg = s.sigma, h_c = d.geo.h_c;
  Mitre m{sg * dx, dy, sg * dy, -dx, 0.0, 0.0};
  m.q0x = s.x_f - sg * (h_c + s.h_p * dx);
  m.q0y = Face_Bottom(d, s) - (h_c * s.tan_g + s.h_p * dy);
  return m;
}

}  // namespace

// The end plate under the beam, welded to the column head, with the welds of the column's
// flanges to its lower face.
void Draw_Horizontal_End_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!(s.c > 1e-9) || !(s.t_p > 0.001) || !(s.l_p > 0.001)) return;
  const double sg = s.sigma, c = s.c, sn = s.s, u = d.u;
  const double y_u = Face_Bottom(d, s);
  double* x = Drawing_X;
  double* y = Drawing_Y;
  const double ax = -sg * c, ay = sn, tx = -sg * sn, ty = -c;
  x[1] = s.x_f + sg * s.h_p2 * c, y[1] = y_u + s.t_p / c - s.h_p2 * sn;
  x[0] = x[1] + s.t_p * tx, y[0] = y[1] + s.t_p * ty;
  x[2] = x[1] + s.l_p * ax, y[2] = y[1] + s.l_p * ay;
  x[3] = x[0] + s.l_p * ax, y[3] = y[0] + s.l_p * ay;
  Select_Plot(d, 0, 3);
  Fill_Work_Polygon(0, 4, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
  Outline_Work_Polygon(0, 4, 2);
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double px = x[1] - 0.6 * u * ax, py = y[1] - 0.6 * u * ay;
  Draw_Picture_Dimension(px, py, px + s.t_p * tx, py + s.t_p * ty, 0.1, 2);
  // The column's flanges meet the plate's lower face: the outer flange (the profile's upper
  // one) with the upper flange weld, the flange at the face with the lower one.
  Select_Plot(d, 1, 1);
  const bool single = std::fabs(s.theta_b) > 1e-9 || s.haunched;
  // The plate reaches h_p' beyond the face and the rest of its length beyond the far face.
  Draw_Column_Head_Welds(d, s, s.side->welds[2].a, s.side->welds[0].a, !single, 2 + s.i, Head_Foot_All, s.h_p2,
                         s.l_p - s.h_p2 - d.geo.h_c / c);
  Select_Plot(d, 0, 2);
}

void Draw_Column_Head_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double a_face,
                            double a_far, bool twin, int orientation, int feet, double reach_face, double reach_far) {
  const Joint_Geometry_Rec& g = *d.g;
  const double sg = s.sigma, h_c = d.geo.h_c, tb = s.theta_b, c = s.c > 1e-9 ? s.c : 1.0;
  const double t_face = s.i == 0 ? g.column.t_fu : g.column.t_fo, t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
  // A fillet under the plate in the corner of a flange face and the plate's lower face, on the
  // beam's side of that face or away from it; its legs no longer than room.
  auto under_plate = [&](double x, double a, bool beam_side, double room) {
    const double fy = Column_Top_At(d, x);
    if (beam_side)
      Corner_Weld(s, x, fy, a, 1.5 * M_PI, Quarter + tb, room);
    else
      Corner_Weld(s, x, fy, a, M_PI + tb, Quarter - tb, room);
  };
  struct Flange {
    double x_outer, t, a, reach;
    double out;  // +1: the outer face looks to the beam's side (the face flange), −1 away from it
    int outer_foot, inner_foot;
  };
  const Flange flanges[2] = {
      {s.x_f, t_face, a_face, reach_face, 1.0, Head_Foot_Face_Outer, Head_Foot_Face_Inner},
      {s.x_f - sg * h_c, t_far, a_far, reach_far, -1.0, Head_Foot_Far_Outer, Head_Foot_Far_Inner}};
  for (const Flange& f : flanges) {
    const double t_along = f.t / c;  // the flange's end measured along the plate
    if ((feet & f.outer_foot) && f.reach > 0.001) under_plate(f.x_outer, f.a, f.out > 0.0, f.reach);
    if ((feet & f.inner_foot) && f.reach > -t_along + 0.001)
      under_plate(f.x_outer - f.out * sg * f.t, f.a, f.out < 0.0, Head_Reach_Unbounded);
    if (f.reach < -0.001 && f.reach > -t_along + 0.001) {
      // The plate ends on the flange's end: the fillet stands on the flange's top outside the
      // plate, against its end face, no wider than the top left free.
      const double x_end = f.x_outer + f.out * sg * f.reach * c;
      const double start = f.out > 0.0 ? tb : Quarter + tb;
      Corner_Weld(s, x_end, Column_Top_At(d, x_end), f.a, start, Quarter, -f.reach);
    }
  }
  // Each flange's flag names its own joint with the plate, at the middle of the flange's end:
  // the face flange's outer corner holds the beam's flange weld or the end plate, its inner
  // corner an upper stiffener's weld, and a strap ends on the far flange's middle.
  const double x_face = s.x_f - sg * t_face / 2.0, x_far = s.x_f - sg * (h_c - t_far / 2.0);
  const bool by_corner = orientation < 0;
  Draw_Weld_Symbol(twin, x_face, Column_Top_At(d, x_face), a_face,
                   by_corner ? Mirror_Orientation(2, sg) : orientation, d.u);
  Draw_Weld_Symbol(twin, x_far, Column_Top_At(d, x_far), a_far, by_corner ? 0 : orientation, d.u);
}

// The two end plates on the mitre, drawn as one block: the beam's plate and the column's
// behind it, their bolts across them, the welds of the beam's flanges and the corner angle.
void Draw_Diagonal_End_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!(s.gamma > 0.0) || !(s.t_p > 0.001) || !(s.l_p > 0.001)) return;
  const Mitre m = Mitre_Of(d, s);
  const double t = s.t_p, l = s.l_p, sg = s.sigma, u = d.u;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  x[0] = m.q0x, y[0] = m.q0y;
  x[1] = x[0] + t * m.nx, y[1] = y[0] + t * m.ny;
  x[2] = x[1] + l * m.ax, y[2] = y[1] + l * m.ay;
  x[3] = x[0] + l * m.ax, y[3] = y[0] + l * m.ay;
  // The column's plate behind the mitre.
  x[4] = x[3], y[4] = y[3];
  x[5] = x[0], y[5] = y[0];
  x[6] = x[0] - t * m.nx, y[6] = y[0] - t * m.ny;
  x[7] = x[3] - t * m.nx, y[7] = y[3] - t * m.ny;
  Select_Plot(d, 0, 3);
  Fill_Work_Polygon(0, 4, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
  Fill_Work_Polygon(4, 4, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
  const int weight = s.i == 0 ? 1 : 2;
  // One block: the shared edge on the mitre is left out.
  for (const int i : {0, 1, 2, 5, 6, 7})
    Draw_Picture_Coloured_Line(x[i], y[i], x[i + 1], y[i + 1], Plot_Colour_Black, weight);
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double px = x[2] + 0.6 * u * m.ax, py = y[2] + 0.6 * u * m.ay;
  Draw_Picture_Dimension(px, py, px - 2.0 * t * m.nx, py - 2.0 * t * m.ny, 0.1, sg > 0 ? -2 : 2);
  // The angle between the mitre and the beam's axis.
  const double lx = x[2] - 0.4 * l * m.ax, ly = y[2] - 0.4 * l * m.ay;
  Draw_Picture_Coloured_Line(lx, ly, lx + sg * 0.5 * u, ly, Plot_Colour_Black, 1);
  const int angle = Round_To_Pixel((s.gamma + s.theta_b) * 180.0 / M_PI);
  Print_Picture_Text(lx + sg * 0.25 * u, ly, 0, sg > 0 ? 3 : 1, "%d°"_cp, angle);
  // Welds of the beam's flanges and web to its plate.
  Select_Plot(d, 1, 1);
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  const double tb = s.theta_b, g = s.gamma;
  const double h = s.h > 0.001 ? s.h : 1.0;
  const double top_in_x = bx[0] + s.t_fo / h * (bx[1] - bx[0]), top_in_y = by[0] + s.t_fo / h * (by[1] - by[0]);
  const double bot_in_x = bx[1] + s.t_fu / h * (bx[0] - bx[1]), bot_in_y = by[1] + s.t_fu / h * (by[0] - by[1]);
  const double a_o = s.side->welds[0].a, a_u = s.side->welds[2].a, a_w = s.side->welds[1].a;
  Corner_Weld(s, bx[0], by[0], a_o, tb, M_PI - g - tb);
  Corner_Weld(s, top_in_x, top_in_y, a_o, -g, g + tb);
  Corner_Weld(s, bx[1], by[1], a_u, -g, g + tb);
  Corner_Weld(s, bot_in_x, bot_in_y, a_u, tb, M_PI - g - tb);
  Draw_Weld_Symbol(false, bx[0], by[0], a_o, Mirror_Orientation(0, sg), u);
  Draw_Weld_Symbol(false, top_in_x, top_in_y, a_o, Mirror_Orientation(3, sg), u);
  Draw_Weld_Symbol(false, bx[1], by[1], a_u, Mirror_Orientation(3, sg), u);
  Draw_Weld_Symbol(false, bot_in_x, bot_in_y, a_u, Mirror_Orientation(0, sg), u);
  Draw_Weld_Symbol(true, (bx[0] + bx[1]) / 2.0, (by[0] + by[1]) / 2.0, a_w, Mirror_Orientation(3, sg), u);
  Select_Plot(d, 0, 2);
}

// Bolts of the horizontal plate (up through the plate and the beam's lower flange, head
// below) and of the mitre (across both plates).
void Draw_Variant_Bolts(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Side_Rec& side = *s.side;
  const Fastener_Rec& f = side.bolts;
  const double sg = s.sigma;
  const int rows = Shown_Rows(side);
  Select_Plot(d, 1, 1);
  if (d.geo.k.horizontal() && s.c > 1e-9) {
    const double c = s.c, sn = s.s, y_u = Face_Bottom(d, s);
    const double t_u = s.t_u > 0.1 ? s.t_u : 0.0;
    const double grip = s.t_p + s.t_fu + t_u;
    const double washer = side.filler_plate.b > 0.1 ? side.filler_plate.b : f.d_p;
    double bx = s.x_f + sg * c * (side.e_o - s.l_p + s.h_p2);
    double by = (s.l_p - s.h_p2) * sn + s.t_p / c + y_u - side.e_o * sn;
    for (int r = 0; r < rows; ++r) {
      if (r > 0) {
        bx += sg * c * side.pitch[r - 1];
        by -= sn * side.pitch[r - 1];
      }
      const bool shown = !(side.bolts_per_row == 2 && side.row_flags[r] == 2);
      if (!shown || !std::isfinite(bx) || !std::isfinite(by)) continue;
      if (t_u > 0.0) {
        // The plate washer on the inner face of the beam's lower flange.
        const double k = s.t_p + s.t_fu + t_u / 2.0;
        Plot_Rotated_Rectangle(bx - k * sg * sn, by - k * c, washer, t_u, sg * s.theta_b, Plot_Colour_Grey_224,
                               Drawing_Colours.bolt_colour, 1, Plot_Colour_Black);
      }
      Side_Bolt_Rotated(f, bx, by, grip, sg * s.theta_b + 1.5 * M_PI);
    }
  } else if (d.geo.k.diagonal() && s.gamma > 0.0) {
    const Mitre m = Mitre_Of(d, s);
    const double t_u = s.t_u > 0.1 ? s.t_u : 0.0;
    const double angle = sg > 0 ? Quarter - s.gamma : s.gamma + Quarter;
    double along = side.e_o;
    for (int r = 0; r < rows; ++r) {
      if (r > 0) along += side.pitch[r - 1];
      const double px = m.q0x + along * m.ax + s.t_p * m.nx, py = m.q0y + along * m.ay + s.t_p * m.ny;
      if (!std::isfinite(px) || !std::isfinite(py)) continue;
      Side_Bolt_Rotated(f, px, py, 2.0 * s.t_p + t_u, angle);
    }
  }
  Select_Plot(d, 0, 2);
}

// Welded beam on the column head: the welds of the column's flanges to the beam's lower
// flange; on the mitre: the welds of the beam's flanges along it.
void Draw_Variant_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const double u = d.u, sg = s.sigma, tb = s.theta_b;
  Select_Plot(d, 1, 1);
  if (d.geo.k.horizontal()) {
    // The beam runs on over the face; at the far side its lower face ends where its near edge
    // does, a head plate closing it flush with the column's outer face.
    double bx[4], by[4];
    Beam_Outline(d, s, bx, by);
    const double c = s.c > 1e-9 ? s.c : 1.0;
    const double reach_far = s.t_h > 0.1 ? 0.0 : (sg * (s.x_f - bx[1]) - d.geo.h_c) / c;
    Draw_Column_Head_Welds(d, s, s.side->welds[2].a, s.side->welds[0].a, true, s.i, Head_Foot_All,
                           Head_Reach_Unbounded, reach_far);
    // The haunch beside the column's face flange ends there with its flange band.
    if (s.band > 0.001) Draw_Face_Band(d, s, s.x_b, Haunch_Face_Top(d, s) + s.h_v, 1.0, s.side->welds[2].a);
    Select_Plot(d, 1, 1);
  } else if (d.geo.k.diagonal() && s.gamma > 0.0) {
    double bx[4], by[4];
    Beam_Outline(d, s, bx, by);
    const double g = s.gamma;
    const double a_o = s.side->welds[0].a, a_u = s.side->welds[2].a, a_w = s.side->welds[1].a;
    Corner_Weld(s, bx[0], by[0], a_o, tb, M_PI - g - tb);
    Corner_Weld(s, bx[1], by[1], a_u, -g, g + tb);
    Draw_Weld_Symbol(true, bx[0], by[0], a_o, Mirror_Orientation(3, sg), u);
    Draw_Weld_Symbol(true, bx[1], by[1], a_u, Mirror_Orientation(0, sg), u);
    Draw_Weld_Symbol(true, (bx[0] + bx[1]) / 2.0, (by[0] + by[1]) / 2.0, a_w, s.i, u);
  }
  Select_Plot(d, 0, 2);
}

// The frame corner on the column head: "oben" and "unten" under the drawing at the detailed
// level, naming the column's outer flange as its upper one; the tension plate or the welded
// beam's head plate at the beam's end; the ribs above the column's flanges.
void Draw_Corner_Head_Marks(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!d.geo.k.fc2) return;
  const Joint_Geometry_Rec& g = *d.g;
  const double u = d.u, sg = s.sigma, T = d.geo.T, h_c = d.geo.h_c;
  const double t_face = s.i == 0 ? g.column.t_fu : g.column.t_fo, t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
  if (d.detail >= 2) {
    Set_Picture_Colour_By_Index(Plot_Colour_Blue);
    Print_Picture_Text(s.x_f - sg * h_c + sg * 0.1 * u, T, 2, sg > 0 ? 3 : 1, "%s", "oben");
    Set_Picture_Colour_By_Index(Plot_Colour_Red);
    Print_Picture_Text(s.x_b - sg * (0.1 * u + t_face), T, 2, sg > 0 ? 1 : 3, "%s", "unten");
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
  }
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  const double h = s.h > 0.001 ? s.h : 1.0;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  if (End_Plate_Side(s) && g.t_k > 0.1) {
    // From half the upper to half the lower flange, against the beam's end.
    const double t = g.t_k, ax = sg * s.c, ay = -s.s;
    const bool upright = g.sides[0].stiffener_orientation == 1;
    x[0] = bx[0] + s.t_fo / 2.0 / h * (bx[1] - bx[0]), y[0] = by[0] + s.t_fo / 2.0 / h * (by[1] - by[0]);
    x[3] = bx[1] + s.t_fu / 2.0 / h * (bx[0] - bx[1]), y[3] = by[1] + s.t_fu / 2.0 / h * (by[0] - by[1]);
    x[1] = x[0] + (upright ? sg * t : t * ax), y[1] = y[0] + (upright ? 0.0 : t * ay);
    x[2] = x[3] + (upright ? sg * t : t * ax), y[2] = y[3] + (upright ? 0.0 : t * ay);
    Select_Plot(d, 0, 2);
    Plot_Polygon(4, x, y, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, -1, -1);
    Outline_Work_Polygon(0, 4, 1);
    Select_Plot(d, 2, 0);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    const double dx = x[0] + 0.3 * (x[3] - x[0]), dy = y[0] + 0.3 * (y[3] - y[0]);
    Draw_Picture_Dimension(dx, dy, dx + (x[1] - x[0]), dy + (y[1] - y[0]), 0.1, -2);
  }
  if (s.side->connection_kind == Connection_Welded && s.t_h > 0.1 && s.c > 1e-9) {
    // The welded beam's head plate closes its end flush with the column's outer face: t_h thick,
    // standing on the column's head and reaching up to the upper flange, which ends on it.
    const double x_in = bx[0], x_out = bx[0] - sg * s.t_h, tb = s.theta_b;
    auto under_flange = [&](double xx) { return by[0] - sg * (xx - bx[0]) * s.tan_b + s.t_fo / s.c; };
    x[0] = x_in, y[0] = under_flange(x_in);
    x[1] = x_out, y[1] = under_flange(x_out);
    x[2] = x_out, y[2] = Column_Top_At(d, x_out);
    x[3] = x_in, y[3] = Column_Top_At(d, x_in);
    Select_Plot(d, 0, 2);
    Plot_Polygon(4, x, y, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, -1, -1);
    Outline_Work_Polygon(0, 4, 1);
    Select_Plot(d, 2, 0);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    // Its thickness across it, level, at 0.3 of its height from the top.
    const double dy = y[1] + 0.3 * (y[2] - y[1]);
    Draw_Picture_Dimension(x_out, dy, x_in, dy, 0.1, -2);
    if (s.head_a_f > 0.1) {
      // Its welds to the upper flange: under the flange inside the beam, and on the plate's top
      // against the flange's end, no wider than the plate nor higher than the flange.
      Select_Plot(d, 1, 1);
      Corner_Weld(s, x_in, y[0], s.head_a_f, 1.5 * M_PI, Quarter + tb);
      Corner_Weld(s, x_in, y[0], s.head_a_f, Quarter, Quarter + tb, std::fmin(s.t_h, s.t_fo / s.c));
    }
    Select_Plot(d, 0, 2);
  }
  // Ribs above the column's flanges, the far one left out where a welded corner has its head plate.
  const Beam_Member_Rec& b = *s.beam;
  if (!b.beam_stiffeners) return;
  const double t_r = b.beam_stiffener.t;
  double l_r = b.beam_stiffener.l;
  const double clear = s.h - s.t_fo - s.t_fu;
  if (l_r < 0.1) l_r = clear;
  if (!(t_r > 0.001) || !(l_r > 0.001) || !(s.c > 1e-9)) return;
  const double foot_face = Beam_Top_At_Face(d, s) + s.h / s.c - s.t_fu / s.c;
  const bool far_rib = !(s.side->connection_kind == Connection_Welded && s.t_h > 0.1);
  struct Rib {
    double x;
    int placement;
    bool shown;
  };
  const Rib ribs[2] = {{s.x_f - sg * (h_c - t_far / 2.0), 2, far_rib}, {s.x_f - sg * t_face / 2.0, -2, true}};
  const double a_f = b.a_st_f_b, a_w = b.a_st_w_b, tb = s.theta_b;
  for (const Rib& r : ribs) {
    if (!r.shown) continue;
    const double x0 = r.x - sg * t_r / 2.0, x1 = r.x + sg * t_r / 2.0;
    const double f0 = foot_face - sg * (x0 - s.x_b) * s.tan_b, f1 = foot_face - sg * (x1 - s.x_b) * s.tan_b;
    x[0] = x0, y[0] = f0;
    x[1] = x1, y[1] = f1;
    x[2] = x1, y[2] = f1 - l_r;
    x[3] = x0, y[3] = f0 - l_r;
    Select_Plot(d, 0, 2);
    Plot_Polygon(4, x, y, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 1, Plot_Colour_Black);
    Select_Plot(d, 2, 0);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    const double dy = 0.7 * l_r;
    Draw_Picture_Dimension(x0, f0 - dy, x1, f1 - dy, 0.1, r.placement);
    Select_Plot(d, 1, 1);
    if (a_f > 0.001) {
      Corner_Weld(s, x[0], y[0], a_f, Quarter, Quarter + tb);
      Corner_Weld(s, x[1], y[1], a_f, tb, Quarter - tb);
      if (l_r > clear - 0.001) {
        Corner_Weld(s, x[3], y[3], a_f, M_PI + tb, Quarter - tb);
        Corner_Weld(s, x[2], y[2], a_f, 1.5 * M_PI, Quarter + tb);
      }
      const bool first = r.placement == 2;
      const int o_top = first ? 2 : 3, o_foot = first ? 1 : 0;
      const double ex = first ? x[1] : x[0];
      Draw_Weld_Symbol(true, ex, first ? y[2] : y[3], a_f, Mirror_Orientation(o_top, sg), u);
      Draw_Weld_Symbol(true, ex, first ? y[1] : y[0], a_f, Mirror_Orientation(o_foot, sg), u);
    }
    if (a_w > 0.001) {
      const bool first = r.placement == 2;
      const double ex = first ? x[1] : x[0];
      Draw_Weld_Symbol(true, ex, ((first ? y[1] : y[0]) + (first ? y[2] : y[3])) / 2.0, a_w,
                       Mirror_Orientation(first ? 2 : 3, sg), u);
    }
  }
  Select_Plot(d, 0, 2);
}

// The beam across the column head: a rib above each column flange (or at the ends of the
// haunches) and a haunch on each column face, drawn once in the column's pass.
void Draw_T_Joint_Head_Pairs(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!d.geo.k.tj2 || !Column_Pass(d, s)) return;
  const Joint_Geometry_Rec& g = *d.g;
  const Beam_Member_Rec& b = *s.beam;
  const double u = d.u, sg = s.sigma, h_c = d.geo.h_c, T = d.geo.T;
  const double t_face = s.i == 0 ? g.column.t_fu : g.column.t_fo, t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
  const double y_u = Face_Bottom(d, s);
  const bool haunch = s.haunched && s.L_v > 0.1 && s.h_v > 0.001;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  const double t_r = b.beam_stiffener.t;
  double l_r = b.beam_stiffener.l;
  const bool rib_length_given = l_r > 0.1;
  if (!rib_length_given) l_r = s.h - s.t_fo - s.t_fu;
  if (b.beam_stiffeners && t_r > 0.001 && l_r > 0.001) {
    double centres[2] = {s.x_f - sg * (h_c - t_far / 2.0), s.x_f - sg * t_face / 2.0};
    if (haunch) {
      const double sv = std::sin(s.theta_v), tv = std::tan(s.theta_v);
      double in = std::fabs(sv) > 1e-9 ? s.t_fv / 2.0 / sv : 0.0;
      if (End_Plate_Side(s) && std::fabs(tv) > 1e-9) in -= s.t_p / tv;
      centres[0] = s.x_f - sg * (h_c + s.L_v) + sg * in;
      centres[1] = s.x_f + sg * s.L_v - sg * in;
    }
    const double ax = sg * s.c, ay = -s.s, nx = -sg * s.s, ny = -s.c;
    for (int k = 0; k < 2; ++k) {
      const double fx = centres[k] - t_r / 2.0 * ax;
      const double fy = y_u - sg * (centres[k] - s.x_b) * s.tan_b - s.t_fu / s.c - t_r / 2.0 * ay;
      x[0] = fx, y[0] = fy;
      x[1] = fx + t_r * ax, y[1] = fy + t_r * ay;
      x[2] = x[1] + l_r * nx, y[2] = y[1] + l_r * ny;
      x[3] = fx + l_r * nx, y[3] = fy + l_r * ny;
      Select_Plot(d, 0, 2);
      Fill_Work_Polygon(0, 4, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour);
      Draw_Picture_Coloured_Line(x[0], y[0], x[1], y[1], Plot_Colour_Black, 1);
      Draw_Picture_Coloured_Line(x[1], y[1], x[2], y[2], Plot_Colour_Black, 1);
      Draw_Picture_Coloured_Line(x[3], y[3], x[0], y[0], Plot_Colour_Black, 1);
      if (rib_length_given) Draw_Picture_Coloured_Line(x[2], y[2], x[3], y[3], Plot_Colour_Black, 1);
      Select_Plot(d, 2, 0);
      Set_Picture_Colour_By_Index(Plot_Colour_Black);
      const double dx = fx + 0.7 * l_r * nx, dy = fy + 0.7 * l_r * ny;
      Draw_Picture_Dimension(dx, dy, dx + t_r * ax, dy + t_r * ay, 0.1, k == 0 ? -2 : 2);
      Select_Plot(d, 1, 1);
      const double a_f = b.a_st_f_b, a_w = b.a_st_w_b, tb = s.theta_b, q = Quarter;
      if (a_f > 0.001) {
        const double r = Sqrt2 * a_f;
        Draw_Weld_Arc(x[0], y[0], r, Mirror_Start(q + tb, q, sg), q);
        Draw_Weld_Arc(x[1], y[1], r, Mirror_Start(tb, q, sg), q);
        if (!rib_length_given || l_r > s.h - s.t_fo - s.t_fu - 0.001) {
          Draw_Weld_Arc(x[3], y[3], r, Mirror_Start(M_PI + tb, q, sg), q);
          Draw_Weld_Arc(x[2], y[2], r, Mirror_Start(1.5 * M_PI + tb, q, sg), q);
        }
        Draw_Weld_Symbol(true, x[0], y[0], a_f, Mirror_Orientation(k == 0 ? 2 : 0, sg), u);
        Draw_Weld_Symbol(true, x[3], y[3], a_f, Mirror_Orientation(k == 0 ? 1 : 3, sg), u);
      }
      if (a_w > 0.001)
        Draw_Weld_Symbol(true, (x[1] + x[2]) / 2.0, (y[1] + y[2]) / 2.0, a_w, Mirror_Orientation(k == 0 ? 3 : 2, sg), u);
    }
  }
  if (!haunch) {
    Select_Plot(d, 0, 2);
    return;
  }
  // The haunches: under the beam beside each column face, their flange along the slope.
  const double y0 = y_u + (End_Plate_Side(s) && s.h_p2 > 0.1 ? s.t_p : 0.0);
  const double cv = std::cos(s.theta_v), sv = std::sin(s.theta_v);
  Picture_Line_Weight(2);
  for (const double dir : {1.0, -1.0}) {
    const double xf = dir > 0 ? s.x_f : s.x_f - sg * h_c, e = dir * sg;
    x[0] = xf, y[0] = y0;
    x[1] = xf, y[1] = y0 + s.h_v;
    x[2] = xf + e * s.L_v, y[2] = y0;
    Select_Plot(d, 0, 2);
    Fill_Work_Polygon(0, 3, Drawing_Colours.web_rgb, Drawing_Colours.web_colour);
    if (s.t_fv > 0.001 && std::fabs(sv) > 1e-9 && std::fabs(cv) > 1e-9) {
      // The flange inside the hypotenuse, t_fv across it.
      x[3] = x[1], y[3] = y[1] - s.t_fv / cv;
      x[4] = x[2] - e * s.t_fv / sv, y[4] = y[2];
      x[5] = x[2], y[5] = y[2];
      x[6] = x[1], y[6] = y[1];
      Fill_Work_Polygon(3, 4, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour);
      Draw_Picture_Coloured_Line(x[3], y[3], x[4], y[4], Plot_Colour_Black, 2);
    }
    Draw_Picture_Coloured_Line(x[1], y[1], x[2], y[2], Plot_Colour_Black, 2);
    Draw_Picture_Coloured_Line(x[0], y[0], x[1], y[1], Plot_Colour_Black, 2);
    Select_Plot(d, 2, 0);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Draw_Picture_Dimension(xf + e * s.L_v, T + 0.6 * u, xf, T + 0.6 * u, 0.1, 0);
  }
  Picture_Line_Weight(1);
  Select_Plot(d, 0, 2);
}

// Web plates of the beam over the column head, seen from the front with their weld border;
// the frame corner adds their dimensions, weld symbol and the note below the drawing.
void Draw_Web_Reinforcement(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const Joint_Side_Rec& side = *s.side;
  if (!(k.fc2 || k.tj2) || side.beam.n_beam_web_plates == 0 || !(s.c > 1e-9)) return;
  const Joint_Geometry_Rec& g = *d.g;
  int n = 0;
  Plate_Rec p{};
  Get_Column_Web_Panel_Plate(&g, s.i, 0, &n, &p, 1);
  if (n <= 0 || !(p.b > 0.001) || !(p.l > 0.001)) return;
  const double a = side.beam.a_beam_web_plate;
  const double w = a >= 0.001 && a <= p.t - 0.001 ? Sqrt2 * a : 0.0;
  double b = p.b;
  const Steel_Profile_Rec& prof = s.beam->profile;
  if (w > 0.0 && !prof.rolled) b -= 2.0 * w;
  double r_top = 0.0, r_bottom = 0.0;
  Get_Profile_Fillet_Sizes(&prof, &r_top, &r_bottom, nullptr);
  const double d_w = prof.h - prof.t_fo - prof.t_fu - r_top - r_bottom;
  const double depth = s.t_fu + r_bottom + d_w / 2.0;
  const double sg = s.sigma, c = s.c, sn = s.s, h_c = d.geo.h_c, u = d.u;
  const double y_u = Face_Bottom(d, s);
  const double t_face = s.i == 0 ? g.column.t_fu : g.column.t_fo, t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
  double cx = 0.0, cy = 0.0, l = p.l;
  if (k.tj2) {
    const double e1 = h_c / 2.0 + (t_face - t_far) / 4.0;
    cx = s.x_f - sg * e1 - sg * sn * depth;
    cy = y_u + e1 * s.tan_b - c * depth;
  } else {
    const double q1 = s.beam->beam_stiffeners ? s.stiffener.t : g.column.t_fo;
    const double q2 = s.beam->beam_stiffeners ? s.stiffener.t : g.column.t_fu;
    const double t1 = s.t_h > 0.1 ? s.t_h : q1, t2 = q2;
    const double kk = s.i == 0 ? t1 + g.column.t_fo : t2 + g.column.t_fu;
    const double e = l * (s.haunched ? c : 1.0);
    if (s.haunched) b /= c;
    const double e2 = h_c - kk / 2.0 - (e - (t1 + t2) / 2.0) / 2.0;
    cx = s.x_f - sg * e2;
    cy = y_u + e2 * s.tan_b - depth / c;
    if (!s.beam->beam_stiffeners) {
      // The plate's end on the column side stays inside the beam's end.
      const double limit = s.x_f + sg * (s.t_h - h_c - s.h_p);
      const double end = cx - sg * l / 2.0;
      if (sg * (end - limit) < 0.0) cx += limit - end;
    }
  }
  // Corners: along the axis (σ·c, −s), across it (−σ·s, −c) upwards.
  const double ax = sg * c, ay = -sn, nx = -sg * sn, ny = -c;
  auto rect = [&](double grow, double* xs, double* ys) {
    const double hl = l / 2.0 + grow, hb = b / 2.0 + grow;
    const double su[4] = {-hl, hl, hl, -hl}, sv[4] = {hb, hb, -hb, -hb};
    for (int i = 0; i < 4; ++i) {
      xs[i] = cx + su[i] * ax + sv[i] * nx;
      ys[i] = cy + su[i] * ay + sv[i] * ny;
    }
  };
  double xs[4], ys[4];
  if (w > 0.1) {
    rect(w, xs, ys);
    Select_Plot(d, 1, 1);
    Plot_Polygon(4, xs, ys, Drawing_Colours.radius_rgb, Drawing_Colours.hatch_colour, 1, Plot_Colour_Black);
  }
  rect(0.0, xs, ys);
  Select_Plot(d, 0, 2);
  Plot_Polygon(4, xs, ys, Drawing_Colours.radius_rgb, Drawing_Colours.bolt_colour, 1, Plot_Colour_Black);
  if (k.tj2) {
    Select_Plot(d, 0, 2);
    return;
  }
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  // Corner 1: the column-side upper corner, corner 2 the one below it (across the plate).
  const double x1 = xs[3], y1 = ys[3], x2 = xs[0], y2 = ys[0];
  const bool inclined_plate = s.beam->beam_inclined && (s.haunched || End_Plate_Side(s));
  if (!inclined_plate) {
    Draw_Picture_Dimension(x1 + sg * 0.3 * l, y1 - 0.3 * l * s.tan_b, x1 + sg * 0.3 * l, y1 - 0.3 * l * s.tan_b + b,
                           0.1, -2);
    Draw_Picture_Dimension(x2 + sg * l, y2 - 0.3 * b, x2, y2 - 0.3 * b, 0.1, sg > 0 ? -2 : 2);
  }
  Draw_Weld_Symbol(false, x1, y1 + 0.3 * b, a, s.i == 0 ? 0 : 1, u);
  Picture_Text_Size(7);
  Print_Picture_Text(0.0, d.geo.T + 1.8 * u, 2, 3, "Stegblechverstärkung (%sseitig), t = %.1lf mm"_cp,
                     n == 1 ? "ein" : "beid", p.t);
  Picture_Text_Size(9);
  Select_Plot(d, 0, 2);
}

// The welds of the beam's lower flange to the column faces of the T-joint over the column
// head: below the beam at the face and, pointing away from the column, at its other face.
void Draw_T_Joint_Weld_Faces(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double a, double e,
                             double l) {
  const double sg = s.sigma, h_c = d.geo.h_c;
  const bool plate = End_Plate_Side(s);
  auto face = [&](double xw, double yw, double dir) {
    double xs[4] = {xw, xw, xw + dir * l, xw + dir * a}, ys[4] = {yw + a, yw + e, yw, yw};
    Plot_Polygon(4, xs, ys, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, -1, -1);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Draw_Picture_Polyline(4, xs, ys);
  };
  const double y_u = Face_Bottom(d, s);
  face(s.x_f, y_u + (plate && s.h_p2 > 0.1 ? s.t_p : 0.0), sg);
  face(s.x_f - sg * h_c, y_u + (plate && s.h_p > 0.1 ? s.t_p : 0.0), -sg);
}
