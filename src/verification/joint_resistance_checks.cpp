#include "verification/joint_resistance_checks.h"

#include <cmath>

#include "component_method/component_state.h"
#include "component_method/joint_lever_arm.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "verification/design_forces.h"
#include "verification/local_design_forces.h"

namespace {

constexpr double Degrees = 57.29577951308232;

double Zeroed(double v) { return std::fabs(v) < 0.01 ? 0.0 : v; }

// U = E/R: no check (0) for R up to 0.001, U below 0.001 counts as 0, a U just above 1
// (below 1.001) is exactly 1.
double Ratio(double E, double R) {
  if (R <= 0.001) return 0.0;
  const double u = E / R;
  if (u < 0.001) return 0.0;
  if (u > 1.0 && u < Utilisation_Tolerance) return 1.0;
  return u;
}

// "<formula> = U  ≤  1  ok".
void Check_Line(FILE* list, const char* formula, double u) {
  Print_List_Text(list, "%s%s = %.3lf  %s  1  %s\n", Line_Prefix, formula, u, Get_Utilisation_Relation(u),
                  Get_Utilisation_Mark(u));
}

void Tab_Stops(double a, double b, int count) {
  const double stops[2] = {a, b};
  Set_List_Tab_Stops(2, nullptr, stops, count);
}

struct Values {
  double N_b_Ed = 0, M_d = 0, M_p = 0, N_Ed = 0, V_Ed = 0, N_b = 0, V_cw = 0, V_bw = 0, z_bu = 0;
  double N_pl = 0, limit = 0, M_Ed = 0;
};

void Print_Design_Values(FILE* list, int level, const Joint_Check_Input_Rec* in, const Joint_Side_Result_Rec* b,
                         const Values& v) {
  const char* label = in->label != nullptr ? in->label : "Träger"_cp;
  const double N_d = b->connection_forces[0];
  const double aN = std::fabs(v.N_b_Ed);
  auto Label = [&](const char* text) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (level >= 1) Print_List_Text(list, "%s", text);
  };
  auto Explain = [&](const char* text) {
    if (level >= 2) Print_List_Text(list, "%s%s\n", Line_Prefix, text);
  };
  if (aN > 0.001 && v.limit > 0.001) {
    Label("Normalkraft: ╬t"_cp);
    Print_List_Text(list, "N╬\\b,Ed╬r"_cp);
    if (level >= 1) {
      if (std::fabs(in->alpha) > 0.1)
        Print_List_Text(list, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
      else
        Print_List_Text(list, " = |N╬\\d╬r|"_cp);
    }
    Print_List_Text(list, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r"_cp, aN * 0.001, Relation_Symbol_Le(aN, v.limit), Mult_Dot_Markup);
    if (level >= 1) Print_List_Text(list, " = %.2lf kN", v.limit * 0.001);
    if (std::fabs(v.M_d) > 0.001) {
      if (v.N_b_Ed > v.limit + 0.001)
        Print_List_Text(list, "  ê  Biege-/Drucktragfähigkeit"_cp);
      else if (v.N_b_Ed < -(v.limit + 0.001))
        Print_List_Text(list, "  ê  Biege-/Zugtragfähigkeit"_cp);
      else
        Print_List_Text(list, "  ê  Biegetragfähigkeit"_cp);
    }
    Print_List_Text(list, "\n");
    if (level >= 2)
      Print_List_Text(list, "%s╬Sbzgl. der %sachse╬r╬t  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n"_cp,
                      Line_Prefix, label, Mult_Dot_Markup, v.N_pl * 0.001);
  }
  if (aN > v.limit + 0.001 && v.N_Ed > 0.001) {
    Label("Normalkraft: ╬t"_cp);
    Print_List_Text(list, "N╬\\Ed╬r = |N╬\\d╬r| = %.2lf kN\n"_cp, std::fabs(N_d) * 0.001);
    Explain("╬Ssenkr. z. Anschlussebene"_cp);
  }
  if (v.M_Ed > 0.001 && std::fabs(v.M_Ed - v.M_d) <= 0.001) {
    Label("Biegemoment: ╬t"_cp);
    Print_List_Text(list, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n"_cp, v.M_Ed * 1e-6);
    Explain("╬Ssenkr. z. Anschlussebene"_cp);
  } else if (v.M_Ed > 0.001) {
    Label("Biegemoment: ╬t"_cp);
    Print_List_Text(list, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm,  z╬\\bu╬r = %.1lf mm\n"_cp, Mult_Dot_Markup,
                    v.M_Ed * 1e-6, v.z_bu);
    Explain("╬Sbzgl. des Druckpunkts"_cp);
  }
  if (v.V_Ed > 0.001) {
    Label("Querkraft: ╬t"_cp);
    Print_List_Text(list, "V╬\\Ed╬r = |V╬\\d╬r| = %.2lf kN\n"_cp, v.V_Ed * 0.001);
    Explain("╬Sparal. z. Anschlussebene"_cp);
  }
  if (v.N_b > 0.001) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (level >= 1) Print_List_Text(list, "Normalkraft im %sflansch: ╬t"_cp, label);
    Print_List_Text(list, "N╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n"_cp, v.N_b * 0.001);
  }
  if (v.V_cw > 0.001) {
    if (level == 0) {
      Print_List_Text(list, "%sV╬\\c,w,Ed╬r = %.2lf kN\n"_cp, Line_Prefix, v.V_cw * 0.001);
    } else {
      Print_List_Text(list, "%sSchubkraft: ╬t"_cp, Line_Prefix);
      if (in->geometry != nullptr && in->result != nullptr)
        Calc_Column_Web_Shear_Force(in->geometry, in->side, in->result, list, 1);
      else
        Print_List_Text(list, "V╬\\c,w,Ed╬r = %.2lf kN\n"_cp, v.V_cw * 0.001);
      Explain("╬Sim Stützensteg"_cp);
    }
  }
  if (v.V_bw > 0.001) {
    Label("Schubkraft: ╬t"_cp);
    Print_List_Text(list, "V╬\\b,w,Ed╬r = %.2lf kN\n"_cp, v.V_bw * 0.001);
    Explain("╬Sim Trägersteg"_cp);
  }
  if (level >= 1) Add_List_Paragraph_Space(0.3);
}

// Step 4.8: the shear resistance of the shear rows reduced for their tension. Returns the
// new U_v, or the unreduced one when the reduced V_j,Rd is 0. printed tells whether the
// reduced check line was written.
double Reduce_Bolt_Shear(const Joint_Check_Input_Rec* in, Joint_Side_Result_Rec* b, double V_Ed, FILE* list, int level,
                         bool* printed) {
  const int n = in->n_rows < 0 ? 0 : (in->n_rows > Max_Bolt_Rows ? Max_Bolt_Rows : in->n_rows);
  int first = n - b->model_rows;
  if (first < 0) first = 0;
  double sum_v = 0.0, sum_tr = 0.0;
  for (int i = 0; i < n; ++i) sum_v += b->f_v_rd[i];
  for (int i = first; i < n; ++i) sum_tr += b->f_tr_rd[i];
  if (!(sum_v > 0.001 && sum_tr > 0.001)) return b->u_v;
  const double u_m = b->u_m;
  const double sum_t = b->gk10.F_t_Rd_row_bolts;
  if (list != nullptr) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (level >= 2) Print_List_Text(list, "╬H"_cp);
    Print_List_Text(list, "Abscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit"_cp,
                    100.0 * u_m);
    if (level >= 2) {
      Print_List_Text(list, "\n");
      Tab_Stops(7.0, 32.0, 2);
    }
  }
  for (int i = 0; i < n; ++i) b->f_vr_rd[i] = b->f_v_rd[i];
  double V_j = 0.0;
  for (int i = first; i < n; ++i) {
    if (b->f_vr_rd[i] > 0.001 && sum_t > 0.001) {
      const double r = u_m * b->f_tr_rd[i] / (1.4 * sum_t);
      const double f_v = r > 1.0 ? 0.0 : 1.0 - r;
      b->f_vr_rd[i] = f_v * b->f_vr_rd[i];
      if (list != nullptr && level >= 2) {
        Print_List_Text(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN"_cp, Line_Prefix, i + 1,
                        Mult_Dot_Markup, b->f_v_rd[i] * 0.001, b->f_vr_rd[i] * 0.001);
        Print_List_Text(list, "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n"_cp, u_m, Mult_Dot_Markup,
                        Mult_Dot_Markup, f_v);
      }
    }
    V_j += b->f_vr_rd[i];
  }
  b->shear_resistance = V_j;
  if (list != nullptr) {
    if (level <= 1)
      Print_List_Text(list, " V╬\\j,Rd╬r"_cp);
    else
      Print_List_Text(list, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r"_cp, Line_Prefix);
    Print_List_Text(list, " = %.1lf kN\n", V_j * 0.001);
  }
  if (V_j > 0.001) {
    const double u = Ratio(V_Ed, V_j);
    if (list != nullptr) Check_Line(list, "V╬\\Ed╬r/V╬\\j,Rd╬r"_cp, u);
    *printed = true;
    return u;
  }
  return b->u_v;
}

void Merge_Maxima(Joint_Side_Result_Rec* b, double* combination, uint32_t* bits) {
  for (double u : {b->u_m, b->u_wp, b->u_pl, b->u_ep, b->u_cf, b->u_v, b->u_v2, b->gk15.u_tt, b->gk15.u_ts}) {
    if (u < -0.001) *bits |= Joint_Check_Failed_Bit;
    Merge_Utilisation(&b->utilisation, u);
  }
  if (combination != nullptr) Merge_Utilisation(combination, b->utilisation);
}

// 2. Design values at the connection: the beam's normal force along its axis, the moment about
// the compression point and the shear forces of column web, beam and end plate.
Values Design_Values_Of(const Joint_Check_Input_Rec* in, const Joint_Side_Result_Rec* b) {
  Values v;
  const double alpha = in->alpha / Degrees;
  v.z_bu = in->z_bu;
  if (in->connection_kind == Connection_End_Plate) v.z_bu -= std::tan(alpha) * in->t_p;
  const double N_d = b->connection_forces[0], V_d = b->connection_forces[2];
  v.M_d = Zeroed(b->connection_forces[1]);
  v.N_b_Ed = Zeroed(N_d * std::cos(alpha) + V_d * std::sin(alpha));
  v.M_p = Zeroed(b->connection_forces[1] - N_d * v.z_bu);
  v.N_Ed = Zeroed(std::fabs(N_d));
  v.V_Ed = in->include_shear ? Zeroed(std::fabs(V_d)) : 0.0;
  v.N_b = in->connection_kind == Connection_Flange_Cleats ? Zeroed(std::fmax(b->flange_force_t, b->flange_force_c)) : 0.0;
  v.V_cw = b->v_wp_rd > 0.01 ? Zeroed(std::fabs(in->V_c_w_Ed)) : 0.0;
  v.V_bw = Zeroed(std::fabs(b->web_shear));
  return v;
}

bool Nothing_To_Check(const Values& v) {
  return std::fabs(v.M_p) <= 0.001 && v.N_Ed <= 0.001 && v.V_Ed <= 0.001 && v.N_b <= 0.001 && v.V_cw <= 0.001 &&
         v.V_bw <= 0.001;
}

void Print_Check_Heading(FILE* list, int level) {
  End_List_Paragraph(list);
  Print_List_Heading(list, List_Heading_Level, "%s",
                     level <= 0 ? "Nachweis der Anschlusstragfähigkeit"_cp
                                : "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode"_cp);
  if (level >= 1) Add_List_Paragraph_Space(0.3);
  Tab_Stops(13.0, 0.0, 1);
}

// 3. The interaction of the resistance assembly has stored U_m: its resultants, the column web
// shear and the check line.
void Print_MNV_Result(const Joint_Check_Input_Rec* in, const Joint_Side_Result_Rec* b, const Values& v, FILE* list,
                      int level) {
  if (level >= 2) {
    // Both flanges in compression: no tension resultant, and so no position of it.
    Print_List_Text(list, "%sresultierende Zugkraft F╬\\t,Rd╬r = %.1lf kN"_cp, Line_Prefix, b->mnv_f_t_rd * 0.001);
    if (b->mnv_f_t_rd > 0.001) Print_List_Text(list, "  bei  h╬\\t╬r = %.1lf mm"_cp, b->mnv_h_t);
    Print_List_Text(list, "\n");
    Print_List_Text(list, "%sresultierende Druckkraft F╬\\c,Rd╬r = %.1lf kN"_cp, Line_Prefix, b->mnv_f_c_rd * 0.001);
    if (std::fabs(b->mnv_h_c) > 0.1) Print_List_Text(list, "  bei  h╬\\c╬r = %.1lf mm"_cp, b->mnv_h_c);
    Print_List_Text(list, "\n");
  }
  if (level >= 1) {
    if (v.V_cw > 0.001) {
      Print_List_Text(list, "%s", Line_Prefix);
      Print_List_Text(list, "%sSchubkraft: "_cp, Line_Prefix);
      if (in->geometry != nullptr && in->result != nullptr)
        Calc_Column_Web_Shear_Force(in->geometry, in->side, in->result, list, 1);
      else
        Print_List_Text(list, "V╬\\c,w,Ed╬r = %.2lf kN\n"_cp, v.V_cw * 0.001);
      if (level >= 2) Print_List_Text(list, "%s╬Sim Stützensteg\n"_cp, Line_Prefix);
    }
    if (level >= 2) {
      Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n"_cp, Line_Prefix);
    }
  } else if (v.V_cw > 0.001) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "%sV╬\\c,w,Ed╬r = %.2lf kN\n"_cp, Line_Prefix, v.V_cw * 0.001);
  }
  Check_Line(list, "U╬\\MNV╬r"_cp, b->u_m);
}

// 4.1–4.2 The moment and the 5 % limit of N_pl,Rd; a side loaded in tension or compression
// only takes the moment when its state allows it.
void Moment_Design_Value(const Joint_Check_Input_Rec* in, const Joint_Side_Result_Rec* b, Values* v) {
  v->N_pl = std::fabs(v->N_b_Ed) > 0.001 && in->gamma_M0 > 0.0 ? in->A * in->f_y / in->gamma_M0 : 0.0;
  v->limit = 0.05 * v->N_pl;
  if (b->load_state == 2) {
    v->M_Ed = in->tension_state_flag ? v->M_d : 0.0;
    v->limit = 0.0;
  } else if (b->load_state == 1) {
    v->M_Ed = in->compression_state_flag ? v->M_d : 0.0;
    v->limit = 0.0;
  } else {
    v->M_Ed = std::fabs(v->N_b_Ed) <= v->limit + 0.001 ? v->M_p : v->M_d;
  }
  if (v->M_Ed < 0.001) v->M_Ed = 0.0;
}

// 4.5–4.6 Bending and axial force: the sum of their utilisations when both act, else the one
// that acts.
void Check_Bending_And_Axial(Joint_Side_Result_Rec* b, const Values& v, double N_d, FILE* list, int level) {
  const double U_M = Ratio(v.M_Ed, b->m_j_rd);
  const double U_Nt = N_d < -0.001 ? Ratio(v.N_Ed, b->n_j_t_rd) : 0.0;
  const double U_Nc = N_d > 0.001 ? Ratio(v.N_Ed, b->n_j_c_rd) : 0.0;
  auto Sum_Line = [&](const char* formula, double a, double m) {
    if (list == nullptr) return;
    Print_List_Text(list, "%s%s = %.3lf + %.3lf = %.3lf  %s  1  %s\n", Line_Prefix, formula, a, m, b->u_m,
                    Get_Utilisation_Relation(b->u_m), Get_Utilisation_Mark(b->u_m));
  };
  auto Heading = [&](const char* heading) {
    if (list != nullptr && level >= 2) Print_List_Text(list, "%s%s\n", Line_Prefix, heading);
  };
  if (U_M > 0.001 && U_Nt > 0.001) {
    b->u_m = Tolerated_Utilisation(U_Nt + U_M);
    Heading("╬HBiege-/Zugtragfähigkeit"_cp);
    Sum_Line("N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r"_cp, U_Nt, U_M);
  } else if (U_M > 0.001 && U_Nc > 0.001) {
    b->u_m = Tolerated_Utilisation(U_Nc + U_M);
    Heading("╬HBiege-/Drucktragfähigkeit"_cp);
    Sum_Line("N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r"_cp, U_Nc, U_M);
  } else if (U_M > 0.001) {
    b->u_m = U_M;
    Heading("╬HBiegetragfähigkeit"_cp);
    if (list != nullptr) Check_Line(list, "M╬\\Ed╬r/M╬\\j,Rd╬r"_cp, U_M);
  } else if (U_Nc > 0.001) {
    b->u_m = U_Nc;
    Heading("╬HDrucktragfähigkeit"_cp);
    if (list != nullptr) Check_Line(list, "N╬\\Ed╬r/N╬\\j,c,Rd╬r"_cp, U_Nc);
  } else if (U_Nt > 0.001) {
    b->u_m = U_Nt;
    Heading("╬HZugtragfähigkeit"_cp);
    if (list != nullptr) Check_Line(list, "N╬\\Ed╬r/N╬\\j,t,Rd╬r"_cp, U_Nt);
  }
}

// 4.7–4.8 Shear and bearing of the bolts, at an end plate with the shear rows' resistance
// reduced for tension while bending leaves room for it.
void Check_Bolt_Shear(const Joint_Check_Input_Rec* in, Joint_Side_Result_Rec* b, const Values& v, FILE* list, int level,
                      uint32_t* bits) {
  const bool reduce = in->connection_kind == Connection_End_Plate && !in->simplified_shear && b->u_m < 0.901;
  if (v.V_Ed > 0.001 && b->shear_resistance <= 0.001 && in->component_scope == 0 &&
      in->connection_kind != Connection_Welded) {
    // A bolted side under shear without any bolt shear resistance is not verified.
    b->u_v = -1.0;
    *bits |= Joint_Check_Failed_Bit;
    if (list != nullptr) Print_Failure_Line(list, "╬HAbscher-/Lochleibungstragfähigkeit nicht vorhanden"_cp);
    return;
  }
  const double u_v = Ratio(v.V_Ed, b->shear_resistance);
  if (u_v > 0.001) b->u_v = u_v;
  bool printed = false;
  const bool reduced = reduce && u_v > 0.001;
  if (list != nullptr && (level >= 2 || (u_v > 0.001 && !reduced))) {
    if (level >= 2) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (in->connection_kind == Connection_Flange_Cleats)
        Print_List_Text(list, "╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n"_cp);
      else
        Print_List_Text(list, "╬HAbscher-/Lochleibungstragfähigkeit bei 100%%-iger Ausnutzung der Biegetragfähigkeit\n"_cp);
    }
    if (u_v > 0.001) Check_Line(list, "V╬\\Ed╬r/V╬\\j,Rd╬r"_cp, u_v);
  }
  // 4.8 The shear resistance of the shear rows reduced for tension.
  if (reduced) {
    const double u = Reduce_Bolt_Shear(in, b, v.V_Ed, list, level, &printed);
    b->u_v = u;
    if (list != nullptr && !printed && level <= 1) Check_Line(list, "V╬\\Ed╬r/V╬\\j,Rd╬r"_cp, u);
  }
}

// 4.1–4.8 Without the interaction: the design values' printout, bending and axial force, then
// the bolts' shear. false when a resistance the forces need is missing (a failure).
bool Check_Without_Interaction(const Joint_Check_Input_Rec* in, Joint_Side_Result_Rec* b, Values* v, FILE* list,
                               int level, uint32_t* bits) {
  const double N_d = b->connection_forces[0];
  Moment_Design_Value(in, b, v);
  // 4.3
  if (list != nullptr) Print_Design_Values(list, level, in, b, *v);
  // 4.4 The normal force is neglected below 5 % of N_pl,Rd.
  if (b->m_j_rd >= 0.001 && std::fabs(v->N_b_Ed) < v->limit + 0.001) v->N_Ed = 0.0;
  const bool missing = (b->m_j_rd < 0.001 && v->M_Ed > 0.001) || (N_d < -0.001 && b->n_j_t_rd < 0.001) ||
                       (N_d > 0.001 && b->n_j_c_rd < 0.001);
  if (missing) {
    b->u_m = -1.0;
    *bits |= Joint_Check_Failed_Bit;
    if (list != nullptr) {
      Print_Failure_Line(list, "╬HTragfähigkeit nicht vorhanden"_cp);
      Add_List_Paragraph_Space(0.3);
    }
    return false;
  }
  Check_Bending_And_Axial(b, *v, N_d, list, level);
  Check_Bolt_Shear(in, b, *v, list, level, bits);
  return true;
}

// 4.9 The remaining shear checks: column flange at the cleats, column web panel, beam web, end
// plate and column flange.
void Remaining_Shear_Checks(const Joint_Check_Input_Rec* in, Joint_Side_Result_Rec* b, const Values& v, FILE* list,
                            int level) {
  const char* label = in->label != nullptr ? in->label : "Träger"_cp;
  struct Shear {
    double* u;
    double E, R;
    const char* heading;
    const char* formula;
    bool labelled;
  } checks[] = {
      {&b->u_v2, v.N_b, b->v_j_b_rd, "╬HAbscher-/Lochleibungstragfähigkeit am %sflansch\n"_cp, "N╬\\b,Ed╬r/V╬\\j,b,Rd╬r"_cp, true},
      {&b->u_wp, v.V_cw, b->v_wp_rd, "╬HSchubtragfähigkeit des Stützenstegs\n"_cp, "V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r"_cp, false},
      {&b->u_pl, v.V_Ed, b->v_pl_rd, "╬HSchubtragfähigkeit des %sstegs\n"_cp, "V╬\\Ed╬r/V╬\\pl,Rd╬r"_cp, true},
      {&b->u_ep, v.V_bw, b->v_ep_rd, "╬HSchubtragfähigkeit des Stirnblechs\n"_cp, "V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r"_cp, false},
      {&b->u_cf, v.V_bw, b->v_cf_rd, "╬HSchubtragfähigkeit des Stützenflanschs\n"_cp, "V╬\\b,w,Ed╬r/V╬\\cf,Rd╬r"_cp, false},
  };
  for (const Shear& c : checks) {
    const double u = Ratio(c.E, c.R);
    if (u <= 0.001) continue;
    *c.u = u;
    if (list == nullptr) continue;
    if (level >= 2) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (c.labelled)
        Print_List_Text(list, c.heading, label);
      else
        Print_List_Text(list, "%s", c.heading);
    }
    Check_Line(list, c.formula, u);
  }
  if (list != nullptr) Add_List_Paragraph_Space(0.3);
}

}  // namespace

uint32_t Check_Joint_Side_Resistance(const Joint_Check_Input_Rec* in, Joint_Side_Result_Rec* b, double* combination,
                                     FILE* list, int level) {
  if (in == nullptr || b == nullptr) return 0;
  uint32_t bits = 0;
  // 1. Gate.
  if (!in->component_method || in->component_scope == 2) return 0;
  if (in->kind == Joint_Kind_Beam_Splice && in->connection_kind == Connection_Welded) return 0;
  // The interaction's utilisation stands where it was formed; after a failed interaction the
  // side was assembled without it and is checked on those resistances.
  const double* F = b->connection_forces;
  const bool unloaded = std::fabs(F[0]) < 0.01 && std::fabs(F[1]) < 0.01 && std::fabs(F[2]) < 0.01;
  const bool mnv = in->connection_kind == Connection_End_Plate && in->mnv_option && (b->u_m > 0.001 || unloaded);

  Values v = Design_Values_Of(in, b);
  if (Nothing_To_Check(v)) return 0;
  if (list != nullptr) Print_Check_Heading(list, level);
  if (mnv) {
    if (list != nullptr) Print_MNV_Result(in, b, v, list, level);
  } else if (!Check_Without_Interaction(in, b, &v, list, level, &bits)) {
    Merge_Maxima(b, combination, &bits);
    return bits;
  }
  Remaining_Shear_Checks(in, b, v, list, level);
  // 5. Maxima.
  Merge_Maxima(b, combination, &bits);
  return bits;
}

uint32_t Verify_Joint_Resistance(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, const char* label, FILE* list,
                                 int level) {
  if (joint == nullptr || result == nullptr) return 0;
  const int s = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* b = &result->side[s];
  const Joint_Geometry_Rec& g = joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  Joint_Check_Input_Rec in{};
  in.kind = g.kind;
  in.connection_kind = js.connection_kind;
  in.component_method = joint->use_component_method;
  in.include_shear = joint->include_shear;
  in.simplified_shear = g.simplified_shear;
  in.mnv_option = g.use_mnv_interaction;
  in.component_scope = joint->component_scope;
  in.tension_state_flag = Tension_State_Flag;
  in.compression_state_flag = Compression_State_Flag;
  in.n_rows = js.n_bolt_rows;
  in.gamma_M0 = joint->partial_factors.gamma_M0;
  const Steel_Profile_Rec* section = Get_Model_Beam_Profile(b);
  in.A = section->A;
  in.f_y = Calc_Section_Yield_Strength(joint, section);
  in.alpha = b->beam_member.mean_slope;
  in.t_p = js.end_plate.t;
  double d_t = 0.0, d_c = 0.0;
  Calc_Joint_Lever_Arm(&g, s, b, &d_t, &d_c, nullptr, 0);
  in.z_bu = d_c;
  in.V_c_w_Ed = b->v_wp_rd > 0.01 ? Calc_Column_Web_Shear_Force(&g, s, result, nullptr, 0) : 0.0;
  in.geometry = &g;
  in.side = s;
  in.result = result;
  in.label = label;
  return Check_Joint_Side_Resistance(&in, b, &result->utilisation, list, level);
}
