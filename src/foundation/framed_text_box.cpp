#include "foundation/framed_text_box.h"

#include <cstring>

#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"

namespace {
constexpr int No_Colour = -10000;
}

void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char* text, int text_flags,
                          int frame_style, int font, int text_colour, int fill_colour) {
  const int saved_colour = pxQFgc();
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0, y0, x1, y1);
  int m = 0;
  if (frame_style > 0) {
    Draw_Funny_Area_to_PS(frame_style, x0, y0, x1, y1, 0);
    m = frame_style <= 2 ? 1 : 2;
    pxView(x0 + m, y0 + m, x1 - m, y1 - m);
  }
  if (fill_colour != No_Colour) {
    pxFgc(fill_colour);
    pxRect(x0 + m, y0 + m, x1 - m, y1 - m);
  }
  if (text && text[0] && text_colour != No_Colour) {
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    if (frame_style > 0)
      pxBTxt(x0 + m + 3, y0 + m, x1 - m - 1, y1 - m, text, static_cast<int>(std::strlen(text)),
             text_flags);
    else
      pxBTxt(x0, y0, x1, y1, text, static_cast<int>(std::strlen(text)), text_flags);
    if (font >= 0) Push_RFont();
  }
  pxFgc(saved_colour);
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
}
