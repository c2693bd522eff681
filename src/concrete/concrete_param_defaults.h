// The concrete and reinforcing-steel parameter records that the toolkit's input sheets edit,
// with the defaults of a grade, the formulas the sheets recompute values with, the old
// DIN 1045 (7.88) grades and a cache of the active national annex's concrete factors.
//
// Units: stresses and moduli in kN/m², strains as plain numbers (-0.0035 = -3.5 ‰), density
// in kg/m³.
#pragma once

// A copied name keeps at most this many characters.
inline constexpr int Concrete_Param_Name_Copy = 49;

struct Concrete_Param_Rec {
  char name[56];
  double f_ck;
  double alpha;     // reduction of the compressive strength: 0.85 normal weight, 0.8 lightweight
  double eps_c1;
  double eps_c1u;
  double eps_c2;
  double eps_c2u;
  double n;
  int lightweight;
  double rho;
  int e_automatic;  // 1: E_cm follows f_ck
  double E_cm;
};

struct Rebar_Param_Rec {
  char name[56];
  double f_yk;
  double f_tk;
  double eps_su;
  double E_s;
};

struct DIN1045_Concrete_Rec {
  char name[24];
  double beta_wn;
  double beta_r;
  double tau_011;
  double tau_012;
  double tau_02;
  double bond_1;   // permissible bond stress, bond area I
  double bond_2;   // bond area II
  double E_b;
};

struct DIN1045_Rebar_Rec {
  char name[24];
  double beta_s;
  double strain_limit;
  double coefficient;  // per grade, stored and copied only
  double E_s;
};

// Grades 0 … 14 of the current classes (C12/15 … C100/115).
inline constexpr int Concrete_Param_Grades = 15;

// DIN 1045 (7.88): a grade above 4 (concrete) or 2 (steel) is taken as the last one.
void Init_DIN1045_Concrete_Rec(DIN1045_Concrete_Rec* rec, int grade);
void Init_DIN1045_Rebar_Rec(DIN1045_Rebar_Rec* rec, int grade);
// A free definition is refused under DIN 1045 (7.88): the message goes to standard output
// and the record gets B25 or BSt 500 S; always 1.
int Init_DIN1045_Concrete_Free(DIN1045_Concrete_Rec* rec);
int Init_DIN1045_Rebar_Free(DIN1045_Rebar_Rec* rec);

// The defaults of a class 0 … 14, normal weight (ρ 2200) or lightweight at the given density;
// a grade outside leaves all but the weight fields unchanged.
void Init_Concrete_Param_Rec(Concrete_Param_Rec* rec, int grade, int lightweight, double rho);
// An old grade 0 … 4 as "B25 (nicht mehr genormt!)" with f_ck = 0.78125·β_WN.
void Init_Concrete_Param_Old_Grade(Concrete_Param_Rec* rec, int grade);
// ε_c1 and ε_c1u interpolated between the classes by f_ck.
void Interpolate_Nonlinear_Strains(double* eps_c1, double* eps_c1u, double f_ck);
void Copy_Concrete_Param_Rec(Concrete_Param_Rec* dst, const Concrete_Param_Rec* src);
// 0 "BSt 500 (A)", 1 "BSt 500 (B)"; the B500 form names them "B500A", "B500B". Other indexes
// leave the record unchanged.
void Init_Rebar_Param_Rec(Rebar_Param_Rec* rec, int index);
void Init_Rebar_Param_Rec_B500(Rebar_Param_Rec* rec, int index);
void Init_Rebar_Param_Old_Grade(Rebar_Param_Rec* rec, int grade);

// Formulas of the sheets (kN/m²).
double Get_Lightweight_Factor(double rho);
double Get_Concrete_Param_Fctm(double f_ck, double rho);
double Get_Concrete_Param_Fctk(double f_ck, double rho);
double Get_Concrete_Param_Ec0(double f_ck);
double Get_Concrete_Param_Ecm(double f_ck);
// E_cm of a class as the defaults give it: ×(ρ/2200)² for lightweight concrete.
double Get_Concrete_Param_Default_Ecm(double f_ck, int lightweight, double rho);
// Situation 1 accidental, 4 serviceability, else persistent; with the high-strength factor.
double Get_Concrete_Param_Gamma_C(double f_ck, int situation);
double Get_Rebar_Param_Gamma_S(int situation);
// β_cc(t) = exp(s·(1 - (28/t)^½)) of EN 1992-1-1 3.1.2 for the cement classes 1, 2, 3.
double Get_Cement_Strength_Gain(double t, int cement_class);
double Calc_Safe_Quotient(double a, double b, double c);

// The concrete factors of the active national annex: index 0 persistent and transient,
// 1 accidental, 2 seismic, 3 fatigue, 4 accidental again.
struct NAD_Concrete_Factors_Rec {
  int kind;
  double gamma_c[5];
  double gamma_s[5];
  double gamma_c_sls;
  double gamma_s_sls;
  double alpha_cc;
  double alpha_lct;
};

void Load_NAD_Concrete_Factors();
// These load the cache first.
const NAD_Concrete_Factors_Rec* Get_NAD_Concrete_Factors();
int Get_NAD_Concrete_Kind();
// f_ck·α_cc/γ_c of the situation (0 … 4; any other the persistent one).
double Get_NAD_Design_Strength(double f_ck, int situation);
// These read the cache as it stands: 0 … 4 γ_c (γ_s), 5 … 8 the serviceability γ_c and γ_s,
// α_cc and α_lct; 0 for any other index.
double Get_NAD_Gamma_C(int index);
double Get_NAD_Concrete_Factor(int index);
