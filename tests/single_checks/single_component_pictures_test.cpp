// The list drawings of the stand-alone checks, checked on their picture records against the
// sizes worked out by hand from the drawing rules: extents, scale label, where the fasteners
// and dimensions go, and what is left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "single_checks/single_component_pictures.h"
#include "single_checks/single_component_printout.h"
#include "single_checks/single_component_record.h"
#include "single_checks/single_picture_frame.h"
#include "sketches/fastener_drawings.h"

namespace {

// One picture block as the drawing wrote it, with the factor it was drawn at.
struct Picture {
  std::string text;
  double f = 0;

  bool Empty() const { return text.empty(); }
  // The extent (x1, x2, y1, y2) in mm: the head line holds them times the factor.
  bool Extent(double* x1, double* x2, double* y1, double* y2) const {
    const size_t head = text.find("-1\n", text.find("#SHOWGRAFIC"));
    if (head == std::string::npos ||
        std::sscanf(text.c_str() + head + 3, "%lf %lf %lf %lf", x1, x2, y1, y2) != 4)
      return false;
    *x1 /= f, *x2 /= f, *y1 /= f, *y2 /= f;
    return true;
  }
  // The point (mm) of the first text record with this text; false when there is none.
  bool Text_At(const std::string& label, double* x, double* y) const {
    const size_t at = text.find(std::string("«"_cp) + Utf8_To_Cp850(label) + "»"_cp);
    if (at == std::string::npos) return false;
    const size_t line = text.rfind('\n', at) + 1;
    int record = 0;
    if (std::sscanf(text.c_str() + line, " %d %lf %lf", &record, x, y) != 3) return false;
    *x /= f, *y /= f;
    return true;
  }
  int Count(const std::string& piece) const {
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }
  // A line record from (x1, y1) to (x2, y2), in mm.
  bool Has_Line(double x1, double y1, double x2, double y2) const {
    char line[128];
    std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", x1 * f, y1 * f, x2 * f, y2 * f);
    return text.find(line) != std::string::npos;
  }
  // A vertical line at x (mm), whatever its length.
  bool Has_Vertical_Line_At(double x) const {
    char start[64];
    std::snprintf(start, sizeof start, "\n 1  %lf ", x * f);
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
      double x1, y1, x2, y2;
      if (std::sscanf(text.c_str() + at + 1, " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && std::fabs(x2 - x1) < 1e-9)
        return true;
    }
    return false;
  }
};

template <class Draw>
Picture Drawn(double f, Draw draw) {
  FILE* list = std::tmpfile();
  draw(list);
  Picture p{Stream_Text(list), f};
  std::fclose(list);
  return p;
}

class SingleComponentPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    setenv("DATA", JX_DATA_DIR, 1);
    Set_Single_Component_Example(&rec_);
    // The checks read the document's partial factors, as in the printout.
    Link_Bolted_Connection_Partial_Factors(&rec_);
    Link_Weld_Connection_Partial_Factors(&rec_);
    Prepare_Tstub_Tension_In_Document(&rec_);
    Prepare_Tstub_Compression_In_Document(&rec_);
  }
  void TearDown() override {
    Free_Single_Component_Rec(&rec_);
    Refresh_Mode = saved_refresh_;
  }
  void Expect_Extent(const Picture& p, double x1, double x2, double y1, double y2, const char* what) {
    double a, b, c, d;
    ASSERT_TRUE(p.Extent(&a, &b, &c, &d)) << what;
    EXPECT_NEAR(a, x1, 1e-3) << what;
    EXPECT_NEAR(b, x2, 1e-3) << what;
    EXPECT_NEAR(c, y1, 1e-3) << what;
    EXPECT_NEAR(d, y2, 1e-3) << what;
  }
  Single_Component_Rec rec_{};
  int saved_refresh_ = 0;
};

TEST(SinglePictureScale, OnlyPositiveFiniteExtentsAreDrawn) {
  const double inf = INFINITY;
  struct Case {
    double N, X, Y;
    bool drawn;
    double f;
    bool label;
  } cases[] = {
      {20, 46, 25, true, 0.005, true},
      {0.001, 46, 25, true, 100, false},
      // Fitted: N = trunc(max(100·200/14, 100·125/21.2) + 0.999) = 1429, f = 100/1429.
      {0, 200, 125, true, 100.0 / 1429, false},
      {0, 0, 25, false, 0, false},
      {0, -5, 25, false, 0, false},
      {20, NAN, 25, false, 0, false},
      {0, 46, inf, false, 0, false},
      {NAN, 46, 25, false, 0, false},
  };
  for (const Case& c : cases) {
    Single_Picture_Scale_Rec s;
    const double page_h = c.X == 200 ? 21.2 : 20.6;
    ASSERT_EQ(Choose_Single_Picture_Scale(c.N, c.X, c.Y, 14, page_h, &s), c.drawn) << c.N << " " << c.X << " " << c.Y;
    if (!c.drawn) continue;
    EXPECT_NEAR(s.f, c.f, 1e-12);
    EXPECT_NEAR(s.q, 1 / c.f, 1e-9);
    EXPECT_EQ(s.label, c.label);
  }
}

// Fillet and butt welds: k = 1/cos(θ/2), z = a·k (butt: a), v = a·cos(90° − θ)·k,
// h = max(1.5·t_1, 1.2·z) (+ 2a when t_p > v), X = 2h + t_2, Y = h + t_1 + t_p; the frame
// (−q, Y + 0.4q)–(X + q, −q). Slot and plug welds: X = 3d + l, Y = 2d.
TEST_F(SingleComponentPictures, WeldedLapJointFrames) {
  struct Case {
    const char* what;
    int kind;
    double a, theta, t_1, t_2, t_p, d, l, N;
    double x2, y1, q;
  } cases[] = {
      // a 4, θ 90°: h = max(15, 1.2·4·√2 = 6.79) = 15, X 46, Y 25, q 200.
      {"fillet a 4 at 1:20", Weld_Fillet, 4, 90, 10, 16, 0, 0, 0, 20, 246, 105, 200},
      // a 5, t_2 12: h 15, X 42, Y 25, q 100.
      {"fillet a 5 at 1:10", Weld_Fillet, 5, 90, 10, 12, 0, 0, 0, 10, 142, 65, 100},
      // Filler 4 < v = 5·√2·... = 5: h stays 15, Y = 29.
      {"filler 4", Weld_Fillet, 5, 90, 10, 12, 4, 0, 0, 10, 142, 69, 100},
      // Filler 8 > v: h = 25, X 62, Y 43.
      {"filler 8", Weld_Fillet, 5, 90, 10, 12, 8, 0, 0, 10, 162, 83, 100},
      // In line: T = 12, X 36, Y 12.
      {"butt in line", Weld_Butt, 5, 0, 10, 12, 0, 0, 0, 10, 136, 52, 100},
      // Slot d 40, l 100: X 220, Y 80; the frame reaches below the slot's length dimension at
      // 1.5·40 + 0.6·100 = 120 by its ticks, to 60 + 0.9·100 = 150.
      {"slot", Weld_Slot, 5, 90, 10, 12, 0, 40, 100, 10, 320, 150, 100},
  };
  for (const Case& c : cases) {
    Weld_Connection_Rec w = rec_.welded;
    w.geometry.kind = c.kind;
    w.geometry.a = c.a;
    w.geometry.theta = c.theta;
    w.geometry.full_penetration = c.kind == Weld_Butt;
    w.geometry.l_w = 100;
    w.geometry.d = c.d;
    w.geometry.l = c.l;
    w.plate_1.t = c.t_1;
    w.plate_2.t = c.t_2;
    w.filler_plate = c.t_p > 0;
    w.t_p = c.t_p;
    const Picture p = Drawn(1 / c.q, [&](FILE* list) { Draw_Welded_Lap_Joint_Picture(&w, list, c.N); });
    ASSERT_FALSE(p.Empty()) << c.what;
    Expect_Extent(p, -c.q, c.x2, c.y1, -c.q, c.what);
    double x, y;
    ASSERT_TRUE(p.Text_At(c.N == 20 ? "Maßstab 1:20.0" : "Maßstab 1:10.0", &x, &y)) << c.what;
    EXPECT_NEAR(x, -c.q, 1e-3);
    EXPECT_NEAR(y, -c.q, 1e-3);
  }
}

// At 1:10 (q = 100 mm per cm) a weld holds the throat's text when its band is at least 0.25 cm
// = 25 mm across and its straight part l at least 0.14 cm = 14 mm along for each character
// (11 for "a = 10.0 mm": 154 mm). A slot weld's band is √2·a across. A text that does not fit
// stands above the plates, its middle 0.4 cm above them (y = −40, y runs down the paper) and
// its start 0.1 cm before x = 2·d, where the slot's straight edge begins; the leader runs
// there from the weld (the text's place in it) up to 0.15 cm below the text's middle, y = −25.
TEST_F(SingleComponentPictures, SlotAndPlugWeldsInPlan) {
  struct Case {
    int kind;
    double a, d, l;
    const char* label;
    double x, y;
    bool leader;
    double leader_x, leader_y;
    int fills;  // plate 2, plate 1 and, for an open slot, its inner part
  } cases[] = {
      // Slot: 7.07 mm across; text at (80 − 10, −40), leader at 80 from 20 + 5/√2.
      {Weld_Slot, 5, 40, 100, "a = 5.0 mm", 70, -40, true, 80, 20 + 5 / std::sqrt(2.0), 3},
      // Plug, the whole hole of 40 mm weld: 100 mm are shorter than 154, so the text stands
      // above (70, −40) with its leader from (80, 0.75·d); 200 mm hold it, at (1.5·d + l/2, 0.75·d).
      {Weld_Plug, 10, 40, 100, "a = 10.0 mm", 70, -40, true, 80, 30, 2},
      {Weld_Plug, 10, 40, 200, "a = 10.0 mm", 160, 30, false, 80, 30, 2},
      // A band 2·√2·a = 21.2 wider than the slot of 20 (plate 1 5 mm, no detailing rules):
      // nothing open inside, the hole of 20 mm is weld but narrower than 25 mm: text at
      // (40 − 10, −40), leader at 40 from 10 + 7.5/√2.
      {Weld_Slot, 7.5, 20, 100, "a = 7.5 mm", 30, -40, true, 40, 10 + 7.5 / std::sqrt(2.0), 2},
  };
  for (const Case& c : cases) {
    Weld_Connection_Rec w = rec_.welded;
    w.geometry.kind = c.kind;
    w.geometry.a = c.a;
    w.geometry.d = c.d;
    w.geometry.l = c.l;
    w.plate_1.t = c.d < 40 ? 5 : 10;
    if (c.d < 40) w.options |= Weld_Opt_No_Detailing;
    w.plate_2.t = 12;
    const Picture p = Drawn(0.01, [&](FILE* list) { Draw_Welded_Lap_Joint_Picture(&w, list, 10); });
    ASSERT_FALSE(p.Empty()) << c.label;
    double x, y;
    ASSERT_TRUE(p.Text_At(c.label, &x, &y)) << c.label;
    EXPECT_NEAR(x, c.x, 1e-3) << c.label << " l = " << c.l;
    EXPECT_NEAR(y, c.y, 1e-3) << c.label << " l = " << c.l;
    EXPECT_EQ(p.Has_Line(c.leader_x, c.leader_y, c.leader_x, -25), c.leader) << c.label << " l = " << c.l;
    EXPECT_EQ(p.Count(" 20  59\n"), c.fills) << c.label;
  }
}

// Bolts: e*_1,1 = e_1,1, e*_1,2 = e_1,2, X = 1.5·50 + 1.5·50 + 70 = 220; fasteners at
// x_L = 1.5·e_1,1 = 75 and x_R = 75 + 70 = 145; at 1:10 q = 100.
TEST_F(SingleComponentPictures, BoltedLapJointPositionsAndDimensions) {
  Bolted_Connection_Rec& b = rec_.bolted;
  b.shear_category = Shear_Category_None;
  const Picture p = Drawn(0.01, [&](FILE* list) { Draw_Bolted_Lap_Joint_Picture(&b, list, 10); });
  ASSERT_FALSE(p.Empty());
  double x1, x2, y1, y2;
  ASSERT_TRUE(p.Extent(&x1, &x2, &y1, &y2));
  EXPECT_NEAR(x1, -100, 1e-3);
  EXPECT_NEAR(x2, 320, 1e-3);
  EXPECT_NEAR(y2, -100, 1e-3);
  // The end distance and the pitch are dimensioned from the fastener axes.
  EXPECT_TRUE(p.Has_Vertical_Line_At(75));
  EXPECT_TRUE(p.Has_Vertical_Line_At(145));
  EXPECT_TRUE(p.Has_Vertical_Line_At(25));
  EXPECT_EQ(p.Count("«50»"_cp), 1) << "no e_1,2 without a shear category";
  EXPECT_EQ(p.Count("«70»"_cp), 1);
  EXPECT_EQ(Fastener_Drawing_Bold, 1) << "the second fastener's thin lines are switched back";

  b.shear_category = Shear_Category_A;
  const Picture with_category = Drawn(0.01, [&](FILE* list) { Draw_Bolted_Lap_Joint_Picture(&b, list, 10); });
  EXPECT_EQ(with_category.Count("«50»"_cp), 2);
  EXPECT_TRUE(with_category.Has_Vertical_Line_At(195));  // x_R + e_1,2

  // No distances: e* = 2d = 40, p* = 80, X = 10·d = 200, one fastener at 5·d = 100.
  b.e1 = b.e1_2 = b.p1 = 0;
  const Picture bare = Drawn(0.01, [&](FILE* list) { Draw_Bolted_Lap_Joint_Picture(&b, list, 10); });
  ASSERT_TRUE(bare.Extent(&x1, &x2, &y1, &y2));
  EXPECT_NEAR(x2, 200 + 100, 1e-3);
  EXPECT_EQ(bare.Count("«70»"_cp) + bare.Count("«50»"_cp) + bare.Count("«40»"_cp), 0) << "only the thicknesses";
  EXPECT_EQ(bare.Count("«10»"_cp), 1);
  EXPECT_EQ(bare.Count("«16»"_cp), 1);
}

TEST_F(SingleComponentPictures, PinWithAndWithoutItsEyeBarView) {
  Bolted_Connection_Rec& b = rec_.bolted;
  b.fastener.kind = Fastener_Pin;
  b.fastener.pin_d = 30;
  b.fastener.d0 = 31;
  b.plate_1.t = 20;
  b.plate_2.t = 12;
  b.shear_planes = 2;
  b.delta_t = 2;
  b.tension_category = 0;
  b.e1 = 60;
  b.e2 = 45;
  b.F_v_Ed = 50e3;
  for (int geometry : {0, 1}) {
    b.eye_bar_geometry = geometry;
    const Picture p = Drawn(0.01, [&](FILE* list) { Draw_Bolted_Lap_Joint_Picture(&b, list, 10); });
    if (p.Empty()) {
      FILE* list = std::tmpfile();
      Check_Bolted_Connection_Input(&b, list, 0);
      ADD_FAILURE() << "pin refused: " << Stream_Text(list);
      std::fclose(list);
      continue;
    }
    // H = t_1 + 2·(t_2 + c + 0.65·d_pin) = 20 + 2·(12 + 2 + 19.5) = 87; with the view + 2·e_2.
    const double Y = 87 + (geometry ? 90 : 0);
    double x1, x2, y1, y2;
    ASSERT_TRUE(p.Extent(&x1, &x2, &y1, &y2));
    EXPECT_NEAR(y1, Y + 160, 1e-3) << geometry;
    EXPECT_EQ(p.Count("«Schnitt A-A»"_cp), geometry) << geometry;
  }
}

// Base plate l 400, t 20, c_1 40, t_s 10: L = 400, H = 2.2·t = 44, c_2' = 400 − 50 = 350,
// the stub from c_1 = 40 to 400 − 350 = 50; at 1:20 m = 200.
TEST_F(SingleComponentPictures, TstubInCompression) {
  Tstub_Compression_Rec& c = rec_.tstub_compression;
  const Picture p = Drawn(0.005, [&](FILE* list) { Draw_Tstub_Compression_Picture(&c, list, 20); });
  ASSERT_FALSE(p.Empty());
  Expect_Extent(p, -200, 600, 124, -200, "base plate");
  EXPECT_TRUE(p.Has_Line(40, 0, 40, 24));
  EXPECT_TRUE(p.Has_Line(50, 0, 50, 24));
  EXPECT_EQ(p.Count("Maßstab 1:20.0"_cp), 1);
  const Picture fitted = Drawn(1, [&](FILE* list) { Draw_Tstub_Compression_Picture(&c, list, 0); });
  EXPECT_EQ(fitted.Count("Maßstab"_cp), 0);
}

// Part 0 (e 50, m 30, t_f 20, e_1 60, one row, M20 HV: washer t_u 4, head k 12.5):
// g = min(20/3, 5) = 5, W₁ = W₀ = 2·(50 + 30) + 2·20 = 200, H₁ = 3·16.5 + 20 = 69.5,
// L₀ = 5 + 60 + 60 = 125; fitted
// f = 100/1429 for both views (N = trunc(100·200/14 + 0.999)).
TEST_F(SingleComponentPictures, TstubInTensionBothViewsShareTheFittedScale) {
  Tstub_Tension_Rec& t = rec_.tstub_tension;
  const double f = 100.0 / 1429;
  const Picture section = Drawn(f, [&](FILE* list) { EXPECT_EQ(Draw_Tstub_Tension_Picture(&t, list, 0, 1), 0); });
  const Picture plan = Drawn(f, [&](FILE* list) { EXPECT_EQ(Draw_Tstub_Tension_Picture(&t, list, 0, 0), 0); });
  const double u = 1 / f;
  Expect_Extent(section, -u, 200 + u, 69.5 + 0.4 * u, -0.4 * u, "cross-section");
  Expect_Extent(plan, -u, 200 + u, 125 + 0.4 * u, -0.4 * u, "plan");
  EXPECT_EQ(section.Count("Maßstab"_cp) + plan.Count("Maßstab"_cp), 0);
  // A given scale is shown under the cross-section only.
  const Picture section_20 = Drawn(0.005, [&](FILE* list) { Draw_Tstub_Tension_Picture(&t, list, 20, 1); });
  const Picture plan_20 = Drawn(0.005, [&](FILE* list) { Draw_Tstub_Tension_Picture(&t, list, 20, 0); });
  EXPECT_EQ(section_20.Count("Maßstab 1:20.0"_cp), 1);
  EXPECT_EQ(plan_20.Count("Maßstab"_cp), 0);
  EXPECT_FALSE(plan_20.Empty());
  // Given effective lengths have no plan.
  t.l_eff_given = 1;
  t.l_eff_1 = t.l_eff_2 = 150;
  EXPECT_TRUE(Drawn(f, [&](FILE* list) { Draw_Tstub_Tension_Picture(&t, list, 0, 0); }).Empty());
}

// The sizes of the other parts, from the size table of the drawing (M20 HV: d_h = 20 + 2·2 =
// 24, washer 4, head 12.5; t_f 20, m 30 so g = 5):
// - end plate, one row, e_1 not given: a_1 = e₁″ = 2·d_h = 48, W₁ = W₀ = 200,
//   H₁ = 3·16.5 + 20 = 69.5, L₀ = 2g + a_1 + e₁″ = 106;
// - extension e 40, e_1 40, m_1 35, l_f 200: W₁ = 2·(40 + 35) + 2·20 = 190, W₀ = l_f = 200,
//   L₀ = 40 + 35 + 2g = 85, the plan with 1.6 cm below it;
// - end plate with four bolts, w 60, t_w 10: b = 2g + t_w = 20, W₁ = 2·(50 + 30 + 60) + 20 = 300.
TEST_F(SingleComponentPictures, TstubInTensionSizesOfTheOtherParts) {
  struct Case {
    const char* what;
    int part, bolts;
    double e, e_1, m_1, l_f, w;
    double W1, H1, W0, L0, bottom_plan;
  } cases[] = {
      {"end plate", Tstub_End_Plate, 2, 50, 0, 0, 0, 0, 200, 69.5, 200, 106, 0.4},
      {"extension", Tstub_Extension, 2, 40, 40, 35, 200, 0, 190, 69.5, 200, 85, 1.6},
      {"four bolts", Tstub_End_Plate, 4, 50, 0, 0, 0, 60, 300, 69.5, 300, 106, 0.4},
  };
  for (const Case& c : cases) {
    Tstub_Tension_Rec t = rec_.tstub_tension;
    t.part = c.part;
    t.n_sr = c.bolts;
    t.e = c.e;
    t.e_1 = c.e_1;
    t.m_1 = c.m_1;
    t.flange.l = c.l_f;
    t.w = c.w;
    t.t_w = c.bolts == 4 ? 10 : 0;
    const double f = 0.005;  // 1:20
    const Picture section = Drawn(f, [&](FILE* list) { Draw_Tstub_Tension_Picture(&t, list, 20, 1); });
    const Picture plan = Drawn(f, [&](FILE* list) { Draw_Tstub_Tension_Picture(&t, list, 20, 0); });
    if (section.Empty()) {
      FILE* l = std::tmpfile();
      Check_Tstub_Tension(&t, l, 0, 0);
      ADD_FAILURE() << c.what << " refused: " << Cp850_To_Utf8(Stream_Text(l));
      std::fclose(l);
      continue;
    }
    Expect_Extent(section, -200, c.W1 + 200, c.H1 + 80, -80, c.what);
    Expect_Extent(plan, -200, c.W0 + 200, c.L0 + 80, -c.bottom_plan * 200, c.what);
  }
}

TEST_F(SingleComponentPictures, RefusedRecordsDrawNothing) {
  rec_.bolted.plate_1.t = 0;
  rec_.welded.plate_1.t = 0;
  rec_.tstub_compression.f_ck = 4;
  rec_.tstub_tension.flange.t = 0;
  EXPECT_TRUE(Drawn(1, [&](FILE* list) { Draw_Bolted_Lap_Joint_Picture(&rec_.bolted, list, 10); }).Empty());
  EXPECT_TRUE(Drawn(1, [&](FILE* list) { Draw_Welded_Lap_Joint_Picture(&rec_.welded, list, 10); }).Empty());
  EXPECT_TRUE(Drawn(1, [&](FILE* list) { Draw_Tstub_Compression_Picture(&rec_.tstub_compression, list, 10); }).Empty());
  int result = 0;
  EXPECT_TRUE(Drawn(1, [&](FILE* list) { result = Draw_Tstub_Tension_Picture(&rec_.tstub_tension, list, 10, 1); }).Empty());
  EXPECT_NE(result, 0);
}

}  // namespace

namespace {

// Every number of the example document replaced in turn by a hostile value: a document that
// reads is verified and drawn without a crash, a hang or a non-finite picture extent.
TEST(SingleComponentBadInput, HostileNumbersNeitherCrashNorHang) {
  const int saved_refresh = Refresh_Mode;
  Refresh_Mode = 1;
  setenv("DATA", JX_DATA_DIR, 1);
  Single_Component_Rec example{};
  Set_Single_Component_Example(&example);
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Single_Component_Rec(f, &example), 0);
  const std::string good = Stream_Text(f);
  std::fclose(f);
  Free_Single_Component_Rec(&example);
  std::vector<std::pair<size_t, size_t>> tokens;
  for (size_t i = 0; i < good.size();) {
    while (i < good.size() && std::isspace(static_cast<unsigned char>(good[i]))) ++i;
    const size_t start = i;
    while (i < good.size() && !std::isspace(static_cast<unsigned char>(good[i]))) ++i;
    if (i > start) tokens.emplace_back(start, i - start);
  }
  int read = 0;
  for (const auto& [start, length] : tokens) {
    const bool integer = good.substr(start, length).find('.') == std::string::npos;
    for (const char* value : {"-1", "1e30", "4"}) {
      if (value[0] == '4' && !integer) continue;  // a kind, count or switch of 4
      const std::string text = good.substr(0, start) + value + good.substr(start + length);
      FILE* in = std::tmpfile();
      std::fwrite(text.data(), 1, text.size(), in);
      std::rewind(in);
      Single_Component_Rec r{};
      const int failed = Read_Single_Component_Rec(in, &r);
      std::fclose(in);
      if (!failed) {
        ++read;
        Verify_Single_Component(&r, nullptr);
        FILE* list = std::tmpfile();
        Draw_Bolted_Lap_Joint_Picture(&r.bolted, list, r.print_options.scale);
        Draw_Welded_Lap_Joint_Picture(&r.welded, list, r.print_options.scale);
        Draw_Tstub_Tension_Picture(&r.tstub_tension, list, r.print_options.scale, 1);
        Draw_Tstub_Tension_Picture(&r.tstub_tension, list, r.print_options.scale, 0);
        Draw_Tstub_Compression_Picture(&r.tstub_compression, list, r.print_options.scale);
        const std::string pictures = Stream_Text(list);
        std::fclose(list);
        EXPECT_EQ(pictures.find("nan"), std::string::npos) << "token at " << start << " = " << value;
        EXPECT_EQ(pictures.find("inf"), std::string::npos) << "token at " << start << " = " << value;
      }
      Free_Single_Component_Rec(&r);
    }
  }
  EXPECT_GT(read, 0);
  Refresh_Mode = saved_refresh;
}

}  // namespace
