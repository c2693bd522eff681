// The joint assembly of one connection side and one load combination: from the basic
// components' results in the side's block, the effective tension resistance F_tr,Rd of every
// bolt row (EN 1993-1-8 6.2.7.2 (6) to (9)), of the single tension row of a flange-cleat
// connection and of the tension flange of a welded connection, and the compression
// resistances of the two beam flanges; then the moment, axial and shear resistances.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// lim F_t,Rd of each row: 0.95 times the tension resistance of the row's own bolts (1.9 F_t,Rd
// for a row of two), cleared at the start of each assembly and filled when component 10 was
// computed.
extern double Row_Bolt_Tension_Limit[Max_Bolt_Rows];

// 0 assembled; nonzero when a check inside failed (the M12 bearing check of the bolt-row
// shear, or the fall-back without interaction that failed too).
int Assemble_Joint_Side_Resistance(Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list, int detail);

// The three row variants, on the block's component results; each writes f_tr_rd and the
// assembly's flange and tension values. The list receives the derivation (none: silent).
void Calc_End_Plate_Row_Tension(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list,
                                int detail);
void Calc_Cleat_Row_Tension(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list, int detail);
void Calc_Welded_Flange_Tension(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list,
                                int detail);

// The tension-row count of the assembly (at most 20).
int Get_Assembly_Tension_Rows(const Joint_Rec* joint, const Joint_Side_Result_Rec* block);
