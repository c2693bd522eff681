#include "component_method/bolt_row_tension.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "component_method/joint_moment_resistance.h"
#include "component_method/joint_shear_resistance.h"
#include "components/component_table.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

double Row_Bolt_Tension_Limit[Max_Bolt_Rows];

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

constexpr double Eps = 0.001;
constexpr double Unset = 1e10;
constexpr double Unset_Limit = 1e9;

double kN(double v) { return v * 0.001; }

bool Has(const Joint_Side_Result_Rec* b, int n) { return Is_Component_Computed(b, n) != 0; }

// The print state of one row variant.
struct Row_Print {
  FILE* list = nullptr;  // the list, or none when this block is not printed
  bool full = false;
  bool complete = false;  // complete scope: the governing-component lines
};

// The block's two columns: the row or component after the label, the comparison after the
// widest formula of the block ("V_wp,Rd/β_j - ΣF_tr,Rd = 1398.7 kN"), so that no line's
// second column falls back to a nearer stop when its value is shorter.
constexpr double Row_Tab_Stops[2] = {1.75, 8.0};

void Heading(FILE* list, const char* text) {
  if (!list) return;
  Set_List_Tab_Stops(2, nullptr, Row_Tab_Stops, 2);
  Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, Emphasis, text, Reset);
}

void Governing_Line(FILE* list, bool complete, const char* text) {
  if (!list || !complete) return;
  const int style = Get_List_Font_Style();
  Set_List_Font_Style(3);
  Print_List_Text(list, "%s%s\n", Line_Prefix, text);
  Set_List_Font_Style(style);
}

void Row_Line(FILE* list, int r, const char* symbol, double v) {
  if (!list) return;
  Print_List_Text(list, "%sReihe %d: %sF%s%s%s = %.1lf kN\n", Line_Prefix, r + 1, Tab, Sub, symbol, Reset, kN(v));
}

void End_Block(FILE* list) {
  if (!list) return;
  Add_List_Paragraph_Space(0.3);
  Reset_List_Tab_Stops();
}

// One lowering of a row by a component: the row takes value when it lies more than 0.001
// below the current one. Prints the "Gk k:" line when a list is given.
void Lower_Row(double* row, double delta, int gk, const char* formula, uint32_t* bits, FILE* list) {
  const double before = *row;
  if (delta + Eps < *row) {
    *row = delta;
    *bits |= Basic_Component_Bit(gk);
  }
  if (!list) return;
  Print_List_Text(list, "%sGk %d:%s%sF%str,Rd%s = %s = %.1lf kN", Line_Prefix, gk, Tab, Sym::Delta, Sub, Reset, formula,
                  kN(delta));
  Print_List_Text(list, "%sF%str,Rd%s = %.1lf kN %s %sF%str,Rd%s %s F%str,Rd%s = %.1lf kN\n", Tab, Sub, Reset, kN(before),
                  Get_Relation_Symbol_Max(before, delta), Sym::Delta, Sub, Reset, Sym::Arrow, Sub, Reset, kN(*row));
}

// The flange resistances: a flange takes a component's value when it is unset or larger.
void Update_Flange(double* flange, double value) {
  if (flange[0] < Eps || flange[0] > value) flange[0] = value;
}
void Update_Flanges(Joint_Side_Result_Rec* b, int kinds_mask) {
  double* f = b->assembly.F_c_Rd_flange;
  auto both = [&](double lower, double upper) {
    Update_Flange(&f[0], lower);
    Update_Flange(&f[1], upper);
  };
  if ((kinds_mask & 1) && Has(b, 1) && b->transfer.beta >= Eps) both(b->gk1.V_wp_Rd / b->transfer.beta, b->gk1.V_wp_Rd / b->transfer.beta);
  if ((kinds_mask & 2) && Has(b, 2)) both(b->gk2.F_c_wc_Rd, b->gk2.F_c_wc_Rd_upper);
  if ((kinds_mask & 4) && Has(b, 7)) both(b->gk7.F_c_fb_Rd, b->gk7.F_c_fb_Rd_upper);
  if ((kinds_mask & 8) && Has(b, 20)) both(b->gk20.F_c_v_Rd, b->gk20.F_c_v_Rd_upper);
  if ((kinds_mask & 16) && Has(b, 15)) both(b->gk15.F_c_e_Rd, b->gk15.F_c_e_Rd);
  // A welded side's column flange in bending under a beam flange in compression; last, so that
  // a flange that cannot do without stiffeners leaves its zone at 0.
  for (int upper = 0; upper < 2 && (kinds_mask & 32); ++upper) {
    double flange = 0.0;
    if (Get_Compression_Flange_Bending(b, upper, &flange)) Update_Flange(&f[upper], flange);
  }
}
constexpr int All_Flange_Components = 63;

double Sum(const double* v, int from, int to) {
  double s = 0.0;
  for (int i = from; i < to; ++i) s += v[i];
  return s;
}

void Sum_Line(FILE* list, int r, int first, double sum, bool automatic) {
  if (!list) return;
  Print_List_Text(list, "%sReihe %d: %s%sF%str,Rd%s = %.1lf kN", Line_Prefix, r + 1, Tab, Sym::Sum, Sub, Reset, kN(sum));
  if (r > first + 1)
    Print_List_Text(list, automatic ? "  (aus Reihen %d bis %d)" : "  (Reihen %d bis %d)", first + 1, r);
  else if (r == first + 1)
    Print_List_Text(list, automatic ? "  (aus Reihe %d)" : "  (Reihe %d)", first + 1);
  Print_List_Text(list, "\n");
}

struct Variant1 {
  const Joint_Rec* joint;
  Joint_Side_Result_Rec* b;
  int n;
  int n_group;  // rows counted by the group step
  Row_Print p;
  int detail;
  double* F;
  uint32_t bits = 0;

  void Rows_Alone(FILE* list) {
    bits = 0;
    const bool tension = Has(b, 3) || Has(b, 4) || Has(b, 5) || Has(b, 8);
    if (tension) {
      for (int r = 0; r < n; ++r) {
        const std::pair<int, double> values[4] = {{3, b->gk3.F_t_wc_Rd_row[r]},
                                                  {4, b->gk4.F_t_fc_Rd_row[r]},
                                                  {5, b->gk5.F_t_ep_Rd_row[r]},
                                                  {8, b->gk8.F_t_wb_Rd_row[r]}};
        int gk = 0;
        for (const auto& [k, v] : values)
          if (Has(b, k) && v > Eps && v < F[r]) {
            F[r] = v;
            gk = k;
          }
        bits |= Basic_Component_Bit(gk);
      }
    } else if (Has(b, 10)) {
      for (int r = 0; r < n; ++r) {
        const double lim = Row_Bolt_Tension_Limit[r];
        if (lim > Eps && lim < F[r]) {
          F[r] = lim;
          bits |= Basic_Component_Bit(10);
        }
      }
    }
    for (int r = 0; r < n; ++r)
      if (F[r] > Unset_Limit) F[r] = 0.0;
    if (!list) return;
    const Joint_Geometry_Rec* g = &joint->geometry;
    if (tension) {
      Heading(list, g->auto_bolt_groups && g->auto_group_method == 1
                        ? "Tragfähigkeiten nach EC 3-1-8, 6.2.7.2(6)+(8)"_cp
                        : "Tragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) für Schraubenreihen einzeln betrachtet"_cp);
      const bool limit = g->limit_bolt_resistance && Has(b, 10);
      const char* text = g->kind == Joint_Kind_Beam_Splice ? (limit ? "maßgebende Grundkomponenten: 5, 8, 10"_cp
                                                                   : "maßgebende Grundkomponenten: 5, 8"_cp)
                                                           : (limit ? "maßgebende Grundkomponenten: 3, 4, 5, 8, 10"_cp
                                                                    : "maßgebende Grundkomponenten: 3, 4, 5, 8"_cp);
      Governing_Line(list, p.complete, text);
    } else {
      Heading(list, "Tragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) der Schraubenreihen"_cp);
      Governing_Line(list, p.complete, "maßgebende Grundkomponente: 10"_cp);
    }
    for (int r = 0; r < n; ++r) Row_Line(list, r, "tr,Rd", F[r]);
    End_Block(list);
  }

  void Bolt_Limit(FILE* list) {
    if (!joint->geometry.limit_bolt_resistance || !Has(b, 10)) return;
    Heading(list, "Begrenzung der Schraubentragfähigkeit"_cp);
    for (int r = 0; r < n; ++r) {
      const double lim = Row_Bolt_Tension_Limit[r];
      const double before = F[r];
      if (lim > Eps && lim < F[r]) {
        F[r] = lim;
        bits |= Basic_Component_Bit(10);
      }
      if (!list) continue;
      Print_List_Text(list, "%sReihe %d: %sF%str,Rd%s = %.1lf kN", Line_Prefix, r + 1, Tab, Sub, Reset, kN(before));
      if (lim > Eps) {
        if (before - 0.1 <= lim)
          Print_List_Text(list, " %s lim F%st,Rd%s = %.1lf kN", std::fabs(before - lim) < 0.1 ? "=" : "<", Sub, Reset,
                          kN(lim));
        else
          Print_List_Text(list, " > lim F%st,Rd%s = %.1lf kN %s F%str,Rd%s = %.1lf kN", Sub, Reset, kN(lim), Sym::Arrow,
                          Sub, Reset, kN(F[r]));
      }
      Print_List_Text(list, "\n");
    }
    End_Block(list);
  }

  // One group's rows lowered by one component's group value.
  void Group_Row(int r, int first, double group_value, int gk, const char* symbol, FILE* list) {
    if (group_value <= Eps) return;
    const double sum = Sum(F, first, r);
    const double delta = std::max(0.0, group_value - sum);
    char formula[64];
    snprintf(formula, sizeof formula, "F%s%s%s - %sF%str,Rd%s", Sub, symbol, Reset, Sym::Sum, Sub, Reset);
    Lower_Row(&F[r], delta, gk, formula, &bits, list);
  }

  // The groups of one side of the joint: the column (components 3 and 4) or the end plate
  // (components 5 and 8).
  struct Zone {
    bool column = false;
    int gk_a = 0, gk_b = 0;
    const int* in_group = nullptr;
    const char* sym_a = nullptr;
    const char* sym_b = nullptr;
    bool every = false;  // every automatic group of the tables bounds its rows
    bool own = false;    // the one group of the flagged rows bounds them
    bool skip_plate = false;  // the own group leaves the plate's value to the tables
    int first = -1;      // the own group's first row, found on the walk
  };

  Zone Make_Zone(bool column) const {
    const Joint_Geometry_Rec* g = &joint->geometry;
    const int method = g->auto_bolt_groups ? g->auto_group_method : 0;
    Zone z;
    z.column = column;
    z.gk_a = column ? 3 : 5;
    z.gk_b = column ? 4 : 8;
    if (!Has(b, z.gk_a) && !Has(b, z.gk_b)) return z;
    z.in_group = column ? b->gk4.row_in_group_cf : b->gk5.row_in_group_ep;
    z.sym_a = column ? "t,wc,Rd" : "t,ep,Rd";
    z.sym_b = column ? "t,fc,Rd" : "t,wb,Rd";
    // The automatic groups that report every group have their rows reduced (method 1) or
    // listed (method 2) in the table; the rows above the column's first stiffener form a group
    // that no table holds, and it bounds its rows in either method. Reported by their
    // governing group (method 0), every group of the flange or the plate bounds its rows all
    // the same (6.2.7.2(8) holds for every group); the web takes the governing group's value
    // after them.
    const bool table_only = g->auto_bolt_groups && method >= 1;
    z.own = !table_only || (column && b->gk4.F_t_fc_Rd_group > Eps);
    z.every = (table_only && method == 2) || (z.own && g->auto_bolt_groups && method == 0);
    z.skip_plate = z.own && g->auto_bolt_groups && method == 0;
    return z;
  }

  // The automatic group gi of the zone: its rows first … last; false when it does not exist.
  bool Auto_Group(const Zone& z, int gi, int* first, int* last) const {
    const double* exists = z.column ? b->gk4.F_t_fc_Rd_groups : b->gk5.F_t_ep_Rd_groups;
    if (exists[gi] < Eps) return false;
    *first = z.column ? b->gk4.group_first_row_cf[gi] : b->gk5.group_first_row_ep[gi];
    *last = z.column ? b->gk4.group_last_row_cf[gi] : b->gk5.group_last_row_ep[gi];
    return *first >= 0 && *first < n && *last >= *first;
  }

  bool Has_Steps(const Zone& z) const {
    if (!z.in_group) return false;
    for (int gi = 0; z.every && gi < Max_Row_Groups; ++gi) {
      int first, last;
      if (Auto_Group(z, gi, &first, &last)) return true;
    }
    for (int r = 0; z.own && r < n_group; ++r)
      if (z.in_group[r]) return true;
    return false;
  }

  // Row r as part of the automatic group gi of the zone.
  void Auto_Step(const Zone& z, int gi, int first, int r, FILE* list) {
    const double va = z.column ? b->gk3.F_t_wc_Rd_groups[gi] : b->gk5.F_t_ep_Rd_groups[gi];
    const double vb = z.column ? b->gk4.F_t_fc_Rd_groups[gi] : b->gk8.F_t_wb_Rd_groups[gi];
    Sum_Line(list, r, first, Sum(F, first, r), true);
    if (Has(b, z.gk_a)) Group_Row(r, first, va, z.gk_a, z.sym_a, list);
    if (Has(b, z.gk_b)) Group_Row(r, first, vb, z.gk_b, z.sym_b, list);
    if (list && detail == 1) Row_Line(list, r, "tr,Rd", F[r]);
  }

  // Row r as part of the zone's own group; false when the row takes no part in it.
  bool Own_Step(Zone& z, int r, FILE* list, const std::function<void()>& label) {
    if (!z.own || r >= n_group || !z.in_group[r] || F[r] < Eps) return false;
    if (z.first < 0) z.first = r;
    label();
    Sum_Line(list, r, z.first, Sum(F, z.first, r), false);
    const Joint_Geometry_Rec* g = &joint->geometry;
    const int method = g->auto_bolt_groups ? g->auto_group_method : 0;
    double va, vb;
    if (z.column) {
      va = b->gk3.F_t_wc_Rd_group;
      vb = b->gk4.F_t_fc_Rd_group;
    } else if (method == 0) {
      va = b->gk5.F_t_ep_Rd_group;
      vb = b->gk8.F_t_wb_Rd_group;
    } else {
      va = b->gk5.F_t_ep_Rd_groups[r];
      vb = b->gk8.F_t_wb_Rd_groups[r];
    }
    const int plate = z.column ? z.gk_b : z.gk_a;
    if (Has(b, z.gk_a) && !(z.skip_plate && plate == z.gk_a)) Group_Row(r, z.first, va, z.gk_a, z.sym_a, list);
    if (Has(b, z.gk_b) && !(z.skip_plate && plate == z.gk_b)) Group_Row(r, z.first, vb, z.gk_b, z.sym_b, list);
    if (list && detail == 1) Row_Line(list, r, "tr,Rd", F[r]);
    return true;
  }

  // One side's groups alone, group by group: each group meets its rows after the groups that
  // end above them, so that every row is bounded with the final values of the rows above.
  void Zone_By_Groups(Zone& z, FILE* list) {
    bool headed = false;
    auto head = [&]() {
      if (headed || !list) return;
      headed = true;
      Heading(list, z.column ? "Abminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil einer Gruppe (Stütze)"_cp
                             : "Abminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil einer Gruppe (Stirnblech)"_cp);
      Governing_Line(list, p.complete, z.column ? "maßgebende Grundkomponenten: 3, 4"_cp : "maßgebende Grundkomponenten: 5, 8"_cp);
    };
    for (int gi = 0; z.every && gi < Max_Row_Groups; ++gi) {
      int first, last;
      if (!Auto_Group(z, gi, &first, &last)) continue;
      head();
      if (list) Print_List_Text(list, "%sGruppe %d\n", Line_Prefix, gi + 1);
      for (int r = first; r <= std::min(last, n - 1); ++r) Auto_Step(z, gi, first, r, list);
    }
    for (int r = 0; r < n_group; ++r) Own_Step(z, r, list, head);
    if (headed) End_Block(list);
  }

  // Groups on both sides: row by row (6.2.7.2(6)–(8)), every group of the column and of the
  // end plate that holds the row bounds it with the final values of the rows above.
  void Zones_By_Rows(Zone* zones, FILE* list) {
    bool headed = false;
    auto head = [&]() {
      if (headed || !list) return;
      headed = true;
      Heading(list, "Abminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil einer Gruppe (Stütze, Stirnblech)"_cp);
      Governing_Line(list, p.complete, "maßgebende Grundkomponenten: 3, 4, 5, 8"_cp);
    };
    for (int r = 0; r < std::max(n, n_group); ++r) {
      for (int k = 0; k < 2; ++k) {
        Zone& z = zones[k];
        const char* where = z.column ? " (Stütze)"_cp : " (Stirnblech)";
        for (int gi = 0; z.every && r < n && gi < Max_Row_Groups; ++gi) {
          int first, last;
          if (!Auto_Group(z, gi, &first, &last) || r < first || r > last) continue;
          head();
          if (list) Print_List_Text(list, "%sGruppe %d%s\n", Line_Prefix, gi + 1, where);
          Auto_Step(z, gi, first, r, list);
        }
        Own_Step(z, r, list, [&]() {
          head();
          if (list) Print_List_Text(list, "%sGruppe%s\n", Line_Prefix, where);
        });
      }
    }
    if (headed) End_Block(list);
  }

  void Groups(FILE* list) {
    if (n_group < 2) return;
    Zone zones[2] = {Make_Zone(true), Make_Zone(false)};
    if (Has_Steps(zones[0]) && Has_Steps(zones[1])) {
      Zones_By_Rows(zones, list);
      return;
    }
    for (Zone& z : zones)
      if (z.in_group) Zone_By_Groups(z, list);
  }

  void Save_Tension(FILE* list) {
    if (b->load_state == 1) return;
    for (int r = 0; r < n; ++r) b->assembly.F_tr_Rd_tension[r] = F[r];
    const double sum = Sum(b->assembly.F_tr_Rd_tension, 0, n);
    if (!list || sum <= Eps) return;
    Print_List_Text(list, "%s%sTragfähigkeit je Schraubenreihe%s (Zug)\n"_cp, Line_Prefix, Emphasis, Reset);
    for (int r = 0; r < n; ++r) Row_Line(list, r, "tr,Rd", F[r]);
    Print_List_Text(list, "%s%s%sF%str,Rd%s%s*%s = %.1lf kN\n", Line_Prefix, Tab, Sym::Sum, Sub, Reset, Sup, Reset, kN(sum));
    End_Block(list);
  }

  void Compression(FILE* list) {
    if (!(Has(b, 1) || Has(b, 2) || Has(b, 7) || Has(b, 15) || Has(b, 20))) return;
    if (list) {
      Heading(list, "Abminderungen nach EC 3-1-8, 6.2.7.2(7)");
      char text[80];
      const int gk = b->beam_member.beam_haunched ? 20 : 7;
      if (joint->geometry.kind == Joint_Kind_Beam_Splice)
        snprintf(text, sizeof text, "maßgebende Grundkomponente: %d%s"_cp, gk, Has(b, 15) ? ", 15" : "");
      else
        snprintf(text, sizeof text, "maßgebende Grundkomponenten: 1, 2, %d"_cp, gk);
      Governing_Line(list, p.complete, text);
    }
    const double beta = b->transfer.beta;
    for (int r = 0; r < n; ++r) {
      Update_Flanges(b, All_Flange_Components);
      if (F[r] < Eps) continue;
      const double sum = Sum(F, 0, r);
      Sum_Line(list, r, 0, sum, false);
      char formula[64];
      if (Has(b, 1)) {
        if (beta >= Eps) {
          snprintf(formula, sizeof formula, "V%swp,Rd%s/%s%sj%s - %sF%str,Rd%s", Sub, Reset, Sym::Beta, Sub, Reset, Sym::Sum,
                   Sub, Reset);
          Lower_Row(&F[r], std::max(0.0, b->gk1.V_wp_Rd / beta - sum), 1, formula, &bits, list);
        } else if (list) {
          Print_List_Text(list, "%sGk 1:%sÜbertragungsparameter %s%sj%s = 0 %s Abminderung durch Gk 1 irrelevant\n"_cp,
                          Line_Prefix, Tab, Sym::Beta, Sub, Reset, Sym::Arrow);
        }
      }
      auto limit = [&](int gk, const char* symbol, double value) {
        if (!Has(b, gk)) return;
        snprintf(formula, sizeof formula, "F%s%s%s - %sF%str,Rd%s", Sub, symbol, Reset, Sym::Sum, Sub, Reset);
        Lower_Row(&F[r], std::max(0.0, value - sum), gk, formula, &bits, list);
      };
      limit(2, "c,w,Rd", b->gk2.F_c_wc_Rd);
      limit(7, "c,f,Rd", b->gk7.F_c_fb_Rd);
      limit(20, "c,v,Rd", b->gk20.F_c_v_Rd);
      limit(15, "c,e,Rd", b->gk15.F_c_e_Rd);
      if (list && detail == 1) Row_Line(list, r, "tr,Rd", F[r]);
    }
    End_Block(list);
  }

  // 6.2.7.2(9): true when a row exceeded its limit and the lower rows were set by h_r/h_x.
  bool Linear_Check(FILE* list) {
    if (n <= 1 || !Has(b, 10) || joint->geometry.limit_bolt_resistance) return false;
    Heading(list, "Kontrolle nach EC 3-1-8, 6.2.7.2(9)");
    Governing_Line(list, p.complete, "maßgebende Grundkomponente: 10"_cp);
    bool changed = false;
    for (int x = 0; x + 1 < n; ++x) {
      if (F[x] < Eps) continue;
      const double h_x = b->row_positions[x];
      const double lim = Row_Bolt_Tension_Limit[x];
      if (list)
        Print_List_Text(list, "%sReihe %d: %sF%stx,Rd%s = %.1lf kN,  h%sx%s = %.1lf mm", Line_Prefix, x + 1, Tab, Sub, Reset,
                        kN(F[x]), Sub, Reset, h_x);
      if (F[x] <= lim + Eps || h_x <= Eps) {
        if (list)
          Print_List_Text(list, " %s F%stx,Rd%s %s lim F%stx,Rd%s = %.1lf kN, keine Abminderung\n", Sym::Arrow, Sub, Reset,
                          Sym::Less_Equal, Sub, Reset, kN(lim));
        continue;
      }
      if (list)
        Print_List_Text(list, "\n%sF%stx,Rd%s %s lim F%stx,Rd%s = %.1lf kN %s für alle Reihen r>x gilt: F%str,Rd%s %s F%stx,Rd%s%sh%sr%s/h%sx%s\n"_cp,
                        Line_Prefix, Sub, Reset, Get_Relation_Symbol_Max(F[x], lim), Sub, Reset, kN(lim), Sym::Arrow, Sub,
                        Reset, Sym::Less_Equal, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset);
      for (int r = x + 1; r < n; ++r) {
        F[r] = F[x] * std::max(b->row_positions[r], 0.0) / h_x;
        if (list)
          Print_List_Text(list, "%sF%st(%d),Rd%s = %.1lf kN = F%stx,Rd%s%sh%sr%s/h%sx%s,  h%sr%s = %.1lf mm\n", Line_Prefix, Sub,
                          r + 1, Reset, kN(F[r]), Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sub, Reset, Sub, Reset,
                          b->row_positions[r]);
      }
      changed = true;
      break;
    }
    End_Block(list);
    return changed;
  }
};

}  // namespace

int Get_Assembly_Tension_Rows(const Joint_Rec* joint, const Joint_Side_Result_Rec* block) {
  return Get_Model_Tension_Rows(&joint->geometry, block);
}

namespace {

// The bolts of row r that its resistance counts: a row of four that the end plate takes with
// two of them (away from the flanges) carries what those two carry.
int Row_Counted_Bolts(const Joint_Side_Result_Rec* block, int r) {
  const int bolts = block->bolts_per_tension_row[r];
  const int counted = block->transfer.row_bolts[r];
  return Is_Component_Computed(block, 5) && counted > 0 && counted < bolts ? counted : bolts;
}

}  // namespace

void Calc_End_Plate_Row_Tension(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list, int detail) {
  const Joint_Side_Rec* s = &joint->geometry.sides[side == 1 ? 1 : 0];
  Variant1 v{joint, block, Get_Assembly_Tension_Rows(joint, block), 0, {}, detail, block->f_tr_rd};
  v.n_group = std::min(std::clamp(block->tension_rows, 0, Max_Bolt_Rows), v.n);
  v.p.complete = joint->component_scope == 0;
  FILE* inter = (list && detail >= 1 && joint->print_options.intermediate_results) ? list : nullptr;
  FILE* second = (list && detail >= 2 && joint->print_options.intermediate_results) ? list : nullptr;
  // A1.
  std::fill(std::begin(Row_Bolt_Tension_Limit), std::end(Row_Bolt_Tension_Limit), 0.0);
  const int per_row = std::max(1, s->bolts_per_row);
  if (Is_Component_Computed(block, 10))
    for (int r = 0; r < v.n; ++r)
      Row_Bolt_Tension_Limit[r] = double(Row_Counted_Bolts(block, r)) / per_row * block->gk10.F_t_Rd_row_bolts * 0.95;
  for (int r = 0; r < v.n; ++r) block->f_tr_rd[r] = Unset;
  // A2.
  v.Rows_Alone(list);
  // A3.
  if (Sum(block->f_tr_rd, 0, v.n) <= Eps) {
    Update_Flanges(block, All_Flange_Components);
    block->assembly.row_tension_found = 0;
    block->assembly.governing_bits = v.bits;
    return;
  }
  block->assembly.row_tension_found = 1;
  v.Bolt_Limit(inter);
  v.Groups(list);
  v.Save_Tension(list);
  v.Compression(list);
  if (v.Linear_Check(list)) {
    if (second) Heading(second, "Kontrolle der Tragfähigkeiten (Wiederholung)"_cp);
    v.Rows_Alone(second);
    v.Bolt_Limit(second);
    v.Groups(second);
    v.Compression(second);
  }
  Update_Flanges(block, All_Flange_Components);
  block->assembly.governing_bits = v.bits;
}

void Calc_Cleat_Row_Tension(const Joint_Rec* joint, int, Joint_Side_Result_Rec* b, FILE* list, int detail) {
  FILE* out = (list && detail >= 1) ? list : nullptr;
  const bool complete = joint->component_scope == 0;
  double F = Unset;
  // The component that gives the row its value (on equal values the earlier of 3, 4, 6) is
  // named with those that lower it afterwards.
  uint32_t bits = 0;
  auto take = [&](int gk, double value) {
    if (!Has(b, gk) || !(value < F)) return;
    F = value;
    bits = Basic_Component_Bit(gk);
  };
  take(3, b->gk3.F_t_wc_Rd_group);
  take(4, b->gk4.F_t_fc_Rd_row[0]);
  take(6, b->gk6.F_t_cl_Rd);
  if (F > Unset_Limit) {
    F = 0.0;
    bits = 0;
  }
  b->f_tr_rd[0] = F;
  if (out && detail >= 2) {
    Heading(out, "Tragfähigkeit der Zug-Schraubenreihe am Stützenflansch"_cp);
    Governing_Line(out, complete, "maßgebende Grundkomponenten: 3, 4, 6"_cp);
    Row_Line(out, 0, "t,Rd", F);
    End_Block(out);
  }
  if (b->load_state != 1) {
    b->assembly.F_tr_Rd_tension[0] = b->assembly.F_tr_Rd_tension[1] = F;
    if (out && detail >= 2 && 2 * F > Eps) {
      Print_List_Text(out, "%s%sTragfähigkeit je Schraubenreihe%s (Zug)\n"_cp, Line_Prefix, Emphasis, Reset);
      Row_Line(out, 0, "tr,Rd", F);
      Row_Line(out, 1, "tr,Rd", F);
      Print_List_Text(out, "%s%s%sF%str,Rd%s%s*%s = %.1lf kN\n", Line_Prefix, Tab, Sym::Sum, Sub, Reset, Sup, Reset, kN(2 * F));
      End_Block(out);
    }
  }
  if (F > Eps) {
    FILE* d = detail >= 2 ? out : nullptr;
    Heading(d, "Abminderungen analog EC 3-1-8, 6.2.7.2(7)");
    Governing_Line(d, complete, Has(b, 7) ? "maßgebende Grundkomponenten: 1, 2, 7"_cp : "maßgebende Grundkomponenten: 1, 2"_cp);
    Sum_Line(d, 0, 0, 0.0, false);
    char formula[64];
    if (Has(b, 1) && b->transfer.beta >= Eps) {
      snprintf(formula, sizeof formula, "V%swp,Rd%s/%s%sj%s", Sub, Reset, Sym::Beta, Sub, Reset);
      Lower_Row(&F, std::max(0.0, b->gk1.V_wp_Rd / b->transfer.beta), 1, formula, &bits, d);
    }
    if (Has(b, 2)) {
      snprintf(formula, sizeof formula, "F%sc,w,Rd%s", Sub, Reset);
      Lower_Row(&F, std::max(0.0, b->gk2.F_c_wc_Rd), 2, formula, &bits, d);
    }
    // The row's force comes back through the beam flange at the compression cleat.
    if (Has(b, 7)) {
      snprintf(formula, sizeof formula, "F%sc,f,Rd%s", Sub, Reset);
      Lower_Row(&F, std::max(0.0, b->gk7.F_c_fb_Rd), 7, formula, &bits, d);
    }
    End_Block(d);
    b->f_tr_rd[0] = F;
    if (out) {
      Print_List_Text(out, "%s%sTragfähigkeit der Zug-Schraubenreihe am Stützenflansch%s (endgültig)\n"_cp, Line_Prefix,
                      Emphasis, Reset);
      Row_Line(out, 0, "tr,Rd", F);
      char governing[80];
      Format_Governing_Components(bits, governing, sizeof governing);
      if (governing[0]) Print_List_Text(out, "%sMögliches Versagen durch Grundkomponente%s\n"_cp, Line_Prefix, governing);
      End_Block(out);
    }
  }
  Update_Flanges(b, 1 | 2 | 4);
  b->assembly.governing_bits = bits;
  b->assembly.row_tension_found = F > Eps;
}

void Calc_Welded_Flange_Tension(const Joint_Rec* joint, int, Joint_Side_Result_Rec* b, FILE* list, int detail) {
  const bool complete = joint->component_scope == 0;
  double F = Unset;
  if (Has(b, 3)) F = std::min(F, b->gk3.F_t_wc_Rd_group);
  if (Has(b, 4)) F = std::min(F, b->gk4.F_t_fc_Rd_group);
  if (Has(b, 9)) F = std::min(F, b->gk9.F_t_pl_Rd);
  if (F > Unset_Limit) F = 0.0;
  b->assembly.F_t_Rd_flange = F;
  double F_Rd = F;
  FILE* d = (list && detail >= 2) ? list : nullptr;
  uint32_t bits = 0;
  if (d) {
    Print_List_Text(d, "%s%sTragfähigkeit%s (Zug)\n"_cp, Line_Prefix, Emphasis, Reset);
    char text[80];
    if (joint->geometry.kind == Joint_Kind_Beam_Splice)
      snprintf(text, sizeof text, "%s", "maßgebende Grundkomponente: 9"_cp);
    else
      snprintf(text, sizeof text, "%s%s%s", "maßgebende Grundkomponenten: 3"_cp,
               Has(b, 4) || b->gk3.unstiffened_governs ? ", 4" : "", Has(b, 9) ? ", 9" : "");
    Governing_Line(d, complete, text);
    Print_List_Text(d, "%sF%st,Rd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, kN(F));
    End_Block(d);
  }
  // The column's stiffeners count but give the tension zone less than the unstiffened web and
  // flange, or lie at no tension flange of this side.
  if (list && detail >= 1 && Has(b, 3) && b->gk3.unstiffened_governs) {
    if (b->gk3.F_t_Rd_stiffened > 0.0)
      Print_List_Text(list, "%sQuersteifen: F%st,Rd%s = %.1lf kN < %.1lf kN ohne Quersteifen %s Tragfähigkeit ohne Quersteifen maßgebend\n"_cp,
                      Line_Prefix, Sub, Reset, kN(b->gk3.F_t_Rd_stiffened), kN(b->gk3.F_t_wc_Rd_group), Sym::Arrow);
    else
      Print_List_Text(list, "%sKeine Quersteife am Zugflansch %s Tragfähigkeit ohne Quersteifen (Gk 3, 4)\n"_cp, Line_Prefix,
                      Sym::Arrow);
    End_Block(list);
  }
  double flange = 0.0;
  const bool flange_counts = Get_Compression_Flange_Bending(b, 0, &flange) != 0;
  if (F > Eps && (Has(b, 1) || Has(b, 2) || Has(b, 7) || Has(b, 20) || flange_counts)) {
    Heading(d, "Abminderungen analog EC 3-1-8, 6.2.7.2(7)");
    char text[80];
    snprintf(text, sizeof text, "maßgebende Grundkomponenten: 1, 2, %s%d"_cp, flange_counts ? "4, " : "",
             b->beam_member.beam_haunched ? 20 : 7);
    Governing_Line(d, complete, text);
    auto lower = [&](int gk, const char* formula, double value) {
      value = std::max(0.0, value);
      const double before = F_Rd;
      if (value + Eps < F_Rd) {
        F_Rd = value;
        bits |= Basic_Component_Bit(gk);
      }
      if (d)
        Print_List_Text(d, "%sGk %d: %sF%sRd%s = %.1lf kN %s %s = %.1lf kN %s F%sRd%s = %.1lf kN\n", Line_Prefix, gk, Tab, Sub,
                        Reset, kN(before), Get_Relation_Symbol_Max(before, value), formula, kN(value), Sym::Arrow, Sub,
                        Reset, kN(F_Rd));
    };
    char formula[64];
    if (Has(b, 1) && b->transfer.beta >= Eps) {
      snprintf(formula, sizeof formula, "V%swp,Rd%s/%s%sj%s", Sub, Reset, Sym::Beta, Sub, Reset);
      lower(1, formula, b->gk1.V_wp_Rd / b->transfer.beta);
    }
    if (Has(b, 2)) lower(2, Format_Static_Text("F%sc,w,Rd%s", Sub, Reset), b->gk2.F_c_wc_Rd);
    if (flange_counts) lower(4, Format_Static_Text("F%sc,fc,Rd%s", Sub, Reset), flange);
    if (Has(b, 7)) lower(7, Format_Static_Text("F%sc,f,Rd%s", Sub, Reset), b->gk7.F_c_fb_Rd);
    if (Has(b, 20)) lower(20, Format_Static_Text("F%sc,v,Rd%s", Sub, Reset), b->gk20.F_c_v_Rd);
    End_Block(d);
  }
  Update_Flanges(b, 1 | 2 | 4 | 8 | 32);
  b->assembly.F_Rd_flange = F_Rd;
  b->assembly.governing_bits = bits;
  b->assembly.row_tension_found = F > Eps;
  if (list && detail >= 1) {
    Print_List_Text(list, "%s%sTragfähigkeit%s%s\n"_cp, Line_Prefix, Emphasis, Reset, detail >= 2 ? " (endgültig)"_cp : "");
    Print_List_Text(list, "%sF%sRd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, kN(F_Rd));
    End_Block(list);
  }
}

int Assemble_Joint_Side_Resistance(Joint_Rec* joint, int side, Joint_Side_Result_Rec* block, FILE* list, int detail) {
  if (!joint || !block) return 1;
  const Joint_Side_Rec* s = &joint->geometry.sides[side == 1 ? 1 : 0];
  block->assembly = Joint_Assembly_Rec{};
  int result = 0;
  int interaction = s->connection_kind == Connection_End_Plate && joint->geometry.use_mnv_interaction;
  if (interaction && list && detail >= 2) Print_MNV_Interaction_Notes(list);
  const bool bending = joint->use_component_method &&
                       !(s->connection_kind == Connection_Welded && joint->geometry.kind == Joint_Kind_Beam_Splice);
  if (bending) result |= Calc_Joint_Bending_Step(joint, side, block, list, detail, &interaction);
  result |= Calc_Joint_Shear_Step(joint, side, block, list, detail, interaction, bending);
  return result;
}
