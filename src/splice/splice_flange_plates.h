// One flange (top or bottom) of one beam side of a splice-plate joint for one load
// combination: the beam flange's stress at the joint, the outer plate, the inner plates and the
// beam flange under the plates as plates in tension or compression, and the bolts in shear and
// in bearing on every ply.
#pragma once

#include <cstdio>

struct Joint_Geometry_Rec;
struct Load_Case_Result_Rec;
struct Section_Stress_Triple;

inline constexpr int Splice_Flange_Top = 1;
inline constexpr int Splice_Flange_Bottom = 3;

// At most this many bolts through one flange side (both sides of the web together hold
// twice as many).
inline constexpr int Splice_Max_Flange_Bolts = 50;

// side: 0 left beam (results in block 0), 1 right beam (block 1). 0 when every component passed
// its input check and was computed, whatever the utilisations; 1 otherwise.
int Verify_Splice_Flange_Plates(const Joint_Geometry_Rec* g, const Section_Stress_Triple* stresses,
                                Load_Case_Result_Rec* result, double gamma_M0, double gamma_M2, double gamma_M3,
                                int side, int flange, FILE* list, int detail, int sketches, int additional_info,
                                int intermediate);
