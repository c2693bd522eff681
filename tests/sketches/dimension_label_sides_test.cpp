// Where a dimension's label stands when its ticks lie beside a part: between the ticks when
// the label's own width fits, else beyond the ticks' short arms on the line's far side, never
// out past the long arms onto the part. Pictures at 1:200 (and 1:50), so that the records are
// paper centimetres: 1 cm = 200 mm.
#include <gtest/gtest.h>

#include <vector>

#include "components/component_sketches.h"
#include "list/dimension_lines.h"
#include "sketches/sketch_test_support.h"

namespace {

using namespace sketch_test;

// A label of letter height 2.1·h = 0.21 cm: two digits of 1303/2048 em are 0.2672 cm wide, and
// with a quarter h of room either side need 0.3172 cm between the ticks. Between them its
// baseline lies 1.6·h = 0.16 cm from the line on the long arms' side; aside, beyond the short
// arm (2·h) by 0.75·h and the digits' ascent 0.928 em (0.1949 cm): 0.4699 cm on the other side.
constexpr double Between = 0.16, Aside = 0.2 + 0.075 + 0.928 * 0.21, Ascent = 0.928 * 0.21;

struct Place_Case {
  const char* name;
  bool aside_variant;
  double length_mm;
  const char* label;
  double x_cm;  // the label's anchor; the line stands at 0.5 cm
};

// A vertical dimension at x = 100 mm from y = 0 upwards, in a picture of 0.005 cm per mm.
TEST(Dimension_Label_Sides, Between_The_Ticks_Or_Beyond_Their_Short_Arms) {
  const std::vector<Place_Case> cases = {
      // 0.35 cm: the label's own width fits, though two characters of 2·h (0.4 cm) would not.
      {"fits by its width", true, 70, "70", 0.5 - Between},
      // 0.25 cm: too short for the label, which stands on the far side.
      {"too short", true, 50, "50", 0.5 + Aside},
      // 0.0535 cm with its tenths: the same.
      {"too short with tenths", true, 10.7, "10", 0.5 + Aside},
      // The plain dimension moves the label out past the long arms (2.8 · 2·h).
      {"plain dimension, staggered", false, 70, "70", 0.5 - 0.56},
  };
  for (const Place_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture_Capture pic;
    pic.Begin(0.005, 0.005, -1000, -1000, 1000, 1000);
    if (c.aside_variant)
      Draw_Picture_Dimension_Aside(100, 0, 100, c.length_mm, 0.1);
    else
      Draw_Picture_Dimension(100, 0, 100, c.length_mm, 0.1, 0);
    const std::vector<Picture_Record> all = pic.Records();
    const Picture_Record* t = Text_Record(all, c.label);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->v[0], c.x_cm, 1e-5);
    EXPECT_NEAR(t->v[1], 0.005 * c.length_mm / 2, 1e-5);
    // An aside label's near edge clears the short arms' ends (0.2 cm from the line).
    if (c.x_cm > 0.5) {
      EXPECT_GT(t->v[0] - Ascent, 0.5 + 0.2);
    }
  }
}

// From the first tick on, the label's end towards that tick stands at it. Up from y = 0 the reading
// runs up, towards the second tick: the number's lower end (half its 0.2672 cm) at 0 cm. Down from
// 10.7 mm (0.0535 cm) the reading still runs up, now towards the first tick, and the tenths come
// first: their centre 0.636 · 0.21 · (1 + 0.375) + 0.05 · 0.21 = 0.194145 cm above the number's,
// their upper end half their 0.75 · 0.21 · 1303/2048 = 0.100206 cm further, 0.244248 cm. The short
// arms, and the label beyond them, lie on the left of a line drawn down.
TEST(Dimension_Label_Sides, Aside_From_The_First_Tick) {
  struct Case {
    const char* name;
    double from_mm, to_mm;
    const char* label;
    double x_cm, along_cm;  // the number's centre; the line stands at 0.5 cm
  };
  const std::vector<Case> cases = {
      {"read towards the second tick", 0, 10, "10", 0.5 + Aside, 0.1336084},
      {"read towards the first tick, tenths first", 10.7, 0, "10", 0.5 - Aside, 0.0535 - 0.244248},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture_Capture pic;
    pic.Begin(0.005, 0.005, -1000, -1000, 1000, 1000);
    Draw_Picture_Dimension_Aside(100, c.from_mm, 100, c.to_mm, 0.1, true);
    const std::vector<Picture_Record> all = pic.Records();
    const Picture_Record* t = Text_Record(all, c.label);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->v[0], c.x_cm, 1e-5);
    EXPECT_NEAR(t->v[1], c.along_cm, 1e-5);
  }
}

// End plate 20 × 200 × 400 with three rows of M20, e1 50 and pitches 70 and 50, beam 300 with
// flanges 10, column flange 15 × 200, drawn at 1:200 with offsets 0.6 cm: half width
// (340 + 15 + 20)/2 = 187.5 mm, so the beam ends at xE = −187.5 + 15 + 180 + 20 + 160 = 187.5 mm
// (0.9375 cm) and the chain stands at 187.5 + 120 = 307.5 mm (1.5375 cm). Rows at 35.03 + 50,
// + 70 and + 50 mm: the pitches' middles at 120.03 and 180.03 mm.
TEST(Dimension_Label_Sides, End_Plate_Pitches_Stand_Clear_Of_The_Beam) {
  Gk5_Rec r{};
  r.end_plate.t = 20, r.end_plate.b = 200, r.end_plate.l = 400, r.n_rows = 3, r.bolts = M20(), r.e_1 = 50;
  r.p[0] = 70, r.p[1] = 50, r.h_b = 300, r.t_fb = r.t_fb2 = 10, r.t_wb = 7, r.a_f = r.a_f2 = 5, r.a_w = 4;
  r.h_pu = 80, r.b_fc = 200, r.t_fc = 15, r.n_sr = 2, r.b_b = 150;
  r.n_bolts[0] = r.n_bolts[1] = r.n_bolts[2] = 2;
  Picture_Capture pic;
  pic.Begin(0.005, 0.005, -1000, -1000, 1000, 1000);
  Init_Plot_Colour_Table();
  Gk5_Draw_Sketch(&r, pic.file(), 200, 0, 0, 0.6, 0.6, 1);
  const std::vector<Picture_Record> all = pic.Records();
  const double beam_end = 0.9375, chain = 1.5375;
  // The beam's web as drawn ends where the hand's figures put it.
  ASSERT_TRUE(Has_Rectangle(all, 0.1375, 0.005 * (35.03 + 80 + 10), beam_end, 0.005 * (35.03 + 80 + 290)));
  const Picture_Record* p70 = Text_Record(all, "70");
  ASSERT_NE(p70, nullptr);
  EXPECT_NEAR(p70->v[0], chain - Between, 1e-5);
  EXPECT_NEAR(p70->v[1], 0.005 * 120.03, 1e-5);
  EXPECT_GT(p70->v[0] - Ascent, beam_end + 0.1);  // on the paper between the beam and the chain
  const Picture_Record* p50 = Text_Record(all, "50", 1);  // the first "50" is e1's
  ASSERT_NE(p50, nullptr);
  EXPECT_NEAR(p50->v[0], chain + Aside, 1e-5);
  EXPECT_NEAR(p50->v[1], 0.005 * 180.03, 1e-5);
}

// The haunched beam with its beam section checked, 1:50: W = 400 + 120 = 520 mm, the beam ends at
// 260 mm (5.2 cm), the chain at 260 + 30 = 290 mm (5.8 cm). The upper flange's 10 mm (0.2 cm)
// is too short for "10", which stands beyond the short arms, its baseline 0.4699 cm out, from the
// flange's inner face at 350 mm (7.0 cm) on towards the haunch: centred half its 0.2672 cm
// further, clear of the web depth's end 15 mm below the face.
TEST(Dimension_Label_Sides, Haunch_Flange_Thickness_Stands_Beyond_The_Chain) {
  Gk20_Rec r{};
  r.L_v = 400, r.alpha_v = 30, r.t_fb = 10, r.h_b = 300, r.t_fv = 10, r.t_wv = 8, r.b_fv = 150, r.b_fb = 150;
  r.t_wb = 7, r.s_b = 15, r.check_haunch_beam = 1;
  Picture_Capture pic;
  pic.Begin(0.02, 0.02, -1000, -1000, 1000, 1000);
  Init_Plot_Colour_Table();
  Gk20_Draw_Sketch(&r, pic.file(), 50, 0, 0, 0.6, 0.6, 1);
  const std::vector<Picture_Record> all = pic.Records();
  const Picture_Record* t = Text_Record(all, "10");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->v[0], 5.8 + Aside, 1e-5);
  EXPECT_NEAR(t->v[1], 7.0 + 0.1336084, 1e-5);
  EXPECT_GT(t->v[0] - Ascent, 5.8 + 0.2);
}

}  // namespace
