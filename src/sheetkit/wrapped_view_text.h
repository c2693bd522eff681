// A free remark shown on a sheet line by line, broken as the list breaks it.
#pragma once

// The lines of the text, measured in font with the given width, as view texts of the area
// from *y on; *y grows by step for every line, empty ones included.
void Add_Wrapped_View_Text(int area, int x, int width, int* y, const char* text, int font, int colour, int step);
