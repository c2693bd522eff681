#include "annex/nad_params.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "annex/app_registry.h"
#include "annex/legacy_nad_sets.h"
#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_text_io.h"
#include "environment/text_services.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/refresh_mode.h"
#include "platform/native_path.h"

NAD_Params_Rec Active_NAD = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
char* Active_NAD_Name = nullptr;
NAD_List_Entry NAD_List[NAD_List_Capacity] = {};
int NAD_List_Count = 0;
int Active_NAD_List_Kind = 0;
int EC1_Table_Definitions_Pending = 1;

namespace {

constexpr const char* Name_Standard = "EC-Standardparameter";
constexpr const char* Name_Germany = "Deutschland";
constexpr const char* Name_Local = "lokale Definitionen";

// Set while the selected annex's file could not be read and the recommended values stand in.
int Fallback_In_Force = 0;
// The annex whose file was last found unreadable: the first use and the project's selection
// load the same annex, and the user is told once.
std::string Unreadable_Warned;

char Display_Name[160];

// Set once the user has been told that not every user annex file is offered.
bool Too_Many_Warned = false;

// The name the last Load_NAD_By_Name was asked for, and whether it is being loaded.
std::string Requested_NAD_Name;
bool Loading_Request = false;
// The file of the annex last found but not read whole, and what did not read in it.
std::string Unread_File;
std::string Unread_Reason;

char* Copy_Text(const char* text) {
  const std::size_t n = std::strlen(text ? text : "");
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text ? text : "", n + 1);
  return copy;
}

void Set_Active_Name(const char* name) {
  std::free(Active_NAD_Name);
  Active_NAD_Name = Copy_Text(name);
}

// Step 1 of every query: an annex is loaded on first use.
void Ensure_Active_Name() {
  if (Active_NAD_Name) return;
  Build_NAD_List();
  Set_Active_Name(Name_Germany);
  Load_Active_NAD();
}

// Every query but the project-file writer reads the application registry first.
void Ensure_Registry_And_Name() {
  Read_Application_Registry();
  Ensure_Active_Name();
}

void Ensure_Active_Set() {
  Ensure_Registry_And_Name();
  if (Active_NAD.kind < 0) Reset_NAD_Params(&Active_NAD);
}

void Append_Entry(const char* name, int kind, int number) {
  if (NAD_List_Count >= NAD_List_Capacity) return;
  char* copy = Copy_Text(name);
  if (!copy) return;
  NAD_List[NAD_List_Count++] = {copy, kind, number};
}

// User files of the same name as the list entry that is used (the first of them): the user
// is told which files they are and which one is used.
void Warn_Of_Same_Named_User_Files(int used) {
  std::string others;
  for (int i = used + 1; i < NAD_List_Count; ++i) {
    if (NAD_List[i].number <= 0 || !NAD_List[i].name || std::strcmp(NAD_List[i].name, NAD_List[used].name) != 0)
      continue;
    others += (others.empty() ? "" : ", ") + User_NAD_File_Path(NAD_List[i].number);
  }
  if (others.empty()) return;
  const std::string first = User_NAD_File_Path(NAD_List[used].number);
  const std::string text = std::string("Mehrere nationale Anhänge heißen \""_cp) + NAD_List[used].name + "\": " + first +
                           ", " + others + ".\nVerwendet wird " + first + ".";
  NAD_Warning(text.c_str());
}

// The user files skipped so far: each is named once, not at every list build.
std::set<std::string> Skipped_Warned;

void Warn_Of_Skipped_User_File(const std::string& path) {
  if (path.empty() || !Skipped_Warned.insert(path).second) return;
  const std::string reason = Unreadable_File_Reason(path.c_str());
  const std::string text = "Der nationale Anhang " + path + " wird übergangen"_cp +
                           (reason.empty() ? std::string(" (er kann nicht geöffnet werden)"_cp) : reason) + ".";
  NAD_Warning(text.c_str());
}

// The numbers n of the names "n.NAD" in the folder "NADS" of the user folder, ascending: the
// name as the path of n spells it (no sign, no leading zero), whatever stands under it.
std::vector<int> User_NAD_File_Numbers() {
  std::vector<int> numbers;
  const std::string first = User_NAD_File_Path(1);
  const std::size_t slash = first.find_last_of('/');
  if (slash == std::string::npos) return numbers;
  DIR* dir = opendir(first.substr(0, slash).c_str());
  if (!dir) return numbers;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    std::size_t digits = 0;
    while (name[digits] >= '0' && name[digits] <= '9') ++digits;
    if (digits == 0 || digits > 9 || name[0] == '0' || std::strcmp(name + digits, ".NAD") != 0) continue;
    numbers.push_back(std::atoi(name));
  }
  closedir(dir);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

void Free_NAD_Params(NAD_Params_Rec* set) {
  if (!set) return;
  Free_EC1_Tables(&set->ec1);
}

void Reset_NAD_Params(NAD_Params_Rec* set) {
  if (!set) return;
  set->kind = NAD_Kind_Standard;
  set->user_defined = 0;
  set->code = 0;
  std::snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
  Init_NAD_EC0_Params(&set->ec0);
  Init_EC1_Tables(&set->ec1);
  Init_NAD_EC2_Defaults(&set->ec2);
  Init_NAD_EC3_Params(&set->ec3);
  Init_NAD_EC5_Params(&set->ec5);
  Init_NAD_EC6_Params(&set->ec6);
  Init_NAD_EC9_Params(&set->ec9);
}

void Init_NAD_Params_Standard_Annex(NAD_Params_Rec* set) {
  if (!set) return;
  Reset_NAD_Params(set);
  std::snprintf(set->name, sizeof set->name, "%s", Name_Standard);
}

void Init_NAD_Params_German_Annex(NAD_Params_Rec* set) {
  if (!set) return;
  Reset_NAD_Params(set);
  set->kind = NAD_Kind_Germany;
  set->code = 1;
  std::snprintf(set->name, sizeof set->name, "%s", Name_Germany);
  // The code-1 variant holds the German values: gamma_M1 1.10 for instability (German national
  // annex to the steel rules), the joint factors as recommended (German national annex to the
  // joint rules: gamma_M2 1.25, gamma_M3 1.25, gamma_M3,ser 1.10, gamma_M4 1.00, gamma_M5 1.00,
  // gamma_M6,ser 1.00, gamma_M7 1.10).
  Init_NAD_EC3_Params_Variant(&set->ec3);
  // The concrete values of DIN EN 1992-1-1/NA (alpha_cc 0.85, accidental gamma_c 1.3).
  Init_NAD_EC2_Params_German(&set->ec2);
  // The timber values of DIN EN 1995-1-1/NA: its rules NA.20, NA.21, NA.8.1.6, NA.7 and
  // k_shape = 1 + 0.05 h/b <= 1.3.
  Init_NAD_EC5_Params_German(&set->ec5);
  // The code-1 variants of the masonry and aluminium records.
  Init_NAD_EC6_Params_Variant(&set->ec6);
  Init_NAD_EC9_Params_Variant(&set->ec9);
}

const char* Build_NAD_List() {
  // The annexes of the old definition file become numbered files once.
  Safeguard_Proper_Version();
  if (NAD_List_Count == 0) {
    Append_Entry(Name_Standard, NAD_Kind_Standard, 0);
    Append_Entry(Name_Germany, NAD_Kind_Germany, 0);
  } else {
    for (int i = 2; i < NAD_List_Count; ++i) {
      std::free(NAD_List[i].name);
      NAD_List[i] = {nullptr, 0, 0};
    }
    NAD_List_Count = 2;
  }
  const char* dram = NAD_Get_Env("DRAM");
  if (!dram) return nullptr;
  // Every numbered user file, in the order of the numbers: a number missing, or something other
  // than a file under a number, hides none of those after it. The list holds 300 entries.
  for (const int n : User_NAD_File_Numbers()) {
    const std::string path = User_NAD_File_Path(n);
    // Only a file: a FIFO would block the run.
    FILE* file = path.empty() ? nullptr : Open_Regular_File_For_Reading(path.c_str());
    if (!file) {
      Warn_Of_Skipped_User_File(path);
      continue;
    }
    if (NAD_List_Count >= NAD_List_Capacity) {
      std::fclose(file);
      // The list is built again at every selection: the user is told once.
      if (!Too_Many_Warned)
        NAD_Warning("Zu viele benutzerdefinierte nationale Anhänge: weitere Dateien werden nicht angeboten"_cp);
      Too_Many_Warned = true;
      break;
    }
    char header[200];
    Read_Line_Without_Newline(header, sizeof header, file);
    int kind = 0;
    if (std::fscanf(file, " %d", &kind) != 1) kind = 0;
    char name[100];
    NAD_Read_Quoted_String(file, name, sizeof name);
    std::fclose(file);
    Append_Entry(name, kind, n);
  }
  if (!Active_NAD_Name) Set_Active_Name(Name_Germany);
  return Active_NAD_Name;
}

int Load_Active_NAD() {
  if (!Active_NAD_Name) Set_Active_Name(Name_Germany);
  int index = -1;
  for (int i = 0; i < NAD_List_Count; ++i) {
    if (NAD_List[i].name && std::strcmp(NAD_List[i].name, Active_NAD_Name) == 0) {
      index = i;
      break;
    }
  }
  if (index < 0) {
    Set_Active_Name(Name_Germany);
    if (NAD_List_Count < 2) {
      // The list was never built: the two built-in entries are always there.
      Append_Entry(Name_Standard, NAD_Kind_Standard, 0);
      Append_Entry(Name_Germany, NAD_Kind_Germany, 0);
    }
    index = 1;
  }
  const NAD_List_Entry entry = NAD_List[index];
  if (entry.number > 0) Warn_Of_Same_Named_User_Files(index);
  Active_NAD_List_Kind = entry.kind;
  const char* base_name = entry.number == 0 ? (index == 0 ? "Standard" : "Deutschland") : nullptr;

  if (EC1_Table_Definitions_Pending) Read_EC1_Table_Definitions(&Active_NAD.ec1);
  Reset_NAD_Params(&Active_NAD);
  EC1_Table_Definitions_Pending = 0;

  const int loaded = Load_NAD_File(entry.number, base_name, &Active_NAD);
  Fallback_In_Force = 0;
  if (loaded) Unreadable_Warned.clear();
  // The recommended values are what the defaults hold: only another annex needs its file.
  if (!loaded && index != 0) {
    Fallback_In_Force = 1;
    Unread_File = NAD_File_Path(entry.number, base_name);
    Unread_Reason = NAD_Refused_Value();
    // The project's own annex is verified with no other: the run stops and says why
    // (NAD_Project_Stop_Text), with no word of values that are not used.
    if (Loading_Request && Requested_NAD_Name == Active_NAD_Name) return loaded;
    if (Unreadable_Warned == Active_NAD_Name) return loaded;
    Unreadable_Warned = Active_NAD_Name;
    // A value out of its range is named, so that the user knows what to mend in the annex.
    const std::string refused = NAD_Refused_Value();
    char text[600];
    std::snprintf(text, sizeof text, "%s%s%s%s%s", "Der nationale Anhang \"", Active_NAD_Name,
                  "\" kann nicht gelesen werden", refused.empty() ? "" : (": " + refused).c_str(),
                  ".\nEs gelten die EC-Standardparameter.");
    NAD_Warning(text);
  }
  return loaded;
}

int Load_NAD_By_Name(const char* name) {
  Requested_NAD_Name = name ? name : "";
  Build_NAD_List();
  std::free(Active_NAD_Name);
  Active_NAD_Name = nullptr;
  if (!name) {
    Set_Active_Name(Name_Germany);
    Load_Active_NAD();
    return 0;
  }
  const bool local = std::strcmp(name, Name_Local) == 0;
  Set_Active_Name(local ? Name_Germany : name);
  Loading_Request = true;
  Load_Active_NAD();
  Loading_Request = false;
  if (local || Requested_NAD_Name == Active_NAD_Name) return 0;
  return NAD_Named_Replaced;
}

const char* Get_Requested_NAD_Name() { return Requested_NAD_Name.c_str(); }

bool NAD_Request_Met() {
  if (Requested_NAD_Name.empty() || Requested_NAD_Name == Name_Local) return true;
  return Active_NAD_Name != nullptr && Requested_NAD_Name == Active_NAD_Name && !Fallback_In_Force;
}

bool NAD_Request_Found() {
  if (Requested_NAD_Name.empty() || Requested_NAD_Name == Name_Local) return true;
  return Active_NAD_Name != nullptr && Requested_NAD_Name == Active_NAD_Name;
}

void Set_Active_NAD_Name(const char* name) { Set_Active_Name(name ? name : Name_Germany); }

const char* Get_Selected_NAD_Name() {
  Ensure_Active_Name();
  return Active_NAD_Name ? Active_NAD_Name : Name_Germany;
}

int NAD_Active_Set_Is_Fallback() { return Fallback_In_Force; }

std::string NAD_Request_Unread_Text() {
  if (NAD_Request_Met() || !NAD_Request_Found()) return {};
  return "Der nationale Anhang \"" + Requested_NAD_Name + "\" der Position (" + Unread_File +
         ") kann nicht gelesen werden" + (Unread_Reason.empty() ? std::string() : ": " + Unread_Reason);
}

const char* Get_NAD_Name() {
  Ensure_Registry_And_Name();
  return Fallback_In_Force ? Name_Standard : Active_NAD_Name;
}

const char* Get_NAD_Display_Name() {
  const char* name = Get_NAD_Name();
  if (std::strcmp(name, Name_Germany) == 0 || std::strcmp(name, Name_Standard) == 0) return name;
  std::snprintf(Display_Name, sizeof Display_Name, "%s (benutzerdefiniert)", name);
  return Display_Name;
}

int Get_NAD_Kind() {
  Ensure_Registry_And_Name();
  return Fallback_In_Force ? NAD_Kind_Standard : Active_NAD_List_Kind;
}

int Get_NAD_Code() {
  Ensure_Active_Set();
  return Active_NAD.code;
}

NAD_EC0_Params_Rec* Get_NAD_EC0_Params() {
  Ensure_Active_Set();
  return &Active_NAD.ec0;
}

NAD_EC1_Tables_Rec* Get_NAD_EC1_Tables() {
  Ensure_Active_Set();
  return &Active_NAD.ec1;
}

NAD_EC2_Params_Rec* Get_NAD_EC2_Params() {
  Ensure_Active_Set();
  return &Active_NAD.ec2;
}

NAD_EC3_Params_Rec* Get_NAD_EC3_Params() {
  Ensure_Active_Set();
  return &Active_NAD.ec3;
}

NAD_EC5_Params_Rec* Get_NAD_EC5_Params() {
  Ensure_Active_Set();
  return &Active_NAD.ec5;
}

NAD_EC6_Params_Rec* Get_NAD_EC6_Params() {
  Ensure_Active_Set();
  return &Active_NAD.ec6;
}

NAD_EC9_Params_Rec* Get_NAD_EC9_Params() {
  Ensure_Active_Set();
  return &Active_NAD.ec9;
}

int Export_Active_NAD_File(const char* base_path) {
  if (!base_path) return 0;
  Ensure_Active_Name();
  const std::string path = Native_Path((std::string(base_path) + "_EC2.NAD").c_str());
  return Save_NAD_File_As(path.c_str(), &Active_NAD);
}

void Load_EC1_DIN_1055_Tables() { Read_NAD_EC1_Tables(0, "DIN 1055-(4+5)", &Active_NAD.ec1); }

void Init_NAD_Module() {}

void Reset_NAD_Module() {
  for (int i = 0; i < NAD_List_Count; ++i) std::free(NAD_List[i].name);
  std::memset(NAD_List, 0, sizeof NAD_List);
  NAD_List_Count = 0;
  std::free(Active_NAD_Name);
  Active_NAD_Name = nullptr;
  Free_NAD_Params(&Active_NAD);
  Active_NAD = {};
  Active_NAD.kind = -1;
  Active_NAD.user_defined = -1;
  Active_NAD.code = -1;
  Active_NAD.name[0] = '\0';
  Active_NAD_List_Kind = 0;
  EC1_Table_Definitions_Pending = 1;
  Fallback_In_Force = 0;
  Unreadable_Warned.clear();
  Too_Many_Warned = false;
  Skipped_Warned.clear();
  Reset_Germany_NAD_EC2_Params();
  Reset_Legacy_NAD_Sets();
}
