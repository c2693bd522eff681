// Basic component 15: an end plate on a thermal separation layer (an elastomeric bearing pad
// between the end plate and the opposite plate, designed by the pad's building approval).
// The layer analysis under the characteristic forces gives the effective compressed length,
// the mean compressive stress, the shape factor and the allowable stress of the approval;
// the bolts in the compressed zone are verified as pins for the design shear; the component's
// resistance is the compression resistance F_c,e,Rd of the layer under the compressed flange.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk15_Version = 2;

int Gk15_Compute(Gk15_Rec* rec, FILE* list, int detail);
int Gk15_Init(Gk15_Rec* rec);
int Gk15_Check(Gk15_Rec* rec, FILE* list, int detail, int popup);
Gk15_Rec* Gk15_Clear_Results(Gk15_Rec* rec);
int Gk15_Take_Partial_Factors(Gk15_Rec* rec);
int Gk15_Init_Standard(Gk15_Rec* rec);
int Gk15_Copy(const Gk15_Rec* src, Gk15_Rec* dst);
int Gk15_Write(FILE* file, const Gk15_Rec* rec);
// 1 when a value is missing or the row count lies outside 0 … 20.
int Gk15_Read(FILE* file, Gk15_Rec* rec);
int Gk15_Print_Input(const Gk15_Rec* rec, FILE* list, int detail);

// The effective compressed length h_m of the layer (mm); 0 when the layer carries no
// compression; −1 when the layer or the bolts fail. Writes σ_m,zul, η and the bolts'
// utilisation into the record.
double Analyse_Separation_Layer(Gk15_Rec* rec, FILE* list, int detail);

extern const Basic_Component_Operations Gk15_Operations;
