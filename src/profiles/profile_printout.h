// The description of a steel profile in the verification list: header, plate dimensions of
// its class (long form with named quantities, or the compact form of symbols), how it is made
// (rolled with its radii, welded with its welds, hot-finished or cold-formed), optionally its
// section values and its material. The left indent is the same after the printout as before.
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

// long_form: named quantities; values: the section values (validated first, with the plastic
// moduli; a library profile then shows its dimensions too); options bit 0: the material (bits
// 1 and 2 passed on). Nothing is written for a null list or profile.
int Print_Profile_Parameters(Steel_Profile_Rec* profile, FILE* list, int long_form, int values, int options);
