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

// The flange cleats of one side (0 right, 1 left). Without a list (u 0.001 or more), into the
// open picture: the cleat in the elevation's plane with its heel at (x0, y0) on the column's face
// and the beam's flange, with the backing plate and the bolts; the cleat as seen in the beam's
// section centred at x0 with the beam flange's face at y0. With a list, the two views as
// pictures of their own in a row under "Details". Returns the centimetres across the picture of
// the elevation view takes, 0 when none was opened.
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

// The section through one side's connection as the picture that opens the side's detail row:
// the beam cut at the face with the column's flange behind it and the welds around it, or the
// column cut at the beam's flange under a horizontal connection plane. Without a list (u 0.001
// or more) the member alone goes into the open picture at the origin. Returns the centimetres
// across its picture takes (scale·W + 2), 0 when it drew none.
double Print_Connection_Section_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double u,
                                       int side, const void* replacement, FILE* list);

// The end plate of a bolted end-plate splice in the beam of a welded frame corner (variant 1),
// as a picture titled "Stirnblechstoß" in the side's detail row at the left margin given (cm);
// without a list (u 0.001 or more) into the open picture, the plate centred at x = left. Returns
// the centimetres across its picture takes (0 when none).
double Print_End_Plate_Splice_Detail(int fill_colour, int fill_code, const Joint_Geometry_Rec* g, double left,
                                     double u, int side, const void* replacement, FILE* list);
