#include "section_analysis/part_classification.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// β_1, β_2, β_3 of EN 1999-1-1 Table 6.2: [internal][class B][welded].
constexpr double Alu_Beta[2][2][2][3] = {
    {{{3.0, 4.5, 6.0}, {2.5, 4.0, 5.0}}, {{3.5, 4.5, 5.0}, {3.0, 3.5, 4.0}}},
    {{{11.0, 16.0, 22.0}, {9.0, 13.0, 18.0}}, {{13.0, 16.5, 18.0}, {10.0, 13.5, 15.0}}},
};

double K_Sigma(int kind, double psi) {
  switch (kind) {
    case 0: return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    case 1: return psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    case 2: return psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    default: return 1.0;
  }
}

// Collects the ratios of all parts; the DIN form stops after the three class ratios.
template <class Make_Limits>
void Collect_Parts(const Section_Part_Table_Rec* table, Make_Limits make, double* groups, double* section,
                   double* governing, double* stress_factor) {
  if (!table) table = &Section_Part_Table;
  const int n = std::min(table->n_parts, SECTION_MAX_LINES);
  for (int i = 0; i < n; ++i) {
    double factor, a, e;
    const int kind = Get_Section_Part_End_Stresses(i, &factor, &a, &e);
    if (kind == -2) continue;
    double limit[3], eps, eps_sigma;
    make(kind, a, e, limit, &eps, &eps_sigma);
    double* group;
    if (kind == 0 || kind == 1) group = groups;
    else if (kind == 2 || kind == -1) group = groups + 3;
    else continue;
    const double ct = std::max(table->part[i].c_t, 0.0);
    for (int k = 0; k < 3; ++k) {
      if (!(limit[k] > 0.0)) continue;
      const double ratio = ct / limit[k];
      if (ratio > group[k]) {
        group[k] = ratio;
        if (ratio > section[k]) {
          section[k] = ratio;
          if (governing) governing[k] = k < 2 ? eps : eps_sigma;
        }
      }
    }
    if (stress_factor && eps_sigma > 0.0 && group[2] * eps / eps_sigma > 1.0)
      *stress_factor = std::max(*stress_factor, group[2] * group[2]);
  }
}

}  // namespace

int Calc_Section_Part_Class_Limits(const Section_Part_Class_Input* p, Section_Part_Class_Limits* out) {
  if (!out) return 0;
  *out = Section_Part_Class_Limits{};
  if (!p) return 0;
  int kind = p->kind;
  if (kind == -2) return 1;
  const int rules = p->rule_set & 0xFFFF;
  const bool alu = rules == CLASS_RULES_EN1999;
  const bool en = rules == CLASS_RULES_EN1993;
  // Compression positive; the more compressed end goes to the start.
  double s1 = -p->stress_start, s2 = -p->stress_end;
  if (p->stress_end < p->stress_start) {
    std::swap(s1, s2);
    if (kind == 0) kind = 1;
    else if (kind == 1) kind = 0;
  }
  if (s1 <= 0.00001 * p->fy) {
    out->psi = -1000.0;
    out->alpha = 0.0;
    return 1;
  }
  const double k = (p->flags & CLASS_FLAG_EPSILON_FACTOR) ? p->factor : 1.0;
  double eps = k;
  if (p->fy > 0.0) eps = k * std::sqrt((alu ? 250.0 : rules == CLASS_RULES_DIN18800 ? 240.0 : 235.0) / p->fy);
  if (p->E > 0.0) eps *= std::sqrt(p->E / (alu ? 70000.0 : 210000.0));
  double eps_sigma = eps;
  const double fr = p->reference_stress;
  if (!alu && fr > 0.0 && s1 < fr && (!en || (p->flags & CLASS_FLAG_STRESS_EPSILON))) eps_sigma = eps * std::sqrt(fr / s1);
  const double psi = std::max(s2 / s1, -1.0);
  double alpha = psi < 0.0 && !(p->flags & CLASS_FLAG_UNIFORM_COMPRESSION) ? 1.0 / (1.0 - psi) : 1.0;
  const double ks = K_Sigma(kind, psi);
  double* L = out->limit;
  if (alu) {
    const bool internal = kind == 2 || kind == -1;
    const bool class_b = (p->flags & CLASS_FLAG_ALU_CLASS_B) != 0, welded = (p->flags & CLASS_FLAG_ALU_WELDED) != 0;
    const double* beta = Alu_Beta[internal ? 1 : 0][class_b ? 1 : 0][welded ? 1 : 0];
    if (kind == -1) {
      L[0] = std::pow(beta[0] * eps, 2.0) / 9.0;
      L[1] = std::pow(beta[1] * eps, 2.0) / 9.0;
      L[2] = std::pow(beta[2] * eps_sigma, 2.0) / 9.0;
    } else if (kind == 0 || kind == 1 || kind == 2) {
      const double eta = kind == 0 ? 1.0 : 0.70 + 0.30 * psi;
      for (int c = 0; c < 3; ++c) L[c] = beta[c] * (c < 2 ? eps : eps_sigma) / eta;
    }
  } else if (en) {
    switch (kind) {
      case 2:
        if (alpha > 0.5) {
          L[0] = 396.0 * eps / (13.0 * alpha - 1.0);
          L[1] = 456.0 * eps / (13.0 * alpha - 1.0);
        } else {
          L[0] = 36.0 * eps / alpha;
          L[1] = 41.5 * eps / alpha;
        }
        L[2] = 42.0 * eps_sigma / (0.67 + 0.33 * psi);
        break;
      case 0:
        L[0] = 9.0 * eps / alpha;
        L[1] = 10.0 * eps / alpha;
        L[2] = 21.0 * eps_sigma * std::sqrt(ks);
        break;
      case 1:
        L[0] = 9.0 * eps / (alpha * std::sqrt(alpha));
        L[1] = 10.0 * eps / (alpha * std::sqrt(alpha));
        L[2] = 21.0 * eps_sigma * std::sqrt(ks);
        break;
      case -1:
        L[0] = 50.0 * eps * eps;
        L[1] = 70.0 * eps * eps;
        L[2] = 90.0 * eps_sigma * eps_sigma;
        break;
      default: break;
    }
  } else {
    switch (kind) {
      case 2:
        L[0] = 32.0 * eps / alpha;
        L[1] = 37.0 * eps / alpha;
        L[2] = 27.1367 * eps_sigma * std::sqrt(ks) * (psi > 0.0 ? 1.0 - 0.278 * psi - 0.025 * psi * psi : 1.0);
        break;
      case 0:
      case 1:
        alpha = 1.0;
        L[0] = 9.0 * eps;
        L[1] = 11.0 * eps;
        L[2] = 19.6876 * eps_sigma * std::sqrt(ks);
        break;
      case -1:
        L[0] = 50.0 * eps * eps;
        L[1] = 70.0 * eps * eps;
        L[2] = (90.0 - 10.0 * (psi + 1.0)) * eps_sigma * eps_sigma;
        break;
      default: break;
    }
  }
  out->eps = eps;
  out->eps_sigma = eps_sigma;
  out->alpha = alpha;
  out->psi = psi;
  out->k_sigma = ks;
  return 1;
}

int Classify_Section_Parts(const Section_Class_Input* in, Section_Class_Result* result) {
  if (result) *result = Section_Class_Result{};
  if (!in || !result) return 0;
  Section_Part_Class_Input part;
  part.rule_set = in->rule_set;
  part.flags = in->flags;
  part.fy = in->fy;
  part.E = in->E;
  part.reference_stress = in->reference_stress;
  part.factor = in->factor;
  double* v = result->v;
  auto make = [&](int kind, double a, double e, double* limit, double* eps, double* eps_sigma) {
    part.kind = kind;
    part.stress_start = a;
    part.stress_end = e;
    Section_Part_Class_Limits l;
    Calc_Section_Part_Class_Limits(&part, &l);
    for (int k = 0; k < 3; ++k) limit[k] = l.limit[k];
    *eps = l.eps;
    *eps_sigma = l.eps_sigma;
  };
  Collect_Parts(in->table, make, v + CLASS_RESULT_OUTSTAND, v + CLASS_RESULT_SECTION, v + CLASS_RESULT_EPS_1,
                (in->flags & CLASS_FLAG_STRESS_EPSILON) ? v + CLASS_RESULT_STRESS_FACTOR : nullptr);
  return 1;
}

int Calc_Section_Part_Class_Limits_DIN18800(const Section_Part_Class_Input_DIN18800* p,
                                            Section_Part_Class_Limits_DIN18800* out) {
  if (!out) return 0;
  *out = Section_Part_Class_Limits_DIN18800{};
  if (!p) return 0;
  Section_Part_Class_Input q;
  q.rule_set = (p->rule_set & 0xFFFF) == CLASS_RULES_EN1993 ? CLASS_RULES_EN1993 : CLASS_RULES_DIN18800;
  q.flags = p->flags;
  q.kind = p->kind;
  q.fy = p->fy;
  q.E = 0.0;
  q.reference_stress = p->gamma > 0.0 ? p->fy / p->gamma : p->fy;
  q.stress_start = p->stress_start;
  q.stress_end = p->stress_end;
  q.spare = p->spare;
  q.factor = p->factor;
  if (!(p->fy > 0.0)) {
    // Without a yield strength ε = εσ = 1: no factor, no stress adjustment.
    q.flags &= ~CLASS_FLAG_EPSILON_FACTOR;
    q.reference_stress = 0.0;
  }
  Section_Part_Class_Limits l;
  Calc_Section_Part_Class_Limits(&q, &l);
  out->eps = l.eps;
  out->alpha = l.alpha;
  out->psi = l.psi;
  out->k_sigma = l.k_sigma;
  for (int k = 0; k < 3; ++k) out->limit[k] = l.limit[k];
  return 1;
}

int Classify_Section_Parts_DIN18800(const Section_Class_Input_DIN18800* in, Section_Class_Result_DIN18800* result) {
  if (result) *result = Section_Class_Result_DIN18800{};
  if (!in || !result) return 0;
  Section_Part_Class_Input_DIN18800 part;
  part.rule_set = in->rule_set;
  part.flags = in->flags;
  part.fy = in->fy;
  part.gamma = in->gamma;
  part.factor = in->factor;
  auto make = [&](int kind, double a, double e, double* limit, double* eps, double* eps_sigma) {
    part.kind = kind;
    part.stress_start = a;
    part.stress_end = e;
    Section_Part_Class_Limits_DIN18800 l;
    Calc_Section_Part_Class_Limits_DIN18800(&part, &l);
    for (int k = 0; k < 3; ++k) limit[k] = l.limit[k];
    *eps = l.eps;
    *eps_sigma = l.eps;
  };
  Collect_Parts(in->table, make, result->v, result->v + 6, nullptr, nullptr);
  return 1;
}
