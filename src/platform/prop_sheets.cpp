#include "platform/prop_sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/screen_image.h"
#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_screen.h"

namespace {

enum class Element_Kind { Escape_Area, Tab };

struct Element {
  int id = 0;
  Element_Kind kind = Element_Kind::Escape_Area;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int code = 0;
  bool active = true;
  bool mouse_move = false;
  int reg = 0;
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
  std::vector<Element> elements;
  std::vector<Register> registers;
};

struct Sheet_State {
  bool initialised = false;
  bool next_frameless = false;
  bool ended = false;
  int next_id = 1;
  std::vector<Sheet> stack;
  KWQ_Busy_Fct busy = nullptr;
  KWQ_Session_End_Handler end_handler = nullptr;
};

Sheet_State& S() {
  static Sheet_State s;
  return s;
}

Sheet* Current() { return S().stack.empty() ? nullptr : &S().stack.back(); }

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

bool Contains(const Element& e, int x, int y) {
  int y0 = e.y0, y1 = e.y1;
  if (e.kind == Element_Kind::Tab) {
    if (const Register* r = Find_Register(e.reg)) {
      y0 = r->y0;
      y1 = r->band_bottom;
    }
  }
  return x >= e.x0 && x <= e.x1 && y >= y0 && y <= y1;
}

// The topmost active element under the point; with moves_only only escape areas that
// report pointer moves.
const Element* Hit(int x, int y, bool moves_only) {
  const Sheet* sh = Current();
  if (sh == nullptr) return nullptr;
  for (auto it = sh->elements.rbegin(); it != sh->elements.rend(); ++it) {
    if (!it->active || !Contains(*it, x, y)) continue;
    if (moves_only && !(it->kind == Element_Kind::Escape_Area && it->mouse_move)) continue;
    return &*it;
  }
  return nullptr;
}

void End_Session(const char* why) {
  Sheet_State& s = S();
  if (s.ended) return;
  s.ended = true;
  Transcript_Line("session", std::string("ended (") + why + ")", Transcript_Encoding::Utf8);
  if (s.end_handler != nullptr) {
    s.end_handler(0);
    return;
  }
  std::fflush(nullptr);
  std::exit(0);
}

// The window's close button: the close function decides; 32768 means the program has
// cleaned up. Returns KWQ_SESSION_ENDED when the session ended, else 0.
int Close_Road(const char* why, int& refused) {
  if (KWQ_Close_Fct fct = KWQGetCloseFct()) {
    if (fct() != 32768) {
      // A program that refuses every close while the script has nothing more to say would
      // never end; after three refusals the session ends anyway.
      if (UI_Script_Peek() == nullptr && ++refused >= 3) {
        Note("the close function refused three times; the session ends");
        End_Session(why);
        return KWQ_SESSION_ENDED;
      }
      return 0;
    }
  }
  End_Session(why);
  return KWQ_SESSION_ENDED;
}

void Idle_Poll() {
  Platform_Clock_Advance_Ms(10);
  if (S().busy != nullptr) S().busy();
}

}  // namespace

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
  sh.x0 = x0;
  sh.y0 = y0;
  sh.x1 = x1;
  sh.y1 = y1;
  sh.title = title != nullptr ? title : "";
  sh.frameless = S().next_frameless;
  S().next_frameless = false;
  S().stack.push_back(sh);
  return sh.id;
}

void Activate_Prop_Sheet() {
  if (Sheet* sh = Current()) sh->activated = true;
}

void Undefine_Prop_Sheet() {
  if (!S().stack.empty()) S().stack.pop_back();
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  if (dx != nullptr) *dx = 0;
  if (dy != nullptr) *dy = 0;
}

void Set_Prop_Sheet_Screen_Base(int, int, int, int) {}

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

int Add_Member_to_Register(int reg, int x0, int x1, int active, int code) {
  Sheet* sh = Current();
  Register* r = Find_Register(reg);
  if (sh == nullptr || r == nullptr) return -1;
  Element e;
  e.id = S().next_id++;
  e.kind = Element_Kind::Tab;
  e.x0 = x0;
  e.x1 = x1;
  e.y0 = r->y0;
  e.y1 = r->band_bottom;
  e.code = code;
  e.active = active != 0;
  e.reg = reg;
  sh->elements.push_back(e);
  if (r->selected == 0) r->selected = e.id;
  return e.id;
}

void Set_Selected_Register_Member(int member) {
  Element* e = Find_Element(member);
  if (e == nullptr || e->kind != Element_Kind::Tab) return;
  if (Register* r = Find_Register(e->reg)) r->selected = member;
}

int Get_Selected_Register_Code() {
  const Sheet* sh = Current();
  if (sh == nullptr || sh->registers.empty()) return 0;
  const Element* e = Find_Element(sh->registers.front().selected);
  return e != nullptr ? e->code : 0;
}

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int active, int code) {
  Sheet* sh = Current();
  if (sh == nullptr) return -1;
  Element e;
  e.id = S().next_id++;
  e.x0 = std::min(x0, x1);
  e.x1 = std::max(x0, x1);
  e.y0 = std::min(y0, y1);
  e.y1 = std::max(y0, y1);
  e.code = code;
  e.active = active != 0;
  sh->elements.push_back(e);
  return e.id;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
  if (Element* e = Find_Element(area)) e->mouse_move = on != 0;
}

void Change_Activity_PS(int element, int on) {
  if (Element* e = Find_Element(element)) e->active = on != 0;
}

void Set_CallSometimesFunc_to_PS(KWQ_Busy_Fct fct) { S().busy = fct; }

KWQ_Busy_Fct Get_CallSometimesFunc_to_PS() { return S().busy; }

void KWQ_Set_Session_End_Handler(KWQ_Session_End_Handler handler) { S().end_handler = handler; }

int KWQ_Session_Ended() { return S().ended ? 1 : 0; }

void KWQ_Reset_Sheets() {
  KWQ_Session_End_Handler h = S().end_handler;
  S() = Sheet_State{};
  S().end_handler = h;
}

int Edit_Prop_Sheet() {
  if (S().ended) return KWQ_SESSION_ENDED;
  int idle = 0;
  int refused = 0;
  for (;;) {
    // A press lasts one poll.
    M_LEFT = 0;
    M_RIGHT = 0;
    M_SCROLL = 0;
    const UI_Script_Event* ev = UI_Script_Peek();
    if (ev == nullptr) {
      // Without a script, or after a line that did not parse, nothing more will come.
      if (!UI_Script_Active() || UI_Script_Failed()) {
        if (const int r = Close_Road(UI_Script_Failed() ? "script error" : "no script", refused)) return r;
        continue;
      }
      Idle_Poll();
      if (++idle >= Idle_Poll_Limit) {
        Note(std::to_string(Idle_Poll_Limit) + " polls without an event; the window is closed");
        idle = 0;
        if (const int r = Close_Road("no more events", refused)) return r;
      }
      continue;
    }
    const UI_Script_Event e = *ev;
    UI_Script_Take();
    idle = 0;
    switch (e.kind) {
      case UI_Event_Kind::Tab: {
        const Sheet* sh = Current();
        const Element* found = nullptr;
        if (sh != nullptr)
          for (const Element& el : sh->elements)
            if (el.kind == Element_Kind::Tab && el.active && el.code == e.x) found = &el;
        if (found == nullptr) {
          Note("line " + std::to_string(e.line) + ": no tab " + std::to_string(e.x) + " on this sheet");
          continue;
        }
        Set_Selected_Register_Member(found->id);
        return found->code;
      }
      case UI_Event_Kind::Click:
      case UI_Event_Kind::Right_Click:
      case UI_Event_Kind::Double_Click: {
        Init_Mouse_Position(e.x, e.y);
        M_LEFT = e.kind == UI_Event_Kind::Right_Click ? 0 : 1;
        M_RIGHT = e.kind == UI_Event_Kind::Right_Click ? 1 : 0;
        M_N = e.kind == UI_Event_Kind::Double_Click ? 2 : 1;
        if (const Element* h = Hit(M_XPOS, M_YPOS, false)) {
          if (h->kind == Element_Kind::Tab) Set_Selected_Register_Member(h->id);
          return h->code;
        }
        continue;
      }
      case UI_Event_Kind::Move:
        Init_Mouse_Position(e.x, e.y);
        if (const Element* h = Hit(M_XPOS, M_YPOS, true)) return h->code;
        continue;
      case UI_Event_Kind::Wheel:
        M_SCROLL = e.x;
        if (const Element* h = Hit(M_XPOS, M_YPOS, false))
          if (h->kind == Element_Kind::Escape_Area) return h->code;
        continue;
      case UI_Event_Kind::Idle:
        for (int i = 0; i < e.x; ++i) Idle_Poll();
        continue;
      case UI_Event_Kind::Snapshot:
        Write_Screen_PNG(e.text.c_str());
        continue;
      case UI_Event_Kind::Close:
      case UI_Event_Kind::End:
        if (const int r = Close_Road(e.kind == UI_Event_Kind::End ? "end" : "close", refused)) return r;
        continue;
      default:
        Note("line " + std::to_string(e.line) + ": nothing on the sheet takes this event");
        continue;
    }
  }
}
