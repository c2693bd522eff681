#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "concrete/bar_picker.h"
#include "foundation/code_page.h"
#include "platform/window_drawing.h"
#include "sheetkit/page_fixture.h"

namespace {

// The sheet opens centred on the 1280 × 1024 screen: origin (640 − 109, 512 − 165).
constexpr int X0 = 531, Y0 = 347;

// A click into the count field of diameter row i, then the value typed.
std::string Count(int row, const char* value) {
  return "click " + std::to_string(X0 + 20) + " " + std::to_string(Y0 + 42 + 25 * row + 8) + "\nvalue " + value + "\n";
}
const std::string Accept = "click " + std::to_string(X0 + 189) + " " + std::to_string(Y0 + 310) + "\n";
const std::string Cancel = "click " + std::to_string(X0 + 22) + " " + std::to_string(Y0 + 309) + "\n";

// The texts drawn right of the labels (x0 + 123), in drawing order.
std::vector<std::string> Area_Texts() {
  std::vector<std::string> out;
  for (const Drawn_Text_Rec& t : Drawn_Texts())
    if (t.x == X0 + 123) out.push_back(t.bytes);
  return out;
}

std::string Cm2(const char* number) { return std::string(number) + " cm²"_cp; }

class Picker : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Bar_Picker(); }
  void TearDown() override {
    Record_Drawn_Texts(0);
    Reset_Bar_Picker();
  }
  double Run(const std::string& script) {
    Begin_Sheet_Session(transcript, script);
    Record_Drawn_Texts(1);
    return Pick_Bar_Area();
  }
  Transcript_Capture transcript;
};

}  // namespace

// Areas n · π/4 · d², each rounded to 6 decimals of m² before they are added.
TEST_F(Picker, GroupAreasAndTheirSumAreShownAndTheSumIsReturned) {
  // 3 × Ø16: 6.0319e-4 → 0.000603; 5 × Ø10: 3.9270e-4 → 0.000393; sum 0.000996.
  EXPECT_DOUBLE_EQ(Run(Count(5, "3") + Count(2, "5") + Accept), 0.000996);
  const auto texts = Area_Texts();
  ASSERT_GE(texts.size(), 10u);
  const std::vector<std::string> last(texts.end() - 10, texts.end());
  EXPECT_EQ(last[5], Cm2("  6.03"));
  EXPECT_EQ(last[2], Cm2("  3.93"));
  EXPECT_EQ(last[0], Cm2("  0.00"));
  EXPECT_EQ(last[9], Cm2("  9.96"));

  // 4 × Ø12 and 2 × Ø20 (0.000452 + 0.000628); 3.7 bars count as 3 and the earlier counts
  // are there again; counts beyond the spin limits are held at 0 and 99.
  Reset_Bar_Picker();
  EXPECT_DOUBLE_EQ(Run(Count(3, "4") + Count(6, "2") + Accept), 0.00108);
  EXPECT_EQ(Area_Texts().back(), Cm2(" 10.80"));
  EXPECT_NEAR(Run(Count(0, "3.7") + Accept), 0.00108 + 0.000085, 1e-12);  // 3 × 28.27 mm²
  EXPECT_NEAR(Run(Count(0, "-4") + Count(1, "150") + Accept), 0.00108 + 0.004976, 1e-12);  // 99 × 50.27 mm²
  EXPECT_DOUBLE_EQ(Get_Bar_Picker_Counts()[1], 99.0);
}

TEST_F(Picker, CancelAndAnEndedSessionTakeNothingOverAndKeepTheCounts) {
  EXPECT_DOUBLE_EQ(Run(Count(5, "3") + Count(2, "5") + Cancel), -1.0);
  EXPECT_DOUBLE_EQ(Get_Bar_Picker_Counts()[5], 3.0);
  EXPECT_DOUBLE_EQ(Get_Bar_Picker_Counts()[2], 5.0);
  EXPECT_DOUBLE_EQ(Run(""), -1.0);  // the idle polls end the session
  EXPECT_DOUBLE_EQ(Run(Accept), 0.000996);
}

TEST(BarFunctions, AgainstTheirFormulas) {
  // Areas: π/4 · d²; Ø12 1.131 cm², 5 × Ø16 10.05 cm² (rounded to whole mm²).
  EXPECT_DOUBLE_EQ(Bar_Area(1, 0.012), 0.000113);
  EXPECT_DOUBLE_EQ(Bar_Area(5, 0.016), 0.001005);
  // Two bundles of two Ø16: 2 · π/4 · 2 · 0.016² = 8.0425e-4; a negative count gives 0.
  EXPECT_NEAR(Bundle_Bar_Area(2, 2, 0.016), 8.0425e-4, 1e-8);
  EXPECT_EQ(Bundle_Bar_Area(-2, 2, 0.016), 0.0);
  EXPECT_EQ(Bundle_Bar_Area(2, -2, 0.016), 0.0);

  const struct {
    double d, smaller;
  } smaller[] = {{0.010, 0.008}, {0.0101, 0.010}, {0.05, 0.032}, {0.006, -1}, {std::nan(""), -1}};
  for (const auto& c : smaller) EXPECT_EQ(Next_Smaller_Bar_Diameter(c.d), c.smaller) << c.d;

  // Counts: A · 4/π / d² rounded up.
  EXPECT_EQ(Bar_Count_For_Area(0.000314, 0.010), 4);  // 3.998
  EXPECT_EQ(Bar_Count_For_Area(0.001, 0.016), 5);     // 4.97
  EXPECT_EQ(Bar_Count_For_Area(0.001, 0.0), 0);       // no diameter: no count, no overflow
  EXPECT_EQ(Bar_Count_For_Area(1e10, 0.001), INT_MAX);  // 1.27e16 bars: held at the largest int
  // (0.001 − 0.0002) · 4/π / (0.016² · 2) = 1.99 → 2.
  EXPECT_EQ(Bar_Count_For_Area_Per_Group(0.001, 0.016, -2, 0.0002), 2);

  // Spacing per metre: s = π/4 · d² / a; Ø12 at 150 mm gives a = 1.131 cm² · 1000/150.
  EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(Quarter_Pi * 0.012 * 0.012 / 0.150, 0.012), 0.15);
  EXPECT_EQ(Bar_Spacing_For_Area(0.0, 0.012), 0.0);
  const struct {
    double a, d, s;
  } rounded[] = {
      {0.000565, 0.012, 0.20},                          // 20.02 cm
      {0.00262, 0.016, 0.075},                          // 7.674 cm
      {Quarter_Pi * 0.0001 * 100 / 12.7, 0.010, 0.125},  // 12.7 cm
      {5e-9, 0.012, 0.0},
  };
  for (const auto& c : rounded) EXPECT_NEAR(Bar_Spacing_For_Area_Rounded(c.a, c.d), c.s, 1e-12) << c.a;

  // 3 bars for 500 mm²: Ø14 gives 462 mm², Ø16 603 mm².
  EXPECT_EQ(Smallest_Bar_Diameter_For_Area(0.0005, 3, 1), 5);
  EXPECT_EQ(Smallest_Bar_Diameter_For_Area(1.0, 3, 1), -1);
  int count = -7, index = -7;
  EXPECT_EQ(Smallest_Bar_Count_And_Diameter(0.0005, 1, 5, 5, 1, &count, &index), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(Smallest_Bar_Count_And_Diameter(0.0005, 1, 0, 9, 1, &count, &index), 0);
  EXPECT_EQ(count, 1);  // one Ø28 (616 mm²) already suffices
  EXPECT_EQ(index, 8);
  // Arguments with which no count would ever suffice are refused, never searched for ever.
  count = index = -7;
  for (const auto& bad : {std::vector<double>{0.0005, 6, 5, 1}, {0.0005, 0, 9, 0.5}, {INFINITY, 0, 9, 1},
                          {1e300, 0, 9, 1}, {0.0005, -1, 3, 1}, {0.0005, 0, 10, 1}})
    EXPECT_EQ(Smallest_Bar_Count_And_Diameter(bad[0], 1, static_cast<int>(bad[1]), static_cast<int>(bad[2]),
                                              bad[3], &count, &index),
              1);
  EXPECT_EQ(count, -7);

  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.15), 7);  // trunc(7.67)
  EXPECT_EQ(Bar_Count_For_Length(0.1, 0.15), 2);
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.0), 2);
  // Pitch 0.06, free width 0.3 − 0.01 − 2 · 0.03 = 0.23: 3 gaps.
  EXPECT_EQ(Bar_Gaps_In_Width(0.3, 0.03, 0.05, 0.01), 3);
  EXPECT_EQ(Bar_Gaps_In_Width(0.05, 0.03, 0.05, 0.01), 0);
  EXPECT_EQ(Bar_Gaps_In_Width(0.3, 0.03, -0.01, 0.01), 0);

  EXPECT_NEAR(Bar_Chord_On_Circle(6, 0.1), 0.1, 1e-15);  // 2 r sin 30°
  EXPECT_EQ(Bar_Chord_On_Circle(0, 0.1), 1e100);
  EXPECT_DOUBLE_EQ(Bar_Spacing_On_Length(5, 1.0), 0.25);
  EXPECT_EQ(Bar_Spacing_On_Length(1, 1.0), 1e100);
  EXPECT_EQ(Bar_Count_On_Circle(0.1, 0.2), 12);  // π / asin(0.25) = 12.43
  EXPECT_EQ(Bar_Count_On_Circle(0.5, 0.2), 0);   // farther apart than the diameter

  EXPECT_DOUBLE_EQ(Bar_Axis_Offset(0.03, 0.01, 1, 0.02), 0.05);
  EXPECT_DOUBLE_EQ(Bar_Axis_Offset(0.03, 0.01, 2, 0.02), 0.06);
  EXPECT_DOUBLE_EQ(Bar_Axis_Offset(0.03, 0.01, -1, 0.02), 0.06);
}
