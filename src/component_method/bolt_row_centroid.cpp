#include "component_method/bolt_row_centroid.h"

#include <algorithm>

#include "joint/joint_geometry.h"

namespace {

const Joint_Side_Rec* Side_Of(const Joint_Geometry_Rec* g, int side) { return &g->sides[side == 1 ? 1 : 0]; }

}  // namespace

double Calc_Bolt_Row_Force_Centroid(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* block) {
  if (!g) return 0.0;
  const Joint_Side_Rec* s = Side_Of(g, side);
  if (s->connection_kind != Connection_End_Plate) return 0.0;
  const double h_p = s->end_plate.l;
  const int per_row = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
  double t_fu, h_pu, e_o;
  const double* pitch;
  const int32_t* bolts;
  int n;
  if (block) {
    t_fu = block->beam_member.profile.t_fu;
    h_pu = block->plate_overhang_bottom;
    e_o = block->first_row_distance;
    pitch = block->row_pitches;
    bolts = block->bolts_per_tension_row;
    n = g->rows_individually ? block->positioned_rows : block->tension_rows;
  } else {
    t_fu = Get_Side_Connection_Profile(s)->t_fu;
    h_pu = s->h_pu;
    e_o = s->e_o;
    pitch = s->pitch;
    bolts = s->row_bolts;
    n = s->n_bolt_rows;
  }
  n = std::clamp(n, 0, Max_Bolt_Rows);
  double z = h_p - h_pu - e_o - Calc_Half_Depth_With_Offset(t_fu, h_pu);
  double sum_w = 0.0, sum_wz = 0.0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) z -= pitch[i - 1];
    const int n_i = block ? bolts[i] : (s->bolts_per_row == 4 ? bolts[i] : s->bolts_per_row);
    if (n_i <= 0) continue;
    const double w = static_cast<double>(n_i) / per_row;
    sum_w += w;
    sum_wz += w * z;
  }
  return sum_w <= 0.001 ? 0.0 : sum_wz / sum_w;
}
