// The two profile databases of the DATA folder: the binary database "ProfilData.bin" of the
// new profile manager (200-byte records with a main and an alternate name) and the older
// profile table "PROFIL" (160-byte rows with one name each). All values are in cm units
// (cm, cm², cm³, cm⁴, cm⁶); conversion to mm is the library link's business.
#pragma once

#include <cstdio>

// Size of one record of "ProfilData.bin" and of its parts.
inline constexpr int Profile_Data_Record_Size = 200;
inline constexpr int Profile_Data_Header_Size = 5;
inline constexpr int Profile_Data_Name_Area_Size = 39;
inline constexpr int Profile_Data_Value_Count = 39;

// One database record in memory.
struct Profile_Data_Record_Rec {
  char* name = nullptr;      // main name, heap string, null when the record has none
  char* alt_name = nullptr;  // alternate name, heap string, null when the record has none
  int family = 0;            // family letter 'D' … 'O', 0 when none
  int shape_code = 0;        // header byte 3
  int bit7 = 0, bit6 = 0;    // bits 7 and 6 of header byte 4
  int bits3to5 = 0, bits0to2 = 0;
  float values[Profile_Data_Value_Count] = {};
  Profile_Data_Record_Rec* next = nullptr;  // next record of the cache list
};

// Row of a library profile handed to callers, in the same form whichever database serves.
inline constexpr int Library_Row_Value_Count = 27;
struct Library_Table_Row_Rec {
  char type_letter = 0;  // family letter (database) or type letter of the "PROFIL" row
  char name[16] = {};    // at most 15 characters
  float values[Library_Row_Value_Count] = {};
};

// The one row buffer that every successful Get_Profile_Table_Row overwrites.
extern Library_Table_Row_Rec Profile_Table_Row_Buffer;

// New-manager state, shared with the library link and the profile-manager launch.
extern int Profile_Manager_Enabled;        // 1 after Enable_New_Profile_Manager
extern int Profile_Manager_Availability;   // -1 not tested, 0 absent, 1 present
extern int Section_Modeller_Availability;  // the same for the sibling section modeller

// Family letter of a family code 0 … 9 ("D U T L R K Z E F O"), 0 for any other code.
int Profile_Family_Letter(int family_code);

// Enables the new profile manager for the run and switches the thin-walled model's outline
// mode on.
void Enable_New_Profile_Manager();
int Is_New_Profile_Manager_Available();
int Is_Section_Modeller_Available();

// Reads the next 200-byte record from an open file. 1 on success, 0 when the record is
// incomplete (the file ends inside it). A record whose two name lengths run past its name
// area gets no names at all, so it never matches a name.
int Read_Profile_Data_Record(std::FILE* file, Profile_Data_Record_Rec* record);

// Releases a record's names and the record itself (for records owned by the caller).
void Free_Profile_Data_Record(Profile_Data_Record_Rec* record);

// Searches the database file for name (main name by bisection, then alternate names in file
// order); the record is newly allocated and belongs to the caller. Null when not found.
Profile_Data_Record_Rec* Load_Profile_Data_Record(const char* name);

// Cached lookup: the record belongs to the cache and stays valid for the run.
Profile_Data_Record_Rec* Find_Profile_Data_Record(const char* name);

int Convert_Profile_Data_To_Table_Row(const char* name, Library_Table_Row_Rec* row);
Library_Table_Row_Rec* Get_Profile_Table_Row(const char* name);

int Calc_Library_Profile_Shear_Areas(const Profile_Data_Record_Rec* record, double* web_area,
                                     double* shear_area_y, double* shear_area_z);
