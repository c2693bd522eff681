// Basic component 10: bolts in tension, per bolt the smaller of the bolt's tension resistance
// and the punching resistance of the plate under head or nut, times the number of bolts.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk10_Version = 5;

int Gk10_Compute(Gk10_Rec* rec, FILE* list, int detail);
int Gk10_Init(Gk10_Rec* rec);
int Gk10_Check(Gk10_Rec* rec, FILE* list, int detail, int popup);
Gk10_Rec* Gk10_Clear_Results(Gk10_Rec* rec);
int Gk10_Take_Partial_Factors(Gk10_Rec* rec);
int Gk10_Init_Standard(Gk10_Rec* rec);
int Gk10_Copy(const Gk10_Rec* src, Gk10_Rec* dst);
int Gk10_Write(FILE* file, const Gk10_Rec* rec);
int Gk10_Read(FILE* file, Gk10_Rec* rec);
int Gk10_Print_Input(const Gk10_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk10_Operations;
