// The members of the elevation: column stiffeners, the beam end with its haunch and web face,
// beam ribs, and the member bodies with their profile names.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/joint_drawing_steps.h"
#include "foundation/string_helpers.h"
#include "list/dimension_lines.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "profiles/steel_profile.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

double Pos(double x) { return x > 0.0 ? x : 0.0; }

// The x of the far end of the beam's web face along its lower edge, before the stub cut.
double Far_Bottom_Distance(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (d.geo.k.full_length) return s.L_v > 0.0 ? s.L_v : s.beam->L_v;
  if (s.haunched) return s.L_v + s.h / 2.0;
  if (d.geo.k.fc1 && s.beam->end_plate_splice) return s.beam->L_v + s.h / 2.0;
  return s.L_r;
}

bool Perpendicular_Far_End(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  return s.haunched || d.geo.k.full_length || (d.geo.k.fc1 && s.beam->end_plate_splice);
}

// (xn, yn): the other corner of the near edge; a near edge that is not vertical (the mitre,
// a beam end over the column head) cuts the band along itself.
void Flange_Band(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x1, double y1, double x2,
                 double y2, double t, bool upper, double xn, double yn) {
  if (!(t > 0.001) || !(s.c > 1e-9)) return;
  // The band lies below an upper flange's outer line and above a lower one's.
  const double n = upper ? 1.0 : -1.0;
  double xs[4] = {x1, x2, x2 + n * s.sigma * s.s * t, x1}, ys[4] = {y1, y2, y2 + n * s.c * t, y1 + n * t / s.c};
  if (std::fabs(xn - x1) > 1e-9 && s.h > 0.001) {
    xs[3] = x1 + t / s.h * (xn - x1);
    ys[3] = y1 + t / s.h * (yn - y1);
  }
  if (Perpendicular_Far_End(d, s)) {
    xs[2] = x2 + n * s.sigma * s.s * t;
    ys[2] = y2 + n * s.c * t;
  } else {
    xs[2] = x2;
    ys[2] = y2 + n * t / s.c;
  }
  Plot_Polygon(4, xs, ys, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour, 1, -1);
  const int inner_colour = d.geo.k.tj2 ? Plot_Colour_Blue : Plot_Colour_Black;
  const int inner_weight = d.geo.k.tj2 ? 1 : 2;
  Draw_Picture_Coloured_Line(xs[0], ys[0], xs[1], ys[1], Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(xs[3], ys[3], xs[2], ys[2], inner_colour, inner_weight);
}

// The near edge of a beam that does not end at the face: along the mitre, across the column
// (T-joint over the column head) or at the column's far side (frame corner on the column head).
// Every corner moved along its edge changes y by the shift times tan θ_b.
void Shift_Near_Edge(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* xs, double* ys) {
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const double h_c = d.geo.h_c, sg = s.sigma;
  auto shift = [&](int i, double delta) {
    xs[i] += sg * delta;
    ys[i] -= delta * s.tan_b;
  };
  if (k.diagonal()) {
    if (s.gamma <= 0.0) return;
    shift(0, s.e_diag - h_c);
    shift(1, s.e_diag);
  } else if (k.tj2) {
    shift(0, -(h_c + s.L_r));
    shift(1, -(h_c + s.L_r));
  } else if (k.fc2) {
    const Joint_Side_Rec& side = *s.side;
    const double half = s.t_s / 2.0;
    if (side.connection_kind == Connection_End_Plate && d.g->sides[0].stiffener_orientation == 1) {
      shift(0, -(half + h_c + s.h_p * s.c));
      shift(1, -(half + h_c + s.h_p * s.c));
    } else if (side.connection_kind == Connection_Welded && s.t_h > 0.1) {
      shift(0, -(half + h_c - s.t_h));
      shift(1, -(half + h_c - s.t_h));
    } else {
      shift(1, -(h_c + s.h_p * s.c + s.t_p * s.s));
      xs[0] = xs[1] - sg * s.h * s.s;
      ys[0] = ys[1] - s.h * s.c;
    }
  }
}

}  // namespace

double Column_Top_At(const Joint_Drawing_Rec& d, double x) {
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  if (!Column_Ends_At_Connection(k)) return 0.0;
  const Joint_Drawing_Side_Rec& s = d.geo.sides[0].drawn ? d.geo.sides[0] : d.geo.sides[1];
  if (s.side == nullptr) return 0.0;
  if (k.fc1 || k.tj1) return Head_Plate_Top_At(d, s, x) + (s.c > 1e-9 ? s.t_h / s.c : 0.0);
  const bool end_plate = s.side->connection_kind == Connection_End_Plate;
  if (k.horizontal()) {
    const double t = end_plate && s.c > 1e-9 ? s.t_p / s.c : 0.0;
    return Beam_Top_At_Face(d, s) + s.V - s.sigma * (x - s.x_b) * s.tan_b + t;
  }
  const double cg = std::cos(s.gamma);
  const double t = end_plate && cg > 1e-9 ? s.t_p / cg : 0.0;
  return s.y_u - s.sigma * (s.x_f - x) * s.tan_g + t;
}

double Head_Plate_Top_At(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x) {
  return Beam_Top_At_Face(d, s) - s.lift - s.sigma * (x - s.x_f) * s.tan_b;
}

bool Column_Pass(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!d.geo.k.has_column) return false;
  return s.i == 0 || !d.geo.sides[0].drawn;
}

double Beam_Top_At_Face(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  if (d.geo.k.splice_plates) {
    const Splice_Plate_Set_Rec& top = g.splice_sets[0];
    const double t_o1 = top.has_plates ? top.outer_plate.t : 0.0;
    const double dz_T = g.splice_offset + g.sides[0].beam.profile.z_s - g.sides[1].beam.profile.z_s;
    const double y_r = t_o1 > 0.001 ? s.y_o + t_o1 + Pos(top.filler_outer) : s.y_o + dz_T;
    return s.i == 0 ? y_r : y_r - dz_T;
  }
  // The T-joint over the column head hangs its haunches beside the column, never above the beam.
  if (s.haunched && s.beam->haunch_both_sides && !d.geo.k.tj2) return s.y_o + s.h_v;
  return s.y_o;
}

void Beam_Outline(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* xs, double* ys) {
  const double y_b = Beam_Top_At_Face(d, s);
  const double V = s.V;
  xs[0] = s.x_b, ys[0] = y_b;
  xs[1] = s.x_b, ys[1] = y_b + V;
  const double L = Far_Bottom_Distance(d, s);
  if (Perpendicular_Far_End(d, s)) {
    xs[2] = s.x_b + s.sigma * L, ys[2] = y_b + V - L * s.tan_b;
    xs[3] = xs[2] - s.sigma * s.h * s.s, ys[3] = ys[2] - s.h * s.c;
  } else {
    xs[2] = s.x_b + s.sigma * L, ys[2] = y_b + V - L * s.tan_b;
    xs[3] = xs[2], ys[3] = y_b - L * s.tan_b;
  }
  Shift_Near_Edge(d, s, xs, ys);
  if (s.haunch_longer) {
    // Far corners beyond the stub end go back to it along their beam edge.
    for (int i = 2; i < 4; ++i) {
      const double over = s.sigma * (xs[i] - s.x_e);
      if (over > 0.0) {
        xs[i] = s.x_e;
        ys[i] += over * s.tan_b;
      }
    }
  }
}

namespace {

// A welded corner's head plate lies at the upper flange's level, where the stiffener would.
bool Head_Plate_Takes_Upper_Stiffener(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  return s.head_plate_present && s.head_plate.t > 0.1 && !d.g->tension_plate;
}

}  // namespace

bool Column_Stiffener_Levels(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* top,
                             double* bottom, double* t, double* t_top) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  if (!k.has_column || g.column_stiffeners == 0 || k.fc2 || k.fc3 || k.tj2) return false;
  *t = s.stiffener.t > 0.1 ? s.stiffener.t : g.column_stiffener.t;
  // A head plate takes the upper stiffener's part, the lower one keeps its own thickness; a
  // tension plate lies over the column's head and the stiffeners under it keep theirs.
  *t_top = Head_Plate_Takes_Upper_Stiffener(d, s) ? s.head_plate.t : *t;
  *top = Beam_Top_At_Face(d, s) + s.t_fo / 2.0;
  *bottom = s.haunched ? s.y_u - s.t_fv / 2.0 : Beam_Top_At_Face(d, s) + s.V - s.t_fu / 2.0;
  return true;
}

void Draw_Column_Stiffeners(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  double top_level = 0, bottom_level = 0, t = 0, t_top = 0;
  if (!Column_Stiffener_Levels(d, s, &top_level, &bottom_level, &t, &t_top)) return;
  const double t_face = s.i == 0 ? g.column.t_fu : g.column.t_fo;
  const double x0 = s.x_f - s.sigma * t_face;
  double L_column = g.column_stiffener.l;
  if (L_column <= 0.1) L_column = g.column.h - g.column.t_fo - g.column.t_fu;
  const double a_f = g.a_st_f_c, a_w = g.a_st_w_c;
  // One transverse stiffener at the level y: the plate (following an inclined beam), its
  // thickness dimension and its welds.
  auto stiffener = [&](double y, double t_st, double L, int placement) {
    if (!(t_st > 0.001) || !(L > 0.001) || !std::isfinite(y)) return;
    const double x1 = x0 - s.sigma * L;
    Select_Plot(d, 0, 2);
    if (std::fabs(s.theta_b) > 1e-9 && s.c > 1e-9) {
      Plot_Band_Between_Points(x0, y, x1, y + L * s.tan_b, 0.0, t_st / s.c, Drawing_Colours.plate_rgb,
                               Drawing_Colours.plate_colour, 1, Plot_Colour_Black);
    } else {
      Plot_Rectangle(x0, y + t_st / 2.0, x1, y - t_st / 2.0, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 1,
                     Plot_Colour_Black);
    }
    Select_Plot(d, 2, 0);
    const double xd = x0 - 0.7 * s.sigma * L;
    Draw_Picture_Dimension(xd, y - t_st / 2.0, xd, y + t_st / 2.0, 0.1, placement);
    if (Sqrt2 * a_f > 0.1) {
      Select_Plot(d, 1, 1);
      const double r = Sqrt2 * a_f;
      Plot_Root_Radius(x0, y - t_st / 2.0, r, s.sigma > 0 ? 1 : 0, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
      Plot_Root_Radius(x0, y + t_st / 2.0, r, s.sigma > 0 ? 2 : 3, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
      Draw_Weld_Symbol(true, x0, y - t_st / 2.0, a_f, Mirror_Orientation(1, s.sigma), d.u);
    }
    if (a_w > 0.1) Draw_Weld_Symbol(true, x0 - 0.4 * s.sigma * L, y - t_st / 2.0, a_w, Mirror_Orientation(1, s.sigma), d.u);
  };
  // Where the head plate takes the upper stiffener's part it is drawn and dimensioned as the
  // head plate: the upper stiffener is not drawn over it a second time.
  const bool head_on_top = Head_Plate_Takes_Upper_Stiffener(d, s) && s.t_h > 0.1;
  // Under a plate on the column head the upper stiffener's label stands below it, beside its
  // own ticks, not on the plate.
  if (!head_on_top) stiffener(top_level, t_top, L_column, s.t_h > 0.1 ? 2 : -2);
  stiffener(bottom_level, t, L_column, -2);
  // Repeated stiffeners of the side, from the upper flange level down in steps of their
  // distance while they stay inside the column.
  const Joint_Side_Rec& side = *s.side;
  const int repeated = side.n_intermediate_stiffeners < 0 ? 0 : std::min(side.n_intermediate_stiffeners, Max_Bolt_Rows);
  const double step = side.d_st_z;
  if (repeated > 0 && step > 0.001 && std::isfinite(step)) {
    const double t_z = side.t_st_z > 0.1 ? side.t_st_z : g.column_stiffener.t;
    const double L_z = side.l_st_z > 0.1 ? side.l_st_z : L_column;
    for (int n = 1; n <= repeated; ++n) {
      const double y = top_level + n * step;
      if (!(y < d.geo.T + 0.001)) break;
      stiffener(y, t_z, L_z, 2);
      if (n == 1) {
        Select_Plot(d, 2, 0);
        const double xd = s.x_f - 0.6 * s.sigma * d.geo.h_c;
        Draw_Picture_Dimension(xd, top_level, xd, y, 0.1, 0);
      }
    }
  }
  // The further stiffeners at the inner flange levels of a two-sided joint.
  for (const double extra : {g.d_sto_c, g.d_stu_c})
    if (extra > 0.1 && std::isfinite(extra)) stiffener(top_level + extra, g.column_stiffener.t, L_column, -2);
  // The diagonal stiffener of the frame corner's web panel, from the column's outer side at
  // the upper flange level to its face at the lower one.
  const Plate_Rec& diag = g.diagonal_stiffener;
  if (d.geo.k.fc1 && g.diagonal_stiffeners && diag.t > 0.001 && diag.l > 0.001 && std::isfinite(g.alpha_d)) {
    const double x1 = x0 - s.sigma * L_column;
    const double cx = (x0 + x1) / 2.0, cy = (top_level + bottom_level) / 2.0;
    const double alpha = g.alpha_d * M_PI / 180.0;
    const double dx = s.sigma * std::cos(alpha), dy = std::sin(alpha);  // along it, outer end to face end
    const double nx = -dy, ny = dx;
    Select_Plot(d, 0, 2);
    Plot_Rotated_Rectangle(cx, cy, diag.l, diag.t, -s.sigma * alpha, Drawing_Colours.plate_rgb,
                           Drawing_Colours.plate_colour, 1, Plot_Colour_Black);
    Select_Plot(d, 2, 0);
    const double px = cx + 0.2 * diag.l * dx, py = cy + 0.2 * diag.l * dy;
    Draw_Picture_Dimension(px - diag.t / 2.0 * nx, py - diag.t / 2.0 * ny, px + diag.t / 2.0 * nx,
                           py + diag.t / 2.0 * ny, 0.1, -2);
    Select_Plot(d, 1, 1);
    if (a_f > 0.001) {
      // At each corner the weld fills the angle between the plate's side and the flange it
      // meets (vertical), radius a over the cosine of half that angle.
      for (const double end : {-1.0, 1.0})
        for (const double side_of : {-1.0, 1.0}) {
          const double ex = cx + end * diag.l / 2.0 * dx + side_of * diag.t / 2.0 * nx;
          const double ey = cy + end * diag.l / 2.0 * dy + side_of * diag.t / 2.0 * ny;
          const double back = std::atan2(end * dy, -end * dx);  // towards the centre, angle for y up
          const double v = side_of * ny > 0.0 ? -M_PI / 2.0 : M_PI / 2.0;  // the flange away from the plate
          double start = back, sweep = std::remainder(v - back, 2.0 * M_PI);
          if (sweep < 0.0) start = back + sweep, sweep = -sweep;
          const double half = std::cos(sweep / 2.0);
          if (sweep > 1e-9 && half > 1e-9) Draw_Weld_Arc(ex, ey, a_f / half, start, sweep);
        }
      // Named at the outer end's lower corner: the face end carries the web weld's flag.
      const double lower = s.sigma * diag.t / 2.0;
      Draw_Weld_Symbol(true, cx - diag.l / 2.0 * dx + lower * nx, cy - diag.l / 2.0 * dy + lower * ny, a_f, 2, d.u);
    }
    if (a_w > 0.1) Draw_Weld_Symbol(true, cx + diag.l / 2.0 * dx, cy + diag.l / 2.0 * dy, a_w, 2, d.u);
  }
  Select_Plot(d, 0, 2);
}

double Haunch_Face_Top(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  // On the column head the haunch hangs below the end plate under the beam.
  if (d.geo.k.fc2 && s.side->connection_kind == Connection_End_Plate && s.c > 1e-9) return s.y_o + s.V + s.t_p / s.c;
  return s.y_o + s.V + (s.beam->haunch_both_sides ? s.h_v : 0.0);
}

void Draw_Beam_End(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const double u = d.u, sg = s.sigma;
  double* x = Drawing_X;
  double* y = Drawing_Y;
  const double cv = std::cos(s.theta_v), sd = std::sin(s.theta_v - s.theta_b);
  Select_Plot(d, 0, 2);
  // The T-joint over the column head draws its haunches as a pair with its ribs.
  const bool own_haunch = !d.geo.k.tj2;
  if (own_haunch && s.haunched && std::fabs(cv) > 1e-9 && std::fabs(sd) > 1e-9 && s.L_v > 0.1) {
    const bool both = s.beam->haunch_both_sides != 0;
    const double x1 = s.x_b;
    const double y1 = Haunch_Face_Top(d, s);
    x[1] = x1, y[1] = y1;
    x[2] = x1, y[2] = y1 + s.h_v;
    x[0] = x[3] = x1 + sg * s.L_v;
    y[0] = y[3] = y1 - s.L_v * s.tan_b;
    const bool flange = s.t_fv > 0.001;
    if (flange) {
      const double kk = s.t_fv / sd;
      x[4] = x[0] - sg * s.c * kk, y[4] = y[0] + s.s * kk;
      x[5] = x1, y[5] = y[2] - s.t_fv / cv;
    }
    const bool cut = s.haunch_longer && sg * (x[0] - s.x_e) > 0.0;
    if (cut) {
      const double delta = std::fabs(x[0] - s.x_e);
      x[3] = s.x_e, y[3] = y[0] + delta * s.tan_v;
      x[0] = s.x_e, y[0] = y[0] + delta * s.tan_b;
      for (int i = 4; flange && i < 6; ++i) {
        const double over = sg * (x[i] - s.x_e);
        if (over > 0.0) x[i] = s.x_e, y[i] += over * s.tan_v;
      }
    }
    Fill_Work_Polygon(0, 4, Drawing_Colours.web_rgb, Drawing_Colours.web_colour);
    if (flange) {
      Fill_Work_Polygon(2, 4, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour);
      Draw_Picture_Coloured_Line(x[4], y[4], x[5], y[5], Plot_Colour_Black, 2);
    }
    Draw_Picture_Coloured_Line(x[1], y[1], x[2], y[2], Plot_Colour_Black, 2);
    Draw_Picture_Coloured_Line(x[2], y[2], x[3], y[3], Plot_Colour_Black, 2);
    Select_Plot_Line_Type(d, 6, 3);
    Draw_Picture_Coloured_Line(x[3], y[3], x[0], y[0], Drawing_Colours.web_rgb, 1);
    Select_Plot_Line_Type(d, 2, 0);
    if (!s.haunch_longer) {
      Select_Plot(d, 2, 0);
      if (std::fabs(s.theta_b) > 1e-9)
        Draw_Picture_Dimension(x[3] + sg * 1.2 * u, y[3], x[3] + sg * 1.2 * u, y[2], 0.1, 0);
      Draw_Picture_Dimension(x[3] + sg * 0.6 * u, y[3] + s.L_v * s.tan_b, x[3] + sg * 0.6 * u, y[2], 0.1, 0);
      Select_Plot(d, 0, 2);
    }
    if (both) {
      // The upper triangle of a haunch attached on both edges.
      x[6] = x1 + sg * s.L_v, y[6] = s.y_o + s.h_v + s.L_v * s.tan_b;
      if (cut) x[6] = s.x_e;
      x[7] = x1, y[7] = s.y_o + s.h_v;
      x[8] = x1, y[8] = s.y_o;
      Fill_Work_Polygon(6, 3, Drawing_Colours.web_rgb, Drawing_Colours.web_colour);
      Draw_Picture_Coloured_Line(x[7], y[7], x[8], y[8], Plot_Colour_Black, 2);
      Draw_Picture_Coloured_Line(x[8], y[8], x[6], y[6], Plot_Colour_Black, 2);
    }
  }
  // Web face from the face over the stub, without outline.
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  Plot_Polygon(4, bx, by, Drawing_Colours.web_rgb, Drawing_Colours.web_colour, 1, -1);
  Draw_Corner_Head_Marks(d, s);
  if (d.geo.k.full_length) {
    Select_Plot_Line_Type(d, 6, 3);
    Draw_Picture_Coloured_Line(bx[2], by[2], bx[3], by[3], Plot_Colour_Black, 2);
    Select_Plot_Line_Type(d, 2, 0);
  }
}

void Draw_Beam_Ribs(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const Beam_Member_Rec& b = *s.beam;
  if (k.tj2) return Draw_T_Joint_Head_Pairs(d, s);
  if (!(k.full_length || s.haunched)) return;
  if (k.fc2 || k.tj2 || !b.beam_stiffeners) return;
  if (k.fc1 && b.end_plate_splice) return;
  const double t_r = b.beam_stiffener.t;
  double l_r = b.beam_stiffener.l;
  if (l_r < 0.1) l_r = s.h - s.t_fo - s.t_fu;
  if (!(t_r > 0.001) || !(l_r > 0.001)) return;
  const double sg = s.sigma;
  // The rib's foot on the inner face of the lower flange, L_v along the beam from the face.
  const double face_y = Beam_Top_At_Face(d, s) + s.V;
  const double fx = s.x_b + sg * (s.L_v - s.t_fu * s.s), fy = face_y - s.L_v * s.tan_b - s.t_fu * s.c;
  const double ax = sg * s.c, ay = -s.s;         // along the beam away from the face
  const double nx = -sg * s.s, ny = -s.c;        // across the beam, upwards
  double* x = Drawing_X;
  double* y = Drawing_Y;
  x[0] = fx, y[0] = fy;
  x[1] = fx + t_r * ax, y[1] = fy + t_r * ay;
  x[2] = x[1] + l_r * nx, y[2] = y[1] + l_r * ny;
  x[3] = fx + l_r * nx, y[3] = fy + l_r * ny;
  Select_Plot(d, 0, 2);
  Plot_Polygon(4, x, y, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 1, Plot_Colour_Black);
  Select_Plot(d, 2, 0);
  const double dx = fx + 0.3 * l_r * nx, dy = fy + 0.3 * l_r * ny;
  Draw_Picture_Dimension(dx, dy, dx + t_r * ax, dy + t_r * ay, 0.1, -2);
  Select_Plot(d, 1, 1);
  const double a_f = b.a_st_f_b, a_w = b.a_st_w_b;
  if (a_f > 0.001) {
    const double r = Sqrt2 * a_f, q = M_PI / 2.0;
    Draw_Weld_Arc(x[0], y[0], r, Mirror_Start(q + s.theta_b, q, sg), q);
    Draw_Weld_Arc(x[1], y[1], r, Mirror_Start(s.theta_b, q, sg), q);
    if (l_r < s.h - s.t_fo - s.t_fu + 0.001) {
      Draw_Weld_Arc(x[3], y[3], r, Mirror_Start(M_PI + s.theta_b, q, sg), q);
      Draw_Weld_Arc(x[2], y[2], r, Mirror_Start(1.5 * M_PI + s.theta_b, q, sg), q);
    }
    Draw_Weld_Symbol(false, x[0], y[0], a_f, Mirror_Orientation(1, sg), d.u);
  }
  if (a_w > 0.001) {
    const int o = std::fabs(s.theta_b) > 0.1 * M_PI / 180.0 ? 0 : 3;
    Draw_Weld_Symbol(true, (x[1] + x[2]) / 2.0, (y[1] + y[2]) / 2.0, a_w, Mirror_Orientation(o, sg), d.u);
  }
  Select_Plot(d, 0, 2);
}

void Draw_Member_Bodies(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const double sg = s.sigma;
  Select_Plot(d, 0, 2);
  if (k.splice_plates && s.i == 0) {
    // The flange ends of both beams at the butt, half the gap wide each.
    const double half = g.splice_gap / 2.0;
    for (const Joint_Drawing_Side_Rec* t : {&d.geo.sides[0], &d.geo.sides[1]}) {
      if (!t->drawn) continue;
      const double top = Beam_Top_At_Face(d, *t);
      const double x2 = t->x_f + t->sigma * half;
      if (half > 0.001 && t->t_fo > 0.001)
        Plot_Rectangle(t->x_f, top, x2, top + t->t_fo, Drawing_Colours.plate_rgb, Drawing_Colours.plate_colour, 1,
                       Plot_Colour_Grey);
      if (half > 0.001 && t->t_fu > 0.001)
        Plot_Rectangle(t->x_f, top + t->V - t->t_fu, x2, top + t->V, Drawing_Colours.plate_rgb,
                       Drawing_Colours.plate_colour, 1, Plot_Colour_Grey);
    }
  }
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  // Flanges along the beam; the lower one starts where a haunch ends.
  Flange_Band(d, s, bx[0], by[0], bx[3], by[3], s.t_fo, true, bx[1], by[1]);
  if (!s.haunched || k.tj2) {
    Flange_Band(d, s, bx[1], by[1], bx[2], by[2], s.t_fu, false, bx[0], by[0]);
  } else if (k.horizontal()) {
    // The lower flange over the column head, up to the face where the haunch begins.
    const double y_face = Beam_Top_At_Face(d, s) + s.V;
    if (sg * (s.x_b - bx[1]) > 0.001) Flange_Band(d, s, bx[1], by[1], s.x_b, y_face, s.t_fu, false, bx[0], by[0]);
    if (sg * (bx[2] - (s.x_b + sg * s.L_v)) > 0.001) {
      const double hx = s.x_b + sg * s.L_v, hy = y_face - s.L_v * s.tan_b;
      Flange_Band(d, s, hx, hy, bx[2], by[2], s.t_fu, false, hx, hy);
    }
  } else {
    // The haunch is welded under the beam's lower flange, which runs on over the haunched length.
    Flange_Band(d, s, bx[1], by[1], bx[2], by[2], s.t_fu, false, bx[0], by[0]);
  }
  // End lines: the face between the flanges and the far end.
  Draw_Picture_Coloured_Line(bx[0], by[0], bx[1], by[1], Plot_Colour_Black, 2);
  Draw_Picture_Coloured_Line(bx[2], by[2], bx[3], by[3], Plot_Colour_Black, 2);
  if (s.beam->profile.source == Profile_Source_Library) {
    char name[Profile_Name_Size + 1];
    std::snprintf(name, sizeof name, "%s", s.beam->profile.name);
    if (Trim_Blanks(name)) {
      Set_Picture_Colour_By_Index(Plot_Colour_Black);
      const double tx = bx[3] - sg * 0.1 * d.u;
      // Under the upper flange, or over the lower one where a tension strap's nuts hang there.
      if (Tension_Strap(d, s))
        Print_Picture_Text(tx, by[2] - s.t_fu / s.c - 0.1 * d.u, 0, sg > 0 ? 1 : 3, "%s", name);
      else
        Print_Picture_Text(tx, by[3] + s.t_fo + 0.1 * d.u, 2, sg > 0 ? 1 : 3, "%s", name);
    }
  }
}

void Draw_Column_Body(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  if (!Column_Pass(d, s)) return;
  const Joint_Geometry_Rec& g = *d.g;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;
  const double sg = s.sigma;
  Select_Plot(d, 0, 2);
  // The column over the whole height: web face, fillet lines, flanges and outlines.
  const double xl = d.geo.column_x_left, xr = d.geo.column_x_right, T = d.geo.T;
  const double t_l = g.column.t_fo, t_r = g.column.t_fu;
  const double r = g.column.rolled ? g.column.r : Sqrt2 * g.column.a_o;
  if (Column_Ends_At_Connection(k)) {
    // The column ends under the connection: its top follows the plate, the head plate or the mitre.
    auto top = [&](double x) { return Column_Top_At(d, x); };
    auto band = [&](double x1, double x2, int rgb, int colour) {
      const double xs[4] = {x1, x2, x2, x1}, ys[4] = {top(x1), top(x2), T, T};
      if (ys[0] < T && ys[1] < T) Plot_Polygon(4, xs, ys, rgb, colour, 1, -1);
    };
    band(xl, xr, Drawing_Colours.web_rgb, Drawing_Colours.web_colour);
    Select_Plot_Line_Type(d, 6, 3);
    if (xl + t_l + r < xr - t_r - r)
      for (const double xc : {xl + t_l + r, xr - t_r - r})
        Draw_Picture_Coloured_Line(xc, top(xc), xc, T, Drawing_Colours.web_rgb, 1);
    Select_Plot_Line_Type(d, 2, 0);
    if (t_l > 0.001) band(xl, xl + t_l, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour);
    if (t_r > 0.001) band(xr - t_r, xr, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour);
    for (const double xc : {xl, xl + t_l, xr - t_r, xr})
      if (top(xc) < T) Draw_Picture_Coloured_Line(xc, top(xc), xc, T, Plot_Colour_Black, 2);
    Draw_Picture_Coloured_Line(xl, top(xl), xr, top(xr), Plot_Colour_Black, 2);
  } else {
    Plot_Rectangle(xl, 0.0, xr, T, Drawing_Colours.web_rgb, Drawing_Colours.web_colour, 1, -1);
    Select_Plot_Line_Type(d, 6, 3);
    if (xl + t_l + r < xr - t_r - r) {
      Draw_Picture_Coloured_Line(xl + t_l + r, 0.0, xl + t_l + r, T, Drawing_Colours.web_rgb, 1);
      Draw_Picture_Coloured_Line(xr - t_r - r, 0.0, xr - t_r - r, T, Drawing_Colours.web_rgb, 1);
    }
    Select_Plot_Line_Type(d, 2, 0);
    if (t_l > 0.001) Plot_Rectangle(xl, 0.0, xl + t_l, T, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour, 1, -1);
    if (t_r > 0.001) Plot_Rectangle(xr - t_r, 0.0, xr, T, Drawing_Colours.flange_rgb, Drawing_Colours.flange_colour, 1, -1);
    for (const double xc : {xl, xl + t_l, xr - t_r, xr})
      Draw_Picture_Coloured_Line(xc, 0.0, xc, T, Plot_Colour_Black, 2);
  }
  if (g.column.source == Profile_Source_Library) {
    char name[Profile_Name_Size + 1];
    std::snprintf(name, sizeof name, "%s", g.column.name);
    if (Trim_Blanks(name)) {
      // Beside the column's outer edge, away from the drawn beam; where the other side's beam
      // and end plate are drawn there too, on the column's web face inside that flange.
      const double x2 = sg > 0 ? xl : xr;
      const bool both = d.geo.sides[0].drawn && d.geo.sides[1].drawn;
      const double t_far = sg > 0 ? t_l : t_r;
      Set_Picture_Colour_By_Index(Plot_Colour_Black);
      Print_Picture_Text_Vertical(both ? x2 + sg * (t_far + 0.15 * d.u) : x2 - 0.15 * sg * d.u, T - 0.5 * d.u, name);
    }
  }
}

void Draw_End_Plate_Splice(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  const Beam_Member_Rec& b = *s.beam;
  if (!(d.geo.k.fc1 && b.end_plate_splice && s.side->connection_kind == Connection_Welded)) return;
  const double t_e = b.splice_end_plate.t, l_e = b.splice_end_plate.l;
  if (!(t_e > 0.001) || !(l_e > 0.001)) return;
  const double sg = s.sigma;
  double bx[4], by[4];
  Beam_Outline(d, s, bx, by);
  double* x = Drawing_X;
  double* y = Drawing_Y;
  const double ax = sg * s.c, ay = -s.s, nx = -sg * s.s, ny = -s.c;
  x[0] = bx[1] + sg * b.L_v, y[0] = by[1] - b.L_v * s.tan_b;
  for (int p = 0; p < 2; ++p) {
    const int o = 4 * p;
    x[o] = x[0] + p * t_e * ax, y[o] = y[0] + p * t_e * ay;
    x[o + 1] = x[o] + t_e * ax, y[o + 1] = y[o] + t_e * ay;
    x[o + 2] = x[o + 1] + l_e * nx, y[o + 2] = y[o + 1] + l_e * ny;
    x[o + 3] = x[o] + l_e * nx, y[o + 3] = y[o] + l_e * ny;
    Select_Plot(d, 0, 2);
    Plot_Polygon(4, &x[o], &y[o], Drawing_Colours.section_rgb, Drawing_Colours.section_colour, -1, -1);
    Picture_Line_Weight(2);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
    Draw_Picture_Polyline(4, &x[o], &y[o]);
    Picture_Line_Weight(1);
  }
  Select_Plot(d, 2, 0);
  if (std::fabs(b.theta_b) > 5.0) {
    // How far the plate's upper corner stands from the beam's corner at the face.
    const double yd = y[3] - 0.2 * d.u;
    Set_Picture_Colour_By_Index(Plot_Colour_Grey);
    Draw_Picture_Dimension(x[3], yd, bx[0], yd, 0.1, -2);
    Set_Picture_Colour_By_Index(Plot_Colour_Black);
  }
  const double ox = x[4] + 0.6 * d.u * -nx, oy = y[4] + 0.6 * d.u * -ny;
  Draw_Picture_Dimension(ox, oy, ox + t_e * ax, oy + t_e * ay, 0.1, -2);
  // Bolts along the beam axis through both plates, the head on the first plate's outer face.
  Select_Plot(d, 1, 1);
  const Fastener_Rec& f = s.side->bolts;
  const double t_u = s.t_u > 0.1 ? s.t_u : 0.0;
  const double washer = s.side->filler_plate.b > 0.1 ? s.side->filler_plate.b : f.d_p;
  const double toward_face = sg > 0 ? M_PI + s.theta_b : -s.theta_b;
  const double rows[2] = {b.e_o_s, b.e_o_s + b.p_s};
  for (int r = 0; r < (b.p_s > 0.1 ? 2 : 1); ++r) {
    const double px = x[3] - rows[r] * nx, py = y[3] - rows[r] * ny;
    if (t_u > 0.0)
      Plot_Rotated_Rectangle(px - t_u / 2.0 * ax, py - t_u / 2.0 * ay, t_u, washer, sg * s.theta_b,
                             Drawing_Colours.radius_rgb, Drawing_Colours.bolt_colour, 1, Plot_Colour_Black);
    const double head_washer = f.washers == 2 ? f.t_p : 0.0;
    Plot_Bolt_Side_View_Rotated(px - t_u * ax, py - t_u * ay, 2.0 * t_e + t_u, f.d / 2.0, f.e / 2.0, f.t_k, f.t_m,
                                head_washer, f.t_p, f.d_p / 2.0, toward_face, Drawing_Colours.bolt_rgb,
                                Drawing_Colours.bolt_colour, 1);
  }
  // Welds of the plates to the beam at the upper flange (a1), the lower flange (a3), the web (a2).
  const double q = M_PI / 2.0;
  const double p3x = x[3], p3y = y[3], qx = x[6], qy = y[6];
  if (b.a_1_s > 0.001) {
    Draw_Weld_Arc(p3x, p3y, b.a_1_s, Mirror_Start(s.theta_b + M_PI, q, sg), q);
    Draw_Weld_Arc(qx, qy, b.a_1_s, Mirror_Start(s.theta_b + 1.5 * M_PI, q, sg), q);
    Draw_Weld_Symbol(true, p3x, p3y, b.a_1_s, Mirror_Orientation(1, sg), d.u);
    const double r = Sqrt2 * b.a_1_s, mx = -s.t_fo * nx, my = -s.t_fo * ny;
    Draw_Weld_Arc(p3x + mx, p3y + my, r, Mirror_Start(s.theta_b + M_PI, q, sg), q);
    Draw_Weld_Arc(qx + mx, qy + my, r, Mirror_Start(s.theta_b + 1.5 * M_PI, q, sg), q);
  }
  if (b.a_3_s > 0.001) {
    const double hx = -s.h * nx, hy = -s.h * ny;
    Draw_Weld_Arc(p3x + hx, p3y + hy, b.a_3_s, Mirror_Start(s.theta_b + q, q, sg), q);
    Draw_Weld_Arc(qx + hx, qy + hy, b.a_3_s, Mirror_Start(s.theta_b, q, sg), q);
    Draw_Weld_Symbol(true, p3x + hx, p3y + hy, b.a_3_s, Mirror_Orientation(2, sg), d.u);
    const double r = Sqrt2 * b.a_3_s, mx = hx + s.t_fu * nx, my = hy + s.t_fu * ny;
    Draw_Weld_Arc(p3x + mx, p3y + my, r, Mirror_Start(s.theta_b + q, q, sg), q);
    Draw_Weld_Arc(qx + mx, qy + my, r, Mirror_Start(s.theta_b, q, sg), q);
  }
  // At the middle of the web's seam on the plate, between the flanges' inner faces.
  Draw_Seam_Weld_Symbol(true, p3x - s.h / 2.0 * nx, p3y - s.h / 2.0 * ny, p3x - s.t_fo * nx, p3y - s.t_fo * ny,
                        p3x - (s.h - s.t_fu) * nx, p3y - (s.h - s.t_fu) * ny, b.a_2_s, Mirror_Orientation(2, sg), d.u);
  Select_Plot(d, 0, 2);
}
