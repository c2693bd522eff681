// The pictures of the examples' expected lists read back by the picture-record reader, with
// what the checks of their labels and parts share: the labels with their boxes, the lines, the
// filled areas and bolt parts with their record groups, the dimensions (a dimension line with
// its ticks and labels in one record group), the weld flags (a label at the knee of its leader
// and level shelf with its triangles), and the distances between these.
//
// Picture coordinates are the records' paper centimetres. A label's box is the ink box of its
// text in the list viewer's font (list/picture_text_metrics.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "list/picture_record_reader.h"
#include "list/picture_text_metrics.h"

namespace example_pictures {

namespace fs = std::filesystem;

// Boxes that share no more than this (paper cm) only touch; a line may graze a label's ink box
// by Line_Touch (the box is an estimate of the ink).
constexpr double Touch = 0.03, Line_Touch = 0.01;

using Point = Picture_Point_Rec;
using Polygon = std::vector<Point>;

struct Label {
  std::string text;
  int line;
  int group;
  int rgb;  // the colour it is drawn in
  Polygon box;
  Point anchor;
  double em;  // its letter height (cm)
};

struct Bolt_Part {
  int line;
  Polygon area;
  std::vector<int> groups;  // the record groups it is drawn in, below the picture's own
  int rgb;
};

struct Segment {
  int line;
  std::vector<int> groups;  // the record groups it is drawn in, below the picture's own
  Polygon ends;
};

// A filled polygon or rectangle with the colours it is filled in.
struct Fill {
  int line;
  int rgb;
  int colour;  // the picture colour (record 20)
  std::vector<int> groups;
  Polygon area;
};

struct Picture {
  int line;
  bool y_down;  // y runs down the paper
  std::vector<Label> labels;
  std::vector<Bolt_Part> bolts;
  std::vector<Segment> segments;
  std::vector<Fill> fills;  // every filled area, bolts' own included, in the order drawn
  // Every filled quadrilateral after the first bolt part in the order drawn, bolts' own areas
  // (picture colour 59) left out: one that lies on a bolt part drawn before it hides that part.
  std::vector<Bolt_Part> later_fills;
};

inline bool In_Group(const std::vector<int>& groups, int group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Whether two convex polygons share more than the touching distance (separating axes).
inline bool Overlap(const Polygon& a, const Polygon& b) { return Picture_Box_Depth(a, b) > Touch; }

// How far a segment reaches into a convex polygon (not above 0: it passes by).
inline double Segment_Depth(const Polygon& box, const Polygon& segment) { return Picture_Box_Depth(segment, box); }

inline std::vector<double> Numbers(const std::string& s) {
  std::istringstream in(s);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

// The pictures of a list with their labels, lines and areas.
inline std::vector<Picture> Read_Pictures(const std::string& list) {
  std::vector<std::string> lines = reference_deck::Lines_Of(list);
  std::vector<Picture> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("#SHOWGRAFIC", 0) != 0) continue;
    Picture picture;
    picture.line = static_cast<int>(i) + 1;
    // Title flags and titles, up to the mode line "-1"; then the extents.
    std::size_t k = i + 1;
    while (k < lines.size() && Numbers(lines[k]) != std::vector<double>{-1}) ++k;
    if (k + 1 >= lines.size()) break;
    const std::vector<double> head = Numbers(lines[k + 1]);
    if (head.size() != 4) continue;
    const bool y_down = head[3] < head[2];
    picture.y_down = y_down;
    Picture_Record_Reader_Rec reader;
    Picture_Record_Rec r;
    for (k += 2; k < lines.size() && Numbers(lines[k]) != std::vector<double>{-1} && lines[k][0] != '#'; ++k) {
      if (!Read_Picture_Record(&reader, lines[k], &r)) continue;
      const int line = static_cast<int>(k) + 1;
      const std::vector<double>& n = r.numbers;
      if (r.code == 1 && n.size() >= 5) picture.segments.push_back({line, r.groups, {{n[1], n[2]}, {n[3], n[4]}}});
      const Polygon area = Picture_Record_Area(r);
      if (!area.empty()) picture.fills.push_back({line, r.look.rgb, r.look.colour, r.groups, area});
      if (Picture_Record_Bolt_Part(r)) {
        if (!area.empty()) picture.bolts.push_back({line, area, r.groups, r.look.rgb});
      } else if (!area.empty() && r.look.colour != Picture_Bolt_Colour && !picture.bolts.empty()) {
        // Plates and member faces are quadrilaterals; a profile's outline with its radii is not
        // convex, which the overlap test needs.
        if (area.size() <= 4) picture.later_fills.push_back({line, area, r.groups, r.look.rgb});
      }
      Picture_Record_Text_Rec t;
      if (Picture_Record_Text(r, &t))
        picture.labels.push_back({t.shown, line, r.group, r.look.rgb,
                                  Picture_Record_Text_Box(t, y_down, Picture_Text_Ink), {t.x, t.y}, t.em});
    }
    out.push_back(std::move(picture));
    i = k;
  }
  return out;
}

// The pictures of a list, read once for every check that reads the same list.
inline const std::vector<Picture>& Pictures(const std::string& list) {
  static std::map<std::string, std::vector<Picture>> read;
  auto found = read.find(list);
  if (found == read.end()) found = read.emplace(list, Read_Pictures(list)).first;
  return found->second;
}

inline std::string Shown(const std::string& cp850) {
  std::string out;
  for (char c : cp850) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return out;
}

inline bool Digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

inline Point Centre(const Polygon& area) {
  Point c{0, 0};
  for (const Point& q : area) c.x += q.x / area.size(), c.y += q.y / area.size();
  return c;
}

// The distance of a point from a segment.
inline double Point_Segment_Distance(const Point& p, const Point& a, const Point& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The distance of a point from the edges of a polygon.
inline double Edge_Distance(const Polygon& area, const Point& p) {
  double d = 1e300;
  for (std::size_t k = 0; k < area.size(); ++k)
    d = std::min(d, Point_Segment_Distance(p, area[k], area[(k + 1) % area.size()]));
  return d;
}

// Whether a point lies inside a polygon (crossings of a ray), or within `near` of its edges.
inline bool Inside(const Polygon& area, const Point& p, double near) {
  bool in = false;
  for (std::size_t i = 0, j = area.size() - 1; i < area.size(); j = i++) {
    const Point& a = area[i];
    const Point& b = area[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    if (Point_Segment_Distance(p, a, b) < near) return true;
  }
  return in;
}

// Whether two segments cross (each one's ends on either side of the other).
inline bool Segments_Cross(const Point& a, const Point& b, const Point& c, const Point& d) {
  const auto side = [](const Point& p, const Point& q, const Point& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// The distance between a convex polygon (or a segment, two points) and a segment: 0 where they
// meet.
inline double Distance(const Polygon& area, const Point& a, const Point& b) {
  if (area.size() >= 3 && (Inside(area, a, 0) || Inside(area, b, 0))) return 0;
  double d = 1e300;
  for (std::size_t i = 0; i < area.size(); ++i) {
    const Point& p = area[i];
    const Point& q = area[(i + 1) % area.size()];
    if (Segments_Cross(p, q, a, b)) return 0;
    d = std::min({d, Point_Segment_Distance(p, a, b), Point_Segment_Distance(q, a, b), Point_Segment_Distance(a, p, q),
                  Point_Segment_Distance(b, p, q)});
  }
  return d;
}

// A dimension: the record group of a dimension line with the two ticks across it, and the
// dimension's own line between its ticks (the ends of the length it gives).
struct Dimension {
  int group;
  Point from, to;                // the tick points on the line
  std::vector<Polygon> ticks;    // the two ticks
  std::vector<int> labels;       // indices into the picture's labels: digits in the group
};

// The dimensions of a picture: in each record group, a line crossed inside its length by two
// lines square to it, those drawn directly in the group (the dots at a dimension's ends are
// drawn beside them).
inline std::vector<Dimension> Dimensions(const Picture& p) {
  std::map<int, std::vector<const Segment*>> by_group;
  for (const Segment& s : p.segments)
    if (!s.groups.empty()) by_group[s.groups.back()].push_back(&s);
  std::vector<Dimension> out;
  for (const auto& [g, segments] : by_group) {
    for (const Segment* line : segments) {
      const Point& a = line->ends[0];
      const Point& b = line->ends[1];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      if (length < 1e-6) continue;
      const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
      // The ticks: square to the line and crossing it, with the place along it where they do.
      std::vector<std::pair<double, const Segment*>> crossings;
      for (const Segment* tick : segments) {
        if (tick == line) continue;
        const Point& c = tick->ends[0];
        const Point& d = tick->ends[1];
        const double tl = std::hypot(d.x - c.x, d.y - c.y);
        if (tl < 1e-6 || std::fabs(((d.x - c.x) * ux + (d.y - c.y) * uy) / tl) > 1e-3) continue;
        if (!Segments_Cross(a, b, c, d)) continue;
        crossings.push_back({(c.x - a.x) * ux + (c.y - a.y) * uy, tick});
      }
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
      Dimension dim;
      dim.group = g;
      const double t0 = crossings.front().first, t1 = crossings.back().first;
      dim.from = {a.x + t0 * ux, a.y + t0 * uy};
      dim.to = {a.x + t1 * ux, a.y + t1 * uy};
      dim.ticks = {crossings.front().second->ends, crossings.back().second->ends};
      for (std::size_t l = 0; l < p.labels.size(); ++l)
        if (p.labels[l].group == g && Digits(p.labels[l].text)) dim.labels.push_back(static_cast<int>(l));
      out.push_back(std::move(dim));
      break;
    }
  }
  return out;
}

// The grey of welds: the fillet areas at the corners and the weld bands around a section. The
// bolts' green and the washers' brown.
constexpr int Weld_Grey = (110 << 16) | (110 << 8) | 110, Bolt_Green = (30 << 16) | (150 << 8) | 30,
              Washer_Brown = (128 << 16) | (64 << 8) | 0;

// Whether a label is a weld flag's throat or radius: "a" or "r" and digits.
inline bool Weld_Flag_Label(const std::string& text) {
  return text.size() >= 2 && (text[0] == 'a' || text[0] == 'r') &&
         text.find_first_not_of("0123456789", 1) == std::string::npos;
}

// A weld flag: its label at the knee where the leader from the weld ends and the level shelf
// starts, and the filled triangles of its group.
struct Weld_Flag {
  int label;          // index into the picture's labels
  Point knee, far;    // the leader's ends: at the label and at the weld
  Polygon shelf;      // the shelf's two ends
  std::vector<Polygon> triangles;
};

// The flags of a picture: a label of the form of Weld_Flag_Label in a record group with a line
// from its anchor across and a level line from it.
inline std::vector<Weld_Flag> Weld_Flags(const Picture& p) {
  const auto same = [](const Point& a, const Point& b) {
    return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5;
  };
  std::vector<Weld_Flag> out;
  for (std::size_t l = 0; l < p.labels.size(); ++l) {
    const Label& a = p.labels[l];
    if (!Weld_Flag_Label(a.text) || a.group < 0) continue;
    Weld_Flag flag;
    flag.label = static_cast<int>(l);
    flag.knee = a.anchor;
    bool shelf = false, leader = false;
    for (const Segment& s : p.segments) {
      if (!In_Group(s.groups, a.group)) continue;
      for (int e = 0; e < 2; ++e) {
        if (!same(s.ends[e], a.anchor)) continue;
        const Point& far = s.ends[1 - e];
        if (std::fabs(far.y - a.anchor.y) < 1e-5) {
          shelf = true;
          flag.shelf = s.ends;
        } else {
          leader = true;
          flag.far = far;
        }
      }
    }
    if (!shelf || !leader) continue;
    // A leader stretched clear of its neighbours goes on straight in a line of its own, drawn
    // outside the flag's group: the weld is at that line's far end.
    for (bool longer = true; longer;) {
      longer = false;
      const double lx = flag.far.x - flag.knee.x, ly = flag.far.y - flag.knee.y, l = std::hypot(lx, ly);
      for (const Segment& s : p.segments) {
        if (In_Group(s.groups, a.group) || l < 1e-9) continue;
        for (int e = 0; e < 2 && !longer; ++e) {
          if (!same(s.ends[e], flag.far)) continue;
          const Point& next = s.ends[1 - e];
          const double nx = next.x - flag.far.x, ny = next.y - flag.far.y, n = std::hypot(nx, ny);
          if (n < 1e-9 || std::fabs(lx * ny - ly * nx) > 1e-6 * l * n || lx * nx + ly * ny <= 0) continue;
          flag.far = next;
          longer = true;
        }
        if (longer) break;
      }
    }
    for (const Fill& f : p.fills)
      if (In_Group(f.groups, a.group) && f.area.size() == 3) flag.triangles.push_back(f.area);
    out.push_back(std::move(flag));
  }
  return out;
}

// A list holding one picture (y down the paper, 10 by 6 cm) of the given records in the
// picture's own record group, after the list text `before`: the checks' own cases.
inline std::string Fixture_List(const std::vector<std::string>& records, const std::string& before = "") {
  std::string text = before + "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 6 0\n 30\n";
  for (const std::string& r : records) text += r + "\n";
  return text + " 31\n -1\n";
}

// A text record of the list viewer, centred on its anchor.
inline std::string Text_Record(double x, double y, const std::string& text) {
  char head[96];
  std::snprintf(head, sizeof head, " 10 %f %f %f %f 210 ", x, y, x, y);
  return std::string(head) + "\xAE" + text + "\xAF";
}

inline std::vector<fs::path> List_Files(const fs::path& position) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(position / "expected"))
    if (entry.path().extension() == ".OLI") out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

inline std::string Name_Of(const fs::path& position) {
  const std::string parent = position.parent_path().filename().string();
  return (parent == "published" ? "published_" : "") + position.filename().string();
}

}  // namespace example_pictures
