// Designations of the standards by norm code and their literature lines.
#pragma once

// The program version line of the list head, read by the foundation.
#include "foundation/program_version.h"

// "" for codes without a designation. The text lives until the next call.
const char* Get_Norm_Designation(unsigned int code, int with_edition, int short_form);
// Fills lines (room for at least 10 pointers) with the literature lines of the code; answers
// their number (0 … 6). The lines of a national annex appear only while "Deutschland" is active.
int Print_Standards_Literature(unsigned int code, const char** lines);

// Selects the older (non-zero) or newer (0) editions of the German concrete standards.
int Set_EC2_Print_Material(int value);
int Get_EC2_Print_Material();
