// What the label mover's parts share: the lines, labels, bolts and weld flags read from a held
// picture's records, the grid that finds the lines near a place, and the small tests of extents
// and depths that every placement asks most often (inline here). The mover itself: the segment
// grid (picture_label_grid.cpp), the reading of a picture's records (picture_label_reading.cpp),
// the weld flags moved whole (picture_label_flags.cpp) and the units of labels with the hold and
// release of a picture's records (picture_label_places.cpp).
// Picture coordinates are the records' paper centimetres.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list/picture_text_metrics.h"

namespace label_places {

// Label boxes that share no more than this (paper cm) only touch; a line that reaches into a
// label at all crosses it, and a moved label keeps Clearance from every line.
constexpr double Touch = 0.03;
constexpr double Clearance = 0.02;
// How far a label may move: one standing alone, one drawn with its own leader or dimension line.
constexpr double Reach_Alone = 1.0, Reach_Own = 0.45, Step = 0.03;
// How far a weld flag may move as a whole: on along its leader, and with its leader turned. A
// turned leader counts half again, the other side of the weld a little more.
constexpr double Flag_Stretch = 1.5, Flag_Reach = 1.0, Bend_Cost = 1.5, Mirror_Cost = 0.3;
// A struck flag that finds no such place looks further, keeping only its label and its lines
// clear of every line, label and bolt (other flags' gaps passed over).
constexpr double Loose_Reach = 2.0;
// A flag reads worst where its shelf or marks cross a line, less so where its leader does; its
// label keeps Flag_Gap from the lines of other flags, so that it is read with its own.
constexpr double Shelf_Crossing_Cost = 0.3, Leader_Crossing_Cost = 0.1, Flag_Gap = 0.08;
// A weld flag and its leader keep Bolt_Gap from every part of a bolt (shank, head, nut, washer),
// so that neither is read as pointing at the bolt: clearly apart on paper, yet narrow enough for
// a leader between the nuts of neighbouring rows.
constexpr double Bolt_Gap = 0.05;
// What a weld flag's leader turned flatter than half its run costs more than a steeper one.
constexpr double Shallow_Cost = 0.15;

using Point = Picture_Point_Rec;
using Polygon = std::vector<Point>;
// A line's two ends and a label's four corners, held in place.
using Ends = std::array<Point, 2>;
using Box = std::array<Point, 4>;

// The box grown by d on every side: each corner moved along the two edges that meet there, away
// from the centre. Each edge serves the corners at both of its ends, the one the other way round:
// its direction negated exactly, its length by hypot the same.
inline Box Grown(const Box& box, double d) {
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
inline bool Runs_Through_Grown(const Ends& line, const Box& box) {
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
inline bool Far_Apart(const Extent& a, const Extent& b) {
  constexpr double Margin = 1e-7;
  return a.x1 + Margin < b.x0 || b.x1 + Margin < a.x0 || a.y1 + Margin < b.y0 || b.y1 + Margin < a.y0;
}

// Whether extent e meets the reach r, edges included (the reach already holds its margin).
inline bool Meets(const Extent& e, const Extent& r) { return e.x1 >= r.x0 && e.x0 <= r.x1 && e.y1 >= r.y0 && e.y0 <= r.y1; }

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
inline int Grid_Cell(double c, double origin, double cell, int n) {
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


inline const std::vector<std::size_t>& Owned(const Mover& m, int group) {
  static const std::vector<std::size_t> none;
  return group >= 0 && static_cast<std::size_t>(group) < m.owned.size() ? m.owned[group] : none;
}

inline bool Owns(int group, const Segment& s) {
  return group >= 0 && std::find(s.groups.begin(), s.groups.end(), group) != s.groups.end();
}

inline bool Same(const Point& a, const Point& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; }

inline Box Moved(const Box& p, double dx, double dy) {
  Box out = p;
  for (Point& q : out) q.x += dx, q.y += dy;
  return out;
}

// The directions a turned leader and a moved label are tried in.
struct Turn_Table {
  double cos[24], sin[24];
  Turn_Table() {
    for (int q = 0; q < 24; ++q) cos[q] = std::cos(2 * M_PI * q / 24), sin[q] = std::sin(2 * M_PI * q / 24);
  }
};
inline const Turn_Table Turns;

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

// ---- the segment grid (picture_label_grid.cpp) ----

// The grid of the runs the reading joined.
void Build_Grid(Mover* m);
// The segments whose extents come near the extent q, in the order drawn.
std::vector<std::size_t> Segments_Near(const Mover* m, const Extent& q);
// Segment s at its new ends: its extent, its run's, and its place in the grid.
void Set_Segment_Ends(Mover* m, std::size_t s, const Ends& ends);
// Whether any line reaches into the box.
bool Crossed(Mover* m, const Box& box);

// ---- the reading of a picture's records (picture_label_reading.cpp) ----

// The words of a record's head, split at blanks as a text stream splits them: views of the head.
std::vector<std::string_view> Words(std::string_view head);
// A word's whole number or number as atoi and atof read it.
int Word_Int(std::string_view w);
double Word_Value(std::string_view w);
// A number with six places, as "%lf" writes it; its characters in a, which holds the longest.
std::size_t Six_Places(double v, char (&a)[400]);
// The number appended as a 64-character buffer of "%lf" holds it: no more than 63 characters.
void Append_Number(std::string* out, double v);
// The record with its anchor at (x, y): its words one blank apart, its text after one more.
std::string Rewritten(std::string_view record, double x, double y);
// The code of a record that starts as a plain whole number and a blank (as the program writes
// every record), as the reader reads it; -1 for any other start, which the reader reads in full.
// *end: where the code ends.
int Plain_Code(std::string_view line, std::size_t* end = nullptr);
// The group paths of the picture placed last, handed on with their room to the next: a picture
// opens about as many groups as the one before, and a path taken in room already held needs no
// allocation.
extern std::deque<std::vector<int>> Spare_Paths;
// The lines, bolts and labels of the records, with the groups each record is drawn in. A line
// its writer noted (written: the records' buffer and its notes) is taken as noted.
void Read_Drawing(Mover* m, const Written_Lines* written);
// The records drawn in the group (or in one within it) about the record drawn in it, from the
// first to past the last: each group opened has a number of its own, so its records stand together.
std::pair<std::size_t, std::size_t> Group_Records(const Mover& m, int group, std::size_t record);

// ---- the weld flags (picture_label_flags.cpp) ----

// A weld flag: a label at the knee of its own leader (a line of the label's group that ends at
// the label's anchor and whose other end no other line of the group meets), where the group's
// level shelf starts. Finds each label's leader, the flags' groups, their lines and marks.
void Find_Weld_Flags(Mover* m);
// The flag of label i, where a line crosses its label or where it stands against a bolt or
// another flag, to the cheapest free place, its leader's far end kept on the weld.
void Place_Flag(Mover* m, std::size_t i);

}  // namespace label_places
