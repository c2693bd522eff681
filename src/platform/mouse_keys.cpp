#include "platform/mouse_keys.h"

#include <algorithm>

#include "platform/window_screen.h"

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_N = 0;
int M_SCROLL = 0;

namespace {
int limit_x0 = 0, limit_y0 = 0, limit_x1 = -1, limit_y1 = -1;
}

void Init_Mouse_Position(int x, int y) {
  if (limit_x1 >= limit_x0) {
    x = std::clamp(x, limit_x0, limit_x1);
    y = std::clamp(y, limit_y0, limit_y1);
  }
  M_XPOS = x;
  M_YPOS = y;
}

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  limit_x0 = std::min(x0, x1);
  limit_x1 = std::max(x0, x1);
  limit_y0 = std::min(y0, y1);
  limit_y1 = std::max(y0, y1);
}

namespace {
int cursor_visible = 1;
}

void msVisi(int mode) { cursor_visible = mode < 0 ? 0 : 1; }

int Mouse_Cursor_Visible() { return cursor_visible; }
