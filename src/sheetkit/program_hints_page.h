// The page on which the user sees how many of the program's four hints are switched off and
// switches them all on again.
#pragma once

// Set to 1 by the page's button; the next drawing of the page acts on it and resets it.
extern int Hints_Reactivate_Result;

void Draw_Program_Hints_Page(int area, int flags[4], int width);
