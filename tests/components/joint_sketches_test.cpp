#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "components/component_sketches.h"
#include "sketches/sketch_test_support.h"

namespace {

using namespace sketch_test;

// Separation layer 10 × 300 between end plates 20 overhanging it by 20, beam 300 with flanges
// 10, system axis 150 above the layer's and the beam's edges, one row of M20 40 below the axis.
// A = max(150, 200) = 200, W = 450: at origin 225 the view starts at 0; axis at 20 + 150 = 170;
// the nut-side label at 225 − 5 − 20 − 38 − 3 = 159; "Fc" arrows L = 60 at 20 + 300 − 5 with
// heads 30 outside the plates.
TEST(Joint_Sketches, Separation_Layer) {
  Gk15_Rec r{};
  r.layer.t = 10, r.layer.l = 300, r.t_p = 20, r.u_e = 20, r.h_b = 300, r.t_fb = 10, r.z_se = 150, r.z_sb = 150;
  r.n_s = 1, r.z_r[0] = -40;
  r.fastener.size = Bolt_Size_M20, r.fastener.d = 20, r.fastener.e = 35.03, r.fastener.t_p = 3;
  r.fastener.d_p = 37, r.fastener.t_k = 12.5, r.fastener.t_m = 19;
  Drawing d = Draw([&](FILE* f) { Gk15_Draw_Sketch(&r, f, 50, 225, 0, 0.6, 0.6, 1); });
  const Picture_Record* label = Text_Record(d.records, "M20");
  ASSERT_TRUE(label);
  EXPECT_NEAR(label->v[0], 159, 1e-6);
  EXPECT_NEAR(label->v[1], 130, 1e-6);
  EXPECT_TRUE(Has_Line(d.records, 0, 170, 450, 170));  // the system axis
  EXPECT_NE(d.raw.find("50 110 110 110\n 4 2\n"), std::string::npos);
  EXPECT_TRUE(Has_Arrow_X(d.records, 170, 315, 60, 1e-6));
  EXPECT_TRUE(Has_Arrow_X(d.records, 280, 315, -60, 1e-6));
  EXPECT_EQ(Text_Count(d.records, "40"), 1);  // the row 40 below the axis
  // A normal bolt has no head-side washer: one brown washer, under the nut, beside the brown
  // layer; a preloaded set has both.
  EXPECT_EQ(Count(d.raw, "50 128 64 0\n"), 2);
  r.fastener.hv_set = 1;
  d = Draw([&](FILE* f) { Gk15_Draw_Sketch(&r, f, 50, 225, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Count(d.raw, "50 128 64 0\n"), 3);
  d = Draw([&](FILE* f) { EXPECT_EQ(Gk15_Draw_Sketch(&r, f, 50, 225, 0, 0.6, 0.6, 2), 0); });
  EXPECT_EQ(d.raw, "");
}

// Fillet weld on one side: the left seam only. Square butt between 10 and 20: the thicker plate
// on the left, numbered 2. The weld length only when given.
TEST(Joint_Sketches, Weld) {
  Gk19_Rec r{};
  r.weld.kind = Weld_Fillet, r.weld.a = 5, r.weld.theta = 90, r.plate_1.t = 10, r.plate_2.t = 12, r.one_sided = 1;
  Drawing d = Draw([&](FILE* f) { Gk19_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 1);
  EXPECT_EQ(Count(d.raw, "lw ="), 0);
  r.one_sided = 0, r.weld.l_w = 150;
  d = Draw([&](FILE* f) { Gk19_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 2);
  EXPECT_EQ(Text_Count(d.records, "lw = 150.0 mm"), 1);
  r.weld = {}, r.weld.kind = Weld_Butt, r.weld.a = 6, r.weld.theta = 0, r.plate_1.t = 10, r.plate_2.t = 20;
  d = Draw([&](FILE* f) { Gk19_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  // Height 20: the plates' lower faces at 0; the left one 20 thick from −30, the right one 10.
  EXPECT_TRUE(Has_Line(d.records, -30, 20, 0, 20));
  EXPECT_TRUE(Has_Line(d.records, 0, 10, 30, 10));
  const Picture_Record* two = Text_Record(d.records, "2");
  const Picture_Record* one = Text_Record(d.records, "1");
  ASSERT_TRUE(one && two);
  EXPECT_NEAR(two->v[0], -15, 1e-6);
  EXPECT_NEAR(one->v[0], 15, 1e-6);
}

Gk20_Rec Haunch() {
  Gk20_Rec r{};
  r.L_v = 400, r.alpha_v = 30, r.t_fb = 10, r.h_b = 300, r.t_fv = 10, r.t_wv = 8, r.b_fv = 150, r.b_fb = 150;
  r.t_wb = 7, r.s_b = 15, r.stiffener.t = 10;
  return r;
}

struct Gk20_Case {
  const char* name;
  void (*change)(Gk20_Rec&);
  int fcf, fcw;
  bool dashed, stiffener;
};

// L_v 400 at 30° on a beam 300 with flanges 10: at origin 0 the column face xF = −260 + 60, the
// beam from 60 to 360, haunch height 400·tan 30° = 230.94, flange cut 10/sin 30° = 20; the
// stiffener about xF + 400 − 10 = 190, 300 − 20 = 280 long below 350; arrows L = 60: "Fcw" at
// 190, "Fcf" at 360 + 230.94 − 5.774 on the column face.
TEST(Joint_Sketches, Haunch) {
  const std::vector<Gk20_Case> cases = {
      {"neither section", [](Gk20_Rec&) {}, 0, 0, false, false},
      {"haunch at the column only", [](Gk20_Rec& r) { r.check_haunch_column = 1; }, 1, 0, false, false},
      {"stiffener without the beam section", [](Gk20_Rec& r) { r.stiffeners = 1; }, 0, 0, false, false},
      {"beam section with its stiffener",
       [](Gk20_Rec& r) { r.check_haunch_beam = 1, r.stiffeners = 1; }, 0, 1, true, true},
  };
  for (const Gk20_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gk20_Rec r = Haunch();
    c.change(r);
    const Drawing d = Draw([&](FILE* f) { Gk20_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(Text_Count(d.records, "Fcf"), c.fcf);
    EXPECT_EQ(Text_Count(d.records, "Fcw"), c.fcw);
    EXPECT_EQ(Count(d.raw, " 38 2 0.1 0.1 0\n") > 0, c.dashed);
    EXPECT_EQ(Has_Rectangle(d.records, 185, 70, 195, 350), c.stiffener);
    EXPECT_EQ(Text_Count(d.records, "30\xF8"), 1);
    if (c.fcf) {
      EXPECT_TRUE(Has_Arrow_X(d.records, -180, 360 + 400 / std::sqrt(3.0) - 5 / std::cos(M_PI / 6), -60, 1e-3));
    }
    if (c.fcw) {
      EXPECT_TRUE(Has_Arrow_Y(d.records, 190, 370, -60, 1e-3));
    }
  }
}

// Haunch angles without a finite cut or height (0° and 90°, both sections checked): the elements
// that need them are left out, no record carries a NaN or an infinity.
TEST(Joint_Sketches, Haunch_Without_An_Angle) {
  for (const double theta : {0.0, 90.0, 180.0}) {
    SCOPED_TRACE(theta);
    Gk20_Rec r = Haunch();
    r.alpha_v = theta, r.check_haunch_beam = r.check_haunch_column = 1, r.stiffeners = 1;
    const Drawing d = Draw([&](FILE* f) {
      Gk20_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1);
      Gk20_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 2);
    });
    EXPECT_EQ(d.raw.find("nan"), std::string::npos);
    EXPECT_EQ(d.raw.find("inf"), std::string::npos);
    for (const Picture_Record& p : d.records)
      for (const double v : p.v) EXPECT_LT(std::fabs(v), 1e7);
  }
}

}  // namespace

namespace {

using namespace sketch_test;

// The filled areas of a view lie in the box from x_lo to x_hi and from 0 up to h.
void Expect_Inside(const Drawing& d, double x_lo, double x_hi, double h) {
  for (const Picture_Record& r : d.records) {
    if (r.kind != 18 || r.v.empty()) continue;
    for (std::size_t i = 1; i + 1 < r.v.size(); i += 2) {
      EXPECT_GE(r.v[i], x_lo - 1e-6);
      EXPECT_LE(r.v[i], x_hi + 1e-6);
      EXPECT_GE(r.v[i + 1], -1e-6);
      EXPECT_LE(r.v[i + 1], h + 1e-6);
    }
  }
}

// The views no caller draws keep their filled areas inside the extents of the sketch, drawn
// from x = 0 (view 1 about its x origin in the middle, view 2 left of its origin).
TEST(Joint_Sketches, Views_No_Caller_Draws_Stay_Inside) {
  struct View {
    const char* name;
    std::function<void(FILE*, double, double*, double*)> draw;  // draws at its origin, gives w, h
  };
  Gk4_Rec gk4{};
  gk4.column_flange = {{}, 20, 300, 0}, gk4.s_c = 24, gk4.t_wc = 10, gk4.connection_kind = 1, gk4.t_ep = 25;
  gk4.b_ep = 320, gk4.n_rows = 2, gk4.e_1s = 80, gk4.p[0] = 90, gk4.bolts = M20(), gk4.n_b = 2, gk4.e_2s = 60;
  gk4.row_bolts[0] = gk4.row_bolts[1] = 2, gk4.beam_flange.t = 15, gk4.beam_flange.b = 200;
  Gk5_Rec gk5{};
  gk5.end_plate = {{}, 20, 200, 400}, gk5.n_rows = 2, gk5.bolts = M20(), gk5.e_1 = 50, gk5.p[0] = 80, gk5.e_2 = 50;
  gk5.h_b = 300, gk5.t_fb = gk5.t_fb2 = 10, gk5.t_wb = 7, gk5.h_pu = 80, gk5.b_fc = 200, gk5.t_fc = 15, gk5.n_sr = 2;
  gk5.b_b = 150, gk5.n_bolts[0] = gk5.n_bolts[1] = 2;
  Gk6_Rec gk6{};
  gk6.t_1a = 10, gk6.l_1a = 100, gk6.t_2a = 10, gk6.r_a = 12, gk6.b_a = 150, gk6.g_a = 10, gk6.e_1 = 50;
  gk6.bolts = M20(), gk6.t_2 = 15;
  Gk8_Rec gk8{};
  gk8.t_wb = 8, gk8.b_eff_t_wb = 150;
  Gk9_Rec gk9{};
  gk9.l = 300, gk9.b = 200, gk9.t = 12, gk9.with_compression = 1, gk9.section_class = 4, gk9.b_eff = 150;
  Gk12_Rec gk12{};
  gk12.fastener = M20(), gk12.plate.t = 10, gk12.n_s1 = 2, gk12.n_s2 = 2, gk12.e1 = 40, gk12.e2 = 40, gk12.p1 = 70;
  gk12.p2 = 60, gk12.m = 2, gk12.t_p = 5;
  Gk20_Rec gk20 = Haunch();
  gk20.check_haunch_beam = 1, gk20.stiffeners = 1;
  const std::vector<View> views = {
      {"column flange from the front", [&](FILE* f, double x, double* w, double* h) {
         Gk4_Sketch_Extents(&gk4, nullptr, w, h);
         Gk4_Draw_Sketch(&gk4, f, 50, x < 0 ? *w : x, 0, 0, 0, 2);
       }},
      {"end plate from the front", [&](FILE* f, double x, double* w, double* h) {
         Gk5_Sketch_Extents(&gk5, nullptr, w, h);
         Gk5_Draw_Sketch(&gk5, f, 50, x < 0 ? *w : x, 0, 0, 0, 2);
       }},
      {"cleat from the front", [&](FILE* f, double x, double* w, double* h) {
         Gk6_Sketch_Extents(&gk6, nullptr, w, h);
         Gk6_Draw_Sketch(&gk6, f, 50, x < 0 ? *w : x, 0, 0, 0, 2);
       }},
      {"beam web section", [&](FILE* f, double x, double* w, double* h) {
         Gk8_Sketch_Extents(&gk8, w, nullptr, h);
         Gk8_Draw_Sketch(&gk8, f, 50, x < 0 ? *w / 2 : x, 0, 0, 0, 1);
       }},
      {"plate strip", [&](FILE* f, double x, double* w, double* h) {
         Gk9_Sketch_Extents(&gk9, nullptr, w, h);
         Gk9_Draw_Sketch(&gk9, f, 50, x < 0 ? *w : x, 0, 0, 0, 2);
       }},
      {"bolts in side view", [&](FILE* f, double x, double* w, double* h) {
         Gk12_Sketch_Extents(&gk12, w, nullptr, h);
         Gk12_Draw_Sketch(&gk12, f, 50, x < 0 ? *w : x, 0, 0, 0, 1);
       }},
      {"haunch sections", [&](FILE* f, double x, double* w, double* h) {
         Gk20_Sketch_Extents(&gk20, nullptr, w, h);
         Gk20_Draw_Sketch(&gk20, f, 50, x < 0 ? *w : x, 0, 0, 0, 2);
       }},
  };
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    double w = 0, h = 0;
    const Drawing d = Draw([&](FILE* f) { v.draw(f, -1, &w, &h); });
    Expect_Inside(d, 0, w, h);
  }
}

}  // namespace
