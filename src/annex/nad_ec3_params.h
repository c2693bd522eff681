// The EN 1993 part of a national-annex parameter set: partial factors for structural steel
// and joints, imperfections, lateral-torsional buckling, fire, plate buckling, fatigue and
// crane runway parameters, held in two sub-records with their own version numbers.
#pragma once

#include <cstdio>

#include "annex/nad_param_fields.h"

struct NAD_EC3_1_Params_Rec {
  int version;               // as read; 5 is written
  double gamma_M0;           // persistent and transient: cross-section failure
  double gamma_M1;           // persistent and transient: instability
  double gamma_M2;           // persistent and transient: fracture in tension, bolts, welds, bearing
  double gamma_M0_acc;       // accidental situation
  double gamma_M1_acc;
  double gamma_M2_acc;
  int apply_f_general_case;  // modification factor f applied to chi_LT in the general case too
  double gamma_M_fi;         // fire
  double lambda_LT0;         // lateral-torsional buckling, eq. (6.57)
  double beta;
  int f_given;               // 1: f is the fixed value f
  double f;
  int kc_from_table;         // 1: kc from table 6.6; 0: the fixed value kc (only without f_given)
  double kc;
  double e0_elastic[5];      // denominators of e0/L, curves a0, a, b, c, d
  double e0_plastic[5];
};

struct NAD_EC3_8_Params_Rec {
  int version;               // 4 is written
  double gamma_M3;           // slip resistance, category C, ultimate limit state
  double gamma_M4;           // injection bolts
  double gamma_M5;           // hollow-section joints in lattice girders
  double gamma_M6_ser;       // pins at serviceability
  double gamma_M7;           // preload of high-strength bolts
  double gamma_M3_ser;       // slip resistance, category B, serviceability
  int shear_lag_note;        // note 2 or 3 of the shear-lag clause of the plate rules
  double eta;                // shear buckling factor
  double gamma_Mf[4];        // fatigue: damage tolerant/low, safe life/low, damage tolerant/high, safe life/high
  double gamma_M_ser;        // crane runways, serviceability
};

struct NAD_EC3_Params_Rec {
  int code;                  // annex code, copied from the set after loading
  NAD_EC3_1_Params_Rec ec3_1;
  NAD_EC3_8_Params_Rec ec3_8;
};

// The values of each sub-record, in file order.
inline constexpr NAD_Param_Field<NAD_EC3_1_Params_Rec> NAD_EC3_1_Fields[] = {
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M0; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M1; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M2; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M0_acc; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M1_acc; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M2_acc; }},
    {nullptr, [](NAD_EC3_1_Params_Rec& r) { return &r.apply_f_general_case; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.gamma_M_fi; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.lambda_LT0; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.beta; }},
    {nullptr, [](NAD_EC3_1_Params_Rec& r) { return &r.f_given; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.f; }},
    {nullptr, [](NAD_EC3_1_Params_Rec& r) { return &r.kc_from_table; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.kc; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_elastic[0]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_elastic[1]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_elastic[2]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_elastic[3]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_elastic[4]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_plastic[0]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_plastic[1]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_plastic[2]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_plastic[3]; }},
    {[](NAD_EC3_1_Params_Rec& r) { return &r.e0_plastic[4]; }},
};

inline constexpr NAD_Param_Field<NAD_EC3_8_Params_Rec> NAD_EC3_8_Fields[] = {
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M3; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M4; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M5; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M6_ser; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M7; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M3_ser; }},
    {nullptr, [](NAD_EC3_8_Params_Rec& r) { return &r.shear_lag_note; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.eta; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_Mf[0]; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_Mf[1]; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_Mf[2]; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_Mf[3]; }},
    {[](NAD_EC3_8_Params_Rec& r) { return &r.gamma_M_ser; }},
};

inline constexpr int NAD_EC3_1_Version = 5;
inline constexpr int NAD_EC3_8_Version = 4;

// Recommended values, code 0.
void Init_NAD_EC3_Params(NAD_EC3_Params_Rec* rec);
// The second default set (code 1): the German values.
void Init_NAD_EC3_Params_Variant(NAD_EC3_Params_Rec* rec);
NAD_EC3_1_Params_Rec* Init_NAD_EC3_1_Params(NAD_EC3_1_Params_Rec* rec);
NAD_EC3_8_Params_Rec* Init_NAD_EC3_8_Params(NAD_EC3_8_Params_Rec* rec);
void Set_NAD_EC3_Code(NAD_EC3_Params_Rec* rec, int code);

// Section body inside "#EC3" of an annex file.
void Write_NAD_EC3_Params(FILE* file, const NAD_EC3_Params_Rec* rec);
// new_format 1: the body of an annex file (both parts required); 0: an old definition-file
// block. 0 read, 1 failed (the annex file is then not used).
int Read_NAD_EC3_Params(FILE* file, NAD_EC3_Params_Rec* rec, int new_format);
// 0 read, 1 failed: a null pointer, a newer version, a number that is not finite, a partial
// factor of 0 or less, or a block cut short of the values its version carries (the values
// before the gap stay read, the rest keeps the defaults). EC3-1: the version stays as read;
// EC3-8: a failed read leaves the version 0.
[[nodiscard]] int Read_NAD_EC3_1_Params(FILE* file, NAD_EC3_1_Params_Rec* rec);
[[nodiscard]] int Read_NAD_EC3_8_Params(FILE* file, NAD_EC3_8_Params_Rec* rec);

// Unlike the element records, the annex comparisons answer 1 when the records differ and 0
// when they are equal (within 0.0001; an EC3-1 part below version 2 and an EC3-8 part of
// version 0 count as equal).
[[nodiscard]] int Compare_NAD_EC3_Params(const NAD_EC3_Params_Rec* a, const NAD_EC3_Params_Rec* b);
// Copies the values of both sub-records; code and versions of dst stay.
void Copy_NAD_EC3_Params(NAD_EC3_Params_Rec* dst, const NAD_EC3_Params_Rec* src);
