// Basic component 7: the compression flange of a member with the adjacent compression zone
// of its web, F_c,fb,Rd = M_c,Rd/(h − t_f) (EN 1993-1-8 6.2.6.7), the moment resistance by
// cross-section class and reduced for high shear (EN 1993-1-1 6.2.8), optionally limited by
// the flange welds.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk7_Version = 4;

int Gk7_Compute(Gk7_Rec* rec, FILE* list, int detail);
int Gk7_Init(Gk7_Rec* rec);
// Besides the input rules: invalid when h − t_f ≤ 0.01 mm (the lever arm would vanish).
int Gk7_Check(Gk7_Rec* rec, FILE* list, int detail, int popup);
Gk7_Rec* Gk7_Clear_Results(Gk7_Rec* rec);
// After Compute: the shear alone left the section no yield strength (|V_Ed| ≥ V_pl,Rd), a
// failure by the load rather than by the data.
bool Gk7_Failed_By_Shear(const Gk7_Rec* rec);
int Gk7_Take_Partial_Factors(Gk7_Rec* rec);
int Gk7_Init_Standard(Gk7_Rec* rec);
int Gk7_Copy(const Gk7_Rec* src, Gk7_Rec* dst);
int Gk7_Write(FILE* file, const Gk7_Rec* rec);
int Gk7_Read(FILE* file, Gk7_Rec* rec);
int Gk7_Print_Input(const Gk7_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk7_Operations;
