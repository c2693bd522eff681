// Section descriptors: the stored, editable description of a member cross-section — a library
// profile by name, a parametrised standard shape with start and end dimensions (tapered
// members), or a section imported from the modeller JX-VANT — with its conversion into the
// builder's section input at a relative position along the member, the build, the exchange
// with the ten-value plate record of the profile checks, and its text form.
#pragma once

#include <cstdio>

#include "section_model/imported_sections.h"
#include "section_model/section_builder.h"

// Section types of a descriptor.
enum Section_Descriptor_Type {
  DESCRIPTOR_I = 0,
  DESCRIPTOR_HOLLOW_RECTANGLE = 1,
  DESCRIPTOR_CHANNEL = 2,
  DESCRIPTOR_T = 3,
  DESCRIPTOR_ANGLE = 4,
  DESCRIPTOR_Z = 5,
  DESCRIPTOR_CIRCULAR_TUBE = 6,
  DESCRIPTOR_Q31 = 7,
  DESCRIPTOR_Q23 = 8,
  DESCRIPTOR_Q24 = 9,
  DESCRIPTOR_FLAT_BAR = 10,
  DESCRIPTOR_CIRCULAR_BAR = 11,
  DESCRIPTOR_Q22 = 12,
  DESCRIPTOR_IMPORTED = 999,
};

// Families 4096 and 4097: a circular tube and a flat bar of the profile database.
inline constexpr int Descriptor_Family_Database_Tube = 4096;
inline constexpr int Descriptor_Family_Database_Flat = 4097;

struct Section_Descriptor_Rec {
  int section_type = 0;
  int kind = 5;             // the caller's code, carried into the section input
  int material = 110;
  // The block of ten ints of the text form.
  int parametrised = 0;
  int family = 5;
  int profile_index = 32;
  int tapered = 0;
  int thickness_index = 0;
  int library_row = 311;
  int spare_1 = 0;
  int turned = 0;
  int spare_2 = 0;
  int code = 7319;
  double values[10] = {180.0, 1.0};  // carried unchanged
  double start[10] = {};             // dimensions at the start of the member, cm
  double end[10] = {};
  char name[36] = "IPE300";
  Imported_Section_Rec* imported = nullptr;  // counted reference
};

// Ten plate values (cm): h, b, t_w, t_f, b_o, b_u, a, c (h_u), t_o, t_u.
struct Section_Plates_Rec {
  double p[10];
};

int Init_Section_Descriptor(Section_Descriptor_Rec* d);
int Copy_Section_Descriptor(Section_Descriptor_Rec* target, const Section_Descriptor_Rec* source);
Imported_Section_Rec* Release_Section_Descriptor_Import(Section_Descriptor_Rec* d);
int Set_Section_Descriptor_Library(Section_Descriptor_Rec* d, int kind, int material, const char* name);
int Set_Section_Descriptor_Parametric(Section_Descriptor_Rec* d, int kind, int material, int section_type, int tapered,
                                      const Section_Plates_Rec* start, const Section_Plates_Rec* end);
int Set_Section_Descriptor_Imported(Section_Descriptor_Rec* d, int kind, int material, Imported_Section_Rec* imported);
int Complete_Section_Descriptor(Section_Descriptor_Rec* d);
void Get_Section_Descriptor_Plates(const Section_Descriptor_Rec* d, Section_Plates_Rec* start, Section_Plates_Rec* end);
void Set_Section_Descriptor_Plates(Section_Descriptor_Rec* d, const Section_Plates_Rec* start, const Section_Plates_Rec* end);
int Restrict_Section_Descriptor_Taper(Section_Descriptor_Rec* d, double x_1, double x_2);
int Copy_Section_Descriptor_At(Section_Descriptor_Rec* target, const Section_Descriptor_Rec* source, double x);
int Make_Section_Input_From_Descriptor(const Section_Descriptor_Rec* d, double x, Section_Input_Rec* input,
                                       Section_Dimensions_Rec* dims, Section_Name_Rec* name);
// The same with the dimension block as values inside a caller's record: only the values of the
// section type are written (at most 8), the others keep what they hold.
int Make_Section_Input_Values_From_Descriptor(const Section_Descriptor_Rec* d, double x, Section_Input_Rec* input,
                                              float* dims, Section_Name_Rec* name);
// 1 built, 0 not.
int Build_Section_From_Input(const double* placement, const Section_Input_Rec* input, const Section_Dimensions_Rec* dims,
                             const Section_Name_Rec* name, int force_mode);
int Build_Section_From_Values(const double* placement, const Section_Input_Rec* input, const float* dims,
                              const Section_Name_Rec* name, int force_mode);
int Build_Section_From_Descriptor(const Section_Descriptor_Rec* d, double x, const double* placement, int force_mode);
// Descriptor section type of a profile name's shape, or −1.
int Get_Profile_Shape_Group(const char* name);
int Get_Flat_Bar_Dimensions(const Section_Descriptor_Rec* d, double x, double* first, double* second);
int Set_Section_Descriptor_Type(int new_type, Section_Descriptor_Rec* d);
int Read_Section_Descriptor(std::FILE* file, Section_Descriptor_Rec* d);
int Write_Section_Descriptor(std::FILE* file, const Section_Descriptor_Rec* d);
int Refresh_Imported_Sections();
int Save_Imported_Sections();
int Edit_Imported_Section_Of_Descriptor(Section_Descriptor_Rec* d);

// The thirteen library families (1 … 13), each the profile-table names of the family in table
// order; the lists are read from the profile table once.
inline constexpr int Library_Family_Count = 13;
int Count_Library_Family_Names(int family);
const char* Get_Library_Family_Name(int family, int index);
