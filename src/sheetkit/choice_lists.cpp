#include "sheetkit/choice_lists.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/kwq_clock.h"
#include "platform/mouse_keys.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"
#include "sheetkit/view_items.h"

namespace {

int list_bg = -1, highlight_bar, track, black, white, red;

void Init_Colours() {
  if (list_bg >= 0) return;
  list_bg = Nearest_Color_Index(235, 255, 255);
  highlight_bar = Nearest_Color_Index(0, 80, 150);
  track = Nearest_Color_Index(201, 237, 237);
  black = Nearest_Color_Index(0, 0, 0);
  white = Nearest_Color_Index(255, 255, 255);
  red = Nearest_Color_Index(255, 0, 0);
}

void Dotted_Box(int x0, int y0, int x1, int y1) {
  pxFgc(black);
  pxSULn(0xAAAAAAAAu);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
  pxSULn(0xFFFFFFFFu);
}

void Draw_Scroll_Bar(const Choice_List_Geometry& g, int p, int t) {
  pxFgc(list_bg);
  pxRect(g.right - 15, g.top + 1, g.right - 1, g.bottom - 1);
  pxFgc(black);
  pxMask(g.right - 15, g.top + 3, g.right - 3, g.top + 15, &View_Arrow_Up_Mask, 1);
  pxMask(g.right - 15, g.bottom - 15, g.right - 3, g.bottom - 3, &View_Arrow_Down_Mask, 1);
  pxFgc(track);
  pxRect(g.right - 13, g.top + 16, g.right - 5, g.bottom - 16);
  pxFgc(list_bg);
  pxRect(g.right - 15, g.top + 16 + p, g.right - 3, g.top + 16 + p + t);
  pxFgc(black);
  pxLine(g.right - 15, g.top + 16 + p, g.right - 3, g.top + 16 + p);
  pxLine(g.right - 15, g.top + 16 + p + t, g.right - 3, g.top + 16 + p + t);
  pxLine(g.right - 15, g.top + 16 + p, g.right - 15, g.top + 16 + p + t);
  pxLine(g.right - 3, g.top + 16 + p, g.right - 3, g.top + 16 + p + t);
}

// The modal loop both lists share; returns 1 when an entry was chosen.
int Run_List(const Choice_List_Geometry& g, View_Item_Rec* item, bool text_list) {
  Init_Colours();
  const int n = g.count, v = g.rows, r = g.pitch;
  const int height = g.bottom - g.top;
  int h = item->value != nullptr ? std::clamp(*item->value, 0, std::max(0, n - 1)) : 0;
  const bool bar = v < n;
  int T = height - 32, t = 0, f = 0;
  double s = 0;
  if (bar) {
    t = std::max(6, v * T / std::max(n, 1));
    s = n - v > 0 ? static_cast<double>(T - t) / (n - v) : 0;
    f = std::max(0, std::min(n - v, h - v / 2));
  }
  auto thumb = [&] { return static_cast<int>(std::lround(f * s)); };
  auto draw = [&](int highlight) {
    if (text_list) Draw_Text_Choice_List(g, item, f, highlight, thumb(), t);
    else Draw_Picture_Choice_List(g, item, f, highlight, thumb(), t);
  };
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  const int mx = M_XPOS, my = M_YPOS;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(g.left, g.top, g.right, g.bottom);
  pxView(g.left, g.top, g.right, g.bottom);
  Pop_Mouse_Move_Restriction(g.left, g.top, g.right, g.bottom);
  msStCu((g.left + g.right) / 2, g.top + (h - f) * r + (text_list ? 6 : r / 2));
  draw(h);
  int result = -1;
  KWQ_Message_Rec msg;
  InitKWQMessage(&msg);
  while (result < 0) {
    const int kind = GetKWQMessage(&msg, 0x14022);
    const bool inside = M_XPOS >= g.left && M_XPOS <= g.right && M_YPOS >= g.top && M_YPOS <= g.bottom;
    if (kind == KWQ_MSG_KEY) {
      const int key = getkey();
      if (key == KEY_UP || key == KEY_DOWN) {
        h = std::clamp(h + (key == KEY_DOWN ? 1 : -1), 0, n - 1);
        if (h >= f + v) f = h - v + 1;
        if (h < f) f = h;
        f = std::clamp(f, 0, std::max(0, n - v));
        draw(h);
      } else if (key == KEY_ENTER) {
        if (item->value != nullptr) *item->value = h;
        result = 1;
      } else {
        result = 0;
      }
    } else if (kind == KWQ_MSG_WHEEL) {
      if (bar && inside) {
        if (M_SCROLL < 0 && f < n - v) {
          ++f;
          h = std::min(h + 1, n - 1);
        } else if (M_SCROLL > 0 && f > 0) {
          --f;
          h = std::max(h - 1, 0);
        }
        draw(h);
      }
      M_SCROLL = 0;
    } else if (kind == KWQ_MSG_BUTTON_DOWN) {
      if (bar && inside && M_XPOS >= g.right - 14) {
        if (M_XPOS >= g.right - 3) {
          if (item->value != nullptr) *item->value = h;
          result = 1;
        } else if (M_YPOS <= g.top + 14) {
          if (f > 0) {
            --f;
            h = std::max(0, h - 1);
          }
          draw(h);
          KWQSleep(100);
        } else if (M_YPOS >= g.bottom - 14 && M_YPOS <= g.bottom - 4) {
          if (f < n - v) {
            ++f;
            h = std::min(n - 1, h + 1);
          }
          draw(h);
          KWQSleep(100);
        } else if (M_YPOS >= g.top + 16 + thumb() && M_YPOS <= g.top + 16 + thumb() + t) {
          // The thumb follows the pointer while the button is held.
          const int p0 = thumb(), y0 = M_YPOS;
          while (M_LEFT) {
            GetKWQMessage(&msg, 0x14022);
            if (!M_LEFT || s <= 0) break;
            const int nf = std::clamp(static_cast<int>((p0 + (M_YPOS - y0) - 0.5) / s), 0, n - v);
            h = std::clamp(h + (nf - f), 0, n - 1);
            f = nf;
            draw(h);
          }
        } else if (M_YPOS < g.top + 16 + thumb()) {
          h = std::max(0, h - f);
          f = 0;
          draw(h);
        } else if (M_YPOS > g.top + 16 + thumb() + t) {
          const int to = n - v;
          h = std::min(n - 1, h + (to - f));
          f = to;
          draw(h);
        }
        while (M_LEFT) Get_Mouse_Event();
        continue;
      }
      // The pointer came to the press by moving there: the row under it is the highlighted one.
      if (inside) h = std::clamp(f + (M_YPOS - g.top - 2) / r, 0, n - 1);
      if (inside && item->value != nullptr) *item->value = h;
      result = inside ? 1 : 0;
      while (M_LEFT) Get_Mouse_Event();
    } else if (kind == KWQ_MSG_MOVE) {
      if (inside && !(bar && M_XPOS >= g.right - 14)) {
        h = std::clamp(f + (M_YPOS - g.top - 2) / r, 0, n - 1);
        draw(h);
      } else if (!inside) {
        draw(-1);
      }
    }
  }
  Push_Mouse_Move_Restriction();
  msStCu(mx, my);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Restore_Screen_Rectangle(g.left, g.top, g.right, g.bottom);
  pxView(vx0, vy0, vx1, vy1);
  return result;
}

}  // namespace

Choice_List_Geometry Text_Choice_List_Geometry(int x, int y, const View_Item_Rec* item) {
  Choice_List_Geometry g{};
  const int n = std::max(item->extra, 0);
  const int W = item->small_value;
  g.count = n;
  g.pitch = 13;
  g.left = x - 7;
  g.right = g.left + W + (W & 1) + 32;
  const int H = n * 13 + 6;
  const int B = NPIXEL_Y - y;
  int v = n, top;
  if (H < B - 30) {
    top = y + 5;
  } else if (H < y - 30) {
    top = y - H - 13;
  } else if (B < y) {
    v = (y - 48) / 13;
    top = y - v * 13 - 19;
  } else {
    v = (B - 48) / 13;
    top = y + 5;
  }
  v = std::max(1, v);
  g.rows = std::min(v, std::max(n, 1));
  g.top = top;
  g.bottom = top + g.rows * 13 + 6;
  return g;
}

Choice_List_Geometry Picture_Choice_List_Geometry(int Y0, int Y1, int x, int y, const View_Item_Rec* item) {
  Choice_List_Geometry g{};
  const int n = std::max(item->extra, 0);
  const int pw = item->x1, ph = item->y1;
  const int r = ph + 4;
  g.count = n;
  g.pitch = r;
  g.left = x;
  g.right = x + pw + (pw & 1) + 20;
  const int K = n * r + 6;
  const int Hf = ph + ((ph & 1) == 0 ? 1 : 0) + 5;
  const int Bb = Y1 - (y + Hf);
  int v = n, top;
  if (K < Bb - 7) {
    top = y + Hf;
  } else if (K < y - Y0 - 15) {
    top = y - K;
  } else if (Bb < y - Y0 - 8) {
    v = (y - Y0 - 33) / r;
    top = y - r * v - 6;
  } else {
    v = (Bb - 25) / r;
    top = y + Hf;
  }
  if (3 * v < n) {
    const int M = (NPIXEL_Y - y - r - 10) / r;
    if (v < M) {
      v = std::min(M, n / 2);
      top = y + Hf;
    }
  }
  v = std::max(1, v);
  g.rows = std::min(v, std::max(n, 1));
  g.top = top;
  g.bottom = top + r * g.rows + 6;
  return g;
}

void Draw_Text_Choice_List(const Choice_List_Geometry& g, const View_Item_Rec* item, int first, int highlight,
                           int p, int t) {
  Init_Colours();
  const int buffered = pxBuff(1);
  pxFgc(list_bg);
  pxRect(g.left, g.top, g.right, g.bottom);
  Dotted_Box(g.left, g.top, g.right, g.bottom);
  const auto* entries = static_cast<const View_Choice_Entry*>(item->click_target);
  Pop_RFont(item->font);
  for (int k = 0; k < g.rows && first + k < g.count && entries != nullptr; ++k) {
    const int e = first + k;
    const int base = g.top + 13 * k + 13;
    if (e == highlight) {
      pxFgc(highlight_bar);
      pxRect(g.left + 2, base - 11, g.right - 2, base + 3);
      pxFgc(list_bg);
    } else {
      pxFgc(entries[e].colour);
    }
    const char* text = entries[e].text != nullptr ? entries[e].text : "";
    pxText(g.left + 7, base, text, static_cast<int>(std::strlen(text)));
  }
  Push_RFont();
  if (g.rows < g.count) Draw_Scroll_Bar(g, p, t);
  pxBuff(buffered);
}

void Draw_Picture_Choice_List(const Choice_List_Geometry& g, const View_Item_Rec* item, int first, int highlight,
                              int p, int t) {
  Init_Colours();
  const int buffered = pxBuff(1);
  pxFgc(list_bg);
  pxRect(g.left, g.top, g.right, g.bottom);
  Dotted_Box(g.left, g.top, g.right, g.bottom);
  const int pw = item->x1, ph = item->y1;
  for (int k = 0; k < g.rows && first + k < g.count; ++k) {
    const int e = first + k;
    const int top = g.top + k * g.pitch;
    if (e == highlight) {
      pxFgc(white);
      pxRect(g.left + 3, top + 3, g.left + 3 + pw - 1, top + 3 + ph - 1);
      pxFgc(highlight_bar);
      for (int d = 1; d <= 2; ++d) {
        pxLine(g.left + 3 - d, top + 3 - d, g.left + 2 + pw + d, top + 3 - d);
        pxLine(g.left + 3 - d, top + 2 + ph + d, g.left + 2 + pw + d, top + 2 + ph + d);
        pxLine(g.left + 3 - d, top + 3 - d, g.left + 3 - d, top + 2 + ph + d);
        pxLine(g.left + 2 + pw + d, top + 3 - d, g.left + 2 + pw + d, top + 2 + ph + d);
      }
    }
    pxDrawPartialTransparentDIB(item->text, 0, e * ph, pw - 1, e * ph + ph - 1, g.left + 3, top + 3,
                                g.left + 3 + pw - 1, top + 3 + ph - 1, 201, -1, 255, 255, 255);
  }
  if (g.rows < g.count) Draw_Scroll_Bar(g, p, t);
  pxBuff(buffered);
}

int Pick_From_Text_Choice_List(int x, int y, View_Item_Rec* item) {
  if (item == nullptr || item->extra <= 0) return 0;
  Init_Colours();
  const Choice_List_Geometry g = Text_Choice_List_Geometry(x, y, item);
  pxFgc(red);
  pxMask(g.right - 14, y - 9, g.right - 4, y + 1, &View_Arrow_Down_Mask, 1);
  return Run_List(g, item, true);
}

int Pick_From_Picture_Choice_List(int Y0, int Y1, int x, int y, View_Item_Rec* item) {
  if (item == nullptr || item->extra <= 0) return 0;
  Init_Colours();
  const Choice_List_Geometry g = Picture_Choice_List_Geometry(Y0, Y1, x, y, item);
  pxFgc(red);
  pxMask(g.right - 14, y + 4, g.right - 4, y + 15, &View_Arrow_Down_Mask, 1);
  return Run_List(g, item, false);
}
