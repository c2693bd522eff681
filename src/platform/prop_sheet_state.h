// The property sheets' own state, shared by their parts: the sheets on the stack, their
// elements and registers, and the drawing of an element.
#pragma once

#include <string>
#include <vector>

#include "platform/prop_sheets.h"

namespace prop_sheet_internal {

enum class Element_Kind { Escape_Area, Tab, Button, Help_Button, Scroll_Area, Slider, Float_Field, Alt_Button, Text_Field };

struct Element {
  int id = 0;
  Element_Kind kind = Element_Kind::Escape_Area;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int code = 0;
  bool active = true;
  bool mouse_move = false;
  int reg = 0;              // tab: its register; slider: its area
  std::string text;         // button label, help topic
  const void* picture = nullptr;
  // Scrollable areas.
  KWQ_Scroll_Draw_Fct draw = nullptr;
  void* data = nullptr;
  int content_w = 0, content_h = 0, sx = 0, sy = 0;
  int vslider = 0, hslider = 0;
  bool vertical = true;     // slider direction
  // Number fields and radio buttons of the sheet.
  double* number = nullptr;
  int* variable = nullptr;
  int option = 0;
  int text_x = 0, text_y = 0;
  int action_state = 1;  // buttons: 0 without press animation
  bool stepped = false;  // number fields with spin limits
  double step_min = 0, step = 0, step_max = 0;
  std::string comment;   // buttons: the tool tip
};

struct Register {
  int id = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, band_bottom = 0;
  int selected = 0;  // member id
};

struct Sheet {
  int id = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string title;
  bool frameless = false;
  bool activated = false;
  int ok_button = 0, break_button = 0;
  int break_code = 0;       // Esc returns this code when the break is no button of the sheet
  std::vector<Element> elements;
  std::vector<Register> registers;
  int dx = 0, dy = 0;            // displacement since it was defined
  int outside_code = 0;          // returned for a press outside the sheet (0: none)
  int* dx_out = nullptr;         // where the program keeps it
  int* dy_out = nullptr;
};

struct Sheet_State {
  bool initialised = false;
  bool next_frameless = false;
  int next_id = 1;
  std::vector<Sheet> stack;
  KWQ_Busy_Fct busy = nullptr;
};

Sheet_State& S();
Sheet* Current();
// The current sheet when it can take one more element, else null (with a note).
Sheet* Sheet_With_Room();
Element* Find_Element(int id);
Register* Find_Register(int id);
void Note(const std::string& text);
void Clamp_Offsets(Element& a);
void Draw_Slider(const Element& s);
void Draw_Area(const Element& a);
void Draw_Field(const Element& f);
std::string Button_Label(const std::string& text, const void* picture);
void Draw_Button(const Element& b);

}  // namespace prop_sheet_internal
