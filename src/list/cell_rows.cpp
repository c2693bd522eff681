#include "list/cell_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "list/list_headings.h"
#include "list/list_stream.h"

namespace {

struct Cell_Row_State_Rec {
  int style = 7;
  int per_row = 0;
  int next = -1;
  bool active = false;
  bool end_pending = false;
  bool first_without_tab = false;
  double positions[3] = {0.0, 0.0, 0.0};
};

Cell_Row_State_Rec Cell_Row_State;

void Write_Cell_Text(FILE* stream, const char* text, bool line_feed) {
  auto& s = Cell_Row_State;
  Set_List_Font_Style(s.style);
  const char* end = line_feed ? "\n" : "";
  if (s.next == 0 && s.first_without_tab)
    Print_List_Text(stream, "%s%s", text, end);
  else
    Print_List_Text(stream, "%s%s%s", "╬t"_cp, text, end);
}

int Put_Cell(FILE* stream, const char* text) {
  auto& s = Cell_Row_State;
  if (!s.active) return 0;
  if (s.end_pending) {
    // A row was defined over an unfinished one: close the old paragraph, write this one cell.
    End_List_Paragraph(stream);
    s = Cell_Row_State_Rec{s.style};
    Set_List_Font_Style(s.style);
    Print_List_Text(stream, "%s\n", text);
    return 0;
  }
  Write_Cell_Text(stream, text, s.next == s.per_row - 1);
  s.next += 1;
  if (s.next >= s.per_row) s.next = 0;
  return s.next;
}

}  // namespace

void Set_Cell_Style(int style) { Cell_Row_State.style = style; }
int Get_Cell_Style() { return Cell_Row_State.style; }

void Begin_Cells(int n, const double* positions) {
  auto& s = Cell_Row_State;
  if (n <= 0 || positions == nullptr) return;
  if (s.active) s.end_pending = true;
  Set_List_Font_Style(s.style);
  if (Round_To_Decimals(positions[0], 2) != 0.0) {
    Set_List_Tab_Stops(2, nullptr, positions, n);
    s.first_without_tab = false;
  } else {
    if (n > 1)
      Set_List_Tab_Stops(2, nullptr, positions + 1, n - 1);
    else
      Reset_List_Tab_Stops();
    s.first_without_tab = true;
  }
  s.per_row = n;
  s.next = 0;
  s.active = true;
}

void Begin_Two_Cells(double p1, double p2) {
  Cell_Row_State.positions[0] = p1;
  Cell_Row_State.positions[1] = p2;
  const double positions[2] = {p1, p2};
  Begin_Cells(2, positions);
}

void Begin_Three_Cells(double p1, double p2, double p3) {
  Cell_Row_State.positions[0] = p1;
  Cell_Row_State.positions[1] = p2;
  Cell_Row_State.positions[2] = p3;
  const double positions[3] = {p1, p2, p3};
  Begin_Cells(3, positions);
}

int Print_Cell(FILE* stream, const char* format, ...) {
  if (!Cell_Row_State.active || format == nullptr) return 0;
  char text[255];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return Put_Cell(stream, text);
}

void End_Cells(FILE* stream) {
  End_List_Paragraph(stream);
  const int style = Cell_Row_State.style;
  Cell_Row_State = Cell_Row_State_Rec{};
  Cell_Row_State.style = style;
}

int Cells_Row_Active() { return Cell_Row_State.active ? 1 : 0; }

void Print_Three_Cells(FILE* stream, const char* text1, const char* text2, const char* format, ...) {
  Print_Cell(stream, "%s", text1 ? text1 : "");
  Print_Cell(stream, "%s", text2 ? text2 : "");
  char text[255] = "";
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
  }
  Put_Cell(stream, text);
}

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The caller's number format for one value; a null format writes nothing.
void Format_Value(char* out, std::size_t size, const char* format, double value) {
  out[0] = '\0';
  if (format != nullptr) std::snprintf(out, size, format, value);
}
#pragma GCC diagnostic pop

}  // namespace

void Print_Cell_Comparison(FILE* stream, const char* text1, const char* text2, const char* format_a,
                           double a, char relation, const char* format_c, double c) {
  char ta[100], tc[100];
  Format_Value(ta, sizeof ta, format_a, a);
  Format_Value(tc, sizeof tc, format_c, c);
  Print_Three_Cells(stream, text1, text2, "%s %c %s", ta, relation, tc);
}

void Print_Cell_Comparison_Marked(FILE* stream, const char* text1, const char* text2,
                                  const char* format_a, double a, char relation,
                                  const char* format_c, double c, int holds,
                                  const char* failure_text) {
  if (holds) {
    Print_Cell_Comparison(stream, text1, text2, format_a, a, relation, format_c, c);
    return;
  }
  char ta[100], tc[100];
  Format_Value(ta, sizeof ta, format_a, a);
  Format_Value(tc, sizeof tc, format_c, c);
  const char* b = "╬b"_cp;
  Print_Three_Cells(stream, text1, text2, "%s%s%s %c %s%s%s  %s", b, ta, b, relation, b, tc, b,
                    failure_text ? failure_text : "");
  const double indent = Get_List_Left_Indent();
  Add_List_Paragraph_Space(-0.38);
  Set_List_Left_Indent(std::min(Get_List_Text_Width(), 17.0));
  Print_List_Text(stream, "%s", "╬b!!\n"_cp);
  Set_List_Left_Indent(indent);
}

void Move_Cell_Lines(FILE*, int n) { Add_List_Paragraph_Space(n * 0.38); }
