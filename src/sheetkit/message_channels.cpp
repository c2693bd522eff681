#include "sheetkit/message_channels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/code_page.h"
#include "foundation/tool_messages.h"
#include "list/text_columns.h"
#include "platform/message_box.h"
#include "platform/mouse_keys.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/view_areas.h"

namespace {

constexpr unsigned char Escape = 0xCE;
constexpr const char* Default_Check_Text = "Diesen Hinweis nicht nochmal anzeigen";

struct Channel_Sheet_State {
  int shown_channel = -1;
  int check_requested = 0;
  int check_state = 0;
  std::string note;
  int content_width = 0;
  bool wide = false;  // a line wider than the sheet: the page scrolls sideways
  bool slot_ready = false;
  Input_Field_Slot_Rec slot;
};

Channel_Sheet_State Sheet_State;

// Line i of the channel without its line feed.
std::string Channel_Line(int channel, int i) {
  const char* line = Get_Message_Channel_Line(channel, i);
  std::string s = line ? line : "";
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

bool Channel_Open(int channel) { return Get_Message_Channel_Title(channel) != nullptr; }

int Draw_Plain(int x, int y, const std::string& text) {
  return text.empty() ? 0 : Add_Field_Label_Text(x, y, text.c_str(), nullptr);
}

void Draw_Tool_Screen_Text(int x, int y, const char* text, int attribute) {
  Set_Field_Flags(attribute);
  Draw_Marked_Screen_Text(x, y, text);
}

void Draw_Channel_Sheet(int area, int) {
  Begin_Field_Layout(area);
  const int chosen = Get_Channel_Sheet_Background();
  const int background = chosen == -1 ? Nearest_RGB_Color(255, 245, 220) : chosen;
  Set_Field_Background_Colour(background);
  Set_View_Area_Background(area, background);
  const int black = Nearest_RGB_Color(0, 0, 0);
  Set_Field_Text_Colour(black);
  const int channel = Sheet_State.shown_channel;
  const int previous = Get_Tool_Message_Mode();
  Set_Tool_Message_Mode(4);  // the screen position starts at (15, 20)
  for (int i = 0; i < Get_Message_Channel_Count(channel); ++i)
    Show_Tool_Message("%s", Get_Message_Channel_Line(channel, i));
  int sx = 0, sy = 0;
  Get_Tool_Screen_Position(&sx, &sy);
  Set_Tool_Message_Mode(previous);
  const bool note = !Sheet_State.note.empty();
  if (Sheet_State.check_requested || note) {
    const int y = sy + 25;
    // Centred under the lines; a narrow sheet keeps the box at the text margin, inside it.
    const int x = std::max(15, static_cast<int>(std::lround((Sheet_State.content_width - 245) / 2.0)));
    const char* text = note ? Sheet_State.note.c_str() : Default_Check_Text;
    Set_Field_Text_Colour(Sheet_State.check_requested && !note ? Nearest_RGB_Color(130, 130, 130) : black);
    Add_Field_Value_Box(x, y, text, &Sheet_State.check_state, nullptr);
    Set_Field_Text_Colour(black);
  }
}

// The channel's lines without line feeds and code pairs, into the message being built.
void Fill_Channel_Message(int channel) {
  for (int i = 0; i < Get_Message_Channel_Count(channel); ++i)
    Fill_Message(Skip_Tool_Message_Codes(Channel_Line(channel, i).c_str()));
}

int Ask_Current_Channel(int default_answer) {
  const int channel = Get_Current_Message_Channel();
  if (!Tool_Messages_Enabled() || !Channel_Open(channel) || Get_Tool_Message_Mode() == 1) return 0;
  Init_Message();
  Fill_Channel_Message(channel);
  Set_Message_Symbol(0, 1, 0, 0);
  return Answer_is_Yes(default_answer) ? 1 : 0;
}

}  // namespace

void Draw_Marked_Screen_Text(int x, int y, const char* text) {
  if (text == nullptr) return;
  const char* p = text;
  while (true) {
    const char* escape = std::strchr(p, static_cast<char>(Escape));
    if (escape == nullptr) {
      Draw_Plain(x, y, p);
      return;
    }
    x += Draw_Plain(x, y, std::string(p, escape));
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(escape[1])));
    if (escape[1] == '\0') return;
    const char* run_start = escape + 2;
    const char* run_end = std::strchr(run_start, static_cast<char>(Escape));
    const std::string run = run_end ? std::string(run_start, run_end) : std::string(run_start);
    if (letter == 'B') {
      x += run.empty() ? 0 : Add_Field_Label_Text_Bold(x, y, run.c_str(), nullptr);
    } else if (letter == 'C') {
      int colour = 0;
      if (std::sscanf(run.c_str(), "%d", &colour) == 1) {
        const std::size_t blank = run.find(' ');
        const int old = Get_Field_Text_Colour();
        Set_Field_Text_Colour(colour);
        if (blank != std::string::npos) x += Draw_Plain(x, y, run.substr(blank + 1));
        Set_Field_Text_Colour(old);
      }
    }
    if (run_end == nullptr) return;
    p = run_end[1] != '\0' ? run_end + 2 : run_end + 1;
  }
}

void Register_Channel_Screen_Text() { Register_Tool_Screen_Text(Draw_Tool_Screen_Text); }

int Prepare_Channel_Sheet_Layout(int channel, Input_Sheet_Layout_Rec* layout) {
  if (layout == nullptr || !Channel_Open(channel)) return 0;
  Init_Input_Sheet_Layout_Rec(layout);
  std::snprintf(layout->title, sizeof layout->title, "%.99s", Get_Message_Channel_Title(channel));
  const int lines = Get_Message_Channel_Count(channel);
  const bool check = Sheet_State.check_requested || !Sheet_State.note.empty();
  layout->content_height = lines * 16 + (check ? 70 : 50);
  int widest = 0;
  for (int i = 0; i < lines; ++i)
    widest = std::max(widest, Field_Text_Width(Skip_Tool_Message_Codes(Channel_Line(channel, i).c_str()), 4096));
  layout->content_width = lines > 0 ? std::min(widest + 40, 800) : 40;
  Sheet_State.wide = widest + 40 > 800;
  return 1;
}

int Show_Message_Channel(int channel, int kind) {
  if (!Tool_Messages_Enabled() || !Channel_Open(channel)) return 0;
  Set_Tool_Message_Mode(kind);
  if (kind == 4) {
    Register_Channel_Screen_Text();
    Sheet_State.shown_channel = channel;
    Input_Sheet_Layout_Rec layout;
    Prepare_Channel_Sheet_Layout(channel, &layout);
    Sheet_State.content_width = layout.content_width;
    if (!Sheet_State.slot_ready) {
      Init_Input_Field_Slots(1, &Sheet_State.slot);
      Sheet_State.slot_ready = true;
    }
    Sheet_State.slot.draw = Draw_Channel_Sheet;
    Sheet_State.slot.horizontal_slider = Sheet_State.wide ? 1 : 0;
    // A press that opened the sheet must not act on it.
    while (M_LEFT && Get_Mouse_Event()) {
    }
    return Show_Modal_Sheet(&layout, &Sheet_State.slot);
  }
  if (kind == 1) {
    for (int i = 0; i < Get_Message_Channel_Count(channel); ++i)
      Show_Tool_Message("%s", Channel_Line(channel, i).c_str());
    return 0;
  }
  Init_Message();
  Fill_Channel_Message(channel);
  const int symbol = Get_Message_Channel_Symbol(channel);
  if (symbol > 0) Set_Message_Symbol(symbol, 1, 0, 0);
  Draw_Message();
  return 0;
}

int Show_Current_Message_Channel(int kind) { return Show_Message_Channel(Get_Current_Message_Channel(), kind); }

namespace {

// The current channel as a sheet with the check box (the note as its text, or the default
// text): 1 when the box was ticked, 0 when not, -1 when nothing was shown.
int Show_Current_With_Check_Box(const char* note) {
  Sheet_State.check_requested = 1;
  Sheet_State.check_state = 0;
  Sheet_State.note = note ? note : "";
  int ticked = -1;
  const int channel = Get_Current_Message_Channel();
  if (Tool_Messages_Enabled() && Channel_Open(channel)) {
    Show_Message_Channel(channel, 4);
    ticked = Sheet_State.check_state ? 1 : 0;
  }
  Sheet_State.check_requested = 0;
  Sheet_State.note.clear();
  return ticked;
}

}  // namespace

int Ask_Show_Hint_Again() { return Show_Current_With_Check_Box(nullptr) == 1 ? 0 : 1; }

int Show_Current_Channel_With_Check(const char* note) { return Show_Current_With_Check_Box(note) == 1 ? 1 : 0; }

int Ask_Current_Channel_Yes(const char*, int) { return Ask_Current_Channel(1); }
int Ask_Current_Channel_No(const char*, int) { return Ask_Current_Channel(0); }

void Write_Current_Channel_To_List(FILE* stream) {
  const int channel = Get_Current_Message_Channel();
  if (!Channel_Open(channel)) return;
  Open_Oli_Text_Column(4);
  for (int i = 0; i < Get_Message_Channel_Count(channel); ++i)
    Add_Oli_Text_Column_Line(4, "%s%s", "╬b"_cp, Skip_Tool_Message_Codes(Channel_Line(channel, i).c_str()));
  Write_Oli_Text_Column(stream, 4, -1);
}
