#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "list/picture_colours.h"
#include "list/picture_test_records.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_validation.h"
#include "sketches/cross_section_plot.h"
#include "sketches/section_outlines.h"

namespace {

Steel_Profile_Rec Rolled_I(double h, double b, double t_w, double t_f, double r, double r2 = 0) {
  Steel_Profile_Rec p{};
  Reset_Steel_Profile(&p);
  p.profile_class = Profile_Class_I;
  p.rolled = 1;
  p.h = h, p.b_fo = p.b_fu = b, p.t_w = t_w, p.t_fo = p.t_fu = t_f, p.r = r, p.r_2 = r2;
  Validate_Steel_Profile(&p, nullptr, 0, "");
  return p;
}

// Rolled I 300/150/7.1/10.7, r = 15: the web faces at 75 ∓ 3.55; the root corner (71.45, 10.7)
// rounded with 15: tangent points (56.45, 10.7) and (71.45, 25.7), between them the centre
// (56.45, 25.7) plus 15·(sin φ, −cos φ) for φ = 22.5°, 45°, 67.5°.
TEST(Section_Outline, Rolled_I_Points) {
  const Steel_Profile_Rec p = Rolled_I(300, 150, 7.1, 10.7, 15);
  double xs[50], ys[50];
  int n = -1;
  Build_Section_Outline_Points(&p, 0, 0, 0, nullptr, nullptr, 0, &n, xs, ys, 50, nullptr, nullptr);
  ASSERT_EQ(n, 44);
  const double want[][3] = {{0, 0, 0},           {1, 0, 10.7},          {5, 0, 10.7},         {6, 56.45, 10.7},
                            {7, 62.1903, 11.8418}, {8, 67.0566, 15.0934}, {9, 70.3082, 19.9597}, {10, 71.45, 25.7},
                            {21, 0, 300},        {22, 150, 300},        {43, 150, 0}};
  for (const auto& w : want) {
    EXPECT_NEAR(xs[static_cast<int>(w[0])], w[1], 5e-5) << w[0];
    EXPECT_NEAR(ys[static_cast<int>(w[0])], w[2], 5e-5) << w[0];
  }
  // Too small an array: no points at all rather than a cut outline.
  Build_Section_Outline_Points(&p, 0, 0, 0, nullptr, nullptr, 0, &n, xs, ys, 43, nullptr, nullptr);
  EXPECT_EQ(n, 0);
}

struct Count_Case {
  const char* name;
  int profile_class;
  int rolled;
  int inner;
  int points;
};

// Point counts by class, and the inner contours of the hollow sections.
TEST(Section_Outline, Point_Counts_By_Class) {
  const Count_Case cases[] = {
      {"flat bar", Profile_Class_Flat_Bar, 0, 0, 4},    {"angle", Profile_Class_Angle, 1, 0, 18},
      {"T", Profile_Class_T, 1, 0, 24},                  {"half-I", Profile_Class_Half_I, 0, 0, 24},
      {"C", Profile_Class_C, 1, 0, 24},                  {"U", Profile_Class_U, 1, 0, 24},
      {"Z", Profile_Class_Z, 1, 0, 24},                  {"trapezoid", Profile_Class_Trapezoid, 0, 0, 8},
      {"box", Profile_Class_Box, 0, 0, 12},              {"box cell", Profile_Class_Box, 0, 1, 4},
      {"hollow", Profile_Class_Rectangular_Hollow, 1, 0, 20},
      {"hollow inner", Profile_Class_Rectangular_Hollow, 1, 1, 20},
      {"tube", Profile_Class_Tube, 1, 0, 32},            {"round bar", Profile_Class_Round_Bar, 1, 0, 0},
      {"welded I", Profile_Class_I, 0, 0, 44},
  };
  for (const Count_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steel_Profile_Rec p{};
    Reset_Steel_Profile(&p);
    p.profile_class = c.profile_class;
    p.rolled = c.rolled;
    p.h = 200, p.t_w = 8, p.b_fo = p.b_fu = 120, p.t_fo = p.t_fu = 12, p.r = 10, p.b_uo = p.b_uu = 20, p.a_o = 4;
    p.a_u = 4;
    double xs[50], ys[50];
    int n = -1;
    Build_Section_Outline_Points(&p, 0, 0, c.inner, nullptr, nullptr, 0, &n, xs, ys, 50, nullptr, nullptr);
    EXPECT_EQ(n, c.points);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(std::isfinite(xs[i]) && std::isfinite(ys[i])) << i;
  }
}

// A tube 100 × 5 with the inner contour: 32 points on the circle of radius 50 − 5 about
// (50, 50); a round bar gives none but still turns the given point with it (90°: (10, 0)
// about the reference (10 + 50, 0) goes to (60, 50)).
TEST(Section_Outline, Tube_And_Round_Bar) {
  Steel_Profile_Rec p{};
  Reset_Steel_Profile(&p);
  p.profile_class = Profile_Class_Tube, p.h = 100, p.t_w = 5;
  double xs[50], ys[50];
  int n = 0;
  Build_Section_Outline_Points(&p, 0, 0, 1, nullptr, nullptr, 0, &n, xs, ys, 50, nullptr, nullptr);
  ASSERT_EQ(n, 32);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(std::hypot(xs[i] - 50, ys[i] - 50), 45, 1e-9);
  p.profile_class = Profile_Class_Round_Bar;
  double px = 10, py = 0;
  Build_Section_Outline_Points(&p, 0, 0, 0, &px, &py, 90, &n, xs, ys, 50, nullptr, nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_NEAR(px, 60, 1e-9);
  EXPECT_NEAR(py, 50, 1e-9);
}

// A welded I keeps its sharp re-entrant corners: the three middle points of each root lie on
// the corner, the tangent points a·√2 = 5.657 away along the faces.
TEST(Section_Outline, Welded_I_Sharp_Roots) {
  Steel_Profile_Rec p{};
  Reset_Steel_Profile(&p);
  p.profile_class = Profile_Class_I, p.rolled = 0;
  p.h = 200, p.t_w = 8, p.b_fo = p.b_fu = 120, p.t_fo = p.t_fu = 12, p.a_o = p.a_u = 4;
  Section_Outline_Rec o;
  double f_o = 0, f_u = 0, r2 = 0;
  Get_Profile_Fillet_Sizes(&p, &f_o, &f_u, &r2);
  ASSERT_NEAR(f_o, 4 * std::sqrt(2.0), 1e-9);
  ASSERT_EQ(Build_Class_Outline(&p, 60, 0, 0, 0, f_o, f_u, r2, &o), 44);
  for (int i = 7; i <= 9; ++i) {
    EXPECT_DOUBLE_EQ(o.x[i], 56);
    EXPECT_DOUBLE_EQ(o.y[i], 12);
  }
  EXPECT_NEAR(o.x[6], 56 - f_o, 1e-12);
  EXPECT_NEAR(o.y[10], 12 + f_o, 1e-12);
}

// The paper frame of an own picture (the header's four numbers) in drawing units.
std::vector<double> Frame_Of(const std::string& out, double k) {
  std::istringstream in(out);
  std::string line;
  std::vector<double> v;
  for (int i = 0; i < 5 && std::getline(in, line); ++i) {
    if (i != 4) continue;
    std::istringstream nums(line);
    double d;
    while (nums >> d) v.push_back(d * k);
  }
  return v;
}

// Own pictures without dimensions: margins 0.4 cm, the box 16 × 5 cm less 0.8 cm.
// I 200 × 100: N = trunc(max(100·100/15.2, 100·200/4.2) + 0.999) = 4762, k = 47.62 mm per cm,
// frame (−0.4k, 200 + 0.4k, 100 + 0.4k, −0.4k) = (−19.048, 219.048, 119.048, −19.048).
// I 300 × 150 with axes: N = trunc(7142.86 + 0.999) = 7143, k = 71.43, frame (−28.572,
// 328.572, 178.572, −28.572); S at mid-height on the web (75, 150), its text 0.15·k to the
// right at 85.7145; no shear-centre mark for the doubly symmetric section.
TEST(Cross_Section_Plot, Own_Picture_Frames_And_Centroid) {
  Init_Plot_Colour_Table();
  struct Case {
    double h, b, k;
    int axes;
    double frame[4];
  } cases[] = {{200, 100, 47.62, 0, {-19.048, 219.048, 119.048, -19.048}},
               {300, 150, 71.43, 1, {-28.572, 328.572, 178.572, -28.572}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Steel_Profile_Rec p = Rolled_I(c.h, c.b, 7.1, 10.7, 15);
    Section_Plot_Rec d;
    Init_Section_Plot_Rec(&d);
    d.profile = &p;
    d.fill_colour = 5, d.line_weight = 1;
    Picture_Capture pic;
    Picture_State = Picture_State_Rec{};
    const double k = Plot_Cross_Section(&d, pic.file(), 0, c.axes, 0);
    EXPECT_NEAR(k, c.k, 1e-9);
    const std::string out = pic.Since();
    const std::vector<double> frame = Frame_Of(out, k);
    ASSERT_EQ(frame.size(), 4u) << out.substr(0, 200);
    // The header carries x1, x2, y1, y2.
    const double order[4] = {c.frame[0], c.frame[2], c.frame[1], c.frame[3]};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(frame[i], order[i], 1e-3) << i;
    EXPECT_NE(out.find(" -1\n#SETYPOS 1 -0.5"), std::string::npos);
    EXPECT_EQ(out.find("\xAEM\xAF"), std::string::npos);
    const std::vector<Picture_Record> texts = Records_Of(Parse_Picture_Records(out), 9);
    if (c.axes == 1) {
      bool found = false;
      for (const Picture_Record& t : texts)
        if (t.text == "S") {
          found = true;
          EXPECT_NEAR(t.v[0] * k, 85.7145, 1e-3);
          EXPECT_NEAR(t.v[1] * k, 150, 1e-3);
        }
      EXPECT_TRUE(found) << out;
    }
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_EQ(out.find("inf"), std::string::npos);
  }
}

// In the caller's picture: a turn of 0.0005 rad counts as none, 30° switches axes and
// dimensions off; an imported section, class 0 or a missing list in own-picture mode draw
// nothing and return the descriptor's scale.
TEST(Cross_Section_Plot, Caller_Picture_And_Refusals) {
  Init_Plot_Colour_Table();
  Steel_Profile_Rec p = Rolled_I(200, 100, 5.6, 8.5, 12);
  Section_Plot_Rec d;
  Init_Section_Plot_Rec(&d);
  d.profile = &p, d.scale = 10, d.line_weight = 1;
  Picture_Capture pic;
  pic.Begin(1, 1);
  d.angle = 30;
  EXPECT_DOUBLE_EQ(Plot_Cross_Section(&d, nullptr, 0, 1, 1), 10);
  EXPECT_EQ(pic.Since().find("\xAES\xAF"), std::string::npos);
  pic.Mark();
  d.angle = 0.0005 * 180 / 3.14159265358979323846;
  Plot_Cross_Section(&d, nullptr, 0, 1, 0);
  EXPECT_NE(pic.Since().find("\xAES\xAF"), std::string::npos);
  pic.Mark();
  for (const int source_or_class : {0, 1}) {
    Steel_Profile_Rec q = p;
    if (source_or_class == 0) q.source = Profile_Source_Imported;
    else q.profile_class = 0;
    d.profile = &q;
    EXPECT_DOUBLE_EQ(Plot_Cross_Section(&d, nullptr, 0, 1, 1), 10);
  }
  d.profile = &p, d.scale = 0;
  EXPECT_DOUBLE_EQ(Plot_Cross_Section(&d, nullptr, 0, 1, 1), 0);
  EXPECT_EQ(pic.Since(), "");
}

// A box whose flanges fill its height has no web to incline: the cell and the seams are left
// out and no record carries a NaN.
TEST(Cross_Section_Plot, Box_Without_Web_Height) {
  Init_Plot_Colour_Table();
  Steel_Profile_Rec p{};
  Reset_Steel_Profile(&p);
  p.profile_class = Profile_Class_Box;
  p.h = 40, p.t_fo = p.t_fu = 20, p.t_w = 10, p.b_fo = 200, p.b_fu = 160, p.b_uo = p.b_uu = 10;
  Section_Plot_Rec d;
  Init_Section_Plot_Rec(&d);
  d.profile = &p, d.scale = 10, d.line_weight = 1;
  Picture_Capture pic;
  pic.Begin(1, 1);
  Plot_Cross_Section(&d, nullptr, 0, 0, 1);
  const std::string out = pic.Since();
  EXPECT_NE(out.find(" 18 12 "), std::string::npos) << out;
  EXPECT_EQ(out.find("nan"), std::string::npos);
  EXPECT_EQ(out.find("inf"), std::string::npos);
}

}  // namespace
