// The items of the T-stub panels: texts, rules, number fields, boxes and buttons placed
// relative to the panel's left edge, each group with its own enable slot of the ring and the
// text colour of an editable (black) or read-only (grey) panel.
#pragma once

#include <algorithm>
#include <cstring>

#include "list/picture_colours.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "single_checks/single_panel_common.h"

struct Tstub_Panel_Items {
  // A note under a parameter row stands this far below the row's line, clear of the field's
  // box, which the window draws down to 5 px below the line.
  static constexpr int Note_Below_Row = 15;

  int area, x, editable;
  // Columns of a parameter row: symbol, field and unit, from the panel's left edge.
  int symbol_dx, field_dx, unit_dx;
  int* slot = nullptr;
  int colour = 0;

  // A new group: the next slot of the ring, 1 when the panel is editable.
  void Group() {
    slot = Next_View_Item_Cell(editable ? 1 : 0);
    colour = editable ? UI_Black : UI_Grey130;
  }
  void Text(int dx, int y, const char* text, int font = -1, int text_colour = -1) const {
    if (text == nullptr || text[0] == '\0') return;
    Add_View_Text(area, x + dx, y, text, font < 0 ? UI_Font_Text : font, text_colour < 0 ? colour : text_colour, 0);
  }
  void Small(int dx, int y, const char* text, int text_colour = -1) const { Text(dx, y, text, UI_Font_Note, text_colour); }
  // The small subscript of the text at text_dx, meant for index_dx and 2 px lower. The window
  // draws texts in character cells of fixed width and cuts a text where another one sets ink
  // over its letters: the subscript moves on cell by cell until it stands over blanks of the
  // text or beyond its end.
  void Subscript(int text_dx, const char* text, int index_dx, int y, const char* index) const {
    int cw = 7, index_cw = 6;
    Font_Metrics(UI_Font_Text, &cw, nullptr);
    Font_Metrics(UI_Font_Note, &index_cw, nullptr);
    const int n = static_cast<int>(std::strlen(text)), m = static_cast<int>(std::strlen(index));
    int dx = index_dx;
    for (int cell = (dx - text_dx) / cw; dx >= text_dx && cell < n; cell = (dx - text_dx) / cw) {
      const int last = std::min(n - 1, (dx + m * index_cw - text_dx) / cw);
      bool ink = false;
      for (int c = cell; c <= last; ++c) ink = ink || text[c] != ' ';
      if (!ink) break;
      dx = text_dx + (cell + 1) * cw;
    }
    Small(dx, y + 2, index);
  }
  void Bold(int dx, int y, const char* text) const { Text(dx, y, text, UI_Font_Heading); }
  void Rule(int dx0, int y0, int dx1, int y1, int rule_colour) const {
    Add_View_Line(area, x + dx0, y0, x + dx1, y1, rule_colour);
  }
  void Field(int dx, int y, double* value, const char* format, View_Check_Callback check) const {
    Add_View_Float_Field(area, x + dx, y, value, format, UI_Font_Text, colour, slot);
    Set_View_Item_Check_Callback(area, check);
  }
  void Check_Box(int dx, int y, const char* label, int* value, int box_colour = -1) const {
    Add_View_Check_Box(area, x + dx, y, label, UI_Font_Text, box_colour < 0 ? colour : box_colour, value, slot);
  }
  void Radio(int dx, int y, const char* label, int option, int* value) const {
    Add_View_Radio_Button(area, x + dx, y, label, UI_Font_Text, colour, option, value, slot);
  }
  // A design force in the load column: its label, the symbol F with its subscript at
  // symbol_dx, the field and "kN" after it.
  void Force_Row(int y, const char* label, const char* index, int symbol_dx, double* value) const {
    Text(492, y, label);
    Text(symbol_dx, y, "F");
    Subscript(symbol_dx, "F", symbol_dx + 8, y, index);
    Field(symbol_dx + 50, y, value, "%6.1f", Make_Absolute);
    Text(symbol_dx + 115, y, "kN");
  }
  // The rule under the forces at rule_y, then "maximale Ausnutzung" and the utilisation row at
  // y, its symbol at symbol_dx.
  void Utilisation(int y, int rule_y, int symbol_dx, double U_max) const {
    Rule(symbol_dx, rule_y, symbol_dx + 135, rule_y, colour);
    Bold(492, y, "maximale Ausnutzung");
    Add_Panel_Utilisation_Row(area, x + symbol_dx, x + symbol_dx + 10, x + symbol_dx + 50, y, U_max, UI_Font_Heading);
  }
  // One parameter row: the label at the edge, the symbol with its small subscript 2 px lower,
  // the field and the unit in their columns.
  void Row(int y, const char* label, const char* symbol, const char* index, int index_dx, double* value,
           const char* format, View_Check_Callback check, const char* unit) const {
    Text(0, y, label);
    Text(symbol_dx, y, symbol);
    if (index != nullptr) Subscript(symbol_dx, symbol, index_dx, y, index);
    Field(field_dx, y, value, format, check);
    Text(unit_dx, y, unit);
  }
};
