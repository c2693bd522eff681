// The small building blocks that the column, beam and connection pages share: every item
// takes its own enable slot, inactive items are grey, symbols carry their subscript in the
// small font 2 px lower.
#pragma once

#include "sheetkit/view_items.h"

struct Page_Rows {
  int area = 0;
  int editable = 1;

  // A ring slot holding 1 when the item may be edited.
  int* Slot(bool active) const;
  static int Colour(bool active);
  void Head(int x, int y, const char* text) const;
  void Text(int x, int y, const char* text, int colour, int font = -1) const;
  // Symbol letter(s) with the subscript after them.
  void Symbol(int x, int y, const char* symbol, const char* index, bool active) const;
  void Check(int x, int y, const char* label, int* value, bool active, int font = -1) const;
  // Clickable whatever the page's state (the box that shows a section, for instance).
  void Check_Always(int x, int y, const char* label, int* value, int font = -1) const;
  void Radio(int x, int y, const char* label, int option, int* value, bool active, int font = -1) const;
  void Radio_Always(int x, int y, const char* label, int option, int* value, int font = -1) const;
  // A number row: label at xl (none when null), symbol at xs, the field at xn, unit at xu.
  void Number(int xl, int xs, int xn, int xu, int y, const char* label, const char* symbol, const char* index,
              double* value, const char* format, const char* unit, bool active, View_Check_Callback check) const;
  // A value shown but never edited.
  void Shown(int xl, int xs, int xn, int xu, int y, const char* label, const char* symbol, const char* index,
             double* value, const char* format, const char* unit, int colour) const;
  void Bar(int x0, int y0, int x1, int y1, int colour) const;
  void Separator(int x0, int y0, int x1, int y1) const;
};

struct Plate_Rec;
// The rows of a plate (mask: 0x40 thickness, 0x20 width, 0x10 length, 0x01 material) with long
// labels at label_x and the element editor's symbols and fields from panel_x; thickness_check
// as the plate panel takes it.
void Plate_Rows(const Page_Rows& r, int label_x, int panel_x, int* y, int line_step, Plate_Rec* plate, int mask,
                const char* index, bool active, void* (*thickness_check)(void*) = nullptr);

// A number field's value brought into low … high (a value that is not a number becomes low);
// returns the address.
double* Clamp_Number(void* number, double low, double high);
// The same for a count: a fraction counts as the record takes it (2.95 as 3, 2.6 as 2), so that
// the field shows the count that is saved.
double* Clamp_Count(void* number, double low, double high);

// The hint shown where the further-settings switch hides items, or null.
const char* Page_Further_Settings_Hint();
