#include "component_method/joint_shear_resistance.h"

#include <algorithm>
#include <cmath>

#include "component_method/component_result_transfer.h"
#include "components/component_table.h"
#include "elements/fastener_shear_bearing.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

constexpr double Eps = 0.001;
double kN(double v) { return v * 0.001; }

double Yield(const Material_Rec* m, double t) {
  if (t > 80.0 && m->f_y_over_80 > Eps) return m->f_y_over_80;
  if (t > 40.0 && m->f_y_80 > Eps) return m->f_y_80;
  return m->f_y_40;
}

void Bold(FILE* list, const char* text, const char* tail, bool bold) {
  Print_List_Text(list, "%s%s%s%s%s\n", Line_Prefix, bold ? Emphasis : "", text, bold ? Reset : "", tail);
}

double Max_Bolt_Bearing(const Joint_Side_Result_Rec* b, int from, int to) {
  double F = 0.0;
  for (int r = from; r <= to; ++r) F = std::max(F, b->gk12.F_b_Rd_bolt_max[r]);
  return F;
}

// Bolt rows in shear: F_vr,Rd per row of the range, the tension interaction, V_j,Rd.
void Row_Shear(const Joint_Rec* joint, const Joint_Side_Rec* s, Joint_Side_Result_Rec* b, FILE* list, int detail) {
  const bool end_plate = s->connection_kind == Connection_End_Plate;
  const int per_row = std::max(1, s->bolts_per_row);
  int first = 0, last = -1;  // range, inclusive
  if (end_plate) {
    const int N = std::clamp(s->n_bolt_rows, 0, Max_Bolt_Rows);
    first = std::clamp(N - std::clamp(b->model_rows, 0, N), 0, N);
    last = N - 1;
  } else if (s->connection_kind == Connection_Flange_Cleats) {
    last = std::clamp(s->n_t, 0, Max_Bolt_Rows - 1);
  }
  double* F = b->f_vr_rd;
  for (int r = 0; r < Max_Bolt_Rows; ++r) F[r] = 0.0;
  if (list) {
    End_List_Paragraph(list);
    Bold(list, "Abscher-/Lochleibungstragfähigkeit"_cp, "", true);
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
  }
  for (int r = first; r <= last; ++r) {
    F[r] = 1e10;
    if (Is_Component_Computed(b, 11)) {
      if (end_plate) {
        const int count = Shear_Row_Bolts(joint, s, b, r);
        if (count >= 1) F[r] = std::min(F[r], double(count) / per_row * b->gk11.F_v_Rd_row_bolts);
      } else if (s->bolts_per_row > 0) {
        F[r] = std::min(F[r], double(s->bolts_per_row) / per_row * b->gk11.F_v_Rd_row_bolts);
      }
    }
    if (Is_Component_Computed(b, 12)) {
      const double bearing = end_plate ? b->gk12.F_b_Rd_row[r]
                             : r == 0 ? b->gk12.F_b_Rd_cleat_column
                                      : b->gk12.F_b_Rd_cleat_beam_row[r - 1];
      F[r] = std::min(F[r], bearing);
    }
    if (F[r] > 1e9) F[r] = 0.0;
  }
  // EN 1993-1-8 3.7: a group of bolts carries the sum of their bearing resistances only where
  // each bolt's shear resistance reaches its own bearing resistance; otherwise every bolt of the
  // group counts with the smallest resistance of any of them. End-plate rows form one group; a
  // flange cleat has two, its row in the column flange and its rows in the beam flange.
  auto group = [&](int from, int to, const char* label) {
    if (!Is_Component_Computed(b, 11) || !Is_Component_Computed(b, 12) || to < from) return;
    const double F_v = b->gk11.F_v_Rd_row_bolts / per_row;
    int count[Max_Bolt_Rows] = {};
    double before = 0.0;
    for (int r = from; r <= to; ++r) {
      count[r - from] = end_plate ? Shear_Row_Bolts(joint, s, b, r) : s->bolts_per_row;
      before += F[r];
    }
    const double F_min = Apply_Bolt_Group_Rule(to - from + 1, count, F_v, b->gk12.F_b_Rd_bolt_min + from,
                                               b->gk12.F_b_Rd_bolt_max + from, F + from);
    double after = 0.0;
    int n = 0;
    for (int r = from; r <= to; ++r) {
      after += F[r];
      if (F[r] > Eps) n += count[r - from];
    }
    // Where shear governs every bolt the rows keep n·F_v,Rd as they stand: no line then.
    if (list && F_min > 0.0 && after < before - Eps)
      Print_List_Text(list, "%s%sF%sv,Rd%s = %.2lf kN < max F%sb,Rd%s = %.2lf kN  %s  %d%smin F%sRd%s = %d%s%.2lf kN = %.1lf kN\n",
                      Line_Prefix, label, Sub, Reset, kN(F_v), Sub, Reset, kN(Max_Bolt_Bearing(b, from, to)),
                      Sym::Arrow, n, Mult_Dot_Markup, Sub, Reset, n, Mult_Dot_Markup, kN(F_min), kN(n * F_min));
  };
  if (end_plate) {
    group(first, last, "");
  } else if (s->connection_kind == Connection_Flange_Cleats) {
    group(0, std::min(last, 0), "Stützenflansch:  "_cp);
    group(1, last, "Trägerflansch:  "_cp);
  }
  double sum = 0.0;
  for (int r = first; r <= last; ++r) {
    b->assembly.F_vr_Rd_plain[r] = F[r];
    sum += F[r];
  }
  // Tension interaction, EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4·F_t,Rd) ≤ 1.
  if (sum > Eps && Is_Component_Computed(b, 10)) {
    if (list && detail >= 2)
      Print_List_Text(list, "%s%sAbminderungen aufgrund der Zugkraft%s%s\n"_cp, Line_Prefix, Emphasis, Reset,
                      !end_plate ? "" : joint->geometry.simplified_shear ? " (vereinfacht)"
                                                                         : " (bei voller Ausnutzung der Biegetragfähigkeit)"_cp);
    for (int r = first; r <= (end_plate ? last : std::min(last, 0)); ++r) {
      if (F[r] <= Eps) continue;
      const double before = F[r];
      if (end_plate && joint->geometry.simplified_shear) {
        F[r] = (1.0 - 1.0 / 1.4) * F[r];
        if (list && detail >= 2)
          Print_List_Text(list, "%sReihe %d: %sF%svr,Rd%s = (1-1/1.4)%s%.1lf kN = %.1lf kN\n", Line_Prefix, r + 1, Tab, Sub,
                          Reset, Mult_Dot_Markup, kN(before), kN(F[r]));
        continue;
      }
      const double F_t = double(b->bolts_per_tension_row[r]) / per_row * b->gk10.F_t_Rd_row_bolts;
      const double F_tr = b->load_state == 2 ? b->assembly.F_tr_Rd_tension[r] : b->f_tr_rd[r];
      double f_vt = 1.0;
      if (F_t > Eps) {
        f_vt = std::max(0.0, 1.0 - F_tr / (1.4 * F_t));
        F[r] = f_vt * F[r];
      }
      if (list && detail >= 2)
        Print_List_Text(list, "%sReihe %d: %sF%svr,Rd%s = f%svt%s%s%.1lf kN = %.1lf kN%smit f%svt%s = 1 - F%str,Rd%s / (1.4%s%sF%st,Rd%s) = %.3lf\n",
                        Line_Prefix, r + 1, Tab, Sub, Reset, Sub, Reset, Mult_Dot_Markup, kN(before), kN(F[r]), Tab, Sub,
                        Reset, Sub, Reset, Mult_Dot_Markup, Sym::Sum, Sub, Reset, f_vt);
    }
    if (list && detail >= 2) Add_List_Paragraph_Space(0.3);
  }
  // Final rows and the joint's shear resistance of the bolts.
  double total = 0.0;
  for (int r = first; r <= last; ++r) total += F[r];
  if (list) {
    Print_List_Text(list, "%s%sTragfähigkeit je Schraubenreihe%s%s\n"_cp, Line_Prefix, detail >= 1 ? Emphasis : "",
                    detail >= 1 ? Reset : "", (!end_plate || detail >= 2) ? " (endgültig)"_cp : "");
    for (int r = first; r <= last; ++r)
      Print_List_Text(list, "%sReihe %d: %sF%svr,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, Tab, Sub, Reset, kN(F[r]));
    if (detail >= 1 && end_plate && total > Eps)
      Print_List_Text(list, "%s%s%sF%svr,Rd%s = %.1lf kN\n", Line_Prefix, Tab, Sym::Sum, Sub, Reset, kN(total));
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
  }
  if (end_plate) {
    b->shear_resistance = total;
    b->v_j_b_rd = 0.0;
  } else if (s->connection_kind == Connection_Flange_Cleats) {
    b->shear_resistance = F[0];
    b->v_j_b_rd = total - F[0];
  } else {
    b->shear_resistance = 0.0;
  }
  if (list) {
    Bold(list, "Abscher-/Lochleibungstragfähigkeit"_cp, "", detail != 0);
    if (end_plate)
      Print_List_Text(list, "%sV%sj,Rd%s = %sF%svr,Rd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, Sym::Sum, Sub, Reset,
                      kN(b->shear_resistance));
    else {
      Print_List_Text(list, "%sStützenflansch%sV%sj,Rd%s = F%sv1,Rd%s = %.1lf kN\n"_cp, Line_Prefix, Tab, Sub, Reset, Sub, Reset,
                      kN(b->shear_resistance));
      if (b->v_j_b_rd > Eps) {
        Print_List_Text(list, "%sTrägerflansch%sV%sj,b,Rd%s = %sF%svr,Rd%s = %.1lf kN  (Reihe 2"_cp, Line_Prefix, Tab, Sub,
                        Reset, Sym::Sum, Sub, Reset, kN(b->v_j_b_rd));
        if (last > 1) Print_List_Text(list, " bis %d", last + 1);
        Print_List_Text(list, ")\n");
      }
    }
    Add_List_Paragraph_Space(0.3);
  }
}

}  // namespace

int Shear_Row_Bolts(const Joint_Rec* joint, const Joint_Side_Rec* s, const Joint_Side_Result_Rec* b, int r) {
  if (joint->geometry.simplified_shear) return s->bolts_per_row;
  return b->bolts_per_row[std::clamp(r, 0, Max_Bolt_Rows - 1)];
}

int Calc_Joint_Shear_Step(Joint_Rec* joint, int side, Joint_Side_Result_Rec* b, FILE* list, int detail, int interaction,
                          int bending) {
  const Joint_Side_Rec* s = &joint->geometry.sides[side == 1 ? 1 : 0];
  const Joint_Geometry_Rec* g = &joint->geometry;
  int groups = bending ? 1 : 0;
  const bool rows = joint->include_shear && s->connection_kind > 0 &&
                    (Is_Component_Computed(b, 11) || Is_Component_Computed(b, 12));
  if (rows && !interaction) {
    Row_Shear(joint, s, b, list, detail);
    ++groups;
  } else if (rows) {
    // The rows keep the shear forces of the interaction's distribution; V_j,Rd is not determined.
    if (list) {
      End_List_Paragraph(list);
      Print_List_Text(list, "%s%sQuerkraft je Schraubenreihe%s (MNV-Interaktion)\n", Line_Prefix, detail >= 1 ? Emphasis : "",
                      detail >= 1 ? Reset : "");
      const int N = std::clamp(s->n_bolt_rows, 0, Max_Bolt_Rows);
      for (int r = N - std::clamp(b->model_rows, 0, N); r < N; ++r)
        Print_List_Text(list, "%sReihe %d: %sF%svr,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, Tab, Sub, Reset, kN(b->f_vr_rd[r]));
      Add_List_Paragraph_Space(0.3);
    }
    b->shear_resistance = 0.0;
  }
  const bool panel = Is_Component_Computed(b, 1) && b->gk1.V_wp_Rd > Eps;
  const bool plates = joint->include_shear && g->plate_shear_resistances &&
                      (s->connection_kind == Connection_Welded || s->connection_kind == Connection_End_Plate);
  if (panel || plates) {
    if (list) {
      End_List_Paragraph(list);
      Bold(list, "Schubtragfähigkeit"_cp, "", true);
      if (detail >= 1) Add_List_Paragraph_Space(0.3);
    }
    const double d_w = b->beam_member.profile.d_w;
    const Partial_Factor_Rec* pf = &joint->partial_factors;
    if (plates && s->connection_kind == Connection_End_Plate) {
      const double tau = Calc_Shear_Strength(Yield(&s->end_plate.material, s->end_plate.t), pf->gamma_M0);
      const double V_plate = tau * s->end_plate.t * d_w;
      double V = V_plate;
      double F_w = 0.0;
      const double a = s->welds[1].a;
      if (a > 0.1) {
        Plate_Rec web;
        Init_Plate_Rec(&web);
        Copy_Material_Rec(&b->beam_member.profile.material, &web.material);
        web.t = b->beam_member.profile.t_w;
        FILE* l = (list && detail >= 2) ? list : nullptr;
        if (joint->weld_method == 1)
          F_w = 2.0 * a * d_w * Calc_Weld_Shear_Strength(&s->end_plate, &web, pf->gamma_M2, l, detail);
        else
          F_w = 1.1547005383792517 * a * d_w * Calc_Weld_Strength_Directional(&s->end_plate, &web, pf->gamma_M2, l, detail);
        V = std::min(V, F_w);
      }
      b->v_ep_rd = V;
      ++groups;
      if (list) {
        if (detail == 0) {
          Print_List_Text(list, "%sSchubtragfähigkeit des Stirnblechs:  V%sep,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, kN(V));
        } else {
          Bold(list, "Schubtragfähigkeit des Stirnblechs"_cp, "", true);
          Print_List_Text(list, "%sStirnblech:  V%sep,Rd%s = %s%sRd%s%st%sep%s%sl%seff%s = %.2lf kN,  %s%sRd%s = %.1lf N/mm²,  t%sep%s = %.1lf mm,  l%seff%s = d%sw%s = %.1lf mm\n"_cp,
                          Line_Prefix, Sub, Reset, Sym::Tau, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub,
                          Reset, kN(V_plate), Sym::Tau, Sub, Reset, tau, Sub, Reset, s->end_plate.t, Sub, Reset, Sub, Reset,
                          d_w);
          if (a > 0.1) {
            Print_List_Text(list, "%sSchweißnähte:  F%sw,Rd%s = %.2lf kN"_cp, Line_Prefix, Sub, Reset, kN(F_w));
            if (F_w >= V_plate - 0.01)
              Print_List_Text(list, "  (%s %.2lf kN, nicht maßgebend)\n"_cp, Sym::Greater_Equal, kN(V_plate));
            else
              Print_List_Text(list, "\n%sSchubtragfähigkeit des Stirnblechs:  V%sep,Rd%s = F%sw,Rd%s = %.2lf kN\n"_cp, Line_Prefix,
                              Sub, Reset, Sub, Reset, kN(V));
          }
        }
      }
    }
    if (plates && s->connection_kind == Connection_Welded) {
      const double t_fu = g->column.t_fu;
      const double tau = Calc_Shear_Strength(Yield(&g->column.material, t_fu), pf->gamma_M0);
      b->v_cf_rd = tau * t_fu * d_w;
      ++groups;
      if (list && detail >= 1) {
        Bold(list, "Schubtragfähigkeit des Stützenflanschs"_cp, "", true);
        Print_List_Text(list, "%sV%scf,Rd%s = %.2lf kN,  %s%sRd%s = %.1lf N/mm²,  t%sfu%s = %.1lf mm,  l%seff%s = d%sw%s = %.1lf mm\n"_cp,
                        Line_Prefix, Sub, Reset, kN(b->v_cf_rd), Sym::Tau, Sub, Reset, tau, Sub, Reset, t_fu, Sub, Reset,
                        Sub, Reset, d_w);
      }
    }
    if (panel) {
      b->v_wp_rd = b->gk1.V_wp_Rd;
      ++groups;
      if (list) {
        Print_List_Text(list, "%s%sSchubtragfähigkeit des Stützenstegs%s  V%swp,Rd%s = %.1lf kN\n"_cp, Line_Prefix,
                        detail >= 1 ? Emphasis : "", detail >= 1 ? Reset : "", Sub, Reset, kN(b->v_wp_rd));
      }
    }
    if (list) Add_List_Paragraph_Space(0.3);
  }
  // Summary of the resistances.
  const double values[8] = {b->m_j_rd,  b->n_j_t_rd, b->n_j_c_rd, b->shear_resistance,
                            b->v_j_b_rd, b->v_wp_rd, b->v_ep_rd,  b->v_cf_rd};
  const bool any = std::any_of(std::begin(values), std::end(values), [](double v) { return v > Eps; });
  if (list && !interaction && groups >= 2 && any) {
    static constexpr const char* Names[8] = {"M%sj,Rd%s = %.1lf kNm  ", "N%sj,t,Rd%s = %.1lf kN  ", "N%sj,c,Rd%s = %.1lf kN  ",
                                             "V%sj,Rd%s = %.1lf kN  ",  "V%sj,b,Rd%s = %.1lf kN  ", "V%swp,Rd%s = %.1lf kN  ",
                                             "V%sep,Rd%s = %.1lf kN  ", "V%scf,Rd%s = %.1lf kN  "};
    End_List_Paragraph(list);
    Bold(list, "Gesamt", "", true);
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s", Line_Prefix);
    int on_line = 0;
    for (int i = 0; i < 8; ++i) {
      if (values[i] <= Eps) continue;
      if (on_line == 6) {
        Print_List_Text(list, "\n%s", Line_Prefix);
        on_line = 0;
      }
      Print_List_Text(list, Names[i], Sub, Reset, i == 0 ? values[i] * 1e-6 : kN(values[i]));
      ++on_line;
    }
    Print_List_Text(list, "\n");
    Add_List_Paragraph_Space(0.3);
  }
  return 0;
}
