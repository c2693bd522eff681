#include "component_method/rotational_stiffness.h"

#include <algorithm>
#include <cmath>

#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "components/component_calculations.h"
#include "components/component_table.h"
#include "elements/fastener_record.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

constexpr double Eps = 0.001;
constexpr double Default_E = 210000.0;

bool Finite(double k) { return k < Infinite_Stiffness * 0.5; }
double Inverse(double k) { return Finite(k) && k > Eps ? 1.0 / k : 0.0; }

const Joint_Side_Rec* Side(const Joint_Geometry_Rec* g, int side) { return &g->sides[side == 1 ? 1 : 0]; }

int Rows(const Joint_Geometry_Rec* g, const Joint_Side_Result_Rec* b) { return Get_Model_Tension_Rows(g, b); }

void K_Line(FILE* list, int detail, int k, double value) {
  if (!list || detail < 1) return;
  if (detail >= 2) Print_List_Text(list, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Line_Prefix, k);
  if (Finite(value))
    Print_List_Text(list, "%sk%s%d%s = %.2lf mm\n", Line_Prefix, Sub, k, Reset, value);
  else
    Print_List_Text(list, "%sk%s%d%s = %s\n", Line_Prefix, Sub, k, Reset, Sym::Infinity);
}

double Error(FILE* list, int k, const char* what) {
  if (list)
    Print_List_Text(list, "%s%s: Fehler bei der Bestimmung des Steifigkeitskoeffizienten k%s%d%s!\n", Line_Prefix, what, Sub,
                    k, Reset);
  return -1.0;
}

// t_wc with web plates counted as 1 + 0.5·n_s.
double Web_Thickness(const Joint_Geometry_Rec* g) { return g->column.t_w * (1.0 + 0.5 * std::max(0, g->n_web_plates)); }

double T_Stub_K(double l_eff, double alpha, double t, double m) {
  if (m <= Eps) return 0.0;  // no lever: no stiffness from this row (and no division by 0)
  return 0.9 * (1.0 - alpha) * l_eff * t * t * t / (m * m * m);
}

}  // namespace

double Calc_Component_Stiffness_Coefficient(const Joint_Geometry_Rec* g, int side, int row, int component,
                                            const Joint_Side_Result_Rec* b, FILE* list, int detail) {
  if (!g || !b) return -1.0;
  if (!Is_Component_Computed(b, component)) return Infinite_Stiffness;
  const Joint_Side_Rec* s = Side(g, side);
  const bool bolted = s->connection_kind != Connection_Welded;
  const bool stiffened = g->column_stiffeners > 0;
  const int r = std::clamp(row, 0, Max_Bolt_Rows - 1);
  const double d_c = g->column.d_w;
  double k = Infinite_Stiffness;
  switch (component) {
    case 1: {
      if (stiffened && g->diagonal_stiffeners) break;
      if (b->transfer.beta < Eps) break;  // M_1 = M_2: the panel carries no shear
      const double z = Calc_Joint_Lever_Arm(g, side, b, nullptr, nullptr, nullptr, 0);
      if (z < Eps) return Error(list, 1, "z");
      const double A_vc = Calc_Column_Web_Shear_Area(g->column.A_vz, g->n_web_plates, g->web_plate.b, g->web_plate.t,
                                                     g->column.t_w, nullptr, 0);
      k = 0.38 * A_vc / (b->transfer.beta * z);
      break;
    }
    case 2:
      if (stiffened) break;
      if (d_c < Eps) return Error(list, 2, "d_c");
      k = 0.7 * b->gk2.b_eff_c_wc * Web_Thickness(g) / d_c;
      break;
    case 3: {
      double b_eff;
      if (bolted) {
        if (b->bolts_per_tension_row[r] < 1) return 0.0;
        b_eff = b->gk4.l_eff_cf[r];
      } else {
        if (stiffened) break;
        b_eff = b->gk3.b_eff_t_wc_welded;
      }
      if (d_c < Eps) return Error(list, 3, "d_c");
      k = 0.7 * b_eff * Web_Thickness(g) / d_c;
      break;
    }
    case 4:
      if (b->bolts_per_tension_row[r] < 1) return 0.0;
      k = T_Stub_K(b->gk4.l_eff_cf[r], b->gk4.alpha_cf[r], g->column.t_fu, b->gk4.m_cf[r]);
      break;
    case 5:
      if (b->bolts_per_tension_row[r] < 1) return 0.0;
      k = T_Stub_K(b->gk5.l_eff_ep[r], b->gk5.alpha_ep[r], s->end_plate.t, b->gk5.m_ep[r]);
      break;
    case 10: {
      const double factor = (s->bolts.preloaded && s->friction_class > 0) ? 10.0 : 1.6;
      double t = g->kind == Joint_Kind_Beam_Splice ? Side(g, side == 1 ? 0 : 1)->end_plate.t : g->column.t_fu;
      t += s->connection_kind == Connection_Flange_Cleats ? s->flange_cleat.t_fo : s->end_plate.t;
      if (s->backing_plate) t += s->filler_plate.t;
      if (s->n_separation_layers > 0) t += s->separation_layer.t;
      const double L_b = Calc_Bolt_Elongation_Length(&s->bolts, t, nullptr, 0);
      if (L_b < Eps) return Error(list, 10, "L_b");
      k = factor * s->bolts.A_s / L_b;
      break;
    }
    case 15: {
      const double E_p = s->end_plate.material.E > Eps ? s->end_plate.material.E : Default_E;
      const double t_e = s->separation_layer.t;
      if (t_e < Eps) return Error(list, 15, "t_e");
      k = b->gk15.A_eff_layer * s->separation_layer.material.E / (t_e * E_p);
      break;
    }
    default:
      break;
  }
  K_Line(list, detail, component, k);
  return k;
}

double Calc_Row_Effective_Stiffness(const Joint_Geometry_Rec* g, int side, int row, const Joint_Side_Result_Rec* b,
                                    FILE* list, int detail) {
  if (!g || !b || Side(g, side)->connection_kind != Connection_End_Plate) return 0.0;
  const int r = std::clamp(row, 0, Max_Bolt_Rows - 1);
  if (b->bolts_per_tension_row[r] == 0) {
    if (list && detail >= 2) Print_List_Text(list, "%sSchraubenreihe %d nicht aktiv\n", Line_Prefix, r + 1);
    return 0.0;
  }
  double sum = 0.0;
  if (g->kind != Joint_Kind_Beam_Splice) {
    for (int c : {3, 4, 5, 10}) {
      const double k = Calc_Component_Stiffness_Coefficient(g, side, r, c, b, list, detail - 1);
      if (k <= Eps) {
        if (list) Print_List_Text(list, "%s%s k%seff,%d%s = ???\n", Line_Prefix, Sym::Arrow, Sub, r + 1, Reset);
        return -1.0;
      }
      sum += Inverse(k);
    }
    if (sum <= Eps) return Infinite_Stiffness;
  } else {
    const double k5 = Calc_Component_Stiffness_Coefficient(g, side, r, 5, b, list, detail - 1);
    const double k10 = Calc_Component_Stiffness_Coefficient(g, side, r, 10, b, list, detail - 1);
    if (k5 < -Eps || k10 < -Eps) return -1.0;
    sum = 2.0 * Inverse(k5) + Inverse(k10);
    if (Side(g, side)->n_separation_layers > 0) {
      const double k15 = Calc_Component_Stiffness_Coefficient(g, side, r, 15, b, list, detail - 1);
      if (k15 > Eps && Finite(k15)) sum += 1.0 / k15;
    }
    if (sum <= 1e-8) return Infinite_Stiffness;
  }
  const double k = 1.0 / sum;
  if (list && detail >= 1)
    Print_List_Text(list, "%s%s k%seff,%d%s = 1/%s(1/k%si,r%s) = %.3lf mm\n", Line_Prefix, Sym::Arrow, Sub, r + 1, Reset, Sym::Sum,
                    Sub, Reset, k);
  return k;
}

double Calc_Equivalent_Lever_Arm(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b, FILE* list,
                                 int detail) {
  if (!g || !b || Side(g, side)->connection_kind != Connection_End_Plate) return 0.0;
  const int n = Rows(g, b);
  double s1 = 0.0, s2 = 0.0;
  for (int r = 0; r < n; ++r) {
    const double k = Calc_Row_Effective_Stiffness(g, side, r, b, detail >= 2 ? list : nullptr, detail - 1);
    if (!Finite(k)) continue;
    if (k < -Eps) return -1.0;
    const double h = b->row_positions[r];
    s1 += k * h;
    s2 += k * h * h;
  }
  const double z = s1 > Eps ? s2 / s1 : -1.0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%säquivalenter innerer Hebelarm: z%seq%s = %s(k%seff,r%s%sh%sr%s%s)/%s(k%seff,r%s%sh%sr%s)"_cp,
                    Line_Prefix, Sub, Reset, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sym::Squared, Sym::Sum, Sub,
                    Reset, Mult_Dot_Markup, Sub, Reset);
    if (z > 0) Print_List_Text(list, " = %.1lf mm\n", z);
    else Print_List_Text(list, " = ???\n");
  }
  return z;
}

double Calc_Equivalent_Stiffness(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b, FILE* list,
                                 int detail) {
  if (!g || !b || Side(g, side)->connection_kind != Connection_End_Plate) return 0.0;
  const int n = Rows(g, b);
  double sum = 0.0;
  for (int r = 0; r < n; ++r) {
    const double k = Calc_Row_Effective_Stiffness(g, side, r, b, nullptr, 0);
    if (k < -Eps) {
      sum = 0.0;
      break;
    }
    if (Finite(k)) sum += k * b->row_positions[r];
  }
  const double z = Calc_Equivalent_Lever_Arm(g, side, b, nullptr, 0);
  if (z <= Eps) {
    if (list) Print_List_Text(list, "%sk%seq%s nicht ermittelbar %s\n", Line_Prefix, Sub, Reset, Get_Failure_Mark());
    return 0.0;
  }
  const double k_eq = sum / z;
  if (list && detail >= 1)
    Print_List_Text(list, "%sk%seq%s = %s(k%seff,r%s%sh%sr%s)/z%seq%s = %.3lf mm\n", Line_Prefix, Sub, Reset, Sym::Sum, Sub, Reset,
                    Mult_Dot_Markup, Sub, Reset, Sub, Reset, k_eq);
  return k_eq;
}

int Calc_Joint_Rotational_Stiffness(const Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                                    int detail) {
  if (!joint || !results) return 0;
  const Joint_Geometry_Rec* g = &joint->geometry;
  const Joint_Side_Rec* s = Side(g, side);
  Joint_Side_Result_Rec* b = &results->side[side == 1 ? 1 : 0];
  if (b->load_state != 0) {
    if (list)
      Print_List_Text(list, "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n"_cp,
                      Line_Prefix, Get_Warning_Mark());
    return 0;
  }
  if (s->n_separation_layers > 0) {
    if (list)
      Print_List_Text(list, "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht ermittelt %s\n"_cp,
                      Line_Prefix, Get_Warning_Mark());
    return 0;
  }
  double d_c = 0.0;
  const double z_arm = Calc_Joint_Lever_Arm(g, side, b, nullptr, &d_c, nullptr, 0);
  const double theta = b->beam_angle * M_PI / 180.0;
  const double e = s->connection_kind == Connection_End_Plate ? d_c - std::tan(theta) * s->end_plate.t : d_c;
  const double N_d = b->connection_forces[0], M_d = b->connection_forces[1];
  double M_Ed = std::fabs(M_d - e * N_d);
  const double dM = std::fabs(M_d - b->beam_forces_2[1]);
  if (M_Ed < 100000.00000000001) M_Ed = 0.0;
  FILE* d = detail > 0 ? list : nullptr;
  if (d) Print_List_Text(d, "%s%sSteifigkeitskoeffizienten%s\n", Line_Prefix, Emphasis, Reset);
  // Σ(1/k_i) of the connection kind; k1 only when the panel carries a moment difference.
  double sum = 0.0;
  auto add = [&](int component, int row) {
    const double k = Calc_Component_Stiffness_Coefficient(g, side, row, component, b, d, detail);
    if (k <= Eps) return false;
    sum += Inverse(k);
    return true;
  };
  bool ok = true;
  const int n = Rows(g, b);
  if (dM > Eps && g->kind != Joint_Kind_Beam_Splice) ok = add(1, 0);
  if (s->connection_kind == Connection_Welded) {
    ok = ok && add(2, 0) && add(3, 0);
  } else if (s->connection_kind == Connection_End_Plate) {
    if (g->kind != Joint_Kind_Beam_Splice) ok = ok && add(2, 0);
    if (n <= 1 && g->kind != Joint_Kind_Beam_Splice) {
      ok = ok && add(3, 0) && add(4, 0) && add(5, 0) && add(10, 0);
    } else {
      const double k_eq = Calc_Equivalent_Stiffness(g, side, b, d, detail);
      if (k_eq <= Eps || !Finite(k_eq)) ok = false;
      else sum += 1.0 / k_eq;
    }
  } else {
    ok = false;  // flange cleats and other kinds: no coefficient set here
  }
  if (!ok) {
    if (list) Print_Calculation_Error_Line(list, "der Steifigkeitskoeffizienten");
    return 1;
  }
  if (d && detail >= 2) Print_List_Text(d, "%sSumme der Steifigkeitskoeffizienten %s(1/k%si%s) = %.3lf\n", Line_Prefix, Sym::Sum, Sub, Reset, sum);
  if (d) Print_List_Text(d, "%s%sRotationssteifigkeit%s\n", Line_Prefix, Emphasis, Reset);
  if (sum <= Eps) {
    b->s_j_ini = b->s_j = Infinite_Stiffness;
    b->phi_j = 0.0;
    if (list) Print_List_Text(list, "%sS%sj,Rd%s = S%sj,ini%s = %s\n", Line_Prefix, Sub, Reset, Sub, Reset, Sym::Infinity);
    return 0;
  }
  const double z = s->connection_kind == Connection_End_Plate ? Calc_Equivalent_Lever_Arm(g, side, b, nullptr, 0) : z_arm;
  if (z <= Eps) {
    if (list) Print_Calculation_Error_Line(list, "der Rotationssteifigkeit");
    return 1;
  }
  const double E = b->beam_member.profile.material.E > Eps ? b->beam_member.profile.material.E : Default_E;
  const double S_ini = E * z * z / sum;
  if (list)
    Print_List_Text(list, "%sAnfangsrotationssteifigkeit: S%sj,ini%s = %.1lf kNm/rad,  z = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset,
                    S_ini * 1e-6, z);
  double S = 0.0, phi = 0.0;
  const double M_Rd = b->m_j_rd;
  if (M_Rd < Eps) {
    if (list)
      Print_List_Text(list, "%sM%sj,Rd%s = 0 %s Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n", Line_Prefix, Sub,
                      Reset, Sym::Arrow, Get_Warning_Mark());
  } else if (M_Ed > 0.1) {
    double mu = 1.0;
    if (M_Ed > 2.0 / 3.0 * M_Rd + Eps) {
      const double psi = s->connection_kind == Connection_Flange_Cleats ? 3.1 : 2.7;
      mu = std::pow(1.5 * M_Ed / M_Rd, psi);
      if (list)
        Print_List_Text(list, "%s|M%sj,Ed%s| = %.2lf kNm > 2/3 M%sj,Rd%s = %.1lf kNm %s %s = %.3lf,  %s = %.1lf\n", Line_Prefix,
                        Sub, Reset, M_Ed * 1e-6, Sub, Reset, 2.0 / 3.0 * M_Rd * 1e-6, Sym::Arrow, Sym::Mu, mu, Sym::Psi, psi);
    } else if (list) {
      Print_List_Text(list, "%s|M%sj,Ed%s| = %.2lf kNm %s 2/3 M%sj,Rd%s = %.1lf kNm %s %s = 1\n", Line_Prefix, Sub, Reset,
                      M_Ed * 1e-6, Sym::Less_Equal, Sub, Reset, 2.0 / 3.0 * M_Rd * 1e-6, Sym::Arrow, Sym::Mu);
    }
    S = S_ini / mu;
    if (S > Eps) phi = M_Ed / S;
    if (list) {
      Print_List_Text(list, "%sRotationssteifigkeit: S%sj,Rd%s = S%sj,ini%s/%s = %.1lf kNm/rad\n", Line_Prefix, Sub, Reset, Sub,
                      Reset, Sym::Mu, S * 1e-6);
      if (phi > 1e-8)
        Print_List_Text(list, "%sVerdrehung: %s%sEd%s = M%sj,Ed%s / S%sj%s = %.3lf%s\n", Line_Prefix, Sym::Phi, Sub, Reset, Sub,
                        Reset, Sub, Reset, phi * 57.29577951308232, Sym::Degree);
    }
  }
  b->s_j_ini = S_ini;
  b->s_j = S;
  b->phi_j = phi;
  return 0;
}
