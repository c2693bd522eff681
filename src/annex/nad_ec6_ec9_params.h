// The EN 1996-1-1 (masonry) and EN 1999-1-1 (aluminium) parts of a national-annex parameter set.
#pragma once

#include <cstdio>

#include "annex/nad_param_fields.h"

struct NAD_EC6_Params_Rec {
  int code;
  double gamma_M_persistent;  // ultimate limit state, persistent and transient
  double gamma_M_accidental;
  double gamma_M_seismic;
  double gamma_M_sls;         // serviceability
};

struct NAD_EC9_Params_Rec {
  int code;
  int version;            // of the section read; 4 in the defaults
  double gamma_M0;        // cross-section failure
  double gamma_M1;        // instability
  double gamma_M2;        // fracture in tension
  double gamma_Mp;        // pin and bolt connections
  double gamma_Mw;        // welded connections
  double gamma_Ms_ser;    // slip resistance, serviceability
  double gamma_Ms_ult;    // slip resistance, ultimate limit state
  double gamma_Ma;        // adhesive bonded connections
  double gamma_Mp_ser;    // pins at serviceability
  double c_eq_6_15;       // constant C of equation 6.15
};

// The values of each part, in file order.
inline constexpr NAD_Param_Field<NAD_EC6_Params_Rec> NAD_EC6_Fields[] = {
    {[](NAD_EC6_Params_Rec& r) { return &r.gamma_M_persistent; }},
    {[](NAD_EC6_Params_Rec& r) { return &r.gamma_M_accidental; }},
    {[](NAD_EC6_Params_Rec& r) { return &r.gamma_M_seismic; }},
    {[](NAD_EC6_Params_Rec& r) { return &r.gamma_M_sls; }},
};
inline constexpr NAD_Param_Field<NAD_EC9_Params_Rec> NAD_EC9_Fields[] = {
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_M0; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_M1; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_M2; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_Mp; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_Mw; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_Ms_ser; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_Ms_ult; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_Ma; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.gamma_Mp_ser; }},
    {[](NAD_EC9_Params_Rec& r) { return &r.c_eq_6_15; }},
};

inline constexpr int NAD_EC6_Version = 1;
inline constexpr int NAD_EC9_Version = 4;

NAD_EC6_Params_Rec* Init_NAD_EC6_Params(NAD_EC6_Params_Rec* rec);
NAD_EC6_Params_Rec* Init_NAD_EC6_Params_Variant(NAD_EC6_Params_Rec* rec);
void Set_NAD_EC6_Code(NAD_EC6_Params_Rec* rec, int code);
int Write_NAD_EC6_Params(FILE* file, const NAD_EC6_Params_Rec* rec);
// Fields the section does not hold keep their defaults. The readers of both parts answer 0
// when read, 1 when the section fails: a number that is not finite, a partial factor of 0 or
// less, a newer version or a section cut short of what its version carries.
int Read_NAD_EC6_Params(FILE* file, NAD_EC6_Params_Rec* rec);
// The equality tests of the EC6 and EC9 parts answer 1 when equal (code and values within
// their tolerance), 0 when different or for a null argument; the Compare_* of the other annex
// parts answer the other way round.
[[nodiscard]] int Equal_NAD_EC6_Params(const NAD_EC6_Params_Rec* a, const NAD_EC6_Params_Rec* b);
void Copy_NAD_EC6_Params(NAD_EC6_Params_Rec* dst, const NAD_EC6_Params_Rec* src);

NAD_EC9_Params_Rec* Init_NAD_EC9_Params(NAD_EC9_Params_Rec* rec);
NAD_EC9_Params_Rec* Init_NAD_EC9_Params_Variant(NAD_EC9_Params_Rec* rec);
void Set_NAD_EC9_Code(NAD_EC9_Params_Rec* rec, int code);
int Write_NAD_EC9_Params(FILE* file, const NAD_EC9_Params_Rec* rec);
int Read_NAD_EC9_Params(FILE* file, NAD_EC9_Params_Rec* rec);
[[nodiscard]] int Equal_NAD_EC9_Params(const NAD_EC9_Params_Rec* a, const NAD_EC9_Params_Rec* b);
void Copy_NAD_EC9_Params(NAD_EC9_Params_Rec* dst, const NAD_EC9_Params_Rec* src);
