// The material of a plate, profile, weld partner, rivet or pin: structural or stainless steel
// of the grade list, steel with values of the steel grade registry, or an aluminium alloy,
// with standard values from the tables or values typed in by the user ("Vorgabe").
#pragma once

#include <cstdio>

// Material_Kind
inline constexpr int Material_Steel = 0;           // grade list values
inline constexpr int Material_Steel_Registry = 1;  // steel grade registry values
inline constexpr int Material_Aluminium = 2;       // aluminium alloy registry

inline constexpr int Material_Name_Length = 25;
inline constexpr int Material_Rec_Version = 3;

struct Material_Rec {
  int grade;                              // grade list index, or alloy id for aluminium
  char name[Material_Name_Length + 1];    // free designation, blank-padded to 25
  int user_values;                        // 1 = "Vorgabe"
  double f_y_40, f_u_40;                  // t ≤ 40 mm (aluminium: f_o, f_u)
  double f_y_80, f_u_80;                  // 40 mm < t ≤ 80 mm
  double f_y_over_80, f_u_over_80;        // t > 80 mm
  double E;
  double beta_w;
  int buckling_class_B;                   // aluminium: 1 = buckling class B
  int rule_grade;                         // the grade the family rules read
  int kind;                               // Material_Kind, set by the owner, not stored
  double f_y;                             // current values for the thickness last checked
  double f_u;
  double G;
  double nu;
  double alpha_T;                         // 10^-5 1/K
};

// The record family. Compare: 1 when equal (kind, grade, user switch and buckling class equal,
// the values within their tolerance), 0 when different or for a null argument. Write: 0, or 1
// for a null pointer or a failed write. Read: 0, or 1 when a value is missing or the block is
// newer.
void Init_Material_Rec(Material_Rec* rec);
int Set_Material_Standard(Material_Rec* rec);
int Check_Material_Rec(Material_Rec* rec, double t, FILE* list, int popup, const char* label);
void Copy_Material_Rec(const Material_Rec* src, Material_Rec* dst);
void Copy_Material_Rec_For_Thickness(const Material_Rec* src, Material_Rec* dst, double t);
[[nodiscard]] int Compare_Material_Rec(const Material_Rec* a, const Material_Rec* b);
int Write_Material_Rec(FILE* file, const Material_Rec* rec);
[[nodiscard]] int Read_Material_Rec(FILE* file, Material_Rec* rec);
void Print_Material_Rec(const Material_Rec* rec, FILE* list, int mask, int values, const char* index);
void Print_Material_Rec_All_Thicknesses(const Material_Rec* rec, FILE* list, int mask, int values,
                                        const char* index);

// Reads one blank-delimited token, keeping at most size - 1 characters of it (the rest of
// the token is consumed); 0 when no token could be read.
int Read_Element_Token(FILE* file, char* out, int size);
