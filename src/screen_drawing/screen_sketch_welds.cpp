#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_twins.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Root_2 = 1.414213562373095;

// The directions and thicknesses of the two flanges where they meet the support face.
struct Flanges {
  double top_dir, bottom_dir;  // radians
  double top_t, bottom_t;      // mm along the face
};

Flanges Flanges_At_Face(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  Flanges f{c->theta, c->theta, face->t_fo, face->t_fu};
  if (Sketch_Real_Haunch(&s)) {
    const double th_v = s.beam.theta_v * Pi / 180, cos_v = std::cos(th_v);
    const double t = Sketch_Divide(s.beam.t_f_v, cos_v);
    f.bottom_dir = th_v, f.bottom_t = t;
    if (s.beam.haunch_both_sides) f.top_dir = -th_v, f.top_t = t;
  }
  return f;
}

// Limits of an end plate's projections on the outer seams; without them the four seams of a
// flange pair against a support face at x_s.
struct Plate_Limits {
  bool limited = false;
  double h_po = 0, h_pu = 0;
};

void Flange_Welds(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s, int x_s, const Plate_Limits& plate,
                  bool top_outer) {
  const Flanges f = Flanges_At_Face(c, s);
  const double a_t = s.welds[0].a, a_u = s.welds[2].a;
  const int y_t = c->y_t_beam, y_b = c->y_t_beam + c->R(Sketch_Face_Profile(&s)->h);
  const bool steep_haunch = Sketch_Real_Haunch(&s) && s.beam.theta_v * Pi / 180 > Pi / 10;
  // Top flange, outer face.
  const double l_to = Sketch_Weld_Leg(a_t, Pi / 2 - f.top_dir);
  if (!top_outer) {
  } else if (plate.limited && (l_to > plate.h_po + 0.001 || (steep_haunch && s.beam.haunch_both_sides))) {
    if (plate.h_po <= -0.001) Draw_Sketch_Weld(c, x_s, y_t - c->R(plate.h_po), a_t, Pi / 2, Pi / 2);
    else Draw_Sketch_Weld(c, x_s, y_t, a_t, 3 * Pi / 2, f.top_dir + Pi / 2);
  } else {
    Draw_Sketch_Weld(c, x_s, y_t, l_to, f.top_dir, Pi / 2 - f.top_dir);
  }
  // Top flange, inner face: only where the plate reaches below the flange.
  if (!plate.limited || -f.top_t < plate.h_po)
    Draw_Sketch_Weld(c, x_s, y_t + c->R(f.top_t), Sketch_Weld_Leg(a_t, Pi / 2 + f.top_dir), 3 * Pi / 2,
                     Pi / 2 + f.top_dir);
  // Bottom flange, outer face.
  const double l_bo = Sketch_Weld_Leg(a_u, Pi / 2 + f.bottom_dir);
  if (plate.limited && (l_bo > plate.h_pu + 0.001 || steep_haunch)) {
    if (plate.h_pu <= -0.001) Draw_Sketch_Weld(c, x_s, y_b + c->R(plate.h_pu), a_u, -Pi / 2, -Pi / 2);
    else Draw_Sketch_Weld(c, x_s, y_b, a_u, f.bottom_dir, Pi / 2 - f.bottom_dir);
  } else {
    Draw_Sketch_Weld(c, x_s, y_b, l_bo, 3 * Pi / 2, Pi / 2 + f.bottom_dir);
  }
  // Bottom flange, inner face.
  if (!plate.limited || -f.bottom_t < plate.h_pu)
    Draw_Sketch_Weld(c, x_s, y_b - c->R(f.bottom_t), Sketch_Weld_Leg(a_u, Pi / 2 - f.bottom_dir), f.bottom_dir,
                     Pi / 2 - f.bottom_dir);
}

// The butt welds of a welded beam splice: a V (partial penetration) or a double V of half legs
// (full penetration) at each flange, symmetric to the joint line.
void Butt_Welds(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  const Flanges f = Flanges_At_Face(c, s);
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const bool full = s.full_penetration != 0;
  const double k = full ? 0.5 : 1.0, a_t = k * s.welds[0].a, a_u = k * s.welds[2].a;
  const int x = c->x_f, y_t = c->y_t_beam, y_b = c->y_t_beam + c->R(face->h);
  Draw_Sketch_Weld(c, x, y_t, a_t, 3 * Pi / 2, f.top_dir + Pi / 2);
  Draw_Sketch_Weld(c, x, y_t, a_t, -Pi / 2, -(f.top_dir + Pi / 2));
  if (full) {
    const int y = y_t + c->R(face->t_fo);
    Draw_Sketch_Weld(c, x, y, a_t, f.top_dir, Pi / 2 - f.top_dir);
    Draw_Sketch_Weld(c, x, y, a_t, Pi - f.top_dir, f.top_dir - Pi / 2);
  }
  Draw_Sketch_Weld(c, x, y_b, a_u, f.bottom_dir, Pi / 2 - f.bottom_dir);
  Draw_Sketch_Weld(c, x, y_b, a_u, Pi - f.bottom_dir, f.bottom_dir - Pi / 2);
  if (full) {
    const int y = y_b - c->R(face->t_fu);
    Draw_Sketch_Weld(c, x, y, a_u, 3 * Pi / 2, f.bottom_dir + Pi / 2);
    Draw_Sketch_Weld(c, x, y, a_u, -Pi / 2, -(f.bottom_dir + Pi / 2));
  }
}

// The welds of the bolted splice inside the beam: at each plate's beam-side corner of the top
// and bottom flange, the outer seam over the flange end, the inner one under the flange.
void Beam_Splice_Welds(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  const Beam_Member_Rec& b = s.beam;
  const int d = c->d;
  const double L_p = b.L_v, h = b.profile.h, t_s = b.splice_end_plate.t, th = c->theta;
  const double k = c->kappa, sg = c->sigma, tau = c->tau;
  const int across_x = d * 2 * c->R(t_s * k), across_y = -2 * c->R(t_s * sg);
  if (b.a_1_s > 0.001) {
    const double a = b.a_1_s, along = L_p - h * sg;
    const int x = c->x_f + d * c->R(along), y = c->y_t_beam - c->R(along * tau);
    const int dx = d * c->R(b.profile.t_fo * sg), dy = c->R(b.profile.t_fo * k);
    Draw_Sketch_Weld(c, x, y, a, th + Pi, Pi / 2);
    Draw_Sketch_Weld(c, x + across_x, y + across_y, a, th + 3 * Pi / 2, Pi / 2);
    Draw_Sketch_Weld(c, x + dx, y + dy, a * Root_2, th + Pi, Pi / 2);
    Draw_Sketch_Weld(c, x + across_x + dx, y + across_y + dy, a * Root_2, th + 3 * Pi / 2, Pi / 2);
  }
  if (b.a_3_s > 0.001) {
    const double a = b.a_3_s;
    const int x = c->x_f + d * c->R(L_p), y = c->y_t_beam + c->R(Sketch_Divide(h, k)) - c->R(L_p * tau);
    const int dx = -d * c->R(b.profile.t_fu * sg), dy = -c->R(b.profile.t_fu * k);
    Draw_Sketch_Weld(c, x, y, a, th + Pi / 2, Pi / 2);
    Draw_Sketch_Weld(c, x + across_x, y + across_y, a, th, Pi / 2);
    Draw_Sketch_Weld(c, x + dx, y + dy, a * Root_2, th + Pi / 2, Pi / 2);
    Draw_Sketch_Weld(c, x + across_x + dx, y + across_y + dy, a * Root_2, th, Pi / 2);
  }
}

// The column head's welds to the lower face of the horizontal end plate: at each column face
// the outer seam, limited by the plate's projection beyond that face (none where a haunch
// stands on that face), and the inner one.
void Column_Head_Welds(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s, bool haunch_under_beam, bool haunch_far) {
  const Sketch_Horizontal_Plate_Rec p = Sketch_Horizontal_Plate(c);
  const Joint_Geometry_Rec* g = c->g;
  const int d = c->d;
  const double th = c->theta, k = c->kappa, sg = c->sigma, tau = c->tau;
  const double a_t = s.welds[0].a, a_u = s.welds[2].a;
  const double t_2 = c->side == 0 ? g->column.t_fo : g->column.t_fu;
  const double t_1 = c->side == 0 ? g->column.t_fu : g->column.t_fo;
  // At the outer column face, near the plate's end P2.
  const int ax = p.x[2] + d * c->R(p.h_po * k), ay = p.y[2] - c->R(p.h_po * sg);
  const double l_a = Sketch_Weld_Leg(a_t, Pi / 2 - th);
  if (haunch_far) {
  } else if (l_a <= p.h_po + 0.001) Draw_Sketch_Weld(c, ax, ay, l_a, th + Pi, Pi / 2 - th);
  else if (p.h_po > -0.001) Draw_Sketch_Weld(c, ax, ay, a_t, 3 * Pi / 2, th + Pi / 2);
  else Draw_Sketch_Weld(c, p.x[2], p.y[2], a_t, th + Pi / 2, Pi / 2);
  if (-Sketch_Divide(t_2, k) < p.h_po)
    Draw_Sketch_Weld(c, ax + d * c->R(t_2), ay - c->R(t_2 * tau), Sketch_Weld_Leg(a_t, th + Pi / 2), 3 * Pi / 2,
                     th + Pi / 2);
  // At the column face under the beam, near the plate's end P1.
  const int ex = p.x[1] - d * c->R(p.h_pu * k), ey = p.y[1] + c->R(p.h_pu * sg);
  const double l_e = Sketch_Weld_Leg(a_u, Pi / 2 + th);
  if (haunch_under_beam) {
  } else if (l_e <= p.h_pu + 0.001) Draw_Sketch_Weld(c, ex, ey, l_e, 3 * Pi / 2, Pi / 2 + th);
  else if (p.h_pu > -0.001) Draw_Sketch_Weld(c, ex, ey, a_u, th + Pi, Pi / 2 - th);
  else Draw_Sketch_Weld(c, p.x[1], p.y[1], a_u, th, Pi / 2);
  if (-Sketch_Divide(t_1, k) < p.h_pu)
    Draw_Sketch_Weld(c, ex - d * c->R(t_1), ey + c->R(t_1 * tau), Sketch_Weld_Leg(a_u, Pi / 2 - th), th + Pi,
                     Pi / 2 - th);
}

// The four seams of the beam's flanges against the plate on the mitred joint line, its face
// running down towards the beam's bottom at φ: the openings are those of the vertical face with
// π/2 replaced by π − φ. An end plate limits the outer seams by its projections along the line,
// the half intermediate plate of a welded corner does not.
void Mitre_Flange_Welds(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s, bool limited) {
  const double phi = Sketch_Mitre_Angle(c->g, c->side), th = c->theta;
  const double up = Pi - phi, down = -phi;        // along the face, above and below the beam
  const double outside = up - th, inside = phi + th;  // the openings of the face against the beam
  const double c_f = std::cos(phi), s_f = std::sin(phi);
  const double a_t = s.welds[0].a, a_u = s.welds[2].a;
  const Steel_Profile_Rec& p = s.beam.profile;
  const int d = c->d;
  int tx = 0, ty = 0, bx = 0, by = 0;
  Sketch_Mitre_Band_Corners(c, &tx, &ty, &bx, &by);
  // Top flange, outer face.
  const double l_to = Sketch_Weld_Leg(a_t, outside);
  if (limited && l_to > s.h_po + 0.001) {
    if (s.h_po <= -0.001)
      Draw_Sketch_Weld(c, c->px[0] - d * c->R(s.h_po * c_f), c->py[0] - c->R(s.h_po * s_f), a_t, up, Pi / 2);
    else
      Draw_Sketch_Weld(c, c->px[0], c->py[0], a_t, down, inside);
  } else {
    Draw_Sketch_Weld(c, c->px[0], c->py[0], l_to, th, outside);
  }
  // Top flange, inner face: only where the plate reaches below the flange.
  if (!limited || -Sketch_Divide(p.t_fo, std::sin(inside)) < s.h_po)
    Draw_Sketch_Weld(c, tx, ty, Sketch_Weld_Leg(a_t, inside), down, inside);
  // Bottom flange, outer face.
  const double l_bo = Sketch_Weld_Leg(a_u, inside);
  if (limited && l_bo > s.h_pu + 0.001) {
    if (s.h_pu <= -0.001)
      Draw_Sketch_Weld(c, c->px[1] + d * c->R(s.h_pu * c_f), c->py[1] + c->R(s.h_pu * s_f), a_u, down, -Pi / 2);
    else
      Draw_Sketch_Weld(c, c->px[1], c->py[1], a_u, th, outside);
  } else {
    Draw_Sketch_Weld(c, c->px[1], c->py[1], l_bo, down, inside);
  }
  // Bottom flange, inner face.
  if (!limited || -Sketch_Divide(p.t_fu, std::sin(inside)) < s.h_pu)
    Draw_Sketch_Weld(c, bx, by, Sketch_Weld_Leg(a_u, outside), th, outside);
}

// The seams of a haunch under the horizontal end plate: at its end between the plate's lower
// face and the haunch flange, and at its foot between the column face and the flange. The
// T-joint's haunches are drawn in the right side's pass, each mirrored by its own direction.
void Plate_Haunch_Welds(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  Sketch_Plate_Haunch_Rec w[2];
  const int n = Sketch_Plate_Haunches(c, w);
  const double th_v = s.beam.theta_v * Pi / 180, slope = c->t_joint_2 ? 0.0 : c->theta;
  const double a_u = s.welds[2].a, opening = th_v - slope;
  for (int i = 0; i < n; ++i) {
    // Draw_Sketch_Weld mirrors by the side; a haunch running the other way mirrors once more.
    const bool mirror = w[i].dir != c->d;
    const auto seam = [&](int x, int y, double leg, double start, double sweep) {
      if (mirror) start = Pi - start, sweep = -sweep;
      Draw_Sketch_Weld(c, x, y, leg, start, sweep);
    };
    seam(w[i].x[2], w[i].y[2], Sketch_Weld_Leg(a_u, opening), Pi + slope, opening);
    seam(w[i].x[1], w[i].y[1], Sketch_Weld_Leg(a_u, Pi / 2 + th_v), 3 * Pi / 2, Pi / 2 + th_v);
  }
}

}  // namespace

double Sketch_Weld_Leg(double a, double opening) {
  const double c = std::cos(opening / 2);
  return std::fabs(c) < 1e-9 ? 0.0 : a / c;
}

void Draw_Sketch_Weld(const Sketch_Draw_Rec* c, int x, int y, double leg_mm, double start, double sweep) {
  const int leg = c->R(leg_mm);
  if (leg < 1) return;
  if (c->d < 0) start = Pi - start, sweep = -sweep;
  Draw_Fillet_Arc_Screen(x, y, leg, start, sweep, c->grey, 1, UI_Black);
}

void Draw_Sketch_Connection_Welds(Sketch_Draw_Rec* c) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const int kind = s.connection_kind;
  if (kind == Connection_End_Plate) {
    if (c->corner_2 || c->t_joint_2) {
      const bool haunched = Sketch_Real_Haunch(&s) || (c->t_joint_2 && s.beam.beam_haunched);
      // A haunch stands on the column face under the beam (both faces under the T-joint's beam)
      // in place of the outer seam there.
      Column_Head_Welds(c, s, haunched, haunched && c->t_joint_2);
      if (haunched) Plate_Haunch_Welds(c, s);
      return;
    }
    if (c->corner_3) {
      Mitre_Flange_Welds(c, s, true);
      return;
    }
    Plate_Limits plate{true, s.h_po, s.h_pu};
    Flange_Welds(c, s, c->px[0], plate, true);
    return;
  }
  if (kind != Connection_Welded) return;
  if (c->kind == Joint_Kind_Beam_Splice) {
    if (g->intermediate_plate.t > 0.1)
      Flange_Welds(c, s, c->x_f + c->d * c->R(g->intermediate_plate.t / 2), Plate_Limits{}, true);
    else
      Butt_Welds(c, s);
    return;
  }
  if (c->corner_3) {
    if (g->intermediate_plate.t > 0.1) Mitre_Flange_Welds(c, s, false);
    return;
  }
  if (c->corner_2 || c->t_joint_2) return;
  if (c->corner_1) {
    Flange_Welds(c, s, c->x_f, Plate_Limits{}, false);
    if (s.beam.end_plate_splice) Beam_Splice_Welds(c, s);
    const double head = Sketch_Head_Plate_Thickness(g, c->side);
    if (head > 0.1 && std::fabs(c->kappa) > 1e-9) {
      const double t_fo = Sketch_Face_Profile(&s)->t_fo, t_k = head / c->kappa;
      if (t_fo + 0.001 <= t_k) Draw_Sketch_Weld(c, c->x_f, c->y_t_beam, std::min(t_k, t_fo), 3 * Pi / 2, c->theta + Pi / 2);
      else Draw_Sketch_Weld(c, c->x_f, c->y_t_beam, std::min(t_k, t_fo), c->theta + Pi, Pi / 2 - c->theta);
    }
    return;
  }
  // Beam on the column flange: the top outer seam turns into the flange when the column's free
  // end above the beam is shorter than the seam.
  const double a_t = s.welds[0].a, leg = Sketch_Weld_Leg(a_t, Pi / 2 - c->theta);
  const bool short_end = s.e_1_prime > 0.1 && leg > s.e_1_prime + 0.001;
  Flange_Welds(c, s, c->x_f, Plate_Limits{}, !short_end);
  if (short_end) Draw_Sketch_Weld(c, c->x_f, c->y_t_beam, a_t, c->theta, -Pi / 2);
}
