#include "joint/joint_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"
#include "profiles/profile_geometry.h"

namespace {

constexpr double Deg = 0.017453292519943295;

int Side_Index(int side) { return side == 1 ? 1 : 0; }

const Joint_Side_Rec* Side_Of(const Joint_Geometry_Rec* g, int side) { return &g->sides[Side_Index(side)]; }

bool Is_Frame_Corner(const Joint_Geometry_Rec* g) { return g->kind == Joint_Kind_Frame_Corner; }
bool Is_T_Joint(const Joint_Geometry_Rec* g) { return g->kind == Joint_Kind_T_Joint; }

void Clear_Outputs(int* present, double* c, double* a_f, double* a_w, Plate_Rec* plate) {
  *present = 0;
  if (c) *c = 0.0;
  if (a_f) *a_f = 0.0;
  if (a_w) *a_w = 0.0;
  Init_Plate_Rec(plate);
}

void Set(double* out, double value) {
  if (out) *out = value;
}

// Slope terms of a side: cos and tan of θ_b when the beam is inclined, else 1 and 0.
void Side_Slope(const Joint_Side_Rec* s, double* cos_t, double* tan_t) {
  *cos_t = 1.0;
  *tan_t = 0.0;
  if (s->beam.beam_inclined) {
    *cos_t = std::cos(s->beam.theta_b * Deg);
    *tan_t = std::tan(s->beam.theta_b * Deg);
  }
}

}  // namespace

const Steel_Profile_Rec* Get_Side_Connection_Profile(const Joint_Side_Rec* side) {
  return side->beam.conn_profile.h > 0.001 ? &side->beam.conn_profile : &side->beam.profile;
}

double Calc_Half_Depth_With_Offset(double t, double o) { return o < -0.1 ? (t - o) / 2.0 : t / 2.0; }

double Calc_Inner_Lever_Arm(const Steel_Profile_Rec* p, double o_top, double o_bot, double* d_top, double* d_bot,
                            FILE* list, int detail) {
  Set(d_top, 0.0);
  Set(d_bot, 0.0);
  if (!p) return 0.0;
  const double half_top = Calc_Half_Depth_With_Offset(p->t_fo, o_top);
  const double half_bot = Calc_Half_Depth_With_Offset(p->t_fu, o_bot);
  const double z = p->h - half_top - half_bot;
  Set(d_top, p->z_s - half_top);
  Set(d_bot, p->h - p->z_s - half_bot);
  if (list && detail > 1) Print_List_Text(list, "%sInnerer Hebelarm z = %.1lf mm\n", Line_Prefix, z);
  return z;
}

void Get_Frame_Corner_Head_Plate(const Joint_Geometry_Rec* g, int side, int flag, int* present, double* c,
                                 double* a_f, double* a_w, Plate_Rec* plate) {
  if (!present || !plate) return;
  Clear_Outputs(present, c, a_f, a_w, plate);
  if (!g || g->kind == Joint_Kind_Beam_Splice) return;
  const Joint_Side_Rec* s = Side_Of(g, side);
  const Steel_Profile_Rec* col = &g->column;
  const Steel_Profile_Rec* beam = &s->beam.profile;
  const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(s);
  if (Is_Frame_Corner(g)) {
    if (g->sub_kind == 3) return;
    if (s->connection_kind != Connection_Welded && g->sub_kind == 2) {
      Get_Side_Web_Stiffener_Plate(g, side, 0, present, c, a_f, a_w, plate);
      if (*present && g->head_plate.b < 0.1) plate->b = 2.0 * plate->b + beam->t_w;
      plate->l = conn->h - conn->t_fo - conn->t_fu;
      return;
    }
    if (s->connection_kind == Connection_Welded && (flag == 0 || g->sub_kind != 1)) {
      *present = 1;
      Copy_Plate_Rec(&g->head_plate, plate);
      if (g->sub_kind == 2) {
        if (plate->t < 0.1) plate->t = col->t_fo;
        if (plate->b < 0.1) plate->b = col->b_fo;
        plate->l = conn->h - conn->t_fo;
      } else {
        if (plate->t < 0.1) plate->t = beam->t_fo;
        if (plate->b < 0.1) plate->b = beam->b_fo;
        plate->l = col->h - col->t_fo;
      }
      Set(a_f, g->a_k_f);
      Set(a_w, g->a_k_w);
      return;
    }
  } else if (Is_T_Joint(g) && g->sub_kind == 2) {
    return;
  }
  if (flag == 0 && g->head_plate_present) {
    *present = 1;
    Copy_Plate_Rec(&g->head_plate, plate);
    plate->t = g->t_k;
    if (plate->b < 0.1) plate->b = col->b_fu;
    plate->l = col->h - col->t_fo - col->t_fu;
    Set(a_f, g->a_k_f);
    Set(a_w, g->a_k_w);
    return;
  }
  Get_Side_Web_Stiffener_Plate(g, side, 0, present, c, a_f, a_w, plate);
  if (!*present) return;
  // The model mirrored for a reversed moment has its tension flange at the beam's other edge:
  // the stiffener there is an ordinary pair welded as entered, whatever the end plate's top.
  if (flag == 0 && (Is_Frame_Corner(g) || Is_T_Joint(g)) && g->sub_kind == 1) {
    bool clear = false;
    if (s->connection_kind == Connection_End_Plate)
      clear = !(s->e_o <= s->h_po - 0.001);
    else if (Is_T_Joint(g) && s->connection_kind == Connection_Welded)
      clear = true;
    if (clear) {
      Set(a_f, 0.0);
      Set(a_w, 0.0);
      Set(c, 0.0);
    }
  }
}

void Get_Side_Web_Stiffener_Plate(const Joint_Geometry_Rec* g, int side, int flag, int* present, double* c,
                                  double* a_f, double* a_w, Plate_Rec* plate) {
  if (!present || !plate) return;
  Clear_Outputs(present, c, a_f, a_w, plate);
  if (!g || g->kind == Joint_Kind_Beam_Splice) return;
  if (Is_Frame_Corner(g) && g->sub_kind == 3) return;
  const Joint_Side_Rec* s = Side_Of(g, side);
  const Steel_Profile_Rec* col = &g->column;
  if (Is_Frame_Corner(g) && g->sub_kind == 1 && s->connection_kind == Connection_Welded && flag) {
    Get_Frame_Corner_Head_Plate(g, side, 0, present, c, a_f, a_w, plate);
    if (*present) {
      plate->b = (plate->b - col->t_w) / 2.0;
      // Pressed into the column head, the plate bears between the column's flanges.
      plate->l = col->h - col->t_fo - col->t_fu;
    }
    return;
  }
  if ((Is_Frame_Corner(g) || Is_T_Joint(g)) && g->sub_kind == 2) {
    const Steel_Profile_Rec* beam = &s->beam.profile;
    const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(s);
    *present = s->beam.beam_stiffeners ? 1 : 0;
    Copy_Plate_Rec(&s->beam.beam_stiffener, plate);
    if (plate->b < 0.1) plate->b = std::max(0.0, (beam->b_fo - beam->t_w - std::max(0.0, beam->b_fo - beam->b_fu)) / 2.0);
    if (plate->l < 0.1) plate->l = conn->h - conn->t_fo - conn->t_fu;
    Set(a_f, s->beam.a_st_f_b);
    Set(a_w, s->beam.a_st_w_b);
    Set(c, s->beam.c_st_b);
    return;
  }
  if (flag && g->head_plate_present) {
    Get_Frame_Corner_Head_Plate(g, side, 0, present, c, a_f, a_w, plate);
    return;
  }
  *present = g->column_stiffeners ? 1 : 0;
  Copy_Plate_Rec(&g->column_stiffener, plate);
  if (plate->b < 0.1) plate->b = std::max(0.0, (col->b_fo - col->t_w - std::max(0.0, col->b_fo - col->b_fu)) / 2.0);
  if (plate->l < 0.1) plate->l = col->h - col->t_fo - col->t_fu;
  Set(a_f, g->a_st_f_c);
  Set(a_w, g->a_st_w_c);
  Set(c, g->c_st_c);
}

bool Column_Stiffeners_Count(const Joint_Geometry_Rec* g) {
  return g != nullptr && g->column_stiffeners >= 1 && !Check_Value_In_Open_Range_0_2_5(g->column_stiffener.t) &&
         g->a_st_f_c > 0.1;
}

bool Diagonal_Stiffeners_Count(const Joint_Geometry_Rec* g) {
  return g != nullptr && g->diagonal_stiffeners != 0 && !Check_Value_In_Open_Range_0_2_5(g->diagonal_stiffener.t);
}

double Calc_T_Joint_System_Line_Angle(const Joint_Geometry_Rec* g, int flag) {
  if (!g || flag != 0 || g->kind != Joint_Kind_T_Joint || g->sub_kind != 1 || g->side != Joint_Side_Both) return 0.0;
  double y = g->top_edge_offset;
  const Joint_Side_Rec& r = g->sides[0];
  const Joint_Side_Rec& l = g->sides[1];
  if (r.connection_kind == Connection_End_Plate && r.beam.beam_inclined)
    y -= std::tan(r.beam.theta_b * Deg) * r.end_plate.t;
  if (l.connection_kind == Connection_End_Plate && l.beam.beam_inclined)
    y -= std::tan(-l.beam.theta_b * Deg) * l.end_plate.t;
  return std::atan2(y, g->column.h);
}

bool Lying_Joint_Drops_Haunch(const Joint_Geometry_Rec* g, int side) {
  if (!g || g->sub_kind != 2) return false;
  if (g->kind != Joint_Kind_Frame_Corner && g->kind != Joint_Kind_T_Joint) return false;
  const Joint_Side_Rec& s = g->sides[side == 1 ? 1 : 0];
  if (!s.beam.beam_haunched) return false;
  if (g->kind == Joint_Kind_T_Joint) return s.beam.haunch_both_sides == 0;
  return Variant_UA_UB_Flag > 0 && s.connection_kind != Connection_End_Plate;
}

double Calc_Haunched_Beam_End_Position(const Joint_Side_Rec* s, double x) {
  if (!s) return 0.0;
  const Beam_Member_Rec& b = s->beam;
  double h = b.profile.h;
  if (b.beam_inclined || (b.beam_haunched && !b.haunch_both_sides))
    h = b.L_v * (std::tan(b.theta_v * Deg) - std::tan(b.theta_b * Deg)) + (x + b.profile.h) / std::cos(b.theta_b * Deg) -
        (b.t_f_v / 2.0) / std::cos(b.theta_v * Deg);
  return h;
}

double Calc_Beam_End_Depth(const Joint_Side_Rec* s, int flag) {
  if (!s) return 0.0;
  const Beam_Member_Rec& b = s->beam;
  const double d = b.profile.z_s;
  const double cos_b = std::cos(b.theta_b * Deg);
  if (!(b.beam_haunched && !b.haunch_both_sides)) return b.beam_inclined ? d / cos_b : d;
  const double d2 = b.beam_inclined ? d / cos_b : d;
  if (flag) return d2;
  const double phi = (b.theta_v + b.theta_b) / 2.0 * Deg;
  const double psi = (b.theta_v - b.theta_b) / 2.0 * Deg;
  const double u = b.L_v - ((b.profile.h - d) / std::cos(psi)) * std::sin(phi);
  return (u / std::cos(phi)) * std::sin(phi) - std::tan(b.theta_b * Deg) * u + d2;
}

double Calc_Beam_Vertical_Depth(const Beam_Member_Rec* b) {
  if (!b || b->profile.source == Profile_Source_Imported) return 0.0;
  const Steel_Profile_Rec& p = b->profile;
  double depth = 0.0;
  switch (p.profile_class) {
    case Profile_Class_Flat_Bar: case Profile_Class_I: case Profile_Class_H: case Profile_Class_DIL:
    case Profile_Class_S: case Profile_Class_T: case Profile_Class_W: case Profile_Class_Half_I:
      depth = p.h;
      break;
    case Profile_Class_Angle:
      depth = p.b_fo;
      break;
    default:
      return 0.0;
  }
  if (std::fabs(b->theta_b) > 0.1) depth /= std::cos(b->theta_b * Deg);
  return depth;
}

double Calc_Haunch_Height(double L_v, double theta_b, double theta_v, char* text, std::size_t text_size) {
  double h_v = 0.0;
  if (std::fabs(theta_v - theta_b) > 0.1 && L_v > 0.1) h_v = L_v * (std::tan(theta_v * Deg) - std::tan(theta_b * Deg));
  if (text && text_size > 0)
    snprintf(text, text_size, "Voutenhöhe im Anschluss h%sv%s = L%sv%s%s(tan(%s%sv%s) - tan(%s%sb%s)) = %.1lf mm"_cp,
             Gk_Markup::Sub, Gk_Markup::Reset, Gk_Markup::Sub, Gk_Markup::Reset, Mult_Dot_Markup, Gk_Symbol::Alpha,
             Gk_Markup::Sub, Gk_Markup::Reset, Gk_Symbol::Alpha, Gk_Markup::Sub, Gk_Markup::Reset, h_v);
  return h_v;
}

double Calc_Diagonal_Stiffener_Angle(double a, double theta, double c) {
  if (a > 0.1 && c > 0.1) return std::atan(std::tan(theta * Deg) + c / a) / Deg;
  return 0.0;
}

double Calc_Beam_Top_Edge_Offset(const Joint_Geometry_Rec* g) {
  if (!g || g->side != Joint_Side_Both) return 0.0;
  const int flag = (Is_Frame_Corner(g) && g->sub_kind == 2) ? 1 : 0;
  const Steel_Profile_Rec* col = &g->column;
  double z[2];
  for (int i = 0; i < 2; ++i) {
    const Joint_Side_Rec& s = g->sides[i];
    const Beam_Member_Rec& b = s.beam;
    z[i] = Calc_Beam_End_Depth(&s, flag);
    if (i == 1) z[i] += g->top_edge_offset;
    if (!b.beam_haunched || !b.haunch_both_sides) {
      const double phi = (b.theta_v + b.theta_b) / 2.0 * Deg;
      if (std::fabs(phi) > 0.001) {
        if (s.connection_kind == Connection_End_Plate) z[i] += s.end_plate.t * std::tan(phi);
        z[i] += (i == 0 ? (col->h - col->z_s) : col->z_s) * std::tan(phi);
      }
    } else if (std::fabs(b.theta_v - b.theta_b) > 0.1 && b.L_v > 0.1) {
      z[i] += (std::tan(b.theta_v * Deg) - std::tan(b.theta_b * Deg)) * b.L_v;
    }
  }
  return z[1] - z[0];
}

double Calc_Profile_Flange_Outstand(const Steel_Profile_Rec* p) {
  if (!p) return 0.0;
  return std::max(0.0, (p->b_fo - p->t_w - std::max(0.0, p->b_fo - p->b_fu)) / 2.0);
}

double Calc_Web_Depth_Between_Welds(const Steel_Profile_Rec* p, double a, double t, double theta) {
  if (!p) return 0.0;
  const double t2 = t < 0.1 ? p->t_w : t;
  const double w = (a >= 0.001 && a <= t2 - 0.001) ? std::sqrt(2.0) * a : 0.0;
  double s_top = 0, s_bot = 0;
  Get_Profile_Fillet_Sizes(p, &s_top, &s_bot, nullptr);
  double d = p->h - (std::max(s_top, w) + std::max(s_bot, w) + p->t_fo + p->t_fu);
  if (std::fabs(theta) > 0.01) d /= std::cos(theta * Deg);
  return d;
}

double Calc_Clear_Stiffener_Distance(const Joint_Geometry_Rec* g, int flag, int which, int side) {
  if (!g || g->kind == Joint_Kind_Beam_Splice || (Is_Frame_Corner(g) && g->sub_kind == 3)) return 0.0;
  const Joint_Side_Rec* s = Side_Of(g, side);
  const Steel_Profile_Rec* col = &g->column;
  double result = 0.0;
  int present = 0;
  double c = 0, a_f = 0, a_w = 0;
  Plate_Rec plate;
  if (which == 1) {
    const Beam_Member_Rec& b = s->beam;
    if (b.n_beam_web_plates <= 0) return 0.0;
    if (!b.beam_stiffeners) return std::max(0.0, b.d_st_b);
    Get_Side_Web_Stiffener_Plate(g, side, 0, &present, &c, &a_f, &a_w, &plate);
    double t_st = present ? plate.t : 0.0;
    const double t = b.beam_web_plate.t < 0.1 ? b.profile.t_w : b.beam_web_plate.t;
    const double a = b.a_beam_web_plate;
    const double w = (a >= 0.001 && a <= t - 0.001) ? 2.0 * std::sqrt(2.0) * a : 0.0;
    if (Is_Frame_Corner(g) && g->sub_kind == 2 && s->connection_kind == Connection_Welded) {
      if (!g->head_plate_present) {
        Get_Frame_Corner_Head_Plate(g, side, 0, &present, &c, &a_f, &a_w, &plate);
        if (present) t_st += plate.t;
      }
      result = b.d_st_b - w - t_st / 2.0;
    } else if (Is_Frame_Corner(g) && g->sub_kind == 2 && b.beam_inclined && b.beam_haunched) {
      result = std::cos(b.theta_b * Deg) * b.d_st_b - (w + t_st);
    } else {
      result = b.d_st_b - t_st - w;
    }
    return std::max(0.0, result);
  }
  if (g->n_web_plates <= 0) return 0.0;
  const double t = g->web_plate.t < 0.1 ? col->t_w : g->web_plate.t;
  const double a = g->a_web_plate;
  const double w = (a >= 0.001 && a <= t - 0.001) ? std::sqrt(2.0) * a : 0.0;
  double cos_t = 1.0, tan_t = 0.0;
  if (g->column_stiffeners) {
    const double h_st = g->column_stiffener.t / 2.0;
    if ((Is_Frame_Corner(g) || Is_T_Joint(g)) && (g->sub_kind != 1 || flag == 0 || g->stiffener_layout_flag)) {
      if (Is_T_Joint(g)) {
        const double angle = Calc_T_Joint_System_Line_Angle(g, flag);
        cos_t = std::cos(angle);
        tan_t = std::tan(angle);
      } else {
        Side_Slope(s, &cos_t, &tan_t);
      }
      // The stiffener's half thickness is deducted (a head plate: half of its thickness).
      double e = h_st;
      if (g->head_plate_present) e = (g->t_k > 0.1 ? g->t_k : g->head_plate.t) / 2.0;
      result = g->d_st_c - w / cos_t - e / cos_t;
      if (g->stiffener_layout_flag == 0)
        result -= ((col->h - (col->t_fu + col->t_fo)) / 2.0) * tan_t + w + h_st;
      else
        result -= (w + h_st) / cos_t;
    } else {
      result = g->d_st_c - 2.0 * w - 2.0 * h_st;
    }
  } else if (Is_Frame_Corner(g) && !(g->sub_kind == 1 && flag)) {
    Side_Slope(s, &cos_t, &tan_t);
    const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(s);
    double plate_term = w / cos_t;
    if (g->sub_kind == 1 && s->connection_kind == Connection_End_Plate && flag == 0) plate_term += s->end_plate.t * tan_t;
    Get_Frame_Corner_Head_Plate(g, side, 0, &present, &c, &a_f, &a_w, &plate);
    const double t_k = present ? plate.t : 0.0;
    result = conn->h - ((col->h - (col->t_fo + col->t_fu)) / 2.0) * tan_t - plate_term - t_k / cos_t;
  } else if (g->side == Joint_Side_Both) {
    const double h_r = Get_Side_Connection_Profile(&g->sides[0])->h;
    const double h_l = Get_Side_Connection_Profile(&g->sides[1])->h;
    result = std::max(h_l + g->top_edge_offset, h_r) - std::min(g->top_edge_offset, 0.0);
  } else {
    result = Get_Side_Connection_Profile(Side_Of(g, g->side))->h;
  }
  return std::max(0.0, result);
}

void Get_Column_Web_Panel_Plate(const Joint_Geometry_Rec* g, int side, int flag, int* present, Plate_Rec* plate,
                                int which) {
  if (!present || !plate) return;
  *present = 0;
  Init_Plate_Rec(plate);
  if (!g || g->kind == Joint_Kind_Beam_Splice || (Is_Frame_Corner(g) && g->sub_kind == 3)) return;
  const bool corner_or_t = Is_Frame_Corner(g) || Is_T_Joint(g);
  if (which == 0) {
    if (corner_or_t && g->sub_kind == 2) return;
    const Steel_Profile_Rec* col = &g->column;
    *present = g->n_web_plates;
    Copy_Plate_Rec(&g->web_plate, plate);
    if (plate->t < 0.1) plate->t = col->t_w;
    if (plate->b < 0.1) {
      const double a = g->a_web_plate;
      const double w = (a >= 0.001 && a <= plate->t - 0.001) ? std::sqrt(2.0) * a : 0.0;
      double s_top = 0, s_bot = 0;
      Get_Profile_Fillet_Sizes(col, &s_top, &s_bot, nullptr);
      plate->b = col->h - (std::max(s_top, w) + std::max(s_bot, w) + col->t_fo + col->t_fu);
    }
    if (plate->l < 0.1) plate->l = Calc_Clear_Stiffener_Distance(g, flag, 0, side);
    return;
  }
  if (corner_or_t && g->sub_kind == 1) return;
  const Joint_Side_Rec* s = Side_Of(g, side);
  const Steel_Profile_Rec* beam = &s->beam.profile;
  *present = s->beam.n_beam_web_plates;
  Copy_Plate_Rec(&s->beam.beam_web_plate, plate);
  if (plate->t < 0.1) plate->t = beam->t_w;
  if (plate->b < 0.1) {
    const double a = s->beam.a_beam_web_plate;
    const double w = (a >= 0.001 && a <= plate->t - 0.001) ? std::sqrt(2.0) * a : 0.0;
    double s_top = 0, s_bot = 0;
    Get_Profile_Fillet_Sizes(beam, &s_top, &s_bot, nullptr);
    plate->b = beam->h - (std::max(s_top, w) + std::max(s_bot, w) + beam->t_fo + beam->t_fu);
    if (Is_Frame_Corner(g) && g->sub_kind == 2 && std::fabs(s->beam.theta_b) > 0.01)
      plate->b /= std::cos(s->beam.theta_b * Deg);
  }
  if (plate->l < 0.1) plate->l = Calc_Clear_Stiffener_Distance(g, 0, 1, side);
}

Cleat_Ply_Distances Get_Cleat_Ply_Distances(const Joint_Side_Rec* s, const Steel_Profile_Rec* beam,
                                            const Steel_Profile_Rec* column, int ply) {
  Cleat_Ply_Distances d{};
  if (!s) return d;
  const bool beam_leg = ply == Cleat_Beam_Leg || ply == Cleat_Beam_Flange;
  d.rows = beam_leg ? std::max(s->n_t, 0) : 1;
  d.p2 = s->b_a - 2.0 * s->e_2;
  if (s->bolts_per_row == 4 && s->w_2 > 0.001) d.p2 = std::min(d.p2, s->w_2);
  d.e2 = s->e_2;
  if (ply == Cleat_Column_Flange && column) d.e2 = s->e_2 + (column->b_fu - s->b_a) / 2.0;
  if (ply == Cleat_Beam_Flange && beam) d.e2 = s->e_2 + (beam->b_fo - s->b_a) / 2.0;
  if (!beam_leg) {
    d.e1 = s->e_o;
    return d;
  }
  d.p1 = d.rows >= 2 ? s->p_t : 0.0;
  if (ply == Cleat_Beam_Leg) {
    d.e1 = s->e_t;
  } else {
    // The row nearest the column lies h − e_t − (n_t − 1)·p_t from the cleat's heel.
    const double nearest = s->flange_cleat.h - s->e_t - (d.rows - 1) * d.p1;
    // A row beyond the beam's end has no flange to bear on: it keeps a vanishing end
    // distance, never the inner bolt's 0.
    d.e1 = std::max(nearest - s->g_a, 0.11);
  }
  return d;
}
