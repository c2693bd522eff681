// The nodes-and-lines section of a profile-database record: the centre lines of the profile's
// plates with thicknesses, flange slopes, root and toe radii and the arcs of hollow sections,
// numbered as the thin-walled builder's family templates expect; and the registration of the
// library outlines and section pictures with the thin-walled section model.
#pragma once

#include "profile_data/profile_database.h"
#include "profiles/line_section.h"

// A new section (the caller frees it), or null for a null record or a family without one.
Line_Section_Rec* Build_Profile_Line_Section(const Profile_Data_Record_Rec* record);
// Four-centre approximation of an ellipse with semi-axes a (along z) and b (along y): the
// transition point y_P, z_P and b − y_P, a − z_P.
void Fit_Four_Centre_Ellipse(double a, double b, double* out);
// Gives the section model the outlines of library profiles and the picture writer of
// imported sections. Called once the profile-manager link starts.
void Register_Profile_Line_Section_Services();
