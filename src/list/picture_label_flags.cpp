// The weld flags of a picture moved whole by the label mover: a flag's label read apart from its
// shelf names no seam, so label, shelf, marks and leader move together, the leader's far end
// kept on the weld.
#include "list/picture_label_mover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "list/picture_record_reader.h"
#include "list/picture_records.h"

namespace label_places {

namespace {

bool Is_Flag_Group(const Mover& m, int group) {
  return group >= 0 && std::find(m.flag_groups.begin(), m.flag_groups.end(), group) != m.flag_groups.end();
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
  if (code == Picture_Code_Line || code == Picture_Code_Rectangle || Picture_Code_Is_Aligned_Text(code)) points = 2;
  if (code == Picture_Code_Text || code == Picture_Code_Turned_Text) points = 1;
  if (code == Picture_Code_Polygon && words.size() > 1)
    first = 2, points = static_cast<std::size_t>(std::max(0, Word_Int(words[1])));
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
    if (i == 5 && mirrored && Picture_Code_Is_Aligned_Text(code)) {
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

}  // namespace

// Read apart from its shelf a flag's label names no seam, so the flag moves whole.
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
      if (group < 0 || (code >= 0 && !Picture_Code_Is_Filled(code))) continue;
      Picture_Record_Reader_Rec reader;
      Picture_Record_Rec r;
      if (!Read_Picture_Record(&reader, m->records[k], &r) || !Picture_Code_Is_Filled(r.code)) continue;
      Polygon area = Picture_Record_Area(r);
      if (!area.empty()) m->flag_marks.push_back({group, {area, Extent_Of(area)}});
    }
  }
}


namespace {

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
  f.mirrors = Picture_Code_Is_Aligned_Text(f.text.code) && std::fabs(std::remainder(f.text.angle, 360.0)) < 1e-6 &&
              f.dir != 0;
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
  // The turned leader rises against its run by at least low and by less than high; extra: what
  // each pose costs on top of its turn.
  Turned_Poses(double lx, double ly, double own, int side, bool mirror, unsigned found, double low, double high,
               double extra, double reach)
      : lx_(lx),
        ly_(ly),
        own_(own),
        extra_((mirror ? Mirror_Cost : 0) + extra),
        low_(low),
        high_(high),
        reach_(reach),
        side_(side),
        mirror_(mirror),
        found_(found) {
    Advance();
  }
  // The next pose; none past the last.
  const Pose* Head() const { return has_ ? &head_ : nullptr; }
  // On to the next free turn, the rings r = Step, 2 Step, ... as a sum of Steps, each in 24 turns.
  void Advance() {
    has_ = false;
    for (;;) {
      if (++q_ == 24) q_ = 0, r_ += Step;
      if (!(r_ <= reach_ + 1e-9)) return;
      const double dx = r_ * Turns.cos[q_], dy = r_ * Turns.sin[q_];
      const double nx = lx_ + dx, ny = ly_ + dy;
      if (nx * side_ < -1e-9 || std::fabs(ny) < low_ * std::fabs(nx) || !(std::fabs(ny) < high_ * std::fabs(nx)) ||
          Shorter_Than(nx, ny, own_ - 1e-9))
        continue;
      head_ = {Bend_Cost * r_ + extra_, mirror_, dx, dy, found_++};
      has_ = true;
      return;
    }
  }

 private:
  double lx_, ly_, own_, extra_, low_, high_, reach_;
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
// drawn and then on the other. A turned leader rises by half its run or more; where it rises by
// less (past the nuts over and under a flange of an end plate), by no less than a fifth, so that
// it is not read as the shelf's own line, and at Shallow_Cost more.
Pose_Order Flag_Poses(const Flag& f, double reach) {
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
    const int side = m == 1 ? -f.dir : f.dir;
    turned.emplace_back(lx, ly, f.own, side, m == 1, (2 * m + 1) * Block, 0.5, 1e300, 0.0, reach);
    turned.emplace_back(lx, ly, f.own, side, m == 1, (4 + m) * Block, 0.2, 0.5, Shallow_Cost, reach);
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
  const double margin = Flag_Stretch + Loose_Reach + (f.mirrors ? 2 * (bx1 - bx0) : 0) + 2 * f.own + Flag_Gap;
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
  // The leader but its first Bolt_Gap, which may start as near a bolt as its weld lies; none
  // where it is shorter than two Bolt_Gaps.
  bool bolt_trimmed = false;
  Ends bolt_leader{};
  Extent bolt_leader_extent;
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
  p->trimmed = false, p->bolt_trimmed = false;
  if (p->leader >= 0) {
    const Ends& d = p->lines[p->leader];
    const double lx = d[1].x - d[0].x, ly = d[1].y - d[0].y, l = std::hypot(lx, ly);
    const auto trim = [&](double by, Ends* out, Extent* extent) {
      *out = d;
      (*out)[0] = {d[0].x + by * lx / l, d[0].y + by * ly / l};
      *extent = Extent_Of(*out);
    };
    if (l >= 2 * Step) p->trimmed = true, trim(Step, &p->trimmed_leader, &p->trimmed_extent);
    if (l >= 2 * Bolt_Gap) p->bolt_trimmed = true, trim(Bolt_Gap, &p->bolt_leader, &p->bolt_leader_extent);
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

// Whether a part of the flag in the pose comes within Bolt_Gap of bolt part b of the
// surroundings (see Flag_Clear_In): its label, its marks and its lines, the leader but its first
// Bolt_Gap at the weld (a weld may lie nearer a nut than that).
bool Bolt_Strikes(const Flag_Surroundings& near, const Flag_Parts& p, std::size_t b, bool leader_over_bolts) {
  const Extent reach{p.all.x0 - Bolt_Gap, p.all.y0 - Bolt_Gap, p.all.x1 + Bolt_Gap, p.all.y1 + Bolt_Gap};
  const Area* o = near.others[b];
  if (Far_Apart(reach, o->extent)) return false;
  const auto at = [&](const auto& d, const Extent& e) { return Within(d, e, o->area, o->extent, Bolt_Gap); };
  if (at(p.box, p.box_extent)) return true;
  for (std::size_t n = 0; n < p.marks.size(); ++n)
    if (at(p.marks[n], p.mark_extents[n])) return true;
  for (std::size_t n = 0; n < p.lines.size(); ++n)
    if (static_cast<int>(n) != p.leader && at(p.lines[n], p.line_extents[n])) return true;
  const bool over = leader_over_bolts || near.on_weld[b];
  return !over && p.bolt_trimmed && at(p.bolt_leader, p.bolt_leader_extent);
}

// Whether the flag in the pose stands clear of every bolt and of every other flag: each of its
// parts keeps Bolt_Gap from the bolts, its label keeps Flag_Gap from the other flags' lines and
// marks and its lines and marks Flag_Gap from their labels, so that each label is read with its
// own flag, and its lines and marks keep Touch from theirs. The leader starts on the weld, where
// other lines meet it: against the other flags its first Step counts for no one; a bolt that
// covers the weld does not count against it, nor any bolt where leader_over_bolts. What lies further from all of the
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
// the pose. Where loose, the gaps kept from other flags and the leader's from bolts are passed over.
bool Flag_Free_In(const Mover& m, const Flag& f, const Flag_Surroundings& near, const Pose& q, bool leader_over_bolts,
                  bool loose, double* crossings, Flag_Parts* parts) {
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
  if (loose) {
    for (const Area* o : near.others)
      if (Reaches(p.box, p.box_extent, o->area, o->extent, Touch)) return false;
  } else if (!Flag_Clear_In(near, p, leader_over_bolts)) {
    return false;
  }
  const auto strikes = [&](const auto& d, const Extent& e) {
    for (std::size_t o : labels) {
      if (Reaches(d, e, near.labels[o]->box, near.label_extents[o], 0.0)) return true;
      if (!loose && near.has_gap[o] && Reaches(d, e, near.label_gaps[o], near.gap_extents[o], 0.0)) return true;
    }
    for (const Segment* s : near.flag_lines)
      if (!loose && Reaches(d, e, s->ends, s->extent, 0.0)) return true;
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

}  // namespace

// The flag of label i, where a line crosses its label or where it stands against a bolt or
// another flag, to the cheapest free place, its leader's far end kept on the weld; where there
// is none, the flag stays. A label that a line crosses and that finds no place with its leader
// clear of the bolts takes one where the leader passes over a bolt: a struck label reads worse
// than a leader over a nut; where there is none either, one within Loose_Reach that keeps only
// its label and lines clear of every line, label and bolt.
void Place_Flag(Mover* m, std::size_t i) {
  const Flag f = Flag_Of(m, i);
  const Flag_Surroundings near = Flag_Surroundings_Of(m, f);
  const bool crossed = Crossed(m, f.text.box);
  Flag_Parts parts;
  Flag_Parts_In(*m, f, {0, false, 0, 0}, &parts);
  if (!crossed && Flag_Clear_In(near, parts, false)) return;
  for (const int pass : {0, 1, 2}) {
    const bool over_bolts = pass >= 1, loose = pass == 2;
    if (over_bolts && !crossed) break;
    Pose_Order poses = Flag_Poses(f, loose ? Loose_Reach : Flag_Reach);
    // The cheapest pose, crossings counted.
    const Pose* best = nullptr;
    double best_cost = 1e300;
    const Pose* next = nullptr;
    for (std::size_t n = 0; (next = poses.At(n)) != nullptr; ++n) {
      const Pose& q = *next;
      if (q.cost >= best_cost) break;
      double crossings = 0;
      if (!Flag_Free_In(*m, f, near, q, over_bolts, loose, &crossings, &parts) || q.cost + crossings >= best_cost)
        continue;
      best_cost = q.cost + crossings;
      best = &q;
    }
    if (best != nullptr) return Move_Flag(m, f, *best);
  }
}


}  // namespace label_places
