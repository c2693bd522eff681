// The cross-section of one steel member: its source, shape class, plate dimensions, radii or
// welds and the derived section values (lengths mm, areas mm², second moments mm⁴, warping
// constant mm⁶, moduli mm³, angles degrees).
#pragma once

#include <cstdint>

enum Profile_Source_Kind : std::int32_t {
  Profile_Source_Parametrised = 0,
  Profile_Source_Library = 1,
  Profile_Source_Imported = 2,
};

enum Profile_Class_Kind : std::int32_t {
  Profile_Class_Default = 0,
  Profile_Class_Flat_Bar = 1,
  Profile_Class_Round_Bar = 2,
  Profile_Class_Angle = 3,
  Profile_Class_I = 4,
  Profile_Class_H = 5,
  Profile_Class_C = 6,
  Profile_Class_DIL = 7,
  Profile_Class_Rectangular_Hollow = 8,
  Profile_Class_Tube = 9,
  Profile_Class_S = 10,
  Profile_Class_T = 11,
  Profile_Class_U = 12,
  Profile_Class_W = 13,
  Profile_Class_Z = 14,
  Profile_Class_Half_I = 15,
  Profile_Class_Box = 16,
  Profile_Class_Trapezoid = 17,
};

// The profile's steel joins the record together with the material records.
struct Steel_Profile_Rec {
  std::int32_t source = 0;
  std::int32_t profile_class = 0;
  double h = 0, t_w = 0, b_fo = 0, t_fo = 0, b_fu = 0, t_fu = 0, b_uo = 0, b_uu = 0;
  std::int32_t rolled = 0;
  double r = 0, r_2 = 0, a_o = 0, a_u = 0;
  std::int32_t butt_weld_o = 0, butt_weld_u = 0;
  std::int32_t hot_finished = 0;
  double d_w = 0, c_fo = 0, c_fu = 0, A_vy = 0, A_vz = 0, A = 0, U = 0;
  double y_s = 0, z_s = 0, y_M = 0, z_M = 0;
  double I_y = 0, I_z = 0, I_yz = 0, I_T = 0, I_w = 0;
  double alpha_principal = 0, W_pl_y = 0, W_pl_z = 0;
  std::int32_t symmetric = 0;
  std::int32_t new_manager = 0;
  char name[40] = {};
};

// The double-T classes: I, H, DIL, S and W.
inline bool Is_Double_T_Profile_Class(int profile_class) {
  return profile_class == Profile_Class_I || profile_class == Profile_Class_H || profile_class == Profile_Class_DIL ||
         profile_class == Profile_Class_S || profile_class == Profile_Class_W;
}
