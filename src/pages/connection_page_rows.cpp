/*
 * Places texts, symbols, check boxes, radio buttons and number fields at given coordinates in a
 * view area, and brings typed numbers into range. Page_Rows holds no more than the area and the
 * page's editable state, and each editable item combines that state with its own active flag for
 * both its colour and its enable cell. A number row is put together from the text and symbol
 * helpers, with the symbol moved left if its index would run into the field. Plate_Rows sets long
 * labels beside the element editor's panel, and the clamps change a value in place through its
 * address.
 */
#include "pages/connection_page_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/element_panels.h"
#include "pages/further_settings_hint.h"
#include "platform/window_drawing.h"
#include "sheetkit/ui_palette.h"

namespace {
// A constant 0 for values that are only shown.
int Read_Only = 0;
// Width of the symbol letters in the normal font, which the subscript follows.
constexpr int Symbol_Char_Width = 7;
// A field's frame begins 7 px before its value; an index ends 2 px before that.
constexpr int Field_Frame_Margin = 9;

// Where a symbol stands before the field at xn: at xs, or as far left as its index needs to end
// before the field's frame (a two-part index as "z,1-2" is wider than the room), measured in
// the index's font.
int Symbol_Place(int xs, int xn, const char* symbol, const char* index) {
  // Without an index the symbol stays at xs and nothing is measured. Otherwise the smaller x wins:
  // with xs = 225, xn = 260 and a one-letter symbol, an index 10 px wide would allow 234, so 225
  // stays; one 40 px wide moves the symbol to 204.
  if (symbol == nullptr || index == nullptr || index[0] == '\0') return xs;
  int left = 0, index_width = 0;
  Pop_RFont(UI_Font_Note);
  pxQTxX(index, static_cast<int>(std::strlen(index)), &left, &index_width);
  Push_RFont();
  const int symbol_width = Symbol_Char_Width * static_cast<int>(std::strlen(symbol));
  return std::min(xs, xn - Field_Frame_Margin - index_width - symbol_width);
}
}  // namespace

// Each call takes a fresh cell, so call it once per item. The cell holds 1 when the page and the
// item are both active.
int* Page_Rows::Slot(bool active) const { return Next_View_Item_Cell(editable && active ? 1 : 0); }

int Page_Rows::Colour(bool active) { return active ? UI_Black : UI_Grey130; }

void Page_Rows::Head(int x, int y, const char* text) const {
  Add_View_Text(area, x, y, text, UI_Font_Heading, UI_Black, 0);
}

void Page_Rows::Text(int x, int y, const char* text, int colour, int font) const {
  Add_View_Text(area, x, y, text, font < 0 ? UI_Font_Text : font, colour, 0);
}

void Page_Rows::Symbol(int x, int y, const char* symbol, const char* index, bool active) const {
  if (symbol == nullptr) return;
  const int colour = Colour(active);
  Add_View_Text(area, x, y, symbol, UI_Font_Text, colour, 0);
  // The index starts after a fixed 7 px per symbol character, so a two-character symbol such as e'
  // puts it 14 px to the right. Symbol_Place counts with the same width; change both together.
  if (index != nullptr && index[0] != '\0')
    Add_View_Text(area, x + Symbol_Char_Width * static_cast<int>(std::strlen(symbol)), y + 2, index, UI_Font_Note,
                  colour, 0);
}

void Page_Rows::Check(int x, int y, const char* label, int* value, bool active, int font) const {
  const bool a = editable && active;
  Add_View_Check_Box(area, x, y, label, font < 0 ? UI_Font_Text : font, Colour(a), value, Slot(active));
}

void Page_Rows::Check_Always(int x, int y, const char* label, int* value, int font) const {
  Add_View_Check_Box(area, x, y, label, font < 0 ? UI_Font_Text : font, UI_Black, value, Next_View_Item_Cell(1));
}

void Page_Rows::Radio(int x, int y, const char* label, int option, int* value, bool active, int font) const {
  const bool a = editable && active;
  Add_View_Radio_Button(area, x, y, label, font < 0 ? UI_Font_Text : font, Colour(a), option, value, Slot(active));
}

void Page_Rows::Radio_Always(int x, int y, const char* label, int option, int* value, int font) const {
  Add_View_Radio_Button(area, x, y, label, font < 0 ? UI_Font_Text : font, UI_Black, option, value,
                        Next_View_Item_Cell(1));
}

void Page_Rows::Number(int xl, int xs, int xn, int xu, int y, const char* label, const char* symbol,
                       const char* index, double* value, const char* format, const char* unit, bool active,
                       View_Check_Callback check) const {
  const bool a = editable && active;
  int* slot = Slot(active);
  if (label != nullptr) Text(xl, y, label, Colour(a));
  Symbol(Symbol_Place(xs, xn, symbol, index), y, symbol, index, a);
  Add_View_Float_Field(area, xn, y, value, format, UI_Font_Text, Colour(a), slot);
  // The callback is set through the area alone, without naming an item, so this call must directly
  // follow the field it belongs to and come before the unit's text.
  if (check != nullptr) Set_View_Item_Check_Callback(area, check);
  if (unit != nullptr) Text(xu, y, unit, a ? UI_Grey160 : UI_Grey130);
}

// The field gets the shared zero as its enable cell, so it stays locked even on an editable page.
// The colour applies to the value; label and symbol stay black.
void Page_Rows::Shown(int xl, int xs, int xn, int xu, int y, const char* label, const char* symbol,
                      const char* index, double* value, const char* format, const char* unit, int colour) const {
  Next_View_Item_Cell(0);
  if (label != nullptr) Text(xl, y, label, UI_Black);
  Symbol(Symbol_Place(xs, xn, symbol, index), y, symbol, index, true);
  Add_View_Float_Field(area, xn, y, value, format, UI_Font_Text, colour, &Read_Only);
  if (unit != nullptr) Text(xu, y, unit, UI_Grey160);
}

void Page_Rows::Bar(int x0, int y0, int x1, int y1, int colour) const { Add_View_Rectangle(area, x0, y0, x1, y1, colour); }

void Page_Rows::Separator(int x0, int y0, int x1, int y1) const { Add_View_Line(area, x0, y0, x1, y1, UI_Grey130); }

const char* Page_Further_Settings_Hint() { return Get_Further_Settings_Hint(); }

void Plate_Rows(const Page_Rows& r, int label_x, int panel_x, int* y, int line_step, Plate_Rec* plate, int mask,
                const char* index, bool active, void* (*thickness_check)(void*)) {
  const bool a = r.editable && active;
  const int colour = Page_Rows::Colour(a);
  // The labels run down on their own copy of y, because the panel call moves *y over the same
  // rows. Their order and step must match the panel's: with mask 0x70, y = 100 and a step of 22
  // they stand at 100, 122 and 144.
  int ly = *y;
  if (mask & 0x40) r.Text(label_x, ly, "Blechdicke", colour), ly += line_step;
  if (mask & 0x20) r.Text(label_x, ly, "Blechbreite", colour), ly += line_step;
  if (mask & 0x10) r.Text(label_x, ly, "Blechlänge"_cp, colour), ly += line_step;
  Set_Panel_Label_Width(2);
  // The material bit is taken out here, since the material panel below adds those rows from the y
  // this call leaves behind.
  Add_Plate_Panel(plate, r.area, panel_x, y, line_step, line_step, 0, a ? 1 : 0, UI_Black, mask & ~0x01, index,
                  thickness_check);
  // The material's rows are as wide as the column: they start at its edge, not under the fields.
  if (mask & 0x01)
    Add_Material_Panel(&plate->material, r.area, label_x, y, line_step, line_step, 0, a ? 1 : 0, UI_Black, mask);
}

double* Clamp_Number(void* number, double low, double high) {
  auto* v = static_cast<double*>(number);
  if (v == nullptr) return v;
  // A NaN fails every comparison and would pass both limits, hence the separate test. Infinite
  // values end at the nearer limit, and a null address is handed back untouched.
  if (std::isnan(*v) || *v < low) *v = low;
  if (*v > high) *v = high;
  return v;
}

double* Clamp_Count(void* number, double low, double high) {
  double* v = Clamp_Number(number, low, high);
  // The rounding follows the clamp, so the limits should be whole numbers: a low of 0.5 would come
  // out as 0. A count of 2.95 becomes 3.05 and then 3.
  if (v != nullptr && std::isfinite(*v)) *v = std::floor(*v + 0.1);
  return v;
}
