// The dimension chains of the elevation: the column below the drawing, what stands at the face
// and the haunch or cut length beside it, the splice plates' gap, lengths and vertical chains,
// the offset of two beam tops, the separation layer, the web-plate note and the angle labels.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/joint_drawing_steps.h"
#include "foundation/code_page.h"
#include "joint/joint_geometry.h"
#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/point_transforms.h"
#include "profiles/steel_profile.h"

namespace {

double Pos(double x) { return x > 0.0 ? x : 0.0; }

// The column's flanges, its clear web or axis distance, and its depth, on two lines.
void Column_Chain(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double y1, double y2) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const double h = d.geo.h_c, x_f = s.x_f, t_l = g.column.t_fo, t_r = g.column.t_fu;
  const double z = g.column.z_s > 0.001 ? g.column.z_s : h / 2.0;
  const bool to_axis = k.kind == Joint_Kind_Frame_Corner || k.tj1 || k.tj2;
  double l_st = g.column_stiffener.l;
  if (l_st < 0.1) l_st = h - t_l - t_r;
  if (s.i == 0) {
    Draw_Finite_Dimension(x_f - h, y1, x_f - h + t_l, y1, 2);
    Draw_Finite_Dimension(x_f, y1, x_f - t_r, y1, -2);
    if (to_axis)
      Draw_Finite_Dimension(x_f - t_r, y1, x_f - (h - z), y1, -2);
    else if (g.column_stiffeners)
      Draw_Finite_Dimension(x_f - t_r, y1, x_f - t_r - l_st, y1, -2);
    Draw_Finite_Dimension(x_f, y2, x_f - h, y2, 0);
  } else {
    Draw_Finite_Dimension(x_f + h, y1, x_f + h - t_r, y1, -2);
    Draw_Finite_Dimension(x_f, y1, x_f + t_l, y1, 2);
    if (to_axis)
      Draw_Finite_Dimension(x_f + t_l, y1, x_f + z, y1, -2);
    else if (g.column_stiffeners)
      Draw_Finite_Dimension(x_f + t_l, y1, x_f + t_l + l_st, y1, 2);
    Draw_Finite_Dimension(x_f, y2, x_f + h, y2, 0);
  }
}

// Gap, plate lengths and the beams' vertical chains of a splice-plate joint.
void Splice_Plate_Chains(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x_b, double level) {
  const Joint_Geometry_Rec& g = *d.g;
  const Splice_Plate_Set_Rec &top = g.splice_sets[0], &web = g.splice_sets[1], &bottom = g.splice_sets[2];
  const double u = d.u, gap = g.splice_gap;
  double y = level;
  if (gap > 0.001) {
    Draw_Finite_Dimension(x_b + gap / 2.0, y, x_b - gap / 2.0, y, -2);
    y += 0.6 * u;
  }
  if (d.geo.k.flat_bar_web_splice && web.has_plates) {
    // The left half's bolt columns from the beam's end to the plate's end, and the plate's
    // length above the drawing; the halves are equal, the pattern the second one.
    const Splice_Bolt_Pattern_Rec& p = web.bolts_right;
    const int n = p.n_r1 < 1 ? 0 : std::min(p.n_r1, 100);
    const double l2 = web.outer_plate.l, end = x_b - gap / 2.0;
    double x = x_b - l2 / 2.0 + p.e1 + (n - 1) * p.p1;
    if (n > 0 && x < end - 0.001) {
      Draw_Finite_Dimension(end, level, x, level, 0);
      for (int j = 1; j < n; ++j, x -= p.p1) Draw_Finite_Dimension(x, level, x - p.p1, level, 0);
      Draw_Finite_Dimension(x, level, x - p.e1, level, 2);
    }
    if (l2 > 0.001) Draw_Finite_Dimension(x_b - l2 / 2.0, -0.3 * u, x_b + l2 / 2.0, -0.3 * u, 0);
  }
  const bool has_top = top.has_plates && top.outer_plate.t > 0.001;
  const bool has_bottom = bottom.has_plates && bottom.outer_plate.t > 0.001;
  const double l_bottom = has_bottom ? bottom.outer_plate.l : (has_top ? top.outer_plate.l : 0.0);
  if (l_bottom > 0.001) Draw_Finite_Dimension(x_b + l_bottom / 2.0, y, x_b - l_bottom / 2.0, y, -2);
  if (has_top && has_bottom && std::fabs(top.outer_plate.l - bottom.outer_plate.l) > 0.2 + 1e-9)
    Draw_Finite_Dimension(x_b + top.outer_plate.l / 2.0, -0.3 * u, x_b - top.outer_plate.l / 2.0, -0.3 * u, -2);
  // The beams' depths beside the splice, split at the web plates.
  const Steel_Profile_Rec &p1 = g.sides[0].beam.profile, &p2 = g.sides[1].beam.profile;
  const double t_o1 = has_top ? top.outer_plate.t : 0.0;
  const double f_a1 = has_top ? top.filler_outer : 0.0;
  const double dz = g.splice_offset, dz_T = dz + p1.z_s - p2.z_s;
  const bool web_plates = web.has_plates && web.outer_plate.t > 0.001 && web.outer_plate.b > 0.001;
  const double b2 = web.outer_plate.b;
  auto chain = [&](double x, double y_top, double depth, double centre) {
    if (!(depth > 0.001)) return;
    if (!web_plates) {
      Draw_Finite_Dimension(x, y_top, x, y_top + depth, 0);
      return;
    }
    Draw_Finite_Dimension(x, centre - b2 / 2.0, x, centre + b2 / 2.0, 2);
    Draw_Finite_Dimension(x, y_top, x, centre - b2 / 2.0, -2);
    Draw_Finite_Dimension(x, centre + b2 / 2.0, x, y_top + depth, 2);
  };
  const double y_t2 = s.y_o + (t_o1 > 0.001 ? t_o1 + Pos(f_a1) : dz_T);
  const double centre = y_t2 + p2.z_s - dz + g.splice_web_position;
  const double y_t1 = y_t2 - dz_T;
  const bool differ = Compare_Steel_Profiles(&p1, &p2) == 0 || std::fabs(dz_T) > 0.1;
  if (differ) chain(s.x_f - (0.3 * u + s.reach), y_t1, p1.h, centre);
  chain(s.x_f + 0.6 * u + s.reach, y_t2, p2.h, centre);
}

// An angle in whole degrees beside a short reference line, its text `drop` below the line.
void Angle_Label(const Joint_Drawing_Side_Rec& s, double x, double y, double degrees, int vertical, double u,
                 double drop = 0.0) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(degrees)) return;
  Draw_Picture_Coloured_Line(x, y, x + s.sigma * 0.5 * u, y, Plot_Colour_Black, 1);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Print_Picture_Text(x, y + drop, vertical, s.sigma > 0 ? 3 : 1, "%d°"_cp, Round_To_Pixel(degrees));
}

}  // namespace

bool Web_Plate_Note_Of_Column(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, int* count, double* t) {
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  // The beam's web plates over the column head carry their note with their own drawing.
  if (!k.has_column || k.horizontal() || !Column_Pass(d, s)) return false;
  int n = 0;
  Plate_Rec p{};
  Get_Column_Web_Panel_Plate(d.g, s.i, 0, &n, &p, 0);
  if (n < 1 || n > 2) return false;
  *count = n;
  *t = p.t;
  return true;
}

void Draw_Dimension_Chains(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const Joint_Side_Rec& side = *s.side;
  const double u = d.u, T = d.geo.T, sg = s.sigma, x_f = s.x_f;
  const double y1 = T + 0.6 * u, y2 = y1 + 0.6 * u;
  Select_Plot(d, 2, 0);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  const bool whole_left = d.selection == 2 && s.i == 1 && g.side == Joint_Side_Both;
  // A splice-plate joint draws its chain once, in the right beam's pass; the two beams of an
  // end-plate splice each dimension their own plate and haunch, what stands between them (the
  // separation layer) once, in the right beam's pass.
  if (!k.has_column && s.i == 1 && (k.splice_plates || side.connection_kind == Connection_Splice_Plates)) return;
  const bool own_only = !k.has_column && s.i == 1;
  double level = y1;
  if (k.has_column) {
    level = y2;
    if (!whole_left) Column_Chain(d, s, y1, y2);
    int n = 0;
    double t = 0.0;
    if (Web_Plate_Note_Of_Column(d, s, &n, &t)) {
      Picture_Text_Size(7);
      Print_Picture_Text(0.0, T + 1.8 * u, 2, 3, "Stegblechverstärkung (%sseitig), t = %.1lf mm"_cp,
                         n == 1 ? "ein" : "beid", t);
      Picture_Text_Size(9);
    }
    // The offset of the beams' tops beside the right beam.
    const double delta = g.top_edge_offset;
    if (d.selection == 2 && s.i == 0 && g.side == Joint_Side_Both && std::fabs(delta) > 0.1) {
      const double x = x_f + 0.6 * u + s.d;
      if (delta > 0.0)
        Draw_Finite_Dimension(x, s.y_o, x, s.y_o + delta, -2);
      else
        Draw_Finite_Dimension(x, s.y_o + delta, x, s.y_o, 2);
    }
  }
  const int out = sg > 0 ? -2 : 2;
  // The layer's thickness with its label centred on it, moved out past the marks where it does
  // not fit: beyond an end it would stand on a plate's label.
  if (s.t_s > 0.1 && !own_only) Draw_Finite_Dimension(x_f + s.t_s / 2.0, level, x_f - s.t_s / 2.0, level, 0);
  double x = x_f + sg * s.t_s / 2.0;
  const double x_b = x;
  if (side.connection_kind == Connection_Splice_Plates || k.splice_plates) {
    Splice_Plate_Chains(d, s, x_b, level);
  } else {
    const bool plate = side.connection_kind == Connection_End_Plate && !(k.fc2 || k.fc3 || k.tj2);
    if (plate && s.t_p > 0.001) {
      if (k.has_column) {
        Draw_Finite_Dimension(x, level, x + sg * s.t_p, level, out);
      } else {
        // The two plates of a splice each with the label beyond its own outer face, apart from
        // the other plate's, and both below their line (drawn left to right), clear of the
        // flange welds' flags above it.
        const double outer = x + sg * s.t_p;
        Draw_Finite_Dimension(std::fmin(x, outer), level, std::fmax(x, outer), level, sg > 0 ? 2 : -2);
      }
      x += sg * s.t_p;
    }
    const Beam_Member_Rec& b = *s.beam;
    if (s.haunched || b.end_plate_splice || k.full_length) {
      if (s.haunch_longer) {
        Picture_Text_Size(7);
        const bool stub = k.full_length && !s.haunched && !b.end_plate_splice;
        Print_Picture_Text(x_f + sg * u, level, 0, sg > 0 ? 3 : 1, stub ? "Lk = %.1lf mm" : "Lv = %.1lf mm", b.L_v);
        Picture_Text_Size(9);
      } else if (b.L_v > 0.001) {
        Draw_Finite_Dimension(x, level, x + sg * b.L_v, level, out);
      }
    } else if (side.connection_kind == Connection_Flange_Cleats && side.g_a > 0.001) {
      Draw_Finite_Dimension(x, level, x + sg * side.g_a, level, out);
    }
  }
  // The end plate's rows beside the right beam's end, in the room before its section view (the
  // left view's own chains take that room beside the left beam): from the plate's top edge over
  // every row to its lower edge, at the heights its bolts are drawn.
  const bool face_plate = side.connection_kind == Connection_End_Plate && !(k.horizontal() || k.diagonal());
  if (face_plate && sg > 0 && s.t_p > 0.001 && s.l_p > 0.001 && std::isfinite(s.reach)) {
    const double top = s.y_o - s.h_p;
    std::vector<double> ys = {top, top + s.l_p};
    const int rows = std::clamp(side.n_bolt_rows, 0, Max_Bolt_Rows);
    double y = top + side.e_o;
    for (int r = 0; r < rows; ++r) {
      if (r > 0) {
        if (!(side.pitch[r - 1] >= 0.001) || !std::isfinite(side.pitch[r - 1])) break;
        y += side.pitch[r - 1];
      }
      ys.push_back(y);
    }
    Draw_Vertical_Chain(x_f + s.reach + 0.5 * u, ys);
  }
  // The separation layer's height beside the right beam's end, beyond the plate's rows: the left
  // beam's face runs up to its plate, where a line beside the plate would stand on it.
  if (s.t_s > 0.1 && !own_only && !(k.horizontal() || k.diagonal()) && std::isfinite(s.reach)) {
    const double d_s = side.e_e > 0.001 ? side.e_e : 10.0;
    double l_s = side.separation_layer.l;
    if (l_s < 0.1) l_s = s.l_p - 2.0 * d_s;
    const double xl = x_f + sg * (s.reach + 1.0 * u), y0 = s.y_o - s.h_p + d_s;
    if (l_s > 0.001) Draw_Finite_Dimension(xl, y0, xl, y0 + l_s, 2);
  }
  // Angle labels of the beam and of its haunch, half-way along the drawn beam.
  const double D = 0.5 * s.L_r;
  double x_c = x_f + sg * s.t_s / 2.0;
  const bool plate_out = side.connection_kind == Connection_End_Plate && !k.fc2 && !k.splice_plates;
  if (plate_out) x_c += sg * s.t_p;
  if (s.beam->beam_inclined) {
    const double deg = s.theta_b * 180.0 / M_PI;
    double y = s.y_o - D * s.tan_b;
    if (deg > 0.1) y += s.t_fo;
    Angle_Label(s, x_c + sg * D, y, deg, deg > 0.1 ? 0 : 2, u);
  }
  if (s.haunched && !k.tj2 && s.L_v > 0.1) {
    // Beyond the section mark A (1.6·u past the plate) where the haunch is long enough.
    const double d_h = std::fmin(0.7 * s.L_v, std::fmax(D, 1.9 * u));
    double hx = x_f + sg * s.t_s / 2.0 + sg * d_h, hy = s.y_u - d_h * s.tan_v;
    if (plate_out) hx += sg * s.t_p;
    if (k.fc2) {
      if (side.connection_kind == Connection_End_Plate && s.c > 1e-9) hy += s.t_p / s.c;
      hy += s.h_v;
    }
    const double deg = s.theta_v * 180.0 / M_PI;
    // The reference line starts on the haunch's lower edge; the text hangs below it, outside
    // the haunch flange, and below the flange's length dimension where that is drawn.
    double drop = s.haunch_longer ? 0.05 * u : 0.4 * u;
    if (deg < -0.1) hy -= s.t_fu, drop = 0.0;
    Angle_Label(s, hx, hy, deg, 2, u, drop);
    // The haunch flange's length along its lower edge, from the face to the haunch's end.
    if (!s.haunch_longer) {
      Select_Plot(d, 2, 0);
      // Just below the flange, clear of its edge line.
      const double fy = Beam_Top_At_Face(d, s) + s.V + s.h_v + 0.3 * u;
      Draw_Finite_Dimension(s.x_b, fy, s.x_b + sg * s.L_v, fy - s.L_v * s.tan_v, out);
    }
  }
  Select_Plot(d, 0, 2);
}
