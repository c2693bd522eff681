// Dimension lines: the record sequence of one dimension and the label rules (rounding of the
// main and the small label, halves, metres, staggered labels). Expected numbers are worked
// by hand from the lengths.
#include "list/dimension_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "list/picture_records.h"
#include "list/plot_file.h"

namespace {

class Dimensions : public ::testing::Test {
 protected:
  void SetUp() override {
    Picture_State = Picture_State_Rec{};
    Plot_File_State = Plot_File_State_Rec{};
    file_ = open_memstream(&buffer_, &size_);
    Begin_Picture(file_, 0, 0, 3000, 1000, 1, 1, 0, nullptr);
    std::fflush(file_);
    start_ = size_;
  }
  void TearDown() override {
    std::fclose(file_);
    std::free(buffer_);
    Picture_State = Picture_State_Rec{};
  }
  // What was written since the picture began.
  std::string Written() {
    std::fflush(file_);
    return std::string(buffer_ + start_, size_ - start_);
  }
  // The texts between « and » in the order written: the main label, then the small one.
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    const std::string text = Written();
    std::size_t at = 0;
    while ((at = text.find('\xAE', at)) != std::string::npos) {
      const std::size_t end = text.find('\xAF', at);
      labels.push_back(text.substr(at + 1, end - at - 1));
      at = end;
    }
    return labels;
  }
  void Restart() {
    std::fflush(file_);
    start_ = size_;
  }
  FILE* file_ = nullptr;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::size_t start_ = 0;
};

TEST_F(Dimensions, OneHorizontalDimensionRecordByRecord) {
  // h = 0.1: the line overshoots by 0.1, ticks 0.4 left and 0.2 right, slashes of half length
  // 0.5657·1.5·0.1 = 0.0849 at 45° (0.06 in x and y), label 2·0.1·0.8 = 0.16 above the middle.
  EXPECT_EQ(Draw_Picture_Dimension(0, 0, 250.04, 0, 0.1, 0), 0);
  EXPECT_EQ(Written(),
            " 30\n 52\n 4 1\n 38 0   0\n"
            " 1  -0.100000 0.000000 250.140000 0.000000\n"
            " 1  0.000000 0.400000 0.000000 -0.200000\n"
            " 1  250.040000 0.400000 250.040000 -0.200000\n"
            " 1  -0.060000 -0.060000 0.060000 0.060000\n"
            " 1  249.980000 -0.060000 250.100000 0.060000\n"
            " 13 0.210000\n 8 6\n"
            " 14 0.000000 0\n"
            " 10 125.020000 0.160000 125.020000 0.160000 210 «250»\n"
            " 13 0.157500\n"
            " 14 0.000000 0\n"
            // The small label centred against the main one's right end, raised:
            // 0.636·0.21·(3/2 + 0.75/2) + 0.05·0.21 along, 0.35·0.21 up.
            " 10 125.280925 0.233500 125.280925 0.233500 210 « »\n"
            " 31\n 53\n"_cp);
}

TEST_F(Dimensions, MainAndSubLabels) {
  struct Case { double length; const char* main; const char* sub; };
  const Case cases[] = {
      {250.04, "250", " "},  // no tenth: the small label is one blank, still written
      {250.36, "250", "4"},  // rounded to 250.4 first
      {250.96, "251", " "},  // 251.0
      {0.5, "0", "5"},
  };
  for (const auto& c : cases) {
    Restart();
    Draw_Picture_Dimension(0, 0, c.length, 0, 0.1, 0);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 2u) << c.length;
    EXPECT_EQ(labels[0], c.main) << c.length;
    EXPECT_EQ(labels[1], c.sub) << c.length;
  }
}

// In a picture whose y runs down (the joint drawing) a vertical dimension reads upwards on the
// paper whichever way its line was drawn (the viewer turns a label past the vertical by half a
// turn): the tenths of 12.7 stand above the "12", raised towards its left, never below it.
TEST_F(Dimensions, SmallLabelFollowsItsNumberAsItIsRead) {
  for (const bool downwards : {true, false}) {
    SCOPED_TRACE(downwards ? "line drawn down" : "line drawn up");
    Picture_State = Picture_State_Rec{};
    Begin_Picture(file_, 0, 1000, 3000, 0, 1, 1, 0, nullptr);
    Restart();
    if (downwards)
      Draw_Picture_Dimension(10, 0, 10, 12.7, 0.1, 0);
    else
      Draw_Picture_Dimension(10, 12.7, 10, 0, 0.1, 0);
    const std::string text = Written();
    double main_x = 0, main_y = 0, sub_x = 0, sub_y = 0;
    const std::size_t m = text.find(" 10 "), s = text.find(" 10 ", m + 1);
    ASSERT_NE(s, std::string::npos) << text;
    ASSERT_EQ(std::sscanf(text.c_str() + m, " 10 %lf %lf", &main_x, &main_y), 2);
    ASSERT_EQ(std::sscanf(text.c_str() + s, " 10 %lf %lf", &sub_x, &sub_y), 2);
    EXPECT_NE(text.find("«12»"_cp, m), std::string::npos);
    EXPECT_NE(text.find("«7»"_cp, s), std::string::npos);
    // Half of "12" and half of the small "7" along: 0.636·0.21·(1 + 0.375) + 0.0105 above;
    // raised by 0.35·0.21 to the left of the reading line.
    EXPECT_NEAR(main_y - sub_y, 0.636 * 0.21 * 1.375 + 0.0105, 1e-6);
    EXPECT_NEAR(main_x - sub_x, 0.35 * 0.21, 1e-6);
  }
}

TEST_F(Dimensions, ScaledLabels) {
  struct Case { double length, unit; int style; const char* main; const char* sub; };
  const Case cases[] = {
      {237, 10, 0, "23", "5"},     // 23.7: a half
      {238, 10, 0, "24", nullptr}, // 23.8: up to the next whole number
      {232, 10, 0, "23", nullptr}, // 23.2: below a quarter
      {237, -10, 0, "23", "7"},    // a unit below 0 shows the tenths
      {1500, 10, 0, "1.50", nullptr},  // 150 and more: hundreds with two decimals
      {1500, 10, 16, "150", nullptr},
  };
  for (const auto& c : cases) {
    Restart();
    Set_Picture_Dimension_Style(c.style);
    Draw_Picture_Dimension_Scaled(0, 0, 0, c.length, 0, 0.1, c.unit);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), c.sub ? 2u : 1u) << c.length << " " << c.unit;
    EXPECT_EQ(labels[0], c.main) << c.length << " " << c.unit;
    if (c.sub) {
      EXPECT_EQ(labels[1], c.sub) << c.length;
    }
  }
  Set_Picture_Dimension_Style(0);
  Restart();
  EXPECT_EQ(Draw_Picture_Dimension_Scaled_Guarded(0, 0, 100, 0, 0.1, 0.000001, 0), 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(Dimensions, MetreLabels) {
  struct Case { double length; const char* main; const char* sub; };
  const Case cases[] = {
      {0.235, "23", "5"}, {0.237, "23", "5"}, {0.238, "24", nullptr},
      {1.2375, "1.24", nullptr},  // rounded to 1.238 first
      {1.235, "1.23", "5"},       {2.5, "2.50", nullptr},
  };
  for (const auto& c : cases) {
    Restart();
    Draw_Picture_Dimension_Metres(0, 0, c.length, 0, 0.1);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), c.sub ? 2u : 1u) << c.length;
    EXPECT_EQ(labels[0], c.main) << c.length;
    if (c.sub) {
      EXPECT_EQ(labels[1], c.sub) << c.length;
    }
  }
  Restart();
  EXPECT_EQ(Draw_Picture_Dimension_Metres(0, 0, 0.004, 0, 0.1), 0);
  EXPECT_EQ(Written(), "");  // below 0.01 nothing at all
}

// The y of the main label's record 10 (horizontal dimensions: the distance from the line).
double Label_Y(const std::string& text) {
  const std::size_t at = text.find("\n 10 ");
  double x = 0, y = 0;
  std::sscanf(text.c_str() + at + 5, "%lf %lf", &x, &y);
  return y;
}

TEST_F(Dimensions, LabelsThatDoNotFitAreStaggered) {
  // A line 0.15 long shows "0" with the small "2" (0.15 rounds to 0.2); the main label is
  // 1·2h = 0.2 long and does not fit. The levels lie 2h·2.8 = 0.56 and 2h·4.0 = 0.8 away.
  EXPECT_EQ(Draw_Picture_Dimension(0, 0, 100, 0, 0.1, 0), 0);  // fits: level cleared
  struct Step { double result, distance; };
  const Step on[] = {{2.0, 0.56}, {3.2, 0.8}, {2.0, 0.56}};
  for (const auto& step : on) {
    Restart();
    EXPECT_DOUBLE_EQ(Draw_Picture_Dimension(0, 0, 0.15, 0, 0.1, 0), step.result);
    EXPECT_NEAR(Label_Y(Written()), step.distance, 1e-9);
  }
  Set_Dimension_Label_Stagger_Off();
  for (int i = 0; i < 2; ++i) {
    Restart();
    EXPECT_DOUBLE_EQ(Draw_Picture_Dimension(0, 0, 0.15, 0, 0.1, 0), 2.0);
    EXPECT_NEAR(Label_Y(Written()), 0.56, 1e-9);
  }
  Set_Dimension_Label_Stagger_On();
  Restart();
  EXPECT_EQ(Draw_Picture_Dimension(0, 0, 100, 0, 0.1, 0), 0);
  EXPECT_EQ(Picture_State.label_stagger, 0);
}

TEST_F(Dimensions, PositionMovesTheLabelBeyondAnEnd) {
  // Position 2 with a label wider than the length: beyond the end point by k·h.
  Draw_Picture_Dimension(0, 0, 0.3, 0, 0.1, 2);  // n = 0 < w = 0.2: moved
  const std::string text = Written();
  const std::size_t at = text.find("\n 10 ");
  double x = 0, y = 0;
  std::sscanf(text.c_str() + at + 5, "%lf %lf", &x, &y);
  EXPECT_NEAR(x, 0.3 + 1 * 0.1, 1e-9);  // one character "0"
  EXPECT_NEAR(y, 0.16, 1e-9);
}

TEST_F(Dimensions, StylesDegenerateAndRotation) {
  Set_Picture_Dimension_Style(3);  // neither ticks nor end marks
  Draw_Picture_Dimension(0, 0, 100, 0, 0.1, 0);
  std::string text = Written();
  int lines = 0;
  for (std::size_t at = 0; (at = text.find("\n 1  ", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 1);  // the dimension line only
  Set_Picture_Dimension_Style(0);

  Restart();
  Picture_State.rotation = 0.3;
  Picture_State.text_angle = 0.7;
  EXPECT_EQ(Draw_Picture_Dimension(5, 5, 5, 5, 0.1, 0), 0);
  EXPECT_EQ(Written(), " 30\n 52\n 31\n 53\n");  // only an empty group
  EXPECT_EQ(Picture_State.rotation, 0.3);
  EXPECT_EQ(Picture_State.text_angle, 0.7);

  // Under a rotation the end points are turned once and the records are not turned again:
  // (100, 0) by π/2 is (0, −100), a vertical line from (0, 0.1) to (0, −100.1).
  Restart();
  Picture_State.rotation = M_PI / 2;
  Draw_Picture_Dimension(0, 0, 100, 0, 0.1, 0);
  text = Written();
  EXPECT_NE(text.find(" 1  0.000000 0.100000 0.000000 -100.100000\n"), std::string::npos) << text;
  EXPECT_EQ(Picture_State.rotation, M_PI / 2);
}

TEST_F(Dimensions, ChainOfMetreDimensionsAlongALine) {
  // Points off the line y = 0 are projected onto it and dimensioned in x order.
  const double xs[] = {2.0, 0.0, 1.25}, ys[] = {0.3, -0.2, 0.1};
  Draw_Picture_Dimension_Chain(3, xs, ys, 0, 0, 10, 0, 0.1);
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], "1.25");
  EXPECT_EQ(labels[1], "75");
}

TEST_F(Dimensions, AxisArrowPointsTheOtherWayWhenMirrored) {
  Draw_Picture_Axis_Arrow(0, 0, 10, "x");
  std::string text = Written();
  EXPECT_NE(text.find(" 1  1.500000 0.000000 10.000000 0.000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 10 12.250000 0.000000 12.250000 0.000000 226 «x»\n"_cp), std::string::npos);
  Begin_Picture(file_, 0, 10, 10, 0, 1, 1, 0, nullptr);  // mirror mode 2
  Restart();
  Draw_Picture_Axis_Arrow(0, 0, 10, "x");
  text = Written();
  EXPECT_NE(text.find(" 1  -1.500000 0.000000 -10.000000 0.000000\n"), std::string::npos) << text;
}

}  // namespace
