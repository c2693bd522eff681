// The labels of every example's pictures (the joint drawing with its section views and details,
// the sketches of the components, the pictures of the checks) read back from the picture
// records of the example's list: no label's box crosses another label's box, none lies on a
// bolt, and no line crosses a label but the label's own leader or dimension line (a line of
// the label's own record group); every dimension's label stands beside its own dimension and
// nearer it than any other; every weld flag points at its weld, clear of the bolts and of the
// other flags.
//
// The lists are the reference deck's expected lists, which the deck test holds equal to what
// the program writes. A label's box is the ink box of its text in the list viewer's font, as
// the label mover takes it (list/picture_text_metrics.h), at the text's anchor, alignment and
// angle. Bolts are the areas filled in the bolts' picture colour in the bolts' green or the
// washers' brown (shank, head, nut and washers seen from the side, the bolt seen end-on; grey
// areas of that colour are weld faces).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/example_pictures.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "list/picture_record_reader.h"
#include "list/picture_text_metrics.h"

namespace {

using namespace example_pictures;

class Example_Drawing_Labels : public ::testing::TestWithParam<fs::path> {};

// Lines through labels not yet mended: the scale of the compressed T-stub's picture on the
// single-component page, which the first extension line of its dimensions crosses. Each is
// allowed once in its list.
struct Known_Crossing {
  const char* list;
  const char* label;
};
constexpr Known_Crossing Known_Crossings[] = {{"SC_01.OLI", "Ma\xE1stab 1:3.0"}};

// The numbers in a weld group's section picture, the welds' in red and their end points' in the
// welds' blue, stand on the welds and points they number, as a section model's node numbers do.
constexpr int Weld_Number_Red = (255 << 16) | (50 << 8) | 50, Weld_Blue = (30 << 16) | (30 << 8) | 255;
bool Weld_Section_Number(const Label& a) {
  return (a.rgb == Weld_Number_Red || a.rgb == Weld_Blue) && !a.text.empty() &&
         a.text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_P(Example_Drawing_Labels, NoLabelCrossesAnotherOrALineOrLiesOnABolt) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const auto& entry : fs::directory_iterator(position / "expected")) {
    const std::vector<Picture>& pictures = Pictures(File_Text(entry.path()));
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
          if (std::find(s.groups.begin(), s.groups.end(), a.group) == s.groups.end() &&
              Segment_Depth(a.box, s.ends) > Line_Touch) {
            if (known(a.text) || Weld_Section_Number(a)) break;
            faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                      std::to_string(a.line) + ") is crossed by the line of line " + std::to_string(s.line) + "\n";
            break;
          }
      }
    }
    EXPECT_EQ(faults, "") << entry.path().filename();
  }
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

// A dimension's label (its number and its raised tenths, digits in the dimension's own record
// group with the dimension's line and ticks) stands beside its own ticks: not on a face or
// plate that its ticks do not mark, a filled area (of any colour but the paper's) holding
// none of its own line's points. A thickness labelled on the plate next to the one it
// measures, a chain's label pushed onto the end plate beside it, a web's thickness on the
// flange's weld band are read as the other part's.
TEST_P(Example_Drawing_Labels, DimensionLabelsStandAtTheirOwnPart) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  constexpr int Paper = 0xFFFFFF;
  for (const auto& entry : fs::directory_iterator(position / "expected")) {
    const std::string list = File_Text(entry.path());
    const std::vector<Picture>& pictures = Pictures(list);
    std::string faults;
    for (const Picture& p : pictures) {
      for (const Label& a : p.labels) {
        if (a.group < 0 || a.text.find_first_not_of("0123456789") != std::string::npos) continue;
        std::vector<Point> own;
        for (const Segment& s : p.segments)
          if (std::find(s.groups.begin(), s.groups.end(), a.group) != s.groups.end())
            own.insert(own.end(), s.ends.begin(), s.ends.end());
        if (own.empty()) continue;
        const Point centre = Centre(a.box);
        for (const Fill& f : p.fills) {
          if (f.rgb == Paper || !Inside(f.area, centre, 0.0)) continue;
          const bool marks_it = std::any_of(own.begin(), own.end(), [&](const Point& q) { return Inside(f.area, q, 0.02); });
          if (marks_it) continue;
          faults += "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
                    std::to_string(a.line) + ") stands on the face of line " + std::to_string(f.line) +
                    ", which its ticks do not mark\n";
          break;
        }
      }
    }
    EXPECT_EQ(faults, "") << entry.path().filename();
  }
}

// A fault in today's lists not yet mended: a label of a list of an example, allowed as often
// as named.
struct Known_Fault {
  const char* example;
  const char* list;
  const char* label;
  int times;
};

// Counts the known faults of one list as they are met.
class Known_Fault_Counter {
 public:
  Known_Fault_Counter(const fs::path& list, const Known_Fault* faults, std::size_t count)
      : example_(Name_Of(list.parent_path().parent_path())), list_(list.filename().string()), faults_(faults),
        used_(count, 0) {}
  bool Take(const std::string& label) {
    for (std::size_t c = 0; c < used_.size(); ++c)
      if (example_ == faults_[c].example && list_ == faults_[c].list && label == faults_[c].label &&
          used_[c] < faults_[c].times)
        return ++used_[c], true;
    return false;
  }
  // The known faults of this list that were not met as often as named: a mended fault's entry
  // goes, so that the table says what is still wrong.
  std::string Unmet() const {
    std::string out;
    for (std::size_t c = 0; c < used_.size(); ++c)
      if (example_ == faults_[c].example && list_ == faults_[c].list && used_[c] != faults_[c].times)
        out += std::string("\"") + faults_[c].label + "\" named " + std::to_string(faults_[c].times) + " times, met " +
               std::to_string(used_[c]) + "\n";
    return out;
  }

 private:
  std::string example_, list_;
  const Known_Fault* faults_;
  std::vector<int> used_;
};

// Dimension labels not yet at their own dimension (none today), each allowed as often as named,
// in its list: an entry names a fault still to mend.
constexpr std::array<Known_Fault, 0> Known_Strays{};

// The distances of a dimension's label (its number with its tenths) from its own dimension and
// from the nearest other one. A dimension is its line between its ticks and the ticks; a chain's
// pieces share their tick points, so that another dimension's tick through one of the own tick
// points is the own one.
struct Label_Distances {
  double own = 1e300, other = 1e300;
  int other_group = -1;
};
Label_Distances Distances_Of(const Picture& p, const std::vector<Dimension>& dimensions, const Dimension& d) {
  const auto shared = [&](const Polygon& tick) {
    const double tx = tick[1].x - tick[0].x, ty = tick[1].y - tick[0].y, tl = std::hypot(tx, ty);
    for (const Point& q : {d.from, d.to}) {
      const double across = std::fabs((q.x - tick[0].x) * ty - (q.y - tick[0].y) * tx) / tl;
      if (across < 1e-4 && Point_Segment_Distance(q, tick[0], tick[1]) < 1e-4) return true;
    }
    return false;
  };
  Label_Distances out;
  for (int l : d.labels) {
    const Polygon& box = p.labels[l].box;
    out.own = std::min(out.own, Distance(box, d.from, d.to));
    for (const Polygon& t : d.ticks) out.own = std::min(out.own, Distance(box, t[0], t[1]));
    for (const Dimension& e : dimensions) {
      if (e.group == d.group) continue;
      double near = Distance(box, e.from, e.to);
      for (const Polygon& t : e.ticks)
        if (!shared(t)) near = std::min(near, Distance(box, t[0], t[1]));
      if (near < out.other) out.other = near, out.other_group = e.group;
    }
  }
  return out;
}

std::string Cm(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// Whether a dimension's number stands beside its own line as the dimensions are drawn: its
// centre at the label's distance from the line (1.6 h for a label that fits, 5.6 h or 8 h for
// one that does not and is staggered away from the line, h the label size, the letter height
// being 2.1 h), within half a letter height; along the line between the ticks, or beyond a tick
// by no more than the label's own offset (k h for k characters) and a letter height.
bool Beside_Own_Line(const Label& number, const Dimension& d) {
  const double length = std::hypot(d.to.x - d.from.x, d.to.y - d.from.y);
  if (length < 1e-9) return false;
  const double ux = (d.to.x - d.from.x) / length, uy = (d.to.y - d.from.y) / length;
  const Point c = Centre(number.box);
  const double along = (c.x - d.from.x) * ux + (c.y - d.from.y) * uy;
  const double across = std::fabs((c.x - d.from.x) * uy - (c.y - d.from.y) * ux);
  const double h = number.em / 2.1, beyond = number.text.size() * h + number.em;
  if (along < -beyond || along > length + beyond) return false;
  for (double offset : {1.6 * h, 5.6 * h, 8.0 * h})
    if (std::fabs(across - offset) <= number.em / 2) return true;
  return false;
}

// The dimension labels of a list that do not stand beside their own line or stand nearer another
// dimension than their own, one line each; those the counter knows are left out.
std::string Stray_Dimension_Labels(const std::string& list_text, Known_Fault_Counter* known) {
  std::string faults;
  for (const Picture& p : Pictures(list_text)) {
    const std::vector<Dimension> dimensions = Dimensions(p);
    for (const Dimension& d : dimensions) {
      if (d.labels.empty()) continue;
      const Label& number = p.labels[d.labels.front()];
      const Label_Distances distances = Distances_Of(p, dimensions, d);
      const std::string where = "picture of line " + std::to_string(p.line) + ": \"" + Shown(number.text) +
                                "\" (line " + std::to_string(number.line) + ")";
      if (!Beside_Own_Line(number, d)) {
        if (!known || !known->Take(number.text)) faults += where + " stands away from its own dimension line\n";
      } else if (distances.other < distances.own - Touch) {
        // Distances that differ by less than the touching distance are one to the reader.
        int other_line = 0;
        for (const Segment& s : p.segments)
          if (!s.groups.empty() && s.groups.back() == distances.other_group) {
            other_line = s.line;
            break;
          }
        if (!known || !known->Take(number.text))
          faults += where + " stands nearer the dimension of line " + std::to_string(other_line) + " (" +
                    Cm(distances.other) + " cm) than its own (" + Cm(distances.own) + " cm)\n";
      }
    }
  }
  return faults;
}

// Every dimension's label (digits, with its tenths, in the record group of its dimension line and
// ticks) stands beside its own line, and nearer its own dimension than any other: a label over
// the next piece of a chain, or pushed by the label mover next to another dimension, is read as
// that dimension's.
TEST_P(Example_Drawing_Labels, DimensionLabelsStandBesideTheirOwnDimension) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const fs::path& list : List_Files(position)) {
    Known_Fault_Counter known(list, Known_Strays.data(), Known_Strays.size());
    EXPECT_EQ(Stray_Dimension_Labels(File_Text(list), &known), "") << list.filename();
    EXPECT_EQ(known.Unmet(), "") << list.filename();
  }
}

// Whether a filled area is a part (a member's face, a plate, a stiffener): no bolt part and no
// weld.
bool Part_Area(const Fill& f) {
  const bool bolt = f.colour == Picture_Bolt_Colour && (f.rgb == Bolt_Green || f.rgb == Washer_Brown);
  return !bolt && f.rgb != Weld_Grey;
}

// The faults of a list's weld flags, one line each (those the counter knows are left out): a
// flag with its filled triangles whose leader does not end on its weld, two flags whose leaders
// end on one point, a flag (label, shelf and triangles) or its leader that comes nearer a bolt's
// part (shank, head, nut, washer) than Bolt_Gap (but for the leader's first Bolt_Gap, from a
// weld that may lie nearer a nut) or ends on one, a flag on another flag.
//
// A weld is a grey fillet area or weld band drawn before the flag, within touching distance; a
// web's weld seen from the side is no area, and its flag ends on the seam where the web meets the
// plate: within touching distance of two parts drawn before it, on the edge of one of them. The
// leader runs from the knee to its weld, through a line of its own where it is stretched.
std::string Weld_Flag_Faults(const std::string& list_text, Known_Fault_Counter* known) {
  constexpr double Same_Point = 0.02;
  // A flag and its leader keep 0.5 mm of paper from every part of a bolt, so that neither is
  // read as pointing at the bolt (a leader 0.3 mm from a nut's corner reads as touching it),
  // while a leader still passes between the nuts of neighbouring rows; the distances are the
  // records' own, to a rounding of their sixth place.
  constexpr double Bolt_Gap = 0.05 - 1e-5;
  std::string faults;
  for (const Picture& p : Pictures(list_text)) {
    std::vector<Weld_Flag> flags = Weld_Flags(p);
    flags.erase(std::remove_if(flags.begin(), flags.end(), [](const Weld_Flag& f) { return f.triangles.empty(); }),
                flags.end());
    const auto where = [&](const Weld_Flag& f) {
      const Label& a = p.labels[f.label];
      return "picture of line " + std::to_string(p.line) + ": \"" + Shown(a.text) + "\" (line " +
             std::to_string(a.line) + ")";
    };
    for (std::size_t i = 0; i < flags.size(); ++i) {
      const Weld_Flag& f = flags[i];
      const Label& a = p.labels[f.label];
      bool on_weld = false;
      int parts = 0, edges = 0;
      for (const Fill& w : p.fills) {
        if (w.line > a.line) break;
        if (In_Group(w.groups, a.group)) continue;
        if (w.rgb == Weld_Grey) {
          on_weld = on_weld || Inside(w.area, f.far, Touch);
        } else if (Part_Area(w) && Inside(w.area, f.far, Touch)) {
          ++parts;
          if (Edge_Distance(w.area, f.far) <= Touch) ++edges;
        }
      }
      if (!on_weld && (parts < 2 || edges < 1) && (!known || !known->Take(a.text)))
        faults += where(f) + " ends its leader off any weld\n";
      std::vector<Polygon> whole{a.box, f.shelf};
      whole.insert(whole.end(), f.triangles.begin(), f.triangles.end());
      for (const Bolt_Part& b : p.bolts)
        if (std::any_of(whole.begin(), whole.end(),
                        [&](const Polygon& q) { return -Picture_Box_Depth(q, b.area) < Bolt_Gap; })) {
          if (!known || !known->Take(a.text))
            faults += where(f) + " lies at the bolt of line " + std::to_string(b.line) + "\n";
          break;
        }
      // The leader but its first Bolt_Gap at the weld, which may lie nearer a nut than that; the
      // weld itself on no bolt.
      const double lx = f.knee.x - f.far.x, ly = f.knee.y - f.far.y, l = std::hypot(lx, ly);
      const Point past{f.far.x + Bolt_Gap * lx / l, f.far.y + Bolt_Gap * ly / l};
      for (const Bolt_Part& b : p.bolts)
        if (Distance(b.area, f.far, f.far) < 1e-6 || (l > 2 * Bolt_Gap && Distance(b.area, f.knee, past) < Bolt_Gap)) {
          if (!known || !known->Take(a.text))
            faults += where(f) + " has its leader at the bolt of line " + std::to_string(b.line) + "\n";
          break;
        }
      for (std::size_t j = i + 1; j < flags.size(); ++j) {
        const Weld_Flag& g = flags[j];
        if (std::hypot(g.far.x - f.far.x, g.far.y - f.far.y) < Same_Point)
          faults += where(f) + " ends its leader on the point of " + where(g) + "\n";
        std::vector<Polygon> other{p.labels[g.label].box, g.shelf};
        other.insert(other.end(), g.triangles.begin(), g.triangles.end());
        bool clash = false;
        for (const Polygon& q : whole)
          for (const Polygon& r : other) clash = clash || Picture_Box_Depth(q, r) > Touch;
        if (clash) faults += where(f) + " lies on the flag of " + where(g) + "\n";
      }
    }
  }
  return faults;
}

// Weld flags not yet clear of the bolts, each allowed as often as named, in its list (none
// today). An entry names a fault still to mend.
const std::vector<Known_Fault> Known_Flag_Faults = {};

// Every weld flag (a label at the knee of its leader and level shelf, with a filled triangle or
// two in its record group) points at its weld, on a point of its own, and lies clear of the
// bolts and of the other flags, its leader too.
TEST_P(Example_Drawing_Labels, WeldFlagsPointAtTheirWeldsClearOfBoltsAndEachOther) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const fs::path& list : List_Files(position)) {
    Known_Fault_Counter known(list, Known_Flag_Faults.data(), Known_Flag_Faults.size());
    EXPECT_EQ(Weld_Flag_Faults(File_Text(list), &known), "") << list.filename();
    EXPECT_EQ(known.Unmet(), "") << list.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Drawing_Labels, ::testing::ValuesIn(reference_deck::Example_Positions()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return Name_Of(info.param); });

// A dimension in its record group: its line from (x1, y) to (x2, y) overshooting each tick by
// 0.1 cm, the ticks 0.4 cm above the line and 0.2 cm below it (the labels' side is above), and
// its label "10" centred at (label_x, label_y) in the letter height 0.21 cm (h = 0.1 cm).
std::vector<std::string> Dimension_Records(double x1, double x2, double y, double label_x, double label_y) {
  char line[3][96];
  std::snprintf(line[0], sizeof line[0], " 1  %f %f %f %f", x1 - 0.1, y, x2 + 0.1, y);
  std::snprintf(line[1], sizeof line[1], " 1  %f %f %f %f", x1, y - 0.4, x1, y + 0.2);
  std::snprintf(line[2], sizeof line[2], " 1  %f %f %f %f", x2, y - 0.4, x2, y + 0.2);
  return {" 30", line[0], line[1], line[2], " 13 0.210000", Text_Record(label_x, label_y, "10"), " 31"};
}

std::string Chain_List(double first_label_x, double first_label_y) {
  // Two pieces of a chain on y = 2 cm sharing the tick at x = 2 cm; the second piece's label
  // stands below its line, out of the first label's way.
  std::vector<std::string> records = Dimension_Records(1, 2, 2, first_label_x, first_label_y);
  const std::vector<std::string> second = Dimension_Records(2, 3, 2, 2.5, 2.16);
  records.insert(records.end(), second.begin(), second.end());
  return Fixture_List(records);
}

// The rule on its own cases: a label 1.6 h = 0.16 cm above the middle of its piece is its own; one
// 0.3 cm past the shared tick stands over the next piece, about 0.08 cm from its line (0.16 less
// half the ink's height of the digits, 0.73 em = 0.153 cm) against 0.18 cm from its own tick (0.3
// less half the ink's width, 1.172 em = 0.246 cm); one 0.35 cm above its line is at none of the
// drawing's offsets (0.16, 0.56 and 0.8 cm, within half a letter height).
TEST(Dimension_Label_Rule, FindsALabelOverTheNextPieceOrAwayFromItsLine) {
  EXPECT_EQ(Stray_Dimension_Labels(Chain_List(1.5, 1.84), nullptr), "");
  // Staggered away from the line as a label too long for its piece is.
  EXPECT_EQ(Stray_Dimension_Labels(Chain_List(1.5, 1.44), nullptr), "");
  const std::string over_next = Stray_Dimension_Labels(Chain_List(2.3, 1.84), nullptr);
  EXPECT_NE(over_next.find("stands nearer the dimension"), std::string::npos) << over_next;
  EXPECT_EQ(std::count(over_next.begin(), over_next.end(), '\n'), 1) << over_next;
  const std::string away = Stray_Dimension_Labels(Chain_List(1.5, 1.65), nullptr);
  EXPECT_NE(away.find("stands away from its own dimension line"), std::string::npos) << away;
  EXPECT_EQ(std::count(away.begin(), away.end(), '\n'), 1) << away;
}

// A weld flag in its record group: the leader from the weld at `far` to the knee, the level shelf
// of 0.5 cm from the knee (to the right when `right`), the label at the knee and the filled
// triangle at the shelf's end.
std::vector<std::string> Flag_Records(Point far, Point knee, bool right, const std::string& text) {
  const double end = knee.x + (right ? 0.5 : -0.5), back = right ? end - 0.2 : end + 0.2;
  char leader[96], shelf[96], triangle[128];
  std::snprintf(leader, sizeof leader, " 1  %f %f %f %f", far.x, far.y, knee.x, knee.y);
  std::snprintf(shelf, sizeof shelf, " 1  %f %f %f %f", knee.x, knee.y, end, knee.y);
  std::snprintf(triangle, sizeof triangle, " 18 3 %f %f %f %f %f %f", end, knee.y, back, knee.y - 0.2, back, knee.y);
  char label[96];
  std::snprintf(label, sizeof label, " 9 %f %f %f %f 225 ", knee.x, knee.y, knee.x, knee.y);
  return {" 30", "50 0 0 0", leader, shelf, std::string(label) + "\xAE" + text + "\xAF", " 20  64", triangle, " 31"};
}

// The flag rule on its own cases: a grey fillet at the corner (5, 5) of a face and a flange; a
// flag whose leader ends on the fillet's face is on its weld, one whose leader ends 2 cm away on
// the bare paper is not, and a second flag ending on the first one's point marks no seam of its
// own.
TEST(Weld_Flag_Rule, FindsALeaderOffItsWeldAndTwoOnOnePoint) {
  std::vector<std::string> records = {" 30", "50 110 110 110", " 20  64", " 18 3 5 5 5.2 5 5 4.8", " 31"};
  const std::vector<std::string> on_weld = Flag_Records({5.05, 4.95}, {5.4, 4.6}, true, "a5");
  records.insert(records.end(), on_weld.begin(), on_weld.end());
  EXPECT_EQ(Weld_Flag_Faults(Fixture_List(records), nullptr), "");
  std::vector<std::string> faulty = records;
  const std::vector<std::string> off = Flag_Records({7.05, 4.95}, {7.4, 4.6}, true, "a6");
  const std::vector<std::string> same = Flag_Records({5.05, 4.95}, {4.6, 4.6}, false, "a4");
  faulty.insert(faulty.end(), off.begin(), off.end());
  faulty.insert(faulty.end(), same.begin(), same.end());
  const std::string faults = Weld_Flag_Faults(Fixture_List(faulty), nullptr);
  EXPECT_NE(faults.find("\"a6\" (line 24) ends its leader off any weld"), std::string::npos) << faults;
  EXPECT_NE(faults.find("\"a5\" (line 16) ends its leader on the point of"), std::string::npos) << faults;
  EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 2) << faults;
}

// The bolt rule on its own cases: the flag of the grey fillet at (5, 5) with its leader from
// (5.05, 4.95) to its knee (5.4, 4.6), and a nut (a rectangle in the bolts' picture colour and
// green) beside the leader, up and left of it, its corner on the normal through the leader's
// middle (5.225, 4.775): 0.4 mm from the leader the nut is touched, 1.2 mm from it the leader
// is clear (the label and shelf stand right of x = 5.4, above y = 4.6 the nut ends lower).
TEST(Weld_Flag_Rule, FindsALeaderAtANut) {
  const auto list = [](double gap) {
    const double c = gap / std::sqrt(2.0), x = 5.225 - c, y = 4.775 - c;
    char nut[96];
    std::snprintf(nut, sizeof nut, " 24  %f %f %f %f", x - 0.2, y - 0.2, x, y);
    std::vector<std::string> records = {" 30", "50 110 110 110", " 20  64", " 18 3 5 5 5.2 5 5 4.8", " 31",
                                        " 30", "50 30 150 30",   " 20  59", nut,                      " 31"};
    const std::vector<std::string> flag = Flag_Records({5.05, 4.95}, {5.4, 4.6}, true, "a5");
    records.insert(records.end(), flag.begin(), flag.end());
    return Fixture_List(records);
  };
  const std::string touched = Weld_Flag_Faults(list(0.04), nullptr);
  EXPECT_NE(touched.find("\"a5\" (line 21) has its leader at the bolt of line 15"), std::string::npos) << touched;
  EXPECT_EQ(std::count(touched.begin(), touched.end(), '\n'), 1) << touched;
  EXPECT_EQ(Weld_Flag_Faults(list(0.12), nullptr), "");
}

// A leader stretched clear of its neighbours: the drawing goes on from the weld at the fillet
// (8, 5) in a line of its own, outside the flag's group, to where the flag's own leader starts
// (8.15, 4.85); the flag is on its weld through that line. Without it the leader ends 0.07 cm off
// the fillet's face (x − y = 3.3 against 3.2 on the face, over √2).
TEST(Weld_Flag_Rule, FollowsALeaderStretchedInALineOfItsOwn) {
  std::vector<std::string> records = {" 30", "50 110 110 110", " 20  64", " 18 3 8 5 8.2 5 8 4.8", " 31"};
  const std::vector<std::string> flag = Flag_Records({8.15, 4.85}, {8.4, 4.6}, true, "a5");
  std::vector<std::string> stretched = records;
  stretched.insert(stretched.end(), {" 30", "50 0 0 0", " 1  8.050000 4.950000 8.150000 4.850000", " 31"});
  stretched.insert(stretched.end(), flag.begin(), flag.end());
  EXPECT_EQ(Weld_Flag_Faults(Fixture_List(stretched), nullptr), "");
  records.insert(records.end(), flag.begin(), flag.end());
  const std::string faults = Weld_Flag_Faults(Fixture_List(records), nullptr);
  EXPECT_NE(faults.find("\"a5\" (line 16) ends its leader off any weld"), std::string::npos) << faults;
}

// The box estimate itself on texts whose place is known: a centred label covers its anchor,
// one anchored at its left starts there, a vertical one runs up the paper.
TEST(Label_Boxes, FollowTheAnchorAlignmentAndAngle) {
  const double size = 0.21;  // the dimension labels' height (2.1 × 0.1 cm)
  const Polygon centred = Picture_Text_Box(5.0, 5.0, true, "12", size, 0, 1, 1, Picture_Text_Ink);
  double x_min = 1e9, x_max = -1e9;
  for (const Point& p : centred) x_min = std::min(x_min, p.x), x_max = std::max(x_max, p.x);
  // Two digits of 0.636 em: 0.267 cm wide, less the insets.
  EXPECT_NEAR(x_max - x_min, 2 * 0.636 * size - 0.1 * size, 0.002);
  EXPECT_NEAR((x_min + x_max) / 2, 5.0, 1e-9);
  const Polygon vertical = Picture_Text_Box(5.0, 5.0, true, "12", size, 90, 0, 0, Picture_Text_Ink);
  // Up the paper: smaller y in a picture whose y runs down.
  EXPECT_LT(std::min({vertical[0].y, vertical[1].y, vertical[2].y, vertical[3].y}), 5.0 - 0.2);
  const auto centred_at = [&](double x, double y, const char* text) {
    return Picture_Text_Box(x, y, true, text, size, 0, 1, 1, Picture_Text_Ink);
  };
  EXPECT_TRUE(Overlap(centred_at(5.0, 5.0, "M27"), centred_at(5.1, 5.0, "Fep")));
  EXPECT_FALSE(Overlap(centred_at(5.0, 5.0, "M27"), centred_at(5.0, 5.4, "Fep")));
}

}  // namespace
