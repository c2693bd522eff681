#include "platform/window_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bitmap_files.h"
#include "platform/screen_image.h"
#include "platform/transcript.h"

int WHITE_CI = 0xFFFFFF;
int BLACK_CI = 0x000000;
int BUTTON_CI = 0xD4D0C8;
int MENUE_CI = 0xD4D0C8;

namespace {

constexpr int Sheet_Background = (212 << 16) | (208 << 8) | 200;

int foreground = 0;
int current_font = 4096;
std::vector<int>& Font_Stack() {
  static std::vector<int> stack;
  return stack;
}
std::string help_file;

int Clamp_Byte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void Normalise(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

}  // namespace

int Nearest_Color_Index(int r, int g, int b) {
  return (Clamp_Byte(r) << 16) | (Clamp_Byte(g) << 8) | Clamp_Byte(b);
}

int Nearest_RGB_Color(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

int GetKWQColor(int which) { return which == -1 ? Sheet_Background : which; }

void Init_RFont() {
  current_font = 4096;
  Font_Stack().clear();
}

void Pop_RFont(int font) {
  Font_Stack().push_back(current_font);
  current_font = font;
}

void Push_RFont() {
  if (Font_Stack().empty()) return;
  current_font = Font_Stack().back();
  Font_Stack().pop_back();
}

int Current_RFont() { return current_font; }

void pxFgc(int colour_index) { foreground = colour_index; }

int pxQFgc() { return foreground; }

void pxRect(int x0, int y0, int x1, int y1) {
  Normalise(x0, x1);
  Normalise(y0, y1);
  cairo_t* cr = Screen_Context();
  Screen_Set_Colour(foreground);
  cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  cairo_fill(cr);
}

void pxLine(int x0, int y0, int x1, int y1) {
  cairo_t* cr = Screen_Context();
  Screen_Set_Colour(foreground);
  cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
  cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_stroke(cr);
}

void pxFlsh() { cairo_surface_flush(Screen_Surface()); }

void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int x0,
                                 int y0, int x1, int y1, int, int, int r, int g, int b) {
  Normalise(x0, x1);
  Normalise(y0, y1);
  const Bitmap_Picture* pic = Load_Bitmap_Picture(file);
  cairo_t* cr = Screen_Context();
  if (pic == nullptr) {
    // Placeholder: a grey frame with a cross, so a missing picture shows where it belongs.
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, x1 - x0, y1 - y0);
    cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_move_to(cr, x1 + 0.5, y0 + 0.5);
    cairo_line_to(cr, x0 + 0.5, y1 + 0.5);
    cairo_stroke(cr);
    return;
  }
  if (sx1 < 0) sx1 = pic->width - 1;
  if (sy1 < 0) sy1 = pic->height - 1;
  sx0 = std::clamp(sx0, 0, pic->width - 1);
  sy0 = std::clamp(sy0, 0, pic->height - 1);
  sx1 = std::clamp(sx1, sx0, pic->width - 1);
  sy1 = std::clamp(sy1, sy0, pic->height - 1);
  const bool keyed = r >= 0;
  const std::uint32_t key = keyed ? static_cast<std::uint32_t>(Nearest_Color_Index(r, g, b)) : 0;
  cairo_surface_t* s = Screen_Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int sw = cairo_image_surface_get_width(s);
  const int sh = cairo_image_surface_get_height(s);
  const int w = x1 - x0 + 1;
  const int h = y1 - y0 + 1;
  const int pw = sx1 - sx0 + 1;
  const int ph = sy1 - sy0 + 1;
  for (int y = 0; y < h; ++y) {
    const int ty = y0 + y;
    if (ty < 0 || ty >= sh) continue;
    const int py = sy0 + static_cast<int>(static_cast<long long>(y) * ph / h);
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(ty) * stride);
    for (int x = 0; x < w; ++x) {
      const int tx = x0 + x;
      if (tx < 0 || tx >= sw) continue;
      const int px = sx0 + static_cast<int>(static_cast<long long>(x) * pw / w);
      const std::uint32_t c = pic->pixels[static_cast<std::size_t>(py) * pic->width + px];
      if (keyed && c == key) continue;
      row[tx] = c;
    }
  }
  cairo_surface_mark_dirty(s);
}

void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1, int mode, int flag,
                          int r, int g, int b) {
  pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x0, y0, x1, y1, mode, flag, r, g, b);
}

void Init_Helpview(const char* folder, const char* file) {
  help_file = std::string(folder != nullptr ? folder : "") + "/" + (file != nullptr ? file : "");
}

void Helpview(const char* topic) {
  Transcript_Line("help", help_file + " " + (topic != nullptr ? topic : ""));
}

void formatNumber(double value, int flags, int width, int, int decimals, char* out) {
  if (out == nullptr) return;
  if (width < 0) width = 0;
  if (width > 40) width = 40;
  decimals = std::clamp(decimals, 0, 15);
  char text[512];
  if (flags & 512) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strchr(text, '.') != nullptr) {
      std::size_t n = std::strlen(text);
      while (n > 0 && text[n - 1] == '0') text[--n] = '\0';
      if (n > 0 && text[n - 1] == '.') text[--n] = '\0';
    }
    if (std::strcmp(text, "-0") == 0) std::snprintf(text, sizeof text, "0");
  } else if (flags & 16) {
    std::snprintf(text, sizeof text, "%*.0f", width, std::round(value) == 0.0 ? 0.0 : std::round(value));
  } else {
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  }
  if (std::strlen(text) > static_cast<std::size_t>(std::max(width, 40))) {
    const int n = width > 0 ? width : 1;
    std::memset(out, '*', static_cast<std::size_t>(n));
    out[n] = '\0';
    return;
  }
  std::snprintf(out, static_cast<std::size_t>(std::max(width, 40)) + 1, "%s", text);
}
