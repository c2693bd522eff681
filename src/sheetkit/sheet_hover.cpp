#include "sheetkit/sheet_hover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "environment/text_width.h"
#include "environment/tool_launch.h"
#include "foundation/code_page.h"
#include "foundation/tools_allocation.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

Field_Hint_Rec Field_Hints[Hover_Record_Capacity];
int Field_Hint_Count = 0;
Rollover_Rec Rollovers[Hover_Record_Capacity];
int Rollover_Count = 0;
int Hover_Engine_Active = 0;
int Program_Import_Enabled = 0;
int Ascii_Import_Enabled = 0;

namespace {
void End_Shown_Hover_Items();
}  // namespace

void Clear_Field_Hover_Records() {
  // What the engine shows belongs to the old layout: the screen under it goes back first.
  End_Shown_Hover_Items();
  Field_Hint_Count = 0;
  Rollover_Count = 0;
}

namespace {

int Cream() { return Nearest_RGB_Color(255, 251, 240); }
int Ext(const char* text) { return Field_Text_Width(text, Field_Layout.flags); }
int Grey_Or(int flag, int colour) { return flag ? colour : Field_Disabled_Colour(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Image buttons of the input sheets

int Add_Delete_Load_Sets_Button(int x, int y, const char* tool_tip, int code, int* result, int* enabled) {
  const int area = Field_Layout.area;
  Add_View_Image_Button(area, x, y, 51, 36, "SniGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228), 18,
                        tool_tip, code, result, enabled);
  if (area < 0) return area;
  return Put_Field_Text(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, enabled == nullptr || *enabled);
}

int Add_Program_Import_Button(int x, int y, const char* label, int code, int* result, int* enabled) {
  const char* text = label != nullptr ? label : "Lagergrößen importieren aus "_cp;
  const int flag = enabled != nullptr ? *enabled : 0;
  Program_Import_Enabled = Is_Vortalex_Installed() ? flag : 0;
  const int area = Field_Layout.area;
  int x2 = x + 24;
  if (area >= 0) {
    const int colour = Grey_Or(Program_Import_Enabled, Field_Layout.text_colour);
    Add_View_Text(area, x, y, text, Field_Layout.flags, colour, 0);
    const int x1 = x + Ext(text);
    if (flag) Add_View_Bitmap(area, "SniJX.bmp", x1, y - 12, x1 + 55, y + 2, WHITE_CI);
    else Put_Field_Text(x1, y, "JX-", Program_Import_Enabled);
    Add_View_Text(area, x1 + 21, y, "Programmen ...", Field_Layout.flags, colour, 0);
    x2 = x1 + 21 + Ext("Programmen ...");
  }
  Add_View_Image_Button(area, x2 + 3, y - 23, 51, 33, "SniGrImportButton.bmp", 0, WHITE_CI, 18,
                        "Werte aus KWQ-Bauteil\nimportieren", code, result, &Program_Import_Enabled);
  return x2 + 54 - x;
}

int Add_Ascii_Import_Button(int x, int y, const char* label, int code, int* result, int* enabled) {
  Ascii_Import_Enabled = enabled != nullptr ? *enabled : 0;
  char text[300];
  std::snprintf(text, sizeof text, "%s Datei ...", label != nullptr ? label : "Lastkollektive importieren aus");
  const int area = Field_Layout.area;
  int ext = 0;
  if (area >= 0) {
    Add_View_Text(area, x, y, text, Field_Layout.flags, Grey_Or(Ascii_Import_Enabled, Field_Layout.text_colour), 0);
    ext = Ext(text);
  }
  Add_View_Image_Button(area, x + ext + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76, WHITE_CI, 18,
                        "Werte aus ASCII-Datei\nimportieren", code, result, &Ascii_Import_Enabled);
  return ext + 54;
}

void Add_File_Browse_Button(int x, int y, int code, int* result, int* enabled) {
  Add_View_Image_Button(Field_Layout.area, x, y, 38, 38, "deskbuts.bmp", 250, Cream(), 18,
                        "Aufruf Eplorer um Datei zu finden", code, result, enabled);
}

// ---------------------------------------------------------------------------------------
// Hover registry

void Register_Hover_Area(int escape_area, int area, int x0, int y0, int x1, int y1, int* dx, int* dy) {
  if (Hover_Area_Count >= Hover_Area_Capacity) return;
  const bool first = Hover_Area_Count == 0;
  Push_Hover_Area({escape_area, area, x0, y0, x1, y1, dx, dy});
  if (first) {
    Define_Call_Allways_Function(Draw_Sheet_Hover_Items);
    Activate_Call_Allways_Function(1);
    Hover_Engine_Active = 1;
  }
}

int Unregister_Hover_Area() {
  const int left = Pop_Hover_Area();
  if (left == 0) {
    Activate_Call_Allways_Function(0);
    Hover_Engine_Active = 0;
  }
  return left;
}

void Set_Hover_Engine_Activity(int on) { Activate_Call_Allways_Function(on && Hover_Engine_Active ? 1 : 0); }

// ---------------------------------------------------------------------------------------
// Rollover buttons

namespace {

Rollover_Rec* Next_Rollover() {
  return Rollover_Count < Hover_Record_Capacity ? &Rollovers[Rollover_Count] : nullptr;
}
void Count_Rollover() {
  if (Rollover_Count < Hover_Record_Capacity) ++Rollover_Count;
}

struct Text_Button_Box {
  int left, top, right, bottom;  // drawn rectangle
};

Text_Button_Box Text_Box(double x, double y, double width, int v_align, int h_align) {
  Text_Button_Box b{};
  b.left = static_cast<int>(h_align == 1 ? x + 1 - width : h_align == 4 ? x - std::trunc((width - 1) / 2) : x);
  b.top = static_cast<int>(v_align == 2 ? y - 18 : v_align == 4 ? y - 9 : y);
  b.right = static_cast<int>(b.left + width - 1);
  b.bottom = b.top + 18;
  return b;
}

void Text_Button(int area, double x, double y, double width, int v_align, int h_align, int text_colour,
                 int frame_colour, const char* text, int value, int* target, int state, bool with_background) {
  const Text_Button_Box b = Text_Box(x, y, width, v_align, h_align);
  const int roll_right = static_cast<int>(b.left + width - 2);
  int frame = frame_colour, colour = text_colour;
  if (!state) {
    frame = Nearest_RGB_Color(196, 196, 196);
    colour = Field_Disabled_Colour();
  }
  if (with_background)
    Add_View_Bitmap(area, state ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", b.left, b.top, b.right, b.bottom,
                    WHITE_CI);
  if (state) {
    Add_View_Click_Area(area, b.left, b.top, b.right, b.bottom,
                        reinterpret_cast<void*>(static_cast<std::intptr_t>(value)), target);
    Set_View_Click_Area_Cursor(area, 18);
  }
  Add_View_Line(area, b.left, b.top, b.right, b.top, frame);
  Add_View_Line(area, b.right, b.top, b.right, b.bottom, frame);
  Add_View_Line(area, b.right, b.bottom, b.left, b.bottom, frame);
  Add_View_Line(area, b.left, b.bottom, b.left, b.top, frame);
  int tw = 0;
  Pop_RFont(0);
  if (text != nullptr && *text) tw = Text_Width_Pixels(text);
  Push_RFont();
  const int w1 = static_cast<int>(width) - 1;
  const int tx = b.left + ((text != nullptr && *text) ? (w1 - (tw + 3)) / 2 : w1 / 2);
  const int ty = b.top + 14;
  if (text != nullptr) Add_View_Text(area, tx, ty, text, 0, colour, 0);
  Last_Field_Box = {b.left, b.top, roll_right, b.bottom, state};
  Rollover_Rec* r = Next_Rollover();
  if (r == nullptr) return;
  *r = {Field_Layout.escape_key, nullptr, nullptr, b.left, roll_right, b.top, b.bottom, WHITE_CI,
        text, state ? 0x10000 : 0, tx, ty, colour};
  if (with_background) {
    r->bitmap = state ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
    r->rollover = state ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
    Count_Rollover();
  } else if (text != nullptr) {
    Count_Rollover();
  }
}

}  // namespace

void Add_Rollover_Bitmap_Button(int area, double x, double y, double height, double width, int v_align,
                                int h_align, const char* bitmap, const char* bitmap_inactive, const char* rollover,
                                const char* rollover_inactive, int background, int value, int* target, int state) {
  if (!Hover_Engine_Active) return;
  const int left = static_cast<int>(h_align == 1 ? x - width : h_align == 4 ? x - std::trunc(width / 2) : x);
  const int top = static_cast<int>(v_align == 2 ? y - height : v_align == 4 ? y - std::trunc(height / 2) : y);
  const int right = static_cast<int>(left + width), bottom = static_cast<int>(top + height);
  Rollover_Rec* r = Next_Rollover();
  if (state) {
    if (bitmap != nullptr) Add_View_Bitmap(area, bitmap, left, top, right, bottom, background);
    Add_View_Click_Area(area, left, top, right, bottom, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)),
                        target);
    Set_View_Click_Area_Cursor(area, 18);
  } else if (bitmap_inactive != nullptr) {
    Add_View_Bitmap(area, bitmap_inactive, left, top, right, bottom, background);
  }
  Last_Field_Box = {left, top, right, bottom, state};
  if (r == nullptr) return;
  *r = {Field_Layout.escape_key, state ? bitmap : bitmap_inactive, state ? rollover : rollover_inactive,
        left, right, top, bottom, background, nullptr, 0, 0, 0, BLACK_CI};
  if (r->rollover != nullptr) Count_Rollover();
}

void Add_Rollover_Text_Button(int area, double x, double y, double width, int v_align, int h_align,
                              int text_colour, int frame_colour, int, const char* text, int value, int* target,
                              int state) {
  if (!Hover_Engine_Active) return;
  Text_Button(area, x, y, width, v_align, h_align, text_colour, frame_colour, text, value, target, state, false);
}

void Add_Text_Button(int area, double x, double y, double width, int v_align, int h_align, const char* text,
                     int value, int* target, int state) {
  if (!Hover_Engine_Active) return;
  Text_Button(area, x, y, width, v_align, h_align, BLACK_CI, Nearest_RGB_Color(144, 144, 144), text, value,
              target, state, true);
}

// ---------------------------------------------------------------------------------------
// Field hints

void Attach_Field_Hint(const char* text, int below, int side) {
  if (!Hover_Engine_Active || Last_Field_Box.active == 0 || text == nullptr) return;
  if (Field_Hint_Count >= Hover_Record_Capacity) return;
  Field_Hint_Rec& h = Field_Hints[Field_Hint_Count];
  std::memset(&h, 0, sizeof h);
  int line = 0, len = 0;
  bool begun = false;
  for (const char* p = text; *p && line < 5; ++p) {
    if (*p == '\n') {
      ++line;
      len = 0;
      begun = false;
      continue;
    }
    if (len == 99) {  // a full line continues on the next
      ++line;
      len = 0;
      if (line >= 5) break;
    }
    begun = true;
    h.lines[line][len++] = *p;
  }
  h.line_count = std::min(5, line + (begun || line == 0 ? 1 : 0));
  if (h.line_count == 0) h.line_count = 1;
  int widest = 0;
  Pop_RFont(4096);
  for (int k = 0; k < h.line_count; ++k) {
    const int w = h.lines[k][0] ? Text_Width_Pixels(h.lines[k]) + 3 : 0;
    widest = std::max(widest, w);
  }
  Push_RFont();
  h.box_width = widest + 6;
  h.box_height = 12 * h.line_count + 6;
  h.owner_key = Field_Layout.escape_key;
  h.left = Last_Field_Box.left;
  h.right = Last_Field_Box.right;
  h.top = Last_Field_Box.top;
  h.bottom = Last_Field_Box.bottom;
  h.below = below;
  h.side = side;
  ++Field_Hint_Count;
}

// ---------------------------------------------------------------------------------------
// The hover engine

namespace {

struct Shown_Rec {
  bool shown = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  unsigned char* buffer = nullptr;
  std::size_t size = 0;
};
Shown_Rec Hint_Shown;
Shown_Rec Rollover_Shown;
const Rollover_Rec* Last_Rollover = nullptr;
Rollover_Rec Last_Rollover_Copy;

void Save_Under(Shown_Rec& s, int x0, int y0, int x1, int y1) {
  int a = 0, size = 0;
  pxQSvR(x0, y0, x1, y1, &a, &size);
  if (static_cast<std::size_t>(size) > s.size) {
    s.buffer = static_cast<unsigned char*>(Realloc_Or_Exit(s.buffer, static_cast<std::size_t>(size), 0));
    s.size = static_cast<std::size_t>(size);
  }
  pxSvRc(x0, y0, x1, y1, s.buffer);
  s = {true, x0, y0, x1, y1, s.buffer, s.size};
}

void Restore_Under(Shown_Rec& s) {
  if (s.shown && s.buffer != nullptr) pxStRc(s.x0, s.y0, s.x1, s.y1, s.buffer);
  s.shown = false;
}

// Content point → screen point of the current layout.
struct Mapping {
  int ox, oy;  // screen = content + (ox, oy)
};

bool Owner_Active(int key) { return ActivState_of_Button_PS(key) == 1; }

bool On(int mx, int my, int left, int right, int top, int bottom) {
  return left < mx && mx < right && top < my && my < bottom;
}

void Show_Hint(const Field_Hint_Rec& h, Mapping m) {
  const int cx = static_cast<int>(std::trunc((h.left + h.right) * 0.5));
  const int x0 = h.side == 3 ? cx - h.box_width + 1 : cx;
  const int y0 = h.below ? h.bottom + 5 : h.top - 5 - h.box_height + 1;
  const int X0 = x0 + m.ox, Y0 = y0 + m.oy;
  const int X1 = X0 + h.box_width - 1, Y1 = Y0 + h.box_height - 1;
  Save_Under(Hint_Shown, X0, Y0, X1, Y1);
  const int old = pxQFgc();
  pxFgc(Nearest_Color_Index(255, 255, 255));
  pxRect(X0, Y0, X1, Y1);
  pxFgc(Nearest_Color_Index(64, 64, 64));
  pxLine(X0, Y0, X1, Y0);
  pxLine(X1, Y0, X1, Y1);
  pxLine(X1, Y1, X0, Y1);
  pxLine(X0, Y1, X0, Y0);
  pxSFnt(4096);
  for (int k = 0; k < h.line_count && k < 5; ++k)
    pxText(X0 + 3, Y0 + 12 + 12 * k, h.lines[k], static_cast<int>(std::strlen(h.lines[k])));
  pxFgc(old);
}

void Draw_Rollover_Picture(const char* picture, int transparent, int x0, int y0, int x1, int y1) {
  int r = 0, g = 0, b = 0;
  pxQCR(transparent, &r, &g, &b);
  pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, x0, y0, x1, y1, 201, -1, r, g, b);
}

void Show_Rollover(const Rollover_Rec& r, Mapping m) {
  const int X0 = r.left + m.ox, Y0 = r.top + m.oy, X1 = r.right + m.ox, Y1 = r.bottom + m.oy;
  Save_Under(Rollover_Shown, X0, Y0, X1, Y1);
  if (r.rollover != nullptr) Draw_Rollover_Picture(r.rollover, r.transparent_colour, X0, Y0, X1, Y1);
  if (r.text != nullptr) {
    const int old = pxQFgc();
    pxSFnt(r.text_style & ~0x10000);
    pxFgc(r.text_colour);
    const int len = static_cast<int>(std::strlen(r.text));
    pxText(r.text_x + m.ox, r.text_y + m.oy, r.text, len);
    if (r.text_style & 0x10000) pxText(r.text_x + m.ox + 1, r.text_y + m.oy, r.text, len);
    pxFgc(old);
  }
}

void End_Rollover() {
  if (!Rollover_Shown.shown) return;
  if (Last_Rollover != nullptr && Last_Rollover_Copy.bitmap != nullptr) {
    Draw_Rollover_Picture(Last_Rollover_Copy.bitmap, Last_Rollover_Copy.transparent_colour, Rollover_Shown.x0,
                          Rollover_Shown.y0, Rollover_Shown.x1, Rollover_Shown.y1);
    Rollover_Shown.shown = false;
  } else {
    Restore_Under(Rollover_Shown);
  }
  Last_Rollover = nullptr;
}

void End_Shown_Hover_Items() {
  Restore_Under(Hint_Shown);
  Restore_Under(Rollover_Shown);
  Last_Rollover = nullptr;
}

}  // namespace

void Draw_Sheet_Hover_Items() {
  const Field_Layout_State& L = Field_Layout;
  if (L.displacement_x == nullptr || L.displacement_y == nullptr) {
    Restore_Under(Hint_Shown);
    End_Rollover();
    return;
  }
  int sx = 0, sy = 0;
  Inquire_View_Area_Scroll(L.area, &sx, &sy);
  const Mapping m{*L.displacement_x + L.area_x0 - sx, *L.displacement_y + L.area_y0 - sy};
  const int mx = M_XPOS - m.ox, my = M_YPOS - m.oy;

  bool on_hint = false;
  for (int i = 0; i < Field_Hint_Count; ++i) {
    const Field_Hint_Rec& h = Field_Hints[i];
    if (!Owner_Active(h.owner_key) || !On(mx, my, h.left, h.right, h.top, h.bottom)) continue;
    on_hint = true;
    if (!Hint_Shown.shown) Show_Hint(h, m);
    break;
  }
  if (!on_hint) Restore_Under(Hint_Shown);

  bool on_rollover = false;
  for (int i = 0; i < Rollover_Count; ++i) {
    const Rollover_Rec& r = Rollovers[i];
    if (!Owner_Active(r.owner_key) || !On(mx, my, r.left, r.right, r.top, r.bottom)) continue;
    on_rollover = true;
    if (!Rollover_Shown.shown) Show_Rollover(r, m);
    Last_Rollover = &r;
    Last_Rollover_Copy = r;
  }
  if (!on_rollover) End_Rollover();
}

int Hover_Hint_Shown(int* x0, int* y0, int* x1, int* y1) {
  if (x0) *x0 = Hint_Shown.x0;
  if (y0) *y0 = Hint_Shown.y0;
  if (x1) *x1 = Hint_Shown.x1;
  if (y1) *y1 = Hint_Shown.y1;
  return Hint_Shown.shown ? 1 : 0;
}

void Reset_Hover_Engine() {
  Hint_Shown.shown = false;
  Rollover_Shown.shown = false;
  Last_Rollover = nullptr;
  Field_Hint_Count = 0;
  Rollover_Count = 0;
  Hover_Engine_Active = 0;
  Hover_Area_Count = 0;
  Activate_Call_Allways_Function(0);
}
