// The web of one beam side of a splice-plate joint for one load combination: the beam web's
// stresses at the joint, the two web plates (at the critical crack line in bending, else as
// plates in tension, compression and shear), the beam web as a plate, and the bolts through
// the web in shear, in bearing per ply and direction, and the shear at the middle of the bolt
// pattern.
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Load_Case_Result_Rec;
struct Section_Stress_Triple;

// At most this many bolts through one beam's web.
inline constexpr int Splice_Max_Web_Bolts = 100;

// side: 0 left beam (results in block 0), 1 right beam (block 1); e_w: the middle of the beam
// web below the left beam's centroid. 0, or 1 when the side fails.
int Verify_Splice_Web_Plates(const Joint_Rec* joint, int side, double e_w, Section_Stress_Triple* stresses,
                             Load_Case_Result_Rec* result, FILE* list, int popup);
