// Section values of a steel profile from its thin-walled model: area, centroid, second
// moments, torsion and warping constants, principal angle, shear centre and, while switched
// on, the plastic section moduli (mm-based units in the record).
#pragma once

#include "profiles/profile_section_model.h"

extern int Calc_Plastic_Moduli_Flag;

// Switches the plastic moduli on or off for the following calculations; returns value.
int Set_Calc_Plastic_Moduli(int value);

// 0 success; 1 or the model calculation's code on failure. The additions go to the builder.
// The values of a plain profile (no additions, no stress points) are kept in a small memo
// keyed by every dimension and switch they depend on, and served from it when asked again;
// the thin-walled model is then left as it stands, so the values are to be read from the
// record, never from the model, after the call.
int Calc_Profile_Section_Values(Steel_Profile_Rec* profile, const Profile_Attachment_Block* blocks,
                                const Profile_Hole_Row* holes, int mirror, int point_count,
                                Profile_Stress_Point* points);

// Empties the memo of plain-profile values (at the start of a joint run, and for tests).
void Clear_Profile_Section_Values_Memo();
