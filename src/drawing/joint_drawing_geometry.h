// The values every step of the joint drawing reads: the joint decoded into its kind and
// variant flags, and for each drawn side its symbols in drawing millimetres (x to the right,
// y downward, the drawing inside 0 ≤ x ≤ W, 0 ≤ y ≤ T).
//
// What the layout fixes beyond the named rules:
// - x: the left side's section-view room and reach, the column (or the splice plane), the
//   right side's reach and room, in this order; the column depth is part of no side's reach.
//   The right-hand reserve D_r is 0: the section-view room lies inside W, apart from the
//   reach by a gap that the frame gives in paper centimetres (room for the view's chains and
//   row numbers beside the beams' ends).
// - The reach of a side: what stands at the face (half the separation layer, the end plate,
//   the cleat gap or half the splice gap) plus L_r = max(d, √2·largest throat) for a beam
//   without haunch, or L_v + h/2 for a haunched one, at most up to the stub end.
// - The stub end x_e lies 2·d beyond the beam's start, so that the column depth and the stub
//   make L_s = 3·d: a haunch is cut there exactly when d + L_v > 3·d.
// - The beam level y_o keeps room above the beam for the end plate's projection, the weld
//   legs, the rise of an inclined beam and, beside a column, a quarter of the column depth;
//   below it the same for the lower projection and the haunch. Beside a column the column
//   runs over the whole height T, except under a horizontal or diagonal connection plane.
// - Horizontal plane (frame corner on the column head, T-joint across it): the end plate lies
//   under the beam, the column stands under it over L_col = L_r + h_v; the beam reaches back
//   over the column (and beyond its far side by the plate's projection, or by L_r across the
//   head), which the left extent keeps. Diagonal plane: the mitre runs from the beam's lower
//   edge at the face to its upper edge at the column's far side (angle γ), the two end plates
//   on it, the column under it over L_r. No separation layer is drawn in these planes.
// - A beam splice draws its two beams as the two sides whatever the selection; a splice-plate
//   joint draws the first side record's beam left (side 1) and the second's right (side 0),
//   the stack beginning at y_o.
// - A welded haunched beam end has a flange band at the face: the haunch flange meeting the
//   face line over its depth there; a haunch on both edges has it at y_o as well. On the
//   column head (frame corner) the face is the column's face flange beside which the haunch
//   hangs; the T-joint across the head has none.
// A divisor of zero (sine, cosine) leaves the element that needs it out; non-finite extents
// count as no extent.
#pragma once

#include "elements/plate_record.h"
#include "joint/joint_record.h"

struct Joint_Drawing_Kind_Rec {
  int kind = 0, side = 0, variant = 1;
  bool fc1 = false, fc2 = false, fc3 = false, tj1 = false, tj2 = false;
  bool splice_plates = false;
  bool has_column = true;
  bool symmetric_splice = false;
  bool flat_bar_web_splice = false;
  bool full_length = false;
  // The connection plane: horizontal (the beam on the column head or across it), diagonal
  // (a mitred corner), otherwise vertical at the column face.
  bool horizontal() const { return fc2 || tj2; }
  bool diagonal() const { return fc3; }
};

struct Joint_Drawing_Side_Rec {
  bool drawn = false;
  int i = 0;            // 0 right, 1 left
  double sigma = 1.0;   // +1 right, −1 left
  const Joint_Side_Rec* side = nullptr;  // connection, bolts, plates, welds
  const Beam_Member_Rec* beam = nullptr; // the beam drawn on this side
  double h = 0, t_fo = 0, t_fu = 0, b_f = 0;  // the beam profile
  double theta_b = 0, tan_b = 0, c = 1, s = 0;
  double theta_v = 0, tan_v = 0;
  bool haunched = false, haunch_longer = false;
  double L_v = 0, h_v = 0, t_fv = 0;
  double V = 0;      // vertical depth at the face
  double d = 0, L_r = 0, L_s = 0;
  double x_f = 0, x_b = 0, x_e = 0;
  double y_o = 0, y_u = 0;
  double h_p = 0, h_p2 = 0, t_p = 0, l_p = 0, t_s = 0, t_u = 0, t_face = 0;
  double a_max = 0;  // largest flange or web throat
  // The flange band at the face of a welded haunched beam end: the haunch flange's depth on
  // the face line (t_fv / cos θ_v); 0 when the side has none.
  double band = 0;
  double reach = 0, room = 0, above = 0, below = 0;
  int head_plate_present = 0;
  Plate_Rec head_plate{};
  double head_a_f = 0, head_a_w = 0;
  int stiffener_present = 0;
  Plate_Rec stiffener{};
  double stiffener_a_f = 0, stiffener_a_w = 0;
  int panel_count = 0;
  Plate_Rec panel_plate{};
  double system_angle = 0;
  // Horizontal and diagonal connection planes: how far the beam reaches from x_f back over
  // and beyond the column, the column stub below the connection, and the mitre's angle γ
  // against the horizontal with the x length e that the beam's end plate takes along its edge.
  double back = 0, L_col = 0;
  double gamma = 0, tan_g = 0, e_diag = 0;
  // The head plate of a frame corner or T-joint on the column's face (or, on the column head,
  // of a welded corner), the tension plate of a bolted corner on the column head; lift: how
  // far the head plate's top stands above the beam's upper edge at the face.
  double t_h = 0, lift = 0;
};

struct Joint_Drawing_Geometry_Rec {
  Joint_Drawing_Kind_Rec k;
  double W = 0, T = 0, D_r = 0;
  double view_gap = 0;  // between a side's reach and the room of its section view
  double h_c = 0;  // column depth; 0 without a column
  double column_x_left = 0, column_x_right = 0;
  Joint_Drawing_Side_Rec sides[2];
};

// The joint decoded (symmetric splice, flat-bar web splice, full-length mode at 181).
Joint_Drawing_Kind_Rec Decode_Joint_Drawing_Kind(const Joint_Geometry_Rec* g, int application);
// Which sides the selection draws.
bool Joint_Drawing_Side_Drawn(const Joint_Drawing_Kind_Rec& k, int selection, int side);
// All per-side values and the extents; W and T are 0 when nothing can be drawn. view_gap (mm)
// is kept free between each drawn side's reach and its section view's room.
void Calc_Joint_Drawing_Geometry(const Joint_Rec* joint, int selection, int application,
                                 Joint_Drawing_Geometry_Rec* out, double view_gap = 0.0);
