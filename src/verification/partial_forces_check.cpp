#include "verification/partial_forces_check.h"

#include <cmath>
#include <initializer_list>

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "verification/local_design_forces.h"
#include "verification/partial_forces_resistances.h"

namespace {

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
