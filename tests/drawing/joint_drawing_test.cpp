// The joint drawing read back from its picture records: the frame (scale, margins, preamble,
// label, closing), the members and plates to scale, welds, the connection label, splice plates,
// the fallback for profiles that cannot be drawn, the plot file, and bad geometry.
#include "drawing/joint_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/extra_profile_slots.h"
#include "drawing/joint_drawing_steps.h"
#include "example_joint_fixture.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "list/list_support.h"
#include "list/plot_file.h"
#include "platform/list_view/list_view.h"

namespace {

constexpr double Deg = M_PI / 180.0;

// raw: the list up to the end of the joint's picture; details: what follows it (the detail
// views below the drawing).
struct Drawing {
  std::string raw;
  std::string details;
  double result = 0;
};

Drawing Draw(const Joint_Rec& joint, int selection, double scale, int plot = 0, int detail = 1, int mode = -1) {
  Drawing d;
  FILE* f = std::tmpfile();
  d.result = Print_Joint_Sketch(&joint, selection, nullptr, scale, mode, f, detail, plot);
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) d.raw += static_cast<char>(c);
  std::fclose(f);
  const std::size_t picture = d.raw.find("#SHOWGRAFIC");
  const std::size_t end = picture == std::string::npos ? picture : d.raw.find("\n -1\n", picture);
  if (end != std::string::npos) {
    d.details = d.raw.substr(end + 5);
    d.raw.resize(end + 5);
  }
  return d;
}

// The elevation alone: the records written before the first section view's label.
Drawing Elevation(const Drawing& d) {
  const std::string labels[] = {"\xAESchnitt A-A\xAF", "\xAESchnitt B-B\xAF",
                                "\xAE" + std::string("Träger links"_cp) + "\xAF"};
  std::size_t end = d.raw.size();
  for (const std::string& label : labels) {
    const std::size_t at = d.raw.find(label);
    if (at != std::string::npos) end = std::min(end, d.raw.rfind('\n', at) + 1);
  }
  return Drawing{d.raw.substr(0, end), "", d.result};
}

// One filled area of the picture: its RGB and picture colour and its points in mm (the paper
// centimetres times the millimetres per centimetre).
struct Area {
  int r, g, b, colour;
  std::vector<double> x, y;
  double x_min() const { return *std::min_element(x.begin(), x.end()); }
  double x_max() const { return *std::max_element(x.begin(), x.end()); }
  double y_min() const { return *std::min_element(y.begin(), y.end()); }
  double y_max() const { return *std::max_element(y.begin(), y.end()); }
};

// The filled polygons (record 18) or, with record 24, the filled rectangles by two corners.
std::vector<Area> Areas(const Drawing& d, int record = 18) {
  std::vector<Area> out;
  std::istringstream in(d.raw);
  std::string line;
  int r = 0, g = 0, b = 0, colour = 0;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    int code = 0;
    if (!(l >> code)) continue;
    if (code == 50) l >> r >> g >> b;
    if (code == 20) l >> colour;
    if (code != record) continue;
    int n = 2;
    if (record == 18) l >> n;
    Area a{r, g, b, colour, {}, {}};
    for (int i = 0; i < n; ++i) {
      double px = 0, py = 0;
      l >> px >> py;
      a.x.push_back(px * d.result);
      a.y.push_back(py * d.result);
    }
    out.push_back(a);
  }
  return out;
}

std::vector<Area> Areas_Of(const Drawing& d, int r, int g, int b, int colour, int record = 18) {
  std::vector<Area> out;
  for (const Area& a : Areas(d, record))
    if (a.r == r && a.g == g && a.b == b && a.colour == colour) out.push_back(a);
  return out;
}

// The texts of the picture, as written between « and ».
std::vector<std::string> Texts(const Drawing& d) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = d.raw.find('\xAE', at)) != std::string::npos) {
    const std::size_t end = d.raw.find('\xAF', at);
    if (end == std::string::npos) break;
    out.push_back(d.raw.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return out;
}

bool Has_Text(const Drawing& d, const std::string& text) {
  for (const std::string& t : Texts(d))
    if (t == text) return true;
  return false;
}

// The texts with their anchor points in mm (records 2, 9 and the turned 10).
struct Placed_Text {
  std::string text;
  double x, y;
};

std::vector<Placed_Text> Placed_Texts(const Drawing& d) {
  std::vector<Placed_Text> out;
  std::istringstream in(d.raw);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    std::istringstream l(line.substr(0, open));
    int code = 0;
    double x = 0, y = 0;
    if (!(l >> code >> x >> y) || (code != 2 && code != 9 && code != 10)) continue;
    out.push_back({line.substr(open + 1, close - open - 1), x * d.result, y * d.result});
  }
  return out;
}

std::vector<Placed_Text> Placed(const Drawing& d, const std::string& text) {
  std::vector<Placed_Text> out;
  for (const Placed_Text& t : Placed_Texts(d))
    if (t.text == text) out.push_back(t);
  return out;
}

std::size_t Count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// The picture head: x1, x2, y1, y2 on paper (cm).
std::vector<double> Head(const Drawing& d) {
  std::istringstream in(d.raw);
  std::string line;
  for (int i = 0; i < 5 && std::getline(in, line);) ++i;
  std::istringstream l(line);
  std::vector<double> v(4);
  l >> v[0] >> v[1] >> v[2] >> v[3];
  return v;
}

class Joint_Drawing : public Example_Joint_Fixture {
 protected:
  // The example beam with a haunch under it: HE 280 A beam at an HE 280 A column, no rib.
  Joint_Rec& Haunched(double L_v, double theta_v) {
    Joint_Rec& j = Example("sketches");
    Beam_Member_Rec& b = j.geometry.sides[0].beam;
    b.beam_haunched = 1;
    b.L_v = L_v;
    b.theta_v = theta_v;
    b.t_f_v = 13.0;
    b.beam_stiffeners = 0;
    return j;
  }
  // Two IPE 300 joined by splice plates: flange sets of outer plates 12 × 150 (inner plates 10
  // when asked), web plates 8 × 200, 400 long (the bottom set's length given), gap 10, no
  // fillers; two bolts a row at 50, 70.
  Joint_Rec& Splice_Plates(double offset, double bottom_length, bool inner) {
    Joint_Rec& j = Example("beam_splice");
    Joint_Geometry_Rec& g = j.geometry;
    g.sides[0].connection_kind = Connection_Splice_Plates;
    g.splice_gap = 10.0;
    g.splice_offset = offset;
    g.splice_web_position = 0.0;
    for (Joint_Side_Rec& s : g.sides) {
      EXPECT_EQ(Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE300"), 0);
      s.beam.conn_profile = s.beam.profile;
      s.beam.beam_haunched = s.beam.beam_inclined = 0;
    }
    for (int i = 0; i < 3; ++i) {
      Splice_Plate_Set_Rec& set = g.splice_sets[i];
      Init_Splice_Plate_Set(&set, i);
      set.has_plates = 1;
      set.has_inner_plates = inner && i != 1;
      set.outer_plate.t = i == 1 ? 8.0 : 12.0;
      set.outer_plate.b = i == 1 ? 200.0 : 150.0;
      set.outer_plate.l = i == 2 ? bottom_length : 400.0;
      set.inner_plate.t = 10.0;
      set.filler_outer = set.filler_inner = 0.0;
      for (Splice_Bolt_Pattern_Rec* p : {&set.bolts_left, &set.bolts_right}) {
        p->n_r1 = 2;
        p->n_r2 = i == 1 ? 2 : 1;
        p->e1 = 50.0;
        p->p1 = 70.0;
        p->e2 = 50.0;
        p->p2 = 100.0;
        Set_Fastener_Standard(&p->fastener);
      }
    }
    return j;
  }
};

// The example joint: HE 280 A column and beam, end plate 20 × 280 × 370 (80 above the beam,
// 20 below), rows at e_o 40, pitches 90 and 170, M20 10.9 HV, welds 4 mm.
TEST_F(Joint_Drawing, Given_Scale_Frame_Preamble_Label_And_Closing) {
  Joint_Rec& j = Example("sketches");
  const Drawing d = Draw(j, 0, 20.0);
  // 1:20: 200 mm of the joint per cm of paper.
  EXPECT_DOUBLE_EQ(d.result, 200.0);
  const std::vector<double> head = Head(d);
  EXPECT_DOUBLE_EQ(head[0], -0.4);  // x1·f: 0.4 cm left of the drawing
  EXPECT_DOUBLE_EQ(head[3], -0.6);  // y2·f: 0.6·(m − 1) cm above it, m = 2
  EXPECT_NE(d.raw.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
  const std::size_t label = d.raw.find("Maßstab 1:20.0"_cp);
  ASSERT_NE(label, std::string::npos);
  // Green (30, 150, 30), then black again.
  const std::size_t line = d.raw.rfind('\n', label) + 1;
  const std::size_t before = d.raw.rfind('\n', line - 2) + 1;
  EXPECT_EQ(d.raw.substr(before, line - before), "50 30 150 30\n");
  EXPECT_EQ(d.raw.substr(d.raw.find('\n', label) + 1, 9), "50 0 0 0\n");
  EXPECT_EQ(Count(d.raw, " -1\n"), 1u);
  EXPECT_EQ(d.raw.substr(d.raw.size() - 4), " -1\n");
  EXPECT_EQ(Plot_File_State.plot_stream, nullptr);
}

// A scale of 0 or 0.0005 fits the drawing into 15.2 − 0.6·4 by 20.8 − 0.6·2 cm exactly: the
// result is N/100 for a whole N, and no scale label is written.
TEST_F(Joint_Drawing, Fitted_Scale_Has_No_Label) {
  Joint_Rec& j = Example("sketches");
  for (const double scale : {0.0, 0.0005}) {
    const Drawing d = Draw(j, 0, scale);
    ASSERT_GT(d.result, 0.0);
    EXPECT_NEAR(d.result * 100.0, std::round(d.result * 100.0), 1e-3);
    EXPECT_EQ(d.raw.find("Maßstab"_cp), std::string::npos);
    const std::vector<double> h = Head(d);
    // Paper size: W/u + 0.6·n + 1.4 across and T/u + 1.8 + 0.6·(m − 1) down.
    EXPECT_LE(h[1] - h[0], 12.8 + 0.6 * 4 + 1.4 + 1e-9);
    EXPECT_LE(h[2] - h[3], 19.6 + 1.8 + 0.6 + 1e-9);
  }
}

// At 1:10 the end plate is 20 thick from the face and reaches 80 above and 20 below the beam
// (370 long); the web face of the beam is 270 deep and L_r = max(h_c = 270, √2·4) long, from
// the plate's outer face; the flange and web welds are arcs of R = 4·√2 = 5.66 with "a4".
TEST_F(Joint_Drawing, End_Plate_Beam_And_Welds_To_Scale) {
  Joint_Rec& j = Example("sketches");
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  const std::vector<Area> plates = Areas_Of(d, 72, 69, 126, 43);
  ASSERT_EQ(plates.size(), 1u);
  const Area& p = plates[0];
  EXPECT_NEAR(p.x_max() - p.x_min(), 20.0, 1e-3);
  EXPECT_NEAR(p.y_max() - p.y_min(), 370.0, 1e-3);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  ASSERT_GE(webs.size(), 1u);
  const Area& web = webs[1];  // the beam's web face follows the column's
  EXPECT_NEAR(web.x_min(), p.x_max(), 1e-3);
  EXPECT_NEAR(web.x_max() - web.x_min(), 270.0, 1e-3);
  EXPECT_NEAR(web.y_max() - web.y_min(), 270.0, 1e-3);
  EXPECT_NEAR(web.y_min() - p.y_min(), 80.0, 1e-3);
  EXPECT_NEAR(p.y_max() - web.y_max(), 20.0, 1e-3);
  // Four flange weld arcs (outer and inner face of each flange), legs R = 5.657.
  int arcs = 0;
  for (const Area& a : Areas_Of(d, 110, 110, 110, 64)) {
    if (a.x.size() != 3) continue;
    ++arcs;
    EXPECT_NEAR(std::hypot(a.x[1] - a.x[0], a.y[1] - a.y[0]), 4.0 * std::sqrt(2.0), 1e-4);
  }
  EXPECT_EQ(arcs, 4);
  EXPECT_TRUE(Has_Text(d, "a4"));
  EXPECT_TRUE(Has_Text(d, "HE280A"));
}

// Haunch under a horizontal HE 280 A beam at an HE 280 A column (d = 270): L_v = 400 at 10°
// gives h_v = 400·tan 10° = 70.53, dimensioned "70" with the small "5"; L_v = 600 reaches
// beyond the stub (270 + 600 > 3·270), is cut at 2·270 from the beam's start, undimensioned.
TEST_F(Joint_Drawing, Haunch_Height_And_Cut_At_The_Stub_End) {
  // A web-coloured quadrilateral of the haunch, width × height in mm.
  auto has_haunch = [](const Drawing& d, double width, double height) {
    for (const Area& a : Areas_Of(d, 125, 125, 255, 34))
      if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - width) < 1e-3 &&
          std::fabs(a.y_max() - a.y_min() - height) < 1e-3)
        return true;
    return false;
  };
  const Drawing d400 = Elevation(Draw(Haunched(400.0, 10.0), 0, 10.0));
  EXPECT_TRUE(Has_Text(d400, "70"));
  EXPECT_TRUE(Has_Text(d400, "5"));
  EXPECT_TRUE(has_haunch(d400, 400.0, 400.0 * std::tan(10 * Deg))) << "haunch triangle 400 × 70.53";
  const Drawing d600 = Elevation(Draw(Haunched(600.0, 10.0), 0, 10.0));
  EXPECT_FALSE(Has_Text(d600, "105"));
  EXPECT_TRUE(has_haunch(d600, 540.0, 600.0 * std::tan(10 * Deg))) << "haunch cut 540 from the beam's start";
}

// The label of one side: steel grade, bolt size, bolt class, (HV) when preloaded.
TEST_F(Joint_Drawing, Connection_Label) {
  Joint_Rec& base = Example("sketches");
  struct Case {
    const char* what;
    int connection, uniform_grade, user_grade, user_strengths, preloaded, nonstandard, selection;
    const char* label;  // null: no label
  };
  const Case cases[] = {
      {"example", Connection_End_Plate, 1, 0, 0, 1, 0, 0, "S235,M20,10.9(HV)"},
      {"left side", Connection_End_Plate, 1, 0, 0, 1, 0, 1, "S235,M20,10.9(HV)"},
      {"both sides", Connection_End_Plate, 1, 0, 0, 1, 0, 2, nullptr},
      {"not preloaded", Connection_End_Plate, 1, 0, 0, 0, 0, 0, "S235,M20,10.9"},
      {"user strengths", Connection_End_Plate, 1, 0, 1, 1, 0, 0, "S235,M20"},
      {"user grade values", Connection_End_Plate, 1, 1, 0, 1, 0, 0, "M20,10.9(HV)"},
      {"grade not uniform", Connection_End_Plate, 0, 0, 0, 1, 0, 0, "M20,10.9(HV)"},
      {"non-standard size", Connection_End_Plate, 1, 0, 0, 1, 1, 0, "S235"},
      {"non-standard, no grade", Connection_End_Plate, 0, 0, 0, 1, 1, 0, nullptr},
      {"welded", Connection_Welded, 1, 0, 0, 1, 0, 0, "S235"},
      {"welded, no grade", Connection_Welded, 0, 0, 0, 1, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    Joint_Rec j = base;
    j.uniform_steel_grade = c.uniform_grade;
    j.material.user_values = c.user_grade;
    Joint_Side_Rec s = j.geometry.sides[0];
    s.connection_kind = c.connection;
    s.bolts.user_strengths = c.user_strengths;
    s.bolts.preloaded = c.preloaded;
    s.bolts.user_dimensions = c.nonstandard;
    char text[80] = "x";
    const bool has = Format_Connection_Label(&j, &s, c.selection, text, sizeof text);
    EXPECT_EQ(has, c.label != nullptr) << c.what;
    if (c.label != nullptr) {
      EXPECT_STREQ(text, c.label) << c.what;
    }
  }
  // Splice plates with bolts chosen per set: the grade alone.
  Joint_Rec j = base;
  Joint_Side_Rec s = j.geometry.sides[0];
  s.connection_kind = Connection_Splice_Plates;
  j.geometry.uniform_bolts_applied = 0;
  char text[80];
  ASSERT_TRUE(Format_Connection_Label(&j, &s, 0, text, sizeof text));
  EXPECT_STREQ(text, "S235");
  // In the drawing: once, in the small text size, restored to 9 after it.
  const Drawing d = Draw(base, 0, 10.0);
  EXPECT_EQ(Count(d.raw, "S235,M20,10.9(HV)"), 1u);
  const std::size_t at = d.raw.find("S235,M20,10.9(HV)");
  EXPECT_NE(d.raw.rfind(" 7 7\n", at), std::string::npos);
  EXPECT_EQ(d.raw.find(" 7 9\n", at), d.raw.find('\n', at) + 1);
}

// Splice of two IPE 300 (t_f 10.7) with flange sets of outer plates 12 and inner plates 10,
// web plates 8 × 200, no fillers or offsets. Below the top of the stack y_o: top outer 0…12,
// top inner 12 + 10.7 = 22.7 … 32.7, web plates centred on the right beam's axis 12 + 150 = 162
// (62…262), bottom inner 12 + 300 − 10.7 − 10 = 291.3 … 301.3, bottom outer 312 … 324.
TEST_F(Joint_Drawing, Splice_Plate_Stack) {
  Joint_Rec& j = Splice_Plates(0.0, 400.0, true);
  const Drawing d = Draw(j, 0, 10.0);
  ASSERT_GT(d.result, 0.0);
  // m = 3 above a splice-plate drawing: y2·f = −0.6·2.
  EXPECT_DOUBLE_EQ(Head(d)[3], -1.2);
  std::vector<std::pair<double, double>> spans;
  double y_o = 1e100;
  for (const Area& a : Areas_Of(Elevation(d), 72, 69, 126, 43)) {
    spans.emplace_back(a.y_min(), a.y_max());
    y_o = std::fmin(y_o, a.y_min());
  }
  // In the order drawn: web plates, top flange plates, bottom flange plates.
  const std::pair<double, double> expected[] = {{62, 262}, {0, 12}, {22.7, 32.7}, {312, 324}, {291.3, 301.3}};
  ASSERT_EQ(spans.size(), std::size(expected));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_NEAR(spans[i].first - y_o, expected[i].first, 1e-3) << i;
    EXPECT_NEAR(spans[i].second - y_o, expected[i].second, 1e-3) << i;
  }
  // The plates lie over both beam ends: both beams' web faces come before the first plate.
  const std::vector<Area> all = Areas(Elevation(d));
  std::size_t first_plate = all.size(), webs_before = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Area& a = all[i];
    if (a.r == 72 && a.g == 69 && a.b == 126 && a.colour == 43 && first_plate == all.size()) first_plate = i;
    if (a.r == 125 && a.g == 125 && a.b == 255 && a.colour == 34 && i < first_plate) ++webs_before;
  }
  EXPECT_EQ(webs_before, 2u);
}

// A flat-bar beam on an end plate cannot be drawn: "Trägerprofil:" and its cross-section,
// and no plot file even when one is asked for.
TEST_F(Joint_Drawing, Flat_Bar_Beam_Falls_Back_To_Its_Cross_Section) {
  Joint_Rec& j = Example("sketches");
  Set_Default_Profile_Flat_100x10(&j.geometry.sides[0].beam.profile);
  const Steel_Profile_Rec before = j.geometry.sides[0].beam.profile;
  Temp_Folder folder;
  Set_Component_Base_Path((folder.Path() + "/P1").c_str());
  std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "%s", "P10001.SPF");
  const Drawing d = Draw(j, 0, 20.0, 1);
  EXPECT_NE(d.raw.find("Trägerprofil:"_cp), std::string::npos);
  EXPECT_NE(d.raw.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(d.raw.find("Maßstab"_cp), std::string::npos);
  EXPECT_GT(d.result, 0.0);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/P10001.SPF"));
  EXPECT_EQ(Compare_Steel_Profiles(&before, &j.geometry.sides[0].beam.profile), 1);
  Set_Component_Base_Path("P1");
}

// Drawing reads the joint only: the project-file text is byte-equal before and after, for
// every kind and variant and each side selection; and none of them writes a NaN.
TEST_F(Joint_Drawing, Joint_Unchanged_For_Every_Kind_And_Variant) {
  struct Variant {
    const char* example;
    int kind, sub_kind, side;
  };
  const Variant variants[] = {
      {"sketches", Joint_Kind_Beam_To_Column, 1, Joint_Side_Right},
      {"two_sided", Joint_Kind_Beam_To_Column, 1, Joint_Side_Both},
      {"two_sided", Joint_Kind_Beam_To_Column, 1, Joint_Side_Left},
      {"beam_splice", Joint_Kind_Beam_Splice, 1, Joint_Side_Right},
      {"flange_cleat", Joint_Kind_Beam_To_Column, 1, Joint_Side_Right},
      {"haunch", Joint_Kind_Beam_To_Column, 1, Joint_Side_Right},
      {"sketches", Joint_Kind_Frame_Corner, 1, Joint_Side_Right},
      {"sketches", Joint_Kind_Frame_Corner, 2, Joint_Side_Right},
      {"sketches", Joint_Kind_Frame_Corner, 3, Joint_Side_Right},
      {"two_sided", Joint_Kind_T_Joint, 1, Joint_Side_Both},
      {"two_sided", Joint_Kind_T_Joint, 2, Joint_Side_Both},
  };
  auto text = [](const Joint_Rec& j) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Joint_File(f, &j), 0);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  };
  for (const Variant& v : variants) {
    Joint_Rec& j = Example(v.example);
    j.geometry.kind = v.kind;
    j.geometry.sub_kind = v.sub_kind;
    j.geometry.side = v.side;
    const std::string before = text(j);
    for (int selection = 0; selection < 3; ++selection) {
      const Drawing d = Draw(j, selection, 0.0);
      EXPECT_GT(d.result, 0.0) << v.example << " " << v.kind << "/" << v.sub_kind;
      EXPECT_EQ((d.raw + d.details).find("nan"), std::string::npos) << v.example << " " << v.kind << "/" << v.sub_kind;
      EXPECT_EQ((d.raw + d.details).find("inf"), std::string::npos) << v.example << " " << v.kind << "/" << v.sub_kind;
    }
    EXPECT_EQ(text(j), before) << v.example << " " << v.kind << "/" << v.sub_kind;
  }
}

// Bad geometry: a haunch at 90° (cosine 0) leaves the haunch out; a depth that is not a number
// gives no extent, nothing in the list; a null joint draws nothing.
TEST_F(Joint_Drawing, Bad_Geometry_Never_Writes_Non_Finite_Values) {
  {
    const Drawing d = Draw(Haunched(400.0, 90.0), 0, 10.0);
    EXPECT_EQ((d.raw + d.details).find("nan"), std::string::npos);
    EXPECT_EQ((d.raw + d.details).find("inf"), std::string::npos);
  }
  {
    Joint_Rec& j = Example("sketches");
    j.geometry.column.h = std::nan("");
    j.geometry.sides[0].beam.profile.h = std::nan("");
    j.geometry.sides[0].beam.conn_profile.h = std::nan("");
    const Drawing d = Draw(j, 0, 10.0);
    EXPECT_EQ((d.raw + d.details).find("nan"), std::string::npos);
  }
  EXPECT_EQ(Print_Joint_Sketch(nullptr, 0, nullptr, 10.0, -1, nullptr, 1, 1), 0.0);
}

// The plot file: written beside the list under the sketch file name's own name, with the title
// "%s: %s", ended once; the list picture is the same with and without it, also when the file
// cannot be made.
TEST_F(Joint_Drawing, Plot_File_Beside_The_List) {
  Joint_Rec& j = Example("sketches");
  Temp_Folder folder;
  Set_Component_Base_Path((folder.Path() + "/P1").c_str());
  // A name with folders in it is written as its own name in the position's folder.
  std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "%s", "../P10001.SPF");
  std::snprintf(Position_Number, sizeof Position_Number, "%s", "1");
  std::snprintf(Position_Title, sizeof Position_Title, "%s", "Träger %s an Stütze"_cp);
  const Drawing without = Draw(j, 0, 20.0, 0);
  folder.Write("P10001.SPF", "stale elevation\n");
  const Drawing with = Draw(j, 0, 20.0, 1);
  EXPECT_EQ(Plot_File_State.plot_stream, nullptr);
  const std::string spf = folder.Read("P10001.SPF");
  EXPECT_EQ(spf.rfind("vomr-DrevLin (1.0)A\n1: Träger %s an Stütze\n"_cp, 0), 0u);
  EXPECT_EQ(Count(spf, "*EOI"), 1u);
  EXPECT_EQ(spf.find("stale"), std::string::npos);
  // Readable as the list is (mode 0644), not by its owner alone.
  EXPECT_EQ(std::filesystem::status(folder.File("P10001.SPF")).permissions(), std::filesystem::perms(0644));
  // The detail views below the drawing go into the list only.
  EXPECT_NE(with.details.find("oben Zug"), std::string::npos);
  EXPECT_EQ(spf.find("oben Zug"), std::string::npos);
  EXPECT_EQ(with.details, without.details);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / "P10001.SPF"));
  // Only the final file is left in the folder.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder.Path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
  EXPECT_EQ(with.raw, without.raw);
  // A folder that does not exist: no plot file, the same list.
  Set_Component_Base_Path((folder.Path() + "/missing/P1").c_str());
  const Drawing missing = Draw(j, 0, 20.0, 1);
  EXPECT_EQ(missing.raw, without.raw);
  EXPECT_EQ(Plot_File_State.plot_stream, nullptr);
  Set_Component_Base_Path("P1");
}

}  // namespace

namespace {

// The drawing as the engineer reads it: rendered to PDF, its words are there.
TEST_F(Joint_Drawing, Rendered_Drawing_Shows_Its_Words) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  auto words = [&](const Joint_Rec& j, double scale) {
    const std::string list = folder.File("drawing.OLI"), pdf = folder.File("drawing.pdf");
    FILE* f = std::fopen(list.c_str(), "w");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return std::string();
    Print_Joint_Sketch(&j, 0, nullptr, scale, -1, f, 1, 0);
    std::fclose(f);
    List_View_Result_Rec result;
    EXPECT_EQ(Render_List_File_To_Pdf(list, pdf, &result), 0) << result.error;
    std::string text;
    if (FILE* p = ::popen(("pdftotext '" + pdf + "' -").c_str(), "r")) {
      char buf[4096];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
      ::pclose(p);
    }
    return text;
  };
  const std::string example = words(Example("sketches"), 0.0);
  for (const char* w : {"HE280A", "S235,M20,10.9(HV)", "a4"}) EXPECT_NE(example.find(w), std::string::npos) << w;
  const std::string haunch = words(Haunched(400.0, 10.0), 10.0);
  EXPECT_NE(haunch.find("Maßstab 1:10.0"), std::string::npos) << haunch;
  EXPECT_NE(haunch.find("70"), std::string::npos);
}

}  // namespace

namespace {

// A welded frame corner of variant 1 with a bolted end-plate splice 300 from the face:
// plates 20 × 300, the first row 50 from the upper edge, a second row 80 below it or none.
TEST_F(Joint_Drawing, End_Plate_Splice_Rows_And_Slope_Dimension) {
  auto corner = [&](double second_row, double slope) -> Joint_Rec& {
    Joint_Rec& j = Example("sketches");
    j.geometry.kind = Joint_Kind_Frame_Corner;
    j.geometry.sub_kind = 1;
    Joint_Side_Rec& s = j.geometry.sides[0];
    s.connection_kind = Connection_Welded;
    s.backing_plate = 0;
    Beam_Member_Rec& b = s.beam;
    b.end_plate_splice = 1;
    b.splice_end_plate.t = 20.0;
    b.splice_end_plate.l = 300.0;
    b.L_v = 300.0;
    b.e_o_s = 50.0;
    b.p_s = second_row;
    b.a_1_s = b.a_3_s = 5.0;
    b.a_2_s = 4.0;
    b.beam_inclined = slope > 0.1;
    b.theta_b = b.theta_v = slope;
    b.beam_haunched = 0;
    return j;
  };
  // Bolts are the only green areas of a drawing without scale label.
  const Drawing one = Draw(corner(0.0, 0.0), 0, 0.0), two = Draw(corner(80.0, 0.0), 0, 0.0);
  const std::size_t bolt_one = Count(one.raw, "50 30 150 30\n"), bolt_two = Count(two.raw, "50 30 150 30\n");
  EXPECT_GT(bolt_one, 0u);
  EXPECT_EQ(bolt_two, 2 * bolt_one);
  // The grey dimension of the plate's offset only above 5°.
  const Drawing at5 = Draw(corner(80.0, 5.0), 0, 0.0), above = Draw(corner(80.0, 5.5), 0, 0.0);
  EXPECT_EQ(Count(above.raw, "50 110 110 110\n"), Count(at5.raw, "50 110 110 110\n") + 1);
  EXPECT_EQ(above.raw.find("nan"), std::string::npos);
}

}  // namespace

namespace {

// A welded splice of two IPE 400 (h 400, t_f 13.5): the butt's depth beside the beam, flange
// 13.5 ("13" and the small "5"), web 400 − 2·13.5 = 373; the welds drawn once at the butt.
TEST_F(Joint_Drawing, Welded_Splice_Dimensions_Its_Butt) {
  Joint_Rec& j = Example("beam_splice");
  j.geometry.sides[0].connection_kind = Connection_Welded;
  j.geometry.intermediate_plate.t = 0.0;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  EXPECT_TRUE(Has_Text(d, "373"));
  EXPECT_TRUE(Has_Text(d, "13"));
  // Two welds at each flange (outer and inner face), one butt.
  int arcs = 0;
  for (const Area& a : Areas_Of(d, 110, 110, 110, 64)) arcs += a.x.size() == 3 ? 1 : 0;
  EXPECT_EQ(arcs, 4);
}

// Side selections of a two-sided joint: 0 shows the right side with the label above it at the
// left, 1 the left side with six margin units on the right and the label at the right edge.
TEST_F(Joint_Drawing, Two_Sided_Selections_And_Their_Margins) {
  Joint_Rec& j = Example("two_sided");
  j.geometry.side = Joint_Side_Both;
  j.geometry.sides[1] = j.geometry.sides[0];
  const Drawing right = Draw(j, 0, 20.0), left = Draw(j, 1, 20.0), both = Draw(j, 2, 20.0);
  const std::vector<double> hr = Head(right), hl = Head(left), hb = Head(both);
  // Same beams on both sides: the left drawing is as wide as the right one, plus 1.2 cm more
  // reserve on the right and two more margin units of 0.6 cm.
  EXPECT_NEAR((hl[1] - hl[0]) - (hr[1] - hr[0]), 1.2 + 1.2, 1e-6);
  EXPECT_GT(hb[1] - hb[0], hl[1] - hl[0]);
  EXPECT_EQ(Count(right.raw, "Maßstab 1:20.0"_cp), 1u);
  EXPECT_EQ(Count(left.raw, "Maßstab 1:20.0"_cp), 1u);
  // Both sides: right side "A", left side "B"; no connection label.
  EXPECT_TRUE(Has_Text(both, "A"));
  EXPECT_TRUE(Has_Text(both, "B"));
  EXPECT_EQ(both.raw.find("S235,M20"), std::string::npos);
  EXPECT_NE(right.raw.find("S235,M20"), std::string::npos);
  // The left side is the mirror image of the right one: its bolts too reach from the head
  // outside the end plate to the nut and bolt end behind the column flange, as far across.
  auto bolt_span = [](const Drawing& d) {
    double lo = 1e100, hi = -1e100;
    for (const Area& a : Areas_Of(Elevation(d), 30, 150, 30, 59)) lo = std::min(lo, a.x_min()), hi = std::max(hi, a.x_max());
    return hi - lo;
  };
  EXPECT_GT(bolt_span(right), 0.0);
  EXPECT_NEAR(bolt_span(left), bolt_span(right), 1e-3);
}

}  // namespace

namespace {

// The column's web face: the first quadrilateral of the web colour that is h_c wide (the
// column comes first; the beam's web face, which may be as wide, follows).
const Area* Column_Web(const std::vector<Area>& webs, double h_c) {
  for (const Area& a : webs)
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - h_c) < 1e-3) return &a;
  return nullptr;
}

// The frame corner on the column head, example joint (HE 280 A column and beam, h_c 270, end
// plate 20 × 370 reaching 80 beyond the column's outer side and 20 beyond its face, rows at
// 40, 90, 170 from the plate's outer end), upright beam end: at 1:10 the plate lies under the
// beam from x_f − 350 to x_f + 20 and the column stands under the plate; the beam reaches from
// x_f − (270 + 80) to x_f + L_r = x_f + 270; the bolts stand at x_f − 350 + 40 = −310, −220 and
// −50 from the face.
TEST_F(Joint_Drawing, Frame_Corner_On_The_Column_Head) {
  Joint_Rec& j = Example("sketches");
  j.geometry.kind = Joint_Kind_Frame_Corner;
  j.geometry.sub_kind = 2;
  j.geometry.sides[0].stiffener_orientation = 1;
  j.geometry.t_k = 0.0;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  const std::vector<Area> plates = Areas_Of(d, 72, 69, 126, 43);
  ASSERT_EQ(plates.size(), 1u);
  const Area& p = plates[0];
  EXPECT_NEAR(p.x_max() - p.x_min(), 370.0, 1e-3);
  EXPECT_NEAR(p.y_max() - p.y_min(), 20.0, 1e-3);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const double x_f = column->x_max();
  EXPECT_NEAR(column->y_min(), p.y_max(), 1e-3);
  EXPECT_NEAR(p.x_max() - x_f, 20.0, 1e-3);
  EXPECT_NEAR(x_f - p.x_min(), 350.0, 1e-3);
  const Area& beam = webs[1];
  EXPECT_NEAR(beam.x_min() - x_f, -350.0, 1e-3);
  EXPECT_NEAR(beam.x_max() - x_f, 270.0, 1e-3);
  EXPECT_NEAR(beam.y_max(), p.y_min(), 1e-3);
  // The bolt shanks (M20: 20 wide) stand upright through the plate and the beam's flange.
  std::vector<double> rows;
  for (const Area& a : Areas_Of(d, 30, 150, 30, 59))
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 20.0) < 1e-3 && a.y_max() - a.y_min() > 33.0)
      rows.push_back((a.x_min() + a.x_max()) / 2.0 - x_f);
  std::sort(rows.begin(), rows.end());
  const std::vector<double> expected = {-310.0, -220.0, -50.0};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], expected[i], 1e-3) << i;
  // The horizontal cut through the column below the drawing, beside "A".
  EXPECT_TRUE(Has_Text(d, "A"));
  EXPECT_TRUE(Has_Text(d, "B"));
  EXPECT_EQ((d.raw + d.details).find("nan"), std::string::npos);
}

// The welded beam on the HE 280 A column's head (HE 280 A beam, 270 deep, flanges 13) ends its
// head plate's thickness inside the column's outer face; the plate closes it flush with that
// face, standing on the column's head and reaching up to the upper flange: 270 − 13 = 257 high.
// Without a thickness given the plate is as thick as the column's flange, 13.
TEST_F(Joint_Drawing, Welded_Beam_On_The_Column_Head_Closed_By_Its_Head_Plate) {
  for (const double t : {15.0, 0.0}) {
    Joint_Rec& j = Example("sketches");
    j.geometry.kind = Joint_Kind_Frame_Corner;
    j.geometry.sub_kind = 2;
    j.geometry.sides[0].connection_kind = Connection_Welded;
    j.geometry.t_k = 0.0;
    j.geometry.head_plate.t = t;
    const double t_h = t > 0.0 ? t : 13.0;
    const Drawing d = Elevation(Draw(j, 0, 10.0));
    ASSERT_DOUBLE_EQ(d.result, 100.0);
    const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
    const Area* column = Column_Web(webs, 270.0);
    ASSERT_NE(column, nullptr);
    ASSERT_GE(webs.size(), 2u);
    const Area& beam = webs[1];
    const double x_out = column->x_min();
    EXPECT_NEAR(beam.x_min() - x_out, t_h, 1e-3) << t;
    const std::vector<Area> plates = Areas_Of(d, 224, 224, 224, 26);
    const Area* plate = nullptr;
    for (const Area& a : plates)
      if (a.x.size() == 4 && std::fabs(a.x_min() - x_out) < 1e-3) plate = &a;
    ASSERT_NE(plate, nullptr) << t;
    EXPECT_NEAR(plate->x_max() - x_out, t_h, 1e-3) << t;
    EXPECT_NEAR(plate->y_max(), column->y_min(), 1e-3) << t;
    EXPECT_NEAR(plate->y_min() - beam.y_min(), 13.0, 1e-3) << t;
    EXPECT_NEAR(plate->y_max() - plate->y_min(), 257.0, 1e-3) << t;
  }
}

// "oben" and "unten" at the detailed level only; the tension plate 15 thick against the beam's
// end reaches from half the upper to half the lower flange: 270 − 13/2 − 13/2 = 257; the web
// plate's note names one or two plates.
TEST_F(Joint_Drawing, Frame_Corner_Head_Marks_Tension_Plate_And_Web_Plate_Note) {
  Joint_Rec& j = Example("sketches");
  j.geometry.kind = Joint_Kind_Frame_Corner;
  j.geometry.sub_kind = 2;
  j.geometry.sides[0].stiffener_orientation = 1;
  j.geometry.t_k = 15.0;
  const Drawing standard = Draw(j, 0, 10.0, 0, 1), detailed = Draw(j, 0, 10.0, 0, 2);
  EXPECT_FALSE(Has_Text(standard, "oben"));
  EXPECT_TRUE(Has_Text(detailed, "oben"));
  EXPECT_TRUE(Has_Text(detailed, "unten"));
  bool tension_plate = false;
  for (const Area& a : Areas_Of(standard, 224, 224, 224, 26))
    tension_plate |= a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 15.0) < 1e-3 &&
                     std::fabs(a.y_max() - a.y_min() - 257.0) < 1e-3;
  EXPECT_TRUE(tension_plate);
  const struct {
    int plates;
    const char* note;
  } cases[] = {{1, "Stegblechverstärkung (einseitig), t = 8.0 mm"}, {2, "Stegblechverstärkung (beidseitig), t = 8.0 mm"}};
  for (const auto& c : cases) {
    Joint_Rec k = j;
    k.geometry.sides[0].beam.n_beam_web_plates = c.plates;
    k.geometry.sides[0].beam.beam_web_plate.t = 8.0;
    k.geometry.sides[0].beam.a_beam_web_plate = 4.0;
    EXPECT_TRUE(Has_Text(Draw(k, 0, 10.0), Utf8_To_Cp850(c.note))) << c.plates;
    // The T-joint over the column head shows the plate without the note.
    k.geometry.kind = Joint_Kind_T_Joint;
    EXPECT_EQ(Draw(k, 0, 10.0).raw.find("Stegblech"_cp), std::string::npos);
  }
}

// The mitred corner of the example: h_c = h = 270, horizontal beam, so the mitre lies at
// γ = atan(270/270) = 45° ("45°"); the beam's plate (20) and the column's behind it, the beam's
// end e = 20/sin 45° = 28.28 beyond the mitre along its edges, the column's top 28.28 below it.
TEST_F(Joint_Drawing, Mitred_Corner_Plates_And_Angle) {
  Joint_Rec& j = Example("sketches");
  j.geometry.kind = Joint_Kind_Frame_Corner;
  j.geometry.sub_kind = 3;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  EXPECT_TRUE(Has_Text(d, "45°"_cp));
  const double e = 20.0 * std::sqrt(2.0);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const double x_f = column->x_max();
  const Area& beam = webs[1];
  EXPECT_NEAR(beam.x_min() - x_f, -270.0 + e, 1e-3);
  EXPECT_NEAR(beam.x[1] - x_f, e, 1e-3);  // the near edge's lower corner
  EXPECT_NEAR(column->y_min() - beam.y_min(), e, 1e-3);
  const std::vector<Area> plates = Areas_Of(d, 72, 69, 126, 43);
  ASSERT_EQ(plates.size(), 2u);
  auto edge = [](const Area& a) { return std::hypot(a.x[1] - a.x[0], a.y[1] - a.y[0]); };
  EXPECT_NEAR(edge(plates[0]), 20.0, 1e-3);
  EXPECT_NEAR(edge(plates[1]), 370.0, 1e-3);
}

// The T-joint over the column head (two-sided example: HE 300 B column, t_f 19; IPE 360 beam,
// t_f 12.7): ribs 10 thick over the clear web 360 − 2·12.7 = 334.6 above the middles of the
// column's flanges (x_f − 300 + 9.5 and x_f − 9.5); with a haunch of 300 at 10° instead a
// triangle 300 × 300·tan 10° = 52.90 on each column face.
TEST_F(Joint_Drawing, T_Joint_Over_The_Column_Head_Ribs_And_Haunches) {
  auto joint = [&](bool haunch) -> Joint_Rec& {
    Joint_Rec& j = Example("two_sided");
    j.geometry.kind = Joint_Kind_T_Joint;
    j.geometry.sub_kind = 2;
    j.geometry.side = Joint_Side_Right;
    Beam_Member_Rec& b = j.geometry.sides[0].beam;
    b.beam_stiffeners = 1;
    b.beam_stiffener.t = 10.0;
    b.beam_stiffener.l = 0.0;
    b.beam_inclined = 0;
    b.theta_b = 0.0;
    b.beam_haunched = haunch;
    b.L_v = haunch ? 300.0 : 0.0;
    b.theta_v = haunch ? 10.0 : 0.0;
    b.t_f_v = 0.0;
    return j;
  };
  const Drawing ribs = Draw(joint(false), 0, 10.0);
  const std::vector<Area> rib_webs = Areas_Of(ribs, 125, 125, 255, 34);
  const Area* column = Column_Web(rib_webs, 300.0);
  ASSERT_NE(column, nullptr);
  const double x_f = column->x_max();
  std::vector<double> centres;
  for (const Area& a : Areas_Of(ribs, 224, 224, 224, 26))
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 10.0) < 1e-3 &&
        std::fabs(a.y_max() - a.y_min() - 334.6) < 1e-3)
      centres.push_back((a.x_min() + a.x_max()) / 2.0 - x_f);
  std::sort(centres.begin(), centres.end());
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_NEAR(centres[0], -290.5, 1e-3);
  EXPECT_NEAR(centres[1], -9.5, 1e-3);
  const Drawing haunches = Draw(joint(true), 0, 10.0);
  const std::vector<Area> haunch_webs = Areas_Of(haunches, 125, 125, 255, 34);
  const Area* col = Column_Web(haunch_webs, 300.0);
  ASSERT_NE(col, nullptr);
  std::vector<double> starts;
  for (const Area& a : haunch_webs)
    if (a.x.size() == 3 && std::fabs(a.x_max() - a.x_min() - 300.0) < 1e-3 &&
        std::fabs(a.y_max() - a.y_min() - 300.0 * std::tan(10 * Deg)) < 1e-3)
      starts.push_back(a.x_min() - col->x_max());
  std::sort(starts.begin(), starts.end());
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[0], -600.0, 1e-3);  // beside the far face: x_f − 300 − 300
  EXPECT_NEAR(starts[1], 0.0, 1e-3);
}

}  // namespace

namespace {

// The frame corner of the example on the column's face (HE 280 A column and beam, t_f 13, end
// plate 20 reaching 80 above the beam): the column ends under its head plate, which lies
// across the column's 270 in line with the end plate's top; a welded corner runs the beam's
// flange (13) over the column instead, in the flange colours.
TEST_F(Joint_Drawing, Frame_Corner_Column_Ends_Under_Its_Head_Plate) {
  Joint_Rec& j = Example("sketches");
  j.geometry.kind = Joint_Kind_Frame_Corner;
  j.geometry.sub_kind = 1;
  j.geometry.head_plate_present = 1;
  j.geometry.t_k = 20.0;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  const std::vector<Area> end_plates = Areas_Of(d, 72, 69, 126, 43);
  ASSERT_EQ(end_plates.size(), 1u);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const Area* head = nullptr;
  const std::vector<Area> plates = Areas_Of(d, 224, 224, 224, 26);
  for (const Area& a : plates)
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 270.0) < 1e-3) head = &a;
  ASSERT_NE(head, nullptr);
  EXPECT_NEAR(head->y_max() - head->y_min(), 20.0, 1e-3);
  EXPECT_NEAR(head->y_min(), end_plates[0].y_min(), 1e-3);
  EXPECT_NEAR(column->y_min(), head->y_max(), 1e-3);

  Joint_Rec& w = Example("sketches");
  w.geometry.kind = Joint_Kind_Frame_Corner;
  w.geometry.sub_kind = 1;
  w.geometry.sides[0].connection_kind = Connection_Welded;
  w.geometry.head_plate.t = 0.0;
  const Drawing welded = Elevation(Draw(w, 0, 10.0));
  const std::vector<Area> welded_webs = Areas_Of(welded, 125, 125, 255, 34);
  const Area* beam = &welded_webs[1];
  const Area* welded_column = Column_Web(welded_webs, 270.0);
  ASSERT_NE(welded_column, nullptr);
  const Area* flange = nullptr;
  const std::vector<Area> flanges = Areas_Of(welded, 30, 30, 255, 26);
  for (const Area& a : flanges)
    if (a.x.size() == 4 && std::fabs(a.x_min() - welded_column->x_min()) < 1e-3 &&
        std::fabs(a.x_max() - welded_column->x_max()) < 1e-3 && std::fabs(a.y_max() - a.y_min() - 13.0) < 1e-3)
      flange = &a;
  ASSERT_NE(flange, nullptr);
  EXPECT_NEAR(flange->y_min(), beam->y_min(), 1e-3);
  EXPECT_NEAR(welded_column->y_min(), flange->y_max(), 1e-3);
}

// Column stiffeners of the example (HE 280 A, clear depth 270 − 2·13 = 244): at the beam's
// flange levels (6.5 below its top and 6.5 above its bottom), two repeated ones 100 and 200
// below the upper one, and a diagonal one of 300 × 10 at 45° in the frame corner's web panel.
TEST_F(Joint_Drawing, Column_Stiffeners_Repeated_And_Diagonal) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  g.column_stiffeners = 1;
  g.column_stiffener.t = 10.0;
  g.column_stiffener.l = 0.0;
  g.sides[0].n_intermediate_stiffeners = 2;
  g.sides[0].d_st_z = 100.0;
  g.sides[0].t_st_z = 0.0;
  g.sides[0].l_st_z = 0.0;
  const Drawing d = Draw(j, 0, 10.0);
  const double top = Areas_Of(d, 125, 125, 255, 34)[1].y_min();  // the beam's upper edge
  std::vector<double> levels;
  for (const Area& a : Areas_Of(d, 224, 224, 224, 26))
    if (std::fabs(a.x_max() - a.x_min() - 244.0) < 1e-3 && std::fabs(a.y_max() - a.y_min() - 10.0) < 1e-3)
      levels.push_back((a.y_min() + a.y_max()) / 2.0 - top);
  std::sort(levels.begin(), levels.end());
  const std::vector<double> expected = {6.5, 106.5, 206.5, 263.5};
  ASSERT_EQ(levels.size(), expected.size());
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], expected[i], 1e-3) << i;

  g.sides[0].n_intermediate_stiffeners = 0;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 1;
  g.column_stiffeners = 2;
  g.diagonal_stiffeners = 1;
  g.alpha_d = 45.0;
  g.diagonal_stiffener.t = 10.0;
  g.diagonal_stiffener.l = 300.0;
  const Drawing corner = Draw(j, 0, 10.0);
  bool diagonal = false;
  for (const Area& a : Areas_Of(corner, 224, 224, 224, 26)) {
    if (a.x.size() != 4) continue;
    const double e1 = std::hypot(a.x[1] - a.x[0], a.y[1] - a.y[0]), e2 = std::hypot(a.x[2] - a.x[1], a.y[2] - a.y[1]);
    const double long_dx = e1 > e2 ? a.x[1] - a.x[0] : a.x[2] - a.x[1];
    diagonal |= std::fabs(std::fmax(e1, e2) - 300.0) < 1e-3 && std::fabs(std::fmin(e1, e2) - 10.0) < 1e-3 &&
                std::fabs(std::fabs(long_dx) - 300.0 * std::cos(45 * Deg)) < 1e-3;
  }
  EXPECT_TRUE(diagonal);
}

// The tension strap of a bolted frame corner, 15 thick on the beam's upper flange (13), 600
// long from the mid-plane of the HE 280 A column's far flange (13/2 = 6.5 inside its outer
// face): three rows from e_z1 = 50 at its free end, pitches 100, so 6.5 + 600 − 50 = 556.5,
// 456.5 and 356.5 from the column's far face, all over the beam beyond the column (270) and
// the end plate; numbered "1" to "3", the bolts clamping 15 + 13 = 28.
TEST_F(Joint_Drawing, Tension_Strap_Bolts_Numbered) {
  Joint_Rec& j = Example("sketches");
  Joint_Geometry_Rec& g = j.geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 1;
  g.tension_plate = 1;
  g.t_k = 15.0;
  g.l_z = 600.0;
  g.e_z1 = 50.0;
  g.tension_plate_rows = 3;
  g.p_z[0] = g.p_z[1] = 100.0;
  g.tension_plate_bolts = g.sides[0].bolts;
  g.sides[0].h_po = 0.0;
  const Drawing d = Draw(j, 0, 10.0);
  EXPECT_DOUBLE_EQ(Head(d)[3], -1.2);  // m = 3 above a joint with a strap
  for (const char* n : {"1", "2", "3"}) EXPECT_TRUE(Has_Text(d, n)) << n;
  EXPECT_FALSE(Has_Text(d, "4"));
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const double far = column->x_min(), top = webs[1].y_min();
  std::vector<double> rows;
  for (const Area& a : Areas_Of(d, 30, 150, 30, 59))
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 20.0) < 1e-3 && a.y_max() > top + 12.0 &&
        a.y_min() < top - 14.0)
      rows.push_back((a.x_min() + a.x_max()) / 2.0 - far);
  std::sort(rows.begin(), rows.end());
  const std::vector<double> expected = {356.5, 456.5, 556.5};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], expected[i], 1e-3) << i;
  // Its thickness at its free end, 6.5 + 600 from the far face, clear of the column head's weld
  // flags: the line on the end face from the strap's top (15 above the beam's) down to the
  // beam's top, the label 1.6·h towards the strap and 2·h (two digits) beyond the top, h = 0.1 cm
  // being 10 at 1:10. The left side mirrors it.
  const std::vector<Placed_Text> label = Placed(d, "15");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(label[0].x - far, 606.5 - 16.0, 1e-3);
  EXPECT_NEAR(label[0].y - top, -15.0 - 20.0, 1e-3);
  Joint_Rec k = j;
  k.geometry.side = Joint_Side_Left;
  k.geometry.sides[1] = k.geometry.sides[0];
  const Drawing left = Draw(k, 1, 10.0);
  const std::vector<Area> left_webs = Areas_Of(left, 125, 125, 255, 34);
  const Area* left_column = Column_Web(left_webs, 270.0);
  ASSERT_NE(left_column, nullptr);
  const std::vector<Placed_Text> left_label = Placed(left, "15");
  ASSERT_EQ(left_label.size(), 1u);
  EXPECT_NEAR(left_label[0].x - left_column->x_max(), -(606.5 - 16.0), 1e-3);
  EXPECT_NEAR(left_label[0].y - left_webs[1].y_min(), -15.0 - 20.0, 1e-3);
}

}  // namespace

namespace {

// The blue (30, 30, 255) or red marks of the force points: filled discs of 32 points in the
// hatch colour 64.
std::vector<std::pair<double, double>> Marks(const Drawing& d, int r, int g, int b) {
  std::vector<std::pair<double, double>> out;
  for (const Area& a : Areas_Of(d, r, g, b, 64)) {
    if (a.x.size() != 32) continue;
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < 32; ++i) sx += a.x[i], sy += a.y[i];
    out.emplace_back(sx / 32.0, sy / 32.0);
  }
  return out;
}

Drawing Draw_Mode(const Joint_Rec& joint, int mode) { return Draw(joint, 0, 10.0, 0, 1, mode); }

// Where the design forces are given: blue at the face (modes 0, 2, 4), red where the beam's
// axis meets the column's (mode 1), none for −1; the column's cut ends in blue, the upper one
// only in the variants of the wider scope.
TEST_F(Joint_Drawing, Force_Marks_By_Load_Input_Mode) {
  const int saved = Variant_UA_UB_Flag;
  struct Case {
    const char* what;
    const char* example;
    int kind, sub_kind, mode, scope;
    std::size_t blue, red;
  };
  const Case cases[] = {
      {"mode -1", "sketches", Joint_Kind_Beam_To_Column, 1, -1, 1, 0, 0},
      {"mode 3", "sketches", Joint_Kind_Beam_To_Column, 1, 3, 1, 0, 0},
      {"splice, mode 0", "beam_splice", Joint_Kind_Beam_Splice, 1, 0, 1, 1, 0},
      {"beam to column, mode 1", "sketches", Joint_Kind_Beam_To_Column, 1, 1, 1, 0, 1},
      {"beam to column, mode 0, wider scope", "sketches", Joint_Kind_Beam_To_Column, 1, 0, 1, 3, 0},
      {"beam to column, mode 2, narrow scope", "sketches", Joint_Kind_Beam_To_Column, 1, 2, 0, 2, 0},
      {"T-joint over the head, mode 0", "sketches", Joint_Kind_T_Joint, 2, 0, 0, 3, 0},
      {"mitre, mode 4", "sketches", Joint_Kind_Frame_Corner, 3, 4, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Joint_Rec& j = Example(c.example);
    j.geometry.kind = c.kind;
    j.geometry.sub_kind = c.sub_kind;
    Variant_UA_UB_Flag = c.scope;
    const Drawing d = Draw_Mode(j, c.mode);
    EXPECT_EQ(Marks(d, 30, 30, 255).size(), c.blue) << c.what;
    EXPECT_EQ(Marks(d, 255, 50, 50).size(), c.red) << c.what;
  }
  Variant_UA_UB_Flag = saved;
  // The red mark of the example (HE 280 A column, axis 135 from its edge) lies on the
  // column's axis, 135 inside the face, on the beam's axis 135 below its top.
  Joint_Rec& j = Example("sketches");
  const Drawing d = Draw_Mode(j, 1);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const auto red = Marks(d, 255, 50, 50);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NEAR(red[0].first, column->x_max() - 135.0, 1e-3);
  EXPECT_NEAR(red[0].second, webs[1].y_min() + 135.0, 1e-3);
}

}  // namespace

namespace {

// The dimensions of the elevation.
std::size_t Dimensions(const Drawing& d) { return Count(Elevation(d).raw, " 13 0.210000\n"); }

// The chains below the elevation. The example (HE 280 A column: flanges 13, depth 270; end
// plate 20): the column's flanges and its depth, the plate's thickness; column stiffeners add
// their length 270 − 2·13 = 244; a haunch adds its length 400, or, cut at the stub end, the text
// "Lv = 600.0 mm" instead; the beam's slope its angle; the column's web plate its note, once.
TEST_F(Joint_Drawing, Elevation_Dimension_Chains_And_Labels) {
  Joint_Rec& base = Example("sketches");
  const Drawing d = Elevation(Draw(base, 0, 10.0));
  for (const char* t : {"13", "270", "20"}) EXPECT_TRUE(Has_Text(d, t)) << t;
  EXPECT_FALSE(Has_Text(d, "244"));
  Joint_Rec stiffened = base;
  stiffened.geometry.column_stiffeners = 1;
  stiffened.geometry.column_stiffener.t = 10.0;
  stiffened.geometry.column_stiffener.l = 0.0;
  EXPECT_TRUE(Has_Text(Elevation(Draw(stiffened, 0, 10.0)), "244"));
  const Drawing haunch = Elevation(Draw(Haunched(400.0, 10.0), 0, 10.0));
  const Drawing cut = Elevation(Draw(Haunched(600.0, 10.0), 0, 10.0));
  EXPECT_TRUE(Has_Text(haunch, "400"));
  EXPECT_TRUE(Has_Text(haunch, "10°"_cp));
  EXPECT_EQ(haunch.raw.find("Lv ="), std::string::npos);
  EXPECT_TRUE(Has_Text(cut, "Lv = 600.0 mm"));
  EXPECT_FALSE(Has_Text(cut, "600"));
  // A slope of 0 with the slope switch set still writes its angle.
  Joint_Rec flat = base;
  flat.geometry.sides[0].beam.beam_inclined = 1;
  flat.geometry.sides[0].beam.theta_b = 0.0;
  EXPECT_TRUE(Has_Text(Draw(flat, 0, 10.0), "0°"_cp));
  EXPECT_FALSE(Has_Text(d, "0°"_cp));
  // The column's web plate, named once below the drawing.
  Joint_Rec plated = base;
  plated.geometry.n_web_plates = 1;
  plated.geometry.web_plate.t = 8.0;
  const Drawing note = Draw(plated, 0, 10.0);
  EXPECT_EQ(Count(note.raw, "Stegblechverstärkung (einseitig), t = 8.0 mm"_cp), 1u);
}

// A beam splice on end plates has no column chain: below it each beam's plate has its thickness
// (20 and 20), each label beyond its own plate's outer face, so more than the two plates' 40 mm
// apart; beside the right beam the plate's rows: e_o 40, the pitch 90 and 500 − 130 = 370 to the
// plate's lower edge (IPE 400 with 80 above and 20 below).
TEST_F(Joint_Drawing, Splice_Chains) {
  Joint_Rec& j = Example("beam_splice");
  const Drawing d = Draw(j, 0, 10.0);
  const Joint_Side_Rec& s = j.geometry.sides[0];
  ASSERT_EQ(s.connection_kind, Connection_End_Plate);
  ASSERT_NEAR(s.end_plate.t, 20.0, 1e-9);
  const std::vector<Placed_Text> plates = Placed(Elevation(d), "20");
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_GT(std::fabs(plates[0].x - plates[1].x), 40.0);
  for (const char* t : {"40", "90", "370"}) EXPECT_TRUE(Has_Text(Elevation(d), t)) << t;
  // The butt's depth of a welded splice is the only other set of dimensions.
  Joint_Rec welded = j;
  welded.geometry.sides[0].connection_kind = Connection_Welded;
  welded.geometry.intermediate_plate.t = 0.0;
  EXPECT_EQ(Dimensions(Draw(welded, 0, 10.0)), 3u);
  EXPECT_EQ(Dimensions(d), 2u + 3u);
}

// Splice plates of two IPE 300 with web plates 200 wide: equal beams without offset get the
// right beam's vertical chain alone (web plates, above and below them); an offset adds the left
// beam's; flange plate lengths 0.2 apart get one length, 0.3 apart a second one above the
// drawing; the gap of 10 its own dimension.
TEST_F(Joint_Drawing, Splice_Plate_Chains) {
  auto splice = [&](double offset, double bottom_length) -> Joint_Rec& {
    return Splice_Plates(offset, bottom_length, false);
  };
  // Gap, one plate length, and the right beam's chain of three.
  const Drawing equal = Draw(splice(0.0, 400.2), 0, 10.0);
  EXPECT_EQ(Dimensions(equal), 1u + 1u + 3u);
  EXPECT_EQ(Count(equal.raw, "\xAE" "200\xAF"), 1u);
  EXPECT_EQ(Dimensions(Draw(splice(0.0, 400.3), 0, 10.0)), 1u + 2u + 3u);
  const Drawing offset = Draw(splice(20.0, 400.0), 0, 10.0);
  EXPECT_EQ(Dimensions(offset), 1u + 1u + 3u + 3u);
  EXPECT_EQ(Count(offset.raw, "\xAE" "200\xAF"), 2u);
}

}  // namespace

namespace {

// Flange cleats in the elevation: one angle on the beam's upper flange, one under its lower
// flange, each with its leg h along the flange and its leg b up (or down) the column's face from
// the heel at the face; the legs named when one side is drawn.
TEST_F(Joint_Drawing, Flange_Cleats_In_The_Elevation) {
  Joint_Rec& j = Example("flange_cleat");
  const Joint_Side_Rec& s = j.geometry.sides[0];
  ASSERT_EQ(s.connection_kind, Connection_Flange_Cleats);
  const double h = s.flange_cleat.h, b = s.flange_cleat.b_fo;
  const Drawing d = Draw(j, 0, 10.0);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  ASSERT_GE(webs.size(), 2u);
  const Area& beam = webs[1];
  std::vector<Area> angles;
  for (const Area& a : Areas_Of(d, 72, 69, 126, 43))
    if (a.x.size() == 6) angles.push_back(a);
  ASSERT_EQ(angles.size(), 2u);
  for (const Area& a : angles) {
    EXPECT_NEAR(a.x_max() - a.x_min(), h, 1e-3);
    EXPECT_NEAR(a.y_max() - a.y_min(), b, 1e-3);
    EXPECT_NEAR(a.x_min(), beam.x_min() - s.g_a, 1e-3);  // the heel on the column's face
  }
  EXPECT_NEAR(angles[0].y_max(), beam.y_min(), 1e-3);
  EXPECT_NEAR(angles[1].y_min(), beam.y_max(), 1e-3);
  EXPECT_TRUE(Has_Text(d, "Schenkel 1"));
  EXPECT_TRUE(Has_Text(d, "Schenkel 2"));
  // The section mark's letters stand clear of the leader that names the leg: "Schenkel 1"
  // ends, right-aligned, at the leader's end 0.3 cm (30 mm at 1:10) beyond the leg's end
  // (120 from the face); each letter "A" keeps its half box (0.2 cm) beyond it, where at 1.6 cm
  // from the face its letter 0.54 cm back from the line stood on it.
  const std::vector<Placed_Text> leg = Placed(Elevation(d), "Schenkel 1"), marks = Placed(Elevation(d), "A");
  ASSERT_EQ(leg.size(), 1u);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(leg[0].x, beam.x_min() - s.g_a + h + 30.0, 1e-3);
  for (const Placed_Text& a : marks) EXPECT_GE(a.x - 20.0, leg[0].x) << a.y;
  Joint_Rec both = j;
  both.geometry.side = Joint_Side_Both;
  both.geometry.sides[1] = both.geometry.sides[0];
  const Drawing whole = Draw(both, 2, 10.0);
  EXPECT_EQ(whole.raw.find("Schenkel"), std::string::npos);
  std::size_t shown = 0;
  for (const Area& a : Areas_Of(whole, 72, 69, 126, 43)) shown += a.x.size() == 6 ? 1 : 0;
  EXPECT_EQ(shown, 4u);
}

// Every bolt through a cleat and the beam flange is whole, at the lower cleat as at the upper:
// its shank runs from the washer under its head on the cleat's leg through the flange to the
// washer under its nut. L 120 × 12 on an IPE 300 (flanges 10.7): the shank is 12 + 10.7 and the
// two washers long, across the upper flange's face y_o and the lower one's y_u.
TEST_F(Joint_Drawing, Cleat_Bolts_Through_The_Beam_Flange_Are_Whole) {
  Joint_Rec& j = Example("flange_cleat");
  const Joint_Side_Rec& s = j.geometry.sides[0];
  ASSERT_EQ(s.connection_kind, Connection_Flange_Cleats);
  ASSERT_NEAR(s.flange_cleat.t_w, 12.0, 1e-5);
  const Steel_Profile_Rec& beam = s.beam.conn_profile;
  ASSERT_NEAR(beam.t_fo, 10.7, 1e-5);
  const Fastener_Rec& f = s.bolts;
  const double head_washer = f.washers == 2 ? f.t_p : 0.0, nut_washer = f.t_p;
  const double shank = 12.0 + 10.7 + head_washer + nut_washer;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  const Area web = Areas_Of(d, 125, 125, 255, 34).at(1);  // the beam, from y_o to y_u
  const double y_o = web.y_min(), y_u = web.y_max();
  std::vector<Area> upper, lower;
  for (const Area& a : Areas_Of(d, 30, 150, 30, 59, 24)) {
    const double w = a.x_max() - a.x_min(), h = a.y_max() - a.y_min();
    if (std::fabs(w - f.d) > 1e-3 || h < w) continue;  // the shanks along y
    (a.y_min() < (y_o + y_u) / 2 ? upper : lower).push_back(a);
  }
  ASSERT_EQ(upper.size(), 2u);
  ASSERT_EQ(lower.size(), 2u);
  for (const Area& a : upper) {
    EXPECT_NEAR(a.y_min(), y_o - 12.0 - head_washer, 1e-3);
    EXPECT_NEAR(a.y_max() - a.y_min(), shank, 1e-3);
  }
  for (const Area& a : lower) {
    EXPECT_NEAR(a.y_min(), y_u - 10.7 - nut_washer, 1e-3);
    EXPECT_NEAR(a.y_max() - a.y_min(), shank, 1e-3);
  }
}

// A welded frame corner whose tension plate on the column head (13.5) takes the upper
// stiffener's part: the lower, compression stiffener keeps its own 20 mm and is labelled so.
TEST_F(Joint_Drawing, Compression_Stiffener_Keeps_Its_Thickness_Under_A_Welded_Corner) {
  Joint_Rec& j = Example("stiffened_corner");
  ASSERT_NEAR(j.geometry.column_stiffener.t, 20.0, 1e-9);
  j.geometry.head_plate.t = 13.5;
  j.geometry.head_plate_present = 1;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  int twenty = 0;
  for (const std::string& t : Texts(d)) twenty += t == "20" ? 1 : 0;
  EXPECT_GE(twenty, 1);
  std::vector<Area> stiffeners;
  for (const Area& a : Areas_Of(d, 224, 224, 224, 26))
    if (a.x.size() == 4 && std::fabs(a.y_max() - a.y_min() - 20.0) < 1e-3) stiffeners.push_back(a);
  EXPECT_EQ(stiffeners.size(), 1u);
}

// The intermediate plate of a welded splice stands beyond each flange by the record's
// overhangs, h_zw,o = h_zw,u = 20 on an IPE 300: from 20 above the upper flange to 20 below the
// lower one, 340 long; both beams are welded to it, so each flange shows its two fillets on
// either face of the plate (8 arcs, where the splice without a plate has 4).
TEST_F(Joint_Drawing, Intermediate_Plate_Stands_Beyond_The_Flanges_By_Its_Overhangs) {
  Joint_Rec& j = Example("welded_splice");
  const Joint_Geometry_Rec& g = j.geometry;
  ASSERT_NEAR(g.intermediate_plate.t, 20.0, 1e-9);
  ASSERT_NEAR(g.h_zw_o, 20.0, 1e-9);
  ASSERT_NEAR(g.h_zw_u, 20.0, 1e-9);
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  std::vector<Area> plates;
  for (const Area& a : Areas_Of(d, 72, 69, 126, 43))
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 20.0) < 1e-3) plates.push_back(a);
  ASSERT_EQ(plates.size(), 1u);
  const Area web = Areas_Of(d, 125, 125, 255, 34).at(0);
  ASSERT_NEAR(web.y_max() - web.y_min(), 300.0, 1e-3);
  EXPECT_NEAR(plates[0].y_min(), web.y_min() - 20.0, 1e-3);
  EXPECT_NEAR(plates[0].y_max(), web.y_max() + 20.0, 1e-3);
  int arcs = 0;
  for (const Area& a : Areas_Of(d, 110, 110, 110, 64)) arcs += a.x.size() == 3 ? 1 : 0;
  EXPECT_EQ(arcs, 8);
  // Each fillet on the plate's right face has its twin mirrored on the left face.
  const double x_f = (plates[0].x_min() + plates[0].x_max()) / 2;
  int left = 0, right = 0;
  for (const Area& a : Areas_Of(d, 110, 110, 110, 64))
    if (a.x.size() == 3) (a.x_max() <= x_f ? left : right) += 1;
  EXPECT_EQ(left, 4);
  EXPECT_EQ(right, 4);
}

}  // namespace

namespace {

// Numbers that are not numbers in the plates, ribs, haunch and cleats of every form leave
// their elements out: no "nan" or "inf" in any record.
TEST_F(Joint_Drawing, Every_Form_With_Numbers_That_Are_Not_Numbers) {
  struct Form {
    const char* example;
    int kind, sub_kind;
  };
  const Form forms[] = {{"sketches", Joint_Kind_Frame_Corner, 1}, {"sketches", Joint_Kind_Frame_Corner, 2},
                        {"sketches", Joint_Kind_Frame_Corner, 3}, {"two_sided", Joint_Kind_T_Joint, 1},
                        {"two_sided", Joint_Kind_T_Joint, 2},     {"flange_cleat", Joint_Kind_Beam_To_Column, 1},
                        {"beam_splice", Joint_Kind_Beam_Splice, 1}};
  const double bad = std::nan("");
  for (const Form& f : forms) {
    Joint_Rec& j = Example(f.example);
    Joint_Geometry_Rec& g = j.geometry;
    g.kind = f.kind;
    g.sub_kind = f.sub_kind;
    g.t_k = bad;
    g.tension_plate = f.kind == Joint_Kind_Frame_Corner;
    g.l_z = bad;
    g.tension_plate_rows = 3;
    g.column_stiffeners = 2;
    g.diagonal_stiffeners = 1;
    g.alpha_d = bad;
    g.diagonal_stiffener.l = bad;
    Joint_Side_Rec& s = g.sides[0];
    s.d_st_z = bad;
    s.n_intermediate_stiffeners = 2;
    s.flange_cleat.h = bad;
    s.e_o = bad;
    s.beam.beam_stiffeners = 1;
    s.beam.beam_stiffener.t = bad;
    s.beam.n_beam_web_plates = 1;
    s.beam.beam_web_plate.b = bad;
    s.beam.beam_haunched = 1;
    s.beam.L_v = 300.0;
    s.beam.theta_v = 10.0;
    s.beam.t_f_v = bad;
    for (int mode : {-1, 0, 1}) {
      const Drawing d = Draw(j, 0, 10.0, 0, 2, mode);
      EXPECT_EQ((d.raw + d.details).find("nan"), std::string::npos) << f.kind << "/" << f.sub_kind << " mode " << mode;
      EXPECT_EQ((d.raw + d.details).find("inf"), std::string::npos) << f.kind << "/" << f.sub_kind << " mode " << mode;
    }
  }
}

}  // namespace

namespace {

// The sides' additional profile slots: empty at start; a profile stored only with the flag;
// the position always; an index other than 0 or 1 changes nothing.
TEST_F(Joint_Drawing, Extra_Profile_Slots_Store_And_Clear) {
  for (const Extra_Profile_Slot_Rec& slot : Extra_Profile_Slots) {
    EXPECT_EQ(slot.profile, nullptr);
    EXPECT_EQ(slot.position, 0.0);
  }
  Steel_Profile_Rec profile;
  ASSERT_EQ(Set_Library_Profile(&profile, Profile_Class_I, "IPE300"), 0);
  Set_Extra_Profile_Slot(1, 250.0, 1, &profile);
  ASSERT_NE(Extra_Profile_Slots[1].profile, nullptr);
  EXPECT_EQ(Extra_Profile_Slots[1].profile, &Extra_Profile_Slots[1].copy);
  EXPECT_EQ(Compare_Steel_Profiles(Extra_Profile_Slots[1].profile, &profile), 1);
  EXPECT_EQ(Extra_Profile_Slots[1].position, 250.0);
  Set_Extra_Profile_Slot(1, 120.0, 0, &profile);
  EXPECT_EQ(Extra_Profile_Slots[1].profile, nullptr);
  EXPECT_EQ(Extra_Profile_Slots[1].position, 120.0);
  Set_Extra_Profile_Slot(0, 80.0, 1, nullptr);
  EXPECT_EQ(Extra_Profile_Slots[0].profile, nullptr);
  EXPECT_EQ(Extra_Profile_Slots[0].position, 80.0);
  Set_Extra_Profile_Slot(2, 999.0, 1, &profile);
  Set_Extra_Profile_Slot(-1, 999.0, 1, &profile);
  EXPECT_EQ(Extra_Profile_Slots[0].position, 80.0);
  EXPECT_EQ(Extra_Profile_Slots[1].position, 120.0);
  Set_Extra_Profile_Slot(0, 0.0, 0, nullptr);
  Set_Extra_Profile_Slot(1, 0.0, 0, nullptr);
}

}  // namespace

// A welded HE 280 A beam at the HE 280 A column with a haunch under it (L_v 400, θ_v 10°,
// t_fv 13): the haunch flange meets the face over t_fv / cos 10° = 13.200 mm, a band of that
// width reaching from the face into the beam and rising along the flange by 13.200·tan 10° =
// 2.328 mm. At its corner on the face, y_u = y_o + 270 + 400·tan 10°, the lower flange weld
// a = 4 gives two arcs of leg 4·√2 = 5.657 (the beam horizontal: 4 / cos(π/4) for the second
// as well), one up along the face towards the column, one down along the face under the band;
// the haunch flange's own weld a_v = 6 is labelled at the band's face edge.
TEST_F(Joint_Drawing, Welded_Haunch_Flange_Band_At_The_Face) {
  Joint_Rec& j = Haunched(400.0, 10.0);
  Joint_Side_Rec& side = j.geometry.sides[0];
  side.connection_kind = Connection_Welded;
  side.beam.a_v = 6.0;
  const Drawing d = Draw(j, 0, 10.0);
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  const double w = 13.0 / std::cos(10 * Deg);
  const Area* band = nullptr;
  const std::vector<Area> flanges = Areas_Of(d, 30, 30, 255, 26);
  for (const Area& a : flanges)
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - w) < 1e-3) band = &a;
  ASSERT_NE(band, nullptr) << "band " << w << " wide";
  EXPECT_NEAR(band->y_max() - band->y_min(), w + w * std::tan(10 * Deg), 1e-3);
  const double x_f = band->x_min(), y_u = band->y_max();
  // The column's web face ends at the face, the beam's starts there 270 + 70.53 above y_u.
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  ASSERT_NE(Column_Web(webs, 270.0), nullptr);
  EXPECT_NEAR(Column_Web(webs, 270.0)->x_max(), x_f, 1e-3);
  const double r = 4.0 * std::sqrt(2.0);
  const std::vector<Area> arcs = Areas_Of(d, 110, 110, 110, 64);
  auto arc_to = [&](double x1, double y1, double x2, double y2) {
    for (const Area& a : arcs)
      if (a.x.size() == 3 && std::fabs(a.x[0] - x_f) < 1e-3 && std::fabs(a.y[0] - y_u) < 1e-3 &&
          std::fabs(a.x[1] - x1) < 1e-3 && std::fabs(a.y[1] - y1) < 1e-3 && std::fabs(a.x[2] - x2) < 1e-3 &&
          std::fabs(a.y[2] - y2) < 1e-3)
        return true;
    return false;
  };
  EXPECT_TRUE(arc_to(x_f, y_u - r, x_f - r, y_u)) << "quarter arc from up to the column";
  EXPECT_TRUE(arc_to(x_f, y_u + r, x_f + r, y_u)) << "arc from down along the face into the beam";
  ASSERT_EQ(Placed(d, "a6").size(), 1u);
  // The double symbol of orientation 0 at (x_f, y_u − w/2) would have its label at the knee
  // 0.1·u to the right and 0.3·u above, where the flags of the beam's lower flange welds stand:
  // it turns to the left, its leader reaching twice as far (0.2·u left, 0.6·u up).
  // Its label then keeps clear of the lines there, within half a centimetre (50 at 1:10).
  EXPECT_NEAR(Placed(d, "a6")[0].x, x_f - 20.0, 50.0);
  EXPECT_NEAR(Placed(d, "a6")[0].y, y_u - w / 2.0 - 60.0, 50.0);
  EXPECT_LT(Placed(d, "a6")[0].x, x_f);

  // Without a haunch flange there is no band.
  Joint_Rec& plain = Haunched(400.0, 10.0);
  plain.geometry.sides[0].connection_kind = Connection_Welded;
  plain.geometry.sides[0].beam.t_f_v = 0.0;
  const Drawing p = Draw(plain, 0, 10.0);
  for (const Area& a : Areas_Of(p, 30, 30, 255, 26)) EXPECT_GT(std::fabs(a.x_max() - a.x_min() - w), 1e-3);
}

// The welded frame corner on the column head with the same haunch (400 at 10°, flange 13): the
// haunch hangs beside the column's face flange, so its flange ends on that face in the band
// 13/cos 10° wide, its lower corner h_v = 400·tan 10° = 70.53 below the beam's lower edge,
// which the column's top meets.
TEST_F(Joint_Drawing, Welded_Haunch_Flange_Band_On_The_Column_Head) {
  Joint_Rec& j = Haunched(400.0, 10.0);
  j.geometry.kind = Joint_Kind_Frame_Corner;
  j.geometry.sub_kind = 2;
  j.geometry.t_k = 0.0;
  j.geometry.head_plate.t = 0.0;
  j.geometry.sides[0].connection_kind = Connection_Welded;
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  const double w = 13.0 / std::cos(10 * Deg);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const double x_f = column->x_max();
  const Area* band = nullptr;
  const std::vector<Area> flanges = Areas_Of(d, 30, 30, 255, 26);
  for (const Area& a : flanges)
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - w) < 1e-3 && std::fabs(a.x_min() - x_f) < 1e-3) band = &a;
  ASSERT_NE(band, nullptr) << "band " << w << " wide at the column's face";
  EXPECT_NEAR(band->y_max(), column->y_min() + 400.0 * std::tan(10 * Deg), 1e-3);
  EXPECT_NEAR(band->y_max() - band->y_min(), w + w * std::tan(10 * Deg), 1e-3);
  // Across the column head (T-joint) the haunches are drawn as a pair, with no band of this kind.
  j.geometry.kind = Joint_Kind_T_Joint;
  const Drawing t = Elevation(Draw(j, 0, 10.0));
  const std::vector<Area> t_webs = Areas_Of(t, 125, 125, 255, 34);
  const Area* across = Column_Web(t_webs, 270.0);
  ASSERT_NE(across, nullptr);
  for (const Area& a : Areas_Of(t, 30, 30, 255, 26))
    EXPECT_FALSE(a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - w) < 1e-3 &&
                 std::fabs(a.x_min() - across->x_max()) < 1e-3);
}

// The web weld of a welded connection, throat 7 (the flange welds 4), at the middle of the
// beam's depth on the face, y_o + 270/2: a beam-to-column joint leaves it out for a
// full-penetration butt weld and draws it, pointing down (orientation 3: label 0.1·u right and
// 0.3·u below), for a fillet weld; frame corners and T-joints draw it always, turned by the
// side (orientation 0 on the right side: label 0.3·u above).
TEST_F(Joint_Drawing, Web_Weld_Symbol_By_Joint_Form) {
  struct Case {
    const char* what;
    int kind, sub_kind, full_penetration;
    int count;
    double label_dy;  // from the middle of the depth
  };
  const Case cases[] = {
      {"beam-to-column, butt weld", Joint_Kind_Beam_To_Column, 1, 1, 0, 0.0},
      {"beam-to-column, fillet weld", Joint_Kind_Beam_To_Column, 1, 0, 1, 30.0},
      {"frame corner, butt weld", Joint_Kind_Frame_Corner, 1, 1, 1, -30.0},
      {"T-joint, butt weld", Joint_Kind_T_Joint, 1, 1, 1, -30.0},
  };
  for (const Case& c : cases) {
    Joint_Rec& j = Example("sketches");
    j.geometry.kind = c.kind;
    j.geometry.sub_kind = c.sub_kind;
    Joint_Side_Rec& side = j.geometry.sides[0];
    side.connection_kind = Connection_Welded;
    side.full_penetration = c.full_penetration;
    side.welds[1].a = 7.0;
    const Drawing d = Draw(j, 0, 10.0);
    const std::vector<Placed_Text> labels = Placed(d, "a7");
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.count)) << c.what;
    if (c.count == 0) continue;
    // The beam's web face starts at the face x_f and its top is y_o.
    const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
    ASSERT_GE(webs.size(), 2u) << c.what;
    const Area& beam = webs[1];
    EXPECT_NEAR(labels[0].x, beam.x_min() + 10.0, 1e-3) << c.what;
    EXPECT_NEAR(labels[0].y, beam.y_min() + 135.0 + c.label_dy, 1e-3) << c.what;
  }
}

namespace {

// The view's text labels and the text of the dimension labels (record 10) with their points.
std::vector<Placed_Text> Labels_Near(const Drawing& d, const std::string& text, double x, double tolerance) {
  std::vector<Placed_Text> out;
  for (const Placed_Text& t : Placed_Texts(d))
    if (t.text == text && std::fabs(t.x - x) < tolerance) out.push_back(t);
  return out;
}

// The area of the colour whose extents are w × h (within 0.01 mm).
const Area* Sized(const std::vector<Area>& areas, double w, double h) {
  for (const Area& a : areas)
    if (std::fabs(a.x_max() - a.x_min() - w) < 0.01 && std::fabs(a.y_max() - a.y_min() - h) < 0.01) return &a;
  return nullptr;
}

// The profiles drawn in section (flange blue outlines of more than four corners).
std::vector<Area> Sections(const Drawing& d) {
  std::vector<Area> out;
  for (const Area& a : Areas(d))
    if (a.r == 30 && a.g == 30 && a.b == 255 && a.x.size() > 4) out.push_back(a);
  return out;
}

// The example's view "Schnitt A-A" right of the elevation, at 1:10. Behind the cut the HE 280 A
// column, 280 wide (its flange), from the top of the drawing down to its foot; the end plate
// 280 × 370 seen from the front, its top 80 above the beam's; the beam's section 280 × 270; M20
// bolts at the gauge ±(280/2 − e_2 50) = ±90 on the rows 40, 40 + 90 and 40 + 90 + 170 below
// the plate's top, numbered 1, 2, 3 at 280/2 + 0.2·u = 160 left of the view's axis. The chains
// to the right of the view run from edge to edge of the plate: first through the flanges'
// faces, 80 (the beam's top), 13, 270 − 2·13 = 244, 13, 20; then through the rows, 40, 90, 170, 70.
TEST_F(Joint_Drawing, Section_View_Of_An_End_Plate) {
  Joint_Rec& j = Example("sketches");
  const Drawing d = Draw(j, 0, 10.0);
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  const std::vector<Placed_Text> label = Placed(d, "Schnitt A-A");
  ASSERT_EQ(label.size(), 1u);
  const double x_v = label[0].x;
  EXPECT_NEAR(label[0].y, -40.0, 1e-3);
  EXPECT_TRUE(Placed(d, "Schnitt B-B").empty());
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = nullptr;
  for (const Area& a : webs)
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 280.0) < 1e-3 && std::fabs(a.x_min() + 140.0 - x_v) < 1e-3)
      column = &a;
  ASSERT_NE(column, nullptr);
  EXPECT_NEAR(column->y_min(), 0.0, 1e-3);
  // The elevation's column stands left of the face, the view right of the beam's stub.
  const Area* elevation_column = Column_Web(webs, 270.0);
  ASSERT_NE(elevation_column, nullptr);
  EXPECT_GT(column->x_min(), elevation_column->x_max() + 270.0);
  EXPECT_NEAR(column->y_max(), elevation_column->y_max(), 1e-3);
  const std::vector<Area> plates = Areas_Of(d, 72, 69, 126, 43);
  const Area* plate = Sized(plates, 280.0, 370.0);
  ASSERT_NE(plate, nullptr);
  EXPECT_NEAR(plate->x_min(), x_v - 140.0, 1e-3);
  const double top = plate->y_min();
  const std::vector<Area> blue = Sections(d);
  const Area* beam = Sized(blue, 280.0, 270.0);
  ASSERT_NE(beam, nullptr);
  EXPECT_NEAR(beam->y_min(), top + 80.0, 1e-3);
  EXPECT_NEAR(beam->x_min(), x_v - 140.0, 1e-3);
  const double rows[3] = {top + 40.0, top + 130.0, top + 300.0};
  for (int r = 0; r < 3; ++r) {
    const std::vector<Placed_Text> n = Labels_Near(d, std::to_string(r + 1), x_v - 160.0, 1e-3);
    ASSERT_EQ(n.size(), 1u) << "row " << r + 1;
    EXPECT_NEAR(n[0].y, rows[r], 1e-3) << "row " << r + 1;
  }
  // Bolts seen end-on (the bolt front colour) on the gauge lines at the rows' levels.
  int bolts = 0;
  const std::vector<Area> fronts = Areas_Of(d, 30, 150, 30, 59);
  for (const Area& a : fronts) {
    const double cx = (a.x_min() + a.x_max()) / 2.0, cy = (a.y_min() + a.y_max()) / 2.0;
    if (std::fabs(std::fabs(cx - x_v) - 90.0) > 1e-3) continue;
    ++bolts;
    EXPECT_TRUE(std::fabs(cy - rows[0]) < 1e-3 || std::fabs(cy - rows[1]) < 1e-3 || std::fabs(cy - rows[2]) < 1e-3);
  }
  EXPECT_GE(bolts, 6);
  // The chain's pieces, labelled at their middles (short ones staggered beside the line, and
  // slid along it, by up to 0.45 cm, where a tick of the next chain would strike them).
  struct Piece {
    const char* text;
    double middle;
  };
  const Piece pieces[] = {{"13", 86.5}, {"244", 215.0}, {"13", 343.5}, {"90", 85.0}, {"170", 215.0}};
  for (const Piece& p : pieces) {
    bool found = false;
    for (const Placed_Text& t : Placed_Texts(d))
      found = found || (t.text == p.text && t.x > x_v + 100.0 && std::fabs(t.y - (top + p.middle)) < 45.0);
    EXPECT_TRUE(found) << p.text << " at " << p.middle;
  }

}

// The chain below the view: an end plate narrower than the column's flange (200 of 280) is
// placed in it by 40, 200, 40; one as wide as the flange gives the column's web (t_w 8) there.
// The second line carries the flange's width 280 in both.
TEST_F(Joint_Drawing, Section_View_Chain_Below) {
  Joint_Rec& j = Example("sketches");
  const Drawing wide = Draw(j, 0, 10.0);
  Joint_Rec& n = Example("sketches");
  n.geometry.sides[0].end_plate.b = 200.0;
  n.geometry.sides[0].e_2 = 50.0;
  const Drawing narrow = Draw(n, 0, 10.0);
  // A label below the drawing whose dimension has its middle at x_v + x (a label placed
  // outside its short dimension stands within 30 mm of it).
  auto below = [](const Drawing& d, const char* text, double x, double tolerance = 1e-3) {
    const double x_v = Placed(d, "Schnitt A-A")[0].x;
    int found = 0;
    for (const Placed_Text& t : Placed_Texts(d))
      if (t.text == text && std::fabs(t.x - (x_v + x)) < tolerance && t.y > 0.0) ++found;
    return found;
  };
  EXPECT_EQ(below(narrow, "40", -120.0), 1);
  EXPECT_EQ(below(narrow, "200", 0.0), 1);
  EXPECT_EQ(below(narrow, "40", 120.0), 1);
  EXPECT_EQ(below(wide, "8", 0.0, 30.0), 1);
  EXPECT_EQ(below(wide, "280", 0.0), 1);
  EXPECT_EQ(below(narrow, "280", 0.0), 1);
}

// The column behind the cut of a frame corner on the column head: the example's beam (HE 280 A,
// 270 deep) lies on the end plate 280 wide, cut across 20 thick right under the beam; under the
// plate the column's face flange (the right side's: the profile's lower flange, set to 18 here
// against 13 for the other) stands as a band 280 (the flange width B) by 18, from the beam's top
// + 270 + 20 = +290 to +308. A frame corner with the column face as connection plane and a
// beam-to-column joint have no such band.
TEST_F(Joint_Drawing, Section_View_Column_Flange_Band_On_The_Column_Head) {
  struct Case {
    const char* what;
    int kind, sub_kind;
    bool band;
  };
  const Case cases[] = {
      {"frame corner on the column head", Joint_Kind_Frame_Corner, 2, true},
      {"frame corner at the column face", Joint_Kind_Frame_Corner, 1, false},
      {"beam to column", Joint_Kind_Beam_To_Column, 1, false},
  };
  for (const Case& c : cases) {
    Joint_Rec& j = Example("sketches");
    j.geometry.kind = c.kind;
    j.geometry.sub_kind = c.sub_kind;
    j.geometry.sides[0].stiffener_orientation = 1;
    j.geometry.t_k = 0.0;
    j.geometry.column.t_fu = 18.0;
    const Drawing d = Draw(j, 0, 10.0);
    ASSERT_DOUBLE_EQ(d.result, 100.0) << c.what;
    const std::vector<Placed_Text> label = Placed(d, "Schnitt A-A");
    ASSERT_EQ(label.size(), 1u) << c.what;
    const double x_v = label[0].x;
    std::vector<Area> bands;
    for (const Area& a : Areas_Of(d, 30, 30, 255, 26))
      if (a.x.size() == 4 && std::fabs(a.x_min() - (x_v - 140.0)) < 1e-3 && std::fabs(a.x_max() - (x_v + 140.0)) < 1e-3)
        bands.push_back(a);
    if (!c.band) {
      EXPECT_TRUE(bands.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(bands.size(), 1u) << c.what;
    const std::vector<Area> sections = Sections(d);
    const Area* beam = nullptr;
    for (const Area& a : sections)
      if (std::fabs(a.x_min() - (x_v - 140.0)) < 1e-3 && std::fabs(a.y_max() - a.y_min() - 270.0) < 0.01) beam = &a;
    ASSERT_NE(beam, nullptr) << c.what;
    EXPECT_NEAR(bands[0].y_min(), beam->y_min() + 290.0, 1e-3) << c.what;
    EXPECT_NEAR(bands[0].y_max(), beam->y_min() + 308.0, 1e-3) << c.what;
  }
}

// The rows' numbers are the verification's: a zero pitch ends them, rows whose flags are
// cleared are not numbered, a single row is "1".
TEST_F(Joint_Drawing, Section_View_Row_Numbers) {
  struct Case {
    const char* what;
    int rows;
    double second_pitch;
    int flag;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {"three rows", 3, 170.0, 1, {"1", "2", "3"}},
      {"the second pitch 0", 3, 0.0, 1, {"1", "2"}},
      {"flags cleared", 3, 170.0, 0, {}},
      {"one row", 1, 170.0, 1, {"1"}},
  };
  for (const Case& c : cases) {
    Joint_Rec& j = Example("sketches");
    Joint_Side_Rec& s = j.geometry.sides[0];
    s.n_bolt_rows = c.rows;
    s.pitch[1] = c.second_pitch;
    for (int& f : s.row_flags) f = c.flag;
    const Drawing d = Draw(j, 0, 10.0);
    const double x = Placed(d, "Schnitt A-A")[0].x - 160.0;
    std::vector<std::string> got;
    for (const Placed_Text& t : Placed_Texts(d))
      if (std::fabs(t.x - x) < 1e-3) got.push_back(t.text);
    EXPECT_EQ(got, c.numbers) << c.what;
  }
}

// A two-sided joint drawn whole has "Schnitt A-A" right of its column and "Schnitt B-B" left of
// it; each side drawn alone shows its own view.
TEST_F(Joint_Drawing, Section_Views_Of_Both_Sides) {
  Joint_Rec& j = Example("two_sided");
  j.geometry.side = Joint_Side_Both;
  j.geometry.sides[1] = j.geometry.sides[0];
  const Drawing whole = Draw(j, 2, 0.0);
  ASSERT_EQ(Placed(whole, "Schnitt A-A").size(), 1u);
  ASSERT_EQ(Placed(whole, "Schnitt B-B").size(), 1u);
  const std::vector<Area> webs = Areas_Of(whole, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, j.geometry.column.h);
  ASSERT_NE(column, nullptr);
  EXPECT_GT(Placed(whole, "Schnitt A-A")[0].x, column->x_max());
  EXPECT_LT(Placed(whole, "Schnitt B-B")[0].x, column->x_min());
  const Drawing right = Draw(j, 0, 0.0), left = Draw(j, 1, 0.0);
  EXPECT_EQ(Placed(right, "Schnitt A-A").size(), 1u);
  EXPECT_TRUE(Placed(right, "Schnitt B-B").empty());
  EXPECT_EQ(Placed(left, "Schnitt B-B").size(), 1u);
  EXPECT_TRUE(Placed(left, "Schnitt A-A").empty());
}

// Splice plates on two IPE 300 (flange 150 × 10.7, web 7.1, axis 150 below the top): equal
// halves give one section "Schnitt A-A": the top set's outer plate 150 × 12 on the stack's top,
// the beam below it, the web plates 8 × 200 against both faces of the web, centred on the
// beam's axis 12 + 150 below the stack's top, the bottom plate under the beam. An offset of
// the beams makes the halves differ: "Träger links" and, right of it, "Träger rechts" in blue
// 0.6·u above the drawing.
TEST_F(Joint_Drawing, Section_Views_Of_Splice_Plates) {
  const Drawing equal = Draw(Splice_Plates(0.0, 400.0, false), 0, 10.0);
  ASSERT_EQ(Placed(equal, "Schnitt A-A").size(), 1u);
  EXPECT_TRUE(Placed(equal, "Träger links"_cp).empty());
  const double x_s = Placed(equal, "Schnitt A-A")[0].x;
  const std::vector<Area> plates = Areas_Of(equal, 72, 69, 126, 43);
  const Area* top = nullptr;
  for (const Area& a : plates)
    if (std::fabs(a.x_min() - (x_s - 75.0)) < 1e-3 && std::fabs(a.x_max() - a.x_min() - 150.0) < 1e-3 &&
        std::fabs(a.y_max() - a.y_min() - 12.0) < 1e-3 && (!top || a.y_min() < top->y_min()))
      top = &a;
  ASSERT_NE(top, nullptr);
  const double y_v = top->y_min();
  int web_plates = 0;
  for (const Area& a : plates)
    if (std::fabs(a.x_max() - a.x_min() - 8.0) < 1e-3 && std::fabs(a.y_max() - a.y_min() - 200.0) < 1e-3) {
      ++web_plates;
      EXPECT_NEAR(std::fabs((a.x_min() + a.x_max()) / 2.0 - x_s), 3.55 + 4.0, 1e-3);
      EXPECT_NEAR((a.y_min() + a.y_max()) / 2.0, y_v + 12.0 + 150.0, 1e-3);
    }
  EXPECT_EQ(web_plates, 2);
  bool bottom = false;
  for (const Area& a : plates)
    bottom = bottom || (std::fabs(a.x_max() - a.x_min() - 150.0) < 1e-3 && std::fabs(a.y_min() - (y_v + 312.0)) < 1e-3);
  EXPECT_TRUE(bottom);

  const Drawing differ = Draw(Splice_Plates(20.0, 400.0, false), 0, 10.0);
  EXPECT_TRUE(Placed(differ, "Schnitt A-A").empty());
  const std::vector<Placed_Text> left = Placed(differ, "Träger links"_cp), right = Placed(differ, "Träger rechts"_cp);
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_GT(right[0].x, left[0].x);
  EXPECT_NEAR(left[0].y, -60.0, 1e-3);
}

// The example's drawing at 1:10 with its view "Schnitt A-A": the view's axis and the top of the
// HE 280 A beam's section (280 × 270) in it.
struct Viewed {
  Drawing d;
  double x_v = 0, beam_top = 0;
  bool has_beam = false;
};

Viewed View_At_Ten(const Joint_Rec& j) {
  Viewed v;
  v.d = Draw(j, 0, 10.0);
  v.x_v = Placed(v.d, "Schnitt A-A")[0].x;
  const std::vector<Area> blue = Sections(v.d);
  const Area* beam = Sized(blue, 280.0, 270.0);
  v.has_beam = beam != nullptr;
  if (beam) v.beam_top = beam->y_min();
  return v;
}

// The column's plates in the view of the example: transverse stiffeners 12 thick at the beam's
// flanges (their centres 13/2 below the beam's top and above its lower edge), each as wide as
// the column's outstand beside its web, (280 − 8)/2 = 136, on both sides of the web (8 thick);
// in plate colours, so that they stand beyond the end plate where the column is wider.
TEST_F(Joint_Drawing, Section_View_Column_Stiffeners) {
  Joint_Rec& j = Example("sketches");
  j.geometry.column_stiffeners = 1;
  j.geometry.column_stiffener.t = 12.0;
  j.geometry.column_stiffener.b = 0.0;
  const Viewed v = View_At_Ten(j);
  ASSERT_TRUE(v.has_beam);
  std::vector<std::pair<double, double>> found;
  for (const Area& a : Areas_Of(v.d, 224, 224, 224, 26))
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 136.0) < 1e-3 && std::fabs(a.y_max() - a.y_min() - 12.0) < 1e-3)
      found.push_back({a.x_min() - v.x_v, (a.y_min() + a.y_max()) / 2.0 - v.beam_top});
  std::sort(found.begin(), found.end());
  const std::vector<std::pair<double, double>> expected = {{-140.0, 6.5}, {-140.0, 263.5}, {4.0, 6.5}, {4.0, 263.5}};
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i].first, expected[i].first, 1e-3) << i;
    EXPECT_NEAR(found[i].second, expected[i].second, 1e-3) << i;
  }
  // A welded frame corner at the column's face (variant 1) shows the column's head plate,
  // 300 × 15, on the column's top, which the beam's upper edge continues.
  Joint_Rec& corner = Example("sketches");
  corner.geometry.kind = Joint_Kind_Frame_Corner;
  corner.geometry.sub_kind = 1;
  corner.geometry.sides[0].connection_kind = Connection_Welded;
  corner.geometry.head_plate.t = 15.0;
  corner.geometry.head_plate.b = 300.0;
  const Viewed c = View_At_Ten(corner);
  ASSERT_TRUE(c.has_beam);
  const std::vector<Area> c_plates = Areas_Of(c.d, 224, 224, 224, 26);
  const Area* head = nullptr;
  for (const Area& a : c_plates)
    if (a.x.size() == 4 && std::fabs(a.x_max() - a.x_min() - 300.0) < 1e-3 && std::fabs(a.x_min() - (c.x_v - 150.0)) < 1e-3)
      head = &a;
  ASSERT_NE(head, nullptr);
  EXPECT_NEAR(head->y_max() - head->y_min(), 15.0, 1e-3);
  EXPECT_NEAR(head->y_min(), c.beam_top, 1e-3);
}

// The cleat example's view numbers the row through the column flange on each cleat (one row a
// cleat, the verification's row 1 on whichever cleat is in tension): L 120 × 12 legs with the
// bolt 60 from their ends, so the rows stand 120 − 60 = 60 above the IPE 300's top edge and 60
// below its lower edge, each "1", at 170/2 + 0.2·u = 105 left of the view's axis (1:10).
TEST_F(Joint_Drawing, Section_View_Numbers_The_Cleat_Rows) {
  Joint_Rec& j = Example("flange_cleat");
  const Joint_Side_Rec& side = j.geometry.sides[0];
  ASSERT_EQ(side.connection_kind, Connection_Flange_Cleats);
  ASSERT_NEAR(side.flange_cleat.b_fo, 120.0, 1e-9);
  ASSERT_NEAR(side.e_o, 60.0, 1e-9);
  ASSERT_NEAR(side.b_a, 170.0, 1e-9);
  const Drawing d = Draw(j, 0, 10.0);
  ASSERT_DOUBLE_EQ(d.result, 100.0);
  const double x_v = Placed(d, "Schnitt A-A")[0].x;
  const std::vector<Area> blue = Sections(d);
  const Area* beam = Sized(blue, 150.0, 300.0);
  ASSERT_NE(beam, nullptr);
  // The rows through the beam flange, 2 and 3 as the cleat detail numbers them, seen end on
  // one behind the other: "2, 3" level with the middle of each cleat's 12 mm leg on the flange,
  // ending 0.1 cm (10 mm at 1:10) left of the wider of cleat (170) and flange (150).
  ASSERT_NEAR(side.flange_cleat.t_w, 12.0, 1e-5);
  ASSERT_EQ(side.n_t, 2);
  const struct {
    const char* number;
    double x, y;
  } rows[] = {{"1", x_v - 105.0, beam->y_min() - 60.0},
              {"1", x_v - 105.0, beam->y_max() + 60.0},
              {"2, 3", x_v - 95.0, beam->y_min() - 6.0},
              {"2, 3", x_v - 95.0, beam->y_max() + 6.0}};
  for (const auto& r : rows) {
    bool at = false;
    for (const Placed_Text& t : Placed(d, r.number))
      at = at || (std::fabs(t.x - r.x) < 1e-3 && std::fabs(t.y - r.y) < 1e-3);
    EXPECT_TRUE(at) << r.number << " at " << r.y;
  }
}

// The mitred corner's view cuts the beam along the mitre: the HE 280 A beam horizontal at the
// HE 280 A column has its mitre at γ = atan(270/270) = 45°, so its depth in the view is
// 270 / cos(90° − 45°) = 381.84 and its flanges 13 / cos 45° = 18.38; no column stands behind.
TEST_F(Joint_Drawing, Section_View_Of_The_Mitred_Corner) {
  Joint_Rec& j = Example("sketches");
  j.geometry.kind = Joint_Kind_Frame_Corner;
  j.geometry.sub_kind = 3;
  const Drawing d = Draw(j, 0, 10.0);
  const double x_v = Placed(d, "Schnitt A-A")[0].x;
  const std::vector<Area> blue = Sections(d);
  const Area* cut = Sized(blue, 280.0, 270.0 / std::cos(45 * Deg));
  ASSERT_NE(cut, nullptr);
  EXPECT_NEAR(cut->x_min(), x_v - 140.0, 1e-3);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  for (const Area& a : webs) {
    if (a.x.size() != 4) continue;
    EXPECT_GT(std::fabs(a.x_min() - (x_v - 140.0)), 1e-3) << "no column behind the cut";
  }
}

// Plates on and under the beam in the views of frame corners: on the column head (variant 2)
// the end plate lies under the beam, cut across 280 wide and 20 thick below its 270 deep
// section; a bolted corner at the column's face (variant 1) with a tension strap 15 thick and
// 200 wide has the strap on the beam's top, its bolts at ±(200/2 − e_z2 40) = ±60. At a
// haunched beam's end (400 at 10°) the end plate stands at the face: it is seen from the front
// (280 × 370, 80 above the beam), not cut across.
TEST_F(Joint_Drawing, Section_View_Plates_On_And_Under_The_Beam) {
  struct Case {
    const char* what;
    int kind, sub_kind, strap;
    int r, g, b, colour;  // the plate's colours
    double w, h;
    bool under, haunched;
  };
  const Case cases[] = {
      {"end plate under the beam", Joint_Kind_Frame_Corner, 2, 0, 72, 69, 126, 43, 280.0, 20.0, true, false},
      {"tension strap on the beam", Joint_Kind_Frame_Corner, 1, 1, 224, 224, 224, 26, 200.0, 15.0, false, false},
      {"end plate at a haunched beam end", Joint_Kind_Beam_To_Column, 0, 0, 72, 69, 126, 43, 280.0, 370.0, false, true},
  };
  for (const Case& c : cases) {
    Joint_Rec& j = c.haunched ? Haunched(400.0, 10.0) : Example("sketches");
    Joint_Geometry_Rec& g = j.geometry;
    g.kind = c.kind;
    g.sub_kind = c.sub_kind;
    g.t_k = c.strap ? 15.0 : 0.0;
    g.tension_plate = c.strap;
    g.b_z = 200.0;
    g.e_z2 = 40.0;
    g.tension_plate_rows = 1;
    g.tension_plate_bolts = g.sides[0].bolts;
    const Drawing d = Draw(j, 0, 10.0);
    const double x_v = Placed(d, "Schnitt A-A")[0].x;
    const std::vector<Area> plates = Areas_Of(d, c.r, c.g, c.b, c.colour);
    const Area* plate = Sized(plates, c.w, c.h);
    ASSERT_NE(plate, nullptr) << c.what;
    EXPECT_NEAR(plate->x_min(), x_v - c.w / 2.0, 1e-3) << c.what;
    const std::vector<Area> blue = Sections(d);
    const Area* beam = Sized(blue, 280.0, 270.0);
    ASSERT_NE(beam, nullptr) << c.what;
    if (c.haunched) {
      EXPECT_NEAR(plate->y_min(), beam->y_min() - 80.0, 1e-3) << c.what;
      EXPECT_EQ(Sized(plates, 280.0, 20.0), nullptr) << c.what;
    } else if (c.under) {
      EXPECT_NEAR(plate->y_min(), beam->y_max(), 1e-3) << c.what;
    } else {
      EXPECT_NEAR(plate->y_max(), beam->y_min(), 1e-3) << c.what;
    }
    if (!c.strap) continue;
    int at_gauge = 0;
    const std::vector<Area> bolts = Areas_Of(d, 30, 150, 30, 59);
    for (const Area& a : bolts)
      if (std::fabs(std::fabs((a.x_min() + a.x_max()) / 2.0 - x_v) - 60.0) < 1e-3 && a.y_min() < plate->y_min())
        ++at_gauge;
    EXPECT_GE(at_gauge, 2) << c.what;
  }
}

// A haunched rolled beam: its section and under it the haunch's T-part, as deep as the haunch
// at the face (400·tan 10° = 70.53) and as wide as the beam's flange (280, the haunch's own
// flange width not given).
// A haunch welded under the beam leaves the beam's lower flange (HE 280 A: 13 thick) whole: its
// band runs from the beam's start at the end plate over the haunch's 400 and beyond; the beam
// depth stays 270 above it. Schnitt A-A shows the end plate from the front with its bolts on
// the gauge lines (280/2 − 50 = 90 from the view's axis), the three rows numbered beside it.
TEST_F(Joint_Drawing, Haunched_Beam_Keeps_Its_Lower_Flange_And_Its_End_Plate_In_The_View) {
  Joint_Rec& j = Haunched(400.0, 10.0);
  const Drawing d = Draw(j, 0, 10.0);
  const std::vector<Area> webs = Areas_Of(d, 125, 125, 255, 34);
  const Area* column = Column_Web(webs, 270.0);
  ASSERT_NE(column, nullptr);
  const double x_b = column->x_max() + 20.0;  // the beam's start at the end plate's face
  bool lower_flange = false;
  for (const Area& a : Areas_Of(d, 30, 30, 255, 26))
    lower_flange |= a.x.size() == 4 && std::fabs(a.x_min() - x_b) < 1e-3 && a.x_max() > x_b + 400.0 &&
                    std::fabs(a.y_max() - a.y_min() - 13.0) < 1e-3;
  EXPECT_TRUE(lower_flange) << "the beam's lower flange band over the haunched length";
  const double x_v = Placed(d, "Schnitt A-A")[0].x;
  int bolts = 0;
  for (const Area& a : Areas_Of(d, 30, 150, 30, 59)) {
    const double cx = (a.x_min() + a.x_max()) / 2.0;
    if (std::fabs(std::fabs(cx - x_v) - 90.0) < 1e-3 && a.x_max() - a.x_min() < 60.0) ++bolts;
  }
  EXPECT_GE(bolts, 6) << "the end plate's bolts in the view";
  for (const char* n : {"1", "2", "3"}) EXPECT_FALSE(Labels_Near(d, n, x_v - 160.0, 1e-3).empty()) << n;
}

TEST_F(Joint_Drawing, Section_View_Of_A_Rolled_Haunch) {
  Joint_Rec& j = Haunched(400.0, 10.0);
  ASSERT_TRUE(j.geometry.sides[0].beam.profile.rolled);
  const Drawing d = Draw(j, 0, 10.0);
  const double x_v = Placed(d, "Schnitt A-A")[0].x;
  std::vector<Area> blue;
  for (const Area& a : Sections(d))
    if (std::fabs(a.x_min() - (x_v - 140.0)) < 1e-3) blue.push_back(a);
  const Area* beam = Sized(blue, 280.0, 270.0);
  const Area* part = Sized(blue, 280.0, 400.0 * std::tan(10 * Deg));
  ASSERT_NE(beam, nullptr);
  ASSERT_NE(part, nullptr);
  EXPECT_NEAR(part->y_min(), beam->y_max(), 1e-3);
}

}  // namespace

namespace {

// A web splice of two flat bars 100 × 10 (no flange sets): below the drawing, left of the gap
// of 10, the left half's bolts from the beam's end: the inner column at 400/2 − 50 − 70 = 80
// from the splice plane, so 80 − 10/2 = 75 from the beam's end, the pitch 70 and the end
// distance 50 to the plate's end; the plate's length 400 above the drawing.
TEST_F(Joint_Drawing, Flat_Bar_Web_Splice_Chain) {
  Joint_Rec& j = Splice_Plates(0.0, 400.0, false);
  for (Joint_Side_Rec& s : j.geometry.sides) {
    ASSERT_EQ(Set_Default_Profile_Flat_100x10(&s.beam.profile), 0);
    s.beam.conn_profile = s.beam.profile;
  }
  j.geometry.splice_sets[0].has_plates = j.geometry.splice_sets[2].has_plates = 0;
  j.geometry.splice_sets[1].outer_plate.b = 80.0;
  for (Splice_Bolt_Pattern_Rec* p : {&j.geometry.splice_sets[1].bolts_left, &j.geometry.splice_sets[1].bolts_right}) {
    p->n_r2 = 1;
    p->e2 = 40.0;
  }
  const Drawing d = Elevation(Draw(j, 0, 10.0));
  ASSERT_GT(d.result, 0.0);
  for (const char* t : {"75", "70", "50"}) {
    const std::vector<Placed_Text> labels = Placed(d, t);
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const Placed_Text& p) { return p.y > 0.0; }), 1) << t;
  }
  const std::vector<Placed_Text> length = Placed(d, "400");
  ASSERT_EQ(length.size(), 1u);
  EXPECT_LT(length[0].y, 0.0);
  // I-beams spliced the same way get no such chain.
  const Drawing beams = Elevation(Draw(Splice_Plates(0.0, 400.0, false), 0, 10.0));
  EXPECT_TRUE(Placed(beams, "75").empty());
}

}  // namespace
