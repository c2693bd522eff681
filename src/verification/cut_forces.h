// The internal forces at the cuts of a joint side in the calculation model of EN 1993-1-8
// (N positive in compression, M positive with the upper side in tension): the beam at the
// connection face, the second beam, the haunch end or the end-plate splice in the beam, and
// the lower and upper cut of the column. Node forces are moved to the faces, rotated into the
// connection plane, a left connection is mirrored into the right-side model, and missing
// column forces come from the equilibrium of the joint.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// Forces in N, moments in N·mm, the angle in radians.
struct Cut_Forces_Rec {
  double alpha2;  // two-sided: the other beam's system-axis angle; one-sided: -α
  double M_b2_0;  // second beam's moment before the transfer to the face
  double M_b_0;   // beam's moment before the transfer to the face
  double V_c2, M_c2, N_c2;
  double V_c, N_c, M_c;
  double M_d2, V_d2, N_d2;
  double M_v_d, V_v_d, N_v_d;
  double M_d, V_d, N_d;
};

extern Cut_Forces_Rec Joint_Cut_Forces;

// What the computation needs of the joint for one side: angles in radians, distances in mm.
struct Cut_Geometry_Rec {
  int32_t mode;             // load input mode 0, 1, 2 or 4
  int32_t side;             // 0 right, 1 left
  int32_t kind;             // joint kind 0 … 3
  int32_t sub_kind;
  int32_t two_sided;
  int32_t has_column;       // every kind but the beam splice
  int32_t equilibrium;      // column forces from the equilibrium of the joint
  int32_t variant_frame;    // applications 153 and 154
  int32_t partial_forces;   // components with partial internal forces (printing only)
  int32_t haunch_cut;       // the haunch-end (or beam-splice) cut exists
  int32_t splice_in_beam;   // that cut is the end-plate splice in the beam of a frame corner
  int32_t splice_plates;    // the side is a splice-plate connection: no tables
  int32_t axis_shift;       // mode 1 loads of this side's haunched beam referred to its unhaunched axis
  int32_t axis_shift2;      // the same for the other side's haunched beam (two-sided)
  double alpha, alpha_b, alpha_v;      // this side
  double alpha2, alpha_b2, alpha_v2;   // the other side (one-sided: -α, 0, 0)
  double e1, e2, e2p, e3, e4, e5, e6, e7;
  double z_prime, z2_prime;            // axis shift: z' of this and of the other side
  double t_p, t_p2;                    // end-plate thickness of this and of the other side (0 without)
  int32_t e1_half_layer;               // e1 is half the separation layer, not the column's
};

// The computation itself, with the printout when a list is given: fills *out (cleared by the
// caller) from the combination's stored values.
void Calc_Cut_Forces_Of(const Cut_Geometry_Rec* geometry, const Load_Case_Rec* load_case, Cut_Forces_Rec* out,
                        FILE* list, int level, int sketches, int intermediate);

// One force line: each value of magnitude above 0.001 as "N╬\<sub>╬r = … kN" (moments kNm),
// joined by ",  "; after a member whose line holds two or more values the next one starts a
// new line. Members are given as N, M, V triples with their subscripts.
struct Force_Line_Member {
  const char* subscript;
  double N, M, V;
};
void Print_Force_Line(FILE* list, const Force_Line_Member* members, int count);

// The forces at the cuts of side s (0 right, 1 left) for load combination k of the working
// joint, from the joint's geometry and load set, into Joint_Cut_Forces (cleared by the
// caller); with the list the derivation. sub_kind is the joint's (0 for a second model).
void Calc_Cut_Forces(const Joint_Rec* joint, int k, int s, FILE* list, int level, int sketches, int intermediate,
                     int sub_kind);

// The geometry of that computation (angles and distances of Calc_Cut_Forces).
void Get_Cut_Geometry(const Joint_Rec* joint, int s, int sub_kind, Cut_Geometry_Rec* g);
