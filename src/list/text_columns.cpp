#include "list/text_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "list/cell_rows.h"
#include "list/formula_lines.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "platform/list_library.h"

namespace {

struct Text_Column_Rec {
  int open = 0;
  int mode = 1;  // 1 plain lines, 2 pairs, 3 triples
  int lines = 0;
  int blanks = 0;
  int width = 0;
  char text[Text_Column_Lines][Text_Column_Line_Size];
};

// Fixed storage for the whole process: nothing is allocated per line.
Text_Column_Rec Columns[Text_Column_Slots];
double Stops[3] = {0.0, 0.0, 0.0};  // shared by all slots

bool Valid(int slot) { return slot >= 0 && slot < Text_Column_Slots; }

// Blank when its first characters, up to its length but at most 99, are all blanks.
bool Is_Blank(const char* text) {
  for (int i = 0; i < 99 && text[i] != '\0'; ++i)
    if (text[i] != ' ') return false;
  return true;
}

void Open_Slot(int slot, int mode) {
  Text_Column_Rec& c = Columns[slot];
  c.open = 1;
  c.lines = 0;
  c.blanks = 0;
  c.width = 0;
  if (mode > 0) c.mode = mode;
}

void Close_Slot(Text_Column_Rec& c) {
  c.open = 0;
  c.mode = 1;
}

// Pairs and triples: one tabbed cell per line, a blank line as a little paragraph space.
void Print_Cell_Rows(Text_Column_Rec& c, FILE* stream) {
  if (Cells_Row_Active()) End_Cells(stream);
  const int old_cell_style = Get_Cell_Style();
  Set_Cell_Style(Get_Formula_Style());
  Set_List_Font_Style(Get_Formula_Style());
  if (c.mode == 2)
    Begin_Two_Cells(Stops[0], Stops[1]);
  else
    Begin_Three_Cells(Stops[0], Stops[1], Stops[2]);
  const int total = c.lines + c.blanks;
  for (int i = 0; i < total && i < Text_Column_Lines; ++i) {
    if (Is_Blank(c.text[i]))
      Add_List_Paragraph_Space(0.19);
    else
      Print_Cell(stream, "%s", c.text[i]);
  }
  End_Cells(stream);
  Set_Cell_Style(old_cell_style);
}

void Print_Plain_Lines(const Text_Column_Rec& c, int style, FILE* stream) {
  const bool block = style >= 0 && style <= 3;
  if (block) Print_To_Stream(stream, "%s", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  const int total = c.lines + c.blanks;
  for (int i = 0; i < total && i < Text_Column_Lines; ++i) {
    const char* line = c.text[i];
    if (Is_Blank(line)) {
      if (style == 4)
        Print_Note_Text(stream, "%s", " ");
      else
        Print_To_Stream(stream, "%s", " \n");
      continue;
    }
    const bool continuation = line[0] == '+';
    const char* rest = continuation ? line + 1 : line;
    switch (style) {
      case 1:
        if (continuation)
          Print_To_Stream(stream, "   %s\n", rest);
        else
          Print_To_Stream(stream, " %s %s\n", "╬/o╬r"_cp, rest);
        break;
      case 2:
        if (continuation)
          Print_To_Stream(stream, "    %s\n", rest);
        else
          Print_To_Stream(stream, " %2d %s\n", i, rest);
        break;
      case 3:
        if (continuation)
          Print_To_Stream(stream, "     %s !\n", rest);
        else
          Print_To_Stream(stream, " >>> %s !\n", rest);
        break;
      case 4:
        if (!continuation) Print_Note_Text(stream, "%s", rest);
        break;
      default:
        Print_To_Stream(stream, " %s\n", rest);
        break;
    }
  }
  if (block) Print_To_Stream(stream, "%s", "#END_OF_TEXT\n");
}

void Write_Framed(FILE* stream, int slot, double width, int box_style) {
  if (!Valid(slot) || !Columns[slot].open) return;
  Text_Column_Rec& c = Columns[slot];
  const double k = box_style == 1 ? 0.286 : 0.38;
  const double n = c.lines, b = c.blanks;
  double h;
  if (c.mode == 2)
    h = (n * 0.5 + 0.8) * k + b * 0.19;
  else if (c.mode == 3)
    h = (n / 3 + 0.8) * k + b * 0.19;
  else
    h = (n + 0.8) * k + b * 0.38;
  const double w = width < 0 ? c.width * 0.18 : width;
  OLI_reserveSpaceCM(stream, h + 0.5);
  if (stream == nullptr) {
    // The frame still reaches an open plot file; the list gets nothing.
    Begin_Picture_Uniform(nullptr, 0, 0, w, h, 1.0, 0.0, nullptr);
    Draw_Picture_Rectangle(0, 0, w, h);
    Close_Slot(c);
    return;
  }
  const int index = Store_List_Position(stream);
  Begin_Picture_Uniform(stream, 0, 0, w, h, 1.0, 0.0, nullptr);
  Draw_Picture_Rectangle(0, 0, w, h);
  Print_To_Stream(stream, "%s", " -1\n");
  if (index >= 0) Restore_List_Position(stream, index);
  OLI_setYPositionCM(stream, 1, 0.19);
  const double left = Get_List_Left_Margin();
  Set_List_Left_Margin(stream, left + 0.3);
  Print_Oli_Text_Column_Lines(slot, box_style == 1 ? 4 : 0, stream);
  Set_List_Left_Margin(stream, left);
}

}  // namespace

void Open_Oli_Text_Column(int slot) {
  if (Valid(slot)) Open_Slot(slot, 0);
}

void Open_Oli_Text_Column_Pairs(int slot, double first_stop, double second_stop) {
  if (!Valid(slot)) return;
  Open_Slot(slot, 2);
  Stops[0] = first_stop;
  Stops[1] = second_stop;
}

void Open_Oli_Text_Column_Triples(int slot, double first_stop, double second_stop, double third_stop) {
  if (!Valid(slot)) return;
  Open_Slot(slot, 3);
  Stops[0] = first_stop;
  Stops[1] = second_stop;
  Stops[2] = third_stop;
}

int Is_Oli_Text_Column_Open(int slot) { return Valid(slot) ? Columns[slot].open : 0; }

void Add_Oli_Text_Column_Line(int slot, const char* format, ...) {
  if (!Valid(slot) || !Columns[slot].open || format == nullptr) return;
  Text_Column_Rec& c = Columns[slot];
  const int index = c.lines + c.blanks;
  if (index >= Text_Column_Lines) return;
  char copied[512];
  std::snprintf(copied, sizeof copied, "%s", format);
  char* line = c.text[index];
  va_list args;
  va_start(args, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::vsnprintf(line, Text_Column_Line_Size, format, args);
#pragma GCC diagnostic pop
  va_end(args);
  if (Is_Blank(copied)) {
    ++c.blanks;
    return;
  }
  ++c.lines;
  const int length = MT_String_Length(line);
  if (c.mode == 2) {
    if (c.lines % 2 == 0) c.width = std::max(c.width, static_cast<int>(length + Stops[1]));
  } else if (c.mode == 3) {
    if (c.lines % 3 == 0) c.width = std::max(c.width, static_cast<int>(length + Stops[2]));
  } else {
    c.width = std::max(c.width, length);
  }
}

const char* Get_Oli_Text_Column_Line(int slot, int index) {
  if (!Valid(slot) || !Columns[slot].open) return "?????";
  const Text_Column_Rec& c = Columns[slot];
  if (index < 0 || index >= c.lines + c.blanks || index >= Text_Column_Lines) return "?????";
  return c.text[index];
}

int Count_Oli_Text_Column_Lines(int slot) {
  return Valid(slot) ? Columns[slot].lines + Columns[slot].blanks : 0;
}

void Drop_Oli_Text_Column_Lines(int slot, int n) {
  if (!Valid(slot)) return;
  Columns[slot].lines = std::max(0, Columns[slot].lines - std::max(0, n));
}

int Get_Oli_Text_Column_Width(int slot) { return Valid(slot) ? Columns[slot].width : 0; }

void Print_Oli_Text_Column_Lines(int slot, int style, FILE* stream) {
  if (!Valid(slot) || !Columns[slot].open) return;
  Text_Column_Rec& c = Columns[slot];
  if (stream != nullptr) {
    if (c.mode == 2 || c.mode == 3)
      Print_Cell_Rows(c, stream);
    else
      Print_Plain_Lines(c, style, stream);
  }
  Close_Slot(c);
}

void Write_Oli_Text_Column(FILE* stream, int slot, double width) { Write_Framed(stream, slot, width, 0); }

void Write_Oli_Text_Column_Notes(FILE* stream, int slot, double width) {
  const int old = Set_Note_Output(1);
  Write_Framed(stream, slot, width, 1);
  Set_Note_Output(old);
}
