#include "concrete/concrete_grades.h"

#include <cmath>
#include <cstdio>

namespace {

// The free-definition search covers the rows of the grades 5 … 28: the last ÖNORM row repeats
// a strength that an earlier row already has.
constexpr int Searched_Rows = 24;

char concrete_name[20];
char rebar_name[20];

const char* Named(char* buffer, std::size_t size, const char* text) {
  std::snprintf(buffer, size, "%s", text);
  return buffer;
}

bool Is_Rebar_Table_Grade(int grade) { return grade >= Rebar_Old_Grades && grade <= Rebar_Last_Table_Grade; }

}  // namespace

const Concrete_Grade_Row* Concrete_Grade_Table_Row(int grade) {
  if (grade < Concrete_First_Class || grade > Concrete_Last_Table_Grade) return nullptr;
  return &Concrete_Grade_Table[static_cast<std::size_t>(grade - Concrete_First_Class)];
}

double Get_Concrete_Grade_Strength(int new_standard, int grade) {
  if (grade >= 0 && grade < Concrete_Old_Grades)
    return new_standard ? Old_Concrete_Grade_Table[grade].f_ck : Old_Concrete_Grade_Table[grade].beta_wn;
  if (!new_standard) return 0.0;
  const Concrete_Grade_Row* row = Concrete_Grade_Table_Row(grade);
  return row ? row->f_ck : 0.0;
}

int Find_Concrete_Grade_Row(double f_ck) {
  for (int r = 0; r < Searched_Rows; ++r)
    if (std::fabs(Concrete_Grade_Table[r].f_ck - f_ck) < 0.001) return r;
  for (int r = 0; r < Searched_Rows; ++r)
    if (f_ck < Concrete_Grade_Table[r].f_ck + 0.1) return r;
  return Searched_Rows;
}

int Find_Old_Concrete_Grade(double strength) {
  for (int g = 0; g < Concrete_Old_Grades - 1; ++g)
    if (std::fabs(strength - Old_Concrete_Grade_Table[g].beta_wn) < 0.001) return g;
  for (int g = 0; g < Concrete_Old_Grades - 1; ++g)
    if (strength < Old_Concrete_Grade_Table[g].beta_wn + 0.1) return g;
  return Concrete_Old_Grades - 1;
}

const char* Get_Concrete_Grade_Name(int grade) {
  const char* text = "";
  if (grade >= 0 && grade < Concrete_Old_Grades) text = Old_Concrete_Grade_Table[grade].name;
  else if (const Concrete_Grade_Row* row = Concrete_Grade_Table_Row(grade)) text = row->name;
  else if (grade == Concrete_Free_Grade) text = "frei";
  return Named(concrete_name, sizeof concrete_name, text);
}

const char* Get_Lightweight_Concrete_Name(int grade) {
  if (grade < Concrete_First_Class || grade > Concrete_Last_Lightweight_Grade) return "";
  return Lightweight_Concrete_Names[static_cast<std::size_t>(grade - Concrete_First_Class)];
}

const char* Get_Rebar_Grade_Name(int grade, int bending) {
  const char* text = "";
  if (grade >= 0 && grade <= Rebar_Last_Table_Grade) text = Rebar_Grade_Table[grade].name;
  else if (grade == Rebar_Free_Grade) text = bending ? "Biegebemessung" : "frei";
  return Named(rebar_name, sizeof rebar_name, text);
}

double Get_Rebar_Yield_Strength(int grade) {
  return grade >= 0 && grade <= Rebar_Last_Table_Grade ? Rebar_Grade_Table[grade].f_yk : 0.0;
}

double Get_Rebar_Tensile_Strength(int grade, double f_y, double* eps_uk) {
  if (Is_Rebar_Table_Grade(grade)) {
    if (eps_uk) *eps_uk = Rebar_Grade_Table[grade].eps_uk;
    return Rebar_Grade_Table[grade].k * f_y;
  }
  if (grade >= 0 && grade < Rebar_Old_Grades && eps_uk) *eps_uk = 5.0;
  return f_y;
}

double Get_Rebar_Modulus(int grade) {
  if (grade >= 0 && grade < Rebar_Old_Grades) return 210000.0;
  return Is_Rebar_Table_Grade(grade) ? Rebar_Grade_Table[grade].e_s : 0.0;
}

double Is_Rebar_High_Ductility(int grade) {
  return Is_Rebar_Table_Grade(grade) ? Rebar_Grade_Table[grade].high_ductility : 0.0;
}

double Get_Design_Shear_Stress(int grade, double f_ck) {
  if (grade >= Concrete_First_Onorm_Grade && grade <= Concrete_Last_Table_Grade)
    return Concrete_Grade_Table_Row(grade)->tau_d;
  return 0.09 * std::cbrt(f_ck);
}

double Get_Concrete_Unit_Weight(int plain, int given, double rho) {
  return (given ? rho * 0.01 : 24.0) + (plain == 0 ? 1.0 : 0.0);
}

double Get_Modulus_From_Density(double x) { return 40000.0 * (1.0 - std::exp(-x / 2.7)); }

double Get_Concrete_Case_Factor(int a, int b) {
  if (a == 0) return 2.6749687014126984;
  return b ? 2.5 : 3.0;
}
