#include "platform/ui_script.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/code_page.h"
#include "platform/native_path.h"
#include "platform/text_lines.h"
#include "platform/transcript.h"

namespace {

struct Script_State {
  bool loaded = false;
  bool failed = false;
  std::vector<UI_Script_Event> events;
  std::size_t next = 0;
};

Script_State& State() {
  static Script_State s;
  return s;
}

std::string To_Cp850(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const int b = cp850_detail::Byte_Of(cp850_detail::Decode_Utf8(utf8, i));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[i + 1];
      if (n == 'n' || n == 'r' || n == 't' || n == '\\') {
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

bool Parse_Int(const std::string& word, int& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > b) w.push_back(s.substr(b, i - b));
  }
  return w;
}

// The text behind the keyword, one separating blank removed; "" stands for an empty text.
std::string Rest_Text(const std::string& line, std::size_t keyword_length) {
  std::string rest = keyword_length < line.size() ? line.substr(keyword_length + 1) : "";
  if (rest == "\"\"") rest.clear();
  return rest;
}

bool Parse_Line(const std::string& line, int number, UI_Script_Event& ev) {
  const std::vector<std::string> w = Words(line);
  const std::string& k = w[0];
  ev = UI_Script_Event{};
  ev.line = number;
  auto two_ints = [&](UI_Event_Kind kind) {
    ev.kind = kind;
    return w.size() == 3 && Parse_Int(w[1], ev.x) && Parse_Int(w[2], ev.y);
  };
  auto one_int = [&](UI_Event_Kind kind) {
    ev.kind = kind;
    return w.size() == 2 && Parse_Int(w[1], ev.x);
  };
  if (k == "tab") return one_int(UI_Event_Kind::Tab);
  if (k == "click") return two_ints(UI_Event_Kind::Click);
  if (k == "rclick") return two_ints(UI_Event_Kind::Right_Click);
  if (k == "dblclick") return two_ints(UI_Event_Kind::Double_Click);
  if (k == "move") return two_ints(UI_Event_Kind::Move);
  if (k == "drag") {
    ev.kind = UI_Event_Kind::Drag;
    return w.size() == 5 && Parse_Int(w[1], ev.x) && Parse_Int(w[2], ev.y) && Parse_Int(w[3], ev.x2) &&
           Parse_Int(w[4], ev.y2);
  }
  if (k == "wheel") return one_int(UI_Event_Kind::Wheel);
  if (k == "menu") {
    ev.kind = UI_Event_Kind::Menu;
    if (w.size() < 2) return false;
    for (std::size_t i = 1; i < w.size(); ++i) {
      int n = 0;
      if (!Parse_Int(w[i], n) || n < 0) return false;
      if (i == 1) ev.x = n;
      ev.text += (i > 1 ? " " : "") + w[i];
    }
    return true;
  }
  if (k == "idle") return one_int(UI_Event_Kind::Idle) && ev.x >= 0;
  if (k == "close" || k == "end") {
    ev.kind = k == "close" ? UI_Event_Kind::Close : UI_Event_Kind::End;
    return w.size() == 1;
  }
  if (k == "answer") {
    ev.kind = UI_Event_Kind::Answer;
    if (w.size() != 2) return false;
    if (w[1] == "yes") ev.x = 1;
    else if (w[1] == "no") ev.x = 0;
    else return false;
    return true;
  }
  if (k == "key") {
    ev.kind = UI_Event_Kind::Key;
    ev.text = Rest_Text(line, 3);
    ev.x = UI_Key_Code(ev.text);
    return ev.x >= 0;
  }
  if (k.rfind("value@", 0) == 0) {
    ev.kind = UI_Event_Kind::Value;
    ev.x = UI_Key_Code(k.substr(6));
    ev.text = To_Cp850(Unescape(Rest_Text(line, k.size())));
    return ev.x >= 0;
  }
  // Texts in the script are UTF-8; the program sees code page 850.
  if (k == "type" || k == "value" || k == "file" || k == "clipboard") {
    ev.kind = k == "type" ? UI_Event_Kind::Type
              : k == "value" ? UI_Event_Kind::Value
              : k == "file" ? UI_Event_Kind::File
                            : UI_Event_Kind::Clipboard;
    ev.text = Rest_Text(line, k.size());
    if (k != "file") ev.text = Unescape(ev.text);
    ev.text = To_Cp850(ev.text);
    if (ev.kind == UI_Event_Kind::Value) ev.x = 13;
    return k != "type" || !ev.text.empty();
  }
  if (k == "snapshot") {
    ev.kind = UI_Event_Kind::Snapshot;
    ev.text = Rest_Text(line, 8);
    return !ev.text.empty();
  }
  return false;
}

void Load() {
  Script_State& s = State();
  if (s.loaded) return;
  s.loaded = true;
  const char* path = std::getenv("JX_UI_SCRIPT");
  if (path == nullptr || path[0] == '\0') return;
  FILE* f = std::fopen(Native_Path(path).c_str(), "r");
  if (f == nullptr) {
    Transcript_Line("script", std::string("cannot open ") + path, Transcript_Encoding::Utf8);
    s.failed = true;
    return;
  }
  std::string line;
  int number = 0;
  while (Read_Text_Line(f, line, std::string::npos)) {
    ++number;
    const std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    UI_Script_Event ev;
    // Leading blanks do not count; the keyword starts the line for the text arguments.
    const std::string trimmed = line.substr(line.find_first_not_of(" \t"));
    if (!Parse_Line(trimmed, number, ev)) {
      Transcript_Line("script",
                      "line " + std::to_string(number) + ": cannot read \"" + trimmed +
                          "\"; the session ends",
                      Transcript_Encoding::Utf8);
      s.failed = true;
      break;
    }
    s.events.push_back(ev);
  }
  std::fclose(f);
}

}  // namespace

int UI_Key_Code(const std::string& name) {
  struct Named {
    const char* name;
    int code;
  };
  static const Named keys[] = {
      {"Enter", 13}, {"Esc", 27}, {"Tab", 9}, {"Back", 8}, {"Space", 32}, {"Up", 328},
      {"Down", 336}, {"Left", 331}, {"Right", 333}, {"Home", 327}, {"End", 335},
      {"PgUp", 329}, {"PgDn", 337}, {"Del", 339}, {"Ins", 338}, {"Ctrl+A", 1}, {"Ctrl+C", 3},
      {"Ctrl+V", 22}, {"Ctrl+X", 24}, {"Ctrl+Home", 375}, {"Ctrl+End", 373}, {"F1", 315},
      {"F2", 316}, {"F3", 317}, {"F4", 318}, {"F5", 319}, {"F6", 320}, {"F7", 321},
      {"F8", 322}, {"F9", 323}, {"F10", 324}, {"F11", 389}, {"F12", 390},
  };
  for (const Named& k : keys)
    if (name == k.name) return k.code;
  const std::string one = To_Cp850(name);
  if (one.size() == 1) return static_cast<unsigned char>(one[0]);
  return -1;
}

bool UI_Script_Active() {
  const char* path = std::getenv("JX_UI_SCRIPT");
  return path != nullptr && path[0] != '\0';
}

const UI_Script_Event* UI_Script_Peek() {
  Load();
  Script_State& s = State();
  return s.next < s.events.size() ? &s.events[s.next] : nullptr;
}

void UI_Script_Take() {
  Load();
  Script_State& s = State();
  if (s.next < s.events.size()) ++s.next;
}

const UI_Script_Event* UI_Script_Take_If(UI_Event_Kind kind) {
  const UI_Script_Event* ev = UI_Script_Peek();
  if (ev == nullptr || ev->kind != kind) return nullptr;
  UI_Script_Take();
  return ev;
}

bool UI_Script_Failed() {
  Load();
  return State().failed;
}

void UI_Script_Append(const UI_Script_Event& ev) {
  Load();
  Script_State& s = State();
  // Taken events are dropped now and then, so that a long session does not grow the queue.
  if (s.next > 4096 && s.next == s.events.size()) {
    s.events.clear();
    s.next = 0;
  }
  s.events.push_back(ev);
}

void UI_Script_Reset() { State() = Script_State{}; }
