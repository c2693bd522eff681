// The splice fields of one side block of a load combination's results: one group of twelve
// values each for the top flange, the web and the bottom flange, then the utilisations of the
// cut cross-section (stresses and c/t), and whether the method applies to the side's beam at
// all. The side's own utilisation is the block's
// u_splice_plates (−1 when the side was not verified).
#pragma once

#include <cstdint>

#include "foundation/utilisation_verdicts.h"

struct Splice_Group_Result_Rec {
  double N;  // N_fo, N_w or N_fu (N, tension positive)
  double M;  // web: M_y,w (N·mm)
  double V;  // web: V_z,w (N)
  double u_sigma;    // beam flange or web normal stress
  double u_tau;      // web shear stress
  double u_sigma_v;  // web equivalent stress
  double u_stress;   // the stress check ("Spannungen")
  double u_plates;   // outer plate and beam flange under it, or the web plates and the web
  double u_inner_plates;
  double u_bolts_shear;  // and the shear at the middle of a web bolt pattern
  double u_bearing;
  double u_group;  // the largest of the group's members
};

inline constexpr int Splice_Group_Top = 0;
inline constexpr int Splice_Group_Web = 1;
inline constexpr int Splice_Group_Bottom = 2;

struct Splice_Plate_Results_Rec {
  Splice_Group_Result_Rec groups[3];  // top flange, web, bottom flange
  double u_cut_sigma;
  double u_cut_ct;
  // The beam's section is none the method covers (I sections and flat bars): the combination
  // is shown as "not applicable" rather than with values.
  int32_t method_not_applicable;
};

// A check's utilisation raises a field: a value below −0.1 marks "not determined" and wins
// every comparison (a field holding one keeps it).
inline void Raise_Splice_Field(double* field, double u) {
  if (*field < -0.1) return;
  if (u < -0.1 || u > *field) *field = u;
}

// A utilisation just above 1 (within the tolerance every check shares) counts as 1.
inline double Round_Splice_Utilisation(double u) { return Tolerated_Utilisation(u); }
