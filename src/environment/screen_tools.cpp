#include "environment/screen_tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/screen_lock.h"
#include "platform/sheet_box.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

void Saved_Screen_Area::Save(int x0, int y0, int x1, int y1) {
  int size = 0;
  pxQSvR(x0, y0, x1, y1, nullptr, &size);
  pixels_.assign(static_cast<std::size_t>(size + 3) / 4, 0);
  pxSvRc(x0, y0, x1, y1, pixels_.data());
  held_ = true;
}

void Saved_Screen_Area::Restore() {
  if (!held_) return;
  pxStRc(0, 0, 0, 0, pixels_.data());
  held_ = false;
}

namespace {

struct Bar_Colours {
  int shade[4];
  int bottom, black, light, empty;
};

struct Bar_Slot {
  Progress_Bar_Rec rec;
  Bar_Colours colours{};
  Saved_Screen_Area under;
};

std::array<Bar_Slot, Progress_Bar_Slots> Bars;

Saved_Screen_Area Cleared_Area;

int Pick_Tolerance = 3;

int Picture_Box_Button_Word = 32;

Bar_Slot* In_Use(int slot) {
  if (slot < 0 || slot >= Progress_Bar_Slots || !Bars[static_cast<std::size_t>(slot)].rec.in_use) return nullptr;
  return &Bars[static_cast<std::size_t>(slot)];
}

void Fill_Background(int x0, int y0, int x1, int y1) {
  const int old = pxQFgc();
  pxFgc(GetKWQColor(-1));
  pxRect(x0, y0, x1, y1);
  pxFgc(old);
}

}  // namespace

int Start_Progress_Bar(int x, int y, int width, int framed) {
  int slot = 0;
  while (slot < Progress_Bar_Slots && Bars[static_cast<std::size_t>(slot)].rec.in_use) ++slot;
  if (slot == Progress_Bar_Slots) return -1;
  Bar_Slot& b = Bars[static_cast<std::size_t>(slot)];
  const int w = std::max(width, 0);
  b.rec = Progress_Bar_Rec{1, x, y, w, framed != 0 ? 1 : 0, 0, 0.0};
  const Screen_Drawing_Lock lock;
  const int old = pxQFgc();
  if (b.rec.framed) {
    b.under.Save(x - 10, y - 10, x + w + 20, y + 28);
    Fill_Background(x - 10, y - 10, x + w + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + w + 10, y + 18);
  }
  Bar_Colours& c = b.colours;
  c.shade[0] = Nearest_Color_Index(32, 96, 192);
  c.shade[1] = Nearest_Color_Index(0, 127, 207);
  c.shade[2] = Nearest_Color_Index(113, 175, 229);
  c.shade[3] = Nearest_Color_Index(166, 202, 240);
  c.bottom = Nearest_Color_Index(32, 64, 128);
  c.black = Nearest_Color_Index(0, 0, 0);
  c.light = Nearest_Color_Index(255, 251, 240);
  c.empty = Nearest_Color_Index(235, 245, 225);
  pxFgc(c.empty);
  pxRect(x, y, x + w, y + 7);
  pxFgc(c.black);
  pxLine(x - 1, y - 1, x + w, y - 1);
  pxLine(x - 1, y - 1, x - 1, y + 7);
  pxFgc(c.light);
  pxLine(x, y + 8, x + w + 1, y + 8);
  pxLine(x + w + 1, y, x + w + 1, y + 7);
  pxFgc(old);
  pxFlsh();
  return slot;
}

void Set_Progress(int slot, double fraction) {
  Bar_Slot* b = In_Use(slot);
  if (b == nullptr) return;
  Progress_Bar_Rec& r = b->rec;
  // Truncated towards zero and held within the bar; a fraction that is no number is none.
  int n = 0;
  if (fraction >= 1.0) n = r.width;
  else if (fraction > 0.0) n = std::clamp(static_cast<int>(fraction * r.width), 0, r.width);
  const int k = r.fill;
  if (n == k) return;
  {
    const Screen_Drawing_Lock lock;
    const int old = pxQFgc();
    const Bar_Colours& c = b->colours;
    if (n > k) {
      // Rows from the top: a light band in the middle, the dark edge at the bottom.
      const int rows[8] = {c.shade[0], c.shade[1], c.shade[2], c.shade[3], c.shade[2], c.shade[1], c.shade[0], c.bottom};
      for (int i = 0; i < 8; ++i) {
        pxFgc(rows[i]);
        pxLine(r.x + k, r.y + i, r.x + n, r.y + i);
      }
    } else {
      pxFgc(c.empty);
      pxRect(r.x + n, r.y, r.x + k, r.y + 7);
    }
    // The black mark stands at the end of the fill, growing or shrinking.
    pxFgc(c.black);
    pxLine(r.x + n, r.y, r.x + n, r.y + 7);
    pxFgc(old);
    pxFlsh();
  }
  r.fill = n;
  if (r.delay > 0) {
    const double ms = std::min(r.delay * 1000.0, 86400000.0);
    KWQSleep(static_cast<int>(ms));
  }
}

void Set_Progress_Delay(int slot, double seconds) {
  if (Bar_Slot* b = In_Use(slot)) b->rec.delay = std::isfinite(seconds) ? seconds : 0.0;
}

void Stop_Progress_Bar(int slot) {
  Bar_Slot* b = In_Use(slot);
  if (b == nullptr) return;
  const Progress_Bar_Rec& r = b->rec;
  {
    const Screen_Drawing_Lock lock;
    if (r.framed) b->under.Restore();
    else Fill_Background(r.x - 1, r.y - 1, r.x + r.width + 1, r.y + 8);
    pxFlsh();
  }
  b->rec = Progress_Bar_Rec{};
}

const Progress_Bar_Rec* Progress_Bar(int slot) {
  if (slot < 0 || slot >= Progress_Bar_Slots) return nullptr;
  return &Bars[static_cast<std::size_t>(slot)].rec;
}

void Save_And_Clear_Rectangle(int x0, int y0, int x1, int y1) {
  const Screen_Drawing_Lock lock;
  Cleared_Area.Save(x0, y0, x1, y1);
  Fill_Background(x0, y0, x1, y1);
  pxFlsh();
}

void Restore_Saved_Rectangle() {
  const Screen_Drawing_Lock lock;
  Cleared_Area.Restore();
  pxFlsh();
}

void Set_Pick_Tolerance(int pixels) { Pick_Tolerance = pixels; }

int Get_Pick_Tolerance() { return Pick_Tolerance; }

int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
  const double h = Pick_Tolerance;
  if (px < std::min(x1, x2) - h || px > std::max(x1, x2) + h) return 0;
  if (py < std::min(y1, y2) - h || py > std::max(y1, y2) + h) return 0;
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0) return 0;
  const double cross = dx * (static_cast<double>(py) - y1) - dy * (static_cast<double>(px) - x1);
  return std::fabs(cross) / length <= h ? 1 : 0;
}

Picture_Box_Layout_Rec Picture_Box_Layout(int width, int height) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  const int x0 = cx - (width + 4) / 2, y0 = cy - (height + 66) / 2;
  return Picture_Box_Layout_Rec{{x0, y0, x0 + width + 3, y0 + height + 65},
                                {x0 + 2, y0 + 32, x0 + width + 1, y0 + height + 31},
                                cx - 18,
                                y0 + height + 37};
}

void Show_Picture_Box(const char* title, const char* picture, int width, int height) {
  const Picture_Box_Layout_Rec box = Picture_Box_Layout(width, height);
  const int buffer_mode = pxBuff(-1);
  Define_Prop_Sheet(box.sheet[0], box.sheet[1], box.sheet[2], box.sheet[3], 1, 1, title, 1, 1);
  if (picture != nullptr)
    pxDrawTransparentDIB(picture, box.picture[0], box.picture[1], box.picture[2], box.picture[3], 0, 0, -1, 0, 0);
  const int button = Add_Single_Button_to_PS(box.button_x, box.button_y, 1, 1, nullptr, &Picture_Box_Button_Word, 0);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
  Activate_Prop_Sheet();
  pxBuff(buffer_mode);
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

void Drag_Rubber_Rectangle(int x0, int y0, int* x1, int* y1) {
  Get_Mouse_Event();
  int mx = M_XPOS, my = M_YPOS;
  if (x1 != nullptr) *x1 = mx;
  if (y1 != nullptr) *y1 = my;
  const int old = pxQFgc();
  pxFgc(2);
  msVisi(-1);
  pxSBop(3);
  auto frame = [&](int ex, int ey) {
    pxLine(x0, y0, ex, y0);
    pxLine(ex, y0, ex, ey);
    pxLine(x0, ey, ex, ey);
    pxLine(x0, y0, x0, ey);
    pxFlsh();
  };
  frame(mx, my);
  // An ended session reports a press forever: the drag ends with it.
  while (M_LEFT && !KWQ_Session_Ended()) {
    pxSBop(0);
    Get_Mouse_Event();
    pxSBop(3);
    if (x1 != nullptr) *x1 = M_XPOS;
    if (y1 != nullptr) *y1 = M_YPOS;
    if (M_XPOS != mx || M_YPOS != my) {
      frame(mx, my);
      mx = M_XPOS;
      my = M_YPOS;
      frame(mx, my);
    }
  }
  frame(mx, my);
  pxSBop(0);
  pxFgc(old);
  msVisi(0);
}

void Reset_Sheet_Button(int button, int highlight, const char* tool_tip) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (highlight != 0) Snap_Colored_Layout_of_Single_Button(button);
  if (tool_tip != nullptr) Set_Comment_to_Button_PS(button, tool_tip);
}

int Sign_Of(double x) { return x < 0 ? -1 : 1; }
