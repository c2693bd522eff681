// The stdio function table shared with the window library, and the small text-file
// routines that the record readers and writers share: «…»-quoted strings, strings between
// chosen delimiters, trimming and copying into fixed fields, bounded line readers, number
// lines and the search for a keyword line. Texts are code page 850 bytes.
#pragma once

#include <cstdio>

#include "foundation/code_page.h"
#include "platform/kwq_stdio.h"

// The guillemets around «…» texts.
inline constexpr char Quote_Open = "«"_cp[0];
inline constexpr char Quote_Close = "»"_cp[0];

// The program's table: its four formatted entries are the program's own formatted I/O
// (two exponent digits in %e), the others the run time's functions.
extern Stdio_Fct_Table Stdio_Functions;

// Hands Stdio_Functions to the window library.
void Register_Stdio_Functions();
// Register_Stdio_Functions, then mouse-wheel handling on.
void Init_Environment_IO();

// Reads past blanks, tabs and line feeds; returns the first other character (consumed)
// or EOF.
int Skip_White_Space(FILE* file);
// Reads «text» into buf of size bytes; returns the length kept: at most 99 characters and at
// most size - 1 (the rest of the text is consumed); 0 and an empty buf when the next byte
// after white space is not «, for a null file or a size below 1 (buf is then untouched).
[[nodiscard]] int Read_Quoted_String(FILE* file, char* buf, int size);
// Writes «text» (NULL as «»); 0 on success, 1 on a NULL file or a failed write.
int Write_Quoted_String(FILE* file, const char* text);
// Reads a text between the open and close characters into buf of the given size; returns
// the number of characters kept, -1 for a NULL buf or file or size <= 0.
int Read_Delimited_String(FILE* file, char* buf, int size, int open_char, int close_char);
// Writes open character, text (NULL as empty) and close character; 0 / 1.
int Write_Delimited_String(FILE* file, const char* text, int open_char, int close_char);
// In place: flag 2 removes trailing, flag 1 leading white space; returns the new length.
int Trim_String_Ends(char* text, int flags);
// Copies at most size - 1 characters; flags 1/2 trim as Trim_String_Ends, flag 4 pads with
// blanks to size - 1. Returns the resulting length.
int Copy_String_To_Field(const char* src, char* dst, int size, int flags);
// Reads one line (without its line feed) into buf; the rest of a longer line is skipped.
// Returns the number of characters stored plus 1; -1 for a NULL buf or size <= 0.
int Read_Line_Bounded(FILE* file, char* buf, int size);
// Skips up to and including the next line feed; returns it or EOF.
int Skip_Rest_Of_Line(FILE* file);
// Finds the next line that starts with the keyword (its first 100 characters at most);
// 1 positioned behind that line, 0 at end of file.
int Seek_Keyword_Line(FILE* file, const char* keyword, int rewind);
// One line of up to n numbers; values not read become 0. 1, or 0 without file or at end.
int Read_Int_Line(FILE* file, int* values, int n);
int Read_Double_Line(FILE* file, double* values, int n);
// Up to n numbers across lines; returns the number read, the rest become 0.
int Read_Ints(FILE* file, int* values, int n);
int Read_Doubles(FILE* file, double* values, int n);
