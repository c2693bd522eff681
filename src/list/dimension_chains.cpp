#include "list/dimension_chains.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/sorting_interpolation.h"
#include "list/dimension_lines.h"
#include "list/point_transforms.h"

namespace {

Chain_Point_Rec* Point_At(PtrArr_Rec* array, int i) {
  return static_cast<Chain_Point_Rec*>(Get_PtrArr_Item(array, i));
}

double One_Dimension(const char* unit_text, const Chain_Point_Rec& p, const Chain_Point_Rec& q,
                     double h, double unit, int position) {
  if (unit_text && std::strcmp(unit_text, "cm") == 0) {
    if (std::fabs(unit) < 0.00001) return 0;
    return Draw_Picture_Dimension_Scaled(position, p.x, p.y, q.x, q.y, h, unit);
  }
  if (unit_text && std::strcmp(unit_text, "mm") == 0)
    return Draw_Picture_Dimension(p.x, p.y, q.x, q.y, h, position);
  return Draw_Picture_Dimension_Metres(p.x, p.y, q.x, q.y, h);
}

// The sorted points dimensioned pair by pair and released; the array is left empty.
double Draw_And_Release(PtrArr_Rec* array, const char* unit_text, double h, double unit,
                        int position) {
  const int n = Get_PtrArr_Count(array);
  double largest = 0;
  for (int j = 0; j + 1 < n; ++j) {
    const Chain_Point_Rec* p = Point_At(array, j);
    const Chain_Point_Rec* q = Point_At(array, j + 1);
    if (p && q) {
      const double moved = One_Dimension(unit_text, *p, *q, h, unit, position);
      if (moved > largest) largest = moved;
    }
    Free_Memory(__FILE__, __LINE__, "Chain_Point_Rec", Set_PtrArr_Item(array, j, nullptr));
  }
  if (n > 0) Free_Memory(__FILE__, __LINE__, "Chain_Point_Rec", Set_PtrArr_Item(array, n - 1, nullptr));
  Clear_PtrArr(array);
  return largest;
}

bool Has_Chain(const PtrArr_Rec* array) { return array && Get_PtrArr_Count(array) >= 2; }

}  // namespace

int Add_Chain_Point(PtrArr_Rec* array, double x, double y) {
  if (!array) return 0;
  auto* p = static_cast<Chain_Point_Rec*>(std::malloc(sizeof(Chain_Point_Rec)));
  if (!p) return 0;
  p->x = x;
  p->y = y;
  if (!Insert_PtrArr_Item(array, Get_PtrArr_Count(array), p)) {
    std::free(p);
    return 0;
  }
  return 1;
}

double Draw_Picture_Dimension_Chain_Angled(PtrArr_Rec* array, const char* unit_text, double x0,
                                           double y0, double angle, double h, double unit,
                                           int position) {
  if (!Has_Chain(array)) return 0;
  Transform_Point_Arrays(&x0, &y0, 1, 0, 0, angle, 1);
  for (int i = 0; i < Get_PtrArr_Count(array); ++i) {
    Chain_Point_Rec* p = Point_At(array, i);
    if (!p) continue;
    Transform_Point_Arrays(&p->x, &p->y, 1, 0, 0, angle, 1);
    p->y = y0;
    Inverse_Transform_Point_Arrays(&p->x, &p->y, 1, 0, 0, angle, 1);
    Set_PtrArr_Item(array, i, p);
  }
  Sort_PtrArr(array, Compare_Values_Ascending);
  return Draw_And_Release(array, unit_text, h, unit, position);
}

double Draw_Picture_Dimension_Chain_Axis(PtrArr_Rec* array, const char* unit_text, int direction,
                                         double coordinate, double h, double unit, int position) {
  if (!Has_Chain(array) || direction < 0 || direction > 3) return 0;
  const bool horizontal = direction == 0 || direction == 2;
  for (int i = 0; i < Get_PtrArr_Count(array); ++i) {
    Chain_Point_Rec* p = Point_At(array, i);
    if (!p) continue;
    if (horizontal)
      p->y = coordinate;
    else
      p->x = coordinate;
  }
  static constexpr PtrArr_Compare Orders[4] = {Compare_Values_Descending, Compare_Second_Descending,
                                               Compare_Values_Ascending, Compare_Second_Ascending};
  Sort_PtrArr(array, Orders[direction]);
  return Draw_And_Release(array, unit_text, h, unit, position);
}
