// A verification list as the list view reads it: the paragraph texts with their formats, the
// layout records, the tables and the pictures, in the order of the file, with the problems
// met while reading (each naming its line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct List_Warning_Rec {
  int line = 0;        // 1-based line of the list file
  std::string text;    // UTF-8
};

// Units of spaces, indents and tab stops: 2 cm from the left margin, 1 cm from the left edge
// of the text area, 4 characters of the style.
struct List_Tab_Stop_Rec {
  int unit = 2;
  double position = 0;
};

struct List_Paragraph_Format_View_Rec {
  int style = 4;
  int indent_left_unit = 2;
  double indent_left = 0;
  int indent_second_unit = 2;
  double indent_second = 0;
  double line_factor = 1.0;
  std::vector<List_Tab_Stop_Rec> tabs;   // explicit stops
  int interval_unit = 2;
  double interval = 0;                   // > 0: one regular interval instead of stops
};

enum class List_Item_Kind {
  Text_Line,     // text (code page 850 with markup) in format `format`
  Space,         // a = vertical space in cm (negative moves up)
  Page_Break,
  Y_Position,    // mode, a = cm
  Reserve,       // a = cm that must fit on the page
  Margins,       // mode, a = left cm, b = right cm
  Push_Margins,  // keep the margins
  Pop_Margins,   // back to the margins kept last
  Store_Y,       // mode = slot
  Restore_Y,     // mode = slot
  Bookmark,      // mode = kind, text
  Contents,      // text: the contents entry (position number and title)
  Table,         // index into tables
  Picture,       // index into pictures
  Margins_Char,  // mode, a = left, b = right, in characters of the table font
  Reset_Max_Margin,  // forget the widest table drawn so far
};

struct List_Item_Rec {
  List_Item_Kind kind = List_Item_Kind::Text_Line;
  int line = 0;
  int format = 0;
  int mode = 0;
  double a = 0, b = 0;
  int index = -1;
  std::string text;
};

struct List_Block_Line_Rec {
  int line = 0;
  std::string text;   // code page 850 with markup, the leading blank kept
};

struct List_Table_View_Rec {
  int line = 0;
  std::vector<List_Block_Line_Rec> titles[3];
  int header_lines = 0;            // lines of the head (group, title, unit lines)
  std::vector<double> boundaries;  // column boundaries in characters from the left edge
  std::vector<List_Block_Line_Rec> lines;
};

struct List_Picture_Record_View_Rec {
  int line = 0;
  int code = 0;
  std::vector<double> numbers;
  std::string text;   // the «…» text or the symbol name; an embedded picture's PNG bytes
};

// The most bytes of one embedded picture the list view keeps.
inline constexpr std::size_t List_Embedded_Limit = 8u << 20;

struct List_Picture_View_Rec {
  int line = 0;
  std::vector<List_Block_Line_Rec> titles[2];
  int mode = -1;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool extents_read = false;
  std::vector<List_Picture_Record_View_Rec> records;
};

struct List_Document_Rec {
  std::vector<List_Item_Rec> items;
  std::vector<List_Paragraph_Format_View_Rec> formats;   // formats[0] is the default
  std::vector<List_Table_View_Rec> tables;
  std::vector<List_Picture_View_Rec> pictures;
  std::vector<List_Warning_Rec> warnings;
  int lines = 0;
};

// Reads a list from its bytes; never fails: what cannot be read is reported in warnings and
// left out.
List_Document_Rec Read_List_Document(std::string_view bytes);

// A number of the list as an int, clamped so that a wild value stays a valid int.
inline int List_Int(double v) {
  if (!(v == v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(v);
}

// The most warnings kept; further ones are counted in one last warning.
inline constexpr int List_Warning_Limit = 200;
