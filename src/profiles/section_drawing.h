// Nodes-and-lines sections and library profiles drawn on screen, scaled into a rectangle and
// framed by rulers, and library profiles as picture records of the list. Each line is its own
// filled outline; edges across a line end where other lines join are left out. Screen mapping:
// x = x_1 + s·(y_max − y), y = y_1 + s·(z − z_min).
#pragma once

#include <cstdio>

#include "profiles/line_section.h"

// A colour argument equal to this marker takes its default.
inline constexpr int Section_Default_Colour = 1073741824;

// Returns rulers_on.
int Set_Section_Screen_Colours(int fill, int outline, int rulers_on, int ruler_1, int ruler_2);
void Draw_Line_Section(Line_Section_Rec* section, int x_1, int y_1, int x_2, int y_2);
// Nothing for a name the profile database does not hold; a solid round bar as a polygon of 60.
void Draw_Library_Profile(const char* name, int x_1, int y_1, int x_2, int y_2);
void Write_Library_Profile_Picture(std::FILE* stream, const char* name, double x_1, double y_1, double x_2, double y_2);

// The rulers' transform of the last screen drawing.
int Section_Y_To_Screen_X(float y);
int Section_Z_To_Screen_Y(float z);
float Screen_X_To_Section_Y(int x);
float Screen_Y_To_Section_Z(int y);
