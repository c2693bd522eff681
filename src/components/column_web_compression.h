// Basic component 2: the column web in transverse compression (EN 1993-1-8 6.2.6.2), with
// supplementary web plates, partial-depth web stiffeners (patch loading, EN 1993-1-5
// section 6) or full-depth transverse stiffeners verified as a compression member (EN 1993-1-5
// section 9, buckling curve c).
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk2_Version = 6;

int Gk2_Compute(Gk2_Rec* rec, FILE* list, int detail);
int Gk2_Init(Gk2_Rec* rec);
int Gk2_Check(Gk2_Rec* rec, FILE* list, int detail, int popup);
Gk2_Rec* Gk2_Clear_Results(Gk2_Rec* rec);
int Gk2_Take_Partial_Factors(Gk2_Rec* rec);
int Gk2_Init_Standard(Gk2_Rec* rec);
int Gk2_Copy(const Gk2_Rec* src, Gk2_Rec* dst);
int Gk2_Write(FILE* file, const Gk2_Rec* rec);
int Gk2_Read(FILE* file, Gk2_Rec* rec);
int Gk2_Print_Input(const Gk2_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk2_Operations;
