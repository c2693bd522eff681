// Text columns of the list writer: eleven slots of up to 100 lines that a caller collects line
// by line and writes into the list in one piece, plain, numbered, as a note block, as rows of
// two or three tabbed cells (label/value pairs or triples), or inside a framed box.
#pragma once

#include <cstdio>

inline constexpr int Text_Column_Slots = 11;
inline constexpr int Text_Column_Lines = 100;
inline constexpr int Text_Column_Line_Size = 300;  // 299 characters and the terminator

// Slot 0 … 10, otherwise nothing. Opening empties the slot and keeps its mode.
void Open_Oli_Text_Column(int slot);
void Open_Oli_Text_Column_Pairs(int slot, double first_stop, double second_stop);
void Open_Oli_Text_Column_Triples(int slot, double first_stop, double second_stop, double third_stop);
int Is_Oli_Text_Column_Open(int slot);
// One line (at most 299 characters); nothing for a closed slot or one holding 100 lines.
void Add_Oli_Text_Column_Line(int slot, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The stored line, or "?????" for a slot out of range, a closed slot or an index not stored.
const char* Get_Oli_Text_Column_Line(int slot, int index);
int Count_Oli_Text_Column_Lines(int slot);
void Drop_Oli_Text_Column_Lines(int slot, int n);
// The slot's widest line in characters as its mode measures it (for callers sizing a box).
int Get_Oli_Text_Column_Width(int slot);
// Writes the lines in the style (0 plain, 1 bullets, 2 numbered, 3 ">>> … !", 4 notes,
// 5 and above plain without block records) and closes the slot; without a stream it only
// closes the slot.
void Print_Oli_Text_Column_Lines(int slot, int style, FILE* stream);
// The lines inside a framed box; a negative width takes the slot's width × 0.18 cm.
void Write_Oli_Text_Column(FILE* stream, int slot, double width);
void Write_Oli_Text_Column_Notes(FILE* stream, int slot, double width);
