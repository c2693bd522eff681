// Shared by the steps of the outline mode of the section calculation: the integration rule
// along a line, the line's thickness, swept area and ω, the cut-off moments carried along a
// chain, the cells' circulation system and a part's strip properties.
#pragma once

#include <vector>

#include "foundation/numeric_routines.h"
#include "section_model/dwqb_model.h"

namespace outline {

inline constexpr const double (&GX)[5] = Gauss_Points;
inline constexpr const double (&GW)[5] = Gauss_Weights;
inline constexpr double PROFILE_AT[4] = {-0.6, -0.2, 0.2, 0.6};

inline int Sub_Intervals(const DWQB_Line_Rec* l) {
  const int n = l->geo.n_seg;
  return n < 1 ? 1 : (n > 4 ? 4 : n);
}

// ∫ f(s) ds over [a, b] of a line by the 5-point rule on its sub-intervals.
template <class F>
inline double Integrate(const DWQB_Line_Rec* l, double a, double b, F f) {
  const int n = Sub_Intervals(l);
  const double w = (b - a) / n;
  double sum = 0.0;
  for (int j = 0; j < n; ++j) {
    const double lo = a + j * w;
    for (int k = 0; k < 5; ++k) sum += GW[k] * w / 2.0 * f(lo + (GX[k] + 1.0) * w / 2.0);
  }
  return sum;
}

inline double Thickness(const DWQB_Line_Rec* l, double s) { return DWQB_Line_Thickness(l, s); }
inline double Inv_T(const DWQB_Line_Rec* l, double s) {
  const double t = Thickness(l, s);
  return t != 0.0 ? 1.0 / t : 0.0;
}
inline double Half_Length(const DWQB_Line_Rec* l) { return l->geo.length / 2.0; }

// Twice the area swept from the origin along the centre line from the start to s.
double Swept(const DWQB_Line_Rec* l, double s);
// ∫ ds/t from the start to s.
double Flex(const DWQB_Line_Rec* l, double s);
// ω about the origin at s: continuous over the part, with the closed-cell correction.
double Omega_O(const DWQB_Line_Rec* l, double s);

inline DWQB_Model_Rec& M() { return DWQB_Model; }

// Cut-off first moment of the quantity f (per unit area) over one line of a chain: the
// profile is given in the line's own direction and starts from the moment carried into the
// node it is walked from (0 for a line that cuts a cell open); the out node's accumulator
// grows by the moment up to its end.
template <class F>
void Carry_Cut_Off_Moment(const DWQB_Shear_Entry& e, DWQB_Profile6* p, double DWQB_Node_Rec::*acc, F f) {
  DWQB_Line_Rec* l = e.line;
  const double h = Half_Length(l);
  auto cum = [&](double s) {
    return Integrate(l, -1.0, s, [&](double x) {
      double y, z;
      Eval_DWQB_Geometry_Centre_Point(&l->geo, x, &y, &z);
      return f(l, x, y, z) * Thickness(l, x) * h;
    });
  };
  const double T = cum(1.0);
  const bool from_start = (e.flags & DWQB_ENTRY_FROM_START) != 0;
  const bool cut = (e.flags & DWQB_ENTRY_CHAIN_MULTI) != 0;
  DWQB_Node_Rec* from = from_start ? l->start : l->end;
  DWQB_Node_Rec* to = from_start ? l->end : l->start;
  const double S0 = cut ? 0.0 : from->*acc;
  p->v[0] = from_start ? S0 : -(S0 + T);
  p->v[1] = p->v[0] + T;
  for (int k = 0; k < 4; ++k) p->v[2 + k] = cum(PROFILE_AT[k]) - (1.0 + PROFILE_AT[k]) / 2.0 * T;
  to->*acc += S0 + T;
  l->start->mark |= 0x1000;
  l->end->mark |= 0x1000;
}

// Cells of a part: rhs and matrix from the lines' sides; the solution circulates.
struct Cell_System {
  int n = 0;
  std::vector<double> M, rhs;
  bool Init(int c) {
    n = c;
    try {
      M.assign(static_cast<size_t>(c) * c, 0.0);
      rhs.assign(static_cast<size_t>(c) * 3, 0.0);
    } catch (const std::bad_alloc&) {
      n = 0;
      return false;
    }
    return true;
  }
};

void Cell_Matrix(DWQB_Group_Rec* part, Cell_System* cs);
// Makes the flows of the profile compatible around every cell of the part.
void Correct_Circulation(DWQB_Group_Rec* part, Cell_System* cs, DWQB_Profile6 DWQB_Line_Result_Rec::*prof);

struct Part_Work {
  double A, ys, zs, Iy, Iz, Iyz, alpha, I1, I2;
};

Part_Work Strip_Properties(const DWQB_Value_Block& v);

void Sum_Group(DWQB_Group_Rec* g);

}  // namespace outline
