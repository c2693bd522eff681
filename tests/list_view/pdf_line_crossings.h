// The words of a rendered list that a stroked straight line crosses: a dimension or extension
// line, a plate's edge, a sketch's member drawn through the text beside it. Word boxes from
// pdftotext's boxes, shrunk to their core (the middle half of the height, 80 % of the width),
// so that a line that only touches a word's edge, an underline or a word's own dimension line
// below it does not count; words under 6 pt (a section model's node and line numbers, which
// stand on their lines) are left out. Stroked segments are the straight steps of the paths
// drawn with a stroke in pdftocairo's SVG of each page, through their transforms.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "list_view/list_test_support.h"

namespace pdf_line_crossings {

using Matrix = std::array<double, 6>;  // a b c d e f of an SVG matrix

inline Matrix Then(const Matrix& a, const Matrix& b) {  // a, then b
  return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
          a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
}

inline std::vector<double> Numbers_In(const std::string& s) {
  std::vector<double> out;
  const char* p = s.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    out.push_back(v);
    p = end;
  }
  return out;
}

// The value of an attribute of a tag; empty without it.
inline std::string Attribute(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const std::size_t from = at + name.size() + 3, to = tag.find('"', from);
  return to == std::string::npos ? "" : tag.substr(from, to - from);
}

inline Matrix Transform_Of(const std::string& tag) {
  const std::string t = Attribute(tag, "transform");
  const std::vector<double> v = Numbers_In(t);
  if (t.rfind("matrix", 0) == 0 && v.size() == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (t.rfind("translate", 0) == 0 && !v.empty()) return {1, 0, 0, 1, v[0], v.size() > 1 ? v[1] : 0.0};
  return {1, 0, 0, 1, 0, 0};
}

struct Segment {
  double x1, y1, x2, y2;
};

// The straight steps of the stroked paths of one page's SVG.
inline std::vector<Segment> Stroked_Segments(const std::string& svg) {
  std::vector<Segment> out;
  struct Level {
    Matrix m;
    bool hidden;
  };
  std::vector<Level> stack{{{1, 0, 0, 1, 0, 0}, false}};
  for (std::size_t i = svg.find('<'); i != std::string::npos; i = svg.find('<', i + 1)) {
    const std::size_t close = svg.find('>', i);
    if (close == std::string::npos) break;
    const std::string tag = svg.substr(i, close - i + 1);
    if (tag[1] == '?' || tag[1] == '!') continue;
    if (tag[1] == '/') {
      if (stack.size() > 1) stack.pop_back();
      continue;
    }
    std::size_t name_end = 1;
    while (name_end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[name_end]))) ++name_end;
    const std::string name = tag.substr(1, name_end - 1);
    const Level& parent = stack.back();
    const Level here{Then(Transform_Of(tag), parent.m),
                     parent.hidden || name == "defs" || name == "symbol" || name == "clipPath" || name == "mask"};
    const std::string style = Attribute(tag, "style");
    if (name == "path" && !here.hidden && style.find("stroke:") != std::string::npos &&
        style.find("stroke:none") == std::string::npos) {
      const std::string d = Attribute(tag, "d");
      const Matrix& m = here.m;
      const auto at = [&m](double x, double y) {
        return std::array<double, 2>{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
      };
      double cx = 0, cy = 0, sx = 0, sy = 0;
      for (std::size_t k = 0; k < d.size();) {
        const char command = d[k];
        std::size_t next = d.find_first_of("MLCZ", k + 1);
        const std::vector<double> v = Numbers_In(d.substr(k + 1, next == std::string::npos ? std::string::npos : next - k - 1));
        if (command == 'M' && v.size() >= 2) {
          cx = sx = v[0];
          cy = sy = v[1];
        } else if (command == 'L') {
          for (std::size_t j = 0; j + 1 < v.size(); j += 2) {
            const auto a = at(cx, cy), b = at(v[j], v[j + 1]);
            out.push_back({a[0], a[1], b[0], b[1]});
            cx = v[j];
            cy = v[j + 1];
          }
        } else if (command == 'C' && v.size() >= 2) {
          cx = v[v.size() - 2];
          cy = v[v.size() - 1];
        } else if (command == 'Z') {
          cx = sx;
          cy = sy;
        }
        if (next == std::string::npos) break;
        k = next;
      }
    }
    if (tag[tag.size() - 2] != '/') stack.push_back(here);
  }
  return out;
}

// Whether the segment passes through the box (x0, y0, x1, y1) (Liang–Barsky clipping).
inline bool Crosses(const Segment& s, double x0, double y0, double x1, double y1) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.x1 - x0, x1 - s.x1, s.y1 - y0, y1 - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// Each word of the PDF that a stroked line crosses, a line each ("page 3: \"Vorzeichendefinition\"
// crossed by (80.0, 286.0)-(80.0, 231.5)"); empty when there is none.
inline std::string Words_Crossed_By_Lines(const std::string& pdf) {
  const std::vector<Placed_Word> words = Pdf_Words(pdf);
  std::string out;
  Temp_Folder folder;
  int last_page = 0;
  for (const Placed_Word& w : words) last_page = std::max(last_page, w.page);
  for (int page = 1; page <= last_page; ++page) {
    const std::string svg = folder.File("page.svg");
    Command_Output("pdftocairo -svg -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' '" +
                   svg + "'");
    std::vector<Segment> segments;
    for (const Segment& s : Stroked_Segments(File_Text(svg)))
      if (std::fabs(s.x2 - s.x1) + std::fabs(s.y2 - s.y1) > 0.5) segments.push_back(s);
    for (const Placed_Word& w : words) {
      if (w.page != page) continue;
      const double h = w.y1 - w.y0, width = w.x1 - w.x0;
      if (h < 6.0) continue;
      for (const Segment& s : segments)
        if (Crosses(s, w.x0 + 0.1 * width, w.y0 + 0.25 * h, w.x1 - 0.1 * width, w.y1 - 0.25 * h)) {
          char line[160];
          std::snprintf(line, sizeof line, "page %d: \"%s\" crossed by (%.1f, %.1f)-(%.1f, %.1f)\n", page,
                        w.text.c_str(), s.x1, s.y1, s.x2, s.y2);
          out += line;
          break;
        }
    }
  }
  return out;
}

}  // namespace pdf_line_crossings
