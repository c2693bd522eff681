#include "verification/shear_panel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "component_method/joint_lever_arm.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_connection.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/buckling_hints.h"
#include "verification/local_design_forces.h"
#include "verification/turned_corner.h"

namespace {

constexpr double Deg = 0.017453292519943295;

const char* Mark(double u) { return Get_Utilisation_Mark(u); }
bool Shown(double a, double b, double c) { return std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001; }

// The larger utilisation wins; a failure (−1) replaces any value and stays.
void Raise(double* u, double value) {
  if (value < -0.001)
    *u = value;
  else if (*u > -0.001 && value > *u)
    *u = value;
}

struct Panel {
  const Joint_Rec* joint;
  Joint_Side_Result_Rec* b;
  FILE* list;
  int detail;
  int result = 0;
  // The mirrored model of the side when the panel is verified with the joint's own forces
  // (a frame corner's turned beam): its lever arm and flange forces belong to that model.
  const Joint_Side_Result_Rec* model = nullptr;
};

// A panel whose lengths, areas or web thickness are not positive has no stresses to give.
bool Not_Possible(Panel* p, std::initializer_list<double> positives) {
  for (double v : positives)
    if (!(v > 0.001) || !std::isfinite(v)) {
      if (p->list) Print_Failure_Line(p->list, "╬Hkein Nachweis möglich"_cp);
      p->b->u_sw = -1.0;
      p->result = 1;
      return true;
    }
  return false;
}

// One stress check line: U = E/R (1 within 0.001 N/mm², and within the tolerance every check
// shares); a resistance of 0.001 or less against a stress cannot pass.
double Stress_Check(Panel* p, const char* heading, const char* line, double E, double R) {
  double U;
  if (!(R > 0.001)) {
    U = -1.0;
  } else if (std::fabs(E - R) < 0.001) {
    U = 1.0;
    E = R;
  } else {
    U = E / R;
    U = Tolerated_Utilisation(U);
  }
  Raise(&p->b->u_sw, U);
  if (p->list) {
    if (p->detail >= 1) Print_List_Text(p->list, heading, Line_Prefix);
    if (U < -0.001) {
      Print_Failure_Line(p->list, "╬Hkein Nachweis möglich"_cp);
      p->result = 1;
    } else {
      Print_List_Text(p->list, line, Line_Prefix, E, Get_Check_Relation(E, R), R, U, Get_Utilisation_Relation(U), Mark(U));
    }
  } else if (U < -0.001) {
    p->result = 1;
  }
  return U;
}

void Title_Line(const Panel& p, const char* member, bool ideal) {
  if (!p.list) return;
  Print_List_Text(p.list, "%s", Line_Prefix);
  if (p.detail >= 1) Print_List_Text(p.list, "╬H"_cp);
  Print_List_Text(p.list, "%s", member);
  if (p.detail >= 2 && ideal) Print_List_Text(p.list, " als ideales Schubfeld");
  if (p.detail == 0) Print_List_Text(p.list, ":");
  Print_List_Text(p.list, "\n");
}

// The forces of one cut, in kN and kNm, each line only when one value is not zero.
void Cut_Line(FILE* list, const char* format, double N, double M, double V) {
  if (Shown(N, M, V)) Print_List_Text(list, format, Line_Prefix, N * 0.001, M * 1e-6, V * 0.001);
}

// Three forces of a node, in kN.
void Node_Line(FILE* list, const char* format, double a, double b, double c) {
  if (Shown(a, b, c)) Print_List_Text(list, format, Line_Prefix, a * 0.001, b * 0.001, c * 0.001);
}

bool Beam_Panel_Applies(const Joint_Rec& J, const Joint_Side_Result_Rec& b, const Joint_Side_Rec& js) {
  const Joint_Geometry_Rec& g = J.geometry;
  const Beam_Member_Rec& m = b.beam_member;
  if (!J.check_haunch_beam_connection || !m.beam_haunched || m.haunch_rolled) return false;
  if (m.beam_stiffeners) return true;
  return g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 && js.connection_kind == Connection_Welded &&
         m.end_plate_splice;
}

// The edge members at the column web panel's top and bottom: thickness and width of each.
struct Column_Edge_Members {
  double t_bottom, b_bottom, t_top, b_top;
};

// 2. Edge members: the stiffener pair at the bottom, at the top a head plate or the pair.
Column_Edge_Members Column_Edge_Members_Of(const Panel& p, int s) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  const Joint_Side_Result_Rec& b = *p.b;
  const Steel_Profile_Rec& col = g.column;
  const bool MF = b.mirrored_forces != 0;
  const double t_wc = col.t_w;
  int present = 0;
  double c = 0, a_f = 0, a_w = 0;
  Plate_Rec st;
  Get_Side_Web_Stiffener_Plate(&g, s, MF ? 1 : 0, &present, &c, &a_f, &a_w, &st);
  double b_st = st.b;
  if (!present || b_st < 0.1) b_st = Calc_Profile_Flange_Outstand(&col);
  Column_Edge_Members e;
  e.t_bottom = st.t;
  e.b_bottom = t_wc + 2.0 * b_st;
  e.t_top = e.t_bottom;
  e.b_top = e.b_bottom;
  if (g.sides[s].connection_kind == Connection_Welded) {
    Plate_Rec hp;
    int hp_present = 0;
    Get_Frame_Corner_Head_Plate(&g, s, MF ? 1 : 0, &hp_present, &c, &a_f, &a_w, &hp);
    const bool corner = g.kind == Joint_Kind_Frame_Corner && g.sub_kind <= 2 && (!MF || g.sub_kind != 1);
    const bool head_plate = corner || (!MF && g.head_plate_present);
    if (hp_present && head_plate) {
      e.t_top = hp.t;
      e.b_top = hp.b < 0.1 ? b.beam_member.profile.b_fo : hp.b;
    } else if (hp_present) {
      // The column's stiffener pair at the tension flange.
      e.t_top = hp.t;
      e.b_top = t_wc + 2.0 * (hp.b < 0.1 ? Calc_Profile_Flange_Outstand(&col) : hp.b);
    }
  }
  return e;
}

void Stiffener_Requirement_Line(const Panel& p) {
  Print_List_Text(p.list, "%sAnforderungen an die Steifen: ", Line_Prefix);
  if (p.joint->stiffener_check)
    Print_List_Text(p.list, "s. Nachweis der Stegsteifen\n");
  else
    Print_List_Text(p.list, "Nachweis der Stegsteifen erforderlich %s\n", Get_Warning_Mark());
}

// 4. Whether stiffeners bound the panel; diagonal stiffeners carry the shear themselves, without
// stiffeners there is no panel to verify (a failure). Says so in the list when there is none.
bool Column_Panel_Bounded(Panel* p) {
  const Joint_Geometry_Rec& g = p->joint->geometry;
  FILE* list = p->list;
  const bool diagonal = g.column_stiffeners == 2 || g.diagonal_stiffeners;
  if (Column_Stiffeners_Count(&g) && !diagonal) return true;
  if (diagonal) {
    if (list) {
      Print_List_Text(list, "%sKraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich %s\n"_cp,
                      Line_Prefix, Get_Warning_Mark());
      if (p->detail >= 1) Stiffener_Requirement_Line(*p);
    }
  } else {
    if (list) {
      Print_List_Text(list, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  "_cp, Line_Prefix);
      Print_Failure_Line(list, "╬Hkein Nachweis möglich"_cp);
    }
    p->result = 1;
  }
  return false;
}

// 4. What the stiffeners and the web field still need: their own check, or plate buckling.
void Print_Column_Panel_Requirements(const Panel& p, double h_w) {
  const Joint_Rec& J = *p.joint;
  const Steel_Profile_Rec& col = J.geometry.column;
  FILE* list = p.list;
  if (!list || p.detail < 1) return;
  Stiffener_Requirement_Line(p);
  Print_List_Text(list, "%sAnforderungen an das Schubfeld: ", Line_Prefix);
  if (J.plate_buckling) {
    Print_List_Text(list, "s. Beulnachweis\n");
  } else if (Variant_UA_UB_Flag > 0) {
    if (Check_Web_Shear_Buckling(h_w, col.t_w, col.material.f_y, col.material.E, list, p.detail) != 0)
      Print_List_Text(list, "Beulnachweis erforderlich %s\n", Get_Warning_Mark());
  } else {
    Print_List_Text(list, "Beulnachweis erforderlich %s\n", Get_Warning_Mark());
  }
}

// 6. One web plate at most counts: the web thickness with it; *t_s the plate's thickness (0 without).
double Column_Web_Thickness(const Panel& p, double* t_s) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  const double t_wc = g.column.t_w;
  double t_w_eff = t_wc;
  *t_s = 0.0;
  if (g.n_web_plates >= 1) {
    *t_s = g.web_plate.t < 0.001 ? t_wc : g.web_plate.t;
    t_w_eff = t_wc + *t_s;
    if (p.list && p.detail >= 2)
      Print_List_Text(p.list,
                      "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n"_cp,
                      Line_Prefix, t_w_eff);
  }
  return t_w_eff;
}

// The forces at the panel's four cuts (statics signs): 1 the beam's second cut, 2 the column
// above, 3 the column below, 4 the side's beam.
struct Column_Cut_Forces {
  double N_1, M_1, V_1, N_2, M_2, V_2, N_3, M_3, V_3, N_4, M_4, V_4;
};

// 7. Forces at the cuts (statics signs), the beams' moments moved to the flange's middle plane.
Column_Cut_Forces Column_Cut_Forces_Of(const Panel& p) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  const Joint_Side_Result_Rec& b = *p.b;
  const double t_foc = g.column.t_fo, t_fuc = g.column.t_fu;
  const double* d = b.connection_forces;
  const double* d2 = b.beam_forces_2;
  const double* c1 = b.column_forces;
  const double* c2 = b.column_forces_2;
  const double alpha = b.beam_member.mean_slope * Deg, alpha_2 = b.beam_angle * Deg;
  Column_Cut_Forces f;
  f.N_1 = -d2[0], f.V_1 = -d2[2];
  f.M_1 = -(d2[1] + (d2[2] - d2[0] * std::tan(alpha_2)) * t_foc / 2.0);
  f.N_2 = -c2[0], f.M_2 = -c2[1], f.V_2 = c2[2];
  f.N_3 = -c1[0], f.M_3 = -c1[1], f.V_3 = -c1[2];
  f.N_4 = -d[0], f.V_4 = d[2];
  f.M_4 = -(d[1] + (d[2] - d[0] * std::tan(alpha)) * t_fuc / 2.0);
  return f;
}

// The node panel between the flanges' and the edge members' middle planes: its edge lengths
// and the slopes of its top and bottom edges.
struct Column_Node_Panel {
  double l_b, l_t, l_l, l_r;
  double alpha_t, beta_b;
};

// 8. A node panel with beams on both sides: the top edge follows the beams' offset, and the
// beams' normal forces, eccentric to the panel's middle, add to their moments.
void Two_Sided_Node_Panel(const Panel& p, int s, Column_Node_Panel* n, Column_Cut_Forces* f) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  const Joint_Side_Result_Rec& b = *p.b;
  const Steel_Profile_Rec& col = g.column;
  const double h_c = col.h, t_foc = col.t_fo, t_fuc = col.t_fu;
  const double h_f = h_c - (t_foc + t_fuc) / 2.0;
  const double alpha = b.beam_member.mean_slope * Deg, alpha_2 = b.beam_angle * Deg;
  const double d_st = g.d_st_c;
  const double e_0 = g.top_edge_offset;
  const double e = (s == 0 ? e_0 : -e_0) + (b.other_beam_t_fo - Get_Model_Beam_Profile(&b)->t_fo) / 2.0;
  if ((g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) && g.sub_kind == 1)
    n->alpha_t = std::atan2(e, h_c);
  const double alpha_t = n->alpha_t, beta_b = n->beta_b;
  n->l_b = h_f / std::cos(beta_b);
  n->l_t = h_f / std::cos(alpha_t);
  const double u = g.u_st_c, D_e = Calc_Beam_End_Depth(&js, 0), O = Calc_Beam_Top_Edge_Offset(&g);
  const double z = col.z_s, q = std::tan(beta_b) + std::tan(alpha_t);
  const double e_p = js.connection_kind == Connection_End_Plate ? js.end_plate.t : 0.0;
  double e_1, e_4;
  if (s == 0) {
    n->l_r = d_st + (e_0 < 0.0 ? e : 0.0) - q * t_fuc / 2.0;
    n->l_l = n->l_r + std::sin(beta_b) * n->l_b - std::sin(alpha_t) * n->l_t;
    const double gg = u + d_st - D_e - e_p * std::tan(alpha);
    e_4 = d_st - gg;
    e_1 = d_st - (z * std::tan(alpha_2) - O + gg - (h_c - z) * std::tan(alpha));
    if (e_0 < 0.0) {
      e_4 += e_0 - q * t_fuc / 2.0;
    } else {
      e_4 -= q * t_fuc / 2.0;
      if (e_0 > 0.0) e_1 -= e_0;
    }
  } else {
    n->l_l = d_st - (e_0 < 0.0 ? e : 0.0) + q * t_fuc / 2.0;
    n->l_r = n->l_l + std::sin(alpha_t) * n->l_t - std::sin(beta_b) * n->l_b;
    const double gg = u + d_st - D_e - e_0 - e_p * std::tan(alpha);
    e_4 = d_st - gg;
    e_1 = d_st - (z * std::tan(alpha_2) + O + gg - (h_c - z) * std::tan(alpha));
    if (e_0 <= 0.0) {
      e_4 -= q * t_fuc / 2.0;
      if (e_0 < 0.0) e_1 += e_0;
    } else {
      e_4 -= e_0 + q * t_fuc / 2.0;
    }
  }
  e_1 += q * t_foc / 2.0;
  f->M_4 += b.connection_forces[0] * (n->l_r / 2.0 - e_4);
  f->M_1 += b.beam_forces_2[0] * (n->l_l / 2.0 - e_1);
}

// 8. Geometry of the node panel; a one-sided bolted joint takes the lever arm as its right edge.
Column_Node_Panel Column_Node_Panel_Of(const Panel& p, int s, Column_Cut_Forces* f) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  const Joint_Side_Result_Rec& b = *p.b;
  const Steel_Profile_Rec& col = g.column;
  const bool end_plate = g.sides[s].connection_kind == Connection_End_Plate;
  const bool two_sided = g.side == Joint_Side_Both;
  const double h_f = col.h - (col.t_fo + col.t_fu) / 2.0;
  const Beam_Member_Rec& m = b.beam_member;
  const bool corner1 = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1;
  const double theta = corner1 && m.beam_inclined ? m.theta_b * Deg : 0.0;
  Column_Node_Panel n;
  n.alpha_t = theta;
  n.beta_b = g.stiffener_layout_flag ? theta : 0.0;
  if (b.mirrored_forces != 0) {
    n.alpha_t = n.beta_b;
    n.beta_b = m.beam_haunched ? m.theta_v * Deg : theta;
    if (!corner1) n.alpha_t = n.beta_b = 0.0;
  }
  if (!two_sided && end_plate) {
    Lever_Arm_Approximation_Flag = 1;
    n.l_r = Calc_Joint_Lever_Arm(&g, s, p.model != nullptr ? p.model : &b, nullptr, nullptr, nullptr, 0);
    n.alpha_t = 0.0;
    n.l_t = h_f;
    n.l_b = h_f / std::cos(n.beta_b);
    n.l_l = n.l_r + std::sin(n.beta_b) * n.l_b;
  } else if (!two_sided) {
    n.l_r = g.d_st_c + (std::tan(n.beta_b) - std::tan(n.alpha_t)) * col.t_fu / 2.0;
    n.l_t = h_f / std::cos(n.alpha_t);
    n.l_b = h_f / std::cos(n.beta_b);
    n.l_l = n.l_r - std::sin(n.alpha_t) * n.l_t + std::sin(n.beta_b) * n.l_b;
  } else {
    Two_Sided_Node_Panel(p, s, &n, f);
  }
  return n;
}

// The cut forces, with their formulas in full detail at a one-sided joint, and the node panel's
// dimensions.
void Print_Column_Cut_Forces(const Panel& p, int s, const Column_Cut_Forces& f, const Column_Node_Panel& n) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  FILE* list = p.list;
  const int D = p.detail;
  const bool two_sided = g.side == Joint_Side_Both;
  if (!list || D < 1) return;
  Print_List_Text(list, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen):\n"_cp, Line_Prefix);
  const bool formulas = D >= 2 && !two_sided;
  // The products' dots as the list's multiplication markup: the plain dot byte prints as a cube.
  const std::string Node_1_Formula = std::string("%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = -(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r"_cp) +
                                     Mult_Dot_Markup + "tan(║╬\\2╬r))"_cp + Mult_Dot_Markup +
                                     "t╬\\fc╬r/2) = %.2lf kNm,  V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n"_cp;
  const std::string Node_4_Formula = std::string("%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r"_cp) +
                                     Mult_Dot_Markup + "tan(║))"_cp + Mult_Dot_Markup +
                                     "t╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n"_cp;
  Cut_Line(list,
           formulas ? Node_1_Formula.c_str()
                    : "%sN╬\\1╬r = %.2lf kN,  M╬\\1╬r = %.2lf kNm,  V╬\\1╬r = %.2lf kN\n"_cp,
           f.N_1, f.M_1, f.V_1);
  Cut_Line(list,
           formulas ? "%sN╬\\3╬r = -N╬\\c╬r = %.2lf kN,  M╬\\3╬r = -M╬\\c╬r = %.2lf kNm,  V╬\\3╬r = -V╬\\c╬r = %.2lf kN\n"_cp
                    : "%sN╬\\3╬r = %.2lf kN,  M╬\\3╬r = %.2lf kNm,  V╬\\3╬r = %.2lf kN\n"_cp,
           f.N_3, f.M_3, f.V_3);
  Cut_Line(list,
           formulas ? Node_4_Formula.c_str()
                    : "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN\n"_cp,
           f.N_4, f.M_4, f.V_4);
  Cut_Line(list,
           formulas ? "%sN╬\\2╬r = -N╬\\c2╬r = %.2lf kN,  M╬\\2╬r = -M╬\\c2╬r = %.2lf kNm,  V╬\\2╬r = V╬\\c2╬r = %.2lf kN\n"_cp
                    : "%sN╬\\2╬r = %.2lf kN,  M╬\\2╬r = %.2lf kNm,  V╬\\2╬r = %.2lf kN\n"_cp,
           f.N_2, f.M_2, f.V_2);
  if (D >= 2 && p.joint->print_options.intermediate_results && two_sided)
    Print_List_Text(list, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n"_cp, Line_Prefix,
                    n.alpha_t / Deg, n.beta_b / Deg);
  if (D < 2) return;
  Print_List_Text(list,
                  "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                  Line_Prefix, n.l_b, n.l_t, n.l_l, n.l_r);
  if (!two_sided && g.sides[s].connection_kind == Connection_End_Plate)
    Print_List_Text(list, "%sgeschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r' = %.1lf mm\n"_cp, Line_Prefix, n.l_r);
}

// The forces at the node panel's corners: each cut's N and M as a pair of flange forces.
struct Column_Node_Forces {
  double F_b4, F_t4, F_b1, F_t1, F_r3, F_l3, V_b3, F_r2, F_l2, V_t2;
};

// 9. Node forces; a one-sided bolted joint takes its flange forces from the lever arm.
Column_Node_Forces Column_Node_Forces_Of(const Panel& p, int s, const Column_Cut_Forces& f,
                                         const Column_Node_Panel& n) {
  const Joint_Geometry_Rec& g = p.joint->geometry;
  Column_Node_Forces k;
  k.F_b4 = f.M_4 / n.l_r + f.N_4 / 2.0;
  k.F_t4 = f.N_4 / 2.0 - f.M_4 / n.l_r;
  if (g.side != Joint_Side_Both && g.sides[s].connection_kind == Connection_End_Plate) {
    // The turned model's tension flange is the joint's lower one, its compression flange the upper
    // one. Its flange forces hold the moment at the column's face; the panel's edge lies at the
    // flange's middle plane, where the beam's shear has added what M_4 holds, as at a welded side.
    const Joint_Side_Result_Rec* m = p.model != nullptr ? p.model : p.b;
    const double T = Calc_Local_Tension_Flange_Force(&g, s, m, nullptr, 0);
    const double C = -Calc_Local_Compression_Flange_Force(&g, s, m, nullptr, 0);
    const double shift = n.l_r > 0.001 ? (-f.M_4 - p.b->connection_forces[1]) / n.l_r : 0.0;
    k.F_t4 = (p.model != nullptr ? C : T) + shift;
    k.F_b4 = (p.model != nullptr ? T : C) - shift;
  }
  k.F_b1 = f.M_1 / n.l_l + f.N_1 / 2.0;
  k.F_t1 = f.N_1 / 2.0 - f.M_1 / n.l_l;
  const double tb = std::tan(n.beta_b), ta = std::tan(n.alpha_t);
  k.F_r3 = f.M_3 / n.l_b + f.N_3 / 2.0 + f.V_3 / 2.0 * tb;
  k.F_l3 = f.N_3 / 2.0 - f.M_3 / n.l_b + f.V_3 / 2.0 * tb;
  k.V_b3 = f.V_3 / std::cos(n.beta_b);
  k.F_r2 = f.M_2 / n.l_t + f.N_2 / 2.0 + f.V_2 / 2.0 * ta;
  k.F_l2 = f.N_2 / 2.0 - f.M_2 / n.l_t + f.V_2 / 2.0 * ta;
  k.V_t2 = f.V_2 / std::cos(n.alpha_t);
  if (p.list && p.detail >= 2) {
    FILE* list = p.list;
    Print_List_Text(list, "%sKnotenkräfte am Schubfeld:\n"_cp, Line_Prefix);
    Node_Line(list, "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  V╬\\4╬r = %.2lf kN\n"_cp, k.F_b4, k.F_t4, f.V_4);
    Node_Line(list, "%sF╬\\r3╬r = %.2lf kN,  F╬\\l3╬r = %.2lf kN,  V╬\\b3╬r = %.2lf kN\n"_cp, k.F_r3, k.F_l3, k.V_b3);
    Node_Line(list, "%sF╬\\r2╬r = %.2lf kN,  F╬\\l2╬r = %.2lf kN,  V╬\\t2╬r = %.2lf kN\n"_cp, k.F_r2, k.F_l2, k.V_t2);
    Node_Line(list, "%sF╬\\b1╬r = %.2lf kN,  F╬\\t1╬r = %.2lf kN,  V╬\\1╬r = %.2lf kN\n"_cp, k.F_b1, k.F_t1, f.V_1);
  }
  return k;
}

// The edge members' axial forces (each from its two ends) and the shear forces along the edges.
struct Column_Edge_Forces {
  double N_b, N_t, N_l1, N_l2, N_l, N_r1, N_r2, N_r;
  double T_b, T_t, T_l, T_r;
};

// 10. Edge forces and shear flows.
Column_Edge_Forces Column_Edge_Forces_Of(const Panel& p, const Column_Cut_Forces& f, const Column_Node_Panel& n,
                                         const Column_Node_Forces& k) {
  const double tb = std::tan(n.beta_b), ta = std::tan(n.alpha_t);
  const double cb = std::cos(n.beta_b), ca = std::cos(n.alpha_t);
  Column_Edge_Forces e;
  const double N_b1 = k.F_b4 / cb, N_b2 = k.F_b1 / cb;
  e.N_b = N_b1 - N_b2;
  const double N_t1 = k.F_t4 / ca, N_t2 = k.F_t1 / ca;
  e.N_t = N_t1 - N_t2;
  e.N_l1 = k.F_l3 + k.F_b1 * tb, e.N_l2 = k.F_l2 - k.F_t1 * ta, e.N_l = e.N_l1 - e.N_l2;
  e.N_r1 = k.F_r3 - k.F_b4 * tb, e.N_r2 = k.F_r2 + k.F_t4 * ta, e.N_r = e.N_r1 - e.N_r2;
  e.T_b = -k.V_b3 + e.N_b, e.T_t = -k.V_t2 - e.N_t, e.T_l = f.V_1 - e.N_l, e.T_r = f.V_4 + e.N_r;
  if (p.list && p.detail >= 2) {
    FILE* list = p.list;
    Print_List_Text(list, "%sSchnittgrößen der Randsteifen:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%sN╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  N╬\\r╬r = %.2lf kN\n"_cp,
                    Line_Prefix, e.N_b * 0.001, e.N_t * 0.001, e.N_l * 0.001, e.N_r * 0.001);
    Print_List_Text(list, "%sSchubfeldkräfte:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%sT╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  T╬\\r╬r = %.2lf kN\n"_cp,
                    Line_Prefix, e.T_b * 0.001, e.T_t * 0.001, e.T_l * 0.001, e.T_r * 0.001);
  }
  return e;
}

// The web field between the edge members: its edge lengths, the largest shear stress and its
// resistance.
struct Column_Shear_Field {
  double h_b, h_t, h_l, h_r;
  double tau_Ed, tau_Rd;
};

// 11.–12. Shear stresses along the edges and the shear check; false when the field has no
// positive length (then no check is possible).
bool Column_Shear_Check(Panel* p, int s, const Column_Node_Panel& n, const Column_Edge_Members& m,
                        const Column_Edge_Forces& e, double t_w_eff, Column_Shear_Field* w) {
  const Joint_Rec& J = *p->joint;
  const Joint_Geometry_Rec& g = J.geometry;
  const Steel_Profile_Rec& col = g.column;
  FILE* list = p->list;
  const int D = p->detail;
  const double h_w = col.h - col.t_fo - col.t_fu;
  const double cb = std::cos(n.beta_b), ca = std::cos(n.alpha_t);
  w->h_b = h_w / cb, w->h_t = h_w / ca;
  if (g.side != Joint_Side_Both && g.sides[s].connection_kind == Connection_End_Plate) {
    w->h_r = n.l_r - m.t_bottom / 2.0;
    w->h_l = w->h_r + std::sin(n.beta_b) * w->h_b - std::sin(n.alpha_t) * w->h_t;
  } else {
    const double c_m = (m.t_top / ca + m.t_bottom / cb) / 2.0;
    w->h_r = n.l_r - c_m;
    w->h_l = n.l_l - c_m;
  }
  if (list && D >= 1) {
    Print_List_Text(list, "%sAbmessungen des Schubfelds", Line_Prefix);
    if (D == 1)
      Print_List_Text(list, ": ");
    else
      Print_List_Text(list, " (am Anschnitt der Steifen): \n%s", Line_Prefix);
    Print_List_Text(list, "h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n"_cp, w->h_b,
                    w->h_t, w->h_l, w->h_r);
  }
  if (Not_Possible(p, {w->h_b, w->h_t, w->h_l, w->h_r})) return false;
  const double tau_b = std::fabs(e.T_b) / (w->h_b * t_w_eff), tau_t = std::fabs(e.T_t) / (w->h_t * t_w_eff);
  const double tau_l = std::fabs(e.T_l) / (w->h_l * t_w_eff), tau_r = std::fabs(e.T_r) / (w->h_r * t_w_eff);
  w->tau_Ed = std::max({tau_b, tau_t, tau_l, tau_r});
  if (list && D >= 1) {
    Print_List_Text(list, "%sSpannungen im Schubfeld:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  Í╬\\r╬r = %.1lf N/mm²\n"_cp,
                    Line_Prefix, tau_b, tau_t, tau_l, tau_r);
  }
  w->tau_Rd = Calc_Shear_Strength(col.material.f_y, J.partial_factors.gamma_M0);
  Stress_Check(p, "%sNachweis des Schubfelds:\n",
               "%smax Í╬\\Ed╬r = %.1lf N/mm²  %s  Í╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n"_cp, w->tau_Ed,
               w->tau_Rd);
  return true;
}

// 13. The weld around the web plate, loaded by the plate's share of the largest shear flow; a
// weld as thick as the plate needs no check.
void Column_Web_Plate_Weld(Panel* p, int s, double t_s, const Column_Shear_Field& w) {
  const Joint_Rec& J = *p->joint;
  const Joint_Geometry_Rec& g = J.geometry;
  const Steel_Profile_Rec& col = g.column;
  FILE* list = p->list;
  const int D = p->detail;
  if (!(g.n_web_plates >= 1 && g.a_web_plate > 0.1)) return;
  int plate_present = 0;
  Plate_Rec web_plate;
  Get_Column_Web_Panel_Plate(&g, s, 0, &plate_present, &web_plate, 0);
  const double a_s = g.a_web_plate;
  if (plate_present && a_s < t_s - 0.001) {
    Partial_Factor_Rec factors;
    Init_Partial_Factor_Rec(&factors);
    factors.gamma_M2 = J.partial_factors.gamma_M2;
    Weld_Connection_Rec conn;
    Init_Weld_Connection_Rec(&conn);
    conn.partial_factors = &factors;
    Init_Plate_Rec(&conn.plate_1);
    Copy_Material_Rec(&col.material, &conn.plate_1.material);
    conn.plate_1.t = col.t_w;
    Copy_Plate_Rec(&web_plate, &conn.plate_2);
    conn.geometry.a = a_s;
    conn.geometry.l_w = std::min({w.h_b, w.h_t, w.h_l, w.h_r});
    conn.load_kind = Weld_Load_Weld_Forces;
    conn.F_tau_p = 1000.0 * t_s * w.tau_Ed;
    conn.F_w_Ed = std::fabs(conn.F_tau_p);
    conn.print_material = conn.verify = conn.print_summary = 1;
    if (list && D >= 1) {
      Print_List_Text(list, "%sSchweißnaht um das Stegblech herum:\n"_cp, Line_Prefix);
      if (D >= 2)
        Print_List_Text(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = max Í╬\\Ed╬r%st╬\\s╬r = %.2lf kN/m,  t╬\\s╬r = %.1lf mm\n"_cp,
                        Line_Prefix, Index_Letter_P, Mult_Dot_Markup, conn.F_tau_p * 0.001, t_s);
    }
    if (Verify_Weld_Connection(&conn, D >= 1 ? list : nullptr, D, 0, "") != 0) p->result = 1;
    Raise(&p->b->u_sw, conn.U_max);
  } else if (plate_present && list) {
    Print_List_Text(list, "%sSchweißnaht um das Stegblech herum: Nachweis nicht erforderlich %s\n"_cp, Line_Prefix,
                    Get_Warning_Mark());
  }
}

// 14. The edge members' stresses and their check; false when a member has no area (then no
// check is possible). *sigma_Ed and *sigma_Rd the largest stress and its resistance.
bool Column_Edge_Member_Check(Panel* p, const Column_Edge_Members& m, const Column_Edge_Forces& e, double* sigma_Ed,
                              double* sigma_Rd) {
  const Joint_Rec& J = *p->joint;
  const Steel_Profile_Rec& col = J.geometry.column;
  FILE* list = p->list;
  const double A_b = m.t_bottom * m.b_bottom, A_t = m.t_top * m.b_top;
  const double A_l = col.b_fo * col.t_fo, A_r = col.b_fu * col.t_fu;
  if (Not_Possible(p, {A_b, A_t, A_l, A_r})) return false;
  const double s_b = std::fabs(e.N_b) / A_b, s_t = std::fabs(e.N_t) / A_t;
  const double s_l = std::max(std::fabs(e.N_l1), std::fabs(e.N_l2)) / A_l;
  const double s_r = std::max(std::fabs(e.N_r1), std::fabs(e.N_r2)) / A_r;
  *sigma_Ed = std::max({s_b, s_t, s_l, s_r});
  *sigma_Rd = Calc_Design_Strength(col.material.f_y, J.partial_factors.gamma_M0);
  if (list && p->detail >= 1) {
    Print_List_Text(list, "%sSpannungen in den Randsteifen:\n", Line_Prefix);
    Print_List_Text(list, "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  ╠╬\\r╬r = %.1lf N/mm²\n"_cp,
                    Line_Prefix, s_b, s_t, s_l, s_r);
  }
  Stress_Check(p, "%sNachweis der Randsteifen:\n",
               "%smax ╠╬\\Ed╬r = %.1lf N/mm²  %s  ╠╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n"_cp, *sigma_Ed,
               *sigma_Rd);
  return true;
}

// 2.–14. The column web panel.
void Column_Panel(Panel* p, int s, Shear_Panel_Values_Rec* v) {
  const Joint_Geometry_Rec& g = p->joint->geometry;
  const Steel_Profile_Rec& col = g.column;
  const Column_Edge_Members edges = Column_Edge_Members_Of(*p, s);
  Title_Line(*p, "Stützensteg"_cp, g.sides[s].connection_kind == Connection_Welded);
  if (!Column_Panel_Bounded(p)) return;
  Print_Column_Panel_Requirements(*p, col.h - col.t_fo - col.t_fu);
  double t_s = 0.0;
  const double t_w_eff = Column_Web_Thickness(*p, &t_s);
  Column_Cut_Forces cuts = Column_Cut_Forces_Of(*p);
  const Column_Node_Panel node = Column_Node_Panel_Of(*p, s, &cuts);
  Print_Column_Cut_Forces(*p, s, cuts, node);
  if (Not_Possible(p, {node.l_b, node.l_t, node.l_l, node.l_r, t_w_eff})) return;
  const Column_Node_Forces corners = Column_Node_Forces_Of(*p, s, cuts, node);
  const Column_Edge_Forces forces = Column_Edge_Forces_Of(*p, cuts, node, corners);
  Column_Shear_Field field;
  if (!Column_Shear_Check(p, s, node, edges, forces, t_w_eff, &field)) return;
  Column_Web_Plate_Weld(p, s, t_s, field);
  double sigma_Ed = 0.0, sigma_Rd = 0.0;
  if (!p->joint->stiffener_check && !Column_Edge_Member_Check(p, edges, forces, &sigma_Ed, &sigma_Rd)) return;
  if (v) *v = {node.l_b, node.l_t, node.l_l, node.l_r, corners.F_b4, corners.F_t4, forces.N_b, forces.N_t, forces.N_l,
               forces.N_r, forces.T_b, forces.T_t, forces.T_l, forces.T_r, field.h_b, field.h_t, field.h_l, field.h_r,
               field.tau_Ed, field.tau_Rd, sigma_Ed, sigma_Rd, t_w_eff};
}

// 15. The beam web panel at a welded haunch.
void Beam_Panel(Panel* p, int s) {
  const Joint_Rec& J = *p->joint;
  const Joint_Geometry_Rec& g = J.geometry;
  Joint_Side_Result_Rec& b = *p->b;
  FILE* list = p->list;
  const int D = p->detail;
  const Beam_Member_Rec& m = b.beam_member;
  const Steel_Profile_Rec& H = *Get_Model_Beam_Profile(&b);
  const Steel_Profile_Rec& B = m.profile;
  const bool splice = g.kind == Joint_Kind_Beam_Splice;
  // A beam splice has no column: its flange terms are taken as zero, the left edge member is
  // the section's own lower flange at the face.
  const double t_fuc = splice ? 0.0 : g.column.t_fu;
  const double A_left = splice ? H.b_fu * H.t_fu : g.column.b_fu * g.column.t_fu;
  Title_Line(*p, "Trägersteg"_cp, true);
  double t_w_eff = H.t_w;
  if (m.n_beam_web_plates >= 1) t_w_eff += m.beam_web_plate.t < 0.001 ? 0.0 : m.beam_web_plate.t;

  const double* d = b.connection_forces;
  const double* v5 = b.connection_forces_2;
  const double N_4 = -d[0], V_4 = d[2];
  const double M_4 = splice ? 0.0 : -(d[1] + d[2] * t_fuc / 2.0);
  const double N_5 = -v5[0], M_5 = -v5[1], V_5 = v5[2];
  const bool corner1 = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1;
  const double beta = corner1 && m.beam_inclined ? m.theta_b * Deg : 0.0;
  const double theta = corner1 ? (m.beam_haunched && !m.haunch_rolled ? m.theta_v * Deg : beta) : 0.0;
  const double tb = std::tan(beta), tt = std::tan(theta);
  const double l_b = (t_fuc / 2.0 + m.L_v) / std::cos(theta);
  const double l_t = (t_fuc / 2.0 + m.L_v) / std::cos(beta) + tb * (B.t_fo - B.h);
  const double l_l = H.h + (H.t_fu - H.t_fo) / 2.0 - (tb + tt) * t_fuc / 2.0;
  const double l_r = B.h - (B.t_fo + B.t_fu) / 2.0;
  if (list && D >= 1) {
    Print_List_Text(list, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n"_cp, Line_Prefix);
    if (D >= 2) {
      Print_List_Text(list,
                      "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n"_cp,
                      Line_Prefix, N_4 * 0.001, Mult_Dot_Markup, M_4 * 1e-6, V_4 * 0.001);
      Print_List_Text(list,
                      "%sN╬\\5╬r = -N╬\\v,d╬r = %.2lf kN,  M╬\\5╬r = -M╬\\v,d╬r = %.2lf kNm,  V╬\\5╬r = V╬\\v,d╬r = %.2lf kN\n"_cp,
                      Line_Prefix, N_5 * 0.001, M_5 * 1e-6, V_5 * 0.001);
      Print_List_Text(list,
                      "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                      Line_Prefix, l_b, l_t, l_l, l_r);
    } else {
      Print_List_Text(list,
                      "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN,  N╬\\5╬r = %.2lf kN,  M╬\\5╬r = %.2lf kNm,  V╬\\5╬r = %.2lf kN\n"_cp,
                      Line_Prefix, N_4 * 0.001, M_4 * 1e-6, V_4 * 0.001, N_5 * 0.001, M_5 * 1e-6, V_5 * 0.001);
    }
  }
  if (Not_Possible(p, {l_b, l_t, l_l, l_r, t_w_eff})) return;
  const double F_b4 = M_4 / l_l + N_4 / 2.0, F_t4 = N_4 / 2.0 - M_4 / l_l;
  const double F_b5 = N_5 / 2.0 + M_5 / l_r, F_t5 = N_5 / 2.0 - M_5 / l_r;
  const double N_b = F_b4 / std::cos(theta) - F_b5 / std::cos(theta - beta), N_t = F_t4 / std::cos(beta) - F_t5;
  const double N_l = -tt * F_b4 - tb * F_t4, N_r = std::tan(theta - beta) * F_b5;
  const double T_b = -N_b, T_t = N_t, T_l = V_4 + tt * F_b4 + tb * F_t4, T_r = V_5 + std::tan(theta - beta) * F_b5;
  const double h_b = m.L_v / std::cos(theta), h_t = m.L_v / std::cos(beta) + (B.t_fo - B.h) * tb;
  const double h_l = H.h - H.t_fo - H.t_fu, h_r = B.h - B.t_fo - B.t_fu;
  if (list && D >= 2) {
    Print_List_Text(list, "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  F╬\\b5╬r = %.2lf kN,  F╬\\t5╬r = %.2lf kN\n"_cp,
                    Line_Prefix, F_b4 * 0.001, F_t4 * 0.001, F_b5 * 0.001, F_t5 * 0.001);
    Print_List_Text(list, "%sN╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  N╬\\r╬r = %.2lf kN\n"_cp,
                    Line_Prefix, N_b * 0.001, N_t * 0.001, N_l * 0.001, N_r * 0.001);
    Print_List_Text(list, "%sT╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  T╬\\r╬r = %.2lf kN\n"_cp,
                    Line_Prefix, T_b * 0.001, T_t * 0.001, T_l * 0.001, T_r * 0.001);
    Print_List_Text(list, "%sAbmessungen des Schubfelds (am Anschnitt der Steifen):\n"_cp, Line_Prefix);
    Print_List_Text(list, "%sh╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n"_cp, Line_Prefix,
                    h_b, h_t, h_l, h_r);
  }
  if (Not_Possible(p, {h_b, h_t, h_l, h_r})) return;
  const double tau[4] = {std::fabs(T_b) / (h_b * t_w_eff), std::fabs(T_t) / (h_t * t_w_eff),
                         std::fabs(T_l) / (h_l * t_w_eff), std::fabs(T_r) / (h_r * t_w_eff)};
  const double tau_Ed = *std::max_element(tau, tau + 4);
  if (list && D >= 1) {
    Print_List_Text(list, "%sSpannungen im Schubfeld:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  Í╬\\r╬r = %.1lf N/mm²\n"_cp,
                    Line_Prefix, tau[0], tau[1], tau[2], tau[3]);
  }
  Stress_Check(p, "%sNachweis des Schubfelds:\n",
               "%smax Í╬\\Ed╬r = %.1lf N/mm²  %s  Í╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n"_cp, tau_Ed,
               Calc_Shear_Strength(H.material.f_y, J.partial_factors.gamma_M0));

  // The web-plate welds: their tension capacity per length, for information.
  const double a = m.a_beam_web_plate, t_s = m.beam_web_plate.t;
  if (list && m.n_beam_web_plates >= 1 && a > 0.1 && a < t_s - 0.001) {
    Plate_Rec web, plate;
    Init_Plate_Rec(&web);
    Copy_Material_Rec(&H.material, &web.material);
    web.t = B.t_w;
    Copy_Plate_Rec(&web, &plate);
    plate.t = t_s;
    const bool simplified = J.weld_method == 1;
    const double F_w_Rd = simplified ? 2.0 * a * Calc_Weld_Shear_Strength(&web, &plate, J.partial_factors.gamma_M2, nullptr, 0)
                                     : std::sqrt(2.0) * a *
                                           Calc_Weld_Strength_Directional(&web, &plate, J.partial_factors.gamma_M2, nullptr, 0);
    Print_List_Text(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r"_cp, Line_Prefix);
    if (D >= 1)
      Print_List_Text(list, simplified ? " = 2%sf╬\\vw,d╬r%sa"_cp : " = 2╬/1/2%sf╬\\1w,d╬r%sa"_cp, Mult_Dot_Markup,
                      Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf kN/m", F_w_Rd);
    if (D >= 2) Print_List_Text(list, ",  a = %.1lf mm", a);
    Print_List_Text(list, "\n");
  }

  if (!J.stiffener_check) {
    const double A_b = m.b_f_v * m.t_f_v > 0.001 ? m.b_f_v * m.t_f_v : B.b_fu * B.t_fu;
    const double A_t = B.b_fo * B.t_fo;
    Plate_Rec right = m.beam_stiffener;
    if (corner1 && g.sides[s].connection_kind == Connection_Welded && m.end_plate_splice) right = m.splice_end_plate;
    const double A_r = right.t * right.b;
    if (Not_Possible(p, {A_b, A_t, A_left, A_r})) return;
    const double sig[4] = {std::fabs(N_b) / A_b, std::fabs(N_t) / A_t,
                           std::max(std::fabs(tb * F_t4), std::fabs(tt * F_b4)) / A_left, std::fabs(N_r) / A_r};
    if (list && D >= 1) {
      Print_List_Text(list, "%sSpannungen in den Randsteifen:\n", Line_Prefix);
      Print_List_Text(list, "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  ╠╬\\r╬r = %.1lf N/mm²\n"_cp,
                      Line_Prefix, sig[0], sig[1], sig[2], sig[3]);
    }
    Stress_Check(p, "%sNachweis der Randsteifen:\n",
                 "%smax ╠╬\\Ed╬r = %.1lf N/mm²  %s  ╠╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n"_cp,
                 *std::max_element(sig, sig + 4), Calc_Design_Strength(g.column.material.f_y, J.partial_factors.gamma_M0));
  }
}

}  // namespace

int Verify_Elastic_Shear_Panel(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int detail,
                               Shear_Panel_Values_Rec* values) {
  if (values) *values = {};
  Lever_Arm_Approximation_Flag = 1;
  if (joint == nullptr || result == nullptr) {
    Lever_Arm_Approximation_Flag = 0;
    return 0;
  }
  const int s = side == 1 ? 1 : 0;
  const Joint_Geometry_Rec& g = joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  Joint_Side_Result_Rec* b = &result->side[s];
  const bool column_panel = g.kind != Joint_Kind_Beam_Splice;
  const bool beam_panel = Beam_Panel_Applies(*joint, *b, js) &&
                          (g.kind != Joint_Kind_Beam_Splice || b->beam_member.beam_stiffeners);
  if (!column_panel && !beam_panel) {
    Lever_Arm_Approximation_Flag = 0;
    return 0;
  }
  Panel p{joint, b, list, detail};
  if (list) {
    End_List_Paragraph(list);
    Print_List_Heading(list, List_Heading_Level, "%s", "Elastischer Schubfeldnachweis");
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
  }
  // The column is not turned with a frame corner's beam: the panel between them is in
  // equilibrium with the joint's own forces only.
  if (column_panel && Is_Turned_Beam_Only(&g, b)) {
    Joint_Side_Result_Rec own = *b;
    Turn_Side_Beam_Back(&g, s, &own);
    Panel q{joint, &own, list, detail};
    q.model = b;
    Column_Panel(&q, s, values);
    b->u_sw = own.u_sw;
    p.result = q.result;
  } else if (column_panel) {
    Column_Panel(&p, s, values);
  }
  if (beam_panel) {
    Beam_Panel(&p, s);
  } else if (joint->check_haunch_beam_connection && b->beam_member.beam_haunched && !b->beam_member.haunch_rolled &&
             list) {
    Title_Line(p, "Trägersteg"_cp, true);
    Print_List_Text(list, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  Nachweis wird nicht geführt %s\n"_cp,
                    Line_Prefix, Get_Warning_Mark());
  }

  // 16. Maxima of the side and the combination.
  if (b->u_sw >= -0.001) {
    if (!(b->utilisation < -0.001) && b->u_sw > b->utilisation) b->utilisation = b->u_sw;
    Merge_Utilisation(&result->utilisation, b->utilisation);
  } else {
    b->utilisation = result->utilisation = b->u_sw;
    p.result = 1;
  }
  if (list) Add_List_Paragraph_Space(0.3);
  Lever_Arm_Approximation_Flag = 0;
  return p.result;
}
