// A free remark of the engineer written into the verification list line by line, each line
// broken at its last blank before it would be wider than the wrap width.
#pragma once

#include <cstdio>

// The line width in pixels of the current font; 600 at start, always above 0.
extern int Wrap_Width_Limit;

// Explicit line feeds are kept, an empty line is written as " \n", every line ends with a line
// feed; a word longer than the width is cut where it overflows. Nothing for an empty text.
void Print_Wrapped_Text(FILE* stream, const char* text);
