// Splice plates with their bolts, and the system lines and section marks of the elevation.
#include <cmath>

#include "drawing/joint_drawing_steps.h"
#include "joint/joint_geometry.h"
#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/plot_file.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

double Pos(double x) { return x > 0.0 ? x : 0.0; }
double Neg(double x) { return x < 0.0 ? -x : 0.0; }

void Plate(double x1, double y1, double x2, double y2) {
  Plot_Rectangle(x1, y1, x2, y2, Drawing_Colours.section_rgb, Drawing_Colours.section_colour, 1, Plot_Colour_Black);
}

// Bolt counts from a pattern, kept to what a drawing can hold.
int Count(int n) { return n < 0 ? 0 : n > 100 ? 100 : n; }

void Side_Bolt(const Fastener_Rec& f, double x, double y1, double y2) {
  const double head_washer = f.washers == 2 ? f.t_p : 0.0;
  Plot_Bolt_Side_View(x, y1, x, y2, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m, head_washer, f.t_p, f.d_p / 2.0, 1,
                      Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour, 1);
}

// n_f bolts from x0 in steps of p1·direction, each from y1 to y2.
void Bolt_Row(const Splice_Bolt_Pattern_Rec& p, double x0, double direction, double y1, double y2) {
  for (int j = 0; j < Count(p.n_r1); ++j) Side_Bolt(p.fastener, x0 + direction * j * p.p1, y1, y2);
}

void Front_Bolts(const Splice_Bolt_Pattern_Rec& p, double x0, double direction, double y0) {
  const Fastener_Rec& f = p.fastener;
  for (int j = 0; j < Count(p.n_r1); ++j)
    for (int q = 0; q < Count(p.n_r2); ++q)
      Plot_Bolt_Front_View(x0 + direction * j * p.p1, y0 + p.e2 + q * p.p2, f.d / 2.0, f.e / 2.0, f.d_p / 2.0,
                           Drawing_Colours.bolt_rgb, Drawing_Colours.bolt_colour, Plot_Colour_Black, 1);
}

}  // namespace

void Draw_Splice_Plates(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  if (!d.geo.k.splice_plates || s.i != 0) return;
  const Splice_Plate_Set_Rec &top = g.splice_sets[0], &web = g.splice_sets[1], &bottom = g.splice_sets[2];
  auto outer = [](const Splice_Plate_Set_Rec& set) { return set.has_plates ? set.outer_plate.t : 0.0; };
  auto inner = [](const Splice_Plate_Set_Rec& set) {
    return set.has_plates && set.has_inner_plates ? set.inner_plate.t : 0.0;
  };
  const Steel_Profile_Rec &p1 = g.sides[0].beam.profile, &p2 = g.sides[1].beam.profile;
  const double x_f = s.x_f, y_o = s.y_o, gap = g.splice_gap;
  const double dz = g.splice_offset, dz_T = dz + p1.z_s - p2.z_s;
  const double t_o1 = outer(top), t_o2 = outer(web), t_o3 = outer(bottom);
  const double t_i1 = inner(top), t_i3 = inner(bottom);
  const double f_a1 = t_o1 > 0.001 ? top.filler_outer : 0.0, f_b1 = t_o1 > 0.001 ? top.filler_inner : 0.0;
  const double f_a3 = t_o3 > 0.001 ? bottom.filler_outer : 0.0, f_b3 = t_o3 > 0.001 ? bottom.filler_inner : 0.0;
  const bool contact = g.contact_in_compression != 0 && gap > 0.1;
  Select_Plot(d, 0, 2);
  if (t_o2 > 0.001) {
    const double y_r = t_o1 > 0.001 ? y_o + t_o1 + Pos(f_a1) : y_o + dz_T;
    const double y_w = y_r + p2.z_s - dz + g.splice_web_position;
    const double l2 = web.outer_plate.l, b2 = web.outer_plate.b;
    Plate(x_f - l2 / 2.0, y_w - b2 / 2.0, x_f + l2 / 2.0, y_w + b2 / 2.0);
    // The beam ends behind the plate, dashed as the plan views show them.
    Picture_Dash(2, "0.1 0.1");
    for (const double x : {x_f - gap / 2.0, x_f + gap / 2.0}) {
      Draw_Picture_Coloured_Line(x, y_w - b2 / 2.0, x, y_w + b2 / 2.0, Plot_Colour_Grey, 1);
      if (!(gap > 0.001)) break;
    }
    Picture_Dash(0, " ");
    Select_Plot(d, 1, 1);
    Front_Bolts(web.bolts_right, x_f + l2 / 2.0 - web.bolts_right.e1, -1.0, y_w - b2 / 2.0);
    Front_Bolts(web.bolts_left, x_f - l2 / 2.0 + web.bolts_left.e1, 1.0, y_w - b2 / 2.0);
    Select_Plot(d, 0, 2);
  }
  if (t_o1 > 0.001) {
    const double l1 = top.outer_plate.l;
    Plate(x_f - l1 / 2.0, y_o, x_f + l1 / 2.0, y_o + t_o1);
    if (t_i1 > 0.001) {
      const double y1 = y_o + t_o1 + Pos(f_a1) + p2.t_fo + Pos(f_b1);
      Plate(x_f - l1 / 2.0, y1, x_f + l1 / 2.0, y1 + t_i1);
    }
  } else if (contact) {
    Plate(x_f - gap / 2.0, y_o, x_f + gap / 2.0, y_o + std::fmax(dz_T + p2.t_fo, p1.t_fo));
  }
  const double y_b = t_o1 > 0.1 ? y_o + p2.h + t_o1 + Pos(f_a1) : y_o + p2.h + dz_T;
  if (t_o3 > 0.001) {
    const double l3 = bottom.outer_plate.l;
    Plate(x_f - l3 / 2.0, y_b + Pos(f_a3), x_f + l3 / 2.0, y_b + Pos(f_a3) + t_o3);
    if (t_i3 > 0.001) {
      const double y3 = y_b - Pos(f_b3) - p2.t_fu;
      Plate(x_f - l3 / 2.0, y3 - t_i3, x_f + l3 / 2.0, y3);
    }
  } else if (contact) {
    const double y0 = y_o + t_o1;
    Plate(x_f - gap / 2.0, y0 + std::fmin(p1.h + Neg(f_a1) - p1.t_fu, p2.h + Pos(f_a1) - p2.t_fu), x_f + gap / 2.0,
          y0 + std::fmax(p1.h + Neg(f_a1), p2.h + Pos(f_a1)));
  }
  Select_Plot(d, 1, 1);
  if (t_o1 > 0.001) {
    const double l1 = top.outer_plate.l;
    Bolt_Row(top.bolts_right, x_f + l1 / 2.0 - top.bolts_right.e1, -1.0, y_o,
             y_o + t_o1 + Pos(f_a1) + p2.t_fo + Pos(f_b1) + t_i1);
    Bolt_Row(top.bolts_left, x_f - l1 / 2.0 + top.bolts_left.e1, 1.0, y_o,
             y_o + t_o1 + Neg(f_a1) + p1.t_fo + Neg(f_b1) + t_i1);
  }
  if (t_o3 > 0.001) {
    const double l3 = bottom.outer_plate.l;
    const double y_e = y_b + Pos(f_a3) + t_o3;
    Bolt_Row(bottom.bolts_right, x_f + l3 / 2.0 - bottom.bolts_right.e1, -1.0, y_b - t_i3 - Pos(f_b3) - p2.t_fu, y_e);
    Bolt_Row(bottom.bolts_left, x_f - l3 / 2.0 + bottom.bolts_left.e1, 1.0,
             y_b + f_a3 - Neg(f_b3) - p1.t_fu - t_i3, y_e);
  }
  Select_Plot(d, 0, 2);
}

void Draw_System_Lines(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const double sg = s.sigma, u = d.u;
  Set_Picture_Line_Pattern(3);
  if (d.plot_open) {
    Set_Plot_Layer(0);
    Select_Plot_Line_Type(d, 6, 1);
  }
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  const double top = Beam_Top_At_Face(d, s);
  const double z = s.beam->profile.z_s > 0.001 ? s.beam->profile.z_s : s.h / 2.0;
  const double axis_face = top + z / s.c;  // the beam's own axis at the face
  const double fx = s.x_f + sg * s.t_s / 2.0;
  // The far end of the drawn beam along its axis.
  const double far_x = (bx[2] + bx[3]) / 2.0;
  const double far_y = axis_face - (far_x - s.x_b) * sg * s.tan_b;
  double start_x = s.x_b, start_y = axis_face;
  if (s.haunched) {
    // The haunch's axis runs from the face to where the beam's axis leaves the haunch.
    const double hx = s.x_b + sg * s.L_v;
    const double hy = axis_face - s.L_v * s.tan_b;
    const double face_y = top + Calc_Beam_End_Depth(s.side, 0);
    if (sg * (far_x - hx) > 0.0) {
      Draw_Picture_Coloured_Line(fx, face_y, hx, hy, Plot_Colour_Grey, 2);
      start_x = hx, start_y = hy;
    } else {
      const double t = std::fabs(hx - fx) > 1e-9 ? (far_x - fx) / (hx - fx) : 0.0;
      Draw_Picture_Coloured_Line(fx, face_y, far_x, face_y + t * (hy - face_y), Plot_Colour_Grey, 2);
      start_x = far_x, start_y = far_y;
    }
  }
  if (k.has_column) {
    const double z_c = g.column.z_s > 0.001 ? g.column.z_s : d.geo.h_c / 2.0;
    double col_x = s.x_f + sg * (s.t_s / 2.0 - (d.geo.h_c - z_c));
    // Across the column head the beam's axis starts the stub depth beyond the column.
    if (k.tj2) col_x = s.x_f + sg * (s.t_s / 2.0 - d.geo.h_c - s.d);
    const double col_y = start_y + (start_x - col_x) * sg * s.tan_b;
    // The beam's own axis from the column's axis on, through a haunched length as well.
    if (!(s.haunched && k.fc2)) Draw_Picture_Coloured_Line(col_x, col_y, far_x, far_y, Plot_Colour_Black, 2);
    if ((k.horizontal() || k.diagonal()) && Column_Pass(d, s)) {
      // The column's axis, from the beam's axis down through the stub.
      const double ax = s.x_f + sg * (s.t_s / 2.0 - (d.geo.h_c - z_c));
      const double ay = axis_face + (s.x_b - ax) * sg * s.tan_b;
      Draw_Picture_Coloured_Line(ax, ay, ax, d.geo.T, Plot_Colour_Black, 2);
    }
  } else if (std::fabs(far_x - start_x) > 0.1) {
    const double sx = s.haunched ? start_x : s.x_f;
    const double sy = s.haunched ? start_y : axis_face + (s.x_b - s.x_f) * sg * s.tan_b;
    Draw_Picture_Coloured_Line(sx, sy, far_x, far_y, Plot_Colour_Black, 2);
  }
  Set_Picture_Line_Pattern(0);
  if (d.plot_open) {
    Set_Plot_Layer(0);
    Select_Plot_Line_Type(d, 2, 0);
  }
  if (!k.has_column) return;
  Set_Picture_Colour_By_Index(Plot_Colour_Slate);
  if (d.plot_open) {
    Set_Plot_Layer(4);
    Select_Plot_Line_Type(d, 3, 2);
    Set_Plot_Font(4);
  }
  const double d_p = s.side->connection_kind == Connection_End_Plate ? s.t_p : s.t_s / 2.0;
  const bool second = s.i == 1 && g.side == Joint_Side_Both;
  if (k.diagonal()) {
    // Across the inclined beam just beyond the mitre's lower end.
    const double e = s.e_diag + d_p + 1.6 * u;
    const double fx = s.x_b + sg * e * s.c, fy = s.y_u - e * s.s;
    const double nx = -sg * s.s, ny = -s.c;
    const double lo = 0.2 * u + s.h_p2, hi = s.h + 0.2 * u;
    Draw_Picture_Centre_Line_Symbol(fx - lo * nx, fy - lo * ny, fx + hi * nx, fy + hi * ny, -0.2 * sg, "A", "A");
  } else {
    // 1.6·u rather than u beyond the plate: the letters then stand clear of the weld labels,
    // which reach 0.7·u from the plate.
    const bool flat = k.horizontal();
    double x_m = s.x_f + sg * (d_p + 1.6 * u);
    const bool strap = Tension_Strap(d, s);
    const double h_p2 = flat ? 0.0 : s.h_p2, h_p = flat ? 0.0 : s.h_p;
    double y1 = s.y_u + 0.2 * u + h_p2 + d_p * s.tan_b;
    if (flat && s.haunched) y1 += s.L_v * s.tan_v;
    double y2 = s.y_o - 0.2 * u - h_p;
    // Over a tension strap the mark stands above its bolts' numbers, below their chain.
    if (strap) y2 = std::fmin(y2, Head_Plate_Top_At(d, s, x_m) - Strap_Chain_Rise(d) + 0.4 * u);
    // The mark moves on along the beam while a letter would stand on a bolt (the cleats' bolts
    // through the flanges reach beyond it) or on the leader that names the cleat's leg at its
    // end. The letters stand 2.7 times the view offset (in cm) beside the line's ends, on the
    // side the view is seen from.
    const double view = second ? 0.2 : -0.2 * sg;
    double lx0 = 0, ly0 = 0, lx1 = 0, ly1 = 0;
    const bool leader = Cleat_Leg_Leader(d, s, &lx0, &ly0, &lx1, &ly1);
    const auto on_bolt = [&](double x) {
      const double xl = x + 2.7 * view * u;
      const auto meets = [&](double y, double x0, double y0, double x1, double y1) {
        return xl + 0.2 * u > x0 && xl - 0.2 * u < x1 && y + 0.2 * u > y0 && y - 0.2 * u < y1;
      };
      for (const double y : {y1, y2}) {
        for (const Drawn_Bolt_Area& b : Drawn_Bolt_Areas())
          if (meets(y, b.x0, b.y0, b.x1, b.y1)) return true;
        if (leader && meets(y, lx0 - 0.1 * u, ly0, lx1 + 0.1 * u, ly1)) return true;
      }
      return false;
    };
    for (int step = 0; step < 60 && on_bolt(x_m); ++step) x_m += sg * 0.2 * u;
    Draw_Picture_Centre_Line_Symbol(x_m, y1, x_m, y2, view, second ? "B" : "A", second ? "B" : "A");
  }
  if (k.horizontal()) {
    // The horizontal cut through the column below the drawing.
    double a = d.geo.h_c + 0.2 * u, b = Sqrt2 * s.side->welds[2].a + 0.2 * u;
    if (k.tj2 && s.haunched) a += s.L_v * s.tan_v;
    if (s.haunched) b += s.L_v;
    const double y = d.geo.T + 0.4 * u;
    Draw_Picture_Centre_Line_Symbol(s.x_f + sg * b, y - (a + b) * s.tan_b, s.x_f - sg * a, y, 0.2 * sg, "B", "B");
  }
  if (d.plot_open) {
    Set_Plot_Layer(0);
    Select_Plot_Line_Type(d, 2, 0);
    Set_Plot_Font(2);
    Select_Plot(d, 2, 0);
  }
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
}
