// c/t classification of the compressed parts of the current thin-walled section: the c/t
// limits of classes 1, 2, 3 of one part from its kind and end stresses (EN 1993-1-1 Table 5.2
// with kσ of EN 1993-1-5 Tables 4.1/4.2, EN 1999-1-1 Table 6.2, DIN 18800-1), and the greatest
// (c/t)/limit per class over the section, for outstands and internal parts apart. Stresses in
// N/mm², tension positive.
#pragma once

#include "section_model/section_stresses.h"

// Part kinds: −2 none, −1 circular hollow section, 0 outstand free at the start end,
// 1 outstand free at the far end, 2 internal part.
inline constexpr int CLASS_RULES_DIN18800 = 0;
inline constexpr int CLASS_RULES_EN1993 = 1;
inline constexpr int CLASS_RULES_EN1999 = 2;

inline constexpr int CLASS_FLAG_STRESS_EPSILON = 0x1;
inline constexpr int CLASS_FLAG_UNIFORM_COMPRESSION = 0x2;
inline constexpr int CLASS_FLAG_EPSILON_FACTOR = 0x4;
inline constexpr int CLASS_FLAG_ALU_CLASS_B = 0x1000;
inline constexpr int CLASS_FLAG_ALU_WELDED = 0x2000;

struct Section_Class_Input {
  int rule_set = CLASS_RULES_EN1993;
  int flags = 0;
  double fy = 235.0;
  double E = 0.0;
  double reference_stress = 0.0;
  double factor = 1.0;
  const Section_Part_Table_Rec* table = nullptr;  // null: the current section's
};

struct Section_Part_Class_Input {
  int rule_set = CLASS_RULES_EN1993;
  int flags = 0;
  int kind = 0;
  double fy = 235.0;
  double E = 210000.0;
  double reference_stress = 235.0;
  double stress_start = 0.0;
  double stress_end = 0.0;
  double spare = 1.0;
  double factor = 1.0;
};

struct Section_Part_Class_Limits {
  double eps = 1.0, eps_sigma = 1.0, alpha = 1.0, psi = 1.0, k_sigma = 1.0;
  double limit[3] = {};
};

// 15 values: outstands class 1–3, internal parts class 1–3, section class 1–3, two spare,
// the stress factor, ε governing class 1, ε governing class 2, εσ governing class 3.
struct Section_Class_Result {
  double v[15] = {};
};
enum {
  CLASS_RESULT_OUTSTAND = 0, CLASS_RESULT_INTERNAL = 3, CLASS_RESULT_SECTION = 6, CLASS_RESULT_STRESS_FACTOR = 11,
  CLASS_RESULT_EPS_1 = 12, CLASS_RESULT_EPS_2 = 13, CLASS_RESULT_EPS_SIGMA_3 = 14
};

int Calc_Section_Part_Class_Limits(const Section_Part_Class_Input* part, Section_Part_Class_Limits* out);
int Classify_Section_Parts(const Section_Class_Input* input, Section_Class_Result* result);

// The first form: DIN 18800-1 and EN 1993-1-1 only, the reference stress from a partial factor.
struct Section_Class_Input_DIN18800 {
  int rule_set = CLASS_RULES_DIN18800;  // low 16 bits 1: EN 1993-1-1, otherwise DIN 18800-1
  int flags = 0;
  double fy = 240.0;
  double gamma = 0.0;                   // f_r = f_y/γ when γ > 0, else f_y
  double factor = 1.0;
  const Section_Part_Table_Rec* table = nullptr;
};

struct Section_Part_Class_Input_DIN18800 {
  int rule_set = CLASS_RULES_DIN18800;
  int flags = 0;
  int kind = 0;
  double fy = 240.0;
  double gamma = 0.0;
  double stress_start = 0.0;
  double stress_end = 0.0;
  double spare = 1.0;
  double factor = 1.0;
};

struct Section_Part_Class_Limits_DIN18800 {
  double eps = 1.0, alpha = 1.0, psi = 1.0, k_sigma = 1.0;
  double limit[3] = {};
};

// 9 values: outstands class 1–3, internal parts class 1–3, section class 1–3.
struct Section_Class_Result_DIN18800 {
  double v[9] = {};
};

int Calc_Section_Part_Class_Limits_DIN18800(const Section_Part_Class_Input_DIN18800* part,
                                            Section_Part_Class_Limits_DIN18800* out);
int Classify_Section_Parts_DIN18800(const Section_Class_Input_DIN18800* input, Section_Class_Result_DIN18800* result);
