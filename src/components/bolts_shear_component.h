// Basic component 11: bolts in shear, as a bearing-type connection per shear plane
// (category A) or by the slip resistance of preloaded slip-resistant bolts (category C),
// and on request the tension resistance of the same bolts.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk11_Version = 8;
// Bit of `shear_plane_options`: the thread lies in the shear plane.
inline constexpr int Gk11_Thread_In_Shear_Plane = 4;

int Gk11_Compute(Gk11_Rec* rec, FILE* list, int detail);
int Gk11_Init(Gk11_Rec* rec);
int Gk11_Check(Gk11_Rec* rec, FILE* list, int detail, int popup);
Gk11_Rec* Gk11_Clear_Results(Gk11_Rec* rec);
int Gk11_Take_Partial_Factors(Gk11_Rec* rec);
int Gk11_Init_Standard(Gk11_Rec* rec);
int Gk11_Copy(const Gk11_Rec* src, Gk11_Rec* dst);
int Gk11_Write(FILE* file, const Gk11_Rec* rec);
int Gk11_Read(FILE* file, Gk11_Rec* rec);
int Gk11_Print_Input(const Gk11_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk11_Operations;
