// Printouts of the EN 1990 load factors of the active annex, and of all annex parts together.
#pragma once

#include <cstdio>

// Buildings (registry part 0, position 0) and bridges (position 1).
void Print_NAD_EC0_Params(FILE* list);
// The load-factor printout, when any Eurocode part is printed.
void Print_NAD_Load_Factors_Section(FILE* list);
// The parameter printouts of every Eurocode part this program holds (EC3 and EC9; the masonry
// part is not printed here; the concrete and timber parts are not read by this program).
void Print_NAD_Eurocode_Sections(FILE* list);
