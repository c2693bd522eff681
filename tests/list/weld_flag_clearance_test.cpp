// Weld flags kept clear of bolts and of each other, on small pictures worked by hand (y runs down
// the paper, text 0.2 cm high). A flag is a group of its leader from the weld to the knee, its
// shelf 0.5 cm on from the knee, its label "a8" at the knee hanging under the shelf and its
// filled triangle 0.2 cm high on the shelf's end. The label's ink ("a8": (1255 + 1303)/2048 em =
// 0.2498 cm wide, 0.05 em in at each end; capitals 0.729 em above the baseline at 0.928 em) runs
// 0.01 to 0.2398 cm along the shelf and 0.0398 to 0.1856 cm under it; its font box 0 to 0.2498
// along and 0 to 0.2328 (1.164 em) under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "list/picture_label_places.h"

namespace {

struct P {
  double x, y;
};
using Shape = std::vector<P>;

std::vector<double> Numbers(const std::string& record) {
  std::istringstream in(record.substr(0, record.find('\xAE')));
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

std::string Line(P a, P b) {
  std::ostringstream s;
  s << " 1  " << a.x << " " << a.y << " " << b.x << " " << b.y;
  return s.str();
}

// The records of a flag from the weld to the knee, its shelf to the right (side 1) or to the
// left (side -1).
std::vector<std::string> Flag(P weld, P knee, int side) {
  const P end{knee.x + 0.5 * side, knee.y}, top{end.x - 0.2 * side, knee.y - 0.2}, foot{end.x - 0.2 * side, knee.y};
  std::ostringstream label, triangle;
  label << " 9 " << knee.x << " " << knee.y << " " << knee.x << " " << knee.y << (side > 0 ? " 225" : " 228")
        << " \xAE" "a8\xAF";
  triangle << " 18 3 " << end.x << " " << end.y << " " << top.x << " " << top.y << " " << foot.x << " " << foot.y;
  return {" 30", " 4 1",        " 38 0   0",     " 30",          Line(weld, knee), " 31",
          " 30", Line(knee, end), " 31",         label.str(),    " 20  64",        triangle.str(),
          Line(end, top), Line(top, foot), Line(end, foot), " 31"};
}
// Offsets within Flag's records.
constexpr std::size_t Leader = 4, Shelf = 7, Label = 9, Triangle = 11;

// A nut seen from the side: a filled rectangle in the bolts' picture colour and green.
std::vector<std::string> Nut(double x0, double y0, double x1, double y1) {
  std::ostringstream r;
  r << " 24  " << x0 << " " << y0 << " " << x1 << " " << y1;
  return {" 30", " 20  59", " 50 30 150 30", r.str(), " 31"};
}

std::vector<std::string> Picture(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> r{" 30", " 13 0.2"};
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  r.push_back(" 31");
  return r;
}

// ---- the distances between the parts, worked out apart from the mover ----

double Point_Segment(P p, P a, P b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Inside(P p, const Shape& s) {
  if (s.size() < 3) return false;
  bool pos = false, neg = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double c = Cross(s[i], s[(i + 1) % s.size()], p);
    pos = pos || c > 0, neg = neg || c < 0;
  }
  return !(pos && neg);
}

// The least distance between two convex shapes (a segment or a polygon); 0 where they meet.
double Distance(const Shape& a, const Shape& b) {
  for (const P& p : a)
    if (Inside(p, b)) return 0;
  for (const P& p : b)
    if (Inside(p, a)) return 0;
  double d = 1e300;
  const std::size_t na = a.size() == 2 ? 1 : a.size(), nb = b.size() == 2 ? 1 : b.size();
  for (std::size_t i = 0; i < na; ++i)
    for (std::size_t j = 0; j < nb; ++j) {
      const P a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
      if (Cross(a0, a1, b0) * Cross(a0, a1, b1) < 0 && Cross(b0, b1, a0) * Cross(b0, b1, a1) < 0) return 0;
      d = std::min({d, Point_Segment(a0, b0, b1), Point_Segment(a1, b0, b1), Point_Segment(b0, a0, a1),
                    Point_Segment(b1, a0, a1)});
    }
  return d;
}

Shape Rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A flag as the mover left it, read back from its records.
struct Placed {
  P weld, knee;
  int side;
  Shape leader, shelf, triangle, ink, font;
};

Placed Read_Flag(const std::vector<std::string>& out, std::size_t first, P weld) {
  Placed f;
  const std::vector<double> leader = Numbers(out[first + Leader]), label = Numbers(out[first + Label]);
  const std::vector<double> shelf = Numbers(out[first + Shelf]), tri = Numbers(out[first + Triangle]);
  EXPECT_EQ(leader.size(), 5u);
  EXPECT_EQ(label.size(), 6u);
  EXPECT_EQ(shelf.size(), 5u);
  EXPECT_EQ(tri.size(), 8u);
  f.weld = weld;
  f.knee = {label[1], label[2]};
  f.side = label[5] == 225 ? 1 : -1;
  EXPECT_TRUE(label[5] == 225 || label[5] == 228) << label[5];
  // The leader still starts on the weld and ends at the label's knee.
  EXPECT_NEAR(leader[1], weld.x, 1e-6);
  EXPECT_NEAR(leader[2], weld.y, 1e-6);
  EXPECT_NEAR(leader[3], f.knee.x, 1e-6);
  EXPECT_NEAR(leader[4], f.knee.y, 1e-6);
  // Shelf and triangle stand at the knee as drawn.
  const double end = f.knee.x + 0.5 * f.side;
  EXPECT_NEAR(shelf[1], f.knee.x, 1e-6);
  EXPECT_NEAR(shelf[3], end, 1e-6);
  EXPECT_NEAR(shelf[2], f.knee.y, 1e-6);
  EXPECT_NEAR(shelf[4], f.knee.y, 1e-6);
  EXPECT_NEAR(tri[2], end, 1e-6);
  EXPECT_NEAR(tri[4], end - 0.2 * f.side, 1e-6);
  EXPECT_NEAR(tri[5], f.knee.y - 0.2, 1e-6);
  f.leader = {weld, f.knee};
  f.shelf = {f.knee, {end, f.knee.y}};
  f.triangle = {{tri[2], tri[3]}, {tri[4], tri[5]}, {tri[6], tri[7]}};
  const double kx = f.knee.x, ky = f.knee.y;
  f.ink = f.side > 0 ? Rect(kx + 0.01, ky + 0.0398, kx + 0.2398, ky + 0.1856)
                     : Rect(kx - 0.2398, ky + 0.0398, kx - 0.01, ky + 0.1856);
  f.font = f.side > 0 ? Rect(kx, ky, kx + 0.2498, ky + 0.2328) : Rect(kx - 0.2498, ky, kx, ky + 0.2328);
  return f;
}

// The leader's first 0.03 cm leaves the weld, where other lines meet it.
Shape Off_The_Weld(const Placed& f) {
  const double dx = f.knee.x - f.weld.x, dy = f.knee.y - f.weld.y, l = std::hypot(dx, dy);
  return {{f.weld.x + 0.03 * dx / l, f.weld.y + 0.03 * dy / l}, f.knee};
}

constexpr double Touch = 0.03, Flag_Gap = 0.08, Bolt_Gap = 0.05;

// A flag whose triangle sits on a nut (the nut's corner reaches 0.03 cm into the triangle's
// foot) and that no line strikes moves to the cheapest place where each of its parts keeps
// 0.05 cm from the nut (left edge 2.5, top 2.67). Shelf and triangle run over the nut (to 2.6)
// until the knee rises by 0.08 or goes left by 0.15; the label (0.01 to 0.2398 along, 0.0398 to
// 0.1856 under the shelf) stands 2.5 - 2.3398 = 0.16 left of the nut. On along its leader
// (1, -1)/√2 by L the knee rises and goes right by L/√2, which must be 0.08 to 0.11 (the label
// kept 0.05 left of the nut): L = 0.12, 4 steps of 0.03, cost 0.12, the shelf then 0.0549 above
// the nut and the label 0.0753 left of it. With its leader turned no ring of 0.06 lifts the knee
// by 0.08 nor moves it left by 0.15, and the ring of 0.09 costs 1.5 × 0.09 = 0.135. The leader's
// far end stays on the weld.
TEST(Weld_Flag_Clearance, AFlagOnANutRisesUntilClear) {
  const P weld{1.8, 3.0};
  const std::vector<std::string> in = Picture({Flag(weld, {2.1, 2.7}, 1), Nut(2.5, 2.67, 2.85, 3.0)});
  const std::vector<std::string> out = Place_Picture_Labels(in, true, 0, 10, 0, 6);
  ASSERT_EQ(out.size(), in.size());
  const Placed f = Read_Flag(out, 2, weld);
  const double along = 0.12 / std::sqrt(2.0);
  EXPECT_NEAR(f.knee.x, 2.1 + along, 1e-6);
  EXPECT_NEAR(f.knee.y, 2.7 - along, 1e-6);
  EXPECT_EQ(f.side, 1);
  const Shape nut = Rect(2.5, 2.67, 2.85, 3.0);
  for (const Shape* part : {&f.shelf, &f.triangle, &f.ink, &f.leader})
    EXPECT_GE(Distance(*part, nut), Bolt_Gap - 1e-9);
}

// Two flags stacked on a plate's face (the welds 0.2 cm apart, the shelves to the left): the
// lower flag's triangle meets the upper flag's at their corner (4.4, 1.3), on the upper flag's
// shelf, and its shelf runs 0.0144 cm under the upper label. After placement every part of one
// flag keeps 0.03 cm from the other's, each label 0.08 cm from the other flag's lines and
// triangle, the labels' font boxes share no more than 0.03 cm, each leader ends on its weld and
// no flag's label crosses the plate's face.
TEST(Weld_Flag_Clearance, TwoFlagsWhoseTrianglesTouchArePartedWhole) {
  const P upper_weld{5.0, 1.0}, lower_weld{5.0, 1.2};
  const std::vector<std::string> face{Line({5.0, 0.0}, {5.0, 3.0})};
  const std::vector<std::string> in =
      Picture({face, Flag(upper_weld, {4.7, 1.3}, -1), Flag(lower_weld, {4.7, 1.5}, -1)});
  const std::vector<std::string> out = Place_Picture_Labels(in, true, 0, 10, 0, 6);
  ASSERT_EQ(out.size(), in.size());
  const std::size_t first = 3, second = first + Flag({0, 0}, {0, 0}, 1).size();
  const Placed a = Read_Flag(out, first, upper_weld), b = Read_Flag(out, second, lower_weld);
  EXPECT_NE(out, in) << "both flags stayed";
  for (const auto& [f, g] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    for (const Shape* mine : {&f->shelf, &f->triangle}) {
      for (const Shape* theirs : {&g->shelf, &g->triangle}) EXPECT_GE(Distance(*mine, *theirs), Touch);
      EXPECT_GE(Distance(*mine, Off_The_Weld(*g)), Touch);
    }
    EXPECT_GE(Distance(Off_The_Weld(*f), Off_The_Weld(*g)), Touch);
    for (const Shape* theirs : {&g->shelf, &g->triangle, &g->leader}) EXPECT_GE(Distance(f->ink, *theirs), Flag_Gap);
    EXPECT_TRUE(f->ink[1].x < 5.0 || f->ink[0].x > 5.0) << f->ink[0].x << " " << f->ink[1].x;
  }
  const double across = std::min(a.font[1].x, b.font[1].x) - std::max(a.font[0].x, b.font[0].x);
  const double down = std::min(a.font[2].y, b.font[2].y) - std::max(a.font[0].y, b.font[0].y);
  EXPECT_TRUE(across <= Touch || down <= Touch) << across << " " << down;
}

// A weld that a bolt covers in the view (a web weld behind the washer of a bolt row): the bolt,
// 3 cm tall, of its head (1.55 to 1.75), washer (to 1.85) and nut (to 2.05), each touching the
// next, holds the weld (1.8, 3.0) in its washer, so that no leader from the weld can leave it
// without crossing head or nut. The leader may cross that bolt; the flag, struck by the line
// x = 2.25 through its label, still moves, and its label, shelf and triangle keep clear of the
// bolt and of the line.
TEST(Weld_Flag_Clearance, AFlagWhoseWeldABoltCoversMovesWithItsLeaderThroughTheBolt) {
  const P weld{1.8, 3.0};
  const std::vector<std::string> in = Picture({Flag(weld, {2.1, 2.7}, 1), Nut(1.55, 1.5, 1.75, 4.5),
                                               Nut(1.75, 1.5, 1.85, 4.5), Nut(1.85, 1.5, 2.05, 4.5),
                                               {Line({2.25, 0.0}, {2.25, 6.0})}});
  const std::vector<std::string> out = Place_Picture_Labels(in, true, 0, 10, 0, 6);
  ASSERT_EQ(out.size(), in.size());
  const Placed f = Read_Flag(out, 2, weld);
  EXPECT_FALSE(f.knee.x == 2.1 && f.knee.y == 2.7) << "the flag stayed";
  const Shape line{{2.25, 0.0}, {2.25, 6.0}};
  EXPECT_GT(Distance(f.ink, line), 0.0);
  for (const Shape& part : {Rect(1.55, 1.5, 1.75, 4.5), Rect(1.75, 1.5, 1.85, 4.5), Rect(1.85, 1.5, 2.05, 4.5)})
    for (const Shape* mine : {&f.shelf, &f.triangle, &f.ink}) EXPECT_GE(Distance(*mine, part), Touch);
}

// A weld between two bolts 3 cm tall, 0.04 cm to either side of it (1.6 to 1.76 and 1.84 to
// 2.0): no leader from the weld gets out between them within the flag's reach. The flag that the
// line x = 2.25 strikes still moves, its leader over a bolt, its label clear of the line and its
// label, shelf and triangle clear of both bolts.
TEST(Weld_Flag_Clearance, AStruckFlagWhoseLeaderCannotMissTheBoltsMovesWithItsLeaderOverOne) {
  const P weld{1.8, 3.0};
  const Shape left = Rect(1.6, 1.5, 1.76, 4.5), right = Rect(1.84, 1.5, 2.0, 4.5);
  const std::vector<std::string> in = Picture({Flag(weld, {2.1, 2.7}, 1), Nut(1.6, 1.5, 1.76, 4.5),
                                               Nut(1.84, 1.5, 2.0, 4.5), {Line({2.25, 0.0}, {2.25, 6.0})}});
  const std::vector<std::string> out = Place_Picture_Labels(in, true, 0, 10, 0, 6);
  ASSERT_EQ(out.size(), in.size());
  const Placed f = Read_Flag(out, 2, weld);
  EXPECT_FALSE(f.knee.x == 2.1 && f.knee.y == 2.7) << "the flag stayed";
  EXPECT_GE(Distance(f.ink, {{2.25, 0.0}, {2.25, 6.0}}), 0.02);
  for (const Shape* bolt : {&left, &right})
    for (const Shape* mine : {&f.shelf, &f.triangle, &f.ink}) EXPECT_GE(Distance(*mine, *bolt), Touch);
}

}  // namespace
