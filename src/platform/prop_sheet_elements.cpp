// The elements of a property sheet: registers and their members, escape areas, number and
// text fields, buttons, drawn areas, lines and texts, scrollable areas with their sliders.
#include "platform/prop_sheet_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/screen_image.h"
#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

using namespace prop_sheet_internal;

void Set_Prop_Sheet_Screen_Base(int, int, int, int) {}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int band_bottom) {
  Sheet* sh = Current();
  if (sh == nullptr) return -1;
  Register r;
  r.id = S().next_id++;
  r.x0 = x0;
  r.y0 = y0;
  r.x1 = x1;
  r.y1 = y1;
  r.band_bottom = band_bottom;
  sh->registers.push_back(r);
  return r.id;
}

// A new element of the current sheet with its own id, kind and rectangle; the caller sets
// the rest and keeps it.
static Element New_Element(Element_Kind kind, int x0, int y0, int x1, int y1) {
  Element e;
  e.id = S().next_id++;
  e.kind = kind;
  e.x0 = x0;
  e.y0 = y0;
  e.x1 = x1;
  e.y1 = y1;
  return e;
}

int Add_Member_to_Register(int reg, int x0, int x1, int active, int code) {
  Sheet* sh = Sheet_With_Room();
  Register* r = Find_Register(reg);
  if (sh == nullptr || r == nullptr) return -1;
  Element e = New_Element(Element_Kind::Tab, std::min(x0, x1), r->y0, std::max(x0, x1), r->band_bottom);
  e.code = code;
  e.active = active > 0;
  e.reg = reg;
  sh->elements.push_back(e);
  if (r->selected == 0) r->selected = e.id;
  return e.id;
}

void Set_Selected_Register_Member(int member) {
  Element* e = Find_Element(member);
  if (e == nullptr || e->kind != Element_Kind::Tab) return;
  Register* r = Find_Register(e->reg);
  if (r == nullptr || r->selected == member) return;
  r->selected = member;
  // On the sheet shown the new tab is raised at once (pages drawn after it do not draw tabs).
  const Sheet* sh = Current();
  if (sh != nullptr && sh->activated &&
      std::any_of(sh->registers.begin(), sh->registers.end(), [&](const Register& x) { return x.id == r->id; }))
    Draw_Register_Tabs_PS();
}

void Set_Register_Member_Label(int member, const char* label) {
  Element* e = Find_Element(member);
  if (e == nullptr || e->kind != Element_Kind::Tab) return;
  e->text = label != nullptr ? label : "";
}

int Get_Selected_Register_Code() {
  const Sheet* sh = Current();
  if (sh == nullptr || sh->registers.empty()) return 0;
  const Element* e = Find_Element(sh->registers.front().selected);
  return e != nullptr ? e->code : 0;
}

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int active, int code) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  Element e =
      New_Element(Element_Kind::Escape_Area, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  e.code = code;
  e.active = active > 0;
  sh->elements.push_back(e);
  return e.id;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
  if (Element* e = Find_Element(area)) e->mouse_move = on != 0;
}

void Change_Activity_PS(int element, int on) {
  Element* e = Find_Element(element);
  if (e == nullptr) return;
  e->active = on > 0;
  if (e->kind == Element_Kind::Scroll_Area && e->active) Draw_Area(*e);
  if (e->kind == Element_Kind::Slider) Draw_Slider(*e);
  if (e->kind == Element_Kind::Button || e->kind == Element_Kind::Help_Button) Draw_Button(*e);
  if (e->kind == Element_Kind::Float_Field || e->kind == Element_Kind::Alt_Button ||
      e->kind == Element_Kind::Text_Field) Draw_Field(*e);
}

int Add_Float_to_PS(int x, int y, int code, const char* format, int active, int width, double* value) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  Element e = New_Element(Element_Kind::Float_Field, x, y, x + std::max(width, 1) * 7 + 6, y + 18);
  e.code = code;
  e.active = active > 0;
  e.text = format != nullptr ? format : "%g";
  e.number = value;
  sh->elements.push_back(e);
  return e.id;
}

void Add_SingleStep_to_Float(int field, double min, double step, double max) {
  Element* e = Find_Element(field);
  if (e == nullptr || e->kind != Element_Kind::Float_Field || !(min <= max)) return;
  e->stepped = true;
  e->step_min = min;
  e->step = step;
  e->step_max = max;
}

int Add_Text_to_PS(int x, int y, int visible_length, int active, int code, char* text) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  Element e = New_Element(Element_Kind::Text_Field, x, y, x + std::max(visible_length, 1) * 7 + 6, y + 18);
  e.code = code;
  e.active = active > 0;
  e.data = text;
  e.content_w = std::max(visible_length, 1);
  sh->elements.push_back(e);
  return e.id;
}

void Set_Text_Button_to_ScrollMode(int field, int capacity) {
  Element* e = Find_Element(field);
  if (e != nullptr && e->kind == Element_Kind::Text_Field) e->content_h = std::max(capacity, 0);
}

int Add_Alternativ_Button_to_PS(int x, int y, int, int, int, int option, int, int* variable, int code) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  Element e = New_Element(Element_Kind::Alt_Button, x, y, x + 12, y + 12);
  e.code = code;
  e.option = option;
  e.variable = variable;
  sh->elements.push_back(e);
  return e.id;
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int, int) {
  Element* e = Find_Element(button);
  if (e == nullptr || text == nullptr) return;
  e->text = text;
  e->text_x = x;
  e->text_y = y;
  // The text belongs to the button: a click on it chooses the button too.
  e->x1 = std::max(e->x1, x + static_cast<int>(e->text.size()) * 7);
}

int Add_Single_Button_to_PS(int x, int y, int active, int code, const char* text, const void* picture,
                            int) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  // The box holds its word: the text, or the word drawn in place of a symbolic picture.
  const int label = static_cast<int>(Button_Label(text != nullptr ? text : "", picture).size()) * 7 + 16;
  Element e = New_Element(Element_Kind::Button, x, y, x + std::max(label, 40), y + 22);
  e.code = code;
  e.active = active > 0;
  e.text = text != nullptr ? text : "";
  e.picture = picture;
  sh->elements.push_back(e);
  if (picture == &SYMBOLIC_OK_RASTER) sh->ok_button = e.id;
  if (picture == &SYMBOLIC_BREAK_RASTER) sh->break_button = e.id;
  return e.id;
}

int Add_Help_to_PS(int x, int y, int active, int, int, const char* topic) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  Element e = New_Element(Element_Kind::Help_Button, x, y, x + 22, y + 22);
  e.active = active > 0;
  e.text = topic != nullptr ? topic : "";
  sh->elements.push_back(e);
  return e.id;
}

void Set_Windows_OK_Button(int button) {
  if (Sheet* sh = Current()) sh->ok_button = button;
}

void Set_Windows_Break_Button(int button) {
  Sheet* sh = Current();
  if (sh == nullptr) return;
  // A button of the sheet is its break; any other number is the code Esc returns (a sheet of
  // view areas whose edit loop ends on that code).
  for (const Element& e : sh->elements)
    if (e.id == button && e.kind == Element_Kind::Button) {
      sh->break_button = button;
      sh->break_code = 0;
      return;
    }
  sh->break_button = 0;
  sh->break_code = button;
}

int ActivState_of_Button_PS(int element) {
  const Sheet* sh = Current();
  if (sh == nullptr) return 0;
  for (const Element& e : sh->elements)
    if (e.id == element) return e.active ? 1 : 0;
  return 0;
}

void Set_ClickOutsideEvent_to_PS(int code) {
  if (Sheet* sh = Current()) sh->outside_code = code;
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
  if (Element* e = Find_Element(button)) e->comment = comment != nullptr ? comment : "";
}

void KWQSetMinMaxSize(int, int, int, int) {}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
  if (const Element* e = Find_Element(button)) Init_Mouse_Position(e->x0 + 10 + dx, e->y0 + 10 + dy);
}

void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1) {
  if (x0 == nullptr || y0 == nullptr || x1 == nullptr || y1 == nullptr) return;
  if (*x1 > NPIXEL_X - 1) {
    *x0 -= *x1 - (NPIXEL_X - 1);
    *x1 = NPIXEL_X - 1;
  }
  if (*y1 > NPIXEL_Y - 1) {
    *y0 -= *y1 - (NPIXEL_Y - 1);
    *y1 = NPIXEL_Y - 1;
  }
  if (*x0 < 0) {
    *x1 = std::min(NPIXEL_X - 1, *x1 - *x0);
    *x0 = 0;
  }
  if (*y0 < 0) {
    *y1 = std::min(NPIXEL_Y - 1, *y1 - *y0);
    *y0 = 0;
  }
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int) {
  if (style <= 0) return;
  const int fg = pxQFgc();
  const int light = WHITE_CI;
  const int dark = Nearest_Color_Index(128, 128, 128);
  // Style 4 is a sunken frame (view areas), the others are raised.
  const bool sunken = style == 4 || style == 1;
  pxFgc(sunken ? dark : light);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(sunken ? light : dark);
  pxLine(x1, y0, x1, y1);
  pxLine(x0, y1, x1, y1);
  if (style >= 2) {
    pxFgc(sunken ? BLACK_CI : Nearest_Color_Index(64, 64, 64));
    pxLine(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
    pxLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
  }
  pxFgc(fg);
}

void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1) {
  if (style <= 0) return;
  const int fg = pxQFgc();
  pxFgc(Nearest_Color_Index(128, 128, 128));
  pxLine(x0, y0, x1, y1);
  pxFgc(WHITE_CI);
  if (y0 == y1)
    pxLine(x0, y0 + 1, x1, y1 + 1);
  else
    pxLine(x0 + 1, y0, x1 + 1, y1);
  pxFgc(fg);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int) {
  if (text == nullptr) return;
  Pop_RFont(font != 0 ? font : 4096);
  const int fg = pxQFgc();
  pxFgc(BLACK_CI);
  pxText(x, y, text, static_cast<int>(std::string(text).size()));
  pxFgc(fg);
  Push_RFont();
}

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int, int, int, int,
                              KWQ_Scroll_Draw_Fct draw, void* data, int) {
  Sheet* sh = Sheet_With_Room();
  if (sh == nullptr) return -1;
  Element e =
      New_Element(Element_Kind::Scroll_Area, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  e.draw = draw;
  e.data = data;
  e.active = false;
  sh->elements.push_back(e);
  return e.id;
}

namespace {

int Add_Slider(int area, bool vertical) {
  Sheet* sh = Sheet_With_Room();
  Element* a = Find_Element(area);
  if (sh == nullptr || a == nullptr || a->kind != Element_Kind::Scroll_Area) return 0;
  Element s;
  s.id = S().next_id++;
  s.kind = Element_Kind::Slider;
  s.vertical = vertical;
  s.reg = area;
  if (vertical) {
    s.x0 = a->x1 + 1;
    s.x1 = a->x1 + 17;
    s.y0 = a->y0;
    s.y1 = a->y1;
    a->vslider = s.id;
  } else {
    s.x0 = a->x0;
    s.x1 = a->x1;
    s.y0 = a->y1 + 1;
    s.y1 = a->y1 + 17;
    a->hslider = s.id;
  }
  s.active = false;
  const int id = s.id;
  sh->elements.push_back(s);
  return id;
}

}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, true); }

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, false); }

void Set_VSlider_Speed(int, double) {}

void Set_HSlider_Speed(int, double) {}

void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height) {
  Element* a = Find_Element(area);
  if (a == nullptr || a->kind != Element_Kind::Scroll_Area) return;
  a->content_w = std::max(0, content_width);
  a->content_h = std::max(0, content_height);
  Clamp_Offsets(*a);
}

void Set_Scrollable_Area_PS(int area, int sx, int sy) {
  Element* a = Find_Element(area);
  if (a == nullptr || a->kind != Element_Kind::Scroll_Area) return;
  a->sx = sx;
  a->sy = sy;
  Clamp_Offsets(*a);
}

void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy) {
  const Element* a = Find_Element(area);
  if (a == nullptr || a->kind != Element_Kind::Scroll_Area) return;
  if (sx != nullptr) *sx = a->sx;
  if (sy != nullptr) *sy = a->sy;
}

void Set_Scrollable_Area_PS_Frameflag(int, int) {}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int) {
  Element* a = Find_Element(area);
  if (a == nullptr || a->kind != Element_Kind::Scroll_Area) return;
  a->x0 = std::min(x0, x1);
  a->x1 = std::max(x0, x1);
  a->y0 = std::min(y0, y1);
  a->y1 = std::max(y0, y1);
  Clamp_Offsets(*a);
}

void Redraw_Scrollable_Area_PS(int area) {
  if (const Element* a = Find_Element(area))
    if (a->kind == Element_Kind::Scroll_Area) Draw_Area(*a);
}
