// The annotation of the joint sketch: which symbols each connection labels, where the vertical
// chains stand, the bolt-row numbers and the tension plate's chain. Texts come from the window
// library's text record; every place is worked out from the stage's millimetres at the scale,
// term by term (R(v) rounds s·v to the pixel, .56 and up rounding up).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "screen_drawing/screen_sketch_annotation.h"
#include "screen_drawing/sketch_stage_fixture.h"

using namespace sketch_stage;

namespace {

class Annotation : public Screen_Test {
 protected:
  void SetUp() override {
    Screen_Test::SetUp();
    Record_Drawn_Texts(1);
  }
  void TearDown() override { Record_Drawn_Texts(0); }
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const Drawn_Text_Rec& t : Drawn_Texts()) out.push_back(t.bytes);
    return out;
  }
  static const Drawn_Text_Rec* Find(const std::string& bytes) {
    for (const Drawn_Text_Rec& t : Drawn_Texts())
      if (t.bytes == bytes) return &t;
    return nullptr;
  }
  // The label of a vertical dimension from top to bottom, where its span cannot hold it clear
  // of the ticks: its cell (11 px above the baseline to 2 px below) takes neither tick's row
  // and lies within 16 px of the span.
  static void Expect_Beside(const Drawn_Text_Rec* t, int top, int bottom) {
    ASSERT_NE(t, nullptr);
    const int y0 = t->y - 11, y1 = t->y + 2;
    EXPECT_FALSE(y0 <= top && top <= y1) << t->bytes;
    EXPECT_FALSE(y0 <= bottom && bottom <= y1) << t->bytes;
    EXPECT_GE(y0, top - 16) << t->bytes;
    EXPECT_LE(y1, bottom + 16) << t->bytes;
  }
};

// End plate 20 thick with h_p,o = h_p,u = 20, e_o 40 and pitches of 60 under an HEB 240 beam.
Joint_Geometry_Rec End_Plate_Joint(int kind, int sub_kind, int rows) {
  Joint_Geometry_Rec g = Stage_Joint(kind, sub_kind, 0, Connection_End_Plate);
  for (Joint_Side_Rec& s : g.sides) {
    s.h_po = 20, s.h_pu = 20, s.e_o = 40, s.n_bolt_rows = rows;
    for (double& p : s.pitch) p = 60;
    s.end_plate.b = 300;
  }
  return g;
}

// The drawing's fitting as the settings or a connection page leaves it: W 1000, front views
// F0 300 and F1 200 mm.
void Set_Fit(int page_flag, int side) {
  Init_Screen_Sketch_Context(page_flag, side);
  Sketch_Fit.W = 1000, Sketch_Fit.F0 = 300, Sketch_Fit.F1 = 200;
}

}  // namespace

// The symbols' bytes are those the raster fonts show as Δ and α, and the table is in the order
// of its ids, so that a label asked for by id is that symbol's.
TEST_F(Annotation, SymbolTableHoldsEverySymbolInOrderWithItsBytes) {
  for (int i = 0; i < Sketch_Symbol_Count; ++i) EXPECT_EQ(static_cast<int>(Sketch_Symbols[i].id), i);
  EXPECT_STREQ(Sketch_Label(Sketch_Symbol::delta_v), "\xA3v");
  EXPECT_STREQ(Sketch_Label(Sketch_Symbol::delta_a), "\xA3" "a");
  EXPECT_STREQ(Sketch_Label(Sketch_Symbol::alpha_v), "\xBAv");
  EXPECT_STREQ(Sketch_Label(Sketch_Symbol::alpha_b), "\xBA" "b");
  EXPECT_STREQ(Sketch_Label(Sketch_Symbol::left), "links");
  EXPECT_STREQ(Sketch_Label(Sketch_Symbol::right), "rechts");
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 2);
  g.sides[1].h_po = 35, g.sides[1].e_2 = 45, g.e_z1 = 55;
  EXPECT_EQ(Sketch_Symbol_Value(Sketch_Symbol::hpo, &g, 0), 20);
  EXPECT_EQ(Sketch_Symbol_Value(Sketch_Symbol::hpo, &g, 1), 35);
  EXPECT_EQ(Sketch_Symbol_Value(Sketch_Symbol::e2, &g, 1), 45);
  EXPECT_EQ(Sketch_Symbol_Value(Sketch_Symbol::ez1, &g, 1), 55);
  EXPECT_EQ(Sketch_Symbol_Value(Sketch_Symbol::eu, &g, 0), 0);  // no field holds it
  Sketch_Label_Text text;
  EXPECT_STREQ(Format_Sketch_Pitch(text, Sketch_Symbol::pitch, 3), "p3-4");
  EXPECT_STREQ(Format_Sketch_Pitch(text, Sketch_Symbol::pz, 8), "pz,8-9");
  EXPECT_STREQ(Format_Sketch_Number(text, -2147483647 - 1), "-2147483648");
}

// The labels each connection draws in the elevation, in drawing order.
TEST_F(Annotation, EachConnectionKindLabelsItsOwnFields) {
  struct Case {
    const char* what;
    int kind, sub_kind, connection, rows;
    void (*set)(Joint_Geometry_Rec&);
    std::vector<std::string> labels;
  };
  const auto none = [](Joint_Geometry_Rec&) {};
  const Case cases[] = {
      {"end plate, three rows", Joint_Kind_Beam_To_Column, 0, Connection_End_Plate, 3, none,
       {"hpo", "hpu", "eo", "p1-2", "p2-3", "eu", "tp"}},
      {"one row: eo then eu", Joint_Kind_Beam_To_Column, 0, Connection_End_Plate, 1, none, {"hpo", "hpu", "eo", "eu", "tp"}},
      {"free column end", Joint_Kind_Beam_To_Column, 0, Connection_End_Plate, 1,
       [](Joint_Geometry_Rec& g) { g.sides[0].e_1_prime = 50; }, {"e'1", "hpo", "hpu", "eo", "eu", "tp"}},
      {"free end of a splice is not labelled", Joint_Kind_Beam_Splice, 0, Connection_End_Plate, 1,
       [](Joint_Geometry_Rec& g) { g.sides[0].e_1_prime = 50; }, {"hpo", "hpu", "eo", "eu", "tp"}},
      {"bolted tension plate covers hpo", Joint_Kind_Frame_Corner, 1, Connection_End_Plate, 2,
       [](Joint_Geometry_Rec& g) { g.tension_plate = 1; }, {"hpu", "eo", "p1-2", "eu", "tp"}},
      {"separation layer", Joint_Kind_Beam_Splice, 0, Connection_End_Plate, 1,
       [](Joint_Geometry_Rec& g) {
         Joint_Side_Rec& s = g.sides[0];
         s.n_separation_layers = 1, s.separation_layer.t = 10, s.separation_layer.l = 200, s.e_e = 10;
       },
       {"hpo", "hpu", "eo", "eu", "tp", "le", "te"}},
      {"labelled haunch under the end plate", Joint_Kind_Beam_To_Column, 0, Connection_End_Plate, 1,
       [](Joint_Geometry_Rec& g) {
         Beam_Member_Rec& b = g.sides[0].beam;
         b.beam_haunched = 1, b.L_v = 400, b.theta_v = 20;
       },
       {"hpo", "hpu", "eo", "eu", "tp", "Lv", "\xBAv"}},
      {"rising end-plate beam", Joint_Kind_Beam_To_Column, 0, Connection_End_Plate, 1,
       [](Joint_Geometry_Rec& g) { g.sides[0].beam.beam_inclined = 1, g.sides[0].beam.theta_b = 5; },
       {"hpo", "hpu", "eo", "eu", "tp", "\xBA" "b"}},
      {"mitred corner: only the slope mark", Joint_Kind_Frame_Corner, 3, Connection_End_Plate, 2,
       [](Joint_Geometry_Rec& g) { g.sides[0].beam.beam_inclined = 1, g.sides[0].beam.theta_b = -5; },
       {"\xBA" "b"}},
      {"horizontal end plate", Joint_Kind_Frame_Corner, 2, Connection_End_Plate, 2, none, {"hpo", "hpu", "eo", "p1-2"}},
      {"flange cleats", Joint_Kind_Beam_To_Column, 0, Connection_Flange_Cleats, 1,
       [](Joint_Geometry_Rec& g) {
         Joint_Side_Rec& s = g.sides[0];
         s.flange_cleat = Test_Section(Profile_Class_Angle, 100, 100, 10, 10, 1, 12);
         s.e_1_prime = 60, s.n_t = 2, s.e_t = 30, s.p_t = 40, s.g_a = 10;
       },
       {"e'1", "eo", "ga", "pt", "et", "Schenkel 2", "Schenkel 1"}},
      {"welded with a haunch", Joint_Kind_Beam_To_Column, 0, Connection_Welded, 1,
       [](Joint_Geometry_Rec& g) {
         Beam_Member_Rec& b = g.sides[0].beam;
         b.beam_haunched = 1, b.L_v = 400, b.theta_v = 20;
       },
       {"Lv", "\xBAv"}},
      {"haunch angle equal to the slope is none", Joint_Kind_Beam_To_Column, 0, Connection_Welded, 1,
       [](Joint_Geometry_Rec& g) {
         Beam_Member_Rec& b = g.sides[0].beam;
         b.beam_haunched = 1, b.L_v = 400, b.theta_v = 0.05;
       },
       {}},
      {"splice plates: nothing", Joint_Kind_Beam_Splice, 0, Connection_Splice_Plates, 1, none, {}},
  };
  Set_Fit(0, 0);
  for (const Case& k : cases) {
    Joint_Geometry_Rec g = End_Plate_Joint(k.kind, k.sub_kind, k.rows);
    g.sides[0].connection_kind = k.connection;
    k.set(g);
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 300, 0.5);
    c.theta = Sketch_Side_Slope(&g.sides[0]);
    c.kappa = std::cos(c.theta), c.sigma = std::sin(c.theta), c.tau = std::tan(c.theta);
    Record_Drawn_Texts(1);
    Draw_Sketch_Elevation_Chains(&c);
    EXPECT_EQ(Texts(), k.labels) << k.what;
  }
}

// The vertical chains of a connection page stand 70 px before the right front view and 70 px
// after the left one, the rows' column 30 px further from the face. At 0.5 px/mm: the right
// chain at 10 + R(0.5·(1000 − 300)) − 70 = 290, the left one at 10 + R(0.5·200) + 70 = 180.
// Beam top 100, h_p,o 20: plate top 90; rows at 90 + R(20) = 110 and 110 + R(30) = 140; beam
// bottom 100 + R(120) = 220, plate bottom 230. A vertical label stands 4 px right of its line
// (on the left side it ends 4 px before it, 7 px a character) and 3 px below the middle where
// its span holds it (p1-2, eu); the short spans of hpo, hpu
// and eo (10 and 20 px) have theirs beside them, clear of their ticks.
TEST_F(Annotation, VerticalChainsStandInTheGapBeforeTheFrontView) {
  struct Case {
    int side, x;
  } cases[] = {{0, 290}, {1, 180}};
  for (const Case& k : cases) {
    Set_Fit(0, k.side);
    Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 2);
    Sketch_Draw_Rec c = Stage_Context(&g, k.side, 300, 100, 0.5);
    Record_Drawn_Texts(1);
    Draw_Sketch_Elevation_Chains(&c);
    const int x2 = k.x + (k.side == 0 ? 30 : -30);
    struct Label {
      const char* text;
      int x, top, bottom;
      bool middle;
    } labels[] = {{"hpo", k.x, 90, 100, false}, {"hpu", k.x, 220, 230, false}, {"eo", x2, 90, 110, false},
                  {"p1-2", x2, 110, 140, true}, {"eu", x2, 140, 230, true}};
    for (const Label& l : labels) {
      const Drawn_Text_Rec* t = Find(l.text);
      ASSERT_NE(t, nullptr) << l.text;
      const int width = 7 * static_cast<int>(std::strlen(l.text));
      EXPECT_EQ(t->x, k.side == 0 ? l.x + 4 : l.x - 4 - width) << l.text << " side " << k.side;
      if (l.middle) EXPECT_EQ(t->y, (l.top + l.bottom) / 2 + 3) << l.text << " side " << k.side;
      else Expect_Beside(t, l.top, l.bottom);
    }
    // The ticks at the ends of hpo: 20 px across the line.
    EXPECT_EQ(P(k.x - 10, 90), 0u);
    EXPECT_EQ(P(k.x + 10, 90), 0u);
    EXPECT_EQ(P(k.x + 12, 90), White);
  }
  // The settings page has no front views: 70 px inside the drawing's right end.
  Set_Fit(1, 2);
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 2);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  Record_Drawn_Texts(1);
  Draw_Sketch_Elevation_Chains(&c);
  ASSERT_NE(Find("hpo"), nullptr);
  EXPECT_EQ(Find("hpo")->x, 10 + 500 - 70 + 4);
}

// The chain labels stand clear of the lines they lie across. The HEB 240 beam at 0.5 px/mm:
// top 100, the top flange's inner face 100 + R(8.5) = 108, the system line 100 + R(120) = 160,
// the bottom flange's inner face 220 − 8 = 212, the bottom 220. The plate from 90 to 230 with
// e_o 10 and pitches 40 and 180: rows at 95, 115 and 205, so that the middles of p1-2, p2-3
// and eu (105, 160, 217) fall on the beam's lines; hpo and hpu (10 px) are too short to hold
// their labels. No label cell takes a line's row or a tick's row of its column, and none
// takes another's cell.
TEST_F(Annotation, ChainLabelsStandClearOfTheBeamLinesAndOfTheTicks) {
  Set_Fit(0, 0);
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 3);
  g.sides[0].e_o = 10, g.sides[0].pitch[0] = 40, g.sides[0].pitch[1] = 180;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  c.px[0] = 300, c.py[0] = 100, c.px[1] = 300, c.py[1] = 220, c.px[2] = 800, c.py[2] = 220, c.px[3] = 800,
  c.py[3] = 100;
  Record_Drawn_Texts(1);
  Draw_Sketch_Elevation_Chains(&c);
  const int x1 = 290, x2 = 320;  // the chains' columns, as above
  const int beam_lines[] = {100, 108, 160, 212, 220};
  const struct {
    const char* text;
    int x;
    std::vector<int> ticks;
  } labels[] = {{"hpo", x1, {90, 100}},   {"hpu", x1, {220, 230}},           {"eo", x2, {90, 95, 115, 205, 230}},
                {"p1-2", x2, {90, 95, 115, 205, 230}}, {"p2-3", x2, {90, 95, 115, 205, 230}},
                {"eu", x2, {90, 95, 115, 205, 230}}};
  std::vector<const Drawn_Text_Rec*> placed;
  for (const auto& l : labels) {
    const Drawn_Text_Rec* t = Find(l.text);
    ASSERT_NE(t, nullptr) << l.text;
    EXPECT_EQ(t->x, l.x + 4) << l.text;
    const int y0 = t->y - 11, y1 = t->y + 2;
    for (const int y : beam_lines) EXPECT_FALSE(y0 <= y && y <= y1) << l.text << " on the beam's line at " << y;
    for (const int y : l.ticks) EXPECT_FALSE(y0 <= y && y <= y1) << l.text << " on the tick at " << y;
    for (const Drawn_Text_Rec* o : placed) {
      const bool apart = t->x + 7 * int(t->bytes.size()) <= o->x || o->x + 7 * int(o->bytes.size()) <= t->x ||
                         y1 < o->y - 11 || o->y + 2 < y0;
      EXPECT_TRUE(apart) << l.text << " over " << o->bytes;
    }
    placed.push_back(t);
  }
  // eo's 5 px cannot hold it: it stands above its span, not in p1-2's below, where it would be
  // read as the pitch's (its cell 11 px over the baseline to 2 px under it ends above 90).
  EXPECT_LT(Find("eo")->y + 2, 90);
  EXPECT_GE(Find("eo")->y - 11, 90 - 16);
  // p2-3 has room in its 90 px: it stays within its span.
  EXPECT_GT(Find("p2-3")->y - 11, 115);
  EXPECT_LT(Find("p2-3")->y + 2, 205);
}

// The beams' offset Δv is dimensioned on the settings page of a two-sided joint only, beside
// the right face; a connection page of the same joint leaves it out.
TEST_F(Annotation, BeamOffsetOnlyOnTheSettingsPage) {
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 1);
  g.side = Joint_Side_Both, g.top_edge_offset = 40;
  for (const int page_side : {2, 0}) {
    Set_Fit(page_side == 2 ? 1 : 0, page_side);
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
    Record_Drawn_Texts(1);
    Draw_Sketch_Elevation_Chains(&c);
    const Drawn_Text_Rec* t = Find("\xA3v");
    if (page_side != 2) {
      EXPECT_EQ(t, nullptr);
      continue;
    }
    // x = 300 − R(0.4·0.5·240) = 252, from 100 down by R(20) = 20: the label inside.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 252 + 4);
    EXPECT_GT(t->y - 11, 100);
    EXPECT_LT(t->y + 2, 120);
  }
}

// Row numbers in green twice the head height beyond the plate: at 0.5 px/mm the right side's
// start at 300 + R(10) + 2·R(6.25) = 322; the left side's end at 278, 6.5 px a character
// back (271). Ten rows show 1 … 9; the tenth row has none. Rows at 100 − 10 + 20 = 110, then
// every R(30) = 30; a label's baseline 4 px under its point (font 4096, 14 px).
TEST_F(Annotation, TenRowsShowTheNumbersOneToNine) {
  for (const int side : {0, 1}) {
    Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 10);
    Sketch_Draw_Rec c = Stage_Context(&g, side, 300, 100, 0.5);
    Draw_Sketch_End_Plate_Bolts(&c);
    Record_Drawn_Texts(1);
    Draw_Sketch_Bolt_Numbers(&c);
    const std::vector<std::string> expected = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ASSERT_EQ(Texts(), expected) << side;
    for (int i = 0; i < 9; ++i) {
      const Drawn_Text_Rec& t = Drawn_Texts()[i];
      EXPECT_EQ(t.x, side == 0 ? 322 : 271) << i;
      EXPECT_EQ(t.y, 110 + 30 * i + 4) << i;
      EXPECT_EQ(t.colour, 0x008000) << i;
    }
  }
}

// The tension plate of a level frame corner: nine bolts show 1 … 8 in brown and still
// dimension every pitch up to pz,8-9; one bolt shows "1" and "ez,1" only. The chain runs
// R(20) + R(s·(T + t_z + t_fo)) below the bolts, T = t_w + 2·m = 4 + 2·16 = 36 mm scaled once
// with t_z 21 and t_fo 17: at 0.5 px/mm 20 + R(37) = 57 px, its labels 2 px above it. (The
// nut and washer scaled twice would give 20 + R(0.5·(18 + 38)) = 48.)
TEST_F(Annotation, TensionPlateBoltsAreNumberedAndDimensioned) {
  struct Case {
    int bolts;
    std::vector<std::string> numbers, dimensions;
  } cases[] = {
      {9,
       {"1", "2", "3", "4", "5", "6", "7", "8"},
       {"ez,1", "pz,1-2", "pz,2-3", "pz,3-4", "pz,4-5", "pz,5-6", "pz,6-7", "pz,7-8", "pz,8-9"}},
      {1, {"1"}, {"ez,1"}},
      {1000000, {"1", "2", "3", "4", "5", "6", "7", "8"}, {}},  // clamped to the pitch array
  };
  for (const Case& k : cases) {
    Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Frame_Corner, 1, 1);
    g.tension_plate = 1, g.tension_plate_rows = k.bolts, g.head_plate.t = 21, g.e_z1 = 40, g.l_z = 500;
    for (double& p : g.p_z) p = 50;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 300, 0.5);
    Draw_Sketch_End_Plate_Bolts(&c);
    Record_Drawn_Texts(1);
    Draw_Sketch_Bolt_Numbers(&c);
    std::vector<std::string> numbers, dimensions;
    for (const Drawn_Text_Rec& t : Drawn_Texts()) {
      if (t.colour == 0x804000) numbers.push_back(t.bytes);
      else if (t.bytes.rfind("ez", 0) == 0 || t.bytes.rfind("pz", 0) == 0) dimensions.push_back(t.bytes);
    }
    EXPECT_EQ(numbers, k.numbers) << k.bolts;
    if (k.bolts == 1000000) {
      EXPECT_EQ(dimensions.size(), 20u);
      EXPECT_EQ(dimensions.back(), "pz,19-20");
      continue;
    }
    EXPECT_EQ(dimensions, k.dimensions) << k.bolts;
    const Drawn_Text_Rec* ez = Find("ez,1");
    ASSERT_NE(ez, nullptr);
    EXPECT_EQ(ez->y, c.tension_y[0] + 57 - 2) << k.bolts;
  }
}

// A beam over the column names the column's flanges and the ends of the horizontal plate in
// blue: on either side's pass "links" lies left of "rechts".
TEST_F(Annotation, BeamOverTheColumnNamesLeftAndRight) {
  for (const int side : {0, 1}) {
    Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Frame_Corner, 2, 2);
    Sketch_Draw_Rec c = Stage_Context(&g, side, 300, 100, 0.5);
    Record_Drawn_Texts(1);
    Draw_Sketch_Side_Labels(&c);
    const std::vector<Drawn_Text_Rec> t = Drawn_Texts();
    ASSERT_EQ(t.size(), 4u) << side;
    for (int pair = 0; pair < 2; ++pair) {
      const Drawn_Text_Rec& a = t[2 * pair];
      const Drawn_Text_Rec& b = t[2 * pair + 1];
      const Drawn_Text_Rec& l = a.bytes == "links" ? a : b;
      const Drawn_Text_Rec& r = a.bytes == "links" ? b : a;
      EXPECT_EQ(l.bytes, "links");
      EXPECT_EQ(r.bytes, "rechts");
      EXPECT_LT(l.x, r.x) << side << " " << pair;
      EXPECT_EQ(l.colour, 0x0402FC);
      EXPECT_EQ(l.font, 4098);
    }
    // The column's flanges, each name 2 px right of its point: N at the face (300), F the
    // column's depth R(120) away, at its far flange's inner face R(8.5) = 9 back.
    EXPECT_EQ(t[2].x, side == 0 ? 300 - 120 + 9 + 2 : 300 + 120 - 9 + 2) << side;
    EXPECT_EQ(t[3].x, 302) << side;
  }
}

// Application 181 without override values draws both arrows at the connection face and the
// distance and length dimensions of no length.
TEST_F(Annotation, LoadArrowsOfApplication181) {
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 1);
  Set_Sketch_Side_Override(0, 0, 0, nullptr, 0);
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 300, 0.5);
  c.app = 181;
  Draw_Sketch_Load_Arrows(&c);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"HEd", "FEd", "\xA3" "a", "ss"}));
}

// Front view by hand at 0.5 px/mm, centre x 400, beam top 100, picture bottom 600: b_p 300,
// e2 40, w2 60. The plate spans 400 ∓ R(75) = 325 … 475; e2 R(20), w2 R(30): "e2" 325→345,
// "w2" 345→375, "e2" 475→455, "w2" 455→425 at 600 − 35, "bp" 325→475 at 600 − 15. A label
// of mode 0 starts 3 px a character left of the middle, 2 px above its line. Two bolts a row
// leave the "w2" out.
TEST_F(Annotation, FrontViewChainsCrossTheEndPlate) {
  struct Label {
    const char* text;
    int x_a, x_b, y;
  };
  const std::vector<Label> four = {{"e2", 325, 345, 565}, {"w2", 345, 375, 565}, {"e2", 475, 455, 565},
                                   {"w2", 455, 425, 565}, {"bp", 325, 475, 585}};
  for (const int bolts : {4, 2}) {
    Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_To_Column, 0, 2);
    g.sides[0].e_2 = 40, g.sides[0].w_2 = 60, g.sides[0].bolts_per_row = bolts;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
    Draw_Sketch_Front_View_Chains(&c, 400, 100, 100);
    std::vector<Label> expected;
    for (const Label& l : four)
      if (bolts == 4 || std::string(l.text) != "w2") expected.push_back(l);
    const std::vector<Drawn_Text_Rec> t = Drawn_Texts();
    ASSERT_EQ(t.size(), expected.size()) << bolts;
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].bytes, expected[i].text) << i;
      EXPECT_EQ(t[i].x, (expected[i].x_a + expected[i].x_b) / 2 - 6) << i;
      EXPECT_EQ(t[i].y, expected[i].y - 2) << i;
    }
    // The bolt lines' extension lines from 555 to 575 and the plate's from 575 to 595.
    EXPECT_EQ(P(345, 556), 0u);
    EXPECT_EQ(P(345, 553), White);
    EXPECT_EQ(P(325, 594), 0u);
    Clear();
    Record_Drawn_Texts(1);
  }
}

// The mitred corner's plate chain in its front view: with ψ = 90° the cut is square, so the
// chain is the elevation's (h_p,o 20 → 10 px above the top 100, h 240 → 120 px, h_p,u 10 px);
// with the joint line along the beam (ψ = 0) there is no cut to measure and the chain is
// left out. The chain stands 30 and 60 px left of the widest part, b_max = b_p 300: 400 − R(75).
TEST_F(Annotation, MitredCornerPlateChainAlongTheCut) {
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Frame_Corner, 3, 1);
  g.column.h = 0;  // no column depth: the joint line's angle is 45° less half the slope
  Joint_Side_Rec& s = g.sides[0];
  s.beam.beam_inclined = 1;
  struct Case {
    double theta_b;  // ψ = 45° − θ/2 + θ
    bool drawn;
  } cases[] = {{90, true}, {-90, false}};
  for (const Case& k : cases) {
    s.beam.theta_b = k.theta_b;
    Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
    c.theta = k.theta_b * 3.14159265358979323846 / 180;
    c.kappa = std::cos(c.theta), c.sigma = std::sin(c.theta);
    Record_Drawn_Texts(1);
    Draw_Sketch_Front_View_Chains(&c, 400, 100, 100);
    const Drawn_Text_Rec* hpo = Find("hpo");
    const Drawn_Text_Rec* hpu = Find("hpu");
    const Drawn_Text_Rec* eo = Find("eo");
    EXPECT_EQ(Find("bp") != nullptr, true);
    if (!k.drawn) {
      EXPECT_EQ(hpo, nullptr);
      EXPECT_EQ(eo, nullptr);
      continue;
    }
    ASSERT_NE(hpo, nullptr);
    ASSERT_NE(hpu, nullptr);
    ASSERT_NE(eo, nullptr);
    EXPECT_EQ(hpo->x, 325 - 30 + 4);
    Expect_Beside(hpo, 90, 100);
    Expect_Beside(hpu, 220, 230);
    EXPECT_EQ(eo->x, 325 - 60 + 4);
    EXPECT_EQ(Find("eu"), nullptr);  // not in this view
  }
}

// The tension plate seen end-on over a level frame corner: b_z 200, e_z,2 30 at 0.5 px/mm
// give the edges 400 ± 50 and the bolts 400 ± (50 − 15); both "ez2" 10 px over the heads,
// whose top is 100 − R(10.5) − R(6.25) = 83.
TEST_F(Annotation, TensionPlateEdgeDistancesInTheFrontView) {
  Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Frame_Corner, 1, 1);
  g.tension_plate = 1, g.tension_plate_rows = 2, g.b_z = 200, g.e_z2 = 30, g.head_plate.t = 21;
  Sketch_Draw_Rec c = Stage_Context(&g, 0, 300, 100, 0.5);
  Draw_Sketch_Front_View_Chains(&c, 400, 100, 100);
  std::vector<int> xs;
  for (const Drawn_Text_Rec& t : Drawn_Texts()) {
    if (t.bytes != "ez2") continue;
    xs.push_back(t.x);
    EXPECT_EQ(t.y, 83 - 10 - 2);
  }
  EXPECT_EQ(xs, (std::vector<int>{(450 + 435) / 2 - 9, (365 + 350) / 2 - 9}));
}

namespace {

// A beam splice on a separation layer (end plates 20, layer 10 thick and 200 long): the beam
// is drawn to its depth though the page has not worked out the second half's section (which the
// splice takes from the first); the layer's length stands beside it away from the beam, clear
// of the beam's face colours, and its thickness under the plate's, apart from tp.
TEST_F(Annotation, SeparationLayerSpliceKeepsItsBeamAndLabelsApart) {
  for (const bool second_half_known : {true, false}) {
    Joint_Geometry_Rec g = End_Plate_Joint(Joint_Kind_Beam_Splice, 0, 2);
    for (Joint_Side_Rec& s : g.sides) {
      s.pitch[0] = 120, s.end_plate.b = 240;
      s.n_separation_layers = 1, s.separation_layer.t = 10, s.separation_layer.l = 200, s.separation_layer.b = 200;
      s.e_e = 10;
    }
    if (!second_half_known) g.sides[1].beam.profile = Steel_Profile_Rec{};
    Init_Screen_Sketch_Context(0, 0);
    Clear();
    Record_Drawn_Texts(1);
    Draw_Joint_Sketch_On_Screen(20, 30, 820, 530, 0.0, &g);
    const Drawn_Text_Rec *le = Find("le"), *tp = Find("tp"), *te = Find("te"), *row = Find("1");
    ASSERT_NE(le, nullptr);
    ASSERT_NE(tp, nullptr);
    ASSERT_NE(te, nullptr);
    ASSERT_NE(row, nullptr);
    // The beam's face colours in a column between the plate and the front view: the whole depth.
    int beam = 0;
    for (int y = 30; y < 530; ++y) beam += P(row->x + 60, y) == Pale_Blue || P(row->x + 60, y) == Light_Blue;
    EXPECT_GT(beam, 150) << second_half_known;
    for (int x = le->x - 4; x <= le->x + 18; ++x)
      for (int y = le->y - 11; y <= le->y + 2; ++y)
        ASSERT_TRUE(P(x, y) != Pale_Blue && P(x, y) != Light_Blue) << "le on the beam at " << x << ", " << y;
    EXPECT_LT(le->x, row->x);
    EXPECT_GE(std::abs(te->y - tp->y), 13) << "te on tp";
  }
}

}  // namespace
