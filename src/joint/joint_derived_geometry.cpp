#include "joint/joint_derived_geometry.h"

#include <algorithm>
#include <cmath>

#include "elements/fastener_record.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/web_plate_rules.h"
#include "list/list_stream.h"

namespace {

constexpr double Degree = 3.14159265358979323846 / 180.0;

bool Valid_Side(const Joint_Geometry_Rec* g, int side) { return g != nullptr && side >= 0 && side <= 1; }

// A divisor kept away from zero so that a beam at ±90° gives a large, finite value.
double Safe(double divisor) {
  if (std::fabs(divisor) >= 1e-6) return divisor;
  return divisor < 0.0 ? -1e-6 : 1e-6;
}

double Cos_If_Inclined(const Beam_Member_Rec& b) { return b.beam_inclined ? std::cos(b.theta_b * Degree) : 1.0; }
double Tan_If_Inclined(const Beam_Member_Rec& b) { return b.beam_inclined ? std::tan(b.theta_b * Degree) : 0.0; }

// The section at the joint face: the haunched section when it was derived, else the profile.
const Steel_Profile_Rec& Face_Section(const Beam_Member_Rec& b) {
  return b.conn_profile.h > 0.001 ? b.conn_profile : b.profile;
}

// φ of a frame corner of sub-kind 3: the angle of the connection plane against the beam axis.
double Sub_Kind_3_Angle(const Joint_Geometry_Rec* g, const Beam_Member_Rec& b) {
  const double k = Cos_If_Inclined(b), s = Tan_If_Inclined(b);
  const double h_b = b.profile.h;
  return std::atan2(g->column.h / Safe(k) - s * h_b, h_b);
}

}  // namespace

void Derive_Side_Slopes(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind == Connection_Flange_Cleats) {
    s.beam.mean_slope = 0.0;
    s.beam.theta_v = 0.0;
    s.beam.theta_b = 0.0;
  }
  const bool offered = Variant_UA_UB_Flag && g->kind != Joint_Kind_Beam_Splice && g->kind != Joint_Kind_Frame_Corner &&
                       !(g->kind == Joint_Kind_T_Joint && g->sub_kind != 2);
  if (!offered) s.beam.haunch_both_sides = 0;
}

void Derive_End_Plate_Height(Joint_Geometry_Rec* g, int side, int frame_corner_form) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind != Connection_End_Plate) return;
  const Beam_Member_Rec& b = s.beam;
  const Steel_Profile_Rec& p = b.profile;
  const double k = Cos_If_Inclined(b);
  const bool frame = g->kind == Joint_Kind_Frame_Corner;
  if (frame && frame_corner_form && b.beam_inclined && b.theta_b < -0.1 && b.beam_stiffeners &&
      s.stiffener_orientation == 0) {
    const double t_k = g->t_k > 0.1 ? g->t_k : 0.0;
    s.h_po = std::max(s.h_po, (p.t_fu + p.t_fo - p.h) * std::sin(b.theta_b * Degree) + t_k);
  }
  double& h_p = s.end_plate.l;
  if ((frame || g->kind == Joint_Kind_T_Joint) && g->sub_kind == 2) {
    // The end plate lies on the column-like member: its flanges bound the overhangs.
    s.h_po = std::max(s.h_po, -0.8 * g->column.t_fo);
    s.h_pu = std::max(s.h_pu, -0.8 * g->column.t_fu);
    h_p = s.h_pu + g->column.h / Safe(k) + s.h_po;
    if (b.beam_haunched) {
      h_p += b.L_v / Safe(k);
      if (g->kind == Joint_Kind_T_Joint) h_p += b.L_v;
    }
  } else if (frame && g->sub_kind == 3) {
    const double phi = Sub_Kind_3_Angle(g, b);
    const double alpha = b.beam_inclined ? b.theta_b * Degree : 0.0;
    s.h_po = std::max(s.h_po, std::tan(-phi) * s.end_plate.t);
    s.h_pu = std::max(s.h_pu, std::tan(90.0 * Degree - alpha - phi) * s.end_plate.t);
    h_p = s.h_po + s.h_pu + p.h / Safe(std::cos(phi));
  } else {
    s.h_po = std::max(s.h_po, -0.8 * p.t_fo);
    s.h_pu = std::max(s.h_pu, -0.8 * p.t_fu);
    h_p = s.h_po + Face_Section(b).h + s.h_pu;
  }
}

void Derive_Bolt_Rows(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  s.n_bolt_rows = std::min(std::max(s.n_bolt_rows, 0), Max_Bolt_Rows);
  const int n = s.n_bolt_rows;
  if (s.connection_kind == Connection_End_Plate) {
    if (!g->rows_individually) {
      s.n_zo = std::min(s.n_zo, n);
      s.n_zu = std::min(s.n_zu, n);
      s.n_qo = std::min(s.n_qo, n);
      s.n_qu = std::min(s.n_qu, n);
    } else if (!g->auto_bolt_groups) {
      // A stored row count outside 0 … n (a damaged file) must not overflow the difference.
      s.n_qo = std::max(1, n - std::clamp(s.n_zo, 0, n));
      s.n_qu = std::max(1, n - std::clamp(s.n_zu, 0, n));
    } else {
      s.n_zo = s.n_zu = s.n_qo = s.n_qu = n;
    }
    // An empty pitch repeats the one above it.
    if (n >= 3)
      for (int i = 1; i < n - 1; ++i)
        if (s.pitch[i] < 0.1) s.pitch[i] = s.pitch[i - 1];
    double sum = 0.0;
    for (int i = 0; i < n - 1; ++i) sum += s.pitch[i];
    s.e_u = s.end_plate.l - s.e_o - sum;
    s.w = s.end_plate.b - 2.0 * s.e_2;
    if (s.bolts_per_row == 4) s.w -= 2.0 * s.w_2;
    if (s.bolts_per_row == 4 && g->kind == Joint_Kind_Beam_Splice && !Variant_UA_UB_Flag && g->four_bolt_method != 2) {
      const int top = s.e_o + 0.001 < s.h_po ? 2 : 1;
      const int bottom = s.e_u + 0.001 < s.h_pu ? 2 : 1;
      if (g->rows_individually) {
        s.n_zo = top;
        s.n_zu = bottom;
      } else {
        s.n_zo = std::min(s.n_zo, top);
        s.n_zu = std::min(s.n_zu, bottom);
      }
      s.n_bolt_rows = std::max({s.n_bolt_rows, s.n_zo, s.n_zu});
    }
  }
  if (s.connection_kind < Connection_End_Plate || s.connection_kind > Connection_Splice_Plates) return;
  const int used = s.n_bolt_rows;
  for (int i = 0; i < used; ++i) {
    if (s.bolts_per_row == 2) {
      s.row_bolts[i] = 2;
      s.row_flags[i] = 1;
    } else if (s.row_bolts[i] == 4) {
      s.row_flags[i] = 1;
    }
  }
  // The rows beyond the last used one: no pitch, full rows.
  for (int i = std::max(used - 1, 0); i < Max_Bolt_Rows; ++i) s.pitch[i] = 0.0;
  for (int i = used; i < Max_Bolt_Rows; ++i) {
    s.row_bolts[i] = s.bolts_per_row;
    s.row_flags[i] = 1;
  }
}

void Clamp_Bolt_Gauge(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind != Connection_End_Plate) return;
  s.e_2 = std::min(s.e_2, (s.end_plate.b - s.beam.profile.t_w - s.bolts.d_p) / 2.0);
}

void Derive_Separation_Layer(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  if (s.n_separation_layers < 1 || s.connection_kind != Connection_End_Plate) return;
  Plate_Rec& layer = s.separation_layer;
  layer.t = std::min(layer.t, std::max(s.end_plate.t, 20.0));
  layer.b = s.end_plate.b - 2.0 * s.e_e;
  layer.l = s.end_plate.l - 2.0 * s.e_e;
  s.gamma_e = 1.0;
}

void Derive_Filler_Plate(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  const double d = s.bolts.d, d_w = s.bolts.d_p;
  Plate_Rec& f = s.filler_plate;
  f.b = f.b < 0.001 ? 4.0 * d : std::max(f.b, d_w);
  f.l = f.l < 0.001 ? 4.0 * d : std::max(f.l, d_w);
}

void Derive_Side_Preload(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  if (!s.bolts.preloaded)
    s.F_p_C = 0.0;
  else if (s.bolts.slip_resistant)
    s.F_p_C = Calc_Bolt_Preload(s.bolts.f_ub, s.bolts.A_s, 0.0, nullptr, 0);
  else if (s.F_p_C < 0.0)
    s.F_p_C = 0.0;
}

void Derive_Head_Plate_Flag(Joint_Geometry_Rec* g) {
  if (g == nullptr || g->kind != Joint_Kind_Frame_Corner || g->sub_kind != 1) return;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    const Joint_Side_Rec& s = g->sides[k];
    if (s.connection_kind < Connection_End_Plate) continue;
    const double h_k = g->t_k / Safe(Cos_If_Inclined(s.beam));
    if (g->t_k > 0.1 && !g->head_plate_present && h_k > s.h_po) g->head_plate_present = 1;
  }
}

namespace {

// Beam-to-column joint and T-joint of sub-kind 1: the flange lines of both sides on the column.
void Two_Sided_Flange_Lines(Joint_Geometry_Rec* g) {
  const bool t_joint = g->kind == Joint_Kind_T_Joint;
  double z_t[2] = {0.0, 0.0}, z_c[2] = {0.0, 0.0}, z_cmp[2] = {0.0, 0.0};
  const double phi = t_joint ? Calc_T_Joint_System_Line_Angle(g, 0) : 0.0;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    const Joint_Side_Rec& s = g->sides[k];
    const Beam_Member_Rec& b = s.beam;
    const Steel_Profile_Rec& face = Face_Section(b);
    const bool end_plate = s.connection_kind == Connection_End_Plate;
    const double shift = k == 1 ? g->top_edge_offset : 0.0;
    z_t[k] = Calc_Half_Depth_With_Offset(face.t_fo, end_plate ? s.h_po : 0.0) + shift;
    z_c[k] = face.h - Calc_Half_Depth_With_Offset(face.t_fu, end_plate ? s.h_pu : 0.0) + shift;
    double e_s = 0.0;
    if (t_joint && end_plate) {
      e_s = s.end_plate.t * Tan_If_Inclined(b);
      z_t[k] += e_s;
      if (b.beam_haunched)
        z_c[k] += s.end_plate.t * std::tan(b.theta_v * Degree);
      else
        z_c[k] += s.end_plate.t * Tan_If_Inclined(b);
    }
    z_cmp[k] = z_t[k];
    if (t_joint) {
      int present = 0;
      Plate_Rec head{};
      Get_Frame_Corner_Head_Plate(g, k, 0, &present, nullptr, nullptr, nullptr, &head);
      double b_s = z_t[k];
      if (g->head_plate_present)
        b_s = shift + e_s;
      else if (present && head.t > 0.1)
        b_s = shift + e_s + head.t / (2.0 * Safe(std::cos(phi)));
      z_cmp[k] = k == 0 ? std::tan(phi) * g->column.t_fu + b_s : std::tan(-phi) * g->column.t_fo + b_s;
    }
  }
  if (g->side != Joint_Side_Both) {
    const int k = g->side == Joint_Side_Left ? 1 : 0;
    g->u_st_c = z_t[k];
    g->d_st_c = z_c[k] - z_t[k];
    return;
  }
  double position = std::min(z_cmp[0], z_cmp[1]);
  double lower = std::max(z_c[0], z_c[1]);
  const Joint_Side_Rec& s0 = g->sides[0];
  if (t_joint && s0.connection_kind == Connection_End_Plate && s0.beam.beam_inclined) {
    const double drop = s0.end_plate.t * Tan_If_Inclined(s0.beam);
    position -= drop;
    lower -= drop;
  }
  g->u_st_c = position;
  g->d_st_c = lower - position;
  if (g->d_st_c > 0.1 && g->stiffeners_at_all_flanges && g->stiffener_full_height) {
    double d_sto = std::max(z_cmp[0], z_cmp[1]) - position;
    double d_stu = std::min(z_c[0], z_c[1]) - position;
    if (d_stu < d_sto) std::swap(d_sto, d_stu);
    const Steel_Profile_Rec& left = g->sides[1].beam.profile;
    double t = g->column_stiffener.t;
    if (t <= 0.1) t = (left.t_fo + left.t_fu) / 2.0;
    auto too_close = [&](double d) { return d < 3.0 * t || d > g->d_st_c - 3.0 * t; };
    g->d_sto_c = too_close(d_sto) ? 0.0 : d_sto;
    g->d_stu_c = too_close(d_stu) ? 0.0 : d_stu;
  }
}

// Frame corner of sub-kind 1: the column stiffeners at the beam's flange lines.
void Frame_Corner_Flange_Lines(Joint_Geometry_Rec* g) {
  const int k = g->side == Joint_Side_Left ? 1 : 0;
  const Joint_Side_Rec& s = g->sides[k];
  const Beam_Member_Rec& b = s.beam;
  const Steel_Profile_Rec& face = Face_Section(b);
  const double kk = Cos_If_Inclined(b);
  const bool end_plate = s.connection_kind == Connection_End_Plate;
  const double e_t = end_plate && b.beam_inclined ? s.end_plate.t * Tan_If_Inclined(b) : 0.0;
  double e_c = 0.0;
  if (end_plate && b.beam_haunched)
    e_c = s.end_plate.t * std::tan(b.theta_v * Degree);
  else if (end_plate && b.beam_inclined)
    e_c = s.end_plate.t * Tan_If_Inclined(b);
  double d_st = e_c + face.h - (face.t_fo + face.t_fu) / 2.0 - e_t;
  const double s_c = (k == 0 ? g->column.t_fu : g->column.t_fo) * Tan_If_Inclined(b);
  if (g->stiffener_layout_flag == 0) d_st -= s_c;
  double position = face.t_fo / 2.0 + s_c;
  if (!g->tension_plate && !g->head_plate_present && s.h_po < s.e_o) {
    int present = 0;
    Plate_Rec head{};
    Get_Frame_Corner_Head_Plate(g, k, 0, &present, nullptr, nullptr, nullptr, &head);
    if (present && head.t > 0.1) {
      const double x = (head.t / Safe(kk) - face.t_fo) / 2.0;
      d_st -= x;
      position += x;
    }
  } else if (!g->tension_plate && g->head_plate_present) {
    const double x = g->t_k / (2.0 * Safe(kk)) - face.t_fo / 2.0 - std::max(s.h_po, 0.0);
    d_st -= x;
    position += x;
  } else if (g->tension_plate) {
    d_st += face.t_fo / 2.0;
    position = s_c;
  }
  g->d_st_c = d_st;
  g->u_st_c = position;
  if (g->diagonal_stiffeners) {
    const double H = g->column.h - (g->column.t_fo + g->column.t_fu);
    const double t_st = g->column_stiffener.t;
    double v = d_st - t_st / 2.0;
    if (s.connection_kind == Connection_Welded || !g->head_plate_present) v -= (t_st / 2.0) / Safe(kk);
    v -= H * Tan_If_Inclined(b);
    g->alpha_d = std::atan2(v, H) / Degree;
    g->diagonal_stiffener.l = std::sqrt(H * H + v * v) - std::tan(g->alpha_d * Degree) * g->diagonal_stiffener.t;
  }
}

}  // namespace

void Derive_Column_Stiffener_Lines(Joint_Geometry_Rec* g) {
  if (g == nullptr || g->kind == Joint_Kind_Beam_Splice) return;
  g->d_st_c = g->u_st_c = g->d_sto_c = g->d_stu_c = 0.0;
  g->diagonal_stiffeners = 0;
  if (g->kind == Joint_Kind_Beam_To_Column && g->column_stiffeners) g->column_stiffeners = 1;
  const int k0 = g->side == Joint_Side_Left ? 1 : 0;
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && g->column_stiffeners == 2 &&
      g->sides[k0].connection_kind <= Connection_End_Plate)
    g->diagonal_stiffeners = 1;
  if (g->kind == Joint_Kind_Beam_To_Column || (g->kind == Joint_Kind_T_Joint && g->sub_kind == 1))
    Two_Sided_Flange_Lines(g);
  else if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1)
    Frame_Corner_Flange_Lines(g);
}

void Derive_Intermediate_Stiffeners(Joint_Geometry_Rec* g) {
  if (g == nullptr) return;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Joint_Side_Rec& s = g->sides[k];
    if (s.n_intermediate_stiffeners < 1) continue;
    const double t = s.t_st_z > 0.1 ? s.t_st_z : g->column_stiffener.t;
    double& d = s.d_st_z;
    if (d < 3.0 * t)
      d = 3.0 * t;
    else if (g->d_sto_c > 0.1 && std::fabs(d - g->d_sto_c) < 3.0 * t)
      d = g->d_sto_c + 3.0 * t;
    else if (g->d_stu_c > 0.1 && d > g->d_stu_c - 3.0 * t)
      d = g->d_stu_c - 3.0 * t;
    else if (g->d_st_c > 0.1 && d > g->d_st_c - 3.0 * t)
      d = g->d_st_c - 3.0 * t;
  }
}

void Derive_Beam_Stiffener_Distance(Joint_Geometry_Rec* g) {
  if (g == nullptr || g->kind == Joint_Kind_Beam_Splice) return;
  const Steel_Profile_Rec& c = g->column;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Joint_Side_Rec& s = g->sides[k];
    Beam_Member_Rec& b = s.beam;
    const double kk = Safe(Cos_If_Inclined(b));
    const bool t_joint = g->kind == Joint_Kind_T_Joint;
    double d = 0.0;
    if (g->sub_kind != 2 || g->kind == Joint_Kind_Beam_To_Column) {
      d = c.h - c.t_fo / 2.0 - c.t_fu / 2.0;
      if (t_joint) d /= kk;
    } else if (b.beam_haunched) {
      const double f = t_joint ? 2.0 : 1.0;
      const double delta = (b.theta_v - (b.beam_inclined ? b.theta_b : 0.0)) * Degree;
      d = (f * b.L_v + c.h) / kk;
      if (s.connection_kind == Connection_End_Plate) d += f * s.end_plate.t / Safe(std::tan(delta));
      d -= b.t_f_v / Safe(std::sin(delta));
      if (t_joint) d /= kk;
    } else {
      const double own = k == 0 ? c.t_fu : c.t_fo, other = k == 0 ? c.t_fo : c.t_fu;
      d = c.h - own / 2.0;
      if (t_joint) {
        d = (d - other / 2.0) / kk;
      } else if (s.connection_kind != Connection_Welded) {
        d -= other / 2.0;
      } else {
        int present = 0;
        Plate_Rec head{};
        Get_Frame_Corner_Head_Plate(g, k, 0, &present, nullptr, nullptr, nullptr, &head);
        if (present && head.t > 0.1) d -= head.t / 2.0;
      }
    }
    b.d_st_b = d;
  }
}

void Derive_Intermediate_Plate(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  const Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind != Connection_Welded) return;
  Plate_Rec& zw = g->intermediate_plate;
  const bool splice = g->kind == Joint_Kind_Beam_Splice;
  const bool corner_3 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3;
  if (!splice && !corner_3) return;
  if (zw.t <= 0.1) {
    zw.t = zw.b = zw.l = 0.0;
    return;
  }
  const Beam_Member_Rec& b = s.beam;
  if (splice) {
    const Steel_Profile_Rec& face = Face_Section(b);
    zw.b = std::max(face.b_fo, face.b_fu);
    if (b.beam_haunched) zw.b = std::max(zw.b, b.profile.b_fu);
    zw.l = g->h_zw_o + g->h_zw_u + face.h;
    return;
  }
  // The beam meets the column at an angle: the plate reaches past both flanges by what its
  // thickness needs on the inclined faces.
  const double phi = Sub_Kind_3_Angle(g, b);
  const double connection_angle = 90.0 - ((b.beam_inclined ? b.theta_b : 0.0) + phi / Degree);
  g->h_zw_o = std::max(g->h_zw_o, std::tan(-phi) * zw.t);
  g->h_zw_u = std::max(g->h_zw_u, zw.t / 2.0 * std::tan(connection_angle * Degree));
  zw.l = b.profile.h / Safe(std::cos(phi)) + g->h_zw_o + g->h_zw_u;
  zw.b = std::max(std::max(b.profile.b_fo, b.profile.b_fu), std::max(g->column.b_fo, g->column.b_fu));
}

void Derive_Side_Welds(Joint_Geometry_Rec* g, int side) {
  if (!Valid_Side(g, side)) return;
  Joint_Side_Rec& s = g->sides[side];
  Weld_Geometry_Rec& top = s.welds[0];
  Weld_Geometry_Rec& bottom = s.welds[2];
  for (Weld_Geometry_Rec& w : s.welds) {
    w.kind = 0;
    w.theta = 90.0;
  }
  const Beam_Member_Rec& b = s.beam;
  const double a_b = b.beam_inclined ? b.theta_b : 0.0;
  const bool welded = s.connection_kind == Connection_Welded;
  const bool splice = welded && g->kind == Joint_Kind_Beam_Splice;
  const bool corner_3 = welded && g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3;
  const bool with_plate = g->intermediate_plate.t > 0.1;
  if ((splice || corner_3) && !with_plate) {
    for (Weld_Geometry_Rec& w : s.welds) {
      w.kind = 2;  // butt welds straight onto the other member
      w.theta = 0.0;
    }
  } else if (splice) {
    if (top.a > 0.1 && b.beam_inclined) top.theta = 90.0 - b.theta_b;
    if (bottom.a > 0.1) {
      if (b.beam_inclined) bottom.theta = 90.0 + b.theta_b;
      if (b.beam_haunched) bottom.theta += b.theta_v - a_b;
    }
  } else if (corner_3) {
    const double connection_angle = 90.0 - (a_b + Sub_Kind_3_Angle(g, b) / Degree);
    if (top.a > 0.1) top.theta = a_b + connection_angle;
    if (bottom.a > 0.1) bottom.theta = 180.0 - (a_b + connection_angle);
  } else if (welded || s.connection_kind == Connection_End_Plate) {
    if (top.a > 0.1) {
      if (b.beam_inclined) top.theta = g->tension_plate ? 90.0 + b.theta_b : 90.0 - b.theta_b;
      if (b.beam_haunched && b.haunch_both_sides) top.theta += a_b - b.theta_v;
    }
    if (bottom.a > 0.1) {
      if (b.beam_inclined) bottom.theta = 90.0 + b.theta_b;
      if (b.beam_haunched) bottom.theta += b.theta_v - a_b;
    }
  }
  if (splice || corner_3)
    for (Weld_Geometry_Rec& w : s.welds) w.full_penetration = s.full_penetration == 1 ? 1 : 0;
  if (s.connection_kind == Connection_Splice_Plates) return;
  for (Weld_Geometry_Rec& w : s.welds) Check_Weld_Detailing(&w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

void Derive_Web_Plate_Lengths(Joint_Geometry_Rec* g, FILE* list, int detail) {
  if (g == nullptr) return;
  if (g->kind != Joint_Kind_Beam_Splice && g->n_web_plates >= 1) {
    const double l = Calc_Clear_Stiffener_Distance(g, 0, 0);
    Plate_Rec& plate = g->web_plate;
    if (plate.l > l) plate.l = l;
    if (detail >= 2 && list != nullptr && plate.l < 0.001)
      Print_List_Text(list, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n"_cp, Line_Prefix, l);
    Check_Supplementary_Web_Plate(&plate, g->a_web_plate, g->column.t_w, g->column.d_w, &g->column.material, 0.0, 0.0,
                                  l, g->dimension_check, list, 0, 0);
  }
}

void Derive_Beam_Web_Plate_Lengths(Joint_Geometry_Rec* g, FILE* list) {
  if (g == nullptr || g->kind == Joint_Kind_Beam_Splice) return;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Beam_Member_Rec& b = g->sides[k].beam;
    if (b.n_beam_web_plates < 1) continue;
    const double l = Calc_Clear_Stiffener_Distance(g, 0, 1, k);
    if (b.beam_stiffeners && b.beam_web_plate.l > l) b.beam_web_plate.l = l;
    Check_Supplementary_Web_Plate(&b.beam_web_plate, b.a_beam_web_plate, b.profile.t_w, b.profile.d_w,
                                  &b.profile.material, 0.0, 0.0, l, g->dimension_check, list, 0, 0);
  }
}
