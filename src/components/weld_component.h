// Basic component 19: the resistance of a weld between two plates by the welded connection
// (EN 1993-1-8 4.5): with the simplified method F_w,Rd per metre of weld, or of the effective
// length when the weld has one; with the directional method f_1w,d and f_2w,d. Fillet welds on
// both sides of a plate count twice. Used by the dispatcher and the rib and stiffener welds.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"
#include "elements/plate_record.h"
#include "profiles/steel_profile.h"

inline constexpr int Gk19_Version = 3;

int Gk19_Compute(Gk19_Rec* rec, FILE* list, int detail);
int Gk19_Init(Gk19_Rec* rec);
int Gk19_Check(Gk19_Rec* rec, FILE* list, int detail, int popup);
Gk19_Rec* Gk19_Clear_Results(Gk19_Rec* rec);
int Gk19_Take_Partial_Factors(Gk19_Rec* rec);
int Gk19_Init_Standard(Gk19_Rec* rec);
int Gk19_Copy(const Gk19_Rec* src, Gk19_Rec* dst);
int Gk19_Write(FILE* file, const Gk19_Rec* rec);
int Gk19_Read(FILE* file, Gk19_Rec* rec);
int Gk19_Print_Input(const Gk19_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk19_Operations;

// The verification of a triangular rib's welds as welded connections (EN 1993-1-8 4.5.3.3):
// each welded edge, along the column (throat a_1, length l_R − c_R) and along the beam (a_2,
// b_R − c_R), is a pair of fillet welds on both faces of the rib that carries the rib's force
// pair F and H = F·u/v (u = (l_R − c_R)/2 + c_R, v = (2/3)·(b_R − c_R) + c_R). 0 with the
// larger utilisation of the two edges in *U; 1 when an edge has no weld or no length, or its
// verification cannot be made. The signature is that of the rib's weld verifier; the section,
// the mode, the flags, the values and γM0 take no part.
int Verify_Triangular_Rib_Welds_As_Connections(Steel_Profile_Rec* section, int mode, int flag_1, int flag_2, double F,
                                               int flag_3, const Plate_Rec* rib, double c_R, double a_1, double a_2,
                                               double value_1, double gamma_M0, double gamma_M2, double* U,
                                               double value_2, FILE* list, int print);
