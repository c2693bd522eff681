#include "concrete/concrete_param_defaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/nad_ec2_params.h"
#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"

namespace {

struct DIN1045_Concrete_Row {
  const char* name;
  double beta_wn, beta_r, tau_011, tau_012, tau_02, bond_1, bond_2, E_b;
};
constexpr std::array<DIN1045_Concrete_Row, 5> DIN1045_Concretes = {{
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
}};

struct DIN1045_Rebar_Row {
  const char* name;
  double beta_s, strain_limit, coefficient, tensile;
};
constexpr std::array<DIN1045_Rebar_Row, 3> DIN1045_Rebars = {{
    {"BSt 220/340", 220000, 0.005, 1.01, 340000},
    {"BSt 420 S", 420000, 0.005, 1.3, 420000},
    {"BSt 500 S", 500000, 0.005, 1.4, 500000},
}};

struct Class_Row {
  const char* name;
  double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};
constexpr std::array<Class_Row, Concrete_Param_Grades> Classes = {{
    {"C12/15", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2},
    {"C16/20", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2},
    {"C20/25", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2},
    {"C25/30", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2},
    {"C30/37", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2},
    {"C35/45", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2},
    {"C40/50", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2},
    {"C45/55", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2},
    {"C50/60", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2},
    {"C55/67", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2},
    {"C60/75", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
}};

constexpr std::array<const char*, 11> Lightweight_Names = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                                          "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                                          "LC50/55", "LC55/60", "LC60/66"};

constexpr const char* Old_Standard = "DIN 1045 (7.88)";
constexpr const char* Old_Grade_Name = "%s (nicht mehr genormt!)";

// (ρ/2200)² of the lightweight moduli.
constexpr double Density_Squared_Factor = 2.0661157024793388e-7;

// The mean strength in N/mm² that the moduli are formed from.
double Mean_Strength(double f_ck) { return 0.001 * f_ck + 8; }

double Alpha_I(double f_ck) { return f_ck < 79999.99999999997 ? 0.8 + Mean_Strength(f_ck) / 440 : 1.0; }

void Name(char (&buffer)[56], const char* text) {
  std::snprintf(buffer, sizeof buffer, "%.*s", Concrete_Param_Name_Copy, text);
}

template <std::size_t N>
void Short_Name(char (&buffer)[N], const char* text) {
  std::snprintf(buffer, N, "%s", text);
}

void Fill_DIN1045_Concrete(DIN1045_Concrete_Rec* rec, const DIN1045_Concrete_Row& row) {
  Short_Name(rec->name, row.name);
  rec->beta_wn = row.beta_wn;
  rec->beta_r = row.beta_r;
  rec->tau_011 = row.tau_011;
  rec->tau_012 = row.tau_012;
  rec->tau_02 = row.tau_02;
  rec->bond_1 = row.bond_1;
  rec->bond_2 = row.bond_2;
  rec->E_b = row.E_b;
}

void Fill_DIN1045_Rebar(DIN1045_Rebar_Rec* rec, const DIN1045_Rebar_Row& row) {
  Short_Name(rec->name, row.name);
  rec->beta_s = row.beta_s;
  rec->strain_limit = row.strain_limit;
  rec->coefficient = row.coefficient;
  rec->E_s = 210000000;
}

NAD_Concrete_Factors_Rec nad_factors{};

// The refusal of a free definition under the old standard, on the terminal.
void Refusal(const char* format, const char* replacement) {
  char text[160];
  std::snprintf(text, sizeof text, format, Old_Standard, replacement);
  std::fputs(Cp850_To_Utf8(text).c_str(), stdout);
}

}  // namespace

void Init_DIN1045_Concrete_Rec(DIN1045_Concrete_Rec* rec, int grade) {
  if (rec) Fill_DIN1045_Concrete(rec, DIN1045_Concretes[std::clamp(grade, 0, 4)]);
}

void Init_DIN1045_Rebar_Rec(DIN1045_Rebar_Rec* rec, int grade) {
  if (rec) Fill_DIN1045_Rebar(rec, DIN1045_Rebars[std::clamp(grade, 0, 2)]);
}

int Init_DIN1045_Concrete_Free(DIN1045_Concrete_Rec* rec) {
  Refusal("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp, "B25");
  if (rec) Fill_DIN1045_Concrete(rec, DIN1045_Concretes[1]);
  return 1;
}

int Init_DIN1045_Rebar_Free(DIN1045_Rebar_Rec* rec) {
  Refusal("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp, "BSt 500 S");
  if (rec) Fill_DIN1045_Rebar(rec, DIN1045_Rebars[2]);
  return 1;
}

void Init_Concrete_Param_Rec(Concrete_Param_Rec* rec, int grade, int lightweight, double rho) {
  if (rec == nullptr) return;
  rec->lightweight = lightweight ? 1 : 0;
  rec->rho = lightweight ? rho : 2200;
  if (grade < 0 || grade >= Concrete_Param_Grades) return;
  const Class_Row& row = Classes[static_cast<std::size_t>(grade)];
  if (lightweight) Name(rec->name, grade < static_cast<int>(Lightweight_Names.size()) ? Lightweight_Names[grade] : "");
  else Name(rec->name, row.name);
  rec->alpha = lightweight ? 0.8 : 0.85;
  rec->f_ck = row.f_ck;
  rec->eps_c1 = row.eps_c1;
  rec->eps_c1u = row.eps_c1u;
  rec->eps_c2 = row.eps_c2;
  rec->eps_c2u = row.eps_c2u;
  rec->n = row.n;
  rec->e_automatic = 1;
  rec->E_cm = Get_Concrete_Param_Default_Ecm(row.f_ck, rec->lightweight, rec->rho);
  if (lightweight) {
    // ε_lc1 = 1.2·f_lcm/E_c0 of the lightweight law (the modulus unreduced).
    const double f_cm = Mean_Strength(row.f_ck);
    const double root = std::cbrt(f_cm);
    rec->eps_c1 = rec->eps_c1u =
        std::fabs(root) < 1.0526315789473685e-12 ? 0.0 : -1.2 * 1000 * f_cm / (9500000 * root);
  }
}

void Init_Concrete_Param_Old_Grade(Concrete_Param_Rec* rec, int grade) {
  if (rec == nullptr || grade < 0 || grade > 4) return;
  const DIN1045_Concrete_Row& row = DIN1045_Concretes[static_cast<std::size_t>(grade)];
  char name[56];
  std::snprintf(name, sizeof name, Old_Grade_Name, row.name);
  Name(rec->name, name);
  rec->f_ck = 0.78125 * row.beta_wn;
  rec->alpha = 0.85;
  Interpolate_Nonlinear_Strains(&rec->eps_c1, &rec->eps_c1u, rec->f_ck);
  rec->eps_c2 = -0.002;
  rec->eps_c2u = -0.0035;
  rec->n = 2;
  rec->lightweight = 0;
  rec->rho = 2200;
  rec->e_automatic = 1;
  rec->E_cm = row.E_b;
}

void Interpolate_Nonlinear_Strains(double* eps_c1, double* eps_c1u, double f_ck) {
  double c1 = -0.0018, c1u = -0.0035;
  if (f_ck > 100000) {
    c1 = c1u = -0.003;
  } else if (f_ck > 12000) {
    for (std::size_t k = 1; k < Classes.size(); ++k) {
      const Class_Row& lo = Classes[k - 1];
      const Class_Row& hi = Classes[k];
      if (f_ck > lo.f_ck && f_ck <= hi.f_ck) {
        const double t = (f_ck - lo.f_ck) / (hi.f_ck - lo.f_ck);
        c1 = lo.eps_c1 + t * (hi.eps_c1 - lo.eps_c1);
        c1u = lo.eps_c1u + t * (hi.eps_c1u - lo.eps_c1u);
        break;
      }
    }
  }
  if (eps_c1) *eps_c1 = c1;
  if (eps_c1u) *eps_c1u = c1u;
}

void Copy_Concrete_Param_Rec(Concrete_Param_Rec* dst, const Concrete_Param_Rec* src) {
  if (dst == nullptr || src == nullptr || dst == src) return;
  char name[56];
  std::memcpy(name, src->name, sizeof name);
  name[sizeof name - 1] = '\0';
  *dst = *src;
  Name(dst->name, name);
}

void Init_Rebar_Param_Rec(Rebar_Param_Rec* rec, int index) {
  if (rec == nullptr || index < 0 || index > 1) return;
  Name(rec->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
  rec->f_yk = 500000;
  rec->f_tk = 1.05 * rec->f_yk;
  rec->eps_su = 0.025;
  rec->E_s = 200000000;
}

void Init_Rebar_Param_Rec_B500(Rebar_Param_Rec* rec, int index) {
  if (rec == nullptr || index < 0 || index > 1) return;
  Init_Rebar_Param_Rec(rec, index);
  Name(rec->name, index == 0 ? "B500A" : "B500B");
}

void Init_Rebar_Param_Old_Grade(Rebar_Param_Rec* rec, int grade) {
  if (rec == nullptr || grade < 0 || grade > 2) return;
  const DIN1045_Rebar_Row& row = DIN1045_Rebars[static_cast<std::size_t>(grade)];
  char name[56];
  std::snprintf(name, sizeof name, Old_Grade_Name, row.name);
  Name(rec->name, name);
  rec->f_yk = row.beta_s;
  rec->f_tk = row.tensile;
  rec->eps_su = 0.005;
  rec->E_s = 210000000;
}

double Get_Lightweight_Factor(double rho) { return 0.4 + 0.6 * rho / 2200; }

namespace {

// f_ctm in N/mm², rounded to one decimal as the sheets show it.
double Rounded_Tensile(double f_ck) {
  const double F = 0.001 * f_ck;
  if (!(F > 0)) return 0.0;
  const double f = Round_To_Decimals(f_ck, 0) < 55000 ? 0.3 * std::pow(F, 2.0 / 3.0) : 2.12 * std::log(1 + (F + 8) / 10);
  return Round_To_Decimals(f, 1);
}

}  // namespace

double Get_Concrete_Param_Fctm(double f_ck, double rho) { return Rounded_Tensile(f_ck) * Get_Lightweight_Factor(rho) * 1000; }

double Get_Concrete_Param_Fctk(double f_ck, double rho) { return Rounded_Tensile(f_ck) * Get_Lightweight_Factor(rho) * 700; }

double Get_Concrete_Param_Ec0(double f_ck) { return 9500000 * std::cbrt(Mean_Strength(f_ck)); }

double Get_Concrete_Param_Ecm(double f_ck) { return Alpha_I(f_ck) * Get_Concrete_Param_Ec0(f_ck); }

double Get_Concrete_Param_Default_Ecm(double f_ck, int lightweight, double rho) {
  const double E = Get_Concrete_Param_Ecm(f_ck);
  return lightweight ? E * rho * rho * Density_Squared_Factor : E;
}

double Get_Concrete_Param_Gamma_C(double f_ck, int situation) {
  const double a = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
  const double d = 1.1 - 0.000002 * f_ck;
  // Where the high-strength factor would vanish the plain factor stands.
  if (!(d > 1e-9)) return a;
  return a * std::max(1.0, 1 / d);
}

double Get_Rebar_Param_Gamma_S(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Get_Cement_Strength_Gain(double t, int cement_class) {
  if (!(t > 1)) return 1.0;
  const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
  return std::exp(s * (1 - std::sqrt(28 / t)));
}

double Calc_Safe_Quotient(double a, double b, double c) {
  if (c > -0.00001 && c < 0.00001) return 0.0;
  return -a * b / c;
}

void Load_NAD_Concrete_Factors() {
  const NAD_EC2_Params_Rec* r = Get_NAD_EC2_Params();
  if (r == nullptr) return;
  NAD_Concrete_Factors_Rec& f = nad_factors;
  f.kind = r->code;
  constexpr int From[5] = {NAD_EC2_Situation_Persistent, NAD_EC2_Situation_Accidental, NAD_EC2_Situation_Seismic,
                           NAD_EC2_Situation_Fatigue, NAD_EC2_Situation_Accidental};
  for (int i = 0; i < 5; ++i) {
    f.gamma_c[i] = r->gamma_c[From[i]];
    f.gamma_s[i] = r->gamma_s[From[i]];
  }
  f.gamma_c_sls = r->gamma_c_sls;
  f.gamma_s_sls = r->gamma_s_sls;
  f.alpha_cc = r->alpha_cc;
  f.alpha_lct = r->alpha_lct;
}

const NAD_Concrete_Factors_Rec* Get_NAD_Concrete_Factors() {
  Load_NAD_Concrete_Factors();
  return &nad_factors;
}

int Get_NAD_Concrete_Kind() {
  Load_NAD_Concrete_Factors();
  return nad_factors.kind;
}

double Get_NAD_Design_Strength(double f_ck, int situation) {
  Load_NAD_Concrete_Factors();
  if (situation < 0 || situation > 4) situation = 0;
  const double gamma = nad_factors.gamma_c[situation];
  return std::fabs(gamma) > 1e-9 ? f_ck * nad_factors.alpha_cc / gamma : 0.0;
}

namespace {

double Shared_Factor(int index) {
  switch (index) {
    case 5: return nad_factors.gamma_c_sls;
    case 6: return nad_factors.gamma_s_sls;
    case 7: return nad_factors.alpha_cc;
    case 8: return nad_factors.alpha_lct;
    default: return 0.0;
  }
}

}  // namespace

double Get_NAD_Gamma_C(int index) { return index >= 0 && index < 5 ? nad_factors.gamma_c[index] : Shared_Factor(index); }

double Get_NAD_Concrete_Factor(int index) {
  return index >= 0 && index < 5 ? nad_factors.gamma_s[index] : Shared_Factor(index);
}
