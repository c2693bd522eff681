// The elastic normal stresses of the cross-section at a splice-plate joint, with the bolt
// holes of the splice plates deducted: of one beam (beam mode) or of one web splice plate
// (plate mode), at the web ends (plate edges) and in both flanges.
#pragma once

#include <cstdio>

struct Joint_Geometry_Rec;
struct Steel_Profile_Rec;

// N/mm², compression negative: [0] web ends or plate edges, [1] top flange, [2] bottom flange;
// each the value of larger magnitude of its point pair.
struct Section_Stress_Triple {
  double sigma[3];
};

// side: 1 right beam (bolts_right), 0 left beam (bolts_left). N in N (tension positive), M in
// N·mm about the gross centroid. 0 on success, 1 when the section or its stresses cannot be
// determined (a profile class without stress points, holes that do not fit).
int Calc_Splice_Section_Stresses(const Joint_Geometry_Rec* g, int side, Section_Stress_Triple* out, double N, double M,
                                 int plate_mode, FILE* list, int level, int intermediate);

// Whether the section has the stress points of the method: I sections and flat bars.
bool Splice_Section_Has_Stress_Points(const Steel_Profile_Rec* profile);
