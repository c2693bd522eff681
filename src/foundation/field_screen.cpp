#include "foundation/field_screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/window_drawing.h"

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
