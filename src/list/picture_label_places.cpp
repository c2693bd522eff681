#include "list/picture_label_places.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string_view>

#include "list/picture_record_reader.h"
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

using Point = Picture_Point_Rec;
using Polygon = std::vector<Point>;
// A line's two ends and a label's four corners, held in place.
using Ends = std::array<Point, 2>;
using Box = std::array<Point, 4>;

// The box grown by d on every side: each corner moved along the two edges that meet there, away
// from the centre. Each edge serves the corners at both of its ends, the one the other way round:
// its direction negated exactly, its length by hypot the same.
Box Grown(const Box& box, double d) {
  // Of edge i, from corner i + 1 to corner i, the direction.
  double ex[4], ey[4];
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Point& p = box[i];
    const Point& a = box[(i + 1) % box.size()];
    ex[i] = p.x - a.x, ey[i] = p.y - a.y;
    const double l = std::hypot(ex[i], ey[i]);
    if (l > 1e-9) ex[i] /= l, ey[i] /= l;
  }
  Box out;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Point& p = box[i];
    const std::size_t b = (i + box.size() - 1) % box.size();
    // Away from corner i + 1, and away from corner i - 1: edge i - 1 negated, which adding
    // subtracts exactly.
    out[i] = {p.x + d * (ex[i] - ex[b]), p.y + d * (ey[i] - ey[b])};
  }
  return out;
}

// Whether the line plainly runs through the box grown by Clearance, told from the box itself: a
// point of the line lies further inside the box than Grown moves its corners (twice Clearance at
// most), so the depth test of the grown box finds the line through it. False proves nothing.
bool Runs_Through_Grown(const Ends& line, const Box& box) {
  return Picture_Line_Runs_Inside(line.data(), box.data(), box.size(), 2 * Clearance + 2e-6);
}

// The axis-parallel extent of a point set.
struct Extent {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};

template <class Points>
void Bounds(const Points& p, double* x0, double* y0, double* x1, double* y1) {
  for (const Point& q : p) *x0 = std::min(*x0, q.x), *y0 = std::min(*y0, q.y), *x1 = std::max(*x1, q.x), *y1 = std::max(*y1, q.y);
}

template <class Points>
Extent Extent_Of(const Points& p) {
  Extent e;
  Bounds(p, &e.x0, &e.y0, &e.x1, &e.y1);
  return e;
}

// Whether two point sets lie so far apart that no depth of their convex hulls can reach above 0:
// the extents part by more than rounding. Only then is the depth test skipped, so that what the
// mover decides is what testing every pair decides.
bool Far_Apart(const Extent& a, const Extent& b) {
  constexpr double Margin = 1e-7;
  return a.x1 + Margin < b.x0 || b.x1 + Margin < a.x0 || a.y1 + Margin < b.y0 || b.y1 + Margin < a.y0;
}

// Whether extent e meets the reach r, edges included (the reach already holds its margin).
bool Meets(const Extent& e, const Extent& r) { return e.x1 >= r.x0 && e.x0 <= r.x1 && e.y1 >= r.y0 && e.y0 <= r.y1; }

template <class A, class B>
bool Depth_Above(const A& a, const B& b, double depth) {
  return Picture_Box_Depth_Above(a.data(), a.size(), b.data(), b.size(), depth);
}

// Whether a reaches into b by more than depth, skipping the test where they lie apart.
template <class A, class B>
bool Reaches(const A& a, const Extent& ea, const B& b, const Extent& eb, double depth) {
  return !Far_Apart(ea, eb) && Depth_Above(a, b, depth);
}

struct Text {
  std::size_t record;
  std::string text;
  int group;    // innermost group; -1 at the picture's own level
  double x, y;  // anchor
  double em, angle;
  int h, v;
  Box box;
  Box whole;  // the font's box, as a reader tells one word from the next
  int code = 0;   // the record: 2 or 3 plain, 9 or 10 aligned
};

// The record groups a record is drawn in, below the picture's own, outermost first: a view of the
// path that every record drawn at its level shares.
struct Groups_View {
  const std::vector<int>* path;
  std::vector<int>::const_iterator begin() const { return path->begin(); }
  std::vector<int>::const_iterator end() const { return path->end(); }
  std::vector<int>::const_reverse_iterator rbegin() const { return path->rbegin(); }
  std::vector<int>::const_reverse_iterator rend() const { return path->rend(); }
};

struct Segment {
  Groups_View groups;  // the record groups it is drawn in, below the picture's own
  Ends ends;
  std::size_t record = 0;
  Extent extent;
};

struct Area {
  Polygon area;
  Extent extent;
};

struct Flag_Mark {
  int group;
  Area area;
};

// Whether a comes within gap of b or reaches into it, skipping the test where their extents lie
// further apart.
template <class A, class B>
bool Within(const A& a, const Extent& ea, const B& b, const Extent& eb, double gap) {
  const Extent grown{ea.x0 - gap, ea.y0 - gap, ea.x1 + gap, ea.y1 + gap};
  return !Far_Apart(grown, eb) && Depth_Above(a, b, -gap);
}

// Segments drawn one after another within a cell's size (a bolt's circle, a dimension's ticks
// and arrows): the grid holds them as one run with their joint extent, so that a query far from
// the run passes them all at once.
struct Segment_Run {
  std::size_t first, last;
  Extent extent;
};

// The runs of a picture's segments as they are read: each segment joins the open run while their
// joint extent stays within the smallest cell, and a run tested whole stays short.
class Run_Joiner {
 public:
  explicit Run_Joiner(std::vector<Segment_Run>* runs) : runs_(runs) {}
  // Segment s, drawn next, with its extent. Most segments join (inline); a new run is the rarer
  // step.
  [[gnu::always_inline]] void Join(std::size_t s, const Extent& e) {
    constexpr double Run_Size = 0.5;
    constexpr std::size_t Longest_Run = 64;
    if (open_ && s - first_ < Longest_Run) {
      const double x0 = std::min(x0_, e.x0), y0 = std::min(y0_, e.y0), x1 = std::max(x1_, e.x1), y1 = std::max(y1_, e.y1);
      if (x1 - x0 <= Run_Size && y1 - y0 <= Run_Size) {
        x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1, last_ = s + 1;
        return;
      }
    }
    Start(s, e);
  }
  [[gnu::noinline]] void Start(std::size_t s, const Extent& e) {
    Close();
    open_ = true, first_ = s, last_ = s + 1, x0_ = e.x0, y0_ = e.y0, x1_ = e.x1, y1_ = e.y1;
  }
  // The open run to the runs; called once the last segment is read.
  void Close() {
    if (open_) runs_->push_back({first_, last_, {x0_, y0_, x1_, y1_}});
    open_ = false;
  }

 private:
  std::vector<Segment_Run>* runs_;
  bool open_ = false;
  std::size_t first_ = 0, last_ = 0;
  double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// The segments of a picture on a grid of square cells, so that a label is tested against the
// lines near it only. A run stands in every cell its extent covers; a moved segment widens its
// run's extent and is entered again at its new place, and a query tests each segment's present
// extent. The cells as drawn lie in one array, each cell's runs from first[c] to first[c + 1]; a
// segment entered after that stands in later with its cell.
struct Segment_Grid {
  double x0 = 0, y0 = 0, cell = 1;
  int nx = 1, ny = 1;
  std::vector<Segment_Run> runs;
  std::vector<std::size_t> first, entered;
  std::vector<std::pair<std::size_t, std::size_t>> later;
  // The query that last found each segment and each run (a query changes nothing the mover
  // decides by).
  mutable std::vector<unsigned> seen, run_seen;
  mutable unsigned query = 0;
};

// The cell of a coordinate, the grid's edge cells holding what lies beyond (below 0 and NaN in
// the first; from 0 up the whole part is the cell).
int Grid_Cell(double c, double origin, double cell, int n) {
  const double k = (c - origin) / cell;
  if (!(k >= 0)) return 0;
  return k >= n - 1 ? n - 1 : static_cast<int>(k);
}

// The records of a picture stand in its held buffer, each a view without its newline; the
// mover's output is the records it rewrites, by their places.
using Record_Views = std::vector<std::string_view>;
using Rewritten_Records = std::map<std::size_t, std::string>;

struct Mover {
  const Record_Views& records;
  bool y_down;
  double x_min, x_max, y_min, y_max;
  std::vector<Text> texts;
  std::vector<Segment> segments;
  std::vector<Area> bolts;
  // The record groups each record is drawn in, below the picture's own.
  std::vector<Groups_View> member;
  // The segments each record group that holds a text draws, in the order drawn (none for the
  // other groups: they are asked of no text's lines).
  std::vector<std::vector<std::size_t>> owned;
  Segment_Grid grid;
  // Of each text the segment of its weld flag's leader (-1: no flag's label); the flags' groups;
  // whether a segment is drawn in a flag.
  std::vector<int> leader;
  std::vector<int> flag_groups;
  std::vector<bool> flag_segment;
  Rewritten_Records out;
  // The group paths the records are drawn at (a deque, so that the views stay valid).
  std::deque<std::vector<int>> paths;
  // The filled marks (triangles) of the weld flags, with the flag group each is drawn in.
  std::vector<Flag_Mark> flag_marks = {};
};

// The cells a segment's extent covers.
struct Cell_Span {
  int i0, i1, j0, j1;
};

Cell_Span Cells_Of(const Segment_Grid& g, const Extent& e) {
  // Most lines run along an axis: one of their extent's sides is a point, in one cell.
  const int i0 = Grid_Cell(e.x0, g.x0, g.cell, g.nx), j0 = Grid_Cell(e.y0, g.y0, g.cell, g.ny);
  return {i0, e.x1 == e.x0 ? i0 : Grid_Cell(e.x1, g.x0, g.cell, g.nx), j0,
          e.y1 == e.y0 ? j0 : Grid_Cell(e.y1, g.y0, g.cell, g.ny)};
}

// A segment entered after the grid was built: at its new place.
void Grid_Enter(Mover* m, std::size_t s) {
  Segment_Grid& g = m->grid;
  const Cell_Span c = Cells_Of(g, m->segments[s].extent);
  for (int j = c.j0; j <= c.j1; ++j)
    for (int i = c.i0; i <= c.i1; ++i) g.later.push_back({static_cast<std::size_t>(j) * g.nx + i, s});
}

// The grid of the runs the reading joined.
void Build_Grid(Mover* m) {
  Segment_Grid& g = m->grid;
  Extent all;
  for (const Segment_Run& r : g.runs)
    all.x0 = std::min(all.x0, r.extent.x0), all.y0 = std::min(all.y0, r.extent.y0),
    all.x1 = std::max(all.x1, r.extent.x1), all.y1 = std::max(all.y1, r.extent.y1);
  if (g.runs.empty()) all = {0, 0, 1, 1};
  // Cells of about a label's reach; no more than 128 a side, none smaller than a run.
  constexpr int Most = 128;
  const double span = std::max(all.x1 - all.x0, all.y1 - all.y0);
  g.cell = std::max(0.5, span / Most);
  if (!std::isfinite(g.cell)) g.cell = 1e300;
  g.x0 = all.x0, g.y0 = all.y0;
  g.nx = std::clamp(Grid_Cell(all.x1, g.x0, g.cell, Most) + 1, 1, Most);
  g.ny = std::clamp(Grid_Cell(all.y1, g.y0, g.cell, Most) + 1, 1, Most);
  g.seen.assign(m->segments.size(), 0);
  g.run_seen.assign(g.runs.size(), 0);
  // Each cell's count, then the cells' starts, then the runs in their cells as drawn.
  std::vector<Cell_Span> spans;
  spans.reserve(g.runs.size());
  std::vector<std::size_t>& first = g.first;
  first.assign(static_cast<std::size_t>(g.nx) * g.ny + 1, 0);
  for (const Segment_Run& r : g.runs) {
    const Cell_Span c = Cells_Of(g, r.extent);
    spans.push_back(c);
    for (int j = c.j0; j <= c.j1; ++j)
      for (int i = c.i0; i <= c.i1; ++i) ++first[static_cast<std::size_t>(j) * g.nx + i + 1];
  }
  for (std::size_t c = 1; c < first.size(); ++c) first[c] += first[c - 1];
  g.entered.resize(first.back());
  std::vector<std::size_t> next(first.begin(), first.end() - 1);
  for (std::size_t r = 0; r < spans.size(); ++r) {
    const Cell_Span& c = spans[r];
    for (int j = c.j0; j <= c.j1; ++j)
      for (int i = c.i0; i <= c.i1; ++i) g.entered[next[static_cast<std::size_t>(j) * g.nx + i]++] = r;
  }
}

// Each segment whose extent comes near the extent q (as Far_Apart tells), once, in no set order.
// The cells searched reach beyond q by `beyond`; true where visit (true: enough) ended the search.
template <class Visit>
bool Visit_Segments_Near(const Mover& m, const Extent& q, double beyond, const Visit& visit) {
  const Segment_Grid& g = m.grid;
  const unsigned query = ++g.query;
  const int i0 = Grid_Cell(q.x0 - beyond, g.x0, g.cell, g.nx), i1 = Grid_Cell(q.x1 + beyond, g.x0, g.cell, g.nx);
  const int j0 = Grid_Cell(q.y0 - beyond, g.y0, g.cell, g.ny), j1 = Grid_Cell(q.y1 + beyond, g.y0, g.cell, g.ny);
  const auto look = [&](std::size_t s) {
    if (g.seen[s] == query) return false;
    g.seen[s] = query;
    return !Far_Apart(m.segments[s].extent, q) && visit(s);
  };
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const std::size_t c = static_cast<std::size_t>(j) * g.nx + i;
      for (std::size_t k = g.first[c]; k < g.first[c + 1]; ++k) {
        const std::size_t r = g.entered[k];
        if (g.run_seen[r] == query) continue;
        g.run_seen[r] = query;
        // A run's extent holds every segment's present extent, so one far from q has none near.
        const Segment_Run& run = g.runs[r];
        if (run.last - run.first > 1 && Far_Apart(run.extent, q)) continue;
        for (std::size_t s = run.first; s < run.last; ++s)
          if (look(s)) return true;
      }
    }
  for (const auto& [c, s] : g.later) {
    const int i = static_cast<int>(c % g.nx), j = static_cast<int>(c / g.nx);
    if (i >= i0 && i <= i1 && j >= j0 && j <= j1 && look(s)) return true;
  }
  return false;
}

// What the cells searched for a test by extents reach beyond its extent: Far_Apart's margin and
// more, so that every segment the test could find is searched.
constexpr double Near_Margin = 1e-6;

// The segments whose extents come near the extent q, in the order drawn.
std::vector<std::size_t> Segments_Near(const Mover* m, const Extent& q) {
  std::vector<std::size_t> out;
  Visit_Segments_Near(*m, q, 0.0, [&](std::size_t s) {
    out.push_back(s);
    return false;
  });
  std::sort(out.begin(), out.end());
  return out;
}

void Set_Segment_Ends(Mover* m, std::size_t s, const Ends& ends) {
  m->segments[s].ends = ends;
  const Extent& e = m->segments[s].extent = Extent_Of(ends);
  // Its run: the last that starts at or before it.
  std::vector<Segment_Run>& runs = m->grid.runs;
  const auto after = std::upper_bound(runs.begin(), runs.end(), s,
                                      [](std::size_t i, const Segment_Run& r) { return i < r.first; });
  if (after != runs.begin()) {
    Extent& r = std::prev(after)->extent;
    r = {std::min(r.x0, e.x0), std::min(r.y0, e.y0), std::max(r.x1, e.x1), std::max(r.y1, e.y1)};
  }
  Grid_Enter(m, s);
}

const std::vector<std::size_t>& Owned(const Mover& m, int group) {
  static const std::vector<std::size_t> none;
  return group >= 0 && static_cast<std::size_t>(group) < m.owned.size() ? m.owned[group] : none;
}

bool Owns(int group, const Segment& s) {
  return group >= 0 && std::find(s.groups.begin(), s.groups.end(), group) != s.groups.end();
}

bool Same(const Point& a, const Point& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; }

bool Is_Flag_Group(const Mover& m, int group) {
  return group >= 0 && std::find(m.flag_groups.begin(), m.flag_groups.end(), group) != m.flag_groups.end();
}

// The words of a record's head, split at blanks as a text stream splits them: views of the head.
std::vector<std::string_view> Words(std::string_view head) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  std::vector<std::string_view> words;
  words.reserve(12);
  for (std::size_t i = 0; i < head.size();) {
    if (blank(head[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < head.size() && !blank(head[j])) ++j;
    words.push_back(head.substr(i, j - i));
    i = j;
  }
  return words;
}

// A word's whole number or number as atoi and atof read it. A word that from_chars reads to its
// end is a plain number, which both read alike; any other word goes to atoi or atof itself.
int Word_Int(std::string_view w) {
  int v = 0;
  const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (error == std::errc() && end == w.data() + w.size()) return v;
  return std::atoi(std::string(w).c_str());
}

double Word_Value(std::string_view w) {
  double v = 0;
  const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (error == std::errc() && end == w.data() + w.size()) return v;
  return std::atof(std::string(w).c_str());
}

// A number with six places, as "%lf" writes it (to_chars with a precision writes what printf
// writes); its characters in a, which holds the longest.
std::size_t Six_Places(double v, char (&a)[400]) {
  return static_cast<std::size_t>(std::to_chars(a, a + sizeof a, v, std::chars_format::fixed, 6).ptr - a);
}

// The number appended as a 64-character buffer of "%lf" holds it: no more than 63 characters.
void Append_Number(std::string* out, double v) {
  char a[400];
  out->append(a, std::min<std::size_t>(Six_Places(v, a), 63));
}

Box Moved(const Box& p, double dx, double dy) {
  Box out = p;
  for (Point& q : out) q.x += dx, q.y += dy;
  return out;
}

// The record with its anchor at (x, y): its words one blank apart, its text after one more.
std::string Rewritten(std::string_view record, double x, double y) {
  const std::size_t open = record.find('\xAE');
  const std::vector<std::string_view> words = Words(record.substr(0, open));
  if (words.size() < 3) return std::string(record);
  std::string out;
  out.reserve(record.size() + 24);
  for (std::size_t i = 0; i < words.size(); ++i) {
    out += ' ';
    if (i == 1 || i == 2)
      Append_Number(&out, i == 1 ? x : y);
    else
      out.append(words[i]);
  }
  out += ' ';
  if (open != std::string_view::npos) out.append(record.substr(open));
  return out;
}

// The record with each of its points put through move (a line's two ends, a polygon's corners,
// a text's anchor and its second point). An aligned text mirrored across the paper stands on the
// other side of its anchor.
template <class Move>
std::string Moved_Record(std::string_view record, const Move& move, bool mirrored) {
  const std::size_t open = record.find('\xAE');
  const std::vector<std::string_view> words = Words(record.substr(0, open));
  if (words.empty()) return std::string(record);
  const int code = Word_Int(words[0]);
  std::size_t first = 1, points = 0;
  if (code == 1 || code == 24 || code == 9 || code == 10) points = 2;
  if (code == 2 || code == 3) points = 1;
  if (code == 18 && words.size() > 1) first = 2, points = static_cast<std::size_t>(std::max(0, Word_Int(words[1])));
  if (points == 0 || words.size() < first + 2 * points) return std::string(record);
  std::string out;
  out.reserve(record.size() + 8 * points + 8);
  for (std::size_t i = 0; i < words.size();) {
    out += ' ';
    if (i >= first && i < first + 2 * points) {
      const Point q = move(Point{Word_Value(words[i]), Word_Value(words[i + 1])});
      Append_Number(&out, q.x);
      out += ' ';
      Append_Number(&out, q.y);
      i += 2;
      continue;
    }
    if (i == 5 && mirrored && (code == 9 || code == 10)) {
      int alignment = Word_Int(words[5]) - 200;
      const int turned = alignment >= 256 ? 256 : 0;
      alignment -= turned;
      const int hc = alignment & 7, vc = alignment - hc;
      out += std::to_string(200 + turned + vc + (hc == 4 ? 1 : hc == 2 ? 2 : 4));
    } else {
      out.append(words[i]);
    }
    ++i;
  }
  if (open != std::string_view::npos) out.append(" ").append(record.substr(open));
  return out;
}

// ---- reading the picture ----

// A line record noted by its writer while the picture was held: where it starts in the held
// buffer and its ends as its text reads back.
struct Written_Line {
  std::size_t at;
  Ends ends;
};
// A filled record noted by its writer: where it starts and its corners as its text reads back,
// those of Written_Lines::corners from first on.
struct Written_Area {
  std::size_t at, first, count;
};
// The lines and filled records noted of a held buffer, each in the order written.
struct Written_Lines {
  const char* buffer = nullptr;
  std::vector<Written_Line> lines;
  std::vector<Written_Area> areas;
  std::vector<Point> corners;
};

// The code of a record that starts as a plain whole number and a blank (as the program writes
// every record), as the reader reads it; -1 for any other start, which the reader reads in full.
// *end: where the code ends.
int Plain_Code(std::string_view line, std::size_t* end = nullptr) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  int code = 0, digits = 0;
  for (; i < line.size() && digits < 9 && static_cast<unsigned char>(line[i] - '0') < 10; ++i, ++digits)
    code = code * 10 + (line[i] - '0');
  if (digits == 0 || digits == 9 || (i < line.size() && line[i] != ' ')) return -1;
  if (end != nullptr) *end = i;
  return code;
}

// The group paths of the picture placed last, handed on with their room to the next: a picture
// opens about as many groups as the one before, and a path taken in room already held needs no
// allocation.
std::deque<std::vector<int>> Spare_Paths;

// The lines, bolts and labels of the records, with the groups each record is drawn in. A line
// its writer noted (written: the records' buffer and its notes) is taken as noted.
void Read_Drawing(Mover* m, const Written_Lines* written) {
  const Record_Views& records = m->records;
  // The path of the level being read and of each open level around it; only a group's start
  // and end change it. The paths taken stand first in m->paths, the spare room after them.
  m->paths = std::move(Spare_Paths);
  std::size_t taken = 0;
  const auto new_path = [&](auto first, auto last) {
    if (taken == m->paths.size()) m->paths.emplace_back();
    std::vector<int>& path = m->paths[taken++];
    path.assign(first, last);
    return &path;
  };
  const int* const no_group = nullptr;
  const std::vector<int>& none = *new_path(no_group, no_group);
  // A line's extent as Extent_Of takes it, worked out in place.
  const auto line_extent = [](const Ends& e) {
    Extent x;
    x.x0 = std::min(std::min(x.x0, e[0].x), e[1].x), x.y0 = std::min(std::min(x.y0, e[0].y), e[1].y);
    x.x1 = std::max(std::max(x.x1, e[0].x), e[1].x), x.y1 = std::max(std::max(x.y1, e[0].y), e[1].y);
    return x;
  };
  std::vector<const std::vector<int>*> levels{&none};
  m->member.assign(records.size(), Groups_View{&none});
  Picture_Record_Reader_Rec reader;
  Picture_Record_Rec r;
  std::vector<double> line_numbers;
  const Written_Lines none_written;
  const std::vector<Written_Line>& noted = written != nullptr ? written->lines : none_written.lines;
  const std::vector<Written_Area>& noted_areas = written != nullptr ? written->areas : none_written.areas;
  std::size_t next = 0, next_area = 0;
  // The segments in room held for every noted line at once (most lines are noted), each joined
  // to its run as it is read.
  std::vector<Segment>& segments = m->segments;
  segments.resize(noted.size());
  std::size_t count = 0;
  Run_Joiner runs(&m->grid.runs);
  const auto add_segment = [&](const Groups_View& groups, const Ends& ends, std::size_t k) {
    if (count == segments.size()) segments.emplace_back();
    Segment& s = segments[count];
    s.groups = groups, s.ends = ends, s.record = k, s.extent = line_extent(ends);
    runs.Join(count++, s.extent);
  };
  // The colours (records 20 and 50) matter only to the bolt parts and the texts drawn in them:
  // the colour records since the look was last needed wait, and then only the last one that
  // reads as a colour is taken (each sets the whole colour).
  struct Pending_Colour {
    int code, numbers;
    std::vector<std::string_view> records;  // each past its code
  };
  Pending_Colour colours[2] = {{20, 1, {}}, {50, 3, {}}};
  const auto take_colours = [&] {
    for (Pending_Colour& c : colours) {
      for (std::size_t j = c.records.size(); j-- > 0;) {
        double n[3];
        const std::string_view rest = c.records[j];
        const int read = Picture_First_Numbers(rest.substr(0, rest.find('\xAE')), n, c.numbers);
        if (read < c.numbers) continue;
        Take_Picture_Look(&reader, c.code, n, static_cast<std::size_t>(read));
        break;
      }
      c.records.clear();
    }
  };
  for (std::size_t k = 0; k < records.size(); ++k) {
    // A line starts where its writer noted it; a note at no record's start (the line written on
    // past a record left open) is passed over, and that record is read.
    if (next < noted.size()) {
      const std::size_t at = static_cast<std::size_t>(records[k].data() - written->buffer);
      while (next < noted.size() && noted[next].at < at) ++next;
      if (next < noted.size() && noted[next].at == at) {
        // This line and the noted lines drawn right after it, all at one level.
        const Groups_View level{levels.back()};
        const Written_Line* const notes = noted.data();
        const char* const buffer = written->buffer;
        Groups_View* const member = m->member.data();
        do {
          member[k] = level;
          if (count < segments.size()) {
            // In the room held, without the checks of a new element.
            Segment& s = segments.data()[count];
            s.groups = level, s.ends = notes[next].ends, s.record = k, s.extent = line_extent(s.ends);
            runs.Join(count++, s.extent);
          } else {
            add_segment(level, notes[next].ends, k);
          }
          ++next;
        } while (++k < records.size() && next < noted.size() &&
                 notes[next].at == static_cast<std::size_t>(records[k].data() - buffer));
        --k;
        continue;
      }
    }
    // Most records neither change the look nor draw a line, a label or a bolt: they only stand at
    // their level. A line's numbers are read alone, as the reader reads them.
    std::size_t code_end = 0;
    const int code = Plain_Code(records[k], &code_end);
    const bool sets_look = code >= 0 && Picture_Record_Sets_Look(code);
    if (code == 18 || code == 24) take_colours();
    const bool bolt_part = (code == 18 || code == 24) && Picture_Look_Of_Bolt_Parts(reader.look);
    // A bolt part starts where its writer noted it, as a line does.
    if (bolt_part && next_area < noted_areas.size()) {
      const std::size_t at = static_cast<std::size_t>(records[k].data() - written->buffer);
      while (next_area < noted_areas.size() && noted_areas[next_area].at < at) ++next_area;
      if (next_area < noted_areas.size() && noted_areas[next_area].at == at) {
        const Written_Area& a = noted_areas[next_area++];
        m->member[k] = Groups_View{levels.back()};
        const auto first = written->corners.begin() + static_cast<std::ptrdiff_t>(a.first);
        Polygon area(first, first + static_cast<std::ptrdiff_t>(a.count));
        const Extent extent = Extent_Of(area);
        m->bolts.push_back({std::move(area), extent});
        continue;
      }
    }
    if (code >= 0 && code != 2 && code != 3 && code != 9 && code != 10 && !sets_look && !bolt_part) {
      m->member[k] = Groups_View{levels.back()};
      if (code != 1) continue;
      double e[4];
      if (!Picture_Written_Numbers(records[k].substr(code_end), e, 4)) {
        std::vector<double>& n = line_numbers;
        Picture_Record_Numbers(records[k].substr(0, records[k].find('\xAE')), &n);
        if (n.size() < 5) continue;
        std::copy(n.begin() + 1, n.begin() + 5, e);
      }
      add_segment(m->member[k], Ends{{{e[0], e[1]}, {e[2], e[3]}}}, k);
      continue;
    }
    // A record that changes only the look or the open groups: its numbers past the code, where
    // it has any to take, and the group paths.
    if (sets_look) {
      m->member[k] = Groups_View{levels.back()};
      if (code == 20 || code == 50) {
        colours[code == 50].records.push_back(records[k].substr(code_end));
        continue;
      }
      // A group's start keeps the look as it stands; its end brings back the one it kept, so the
      // colours set within the group and not yet read are passed over.
      if (code == 30 || (code == 31 && reader.looks.empty())) take_colours();
      if (code == 31)
        for (Pending_Colour& c : colours) c.records.clear();
      // Every other look takes one number (asking for more than a record holds would read it again
      // in full).
      double n[1];
      int count = 0;
      if (code != 30 && code != 31) {
        const std::string_view rest = records[k].substr(code_end);
        count = Picture_First_Numbers(rest.substr(0, rest.find('\xAE')), n, 1);
      }
      Take_Picture_Look(&reader, code, n, static_cast<std::size_t>(count));
      const std::vector<int>& open = reader.groups;
      const auto below = open.begin() + std::min<std::size_t>(1, open.size());
      const auto is_open = [&](const std::vector<int>* path) {
        return std::equal(path->begin(), path->end(), below, open.end());
      };
      if (code == 30)
        levels.push_back(is_open(levels.back()) ? levels.back() : new_path(below, open.end()));
      if (code == 31 && levels.size() > 1) levels.pop_back();
      if (code == 31 && !is_open(levels.back())) levels.back() = new_path(below, open.end());
      m->member[k] = Groups_View{levels.back()};
      continue;
    }
    take_colours();
    if (!Read_Picture_Record(&reader, records[k], &r)) continue;
    if (r.code == 30)
      levels.push_back(*levels.back() == r.groups ? levels.back() : new_path(r.groups.begin(), r.groups.end()));
    if (r.code == 31 && levels.size() > 1) levels.pop_back();
    if (r.code == 31 && *levels.back() != r.groups) levels.back() = new_path(r.groups.begin(), r.groups.end());
    const Groups_View groups{levels.back()};
    m->member[k] = groups;
    const std::vector<double>& n = r.numbers;
    if (r.code == 1 && n.size() >= 5) {
      add_segment(groups, Ends{{{n[1], n[2]}, {n[3], n[4]}}}, k);
    }
    if (Picture_Record_Bolt_Part(r)) {
      Polygon area = Picture_Record_Area(r);
      if (!area.empty()) m->bolts.push_back({area, Extent_Of(area)});
    }
    Picture_Record_Text_Rec t;
    if (!Picture_Record_Text(r, &t)) continue;
    Text text{k, t.shown, r.group, t.x, t.y, t.em, t.angle, t.h, t.v, {}, {}};
    const Polygon box = Picture_Record_Text_Box(t, m->y_down, Picture_Text_Read);
    const Polygon whole = Picture_Record_Text_Box(t, m->y_down, Picture_Text_Whole);
    std::copy(box.begin(), box.end(), text.box.begin());
    std::copy(whole.begin(), whole.end(), text.whole.begin());
    text.code = r.code;
    m->texts.push_back(std::move(text));
  }
  segments.resize(count);
  runs.Close();
  // Without a label nothing moves: the lines need no lookup.
  if (m->texts.empty()) return;
  // The groups of the texts; a run of segments drawn at one level shares its path, and so the
  // texts' groups on it.
  std::vector<bool> holds_text;
  for (const Text& t : m->texts) {
    if (t.group < 0) continue;
    if (static_cast<std::size_t>(t.group) >= holds_text.size()) holds_text.resize(t.group + 1, false);
    holds_text[t.group] = true;
  }
  m->owned.resize(holds_text.size());
  std::vector<int> text_groups;
  const std::size_t n = m->segments.size();
  for (std::size_t s = 0; s < n;) {
    // The segments drawn one after another at the level of s, and the texts' groups on its path.
    const std::vector<int>* const path = m->segments[s].groups.path;
    std::size_t end = s + 1;
    while (end < n && m->segments[end].groups.path == path) ++end;
    text_groups.clear();
    for (int g : *path)
      if (g >= 0 && static_cast<std::size_t>(g) < holds_text.size() && holds_text[g] &&
          std::find(text_groups.begin(), text_groups.end(), g) == text_groups.end())
        text_groups.push_back(g);
    for (int g : text_groups)
      for (std::size_t t = s; t < end; ++t) m->owned[g].push_back(t);
    s = end;
  }
  Build_Grid(m);
}

// The records drawn in the group (or in one within it) about the record drawn in it, from the
// first to past the last: each group opened has a number of its own, so its records stand together.
std::pair<std::size_t, std::size_t> Group_Records(const Mover& m, int group, std::size_t record) {
  const std::vector<int>* path = nullptr;
  bool in_path = false;
  const auto in_group = [&](std::size_t k) {
    if (m.member[k].path != path)
      path = m.member[k].path, in_path = std::find(path->begin(), path->end(), group) != path->end();
    return in_path;
  };
  std::size_t first = record, last = record;
  while (first > 0 && in_group(first - 1)) --first;
  while (last < m.records.size() && in_group(last)) ++last;
  return {first, last};
}

// A weld flag: a label at the knee of its own leader (a line of the label's group that ends at
// the label's anchor and whose other end no other line of the group meets), where the group's
// level shelf starts. Read apart from its shelf the label names no seam, so the flag moves whole.
void Find_Weld_Flags(Mover* m) {
  m->leader.assign(m->texts.size(), -1);
  for (std::size_t i = 0; i < m->texts.size(); ++i) {
    const Text& t = m->texts[i];
    const std::vector<std::size_t>& own = Owned(*m, t.group);
    int& leader = m->leader[i];
    for (std::size_t s : own) {
      for (int e = 0; e < 2 && leader < 0; ++e) {
        if (!Same(m->segments[s].ends[e], {t.x, t.y})) continue;
        const Point& far = m->segments[s].ends[1 - e];
        bool met = false;
        for (std::size_t o : own)
          met = met || (o != s && (Same(m->segments[o].ends[0], far) || Same(m->segments[o].ends[1], far)));
        if (!met) leader = static_cast<int>(s);
      }
      if (leader >= 0) break;
    }
    bool shelf = false;
    for (std::size_t s : own)
      for (int e = 0; e < 2 && leader >= 0; ++e) {
        const Segment& g = m->segments[s];
        shelf = shelf || (Same(g.ends[e], {t.x, t.y}) && std::fabs(g.ends[1 - e].y - t.y) < 1e-6 &&
                          std::fabs(g.ends[1 - e].x - t.x) > 1e-6);
      }
    if (!shelf) leader = -1;
    if (leader >= 0) m->flag_groups.push_back(t.group);
  }
  m->flag_segment.assign(m->segments.size(), false);
  for (int g : m->flag_groups)
    for (std::size_t s : Owned(*m, g)) m->flag_segment[s] = true;
  // The filled marks of each flag, drawn in its group or in one within it.
  std::vector<bool> is_flag;
  for (int g : m->flag_groups) {
    if (static_cast<std::size_t>(g) >= is_flag.size()) is_flag.resize(g + 1, false);
    is_flag[g] = true;
  }
  // Only the records drawn in a flag's group, which stand together about its label's record.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (std::size_t i = 0; i < m->texts.size(); ++i)
    if (m->leader[i] >= 0) spans.push_back(Group_Records(*m, m->texts[i].group, m->texts[i].record));
  std::sort(spans.begin(), spans.end());
  const std::vector<int>* path = nullptr;
  int group = -1;
  std::size_t done = 0;  // the records before are read
  for (const auto& [first, last] : spans) {
    for (std::size_t k = std::max(first, done); k < last; done = ++k) {
      if (m->member[k].path != path) {
        path = m->member[k].path, group = -1;
        for (auto g = m->member[k].rbegin(); g != m->member[k].rend() && group < 0; ++g)
          if (static_cast<std::size_t>(*g) < is_flag.size() && is_flag[*g]) group = *g;
      }
      // Only a filled record is a mark; a plain code tells the others without reading them.
      const int code = group < 0 ? -1 : Plain_Code(m->records[k]);
      if (group < 0 || (code >= 0 && code != 18 && code != 24)) continue;
      Picture_Record_Reader_Rec reader;
      Picture_Record_Rec r;
      if (!Read_Picture_Record(&reader, m->records[k], &r) || (r.code != 18 && r.code != 24)) continue;
      Polygon area = Picture_Record_Area(r);
      if (!area.empty()) m->flag_marks.push_back({group, {area, Extent_Of(area)}});
    }
  }
}

// Every line counts, the label's own leader too: as a reader sees it, a line through a label
// strikes it whoever drew it.
bool Crossed(Mover* m, const Box& box) {
  const Extent e = Extent_Of(box);
  return Visit_Segments_Near(*m, e, 0.0, [&](std::size_t s) {
    return Reaches(m->segments[s].ends, m->segments[s].extent, box, e, 0.0);
  });
}

// ---- a weld flag moved whole ----

struct Flag {
  std::size_t label;
  Text text;  // the label as it stood
  int group;
  int leader;  // the segment from the weld to the knee
  Point knee, start;
  // A line that carries the leader straight on from its far end, drawn before the flag's own
  // group: the weld is at its other end.
  int extension = -1;
  Point weld;
  int dir = 0;     // the shelf's side of the knee
  double own = 0;  // the leader's length as drawn
  std::vector<std::size_t> mine;
  std::vector<std::size_t> marks;  // its filled marks, of the mover's flag_marks
  bool mirrors = false;  // a level aligned label may stand on the other side of the weld
  // Where the flag may stand: the picture's extents, and the room the flag takes as drawn.
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  // The label's corners from its anchor: as drawn and mirrored, as read and as the font's box.
  Point corners[2][2][4] = {};
};

// A place of the flag: mirrored across the weld, then shifted.
struct Pose {
  double cost;
  bool mirror;
  double dx, dy;
  unsigned found = 0;  // of the poses of a flag, where found (see Flag_Poses)
};

Point Flag_Point(const Flag& f, const Point& p, const Pose& q) {
  return Point{(q.mirror ? 2 * f.weld.x - p.x : p.x) + q.dx, p.y + q.dy};
}

Ends Flag_Segment(const Mover& m, const Flag& f, std::size_t s, const Pose& q) {
  if (static_cast<int>(s) == f.leader) return Ends{{f.weld, Flag_Point(f, f.knee, q)}};
  return Ends{{Flag_Point(f, m.segments[s].ends[0], q), Flag_Point(f, m.segments[s].ends[1], q)}};
}

Box Flag_Label(const Mover& m, const Flag& f, const Pose& q, bool whole) {
  const Point p = Flag_Point(f, {f.text.x, f.text.y}, q);
  const Point* c = f.corners[q.mirror ? 1 : 0][whole ? 1 : 0];
  Box box;
  for (int k = 0; k < 4; ++k) box[k] = Picture_Text_Box_Corner(p.x, p.y, m.y_down, c[k]);
  return box;
}

Flag Flag_Of(Mover* m, std::size_t i) {
  Flag f;
  f.label = i;
  f.text = m->texts[i];
  f.group = f.text.group;
  f.leader = m->leader[i];
  const Segment& lead = m->segments[f.leader];
  const int knee_end = Same(lead.ends[0], {f.text.x, f.text.y}) ? 0 : 1;
  f.knee = lead.ends[knee_end], f.start = lead.ends[1 - knee_end];
  f.weld = f.start;
  Extent at_start{f.start.x - 1e-5, f.start.y - 1e-5, f.start.x + 1e-5, f.start.y + 1e-5};
  for (std::size_t s : Segments_Near(m, at_start)) {
    const Segment& g = m->segments[s];
    if (Owns(f.group, g)) continue;
    for (int e = 0; e < 2; ++e) {
      if (!Same(g.ends[e], f.start)) continue;
      const Point& far = g.ends[1 - e];
      const double ax = f.knee.x - f.start.x, ay = f.knee.y - f.start.y, bx = far.x - f.start.x, by = far.y - f.start.y;
      if (std::fabs(ax * by - ay * bx) < 1e-6 * std::hypot(ax, ay) * std::hypot(bx, by) && ax * bx + ay * by < 0) {
        f.extension = static_cast<int>(s);
        f.weld = far;
        break;
      }
    }
    if (f.extension >= 0) break;
  }
  f.mine = Owned(*m, f.group);
  for (std::size_t s : f.mine)
    for (int e = 0; e < 2 && f.dir == 0; ++e) {
      const Segment& g = m->segments[s];
      if (Same(g.ends[e], f.knee) && std::fabs(g.ends[1 - e].y - f.knee.y) < 1e-6 && std::fabs(g.ends[1 - e].x - f.knee.x) > 1e-6)
        f.dir = g.ends[1 - e].x > f.knee.x ? 1 : -1;
    }
  f.own = std::hypot(f.knee.x - f.start.x, f.knee.y - f.start.y);
  f.mirrors = (f.text.code == 9 || f.text.code == 10) && std::fabs(std::remainder(f.text.angle, 360.0)) < 1e-6 && f.dir != 0;
  for (std::size_t a = 0; a < m->flag_marks.size(); ++a)
    if (m->flag_marks[a].group == f.group) f.marks.push_back(a);
  for (int mirror = 0; mirror < 2; ++mirror)
    for (int whole = 0; whole < 2; ++whole)
      Picture_Text_Box_Offsets(f.text.text, f.text.em, f.text.angle, mirror ? 2 - f.text.h : f.text.h, f.text.v,
                               whole ? Picture_Text_Whole : Picture_Text_Read, f.corners[mirror][whole]);
  f.x_min = m->x_min, f.y_min = m->y_min, f.x_max = m->x_max, f.y_max = m->y_max;
  Bounds(f.text.box, &f.x_min, &f.y_min, &f.x_max, &f.y_max);
  for (std::size_t s : f.mine) {
    const Ends drawn = static_cast<int>(s) == f.leader ? Ends{{f.weld, f.knee}} : m->segments[s].ends;
    Bounds(drawn, &f.x_min, &f.y_min, &f.x_max, &f.y_max);
  }
  for (std::size_t a : f.marks) Bounds(m->flag_marks[a].area.area, &f.x_min, &f.y_min, &f.x_max, &f.y_max);
  return f;
}

// The directions a turned leader and a moved label are tried in.
struct Turn_Table {
  double cos[24], sin[24];
  Turn_Table() {
    for (int q = 0; q < 24; ++q) cos[q] = std::cos(2 * M_PI * q / 24), sin[q] = std::sin(2 * M_PI * q / 24);
  }
};
const Turn_Table Turns;

// Whether the length of (x, y) is below l, as hypot tells; found from the square where that is
// plainly so, and by hypot itself near l.
bool Shorter_Than(double x, double y, double l) {
  if (!(l > 1e-100 && l < 1e100)) return std::hypot(x, y) < l;
  const double square = x * x + y * y, limit = l * l;
  if (square > 1e-200 && square < limit * (1 - 1e-12)) return true;
  if (square > limit * (1 + 1e-12) && square <= 1e300) return false;
  return std::hypot(x, y) < l;
}

// The poses of a flag with its leader turned, on one side of the weld: ring by ring outward, so
// the cheapest first and of equal cost as found. Each is made only when it is taken: a flag
// mostly finds its place among the cheapest rings.
class Turned_Poses {
 public:
  // (lx, ly): the leader from the weld to the knee; found: where the run's numbering starts.
  Turned_Poses(double lx, double ly, double own, int side, bool mirror, unsigned found)
      : lx_(lx), ly_(ly), own_(own), extra_(mirror ? Mirror_Cost : 0), side_(side), mirror_(mirror), found_(found) {
    Advance();
  }
  // The next pose; none past the last.
  const Pose* Head() const { return has_ ? &head_ : nullptr; }
  // On to the next free turn, the rings r = Step, 2 Step, ... as a sum of Steps, each in 24 turns.
  void Advance() {
    has_ = false;
    for (;;) {
      if (++q_ == 24) q_ = 0, r_ += Step;
      if (!(r_ <= Flag_Reach + 1e-9)) return;
      const double dx = r_ * Turns.cos[q_], dy = r_ * Turns.sin[q_];
      const double nx = lx_ + dx, ny = ly_ + dy;
      if (nx * side_ < -1e-9 || std::fabs(ny) < 0.5 * std::fabs(nx) || Shorter_Than(nx, ny, own_ - 1e-9)) continue;
      head_ = {Bend_Cost * r_ + extra_, mirror_, dx, dy, found_++};
      has_ = true;
      return;
    }
  }

 private:
  double lx_, ly_, own_, extra_;
  int side_;
  bool mirror_;
  unsigned found_;
  double r_ = Step;
  int q_ = -1;
  bool has_ = false;
  Pose head_{};
};

// The poses of a flag, the cheapest first and of equal cost as found, put in order only as far as
// they are taken. The poses along the leader come in a few runs each in that order already, the
// turned ones in one run for each side of the weld, and the next is the first of the runs' heads.
class Pose_Order {
 public:
  Pose_Order(std::vector<Pose> poses, std::vector<Turned_Poses> turned)
      : poses_(std::move(poses)), turned_(std::move(turned)) {
    for (std::size_t i = 0; i < poses_.size(); ++i)
      if (i == 0 || Before(poses_[i], poses_[i - 1])) heads_.push_back(i), ends_.push_back(i);
    for (std::size_t r = 0; r < heads_.size(); ++r) ends_[r] = r + 1 < heads_.size() ? heads_[r + 1] : poses_.size();
  }
  // The n-th pose in order; none past the last. What it points to stays while the order lasts.
  const Pose* At(std::size_t n) {
    while (taken_.size() <= n) {
      const Pose* next = nullptr;
      std::size_t run = 0;
      bool along = false;
      for (std::size_t r = 0; r < heads_.size(); ++r)
        if (heads_[r] < ends_[r] && (next == nullptr || Before(poses_[heads_[r]], *next)))
          next = &poses_[heads_[r]], run = r, along = true;
      for (std::size_t r = 0; r < turned_.size(); ++r) {
        const Pose* head = turned_[r].Head();
        if (head != nullptr && (next == nullptr || Before(*head, *next))) next = head, run = r, along = false;
      }
      if (next == nullptr) break;
      if (along) {
        taken_.push_back(&poses_[heads_[run]++]);
      } else {
        turned_taken_.push_back(*next);
        taken_.push_back(&turned_taken_.back());
        turned_[run].Advance();
      }
    }
    return n < taken_.size() ? taken_[n] : nullptr;
  }

 private:
  static bool Before(const Pose& a, const Pose& b) {
    return a.cost < b.cost || (a.cost == b.cost && a.found < b.found);
  }
  std::vector<Pose> poses_;
  std::vector<Turned_Poses> turned_;
  std::vector<std::size_t> heads_, ends_;
  std::deque<Pose> turned_taken_;
  std::vector<const Pose*> taken_;
};

// On along the leader (or back, not shorter than the symbol's own leader), on the other side of
// the weld, or with the leader turned so that it still meets the knee from away from the shelf.
// The poses are numbered as found in blocks: along the leader, then turned, on the weld's side as
// drawn and then on the other.
Pose_Order Flag_Poses(const Flag& f) {
  constexpr unsigned Block = 1u << 24;
  std::vector<Pose> poses;
  std::vector<Turned_Poses> turned;
  poses.reserve(256);
  for (int m = 0; m <= (f.mirrors ? 1 : 0); ++m) {
    const Point k = Flag_Point(f, f.knee, {0, m == 1, 0, 0});
    const double lx = k.x - f.weld.x, ly = k.y - f.weld.y, l = std::hypot(lx, ly);
    if (l < 1e-9) continue;
    const double extra = m == 1 ? Mirror_Cost : 0;
    // Back along the leader the dearest first: those are put the other way round.
    const std::size_t back = poses.size();
    std::size_t back_end = back;
    for (int j = -static_cast<int>(std::floor((l - f.own) / Step + 1e-9)); j * Step <= Flag_Stretch + 1e-9; ++j) {
      if (j == 0 && m == 0) continue;
      const auto found = static_cast<unsigned>(2 * m * Block + (poses.size() - back));
      poses.push_back({std::fabs(j * Step) + extra, m == 1, j * Step * lx / l, j * Step * ly / l, found});
      if (j < 0) back_end = poses.size();
    }
    std::reverse(poses.begin() + back, poses.begin() + back_end);
    turned.emplace_back(lx, ly, f.own, m == 1 ? -f.dir : f.dir, m == 1, (2 * m + 1) * Block);
  }
  return Pose_Order(std::move(poses), std::move(turned));
}

// What stands within a flag's reach: the lines but its own and its leader's extension, of them
// the other flags' lines, the other labels (with the room kept about flags' labels), the bolts
// and the other flags' marks.
struct Flag_Surroundings {
  // Of each segment 2 where it is the flag's own, 3 where another flag's line within reach, else
  // 0; which are lines a pose keeps from tells Is_Line_Near.
  std::vector<char> is_line;
  Extent reach;
  std::vector<const Segment*> flag_lines;
  std::vector<const Text*> labels;
  std::vector<Extent> label_extents, whole_extents, gap_extents;
  std::vector<Extent> any_extents;  // the extent of all three
  std::vector<Box> label_gaps;      // a flag's label grown by Flag_Gap
  std::vector<char> has_gap;        // whether the label is a flag's
  std::vector<const Area*> others, flag_marks;
  // Of each bolt part whether it belongs to a bolt that covers the weld (a part on the weld and
  // the parts that touch it, one after the other): the leader cannot but start in that bolt.
  std::vector<char> on_weld;
};

Flag_Surroundings Flag_Surroundings_Of(Mover* m, const Flag& f) {
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  Bounds(f.text.whole, &bx0, &by0, &bx1, &by1);
  for (std::size_t s : f.mine) Bounds(m->segments[s].ends, &bx0, &by0, &bx1, &by1);
  const double margin = Flag_Stretch + Flag_Reach + (f.mirrors ? 2 * (bx1 - bx0) : 0) + 2 * f.own + Flag_Gap;
  const Extent reach{bx0 - margin, by0 - margin, bx1 + margin, by1 + margin};
  const auto near = [&](const Extent& e) { return Meets(e, reach); };
  Flag_Surroundings out;
  out.reach = reach;
  // The flag's own lines (those drawn in its group, 2) are passed over. Of the lines the other
  // flags' ones, as drawn (3); a line drawn in two flags counts once.
  out.is_line.assign(m->segments.size(), 0);
  for (std::size_t s : f.mine) out.is_line[s] = 2;
  for (int group : m->flag_groups)
    for (std::size_t s : Owned(*m, group))
      if (out.is_line[s] == 0 && near(m->segments[s].extent) && static_cast<int>(s) != f.extension)
        out.flag_lines.push_back(&m->segments[s]), out.is_line[s] = 3;
  std::sort(out.flag_lines.begin(), out.flag_lines.end());
  for (auto* v : {&out.label_extents, &out.whole_extents, &out.gap_extents, &out.any_extents})
    v->reserve(m->texts.size());
  out.labels.reserve(m->texts.size()), out.label_gaps.reserve(m->texts.size()), out.has_gap.reserve(m->texts.size());
  out.others.reserve(m->bolts.size()), out.on_weld.reserve(m->bolts.size());
  for (std::size_t j = 0; j < m->texts.size(); ++j) {
    const Text& o = m->texts[j];
    const Extent whole = Extent_Of(o.whole);
    if (j == f.label || !near(whole)) continue;
    out.labels.push_back(&o);
    out.label_extents.push_back(Extent_Of(o.box));
    out.whole_extents.push_back(whole);
    const bool gap = Is_Flag_Group(*m, o.group);
    out.label_gaps.push_back(gap ? Grown(o.box, Flag_Gap) : Box{});
    out.has_gap.push_back(gap);
    out.gap_extents.push_back(gap ? Extent_Of(out.label_gaps.back()) : Extent{});
    Extent any = out.label_extents.back();
    for (const Extent& e : {whole, out.gap_extents.back()})
      any.x0 = std::min(any.x0, e.x0), any.y0 = std::min(any.y0, e.y0), any.x1 = std::max(any.x1, e.x1),
      any.y1 = std::max(any.y1, e.y1);
    out.any_extents.push_back(any);
  }
  const Polygon weld{f.weld};
  const Extent weld_extent = Extent_Of(weld);
  for (const Area& b : m->bolts)
    if (near(b.extent)) {
      out.others.push_back(&b);
      out.on_weld.push_back(Within(weld, weld_extent, b.area, b.extent, Touch));
    }
  // Each part found on the bolt takes in the parts that touch it, until none is left.
  std::vector<std::size_t> found;
  for (std::size_t b = 0; b < out.others.size(); ++b)
    if (out.on_weld[b]) found.push_back(b);
  while (!found.empty()) {
    const Area& on = *out.others[found.back()];
    found.pop_back();
    for (std::size_t b = 0; b < out.others.size(); ++b) {
      const Area& part = *out.others[b];
      if (out.on_weld[b] || !Within(part.area, part.extent, on.area, on.extent, Touch)) continue;
      out.on_weld[b] = 1;
      found.push_back(b);
    }
  }
  for (const Flag_Mark& a : m->flag_marks)
    if (a.group != f.group && near(a.area.extent)) out.flag_marks.push_back(&a.area);
  return out;
}

// Whether segment s is one of the lines a pose of the flag keeps from: within the flag's reach
// by its present extent, and neither the flag's own nor its leader's extension. Asked only of
// the segments that come near a pose tried (most flags stand clear where they are drawn, and
// the reach takes in much of the picture); no segment moves while a flag tries its poses.
bool Is_Line_Near(const Mover& m, const Flag& f, const Flag_Surroundings& near, std::size_t s) {
  if (near.is_line[s] == 2 || static_cast<int>(s) == f.extension) return false;
  return Meets(m.segments[s].extent, near.reach);
}

// The flag as it stands in a pose: its label (as read and as the font's box), its lines (the
// leader from the weld to the knee) and its filled marks, each with its extent. One is filled
// anew for every pose tried, its storage kept.
struct Flag_Parts {
  Box box, whole;
  Extent box_extent, whole_extent;
  std::vector<Ends> lines;
  std::vector<Polygon> marks;
  std::vector<Extent> line_extents, mark_extents;
  int leader = -1;  // of lines
  // The leader but its first Step, where other lines meet it on the weld; none where it is
  // shorter than two Steps.
  bool trimmed = false;
  Ends trimmed_leader{};
  Extent trimmed_extent;
  // The extent of the label, lines and marks; and with the font's box too.
  Extent stands, all;
  std::vector<std::size_t> labels_near;  // of the surroundings' labels, those near all
  // The line and the bolt that last ruled a pose out, tested first: the next pose mostly meets
  // them too, and where a bolt ruled out the last, the bolt before the lines. Any one of them
  // rules a pose out, so the order they are tested in does not matter.
  mutable std::size_t struck_line = SIZE_MAX, struck_bolt = SIZE_MAX;
  mutable bool bolt_struck = false;
};

// The label first: a pose is mostly ruled out by its label alone.
void Flag_Label_In(const Mover& m, const Flag& f, const Pose& q, Flag_Parts* p) {
  p->box = Flag_Label(m, f, q, false), p->whole = Flag_Label(m, f, q, true);
  p->box_extent = Extent_Of(p->box), p->whole_extent = Extent_Of(p->whole);
}

// Then its lines and marks.
void Flag_Lines_In(const Mover& m, const Flag& f, const Pose& q, Flag_Parts* p) {
  p->stands = p->box_extent;
  p->leader = -1;
  p->lines.resize(f.mine.size());
  p->line_extents.resize(f.mine.size());
  for (std::size_t n = 0; n < f.mine.size(); ++n) {
    if (static_cast<int>(f.mine[n]) == f.leader) p->leader = static_cast<int>(n);
    p->lines[n] = Flag_Segment(m, f, f.mine[n], q);
    p->line_extents[n] = Extent_Of(p->lines[n]);
    Bounds(p->lines[n], &p->stands.x0, &p->stands.y0, &p->stands.x1, &p->stands.y1);
  }
  p->marks.resize(f.marks.size());
  p->mark_extents.resize(f.marks.size());
  for (std::size_t a = 0; a < f.marks.size(); ++a) {
    const Polygon& drawn = m.flag_marks[f.marks[a]].area.area;
    Polygon& mark = p->marks[a];
    mark.resize(drawn.size());
    for (std::size_t c = 0; c < drawn.size(); ++c) mark[c] = Flag_Point(f, drawn[c], q);
    p->mark_extents[a] = Extent_Of(mark);
    Bounds(mark, &p->stands.x0, &p->stands.y0, &p->stands.x1, &p->stands.y1);
  }
  p->all = p->stands;
  Bounds(p->whole, &p->all.x0, &p->all.y0, &p->all.x1, &p->all.y1);
  p->trimmed = false;
  if (p->leader >= 0) {
    Ends d = p->lines[p->leader];
    const double lx = d[1].x - d[0].x, ly = d[1].y - d[0].y, l = std::hypot(lx, ly);
    if (l >= 2 * Step) {
      d[0] = {d[0].x + Step * lx / l, d[0].y + Step * ly / l};
      p->trimmed = true, p->trimmed_leader = d, p->trimmed_extent = Extent_Of(d);
    }
  }
}

void Flag_Parts_In(const Mover& m, const Flag& f, const Pose& q, Flag_Parts* p) {
  Flag_Label_In(m, f, q, p);
  Flag_Lines_In(m, f, q, p);
}

// Whether test holds for any of the flag's parts but its label: its marks, its lines, the leader
// trimmed (test's third argument tells the leader).
template <class Test>
bool Any_Flag_Shape(const Flag_Parts& p, const Test& test) {
  for (std::size_t n = 0; n < p.marks.size(); ++n)
    if (test(p.marks[n], p.mark_extents[n], false)) return true;
  for (std::size_t n = 0; n < p.lines.size(); ++n) {
    if (static_cast<int>(n) != p.leader) {
      if (test(p.lines[n], p.line_extents[n], false)) return true;
    } else if (p.trimmed && test(p.trimmed_leader, p.trimmed_extent, true)) {
      return true;
    }
  }
  return false;
}

// Whether a part of the flag in the pose comes within Touch of bolt part b of the surroundings
// (see Flag_Clear_In).
bool Bolt_Strikes(const Flag_Surroundings& near, const Flag_Parts& p, std::size_t b, bool leader_over_bolts) {
  const Extent touch{p.all.x0 - Touch, p.all.y0 - Touch, p.all.x1 + Touch, p.all.y1 + Touch};
  const Area* o = near.others[b];
  if (Far_Apart(touch, o->extent)) return false;
  if (Within(p.box, p.box_extent, o->area, o->extent, Touch)) return true;
  const bool over = leader_over_bolts || near.on_weld[b];
  return Any_Flag_Shape(p, [&](const auto& d, const Extent& e, bool leader) {
    return (!leader || !over) && Within(d, e, o->area, o->extent, Touch);
  });
}

// Whether the flag in the pose stands clear of every bolt and of every other flag: each of its
// parts keeps Touch from the bolts, its label keeps Flag_Gap from the other flags' lines and
// marks and its lines and marks Flag_Gap from their labels, so that each label is read with its
// own flag, and its lines and marks keep Touch from theirs. The leader starts on the weld, where
// other lines meet it: its first Step counts for no one, and a bolt that covers the weld does
// not count against it, nor any bolt where leader_over_bolts. What lies further from all of the
// flag than the distance tested is passed over whole.
bool Flag_Clear_In(const Flag_Surroundings& near, const Flag_Parts& p, bool leader_over_bolts) {
  const Extent touch{p.all.x0 - Touch, p.all.y0 - Touch, p.all.x1 + Touch, p.all.y1 + Touch};
  const auto bolt_strikes = [&](std::size_t b) { return Bolt_Strikes(near, p, b, leader_over_bolts); };
  if (p.struck_bolt < near.others.size() && bolt_strikes(p.struck_bolt)) return p.bolt_struck = true, false;
  for (std::size_t b = 0; b < near.others.size(); ++b)
    if (bolt_strikes(b)) {
      p.struck_bolt = b, p.bolt_struck = true;
      return false;
    }
  // The label grown by Flag_Gap, built where something comes near: its corners move by no more
  // than twice the gap each way.
  const double bound = 2 * Flag_Gap + 1e-9;
  const Extent apart_bound{p.box_extent.x0 - bound, p.box_extent.y0 - bound, p.box_extent.x1 + bound,
                           p.box_extent.y1 + bound};
  Box apart;
  Extent apart_extent;
  bool built = false;
  const auto strikes = [&](const auto& other, const Extent& other_extent) {
    if (Far_Apart(touch, other_extent) && Far_Apart(apart_bound, other_extent)) return false;
    if (!built) apart = Grown(p.box, Flag_Gap), apart_extent = Extent_Of(apart), built = true;
    if (Far_Apart(touch, other_extent) && Far_Apart(apart_extent, other_extent)) return false;
    if (Reaches(other, other_extent, apart, apart_extent, 0.0)) return true;
    return Any_Flag_Shape(p, [&](const auto& d, const Extent& e, bool) {
      return Within(d, e, other, other_extent, Touch);
    });
  };
  for (const Segment* s : near.flag_lines)
    if (strikes(s->ends, s->extent)) return false;
  for (const Area* o : near.flag_marks)
    if (strikes(o->area, o->extent)) return false;
  for (std::size_t o = 0; o < near.labels.size(); ++o) {
    if (!near.has_gap[o]) continue;
    if (Far_Apart(p.all, near.whole_extents[o]) && Far_Apart(p.all, near.gap_extents[o])) continue;
    if (Reaches(p.whole, p.whole_extent, near.labels[o]->whole, near.whole_extents[o], Touch)) return false;
    if (Any_Flag_Shape(p, [&](const auto& d, const Extent& e, bool) {
          return Reaches(d, e, near.label_gaps[o], near.gap_extents[o], 0.0);
        }))
      return false;
  }
  return true;
}

// Whether the flag is free in the pose: within where it may stand, its label clear of every line
// but its own shelf and marks, of other labels and of other flags' lines; its lines and marks
// clear of other labels and of other flags' lines; the whole flag clear of bolts and of other
// flags. *crossings: what the lines its own lines cross add to the cost. *p: the flag's parts in
// the pose.
bool Flag_Free_In(const Mover& m, const Flag& f, const Flag_Surroundings& near, const Pose& q, bool leader_over_bolts,
                  double* crossings, Flag_Parts* parts) {
  Flag_Label_In(m, f, q, parts);
  const Flag_Parts& p = *parts;
  const Box& box = p.box;
  const auto outside = [&](const Extent& e) {
    return e.x0 < f.x_min || e.x1 > f.x_max || e.y0 < f.y_min || e.y1 > f.y_max;
  };
  if (outside(p.box_extent)) return false;
  // Where a bolt ruled out the last pose, it mostly rules out the next: tested before the lines,
  // it asks no grown box.
  const bool bolt_first = p.bolt_struck && p.struck_bolt < near.others.size();
  if (bolt_first) {
    Flag_Lines_In(m, f, q, parts);
    if (outside(p.stands)) return false;
    if (Bolt_Strikes(near, p, p.struck_bolt, leader_over_bolts)) return false;
  }
  p.bolt_struck = false;
  // The line that last struck a pose, where it plainly runs through the label, before the label
  // is grown.
  const Ends leader{{f.weld, Flag_Point(f, f.knee, q)}};
  const std::size_t struck = p.struck_line;
  if (struck < m.segments.size() && Is_Line_Near(m, f, near, struck) &&
      Runs_Through_Grown(m.segments[struck].ends, box))
    return false;
  const Box grown = Grown(box, Clearance);
  const Extent grown_extent = Extent_Of(grown);
  if (Depth_Above(leader, grown, 0.0)) return false;
  const auto line_through = [&](std::size_t s) {
    return Is_Line_Near(m, f, near, s) && Depth_Above(m.segments[s].ends, grown, 0.0);
  };
  if (struck < m.segments.size() && !Far_Apart(m.segments[struck].extent, grown_extent) && line_through(struck))
    return false;
  const auto noted_through = [&](std::size_t s) { return line_through(s) && (p.struck_line = s, true); };
  if (Visit_Segments_Near(m, grown_extent, Near_Margin, noted_through)) return false;
  if (!bolt_first) {
    Flag_Lines_In(m, f, q, parts);
    if (outside(p.stands)) return false;
  }
  std::vector<std::size_t>& labels = parts->labels_near;
  labels.clear();
  for (std::size_t o = 0; o < near.labels.size(); ++o)
    if (!Far_Apart(p.all, near.any_extents[o]) &&
        (!Far_Apart(p.all, near.label_extents[o]) || !Far_Apart(p.all, near.whole_extents[o]) ||
         (near.has_gap[o] && !Far_Apart(p.all, near.gap_extents[o]))))
      labels.push_back(o);
  for (std::size_t o : labels)
    if (Reaches(p.whole, p.whole_extent, near.labels[o]->whole, near.whole_extents[o], Touch)) return false;
  if (!Flag_Clear_In(near, p, leader_over_bolts)) return false;
  const auto strikes = [&](const auto& d, const Extent& e) {
    for (std::size_t o : labels) {
      if (Reaches(d, e, near.labels[o]->box, near.label_extents[o], 0.0)) return true;
      if (near.has_gap[o] && Reaches(d, e, near.label_gaps[o], near.gap_extents[o], 0.0)) return true;
    }
    for (const Segment* s : near.flag_lines)
      if (Reaches(d, e, s->ends, s->extent, 0.0)) return true;
    return false;
  };
  for (std::size_t n = 0; n < p.lines.size(); ++n)
    if (strikes(p.lines[n], p.line_extents[n])) return false;
  for (std::size_t n = 0; n < p.marks.size(); ++n)
    if (strikes(p.marks[n], p.mark_extents[n])) return false;
  *crossings = 0;
  for (std::size_t n = 0; n < f.mine.size(); ++n) {
    const bool is_leader = static_cast<int>(n) == p.leader;
    // The leader starts on the weld, where the weld's own lines meet it.
    if (is_leader && !p.trimmed) continue;
    const Ends& d = is_leader ? p.trimmed_leader : p.lines[n];
    const Extent& e = is_leader ? p.trimmed_extent : p.line_extents[n];
    // Each crossing adds the same, so the order the lines are found in does not matter.
    const double cost = is_leader ? Leader_Crossing_Cost : Shelf_Crossing_Cost;
    Visit_Segments_Near(m, e, Near_Margin, [&](std::size_t s) {
      if (Is_Line_Near(m, f, near, s) && Depth_Above(d, m.segments[s].ends, 0.0)) *crossings += cost;
      return false;
    });
  }
  return true;
}

// The flag's records moved to the pose, and what the mover knows of them.
void Move_Flag(Mover* m, const Flag& f, const Pose& q) {
  const std::size_t lead = m->segments[f.leader].record;
  const auto [first, last] = Group_Records(*m, f.group, f.text.record);
  for (std::size_t k = first; k < last; ++k) {
    const bool is_leader = k == lead;
    m->out[k] = Moved_Record(
        m->records[k], [&](const Point& p) { return is_leader && Same(p, f.start) ? f.weld : Flag_Point(f, p, q); },
        q.mirror);
  }
  if (f.extension >= 0) {
    const Point k = Flag_Point(f, f.knee, q);
    // As a 160-character buffer of " 1  %lf %lf %lf %lf" holds it.
    std::string line = " 1  ";
    char a[400];
    for (const double v : {f.weld.x, f.weld.y, k.x, k.y}) line.append(a, Six_Places(v, a)).append(" ");
    line.resize(std::min<std::size_t>(line.size() - 1, 159));
    m->out[m->segments[f.extension].record] = std::move(line);
    Set_Segment_Ends(m, f.extension, Ends{{f.weld, k}});
  }
  for (std::size_t s : f.mine) Set_Segment_Ends(m, s, Flag_Segment(*m, f, s, q));
  for (std::size_t a : f.marks) {
    Area& mark = m->flag_marks[a].area;
    for (Point& c : mark.area) c = Flag_Point(f, c, q);
    mark.extent = Extent_Of(mark.area);
  }
  Text& t = m->texts[f.label];
  const Point p = Flag_Point(f, {f.text.x, f.text.y}, q);
  t.x = p.x, t.y = p.y;
  t.h = q.mirror ? 2 - f.text.h : f.text.h;
  t.box = Flag_Label(*m, f, q, false);
  t.whole = Flag_Label(*m, f, q, true);
}

// The flag of label i, where a line crosses its label or where it stands against a bolt or
// another flag, to the cheapest free place, its leader's far end kept on the weld; where there
// is none, the flag stays. A label that a line crosses and that finds no place with its leader
// clear of the bolts takes one where the leader passes over a bolt: a struck label reads worse
// than a leader over a nut.
void Place_Flag(Mover* m, std::size_t i) {
  const Flag f = Flag_Of(m, i);
  const Flag_Surroundings near = Flag_Surroundings_Of(m, f);
  const bool crossed = Crossed(m, f.text.box);
  Flag_Parts parts;
  Flag_Parts_In(*m, f, {0, false, 0, 0}, &parts);
  if (!crossed && Flag_Clear_In(near, parts, false)) return;
  Pose_Order poses = Flag_Poses(f);
  // The cheapest pose, crossings counted.
  const Pose* best = nullptr;
  for (int over = 0; over <= (crossed ? 1 : 0) && best == nullptr; ++over) {
    double best_cost = 1e300;
    const Pose* next = nullptr;
    for (std::size_t n = 0; (next = poses.At(n)) != nullptr; ++n) {
      const Pose& q = *next;
      if (q.cost >= best_cost) break;
      double crossings = 0;
      if (!Flag_Free_In(*m, f, near, q, over == 1, &crossings, &parts) || q.cost + crossings >= best_cost) continue;
      best_cost = q.cost + crossings;
      best = &q;
    }
  }
  if (best != nullptr) Move_Flag(m, f, *best);
}

// ---- the labels of a group moved together ----

// What stands within a moving unit's reach: lines, the other labels by their whole font boxes
// (the ink box is smaller than the words a reader tells apart) and the bolts.
struct Unit_Surroundings {
  // The reach: a segment whose extent meets it is a line within reach. Asked only of the segments
  // that come near a place tried; no segment moves while a unit tries its places.
  Extent reach;
  bool Is_Line(const Segment& s) const { return Meets(s.extent, reach); }
  std::vector<const Box*> labels;
  std::vector<Extent> label_extents;
  std::vector<const Area*> others;
};

Unit_Surroundings Unit_Surroundings_Of(Mover* m, const std::vector<std::size_t>& unit, double reach) {
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  for (std::size_t j : unit) Bounds(m->texts[j].box, &bx0, &by0, &bx1, &by1);
  const Extent r{bx0 - (reach + Clearance), by0 - (reach + Clearance), bx1 + (reach + Clearance), by1 + (reach + Clearance)};
  const auto near = [&](const Extent& e) { return Meets(e, r); };
  Unit_Surroundings out;
  out.reach = r;
  for (std::size_t j = 0; j < m->texts.size(); ++j) {
    if (std::find(unit.begin(), unit.end(), j) != unit.end()) continue;
    const Extent e = Extent_Of(m->texts[j].whole);
    if (!near(e)) continue;
    out.labels.push_back(&m->texts[j].whole);
    out.label_extents.push_back(e);
  }
  for (const Area& b : m->bolts)
    if (near(b.extent)) out.others.push_back(&b);
  return out;
}

// Whether every label of the unit, shifted by (dx, dy), stands within the extents, keeps
// Clearance from every line and clear of bolts and other labels.
// *struck: the line that last ruled a place out, tested first, as the next place mostly meets it too
// (any one line through a label rules the place out, so the order lines are tested in does not
// matter).
bool Unit_Free_At(const Mover& m, const std::vector<std::size_t>& unit, const Unit_Surroundings& near, double dx,
                  double dy, std::size_t* struck) {
  for (std::size_t j : unit) {
    const Box box = Moved(m.texts[j].box, dx, dy);
    const Extent e = Extent_Of(box);
    if (e.x0 < m.x_min || e.x1 > m.x_max || e.y0 < m.y_min || e.y1 > m.y_max) return false;
    // The box grown by Clearance, built where a line comes near: its corners move by no more than
    // twice Clearance each way.
    const double bound = 2 * Clearance + 1e-9;
    const Extent near_box{e.x0 - bound, e.y0 - bound, e.x1 + bound, e.y1 + bound};
    Box grown;
    Extent grown_extent;
    bool built = false;
    const auto line_through = [&](std::size_t s) {
      if (!near.Is_Line(m.segments[s])) return false;
      if (!built) grown = Grown(box, Clearance), grown_extent = Extent_Of(grown), built = true;
      return !Far_Apart(m.segments[s].extent, grown_extent) && Depth_Above(m.segments[s].ends, grown, 0.0);
    };
    if (*struck < m.segments.size() && !Far_Apart(m.segments[*struck].extent, near_box) && line_through(*struck))
      return false;
    const auto noted_through = [&](std::size_t s) { return line_through(s) && (*struck = s, true); };
    if (Visit_Segments_Near(m, near_box, Near_Margin, noted_through)) return false;
    for (const Area* o : near.others)
      if (Reaches(box, e, o->area, o->extent, Touch)) return false;
    const Box whole = Moved(m.texts[j].whole, dx, dy);
    const Extent whole_extent = Extent_Of(whole);
    for (std::size_t o = 0; o < near.labels.size(); ++o)
      if (Reaches(whole, whole_extent, *near.labels[o], near.label_extents[o], Touch)) return false;
  }
  return true;
}

// The unit (texts of the group of text lead) to the nearest free place; false where there is
// none within reach. A label with its own line keeps to it, so a move across the label counts
// double.
bool Place_Unit(Mover* m, std::size_t lead, const std::vector<std::size_t>& unit) {
  const bool own_lines = !Owned(*m, m->texts[lead].group).empty();
  const double reach = own_lines ? Reach_Own : Reach_Alone;
  // Along the label and across it, as it reads.
  const double a = m->texts[lead].angle * M_PI / 180.0;
  const double along_x = std::cos(a), along_y = m->y_down ? -std::sin(a) : std::sin(a);
  const Unit_Surroundings near = Unit_Surroundings_Of(m, unit, reach);
  double best = 1e300, best_dx = 0, best_dy = 0;
  std::size_t struck = m->segments.size();
  constexpr int Directions = 24;
  for (double r = Step; r <= reach + 1e-9; r += Step) {
    if (r > best) break;
    for (int q = 0; q < Directions; ++q) {
      const double along = r * Turns.cos[q], across = r * Turns.sin[q];
      const double cost = own_lines ? std::hypot(along, 2 * across) : r;
      if (cost >= best) continue;
      const double dx = along * along_x - across * along_y, dy = along * along_y + across * along_x;
      if (!Unit_Free_At(*m, unit, near, dx, dy, &struck)) continue;
      best = cost, best_dx = dx, best_dy = dy;
    }
  }
  if (best > 1e299) return false;
  for (std::size_t j : unit) {
    Text& t = m->texts[j];
    t.x += best_dx;
    t.y += best_dy;
    t.box = Moved(t.box, best_dx, best_dy);
    t.whole = Moved(t.whole, best_dx, best_dy);
    m->out[t.record] = Rewritten(m->records[t.record], t.x, t.y);
  }
  return true;
}

// Where the texts of a group find no place together and stand apart (the two marks of a
// section, not a length and its tenths), each struck one finds its own.
void Place_Apart(Mover* m, std::size_t lead, const std::vector<std::size_t>& unit) {
  for (std::size_t j : unit)
    for (std::size_t k : unit)
      if (j < k && Depth_Above(Grown(m->texts[j].box, 0.2), m->texts[k].box, 0.0)) return;
  for (std::size_t j : unit)
    if (Crossed(m, m->texts[j].box)) Place_Unit(m, lead, {j});
}

struct Held {
  FILE* stream = nullptr;
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* target = nullptr;
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  bool y_down = true;
  // The line records written while held, noted by their writer.
  Written_Lines written;
};
Held Holding;

}  // namespace

namespace {

// The records of a picture rewritten with its labels moved, by their places.
Rewritten_Records Place_Labels(const Record_Views& records, bool y_down, double x_min, double x_max, double y_min,
                               double y_max, const Written_Lines* written = nullptr) {
  Mover m{records, y_down, x_min, x_max, y_min, y_max, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  Read_Drawing(&m, written);
  if (m.texts.empty()) {
    Spare_Paths = std::move(m.paths);
    return {};
  }
  Find_Weld_Flags(&m);
  std::vector<bool> done(m.texts.size(), false);
  for (std::size_t i = 0; i < m.texts.size(); ++i) {
    if (done[i]) continue;
    // The texts of one record group move together (a dimension's length and its tenths).
    std::vector<std::size_t> unit{i};
    for (std::size_t j = i + 1; m.texts[i].group >= 0 && j < m.texts.size(); ++j)
      if (m.texts[j].group == m.texts[i].group) unit.push_back(j);
    for (std::size_t j : unit) done[j] = true;
    // A flag's label keeps to its shelf: the flag moves whole, and where it finds no place, it
    // stays.
    if (m.leader[i] >= 0 && unit.size() == 1) {
      Place_Flag(&m, i);
      continue;
    }
    bool any = false;
    for (std::size_t j : unit) any = any || Crossed(&m, m.texts[j].box);
    if (!any) continue;
    if (!Place_Unit(&m, i, unit) && unit.size() >= 2) Place_Apart(&m, i, unit);
  }
  Spare_Paths = std::move(m.paths);
  return std::move(m.out);
}

struct Free_Buffer {
  void operator()(char* buffer) const { std::free(buffer); }
};
// The pictures placed last, the newest first. A picture drawn again as it was (the same detail
// of both sides of a joint, a sketch drawn for the list as it was last drawn on scratch paper)
// takes the places found before: placing it again would find them.
struct Placed_Picture {
  std::unique_ptr<char, Free_Buffer> held;  // the held buffer itself, taken over from the release
  std::size_t size;
  double x_min, x_max, y_min, y_max;
  bool y_down;
  Rewritten_Records placed;
};
std::deque<Placed_Picture> Placed_Before;
constexpr std::size_t Pictures_Kept = 16;

// The held picture's records (the records in its buffer) with the labels moved; valid until the
// next picture is placed. A picture placed anew keeps its buffer (the holding lets it go): the
// release still writes from it.
const Rewritten_Records& Placed_Labels(const Record_Views& records) {
  Held& h = Holding;
  const std::string_view held(h.buffer, h.size);
  for (const Placed_Picture& p : Placed_Before)
    if (std::string_view(p.held.get(), p.size) == held && p.x_min == h.x_min && p.x_max == h.x_max &&
        p.y_min == h.y_min && p.y_max == h.y_max && p.y_down == h.y_down)
      return p.placed;
  Rewritten_Records placed = Place_Labels(records, h.y_down, h.x_min, h.x_max, h.y_min, h.y_max, &h.written);
  if (Placed_Before.size() >= Pictures_Kept) Placed_Before.pop_back();
  Placed_Before.push_front({std::unique_ptr<char, Free_Buffer>(h.buffer), h.size, h.x_min, h.x_max, h.y_min, h.y_max,
                            h.y_down, std::move(placed)});
  h.buffer = nullptr;
  return Placed_Before.front().placed;
}

}  // namespace

std::vector<std::string> Place_Picture_Labels(const std::vector<std::string>& records, bool y_down, double x_min,
                                              double x_max, double y_min, double y_max) {
  const Record_Views views(records.begin(), records.end());
  std::vector<std::string> out = records;
  for (auto& [k, record] : Place_Labels(views, y_down, x_min, x_max, y_min, y_max)) out[k] = std::move(record);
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
  Holding.written = {};
  Picture_State.stream = memory;
  Hold_Plot_Texts(memory);
}

void Release_Picture_Records() {
  if (Holding.stream == nullptr) return;
  std::fclose(Holding.stream);
  Holding.stream = nullptr;
  Picture_State.stream = Holding.target;
  const char* const buffer = Holding.buffer;
  const std::size_t size = buffer != nullptr ? Holding.size : 0;
  Holding.written.buffer = buffer;
  // The records as views of the held buffer, each without its newline.
  const Record_Views records = Picture_Record_Lines(std::string_view(buffer, size));
  // A picture without a text has no label to move.
  static const Rewritten_Records none;
  const Rewritten_Records& placed =
      size > 0 && std::memchr(buffer, '\xAE', size) != nullptr ? Placed_Labels(records) : none;
  // Where each record starts and ends (its newline past it) in the held buffer.
  const auto start = [&](std::size_t k) { return static_cast<std::size_t>(records[k].data() - buffer); };
  const auto end = [&](std::size_t k) { return std::min(start(k) + records[k].size() + 1, size); };
  // The plot file's text of each moved label by the same paper offset as its record.
  std::vector<Plot_Label_Move> moves;
  for (const auto& [k, record] : placed) {
    if (record == records[k]) continue;
    // The anchors: each record's code and first point.
    const std::string_view was = records[k], now = record;
    double from[3], to[3];
    if (Picture_First_Numbers(was.substr(0, was.find('\xAE')), from, 3) == 3 &&
        Picture_First_Numbers(now.substr(0, now.find('\xAE')), to, 3) == 3)
      moves.push_back({static_cast<long>(end(k)), to[1] - from[1], to[2] - from[2]});
  }
  Release_Plot_Texts(moves);
  // The records as held, every rewritten one in its place; each record ends with a newline.
  FILE* const list = Picture_State.stream;
  std::size_t at = 0;
  for (const auto& [k, record] : placed) {
    std::fwrite(buffer + at, 1, start(k) - at, list);
    std::fwrite(record.data(), 1, record.size(), list);
    std::fputc('\n', list);
    at = end(k);
  }
  if (at < size) std::fwrite(buffer + at, 1, size - at, list);
  if (size > 0 && buffer[size - 1] != '\n' && (placed.empty() || placed.rbegin()->first + 1 < records.size()))
    std::fputc('\n', list);
  std::free(Holding.buffer);
  Holding.buffer = nullptr;
  Holding.size = 0;
  Holding.written = {};
}

void Note_Held_Picture_Line(const double (&ends)[4]) {
  if (Holding.stream == nullptr || Picture_State.stream != Holding.stream) return;
  Written_Line line;
  double* const read[4] = {&line.ends[0].x, &line.ends[0].y, &line.ends[1].x, &line.ends[1].y};
  for (int i = 0; i < 4; ++i)
    if (!Picture_Written_Value(ends[i], read[i])) return;
  const long at = std::ftell(Holding.stream);
  if (at < 0) return;
  line.at = static_cast<std::size_t>(at);
  Holding.written.lines.push_back(line);
}

void Note_Held_Picture_Area(int n, const double* xs, const double* ys, double scale_x, double scale_y) {
  // Fewer than three corners fill nothing: such a record is read, and gives no area.
  if (Holding.stream == nullptr || Picture_State.stream != Holding.stream || n < 3) return;
  std::vector<Point>& corners = Holding.written.corners;
  const std::size_t first = corners.size();
  for (int i = 0; i < n; ++i) {
    Point p;
    if (!Picture_Written_Value(xs[i] * scale_x, &p.x) || !Picture_Written_Value(ys[i] * scale_y, &p.y)) {
      corners.resize(first);
      return;
    }
    corners.push_back(p);
  }
  const long at = std::ftell(Holding.stream);
  if (at < 0) {
    corners.resize(first);
    return;
  }
  Holding.written.areas.push_back({static_cast<std::size_t>(at), first, static_cast<std::size_t>(n)});
}
