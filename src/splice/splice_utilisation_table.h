// The table "Ausnutzungen" of a splice-plate joint: per load combination the utilisations of
// the plates, of the beams' cross-section stresses and of their c/t ratios for the left and
// the right beam, and the combination's utilisation, the largest marked.
#pragma once

#include <cstdio>

struct Joint_Rec;

void Print_Splice_Utilisation_Table(const Joint_Rec* joint, FILE* list);
