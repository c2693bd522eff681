// Analysis tasks on the current general section.
#include "general_section/section_tasks.h"

#include <cmath>
#include <cstring>

#include "general_section/factor_search.h"
#include "general_section/law_evaluation.h"
#include "general_section/limit_state_solves.h"
#include "general_section/resultant_integration.h"
#include "general_section/section_integrals.h"
#include "general_section/strain_planes.h"
#include "general_section/strain_states.h"

namespace {

// Runs numbered analysis tasks on the current section and packs forces, strain plane, extremes and
// point samples into one flat block of doubles. Run_Xmasque_Task clears the block, invalidates the
// section, dispatches, and clears the block again on failure, so a task may return 0 with slots
// half filled. A task either builds a strain plane from given extreme strains or solves for one
// from forces; the solvers work about the frame origin, the reported forces are about the
// centroid. Slot meanings depend on the task: 14 to 16 hold strains after most tasks but
// coordinates after the zone task. The last function builds a concrete section with bars to run
// them on.
constexpr double kDegree = 0.017453292519943295;
// Serves both as start value of the extreme search and as the mark for "no point found", which the
// zone task tests by exact equality. Coordinates must therefore stay well below it.
constexpr double kFar = 1e10;

void Zero(Xmasque_Task_Result* r) { std::memset(r->v, 0, sizeof r->v); }

struct Centroid {
  double y = 0.0, z = 0.0;
};

// Also writes the centroid to slots 20 and 21, so a task calls it even where the returned value
// would do. Level 1 is enough, as second moments are not needed.
Centroid Section_Centroid(Xmasque_Section_Rec* s, Xmasque_Task_Result* r) {
  Xmasque_Section_Properties p{};
  Calc_Xmasque_Section_Properties(s, Xmasque_Filter_All, 1, &p);
  r->v[20] = p.v[1];
  r->v[21] = p.v[2];
  return {p.v[1], p.v[2]};
}

// Resultants about the frame origin reported about the centroid.
void Store_Forces(const Xmasque_Resultants& R, double divisor, const Centroid& c, Xmasque_Task_Result* r) {
  // The divisor takes limit state resultants back by the load factor; the shift to the centroid
  // uses the divided N. With R.N = -200, R.My = 30, divisor 2 and c.z = 0.1, N is -100 and the
  // stored My is 15 + 10 = 25.
  const double N = R.N / divisor, My = R.My / divisor, Mz = R.Mz / divisor;
  r->v[3] = N;
  r->v[4] = My - c.z * N;
  r->v[5] = Mz + c.y * N;
}

// Angle, strain at the origin, strain extremes, neutral axis and samples of a plane.
int Store_Plane_State(Xmasque_Section_Rec* s, const Xmasque_Polar_Strain_Plane& p, Xmasque_Task_Result* r) {
  // Angles are radians inside the plane and degrees in the result block; the neutral axis angle in
  // slot 9 is converted likewise.
  r->v[8] = p.angle / kDegree;
  r->v[12] = p.e0;
  Xmasque_Strain_Extremes x{};
  if (!Calc_Xmasque_Strain_Extremes(s, &p, &x)) return 0;
  r->v[14] = x.s_min;
  r->v[15] = x.c_min;
  r->v[16] = x.c_max;
  r->v[17] = x.s_max;
  double axis[3];
  if (!Strain_Plane_To_Neutral_Axis(s, &p, axis)) return 0;
  r->v[9] = axis[0] / kDegree;
  r->v[10] = axis[1];
  r->v[11] = axis[2];
  return Fill_Xmasque_Task_Samples(s, &p, r);
}

// The input forces about the centroid into [0..2]; the forces about the origin for the solves.
void Force_Input(const Xmasque_Task_Input* in, const Centroid& c, Xmasque_Task_Result* r, double F[4]) {
  const double N = in->v[0];
  double My = in->v[1], Mz = in->v[2];
  // Reference 0 means the input moments are about the frame origin and are moved to the centroid
  // here; otherwise they are taken as centroidal already.
  if (Get_Current_Xmasque_Reference() == 0) {
    My -= c.z * N;
    Mz += c.y * N;
  }
  r->v[0] = N;
  r->v[1] = My;
  r->v[2] = Mz;
  F[0] = N;
  // The inverse of the shift above, so origin-based input comes back unchanged. With N = -100, c.z
  // = 0.2 and My = 10, slot 1 gets 10 + 20 = 30 and F[1] is 30 - 20 = 10.
  F[1] = My + c.z * N;
  F[2] = Mz - c.y * N;
  F[3] = 0.0;
}

const Xmasque_Solver_Control kTaskControl{1e-6, 100};

// Input slot 0 is an angle in degrees, slots 1 and 2 are the two strains, and slot 3 selects the
// solver mode: exactly 1.0 gives 16, any other value 32.
int Plane_From_Extremes(Xmasque_Section_Rec* s, const Xmasque_Task_Input* in, Xmasque_Polar_Strain_Plane* p) {
  const double e[3] = {in->v[0] * kDegree, in->v[1], in->v[2]};
  return Solve_Xmasque_Strain_Plane_For_Extremes(s, e, in->v[3] == 1.0 ? 16 : 32, p);
}

// The circle of a group as the 32-gon of equal area, point k.
void Circle_Point(const Xmasque_Group_Rec* g, int k, double* y, double* z) {
  const double step = 2.0 * M_PI / 32.0;
  // A 32-gon of circumradius rho has the area 16 rho² sin(step), the circle has 16 r² step;
  // equating them gives this root. It is about 1.0032, so the corners lie slightly outside the
  // circle and extremes found there are a little larger than on the circle itself.
  const double rho = g->radius * std::sqrt(step / std::sin(step));
  *y = g->centre->y + rho * std::cos(k * step);
  *z = g->centre->z + rho * std::sin(k * step);
}

// The sample points of every group in order: a circle's 32-gon, a point group's nodes, the
// start node of each edge of an area, both end nodes of each member of a line group.
// 0 for a missing member or another group kind.
template <typename Visit>
int Walk_Sample_Points(Xmasque_Section_Rec* section, Visit visit) {
  // Points are handed over as they are met, so a walk that returns 0 may already have called the
  // visitor for earlier groups. The order fixes which sample slot belongs to which point.
  for (int i = 0; i < Count_Xmasque_Groups(section); ++i) {
    const Xmasque_Group_Rec* g = Get_Xmasque_Group(section, i);
    if (!g) return 0;
    if (g->kind == Xmasque_Circle_Group) {
      if (!g->centre) return 0;
      for (int k = 0; k < 32; ++k) {
        double y, z;
        Circle_Point(g, k, &y, &z);
        visit(g, y, z);
      }
    } else if (g->kind == Xmasque_Point_Group) {
      for (int k = 0; k < Count_Xmasque_Point_Group_Items(g); ++k) {
        const Xmasque_Node_Rec* n = Get_Xmasque_Item_Node(Get_Xmasque_Point_Group_Item(g, k));
        if (!n) return 0;
        visit(g, n->y, n->z);
      }
    } else if (g->kind == Xmasque_Area_Group) {
      for (int k = 0; k < Count_Xmasque_Group_Elements(g); ++k) {
        const Xmasque_Edge_Rec* e = Get_Xmasque_Group_Element(g, k);
        if (!e || !e->start) return 0;
        // In a closed outline the end of an edge is the start of the next, so start nodes alone
        // cover all corners once. Curved edges add no points between their ends.
        visit(g, e->start->y, e->start->z);
      }
    } else if (g->kind == Xmasque_Line_Group) {
      for (int k = 0; k < Count_Xmasque_Line_Group_Items(g); ++k) {
        const Xmasque_Edge_Rec* e = Get_Xmasque_Item_Edge(Get_Xmasque_Line_Group_Item(g, k));
        if (!e || !e->start || !e->end) return 0;
        // Line members need not form a closed chain, hence both ends; a node shared by two members
        // is visited twice and takes two sample slots.
        visit(g, e->start->y, e->start->z);
        visit(g, e->end->y, e->end->z);
      }
    } else {
      return 0;
    }
  }
  return 1;
}

}  // namespace

// Evaluates strain and stress at the walked points. Stresses fill slots 22 to 277 and strains 278
// to 533, at the same offset for the same point, which fits the 535 doubles. The law is evaluated
// without the design factor, so stresses after a design are those of the unscaled law.
int Fill_Xmasque_Task_Samples(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                              Xmasque_Task_Result* result) {
  if (!section || !plane || !result) return 0;
  int count = 0;
  auto sample = [&](const Xmasque_Group_Rec* g, double y, double z) {
    // Points beyond the block are dropped.
    if (count >= Xmasque_Task_Samples) return;
    double strain = 0.0, stress = 0.0;
    Calc_Xmasque_Plane_Strain_At(section, plane, y, z, &strain);
    Calc_Xmasque_Law_Stress(g->law, strain, &stress);
    result->v[Xmasque_Task_Stresses + count] = stress;
    result->v[Xmasque_Task_Strains + count] = strain;
    ++count;
  };
  return Walk_Sample_Points(section, sample);
}

// Writes slots 13 to 16: y and z of the point of smallest strain, then of greatest strain.
// Comparisons are strict, so the first of several points with equal strain wins.
int Find_Xmasque_Extreme_Points(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                Xmasque_Task_Result* result) {
  if (!section || !plane || !result) return 0;
  double lo = kFar, hi = -kFar, lo_y = kFar, lo_z = kFar, hi_y = kFar, hi_z = kFar;
  auto strain_at = [&](double y, double z) {
    double e = 0.0;
    Calc_Xmasque_Plane_Strain_At(section, plane, y, z, &e);
    return e;
  };
  auto smallest = [&](double y, double z) {
    const double e = strain_at(y, z);
    if (e < lo) {
      lo = e;
      lo_y = y;
      lo_z = z;
    }
  };
  auto greatest = [&](double y, double z) {
    const double e = strain_at(y, z);
    if (e > hi) {
      hi = e;
      hi_y = y;
      hi_z = z;
    }
  };
  // The smallest strain over circles and areas, the greatest over bars and lines.
  const int found = Walk_Sample_Points(section, [&](const Xmasque_Group_Rec* g, double y, double z) {
    if (g->kind == Xmasque_Circle_Group || g->kind == Xmasque_Area_Group)
      smallest(y, z);
    else
      greatest(y, z);
  });
  if (!found) return 0;
  const int groups = Count_Xmasque_Groups(section);
  double* out = result->v + 13;
  if (groups == 0) {
    out[0] = out[1] = kFar;
    out[2] = out[3] = 0.0;
    return 1;
  }
  out[0] = lo_y;
  out[1] = lo_z;
  out[2] = hi_y;
  out[3] = hi_z;
  // When the strains do not straddle zero, the point on the missing side is reported as 0, 0. With
  // lo = -3.5 and hi = -0.2 no bar is in tension and slots 15 and 16 become 0. A section without
  // bars or lines ends here too, since hi is still -1e10. If hi is negative, the smallest point
  // stays as found.
  if (!(lo < 0.0 && hi > 0.0)) {
    if (hi < 0.0) {
      out[2] = out[3] = 0.0;
    } else if (lo > 0.0) {
      out[0] = out[1] = 0.0;
    }
  }
  return 1;
}

// Forces are about the frame origin, unlike the task input. A null out is allowed and merely tests
// whether a plane can be found.
int Solve_Xmasque_Plane_For_Forces(Xmasque_Section_Rec* section, const double forces[4],
                                   Xmasque_Polar_Strain_Plane* out) {
  Xmasque_Plane_Solve_Rec r{};
  if (!Solve_Strain_Plane_With_Fallback(section, forces, 1.0, &kTaskControl, &r, 0)) return 0;
  if (out) *out = r.plane;
  return 1;
}

int Run_Xmasque_Task_Extremes(Xmasque_Section_Rec* section, const Xmasque_Task_Input* in,
                              Xmasque_Task_Result* r) {
  Xmasque_Polar_Strain_Plane p{};
  if (!Plane_From_Extremes(section, in, &p)) return 0;
  Xmasque_Resultants R{};
  // The forces follow from the plane here, so slots 0 to 2, the input forces of the other tasks,
  // stay zero.
  if (!Calc_Xmasque_Resultants(section, &p, 1.0, &R)) return 0;
  const Centroid c = Section_Centroid(section, r);
  Store_Forces(R, 1.0, c, r);
  return Store_Plane_State(section, p, r);
}

int Run_Xmasque_Task_Forces(Xmasque_Section_Rec* section, const Xmasque_Task_Input* in, Xmasque_Task_Result* r) {
  const Centroid c = Section_Centroid(section, r);
  double F[4];
  Force_Input(in, c, r, F);
  Xmasque_Plane_Solve_Rec solve{};
  if (!Solve_Strain_Plane_With_Fallback(section, F, 1.0, &kTaskControl, &solve, 0)) return 0;
  Xmasque_Polar_Strain_Plane p = solve.plane;
  double u[3];
  if (!Calc_Xmasque_Strain_Utilisation(section, &p, u)) return 0;
  // A plane slightly past the strain limits is replaced by the limit state in the same force
  // direction, provided that state carries nearly the full load. At u[1] = 1.1 a lambda of 0.998
  // is accepted and 0.95 is refused; from 1.2 on no attempt is made. Written as a negated
  // comparison, the lambda test also refuses NaN.
  if (u[1] > 1.0) {
    if (u[1] >= 1.2) return 0;
    Xmasque_Limit_State_Rec L{};
    if (!Solve_Xmasque_Limit_State_Scaled(section, F, 1.0, &kTaskControl, &L, 0) || !(L.lambda > 0.995)) return 0;
    p = L.plane;
  }
  Xmasque_Resultants R{};
  if (!Calc_Xmasque_Resultants(section, &p, 1.0, &R)) return 0;
  Store_Forces(R, 1.0, c, r);
  return Store_Plane_State(section, p, r);
}

int Run_Xmasque_Task_Limit_State(Xmasque_Section_Rec* section, const Xmasque_Task_Input* in,
                                 Xmasque_Task_Result* r) {
  const Centroid c = Section_Centroid(section, r);
  double F[4];
  Force_Input(in, c, r, F);
  Xmasque_Limit_State_Rec L{};
  if (!Solve_Xmasque_Limit_State_Scaled(section, F, 1.0, &kTaskControl, &L, 0)) return 0;
  // A lambda of 0 is replaced by 1 to keep the division defined.
  Store_Forces(L.resultants, L.lambda != 0.0 ? L.lambda : 1.0, c, r);
  r->v[6] = L.lambda;
  return Store_Plane_State(section, L.plane, r);
}

namespace {

struct Design_Areas {
  double As, Ac, total;
};

// The steel area As comes from the two-sided laws, Ac from the compression-only laws. The total
// also takes in laws of other types, so it can exceed As + Ac.
Design_Areas Areas(Xmasque_Section_Rec* s) {
  Xmasque_Section_Properties a{}, b{}, t{};
  Calc_Xmasque_Section_Properties(s, Xmasque_Filter_Two_Sided_Flagged | Xmasque_Filter_Two_Sided_Plain, 1, &a);
  Calc_Xmasque_Section_Properties(s, Xmasque_Filter_Compression, 1, &b);
  Calc_Xmasque_Section_Properties(s, Xmasque_Filter_All, 1, &t);
  return {a.v[0], b.v[0], t.v[0]};
}

// The stored outcome of a design at the law factor f.
int Store_Design(Xmasque_Section_Rec* s, const Xmasque_Limit_State_Rec& L, double f, const Centroid& c,
                 Xmasque_Task_Result* r) {
  r->v[6] = L.lambda;
  r->v[18] = f;
  Xmasque_Resultants R{};
  // The resultants must be formed with the same factor f as the solve, otherwise they would not
  // belong to the stored plane.
  if (!Calc_Xmasque_Resultants(s, &L.plane, f, &R)) return 0;
  Store_Forces(R, L.lambda != 0.0 ? L.lambda : 1.0, c, r);
  return Store_Plane_State(s, L.plane, r);
}

// The design at the given steel ratio, scaled to the safety factor; 0 when it cannot be stored.
int Design_By_Ratio(Xmasque_Section_Rec* s, const Xmasque_Task_Input* in, const double F[4], const Centroid& c,
                    Xmasque_Task_Result* r) {
  const Design_Areas a = Areas(s);
  // The ratio is a percentage of Ac and f0 the factor that brings the present steel to it. With Ac
  // = 0.5, As = 0.002 and a ratio of 1, f0 = 250 · 0.01 = 2.5, which makes the steel 0.005, or 1 %
  // of Ac.
  const double f0 = a.As > 0.0 ? (a.Ac / a.As) * 0.01 * in->v[4] : 0.0;
  if (!(f0 >= 0.0001 && a.As > 0.0 && a.total >= 0.0001)) return 0;
  Xmasque_Limit_State_Rec L{};
  if (!Solve_Xmasque_Limit_State_Scaled(s, F, f0, &kTaskControl, &L, 0)) return 0;
  Xmasque_Strain_Extremes x{};
  Calc_Xmasque_Strain_Extremes(s, &L.plane, &x);
  double gamma = in->v[3];
  // Without a given safety factor it is derived from s_max: 2.1 at 0, falling linearly to 1.75 at
  // 3 and constant beyond, so there is no jump at 3. An s_max of 1.5 gives 1.925; fmin holds
  // negative strains at 2.1.
  if (gamma < 0.0001) {
    gamma = 1.75;
    if (x.s_max < 3.0) gamma = std::fmin(2.1, 2.1 - 0.11666666666666665 * x.s_max);
  }
  // The steel can be scaled down but not up, so a lambda at or below gamma fails here. With f0 =
  // 2.5, gamma = 1.75 and lambda = 3.5, f1 is 1.25. Resistance is not proportional to steel, hence
  // the second solve; its lambda is stored as found and may differ from gamma.
  if (!(L.lambda / gamma > 1.0)) return 0;
  const double f1 = f0 * gamma / L.lambda;
  Xmasque_Limit_State_Rec L1{};
  if (!Solve_Xmasque_Limit_State_Scaled(s, F, f1, &kTaskControl, &L1, 0)) return 0;
  return Store_Design(s, L1, f1, c, r);
}

}  // namespace

int Run_Xmasque_Task_Design_DIN1045(Xmasque_Section_Rec* section, const Xmasque_Task_Input* in,
                                    Xmasque_Task_Result* r) {
  const Centroid c = Section_Centroid(section, r);
  double F[4];
  Force_Input(in, c, r, F);
  return Design_By_Ratio(section, in, F, c, r);
}

int Run_Xmasque_Task_Design(Xmasque_Section_Rec* section, const Xmasque_Task_Input* in, Xmasque_Task_Result* r) {
  const Centroid c = Section_Centroid(section, r);
  double F[4];
  Force_Input(in, c, r, F);
  // The ratio design goes first. If it fails, the search below takes over, and its Store_Design
  // overwrites the slots a failed attempt may have filled.
  if (Design_By_Ratio(section, in, F, c, r)) return 1;
  const Design_Areas a = Areas(section);
  if (!(a.As > 0.0)) return 0;
  // The search runs up to the larger of the two ratios.
  const double ratio = std::fmax(in->v[4], in->v[5]);
  // Upper bound of the factor, by the same percentage rule as f0: Ac / As = 250 with ratios 1 and
  // 4 gives 10. A safety factor below 0.0001 counts as not given and is passed as 0.
  const double range[4] = {0.0, (a.Ac / a.As) * 0.01 * ratio, 0.0, in->v[3] >= 0.0001 ? in->v[3] : 0.0};
  Xmasque_Factor_Limit_State_Rec S{};
  if (!Solve_Xmasque_Factor_Limit_State(section, F, range, &kTaskControl, &S)) return 0;
  // The search can return nonzero and still flag a failure in its code, so both are tested.
  if (S.code & Xmasque_Factor_Solve_Failed) return 0;
  return Store_Design(section, S.state, S.factor, c, r);
}

int Run_Xmasque_Task_Zones(Xmasque_Section_Rec* section, const Xmasque_Task_Input* in, Xmasque_Task_Result* r) {
  Xmasque_Polar_Strain_Plane p{};
  if (!Plane_From_Extremes(section, in, &p)) return 0;
  double z[6];
  if (!Calc_Xmasque_Zone_Resultants(section, &p, 1.0, z)) return 0;
  for (int i = 0; i < 6; ++i) r->v[3 + i] = z[i];
  // The lever arm between the tension and compression resultants exists only when both zones carry
  // force.
  const bool both = z[0] != 0.0 && z[3] != 0.0;
  r->v[9] = both ? std::hypot(z[4] - z[1], z[5] - z[2]) : 0.0;
  // With no force in either zone the task succeeds with its distances left at zero.
  if (z[0] == 0.0 && z[3] == 0.0) return 1;
  double axis[3];
  if (!Strain_Plane_To_Neutral_Axis(section, &p, axis)) return 0;
  for (int i = 13; i <= 16; ++i) r->v[i] = kFar;
  if (!Find_Xmasque_Extreme_Points(section, &p, r)) {
    for (int i = 13; i <= 16; ++i) r->v[i] = 0.0;
    return 0;
  }
  const double ymin = r->v[13], zmin = r->v[14], ymax = r->v[15], zmax = r->v[16];
  // A coordinate still at 1e10 means no matching point was found, and the distances below would be
  // meaningless.
  if (ymin == kFar || zmin == kFar || ymax == kFar || zmax == kFar) {
    for (int i = 13; i <= 16; ++i) r->v[i] = 0.0;
    return 0;
  }
  const double st = std::sin(axis[0]), ct = std::cos(axis[0]);
  // Both distances are measured along the normal of the neutral axis from the point of smallest
  // strain: slot 10 to the axis, slot 11 to the point of greatest strain. At angle 0 with zmin =
  // 0.25, axis z = 0.1 and zmax = -0.2 they are 0.15 and 0.45.
  r->v[10] = (axis[1] - ymin) * st - (axis[2] - zmin) * ct;
  r->v[11] = (ymax - ymin) * st - (zmax - zmin) * ct;
  return 1;
}

int Run_Xmasque_Task(int task, const Xmasque_Task_Input* input, Xmasque_Task_Result* result) {
  if (!result) return 1;
  Zero(result);
  Xmasque_Section_Rec* s = Get_Current_Xmasque_Section();
  if (!s || !input) return 1;
  Invalidate_Xmasque_Section(s, Xmasque_Invalidation_Mask);
  int ok = 0;
  switch (task) {
    case 1: ok = Run_Xmasque_Task_Extremes(s, input, result); break;
    case 2: ok = Run_Xmasque_Task_Forces(s, input, result); break;
    case 3: ok = Run_Xmasque_Task_Limit_State(s, input, result); break;
    case 4: ok = Run_Xmasque_Task_Design(s, input, result); break;
    case 5: ok = Run_Xmasque_Task_Zones(s, input, result); break;
    default: break;
  }
  // Keeps the result all or nothing: callers tell failure by the zeroed block, as the return value
  // does not show it.
  if (!ok) Zero(result);
  return 1;
}

// Builds the section step by step; on failure an element not yet added is freed by itself, and the
// section then goes with what it already holds. Null laws fall back to presets. An outline of
// fewer than three points is skipped, not refused. The caller owns the returned section, which is
// not made current here.
Xmasque_Section_Rec* New_Xmasque_Concrete_Section(int number, int outline_count, const double* outline_y,
                                                  const double* outline_z, int bar_count, const double* bar_y,
                                                  const double* bar_z, const double* bar_area,
                                                  const Xmasque_Law_Rec* concrete, const Xmasque_Law_Rec* steel) {
  if (!concrete) concrete = Find_Xmasque_Preset_Law("B25");
  if (!steel) steel = Find_Xmasque_Preset_Law("BSt 500 SA");
  if (outline_count > 2 && (!outline_y || !outline_z)) return nullptr;
  if (bar_count > 0 && (!bar_y || !bar_z || !bar_area)) return nullptr;
  Xmasque_Section_Rec* s = New_Xmasque_Section(number, 0);
  if (!s) return nullptr;
  auto fail = [&]() -> Xmasque_Section_Rec* {
    Free_Xmasque_Section(s);
    return nullptr;
  };
  // The laws are cloned, so the section does not hold the caller's own records.
  Xmasque_Law_Rec* c = Clone_Xmasque_Law(concrete);
  if (!c || !Add_Xmasque_Law(s, c)) {
    Free_Xmasque_Law(c);
    return fail();
  }
  Xmasque_Law_Rec* b = Clone_Xmasque_Law(steel);
  if (!b || !Add_Xmasque_Law(s, b)) {
    Free_Xmasque_Law(b);
    return fail();
  }
  if (outline_count > 2) {
    Xmasque_Group_Rec* g = New_Xmasque_Group(1, c);
    if (!g || !Add_Xmasque_Group(s, g)) {
      Free_Xmasque_Group(g);
      return fail();
    }
    Xmasque_Node_Rec* first = nullptr;
    Xmasque_Node_Rec* previous = nullptr;
    // One pass more than there are points: the last reuses the first node and closes the outline.
    // Four points give edges 1 to 3 between neighbours and edge 4 from the fourth node back to the
    // first, so the caller must not repeat the first point.
    for (int i = 0; i <= outline_count; ++i) {
      Xmasque_Node_Rec* n = first;
      if (i < outline_count) {
        n = New_Xmasque_Node(i + 1, outline_y[i], outline_z[i]);
        if (!n || !Add_Xmasque_Node(s, n)) {
          Free_Xmasque_Node(n);
          return fail();
        }
        if (!first) first = n;
      }
      if (previous) {
        Xmasque_Edge_Rec* e = New_Xmasque_Edge(i, previous, n, 0.0);
        if (!e || !Add_Xmasque_Edge(s, e)) {
          Free_Xmasque_Edge(e);
          return fail();
        }
        if (!Add_Xmasque_Group_Element(g, e)) return fail();
      }
      previous = n;
    }
  }
  // The bars take the caller's integration factor: the design and the factor search scale them.
  const Xmasque_Options bar_options{1, 0, 1.0};
  for (int i = 0; i < bar_count; ++i) {
    Xmasque_Node_Rec* n = New_Xmasque_Node(i + 1, bar_y[i], bar_z[i]);
    if (!n || !Add_Xmasque_Node(s, n)) {
      Free_Xmasque_Node(n);
      return fail();
    }
    // Each bar gets its own group, numbered from 2 because 1 is the outline. Node numbers restart
    // at 1 and so repeat those of the outline.
    Xmasque_Group_Rec* g = New_Xmasque_Point_Group(i + 2, b);
    if (!g || !Add_Xmasque_Group(s, g)) {
      Free_Xmasque_Group(g);
      return fail();
    }
    Xmasque_Options old{};
    Swap_Xmasque_Group_Options(&old, g, &bar_options);
    if (!Add_Xmasque_Point_Group_Item(g, n, bar_area[i])) return fail();
  }
  return s;
}
