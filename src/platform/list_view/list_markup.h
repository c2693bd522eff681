// The markup of one list text line: the escape byte 0xCE followed by one letter (emphasis,
// bold, underline, sub- and superscript, small and verdict style, reset, tab), and the groups
// that begin with the escape byte and "{": colours ("{C mode r g b}", ended by "{C 768}"),
// row lines ("{\xCEL …}") and row rasters ("{\xCER …}") of list tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct List_Text_Look_Rec {
  bool bold = false;
  bool underline = false;
  bool superscript = false;
  bool subscript = false;
  bool small = false;
  bool large = false;
  bool coloured = false;
  unsigned char red = 0, green = 0, blue = 0;
  bool operator==(const List_Text_Look_Rec&) const = default;
};

// One run of text in one look; start and end are byte offsets into the UTF-8 text.
struct List_Text_Run_Rec {
  int start = 0;
  int end = 0;
  List_Text_Look_Rec look;
};

// A row line (raster false) or row raster (raster true) of a list table: x in characters from
// the table's left edge (-1: the table's edge), y as a fraction of the row height from its top
// (-1 for a raster: the whole row).
struct List_Row_Mark_Rec {
  bool raster = false;
  int value = 0;
  double x1 = -1, x2 = -1, y1 = -1, y2 = -1;
};

struct List_Marked_Text_Rec {
  std::string utf8;                       // visible text, tabs as '\t'
  std::vector<List_Text_Run_Rec> runs;    // covers utf8 without gaps
  std::vector<List_Row_Mark_Rec> marks;
  std::vector<std::string> problems;      // what could not be read, in UTF-8
  int characters = 0;                     // visible characters (code points)
};

List_Marked_Text_Rec Parse_List_Markup(std::string_view cp850);

// The characters of 0.6 em that a line of the 17 cm text area holds in a text style: 106, 106,
// 165, 125, 96, 73, 106, 106, 132, 132 and 165 in the styles 0 … 10, 96 in any other. The font
// size of a style follows from it.
int List_Style_Characters(int style);

// The size of a run's characters against the line's: sub- and superscripts 0.7, small 0.8,
// large 1.2.
double List_Text_Run_Scale(const List_Text_Look_Rec& look);

// The visible text alone (UTF-8), for outlines and page heads.
std::string List_Markup_Plain_Text(std::string_view cp850);
