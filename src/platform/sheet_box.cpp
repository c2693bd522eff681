#include "platform/sheet_box.h"

#include "platform/window_drawing.h"

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  if (x1 < x0 || y1 < y0) return;
  pxFgc(GetKWQColor(-1));
  pxRect(x0, y0, x1, y1);
  pxFgc(0xFFFFFF);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(0x404040);
  pxLine(x0, y1, x1, y1);
  pxLine(x1, y0, x1, y1);
}
