// The wrought aluminium alloys and tempers with their characteristic values (0.2 % proof
// strength f_o, tensile strength f_u, heat-affected zone, buckling class), built in and
// registered at run time.
#pragma once

inline constexpr int Alu_Alloy_Registered_Bit = 0x8000;
inline constexpr int Alu_Alloy_Table_Count = 97;

struct Aluminium_Alloy_Rec {
  int id;                   // bit 15 set = a registered alloy
  const char* name;         // "6082 T6/T651 ¾ 6"
  const char* designation;  // "6082"
  const char* temper;       // "T6/T651, t ¾ 6 mm"
  double t_min, t_max;      // thickness range of the values, mm
  double E, G, nu, alpha_T;
  double f_o, f_u;          // 0.2 % proof strength, tensile strength
  double A;                 // elongation at fracture, %
  double f_o_haz, f_u_haz;  // heat-affected zone
  double rho_o_haz, rho_u_haz;
  const char* buckling_class;  // "A" or "B"
  double n_p;               // exponent of the Ramberg-Osgood law
};

int Register_Alu_Alloy(const Aluminium_Alloy_Rec* alloy);
int Unregister_Alu_Alloy(int id);
void Clear_Alu_Alloy_Registry();
int Get_Registered_Alu_Alloy_Count();
const Aluminium_Alloy_Rec* Get_Registered_Alu_Alloy(int position);
const Aluminium_Alloy_Rec* Get_Alu_Alloy_Default_Rec();
const Aluminium_Alloy_Rec* Get_Alu_Alloy_Rec(int id);
double Get_Alu_Alloy_T_Min(int id);
double Get_Alu_Alloy_T_Max(int id);
double Get_Alu_Alloy_Proof_Strength(int id);
double Get_Alu_Alloy_Tensile_Strength(int id);
double Get_Alu_Alloy_Elastic_Moduli(int id, double* G);
const char* Get_Alu_Alloy_Name(int id);
const char* Get_Alu_Alloy_Designation(int id);
const char* Get_Alu_Alloy_Temper(int id);
int Is_Alu_Alloy_Buckling_Class_B(int id);
