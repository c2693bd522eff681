// The region picture and the extruded member's faces.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "profiles/line_section_fixture.h"
#include "profiles/region_export.h"
#include "profiles/section_regions.h"
#include "profiles/shape_sections.h"

namespace {

const double Start[3] = {0, 0, 0}, End[3] = {1, 0, 0};
const double Axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

std::string Faces(Line_Section_Rec* s) {
  return Written_Text([s](std::FILE* f) { Write_Section_Extrusion_Faces(s, f, 7, 0, Start, End, Axes); });
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace

TEST(Region_Export, ExtrudedFlatBar) {
  // Flat 100 × 10 between x 0 and 1 with the global axes: the section scaled by 0.01 spans
  // 0.1 in y and 1.0 in z; four side faces of length 1, then the two caps of four vertices.
  Line_Section_Rec* flat = New_Flat_Section(100, 10);
  const std::vector<std::string> lines = Lines(Faces(flat));
  Free_Line_Section(flat);
  ASSERT_EQ(lines.size(), 4u * 6 + 2 * 6);
  double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9, x_max = -1e9;
  for (int face = 0; face < 4; ++face) {
    EXPECT_EQ(lines[face * 6], "4 7 1");
    for (int k = 2; k < 6; ++k) {
      int marker;
      double x, y, z;
      ASSERT_EQ(std::sscanf(lines[face * 6 + k].c_str(), "%d %lf %lf %lf", &marker, &x, &y, &z), 4);
      x_max = std::max(x_max, x);
    }
  }
  EXPECT_DOUBLE_EQ(x_max, 1.0);
  EXPECT_EQ(lines[24], "4 7 0");
  EXPECT_EQ(lines[25], "-0.01000 -0.00000 -0.00000");
  for (int k = 26; k < 30; ++k) {
    int marker;
    double x, y, z;
    ASSERT_EQ(std::sscanf(lines[k].c_str(), "%d %lf %lf %lf", &marker, &x, &y, &z), 4);
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(x, 0.0);
    y_min = std::min(y_min, y), y_max = std::max(y_max, y), z_min = std::min(z_min, z), z_max = std::max(z_max, z);
  }
  EXPECT_NEAR(y_max - y_min, 0.1, 1e-9);
  EXPECT_NEAR(z_max - z_min, 1.0, 1e-9);
  EXPECT_EQ(lines[31], "0.01000 0.00000 0.00000");
  EXPECT_EQ(Get_Region_Count(), 0);  // released
}

TEST(Region_Export, HollowSectionCapsAndPicture) {
  Line_Section_Rec* rhs = New_Rect_Hollow_Section(200, 100, 10, 8);
  const std::string faces = Faces(rhs);
  // 8 side faces, then the caps: 4 outer + 4 inner vertices + 3 joining lines.
  const std::vector<std::string> lines = Lines(faces);
  ASSERT_GE(lines.size(), 8u * 6 + 1);
  EXPECT_EQ(lines[8 * 6], "11 7 0");

  ASSERT_EQ(Build_Section_Regions(rhs, 0), 1);
  const std::string picture = Written_Text([](std::FILE* f) { Write_Regions_Picture(f, 0, 0, 5, 10); });
  EXPECT_EQ(picture.rfind(" 4 2\n", 0), 0u);
  EXPECT_NE(picture.find(" 50 104 156 104\n"), std::string::npos);
  EXPECT_NE(picture.find(" 50 255 255 255\n 59\n 20  0\n"), std::string::npos);
  EXPECT_NE(picture.find(" 18 4\n"), std::string::npos);
  Write_Regions_Picture(nullptr, 0, 0, 5, 10);
  Free_Regions();
  EXPECT_EQ(Written_Text([](std::FILE* f) { Write_Regions_Picture(f, 0, 0, 5, 10); }), "");
  Free_Line_Section(rhs);
}
