// Splice plates on screen: the flange plates in plan below the picture, the section through the
// plates in the front view, and the plates, packings and bolts in the elevation, with their
// places worked out by hand, R(s·mm) term by term.

#include <algorithm>
#include <string>
#include <vector>

#include "joint/splice_plate_set.h"
#include "list/point_transforms.h"
#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

class Splice_Plates : public Screen_Test {};

// A bolt end-on centred at (x, y) with fill radius r: its fill reaches r − 1 to either side.
bool Bolt_At(int x, int y, int r) {
  return P(x, y) == Green && P(x - (r - 1), y) == Green && P(x + (r - 1), y) == Green && P(x - r - 2, y) != Green &&
         P(x + r + 2, y) != Green;
}

void Pattern(Splice_Bolt_Pattern_Rec* p, int cols, int rows, double e1, double p1, double e2, double p2) {
  p->n_r1 = cols, p->n_r2 = rows, p->e1 = e1, p->p1 = p1, p->e2 = e2, p->p2 = p2;
  p->fastener.d = 16, p->fastener.e = 29.56, p->fastener.d_p = 30;
  p->fastener.t_k = 10, p->fastener.t_m = 13, p->fastener.t_p = 3, p->fastener.washers = 1;
}

// A flange set b 240, l 500 with inner plates b_i 60 and both patterns 2 columns × 2 per half,
// e1 45, p1 80, e2 35, p2 50, bolts M16 (e 29.56, washer 30).
Splice_Plate_Set_Rec Flange_Set() {
  Splice_Plate_Set_Rec set{};
  set.has_plates = 1, set.has_inner_plates = 1;
  set.outer_plate.t = 15, set.outer_plate.b = 240, set.outer_plate.l = 500;
  set.inner_plate.t = 15, set.inner_plate.b = 60, set.inner_plate.l = 500;
  Pattern(&set.bolts_left, 2, 2, 45, 80, 35, 50);
  Pattern(&set.bolts_right, 2, 2, 45, 80, 35, 50);
  return set;
}

// A beam splice of two HEB 240 (z_s 120) with splice plates: the flange sets above, a web set
// t 10, b 160, l 300 centred on the beams' axis with two bolts across at e2 40, p2 80.
Joint_Geometry_Rec Splice_Joint() {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_Splice, 0, 0, Connection_Splice_Plates);
  for (Joint_Side_Rec& s : g.sides) s.beam.profile.z_s = 120;
  g.splice_sets[Splice_Set_Top_Flange] = Flange_Set();
  g.splice_sets[Splice_Set_Bottom_Flange] = Flange_Set();
  Splice_Plate_Set_Rec& web = g.splice_sets[Splice_Set_Web];
  web.has_plates = 1;
  web.outer_plate.t = 10, web.outer_plate.b = 160, web.outer_plate.l = 300;
  Pattern(&web.bolts_left, 2, 2, 40, 70, 40, 80);
  Pattern(&web.bolts_right, 2, 2, 40, 70, 40, 80);
  g.splice_gap = 10;
  return g;
}

}  // namespace

// Plan view at (300, 50), s 0.8, gap 0.05: corners x 300 ∓ R(200) = 100 … 500, y 50 … 50 + 2·R(96)
// = 242, black 2 px; inner-plate edges at 50 + R(48) = 98 and 242 − 48 = 194 (grey); one dashed
// beam-end line at 300 − R(0.02) = 300; bolts (radii R(6.4) 6, R(11.82) 12, R(12) 12) at
// x 100 + R(36) = 136, 136 + R(64) = 200 and 464, 400, each at y 50 + R(28) = 78, 242 − 28 = 214,
// 78 + R(40) = 118 and 214 − 40 = 174. On return *y is 242.
TEST_F(Splice_Plates, PlanViewByHand) {
  const Splice_Plate_Set_Rec set = Flange_Set();
  int y = 50;
  Draw_Splice_Plate_Plan_Screen(300, &y, &set, 0.8, 0.05);
  EXPECT_EQ(y, 242);
  // The 2-px edges grow up and left of their lines: 49 … 50 and 99 … 100.
  EXPECT_EQ(P(250, 50), 0u);
  EXPECT_EQ(P(250, 49), 0u);
  EXPECT_EQ(P(250, 48), White);
  EXPECT_EQ(P(250, 51), Blue_Grey);
  EXPECT_EQ(P(250, 242), 0u);
  EXPECT_EQ(P(100, 60), 0u);
  EXPECT_EQ(P(500, 60), 0u);
  EXPECT_EQ(P(99, 60), 0u);
  EXPECT_EQ(P(98, 60), White);
  EXPECT_EQ(P(250, 98), Grey);
  EXPECT_EQ(P(250, 194), Grey);
  EXPECT_EQ(P(250, 140), Blue_Grey);
  int dashes = 0;
  for (int yy = 52; yy < 240; ++yy) dashes += P(300, yy) == Grey;
  EXPECT_GT(dashes, 20);
  EXPECT_LT(dashes, 188);
  EXPECT_EQ(P(302, 140), Blue_Grey);  // one line only
  for (const int x : {136, 200, 464, 400})
    for (const int yy : {78, 214, 118, 174}) EXPECT_TRUE(Bolt_At(x, yy, 12)) << x << ", " << yy;
  EXPECT_FALSE(Bolt_At(300, 78, 12));
  // Nothing is drawn for an absent set, and *y stays.
  Clear();
  Splice_Plate_Set_Rec none = set;
  none.has_plates = 0;
  y = 50;
  Draw_Splice_Plate_Plan_Screen(300, &y, &none, 0.8, 0.05);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(P(250, 50), White);
}

// A gap of 10 mm draws two dashed lines at 300 ∓ R(4); a set without inner plates no grey edges;
// a pattern of 0 columns no bolts for its beam; counts beyond any pattern's room are cut short
// instead of running on.
TEST_F(Splice_Plates, PlanViewGapInnerPlatesAndCounts) {
  Splice_Plate_Set_Rec set = Flange_Set();
  set.has_inner_plates = 0;
  set.bolts_left.n_r1 = 0;
  set.bolts_right.n_r2 = 2000000000;
  set.bolts_right.p2 = 0;
  int y = 50;
  Draw_Splice_Plate_Plan_Screen(300, &y, &set, 0.8, 10);
  EXPECT_EQ(y, 242);
  int left = 0, right = 0;
  for (int yy = 52; yy < 240; ++yy) left += P(296, yy) == Grey, right += P(304, yy) == Grey;
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 20);
  EXPECT_EQ(P(250, 98), Blue_Grey);
  EXPECT_FALSE(Bolt_At(136, 78, 12));
  EXPECT_TRUE(Bolt_At(464, 78, 12));
}

// The front view at s 1, x_v 400, y_v 100: the top plate 100 … 115 over x 280 … 520, the beam's
// section from 100 + 15 = 115, its bottom at y_L = 100 + 15 + 240 = 355 with the bottom plate
// 355 … 370; the web plates beside the web (x 385 … 395, 405 … 415) about 100 + 120 + 15 = 235,
// 155 … 315; the inner plates b_i 60 at the edges under the top flange (132 … 147) and over the
// bottom flange (323 … 338); the top bolts at 520 − 35 = 485 and 280 + 35 = 315, then 435 and 365,
// through plate and flange; the web bolts from 415 to 385 at 235 − 80 + 40 = 195 and 275.
TEST_F(Splice_Plates, FrontViewSection) {
  Joint_Geometry_Rec g = Splice_Joint();
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 1);
  c.x_v = 400, c.y_v = c.y_v_column = 100;
  Draw_Sketch_Front_Splice_Plates(&c);
  const Pixel_Spot spots[] = {{290, 107, Blue_Grey}, {290, 99, White},       {290, 125, Light_Blue}, {290, 362, Blue_Grey},
               {290, 372, White},     {390, 170, Blue_Grey},  {410, 170, Blue_Grey},  {418, 170, White},
               {400, 235, Light_Blue}, {290, 140, Blue_Grey},  {350, 140, White},      {290, 330, Blue_Grey},
               {350, 330, White}};
  Expect_Spots(spots);
  for (const int x : {485, 315, 435, 365}) {
    EXPECT_EQ(P(x, 124), Green) << x;
    EXPECT_EQ(P(x, 362), Green) << x;
  }
  EXPECT_NE(P(460, 124), Green);
  EXPECT_EQ(P(400, 195), Green);
  EXPECT_EQ(P(400, 275), Green);
  EXPECT_EQ(P(400, 180), Light_Blue);
}

// The connection page of a splice-plate splice: the plan views stand below the area and count in
// the returned height. Equal flange sets: one view captioned "Obergurtlasche" and
// "= Untergurtlasche" 20 px below the area, 80 px apart; differing sets: a second view with its
// own caption "Untergurtlasche"; only a bottom set: its caption alone.
TEST_F(Splice_Plates, PlanViewsCountInTheHeight) {
  const auto captions = [] {
    std::vector<std::string> texts;
    for (const Drawn_Text_Rec& t : Drawn_Texts())
      if (t.bytes.find("gurtlasche") != std::string::npos) texts.push_back(t.bytes);
    return texts;
  };
  Joint_Geometry_Rec g = Splice_Joint();
  Init_Screen_Sketch_Context(0, 0);
  Record_Drawn_Texts(1);
  const int equal = Draw_Joint_Sketch_On_Screen(0, 0, 800, 300, 0.0, &g);
  const int area = Round_To_Pixel(Sketch_Fit.scale * Sketch_Fit.H) + 20;
  // Area, caption gap 30, the plate b 240 at the fitted scale, 10 below it.
  EXPECT_EQ(equal, area + 30 + 2 * Round_To_Pixel(Sketch_Fit.scale * 120) + 10);
  EXPECT_EQ(captions(), (std::vector<std::string>{"Obergurtlasche", "= Untergurtlasche"}));
  EXPECT_NE(P(400, area + 30 + 5), White);  // the plan view was not clipped away

  g.splice_sets[Splice_Set_Bottom_Flange].outer_plate.t = 20;
  Record_Drawn_Texts(1);
  const int differ = Draw_Joint_Sketch_On_Screen(0, 0, 800, 300, 0.0, &g);
  EXPECT_EQ(differ, equal + 20 + 2 * Round_To_Pixel(Sketch_Fit.scale * 120) + 10);
  EXPECT_EQ(captions(), (std::vector<std::string>{"Obergurtlasche", "Untergurtlasche"}));

  g.splice_sets[Splice_Set_Top_Flange].has_plates = 0;
  Record_Drawn_Texts(1);
  Draw_Joint_Sketch_On_Screen(0, 0, 800, 300, 0.0, &g);
  EXPECT_EQ(captions(), (std::vector<std::string>{"Untergurtlasche"}));
  Record_Drawn_Texts(0);
}

// The elevation at s 1 about the joint line x_f 400 with the top plate's top at y_t 100. The web
// plate l 300 × b 160 about 100 + R(120) + R(15) = 235 (x 250 … 550, y 155 … 315); its right
// end's pattern of 3 columns × 4 rows from 550 − 40 = 510 stepping 70 left, rows from
// 155 + 20 = 175 stepping 40; its left end's one column at 250 + 40 = 290, rows 195 and 275. The
// top plate 100 … 115, its inner plates under the flange from 100 + 15 + 17 = 132 to 147, its
// bolts from 100 down to 147 at 650 − 45 = 605, 525 and 150 + 45 = 195, 275; the bottom plate
// under the beams' bottom 100 + 240 + 15 = 355 down to 370, its inner plates over the flange from
// 355 − 17 = 338 up to 323.
TEST_F(Splice_Plates, ElevationPlatesAndBolts) {
  Joint_Geometry_Rec g = Splice_Joint();
  Splice_Plate_Set_Rec& web = g.splice_sets[Splice_Set_Web];
  Pattern(&web.bolts_right, 3, 4, 40, 70, 20, 40);
  Pattern(&web.bolts_left, 1, 2, 40, 70, 40, 80);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100, 1);
  Draw_Sketch_Splice_Plates(&c);
  int bolts = 0;
  for (const int x : {510, 440, 370})
    for (const int y : {175, 215, 255, 295}) bolts += Bolt_At(x, y, 15);
  EXPECT_EQ(bolts, 12);
  EXPECT_TRUE(Bolt_At(290, 195, 15));
  EXPECT_TRUE(Bolt_At(290, 275, 15));
  EXPECT_FALSE(Bolt_At(300, 235, 15));
  const Pixel_Spot spots[] = {{235, 107, Blue_Grey}, {660, 107, White},     {235, 140, Blue_Grey}, {235, 125, White},
               {235, 362, Blue_Grey}, {235, 330, Blue_Grey}, {235, 372, White},     {605, 125, Green},
               {525, 125, Green},     {195, 125, Green},     {275, 125, Green},     {605, 360, Green},
               {565, 125, White}};
  Expect_Spots(spots);
  // The other beam's pass draws no plates.
  Clear();
  Sketch_Draw_Rec left = Stage_Context(&g, 1, 400, 100, 1);
  Draw_Sketch_Splice_Plates(&left);
  EXPECT_EQ(P(235, 107), White);
}

// Only a top plate and compression by contact across a gap of 10: the contact piece fills the
// gap at the bottom flange (x 395 … 405) from the beams' bottom 100 + 15 + 240 = 355 up to the
// flanges' inner face 355 − 17 = 338. With a bottom plate there is none there.
TEST_F(Splice_Plates, ContactPieceWhereNoPlateIs) {
  Joint_Geometry_Rec g = Splice_Joint();
  g.splice_sets[Splice_Set_Bottom_Flange].has_plates = 0;
  g.splice_sets[Splice_Set_Web].has_plates = 0;
  g.contact_in_compression = 1;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100, 1);
  Draw_Sketch_Splice_Plates(&c);
  EXPECT_EQ(P(400, 345), Blue_Grey);
  EXPECT_EQ(P(400, 330), White);
  EXPECT_EQ(P(408, 345), White);
  Clear();
  g.splice_sets[Splice_Set_Bottom_Flange].has_plates = 1;
  Draw_Sketch_Splice_Plates(&c);
  EXPECT_EQ(P(400, 345), White);      // no contact piece
  EXPECT_EQ(P(400, 330), Blue_Grey);  // the bottom inner plates, 338 − 15 … 338
}

// Packings: a positive one belongs to the right beam, a negative one to the left beam, each
// drawn in its own beam's pass from the beam end P0 over R(l/2) − R(gap/2) = 250 − 5 = 245, the
// top outer one above P0 (P0 at (405, 120): y 115 … 120). ±0.001 mm is no packing.
TEST_F(Splice_Plates, PackingsBelongToTheBeamOfTheirSign) {
  struct Case {
    double p;
    int side;
    bool drawn;
  } cases[] = {{5, 0, true}, {5, 1, false}, {-5, 1, true}, {-5, 0, false}, {0.001, 0, false}, {-0.001, 1, false}};
  for (const Case& k : cases) {
    Clear();
    Joint_Geometry_Rec g = Splice_Joint();
    g.splice_sets[Splice_Set_Top_Flange].filler_outer = k.p;
    Sketch_Draw_Rec c = Stage_Context(&g, k.side, 400, 100, 1);
    const int d = k.side == 0 ? 1 : -1;
    c.px[0] = 400 + d * 5, c.py[0] = 120, c.px[1] = 400 + d * 5, c.py[1] = 360;
    Draw_Sketch_Splice_Packings(&c);
    EXPECT_EQ(P(400 + d * 100, 117) == Light_Grey, k.drawn) << k.p << " side " << k.side;
    EXPECT_EQ(P(400 + d * 252, 117), White) << k.p;
  }
}

namespace {

// The settings page draws both beams of the splice: 300 mm beyond the joint line, past the
// plates' ends (250) and within the beams' stubs (1.5 · 250), 70 below the top plate's top (in the
// web, above the axis line), the left beam's web shows in the same colour as the right one's, and
// neither is the area's background.
TEST_F(Splice_Plates, BothBeamsOnTheSettingsPage) {
  Joint_Geometry_Rec g = Splice_Joint();
  Init_Screen_Sketch_Context(1, 0);
  ASSERT_GT(Draw_Joint_Sketch_On_Screen(0, 0, 800, 300, 0.0, &g), 0);
  const double s = Sketch_Fit.scale;
  const int x_f = Sketch_Fit.x_f[0], y = Sketch_Fit.y_t[0] + Round_To_Pixel(s * 70);
  const int reach = Round_To_Pixel(s * 300);
  const std::uint32_t background = P(2, 2);
  EXPECT_NE(P(x_f + reach, y), background);
  EXPECT_EQ(P(x_f - reach, y), P(x_f + reach, y));
}

}  // namespace
