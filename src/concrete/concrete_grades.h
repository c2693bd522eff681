// The built-in concrete and reinforcing-steel grades of the concrete toolkit (DIN 1045 (7.88),
// DIN 1045-1, ÖNORM B 4700 and EN 1992-1-1) and the pure functions that read them.
//
// Units: stresses and moduli in N/mm², strains in ‰ with compression negative.
#pragma once

#include <array>

#include "foundation/code_page.h"

// The rules a concrete set is designed by (derived from the set's switches).
inline constexpr int Concrete_Standard_DIN1045_1988 = 0;  // global safety concept
inline constexpr int Concrete_Standard_DIN1045_1 = 1;
inline constexpr int Concrete_Standard_ONORM = 3;
inline constexpr int Concrete_Standard_EC2 = 4;  // a negative code counts as this one

// Concrete grade indexes: 0–4 the old grades, 5–19 the classes C12/15 … C100/115, 20–29 the
// ÖNORM grades, from 30 on a free definition.
inline constexpr int Concrete_Old_Grades = 5;
inline constexpr int Concrete_First_Class = 5;
inline constexpr int Concrete_Last_Table_Grade = 29;
inline constexpr int Concrete_Free_Grade = 30;
inline constexpr int Concrete_First_Onorm_Grade = 20;
// The lightweight names cover the classes 5 … 17 (LC12/13 … LC80/88).
inline constexpr int Concrete_Last_Lightweight_Grade = 17;

// Reinforcing-steel indexes: 0–2 the old grades, 3–12 the table, 13 the free definition.
inline constexpr int Rebar_Old_Grades = 3;
inline constexpr int Rebar_B500B = 4;
inline constexpr int Rebar_ComBAR = 5;
inline constexpr int Rebar_Lattice_Girder = 6;
inline constexpr int Rebar_Last_Table_Grade = 12;
inline constexpr int Rebar_Free_Grade = 13;

struct Old_Concrete_Grade_Row {
  const char* name;
  double beta_wn;   // nominal cube strength
  double f_ck;      // used under the current standards
  double beta_r;    // design strength of DIN 1045 (7.88)
  double e_b;
};

struct Concrete_Grade_Row {
  const char* name;
  double f_ck;
  double f_ctm;
  double e;         // E_cm of DIN 1045-1 (classes), the ÖNORM modulus (ÖNORM grades)
  double eps_c1;
  double eps_c1u;
  double eps_c2;
  double eps_c2u;   // = ε_c3u
  double n;
  double eps_c3;
  double tau_d;     // ÖNORM design shear stress, 0 for the classes
};

struct Rebar_Grade_Row {
  const char* name;
  double f_yk;      // β_S of the old grades
  double k;         // (f_t/f_y)_k, 0 for the old grades
  double eps_uk;
  double e_s;
  double high_ductility;
};

inline constexpr std::array<Old_Concrete_Grade_Row, Concrete_Old_Grades> Old_Concrete_Grade_Table = {{
    {" B15", 15, 12, 10.5, 26000},
    {" B25", 25, 20, 17.5, 30000},
    {" B35", 35, 28, 23, 34000},
    {" B45", 45, 33, 27, 37000},
    {" B55", 55, 36, 30, 39000},
}};

// Rows of the grades 5 … 29 (row r is grade r + 5).
inline constexpr std::array<Concrete_Grade_Row, 25> Concrete_Grade_Table = {{
    {" C12/15", 12, 1.6, 21800, -1.8, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C16/20", 16, 1.9, 23400, -1.9, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C20/25", 20, 2.2, 24900, -2.1, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C25/30", 25, 2.6, 26700, -2.2, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C30/37", 30, 2.9, 28300, -2.3, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C35/45", 35, 3.2, 29900, -2.4, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C40/50", 40, 3.5, 31400, -2.5, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C45/55", 45, 3.8, 32800, -2.55, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C50/60", 50, 4.1, 34300, -2.6, -3.5, -2, -3.5, 2, -1.35, 0},
    {" C55/67", 55, 4.2, 35700, -2.65, -3.4, -2.03, -3.1, 2, -1.35, 0},
    {" C60/75", 60, 4.4, 37000, -2.7, -3.3, -2.06, -2.7, 1.9, -1.4, 0},
    {" C70/85", 70, 4.6, 39700, -2.8, -3.2, -2.1, -2.5, 1.8, -1.5, 0},
    {" C80/95", 80, 4.8, 42300, -2.9, -3.1, -2.14, -2.4, 1.7, -1.6, 0},
    {" C90/105", 90, 5, 43800, -2.95, -3, -2.17, -2.3, 1.6, -1.65, 0},
    {" C100/115", 100, 5.2, 45200, -3, -3, -2.2, -2.2, 1.55, -1.7, 0},
    {" Ö-B15"_cp, 11.3, 1.6, 26000, -2, -3.5, -2, -3.5, 2, -2, 0.18},
    {" Ö-B20"_cp, 15, 1.9, 27500, -2, -3.5, -2, -3.5, 2, -2, 0.22},
    {" Ö-B25"_cp, 18.8, 2.2, 29000, -2, -3.5, -2, -3.5, 2, -2, 0.24},
    {" Ö-B30"_cp, 22.5, 2.6, 30500, -2, -3.5, -2, -3.5, 2, -2, 0.26},
    {" Ö-C30/37"_cp, 27.8, 2.9, 32000, -2, -3.5, -2, -3.5, 2, -2, 0.27},
    {" Ö-B40"_cp, 30, 3, 32500, -2, -3.5, -2, -3.5, 2, -2, 0.28},
    {" Ö-C35/45"_cp, 33.8, 3.3, 34000, -2, -3.5, -2, -3.5, 2, -2, 0.3},
    {" Ö-B50"_cp, 37.5, 3.5, 35000, -2, -3.5, -2, -3.5, 2, -2, 0.31},
    {" Ö-C45/55"_cp, 41.3, 3.8, 36000, -2, -3.5, -2, -3.5, 2, -2, 0.32},
    {" Ö-B60"_cp, 45, 4.1, 37000, -2, -3.5, -2, -3.5, 2, -2, 0.33},
}};

// Names of the lightweight classes, grade 5 … 17.
inline constexpr std::array<const char*, 13> Lightweight_Concrete_Names = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};

inline constexpr std::array<Rebar_Grade_Row, Rebar_Last_Table_Grade + 1> Rebar_Grade_Table = {{
    {" BSt 220/340", 220, 0, 5, 210000, 0},
    {" BSt 420", 420, 0, 5, 210000, 0},
    {" BSt 500", 500, 0, 5, 210000, 0},
    {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},
    {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger"_cp, 420, 1.0, 25, 200000, 0},
    {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},
    {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},
    {" Ö-BSt 550"_cp, 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600"_cp, 600, 1.0, 20, 200000, 0},
}};

// The table row of a grade 5 … 29, or null.
const Concrete_Grade_Row* Concrete_Grade_Table_Row(int grade);

// With new_standard: f_ck of the old grades (0–4) or of the table (5–29); without: β_WN of
// the old grades; 0 for every other grade.
double Get_Concrete_Grade_Strength(int new_standard, int grade);
// The row (0 … 23, grade row + 5) whose f_ck is within 0.001 of the argument, else the first
// row whose f_ck + 0.1 exceeds it, else 24 (no row).
int Find_Concrete_Grade_Row(double f_ck);
// The old grade nearest above a cube strength: 0 … 4.
int Find_Old_Concrete_Grade(double strength);
// Names in one static buffer that the next call overwrites: the table name of 0 … 29, "frei"
// for 30, "" otherwise.
const char* Get_Concrete_Grade_Name(int grade);
// " LC12/13" … " LC80/88" for the grades 5 … 17, "" otherwise.
const char* Get_Lightweight_Concrete_Name(int grade);
// The table name of 0 … 12; 13 "Biegebemessung" with bending set, else "frei"; "" otherwise.
const char* Get_Rebar_Grade_Name(int grade, int bending);
double Get_Rebar_Yield_Strength(int grade);
// k·f_y for 3 … 12 (stores the table ε_uk), f_y for 0 … 2 (stores 5), f_y above 12 (stores
// nothing). eps_uk may be null.
double Get_Rebar_Tensile_Strength(int grade, double f_y, double* eps_uk);
double Get_Rebar_Modulus(int grade);
double Is_Rebar_High_Ductility(int grade);

// τ_d of the ÖNORM grades, 0.09·f_ck^(1/3) for every other grade.
double Get_Design_Shear_Stress(int grade, double f_ck);
// kN/m³: 0.01·ρ when given, else 24; plus 1 for reinforced (plain 0) concrete.
double Get_Concrete_Unit_Weight(int plain, int given, double rho);
double Get_Modulus_From_Density(double x);
double Get_Concrete_Case_Factor(int a, int b);
