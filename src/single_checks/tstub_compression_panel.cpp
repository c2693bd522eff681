#include "single_checks/tstub_compression_panel.h"

#include <cmath>

#include "platform/window_drawing.h"
#include "sheetkit/ui_palette.h"

void Draw_Screen_Fillet_Weld(int x, int y, int size, int left, int colour) {
  const int saved = pxQFgc();
  const int xs[3] = {x, x, left ? x - size : x + size};
  const int ys[3] = {y, y - size, y};
  pxFgc(colour);
  pxFill(3, xs, ys);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
  pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
  pxFgc(UI_Black);
  pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
  pxFgc(saved);
}

double Newton_To_Kilonewton(double newton) { return newton * 0.001; }

double Kilonewton_To_Newton(double kilonewton) {
  const double newton = kilonewton * 1000.0;
  if (!(std::fabs(newton) < 1e9)) return newton;
  return std::nearbyint(newton * 1e6) / 1e6;
}
