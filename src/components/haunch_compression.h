// Basic component 20: a haunched beam in compression (EN 1993-1-8 6.2.6.7): the haunch–column
// part as one welded I-section through component 7, projected with cos α_v, and the
// haunch–beam part, the haunch flange pressing on the beam web, through component 2,
// projected with cot α_v. Under the German annex only the haunch flange counts plastically.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk20_Version = 6;

int Gk20_Compute(Gk20_Rec* rec, FILE* list, int detail);
int Gk20_Init(Gk20_Rec* rec);
int Gk20_Check(Gk20_Rec* rec, FILE* list, int additional_info, int popup);
Gk20_Rec* Gk20_Clear_Results(Gk20_Rec* rec);
int Gk20_Take_Partial_Factors(Gk20_Rec* rec);
int Gk20_Init_Standard(Gk20_Rec* rec);
int Gk20_Copy(const Gk20_Rec* src, Gk20_Rec* dst);
int Gk20_Write(FILE* file, const Gk20_Rec* rec);
int Gk20_Read(FILE* file, Gk20_Rec* rec);
int Gk20_Print_Input(const Gk20_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk20_Operations;
