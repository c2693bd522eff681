#include "platform/screen_image.h"

#include <string>

#include "platform/native_path.h"
#include "platform/screen_lock.h"
#include "platform/transcript.h"
#include "platform/window_screen.h"

namespace {

struct Screen {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  Screen() {
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, NPIXEL_X, NPIXEL_Y);
    cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  }
  ~Screen() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

Screen& The_Screen() {
  static Screen s;
  return s;
}

}  // namespace

namespace {
unsigned long screen_generation = 0;
}

// Every drawing primitive takes the context: counting the takes tells a display when the
// image may have changed.
cairo_t* Screen_Context() {
  ++screen_generation;
  return The_Screen().cr;
}

unsigned long Screen_Generation() { return screen_generation; }

void Screen_Pixels_Written() {
  cairo_surface_mark_dirty(The_Screen().surface);
  ++screen_generation;
}

cairo_surface_t* Screen_Surface() { return The_Screen().surface; }

int Write_Screen_PNG(const char* path) {
  if (path == nullptr || path[0] == '\0') return 1;
  const Screen_Drawing_Lock lock;
  cairo_surface_flush(Screen_Surface());
  const std::string native = Native_Path(path);
  const bool ok = cairo_surface_write_to_png(Screen_Surface(), native.c_str()) == CAIRO_STATUS_SUCCESS;
  Transcript_Line(ok ? "snapshot" : "snapshot-failed", native, Transcript_Encoding::Utf8);
  return ok ? 0 : 1;
}

void Screen_Set_Colour(int colour_index) {
  const int r = (colour_index >> 16) & 0xFF;
  const int g = (colour_index >> 8) & 0xFF;
  const int b = colour_index & 0xFF;
  cairo_set_source_rgb(Screen_Context(), r / 255.0, g / 255.0, b / 255.0);
}

