// The items a panel placed into a view area, one line each: kind, x, y, text (a field: its
// format; a choice list: its entry count) and whether the item takes clicks (1) or not (0);
// with_colour adds the item's colour (packed RGB in hex; lines and texts as drawn).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

inline std::vector<std::string> Dump_View_Items(int area, bool with_colour = false) {
  std::vector<std::string> lines;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next) {
    const char* kind = "other";
    std::string text = it->text != nullptr ? it->text : "";
    switch (it->type) {
      case VIEW_TEXT: kind = "text"; break;
      case VIEW_FLOAT_FIELD: kind = "field"; break;
      case VIEW_CHECK_BOX: kind = "check"; break;
      case VIEW_RADIO_BUTTON: kind = "radio"; break;
      case VIEW_TEXT_FIELD: kind = "textfield"; break;
      case VIEW_CHOICE_LIST: kind = "choice", text = std::to_string(it->extra); break;
      default: break;
    }
    if (with_colour && it->type == VIEW_LINE) kind = "line", text = std::to_string(it->x1) + " " + std::to_string(it->y1);
    if (with_colour && it->type == VIEW_DRAW_AREA) kind = "draw", text = std::to_string(it->x1) + " " + std::to_string(it->y1);
    std::string line = std::string(kind) + " " + std::to_string(it->x0) + " " + std::to_string(it->y0) + " " + text + " " +
                       (View_Item_Active(it) ? "1" : "0");
    if (with_colour) {
      char hex[16];
      std::snprintf(hex, sizeof hex, " %06X", it->type == VIEW_CHOICE_LIST ? 0 : it->colour & 0xFFFFFF);
      line += hex;
    }
    lines.push_back(line);
  }
  return lines;
}

// The first item of the type bound to the number (fields) or value (boxes, lists), or null.
inline View_Item_Rec* Find_Bound_Item(int area, int type, const void* bound) {
  for (View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
    if (it->type == type && (static_cast<const void*>(it->number) == bound || static_cast<const void*>(it->value) == bound))
      return it;
  return nullptr;
}

// The first text item with this text, or null.
inline const View_Item_Rec* Find_Text_Item(int area, const char* text) {
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
    if (it->text != nullptr && std::string(it->text) == text) return it;
  return nullptr;
}
