// Random sections with every kind of awkward input (coinciding and crossing plates, arcs,
// tapers, end cuts, fillets larger than the plates, missing nodes, lines of kind 1): every
// calculation ends with one of its status codes and nothing it leaves to read is not a number.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_model/point_stresses.h"
#include "section_model/section_stresses.h"

namespace {

struct Lcg {
  unsigned long long s;
  unsigned Next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 31 bits, so the value is below 2147483648 and the fraction that Real forms
    // from it lies in [0, 1).
    return static_cast<unsigned>(s >> 33);
  }
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<unsigned>(hi - lo + 1)); }
  double Real(double lo, double hi) { return lo + (hi - lo) * (Next() / 2147483648.0); }
};

}  // namespace

TEST(HostileSections, EveryCalculationEndsWithAStatusAndFiniteValues) {
  Lcg g{99};
  for (int it = 0; it < 600; ++it) {
    DWQB_Outline_Mode_Switch = it % 2;
    Reset_DWQB_Section();
    const int nn = g.Int(2, 7), nl = g.Int(1, 9);
    // Coordinates sit on a 2.5 grid of five by five places, so nodes can coincide; about one y in
    // four is pushed off it by up to 1.
    for (int i = 0; i < nn; ++i)
      Add_DWQB_Node(i + 1, g.Int(0, 4) * 2.5 + (g.Int(0, 3) == 0 ? g.Real(-1, 1) : 0), g.Int(0, 4) * 2.5);
    for (int j = 0; j < nl; ++j) {
      // Gives 0 unless a draw from 0 to odds is 0: odds 3 lets a value through about once in four,
      // odds 2 once in three.
      auto maybe = [&](int odds, double lo, double hi) { return g.Int(0, odds) == 0 ? g.Real(lo, hi) : 0.0; };
      DWQB_Line_Param_Rec p{g.Real(0.05, 2), g.Real(0.05, 2), maybe(3, -3, 3), maybe(5, -1, 1), maybe(5, -1, 1),
                            maybe(2, 0, 4), maybe(2, 0, 4), maybe(2, 0, 4), maybe(2, 0, 4)};
      // For about one line in 21 the range reaches nn + 1, a number no node has, which is how
      // missing nodes come in.
      const int a = g.Int(1, nn + (g.Int(0, 20) == 0 ? 1 : 0));
      int b = g.Int(1, nn);
      // Equal end numbers are moved apart: with nn = 3, a = 3 gives b = 1. Zero lengths can still
      // come from two nodes at one place.
      if (b == a) b = a % nn + 1;
      Add_DWQB_Line(j + 1, g.Int(0, 6) == 0 ? 1 : 0, a, b, &p);
    }
    const int st = Calc_DWQB_Section();
    ASSERT_GE(st, 0) << it;
    ASSERT_LE(st, DWQB_STATUS_NOT_FINITE) << it;
    for (double v : DWQB_Model.values.v) ASSERT_TRUE(std::isfinite(v)) << it;
    const double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int j = 1; j <= nl; ++j) {
      Point_Stress_Factors_Rec r;
      if (!Calc_DWQB_Point_Stress_Factors(j, g.Real(-2, 12), g.Real(-2, 12), 0, 1, 0, 0, 1, 0.3, 2, 0, 0, &r)) continue;
      // Factors may be had only after a calculation that ended OK or PRINCIPAL; after other
      // statuses the call has to return 0.
      EXPECT_TRUE(st == DWQB_STATUS_OK || st == DWQB_STATUS_PRINCIPAL) << it;
      double out[3];
      Calc_DWQB_Point_Stresses(&r, f, out);
      ASSERT_TRUE(std::isfinite(out[2])) << it;
    }
    if (st != DWQB_STATUS_OK && st != DWQB_STATUS_PRINCIPAL) continue;
    Clear_Section_Stress_Points();
    Make_DWQB_Compact_Copy();
    ASSERT_EQ(Make_DWQB_Stress_Points(), 0);
    ASSERT_EQ(Fill_DWQB_Classification_Parts(), 0);
    Section_Force_Mode = g.Int(0, 8);
    Calc_Section_Stresses_For_Forces(1, 2, 3, 4, 5, 6, 7, 8);
    for (int i = 0; i < Section_Stress_Point_Table.n_points; ++i)
      ASSERT_TRUE(std::isfinite(Section_Stress_Point_Table.point[i].sigma_v)) << it;
  }
  DWQB_Outline_Mode_Switch = 0;
}
