// Whether the backing plates of a bolted column flange are backing plates that its T-stubs may
// count (EN 1993-1-8 6.2.4.3).
#pragma once

#include <cstdio>

#include "components/component_records.h"

// What a backing plate must reach: across the flange from its edge to within 3 mm of the toe
// of the root radius (or of the web weld), b_bp ≥ (b_fc − t_wc)/2 − s_c − 3 mm; along the
// column beyond the outermost rows in tension, l_bp ≥ their distance apart + d_w, so that the
// washers of those rows bear on it.
struct Backing_Plate_Reach {
  double b_needed = 0.0, l_needed = 0.0;
  bool wide_enough = false, long_enough = false;
  bool Counts() const { return wide_enough && long_enough; }
};
Backing_Plate_Reach Get_Backing_Plate_Reach(const Gk4_Rec* rec);

// True when the record's backing plates count in mode 1. When they are switched on but do not
// reach, the record keeps what they must reach and the list (when given) says why they are left
// out.
bool Gk4_Backing_Plate_Counts(Gk4_Rec* rec, FILE* list);
// The lines that say why backing plates of b × l are left out; nothing without a list.
void Print_Backing_Plates_Left_Out(FILE* list, double b, double l, double b_needed, double l_needed);
