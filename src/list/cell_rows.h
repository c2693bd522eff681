// Rows of cells in the list text: the cells are separated by tabs and laid out at the tab
// stops of the paragraph; the last cell of a row ends its line.
#pragma once

#include <cstdio>

void Set_Cell_Style(int style);
int Get_Cell_Style();

// Starts a row of n cells at the positions (cm). A first position of 0 writes the first cell
// without a tab; n <= 0 starts nothing.
void Begin_Cells(int n, const double* positions);
void Begin_Two_Cells(double p1, double p2);
void Begin_Three_Cells(double p1, double p2, double p3);

// Writes the next cell of the active row (at most 254 characters); returns the index of the
// cell that follows (0 after the last one, 0 without an active row).
int Print_Cell(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void End_Cells(FILE* stream);
// 1 while a row is begun and not ended.
int Cells_Row_Active();

void Print_Three_Cells(FILE* stream, const char* text1, const char* text2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Third cell: a, the relation character, c, each with its own format.
void Print_Cell_Comparison(FILE* stream, const char* text1, const char* text2, const char* format_a,
                           double a, char relation, const char* format_c, double c);
// As Print_Cell_Comparison when holds; otherwise the comparison in bold with the failure text,
// and "!!" at the right margin of the line.
void Print_Cell_Comparison_Marked(FILE* stream, const char* text1, const char* text2,
                                  const char* format_a, double a, char relation,
                                  const char* format_c, double c, int holds,
                                  const char* failure_text);
void Move_Cell_Lines(FILE* stream, int n);
