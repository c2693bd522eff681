// The library profiles of a joint against the library: a profile whose stored dimensions are not
// those of the library's profile of its name is loaded again by its name, and that is said.
#pragma once

#include <cstdio>
#include <string>

struct Joint_Geometry_Rec;

// Each library profile of the joint in use (column, beams, flange cleats) whose dimensions
// differ from the library's row of its name takes the library's profile of that name; each is
// said in the list (null: none) and, with popups, in a message box. Returns the notes, lines
// split by '\n' (code page 850), "" when every profile agrees with the library. A check without
// list and popups keeps its notes for the next check that writes a list.
std::string Reload_Renamed_Library_Profiles(Joint_Geometry_Rec* g, FILE* list, int popups);

// Forgets the notes kept by checks without list and popups: the window's pages check the joint
// so after every edit, and a profile they load again there is the one whose name was just
// typed, which the page takes by its name (no stored dimensions to speak of).
void Forget_Kept_Profile_Reload_Notes();
