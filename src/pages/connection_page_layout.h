// The shared state of one build of the connection page: the item column, its symbol, value
// and unit offsets, the second column of the separate-window layout, and the rows that every
// section adds.
#pragma once

#include "joint/joint_record.h"
#include "pages/connection_page_rows.h"

struct Connection_Page_Build {
  Page_Rows r;
  Joint_Geometry_Rec* g = nullptr;
  Joint_Side_Rec* s = nullptr;
  int k = 0;  // side
  int x = 0;  // left edge of the item column
  int y = 0;
  int top = 0;
  int line = 22, sub = 18;
  int column_width = 450;
  int xs = 225, xv = 260, xu = 325;  // symbol, value and unit offsets from x
  int page_type = 0;
  int frame = 0;
  int further = 0;
  int separate_window = 0;
  int uniform_steel = 0;
  int uniform_bolts = 0;
  bool full = false;  // the beam-to-column and frame programs
  bool in_second_column = false;
  int first_column_bottom = 0;

  bool Editable() const { return r.editable != 0; }
  // A number row of the item column; note (small font) follows the unit.
  void Number(const char* label, const char* symbol, const char* index, double* value, const char* format,
              const char* unit, bool active, View_Check_Callback check, const char* note = nullptr,
              int note_colour = -1);
  void Length(const char* label, const char* symbol, const char* index, double* value, bool active,
              const char* note = nullptr);
  void Shown(const char* label, const char* symbol, const char* index, double* value, const char* format,
             const char* unit, int colour);
  // A text line of its own (hints and notes).
  void Note(const char* text, int colour, int indent = 0);
  // A check box on a light red bar (an option that needs attention).
  void Option(const char* label, int* value, bool active);
  void Section_Gap() { y += line + 5; }
  // With the separate graphics window the page goes on in its second column, once.
  void Second_Column();
  // The joint's further-settings hint where items are hidden.
  void Further_Hint();
};

// The splice-plate section of the page.
void Add_Splice_Plate_Section(Connection_Page_Build& b);
// The intermediate plate of a welded splice or mitred corner: its thickness and overhangs.
void Add_Intermediate_Plate_Rows(Connection_Page_Build& b, bool active);
