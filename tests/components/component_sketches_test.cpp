#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "sketches/inline_joint_sketch.h"
#include "elements/element_test_support.h"
#include "list/picture_colours.h"
#include "list/picture_test_records.h"
#include "components/component_sketches.h"
#include "sketches/sketch_test_support.h"

namespace {

using namespace sketch_test;

struct Extents_Case {
  const char* name;
  std::function<void(double*, double*, double*)> extents;
  double w1, w2, h;  // a negative value: not checked
};

// Hand values from the extents formulas of each component.
TEST(Component_Sketches, Extents) {
  const std::vector<Extents_Case> cases = {
      // h_c = 300 + 2·(20 + 27) = 394, w2 = 394 + 0.6·300 = 574.
      {"column web panel", [](double* a, double* b, double* c) {
         Gk1_Rec r{};
         r.d_c = 300, r.t_fc = 20, r.s_c = 27;
         Gk1_Sketch_Extents(&r, a, b, c);
       }, -1, 574, 394},
      // Stiffeners 10 at 400 and web plates: T = 10 + 400 + 0.4·300 = 530 above the plates'
      // 0.4·300 + 400 − 2·10 = 500.
      {"column web panel with stiffeners", [](double* a, double* b, double* c) {
         Gk1_Rec r{};
         r.d_c = 300, r.t_fc = 20, r.s_c = 27, r.stiffeners = 1, r.stiffener.t = 10, r.d_st = 400, r.n_s = 1;
         Gk1_Sketch_Extents(&r, a, b, c);
       }, -1, 574, 10 + 400 + 120},
      // Welded: h_c = 250 + 88 = 338, w2 = 6√2 + 150 + 338, H = max(338, 150 + 338 − 15).
      {"column web in tension, welded", [](double* a, double* b, double* c) {
         Gk3_Rec r{};
         r.d_c = 250, r.t_fc = 20, r.s_c = 24, r.t_fb = 15, r.a_b = 6;
         Gk3_Sketch_Extents(&r, a, b, c);
       }, -1, 6 * std::sqrt(2.0) + 150 + 338, 473},
      {"column web in tension, end plate", [](double* a, double* b, double* c) {
         Gk3_Rec r{};
         r.d_c = 250, r.t_fc = 20, r.s_c = 24, r.t_fb = 15, r.a_b = 6, r.connection_kind = 1, r.b_eff_t = 180;
         Gk3_Sketch_Extents(&r, a, b, c);
       }, -1, 6 * std::sqrt(2.0) + 150 + 362, 503},
      // Welded: 2·8·24 + 24 + 20 = 428, 200 + 4·20 = 280.
      {"column flange, welded", [](double* a, double* b, double* c) {
         Gk4_Rec r{};
         r.column_flange.t = 20, r.column_flange.b = 300, r.s_c = 24, r.beam_flange.t = 15, r.beam_flange.b = 200;
         Gk4_Sketch_Extents(&r, a, b, c);
       }, 428, 300, 280},
      // End plate 25: A = 192, w1 = 192 + 217 + 44 = 453; Σp = 190, Z1 = −30 + 270.03,
      // J = 282.56, H = max(305.03, 312.53, 327.53) + 35.03 = 362.56.
      {"column flange, end plate", [](double* a, double* b, double* c) {
         Gk4_Rec r{};
         r.column_flange.t = 20, r.column_flange.b = 300, r.s_c = 24, r.beam_flange.t = 15, r.beam_flange.b = 200;
         r.connection_kind = 1, r.t_ep = 25, r.b_ep = 320, r.n_rows = 3, r.e_1s = 80, r.p[0] = 90, r.p[1] = 100;
         r.aux_length = -30, r.bolts = M20();
         Gk4_Sketch_Extents(&r, a, b, c);
       }, 453, 320, 362.56},
      // 4·37 = 148; 4.15·20 + 2·3 + 1.5·12.5 + 19 = 126.75.
      {"bolts in tension", [](double* a, double* b, double* c) {
         Gk10_Rec r{};
         r.fastener = M20();
         Gk10_Sketch_Extents(&r, a, b, c);
       }, 148, -1, 126.75},
      // 2.15·20 + 6 + 18.75 + 19 = 86.75.
      {"bolts in shear", [](double* a, double* b, double* c) {
         Gk11_Rec r{};
         r.fastener = M20();
         Gk11_Sketch_Extents(&r, a, b, c);
       }, 148, -1, 86.75},
      {"beam flange", [](double* a, double* b, double* c) {
         Gk7_Rec r{};
         r.h = 360;
         Gk7_Sketch_Extents(&r, a, b, c);
       }, 360, -1, 360},
      // 1.5·150, 150 + 4.5·8.
      {"beam web in tension", [](double* a, double* b, double* c) {
         Gk8_Rec r{};
         r.b_eff_t_wb = 150, r.t_wb = 8;
         Gk8_Sketch_Extents(&r, a, b, c);
       }, -1, 225, 186},
      // Fillet a = 5: E = 7.071, H = max(8.485, 15) = 15; 12 + 30, 10 + 15.
      {"weld", [](double* a, double* b, double* c) {
         Gk19_Rec r{};
         r.weld.kind = Weld_Fillet, r.weld.a = 5, r.plate_1.t = 10, r.plate_2.t = 12;
         Gk19_Sketch_Extents(&r, a, b, c);
       }, 42, 42, 25},
      // A haunch at 90° has no finite rise: height h_b + 18·t_f,b only.
      {"haunch at a right angle", [](double* a, double* b, double* c) {
         Gk20_Rec r{};
         r.L_v = 500, r.t_fb = 10, r.h_b = 300, r.alpha_v = 90, r.b_fv = 150, r.b_fb = 160;
         Gk20_Sketch_Extents(&r, a, b, c);
       }, 620, 160, 480},
  };
  for (const Extents_Case& c : cases) {
    SCOPED_TRACE(c.name);
    double w1 = -7, w2 = -7, h = -7;
    c.extents(&w1, &w2, &h);
    if (c.w1 >= 0) {
      EXPECT_NEAR(w1, c.w1, 1e-9);
    }
    if (c.w2 >= 0) {
      EXPECT_NEAR(w2, c.w2, 1e-9);
    }
    EXPECT_NEAR(h, c.h, 1e-9);
    c.extents(nullptr, nullptr, nullptr);  // null outputs are skipped
  }
}

// d_c = 300, t_fc = 20, r_c = 27 at scale 98.5, origin x = w2 = 574: H = 394, the right flange's
// outer face at 574 − 0.6·300 = 394; beam band 0.2·394 = 78.8 … 315.2 with flange lines
// 0.03·394 = 11.82 inside; arrows L = max(75, 0.6·98.5 = 59.1) = 75. The labels: first pair
// at x 394 − 20 − 27 − 37.5 = 309.5, y 0.215·394 + 37.5 − 19.7 = 102.51; second pair at x
// 394 − 347 + 37.5 = 84.5, y 0.785·394 − 37.5 + 19.7 = 291.49.
TEST(Component_Sketches, Column_Web_Panel_View_2) {
  Gk1_Rec r{};
  r.d_c = 300, r.t_fc = 20, r.s_c = 27, r.t_wc = 11, r.b_fc = 300;
  Picture_Capture pic;
  pic.Begin(1, 1);
  Gk1_Draw_Sketch(&r, pic.file(), 98.5, 574, 0, 0.6, 0.6, 2);
  const std::vector<Picture_Record> all = pic.Records();
  EXPECT_TRUE(Has_Line(all, 394, 0, 394, 394));  // outer face of the right flange
  for (const double y : {78.8, 315.2, 90.62, 303.38}) EXPECT_TRUE(Has_Line(all, 394, y, 574, y)) << y;
  const Picture_Record* a = Text_Record(all, "Vwp", 0);
  const Picture_Record* b = Text_Record(all, "Vwp", 1);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->v[0], 309.5, 1e-6);
  EXPECT_NEAR(a->v[1], 102.51, 1e-6);
  EXPECT_NEAR(b->v[0], 84.5, 1e-6);
  EXPECT_NEAR(b->v[1], 291.49, 1e-6);
  // View 3 draws nothing.
  pic.Mark();
  EXPECT_EQ(Gk1_Draw_Sketch(&r, pic.file(), 98.5, 574, 0, 0.6, 0.6, 3), 0);
  EXPECT_EQ(pic.Since(), "");
}

// Web plates with a_s ≥ t_s: the plate alone, no grey weld zone and no weld symbol; with
// stiffeners of length 0 they span the web between the root radii (2·27 + 300 = 354).
TEST(Component_Sketches, Column_Web_Panel_Plates_And_Stiffeners) {
  Gk1_Rec r{};
  r.d_c = 300, r.t_fc = 20, r.s_c = 27, r.n_s = 1, r.web_plate.t = 6, r.web_plate.b = 200, r.a_s = 6;
  Picture_Capture pic;
  pic.Begin(1, 1);
  Gk1_Draw_Sketch(&r, pic.file(), 98.5, 574, 0, 0.6, 0.6, 2);
  std::string out = pic.Since();
  EXPECT_EQ(out.find("\xAE" "a6\xAF"), std::string::npos);
  r.a_s = 4;
  pic.Mark();
  Gk1_Draw_Sketch(&r, pic.file(), 98.5, 574, 0, 0.6, 0.6, 2);
  EXPECT_NE(pic.Since().find("\xAE" "a4\xAF"), std::string::npos);
  r.n_s = 0, r.stiffeners = 1, r.stiffener.t = 10, r.d_st = 200;
  pic.Mark();
  Gk1_Draw_Sketch(&r, pic.file(), 98.5, 574, 0, 0.6, 0.6, 2);
  const std::vector<Picture_Record> all = pic.Records();
  // Inner face of the right flange 374, far end 374 − 354 = 20; first stiffener y from
  // 197 − 105 = 92 to 102.
  EXPECT_TRUE(Has_Line(all, 20, 92, 20, 102));
}

// View 1, drawn by no caller: the column's section built from the record (rolled I of
// 300 + 2·(20 + 27) = 394 × 300) with its caption, in the caller's picture.
TEST(Component_Sketches, Column_Web_Panel_View_1) {
  Gk1_Rec r{};
  r.d_c = 300, r.t_fc = 20, r.s_c = 27, r.t_wc = 11, r.b_fc = 300, r.stiffeners = 1, r.stiffener.t = 10;
  r.stiffener.b = 120, r.d_st = 200;
  Picture_Capture pic;
  pic.Begin(1, 1);
  Gk1_Draw_Sketch(&r, pic.file(), 50, 200, 0, 0.6, 0.6, 1);
  const std::string out = pic.Since();
  EXPECT_NE(out.find("\xAESt\x81tzenprofil\xAF"), std::string::npos) << out.substr(0, 300);
  EXPECT_NE(out.find(" 18 44 "), std::string::npos);
  EXPECT_NE(out.find(" 18 12 "), std::string::npos);  // the stiffeners beside the web
  EXPECT_EQ(out.find("nan"), std::string::npos);
}

// A sketch whose extents are empty opens no picture: its drawing and its end are skipped, the
// list holds no picture end, and the caller keeps its scale.
TEST(Component_Sketches, Empty_Extents_Draw_Nothing) {
  static int draws = 0;
  draws = 0;
  Basic_Component_Operations ops{};
  ops.sketch_extents = [](const void*, double* a, double* b, double* c) { *a = *b = *c = 0; };
  ops.draw_sketch = [](const void*, FILE*, double, double, double, double, double, int) { ++draws; };
  element_test::List_Capture list;
  const Gk1_Rec r{};
  Component_Sketch_Frame f = Dispatcher_Sketch_Frame(12, 0);
  f.denominator = 12.5;
  EXPECT_DOUBLE_EQ(Draw_Component_Sketch(&ops, &r, f, list), 12.5);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(list.Raw().find(" -1"), std::string::npos);
  EXPECT_EQ(list.Raw().find("#SHOWGRAFIC"), std::string::npos);
}

// The frame holds what the sketch draws beyond its margins. The web panel's stiffeners bring
// their length's dimension 0.6 cm beyond the panel's first y, where the dispatcher's frame
// keeps 0.2 cm: the frame widens there to hold the chain and its text; without stiffeners
// that side stays at 0.2 cm.
TEST(Component_Sketches, Frame_Holds_Dimensions_And_Labels) {
  Basic_Component_Operations ops{};
  ops.sketch_extents = [](const void* r, double* a, double* b, double* c) {
    Gk1_Sketch_Extents(static_cast<const Gk1_Rec*>(r), a, b, c);
  };
  ops.draw_sketch = Draw_Sketch_Entry<Gk1_Rec, Gk1_Draw_Sketch>;
  for (const int stiffeners : {0, 1}) {
    SCOPED_TRACE(stiffeners);
    Gk1_Rec r{};
    r.d_c = 300, r.t_fc = 20, r.s_c = 27, r.t_wc = 11, r.b_fc = 300;
    r.stiffeners = stiffeners, r.stiffener.t = 10, r.d_st = 200;
    element_test::List_Capture list;
    Draw_Component_Sketch(&ops, &r, Dispatcher_Sketch_Frame(1, 0), list);
    const std::string raw = list.Raw();
    const Sketch_Overhang o = Picture_Overhang(raw);
    EXPECT_EQ(o.low + o.high + o.left + o.right, 0.0);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const std::size_t head = raw.find("-1\n", raw.find("#SHOWGRAFIC"));
    ASSERT_EQ(std::sscanf(raw.c_str() + head + 3, "%lf %lf %lf %lf", &x1, &x2, &y1, &y2), 4);
    if (stiffeners) EXPECT_LT(y2, -0.8);
    else EXPECT_DOUBLE_EQ(y2, -0.2);
  }
}

// The dispatcher's frames: margins and origins by component.
TEST(Component_Sketches, Dispatcher_Frames) {
  struct Row {
    int n, splice, view;
    double high, right, low, extra;
    int origin_zero;
  } rows[] = {{1, 0, 2, 0.6, 0, 0, 0, 0},   {7, 0, 1, 0, 0, 0, 0, 1},     {8, 0, 2, 0.6, 1.2, 0, 1.2, 0},
              {9, 0, 1, 0.6, 0, 0.6, 0, 0}, {10, 0, 1, 0.6, 0, 0.8, 0, 0},  {12, 0, 2, 0.6, 0, 0.6, 0.6, 0}, {19, 1, 1, 0.6, 9.0, 0, 0, 0},
              {19, 0, 1, 0.6, 0, 0.6, 0, 0}, {20, 0, 1, 0.6, 0, 0, 0, 0}};
  for (const Row& w : rows) {
    SCOPED_TRACE(w.n);
    const Component_Sketch_Frame f = Dispatcher_Sketch_Frame(w.n, w.splice);
    EXPECT_EQ(f.view, w.view);
    EXPECT_DOUBLE_EQ(f.high_margin, w.high);
    EXPECT_DOUBLE_EQ(f.right_margin, w.right);
    EXPECT_DOUBLE_EQ(f.low_margin, w.low);
    EXPECT_DOUBLE_EQ(f.origin_extra_cm, w.extra);
    EXPECT_EQ(f.origin_zero, w.origin_zero);
    EXPECT_DOUBLE_EQ(f.dim_x, 0.6);
    EXPECT_DOUBLE_EQ(f.dim_y, 0.6);
    EXPECT_DOUBLE_EQ(f.label_margin, 0.6);
  }
}

}  // namespace
