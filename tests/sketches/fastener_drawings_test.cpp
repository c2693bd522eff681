#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "list/picture_colours.h"
#include "list/picture_test_records.h"
#include "sketches/fastener_drawings.h"
#include "sketch_test_support.h"

namespace {

using namespace sketch_test;

std::vector<std::string> Texts(const std::vector<Picture_Record>& all) {
  std::vector<std::string> out;
  for (const Picture_Record& r : all)
    if ((r.kind == 9 || r.kind == 10) && !r.text.empty()) out.push_back(r.text);
  return out;
}

bool Has_Text(const std::vector<Picture_Record>& all, const std::string& t) {
  for (const std::string& s : Texts(all))
    if (s == t) return true;
  return false;
}

// The first filled polygon of n points.
const Picture_Record* Polygon(const std::vector<Picture_Record>& all, int n, int nth = 0) {
  for (const Picture_Record& r : all)
    if (r.kind == 18 && !r.v.empty() && r.v[0] == n && nth-- == 0) return &r;
  return nullptr;
}

// The bolt through plates 20 + 20 at (74, 55.5), scale 37.28: head bearing face 55.5 − 20 − 3 =
// 32.5; shank 23 + 3 + 20 + 0.5·12.5 + 19 = 71.25 long to 103.75, tip 0.15·20 = 3 beyond; thread
// from the middle of plate 1 (45.5); washers 32.5 … 35.5 and 75.5 … 78.5; nut hexagon top 75.5
// + 3 + 19 = 97.5 with body 0.7·19 = 13.3 and chamfers 2.85; head 32.5 down by 12.5; the label
// on its baseline beyond the head, at 32.5 − (0.1·37.28 + 12.5) = 16.272.
TEST(Fastener_Drawings, Bolt_Side_View_By_Hand) {
  const Fastener_Rec f = M20();
  const Drawing d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 37.28, 74, 55.5, &f, 20, 20, 0, 0, 1); });
  const Picture_Record* shank = Polygon(d.records, 6);
  ASSERT_TRUE(shank);
  const std::vector<double> shank_points = {6, 64, 32.5, 64, 103.75, 67, 106.75, 81, 106.75, 84, 103.75, 84, 32.5};
  ASSERT_EQ(shank->v.size(), shank_points.size());
  for (std::size_t i = 0; i < shank_points.size(); ++i) EXPECT_NEAR(shank->v[i], shank_points[i], 1e-6) << i;
  EXPECT_NE(d.raw.find(" 1  64.000000 45.500000 84.000000 45.500000\n"), std::string::npos);  // thread start
  EXPECT_NE(d.raw.find(" 18 4 55.500000 75.500000 92.500000 75.500000 92.500000 78.500000 55.500000 78.500000"),
            std::string::npos);
  EXPECT_NE(d.raw.find(" 18 4 55.500000 32.500000 92.500000 32.500000 92.500000 35.500000 55.500000 35.500000"),
            std::string::npos);
  const Picture_Record* nut = Polygon(d.records, 8, 0);
  const Picture_Record* head = Polygon(d.records, 8, 1);
  ASSERT_TRUE(nut && head);
  EXPECT_NEAR(nut->v[2], 97.5 - 2.85, 1e-6);          // upper end of the body
  EXPECT_NEAR(nut->v[4], 97.5 - 2.85 - 13.3, 1e-6);   // lower end of the body
  EXPECT_NEAR(nut->v[16], 97.5, 1e-6);                // top face
  EXPECT_NEAR(head->v[2], 32.5, 1e-6);
  EXPECT_NEAR(head->v[6], 20.0, 1e-6);
  EXPECT_NE(d.raw.find(" 7 7\n 9 74.000000 16.272000 74.000000 16.272000 202 \xAEM20 \xAF\n 7 9\n"), std::string::npos);
  EXPECT_EQ(d.raw.substr(0, 5), " 4 2\n");
  EXPECT_EQ(d.raw.substr(d.raw.size() - 5), " 4 1\n");
}

// What each bolt variant leaves out: hexagons (head, nut), washers, thread lines, the label.
TEST(Fastener_Drawings, Bolt_Variants) {
  struct Case {
    const char* name;
    std::function<void(Fastener_Rec&)> change;
    double t2;
    int bold;
    int hexagons, washers;
    bool thread, label;
  } cases[] = {
      {"through two plates", [](Fastener_Rec&) {}, 20, 1, 2, 2, true, true},
      {"no second plate: head side only", [](Fastener_Rec&) {}, 0, 1, 1, 1, false, true},
      {"blind hole", [](Fastener_Rec& f) { f.blind_hole = 1, f.delta_e = 12; }, 20, 1, 1, 1, false, true},
      {"washer under the nut only", [](Fastener_Rec& f) { f.washers = 1; }, 20, 1, 2, 1, true, true},
      {"thin, unlabelled", [](Fastener_Rec&) {}, 20, 0, 2, 2, true, false},
      {"user size", [](Fastener_Rec& f) { f.user_dimensions = 1; }, 20, 1, 2, 2, true, false},
      {"size outside the table", [](Fastener_Rec& f) { f.size = 12; }, 20, 1, 2, 2, true, false},
      {"negative size", [](Fastener_Rec& f) { f.size = -1; }, 20, 1, 2, 2, true, false},
      {"countersunk head", [](Fastener_Rec& f) { f.countersunk = 1, f.t_ks = 8, f.countersink_d = 40; }, 20, 1, 1,
       1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fastener_Rec f = M20();
    c.change(f);
    Set_Fastener_Drawing_Bold(c.bold);
    const Drawing d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, c.t2, 0, 0, 0); });
    Set_Fastener_Drawing_Bold(1);
    EXPECT_EQ(Count(d.raw, " 18 8 "), c.hexagons);
    EXPECT_EQ(Count(d.raw, " 20  26\n"), c.washers);
    // A thread root stands at 10 − 0.15·20 = 7 from the axis.
    EXPECT_EQ(Count(d.raw, " 1  -7.000000 ") > 0, c.thread);
    EXPECT_EQ(Has_Text(d.records, "M20 "), c.label);
    EXPECT_EQ(d.raw.substr(0, 5), c.bold ? " 4 2\n" : " 4 1\n");
  }
}

TEST(Fastener_Drawings, Bolt_Without_Second_Plate_Leaves_The_Shank_Open) {
  const Fastener_Rec f = M20();
  const Drawing d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, 0, 0, 0, 0); });
  // Shank from −23 (under the head washer) over 23: only its two long sides.
  EXPECT_NE(d.raw.find(" 1  -10.000000 -23.000000 -10.000000 0.000000\n"), std::string::npos);
  EXPECT_NE(d.raw.find(" 1  10.000000 -23.000000 10.000000 0.000000\n"), std::string::npos);
  EXPECT_EQ(d.raw.find(" 1  -10.000000 0.000000 10.000000 0.000000\n"), std::string::npos);
}

TEST(Fastener_Drawings, Blind_Hole_Shank_Reaches_Its_Depth) {
  Fastener_Rec f = M20();
  f.blind_hole = 1, f.delta_e = 12;
  const Drawing d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, 30, 0, 0, 0); });
  // Bearing face −23, shank 20 + 3 + 12 long: its end at 12, not through the 30 mm plate.
  const Picture_Record* shank = Polygon(d.records, 6);
  ASSERT_TRUE(shank);
  EXPECT_NEAR(shank->v[2], -23, 1e-9);
  EXPECT_NEAR(shank->v[4], 12, 1e-9);
}

// Injection bolts thread from the outer face of plate 2; without the flag the thread starts in
// the middle of plate 2.
TEST(Fastener_Drawings, Thread_Start) {
  Fastener_Rec f = M20();
  Drawing d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, 16, 4, 0, 0); });
  EXPECT_NE(d.raw.find(" 1  -10.000000 12.000000 10.000000 12.000000\n"), std::string::npos);
  f.kind = Fastener_Injection_Bolt;
  d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, 16, 4, 0, 0); });
  EXPECT_NE(d.raw.find(" 1  -10.000000 20.000000 10.000000 20.000000\n"), std::string::npos);
}

// Rivet d0 = 22 through 10 + 12: shank −10 … 12, heads of 22 + 2·4.4 = 30.8; pin of 30 in a
// stack 20 + 2·(10 + 5): −10 − 10 − 5 − 15 = −40 … 40, chamfers 4.5; other kinds nothing.
TEST(Fastener_Drawings, Rivets_Pins_And_Other_Kinds) {
  Fastener_Rec f{};
  f.kind = Fastener_Rivet, f.d0 = 22, f.pin_d = 30;
  Drawing d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 10, 12, 0, 0, 0); });
  EXPECT_NE(d.raw.find(" 1  -11.000000 -10.000000 -11.000000 12.000000\n"), std::string::npos);
  EXPECT_NE(d.raw.find(" 1  11.000000 12.000000 15.400000 12.000000\n"), std::string::npos);  // head base
  EXPECT_TRUE(Has_Text(d.records, "22"));
  EXPECT_EQ(d.raw.substr(0, 5), " 4 2\n");
  f.kind = Fastener_Pin, f.d0 = 31;
  d = Draw([&](FILE*) { Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, 10, 0, 5, 0); });
  const Picture_Record* pin = Polygon(d.records, 8);
  ASSERT_TRUE(pin);
  const std::vector<double> points = {8, -15, -40, -15, 40, -10.5, 44.5, 10.5, 44.5, 15, 40, 15, -40, 10.5, -44.5, -10.5, -44.5};
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(pin->v[i], points[i], 1e-6) << i;
  EXPECT_TRUE(Has_Text(d.records, "30"));
  EXPECT_TRUE(Has_Text(d.records, "31"));
  f.kind = 7;
  d = Draw([&](FILE*) { EXPECT_EQ(Draw_Fastener_Side_View(nullptr, 10, 0, 0, &f, 20, 10, 0, 5, 0), 0); });
  EXPECT_EQ(d.raw, "");
}

Weld_Geometry_Rec Weld(int kind, double a, double theta) {
  Weld_Geometry_Rec w{};
  w.kind = kind, w.a = a, w.theta = theta;
  return w;
}

// Fillet 5 at 90° under a 10 mm standing plate at (0, 0): corners C_L (−5, 0), C_R (5, 0), legs
// 5/cos 45° = 7.071; the throat dimension "5" on the left seam only.
TEST(Fastener_Drawings, Fillet_Seams_At_A_Right_Angle) {
  const Weld_Geometry_Rec w = Weld(Weld_Fillet, 5, 90);
  Drawing d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 0, 0, 10, 0); });
  const Picture_Record* left = Polygon(d.records, 3, 0);
  const Picture_Record* right = Polygon(d.records, 3, 1);
  ASSERT_TRUE(left && right);
  const double z = 5 * std::sqrt(2.0);
  const std::vector<double> l = {3, -5, -z, -5 - z, 0, -5, 0}, r = {3, 5, -z, 5 + z, 0, 5, 0};
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_NEAR(left->v[i], l[i], 1e-6) << i;
    EXPECT_NEAR(right->v[i], r[i], 1e-6) << i;
  }
  int fives = 0;
  for (const std::string& t : Texts(d.records)) fives += t == "5";
  EXPECT_EQ(fives, 1);
  // One side only: the left seam; shown with the other side, the right one as an outline.
  d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 1, 0, 10, 0); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 1);
  const int lines_alone = Count(d.raw, "\n 1  ");
  d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 1, 0, 10, 1); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 1);
  EXPECT_EQ(Count(d.raw, "\n 1  "), lines_alone + 3);
}

// Square butt θ = 0 in a 20 mm plate: full penetration from both sides meets at mid depth
// (turned triangles with corners at y 10 and 10), without dimensions; partial a = 6 carries its
// depth dimensions.
TEST(Fastener_Drawings, Square_Butt_Seams) {
  Weld_Geometry_Rec w = Weld(Weld_Butt, 6, 0);
  w.full_penetration = 1;
  Drawing d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 0, 0, 20, 0); });
  const Picture_Record* first = Polygon(d.records, 3, 0);
  const Picture_Record* second = Polygon(d.records, 3, 1);
  ASSERT_TRUE(first && second);
  // corners (0, 10) and (0, 20 − 10)
  EXPECT_NEAR(first->v[5], 0, 1e-9);
  EXPECT_NEAR(first->v[6], 10, 1e-9);
  EXPECT_NEAR(second->v[5], 0, 1e-9);
  EXPECT_NEAR(second->v[6], 10, 1e-9);
  EXPECT_TRUE(Texts(d.records).empty());
  w.full_penetration = 0;
  d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 0, 0, 20, 0); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 2);
  int sixes = 0;
  for (const std::string& t : Texts(d.records)) sixes += t == "6";
  EXPECT_EQ(sixes, 2);
}

// A filler 3 mm under fillets of 4 (leg projection 4·√2·sin 90° = 5.66): no seams of its own,
// drawn as the standing plate's continuation (a quadrilateral); 8 mm: two more seams and the
// filler 2·4 wider on each side.
TEST(Fastener_Drawings, Filler_Plate_Seams) {
  const Weld_Geometry_Rec w = Weld(Weld_Fillet, 4, 90);
  Drawing d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 0, 3, 10, 0); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 2);
  d = Draw([&](FILE*) { Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, 0, 8, 10, 0); });
  EXPECT_EQ(Count(d.raw, " 18 3 "), 4);
  d = Draw([&](FILE*) { Draw_Welded_Plate_View(nullptr, 10, 0, 0, &w, 0, 8, 10, 10, 1, 2, -50, -50, 50, 0); });
  // Filler from −5 − 8 to 5 + 8 and from −8 to 0, olive (128, 128, 0).
  EXPECT_NE(d.raw.find("50 128 128 0\n 18 4 -13.000000 -8.000000 13.000000 -8.000000 13.000000 0.000000 -13.000000 0.000000"),
            std::string::npos);
  d = Draw([&](FILE*) { Draw_Welded_Plate_View(nullptr, 10, 0, 0, &w, 0, 3, 10, 10, 1, 2, -50, -50, 50, 0); });
  EXPECT_NE(d.raw.find("50 128 128 0\n 18 4 -5.000000 0.000000 5.000000 0.000000 5.000000 -3.000000 -5.000000 -3.000000"),
            std::string::npos);
}

// Plates of a square butt in line: plate 1 (10) from −30 to 0, plate 2 (20) from 0 to 30.
TEST(Fastener_Drawings, Welded_Plates_In_Line) {
  const Weld_Geometry_Rec w = Weld(Weld_Butt, 6, 0);
  const Drawing d = Draw([&](FILE*) { Draw_Welded_Plate_View(nullptr, 10, 0, 0, &w, 0, 0, 10, 20, 1, 2, -40, -5, 40, 0); });
  EXPECT_NE(d.raw.find(" 1  -30.000000 10.000000 0.000000 10.000000\n"), std::string::npos);
  EXPECT_NE(d.raw.find(" 1  0.000000 20.000000 30.000000 20.000000\n"), std::string::npos);
  EXPECT_TRUE(Has_Text(d.records, "1"));
  EXPECT_TRUE(Has_Text(d.records, "2"));
  EXPECT_TRUE(Has_Text(d.records, "10"));
  EXPECT_TRUE(Has_Text(d.records, "20"));
}

// Plate angles of 180° have no cut width and 0° seams no leg: those elements are left out, no
// record carries a NaN or an infinity.
TEST(Fastener_Drawings, Degenerate_Angles_Write_Finite_Records) {
  for (const int kind : {Weld_Fillet, Weld_Butt, Weld_Slot}) {
    for (const double theta : {180.0, 0.05, 179.9999999}) {
      for (const int side_code : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(theta) + " " + std::to_string(side_code));
        Weld_Geometry_Rec w = Weld(kind, 5, theta);
        const Drawing d = Draw([&](FILE*) {
          Draw_Weld_Seam_Sections(nullptr, 10, 0, 0, &w, side_code, 4, 10, 1);
          Draw_Welded_Plate_View(nullptr, 10, 0, 0, &w, side_code, 4, 10, 10, 1, 2, -50, -50, 50, 0);
        });
        EXPECT_EQ(d.raw.find("nan"), std::string::npos);
        EXPECT_EQ(d.raw.find("inf"), std::string::npos);
        for (const Picture_Record& r : d.records)
          for (const double v : r.v) EXPECT_LT(std::fabs(v), 1e7);
      }
    }
  }
}

}  // namespace
