// The profile table "PROFIL" of the DATA folder, the one module that reads it:
// 160-byte rows (16-byte name, 35 little-endian floats in cm units, four-character info),
// sorted by name; the bounded bisection search, the cached reader that also serves rows of the
// profile database, the shape type of a profile name, a registry of profiles by handle and the
// chooser data of circular tubes.
#pragma once

#include <cstdio>

struct Library_Table_Row_Rec;

inline constexpr int Profile_Table_Row_Size = 160;
inline constexpr int Profile_Table_Value_Count = 35;
// Rows the readers search; circular tubes stand in the rows from First_Round_Tube_Row on.
inline constexpr int Profile_Table_Row_Count = 2364;
inline constexpr int First_Round_Tube_Row = 895;
inline constexpr int Round_Tube_Row_Count = 1237;
// Result of Read_Profile_Table_Row for a row built from the profile database.
inline constexpr int Profile_Database_Row = 65536;
// Registry handles are the 1-based position with this bit set.
inline constexpr int Registered_Profile_Handle_Bit = 0x20000;

struct Profile_Table_Row_Rec {
  float values[Profile_Table_Value_Count] = {};
  char info[5] = {};
};

// Circular tubes: 55 outer diameters, each with a range of admissible wall thicknesses given
// as first and last index into the list of 38 wall thicknesses.
inline constexpr int Round_Tube_Diameter_Count = 55;
inline constexpr int Round_Tube_Thickness_Count = 38;
struct Round_Tube_Size_Rec {
  const char* diameter;  // right-aligned in six characters
  int first_thickness;
  int last_thickness;
};
extern const Round_Tube_Size_Rec Round_Tube_Size_Table[Round_Tube_Diameter_Count];
extern const char* const Round_Tube_Thickness_Texts[Round_Tube_Thickness_Count];  // four characters
double Round_Tube_Diameter(int diameter_index);
// The chooser lists of the tubes: the 55 diameter texts, or the wall thicknesses of one
// diameter (none for an index outside 0 … 54), in black; the number of texts entered.
struct PS_Stringlist;
int Fill_Round_Tube_Diameter_List(PS_Stringlist* list);
int Fill_Round_Tube_Thickness_List(PS_Stringlist* list, int diameter_index);
double Round_Tube_Thickness(int thickness_index);

// Bounded bisection in an open table of n rows (never past the end of the file). Record
// number (1-based) or 0; not found gives zero values and the info "ERR".
int Search_Profile_Table(const char* key, std::FILE* file, int n, float* values, char* info);
int Search_Profile_Table_Failed(const char* key, std::FILE* file, int n, float* values, char* info);

// Row of the table by a linear scan for the whole name (blanks trimmed, at most 15
// characters, case-insensitive; reserved rows skipped): the type letter, the name and the first
// Library_Row_Value_Count values go to out. 1 found, 0 not found or no table.
int Scan_Profile_Table(const char* name, Library_Table_Row_Rec* out);

// Cached reader: record number, Profile_Database_Row for a row of the profile database, 0 when
// not found (values 0, info "ERR") or when the table cannot be opened (values untouched).
// info receives four characters and a terminating zero.
int Read_Profile_Table_Row(const char* name, float* values, char* info);

// Shape type of a profile name: 1 I, 2 T, 3 channel, 4 hollow rectangle, 5 angle, 6 Z,
// 7 circular tube, 11 flat bar, 12 circular bar, 0 unknown.
int Get_Profile_Shape_Type(const char* name);

int Register_Library_Profile(const char* name);
int Find_Registered_Profile(const char* name, float* values, int n, int* shape);
int Get_Registered_Profile(int handle, char* name, int name_size, float* values, int n, int* shape);

// The same with the name as a character field of given length (at most 35 characters used);
// every result goes through the out-parameters.
void Read_Profile_Table_Row_Fixed(const char* field, int field_length, float* values, char* info, int* result);
void Register_Library_Profile_Fixed(const char* field, int field_length, int* handle);
void Find_Registered_Profile_Fixed(const char* field, int field_length, float* values, int n, int* shape, int* handle);
void Get_Registered_Profile_Fixed(int handle, char* field, int field_length, float* values, int n, int* shape, int* result);

// Name of the tube of the chosen diameter and thickness indices in the table, " ??? " when
// there is none; name holds 16 characters.
void Find_Round_Tube_Profile_Name(int diameter_index, int thickness_index, char* name);
int Parse_Round_Tube_Profile_Name(const char* name, int* diameter_index, int* thickness_position, int* thickness_index);
void Clamp_Round_Tube_Indices(int* diameter_index, int* thickness_index, int* position);
