// The detail views below the joint drawing read back from their picture records: plate sizes,
// bolt positions and the chains of e1/p1/e2/p2 to scale, the row numbers for tension at the top
// and at the bottom, the splice-plate plans and where the rows of pictures stand in the list.
// Expected values are worked out by hand from the joint's dimensions (mm) and the scale rule
// N = ⌈100·extent / room⌉ of the fitted pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "example_joint_fixture.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "list/picture_colours.h"
#include "list/picture_records.h"
#include "list/plot_file.h"

namespace {

std::string Capture(const std::function<void(FILE*)>& write) {
  FILE* f = std::tmpfile();
  write(f);
  std::rewind(f);
  std::string out;
  for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  std::fclose(f);
  return out;
}

// Every picture record of the list with the RGB last set before it: its code, the rest of
// its line to read on, and the whole line.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool Is(int rr, int gg, int bb) const { return r == rr && g == gg && b == bb; }
};

void For_Each_Record(const std::string& raw,
                     const std::function<void(int, std::istringstream&, const std::string&, const Rgb&)>& visit) {
  std::istringstream in(raw);
  std::string line;
  Rgb rgb;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    int code = 0;
    if (!(l >> code)) continue;
    if (code == 50) l >> rgb.r >> rgb.g >> rgb.b;
    visit(code, l, line, rgb);
  }
}

// A text of the pictures at its anchor in mm (paper cm times u), with the RGB it was written in.
struct Text {
  double x, y;
  Rgb rgb;
  std::string text;
};

std::vector<Text> Texts(const std::string& raw, double u) {
  std::vector<Text> out;
  For_Each_Record(raw, [&](int code, std::istringstream& l, const std::string& line, const Rgb& rgb) {
    const std::size_t open = line.find('\xAE'), close = line.find('\xAF');
    if ((code != 9 && code != 10) || open == std::string::npos || close == std::string::npos) return;
    double x = 0, y = 0;
    l >> x >> y;
    out.push_back({x * u, y * u, rgb, line.substr(open + 1, close - open - 1)});
  });
  return out;
}

std::multiset<std::string> Labels(const std::vector<Text>& texts) {
  std::multiset<std::string> out;
  for (const Text& t : texts) out.insert(t.text);
  return out;
}

// Centres (mm) of the filled areas in the bolts' green, rounded to 0.1 mm, each once.
std::set<std::pair<double, double>> Bolt_Centres(const std::string& raw, double u) {
  std::set<std::pair<double, double>> out;
  For_Each_Record(raw, [&](int code, std::istringstream& l, const std::string&, const Rgb& rgb) {
    if (code != 18 || !rgb.Is(30, 150, 30)) return;
    int n = 0;
    l >> n;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (int i = 0; i < n; ++i) {
      double px = 0, py = 0;
      l >> px >> py;
      x0 = std::min(x0, px * u), x1 = std::max(x1, px * u);
      y0 = std::min(y0, py * u), y1 = std::max(y1, py * u);
    }
    out.insert({std::round((x0 + x1) * 5.0) / 10.0, std::round((y0 + y1) * 5.0) / 10.0});
  });
  return out;
}

std::size_t Count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

std::vector<double> Left_Margins(const std::string& raw) {
  std::vector<double> out;
  std::istringstream in(raw);
  std::string line;
  while (std::getline(in, line)) {
    int mode = 0;
    double left = 0, right = 0;
    if (std::sscanf(line.c_str(), "#SETMARGINS %d %lf %lf", &mode, &left, &right) == 3) out.push_back(left);
  }
  return out;
}

class Detail_Views : public Example_Joint_Fixture {
 protected:
  // The splice-plate example switches the process to its application: each test starts at 153.
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_APPLICATION_NUMBER", "153", 1);
    variant_flag_ = Variant_UA_UB_Flag;
    Variant_UA_UB_Flag = 1;
  }
  void TearDown() override {
    Example_Joint_Fixture::TearDown();
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = variant_flag_;
  }
  int variant_flag_ = 1;
};

// The example joint's end plate: HE 280 A beam, plate 20 × 280 × 370 with 80 above and 20 below
// the beam, rows at e_o 40 and the pitches 90 and 170, e_2 50, M20. Fitted into 16/3 − 2 by
// 9 cm: N = ⌈100·280/3.333⌉ = 8400 (the width governs over 100·370/9 = 4111), u = 84 mm/cm.
TEST_F(Detail_Views, End_Plate_Front_View_Rows_Numbered_For_Tension_Top_And_Bottom) {
  Joint_Rec& j = Example("sketches");
  const Joint_Geometry_Rec& g = j.geometry;
  double width = 0;
  const std::string raw = Capture([&](FILE* f) {
    width = Print_End_Plate_Details(16, 43, &g, 0, 0, 0.0, 0, nullptr, f, End_Plate_View_Front, 0);
  });
  const double u = 84.0;
  EXPECT_NEAR(width, 280.0 / u + 2.4, 1e-9);
  EXPECT_EQ(Count(raw, "Details"), 1u);
  EXPECT_NE(raw.find("#STOREYPOS 1"), std::string::npos);
  // Two bolts a row at e_2 from the edges, rows 40, 130, 300 below the plate's upper edge.
  const std::set<std::pair<double, double>> bolts{{50, 40}, {230, 40}, {50, 130}, {230, 130}, {50, 300}, {230, 300}};
  EXPECT_EQ(Bolt_Centres(raw, u), bolts);
  const std::vector<Text> texts = Texts(raw, u);
  // Chains: across e_2, b_p − 2·e_2, e_2 and b_p; down 40, 90, 170, 70 and l_p.
  const std::multiset<std::string> chains{"50", "180", "50", "280", "40", "90", "170", "70", "370"};
  std::multiset<std::string> numbers, labels = Labels(texts);
  for (const std::string& c : chains) {
    auto at = labels.find(c);
    ASSERT_NE(at, labels.end()) << c;
    labels.erase(at);
  }
  // Blue 1, 2, 3 from the top at x = −0.15·u, red 3, 2, 1 at b_p + 0.15·u, level with the rows;
  // a number that the tick of the pitch chain beside it would strike stands a little aside.
  const double rows[3] = {40, 130, 300};
  int blue = 0, red = 0;
  for (const Text& t : texts) {
    if (t.text.size() != 1) continue;
    const int k = t.text[0] - '0';
    if (t.rgb.Is(30, 30, 255) && std::fabs(t.x + 0.15 * u) < 0.01) {
      EXPECT_NEAR(t.y, rows[k - 1], 0.01) << "blue " << k;
      ++blue;
    }
    if (t.rgb.Is(255, 50, 50) && std::fabs(t.x - (280 + 0.15 * u)) < 0.3 * u) {
      EXPECT_NEAR(t.y, rows[3 - k], 0.3 * u) << "red " << k;
      ++red;
    }
  }
  EXPECT_EQ(blue, 3);
  EXPECT_EQ(red, 3);
  // "oben Zug" stands on the paper above the view (its baseline 0.1·u above the plate's upper
  // edge), "unten Zug" below its lower right corner (its top 0.1·u below the lower edge at 370,
  // starting 0.15·u right of the plate's edge at 280, where no extension line of the width
  // chains comes): neither on the plate.
  bool top = false, bottom = false;
  for (const Text& t : texts) {
    if (t.text == "oben Zug") top = std::fabs(t.y + 0.1 * u) < 0.01;
    if (t.text == "unten Zug") bottom = std::fabs(t.y - (370 + 0.1 * u)) < 0.01 && std::fabs(t.x - (280 + 0.15 * u)) < 0.01;
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(bottom);
}

// Bolt codes of the rows (four bolts a row, w_2 30): 4 gives the inner and the outer bolt of each
// half, another positive code one bolt by the position flag, flag 2 none while the pitch stays;
// a single row is "1" in blue and in red.
TEST_F(Detail_Views, End_Plate_Bolt_Codes_And_A_Single_Row) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  Joint_Side_Rec& s = g.sides[0];
  s.bolts_per_row = 4;
  s.w_2 = 30.0;
  s.n_bolt_rows = 3;
  s.row_bolts[0] = 4, s.row_flags[0] = 1;
  s.row_bolts[1] = 2, s.row_flags[1] = 2;
  s.row_bolts[2] = 2, s.row_flags[2] = 0;
  const double u = 84.0;
  std::string raw = Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, 2, 0); });
  // Inner bolts at 140 ± (140 − 50 − 30) = 80/200, outer at 50/230; the third row at 40+90+170.
  const std::set<std::pair<double, double>> bolts{{50, 40}, {80, 40}, {200, 40}, {230, 40}, {50, 300}, {230, 300}};
  EXPECT_EQ(Bolt_Centres(raw, u), bolts);
  s.n_bolt_rows = 1;
  raw = Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, 2, 0); });
  int ones = 0;
  for (const Text& t : Texts(raw, u))
    if (t.text == "1" && std::fabs(t.y - 40) < 0.3 * u) ++ones;
  EXPECT_EQ(ones, 2);
}

// A welded side has no end-plate view even with the front-view bit; without a list the plate,
// member and bolts go into the open picture at the origin given, without chains or numbers.
TEST_F(Detail_Views, End_Plate_Welded_Side_And_Inline_Form) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  const double u = 84.0;
  g.sides[0].connection_kind = Connection_Welded;
  std::string raw = Capture([&](FILE* f) { EXPECT_EQ(Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, 6, 0), 0.0); });
  EXPECT_EQ(raw, "");
  g.sides[0].connection_kind = Connection_End_Plate;
  raw = Capture([&](FILE* f) { EXPECT_EQ(Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, 0, 0), 0.0); });
  EXPECT_EQ(raw, "");
  // Inline: the beam's top edge at (1000, 500), so the plate's upper edge is 80 higher.
  raw = Capture([&](FILE* f) {
    Begin_Picture(f, 0, 2000, 2000, 0, 1.0 / u, 1.0 / u, 0, nullptr);
    EXPECT_EQ(Print_End_Plate_Details(16, 43, &g, 1000, 500, u, 0, nullptr, nullptr, 2, 0), 0.0);
  });
  const std::set<std::pair<double, double>> bolts{{910, 460}, {1090, 460}, {910, 550}, {1090, 550}, {910, 720}, {1090, 720}};
  EXPECT_EQ(Bolt_Centres(raw, u), bolts);
  EXPECT_TRUE(Texts(raw, u).empty());
}

// A flange set of outer plates 400 × 150 with inner plates 400 × 60, two bolts one behind
// another (e1 50, p1 70) in one row a side of the web (e2 50), gap 10 between the beams: e11 75.
Splice_Plate_Set_Rec Flange_Set() {
  Splice_Plate_Set_Rec set;
  Init_Splice_Plate_Set(&set, 0);
  set.has_plates = 1;
  set.has_inner_plates = 1;
  set.outer_plate.l = 400, set.outer_plate.b = 150, set.outer_plate.t = 12;
  set.inner_plate.l = 400, set.inner_plate.b = 60, set.inner_plate.t = 10;
  for (Splice_Bolt_Pattern_Rec* p : {&set.bolts_left, &set.bolts_right}) {
    p->n_r1 = 2, p->n_r2 = 1;
    p->e1 = 50, p->p1 = 70, p->e2 = 50, p->p2 = 0, p->e11 = 75, p->e22 = 100;
    Set_Fastener_Standard(&p->fastener);
  }
  set.w1 = 160, set.w2 = 50;
  return set;
}

TEST_F(Detail_Views, Splice_Plate_Plan_Plates_Bolts_And_Chains) {
  const Splice_Plate_Set_Rec set = Flange_Set();
  const double u = 50.0;
  const std::string raw = Capture([&](FILE* f) { Print_Splice_Plate_View(16, 43, &set, u, 400, 300, 10, 0, f, 6); });
  // Left half at 50 and 120 from the left end, right half at 350 and 280; rows at e2 = 50 and
  // mirrored at 150 − 50; the inner plates u = 50 below it at 200 … 260 (bolts at 200 + 50) and
  // 150 + 50 + 150 − 60 = 290 … 350 (bolts at 350 − 50).
  std::set<std::pair<double, double>> bolts;
  for (double x : {50.0, 120.0, 280.0, 350.0})
    for (double y : {50.0, 100.0, 250.0, 300.0}) bolts.insert({x, y});
  EXPECT_EQ(Bolt_Centres(raw, u), bolts);
  const std::multiset<std::string> labels = Labels(Texts(raw, u));
  EXPECT_EQ(labels.count("Obergurt"), 1u);
  EXPECT_EQ(labels.count("400"), 1u);  // the plate length
  EXPECT_EQ(labels.count("150"), 1u);  // equal patterns: the width alone on the left
  // The gap above 0.1 ends the chain with e11: 50, 70, 75; the right chain e2, w2, e2.
  EXPECT_EQ(labels.count("75"), 1u);
  EXPECT_EQ(labels.count("160"), 0u);
  EXPECT_EQ(labels.count("70"), 1u);
  // 50: e1, the right chain's three, the inner plate's e2; 30 the clear distance 150 − 2·60.
  EXPECT_EQ(labels.count("50"), 5u);
  EXPECT_EQ(labels.count("30"), 1u);
  EXPECT_EQ(labels.count("60"), 1u);
}

TEST_F(Detail_Views, Splice_Plate_Plan_Without_Gap_Web_And_Edge_Cases) {
  Splice_Plate_Set_Rec set = Flange_Set();
  const double u = 50.0;
  // No gap: the chain runs over both halves with the middle pitch w1.
  std::string raw = Capture([&](FILE* f) { Print_Splice_Plate_View(16, 43, &set, u, 400, 300, 0.1, 2, f, 6); });
  std::multiset<std::string> labels = Labels(Texts(raw, u));
  EXPECT_EQ(labels.count("Untergurt"), 1u);
  EXPECT_EQ(labels.count("160"), 1u);
  EXPECT_EQ(labels.count("75"), 0u);
  // The web: no inner plates, no mirrored bolts.
  raw = Capture([&](FILE* f) { Print_Splice_Plate_View(16, 43, &set, u, 400, 300, 10, 1, f, 2); });
  EXPECT_EQ(Bolt_Centres(raw, u).size(), 4u);
  EXPECT_EQ(Labels(Texts(raw, u)).count("Steg"), 1u);
  // Only the inner-plate flag: frame, label and chains, no plate and no bolts.
  set.has_plates = 0;
  raw = Capture([&](FILE* f) { Print_Splice_Plate_View(16, 43, &set, u, 400, 300, 10, 0, f, 6); });
  EXPECT_TRUE(Bolt_Centres(raw, u).empty());
  EXPECT_EQ(Labels(Texts(raw, u)).count("Obergurt"), 1u);
  // Neither flag, no list or no scale: nothing.
  set.has_inner_plates = 0;
  EXPECT_EQ(Capture([&](FILE* f) { Print_Splice_Plate_View(16, 43, &set, u, 400, 300, 10, 0, f, 6); }), "");
  set.has_plates = 1;
  EXPECT_EQ(Capture([&](FILE* f) { Print_Splice_Plate_View(16, 43, &set, 0.0005, 400, 300, 10, 0, f, 6); }), "");
  Print_Splice_Plate_View(16, 43, &set, u, 400, 300, 10, 0, nullptr, 6);
}

// The detail block of a splice-plate joint: plates 300 long, flanges 120 wide with inner plates
// (E_y = 2·120 = 240), web 200. Fitted into 16/3 − 2 by 8 cm: N = 100·300/3.333 = 9000 exactly,
// u_s = 90, P = 300/90 + 2 = 5.333 cm, top flange, bottom flange, web. Beside the section
// detail (W over 2 cm) three plans would need W + 16 cm, more than the text's 17 cm: they stand
// on a row of their own at the margins 0, P and 2P. Without the web set the two plans stand
// beside the detail at W and W + P.
TEST_F(Detail_Views, Splice_Plate_Plans_Side_By_Side) {
  Joint_Rec& j = Example("splice_plates");
  Joint_Geometry_Rec& g = j.geometry;
  for (int i = 0; i < 3; ++i) {
    Splice_Plate_Set_Rec& set = g.splice_sets[i];
    set.has_plates = 1;
    set.has_inner_plates = i != 1;
    set.outer_plate.l = 300;
    set.outer_plate.b = i == 1 ? 200 : 120;
  }
  const double P = 300.0 / 90.0 + 2.0;
  std::string raw = Capture([&](FILE* f) { Print_Joint_Sketch(&j, 0, nullptr, 0.0, -1, f, 1, 0); });
  const std::size_t top = raw.find("\xAEObergurt\xAF"), bottom = raw.find("\xAEUntergurt\xAF"),
                    web = raw.find("\xAESteg\xAF");
  ASSERT_NE(top, std::string::npos);
  ASSERT_NE(bottom, std::string::npos);
  ASSERT_NE(web, std::string::npos);
  EXPECT_LT(top, bottom);
  EXPECT_LT(bottom, web);
  std::vector<double> margins = Left_Margins(raw);
  ASSERT_GE(margins.size(), 4u);
  std::vector<double> last(margins.end() - 4, margins.end());
  EXPECT_EQ(last[0], 0.0);
  EXPECT_NEAR(last[1], P, 1e-4);  // written with six digits
  EXPECT_NEAR(last[2], 2.0 * P, 1e-4);
  EXPECT_EQ(last[3], 0.0);
  EXPECT_EQ(Count(raw, "#RESTOREYPOS 1"), 2u);

  g.splice_sets[1].has_plates = 0;
  raw = Capture([&](FILE* f) { Print_Joint_Sketch(&j, 0, nullptr, 0.0, -1, f, 1, 0); });
  margins = Left_Margins(raw);
  ASSERT_GE(margins.size(), 3u);
  last.assign(margins.end() - 3, margins.end());
  EXPECT_GT(last[0], 2.0);
  EXPECT_NEAR(last[1] - last[0], P, 1e-4);
  EXPECT_EQ(last[2], 0.0);
}

// A two-sided joint drawn whole has no detail views; drawn once per side each call shows its
// own side's end plate (the left one made 260 wide).
TEST_F(Detail_Views, Side_Selection_Draws_The_Own_Side) {
  Joint_Rec& j = Example("two_sided");
  Joint_Geometry_Rec& g = j.geometry;
  ASSERT_EQ(g.side, Joint_Side_Both);
  g.sides[1].end_plate.b = 260.0;
  auto details = [&](int selection) {
    const std::string raw = Capture([&](FILE* f) { Print_Joint_Sketch(&j, selection, nullptr, 0.0, -1, f, 1, 0); });
    const std::size_t end = raw.find("\n -1\n");
    return end == std::string::npos ? std::string() : raw.substr(end + 5);
  };
  EXPECT_EQ(details(2).find("Details"), std::string::npos);
  const std::string right = details(0), left = details(1);
  EXPECT_NE(right.find("Details"), std::string::npos);
  EXPECT_NE(left.find("Details"), std::string::npos);
  EXPECT_NE(left.find("\xAE" "260\xAF"), std::string::npos);
  EXPECT_EQ(right.find("\xAE" "260\xAF"), std::string::npos);
}

// The section through the example's connection: the HE 280 A beam (h 270, b 280, t_f 13) cut at
// the face with the HE 280 A column's flange (280) behind it, 280/4 = 70 left above and below:
// W = 280, H = 410, N = ⌈100·280/3.333⌉ = 8400 (the width governs), u = 84, width 280/84 + 2.
TEST_F(Detail_Views, Connection_Section_Extents_Chains_And_Titles) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  double width = 0;
  std::string raw = Capture([&](FILE* f) { width = Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f); });
  EXPECT_NEAR(width, 280.0 / 84.0 + 2.0, 1e-9);
  EXPECT_EQ(Count(raw, "Details"), 1u);
  EXPECT_EQ(raw.find("Schnitt"), std::string::npos);
  std::multiset<std::string> labels = Labels(Texts(raw, 84.0));
  // The member's flange and the column's behind it, equally wide: each named.
  EXPECT_EQ(labels.count("280"), 0u);
  EXPECT_EQ(labels.count("b\xCE\\fb\xCEr = 280"), 1u);
  EXPECT_EQ(labels.count("b\xCE\\fc\xCEr = 280"), 1u);
  EXPECT_EQ(labels.count("13"), 2u);
  EXPECT_EQ(labels.count("244"), 1u);
  EXPECT_EQ(labels.count("270"), 1u);
  // An inclined beam (10°) is cut vertically: h = 270/cos 10° = 274.2, t_f = 13/cos 10° = 13.2,
  // clear 247.8 (the face section holds these values once).
  g.sides[0].beam.theta_b = 10.0;
  Check_Joint_Data(&g, 0, nullptr, 0, 0);
  ASSERT_TRUE(g.sides[0].beam.beam_inclined);
  raw = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f); });
  labels = Labels(Texts(raw, 84.0));
  EXPECT_EQ(labels.count("274"), 1u);
  EXPECT_EQ(labels.count("247"), 1u);
  g.sides[0].beam.theta_b = 0.0;
  Check_Joint_Data(&g, 0, nullptr, 0, 0);
  // Titles: the frame corner of variant 1 names its cut A - A, variant 2 (the column cut at the
  // beam's flange) B-B.
  struct Case {
    int sub_kind;
    const char* title;
  } cases[] = {{1, "(Schnitt A - A)"}, {2, "(Schnitt B-B)"}};
  for (const Case& c : cases) {
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = c.sub_kind;
    raw = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f); });
    EXPECT_NE(raw.find(c.title), std::string::npos) << c.sub_kind;
  }
  // A member below 1 mm draws nothing and gives 0.
  g.kind = Joint_Kind_Beam_To_Column;
  for (Steel_Profile_Rec* p : {&g.sides[0].beam.conn_profile, &g.sides[0].beam.profile, &g.column})
    p->h = p->b_fo = p->b_fu = 0.5;
  raw = Capture([&](FILE* f) { EXPECT_EQ(Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f), 0.0); });
  EXPECT_EQ(raw, "");
}

// The cleat example: L 120 × 12 on an IPE 300 (flange 150 × 10.7) at an HE 300 B (flange 19),
// 170 long, gap 8, column bolt 60 from the leg's end, e_2 30, two rows on the beam flange at
// e_t 40 and p_t 50; drawn at u = 50.
TEST_F(Detail_Views, Flange_Cleat_Pictures_Side_By_Side) {
  Joint_Rec& j = Example("flange_cleat");
  const Joint_Geometry_Rec& g = j.geometry;
  const double u = 50.0, m = g.sides[0].bolts.t_m;
  double width = 0;
  std::string raw = Capture([&](FILE* f) { width = Print_Flange_Cleat_Detail(16, 43, &g, 0, 0, u, 0, f, 6); });
  // View 1: W = t_cf + 2·m + h_a, or b_a when that is more.
  EXPECT_NEAR(width, std::max(19.0 + 2.0 * m + 120.0, 170.0) / u + 2.0, 1e-6);
  EXPECT_EQ(Count(raw, "Details"), 1u);
  EXPECT_EQ(Count(raw, "#SHOWGRAFIC"), 2u);
  const std::vector<double> margins = Left_Margins(raw);
  ASSERT_EQ(margins.size(), 2u);
  EXPECT_NEAR(margins[0], width, 1e-4);  // view 2 beside view 1
  EXPECT_EQ(margins[1], 0.0);
  const std::multiset<std::string> labels = Labels(Texts(raw, u));
  // View 1: rows 40, 50 and the rest 30 to the heel; 120 − 8 = 112 and the gap 8; the column
  // leg 60 + 60 and 120. View 2: 30, 110, 30; the cleat 170 over the flange 150: 10, 150, 10.
  for (const char* c : {"40", "50", "112", "8", "110", "150"}) EXPECT_EQ(labels.count(c), 1u) << c;
  EXPECT_EQ(labels.count("30"), 3u);
  EXPECT_EQ(labels.count("60"), 2u);
  EXPECT_EQ(labels.count("120"), 1u);
  EXPECT_EQ(labels.count("10"), 2u);
  // Rows: "1" at the column bolt in both views, the beam rows 3 and 2; in view 2 the "1" beside
  // the plate's left edge (the plate spans 0 … 170), level with the bolts 60 from the leg's end.
  EXPECT_EQ(labels.count("1"), 2u);
  int beside = 0;
  for (const Text& t : Texts(raw, u))
    if (t.text == "1" && std::fabs(t.x + 0.15 * u) < 0.01 && std::fabs(t.y - 60.0) < 0.01) ++beside;
  EXPECT_EQ(beside, 1);
  EXPECT_EQ(labels.count("3"), 1u);
  EXPECT_EQ(labels.count("2"), 1u);
  // View 2 alone opens the row at the margin 0; a side without cleats draws nothing.
  raw = Capture([&](FILE* f) { EXPECT_EQ(Print_Flange_Cleat_Detail(16, 43, &g, 0, 0, u, 0, f, 4), 0.0); });
  EXPECT_EQ(Count(raw, "Details"), 1u);
  EXPECT_EQ(Left_Margins(raw), std::vector<double>{0.0});
  Joint_Rec& e = Example("sketches");
  EXPECT_EQ(Capture([&](FILE* f) { EXPECT_EQ(Print_Flange_Cleat_Detail(16, 43, &e.geometry, 0, 0, u, 0, f, 6), 0.0); }),
            "");
}

// The end-plate splice of a welded frame corner (variant 1): plate 200 × 300, bolts 40 from its
// sides, rows at 60 and 60 + 150, in a detail of W = 280 (the column's flange), drawn at u = 50.
TEST_F(Detail_Views, End_Plate_Splice_Plate_Bolts_And_Chains) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  Beam_Member_Rec& b = g.sides[0].beam;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 1;
  g.sides[0].connection_kind = Connection_Welded;
  b.end_plate_splice = 1;
  b.splice_end_plate.b = 200, b.splice_end_plate.l = 300, b.splice_end_plate.t = 20;
  b.e_2_s = 40, b.e_o_s = 60, b.p_s = 150;
  b.a_1_s = b.a_2_s = b.a_3_s = 5;
  const double u = 50.0;
  std::string raw = Capture([&](FILE* f) { Print_End_Plate_Splice_Detail(16, 43, &g, 4.0, u, 0, nullptr, f); });
  const std::set<std::pair<double, double>> bolts{{80, 60}, {200, 60}, {80, 210}, {200, 210}};
  EXPECT_EQ(Bolt_Centres(raw, u), bolts);
  const std::multiset<std::string> labels = Labels(Texts(raw, u));
  EXPECT_EQ(labels.count("Stirnblechstoß"_cp), 1u);
  for (const char* c : {"120", "200", "60", "150", "90", "300"}) EXPECT_EQ(labels.count(c), 1u) << c;
  EXPECT_EQ(labels.count("40"), 2u);
  EXPECT_NE(raw.find("#RESTOREYPOS 1"), std::string::npos);
  EXPECT_EQ(Left_Margins(raw).front(), 4.0);
  // A bolted side, or a joint that is no frame corner of variant 1, has none.
  g.sides[0].connection_kind = Connection_End_Plate;
  EXPECT_EQ(Capture([&](FILE* f) { Print_End_Plate_Splice_Detail(16, 43, &g, 4.0, u, 0, nullptr, f); }), "");
  g.sides[0].connection_kind = Connection_Welded;
  g.kind = Joint_Kind_Beam_To_Column;
  EXPECT_EQ(Capture([&](FILE* f) { Print_End_Plate_Splice_Detail(16, 43, &g, 4.0, u, 0, nullptr, f); }), "");
}

}  // namespace

namespace {

// The bounding boxes (mm) of the filled areas of one RGB with at least the given number of
// points: sections (more than four), plates (four).
struct Box {
  double x0, y0, x1, y1;
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
};

std::vector<Box> Boxes(const std::string& raw, double u, int r, int g, int b, std::size_t points) {
  std::vector<Box> out;
  For_Each_Record(raw, [&](int code, std::istringstream& l, const std::string&, const Rgb& rgb) {
    if (code != 18 || !rgb.Is(r, g, b)) return;
    std::size_t n = 0;
    l >> n;
    if (n != points && !(points > 4 && n > 4)) return;
    Box x{1e9, 1e9, -1e9, -1e9};
    for (std::size_t i = 0; i < n; ++i) {
      double px = 0, py = 0;
      l >> px >> py;
      x.x0 = std::min(x.x0, px * u), x.x1 = std::max(x.x1, px * u);
      x.y0 = std::min(x.y0, py * u), x.y1 = std::max(x.y1, py * u);
    }
    out.push_back(x);
  });
  return out;
}

// The light blue of the members' sections in the detail pictures.
std::vector<Box> Member_Sections(const std::string& raw, double u) { return Boxes(raw, u, 125, 125, 255, 5); }

const Box* Box_Of(const std::vector<Box>& boxes, double w, double h) {
  for (const Box& b : boxes)
    if (std::fabs(b.w() - w) < 0.01 && std::fabs(b.h() - h) < 0.01) return &b;
  return nullptr;
}

// The member's section (280 × 270) in the picture and the haunch's T-part (280 × h_v) right under
// it; the member's top edge.
double Expect_T_Part_Under_Member(const std::string& raw, double u, double h_v) {
  const std::vector<Box> sections = Member_Sections(raw, u);
  const Box* member = Box_Of(sections, 280.0, 270.0);
  const Box* part = Box_Of(sections, 280.0, h_v);
  EXPECT_NE(member, nullptr);
  EXPECT_NE(part, nullptr);
  if (member == nullptr || part == nullptr) return 0.0;
  EXPECT_NEAR(part->y0, member->y1, 0.01);
  return member->y0;
}

// The example's HE 280 A beam with a rolled haunch under it: L_v 400 at 10°, so the haunch's
// T-part is h_v = 400·tan 10° = 70.53 deep, as wide as the beam's lower flange (280, the
// haunch giving no width of its own), with the haunch flange 13 thick.
constexpr double Haunch_Depth = 70.53079;

Joint_Geometry_Rec& Haunch_Under(Joint_Geometry_Rec& g, int side = 0) {
  Beam_Member_Rec& b = g.sides[side].beam;
  b.beam_haunched = 1;
  b.L_v = 400.0;
  b.theta_v = 10.0;
  b.t_f_v = 13.0;
  b.beam_stiffeners = 0;
  Check_Joint_Data(&g, 0, nullptr, 0, 0);
  return g;
}

// The connection section of the haunched beam: the beam's own section 280 × 270 and, right under
// it, the T-part 280 × 70.53; the section as a whole is the face section, whose web thickness
// (HE 280 A: 8) the last line under it gives.
TEST_F(Detail_Views, Connection_Section_Of_A_Rolled_Haunch) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = Haunch_Under(j.geometry);
  ASSERT_TRUE(g.sides[0].beam.beam_haunched);
  ASSERT_NEAR(g.sides[0].beam.conn_profile.h, 270.0 + Haunch_Depth, 0.01);
  // W = 280 governs: u = 84 (H = 70 + 340.5 + 70 = 480.5 needs 100·480.5/9 = 5339 only).
  const double u = 84.0;
  const std::string raw = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f); });
  // Above the beam b_c/4 = 70 is left for the column's flange.
  EXPECT_NEAR(Expect_T_Part_Under_Member(raw, u, Haunch_Depth), 70.0, 0.01);
  EXPECT_EQ(Labels(Texts(raw, u)).count("8"), 1u);
  // "T100" missing from the data: the T-part is left out, the beam is drawn.
  setenv("DATA", "/nonexistent", 1);
  const std::string without = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, 0.0, 0, nullptr, f); });
  setenv("DATA", JX_DATA_DIR, 1);
  EXPECT_NE(Box_Of(Member_Sections(without, u), 280.0, 270.0), nullptr);
  EXPECT_EQ(Box_Of(Member_Sections(without, u), 280.0, Haunch_Depth), nullptr);
}

// The column cut at the beam's flange under a horizontal connection plane, the beam haunched:
// the T-part stands against the column's flange (HE 280 A: 280 × 270), 70.53 deep. The frame
// corner has it at the right side's face flange (the column's lower one) in the space below,
// at least the part's depth (more than b_b/4 = 70); the T-joint across the head has it at both
// flanges, each space b_b/10 = 28 plus the part's depth.
TEST_F(Detail_Views, Column_Cut_With_The_Haunch_Against_It) {
  struct Case {
    int kind;
    double top, bottom;
    int parts;
  } cases[] = {{Joint_Kind_Frame_Corner, 0.0, Haunch_Depth, 1}, {Joint_Kind_T_Joint, 28.0 + Haunch_Depth, 28.0 + Haunch_Depth, 2}};
  for (const Case& c : cases) {
    Joint_Rec& j = Example("sketches");
    Joint_Geometry_Rec& g = j.geometry;
    g.kind = c.kind;
    g.sub_kind = 2;
    // The check keeps a haunch on the column head only for a bolted frame corner.
    g.sides[0].connection_kind = c.kind == Joint_Kind_T_Joint ? Connection_Welded : Connection_End_Plate;
    Haunch_Under(g);
    ASSERT_TRUE(g.sides[0].beam.beam_haunched) << c.kind;
    g.kind = c.kind;
    g.sub_kind = 2;
    const double u = 10.0;
    const std::string raw = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, u, 0, nullptr, f); });
    const std::vector<Box> sections = Member_Sections(raw, u);
    const Box* column = Box_Of(sections, 280.0, 270.0);
    ASSERT_NE(column, nullptr) << c.kind;
    EXPECT_NEAR(column->y0, c.top, 0.01) << c.kind;
    int parts = 0;
    for (const Box& b : sections) {
      if (std::fabs(b.h() - Haunch_Depth) > 0.01) continue;
      ++parts;
      EXPECT_TRUE(std::fabs(b.y0 - column->y1) < 0.01 || std::fabs(b.y1 - column->y0) < 0.01) << c.kind;
    }
    EXPECT_EQ(parts, c.parts) << c.kind;
    // The picture's head: its lower corner 1.6·u below H = top + 270 + bottom.
    const std::size_t head = raw.find("#SHOWGRAFIC");
    ASSERT_NE(head, std::string::npos);
    // After the two title groups and "-1": x1, x2, y1, y2 on paper.
    std::istringstream in(raw.substr(head));
    std::string line;
    for (int i = 0; i < 5; ++i) std::getline(in, line);
    double x1 = 0, x2 = 0, y1 = 0;
    std::istringstream(line) >> x1 >> x2 >> y1;
    // 0.6·u more for the second width chain below it.
    EXPECT_NEAR(y1 * u, c.top + 270.0 + c.bottom + 16.0 + 6.0, 0.01) << c.kind;
  }
}

// The welded frame corner on the column head cut through its column: the head plate 320 × 15
// that continues the column's outer (upper) flange in the beam shows beyond the HE 280 A
// column's flange (280) by 20 each side, from the section's top edge (no space above it in
// this corner), in the fill colours behind the section.
TEST_F(Detail_Views, Column_Cut_Shows_The_Head_Plate) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 2;
  g.sides[0].connection_kind = Connection_Welded;
  g.head_plate.t = 15.0;
  g.head_plate.b = 320.0;
  const double u = 10.0;
  const std::string raw = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, u, 0, nullptr, f); });
  // The picture holds the plate: W = 320, the section's axis at 160.
  int plates = 0;
  for (const Box& b : Boxes(raw, u, 125, 125, 255, 4))
    if (std::fabs(b.w() - 320.0) < 0.01 && std::fabs(b.h() - 15.0) < 0.01) {
      ++plates;
      EXPECT_NEAR(b.x0, 0.0, 0.01);
      EXPECT_NEAR(b.y0, 0.0, 0.01);
    }
  EXPECT_EQ(plates, 1);
  EXPECT_NE(Box_Of(Member_Sections(raw, u), 280.0, 270.0), nullptr);
  // Without a thickness of its own it is as thick as the column's flange (13); a bolted corner
  // without beam stiffeners has none.
  g.head_plate.t = 0.0;
  const std::string flange = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, u, 0, nullptr, f); });
  EXPECT_EQ(Box_Of(Boxes(flange, u, 125, 125, 255, 4), 320.0, 13.0) != nullptr, true);
  g.sides[0].connection_kind = Connection_End_Plate;
  g.sides[0].beam.beam_stiffeners = 0;
  const std::string none = Capture([&](FILE* f) { Print_Connection_Section_Detail(5, 34, &g, u, 0, nullptr, f); });
  for (const Box& b : Boxes(none, u, 125, 125, 255, 4)) EXPECT_GT(std::fabs(b.w() - 320.0), 0.01);
}

// The end plate's front view on the column head with a haunched beam: the T-part against the
// column's section below it; the view grows to hold it. The haunch view and the column side. At the example's beam-to-column joint
// the triangular ribs at the projections (rib 10 thick, 60 high) stand edge-on, centred on the
// plate: above the beam the whole 60 in the 80 of the upper projection, below it cut to the
// 20 of the lower one; a beam splice has only the one below.
TEST_F(Detail_Views, End_Plate_Front_View_Haunch_Part_And_Ribs) {
  const double u = 10.0;
  {
    Joint_Rec& j = Example("sketches");
    Joint_Geometry_Rec& g = j.geometry;
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = 2;
    Haunch_Under(g);
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = 2;
    const std::string raw = Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, 2, 0); });
    Expect_T_Part_Under_Member(raw, u, Haunch_Depth);
  }
  {
    // The haunch view cuts through the rolled haunch: the beam's section with the T-part under
    // it; the column side on the column head adds the haunch's depth (70.53, "70") to its chain
    // beside the column's 270.
    Joint_Rec& j = Example("sketches");
    Joint_Geometry_Rec& g = Haunch_Under(j.geometry);
    g.sides[0].beam.haunch_rolled = 1;
    const std::string raw =
        Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, End_Plate_View_Haunch, 0); });
    Expect_T_Part_Under_Member(raw, u, Haunch_Depth);
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = 2;
    const std::string column =
        Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, End_Plate_View_Column, 0); });
    const std::multiset<std::string> labels = Labels(Texts(column, u));
    EXPECT_EQ(labels.count("270"), 1u);
    EXPECT_EQ(labels.count("70"), 1u);
  }
  struct Case {
    int kind;
    std::vector<double> heights;
  } cases[] = {{Joint_Kind_Beam_To_Column, {20.0, 60.0}}, {Joint_Kind_Beam_Splice, {20.0}}};
  for (const Case& c : cases) {
    Joint_Rec& j = Example("sketches");
    Joint_Geometry_Rec& g = j.geometry;
    g.kind = c.kind;
    Joint_Side_Rec& s = g.sides[0];
    s.triangular_rib = 1;
    s.rib_plate.t = 10.0;
    s.rib_plate.b = 60.0;
    s.rib_plate.l = 150.0;
    const std::string raw = Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, u, 0, nullptr, f, 2, 0); });
    std::vector<double> heights;
    for (const Box& b : Boxes(raw, u, 224, 224, 224, 4))
      if (std::fabs(b.w() - 10.0) < 0.01) {
        EXPECT_NEAR((b.x0 + b.x1) / 2.0, 140.0, 0.01);
        // Against the beam's flanges: the beam spans 80 … 350 below the plate's upper edge.
        EXPECT_TRUE(std::fabs(b.y1 - 80.0) < 0.01 || std::fabs(b.y0 - 350.0) < 0.01);
        heights.push_back(b.h());
      }
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), c.heights.size()) << c.kind;
    for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.heights[i], 0.01) << c.kind;
  }
}

// With the plot flag, while a plot file is open, the front view selects the layers and pens of
// its parts: 0/2 for the plate, 2/0 after it, 4/1 for the row numbers, 3/6 for the centre
// mark of a column under a horizontal plane; without the flag nothing goes to the plot file.
TEST_F(Detail_Views, End_Plate_Front_View_Plot_Layers) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 2;
  for (const int plot : {1, 0}) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* spf = open_memstream(&buffer, &size);
    ASSERT_NE(spf, nullptr);
    Open_Plot_File(spf, 0, 0, 100, 100, 1.0, 0.0, "%s", "Test");
    const std::size_t header = std::ftell(spf);
    Capture([&](FILE* f) { Print_End_Plate_Details(16, 43, &g, 0, 0, 10.0, 0, nullptr, f, 2, plot); });
    std::fflush(spf);
    const std::string body(buffer + header, size - header);
    Close_Plot_File();
    std::free(buffer);
    std::vector<int> layers;
    std::istringstream in(body);
    std::string line;
    while (std::getline(in, line)) {
      int l = 0;
      if (std::sscanf(line.c_str(), "-setlayer %d", &l) == 1) layers.push_back(l);
    }
    EXPECT_EQ(layers, plot ? std::vector<int>({0, 2, 4, 3, 0}) : std::vector<int>{}) << plot;
  }
}

}  // namespace
