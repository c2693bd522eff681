// Section values of a steel profile from its thin-walled model: area, centroid, second
// moments, torsion and warping constants, principal angle, shear centre and, while switched
// on, the plastic section moduli (mm-based units in the record).
#pragma once

#include "profiles/profile_section_model.h"

extern int Calc_Plastic_Moduli_Flag;

// Switches the plastic moduli on or off for the following calculations; returns value.
int Set_Calc_Plastic_Moduli(int value);

// 0 success; 1 or the model calculation's code on failure. The additions go to the builder.
int Calc_Profile_Section_Values(Steel_Profile_Rec* profile, const Profile_Attachment_Block* blocks,
                                const Profile_Hole_Row* holes, int mirror, int point_count,
                                Profile_Stress_Point* points);
