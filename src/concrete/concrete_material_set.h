// The material set of a reinforced-concrete cross-section: its concretes and reinforcing
// steels with the switches that select the design standard, the partial factors and the law
// of an analysis. The laws and design values of a set come from Compute_Concrete_Set
// (concrete/concrete_laws.h).
//
// Units: stresses and moduli in N/mm², densities in kg/m³, strains in ‰ (compression
// negative).
#pragma once

#include "annex/nad_ec2_params.h"

// Laws of an analysis (law_kind): 0 parabola-rectangle, 1 nonlinear, 2 bilinear, 3 linear
// with a modular ratio, 4 the factors only.
enum Analysis_Law_Kind : int {
  Analysis_Law_Parabola_Rectangle = 0,
  Analysis_Law_Nonlinear = 1,
  Analysis_Law_Bilinear = 2,
  Analysis_Law_Linear = 3,
  Analysis_Law_Factors_Only = 4,
};

struct Concrete_Grade_Rec {
  int grade;         // 0–4 old grades, 5–19 classes, 20–29 ÖNORM, 30 and above free
  int lightweight;
  double f_ck;       // β_WN for the old grades under DIN 1045 (7.88)
  double reserved_1;
  double eps_c2;
  double eps_c2u;
  double n;          // exponent of the parabola; k under the nonlinear law
  double E_cm;
  double rho;
  double f_ctm;
  double f_cm;
  double eps_shrink;  // shrinkage strain used by an analysis (positive)
  double reserved_2[2];
  double phi;        // creep coefficient
  double eps_cs;     // shrinkage strain (negative)
  int reserved_ints[3];
  double reserved_3[6];
  char name[24];
  double f_cd;       // β_R under DIN 1045 (7.88)
  double eta_1;
  double f_ctk_005;
  double reserved_4[2];
  double alpha_cc;
  int law_flag;      // 1 when switched to the nonlinear law
};

struct Rebar_Grade_Rec {
  int grade;         // 0–2 old grades, 3–12 table, 13 and above free
  double f_yk;
  double f_y;        // the yield strength f_yd is formed from
  double f_tk;
  double zero;       // kept at 0
  double eps_uk;
  double eps_s_lim;  // steel strain limit of the design
  double E_s;
  double reserved;
  char name[24];
  double f_yd;
  double f_td;
};

struct Concrete_Material_Set_Rec {
  int active;              // 0 DIN 1045 (7.88), 1 a current standard
  int normal_weight_only;
  int onorm;
  int ec2_annex;           // EN 1992-1-1 with the set's annex record
  int ec2_variant;         // EN 1992-1-1, second variant (normal weight, tighter x/d)
  int factor_state;        // 2 once a ComBAR steel forced γ_s = 2.0; non-zero: γ_R = 1.1
  int spare_1;             // carried, not interpreted
  int spare_2;
  double gamma_c;
  double gamma_s;
  int law_kind;            // Analysis_Law_Kind
  double modular_ratio;
  int n_concrete;
  int n_steel;
  Concrete_Grade_Rec* concretes;
  Rebar_Grade_Rec* steels;
  NAD_EC2_Params_Rec* ec2;  // owned by the set
  int gamma_r_switch;       // replace the partial factors by γ_R
  double xi;                // relative depth x/d: input limit or result
};

// Releases the arrays, allocates n_concrete and n_steel zeroed entries and an annex record
// (the defaults of type 1) and clears the values. 1 for a null set, a negative count or a
// failed allocation; a part that could not be had then counts 0 entries.
int Alloc_Concrete_Set(Concrete_Material_Set_Rec* set, int n_concrete, int n_steel);
void Free_Concrete_Set_Arrays(Concrete_Material_Set_Rec* set);
// Switches, factors, the law and every field of every entry to 0 (names empty); counts,
// arrays and the annex record stay.
void Clear_Concrete_Set_Values(Concrete_Material_Set_Rec* set);
// Counts and pointers to zero without releasing, then cleared.
void Reset_Concrete_Set(Concrete_Material_Set_Rec* set);
// dst gets arrays of src's counts and every value; 1 when dst could not be allocated. A null
// pointer or src == dst does nothing.
int Copy_Concrete_Set(const Concrete_Material_Set_Rec* src, Concrete_Material_Set_Rec* dst);
void Copy_Rebar_Grade(const Rebar_Grade_Rec* src, Rebar_Grade_Rec* dst);

// The standard code the switches select: 0 inactive, 4 with an EN 1992 switch, 3 ÖNORM,
// else 1.
int Get_Concrete_Set_Standard(const Concrete_Material_Set_Rec* set);
// Kind 0: the first concrete entry from f_ck = d1, α_cc·f_ck = d2, ε_c2 = d3, ε_c2u = d4, n = d5,
// E_cm = d6, f_ctm = d7; kind 1: steel entry `index` from f_yk = f_y = d1, f_tk = d2,
// ε_uk = d4, E_s = d5. A missing entry or any other kind does nothing.
void Define_Free_Material(Concrete_Material_Set_Rec* set, int kind, int index, double d1, double d2, double d3,
                          double d4, double d5, double d6, double d7);
// Brings switches, factors, grade indexes, densities, α_cc and n into their ranges; always 0.
int Normalise_Concrete_Set(Concrete_Material_Set_Rec* set);
// The limit of x/d by the first concrete; xi itself when inside it (or the set is inactive
// or has no concrete).
double Limit_Relative_Depth(const Concrete_Material_Set_Rec* set, double xi);
