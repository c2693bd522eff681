// The split of a beam's internal forces at a splice-plate joint onto the top flange, the web
// and the bottom flange: by the stiffnesses of the splice plates or of the beam's own plates,
// through the line cross-section of those plates.
#pragma once

#include <cstdio>

struct Steel_Profile_Rec;
struct Splice_Plate_Set_Rec;

// The five parts: N_fo, N_w, M_w (N·mm), V_w, N_fu (N, tension positive).
struct Splice_Part_Forces {
  double N_fo, N_w, M_w, V_w, N_fu;
};

// A flange taken by contact carries its compression through the beam's own flange (no inner
// plates). 0 on success, nonzero when the line cross-section could not be verified (then all
// five forces are 0).
int Split_Forces_By_Plates(const Steel_Profile_Rec* beam, const Splice_Plate_Set_Rec* top,
                           const Splice_Plate_Set_Rec* web, const Splice_Plate_Set_Rec* bottom, int top_by_contact,
                           int bottom_by_contact, double N, double M_y, double V_z, Splice_Part_Forces* out, FILE* list,
                           int level, int sketches);
int Split_Forces_By_Profile(const Steel_Profile_Rec* beam, int top_verified, int web_has_plates, int bottom_verified,
                            double N, double M_y, double V_z, Splice_Part_Forces* out, FILE* list, int level,
                            int sketches);
