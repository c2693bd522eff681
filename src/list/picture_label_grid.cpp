// The segment grid of the label mover: a picture's segments in square cells, so that a label is
// tested against the lines near it only.
#include "list/picture_label_mover.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace label_places {

namespace {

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

}  // namespace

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

// Every line counts, the label's own leader too: as a reader sees it, a line through a label
// strikes it whoever drew it.
bool Crossed(Mover* m, const Box& box) {
  const Extent e = Extent_Of(box);
  return Visit_Segments_Near(*m, e, 0.0, [&](std::size_t s) {
    return Reaches(m->segments[s].ends, m->segments[s].extent, box, e, 0.0);
  });
}

}  // namespace label_places
