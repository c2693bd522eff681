// The connection parts of the joint sketch's elevation: end plates in their three positions,
// the intermediate plate, the thermal separation layer, the bolts with their backing plates,
// the welds of the column head under a horizontal end plate, of the haunches under it and of the
// beam flanges on the mitred joint line. The stages run at a hand-set
// scale and reference point, so that the pixels below are the record's millimetres term by
// term (R(s·mm) each).

#include <cmath>
#include <cstdint>
#include <vector>

#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

// The bolt set of the stage joint: M20 HV with one washer.
Fastener_Rec M20() { return Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate).sides[0].bolts; }

class Connection_Parts : public Screen_Test {};

}  // namespace

// Beam splice with end plates t_p 20 (h_p,o 30) and a layer t_e 10, e_e 10 at 1 px/mm, joint
// line x 300, beam top y 100: the half gap is R(10/2) = 5, so the right plate spans 305 … 325
// and the left one 275 … 295 from y 100 − 30 = 70; the layer 295 … 305 from 70 + 10 = 80.
// Without a layer both plates touch the joint line.
TEST_F(Connection_Parts, SeparationLayerStandsBetweenTheEndPlatesOfASplice) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_Splice, 0, 2, Connection_End_Plate);
  for (Joint_Side_Rec& s : g.sides) {
    s.h_po = 30, s.h_pu = 30;
    s.n_separation_layers = 1, s.separation_layer.t = 10, s.e_e = 10;
  }
  Init_Screen_Sketch_Context(1, 2);
  for (int side = 0; side < 2; ++side) {
    Sketch_Draw_Rec c = Stage_Context(&g, side, 300, 100);
    EXPECT_EQ(Sketch_Half_Gap(&c), 5);
    Draw_Sketch_End_Plates(&c);
  }
  EXPECT_EQ(P(300, 90), Peach);
  EXPECT_EQ(P(300, 75), White);  // above the layer's inset
  EXPECT_EQ(P(315, 90), Blue_Grey);
  EXPECT_EQ(P(285, 90), Blue_Grey);
  EXPECT_EQ(P(305, 90), 0u);  // the layer's and the plate's shared edge
  EXPECT_EQ(P(330, 90), White);
  EXPECT_EQ(P(315, 69), White);
  Clear();
  for (Joint_Side_Rec& s : g.sides) s.n_separation_layers = 0;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  EXPECT_EQ(Sketch_Half_Gap(&c), 0);
  Draw_Sketch_End_Plates(&c);
  EXPECT_EQ(P(302, 90), Blue_Grey);
  EXPECT_EQ(P(300, 90), 0u);
  EXPECT_EQ(P(298, 90), White);
}

// A vertical end plate without projections spans the beam's depth at the face, 100 … 340;
// a negative h_p,o of −10 starts it 10 px below the beam's top.
TEST_F(Connection_Parts, VerticalEndPlateSpansTheBeamWithItsProjections) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate);
  struct Case {
    double h_po, h_pu, l;
    int top, bottom;
  } cases[] = {{0, 0, 0, 100, 340}, {0, 0, 240, 100, 340}, {-10, 0, 230, 110, 340}, {80, 20, 340, 20, 360}};
  for (const Case& k : cases) {
    Clear();
    g.sides[0].h_po = k.h_po, g.sides[0].h_pu = k.h_pu, g.sides[0].end_plate.l = k.l;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
    Draw_Sketch_End_Plates(&c);
    EXPECT_EQ(P(310, k.top), 0u) << k.h_po;
    EXPECT_EQ(P(310, k.top - 1), White) << k.h_po;
    EXPECT_EQ(P(310, k.top + 1), Blue_Grey) << k.h_po;
    EXPECT_EQ(P(310, k.bottom), 0u) << k.h_po;
    EXPECT_EQ(P(310, k.bottom + 1), White) << k.h_po;
  }
}

// The bolts' pixel sizes at 0.5 px/mm from M20 HV: r_b R(5) = 5, r_e R(8.76) = 9, k R(6.25) = 6,
// m R(8) = 8, washer R(2) = 2 (the second only with two washers), r_w R(9.25) = 9.
TEST_F(Connection_Parts, BoltSizesArePixelsOfTheBoltSet) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  Fastener_Rec f = M20();
  Sketch_Bolt_Pixels p = Sketch_Bolt_Sizes(&c, f);
  EXPECT_EQ(p.r_b, 5);
  EXPECT_EQ(p.r_e, 9);
  EXPECT_EQ(p.k, 6);
  EXPECT_EQ(p.m, 8);
  EXPECT_EQ(p.ws1, 2);
  EXPECT_EQ(p.ws2, 0);
  EXPECT_EQ(p.r_w, 9);
  f.washers = 2;
  EXPECT_EQ(Sketch_Bolt_Sizes(&c, f).ws2, 2);
}

// Eleven rows on a vertical end plate (h_p,o 0, e_o 20, pitch 30): a bolt at every row
// 120, 150, … 420, its shank R(20/2) = 10 px about the row, none between; the row count is
// kept to 1 … 20 as the record is typed.
TEST_F(Connection_Parts, EveryBoltRowOfTheEndPlateIsDrawn) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.e_o = 20, s.n_bolt_rows = 11;
  for (double& p : s.pitch) p = 30;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_End_Plate_Bolts(&c);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(P(300, 120 + 30 * i), Green) << i;
    EXPECT_NE(P(300, 135 + 30 * i), Green) << i;
  }
  EXPECT_NE(P(300, 450), Green);
  for (const int n : {0, -3, 25, 1000000}) {
    Clear();
    s.n_bolt_rows = n;
    c = Stage_Context(&g, 0, 300, 100);
    Draw_Sketch_End_Plate_Bolts(&c);
    EXPECT_EQ(P(300, 120), Green) << n;
    EXPECT_EQ(P(300, 120 + 30 * 19), n > 20 ? Green : White) << n;
    EXPECT_NE(P(300, 120 + 30 * 20), Green) << n;
  }
}

// The bolt through the end plate (x_a = 300 + 20) and the column flange (17: x_b = 283) ends
// behind the backing plate, x_c = 283 − R(t_f); a plate of 10 × 60 is drawn 273 … 283 about
// the row, one of 0.1 mm is not, and at 1 px/mm its R(0.1) = 0 adds nothing to the bolt.
TEST_F(Connection_Parts, BackingPlateLiesBehindTheColumnFlange) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.e_o = 50, s.backing_plate = 1, s.filler_plate.t = 10, s.filler_plate.l = 60;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_End_Plate_Bolts(&c);
  EXPECT_EQ(P(278, 150 + 27), Light_Grey);
  EXPECT_EQ(P(278, 150 - 27), Light_Grey);
  EXPECT_EQ(P(278, 150 + 31), White);
  Clear();
  s.filler_plate.t = 0.1;
  Draw_Sketch_End_Plate_Bolts(&c);
  EXPECT_EQ(P(278, 150 + 27), White);
  // Without a column (a beam splice) there is no backing plate at all.
  Clear();
  g.kind = Joint_Kind_Beam_Splice;
  s.filler_plate.t = 10;
  c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_End_Plate_Bolts(&c);
  EXPECT_EQ(P(278, 150 + 27), White);
}

// Frame corner over the column top, level, end plate t_p 20 with h_p,o = h_p,u = 20 and the
// length 20 + 240 + 20 = 280, right side at the face (400, 100): the plate's lower face runs
// from P1 = (400 + 20, 100 + 240 + 20) = (420, 360) back to P2 = (140, 360), its upper face 20
// higher. Row 1 (e_o 40) stands at (180, 360) upright (axis 3π/2): its shank R(20/2) = 10 px
// either side of x = 180 through the plate and the beam's bottom flange.
TEST_F(Connection_Parts, HorizontalEndPlateCarriesUprightBolts) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 2, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.h_po = 20, s.h_pu = 20, s.end_plate.l = 280, s.e_o = 40;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100);
  const Sketch_Horizontal_Plate_Rec p = Sketch_Horizontal_Plate(&c);
  EXPECT_EQ(p.x[1], 420);
  EXPECT_EQ(p.y[1], 360);
  EXPECT_EQ(p.x[0], 420);
  EXPECT_EQ(p.y[0], 340);
  EXPECT_EQ(p.x[2], 140);
  EXPECT_EQ(p.y[2], 360);
  Draw_Sketch_End_Plates(&c);
  EXPECT_EQ(P(300, 350), Blue_Grey);
  EXPECT_EQ(P(300, 338), White);
  Draw_Sketch_End_Plate_Bolts(&c);
  EXPECT_EQ(P(180, 345), Green);
  EXPECT_EQ(P(180, 330), Green);  // up through the flange
  EXPECT_EQ(P(195, 350), Blue_Grey);
  EXPECT_EQ(P(165, 350), Blue_Grey);
}

// The column head's welds to that plate, a 5 at 1 px/mm: h_p,o 20 beyond the outer face
// (x 160): ℓ = 5/cos 45° = 7.07 ≤ 20, the seam lies under the plate outside the column (legs
// R(7.07) = 7 to the left and down from (160, 360)); the inner seam at the flange's inner face
// 160 + 17 = 177. At the face under the beam (400) the same mirrored: outside at 400, inside at
// 383. With h_p,o 0 the outer seam turns over the flange end (ℓ = 5, down and right).
TEST_F(Connection_Parts, ColumnHeadWeldsFollowThePlateProjection) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 2, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.h_po = 20, s.h_pu = 20, s.end_plate.l = 280;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(157, 362), Grey);
  EXPECT_EQ(P(180, 362), Grey);
  EXPECT_EQ(P(403, 362), Grey);
  EXPECT_EQ(P(380, 362), Grey);
  EXPECT_EQ(P(163, 362), White);
  Clear();
  s.h_po = 0, s.end_plate.l = 260;
  c = Stage_Context(&g, 0, 400, 100);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(162, 362), Grey);
  EXPECT_EQ(P(157, 362), White);
}

// Mitred corner of two HEB 240 at 1 px/mm, face (300, 100): the joint line runs from (60, 100)
// to (300, 340). The end plates (t_p 20) lie on either side of it and are outlined along it;
// an intermediate plate of t 20 is drawn as halves of 10 without a line between them.
TEST_F(Connection_Parts, MitredCornerPlatesLieAlongTheJointLine) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 3, 0, Connection_End_Plate);
  g.sides[0].end_plate.l = 340;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_End_Plates(&c);
  EXPECT_EQ(P(180, 220), 0u);
  EXPECT_EQ(P(190, 210), Blue_Grey);  // 14 px up-right of the line: the beam's plate
  EXPECT_EQ(P(170, 230), Blue_Grey);  // the column's plate
  EXPECT_EQ(P(200, 200), White);      // 28 px off: beyond t_p
  Clear();
  g.sides[0].connection_kind = Connection_Welded;
  g.intermediate_plate.t = 20, g.intermediate_plate.l = 340;
  c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_Intermediate_Plate(&c);
  EXPECT_EQ(P(180, 220), Blue_Grey);
  EXPECT_EQ(P(184, 216), Blue_Grey);
  EXPECT_EQ(P(176, 224), Blue_Grey);
  EXPECT_EQ(P(190, 210), White);
}

// Frame corner with end plates and the bolted tension plate (the block t_z 15 with the tension
// plate's flag, l_z 300), level, right side at the face (400, 100), the column's top there at
// the beam's top (h_p,o 0). The plate ends at the far flange's mid-plane: it starts
// u = 240 − 17/2 − 300 = −68.5 from the face, x 400 + R(68.5) = 469, and runs 300 to 169, 15
// thick (y 85 … 100). Its bolts stand on its top face, the first e_z1 40 from its end at 429,
// the second p_z 100 further at 329, upright through the plate and the beam's top flange
// (R(15 + 17) = 32 px down from y 85).
TEST_F(Connection_Parts, TensionPlateBoltsStandOnTheDrawnPlate) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 1, 0, Connection_End_Plate);
  g.tension_plate = 1, g.head_plate.t = 15, g.l_z = 300, g.e_z1 = 40, g.tension_plate_rows = 2, g.p_z[0] = 100;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100);
  EXPECT_EQ(Sketch_Column_Top(&c), 100);
  Draw_Sketch_Column_Top_Plates(&c);
  EXPECT_EQ(P(379, 92), Light_Blue);
  EXPECT_EQ(P(450, 92), Light_Blue);
  EXPECT_EQ(P(379, 83), White);
  EXPECT_EQ(P(160, 92), White);
  Draw_Tension_Plate_Bolts(&c);
  EXPECT_EQ(P(429, 92), Green);
  EXPECT_EQ(P(329, 92), Green);
  EXPECT_EQ(P(429, 112), Green);  // on through the beam's flange
  EXPECT_EQ(P(379, 92), Light_Blue);
  // The row count as typed is kept to the pitch array.
  g.tension_plate_rows = 1000;
  for (double& p : g.p_z) p = 10;
  Draw_Tension_Plate_Bolts(&c);
}

// The bolted splice inside a welded frame corner's beam, level, at L_p 200 from the beam's
// bottom corner at the face (300, 340): plates t_s 20 over the beam's depth, 500 … 520 and
// 520 … 540; the beam's lines then start at the outer plate (540). Its bolts along the plates,
// e_s 50 and p_s 100 below the top (150, 250), through both plates from 540 back to 500.
TEST_F(Connection_Parts, BoltedSpliceInsideTheBeam) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 1, 0, Connection_Welded);
  Beam_Member_Rec& b = g.sides[0].beam;
  b.end_plate_splice = 1, b.L_v = 200, b.splice_end_plate.t = 20, b.e_o_s = 50, b.p_s = 100;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  c.px[1] = 300, c.py[1] = 340;
  Draw_Sketch_Beam_End_Plate_Splice(&c);
  EXPECT_EQ(c.px[0], 540);
  EXPECT_EQ(c.py[0], 100);
  EXPECT_EQ(c.px[1], 540);
  EXPECT_EQ(c.py[1], 340);
  EXPECT_EQ(P(510, 200), Blue_Grey);
  EXPECT_EQ(P(530, 200), Blue_Grey);
  EXPECT_EQ(P(520, 200), 0u);  // the plates' common face
  EXPECT_EQ(P(510, 150), Green);
  EXPECT_EQ(P(530, 250), Green);
  EXPECT_EQ(P(510, 300), Blue_Grey);
}

// The beam's flange seams against the plate on the mitred joint line: two HEB 240, level,
// φ = 45°, end plate t_p 20, a_t = a_u = 5, right side at the face (300, 100), 1 px/mm. The
// beam's top corner lies on the plate face at P0 = (88, 100), its bottom corner at (328, 340)
// (see the members' test); the flanges' inner faces meet the plate face 17 further along it
// (k = cos φ/cos(90° − φ) = 1): (105, 117) and (311, 323). Openings against the turned face:
// outside the beam π − φ = 135°, inside φ = 45°; legs a/cos(α/2): 5/cos 67.5° = 13.07 → 13 px,
// 5/cos 22.5° = 5.41 → 5 px.
// - h_po = h_pu = 20: every leg ≤ 20, so the four seams of the vertical face turned by φ: the top
//   outer one at P0 from 0° to 135° (it reaches (84, 95), left of P0, which a right-angle seam
//   would not), the inner ones at the band corners, the bottom outer one 45° wide under the
//   beam's bottom corner.
// - h_po = −10 (the plate ends 10 along the line below the beam's top): the outer seam of leg
//   a_t = 5 at the plate's top corner P0 + 10·(cos φ, sin φ) = (95, 107), from 135° (up the face)
//   by 90° (into the plate). h_pu = −30 < −t_fu/sin 45° = −24.04: no inner bottom seam; the
//   outer one at the plate's bottom corner (328 − 21, 340 − 21) = (307, 319), from −45° by −90°.
TEST_F(Connection_Parts, MitredBeamFlangeSeamsFollowTheJointLine) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 3, 0, Connection_End_Plate);
  Joint_Side_Rec& s = g.sides[0];
  s.h_po = 20, s.h_pu = 20;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_Beam_Outline(&c);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(89, 97), Grey);    // top outer seam, above the beam
  EXPECT_EQ(P(84, 95), Grey);    // … opening along the joint line
  EXPECT_EQ(P(100, 92), White);  // leg 13 along the beam top ends at x 101
  EXPECT_EQ(P(108, 118), Grey);  // top inner, under the flange
  EXPECT_EQ(P(331, 341), Grey);  // bottom outer, under the beam
  EXPECT_EQ(P(309, 320), Grey);  // bottom inner, over the bottom flange
  // The left side is the mirror image about the face, x ↔ 600 − x.
  std::vector<std::uint32_t> right;
  for (int y = 80; y < 360; ++y)
    for (int x = 60; x < 360; ++x) right.push_back(P(x, y));
  Clear();
  g.sides[1] = s;
  Sketch_Draw_Rec l = Stage_Context(&g, 1, 300, 100);
  Draw_Sketch_Beam_Outline(&l);
  Draw_Sketch_Connection_Welds(&l);
  int differ = 0, i = 0;
  for (int y = 80; y < 360; ++y)
    for (int x = 60; x < 360; ++x) differ += right[i++] != P(600 - x, y);
  EXPECT_EQ(differ, 0);
  // Plate ends inside the beam's depth.
  Clear();
  s.h_po = -10, s.h_pu = -30;
  c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_Beam_Outline(&c);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(93, 107), Grey);   // at the plate's top corner
  EXPECT_EQ(P(84, 95), White);   // nothing above the beam
  EXPECT_EQ(P(108, 118), Grey);  // the top inner seam stays: −24.04 < −10
  EXPECT_EQ(P(307, 321), Grey);  // at the plate's bottom corner
  EXPECT_NE(P(309, 320), Grey);  // no bottom inner seam
  EXPECT_NE(P(331, 341), Grey);
  // A welded corner's half intermediate plate (t 20: 10 on the beam's side, the beam's top
  // corner R(10/cos 45°) = 14 behind the line at (74, 100)) limits no seam.
  Clear();
  s.connection_kind = Connection_Welded;
  g.intermediate_plate.t = 20;
  c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_Beam_Outline(&c);
  EXPECT_EQ(c.px[0], 74);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(70, 95), Grey);
}

// The beam's end on the joint line at 0.5 px/mm: the plate face meets the beam's top at
// 300 − 240/2 + (20/cos 45°)/2 = 194.1 and its bottom at 300 + 14.1: P0.x = 300 − (120 − R(14.14))
// = 194, P1.x = 314 (each mm offset scaled once).
TEST_F(Connection_Parts, MitredBeamEndLiesOnThePlateFaceAtAnyScale) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 3, 0, Connection_End_Plate);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  Draw_Sketch_Beam_Outline(&c);
  EXPECT_EQ(c.px[0], 194);
  EXPECT_EQ(c.py[0], 100);
  EXPECT_EQ(c.px[1], 314);
  EXPECT_EQ(c.py[1], 220);
}

// Haunches under the horizontal end plate, L_v 100, θ_v 30° (h_v = 100·tan 30° = 57.7 → 58 px),
// flange welds a 10, 1 px/mm, right face (400, 100), plate t_p 20 under the beam's 240:
// the right haunch from its root (400, 360) on the plate's lower face down to its foot
// (400, 418) and out to its end (500, 360). At the end the seam between the plate (180°) and
// the haunch flange (210°), leg 10/cos 15° = 10.35 → 10; at the foot between the column face
// (270°) and the flange (30°), opening 120°, leg 10/cos 60° = 20. The column's outer seam under
// that haunch is left out; its inner one at 400 − 17 = 383 (leg 10·√2 = 14, left and down)
// stays.
// - T-joint of the second kind: the beam's second haunch runs left from the far face
//   (160, 360), mirrored: end (60, 360), foot (160, 418); no outer seam at the far face either.
// - Frame corner over the column: one haunch; the far face keeps its outer seam at
//   (160, 360), h_p,o 20 ≥ ℓ = 14.14: left and down under the plate.
TEST_F(Connection_Parts, HaunchSeamsUnderTheHorizontalEndPlate) {
  struct Case {
    int kind;
    bool second_haunch;
  } cases[] = {{Joint_Kind_T_Joint, true}, {Joint_Kind_Frame_Corner, false}};
  for (const Case& k : cases) {
    Clear();
    Joint_Geometry_Rec g = Stage_Joint(k.kind, 2, 0, Connection_End_Plate);
    Joint_Side_Rec& s = g.sides[0];
    s.h_po = 20, s.h_pu = 20, s.end_plate.l = 380;
    for (Weld_Geometry_Rec& w : s.welds) w.a = 10;
    s.beam.beam_haunched = 1, s.beam.L_v = 100, s.beam.theta_v = 30;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100);
    Draw_Sketch_Haunch(&c);
    Draw_Sketch_Connection_Welds(&c);
    EXPECT_EQ(P(494, 362), Grey) << k.kind;       // at the haunch's end
    EXPECT_EQ(P(405, 420), Grey) << k.kind;       // at its foot, outside it
    EXPECT_EQ(P(405, 365), Pale_Blue) << k.kind;  // no outer column seam inside the haunch
    EXPECT_EQ(P(378, 364), Grey) << k.kind;       // the column flange's inner seam
    EXPECT_EQ(P(66, 362), k.second_haunch ? Grey : White) << k.kind;
    EXPECT_EQ(P(155, 420), k.second_haunch ? Grey : White) << k.kind;
    EXPECT_EQ(P(155, 364), k.second_haunch ? Pale_Blue : Grey) << k.kind;
  }
}
