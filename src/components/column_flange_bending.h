// Basic component 4, the column flange in bending (EN 1993-1-8 6.2.6.4): a beam flange welded
// to an unstiffened column flange, or a bolted connection whose column flange is the flange
// of an equivalent T-stub, row by row and in groups of rows, with backing plates, transverse
// stiffeners and rows of two or four bolts.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk4_Version = 17;

int Gk4_Compute(Gk4_Rec* rec, FILE* list, int detail);
int Gk4_Init(Gk4_Rec* rec);
int Gk4_Check(Gk4_Rec* rec, FILE* list, int detail, int popup);
Gk4_Rec* Gk4_Clear_Results(Gk4_Rec* rec);
int Gk4_Take_Partial_Factors(Gk4_Rec* rec);
int Gk4_Init_Standard(Gk4_Rec* rec);
int Gk4_Copy(const Gk4_Rec* src, Gk4_Rec* dst);
int Gk4_Write(FILE* file, const Gk4_Rec* rec);
int Gk4_Read(FILE* file, Gk4_Rec* rec);
int Gk4_Print_Input(const Gk4_Rec* rec, FILE* list, int detail);

// The clear distance m_2 from row i to the zone of the nearest stiffener above or below it
// (0 when none counts). s[] and h[] have an entry at n_st, read as the end of the stiffeners.
double Calc_Row_Distance_To_Stiffener(int i, int n, const double* x, const double* h, int n_st, const double* s);

// The operations entry of component 4 in the component table.
extern const Basic_Component_Operations Gk4_Operations;
