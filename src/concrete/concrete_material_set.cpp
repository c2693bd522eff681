#include "concrete/concrete_material_set.h"

#include <algorithm>
#include <cmath>

#include "annex/nad_norms.h"
#include "concrete/concrete_grades.h"
#include "foundation/memory.h"

namespace {

constexpr const char* Source = "stbmat";
constexpr const char* Tag = "null";

// A count or pointer that does not agree with the other counts as no entries.
int Concretes(const Concrete_Material_Set_Rec* set) { return set->concretes ? std::max(set->n_concrete, 0) : 0; }
int Steels(const Concrete_Material_Set_Rec* set) { return set->steels ? std::max(set->n_steel, 0) : 0; }

template <typename T>
T* Alloc_Entries(int count) {
  if (count <= 0) return nullptr;
  return static_cast<T*>(Alloc_Zeroed_Memory(Source, __LINE__, Tag, static_cast<std::size_t>(count), sizeof(T)));
}

bool Is_EC2(const Concrete_Material_Set_Rec* set) { return set->ec2_annex || set->ec2_variant; }

void Normalise_Concrete_Entry(Concrete_Material_Set_Rec* set, int standard, Concrete_Grade_Rec* c) {
  if (c->grade < 0) c->grade = 0;
  if (standard == Concrete_Standard_DIN1045_1988 || standard == Concrete_Standard_ONORM) {
    c->rho = 2200;
    c->lightweight = 0;
    c->alpha_cc = 1.0;
    if (standard == Concrete_Standard_DIN1045_1988) {
      if (c->grade >= Concrete_Old_Grades) c->grade = 1;  // B25
    } else if (c->grade > Concrete_Free_Grade) {
      c->grade = 22;  // Ö-B25
    } else if (c->grade >= 14 && c->grade <= 19) {
      c->grade = 29;  // the high-strength classes become Ö-B60
    }
  } else {
    if (c->grade > Concrete_Free_Grade) {
      c->grade = 7;  // C20/25
      c->lightweight = 0;
      c->rho = 2200;
    } else if (c->rho > 2200 || set->normal_weight_only || set->ec2_variant) {
      c->lightweight = 0;
      c->rho = 2200;
    } else if (c->rho < 800) {
      c->lightweight = 1;
      c->rho = 800;
    } else if (c->lightweight) {
      if (c->rho > 2000) c->rho = 2000;
    } else if (c->rho < 2001) {
      c->lightweight = 1;
    } else {
      c->rho = 2200;
    }
    if (c->alpha_cc < 0.001) {
      if (set->ec2_annex && set->ec2) c->alpha_cc = c->lightweight ? set->ec2->alpha_lcc : set->ec2->alpha_cc;
      else if (set->ec2_variant && set->ec2) c->alpha_cc = set->ec2->alpha_cc_bridge;
      else c->alpha_cc = 0.85;
    }
  }
  if (c->n < 1.0) c->n = 1.0;
}

void Normalise_Steel_Entry(Concrete_Material_Set_Rec* set, int standard, Rebar_Grade_Rec* s) {
  if (s->grade < 0) s->grade = 0;
  if (standard == Concrete_Standard_DIN1045_1988) {
    if (s->grade >= Rebar_Old_Grades) s->grade = Rebar_Old_Grades - 1;
    return;
  }
  if (standard == Concrete_Standard_ONORM) {
    if (s->grade > Rebar_Free_Grade) s->grade = 12;  // Ö-BSt 600
    if (s->grade == Rebar_Lattice_Girder) s->grade = 11;  // Ö-BSt 550
  } else if (s->grade > Rebar_Free_Grade) {
    s->grade = 3;  // B500A
  }
  // Glass-fibre bars are approved with γ_s = 2.0, once for the set.
  if (s->grade == Rebar_ComBAR && set->factor_state <= 1) {
    set->factor_state = 2;
    set->gamma_s = 2.0;
  }
}

}  // namespace

int Alloc_Concrete_Set(Concrete_Material_Set_Rec* set, int n_concrete, int n_steel) {
  if (set == nullptr) return 1;
  Free_Concrete_Set_Arrays(set);
  int failed = n_concrete < 0 || n_steel < 0;
  set->n_concrete = std::max(n_concrete, 0);
  set->n_steel = std::max(n_steel, 0);
  set->concretes = Alloc_Entries<Concrete_Grade_Rec>(set->n_concrete);
  if (set->n_concrete > 0 && set->concretes == nullptr) {
    set->n_concrete = 0;
    failed = 1;
  }
  set->steels = Alloc_Entries<Rebar_Grade_Rec>(set->n_steel);
  if (set->n_steel > 0 && set->steels == nullptr) {
    set->n_steel = 0;
    failed = 1;
  }
  set->ec2 = static_cast<NAD_EC2_Params_Rec*>(Alloc_Zeroed_Memory(Source, __LINE__, Tag, 1, sizeof(NAD_EC2_Params_Rec)));
  if (set->ec2 == nullptr) failed = 1;
  else Init_NAD_EC2_Params(1, set->ec2);
  Clear_Concrete_Set_Values(set);
  return failed;
}

void Free_Concrete_Set_Arrays(Concrete_Material_Set_Rec* set) {
  if (set == nullptr) return;
  Free_Memory(Source, __LINE__, Tag, set->concretes);
  Free_Memory(Source, __LINE__, Tag, set->steels);
  Free_Memory(Source, __LINE__, Tag, set->ec2);
  set->concretes = nullptr;
  set->steels = nullptr;
  set->ec2 = nullptr;
}

void Clear_Concrete_Set_Values(Concrete_Material_Set_Rec* set) {
  if (set == nullptr) return;
  set->active = set->normal_weight_only = set->onorm = 0;
  set->ec2_annex = set->ec2_variant = set->factor_state = 0;
  set->spare_1 = set->spare_2 = 0;
  set->gamma_c = set->gamma_s = 0.0;
  set->law_kind = 0;
  set->modular_ratio = 0.0;
  set->gamma_r_switch = 0;
  set->xi = 0.0;
  for (int i = 0; i < Concretes(set); ++i) set->concretes[i] = Concrete_Grade_Rec{};
  for (int i = 0; i < Steels(set); ++i) set->steels[i] = Rebar_Grade_Rec{};
}

void Reset_Concrete_Set(Concrete_Material_Set_Rec* set) {
  if (set == nullptr) return;
  set->n_concrete = set->n_steel = 0;
  set->concretes = nullptr;
  set->steels = nullptr;
  set->ec2 = nullptr;
  Clear_Concrete_Set_Values(set);
}

int Copy_Concrete_Set(const Concrete_Material_Set_Rec* src, Concrete_Material_Set_Rec* dst) {
  if (src == nullptr || dst == nullptr || src == dst) return 0;
  const int failed = Alloc_Concrete_Set(dst, Concretes(src), Steels(src));
  dst->active = src->active;
  dst->normal_weight_only = src->normal_weight_only;
  dst->onorm = src->onorm;
  dst->ec2_annex = src->ec2_annex;
  dst->ec2_variant = src->ec2_variant;
  dst->factor_state = src->factor_state;
  dst->spare_1 = src->spare_1;
  dst->spare_2 = src->spare_2;
  dst->gamma_c = src->gamma_c;
  dst->gamma_s = src->gamma_s;
  dst->law_kind = src->law_kind;
  dst->modular_ratio = src->modular_ratio;
  dst->gamma_r_switch = src->gamma_r_switch;
  dst->xi = src->xi;
  for (int i = 0; i < Concretes(dst); ++i) dst->concretes[i] = src->concretes[i];
  for (int i = 0; i < Steels(dst); ++i) Copy_Rebar_Grade(&src->steels[i], &dst->steels[i]);
  if (src->ec2 && dst->ec2) Copy_NAD_EC2_Params(dst->ec2, src->ec2);
  return failed;
}

void Copy_Rebar_Grade(const Rebar_Grade_Rec* src, Rebar_Grade_Rec* dst) {
  if (src == nullptr || dst == nullptr || src == dst) return;
  *dst = *src;
}

int Get_Concrete_Set_Standard(const Concrete_Material_Set_Rec* set) {
  if (set == nullptr || set->active == 0) return Concrete_Standard_DIN1045_1988;
  if (Is_EC2(set)) return Concrete_Standard_EC2;
  return set->onorm ? Concrete_Standard_ONORM : Concrete_Standard_DIN1045_1;
}

void Define_Free_Material(Concrete_Material_Set_Rec* set, int kind, int index, double d1, double d2, double d3,
                          double d4, double d5, double d6, double d7) {
  if (set == nullptr) return;
  if (kind == 0 && Concretes(set) > 0) {
    Concrete_Grade_Rec& c = set->concretes[0];
    c.f_ck = d1;
    // Without a strength the factor is left to the normalisation's default.
    c.alpha_cc = std::fabs(d1) > 1e-9 ? d2 / d1 : 0.0;
    c.eps_c2 = d3;
    c.eps_c2u = d4;
    c.n = d5;
    c.E_cm = d6;
    c.f_ctm = d7;
    c.f_cd = c.f_cm = 0.0;
  } else if (kind == 1 && index >= 0 && index < Steels(set)) {
    Rebar_Grade_Rec& s = set->steels[index];
    s.f_yk = s.f_y = d1;
    s.f_tk = d2;
    s.eps_uk = d4;
    s.E_s = d5;
    s.zero = s.f_yd = s.f_td = 0.0;
  }
}

int Normalise_Concrete_Set(Concrete_Material_Set_Rec* set) {
  if (set == nullptr) return 0;
  if (set->active != 0 && set->normal_weight_only) Set_EC2_Print_Material(0);
  if (set->active < 0) set->active = 0;
  if (set->active > 1) set->active = 1;
  if (set->active == 0) {
    set->ec2_variant = set->ec2_annex = set->onorm = set->normal_weight_only = 0;
    set->gamma_c = set->gamma_s = 1.0;
  } else {
    const bool from_annex = Is_EC2(set) && set->ec2;
    if (set->gamma_c < 0.001) set->gamma_c = from_annex ? set->ec2->gamma_c_sls : 1.0;
    if (set->gamma_s < 0.001) set->gamma_s = from_annex ? set->ec2->gamma_s_sls : 1.0;
    // An annex without the factor must not leave a zero divisor behind.
    if (!(set->gamma_c >= 0.001)) set->gamma_c = 1.0;
    if (!(set->gamma_s >= 0.001)) set->gamma_s = 1.0;
  }
  const int standard = Get_Concrete_Set_Standard(set);
  for (int i = 0; i < Concretes(set); ++i) Normalise_Concrete_Entry(set, standard, &set->concretes[i]);
  for (int i = 0; i < Steels(set); ++i) Normalise_Steel_Entry(set, standard, &set->steels[i]);
  return 0;
}

double Limit_Relative_Depth(const Concrete_Material_Set_Rec* set, double xi) {
  if (set == nullptr || set->active == 0 || Concretes(set) == 0) return xi;
  const Concrete_Grade_Rec& c = set->concretes[0];
  double limit;
  if (c.f_ck >= 54.9) limit = set->ec2_variant ? 0.23 : 0.35;
  else if (set->ec2_variant) limit = c.lightweight ? 0.23 : 0.3;
  else limit = c.lightweight ? 0.35 : 0.45;
  return xi >= 0.001 && xi <= limit ? xi : limit;
}
