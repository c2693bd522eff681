// Small building blocks the element panels share: labels, symbols with their subscript,
// number fields with a value check, units, and the colours of an enabled or disabled panel.
#pragma once

#include "list/picture_colours.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

namespace panel_parts {

// Colours of one panel: labels in the caller's colour, units grey, notes blue; all light
// grey while the panel is disabled.
struct Panel_Colours {
  int enabled;
  int label_colour;
  int Label() const { return enabled ? label_colour : UI_Grey192; }
  int Unit() const { return enabled ? UI_Grey160 : UI_Grey192; }
  int Note() const { return enabled ? UI_Blue : UI_Grey192; }
  int Field() const { return enabled ? UI_Black : UI_Grey192; }
};

// The next enable slot of the ring, holding 1 for an editable group and 0 for an inert one.
inline int* Slot(bool editable) { return Next_View_Item_Cell(editable ? 1 : 0); }

inline void Text(int area, int x, int y, const char* text, int colour, int font = -1) {
  if (text == nullptr || text[0] == '\0') return;
  Add_View_Text(area, x, y, text, font < 0 ? UI_Font_Text : font, colour, 0);
}
// A subscript or a note: the small font, drawn 2 px lower.
inline void Index(int area, int x, int y, const char* text, int colour) { Text(area, x, y + 2, text, colour, UI_Font_Note); }
inline void Symbol(int area, int x, int y, const char* symbol, const char* index, int index_x, int colour) {
  Text(area, x, y, symbol, colour);
  if (index != nullptr) Index(area, index_x, y, index, colour);
}
inline void Number(int area, int x, int y, double* value, const char* format, int* slot, View_Check_Callback check,
                   int colour = -1) {
  Add_View_Float_Field(area, x, y, value, format, UI_Font_Text, colour < 0 ? UI_Black : colour, slot);
  if (check != nullptr) Set_View_Item_Check_Callback(area, check);
}
inline void Check_Box(int area, int x, int y, const char* label, int colour, int* value, int* slot) {
  Add_View_Check_Box(area, x, y, label, UI_Font_Text, colour, value, slot);
}
inline void Radio(int area, int x, int y, const char* label, int colour, int option, int* value, int* slot) {
  Add_View_Radio_Button(area, x, y, label, UI_Font_Text, colour, option, value, slot);
}

}  // namespace panel_parts

namespace panel_parts {

// A choice list clamps an index outside its entries to 0. A record value that the list does
// not offer (a stainless grade read from a file) is shown through an extra entry and held
// apart instead, until the user picks an offered entry: then the pick goes into the record.
// Returns the int to bind the list to; *extra is set when the extra entry must be added.
int* Held_Choice_Value(int* value, int count, bool* extra);

// A choice list of count entries (texts from text(i), colours from colour(i)) bound to
// *value; a value the list does not offer is shown as extra_text. The area owns the entries.
template <typename Text_Of, typename Colour_Of>
void Choice(int area, int x, int y, int count, int width_chars, int* value, int* slot, Text_Of text,
            Colour_Of colour, const char* extra_text);

}  // namespace panel_parts

#include <cstdlib>
#include <cstring>

template <typename Text_Of, typename Colour_Of>
void panel_parts::Choice(int area, int x, int y, int count, int width_chars, int* value, int* slot, Text_Of text,
                         Colour_Of colour, const char* extra_text) {
  bool extra = false;
  int* bound = Held_Choice_Value(value, count, &extra);
  const int n = count + (extra ? 1 : 0);
  const auto text_at = [&](int i) -> const char* {
    const char* t = i < count ? text(i) : (extra_text != nullptr ? extra_text : "---");
    return t != nullptr ? t : "";
  };
  // One block with the entries and copies of their texts: a label may come from a buffer that
  // the next label overwrites, and the list outlives this call.
  std::size_t chars = 0;
  for (int i = 0; i < n; ++i) chars += std::strlen(text_at(i)) + 1;
  void* block = std::malloc(sizeof(View_Choice_Entry) * (n > 0 ? n : 1) + chars);
  if (block == nullptr) return;
  auto* entries = static_cast<View_Choice_Entry*>(block);
  char* store = reinterpret_cast<char*>(entries + (n > 0 ? n : 1));
  for (int i = 0; i < n; ++i) {
    const char* t = text_at(i);
    const std::size_t len = std::strlen(t);
    std::memcpy(store, t, len + 1);
    entries[i] = {i < count ? colour(i) : UI_Grey130, store};
    store += len + 1;
  }
  Add_View_Choice_List(area, x, y, entries, UI_Font_Text, width_chars, n, bound, slot);
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a != nullptr && a->last_item != nullptr && a->last_item->type == VIEW_CHOICE_LIST &&
      a->last_item->click_target == entries)
    Hand_Over_View_Choice_Entries(area);
  else
    std::free(block);  // no list was added
}
