// A kept picture is copied only where drawing it again would give the same bytes and leave the
// same picture state: the same key and the same state before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "list/kept_pictures.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list_test_support.h"

namespace {

// A picture of one line from (x, 0) to (x, 1) in the colour of the lightness in force.
void Draw_Line_Picture(FILE* to, double x) {
  Begin_Picture(to, 0, 2, 2, 0, 1.5, 1.5, 0.0, nullptr);
  Set_Picture_RGB(10, 20, 30);
  Draw_Picture_Line(x, 0, x, 1);
  Widen_Picture_Bounds(x, 1);
  Print_To_Stream(Picture_State.stream, " -1\n");
}

std::string Key_Of(double x) { return std::string(reinterpret_cast<const char*>(&x), sizeof x); }

// Drawn straight to a list of its own, and the bounds it leaves.
std::string Drawn(double x, double* right) {
  List_Capture direct;
  Reset_Picture_Bounds();
  Draw_Line_Picture(direct.stream(), x);
  double x0, y0, y1;
  Get_Picture_Bounds(&x0, &y0, right, &y1);
  return direct.text();
}

TEST(Kept_Pictures, CopiesOnlyWhatDrawingAgainWouldWrite) {
  struct Step {
    double x;
    double lightness;  // a state the picture reads and Begin_Picture leaves as it is
    bool copied;
  };
  // Capacity 2: 1.0 and 2.0 both stay; 3.0 then puts out 2.0, the one used longest ago.
  const Step steps[] = {{1.0, 0, false}, {1.0, 0, true},  {2.0, 0, false}, {1.0, 0, true},
                        {3.0, 0, false}, {1.0, 0, true},  {2.0, 0, false}, {1.0, 50, false}};
  Kept_Pictures kept(2);
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "x " << step.x << " lightness " << step.lightness);
    Picture_State.rgb_lightness = step.lightness;
    double right = 0;
    const std::string expected = Drawn(step.x, &right);
    Reset_Picture_Bounds();
    List_Capture list;
    const std::size_t copied = kept.copied();
    kept.Write(list.stream(), Key_Of(step.x), [&](FILE* to) { Draw_Line_Picture(to, step.x); });
    EXPECT_EQ(kept.copied() - copied, step.copied ? 1u : 0u);
    EXPECT_EQ(list.text(), expected);
    EXPECT_EQ(Picture_State.stream, list.stream());
    double x0, y0, x1, y1;
    Get_Picture_Bounds(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, right);
  }
  Picture_State.rgb_lightness = 0;
}

}  // namespace
