// Launch of the environment's profile manager in its transfer mode: the current profile name
// and the families that may be chosen go to it as arguments, the program waits while its
// window is open, and the chosen name comes back through the answer file "PROFIL" in TEMP.
// The new generation ("Welvex") serves when the new profile manager is enabled and present,
// else the old one ("PROFILE").
#pragma once

extern char* Profile_Manager_Default;  // blanks replaced by '~'; null: none
extern char* Profile_Manager_Filter;   // family letters ("ZKULTDR" all); null: none
extern char Profile_Manager_Answer[101];

inline constexpr int Profile_Manager_Name_Size = 100;  // a longer default or filter is cut

void Set_Profile_Manager_Default(const char* name);
void Set_Profile_Manager_Filter(const char* letters);
// Mode 0 only starts the old manager (null); any other mode runs the transfer and returns
// Profile_Manager_Answer with the chosen name, or null when nothing came back.
const char* Run_Profile_Manager(int mode);
// The earlier transfer with the old manager, waiting for its end: 1 when an answer was read.
int Run_Old_Profile_Manager();
