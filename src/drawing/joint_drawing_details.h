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

// Views of the end-plate details: 2 the plate from the front with its bolts, the row numbers
// for tension at the top and at the bottom and the member behind it (an end-plate side only),
// 4 the beam side, 8 the haunch (a rolled haunch only), 16 the column side.
inline constexpr int End_Plate_View_Front = 2;
inline constexpr int End_Plate_View_Beam = 4;
inline constexpr int End_Plate_View_Haunch = 8;
inline constexpr int End_Plate_View_Column = 16;

// The end plate of one side (a welded splice or mitred corner: the joint's head plate). Without
// a list and with u of 0.001 or more, the front view's plate, layer, member and bolts go into
// the open picture, the member's top edge at (x0, y0); plot: also choose the plot file's layers
// and pens. With a list each view is a picture of its own in a row; x0 above 0 is the left
// margin at which the row goes on beside an earlier picture (which wrote the heading). Returns
// the centimetres across its pictures took (0 when none).
double Print_End_Plate_Details(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double x0, double y0,
                               double u, int side, const void* replacement, FILE* list, int mode, int plot);

// Options of the splice-plate plan: 4 draws a flange set's inner plates.
inline constexpr int Splice_View_Inner_Plates = 4;
// Selectors of the set: 0 top flange "Obergurt", 1 web "Steg", 2 bottom flange "Untergurt".
//
// The plan of one splice-plate set as a picture of its own at u mm per cm, the plate centred in
// the common extents E_x × E_y of the joint's plans; gap is the butt gap between the beam ends.
// Nothing without a list, with u below 0.001, or for a set with neither plate flag.
void Print_Splice_Plate_View(int fill_colour, int fill_code, const Splice_Plate_Set_Rec* set, double u, double E_x,
                             double E_y, double gap, int selector, FILE* list, int options);
