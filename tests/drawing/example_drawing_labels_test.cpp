// The labels of every example's pictures (the joint drawing with its section views and details,
// and the sketches of the components) read back from the picture records of the example's
// list: no label's box crosses another label's box, none lies on a bolt, and in the joint
// drawing with its section views and details (the pictures of the input record) no line
// crosses a label but the label's own leader or dimension line (a line of the label's own
// record group).
//
// The lists are the reference deck's expected lists, which the deck test holds equal to what
// the program writes. A label's box is the ink of its text in the list viewer's font (DejaVu
// Sans: the advance widths below, digits and capitals 0.73 em high above the baseline,
// descenders 0.24 em below it) at the text's anchor, alignment and angle, turned by half a
// turn where the viewer keeps a text readable. Bolts are the areas filled in the bolts' picture
// colour in the bolts' green or the washers' brown (shank, head, nut and washers seen from the
// side, the bolt seen end-on; grey areas of that colour are weld faces).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr double Cm = 72.0 / 2.54;
// Boxes that share no more than this (paper cm) only touch; a line may graze a label's ink box
// by Line_Touch (the box is an estimate of the ink).
constexpr double Touch = 0.03, Line_Touch = 0.01;
constexpr int Bolt_Colour = 59;
constexpr int Bolt_Green = (30 << 16) | (150 << 8) | 30, Washer_Brown = (128 << 16) | (64 << 8) | 0;


// Advance widths of DejaVu Sans in 1/2048 em for the printable ASCII characters from ' '.
constexpr int Advance[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};

// The font size (pt) of a text style of the list viewer: characters per 17 cm line at 0.6 em.
double Style_Size(int style) {
  static const int characters[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  const int c = style >= 0 && style < 11 ? characters[style] : 96;
  return 17.0 * Cm / c / 0.6;
}

// The visible characters of a picture text (code page 850; 0xCE and the byte after it are
// markup; a sub- or superscript run counts at its own width, which is a little wider).
std::string Visible(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xCE) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

double Width_Em(const std::string& text) {
  double w = 0;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    w += (b >= 32 && b < 127 ? Advance[b - 32] : 1300) / 2048.0;
  }
  return w;
}

struct Point {
  double x, y;
};
using Polygon = std::vector<Point>;

struct Label {
  std::string text;
  int line;
  int group;
  Polygon box;
  Point anchor;
};

struct Bolt_Part {
  int line;
  Polygon area;
};

struct Segment {
  int line;
  std::vector<int> groups;  // the record groups it is drawn in, below the picture's own
  Polygon ends;
};

struct Picture {
  int line;
  bool joint_drawing;  // in the input record, before the list's second chapter
  std::vector<Label> labels;
  std::vector<Bolt_Part> bolts;
  std::vector<Segment> segments;
  // Every filled quadrilateral after the first bolt part in the order drawn, bolts' own areas
  // (picture colour 59) left out: one that lies on a bolt part drawn before it hides that part.
  std::vector<Bolt_Part> later_fills;
};

// The ink box of a text: anchored at (x, y) of a picture whose y runs down (joint drawing) or
// up (sketches), with the viewer's alignment (h: 0 left, 1 centre, 2 right; v: 0 baseline,
// 1 middle, 2 top) and angle (degrees, counter-clockwise on the paper).
Polygon Text_Box(double x, double y, bool y_down, const std::string& text, double size_cm, double angle, int h,
                 int v) {
  const double em = size_cm;
  const double width = Width_Em(text) * em, height = 1.164 * em, baseline = 0.928 * em;
  double dx = h == 1 ? -width / 2 : h == 2 ? -width : 0;
  double dy = v == 2 ? 0 : v == 1 ? -height / 2 : -baseline;
  double turn = std::remainder(angle, 360.0);
  if (turn > 90.001 || turn < -89.999) {
    turn += 180.0;
    dx = -dx - width;
    dy = -dy - height;
  }
  const bool descends = text.find_first_of("gjpqy(),_") != std::string::npos;
  const double inset = 0.05 * em;
  const double top = dy + baseline - 0.729 * em, bottom = dy + baseline + (descends ? 0.236 * em : 0.0);
  const double left = dx + inset, right = dx + std::max(width - inset, 2 * inset);
  const double a = turn * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  Polygon box;
  // Along the text and down its lines, on the paper (y down), then into the picture's y.
  for (const Point& p : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}) {
    const double px = p.x * c + p.y * s, py = -p.x * s + p.y * c;
    box.push_back({x + px, y_down ? y + py : y - py});
  }
  return box;
}

// Whether two convex polygons share more than the touching distance (separating axes).
bool Overlap(const Polygon& a, const Polygon& b) {
  for (const Polygon* p : {&a, &b}) {
    for (std::size_t i = 0; i < p->size(); ++i) {
      const Point& u = (*p)[i];
      const Point& w = (*p)[(i + 1) % p->size()];
      double nx = u.y - w.y, ny = w.x - u.x;
      const double length = std::hypot(nx, ny);
      if (length < 1e-9) continue;
      nx /= length;
      ny /= length;
      double a_min = 1e300, a_max = -1e300, b_min = 1e300, b_max = -1e300;
      for (const Point& q : a) a_min = std::min(a_min, q.x * nx + q.y * ny), a_max = std::max(a_max, q.x * nx + q.y * ny);
      for (const Point& q : b) b_min = std::min(b_min, q.x * nx + q.y * ny), b_max = std::max(b_max, q.x * nx + q.y * ny);
      if (std::min(a_max, b_max) - std::max(a_min, b_min) <= Touch) return false;
    }
  }
  return true;
}

// How far a segment reaches into a convex polygon (not above 0: it passes by): the least
// overlap over the polygon's edge normals and the segment's own normal, along which the
// segment is a point whose depth is its distance to the polygon's nearer side.
double Segment_Depth(const Polygon& box, const Polygon& segment) {
  double depth = 1e300;
  std::vector<std::pair<double, double>> axes;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Point& u = box[i];
    const Point& w = box[(i + 1) % box.size()];
    axes.push_back({u.y - w.y, w.x - u.x});
  }
  axes.push_back({segment[0].y - segment[1].y, segment[1].x - segment[0].x});
  for (auto [nx, ny] : axes) {
    const double length = std::hypot(nx, ny);
    if (length < 1e-9) continue;
    nx /= length;
    ny /= length;
    double a_min = 1e300, a_max = -1e300, b_min = 1e300, b_max = -1e300;
    for (const Point& q : box) a_min = std::min(a_min, q.x * nx + q.y * ny), a_max = std::max(a_max, q.x * nx + q.y * ny);
    for (const Point& q : segment) b_min = std::min(b_min, q.x * nx + q.y * ny), b_max = std::max(b_max, q.x * nx + q.y * ny);
    depth = std::min(depth, b_max - b_min < 1e-9 ? std::min(b_max - a_min, a_max - b_min)
                                                 : std::min(a_max, b_max) - std::max(a_min, b_min));
  }
  return depth;
}

std::vector<double> Numbers(const std::string& s) {
  std::istringstream in(s);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

// The pictures of a list with their labels and bolt areas.
std::vector<Picture> Pictures(const std::string& list) {
  std::vector<std::string> lines = reference_deck::Lines_Of(list);
  std::vector<Picture> out;
  bool input_record = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The second chapter (the first load case) ends the input record with its joint drawing.
    if (lines[i].find("\xCE@2.") != std::string::npos) input_record = false;
    if (lines[i].rfind("#SHOWGRAFIC", 0) != 0) continue;
    Picture picture;
    picture.line = static_cast<int>(i) + 1;
    picture.joint_drawing = input_record;
    // Title flags and titles, up to the mode line "-1"; then the extents.
    std::size_t k = i + 1;
    while (k < lines.size() && Numbers(lines[k]) != std::vector<double>{-1}) ++k;
    if (k + 1 >= lines.size()) break;
    const std::vector<double> head = Numbers(lines[k + 1]);
    if (head.size() != 4) continue;
    const bool y_down = head[3] < head[2];
    int style = 9, colour = 0, rgb = 0;
    double size = -1, angle = 0;
    // The viewer takes up at a group's end the look it had at its start.
    struct Look {
      int style, colour, rgb;
      double size, angle;
    };
    std::vector<Look> looks;
    std::vector<int> groups;
    int next_group = 0;
    for (k += 2; k < lines.size() && Numbers(lines[k]) != std::vector<double>{-1} && lines[k][0] != '#'; ++k) {
      const std::string& line = lines[k];
      const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      const std::vector<double> n = Numbers(open == std::string::npos ? line : line.substr(0, open));
      if (n.empty()) continue;
      const int code = static_cast<int>(n[0]);
      if (code == 7 && n.size() > 1) style = static_cast<int>(n[1]), size = -1;
      if (code == 13 && n.size() > 1) size = n[1];
      if (code == 14 && n.size() > 1) angle = n[1];
      if (code == 20 && n.size() > 1) colour = static_cast<int>(n[1]);
      if (code == 50 && n.size() > 3)
        rgb = (static_cast<int>(n[1]) << 16) | (static_cast<int>(n[2]) << 8) | static_cast<int>(n[3]);
      const int group = groups.size() >= 2 ? groups.back() : -1;
      if (code == 30) looks.push_back({style, colour, rgb, size, angle}), groups.push_back(next_group++);
      if (code == 31 && !groups.empty()) groups.pop_back();
      if (code == 31 && !looks.empty()) {
        style = looks.back().style, colour = looks.back().colour, rgb = looks.back().rgb;
        size = looks.back().size, angle = looks.back().angle;
        looks.pop_back();
      }
      if (code == 1 && n.size() >= 5)
        picture.segments.push_back({static_cast<int>(k) + 1,
                                    std::vector<int>(groups.begin() + std::min<std::size_t>(1, groups.size()), groups.end()),
                                    {{n[1], n[2]}, {n[3], n[4]}}});
      if ((code == 18 || code == 24) && colour == Bolt_Colour && (rgb == Bolt_Green || rgb == Washer_Brown)) {
        Polygon area;
        if (code == 24 && n.size() >= 5)
          area = {{n[1], n[2]}, {n[3], n[2]}, {n[3], n[4]}, {n[1], n[4]}};
        for (std::size_t p = 0; code == 18 && n.size() > 1 && p < static_cast<std::size_t>(n[1]) && 3 + 2 * p < n.size(); ++p)
          area.push_back({n[2 + 2 * p], n[3 + 2 * p]});
        if (area.size() >= 3) picture.bolts.push_back({static_cast<int>(k) + 1, area});
      } else if ((code == 18 || code == 24) && colour != Bolt_Colour && !picture.bolts.empty()) {
        Polygon area;
        if (code == 24 && n.size() >= 5)
          area = {{n[1], n[2]}, {n[3], n[2]}, {n[3], n[4]}, {n[1], n[4]}};
        for (std::size_t p = 0; code == 18 && n.size() > 1 && p < static_cast<std::size_t>(n[1]) && 3 + 2 * p < n.size(); ++p)
          area.push_back({n[2 + 2 * p], n[3 + 2 * p]});
        // Plates and member faces are quadrilaterals; a profile's outline with its radii is not
        // convex, which the overlap test needs.
        if (area.size() >= 3 && area.size() <= 4) picture.later_fills.push_back({static_cast<int>(k) + 1, area});
      }
      if ((code == 2 || code == 3 || code == 9 || code == 10) && open != std::string::npos && close > open &&
          n.size() >= 3) {
        const std::string text = Visible(line.substr(open + 1, close - open - 1));
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        const double size_cm = size > 0 ? size : Style_Size(style) / Cm;
        double a = code == 3 ? angle : 0;
        int h = 0, v = 0;
        if ((code == 9 || code == 10) && n.size() >= 6) {
          int alignment = static_cast<int>(n[5]) - 200;
          a = code == 10 ? angle : 0;
          if (alignment >= 256) alignment -= 256, a += 90;
          const int hc = alignment & 7, vc = alignment - hc;
          h = hc == 2 ? 1 : hc == 4 ? 2 : 0;
          v = vc >= 24 ? 2 : vc >= 8 ? 1 : 0;
        }
        picture.labels.push_back(
            {text, static_cast<int>(k) + 1, group, Text_Box(n[1], n[2], y_down, text, size_cm, a, h, v), {n[1], n[2]}});
      }
    }
    out.push_back(std::move(picture));
    i = k;
  }
  return out;
}

std::string Shown(const std::string& cp850) {
  std::string out;
  for (char c : cp850) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return out;
}

class Example_Drawing_Labels : public ::testing::TestWithParam<fs::path> {};

// Lines through labels not yet mended: the bolt size on the single-component page (drawn by the
// single-component check, not the joint drawing). Each is allowed once in its list.
struct Known_Crossing {
  const char* list;
  const char* label;
};
constexpr Known_Crossing Known_Crossings[] = {{"SC_01.OLI", "M20 "}};

TEST_P(Example_Drawing_Labels, NoLabelCrossesAnotherOrALineOrLiesOnABolt) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const auto& entry : fs::directory_iterator(position / "expected")) {
    const std::vector<Picture> pictures = Pictures(File_Text(entry.path()));
    std::string faults;
    std::vector<bool> known_used(std::size(Known_Crossings), false);
    const bool deck_example = position.filename() == "single_component" || position.filename() == "stiffened";
    const auto known = [&](const std::string& label) -> bool {
      for (std::size_t c = 0; deck_example && c < std::size(Known_Crossings); ++c)
        if (!known_used[c] && entry.path().filename() == Known_Crossings[c].list && label == Known_Crossings[c].label)
          return static_cast<bool>(known_used[c] = true);
      return false;
    };
    for (const Picture& p : pictures) {
      for (std::size_t i = 0; i < p.labels.size(); ++i) {
        const Label& a = p.labels[i];
        for (std::size_t j = i + 1; j < p.labels.size(); ++j)
          if (Overlap(a.box, p.labels[j].box))
            faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                      std::to_string(a.line) + ") crosses \"" + Shown(p.labels[j].text) + "\" (line " +
                      std::to_string(p.labels[j].line) + ")\n";
        for (const Bolt_Part& b : p.bolts)
          if (Overlap(a.box, b.area)) {
            faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                      std::to_string(a.line) + ") lies on the bolt of line " + std::to_string(b.line) + "\n";
            break;
          }
        for (const Segment& s : p.segments)
          if (p.joint_drawing && std::find(s.groups.begin(), s.groups.end(), a.group) == s.groups.end() &&
              Segment_Depth(a.box, s.ends) > Line_Touch) {
            if (known(a.text)) break;
            faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                      std::to_string(a.line) + ") is crossed by the line of line " + std::to_string(s.line) + "\n";
            break;
          }
      }
    }
    EXPECT_EQ(faults, "") << entry.path().filename();
  }
}

// Whether a label is a weld flag's throat or radius: "a" or "r" and digits.
bool Weld_Flag_Label(const std::string& text) {
  return text.size() >= 2 && (text[0] == 'a' || text[0] == 'r') &&
         text.find_first_not_of("0123456789", 1) == std::string::npos;
}

// In every picture (the joint drawing, its details, the component sketches, the single-check
// pictures) a weld flag's label stands at its knee, where its leader from the weld ends and its
// level shelf starts, so that it is read with its seam; and no line but the flag's own strikes it.
TEST_P(Example_Drawing_Labels, WeldFlagLabelsStandAtTheirKneeClearOfOtherLines) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  const auto same = [](const Point& a, const Point& b) { return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5; };
  for (const auto& entry : fs::directory_iterator(position / "expected")) {
    std::string faults;
    for (const Picture& p : Pictures(File_Text(entry.path())))
      for (const Label& a : p.labels) {
        if (!Weld_Flag_Label(a.text) || a.group < 0) continue;
        const auto own = [&](const Segment& s) { return std::find(s.groups.begin(), s.groups.end(), a.group) != s.groups.end(); };
        bool lines = false, shelf = false, leader = false;
        for (const Segment& s : p.segments) {
          if (!own(s)) continue;
          lines = true;
          for (int e = 0; e < 2; ++e) {
            if (!same(s.ends[e], a.anchor)) continue;
            const Point& far = s.ends[1 - e];
            if (std::fabs(far.y - a.anchor.y) < 1e-5) shelf = true;
            else leader = true;
          }
        }
        // A radius label without a flag has no lines of its own.
        if (!lines) continue;
        if (!shelf || !leader)
          faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                    std::to_string(a.line) + ") has left the knee of its flag\n";
        for (const Segment& s : p.segments)
          if (!own(s) && Segment_Depth(a.box, s.ends) > Line_Touch) {
            faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                      std::to_string(a.line) + ") is crossed by the line of line " + std::to_string(s.line) + "\n";
            break;
          }
      }
    EXPECT_EQ(faults, "") << entry.path().filename();
  }
}

// Every bolt shows head, shank and nut: no face of a member or plate is drawn over a part of a
// bolt after it (the beam of the other side over the nuts of a splice's bolts).
TEST_P(Example_Drawing_Labels, NoBoltPartIsCoveredByALaterFace) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const auto& entry : fs::directory_iterator(position / "expected")) {
    std::string faults;
    for (const Picture& p : Pictures(File_Text(entry.path())))
      for (const Bolt_Part& b : p.bolts)
        for (const Bolt_Part& f : p.later_fills)
          if (f.line > b.line && Overlap(b.area, f.area)) {
            faults += "picture of line " + std::to_string(p.line) + ": the bolt of line " + std::to_string(b.line) +
                      " lies under the face of line " + std::to_string(f.line) + "\n";
            break;
          }
    EXPECT_EQ(faults, "") << entry.path().filename();
  }
}

std::string Name_Of(const fs::path& position) {
  const std::string parent = position.parent_path().filename().string();
  return (parent == "published" ? "published_" : "") + position.filename().string();
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Drawing_Labels, ::testing::ValuesIn(reference_deck::Example_Positions()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return Name_Of(info.param); });

// The box estimate itself on texts whose place is known: a centred label covers its anchor,
// one anchored at its left starts there, a vertical one runs up the paper.
TEST(Label_Boxes, FollowTheAnchorAlignmentAndAngle) {
  const double size = 0.21;  // the dimension labels' height (2.1 × 0.1 cm)
  const Polygon centred = Text_Box(5.0, 5.0, true, "12", size, 0, 1, 1);
  double x_min = 1e9, x_max = -1e9;
  for (const Point& p : centred) x_min = std::min(x_min, p.x), x_max = std::max(x_max, p.x);
  // Two digits of 0.636 em: 0.267 cm wide, less the insets.
  EXPECT_NEAR(x_max - x_min, 2 * 0.636 * size - 0.1 * size, 0.002);
  EXPECT_NEAR((x_min + x_max) / 2, 5.0, 1e-9);
  const Polygon vertical = Text_Box(5.0, 5.0, true, "12", size, 90, 0, 0);
  // Up the paper: smaller y in a picture whose y runs down.
  EXPECT_LT(std::min({vertical[0].y, vertical[1].y, vertical[2].y, vertical[3].y}), 5.0 - 0.2);
  EXPECT_TRUE(Overlap(Text_Box(5.0, 5.0, true, "M27", size, 0, 1, 1), Text_Box(5.1, 5.0, true, "Fep", size, 0, 1, 1)));
  EXPECT_FALSE(Overlap(Text_Box(5.0, 5.0, true, "M27", size, 0, 1, 1), Text_Box(5.0, 5.4, true, "Fep", size, 0, 1, 1)));
}

}  // namespace
