// The members of a side beyond the beam's outline: the haunch with its flange and gusset, the
// triangular ribs, the web panel plates with their weld borders, the flange cleats with their
// bolts, and the system lines and points. The stages run at a hand-set scale and reference
// point, so that every pixel below is the record's millimetres added term by term (R(s·mm)).

#include <cmath>

#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

class Side_Members : public Screen_Test {};

}  // namespace

// Welded I 300 × 150 × 7.1 × 10.7, level, haunch θ_v 10°, L_v 400, t_f,v 12, welded side, at
// 0.5 px/mm from (100, 100): h_v = 400·tan 10° = 70.53; H0 (100, 250), H1 (100, 250 + R(35.27))
// = (100, 285), H2 (100 + R(200), 250) = (300, 250), H4 (100, 285 − R(6.09)) = (100, 279), H3 on
// the perpendicular (300, 250 − R(6.09)) = (300, 244); the gusset (300, 250), (300, 244),
// (300 − R(0.5·12/sin 10°) = R(34.55) = 35, 250) = (265, 250); the beam cut at h/2 + L_v = 550:
// P2 (100 + R(275), 250) = (375, 250), P3 (375, 100). A rolled beam has no gusset and its haunch
// flange ends on the bottom line, H3 = (265, 250).
TEST_F(Side_Members, HaunchWithItsFlangeAndGusset) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_Welded);
  Beam_Member_Rec& b = g.sides[0].beam;
  b.profile = Test_Section(Profile_Class_I, 300, 150, 7.1, 10.7, 0, 0);
  b.beam_haunched = 1, b.theta_v = 10, b.L_v = 400, b.t_f_v = 12;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 100, 100, 0.5);
  Draw_Sketch_Haunch(&c);
  Draw_Sketch_Beam_Outline(&c);
  EXPECT_EQ(c.px[1], 100);
  EXPECT_EQ(c.py[1], 250);
  EXPECT_EQ(c.px[2], 375);
  EXPECT_EQ(c.py[2], 250);
  EXPECT_EQ(c.px[3], 375);
  EXPECT_EQ(c.py[3], 100);
  Clear();
  Draw_Sketch_Haunch(&c);
  Draw_Sketch_Haunch_Gusset(&c);
  EXPECT_EQ(P(120, 260), Pale_Blue);   // the haunch web
  EXPECT_EQ(P(120, 278), Light_Blue);  // its flange between 275.5 and 281.5 at x 120
  EXPECT_EQ(P(120, 290), White);
  EXPECT_EQ(P(100, 283), 0u);          // the haunch's end at the face
  EXPECT_EQ(P(290, 248), Light_Blue);  // the gusset
  EXPECT_EQ(P(290, 242), White);
  // Rolled: no gusset; the flange's end lies along the beam's bottom line.
  Clear();
  b.profile.rolled = 1;
  Draw_Sketch_Haunch(&c);
  Draw_Sketch_Haunch_Gusset(&c);
  EXPECT_EQ(P(290, 248), White);
  EXPECT_EQ(P(290, 251), Light_Blue);
  // The haunch angle equal to the slope is no haunch.
  Clear();
  b.theta_v = 0;
  Draw_Sketch_Haunch(&c);
  EXPECT_EQ(P(120, 260), White);
}

// Ribs b 100, l 150 without a cut-out: the cut is 2.12132·a = 10.6 → R(10.6) = 11 px. At 1 px/mm
// from the face (300, 200) of an HEB 240 beam: the top rib's corner (300, 200), its legs up to
// (300, 50) and along to (400, 200); the bottom rib hangs from (300, 440). A frame corner gets
// only the bottom rib, and so does a T-joint.
TEST_F(Side_Members, RibsBraceTheFlangesAgainstTheFace) {
  for (const int kind : {Joint_Kind_Beam_To_Column, Joint_Kind_Frame_Corner, Joint_Kind_T_Joint}) {
    Clear();
    Joint_Geometry_Rec g = Stage_Joint(kind, 1, 0, Connection_Welded);
    Joint_Side_Rec& s = g.sides[0];
    s.triangular_rib = 1, s.rib_plate.b = 100, s.rib_plate.l = 150;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 200);
    Draw_Sketch_Beam_Outline(&c);
    Clear();
    Draw_Sketch_Ribs(&c);
    EXPECT_EQ(P(310, 150), kind == Joint_Kind_Beam_To_Column ? Light_Grey : White) << kind;
    EXPECT_EQ(P(310, 490), Light_Grey) << kind;
    EXPECT_EQ(P(302, 442), White) << kind;  // the cut-out at the corner
    EXPECT_EQ(P(390, 580), White) << kind;  // beyond the hypotenuse
  }
}

// A column web panel plate 10 × 150 × 200 with the column's stiffener levels y_1 50, d_c 250,
// left side from x_f 10 at 1 px/mm: centred on the clear web, x 10 + R(17) + R(103) = 130, and
// between the levels, y 10 + R(25) + R(150) = 185; its border of 4·√2 = 5.66 (R = 6) px for a
// throat of 4, none for a throat of 10 (not below t − 0.001) or 0.05 (A 0.07 ≤ 0.1).
TEST_F(Side_Members, ColumnWebPanelPlateCarriesItsWeldBorder) {
  struct Case {
    double a;
    std::uint32_t border;
  } cases[] = {{4, Grey}, {10, Pale_Blue}, {0.05, Pale_Blue}};
  for (const Case& k : cases) {
    Clear();
    Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 1, Connection_Welded);
    g.n_web_plates = 1, g.web_plate.t = 10, g.web_plate.b = 150, g.web_plate.l = 200, g.a_web_plate = k.a;
    g.u_st_c = 50, g.d_st_c = 250;
    Init_Screen_Sketch_Context(1, 1);
    Sketch_Draw_Rec c = Stage_Context(&g, 1, 10, 10);
    Draw_Sketch_Column(&c);
    Draw_Sketch_Column_Web_Panel_Plate(&c);
    EXPECT_EQ(P(130, 185), Blue_Grey) << k.a;
    EXPECT_EQ(P(52, 185), k.border) << k.a;
    EXPECT_EQ(P(130, 82), k.border) << k.a;
    EXPECT_EQ(P(46, 185), Pale_Blue) << k.a;
  }
}

// Cleats L 150 × 100 × 10 on the right side at 0.5 px/mm from (300, 200), column flange 17,
// M20 HV with two washers, e_o 40, two rows (e_t 30, p_t 70), face flanges 10.7: the top column
// bolt at y 200 − R(50) + R(20) = 170 from the leg's face 300 + R(5) = 305 to the column
// flange's inner face 300 − R(8.5) = 291; the flange bolts at x 300 + R(75) − R(15) = 360 and
// 360 − R(35) = 325 from 200 − R(5) = 195 through the flange to 200 + R(5.35) = 205; the bottom
// cleat's column bolt at 200 + R(150) + 30 = 380, its flange bolts from 345 to 355.
TEST_F(Side_Members, FlangeCleatsWithTheirBolts) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_Flange_Cleats);
  Joint_Side_Rec& s = g.sides[0];
  s.beam.profile = Test_Section(Profile_Class_I, 300, 150, 7.1, 10.7, 1, 15);
  s.flange_cleat = Test_Section(Profile_Class_Angle, 150, 100, 10, 10, 1, 12);
  s.bolts.d = 20, s.bolts.e = 35.03, s.bolts.t_k = 12.5, s.bolts.t_m = 16, s.bolts.t_p = 4, s.bolts.d_p = 37;
  s.bolts.washers = 2;
  s.e_o = 40, s.n_t = 2, s.e_t = 30, s.p_t = 70;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 200, 0.5);
  Draw_Sketch_Cleats(&c);
  EXPECT_EQ(P(298, 170), Green);
  EXPECT_EQ(P(360, 202), Green);
  EXPECT_EQ(P(325, 202), Green);
  EXPECT_EQ(P(342, 202), White);
  EXPECT_EQ(P(342, 197), Blue_Grey);  // the leg on the flange
  EXPECT_EQ(P(298, 380), Green);
  EXPECT_EQ(P(360, 348), Green);
  EXPECT_EQ(P(342, 348), White);
  // No rows through the flange leg: the column bolts stay.
  Clear();
  s.n_t = 0;
  Draw_Sketch_Cleats(&c);
  EXPECT_EQ(P(360, 202), White);
  EXPECT_EQ(P(298, 170), Green);
}

// The system points of a welded beam on the right of an HEB 240 column at 1 px/mm, face
// (300, 100): the beam point at the face on the beam's axis, z 120 below its top: (300, 220);
// the joint's point on the column's axis, h_c − z_c = 120 left of the face: (180, 220), red; the
// column's points at the stiffener levels 10 and 10 + 200 below the beam top. Each a 5 × 5 dot
// without its corners.
TEST_F(Side_Members, SystemPointsAreDotsOnTheAxes) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 0, Connection_Welded);
  g.u_st_c = 10, g.d_st_c = 200;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100);
  Draw_Sketch_System_Points(&c);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const bool corner = std::abs(dx) == 2 && std::abs(dy) == 2;
      EXPECT_EQ(P(300 + dx, 220 + dy), corner ? White : Blue) << dx << " " << dy;
      EXPECT_EQ(P(180 + dx, 220 + dy), corner ? White : Red) << dx << " " << dy;
    }
  EXPECT_EQ(P(180, 110), Blue);
  EXPECT_EQ(P(180, 310), Blue);
  EXPECT_EQ(P(300, 224), White);
}

// On the settings page a two-sided joint shows one column system line: side 0's when the beams'
// top-edge offset exceeds −0.001, else side 1's; on a connection page each side's pass draws it.
TEST_F(Side_Members, OneColumnSystemLineOnTheSettingsPage) {
  struct Case {
    int page, page_side;
    double offset;
    bool right, left;
  } cases[] = {{1, 2, 0, true, false}, {1, 2, -5, false, true}, {1, 2, 0.0005, true, false}, {0, 1, 0, true, true}};
  for (const Case& k : cases) {
    Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_To_Column, 0, 2, Connection_Welded);
    g.top_edge_offset = k.offset;
    Init_Screen_Sketch_Context(k.page, k.page_side);
    // The column's axis at 300 − 120 = 180 for both faces (300 and 60).
    const auto drawn = [&](int side, int x_f) {
      Clear();
      Sketch_Draw_Rec c = Stage_Context(&g, side, x_f, 100);
      Draw_Sketch_System_Lines(&c);
      int dark = 0;
      for (int y = 20; y < 580; ++y) dark += P(180, y) == 0u;
      return dark > 100;
    };
    EXPECT_EQ(drawn(0, 300), k.right) << k.offset;
    EXPECT_EQ(drawn(1, 60), k.left) << k.offset;
  }
}

// Haunch angles that leave a divisor of no size (θ_v 0 with the haunch flag: t_f,v/sin θ_v and
// t_p/tan θ_v of the stiffeners over the column; θ_v 90° on a level beam: t_f,v/cos δ) leave
// those terms out: every joint kind still draws inside its area.
TEST_F(Side_Members, DivisorsOfNoSizeLeaveTheirTermsOut) {
  for (const double theta_v : {0.0, 90.0})
    for (const int kind : {Joint_Kind_Beam_To_Column, Joint_Kind_Frame_Corner, Joint_Kind_T_Joint})
      for (const int sub_kind : {1, 2}) {
        Joint_Geometry_Rec g = Stage_Joint(kind, sub_kind, 0, Connection_End_Plate);
        for (Joint_Side_Rec& s : g.sides) {
          s.h_po = s.h_pu = 20, s.end_plate.l = 280, s.e_o = 40;
          s.beam.beam_haunched = 1, s.beam.theta_v = theta_v, s.beam.L_v = 300, s.beam.t_f_v = 12;
          s.beam.beam_stiffeners = 1, s.beam.beam_stiffener.t = 10, s.beam.a_st_f_b = 5;
        }
        Init_Screen_Sketch_Context(1, 0);
        Clear();
        const int height = Draw_Joint_Sketch_On_Screen(20, 30, 620, 530, 0.0, &g);
        EXPECT_GE(height, 0);
        EXPECT_LE(height, 500);
        for (int y = 0; y < 600; y += 5) ASSERT_EQ(P(640, y), White) << theta_v << kind << sub_kind;
        for (int x = 0; x < 640; x += 5) ASSERT_EQ(P(x, 580), White) << theta_v << kind << sub_kind;
      }
}

// The left beam's column point of a two-sided T-joint lies the beams' offset higher, less the end
// plates' drops along their slopes: right plate 20 on a beam of 10°, left plate level, offset 30:
// v = 30 − 20·tan 10° = 26.47, so with the levels 50 and 150 the point stands at
// 100 + R(50 + 150 − 26.47) = 100 + R(173.53) = 274 below the left face, x 100 + R(z_c 120) = 220.
TEST_F(Side_Members, TJointColumnPointAllowsForTheEndPlatesDrops) {
  Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_T_Joint, 1, 2, Connection_End_Plate);
  g.sides[0].beam.beam_inclined = 1, g.sides[0].beam.theta_b = 10;
  g.top_edge_offset = 30, g.u_st_c = 50, g.d_st_c = 150;
  Init_Screen_Sketch_Context(1, 2);
  Sketch_Draw_Rec c = Stage_Context(&g, 1, 100, 100);
  Draw_Sketch_System_Points(&c);
  EXPECT_EQ(P(220, 274), Blue);
  EXPECT_EQ(P(220, 270), White);
}

namespace {

using namespace sketch_stage;

// The beams' system line of a welded splice runs through the beam's centroid (HEB 240: z_s 120
// below the top at 100, so at 220), on whichever side of the intermediate plate the page shows,
// though the joint still holds the splice plates of an earlier choice (8 mm outer plates); the
// splice's own page draws it with the second half's section not worked out (it takes the first's).
TEST_F(Screen_Test, WeldedSpliceSystemLineRunsThroughTheCentroid) {
  for (const int side : {0, 1}) {
    Joint_Geometry_Rec g = Stage_Joint(Joint_Kind_Beam_Splice, 0, 0, Connection_Welded);
    g.intermediate_plate.t = 20, g.h_zw_o = g.h_zw_u = 20;
    g.splice_sets[0].has_plates = 1, g.splice_sets[0].outer_plate.t = 8;
    if (side == 0) g.sides[1].beam.profile.z_s = 0;
    Init_Screen_Sketch_Context(0, side);
    Clear();
    const int x_f = side == 0 ? 300 : 500;
    Sketch_Draw_Rec c = Stage_Context(&g, side, x_f, 100);
    Draw_Sketch_System_Lines(&c);
    int row = -1, dark = 0;
    for (int y = 20; y < 580; ++y) {
      int on_row = 0;
      for (int k = 20; k < 180; ++k) on_row += P(x_f + (side == 0 ? k : -k), y) == 0u;
      if (on_row > dark) dark = on_row, row = y;
    }
    EXPECT_GT(dark, 40) << side;
    EXPECT_NEAR(row, 220, 1) << side;
  }
}

}  // namespace
