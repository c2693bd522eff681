#include "foundation/tool_messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "foundation/tools_allocation.h"
#include "platform/message_box.h"

namespace {

constexpr int Channel_Count = 10;
constexpr int Line_Slot = 500;  // one line with its line feed and terminator

struct Message_Channel {
  int open = 0;
  int count = 0;
  int capacity = 0;
  char* lines = nullptr;  // capacity slots of Line_Slot bytes
  char title[200] = {};
  int symbol = -1;
};

int Mode = 0;
bool Messages_On = true;
const void* Console = nullptr;
int Screen_X = 15, Screen_Y = 20;
Message_Channel Channels[Channel_Count];
int Current_Channel = 0;
int Sheet_Background = -1;
Tool_Screen_Text_Fct Screen_Text_Drawer = nullptr;

const char* Skip_Codes(const char* text) { return Skip_Tool_Message_Codes(text); }

void Show_Screen_Text(char* text) {
  std::size_t n = std::strlen(text);
  if (n > 0 && text[n - 1] == '\n') text[n - 1] = '\0';
  int attribute = 0x1000;
  int step = 16;
  const char* p = text;
  for (; p[0] == '^' && p[1] != '\0'; p += 2) {
    if (p[1] == 'b') attribute |= 0x10000;
    else if (p[1] == 'p') attribute ^= 0x1000;
    else if (p[1] == '2') step = 8;
  }
  if (Screen_Text_Drawer != nullptr) {
    Screen_Text_Drawer(Screen_X, Screen_Y, p, attribute);
  } else {
    // No sheet to draw in: one line per message on standard output, as a sheet stacks them.
    std::printf("%s\n", p);
    std::fflush(stdout);
  }
  Screen_Y += step;
}

void Collect_Into_Current(const char* text) {
  Message_Channel& ch = Channels[Current_Channel];
  if (!ch.open) return;
  const std::size_t length = std::strlen(text);
  if (length > 2) {
    for (int i = 0; i < ch.count; ++i)
      if (std::strncmp(ch.lines + i * Line_Slot, text, length) == 0) return;
  }
  if (ch.count >= ch.capacity) {
    ch.capacity += 10;
    ch.lines = static_cast<char*>(
        Realloc_Or_Exit(ch.lines, static_cast<std::size_t>(ch.capacity) * Line_Slot, 0));
  }
  std::snprintf(ch.lines + ch.count * Line_Slot, Line_Slot, "%.498s\n", text);
  ++ch.count;
}

void Route_Text(char* text) {
  if (Console && (Mode == 0 || Mode == 4)) Mode = 1;
  switch (Mode) {
    case 1:
      std::printf("%s\n", Skip_Codes(text));
      std::fflush(stdout);
      break;
    case 2:
      Collect_Into_Current(text);
      break;
    case 3:
      break;
    case 4:
      Show_Screen_Text(text);
      break;
    default:
      PrintMessage("%s", Skip_Codes(text));
      break;
  }
}

void Show_Formatted(const char* format, va_list args) {
  char* block = static_cast<char*>(Realloc_Or_Exit(nullptr, 501, 1));
  std::vsnprintf(block, 501, format, args);
  Route_Text(block);
  Free_And_Clear(&block);
}

}  // namespace

int Set_Tool_Message_Mode(int mode) {
  Mode = mode;
  if (mode == 4) {
    Screen_X = 15;
    Screen_Y = 20;
  }
  return Mode;
}

int Get_Tool_Message_Mode() { return Mode; }

void Disable_Tool_Messages() { Messages_On = false; }

void Enable_Tool_Messages() { Messages_On = true; }

void Set_Tool_Message_Console(const void* console) { Console = console; }

void Show_Tool_Message(const char* format, ...) {
  if (!Messages_On || !format || !*format) return;
  va_list args;
  va_start(args, format);
  Show_Formatted(format, args);
  va_end(args);
}

namespace {

int Show_Line_In_Mode(int mode, const char* format, va_list args) {
  if (!Messages_On || !format || !*format) return 0;
  char text[501];
  std::vsnprintf(text, sizeof text, format, args);
  const int previous = Mode;
  Set_Tool_Message_Mode(mode);
  Show_Tool_Message("%s", text);
  Set_Tool_Message_Mode(previous);
  return 1;
}

}  // namespace

int Show_Tool_Message_Line(int mode, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int r = Show_Line_In_Mode(mode, format, args);
  va_end(args);
  return r;
}

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The caller's text into the prefix pattern (each at most 500 characters); the result is shown
// as text, never formatted again.
int Show_Prefixed(int mode, const char* pattern, const char* format, va_list args) {
  if (!Messages_On || !format || !*format) return 0;
  char text[501];
  std::vsnprintf(text, sizeof text, format, args);
  char line[501];
  std::snprintf(line, sizeof line, pattern, text);
  if (mode < 0) {
    Show_Tool_Message("%s", line);
    return 1;
  }
  return Show_Tool_Message_Line(mode, "%s", line);
}
#pragma GCC diagnostic pop

constexpr const char* Error_Pattern = "^bFEHLER: %s!";
constexpr const char* Warning_Pattern = "^bWARNUNG: %s!";
constexpr const char* Hint_Pattern = "^bHINWEIS: %s.";

}  // namespace

#define JX_PREFIXED(mode, pattern)                       \
  va_list args;                                          \
  va_start(args, format);                                \
  const int r = Show_Prefixed(mode, pattern, format, args); \
  va_end(args);                                          \
  return r

int Show_Tool_Error_In_Mode(int mode, const char* format, ...) { JX_PREFIXED(mode, Error_Pattern); }
int Show_Tool_Warning_In_Mode(int mode, const char* format, ...) { JX_PREFIXED(mode, Warning_Pattern); }
int Show_Tool_Hint(int mode, const char* format, ...) { JX_PREFIXED(mode, Hint_Pattern); }
int Show_Tool_Error(const char* format, ...) { JX_PREFIXED(-1, Error_Pattern); }
int Show_Tool_Warning(const char* format, ...) { JX_PREFIXED(-1, Warning_Pattern); }
int Show_Tool_Hint_Current(const char* format, ...) { JX_PREFIXED(-1, Hint_Pattern); }

#undef JX_PREFIXED

int Collect_Tool_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int r = Show_Line_In_Mode(2, format, args);
  va_end(args);
  return r;
}

int Tool_Messages_Enabled() { return Messages_On ? 1 : 0; }

void Register_Tool_Screen_Text(Tool_Screen_Text_Fct fct) { Screen_Text_Drawer = fct; }

void Set_Tool_Screen_Position(int x, int y) {
  Screen_X = x;
  Screen_Y = y;
}

void Get_Tool_Screen_Position(int* x, int* y) {
  if (x) *x = Screen_X;
  if (y) *y = Screen_Y;
}

const char* Skip_Tool_Message_Codes(const char* text) {
  if (text == nullptr) return "";
  while (text[0] == '^' && text[1] != '\0') text += 2;
  return text;
}

int Open_Message_Channel() {
  for (int c = 0; c < Channel_Count; ++c) {
    if (!Channels[c].open) {
      Channels[c].open = 1;
      Channels[c].count = 0;
      Channels[c].capacity = 0;
      Channels[c].symbol = -1;
      Current_Channel = c;
      return c;
    }
  }
  return -1;
}

int Select_Message_Channel(int channel) {
  if (channel < 0 || channel >= Channel_Count) return 2;
  if (!Channels[channel].open) return 1;
  Current_Channel = channel;
  return 0;
}

void Close_Message_Channel(int channel) {
  if (channel < 0 || channel >= Channel_Count || !Channels[channel].open) return;
  Message_Channel& ch = Channels[channel];
  std::memset(ch.title, 0, sizeof ch.title);
  Free_And_Clear(&ch.lines);
  ch.count = 0;
  ch.capacity = 0;
  ch.open = 0;
}

int Get_Message_Channel_Count(int channel) {
  if (channel < 0 || channel >= Channel_Count || !Channels[channel].open) return 0;
  return Channels[channel].count;
}

int Get_Current_Channel_Count() { return Get_Message_Channel_Count(Current_Channel); }

const char* Get_Message_Channel_Line(int channel, int i) {
  if (channel < 0 || channel >= Channel_Count || !Channels[channel].open) return nullptr;
  if (i < 0 || i >= Channels[channel].count) return nullptr;
  return Channels[channel].lines + i * Line_Slot;
}

int Get_Current_Message_Channel() { return Current_Channel; }

namespace {

Message_Channel* Open_Channel(int channel) {
  if (channel < 0 || channel >= Channel_Count || !Channels[channel].open) return nullptr;
  return &Channels[channel];
}

}  // namespace

void Set_Message_Channel_Title(int channel, const char* text) {
  Message_Channel* ch = Open_Channel(channel);
  if (ch == nullptr) return;
  std::memset(ch->title, 0, sizeof ch->title);
  if (text != nullptr) std::snprintf(ch->title, sizeof ch->title, "%s", text);
}

const char* Get_Message_Channel_Title(int channel) {
  const Message_Channel* ch = Open_Channel(channel);
  return ch ? ch->title : nullptr;
}

void Set_Message_Channel_Symbol(int channel, int symbol) {
  if (Message_Channel* ch = Open_Channel(channel)) ch->symbol = symbol;
}

int Get_Message_Channel_Symbol(int channel) {
  const Message_Channel* ch = Open_Channel(channel);
  return ch ? ch->symbol : -1;
}

void Set_Channel_Sheet_Background(int colour) { Sheet_Background = colour; }
int Get_Channel_Sheet_Background() { return Sheet_Background; }
