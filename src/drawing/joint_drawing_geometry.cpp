#include "drawing/joint_drawing_geometry.h"

#include <cmath>

#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/splice_plate_set.h"
#include "profiles/steel_profile.h"

namespace {

constexpr double Deg = M_PI / 180.0;
constexpr double Sqrt2 = 1.4142135623730951;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }
double Pos(double x) { return x > 0.0 ? x : 0.0; }
double Neg(double x) { return x < 0.0 ? -x : 0.0; }

const Splice_Plate_Set_Rec& Set(const Joint_Geometry_Rec& g, int i) { return g.splice_sets[i]; }
double Outer_T(const Splice_Plate_Set_Rec& s) { return s.has_plates ? s.outer_plate.t : 0.0; }

// How far a bolt of the set stands out beyond the stack (head or nut with washer and the end).
double Bolt_Protrusion(const Fastener_Rec& f) { return Finite(std::fmax(f.t_k, f.t_m) + f.t_p + 0.5 * f.d); }

// The slope and haunch values of one beam.
void Set_Beam_Values(Joint_Drawing_Side_Rec& s, const Beam_Member_Rec& b) {
  const Steel_Profile_Rec& p = b.profile;
  s.beam = &b;
  s.h = Finite(p.h);
  s.t_fo = Finite(p.t_fo);
  s.t_fu = Finite(p.t_fu);
  s.b_f = Finite(std::fmax(p.b_fo, p.b_fu));
  s.theta_b = b.beam_inclined ? Finite(b.theta_b) * Deg : 0.0;
  s.tan_b = std::tan(s.theta_b);
  s.c = std::cos(s.theta_b);
  s.s = std::sin(s.theta_b);
  s.haunched = b.beam_haunched != 0 && b.L_v > 0.1;
  s.theta_v = s.haunched ? Finite(b.theta_v) * Deg : s.theta_b;
  s.tan_v = std::tan(s.theta_v);
  s.L_v = s.haunched ? Finite(b.L_v) : 0.0;
  s.t_fv = s.haunched ? Finite(b.t_f_v) : 0.0;
  s.h_v = s.haunched ? Finite(Calc_Haunch_Height(b.L_v, s.theta_b / Deg, s.theta_v / Deg)) : 0.0;
  s.V = Finite(Calc_Beam_Vertical_Depth(&b));
  if (s.V <= 0.0) s.V = s.h;
}

// What stands at the face and the reach of the beam beyond it.
void Set_Reach(Joint_Drawing_Side_Rec& s, const Joint_Geometry_Rec& g, const Joint_Drawing_Kind_Rec& k) {
  const Joint_Side_Rec& side = *s.side;
  const double a = std::fmax(std::fmax(side.welds[0].a, side.welds[2].a), side.welds[1].a);
  s.a_max = Finite(a);
  s.L_r = std::fmax(s.d, Sqrt2 * s.a_max);
  if (k.splice_plates) {
    // The beams reach beyond the longest plate by half their depth: room for their names.
    double l = 0.0;
    for (const Splice_Plate_Set_Rec& set : g.splice_sets)
      if (set.has_plates) l = std::fmax(l, Finite(set.outer_plate.l));
    s.L_r = std::fmax(s.L_r, l / 2.0 - Finite(g.splice_gap) / 2.0 + 0.5 * s.d);
  }
  if (k.fc1 && g.tension_plate && side.connection_kind == Connection_End_Plate && Finite(g.t_k) > 0.1) {
    // The beam reaches beyond the tension strap's free end, which lies its length from the
    // column's far flange.
    const double t_far = s.i == 0 ? g.column.t_fo : g.column.t_fu;
    const double over = Finite(g.l_z) - (Finite(g.column.h) - Finite(t_far) / 2.0) - s.t_s / 2.0 - s.t_p;
    s.L_r = std::fmax(s.L_r, over + 0.1 * s.d);
  }
  s.L_s = 3.0 * s.d;
  s.haunch_longer = s.haunched && s.beam->beam_stiffeners == 0 && s.d + s.L_v > 3.0 * s.d;
  double face = s.t_s / 2.0;
  // A horizontal or diagonal connection plane puts nothing between the face and the beam's start.
  if (k.splice_plates) face = Finite(g.splice_gap) / 2.0;
  else if (k.horizontal() || k.diagonal()) face += 0.0;
  else if (side.connection_kind == Connection_End_Plate) face += s.t_p;
  else if (side.connection_kind == Connection_Flange_Cleats) face += Finite(side.g_a);
  s.t_face = face - s.t_s / 2.0;
  double beam = s.haunched ? s.L_v + s.h / 2.0 : s.L_r;
  if (k.fc1 && s.beam->end_plate_splice) beam = Finite(s.beam->L_v) + s.h / 2.0;
  if (k.full_length) beam = Finite(s.beam->L_v);
  if (s.haunch_longer) beam = std::fmin(beam, s.L_s - s.d);
  s.reach = face + beam;
}

// The beam over the column head (horizontal plane) or the mitre (diagonal plane): how far the
// beam reaches back from the face, the mitre's angle and the column stub below.
void Set_Variant_Values(Joint_Drawing_Side_Rec& s, const Joint_Geometry_Rec& g, const Joint_Drawing_Kind_Rec& k,
                        double h_c) {
  const Joint_Side_Rec& side = *s.side;
  const bool end_plate = side.connection_kind == Connection_End_Plate;
  s.L_col = s.L_r;
  if (k.horizontal()) {
    s.L_col = s.L_r + s.h_v;
    if (k.tj2) {
      s.back = h_c + s.L_r;
    } else if (end_plate) {
      s.t_h = Finite(g.t_k) > 0.1 ? Finite(g.t_k) : 0.0;
      s.back = h_c + s.h_p * s.c;
      if (g.sides[0].stiffener_orientation != 1) s.back += std::fabs(s.t_p * s.s) + std::fabs(s.h * s.s);
    } else {
      s.t_h = s.head_plate_present && s.head_plate.t > 0.1 ? s.head_plate.t : 0.0;
      s.back = s.t_h > 0.1 ? h_c - s.t_h : h_c + std::fabs(s.h * s.s);
    }
  } else if (k.fc1 || k.tj1) {
    // The column ends under its head plate, whose top continues the beam's upper edge (or the
    // end plate's, or the cleat's, top) over the column.
    if (side.connection_kind == Connection_Welded)
      s.t_h = g.head_plate_present ? Finite(g.t_k) : (k.fc1 ? Finite(s.head_plate.t) : Finite(g.head_plate.t));
    else
      s.t_h = g.head_plate_present ? Finite(g.t_k) : 0.0;
    if (s.t_h <= 0.1) s.t_h = 0.0;
    if (end_plate) s.lift = s.h_p;
    else if (side.connection_kind == Connection_Flange_Cleats) s.lift = Finite(side.flange_cleat.h);
    if (k.fc1 && end_plate && g.tension_plate && Finite(g.t_k) > 0.1) {
      // The tension strap: welded on the column's head, lying on the beam's upper flange.
      s.t_h = Finite(g.t_k);
      s.lift = s.t_h;
    }
  } else if (k.diagonal()) {
    // The mitre joins the beam's lower edge at the face with its upper edge at the column's
    // outer side.
    const double rise = s.V - h_c * s.tan_b;
    if (rise > 0.001 && h_c > 0.001) {
      s.gamma = std::atan2(rise, h_c);
      s.tan_g = std::tan(s.gamma);
      const double sn = std::sin(s.gamma + s.theta_b);
      s.e_diag = std::fabs(sn) > 1e-9 ? Finite(s.t_p * s.c / sn) : 0.0;
    }
    s.back = h_c + Pos(s.h_p * std::cos(s.gamma)) + s.t_p * std::sin(s.gamma);
  }
}

}  // namespace

Joint_Drawing_Kind_Rec Decode_Joint_Drawing_Kind(const Joint_Geometry_Rec* g, int application) {
  Joint_Drawing_Kind_Rec k;
  if (g == nullptr) return k;
  k.kind = g->kind;
  k.side = g->side;
  k.variant = g->sub_kind;
  k.fc1 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1;
  k.fc2 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2;
  k.fc3 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3;
  k.tj1 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 1;
  k.tj2 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 2;
  k.splice_plates = Is_Splice_Plate_Joint(g);
  k.has_column = g->kind != Joint_Kind_Beam_Splice;
  // Equal beams, equal bolt patterns on both halves of every set, no offset of the axes.
  bool symmetric = Compare_Steel_Profiles(&g->sides[0].beam.profile, &g->sides[1].beam.profile) != 0;
  for (int i = 0; symmetric && i < 3; ++i)
    symmetric = Compare_Splice_Plate_Layouts(&g->splice_sets[i].bolts_left, &g->splice_sets[i].bolts_right) != 0;
  k.symmetric_splice = symmetric && std::fabs(g->splice_offset) < 0.001;
  k.flat_bar_web_splice = k.splice_plates && k.symmetric_splice && !g->splice_sets[0].has_plates &&
                          !g->splice_sets[2].has_plates &&
                          g->sides[0].beam.profile.profile_class == Profile_Class_Flat_Bar;
  k.full_length = application == 181;
  return k;
}

bool Joint_Drawing_Side_Drawn(const Joint_Drawing_Kind_Rec& k, int selection, int side) {
  if (k.kind == Joint_Kind_Beam_Splice) return true;
  if (k.side == Joint_Side_Right) return side == 0;
  if (k.side == Joint_Side_Left) return side == 1;
  return side == 0 ? selection != 1 : selection != 0;
}

void Calc_Joint_Drawing_Geometry(const Joint_Rec* joint, int selection, int application,
                                 Joint_Drawing_Geometry_Rec* out, double view_gap) {
  if (out == nullptr) return;
  *out = Joint_Drawing_Geometry_Rec{};
  if (joint == nullptr) return;
  const Joint_Geometry_Rec& g = joint->geometry;
  Joint_Drawing_Kind_Rec& k = out->k;
  k = Decode_Joint_Drawing_Kind(&g, application);
  out->h_c = k.has_column ? Finite(g.column.h) : 0.0;
  const double h_c = out->h_c;
  const double col_b = k.has_column ? Finite(std::fmax(g.column.b_fo, g.column.b_fu)) : 0.0;

  double splice_depth = 0.0;
  if (k.splice_plates || g.kind == Joint_Kind_Beam_Splice)
    splice_depth = Finite(std::fmax(g.sides[0].beam.profile.h, g.sides[1].beam.profile.h));

  for (int i = 0; i < 2; ++i) {
    Joint_Drawing_Side_Rec& s = out->sides[i];
    s.i = i;
    s.sigma = i == 0 ? 1.0 : -1.0;
    s.drawn = Joint_Drawing_Side_Drawn(k, selection, i);
    if (!s.drawn) continue;
    // A splice-plate joint: the first side record's beam stands left, the second's right.
    // A one-sided beam splice joins two equal halves: the verified side's record serves both.
    const bool mirrored_half = g.kind == Joint_Kind_Beam_Splice && !k.splice_plates && g.side != Joint_Side_Both;
    const int record = k.splice_plates || mirrored_half ? 0 : i;
    s.side = &g.sides[record];
    const Beam_Member_Rec& beam = k.splice_plates ? g.sides[i == 0 ? 1 : 0].beam : g.sides[record].beam;
    Set_Beam_Values(s, beam);
    const Joint_Side_Rec& side = *s.side;
    s.d = k.has_column ? h_c : (k.splice_plates ? splice_depth : s.h);
    if (k.full_length) s.d = Finite(beam.L_v);
    const bool end_plate = side.connection_kind == Connection_End_Plate && !k.splice_plates;
    s.t_p = end_plate ? Finite(side.end_plate.t) : 0.0;
    s.l_p = end_plate ? Finite(side.end_plate.l) : 0.0;
    s.h_p = end_plate ? Finite(side.h_po) : 0.0;
    s.h_p2 = end_plate ? Finite(side.h_pu) : 0.0;
    s.t_s = side.n_separation_layers > 0 ? Finite(side.separation_layer.t) : 0.0;
    if (s.t_s <= 0.1) s.t_s = 0.0;
    s.t_u = side.backing_plate ? Finite(side.filler_plate.t) : 0.0;
    Set_Reach(s, g, k);
    const double cos_v = std::cos(s.theta_v);
    // On the column head the haunch hangs beside the column's face flange: its flange ends on
    // that face as at a column face; across the head (T-joint) the haunches are drawn as a pair.
    if (side.connection_kind == Connection_Welded && !k.splice_plates && !k.tj2 && !k.diagonal() &&
        s.haunched && s.t_fv > 0.001 && cos_v > 1e-9)
      s.band = Finite(s.t_fv / cos_v);
    if (k.has_column) {
      Get_Frame_Corner_Head_Plate(&g, i, 0, &s.head_plate_present, nullptr, &s.head_a_f, &s.head_a_w, &s.head_plate);
      Get_Side_Web_Stiffener_Plate(&g, i, 0, &s.stiffener_present, nullptr, &s.stiffener_a_f, &s.stiffener_a_w,
                                   &s.stiffener);
      Get_Column_Web_Panel_Plate(&g, i, 0, &s.panel_count, &s.panel_plate, 0);
      if (k.tj1) s.system_angle = s.sigma * Finite(Calc_T_Joint_System_Line_Angle(&g, 0));
      Set_Variant_Values(s, g, k, h_c);
      if (k.diagonal()) s.system_angle = s.sigma * s.gamma;
    }
    // Room for the section view of the side beside the elevation.
    double widest = std::fmax(col_b, s.b_f);
    if (end_plate) widest = std::fmax(widest, Finite(side.end_plate.b));
    if (side.connection_kind == Connection_Flange_Cleats) widest = std::fmax(widest, Finite(side.b_a));
    if (k.splice_plates) {
      double plate = 0.0;
      for (int j = 0; j < 3; ++j) plate = std::fmax(plate, Finite(Set(g, j).outer_plate.b));
      widest = std::fmax(widest, k.symmetric_splice ? plate : 2.0 * plate);
      // The plates reach half their length beyond the splice plane.
      double half = 0.0;
      for (int j = 0; j < 3; ++j)
        if (Set(g, j).has_plates) half = std::fmax(half, Finite(Set(g, j).outer_plate.l) / 2.0);
      s.reach = std::fmax(s.reach, half);
    }
    s.room = widest;

    // Vertical room above and below the beam at the face.
    const double leg = Sqrt2 * Finite(std::fmax(side.welds[0].a, side.welds[2].a));
    const double rise = s.reach * s.tan_b;
    s.above = std::fmax(std::fmax(s.h_p, leg), Pos(rise));
    if (beam.haunch_both_sides && s.haunched && !k.tj2) s.above += s.h_v;
    const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(&g.sides[record]);
    const double face_depth = s.haunched ? std::fmax(s.V + s.h_v, Finite(conn->h)) : s.V;
    s.below = face_depth + std::fmax(std::fmax(s.h_p2, leg), Neg(rise));
    if (side.connection_kind == Connection_Flange_Cleats) {
      const double cleat = Finite(std::fmax(side.flange_cleat.h, side.flange_cleat.b_fo));
      s.above = std::fmax(s.above, cleat);
      s.below = std::fmax(s.below, s.V + cleat);
    }
    if (k.horizontal()) {
      // Above: the weld legs and the rise of the beam at either end; below: the end plate under
      // the beam and the column stub under it, lower at the column's far side on a rising beam.
      const double t_pc = end_plate && s.c > 1e-9 ? s.t_p / s.c : 0.0;
      s.above = std::fmax(std::fmax(leg, Pos(rise)), Pos(-s.back * s.tan_b));
      s.below = s.V + t_pc + Pos(s.back * s.tan_b) + s.L_col;
    } else if (k.diagonal()) {
      s.above = std::fmax(std::fmax(leg, Pos(rise)),
                          Pos(s.h_p * std::sin(s.gamma) + s.t_p * std::cos(s.gamma) - h_c * s.tan_b));
      s.below = s.V + s.h_p2 + s.L_col;
    }
    if (k.fc1 || k.tj1) {
      double head = s.lift + Pos(-h_c * s.tan_b);
      // The strap's bolt heads stand above it.
      if (k.fc1 && g.tension_plate && s.lift > 0.1) head += Bolt_Protrusion(g.tension_plate_bolts);
      s.above = std::fmax(s.above, head);
    }
    if (k.has_column) {
      s.above += 0.25 * h_c;
      s.below += 0.25 * h_c;
    }
  }

  // The splice-plate stack: top of the top set, both beams and the bottom set with the bolts.
  if (k.splice_plates) {
    const Splice_Plate_Set_Rec &top = Set(g, 0), &bottom = Set(g, 2);
    const Steel_Profile_Rec &p1 = g.sides[0].beam.profile, &p2 = g.sides[1].beam.profile;
    const double dz_T = Finite(g.splice_offset + p1.z_s - p2.z_s);
    const double t_o1 = Outer_T(top), t_o3 = Outer_T(bottom);
    const double f_a1 = t_o1 > 0.001 ? Finite(top.filler_outer) : 0.0;
    const double f_a3 = t_o3 > 0.001 ? Finite(bottom.filler_outer) : 0.0;
    double above = 0.0;
    if (t_o1 > 0.001) {
      above = Bolt_Protrusion(top.bolts_right.fastener);
      above = std::fmax(above, Pos(dz_T - t_o1 - Pos(f_a1)));
    } else {
      above = Neg(dz_T);
    }
    const double y_r = t_o1 > 0.001 ? t_o1 + Pos(f_a1) : dz_T;
    double bottom_y = std::fmax(y_r + Finite(p2.h), y_r - dz_T + Finite(p1.h));
    if (t_o3 > 0.001) bottom_y = std::fmax(bottom_y, y_r + Finite(p2.h) + Pos(f_a3) + t_o3 + Bolt_Protrusion(bottom.bolts_right.fastener));
    for (Joint_Drawing_Side_Rec& s : out->sides) {
      s.above = above;
      s.below = bottom_y;
    }
  }

  // Beam levels: both sides at the larger one, then the offset between the beams.
  double level = 0.0;
  for (const Joint_Drawing_Side_Rec& s : out->sides)
    if (s.drawn) level = std::fmax(level, s.above);
  double shift[2] = {0.0, 0.0};
  const double offset = k.splice_plates ? 0.0 : Finite(g.top_edge_offset);
  if (offset > 0.01) shift[1] = offset;
  else if (offset < -0.01) shift[0] = -offset;
  if (g.side != Joint_Side_Both) shift[0] = shift[1] = 0.0;
  double T = 0.0;
  for (Joint_Drawing_Side_Rec& s : out->sides) {
    if (!s.drawn) continue;
    s.y_o = level + shift[s.i];
    const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(s.side);
    s.y_u = s.y_o + (s.haunched && !k.tj2 ? std::fmax(Finite(conn->h), s.V + s.h_v) : s.V);
    T = std::fmax(T, s.y_o + s.below);
  }

  // x: left room and reach, the column or splice plane, right reach and room.
  const Joint_Drawing_Side_Rec &R = out->sides[0], &L = out->sides[1];
  const double gap = std::isfinite(view_gap) && view_gap > 0.0 ? view_gap : 0.0;
  out->view_gap = gap;
  double left = L.drawn ? L.room + gap + L.reach : 0.0;
  // A beam over the column head reaches past the column's far side.
  if (R.drawn) left = std::fmax(left, R.back - h_c);
  out->column_x_left = left;
  out->column_x_right = left + h_c;
  double right = R.drawn ? R.reach + gap + R.room : 0.0;
  if (L.drawn) right = std::fmax(right, L.back - h_c);
  const double W = out->column_x_right + right;
  for (Joint_Drawing_Side_Rec& s : out->sides) {
    s.x_f = s.i == 0 ? out->column_x_right : out->column_x_left;
    s.x_b = s.x_f + s.sigma * (s.t_s / 2.0 + s.t_face);
    s.x_e = s.x_b + s.sigma * (s.L_s - s.d);
  }
  out->W = std::isfinite(W) ? W : 0.0;
  out->T = std::isfinite(T) ? T : 0.0;
  out->D_r = 0.0;
}
