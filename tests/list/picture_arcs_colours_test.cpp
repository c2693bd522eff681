// Arcs on the angle grid, sectors, circles, rings, circled texts, and the picture colours.
// Vertex positions are r·(cos a, sin a) at the grid angles, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "list/picture_arcs.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "picture_test_records.h"

namespace {

using Capture = Picture_Capture;

struct Line_Record { double x1, y1, x2, y2; };

std::vector<Line_Record> Lines(const std::string& text) {
  std::vector<Line_Record> lines;
  std::size_t at = 0;
  while ((at = text.find(" 1  ", at)) != std::string::npos) {
    Line_Record l{};
    std::sscanf(text.c_str() + at + 4, "%lf %lf %lf %lf", &l.x1, &l.y1, &l.x2, &l.y2);
    lines.push_back(l);
    at += 4;
  }
  return lines;
}

// The vertex count announced by the first record 18.
int Polygon_Count(const std::string& text) {
  const std::size_t at = text.find(" 18 ");
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 4);
}

class Arcs : public ::testing::Test {
 protected:
  void SetUp() override {
    Picture_State = Picture_State_Rec{};
    Plot_File_State = Plot_File_State_Rec{};
    Begin_Picture(list.file(), -20, -20, 20, 20, 1, 1, 0, nullptr);
    list.Mark();
  }
  void TearDown() override {
    if (Plot_File_Open()) {
      Close_Plot_File();
      plot.Forget();
    }
  }
  Capture list;
  Capture plot;
};

const double Deg = M_PI / 180;

TEST_F(Arcs, QuarterArcOnTheFineGrid) {
  Draw_Picture_Arc(0, 0, 20, 0, 90);
  const auto lines = Lines(list.Since());
  ASSERT_EQ(lines.size(), 17u);  // 16 steps of 5.625° and the closing line of length 0
  EXPECT_NEAR(lines[0].x1, 10, 1e-6);
  EXPECT_NEAR(lines[0].y1, 0, 1e-6);
  EXPECT_NEAR(lines[0].x2, 10 * std::cos(5.625 * Deg), 1e-6);
  EXPECT_NEAR(lines[0].y2, 10 * std::sin(5.625 * Deg), 1e-6);
  EXPECT_NEAR(lines[15].x2, 0, 1e-6);
  EXPECT_NEAR(lines[15].y2, 10, 1e-6);
  EXPECT_EQ(lines[16].x1, lines[16].x2);
  EXPECT_EQ(lines[16].y1, lines[16].y2);
  list.Mark();
  Draw_Picture_Arc(0, 0, 20, 0, 270);  // above 180°: steps of 11.25°
  EXPECT_EQ(Lines(list.Since()).size(), 25u);
}

TEST_F(Arcs, ArcBetweenGridAngles) {
  Draw_Picture_Arc(0, 0, 20, 10, 20);
  const auto lines = Lines(list.Since());
  ASSERT_EQ(lines.size(), 5u);
  const double angles[] = {10, 11.25, 16.875, 22.5, 28.125, 30};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(lines[i].x1, 10 * std::cos(angles[i] * Deg), 1e-6) << i;
    EXPECT_NEAR(lines[i].y2, 10 * std::sin(angles[i + 1] * Deg), 1e-6) << i;
  }
}

TEST_F(Arcs, NegativeStartAndNegativeSweep) {
  Draw_Picture_Arc(0, 0, 20, -30, 60);
  const std::string a = list.Since();
  list.Mark();
  Draw_Picture_Arc(0, 0, 20, 330, 60);
  EXPECT_EQ(a, list.Since());
  list.Mark();
  Draw_Picture_Arc(0, 0, 20, 30, -90);  // the 270° arc from 30° to 300°
  const auto lines = Lines(list.Since());
  EXPECT_NEAR(lines.front().x1, 10 * std::cos(30 * Deg), 1e-6);
  EXPECT_NEAR(lines.back().x2, 10 * std::cos(300 * Deg), 1e-6);
  EXPECT_NEAR(lines.back().y2, 10 * std::sin(300 * Deg), 1e-6);
}

TEST_F(Arcs, SectorsCirclesAndRings) {
  Draw_Picture_Filled_Sector(0, 0, 20, 0, 50);  // centre, 0°, 11.25 … 45°, 50°
  EXPECT_EQ(Polygon_Count(list.Since()), 7);
  list.Mark();
  Draw_Picture_Filled_Sector(0, 0, 20, 0, 0);
  EXPECT_EQ(list.Since(), " 18 3 0.000000 0.000000 10.000000 0.000000 10.000000 0.000000\n");
  list.Mark();
  Draw_Picture_Filled_Circle(1, 2, 4);
  std::string text = list.Since();
  EXPECT_EQ(Polygon_Count(text), 32);
  EXPECT_EQ(text.rfind(" 18 32 3.000000 2.000000 ", 0), 0u);
  int pairs = 0;
  for (char c : text) pairs += c == ' ';
  EXPECT_EQ(pairs, 2 + 64);  // " 18 32" and the 32 pairs
  list.Mark();
  Draw_Picture_Filled_Ring(0, 0, 4, 2);
  EXPECT_EQ(Polygon_Count(list.Since()), 66);
  double xmin, ymin, xmax, ymax;
  Get_Picture_Bounds(&xmin, &ymin, &xmax, &ymax);  // the diameter on each side
  EXPECT_EQ(xmin, -20);
  EXPECT_EQ(xmax, 20);
}

TEST_F(Arcs, CircleAndRingPlotAreas) {
  Open_Plot_File(plot.file(), -20, -20, 20, 20, 1, 0, "K");
  plot.Mark();
  Draw_Picture_Filled_Circle(1, 2, 4);
  EXPECT_EQ(plot.Since(),
            "-opengroup\n-area / 0 17\n 2 0 ( @1 ( @1 1.000000 4.000000 ) #2 41 0 0 2.000000 )\n"
            " 0 ( @2 ( @2 1.000000 0.000000 ) #1 41 0 0 2.000000 )\n-closegroup\n");
  plot.Mark();
  Draw_Picture_Filled_Ring(0, 0, 4, 2);
  EXPECT_EQ(plot.Since(),
            "-opengroup\n-area / 1 17\n 2 0 ( @3 ( @3 0.000000 2.000000 ) #4 41 0 0 2.000000 )\n"
            " 0 ( @4 ( @4 0.000000 -2.000000 ) #3 41 0 0 2.000000 )\n"
            " 2 0 ( @5 ( @5 0.000000 1.000000 ) #6 41 0 0 1.000000 )\n"
            " 0 ( @6 ( @6 0.000000 -1.000000 ) #5 41 0 0 1.000000 )\n-closegroup\n");
  plot.Mark();
  Draw_Picture_Filled_Sector(0, 0, 4, 0, 90);  // only an empty group
  Draw_Picture_Arc_Relative(0, 0, 4, 0, 90);
  EXPECT_EQ(plot.Since(), "-opengroup\n-closegroup\n-opengroup\n-closegroup\n");
  Set_Plot_Filling(-1);
  plot.Mark();
  Draw_Picture_Filled_Circle(1, 2, 4);
  Draw_Picture_Filled_Ring(0, 0, 4, 2);
  EXPECT_EQ(plot.Since(), "");
}

TEST_F(Arcs, CircledTextDiameter) {
  struct Case { const char* text; double diameter; };
  const Case cases[] = {{"1", 2.28}, {"12", 3.04}, {"123", 4.56}};  // 1.52 per character, ×1.5 for one
  for (const auto& c : cases) {
    list.Mark();
    Draw_Picture_Circled_Text(0, 0, 2, 2, c.text);
    const std::string text = list.Since();
    const std::size_t at = text.find(" 18 32 ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::atof(text.c_str() + at + 7), c.diameter / 2, 1e-6) << c.text;
    EXPECT_EQ(text.rfind(" 30\n 52\n 38 0   0\n 20  0\n 4 2\n", 0), 0u);
  }
  list.Mark();
  Draw_Picture_Circled_Number(0, 0, 1, 1, -7);
  EXPECT_NE(list.Since().find("«-7»"_cp), std::string::npos);
}

TEST_F(Arcs, ColourTableAndRgbRecords) {
  Init_Plot_Colour_Table();
  int r = 9, g = 9, b = 9;
  EXPECT_EQ(Get_Plot_Colour_RGB(21, &r, &g, &b), 1);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_EQ(Get_Plot_Colour_RGB(29, &r, &g, &b), 0);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_EQ(Get_Plot_Colour_RGB(Plot_Colour_Dark_Red, &r, &g, &b), 0);
  EXPECT_EQ(r, 171);
  EXPECT_EQ(Get_Plot_Colour_RGB(30, &r, &g, &b), 1);

  Set_Picture_RGB(171, 12, 36);
  Set_Picture_Second_RGB(100, 100, 100);
  Use_Second_RGB(0);
  Set_Picture_RGB_Lightness(50);  // grey 100 at 1.5 times the lightness: 150
  Set_Picture_Colour_By_Index(22);  // undefined: nothing
  Set_Picture_RGB_Packed(Pack_RGB(255, 0, 300));
  EXPECT_EQ(list.Since(), "50 171 12 36\n51 100 100 100\n50 100 100 100\n50 150 150 150\n"
                          "50 255 128 255\n");  // the stored lightness change of 50 still holds
  Unpack_RGB(0x123456, &r, &g, &b);
  EXPECT_EQ(r, 0x56);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x12);

  // Without extended records only the stored colour changes.
  Set_Picture_Extended_Records(0);
  list.Mark();
  Set_Picture_RGB_Lightness(0);
  Set_Picture_RGB(1, 2, 3);
  Set_Picture_Pattern_Colour(4, 5);
  EXPECT_EQ(list.Since(), "");
  EXPECT_EQ(Picture_State.rgb[2], 3);
  Set_Picture_Extended_Records(1);
  list.Mark();
  Set_Picture_Pattern_Colour(4, 5);
  EXPECT_EQ(list.Since(), "61\n62 4\n59\n 20  5\n60\n");
}

TEST_F(Arcs, LightnessKeepsTheHue) {
  struct Case { int r, g, b; double percent; int er, eg, eb; };
  // HSL by hand: pure red at lightness 0.5 → 0.75 is (255, 127.5, 127.5) → (255, 128, 128);
  // (0, 0, 255) darkened by 50 % to lightness 0.25 is (0, 0, 127.5) → 128.
  const Case cases[] = {
      {255, 0, 0, 50, 255, 128, 128},   {0, 0, 255, -50, 0, 0, 128},
      {171, 12, 36, 0, 171, 12, 36},    {30, 150, 30, 0, 30, 150, 30},
      {0, 0, 0, 50, 0, 0, 0},           {100, 100, 100, -100, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int r, g, b;
    Change_RGB_Lightness(c.r, c.g, c.b, c.percent, &r, &g, &b);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.percent;
  }
}

TEST_F(Arcs, LighterAndDarkerScreenColours) {
  // Grey 100 lighter by 50 % is grey 150; blue darker by 50 % is (0, 0, 128). The screen
  // colour index of the headless window library is the packed value r << 16 | g << 8 | b.
  EXPECT_EQ(Lighter_Colour_Index(Pack_RGB(100, 100, 100), 50), (150 << 16) | (150 << 8) | 150);
  EXPECT_EQ(Darker_Colour_Index(Pack_RGB(0, 0, 255), 50), 128);
}

TEST_F(Arcs, ColouredSymbols) {
  Init_Plot_Colour_Table();
  Draw_Picture_Coloured_Line(0, 0, 1, 1, -1, 2);
  Draw_Picture_Coloured_Line(0, 0, 1, 1, 2, -1);
  EXPECT_EQ(list.Since(), "");  // not even a group
  Draw_Picture_Coloured_Line(0, 0, 1, 1, Plot_Colour_Red, 2);
  EXPECT_EQ(list.Since(),
            " 30\n 52\n50 255 50 50\n 4 2\n 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n");

  list.Mark();
  Draw_Picture_Regular_Polygon(0, 0, 2, 1, 4, Plot_Colour_Grey, 15, 1, Plot_Colour_Black);
  std::string text = list.Since();
  EXPECT_EQ(Polygon_Count(text), 10);  // a ring: 2n + 2 points
  EXPECT_EQ(Lines(text).size(), 8u);   // outer and inner outline
  list.Mark();
  Draw_Picture_Regular_Polygon(0, 0, 2, 0, 65, 1, 15, 1, 0);  // more than 64 corners
  Draw_Picture_Regular_Polygon(0, 0, 2, 0, 4, 1, 15, -1, -1);
  EXPECT_EQ(list.Since(), "");

  list.Mark();
  Draw_Picture_Circle_Segment(0, 0, 10, 0, 90, 1, 15, 0, 0, 1);
  text = list.Since();
  EXPECT_EQ(Polygon_Count(text), 9);  // 0° … 90° in steps of 11.25°
  EXPECT_EQ(Lines(text).size(), 8u);
  list.Mark();
  Draw_Picture_Circle_Segment(0, 0, 10, -720, 2000, 1, 15, -1, 0, 1);  // at most 33 points
  EXPECT_EQ(Polygon_Count(list.Since()), 33);
  list.Mark();
  Draw_Picture_Circle_Segment(0, 0, 10, 0, 0.0005, 1, 15, 0, 0, 1);
  EXPECT_EQ(list.Since(), "");
}

TEST_F(Arcs, BarLabels) {
  Init_Plot_Colour_Table();
  struct Case { int n; double d, s; const char* text; const char* box; };
  const Case cases[] = {
      {4, 1.6, 15, "4î16/15", "    "},          {4, 1.25, 15, "4î12.5/15.0", "     "},
      {3, 2.0, 0, "3î20", "   "},               {3, 1.25, 0, "3î12.5", "    "},
      {0, 1.6, 15, "î16/15", "   "},            {0, 1.25, 15, "î12.5/15.0", "    "},
  };
  for (const auto& c : cases) {
    list.Mark();
    Draw_Picture_Bar_Label(0, 0, c.n, c.d, c.s);
    const std::string text = list.Since();
    EXPECT_NE(text.find(std::string("«"_cp) + c.box + "»"_cp), std::string::npos) << c.text;
    EXPECT_NE(text.find(std::string(" 9 0.000000 0.000000 0.000000 0.000000 210 «"_cp) +
                        Utf8_To_Cp850(c.text) + "»"_cp),
              std::string::npos)
        << c.text;
  }
  list.Mark();
  Draw_Picture_Bar_Label(0, 0, 0, 1.6, 0);
  Draw_Picture_Bar_Label(0, 0, 2, 0.0005, 10);
  EXPECT_EQ(list.Since(), "");
}

TEST(ViewItemCells, RingOfAThousand) {
  Reset_View_Item_Cells();
  int* first = Next_View_Item_Cell(1);
  EXPECT_EQ(*first, 1);
  for (int i = 1; i < 1000; ++i) Next_View_Item_Cell(0);
  EXPECT_EQ(Next_View_Item_Cell(5), first);  // the 1001st is the first again
  EXPECT_EQ(*first, 5);
}

}  // namespace
