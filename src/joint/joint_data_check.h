// The one gate every joint passes before it is stored, shown or verified: the joint geometry
// is normalised in place (what the joint kind, connection or program variant does not allow
// is reset, ranges clamped, derived dimensions recomputed) and checked against the detailing
// rules, with the findings in the list (null: silent) and, on request, in message boxes.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// Set by the bolt-distance rules when the validity of the method is not ensured; the
// verification driver clears it before a run and prints its sentence once afterwards.
extern int Method_Validity_Warning_Pending;

// 1 when an error was found, else 0 (null geometry: 0). frame_corner_form is set for a frame
// corner of sub-kind 2; detail ≥ 1 prints the headings and ok lines.
int Check_Joint_Data(Joint_Geometry_Rec* geometry, int frame_corner_form, FILE* list, int detail, int popups);

// The silent normalisation steps, in the order the check runs them.
void Normalise_Joint_Kind_And_Variant(Joint_Geometry_Rec* geometry, int frame_corner_form);
void Normalise_Splice_Plate_Geometry(Joint_Geometry_Rec* geometry);
void Normalise_Splice_Contact(Joint_Geometry_Rec* geometry);
void Refresh_Joint_Side(Joint_Geometry_Rec* geometry, int side, int frame_corner_form);
void Align_Two_Sided_Row_Offsets(Joint_Geometry_Rec* geometry);
void Normalise_Column_And_Tension_Plate(Joint_Geometry_Rec* geometry);
