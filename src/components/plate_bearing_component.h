// Basic component 12: a plate in bearing on a pattern of n_s1 rows (in the load direction) of
// n_s2 bolts: every bolt with the end and edge distances its place in the pattern gives,
// summed.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk12_Version = 7;

int Gk12_Compute(Gk12_Rec* rec, FILE* list, int detail);
int Gk12_Init(Gk12_Rec* rec);
int Gk12_Check(Gk12_Rec* rec, FILE* list, int detail, int popup);
Gk12_Rec* Gk12_Clear_Results(Gk12_Rec* rec);
int Gk12_Take_Partial_Factors(Gk12_Rec* rec);
int Gk12_Init_Standard(Gk12_Rec* rec);
int Gk12_Copy(const Gk12_Rec* src, Gk12_Rec* dst);
int Gk12_Write(FILE* file, const Gk12_Rec* rec);
int Gk12_Read(FILE* file, Gk12_Rec* rec);
int Gk12_Print_Input(const Gk12_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk12_Operations;
