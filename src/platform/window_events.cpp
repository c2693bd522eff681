#include "platform/window_events.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/native_path.h"
#include "platform/prop_sheets.h"
#include "platform/screen_image.h"
#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_screen.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace {

struct Pump_State {
  bool press_down = false;   // a press waits for its release at the next poll
  int drag_stage = 0;        // 1: pressed at the start, 2: moved to the end while held
  int drag_x = 0, drag_y = 0;
  bool ended_press = false;  // alternates press and release once the session has ended
  bool kept_press = false;   // a press put back: the next poll reports it once more
  bool kept_key = false;     // a pending key put back: the next poll reports it once more
  int idle = 0;
  int idle_credit = 0;       // polls still owed by an "idle N" event
  int timer = 0;
  int cursor = 0;
  int text_capacity = 0;     // capacity of the next short text edit
  bool ended = false;
  int refused = 0;
  KWQ_Session_End_Handler handler = nullptr;
  KWQ_Abandon_Fct abandon = nullptr;
  std::vector<int> keys;
  std::string clipboard;
  struct Box { int x0, y0, x1, y1; };
  std::vector<Box> restrictions;
};

Pump_State& P() {
  static Pump_State p;
  return p;
}

KWQ_Live_Input live;
bool live_on = false;

void Note(const std::string& text) { Transcript_Line("script", text, Transcript_Encoding::Utf8); }

void Release() {
  M_LEFT = 0;
  M_RIGHT = 0;
}

// Where the user's pointer is: on the screen, but not held inside a rectangle that the program
// confines the pointer to (an open choice list): a press beside the list is a press beside it,
// which cancels the list, and a pointer that has left the list leaves its highlight as it is.
void Pointer_At(int x, int y) {
  M_XPOS = std::clamp(x, 0, NPIXEL_X - 1);
  M_YPOS = std::clamp(y, 0, NPIXEL_Y - 1);
}

// A far-away press, so that modal loops of an ended session find their way out.
int Ended_Poll(KWQ_Message_Rec* rec) {
  Pump_State& p = P();
  p.ended_press = !p.ended_press;
  M_XPOS = -10000;
  M_YPOS = -10000;
  M_LEFT = p.ended_press ? 1 : 0;
  if (rec != nullptr) {
    rec->kind = p.ended_press ? KWQ_MSG_BUTTON_DOWN : KWQ_MSG_BUTTON_UP;
    rec->x = M_XPOS;
    rec->y = M_YPOS;
  }
  return p.ended_press ? KWQ_MSG_BUTTON_DOWN : KWQ_MSG_BUTTON_UP;
}

}  // namespace

// Session end and the close road, shared with the sheet editor.
void KWQ_End_Session(const char* why) {
  Pump_State& p = P();
  if (p.ended) return;
  p.ended = true;
  Transcript_Line("session", std::string("ended (") + why + ")", Transcript_Encoding::Utf8);
  if (p.handler != nullptr) {
    p.handler(0);
    return;
  }
  std::fflush(nullptr);
  std::exit(0);
}

void KWQ_Set_Abandon_Fct(KWQ_Abandon_Fct fct) { P().abandon = fct; }

void KWQ_Run_Abandon_Fct() {
  if (KWQ_Abandon_Fct fct = P().abandon) {
    P().abandon = nullptr;
    fct();
  }
}

void KWQ_Lose_Session(const char* why) {
  if (!P().ended) KWQ_Run_Abandon_Fct();
  KWQ_End_Session(why);
}

int KWQ_Close_Road(const char* why) {
  Pump_State& p = P();
  if (p.ended) return KWQ_SESSION_ENDED;
  if (KWQ_Close_Fct fct = KWQGetCloseFct()) {
    if (fct() != 32768) {
      // A program that refuses every close while the script has nothing more to say would
      // never end; after three refusals the session ends anyway.
      if (!live_on && UI_Script_Peek() == nullptr && ++p.refused >= 3) {
        Note("the close function refused three times; the session ends");
        KWQ_End_Session(why);
        return KWQ_SESSION_ENDED;
      }
      return 0;
    }
  }
  KWQ_End_Session(why);
  return KWQ_SESSION_ENDED;
}

void KWQ_Set_Session_End_Handler(KWQ_Session_End_Handler handler) { P().handler = handler; }

int KWQ_Session_Ended() { return P().ended ? 1 : 0; }

void KWQ_Reset_Events() {
  KWQ_Session_End_Handler h = P().handler;
  KWQ_Abandon_Fct a = P().abandon;
  P() = Pump_State{};
  P().handler = h;
  P().abandon = a;
  M_LEFT = M_RIGHT = M_SCROLL = 0;
  M_N = 0;
  LAST_SHEET_EDIT_KEY = 0;
}

// One idle poll: the clock moves on, the busy callback runs; too many in a row close.
static int Idle(KWQ_Message_Rec* rec) {
  Pump_State& p = P();
  Platform_Clock_Advance_Ms(rec != nullptr && rec->period > 0 ? rec->period : 10);
  if (KWQ_Busy_Fct busy = Get_CallSometimesFunc_to_PS()) busy();
  if (rec != nullptr) {
    rec->kind = p.timer ? KWQ_MSG_TIMER : KWQ_MSG_IDLE;
    rec->x = M_XPOS;
    rec->y = M_YPOS;
  }
  // At a live display an idle poll is only the user thinking.
  if (live_on) return p.timer ? KWQ_MSG_TIMER : KWQ_MSG_IDLE;
  const bool no_more = !UI_Script_Active() || UI_Script_Failed();
  if (++p.idle >= (no_more ? 1 : Idle_Poll_Limit)) {
    if (!no_more) Note(std::to_string(Idle_Poll_Limit) + " polls without an event; the window is closed");
    p.idle = 0;
    KWQ_Close_Road(no_more ? (UI_Script_Failed() ? "script error" : "no script") : "no more events");
  }
  return p.timer ? KWQ_MSG_TIMER : KWQ_MSG_IDLE;
}

void InitKWQMessage(KWQ_Message_Rec* rec) {
  if (rec == nullptr) return;
  *rec = KWQ_Message_Rec{};
  rec->x = M_XPOS;
  rec->y = M_YPOS;
}

namespace {
KWQ_Call_Allways_Fct Call_Allways = nullptr;
bool Call_Allways_On = false;
bool In_Call_Allways = false;
int Poll_Message(KWQ_Message_Rec* rec);
}  // namespace

void Define_Call_Allways_Function(KWQ_Call_Allways_Fct fct) { Call_Allways = fct; }
void Activate_Call_Allways_Function(int on) { Call_Allways_On = on != 0; }

int GetKWQMessage(KWQ_Message_Rec* rec, int) {
  const int kind = Poll_Message(rec);
  // Not again from inside itself: the function may draw but must not wait for events.
  if (Call_Allways_On && Call_Allways != nullptr && !In_Call_Allways && !P().ended) {
    In_Call_Allways = true;
    Call_Allways();
    In_Call_Allways = false;
  }
  return kind;
}

namespace {

int Poll_Message(KWQ_Message_Rec* rec) {
  Pump_State& p = P();
  M_SCROLL = 0;
  if (p.ended) return Ended_Poll(rec);
  // A drag holds its press while the pointer moves to the end; then it is released.
  if (p.drag_stage == 1) {
    p.drag_stage = 2;
    Pointer_At(p.drag_x, p.drag_y);
    M_LEFT = 1;
    if (rec != nullptr) {
      rec->kind = KWQ_MSG_MOVE;
      rec->x = M_XPOS;
      rec->y = M_YPOS;
    }
    return KWQ_MSG_MOVE;
  }
  if (p.drag_stage == 2) p.drag_stage = 0;
  if (p.kept_key) {
    p.kept_key = false;
    if (!p.keys.empty()) {
      if (rec != nullptr) {
        rec->kind = KWQ_MSG_KEY;
        rec->x = M_XPOS;
        rec->y = M_YPOS;
        rec->key = p.keys.front();
      }
      return KWQ_MSG_KEY;
    }
  }
  if (p.kept_press) {
    p.kept_press = false;
    M_LEFT = 1;
    // A scripted press is released at the poll after; a live one when the user lets go.
    if (!live_on) p.press_down = true;
    if (rec != nullptr) {
      rec->kind = KWQ_MSG_BUTTON_DOWN;
      rec->x = M_XPOS;
      rec->y = M_YPOS;
    }
    return KWQ_MSG_BUTTON_DOWN;
  }
  // A press lasts one poll, also one that the program set itself.
  if (p.press_down || (!live_on && (M_LEFT || M_RIGHT))) {
    p.press_down = false;
    Release();
    if (rec != nullptr) {
      rec->kind = KWQ_MSG_BUTTON_UP;
      rec->x = M_XPOS;
      rec->y = M_YPOS;
    }
    return KWQ_MSG_BUTTON_UP;
  }
  if (p.idle_credit > 0) {
    --p.idle_credit;
    return Idle(rec);
  }
  for (;;) {
    const UI_Script_Event* ev = UI_Script_Peek();
    if (ev == nullptr && live_on) {
      const int wait = rec != nullptr && rec->period > 0 ? rec->period : 10;
      if (live.wait_events(wait) != 0) {
        // Nothing is saved on this road: the last save stays as it was written.
        KWQ_Lose_Session("display lost");
        return Ended_Poll(rec);
      }
      ev = UI_Script_Peek();
    }
    if (ev == nullptr) {
      const int k = Idle(rec);
      return p.ended ? Ended_Poll(rec) : k;
    }
    int kind = KWQ_MSG_IDLE;
    switch (ev->kind) {
      case UI_Event_Kind::Move:
        Pointer_At(ev->x, ev->y);
        kind = KWQ_MSG_MOVE;
        break;
      case UI_Event_Kind::Click:
      case UI_Event_Kind::Double_Click:
        Pointer_At(ev->x, ev->y);
        M_LEFT = 1;
        M_N = ev->kind == UI_Event_Kind::Double_Click ? 2 : 1;
        p.press_down = true;
        kind = KWQ_MSG_BUTTON_DOWN;
        break;
      case UI_Event_Kind::Drag:
        Pointer_At(ev->x, ev->y);
        M_LEFT = 1;
        M_N = 1;
        p.drag_stage = 1;
        p.drag_x = ev->x2;
        p.drag_y = ev->y2;
        kind = KWQ_MSG_BUTTON_DOWN;
        break;
      case UI_Event_Kind::Right_Click:
        Pointer_At(ev->x, ev->y);
        M_RIGHT = 1;
        M_N = 1;
        p.press_down = true;
        kind = KWQ_MSG_RIGHT_DOWN;
        break;
      case UI_Event_Kind::Press:
        Pointer_At(ev->x, ev->y);
        if (ev->x2 == 2) M_RIGHT = 1;
        else M_LEFT = 1;
        M_N = ev->y2 > 1 ? 2 : 1;
        kind = ev->x2 == 2 ? KWQ_MSG_RIGHT_DOWN : KWQ_MSG_BUTTON_DOWN;
        break;
      case UI_Event_Kind::Release:
        Pointer_At(ev->x, ev->y);
        if (ev->x2 == 2) M_RIGHT = 0;
        else M_LEFT = 0;
        kind = KWQ_MSG_BUTTON_UP;
        break;
      case UI_Event_Kind::Wheel:
        M_SCROLL = ev->x;
        kind = KWQ_MSG_WHEEL;
        break;
      case UI_Event_Kind::Key:
        p.keys.push_back(ev->x);
        kind = KWQ_MSG_KEY;
        break;
      case UI_Event_Kind::Type:
        for (char c : ev->text) p.keys.push_back(static_cast<unsigned char>(c));
        kind = KWQ_MSG_KEY;
        break;
      case UI_Event_Kind::Clipboard:
        p.clipboard = ev->text;
        UI_Script_Take();
        continue;
      case UI_Event_Kind::Snapshot:
        Write_Screen_PNG(ev->text.c_str());
        UI_Script_Take();
        continue;
      case UI_Event_Kind::Idle:
        p.idle_credit = ev->x;
        UI_Script_Take();
        if (p.idle_credit > 0) {
          --p.idle_credit;
          return Idle(rec);
        }
        continue;
      case UI_Event_Kind::Close:
      case UI_Event_Kind::End:
        UI_Script_Take();
        KWQ_Close_Road(ev->kind == UI_Event_Kind::End ? "end" : "close");
        if (p.ended) return Ended_Poll(rec);
        continue;
      default: {
        // A tab, answer, value, menu or file event belongs to the sheet editor or to the call
        // that asks for it: the pointer leaves the area so that a waiting loop ends, and the
        // event stays for its taker.
        Init_Mouse_Position(-1, -1);
        M_XPOS = -1;
        M_YPOS = -1;
        const int k = Idle(rec);
        if (rec != nullptr) {
          rec->kind = KWQ_MSG_MOVE;
          rec->x = -1;
          rec->y = -1;
        }
        (void)k;
        return p.ended ? Ended_Poll(rec) : KWQ_MSG_MOVE;
      }
    }
    UI_Script_Take();
    p.idle = 0;
    if (rec != nullptr) {
      rec->kind = kind;
      rec->x = M_XPOS;
      rec->y = M_YPOS;
      rec->key = p.keys.empty() ? 0 : p.keys.front();
    }
    return kind;
  }
}

}  // namespace

int Get_Mouse_Event() {
  KWQ_Message_Rec rec;
  InitKWQMessage(&rec);
  GetKWQMessage(&rec, 0);
  return M_LEFT;
}

void KWQ_Put_Back_Key() {
  if (!P().ended && !P().keys.empty()) P().kept_key = true;
}

void KWQ_Put_Back_Press() {
  Pump_State& p = P();
  if (!M_LEFT || p.ended) return;
  p.kept_press = true;
  p.press_down = false;
  M_LEFT = 0;
}

int hitkey() { return P().keys.empty() ? 0 : P().keys.front(); }

int getkey() {
  if (P().keys.empty()) return 0;
  const int k = P().keys.front();
  P().keys.erase(P().keys.begin());
  return k;
}

int getkeymask() { return 0; }

int KWQSetTimer(int on) {
  const int old = P().timer;
  P().timer = on;
  return old;
}

void setMouseCursor(int cursor) { P().cursor = cursor; }

int Get_Mouse_Cursor() { return P().cursor; }

void msStCu(int x, int y) { Init_Mouse_Position(x, y); }

void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  P().restrictions.push_back({x0, y0, x1, y1});
  Init_Mouse_Move_Restriction(x0, y0, x1, y1);
}

void Push_Mouse_Move_Restriction() {
  auto& r = P().restrictions;
  if (!r.empty()) r.pop_back();
  if (r.empty()) Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  else Init_Mouse_Move_Restriction(r.back().x0, r.back().y0, r.back().x1, r.back().y1);
}

void KWQSetClipboardText(const char* text) {
  P().clipboard = text != nullptr ? text : "";
  if (live_on && live.set_clipboard != nullptr) live.set_clipboard(P().clipboard);
}

int KWQGetClipboardText(char* buf, int size) {
  if (buf == nullptr || size <= 0) return 0;
  if (live_on && live.get_clipboard != nullptr) P().clipboard = live.get_clipboard();
  const std::size_t n = std::min(P().clipboard.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buf, P().clipboard.data(), n);
  buf[n] = '\0';
  return static_cast<int>(n);
}

namespace {

// Takes the "value" event that a short edit is waiting for; at a live display the user
// edits the field in place. Null when neither gives a value.
const UI_Script_Event* Take_Value(const char* what, int x, int y, const std::string& initial, int capacity) {
  const UI_Script_Event* ev = UI_Script_Take_If(UI_Event_Kind::Value);
  if (ev == nullptr && live_on && live.edit_text != nullptr && !P().ended) {
    static UI_Script_Event edited;
    edited = UI_Script_Event{};
    edited.kind = UI_Event_Kind::Value;
    edited.text = initial;
    const int key = live.edit_text(x, y, &edited.text, std::max(capacity, 0));
    if (key < 0) {
      KWQ_Lose_Session("display lost");
      LAST_SHEET_EDIT_KEY = KEY_ESC;
      return nullptr;
    }
    if (edited.text.size() > static_cast<std::size_t>(std::max(capacity, 0)))
      edited.text.resize(static_cast<std::size_t>(std::max(capacity, 0)));
    edited.x = key;
    return &edited;
  }
  if (ev == nullptr) {
    LAST_SHEET_EDIT_KEY = KEY_ESC;
    Note(std::string("no value for the ") + what + "; it stays as it was");
  }
  return ev;
}

}  // namespace

namespace {

int Refused_Number_Kind = 0;
std::string Refused_Number_Text;

}  // namespace

int Take_Refused_Number_Edit(char* text, int size) {
  const int kind = Refused_Number_Kind;
  if (text != nullptr && size > 0) std::snprintf(text, static_cast<std::size_t>(size), "%s", Refused_Number_Text.c_str());
  Refused_Number_Kind = 0;
  Refused_Number_Text.clear();
  return kind;
}

int Short_Edit_Float(int x, int y, const char*, double* value) {
  Refused_Number_Kind = 0;
  Refused_Number_Text.clear();
  char shown[64] = "";
  if (value != nullptr) std::snprintf(shown, sizeof shown, "%g", *value);
  const UI_Script_Event* ev = Take_Value("number field", x, y, shown, 40);
  if (ev == nullptr) return 0;
  LAST_SHEET_EDIT_KEY = ev->x;
  if (ev->x != KEY_ESC && value != nullptr) {
    std::string t = ev->text;
    std::replace(t.begin(), t.end(), ',', '.');
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
    // "nan" and "inf" read as numbers too, and a value beyond single precision turns infinite
    // when the program scales it (1e308 kN in N); a field holding one would be saved into an
    // input that no longer reads, so they leave the value as it was, as any other non-number
    // does.
    const bool held = std::isfinite(v) && std::fabs(v) <= FLT_MAX;
    const bool number = end != t.c_str() && end != nullptr && *end == '\0';
    if (number && errno == 0 && held) {
      *value = v;
    } else {
      // The program says so: the value the field keeps is not what was typed.
      const bool blank = t.find_first_not_of(" \t") == std::string::npos;
      Refused_Number_Kind = blank ? 1 : number ? 3 : 2;
      Refused_Number_Text = ev->text;
    }
  }
  return ev->x == KEY_TAB ? 1 : 0;
}

int Short_Edit_Text(int x, int y, char* buffer, int visible_length, int) {
  const int capacity = P().text_capacity > 0 ? P().text_capacity : visible_length;
  P().text_capacity = 0;
  std::string shown;
  if (buffer != nullptr && capacity > 0) shown.assign(buffer, strnlen(buffer, static_cast<std::size_t>(capacity)));
  const UI_Script_Event* ev = Take_Value("text field", x, y, shown, capacity);
  if (ev == nullptr) return 0;
  LAST_SHEET_EDIT_KEY = ev->x;
  if (ev->x != KEY_ESC && buffer != nullptr && capacity >= 0) {
    const std::size_t n = std::min(ev->text.size(), static_cast<std::size_t>(capacity));
    std::memcpy(buffer, ev->text.data(), n);
    buffer[n] = '\0';
  }
  return ev->x == KEY_TAB ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { P().text_capacity = capacity; }

int Get_UserSelected_SpecialCharacter() {
  const UI_Script_Event* ev = UI_Script_Take_If(UI_Event_Kind::Value);
  if (ev == nullptr || ev->text.empty()) return -1;
  return static_cast<unsigned char>(ev->text[0]);
}

int Menue_Manager(KWQ_Menu_Rec* menu) {
  if (menu == nullptr) return 0;
  const UI_Script_Event* ev = UI_Script_Take_If(UI_Event_Kind::Menu);
  std::vector<int> path;
  if (ev != nullptr) {
    std::size_t i = 0;
    while (i < ev->text.size()) {
      path.push_back(std::atoi(ev->text.c_str() + i));
      i = ev->text.find(' ', i);
      if (i == std::string::npos) break;
      ++i;
    }
  }
  KWQ_Menu_Rec* m = menu;
  std::string shown;
  int chosen = 0;
  // At a live display the user picks level by level; each submenu opens beside its entry.
  if (ev == nullptr && live_on && live.choose_menu != nullptr && !P().ended) {
    int x = M_XPOS, y = M_YPOS;
    for (KWQ_Menu_Rec* level = menu; level != nullptr && level->entries != nullptr && level->count > 0;) {
      std::vector<std::string> texts;
      std::vector<bool> enabled;
      for (int i = 0; i < level->count; ++i) {
        texts.emplace_back(level->entries[i].text != nullptr ? level->entries[i].text : "");
        enabled.push_back(level->entries[i].enabled != 0);
      }
      const int n = live.choose_menu(texts, enabled, x, y);
      if (n < 0) {
        KWQ_Lose_Session("display lost");
        return 0;
      }
      if (n < 1 || n > level->count || !enabled[static_cast<std::size_t>(n - 1)]) break;
      path.push_back(n);
      if (level->entries[n - 1].submenu == nullptr) break;
      level = level->entries[n - 1].submenu;
      x += 160;
      y += 18 * (n - 1);
    }
    if (path.empty()) {
      Transcript_Line("menu", "(nothing chosen)");
      return 0;
    }
  }
  for (std::size_t level = 0; level < path.size() && m != nullptr; ++level) {
    const int n = path[level];
    if (n < 1 || n > m->count || m->entries == nullptr) break;
    KWQ_Menu_Entry_Rec& e = m->entries[n - 1];
    if (!e.enabled) {
      shown += std::string(shown.empty() ? "" : " > ") + (e.text ? e.text : "") + " (disabled)";
      break;
    }
    shown += std::string(shown.empty() ? "" : " > ") + (e.text ? e.text : "");
    if (e.submenu != nullptr) {
      m = e.submenu;
      continue;
    }
    chosen = n;
    Transcript_Line("menu", shown);
    if (e.action != nullptr) e.action();
    return chosen;
  }
  Transcript_Line("menu", shown.empty() ? std::string("(nothing chosen)") : shown + " (nothing chosen)");
  return 0;
}

int KWQ_Idle_Poll_Count() { return P().idle; }

void KWQ_Set_Live_Input(const KWQ_Live_Input* input) {
  live_on = input != nullptr && input->wait_events != nullptr;
  live = live_on ? *input : KWQ_Live_Input{};
}

int KWQ_Live_Input_Active() { return live_on ? 1 : 0; }

void InitKWQGetFileNameEx(KWQ_File_Dialog_Rec* rec, int flags, const char* title, const char* start_folder,
                          const char* filter, int, int, int, int size) {
  if (rec == nullptr) return;
  std::memset(rec, 0, sizeof *rec);
  rec->flags = flags;
  std::snprintf(rec->title, sizeof rec->title, "%s", title != nullptr ? title : "");
  std::snprintf(rec->start_folder, sizeof rec->start_folder, "%s", start_folder != nullptr ? start_folder : "");
  std::snprintf(rec->filter, sizeof rec->filter, "%s", filter != nullptr ? filter : "");
  rec->size = std::clamp(size, 0, static_cast<int>(sizeof rec->path));
}

int KWQGetFileNameEx(KWQ_File_Dialog_Rec* rec) {
  if (rec == nullptr) return 1;
  const UI_Script_Event* ev = UI_Script_Take_If(UI_Event_Kind::File);
  std::string path;
  if (ev == nullptr && live_on && live.choose_file != nullptr && !P().ended) {
    const int answer = live.choose_file(rec->title, Native_Path(rec->start_folder), &path);
    if (answer < 0) KWQ_Lose_Session("display lost");
    if (answer != 0) path.clear();
  } else if (ev != nullptr) {
    path = ev->text;
  }
  if (path.empty()) {
    Transcript_Line("file-dialog", std::string(rec->title) + " (cancelled)");
    return 1;
  }
  const bool has_folder = path.find('/') != std::string::npos || path.find('\\') != std::string::npos;
  if (!has_folder && rec->start_folder[0] != '\0') {
    std::string folder = rec->start_folder;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    path = folder + path;
  }
  const std::size_t limit = rec->size > 0 ? static_cast<std::size_t>(rec->size) : sizeof rec->path;
  if (path.size() + 1 > std::min(limit, sizeof rec->path)) {
    Transcript_Line("file-dialog", std::string(rec->title) + " (name too long)");
    return 1;
  }
  std::snprintf(rec->path, sizeof rec->path, "%s", path.c_str());
  Transcript_Line("file-dialog", std::string(rec->title) + " -> " + path);
  return 0;
}
