// The weld flags of the joint drawing read back from its picture: every flag's leader ends on
// the seam whose throat it names, and no two flags share that end. The details below it flag
// the flange welds of the cut member on the paper beside it, clear of every part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/example_pictures.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "example_joint_fixture.h"
#include "joint/joint_record.h"
#include "list/picture_record_reader.h"

namespace {

constexpr double Sqrt2 = 1.4142135623730951;

struct Point {
  double x, y;
};

struct Segment {
  Point a, b;
  int group;
  std::vector<int> groups;
};

// A flag as a reader finds it: its label and the far end of its leader, in joint millimetres.
struct Flag {
  std::string label;
  Point end;
};

// The flags of a drawing and the column's web face (its corners' extremes), in joint millimetres.
struct Elevation_Flags {
  double u = 0;
  std::vector<Flag> flags;
  double web_x0 = 1e300, web_x1 = -1e300, web_y0 = 1e300;
  std::vector<double> web_tops;  // of every web-coloured quadrilateral, the column's first
  std::vector<std::vector<Point>> fillets;  // the grey fillet triangles seen in section
};

bool Same(const Point& p, const Point& q) { return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6; }

bool In_Group(const std::vector<int>& groups, int g) {
  for (int h : groups)
    if (h == g) return true;
  return false;
}

// The elevation's picture (up to its first section view) drawn at 1:10, read back: each "a…"
// label at the knee of a line of its own group (the leader) whose other end no other line of the
// group meets; a line drawn before the group that carries the leader straight on is its reach
// to the weld. The column's web face is the web-coloured quadrilateral h_c wide.
Elevation_Flags Weld_Flags(const Joint_Rec& joint, double h_c) {
  Elevation_Flags out;
  double* u = &out.u;
  FILE* f = std::tmpfile();
  *u = Print_Joint_Sketch(&joint, 0, nullptr, 10.0, -1, f, 1, 0);
  std::rewind(f);
  std::string raw;
  for (int c; (c = std::fgetc(f)) != EOF;) raw += static_cast<char>(c);
  std::fclose(f);
  const std::size_t picture = raw.find("#SHOWGRAFIC");
  const std::size_t views = raw.find("\xAESchnitt A-A\xAF");
  raw = raw.substr(picture, views == std::string::npos ? std::string::npos : views - picture);
  Picture_Record_Reader_Rec reader;
  std::vector<Segment> lines;
  struct Label {
    std::string text;
    Point at;
    int group;
  };
  std::vector<Label> labels;
  std::istringstream in(raw);
  std::string line;
  while (std::getline(in, line)) {
    Picture_Record_Rec r;
    if (!Read_Picture_Record(&reader, line, &r)) continue;
    const std::vector<Picture_Point_Rec> area = Picture_Record_Area(r);
    if (area.size() == 4 && r.look.rgb == 0x7D7DFF && r.look.colour == 34) {
      double x0 = 1e300, x1 = -1e300, y0 = 1e300;
      for (const Picture_Point_Rec& p : area)
        x0 = std::fmin(x0, p.x * *u), x1 = std::fmax(x1, p.x * *u), y0 = std::fmin(y0, p.y * *u);
      if (std::fabs(x1 - x0 - h_c) < 1e-3 && out.web_x1 < -1e299) out.web_x0 = x0, out.web_x1 = x1, out.web_y0 = y0;
      out.web_tops.push_back(y0);
    }
    if (area.size() == 3 && r.look.rgb == 0x6E6E6E) {
      std::vector<Point> fillet;
      for (const Picture_Point_Rec& p : area) fillet.push_back({p.x * *u, p.y * *u});
      out.fillets.push_back(fillet);
    }
    if (r.code == 1 && r.numbers.size() >= 5)
      lines.push_back({{r.numbers[1] * *u, r.numbers[2] * *u}, {r.numbers[3] * *u, r.numbers[4] * *u}, r.group, r.groups});
    Picture_Record_Text_Rec t;
    if (Picture_Record_Text(r, &t) && t.shown.size() > 1 && t.shown[0] == 'a')
      labels.push_back({t.shown, {t.x * *u, t.y * *u}, r.group});
  }
  std::vector<Flag>& flags = out.flags;
  for (const Label& l : labels) {
    for (std::size_t s = 0; s < lines.size(); ++s) {
      const Segment& g = lines[s];
      if (!In_Group(g.groups, l.group)) continue;
      const bool from_a = Same(g.a, l.at), from_b = Same(g.b, l.at);
      if (!from_a && !from_b) continue;
      const Point knee = from_a ? g.a : g.b, far = from_a ? g.b : g.a;
      bool met = false;
      for (std::size_t o = 0; o < lines.size(); ++o)
        met = met || (o != s && In_Group(lines[o].groups, l.group) && (Same(lines[o].a, far) || Same(lines[o].b, far)));
      if (met) continue;
      Point end = far;
      for (const Segment& e : lines) {
        if (In_Group(e.groups, l.group) || !(Same(e.a, far) || Same(e.b, far))) continue;
        const Point other = Same(e.a, far) ? e.b : e.a;
        const double ax = knee.x - far.x, ay = knee.y - far.y, bx = other.x - far.x, by = other.y - far.y;
        if (std::fabs(ax * by - ay * bx) < 1e-6 * std::hypot(ax, ay) * std::hypot(bx, by) && ax * bx + ay * by < 0)
          end = other;
      }
      flags.push_back({l.text, end});
      break;
    }
  }
  return out;
}

class Joint_Weld_Flags : public Example_Joint_Fixture {
 protected:
  // The example's joint turned into the form whose beam lies on the column head (sub-kind 2),
  // without tension plate, head plate switch or column-head thickness.
  Joint_Rec& On_The_Column_Head(const char* which) {
    Joint_Rec& j = Example(which);
    Joint_Geometry_Rec& g = j.geometry;
    g.sub_kind = 2;
    g.tension_plate = 0;
    g.head_plate_present = 0;
    g.t_k = 0.0;
    return j;
  }
};

// A fillet's extent in joint millimetres.
struct Box {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
};
Box Box_Of(const std::vector<Point>& points) {
  Box b;
  for (const Point& p : points)
    b.x0 = std::fmin(b.x0, p.x), b.x1 = std::fmax(b.x1, p.x), b.y0 = std::fmin(b.y0, p.y), b.y1 = std::fmax(b.y1, p.y);
  return b;
}

struct Expected {
  const char* label;
  double dx, dy;  // from the column's face x_f and the beam's upper edge y_o
  const char* seam;
};

// Each flag found at one of the expected seams, each seam named by one flag, and no two flags'
// leaders ending within a millimetre of each other.
void Expect_Flags(const std::vector<Flag>& flags, const std::vector<Expected>& expected, double x_f, double y_o,
                  const char* what) {
  EXPECT_EQ(flags.size(), expected.size()) << what;
  std::vector<int> named(expected.size(), 0);
  for (const Flag& f : flags) {
    bool found = false;
    for (std::size_t e = 0; e < expected.size(); ++e)
      if (f.label == expected[e].label && std::fabs(f.end.x - (x_f + expected[e].dx)) < 1e-3 &&
          std::fabs(f.end.y - (y_o + expected[e].dy)) < 1e-3) {
        ++named[e];
        found = true;
      }
    EXPECT_TRUE(found) << what << ": " << f.label << " ends at x_f " << std::showpos << f.end.x - x_f << ", y_o "
                       << f.end.y - y_o << ", on no seam of its throat";
  }
  for (std::size_t e = 0; e < expected.size(); ++e)
    EXPECT_EQ(named[e], 1) << what << ": " << expected[e].seam;
  for (std::size_t i = 0; i < flags.size(); ++i)
    for (std::size_t k = i + 1; k < flags.size(); ++k)
      EXPECT_GT(std::hypot(flags[i].end.x - flags[k].end.x, flags[i].end.y - flags[k].end.y), 1.0)
          << what << ": " << flags[i].label << " and " << flags[k].label << " share a leader end";
}

// The welded frame corner: column I 500×300×9×7 (face at x_f, clear web 482), IPE 400 beam
// (flanges 13.5, depth 400) welded to it with a7 at the flanges and a5 at the web, the beam's
// upper flange running over the column as a tension plate 13.5 thick welded to the column's
// flanges and web with a4; the compression stiffener 20 thick (a6 to the flange, a4 to the web)
// centred on the lower flange, 400 − 13.5/2 below y_o, its upper face 10 above that.
//  - a flange weld's leader ends R/2 from its corner in both directions, R = 7·√2;
//  - the plate's welds to the flanges at the middle of each flange's end under the plate
//    (9/2 inside the face, 500 − 9/2 inside it), its weld to the web in the middle of the
//    clear web, 9 + 482/2 inside the face;
//  - the stiffener's at its upper corner on the flange's inner face and 0.4·482 further in.
// The upper flange's top is flush with the column's head it runs over: its outer face meets no
// face at x_f and has neither fillet nor flag; every fillet lies at or below y_o, and none beyond
// the plate's far end, flush with the column's outer face x_f − 500.
TEST_F(Joint_Weld_Flags, Welded_Frame_Corner_Names_Each_Seam_At_Its_Own_Point) {
  Joint_Rec& j = Example("stiffened_corner");
  j.geometry.a_k_f = j.geometry.a_k_w = 4.0;
  const Elevation_Flags e = Weld_Flags(j, 500.0);
  ASSERT_DOUBLE_EQ(e.u, 100.0);
  // The column's web face ends at the face and under the plate.
  ASSERT_LT(e.web_x0, e.web_x1);
  const double x_f = e.web_x1, y_o = e.web_y0 - 13.5;
  const double h = 7.0 * Sqrt2 / 2.0, top = 13.5, stiffener = 400.0 - 13.5 / 2.0 - 10.0;
  const std::vector<Expected> expected = {
      {"a7", h, top + h, "upper flange, inner face"},
      {"a7", h, 400.0 + h, "lower flange, outer face"},
      {"a7", h, 400.0 - 13.5 - h, "lower flange, inner face"},
      {"a5", 0.0, 200.0, "beam web"},
      {"a4", -4.5, top, "plate to the face flange"},
      {"a4", -(500.0 - 4.5), top, "plate to the far flange"},
      {"a4", -(9.0 + 241.0), top, "plate to the column web"},
      {"a6", -9.0, stiffener, "stiffener to the flange"},
      {"a4", -(9.0 + 0.4 * 482.0), stiffener, "stiffener to the web"},
  };
  Expect_Flags(e.flags, expected, x_f, y_o, "welded corner");
  ASSERT_FALSE(e.fillets.empty());
  for (const std::vector<Point>& f : e.fillets) {
    const Box b = Box_Of(f);
    EXPECT_GE(b.y0, y_o - 1e-3) << "fillet above the flush top at x_f " << b.x0 - x_f;
    EXPECT_GE(b.x0, x_f - 500.0 - 1e-3) << "fillet beyond the plate's end, y_o " << b.y0 - y_o;
  }
}

// The bolted frame corner with a tension strap: HE 300 B column (flanges 19, clear web 262),
// IPE 300 beam (flanges 10.7) with its end plate 20 at the face, welds a7 and a5, the strap 15
// on the beam's upper flange from the middle of the far flange, welded to the column's flange
// ends with a4; stiffeners 12 centred on the beam's flanges, a4 to flange and web. The face
// flange's outer corner is the end plate's and its inner corner the upper stiffener's: the
// strap's flag takes the middle of the flange's end, 19/2 inside the face.
// The strap ends on the far flange's middle, 300 − 19/2 inside the face: its fillet there, leg
// 4·√2, sits in the corner of its end face and the flange's top, outside the strap and above
// y_o; no fillet lies further out. The upper stiffener (12, centred 10.7/2 below y_o, so from
// 0.65 above y_o to 11.35 below it) fills the column's inner corners under the strap from 19 to
// 281 inside the face: no fillet lies within it.
// The end plate's top is flush with the upper flange's and the strap lies on both: that flange
// is welded on its inner face alone, and no fillet or flag stands above y_o on the beam's side.
// The web's flag at the middle of its seam (x_f + 20, from 10.7 to 300 − 10.7 below y_o) would
// stand on the nuts of the bolt row there: it ends on the seam three hundredths of the seam's
// 278.6 up, 150 − 3 × 2.786 = 141.642, its flag clear of the nuts.
TEST_F(Joint_Weld_Flags, Tension_Strap_Names_The_Flange_Ends) {
  Joint_Rec& j = Example("tension_plate");
  j.geometry.a_k_f = j.geometry.a_k_w = 4.0;
  j.geometry.a_st_f_c = j.geometry.a_st_w_c = 4.0;
  const Elevation_Flags e = Weld_Flags(j, 300.0);
  ASSERT_DOUBLE_EQ(e.u, 100.0);
  // The column's web face ends at the face and under the strap, which lies on the beam.
  ASSERT_LT(e.web_x0, e.web_x1);
  const double x_f = e.web_x1, y_o = e.web_y0;
  const double h = 7.0 * Sqrt2 / 2.0, upper = 10.7 / 2.0 - 6.0, lower = 300.0 - 10.7 / 2.0 - 6.0;
  const std::vector<Expected> expected = {
      {"a7", 20.0 + h, 10.7 + h, "upper flange, inner face"},
      {"a7", 20.0 + h, 300.0 + h, "lower flange, outer face"},
      {"a7", 20.0 + h, 300.0 - 10.7 - h, "lower flange, inner face"},
      {"a5", 20.0, 150.0 - 3 * (300.0 - 2 * 10.7) / 100.0, "beam web"},
      {"a4", -9.5, 0.0, "strap to the face flange"},
      {"a4", -(300.0 - 9.5), 0.0, "strap to the far flange"},
      {"a4", -19.0, upper, "upper stiffener to the flange"},
      {"a4", -(19.0 + 0.4 * 262.0), upper, "upper stiffener to the web"},
      {"a4", -19.0, lower, "lower stiffener to the flange"},
      {"a4", -(19.0 + 0.4 * 262.0), lower, "lower stiffener to the web"},
  };
  Expect_Flags(e.flags, expected, x_f, y_o, "tension strap");
  const double start = x_f - (300.0 - 9.5), leg = 4.0 * Sqrt2;
  int at_start = 0;
  for (const std::vector<Point>& f : e.fillets) {
    const Box b = Box_Of(f);
    if (std::fabs(b.x0 - (start - leg)) < 1e-3 && std::fabs(b.x1 - start) < 1e-3 &&
        std::fabs(b.y0 - (y_o - leg)) < 1e-3 && std::fabs(b.y1 - y_o) < 1e-3)
      ++at_start;
    else
      EXPECT_GE(b.x0, start - 1e-3) << "fillet beyond the strap's end, y_o " << b.y0 - y_o;
    const bool in_stiffener = b.x0 > x_f - 281.0 - 1e-3 && b.x1 < x_f - 19.0 + 1e-3 && b.y0 > y_o - 0.65 - 1e-3 &&
                              b.y1 < y_o + 11.35 + 1e-3;
    EXPECT_FALSE(in_stiffener) << "fillet within the upper stiffener at x_f " << b.x0 - x_f;
    if (b.x1 > x_f + 1e-3) {
      EXPECT_GE(b.y0, y_o - 1e-3) << "fillet under the strap at x_f " << b.x0 - x_f;
    }
  }
  EXPECT_EQ(at_start, 1) << "the strap's end";
}

// Every fillet of the drawing is one of the expected boxes (from the column's face x_f and its
// top y_c), each box met by one fillet.
void Expect_Fillets(const std::vector<std::vector<Point>>& fillets, const std::vector<Box>& expected, double x_f,
                    double y_c, const std::string& what) {
  EXPECT_EQ(fillets.size(), expected.size()) << what;
  std::vector<int> met(expected.size(), 0);
  for (const std::vector<Point>& f : fillets) {
    const Box b = Box_Of(f);
    bool found = false;
    for (std::size_t e = 0; e < expected.size(); ++e) {
      const Box& x = expected[e];
      if (std::fabs(b.x0 - (x_f + x.x0)) < 1e-3 && std::fabs(b.x1 - (x_f + x.x1)) < 1e-3 &&
          std::fabs(b.y0 - (y_c + x.y0)) < 1e-3 && std::fabs(b.y1 - (y_c + x.y1)) < 1e-3)
        ++met[e], found = true;
    }
    EXPECT_TRUE(found) << what << ": fillet at x_f " << std::showpos << b.x0 - x_f << " … " << b.x1 - x_f << ", y_c "
                       << b.y0 - y_c << " … " << b.y1 - y_c;
  }
  for (std::size_t e = 0; e < expected.size(); ++e)
    EXPECT_EQ(met[e], 1) << what << ": the box at x_f " << expected[e].x0 << " … " << expected[e].x1;
}

// The beam on the column head with an end plate under it (the tension-strap example's HE 300 B
// column, flanges 19, face at x_f, and IPE 300 beam with a7 at its flanges, end plate 20 thick,
// laid flat on the column): the plate reaches h_pu beyond the face and h_po beyond the far face,
// l_p = h_pu + 300 + h_po long. A full fillet has legs R = 7·√2 along the plate's lower face y_c
// and down the flange's face; one whose face ends sooner has legs as long as that face reaches.
//  - beyond an outer face by at least R: the full fillet below the plate, outside the flange;
//  - flush with it: no corner, no fillet;
//  - ending on the flange's end: a fillet on the flange's top outside the plate, against its end,
//    as wide as the flange's top left free;
//  - the inner faces (19 and 281 inside the face) keep their full fillets.
TEST_F(Joint_Weld_Flags, End_Plate_On_The_Column_Head_Has_Its_Fillets_Where_Its_Seams_Are) {
  const double R = 7.0 * Sqrt2;
  struct Case {
    double h_po, h_pu;
    std::vector<Box> fillets;
  };
  const Case cases[] = {
      {15.0, 20.0, {{0, R, 0, R}, {-19.0 - R, -19.0, 0, R}, {-281.0, -281.0 + R, 0, R}, {-300.0 - R, -300.0, 0, R}}},
      {-8.0, 0.0, {{-19.0 - R, -19.0, 0, R}, {-281.0, -281.0 + R, 0, R}, {-300.0, -292.0, -8.0, 0}}},
      {5.0, -6.0, {{-6.0, 0, -6.0, 0}, {-19.0 - R, -19.0, 0, R}, {-281.0, -281.0 + R, 0, R}, {-305.0, -300.0, 0, 5.0}}},
  };
  for (const Case& c : cases) {
    Joint_Rec& j = On_The_Column_Head("tension_plate");
    Joint_Geometry_Rec& g = j.geometry;
    for (Joint_Side_Rec& s : g.sides) {
      s.h_po = c.h_po, s.h_pu = c.h_pu;
      s.end_plate.l = c.h_pu + 300.0 + c.h_po;
    }
    const Elevation_Flags e = Weld_Flags(j, 300.0);
    ASSERT_DOUBLE_EQ(e.u, 100.0);
    ASSERT_LT(e.web_x0, e.web_x1);
    Expect_Fillets(e.fillets, c.fillets, e.web_x1, e.web_y0,
                   "h_po " + std::to_string(c.h_po) + ", h_pu " + std::to_string(c.h_pu));
  }
}

// The welded beam on the column head (the welded corner's I 500×300×9×7 column and IPE 400 beam
// with a7 at its flanges; its head plate, no thickness given, as thick as the column's flange, 9,
// welded with a4): the beam runs on over the face and ends 491 inside it, the plate closing it
// flush with the column's far face, x_f − 500. The face flange has its fillets on both faces, the
// far flange on its inner face (491 inside the face) alone; each has legs 7·√2 under the beam's
// lower face y_c. The plate's welds to the upper flange (its underside 400 − 13.5 = 386.5 above
// y_c) have legs 4·√2: under the flange inside the beam, and on the plate's top against the
// flange's end.
TEST_F(Joint_Weld_Flags, Welded_Beam_On_The_Column_Head_Has_No_Fillet_Beyond_Its_End) {
  Joint_Rec& j = On_The_Column_Head("stiffened_corner");
  Joint_Geometry_Rec& g = j.geometry;
  g.head_plate.t = 0.0;
  g.a_k_f = 4.0;
  const Elevation_Flags e = Weld_Flags(j, 500.0);
  ASSERT_DOUBLE_EQ(e.u, 100.0);
  ASSERT_LT(e.web_x0, e.web_x1);
  const double R = 7.0 * Sqrt2, r = 4.0 * Sqrt2, y_k = -386.5;
  Expect_Fillets(e.fillets,
                 {{0, R, 0, R},
                  {-9.0 - R, -9.0, 0, R},
                  {-491.0, -491.0 + R, 0, R},
                  {-491.0, -491.0 + r, y_k, y_k + r},
                  {-491.0 - r, -491.0, y_k - r, y_k}},
                 e.web_x1, e.web_y0, "welded beam on the column head");
}

// The diagonal stiffener of a frame corner's web panel (example HE 280 A column and beam, face
// flange 13, clear web 244; 300 × 10 at 45°, centred 13 + 122 inside the face and half-way
// between the beam's flange levels 6.5 and 270 − 6.5 below y_o): its flange weld (a6) is named
// at its outer end's lower corner, c − 150·(cos 45°, sin 45°) + 5·(−sin 45°, cos 45°), its web
// weld (a3) at its end on the face, c + 150·(cos 45°, sin 45°). The transverse stiffeners
// (10 thick) keep theirs at their upper corners on the flange, 6.5 − 5 below y_o and
// 270 − 6.5 − 5, and 0.4·244 further in.
TEST_F(Joint_Weld_Flags, Diagonal_Stiffener_Names_Its_Flange_Weld_At_A_Corner) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 1;
  g.column_stiffeners = 2;
  g.column_stiffener.t = 10.0;
  g.column_stiffener.l = 0.0;
  g.diagonal_stiffeners = 1;
  g.alpha_d = 45.0;
  g.diagonal_stiffener.t = 10.0;
  g.diagonal_stiffener.l = 300.0;
  g.a_st_f_c = 6.0;
  g.a_st_w_c = 3.0;
  const Elevation_Flags e = Weld_Flags(j, 270.0);
  ASSERT_DOUBLE_EQ(e.u, 100.0);
  ASSERT_GE(e.web_tops.size(), 2u);
  const double x_f = e.web_x1, y_o = e.web_tops[1];  // the beam's web face follows the column's
  std::vector<Flag> stiffeners;
  for (const Flag& f : e.flags)
    if (f.label == "a6" || f.label == "a3") stiffeners.push_back(f);
  const double c = std::cos(M_PI / 4.0), cx = -(13.0 + 122.0), cy = 135.0;
  const std::vector<Expected> expected = {
      {"a6", cx - 150.0 * c - 5.0 * c, cy - 150.0 * c + 5.0 * c, "diagonal to the flanges"},
      {"a3", cx + 150.0 * c, cy + 150.0 * c, "diagonal to the web"},
      {"a6", -13.0, 1.5, "upper stiffener to the flange"},
      {"a3", -(13.0 + 0.4 * 244.0), 1.5, "upper stiffener to the web"},
      {"a6", -13.0, 258.5, "lower stiffener to the flange"},
      {"a3", -(13.0 + 0.4 * 244.0), 258.5, "lower stiffener to the web"},
  };
  Expect_Flags(stiffeners, expected, x_f, y_o, "diagonal stiffener");
}

// ---- the flags of the details ----

std::string Capture(void (*write)(FILE*, const Joint_Geometry_Rec&), const Joint_Geometry_Rec& g) {
  FILE* f = std::tmpfile();
  write(f, g);
  std::rewind(f);
  std::string out;
  for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  std::fclose(f);
  return out;
}

// A seam of a detail (paper cm) and whether its flag stands on the paper beside the member.
struct Detail_Seam {
  const char* label;
  double x, y;
  bool on_paper;
  const char* seam;
};

// Every flag of the detail's one picture ends its leader on one of the seams, each seam named
// once; a flag of a flange weld has its label, shelf and triangle on the paper: apart by more
// than touching from every face drawn (plate, flange behind, the member's section taken whole),
// so neither inside one nor on its outline.
void Expect_Detail_Flags(const std::string& list, const std::vector<Detail_Seam>& seams, const char* what) {
  namespace ep = example_pictures;
  const std::vector<ep::Picture> pictures = ep::Read_Pictures(list);
  ASSERT_EQ(pictures.size(), 1u) << what;
  const ep::Picture& p = pictures.front();
  const std::vector<ep::Weld_Flag> flags = ep::Weld_Flags(p);
  EXPECT_EQ(flags.size(), seams.size()) << what;
  std::vector<int> named(seams.size(), 0);
  for (const ep::Weld_Flag& f : flags) {
    const ep::Label& a = p.labels[f.label];
    const Detail_Seam* at = nullptr;
    for (std::size_t s = 0; s < seams.size(); ++s)
      if (a.text == seams[s].label && std::hypot(f.far.x - seams[s].x, f.far.y - seams[s].y) < 1e-4) {
        ++named[s];
        at = &seams[s];
      }
    if (at == nullptr) {
      ADD_FAILURE() << what << ": " << a.text << " ends at (" << f.far.x << ", " << f.far.y << "), on no seam";
      continue;
    }
    if (!at->on_paper) continue;
    std::vector<ep::Polygon> parts{a.box, f.shelf};
    parts.insert(parts.end(), f.triangles.begin(), f.triangles.end());
    for (const ep::Fill& face : p.fills) {
      const bool bolt = face.colour == Picture_Bolt_Colour && (face.rgb == ep::Bolt_Green || face.rgb == ep::Washer_Brown);
      // Welds, the paper's own white and the flags' black triangles are no faces.
      if (bolt || face.rgb == ep::Weld_Grey || face.rgb == 0xFFFFFF || face.rgb == 0) continue;
      for (const ep::Polygon& part : parts)
        EXPECT_LT(Picture_Box_Depth(part, face.area), -ep::Touch)
            << what << ": the flag of the " << at->seam << " stands on the face of line " << face.line;
    }
  }
  for (std::size_t s = 0; s < seams.size(); ++s) EXPECT_EQ(named[s], 1) << what << ": " << seams[s].seam;
}

void Section_Detail(FILE* f, const Joint_Geometry_Rec& g) { Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f); }
void Beam_Behind_Plate(FILE* f, const Joint_Geometry_Rec& g) {
  Print_End_Plate_Details(16, 43, &g, 0, 0, 0.0, 0, nullptr, f, End_Plate_View_Beam, 0);
}

// The example's HE 280 A beam (h 270, b 280, t_f 13, t_w 8, r 24) with fillet welds a4 (leg
// 4·√2 = 5.657) in the section at the face, at u = 84 mm/cm (its width 280 fitted into 3.333
// cm): the section's left edge at x 0, the column's flange behind it as wide, its top 70 below
// the flange's end; on the plate behind it (80 above the beam) the same at the plate's edge.
// A flange weld is named at its left end: over the top flange (its band's upper corner), under
// the top flange's and above the bottom flange's outstand (the band's corner off the flange),
// under the bottom flange; the web's beside the web at mid height between the root radii, where
// its flag stands on the flange behind. Before, the outer top flag was mirrored into the section,
// its label on the column's flange.
TEST_F(Joint_Weld_Flags, Detail_Flags_Of_A_Flange_Stand_On_The_Paper_Beside_The_Member) {
  const Joint_Geometry_Rec& g = Example("sketches").geometry;
  const double u = 84.0, leg = 4.0 * Sqrt2;
  const double x_web = (140.0 - 4.0 - leg) / u;
  struct View {
    void (*write)(FILE*, const Joint_Geometry_Rec&);
    double top;  // the beam's upper edge
    const char* what;
  };
  for (const View& v : {View{Section_Detail, 70.0, "section"}, View{Beam_Behind_Plate, 80.0, "beam behind the plate"}}) {
    const double top = v.top;
    const std::vector<Detail_Seam> seams = {
        {"a4", 0.0, (top - leg) / u, true, "top flange, outer"},
        {"a4", 0.0, (top + 13.0 + leg) / u, true, "top flange, inner"},
        {"a4", 0.0, (top + 270.0 - 13.0 - leg) / u, true, "bottom flange, inner"},
        {"a4", 0.0, (top + 270.0 + leg) / u, true, "bottom flange, outer"},
        {"a4", x_web, (top + (13.0 + 24.0 + 270.0 - 13.0 - 24.0) / 2.0) / u, false, "web"},
    };
    Expect_Detail_Flags(Capture(v.write, g), seams, v.what);
  }
}

// The haunch example's beam on its plate: the IPE 300 (b 150, t_f 10.7) with its welded haunch
// (800 at 15°: 214.36 deeper, its flange 12/cos 15° = 12.42 in the vertical cut) on the plate
// 240 wide, 90 above the beam, a8 at the flanges (leg 11.31), a5 at the web, at u = 72 (240
// fitted into 3.333 cm). The plate stands 45 beyond the flanges on each side: the flanges' flags
// stand left of its edge at x 0, their leaders from the flanges' ends at 45/72. Before, they
// stood on the plate, the top one's triangle over its edge.
TEST_F(Joint_Weld_Flags, Detail_Flags_Clear_A_Wider_Plate) {
  const Joint_Geometry_Rec& g = Example("haunch").geometry;
  const double u = 72.0, leg = 8.0 * Sqrt2, h = 300.0 + 800.0 * std::tan(15.0 * M_PI / 180.0);
  const double t_fu = 12.0 / std::cos(15.0 * M_PI / 180.0), x = 45.0 / u;
  const std::string list = Capture(Beam_Behind_Plate, g);
  std::vector<Detail_Seam> seams = {
      {"a8", x, (90.0 - leg) / u, true, "top flange, outer"},
      {"a8", x, (90.0 + 10.7 + leg) / u, true, "top flange, inner"},
      {"a8", x, (90.0 + h - t_fu - leg) / u, true, "haunch flange, inner"},
      {"a8", x, (90.0 + h + leg) / u, true, "haunch flange, outer"},
  };
  // The web's flag beside the web: its seam's height is the section's own; it is only counted.
  for (const example_pictures::Weld_Flag& f : example_pictures::Weld_Flags(example_pictures::Read_Pictures(list)[0]))
    if (f.far.x > x + 0.5) seams.push_back({"a5", f.far.x, f.far.y, false, "web"});
  Expect_Detail_Flags(list, seams, "haunched beam behind the plate");
}

}  // namespace
