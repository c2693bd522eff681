#include "platform/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_drawing.h"

namespace {

struct Message_State {
  std::string title;
  std::vector<std::string> lines;
  int symbol = 0;
};

KWQ_Live_Box_Fct live_box = nullptr;

Message_State& Message() {
  static Message_State m;
  return m;
}

std::string Message_Text() {
  const Message_State& m = Message();
  std::string text;
  if (!m.title.empty()) text += "[" + m.title + "] ";
  for (std::size_t i = 0; i < m.lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += m.lines[i];
  }
  return text;
}

// The transcript says what the box shows: the formula symbols at their bytes (α, β, ≤ …), not
// the code page 850 letters of those bytes.
void Box_Line(const char* kind, const std::string& text) {
  Transcript_Line(kind, Screen_Text_To_Utf8(text.c_str(), static_cast<int>(text.size())), Transcript_Encoding::Utf8);
}

}  // namespace

void Init_Message() { Message() = Message_State{}; }

void Set_Message_Title(const char* title) { Message().title = title != nullptr ? title : ""; }

void Fill_Message(const char* line) { Message().lines.emplace_back(line != nullptr ? line : ""); }

void Set_Message_Symbol(int symbol, int, int, int) { Message().symbol = symbol; }

int Draw_Message() {
  Box_Line("message", Message_Text());
  if (live_box != nullptr) live_box(Message_Text().c_str(), 0, 1);
  return 0;
}

void Show_Message() { Box_Line("box", Message_Text()); }

void Quit_Message() { Transcript_Line("box-closed", ""); }

int Answer_is_Yes(int default_answer) {
  int answer = default_answer != 0 ? 1 : 0;
  if (const UI_Script_Event* ev = UI_Script_Take_If(UI_Event_Kind::Answer)) answer = ev->x;
  else if (live_box != nullptr) {
    // A display that is gone cannot ask: the answer is no (nothing is done on a guess).
    const int a = live_box(Message_Text().c_str(), 1, answer);
    answer = a > 0 ? 1 : 0;
  }
  Box_Line("question", Message_Text() + (answer ? " -> yes" : " -> no"));
  return answer;
}

void KWQ_Set_Live_Box(KWQ_Live_Box_Fct fct) { live_box = fct; }

int PrintMessage(const char* format, ...) {
  if (format == nullptr) return 0;
  va_list ap;
  va_start(ap, format);
  va_list ap2;
  va_copy(ap2, ap);
  const int n = std::vsnprintf(nullptr, 0, format, ap);
  va_end(ap);
  std::string text;
  if (n > 0) {
    text.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, ap2);
    text.resize(static_cast<std::size_t>(n));
  }
  va_end(ap2);
  Box_Line("print-message", text);
  if (live_box != nullptr) live_box(text.c_str(), 0, 1);
  return 0;
}
