// The cross-section of one steel member: its source, shape class, plate dimensions, radii or
// welds and the derived section values (lengths mm, areas mm², second moments mm⁴, warping
// constant mm⁶, moduli mm³, angles degrees).
#pragma once

#include <cstdint>
#include <cstdio>

#include "elements/material_record.h"

struct Plate_Rec;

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
  Material_Rec material{};
  char name[40] = {};
};

inline constexpr int Steel_Profile_Rec_Version = 10;
inline constexpr int Profile_Class_Count = 18;
inline constexpr int Profile_Name_Size = 40;

// Blank-padded class names, 10 characters each ("Flachstahl", "Rohr      " …).
extern const char* const Profile_Class_Name_Table[Profile_Class_Count];

// Once-per-run notices of the reader about the profile manager.
extern int Profile_Manager_Available_Notice_Shown;
extern int Profile_Manager_Missing_Notice_Shown;

int Reset_Steel_Profile(Steel_Profile_Rec* profile);
int Copy_Steel_Profile(const Steel_Profile_Rec* src, Steel_Profile_Rec* dst);
// 1 when equal (dimensions within 0.01 mm), 0 otherwise or when either is null.
int Compare_Steel_Profiles(const Steel_Profile_Rec* a, const Steel_Profile_Rec* b);
Steel_Profile_Rec* Complete_Symmetric_Profile_Dimensions(Steel_Profile_Rec* profile);
// Group codes: 4 double-T, 12 channel, 9 hollow, 11 T-shaped, 14 Z; other classes alone.
int Profile_Class_In_Group(int group, int profile_class);

// Default profiles: reset, set, validate; the validation result.
int Set_Default_Profile_HE280A(Steel_Profile_Rec* profile);
int Set_Default_Profile_IPE200(Steel_Profile_Rec* profile);
int Set_Default_Profile_L150x100x10(Steel_Profile_Rec* profile);
int Set_Default_Profile_L120x10(Steel_Profile_Rec* profile);
int Set_Default_Profile_L100x10(Steel_Profile_Rec* profile);
int Set_Default_Profile_Flat_100x10(Steel_Profile_Rec* profile);
int Set_Default_Profile_T100(Steel_Profile_Rec* profile);
int Set_Default_Profile_Tube_88_9x5(Steel_Profile_Rec* profile);

// 0 on success, 1 for a null record or a library shape that fits no class.
int Set_Library_Profile_By_Name(Steel_Profile_Rec* profile, const char* name);
// 1 when the class fits the library shape of the name (a class of 0 is set from it).
int Match_Profile_Class_To_Library(const char* name, int* profile_class);
// A library profile whose stored dimensions (h, b, t_w, t_f, r) are not those of the library's
// row of its name, as after a name changed by hand or in a file of another program: 1, with the
// profile of that name from the library in library_profile (its material and, where the
// library's shape takes it, its class kept from profile). 0 for any other profile, also for a
// name the library does not hold.
int Library_Profile_Differs_From_Library(const Steel_Profile_Rec* profile, Steel_Profile_Rec* library_profile);
int Set_Flat_Profile_From_Plate(const Plate_Rec* plate, Steel_Profile_Rec* profile);

// Text form of the project file, version 10; the reader takes versions 0 to 10.
int Write_Steel_Profile(std::FILE* file, const Steel_Profile_Rec* profile);
int Read_Steel_Profile(std::FILE* file, Steel_Profile_Rec* profile);

// The double-T classes: I, H, DIL, S and W.
inline bool Is_Double_T_Profile_Class(int profile_class) {
  return profile_class == Profile_Class_I || profile_class == Profile_Class_H || profile_class == Profile_Class_DIL ||
         profile_class == Profile_Class_S || profile_class == Profile_Class_W;
}
