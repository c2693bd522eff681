// The screen tools: progress bars, the cleared rectangle, the zoom, the pick test, the picture
// box, the rubber band and the waiting animation. Expected pixels and positions are worked out
// from the drawing rules of each tool (bar rows, box corners, centring on 1280 × 1024).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "environment/screen_tools.h"
#include "environment/wait_animation.h"
#include "fixtures/screen_pixels.h"
#include "fixtures/transcript_capture.h"
#include "foundation/field_screen.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {

constexpr std::uint32_t Rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }
constexpr std::uint32_t Background = Rgb(212, 208, 200);  // the environment's sheet colour
constexpr std::uint32_t Paint = Rgb(10, 200, 10);

void Paint_Screen() {
  pxFgc(static_cast<int>(Paint));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// Every pixel of the rectangle has the colour.
bool All_Pixels(int x0, int y0, int x1, int y1, std::uint32_t colour) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (Screen_Pixel(x, y) != colour) return false;
  return true;
}

std::vector<std::uint32_t> Pixels(int x0, int y0, int x1, int y1) {
  std::vector<std::uint32_t> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.push_back(Screen_Pixel(x, y));
  return out;
}

void Stop_All_Bars() {
  for (int s = 0; s < Progress_Bar_Slots; ++s) Stop_Progress_Bar(s);
}

TEST(ProgressBars, SixSlotsASeventhIsRefusedAndAFreedSlotIsTakenAgain) {
  Stop_All_Bars();
  for (int s = 0; s < 6; ++s) EXPECT_EQ(Start_Progress_Bar(100, 100 + 20 * s, 50, 0), s);
  EXPECT_EQ(Start_Progress_Bar(100, 300, 50, 0), -1);
  Stop_Progress_Bar(2);
  EXPECT_EQ(Progress_Bar(2)->in_use, 0);
  EXPECT_EQ(Start_Progress_Bar(100, 300, 50, 0), 2);
  // Slots out of range or free change nothing.
  Set_Progress(7, 0.5);
  Set_Progress(-1, 0.5);
  Stop_Progress_Bar(6);
  Stop_All_Bars();
  Set_Progress(0, 0.5);
  EXPECT_EQ(Progress_Bar(0)->fill, 0);
  EXPECT_EQ(Progress_Bar(6), nullptr);
}

// Width 200 at (100, 100): fill n = trunc(f · 200), limited to 0 … 200. The filled columns show
// the shade rows (row y + 3 the lightest, 166, 202, 240), the black mark stands at x + n and the
// rest is the empty colour (235, 245, 225).
TEST(ProgressBars, TheFillFollowsTheFractionAndOnlyTheBarIsDrawn) {
  Stop_All_Bars();
  Paint_Screen();
  const int slot = Start_Progress_Bar(100, 100, 200, 0);
  ASSERT_EQ(slot, 0);
  const struct {
    double fraction;
    int fill;
  } cases[] = {{0.5, 100}, {0.25, 50}, {1.5, 200}, {-0.3, 0}, {0.999, 199}, {0.5, 100},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    Set_Progress(slot, c.fraction);
    EXPECT_EQ(Progress_Bar(slot)->fill, c.fill) << c.fraction;
    if (c.fill > 0) {
      EXPECT_EQ(Screen_Pixel(100 + c.fill - 1, 103), Rgb(166, 202, 240)) << c.fraction;
      EXPECT_EQ(Screen_Pixel(100 + c.fill - 1, 107), Rgb(32, 64, 128)) << c.fraction;
    }
    EXPECT_EQ(Screen_Pixel(100 + c.fill, 103), Rgb(0, 0, 0)) << c.fraction;
    if (c.fill < 199) {
      EXPECT_EQ(Screen_Pixel(100 + c.fill + 1, 103), Rgb(235, 245, 225)) << c.fraction;
    }
  }
  EXPECT_EQ(Screen_Pixel(99, 99), Rgb(0, 0, 0));        // the dark upper-left edge
  EXPECT_EQ(Screen_Pixel(150, 108), Rgb(255, 251, 240)); // the light lower edge
  EXPECT_EQ(Screen_Pixel(303, 103), Paint);              // nothing beyond the bar
  Stop_Progress_Bar(slot);
  // An unframed bar leaves the background colour over (x − 1, y − 1) … (x + w + 1, y + 8).
  EXPECT_TRUE(All_Pixels(99, 99, 301, 108, Background));
  EXPECT_EQ(Screen_Pixel(302, 108), Paint);
}

// Two framed bars open at once, closed in the order they were opened: each gives back the
// screen it covered, (x − 10, y − 10) … (x + w + 20, y + 28).
TEST(ProgressBars, TwoFramedBarsEachRestoreTheirOwnScreen) {
  Stop_All_Bars();
  Paint_Screen();
  pxFgc(static_cast<int>(Rgb(200, 20, 20)));
  pxRect(80, 280, 400, 340);  // something else under the second bar
  const std::vector<std::uint32_t> under_first = Pixels(90, 90, 320, 128);
  const std::vector<std::uint32_t> under_second = Pixels(90, 290, 320, 328);
  const int first = Start_Progress_Bar(100, 100, 200, 1);
  const int second = Start_Progress_Bar(100, 300, 200, 1);
  Set_Progress(first, 0.3);
  Set_Progress(second, 0.6);
  // The sheet box is drawn from (x − 10, y − 10) to (x + w + 10, y + 18); beyond it the background.
  EXPECT_EQ(Screen_Pixel(90, 90), Rgb(255, 255, 255));
  EXPECT_EQ(Screen_Pixel(310, 118), Rgb(64, 64, 64));
  EXPECT_EQ(Screen_Pixel(315, 125), Background);
  Stop_Progress_Bar(first);
  EXPECT_EQ(Pixels(90, 90, 320, 128), under_first);
  EXPECT_NE(Pixels(90, 290, 320, 328), under_second);  // the second bar still stands
  Stop_Progress_Bar(second);
  EXPECT_EQ(Pixels(90, 290, 320, 328), under_second);
}

TEST(ScreenRectangle, ClearsToTheBackgroundAndIsRestoredOnce) {
  Paint_Screen();
  Save_And_Clear_Rectangle(200, 200, 260, 240);
  EXPECT_TRUE(All_Pixels(200, 200, 260, 240, Background));
  EXPECT_EQ(Screen_Pixel(261, 240), Paint);
  Restore_Saved_Rectangle();
  EXPECT_TRUE(All_Pixels(200, 200, 260, 240, Paint));
  pxFgc(static_cast<int>(Rgb(1, 2, 3)));
  pxRect(200, 200, 260, 240);
  Restore_Saved_Rectangle();  // nothing is held any more
  EXPECT_TRUE(All_Pixels(200, 200, 260, 240, Rgb(1, 2, 3)));
  // A rectangle partly off the screen keeps what is on it.
  Paint_Screen();
  Save_And_Clear_Rectangle(NPIXEL_X - 10, -5, NPIXEL_X + 30, 5);
  EXPECT_EQ(Screen_Pixel(NPIXEL_X - 1, 0), Background);
  Restore_Saved_Rectangle();
  EXPECT_EQ(Screen_Pixel(NPIXEL_X - 1, 0), Paint);
}

// Corner c of frame i: a + i·(b − a)/(N + 1). From (0, 0, 0, 0) to (110, 220, 330, 440) with
// N = 10 the last frame (i = 10) is (100, 200, 300, 400): one step (10, 20, 30, 40) short of b.
TEST(ZoomRectangle, TenStepsEndOneStepShortOfTheTarget) {
  const int a[4] = {0, 0, 0, 0}, b[4] = {110, 220, 330, 440};
  int f[4];
  Zoom_Frame(a, b, 10, 10, f);
  EXPECT_EQ(std::vector<int>(f, f + 4), (std::vector<int>{100, 200, 300, 400}));
  Zoom_Frame(a, b, 0, 10, f);
  EXPECT_EQ(std::vector<int>(f, f + 4), (std::vector<int>{0, 0, 0, 0}));
  // Towards the origin the corners are truncated towards zero: 7 + 1·(0 − 7)/3 = 4.67 → 4.
  const int c[4] = {7, 7, 7, 7}, o[4] = {0, 0, 0, 0};
  Zoom_Frame(c, o, 1, 2, f);
  EXPECT_EQ(f[0], 4);
}

TEST(ZoomRectangle, TheFramesAreDrawnInXorAndLeaveTheScreenAsItWas) {
  Paint_Screen();
  pxFgc(static_cast<int>(Rgb(90, 90, 250)));
  pxRect(150, 150, 300, 300);
  const std::vector<std::uint32_t> before = Pixels(90, 90, 410, 410);
  Set_Zoom_Animation(3, 0);
  Animate_Zoom_Rectangle(100, 100, 120, 120, 200, 200, 400, 400);
  EXPECT_EQ(Pixels(90, 90, 410, 410), before);
  EXPECT_EQ(pxQFgc(), static_cast<int>(Rgb(90, 90, 250)));
  Set_Zoom_Animation(-1, 0);  // back to 10 steps and 15 ms
}

// Distance of (px, py) from the line through (x1, y1), (x2, y2): |dx·(py − y1) − dy·(px − x1)|/√(dx² + dy²).
TEST(PickTest, PointNearSegmentWithinTheTolerance) {
  const struct {
    int x1, y1, x2, y2, px, py, tolerance, near;
  } cases[] = {
      {0, 0, 10, 10, 5, 7, 3, 1},    // |10·7 − 10·5|/√200 = 1.414
      {0, 0, 10, 10, 5, 7, 1, 0},
      {0, 0, 10, 0, 5, 3, 3, 1},     // distance 3
      {0, 0, 10, 0, 5, 3, 2, 0},
      {4, 4, 4, 4, 4, 4, 3, 0},      // a segment of length 0
      {0, 0, 10, 0, 14, 0, 3, 0},    // on the line, beyond the widened box
      {0, 0, 10, 0, 13, 0, 3, 1},
      {-2000000000, 0, 2000000000, 0, 0, 1, 3, 1},  // long segments do not overflow
  };
  for (const auto& c : cases) {
    Set_Pick_Tolerance(c.tolerance);
    EXPECT_EQ(Is_Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.near)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << c.px << "," << c.py << " h " << c.tolerance;
  }
  Set_Pick_Tolerance(3);
  EXPECT_EQ(Get_Pick_Tolerance(), 3);
}

TEST(SignOf, ZeroCountsAsPositive) {
  const struct {
    double x;
    int sign;
  } cases[] = {{0.0, 1}, {-0.0, 1}, {-2.5, -1}, {3.0, 1}, {-1e-300, -1}};
  for (const auto& c : cases) EXPECT_EQ(Sign_Of(c.x), c.sign) << c.x;
}

// A picture of 200 × 100 on 1280 × 1024: cx 640, cy 512; x0 = 640 − 204/2 = 538,
// y0 = 512 − 166/2 = 429; sheet to (538 + 203, 429 + 165), picture from (x0 + 2, y0 + 32) to
// (x0 + 201, y0 + 131); the button at (cx − 18, y0 + 137).
TEST(PictureBox, CentredSheetAndPictureAndTheButtonClosesIt) {
  const Picture_Box_Layout_Rec box = Picture_Box_Layout(200, 100);
  EXPECT_EQ(std::vector<int>(box.sheet, box.sheet + 4), (std::vector<int>{538, 429, 741, 594}));
  EXPECT_EQ(std::vector<int>(box.picture, box.picture + 4), (std::vector<int>{540, 461, 739, 560}));
  EXPECT_EQ(box.button_x, 622);
  EXPECT_EQ(box.button_y, 566);

  static int ended = -1;
  ended = -1;
  Transcript_Capture t;
  KWQ_Reset_Sheets();
  KWQ_Set_Session_End_Handler([](int code) { ended = code; });
  KWQSetCloseFct(nullptr);
  t.Script("click 626 570\n");
  Init_Prop_Sheets();
  setenv("DATA", JX_DATA_DIR, 1);
  Show_Picture_Box("Bild", "schweisslast.bmp", 200, 100);
  EXPECT_EQ(ended, -1) << "the button closes the box, not the end of the session";
  EXPECT_EQ(M_XPOS, 626);
  KWQ_Reset_Sheets();
}

// A drag from (10, 10) held to (50, 60): the end point is the last mouse position, the XOR
// frame is gone afterwards and the cursor is shown again.
TEST(RubberRectangle, FollowsTheDragAndLeavesNothingBehind) {
  Transcript_Capture t;
  KWQ_Reset_Sheets();
  t.Script("drag 10 10 50 60\n");
  Init_Prop_Sheets();
  Paint_Screen();
  const std::vector<std::uint32_t> before = Pixels(0, 0, 120, 120);
  int x1 = -1, y1 = -1;
  Drag_Rubber_Rectangle(10, 10, &x1, &y1);
  EXPECT_EQ(x1, 50);
  EXPECT_EQ(y1, 60);
  EXPECT_EQ(Pixels(0, 0, 120, 120), before);
  EXPECT_EQ(Mouse_Cursor_Visible(), 1);
  KWQ_Reset_Sheets();
}

// The animation's frames are 84 × 84; Start (−1, 100) centres it: (1280/2 − 41, 1024/2 − 41).
// Under an event script it stands still with transcript lines.
TEST(WaitAnimation, UnderAScriptTheFirstFrameStandsCentredWithTranscriptLines) {
  setenv("DATA", JX_DATA_DIR, 1);
  Transcript_Capture t;
  t.Script("idle 1\n");
  Paint_Screen();
  const std::vector<std::uint32_t> before = Pixels(590, 460, 700, 570);
  EXPECT_EQ(Start_Wait_Animation(-1, 100), 0);
  EXPECT_EQ(Wait_Animation_Running(), 1);
  EXPECT_EQ(Start_Wait_Animation(10, 10), 0);  // a second start while one runs does nothing
  EXPECT_NE(Pixels(590, 460, 700, 570), before);
  EXPECT_EQ(Screen_Pixel(598, 500), Paint);       // left of the frame
  EXPECT_EQ(Screen_Pixel(599 + 84, 500), Paint);  // right of it
  Stop_Wait_Animation();
  EXPECT_EQ(Wait_Animation_Running(), 0);
  EXPECT_EQ(Pixels(590, 460, 700, 570), before);
  EXPECT_EQ(t.Lines(), (std::vector<std::string>{"wait-animation: start 599 471", "wait-animation: stop"}));
}

// The thread draws the next frame every 100 ms; each stop waits for it and gives the screen back.
TEST(WaitAnimation, HundredStartsAndStopsOfTheThreadLeaveTheScreenAsItWas) {
  setenv("DATA", JX_DATA_DIR, 1);
  unsetenv("JX_UI_SCRIPT");
  UI_Script_Reset();
  Paint_Screen();
  const std::vector<std::uint32_t> before = Pixels(290, 290, 390, 390);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(Start_Wait_Animation(300, 300), 0);
    Start_Wait_Animation(300, 300);
    Stop_Wait_Animation();
    ASSERT_EQ(Wait_Animation_Running(), 0) << i;
    ASSERT_EQ(Pixels(290, 290, 390, 390), before) << i;
  }
  // Running long enough for the frames to turn: the picture changes under the thread.
  Start_Wait_Animation(300, 300);
  const std::vector<std::uint32_t> first = Pixels(300, 300, 383, 383);
  bool turned = false;
  for (int k = 0; k < 200 && !turned; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pxFgc(static_cast<int>(Rgb(20, 20, 200)));  // the program's thread draws meanwhile
    pxRect(600, 600, 700, 700);
    turned = Pixels(300, 300, 383, 383) != first;
  }
  Stop_Wait_Animation();
  EXPECT_TRUE(turned);
  EXPECT_EQ(Pixels(290, 290, 390, 390), before);
}

}  // namespace
