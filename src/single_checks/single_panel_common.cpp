#include "single_checks/single_panel_common.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_items.h"

int Panel_Sketch_Height = 0;

int Panel_Utilisation_Text(double U_max, char* out, int size) {
  if (out == nullptr || size <= 0) return Panel_Grey;
  // NaN fails both comparisons: it counts as not computed.
  if (!(U_max <= 999.9 && U_max >= 0.01)) {
    std::snprintf(out, static_cast<std::size_t>(size), "XXXXXX");
    return Panel_Grey;
  }
  const bool ok = U_max <= 1.0;
  std::snprintf(out, static_cast<std::size_t>(size), "%.3lf%s", U_max, ok ? "  ¾ 1  ok"_cp : "  > 1  nicht ok !!");
  return ok ? Panel_Green : Panel_Red;
}

int Add_Panel_Utilisation_Row(int area, int x_symbol, int x_index, int x_value, int y, double U_max, int font) {
  char text[64];
  const int colour = Panel_Utilisation_Text(U_max, text, sizeof text);
  const int label = colour == Panel_Grey ? Panel_Grey : Panel_Black;
  // Five cells for the subscript: the "=" ends before the value, which stands 50 px right of
  // the symbol.
  Add_View_Text(area, x_symbol, y, "U     =", font, label, 0);
  Add_View_Text(area, x_index, y + 2, "max", font, label, 0);
  Add_View_Text(area, x_value, y, text, font, colour, 0);
  return colour;
}

double Fit_Panel_Sketch(int x0, int y0, int* x1, int* y1, double W, double H, int left, int top, int right,
                        int bottom, int frame) {
  Panel_Sketch_Height = 0;
  if (x1 == nullptr || y1 == nullptr || !(W >= 1) || !(H >= 1)) return 0;
  const double s_x = ((*x1 - right) - (x0 + left)) / W, s_y = ((*y1 - bottom) - (y0 + top)) / H;
  if (!(s_x > 0) || !(s_y > 0)) return 0;
  double s;
  if (s_y <= s_x) {
    s = s_y;
    *x1 = static_cast<int>(x0 + frame + W * s);
  } else {
    s = s_x;
    *y1 = static_cast<int>(y0 + frame + H * s);
  }
  Panel_Sketch_Height = *y1 - y0;
  return s;
}

void Draw_Panel_Sketch_Error_Note(int x0, int y0) {
  pxFgc(Panel_Red);
  pxSFnt(4097);
  static const char first[] = "Fehler in den Eingabedaten", second[] = "siehe Druckliste";
  pxText(x0 + 30, y0 + 30, first, static_cast<int>(std::strlen(first)));
  pxText(x0 + 30, y0 + 50, second, static_cast<int>(std::strlen(second)));
  pxFgc(Panel_Black);
  Panel_Sketch_Height = 60;
}

void Draw_Sketch_Polygon(int n, const int* xs, const int* ys, int fill, int line_width) {
  if (n < 3) return;
  pxFgc(fill);
  pxFill(n, xs, ys);
  pxFgc(Panel_Black);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    pxTkLn(xs[i], ys[i], xs[j], ys[j], line_width);
  }
}
