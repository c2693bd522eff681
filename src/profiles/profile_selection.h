// The profile choice of a member on a page: a drop-down list of rolled sections of the
// profile database; choosing one sets the member's profile from the database.
#pragma once

#include "profiles/steel_profile.h"

// Adds the choice at (x, *y) of the view area and moves *y below it. allowed lists the
// profile classes the member may take, ending with −1 (the list holds double-T sections).
void Edit_Profile_Selection(Steel_Profile_Rec* profile, const int* allowed, int area, int x, int* y);
// Forgets the choices of the pages (a new session).
void Reset_Profile_Selections();
