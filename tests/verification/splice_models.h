// The splice a frame corner verifies as a model of its own, entered by hand as the beam splice
// it stands for: the bolted end-plate splice in a welded corner's beam. A test verifies the corner, builds the stand-alone
// splice from the same record and compares the values with Splice_Difference.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "joint/load_set.h"
#include "profiles/steel_profile.h"
#include "results/result_records.h"

namespace splice_models {

// N, M, V perpendicular to the splice plate (N, N·mm), in the EN 1993-1-8 signs.
using Plane_Forces = std::array<double, 3>;

// The values of a splice that its table and the end page show.
struct Splice_Values {
  double u_m, u_v, U, m_j_rd, v_j_rd;
};

inline Splice_Values Values_Of(const Joint_Side_Page_Rec& r) {
  return {r.u_m, r.u_v, r.utilisation, r.m_j_rd, r.shear_resistance};
}

// "" when the two splices agree within the tolerance (relative above 1); else the first value
// that differs, named.
inline std::string Splice_Difference(const Splice_Values& a, const Splice_Values& b, double tolerance) {
  const char* names[5] = {"U_m", "U_v", "U", "M_j,Rd", "V_j,Rd"};
  const double x[5] = {a.u_m, a.u_v, a.U, a.m_j_rd, a.v_j_rd};
  const double y[5] = {b.u_m, b.u_v, b.U, b.m_j_rd, b.v_j_rd};
  for (int i = 0; i < 5; ++i)
    if (std::fabs(x[i] - y[i]) > tolerance * std::fmax(1.0, std::fmax(std::fabs(x[i]), std::fabs(y[i])))) {
      char text[120];
      std::snprintf(text, sizeof text, "%s %.6g != %.6g", names[i], x[i], y[i]);
      return text;
    }
  return "";
}

// The combinations as forces perpendicular to the plate, in a load set of their own.
inline void Set_Plane_Forces(Joint_Rec& j, const std::vector<Plane_Forces>& forces) {
  Free_Load_Set(&j.load_set);
  Alloc_Load_Set(&j.load_set, static_cast<int>(forces.size()), Load_Mode_Plane_EC3);
  for (std::size_t k = 0; k < forces.size(); ++k)
    for (int i = 0; i < 3; ++i) j.load_set.plane_cases[k].b[i] = forces[k][i];
}

// The splice in a welded corner's beam entered as a beam splice: its plate (the beam's width
// and depth, flush), its two rows of two bolts, its welds, the beam's profile; the joint's bolt
// set and materials stay.
inline void Make_Stand_Alone_End_Plate_Splice(Joint_Rec& j, const std::vector<Plane_Forces>& forces) {
  Joint_Geometry_Rec& g = j.geometry;
  g.kind = Joint_Kind_Beam_Splice;
  g.sub_kind = 0;
  g.column_stiffeners = 0;
  for (Joint_Side_Rec& s : g.sides) {
    Beam_Member_Rec& b = s.beam;
    s.connection_kind = Connection_End_Plate;
    s.end_plate = b.splice_end_plate;
    s.h_po = s.h_pu = 0.0;
    s.bolts_per_row = 2;
    s.n_bolt_rows = 2;
    for (int i = 0; i < 2; ++i) {
      s.row_bolts[i] = 2;
      s.row_flags[i] = 0;
    }
    s.e_2 = b.e_2_s;
    s.e_o = b.e_o_s;
    for (double& p : s.pitch) p = b.p_s;
    s.welds[0].a = b.a_1_s;
    s.welds[1].a = b.a_2_s;
    s.welds[2].a = b.a_3_s;
    b.end_plate_splice = 0;
    b.L_v = 0.0;
  }
  Set_Plane_Forces(j, forces);
}

// One half of a diagonal corner's end-plate splice entered as a beam splice: the half's
// profile at its slope (degrees) to the plate, the plate's edges where that half sees them.
inline void Make_Stand_Alone_Splice_Half(Joint_Rec& j, const Steel_Profile_Rec& profile, double slope, double h_po,
                                         double h_pu, const std::vector<Plane_Forces>& forces) {
  Joint_Geometry_Rec& g = j.geometry;
  g.kind = Joint_Kind_Beam_Splice;
  g.sub_kind = 0;
  g.column_stiffeners = 0;
  g.n_web_plates = 0;
  Joint_Side_Rec& s = g.sides[0];
  Steel_Profile_Rec half{};
  Copy_Steel_Profile(&profile, &half);
  Copy_Steel_Profile(&half, &s.beam.profile);
  s.beam.theta_b = s.beam.theta_v = slope;
  s.beam.end_plate_splice = s.beam.beam_stiffeners = s.beam.n_beam_web_plates = 0;
  s.h_po = h_po;
  s.h_pu = h_pu;
  Set_Plane_Forces(j, forces);
}

}  // namespace splice_models
