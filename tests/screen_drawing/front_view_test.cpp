// The front view of a connection page: its placement, the column strip behind it, the end plate
// with its bolts end-on, and the mitred corner's oblique cut, which must leave the joint record
// as it was. Positions are worked out by hand, R(s·mm) term by term.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "list/point_transforms.h"
#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

class Front_View : public Screen_Test {};

constexpr double Pi = 3.14159265358979323846;

// A bolt end-on at (x, y) at 0.5 px/mm of M20 (washer circle radius R(37/4) = 9): its fill
// reaches 8 px to either side and stops before 11.
bool Bolt_At(int x, int y) {
  return P(x, y) == Green && P(x - 7, y) == Green && P(x + 7, y) == Green && P(x - 11, y) != Green &&
         P(x + 11, y) != Green;
}

}  // namespace

// End plate b_p 300, h_po 20, l_p 300, e_o 50, pitches 100/100, four bolts per row, e2 40,
// w2 60, row counts 4, 2, 2 and pair flags 0, 0, 1, at s 0.5 with x_v 400 and y_v 100:
// the inner columns at 400 ∓ R(0.25·(300 − 80 − 120)) = 375 / 425, the outer 30 px further out;
// rows at 100 − R(10) + R(25) = 115, then 165 and 215. Row 1 has four bolts, row 2 the outer
// pair, row 3 the inner pair. The plate spans x 400 ∓ 75 from y 90 down to 90 + 150.
TEST_F(Front_View, EndPlateBoltsStandByRowCountAndPairFlag) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.end_plate.b = 300, s.end_plate.l = 300, s.h_po = 20, s.e_o = 50;
  s.n_bolt_rows = 3, s.pitch[0] = s.pitch[1] = 100;
  s.bolts_per_row = 4, s.e_2 = 40, s.w_2 = 60;
  const int counts[3] = {4, 2, 2}, flags[3] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) s.row_bolts[i] = counts[i], s.row_flags[i] = flags[i];
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  c.x_v = 400, c.y_v = c.y_v_column = 100;
  Draw_Sketch_Front_Connection(&c);
  struct Place {
    int x, y;
    bool bolt;
  } places[] = {{375, 115, true},  {345, 115, true},  {425, 115, true},  {455, 115, true},
                {345, 165, true},  {455, 165, true},  {375, 165, false}, {425, 165, false},
                {375, 215, true},  {425, 215, true},  {345, 215, false}, {455, 215, false}};
  for (const Place& p : places) EXPECT_EQ(Bolt_At(p.x, p.y), p.bolt) << p.x << ", " << p.y;
  EXPECT_EQ(P(325, 140), 0u);
  EXPECT_EQ(P(475, 140), 0u);
  EXPECT_EQ(P(324, 140), White);
  EXPECT_EQ(P(476, 140), White);
  EXPECT_EQ(P(400, 90), 0u);
  EXPECT_EQ(P(400, 89), White);
  EXPECT_EQ(P(400, 91), Blue_Grey);
  EXPECT_EQ(P(400, 240), 0u);
  EXPECT_EQ(P(400, 241), White);

  // Two bolts per row: each row one bolt at e2 from either edge, 400 ∓ R(0.25·220) = 345 / 455,
  // whatever the stale four-bolt counts and flags say.
  Clear();
  s.bolts_per_row = 2;
  Draw_Sketch_Front_Connection(&c);
  for (const int y : {115, 165, 215}) {
    EXPECT_TRUE(Bolt_At(345, y)) << y;
    EXPECT_TRUE(Bolt_At(455, y)) << y;
    EXPECT_FALSE(Bolt_At(375, y)) << y;
  }
  // More rows than the record holds draw the twenty it has, the last inside the screen.
  Clear();
  s.n_bolt_rows = 500;
  for (double& p : s.pitch) p = 10;
  Draw_Sketch_Front_Connection(&c);
  EXPECT_TRUE(Bolt_At(345, 115 + 19 * 5));
}

// A thermal separation layer shows as a dashed grey outline e_e below the plate's top,
// centred: b_e 200, l_e 200, e_e 10 at 0.5 px/mm → x 350 … 450 from y 90 + 5 = 95. A layer
// of 0.1 mm shows none.
TEST_F(Front_View, SeparationLayerOutlineUnderThePlateTop) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_Splice, 0, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.end_plate.b = 300, s.end_plate.l = 300, s.h_po = 20, s.n_bolt_rows = 0;
  s.n_separation_layers = 1, s.separation_layer.t = 10, s.separation_layer.b = 200, s.separation_layer.l = 200;
  s.e_e = 10;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  c.x_v = 400, c.y_v = c.y_v_column = 100;
  Draw_Sketch_Front_Connection(&c);
  int grey = 0;
  for (int y = 96; y < 195; ++y) grey += P(350, y) == Grey;
  EXPECT_GT(grey, 20);
  EXPECT_LT(grey, 99);  // dashed
  EXPECT_EQ(P(400, 120), Blue_Grey);
  Clear();
  s.separation_layer.t = 0.1;
  Draw_Sketch_Front_Connection(&c);
  for (int y = 96; y < 195; ++y) ASSERT_EQ(P(350, y), Blue_Grey) << y;
}

// The column strip behind the view, b_fu 240 at 1 px/mm about x_v 400: x 280 … 520. A beam-to-
// column joint with e'1 = 0 has it from y0 + 10 to y1 − 10 without a top edge; with e'1 = 50
// on a welded side it starts 50 above the beam's top, with its top edge; on an end plate with
// e_o 40 and h_po 60 at y_v − 50 + 40 − 60.
TEST_F(Front_View, ColumnStripByFreeColumnEnd) {
  struct Case {
    int connection;
    double e_1, h_po;
    int top;
    bool edge;
  } cases[] = {{Connection_Welded, 0, 0, 10, false},
               {Connection_Welded, 50, 0, 150, true},
               {Connection_End_Plate, 50, 60, 130, true}};
  for (const Case& k : cases) {
    Clear();
    Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, k.connection);
    Joint_Side_Rec& s = g.sides[0];
    s.e_1_prime = k.e_1, s.h_po = k.h_po, s.e_o = 40;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 200, 1);
    c.x_v = 400, c.y_v = c.y_v_column = 200;
    Draw_Sketch_Front_Column_Strip(&c);
    EXPECT_EQ(P(400, k.top + 1), Pale_Blue) << k.e_1;
    EXPECT_EQ(P(400, k.top - 1), White) << k.e_1;
    EXPECT_EQ(P(400, k.top) == 0u, k.edge) << k.e_1;
    EXPECT_EQ(P(280, 300), 0u);
    EXPECT_EQ(P(520, 300), 0u);
    EXPECT_EQ(P(279, 300), White);
    EXPECT_EQ(P(400, 589), Pale_Blue);
    EXPECT_EQ(P(400, 591), White);
  }
}

// The view's place on a fitted connection page: side 0's view is centred in the last F0 of the
// drawing, x_v = x0 + 10 + R(s·(W − F0)) + R(s·F0/2), and the beam's top stands where the
// elevation has it; an end plate t_p 20 on a beam inclined by 8° at a frame corner of the
// first kind raises the view by R(s·tan 8°·20).
TEST_F(Front_View, ViewStandsInTheLastWidthOfTheDrawing) {
  for (const bool inclined : {false, true}) {
    Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 1, 0, Connection_End_Plate);
    g.sides[0].beam.beam_inclined = inclined, g.sides[0].beam.theta_b = inclined ? 8 : 0;
    g.sides[0].end_plate.b = 240;
    Init_Screen_Sketch_Context(0, 0);
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 0, 0);
    ASSERT_TRUE(Fit_Joint_Sketch(&c, 0));
    Set_Sketch_Side_Values(&c, 0);
    const Sketch_Front_View_Guard view(&c);
    EXPECT_EQ(c.x_v, 10 + Round_To_Pixel(c.s * (Sketch_Fit.W - Sketch_Fit.F0)) + Round_To_Pixel(c.s * 120));
    EXPECT_EQ(c.y_v_column, c.y_t);
    EXPECT_EQ(c.y_v, c.y_t - (inclined ? Round_To_Pixel(c.s * std::tan(8 * Pi / 180) * 20) : 0));
  }
}

// The mitred corner's view shows the beam cut along the joint line: deeper by 1/sin(φ + θ_b).
// Once the side's view is over the record holds its own section again; a whole connection page
// leaves the joint record byte for byte as it was (after a first drawing has completed the
// profiles, the sketch's one allowed write).
TEST_F(Front_View, MitredCornerCutLeavesTheRecordAsItWas) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 3, 0, Connection_End_Plate);
  for (Joint_Side_Rec& s : g.sides) s.end_plate.b = 240, s.h_po = 20, s.e_o = 50;
  const double h = g.sides[0].beam.profile.h;
  {
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 100, 0.5);
    const double phi = Sketch_Mitre_Angle(&g, 0);
    const Sketch_Front_View_Guard view(&c);
    EXPECT_NEAR(Sketch_Face_Profile(&g.sides[0])->h, h / std::sin(phi), 1e-9);
  }
  EXPECT_NEAR(Sketch_Face_Profile(&g.sides[0])->h, h, 1e-9);
  Init_Screen_Sketch_Context(0, 0);
  ASSERT_GT(Draw_Joint_Sketch_On_Screen(0, 0, 800, 600, 0.0, &g), 0);
  Joint_Geometry_Rec before;
  std::memcpy(&before, &g, sizeof g);
  ASSERT_GT(Draw_Joint_Sketch_On_Screen(0, 0, 800, 600, 0.0, &g), 0);
  EXPECT_EQ(std::memcmp(&before, &g, sizeof g), 0);
}

// A beam over the column at a frame corner of the second kind, at 1 px/mm about (400, 100), beam
// and column HEB 240: the welded side's head plate (t_k = the column's t_f 17 where none is
// entered, b_k 240) stands behind the level beam from 100 + 17 = 117 down to 340, light grey
// beside the section's web. The web part between the flanges belongs to an inclined beam only:
// at 5° it spans from 117 to 100 + R(240·tan 5°) + 17 + 240 − R(240·cos²5°) = 140, pale blue; a
// slope left in the record with the inclined flag off draws what a level beam draws.
TEST_F(Front_View, BeamOverTheColumnWebPartOnlyWhenInclined) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 2, 0, Connection_Welded);
  const auto draw = [&](double theta, int inclined, double slope) {
    Clear();
    g.sides[0].beam.theta_b = theta, g.sides[0].beam.beam_inclined = inclined;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 100, 1);
    c.theta = slope, c.kappa = std::cos(slope), c.sigma = std::sin(slope), c.tau = std::tan(slope);
    c.x_v = 400, c.y_v = c.y_v_column = 100;
    Draw_Sketch_Front_Members(&c);
    std::vector<std::uint32_t> image;
    for (int y = 90; y < 360; y += 3)
      for (int x = 270; x < 530; x += 3) image.push_back(P(x, y));
    return image;
  };
  const std::vector<std::uint32_t> level = draw(0, 0, 0);
  EXPECT_EQ(P(340, 200), Light_Grey);
  EXPECT_EQ(P(340, 120), Light_Grey);
  EXPECT_EQ(P(400, 200), Light_Blue);
  EXPECT_EQ(draw(5, 0, 0), level);
  draw(5, 1, 5 * Pi / 180);
  EXPECT_EQ(P(300, 130), Pale_Blue);
  EXPECT_EQ(P(300, 145), Light_Grey);
}

// Ribs in the view: a level beam-to-column joint shows the top rib rising l_R 100 above the beam
// (t_R 10 on the axis: x 395 … 405) and the bottom one under it; flange cleats, a haunched or
// an inclined beam show none.
TEST_F(Front_View, RibsOnlyWhereTheElevationHasThem) {
  struct Case {
    int connection, haunched, inclined;
    bool ribs;
  } cases[] = {{Connection_Welded, 0, 0, true},
               {Connection_Flange_Cleats, 0, 0, false},
               {Connection_Welded, 1, 0, false},
               {Connection_Welded, 0, 1, false}};
  for (const Case& k : cases) {
    Clear();
    Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, k.connection);
    Joint_Side_Rec& s = g.sides[0];
    s.triangular_rib = 1, s.rib_plate.t = 10, s.rib_plate.l = 100, s.a_R = 4;
    s.beam.beam_haunched = k.haunched, s.beam.beam_inclined = k.inclined;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 150, 1);
    c.x_v = 400, c.y_v = c.y_v_column = 150;
    Draw_Sketch_Front_Members(&c);
    EXPECT_EQ(P(400, 100) == Light_Grey, k.ribs) << k.connection << k.haunched << k.inclined;
    EXPECT_EQ(P(400, 440) == Light_Grey, k.ribs) << k.connection << k.haunched << k.inclined;
  }
}

// A mitred corner whose beam has no depth at the face: the joint line lies along the beam
// (φ + θ_b = 0), so neither the cut (1/cos(π/2 − 0)) nor the plate's shift (t/tan 0) can be
// formed; both are left out and the record keeps its section.
TEST_F(Front_View, MitreCutWithoutDivisorKeepsTheRecord) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 3, 0, Connection_End_Plate);
  g.sides[0].beam.profile.h = 0;
  g.sides[0].h_po = 20;
  ASSERT_NEAR(Sketch_Mitre_Angle(&g, 0), 0, 1e-12);
  Joint_Geometry_Rec before;
  std::memcpy(&before, &g, sizeof g);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 100, 0.5);
  {
    const Sketch_Front_View_Guard view(&c);
    EXPECT_EQ(c.y_v, 10 + 10);
    EXPECT_EQ(std::memcmp(&before, &g, sizeof g), 0);
  }
  EXPECT_EQ(std::memcmp(&before, &g, sizeof g), 0);
}
