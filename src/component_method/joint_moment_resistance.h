// The bending step of the joint assembly: the lever-arm lines, the row variant of the
// connection kind, the final row table, the moment resistance M_j,Rd = Σ F_tr,Rd·h_r about the
// centre of compression, and the axial resistances N_j,t,Rd and N_j,c,Rd.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// The three lines that open an assembly with the M-N-V interaction.
void Print_MNV_Interaction_Notes(FILE* list);

// interaction: in, nonzero for the interaction mode; out 0 when the step fell back to the
// plain assembly. Returns 0, or 1 when the fall-back found no resistance either.
int Calc_Joint_Bending_Step(Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list, int detail,
                            int* interaction);

// Components that may govern, in the printed order, as " 2, 4, 5" (empty without bits).
void Format_Governing_Components(unsigned bits, char* text, int size);
