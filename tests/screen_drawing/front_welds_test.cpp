// The weld strips of the front view: outer strips over and under the flanges, inner strips beside
// the web's fillets, and the two web strips, at 1 px/mm about x_v 400 with the beam's top at
// y_v 100. Beam HEB 240 (t_w 10, t_f 17, r 21) on a column HEB 240, every throat 5: legs
// R(5 / cos 45°) = 7, web strips R(√2·5) = 7 wide.

#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

class Front_Welds : public Screen_Test {
 protected:
  void Draw(Joint_Geometry_Rec* g) {
    Clear();
    Sketch_Draw_Rec c = Stage_Context(g, 0, 100, 100, 1);
    c.x_v = 400, c.y_v = c.y_v_column = 100;
    Draw_Sketch_Front_Welds(&c);
  }
};

}  // namespace

// The welded side: outer strips 93 … 100 and 340 … 347 over the narrower of beam and column
// flange (240, x 280 … 520); inner strips 117 … 124 and 316 … 323 stopping R(r) = 21 short of
// the web (x 374 and 426), for a welded beam section R(√2·a) = 7 short (x 388); web strips
// x 388 … 395 and 405 … 412 over the clear web 240 − 2·17 − 2·21 = 164, centred on
// 117 + R(103) = 220: y 138 … 302.
TEST_F(Front_Welds, WeldedSideShowsEveryStrip) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_Welded);
  Draw(&g);
  const Pixel_Spot spots[] = {{300, 96, Blue_Grey}, {300, 92, White},     {300, 120, Blue_Grey}, {380, 120, White},
               {440, 120, Blue_Grey}, {300, 344, Blue_Grey}, {300, 320, Blue_Grey}, {300, 349, White},
               {391, 220, Blue_Grey}, {408, 220, Blue_Grey}, {400, 220, White},     {391, 136, White},
               {391, 140, Blue_Grey}, {391, 300, Blue_Grey}, {391, 304, White},     {530, 96, White}};
  Expect_Spots(spots);
  // A welded beam section: the inner strip runs on to 400 − 5 − R(√2·5) = 388.
  g.sides[0].beam.profile.rolled = 0, g.sides[0].beam.profile.a_o = g.sides[0].beam.profile.a_u = 5;
  Draw(&g);
  EXPECT_EQ(P(380, 120), Blue_Grey);
  EXPECT_EQ(P(392, 120), White);
}

// On an end plate: flush with the beam's top (h_po 0) no outer top strip (0 < 7), the inner
// ones stay; a weld length of 0.0005 mm counts as not given (width 240, not 0); a plate that
// ends 20 mm above the beam's bottom ends the web strips with it: D = 220, height
// 220 − 17 − 21 = 182 about 117 + R(112) = 229, down to 320. A haunched beam shows no strips.
TEST_F(Front_Welds, EndPlateLimitsTheStrips) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.end_plate.b = 240, s.end_plate.l = 220, s.h_po = 0, s.h_pu = 0;
  s.welds[0].l_w = 0.0005;
  Draw(&g);
  const Pixel_Spot flush[] = {
      {300, 96, White}, {300, 120, Blue_Grey}, {391, 318, Blue_Grey}, {391, 322, White}, {391, 137, White}};
  Expect_Spots(flush);
  s.h_po = 20, s.end_plate.l = 0;  // not entered: the plate spans 20 + 240 + 0
  Draw(&g);
  EXPECT_EQ(P(300, 96), Blue_Grey);
  EXPECT_EQ(P(391, 304), White);
  s.beam.beam_haunched = 1;
  Draw(&g);
  for (const int y : {96, 120, 220, 320}) EXPECT_EQ(P(391, y) == Blue_Grey || P(300, y) == Blue_Grey, false) << y;
}

// A welded splice on its intermediate plate (h_zw,o = h_zw,u = 20 ≥ the legs 7, plate as wide
// as the flanges, 240): each flange shows its outer strip and its two inner ones, and the beam's
// section, drawn after them at the view's top (flanges 100 … 117 and 323 … 340), covers none.
// A splice-plate set the record holds besides (a top plate 10 thick) is no part of the welded
// splice and moves nothing: a section set down by it would hide the top flange's inner strips
// (117 … 124) and the bottom flange's outer one (340 … 347).
TEST_F(Front_Welds, WeldedSpliceOnItsPlateKeepsEverySeamBesideTheSection) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_Splice, 0, 0, Connection_Welded);
  g.intermediate_plate.t = 20, g.intermediate_plate.b = 240;
  g.h_zw_o = g.h_zw_u = 20;
  g.splice_sets[Splice_Set_Top_Flange].has_plates = 1;
  g.splice_sets[Splice_Set_Top_Flange].outer_plate.t = 10;
  Clear();
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 100, 1);
  c.x_v = 400, c.y_v = c.y_v_column = 100;
  Draw_Sketch_Front_Welds(&c);
  Draw_Sketch_Front_Members(&c);
  const Pixel_Spot spots[] = {{300, 96, Blue_Grey},  {300, 108, Light_Blue}, {300, 120, Blue_Grey},
                              {440, 120, Blue_Grey}, {300, 320, Blue_Grey},  {440, 320, Blue_Grey},
                              {300, 332, Light_Blue}, {300, 344, Blue_Grey}, {300, 349, White}};
  Expect_Spots(spots);
}
