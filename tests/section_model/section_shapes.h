// Small sections entered into the thin-walled model for the tests (cm).
#pragma once

#include "section_model/dwqb_model.h"

// Plate of length L along y, centred at the origin.
inline void Enter_Plate(double L, double t) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -L / 2, 0);
  Add_DWQB_Node(2, L / 2, 0);
  Add_DWQB_Plain_Line(1, 1, 2, t);
}

// Doubly symmetric I: flange width b, distance of the flange centre lines h, web at y = 0.
// Optional root radius r at the four web–flange joints.
inline void Enter_I(double b, double h, double tf, double tw, double r = 0.0) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -b / 2, h / 2);
  Add_DWQB_Node(2, 0, h / 2);
  Add_DWQB_Node(3, b / 2, h / 2);
  Add_DWQB_Node(4, -b / 2, -h / 2);
  Add_DWQB_Node(5, 0, -h / 2);
  Add_DWQB_Node(6, b / 2, -h / 2);
  // Flange lines carry the root radius on the face towards the web.
  DWQB_Line_Param_Rec f1{tf, tf, 0, 0, 0, 0, 0, 0, r};  // ends at the web: end node, − face
  DWQB_Line_Param_Rec f2{tf, tf, 0, 0, 0, 0, r, 0, 0};  // starts at the web: start node, − face
  DWQB_Line_Param_Rec f3{tf, tf, 0, 0, 0, 0, 0, r, 0};  // ends at the web: end node, + face
  DWQB_Line_Param_Rec f4{tf, tf, 0, 0, 0, r, 0, 0, 0};  // starts at the web: start node, + face
  Add_DWQB_Line(1, 0, 1, 2, &f1);
  Add_DWQB_Line(2, 0, 2, 3, &f2);
  Add_DWQB_Line(3, 0, 4, 5, &f3);
  Add_DWQB_Line(4, 0, 5, 6, &f4);
  DWQB_Line_Param_Rec web{tw, tw, 0, 0, 0, r, r, r, r};
  Add_DWQB_Line(5, 0, 2, 5, &web);
}

// Channel: web at y = 0 from z = −h/2 to h/2, flanges of width b towards +y.
inline void Enter_Channel(double b, double h, double t) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, b, h / 2);
  Add_DWQB_Node(2, 0, h / 2);
  Add_DWQB_Node(3, 0, -h / 2);
  Add_DWQB_Node(4, b, -h / 2);
  Add_DWQB_Plain_Line(1, 1, 2, t);
  Add_DWQB_Plain_Line(2, 2, 3, t);
  Add_DWQB_Plain_Line(3, 3, 4, t);
}

// Rectangular tube b × h (centre lines) centred at the origin, listed counter-clockwise.
inline void Enter_Tube(double b, double h, double t) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -b / 2, -h / 2);
  Add_DWQB_Node(2, b / 2, -h / 2);
  Add_DWQB_Node(3, b / 2, h / 2);
  Add_DWQB_Node(4, -b / 2, h / 2);
  Add_DWQB_Plain_Line(1, 1, 2, t);
  Add_DWQB_Plain_Line(2, 2, 3, t);
  Add_DWQB_Plain_Line(3, 3, 4, t);
  Add_DWQB_Plain_Line(4, 4, 1, t);
}

// Box 2a × a with a middle web: 6 nodes, 7 lines, 2 cells.
inline void Enter_Two_Cell_Box(double a, double t) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -a, -a / 2);
  Add_DWQB_Node(2, 0, -a / 2);
  Add_DWQB_Node(3, a, -a / 2);
  Add_DWQB_Node(4, a, a / 2);
  Add_DWQB_Node(5, 0, a / 2);
  Add_DWQB_Node(6, -a, a / 2);
  Add_DWQB_Plain_Line(1, 1, 2, t);
  Add_DWQB_Plain_Line(2, 2, 3, t);
  Add_DWQB_Plain_Line(3, 3, 4, t);
  Add_DWQB_Plain_Line(4, 4, 5, t);
  Add_DWQB_Plain_Line(5, 5, 6, t);
  Add_DWQB_Plain_Line(6, 6, 1, t);
  Add_DWQB_Plain_Line(7, 2, 5, t);
}

// Unequal angle: legs of 20 (along z) and 10 (along y) from the corner at the origin.
inline void Enter_Angle(double t) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, 0, 20);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Plain_Line(1, 1, 2, t);
  Add_DWQB_Plain_Line(2, 2, 3, t);
}

// Rolled sections as the profile library enters them (cm): centre-line nodes, root radius r at
// the junctions, toe radius r2 at the inner corners of the free ends (r3 at the tee's stem toe).
// Fillet radii of a line: start left, start right, end left, end right.
inline void Rolled_Line(int n, int a, int b, double t, double sl, double sr, double el, double er) {
  DWQB_Line_Param_Rec p{t, t, 0, 0, 0, sl, sr, el, er};
  Add_DWQB_Line(n, 0, a, b, &p);
}

// Each placed with its node coordinates moved by (dy, dz).
inline void Enter_Rolled_I(double h, double b, double tw, double tf, double r, double dy = 0, double dz = 0) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, dy + b, dz + tf / 2);
  Add_DWQB_Node(2, dy + b / 2, dz + tf / 2);
  Add_DWQB_Node(3, dy + 0, dz + tf / 2);
  Add_DWQB_Node(4, dy + b, dz + h - tf / 2);
  Add_DWQB_Node(5, dy + b / 2, dz + h - tf / 2);
  Add_DWQB_Node(6, dy + 0, dz + h - tf / 2);
  Rolled_Line(1, 1, 2, tf, 0, 0, 0, r);
  Rolled_Line(2, 3, 2, tf, 0, 0, r, 0);
  Rolled_Line(3, 2, 5, tw, r, r, r, r);
  Rolled_Line(4, 4, 5, tf, 0, 0, r, 0);
  Rolled_Line(5, 6, 5, tf, 0, 0, 0, r);
}

inline void Enter_Rolled_Channel(double h, double b, double tw, double tf, double r, double r2, double dy = 0,
                                 double dz = 0) {
  Reset_DWQB_Section();
  const double L = b - tw / 2;
  Add_DWQB_Node(1, dy + 0, dz + tf / 2);
  Add_DWQB_Node(2, dy + L, dz + tf / 2);
  Add_DWQB_Node(3, dy + L, dz + h - tf / 2);
  Add_DWQB_Node(4, dy + 0, dz + h - tf / 2);
  Rolled_Line(1, 1, 2, tf, r2, 0, r, 0);
  Rolled_Line(2, 2, 3, tw, r, 0, r, 0);
  Rolled_Line(3, 3, 4, tf, r, 0, r2, 0);
}

// Angle with its heel at (a_y, a_z) (before the move): the leg of length a_y runs along y, the
// leg of length a_z along z, both towards the origin.
inline void Enter_Rolled_Angle(double a_y, double a_z, double t, double r, double r2, double dy, double dz) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, dy + a_y - t / 2, dz + 0);
  Add_DWQB_Node(2, dy + a_y - t / 2, dz + a_z - t / 2);
  Add_DWQB_Node(3, dy + 0, dz + a_z - t / 2);
  Rolled_Line(1, 1, 2, t, r2, 0, r, 0);
  Rolled_Line(2, 2, 3, t, r, 0, r2, 0);
}

inline void Enter_Rolled_Angle(double a, double t, double r, double r2) { Enter_Rolled_Angle(a, a, t, r, r2, 0, 0); }

inline void Enter_Rolled_T(double h, double b, double tw, double tf, double r, double r2, double r3) {
  Reset_DWQB_Section();
  Add_DWQB_Node(1, b, tf / 2);
  Add_DWQB_Node(2, b / 2, tf / 2);
  Add_DWQB_Node(3, 0, tf / 2);
  Add_DWQB_Node(4, b / 2, h);
  Rolled_Line(1, 1, 2, tf, 0, r2, 0, r);
  Rolled_Line(2, 3, 2, tf, r2, 0, r, 0);
  Rolled_Line(3, 2, 4, tw, r, r, r3, r3);
}
