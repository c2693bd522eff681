#include "splice/splice_flange_plates.h"

#include <algorithm>
#include <cmath>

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

struct Flange_Inputs {
  const Joint_Geometry_Rec* g;
  const Splice_Plate_Set_Rec* set;  // null: compression by contact
  const Splice_Bolt_Pattern_Rec* pattern;
  const Steel_Profile_Rec* beam;
  Splice_Group_Result_Rec* group;
  double N;
  double M_w;
  double sigma;  // the section stress at this flange
  double b_f, t_f;
  double gamma_M0, gamma_M2, gamma_M3;
  int side;
  bool top;
  FILE* list;
  int detail;
  int sketches;
  int additional_info;
  int intermediate;
};

double Hole(const Fastener_Rec& f) { return f.d + f.delta_d; }

const char* Load_Word(double N) { return N > 0.001 ? "Zug" : "Druck"; }

// Steps 1 to 4 of the flange: the beam flange's stress at the joint.
void Check_Beam_Flange_Stress(const Flange_Inputs& in) {
  FILE* list = in.list;
  const double N = in.N;
  if (list != nullptr) {
    Print_List_Text(list, "%s╬HTräger\n"_cp, Line_Prefix);
    if (in.detail >= 2) Print_Splice_Load_Line(list, Load_Word(N));
  }
  const double A_f = in.b_f * in.t_f;
  bool moment_test = false, holes = false;
  if (N > 0.001 && in.set != nullptr && std::fabs(in.M_w) > 0.001 && std::fabs(in.M_w / N) > 0.1 * in.set->outer_plate.b) {
    moment_test = true;
    const Material_Rec& m = in.beam->material;
    const double d0 = Hole(in.pattern->fastener);
    const double A_net = A_f - 2.0 * in.t_f * in.pattern->n_r2 * d0;
    const double N_u = in.gamma_M2 > 0 ? 0.9 * m.f_u * A_net / in.gamma_M2 : 0.0;
    const double N_pl = in.gamma_M0 > 0 ? m.f_y * A_f / in.gamma_M0 : 0.0;
    holes = N_u < N_pl - 0.001;
    if (list != nullptr && in.detail >= 1) {
      const char* d = Mult_Dot_Markup;
      Print_List_Text(list, "%s", Line_Prefix);
      Print_List_Text(list, "A╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN  %s  A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, d, d,
                      N_u * 0.001, Relation_Symbol_Le(N_u, N_pl), d, N_pl * 0.001);
      if (in.detail != 1) Print_List_Text(list, ",  A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²"_cp, A_net * 0.01, A_f * 0.01);
      Print_List_Text(list, holes ? "  ê  Lochabzug berücksichtigen"_cp : "  ê  kein Lochabzug"_cp);
      Print_List_Text(list, "\n");
    }
  }
  const bool gross = N > 0.001 && moment_test && !holes;
  const double sigma = gross ? std::fabs(N / A_f) : std::fabs(in.sigma);
  const double sigma_Rd = Calc_Design_Strength(in.beam->material.f_y, in.gamma_M0);
  double U = sigma_Rd > 0.001 ? sigma / sigma_Rd : -1.0;
  const double stored = U < -0.1 ? U : Round_Splice_Utilisation(std::max(U, 0.0));
  in.group->u_sigma = stored;
  in.group->u_tau = in.group->u_sigma_v = 0.0;
  in.group->u_stress = stored;
  if (list == nullptr) return;
  if (in.detail == 0) {
    Print_Splice_Total_Line(list, stored);
    return;
  }
  Print_List_Text(list, "%smaximale Normal", Line_Prefix);
  Print_List_Text(list, "spannung:  ╠╬\\x╬r"_cp);
  if (gross)
    Print_List_Text(list, " = N/A = %.2lf N/mm²"_cp, sigma);
  else
    Print_List_Text(list, " = %.2lf N/mm² (s.o.)"_cp, sigma);
  Print_List_Text(list, "\n");
  if (in.detail >= 2 && stored > 0.001)
    Print_List_Text(list, "%szulässige Normalspannung: ╠╬\\Rd╬r = %.2lf N/mm²\n"_cp, Line_Prefix, sigma_Rd);
  if (stored > 0.001) {
    const double stop = 9.0;
    Set_List_Tab_Stops(2, nullptr, &stop, 1);
    Print_List_Text(list, "%sNachweis: ", Line_Prefix);
    Print_List_Text(list, "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp, sigma,
                    Get_Check_Relation(sigma, sigma_Rd), sigma_Rd, stored, Get_Utilisation_Relation(stored),
                    Get_Utilisation_Mark(stored));
  }
}

// The beam flange's tension resistance with its numbers: the gross flange and its net section
// through the holes of both bolt lines, the smaller governs.
void Print_Flange_Tension_Line(FILE* list, const Gk9_Rec& rec, double net_width, int n_r2, double d0) {
  const char* d = Mult_Dot_Markup;
  const double A = rec.b * rec.t, A_net = net_width * rec.t;
  const double N_pl = A * rec.material.f_y / rec.gamma_M0, N_u = 0.9 * A_net * rec.material.f_u / rec.gamma_M2;
  Print_List_Text(list,
                  "%sZugtragfähigkeit N╬\\t,Rd╬r = min(A%sf╬\\y╬r/└╬\\M0╬r, 0.9%sA╬\\net╬r%sf╬\\u╬r/└╬\\M2╬r) = "
                  "min(%.2lf kN, %.2lf kN) = %.2lf kN\n"_cp,
                  Line_Prefix, d, d, d, N_pl * 0.001, N_u * 0.001, rec.N_t_Rd * 0.001);
  Print_List_Text(list,
                  "%s  mit A = b╬\\f╬r%st╬\\f╬r = %.1lf%s%.1lf = %.2lf cm²,  A╬\\net╬r = (b╬\\f╬r - 2%sn╬\\2╬r%sd╬\\0╬r)%st╬\\f╬r = "
                  "(%.1lf - 2%s%d%s%.1lf)%s%.1lf = %.2lf cm²\n"_cp,
                  Line_Prefix, d, rec.b, d, rec.t, A * 0.01, d, d, d, rec.b, d, n_r2, d, d0, d, rec.t, A_net * 0.01);
}

// One ply with component 9: 0 when checked and computed, 1 otherwise; U raises *field. The
// beam flange in tension shows its resistance with its numbers.
int Check_Ply(const Flange_Inputs& in, Gk9_Rec* rec, const char* heading, double net_width, double holes_deducted,
              int net_factor, double share, const char* share_name, double* field, bool beam_flange = false) {
  FILE* list = in.list;
  const double N = in.N;
  if (list != nullptr) {
    Print_Splice_Ply_Heading(list, in.detail, heading);
    if (in.detail >= 2) Print_Splice_Load_Line(list, Load_Word(N));
  }
  rec->with_tension = N > 0.001;
  rec->with_compression = N < -0.001;
  rec->with_shear = 0;
  rec->b_net = rec->with_tension ? net_width : 0.0;
  if (Gk9_Check(rec, list, in.additional_info, 0) != 0) {
    Print_Data_Check_Error_Line(list, "");
    return 1;
  }
  if (in.sketches) Draw_Splice_Component_Sketch(&Gk9_Operations, 9, rec, list);
  if (list != nullptr && in.detail >= 2 && rec->with_tension && net_width > 0.1) {
    const char* d = Mult_Dot_Markup;
    if (net_factor == 2)
      Print_List_Text(list,
                      "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = 2%sn╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                      Line_Prefix, net_width, rec->t, d, d, holes_deducted);
    else
      Print_List_Text(list,
                      "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                      Line_Prefix, net_width, rec->t, d, holes_deducted);
  }
  // The detailed level derives both resistances in the component; the short one gets one line.
  const bool own_line = beam_flange && rec->with_tension && list != nullptr && in.detail == 1 &&
                        rec->gamma_M0 > 0.01 && rec->gamma_M2 > 0.01;
  if (Gk9_Compute(rec, in.detail != 0 && !own_line ? list : nullptr, in.detail >= 2) != 0) return 1;
  if (own_line && rec->N_t_Rd > 0.001)
    Print_Flange_Tension_Line(list, *rec, net_width, in.pattern->n_r2, Hole(in.pattern->fastener));
  const double resistance = rec->with_tension ? rec->N_t_Rd : rec->N_c_Rd;
  if (resistance <= 0.001 || share <= 0.001) {
    Print_Calculation_Error_Line(list, "");
    Raise_Splice_Field(field, -1.0);
    return 1;
  }
  const double R = resistance / share;
  const double U = Round_Splice_Utilisation(std::fabs(N) / R);
  if (list != nullptr) {
    char rhs[64];
    std::snprintf(rhs, sizeof rhs, rec->with_tension ? "F╬\\t,Rd╬r%s"_cp : "F╬\\c,Rd╬r%s"_cp, share_name);
    Print_Splice_Check_Line(list, "F╬\\Ed╬r"_cp, std::fabs(N) * 0.001, rhs, R * 0.001, "kN", U);
    Print_List_Text(list, "\n");
  }
  Raise_Splice_Field(field, U);
  return 0;
}

struct Bolt_Forces {
  int n = 0;
  double y[2 * Splice_Max_Flange_Bolts] = {}, z[2 * Splice_Max_Flange_Bolts] = {};
  double T_y[2 * Splice_Max_Flange_Bolts] = {}, T_z[2 * Splice_Max_Flange_Bolts] = {}, T[2 * Splice_Max_Flange_Bolts] = {};
};

// The shim between this side's plies: the larger step of the outer and (with inner plates) the
// inner filler on the side where it lies.
double Shear_Filler(const Splice_Plate_Set_Rec& set, int side) {
  const double sign = side == 0 ? -1.0 : 1.0;
  double t = 0.0;
  if (sign * set.filler_outer > 0.001) t = sign * set.filler_outer;
  if (set.has_inner_plates && sign * set.filler_inner > 0.001) t = std::max(t, sign * set.filler_inner);
  return t;
}
double Ply_Filler(double filler, int side) {
  const double t = side == 0 ? -filler : filler;
  return t > 0.001 ? t : 0.0;
}

int Verify_Bolts(const Flange_Inputs& in) {
  FILE* list = in.list;
  const Splice_Plate_Set_Rec& set = *in.set;
  const Splice_Bolt_Pattern_Rec& b = *in.pattern;
  const int detail = in.detail;
  int result = 0;
  if (list != nullptr) {
    Print_Splice_Ply_Heading(list, detail, "Schrauben");
    if (detail >= 2) {
      const double stops[5] = {12, 25, 38, 53, 68};
      Set_List_Tab_Stops(2, nullptr, stops, 5);
    }
  }
  const double s = in.side == 0 ? 1.0 : -1.0;
  const double b_o = set.outer_plate.b;
  static Bolt_Forces f;
  f = Bolt_Forces{};
  for (int i = 0; i < b.n_r1; ++i)
    for (int j = 0; j < b.n_r2; ++j) {
      f.y[f.n] = s * (set.w1 / 2 + i * b.p1);
      f.z[f.n] = b.e2 + j * b.p2;
      ++f.n;
    }
  const int half = f.n;
  for (int k = half - 1; k >= 0; --k) {
    f.y[f.n] = f.y[k];
    f.z[f.n] = b_o - f.z[k];
    ++f.n;
  }
  const double V_y = -s * in.N;
  if (detail < 2) {
    FILE* shown = detail == 1 && in.intermediate ? list : nullptr;
    const double T = Calc_Bolt_Group_Eccentric_Shear(f.n, f.y, f.z, nullptr, V_y, 0, 0, 0, b_o / 2, -1, 0, nullptr,
                                                     nullptr, nullptr, shown, detail);
    for (int k = 0; k < f.n; ++k) f.T[k] = T;
  } else {
    if (list != nullptr && in.intermediate) {
      Print_List_Text(list, "%s╬_Punktequerschnitt\n"_cp, Line_Prefix);
      Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
    }
    for (int k = 0; k < f.n; ++k)
      f.T[k] = Calc_Bolt_Group_Eccentric_Shear(f.n, f.y, f.z, nullptr, V_y, 0, 0, 0, b_o / 2, k, 0, &f.T_y[k], &f.T_z[k],
                                               nullptr, in.intermediate ? list : nullptr, k == 0 ? detail : 0);
    if (list != nullptr && in.intermediate) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  }

  // Bolts in shear.
  // Under its sub-heading the shear derivation stands 0.3 cm in; the verdict line does not.
  const bool shear_heading = list != nullptr && detail >= 1;
  if (shear_heading) {
    if (in.sketches) Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬_Abscheren\n"_cp, Line_Prefix);
    Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
  }
  const double F_v_Rd = Calc_Splice_Bolt_Shear_Resistance(
      b, set.has_inner_plates ? 2 : 1, (set.outer_plate.l - in.g->splice_gap) / 2 - (b.e1 + b.e11), Shear_Filler(set, in.side),
      in.gamma_M2, in.gamma_M3, list, detail, in.sketches, in.additional_info);
  if (shear_heading) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  if (F_v_Rd <= 0.001) {
    Raise_Splice_Field(&in.group->u_bolts_shear, -1.0);
    result = 1;
  } else {
    int governing = 0;
    for (int k = 1; k < f.n; ++k)
      if (std::fabs(f.T[k]) > std::fabs(f.T[governing])) governing = k;
    const double T = f.n > 0 ? std::fabs(f.T[governing]) : 0.0;
    const double U = Round_Splice_Utilisation(T / F_v_Rd);
    if (list != nullptr) {
      char lhs[48];
      Format_Splice_Bolt_Force(lhs, sizeof lhs, "%d", governing + 1, in.intermediate);
      Print_Splice_Check_Line(list, lhs, T * 0.001, "F╬\\v,Rd╬r"_cp, F_v_Rd * 0.001, "kN", U);
      Print_List_Text(list, "\n");
    }
    Raise_Splice_Field(&in.group->u_bolts_shear, U);
  }

  // Bearing, bolt by bolt of the first half (the mirrored half is alike).
  if (list != nullptr && detail >= 1) Print_List_Text(list, "%s╬_Lochleibung\n"_cp, Line_Prefix);
  static Gk12_Rec bearing;
  const Steel_Profile_Rec& beam = *in.beam;
  auto ply = [&](int i, int j, int which, FILE* out, bool* failed) {
    Init_Splice_Bearing(&bearing, b.fastener, in.gamma_M2, 0.0);
    const bool innermost = i == 0, outermost = i == b.n_r1 - 1, first_row = j == 0, last_row = j == b.n_r2 - 1;
    const double p2 = b.n_r2 < 2 ? set.w2 : last_row ? std::min(b.p2, set.w2) : b.p2;
    // Across the joint the innermost bolt's neighbour in the plates is the other beam's bolt.
    const double p1_plate = b.n_r1 < 2 ? set.w1 : innermost ? std::min(b.p1, set.w1) : b.p1;
    bearing.p2 = p2;
    if (which == 0) {  // the beam flange, between the plates
      bearing.plate.t = in.t_f;
      bearing.plate.material = beam.material;
      bearing.m = set.has_inner_plates ? 2 : 1;
      bearing.t_p = Shear_Filler(set, in.side);
      bearing.e1 = innermost ? b.e11 : 0.0;
      bearing.e2 = first_row ? (in.b_f - set.outer_plate.b) / 2 + b.e2 : 0.0;
      bearing.p1 = b.n_r1 >= 2 ? b.p1 : 0.0;
    } else {
      const bool inner = which == 2;
      const Plate_Rec& p = inner ? set.inner_plate : set.outer_plate;
      bearing.plate.t = p.t;
      bearing.plate.material = p.material;
      bearing.m = 1;
      bearing.t_p = Ply_Filler(inner ? set.filler_inner : set.filler_outer, in.side);
      bearing.e1 = outermost ? b.e1 : 0.0;
      if (inner)
        bearing.e2 = b.n_r2 == 1 ? std::min(b.e2, b.e22) : first_row ? b.e2 : last_row ? b.e22 : 0.0;
      else
        bearing.e2 = first_row ? b.e2 : 0.0;
      bearing.p1 = p1_plate;
    }
    if (Gk12_Check(&bearing, out, in.additional_info, 0) != 0) {
      Print_Data_Check_Error_Line(out, "");
      *failed = true;
      return -1.0;
    }
    if (in.sketches) Draw_Splice_Component_Sketch(&Gk12_Operations, 12, &bearing, out);
    if (out != nullptr && detail == 1) Print_List_Text(out, "%sLochleibungstragfähigkeit "_cp, Line_Prefix);
    if (Gk12_Compute(&bearing, detail == 0 ? nullptr : out, detail >= 2) != 0) {
      *failed = true;
      return -1.0;
    }
    return bearing.F_b_Rd;
  };
  static const char* const Ply_Names[3] = {"Flansch", "Außenlasche", "Innenlaschen"};
  auto bolt = [&](int i, int j, FILE* out, bool* failed) {
    const int k = i * b.n_r2 + j;
    // The bolt's number, then each ply's name; its values follow on the same line, or below its
    // sketch.
    if (out != nullptr && detail >= 2) Print_List_Text(out, "%sSchraube %d:  ", Line_Prefix, k + 1);
    double F_min = 0.0, F_a = 0.0;
    for (int which = 0; which < (set.has_inner_plates ? 3 : 2); ++which) {
      if (out != nullptr && detail >= 1)
        Print_List_Text(out, "%s%s%s", Line_Prefix, Utf8_To_Cp850(Ply_Names[which]).c_str(), in.sketches ? "\n" : ":  ");
      const double F = ply(i, j, which, out, failed);
      if (which == 0) F_min = F;
      else if (which == 1) F_a = F;
      else if (F > 0.001 && F_a >= -0.1) F_a += F;
    }
    if (std::fabs(F_min) < 0.001 || (F_min > -0.1 && F_a < F_min)) F_min = F_a;
    if (out != nullptr && detail >= 2)
      Print_List_Text(out, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n"_cp, Line_Prefix, F_min * 0.001);
    const double T = std::fabs(f.T[k]);
    if (F_min <= 0.001) {
      *failed = true;
      Print_Calculation_Error_Line(out, "");
      return -1.0;
    }
    const double U = Round_Splice_Utilisation(T / F_min);
    if (out != nullptr) {
      char lhs[48];
      Format_Splice_Bolt_Force(lhs, sizeof lhs, "%d", k + 1, in.intermediate);
      Print_Splice_Check_Line(out, lhs, T * 0.001, "F╬\\b,Rd╬r"_cp, F_min * 0.001, "kN", U);
      Print_List_Text(out, "\n");
    }
    return U;
  };
  bool failed = false;
  if (detail >= 2 || list == nullptr) {
    for (int i = 0; i < b.n_r1; ++i)
      for (int j = 0; j < b.n_r2; ++j) Raise_Splice_Field(&in.group->u_bearing, bolt(i, j, list, &failed));
  } else {
    // Only the governing bolt is listed: a silent pass finds it.
    int gi = -1, gj = -1;
    double best = 0.0;
    for (int i = 0; i < b.n_r1 && gi != -2; ++i)
      for (int j = 0; j < b.n_r2; ++j) {
        bool bad = false;
        const double U = bolt(i, j, nullptr, &bad);
        if (bad) {
          gi = i, gj = j;
          failed = true;
          break;
        }
        if (U > best) best = U, gi = i, gj = j;
      }
    if (gi >= 0) {
      bool bad = false;
      Raise_Splice_Field(&in.group->u_bearing, bolt(gi, gj, list, &bad));
      failed = failed || bad;
    }
  }
  if (failed) {
    Raise_Splice_Field(&in.group->u_bearing, -1.0);
    result = 1;
  }
  return result;
}

}  // namespace

int Verify_Splice_Flange_Plates(const Joint_Geometry_Rec* g, const Section_Stress_Triple* stresses,
                                Load_Case_Result_Rec* result, double gamma_M0, double gamma_M2, double gamma_M3,
                                int side, int flange, FILE* list, int detail, int sketches, int additional_info,
                                int intermediate) {
  if (g == nullptr || stresses == nullptr || result == nullptr) return 1;
  const bool top = flange != Splice_Flange_Bottom;
  const int s = side == 1 ? 1 : 0;
  const Splice_Plate_Set_Rec& set = g->splice_sets[top ? Splice_Set_Top_Flange : Splice_Set_Bottom_Flange];
  const double sigma = stresses->sigma[top ? 1 : 2];
  Splice_Plate_Results_Rec& r = result->side[s].splice_plate_results;
  Flange_Inputs in{};
  in.g = g;
  if (set.has_plates) {
    in.set = &set;
  } else if (!(g->contact_in_compression && sigma < -0.001)) {
    return 0;
  }
  in.pattern = s == 1 ? &set.bolts_right : &set.bolts_left;
  in.beam = &g->sides[s].beam.profile;
  in.group = &r.groups[top ? Splice_Group_Top : Splice_Group_Bottom];
  in.N = in.group->N;
  in.M_w = r.groups[Splice_Group_Web].M;
  in.sigma = sigma;
  in.b_f = top ? in.beam->b_fo : in.beam->b_fu;
  in.t_f = top ? in.beam->t_fo : in.beam->t_fu;
  in.gamma_M0 = gamma_M0;
  in.gamma_M2 = gamma_M2;
  in.gamma_M3 = gamma_M3;
  in.side = s;
  in.top = top;
  in.list = list;
  in.detail = detail;
  in.sketches = sketches;
  in.additional_info = additional_info;
  in.intermediate = intermediate;
  if (std::fabs(in.N) < 0.001) return 0;
  const char* name = top ? "Obergurt" : "Untergurt";
  if (list != nullptr) {
    if (detail >= 1) {
      Add_List_Paragraph_Space(0.3);
      End_List_Paragraph(list);
      OLI_reserveSpaceCM(list, 3.0);
      Print_List_Heading(list, List_Heading_Level, "%s", name);
      Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, top ? "%sSchnittgrößen im Flansch: N = N╬\\fo╬r = %.2lf kN\n"_cp
                                : "%sSchnittgrößen im Flansch: N = N╬\\fu╬r = %.2lf kN\n"_cp,
                      Line_Prefix, in.N * 0.001);
      if (in.set == nullptr) Print_List_Text(list, "%sDruckkraftübertragung über Kontakt\n"_cp, Line_Prefix);
    } else {
      End_List_Paragraph(list);
      OLI_reserveSpaceCM(list, 3.0);
      Print_List_Text(list, "%s╬H╬_%s\n"_cp, Line_Prefix, name);
    }
  }
  // A pattern without bolts or with more than the bolt arrays hold cannot be verified.
  if (in.set != nullptr) {
    const Splice_Bolt_Pattern_Rec& b = *in.pattern;
    if (b.n_r1 < 1 || b.n_r2 < 1 || b.n_r1 * b.n_r2 > Splice_Max_Flange_Bolts) {
      if (list != nullptr)
        Print_List_Text(list, "%sSchraubenbild mit %d %s %d Schrauben nicht nachweisbar %s\n"_cp, Line_Prefix, b.n_r1,
                        Mult_Dot_Markup, b.n_r2, Get_Failure_Mark());
      Raise_Splice_Field(&in.group->u_bolts_shear, -1.0);
      return 1;
    }
  }
  // Load shares of the outer and of each inner plate.
  double f_a = 1.0, f_i = 0.0;
  if (in.set != nullptr && set.has_inner_plates) {
    const double A_a = set.outer_plate.t * set.outer_plate.b, A_i = set.inner_plate.t * set.inner_plate.b;
    const double sum = A_a + 2.0 * A_i;
    if (sum > 0.001) {
      f_a = A_a / sum;
      f_i = A_i / sum;
    }
    if (f_a < 0.001 && f_i < 0.001) {
      f_a = 0.5;
      f_i = 0.25;
    }
    if (list != nullptr && detail >= 1)
      Print_List_Text(list, "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche f╬\\i╬r = %.1lf%%\n"_cp, Line_Prefix,
                      100.0 * f_a, 100.0 * f_i);
  }
  if (list != nullptr && detail >= 2) Add_List_Paragraph_Space(0.3);
  if (in.b_f * in.t_f <= 0.001) {
    if (list != nullptr) Print_Data_Check_Error_Line(list, "Trägerflansch"_cp);
    in.group->u_stress = -1.0;
    return 1;
  }
  Check_Beam_Flange_Stress(in);
  if (in.set == nullptr) return 0;

  int failed = 0;
  const double d0 = Hole(in.pattern->fastener);
  const int n_r2 = in.pattern->n_r2;
  static Gk9_Rec plate;
  Gk9_Init(&plate);
  plate.genormt = 0;
  plate.gamma_M0 = gamma_M0;
  plate.gamma_M2 = gamma_M2;
  plate.t = set.outer_plate.t;
  plate.b = set.outer_plate.b;
  plate.l = 2.0 * set.outer_plate.b;
  plate.material = set.outer_plate.material;
  plate.section_class = 1;
  const double net_outer = set.outer_plate.b - 2.0 * n_r2 * d0;
  failed |= Check_Ply(in, &plate, set.has_inner_plates ? "Außenlasche"_cp : "Lasche", net_outer,
                      set.outer_plate.b - net_outer, 2, f_a, "/f╬\\a╬r"_cp, &in.group->u_plates);
  if (set.has_inner_plates) {
    plate.t = set.inner_plate.t;
    plate.b = set.inner_plate.b;
    plate.section_class = 1;
    const double net_inner = set.inner_plate.b - n_r2 * d0;
    failed |= Check_Ply(in, &plate, "Innenlaschen", net_inner, set.inner_plate.b - net_inner, 1, f_i, "/f╬\\i╬r"_cp,
                        &in.group->u_inner_plates);
  }
  // The beam flange under the plates: in tension its own width less the holes of both bolt
  // lines; in compression over the plate width (the narrower strip, on the safe side).
  plate.material = in.beam->material;
  plate.t = in.t_f;
  plate.b = set.outer_plate.b;
  plate.l = 2.0 * set.outer_plate.b;
  plate.section_class = 1;
  plate.b_eff = 0;
  double net_flange = 0.0;
  if (in.N > 0.001) {
    plate.b = in.b_f;
    net_flange = in.b_f - 2.0 * n_r2 * d0;
  }
  if (in.N < -0.001) {
    plate.section_class = Classify_Plate_Under_Force(1, set.outer_plate.b, in.t_f, &in.beam->material, -in.N, gamma_M0,
                                                     nullptr, 0);
    if (plate.section_class < 1) plate.section_class = 1;
    if (plate.section_class == 4) plate.b_eff = set.outer_plate.b;
  }
  failed |= Check_Ply(in, &plate, "Trägerflansch"_cp, net_flange, plate.b - net_flange, 2, 1.0, "", &in.group->u_plates,
                      true);
  failed |= Verify_Bolts(in);
  return failed ? 1 : 0;
}
