// The link between a library profile and the profile databases: the once-per-run state of
// the profile manager, the lookup of a name and the filling of a profile record from the
// table row (cm of the databases → mm of the record).
#pragma once

#include "profile_data/profile_database.h"
#include "profiles/steel_profile.h"

// Points into the shared row buffer and the record cache: fill it and use it at once.
struct Library_Profile_Handle_Rec {
  char name[Profile_Name_Size] = {};  // trimmed and blank-padded to 39, empty when not found
  Library_Table_Row_Rec* row = nullptr;
  Profile_Data_Record_Rec* record = nullptr;
};

extern int Profile_Link_Initialised;  // the once-per-run part has run
extern int Profile_Link_Result;       // the new profile manager was present then

// First call: enables the new profile manager and switches the section library's modes on.
// With a handle: clears it. The stored availability.
int Init_Profile_Manager_Link(Library_Profile_Handle_Rec* handle);
void Lookup_Library_Profile(Library_Profile_Handle_Rec* handle, const char* name);
// Dimensions, radii, name and section values from the row; an unknown name gives zero
// dimensions and the name "???".
void Fill_Profile_From_Library(Library_Profile_Handle_Rec* handle, Steel_Profile_Rec* profile);
