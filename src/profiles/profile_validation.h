// Checking, correcting and completing a steel profile: name of a library profile, plate
// dimensions of its class, minimum weld throats, clear web height, outstands, perimeter,
// area, shear areas and the section values of the plate assembly with root fillets and toe
// radii; the material at the governing plate thickness. Lengths in mm.
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

// 0 valid (or nothing to check), 1 error. Errors go to the list (null: none) and, with the
// message flag, to a message box; prefix (null = "") stands in front of the messages.
int Validate_Steel_Profile(Steel_Profile_Rec* profile, std::FILE* list, int message, const char* prefix);
// Moves the series letter of an HE name to its end ("HEA 280" → "HE 280A") in place.
void Normalise_HE_Profile_Name(char* name);
// A − n·d₀·t; an angle connected by its shorter leg counts as the equal-leg angle of that leg.
double Calc_Profile_Net_Area(const Steel_Profile_Rec* profile, int second_leg, int n, double d_0, double t);
