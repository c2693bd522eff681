// The detail views of the joint drawing's connections. Each draws either inline, into the
// picture the caller has open (no list), at the origin and scale it gives, or, with a list, as
// pictures of their own below the elevation.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// Mode bits of the flange-cleat detail: 2 the cleat in the elevation's plane, 4 as seen in the
// beam's section, 8 the cleat at the beam's lower flange.
inline constexpr int Cleat_View_Elevation = 2;
inline constexpr int Cleat_View_Section = 4;
inline constexpr int Cleat_Lower = 8;

// The flange cleats of one side (0 right, 1 left): inline, the angle's heel at (x0, y0) on the
// column's face and the beam's flange, with the backing plate and the bolts. Returns the width
// in centimetres a picture of the elevation view takes, 0 when none was opened (always inline;
// the pictures of their own come with the detail views below the elevation).
double Print_Flange_Cleat_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double x0, double y0,
                                 double u, int side, FILE* list, int mode);
