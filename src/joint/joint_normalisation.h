// The column and the beam members brought into a consistent state before a joint is checked,
// printed or computed: values left at 0 derived from the profiles, stiffeners cut to what
// fits, weld throats raised to the minimum, impossible haunches switched off, and the section
// at the joint face of a haunched or inclined beam derived. Findings go to the list (null:
// none) and, with the popup flag, into message boxes.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// The column profile and the column fields of the geometry. 0, or nonzero when the profile,
// a plate check or the web-plate rules failed.
int Normalise_Column_Data(Joint_Geometry_Rec* geometry, int dimension_check, FILE* list, int detail, int popup);
// A beam member; with a column-mode flag set it is the column-like member of a frame corner of
// sub-kind 2 and is checked with the column profile. 0, or 1 when a check failed.
int Normalise_Joint_Member_Data(Beam_Member_Rec* member, int dimension_check, int column_mode, int column_mode_2,
                                const Steel_Profile_Rec* column, FILE* list, int detail, int popup);
// 0 when the profile's class belongs to one of the groups (list ends with −1), else 1 with
// "Es sind nur … zugelassen!" in the list and, with the popup flag, in a box.
int Check_Profile_Type_Allowed(Steel_Profile_Rec* profile, const int* groups, FILE* list, int popup, const char* prefix);
