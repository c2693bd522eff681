// Basic component 3, column web in transverse tension (EN 1993-1-8 6.2.6.3): F_t,wc,Rd =
// ω·b_eff,t,wc·t_w,eff·f_y,wc/γM0 with b_eff,t,wc of 6.2.6.3(3) for a welded beam flange (reduced
// near the column end), or the T-stub length of the column flange (component 4) for a bolted
// connection; supplementary web plates by the kind of their welds (6.2.6.3(8)), ω of Table
// 6.3; with transverse stiffeners of a welded flange the stiffeners carry the tension.
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"

inline constexpr int Gk3_Rec_Version = 5;

int Gk3_Compute(Gk3_Rec* rec, FILE* list, int detail);
int Gk3_Init(Gk3_Rec* rec);
int Gk3_Check(Gk3_Rec* rec, FILE* list, int detail, int popup);
Gk3_Rec* Gk3_Clear_Results(Gk3_Rec* rec);
int Gk3_Take_Partial_Factors(Gk3_Rec* rec);
int Gk3_Init_Standard(Gk3_Rec* rec);
int Gk3_Copy(const Gk3_Rec* src, Gk3_Rec* dst);
// 0 written; nonzero for a null argument or a failed write.
int Gk3_Write(FILE* file, const Gk3_Rec* rec);
// 0 read; 1 for a short file or a newer version (the record is then left as it was).
int Gk3_Read(FILE* file, Gk3_Rec* rec);
int Gk3_Print_Input(const Gk3_Rec* rec, FILE* list, int detail);

// The effective width of a welded beam flange at the distance e from the column end (e ≤
// 0.001: no end near it); *s_c_used receives the s_c that enters (s_c or s_c/2).
double Calc_Gk3_Welded_Effective_Width(double t_fb, double a_b, double t_fc, double s_c, double e, double* s_c_used);

// The operations entry of component 3 for the component table.
extern const Basic_Component_Operations Gk3_Operations;
