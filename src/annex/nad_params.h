// The active national-annex parameter set: one per process, read only through the accessors
// below. Every accessor makes sure an annex is loaded; the first one loads "Deutschland".
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "annex/nad_ec0_params.h"
#include "annex/nad_ec1_tables.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_ec3_params.h"
#include "annex/nad_ec5_params.h"
#include "annex/nad_ec6_ec9_params.h"

inline constexpr int NAD_Name_Size = 28;  // 27 characters and the terminator

inline constexpr int NAD_Kind_Standard = 19;  // "EC-Standardparameter"
inline constexpr int NAD_Kind_Germany = 18;   // "Deutschland"
inline constexpr int NAD_Kind_Local = 17;     // old project-local sets ("lokale Definitionen")

struct NAD_Params_Rec {
  int kind;          // flag index: 19 recommended, 18 Germany, 17 local, or the user file's own number
  int user_defined;  // 1 when read from a numbered user file
  int code;          // annex code; 0 recommended, 1 the German variant
  char name[NAD_Name_Size];
  NAD_EC0_Params_Rec ec0;
  NAD_EC1_Tables_Rec ec1;
  NAD_EC2_Params_Rec ec2;
  NAD_EC3_Params_Rec ec3;
  NAD_EC5_Params_Rec ec5;
  NAD_EC6_Params_Rec ec6;
  NAD_EC9_Params_Rec ec9;
};

// Resets a set to the built-in defaults (the recommended values, "EC-Standard"); keeps the EC1
// table definitions. A zero-filled set is a valid argument.
void Reset_NAD_Params(NAD_Params_Rec* set);
// Frees what the set owns (the EC1 tables).
void Free_NAD_Params(NAD_Params_Rec* set);
// The German annex as the program knows it: kind 18, "Deutschland", code 1 and the code-1
// variant of every sub-record (what the data folder's "Deutschland" file is written from).
void Init_NAD_Params_German_Annex(NAD_Params_Rec* set);
// The recommended values as the data folder's "Standard" file holds them.
void Init_NAD_Params_Standard_Annex(NAD_Params_Rec* set);

struct NAD_List_Entry {
  char* name;  // heap text
  int kind;
  int number;  // 0 built-in, n for the user file n
};

inline constexpr int NAD_List_Capacity = 300;

extern NAD_Params_Rec Active_NAD;
extern char* Active_NAD_Name;
extern NAD_List_Entry NAD_List[NAD_List_Capacity];
extern int NAD_List_Count;
extern int Active_NAD_List_Kind;
extern int EC1_Table_Definitions_Pending;

// Rebuilds the list of annexes that can be chosen; answers the active name, or null when the
// user folder (DRAM) is not set.
const char* Build_NAD_List();
// Resolves the active name and loads its set; 1 when the annex file was read.
int Load_Active_NAD();
// Answer of Load_NAD_By_Name: the named annex is not in the list and "Deutschland" stands in.
inline constexpr int NAD_Named_Replaced = 2;
// Makes the named annex active (null: "Deutschland"); a name that is not in the list falls
// back to "Deutschland". Answers NAD_Named_Replaced for that fall-back, which the caller
// shows (Warn_If_NAD_Replaced of the annex sheets), else 0.
int Load_NAD_By_Name(const char* name);
// The name that the last Load_NAD_By_Name was asked for ("" for none).
const char* Get_Requested_NAD_Name();
// Whether the annex in force is the one asked for last (Load_NAD_By_Name), read from its file:
// true for none asked for and for "lokale Definitionen".
bool NAD_Request_Met();
// Whether the annex asked for last (Load_NAD_By_Name) was found in the list and is the one
// selected, whether or not its file read whole; true for none asked for and for "lokale
// Definitionen".
bool NAD_Request_Found();

// The selected annex's name (what the project file stores).
const char* Get_NAD_Name();
// The selected annex's name as the project file stores it: makes sure an annex is selected
// (the first one "Deutschland") without reading the application registry; also while the
// recommended values stand in for an unreadable file.
const char* Get_Selected_NAD_Name();
// Makes name the active name without loading it (the selection sheet loads at its end).
void Set_Active_NAD_Name(const char* name);
// The name for the list: a user annex gets " (benutzerdefiniert)" appended.
const char* Get_NAD_Display_Name();
int Get_NAD_Kind();
int Get_NAD_Code();
// The sub-records of the active set; never null.
NAD_EC0_Params_Rec* Get_NAD_EC0_Params();
NAD_EC1_Tables_Rec* Get_NAD_EC1_Tables();
// Get_NAD_EC2_Params: declared with its record.
NAD_EC3_Params_Rec* Get_NAD_EC3_Params();
// Get_NAD_EC5_Params: declared with its record.
NAD_EC6_Params_Rec* Get_NAD_EC6_Params();
NAD_EC9_Params_Rec* Get_NAD_EC9_Params();

// Writes the active set to base_path with "_EC2.NAD" appended; 1 written.
int Export_Active_NAD_File(const char* base_path);
// Reads the "DIN 1055-(4+5)" values of the built-in value file into the active set's tables.
void Load_EC1_DIN_1055_Tables();

// 1 while the set in force is not the one its name promises: the selected annex's file could
// not be read and the recommended values stand in for it.
int NAD_Active_Set_Is_Fallback();
// When the annex the project names was found but its file not read whole: the words that say
// so, naming the file and what does not read in it (code page 850, no full stop); else empty.
std::string NAD_Request_Unread_Text();

// Start-up hook of the program; has no effect.
void Init_NAD_Module();

// Forgets the active set, the list and the name: the state at program start. For tests and
// for a fresh start of the module in one process.
void Reset_NAD_Module();
