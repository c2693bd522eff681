// The fastener and weld sketches of the check panels and what the panels share: pixels read
// back from the headless screen image, texts from the window library's record. Pixel positions
// are worked out by hand from the sketch rules (scale 1 px/mm, Round_To_Pixel rounds x.5 up).
#include "single_checks/single_sketches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fixtures/screen_pixels.h"
#include "foundation/code_page.h"
#include "platform/window_drawing.h"
#include "sheetkit/ui_palette.h"
#include "single_checks/single_panel_common.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr double Pi = 3.14159265358979323846;

class Sketch : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_UI_Colours();
    Init_RFont();
    Clear();
  }
  static void Clear() {
    pxFgc(White);
    pxRect(0, 0, 600, 500);
  }
};

std::uint32_t P(int x, int y) { return Screen_Pixel(x, y); }

// M20 of the normal series: washer 37 × 3, head 12.5, nut 19, across corners 35.03; washers on
// both sides.
Fastener_Rec M20() {
  Fastener_Rec f{};
  f.kind = Fastener_Bolt, f.d = 20, f.d_p = 37, f.t_p = 3, f.t_k = 12.5, f.t_m = 19, f.e = 35.03, f.washers = 2;
  f.d0 = 21, f.pin_d = 30;
  return f;
}

bool All_White(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (P(x, y) != White) return false;
  return true;
}

}  // namespace

// Axis x = 200, face y = 200, upper plate 20 px, plate 2 10 px, no filler, pin clearance 2 px.
// Bolt: head base 200 − 20 − 3 = 177, head 10 + 3 px → top 164; shank end 210 + 3 + 19 = 232
// plus the chamfer 3. Pin: half length 10 + 2 + 10 + 15 = 37 → 163 … 237. Rivet d0 21: heads of
// radius 10 + 4 on 180 and 210 → 166 … 224.
TEST_F(Sketch, EachFastenerKindSpansItsStackAlongTheAxis) {
  struct Case {
    int kind;
    int x_top;  // clear of the dimension labels above pin and rivet
    int inside_top, outside_top, inside_bottom, outside_bottom;
  } cases[] = {
      {Fastener_Bolt, 200, 166, 160, 233, 240},
      {Fastener_Injection_Bolt, 200, 166, 160, 233, 240},
      {Fastener_Pin, 188, 170, 158, 234, 242},
      {Fastener_Rivet, 187, 178, 160, 220, 230},
  };
  for (const Case& c : cases) {
    Clear();
    Fastener_Rec f = M20();
    f.kind = c.kind;
    Draw_Fastener_Sketch(200, 200, 1.0, &f, 20, 10, 0, 2);
    EXPECT_EQ(P(c.x_top, c.inside_top), static_cast<std::uint32_t>(Sketch_Fastener_Fill)) << c.kind;
    EXPECT_EQ(P(c.x_top, c.outside_top), White) << c.kind;
    EXPECT_EQ(P(200, c.inside_bottom), static_cast<std::uint32_t>(Sketch_Fastener_Fill)) << c.kind;
    EXPECT_EQ(P(200, c.outside_bottom), White) << c.kind;
  }
}

TEST_F(Sketch, BoltWithoutASecondPlateHasNoNutAndNoLowerWasher) {
  Fastener_Rec f = M20();
  // T-stub: flange 20 px, nothing below. The washer under the head lies from 177 to 180.
  Draw_Fastener_Sketch(200, 200, 1.0, &f, 20, 0, 0, 0);
  EXPECT_EQ(P(215, 178), static_cast<std::uint32_t>(Sketch_Washer_Fill));
  EXPECT_EQ(P(200, 190), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(190, 190), 0u);  // a side line of the shank (x − d/2)
  EXPECT_NE(P(200, 200), 0u);  // no end line across the shank
  EXPECT_TRUE(All_White(170, 202, 230, 240));
  // With plate 2 of 10 px: washer 210 … 213 and the nut below it.
  Clear();
  Draw_Fastener_Sketch(200, 200, 1.0, &f, 20, 10, 0, 0);
  EXPECT_EQ(P(215, 211), static_cast<std::uint32_t>(Sketch_Washer_Fill));
  EXPECT_EQ(P(212, 222), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
}

TEST_F(Sketch, BlindHoleBoltEndsInPlate2WithoutNut) {
  Fastener_Rec f = M20();
  f.blind_hole = 1, f.delta_e = 12;
  // Plate 2 of 20 px below the face: the shank ends 12 px into it, at 212.
  Draw_Fastener_Sketch(200, 200, 1.0, &f, 20, 20, 0, 0);
  EXPECT_EQ(P(200, 208), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_TRUE(All_White(170, 214, 230, 260));
}

TEST_F(Sketch, CountersunkHeadAndNutAreTrapezoidsWithoutWashers) {
  Fastener_Rec f = M20();
  f.countersunk = 1, f.t_ks = 8, f.t_ms = 8, f.countersink_d = 40;
  Draw_Fastener_Sketch(200, 200, 1.0, &f, 20, 20, 0, 0);
  // No washer above plate 1 (it would lie at 177 … 180), nothing above the plate at all.
  EXPECT_TRUE(All_White(170, 150, 230, 178));
  // Head trapezoid 40 px wide at 180 narrowing to 20 at 188: x = 215 lies inside at 182.
  EXPECT_EQ(P(215, 182), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  // Nut trapezoid 20 px wide at 212 widening to 40 at 220: x = 215 inside at 218.
  EXPECT_EQ(P(215, 218), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_TRUE(All_White(170, 222, 230, 260));
}

TEST_F(Sketch, HexagonAndTrapezoidCorners) {
  // Hexagon w 36 (w/12 = 3), body 10 on a bottom chamfer 2, top chamfer 3, standing on y 300.
  Draw_Hexagon_Side_Sketch(100, 300, 10, 3, 2, 36, Sketch_Fastener_Fill);
  EXPECT_EQ(P(100, 295), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(91, 295), 0u);   // face edge at x − w/4
  EXPECT_EQ(P(83, 286), White);  // the cut corner: x − w/2 at the top chamfer
  EXPECT_EQ(P(100, 284), White);  // above the top y − b − h − a = 285
  // Trapezoid 10 wide at 400, 30 wide at 420.
  Draw_Trapezoid_Sketch(300, 400, 20, 10, 30, Sketch_Washer_Fill);
  EXPECT_EQ(P(287, 418), static_cast<std::uint32_t>(Sketch_Washer_Fill));
  EXPECT_EQ(P(288, 402), White);
}

TEST_F(Sketch, WeldsNeedAnAngleExceptTheInLineButtWeld) {
  // A fillet weld below 0.001 rad draws nothing.
  Draw_Weld_Throat_Sketch(200, 200, 10, 0, 20, 0, 10, 0, 0, 0, 0.0005, 1, 1);
  EXPECT_TRUE(All_White(100, 100, 300, 300));
  // A butt weld at 0 is the straight seam at the joint line: both halves, each (12 − 3) / 2 = 4
  // px deep, beveled to the left; the gap of 3 px between them stays white.
  Draw_Weld_Throat_Sketch(200, 200, 12, 0, 12, 0, 0, 2, 0, 0, 0.0, 1, 0);
  EXPECT_EQ(P(198, 201), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(198, 211), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(197, 206), White);
  // A fillet weld at 90° on both sides of a 20 px plate: legs a / cos 45° = 14 px.
  Clear();
  Draw_Weld_Throat_Sketch(200, 200, 10, 0, 20, 0, 14, 0, 0, 0, Pi / 2, 1, 0);
  EXPECT_EQ(P(187, 197), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(213, 197), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(200, 197), White);  // the plate's foot between the welds
  // One-sided left only.
  Clear();
  Draw_Weld_Throat_Sketch(200, 200, 10, 0, 20, 0, 14, 0, 0, 1, Pi / 2, 1, 0);
  EXPECT_EQ(P(187, 197), static_cast<std::uint32_t>(Sketch_Fastener_Fill));
  EXPECT_EQ(P(213, 197), White);
}

TEST_F(Sketch, AngleSketchAtARightAngleLabelsPlate2AcrossItsMiddle) {
  // Plate 2 of 20 px standing 60 px high on plate 1 (top face at y 300): the foot spans 190 …
  // 210, its middle height is 270.
  Record_Drawn_Texts(1);
  Draw_Weld_Angle_Sketch(200, 300, 0, 0, 0, 60, 0, 15, 20, 1, 2, Pi / 2, 1, 0, 1);
  EXPECT_EQ(P(200, 280), static_cast<std::uint32_t>(Sketch_Plate_Fill));
  EXPECT_EQ(P(160, 305), static_cast<std::uint32_t>(Sketch_Plate_1_Fill));
  bool found = false;
  for (const Drawn_Text_Rec& t : Drawn_Texts())
    if (t.bytes == "2") {
      found = true;
      EXPECT_GE(t.x, 190);
      EXPECT_LE(t.x, 210);
      EXPECT_LE(t.y, 270);
      EXPECT_GE(t.y, 250);
      EXPECT_EQ(t.angle, 0.0);
    }
  EXPECT_TRUE(found);
  Record_Drawn_Texts(0);
  // Leaning at 120°: the top of plate 2 is shifted by 60 · cot 120° = −35 px.
  Clear();
  Draw_Weld_Angle_Sketch(200, 300, 0, 0, 0, 60, 0, 15, 20, 1, 2, 2 * Pi / 3, 1, 0, 0);
  EXPECT_EQ(P(170, 245), static_cast<std::uint32_t>(Sketch_Plate_Fill));
  EXPECT_EQ(P(212, 245), White);
}

TEST(Panel_Common, UtilisationTexts) {
  struct Case {
    double U;
    std::string text;
    int colour;
  } cases[] = {
      {0.0, "XXXXXX", Panel_Grey},
      {0.0099, "XXXXXX", Panel_Grey},
      {0.01, std::string("0.010") + "  ¾ 1  ok"_cp, Panel_Green},
      {1.0, std::string("1.000") + "  ¾ 1  ok"_cp, Panel_Green},
      {1.001, "1.001  > 1  nicht ok !!", Panel_Red},
      {999.9, "999.900  > 1  nicht ok !!", Panel_Red},
      {1000.0, "XXXXXX", Panel_Grey},
      {-1.0, "XXXXXX", Panel_Grey},
      {std::nan(""), "XXXXXX", Panel_Grey},
  };
  for (const Case& c : cases) {
    char out[64];
    EXPECT_EQ(Panel_Utilisation_Text(c.U, out, sizeof out), c.colour) << c.U;
    EXPECT_EQ(out, c.text) << c.U;
  }
  EXPECT_EQ(static_cast<unsigned char>("¾"_cp[0]), 0xF3);
}

// Heights worked out from the fitting rule: margins 10 px (the T-stub in tension 15 on the left
// and bottom, new edge 25 px beyond the drawing).
TEST(Panel_Common, SketchFitsItsAreaByTheSmallerScale) {
  struct Case {
    int x1, y1, left, top, right, bottom, frame;
    double W, H;
    double s;
    int new_x1, new_y1;
  } cases[] = {
      // T-stub, two bolts: W 198, H 54 in (0, 0)–(400, 200): s_x = 375/198 = 1.8939 < s_y =
      // 175/54 → bottom trunc(25 + 54 · 1.8939) = 127.
      {400, 200, 15, 10, 10, 15, 25, 198, 54, 375.0 / 198, 400, 127},
      // Base plate 400 × 44 in 452 × 160: s_x = 432/400 = 1.08 → bottom trunc(20 + 47.52) = 67.
      {452, 160, 10, 10, 10, 10, 20, 400, 44, 1.08, 452, 67},
      // A tall drawing 50 × 200 in 400 × 200: s_y = 180/200 = 0.9 ≤ s_x → right trunc(20 + 45) = 65.
      {400, 200, 10, 10, 10, 10, 20, 50, 200, 0.9, 65, 200},
  };
  for (const Case& c : cases) {
    int x1 = c.x1, y1 = c.y1;
    EXPECT_NEAR(Fit_Panel_Sketch(0, 0, &x1, &y1, c.W, c.H, c.left, c.top, c.right, c.bottom, c.frame), c.s, 1e-9);
    EXPECT_EQ(x1, c.new_x1);
    EXPECT_EQ(y1, c.new_y1);
    EXPECT_EQ(Panel_Sketch_Height, c.new_y1);
  }
  // Below 1 mm: nothing, height 0, edges kept.
  int x1 = 400, y1 = 200;
  Panel_Sketch_Height = 77;
  EXPECT_EQ(Fit_Panel_Sketch(0, 0, &x1, &y1, 0.5, 54, 10, 10, 10, 10, 20), 0.0);
  EXPECT_EQ(Panel_Sketch_Height, 0);
  EXPECT_EQ(x1, 400);
  EXPECT_EQ(y1, 200);
}

TEST_F(Sketch, ErrorNoteInRedAndHeight60) {
  Record_Drawn_Texts(1);
  Draw_Panel_Sketch_Error_Note(100, 50);
  ASSERT_EQ(Drawn_Texts().size(), 2u);
  EXPECT_EQ(Drawn_Texts()[0].bytes, "Fehler in den Eingabedaten");
  EXPECT_EQ(Drawn_Texts()[0].x, 130);
  EXPECT_EQ(Drawn_Texts()[0].y, 80);
  EXPECT_EQ(Drawn_Texts()[1].bytes, "siehe Druckliste");
  EXPECT_EQ(Drawn_Texts()[1].y, 100);
  EXPECT_EQ(Drawn_Texts()[0].colour, Panel_Red);
  EXPECT_EQ(pxQFgc(), Panel_Black);
  EXPECT_EQ(Panel_Sketch_Height, 60);
  Record_Drawn_Texts(0);
}
