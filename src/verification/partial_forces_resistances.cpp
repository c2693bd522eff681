#include "verification/partial_forces_resistances.h"

#include <algorithm>
#include <cmath>

#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

int Group_Count(const int32_t* flags, int rows) {
  int n = 0;
  for (int i = 0; i < rows; ++i) n += flags != nullptr && flags[i] != 0;
  return n;
}

void Print_Simple(FILE* list, const char* name, double F) {
  if (list != nullptr && F > 0.001) Print_List_Text(list, "%sF╬\\Rd╬r = %s = %.1lf kN"_cp, Line_Prefix, name, F * 0.001);
}

// The row rule row by row: each row's value capped (capped_i), after the group's share (v_i),
// and whether the group's sum had been reached at the row (reduced_i); returns Σ v_i·h_i.
double Row_Values(const double* F, const int32_t* flags, const double* h, int rows, double G, double cap, double* capped,
                  double* v_out, bool* reduced) {
  if (cap < 0.001) cap = 1e20;
  const bool group = Group_Count(flags, rows) >= 2 && G > 0.001;
  double S = 0.0, sum = 0.0;
  for (int i = 0; i < rows; ++i) {
    double v = std::min(F[i], cap);
    if (capped != nullptr) capped[i] = v;
    bool over = false;
    if (group && flags[i] != 0) {
      S += v;
      if (S > G) {
        v = std::max(0.0, v + G - S);
        S = G;
        over = true;
      }
    }
    if (reduced != nullptr) reduced[i] = over;
    if (v_out != nullptr) v_out[i] = v;
    sum += v * h[i];
  }
  return sum;
}

// The rows sharing a group value, one line each, and the equivalent flange force (EN 1993-1-8
// 6.2.7.2(8)); kN and mm.
void Print_Row_Group_Table(FILE* list, const double* F, const int32_t* flags, const double* h, int rows, double G, double cap,
                           double z, double R) {
  double capped[Max_Bolt_Rows] = {}, v[Max_Bolt_Rows] = {};
  bool reduced[Max_Bolt_Rows] = {};
  const double sum = Row_Values(F, flags, h, rows, G, cap, capped, v, reduced);
  const double cap_shown = cap < 0.001 ? 1e20 : cap;
  Print_List_Text(list, "%sGruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n"_cp, Line_Prefix);
  for (int i = 0; i < rows; ++i) {
    Print_List_Text(list, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN"_cp, Line_Prefix, i + 1, F[i] * 0.001, cap_shown * 0.001,
                    capped[i] * 0.001);
    if (flags[i] != 0) {
      Print_List_Text(list, "  ê  Gruppe"_cp);
      if (reduced[i]) Print_List_Text(list, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN"_cp, G * 0.001, i + 1, v[i] * 0.001);
    }
    Print_List_Text(list, ", h╬\\i╬r = %.1lf mm\n"_cp, h[i]);
  }
  Print_List_Text(list, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n"_cp, Line_Prefix, Mult_Dot_Markup, sum * 0.001, z,
                  R * 0.001);
  Print_List_Text(list, "%s╬t"_cp, Line_Prefix);
}

}  // namespace

double Calc_Row_Group_Resistance(const double* F, const int32_t* flags, const double* h, int rows, double G, double cap,
                                 double z, double* v_out) {
  rows = std::clamp(rows, 0, Max_Bolt_Rows);
  const double sum = Row_Values(F, flags, h, rows, G, cap, nullptr, v_out, nullptr);
  return z > 0.001 ? sum / z : 0.0;
}

double Get_Component_Partial_Resistance(int c, int k, const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b,
                                        FILE* list, int level) {
  if (g == nullptr || b == nullptr || c < 1 || c > 20) return 0.0;
  // A welded side's column flange in bending under the compression flange limits that zone
  // wherever it was formed, also where component 4 was not run for the tension flange.
  double flange = 0.0;
  const bool compression_flange = c == 4 && k == 1 && Get_Compression_Flange_Bending(b, 0, &flange) != 0;
  if ((b->failed_flags & (1u << (c - 1))) == 0 && !compression_flange) return 0.0;
  const Joint_Side_Rec& s = g->sides[side == 1 ? 1 : 0];
  const bool end_plate = s.connection_kind == Connection_End_Plate;
  const bool cleats = s.connection_kind == Connection_Flange_Cleats;
  const int m = s.bolts_per_row > 0 ? s.bolts_per_row : 2;
  const double f = m == 2 ? 0.95 : 1.0;
  const double sum_t = b->gk10.F_t_Rd_row_bolts;
  const double cap = f * sum_t;
  const int rows = Get_Model_Tension_Rows(g, b);
  // table: the rows of the group one by one before the result (the end plate at a raised level).
  auto Rows = [&](const double* F, const int32_t* flags, double G, const char* row_sum, const char* group_name, bool table = false) {
    const double z = Calc_Joint_Lever_Arm(g, side, b, nullptr, nullptr, nullptr, 0);
    const double R = Calc_Row_Group_Resistance(F, flags, b->row_positions, rows, G, cap, z, nullptr);
    if (list != nullptr && R > 0.001) {
      const bool group = Group_Count(flags, rows) >= 2 && G > 0.001;
      if (table && group) Print_Row_Group_Table(list, F, flags, b->row_positions, rows, G, cap, z, R);
      Print_List_Text(list, "%sF╬\\Rd╬r = %s%s%s = %.1lf kN"_cp, Line_Prefix, group ? "min(" : "", row_sum,
                      group ? group_name : "", R * 0.001);
    }
    return R;
  };
  double R = 0.0;
  switch (c * 4 + k) {
    case 1 * 4: R = b->gk1.V_wp_Rd; Print_Simple(list, "V╬\\wp,Rd╬r"_cp, R); return R;
    case 2 * 4: R = b->gk2.F_c_wc_Rd; Print_Simple(list, "F╬\\c,w,Rd╬r"_cp, R); return R;
    case 3 * 4:
      if (end_plate)
        return Rows(b->gk3.F_t_wc_Rd_row, b->gk4.row_in_group_cf, b->gk3.F_t_wc_Rd_group, "▓F╬\\t,wc,Rd,i╬r"_cp,
                    ", F╬\\t,wc,Rd╬r)"_cp);
      R = cleats ? b->gk3.F_t_wc_Rd_row[0] : b->gk3.F_t_wc_Rd_group;
      Print_Simple(list, "F╬\\t,wc,Rd╬r"_cp, R);
      return R;
    case 4 * 4:
      if (end_plate)
        return Rows(b->gk4.F_t_fc_Rd_row, b->gk4.row_in_group_cf, b->gk4.F_t_fc_Rd_group, "▓F╬\\t,fc,Rd,i╬r"_cp,
                    ", F╬\\t,fc,Rd╬r)"_cp);
      R = cleats ? b->gk4.F_t_fc_Rd_row[0] : b->gk4.F_t_fc_Rd_group;
      Print_Simple(list, "F╬\\fc,Rd╬r"_cp, R);
      return R;
    case 4 * 4 + 1:
      // Under the compression flange, checked as component 4 beside the web's component 2.
      R = compression_flange ? flange : 0.0;
      Print_Simple(list, "F╬\\c,fc,Rd╬r"_cp, R);
      return R;
    case 5 * 4:
      return Rows(b->gk5.F_t_ep_Rd_row, b->gk5.row_in_group_ep, b->gk5.F_t_ep_Rd_group, "▓F╬\\t,ep,Rd,i╬r"_cp,
                  ", F╬\\t,ep,Rd╬r)"_cp, level != 0);
    case 6 * 4:
      R = std::min(b->gk6.F_t_cl_Rd, cap > 0.001 ? cap : 1e20);
      Print_Simple(list, "F╬\\t,fa,Rd╬r"_cp, R);
      if (list != nullptr && R > 0.001 && cap > 0.001 && cap < b->gk6.F_t_cl_Rd)
        Print_List_Text(list, " (¾ 0.95%sF╬\\t,Rd╬r)"_cp, Mult_Dot_Markup);
      return R;
    case 7 * 4: R = b->gk7.F_c_fb_Rd; Print_Simple(list, "F╬\\c,f,Rd╬r"_cp, R); return R;
    case 7 * 4 + 1: R = b->v_pl_rd; Print_Simple(list, "V╬\\pl,Rd╬r/2"_cp, R); return R;
    case 8 * 4: {
      // Rows outside the group whose web value is 0 while the end plate has one take the cap.
      double F[Max_Bolt_Rows] = {};
      const int n = std::clamp(rows, 0, Max_Bolt_Rows);
      const bool group = Group_Count(b->gk5.row_in_group_ep, n) >= 2 && b->gk8.F_t_wb_Rd_group > 0.001;
      for (int i = 0; i < n; ++i) {
        F[i] = b->gk8.F_t_wb_Rd_row[i];
        const bool outside = !group || b->gk5.row_in_group_ep[i] == 0;
        if (outside && std::min(F[i], cap) < 0.001 && b->gk5.F_t_ep_Rd_row_wb[i] > 0.001 && cap > 0.001) F[i] = cap;
      }
      return Rows(F, b->gk5.row_in_group_ep, b->gk8.F_t_wb_Rd_group, "▓F╬\\t,wb,Rd,i╬r"_cp, ", F╬\\t,wb,Rd╬r)"_cp);
    }
    case 9 * 4: R = b->gk9.F_t_pl_Rd; Print_Simple(list, "F╬\\t,b,Rd╬r"_cp, R); return R;
    case 9 * 4 + 1: R = b->gk9.F_c_pl_Rd; Print_Simple(list, "F╬\\c,b,Rd╬r"_cp, R); return R;
    case 10 * 4: {
      for (int i = 0; i < std::clamp(rows, 0, Max_Bolt_Rows); ++i) R += b->bolts_per_tension_row[i] * f * sum_t / m;
      if (list != nullptr && R > 0.001)
        Print_List_Text(list, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN"_cp, Line_Prefix, Mult_Dot_Markup, R * 0.001);
      return R;
    }
    case 11 * 4: {
      const int n_s = b->model_rows;
      if (n_s < 1) return 0.0;
      const double F_v = b->gk11.F_v_Rd_row_bolts;
      const bool factor = end_plate && g->simplified_shear;
      if (g->simplified_shear) {
        R = (factor ? 0.2857142857142857 : 1.0) * F_v;
      } else {
        const int n = std::clamp(s.n_bolt_rows, 0, Max_Bolt_Rows);
        for (int i = std::max(0, n - n_s); i < n; ++i) R += b->bolts_per_row[i] * F_v / m;
        R /= n_s;
      }
      if (list != nullptr && R > 0.001) {
        Print_List_Text(list, "%sF╬\\Rd╬r = "_cp, Line_Prefix);
        if (factor) Print_List_Text(list, "(1-1/1.4)%s", Mult_Dot_Markup);
        if (n_s < 2)
          Print_List_Text(list, "F╬\\v,Rd╬r"_cp);
        else
          Print_List_Text(list, "▓F╬\\v,Rd╬r/%d"_cp, n_s);
        Print_List_Text(list, " = %.1lf kN", R * 0.001);
        if (!factor && b->load_state != 1) Print_List_Text(list, " (ohne Abscheren mit Zug)");
      }
      return R;
    }
    case 12 * 4: {
      const int n_s = b->model_rows;
      if (end_plate) {
        if (n_s < 1) return 0.0;
        const int n = std::clamp(s.n_bolt_rows, 0, Max_Bolt_Rows);
        for (int i = std::max(0, n - n_s); i < n; ++i) R += b->gk12.F_b_Rd_row[i];
        R /= n_s;
        if (list != nullptr && R > 0.001) {
          Print_List_Text(list, "%sF╬\\Rd╬r = "_cp, Line_Prefix);
          if (n_s < 2)
            Print_List_Text(list, "F╬\\b,Rd╬r"_cp);
          else
            Print_List_Text(list, "▓F╬\\b,Rd╬r/%d"_cp, n_s);
          Print_List_Text(list, " = %.1lf kN", R * 0.001);
        }
        return R;
      }
      if (cleats) {
        R = b->gk12.F_b_Rd_cleat_column;
        Print_Simple(list, "▓F╬\\b,Rd╬r"_cp, R);
      }
      return R;
    }
    case 12 * 4 + 1:
    case 12 * 4 + 2: {
      const int n_f = s.n_t * s.bolts_per_row;
      if (n_f >= 1) {
        R = b->gk12.F_b_Rd_cleat_beam;
        Print_Simple(list, "▓F╬\\b,Rd╬r"_cp, R);
        return R;
      }
      if (k == 2) return 0.0;
      if (end_plate) {
        R = b->v_ep_rd;
        Print_Simple(list, "V╬\\ep,Rd╬r"_cp, R);
      } else if (s.connection_kind == Connection_Welded) {
        R = b->v_cf_rd;
        Print_Simple(list, "V╬\\cf,Rd╬r"_cp, R);
      }
      return R;
    }
    case 15 * 4: R = b->gk15.F_c_e_Rd; Print_Simple(list, "F╬\\c,e,Rd╬r"_cp, R); return R;
    case 19 * 4: R = b->gk19.F_w_Rd_web; Print_Simple(list, "F╬\\w,Rd╬r"_cp, R); return R;
    case 19 * 4 + 1: R = b->gk19.F_w_Rd_tension_flange; Print_Simple(list, "F╬\\w,Rd╬r"_cp, R); return R;
    case 19 * 4 + 2: R = b->gk19.F_w_Rd_compression_flange; Print_Simple(list, "F╬\\w,Rd╬r"_cp, R); return R;
    case 20 * 4: R = b->gk20.F_c_v_Rd; Print_Simple(list, "F╬\\c,v,Rd╬r"_cp, R); return R;
    default: return 0.0;
  }
}
