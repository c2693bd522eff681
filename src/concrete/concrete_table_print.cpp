#include "concrete/concrete_table_print.h"

#include <cmath>
#include <cstring>
#include <string>

#include "concrete/concrete_grades.h"
#include "foundation/code_page.h"
#include "platform/list_library.h"
#include "platform/window_drawing.h"

namespace {

// Letters and signs of the list font, passed as one-character arguments.
constexpr const char* Eps = "¥"_cp;
constexpr const char* Per_Mille = "ë"_cp;
constexpr const char* Alpha = "║"_cp;
constexpr const char* Gamma = "└"_cp;
constexpr const char* Sigma = "╠"_cp;
constexpr const char* Rho = "╦"_cp;
constexpr const char* Beta = "╗"_cp;
constexpr const char* Geq = "‗"_cp;

// The list library keeps the y position of the block's top in this slot for the steel beside it.
constexpr int Block_Top_Slot = 8;

constexpr const char* Table_Head = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n";
constexpr const char* Table_End = "#END_OF_TEXT\n";
constexpr const char* Column_Line = "0 0 -1 -1\n";

// A name as stored: at most its 24 bytes, even without a terminating zero.
std::string Name_Of(const char (&name)[24]) { return std::string(name, strnlen(name, sizeof name)); }

void Explanation_Head(FILE* list, int lines) {
  std::fprintf(list, "%s", Table_End);
  OLI_setYPositionCM(list, 1, -0.5);
  std::fprintf(list, "#SHOWTABLE\n0 0 %d\n", lines);
}

void Print_Old_Concrete(FILE* list, const Concrete_Grade_Rec& c, int explanations) {
  std::fprintf(list, "%s5.5\n", Table_Head);
  std::fprintf(list, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n"_cp, Beta, Beta, Eps);
  std::fprintf(list, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n"_cp, Per_Mille);
  std::fprintf(list, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", Name_Of(c.name).c_str(), c.f_ck, c.f_cd, c.eps_c2, c.n,
               c.E_cm);
  if (!explanations) return;
  Explanation_Head(list, 3);
  std::fprintf(list, "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n"_cp, Beta, Beta);
  std::fprintf(list, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n"_cp, Eps);
  std::fprintf(list,
               "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  und  "
               "%s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n"_cp,
               Sigma, Beta, Eps, Eps, Geq, Eps, Eps, Sigma, Beta, Eps, Geq, Eps, Eps);
  std::fprintf(list, "%s", Column_Line);
}

void Print_Concrete(FILE* list, const Concrete_Material_Set_Rec& set, const Concrete_Grade_Rec& c, int nonlinear,
                    int explanations) {
  const bool onorm = set.onorm != 0;
  const bool with_density = c.lightweight || c.grade == Concrete_Free_Grade;
  std::string name = Name_Of(c.name);
  if (c.lightweight && c.grade >= Concrete_First_Class && c.grade <= Concrete_Last_Lightweight_Grade)
    name = Get_Lightweight_Concrete_Name(c.grade);
  std::fprintf(list, "%s8.5\n", Table_Head);
  if (nonlinear)
    std::fprintf(list, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r "_cp, Eps, Eps);
  else
    std::fprintf(list, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r "_cp, onorm ? "Í╬\\d╬r"_cp : "║ "_cp, Eps,
                 Eps);
  if (with_density) std::fprintf(list, "  %s╬\\c╬r "_cp, Rho);
  std::fprintf(list, "    E╬\\cm╬r   f╬\\ctm╬r \n"_cp);
  if (nonlinear)
    std::fprintf(list, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   "_cp, Per_Mille, Per_Mille);
  else
    std::fprintf(list, "          MN/m╬/2╬r %s  %s     %s     -   "_cp, onorm ? "MN/m╬/2╬r"_cp : " -   ", Per_Mille,
                 Per_Mille);
  if (with_density) std::fprintf(list, "kg/m╬/3╬r"_cp);
  std::fprintf(list, "  MN/m╬/2╬r  MN/m╬/2╬r\n"_cp);
  const char* exponent = Format_Parabola_Exponent(c.n);
  if (nonlinear)
    std::fprintf(list, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name.c_str(), c.f_ck, c.f_cm, c.eps_c2, c.eps_c2u, exponent);
  else
    std::fprintf(list, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name.c_str(), c.f_ck,
                 onorm ? Get_Design_Shear_Stress(c.grade, c.f_ck) : c.alpha_cc, c.eps_c2, c.eps_c2u, exponent);
  if (with_density) std::fprintf(list, "%5.0lf", c.rho);
  std::fprintf(list, "%9.1lf%6.3lf\n", c.E_cm, c.f_ctm);
  if (!explanations) return;
  Explanation_Head(list, onorm ? 5 : 4);
  if (nonlinear)
    std::fprintf(list, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n"_cp);
  else
    std::fprintf(list, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n"_cp,
                 onorm ? "" : "║╬\\c╬r "_cp, Gamma);
  if (onorm) std::fprintf(list, "  Rechenwert der Schubspannungen Í╬\\d╬r\n"_cp);
  std::fprintf(list, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n"_cp, Eps, Eps);
  std::fprintf(list,
               " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  und  "
               "%s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n"_cp,
               Sigma, Eps, Eps, Geq, Eps, Eps, Sigma, Eps, Geq, Eps, Eps);
  std::fprintf(list, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r"_cp);
  if (with_density) std::fprintf(list, ", Rohdichte %s╬\\c╬r"_cp, Rho);
  std::fprintf(list, "\n%s", Column_Line);
}

bool Is_Table_Steel(int grade) { return grade >= 0 && grade <= Rebar_Last_Table_Grade; }

void Print_Old_Steels(FILE* list, const Concrete_Material_Set_Rec& set, int extra_steel, int explanations) {
  std::fprintf(list, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n"_cp, Beta);
  std::fprintf(list, "               MN/m╬/2╬r   MN/m╬/2╬r\n"_cp);
  const Rebar_Grade_Rec& first = set.steels[0];
  std::fprintf(list, "%-13s %6.1lf%9.1lf\n", Name_Of(first.name).c_str(), first.f_yd, first.E_s);
  const Rebar_Grade_Rec* second = set.n_steel >= 2 ? &set.steels[1] : nullptr;
  if (second && second->grade != first.grade)
    std::fprintf(list, "%-13s %6.1lf%9.1lf\n", Name_Of(second->name).c_str(), second->f_yd, second->E_s);
  if (extra_steel >= 0 && extra_steel < Rebar_Old_Grades && extra_steel != first.grade &&
      (second == nullptr || extra_steel != second->grade))
    std::fprintf(list, "%-13s %6.1lf%9.1lf\n", Rebar_Grade_Table[extra_steel].name, Rebar_Grade_Table[extra_steel].f_yk,
                 210000.0);
  if (!explanations) return;
  Explanation_Head(list, 2);
  std::fprintf(list, " Streckgrenze der Bewehrung %s╬\\S╬r\n"_cp, Beta);
  std::fprintf(list, " Elastizitätsmodul E╬\\s╬r\n"_cp);
  std::fprintf(list, "%s", Column_Line);
}

void Steel_Row(FILE* list, const std::string& name, double f_y, double f_tk, double eps_uk, double E_s) {
  std::fprintf(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), f_y, f_tk, eps_uk, E_s);
}

void Print_Steels(FILE* list, const Concrete_Material_Set_Rec& set, int extra_steel, int two_layers, int explanations) {
  std::fprintf(list, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n"_cp, Eps);
  std::fprintf(list, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n"_cp, Per_Mille);
  const Rebar_Grade_Rec& first = set.steels[0];
  std::string name = Name_Of(first.name);
  if (two_layers && first.grade == Rebar_Free_Grade) name += " ╬T(unten)╬r"_cp;
  Steel_Row(list, name, first.f_y, first.f_tk, first.eps_uk, first.E_s);
  const Rebar_Grade_Rec* second = set.n_steel >= 2 ? &set.steels[1] : nullptr;
  if (two_layers && second && (second->grade != first.grade || second->grade == Rebar_Free_Grade)) {
    name = Name_Of(second->name);
    if (second->grade == Rebar_Free_Grade) name += " ╬T(oben)╬r "_cp;
    Steel_Row(list, name, second->f_y, second->f_tk, second->eps_uk, second->E_s);
  }
  if (Is_Table_Steel(extra_steel) && extra_steel != first.grade && (second == nullptr || extra_steel != second->grade)) {
    // The characteristic values of the grade table.
    const Rebar_Grade_Row& row = Rebar_Grade_Table[extra_steel];
    if (extra_steel < Rebar_Old_Grades) Steel_Row(list, row.name, row.f_yk, row.f_yk, 5.0, 210000.0);
    else Steel_Row(list, row.name, row.f_yk, row.k * row.f_yk, row.eps_uk, row.e_s);
  }
  if (!explanations) return;
  Explanation_Head(list, 3);
  std::fprintf(list, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n"_cp, Gamma);
  std::fprintf(list, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n"_cp, Gamma);
  std::fprintf(list, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n"_cp, Eps);
  std::fprintf(list, "%s", Column_Line);
}

void Print_Note(FILE* list, const char* text) {
  OLI_setYPositionCM(list, 1, -0.6);
  std::fprintf(list, "#SHOWTABLE\n0 0 1\n%s\n%s%s", text, Column_Line, Table_End);
}

}  // namespace

const char* Format_Parabola_Exponent(double n) {
  static char text[48];
  if (n < 0) return "  --- ";
  if (n >= 100) return " Block";
  formatNumber(n, 0, 6, 2, 2, text);
  return text;
}

void Print_Concrete_Set_Table(FILE* list, const Concrete_Material_Set_Rec* set, int extra_steel, int two_layers,
                              int nonlinear, int explanations, double margin_chars, int margin2) {
  if (list == nullptr || set == nullptr) return;
  const bool concrete = set->concretes && set->n_concrete > 0 && set->concretes[0].grade >= 0;
  const bool steel = set->steels && set->n_steel > 0 && set->steels[0].grade >= 0;
  if (!concrete && !steel) return;
  OLI_setMarginsChar(list, 1, static_cast<float>(margin_chars), margin2, 0, margin2);
  OLI_resetMaxMargin(list);
  OLI_reserveSpaceCM(list, 3.5);
  if (concrete) {
    OLI_storeYPosition(list, Block_Top_Slot);
    if (set->active) Print_Concrete(list, *set, set->concretes[0], nonlinear, explanations);
    else Print_Old_Concrete(list, set->concretes[0], explanations);
    std::fprintf(list, "%s", Table_End);
    if (steel) {
      // The steels beside the concretes, from the top of the block.
      OLI_restoreYPosition(list, Block_Top_Slot);
      OLI_setMarginsChar(list, 0x80001, 1.5f, 7, 0, 7);
    }
  }
  if (!steel) return;
  std::fprintf(list, "%s12.5\n", Table_Head);
  if (set->active) Print_Steels(list, *set, extra_steel, two_layers, explanations);
  else Print_Old_Steels(list, *set, extra_steel, explanations);
  std::fprintf(list, "%s", Table_End);
  if (concrete) {
    OLI_setMarginsChar(list, 1, static_cast<float>(margin_chars), margin2, 0, margin2);
    OLI_setYPositionCM(list, 4, 0.0);
  }
  const int first = set->steels[0].grade;
  const int second = set->n_steel >= 2 ? set->steels[1].grade : -1;
  if (first == Rebar_ComBAR || second == Rebar_ComBAR)
    Print_Note(list,
               " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
               "(Zulassung Z-1.6-238 vom 8.7.2019)"_cp);
  if (first == Rebar_Lattice_Girder || second == Rebar_Lattice_Girder || extra_steel == Rebar_Lattice_Girder)
    Print_Note(list, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. Handbuch)"_cp);
}
