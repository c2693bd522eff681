#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fixtures/screen_pixels.h"
#include "page_fixture.h"
#include "platform/window_drawing.h"
#include "sheetkit/screen_shapes.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The fixture's view area as the current field layout with the identity mapping.
struct Shape_Page {
  Page_Fixture page{"end\n"};
  Shape_Page() {
    Begin_Field_Layout(page.area);
    Set_Screen_Transform(0, 0, 0, 1);
    Set_Screen_Line_Switch(1);
  }
  ~Shape_Page() {
    Field_Layout.area = -1;
    Set_Screen_Transform(0, 0, 0, 1);
    Set_Screen_Line_Switch(1);
  }
  std::vector<View_Item_Rec*> Items(int type) const {
    std::vector<View_Item_Rec*> out;
    for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next)
      if (it->type == type) out.push_back(it);
    return out;
  }
  int Count(int type) const { return static_cast<int>(Items(type).size()); }
  void Clear() { Clear_Scrollable_View_Area(page.area); }
};

struct Line {
  int x0, y0, x1, y1;
  bool operator==(const Line&) const = default;
};

Line Line_Of(const View_Item_Rec* it) { return {it->x0, it->y0, it->x1, it->y1}; }

}  // namespace

TEST(ScreenShapes, CircleAndArcChords) {
  Shape_Page f;
  Draw_Screen_Circle(50, 60, 0);
  const auto lines = f.Items(VIEW_LINE);
  ASSERT_EQ(lines.size(), 72u);
  for (const View_Item_Rec* it : lines) EXPECT_EQ(Line_Of(it), (Line{50, 60, 50, 60}));

  // start, end → points taken, chords drawn; 5° steps, a point only below the end angle.
  const struct {
    double start, end;
    int points, chords;
  } arcs[] = {
      {0, 0.05, 1, 0},
      {0, 1.0, 12, 11},             // 0° … 55°, 2.3° short of the end
      {0, 356 * Pi / 180, 72, 72},  // beyond 355°: the closing chord
      {0, 20.0, 72, 72},            // more than a full turn: the full circle, never more points
      {1.0, 1.0, 0, 0},
      {1.0, 0.5, 0, 0},
      {0, std::nan(""), 0, 0},
  };
  for (const auto& a : arcs) {
    f.Clear();
    EXPECT_EQ(Draw_Screen_Arc_Polyline(0, 0, 100, a.start, a.end), a.points) << a.end;
    EXPECT_EQ(f.Count(VIEW_LINE), a.chords) << a.end;
  }
  f.Clear();
  Draw_Screen_Arc_Polyline(0, 0, 100, 0, 1.0);
  // The last point at 55°: (100 cos 55°, 100 sin 55°) = (57.36, 81.92).
  EXPECT_EQ(Line_Of(f.Items(VIEW_LINE).back()).x1, 57);
  EXPECT_EQ(Line_Of(f.Items(VIEW_LINE).back()).y1, 82);
}

TEST(ScreenShapes, PolygonOutlinesFollowTheLineSwitch) {
  Shape_Page f;
  const double xs[] = {0, 10, 10}, ys[] = {0, 0, 20};
  Draw_Screen_Polygon(3, xs, ys);
  const auto lines = f.Items(VIEW_LINE);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Line_Of(lines[2]), (Line{10, 20, 0, 0}));  // the closing line
  f.Clear();
  Draw_Screen_Polygon(1, xs, ys);
  ASSERT_EQ(f.Count(VIEW_LINE), 1);
  EXPECT_EQ(Line_Of(f.Items(VIEW_LINE)[0]), (Line{0, 0, 0, 0}));
  f.Clear();
  Set_Screen_Line_Switch(0);
  Draw_Screen_Polygon(3, xs, ys);
  Draw_Screen_Polygon(0, xs, ys);
  EXPECT_EQ(f.Count(VIEW_LINE), 0);
}

TEST(ScreenShapes, DiscsAreFilledWithMoreRectanglesTheLargerTheyAre) {
  Shape_Page f;
  const struct {
    double r;
    int rectangles;
  } cases[] = {{9.9, 16}, {10, 32}, {99, 32},
               // 64 steps of π/128 added up fall just short of π/2: the horizontal diameter comes on top.
               {100, 65}};
  for (const auto& c : cases) {
    f.Clear();
    EXPECT_EQ(Fill_Screen_Disc(200, 200, c.r), c.rectangles) << c.r;
    EXPECT_EQ(f.Count(VIEW_RECTANGLE), c.rectangles) << c.r;
  }
  // The first rectangle is the vertical diameter.
  const View_Item_Rec* first = f.Items(VIEW_RECTANGLE)[0];
  EXPECT_EQ(Line_Of(first), (Line{200, 300, 200, 100}));
  EXPECT_EQ(Line_Of(f.Items(VIEW_RECTANGLE).back()), (Line{300, 200, 100, 200}));
}

TEST(ScreenShapes, EveryFilledPolygonKeepsItsOwnPoints) {
  Shape_Page f;
  Field_Layout.background_colour = 0xFF0000;
  const double tx[] = {20, 80, 20}, ty[] = {20, 20, 80};
  const double sx[] = {200, 260, 260, 200}, sy[] = {200, 200, 260, 260};
  Fill_Screen_Polygon(3, tx, ty);
  Fill_Screen_Polygon(4, sx, sy);
  const auto areas = f.Items(VIEW_DRAW_AREA);
  ASSERT_EQ(areas.size(), 2u);
  pxFgc(0xFFFFFF);
  pxRect(0, 0, 400, 400);
  for (const View_Item_Rec* it : areas) it->draw(0, 0, it->x1, it->y1, it->data);
  EXPECT_EQ(Screen_Pixel(30, 30), 0xFF0000u);    // inside the triangle
  EXPECT_EQ(Screen_Pixel(230, 230), 0xFF0000u);  // inside the square
  EXPECT_EQ(Screen_Pixel(75, 75), 0xFFFFFFu);    // beyond the triangle's slope

  // The draw area reaches the smallest screen point, and no point leaves (0, 0).
  f.Clear();
  const double nx[] = {-30, 10, 10}, ny[] = {5, -40, 10};
  Fill_Screen_Polygon(3, nx, ny);
  Fill_Screen_Polygon(0, nx, ny);
  const auto more = f.Items(VIEW_DRAW_AREA);
  ASSERT_EQ(more.size(), 2u);
  EXPECT_EQ(Line_Of(more[0]), (Line{0, 0, -30, -40}));
  EXPECT_EQ(Line_Of(more[1]), (Line{0, 0, 0, 0}));
  // Without a current area nothing is added and nothing is kept.
  Field_Layout.area = -1;
  Fill_Screen_Polygon(3, tx, ty);
}

TEST(ScreenShapes, DimensionMarksStandAcrossTheLine) {
  Shape_Page f;
  Set_Screen_Line_Switch(0);  // the marks do not depend on it
  const struct {
    double x2, y2;
    Line line, mark_a, mark_b;
  } cases[] = {
      // Along x: extended by 5 beyond both ends, marks from 5 below to 20 above.
      {100, 0, {-5, 0, 105, 0}, {0, -5, 0, 20}, {100, -5, 100, 20}},
      // Along y: the marks are horizontal, 5 to one side and 20 to the other.
      {0, 100, {0, -5, 0, 105}, {5, 0, -20, 0}, {5, 100, -20, 100}},
      // At 45°: the marks at right angles to the line, 5/√2 = 3.54 and 20/√2 = 14.14 per axis.
      {100, 100, {-4, -4, 104, 104}, {4, -4, -14, 14}, {104, 96, 86, 114}},
  };
  for (const auto& c : cases) {
    f.Clear();
    Draw_Screen_Dimension_Marks(2, 0, 0, c.x2, c.y2, 20);
    const auto lines = f.Items(VIEW_LINE);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Line_Of(lines[0]), c.line) << c.x2 << " " << c.y2;
    EXPECT_EQ(Line_Of(lines[1]), c.mark_a) << c.x2 << " " << c.y2;
    EXPECT_EQ(Line_Of(lines[2]), c.mark_b) << c.x2 << " " << c.y2;
  }
  // Pixels given for y (mode 0) at scale 2 with the origin shifted by 40: y 100 px is world
  // (100 + 40) / 2 = 70, drawn back at 2 · 70 − 40 = 100 px; the marks keep their pixel sizes.
  Set_Screen_Transform(0, 40, 0, 2);
  f.Clear();
  Draw_Screen_Dimension_Marks(0, 0, 100, 50, 100, 20);
  const auto lines = f.Items(VIEW_LINE);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Line_Of(lines[0]), (Line{-5, 100, 105, 100}));
  EXPECT_EQ(Line_Of(lines[1]), (Line{0, 95, 0, 120}));
}
