// Screen helpers of the tools library: colour shading, the field kit's text width, field
// bars, the icon menus and their zoom, bit sets.
#include "foundation/field_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/screen_pixels.h"
#include "fixtures/transcript_capture.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {

// Hue/saturation/lightness by hand for (0, 88, 176): max = b = 0.690, min = 0, L = 0.345,
// S = (max − min) / (max + min) = 1, hue = 3.5 / 6. With L' = L (1 + p/100), q = 2 L' and
// p = 0: green = q · 0.5, blue = q, red = 0. +20 %: L' = 0.4141 → (0, 105.6, 211.2);
// −10 %: L' = 0.3106 → (0, 79.2, 158.4).
TEST(FieldScreen, ShadingScalesTheLightness) {
  struct Case {
    double percent;
    int r, g, b;
  };
  const Case cases[] = {{20, 0, 106, 211}, {-10, 0, 79, 158}, {-100, 0, 0, 0}, {0, 0, 88, 176}};
  for (const Case& c : cases) {
    int r = 0, g = 88, b = 176;
    Shade_RGB_Lightness(&r, &g, &b, c.percent);
    EXPECT_EQ(r, c.r) << c.percent;
    EXPECT_EQ(g, c.g) << c.percent;
    EXPECT_EQ(b, c.b) << c.percent;
  }
}

TEST(FieldScreen, TextWidthAddsThreeOrFiveForBold) {
  EXPECT_EQ(Field_Text_Width_In_Font("", 0x10000), 5);
  EXPECT_EQ(Field_Text_Width_In_Font(nullptr, 4096), 3);
  int left = 0, right = 0;
  Pop_RFont(4096);
  pxQTxX("Steife", 6, &left, &right);
  Push_RFont();
  EXPECT_EQ(Field_Text_Width_In_Font("Steife", 4096), right - left + 3);
}

void Keep_Session(int) {}

struct Menu_Session {
  Transcript_Capture transcript;
  explicit Menu_Session(const std::string& script) {
    KWQ_Reset_Sheets();
    KWQ_Set_Session_End_Handler(Keep_Session);
    transcript.Script(script);
    Init_Prop_Sheets();
  }
  ~Menu_Session() { KWQ_Reset_Sheets(); }
};

Icon_Menu_Rec Three_Buttons() {
  static const char* const comments[] = {"eins", "zwei", "drei"};
  Icon_Menu_Rec m{};
  m.start_x = 20;
  m.start_y = 20;
  m.left = 300;
  m.top = 200;
  m.title = "Ab";
  m.button_width = 40;
  m.button_height = 30;
  m.button_count = 3;
  m.comments = comments;
  m.bitmap = nullptr;
  return m;
}

// Row: e = 3 × 40 + 3 × 5 + 11 = 146 wide; the buttons start at 7 with a pitch of 45, the
// row at the font height + 12 below the top; height = font height + 30 + 20.
TEST(FieldScreen, IconMenuRowReturnsTheButtonOrNinetyNine) {
  const int row = 200 + RFONT_HEIGHT + 12;
  struct Case {
    int x, y;
    int result;
  };
  const Case cases[] = {
      {300 + 7 + 45 + 20, row + 10, 2},  // the middle of button 2
      {300 + 7 + 20, row + 10, 1},
      {300 + 3, 200 + 3, 99},            // the sheet between the buttons
      {900, 900, 99},                    // outside the sheet
  };
  for (const Case& c : cases) {
    Menu_Session s("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nend\n");
    EXPECT_EQ(Show_Icon_Menu(Three_Buttons()), c.result) << c.x << " " << c.y;
    int x0, y0, x1, y1;
    Get_Icon_Menu_Frame(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1 - x0 + 1, 146);
    EXPECT_EQ(y1 - y0 + 1, RFONT_HEIGHT + 30 + 20);
  }
}

TEST(FieldScreen, IconMenuUnderAWideTitleIsTitleWidthPlusSixteen) {
  Icon_Menu_Rec m = Three_Buttons();
  m.title = "Ein sehr langer Titel über dem Menü der Knöpfe";
  int left = 0, right = 0;
  Pop_RFont(0);
  pxQTxX(m.title, static_cast<int>(std::strlen(m.title)), &left, &right);
  Push_RFont();
  ASSERT_GT(right - left, 146);
  Menu_Session s("end\n");
  Show_Icon_Menu(m);
  int x0, y0, x1, y1;
  Get_Icon_Menu_Frame(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x1 - x0 + 1, right - left + 16);
}

TEST(FieldScreen, IconMenuColumnStacksTheButtons) {
  // Width: the largest of 40 + 16, title + 16 and 40 + comment width + 21; the buttons stand
  // at W − 48, the first at the font height + 12, at a pitch of 35.
  Menu_Session s("");
  Icon_Menu_Rec m = Three_Buttons();
  int widest = 0;
  for (const char* c : {"eins", "zwei", "drei"}) {
    int l = 0, r = 0;
    Pop_RFont(0);
    pxQTxX(c, 4, &l, &r);
    Push_RFont();
    widest = std::max(widest, r - l);
  }
  const int W = std::max(56, 40 + widest + 21);
  const int third_top = 200 + RFONT_HEIGHT + 12 + 2 * 35;
  s.transcript.Script("click " + std::to_string(300 + W - 48 + 20) + " " + std::to_string(third_top + 10) + "\nend\n");
  EXPECT_EQ(Show_Icon_Menu_Column(m), 3);
  int x0, y0, x1, y1;
  Get_Icon_Menu_Frame(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x1 - x0 + 1, W);
  EXPECT_EQ(y1 - y0 + 1, RFONT_HEIGHT + 3 * 35 + 15);
}

std::vector<std::uint32_t> Screen_Copy() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < NPIXEL_Y; y += 1)
    for (int x = 0; x < NPIXEL_X; x += 1) pixels.push_back(Screen_Pixel(x, y));
  return pixels;
}

TEST(FieldScreen, ZoomFramesLeaveTheScreenAsItWas) {
  pxFgc(Nearest_RGB_Color(200, 30, 30));
  pxRect(100, 100, 300, 200);
  const std::vector<std::uint32_t> before = Screen_Copy();
  Animate_Zoom_Rectangle(120, 120, 140, 140, 50, 50, 400, 300);
  EXPECT_TRUE(Screen_Copy() == before);
  // Each frame is visible while it stands: a line in raster operation 3 changes the pixels.
  pxSBop(3);
  pxFgc(1);
  pxLine(150, 150, 250, 150);
  EXPECT_EQ(Screen_Pixel(200, 150), before[150 * NPIXEL_X + 200] ^ 1u);
  pxLine(150, 150, 250, 150);
  pxSBop(0);
  EXPECT_EQ(Screen_Pixel(200, 150), before[150 * NPIXEL_X + 200]);
}

TEST(FieldScreen, FieldBarsAndStateColours) {
  const int red = Nearest_RGB_Color(255, 0, 0);
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  Fill_Field_Bar(500, 500, 3, red);
  // From (x − 1, y + 3) to (x + 8 · 3, y − 10).
  EXPECT_EQ(Screen_Pixel(499, 503), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(524, 490), 0xFF0000u);
  EXPECT_NE(Screen_Pixel(525, 490), 0xFF0000u);
  EXPECT_EQ(pxQFgc(), Nearest_RGB_Color(0, 0, 255));  // the drawing colour is kept
  Draw_Field_Background_Bar(500, 500, 3);
  int r, g, b;
  pxQCR(GetKWQColor(-1), &r, &g, &b);
  EXPECT_EQ(Screen_Pixel(510, 495), static_cast<std::uint32_t>(r << 16 | g << 8 | b));
}

TEST(FieldScreen, BitSetHasItsZeroBytes) {
  Bit_Set_Rec set{};
  EXPECT_EQ(Init_Bit_Set(&set, 17, 4), 0);
  EXPECT_EQ(set.count, 17);
  EXPECT_EQ(set.value, 4);
  EXPECT_EQ(set.reserved, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(set.bytes[i], 0);
  std::free(set.bytes);
}

}  // namespace
