// The connection in the elevation: the column's web panel plate, flange weld faces, end
// plates with their welds, the separation layer and the bolts, welded connections, and the
// connection label.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_steps.h"
#include "elements/fastener_record.h"
#include "elements/steel_grades.h"
#include "joint/joint_geometry.h"
#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;
constexpr double Quarter = M_PI / 2.0;

bool Vertical_Plane(const Joint_Drawing_Kind_Rec& k) { return !(k.fc2 || k.fc3 || k.tj2); }

// The fillet welds at the flanges of a member meeting a face line at x_p: at each flange the
// arc on the outer and on the inner face and their symbols. R = a/cos(φ/2) with φ the angle
// between the face and the flange; the cut form where the arc would leave the plate. Without
// outer_top the upper flange's outer face has no corner at the face (its top is flush with what
// lies behind the face) and gets neither arc nor symbol.
void Draw_Face_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x_p, double y_top,
                     double y_bottom, double a_top, double a_bottom, double projection_top,
                     double projection_bottom, bool single_symbols, bool outer_top) {
  const double sg = s.sigma, u = d.u;
  const double tb = s.theta_b;
  const double tv = s.haunched ? s.theta_v : s.theta_b;
  const double t_bottom = s.haunched && s.t_fv > 0.001 && std::cos(tv) > 1e-9 ? s.t_fv / std::cos(tv) : s.t_fu / s.c;
  struct Corner {
    double y, a, phi, start, projection;
    int orientation;
  };
  // Outer and inner face of the upper flange, then of the lower flange (or haunch flange).
  const Corner corners[4] = {
      {y_top, a_top, Quarter - tb, tb, projection_top, 0},
      {y_top + s.t_fo / s.c, a_top, Quarter + tb, 1.5 * M_PI, 1e9, 3},
      {y_bottom, a_bottom, Quarter + tv, 1.5 * M_PI, projection_bottom, 3},
      {y_bottom - t_bottom, a_bottom, Quarter - tv, tv, 1e9, 0},
  };
  for (const Corner& c : corners) {
    if (!(c.a > 0.001) || (&c == &corners[0] && !outer_top)) continue;
    const double cos_half = std::cos(c.phi / 2.0);
    if (!(cos_half > 1e-9)) continue;
    const double R = c.a / cos_half;
    const bool cut = R > c.projection + 0.001 || tv > 0.3141592653589793;
    const double r = cut ? c.a : R;
    const double sweep = cut ? Quarter - tb : c.phi;
    Draw_Weld_Arc(x_p, c.y, r, Mirror_Start(c.start, sweep, sg), sweep);
    if (cut && c.projection <= -0.001) Draw_Weld_Arc(x_p, c.y, c.a, Mirror_Start(c.start, Quarter, sg), Quarter);
    const bool below = c.start > M_PI;  // the arc lies below its flange face
    const double sx = cut ? x_p : x_p + sg * R / 2.0;
    const double sy = cut ? c.y : c.y + (below ? R / 2.0 : -R / 2.0);
    Draw_Weld_Symbol(!single_symbols, sx, sy, c.a, Mirror_Orientation(c.orientation, sg), u);
  }
}

double Column_Face_Flange(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  return s.i == 0 ? d.g->column.t_fu : d.g->column.t_fo;
}

// The strap starts on the column head at the mid-plane of the column's far flange, where it is
// welded, and runs over the face onto the beam's upper flange by its length; not given, it ends
// at the end plate's outer face.
double Strap_Start(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const double t_far = s.i == 0 ? d.g->column.t_fo : d.g->column.t_fu;
  return s.x_f - s.sigma * (d.geo.h_c - t_far / 2.0);
}

double Strap_Length(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (d.g->l_z > 0.1) return d.g->l_z;
  return s.sigma * (s.x_f - Strap_Start(d, s)) + s.t_s / 2.0 + s.t_p;
}

// The strap's free end on the beam's upper flange.
double Strap_End(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  return Strap_Start(d, s) + s.sigma * Strap_Length(d, s) * std::cos(s.theta_b);
}

// The strap's bolt rows through the beam's upper flange, from its free end towards the column,
// numbered 1 … 8 above their heads, with the pitches and the last row's distance to the
// strap's welded end dimensioned on a line above the numbers.
void Draw_Strap_Bolts(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Fastener_Rec& f = g.tension_plate_bolts;
  const double sg = s.sigma, u = d.u;
  const int rows = g.tension_plate_rows < 0 ? 0 : std::min(g.tension_plate_rows, Max_Bolt_Rows);
  const double phi = s.theta_b, cp = std::cos(phi), sp = std::sin(phi);
  const double start_x = Strap_Start(d, s);
  double x = Strap_End(d, s) - sg * g.e_z1 * cp;
  double y = Head_Plate_Top_At(d, s, x);
  const double head = f.t_k + (f.washers == 2 ? f.t_p : 0.0);
  const double washer_head = f.washers == 2 ? f.t_p : 0.0;
  // The numbers stand 0.1·u above the heads, the chain above the numbers with room between them
  // for the section mark.
  const double number_gap = 0.1 * u + head, chain_gap = Strap_Chain_Rise(d);
  for (int r = 0; r < rows; ++r) {
    if (r > 0) {
      const double p = g.p_z[r - 1];
      const double nx = x - sg * cp * p, ny = y + sp * p;
      Select_Plot(d, 2, 0);
      Set_Picture_Colour_By_Index(Plot_Colour_Black);
      Draw_Picture_Dimension(x, y - chain_gap, nx, ny - chain_gap, 0.1, sg > 0 ? 2 : -2);
      x = nx, y = ny;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    Select_Plot(d, 1, 1);
    Plot_Bolt_Side_View_Rotated(x, y, s.t_h + s.t_fo, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m, washer_head, f.t_p,
                                f.d_p / 2.0, sg * phi + M_PI / 2.0, Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour,
                                1);
    if (r < 8) {
      Picture_Text_Size(9);
      Set_Picture_Colour_By_Index(Plot_Colour_Black);
      Print_Picture_Text(x, y - number_gap, 0, 4, "%d", r + 1);
    }
  }
  if (rows > 0) {
    // The last row's distance to the strap's welded end on the column head.
    Select_Plot(d, 2, 0);
    Draw_Picture_Dimension(x, y - chain_gap, start_x, Head_Plate_Top_At(d, s, start_x) - chain_gap, 0.1,
                           sg > 0 ? 2 : -2);
  }
  Select_Plot(d, 0, 2);
}

// The corners under a plate on the column head that hold a fillet: the face flange's corner on
// the beam's side is the end plate's, or the beam flange's own weld's where that flange runs over
// the column; the far flange's outer corner lies beyond the plate's end (flush with that face,
// or a strap ending on the flange's middle); an upper stiffener reaching the column's top fills
// the inner corners it touches.
int Head_Weld_Corners(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  int feet = Head_Foot_Face_Inner | Head_Foot_Far_Inner;
  const Joint_Geometry_Rec& g = *d.g;
  double top = 0, bottom = 0, t = 0, t_top = 0;
  // Where the head plate takes the upper stiffener's part, no stiffener is drawn under it.
  const bool head_on_top = s.head_plate_present && s.head_plate.t > 0.1 && !g.tension_plate && s.t_h > 0.1;
  if (Column_Stiffener_Levels(d, s, &top, &bottom, &t, &t_top) && !head_on_top && t_top > 0.001) {
    const double t_face = Column_Face_Flange(d, s), t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
    const double x0 = s.x_f - s.sigma * t_face;
    if (top - t_top / 2.0 <= Column_Top_At(d, x0) + 0.001) {
      feet &= ~Head_Foot_Face_Inner;
      const double clear = g.column.h - g.column.t_fo - g.column.t_fu;
      const double L = g.column_stiffener.l > 0.1 ? g.column_stiffener.l : clear;
      if (L >= d.geo.h_c - t_face - t_far - 0.001) feet &= ~Head_Foot_Far_Inner;
    }
  }
  return feet;
}

// The head plate closing the column under the beam, over the column's whole depth, with its
// welds to the column's flanges; a welded frame corner's is the beam's flange running over it.
void Draw_Head_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!(s.t_h > 0.1) || !(s.c > 1e-9)) return;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const bool welded = s.side->connection_kind == Connection_Welded;
  const bool flange = welded && k.fc1;
  const double sg = s.sigma, u = d.u, h_c = d.geo.h_c, t = s.t_h / s.c;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  // A tension strap reaches from the column's far side over the beam by its length.
  const bool strap = Tension_Strap(d, s);
  x[0] = strap ? Strap_End(d, s) : s.x_f, y[0] = Head_Plate_Top_At(d, s, x[0]);
  x[1] = strap ? Strap_Start(d, s) : s.x_f - sg * h_c, y[1] = Head_Plate_Top_At(d, s, x[1]);
  x[2] = x[1], y[2] = y[1] + t;
  x[3] = x[0], y[3] = y[0] + t;
  if (welded && s.head_a_w > 0.1) {
    // The plate's weld to the column web, named where the web meets the plate, in the middle of
    // the clear web: the plate's corner at the face is the beam flange's.
    const Joint_Geometry_Rec& g = *d.g;
    const double t_face = Column_Face_Flange(d, s), t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
    const double x_w = s.x_f - sg * (t_face + (h_c - t_face - t_far) / 2.0);
    Select_Plot(d, 1, 1);
    Draw_Weld_Symbol(true, x_w, Column_Top_At(d, x_w), s.head_a_w, s.i + 2, u);
  }
  Select_Plot(d, 0, 2);
  if (flange)
    Fill_Work_Polygon(0, 4, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour);
  else
    Fill_Work_Polygon(0, 4, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour);
  Outline_Work_Polygon(0, 4, flange ? 2 : 1);
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  if (strap) {
    // Over the column head the strap's welds and the stiffeners' flags stand, over the beam its
    // bolts: its thickness is given at its free end, the label above it between the end and
    // the first row, the ticks along the strap's faces. Drawn downwards, the line's label and
    // the ticks' long arms take its left: the left side's strap is dimensioned upwards.
    if (sg > 0)
      Draw_Picture_Dimension(x[0], y[0], x[0], y[0] + t, 0.1, -2);
    else
      Draw_Picture_Dimension(x[0], y[0] + t, x[0], y[0], 0.1, 2);
  } else {
    // The label above the plate, on the paper over the column head: below it stand the
    // column's stiffeners and web.
    const double xd = x[1] + 0.7 * (x[0] - x[1]), yd = y[1] + 0.7 * (y[0] - y[1]);
    Draw_Picture_Dimension(xd, yd, xd, yd + t, 0.1, -2);
  }
  Select_Plot(d, 1, 1);
  // A welded corner's beam flange flags stand over the face: the face flange's hangs inside.
  Draw_Column_Head_Welds(d, s, s.head_a_f, s.head_a_f, true, welded ? -1 : 0, Head_Weld_Corners(d, s),
                         Head_Reach_Unbounded, Head_Reach_Unbounded);
  if (strap && s.head_a_f > 0.001) {
    // The strap's end on the far flange: its fillet in the corner of the end face and the
    // flange's top, outside the strap.
    const double sweep = Quarter + s.theta_b, half = std::cos(sweep / 2.0);
    if (half > 1e-9) Draw_Weld_Arc(x[1], y[2], s.head_a_f / half, Mirror_Start(Quarter, sweep, sg), sweep);
  }
  Select_Plot(d, 0, 2);
}

}  // namespace

// The flange band at the face of a welded haunched beam end: the haunch flange's end on the
// face line at y_edge, reaching into the beam (dir +1 at the lower edge, −1 at the upper edge
// of a haunch on both edges), filled and outlined heavy; at its corner the welds of throat a
// with their symbol, and the symbol of the haunch flange's own weld on its face edge.
void Draw_Face_Band(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x_p, double y_edge,
                    double dir, double a) {
  const double w = s.band, sg = s.sigma, u = d.u, tb = s.theta_b;
  if (!(w > 0.001)) return;
  // Away from the face the lower haunch flange rises by tan θ_v, the upper one falls.
  const double rise = dir * s.tan_v;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  x[0] = x_p, y[0] = y_edge - dir * w;
  x[1] = x_p, y[1] = y_edge;
  x[2] = x_p + sg * w, y[2] = y_edge - rise * w;
  x[3] = x_p + sg * w, y[3] = y[0] - rise * w;
  Select_Plot(d, 0, 2);
  Fill_Work_Polygon(0, 4, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour);
  Outline_Work_Polygon(0, 4, 2);
  Select_Plot(d, 1, 1);
  if (a > 0.001) {
    const double r1 = Sqrt2 * a, half = std::cos((tb + Quarter) / 2.0);
    // The right side's starts; the left side mirrors them, the upper band mirrors the lower.
    double s1 = Mirror_Start(Quarter, Quarter, sg), s2 = Mirror_Start(1.5 * M_PI, tb + Quarter, sg);
    if (dir < 0.0) s1 = -s1 - Quarter, s2 = -s2 - (tb + Quarter);
    Draw_Weld_Arc(x_p, y_edge, r1, s1, Quarter);
    if (half > 1e-9) Draw_Weld_Arc(x_p, y_edge, a / half, s2, tb + Quarter);
    Draw_Weld_Symbol(true, x_p + sg * r1 / 2.0, y_edge + dir * r1 / 2.0, a, Mirror_Orientation(1, sg), u);
  }
  const double a_band = s.beam->a_v;
  if (a_band > 0.1) Draw_Weld_Symbol(true, x_p, y_edge - dir * w / 2.0, a_band, Mirror_Orientation(0, sg), u);
}


double Strap_Chain_Rise(const Joint_Drawing_Rec& d) {
  const Fastener_Rec& f = d.g->tension_plate_bolts;
  return f.t_k + (f.washers == 2 ? f.t_p : 0.0) + 1.0 * d.u;
}

bool Tension_Strap(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  return d.geo.k.fc1 && d.g->tension_plate && s.side->connection_kind == Connection_End_Plate && s.t_h > 0.1;
}

void Draw_Panel_And_Head_Plates(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  if (!Column_Pass(d, s) || !Vertical_Plane(k)) return;
  const bool corner_form = k.fc1 || k.tj1;
  if (corner_form) Draw_Head_Plate(d, s);
  if (s.panel_count < 1) return;
  const Plate_Rec& p = s.panel_plate;
  if (!(p.b > 0.001) || !(p.l > 0.001)) return;
  const double a = g.a_web_plate;
  const double w = a >= 0.001 && a <= p.t - 0.001 ? Sqrt2 * a : 0.0;
  const double t_f = Column_Face_Flange(d, s);
  const double cx = s.x_f - s.sigma * (t_f + (g.column.h - g.column.t_fo - g.column.t_fu) / 2.0);
  if (corner_form) {
    // Under the head plate, its upper edge following the column's top.
    double* x = Drawing_X;
    double* y = Drawing_Y;
    auto corners = [&](double grow) {
      const double xa = cx - p.b / 2.0 - grow, xb = cx + p.b / 2.0 + grow;
      x[0] = xa, y[0] = Column_Top_At(d, xa) - grow;
      x[1] = xb, y[1] = Column_Top_At(d, xb) - grow;
      x[2] = xb, y[2] = y[1] + p.l + 2.0 * grow;
      x[3] = xa, y[3] = y[0] + p.l + 2.0 * grow;
    };
    if (w > 0.1) {
      corners(w);
      Select_Plot(d, 1, 1);
      Fill_Work_Polygon(0, 4, Drawing_Colours.radius_rgb, Drawing_Colours.hatch_colour);
      Outline_Work_Polygon(0, 4, 1);
    }
    corners(0.0);
    Select_Plot(d, 0, 2);
    Fill_Work_Polygon(0, 4, Drawing_Colours.radius_rgb, Drawing_Colours.bolt_colour);
    Outline_Work_Polygon(0, 4, 1);
    Select_Plot(d, 2, 0);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    const double yd = y[0] + 0.3 * p.l;
    Draw_Picture_Dimension(x[0], yd, x[1], yd + (y[1] - y[0]), 0.1, -2);
    Draw_Weld_Symbol(false, x[1], y[1] + 0.5 * p.l, a, 1, d.u);
    Select_Plot(d, 0, 2);
    return;
  }
  const double cy = d.geo.T / 2.0;
  if (w > 0.1) {
    Select_Plot(d, 1, 1);
    Plot_Rectangle(cx - p.b / 2.0 - w, cy - p.l / 2.0 - w, cx + p.b / 2.0 + w, cy + p.l / 2.0 + w,
                   Drawing_Colours.radius_rgb, Drawing_Colours.hatch_colour, 1, Plot_Colour_Black);
  }
  Select_Plot(d, 0, 2);
  Plot_Rectangle(cx - p.b / 2.0, cy - p.l / 2.0, cx + p.b / 2.0, cy + p.l / 2.0, Drawing_Colours.radius_rgb,
                 Drawing_Colours.bolt_colour, 1, Plot_Colour_Black);
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double xd = cx - p.b / 2.0 + 0.3 * p.b;
  Draw_Picture_Dimension(xd, cy - p.l / 2.0, xd, cy + p.l / 2.0, 0.1, -2);
  Select_Plot(d, 0, 2);
}

bool Flange_Weld_Faces_Apply(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Side_Rec& side = *s.side;
  // The faces are the butt welds of a beam welded through to the face.
  return side.full_penetration == 1 && side.connection_kind == Connection_Welded &&
         !s.beam->beam_inclined && !s.haunched && !d.geo.k.fc2 && !d.geo.k.fc3 && !d.geo.k.splice_plates;
}

void Draw_Flange_Weld_Faces(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!Flange_Weld_Faces_Apply(d, s)) return;
  const Joint_Side_Rec& side = *s.side;
  const double a_f = side.welds[0].a;
  double a = 0.0;  // the face's depth on the face line; from the throat when not given
  if (a < 0.1) a = 2.1213 * a_f;
  const double e = side.welds[0].e;
  double l = side.welds[0].l;
  if (l < 0.1) l = e;
  if (!(a > 0.001)) return;
  const bool end_plate = side.connection_kind == Connection_End_Plate;
  const double sg = s.sigma;
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  Picture_Line_Weight(2);
  if (d.geo.k.tj2) {
    Draw_T_Joint_Weld_Faces(d, s, a, e, l);
    Picture_Line_Weight(1);
    return;
  }
  auto face = [&](double xw, double yw, double dir) {
    // dir −1: the face lies above the flange line, +1 below it.
    double xs[4] = {xw, xw, xw + sg * l, xw + sg * a}, ys[4] = {yw + dir * a, yw + dir * e, yw, yw};
    Plot_Polygon(4, xs, ys, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, -1, -1);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Draw_Picture_Polyline(4, xs, ys);
  };
  if (d.geo.k.kind == Joint_Kind_Beam_To_Column) {
    const double xw = bx[0] - (end_plate && s.h_p < 0.1 ? sg * s.t_p : 0.0);
    face(xw, s.y_o, -1.0);
  }
  const double xw = bx[1] - (end_plate && s.h_p2 < 0.1 ? sg * s.t_p : 0.0);
  face(xw, s.y_u, 1.0);
  Picture_Line_Weight(1);
}

void Draw_End_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Side_Rec& side = *s.side;
  if (side.connection_kind != Connection_End_Plate || d.geo.k.splice_plates) return;
  if (d.geo.k.horizontal()) return Draw_Horizontal_End_Plate(d, s);
  if (d.geo.k.diagonal()) return Draw_Diagonal_End_Plate(d, s);
  if (!(s.t_p > 0.001) || !(s.l_p > 0.001)) return;
  const double sg = s.sigma;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  const double x0 = s.x_f + sg * s.t_s / 2.0, x1 = x0 + sg * s.t_p;
  const double top = s.y_o - s.h_p;
  x[0] = x0, y[0] = top - (d.g->head_plate_present ? s.t_p * s.tan_b : 0.0);
  x[1] = x1, y[1] = top;
  x[2] = x1, y[2] = top + s.l_p;
  x[3] = x0, y[3] = top + s.l_p;
  Select_Plot(d, 0, 3);
  Fill_Work_Polygon(0, 4, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
  Outline_Work_Polygon(0, 4, 2);
  Select_Plot(d, 1, 1);
  const double y_bottom = s.y_u;
  // Under a tension strap the plate's top is flush with the upper flange's and the strap lies on
  // both: that flange is welded on its inner face alone (its weld's opening angle is that face's).
  Draw_Face_Welds(d, s, x1, s.y_o, y_bottom, side.welds[0].a, side.welds[2].a, s.h_p, s.h_p2, true,
                  !Tension_Strap(d, s));
  // At the middle of the web's seam on the plate, between the flanges' inner faces.
  const double mid = s.y_o + (s.h / 2.0) / s.c;
  Draw_Seam_Weld_Symbol(true, x1, mid, x1, s.y_o + s.t_fo / s.c, x1, s.y_o + (s.h - s.t_fu) / s.c, side.welds[1].a,
                        Mirror_Orientation(3, sg), d.u);
  Select_Plot(d, 0, 2);
}

void Draw_Layer_And_Bolts(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Side_Rec& side = *s.side;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  if (k.splice_plates) return;
  const double sg = s.sigma;
  // The separation layer stands in a vertical connection plane only.
  if (s.t_s > 0.1 && Vertical_Plane(k)) {
    const double d_s = side.e_e > 0.001 ? side.e_e : 10.0;
    double l_s = side.separation_layer.l;
    if (l_s < 0.1) l_s = s.l_p - 2.0 * d_s;
    double* x = Drawing_X;
    double* y = Drawing_Y;
    const double y0 = s.y_o - s.h_p + d_s;
    x[0] = s.x_f - s.t_s / 2.0, y[0] = y0;
    x[1] = s.x_f + s.t_s / 2.0, y[1] = y0;
    x[2] = x[1], y[2] = y0 + l_s;
    x[3] = x[0], y[3] = y0 + l_s;
    Select_Plot(d, 0, 2);
    Fill_Work_Polygon(0, 4, Drawing_Colours.brown_rgb, Drawing_Colours.brown_colour);
    Outline_Work_Polygon(0, 4, 2);
  }
  if (side.connection_kind == Connection_End_Plate && !Vertical_Plane(k) && s.t_p > 0.001) Draw_Variant_Bolts(d, s);
  if (side.connection_kind == Connection_End_Plate && Vertical_Plane(k) && s.t_p > 0.001) {
    // A beam splice draws the bolts of the right side through both plates once, after the left
    // beam and its plate (in the left side's pass when that is drawn), so that no beam covers them.
    const bool splice = g.kind == Joint_Kind_Beam_Splice;
    const bool left_drawn = d.geo.sides[1].drawn;
    if (!splice || (d.geo.sides[0].drawn && (s.i == 1) == left_drawn)) {
      const Joint_Drawing_Side_Rec& b = splice ? d.geo.sides[0] : s;
      const Joint_Side_Rec& bs = *b.side;
      const double bg = b.sigma;
      const Fastener_Rec& f = bs.bolts;
      const double back = splice ? d.geo.sides[1].t_p : Column_Face_Flange(d, b);
      const double t_u = splice ? 0.0 : b.t_u;
      const double washer_head = f.washers == 2 ? f.t_p : 0.0;
      Select_Plot(d, 1, 1);
      double y = b.y_o - b.h_p + bs.e_o;
      const int rows = bs.n_bolt_rows < 0 ? 0 : bs.n_bolt_rows > Max_Bolt_Rows ? Max_Bolt_Rows : bs.n_bolt_rows;
      for (int r = 0; r < rows; ++r) {
        if (r > 0) y += bs.pitch[r - 1];
        const bool shown = !(bs.bolts_per_row == 2 && bs.row_flags[r] == 2);
        if (!shown || !std::isfinite(y)) continue;
        if (t_u > 0.1) {
          const double xa = b.x_f - bg * (b.t_s / 2.0 + back), xb = xa - bg * t_u;
          const double half = bs.filler_plate.b > 0.1 ? bs.filler_plate.b / 2.0 : f.d_p / 2.0;
          Plot_Rectangle(xa, y - half, xb, y + half, Drawing_Colours.radius_rgb, Drawing_Colours.bolt_colour, 1,
                         Plot_Colour_Black);
        }
        // Head on the plate's outer face, nut behind the column flange. Drawn along −x (the left
        // side) the side view takes the nut's face first.
        const double x_head = b.x_f + bg * (b.t_s / 2.0 + b.t_p), x_nut = b.x_f - bg * (b.t_s / 2.0 + back + t_u);
        Plot_Bolt_Side_View(bg > 0 ? x_head : x_nut, y, bg > 0 ? x_nut : x_head, y, f.d / 2.0, f.e / 2.0, f.t_k,
                            f.t_m, washer_head, f.t_p, f.d_p / 2.0, bg > 0 ? 0 : 2, Drawing_Colours.bolt_rgb,
                            Drawing_Colours.bolt_colour, 1);
      }
      Select_Plot(d, 0, 2);
    }
    if (Tension_Strap(d, s)) Draw_Strap_Bolts(d, s);
  }
  if (d.selection == 2 && k.has_column && g.side == Joint_Side_Both) {
    // Hidden edges: the column faces over the beam's depth and the beam edges through the column.
    Select_Plot(d, 0, 6);
    if (d.plot_open) Select_Plot_Line_Type(d, 6, 3);
    Picture_Dash(2, "0.03 0.05");
    const double top = s.y_o, bottom = s.y_o + s.V;
    const double far = s.x_f - sg * d.geo.h_c;
    Draw_Picture_Coloured_Line(s.x_f, top, s.x_f, bottom, Plot_Colour_Black, 1);
    Draw_Picture_Coloured_Line(far, top, far, bottom, Plot_Colour_Black, 1);
    Draw_Picture_Coloured_Line(s.x_f, top, far, top, Plot_Colour_Black, 1);
    Draw_Picture_Coloured_Line(s.x_f, bottom, far, bottom, Plot_Colour_Black, 1);
    Picture_Dash(0, " ");
    Select_Plot_Line_Type(d, 2, 0);
  }
}

void Draw_Connection_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Side_Rec& side = *s.side;
  if (side.connection_kind != Connection_Welded || d.geo.k.splice_plates) return;
  // A beam splice welds its two beams at one butt: the welds are drawn once.
  if (g.kind == Joint_Kind_Beam_Splice && s.i == 1) return;
  if (!Vertical_Plane(d.geo.k)) return Draw_Variant_Welds(d, s);
  Select_Plot(d, 1, 1);
  double x_p = s.x_f;
  const double t_z = g.intermediate_plate.t;
  const bool intermediate = t_z > 0.1 && !d.geo.k.fc3 && g.kind == Joint_Kind_Beam_Splice;
  if (intermediate) {
    // The plate stands beyond the flanges by its overhangs h_zw,o and h_zw,u (its length is
    // the two and the beam's depth at the butt).
    const double top = s.y_o - g.h_zw_o, bottom = s.y_u + g.h_zw_u;
    Select_Plot(d, 0, 2);
    Drawing_X[0] = s.x_f - t_z / 2.0, Drawing_Y[0] = top;
    Drawing_X[1] = s.x_f + t_z / 2.0, Drawing_Y[1] = top;
    Drawing_X[2] = Drawing_X[1], Drawing_Y[2] = bottom;
    Drawing_X[3] = Drawing_X[0], Drawing_Y[3] = bottom;
    Fill_Work_Polygon(0, 4, Drawing_Colours.section_rgb, Drawing_Colours.section_colour);
    Outline_Work_Polygon(0, 4, 2);
    Select_Plot(d, 1, 1);
    x_p = s.x_f + s.sigma * t_z / 2.0;
  }
  const double a_o = side.welds[0].a, a_u = side.welds[2].a;
  // A frame corner's or T-joint's beam meets the column's head with its top flush with the head
  // (its upper flange running over the column, or the head plate's top): no corner above it.
  const bool outer_top = !(d.geo.k.fc1 || d.geo.k.tj1);
  Draw_Face_Welds(d, s, x_p, s.y_o, s.y_u, a_o, a_u, 1e9, 1e9, false, outer_top);
  // Both beams are welded to the plate with the connection's welds: the far face's as well.
  Joint_Drawing_Side_Rec far = s;
  far.sigma = -s.sigma;
  if (intermediate)
    Draw_Face_Welds(d, far, s.x_f - s.sigma * t_z / 2.0, s.y_o, s.y_u, a_o, a_u, 1e9, 1e9, false, true);
  if (s.band > 0.001) {
    Draw_Face_Band(d, s, x_p, s.y_u, 1.0, a_u);
    if (s.beam->haunch_both_sides) Draw_Face_Band(d, s, x_p, s.y_o, -1.0, a_o);
    Select_Plot(d, 1, 1);
  }
  // The web weld at the middle of the face section. A full-penetration butt weld has no fillet
  // symbol; the frame corner and T-joint forms draw it always, turned by the side.
  const bool corner_form = g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint;
  if (corner_form || side.full_penetration != 1) {
    const double h = Get_Side_Connection_Profile(&side)->h;
    if (s.c > 1e-9) {
      Draw_Weld_Symbol(true, x_p, s.y_o + h / 2.0 / s.c, side.welds[1].a,
                       corner_form ? s.i : Mirror_Orientation(3, s.sigma), d.u);
      if (intermediate)
        Draw_Weld_Symbol(true, s.x_f - s.sigma * t_z / 2.0, s.y_o + h / 2.0 / s.c, side.welds[1].a,
                         Mirror_Orientation(3, far.sigma), d.u);
    }
  }
  if (g.kind == Joint_Kind_Beam_Splice) {
    // The depth of the beam at the butt, beside the right beam's far end: flanges and web.
    const Steel_Profile_Rec* p = Get_Side_Connection_Profile(&side);
    double bx[4], by[4];
    Beam_Outline(d, s, bx, by);
    const double x = std::fmax(bx[2], bx[3]) + 0.6 * d.u, y = s.y_o;
    Select_Plot(d, 2, 0);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Draw_Picture_Dimension(x, y, x, y + p->t_fo, 0.1, -2);
    Draw_Picture_Dimension(x, y + p->t_fo, x, y + p->h - p->t_fu, 0.1, 0);
    Draw_Picture_Dimension(x, y + p->h - p->t_fu, x, y + p->h, 0.1, 2);
  }
  Select_Plot(d, 0, 2);
}

bool Format_Connection_Label(const Joint_Rec* joint, const Joint_Side_Rec* side, int selection, char* buf,
                             std::size_t size) {
  if (buf == nullptr || size == 0) return false;
  buf[0] = '\0';
  if (joint == nullptr || side == nullptr || selection == 2) return false;
  const Fastener_Rec& f = side->bolts;
  const bool bolted = side->connection_kind >= Connection_End_Plate &&
                      (side->connection_kind != Connection_Splice_Plates || joint->geometry.uniform_bolts_applied) &&
                      !f.user_dimensions;
  if (!bolted && !joint->uniform_steel_grade) return false;
  std::size_t n = 0;
  auto append = [&](const char* text) {
    const int w = std::snprintf(buf + n, size - n, "%s", text);
    if (w > 0) n = std::fmin(size - 1, n + static_cast<std::size_t>(w));
  };
  if (joint->uniform_steel_grade) append(Get_Steel_Grade_List_Name(joint->material.user_values, joint->material.grade));
  if (bolted) {
    if (n > 0) append(",");
    append(Get_Bolt_Size_Label(f.size));
    if (!f.user_strengths) {
      if (n > 0) append(",");
      append(Get_Bolt_Class_Label(f.strength_class));
      if (f.preloaded) append("(HV)");
    }
  }
  return true;
}

void Draw_Connection_Label(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Side_Rec& side = *s.side;
  // A splice-plate joint has one connection: its label is written once.
  if (d.geo.k.splice_plates && s.i == 1) return;
  if (d.g->kind == Joint_Kind_Beam_Splice && !d.geo.k.splice_plates && s.i == 1) return;
  char text[160];
  if (!Format_Connection_Label(d.joint, &side, d.selection, text, sizeof text)) return;
  const double u = d.u, T = d.geo.T;
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Picture_Text_Size(7);
  if (side.connection_kind == Connection_Splice_Plates) {
    Print_Picture_Text(s.x_f, T + 1.2 * u, 0, 4, "%s", text);
  } else if (d.g->kind == Joint_Kind_Beam_Splice) {
    Print_Picture_Text(s.x_f, T + 1.2 * u, 2, 4, "%s", text);
  } else {
    // Below the lowest dimension line, whose labels stand above it (a label that does not fit
    // between its ticks moves further up): the label crosses neither.
    const double h = 1.3 * u;
    if (s.i == 0)
      Print_Picture_Text(s.x_f + 0.2 * u, T + h, 2, 3, "%s", text);
    else
      Print_Picture_Text(s.x_f - 0.2 * u, T + h, 2, 1, "%s", text);
  }
  Picture_Text_Size(9);
}

bool Cleat_Leg_Leader(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* x0, double* y0, double* x1,
                      double* y1) {
  if (s.side == nullptr || s.side->connection_kind != Connection_Flange_Cleats || d.geo.k.splice_plates) return false;
  if (d.selection == 2) return false;
  const Steel_Profile_Rec& a = s.side->flange_cleat;
  if (!std::isfinite(a.h) || !std::isfinite(a.t_w) || !std::isfinite(a.b_fo) || !std::isfinite(a.t_fo)) return false;
  const double u = d.u, sg = s.sigma;
  const double bx = s.x_f + sg * a.h, by = Beam_Top_At_Face(d, s) - a.t_w;
  *x0 = std::fmin(bx, bx + sg * 0.3 * u), *x1 = std::fmax(bx, bx + sg * 0.3 * u);
  *y0 = by - 0.6 * u, *y1 = by;
  return true;
}

void Draw_Flange_Cleats(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (s.side->connection_kind != Connection_Flange_Cleats || d.geo.k.splice_plates) return;
  const double u = d.u, sg = s.sigma;
  const double y_o = Beam_Top_At_Face(d, s), y_u = y_o + s.V;
  Select_Plot(d, 0, 2);
  Print_Flange_Cleat_Detail(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, d.g, s.x_f, y_o, u, s.i,
                            nullptr, Cleat_View_Elevation);
  Print_Flange_Cleat_Detail(Drawing_Colours.section_rgb, Drawing_Colours.section_colour, d.g, s.x_f, y_u, u, s.i,
                            nullptr, Cleat_View_Elevation | Cleat_Lower);
  // The legs of the upper cleat named by leader lines.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!Cleat_Leg_Leader(d, s, &x0, &y0, &x1, &y1)) return;
  const Steel_Profile_Rec& a = s.side->flange_cleat;
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const double ax = s.x_f + sg * a.t_fo, ay = y_o - a.b_fo;
  Draw_Picture_Coloured_Line(ax, ay, ax + sg * 0.3 * u, ay - 0.6 * u, Plot_Colour_Black, 1);
  if (sg > 0)
    Print_Picture_Text_At(ax + 0.3 * u, ay - 0.7 * u, "Schenkel 2");
  else
    Print_Picture_Text_At(ax - 1.7 * u, ay - 0.5 * u, "Schenkel 2");
  const double bx = s.x_f + sg * a.h, by = y_o - a.t_w;
  Draw_Picture_Coloured_Line(bx, by, bx + sg * 0.3 * u, by - 0.6 * u, Plot_Colour_Black, 1);
  Print_Picture_Text_Right(bx + sg * 0.3 * u, by - 0.7 * u, "Schenkel 1");
}
