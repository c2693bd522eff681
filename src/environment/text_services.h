// Keyword lines and lines of text files, and short texts trimmed, padded and converted into
// static buffers (each function owns one buffer of 512 bytes, overwritten by its next call:
// the caller copies the result at once).
#pragma once

#include <cstdio>

// Rewinds and reads the file in reads of at most 510 bytes (the rest of a longer line is the
// next read) until one begins with keyword; the file then stands behind it. When value is
// given and a decimal integer follows the keyword (after white space), it is stored there.
// 1 found, 0 not.
int Find_Keyword_Line(const char* keyword, FILE* file, int* value);
// One line of at most size - 1 bytes without its line end (LF or CR LF); the rest of a longer
// line is the next read. Null for no buffer or file, size <= 0, or at the end of the file.
char* Read_Line_Without_Newline(char* buffer, int size, FILE* file);
// The first byte that is not a blank, tab or line feed (consumed), or EOF.
int Skip_File_Blanks(FILE* file);

// At most 511 bytes of text without leading and trailing blanks (0x20 only).
const char* Trim_Blanks_Static(const char* text);
// At most len bytes of text (len limited to 511), filled up with blanks to len.
const char* Pad_With_Blanks_Static(const char* text, int len);
int Length_Without_Trailing_Blanks(const char* text);
void Blanks_To_Question_Marks(char* text);
void Question_Marks_To_Blanks(char* text);
// The seven German letters ä ö ü Ä Ö Ü ß from Windows-1252 to code page 850 and back.
const char* Convert_Ansi_To_Cp850_Static(const char* text);
const char* Convert_Cp850_To_Ansi_Static(const char* text);
// The seven letters (code page 850) as HTML entities; at most 510 bytes.
const char* Convert_Umlauts_To_Html_Static(const char* text);

// Width of the text in the given font (selected around the measure); 0 for null.
int Text_Width_In_Font(const char* text, int font);
