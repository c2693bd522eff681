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
  const auto agree = std::count_if(scales.begin(), scales.end(), [&](double s) { return std::fabs(s - median) <= 0.01 * median; });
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
      const double b01 = std::hypot(b[1].x - b[0].x, b[1].y - b[0].y), b12 = std::hypot(b[2].x - b[1].x, b[2].y - b[1].y);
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
    const std::size_t first = line.find('=', at), second = first == std::string::npos ? first : line.find('=', first + 1);
    if (second == std::string::npos) continue;
    out.push_back({std::atof(line.c_str() + first + 1), std::atof(line.c_str() + second + 1)});
  }
  return out;
}

// The pictures of a list's input record (the joint drawing and the detail views below it), which
// draw the joint's parts by the record's dimensions: those before the list's second bookmark.
std::vector<Picture> Input_Record_Pictures(const std::string& list_text) {
  const std::vector<std::string> lines = reference_deck::Lines_Of(list_text);
  int end = static_cast<int>(lines.size()) + 1, bookmarks = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("#BOOKMARK", 0) == 0 && ++bookmarks == 2) {
      end = static_cast<int>(i) + 1;
      break;
    }
  std::vector<Picture> out;
  for (Picture& p : Pictures(list_text))
    if (p.line < end) out.push_back(std::move(p));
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
  for (const Picture& p : Input_Record_Pictures(list_text)) {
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
        for (std::size_t j = i + 1; j < ends.size(); ++j) opposite = opposite || ends[i].x * ends[j].x + ends[i].y * ends[j].y < 0;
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

INSTANTIATE_TEST_SUITE_P(Examples, Example_Drawing_Parts, ::testing::ValuesIn(reference_deck::Example_Positions()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return Name_Of(info.param); });

}  // namespace
