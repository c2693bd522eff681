// The picture of the effective cross-section of a buckling check, drawn to the right of the
// list text that gives its values: the section with its effective flange widths, the
// ineffective web zone, the centroid axes and the dimensions of the effective web parts.
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

struct Effective_Section_Rec {
  double b_eff_fo = 0, b_eff_fu = 0;  // effective flange widths; at most 0.001: the full width
  double z_s = 0;                     // centroid of the section with the effective flanges
  double z_s_eff = 0;                 // centroid of the effective section, from the top
  double z_ni = 0, h_ni = 0;          // centre and length of the ineffective web zone
  double s_o = 0, s_u = 0;            // transitions web–flange (root radius or weld leg)
};

// The text of the values stands in the list from `stored` on (slot 1 of the list's stored
// positions); the picture goes beside it and the list goes on below both. Nothing for a
// section that has no size.
void Draw_Effective_Section_Picture(FILE* list, const Steel_Profile_Rec& profile, const Effective_Section_Rec& e);
