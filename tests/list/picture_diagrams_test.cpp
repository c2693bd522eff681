// Dimension chains, leader texts, hatched strips, value diagrams, chart frames, curve pictures
// and distribution diagrams; expected points and texts worked by hand from the drawing rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/pointer_array.h"
#include "list/chart_frames.h"
#include "list/dimension_chains.h"
#include "list/distribution_diagrams.h"
#include "list/leader_texts.h"
#include "list/value_diagrams.h"
#include "picture_test_records.h"

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The first line of every group: with a text size of 0 the dimension line runs exactly
// between the two points of the pair.
std::vector<Picture_Record> First_Lines_Of_Groups(const std::vector<Picture_Record>& recs) {
  std::vector<Picture_Record> out;
  bool want = false;
  for (const auto& r : recs) {
    if (r.kind == 30) want = true;
    if (r.kind == 1 && want) {
      out.push_back(r);
      want = false;
    }
  }
  return out;
}

std::vector<std::string> Texts(const std::vector<Picture_Record>& recs) {
  std::vector<std::string> out;
  for (const auto& r : recs)
    if (r.kind == 2 || r.kind == 3 || r.kind == 9 || r.kind == 10) out.push_back(r.text);
  return out;
}

TEST(DimensionChains, AxisChainsByDirectionAndConsumedPoints) {
  Picture_Capture list;
  list.Begin(1, 1, -200, -200, 200, 200);
  struct Case {
    int direction;
    double pairs[2][4];
  };
  const Case cases[] = {
      // x becomes 100, sorted by y upwards.
      {3, {{100, -3, 100, 0}, {100, 0, 100, 5}}},
      // y becomes 100, sorted by x from right to left.
      {0, {{50, 100, 20, 100}, {20, 100, 0, 100}}},
      {2, {{0, 100, 20, 100}, {20, 100, 50, 100}}},
      {1, {{100, 5, 100, 0}, {100, 0, 100, -3}}},
  };
  for (const Case& c : cases) {
    PtrArr_Rec points;
    Init_PtrArr(&points, 0);
    ASSERT_EQ(Add_Chain_Point(&points, 0, 0), 1);
    ASSERT_EQ(Add_Chain_Point(&points, 20, 5), 1);
    ASSERT_EQ(Add_Chain_Point(&points, 50, -3), 1);
    list.Mark();
    Draw_Picture_Dimension_Chain_Axis(&points, "mm", c.direction, 100, 0, 0, 0);
    EXPECT_EQ(Get_PtrArr_Count(&points), 0) << c.direction;
    const auto lines = First_Lines_Of_Groups(list.Records());
    ASSERT_EQ(lines.size(), 2u) << c.direction;
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(lines[k].v[j], c.pairs[k][j], 1e-9) << c.direction << " " << k;
    Clear_PtrArr(&points);
  }
}

TEST(DimensionChains, AngledChainUnitsAndShortChains) {
  Picture_Capture list;
  list.Begin(1, 1, -200, -200, 200, 200);
  PtrArr_Rec points;
  Init_PtrArr(&points, 0);
  Add_Chain_Point(&points, 30, 5);
  Add_Chain_Point(&points, 0, 0);
  Add_Chain_Point(&points, 10, 2);
  // Angle 0 through (0, −10): as direction 2 at −10.
  Draw_Picture_Dimension_Chain_Angled(&points, "mm", 0, -10, 0, 0, 0, 0);
  auto lines = First_Lines_Of_Groups(list.Records());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].v[0], 0, 1e-9);
  EXPECT_NEAR(lines[0].v[1], -10, 1e-9);
  EXPECT_NEAR(lines[1].v[2], 30, 1e-9);
  EXPECT_EQ(Get_PtrArr_Count(&points), 0);

  Add_Chain_Point(&points, 0, 0);
  Add_Chain_Point(&points, 10, 0);
  list.Mark();
  EXPECT_EQ(Draw_Picture_Dimension_Chain_Axis(&points, "cm", 2, 0, 1, 0, 0), 0);
  EXPECT_EQ(list.Since(), "");  // unit 0: no dimension, but the points are released
  EXPECT_EQ(Get_PtrArr_Count(&points), 0);

  Add_Chain_Point(&points, 0, 0);
  EXPECT_EQ(Draw_Picture_Dimension_Chain_Axis(&points, nullptr, 2, 0, 1, 0, 0), 0);
  EXPECT_EQ(Get_PtrArr_Count(&points), 1);  // one point is no chain: it stays
  Add_Chain_Point(&points, 5, 0);
  EXPECT_EQ(Draw_Picture_Dimension_Chain_Axis(&points, nullptr, 7, 0, 1, 0, 0), 0);
  EXPECT_EQ(Get_PtrArr_Count(&points), 2);  // unknown direction: kept
  Draw_Picture_Dimension_Chain_Axis(&points, nullptr, 2, 0, 1, 0, 0);
  Clear_PtrArr(&points);
}

TEST(LeaderTexts, ShelfTextAndFlag) {
  Picture_Capture list;
  list.Begin(2, 2);
  // n = 2, w = 3·1/2 = 1.5: shelf to 5.5; text at (4 + 0.6/2, 2 + 0.2/2).
  Draw_Picture_Leader_Text(0, 0, 4, 2, 1, "%s", "Ab");
  auto recs = list.Records();
  auto lines = Records_Of(recs, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].v[2] / 2, 4, 1e-9);  // leader to P2
  EXPECT_NEAR(lines[1].v[2] / 2, 5.5, 1e-9);
  auto texts = Records_Of(recs, 10);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].v[0] / 2, 4.3, 1e-9);
  EXPECT_NEAR(texts[0].v[1] / 2, 2.1, 1e-9);
  EXPECT_EQ(texts[0].text, "Ab");

  list.Begin(1, 1);
  // Four characters and two blanks: n = 4, h 0.5; the leader from (10, 5) ends at (2.5, 0).
  Draw_Picture_Leader_Text(10, 5, 0, 0, 0.5, "%s", "Abcd  ");
  recs = list.Records();
  lines = Records_Of(recs, 1);
  EXPECT_NEAR(lines[0].v[2], 2.5, 1e-9);
  texts = Records_Of(recs, 10);
  EXPECT_NEAR(texts[0].v[0], 2.2, 1e-9);
  EXPECT_EQ(static_cast<int>(texts[0].v[4]), 228);  // right, top
  EXPECT_EQ(texts[0].text, "Abcd");

  list.Mark();
  Draw_Picture_Leader_Text_Flagged(0, 0, 10, 5, 0, 0.5, "%s", "Abcd  ");
  recs = list.Records();
  lines = Records_Of(recs, 1);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[1].v[2], 12.46, 1e-9);  // (4 + 2)·0.82·0.5
  const auto flag = Records_Of(recs, 18);
  ASSERT_EQ(flag.size(), 1u);
  EXPECT_NEAR(flag[0].v[1], 11.92, 1e-9);
  EXPECT_NEAR(flag[0].v[3], 12.42, 1e-9);
  EXPECT_NEAR(flag[0].v[6], 5.6, 1e-9);
}

TEST(HatchedStrip, HatchLinesByKindAndSlope) {
  Picture_Capture list, plot;
  list.Begin(1, 1);
  Open_Plot_File(plot.file(), -100, -100, 100, 100, 1, 0, "%s", "t");
  struct Case {
    double x2, y2, s;
    int kind, lines;
  };
  const Case cases[] = {
      {10, 0, 2, 0, 6}, {10, 0, 2, 1, 6}, {10, 0, 2, 3, 6}, {10, 0, 2, 2, 5},
      {20, 0, 5, 0, 5}, {20, 0, 5, 2, 4}, {24.99, 0, 5, 2, 5},
      // Sloped 3-4-5 line of length 10: stations along it, as for the level line.
      {6, 8, 2, 0, 6},
  };
  for (const Case& c : cases) {
    plot.Mark();
    Draw_Picture_Hatched_Strip(0, 0, c.x2, c.y2, c.s, c.kind);
    EXPECT_EQ(Count(plot.Since(), "-line @"), c.lines) << c.x2 << " kind " << c.kind;
  }
  // On the sloped line the strip's far edge lies at right angles: (0,0) − 2·(−0.8, 0.6).
  list.Mark();
  Draw_Picture_Hatched_Strip(0, 0, 6, 8, 2, 0);
  const auto quad = Records_Of(list.Records(), 18);
  ASSERT_EQ(quad.size(), 1u);
  EXPECT_NEAR(quad[0].v[7], 1.6, 1e-9);
  EXPECT_NEAR(quad[0].v[8], -1.2, 1e-9);
  Plot_File_State.plot_stream = nullptr;
  list.Mark();
  Draw_Picture_Hatched_Strip(0, 0, 10, 0, 2, 0);  // without a plot file: picture records only
  EXPECT_EQ(Count(list.Since(), " 18 4"), 1);
}

TEST(ValueDiagrams, LabelsAndSignMarksAtTurningStations) {
  Picture_Capture list;
  list.Begin(1, 1);
  Picture_Value_Diagram_Rec d;
  Init_Picture_Value_Diagram(&d, 3);
  d.end_x = 10;
  const double positions[] = {0, 5, 10}, values[] = {2, -1, 3};
  for (int i = 0; i < 3; ++i) d.positions[i] = positions[i], d.values[i] = values[i];
  Draw_Picture_Value_Diagram(&d);
  const auto texts = Texts(list.Records());
  // Differences −3, 4, 4: station 0 turns (from 0 to below), station 1 turns back.
  const std::vector<std::string> expected = {"2.00", "+", "-1.00", "-", "3.00"};
  EXPECT_EQ(texts, expected);
  Picture_Value_Diagram_Rec copy;
  Init_Picture_Value_Diagram(&copy, 0);
  Copy_Picture_Value_Diagram(&copy, &d);
  ASSERT_EQ(copy.count, 3);
  EXPECT_EQ(copy.values[2], 3);
  EXPECT_NE(copy.values, d.values);
  list.Mark();
  d.end_x = 0.05;  // shorter than 0.1 on paper
  Draw_Picture_Value_Diagram(&d);
  EXPECT_EQ(list.Since(), "");
  Free_Picture_Value_Diagram(&d);
  Free_Picture_Value_Diagram(&copy);
  EXPECT_EQ(d.values, nullptr);
}

TEST(ValueDiagrams, SideSwitchPutsPositiveValuesOnTheRight) {
  Picture_Capture list;
  list.Begin(1, 1);
  Picture_Value_Diagram_Rec d;
  Init_Picture_Value_Diagram(&d, 2);
  d.end_x = 10;
  d.positions[1] = 20;  // beyond the line: drawn at its end
  d.values[0] = d.values[1] = 2;
  Draw_Picture_Value_Diagram(&d);
  auto lines = Records_Of(list.Records(), 1);
  // Ordinates first after the outline (4 edges): from (0, 0) to (0, −2), then at x 10.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_NEAR(lines[4].v[3], -2, 1e-9);
  EXPECT_NEAR(lines[5].v[0], 10, 1e-9);
  const auto side = lines.back();  // the dashed side line 0.1 below, on the same side
  EXPECT_NEAR(side.v[1], -0.1, 1e-9);
  Free_Picture_Value_Diagram(&d);
}

TEST(ChartFrames, ScalesTicksAndEmptyRanges) {
  Picture_Capture list;
  list.Begin(1, 1);
  Picture_Chart_Rec c;
  Init_Picture_Chart(&c);
  c.width = 10;
  c.x_max = 20;
  c.x_step = 5;
  std::snprintf(c.x_label, sizeof c.x_label, "x");
  c.y_label = "y";
  list.Mark();
  ASSERT_EQ(Begin_Picture_Chart(list.file(), &c), 0);
  EXPECT_NEAR(Picture_State.scale_x, 0.45, 1e-12);  // (10 − 0.5 − 0.5) / 20
  End_Picture_Chart();
  const auto texts = Texts(list.Records());
  const std::vector<std::string> expected = {"x", "5", "10", "15", "y"};
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(list.Since().substr(list.Since().size() - 4), " -1\n");

  struct Step {
    double step;
    const char* first;
  };
  const Step steps[] = {{0.05, "0.05"}, {0.5, "0.5"}, {5, "5"}};
  for (const Step& s : steps) {
    c.x_max = 20;
    c.x_step = s.step;
    list.Mark();
    Begin_Picture_Chart(list.file(), &c);
    EXPECT_EQ(Texts(list.Records())[1], s.first) << s.step;
  }
  c.x_min = -10, c.x_max = 10, c.x_step = 5;
  list.Mark();
  Begin_Picture_Chart(list.file(), &c);
  const std::vector<std::string> both = {"x", "-5", "5", "y"};
  EXPECT_EQ(Texts(list.Records()), both);

  c.x_min = c.x_max = 3;
  list.Mark();
  EXPECT_EQ(Begin_Picture_Chart(list.file(), &c), 1);
  End_Picture_Chart();
  const double xs[] = {0, 1}, ys[] = {0, 1};
  Print_Curve_Picture(list.file(), 2, xs, ys, 1, 0, 3, 3);
  EXPECT_EQ(list.Since(), "");  // switched off after a failed begin
}

TEST(ChartFrames, CurvePictureExtentsAndDegenerateCurves) {
  Picture_Capture list;
  list.Begin(1, 1);
  Picture_Chart_Rec c;
  Init_Picture_Chart(&c);
  ASSERT_EQ(Begin_Picture_Chart(list.file(), &c), 0);
  const double xs[] = {1, 2, 4}, ys[] = {1, 3, 2};
  list.Mark();
  // Ranges 0 … 4 and 0 … 3: scales 8/4 = 2 and 6/3 = 2; the x axis at the curve's bottom.
  Print_Curve_Picture(list.file(), 3, xs, ys, 1, 0, 8, 6);
  const std::string text = list.Since();
  EXPECT_NE(text.find("-1.000000 9.000000 -1.000000 7.000000\n"), std::string::npos) << text;
  EXPECT_EQ(Count(text, " 1  "), 4);
  list.Mark();
  const double zero[] = {0, 0};
  Print_Curve_Picture(list.file(), 2, zero, ys, 1, 0, 8, 6);  // no x range
  Print_Curve_Picture(list.file(), 0, xs, ys, 1, 0, 8, 6);    // no points
  EXPECT_EQ(list.Since(), "");
}

TEST(DistributionDiagrams, TicksRangesAndLimits) {
  Picture_Capture list;
  list.Begin(1, 1);
  struct Case {
    std::vector<double> values;
    std::vector<std::string> ticks;
  };
  const Case cases[] = {
      {{0, 4, 8}, {"4", "8"}},             // R 8: step 4
      {{0, 6, 12}, {"6", "12"}},           // R 12: step 6
      {{-0.3, 0.1, 0.5}, {"0", "0.4"}},    // R 0.8: step 0.4, −0.4 lies below −0.3
      {{-8, -4, 0}, {"-4", "-8"}},         // all not above 0
  };
  for (const Case& c : cases) {
    const double positions[] = {0, 1, 2};
    list.Mark();
    ASSERT_EQ(Draw_Picture_Distribution(0, 0, 4, 4, positions, c.values.data(), 3, "q", "", 0.3), 1);
    auto texts = Texts(list.Records());
    texts.pop_back();  // the axis label
    EXPECT_EQ(texts, c.ticks) << c.values[0];
  }
  std::vector<double> many(101, 1.0), where(101);
  for (int i = 0; i < 101; ++i) where[i] = i;
  list.Mark();
  EXPECT_EQ(Draw_Picture_Distribution(0, 0, 4, 4, where.data(), many.data(), 101, "q", "", 0.3), 0);
  EXPECT_EQ(Draw_Picture_Distribution(0, 0, 4, 4, where.data(), many.data(), 1, "q", "", 0.3), 0);
  EXPECT_EQ(list.Since(), "");
}

TEST(DistributionDiagrams, SmallestPositionAtTheBottomAndEqualValues) {
  Picture_Capture list;
  list.Begin(1, 1);
  const double positions[] = {2, 3, 4}, values[] = {5, 5, 5};
  ASSERT_EQ(Draw_Picture_Distribution(0, 0, 4, 4, positions, values, 3, "q", "T", 0.3), 1);
  const auto poly = Records_Of(list.Records(), 18);
  ASSERT_EQ(poly.size(), 1u);
  // y1 grows by 1.3·0.3 for the title: the first station at 0.39, the last at 4.
  EXPECT_NEAR(poly[0].v[2], 0.39, 1e-9);
  EXPECT_NEAR(poly[0].v[4], 0.39, 1e-9);
  EXPECT_NEAR(poly[0].v[2 * 5], 4, 1e-9);
  // Equal values: the first and last taken as 0, the middle one at the full width.
  const double u0 = 0.3 - 0.04;
  EXPECT_NEAR(poly[0].v[3], u0, 1e-9);
  EXPECT_NEAR(poly[0].v[5], u0 + (4 + 0.04 - 0.3), 1e-9);
  list.Mark();
  const double even_values[] = {0, 4, 8};
  ASSERT_EQ(Draw_Picture_Distribution_Even(0, 0, 4, 4, 0, 10, even_values, 3, "q", "", 0.3), 1);
  auto texts = Texts(list.Records());
  EXPECT_EQ(texts.back(), "q");
  EXPECT_EQ(texts[0], "4");
}

}  // namespace
