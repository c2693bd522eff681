// Design tension resistance F_T,Rd of the equivalent T-stub (EN 1993-1-8 Table 6.2) from a
// filled Tstub_Tension_Rec whose effective lengths, m and e_min are set: plastic moments,
// backing plates, the failure modes by the standard or the alternative method, the prying
// limit, the L-stub, end plates with four bolts per row, beam flange and welds in tension and,
// with design forces, the utilisation.
#pragma once

#include <cstdio>

#include "components/tstub_record.h"

// 1 when the T-stub is invalid, not determinable or its utilisation exceeds 1, else 0.
// return_on_invalid: a record that fails its check returns 1 right after the check's messages,
// and at detail 0 the resistance line is not printed.
int Calc_Tstub_Tension_Resistance(Tstub_Tension_Rec* rec, FILE* list, int detail, int return_on_invalid);

// The note on end plates with four bolts per row: type 1 IH2, 0 IH4, above 1 no type line.
void Print_Tstub_Four_Bolt_Note(int method, int type, FILE* list, int detail);
