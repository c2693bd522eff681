#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/component_sketches.h"
#include "sketches/sketch_test_support.h"

namespace {

using namespace sketch_test;

const double Sqrt2 = std::sqrt(2.0);

// Column web d_wc 250, flange 20, root 24 (h_c = 338) with a beam flange 15 welded by 6.
Gk2_Rec Gk2_Welded() {
  Gk2_Rec r{};
  r.d_wc = 250, r.t_wc = 10, r.t_fc = 20, r.s_c = 24, r.t_fb = 15, r.a_b = 6;
  return r;
}

// Welded: W2 = 338 + 200 + 6√2 = 546.485, Hh = 338; x origin W2 puts the flange face xR at 338;
// the beam flanges at 0.6·250/2 = 75 and 338 − 75 = 263; arrows 0.2·250 = 50 long (scale 50)
// with their tips at xR + 8.485 and xR − 44.
TEST(Column_Sketches, Compression_Welded) {
  const Gk2_Rec r = Gk2_Welded();
  const Drawing d = Draw([&](FILE* f) { Gk2_Draw_Sketch(&r, f, 50, 546.485, 0, 0.6, 0.6, 2); });
  const double xR = 338;
  EXPECT_TRUE(Has_Line(d.records, xR, 0, xR, 338, 1e-3));
  EXPECT_TRUE(Has_Line(d.records, xR, 270.5, 546.485, 270.5, 1e-3));  // outer face of the compression flange
  EXPECT_TRUE(Has_Line(d.records, xR, 67.5, 546.485, 67.5, 1e-3));
  EXPECT_TRUE(Has_Line(d.records, xR, 82.5, 546.485, 82.5, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, xR + 6 * Sqrt2, 263, -50, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, xR - 44, 263, 50, 1e-3));
  EXPECT_EQ(Text_Count(d.records, "Fc"), 2);
  EXPECT_EQ(Count(d.raw, "\xAE" "a6\xAF"), 2);  // the two single weld symbols
}

// End plate and stiffeners (b_st 100, t_st 12, d_st 300, t_p 20, spread s_p = 2·20 = 40):
// Hh = 0.6·250 + 300 = 450, W2 = 546.485 + 24; flanges and stiffeners at 75 and 375; the plate
// 1.2·20 = 24 thick from 75 − 7.5 − 12 = 55.5 to 375 + 7.5 + 8.485 + 40/2 = 410.985; the spread
// lines end s_p/2 = 20 beyond the weld toes (390.985, 359.015), the lower half dimensioned as
// the list's symbol with its value, "s_p/2 = 20" (s_p subscripted as the list prints it).
TEST(Column_Sketches, Compression_End_Plate_With_Stiffeners) {
  Gk2_Rec r = Gk2_Welded();
  r.connection_kind = 1, r.t_p = 20, r.s_p = 40, r.stiffeners = 1, r.stiffener.b = 100, r.stiffener.t = 12,
  r.d_st = 300;
  double h = 0;
  Gk2_Sketch_Extents(&r, nullptr, nullptr, &h);
  EXPECT_NEAR(h, 450, 1e-9);
  const double x0 = 570.485, xR = 338, xi = xR - 20;
  Drawing d = Draw([&](FILE* f) { Gk2_Draw_Sketch(&r, f, 50, x0, 0, 0.6, 0.6, 2); });
  EXPECT_TRUE(Has_Rectangle(d.records, xR, 55.5, xR + 24, 410.985));
  EXPECT_TRUE(Has_Line(d.records, xR + 24, 390.985, xR, 410.985, 1e-3));
  EXPECT_TRUE(Has_Line(d.records, xR + 24, 359.015, xR, 339.015, 1e-3));
  EXPECT_EQ(Text_Count(d.records, "s\xCE\\p\xCEr/2 = 20"), 1);
  EXPECT_EQ(Text_Count(d.records, "sp/2"), 0);
  EXPECT_TRUE(Has_Line(d.records, xi, 69, xi, 81, 1e-3));    // stiffener on the lower flange
  EXPECT_TRUE(Has_Line(d.records, xi, 369, xi, 381, 1e-3));  // and on the compression flange
  EXPECT_TRUE(Has_Line(d.records, xR + 24, 382.5, x0, 382.5, 1e-3));
  // The stiffener flag without a width: the extents count them, the sketch draws none.
  r.stiffener.b = 0;
  Gk2_Sketch_Extents(&r, nullptr, nullptr, &h);
  EXPECT_NEAR(h, 450, 1e-9);
  d = Draw([&](FILE* f) { Gk2_Draw_Sketch(&r, f, 50, x0, 0, 0.6, 0.6, 2); });
  EXPECT_FALSE(Has_Line(d.records, xi, 369, xi, 381, 1e-3));
}

// The same sketch at 50 mm per cm of paper: the spread's 20 mm piece is 0.4 cm long, too short
// for its label, which stands beyond the piece's upper tick (339.015) read along the line, its
// near end the tick's arm (0.1 cm) past the tick. The label shows "sp/2 = 20", 4.875 em wide in
// DejaVu Sans (s 0.521, p 0.635, / 0.337, 2 0.636, blank 0.318, = 0.838, blank 0.318, 2 0.636,
// 0 0.636), 1.024 cm in the dimension's 0.21 cm letters: its middle stands 1.024/2 + 0.1 =
// 0.612 cm beyond the tick, at 339.015/50 − 0.612 = 6.168 cm (counting its markup bytes as
// letters put it 1.3 cm out, 8 mm off its piece).
TEST(Column_Sketches, Compression_Spread_Label_Beside_Its_Piece) {
  Gk2_Rec r = Gk2_Welded();
  r.connection_kind = 1, r.t_p = 20, r.s_p = 40, r.stiffeners = 1, r.stiffener.b = 100, r.stiffener.t = 12,
  r.d_st = 300;
  Picture_Capture pic;
  pic.Begin(0.02, 0.02, -100, -100, 1000, 1000);
  Init_Plot_Colour_Table();
  Gk2_Draw_Sketch(&r, pic.file(), 50, 570.485, 0, 0.6, 0.6, 2);
  const std::vector<Picture_Record> records = Parse_Picture_Records(pic.Since());
  const Picture_Record* spread = Text_Record(records, "s\xCE\\p\xCEr/2 = 20");
  ASSERT_TRUE(spread);
  EXPECT_NEAR(spread->v[1], 339.015 / 50 - 0.612, 0.02);
}

// Flange cleats 15 thick with root 6: Hb = 1.4·250 + 15 = 365, Hh = 338 + 350 = 688, W2 = 538
// + 7.5; compression flange at 688 − 182.5 = 505.5, arrows at 520.5 from xR + 21 and xR − 44.
TEST(Column_Sketches, Compression_Flange_Cleats) {
  Gk2_Rec r = Gk2_Welded();
  r.connection_kind = 2;
  const Drawing d = Draw([&](FILE* f) { Gk2_Draw_Sketch(&r, f, 50, 545.5, 0, 0.6, 0.6, 2); });
  const double xR = 338;
  EXPECT_TRUE(Has_Arrow_X(d.records, xR + 21, 520.5, -50, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, xR - 44, 520.5, 50, 1e-3));
  EXPECT_EQ(Count(d.raw, "\xAE" "a6\xAF"), 1);  // the weld symbol at the upper cleat's root
}

// Through the dispatcher's frame the welded case is drawn at 84.5 mm per cm: its arrows are
// 0.6·84.5 = 50.7 long, no longer 0.2·250: on paper both shafts are 0.85·50.7/84.5 = 0.51 cm.
TEST(Column_Sketches, Compression_Through_The_Dispatchers_Frame) {
  const Gk2_Rec r = Gk2_Welded();
  Basic_Component_Operations ops{};
  ops.sketch_extents = [](const void* rec, double* a, double* b, double* c) {
    Gk2_Sketch_Extents(static_cast<const Gk2_Rec*>(rec), a, b, c);
  };
  ops.draw_sketch = Draw_Sketch_Entry<Gk2_Rec, Gk2_Draw_Sketch>;
  const Drawing d = Draw([&](FILE* f) {
    EXPECT_NEAR(Draw_Component_Sketch(&ops, &r, Dispatcher_Sketch_Frame(2, 0), f), 84.5, 1e-9);
  });
  int shafts = 0;
  for (const Picture_Record& p : d.records)
    if (p.kind == 1 && p.v.size() == 4 && p.v[1] == p.v[3] && std::fabs(std::fabs(p.v[2] - p.v[0]) - 0.51) < 1e-5) ++shafts;
  EXPECT_EQ(shafts, 2);
}

Gk3_Rec Gk3_Welded() {
  Gk3_Rec r{};
  r.d_c = 250, r.t_wc = 10, r.t_fc = 20, r.s_c = 24, r.t_fb = 15, r.a_b = 6;
  return r;
}

// Welded: Hh = 473, W2 = 496.485 (xR = 338 at that origin), tension flange at 75 and the other
// at 398; arrows 50 long with tips at xR − 94 and xR + 65 and their labels 0.2·50 beyond.
// End plate b_eff,t 180: Hh 503, tension flange at 90, plate 24 thick from 70.5 to 432.5.
// Stiffeners 12 with web plates: the plate 338 − 2·18 − 15 = 287 high about 473/2.
TEST(Column_Sketches, Tension) {
  Gk3_Rec r = Gk3_Welded();
  Drawing d = Draw([&](FILE* f) { Gk3_Draw_Sketch(&r, f, 50, 496.485, 0, 0.6, 0.6, 2); });
  const double xR = 338;
  EXPECT_TRUE(Has_Arrow_X(d.records, xR - 94, 75, -50, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, xR + 65, 75, 50, 1e-3));
  const Picture_Record* label = Text_Record(d.records, "Ft");
  ASSERT_TRUE(label);
  EXPECT_NEAR(label->v[0], xR - 94 - 10, 1e-3);
  EXPECT_TRUE(Has_Line(d.records, xR, 405.5, 496.485, 405.5, 1e-3));  // the other flange's outer face
  r.connection_kind = 1, r.b_eff_t = 180;
  d = Draw([&](FILE* f) { Gk3_Draw_Sketch(&r, f, 50, 520.485, 0, 0.6, 0.6, 2); });
  EXPECT_TRUE(Has_Rectangle(d.records, xR, 70.5, xR + 24, 432.5));
  EXPECT_TRUE(Has_Arrow_X(d.records, xR + 24 + 15 + 50, 90, 50, 1e-3));
  r = Gk3_Welded();
  r.stiffeners = 1, r.stiffener.t = 12, r.n_s = 1, r.web_plate.t = 8, r.web_plate.b = 150, r.a_s = 8;
  d = Draw([&](FILE* f) { Gk3_Draw_Sketch(&r, f, 50, 496.485, 0, 0.6, 0.6, 2); });
  const double xP = xR - (24 + 20 + 200);
  EXPECT_TRUE(Has_Rectangle(d.records, xP, 236.5 - 143.5, xP + 150, 236.5 + 143.5));
}

// Column flange 20 × 300, root 24, beam flange 15 × 200.
Gk4_Rec Gk4_Welded() {
  Gk4_Rec r{};
  r.column_flange.t = 20, r.column_flange.b = 300, r.s_c = 24, r.t_wc = 10;
  r.beam_flange.t = 15, r.beam_flange.b = 200, r.a = 6;
  return r;
}

// End plate 25, three rows at e_1s 80 and pitches 90, 100, M20 (e 35.03), z_top −30.
Gk4_Rec Gk4_End_Plate() {
  Gk4_Rec r = Gk4_Welded();
  r.connection_kind = 1, r.t_ep = 25, r.b_ep = 320, r.n_rows = 3, r.e_1s = 80, r.p[0] = 90, r.p[1] = 100;
  r.aux_length = -30, r.bolts = M20(), r.n_b = 2;
  for (int i = 0; i < 3; ++i) r.row_bolts[i] = 2;
  return r;
}

// Welded, at origin 0: w1 428, xF = −214 + 192 + 44 = 22; tension flange 32.5 … 47.5, the other
// flange's outer face 232.5; arrows L = 8·24/2 = 96 at y 40 with tips at xF − 140 and
// xF + 120; no thickness dimensions along the top.
TEST(Column_Sketches, Flange_Welded) {
  const Gk4_Rec r = Gk4_Welded();
  const Drawing d = Draw([&](FILE* f) { Gk4_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_TRUE(Has_Line(d.records, 22, 32.5, 214, 32.5, 1e-3));
  EXPECT_TRUE(Has_Line(d.records, 22, 232.5, 214, 232.5, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, 22 - 140, 40, -96, 1e-3));
  EXPECT_TRUE(Has_Arrow_X(d.records, 22 + 120, 40, 96, 1e-3));
  EXPECT_EQ(Text_Count(d.records, "24"), 0);
  EXPECT_EQ(Text_Count(d.records, "15"), 1);  // t_fb beside the beam
  EXPECT_EQ(Text_Count(d.records, "M20"), 0);
}

struct Gk4_Case {
  const char* name;
  void (*change)(Gk4_Rec&);
  std::vector<double> label_rows;  // the rows that carry a bolt label
  double label_x;
  double flange_outer, plate_low, plate_high, arrow_y;
  std::vector<std::string> pitch_labels;
};

// At origin 0: w1 = 453, xF = −226.5 + 192 + 44 = 9.5; labels at xF + 25 + 12.5 + 0.25·50 = 59.5
// (plus the washer 3 of a large width across flats); rows at 80, 170, 270. z_top −30: flange
// outer face 80 − 30 − 7.5 = 42.5, plate from min(42.5, 80 − 35.03) = 42.5 over
// J = max(70.06 + 190, −30 + 270.03 + 35.03 + 7.5) = 282.56; arrows at 80 + 45.
TEST(Column_Sketches, Flange_Bolted) {
  const std::vector<Gk4_Case> cases = {
      {"end plate", [](Gk4_Rec&) {}, {80, 170, 270}, 59.5, 42.5, 42.5, 325.06, 125, {"80", "90", "100"}},
      // z_top +20: flange 92.5 … 107.5, plate from the first row less e (44.97) over
      // max(260.06, 20 + 220.03 + 42.53) = 282.56.
      {"flange below the first row", [](Gk4_Rec& r) { r.aux_length = 20; }, {80, 170, 270}, 59.5, 92.5, 44.97,
       44.97 + 282.56, 125, {"80", "90", "100"}},
      {"row without bolts of a four-bolt layout",
       [](Gk4_Rec& r) {
         r.n_b = 4, r.row_bolts[0] = r.row_bolts[2] = 4, r.row_pair[1] = 2;
       },
       {80, 270}, 59.5, 42.5, 42.5, 325.06, 125, {"80", "90", "100"}},
      {"large width across flats", [](Gk4_Rec& r) { r.bolts.hv_set = 1; }, {80, 170, 270}, 62.5, 42.5, 42.5, 325.06,
       125, {"80", "90", "100"}},
      // One row: J = max(70.06, −30 + 80.03 + 35.03 + 7.5 = 92.56 … with D = 80.03).
      {"one row", [](Gk4_Rec& r) { r.n_rows = 1; }, {80}, 59.5, 42.5, 42.5, 42.5 + std::max(70.06, -30 + 200 + 42.53),
       80, {"80"}},
  };
  for (const Gk4_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gk4_Rec r = Gk4_End_Plate();
    c.change(r);
    const Drawing d = Draw([&](FILE* f) { Gk4_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
    ASSERT_EQ(Text_Count(d.records, "M20"), static_cast<int>(c.label_rows.size()));
    for (std::size_t i = 0; i < c.label_rows.size(); ++i) {
      const Picture_Record* t = Text_Record(d.records, "M20", static_cast<int>(i));
      EXPECT_NEAR(t->v[0], c.label_x, 1e-3);
      EXPECT_NEAR(t->v[1], c.label_rows[i], 1e-3);
    }
    EXPECT_TRUE(Has_Line(d.records, 34.5, c.flange_outer, 226.5, c.flange_outer, 1e-3));
    EXPECT_TRUE(Has_Rectangle(d.records, 9.5, c.plate_low, 34.5, c.plate_high, 2e-3));
    EXPECT_TRUE(Has_Arrow_X(d.records, 9.5 - 44 - 96, c.arrow_y, -96, 1e-3));
    for (const std::string& p : c.pitch_labels) EXPECT_EQ(Text_Count(d.records, p), 1) << p;
    if (c.pitch_labels.size() == 1) {
      EXPECT_EQ(Text_Count(d.records, "90"), 0);
    }
  }
}

// Stiffener welds of throat 5: a stiffener whose lower face comes within 2·5 of the sketch's
// end (Hh = 340.06 with d_st 200) gets no weld symbol.
TEST(Column_Sketches, Flange_Stiffener_Near_The_End) {
  Gk4_Rec r = Gk4_End_Plate();
  r.stiffeners = 1, r.n_stiff = 1, r.stiffener.t = 10, r.d_st = 200, r.a_st_1 = r.a_st = 5, r.e_st = 100;
  double h = 0;
  Gk4_Sketch_Extents(&r, nullptr, nullptr, &h);
  EXPECT_NEAR(h, 340.06, 1e-6);
  Drawing d = Draw([&](FILE* f) { Gk4_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Count(d.raw, "\xAE" "a5\xAF"), 1);
  r.e_st = 255;  // faces at 330 and 340
  d = Draw([&](FILE* f) { Gk4_Draw_Sketch(&r, f, 50, 0, 0, 0.6, 0.6, 1); });
  EXPECT_EQ(Count(d.raw, "\xAE" "a5\xAF"), 0);
}

// Every column sketch with view 3 draws nothing; the views no caller uses draw inside their
// frame without NaN.
TEST(Column_Sketches, Other_Views) {
  Gk2_Rec r2 = Gk2_Welded();
  Gk3_Rec r3 = Gk3_Welded();
  Gk4_Rec r4 = Gk4_End_Plate();
  Drawing d = Draw([&](FILE* f) {
    EXPECT_EQ(Gk2_Draw_Sketch(&r2, f, 50, 0, 0, 0.6, 0.6, 3), 0);
    EXPECT_EQ(Gk3_Draw_Sketch(&r3, f, 50, 0, 0, 0.6, 0.6, 0), 0);
    EXPECT_EQ(Gk4_Draw_Sketch(&r4, f, 50, 0, 0, 0.6, 0.6, -1), 0);
  });
  EXPECT_EQ(d.raw, "");
  d = Draw([&](FILE* f) {
    Gk2_Draw_Sketch(&r2, f, 50, 200, 0, 0.6, 0.6, 1);
    Gk3_Draw_Sketch(&r3, f, 50, 200, 0, 0.6, 0.6, 1);
    Gk4_Draw_Sketch(&r4, f, 50, 320, 0, 0.6, 0.6, 2);
  });
  EXPECT_EQ(Text_Count(d.records, "St\x81tzenprofil"), 2);
  EXPECT_EQ(d.raw.find("nan"), std::string::npos);
}

}  // namespace
