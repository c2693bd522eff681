// Sections of plates along the edges of a 4 × 4 grid (open branches, any number of cells):
// the winged-edge count holds for every one of them, and the line model and outline mode,
// which reach torsion, warping and the shear centre on separate roads, agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

#include "section_model/dwqb_model.h"

namespace {

struct Lcg {
  unsigned long long s;
  int Next(int n) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((s >> 33) % static_cast<unsigned long long>(n));
  }
};

}  // namespace

TEST(GridSections, TopologyHoldsAndBothRoadsAgree) {
  Lcg rng{2026};
  int compared = 0;
  for (int it = 0; it < 400; ++it) {
    // Grown from one node along grid edges, so that the plates hang together.
    std::set<std::pair<int, int>> edges;
    std::set<int> reached{rng.Next(16)};
    const int tries = 1 + rng.Next(16);
    for (int k = 0; k < tries; ++k) {
      auto from = reached.begin();
      std::advance(from, rng.Next(static_cast<int>(reached.size())));
      const int a = *from, i = a / 4, j = a % 4;
      int b = -1;
      switch (rng.Next(4)) {
        case 0: if (j < 3) b = a + 1; break;
        case 1: if (j > 0) b = a - 1; break;
        case 2: if (i < 3) b = a + 4; break;
        default: if (i > 0) b = a - 4; break;
      }
      if (b < 0) continue;
      edges.insert({std::min(a, b), std::max(a, b)});
      reached.insert(b);
    }
    if (edges.empty()) continue;
    std::set<int> nodes;
    for (const auto& e : edges) { nodes.insert(e.first); nodes.insert(e.second); }
    auto enter = [&]() {
      Reset_DWQB_Section();
      for (int n : nodes) Add_DWQB_Node(n + 1, 10.0 * (n % 4), 10.0 * (n / 4));
      int line = 0;
      for (const auto& e : edges) {
        // Directions mixed so that cells are walked both ways.
        if ((e.first + e.second + it) % 2) Add_DWQB_Plain_Line(++line, e.first + 1, e.second + 1, 1.0);
        else Add_DWQB_Plain_Line(++line, e.second + 1, e.first + 1, 1.0);
      }
    };
    enter();
    for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) l->length = l->geo.length;
    EXPECT_GT(_Winged_Edge_Structure(), 0) << "case " << it;
    DWQB_Outline_Mode_Switch = 0;
    enter();
    const int s0 = Calc_DWQB_Section();
    const double a[4] = {DWQB_Value(SV_IT), DWQB_Value(SV_IW), DWQB_Value(SV_YM), DWQB_Value(SV_ZM)};
    DWQB_Outline_Mode_Switch = 1;
    enter();
    const int s1 = Calc_DWQB_Section();
    DWQB_Outline_Mode_Switch = 0;
    if (s0 != DWQB_STATUS_OK) continue;  // a single straight plate (I_y = 0)
    ASSERT_EQ(s1, DWQB_STATUS_OK) << "case " << it;
    const double b[4] = {DWQB_Value(SV_IT), DWQB_Value(SV_IW), DWQB_Value(SV_YM), DWQB_Value(SV_ZM)};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(b[k], a[k], 1e-6 * (1 + std::fabs(a[k]))) << "case " << it << " value " << k;
    ++compared;
  }
  EXPECT_GT(compared, 300);
}
