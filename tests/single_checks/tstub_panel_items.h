// What the tests of the T-stub panels read of a built panel: the items of one column of its
// second section, and a value typed into a field through the field's value check.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/element_panels.h"
#include "pages/panel_dump.h"
#include "platform/window_drawing.h"
#include "single_checks/single_component_record.h"
#include "single_checks/single_panel_common.h"
#include "sheetkit/ui_palette.h"

// Fresh panel state: palette, enable slots, fastener units, label width, sketch height.
inline void Begin_Panel_Test() {
  Init_UI_Colours();
  Reset_View_Item_Cells();
  Forget_Fastener_Page_Units();
  Set_Panel_Label_Width(0);
  Panel_Sketch_Height = 0;
}

// One check of the standard document (with its loads for the bundled example), prepared as
// the document prepares it before a run, without the link to the document's factors.
template <typename Rec>
Rec Document_Check(bool example, Rec Single_Component_Rec::*member) {
  Single_Component_Rec doc{};
  Init_Single_Component_Rec(&doc);
  if (example)
    Set_Single_Component_Example(&doc);
  else
    Set_Single_Component_Standard(&doc);
  Prepare_Tstub_Tension_In_Document(&doc);
  Prepare_Tstub_Compression_In_Document(&doc);
  Rec rec = doc.*member;
  rec.partial_factors = nullptr;
  Free_Single_Component_Rec(&doc);
  return rec;
}

inline std::string Panel_Colour_Name(int colour) {
  if (colour == UI_Black) return "black";
  if (colour == UI_Grey130) return "grey";
  if (colour == UI_Red) return "red";
  if (colour == UI_Blue) return "blue";
  if (colour == UI_Green) return "green";
  return std::to_string(colour);
}

// The items from the heading "Nachweisparameter" down, left of the rule at 472 or right of it:
// kind, x, y below the heading, text (a choice list: its entry count), active, and with
// with_colour the colour (a choice list: "w" and its width in characters).
inline std::vector<std::string> Second_Section_Items(int area, bool right, bool with_colour) {
  const View_Item_Rec* head = Find_Text_Item(area, "Nachweisparameter");
  const int S = head != nullptr ? head->y0 : -1000;
  const std::vector<std::string> lines = Dump_View_Items(area);
  std::vector<std::string> out;
  std::size_t i = 0;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next, ++i) {
    if (it->y0 < S || it->x0 == 472 || (it->x0 > 472) != right) continue;
    const std::string kind = lines[i].substr(0, lines[i].find(' '));
    const bool choice = kind == "choice";
    const std::string text = choice ? std::to_string(it->extra) : it->text != nullptr ? it->text : "";
    std::string line = kind + " " + std::to_string(it->x0) + " " + std::to_string(it->y0 - S) + " " + text + " " +
                       (View_Item_Active(it) ? "1" : "0");
    if (with_colour) line += " " + (choice ? "w" + std::to_string(it->colour) : Panel_Colour_Name(it->colour));
    out.push_back(line);
  }
  return out;
}

// The texts a sketch draws into the area (x0, y0)–(x1, y1), in order.
inline std::vector<std::string> Drawn_Sketch_Texts(View_Draw_Callback draw, int x0, int y0, int x1, int y1,
                                                   void* data) {
  Record_Drawn_Texts(1);
  draw(x0, y0, x1, y1, data);
  std::vector<std::string> texts;
  for (const Drawn_Text_Rec& t : Drawn_Texts()) texts.push_back(t.bytes);
  Record_Drawn_Texts(0);
  return texts;
}

// Types −5 into every number field of the area through its value check and returns the fields
// that kept a negative value (none when every field checks its input).
inline std::vector<std::string> Fields_Keeping_Negative_Input(int area) {
  std::vector<std::string> kept;
  for (View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next) {
    if (it->type != VIEW_FLOAT_FIELD || it->number == nullptr) continue;
    const double before = *it->number;
    *it->number = -5;
    if (it->check != nullptr) it->check(it->number);
    if (!(*it->number >= 0)) kept.push_back(std::to_string(it->x0) + " " + std::to_string(it->y0));
    *it->number = before;
  }
  return kept;
}

// Types entry into the field bound to value and runs the field's value check on it.
inline void Type_Into_Field(int area, double* value, double entry) {
  View_Item_Rec* it = Find_Bound_Item(area, VIEW_FLOAT_FIELD, value);
  ASSERT_NE(it, nullptr);
  *value = entry;
  if (it->check != nullptr) it->check(it->number);
}
