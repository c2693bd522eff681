#include "foundation/sorting_interpolation.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "foundation/numeric_routines.h"
#include "foundation/tools_allocation.h"

namespace {

const double* Current_Values = nullptr;
const int* Current_Ints = nullptr;

int Tolerant_Ascending(double a, double b) {
  const double d = a - b;
  if (d > -0.00001 && d < 0.00001) return 0;
  return a > b ? 1 : -1;
}

int Exact_Ascending(int a, int b) { return a == b ? 0 : (a > b ? 1 : -1); }

int* New_Index(int n) {
  return static_cast<int*>(Realloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(int), 0));
}

double* New_Doubles(int n) {
  return static_cast<double*>(
      Realloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(double), 0));
}

// Linear interpolation between two points; ±1e100 (by the sign of x) where the two x values
// are equal and the y values differ.
double Interpolate_Two(double xl, double yl, double xu, double yu, double x) {
  if (xl != xu) return yl + (yu - yl) / (xu - xl) * (x - xl);
  if (yl == yu) return yu;
  return x >= 0 ? 1e100 : -1e100;
}

}  // namespace

int Compare_Index_By_Value_Ascending(const void* a, const void* b) {
  return Tolerant_Ascending(Current_Values[*static_cast<const int*>(a)],
                            Current_Values[*static_cast<const int*>(b)]);
}

int Compare_Index_By_Value_Descending(const void* a, const void* b) {
  return -Compare_Index_By_Value_Ascending(a, b);
}

int Compare_Index_By_Int_Ascending(const void* a, const void* b) {
  return Exact_Ascending(Current_Ints[*static_cast<const int*>(a)],
                         Current_Ints[*static_cast<const int*>(b)]);
}

int Compare_Index_By_Int_Descending(const void* a, const void* b) {
  return -Compare_Index_By_Int_Ascending(a, b);
}

int Compare_Doubles_Ascending(const void* a, const void* b) {
  return Tolerant_Ascending(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Compare_Doubles_Descending(const void* a, const void* b) {
  return -Compare_Doubles_Ascending(a, b);
}

void Sort_Index_Ascending(const double* values, int* index, int n) {
  Sort_Index_By_Values(n, values, index, 1);
}

void Sort_Index_By_Values(int n, const double* values, int* index, int ascending) {
  if (n <= 0 || !values || !index) return;
  for (int i = 0; i < n; ++i) index[i] = i;
  Current_Values = values;
  std::qsort(index, static_cast<std::size_t>(n), sizeof(int),
             ascending ? Compare_Index_By_Value_Ascending : Compare_Index_By_Value_Descending);
}

void Sort_Index_By_Int_Values(int n, const int* values, int* index, int ascending) {
  if (n <= 0 || !values || !index) return;
  for (int i = 0; i < n; ++i) index[i] = i;
  Current_Ints = values;
  std::qsort(index, static_cast<std::size_t>(n), sizeof(int),
             ascending ? Compare_Index_By_Int_Ascending : Compare_Index_By_Int_Descending);
}

void Sort_Doubles(int n, double* values, int ascending) {
  if (n <= 1 || !values) return;
  std::qsort(values, static_cast<std::size_t>(n), sizeof(double),
             ascending ? Compare_Doubles_Ascending : Compare_Doubles_Descending);
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals) {
  if (n <= 0 || !values) return 0;
  Sort_Doubles(n, values, ascending);
  double* kept = New_Doubles(n);
  int m = 0;
  kept[m++] = values[0];
  for (int j = 1; j < n; ++j)
    if (Round_To_Decimals(std::fabs(values[j] - values[j - 1]), decimals) != 0) kept[m++] = values[j];
  for (int i = 0; i < m; ++i) values[i] = kept[i];
  Free_And_Clear(&kept);
  return m;
}

void Sort_Value_Pairs(int n, double* keys, int ascending, double* seconds, int by_second,
                      int decimals) {
  if (n <= 0 || !keys || !seconds) return;
  double* key_copy = New_Doubles(n);
  double* second_copy = New_Doubles(n);
  int* index = New_Index(n);
  for (int i = 0; i < n; ++i) {
    key_copy[i] = keys[i];
    second_copy[i] = seconds[i];
  }
  Sort_Index_By_Values(n, key_copy, index, ascending);
  if (by_second > 0) {
    Current_Values = second_copy;
    int start = 0;
    while (start < n) {
      int end = start + 1;
      while (end < n &&
             Round_To_Decimals(std::fabs(key_copy[index[end]] - key_copy[index[end - 1]]), decimals) == 0)
        ++end;
      if (end - start >= 2)
        std::qsort(index + start, static_cast<std::size_t>(end - start), sizeof(int),
                   Compare_Index_By_Value_Ascending);
      start = end;
    }
  }
  for (int i = 0; i < n; ++i) {
    keys[i] = key_copy[index[i]];
    seconds[i] = second_copy[index[i]];
  }
  Free_And_Clear(&index);
  Free_And_Clear(&second_copy);
  Free_And_Clear(&key_copy);
}

void Swap_Doubles(double* a, double* b) {
  if (!a || !b) return;
  const double t = *a;
  *a = *b;
  *b = t;
}

double Interpolate_Unsorted_Table(int n, const double* xs, const double* ys, double x) {
  if (n < 1 || !xs || !ys) return 0;
  if (n == 1) return ys[0];
  int* index = New_Index(n);
  Sort_Index_By_Values(n, xs, index, 1);
  // Equal x values keep their order of input.
  for (int i = 0; i + 1 < n; ++i) {
    if (Round_To_Decimals(std::fabs(xs[index[i + 1]] - xs[index[i]]), 4) == 0 &&
        index[i + 1] < index[i]) {
      const int t = index[i];
      index[i] = index[i + 1];
      index[i + 1] = t;
    }
  }
  int lo = n - 2;
  if (x <= xs[index[0]]) {
    lo = 0;
  } else {
    for (int i = 0; i + 1 < n; ++i) {
      const double a = xs[index[i]], b = xs[index[i + 1]];
      if ((a <= x && x <= b) || (b <= x && x <= a)) {
        lo = i;
        break;
      }
    }
  }
  const int il = index[lo], iu = index[lo + 1];
  const double y = Interpolate_Two(xs[il], ys[il], xs[iu], ys[iu], x);
  Free_And_Clear(&index);
  return y;
}

double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int x_col,
                                int y_col, int extrapolate) {
  if (!table || rows < 1) return 0;
  const auto X = [&](int r) { return table[x_col + static_cast<std::ptrdiff_t>(r) * stride]; };
  const auto Y = [&](int r) { return table[y_col + static_cast<std::ptrdiff_t>(r) * stride]; };
  if (rows == 1) return Y(0);
  const int last = rows - 1;
  const bool ascending = X(last) > X(0);
  int upper = 1;
  while (upper < last && !(ascending ? X(upper) >= x : X(upper) <= x)) ++upper;
  int lower = upper - 1;
  if (!extrapolate) {
    if (ascending) {
      if (x < X(0) - 0.00001) lower = upper = 0;
      else if (x > X(last) + 0.00001) lower = upper = last;
    } else {
      if (x > X(0) + 0.00001) lower = upper = 0;
      else if (x < X(last) - 0.00001) lower = upper = last;
    }
  }
  if (Tolerant_Ascending(Y(lower), Y(upper)) == 0) return Y(lower);
  return Interpolate_Two(X(lower), Y(lower), X(upper), Y(upper), x);
}

double Interpolate_Table_2D(const double* table, int rows, int cols, double row_key,
                            double column_key, int extrapolate) {
  if (!table || rows < 1 || cols < 1) return 0;
  const double* key = table;  // key[j] for j = 1 … cols
  const double* body = table + cols + 1;
  const int stride = cols + 1;
  if (cols == 1) return Interpolate_Table_Column(body, rows, stride, row_key, 0, 1, extrapolate);
  const bool descending = key[1] > key[2];
  int j = 1;
  if (descending) {
    if (!(column_key >= key[2] || cols <= 2)) {
      j = 2;
      while (j < cols - 1 && !(key[j + 1] <= column_key)) ++j;
    }
  } else {
    if (!(column_key <= key[2] || cols <= 2)) {
      j = 2;
      while (j < cols - 1 && !(key[j + 1] >= column_key)) ++j;
    }
  }
  int lower = j, upper = j + 1;
  if (!extrapolate) {
    const bool beyond_last = descending ? column_key < key[cols] - 0.00001
                                        : column_key > key[cols] + 0.00001;
    const bool before_first = descending ? column_key > key[1] + 0.00001
                                         : column_key < key[1] - 0.00001;
    if (beyond_last) lower = upper = cols;
    else if (before_first) lower = upper = 1;
  }
  const double vl = Interpolate_Table_Column(body, rows, stride, row_key, 0, lower, extrapolate);
  const double vu = Interpolate_Table_Column(body, rows, stride, row_key, 0, upper, extrapolate);
  if (Tolerant_Ascending(vl, vu) == 0) return vl;
  return Interpolate_Two(key[lower], vl, key[upper], vu, column_key);
}

double Find_Max_Value(int n, const double* values) {
  if (n <= 0 || !values) return -1e100;
  return values[Find_Max_Index(n, values)];
}

double Find_Min_Value(int n, const double* values) {
  if (n <= 0 || !values) return 1e100;
  return values[Find_Min_Index(n, values)];
}

int Find_Max_Index(int n, const double* values) {
  if (n <= 0 || !values) return -1;
  int k = 0;
  for (int i = 1; i < n; ++i)
    if (values[i] > values[k]) k = i;
  return k;
}

int Find_Min_Index(int n, const double* values) {
  if (n <= 0 || !values) return -1;
  int k = 0;
  for (int i = 1; i < n; ++i)
    if (values[i] < values[k]) k = i;
  return k;
}

int Count_Decimal_Digits(int number) {
  if (number < 0) return 1;
  int count = 1;
  double x = number;
  for (;;) {
    x *= 0.1;
    if (std::floor(x * 1e8) / 1e8 >= 1)
      ++count;
    else
      break;
  }
  return count;
}

double Power_Of_Positive(double a, double b) {
  if (a <= 0) return 0;
  if (b == 2) return a * a;
  return std::pow(a, b);
}

double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance) {
  if (!f) return -1e100;
  double fa = f(a);
  const double fb = f(b);
  if (!(fa * fb < 0)) return -1e100;
  if (b - a <= tolerance) return (a + b) / 2;
  for (int k = 0; k < 100; ++k) {
    const double m = (a + b) / 2;
    const double fm = f(m);
    if (fm == 0) return m;
    if (fa * fm < 0) {
      b = m;
      if (m - a <= tolerance) break;
    } else {
      a = m;
      fa = fm;
      if (b - m <= tolerance) break;
    }
  }
  return (a + b) / 2;
}

int Compare_Values_Descending(const void* a, const void* b) {
  const double u = *static_cast<const double*>(a), v = *static_cast<const double*>(b);
  if (u > v) return -1;
  if (u < v) return 1;
  return 0;
}

int Compare_Values_Ascending(const void* a, const void* b) {
  return -Compare_Values_Descending(a, b);
}

int Compare_Second_Descending(const void* a, const void* b) {
  return Compare_Values_Descending(static_cast<const double*>(a) + 1,
                                   static_cast<const double*>(b) + 1);
}

int Compare_Second_Ascending(const void* a, const void* b) {
  return -Compare_Second_Descending(a, b);
}
