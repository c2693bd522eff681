// Basic component 9: a rectangular plate in tension (gross and net section), compression (by
// its cross-section class, class 4 with an effective width) and shear (gross and net shear
// area). Used by the local plate checks, the splice plates and the weld printouts.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk9_Version = 4;

int Gk9_Compute(Gk9_Rec* rec, FILE* list, int detail);
int Gk9_Init(Gk9_Rec* rec);
int Gk9_Check(Gk9_Rec* rec, FILE* list, int detail, int popup);
Gk9_Rec* Gk9_Clear_Results(Gk9_Rec* rec);
int Gk9_Take_Partial_Factors(Gk9_Rec* rec);
int Gk9_Init_Standard(Gk9_Rec* rec);
int Gk9_Copy(const Gk9_Rec* src, Gk9_Rec* dst);
int Gk9_Write(FILE* file, const Gk9_Rec* rec);
int Gk9_Read(FILE* file, Gk9_Rec* rec);
int Gk9_Print_Input(const Gk9_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk9_Operations;
