#include "sheetkit/factor_tables.h"

#include <algorithm>
#include <cstring>

#include "foundation/tools_allocation.h"
#include "platform/window_drawing.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/view_items.h"

namespace {

constexpr int Head_Flags = 0x11000;
constexpr int Normal_Flags = 4096;

// v / 2 to the nearest integer, halves away from zero.
int Half(int v) { return Round_Half_Away(v / 2.0); }

void Default_Columns(Factor_Column_Rec* columns, int n) {
  for (int i = 0; i < n; ++i) {
    Factor_Column_Rec& c = columns[i];
    std::memset(&c, 0, sizeof c);
    Copy_String_Bounded(c.description, "Welcher Faktor ?", 100);
    Copy_String_Bounded(c.symbol, "???", 50);
    Copy_String_Bounded(c.second_heading, "???", 20);
    c.x = 68 * i;
    c.extra = 6;
    c.width = 63;
    c.gap = 5;
  }
}

// *columns resized to n default columns (freed for none).
void Resize_Columns(Factor_Column_Rec** columns, int n) {
  if (n <= 0) {
    Free_And_Clear(columns);
    return;
  }
  *columns = static_cast<Factor_Column_Rec*>(
      Realloc_Or_Exit(*columns, sizeof(Factor_Column_Rec) * static_cast<std::size_t>(n), 0));
  Default_Columns(*columns, n);
}

void Set_Reserved(Factor_Table_Rec* table) {
  const int reserved[5] = {0, 1, 1, 0, 0};
  std::copy(reserved, reserved + 5, table->reserved);
  table->count = 0;
  table->min_right = -1;
}

int Centre(int origin, const Factor_Column_Rec& c) { return origin + c.x + Half(c.width); }

// The text centred on cx in the layout's flags and text colour.
void Add_Centred_Text(int cx, int y, const char* text) {
  const int w = Field_Text_Width(text, Field_Layout.flags);
  Add_View_Text(Field_Layout.area, cx - Half(w), y, text, Field_Layout.flags, Field_Layout.text_colour, 0);
}

bool Any_Second_Heading(int n, const Factor_Column_Rec* columns) {
  for (int i = 0; i < n; ++i)
    if (columns[i].second_heading[0] != '\0') return true;
  return false;
}

void Draw_Second_Headings(int origin, int y, int n, const Factor_Column_Rec* columns) {
  Field_Layout.flags = Normal_Flags;
  Field_Layout.text_colour = Nearest_RGB_Color(160, 160, 164);
  for (int i = 0; i < n; ++i) Add_Centred_Text(Centre(origin, columns[i]), y - 15, columns[i].second_heading);
}

void Draw_Head_Rule(int x, int y, int right) {
  Field_Layout.text_colour = BLACK_CI;
  Screen_Line_Switch = 1;
  Draw_Screen_Line(x, y - 9, right, y - 9);
}

}  // namespace

void Init_Factor_Columns(Factor_Table_Rec* table, int n) {
  if (table == nullptr) return;
  table->first_word = 0;
  table->left_offset = 0;
  Set_Reserved(table);
  Resize_Columns(&table->columns, n);
  table->capacity = table->columns != nullptr ? n : 0;
}

void Init_Factor_Columns_Apart(Factor_Table_Rec* table, int n, Factor_Column_Rec** columns) {
  if (table == nullptr) return;
  Set_Reserved(table);
  table->columns = nullptr;
  table->capacity = 0;
  if (columns != nullptr) Resize_Columns(columns, n);
}

void Clear_Factor_Columns(Factor_Table_Rec* table) {
  if (table == nullptr) return;
  table->count = 0;
  table->capacity = 0;
  Free_And_Clear(&table->columns);
}

int Get_Factor_Table_Width(const Factor_Table_Rec* table) {
  if (table == nullptr) return 0;
  int w = table->left_offset + 8;
  for (int i = 0; i < table->count && table->columns != nullptr; ++i) w += table->columns[i].width + table->columns[i].gap;
  return w;
}

int Add_Factor_Column(Factor_Table_Rec* table, const char* description, const char* symbol, const char* index,
                      const char* second_heading, int extra, int width, int gap) {
  if (table == nullptr || table->columns == nullptr || table->count < 0 || table->count >= table->capacity) return 1;
  Factor_Column_Rec& c = table->columns[table->count];
  c.x = Get_Factor_Table_Width(table);
  Copy_String_Bounded(c.description, description, 100);
  Copy_String_Bounded(c.symbol, symbol, 50);
  Copy_String_Bounded(c.symbol_index, index, 10);
  Copy_String_Bounded(c.second_heading, second_heading, 20);
  c.extra = extra;
  c.width = width;
  c.gap = gap;
  ++table->count;
  return 0;
}

void Draw_Factor_Column_Heads(int x, int y, int, int n, const Factor_Column_Rec* columns) {
  if (n < 1 || columns == nullptr) return;
  Field_Layout.flags = Head_Flags;
  Field_Layout.text_colour = BLACK_CI;
  for (int i = 0; i < n; ++i) {
    const Factor_Column_Rec& c = columns[i];
    if (c.symbol_index[0] != '\0')
      Put_Field_Label_Index(Centre(x, c), y - 31, c.symbol, c.symbol_index, 2, 4, &Field_On_Flag);
    else
      Add_Centred_Text(Centre(x, c), y - 31, c.symbol);
  }
  Draw_Second_Headings(x, y, n, columns);
  const Factor_Column_Rec& last = columns[n - 1];
  Draw_Head_Rule(x, y, x + last.x + last.width + last.gap);
}

void Draw_Factor_Table_Head(int x, int y, const Factor_Table_Rec* table) {
  if (table == nullptr) return;
  const int saved_colour = Field_Layout.text_colour, saved_flags = Field_Layout.flags;
  const int n = table->columns != nullptr ? table->count : 0;
  const int origin = x - 4;
  if (n > 0) {
    const bool second = Any_Second_Heading(n, table->columns);
    const int line = second ? y - 31 : y - 16;
    Field_Layout.flags = Head_Flags;
    Field_Layout.text_colour = BLACK_CI;
    for (int i = 0; i < n; ++i) {
      const Factor_Column_Rec& c = table->columns[i];
      if (c.symbol_index[0] != '\0')
        Put_Field_Label_Index(Centre(origin, c), line, c.symbol, c.symbol_index, 2, 4, &Field_On_Flag);
      else
        Put_Field_Text_Centred(Centre(origin, c), line, c.symbol, &Field_On_Flag);
    }
    if (second) Draw_Second_Headings(origin, y, n, table->columns);
  }
  int right = x + Get_Factor_Table_Width(table);
  if (table->min_right > 0 && table->min_right > right) right = table->min_right;
  Draw_Head_Rule(x, y, right);
  Field_Layout.text_colour = saved_colour;
  Field_Layout.flags = saved_flags;
}

int Draw_Factor_Column_Legend(int x, int y, int n, const Factor_Column_Rec* columns) {
  Field_Layout.flags = Normal_Flags;
  Field_Layout.text_colour = Nearest_RGB_Color(128, 128, 128);
  if (n <= 0 || columns == nullptr) return 0;
  int ws = 50;
  for (int i = 0; i < n; ++i)
    if (columns[i].description[0] != '\0')
      ws = std::max(ws, 8 * static_cast<int>(std::strlen(columns[i].symbol)) +
                            6 * static_cast<int>(std::strlen(columns[i].symbol_index)) + 5);
  int rows = 0;
  for (int i = 0; i < n; ++i) {
    const Factor_Column_Rec& c = columns[i];
    if (c.description[0] == '\0') continue;
    const int row = y + 18 * rows++;
    if (c.symbol_index[0] != '\0')
      Put_Field_Text_Index(x, row, c.symbol, c.symbol_index, &Field_On_Flag);
    else
      Put_Field_Text(x, row, c.symbol, 1);
    Put_Field_Text(x + ws, row, c.description, 1);
  }
  return rows;
}
