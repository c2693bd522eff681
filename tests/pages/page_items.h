// Looking into what a page build put into its view area: items by type and text, and whether
// an item takes clicks.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

namespace page_items {

inline std::vector<const View_Item_Rec*> All(int area) {
  std::vector<const View_Item_Rec*> items;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next) items.push_back(it);
  return items;
}

// The first item whose text is exactly text (any type when type is 0), or null.
inline const View_Item_Rec* Find(int area, const char* text, int type = 0) {
  for (const View_Item_Rec* it : All(area))
    if ((type == 0 || it->type == type) && it->text != nullptr && std::strcmp(it->text, text) == 0) return it;
  return nullptr;
}

inline int Count(int area, const char* text, int type = 0) {
  int n = 0;
  for (const View_Item_Rec* it : All(area))
    if ((type == 0 || it->type == type) && it->text != nullptr && std::strcmp(it->text, text) == 0) ++n;
  return n;
}

// The number field bound to the value, or null.
inline const View_Item_Rec* Field_Of(int area, const double* value) {
  for (const View_Item_Rec* it : All(area))
    if (it->type == VIEW_FLOAT_FIELD && it->number == value) return it;
  return nullptr;
}

// The item (check box, radio, choice list) bound to the int, or null.
inline const View_Item_Rec* Bound_To(int area, const int* value) {
  for (const View_Item_Rec* it : All(area))
    if (it->value == value) return it;
  return nullptr;
}

inline bool Active(const View_Item_Rec* it) { return it != nullptr && View_Item_Active(it); }

}  // namespace page_items
