#include "list/picture_label_places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string_view>

#include "list/picture_label_mover.h"
#include "list/picture_record_reader.h"
#include "list/picture_records.h"
#include "list/plot_file.h"

using namespace label_places;

namespace {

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
  // A struck flag that found no place may find one where the flags placed after it stood.
  for (std::size_t i = 0; i < m.texts.size(); ++i)
    if (m.leader[i] >= 0 && Crossed(&m, m.texts[i].box)) Place_Flag(&m, i);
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

bool Picture_Records_Held() { return Holding.stream != nullptr; }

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
