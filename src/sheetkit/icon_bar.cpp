#include "sheetkit/icon_bar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "environment/tool_timeout.h"
#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

namespace {

Icon_Bar_Item_Rec program_items[7] = {
    {42, 37, 302, 51, 302, 89, 302, 127, 302, 165, -10, 6, 1, 8, "nationaler Anhang zum EC", nullptr},
    {42, 37, 259, 51, 259, 89, 259, 127, 259, 165, 45, 6, 1, 1, "Druckeinstellung", nullptr},
    {42, 37, 216, 51, 216, 89, 216, 127, 216, 165, 90, 6, 1, 2, "Vorschau", nullptr},
    {42, 37, 1, 51, 1, 89, 1, 127, 1, 165, 135, 6, 1, 3, "drucken", nullptr},
    {42, 37, 44, 51, 44, 89, 44, 127, 44, 165, 180, 6, 1, 4, "plotten", nullptr},
    {42, 37, 130, 51, 130, 89, 130, 127, 130, 165, 225, 6, 1, 6, "Hilfe", nullptr},
    {42, 37, 173, 51, 173, 89, 173, 127, 173, 165, 270, 6, 1, 7, "Ende", nullptr},
};

struct Tip_Box {
  bool shown = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

void Show_Tool_Tip(Tip_Box& box, const char* text) {
  if (text == nullptr || box.shown) return;
  const int fg = pxQFgc();
  Pop_RFont(4096);
  std::vector<std::string> lines;
  std::string t = text;
  for (std::size_t p = 0;;) {
    const std::size_t e = t.find('\n', p);
    lines.push_back(t.substr(p, e == std::string::npos ? std::string::npos : e - p));
    if (e == std::string::npos) break;
    p = e + 1;
  }
  int w = 0;
  for (const auto& l : lines) {
    int left = 0, right = 0;
    pxQTxX(l.c_str(), static_cast<int>(l.size()), &left, &right);
    w = std::max(w, right - left);
  }
  const int n = static_cast<int>(lines.size());
  box.x0 = M_XPOS;
  box.y0 = M_YPOS + 20;
  box.x1 = M_XPOS + w + 10;
  box.y1 = M_YPOS + n * RFONT_HEIGHT + 25;
  if (box.x1 >= NPIXEL_X - 4) {
    box.x1 = NPIXEL_X - 5;
    box.x0 = NPIXEL_X - w - 15;
  }
  if (box.y1 >= NPIXEL_Y - 4) {
    box.y1 = NPIXEL_Y - 5;
    box.y0 = NPIXEL_Y - n * RFONT_HEIGHT - 10;
  }
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(box.x0, box.y0, box.x1, box.y1);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(box.x0, box.y0, box.x1, box.y1);
  pxFgc(BLACK_CI);
  pxLine(box.x0, box.y0, box.x1, box.y0);
  pxLine(box.x1, box.y0, box.x1, box.y1);
  pxLine(box.x1, box.y1, box.x0, box.y1);
  pxLine(box.x0, box.y1, box.x0, box.y0);
  for (int i = 0; i < n; ++i)
    pxText(box.x0 + 5, box.y0 + (i + 1) * RFONT_HEIGHT, lines[static_cast<std::size_t>(i)].c_str(),
           static_cast<int>(lines[static_cast<std::size_t>(i)].size()));
  Push_RFont();
  pxFgc(fg);
  box.shown = true;
}

void Remove_Tool_Tip(Tip_Box& box) {
  if (!box.shown) return;
  Restore_Screen_Rectangle(box.x0, box.y0, box.x1, box.y1);
  box.shown = false;
}

Icon_Bar_Item_Rec* Button_At(Icon_Bar_Rec* bar, int x, int y) {
  for (int i = 0; i < bar->count; ++i) {
    Icon_Bar_Item_Rec* it = &bar->items[i];
    const int bx = bar->x0 + it->x_offset, by = bar->y0 + it->y_offset;
    if (it->enabled > 0 && x > bx && x < bx + it->width && y > by && y < by + it->height) return it;
  }
  return nullptr;
}

bool On_Button(const Icon_Bar_Rec* bar, const Icon_Bar_Item_Rec* it, int x, int y) {
  const int bx = bar->x0 + it->x_offset, by = bar->y0 + it->y_offset;
  return x > bx && x < bx + it->width && y > by && y < by + it->height;
}

// Rolls a sub-bar out under its button and follows the mouse into it; the command chosen
// there, or 0.
int Run_Sub_Bar(Icon_Bar_Rec* bar, Icon_Bar_Item_Rec* it) {
  Icon_Bar_Rec* sub = it->sub_bar;
  const int rx0 = sub->x0 - 7, rx1 = sub->x1 + 7, ry0 = sub->y0 - 2, ry1 = sub->y1 + 2;
  Save_Screen_Rectangle(rx0, ry0, rx1, ry1);
  for (int step = 1; step <= 4; ++step) {
    pxFgc(GetKWQColor(-1));
    pxRect(rx0, ry0, rx1, ry0 + (ry1 - ry0) * step / 4);
    pxFgc(BLACK_CI);
    pxLine(rx0, ry0, rx0, ry0 + (ry1 - ry0) * step / 4);
    pxLine(rx1, ry0, rx1, ry0 + (ry1 - ry0) * step / 4);
    KWQSleep(50);
  }
  Draw_Icon_Bar(sub);
  int command = 0;
  Start_Timeout(1.0);
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  for (;;) {
    if (M_XPOS >= sub->x0 && M_XPOS <= sub->x1 && M_YPOS >= sub->y0 && M_YPOS <= sub->y1) {
      command = Run_Icon_Bar(sub);
      break;
    }
    if (M_YPOS < sub->y0 - 7 && !On_Button(bar, it, M_XPOS, M_YPOS)) break;
    if (M_XPOS < sub->x0 - 7 || M_XPOS > sub->x1 + 7) break;
    if (Timeout_Expired()) break;
    GetKWQMessage(&msg, 0x40000022);
  }
  Restore_Screen_Rectangle(rx0, ry0, rx1, ry1);
  return command;
}

}  // namespace

Icon_Bar_Rec Icon_Bar = {7, 0, 3, 0, 42, "Buttons.bmp", program_items};
int Icon_Bar_Clear_Flag = 1;

void Set_Icon_Bar_Clear_Flag(int value) { Icon_Bar_Clear_Flag = value; }

void Draw_Icon_Bar_Item_State(int x, int y, Icon_Bar_Item_Rec* it, Icon_Bar_Rec* bar, int state) {
  if (it == nullptr || bar == nullptr) return;
  if (it->enabled <= 0) state = 3;
  int sx = it->normal_x, sy = it->normal_y;
  if (state == 2) sx = it->hover_x, sy = it->hover_y;
  else if (state == 3) sx = it->inactive_x, sy = it->inactive_y;
  else if (state == 4) sx = it->pressed_x, sy = it->pressed_y;
  if (Icon_Bar_Clear_Flag) {
    pxFgc(GetKWQColor(-1));
    pxRect(x, y, x + it->width - 1, y + it->height - 1);
  }
  pxDrawPartialTransparentDIB(bar->bitmap, sx, sy, sx + it->width - 1, sy + it->height - 1, x, y, x + it->width - 1,
                              y + it->height - 1, 201, -1, 192, 192, 192);
}

void Draw_Icon_Bar(Icon_Bar_Rec* bar) {
  if (bar == nullptr) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  for (int i = 0; i < bar->count; ++i) {
    Icon_Bar_Item_Rec* it = &bar->items[i];
    Draw_Icon_Bar_Item_State(bar->x0 + it->x_offset, bar->y0 + it->y_offset, it, bar, it->enabled > 0 ? 1 : 3);
  }
  pxView(vx0, vy0, vx1, vy1);
}

int Run_Icon_Bar(Icon_Bar_Rec* bar) {
  if (bar == nullptr) return 0;
  const int timer = KWQSetTimer(1);
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  if (M_XPOS < bar->x0 || M_XPOS > bar->x1 || M_YPOS < bar->y0 || M_YPOS > bar->y1) {
    while (M_LEFT) Get_Mouse_Event();
    KWQSetTimer(timer);
    return 0;
  }
  // A press that brought the sheet editor here counts; otherwise the next message does.
  if (!M_LEFT) GetKWQMessage(&msg, 0x40000022);
  Icon_Bar_Item_Rec* it = Button_At(bar, M_XPOS, M_YPOS);
  if (it == nullptr) {
    while (M_LEFT) Get_Mouse_Event();
    KWQSetTimer(timer);
    return 0;
  }
  const int bx = bar->x0 + it->x_offset, by = bar->y0 + it->y_offset;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Draw_Icon_Bar_Item_State(bx, by, it, bar, 2);
  Tip_Box tip;
  int command = 0;
  int last_x = M_XPOS, last_y = M_YPOS;
  for (;;) {
    if (!On_Button(bar, it, M_XPOS, M_YPOS)) break;
    if (M_LEFT) {
      command = it->command;
      break;
    }
    if (it->sub_bar != nullptr) {
      command = Run_Sub_Bar(bar, it);
      break;
    }
    GetKWQMessage(&msg, 0x40000022);
    if (KWQ_Session_Ended()) break;
    if (M_XPOS == last_x && M_YPOS == last_y && !M_LEFT && !tip.shown) Show_Tool_Tip(tip, it->tool_tip);
    last_x = M_XPOS;
    last_y = M_YPOS;
  }
  Remove_Tool_Tip(tip);
  Draw_Icon_Bar_Item_State(bx, by, it, bar, command != 0 ? 4 : 1);
  if (command != 0) {
    while (M_LEFT) Get_Mouse_Event();
    Draw_Icon_Bar_Item_State(bx, by, it, bar, 1);
  }
  pxView(vx0, vy0, vx1, vy1);
  KWQSetTimer(timer);
  return command;
}
