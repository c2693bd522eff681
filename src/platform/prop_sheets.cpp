#include "platform/prop_sheets.h"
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

int SYMBOLIC_OK_RASTER = 1;
int SYMBOLIC_BREAK_RASTER = 2;
int SYMBOLIC_MORE_RASTER = 3;

namespace prop_sheet_internal {

Sheet_State& S() {
  static Sheet_State s;
  return s;
}

Sheet* Current() { return S().stack.empty() ? nullptr : &S().stack.back(); }

// The current sheet when it can take one more element, else null (with a note).
Sheet* Sheet_With_Room() {
  Sheet* sh = Current();
  if (sh == nullptr) return nullptr;
  if (static_cast<int>(sh->elements.size()) >= Prop_Sheet_Capacity) {
    Transcript_Line("window", "sheet full: element refused", Transcript_Encoding::Utf8);
    return nullptr;
  }
  return sh;
}

Element* Find_Element(int id) {
  for (Sheet& sh : S().stack)
    for (Element& e : sh.elements)
      if (e.id == id) return &e;
  return nullptr;
}

Register* Find_Register(int id) {
  for (Sheet& sh : S().stack)
    for (Register& r : sh.registers)
      if (r.id == id) return &r;
  return nullptr;
}

void Note(const std::string& text) { Transcript_Line("script", text, Transcript_Encoding::Utf8); }

namespace {

bool Contains(const Element& e, int x, int y) { return x >= e.x0 && x <= e.x1 && y >= e.y0 && y <= e.y1; }

// The topmost active element under the point that takes clicks; with moves_only only escape
// areas that report pointer moves.
const Element* Hit(int x, int y, bool moves_only) {
  const Sheet* sh = Current();
  if (sh == nullptr) return nullptr;
  for (auto it = sh->elements.rbegin(); it != sh->elements.rend(); ++it) {
    if (!it->active || !Contains(*it, x, y)) continue;
    if (it->kind == Element_Kind::Scroll_Area || it->kind == Element_Kind::Slider) continue;
    if (moves_only && !(it->kind == Element_Kind::Escape_Area && it->mouse_move)) continue;
    return &*it;
  }
  return nullptr;
}

Element* Scroll_Area_At(int x, int y) {
  Sheet* sh = Current();
  if (sh == nullptr) return nullptr;
  for (auto it = sh->elements.rbegin(); it != sh->elements.rend(); ++it)
    if (it->kind == Element_Kind::Scroll_Area && it->active && Contains(*it, x, y)) return &*it;
  return nullptr;
}

// The active slider under the point; a slider lies over the escape area its page may reach into.
Element* Slider_At(int x, int y) {
  Sheet* sh = Current();
  if (sh == nullptr) return nullptr;
  for (auto it = sh->elements.rbegin(); it != sh->elements.rend(); ++it)
    if (it->kind == Element_Kind::Slider && it->active && Contains(*it, x, y)) return &*it;
  return nullptr;
}

// The area that the page keys scroll: the one under the pointer, else the sheet's first area
// with an active vertical slider (the keys reach the page wherever the pointer is).
Element* Key_Scroll_Area() {
  Sheet* sh = Current();
  if (sh == nullptr) return nullptr;
  const auto scrolls = [](const Element& a) {
    const Element* v = Find_Element(a.vslider);
    return a.kind == Element_Kind::Scroll_Area && a.active && v != nullptr && v->active;
  };
  if (Element* a = Scroll_Area_At(M_XPOS, M_YPOS); a != nullptr && scrolls(*a)) return a;
  for (Element& e : sh->elements)
    if (scrolls(e)) return &e;
  return nullptr;
}

// Sets the area's offsets (held within its content) and draws it with its sliders.
void Scroll_Area_To(Element& a, long long sx, long long sy) {
  constexpr long long most = std::numeric_limits<int>::max();
  a.sx = static_cast<int>(std::clamp<long long>(sx, 0, most));
  a.sy = static_cast<int>(std::clamp<long long>(sy, 0, most));
  Clamp_Offsets(a);
  Draw_Area(a);
}

// A press on a slider: on its thumb the thumb follows the pointer until the release, the
// content with it; beside the thumb the content moves by one visible height towards the press.
void Press_Slider(const Element& slider) {
  Element* a = Find_Element(slider.reg);
  if (a == nullptr) return;
  const bool v = slider.vertical;
  const int len = v ? slider.y1 - slider.y0 : slider.x1 - slider.x0;
  const int vis = v ? a->y1 - a->y0 : a->x1 - a->x0;
  const int total = std::max(v ? a->content_h : a->content_w, vis + 1);
  const int offset = v ? a->sy : a->sx;
  const int start = v ? slider.y0 : slider.x0;
  const int t0 = start + static_cast<int>(static_cast<long long>(len) * offset / total);
  const int t1 = std::max(t0 + 4, start + static_cast<int>(static_cast<long long>(len) * (offset + vis) / total));
  const int press = v ? M_YPOS : M_XPOS;
  const auto to = [&](long long o) { v ? Scroll_Area_To(*a, a->sx, o) : Scroll_Area_To(*a, o, a->sy); };
  if (press < t0 || press > t1) {
    to(static_cast<long long>(offset) + (press < t0 ? -vis : vis));
    while (M_LEFT && !KWQ_Session_Ended()) Get_Mouse_Event();
    return;
  }
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  while (M_LEFT && !KWQ_Session_Ended()) {
    GetKWQMessage(&msg, 0);
    const int at = v ? M_YPOS : M_XPOS;
    if (at < 0 || len <= 0) continue;
    to(offset + static_cast<long long>(at - press) * total / len);
  }
}

// The page keys of a scrollable area: PgUp and PgDn by a visible height, Ctrl+Home and
// Ctrl+End to the top and the end. False for any other key or when no area scrolls.
bool Scroll_By_Key(int key) {
  if (key != KEY_PGUP && key != KEY_PGDN && key != KEY_CTRL_HOME && key != KEY_CTRL_END) return false;
  Element* a = Key_Scroll_Area();
  if (a == nullptr) return false;
  const long long vis = a->y1 - a->y0;
  const long long sy = key == KEY_PGUP ? a->sy - vis
                       : key == KEY_PGDN ? a->sy + vis
                       : key == KEY_CTRL_HOME ? 0
                                              : std::numeric_limits<int>::max();
  Scroll_Area_To(*a, a->sx, sy);
  return true;
}
}  // namespace

void Clamp_Offsets(Element& a) {
  a.sx = std::clamp(a.sx, 0, std::max(0, a.content_w - (a.x1 - a.x0)));
  a.sy = std::clamp(a.sy, 0, std::max(0, a.content_h - (a.y1 - a.y0)));
}

void Draw_Slider(const Element& s) {
  const Element* a = Find_Element(s.reg);
  if (a == nullptr) return;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(Nearest_Color_Index(230, 230, 230));
  pxRect(s.x0, s.y0, s.x1, s.y1);
  if (!s.active) return;
  pxFgc(Nearest_Color_Index(150, 150, 150));
  if (s.vertical) {
    const int len = s.y1 - s.y0;
    const int vis = a->y1 - a->y0;
    const int total = std::max(a->content_h, vis + 1);
    const int t0 = s.y0 + static_cast<int>(static_cast<long long>(len) * a->sy / total);
    const int t1 = s.y0 + static_cast<int>(static_cast<long long>(len) * (a->sy + vis) / total);
    pxRect(s.x0 + 2, t0, s.x1 - 2, std::max(t0 + 4, t1));
  } else {
    const int len = s.x1 - s.x0;
    const int vis = a->x1 - a->x0;
    const int total = std::max(a->content_w, vis + 1);
    const int t0 = s.x0 + static_cast<int>(static_cast<long long>(len) * a->sx / total);
    const int t1 = s.x0 + static_cast<int>(static_cast<long long>(len) * (a->sx + vis) / total);
    pxRect(t0, s.y0 + 2, std::max(t0 + 4, t1), s.y1 - 2);
  }
}

void Draw_Area(const Element& a) {
  if (!a.active || a.draw == nullptr) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  const int fg = pxQFgc();
  a.draw(0, a.sx, a.sy, a.x0, a.y0, a.x1, a.y1, a.data);
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(fg);
  for (int id : {a.vslider, a.hslider})
    if (const Element* s = Find_Element(id)) Draw_Slider(*s);
}

void Draw_Field(const Element& f) {
  const int grey = Nearest_Color_Index(130, 130, 130);
  if (f.kind == Element_Kind::Float_Field || f.kind == Element_Kind::Text_Field) {
    pxFgc(f.active ? WHITE_CI : GetKWQColor(-1));
    pxRect(f.x0, f.y0, f.x1, f.y1);
    Draw_Funny_Area_to_PS(1, f.x0, f.y0, f.x1, f.y1, 0);
    char text[128] = "";
    if (f.kind == Element_Kind::Text_Field && f.data != nullptr)
      std::snprintf(text, sizeof text, "%.*s", std::min(f.content_w, 127), static_cast<const char*>(f.data));
    if (f.kind == Element_Kind::Float_Field && f.number != nullptr)
      std::snprintf(text, sizeof text, f.text.c_str(), *f.number);
    pxFgc(f.active ? BLACK_CI : grey);
    Pop_RFont(4096);
    pxText(f.x0 + 3, f.y1 - 4, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    return;
  }
  pxFgc(WHITE_CI);
  pxRect(f.x0, f.y0, f.x1, f.y1);
  pxFgc(f.active ? BLACK_CI : grey);
  pxLine(f.x0, f.y0, f.x1, f.y0);
  pxLine(f.x1, f.y0, f.x1, f.y1);
  pxLine(f.x1, f.y1, f.x0, f.y1);
  pxLine(f.x0, f.y1, f.x0, f.y0);
  if (f.variable != nullptr && *f.variable == f.option) pxRect(f.x0 + 3, f.y0 + 3, f.x1 - 3, f.y1 - 3);
  if (!f.text.empty()) {
    Pop_RFont(4096);
    pxText(f.text_x, f.text_y, f.text.c_str(), static_cast<int>(f.text.size()));
    Push_RFont();
  }
}

// The word a button shows: its text, or the word that stands in for a symbolic picture.
std::string Button_Label(const std::string& text, const void* picture) {
  if (!text.empty()) return text;
  if (picture == &SYMBOLIC_OK_RASTER) return "OK";
  if (picture == &SYMBOLIC_BREAK_RASTER) return "Abbruch";
  if (picture == &SYMBOLIC_MORE_RASTER) return "...";
  return text;
}

void Draw_Button(const Element& b) {
  Draw_Funny_Area_to_PS(b.active ? 2 : 1, b.x0, b.y0, b.x1, b.y1, 0);
  std::string label = Button_Label(b.text, b.picture);
  if (b.kind == Element_Kind::Help_Button) label = "?";
  pxFgc(b.active ? BLACK_CI : Nearest_Color_Index(130, 130, 130));
  Pop_RFont(4096);
  pxBTxt(b.x0, b.y0, b.x1, b.y1, label.c_str(), static_cast<int>(label.size()), 1 | 16);
  Push_RFont();
}

}  // namespace prop_sheet_internal

using namespace prop_sheet_internal;


int Init_Prop_Sheets() {
  S().initialised = true;
  return 0;
}

void Exit_Prop_Sheets() {
  S().stack.clear();
  S().initialised = false;
}

void Set_NoFrameFlag_to_Next_PropSheet() { S().next_frameless = true; }

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int, int, const char* title, int, int) {
  Sheet sh;
  sh.id = S().next_id++;
  sh.x0 = std::min(x0, x1);
  sh.y0 = std::min(y0, y1);
  sh.x1 = std::max(x0, x1);
  sh.y1 = std::max(y0, y1);
  sh.title = title != nullptr ? title : "";
  sh.frameless = S().next_frameless;
  S().next_frameless = false;
  S().stack.push_back(sh);
  return sh.id;
}

namespace {

// The label lines of a tab, centred in it below its top edge; a line that is wider than the
// tab in the text font takes the note font, and is cut when it does not fit that either.
void Draw_Tab_Label(const std::string& label, int x0, int top, int x1, int bottom) {
  if (label.empty()) return;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= label.size() && lines.size() < 3;) {
    const std::size_t end = std::min(label.find('\n', at), label.size());
    lines.push_back(label.substr(at, end - at));
    at = end + 1;
  }
  const int room = x1 - x0 - 3;
  std::size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  int font = 4096, char_width = 0, height = 0;
  Font_Metrics(font, &char_width, &height);
  if (static_cast<long long>(longest) * char_width > room) {
    font = 4098;
    Font_Metrics(font, &char_width, &height);
  }
  const std::size_t fit = static_cast<std::size_t>(std::max(room, 0) / std::max(char_width, 1));
  Pop_RFont(font);
  pxFgc(BLACK_CI);
  const int block = static_cast<int>(lines.size()) * height;
  int y = top + std::max((bottom - top - block) / 2, 0);
  for (const std::string& l : lines) {
    const int n = static_cast<int>(std::min(l.size(), fit));
    pxBTxt(x0, y, x1, y + height, l.c_str(), n, 2);
    y += height;
  }
  Push_RFont();
}

}  // namespace

void Draw_Register_Tabs_PS() {
  const Sheet* sh = Current();
  if (sh == nullptr) return;
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  const int fg = pxQFgc();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  for (const Register& r : sh->registers) {
    for (const Element& e : sh->elements) {
      if (e.kind != Element_Kind::Tab || e.reg != r.id) continue;
      const bool selected = r.selected == e.id;
      // The strip above a lowered tab is the sheet's own colour (a tab raised before is wiped).
      pxFgc(GetKWQColor(-1));
      pxRect(e.x0, e.y0, e.x1, e.y0 + 2);
      pxFgc(selected ? GetKWQColor(-1) : Nearest_Color_Index(190, 186, 178));
      pxRect(e.x0, e.y0 + (selected ? 0 : 3), e.x1, e.y1);
      Draw_Funny_Area_to_PS(1, e.x0, e.y0 + (selected ? 0 : 3), e.x1, e.y1, 0);
      Draw_Tab_Label(e.text, e.x0, e.y0 + (selected ? 0 : 3), e.x1, e.y1);
    }
  }
  pxFgc(fg);
  pxView(vx0, vy0, vx1, vy1);
}

void Draw_Current_Prop_Sheet() {
  const Sheet* sh = Current();
  if (sh == nullptr) return;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  if (!sh->frameless) {
    pxFgc(GetKWQColor(-1));
    pxRect(sh->x0, sh->y0, sh->x1, sh->y1);
    Draw_Funny_Area_to_PS(2, sh->x0, sh->y0, sh->x1, sh->y1, 0);
    pxFgc(Nearest_Color_Index(10, 36, 106));
    pxRect(sh->x0 + 3, sh->y0 + 3, sh->x1 - 3, sh->y0 + 22);
    pxFgc(WHITE_CI);
    Pop_RFont(4096);
    pxText(sh->x0 + 8, sh->y0 + 17, sh->title.c_str(), static_cast<int>(sh->title.size()));
    Push_RFont();
  }
  Draw_Register_Tabs_PS();
  for (const Element& e : sh->elements) {
    if (e.kind == Element_Kind::Button || e.kind == Element_Kind::Help_Button) Draw_Button(e);
    if (e.kind == Element_Kind::Scroll_Area) Draw_Area(e);
    if (e.kind == Element_Kind::Float_Field || e.kind == Element_Kind::Alt_Button ||
        e.kind == Element_Kind::Text_Field) Draw_Field(e);
  }
}

void Activate_Prop_Sheet() {
  if (Sheet* sh = Current()) {
    sh->activated = true;
    Draw_Current_Prop_Sheet();
  }
}

void Undefine_Prop_Sheet() {
  if (!S().stack.empty()) S().stack.pop_back();
}

namespace {
KWQ_Sheet_Moved_Fct Sheet_Moved = nullptr;
}  // namespace

void KWQ_Set_Sheet_Moved_Fct(KWQ_Sheet_Moved_Fct fct) { Sheet_Moved = fct; }

int Is_Element_Of_Current_Sheet(int element) {
  const Sheet* sh = Current();
  if (sh == nullptr) return 0;
  for (const Element& e : sh->elements)
    if (e.id == element) return 1;
  return 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* sh = Current();
  if (sh != nullptr) {
    sh->dx_out = dx;
    sh->dy_out = dy;
  }
  if (dx != nullptr) *dx = sh != nullptr ? sh->dx : 0;
  if (dy != nullptr) *dy = sh != nullptr ? sh->dy : 0;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  const Sheet* sh = Current();
  if (dx != nullptr) *dx = sh != nullptr ? sh->dx : 0;
  if (dy != nullptr) *dy = sh != nullptr ? sh->dy : 0;
}

namespace {

// Follows a press on the current sheet's free surface to its release and moves the sheet by
// the pointer's way; false when the press was not on the sheet.
bool Drag_Current_Sheet() {
  Sheet* sh = Current();
  if (sh == nullptr || M_XPOS < sh->x0 || M_XPOS > sh->x1 || M_YPOS < sh->y0 || M_YPOS > sh->y1) return false;
  const int sx = M_XPOS, sy = M_YPOS;
  int ex = sx, ey = sy;
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  while (M_LEFT && !KWQ_Session_Ended()) {
    GetKWQMessage(&msg, 0);
    if (M_XPOS >= 0 && M_YPOS >= 0) {
      ex = M_XPOS;
      ey = M_YPOS;
    }
  }
  const int ddx = ex - sx, ddy = ey - sy;
  if ((ddx == 0 && ddy == 0) || KWQ_Session_Ended()) return true;
  sh = Current();
  sh->x0 += ddx, sh->x1 += ddx, sh->y0 += ddy, sh->y1 += ddy;
  for (Element& e : sh->elements) {
    e.x0 += ddx, e.x1 += ddx, e.y0 += ddy, e.y1 += ddy;
    e.text_x += ddx, e.text_y += ddy;
  }
  for (Register& r : sh->registers) {
    r.x0 += ddx, r.x1 += ddx, r.y0 += ddy, r.y1 += ddy, r.band_bottom += ddy;
  }
  sh->dx += ddx;
  sh->dy += ddy;
  if (sh->dx_out != nullptr) *sh->dx_out = sh->dx;
  if (sh->dy_out != nullptr) *sh->dy_out = sh->dy;
  if (Sheet_Moved != nullptr) Sheet_Moved(ddx, ddy);
  Draw_Current_Prop_Sheet();
  return true;
}

}  // namespace

void Set_CallSometimesFunc_to_PS(KWQ_Busy_Fct fct) { S().busy = fct; }

KWQ_Busy_Fct Get_CallSometimesFunc_to_PS() { return S().busy; }

void KWQ_Reset_Sheets() {
  S() = Sheet_State{};
  KWQ_Reset_Events();
}

namespace {
bool returned_for_key = false;
}

int Prop_Sheet_Returned_For_Key() { return returned_for_key ? 1 : 0; }

int Edit_Prop_Sheet() {
  returned_for_key = false;
  if (KWQ_Session_Ended()) return KWQ_SESSION_ENDED;
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  for (;;) {
    // A register tab is chosen by its code.
    if (const UI_Script_Event* ev = UI_Script_Take_If(UI_Event_Kind::Tab)) {
      const Sheet* sh = Current();
      const Element* found = nullptr;
      if (sh != nullptr)
        for (const Element& el : sh->elements)
          if (el.kind == Element_Kind::Tab && el.active && el.code == ev->x) found = &el;
      if (found == nullptr) {
        Note("line " + std::to_string(ev->line) + ": no tab " + std::to_string(ev->x) + " on this sheet");
        continue;
      }
      Set_Selected_Register_Member(found->id);
      return found->code;
    }
    const UI_Script_Event* next = UI_Script_Peek();
    if (next != nullptr && (next->kind == UI_Event_Kind::Answer || next->kind == UI_Event_Kind::Value ||
                            next->kind == UI_Event_Kind::Menu || next->kind == UI_Event_Kind::File)) {
      // Nobody asked for it: the sheet cannot use it either.
      Note("line " + std::to_string(next->line) + ": nothing on the sheet takes this event");
      UI_Script_Take();
      continue;
    }
    const int kind = GetKWQMessage(&msg, 0);
    if (KWQ_Session_Ended()) return KWQ_SESSION_ENDED;
    switch (kind) {
      case KWQ_MSG_BUTTON_DOWN:
      case KWQ_MSG_RIGHT_DOWN: {
        if (const Element* slider = Slider_At(M_XPOS, M_YPOS); slider != nullptr && kind == KWQ_MSG_BUTTON_DOWN) {
          Press_Slider(*slider);
          continue;
        }
        const Element* h = Hit(M_XPOS, M_YPOS, false);
        if (h == nullptr) {
          const Sheet* sh = Current();
          if (sh != nullptr && sh->outside_code != 0 &&
              (M_XPOS < sh->x0 || M_XPOS > sh->x1 || M_YPOS < sh->y0 || M_YPOS > sh->y1))
            return sh->outside_code;
          if (kind == KWQ_MSG_BUTTON_DOWN) Drag_Current_Sheet();
          continue;
        }
        if (h->kind == Element_Kind::Help_Button) {
          Helpview(h->text.c_str());
          continue;
        }
        if (h->kind == Element_Kind::Tab) Set_Selected_Register_Member(h->id);
        if (h->kind == Element_Kind::Float_Field) {
          Element* f = Find_Element(h->id);
          Short_Edit_Float(f->x0, f->y0, f->text.c_str(), f->number);
          if (f->stepped && f->number != nullptr)
            *f->number = std::isnan(*f->number) ? f->step_min : std::clamp(*f->number, f->step_min, f->step_max);
          Draw_Field(*f);
        }
        if (h->kind == Element_Kind::Text_Field) {
          Element* f = Find_Element(h->id);
          if (f->content_h > 0) Set_Short_Edit_Text_Scrollmode(f->content_h);
          Short_Edit_Text(f->x0, f->y0, static_cast<char*>(f->data), f->content_w, 0);
          Draw_Field(*f);
        }
        if (h->kind == Element_Kind::Alt_Button) {
          if (h->variable != nullptr) *h->variable = h->option;
          for (const Element& other : Current()->elements)
            if (other.kind == Element_Kind::Alt_Button) Draw_Field(other);
        }
        return h->code;
      }
      case KWQ_MSG_MOVE:
        if (const Element* h = Hit(M_XPOS, M_YPOS, true)) return h->code;
        continue;
      case KWQ_MSG_WHEEL:
        if (Element* a = Scroll_Area_At(M_XPOS, M_YPOS)) {
          // A wheel of any size (a script may name millions of steps) scrolls to an end at
          // most: the step is added in a wider type and held in range before clamping.
          if (a->vslider != 0) Scroll_Area_To(*a, a->sx, static_cast<long long>(a->sy) - 20LL * M_SCROLL);
        }
        continue;
      case KWQ_MSG_KEY: {
        const Sheet* sh = Current();
        const int key = hitkey();
        int button = 0;
        if (sh != nullptr && key == KEY_ENTER) button = sh->ok_button;
        if (sh != nullptr && key == KEY_ESC) button = sh->break_button;
        if (sh != nullptr && key == KEY_ESC && sh->break_code != 0) {
          getkey();
          return sh->break_code;
        }
        if (const Element* b = Find_Element(button); b != nullptr && b->active) {
          getkey();
          return b->code;
        }
        if (Scroll_By_Key(key)) {
          getkey();
          continue;
        }
        if (const Element* h = Hit(M_XPOS, M_YPOS, false);
            h != nullptr && h->kind == Element_Kind::Escape_Area) {
          returned_for_key = true;
          return h->code;
        }
        getkey();  // a key nobody takes
        continue;
      }
      default:
        continue;
    }
  }
}

void Change_Action_State_PS(int button, int state) {
  Element* e = Find_Element(button);
  if (e != nullptr) e->action_state = state;
}
void Reset_Button_Frame(int) {}
void Snap_Colored_Layout_of_Single_Button(int) {}
