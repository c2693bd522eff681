// The parts of every example's pictures read back from the picture records of the example's
// expected list (the deck test holds them equal to what the program writes): a plate placed by
// the projections the list gives for it stands where they put it, and every bolt drawn from the
// side shows its shank with its head and nut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/example_pictures.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "list/picture_record_reader.h"

namespace {

using namespace example_pictures;

// The slate blue of plates (end plates, intermediate plates, cleats) and the blue of the beams'
// flange bands.
constexpr int Plate_Slate = (72 << 16) | (69 << 8) | 126, Flange_Blue = (30 << 16) | (30 << 8) | 255;

std::string Mm(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// The length a dimension gives: its number with its tenths.
double Dimension_Value(const Picture& p, const Dimension& d) {
  double v = std::atof(p.labels[d.labels[0]].text.c_str());
  if (d.labels.size() > 1) v += std::atof(p.labels[d.labels[1]].text.c_str()) / 10;
  return v;
}

// The picture's scale (mm of the joint per cm of paper) from its own dimensions: each one's
// length against the distance of its ticks. The median of those over 0.5 cm long; 0 unless three
// of them agree with it within 1 %.
double Picture_Scale(const Picture& p) {
  std::vector<double> scales;
  for (const Dimension& d : Dimensions(p)) {
    const double paper = std::hypot(d.to.x - d.from.x, d.to.y - d.from.y);
    if (!d.labels.empty() && paper > 0.5) scales.push_back(Dimension_Value(p, d) / paper);
  }
  if (scales.empty()) return 0;
  std::sort(scales.begin(), scales.end());
  const double median = scales[scales.size() / 2];
  const auto agree =
      std::count_if(scales.begin(), scales.end(), [&](double s) { return std::fabs(s - median) <= 0.01 * median; });
  return agree >= 3 ? median : 0;
}

// A plate whose long faces the beams' flange bands meet, with how far it reaches beyond the
// outermost of those flanges towards the top of the paper and towards its foot (mm, by the
// picture's scale).
struct Plate_Reach {
  int line;
  double top, foot;
};

std::vector<Plate_Reach> Plate_Reaches(const Picture& p, double scale) {
  std::vector<Plate_Reach> out;
  for (const Fill& plate : p.fills) {
    if (plate.rgb != Plate_Slate || plate.area.size() != 4) continue;
    const Polygon& c = plate.area;
    // The long edges and the direction along them, pointing to the top of the paper.
    const double l01 = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y), l12 = std::hypot(c[2].x - c[1].x, c[2].y - c[1].y);
    const int k = l01 >= l12 ? 0 : 1;
    double ux = (c[k + 1].x - c[k].x) / std::max(l01, l12), uy = (c[k + 1].y - c[k].y) / std::max(l01, l12);
    if (std::fabs(uy) < std::fabs(ux)) continue;  // a plate lying across the paper has no top
    if ((uy > 0) == p.y_down) ux = -ux, uy = -uy;
    const auto along = [&](const Point& q) { return q.x * ux + q.y * uy; };
    double p_min = 1e300, p_max = -1e300;
    for (const Point& q : c) p_min = std::min(p_min, along(q)), p_max = std::max(p_max, along(q));
    double f_min = 1e300, f_max = -1e300;
    for (const Fill& flange : p.fills) {
      if (flange.rgb != Flange_Blue || flange.area.size() != 4) continue;
      // A flange band runs across the plate and ends on it (at its face, or under it where the
      // plate stands between two beam ends).
      const Polygon& b = flange.area;
      const double b01 = std::hypot(b[1].x - b[0].x, b[1].y - b[0].y);
      const double b12 = std::hypot(b[2].x - b[1].x, b[2].y - b[1].y);
      const int m = b01 >= b12 ? 0 : 1;
      const double across = ((b[m + 1].x - b[m].x) * ux + (b[m + 1].y - b[m].y) * uy) / std::max(b01, b12);
      if (std::fabs(across) > 0.5) continue;
      std::vector<Point> on_face;
      for (const Point& q : b)
        if (Inside(c, q, 1e-3)) on_face.push_back(q);
      if (on_face.size() < 2) continue;
      for (const Point& q : on_face) f_min = std::min(f_min, along(q)), f_max = std::max(f_max, along(q));
    }
    if (f_min > f_max) continue;
    out.push_back({plate.line, (p_max - f_max) * scale, (f_min - p_min) * scale});
  }
  return out;
}

// The projections of the plates the list's input record gives ("Überstände" of the end plates
// and of the intermediate plate, mm): beyond the upper flange and beyond the lower one.
struct Projections {
  double top, foot;
};
std::vector<Projections> Listed_Projections(const std::string& list_text) {
  std::vector<Projections> out;
  for (const std::string& line : reference_deck::Lines_Of(list_text)) {
    const std::size_t at = line.find("berst\x84nde h");
    if (at == std::string::npos) continue;
    // "... h<sub>p,o</sub> = 80.0 mm,  h<sub>p,u</sub> = 20.0 mm": the two numbers after "=".
    const std::size_t first = line.find('=', at);
    const std::size_t second = first == std::string::npos ? first : line.find('=', first + 1);
    if (second == std::string::npos) continue;
    out.push_back({std::atof(line.c_str() + first + 1), std::atof(line.c_str() + second + 1)});
  }
  return out;
}

// The pictures of a list's input record (the joint drawing and the detail views below it), which
// draw the joint's parts by the record's dimensions: those before the list's second bookmark.
std::vector<const Picture*> Input_Record_Pictures(const std::string& list_text) {
  const std::vector<std::string> lines = reference_deck::Lines_Of(list_text);
  int end = static_cast<int>(lines.size()) + 1, bookmarks = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("#BOOKMARK", 0) == 0 && ++bookmarks == 2) {
      end = static_cast<int>(i) + 1;
      break;
    }
  std::vector<const Picture*> out;
  for (const Picture& p : Pictures(list_text))
    if (p.line < end) out.push_back(&p);
  return out;
}

// The faults of the plates a list's input record places by its projections, one line each: every
// plate whose faces the beams' flanges meet, in the joint drawing and its details, reaches beyond
// the outermost flanges by the listed projections (within half a millimetre, by the picture's
// scale from its own dimensions); a list that gives projections shows at least one such plate.
std::string Misplaced_Plates(const std::string& list_text) {
  constexpr double Tolerance = 0.5;  // mm
  const std::vector<Projections> listed = Listed_Projections(list_text);
  if (listed.empty()) return "";
  std::string faults;
  int plates = 0;
  for (const Picture* picture : Input_Record_Pictures(list_text)) {
    const Picture& p = *picture;
    const double scale = Picture_Scale(p);
    if (scale <= 0) continue;
    for (const Plate_Reach& r : Plate_Reaches(p, scale)) {
      ++plates;
      const bool placed = std::any_of(listed.begin(), listed.end(), [&](const Projections& h) {
        return std::fabs(r.top - h.top) <= Tolerance && std::fabs(r.foot - h.foot) <= Tolerance;
      });
      if (!placed)
        faults += "picture of line " + std::to_string(p.line) + ": the plate of line " + std::to_string(r.line) +
                  " reaches " + Mm(r.top) + " mm beyond the upper flange and " + Mm(r.foot) +
                  " mm beyond the lower one, not as the list gives\n";
    }
  }
  if (plates == 0) faults += "no plate of the joint drawing stands at the beams' flanges\n";
  return faults;
}

// The end plates and intermediate plates of every example stand beyond the beams' flanges by the
// projections its list gives (the welded splice's intermediate plate 20 mm above the upper flange
// and 20 mm below the lower one).
class Example_Drawing_Parts : public ::testing::TestWithParam<fs::path> {};

TEST_P(Example_Drawing_Parts, PlatesStandWhereTheirProjectionsPutThem) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const fs::path& list : List_Files(position)) EXPECT_EQ(Misplaced_Plates(File_Text(list)), "") << list.filename();
}

// The faults of a list's bolts seen from the side, one line each. Such a bolt is a record group
// holding its shank (a green quadrilateral) with its washers, head and nut (green polygons of
// eight corners: a hexagon seen from the side with its chamfers) and the end beyond the nut: the
// head and the nut touch the shank at its two ends; no head or nut stands without a shank.
std::string Broken_Bolts(const std::string& list_text) {
  std::string faults;
  for (const Picture& p : Pictures(list_text)) {
    const auto side_part = [](const Bolt_Part& b) { return b.rgb == Bolt_Green && b.area.size() == 8; };
    std::vector<bool> held(p.bolts.size(), false);
    for (const Bolt_Part& shank : p.bolts) {
      if (shank.rgb != Bolt_Green || shank.area.size() != 4 || shank.groups.empty()) continue;
      const int bolt = shank.groups.back();
      const Point centre = Centre(shank.area);
      std::vector<Point> ends;  // from the shank's centre to each head or nut on it
      for (std::size_t b = 0; b < p.bolts.size(); ++b) {
        const Bolt_Part& part = p.bolts[b];
        if (!In_Group(part.groups, bolt)) continue;
        held[b] = true;
        if (side_part(part) && Picture_Box_Depth(part.area, shank.area) >= -Line_Touch) {
          const Point c = Centre(part.area);
          ends.push_back({c.x - centre.x, c.y - centre.y});
        }
      }
      bool opposite = false;
      for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size(); ++j)
          opposite = opposite || ends[i].x * ends[j].x + ends[i].y * ends[j].y < 0;
      if (!opposite)
        faults += "picture of line " + std::to_string(p.line) + ": the bolt of line " + std::to_string(shank.line) +
                  " lacks its head or its nut\n";
    }
    for (std::size_t b = 0; b < p.bolts.size(); ++b)
      if (side_part(p.bolts[b]) && !held[b])
        faults += "picture of line " + std::to_string(p.line) + ": the head or nut of line " +
                  std::to_string(p.bolts[b].line) + " has no shank\n";
  }
  return faults;
}

// Every bolt drawn from the side in every picture (the joint drawing's end-plate and cleat
// bolts, the details, the component sketches) is whole: its shank with a head at one end and a
// nut at the other.
TEST_P(Example_Drawing_Parts, EveryBoltSeenFromTheSideIsWhole) {
  const fs::path position = GetParam();
  ASSERT_TRUE(fs::is_directory(position / "expected")) << position;
  for (const fs::path& list : List_Files(position)) EXPECT_EQ(Broken_Bolts(File_Text(list)), "") << list.filename();
}

// A dimension of the given label between two points, its ticks across the line.
std::vector<std::string> Dimension_Records(Point a, Point b, const std::string& label) {
  const double l = std::hypot(b.x - a.x, b.y - a.y), ux = (b.x - a.x) / l, uy = (b.y - a.y) / l;
  const auto segment = [](Point p, Point q) {
    char text[96];
    std::snprintf(text, sizeof text, " 1  %f %f %f %f", p.x, p.y, q.x, q.y);
    return std::string(text);
  };
  // The ticks stand 0.4 cm to the line's left (the labels' side) and 0.2 cm to its right.
  const std::string line[3] = {segment({a.x - 0.1 * ux, a.y - 0.1 * uy}, {b.x + 0.1 * ux, b.y + 0.1 * uy}),
                               segment({a.x + 0.4 * uy, a.y - 0.4 * ux}, {a.x - 0.2 * uy, a.y + 0.2 * ux}),
                               segment({b.x + 0.4 * uy, b.y - 0.4 * ux}, {b.x - 0.2 * uy, b.y + 0.2 * ux})};
  return {" 30", line[0], line[1], line[2], " 13 0.210000",
          Text_Record((a.x + b.x) / 2 + 0.16 * uy, (a.y + b.y) / 2 - 0.16 * ux, label), " 31"};
}

// The plate rule on its own case, drawn at 100 mm a centimetre (three dimensions: 100 mm over
// 1 cm, 200 over 2, 280 over 2.8): a plate from y = 0.8 to 4.2 cm, the flanges met at its face
// from 1.0 to 1.1 and from 3.9 to 4.0 cm, reaches 20 mm beyond each; a list that gives 30 and 20
// mm finds it misplaced, one that gives none finds nothing to check.
TEST(Plate_Rule, MeasuresTheReachBeyondTheFlangesByThePictureScale) {
  std::vector<std::string> records = {" 30", "50 72 69 126", " 20  43", " 18 4 3 0.8 3.2 0.8 3.2 4.2 3 4.2", " 31",
                                      " 30", "50 30 30 255", " 20  26", " 18 4 3.2 1.0 6 1.0 6 1.1 3.2 1.1",
                                      " 18 4 3.2 3.9 6 3.9 6 4.0 3.2 4.0", " 31", "50 0 0 0"};
  for (const auto& d : {Dimension_Records({7, 1}, {7, 2}, "100"), Dimension_Records({7, 2}, {7, 4}, "200"),
                        Dimension_Records({3.2, 5}, {6, 5}, "280")})
    records.insert(records.end(), d.begin(), d.end());
  const auto list = [&](const char* top) {
    return Fixture_List(records, std::string(" \x9A" "berst\x84nde h\xCE\\p,o\xCEr = ") + top +
                                     " mm,  h\xCE\\p,u\xCEr = 20.0 mm\n");
  };
  EXPECT_EQ(Misplaced_Plates(list("20.0")), "");
  EXPECT_EQ(Misplaced_Plates(list("30.0")),
            "picture of line 2: the plate of line 11 reaches 20.0 mm beyond the upper flange and 20.0 mm beyond the "
            "lower one, not as the list gives\n");
  EXPECT_EQ(Misplaced_Plates(Fixture_List(records)), "");
}

// A bolt seen from the side in its record group: the shank from x = 4 to 4.5 cm, with a head
// beyond its right end and, when `nut`, a nut beyond its left end.
std::vector<std::string> Bolt_Records(bool nut) {
  std::vector<std::string> r = {" 30", "50 30 150 30", " 20  59", " 24  4.0 1.5 4.5 1.75",
                                " 18 8 4.5 1.45 4.62 1.45 4.65 1.48 4.65 1.77 4.62 1.8 4.5 1.8 4.5 1.77 4.5 1.48"};
  if (nut) r.push_back(" 18 8 3.85 1.45 4.0 1.45 4.0 1.48 4.0 1.77 4.0 1.8 3.85 1.8 3.82 1.77 3.82 1.48");
  r.push_back(" 31");
  return r;
}

// The bolt rule on its own cases: a whole bolt; one without its nut; a head drawn alone.
TEST(Bolt_Rule, FindsABoltWithoutItsNutAndAHeadWithoutItsShank) {
  EXPECT_EQ(Broken_Bolts(Fixture_List(Bolt_Records(true))), "");
  std::vector<std::string> records = Bolt_Records(false);
  records.insert(records.end(),
                 {"50 30 150 30", " 20  59",
                  " 18 8 6.5 1.45 6.62 1.45 6.65 1.48 6.65 1.77 6.62 1.8 6.5 1.8 6.5 1.77 6.5 1.48"});
  EXPECT_EQ(Broken_Bolts(Fixture_List(records)),
            "picture of line 1: the bolt of line 10 lacks its head or its nut\n"
            "picture of line 1: the head or nut of line 15 has no shank\n");
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Drawing_Parts, ::testing::ValuesIn(reference_deck::Example_Positions()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return Name_Of(info.param); });

}  // namespace
