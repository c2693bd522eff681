#include "concrete/concrete_laws.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "concrete/concrete_grades.h"
#include "foundation/memory.h"

namespace {

constexpr const char* Source = "stbmat";
constexpr const char* Tag = "null";

// Beyond this mean strength the modulus factor α_i of DIN 1045-1 reaches 1.
constexpr double Alpha_I_Limit = 87.99999999999997;

bool Is_Lightweight(double rho) { return rho < 2001; }

int Standard_Code(int standard) { return standard < 0 ? Concrete_Standard_EC2 : standard; }

bool Is_Old_Grade(int grade) { return grade >= 0 && grade < Concrete_Old_Grades; }

// The table row a law reads: the grade's own row, or for a free definition the row found by
// strength; null when none matches.
const Concrete_Grade_Row* Law_Row(int grade, double f_ck) {
  if (const Concrete_Grade_Row* row = Concrete_Grade_Table_Row(grade)) return row;
  const int r = Find_Concrete_Grade_Row(f_ck);
  return r < 24 ? &Concrete_Grade_Table[static_cast<std::size_t>(r)] : nullptr;
}

// The mean strength the moduli are formed from.
double Modulus_Mean_Strength(double f_ck) { return f_ck < 12 ? f_ck : f_ck + 8; }

// The strains of a law from the grade's table row (a free definition's row found by strength);
// the values passed in stay for the old grades and where no row matches.
void Table_Law_Strains(int grade, double f_ck, double Concrete_Grade_Row::*strain, double Concrete_Grade_Row::*ultimate,
                       double* e, double* eu) {
  if (Is_Old_Grade(grade)) return;
  if (const Concrete_Grade_Row* row = Law_Row(grade, f_ck)) {
    *e = row->*strain;
    *eu = row->*ultimate;
  }
}

// Powers of a strength: a strength of no size gives 0, never a NaN.
double Power(double x, double p) { return x > 0 ? std::pow(x, p) : 0.0; }

double Alpha_I(double f_cm) {
  const double h = f_cm / 440;
  if (h < 0) return 0.8;
  if (f_cm > Alpha_I_Limit) return 1.0;
  return 0.8 + h;
}

double Tensile_Formula(double f_ck) {
  if (f_ck < 54.9) return 0.30 * Power(f_ck, 2.0 / 3.0);
  return 2.12 * std::log(1 + (f_ck + 8) / 10);
}

double Old_Tensile(int grade) { return 0.25 * Power(Old_Concrete_Grade_Table[grade].beta_wn, 2.0 / 3.0); }

void Store(double* out, double value) {
  if (out) *out = value;
}

// The design values Apply_Analysis_Values keeps for the restore: one set at a time.
struct Saved_Design_Values {
  int saved = 0;
  const Concrete_Material_Set_Rec* set = nullptr;
  int has_concrete = 0;
  Concrete_Grade_Rec concrete{};
  double gamma_c = 0, gamma_s = 0;
  int n_steel = 0;
  int* grade = nullptr;
  double* f_y = nullptr;
  double* f_yk = nullptr;
  double* f_tk = nullptr;
  double* eps_s_lim = nullptr;
  double* eps_uk = nullptr;
  double* E_s = nullptr;
  double* zero = nullptr;
};

Saved_Design_Values saved_values;

void Free_Saved_Arrays() {
  Saved_Design_Values& v = saved_values;
  Free_Memory(Source, __LINE__, Tag, v.grade);
  for (double** a : {&v.f_y, &v.f_yk, &v.f_tk, &v.eps_s_lim, &v.eps_uk, &v.E_s, &v.zero}) {
    Free_Memory(Source, __LINE__, Tag, *a);
    *a = nullptr;
  }
  v.grade = nullptr;
  v.saved = 0;
  v.set = nullptr;
  v.n_steel = 0;
}

int Steel_Count(const Concrete_Material_Set_Rec* set) { return set->steels ? std::max(set->n_steel, 0) : 0; }
int Concrete_Count(const Concrete_Material_Set_Rec* set) { return set->concretes ? std::max(set->n_concrete, 0) : 0; }

bool Save_Design_Values(const Concrete_Material_Set_Rec* set) {
  Saved_Design_Values& v = saved_values;
  const int n = Steel_Count(set);
  if (n > 0) {
    const std::size_t count = static_cast<std::size_t>(n);
    v.grade = static_cast<int*>(Alloc_Zeroed_Memory(Source, __LINE__, Tag, count, sizeof(int)));
    bool ok = v.grade != nullptr;
    for (double** a : {&v.f_y, &v.f_yk, &v.f_tk, &v.eps_s_lim, &v.eps_uk, &v.E_s, &v.zero}) {
      *a = static_cast<double*>(Alloc_Zeroed_Memory(Source, __LINE__, Tag, count, sizeof(double)));
      ok = ok && *a != nullptr;
    }
    if (!ok) {
      Free_Saved_Arrays();
      return false;
    }
  }
  v.n_steel = n;
  v.has_concrete = Concrete_Count(set) > 0;
  if (v.has_concrete) v.concrete = set->concretes[0];
  v.gamma_c = set->gamma_c;
  v.gamma_s = set->gamma_s;
  for (int i = 0; i < n; ++i) {
    const Rebar_Grade_Rec& s = set->steels[i];
    v.grade[i] = s.grade;
    v.f_y[i] = s.f_y;
    v.f_yk[i] = s.f_yk;
    v.f_tk[i] = s.f_tk;
    v.eps_s_lim[i] = s.eps_s_lim;
    v.eps_uk[i] = s.eps_uk;
    v.E_s[i] = s.E_s;
    v.zero[i] = s.zero;
  }
  v.set = set;
  v.saved = 1;
  return true;
}

// A partial factor of an analysis that cannot divide.
double Usable_Factor(double gamma) { return gamma >= 0.001 ? gamma : 1.0; }

void Compute_Concrete_Entry(const Concrete_Material_Set_Rec* set, int standard, Concrete_Grade_Rec* c) {
  const double gamma_c = set->gamma_c;
  if (standard == Concrete_Standard_DIN1045_1988) {
    const int g = std::clamp(c->grade, 0, Concrete_Old_Grades - 1);
    const Old_Concrete_Grade_Row& row = Old_Concrete_Grade_Table[g];
    std::snprintf(c->name, sizeof c->name, "%s", row.name);
    c->f_ck = row.beta_wn;
    c->f_cd = row.beta_r;
    c->lightweight = 0;
    c->eps_c2 = -2;
    c->eps_c2u = -3.5;
    c->n = 2;
    c->rho = 2200;
    c->eta_1 = 1;
    c->E_cm = row.e_b;
    c->f_cm = row.beta_wn + 5;
    c->f_ctm = c->f_ctk_005 = Old_Tensile(g);
  } else if (Is_Old_Grade(c->grade)) {
    const Old_Concrete_Grade_Row& row = Old_Concrete_Grade_Table[c->grade];
    std::snprintf(c->name, sizeof c->name, "%s", row.name);
    c->f_ck = row.f_ck;
    c->f_cd = c->alpha_cc * c->f_ck / gamma_c;
    c->lightweight = 0;
    c->eps_c2 = -2;
    c->eps_c2u = -3.5;
    c->n = 2;
    c->rho = 2200;
    c->eta_1 = 1;
    c->E_cm = row.e_b;
    c->f_cm = c->f_ck + 8;
    c->f_ctm = Get_Concrete_Tensile_Strength(standard, c->grade, c->f_ck, 2200, 0);
    c->f_ctk_005 = 0.7 * c->f_ctm;
  } else {
    const Concrete_Grade_Row* row = Concrete_Grade_Table_Row(c->grade);
    if (c->lightweight && !set->onorm && !set->normal_weight_only) {
      c->eta_1 = Get_Lightweight_Strength_Factor(c->rho);
    } else {
      c->eta_1 = 1;
      c->lightweight = 0;
    }
    if (row) {
      std::snprintf(c->name, sizeof c->name, "%s", row->name);
      c->f_ck = row->f_ck;
      c->f_cd = c->alpha_cc * c->f_ck / gamma_c;
      c->eps_c2 = Get_Parabola_Strains(standard, c->grade, c->f_ck, c->rho, &c->eps_c2u);
      c->n = Get_Parabola_Exponent(standard, c->grade, c->f_ck);
      c->E_cm = Get_Concrete_Mean_Modulus(standard, c->grade, c->f_ck, c->rho, nullptr);
      c->f_cm = Get_Concrete_Mean_Strength(standard, c->f_ck, c->rho);
      c->f_ctm = Get_Concrete_Tensile_Strength(standard, c->grade, c->f_ck, c->rho, 0);
    } else {
      // A free definition keeps what was entered; only missing values are derived.
      std::snprintf(c->name, sizeof c->name, "%s", " frei");
      if (c->E_cm < 0.001) c->E_cm = Get_Concrete_Mean_Modulus(standard, c->grade, c->f_ck, c->rho, nullptr);
      if (c->f_ctm < 0.001) c->f_ctm = Get_Concrete_Tensile_Strength(standard, c->grade, c->f_ck, c->rho, 0);
      if (c->f_cm < 0.001) c->f_cm = Get_Concrete_Mean_Strength(standard, c->f_ck, c->rho);
      if (c->n < 0.001) c->n = Get_Parabola_Exponent(standard, c->grade, c->f_ck);
      if (c->f_cd < 0.001) c->f_cd = c->alpha_cc * c->f_ck / gamma_c;
    }
    c->f_ctk_005 = 0.7 * c->f_ctm;
  }
  c->law_flag = 0;
}

void Compute_Steel_Entry(const Concrete_Material_Set_Rec* set, Rebar_Grade_Rec* s) {
  const double gamma_s = set->gamma_s;
  const int g = s->grade;
  std::snprintf(s->name, sizeof s->name, "%s", g <= Rebar_Last_Table_Grade ? Rebar_Grade_Table[g].name : " frei");
  if (g > Rebar_Last_Table_Grade) {
    if (s->E_s < 0.001) s->E_s = 200000;
    if (s->f_yk < 0.001 || s->f_yk > s->f_y) s->f_yk = s->f_y;
    if (s->f_tk < 0.001) s->f_tk = s->f_y;
    if (s->eps_uk < s->eps_s_lim) s->eps_uk = s->eps_s_lim;
    s->f_yd = s->f_y / gamma_s;
    s->f_td = s->f_tk / gamma_s;
    return;
  }
  const Rebar_Grade_Row& row = Rebar_Grade_Table[g];
  s->f_yk = s->f_y = row.f_yk;
  s->f_yd = s->f_yk / gamma_s;
  s->E_s = row.e_s;
  if (g < Rebar_Old_Grades || (g >= 3 && g <= 4) || (g >= 7 && g <= 10)) {
    // The design takes 1.05·f_yk and 25 ‰ for the B classes as well.
    s->f_tk = 1.05 * s->f_yk;
    s->eps_uk = 25;
    s->f_td = s->f_tk / gamma_s;
  } else if (g == Rebar_ComBAR) {
    s->f_tk = s->f_yk;
    s->eps_uk = 1000 * s->f_yd / s->E_s;
    s->f_td = s->f_yd;
  } else if (g == Rebar_Lattice_Girder) {
    s->f_tk = s->f_yk;
    s->eps_uk = 25;
    s->f_td = s->f_yd;
  } else {
    s->f_tk = row.k * s->f_yk;
    s->eps_uk = row.eps_uk;
    s->f_td = s->f_tk / gamma_s;
  }
}

}  // namespace

double Get_Lightweight_Strength_Factor(double rho) {
  return Is_Lightweight(rho) ? 0.00027272727272727274 * rho + 0.4 : 1.0;
}

double Get_Lightweight_Modulus_Factor(double rho) {
  if (!Is_Lightweight(rho)) return 1.0;
  const double r = 0.00045454545454545455 * rho;
  return r * r;
}

double Get_Concrete_Mean_Strength(int standard, double f_ck, double rho) {
  standard = Standard_Code(standard);
  if (f_ck < 12) return f_ck;
  if (standard == Concrete_Standard_DIN1045_1988) return f_ck + 5;
  if (standard == Concrete_Standard_EC2 && Is_Lightweight(rho) && f_ck < 20) {
    // The margin of LC12/13 (5) rises to the 8 of LC20/22: f_lcm 17 and 22 for LC12/13 and
    // LC16/18.
    const double d = f_ck - 12;
    return f_ck + 5 + d * (0.125 + 0.03125 * d);
  }
  return f_ck + 8;
}

double Get_Concrete_Tensile_Strength(int standard, int grade, double f_ck, double rho, double given) {
  standard = Standard_Code(standard);
  double f;
  if (standard == Concrete_Standard_DIN1045_1988) {
    if (!Is_Old_Grade(grade)) return given;
    f = Old_Tensile(grade);
  } else if (standard == Concrete_Standard_ONORM && Is_Old_Grade(grade)) {
    f = Old_Tensile(grade);
  } else if (standard == Concrete_Standard_ONORM && Concrete_Grade_Table_Row(grade)) {
    f = Concrete_Grade_Table_Row(grade)->f_ctm;
  } else {
    f = Tensile_Formula(f_ck);
  }
  return f * Get_Lightweight_Strength_Factor(rho);
}

double Get_Bond_Strength_Base(int standard, int grade, double f_ck, double rho, double given) {
  return 1.575 * Get_Concrete_Tensile_Strength(standard, grade, f_ck, rho, given);
}

double Get_Parabola_Exponent(int standard, int grade, double f_ck) {
  standard = Standard_Code(standard);
  if (standard == Concrete_Standard_EC2) {
    if (f_ck <= 50) return 2.0;
    const double r = (90 - f_ck) / 100;
    return 1.4 + 23.4 * r * r * r * r;
  }
  if (standard == Concrete_Standard_DIN1045_1988 || Is_Old_Grade(grade)) return 2.0;
  const Concrete_Grade_Row* row = Law_Row(grade, f_ck);
  return row ? row->n : 2.0;
}

double Get_Parabola_Strains(int standard, int grade, double f_ck, double rho, double* eps_c2u) {
  standard = Standard_Code(standard);
  const double eta_1 = Get_Lightweight_Strength_Factor(rho);
  double e2 = -2.0, e2u = -3.5;
  if (standard == Concrete_Standard_EC2) {
    if (f_ck <= 50) {
      e2u = -std::max(2.0, 3.5 * eta_1);
    } else {
      const double t = 0.085 * Power(f_ck - 50, 0.53);
      const double e = t > 0.6 ? 2.6 : 2.0 + t;
      const double r = (90 - f_ck) / 100;
      double u = 2.6 + 35 * r * r * r * r;
      if (Is_Lightweight(rho)) u *= eta_1;
      e2 = -e;
      e2u = -std::max(e, u);
    }
  } else if (standard != Concrete_Standard_DIN1045_1988) {
    Table_Law_Strains(grade, f_ck, &Concrete_Grade_Row::eps_c2, &Concrete_Grade_Row::eps_c2u, &e2, &e2u);
    if (Is_Lightweight(rho)) e2u = std::max(e2u, -3.5 * eta_1);
  }
  Store(eps_c2u, e2u);
  return e2;
}

double Get_Bilinear_Strains(int standard, int grade, double f_ck, double rho, double* eps_c3u) {
  standard = Standard_Code(standard);
  const double eta_1 = Get_Lightweight_Strength_Factor(rho);
  double e3, e3u;
  if (standard == Concrete_Standard_DIN1045_1988) {
    e3 = -1.35;
    e3u = -3.5;
  } else if (standard == Concrete_Standard_EC2) {
    double e;
    double base = 2.6;
    if (f_ck <= 50) {
      e = 1.75;
      base = 3.5;
    } else if (f_ck <= 97.27272727272725) {
      e = 1.75 + 0.01375 * (f_ck - 50);
    } else {
      e = 2.4;
    }
    e3 = -e;
    e3u = -std::max(e, base * eta_1);
  } else {
    e3 = -2.0;
    e3u = -3.5;
    Table_Law_Strains(grade, f_ck, &Concrete_Grade_Row::eps_c3, &Concrete_Grade_Row::eps_c2u, &e3, &e3u);
    if (Is_Lightweight(rho)) e3u = std::max(e3u, -3.5 * eta_1);
  }
  Store(eps_c3u, e3u);
  return e3;
}

double Get_Nonlinear_Law_Strains(int standard, int grade, double f_ck, double rho, double* eps_c1u) {
  standard = Standard_Code(standard);
  double e1 = -2.0, e1u = -3.5;
  if (standard != Concrete_Standard_DIN1045_1988) {
    const double f_cm = Get_Concrete_Mean_Strength(standard, f_ck, rho);
    if (Is_Lightweight(rho)) {
      const double E = Get_Concrete_Mean_Modulus(standard, grade, f_ck, rho, nullptr);
      e1 = e1u = std::fabs(E) > 1e-9 ? -1000 * f_cm / E : 0.0;
    } else if (standard == Concrete_Standard_EC2) {
      const double p = Power(f_cm, 0.31);
      e1 = p > 4.0 ? -2.8 : -0.7 * p;
      if (f_ck > 50) {
        const double r = (98 - f_cm) / 100;
        e1u = -(2.8 + 27 * r * r * r * r);
      }
    } else {
      Table_Law_Strains(grade, f_ck, &Concrete_Grade_Row::eps_c1, &Concrete_Grade_Row::eps_c1u, &e1, &e1u);
    }
  }
  Store(eps_c1u, e1u);
  return e1;
}

double Get_Concrete_Mean_Modulus(int standard, int grade, double f_ck, double rho, double* tangent) {
  standard = Standard_Code(standard);
  const double f_cm = Modulus_Mean_Strength(f_ck);
  const double eta_e = Get_Lightweight_Modulus_Factor(rho);
  double E, t;
  if (standard == Concrete_Standard_DIN1045_1988 || standard == Concrete_Standard_ONORM) {
    if (Is_Old_Grade(grade)) E = Old_Concrete_Grade_Table[grade].e_b;
    else if (standard == Concrete_Standard_DIN1045_1988) E = 0;
    else if (const Concrete_Grade_Row* row = Concrete_Grade_Table_Row(grade)) E = row->e;
    else E = 22000 * Power(f_cm / 10, 0.3);
    t = E;
  } else if (standard == Concrete_Standard_DIN1045_1) {
    t = 9500 * std::cbrt(std::max(f_cm, 0.0)) * eta_e;
    E = Alpha_I(f_cm) * t;
  } else if (standard == Concrete_Standard_EC2) {
    E = 22000 * Power(f_cm / 10, 0.3) * eta_e;
    t = 1.05 * E;
  } else {
    E = t = 9500 * std::cbrt(std::max(f_cm, 0.0)) * eta_e;
  }
  Store(tangent, t);
  return E;
}

double Get_Concrete_Tangent_Modulus(int standard, int grade, double f_ck, double rho) {
  if (Standard_Code(standard) == Concrete_Standard_EC2)
    return 23100 * Power(Modulus_Mean_Strength(f_ck) / 10, 0.3) * Get_Lightweight_Modulus_Factor(rho);
  double t = 0;
  Get_Concrete_Mean_Modulus(standard, grade, f_ck, rho, &t);
  return t;
}

double Get_Modulus_Ratio(int standard, double f_cm) {
  standard = Standard_Code(standard);
  if (standard == Concrete_Standard_DIN1045_1) return Alpha_I(f_cm);
  if (standard == Concrete_Standard_EC2) return 0.9523809523809523;
  return 1.0;
}

double Get_Nonlinear_Law_K(int standard, double f_c, double E, double eps_c1) {
  standard = Standard_Code(standard);
  double E_0 = E, bound = 1.0;
  if (standard == Concrete_Standard_DIN1045_1) {
    const double alpha = Alpha_I(f_c);
    E_0 = E / alpha;
    bound = 1 / alpha;
  } else if (standard == Concrete_Standard_EC2) {
    E_0 = 1.05 * E;
    bound = 1.05;
  }
  if (!(std::fabs(f_c) > 1e-12)) return bound;
  return std::max(bound, -0.001 * eps_c1 * E_0 / f_c);
}

int Compute_Concrete_Set(Concrete_Material_Set_Rec* set, int load_annex) {
  if (set == nullptr) return 0;
  const int standard = Get_Concrete_Set_Standard(set);
  if (set->ec2) {
    if (standard == Concrete_Standard_EC2) {
      if (load_annex) Copy_NAD_EC2_Params(set->ec2, Get_NAD_EC2_Params());
    } else {
      Init_NAD_EC2_Params(1, set->ec2);
    }
  }
  Normalise_Concrete_Set(set);
  const int n_c = Concrete_Count(set), n_s = Steel_Count(set);
  for (int i = 0; i < n_c; ++i) Compute_Concrete_Entry(set, standard, &set->concretes[i]);
  int result = 0;
  for (int i = 0; i < n_s; ++i) {
    Rebar_Grade_Rec* s = &set->steels[i];
    Compute_Steel_Entry(set, s);
    s->zero = 0;
    if (standard == Concrete_Standard_DIN1045_1988) {
      s->eps_s_lim = 3.0;
      continue;
    }
    if (set->xi < 0.001) s->eps_s_lim = 1000 * s->f_yd / s->E_s;
    else if (set->xi > 0.999) s->eps_s_lim = 0;
    else if (n_c > 0) s->eps_s_lim = (1 - 1 / set->xi) * set->concretes[0].eps_c2u;
    // Without a concrete the strain limit from x/d cannot be formed: it stays.
    if (s->eps_s_lim > s->eps_uk) {
      if (s->eps_s_lim > s->eps_uk + 0.001) result = 1;
      s->eps_s_lim = s->eps_uk;
    }
  }
  if (standard == Concrete_Standard_DIN1045_1988) {
    set->xi = 0;
  } else if (n_c > 0 && n_s > 0) {
    const Concrete_Grade_Rec& c = set->concretes[0];
    const Rebar_Grade_Rec& s = set->steels[0];
    if (set->xi < 0.001 || s.eps_s_lim == s.eps_uk) {
      const double d = c.eps_c2u - s.eps_s_lim;
      set->xi = std::fabs(d) > 1e-12 ? c.eps_c2u / d : 0.0;
    } else if (set->xi > 0.999) {
      set->xi = 1.0;
    }
  }
  // A set without a concrete or a steel keeps its x/d.
  if (set->gamma_r_switch && set->gamma_c > 1.01) {
    const double gamma_r = set->factor_state ? 1.1 : 1.3;
    const double r_c = gamma_r / set->gamma_c;
    const double r_s = gamma_r / set->gamma_s;
    set->gamma_c = set->gamma_s = gamma_r;
    for (int i = 0; i < n_c; ++i) {
      Concrete_Grade_Rec& c = set->concretes[i];
      c.f_ck *= r_c;
      c.eps_c2 = Get_Nonlinear_Law_Strains(standard, c.grade, c.f_ck, c.rho, &c.eps_c2u);
      c.f_ctm *= r_c;
      c.f_cm *= r_c;
      c.E_cm *= r_c;
      c.f_cd = c.alpha_cc * c.f_ck / gamma_r;
    }
    for (int i = 0; i < n_s; ++i) {
      Rebar_Grade_Rec& s = set->steels[i];
      s.f_y *= r_s;
      s.f_tk *= r_s;
      s.f_yd = s.f_y / gamma_r;
      s.f_td = s.f_tk / gamma_r;
    }
  }
  return result;
}

int Apply_Analysis_Values(Concrete_Material_Set_Rec* set, double gamma_c, double gamma_s, int serviceability) {
  if (set == nullptr) return 0;
  const int standard = Get_Concrete_Set_Standard(set);
  // Only the first switch keeps the design values; a second one must not keep switched ones.
  // Another set's kept values are not given up for this one.
  if (saved_values.saved && saved_values.set != set) return 0;
  if (!saved_values.saved && !Save_Design_Values(set)) return 0;
  const int n_c = Concrete_Count(set), n_s = Steel_Count(set);
  if (serviceability == 1) {
    gamma_c = gamma_s = 1.0;
    if (set->active && (set->ec2_annex || set->ec2_variant) && set->ec2) {
      gamma_c = set->ec2->gamma_c_sls;
      gamma_s = set->ec2->gamma_s_sls;
    }
    if (n_c > 0) set->concretes[0].alpha_cc = 1.0;
  }
  gamma_c = Usable_Factor(gamma_c);
  gamma_s = Usable_Factor(gamma_s);
  if (set->law_kind == Analysis_Law_Factors_Only) {
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    return 1;
  }
  for (int i = 0; i < n_s; ++i) {
    Rebar_Grade_Rec& s = set->steels[i];
    s.f_yd = s.f_y / gamma_s;
    if (s.grade == Rebar_B500B) {
      // The analysis takes the class B ductility: k 1.08, ε_uk 50 ‰.
      s.f_tk = 1.08 * s.f_y;
      s.eps_uk = 50;
    }
    s.f_td = s.f_tk / gamma_s;
    s.eps_s_lim = std::fabs(s.E_s) > 1e-9 ? 1000 * s.f_yd / s.E_s : 0.0;
  }
  if (n_c > 0) {
    Concrete_Grade_Rec& c = set->concretes[0];
    const int kind = set->law_kind;
    if (kind == Analysis_Law_Parabola_Rectangle) {
      c.f_cd = c.alpha_cc * c.f_ck / gamma_c;
      c.E_cm /= gamma_c;
      c.f_ctm /= gamma_c;
      c.law_flag = 0;
    } else if (kind == Analysis_Law_Nonlinear) {
      c.f_cd = c.f_cm / gamma_c;
      c.E_cm /= gamma_c;
      c.f_ctm /= gamma_c;
      if (c.grade <= Concrete_Last_Table_Grade) {
        c.eps_c2 = Get_Nonlinear_Law_Strains(standard, c.grade, c.f_ck, c.rho, &c.eps_c2u);
        c.n = Get_Nonlinear_Law_K(standard, c.f_cd, c.E_cm, c.eps_c2);
      }
      c.law_flag = 1;
    } else if (kind == Analysis_Law_Bilinear || kind == Analysis_Law_Linear) {
      c.f_cd = c.alpha_cc * c.f_ck / gamma_c;
      double E;
      const bool by_ratio = kind == Analysis_Law_Linear && set->modular_ratio > 0.001 && n_s > 0;
      if (by_ratio || c.E_cm > 0.001) {
        E = by_ratio ? set->steels[0].E_s / (set->modular_ratio * gamma_c) : c.E_cm / gamma_c;
        if (std::fabs(E) > 1e-9) c.eps_c2 = std::max(-1000 * c.f_cd / E, c.eps_c2u);
      } else {
        c.eps_c2 = Get_Bilinear_Strains(standard, c.grade, c.f_ck, c.rho, &c.eps_c2u);
        E = 1000 * c.f_cd / std::fabs(c.eps_c2);
      }
      c.f_ctm /= gamma_c;
      c.E_cm = E;
      c.n = 1;
      c.law_flag = 0;
    }
    if (kind >= Analysis_Law_Parabola_Rectangle && kind <= Analysis_Law_Linear) {
      // Marked free, so that a later computation keeps the switched values.
      c.grade = Concrete_Free_Grade;
      if (c.phi > 0.001) {
        c.eps_c2 *= 1 + c.phi;
        c.eps_c2u *= 1 + c.phi;
        c.E_cm /= 1 + c.phi;
      }
      c.eps_shrink = c.eps_cs < -0.001 ? -c.eps_cs : 0.0;
    }
  }
  set->gamma_c = gamma_c;
  set->gamma_s = gamma_s;
  return 1;
}

int Restore_Design_Values(Concrete_Material_Set_Rec* set) {
  Saved_Design_Values& v = saved_values;
  if (set == nullptr || !v.saved || v.set != set) return 0;
  if (v.has_concrete && Concrete_Count(set) > 0) {
    Concrete_Grade_Rec& c = set->concretes[0];
    c.grade = v.concrete.grade;
    c.law_flag = v.concrete.law_flag;
    c.f_ck = v.concrete.f_ck;
    c.alpha_cc = v.concrete.alpha_cc;
    c.eps_c2 = v.concrete.eps_c2;
    c.eps_c2u = v.concrete.eps_c2u;
    c.n = v.concrete.n;
    c.E_cm = v.concrete.E_cm;
    c.rho = v.concrete.rho;
    c.f_ctm = v.concrete.f_ctm;
    c.f_cm = v.concrete.f_cm;
    // A free definition keeps its stored design strength through the computation below.
    c.f_cd = v.concrete.f_cd;
  }
  set->gamma_c = v.gamma_c;
  set->gamma_s = v.gamma_s;
  const int n = std::min(v.n_steel, Steel_Count(set));
  for (int i = 0; i < n; ++i) {
    Rebar_Grade_Rec& s = set->steels[i];
    s.grade = v.grade[i];
    s.f_y = v.f_y[i];
    s.f_yk = v.f_yk[i];
    s.f_tk = v.f_tk[i];
    s.eps_s_lim = v.eps_s_lim[i];
    s.eps_uk = v.eps_uk[i];
    s.E_s = v.E_s[i];
    s.zero = v.zero[i];
  }
  Compute_Concrete_Set(set, 0);
  Free_Saved_Arrays();
  return 1;
}
