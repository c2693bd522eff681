// Printouts of the masonry and aluminium parameters of the active annex.
#pragma once

#include <cstdio>

// 0: the partial factors at all; 1: the accidental and seismic rows.
extern int EC6_Print_Sections[2];
// 0: the factors of cross-sections and members (and, with 2, of joints); 1: the gamma_M2 row;
// 2: the factors of joints.
extern int EC9_Print_Sections[3];

void Select_NAD_EC6_Print_Sections();
void Select_NAD_EC9_Print_Sections();
void Print_NAD_EC6_Params(FILE* list);
void Print_NAD_EC9_Params(FILE* list);
