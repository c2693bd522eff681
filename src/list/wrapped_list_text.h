// A free remark of the engineer written into the verification list line by line, each line
// broken at its last blank before it would be wider than the wrap width.
#pragma once

#include <cstdio>

// The line width in pixels of the current font for Print_Wrapped_Text; 600 at start, always
// above 0; the two user-comment writers set it.
extern int Wrap_Width_Limit;

// Explicit line feeds are kept, an empty line is written as " \n", every line ends with a line
// feed; a word longer than the width is cut where it overflows. Nothing for an empty text.
void Print_Wrapped_Text(FILE* stream, const char* text);
// The remark as a paragraph of its own, 675 pixels wide; beside a logo picture 1.4 cm in and
// 600 pixels wide. Nothing for a null or empty text or one that is a single blank or line feed.
void Print_User_Comment(FILE* stream, const char* text);
void Print_User_Comment_With_Logo(FILE* stream, const char* text);
