// The list text stream: every line of text in the verification list goes through here.
//
// Print_List_Text formats a text and writes it as paragraph text, with the paragraph records
// around it that tell the list library in which style, spacing, indents and tab stops it is
// set. The paragraph format in force is one process-wide state; the setters change the
// current format and the next text written picks the change up. A text line always starts
// with one blank; a format change inside a paragraph is written as an end record followed by
// a new format record, always at a line start.
#pragma once

#include <cstdint>
#include <cstdio>

using List_Record_Writer = int (*)(FILE* stream, void* data);  // result 0 = failure

// Flag bits of a paragraph format record. The writer recomputes the bits that announce the
// optional parts following the flag word; the others are kept as set.
inline constexpr int32_t List_Format_Writer_1 = 0x1;         // writer_1's output follows
inline constexpr int32_t List_Format_Writer_2 = 0x2;         // writer_2's output follows
inline constexpr int32_t List_Format_Space_Before = 0x10;    // space_before follows
inline constexpr int32_t List_Format_Indents = 0x20;         // the two indents follow
inline constexpr int32_t List_Format_Tabs = 0x40;            // the tab record follows
inline constexpr int32_t List_Format_Pair = 0x200;           // pair_first, pair_second follow
inline constexpr int32_t List_Format_Line_Factor = 0x400;    // line_factor follows
inline constexpr int32_t List_Format_Space_Extra = 0x800;    // space_extra follows
inline constexpr int32_t List_Format_Keep_Together = 0x80;   // compared between two formats at a change
inline constexpr int32_t List_Format_Settable_Bits = 0x188;  // the bits Set_List_Paragraph_Flags sets
inline constexpr int32_t List_Format_Break = 0x2000;         // break requested after the paragraph
// Flag bits of a paragraph end record.
inline constexpr int32_t List_End_Continues = 0x4;           // a new format follows (not final)
inline constexpr int32_t List_End_Kept_Together = 0x100;     // both formats carry the keep bit
inline constexpr int32_t List_End_Value = 0x1000;            // the value follows

// Phases of the stream state.
inline constexpr int List_Phase_New = 0;         // nothing initialised
inline constexpr int List_Phase_Ready = 1;       // no paragraph open
inline constexpr int List_Phase_Line_Start = 2;  // a paragraph open, at the start of a line
inline constexpr int List_Phase_In_Line = 3;     // inside a line

struct List_Paragraph_Format_Rec {
  int32_t flags = 0;
  List_Record_Writer writer_1 = nullptr;
  List_Record_Writer writer_2 = nullptr;
  int32_t style = 4;
  double space_before = 0.0;
  double space_extra = 0.0;
  int32_t space_before_unit = 2;
  int32_t space_extra_unit = 2;
  double indent_left = 0.0;
  double indent_second = 0.0;
  int32_t indent_left_unit = 2;
  int32_t indent_second_unit = 2;
  double line_factor = 1.0;
  int32_t pair_first = 0;
  int32_t pair_second = 0;
  List_Record_Writer tab_writer = nullptr;
  void* writer_data = nullptr;
};

struct List_Paragraph_End_Rec {
  int32_t flags = 0;
  double value = 0.0;
  int32_t value_unit = 2;
};

// Unit code of a unit-flags word: 2 when bit 0x2 is set, else 1 when bit 0x1 is set, else 4.
int List_Unit_Code(int32_t unit_flags);

// Text.
int Print_List_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int End_List_Paragraph(FILE* stream);

// Current-format setters and getters; each change is written with the next text.
void Reset_List_Paragraph_Format();
int Set_List_Font_Style(int style);
int Get_List_Font_Style();
void Add_List_Paragraph_Space(double value);
void Set_List_Extra_Space(double value);
double Get_List_Extra_Space();
void Set_List_Line_Factor(double value);
double Get_List_Line_Factor();
void Set_List_Left_Indent(double value);
double Get_List_Left_Indent();
void Set_List_Second_Indent(double value);
double Get_List_Second_Indent();
void Set_List_Paragraph_Flags(int bits);
void Request_List_Paragraph_Break();
void Set_List_Tab_Stops(int unit_flags, const int* unit_flags_each, const double* positions, int count);
void Set_List_Tab_Interval(int unit_flags, double interval);
void Reset_List_Tab_Stops();

// Record writers for callers that compose records themselves (0 success, -1 failure).
int Write_List_Paragraph_Format(FILE* stream, const List_Paragraph_Format_Rec* format, int with_head);
int Write_List_Paragraph_Start(FILE* stream, const List_Paragraph_Format_Rec* format);
int Write_List_Paragraph_End(FILE* stream, const List_Paragraph_End_Rec* end, int final_end);
int Write_List_Format_Change(FILE* stream, const List_Paragraph_End_Rec* end,
                             const List_Paragraph_Format_Rec* format);
int Write_List_Paragraph_Final_End(FILE* stream, const List_Paragraph_End_Rec* end);
int Write_List_Record_End(FILE* stream);
int Write_List_End_Of_Text(FILE* stream);
// Tab records: 1 on success, 0 on a write error.
int Write_List_Tab_Record(FILE* stream, int unit_flags, const int* unit_flags_each,
                          const double* positions, int count);
int Write_List_Tab_Interval_Record(FILE* stream, int unit_flags, double interval);

// "<", ">" or the list font's less-or-equal (0xF3) / greater-or-equal (0xF2) sign; the two
// values are compared in single precision.
const char* Relation_Symbol_Le(double a, double b);
const char* Relation_Symbol_Ge(double a, double b);

// Formats into one static buffer of 100 bytes; a text of 100 characters or more gives "".
const char* Format_Static_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// In place: with strip, removes the markup pairs and colour groups; with to_ansi, maps every
// byte from code page 850 to Windows-1252.
void Strip_List_Markup(char* text, int strip, int to_ansi);

// fprintf with the standard formatter (two exponent digits); 0 for a null stream. It does
// not touch the paragraph state.
int Print_To_Stream(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Phase of the stream state (List_Phase_*); for the writers that put cells into a line that
// Print_List_Text has begun.
int Get_List_Stream_Phase();
