#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

const Joint_Side_Rec& Side(const Sketch_Draw_Rec* c) { return c->g->sides[c->side]; }

// A plate of the connection: filled, then the edges i → i + 1 that the mask names (bit i),
// each black 1 px.
void Plate(const int* xs, const int* ys, int fill, unsigned edges = 0xF) {
  pxFgc(fill);
  pxFill(4, xs, ys);
  pxFgc(UI_Black);
  for (int i = 0; i < 4; ++i)
    if (edges & (1u << i)) pxTkLn(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
}

// The plate's length, or, not entered, the span it covers.
double Length_Or(double l, double span) { return l > 0.1 ? l : span; }

// The row count as the record holds it while it is typed, kept to the pitch array.
int Rows(int n) { return std::clamp(n, 1, Max_Bolt_Rows); }

void Placed_Row(Sketch_Draw_Rec* c, int x, int y) {
  if (c->n_rows_placed < 0 || c->n_rows_placed >= Max_Bolt_Rows) return;
  c->row_x[c->n_rows_placed] = x, c->row_y[c->n_rows_placed] = y;
  ++c->n_rows_placed;
}

void Bolt(const Sketch_Draw_Rec* c, const Sketch_Bolt_Pixels& b, int x1, int y1, int x2, int y2, int direction,
          bool exchanged = false) {
  Draw_Bolt_Side_View_Screen(x1, y1, x2, y2, b.r_b, b.r_e, exchanged ? b.m : b.k, exchanged ? b.k : b.m, b.ws2,
                             b.ws1, b.r_w, direction, c->pale_green, 1, UI_Black);
}

void Turned_Bolt(const Sketch_Draw_Rec* c, const Sketch_Bolt_Pixels& b, int x, int y, int grip, double angle) {
  Draw_Bolt_Side_View_Rotated_Screen(x, y, grip, b.r_b, b.r_e, b.k, b.m, b.ws2, b.ws1, b.r_w, angle, c->pale_green, 1,
                                     UI_Black);
}

// The two plates of the bolted splice inside the beam, perpendicular to its axis L_p from the
// beam's bottom corner at the face; returns the second plate's outer corners (bottom, top).
void Beam_Splice_Plates(Sketch_Draw_Rec* c, int* bottom_x, int* bottom_y, int* top_x, int* top_y) {
  const Beam_Member_Rec& b = Side(c).beam;
  const int d = c->d;
  const double t_s = b.splice_end_plate.t, l_s = Length_Or(b.splice_end_plate.l, b.profile.h);
  int qx = c->px[1] + d * c->R(b.L_v), qy = c->py[1] - c->R(b.L_v * c->tau);
  int xs[4] = {}, ys[4] = {};
  for (int plate = 0; plate < 2; ++plate) {
    xs[0] = qx, ys[0] = qy;
    xs[1] = xs[0] + d * c->R(t_s * c->kappa), ys[1] = ys[0] - c->R(t_s * c->sigma);
    xs[2] = xs[1] - d * c->R(l_s * c->sigma), ys[2] = ys[1] - c->R(l_s * c->kappa);
    xs[3] = xs[2] - d * c->R(t_s * c->kappa), ys[3] = ys[2] + c->R(t_s * c->sigma);
    Plate(xs, ys, c->blue_grey);
    qx = xs[1], qy = ys[1];
  }
  *bottom_x = xs[1], *bottom_y = ys[1], *top_x = xs[2], *top_y = ys[2];
}

}  // namespace

double Sketch_End_Plate_Length(const Joint_Side_Rec& side) {
  return Length_Or(side.end_plate.l, side.h_po + Sketch_Face_Profile(&side)->h + side.h_pu);
}

double Sketch_Backing_Thickness(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = Side(c);
  return s.backing_plate && c->has_column && !c->corner_3 ? s.filler_plate.t : 0.0;
}

Sketch_Bolt_Pixels Sketch_Bolt_Sizes(const Sketch_Draw_Rec* c, const Fastener_Rec& f) {
  Sketch_Bolt_Pixels p;
  p.r_b = c->R(f.d / 2), p.r_e = c->R(f.e / 2);
  p.k = c->R(f.t_k), p.m = c->R(f.t_m);
  p.ws1 = c->R(f.t_p), p.ws2 = f.washers == 2 ? p.ws1 : 0;
  p.r_w = c->R(f.d_p / 2);
  return p;
}

int Sketch_Half_Gap(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = Side(c);
  if (Sketch_Separation_Layer(c, s)) return c->R(s.separation_layer.t / 2);
  if (s.connection_kind == Connection_Welded && (c->kind == Joint_Kind_Beam_Splice || c->corner_3) &&
      c->g->intermediate_plate.t > 0.1)
    return c->R(c->g->intermediate_plate.t / 2);
  return 0;
}

Sketch_Horizontal_Plate_Rec Sketch_Horizontal_Plate(const Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = Side(c);
  const Beam_Member_Rec& b = s.beam;
  Sketch_Horizontal_Plate_Rec p;
  p.h_po = s.h_po, p.h_pu = s.h_pu;
  double depth = Sketch_Face_Profile(&s)->h;
  if (c->corner_2 && Sketch_Real_Haunch(&s)) p.h_pu += Sketch_Divide(b.L_v, c->kappa);
  if (c->t_joint_2 && b.beam_haunched) p.h_po += b.L_v, p.h_pu += b.L_v, depth = b.profile.h;
  p.depth = depth;
  const double t_p = s.end_plate.t, k = c->kappa, sg = c->sigma;
  const double l_p = Length_Or(s.end_plate.l, p.h_po + c->g->column.h + p.h_pu);
  const int d = c->d;
  p.x[1] = c->x_f + d * c->R(p.h_pu * k);
  p.y[1] = c->y_t + c->R(depth) + c->R(Sketch_Divide(t_p, k)) - c->R(p.h_pu * sg);
  p.x[0] = p.x[1] - d * c->R(t_p * sg), p.y[0] = p.y[1] - c->R(t_p * k);
  p.x[2] = p.x[1] - d * c->R(l_p * k), p.y[2] = p.y[1] + c->R(l_p * sg);
  p.x[3] = p.x[0] - d * c->R(l_p * k), p.y[3] = p.y[0] + c->R(l_p * sg);
  return p;
}

void Draw_Sketch_End_Plates(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const int d = c->d, gap = Sketch_Half_Gap(c);
  const double t_p = s.end_plate.t, h = Sketch_Face_Profile(&s)->h;
  int xs[4], ys[4];
  if (c->corner_2 || c->t_joint_2) {
    const Sketch_Horizontal_Plate_Rec p = Sketch_Horizontal_Plate(c);
    Plate(p.x, p.y, c->blue_grey);
  } else if (c->corner_3) {
    Draw_Sketch_Mitre_Plate(c, t_p, Length_Or(s.end_plate.l, s.h_po + h / std::cos(Sketch_Mitre_Angle(g, c->side)) + s.h_pu),
                            s.h_po, true);
  } else {
    xs[0] = c->x_f + d * gap, ys[0] = c->y_t_beam - c->R(s.h_po);
    xs[1] = xs[0] + d * c->R(t_p), ys[1] = ys[0];
    // Under a bolted tension plate the plate's top follows the beam's slope.
    if (g->tension_plate) ys[0] += c->R(t_p * c->tau);
    xs[2] = xs[1], ys[2] = ys[1] + c->R(Sketch_End_Plate_Length(s));
    xs[3] = xs[0], ys[3] = ys[2];
    Plate(xs, ys, c->blue_grey);
  }
  if (!Sketch_Separation_Layer(c, s) || !(s.separation_layer.t > 0.1)) return;
  // The layer between the two end plates, inset from their top edge on every side.
  const double t_e = s.separation_layer.t;
  xs[0] = c->x_f - c->R(t_e / 2), ys[0] = c->y_t_beam - c->R(s.h_po) + c->R(s.e_e);
  xs[1] = c->x_f + c->R(t_e / 2), ys[1] = ys[0];
  xs[2] = xs[1], ys[2] = ys[0] + c->R(Length_Or(s.separation_layer.l, s.h_po + h + s.h_pu - 2 * s.e_e));
  xs[3] = xs[0], ys[3] = ys[2];
  Plate(xs, ys, UI_Peach);
}

void Draw_Sketch_Mitre_Plate(const Sketch_Draw_Rec* c, double t, double l, double h_po, bool outline_joint_line) {
  const double phi = Sketch_Mitre_Angle(c->g, c->side), c_f = std::cos(phi), s_f = std::sin(phi);
  const int d = c->d;
  const double h = Sketch_Face_Profile(&Side(c))->h, h_c = c->g->column.h;
  int xs[4], ys[4];
  xs[0] = c->x_f - d * (c->R(h_c) + c->R(h_po * c_f));
  ys[0] = c->y_t + c->R(h) - c->R(h_c * std::tan(phi)) - c->R(h_po * s_f);
  // The beam's plate above the joint line, and the column's equal one below it, which the
  // column top was lowered for.
  for (const int sign : {1, -1}) {
    xs[1] = xs[0] + sign * d * c->R(t * s_f), ys[1] = ys[0] - sign * c->R(t * c_f);
    xs[2] = xs[1] + d * c->R(l * c_f), ys[2] = ys[1] + c->R(l * s_f);
    xs[3] = xs[0] + d * c->R(l * c_f), ys[3] = ys[0] + c->R(l * s_f);
    Plate(xs, ys, c->blue_grey, outline_joint_line ? 0xFu : 0x7u);
  }
}

void Draw_Sketch_Intermediate_Plate(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const double t = g->intermediate_plate.t, h = Sketch_Face_Profile(&Side(c))->h;
  if (c->corner_3) {
    Draw_Sketch_Mitre_Plate(c, t / 2, Length_Or(g->intermediate_plate.l, g->h_zw_o + h + g->h_zw_u), g->h_zw_o, false);
    return;
  }
  const int gap = Sketch_Half_Gap(c);
  int xs[4], ys[4];
  xs[0] = c->x_f - gap, ys[0] = c->y_t_beam - c->R(g->h_zw_o);
  xs[1] = c->x_f + gap, ys[1] = ys[0];
  xs[2] = xs[1], ys[2] = ys[0] + c->R(Length_Or(g->intermediate_plate.l, g->h_zw_o + h + g->h_zw_u));
  xs[3] = xs[0], ys[3] = ys[2];
  Plate(xs, ys, c->blue_grey);
}

void Draw_Sketch_End_Plate_Bolts(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const int d = c->d, n = Rows(s.n_bolt_rows);
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, s.bolts);
  c->n_rows_placed = 0, c->n_tension_placed = 0;
  const double t_p = s.end_plate.t, t_f = Sketch_Backing_Thickness(c), l_f = s.filler_plate.l;
  const double h = Sketch_Face_Profile(&s)->h;
  if (c->corner_2 || c->t_joint_2) {
    // Upright through the horizontal plate, the beam's bottom flange and the backing plate.
    const Sketch_Horizontal_Plate_Rec p = Sketch_Horizontal_Plate(c);
    const double t_fu = s.beam.profile.t_fu, k = c->kappa, sg = c->sigma;
    const int grip = c->R(t_p) + c->R(t_fu) + c->R(t_f);
    int x = p.x[2] + d * c->R(s.e_o * k), y = p.y[2] - c->R(s.e_o * sg);
    for (int i = 0; i < n; ++i) {
      if (i > 0) x += d * c->R(k * s.pitch[i - 1]), y -= c->R(sg * s.pitch[i - 1]);
      if (t_f > 0.1) {
        const int fx = x - d * (c->R(t_p * sg) + c->R(t_fu * sg)), fy = y - (c->R(t_p * k) + c->R(t_fu * k));
        Draw_Rotated_Rectangle_Screen(fx - d * c->R(t_f / 2 * sg), fy - c->R(t_f / 2 * k), c->R(l_f), c->R(t_f),
                                      d * c->theta, c->light_grey, 1, c->grey);
      }
      Turned_Bolt(c, b, x, y, grip, d * c->theta + 3 * Pi / 2);
      Placed_Row(c, x, y);
    }
    return;
  }
  if (c->corner_3) {
    // Perpendicular to the turned plate, through it and the column's equal plate.
    const double phi = Sketch_Mitre_Angle(g, c->side), c_f = std::cos(phi), s_f = std::sin(phi);
    const double h_c = g->column.h;
    int x = c->x_f - d * (c->R(h_c) + c->R(s.h_po * c_f) - c->R(t_p * s_f)) + d * c->R(s.e_o * c_f);
    int y = c->R(h) + c->y_t - (c->R(h_c * std::tan(phi)) + c->R(s.h_po * s_f) + c->R(t_p * c_f)) + c->R(s.e_o * s_f);
    const int grip = c->R(t_p) + c->R(t_p) + c->R(t_f);
    for (int i = 0; i < n; ++i) {
      if (i > 0) x += d * c->R(c_f * s.pitch[i - 1]), y += c->R(s_f * s.pitch[i - 1]);
      Turned_Bolt(c, b, x, y, grip, d > 0 ? Pi / 2 - phi : Pi / 2 + phi);
      Placed_Row(c, x, y);
    }
    return;
  }
  // Horizontal bolts through the plate and the part across the joint line.
  const int gap = Sketch_Half_Gap(c);
  double t_opp = c->side == 0 ? g->column.t_fu : g->column.t_fo;
  if (!c->has_column) t_opp = c->side == 0 ? g->sides[0].end_plate.t : 0.0;
  const int x_b = c->x_f - d * (gap + c->R(t_opp)), x_c = x_b - d * c->R(t_f);
  const int x_a = c->x_f + d * (gap + c->R(t_p));
  int y = c->y_t_beam - c->R(s.h_po) + c->R(s.e_o);
  for (int i = 0; i < n; ++i) {
    if (i > 0) y += c->R(s.pitch[i - 1]);
    if (t_f > 0.1) Draw_Rectangle_Screen(x_b, y - c->R(l_f / 2), x_c, y + c->R(l_f / 2), c->light_grey, 1, c->grey);
    if (d > 0) Bolt(c, b, x_a, y, x_c, y, 0);
    else Bolt(c, b, x_c, y, x_a, y, 2);
    Placed_Row(c, x_a, y);
  }
  if ((c->corner_1 || c->t_joint_1) && g->tension_plate && g->tension_plate_rows >= 1) Draw_Tension_Plate_Bolts(c);
}

void Draw_Tension_Plate_Bolts(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = Side(c);
  const int d = c->d, n = Rows(g->tension_plate_rows);
  // The joint's own tension-plate bolts where they are given, else those of the side.
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, g->tension_plate_bolts.d > 0.1 ? g->tension_plate_bolts : s.bolts);
  const double alpha = c->t_joint_1 ? d * Calc_T_Joint_System_Line_Angle(g, 0) : c->theta;
  const double c_a = std::cos(alpha), s_a = std::sin(alpha), t_a = std::tan(alpha);
  const double t_far = c->side == 0 ? g->column.t_fo : g->column.t_fu, t_z = g->head_plate.t;
  // The bolts stand on the plate as the column top draws it: the plate ends at the far flange's
  // mid-plane, its beam-side end lies u from the face towards the column, on the column's top.
  const double u = g->column.h - t_far / 2 - c_a * g->l_z;
  const int e0_x = c->x_f - d * c->R(u), e0_y = Sketch_Column_Top(c) + c->R(u * t_a);
  const int e_x = e0_x - d * c->R(t_z * s_a), e_y = e0_y - c->R(t_z * c_a);
  int x = e_x - d * c->R(g->e_z1 * c_a), y = e_y + c->R(g->e_z1 * s_a);
  const int grip = c->R(t_z + s.beam.profile.t_fo);
  c->tension_end_x = e_x, c->tension_end_y = e_y, c->tension_alpha = alpha, c->n_tension_placed = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) x -= d * c->R(c_a * g->p_z[i - 1]), y += c->R(s_a * g->p_z[i - 1]);
    Turned_Bolt(c, b, x, y, grip, d * alpha + Pi / 2);
    c->tension_x[i] = x, c->tension_y[i] = y, c->n_tension_placed = i + 1;
  }
}

void Draw_Sketch_Beam_End_Plate_Splice(Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = Side(c);
  const Beam_Member_Rec& beam = s.beam;
  int bottom_x, bottom_y, top_x, top_y;
  Beam_Splice_Plates(c, &bottom_x, &bottom_y, &top_x, &top_y);
  // The beam's lines drawn after the splice end at its outer plate.
  c->px[0] = top_x, c->py[0] = top_y, c->px[1] = bottom_x, c->py[1] = bottom_y;
  const Sketch_Bolt_Pixels b = Sketch_Bolt_Sizes(c, s.bolts);
  const int d = c->d;
  const int grip = c->R(2 * beam.splice_end_plate.t) + c->R(Sketch_Backing_Thickness(c));
  // Along the beam, head away from the face: the left side turns the right side's bolt over.
  const double angle = d > 0 ? c->theta : Pi - c->theta;
  int x = top_x + d * c->R(beam.e_o_s * c->sigma), y = top_y + c->R(beam.e_o_s * c->kappa);
  Turned_Bolt(c, b, x, y, grip, angle);
  if (beam.p_s > 0.1) {
    x += d * c->R(beam.p_s * c->sigma), y += c->R(beam.p_s * c->kappa);
    Turned_Bolt(c, b, x, y, grip, angle);
  }
}
