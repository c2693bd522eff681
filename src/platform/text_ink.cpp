#include "platform/text_ink.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/screen_lock.h"
#include "platform/window_drawing.h"

namespace {

// One measuring context for the process: the widths depend on the font only.
cairo_t* Measure() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  static cairo_t* cr = [] {
    cairo_t* c = cairo_create(surface);
    cairo_select_font_face(c, Window_Font_Family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c, options);
    cairo_font_options_destroy(options);
    return c;
  }();
  return cr;
}

struct Ink {
  int width = 0, above = 0;
};

Ink Measured(const std::string& text, int font) {
  int cw = 7;
  Font_Metrics(font, &cw, nullptr);
  cairo_t* cr = Measure();
  cairo_set_font_size(cr, cw / 0.6);
  const std::size_t n = text.size();
  const auto gap_at = [&](std::size_t i) { return text[i] == ' ' && i + 1 < n && text[i + 1] == ' '; };
  double reach = 0.0, above = 0.0;
  for (std::size_t i = 0; i < n;) {
    std::size_t end = i;
    while (end < n && !gap_at(end)) ++end;
    const std::string piece = Screen_Text_To_Utf8(text.data() + i, static_cast<int>(end - i));
    if (!piece.empty()) {
      cairo_text_extents_t e;
      cairo_text_extents(cr, piece.c_str(), &e);
      const double cells = static_cast<double>(end - i) * cw;
      // Trailing blanks carry no ink: the letters' right edge is what counts.
      const double ink = std::min(cells, e.x_bearing + e.width);
      if (e.width > 0.0) reach = std::max(reach, static_cast<double>(i) * cw + ink);
      above = std::max(above, -e.y_bearing);
    }
    i = end;
    while (i < n && text[i] == ' ') ++i;
  }
  return {static_cast<int>(std::ceil(reach)), static_cast<int>(std::ceil(above))};
}

Ink Of(const char* text, int len, int font) {
  if (text == nullptr || len <= 0) return {};
  int n = 0;
  while (n < len && text[n] != '\0') ++n;
  if (n == 0) return {};
  const Screen_Drawing_Lock lock;
  static std::map<std::pair<int, std::string>, Ink> known;
  const std::pair<int, std::string> key{font & 0xFFFF, std::string(text, static_cast<std::size_t>(n))};
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const Ink ink = Measured(key.second, font);
  if (known.size() < 100000) known.emplace(key, ink);
  return ink;
}

}  // namespace

int Text_Ink_Width(const char* text, int len, int font) { return Of(text, len, font).width; }

int Text_Ink_Above(const char* text, int len, int font) { return Of(text, len, font).above; }
