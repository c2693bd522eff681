#include "component_method/beta_web_stresses.h"

#include <algorithm>
#include <cmath>

#include "component_method/joint_lever_arm.h"
#include "components/component_table.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"
#include "profiles/profile_classification.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

constexpr double Deg = 0.017453292519943295;

void Calc_Beta(const Joint_Geometry_Rec* g, int side, Load_Case_Result_Rec* results, FILE* list, int detail) {
  Joint_Side_Result_Rec* block = &results->side[side];
  const Joint_Side_Rec* s = &g->sides[side];
  const bool print = list && detail >= 1;
  const char* b = Sym::Beta;
  double beta;
  if (s->beta_user >= 0.001) {
    beta = s->beta_user;
    if (print) Print_List_Text(list, "%sÜbertragungsparameter %s%sj%s = %.2lf (Vorgabewert)\n"_cp, Line_Prefix, b, Sub, Reset, beta);
    block->transfer.beta = beta;
    return;
  }
  // Both lever arms were taken from the two side models before either side was verified.
  const double z_1 = block->beta_lever_arms[0];
  const double M_j1 = block->node_moments[0], M_j2 = block->node_moments[1], M_d = block->connection_forces[1];
  const double a1 = std::fabs(M_j1), a2 = std::fabs(M_j2);
  if (a1 <= 0.001 && a2 <= 0.001) {
    beta = std::fabs(M_d) >= 0.1 ? 1.0 : 0.0;
    if (print) {
      Print_List_Text(list, "%sÜbertragungsparameter (Tabelle 5.4) %s%sj%s = %.1lf  für  "_cp, Line_Prefix, b, Sub, Reset, beta);
      if (beta > 0.5)
        Print_List_Text(list, "M%s1%s = %.2lf kNm (M%s2%s = 0)\n", Sub, Reset, M_d * 1e-6, Sub, Reset);
      else
        Print_List_Text(list, "M%s1%s = M%s2%s = 0\n", Sub, Reset, Sub, Reset);
    }
    block->transfer.beta = beta;
    return;
  }
  int mode;  // 0 none, 1 one moment, 2 both
  double ratio = 1.0;
  const double z_2 = g->side == Joint_Side_Both ? block->beta_lever_arms[1] : 0.0;
  if (a1 < 0.1 && a2 < 0.1) {
    mode = 0;
    beta = 0.0;
  } else if ((a1 >= 0.1 && a2 <= 0.1) || (a1 < 0.1 && a2 >= 0.1)) {
    mode = 1;
    beta = 1.0;
  } else {
    mode = 2;
    // Without both lever arms the moments alone give β.
    ratio = z_1 > 0.001 && z_2 > 0.001 ? z_1 / z_2 : 1.0;
    const double r = (M_j2 / M_j1) * ratio;
    const double beta_0 = std::fabs(1.0 - r);
    if (beta_0 < 0.001) beta = 0.0;
    else if (beta_0 > 1.999) beta = 2.0;
    else if (std::fabs(beta_0 - 1.0) < 0.001) beta = 1.0;
    else beta = beta_0;
  }
  block->transfer.beta = beta;
  if (!print) return;
  Print_List_Text(list, "%sÜbertragungsparameter (EC 3-1-8, 5.3(9)) %s%sj%s"_cp, Line_Prefix, b, Sub, Reset);
  const bool show_z = mode == 2 && std::fabs(ratio - 1.0) > 0.1;
  if (mode == 2) {
    Print_List_Text(list, " = |1 - M%sj2%s/M%sj1%s", Sub, Reset, Sub, Reset);
    if (show_z) Print_List_Text(list, "%sz%s1%s/z%s2%s", Mult_Dot_Markup, Sub, Reset, Sub, Reset);
    Print_List_Text(list, "|");
  }
  Print_List_Text(list, " = %.2lf %s 2", beta, Sym::Less_Equal);
  if (mode == 2) {
    if (show_z) Print_List_Text(list, "\n%s", Line_Prefix);
    Print_List_Text(list, "  für M%sj1%s = %.2lf kNm,  M%sj2%s = %.2lf kNm"_cp, Sub, Reset, M_j1 * 1e-6, Sub, Reset, M_j2 * 1e-6);
    if (show_z) Print_List_Text(list, ",  z%s1%s = %.1lf mm,  z%s2%s = %.1lf mm", Sub, Reset, z_1, Sub, Reset, z_2);
  } else if (mode == 1) {
    Print_List_Text(list, "  für M%sj1%s = %.2lf kNm (M%sj2%s = 0)"_cp, Sub, Reset, (a1 >= 0.1 ? M_j1 : M_j2) * 1e-6, Sub, Reset);
  } else {
    Print_List_Text(list, "  für M%sj1%s = M%sj2%s = 0"_cp, Sub, Reset, Sub, Reset);
  }
  Print_List_Text(list, "\n");
}

// Whether the column stiffeners lie at the flange that matters for component n (2: the
// compression flange, 3 and 4: the tension flange, 1: both), decided for each component on
// its own flange; without stiffeners, with a plate too thin to be one or without the welds to
// the flanges that pass its force, they do not count.
void Calc_Stiffener_Flag(const Joint_Geometry_Rec* g, int side, int n, Joint_Side_Result_Rec* block, FILE* list,
                         int detail) {
  const Joint_Side_Rec* s = &g->sides[side];
  const double t_st = g->column_stiffener.t;
  int32_t& flag = block->transfer.column_stiffeners_effective;
  const bool had_flag = flag != 0;
  flag = 0;
  if (Column_Stiffeners_Count(g)) {
    const Steel_Profile_Rec* p = Get_Model_Beam_Profile(block);
    const double tol = t_st > 0.1 ? 3.0 * t_st : 1.5 * (s->beam.profile.t_fo + s->beam.profile.t_fu);
    double delta = 0.0;
    if (s->connection_kind == Connection_End_Plate) {
      if (s->beam.beam_inclined) delta = s->end_plate.t * std::tan(s->beam.theta_b * Deg);
      else if (s->beam.beam_haunched) delta = s->end_plate.t * std::tan(s->beam.theta_v * Deg);
    }
    double r_t, r_c;
    if (side == 0) {
      r_t = p->t_fo;
      r_c = p->h - p->t_fu / 2.0 + delta;
    } else {
      const double o = g->top_edge_offset;
      r_t = o + p->t_fo / 2.0;
      r_c = o + p->h - p->t_fu / 2.0 + delta;
    }
    // Stiffener lines: the upper line and its inner offset, the lower line and its inner offset.
    const double y = g->u_st_c;
    const bool at_tension = std::fabs(y - r_t) < tol || std::fabs(y + g->d_sto_c - r_t) < tol;
    const bool at_compression = std::fabs(y + g->d_st_c - r_c) < tol || std::fabs(y + g->d_stu_c - r_c) < tol;
    const bool mirrored = block->mirrored_forces != 0;
    if (n == 2) flag = ((at_compression && !mirrored) || (at_tension && mirrored)) ? 1 : 0;
    if (n == 3 || n == 4) flag = ((at_tension && !mirrored) || (at_compression && mirrored)) ? 1 : 0;
    if (n == 1) flag = (at_tension && at_compression) ? 1 : 0;
  }
  if (n == 1 && (flag || (had_flag && !Column_Stiffeners_Count(g))) && !g->stiffener_full_height) {
    if (list && detail >= 1)
      Print_List_Text(list, "%sStegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit beitragen %s nicht wirksam !\n"_cp,
                      Line_Prefix, Sym::Arrow);
    flag = 0;
  }
}

// The maximum longitudinal compressive stress in a web at its root radius (EN 1993-1-8
// 6.2.6.2(2)): the axial stress plus the bending stress of whichever root the moment
// compresses, so the sign of the moment in the side's frame does not matter.
struct Root_Stress {
  double axial, bending, W, z;
};

Root_Stress Calc_Root_Stress(double N, double M, double A, double I, double z) {
  Root_Stress r{};
  r.z = z;
  r.W = std::fabs(z) > 0.001 ? I / z : 0.0;
  r.axial = A > 0.001 ? N / A : 0.0;
  r.bending = std::fabs(r.W) > 0.001 ? std::fabs(M / r.W) : 0.0;
  return r;
}

// The printed line of σ_com,Ed: the formula with both terms.
void Print_Root_Stress(FILE* list, const char* where, const Root_Stress& r, double sigma, const char* n,
                       const char* a, const char* w) {
  Print_List_Text(list, "%sLängsdruckspannung im %s %s%scom,Ed%s"_cp, Line_Prefix, where, Sym::Sigma, Sub, Reset);
  Print_List_Text(list, " = N%s%s%s/A%s%s%s + |M%s%s%s|/W%s%s%s = %.2lf + %.2lf = %.2lf N/mm²\n"_cp, Sub, n, Reset, Sub, a,
                  Reset, Sub, n, Reset, Sub, w, Reset, r.axial, r.bending, sigma);
}

void Calc_Column_Web_Stress(const Joint_Geometry_Rec* g, Joint_Side_Result_Rec* block, FILE* list, int detail) {
  const Steel_Profile_Rec& c = g->column;
  const double N_c = block->column_forces[0], M_c = block->column_forces[1];
  const Root_Stress r = Calc_Root_Stress(N_c, M_c, c.A, c.I_y, c.d_w / 2.0);
  const double sigma = r.axial + r.bending;
  block->transfer.sigma_com_Ed_c = sigma > 0.001 ? sigma : 0.0;
  if (!list || detail < 1 || sigma <= 0.001) return;
  Print_Root_Stress(list, "Stützensteg"_cp, r, sigma, "c", "c", "w,c");
  if (detail < 2) return;
  Print_List_Text(list, "%s  N%sc%s = %.1lf kN,  A%sc%s = %.1lf cm²,  M%sc%s = %.1lf kNm,  W%sw,c%s = I%sy,c%s/z%sw,c%s = %.1lf cm³,  z%sw,c%s = %.1lf mm\n"_cp,
                  Line_Prefix, Sub, Reset, N_c * 0.001, Sub, Reset, c.A * 0.01, Sub, Reset, M_c * 1e-6, Sub, Reset, Sub,
                  Reset, Sub, Reset, r.W * 0.001, Sub, Reset, r.z);
}

void Calc_Beam_Web_Stress(Joint_Side_Result_Rec* block, FILE* list, int detail) {
  const Steel_Profile_Rec& p = block->beam_member.profile;
  const double N = block->connection_forces_2[0], M = block->connection_forces_2[1];
  // The root the moment compresses: a positive moment the lower one, a negative the upper one.
  const bool lower = M >= 0.0;
  const double s = p.rolled ? p.r : 1.4142135623730951 * (lower ? p.a_u : p.a_o);
  const double z_w = lower ? p.h - p.t_fu - s - p.z_s : p.z_s - p.t_fo - s;
  const Root_Stress r = Calc_Root_Stress(N, M, p.A, p.I_y, z_w);
  const double sigma = r.axial + r.bending;
  block->transfer.sigma_com_Ed_b = sigma > 0.001 ? sigma : 0.0;
  if (!list || detail < 1 || sigma <= 0.001) return;
  Print_Root_Stress(list, "Trägersteg"_cp, r, sigma, "v,d", "b", "w,b");
  if (detail < 2) return;
  Print_List_Text(list, "%s  N%sv,d%s = %.1lf kN,  A%sb%s = %.1lf cm²,  M%sv,d%s = %.1lf kNm,  W%sw,b%s = I%sy,b%s/z%sw,b%s = %.1lf cm³,  z%sw,b%s = %.1lf mm\n"_cp,
                  Line_Prefix, Sub, Reset, N * 0.001, Sub, Reset, p.A * 0.01, Sub, Reset, M * 1e-6, Sub, Reset, Sub, Reset,
                  Sub, Reset, r.W * 0.001, Sub, Reset, r.z);
}

void Calc_Section_Class(int n, Joint_Side_Result_Rec* block, double gamma_M0, FILE* list, int detail) {
  const Beam_Member_Rec& beam = block->beam_member;
  if (n == 7 && beam.beam_haunched && block->mirrored_forces && !beam.haunch_both_sides && list && detail >= 1)
    Print_List_Text(list, "%sgespiegeltes Modell %s Grundkomponente 20 nicht maßgebend %s\n"_cp, Line_Prefix, Sym::Arrow,
                    Get_Warning_Mark());
  const double N_d = block->connection_forces[0], M_d = block->connection_forces[1];
  int32_t& cls = block->transfer.section_class;
  if (!(N_d > 0.001 || std::fabs(M_d) > 0.001)) {
    cls = 1;
    return;
  }
  const bool plane = n == 20;
  const Steel_Profile_Rec* profile = plane ? Get_Model_Beam_Profile(block) : &beam.profile;
  const char* label = plane ? " des Trägers in der Anschlussebene"_cp : " des Trägers"_cp;
  int top = 0, bottom = 0;
  const int c = Classify_Profile_Section(profile, N_d, M_d, 0.0, gamma_M0, 0, 0, &top, &bottom, nullptr, 0, nullptr,
                                         list, detail, label);
  const int flange = std::max(top, bottom);  // a flange in tension is class 0
  cls = c < 1 ? 1 : c;
  // Classes 1 and 2 of a web follow the plastic stress distribution (EN 1993-1-1 Table 5.2);
  // where that one is the stricter, it decides.
  int parts[3] = {0, 0, 0};
  double alpha = 0.0;
  if (Classify_Double_T_Section(profile, profile->material.f_y, N_d, M_d, parts, nullptr, &alpha) > 0 &&
      parts[Section_Part_Web] > cls) {
    cls = parts[Section_Part_Web];
    if (list && detail >= 1)
      Print_List_Text(list, "%sSteg mit %s der plastischen Spannungsverteilung = %.3lf: Q-Klasse %d\n", Line_Prefix,
                      Sym::Alpha, alpha, cls);
  }
  if (list && detail == 1) Print_List_Text(list, "%sQuerschnittsklasse%s: %d\n", Line_Prefix, label, cls);
  if (n == 9) {
    cls = flange < 1 ? 1 : flange;
    if (list && detail == 1) Print_List_Text(list, "%sQuerschnittsklasse des Druckflanschs: %d\n", Line_Prefix, cls);
  }
}

void Calc_Shear_For_Interaction(Joint_Side_Result_Rec* block, FILE* list, int detail) {
  // The slope of this side's beam at the connection (the design forces' angle belongs to the
  // opposite beam).
  const double theta = block->beam_member.mean_slope * Deg;
  const double V = std::fabs(block->connection_forces[0] * std::sin(theta) - block->connection_forces[2] * std::cos(theta));
  block->transfer.V_Ed_MV = V > 0.001 ? V : 0.0;
  if (list && detail >= 1)
    Print_List_Text(list, "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V%sEd%s = %.1lf kN\n"_cp, Line_Prefix,
                    Sub, Reset, block->transfer.V_Ed_MV * 0.001);
}

}  // namespace

void Clear_Beta_Transfer_Values(Joint_Side_Result_Rec* block) {
  if (!block) return;
  Component_Transfer_Rec& t = block->transfer;
  t.beta = t.sigma_com_Ed_c = t.V_Ed_MV = t.sigma_com_Ed_b = 0.0;
  t.section_class = t.column_stiffeners_effective = t.haunch_beam_stiffened = 0;
}

void Calc_Beta_And_Web_Stresses(const Joint_Geometry_Rec* g, int side, int n, Load_Case_Result_Rec* results,
                                int check_haunch_beam_connection, double gamma_M0, FILE* list, int detail) {
  if (!g || !results) return;
  side = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* block = &results->side[side];
  switch (n) {
    case 1:
      if (Diagonal_Stiffeners_Count(g)) return;
      Calc_Beta(g, side, results, list, detail);
      Calc_Stiffener_Flag(g, side, 1, block, list, detail);
      break;
    case 2:
      Calc_Beta(g, side, results, list, detail);
      Calc_Stiffener_Flag(g, side, 2, block, list, detail);
      Calc_Column_Web_Stress(g, block, list, detail);
      break;
    case 3:
      Calc_Beta(g, side, results, list, detail);
      Calc_Stiffener_Flag(g, side, 3, block, list, detail);
      break;
    case 4:
      Calc_Stiffener_Flag(g, side, 4, block, list, detail);
      break;
    case 7:
    case 9:
      Calc_Section_Class(n, block, gamma_M0, list, detail);
      if (n == 7) Calc_Shear_For_Interaction(block, list, detail);
      break;
    case 20:
      Calc_Beam_Web_Stress(block, list, detail);
      block->transfer.haunch_beam_stiffened = (check_haunch_beam_connection && block->beam_member.beam_stiffeners) ? 1 : 0;
      Calc_Section_Class(20, block, gamma_M0, list, detail);
      Calc_Shear_For_Interaction(block, list, detail);
      break;
    default:
      break;
  }
}
