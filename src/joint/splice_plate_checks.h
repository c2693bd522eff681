// The two checks of one splice-plate set that the joint data check runs: the plates against
// the two beams (which also derives the set's e11, e22, w1, w2 and filler thicknesses) and the
// bolts with their edge and hole distances per beam side. Both report into the list (null:
// silent) and, on request, in message boxes; 1 when the input is not usable, else 0.
// Lengths in mm, z downwards.
#pragma once

#include <cstdio>

struct Splice_Plate_Set_Rec;
struct Steel_Profile_Rec;

// dz: how far the right beam's centroid lies below the left one's; z_w: how far the centre of
// the web plates lies below the left beam's centroid; gap: between the beam ends. Either
// profile may be null: the profile-dependent parts then do not run.
int Check_Splice_Plate_Dimensions(Splice_Plate_Set_Rec* set, const Steel_Profile_Rec* left,
                                  const Steel_Profile_Rec* right, double dz, double z_w, double gap, int index,
                                  FILE* list, int popup, int detail, const char* label);
int Check_Splice_Bolt_Distances(Splice_Plate_Set_Rec* set, const Steel_Profile_Rec* left,
                                const Steel_Profile_Rec* right, int index, FILE* list, int popup, int detail);
