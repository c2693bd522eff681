#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "list/picture_colours.h"
#include "list/picture_test_records.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Box {
  double x_min, x_max, y_min, y_max;
};

// The bounding box of a filled polygon record (18: count, then the points).
Box Polygon_Box(const Picture_Record& r) {
  Box b{1e300, -1e300, 1e300, -1e300};
  for (std::size_t i = 1; i + 1 < r.v.size(); i += 2) {
    b.x_min = std::min(b.x_min, r.v[i]), b.x_max = std::max(b.x_max, r.v[i]);
    b.y_min = std::min(b.y_min, r.v[i + 1]), b.y_max = std::max(b.y_max, r.v[i + 1]);
  }
  return b;
}

// The whole single weld symbol at picture factor 1, record by record: group, weight and solid
// pattern, the leader (0, 0)–(0.1, −0.1), the reference line to 0.6, black, the label at the
// knee, then the triangle (0.6, −0.1), (0.4, −0.3), (0.4, −0.1) outlined in black.
TEST(Picture_Plates, Single_Weld_Symbol_Records) {
  Init_Plot_Colour_Table();
  Picture_Capture pic;
  pic.Begin(1, 1);
  Plot_Fillet_Weld_Single(0, 0, 5, 0, 1, -1, 1, 0);
  EXPECT_EQ(pic.Since(),
            " 30\n 52\n 4 1\n 38 0   0\n"
            " 30\n 52\n50 0 0 0\n 4 1\n 1  0.000000 0.000000 0.100000 -0.100000\n 31\n 53\n"
            " 30\n 52\n50 0 0 0\n 4 1\n 1  0.100000 -0.100000 0.600000 -0.100000\n 31\n 53\n"
            "50 0 0 0\n 9 0.100000 -0.100000 0.100000 -0.100000 225 \xAE" "a5\xAF\n50 0 0 0\n"
            " 1  0.600000 -0.100000 0.400000 -0.300000\n"
            " 1  0.400000 -0.300000 0.400000 -0.100000\n"
            " 1  0.600000 -0.100000 0.400000 -0.100000\n"
            " 31\n 53\n");
}

struct Primitive_Case {
  const char* name;
  std::function<void()> draw;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// The edge cases of the plate, weld and bolt primitives, each checked on its records.
TEST(Picture_Plates, Edge_Cases) {
  Init_Plot_Colour_Table();
  const std::vector<Primitive_Case> cases = {
      {"weld throat 10: longer line, label a10",
       [] { Plot_Fillet_Weld_Single(0, 0, 10, 0, 1, -1, 1, 0); },
       {" 1  0.100000 -0.100000 0.700000 -0.100000\n", "\xAE" "a10\xAF"},
       {}},
      {"double symbol: knee at 3d, second triangle",
       [] { Plot_Fillet_Weld_Double(0, 0, 5, 0, 1, -1, 1, 0); },
       {" 1  0.000000 0.000000 0.100000 -0.300000\n", " 1  0.600000 -0.300000 0.400000 -0.500000\n",
        " 1  0.400000 -0.500000 0.400000 -0.100000\n"},
       {}},
      {"negative weight: the label alone",
       [] { Plot_Fillet_Weld_Single(0, 0, 5, 0, 1, -1, -1, 0); },
       {" 38 0   0\n", "\xAE" "a5\xAF"},
       {" 1  ", " 4 "}},
      {"orientation 2: knee above, line to the left, text ending there",
       [] { Plot_Fillet_Weld_Single(0, 0, 5, 2, 1, -1, 1, 0); },
       {" 1  -0.100000 0.300000 -0.600000 0.300000\n", " 1  -0.600000 0.300000 -0.400000 0.100000\n"},
       {}},
      {"weld of no throat: nothing", [] { Plot_Fillet_Weld_Single(0, 0, 0.0005, 0, 1, -1, 1, 0); }, {}, {" "}},
      {"fillet without fill colour: filled triangle, no colour record before it",
       [] { Plot_Fillet_Arc(0, 0, 1, 0, Pi / 2, -1, -1, 0); },
       {" 30\n 52\n 20  64\n 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 -1.000000 \n 31\n 53\n"},
       {"50 "}},
      {"root radius quadrant 2",
       [] { Plot_Root_Radius(1, 2, 0.5, 2, 2, -1, 0); },
       {" 18 3 1.000000 2.000000 0.500000 2.000000 1.000000 2.500000 \n"},
       {}},
      {"root radius of quadrant 4: nothing", [] { Plot_Root_Radius(1, 2, 0.5, 4, 2, 1, 0); }, {}, {" "}},
      {"turned rectangle: colour pair twice, exact corners",
       [] { Plot_Rotated_Rectangle(10, 20, 4, 2, Pi / 2, 2, 34, 1, 0); },
       {"50 110 110 110\n 20  34\n50 110 110 110\n 20  34\n 18 4 11.000000 18.000000 9.000000 18.000000 "
        "9.000000 22.000000 11.000000 22.000000 \n"},
       {" 4 1\n"}},
      {"turned rectangle without fill: the pair once, outline only",
       [] { Plot_Rotated_Rectangle(0, 0, 4, 2, 0, -1, 34, 1, 0); },
       {" 30\n 52\n 20  34\n50 0 0 0\n 1  "},
       {" 18 "}},
      {"radius label orientation 1: text ending at the knee, no line",
       [] { Plot_Radius_Label(5, 5, 12, 1, 10, 3, 1, 0); },
       {" 38 0   0\n", "\xAE" "r12\xAF"},
       {" 1  ", " 4 "}},
      {"band between points",
       [] { Plot_Band_Between_Points(0, 0, 10, 0, 0, 2, 6, 34, -1, 0); },
       {" 18 4 0.000000 -1.000000 10.000000 -1.000000 10.000000 1.000000 0.000000 1.000000 \n"},
       {" 1  "}},
      {"rectangle outline edge by edge",
       [] { Plot_Rectangle(0, 0, 2, 1, -1, 34, 2, 0); },
       {" 4 2\n 1  0.000000 0.000000 0.000000 1.000000\n", " 1  2.000000 0.000000 0.000000 0.000000\n"},
       {" 18 "}},
      {"front view: hexagon outlined in the fill colour, dashed circle between the patterns",
       [] { Plot_Bolt_Front_View(0, 0, 5, 8, 0, 6, 34, 0, 1); },
       {" 18 6 0.000000 8.000000", " 38 2 0.03 0.05 0\n", " 38 0   0\n", " 1  0.000000 5.000000"},
       {" 18 16"}},
      {"front view with negative line colour: grey outlines, no dashed circle",
       [] { Plot_Bolt_Front_View(0, 0, 5, 8, 10, 6, 34, -1, 1); },
       {" 18 16 0.000000 10.000000", "50 110 110 110\n 1  0.000000 10.000000", " 38 2 0.03 0.05 0\n 38 0   0\n"},
       {" 1  0.000000 5.000000"}},
      {"front view of tiny radii: nothing", [] { Plot_Bolt_Front_View(0, 0, 0.1, 0.05, 0.1, 6, 34, 0, 1); }, {}, {" "}},
  };
  for (const Primitive_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture_Capture pic;
    pic.Begin(1, 1);
    c.draw();
    const std::string out = pic.Since();
    for (const std::string& s : c.present) EXPECT_NE(out.find(s), std::string::npos) << s << "\n" << out;
    for (const std::string& s : c.absent) EXPECT_EQ(out.find(s), std::string::npos) << s << "\n" << out;
  }
}

// Bolt M16 in side view: d/2 8, across corners 26, head 16, nut 20, washers 3 and 4 of radius 15.
// The filled polygons come in drawing order: head washer, nut washer, head, nut, bolt end.
struct Side_View_Case {
  int direction;
  double x1, y1, x2, y2;
  Box head_washer, nut_washer, head, nut, end;
};

TEST(Picture_Bolts, Side_View_Element_Extents) {
  Init_Plot_Colour_Table();
  // Direction 0 from (100, 0) to (0, 0): head 103 + 16 = 119, nut −4 − 20 = −24, end −24 − 10
  // − 0.15·16 = −36.4. Direction 1 from (0, 0) to (0, 100): head −3 … −19, nut 104 … 124, end
  // 124 … 136.4.
  const Side_View_Case cases[] = {
      {0, 100, 0, 0, 0, {100, 103, -15, 15}, {-4, 0, -15, 15}, {103, 119, -13, 13}, {-24, -4, -13, 13},
       {-36.4, -24, -8, 8}},
      {1, 0, 0, 0, 100, {-15, 15, -3, 0}, {-15, 15, 100, 104}, {-13, 13, -19, -3}, {-13, 13, 104, 124},
       {-8, 8, 124, 136.4}},
  };
  for (const Side_View_Case& c : cases) {
    SCOPED_TRACE(c.direction);
    Picture_Capture pic;
    pic.Begin(1, 1);
    Plot_Bolt_Side_View(c.x1, c.y1, c.x2, c.y2, 8, 13, 16, 20, 3, 4, 15, c.direction, 7, 34, 0);
    const std::vector<Picture_Record> polygons = Records_Of(pic.Records(), 18);
    ASSERT_EQ(polygons.size(), 5u);
    const Box want[5] = {c.head_washer, c.nut_washer, c.head, c.nut, c.end};
    for (int i = 0; i < 5; ++i) {
      const Box got = Polygon_Box(polygons[i]);
      EXPECT_NEAR(got.x_min, want[i].x_min, 1e-6) << i;
      EXPECT_NEAR(got.x_max, want[i].x_max, 1e-6) << i;
      EXPECT_NEAR(got.y_min, want[i].y_min, 1e-6) << i;
      EXPECT_NEAR(got.y_max, want[i].y_max, 1e-6) << i;
    }
  }
}

// Head of width 26: edge lines at ±26/4 = ±6.5; the chamfer step is 26/12 from the side and
// trunc(26/12) = 2 in the turned view.
TEST(Picture_Bolts, Head_Chamfer_Steps) {
  Init_Plot_Colour_Table();
  Picture_Capture side;
  side.Begin(1, 1);
  Plot_Bolt_Head_Side(0, 7, 34, 0, 0, 12.8, 3.2, 0, 26, 0);
  const Picture_Record head = Records_Of(side.Records(), 18).at(0);
  EXPECT_NEAR(head.v[6], -13 + 26.0 / 12, 1e-6);  // third point: far end, chamfered
  const std::string lines = side.Since();
  EXPECT_NE(lines.find(" 1  0.000000 -6.500000 12.800000 -6.500000\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find(" 1  0.000000 6.500000 12.800000 6.500000\n"), std::string::npos) << lines;
  Picture_Capture turned;
  turned.Begin(1, 1);
  Plot_Bolt_Head_Rotated(7, 34, 0, 0, 0, 12.8, 3.2, 0, 26, 0);
  EXPECT_NEAR(Records_Of(turned.Records(), 18).at(0).v[6], -11, 1e-6);
}

// Turned view, angle 0, from x = 100 with grip 3, washers 2 and 4, nut height 20: the nut-side
// washer spans 97 … 93 and the nut 93 … 73 (0.15 + 0.7 + 0.15 of 20).
TEST(Picture_Bolts, Turned_View_Nut_Side) {
  Init_Plot_Colour_Table();
  Picture_Capture pic;
  pic.Begin(1, 1);
  Plot_Bolt_Side_View_Rotated(100, 0, 3, 8, 13, 16, 20, 2, 4, 15, 0, 7, 34, 0);
  const std::vector<Picture_Record> polygons = Records_Of(pic.Records(), 18);
  // shank, head washer, head, nut washer, bolt end, nut
  ASSERT_EQ(polygons.size(), 6u);
  EXPECT_NEAR(Polygon_Box(polygons[3]).x_min, 93, 1e-9);
  EXPECT_NEAR(Polygon_Box(polygons[3]).x_max, 97, 1e-9);
  EXPECT_NEAR(Polygon_Box(polygons[5]).x_min, 73, 1e-9);
  EXPECT_NEAR(Polygon_Box(polygons[5]).x_max, 93, 1e-9);
  // Bolt end: from 93 − 20 = 73 outward by 10, then the chamfer 0.15·16 = 2.4.
  EXPECT_NEAR(Polygon_Box(polygons[4]).x_min, 60.6, 1e-9);
}

}  // namespace
