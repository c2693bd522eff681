// The column and beam pages: the common scale of the cross-section drawings, which parts and
// items each joint shows, the values the page resets, and the drawing callbacks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures/screen_pixels.h"
#include "fixtures/steel_sections.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "pages/column_beam_pages.h"
#include "pages/input_pages.h"
#include "page_items.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"

namespace {

using page_items::Active;
using page_items::Bound_To;
using page_items::Field_Of;
using page_items::Find;

Steel_Profile_Rec Profile(int c, double h, double b_fo, double b_fu = -1, double t_w = 10) {
  Steel_Profile_Rec p{};
  p.profile_class = c;
  p.h = h, p.b_fo = b_fo, p.b_fu = b_fu < 0 ? b_fo : b_fu, p.t_w = t_w;
  return p;
}

TEST(SectionScale, TheLargestMemberFitsTheDrawingArea) {
  struct Case {
    const char* what;
    Steel_Profile_Rec column, beam0, beam1;
    int side, w, h;
    double scale;  // worked out by hand from the extents
  };
  Steel_Profile_Rec box = Profile(Profile_Class_Box, 400, 200, 300);
  box.b_uo = 20, box.b_uu = 10;  // widths 200 + 2·20 = 240 and 300 + 2·10 = 320
  const Steel_Profile_Rec none = Profile(0, 0, 0);
  const Steel_Profile_Rec flat = Profile(Profile_Class_Flat_Bar, 100, 10);
  const Case cases[] = {
      // column I 270 × 280, beam I 300 × 150: extents 300 high, 280 wide; min(500/300, 500/280)
      {"column and beam", Profile(Profile_Class_H, 270, 280), Profile(Profile_Class_I, 300, 150), none, 0, 500, 500,
       500.0 / 300},
      {"height governs", Profile(Profile_Class_H, 270, 280), Profile(Profile_Class_I, 300, 150), none, 0, 600, 300, 1.0},
      // an angle stands on its leg: height b_fo 100, width h 150; min(300/100, 300/150)
      {"angle beam", flat, Profile(Profile_Class_Angle, 150, 100), none, 0, 300, 300, 2.0},
      {"box beam", flat, box, none, 0, 640, 640, 640.0 / 400},
      // flat bar beam: height h 200, width t_w 8; min(400/200, 400/8)
      {"flat bar beam", flat, Profile(Profile_Class_Flat_Bar, 200, 0, 0, 8), none, 0, 400, 400, 2.0},
      // connected on the left only: the right beam does not count
      {"left side only", flat, Profile(Profile_Class_I, 1000, 500), Profile(Profile_Class_I, 200, 100), 1, 400, 400, 2.0},
      {"both sides", flat, Profile(Profile_Class_I, 1000, 500), Profile(Profile_Class_I, 200, 100), 2, 400, 400, 0.4},
  };
  for (const Case& c : cases) {
    Joint_Geometry_Rec g{};
    g.column = c.column, g.sides[0].beam.profile = c.beam0, g.sides[1].beam.profile = c.beam1, g.side = c.side;
    Joint_Page_State.section_scale = 0.123;
    Update_Section_Scale(&g, c.w, c.h);
    EXPECT_NEAR(Joint_Page_State.section_scale, c.scale, 1e-9) << c.what;
  }
  // A flat-bar column and no beam with an extent: nothing to fit, the scale stays.
  Joint_Geometry_Rec g{};
  g.column = flat;
  Joint_Page_State.section_scale = 0.75;
  Update_Section_Scale(&g, 400, 400);
  EXPECT_DOUBLE_EQ(Joint_Page_State.section_scale, 0.75);
  Update_Section_Scale(nullptr, 400, 400);
  EXPECT_DOUBLE_EQ(Joint_Page_State.section_scale, 0.75);
}

class ColumnPage : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("JX_APPLICATION_NUMBER", "153", 1);
    Init_UI_Colours();
    Joint_Page_State = Joint_Page_State_Rec{};
    Reset_Joint_Record(&joint_);
  }
  void TearDown() override {
    unsetenv("JX_APPLICATION_NUMBER");
    Free_Joint_Record(&joint_);
    Joint_Page_State = Joint_Page_State_Rec{};
  }
  int Build(int frame = 0, int further = 1) {
    Clear_Scrollable_View_Area(page_.area);
    int y = 20;
    return Add_Column_Page(&joint_.geometry, page_.area, 10, &y, 22, 18, 1240, 1, frame, 0, further);
  }
  Page_Fixture page_{"end\n"};
  Joint_Rec joint_{};
};

TEST_F(ColumnPage, ABeamSpliceShowsOnlyTheFirstBeam) {
  joint_.geometry.kind = Joint_Kind_Beam_Splice;
  Build();
  EXPECT_EQ(Find(page_.area, "Stütze"_cp), nullptr);
  EXPECT_NE(Find(page_.area, "Träger"_cp), nullptr);
  EXPECT_EQ(Find(page_.area, "Träger links"_cp), nullptr);
  // A beam-to-column joint on both sides: column, right and left beam.
  joint_.geometry.kind = Joint_Kind_Beam_To_Column;
  joint_.geometry.side = Joint_Side_Both;
  const int y = Build();
  EXPECT_NE(Find(page_.area, "Stütze"_cp), nullptr);
  EXPECT_NE(Find(page_.area, "Träger rechts"_cp), nullptr);
  EXPECT_NE(Find(page_.area, "Träger links"_cp), nullptr);
  EXPECT_GT(y, 20);
  // Connected on the left only: no right beam.
  joint_.geometry.side = Joint_Side_Left;
  Build();
  EXPECT_EQ(Find(page_.area, "Träger rechts"_cp), nullptr);
  EXPECT_NE(Find(page_.area, "Träger links"_cp), nullptr);
}

TEST_F(ColumnPage, WithoutFurtherSettingsPlateSizesAreDerivedAgain) {
  Joint_Geometry_Rec& g = joint_.geometry;
  Joint_Page_State.column_web_plates_on = 1;
  Joint_Page_State.column_stiffeners_on = 1;
  g.web_plate.b = 300, g.web_plate.l = 500;
  g.column_stiffener.b = 120, g.column_stiffener.l = 250, g.c_st_c = 20;
  Build(0, 1);
  EXPECT_DOUBLE_EQ(g.web_plate.l, 500);
  EXPECT_DOUBLE_EQ(g.column_stiffener.b, 120);
  Build(0, 0);
  EXPECT_DOUBLE_EQ(g.web_plate.b, 0);
  EXPECT_DOUBLE_EQ(g.web_plate.l, 0);
  EXPECT_DOUBLE_EQ(g.column_stiffener.b, 0);
  EXPECT_DOUBLE_EQ(g.column_stiffener.l, 0);
  EXPECT_DOUBLE_EQ(g.c_st_c, 0);
}

TEST_F(ColumnPage, DiagonalStiffenersOnlyForAFrameCornerWithoutWebPlates) {
  Joint_Geometry_Rec& g = joint_.geometry;
  Joint_Page_State_Rec& s = Joint_Page_State;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 1;
  s.column_stiffeners_on = 1;
  s.column_diagonal_on = 1;
  // Without the frame variant the box is never shown, and the switch goes off.
  Build(0);
  EXPECT_EQ(Find(page_.area, "Diagonalsteifen"), nullptr);
  EXPECT_EQ(s.column_diagonal_on, 0);
  s.column_diagonal_on = 1;
  Build(1);
  const View_Item_Rec* box = Bound_To(page_.area, &s.column_diagonal_on);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Active(box));
  EXPECT_NE(Find(page_.area, "nur bei Variante 1"), nullptr);
  // Web plates ticked as well: the diagonal switch is forced off.
  s.column_web_plates_on = 1;
  Build(1);
  EXPECT_EQ(s.column_diagonal_on, 0);
  EXPECT_EQ(Bound_To(page_.area, &s.column_diagonal_on), nullptr);
}

TEST_F(ColumnPage, WebPlateItemsFollowTheirSwitch) {
  Joint_Geometry_Rec& g = joint_.geometry;
  Joint_Page_State_Rec& s = Joint_Page_State;
  Build();
  EXPECT_EQ(Field_Of(page_.area, &g.web_plate.t), nullptr);
  s.column_web_plates_on = 1;
  g.dimension_check = 1;
  g.web_plate.t = 0;
  Build();
  EXPECT_TRUE(Active(Field_Of(page_.area, &g.web_plate.t)));
  EXPECT_TRUE(Active(Bound_To(page_.area, &s.column_web_plates_count)));
  EXPECT_NE(Find(page_.area, "as = 0: kein Nachweis, sonst as = ts (durchgeschweißt)"_cp), nullptr);
  // With a plate thickness the other hint; its byte 0xF2 is kept as it is.
  g.web_plate.t = 12;
  Build();
  const View_Item_Rec* hint = Find(page_.area, "as = 0: kein Nachweis, as ‗ ts: durchgeschweißt"_cp);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(static_cast<unsigned char>(hint->text[26]), 0xF2);
  // A page built read-only: every field inert.
  Clear_Scrollable_View_Area(page_.area);
  int y = 20;
  Add_Column_Page(&g, page_.area, 10, &y, 22, 18, 1240, 0, 0, 0, 1);
  EXPECT_FALSE(Active(Field_Of(page_.area, &g.web_plate.t)));
}

TEST_F(ColumnPage, TheBeamAloneHasItsAreaAtAScaleOverAllMembers) {
  Joint_Geometry_Rec& g = joint_.geometry;
  g.side = Joint_Side_Right;
  g.column = Profile(Profile_Class_Flat_Bar, 100, 10);
  g.sides[0].beam.profile = Profile(Profile_Class_I, 200, 100);
  g.sides[1].beam.profile = Profile(Profile_Class_I, 500, 200);
  // The left beam counts although the joint has none: min(300/500, 300/200) = 0.6.
  Add_Beam_Section_Area(&g, 0, page_.area, 10, 20, 310, 320);
  EXPECT_DOUBLE_EQ(Joint_Page_State.section_scale, 0.6);
  const View_Item_Rec* it = View_Area(page_.area)->first_item;
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->draw, Draw_Beam_Section_Callback);
  EXPECT_EQ(it->data, &g.sides[0]);
  // A part asked to stay away adds nothing.
  Clear_Scrollable_View_Area(page_.area);
  int y = 20;
  EXPECT_EQ(Add_Beam_Page_Part(&g, 0, page_.area, 10, &y, 22, 18, 1240, 1, 0, 2, 1, 1), 20);
  EXPECT_EQ(View_Area(page_.area)->first_item, nullptr);
}

// The callbacks draw the member's section into the area about its middle at the common scale.
TEST_F(ColumnPage, DrawCallbacksDrawTheSectionsAtTheCommonScale) {
  Joint_Geometry_Rec& g = joint_.geometry;
  g.column = Test_Section(Profile_Class_H, 270, 280, 8, 13, 1, 24);
  g.sides[0].beam.profile = Test_Section(Profile_Class_U, 200, 75, 8.5, 11.5, 1, 11.5);
  Joint_Page_State.section_scale = 1.0;
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(0, 0, 1279, 1023);
  Draw_Column_Section_Callback(100, 100, 500, 500, &g);
  // The web of the column runs down the middle of the area: x = 300, from y = 100 + 13 on.
  constexpr std::uint32_t Fill = 0xD5D5FF;
  EXPECT_EQ(Screen_Pixel(300, 150), Fill);
  EXPECT_EQ(Screen_Pixel(300, 100), 0u);  // the top edge at the reference point
  // Without a scale the section is fitted into the area from its corner instead.
  Joint_Page_State.section_scale = 0;
  pxRect(0, 0, 1279, 1023);
  Draw_Column_Section_Callback(100, 100, 500, 500, &g);
  EXPECT_EQ(Screen_Pixel(105, 480), 0xFFFFE1u);  // the fitted area's ground
  // A channel is drawn about the middle of its web's back: at 1 px/mm the page moves it half
  // its width left (R(37.5) = 38) and half its height down, so the channel U 200 × 75 spans
  // x 262 … 337 and y 100 … 300, centred in the area.
  Joint_Page_State.section_scale = 1.0;
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(0, 0, 1279, 1023);
  Draw_Beam_Section_Callback(100, 100, 500, 500, &g.sides[0]);
  EXPECT_EQ(Screen_Pixel(265, 200), Fill);        // the web, 262 … 270
  EXPECT_EQ(Screen_Pixel(300, 100), 0u);          // the top flange's upper edge at y0
  EXPECT_EQ(Screen_Pixel(300, 200), 0xFFFFFFu);   // between the flanges
  EXPECT_EQ(Screen_Pixel(300, 300), 0u);          // the bottom flange: y0 + 200
  Draw_Column_Section_Callback(100, 100, 500, 500, nullptr);
  Draw_Beam_Section_Callback(100, 100, 500, 500, nullptr);
}

}  // namespace

namespace {

// Every note of a row (the welds' places of the column's and the beam's stiffeners, the
// intermediate stiffeners' distance) ends before the column's divider (10 + 680, the page at
// x 10): after the row's unit when it fits there, else under its row, on a line of its own.
TEST_F(ColumnPage, NotesEndBeforeTheDivider) {
  Joint_Geometry_Rec& g = joint_.geometry;
  Joint_Page_State_Rec& s = Joint_Page_State;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  g.column_stiffeners = 1;
  g.sides[0].n_intermediate_stiffeners = 1;
  s.column_stiffeners_on = 1;
  s.beam_stiffeners_on[0] = 1;
  Build();
  int notes = 0;
  for (const char* note : {"am Stützenflansch", "am Stützensteg", "am Trägerflansch", "am Trägersteg",
                           "von den oberen Stützensteifen"}) {
    const View_Item_Rec* it = Find(page_.area, Utf8_To_Cp850(note).c_str());
    if (it == nullptr) continue;
    ++notes;
    const int width = View_Item_Text_Width(it, it->text);
    EXPECT_GT(width, 0) << note;
    EXPECT_LE(it->x0 + width, 10 + 676) << note;
    if (it->x0 >= 10 + 600) continue;
    // Under its row: no other item stands on its line.
    for (const View_Item_Rec* o = View_Area(page_.area)->first_item; o != nullptr; o = o->next)
      if (o != it && o->y0 == it->y0) ADD_FAILURE() << note << " shares its line with " << (o->text ? o->text : "?");
  }
  EXPECT_GE(notes, 3);
}

}  // namespace
