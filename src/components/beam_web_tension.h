// Basic component 8, beam web in tension (EN 1993-1-8 6.2.6.8): F_t,wb,Rd = b_eff,t,wb·t_wb·
// f_y,wb/γM0 (or with f_u/γM2), optionally limited by the weld between plate and web. The
// effective width is the T-stub length of the end plate (component 5) for the row.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk8_Rec_Version = 3;

int Gk8_Compute(Gk8_Rec* rec, FILE* list, int detail);
int Gk8_Init(Gk8_Rec* rec);
int Gk8_Check(Gk8_Rec* rec, FILE* list, int detail, int popup);
Gk8_Rec* Gk8_Clear_Results(Gk8_Rec* rec);
int Gk8_Take_Partial_Factors(Gk8_Rec* rec);
int Gk8_Init_Standard(Gk8_Rec* rec);
int Gk8_Copy(const Gk8_Rec* src, Gk8_Rec* dst);
// 0 written; 1 for a null argument or a failed write.
int Gk8_Write(FILE* file, const Gk8_Rec* rec);
// 0 read; 1 for a short file or a newer version (the record is then left as it was).
int Gk8_Read(FILE* file, Gk8_Rec* rec);
int Gk8_Print_Input(const Gk8_Rec* rec, FILE* list, int detail);

// The operations entry of component 8 for the component table.
extern const Basic_Component_Operations Gk8_Operations;
