#include "list/picture_label_places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "list/picture_records.h"
#include "list/picture_text_metrics.h"
#include "list/plot_file.h"

namespace {

// Label boxes that share no more than this (paper cm) only touch; a line that reaches into a
// label at all crosses it, and a moved label keeps Clearance from every line.
constexpr double Touch = 0.03;
constexpr double Clearance = 0.02;
// How far a label may move: one standing alone, one drawn with its own leader or dimension line.
constexpr double Reach_Alone = 1.0, Reach_Own = 0.45, Step = 0.03;
// How far a weld flag may move as a whole: on along its leader, and with its leader turned. A
// turned leader counts half again, the other side of the weld a little more.
constexpr double Flag_Stretch = 1.5, Flag_Reach = 1.0, Bend_Cost = 1.5, Mirror_Cost = 0.3;
// A flag reads worst where its shelf or marks cross a line, less so where its leader does; its
// label keeps Flag_Gap from the lines of other flags, so that it is read with its own.
constexpr double Shelf_Crossing_Cost = 0.3, Leader_Crossing_Cost = 0.1, Flag_Gap = 0.08;
constexpr int Bolt_Colour = 59;
constexpr int Bolt_Green = (30 << 16) | (150 << 8) | 30, Washer_Brown = (128 << 16) | (64 << 8) | 0;

using Point = Picture_Point_Rec;
using Polygon = std::vector<Point>;

// The box grown by d on every side.
Polygon Grown(const Polygon& box, double d) {
  double cx = 0, cy = 0;
  for (const Point& p : box) cx += p.x / box.size(), cy += p.y / box.size();
  Polygon out;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Point& p = box[i];
    // Along the two edges at the corner, away from the centre.
    const Point& a = box[(i + 1) % box.size()];
    const Point& b = box[(i + box.size() - 1) % box.size()];
    double ux = p.x - a.x, uy = p.y - a.y, vx = p.x - b.x, vy = p.y - b.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu > 1e-9) ux /= lu, uy /= lu;
    if (lv > 1e-9) vx /= lv, vy /= lv;
    out.push_back({p.x + d * (ux + vx), p.y + d * (uy + vy)});
  }
  (void)cx;
  (void)cy;
  return out;
}


struct Text {
  std::size_t record;
  std::string text;
  int group;    // innermost group; -1 at the picture's own level
  double x, y;  // anchor
  double em, angle;
  int h, v;
  Polygon box;
  Polygon whole;  // the font's box, as a reader tells one word from the next
  int code = 0;   // the record: 2 or 3 plain, 9 or 10 aligned
};

struct Segment {
  std::vector<int> groups;  // the record groups it is drawn in, below the picture's own
  Polygon ends;
  std::size_t record = 0;
};

struct Area {
  Polygon area;
};

std::vector<double> Numbers(const std::string& s) {
  std::istringstream in(s);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

Polygon Moved(const Polygon& p, double dx, double dy) {
  Polygon out = p;
  for (Point& q : out) q.x += dx, q.y += dy;
  return out;
}

void Bounds(const Polygon& p, double* x0, double* y0, double* x1, double* y1) {
  for (const Point& q : p) *x0 = std::min(*x0, q.x), *y0 = std::min(*y0, q.y), *x1 = std::max(*x1, q.x), *y1 = std::max(*y1, q.y);
}

std::string Rewritten(const std::string& record, double x, double y) {
  const std::size_t open = record.find('\xAE');
  std::istringstream in(record.substr(0, open));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() < 3) return record;
  char a[64], b[64];
  std::snprintf(a, sizeof a, "%lf", x);
  std::snprintf(b, sizeof b, "%lf", y);
  words[1] = a;
  words[2] = b;
  std::string out;
  for (const std::string& w : words) out += " " + w;
  return out + " " + (open == std::string::npos ? std::string() : record.substr(open));
}

std::string Number(double v) {
  char a[64];
  std::snprintf(a, sizeof a, "%lf", v);
  return a;
}

// The record with each of its points put through move (a line's two ends, a polygon's corners,
// a text's anchor and its second point). An aligned text mirrored across the paper stands on the
// other side of its anchor.
template <class Move>
std::string Moved_Record(const std::string& record, const Move& move, bool mirrored) {
  const std::size_t open = record.find('\xAE');
  std::istringstream in(record.substr(0, open));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return record;
  const int code = std::atoi(words[0].c_str());
  std::size_t first = 1, points = 0;
  if (code == 1 || code == 24 || code == 9 || code == 10) points = 2;
  if (code == 2 || code == 3) points = 1;
  if (code == 18 && words.size() > 1) first = 2, points = static_cast<std::size_t>(std::max(0, std::atoi(words[1].c_str())));
  if (points == 0 || words.size() < first + 2 * points) return record;
  for (std::size_t p = 0; p < points; ++p) {
    const Point q = move(Point{std::atof(words[first + 2 * p].c_str()), std::atof(words[first + 2 * p + 1].c_str())});
    words[first + 2 * p] = Number(q.x);
    words[first + 2 * p + 1] = Number(q.y);
  }
  if (mirrored && (code == 9 || code == 10) && words.size() > 5) {
    int alignment = std::atoi(words[5].c_str()) - 200;
    const int turned = alignment >= 256 ? 256 : 0;
    alignment -= turned;
    const int hc = alignment & 7, vc = alignment - hc;
    words[5] = std::to_string(200 + turned + vc + (hc == 4 ? 1 : hc == 2 ? 2 : 4));
  }
  std::string out;
  for (const std::string& w : words) out += " " + w;
  return open == std::string::npos ? out : out + " " + record.substr(open);
}

struct Held {
  FILE* stream = nullptr;
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* target = nullptr;
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  bool y_down = true;
};
Held Holding;

}  // namespace

std::vector<std::string> Place_Picture_Labels(const std::vector<std::string>& records, bool y_down, double x_min,
                                              double x_max, double y_min, double y_max) {
  std::vector<Text> texts;
  std::vector<Segment> segments;
  std::vector<Area> bolts;
  // The record groups each record is drawn in, below the picture's own.
  std::vector<std::vector<int>> member(records.size());
  {
    int style = 9, colour = 0, rgb = 0, next_group = 0;
    double size = -1, angle = 0;
    std::vector<int> groups;
    // The viewer takes up at a group's end the look it had at its start.
    struct Look {
      int style, colour, rgb;
      double size, angle;
    };
    std::vector<Look> looks;
    for (std::size_t k = 0; k < records.size(); ++k) {
      const std::string& line = records[k];
      const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      const std::vector<double> n = Numbers(open == std::string::npos ? line : line.substr(0, open));
      if (n.empty()) continue;
      const int code = static_cast<int>(n[0]);
      const int group = groups.size() >= 2 ? groups.back() : -1;
      if (code == 7 && n.size() > 1) style = static_cast<int>(n[1]), size = -1;
      if (code == 13 && n.size() > 1) size = n[1];
      if (code == 14 && n.size() > 1) angle = n[1];
      if (code == 20 && n.size() > 1) colour = static_cast<int>(n[1]);
      if (code == 50 && n.size() > 3)
        rgb = (static_cast<int>(n[1]) << 16) | (static_cast<int>(n[2]) << 8) | static_cast<int>(n[3]);
      if (code == 30) {
        groups.push_back(next_group++);
        looks.push_back({style, colour, rgb, size, angle});
      }
      if (code == 31) {
        if (!groups.empty()) groups.pop_back();
        if (!looks.empty()) {
          style = looks.back().style, colour = looks.back().colour, rgb = looks.back().rgb;
          size = looks.back().size, angle = looks.back().angle;
          looks.pop_back();
        }
      }
      member[k].assign(groups.begin() + std::min<std::size_t>(1, groups.size()), groups.end());
      if (code == 1 && n.size() >= 5) segments.push_back({member[k], {{n[1], n[2]}, {n[3], n[4]}}, k});
      if ((code == 18 || code == 24) && colour == Bolt_Colour && (rgb == Bolt_Green || rgb == Washer_Brown)) {
        Polygon area;
        if (code == 24 && n.size() >= 5) area = {{n[1], n[2]}, {n[3], n[2]}, {n[3], n[4]}, {n[1], n[4]}};
        for (std::size_t p = 0; code == 18 && n.size() > 1 && p < static_cast<std::size_t>(n[1]) && 3 + 2 * p < n.size(); ++p)
          area.push_back({n[2 + 2 * p], n[3 + 2 * p]});
        if (area.size() >= 3) bolts.push_back({area});
      }
      if ((code == 2 || code == 3 || code == 9 || code == 10) && open != std::string::npos && close > open &&
          n.size() >= 3) {
        const std::string text = Picture_Text_Shown(line.substr(open + 1, close - open - 1));
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        const double em = size > 0 ? size : Picture_Text_Style_Height(style);
        double a = code == 3 ? angle : 0;
        int h = 0, v = 0;
        if ((code == 9 || code == 10) && n.size() >= 6)
          Picture_Text_Alignment(code, static_cast<int>(n[5]), angle, &a, &h, &v);
        Text t{k, text, group, n[1], n[2], em, a, h, v, {}, {}};
        t.box = Picture_Text_Box(t.x, t.y, y_down, text, em, a, h, v, Picture_Text_Read);
        t.whole = Picture_Text_Box(t.x, t.y, y_down, text, em, a, h, v, Picture_Text_Whole);
        t.code = code;
        texts.push_back(std::move(t));
      }
    }
  }

  // Every line counts, the label's own leader too: as a reader sees it, a line through a label
  // strikes it whoever drew it.
  const auto crossed = [&](const Polygon& box) {
    for (const Segment& s : segments)
      if (Picture_Box_Depth(s.ends, box) > 0.0) return true;
    return false;
  };
  const auto owns = [](int group, const Segment& s) {
    return group >= 0 && std::find(s.groups.begin(), s.groups.end(), group) != s.groups.end();
  };

  std::vector<std::string> out = records;
  std::vector<bool> done(texts.size(), false);

  // A weld flag: a label at the knee of its own leader (a line of the label's group that ends at
  // the label's anchor and whose other end no other line of the group meets), where the group's
  // level shelf starts. Read apart from its shelf the label names no seam, so the flag moves whole.
  const auto same = [](const Point& a, const Point& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; };
  std::vector<int> leader(texts.size(), -1);
  std::vector<int> flag_groups;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Text& t = texts[i];
    for (std::size_t s = 0; t.group >= 0 && leader[i] < 0 && s < segments.size(); ++s) {
      if (!owns(t.group, segments[s])) continue;
      for (int e = 0; e < 2 && leader[i] < 0; ++e) {
        if (!same(segments[s].ends[e], {t.x, t.y})) continue;
        const Point& far = segments[s].ends[1 - e];
        bool met = false;
        for (std::size_t o = 0; o < segments.size() && !met; ++o)
          met = o != s && owns(t.group, segments[o]) && (same(segments[o].ends[0], far) || same(segments[o].ends[1], far));
        if (!met) leader[i] = static_cast<int>(s);
      }
    }
    bool shelf = false;
    for (const Segment& s : segments)
      for (int e = 0; e < 2 && leader[i] >= 0; ++e)
        shelf = shelf || (owns(t.group, s) && same(s.ends[e], {t.x, t.y}) && std::fabs(s.ends[1 - e].y - t.y) < 1e-6 &&
                          std::fabs(s.ends[1 - e].x - t.x) > 1e-6);
    if (!shelf) leader[i] = -1;
    if (leader[i] >= 0) flag_groups.push_back(t.group);
  }
  const auto in_flag = [&](const Segment& s) {
    for (int g : flag_groups)
      if (owns(g, s)) return true;
    return false;
  };

  // The flag of label i to the cheapest free place, its leader's far end kept on the weld: on
  // along its leader (or back, not shorter than the symbol's own leader), on the other side of the
  // weld, or with its leader turned so that it still meets the knee from away from the shelf.
  // The label must stand clear of every line but its own shelf and marks, the flag's lines clear
  // of other labels and of other flags' lines. False where there is no such place.
  const auto place_flag = [&](std::size_t i) {
    const Text t0 = texts[i];
    const int group = t0.group;
    const Segment lead = segments[leader[i]];
    const int knee_end = same(lead.ends[0], {t0.x, t0.y}) ? 0 : 1;
    const Point knee = lead.ends[knee_end], start = lead.ends[1 - knee_end];
    // A line that carries the leader straight on from its far end, drawn before the flag's own
    // group: the weld is at its other end.
    int extension = -1;
    Point weld = start;
    for (std::size_t s = 0; s < segments.size() && extension < 0; ++s) {
      if (owns(group, segments[s])) continue;
      for (int e = 0; e < 2; ++e) {
        if (!same(segments[s].ends[e], start)) continue;
        const Point& far = segments[s].ends[1 - e];
        const double ax = knee.x - start.x, ay = knee.y - start.y, bx = far.x - start.x, by = far.y - start.y;
        if (std::fabs(ax * by - ay * bx) < 1e-6 * std::hypot(ax, ay) * std::hypot(bx, by) && ax * bx + ay * by < 0) {
          extension = static_cast<int>(s);
          weld = far;
          break;
        }
      }
    }
    // The shelf's side of the knee.
    int dir = 0;
    for (const Segment& s : segments)
      for (int e = 0; e < 2 && dir == 0; ++e)
        if (owns(group, s) && same(s.ends[e], knee) && std::fabs(s.ends[1 - e].y - knee.y) < 1e-6 &&
            std::fabs(s.ends[1 - e].x - knee.x) > 1e-6)
          dir = s.ends[1 - e].x > knee.x ? 1 : -1;
    const double own = std::hypot(knee.x - start.x, knee.y - start.y);
    std::vector<std::size_t> mine;
    for (std::size_t s = 0; s < segments.size(); ++s)
      if (owns(group, segments[s])) mine.push_back(s);

    // A point of the flag in the pose (mirrored across the weld, then shifted).
    struct Pose {
      double cost;
      bool mirror;
      double dx, dy;
    };
    const auto at = [&](const Point& p, const Pose& q) {
      return Point{(q.mirror ? 2 * weld.x - p.x : p.x) + q.dx, p.y + q.dy};
    };
    const auto moved_ends = [&](std::size_t s, const Pose& q) {
      if (static_cast<int>(s) == leader[i]) return Polygon{weld, at(knee, q)};
      return Polygon{at(segments[s].ends[0], q), at(segments[s].ends[1], q)};
    };
    const auto label_in = [&](const Pose& q, bool whole) {
      const Point p = at({t0.x, t0.y}, q);
      const int h = q.mirror ? 2 - t0.h : t0.h;
      return Picture_Text_Box(p.x, p.y, y_down, t0.text, t0.em, t0.angle, h, t0.v, whole ? Picture_Text_Whole : Picture_Text_Read);
    };

    std::vector<Pose> poses;
    const bool mirrors = (t0.code == 9 || t0.code == 10) && std::fabs(std::remainder(t0.angle, 360.0)) < 1e-6 && dir != 0;
    for (int m = 0; m <= (mirrors ? 1 : 0); ++m) {
      const Point k = at(knee, {0, m == 1, 0, 0});
      const double lx = k.x - weld.x, ly = k.y - weld.y, l = std::hypot(lx, ly);
      if (l < 1e-9) continue;
      const double extra = m == 1 ? Mirror_Cost : 0;
      for (int j = -static_cast<int>(std::floor((l - own) / Step + 1e-9)); j * Step <= Flag_Stretch + 1e-9; ++j)
        if (j != 0 || m == 1) poses.push_back({std::fabs(j * Step) + extra, m == 1, j * Step * lx / l, j * Step * ly / l});
      const int side = m == 1 ? -dir : dir;
      for (double r = Step; r <= Flag_Reach + 1e-9; r += Step)
        for (int q = 0; q < 24; ++q) {
          const double dx = r * std::cos(2 * M_PI * q / 24), dy = r * std::sin(2 * M_PI * q / 24);
          const double nx = lx + dx, ny = ly + dy;
          if (nx * side < -1e-9 || std::fabs(ny) < 0.5 * std::fabs(nx) || std::hypot(nx, ny) < own - 1e-9) continue;
          poses.push_back({Bend_Cost * r + extra, m == 1, dx, dy});
        }
    }
    std::stable_sort(poses.begin(), poses.end(), [](const Pose& a, const Pose& b) { return a.cost < b.cost; });

    // What stands within reach.
    double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
    Bounds(t0.whole, &bx0, &by0, &bx1, &by1);
    for (std::size_t s : mine) Bounds(segments[s].ends, &bx0, &by0, &bx1, &by1);
    const double margin = Flag_Stretch + Flag_Reach + (mirrors ? 2 * (bx1 - bx0) : 0) + 2 * own + Clearance;
    bx0 -= margin, by0 -= margin, bx1 += margin, by1 += margin;
    const auto near = [&](const Polygon& p) {
      double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
      Bounds(p, &x0, &y0, &x1, &y1);
      return x1 >= bx0 && x0 <= bx1 && y1 >= by0 && y0 <= by1;
    };
    std::vector<const Segment*> lines, flag_lines;
    for (std::size_t s = 0; s < segments.size(); ++s) {
      if (owns(group, segments[s]) || static_cast<int>(s) == extension || !near(segments[s].ends)) continue;
      lines.push_back(&segments[s]);
      if (in_flag(segments[s])) flag_lines.push_back(&segments[s]);
    }
    std::vector<const Text*> labels;
    for (std::size_t j = 0; j < texts.size(); ++j)
      if (j != i && near(texts[j].whole)) labels.push_back(&texts[j]);
    std::vector<const Polygon*> others;
    for (const Area& b : bolts)
      if (near(b.area)) others.push_back(&b.area);

    // Whether the flag is free in the pose, and what the lines its own lines cross add to the cost.
    const auto free_in = [&](const Pose& q, double* crossings) {
      const Polygon box = label_in(q, false), whole = label_in(q, true);
      double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
      Bounds(box, &x0, &y0, &x1, &y1);
      std::vector<Polygon> drawn;
      for (std::size_t s : mine) {
        drawn.push_back(moved_ends(s, q));
        Bounds(drawn.back(), &x0, &y0, &x1, &y1);
      }
      if (x0 < x_min || x1 > x_max || y0 < y_min || y1 > y_max) return false;
      const Polygon grown = Grown(box, Clearance);
      if (Picture_Box_Depth(Polygon{weld, at(knee, q)}, grown) > 0.0) return false;
      for (const Segment* s : lines)
        if (Picture_Box_Depth(s->ends, grown) > 0.0) return false;
      for (const Polygon* o : others)
        if (Picture_Box_Depth(box, *o) > Touch) return false;
      for (const Text* o : labels)
        if (Picture_Box_Depth(whole, o->whole) > Touch) return false;
      const Polygon apart = Grown(box, Flag_Gap);
      for (const Segment* s : flag_lines)
        if (Picture_Box_Depth(s->ends, apart) > 0.0) return false;
      for (const Polygon& d : drawn) {
        for (const Text* o : labels) {
          if (Picture_Box_Depth(d, o->box) > 0.0) return false;
          if (o->group >= 0 && std::find(flag_groups.begin(), flag_groups.end(), o->group) != flag_groups.end() &&
              Picture_Box_Depth(d, Grown(o->box, Flag_Gap)) > 0.0)
            return false;
        }
        for (const Segment* s : flag_lines)
          if (Picture_Box_Depth(d, s->ends) > 0.0) return false;
      }
      *crossings = 0;
      for (std::size_t n = 0; n < mine.size(); ++n) {
        Polygon d = drawn[n];
        const bool is_leader = static_cast<int>(mine[n]) == leader[i];
        // The leader starts on the weld, where the weld's own lines meet it.
        if (is_leader) {
          const double lx = d[1].x - d[0].x, ly = d[1].y - d[0].y, l = std::hypot(lx, ly);
          if (l < 2 * Step) continue;
          d[0] = {d[0].x + Step * lx / l, d[0].y + Step * ly / l};
        }
        for (const Segment* s : lines)
          if (Picture_Box_Depth(d, s->ends) > 0.0) *crossings += is_leader ? Leader_Crossing_Cost : Shelf_Crossing_Cost;
      }
      return true;
    };
    // The cheapest pose, crossings counted.
    double best_cost = 1e300;
    const Pose* best = nullptr;
    for (const Pose& q : poses) {
      if (q.cost >= best_cost) break;
      double crossings = 0;
      if (!free_in(q, &crossings) || q.cost + crossings >= best_cost) continue;
      best_cost = q.cost + crossings;
      best = &q;
    }
    if (best == nullptr) return false;
    const Pose q = *best;

    // The flag's records and what the mover knows of them.
    for (std::size_t k = 0; k < records.size(); ++k) {
      if (std::find(member[k].begin(), member[k].end(), group) == member[k].end()) continue;
      const bool is_leader = k == lead.record;
      out[k] = Moved_Record(
          records[k], [&](const Point& p) { return is_leader && same(p, start) ? weld : at(p, q); }, q.mirror);
    }
    if (extension >= 0) {
      const Point k = at(knee, q);
      char line[160];
      std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf", weld.x, weld.y, k.x, k.y);
      out[segments[extension].record] = line;
      segments[extension].ends = {weld, k};
    }
    for (std::size_t s : mine) segments[s].ends = moved_ends(s, q);
    Text& t = texts[i];
    const Point p = at({t0.x, t0.y}, q);
    t.x = p.x, t.y = p.y;
    t.h = q.mirror ? 2 - t0.h : t0.h;
    t.box = label_in(q, false);
    t.whole = label_in(q, true);
    return true;
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (done[i]) continue;
    // The texts of one record group move together (a dimension's length and its tenths).
    std::vector<std::size_t> unit{i};
    for (std::size_t j = i + 1; texts[i].group >= 0 && j < texts.size(); ++j)
      if (texts[j].group == texts[i].group) unit.push_back(j);
    for (std::size_t j : unit) done[j] = true;
    bool any = false;
    for (std::size_t j : unit) any = any || crossed(texts[j].box);
    if (!any) continue;
    // A flag's label keeps to its shelf: where the flag finds no place, it stays.
    if (leader[i] >= 0 && unit.size() == 1) {
      place_flag(i);
      continue;
    }

    // The unit to the nearest free place; false where there is none within reach.
    const auto place = [&](const std::vector<std::size_t>& moving) {
      const std::vector<std::size_t>& unit = moving;
      const int group = texts[i].group;
      bool own_lines = false;
      for (const Segment& s : segments) own_lines = own_lines || owns(group, s);
      const double reach = own_lines ? Reach_Own : Reach_Alone;
      // Along the label and across it, as it reads.
      const double a = texts[i].angle * M_PI / 180.0;
      const double along_x = std::cos(a), along_y = y_down ? -std::sin(a) : std::sin(a);

      // The lines, labels and bolts within reach.
      double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
      for (std::size_t j : unit) Bounds(texts[j].box, &bx0, &by0, &bx1, &by1);
      bx0 -= reach + Clearance, by0 -= reach + Clearance, bx1 += reach + Clearance, by1 += reach + Clearance;
      const auto near = [&](const Polygon& p) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        Bounds(p, &x0, &y0, &x1, &y1);
        return x1 >= bx0 && x0 <= bx1 && y1 >= by0 && y0 <= by1;
      };
      std::vector<const Segment*> lines;
      for (const Segment& s : segments)
        if (near(s.ends)) lines.push_back(&s);
      // Other labels by their whole font boxes: the ink box is smaller than the words a reader
      // tells apart.
      std::vector<const Polygon*> labels, others;
      for (std::size_t j = 0; j < texts.size(); ++j)
        if (std::find(unit.begin(), unit.end(), j) == unit.end() && near(texts[j].whole)) labels.push_back(&texts[j].whole);
      for (const Area& b : bolts)
        if (near(b.area)) others.push_back(&b.area);

      const auto free_at = [&](double dx, double dy) {
        for (std::size_t j : unit) {
          const Polygon box = Moved(texts[j].box, dx, dy);
          double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
          Bounds(box, &x0, &y0, &x1, &y1);
          if (x0 < x_min || x1 > x_max || y0 < y_min || y1 > y_max) return false;
          const Polygon grown = Grown(box, Clearance);
          for (const Segment* s : lines)
            if (Picture_Box_Depth(s->ends, grown) > 0.0) return false;
          for (const Polygon* o : others)
            if (Picture_Box_Depth(box, *o) > Touch) return false;
          const Polygon whole = Moved(texts[j].whole, dx, dy);
          for (const Polygon* o : labels)
            if (Picture_Box_Depth(whole, *o) > Touch) return false;
        }
        return true;
      };

      // The nearest free place; a label with its own line keeps to it, so a move across the
      // label counts double.
      double best = 1e300, best_dx = 0, best_dy = 0;
      constexpr int Directions = 24;
      for (double r = Step; r <= reach + 1e-9; r += Step) {
        if (r > best) break;
        for (int q = 0; q < Directions; ++q) {
          const double t = 2 * M_PI * q / Directions;
          const double along = r * std::cos(t), across = r * std::sin(t);
          const double cost = own_lines ? std::hypot(along, 2 * across) : r;
          if (cost >= best) continue;
          const double dx = along * along_x - across * along_y, dy = along * along_y + across * along_x;
          if (!free_at(dx, dy)) continue;
          best = cost, best_dx = dx, best_dy = dy;
        }
      }
      if (best > 1e299) return false;
      for (std::size_t j : unit) {
        Text& t = texts[j];
        t.x += best_dx;
        t.y += best_dy;
        t.box = Moved(t.box, best_dx, best_dy);
        t.whole = Moved(t.whole, best_dx, best_dy);
        out[t.record] = Rewritten(records[t.record], t.x, t.y);
      }
      return true;
    };
    // Where the texts of a group find no place together and stand apart (the two marks of a
    // section, not a length and its tenths), each struck one finds its own.
    if (place(unit) || unit.size() < 2) continue;
    bool apart = true;
    for (std::size_t j : unit)
      for (std::size_t k : unit)
        if (j < k && Picture_Box_Depth(Grown(texts[j].box, 0.2), texts[k].box) > 0.0) apart = false;
    if (!apart) continue;
    for (std::size_t j : unit)
      if (crossed(texts[j].box)) place({j});
  }
  return out;
}

void Hold_Picture_Records(double x1, double y1, double x2, double y2) {
  if (Picture_State.stream == nullptr || Holding.stream != nullptr) return;
  FILE* memory = open_memstream(&Holding.buffer, &Holding.size);
  if (memory == nullptr) return;
  Holding.stream = memory;
  Holding.target = Picture_State.stream;
  Holding.x_min = std::min(x1, x2), Holding.x_max = std::max(x1, x2);
  Holding.y_min = std::min(y1, y2), Holding.y_max = std::max(y1, y2);
  Holding.y_down = y2 < y1;
  Picture_State.stream = memory;
  Hold_Plot_Texts(memory);
}

void Release_Picture_Records() {
  if (Holding.stream == nullptr) return;
  std::fclose(Holding.stream);
  Holding.stream = nullptr;
  Picture_State.stream = Holding.target;
  std::vector<std::string> records;
  std::vector<long> ends;  // where each record ends in the held stream
  if (Holding.buffer != nullptr) {
    std::string line;
    for (std::size_t i = 0; i < Holding.size; ++i) {
      line += Holding.buffer[i];
      if (Holding.buffer[i] == '\n') {
        records.push_back(line.substr(0, line.size() - 1));
        ends.push_back(static_cast<long>(i + 1));
        line.clear();
      }
    }
    if (!line.empty()) records.push_back(line), ends.push_back(static_cast<long>(Holding.size));
    std::free(Holding.buffer);
    Holding.buffer = nullptr;
  }
  Holding.size = 0;
  const std::vector<std::string> placed =
      Place_Picture_Labels(records, Holding.y_down, Holding.x_min, Holding.x_max, Holding.y_min, Holding.y_max);
  // The plot file's text of each moved label by the same paper offset as its record.
  std::vector<Plot_Label_Move> moves;
  for (std::size_t k = 0; k < records.size() && k < placed.size(); ++k) {
    if (placed[k] == records[k]) continue;
    const std::vector<double> from = Numbers(records[k].substr(0, records[k].find('\xAE')));
    const std::vector<double> to = Numbers(placed[k].substr(0, placed[k].find('\xAE')));
    if (from.size() >= 3 && to.size() >= 3) moves.push_back({ends[k], to[1] - from[1], to[2] - from[2]});
  }
  Release_Plot_Texts(moves);
  for (const std::string& r : placed) {
    std::fwrite(r.data(), 1, r.size(), Picture_State.stream);
    std::fputc('\n', Picture_State.stream);
  }
}
