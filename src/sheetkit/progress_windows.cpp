#include "sheetkit/progress_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "environment/wait_animation.h"
#include "foundation/field_screen.h"
#include "foundation/tool_messages.h"
#include "platform/message_box.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/view_areas.h"

namespace {

struct Bar_State {
  char text[100] = "";
  int value = 0;
  int total = 0;
};

struct Progress_State {
  Progress_Window_Rec* record = nullptr;
  Bar_State bars[5];
  int bar_colour = 0;
  int background = 0;
  int area = -1;
  bool centre_known = false;
  int centre_x = 0, centre_y = 0;
  bool enabled = true;
  int frame[4] = {0, 0, 0, 0};
};

Progress_State Progress;

struct Wait_State {
  bool shown = false;
  char text[256] = "";
};

Wait_State Waiting;

bool Window_Shown() { return Progress.record != nullptr && Progress.enabled; }

void Redraw() {
  if (Window_Shown()) Draw_Progress_Window();
}

bool Valid_Bar(int bar) { return bar >= 0 && bar <= 4; }

}  // namespace

void Init_Progress_Rec(Progress_Window_Rec* record, int bar_count) {
  if (record == nullptr) return;
  record->title[0] = '\0';
  record->second_text[0] = '\0';
  record->width = -1;
  record->bar_count = std::clamp(bar_count, 1, 5);
  for (int i = 0; i < 5; ++i) {
    record->bars[i].label[0] = '\0';
    record->bars[i].total = 0;
    record->bars[i].maximal = 0;
  }
}

void Enable_Progress_Windows() { Progress.enabled = true; }
void Disable_Progress_Windows() { Progress.enabled = false; }
int Is_Progress_Window_Open() { return Window_Shown() ? 1 : 0; }

void Open_Progress_Window(Progress_Window_Rec* record) {
  if (!Progress.enabled || record == nullptr) return;
  // One window at a time: a second opening replaces the first instead of leaving its sheet.
  if (Window_Shown()) Close_Progress_Window();
  Progress.record = record;
  Progress.bar_colour = Nearest_RGB_Color(0, 88, 176);
  Progress.background = Nearest_RGB_Color(233, 240, 245);
  const int bars = std::clamp(record->bar_count, 1, 5);
  for (int i = 0; i < 5; ++i) {
    Progress.bars[i] = Bar_State{};
    Progress.bars[i].total = record->bars[i].total;
  }
  const int buffering = pxBuff(-1);
  const int W = std::clamp(record->width, 200, NPIXEL_X - 44);
  const int H = std::min(bars * 48 + 31, NPIXEL_Y - 87);
  if (!Progress.centre_known) {
    Progress.centre_x = NPIXEL_X / 2;
    Progress.centre_y = NPIXEL_Y / 2;
    Progress.centre_known = true;
  }
  int left = Progress.centre_x - (W + 14) / 2, right = left + W + 13;
  int top = Progress.centre_y - (H + 42) / 2, bottom = top + H + 41;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  // The inverse of the placement, so that a window opened again stands where it stood.
  Progress.centre_x = left + (W + 14) / 2;
  Progress.centre_y = top + (H + 42) / 2;
  Progress.frame[0] = left;
  Progress.frame[1] = top;
  Progress.frame[2] = right;
  Progress.frame[3] = bottom;
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, record->title, 40, 1);
  Progress.area = Create_Scrollable_View_Area(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Draw_Progress_Window();
}

void Draw_Progress_Window() {
  if (!Window_Shown() || Progress.area < 0) return;
  const Progress_Window_Rec& r = *Progress.record;
  const int W = std::clamp(r.width, 200, NPIXEL_X - 44);
  Clear_Scrollable_View_Area(Progress.area);
  Begin_Field_Layout(Progress.area);
  Set_Field_Background_Colour(Progress.background);
  Set_View_Area_Background(Progress.area, Progress.background);
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int dark = Nearest_RGB_Color(80, 80, 80);
  for (int g = 0; g < std::clamp(r.bar_count, 1, 5); ++g) {
    const Bar_State& b = Progress.bars[g];
    const int y = 30 + 47 * g;
    Set_Field_Text_Colour(b.total > 0 ? black : Nearest_RGB_Color(120, 120, 120));
    Set_Field_Flags(4096);
    Add_Field_Label_Text(20, y, r.bars[g].label, nullptr);
    if (b.total > 0) {
      Set_Field_Flags(4098);
      if (b.text[0] != '\0')
        Place_Field_Label(static_cast<int>(std::lround((W - 60) / 2.0)) + 20, y, b.text, 2, 4, nullptr);
      Set_Field_Flags(0);
      char count[64];
      std::snprintf(count, sizeof count, r.bars[g].maximal == 1 ? "%d von maximal %d" : "%d von %d", b.value,
                    b.total);
      Place_Field_Label(W - 40, y, count, 2, 1, nullptr);
      Set_Field_Background_Colour(Nearest_RGB_Color(255, 255, 225));
      Draw_Screen_Grid_Cell(20, y + 7, W - 40, y + 22);
      Set_Field_Text_Colour(dark);
      Draw_Screen_Rectangle_Outline(20, y + 7, W - 40, y + 22);
      // A value beyond the total (or below 0) fills the bar, not the sheet beside it.
      const int M = std::clamp(static_cast<int>(std::lround(static_cast<double>(b.value) / b.total * (W - 64))), 0,
                               W - 64);
      for (int k = 0; k <= 6; ++k) {
        const int colour = k == 0 ? Progress.bar_colour : Shade_Colour_Lightness(Progress.bar_colour, 10.0 * k);
        Set_Field_Background_Colour(colour);
        Draw_Screen_Grid_Cell(22, y + 9 + k, M + 22, y + 20 - k);
      }
    } else {
      Set_Field_Text_Colour(dark);
      Draw_Screen_Rectangle_Outline(20, y + 7, W - 40, y + 22);
      Set_Field_Background_Colour(Nearest_RGB_Color(225, 225, 225));
      Draw_Screen_Grid_Cell(22, y + 9, W - 42, y + 20);
    }
    Set_Field_Background_Colour(Progress.background);
  }
  Set_Field_Text_Colour(black);
  Set_View_Area_Activity(Progress.area, 1);
  Refresh_Scrollable_View_Area(Progress.area);
}

void Set_Progress_Bar_Text(int bar, const char* text) {
  if (!Valid_Bar(bar)) return;
  std::snprintf(Progress.bars[bar].text, sizeof Progress.bars[bar].text, "%s", text ? text : "");
  Redraw();
}

void Set_Progress_Bar_Total(int bar, int total) {
  if (!Valid_Bar(bar)) return;
  Progress.bars[bar].total = total;
  Progress.bars[bar].value = 0;
  Redraw();
}

void Step_Progress_Bar(int bar) { Step_Progress_Bar_Text(bar, nullptr); }

void Step_Progress_Bar_Text(int bar, const char* text) {
  if (!Valid_Bar(bar)) return;
  if (text != nullptr)
    std::snprintf(Progress.bars[bar].text, sizeof Progress.bars[bar].text, "%s", text);
  if (Progress.bars[bar].total <= 0) return;
  Progress.bars[bar].value += 1;
  Redraw();
}

void Set_Progress_Bar_Value(int bar, int value) {
  if (!Valid_Bar(bar) || Progress.bars[bar].total <= 0) return;
  Progress.bars[bar].value = value;
  Redraw();
}

int Get_Progress_Bar_Value(int bar) { return Valid_Bar(bar) ? Progress.bars[bar].value : -1; }

void Reset_Progress_Bar(int bar) {
  if (!Valid_Bar(bar)) return;
  Progress.bars[bar].value = 0;
  Progress.bars[bar].total = -1;
  Redraw();
}

void Close_Progress_Window() {
  if (Window_Shown()) {
    if (Progress.area >= 0) Delete_Scrollable_View_Area(Progress.area);
    Undefine_Prop_Sheet();
  }
  Progress.area = -1;
  Progress.record = nullptr;
}

void Get_Progress_Window_Frame(int* x0, int* y0, int* x1, int* y1) {
  if (x0) *x0 = Progress.frame[0];
  if (y0) *y0 = Progress.frame[1];
  if (x1) *x1 = Progress.frame[2];
  if (y1) *y1 = Progress.frame[3];
}

int Get_Progress_Window_Area() { return Window_Shown() ? Progress.area : -1; }

void Show_Wait_Message(const char* text) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  if (!Waiting.shown) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message(" ");
    Fill_Message("................... Bitte etwas Geduld ...................");
    Fill_Message(" ");
    Show_Message();
    Start_Wait_Animation(cx - 48, cy - 62);
  }
  std::snprintf(Waiting.text, sizeof Waiting.text, "%s", text ? text : "");
  const int old = pxQFgc();
  pxFgc(GetKWQColor(-1));
  pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxSFnt(4098);
  pxBTxt(cx, cy + 53, cx, cy + 53, Waiting.text, static_cast<int>(std::strlen(Waiting.text)), 210);
  pxFgc(old);
  pxFlsh();
  Waiting.shown = true;
}

namespace {

void Show_Wait_Formatted(const char* format, va_list args) {
  char text[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::vsnprintf(text, sizeof text, format, args);
#pragma GCC diagnostic pop
  Show_Wait_Message(text);
}

}  // namespace

void Show_Wait_Message_Format(const char* format, ...) {
  if (!Tool_Messages_Enabled() || format == nullptr) return;
  va_list args;
  va_start(args, format);
  Show_Wait_Formatted(format, args);
  va_end(args);
}

void Update_Wait_Message(const char* format, ...) {
  if (!Waiting.shown || !Tool_Messages_Enabled() || format == nullptr) return;
  va_list args;
  va_start(args, format);
  Show_Wait_Formatted(format, args);
  va_end(args);
}

void Close_Wait_Message() {
  if (!Waiting.shown || !Tool_Messages_Enabled()) return;
  Stop_Wait_Animation();
  Quit_Message();
  Waiting.shown = false;
}
