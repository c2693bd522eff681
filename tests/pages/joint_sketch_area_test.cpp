// The joint sketch area and the field callbacks of the connection page: clamps and the haunch
// height and angle recomputed from each other.
#include <gtest/gtest.h>

#include <cmath>

#include "pages/input_pages.h"
#include "pages/joint_sketch_area.h"
#include "sheetkit/page_fixture.h"

namespace {

class FieldCallbacks : public ::testing::Test {
 protected:
  void SetUp() override { Joint_Page_State = Joint_Page_State_Rec{}; }
  void TearDown() override { Joint_Page_State = Joint_Page_State_Rec{}; }
};

TEST_F(FieldCallbacks, ClampsKeepSlopeAndContactInTheirRanges) {
  struct Case {
    void* (*clamp)(void*);
    double typed, kept;
  };
  const Case cases[] = {
      {Clamp_Beam_Slope, -90, -85}, {Clamp_Beam_Slope, 90, 85},   {Clamp_Beam_Slope, -30, -30},
      {Clamp_Contact_Percent, 80, 75}, {Clamp_Contact_Percent, -5, 0}, {Clamp_Contact_Percent, 30, 30},
      {Clamp_Contact_Percent, NAN, 0},
  };
  for (const Case& c : cases) {
    double v = c.typed;
    EXPECT_EQ(c.clamp(&v), &v);
    EXPECT_DOUBLE_EQ(v, c.kept) << c.typed;
  }
  EXPECT_EQ(Clamp_Beam_Slope(nullptr), nullptr);
  EXPECT_EQ(On_Haunch_Height_Edited(nullptr), nullptr);
}

// h_v = L_v·(tan θ_v − tan θ_b) and θ_v = atan(tan θ_b + h_v/L_v), worked out by hand:
// 400·(tan 15° − tan 5°) = 400·(0.267949 − 0.087489) = 72.18 mm;
// atan(0.087489 + 100/400) = atan(0.337489) = 18.65°; atan(100/500) = 11.31°.
TEST_F(FieldCallbacks, HaunchHeightAndAngleFollowEachOtherOnTheSideOfThePage) {
  for (int side : {0, 1}) {
    Joint_Page_State = Joint_Page_State_Rec{};
    Joint_Page_State_Rec& s = Joint_Page_State;
    s.page_side = side;
    s.haunch_length[side] = 400;
    s.beam_slope[side] = 5;
    double angle = 15;
    On_Haunch_Angle_Edited(&angle);
    EXPECT_NEAR(s.haunch_height[side], 72.18, 0.005);
    double height = 100;
    On_Haunch_Height_Edited(&height);
    EXPECT_NEAR(s.haunch_angle[side], 18.65, 0.005);
    // The other side's fields stay untouched.
    EXPECT_DOUBLE_EQ(s.haunch_height[1 - side], 0);
    EXPECT_DOUBLE_EQ(s.haunch_angle[1 - side], 0);
  }
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.page_side = 0;
  s.beam_slope[0] = 0;
  double length = 500, height = 100;
  s.haunch_length[0] = length;
  On_Haunch_Height_Edited(&height);
  EXPECT_NEAR(s.haunch_angle[0], 11.31, 0.005);
  // Without a length there is no haunch to incline: the angle is 0 whatever the height.
  s.haunch_length[0] = 0;
  On_Haunch_Height_Edited(&height);
  EXPECT_DOUBLE_EQ(s.haunch_angle[0], 0);
}

TEST_F(FieldCallbacks, OutOfRangeHaunchInputIsLimitedBeforeTheRecomputation) {
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.haunch_length[0] = 300;
  // 90° has no finite height: it is kept at 85° and the height is 300·tan 85° = 3428.99 mm.
  double angle = 90;
  On_Haunch_Angle_Edited(&angle);
  EXPECT_DOUBLE_EQ(angle, 85);
  EXPECT_NEAR(s.haunch_height[0], 300 * 11.430052, 0.01);
  // A negative length is no length: 0, and then no height.
  s.haunch_angle[0] = 10;
  double length = -200;
  On_Haunch_Length_Edited(&length);
  EXPECT_DOUBLE_EQ(length, 0);
  EXPECT_DOUBLE_EQ(s.haunch_height[0], 0);
  double height = -40;
  s.haunch_length[0] = 300;
  On_Haunch_Height_Edited(&height);
  EXPECT_DOUBLE_EQ(height, 0);
  EXPECT_DOUBLE_EQ(s.haunch_angle[0], 0);
  // A page side out of range reads the right side's fields and writes nothing beyond them.
  s.page_side = 7;
  length = 300;
  s.haunch_angle[0] = 10;
  On_Haunch_Length_Edited(&length);
  EXPECT_NEAR(s.haunch_height[0], 300 * std::tan(10 * M_PI / 180), 1e-6);
}

TEST_F(FieldCallbacks, TheSettingsPageSketchAreaDrawsForTheJointsSide) {
  Page_Fixture page("end\n");
  Joint_Geometry_Rec g{};
  g.side = Joint_Side_Both;
  Add_Joint_Sketch_Area(page.area, 10, 20, 410, 420, &g);
  EXPECT_EQ(Joint_Page_State.sketch_on_settings_page, 1);
  EXPECT_EQ(Joint_Page_State.sketch_side, 2);
  const View_Item_Rec* it = View_Area(page.area)->first_item;
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->type, VIEW_DRAW_AREA);
  EXPECT_EQ(it->draw, Draw_Joint_Sketch_Callback);
  EXPECT_EQ(it->data, &g);
  EXPECT_EQ(it->x0, 10);
  EXPECT_EQ(it->y1, 420);
  Draw_Joint_Sketch_Callback(0, 0, 100, 100, nullptr);  // no joint: nothing happens
}

}  // namespace
