#include "splice/splice_web_plates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "components/bolts_shear_component.h"
#include "components/plate_bearing_component.h"
#include "components/plate_component.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_record.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"
#include "profiles/plate_classification.h"
#include "splice/bolt_group_shear.h"
#include "splice/splice_list_lines.h"
#include "results/splice_results.h"
#include "splice/splice_section_stresses.h"
#include "results/result_records.h"

namespace {

enum class Web_Case { Bending, Compression, Tension, Shear };

struct Web_Inputs {
  const Joint_Geometry_Rec* g;
  const Splice_Plate_Set_Rec* set;
  const Splice_Bolt_Pattern_Rec* pattern;
  const Steel_Profile_Rec* beam;
  Splice_Group_Result_Rec* group;
  double N, M, V;
  double M_b;  // the moment on the bolt group
  double e_w;
  double gamma_M0, gamma_M2, gamma_M3;
  int side;
  const char* name;  // "Steg", or "Träger" for a flat bar
  FILE* list;
  int level;
  int intermediate, sketches, additional_info, run_checks;
};

void Print_Forces(FILE* list, double N, double M, double V) {
  const char* sep = "";
  if (std::fabs(N) > 0.001) {
    Print_List_Text(list, "%s N = N╬\\w╬r = %.2lf kN"_cp, sep, N * 0.001);
    sep = ",";
  }
  if (std::fabs(M) > 0.001) {
    Print_List_Text(list, "%s M = M╬\\y,w╬r = %.2lf kNm"_cp, sep, M * 1e-6);
    sep = ",";
  }
  if (std::fabs(V) > 0.001) Print_List_Text(list, "%s V = V╬\\z,w╬r = %.2lf kN"_cp, sep, V * 0.001);
  Print_List_Text(list, "\n");
}

// The stress lines of the beam web or of the plates at the crack line.
void Print_Stress_Check(const Web_Inputs& in, bool plates, double sigma, double tau, double sigma_v, double sigma_Rd,
                        double tau_Rd, double U_s, double U_t, double U_v, double U) {
  FILE* list = in.list;
  if (list == nullptr) return;
  const int L = in.level;
  if (L == 0) {
    Print_Splice_Total_Line(list, U);
    return;
  }
  Print_List_Text(list, "%smaximale Normal", Line_Prefix);
  if (U_t > 0.001) Print_List_Text(list, "-, Schub");
  Print_List_Text(list, "spannung:  ╠╬\\x╬r = %.2lf N/mm²"_cp, sigma);
  if (!plates) Print_List_Text(list, " (s.o.)");
  if (U_t > 0.001) Print_List_Text(list, plates ? ",  Í = |V|/A = %.2lf N/mm²"_cp : ",  Í = |V|/A╬\\vz╬r = %.2lf N/mm²"_cp, tau);
  Print_List_Text(list, "\n");
  if (L >= 2 && (U_s > 0.001 || U_t > 0.001)) {
    Print_List_Text(list, "%szulässige Normal"_cp, Line_Prefix);
    if (U_v > 0.001) Print_List_Text(list, "-, Vergleichs");
    if (U_t > 0.001) Print_List_Text(list, "-, Schub");
    Print_List_Text(list, "spannung: ╠╬\\Rd╬r = %.2lf N/mm²"_cp, sigma_Rd);
    if (U_t > 0.001) Print_List_Text(list, ", Í╬\\Rd╬r = %.2lf N/mm²"_cp, tau_Rd);
    Print_List_Text(list, "\n");
  }
  const double stop = 9.0;
  Set_List_Tab_Stops(2, nullptr, &stop, 1);
  Print_List_Text(list, "%sNachweis: ", Line_Prefix);
  if (U_s > 0.001)
    Print_List_Text(list, "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp, sigma,
                    Get_Check_Relation(sigma, sigma_Rd), sigma_Rd, Tolerated_Utilisation(U_s), Get_Utilisation_Relation(U_s),
                    Get_Utilisation_Mark(U_s));
  if (U_t > 0.001)
    Print_List_Text(list, "╬tÍ = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n"_cp, tau,
                    Get_Check_Relation(tau, tau_Rd), tau_Rd, Tolerated_Utilisation(U_t), Get_Utilisation_Relation(U_t),
                    Get_Utilisation_Mark(U_t));
  if (U_v > 0.001)
    Print_List_Text(list, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n"_cp, sigma_v,
                    Get_Check_Relation(sigma_v, sigma_Rd), sigma_Rd, L >= 2 ? "╬\\╠v╬r"_cp : "", Tolerated_Utilisation(U_v),
                    Get_Utilisation_Relation(U_v), Get_Utilisation_Mark(U_v));
  if (L >= 2) Add_List_Paragraph_Space(0.3);
}

struct Stress_Utilisations {
  double U_s, U_t, U_v, U;
};

Stress_Utilisations Stress_Check(const Web_Inputs& in, bool plates, double sigma, double tau, double f_y) {
  const double sigma_Rd = Calc_Design_Strength(f_y, in.gamma_M0), tau_Rd = Calc_Shear_Strength(f_y, in.gamma_M0);
  const double sigma_v = sigma > 0.001 && tau > 0.001 ? std::sqrt(sigma * sigma + 3 * tau * tau) : 0.0;
  Stress_Utilisations u{};
  if (sigma_Rd <= 0.001 || tau_Rd <= 0.001) {
    u.U = -1.0;
    return u;
  }
  u.U_s = sigma / sigma_Rd;
  u.U_t = tau / tau_Rd;
  u.U_v = sigma_v / sigma_Rd;
  u.U = Round_Splice_Utilisation(std::max({u.U_s, u.U_t, u.U_v}));
  Print_Stress_Check(in, plates, sigma, tau, sigma_v, sigma_Rd, tau_Rd, u.U_s, u.U_t, u.U_v, u.U);
  return u;
}

// Tension, compression and shear of one ply with component 9; each U raises the plate field.
// 1 when a utilisation could not be determined.
int Ply_Utilisations(const Web_Inputs& in, const Gk9_Rec& rec, double share_factor, bool shares) {
  FILE* list = in.list;
  const double N = in.N, V = in.V;
  bool printed = false;
  int failed = 0;
  auto one = [&](double value, double resistance, const char* lhs, const char* rhs) {
    if (resistance <= 0.001) {
      Raise_Splice_Field(&in.group->u_plates, -1.0);
      failed = 1;
      return;
    }
    const double R = share_factor * resistance;
    const double U = Round_Splice_Utilisation(value / R);
    Raise_Splice_Field(&in.group->u_plates, U);
    if (list != nullptr) {
      Print_Splice_Check_Line(list, lhs, value * 0.001, rhs, R * 0.001, "kN", U, printed);
      Print_List_Text(list, "\n");
    }
    printed = true;
  };
  if (!in.run_checks) return 0;
  if (rec.with_tension) one(N, rec.N_t_Rd, "F╬\\Ed╬r"_cp, shares ? "F╬\\t,Rd╬r/f╬\\a╬r"_cp : "F╬\\t,Rd╬r"_cp);
  if (rec.with_compression) one(-N, rec.N_c_Rd, "F╬\\Ed╬r"_cp, shares ? "F╬\\c,Rd╬r/f╬\\a╬r"_cp : "F╬\\c,Rd╬r"_cp);
  if (rec.with_shear) one(std::fabs(V), rec.V_Rd, "V╬\\Ed╬r"_cp, shares ? "V╬\\Rd╬r/f╬\\a╬r"_cp : "V╬\\Rd╬r"_cp);
  return failed;
}

std::string Load_Text(bool tension, bool compression, bool shear, const char* tension_word) {
  std::string t;
  if (tension) t = tension_word;
  if (compression) t = "Druck";
  if (shear) t += t.empty() ? "Schub" : " und Schub";
  return t;
}

double Filler(const Splice_Plate_Set_Rec& set, int side) {
  if (side == 1) return set.filler_outer > 0.001 ? set.filler_outer : 0.0;
  return set.filler_outer < -0.001 ? -set.filler_outer : 0.0;
}

struct Web_Bolts {
  int n = 0;
  double y[Splice_Max_Web_Bolts] = {}, z[Splice_Max_Web_Bolts] = {};
  double T_y[Splice_Max_Web_Bolts] = {}, T_z[Splice_Max_Web_Bolts] = {}, T[Splice_Max_Web_Bolts] = {};
};

// The heading of the bolts, their places in the plate and the force on each bolt of the group;
// 1 when the bolt pattern cannot carry the moment about its centroid (the web stays unverified).
int Web_Bolt_Forces(const Web_Inputs& in, Web_Bolts& f) {
  FILE* list = in.list;
  const int L = in.level;
  const Splice_Plate_Set_Rec& set = *in.set;
  const Splice_Bolt_Pattern_Rec& b = *in.pattern;
  const double h_p = set.outer_plate.b;
  const double s_b = in.side == 1 ? -1.0 : 1.0;
  const bool shown_group = list != nullptr && L >= 1 && in.intermediate;
  if (list != nullptr) {
    if (L >= 2) Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬HSchrauben\n"_cp, Line_Prefix);
  }
  if (shown_group) {
    const double stops[5] = {12, 25, 38, 53, 68};
    Set_List_Tab_Stops(2, nullptr, stops, 5);
    Print_List_Text(list, "%s╬_Punktequerschnitt\n"_cp, Line_Prefix);
    if (L != 1) {
      Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
      Print_List_Text(list, "%sSchnittgrößen: N = %.2lf kN"_cp, Line_Prefix, in.N * 0.001);
      Print_List_Text(list, ",  M = %.2lf kNm", in.M_b * 1e-6);
      Print_List_Text(list, ",  V = %.2lf kN\n", in.V * 0.001);
    }
  }
  for (int j = 0; j < b.n_r1; ++j)
    for (int k = 0; k < b.n_r2; ++k) {
      f.y[f.n] = s_b * (set.w1 / 2 + j * b.p1);
      f.z[f.n] = b.e2 + k * b.p2;
      ++f.n;
    }
  const double z_ref = h_p / 2 - in.g->splice_web_position + in.e_w;
  const double V_y = -s_b * in.N, V_z = s_b * in.V, M = s_b * in.M_b;
  double rest = 0.0;
  for (int i = 0; i < f.n; ++i) {
    double r = 0.0;
    f.T[i] = Calc_Bolt_Group_Eccentric_Shear(f.n, f.y, f.z, nullptr, V_y, V_z, M, 0.0, z_ref, i, 0, &f.T_y[i],
                                             &f.T_z[i], &r, shown_group ? list : nullptr, i == 0 && L >= 2 ? 2 : 0);
    if (std::fabs(r) > std::fabs(rest)) rest = r;
  }
  if (shown_group && L != 1) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  if (std::fabs(rest) > 0.001) {
    Print_Calculation_Error_Line(list, "");
    Raise_Splice_Field(&in.group->u_bolts_shear, -1.0);
    return 1;
  }
  return 0;
}

// The bolts in shear, the most loaded one named; 1 when their resistance is not determined.
int Web_Bolts_In_Shear(const Web_Inputs& in, const Web_Bolts& f) {
  FILE* list = in.list;
  const int L = in.level;
  const Splice_Plate_Set_Rec& set = *in.set;
  const Splice_Bolt_Pattern_Rec& b = *in.pattern;
  if (list != nullptr) {
    if (in.sketches) Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬_Abscheren\n"_cp, Line_Prefix);
  }
  const double F_v_Rd = Calc_Splice_Bolt_Shear_Resistance(b, 2, (set.outer_plate.l - in.g->splice_gap) / 2 - (b.e1 + b.e11),
                                                          Filler(set, in.side), in.gamma_M2, in.gamma_M3, list, L,
                                                          in.sketches, in.additional_info);
  if (F_v_Rd <= 0.001) {
    Raise_Splice_Field(&in.group->u_bolts_shear, -1.0);
    return 1;
  }
  if (!in.run_checks) return 0;
  int governing = 0;
  for (int i = 1; i < f.n; ++i)
    if (f.T[i] > f.T[governing]) governing = i;
  const double U = Round_Splice_Utilisation(f.T[governing] / F_v_Rd);
  if (list != nullptr) {
    char lhs[48];
    Format_Splice_Bolt_Force(lhs, sizeof lhs, "%d", governing + 1, L >= 1 && in.intermediate);
    Print_Splice_Check_Line(list, lhs, f.T[governing] * 0.001, "F╬\\v,Rd╬r"_cp, F_v_Rd * 0.001, "kN", U);
    Print_List_Text(list, "\n");
  }
  Raise_Splice_Field(&in.group->u_bolts_shear, U);
  return 0;
}

// The bearing resistance of bolt (j, k) in one direction, on the beam web (two shear planes)
// or on one plate; −1 when it is not determined.
double Web_Bolt_Bearing_Resistance(const Web_Inputs& in, bool web_ply, bool vertical, int j, int k, FILE* out) {
  const int L = in.level;
  const Splice_Plate_Set_Rec& set = *in.set;
  const Splice_Bolt_Pattern_Rec& b = *in.pattern;
  static Gk12_Rec bearing;
  Init_Splice_Bearing(&bearing, b.fastener, in.gamma_M2, Filler(set, in.side));
  const bool innermost = j == 0, outermost = j == b.n_r1 - 1;
  const double row_edge = k == 0 ? (b.n_r2 == 1 ? std::min(b.e2, b.e22) : b.e2) : k == b.n_r2 - 1 ? b.e22 : 0.0;
  const double along = web_ply ? (innermost ? b.e11 : 0.0) : (outermost ? b.e1 : 0.0);
  const double across = web_ply ? 0.0 : row_edge;
  const double p_along = b.n_r1 > 1 ? b.p1 : 0.0, p_across = b.n_r2 > 1 ? b.p2 : 0.0;
  if (web_ply) {
    bearing.plate.t = in.beam->t_w;
    bearing.plate.material = in.beam->material;
    bearing.m = 2;
  } else {
    bearing.plate.t = set.outer_plate.t;
    bearing.plate.material = set.outer_plate.material;
    bearing.m = 1;
  }
  bearing.e1 = vertical ? across : along;
  bearing.e2 = vertical ? along : across;
  bearing.p1 = vertical ? p_across : p_along;
  bearing.p2 = vertical ? p_along : p_across;
  if (Gk12_Check(&bearing, out, in.additional_info, 0) != 0) {
    Print_Data_Check_Error_Line(out, "");
    return -1.0;
  }
  if (in.sketches) Draw_Splice_Component_Sketch(&Gk12_Operations, 12, &bearing, out);
  if (out != nullptr && L == 1) Print_List_Text(out, "%sLochleibungstragfähigkeit "_cp, Line_Prefix);
  if (Gk12_Compute(&bearing, out != nullptr && L >= 1 ? out : nullptr, L >= 2) != 0) return -1.0;
  return bearing.F_b_Rd;
}

// The smaller of two resistances; a value not determined (below −0.1) is left out.
double Lower_Resistance(double current, double value) {
  if (value < -0.1) return current;
  if (std::fabs(current) < 0.001 || value < current) return value;
  return current;
}

// Bearing of bolt (j, k) in both directions, listed on out: the bolt's utilisation, −1 (with
// failed_bolt set) when a force meets no resistance.
double Web_Bolt_Bearing(const Web_Inputs& in, const Web_Bolts& f, int j, int k, FILE* out, bool* failed_bolt) {
  const int L = in.level;
  const int i = j * in.pattern->n_r2 + k;
  // The bolt by its number in the point group, its column counted from the joint and its row
  // from the plate's top edge; below the detailed level only the governing bolt is listed.
  if (out != nullptr && L >= 1) {
    Print_List_Text(out, L >= 2 ? "%sSchraube %d (%d. Spalte vom Stoß, %d. Reihe von oben):  "_cp
                                : "%smaßgebend: Schraube %d (%d. Spalte vom Stoß, %d. Reihe von oben)"_cp,
                    Line_Prefix, i + 1, j + 1, k + 1);
    Print_List_Text(out, "\n%s%s\n", Line_Prefix, in.name);
  }
  double F_h = 0.0, F_v = 0.0;
  if (out != nullptr && L >= 1) Print_List_Text(out, "%shorizontal: ╬t"_cp, Line_Prefix);
  F_h = Lower_Resistance(F_h, Web_Bolt_Bearing_Resistance(in, true, false, j, k, out));
  if (out != nullptr && L >= 1) Print_List_Text(out, "%svertikal: ╬t"_cp, Line_Prefix);
  F_v = Lower_Resistance(F_v, Web_Bolt_Bearing_Resistance(in, true, true, j, k, out));
  if (out != nullptr && L >= 1) Print_List_Text(out, "%sje Lasche\n", Line_Prefix);
  if (out != nullptr && L >= 1) Print_List_Text(out, "%shorizontal: ╬t"_cp, Line_Prefix);
  const double p_h = Web_Bolt_Bearing_Resistance(in, false, false, j, k, out);
  if (out != nullptr && L >= 1) Print_List_Text(out, "%svertikal: ╬t"_cp, Line_Prefix);
  const double p_v = Web_Bolt_Bearing_Resistance(in, false, true, j, k, out);
  F_h = Lower_Resistance(F_h, p_h < -0.1 ? p_h : 2 * p_h);
  F_v = Lower_Resistance(F_v, p_v < -0.1 ? p_v : 2 * p_v);
  if (out != nullptr && L >= 1)
    Print_List_Text(out, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  min F╬\\b,v,Rd╬r = %.2lf kN\n"_cp,
                    Line_Prefix, F_h * 0.001, F_v * 0.001);
  double U_max = 0.0;
  if (!in.run_checks) return U_max;
  const double T_h = std::fabs(f.T_y[i]), T_v = std::fabs(f.T_z[i]);
  bool first = true;
  for (int d = 0; d < 2; ++d) {
    const double T = d == 0 ? T_h : T_v, F = d == 0 ? F_h : F_v;
    if (T <= 0.001) continue;
    if (F <= 0.001) {
      *failed_bolt = true;
      Print_Calculation_Error_Line(out, "");
      return -1.0;
    }
    const double U = Round_Splice_Utilisation(T / F);
    U_max = std::max(U_max, U);
    if (out != nullptr && U > 0.001) {
      char lhs[48];
      if (L >= 1 && in.intermediate)
        std::snprintf(lhs, sizeof lhs, d == 0 ? "F╬\\Ed╬r = |T╬\\y,%d╬r|"_cp : "F╬\\Ed╬r = |T╬\\z,%d╬r|"_cp, i + 1);
      else
        Format_Splice_Bolt_Force(lhs, sizeof lhs, "", 0, false);
      Print_Splice_Check_Line(out, lhs, T * 0.001, "F╬\\b,Rd╬r"_cp, F * 0.001, "kN", U, !first);
      first = false;
    }
  }
  if (out != nullptr) Print_List_Text(out, "\n");
  return U_max;
}

// Bearing per bolt and direction: every bolt listed at the detailed level, else the governing
// one found by a silent pass; 1 when a bolt's bearing is not determined.
int Web_Bolts_In_Bearing(const Web_Inputs& in, const Web_Bolts& f) {
  FILE* list = in.list;
  const int L = in.level;
  const Splice_Bolt_Pattern_Rec& b = *in.pattern;
  bool bearing_failed = false;
  if (list != nullptr) {
    const double stop = 9.0;
    Set_List_Tab_Stops(2, nullptr, &stop, 1);
    Print_List_Text(list, "%s╬_Lochleibung╬r"_cp, Line_Prefix);
    if (L >= 2) Print_List_Text(list, " (getrennt nach den Richtungen)");
    Print_List_Text(list, "\n");
  }
  if (L >= 2 || list == nullptr) {
    for (int j = 0; j < b.n_r1; ++j)
      for (int k = 0; k < b.n_r2; ++k)
        Raise_Splice_Field(&in.group->u_bearing, Web_Bolt_Bearing(in, f, j, k, list, &bearing_failed));
  } else {
    int gj = -1, gk = -1;
    double best = 0.0;
    for (int j = 0; j < b.n_r1 && !bearing_failed; ++j)
      for (int k = 0; k < b.n_r2 && !bearing_failed; ++k) {
        const double U = Web_Bolt_Bearing(in, f, j, k, nullptr, &bearing_failed);
        if (bearing_failed || U >= best) {
          if (bearing_failed || U > best || gj < 0) best = U, gj = j, gk = k;
        }
      }
    if (gj >= 0) {
      bool bad = false;
      Raise_Splice_Field(&in.group->u_bearing, Web_Bolt_Bearing(in, f, gj, gk, list, &bad));
      bearing_failed = bearing_failed || bad;
    }
  }
  if (!bearing_failed) return 0;
  Raise_Splice_Field(&in.group->u_bearing, -1.0);
  return 1;
}

// The shear at the middle of the bolt pattern, with more than one bolt column; 1 when its
// resistance is not determined.
int Web_Pattern_Middle_Shear(const Web_Inputs& in, const Web_Bolts& f) {
  FILE* list = in.list;
  const int L = in.level;
  const Splice_Plate_Set_Rec& set = *in.set;
  const double h_p = set.outer_plate.b, t_p = set.outer_plate.t;
  if (in.pattern->n_r1 <= 1) return 0;
  int failed = 0;
  double V_Ed = 0.0;
  for (int i = 0; i < f.n; ++i) V_Ed += std::sqrt(f.T_y[i] * f.T_y[i] + f.T_z[i] * f.T_z[i]);
  V_Ed /= 2;
  if (list != nullptr) {
    const double stop = 9.0;
    Set_List_Tab_Stops(2, nullptr, &stop, 1);
    Print_List_Text(list, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n"_cp, Line_Prefix);
    if (L >= 2) {
      Print_List_Text(list, "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf mm\n"_cp, Line_Prefix, h_p);
      Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
    }
    if (L >= 1)
      Print_List_Text(list, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n"_cp, Line_Prefix, V_Ed * 0.001);
  }
  FILE* shown = list != nullptr && L >= 1 ? list : nullptr;
  if (shown != nullptr) Print_List_Text(shown, "%s%s: ╬t"_cp, Line_Prefix, in.name);
  const double V_w = Calc_Plate_Shear_Resistance(h_p, 0.0, in.beam->t_w, in.beam->material.f_y, in.beam->material.f_u,
                                                 in.gamma_M0, 0.0, shown, L, "h");
  if (shown != nullptr) Print_List_Text(shown, "%sje Lasche: ╬t"_cp, Line_Prefix);
  const double V_p = Calc_Plate_Shear_Resistance(h_p, 0.0, t_p, set.outer_plate.material.f_y,
                                                 set.outer_plate.material.f_u, in.gamma_M0, 0.0, shown, L, "h");
  const double V_Rd = std::min(V_w, 2 * V_p);
  if (shown != nullptr)
    Print_List_Text(shown, "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN\n"_cp, Line_Prefix,
                    V_w * 0.001, Mult_Dot_Markup, V_p * 0.001, V_Rd * 0.001);
  if (in.run_checks) {
    if (V_Rd <= 0.001) {
      Print_Calculation_Error_Line(list, "");
      Raise_Splice_Field(&in.group->u_bolts_shear, -1.0);
      failed = 1;
    } else {
      const double U = Round_Splice_Utilisation(V_Ed / V_Rd);
      Raise_Splice_Field(&in.group->u_bolts_shear, U);
      Print_Splice_Check_Line(list, "max V╬\\Ed╬r"_cp, V_Ed * 0.001, "min V╬\\Rd╬r"_cp, V_Rd * 0.001, "kN", U);
      if (list != nullptr) Print_List_Text(list, "\n");
    }
  }
  if (list != nullptr && L >= 2) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  return failed;
}

// The bolts through the web: their forces in the group, shear, bearing and the shear at the
// middle of the pattern.
int Verify_Web_Bolts(const Web_Inputs& in) {
  static Web_Bolts f;
  f = Web_Bolts{};
  if (Web_Bolt_Forces(in, f) != 0) return 1;
  if (Web_Bolts_In_Shear(in, f) != 0) return 1;
  const int bearing_failed = Web_Bolts_In_Bearing(in, f);
  const int shear_failed = Web_Pattern_Middle_Shear(in, f);
  return bearing_failed != 0 || shear_failed != 0 ? 1 : 0;
}

}  // namespace

int Verify_Splice_Web_Plates(const Joint_Rec* joint, int side, double e_w, Section_Stress_Triple* stresses,
                             Load_Case_Result_Rec* result, FILE* list, int popup) {
  if (joint == nullptr || stresses == nullptr || result == nullptr) return 1;
  const Joint_Geometry_Rec& g = joint->geometry;
  const int s = side == 1 ? 1 : 0;
  Splice_Plate_Results_Rec& r = result->side[s].splice_plate_results;
  Web_Inputs in{};
  in.g = &g;
  in.set = &g.splice_sets[Splice_Set_Web];
  in.pattern = s == 1 ? &in.set->bolts_right : &in.set->bolts_left;
  in.beam = &g.sides[s].beam.profile;
  in.group = &r.groups[Splice_Group_Web];
  in.N = in.group->N;
  in.M = in.group->M;
  in.V = in.group->V;
  in.e_w = e_w;
  in.gamma_M0 = joint->partial_factors.gamma_M0;
  in.gamma_M2 = joint->partial_factors.gamma_M2;
  in.gamma_M3 = joint->partial_factors.gamma_M3;
  in.side = s;
  const bool flat = g.sides[0].beam.profile.profile_class == Profile_Class_Flat_Bar;
  in.name = flat ? "Träger"_cp : "Steg";
  in.list = list;
  in.level = joint->print_options.results_level;
  in.intermediate = joint->print_options.intermediate_results;
  in.sketches = in.level >= 1 && joint->print_options.sketches;
  in.additional_info = joint->print_options.additional_info;
  in.run_checks = joint->run_checks;
  const int L = in.level;
  const double h_p = in.set->outer_plate.b, t_p = in.set->outer_plate.t;
  const double N = in.N, M = in.M, V = in.V;

  if (list != nullptr) {
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0);
    if (L == 0) {
      Print_List_Text(list, "%s╬H╬_%s\n"_cp, Line_Prefix, in.name);
    } else {
      Print_List_Heading(list, List_Heading_Level, "%s", in.name);
      Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, "%sSchnittgrößen im %s:"_cp, Line_Prefix, in.name);
      Print_Forces(list, N, M, V);
      Print_List_Text(list, "%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n"_cp, Line_Prefix, 50.0);
      Add_List_Paragraph_Space(0.3);
    }
  }
  const Splice_Bolt_Pattern_Rec& b = *in.pattern;
  if (b.n_r1 < 1 || b.n_r2 < 1 || b.n_r1 * b.n_r2 > Splice_Max_Web_Bolts) {
    if (list != nullptr)
      Print_List_Text(list, "%sSchraubenbild mit %d %s %d Schrauben nicht nachweisbar %s\n"_cp, Line_Prefix, b.n_r1,
                      Mult_Dot_Markup, b.n_r2, Get_Failure_Mark());
    Raise_Splice_Field(&in.group->u_bolts_shear, -1.0);
    return 1;
  }
  if (t_p * h_p <= 0.001 || in.beam->A_vz <= 0.001) {
    Print_Data_Check_Error_Line(list, t_p * h_p <= 0.001 ? "Steglasche"_cp : "A╬\\vz╬r"_cp);
    in.group->u_stress = -1.0;
    return 1;
  }
  Web_Case kind = Web_Case::Shear;
  if (std::fabs(M) > 0.001 && (std::fabs(N) < 0.001 || std::fabs(M / N) > 0.1 * h_p))
    kind = Web_Case::Bending;
  else if (N < -0.001)
    kind = Web_Case::Compression;
  else if (N > 0.001)
    kind = Web_Case::Tension;
  const bool has_shear = std::fabs(V) > 0.001;

  // The beam web at the joint.
  if (kind != Web_Case::Shear) {
    if (list != nullptr) {
      Print_List_Text(list, "%s╬HTräger\n"_cp, Line_Prefix);
      if (L >= 2) {
        const char* word = kind == Web_Case::Bending ? "Biegung" : kind == Web_Case::Compression ? "Druck" : "Zug (Netto)";
        Print_List_Text(list, "%s╬_%s%s\n"_cp, Line_Prefix, word, has_shear ? " und Schub" : "");
        if (kind != Web_Case::Compression) Print_List_Text(list, "%sLochabzug wird berücksichtigt.\n"_cp, Line_Prefix);
      }
    }
    const Stress_Utilisations u =
        Stress_Check(in, false, std::fabs(stresses->sigma[0]), std::fabs(V) / in.beam->A_vz, in.beam->material.f_y);
    if (u.U < -0.1) {
      Print_Calculation_Error_Line(list, "");
      in.group->u_stress = -1.0;
      return 1;
    }
    in.group->u_sigma = u.U_s;
    in.group->u_tau = u.U_t;
    in.group->u_sigma_v = u.U_v;
    in.group->u_stress = u.U;
  }

  if (list != nullptr) Print_Splice_Ply_Heading(list, L, "Laschen");
  const double e_p = s == 1 ? g.splice_offset - g.splice_web_position : -g.splice_web_position;
  const double M_pp = M + e_p * N;
  in.M_b = kind == Web_Case::Bending ? M_pp : M;
  if (kind == Web_Case::Bending) {
    if (list != nullptr && L >= 1) Print_Splice_Load_Line(list, has_shear ? "Biegung und Schub" : "Biegung");
    if (list != nullptr && L >= 2) {
      Print_List_Text(list, "%sLochabzug wird berücksichtigt.\n"_cp, Line_Prefix);
      if (in.intermediate) {
        Print_List_Text(list, "%sSchnittgrößen: N = %.2lf kN"_cp, Line_Prefix, N * 0.001);
        Print_List_Text(list, ",  M = %.2lf kNm", M_pp * 1e-6);
        Print_List_Text(list, ",  V = %.2lf kN\n", V * 0.001);
      }
    }
    const double a_r = (s == 1 ? 1.0 : -1.0) * in.set->w1 / 2;
    const double M_r = M_pp + a_r * V;
    if (list != nullptr && L >= 1 && in.intermediate) {
      Print_List_Text(list, "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = "_cp, Line_Prefix, a_r);
      Print_List_Text(list, "M+a╬\\r╬r%sV"_cp, Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kNm\n", M_r * 1e-6);
    }
    if (Calc_Splice_Section_Stresses(&g, s, stresses, N / 2, M_r / 2, 1, list, L, in.intermediate) != 0) {
      if (list != nullptr)
        Print_List_Text(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
      in.group->u_plates = -1.0;
      return 1;
    }
    const Stress_Utilisations u = Stress_Check(in, true, std::fabs(stresses->sigma[0]), std::fabs(V / 2) / (t_p * h_p),
                                               in.set->outer_plate.material.f_y);
    in.group->u_plates = u.U;
    if (u.U < -0.1) return 1;
  } else {
    // The plates, then the beam web, as plates of component 9.
    static Gk9_Rec rec;
    Gk9_Init(&rec);
    rec.genormt = 0;
    rec.gamma_M0 = in.gamma_M0;
    rec.gamma_M2 = in.gamma_M2;
    rec.material = in.set->outer_plate.material;
    rec.t = t_p;
    rec.b = h_p;
    rec.l = 2 * h_p;
    rec.with_tension = N > 0.001;
    rec.with_compression = N < -0.001;
    rec.with_shear = has_shear;
    rec.section_class = 1;
    const double d0 = b.fastener.d + b.fastener.delta_d;
    const double net = h_p - b.n_r2 * d0;
    rec.b_net = rec.with_tension ? net : 0.0;
    if (list != nullptr && L >= 1)
      Print_Splice_Load_Line(list, Load_Text(rec.with_tension, rec.with_compression, has_shear, "Zug").c_str());
    bool plates_checked = true;
    if (Gk9_Check(&rec, list, in.additional_info, popup) != 0) {
      Print_Data_Check_Error_Line(list, "");
      plates_checked = false;
    }
    if (plates_checked) {
      if (in.sketches) Draw_Splice_Component_Sketch(&Gk9_Operations, 9, &rec, list);
      if (list != nullptr && L >= 2 && rec.with_tension && net > 0.1)
        Print_List_Text(list,
                        "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                        Line_Prefix, net, t_p, Mult_Dot_Markup, h_p - net);
      if (Gk9_Compute(&rec, L == 0 ? nullptr : list, L >= 2) == 0 && Ply_Utilisations(in, rec, 2.0, true) != 0) return 1;
      // The beam web as a plate, in the same record.
      rec.material = in.beam->material;
      rec.t = in.beam->t_w;
      rec.b = h_p;
      rec.l = 2 * h_p;
      rec.b_net = 0.0;
      rec.section_class = 1;
      rec.b_eff = 0.0;
      if (rec.with_compression) {
        rec.section_class = Classify_Plate_Under_Force(1, h_p, in.beam->t_w, &in.beam->material, -N, in.gamma_M0, nullptr, 0);
        if (rec.section_class < 1) rec.section_class = 1;
        if (rec.section_class == 4) rec.b_eff = h_p;
      }
      if (list != nullptr) {
        if (L < 2) {
          Print_List_Text(list, "%s╬HTräger\n"_cp, Line_Prefix);
        } else {
          Add_List_Paragraph_Space(0.3);
          Print_List_Text(list, "%s╬HTräger"_cp, Line_Prefix);
          if (std::fabs(h_p - in.beam->d_w) > 0.1)
            Print_List_Text(list, "╬r (Modellannahme: b = %.1lf mm)\n"_cp, h_p);
          else
            Print_List_Text(list, "\n");
          Print_Splice_Load_Line(list, Load_Text(rec.with_tension, rec.with_compression, has_shear, "Zug (Brutto)").c_str());
        }
      }
      if (Gk9_Check(&rec, list, in.additional_info, popup) != 0) {
        Print_Data_Check_Error_Line(list, "");
        Raise_Splice_Field(&in.group->u_plates, -1.0);
        return 1;
      }
      if (in.sketches) Draw_Splice_Component_Sketch(&Gk9_Operations, 9, &rec, list);
      if (Gk9_Compute(&rec, L == 0 ? nullptr : list, L >= 2) != 0) {
        Raise_Splice_Field(&in.group->u_plates, -1.0);
        return 1;
      }
      if (Ply_Utilisations(in, rec, 1.0, false) != 0) return 1;
    }
  }
  return Verify_Web_Bolts(in);
}
