// Composite pictures: areas with openings, oblongs, symbols, type symbols, arrow symbols and
// arrows along lines. Expected points are the symbols' paper sizes divided by the scales,
// worked by hand; records carry drawing units times the scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "list/picture_areas.h"
#include "list/picture_arrows.h"
#include "list/picture_symbols.h"
#include "picture_test_records.h"

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PictureAreas, FilledOblongVerticesAndBounds) {
  Picture_Capture list;
  list.Begin(1, 1);
  Reset_Picture_Bounds();
  // Lying: r = 10, semicircle centres (−15, 5) and (25, 5).
  Draw_Picture_Filled_Oblong(5, 5, 60, 20);
  const auto polys = Records_Of(list.Records(), 18);
  ASSERT_EQ(polys.size(), 1u);
  const auto& v = polys[0].v;
  ASSERT_EQ(v.size(), 1 + 2 * 34u);
  EXPECT_EQ(v[0], 34);
  EXPECT_NEAR(v[1], -15, 1e-6);  // first: (−15, 15), at π/2
  EXPECT_NEAR(v[2], 15, 1e-6);
  EXPECT_NEAR(v[1 + 2 * 16], -15, 1e-6);  // 17th: (−15, −5), at 3π/2
  EXPECT_NEAR(v[2 + 2 * 16], -5, 1e-6);
  EXPECT_NEAR(v[1 + 2 * 33], 25, 1e-6);  // last: (25, 15), at 5π/2
  EXPECT_NEAR(v[2 + 2 * 33], 15, 1e-6);
  double xmin, ymin, xmax, ymax;
  Get_Picture_Bounds(&xmin, &ymin, &xmax, &ymax);
  EXPECT_EQ(xmin, -15);  // the semicircles are not in the bounds
  EXPECT_EQ(xmax, 25);
  EXPECT_EQ(ymin, -5);
  EXPECT_EQ(ymax, 15);
}

TEST(PictureAreas, OblongOutlinesLyingAndStanding) {
  Picture_Capture list;
  list.Begin(1, 1);
  Draw_Picture_Oblong_Outline(0, 0, 20, 40);  // standing: r = 10, ends about y = ±20
  const auto lines = Records_Of(list.Records(), 1);
  ASSERT_EQ(lines.size(), 34u);  // 16 + 1 + 16 + 1
  double ylo = 1e9, yhi = -1e9;
  for (const auto& l : lines) {
    ylo = std::fmin(ylo, std::fmin(l.v[1], l.v[3]));
    yhi = std::fmax(yhi, std::fmax(l.v[1], l.v[3]));
  }
  EXPECT_NEAR(ylo, -30, 1e-9);  // h + w high
  EXPECT_NEAR(yhi, 30, 1e-9);
  EXPECT_NEAR(lines[0].v[0], 10, 1e-9);  // the top semicircle starts at its right point
  EXPECT_NEAR(lines[0].v[1], 20, 1e-9);
}

TEST(PictureAreas, AreaWithOpeningsAndCircleInListAndPlot) {
  Picture_Capture list, plot;
  list.Begin(1, 1);
  Open_Plot_File(plot.file(), -100, -100, 100, 100, 1, 0, "%s", "t");
  plot.Mark();
  double ox[4] = {0, 20, 20, 0}, oy[4] = {0, 0, 20, 20};
  double hx[3] = {2, 6, 2}, hy[3] = {2, 2, 6};
  const int counts[1] = {3};
  const double cx[1] = {12}, cy[1] = {12}, area[1] = {9 * M_PI};  // radius 3
  Draw_Picture_Filled_Area_With_Holes(4, ox, oy, 1, counts, hx, hy, 1, cx, cy, area);
  const auto recs = list.Records();
  const auto polys = Records_Of(recs, 18);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[0].v[0], 4);
  EXPECT_EQ(polys[1].v[0], 3);
  EXPECT_EQ(polys[2].v[0], 32);
  EXPECT_NEAR(polys[2].v[1], 15, 1e-6);  // vertex 0 at (12 + 3, 12)
  EXPECT_NEAR(polys[2].v[2 + 2 * 8], 15, 1e-6);  // vertex 8 at (12, 15)
  EXPECT_EQ(ox[1], 20);  // the caller's arrays hold their values again
  const std::string p = plot.Since();
  EXPECT_EQ(p.rfind("-area / 2 ", 0), 0u) << p;
  // 4 + 3 straight edges and the two arcs of radius 3 through (12, 15) and (12, 9).
  EXPECT_EQ(Count(p, " 0 0.0 )"), 7);
  EXPECT_NE(p.find("12.000000 15.000000 ) #"), std::string::npos) << p;
  EXPECT_NE(p.find("12.000000 9.000000 ) #"), std::string::npos) << p;
  EXPECT_EQ(Count(p, " 3.000000 )"), 2);
  Plot_File_State.filling = -1;  // no areas: the plot file gets nothing
  plot.Mark();
  Draw_Picture_Filled_Area_With_Holes(4, ox, oy, 0, counts, hx, hy, 0, cx, cy, area);
  EXPECT_EQ(plot.Since(), "");
  Plot_File_State.plot_stream = nullptr;
}

TEST(PictureSymbols, TickedArrowSizesAndColourOutput) {
  Picture_Capture list;
  list.Begin(4, 2);
  // Size 8 at π with sx 4, sy 2: L = 8/4 = 2, head o = 0.2·8/4 = 0.4 long, m = 0.2·8/2 = 0.8 wide.
  Draw_Picture_Ticked_Arrow(10, 10, 8, M_PI, "F");
  auto recs = list.Records();
  const auto head = Records_Of(recs, 18);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_NEAR(head[0].v[1] / 4, 8, 1e-9);   // tip at x 10 − 2
  EXPECT_NEAR(head[0].v[3] / 4, 8.4, 1e-9);  // base 0.4 back
  EXPECT_NEAR(std::fabs(head[0].v[6] - head[0].v[4]) / 2, 0.8, 1e-9);
  list.Mark();
  Set_Picture_Colour_Output(0);
  Draw_Picture_Ticked_Arrow(10, 10, 8, M_PI, "F");
  recs = list.Records();
  EXPECT_TRUE(Records_Of(recs, 18).empty());  // no head
  EXPECT_EQ(Records_Of(recs, 1).size(), 2u);   // shaft and tick
  Set_Picture_Colour_Output(1);
}

TEST(PictureSymbols, TriangleMarkCornersAndStandingTriangle) {
  Picture_Capture list;
  list.Begin(2, 1);
  // v 1.5: 0.16·1.5/2 = 0.12 to either side, 0.22·1.5/1 = 0.33 up.
  Draw_Picture_Triangle_Mark(1, 1, "A", 1, 1.5);
  const auto tri = Records_Of(list.Records(), 18);
  ASSERT_EQ(tri.size(), 1u);
  EXPECT_NEAR(tri[0].v[3] / 2, 0.88, 1e-9);
  EXPECT_NEAR(tri[0].v[4], 1.33, 1e-9);
  EXPECT_NEAR(tri[0].v[5] / 2, 1.12, 1e-9);
  EXPECT_NEAR(tri[0].v[6], 1.33, 1e-9);

  list.Begin(1, 1, -100, 100, 100, -100);  // y downwards: mirror mode 2
  Draw_Picture_Standing_Triangle(0, 0, 0, 1, 0, 0, 1);
  const auto st = Records_Of(list.Records(), 18);
  ASSERT_EQ(st.size(), 1u);
  EXPECT_NEAR(st[0].v[4], 0.15, 1e-9);  // the base above the tip in mirror mode 2
}

TEST(PictureSymbols, ReinforcementLabelTextsAndUnknownIndices) {
  Picture_Capture list;
  list.Begin(1, 1);
  Draw_Picture_Reinforcement_Label(0, 0, 3, 3.99, 1, 1, 3, 12, 15, 3, 20, 7);
  EXPECT_EQ(list.Since(), "");  // less than 5 apart: nothing, not even the group
  Draw_Picture_Reinforcement_Label(0, 0, 3, 4, 1, 1, 3, 12, 15, 3, 20, 7);
  auto texts = Records_Of(list.Records(), 10);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "15.00 cm\xFD");
  EXPECT_EQ(texts[1].text, "   14/12.0");
  EXPECT_EQ(texts[2].text, "C=300cm V=20");
  EXPECT_EQ(texts[3].text, "BSt 420S Nr. 7");
  list.Mark();
  Draw_Picture_Reinforcement_Label(0, 0, 3, 4, 1, 3, 12, 12, 15, 3, 20, 0);
  texts = Records_Of(list.Records(), 10);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1].text, "   ???" "/12.0");
  EXPECT_EQ(texts[3].text, "???");
  list.Mark();
  Draw_Picture_Reinforcement_Label(0, 0, 3, 4, 1, -1, -1, 12, 15, 3, 20, 0);
  EXPECT_EQ(Records_Of(list.Records(), 10)[3].text, "???");
}

TEST(PictureSymbols, TypeSymbolBarsAndUnknownType) {
  Picture_Capture list;
  list.Begin(1, 1);
  Draw_Picture_Type_Symbol(0, 5, 10, 0, 0, 5);
  const auto lines = Records_Of(list.Records(), 1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[0].v[0], -5, 1e-12);  // bar −0.5·10 … 0.5·10 + 5
  EXPECT_NEAR(lines[0].v[2], 10, 1e-12);
  EXPECT_NEAR(lines[1].v[0], -2.5, 1e-12);
  EXPECT_NEAR(lines[2].v[0], 7.5, 1e-12);  // 0.25·10 + 5
  list.Mark();
  Draw_Picture_Type_Symbol(0, 8, 10, 0, 0, 5);
  EXPECT_EQ(list.Since(), " 30\n 52\n 6 0.020000\n 31\n 53\n");
  list.Mark();
  Set_Picture_Colour_Output(0);
  Draw_Picture_Type_Symbol(0, 3, 10, 0, 0, 0);
  const std::string off = list.Since();
  EXPECT_EQ(Count(off, " 18 "), 0);
  EXPECT_EQ(Count(off, " 20  0\n"), 2);  // the colour records stay, as colour 0
  Set_Picture_Colour_Output(1);
}

TEST(PictureArrows, LabelAlignmentByDirectionAndStyles) {
  Picture_Capture list;
  list.Begin(1, 1);
  struct Case {
    double angle;
    int code;  // 200 + horizontal + vertical of the label
  };
  // top-centre 226, bottom-centre 202, middle-left 209, middle-right 212
  const Case cases[] = {{2 * M_PI / 3, 226}, {-M_PI / 2, 202}, {M_PI, 209}, {0, 212}, {7 * M_PI / 4, 212}};
  for (const Case& c : cases) {
    list.Mark();
    Draw_Picture_Labelled_Arrow(0, 0, c.angle, 5, 1, 1, 0, 0.3, "P");
    const auto t = Records_Of(list.Records(), 10);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(static_cast<int>(t[0].v[4]), c.code) << c.angle;
  }
  list.Mark();
  Draw_Picture_Arrow_Symbol(0, 0, 0, 5, 1, 1, 3);
  EXPECT_EQ(list.Since(), " 30\n 52\n 31\n 53\n");
  list.Mark();
  Draw_Picture_Arrow_Between(2, 2, 2, 2, 1, 1, 0);  // zero length: head at the point
  const auto l = Records_Of(list.Records(), 1);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_NEAR(l[0].v[0], 2, 1e-12);
  EXPECT_NEAR(l[0].v[2], 2, 1e-12);
}

TEST(PictureArrows, ArrowBandsCountAndSpacing) {
  Picture_Capture list;
  list.Begin(2, 2);  // scale_max 2
  // n = trunc(3·5·2 + 0.0001) = 30: 31 arrows 0.1 apart, tips on the base line.
  Draw_Picture_Arrow_Band(0, 0, 3, 0, 1, 0.3, "q");
  const auto heads = Records_Of(list.Records(), 18);
  ASSERT_EQ(heads.size(), 31u);
  EXPECT_NEAR(heads[1].v[1] / 2 - heads[0].v[1] / 2, 0.1, 1e-9);
  EXPECT_NEAR(heads[30].v[1] / 2, 3, 1e-9);
  list.Mark();
  Draw_Picture_Arrow_Band(5, 0, 5.000001, 3, 1, 0.3, "q");
  EXPECT_EQ(list.Since(), "");

  list.Begin(1, 1);
  // n = trunc(10·0.5·1) = 5: heights 2, 2.4 … 4; label at (f + e)/4 = 1.5 above the line.
  Draw_Picture_Tapered_Arrow_Band(0, 0, 10, 0, 2, 4, 0.3, "q");
  const auto recs = list.Records();
  EXPECT_EQ(Records_Of(recs, 18).size(), 6u);
  const auto label = Records_Of(recs, 10);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(label[0].v[1], 1.5, 1e-9);
}

TEST(PictureArrows, ArrowsAlongALine) {
  Picture_Capture list;
  list.Begin(1, 1);
  // L 900: n = 3, values 3, 1, −1, −3.
  Draw_Picture_Line_Arrows_Along(0, 0, 900, 0, 3, -3);
  const auto lines = Records_Of(list.Records(), 1);
  ASSERT_EQ(lines.size(), 1 + 4 * 3u);
  struct Arrow {
    double tip, tail;
  };
  const Arrow expected[] = {{300, 0}, {600, 300}, {600, 900}, {900, 1200}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(lines[1 + 3 * k].v[0], expected[k].tip, 1e-9) << k;
    EXPECT_NEAR(lines[1 + 3 * k].v[2], expected[k].tail, 1e-9) << k;
  }
  list.Mark();
  Draw_Picture_Line_Arrows_Along(0, 0, 1000, 0, 2, 0);  // the last station (value 0) has none
  EXPECT_EQ(Records_Of(list.Records(), 1).size(), 1 + 3 * 3u);
  list.Mark();
  Draw_Picture_Line_Arrows_X(0, 0, 100, 0, 5, 5);  // n = 0 → 1: two stations
  EXPECT_EQ(Records_Of(list.Records(), 1).size(), 2 + 2 * 3u);
  list.Mark();
  Draw_Picture_Line_Arrows_Normal(3, 3, 3, 3, 1, 1);  // no length: nothing
  EXPECT_EQ(list.Since(), "");
}

}  // namespace

namespace {

TEST(PictureCompositesBadInput, NoScaleHugeLengthsAndEmptyTextsWriteNoInfiniteNumbers) {
  Picture_Capture list;
  list.Begin(0, 0);  // a picture without scales: paper sizes become 0, never infinite
  Draw_Picture_Ticked_Arrow(0, 0, 5, 0.3, nullptr);
  Draw_Picture_Triangle_Mark_With_Line(0, 0, 2, nullptr, nullptr, 1, 1);
  Draw_Picture_Triangle_Mark_Underlined(0, 0, "", 1);
  Draw_Picture_Standing_Triangle(0, 0, 30, 1, 1, 1, 1);
  Draw_Picture_Hatched_Base(0, 0, 30, 1);
  Draw_Picture_Open_Double_Arrow(0, 0, 3, 3, "", "ab");
  Draw_Picture_Reinforcement_Label(0, 0, 30, 0, 1, 0, 0, 10, 5, 1, 1, 1);
  Draw_Picture_Arrow_Band(0, 0, 10, 0, 1, 0.3, "q");
  Draw_Picture_Labelled_Arrow(0, 0, -1e300, 1, 0.2, 0.2, 2, 0.3, "x");
  const std::string text = list.Since();
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);

  list.Begin(1, 1);
  // A band a million units long at scale 1 would have 5 million arrows: the walk stops at a
  // bounded count, and a line of infinite length draws nothing.
  Draw_Picture_Arrow_Band(0, 0, 1e6, 0, 1, 0.3, "q");
  EXPECT_LE(Records_Of(list.Records(), 18).size(), 10001u);
  list.Mark();
  Draw_Picture_Line_Arrows_Along(0, 0, INFINITY, 0, 1, 1);
  Draw_Picture_Line_Arrows_Y(0, 0, NAN, 0, 1, 1);
  EXPECT_EQ(list.Since(), "");
  const int counts[2] = {-3, 2};
  double ox[3] = {0, 1, 0}, oy[3] = {0, 0, 1}, hx[2] = {0.1, 0.2}, hy[2] = {0.1, 0.1};
  const double cx[1] = {0.3}, cy[1] = {0.3}, area[1] = {-1};  // a negative area: radius 0
  list.Mark();
  Draw_Picture_Filled_Area_With_Holes(3, ox, oy, 2, counts, hx, hy, 1, cx, cy, area);
  EXPECT_EQ(list.Since().find("nan"), std::string::npos);
}

}  // namespace
