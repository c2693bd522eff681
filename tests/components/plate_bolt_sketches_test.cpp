#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "components/component_sketches.h"
#include "sketches/fastener_drawings.h"
#include "sketches/sketch_test_support.h"

namespace {

using namespace sketch_test;

// A filled triangle with a corner at the point: a root radius or weld section there.
bool Has_Corner(const std::vector<Picture_Record>& all, double x, double y) {
  for (const Picture_Record& r : all)
    if (r.kind == 18 && r.v.size() == 7)
      for (int i = 0; i < 3; ++i)
        if (Near(r.v[1 + 2 * i], x, 1e-3) && Near(r.v[2 + 2 * i], y, 1e-3)) return true;
  return false;
}

// End plate 20 × 200 × 400 with two rows of M20 at e1 50 and pitch 80, extended by 80 beyond the
// tension flange; beam 300 with flanges 10, welds 5 (flanges) and 4 (web); column flange 15 × 200.
Gk5_Rec Gk5_Plate() {
  Gk5_Rec r{};
  r.end_plate.t = 20, r.end_plate.b = 200, r.end_plate.l = 400, r.n_rows = 2, r.bolts = M20(), r.e_1 = 50;
  r.p[0] = 80, r.h_b = 300, r.t_fb = r.t_fb2 = 10, r.t_wb = 7, r.a_f = r.a_f2 = 5, r.a_w = 4, r.h_pu = 80;
  r.b_fc = 200, r.t_fc = 15, r.n_sr = 2, r.b_b = 150, r.n_bolts[0] = r.n_bolts[1] = 2;
  return r;
}

struct Gk5_Case {
  const char* name;
  void (*change)(Gk5_Rec&);
  double xF, arrow_y;
  int labels, flange_welds;  // size labels, "a5" weld symbols
  double outer_weld_y;
  bool second_flange;
};

// At origin 0, scale 50: half width (340 + 15 + 20)/2 = 187.5, so xF = −187.5 + 15 + 180 = 7.5,
// the plate's face xP = 27.5; the plate's edge at e = 35.03, rows at 85.03 and 165.03, the tension
// flange's outer face at 115.03; arrows L = 0.4·200 = 80 at 85.03 + 40 with tips 0.1·200 + 80
// outside the column face and the plate. With t_fc ≤ 0.1 the flange is 0.05·200 = 10 thick and
// the half width 185.
TEST(Plate_Bolt_Sketches, End_Plate) {
  const std::vector<Gk5_Case> cases = {
      {"two rows", [](Gk5_Rec&) {}, 7.5, 125.03, 2, 2, 115.03, true},
      {"one row", [](Gk5_Rec& r) { r.n_rows = 1; }, 7.5, 85.03, 1, 2, 115.03, true},
      {"flush plate ending in the flange", [](Gk5_Rec& r) { r.h_pu = -5; }, 7.5, 125.03, 2, 2, 35.03, true},
      {"last row at the free edge", [](Gk5_Rec& r) { r.last_row_at_edge = 1; }, 7.5, 125.03, 2, 1, 115.03, false},
      {"no column flange thickness", [](Gk5_Rec& r) { r.t_fc = 0; }, 5, 125.03, 2, 2, 115.03, true},
      {"user size", [](Gk5_Rec& r) { r.bolts.user_dimensions = 1; }, 7.5, 125.03, 0, 2, 115.03, true},
  };
  for (const Gk5_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gk5_Rec r = Gk5_Plate();
    c.change(r);
    const Drawing d = Draw([&](FILE* f) { Gk5_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
    const double xP = c.xF + 20;
    EXPECT_TRUE(Has_Arrow_X(d.records, c.xF - 100, c.arrow_y, -80, 1e-3));
    EXPECT_TRUE(Has_Arrow_X(d.records, xP + 100, c.arrow_y, 80, 1e-3));
    EXPECT_EQ(Text_Count(d.records, "Fep"), 2);
    EXPECT_EQ(Text_Count(d.records, "M20"), c.labels);
    EXPECT_EQ(Count(d.raw, "\xAE" "a5\xAF"), c.flange_welds);
    EXPECT_EQ(Count(d.raw, "\xAE" "a4\xAF"), 1);  // the web weld
    EXPECT_TRUE(Has_Corner(d.records, xP, c.outer_weld_y));
    EXPECT_EQ(Has_Line(d.records, xP, 405.03 + r.h_pu - 80, xP + 160, 405.03 + r.h_pu - 80, 1e-3), c.second_flange);
    EXPECT_EQ(Text_Count(d.records, "15"), r.t_fc > 0.1 ? 1 : 0);
    EXPECT_EQ(Text_Count(d.records, "80"), r.n_rows > 1 ? 1 : 0);  // the pitch
  }
}

// Cleat legs 10 × 100 at the column and 10 at the beam, root 12, width 150, gap 10, bolt at 50,
// beam flange 15: H = 35.03 + 10, L2 = 150, W = 15 + 45 + 45.03 + 150 = 255.03; at origin 0 the
// column face xF = −127.515 + 60 = −67.515, the bolt row at 35.03 + 50, the leg's top (under
// the beam) at 135.03. Label at xF + 10 + 3 + 12.5 + 0.25·50; arrows L = max(15, 0.6·50) = 30.
TEST(Plate_Bolt_Sketches, Flange_Cleat) {
  Gk6_Rec r{};
  r.t_1a = 10, r.l_1a = 100, r.t_2a = 10, r.r_a = 12, r.b_a = 150, r.g_a = 10, r.e_1 = 50, r.bolts = M20(), r.t_2 = 15;
  Drawing d = Draw([&](FILE* f) { Gk6_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  const double xF = -67.515, xB = xF - 15, yb = 85.03, yL = 135.03;
  const Picture_Record* label = Text_Record(d.records, "M20");
  ASSERT_TRUE(label);
  EXPECT_NEAR(label->v[0], xF + 38, 1e-3);
  EXPECT_NEAR(label->v[1], yb, 1e-3);
  EXPECT_TRUE(Has_Arrow_X(d.records, xB - (3 + 12.5 + 15 + 30), yb, -30, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, xF + 150 + 15, yL - 5, 30, 1e-3));
  EXPECT_TRUE(Has_Line(d.records, xF + 10, yL + 15, xF + 10 + 35.03 + 150, yL + 15, 1e-3));
  EXPECT_EQ(Count(d.raw, "\xAE" "r12\xAF"), 1);
  EXPECT_EQ(Text_Count(d.records, "50"), 1);
  // No connected plate thickness: the flanges 0.05·150 = 7.5 thick; no e1: no e1 dimension; a
  // library angle without the rolled flag: no radius label.
  r.t_2 = 0, r.e_1 = 0, r.profile_source = 1, r.profile = {};
  r.profile.profile_class = Profile_Class_Angle, r.profile.h = 150, r.profile.b_fo = 100;
  r.profile.t_w = r.profile.t_fo = 10;
  d = Draw([&](FILE* f) { Gk6_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  const double xF2 = -(7.5 + 45 + 45.03 + 150) / 2 + 52.5;
  EXPECT_TRUE(Has_Line(d.records, xF2 + 10, 135.03 + 7.5, xF2 + 10 + 35.03 + 150, 135.03 + 7.5, 1e-3));
  EXPECT_EQ(Count(d.raw, "\xAE" "r12\xAF"), 0);
  EXPECT_EQ(Text_Count(d.records, "50"), 0);
}

// Component 7, h 300, t_f 10 at scale 50: arrows L = 75 on y 295 from 90 and 210; with a shear
// force two brown "V" arrows beside the web. Component 8, t_wb 8, b_eff 150 at origin 0: the
// strip from −225, the effective width from 36, arrows 45 long at 111.
TEST(Plate_Bolt_Sketches, Beam_Flange_And_Web) {
  Gk7_Rec r7{};
  r7.h = 300, r7.t_f = 10;
  Drawing d = Draw([&](FILE* f) { Gk7_Draw_Sketch(&r7, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_TRUE(Has_Arrow_X(d.records, 90, 295, 75, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, 210, 295, -75, 1e-3));
  EXPECT_EQ(Text_Count(d.records, "V"), 0);
  r7.V_Ed = 5000;
  d = Draw([&](FILE* f) { Gk7_Draw_Sketch(&r7, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Text_Count(d.records, "V"), 2);
  EXPECT_TRUE(Has_Arrow_Y(d.records, 45, 112.5, -75, 1e-3));
  EXPECT_NE(d.raw.find("50 128 64 0"), std::string::npos);
  Gk8_Rec r8{};
  r8.t_wb = 8, r8.b_eff_t_wb = 150;
  d = Draw([&](FILE* f) { Gk8_Draw_Sketch(&r8, f, 50, 0, 0, 0.6, 0.6, 2); });
  EXPECT_TRUE(Has_Arrow_X(d.records, -225, 111, -45, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, 0, 111, 45, 1e-3));
  EXPECT_TRUE(Has_Line(d.records, 0, 36, -225, 36, 1e-3));
}

// Plate 300 × 200 × 12 at origin 0: tension arrows L = 60 with tips at ∓(90 + 60); a net width
// of 160 leaves a hole and two net-width dimensions of 80; compression alone in class 4 draws
// nothing.
TEST(Plate_Bolt_Sketches, Plate) {
  Gk9_Rec r{};
  r.l = 300, r.b = 200, r.t = 12, r.with_tension = 1, r.b_net = 160, r.section_class = 1;
  Drawing d = Draw([&](FILE* f) { Gk9_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_TRUE(Has_Arrow_X(d.records, -150, 100, -60, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, 150, 100, 60, 1e-3));
  EXPECT_EQ(Text_Count(d.records, "80"), 2);
  EXPECT_EQ(Text_Count(d.records, "Blechdicke 12.0 mm"), 1);
  r.b_net = 200;
  d = Draw([&](FILE* f) { Gk9_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Text_Count(d.records, "100"), 0);
  r.with_tension = 0, r.with_compression = 1, r.section_class = 4, r.b_eff = 150;
  d = Draw([&](FILE* f) { Gk9_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(d.raw, "");
  // View 2 shows that class-4 strip, 150 wide about the plate's middle.
  d = Draw([&](FILE* f) { Gk9_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 2); });
  EXPECT_TRUE(Has_Line(d.records, -300, 25, 0, 25, 1e-3));
  EXPECT_EQ(Text_Count(d.records, "Fc"), 2);
}

// The bolt in tension through the dispatcher's frame: w1 = 4·37 = 148, height 126.75 below the
// margins 0.6 + 0.8 + 0.4 of 5 cm gives N = ⌊12675/3.2 + 0.999⌋ = 3961, scale 39.61, x origin
// 74 (the low margin holds the arrow beyond the head, 0.86 cm out). Drawn at 37.28: the head's
// label «M20 » on its baseline beyond the head, at (74, 32.5 − 3.728 − 12.5), and the "Ft" arrows
// L = max(16, 0.6·37.28) = 22.368 with heads at 20 − 29.824 − 22.368 and 126.75 + 2.368 + 18.64.
TEST(Plate_Bolt_Sketches, Bolt_In_Tension) {
  Gk10_Rec r{};
  r.fastener = M20();
  Basic_Component_Operations ops{};
  ops.sketch_extents = [](const void* rec, double* a, double* b, double* c) {
    Gk10_Sketch_Extents(static_cast<const Gk10_Rec*>(rec), a, b, c);
  };
  ops.draw_sketch = Draw_Sketch_Entry<Gk10_Rec, Gk10_Draw_Sketch>;
  Draw([&](FILE* f) { EXPECT_NEAR(Draw_Component_Sketch(&ops, &r, Dispatcher_Sketch_Frame(10, 0), f), 39.61, 1e-9); });
  const Drawing d = Draw([&](FILE* f) { Gk10_Draw_Sketch(&r, f, 37.28, 74, 0, 0.6, 0.6, 1); });
  EXPECT_NE(d.raw.find(" 7 7\n 9 74.000000 16.272000 74.000000 16.272000 202 \xAEM20 \xAF\n 7 9\n 4 1\n"),
            std::string::npos);
  EXPECT_NE(d.raw.find(" 18 6 64.000000 32.500000 64.000000 103.750000 67.000000 106.750000 81.000000 106.750000 "
                       "84.000000 103.750000 84.000000 32.500000 \n"),
            std::string::npos);
  EXPECT_TRUE(Has_Arrow_Y(d.records, 74, -32.192, -22.368, 1e-6));
  EXPECT_TRUE(Has_Arrow_Y(d.records, 74, 147.758, 22.368, 1e-6));
  EXPECT_EQ(Text_Count(d.records, "Ft"), 2);
}

// The bolt in shear: shear plane at 3 + 20 + 12.5 = 35.5; the thread begins in plate 1 (25.5)
// with the option bit 4, else in the middle of plate 2 (45.5); arrows L = 40 at 35.5 ∓ 4.
TEST(Plate_Bolt_Sketches, Bolt_In_Shear) {
  Gk11_Rec r{};
  r.fastener = M20();
  Drawing d = Draw([&](FILE* f) { Gk11_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_TRUE(Has_Line(d.records, -10, 45.5, 10, 45.5));
  EXPECT_TRUE(Has_Arrow_X(d.records, 20, 31.5, 40, 1e-6));
  EXPECT_TRUE(Has_Arrow_X(d.records, -20, 39.5, -40, 1e-6));
  r.shear_plane_options = 4;
  d = Draw([&](FILE* f) { Gk11_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_TRUE(Has_Line(d.records, -10, 25.5, 10, 25.5));
  // A view the callers do not use draws nothing.
  d = Draw([&](FILE* f) {
    Gk11_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 2);
    Gk10_Draw_Sketch(nullptr, f, 50, 0, 0, 0.6, 0.6, 1);
  });
  EXPECT_EQ(d.raw, "");
}

struct Gk12_Case {
  const char* name;
  void (*change)(Gk12_Rec&);
  int arrows;
  std::string label;
  double first_x, first_row;  // the first bolt
};

// M20 in a 10 mm plate, e1 40, e2 40, pitches 70 and 60; at origin 0: the last column P/2 left
// of it, arrows L = 2·20 = 40 (0.6·50 = 30) with their heads L left of the first column.
TEST(Plate_Bolt_Sketches, Bearing) {
  const std::vector<Gk12_Case> cases = {
      {"one column, no pitch", [](Gk12_Rec& r) { r.n_s1 = 1, r.p1 = 0, r.n_s2 = 1, r.p2 = 0; }, 1, "Fb", -50, 40},
      {"one row with a pitch: two drawn, one arrow", [](Gk12_Rec& r) { r.n_s2 = 1; }, 1, "Fb/2", -105, 40},
      {"two by three", [](Gk12_Rec& r) { r.n_s2 = 3; }, 3, "Fb/6", -105, 40},
      {"no edge distance across", [](Gk12_Rec& r) { r.e2 = 0; }, 2, "Fb/4", -105, 60},
      {"more columns than the sketch shows", [](Gk12_Rec& r) { r.n_s1 = 100000, r.n_s2 = 100000; }, 20,
       "Fb/10000000000", -35 - 19 * 70, 40},
  };
  for (const Gk12_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gk12_Rec r{};
    r.fastener = M20(), r.plate.t = 10, r.n_s1 = 2, r.n_s2 = 2, r.e1 = 40, r.e2 = 40, r.p1 = 70, r.p2 = 60, r.m = 1;
    c.change(r);
    const Drawing d = Draw([&](FILE* f) { Gk12_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 2); });
    EXPECT_EQ(Text_Count(d.records, c.label), c.arrows);
    EXPECT_TRUE(Has_Arrow_X(d.records, c.first_x - 40, c.first_row, -40, 1e-6));
    EXPECT_EQ(Text_Count(d.records, "70"), r.n_s1 >= 2 ? std::min(r.n_s1, 20) - 1 : 0);
    EXPECT_EQ(Text_Count(d.records, "40"), (r.e1 > 0.1 ? 1 : 0) + (r.e2 > 0.1 ? 2 : 0));
  }
}

// The side view of the bearing sketch: a column drawn beyond the record's count is thin and
// unlabelled, and the bold setting is back at 1 afterwards.
TEST(Plate_Bolt_Sketches, Bearing_Side_View) {
  Gk12_Rec r{};
  r.fastener = M20(), r.plate.t = 10, r.n_s1 = 1, r.n_s2 = 1, r.e1 = 40, r.p1 = 70, r.m = 1;
  const Drawing d = Draw([&](FILE* f) { Gk12_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Text_Count(d.records, "M20 "), 1);
  EXPECT_EQ(Fastener_Drawing_Bold, 1);
}

}  // namespace
