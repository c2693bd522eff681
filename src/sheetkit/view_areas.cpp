#include "sheetkit/view_areas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kwq_clock.h"
#include "platform/kwq_environment.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/view_items.h"

Scrollable_View_Area_Rec View_Area_Slots[View_Area_Count];
Sheet_Short_Keys_Rec Sheet_Short_Keys = {0, 0, 0, 0};

namespace {

bool slots_initialised = false;
bool first_creation_done = false;
int default_background = 0;

void Init_Slots() {
  if (slots_initialised) return;
  slots_initialised = true;
  for (auto& s : View_Area_Slots) {
    std::memset(&s, 0, sizeof s);
    s.handle = -1;
  }
}

int Read_Short_Key(const char* name) {
  char buf[21];
  if (KWQGetUserString(name, buf, sizeof buf) == 0) return 0;
  int value = 0;
  char extra = 0;
  return std::sscanf(buf, "%d%c", &value, &extra) == 1 ? value : 0;
}

void Reset_Record(Scrollable_View_Area_Rec& a) {
  View_Item_Rec* first = a.first_item;
  const int handle = a.handle;
  std::memset(&a, 0, sizeof a);
  a.first_item = first;
  a.handle = handle;
}

// The window library's view of the offsets, read into the record.
void Read_Offsets(Scrollable_View_Area_Rec& a) {
  if (a.handle >= 0 && a.handle != 9999) Inquire_Scrollable_Area_PS(a.handle, &a.scroll_x, &a.scroll_y);
}

void Apply_Offsets(Scrollable_View_Area_Rec& a) {
  Resize_Origin_of_Scrollable_Area_PS(a.handle, a.content_width, a.content_height);
  Set_Scrollable_Area_PS(a.handle, a.scroll_x, a.scroll_y);
  Read_Offsets(a);
  if (a.vertical_slider) Change_Activity_PS(a.vertical_slider, a.y1 - a.y0 < a.content_height ? 1 : -1);
  if (a.horizontal_slider) Change_Activity_PS(a.horizontal_slider, a.x1 - a.x0 < a.content_width ? 1 : -1);
  Change_Activity_PS(a.handle, 1);
}

void Place(Scrollable_View_Area_Rec& a, int self, int x0, int y0, int x1, int y1, int h_slider, int v_slider) {
  if (v_slider) x1 -= 17;
  if (h_slider) y1 -= 17;
  Free_View_Items(&a);
  Reset_Record(a);
  a.x0 = x0;
  a.y0 = y0;
  a.x1 = x1;
  a.y1 = y1;
  a.background = default_background;
  a.frame = 1;
  a.activity = 1;
  a.handle = Add_Scrollable_Area_to_PS(x0, y0, x1, y1, 1, 0, 10, 10, View_Area_Draw_Callback,
                                       &View_Area_Slots[self], 1);
  if (v_slider) {
    a.vertical_slider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vertical_slider, 0.1);
  }
  if (h_slider) {
    a.horizontal_slider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a.horizontal_slider, 0.1);
  }
}

}  // namespace

Scrollable_View_Area_Rec* View_Area(int area) {
  Init_Slots();
  if (area < 0 || area >= View_Area_Count || View_Area_Slots[area].handle < 0) return nullptr;
  return &View_Area_Slots[area];
}

namespace {
// A dragged sheet takes its view areas along.
void Follow_Moved_Sheet(int dx, int dy) {
  for (Scrollable_View_Area_Rec& a : View_Area_Slots) {
    if (a.handle < 0 || a.handle == 9999 || !Is_Element_Of_Current_Sheet(a.handle)) continue;
    a.x0 += dx, a.x1 += dx, a.y0 += dy, a.y1 += dy;
    a.sensitive_x0 += dx, a.sensitive_x1 += dx, a.sensitive_y0 += dy, a.sensitive_y1 += dy;
  }
}
}  // namespace

int Create_Scrollable_View_Area(int x0, int y0, int x1, int y1, int h_slider, int v_slider) {
  Init_Slots();
  KWQ_Set_Sheet_Moved_Fct(Follow_Moved_Sheet);
  if (!first_creation_done) {
    first_creation_done = true;
    default_background = Nearest_Color_Index(255, 251, 240);
    Sheet_Short_Keys.brk = Read_Short_Key("UseSheetBreakShortKey");
    Sheet_Short_Keys.ok = Read_Short_Key("UseSheetOkShortKey");
    Sheet_Short_Keys.help = Read_Short_Key("UseSheetHelpShortKey");
    Sheet_Short_Keys.jump = Read_Short_Key("UseSheetJumpShortKey");
  }
  for (int i = 0; i < View_Area_Count; ++i) {
    if (View_Area_Slots[i].handle >= 0) continue;
    Place(View_Area_Slots[i], i, x0, y0, x1, y1, h_slider, v_slider);
    // No sheet is being built, or it is full: the area cannot be placed.
    if (View_Area_Slots[i].handle < 0) return -1;
    return i;
  }
  std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
  std::fflush(stdout);
  return -1;
}

int Reserve_Scrollable_View_Area() {
  Init_Slots();
  if (default_background == 0) default_background = Nearest_Color_Index(255, 251, 240);
  for (int i = 0; i < View_Area_Count; ++i) {
    Scrollable_View_Area_Rec& a = View_Area_Slots[i];
    if (a.handle >= 0) continue;
    Free_View_Items(&a);
    std::memset(&a, 0, sizeof a);
    a.handle = 9999;
    a.background = default_background;
    return i;
  }
  return -1;
}

void Place_Reserved_View_Area(int area, int x0, int y0, int x1, int y1, int h_slider, int v_slider) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr || a->handle != 9999) return;
  const int background = a->background;
  Place(*a, area, x0, y0, x1, y1, h_slider, v_slider);
  a->background = background;
}

void Refresh_Scrollable_View_Area(int area) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr || a->handle == 9999) return;
  Apply_Offsets(*a);
}

void Clear_Scrollable_View_Area(int area) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  if (a->activity != 0) Read_Offsets(*a);
  Free_View_Items(a);
  a->content_width = 0;
  a->content_height = 0;
}

void Delete_Scrollable_View_Area(int area) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  Clear_Scrollable_View_Area(area);
  a->handle = -1;
}

void Delete_All_Scrollable_View_Areas() {
  for (int i = 0; i < View_Area_Count; ++i) Delete_Scrollable_View_Area(i);
}

void Set_View_Area_Background(int area, int colour) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) a->background = colour;
}

int Get_View_Area_Background(int area) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  return a != nullptr ? a->background : -1;
}

void Set_View_Area_Frameflag(int area, int flag) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  a->frame = flag;
  Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Set_View_Area_Activity(int area, int activity) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr || a->activity == activity) return;
  a->activity = activity;
  if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, activity);
  if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, activity);
  Change_Activity_PS(a->handle, activity);
}

void Set_View_Area_Key_Mode(int area, int flag) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) a->wants_keys = flag;
}

void Set_View_Area_Right_Click_Mode(int area, int flag) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) a->wants_right_click = flag;
}

void Set_View_Area_Stop_Flag(int area, int* flag) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) a->stop_flag = flag;
}

void Set_View_Area_Sensitive_Rect(int area, int x0, int y0, int x1, int y1) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  a->sensitive_on = 1;
  a->sensitive_x0 = x0;
  a->sensitive_y0 = y0;
  a->sensitive_x1 = x1;
  a->sensitive_y1 = y1;
}

void Set_View_Area_Break_Key(int area, int value, int* target) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) {
    a->break_value = value;
    a->break_target = target;
  }
}

void Set_View_Area_Ok_Key(int area, int value, int* target) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) {
    a->ok_value = value;
    a->ok_target = target;
  }
}

void Set_View_Area_Help_Key(int area, int value, int* target) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) {
    a->help_value = value;
    a->help_target = target;
  }
}

void Reshape_Scrollable_View_Area(int area, int x0, int y0, int x1, int y1) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  Reshape_Scrollable_Area_PS(a->handle, x0, y0, x1, y1, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  a->x0 = x0 - dx;
  a->y0 = y0 - dy;
  a->x1 = x1 - dx;
  a->y1 = y1 - dy;
}

void Get_View_Area_Size(int area, int* w, int* h) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  if (w != nullptr) *w = a->x1 - a->x0;
  if (h != nullptr) *h = a->y1 - a->y0;
}

void Get_View_Area_Content_Size(int area, int* w, int* h) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  if (w != nullptr) *w = a->content_width;
  if (h != nullptr) *h = a->content_height;
}

void Get_View_Area_Screen_Origin(int area, int* x, int* y) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (x != nullptr) *x = dx + a->x0;
  if (y != nullptr) *y = dy + a->y0;
}

void Inquire_View_Area_Scroll(int area, int* x, int* y) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  int sx = a->scroll_x, sy = a->scroll_y;
  if (a->handle != 9999) Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  if (x != nullptr) *x = sx;
  if (y != nullptr) *y = sy;
}

void Set_View_Area_Scroll(int area, int x, int y) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  a->scroll_x = std::max(x, 0);
  a->scroll_y = std::max(y, 0);
  if (a->handle >= 0 && a->handle != 9999) Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
}

void Update_View_Area_Scroll(int area) {
  if (Scrollable_View_Area_Rec* a = View_Area(area)) Read_Offsets(*a);
}

void Scroll_View_Area_By(int area, int* dx, int* dy) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  Read_Offsets(*a);
  if (a->horizontal_slider && dx != nullptr) {
    const int max = a->content_width - (a->x1 - a->x0);
    a->scroll_x += *dx;
    if (a->scroll_x < 0) {
      *dx -= a->scroll_x;
      a->scroll_x = 0;
    } else if (a->scroll_x > max) {
      *dx -= a->scroll_x - std::max(max, 0);
      a->scroll_x = std::max(max, 0);
    }
  }
  if (a->vertical_slider && dy != nullptr) {
    const int max = a->content_height - (a->y1 - a->y0);
    a->scroll_y += *dy;
    if (a->scroll_y < 0) {
      *dy -= a->scroll_y;
      a->scroll_y = 0;
    } else if (a->scroll_y > max) {
      *dy -= a->scroll_y - std::max(max, 0);
      a->scroll_y = std::max(max, 0);
    }
  }
}

void Set_View_Area_Scroll_Fraction(int area, double fx, double fy) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  if (fx >= 0 && a->horizontal_slider)
    a->scroll_x = static_cast<int>(std::max(0, a->content_width - (a->x1 - a->x0)) * std::min(fx, 1.0));
  if (fy >= 0 && a->vertical_slider)
    a->scroll_y = static_cast<int>(std::max(0, a->content_height - (a->y1 - a->y0)) * std::min(fy, 1.0));
}

void Get_View_Area_Scroll_Fraction(int area, double* fx, double* fy) {
  const Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  const int rx = a->content_width - (a->x1 - a->x0);
  const int ry = a->content_height - (a->y1 - a->y0);
  if (fx != nullptr) *fx = a->horizontal_slider && rx > 0 ? static_cast<double>(a->scroll_x) / rx : 0.0;
  if (fy != nullptr) *fy = a->vertical_slider && ry > 0 ? static_cast<double>(a->scroll_y) / ry : 0.0;
}

void Scroll_View_Area_To_Rect(int area, int rx0, int ry0, int rx1, int ry1) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr || a->handle == 9999) return;
  const int vw = a->x1 - a->x0, vh = a->y1 - a->y0;
  const int cw = a->content_width, ch = a->content_height;
  const int sx = a->scroll_x, sy = a->scroll_y;
  const int tx = std::max(rx0, 0), ty = std::max(ry0, 0);
  const int bx = std::min(rx1, cw), by = std::min(ry1, ch);
  if (sx <= tx && bx <= sx + vw && sy <= ty && by <= sy + vh) return;
  int target_x = sx > tx ? tx : (bx - tx < vw ? bx - vw : tx);
  int target_y = (ty >= sy && by - ty < vh) ? by - vh : ty;
  target_x = std::clamp(target_x, 0, std::max(0, cw - vw));
  target_y = std::clamp(target_y, 0, std::max(0, ch - vh));
  for (int k = 1; k <= 10; ++k) {
    a->scroll_x = sx + (k * (target_x - sx)) / 10;
    a->scroll_y = sy + (k * (target_y - sy)) / 10;
    Apply_Offsets(*a);
    KWQSleep(30);
  }
}

void View_Area_Draw_Callback(int, int sx, int sy, int x0, int y0, int x1, int y1, void* record) {
  auto* a = static_cast<Scrollable_View_Area_Rec*>(record);
  if (a == nullptr || a->activity != 1) return;
  Draw_View_Area_Items(sx, sy, x0, y0, x1, y1, a);
}

void Reset_View_Area_Slots() {
  Init_Slots();
  for (auto& s : View_Area_Slots) {
    Free_View_Items(&s);
    std::memset(&s, 0, sizeof s);
    s.handle = -1;
  }
  first_creation_done = false;
  Sheet_Short_Keys = {0, 0, 0, 0};
}

void Define_Main_Window_Sheet() {
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
  pxFgc(GetKWQColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}
