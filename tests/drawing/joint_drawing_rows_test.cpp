// The end plate's bolt rows dimensioned in the elevation, beside the right beam's end in the room
// before its section view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/joint_drawing.h"
#include "example_joint_fixture.h"
#include "profiles/steel_profile.h"

namespace {

// A text of the picture with its anchor in mm of the joint (paper cm times mm per cm).
struct Placed_Text {
  std::string text;
  double x, y;
};

// The texts of the elevation (written before the section view's title) and of the whole
// picture, at the given scale.
struct Picture {
  std::vector<Placed_Text> elevation, all;
};

Picture Draw_Picture(const Joint_Rec& joint, double scale) {
  FILE* f = std::tmpfile();
  const double u = Print_Joint_Sketch(&joint, 0, nullptr, scale, -1, f, 1, 0);
  std::rewind(f);
  std::string raw;
  for (int c; (c = std::fgetc(f)) != EOF;) raw += static_cast<char>(c);
  std::fclose(f);
  const std::size_t picture = raw.find("#SHOWGRAFIC");
  raw.resize(std::min(raw.size(), raw.find("\n -1\n", picture == std::string::npos ? 0 : picture)));
  Picture p;
  bool view = false;
  std::istringstream in(raw);
  for (std::string line; std::getline(in, line);) {
    const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    const std::string text = line.substr(open + 1, close - open - 1);
    if (text == "Schnitt A-A" || text == "Schnitt B-B") view = true;
    std::istringstream l(line.substr(0, open));
    int code = 0;
    double x = 0, y = 0;
    if (!(l >> code >> x >> y) || (code != 2 && code != 9 && code != 10)) continue;
    p.all.push_back({text, x * u, y * u});
    if (!view) p.elevation.push_back({text, x * u, y * u});
  }
  return p;
}

std::vector<Placed_Text> Named(const std::vector<Placed_Text>& texts, const std::string& text) {
  std::vector<Placed_Text> out;
  for (const Placed_Text& t : texts)
    if (t.text == text) out.push_back(t);
  return out;
}

class Elevation_Rows : public Example_Joint_Fixture {};

// A joint of its own: IPE 400 on an HE 300 B column, end plate 80 mm above the beam and 20 mm
// below (400 + 80 + 20 = 500 mm long), four rows at e_o 40 and pitches 90, 120, 160. From the
// plate's top edge over every row to its lower edge the chain reads 40, 90, 120, 160 and
// 500 − (40 + 90 + 120 + 160) = 90; each label (all fit between their ticks at 1:10) stands at
// the middle of its piece on one line, so the 160's stands (120 + 160)/2 = 140 mm below the
// 120's; the line runs in the 1.2 cm (120 mm at 1:10) between the beam's end and the section
// view, whose column flange (HE 300 B: 300 wide) is centred under its title.
TEST_F(Elevation_Rows, Chain_Of_The_Rows_Beside_The_Right_Beam) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  ASSERT_EQ(Set_Library_Profile_By_Name(&g.column, "HE300B"), 0);
  Joint_Side_Rec& s = g.sides[0];
  ASSERT_EQ(Set_Library_Profile_By_Name(&s.beam.profile, "IPE400"), 0);
  s.beam.conn_profile = s.beam.profile;
  ASSERT_EQ(s.connection_kind, Connection_End_Plate);
  s.h_po = 80.0, s.h_pu = 20.0, s.end_plate.l = 500.0;
  s.n_bolt_rows = 4, s.e_o = 40.0;
  s.pitch[0] = 90.0, s.pitch[1] = 120.0, s.pitch[2] = 160.0, s.pitch[3] = 0.0;
  for (int r = 0; r < 4; ++r) s.row_flags[r] = 1;
  const Picture p = Draw_Picture(j, 10.0);
  const std::vector<Placed_Text> title = Named(p.all, "Schnitt A-A");
  ASSERT_EQ(title.size(), 1u);
  const double view_left = title[0].x - 150.0;
  const std::vector<Placed_Text> p120 = Named(p.elevation, "120"), p160 = Named(p.elevation, "160");
  const std::vector<Placed_Text> p40 = Named(p.elevation, "40"), p90 = Named(p.elevation, "90");
  ASSERT_EQ(p120.size(), 1u);
  ASSERT_EQ(p160.size(), 1u);
  ASSERT_EQ(p40.size(), 1u);
  ASSERT_EQ(p90.size(), 2u);
  EXPECT_NEAR(p160[0].y - p120[0].y, 140.0, 1e-3);
  EXPECT_NEAR(p90[1].y - p90[0].y, 90.0 / 2 + 120.0 + 160.0 + 90.0 / 2, 1e-3);
  for (const std::vector<Placed_Text>* labels : {&p40, &p90, &p120, &p160})
    for (const Placed_Text& t : *labels) {
      EXPECT_NEAR(t.x, p120[0].x, 1e-3) << t.text;
      EXPECT_LT(t.x, view_left) << t.text;
      EXPECT_GT(t.x, view_left - 120.0) << t.text;
    }
  // The left beam's room before its view holds that view's own chains: no chain there.
  Joint_Rec& left = Example("sketches");
  left.geometry.side = Joint_Side_Left;
  left.geometry.sides[1] = left.geometry.sides[0];
  const Picture q = Draw_Picture(left, 10.0);
  EXPECT_TRUE(Named(q.elevation, "170").empty());
  EXPECT_FALSE(Named(Draw_Picture(Example("sketches"), 10.0).elevation, "170").empty());
}

}  // namespace
