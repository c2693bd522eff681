// The dimensions the joint data check derives from the entered ones: end-plate overhangs and
// height, zone counts, pitches and end distances of the bolt rows, the row tables, the bolt
// gauge, the separation layer, the filler plate and the preload of a side; at joint level the
// head-plate flag, the stiffener lines on the column, the intermediate stiffeners and the
// distance of the beam stiffeners. Null geometry or a side outside 0/1: nothing happens.
// Degenerate dimensions (zero depths, angles near 90°) leave the value finite.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// Cleats carry no slope; the haunch-on-both-sides flag only where the joint offers it.
void Derive_Side_Slopes(Joint_Geometry_Rec* geometry, int side);
// The intermediate plate of a welded beam splice and of a welded frame corner of sub-kind 3
// (thickness 0.1 mm or less: no plate).
void Derive_Intermediate_Plate(Joint_Geometry_Rec* geometry, int side);
// h_p,o, h_p,u clamped and h_p from the depth of the connected section.
void Derive_End_Plate_Height(Joint_Geometry_Rec* geometry, int side, int frame_corner_form);
// Zone counts, pitches, e_u, w, the four-bolt-row zones of a beam splice and the row tables.
void Derive_Bolt_Rows(Joint_Geometry_Rec* geometry, int side);
// e_2 kept so that the washer fits between the web and the plate edge.
void Clamp_Bolt_Gauge(Joint_Geometry_Rec* geometry, int side);
// Separation layer thickness, width and length from the end plate.
void Derive_Separation_Layer(Joint_Geometry_Rec* geometry, int side);
// Kinds, opening angles and full-penetration flags of the side's three welds.
void Derive_Side_Welds(Joint_Geometry_Rec* geometry, int side);
// Filler plate width and length from the bolts.
void Derive_Filler_Plate(Joint_Geometry_Rec* geometry, int side);
// F_p,C from the bolts' preload options.
void Derive_Side_Preload(Joint_Geometry_Rec* geometry, int side);

// Frame corner of sub-kind 1: the head plate becomes effective when it is deeper than h_p,o.
void Derive_Head_Plate_Flag(Joint_Geometry_Rec* geometry);
// d_st, the stiffener position (depth of the upper line below side 0's beam top), d_sto,
// d_stu and the flags of the column stiffener lines.
void Derive_Column_Stiffener_Lines(Joint_Geometry_Rec* geometry);
// Intermediate stiffeners kept 3·t clear of the other stiffener lines.
void Derive_Intermediate_Stiffeners(Joint_Geometry_Rec* geometry);
// The beam's d_st between the column flanges.
void Derive_Beam_Stiffener_Distance(Joint_Geometry_Rec* geometry);
// Supplementary web plates of the column and of the beams no longer than their web panel,
// checked against the detailing rules (findings in the list, no box). At detail 2 a column
// web-plate length that was not entered is printed.
void Derive_Web_Plate_Lengths(Joint_Geometry_Rec* geometry, FILE* list, int detail);
void Derive_Beam_Web_Plate_Lengths(Joint_Geometry_Rec* geometry, FILE* list);
