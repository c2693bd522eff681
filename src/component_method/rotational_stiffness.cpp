#include "component_method/rotational_stiffness.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "component_method/rotational_stiffness_cleats.h"
#include "component_method/rotational_stiffness_lines.h"
#include "components/component_table.h"
#include "elements/fastener_record.h"
#include "elements/steel_grades.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "joint/web_plate_rules.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/profile_geometry.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

using Stiffness_Lines::Eps;
using Stiffness_Lines::Default_E;
using Stiffness_Lines::Finite;
using Stiffness_Lines::K_Line;
using Stiffness_Lines::Error;
using Stiffness_Lines::Modulus;
using Stiffness_Lines::d_M16;

double Inverse(double k) { return Finite(k) && k > Eps ? 1.0 / k : 0.0; }

const Joint_Side_Rec* Side(const Joint_Geometry_Rec* g, int side) { return &g->sides[side == 1 ? 1 : 0]; }

int Rows(const Joint_Geometry_Rec* g, const Joint_Side_Result_Rec* b) { return Get_Model_Tension_Rows(g, b); }

// A·f_y of a section, f_y by its thicker flange (the joint's material where the section has none).
double Section_Squash_Load(const Joint_Rec* joint, const Steel_Profile_Rec* p) {
  const double t = std::max(p->t_fo, p->t_fu);
  auto f_y_of = [t](const Material_Rec& m) {
    const double by_thickness = t <= 40.0 ? m.f_y_40 : t <= 80.0 ? m.f_y_80 : m.f_y_over_80;
    return by_thickness > 0.0 ? by_thickness : m.f_y;
  };
  const double own = f_y_of(p->material);
  return p->A * (own > 0.0 ? own : f_y_of(joint->material));
}

// t_wc with web plates counted as 1 + 0.5·n_s.
double Web_Thickness(const Joint_Geometry_Rec* g) { return g->column.t_w * (1.0 + 0.5 * std::max(0, g->n_web_plates)); }

// t_wc,eff in tension (EN 1993-1-8 6.2.6.3(8)): butt-welded web plates as 1 + 0.5·n_s, fillet
// welds of at least t_s/√2 as 1.4·t_wc (S235 to S355) or 1.3·t_wc (S420 to S460).
double Web_Thickness_Tension(const Joint_Geometry_Rec* g) {
  const double t_wc = g->column.t_w, t_s = g->web_plate.t, a_s = g->a_web_plate;
  if (g->n_web_plates < 1 || t_s <= Eps) return t_wc;
  if (a_s >= t_s - Eps) return Web_Thickness(g);
  if (a_s >= t_s / std::sqrt(2.0) - Eps) {
    const int grade = g->web_plate.material.rule_grade;
    if (Is_Grade_S235_Family(grade) || Is_Grade_S275_Family(grade) || Is_Grade_S355_Family(grade)) return 1.4 * t_wc;
    if (Is_Grade_S420_Family(grade) || Is_Grade_S450_S460_Family(grade)) return 1.3 * t_wc;
  }
  return t_wc;
}

// The width b_s of the web plates for the shear area: given, or the clear web depth between
// the fillets (or the plate's fillet welds); only where web plates count for the joint kind.
double Web_Plate_Width(const Joint_Geometry_Rec* g) {
  const bool counts = g->kind == Joint_Kind_Beam_To_Column || (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1) ||
                      (g->kind == Joint_Kind_T_Joint && (g->sub_kind == 1 || g->sub_kind == 3));
  if (!counts) return 0.0;
  if (g->web_plate.b >= 0.1) return g->web_plate.b;
  const Steel_Profile_Rec& c = g->column;
  double s_top = 0.0, s_bottom = 0.0;
  Get_Profile_Fillet_Sizes(&c, &s_top, &s_bottom, nullptr);
  const double t_s = g->web_plate.t >= 0.1 ? g->web_plate.t : c.t_w;
  const double a_s = g->a_web_plate;
  const double w = (a_s >= Eps && a_s <= t_s - Eps) ? std::sqrt(2.0) * a_s : 0.0;
  return c.h - (c.t_fo + c.t_fu) - std::max(s_top, w) - std::max(s_bottom, w);
}

double T_Stub_K(double l_eff, double alpha, double t, double m) {
  if (m <= Eps) return 0.0;  // no lever: no stiffness from this row (and no division by 0)
  return 0.9 * (1.0 - alpha) * l_eff * t * t * t / (m * m * m);
}

// Four bolts per row by the method of 6.2.6.5 with a bolt pair outside: k5 of the outer pair.
bool Four_Bolt_Row(const Joint_Geometry_Rec*, const Joint_Side_Rec* s, const Joint_Side_Result_Rec* b, int r) {
  return s->bolts_per_row == 4 && b->bolts_per_tension_row[r] == 4;
}

// The distance of row r from the upper edge of the end plate, and the p of Table 6.11 for k12.
double Row_Edge_Distance(const Joint_Side_Rec* s, int r) {
  double e = s->e_o;
  for (int i = 0; i < r && i < Max_Bolt_Rows; ++i) e += s->pitch[i];
  return e;
}
double Row_Bearing_Pitch(const Joint_Side_Rec* s, int r) {
  const int n = std::clamp(s->n_bolt_rows, 0, Max_Bolt_Rows);
  if (n < 2) return 0.0;
  if (r == 0) return s->pitch[0];
  if (r >= n - 1) return s->pitch[n - 2];
  return 0.5 * (s->pitch[r - 1] + s->pitch[r]);
}

}  // namespace

namespace Stiffness_Lines {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

bool Finite(double k) { return k < Infinite_Stiffness * 0.5; }

double Modulus(const Material_Rec& m) { return m.E > Eps ? m.E : Default_E; }

void K_Line(FILE* list, int detail, int number, const char* name, const char* formula, double value, const char* tail) {
  if (!list || detail < 1) return;
  if (detail >= 2) Print_List_Text(list, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Line_Prefix, number);
  if (Finite(value))
    Print_List_Text(list, "%sk%s%s%s = %s%s%.2lf mm%s\n", Line_Prefix, Sub, name, Reset, formula, *formula ? " = " : "", value,
                    tail);
  else
    Print_List_Text(list, "%sk%s%s%s = %s%s\n", Line_Prefix, Sub, name, Reset, Sym::Infinity, tail);
}

void K_Line(FILE* list, int detail, int number, const char* formula, double value, const char* tail) {
  char name[16];
  snprintf(name, sizeof name, "%d", number);
  K_Line(list, detail, number, name, formula, value, tail);
}

double Error(FILE* list, int number, const char* what) {
  if (list)
    Print_List_Text(list, "%s%s: Fehler bei der Bestimmung des Steifigkeitskoeffizienten k%s%d%s!\n", Line_Prefix, what, Sub,
                    number, Reset);
  return -1.0;
}

double Bearing_Coefficient(double n_b, double e_b, double p_b, double t_j, double d, double f_u, double E, double* k_b,
                           double* k_t) {
  *k_b = std::min(1.25, 0.25 * e_b / d + 0.5);
  // A single row has no pitch, and no second bound.
  if (p_b > Eps) *k_b = std::min(*k_b, std::min(1.25, 0.25 * p_b / d + 0.375));
  *k_t = std::min(2.5, 1.5 * t_j / d_M16);
  return 24.0 * n_b * *k_b * *k_t * d * f_u / E;
}

const char* Bearing_Formula() {
  static char f[160];
  snprintf(f, sizeof f, "24%sn%sb%s%sk%sb%s%sk%st%s%sd%sf%su%s/E", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset,
           Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Mult_Dot_Markup, Sub, Reset);
  return f;
}

}  // namespace Stiffness_Lines

double Calc_Component_Stiffness_Coefficient(const Joint_Geometry_Rec* g, int side, int row, int component,
                                            const Joint_Side_Result_Rec* b, FILE* list, int detail) {
  if (!g || !b) return -1.0;
  const int base = component == 51 ? 5 : component;
  // The web panel deforms in shear where the beams' unequal depths leave its resistance to the
  // shear panel check: its coefficient counts though component 1 was not computed.
  const bool panel_elsewhere = base == 1 && b->gk1.resistance_elsewhere;
  if (!Is_Component_Computed(b, base) && !panel_elsewhere) return Infinite_Stiffness;
  const Joint_Side_Rec* s = Side(g, side);
  const bool bolted = s->connection_kind != Connection_Welded;
  const bool cleats = s->connection_kind == Connection_Flange_Cleats;
  if (cleats && (component == 6 || component == 11 || component == 12))
    return Calc_Cleat_Stiffness_Coefficient(g, side, row, component, b, list, detail);
  const bool stiffeners_count = Column_Stiffeners_Count(g);
  const int r = std::clamp(row, 0, Max_Bolt_Rows - 1);
  const double d_c = g->column.d_w;
  FILE* out = detail >= 1 ? list : nullptr;
  char f[256], t[256];
  const bool full = detail >= 2;
  auto row_tail = [&](char* text, int size, const char* head) {
    snprintf(text, size, "%s%s", head, "");
    if (full) {
      const int used = static_cast<int>(strlen(text));
      snprintf(text + used, size - used, "  (Schraubenreihe %d)", r + 1);
    }
  };
  switch (component) {
    case 1: {
      if (stiffeners_count && Diagonal_Stiffeners_Count(g)) {
        K_Line(out, detail, 1, "", Infinite_Stiffness, "  (ausgesteift)");
        return Infinite_Stiffness;
      }
      if (b->transfer.beta < Eps) {  // M_1 = M_2: the panel carries no shear
        snprintf(t, sizeof t, "  (irrelevant, da M%s1%s = M%s2%s)", Sub, Reset, Sub, Reset);
        K_Line(out, detail, 1, "", Infinite_Stiffness, t);
        return Infinite_Stiffness;
      }
      const double z = Calc_Joint_Lever_Arm(g, side, b, nullptr, nullptr, nullptr, 0);
      if (z < Eps) return Error(list, 1, Format_Static_Text("z = %.1lf mm", z));
      const double A_vc = Calc_Column_Web_Shear_Area(g->column.A_vz, g->n_web_plates, Web_Plate_Width(g), g->web_plate.t,
                                                     g->column.t_w, nullptr, 0);
      const double k = 0.38 * A_vc / (b->transfer.beta * z);
      snprintf(f, sizeof f, "0.38%sA%svc%s/(%s%sz)", Mult_Dot_Markup, Sub, Reset, Sym::Beta, Mult_Dot_Markup);
      t[0] = '\0';
      if (full)
        snprintf(t, sizeof t, ",  A%svc%s = %.2lf cm²,  %s = %.1lf,  z = %.1lf mm"_cp, Sub, Reset, A_vc * 0.01, Sym::Beta,
                 b->transfer.beta, z);
      K_Line(out, detail, 1, f, k, t);
      return k;
    }
    case 2: {
      // Rigid where the stiffeners at the compression flange count in F_c,wc,Rd, whatever
      // the joint's switch says: an ineffective stiffener stiffens nothing.
      if (b->gk2.stiffeners_count) {
        K_Line(out, detail, 2, "", Infinite_Stiffness, "  (ausgesteift)");
        return Infinite_Stiffness;
      }
      if (d_c < Eps) return Error(list, 2, Format_Static_Text("d%sc%s = %.1lf mm", Sub, Reset, d_c));
      const double k = 0.7 * b->gk2.b_eff_c_wc * Web_Thickness(g) / d_c;
      snprintf(f, sizeof f, "0.7%sb%seff,c,wc%s%st%swc%s/d%sc%s", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub,
               Reset);
      t[0] = '\0';
      if (full) snprintf(t, sizeof t, ",  b%seff,c,wc%s = %.1lf mm", Sub, Reset, b->gk2.b_eff_c_wc);
      K_Line(out, detail, 2, f, k, t);
      return k;
    }
    case 3: {
      double b_eff;
      if (bolted) {
        if (b->bolts_per_tension_row[r] < 1) return 0.0;
        b_eff = b->gk4.l_eff_cf[r];
      } else {
        if (b->gk3.stiffeners_count) {
          K_Line(out, detail, 3, "", Infinite_Stiffness, "  (ausgesteift)");
          return Infinite_Stiffness;
        }
        b_eff = b->gk3.b_eff_t_wc_welded;
      }
      if (d_c < Eps) return Error(list, 3, Format_Static_Text("d%sc%s = %.1lf mm", Sub, Reset, d_c));
      const double k = 0.7 * b_eff * Web_Thickness_Tension(g) / d_c;
      snprintf(f, sizeof f, "0.7%sb%seff,t,wc%s%st%swc%s/d%sc%s", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub,
               Reset);
      char head[96];
      snprintf(head, sizeof head, ",  b%seff,t,wc%s = %.1lf mm", Sub, Reset, b_eff);
      if (bolted) row_tail(t, sizeof t, head);
      else snprintf(t, sizeof t, "%s", head);
      K_Line(out, detail, 3, f, k, t);
      return k;
    }
    case 4:
    case 5:
    case 51: {
      if (b->bolts_per_tension_row[r] < 1) return 0.0;
      const bool plate = component != 4;
      double l_eff = plate ? b->gk5.l_eff_ep[r] : b->gk4.l_eff_cf[r];
      double alpha = plate ? b->gk5.alpha_ep[r] : b->gk4.alpha_cf[r];
      double m = plate ? b->gk5.m_ep[r] : b->gk4.m_cf[r];
      const double t_p = plate ? s->end_plate.t : g->column.t_fu;
      double k;
      const bool four = component == 51 && g->four_bolt_method == 1 && Four_Bolt_Row(g, s, b, r) &&
                        (s->e_o >= s->h_po || r != 0);
      if (four) {
        // The outer bolt pair of a four-bolt row: k5,F = α_F·l_eff·α·t_p³/m_2³.
        const double alpha_F = s->e_o < s->h_po ? 0.9 : 1.0 / 9.0;
        m = b->gk5.m2_ep[r];
        k = m > Eps ? alpha_F * l_eff * alpha * t_p * t_p * t_p / (m * m * m) : 0.0;
        snprintf(f, sizeof f, "%.3lf%sl%seff%s%s%s%st%sp%s%s/m%s2%s%s", alpha_F, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup,
                 Sym::Alpha, Mult_Dot_Markup, Sub, Reset, Sym::Cubed, Sub, Reset, Sym::Cubed);
      } else {
        k = T_Stub_K(l_eff, alpha, t_p, m);
        const char* t_name = plate ? "p" : "fc";
        if (alpha > Eps)
          snprintf(f, sizeof f, "0.9%s(1-%s)%sl%seff%s%st%s%s%s%s/m%s", Mult_Dot_Markup, Sym::Alpha, Mult_Dot_Markup, Sub, Reset,
                   Mult_Dot_Markup, Sub, t_name, Reset, Sym::Cubed, Sym::Cubed);
        else
          snprintf(f, sizeof f, "0.9%sl%seff%s%st%s%s%s%s/m%s", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, t_name, Reset,
                   Sym::Cubed, Sym::Cubed);
      }
      char head[96];
      snprintf(head, sizeof head, ",  l%seff%s = %.1lf mm,  m = %.1lf mm", Sub, Reset, l_eff, m);
      row_tail(t, sizeof t, head);
      K_Line(out, detail, component == 51 ? 5 : component, f, k, t);
      return k;
    }
    case 10: {
      const double factor = (s->bolts.preloaded && s->friction_class > 0) ? 10.0 : 1.6;
      double th = g->kind == Joint_Kind_Beam_Splice ? Side(g, side == 1 ? 0 : 1)->end_plate.t : g->column.t_fu;
      th += cleats ? s->flange_cleat.t_fo : s->end_plate.t;
      if (s->backing_plate) th += s->filler_plate.t;
      if (s->n_separation_layers > 0) th += s->separation_layer.t;
      const double L_b = Calc_Bolt_Elongation_Length(&s->bolts, th, nullptr, 0);
      if (L_b < Eps) return Error(list, 10, Format_Static_Text("L%sb%s = %.1lf", Sub, Reset, L_b));
      const double k = factor * s->bolts.A_s / L_b;
      snprintf(f, sizeof f, "%.1lf%sA%ss%s/L%sb%s", factor, Mult_Dot_Markup, Sub, Reset, Sub, Reset);
      snprintf(t, sizeof t, ",  L%sb%s = %.1lf mm", Sub, Reset, L_b);
      K_Line(out, detail, 10, f, k, t);
      return k;
    }
    case 11: {
      const double E = Modulus(s->end_plate.material);
      const double n_b = std::max(1, b->model_rows), d = s->bolts.d;
      const double k = 16.0 * n_b * d * d * s->bolts.f_ub / (E * d_M16);
      snprintf(f, sizeof f, "16%sn%sb%s%sd%s%sf%sub%s/(E%sd%sM16%s)", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sym::Squared,
               Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset);
      K_Line(out, detail, 11, f, k);
      return k;
    }
    case 12: {
      const Material_Rec& mat = s->end_plate.material;
      const double d = s->bolts.d;
      if (d < Eps) return Error(list, 12, Format_Static_Text("d = %.1lf", d));
      double k_b = 0.0, k_t = 0.0;
      const double k = Stiffness_Lines::Bearing_Coefficient(std::max(1, b->model_rows), Row_Edge_Distance(s, r),
                                                            Row_Bearing_Pitch(s, r), s->end_plate.t, d, mat.f_u_40,
                                                            Modulus(mat), &k_b, &k_t);
      t[0] = '\0';
      if (full) snprintf(t, sizeof t, ",  k%sb%s = %.3lf,  k%st%s = %.3lf", Sub, Reset, k_b, Sub, Reset, k_t);
      K_Line(out, detail, 12, Stiffness_Lines::Bearing_Formula(), k, t);
      return k;
    }
    case 15: {
      const double E_p = Modulus(s->end_plate.material);
      const double t_e = s->separation_layer.t, E_e = s->separation_layer.material.E;
      if (t_e < Eps) return Error(list, 15, Format_Static_Text("t%se%s = %.1lf", Sub, Reset, t_e));
      const double k = b->gk15.A_eff_layer * E_e / (t_e * E_p);
      snprintf(f, sizeof f, "A%seff%s%sE%se%s/(t%se%s%sE%sp%s)", Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset,
               Mult_Dot_Markup, Sub, Reset);
      snprintf(t, sizeof t, ",  A%seff%s = %.2lf cm²,  E%se%s = %.1lf N/mm²,  E%sp%s = %.1lf N/mm²"_cp, Sub, Reset,
               b->gk15.A_eff_layer * 0.01, Sub, Reset, E_e, Sub, Reset, E_p);
      K_Line(out, detail, 15, f, k, t);
      return k;
    }
    default:
      break;
  }
  return Infinite_Stiffness;
}

double Calc_Row_Effective_Stiffness(const Joint_Geometry_Rec* g, int side, int row, const Joint_Side_Result_Rec* b,
                                    FILE* list, int detail) {
  if (!g || !b || Side(g, side)->connection_kind != Connection_End_Plate) return 0.0;
  const Joint_Side_Rec* s = Side(g, side);
  const int r = std::clamp(row, 0, Max_Bolt_Rows - 1);
  if (b->bolts_per_tension_row[r] == 0) {
    if (list && detail >= 2) Print_List_Text(list, "%sSchraubenreihe %d nicht aktiv\n", Line_Prefix, r + 1);
    return 0.0;
  }
  FILE* full = detail >= 2 ? list : nullptr;
  if (full) {
    Print_List_Text(full, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d"_cp, Line_Prefix, r + 1);
    if (s->bolts_per_row == 4) {
      const int style = Get_List_Font_Style();
      Set_List_Font_Style(3);
      Print_List_Text(full, " (%d Schrauben)", b->bolts_per_tension_row[r]);
      Set_List_Font_Style(style);
    }
    Print_List_Text(full, ":\n");
  }
  const int sub = detail - 1;
  double sum = 0.0;
  double values[5] = {Infinite_Stiffness, Infinite_Stiffness, Infinite_Stiffness, Infinite_Stiffness, Infinite_Stiffness};
  char terms[160];
  if (g->kind != Joint_Kind_Beam_Splice) {
    const int components[4] = {3, 4, 5, 10};
    for (int i = 0; i < 4; ++i) {
      const double k = Calc_Component_Stiffness_Coefficient(g, side, r, components[i], b, full, sub);
      values[i] = k;
      if (k <= Eps) {
        if (list) Print_List_Text(list, "%s%s k%seff,%d%s = ???\n", Line_Prefix, Sym::Arrow, Sub, r + 1, Reset);
        return -1.0;
      }
      sum += Inverse(k);
    }
    snprintf(terms, sizeof terms, "1/k%s3%s + 1/k%s4%s + 1/k%s5%s + 1/k%s10%s", Sub, Reset, Sub, Reset, Sub, Reset, Sub, Reset);
    if (sum <= Eps) sum = 0.0;
  } else {
    const double k5 = Calc_Component_Stiffness_Coefficient(g, side, r, 5, b, full, sub);
    const double k10 = Calc_Component_Stiffness_Coefficient(g, side, r, 10, b, full, sub);
    values[2] = k5, values[3] = k10;
    if (k5 < -Eps || k10 < -Eps) return -1.0;
    const bool four = Four_Bolt_Row(g, s, b, r);
    if (four && r == 0 && s->h_po > s->e_o) {
      sum = 2.0 * Inverse(k5) + 0.5 * Inverse(k10);
      snprintf(terms, sizeof terms, "2/k%s5%s + 1/(2%sk%s10%s)", Sub, Reset, Mult_Dot_Markup, Sub, Reset);
    } else if (four && g->four_bolt_method == 1) {
      const double k5F = Calc_Component_Stiffness_Coefficient(g, side, r, 51, b, full, sub);
      if (k5F < -Eps) return -1.0;
      const double S = 2.0 * Inverse(k5) + Inverse(k10), F = 2.0 * Inverse(k5F) + Inverse(k10);
      sum = S > 0.0 && F > 0.0 ? 1.0 / (1.0 / S + 1.0 / F) : 0.0;
      snprintf(terms, sizeof terms, "1/(1/%s%sS%s + 1/%s%sF%s)", Sym::Sum, Sub, Reset, Sym::Sum, Sub, Reset);
    } else if (four) {
      sum = 2.0 * Inverse(k5) + 0.5 * Inverse(k10);
      snprintf(terms, sizeof terms, "2/k%s5%s + 1/(2%sk%s10%s)", Sub, Reset, Mult_Dot_Markup, Sub, Reset);
    } else {
      sum = 2.0 * Inverse(k5) + Inverse(k10);
      snprintf(terms, sizeof terms, "2/k%s5%s + 1/k%s10%s", Sub, Reset, Sub, Reset);
    }
    if (s->n_separation_layers > 0) {
      const double k15 = Calc_Component_Stiffness_Coefficient(g, side, r, 15, b, full, sub);
      values[4] = k15;
      if (k15 > Eps && Finite(k15)) {
        sum += 1.0 / k15;
        const int used = static_cast<int>(strlen(terms));
        snprintf(terms + used, sizeof terms - used, " + 1/k%s15%s", Sub, Reset);
      }
    }
    if (sum <= 1e-8) sum = 0.0;
  }
  const double k = sum > 0.0 ? 1.0 / sum : Infinite_Stiffness;
  if (list && detail == 1) {
    static constexpr int Numbers[5] = {3, 4, 5, 10, 15};
    Print_List_Text(list, "%s%2d: ", Line_Prefix, r + 1);
    bool first = true;
    for (int i = 0; i < 5; ++i) {
      if (!Finite(values[i])) continue;
      Print_List_Text(list, "%sk%s%d%s = %.2lf mm", first ? "" : ",  ", Sub, Numbers[i], Reset, values[i]);
      first = false;
    }
    Print_List_Text(list, "\n");
  }
  if (full) Print_List_Text(full, "%s%s(1/k%si,r%s) = %s = %.3lf\n", Line_Prefix, Sym::Sum, Sub, Reset, terms, sum);
  if (list && detail >= 1) {
    if (Finite(k))
      Print_List_Text(list, "%s%s k%seff,%d%s = 1/%s(1/k%si,r%s) = %.3lf mm\n", Line_Prefix, Sym::Arrow, Sub, r + 1, Reset,
                      Sym::Sum, Sub, Reset, k);
    else
      Print_List_Text(list, "%s%s k%seff,%d%s = %s\n", Line_Prefix, Sym::Arrow, Sub, r + 1, Reset, Sym::Infinity);
  }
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
    const double indent = Get_List_Left_Indent();
    Print_List_Text(list, "%s%säquivalenter innerer Hebelarm%s: "_cp, Line_Prefix, Emphasis, Reset);
    if (detail >= 2) {
      Print_List_Text(list, "\n");
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%s", Line_Prefix);
    }
    Print_List_Text(list, "z%seq%s = %s(k%seff,r%s%sh%sr%s%s)/%s(k%seff,r%s%sh%sr%s)", Sub, Reset, Sym::Sum, Sub, Reset,
                    Mult_Dot_Markup, Sub, Reset, Sym::Squared, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset);
    if (detail >= 2 && s1 < 1e5 && s2 < 1e5) Print_List_Text(list, " = %.1lf / %.1lf", s2, s1);
    if (z > 0) Print_List_Text(list, " = %.1lf mm\n", z);
    else Print_List_Text(list, " = ???\n");
    Set_List_Left_Indent(indent);
  }
  return z;
}

double Calc_Equivalent_Stiffness(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b, FILE* list,
                                 int detail) {
  if (!g || !b || Side(g, side)->connection_kind != Connection_End_Plate) return 0.0;
  const int n = Rows(g, b);
  const double indent = list ? Get_List_Left_Indent() : 0.0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n"_cp, Line_Prefix, n);
    if (detail >= 2) Set_List_Left_Indent(indent + 0.3);
  }
  double sum = 0.0;
  for (int r = 0; r < n; ++r) {
    const double k = Calc_Row_Effective_Stiffness(g, side, r, b, detail >= 1 ? list : nullptr, detail);
    if (k < -Eps) {
      sum = 0.0;
      break;
    }
    if (Finite(k)) sum += k * b->row_positions[r];
  }
  const double z = Calc_Equivalent_Lever_Arm(g, side, b, detail >= 1 ? list : nullptr, detail - 1);
  double k_eq = 0.0;
  if (z <= Eps) {
    if (list) Print_List_Text(list, "%s%sk%seq%s%s nicht ermittelbar %s\n", Line_Prefix, Emphasis, Sub, Reset, Reset, Get_Failure_Mark());
  } else {
    k_eq = sum / z;
    if (list && detail >= 1) {
      if (k_eq >= Infinite_Stiffness)
        Print_List_Text(list, "%sk%seq%s = %s\n", Line_Prefix, Sub, Reset, Sym::Infinity);
      else
        Print_List_Text(list, "%sk%seq%s = %s(k%seff,r%s%sh%sr%s)/z%seq%s = %.3lf mm,  z%seq%s = %.1lf mm\n", Line_Prefix, Sub,
                        Reset, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset, k_eq, Sub, Reset, z);
    }
  }
  if (list && detail >= 2) Set_List_Left_Indent(indent);
  return k_eq;
}

namespace {

// Step 4: Σ(1/k_i) of the connection kind into *sum_out and its terms; false when a coefficient
// cannot be formed. k1 takes part only where the panel carries a moment difference.
bool Sum_Inverse_Coefficients(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b, bool panel, FILE* d,
                              int detail, double* sum_out, char (&terms)[256]) {
  const Joint_Side_Rec* s = Side(g, side);
  const bool end_plate = s->connection_kind == Connection_End_Plate;
  double sum = 0.0;
  bool ok = true;
  auto add = [&](int component, int row, double factor) {
    if (!ok) return;
    const double k = Calc_Component_Stiffness_Coefficient(g, side, row, component, b, d, detail);
    if (k <= Eps) {
      ok = false;
      return;
    }
    sum += factor * Inverse(k);
  };
  auto term = [&](const char* format, const char* a1 = "", const char* a2 = "") {
    const int used = static_cast<int>(strlen(terms));
    snprintf(terms + used, sizeof terms - used, format, a1, a2);
  };
  const int n = Rows(g, b);
  const bool splice = g->kind == Joint_Kind_Beam_Splice;
  auto panel_terms = [&]() {
    if (panel) add(1, 0, 1.0), term("1/k%s1%s + ", Sub, Reset);
    add(2, 0, 1.0);
    term("1/k%s2%s", Sub, Reset);
  };
  auto equivalent = [&]() {
    if (!ok) return;
    const double k_eq = Calc_Equivalent_Stiffness(g, side, b, d, detail);
    if (k_eq <= Eps || !Finite(k_eq)) ok = false;
    else sum += 1.0 / k_eq;
  };
  if (s->connection_kind == Connection_Welded) {
    panel_terms();
    add(3, 0, 1.0);
    term(" + 1/k%s3%s", Sub, Reset);
  } else if (end_plate && splice && n <= 1) {
    const double k5 = Calc_Component_Stiffness_Coefficient(g, side, 0, 5, b, d, detail);
    const double k10 = Calc_Component_Stiffness_Coefficient(g, side, 0, 10, b, d, detail);
    if (k5 <= Eps || k10 <= Eps) {
      ok = false;
    } else if (!Four_Bolt_Row(g, s, b, 0)) {
      sum = 2.0 * Inverse(k5) + Inverse(k10);
      term("2/k%s5%s + ", Sub, Reset), term("1/k%s10%s", Sub, Reset);
    } else if (g->four_bolt_method != 1 || s->e_o < s->h_po) {
      sum = 2.0 * Inverse(k5) + 0.5 * Inverse(k10);
      term("2/k%s5%s + ", Sub, Reset), term("1/(2%sk%s10", Mult_Dot_Markup, Sub), term("%s)", Reset);
    } else {
      const double k5F = Calc_Component_Stiffness_Coefficient(g, side, 0, 51, b, d, detail);
      const double S = 2.0 * Inverse(k5) + Inverse(k10), F = k5F > Eps ? 2.0 * Inverse(k5F) + Inverse(k10) : 0.0;
      if (k5F <= Eps || S <= 0.0 || F <= 0.0) ok = false;
      else sum = 1.0 / (1.0 / S + 1.0 / F);
      term("1/(1/%s%sS", Sym::Sum, Sub), term("%s + 1/%s", Reset, Sym::Sum), term("%sF%s)", Sub, Reset);
    }
  } else if (end_plate && splice) {
    equivalent();
    term("1/k%seq%s", Sub, Reset);
  } else if (end_plate && n <= 1) {
    panel_terms();
    for (int c : {3, 4, 5, 10}) add(c, 0, 1.0);
    term(" + 1/k%s3%s", Sub, Reset), term(" + 1/k%s4%s", Sub, Reset), term(" + 1/k%s5%s", Sub, Reset);
    term(" + 1/k%s10%s", Sub, Reset);
  } else if (end_plate) {
    equivalent();
    panel_terms();
    term(" + 1/k%seq%s", Sub, Reset);
  } else if (s->connection_kind == Connection_Flange_Cleats) {
    // Both cleats: the beam leg's bolts in shear (two k11) and in bearing on the cleat and on
    // the beam flange (four k12), all their rows in shear.
    panel_terms();
    for (int c : {3, 4, 6, 10}) add(c, 0, 1.0);
    add(11, 0, 2.0);
    add(12, Cleat_K12_Leg, 2.0);
    const bool alike = Cleat_Beam_Flanges_Alike(b);
    add(12, Cleat_K12_Upper_Flange, alike ? 2.0 : 1.0);
    if (!alike) add(12, Cleat_K12_Lower_Flange, 1.0);
    term(" + 1/k%s3%s", Sub, Reset), term(" + 1/k%s4%s", Sub, Reset), term(" + 1/k%s6%s", Sub, Reset);
    term(" + 1/k%s10%s", Sub, Reset), term(" + 2/k%s11%s", Sub, Reset), term(" + 2/k%s12,a%s", Sub, Reset);
    if (alike) term(" + 2/k%s12,b%s", Sub, Reset);
    else term(" + 1/k%s12,b,o%s", Sub, Reset), term(" + 1/k%s12,b,u%s", Sub, Reset);
  }
  *sum_out = sum;
  return ok;
}

}  // namespace

int Calc_Joint_Rotational_Stiffness(const Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list,
                                    int detail) {
  if (!joint || !results) return 0;
  const Joint_Geometry_Rec* g = &joint->geometry;
  const Joint_Side_Rec* s = Side(g, side);
  Joint_Side_Result_Rec* b = &results->side[side == 1 ? 1 : 0];
  // 1. Only a connection in bending, and none on a separation layer.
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
  // 2. The moment about the centre of compression.
  double d_c = 0.0;
  const double z_arm = Calc_Joint_Lever_Arm(g, side, b, nullptr, &d_c, nullptr, 0);
  // The slope of this side's beam at the connection (the design forces' angle belongs to the
  // opposite beam).
  const double theta = b->beam_member.mean_slope * M_PI / 180.0;
  const bool end_plate = s->connection_kind == Connection_End_Plate;
  const double e = end_plate ? d_c - std::tan(theta) * s->end_plate.t : d_c;
  const double N_d = b->connection_forces[0], M_d = b->connection_forces[1], V_d = b->connection_forces[2];
  double M_Ed = std::fabs(M_d - e * N_d);
  const bool no_input = joint->load_set.mode == Load_Mode_None;
  const double N_b_Ed = no_input ? 0.0 : std::fabs(std::sin(theta) * V_d + std::cos(theta) * N_d);
  const double dM = no_input ? 0.0 : std::fabs(M_d - b->beam_forces_2[1]);
  if (M_Ed < 100000.00000000001) M_Ed = 0.0;
  FILE* d = detail > 0 ? list : nullptr;
  if (d) Print_List_Text(d, "%s%sSteifigkeitskoeffizienten%s\n", Line_Prefix, Emphasis, Reset);
  // 4. Σ(1/k_i) of the connection kind; k1 only when the panel carries a moment difference.
  double sum = 0.0;
  char terms[256] = "";
  bool ok = Sum_Inverse_Coefficients(g, side, b, dM > Eps, d, detail, &sum, terms);
  if (ok && std::fabs(sum - Infinite_Stiffness) <= 1.0) ok = false;
  if (!ok) {
    if (list) Print_Calculation_Error_Line(list, "der Steifigkeitskoeffizienten");
    return 1;
  }
  if (d && detail >= 2)
    Print_List_Text(d, "%sSumme der Steifigkeitskoeffizienten %s(1/k%si%s) = %s = %.3lf\n", Line_Prefix, Sym::Sum, Sub, Reset,
                    terms, sum);
  // 5., 6. The initial stiffness.
  if (d) Print_List_Text(d, "%s%sRotationssteifigkeit%s\n", Line_Prefix, Emphasis, Reset);
  if (sum <= Eps) {
    b->s_j_ini = b->s_j = Infinite_Stiffness;
    b->phi_j = 0.0;
    if (list)
      Print_List_Text(list, "%sS%sj,Rd%s = S%sj,ini%s = (E%sz%s)/(%s%s%s(1/k%si%s)) = %s,  %s(1/k%si%s) = 0\n", Line_Prefix, Sub,
                      Reset, Sub, Reset, Mult_Dot_Markup, Sym::Squared, Sym::Mu, Mult_Dot_Markup, Sym::Sum, Sub, Reset,
                      Sym::Infinity, Sym::Sum, Sub, Reset);
    return 0;
  }
  // 7. z = z_eq for an end plate.
  const double z = end_plate ? Calc_Equivalent_Lever_Arm(g, side, b, nullptr, 0) : z_arm;
  if (z <= Eps) {
    if (list) Print_Calculation_Error_Line(list, "der Rotationssteifigkeit");
    return 1;
  }
  const double E = b->beam_member.profile.material.E > Eps ? b->beam_member.profile.material.E : Default_E;
  const double S_ini = E * z * z / sum;
  if (list) {
    Print_List_Text(list, "%sAnfangsrotationssteifigkeit: S%sj,ini%s = %.1lf kNm/rad"_cp, Line_Prefix, Sub, Reset, S_ini * 1e-6);
    if (detail >= 1) {
      if (end_plate && b->tension_rows > 1) Print_List_Text(list, ",  z = z%seq%s = %.1lf mm", Sub, Reset, z);
      else Print_List_Text(list, ",  z = %.1lf mm", z);
      // The cleats' arm is not the flanges' one the panel shear takes: say which it is.
      if (s->connection_kind == Connection_Flange_Cleats)
        Print_List_Text(list, " (Schraubenreihe bis Druckpunkt)");
    }
    if (detail <= 1) Print_List_Text(list, ",  %s(1/k%si%s) = %.3lf mm%s-1%s", Sym::Sum, Sub, Reset, sum, Sup, Reset);
    Print_List_Text(list, "\n");
  }
  double S = 0.0, phi = 0.0;
  const double M_Rd = b->m_j_rd;
  // 8. Without a moment resistance neither S_j nor the rotation.
  if (M_Rd < Eps) {
    if (list) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (end_plate && g->use_mnv_interaction && detail > 0) Print_List_Text(list, "MNV-Interaktion: ");
      Print_List_Text(list, "M%sj,Rd%s = 0 %s Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n", Sub, Reset,
                      Sym::Arrow, Get_Warning_Mark());
    }
    b->s_j_ini = S_ini;
    b->s_j = b->phi_j = 0.0;
    return 0;
  }
  // 9. The axial force in the beam against 5 % of its plastic resistance (a warning only).
  if (list && !no_input && N_b_Ed > 0.1) {
    // The beam's section at the connection face, as the joint's resistance takes it.
    const double gamma = joint->partial_factors.gamma_M0 > Eps ? joint->partial_factors.gamma_M0 : 1.0;
    const double N_pl = Section_Squash_Load(joint, Get_Model_Beam_Profile(b)) / gamma;
    const double indent = Get_List_Left_Indent();
    if (detail >= 2) {
      Print_List_Text(list, "%sBiegemomente im Anschluss ", Line_Prefix);
      const int style = Get_List_Font_Style();
      Set_List_Font_Style(3);
      Print_List_Text(list, "bzgl. des Druckpunkts");
      Set_List_Font_Style(style);
      Print_List_Text(list, ":  M%sj,Ed%s = %.2lf kNm,  M%sj,Rd%s = %.2lf kNm\n", Sub, Reset, M_Ed * 1e-6, Sub, Reset, M_Rd * 1e-6);
      if (std::fabs(theta) <= Eps)
        Print_List_Text(list, "%sNormalkraft im Träger: N%sb,Ed%s = N%sd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, Sub, Reset,
                        N_b_Ed * 0.001);
      else
        Print_List_Text(list, "%sNormalkraft im Träger: N%sb,Ed%s = N%sd%s%scos(%s) + V%sd%s%ssin(%s) = %.2lf kN\n"_cp, Line_Prefix,
                        Sub, Reset, Sub, Reset, Mult_Dot_Markup, Sym::Alpha, Sub, Reset, Mult_Dot_Markup,
                        Sym::Alpha, N_b_Ed * 0.001);
      Set_List_Left_Indent(indent + 0.3);
    }
    Print_List_Text(list, "%s|N%sb,Ed%s| = %.2lf kN  %s  5%%%sN%spl,Rd%s = %.2lf kN", Line_Prefix, Sub, Reset, N_b_Ed * 0.001,
                    Relation_Symbol_Le(N_b_Ed, 0.05 * N_pl), Mult_Dot_Markup, Sub, Reset, 0.05 * N_pl * 0.001);
    if (N_b_Ed > 0.05 * N_pl + Eps)
      Print_List_Text(list, " %s Rotationssteifigkeit ggf. ungenau %s\n", Sym::Arrow, Get_Warning_Mark());
    else
      Print_List_Text(list, "  %s\n", Get_Ok_Mark());
    if (detail >= 2) {
      Print_List_Text(list, "%s  mit  N%spl,Rd%s = A%sb%s%sf%syb%s/%s%sM0%s = %.2lf kN\n", Line_Prefix, Sub, Reset, Sub, Reset,
                      Mult_Dot_Markup, Sub, Reset, Sym::Gamma, Sub, Reset, N_pl * 0.001);
      Set_List_Left_Indent(indent);
    }
  }
  // Past its moment resistance the joint has no stiffness (EN 1993-1-8 6.3.1 gives μ up to
  // M_j,Ed = M_j,Rd): neither S_j nor the rotation, as without a moment resistance. A moment
  // within the tolerance of the bending check is kept as that check keeps it.
  if (M_Ed >= Utilisation_Tolerance * M_Rd) {
    if (list)
      Print_List_Text(list, "%s|M%sj,Ed%s| = %.2lf kNm > M%sj,Rd%s = %.2lf kNm %s Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n",
                      Line_Prefix, Sub, Reset, M_Ed * 1e-6, Sub, Reset, M_Rd * 1e-6, Sym::Arrow, Get_Warning_Mark());
    b->s_j_ini = S_ini;
    b->s_j = b->phi_j = 0.0;
    return 0;
  }
  // 10. The stiffness ratio μ of Table 6.8 and the rotation.
  if (M_Ed > 0.1) {
    double mu = 1.0;
    if (M_Ed > 2.0 / 3.0 * M_Rd + Eps) {
      const double psi = s->connection_kind == Connection_Flange_Cleats ? 3.1 : 2.7;
      mu = std::pow(1.5 * M_Ed / M_Rd, psi);
      if (list)
        Print_List_Text(list, "%s|M%sj,Ed%s| = %.2lf kNm > 2/3 M%sj,Rd%s = %.1lf kNm %s %s = ((1.5%sM%sj,Ed%s)/M%sj,Rd%s)%s%s%s = %.3lf,  %s = %.1lf\n",
                        Line_Prefix, Sub, Reset, M_Ed * 1e-6, Sub, Reset, 2.0 / 3.0 * M_Rd * 1e-6, Sym::Arrow, Sym::Mu,
                        Mult_Dot_Markup, Sub, Reset, Sub, Reset, Sup, Sym::Psi, Reset, mu, Sym::Psi, psi);
    } else if (list) {
      Print_List_Text(list, "%s|M%sj,Ed%s| = %.2lf kNm %s 2/3 M%sj,Rd%s = %.1lf kNm %s %s = %.0lf\n", Line_Prefix, Sub, Reset,
                      M_Ed * 1e-6, Sym::Less_Equal, Sub, Reset, 2.0 / 3.0 * M_Rd * 1e-6, Sym::Arrow, Sym::Mu, mu);
    }
    if (mu > Eps) S = S_ini / mu;
    if (S > Eps) phi = M_Ed / S;
    if (list) {
      Print_List_Text(list, "%sRotationssteifigkeit: S%sj,Rd%s = S%sj,ini%s/%s = %.1lf kNm/rad\n", Line_Prefix, Sub, Reset, Sub,
                      Reset, Sym::Mu, S * 1e-6);
      if (phi > 1e-8)
        Print_List_Text(list, "%sVerdrehung: %s%sEd%s = M%sj,Ed%s / S%sj%s = %.3lf%s\n", Line_Prefix, Sym::Phi, Sub, Reset, Sub,
                        Reset, Sub, Reset, phi * 57.29577951308232, Sym::Degree);
    }
  }
  // 11.
  if (S < -Eps) {
    if (list) Print_Calculation_Error_Line(list, "der Rotationssteifigkeit");
    return 1;
  }
  b->s_j_ini = S_ini;
  b->s_j = S;
  b->phi_j = phi;
  return 0;
}
