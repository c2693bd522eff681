// Sorting with the tolerance 0.00001 and table interpolation with clamping, extrapolation
// and the ±1e100 markers; expected values are straight-line interpolations done by hand.
#include "foundation/sorting_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/tools_allocation.h"

namespace {

TEST(Sorting, TolerantSortsAndIndexSorts) {
  double v[] = {1.000001, 1.0, 0.5, 3};
  Sort_Doubles(4, v, 1);
  EXPECT_EQ(v[0], 0.5);
  EXPECT_NEAR(v[1], 1, 1e-5);  // the two near-equal values in either order
  EXPECT_NEAR(v[2], 1, 1e-5);
  EXPECT_EQ(v[3], 3);
  Sort_Doubles(4, v, 0);
  EXPECT_EQ(v[0], 3);
  EXPECT_EQ(v[3], 0.5);

  const double values[] = {4, 1, 3};
  int index[3];
  Sort_Index_By_Values(3, values, index, 1);
  EXPECT_EQ(index[0], 1);
  EXPECT_EQ(index[1], 2);
  EXPECT_EQ(index[2], 0);
  Sort_Index_Ascending(values, index, 3);
  EXPECT_EQ(index[0], 1);
  Sort_Index_By_Values(3, values, index, 0);
  EXPECT_EQ(index[0], 0);
  const int ints[] = {7, -2, 5};
  Sort_Index_By_Int_Values(3, ints, index, 0);
  EXPECT_EQ(index[0], 0);
  EXPECT_EQ(index[2], 1);
}

TEST(Sorting, UniqueComparesWithTheSortedNeighbour) {
  double v[] = {1.008, 1.0, 1.004};
  EXPECT_EQ(Sort_Unique_Doubles(3, v, 1, 2), 1);  // each step of 0.004 rounds to 0.00
  EXPECT_EQ(v[0], 1.0);
  double w[] = {3, 1, 2, 1, 3};
  EXPECT_EQ(Sort_Unique_Doubles(5, w, 0, 2), 3);
  EXPECT_EQ(w[0], 3);
  EXPECT_EQ(w[1], 2);
  EXPECT_EQ(w[2], 1);
  EXPECT_EQ(Sort_Unique_Doubles(0, w, 1, 2), 0);
}

TEST(Sorting, ValuePairsOrderEqualKeysBySecond) {
  double keys[] = {2, 1, 2, 2};
  double seconds[] = {30, 5, 10, 20};
  Sort_Value_Pairs(4, keys, 1, seconds, 1, 3);
  const double ek[] = {1, 2, 2, 2}, es[] = {5, 10, 20, 30};  // the run reaches the last element
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(keys[i], ek[i]);
    EXPECT_EQ(seconds[i], es[i]);
  }
  double k2[] = {1, 2};
  double s2[] = {8, 9};
  Sort_Value_Pairs(2, k2, 0, s2, 0, 3);
  EXPECT_EQ(k2[0], 2);
  EXPECT_EQ(s2[0], 9);
}

TEST(Interpolation, UnsortedTable) {
  const double xs[] = {10, 0}, ys[] = {100, 0};
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(2, xs, ys, 20), 200);  // extrapolated above
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(2, xs, ys, -5), -50);
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(2, xs, ys, 2.5), 25);
  const double x3[] = {4, 0, 2}, y3[] = {0, 0, 8};
  EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x3, y3, 3), 4);
  EXPECT_EQ(Interpolate_Unsorted_Table(1, x3, y3, 3), 0);
  EXPECT_EQ(Interpolate_Unsorted_Table(0, x3, y3, 3), 0);
  // One x with two y values: the markers.
  const double xe[] = {1, 1}, ye[] = {2, 3};
  EXPECT_EQ(Interpolate_Unsorted_Table(2, xe, ye, 1), 1e100);
  const double xn[] = {-1, -1};
  EXPECT_EQ(Interpolate_Unsorted_Table(2, xn, ye, -1), -1e100);
}

TEST(Interpolation, TableColumnClampsOrExtrapolatesAtTheEnds) {
  // Rows (x, y): (0, 0), (10, 100), (20, 150), interleaved with stride 2.
  const double t[] = {0, 0, 10, 100, 20, 150};
  struct Case { double x; int extrapolate; double y; };
  const Case cases[] = {
      {5, 0, 50},   {15, 0, 125}, {10, 0, 100}, {0, 0, 0},     {20, 0, 150},
      {25, 0, 150},  // beyond the last x: the last y
      {-4, 0, 0},    // before the first: the first y
      {25, 1, 175},  // extrapolated from the last two rows
      {-4, 1, -40},
      {20.000005, 0, 150.000025},  // inside the slack of 0.00001 the bracket is used
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Interpolate_Table_Column(t, 3, 2, c.x, 0, 1, c.extrapolate), c.y, 1e-9)
        << c.x << " " << c.extrapolate;
  // Stride 1: the x run and the y run are separate parts of one array; descending x.
  const double s[] = {20, 10, 0, 150, 100, 0};
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(s, 3, 1, 15, 0, 3, 0), 125);
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(s, 3, 1, 30, 0, 3, 0), 150);
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(s, 3, 1, -1, 0, 3, 0), 0);
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(s, 3, 1, -1, 0, 3, 1), -10);
  // Two rows with the same x and different y.
  const double e[] = {3, 1, 3, 2};
  EXPECT_EQ(Interpolate_Table_Column(e, 2, 2, 3, 0, 1, 1), 1e100);
  const double en[] = {-3, 1, -3, 2};
  EXPECT_EQ(Interpolate_Table_Column(en, 2, 2, -3, 0, 1, 1), -1e100);
}

TEST(Interpolation, TwoDimensionalTable) {
  // Column keys 0, 10, 20; row keys 0 and 1; value = 10·row + column key.
  const double t[] = {0, 0, 10, 20,
                      0, 0, 10, 20,
                      1, 10, 20, 30};
  struct Case { double row, col; int extrapolate; double v; };
  const Case cases[] = {
      {0.5, 5, 0, 10},   {0.5, 15, 0, 20}, {1, 20, 0, 30}, {0, 0, 0, 0},
      {0.5, 30, 0, 25},  // beyond the last column key: the last column
      {0.5, -5, 0, 5},   // before the first: the first column
      {0.5, 30, 1, 35},  // extrapolated over the last two columns
      {2, 10, 0, 20},    // beyond the last row key: the last row
      {2, 10, 1, 30},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Interpolate_Table_2D(t, 2, 3, c.row, c.col, c.extrapolate), c.v, 1e-9)
        << c.row << " " << c.col << " " << c.extrapolate;
  // Descending column keys 20, 10, 0 with the same values.
  const double d[] = {0, 20, 10, 0,
                      0, 20, 10, 0,
                      1, 30, 20, 10};
  EXPECT_NEAR(Interpolate_Table_2D(d, 2, 3, 0.5, 5, 0), 10, 1e-9);
  EXPECT_NEAR(Interpolate_Table_2D(d, 2, 3, 0.5, 15, 0), 20, 1e-9);
  EXPECT_NEAR(Interpolate_Table_2D(d, 2, 3, 0.5, 25, 0), 25, 1e-9);
}

TEST(Numerics, ExtremesDigitsPowersRoots) {
  const double v[] = {3, 9, 9, -2, -2};
  EXPECT_EQ(Find_Max_Value(5, v), 9);
  EXPECT_EQ(Find_Max_Index(5, v), 1);  // the first of equal extremes wins
  EXPECT_EQ(Find_Min_Value(5, v), -2);
  EXPECT_EQ(Find_Min_Index(5, v), 3);
  EXPECT_EQ(Find_Max_Value(0, v), -1e100);
  EXPECT_EQ(Find_Min_Value(0, v), 1e100);
  EXPECT_EQ(Find_Max_Index(0, v), -1);

  struct Digits { int n, d; };
  const Digits digits[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {1000, 4}, {2147483647, 10}, {-5, 1}};
  for (const auto& c : digits) EXPECT_EQ(Count_Decimal_Digits(c.n), c.d) << c.n;

  EXPECT_EQ(Power_Of_Positive(-2, 2), 0);
  EXPECT_EQ(Power_Of_Positive(3, 2), 9);
  EXPECT_DOUBLE_EQ(Power_Of_Positive(8, 1.0 / 3), 2);

  auto f = [](double x) { return x * x - 2; };
  EXPECT_NEAR(Find_Root_Bisection(f, 0, 2, 1e-9), std::sqrt(2.0), 1e-8);
  EXPECT_EQ(Find_Root_Bisection(f, std::sqrt(2.0) * 0 + 3, 4, 1e-9), -1e100);  // no sign change
  auto g = [](double x) { return x; };
  EXPECT_EQ(Find_Root_Bisection(g, 0, 1, 1e-9), -1e100);  // f(a) = 0: the product is not negative
  double a = 1, b = 2;
  Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2);
}

}  // namespace
