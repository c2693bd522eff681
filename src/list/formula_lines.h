// Formula lines and small text blocks of the list, beside Print_List_Text: formula lines whose
// numbers lose their superfluous zeros and whose squares and cubes become superscripts,
// comparison lines (value, relation sign, limit) with a failure mark, tabbed lines, small
// note texts and the right-aligned program version line.
//
// Each writer has two layouts: paragraphs of the list text stream while the list format level
// is above 334 (the program's case), and "#SHOWTABLE" blocks for older list readers.
#pragma once

#include <cstddef>
#include <cstdio>

// Relation codes: '=' equal when rounded, '>' and '<', and the list font's approximately-equal
// sign (the byte 0xF7, returned as the signed value -9) for a difference within the tolerance.
int Relation_Code_With_Tolerance(double a, double b, int decimals, double tolerance);
int Relation_Code(double a, double b, int decimals);

// "a rel b" (with the unit behind both numbers) and, with a name, the governing value
// "  ⇒ name = value unit" chosen by kind (1 and others: a when a < b, 2: a when a > b,
// 3: b when a < b, 4: b when a > b). One static text, overwritten by the next call.
const char* Format_Comparison_Text(double a, double b, int decimals, double tolerance, int kind,
                                   const char* name, const char* unit);
// "a rel b" into out (out_size bytes); when the required relation ("<=", "=<", ">=", "=>",
// "<", ">") does not hold, "  ⇒  name = b" is appended. Returns out.
char* Format_Comparison_Line_Text(const char* name, double a, const char* relation, double b,
                                  int decimals, char* out, std::size_t out_size);
// Writes the comparison as a formula line, in bold with the failure text and the failure
// mark when the required relation does not hold. 1 when it holds, else 0.
int Print_Comparison_Line(FILE* stream, const char* label, double a, const char* relation, double b,
                          int decimals, const char* second_label, const char* unit,
                          const char* failure_text);

// Prepares the formatted line in the formula buffer and, with a stream and the formula output
// on, writes it. Returns the prepared line (valid until the next formula line).
const char* Print_Formula_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text as a formula line with room reserved for it; no_mark 0 puts the failure mark "!!"
// at the right margin of the same line.
void Print_Formula_Line(FILE* stream, const char* text, int no_mark);
int Set_Formula_Style(int style);
int Get_Formula_Style();
int Set_Formula_Trim_Zeros(int on);
int Get_Formula_Trim_Zeros();
// Output switches of the formula lines and the note texts (both on); return the old value.
int Set_Formula_Output(int on);
int Set_Note_Output(int on);
// Characters per line of the formula style at the current left margin.
int Get_Formula_Chars_Per_Line();

// 1 when the markup occurs in the text wholly before the position and no "╬r" follows its last
// occurrence there.
int Markup_Open_At(const char* text, const char* markup, int position);
int Subscript_Open_At(const char* text, int position);
int Superscript_Open_At(const char* text, int position);
int Markup_Underscore_Open_At(const char* text, int position);
int Bold_Open_At(const char* text, int position);
int Markup_S_Open_At(const char* text, int position);
// Replaces every occurrence of the pattern and writes every markup that was open there again
// behind the replacement (the replacement may close them with "╬r"). The result is copied
// back into text, cut to size - 1 characters.
void Replace_Reopening_Markups(char* text, const char* pattern, const char* replacement, std::size_t size);

// Blocks; all do nothing without a stream.
void Print_Tabbed_Line(FILE* stream, double tab_position, const char* text);
void Print_Tabbed_Line_Formatted(FILE* stream, double tab_position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Small note text in style 3; only while the note output is on. Returns the formatted length
// (block layout) or the result of the paragraph end (text layout).
int Print_Note_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_Note_Text_Always(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print_Small_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The program's version line of the folder, right-aligned so that it ends at 18 cm;
// "FOLDER Version: ???" without a version file.
void Print_Program_Version_Line(FILE* stream, const char* folder);
