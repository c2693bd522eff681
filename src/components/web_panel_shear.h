// Basic component 1: the column web panel in shear (EN 1993-1-8 6.2.6.1), with one
// supplementary web plate and its welds, and transverse stiffeners that frame the panel with
// the column flanges (V_wp,add,Rd).
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk1_Version = 3;

// 0 computed, 1 V_wp,Rd below 0.001 N, 2 the web is too slender for the method (d_c/t_w > 69ε).
int Gk1_Compute(Gk1_Rec* rec, FILE* list, int detail);
int Gk1_Init(Gk1_Rec* rec);
int Gk1_Check(Gk1_Rec* rec, FILE* list, int detail, int popup);
Gk1_Rec* Gk1_Clear_Results(Gk1_Rec* rec);
int Gk1_Take_Partial_Factors(Gk1_Rec* rec);
int Gk1_Init_Standard(Gk1_Rec* rec);
int Gk1_Copy(const Gk1_Rec* src, Gk1_Rec* dst);
int Gk1_Write(FILE* file, const Gk1_Rec* rec);
int Gk1_Read(FILE* file, Gk1_Rec* rec);
// with_widths: the effective widths and the flange values even without web plates.
int Gk1_Print_Input(const Gk1_Rec* rec, FILE* list, int detail, int with_widths);

extern const Basic_Component_Operations Gk1_Operations;
