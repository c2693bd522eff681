#include "verification/partial_forces_check.h"

#include <cmath>
#include <initializer_list>

#include "component_method/component_result_transfer.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "verification/local_design_forces.h"
#include "verification/partial_forces_resistances.h"

namespace {

constexpr double Radians_Per_Degree = 0.017453292519943295;
constexpr int Component_Order[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

// both_flanges: component 4 under the tension and the compression flange of a welded side.
const char* Force_Label(int c, int k, bool cleats, bool both_flanges) {
  static const char* const cleat[3] = {"Stützenflansch:╬t"_cp, "Träger Zugflansch:╬t"_cp, "Träger Druckflansch:╬t"_cp};
  static const char* const weld[3] = {"Steg:╬t"_cp, "Zugflansch:╬t"_cp, "Druckflansch:╬t"_cp};
  static const char* const flange[3] = {"Flansch:╬t"_cp, "Steg:╬t"_cp, "╬t"_cp};
  if (c == 12 && cleats) return cleat[k];
  if (c == 19) return weld[k];
  if (c == 4 && both_flanges) return weld[k + 1];
  if (c == 7) return flange[k];
  return "";
}

bool Has_Resistance(const Joint_Geometry_Rec* g, int s, const Joint_Side_Result_Rec* b, std::initializer_list<int> list) {
  for (int c : list)
    if (Get_Component_Partial_Resistance(c, 0, g, s, b, nullptr, 0) > 0.001) return true;
  return false;
}

// The upper flange's compression zone, where both beam flanges press on the column (a large
// axial compression with a small moment): N_b,t (N'_b,t of a bolted side) is then negative and
// the tension components have nothing to check, but the zone under the upper flange carries
// |N_b,t|, which may exceed what its weakest component takes. Each component of the zone at
// the upper flange takes that force (the beam flange of an inclined bolted beam along the
// flange, N'_b,t/cos α_b, as the lower flange's does); the one with the largest utilisation
// is checked, named by its own number. Returns U, 0 when the upper flange is not in
// compression or the zone has no resistance.
double Verify_Upper_Compression_Zone(const Joint_Geometry_Rec* g, int s, const Joint_Side_Result_Rec* b, FILE* list,
                                     int level) {
  const bool welded = g->sides[s].connection_kind == Connection_Welded;
  const double F_up = welded ? -b->flange_force_t : -Calc_Local_Tension_Flange_Force(g, s, b, nullptr, 0);
  if (F_up <= 0.001) return 0.0;
  const Beam_Member_Rec& m = b->beam_member;
  const double a_1 = m.beam_inclined ? m.theta_b : 0.0;
  struct Candidate {
    int c;
    double F_Rd, F_Ed;
    const char* name;
    bool along_flange;
  };
  Candidate zone[4];
  int n = 0;
  auto Add = [&](int c, double F_Rd, const char* name, bool along_flange = false) {
    if (F_Rd <= 0.001) return;
    const double F_Ed = along_flange ? F_up / std::cos(a_1 * Radians_Per_Degree) : F_up;
    zone[n++] = Candidate{c, F_Rd, F_Ed, name, along_flange};
  };
  if (Is_Component_Computed(b, 2)) Add(2, b->gk2.F_c_wc_Rd_upper, "F╬\\c,w,Rd╬r"_cp);
  double flange = 0.0;
  if (Get_Compression_Flange_Bending(b, 1, &flange)) Add(4, flange, "F╬\\c,fc,Rd╬r"_cp);
  if (Is_Component_Computed(b, 7)) Add(7, b->gk7.F_c_fb_Rd_upper, "F╬\\c,f,Rd╬r"_cp, !welded && std::fabs(a_1) > 0.001);
  if (Is_Component_Computed(b, 20)) Add(20, b->gk20.F_c_v_Rd_upper, "F╬\\c,v,Rd╬r"_cp);
  if (n == 0) return 0.0;
  const Candidate* gov = &zone[0];
  for (int i = 1; i < n; ++i)
    if (zone[i].F_Ed / zone[i].F_Rd > gov->F_Ed / gov->F_Rd) gov = &zone[i];
  const double U = Tolerated_Utilisation(gov->F_Ed / gov->F_Rd);
  if (list == nullptr) return U;
  Print_List_Text(list, "%sGk %d╬r: ╬tobere Druckzone:╬t"_cp, Line_Prefix, gov->c);
  if (level >= 1) {
    Print_List_Text(list, "%sF╬\\Rd╬r = %s = %.1lf kN"_cp, Line_Prefix, gov->name, gov->F_Rd * 0.001);
    if (n > 1) {
      Print_List_Text(list, " (maßgebend aus Gk"_cp);
      for (int i = 0; i < n; ++i) Print_List_Text(list, "%s %d", i ? "," : "", zone[i].c);
      Print_List_Text(list, ")");
    }
    Print_List_Text(list, ",  F╬\\Ed╬r = -%s%s = %.2lf kN\n%s ╬t╬t"_cp, welded ? "N╬\\b,t╬r"_cp : "N'╬\\b,t╬r"_cp,
                    gov->along_flange ? "/cos(║╬\\b╬r)"_cp : "", gov->F_Ed * 0.001, Line_Prefix);
  }
  Print_List_Text(list, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U = %.3lf  %s  1  %s\n\n"_cp, gov->F_Ed * 0.001,
                  Get_Check_Relation(gov->F_Ed, gov->F_Rd), gov->F_Rd * 0.001, U, Get_Utilisation_Relation(U),
                  Get_Utilisation_Mark(U));
  return U;
}

}  // namespace

int Verify_Partial_Forces(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int level) {
  if (joint == nullptr || result == nullptr) return 0;
  const int s = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* b = &result->side[s];
  const Joint_Geometry_Rec* g = &joint->geometry;
  const bool cleats = g->sides[s].connection_kind == Connection_Flange_Cleats;
  const bool end_plate = g->sides[s].connection_kind == Connection_End_Plate;
  // 1. The check runs when some component has a resistance for its first or second force.
  bool present = false;
  for (int c : Component_Order)
    if (Get_Component_Partial_Resistance(c, 0, g, s, b, nullptr, 0) > 0.001 ||
        Get_Component_Partial_Resistance(c, 1, g, s, b, nullptr, 0) > 0.001)
      present = true;
  if (!present) return 0;
  const int force_level = level == 0 ? 0 : 2;
  const int resistance_level =
      level >= 2 && joint->print_options.additional_info && joint->print_options.intermediate_results ? 1 : 0;
  if (list != nullptr) {
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0);
    Print_List_Heading(list, List_Heading_Level, "%s", "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"_cp);
    if (level >= 1) {
      Add_List_Paragraph_Space(0.3);
      auto Derivation = [&](auto print) {
        const double indent = Get_List_Left_Indent();
        if (level >= 2) Set_List_Left_Indent(indent + 0.3);
        print();
        if (level >= 2) Set_List_Left_Indent(indent);
      };
      if (Get_Component_Partial_Resistance(1, 0, g, s, b, nullptr, 0) > 0.001) {
        Print_List_Text(list, "%sSchubkraft im Stützensteg: \n"_cp, Line_Prefix);
        Derivation([&] { Calc_Column_Web_Shear_Force(g, s, result, list, level); });
      }
      if (end_plate && Has_Resistance(g, s, b, {4, 3, 5, 8, 10})) {
        Print_List_Text(list, "%sZugkraft in den Schraubenreihen: \n", Line_Prefix);
        Derivation([&] { Calc_Local_Tension_Flange_Force(g, s, b, list, level); });
      }
      if (end_plate && Has_Resistance(g, s, b, {2, 7, 20, 15})) {
        Print_List_Text(list, "%sDruckkraft", Line_Prefix);
        if (b->load_state != 1) Print_List_Text(list, " bezogen auf die Zugkraft in den Schraubenreihen:");
        Print_List_Text(list, "\n");
        Derivation([&] { Calc_Local_Compression_Flange_Force(g, s, b, list, level); });
      }
      Add_List_Paragraph_Space(0.3);
    }
    const double stops[3] = {6.0, 16.0, 21.0};
    Set_List_Tab_Stops(2, nullptr, stops, 3);
  }
  double U_Gk = b->u_gk;
  for (int c : Component_Order) {
    bool first = true;
    const bool both_flanges = c == 4 && Get_Component_Partial_Resistance(4, 1, g, s, b, nullptr, 0) > 0.001;
    for (int k = 0; k < 3; ++k) {
      const double F_Rd = Get_Component_Partial_Resistance(c, k, g, s, b, nullptr, 0);
      if (F_Rd <= 0.001) continue;
      if (list != nullptr) {
        if (first) Print_List_Text(list, "%sGk %d╬r: ╬t"_cp, Line_Prefix, c);
        first = false;
        Print_List_Text(list, "%s", Force_Label(c, k, cleats, both_flanges));
      }
      double F_Ed = 0.0;
      if (list == nullptr || level == 0) {
        F_Ed = Calc_Component_Design_Force(c, k, g, s, result, nullptr, 0);
      } else {
        Get_Component_Partial_Resistance(c, k, g, s, b, list, resistance_level);
        Print_List_Text(list, ",  ");
        F_Ed = Calc_Component_Design_Force(c, k, g, s, result, list, force_level);
        if (F_Ed > 0.001) {
          Print_List_Text(list, "\n%s ╬t"_cp, Line_Prefix);
          if (c == 12 && cleats) Print_List_Text(list, "╬t╬t"_cp);
          if (c == 19 || c == 7 || both_flanges) Print_List_Text(list, "╬t"_cp);
        }
      }
      if (F_Ed <= 0.001) {
        if (list != nullptr) {
          if (level == 0) Print_List_Text(list, "F╬\\Ed╬r"_cp);
          Print_List_Text(list, "  ¾  0   ╬Hkein Nachweis\n"_cp);
        }
        continue;
      }
      const double U = Tolerated_Utilisation(F_Ed / F_Rd);
      if (list != nullptr)
        Print_List_Text(list, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U = %.3lf  %s  1  %s\n\n"_cp, F_Ed * 0.001,
                        Get_Check_Relation(F_Ed, F_Rd), F_Rd * 0.001, U, Get_Utilisation_Relation(U),
                        Get_Utilisation_Mark(U));
      if (U > U_Gk) U_Gk = U;
    }
  }
  const double U_upper = Verify_Upper_Compression_Zone(g, s, b, list, level);
  if (U_upper > U_Gk) U_Gk = U_upper;
  b->u_gk = U_Gk;
  Merge_Utilisation(&b->utilisation, U_Gk);
  Merge_Utilisation(&result->utilisation, b->utilisation);
  if (list != nullptr) {
    if (U_Gk > 0.001 && U_Gk < 999.999) {
      if (level >= 1) Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, "%sAusnutzung Teilschnittgrößen U╬\\Gk╬r = %.3lf  %s  1  %s\n"_cp, Line_Prefix, U_Gk,
                      Relation_Symbol_Le(static_cast<float>(U_Gk), 1.0), U_Gk <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    Add_List_Paragraph_Space(0.3);
  }
  return 0;
}
