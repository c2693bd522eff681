// The drawing kit in world coordinates: the sheet transform worked by hand, the texts of a
// length dimension, and what the lines, dots and bands leave in the headless screen image.
#include "foundation/sheet_drawing.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <string>

#include "fixtures/screen_pixels.h"
#include "platform/screen_image.h"
#include "platform/window_screen.h"
#include "platform/window_drawing.h"

namespace {

std::uint32_t Pixel(int x, int y) { return Screen_Pixel(x, y); }

constexpr std::uint32_t White = 0xFFFFFF;

class Sheet : public ::testing::Test {
 protected:
  void SetUp() override {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxBgc(0xFFFFFF);
    pxCls();
    pxFgc(0x000000);
    Set_Sheet_Transform(0, 0, 0, 1, 1);
    Set_Sheet_Line_Width(1);
    Set_Sheet_Line_Style(0);
  }
  void TearDown() override {
    Set_Sheet_Transform(0, 0, 0, 1, 1);
    Set_Sheet_Line_Width(0);
  }
};

TEST_F(Sheet, TransformMapsAndMapsBack) {
  struct Case {
    double x0, y0, angle, sx, sy, wx, wy, px, py;
  };
  const Case cases[] = {
      // dx = dy = 5: px = (5·0 + 5·1)·2 = 10, py = (5·0 − 5·1)·(−2) = 10.
      {10, 20, M_PI / 2, 2, -2, 15, 25, 10, 10},
      // No turn, scales 1: only the shift by the origin.
      {3, 4, 0, 1, 1, 5, 9, 2, 5},
      // Quarter turn the other way, sx 0.5: px = (2·0 − 1·1)·0.5, py = (1·0 + 2·1)·1.
      {0, 0, -M_PI / 2, 0.5, 1, 2, 1, -0.5, 2},
  };
  for (const Case& c : cases) {
    Set_Sheet_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
    double x = c.wx, y = c.wy;
    World_To_Sheet(&x, &y);
    EXPECT_NEAR(x, c.px, 1e-12);
    EXPECT_NEAR(y, c.py, 1e-12);
    Sheet_To_World(&x, &y);
    EXPECT_NEAR(x, c.wx, 1e-12);
    EXPECT_NEAR(y, c.wy, 1e-12);
  }
  Set_Sheet_Transform(10, 20, M_PI / 2, 2, -2);
  double only_x = 3;
  World_To_Sheet(&only_x, nullptr);
  EXPECT_EQ(only_x, 6);
  EXPECT_NEAR(World_Distance_On_Sheet(0, 0, 3, 4), 10, 1e-12);  // 5 world units at scale 2
  Set_Sheet_Transform(0, 0, 0, 0, 0);
  double zx = 4, zy = 4;
  Sheet_To_World(&zx, &zy);  // no scale: the origin, never a division by zero
  EXPECT_EQ(zx, 0);
  EXPECT_EQ(zy, 0);
}

TEST_F(Sheet, LengthDimensionTexts) {
  struct Case {
    double length;
    int drawn;
    const char* value;
    const char* superscript;
  };
  const Case cases[] = {
      {1.375, 1, "1.37", "5"},  // 137.5 cm: 1.37 and a half
      {0.6, 1, "60", ""},       // below 1: centimetres
      {0.125, 1, "12", "5"},
      {0.128, 1, "13", ""},
      {1.255, 1, "1.25", "5"},
      {1.258, 1, "1.26", ""},   // 125.8 − 0.75 − 125 ≥ 0: rounded up
      {0.005, 0, "", ""},       // below 0.01: nothing
  };
  for (const Case& c : cases) {
    char value[32], superscript[4];
    EXPECT_EQ(Format_Length_Dimension(c.length, value, superscript), c.drawn) << c.length;
    EXPECT_STREQ(value, c.value) << c.length;
    EXPECT_STREQ(superscript, c.superscript) << c.length;
  }
  char value[32], superscript[4];
  EXPECT_EQ(Format_Length_Dimension(NAN, value, superscript), 0);
  EXPECT_EQ(Draw_Length_Dimension(2, 100, 100, 100.003, 100.004, 10), 0);
}

TEST_F(Sheet, LinesDotsWidthsAndStyles) {
  Set_Sheet_Line_Width(0);
  Draw_World_Line(100, 100, 200, 100);
  EXPECT_EQ(Pixel(150, 100), White);  // width 0 draws nothing
  Set_Sheet_Line_Width(2);
  Draw_World_Line(100, 100, 200, 100);  // style 0: one thick line
  EXPECT_NE(Pixel(150, 100), White);
  Set_Sheet_Line_Style(1);
  Draw_World_Line(100, 120, 200, 120);  // dotted at width 2: the lines at y 121 and 120
  EXPECT_NE(Pixel(150, 121), White);
  EXPECT_NE(Pixel(150, 120), White);
  EXPECT_EQ(Pixel(151, 120), White);
  Set_Sheet_Line_Style(0);

  Set_Sheet_Line_Width(2);  // r = 1: a single pixel
  Draw_World_Dot(300, 300);
  EXPECT_NE(Pixel(300, 300), White);
  EXPECT_EQ(Pixel(301, 300), White);
  Set_Sheet_Line_Width(3);  // r = 1.5 rounds to 2: a 72-gon of radius 2 px
  Draw_World_Dot(320, 300);
  EXPECT_NE(Pixel(321, 300), White);
  EXPECT_NE(Pixel(320, 301), White);
  EXPECT_EQ(Pixel(324, 300), White);
}

TEST_F(Sheet, CircleBandAndArrowHeadInWorldUnits) {
  Set_Sheet_Transform(0, 0, 0, 10, -10);  // 10 px a unit, y upwards
  Set_Sheet_Line_Width(1);
  Draw_World_Circle(40, -40, 10);  // centre pixel (400, 400), radius 100 px
  EXPECT_NE(Pixel(500, 400), White);
  EXPECT_NE(Pixel(400, 300), White);
  EXPECT_EQ(Pixel(400, 400), White);
  Fill_World_Circle(40, -40, 1);
  EXPECT_NE(Pixel(400, 400), White);
  // A band 2 units wide along y = −60 from x 10 to 30: pixels y 590 … 610.
  Fill_World_Band(10, -60, 30, -60, 2, nullptr);
  EXPECT_NE(Pixel(200, 595), White);
  EXPECT_EQ(Pixel(200, 615), White);
  Fill_World_Band(10, -80, 30, -80, 2, Fill_Pattern_Vertical);
  int inked = 0;
  for (int x = 160; x < 176; ++x) inked += Pixel(x, 800) != White ? 1 : 0;
  EXPECT_EQ(inked, 4);  // one column in four
  Draw_World_Arrow_Head(80, -10, 60, -10, 4, 2, 1);  // tip (800, 100), base 40 px back
  EXPECT_NE(Pixel(780, 100), White);
  EXPECT_EQ(Pixel(780, 115), White);
  EXPECT_NE(Pixel(770, 106), White);  // 3 units back the half-width is 0.75 units
}

}  // namespace
