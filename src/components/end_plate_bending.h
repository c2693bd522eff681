// Basic component 5, the end plate in bending (EN 1993-1-8 6.2.6.5): the row in the
// extension beyond the tension flange and the rows between the beam flanges, each row and
// each group of consecutive rows between the flanges as an equivalent T-stub.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"
#include "components/row_groups.h"  // Reduce_Rows_To_Group, by which the rows are reduced to their groups

inline constexpr int Gk5_Rec_Version = 16;

// 1 when a T-stub cannot be determined or a governing resistance is below 0.001 N, else 0.
int Gk5_Compute(Gk5_Rec* rec, FILE* list, int detail);
int Gk5_Init(Gk5_Rec* rec);
// 0 valid, 1 invalid; normalises the record on the way.
int Gk5_Check(Gk5_Rec* rec, FILE* list, int detail, int popup);
Gk5_Rec* Gk5_Clear_Results(Gk5_Rec* rec);
int Gk5_Take_Partial_Factors(Gk5_Rec* rec);
int Gk5_Init_Standard(Gk5_Rec* rec);
int Gk5_Copy(const Gk5_Rec* src, Gk5_Rec* dst);
// 0 written; 1 for a null argument or a failed write.
int Gk5_Write(FILE* file, const Gk5_Rec* rec);
// 0 read; 1 for a short or newer file or row counts outside 0…20 (the record keeps what it
// held before).
int Gk5_Read(FILE* file, Gk5_Rec* rec);
int Gk5_Print_Input(const Gk5_Rec* rec, FILE* list, int detail);

// The operations entry of component 5 for the component table.
extern const Basic_Component_Operations Gk5_Operations;
