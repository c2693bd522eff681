// Basic component 6, flange cleat in bending (EN 1993-1-8 6.2.6.6): one row of an
// equivalent T-stub in leg 1 of the angle with Σl_eff = 0.5·b_a for both yield modes,
// optionally limited by the bending of leg 1 at its root.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk6_Rec_Version = 6;

int Gk6_Compute(Gk6_Rec* rec, FILE* list, int detail);
int Gk6_Init(Gk6_Rec* rec);
int Gk6_Check(Gk6_Rec* rec, FILE* list, int detail, int popup);
Gk6_Rec* Gk6_Clear_Results(Gk6_Rec* rec);
int Gk6_Take_Partial_Factors(Gk6_Rec* rec);
int Gk6_Init_Standard(Gk6_Rec* rec);
int Gk6_Copy(const Gk6_Rec* src, Gk6_Rec* dst);
// 0 written; nonzero for a null argument or a failed write.
int Gk6_Write(FILE* file, const Gk6_Rec* rec);
// 0 read; 1 for a short file or a newer version (the record is then left as it was).
int Gk6_Read(FILE* file, Gk6_Rec* rec);
int Gk6_Print_Input(const Gk6_Rec* rec, FILE* list, int detail);

// The distance m of the bolt axis from leg 2 (EN 1993-1-8 Figure 6.13).
double Calc_Gk6_Distance_m(double l_1a, double t_1a, double t_2a, double r_a, double g_a, double e_1);

// The operations entry of component 6 for the component table.
extern const Basic_Component_Operations Gk6_Operations;
