// The pieces every annex parameter sheet is built from: the colours, row bands, section heads
// and column titles.
#pragma once

namespace nad_sheet {

inline constexpr int Font_Title = 0x11000;
inline constexpr int Font_Clause = 0x1000;
inline constexpr int Font_Text = 0x1002;

struct Sheet_Colours {
  bool known = false;
  int row = 0;     // 234, 255, 251
  int header = 0;  // 205, 254, 244
  int line = 0;    // 130, 130, 130
  int black = 0;
  int grey = 0;    // 150, 150, 150
};
extern Sheet_Colours Colours;
// Takes the colours once per process.
void Look_Up_Colours();

// The enable switch of items that always react (the section check boxes).
extern int Always;

// A row: with a band height, bands behind the clause column (x 4 … 56) and the explanation
// column (x 200 … 382) from band_above over y down to y + height; clause at x 10, parameter at
// x 67, explanation at x 206. Answers the row's lower edge.
int Band_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
             int font, int band_above = 5, int explanation_font = Font_Text);
// Section band with the check box that opens it; answers the y below it.
int Section_Head(int area, int y, const char* title, int* open);
// "Kapitel", "Parameter", "Erläuterung" and the line below them; answers the y below.
int Column_Titles(int area, int y);

// The number field of a resistance's partial factor: a typed value outside the range the annex
// file takes (1.0 to 3.0) or no number at all leaves the value the field showed.
void Add_Resistance_Factor_Field(int area, int x, int y, double* value, const char* format, int* editable);

}  // namespace nad_sheet
