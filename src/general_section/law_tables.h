// Preparation of stress-strain laws: every law's parameters become a table of at most ten
// strain segments with normalised shapes, built from compression to tension and merged.
#pragma once

#include "general_section/xmasque_section.h"

// options null: the all-zero default. 1 when built; 0 for a missing law or when the law
// would need more than ten segments (then no table is left).
int Build_Xmasque_Law_Table(Xmasque_Law_Rec* law, const Xmasque_Options* options);
int Build_Xmasque_Law_Tables(Xmasque_Section_Rec* section);
// Mode 1 leaves the tension side, mode 2 the compression side, mode 0 the whole tables.
int Restrict_Xmasque_Law_Tables(Xmasque_Section_Rec* section, int mode);
