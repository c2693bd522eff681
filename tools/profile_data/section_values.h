// Section values of rolled sections worked out from their dimensions.
//
// A section is drawn as closed outlines in its own plane, y to the right from the left edge
// and z up from the bottom edge, lengths in mm. Corners carry their radii (root fillets fill
// a re-entrant corner, toe and corner radii cut an outer one); arcs are followed by short
// chords (256 per quarter circle, which changes a fillet's area by less than 1e-5 of it).
// Holes are outlines running clockwise. Area, first and second moments follow from the outline
// by Green's theorem; plastic moduli from the equal-area axes found by bisection, with the
// section cut by Sutherland-Hodgman clipping.
#pragma once

#include <vector>

struct Section_Point {
  double y, z;
};

struct Section_Corner {
  double y, z;
  double radius;  // 0: sharp
};

using Section_Outline = std::vector<Section_Point>;

// The outline of a corner polygon with every corner of non-zero radius rounded.
Section_Outline Round_Corners(const std::vector<Section_Corner>& corners);

struct Section_Values {
  double A = 0;             // mm²
  double y_c = 0, z_c = 0;  // centroid from the left and the bottom edge, mm
  double I_y = 0, I_z = 0, I_yz = 0;  // about the centroid, y horizontal, z up, mm⁴
  double I_1 = 0, I_2 = 0;  // principal second moments, mm⁴
  double alpha = 0;         // angle of the major principal axis from y towards z, radians
  double W_1_top = 0, W_1_bottom = 0;  // elastic moduli about the major axis, mm³
  double W_2_left = 0, W_2_right = 0;  // elastic moduli about the minor axis, mm³
  double W_pl_y = 0, W_pl_z = 0;       // plastic moduli about horizontal and vertical axes, mm³
};

Section_Values Calc_Outline_Section_Values(const std::vector<Section_Outline>& outlines);
