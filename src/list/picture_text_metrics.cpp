#include "list/picture_text_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "list/picture_records.h"
#include "platform/list_view/list_markup.h"

namespace {

// Advance widths of DejaVu Sans in 1/2048 em of the printable ASCII characters from ' '.
constexpr std::array<int, 95> Advance = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};

}  // namespace

double Picture_Text_Style_Height(int style) {
  return 17.0 / List_Style_Characters(style) / 0.6;
}

std::string Picture_Text_Shown(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xCE) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

double Picture_Text_Width_Em(const std::string& shown) {
  double w = 0;
  for (char c : shown) {
    const auto b = static_cast<unsigned char>(c);
    w += (b >= 32 && b < 127 ? Advance[b - 32] : 1300) / 2048.0;
  }
  return w;
}

double List_Line_Width(std::string_view cp850, int style, double tab) {
  const List_Marked_Text_Rec m = Parse_List_Markup(cp850);
  const double em = Picture_Text_Style_Height(style);
  double x = 0.0;
  for (const List_Text_Run_Rec& run : m.runs) {
    const double scale = List_Text_Run_Scale(run.look) * (run.look.bold ? 1.125 : 1.0);
    for (int i = run.start; i < run.end && i < static_cast<int>(m.utf8.size()); ++i) {
      const auto b = static_cast<unsigned char>(m.utf8[static_cast<std::size_t>(i)]);
      if (b == '\t') {
        x = tab > 0.0 ? (std::floor(x / tab + 1e-9) + 1.0) * tab : x;
      } else if (b < 0x80 || b >= 0xC0) {  // one code point: its first byte
        x += (b >= 32 && b < 127 ? Advance[b - 32] : 1300) / 2048.0 * em * scale;
      }
    }
  }
  return x;
}

void Picture_Text_Box_Offsets(const std::string& shown, double em, double angle, int h, int v,
                              Picture_Text_Box_Kind kind, Picture_Point_Rec offsets[4]) {
  const double width = Picture_Text_Width_Em(shown) * em, height = 1.164 * em, baseline = 0.928 * em;
  double dx = h == 1 ? -width / 2 : h == 2 ? -width : 0;
  double dy = v == 2 ? 0 : v == 1 ? -height / 2 : -baseline;
  double turn = std::remainder(angle, 360.0);
  if (turn > 90.001 || turn < -89.999) {
    turn += 180.0;
    dx = -dx - width;
    dy = -dy - height;
  }
  double left = dx, right = dx + width, top = dy, bottom = dy + height;
  if (kind != Picture_Text_Whole) {
    const bool descends = shown.find_first_of("gjpqy(),_") != std::string::npos;
    const double inset = 0.05 * em;
    top = dy + baseline - 0.729 * em;
    bottom = dy + baseline + (descends ? 0.236 * em : 0.0);
    if (kind == Picture_Text_Read && std::fabs(std::remainder(turn, 180.0)) > 1.0) {
      top = std::min(top, dy + 0.117 * em);
      bottom = std::max(bottom, dy + 1.047 * em);
    }
    left = dx + inset;
    right = dx + std::max(width - inset, 2 * inset);
  }
  // Along the text and down its lines on the paper (y down).
  const double a = turn * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  int k = 0;
  for (const Picture_Point_Rec& p : {Picture_Point_Rec{left, top}, Picture_Point_Rec{right, top},
                                     Picture_Point_Rec{right, bottom}, Picture_Point_Rec{left, bottom}})
    offsets[k++] = {p.x * c + p.y * s, -p.x * s + p.y * c};
}

std::vector<Picture_Point_Rec> Picture_Text_Box(double x, double y, bool y_down, const std::string& shown, double em,
                                                double angle, int h, int v, Picture_Text_Box_Kind kind) {
  Picture_Point_Rec offsets[4];
  Picture_Text_Box_Offsets(shown, em, angle, h, v, kind, offsets);
  std::vector<Picture_Point_Rec> box;
  box.reserve(4);
  for (const Picture_Point_Rec& o : offsets) box.push_back(Picture_Text_Box_Corner(x, y, y_down, o));
  return box;
}

void Picture_Text_Alignment(int code, int alignment_number, double text_angle, double* angle, int* h, int* v) {
  int alignment = alignment_number - 200;
  *angle = code == Picture_Code_Turned_Aligned_Text ? text_angle : 0;
  if (alignment >= 256) alignment -= 256, *angle += 90;
  const int hc = alignment & 7, vc = alignment - hc;
  *h = hc == 2 ? 1 : hc == 4 ? 2 : 0;
  *v = vc >= 24 ? 2 : vc >= 8 ? 1 : 0;
}

double Picture_Box_Depth(const std::vector<Picture_Point_Rec>& a, const std::vector<Picture_Point_Rec>& b) {
  return Picture_Box_Depth(a.data(), a.size(), b.data(), b.size());
}

// A point of the segment inside every edge line by more than margin lies inside the hull of the
// corners with a disc of that radius about it: the polygon winds around the point and the disc
// (each edge turns about them the same way). Along any axis the spans of the segment and of the
// corners then share the point, the corners' with the margin on both sides of it, and so do those
// of any polygon with a corner less than the margin less 1e-6 from each of these (its span along
// an axis reaches no less far than theirs, less that). The depth along every axis is then at
// least the segment's own span or 1e-6, far above any rounding of numbers this small (the least
// span the depth tells from a point is 1e-9), so it is above 0.
bool Picture_Line_Runs_Inside(const Picture_Point_Rec* s, const Picture_Point_Rec* p, std::size_t n, double margin) {
  // Every number within Largest and every edge no shorter than Shortest (|ex| + |ey|), so that
  // rounding, the edges' directions' too, stays far below 1e-6.
  constexpr double Largest = 1e3, Shortest = 1e-2;
  const auto small = [](const Picture_Point_Rec& q) { return std::fabs(q.x) <= Largest && std::fabs(q.y) <= Largest; };
  if (n < 3 || !small(s[0]) || !small(s[1]) || !(margin >= 1e-6)) return false;
  const double first = (p[1].x - p[0].x) * (p[2].y - p[1].y) - (p[1].y - p[0].y) * (p[2].x - p[1].x);
  if (!(std::fabs(first) > 1e-12)) return false;
  const double turn = first > 0 ? 1.0 : -1.0;
  // The part t0 <= t <= t1 of the segment s[0] + t (s[1] - s[0]) inside every edge line by the
  // margin, clipped edge by edge: each side's distance times the edge's length is linear in t, and
  // the margin is taken times |ex| + |ey|, no less than the length. The middle of the part meets
  // each bound but for rounding of a few units in the last place.
  const double dx = s[1].x - s[0].x, dy = s[1].y - s[0].y;
  double t0 = 0, t1 = 1;
  for (std::size_t k = 0; k < n; ++k) {
    const Picture_Point_Rec& u = p[k];
    const Picture_Point_Rec& w = p[k + 1 == n ? 0 : k + 1];
    if (!small(u)) return false;
    const double ex = w.x - u.x, ey = w.y - u.y;
    if (!(std::fabs(ex) + std::fabs(ey) >= Shortest)) return false;
    const double at_start =
        turn * (ex * (s[0].y - u.y) - ey * (s[0].x - u.x)) - margin * (std::fabs(ex) + std::fabs(ey));
    const double along = turn * (ex * dy - ey * dx);
    if (along > 0) {
      t0 = std::max(t0, -at_start / along);
    } else if (along < 0) {
      t1 = std::min(t1, -at_start / along);
    } else if (at_start < 0) {
      return false;
    }
    if (!(t0 <= t1)) return false;
  }
  return true;
}

namespace {

// The depth of two point sets, or where above is given, whether it is above it: the depth is the
// least along any axis, so the first axis at or below tells.
template <bool Above>
double Box_Depth(const Picture_Point_Rec* a, std::size_t na, const Picture_Point_Rec* b, std::size_t nb, double above) {
  // A line that plainly runs through the other set is above every test at or below 0 (see
  // Picture_Line_Runs_Inside): told so without the axes.
  constexpr double Inside_Margin = 1e-6;
  if (Above && above <= 0 &&
      ((na == 2 && Picture_Line_Runs_Inside(a, b, nb, Inside_Margin)) ||
       (nb == 2 && Picture_Line_Runs_Inside(b, a, na, Inside_Margin))))
    return 1;
  double depth = 1e300;
  for (int side = 0; side < 2; ++side) {
    const Picture_Point_Rec* p = side == 0 ? a : b;
    const std::size_t n = side == 0 ? na : nb;
    const std::size_t edges = n == 2 ? 1 : n;
    for (std::size_t i = 0; i < edges; ++i) {
      const Picture_Point_Rec& u = p[i];
      const Picture_Point_Rec& w = p[(i + 1) % n];
      double nx = u.y - w.y, ny = w.x - u.x;
      const double length = std::hypot(nx, ny);
      if (length < 1e-9) continue;
      nx /= length;
      ny /= length;
      double a_min = 1e300, a_max = -1e300, b_min = 1e300, b_max = -1e300;
      for (std::size_t k = 0; k < na; ++k)
        a_min = std::min(a_min, a[k].x * nx + a[k].y * ny), a_max = std::max(a_max, a[k].x * nx + a[k].y * ny);
      for (std::size_t k = 0; k < nb; ++k)
        b_min = std::min(b_min, b[k].x * nx + b[k].y * ny), b_max = std::max(b_max, b[k].x * nx + b[k].y * ny);
      double d = std::min(a_max, b_max) - std::max(a_min, b_min);
      // A segment seen along its own normal is a point: its depth is its distance to the nearer side.
      if (na == 2 && a_max - a_min < 1e-9) d = std::min(a_max - b_min, b_max - a_min);
      if (nb == 2 && b_max - b_min < 1e-9) d = std::min(b_max - a_min, a_max - b_min);
      if (Above && d <= above) return 0;
      depth = std::min(depth, d);
    }
  }
  return Above ? 1 : depth;
}

}  // namespace

double Picture_Box_Depth(const Picture_Point_Rec* a, std::size_t na, const Picture_Point_Rec* b, std::size_t nb) {
  return Box_Depth<false>(a, na, b, nb, 0);
}

bool Picture_Box_Depth_Above(const Picture_Point_Rec* a, std::size_t na, const Picture_Point_Rec* b, std::size_t nb,
                             double depth) {
  return Box_Depth<true>(a, na, b, nb, depth) != 0;
}
