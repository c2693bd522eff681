// The members of the joint sketch's elevation: the column's stiffener levels and its diagonal
// stiffener, the mitred frame corner's column top and beam end on the joint line, the second
// beam of a splice at its own level and the block plate at the end of a beam over the column.
// The stages run at 1 px/mm on a hand-set reference point, so that every pixel position below
// is the record's millimetres added term by term.

#include <cmath>
#include <vector>

#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

constexpr double Pi = 3.14159265358979323846;

class Elevation_Members : public Screen_Test {};

}  // namespace

// Left side (the column right of its face x_f = 10): stiffeners from x_a = 10 + 17 = 27 across
// the clear web 240 − 2·17 = 206 to 233. The first level lies y_1 = 50 below the beam's top
// (y = 60), the second d_c = 200 further (260), the further offsets 100 (160) and 0.4 (R(0.4) = 0:
// none); each 10 thick, ±5 about its level.
TEST_F(Elevation_Members, ColumnStiffenersStandAtEveryLevelOfTheJoint) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 1, Connection_Welded);
  g.column_stiffeners = 1, g.column_stiffener.t = 10;
  g.u_st_c = 50, g.d_st_c = 200, g.d_sto_c = 100, g.d_stu_c = 0.4;
  Init_Screen_Sketch_Context(1, 1);
  Sketch_Draw_Rec c = Stage_Context(&g, 1, 10, 10);
  Draw_Sketch_Column(&c);
  Draw_Sketch_Column_Stiffeners(&c);
  for (const int y : {56, 64, 156, 164, 256, 264}) EXPECT_EQ(P(130, y), Light_Grey) << y;
  for (const int y : {30, 110, 210, 300}) EXPECT_EQ(P(130, y), Pale_Blue) << y;
  EXPECT_EQ(P(130, 55), 0u);  // the stiffener's edge
  EXPECT_EQ(P(236, 60), Light_Blue);  // the far flange, 233 … 250, left uncovered
}

// Frame corner, left side: levels 60 and 210, the diagonal of t_d 10 and l_d = √(206² + 150²) =
// 254.8 at α_d = atan(150/206) = 36.06° about ((27 + 233)/2, (2·210 − 150)/2) = (130, 135). It
// runs from the near flange at the lower level up to the far flange at the upper one: its
// half length 127 reaches (130 ∓ 102.7, 135 ± 74.8).
TEST_F(Elevation_Members, DiagonalStiffenerRunsFromTheInnerToTheOuterCorner) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 1, 1, Connection_Welded);
  g.column_stiffeners = 2, g.diagonal_stiffeners = 1, g.column_stiffener.t = 10;
  g.u_st_c = 50, g.d_st_c = 150;
  g.alpha_d = std::atan(150.0 / 206.0) * 180 / Pi;
  g.diagonal_stiffener.t = 10, g.diagonal_stiffener.l = std::sqrt(206.0 * 206 + 150 * 150);
  Init_Screen_Sketch_Context(1, 1);
  Sketch_Draw_Rec c = Stage_Context(&g, 1, 10, 10);
  Draw_Sketch_Column(&c);
  Draw_Sketch_Column_Stiffeners(&c);
  EXPECT_EQ(P(130 - 80, 135 + 58), Light_Grey);
  EXPECT_EQ(P(130 + 80, 135 - 58), Light_Grey);
  EXPECT_EQ(P(130 - 80, 135 - 58), Pale_Blue);  // not the other diagonal
  EXPECT_EQ(P(130 + 80, 135 + 58), Pale_Blue);
  // Without the derived flag (a joint kind that has none) there is no diagonal.
  Clear();
  g.diagonal_stiffeners = 0;
  Draw_Sketch_Column(&c);
  Draw_Sketch_Column_Stiffeners(&c);
  EXPECT_EQ(P(130 - 80, 135 + 58), Pale_Blue);
}

// Mitred corner of two HEB 240, level, end plates t_p 20, right side at the face (300, 100):
// the joint line runs from the inner corner (300, 340) to the outer one (60, 100): φ =
// atan(240/240) = 45°. The beam end lies t' = 20/cos(90° − 45°) = 28.28 along the beam behind
// it: P0 = (300 − (240 − R(28.28)), 100) = (88, 100), P1 = (300 + 28, 340); the column top drops
// R(20/cos 45°) = 28 below it: (300, 368) … (60, 128). Between them the plates' gap stays empty.
// The top band ends on the line: B1 = P0 + (R(17·k), R(17) − 0) with k = cos φ/cos(90° − φ) = 1.
TEST_F(Elevation_Members, MitredCornerEndsColumnAndBeamOnTheJointLine) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 3, 0, Connection_End_Plate);
  g.sides[0].end_plate.t = 20;
  EXPECT_NEAR(Sketch_Mitre_Angle(&g, 0), Pi / 4, 1e-12);
  Init_Screen_Sketch_Context(1, 0);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_Column(&c);
  Draw_Sketch_Beam_Outline(&c);
  Draw_Sketch_Beam_Bands_And_Lines(&c);
  EXPECT_EQ(c.px[0], 88);
  EXPECT_EQ(c.py[0], 100);
  EXPECT_EQ(c.px[1], 328);
  EXPECT_EQ(c.py[1], 340);
  EXPECT_EQ(P(150, 300), Pale_Blue);   // column web below its top at y = 128 + 90 = 218
  EXPECT_EQ(P(150, 200), White);       // the plates' gap: left of the beam end (x 188 at y 200)
  EXPECT_EQ(P(200, 200), Pale_Blue);   // the beam's web
  EXPECT_EQ(P(120, 108), Light_Blue);  // the top band reaches the joint line
  EXPECT_EQ(P(150, 190), White);
  // Beams of unequal depth: the line still joins the two corners (a beam of 300 on the 240
  // column: atan(300/240)).
  g.sides[0].beam.profile.h = 300;
  EXPECT_NEAR(Sketch_Mitre_Angle(&g, 0), std::atan(300.0 / 240.0), 1e-12);
  // The left side is the mirror image about the face, x ↔ 600 − x.
  g.sides[0].beam.profile.h = 240;
  std::vector<std::uint32_t> right;
  for (int y = 90; y < 420; ++y)
    for (int x = 40; x < 420; ++x) right.push_back(P(x, y));
  Clear();
  g.side = 1;
  g.sides[1] = g.sides[0];
  Init_Screen_Sketch_Context(1, 1);
  Sketch_Draw_Rec l = Stage_Context(&g, 1, 300, 100);
  Draw_Sketch_Column(&l);
  Draw_Sketch_Beam_Outline(&l);
  Draw_Sketch_Beam_Bands_And_Lines(&l);
  int differ = 0, i = 0;
  for (int y = 90; y < 420; ++y)
    for (int x = 40; x < 420; ++x) differ += right[i++] != P(600 - x, y);
  EXPECT_EQ(differ, 0);
}

// A beam splice with splice plates but no top plate: the second beam's top lies the offset
// between the beams' tops lower, z_s,0 − z_s,1 + the axis offset = 120 − 120 − 20 = −20, i.e.
// 20 px above the first one's.
TEST_F(Elevation_Members, SecondBeamOfASpliceKeepsItsOwnLevel) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_Splice, 0, 2, Connection_Splice_Plates);
  g.splice_offset = -20;
  Init_Screen_Sketch_Context(1, 2);
  Sketch_Draw_Rec right = Stage_Context(&g, 0, 300, 100), left = Stage_Context(&g, 1, 300, 100);
  Draw_Sketch_Beam_Outline(&right);
  Draw_Sketch_Beam_Outline(&left);
  EXPECT_EQ(right.py[0], 100);
  EXPECT_EQ(left.py[0], 80);
  EXPECT_EQ(left.py[1], 80 + 240);
  // With a top plate both beams start under it.
  g.splice_sets[0].has_plates = 1, g.splice_sets[0].outer_plate.t = 12;
  Sketch_Draw_Rec covered = Stage_Context(&g, 1, 300, 100);
  Draw_Sketch_Beam_Outline(&covered);
  EXPECT_EQ(covered.py[0], 112);
}

// Beam over the column top of a frame corner with an end plate (h_p,o 20, the beam cut
// upright) and the block plate t_z 15: the beam end moves h_c + h_p,o = 260 beyond the face
// (400 → 140); the plate hangs from 140 inward by t_z to 125, from R(17/2) = 9 below the top
// (100) to 9 above the bottom (340).
TEST_F(Elevation_Members, BlockPlateStandsAtTheEndOfABeamOverTheColumn) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Frame_Corner, 2, 0, Connection_End_Plate);
  g.sides[0].h_po = 20, g.sides[0].stiffener_orientation = 1;
  g.head_plate.t = 15;
  Init_Screen_Sketch_Context(1, 0);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 400, 100);
  Draw_Sketch_Beam_Outline(&c);
  EXPECT_EQ(c.px[0], 140);
  EXPECT_EQ(P(132, 200), Light_Grey);
  EXPECT_EQ(P(132, 105), White);
  EXPECT_EQ(P(150, 200), Pale_Blue);
  EXPECT_EQ(P(125, 200), 0u);
  // Without the block's plate the beam end stays open.
  Clear();
  g.head_plate.t = 0;
  c = Stage_Context(&g, 0, 400, 100);
  Draw_Sketch_Beam_Outline(&c);
  EXPECT_EQ(P(132, 200), White);
}
