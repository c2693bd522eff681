#include "verification/side_models.h"

#include <cmath>

#include "component_method/bolt_row_centroid.h"
#include "component_method/joint_lever_arm.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/joint_normalisation.h"
#include "verification/cut_forces.h"

namespace {

constexpr double Radians = 1.0 / 57.29577951308232;

int Count_Positioned(const double* positions, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i) count += std::fabs(positions[i]) > 0.001;
  return count;
}

// The mirror decision of one combination from its design moment (and, for a pure axial force
// on an end plate, from the position of the bolt rows' centroid).
bool Is_Mirrored(const Joint_Rec* joint, int s) {
  double M = Joint_Cut_Forces.M_d;
  if (std::fabs(M) < 0.01) M = 0.0;
  double N = std::fabs(Joint_Cut_Forces.N_d);
  if (N < 0.01) N = 0.0;
  const Joint_Side_Rec& side = joint->geometry.sides[s];
  if (side.connection_kind == Connection_End_Plate && std::fabs(M) < 0.001 && N > 0.001) {
    const Steel_Profile_Rec& b = side.beam.profile;
    double z = Calc_Bolt_Row_Force_Centroid(&joint->geometry, s, nullptr) + b.z_s + 0.5 * b.t_fu - b.h;
    if (std::fabs(z) < 0.001) z = 0.0;
    return z >= 0.001;
  }
  return M < -0.001;
}

void Set_Weld_Angles(const Joint_Rec* joint, const Joint_Side_Rec& side, const Beam_Member_Rec& copy, bool mirrored,
                     Joint_Side_Result_Rec* r) {
  for (int i = 0; i < 3; ++i) Copy_Weld_Geometry_Rec(&side.welds[i], &r->model_welds[i]);
  if (mirrored) {
    Copy_Weld_Geometry_Rec(&side.welds[2], &r->model_welds[0]);
    Copy_Weld_Geometry_Rec(&side.welds[0], &r->model_welds[2]);
    const bool welded_splice =
        joint->geometry.kind == Joint_Kind_Beam_Splice && side.connection_kind == Connection_Welded;
    if (!welded_splice) {
      Weld_Geometry_Rec& top = r->model_welds[0];
      Weld_Geometry_Rec& bottom = r->model_welds[2];
      top.theta = 90.0;
      if (top.a > 0.1) {
        if (copy.beam_inclined) top.theta = 90.0 - copy.theta_b;
        if (copy.beam_haunched && copy.haunch_both_sides) top.theta += copy.theta_b - copy.theta_v;
      }
      bottom.theta = 90.0;
      if (bottom.a > 0.1) {
        if (copy.beam_inclined) bottom.theta = 90.0 + copy.theta_b;
        if (copy.beam_haunched) bottom.theta += copy.theta_v - copy.theta_b;
      }
    }
  }
  if (joint->geometry.kind == Joint_Kind_Beam_Splice && side.connection_kind == Connection_Welded &&
      side.full_penetration) {
    r->model_welds[0].a = copy.profile.t_fo;
    r->model_welds[1].a = copy.profile.t_w;
    r->model_welds[2].a = copy.profile.t_fu;
  }
  for (Weld_Geometry_Rec& w : r->model_welds) Check_Weld_Detailing(&w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

}  // namespace

void Mirror_Beam_Member(const Beam_Member_Rec* source, int corner_splice, Beam_Member_Rec* copy) {
  const Beam_Member_Rec& m = *source;
  Copy_Beam_Member_Record(&m, copy);
  Steel_Profile_Rec& p = copy->profile;
  const Steel_Profile_Rec& q = m.profile;
  const bool straight = !m.beam_inclined && !m.beam_haunched;
  if (q.source == Profile_Source_Library && !(q.rolled && q.new_manager && straight)) p.source = Profile_Source_Parametrised;
  if (!m.beam_haunched || m.haunch_both_sides) {
    p.b_fo = q.b_fu;
    p.t_fo = q.t_fu;
    p.a_o = q.a_u;
    p.b_fu = q.b_fo;
    p.t_fu = q.t_fo;
    p.a_u = q.a_o;
  } else {
    // The haunch flange becomes the upper flange, the beam's upper flange the haunch flange.
    p.t_fo = m.t_f_v;
    p.b_fo = m.b_f_v;
    p.a_o = m.haunch_rolled ? m.r_v : m.a_v;
    copy->t_f_v = q.t_fo;
    copy->b_f_v = q.b_fo;
    if (q.rolled) {
      copy->a_v = q.r * 0.7071067811865475;
      copy->r_v = q.r;
    } else {
      copy->a_v = q.a_o;
      copy->r_v = q.a_o * 1.4142135623730951;
    }
    copy->t_w_v = q.t_w;
    p.t_fu = q.t_fo;
    p.b_fu = q.b_fo;
    p.a_u = q.a_o;
  }
  if (!m.haunch_both_sides) {
    copy->theta_b = -m.theta_v;
    copy->theta_v = -m.theta_b;
  }
  if (copy->beam_stiffeners && m.beam_stiffener.l >= 0.1)
    copy->beam_stiffeners = m.beam_stiffener.l > q.h - 0.1 - q.t_fu - q.t_fo ? 1 : 0;
  if (m.beam_inclined || (m.beam_haunched && !m.haunch_both_sides)) {
    p.h = std::cos((m.theta_v - m.theta_b) * Radians) * q.h;
    copy->L_v = m.L_v - q.h * std::sin(m.theta_b * Radians);
  }
  if (corner_splice) {
    copy->e_2_s = q.h - (m.e_o_s + m.e_2_s);
    copy->e_o_s = m.p_s;
    copy->p_s = m.e_o_s;
  }
}

void Set_End_Plate_Row_Model(const Joint_Side_Rec* side, int mirrored, int rows_per_combination,
                             Joint_Side_Result_Rec* r) {
  const int n = side->n_bolt_rows < 1 ? 1 : side->n_bolt_rows > Max_Bolt_Rows ? Max_Bolt_Rows : side->n_bolt_rows;
  const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(side);
  for (int i = 0; i < Max_Bolt_Rows; ++i) r->row_positions[i] = r->row_pitches[i] = r->row_pitch_list[i] = 0.0;
  double pos;
  if (!mirrored) {
    pos = (conn->h + side->h_po) - (Calc_Half_Depth_With_Offset(conn->t_fu, side->h_pu) + side->e_o);
    for (int i = 0; i < n; ++i) {
      if (i > 0) {
        r->row_pitches[i - 1] = side->pitch[i - 1];
        pos -= side->pitch[i - 1];
      }
      r->row_positions[i] = pos;
      r->bolts_per_row[i] = r->bolts_per_tension_row[i] = side->row_bolts[i];
      r->row_flags[i] = side->row_flags[i];
    }
    r->first_row_distance = side->e_o;
    r->last_row_distance = side->e_u;
    r->plate_overhang_top = side->h_po;
    r->plate_overhang_bottom = side->h_pu;
  } else {
    pos = (conn->h + side->h_pu) - (Calc_Half_Depth_With_Offset(conn->t_fo, side->h_po) + side->e_u);
    for (int i = 0; i < n; ++i) {
      if (i > 0) {
        r->row_pitches[i - 1] = side->pitch[n - 1 - i];
        pos -= side->pitch[n - 1 - i];
      }
      r->row_positions[i] = pos;
      r->bolts_per_row[i] = r->bolts_per_tension_row[i] = side->row_bolts[n - 1 - i];
      r->row_flags[i] = side->row_flags[n - 1 - i];
    }
    r->first_row_distance = side->e_u;
    r->last_row_distance = side->e_o;
    r->plate_overhang_top = side->h_pu;
    r->plate_overhang_bottom = side->h_po;
  }
  for (int i = 0; i + 1 < n; ++i) r->row_pitch_list[i] = r->row_pitches[i];
  r->bolts_per_row_setting = side->bolts_per_row;
  r->positioned_rows = Count_Positioned(r->row_positions, n);
  int T = mirrored ? side->n_zu : side->n_zo;
  T = T < 0 ? 0 : T > n ? n : T;
  r->tension_rows = Count_Positioned(r->row_positions, T);
  if (rows_per_combination && r->positioned_rows > 0 && r->tension_rows < 1) r->tension_rows = 1;
  r->model_rows = rows_per_combination ? n : (mirrored ? side->n_qo : side->n_qu);
}

void Setup_Side_Calc_Models(Joint_Rec* joint, int k) {
  if (joint == nullptr || joint->results == nullptr || k < 0 || k >= joint->load_set.count) return;
  const Joint_Geometry_Rec& geo = joint->geometry;
  const int first = geo.side == Joint_Side_Left ? 1 : 0;
  const int last = geo.side == Joint_Side_Right ? 0 : 1;
  const bool frame_or_t = geo.kind == Joint_Kind_Frame_Corner || geo.kind == Joint_Kind_T_Joint;
  for (int s = first; s <= last; ++s) {
    const Joint_Side_Rec& side = geo.sides[s];
    const Beam_Member_Rec& m = side.beam;
    const bool corner_splice = geo.kind == Joint_Kind_Frame_Corner && geo.sub_kind == 1 &&
                               side.connection_kind == Connection_Welded && m.end_plate_splice;
    Joint_Side_Result_Rec* r = &joint->results->side[s];
    r->mirrored_forces = 0;
    Copy_Beam_Member_Record(&m, &r->beam_member);
    r->triangular_rib = side.triangular_rib && side.connection_kind != Connection_Flange_Cleats &&
                        !m.beam_haunched && !m.beam_inclined;
    if (!m.beam_haunched || corner_splice) r->beam_member.beam_stiffeners = 0;
    if (geo.kind == Joint_Kind_Beam_Splice && geo.sides[0].connection_kind == Connection_Splice_Plates) {
      Copy_Beam_Member_Record(&geo.sides[1].beam, &joint->results->side[1].beam_member);
    } else {
      Joint_Cut_Forces = Cut_Forces_Rec{};
      Calc_Cut_Forces(joint, k, s, nullptr, 0, 0, 0, geo.sub_kind);
      if (Is_Mirrored(joint, s)) {
        const int stiffener = r->beam_member.beam_stiffeners;
        Mirror_Beam_Member(&m, corner_splice, &r->beam_member);
        if (!stiffener) r->beam_member.beam_stiffeners = 0;
        Normalise_Joint_Member_Data(&r->beam_member, 0, 0, 0, &geo.column, nullptr, 0, 0);
        r->mirrored_forces = 1;
        if (frame_or_t) r->triangular_rib = 0;
      }
      const bool mirrored = r->mirrored_forces != 0;
      const bool model_e1 = !mirrored && geo.kind != Joint_Kind_Beam_Splice;
      if (side.connection_kind == Connection_Welded || side.connection_kind == Connection_End_Plate)
        Set_Weld_Angles(joint, side, r->beam_member, mirrored, r);
      r->e1_model = model_e1 ? side.e_1_prime : 0.0;
    }
    // The bolt-row geometry in the combination's own orientation.
    {
      const bool mirrored = r->mirrored_forces != 0;
      switch (side.connection_kind) {
        case Connection_Welded:
          r->intermediate_plate_overhang_top = mirrored ? geo.h_zw_u : geo.h_zw_o;
          r->intermediate_plate_overhang_bottom = mirrored ? geo.h_zw_o : geo.h_zw_u;
          break;
        case Connection_End_Plate:
          Set_End_Plate_Row_Model(&side, mirrored, geo.rows_individually, r);
          r->bolted_rows = 0;
          break;
        case Connection_Flange_Cleats: {
          const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(&side);
          const double t_a = side.flange_cleat.t_fo, l_a = side.flange_cleat.b_fo;
          const double p = 2.0 * (l_a - side.e_o) + conn->h;
          const double pos = (0.5 * t_a - side.e_o) + conn->h + l_a;
          for (int i = 0; i < Max_Bolt_Rows; ++i) r->row_positions[i] = r->row_pitches[i] = r->row_pitch_list[i] = 0.0;
          r->row_pitches[0] = p < 0.001 ? 0.0 : p;
          r->row_pitch_list[0] = p;
          r->row_positions[0] = pos < 0.001 ? 0.0 : pos;
          r->first_row_distance = side.e_o;
          r->last_row_distance = side.e_u;
          r->tension_rows = r->positioned_rows = pos > 0.001 ? 1 : 0;
          r->model_rows = side.n_bolt_rows;
          r->bolts_per_row[0] = r->bolts_per_tension_row[0] = side.row_bolts[0];
          r->row_flags[0] = side.row_flags[0];
          r->bolted_rows = 0;
          break;
        }
        default:
          break;
      }
    }
  }
  // The lever arms of β come from both finished models, before either side is verified.
  Set_Beta_Lever_Arms(&geo, joint->results);
}
