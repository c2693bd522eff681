// The framed text box on the off-screen image: fill inset by the frame, caller's colour and
// view port kept.
#include "foundation/framed_text_box.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include "foundation/code_page.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"

namespace {

int Pixel(int x, int y) {
  cairo_surface_t* s = Screen_Surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const auto p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
  return static_cast<int>(p & 0xFFFFFF);
}

const int Red = 0xFF0000;

TEST(FramedTextBox, FillInsetByTheFrameStyle) {
  struct Case { int style, x0, inset; };
  const Case cases[] = {{0, 100, 0}, {1, 200, 1}, {2, 300, 1}, {3, 400, 2}};
  for (const auto& c : cases) {
    Draw_Framed_Text_Box(c.x0, 100, c.x0 + 40, 140, nullptr, 0, c.style, -1, -10000, Red);
    EXPECT_EQ(Pixel(c.x0 + c.inset, 100 + c.inset), Red) << c.style;
    EXPECT_EQ(Pixel(c.x0 + 40 - c.inset, 140 - c.inset), Red) << c.style;
    if (c.inset > 0) {
      EXPECT_NE(Pixel(c.x0 + c.inset - 1, 100 + c.inset - 1), Red) << c.style;
    }
    EXPECT_NE(Pixel(c.x0 - 1, 99), Red) << c.style;
  }
}

TEST(FramedTextBox, KeepsTheCallersColourAndViewPort) {
  pxFgc(0x00FF00);
  int a0, b0, a1, b1;
  pxQVwp(&a0, &b0, &a1, &b1);
  const int before = Pixel(510, 110);
  Draw_Framed_Text_Box(500, 100, 540, 140, "Text", 0, 0, -1, -10000, -10000);  // nothing drawn
  EXPECT_EQ(Pixel(510, 110), before);
  Draw_Framed_Text_Box(600, 100, 700, 140, "Träger"_cp, 1 | 16, 3, 4096, 0, 0xFFFFFF);
  EXPECT_EQ(pxQFgc(), 0x00FF00);
  int c0, d0, c1, d1;
  pxQVwp(&c0, &d0, &c1, &d1);
  EXPECT_EQ(c0, a0);
  EXPECT_EQ(d0, b0);
  EXPECT_EQ(c1, a1);
  EXPECT_EQ(d1, b1);
}

}  // namespace
