// Numbered headings of the verification list (1., 1.2., 1.2.3. …) with their bookmarks in the
// list library's document outline, the list margins that headings and block writers change,
// the stack of stored vertical positions and positioning in units of lines.
#pragma once

#include <cstdio>

// Headings. The text is formatted into 255 characters (a longer one is cut to 254); a missing
// stream or a negative level writes nothing. Level 0 is a title line, 1 … 6 numbered headings
// (deeper levels count as 6).
void Print_List_Heading(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Print_List_Heading_Flagged(FILE* stream, int level, int kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void Print_List_Heading_Plain(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Advances numbers and bookmarks as Print_List_Heading does, writes no text.
void Count_List_Heading(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Close_List_Heading_Bookmarks(FILE* stream);

// The nesting level of the headings that the verification writes next; the writers raise it
// around a block of sub-headings and lower it again.
extern int List_Heading_Level;

// Heading state.
void Init_List_Headings(int depth, int width_mode, int flags);
void Set_Heading_Bookmark_Depth(int depth);
void Set_Heading_Outline_Depth(int depth);
int Get_Heading_Counter(int level);
void Set_Heading_Counter(int level, int value);
void Increment_Heading_Counter(int level);
void Set_Heading_Level_Modes(const int* modes);
void Set_Heading_Numbering_Off();
void Set_Heading_Numbering_On();
// The number text of the last numbered heading ("1.2."), or null while the numbering is off.
const char* Get_Last_Heading_Number();

// Margins and positions.
void Set_List_Left_Margin(FILE* stream, double x);
void Set_List_Right_Margin(FILE* stream, double x);
double Get_List_Left_Margin();
double Get_List_Right_Margin();
double Get_List_Text_Width();
void Set_List_Text_Width(double width);
int Get_List_Chars_Per_Line(int style);
void Move_List_Lines(FILE* stream, double lines);
void Reserve_List_Lines(FILE* stream, double lines);
void Reserve_List_Small_Lines(FILE* stream, double lines);
void Move_List_Y_Position(FILE* stream, double y);
void Set_List_Y_Position_Mode_4(FILE* stream);
int Store_List_Position(FILE* stream);
void Restore_List_Position(FILE* stream, int slot);
void Restore_List_Position_Keep(FILE* stream, int slot);
void Free_List_Position(int slot);
void Clear_List_Positions();
