#include "foundation/field_screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vector>

#include "foundation/tools_allocation.h"
#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"

void Draw_Field_Text(int x, int y, const char* text, int font, int colour) {
  if (text == nullptr) return;
  const int old_colour = pxQFgc();
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, static_cast<int>(std::strlen(text)));
  pxFgc(old_colour);
  Push_RFont();
}

namespace {

double Hue_Part(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

int To_Byte(double v) { return static_cast<int>(std::lround(v * 255.0)); }

}  // namespace

void Shade_RGB_Lightness(int* red, int* green, int* blue, double percent) {
  const double r = *red / 255.0, g = *green / 255.0, b = *blue / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const double L = (mx + mn) / 2;
  double h = 0, S = 0;
  if (L > 0 && mx != mn) {
    const double d = mx - mn;
    S = mx + mn > 1 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h /= 6;
  }
  const double L2 = L * (1 + percent / 100.0);
  const double q = L2 <= 0.5 ? L2 * (1 + S) : L2 + S - L2 * S;
  if (q <= 0) {
    *red = *green = *blue = 0;
    return;
  }
  const double p = 2 * L2 - q;
  *red = To_Byte(Hue_Part(p, q, h + 1.0 / 3));
  *green = To_Byte(Hue_Part(p, q, h));
  *blue = To_Byte(Hue_Part(p, q, h - 1.0 / 3));
}

int Shade_Colour_Lightness(int colour, double percent) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  Shade_RGB_Lightness(&r, &g, &b, percent);
  return Nearest_RGB_Color(r, g, b);
}

int Field_Text_Width_In_Font(const char* text, int font) {
  int left = 0, right = 0;
  if (text != nullptr && *text != '\0') {
    Pop_RFont(font);
    pxQTxX(text, static_cast<int>(std::strlen(text)), &left, &right);
    Push_RFont();
  }
  return right - left + ((font & 0x10000) ? 5 : 3);
}

void Fill_Field_Bar(int x, int y, int characters, int colour) {
  const int old = pxQFgc();
  pxFgc(colour);
  pxRect(x - 1, y + 3, x + 8 * characters, y - 10);
  pxFgc(old);
}

void Draw_Field_Background_Bar(int x, int y, int characters) { Fill_Field_Bar(x, y, characters, GetKWQColor(-1)); }

void Draw_Field_Text_By_State(int x, int y, const char* text, int font, int state) {
  Draw_Field_Text(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

void Activate_Tool_Sheet(int pointer_button, int buffer_mode, int* dx, int* dy) {
  Move_Mouse_Cursor_to_Button_of_PS(pointer_button, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffer_mode);
  Prop_Sheet_Displacement(dx, dy);
}

int Add_Visual_Check_Button(int x, int y, int code) {
  const int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, &SYMBOLIC_MORE_RASTER, 0);
  Reset_Button_Frame(button);
  Set_Comment_to_Button_PS(button, "optische Kontrolle");
  return button;
}

namespace {

struct Menu_Memory {
  bool known = false;
  int x = 0, y = 0;  // pointer relative to the sheet
};
Menu_Memory Row_Pointer, Column_Pointer;
int Menu_Frame[4] = {0, 0, 0, 0};

int Title_Width(const char* title) {
  int left = 0, right = 0;
  Pop_RFont(0);
  if (title != nullptr && *title) pxQTxX(title, static_cast<int>(std::strlen(title)), &left, &right);
  Push_RFont();
  return right - left;
}

void Draw_Title(int x, int y, const char* title) {
  if (title == nullptr || !*title) return;
  const int old = pxQFgc();
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxText(x, y, title, static_cast<int>(std::strlen(title)));
  pxText(x + 1, y, title, static_cast<int>(std::strlen(title)));
  pxFgc(old);
}

// Steps 2, 5 and 6 of both menus around the caller's buttons: fit, zoom open, define, let the
// user choose, remember the pointer, close.
struct Menu_Sheet {
  int x0, y0, x1, y1;
};

Menu_Sheet Open_Menu_Sheet(const Icon_Menu_Rec& m, int width, int height) {
  Menu_Sheet s{m.left, m.top, m.left + width - 1, m.top + height - 1};
  Check_Prop_Sheet_Frames(&s.x0, &s.y0, &s.x1, &s.y1);
  Animate_Zoom_Rectangle(m.start_x, m.start_y, m.start_x + width / 2, m.start_y + height / 2, s.x0, s.y0, s.x1,
                         s.y1);
  Define_Prop_Sheet(s.x0, s.y0, s.x1, s.y1, 0, 0, "", m.button_count, 0);
  // The whole sheet answers 99; added first, so that the buttons lie on top of it.
  Add_Escape_Area_to_PS(s.x0, s.y0, s.x1, s.y1, 1, 99);
  Set_ClickOutsideEvent_to_PS(99);
  Menu_Frame[0] = s.x0;
  Menu_Frame[1] = s.y0;
  Menu_Frame[2] = s.x1;
  Menu_Frame[3] = s.y1;
  return s;
}

int Run_Menu_Sheet(const Icon_Menu_Rec& m, const Menu_Sheet& s, Menu_Memory& memory, int first_x, int first_y) {
  if (memory.known)
    msStCu(s.x0 + memory.x, s.y0 + memory.y);
  else
    msStCu(first_x, first_y);
  Activate_Prop_Sheet();
  int chosen = Edit_Prop_Sheet();
  // A key still pending from the menu is not the next page's.
  if (hitkey() != 0) getkey();
  memory = {true, M_XPOS - s.x0, M_YPOS - s.y0};
  Undefine_Prop_Sheet();
  if (chosen == m.button_count + 1) return -1;
  if (chosen == KWQ_SESSION_ENDED) return 99;
  return chosen;
}

void Add_Menu_Button(const Icon_Menu_Rec& m, int i, int x, int y, int* buttons) {
  const int b = Add_Single_Button_to_PS(x, y, 1, i + 1, nullptr, nullptr, 0);
  Change_Action_State_PS(b, 0);
  Reset_Button_Frame(b);
  if (m.comments != nullptr && m.comments[i] != nullptr) Set_Comment_to_Button_PS(b, m.comments[i]);
  buttons[i] = b;
}

void Draw_Menu_Bitmap(const Icon_Menu_Rec& m, int x0, int y0, int x1, int y1) {
  if (m.bitmap != nullptr && *m.bitmap) pxDrawTransparentDIB(m.bitmap, x0, y0, x1, y1, 201, -1, 192, 192, 192);
}

}  // namespace

int Show_Icon_Menu(Icon_Menu_Rec m) {
  const int n = std::max(0, m.button_count);
  const int t = Title_Width(m.title);
  const int e = n * m.button_width + n * 5 + 11;
  int title_x, buttons_x, width;
  if (e < t) {
    title_x = 8;
    buttons_x = (t - n * (m.button_width + 5) + 21) / 2;
    width = t + 16;
  } else {
    buttons_x = 7;
    title_x = (e - t) / 2;
    width = e;
  }
  const int height = RFONT_HEIGHT + m.button_height + 20;
  const int row_y = RFONT_HEIGHT + 12;
  const Menu_Sheet s = Open_Menu_Sheet(m, width, height);
  Draw_Title(s.x0 + title_x, s.y0 + RFONT_HEIGHT + 6, m.title);
  std::vector<int> buttons(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    Add_Menu_Button(m, i, s.x0 + buttons_x + i * (m.button_width + 5), s.y0 + row_y, buttons.data());
  Draw_Menu_Bitmap(m, s.x0 + buttons_x, s.y0 + row_y, s.x0 + buttons_x + n * (m.button_width + 5) - 6,
                   s.y0 + row_y + m.button_height - 1);
  for (int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
  return Run_Menu_Sheet(m, s, Row_Pointer, s.x0 + buttons_x + m.button_width / 2,
                        s.y0 + row_y + m.button_height / 2);
}

int Show_Icon_Menu_Column(Icon_Menu_Rec m) {
  const int n = std::max(0, m.button_count);
  const int t = Title_Width(m.title);
  int width = std::max(m.button_width + 16, t + 16);
  for (int i = 0; i < n; ++i) {
    const char* c = m.comments != nullptr && m.comments[i] != nullptr ? m.comments[i] : "";
    width = std::max(width, m.button_width + Title_Width(c) + 21);
  }
  const int height = RFONT_HEIGHT + n * (m.button_height + 5) + 15;
  const Menu_Sheet s = Open_Menu_Sheet(m, width, height);
  Draw_Title(s.x0 + 8, s.y0 + RFONT_HEIGHT + 6, m.title);
  const int bx = width - m.button_width - 8;
  std::vector<int> buttons(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int top = RFONT_HEIGHT + 12 + i * (m.button_height + 5);
    Add_Menu_Button(m, i, s.x0 + bx, s.y0 + top, buttons.data());
    const char* c = m.comments != nullptr && m.comments[i] != nullptr ? m.comments[i] : "";
    Draw_Field_Text(s.x0 + 8, s.y0 + top + 1 + (m.button_height + RFONT_HEIGHT) / 2, c, 0,
                    Nearest_RGB_Color(0, 0, 0));
  }
  const int first = RFONT_HEIGHT + 12;
  Draw_Menu_Bitmap(m, s.x0 + bx, s.y0 + first, s.x0 + bx + m.button_width - 1,
                   s.y0 + first + n * (m.button_height + 5) - 6);
  for (int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
  return Run_Menu_Sheet(m, s, Column_Pointer, s.x0 + bx + m.button_width / 2, s.y0 + first + m.button_height / 2);
}

void Get_Icon_Menu_Frame(int* x0, int* y0, int* x1, int* y1) {
  if (x0) *x0 = Menu_Frame[0];
  if (y0) *y0 = Menu_Frame[1];
  if (x1) *x1 = Menu_Frame[2];
  if (y1) *y1 = Menu_Frame[3];
}

namespace {
int Zoom_Steps = 10, Zoom_Delay_Ms = 15;
// A zoom draws each frame for its delay: steps and delay are held within what stays a short
// animation, so that no setting can stall the program.
constexpr int Zoom_Steps_Max = 1000, Zoom_Delay_Max_Ms = 1000;
}  // namespace

void Set_Zoom_Animation(int steps, int delay_ms) {
  if (steps < 0) {
    Zoom_Steps = 10;
    Zoom_Delay_Ms = 15;
    return;
  }
  Zoom_Steps = std::min(steps, Zoom_Steps_Max);
  Zoom_Delay_Ms = std::clamp(delay_ms, 0, Zoom_Delay_Max_Ms);
}

void Zoom_Frame(const int a[4], const int b[4], int i, int n, int out[4]) {
  for (int c = 0; c < 4; ++c) {
    // The start and the way held as 32-bit floats, the corner truncated towards zero.
    const float start = static_cast<float>(a[c]);
    const float way = static_cast<float>(b[c]) - static_cast<float>(a[c]);
    out[c] = static_cast<int>(start + static_cast<float>(i) * way / static_cast<float>(n + 1));
  }
}

void Animate_Zoom_Rectangle(int x0a, int y0a, int x1a, int y1a, int x0b, int y0b, int x1b, int y1b) {
  const int n = Zoom_Steps;
  if (n < 0) return;
  const int a[4] = {x0a, y0a, x1a, y1a}, b[4] = {x0b, y0b, x1b, y1b};
  const int old = pxQFgc();
  pxFgc(100);
  pxSBop(3);
  auto sides = [](const int f[4]) {
    pxLine(f[0], f[1], f[2], f[1]);
    pxLine(f[2], f[1], f[2], f[3]);
    pxLine(f[0], f[3], f[2], f[3]);
    pxLine(f[0], f[1], f[0], f[3]);
  };
  for (int i = 0; i <= n; ++i) {
    int f[4];
    Zoom_Frame(a, b, i, n, f);
    sides(f);
    pxFlsh();
    KWQSleep(Zoom_Delay_Ms);
    sides(f);  // drawn again in XOR: removed
  }
  pxFgc(old);
  pxSBop(0);
  pxFlsh();
}

int Init_Bit_Set(Bit_Set_Rec* set, int count, int value) {
  if (set == nullptr) return 1;
  set->count = std::max(0, count);
  set->value = value;
  set->reserved = 0;
  set->bytes = static_cast<unsigned char*>(
      Realloc_Or_Exit(nullptr, static_cast<std::size_t>((set->count + 7) / 8 + 1), 1));
  return 0;
}
