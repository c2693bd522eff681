#include "platform/window_drawing.h"
#include "platform/text_ink.h"
#include "platform/window_drawing_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bitmap_files.h"
#include "platform/list_view/list_font.h"
#include "platform/screen_image.h"
#include "platform/screen_lock.h"
#include "platform/transcript.h"
#include "platform/window_screen.h"

int WHITE_CI = 0xFFFFFF;
int BLACK_CI = 0x000000;
int BUTTON_CI = 0xD4D0C8;
int MENUE_CI = 0xD4D0C8;

namespace {

constexpr int Sheet_Background = (212 << 16) | (208 << 8) | 200;

int foreground = 0;
int background = 0xFFFFFF;
int current_font = 4096;
unsigned int line_pattern = 0xFFFFFFFFu;
// The user fill pattern of pxSUFA: 16 rows of 16 pixels, the highest bit leftmost.
bool fill_pattern_on = false;
unsigned short fill_pattern[16] = {0};
int buffer_state = 0;
int raster_op = 0;
int view_x0 = 0, view_y0 = 0, view_x1 = 1279, view_y1 = 1023;
bool view_set = false;

void Ensure_View() {
  if (!view_set) {
    view_x1 = NPIXEL_X - 1;
    view_y1 = NPIXEL_Y - 1;
    view_set = true;
  }
}

// The cairo context clipped to the viewport.
cairo_t* Clipped() {
  Ensure_View();
  cairo_t* cr = Screen_Context();
  cairo_reset_clip(cr);
  cairo_rectangle(cr, view_x0, view_y0, view_x1 - view_x0 + 1, view_y1 - view_y0 + 1);
  cairo_clip(cr);
  return cr;
}

// A byte that the list font shows as a formula symbol instead of its code page 850 letter.
bool Symbol_Byte(unsigned char b) {
  return b >= 0x80 && List_Font_Code_Point(b) != cp850_detail::High_Half[b - 0x80];
}

// The screen fonts show the formula symbols at the bytes the list font gives them (γ, ≤, ⊥,
// ∥, Σ, the opening angle, …: the panels write a symbol as the same byte the list prints), so
// that a window and the list of the same check read alike; every other byte is code page 850.
std::string Utf8(const char* text, int len) {
  if (text == nullptr || len <= 0) return "";
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(len) && text[n] != '\0') ++n;
  std::string out;
  std::size_t run = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    const unsigned char b = i < n ? static_cast<unsigned char>(text[i]) : 0;
    if (i < n && !Symbol_Byte(b)) continue;
    out += Platform_Cp850_To_Utf8(std::string_view(text + run, i - run));
    if (i < n) Append_Utf8_Code_Point(out, List_Font_Code_Point(b));
    run = i + 1;
  }
  return out;
}

}  // namespace

std::string Screen_Text_To_Utf8(const char* text, int len) { return Utf8(text, len); }

namespace {

bool recording_texts = false;
std::vector<Drawn_Text_Rec>& Recorded() {
  static std::vector<Drawn_Text_Rec> r;
  return r;
}

int Text_Length(const char* text, int len) {
  if (text == nullptr || len <= 0) return 0;
  int n = 0;
  while (n < len && text[n] != '\0') ++n;
  return n;
}

// Text from code page 850 bytes, its baseline at (x, baseline), turned by angle; recorded for
// the tests when the record is on.
void Draw_Text_At(double x, double baseline, const char* text, int len, int font, double angle) {
  const Screen_Drawing_Lock lock;
  const std::string utf8 = Utf8(text, len);
  if (utf8.empty()) return;
  if (recording_texts)
    Recorded().push_back({std::string(text, static_cast<std::size_t>(Text_Length(text, len))),
                          static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)), font, foreground,
                          angle});
  int cw = 7, h = 14;
  Font_Metrics(font, &cw, &h);
  cairo_t* cr = Clipped();
  cairo_save(cr);
  // A sans family of the dialogs' widths; the fixed cells stay the layout's measure, so a
  // text wider than its cells is narrowed to them and never reaches the next field.
  cairo_select_font_face(cr, Window_Font_Family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, cw / 0.6);
  // Advances rounded to whole pixels glyph by glyph would undo the narrowing.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  Screen_Set_Colour(foreground);
  cairo_translate(cr, x, baseline);
  cairo_rotate(cr, angle);
  // The pages lay out in cells: a gap of two or more blanks keeps a place for a subscript or
  // lines up what follows ("U     =", "A   /A"), so each piece after a gap starts at its own
  // cell, not where the narrower blanks of the font would end; a piece wider than its cells
  // is narrowed to them.
  const std::size_t n = static_cast<std::size_t>(Text_Length(text, len));
  const auto gap_at = [&](std::size_t i) { return text[i] == ' ' && i + 1 < n && text[i + 1] == ' '; };
  for (std::size_t i = 0; i < n;) {
    std::size_t end = i;
    while (end < n && !gap_at(end)) ++end;
    const std::string piece = Utf8(text + i, static_cast<int>(end - i));
    if (!piece.empty()) {
      cairo_save(cr);
      cairo_translate(cr, static_cast<double>(i) * cw, 0.0);
      cairo_text_extents_t extents;
      cairo_text_extents(cr, piece.c_str(), &extents);
      const double cells = static_cast<double>(end - i) * cw;
      const double reach = std::max(extents.x_advance, extents.x_bearing + extents.width);
      if (reach > cells && cells > 0.0) cairo_scale(cr, cells / reach, 1.0);
      cairo_move_to(cr, 0, 0);
      cairo_show_text(cr, piece.c_str());
      cairo_restore(cr);
    }
    i = end;
    while (i < n && text[i] == ' ') ++i;
  }
  cairo_restore(cr);
}
std::vector<int>& Font_Stack() {
  static std::vector<int> stack;
  return stack;
}
std::string help_file;

int Clamp_Byte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

}  // namespace

void window_drawing_internal::Normalise(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

using window_drawing_internal::Normalise;
using window_drawing_internal::Clip_To_Screen;
using window_drawing_internal::Read_Screen_Pixels;
using window_drawing_internal::Write_Screen_Pixels;

int Nearest_Color_Index(int r, int g, int b) {
  return (Clamp_Byte(r) << 16) | (Clamp_Byte(g) << 8) | Clamp_Byte(b);
}

int Nearest_RGB_Color(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

void pxQCR(int colour_index, int* r, int* g, int* b) {
  const int c = colour_index < 0 ? GetKWQColor(colour_index) : colour_index;
  const int v = c < 0 ? 0 : c;
  if (r) *r = (v >> 16) & 0xFF;
  if (g) *g = (v >> 8) & 0xFF;
  if (b) *b = v & 0xFF;
}

int GetKWQColor(int which) {
  if (which == -1) return Sheet_Background;
  if (which == -21) return Nearest_Color_Index(255, 255, 225);
  return which;
}

const char* const Window_Font_Family = "Nimbus Sans";

void Init_RFont() {
  current_font = 4096;
  Font_Stack().clear();
  RFONT_HEIGHT = 14;
}

void Pop_RFont(int font) {
  Font_Stack().push_back(current_font);
  current_font = font;
  Font_Metrics(current_font, nullptr, &RFONT_HEIGHT);
}

void Push_RFont() {
  if (Font_Stack().empty()) return;
  current_font = Font_Stack().back();
  Font_Stack().pop_back();
  Font_Metrics(current_font, nullptr, &RFONT_HEIGHT);
}

int Current_RFont() { return current_font; }

int RFONT_HEIGHT = 14;

void Font_Metrics(int font, int* char_width, int* height) {
  int w = 7, h = 14;
  switch (font & 0xFFFF) {
    case 4097: case 1: w = 8; h = 16; break;
    case 4098: case 2: w = 6; h = 12; break;
    default: break;
  }
  if (char_width != nullptr) *char_width = w;
  if (height != nullptr) *height = h;
}

void pxQTxX(const char* text, int len, int* left, int* right) {
  int cw = 7;
  Font_Metrics(current_font, &cw, nullptr);
  if (left != nullptr) *left = 0;
  if (right != nullptr) *right = Text_Length(text, len) * cw;
}

void pxText(int x, int y, const char* text, int len) { Draw_Text_At(x, y, text, len, current_font, 0.0); }

void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int len, int flags) {
  int cw = 7, h = 14;
  Font_Metrics(current_font, &cw, &h);
  const int width = Text_Length(text, len) * cw;
  const double pi = 3.14159265358979323846;
  if (flags & 256) return Draw_Text_At(x0, y0, text, len, current_font, -pi / 2);
  if (flags & 512) return Draw_Text_At(x0, y0, text, len, current_font, pi);
  if (flags & 1024) return Draw_Text_At(x0, y0, text, len, current_font, pi / 2);
  if (flags >= 200 && flags < 256) {
    const int h_code = (flags - 200) & 7, v_code = (flags - 200) & 24;
    const double ax = h_code & 4 ? x1 - width : h_code & 2 ? (x0 + x1 - width) / 2.0 : x0;
    const double ab = v_code == 24 ? y0 + h - 3 : v_code == 8 ? (y0 + y1 + h) / 2.0 - 3 : y1 - 3;
    return Draw_Text_At(ax, ab, text, len, current_font, 0.0);
  }
  if (flags == 192) return Draw_Text_At((x0 + x1 - width) / 2.0, y0 + h - 3, text, len, current_font, 0.0);
  const int h_code = flags & 3, v_code = flags & 56;
  const double x = h_code == 2 ? (x0 + x1 - width) / 2.0 : h_code == 3 ? x1 - width : x0;
  const double base = v_code == 16 ? (y0 + y1 + h) / 2.0 - 3 : v_code == 32 ? y1 - 3 : y0 + h - 3;
  Draw_Text_At(x, base, text, len, current_font, 0.0);
}

void pxRTxt(int x, int y, const char* text, int len, int flags) { pxBTxt(x, y, x, y, text, len, flags); }

int pxFitText(int x, int y, int x_limit, const char* text, int len) { return pxFitTextInk(x, y, x_limit, x_limit, text, len); }

int pxFitTextInk(int x, int y, int x_limit, int ink_limit, const char* text, int len) {
  const int n = Text_Length(text, len);
  if (n == 0) return 0;
  const int room = x_limit - x;
  const int style = current_font & ~0xFFFF;
  int cw = 7;
  Font_Metrics(current_font, &cw, nullptr);
  // The fonts tried in turn: each narrower than the one before.
  const int fonts[] = {current_font, style | 4096, style | 4098};
  int font = current_font;
  for (const int f : fonts) {
    int w = 7;
    Font_Metrics(f, &w, nullptr);
    if (w > cw) continue;
    font = f;
    cw = w;
    if (n * w <= room) {
      Draw_Text_At(x, y, text, n, f, 0.0);
      return n * w;
    }
  }
  // Too many cells for the room in every font: the text is whole still where its letters end
  // before the limit (narrow letters take less than their cells).
  int last_w = 99;
  for (const int f : fonts) {
    int w = 7;
    Font_Metrics(f, &w, nullptr);
    if (w > last_w) continue;
    last_w = w;
    const int ink = Text_Ink_Width(text, n, f);
    if (ink <= ink_limit - x) {
      Draw_Text_At(x, y, text, n, f, 0.0);
      return ink;
    }
  }
  const int fit = room > 0 ? std::min(n, room / cw) : 0;
  if (fit > 0) Draw_Text_At(x, y, text, fit, font, 0.0);
  return fit * cw;
}

void Record_Drawn_Texts(int on) {
  recording_texts = on != 0;
  Recorded().clear();
}

const std::vector<Drawn_Text_Rec>& Drawn_Texts() { return Recorded(); }

void pxView(int x0, int y0, int x1, int y1) {
  Ensure_View();
  view_x0 = std::max(0, std::min(x0, x1));
  view_x1 = std::min(NPIXEL_X - 1, std::max(x0, x1));
  view_y0 = std::max(0, std::min(y0, y1));
  view_y1 = std::min(NPIXEL_Y - 1, std::max(y0, y1));
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1) {
  Ensure_View();
  if (x0 != nullptr) *x0 = view_x0;
  if (y0 != nullptr) *y0 = view_y0;
  if (x1 != nullptr) *x1 = view_x1;
  if (y1 != nullptr) *y1 = view_y1;
}

int pxBuff(int state) {
  const int old = buffer_state;
  if (state >= 0) buffer_state = state;
  return old;
}

void pxBgc(int colour_index) { background = colour_index; }

void pxCls() {
  const Screen_Drawing_Lock lock;
  cairo_t* cr = Clipped();
  Screen_Set_Colour(background);
  cairo_paint(cr);
}

void pxSULn(unsigned int pattern) { line_pattern = pattern; }

void pxSBop(int op) { raster_op = op; }

void pxMask(int x0, int y0, int x1, int y1, const KWQ_Mask_Rec* mask, int) {
  const Screen_Drawing_Lock lock;
  if (mask == nullptr || mask->bits == nullptr || mask->width <= 0 || mask->height <= 0) return;
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  const int bpr = (mask->width + 7) / 8;
  for (int r = 0; r < mask->height && y0 + r <= std::max(y0, y1); ++r)
    for (int c = 0; c < mask->width && x0 + c <= std::max(x0, x1); ++c)
      if (mask->bits[r * bpr + c / 8] & (0x80 >> (c % 8))) cairo_rectangle(cr, x0 + c, y0 + r, 1, 1);
  cairo_fill(cr);
}

void pxFgc(int colour_index) { foreground = colour_index; }

int pxQFgc() { return foreground; }

void pxRect(int x0, int y0, int x1, int y1) {
  const Screen_Drawing_Lock lock;
  Normalise(x0, x1);
  Normalise(y0, y1);
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  cairo_fill(cr);
}

void pxFill(int n, const int* xy) {
  const Screen_Drawing_Lock lock;
  if (n < 3 || xy == nullptr) return;
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  cairo_move_to(cr, xy[0] + 0.5, xy[1] + 0.5);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, xy[2 * i] + 0.5, xy[2 * i + 1] + 0.5);
  cairo_close_path(cr);
  if (!fill_pattern_on) {
    // The edges belong to the area as they do to pxRect's: a polygon covers its corner pixels.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  // The pattern's set bits in the foreground colour, its clear bits left as they are.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  const std::uint32_t ink = 0xFF000000u | static_cast<std::uint32_t>(foreground & 0xFFFFFF);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c)
      reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(r) * stride)[c] =
          (fill_pattern[r] & (0x8000u >> c)) ? ink : 0u;
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

void pxFill(int n, const int* xs, const int* ys) {
  if (n < 3 || n > 130 || xs == nullptr || ys == nullptr) return;
  int xy[260];
  for (int i = 0; i < n; ++i) xy[2 * i] = xs[i], xy[2 * i + 1] = ys[i];
  pxFill(n, xy);
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2) {
  const int xy[6] = {x0, y0, x1, y1, x2, y2};
  // A triangle folded to a line still shows as its line.
  if ((x1 - x0) * (y2 - y0) == (x2 - x0) * (y1 - y0)) {
    pxLine(x0, y0, x1, y1);
    pxLine(x1, y1, x2, y2);
    return;
  }
  pxFill(3, xy);
}

void pxCrcl(int cx, int cy, int r) {
  const Screen_Drawing_Lock lock;
  if (r < 0) return;
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  cairo_new_path(cr);
  cairo_arc(cr, cx + 0.5, cy + 0.5, r, 0, 2 * 3.14159265358979323846);
  cairo_stroke(cr);
}

void pxArc(int cx, int cy, int rx, int ry, double a0, double sweep, double turn) {
  const Screen_Drawing_Lock lock;
  if (rx <= 0 || ry <= 0) return;
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, cx + 0.5, cy + 0.5);
  // Counter-clockwise on a screen whose y runs downward: the angles turn the other way.
  cairo_rotate(cr, -turn);
  cairo_scale(cr, rx, ry);
  if (sweep >= 0) cairo_arc_negative(cr, 0, 0, 1, -a0, -(a0 + sweep));
  else cairo_arc(cr, 0, 0, 1, -a0, -(a0 + sweep));
  cairo_restore(cr);
  cairo_stroke(cr);
}

namespace {
// A straight line in raster operation 3: each pixel's colour XOR the foreground, so that
// drawing the same line twice leaves the screen as it was (rubber frames).
void Xor_Straight_Line(int x0, int y0, int x1, int y1) {
  int ax0 = std::min(x0, x1), ay0 = std::min(y0, y1), ax1 = std::max(x0, x1), ay1 = std::max(y0, y1);
  if (!Clip_To_Screen(ax0, ay0, ax1, ay1)) return;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(ax1 - ax0 + 1) * static_cast<std::size_t>(ay1 - ay0 + 1));
  Read_Screen_Pixels(ax0, ay0, ax1, ay1, pixels.data());
  const std::uint32_t mask = static_cast<std::uint32_t>(foreground) & 0xFFFFFFu;
  for (std::uint32_t& p : pixels) p ^= mask;
  Write_Screen_Pixels(ax0, ay0, ax1, ay1, pixels.data());
}
}  // namespace

void pxLine(int x0, int y0, int x1, int y1) {
  const Screen_Drawing_Lock lock;
  if (raster_op == 3 && (x0 == x1 || y0 == y1)) {
    Xor_Straight_Line(x0, y0, x1, y1);
    return;
  }
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  if (line_pattern != 0xFFFFFFFFu) {
    // A patterned line is set pixel by pixel, one bit of the pattern a pixel.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i) {
      if (!(line_pattern & (0x80000000u >> (i % 32)))) continue;
      const int x = n == 0 ? x0 : x0 + (x1 - x0) * i / n;
      const int y = n == 0 ? y0 : y0 + (y1 - y0) * i / n;
      cairo_rectangle(cr, x, y, 1, 1);
    }
    cairo_fill(cr);
    return;
  }
  if (x0 == x1 || y0 == y1) {
    cairo_rectangle(cr, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1);
    cairo_fill(cr);
    return;
  }
  // Both end points are pixels of the line.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
  cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void pxFlsh() {
  const Screen_Drawing_Lock lock;
  cairo_surface_flush(Screen_Surface());
}

void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int x0,
                                 int y0, int x1, int y1, int, int, int r, int g, int b) {
  const Screen_Drawing_Lock lock;
  Normalise(x0, x1);
  Normalise(y0, y1);
  const Bitmap_Picture* pic = Load_Bitmap_Picture(file);
  cairo_t* cr = Clipped();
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
  // The source rectangle, its ends −1 meaning the picture's edge, clipped to the picture.
  const long long px0 = std::max(sx0, 0), py0 = std::max(sy0, 0);
  const long long px1 = std::min<long long>(sx1 < 0 ? pic->width - 1 : sx1, pic->width - 1);
  const long long py1 = std::min<long long>(sy1 < 0 ? pic->height - 1 : sy1, pic->height - 1);
  if (px0 > px1 || py0 > py1) return;
  // Pixel for pixel from the source's corner: the part that fits the target rectangle.
  const long long w = std::min(px1 - px0 + 1, static_cast<long long>(x1) - x0 + 1);
  const long long h = std::min(py1 - py0 + 1, static_cast<long long>(y1) - y0 + 1);
  const bool keyed = r >= 0;
  const std::uint32_t key = keyed ? static_cast<std::uint32_t>(Nearest_Color_Index(r, g, b)) : 0;
  Ensure_View();
  cairo_surface_t* s = Screen_Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const long long left = std::max<long long>({0, view_x0, x0});
  const long long right = std::min<long long>({cairo_image_surface_get_width(s) - 1, view_x1, x0 + w - 1});
  const long long top = std::max<long long>({0, view_y0, y0});
  const long long bottom = std::min<long long>({cairo_image_surface_get_height(s) - 1, view_y1, y0 + h - 1});
  for (long long ty = top; ty <= bottom; ++ty) {
    const long long py = py0 + (ty - y0);
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(ty) * stride);
    const std::uint32_t* source = pic->pixels.data() + static_cast<std::size_t>(py) * pic->width;
    for (long long tx = left; tx <= right; ++tx) {
      const std::uint32_t c = source[px0 + (tx - x0)];
      if (keyed && c == key) continue;
      row[tx] = c;
    }
  }
  Screen_Pixels_Written();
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

// ---- Line styles, thick lines, dots, fill patterns and vector text.

namespace {

double text_expansion = 1.0;
double text_spacing = 0.0;
double text_orientation = M_PI;
double text_height = 12.0;

// The line pattern of each style: 0 solid, 1 dotted, 2 dashed, 3 dash-dot, 4 long dashes,
// 5 dash-dot-dot; other styles are solid.
unsigned int Style_Pattern(int style) {
  switch (style) {
    case 1: return 0xAAAAAAAAu;
    case 2: return 0xFFF0FFF0u;
    case 3: return 0xFFE4FFE4u;
    case 4: return 0xFFFFFF00u;
    case 5: return 0xFFC9FFC9u;
    default: return 0xFFFFFFFFu;
  }
}

// Advance of one character of the vector font at the current height, expansion and spacing.
double Vector_Char_Width() { return text_height * 0.6 * text_expansion; }
double Vector_Advance() { return Vector_Char_Width() + text_spacing * text_height; }
double Vector_Text_Width(int n) { return n <= 0 ? 0.0 : n * Vector_Char_Width() + (n - 1) * text_spacing * text_height; }

}  // namespace

void pxSLn(int style) { line_pattern = Style_Pattern(style); }

void pxDot(int x, int y) {
  const Screen_Drawing_Lock lock;
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  cairo_rectangle(cr, x, y, 1, 1);
  cairo_fill(cr);
}

void pxTkLn(int x0, int y0, int x1, int y1, int width) {
  const Screen_Drawing_Lock lock;
  if (width <= 1) return pxLine(x0, y0, x1, y1);
  cairo_t* cr = Clipped();
  Screen_Set_Colour(foreground);
  if (line_pattern != 0xFFFFFFFFu) {
    // A patterned thick line: a square of the width for every set bit of the pattern.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const double h = width / 2.0;
    for (int i = 0; i <= n; ++i) {
      if (!(line_pattern & (0x80000000u >> (i % 32)))) continue;
      const double x = n == 0 ? x0 : x0 + static_cast<double>(x1 - x0) * i / n;
      const double y = n == 0 ? y0 : y0 + static_cast<double>(y1 - y0) * i / n;
      cairo_rectangle(cr, x + 0.5 - h, y + 0.5 - h, width, width);
    }
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
  cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void pxSUFA(const unsigned short* pattern) {
  if (pattern == nullptr) {
    fill_pattern_on = false;
    return;
  }
  for (int i = 0; i < 16; ++i) fill_pattern[i] = pattern[i];
  fill_pattern_on = true;
}

void pxSFA(int mode) { fill_pattern_on = mode != 0 && fill_pattern_on; }

void pxSFnt(int font) {
  current_font = font;
  Font_Metrics(current_font, nullptr, &RFONT_HEIGHT);
}

void pxExpF(double factor) { text_expansion = factor > 0 ? factor : 1.0; }
void pxSpac(double spacing) { text_spacing = spacing; }
void pxOrnt(double angle) { text_orientation = angle; }
void pxChH(double height) { text_height = height > 0 ? height : 0.0; }

void pxQGTX(const char* text, int len, int* left, int* right) {
  if (left != nullptr) *left = 0;
  if (right != nullptr) *right = static_cast<int>(std::lround(Vector_Text_Width(Text_Length(text, len))));
}

void pxGBTt(int x, int y, const char* text, int len, int mode) {
  const Screen_Drawing_Lock lock;
  const int n = Text_Length(text, len);
  if (n == 0 || text_height <= 0) return;
  const int code = mode >= 200 ? mode - 200 : 0;
  const double w = Vector_Text_Width(n);
  const double dx = (code & 4) ? -w : (code & 2) ? -w / 2 : 0.0;
  const int v = code & 24;
  // Baseline offset from the anchor: bottom 0, middle a third of the height, top the height.
  const double dy = v == 24 ? text_height * 0.75 : v == 8 ? text_height * 0.35 : 0.0;
  cairo_t* cr = Clipped();
  cairo_save(cr);
  Screen_Set_Colour(foreground);
  cairo_translate(cr, x + 0.5, y + 0.5);
  // Orientation π is plain text from left to right; the baseline runs along (−cos a, −sin a).
  cairo_rotate(cr, text_orientation - M_PI);
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, text_height);
  const std::string utf8 = Utf8(text, len);
  // Each character in its own cell, so that the width is the one pxQGTX reports.
  std::size_t at = 0;
  for (int i = 0; i < n && at < utf8.size(); ++i) {
    std::size_t next = at + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string one = utf8.substr(at, next - at);
    cairo_save(cr);
    cairo_translate(cr, dx + i * Vector_Advance(), dy);
    cairo_scale(cr, text_expansion, 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, one.c_str());
    cairo_restore(cr);
    at = next;
  }
  cairo_restore(cr);
}
