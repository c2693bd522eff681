// The splice plates of one position of a splice-plate (cover-plate) joint: the top flange,
// the web or the bottom flange, with the outer and inner plates and one bolt pattern for the
// left and one for the right beam. The joint record holds three sets by value, so this header
// includes nothing above the element records.
#pragma once

#include <cstdio>

#include "elements/fastener_record.h"
#include "elements/plate_record.h"

// Splice_Set_Index
inline constexpr int Splice_Set_Top_Flange = 0;
inline constexpr int Splice_Set_Web = 1;
inline constexpr int Splice_Set_Bottom_Flange = 2;

// The bolts of one beam side. Direction 1 runs along the beam axis, direction 2 across it
// (for a flange: across the flange width, counted on each side of the web).
struct Splice_Bolt_Pattern_Rec {
  int n_r1;                   // bolts one behind another in direction 1
  int n_r2;                   // bolt rows in direction 2 (flange: per side of the web)
  int thread_in_shear_plane;  // 1 = the thread lies in the shear plane
  Fastener_Rec fastener;
  double e1;   // end distance in direction 1
  double p1;   // pitch in direction 1 (n_r1 > 1)
  double e2;   // edge distance in direction 2
  double p2;   // pitch in direction 2 (n_r2 > 1)
  double e11;  // derived: innermost bolt to the beam end
  double e22;  // derived: last row to the opposite plate edge
};

struct Splice_Plate_Set_Rec {
  int has_plates;        // 0 = no plates here; every check skips the set
  int has_inner_plates;  // flanges: inner plates beside the web
  Plate_Rec outer_plate;
  Plate_Rec inner_plate;
  Splice_Bolt_Pattern_Rec bolts_left;
  Splice_Bolt_Pattern_Rec bolts_right;
  int edges_chamfered;  // web: the plate edges follow the root fillets
  // Derived by the dimension check; copied, neither compared nor stored.
  double filler_outer;
  double filler_inner;
  double w1;
  double w2;
};

void Clear_Splice_Plate_Set(Splice_Plate_Set_Rec* set);
void Init_Splice_Plate_Set(Splice_Plate_Set_Rec* set, int index);
void Copy_Splice_Plate_Set(const Splice_Plate_Set_Rec* source, Splice_Plate_Set_Rec* destination);
// 1 when equal (derived fields not compared; distances within 0.01 mm), else 0.
int Compare_Splice_Plate_Sets(const Splice_Plate_Set_Rec* a, const Splice_Plate_Set_Rec* b);
void Copy_Splice_Plate_Layout(const Splice_Bolt_Pattern_Rec* source, Splice_Bolt_Pattern_Rec* destination);
int Compare_Splice_Plate_Layouts(const Splice_Bolt_Pattern_Rec* a, const Splice_Bolt_Pattern_Rec* b);
// 0, or 1 for a missing file or set or a failed write.
int Write_Splice_Plate_Set(FILE* file, const Splice_Plate_Set_Rec* set);
int Write_Splice_Bolt_Pattern(FILE* file, const Splice_Bolt_Pattern_Rec* pattern);
// The block has no version of its own: the project file's data version gates it. 0, or 1 for
// a missing file or set or a value that cannot be read.
int Read_Splice_Plate_Set(FILE* file, Splice_Plate_Set_Rec* set, int data_version);
