// Keyword text files: blocks of numbers opened by a control line "#X" (X the block's letter,
// the rest of the line a comment), read into number arrays with an optional text per record,
// written, a commented template of a circular section, and the small modal sheet that asks
// for a file name.
#pragma once

#include <cstdio>

// Reads the block of the letter from the stream's position: numbers separated by blanks or
// ';' (',' reads as '.'), single precision, records of record_size values (1 … 20) stored at
// k × stride; with texts, the rest of the line behind a record's last number is its text (at
// most text_size - 1 characters) and the next record starts on the next line. A token without
// a leading number ends the reading; a record is read when it ends at or below capacity. The
// stream is left at the control line that follows the block. 1 when a record was read, else
// 0; count receives the complete records (untouched for a bad record size or no stream).
int Read_Keyword_Block(FILE* stream, double* values, int record_size, int stride, int capacity, char* texts,
                       int text_size, char letter, int* count);
// Reads records of up to three values into x, y and z (at most max_records, 30000 values).
int Read_Keyword_Coordinates(FILE* stream, double* x, double* y, double* z, int record_size, int* count,
                             int max_records, char letter);
// Asks for a file to read, reads the block from its start and closes it: 1 when the prompt was
// cancelled (count untouched), else the result of Read_Keyword_Block.
int Read_Keyword_File_With_Prompt(double* values, int* count, int record_size, int stride, int max_records,
                                  char* texts, int text_size, char letter);
// The modal sheet "DATEI ÖFFNEN ZUM LESEN" (or "… SCHREIBEN") with the last name, a browse
// button and OK / Break; the opened stream, or null when broken off or when the file cannot
// be opened (then "Die Datei: %s kann nicht geöffnet werden." is shown). For reading only a
// regular file is opened.
// A stream to write goes into a new file beside the name (the save service's) until
// Close_File_With_Prompt puts it in the name's place.
FILE* Open_File_With_Prompt(int for_writing);
// Closes a stream of Open_File_With_Prompt; a written file then replaces the old one whole, or,
// when that fails, the old one stays and "Die Datei: %s kann nicht geschrieben werden." is
// shown. 0 when nothing failed.
int Close_File_With_Prompt(FILE* file);
// Writes "#name", then per record " %f" for x (and y, z for record sizes 2 and 3), a blank line
// at the end. 1 when written, 0 on a write error or without stream or columns.
int Write_Keyword_Block(FILE* stream, const double* x, const double* y, const double* z, int record_size,
                        int records, const char* name);
// Asks for a file and writes the template of a circular section (cm) with its reinforcement
// ring and, for a hole radius above 0.01, the hole and its ring. 1 when written, 0 when the
// prompt was cancelled or the file could not be opened or written (the old file then stays).
int Write_Section_Template(double outer_radius, double hole_radius, double outer_cover, double inner_cover,
                           int line_reinforcement, int points);
// One line of at most min(maximum, 255) characters without its line feed and trailing blanks,
// in a static buffer.
const char* Read_Trimmed_Line(FILE* stream, int maximum);
// "Lesen z.Zt. nicht möglich"; 0.
int Show_Read_Not_Possible();
