// Screen rectangles saved and put back: the stack of saved rectangles and the buffers the
// program keeps them in.
#include "platform/window_drawing.h"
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

using namespace window_drawing_internal;

namespace {

// Corners are inclusive and already clipped to the screen. The pixels stay empty when no part of
// the rectangle was on it.
struct Saved_Rect {
  int x0, y0, x1, y1;
  std::vector<std::uint32_t> pixels;
};
std::vector<Saved_Rect>& Saved() {
  static std::vector<Saved_Rect> s;
  return s;
}

}  // namespace

namespace window_drawing_internal {

// The part of a rectangle on the screen; false when none is.
bool Clip_To_Screen(int& x0, int& y0, int& x1, int& y1) {
  // With a width of 1280, x from -5 to 1300 becomes 0 to 1279. A rectangle wholly to the right,
  // 1300 to 1400, becomes 1300 to 1279, and that reversed order marks it as empty. The caller's
  // variables are changed even when the result is false.
  Normalise(x0, x1);
  Normalise(y0, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, NPIXEL_X - 1);
  y1 = std::min(y1, NPIXEL_Y - 1);
  return x0 <= x1 && y0 <= y1;
}

// The pixels of a rectangle that lies on the screen, row by row, out of and into the screen.
void Read_Screen_Pixels(int x0, int y0, int x1, int y1, std::uint32_t* out) {
  cairo_surface_t* s = Screen_Surface();
  // Cairo may still hold drawing back; the flush brings it into the image memory before that is
  // read directly.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // The stride counts bytes, and a row may be padded, so the row start is found in bytes before
  // the cast to 32-bit pixels.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) *out++ = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
}

void Write_Screen_Pixels(int x0, int y0, int x1, int y1, const std::uint32_t* in) {
  cairo_surface_t* s = Screen_Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] = *in++;
  Screen_Pixels_Written();
}
}  // namespace window_drawing_internal

// A rectangle off the screen is pushed as well, without pixels, so that the restore belonging to
// it finds its own entry and not another box's.
void Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
  const Screen_Drawing_Lock lock;
  Clip_To_Screen(x0, y0, x1, y1);
  Saved_Rect r{x0, y0, x1, y1, {}};
  if (x0 <= x1 && y0 <= y1) {
    r.pixels.resize(static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1));
    Read_Screen_Pixels(x0, y0, x1, y1, r.pixels.data());
  }
  Saved().push_back(std::move(r));
}

void Restore_Screen_Rectangle(int x0, int y0, int x1, int y1) {
  const Screen_Drawing_Lock lock;
  auto& saved = Saved();
  if (saved.empty()) return;
  Normalise(x0, x1);
  Normalise(y0, y1);
  // The latest save of the same rectangle, else of the same corner, else the latest save: two
  // boxes open at once each get their own screen back.
  Clip_To_Screen(x0, y0, x1, y1);
  // Searches from the newest entry down and returns saved.size() for no match. With saves
  // (0,0,99,99) and then (0,0,49,49), restoring (0,0,99,99) takes the older one, while (0,0,70,70)
  // matches by corner alone and takes the newer.
  auto latest = [&](bool whole) {
    for (std::size_t i = saved.size(); i-- > 0;)
      if (saved[i].x0 == x0 && saved[i].y0 == y0 && (!whole || (saved[i].x1 == x1 && saved[i].y1 == y1))) return i;
    return saved.size();
  };
  std::size_t at = latest(true);
  if (at == saved.size()) at = latest(false);
  if (at == saved.size()) at = saved.size() - 1;
  // Moved out before the erase, which shifts later entries down. The pixels go back to the corners
  // kept in the entry, not to those passed in.
  const Saved_Rect r = std::move(saved[at]);
  saved.erase(saved.begin() + static_cast<long>(at));
  if (!r.pixels.empty()) Write_Screen_Pixels(r.x0, r.y0, r.x1, r.y1, r.pixels.data());
  else Screen_Pixels_Written();
}


// Gives the bytes pxSvRc needs: four ints for the corners, then four bytes a pixel. With 4-byte
// ints, 100 by 50 pixels on the screen take 16 + 20000 = 20016; off the screen the header alone
// remains.
void pxQSvR(int x0, int y0, int x1, int y1, int* a, int* size) {
  if (a) *a = 0;
  const bool on = Clip_To_Screen(x0, y0, x1, y1);
  const std::size_t pixels = on ? static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1) : 0;
  if (size) *size = static_cast<int>(4 * sizeof(int) + pixels * sizeof(std::uint32_t));
}

// The buffer must have at least the size pxQSvR reports for the same rectangle, as nothing here
// checks it.
void pxSvRc(int x0, int y0, int x1, int y1, void* buffer) {
  const Screen_Drawing_Lock lock;
  if (buffer == nullptr) return;
  int* head = static_cast<int*>(buffer);
  if (!Clip_To_Screen(x0, y0, x1, y1)) {
    // The right edge lies left of the left one, which pxStRc recognises as nothing to put back.
    head[0] = 0, head[1] = 0, head[2] = -1, head[3] = -1;
    return;
  }
  head[0] = x0, head[1] = y0, head[2] = x1, head[3] = y1;
  Read_Screen_Pixels(x0, y0, x1, y1, reinterpret_cast<std::uint32_t*>(head + 4));
}

// The rectangle passed in is ignored; the place comes from the buffer's header, so pxSvRc must
// have filled the buffer first.
void pxStRc(int, int, int, int, const void* buffer) {
  const Screen_Drawing_Lock lock;
  if (buffer == nullptr) return;
  const int* head = static_cast<const int*>(buffer);
  const int x0 = head[0], y0 = head[1], x1 = head[2], y1 = head[3];
  if (x1 < x0 || y1 < y0) return;
  Write_Screen_Pixels(x0, y0, x1, y1, reinterpret_cast<const std::uint32_t*>(head + 4));
}
