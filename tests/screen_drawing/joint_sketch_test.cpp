// The joint sketch on screen: the scale fitting, the profile check with its failure text and
// the column, beam and weld stages, checked against positions worked out by hand from the
// fitting rules (scale s = usable pixels / drawing extent, px = R(s·mm) term by term).
#include "screen_drawing/screen_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/screen_pixels.h"
#include "fixtures/steel_sections.h"
#include "foundation/code_page.h"
#include "platform/window_drawing.h"
#include "profiles/profile_validation.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "screen_drawing/sketch_stage_fixture.h"
#include "sheetkit/ui_palette.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Highlight = 0xFFFFE1, Pale_Blue = 0xD5D5FF, Light_Blue = 0xC4C4FF,
                        Grey = 0x828282, Red = 0xFF0000;
constexpr double Pi = 3.14159265358979323846;

Steel_Profile_Rec Rolled(int profile_class, double h, double b, double t_w, double t_f, double r) {
  return Test_Section(profile_class, h, b, t_w, t_f, 1, r);
}

// A library profile of a class the joint sketch cannot take, its name field full to the end.
Steel_Profile_Rec Library_Tube(const char* name) {
  Steel_Profile_Rec p = Rolled(Profile_Class_Tube, 100, 100, 5, 5, 0);
  p.source = Profile_Source_Library;
  std::memset(p.name, ' ', sizeof p.name);
  std::memcpy(p.name, name, std::strlen(name));
  return p;
}

// Right-only welded beam-to-column joint: column HEB 240 (t_f 17), beam IPE 300 (t_f 10.7),
// throats 4, the column running on above the beam (e'1 = 0).
Joint_Geometry_Rec Welded_Joint(int side_field) {
  Joint_Geometry_Rec g{};
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = side_field;
  g.column = Rolled(Profile_Class_H, 240, 240, 10, 17, 21);
  for (Joint_Side_Rec& s : g.sides) {
    s.beam.profile = Rolled(Profile_Class_I, 300, 150, 7.1, 10.7, 15);
    s.connection_kind = Connection_Welded;
    for (Weld_Geometry_Rec& w : s.welds) w.a = 4;
  }
  return g;
}

class Joint_Sketch : public sketch_stage::Screen_Test {};

using sketch_stage::P;

}  // namespace

// By hand, general-settings page: h_c 240, stub 240 ≥ √2·4, side width w + h_c = 240 + 240 = 480;
// above = h_c/2 = 120 (the column runs on), depth 300, allowance √2·4 = 5.657 (no intermediate
// plate), below h_c/2 = 120: H = 545.657. Area (0, 0, 420, 460): sx = 400/480, sy = 440/H =
// 0.806367; sy governs, x1 → 20 + R(480·sy) = 20 + R(387.06) = 407, the height 460 is returned.
// x_ref = 10 + R(240·sy) = 204, y_t = 10 + R(120·sy) = 107.
TEST_F(Joint_Sketch, RightOnlyWeldedJointOnTheSettingsPage) {
  Joint_Geometry_Rec g = Welded_Joint(0);
  Init_Screen_Sketch_Context(1, 0);
  ASSERT_EQ(Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, &g), 460);
  EXPECT_NEAR(Sketch_Fit.W, 480, 1e-9);
  EXPECT_NEAR(Sketch_Fit.H, 120 + 300 + std::sqrt(2.0) * 4 + 120, 1e-9);
  EXPECT_NEAR(Sketch_Fit.scale, 440 / 545.656854, 1e-6);
  EXPECT_EQ(Sketch_Fit.x_ref, 204);
  EXPECT_EQ(Sketch_Fit.y_t[0], 107);
  EXPECT_NEAR(Sketch_Side_Extents[0].stub_length, 240, 1e-9);
  EXPECT_EQ(P(405, 455), Highlight);  // the background of the reduced area
  EXPECT_EQ(P(410, 200), White);      // beyond x1 = 407
  // Column from x_f = 204 to 204 − R(240·s) = 10, its face flange 204 − R(17·s) = 190 … 204.
  EXPECT_EQ(P(100, 200), Pale_Blue);
  EXPECT_EQ(P(197, 400), Light_Blue);
  EXPECT_EQ(P(204, 400), 0u);
  EXPECT_EQ(P(100, 12), Pale_Blue);  // the column runs to the top margin: no top line
  // Beam (204, 107) … (204 + R(240·s), 107 + R(300·s)) = (398, 349); bands R(10.7·s) = 9 thick.
  EXPECT_EQ(P(300, 200), Pale_Blue);
  EXPECT_EQ(P(300, 111), Light_Blue);
  EXPECT_EQ(P(300, 345), Light_Blue);
  EXPECT_EQ(P(300, 107), 0u);        // the top line
  EXPECT_EQ(P(300, 116), 0u);        // the inner edge of the top band
  EXPECT_EQ(P(401, 200), Highlight);  // the far end stays open beyond the drawn length
  // The top weld: leg R(s·4/cos 45°) = R(4.56) = 5 px above the flange against the column face.
  EXPECT_EQ(P(205, 105), Grey);
  EXPECT_EQ(P(205, 99), Highlight);
}

// On a connection page the front view adds the gap h_c/2 = 120 and F0 = max(240, 150) = 240:
// W = 840, sx = 400/840 governs and y1 → 20 + R(545.657·400/840) = 20 + R(259.84) = 280.
TEST_F(Joint_Sketch, ConnectionPageMakesRoomForTheFrontView) {
  Joint_Geometry_Rec g = Welded_Joint(0);
  Init_Screen_Sketch_Context(0, 0);
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, &g), 280);
  EXPECT_NEAR(Sketch_Fit.W, 840, 1e-9);
  EXPECT_NEAR(Sketch_Fit.F0, 240, 1e-9);
  EXPECT_EQ(P(200, 285), White);
}

// A left-only joint is the mirror image of the right-only one, x ↔ 408 − x (the reference line
// stays at 204); the area itself, 0 … 407, is compared where both images have it. A 2-px system
// line grows to one side of its axis, so a black pixel may stand 1 px off its mirror place.
TEST_F(Joint_Sketch, LeftOnlyJointIsTheMirrorImage) {
  Joint_Geometry_Rec right = Welded_Joint(0), left = Welded_Joint(1);
  Init_Screen_Sketch_Context(1, 0);
  ASSERT_EQ(Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, &right), 460);
  std::vector<std::uint32_t> a;
  for (int y = 0; y <= 460; ++y)
    for (int x = 0; x <= 408; ++x) a.push_back(P(x, y));
  Clear();
  Init_Screen_Sketch_Context(1, 1);
  ASSERT_EQ(Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, &left), 460);
  const auto right_at = [&](int x, int y) { return x < 0 || x > 408 ? White : a[y * 409 + x]; };
  int differ = 0;
  for (int y = 0; y <= 460; ++y)
    for (int x = 1; x <= 407; ++x) {
      const std::uint32_t r = right_at(x, y), l = P(408 - x, y);
      if (r == l) continue;
      const bool line_shift = (r == 0u && (P(407 - x, y) == 0u || P(409 - x, y) == 0u)) ||
                              (l == 0u && (right_at(x - 1, y) == 0u || right_at(x + 1, y) == 0u));
      differ += !line_shift;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(P(320, 200), Pale_Blue);  // the column now right of the face
  EXPECT_EQ(P(100, 200), Pale_Blue);  // the beam to the left
}

// On the right side's connection page of a two-sided joint the left beam is left out.
TEST_F(Joint_Sketch, ConnectionPageOfATwoSidedJointDrawsOnlyItsSide) {
  Joint_Geometry_Rec g = Welded_Joint(2);
  Init_Screen_Sketch_Context(1, 2);
  ASSERT_GT(Draw_Joint_Sketch_On_Screen(0, 0, 700, 460, 0.0, &g), 0);
  const int x_f_left = Sketch_Fit.x_f[1], y_mid = Sketch_Fit.y_t[1] + 100;
  EXPECT_EQ(P(x_f_left - 20, y_mid), Pale_Blue);
  Clear();
  Init_Screen_Sketch_Context(0, 0);
  ASSERT_GT(Draw_Joint_Sketch_On_Screen(0, 0, 700, 460, 0.0, &g), 0);
  EXPECT_EQ(P(Sketch_Fit.x_f[1] - 20, Sketch_Fit.y_t[1] + 100), Highlight);
  EXPECT_EQ(P(Sketch_Fit.x_f[0] + 20, Sketch_Fit.y_t[0] + 100), Pale_Blue);
}

// Each connection page of a two-sided joint draws the other side first and its own side last,
// so that the column the other side draws again never covers the page's side: its system point
// (red, where the beam's system line meets the column's) shows on the right page as on the left.
TEST_F(Joint_Sketch, ConnectionPageOfATwoSidedJointDrawsItsOwnSideOnTop) {
  Joint_Geometry_Rec g = Welded_Joint(2);
  for (const int side : {0, 1}) {
    Clear();
    Init_Screen_Sketch_Context(0, side);
    ASSERT_GT(Draw_Joint_Sketch_On_Screen(0, 0, 700, 460, 0.0, &g), 0);
    int red = 0;
    for (int y = 0; y <= 460; ++y)
      for (int x = 0; x <= 700; ++x) red += P(x, y) == Red;
    EXPECT_GT(red, 0) << "side " << side;
  }
}

TEST_F(Joint_Sketch, ClassesTheConnectionCannotTakeShowTheFailureText) {
  // A two-sided beam splice whose beams are both library tubes: both names, 40 px lower.
  Joint_Geometry_Rec g = Welded_Joint(2);
  g.kind = Joint_Kind_Beam_Splice;
  g.sides[0].beam.profile = Library_Tube("RO 100x5");
  g.sides[1].beam.profile = Library_Tube("RO 200x8");
  Init_Screen_Sketch_Context(1, 2);
  Record_Drawn_Texts(1);
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(10, 20, 420, 460, 0.0, &g), 0);
  ASSERT_EQ(Drawn_Texts().size(), 2u);
  EXPECT_EQ(Drawn_Texts()[0].bytes, "Der Anschluss kann mit diesem Profil nicht ausgeführt werden"_cp);
  EXPECT_EQ(Drawn_Texts()[0].bytes.size(), 60u);
  EXPECT_EQ(Drawn_Texts()[0].colour, static_cast<int>(Red));
  EXPECT_EQ(Drawn_Texts()[0].font, 4097);
  EXPECT_EQ(Drawn_Texts()[1].bytes, "RO 100x5, RO 200x8");
  EXPECT_EQ(Drawn_Texts()[1].y, Drawn_Texts()[0].y + 40);
  EXPECT_EQ(Current_RFont(), 4096);
  EXPECT_EQ(P(200, 300), White);  // no background
  // Names that fill their whole 40-byte field (no zero) are cut at the field, and the
  // collection stays inside its 84 bytes.
  std::memset(g.sides[0].beam.profile.name, 'A', sizeof g.sides[0].beam.profile.name);
  std::memset(g.sides[1].beam.profile.name, 'B', sizeof g.sides[1].beam.profile.name);
  Record_Drawn_Texts(1);
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(10, 20, 420, 460, 0.0, &g), 0);
  EXPECT_EQ(std::string(Sketch_Failure_Names), std::string(40, 'A') + ", " + std::string(40, 'B'));
  // With a column only the column and the left member are tested: a right beam of a class
  // that is not allowed is still drawn.
  Joint_Geometry_Rec column_joint = Welded_Joint(0);
  column_joint.sides[0].beam.profile = Library_Tube("RO 100x5");
  Record_Drawn_Texts(1);
  EXPECT_GT(Draw_Joint_Sketch_On_Screen(10, 20, 420, 460, 0.0, &column_joint), 0);
  EXPECT_TRUE(Drawn_Texts().empty());
  Record_Drawn_Texts(0);
}

TEST_F(Joint_Sketch, AreasWithoutRoomAndMembersWithoutExtentDrawNothing) {
  Joint_Geometry_Rec g = Welded_Joint(0);
  Init_Screen_Sketch_Context(1, 0);
  // 20 px or less: the margins leave no room (the scale would turn negative).
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(100, 100, 120, 400, 0.0, &g), 0);
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(100, 100, 400, 80, 0.0, &g), 0);
  EXPECT_EQ(P(110, 110), White);
  // A beam splice of beams without depth has no extent.
  Joint_Geometry_Rec empty = Welded_Joint(0);
  empty.kind = Joint_Kind_Beam_Splice;
  for (Joint_Side_Rec& s : empty.sides) s.beam.profile = Steel_Profile_Rec{}, s.welds[1].a = 0, s.welds[0].a = 0;
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, &empty), 0);
  EXPECT_EQ(P(200, 200), White);
  EXPECT_EQ(Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, nullptr), 0);
  // A beam standing upright (slope 90°): the terms divided by cos θ are left out, nothing
  // overflows.
  Joint_Geometry_Rec upright = Welded_Joint(0);
  upright.sides[0].beam.beam_inclined = 1;
  upright.sides[0].beam.theta_b = 90;
  Draw_Joint_Sketch_On_Screen(0, 0, 420, 460, 0.0, &upright);
}

TEST(Joint_Sketch_Context, OverridesAreKeptPerSideAndOtherSidesIgnored) {
  Steel_Profile_Rec p = Rolled(Profile_Class_I, 300, 150, 7.1, 10.7, 15);
  Set_Sketch_Side_Override(0, 12.5, 1, &p, 99);
  EXPECT_EQ(Sketch_Override_Value[0], 12.5);
  ASSERT_EQ(Sketch_Override_Profile[0], &Sketch_Override_Profiles[0]);
  EXPECT_EQ(Sketch_Override_Profiles[0].h, 300);
  EXPECT_EQ(Sketch_Override_Length[0], 0);
  Set_Sketch_Side_Override(1, 3, 1, nullptr, 77);
  EXPECT_EQ(Sketch_Override_Profile[1], nullptr);
  EXPECT_EQ(Sketch_Override_Length[1], 77);
  Set_Sketch_Side_Override(2, 1, 0, nullptr, 1);
  Set_Sketch_Side_Override(-1, 1, 0, nullptr, 1);
  EXPECT_EQ(Sketch_Override_Value[1], 3);
  EXPECT_EQ(Init_Screen_Sketch_Context(0, 1), 1);
  EXPECT_EQ(Sketch_Colours_Ready, 1);
  EXPECT_EQ(Sketch_Page_Flag, 0);
}

namespace {

// The weld stage of one side at 2 px/mm, the beam's top at the face (100, 100), horizontal.
Sketch_Draw_Rec Weld_Context(Joint_Geometry_Rec* g, int side) {
  Sketch_Draw_Rec c{};
  c.g = g;
  c.s = 2;
  c.kind = g->kind;
  c.has_column = g->kind != Joint_Kind_Beam_Splice;
  c.side_field = g->side;
  c.side = side;
  c.d = side == 0 ? 1 : -1;
  c.kappa = 1;
  c.x_f = 100, c.y_t = c.y_t_beam = 100;
  c.px[0] = 100, c.py[0] = 100;
  c.grey = UI_Grey130;
  return c;
}

}  // namespace

// The top outer seam against an end plate, a_t 5, at 2 px/mm. h_po 20: ℓ = 5/cos 45° = 7.07 mm
// ≤ 20, the triangle of leg R(14.14) = 14 above the flange (start 0, sweep 90°). h_po 0: ℓ > 0,
// so ℓ = a = 5 (leg 10) over the flange end, pointing down (start 270°). h_po −5: at the plate's
// top corner R(2·5) = 10 px below the beam top, pointing up and left.
TEST_F(Joint_Sketch, EndPlateTopSeamFollowsThePlateProjection) {
  Joint_Geometry_Rec g = Welded_Joint(0);
  Joint_Side_Rec& s = g.sides[0];
  s.connection_kind = Connection_End_Plate;
  s.welds[0].a = 5, s.welds[2].a = 0;
  s.h_pu = 50;
  struct Case {
    double h_po;
    int grey_x, grey_y, clear_x, clear_y;
  } cases[] = {{20, 103, 97, 103, 103}, {0, 103, 103, 103, 97}, {-5, 97, 107, 103, 97}};
  for (const Case& k : cases) {
    Clear();
    s.h_po = k.h_po;
    Sketch_Draw_Rec c = Weld_Context(&g, 0);
    Draw_Sketch_Connection_Welds(&c);
    EXPECT_EQ(P(k.grey_x, k.grey_y), Grey) << k.h_po;
    EXPECT_NE(P(k.clear_x, k.clear_y), Grey) << k.h_po;
  }
  // h_po 20: the leg is 14 px, not 10.
  Clear();
  s.h_po = 20;
  Sketch_Draw_Rec c = Weld_Context(&g, 0);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(101, 89), Grey);
  // The left side draws the mirror image about the face.
  Clear();
  Sketch_Draw_Rec l = Weld_Context(&g, 1);
  g.sides[1] = s;
  Draw_Sketch_Connection_Welds(&l);
  EXPECT_EQ(P(97, 97), Grey);
  EXPECT_NE(P(103, 97), Grey);
}

// Butt welds of a welded beam splice, a 10 at 2 px/mm: partial penetration a V of two legs
// R(2·10) = 20 at the flange's outer face; full penetration a double V of half legs (10 px).
TEST_F(Joint_Sketch, ButtWeldsOfABeamSpliceAreVsOfTheirPenetration) {
  Joint_Geometry_Rec g = Welded_Joint(0);
  g.kind = Joint_Kind_Beam_Splice;
  Joint_Side_Rec& s = g.sides[0];
  s.welds[0].a = s.welds[2].a = 10;
  Sketch_Draw_Rec c = Weld_Context(&g, 0);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(95, 105), Grey);   // both halves of the V under the top corner
  EXPECT_EQ(P(105, 105), Grey);
  EXPECT_EQ(P(102, 115), Grey);  // 15 px deep: a leg of 20
  EXPECT_NE(P(102, 122), Grey);
  Clear();
  s.full_penetration = 1;
  c = Weld_Context(&g, 0);
  Draw_Sketch_Connection_Welds(&c);
  EXPECT_EQ(P(102, 105), Grey);
  EXPECT_NE(P(102, 112), Grey);  // the outer V ends at 10 px
  // The inner V stands on the flange's inner face R(2·10.7) = 21 px lower, pointing up.
  EXPECT_EQ(P(103, 119), Grey);
  EXPECT_NEAR(Sketch_Weld_Leg(4, Pi / 2), 4 * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Sketch_Weld_Leg(4, Pi), 0);  // a straight opening has no fillet
}

// Every joint kind and sub-kind with every connection kind, on both pages and for every side
// field, level, inclined and haunched: the sketch stays inside its area and returns no more
// than the area's height plus the 40 px that mitred corners and end-plate splices add.
TEST_F(Joint_Sketch, EveryVariantStaysInsideItsArea) {
  for (int kind = 0; kind <= 3; ++kind)
    for (int sub_kind = 0; sub_kind <= 3; ++sub_kind)
      for (int connection = 0; connection <= 3; ++connection)
        for (int side_field = 0; side_field <= 2; ++side_field)
          for (int page = 0; page <= 1; ++page)
            for (int shape = 0; shape < 3; ++shape) {
              Joint_Geometry_Rec g = Welded_Joint(side_field);
              g.kind = kind, g.sub_kind = sub_kind;
              g.head_plate.t = 15, g.intermediate_plate.t = 12, g.intermediate_plate.b = 200;
              g.column_stiffeners = 1, g.column_stiffener.t = 10, g.d_sto_c = 20, g.d_st_c = 280, g.a_st_f_c = 5;
              g.top_edge_offset = 40;
              for (Joint_Side_Rec& s : g.sides) {
                s.connection_kind = connection;
                s.end_plate.t = 20, s.end_plate.b = 200, s.end_plate.l = 450, s.h_po = 60, s.h_pu = 20;
                s.flange_cleat = Rolled(Profile_Class_Angle, 100, 100, 10, 10, 12);
                s.g_a = 10, s.e_1_prime = 50 * (kind == 0), s.e_o = 40;
                s.beam.beam_inclined = shape >= 1, s.beam.theta_b = shape == 1 ? 8 : -6;
                s.beam.beam_haunched = shape == 2, s.beam.theta_v = 25, s.beam.L_v = 600, s.beam.t_f_v = 12;
                s.beam.haunch_both_sides = side_field == 2;
              }
              g.splice_gap = 10;
              Init_Screen_Sketch_Context(page, side_field == 2 && page == 0 ? 1 : side_field);
              Clear();
              const int height = Draw_Joint_Sketch_On_Screen(20, 30, 620, 530, 0.0, &g);
              ASSERT_GE(height, 0);
              ASSERT_LE(height, 500 + 40) << kind << sub_kind << connection << side_field << page << shape;
              // Nothing beyond the area's right edge or below the extra 40 px.
              for (int y = 0; y < 600; y += 7) ASSERT_EQ(P(640, y), White) << kind << sub_kind << connection << side_field << page << shape << " y " << y;
              for (int x = 0; x < 640; x += 7) ASSERT_EQ(P(x, 590), White) << kind << sub_kind << connection;
            }
}
