// The one rule by which every check of the verification list judges a utilisation and prints
// its verdict: the tolerance, the relation signs and the ok or not-ok mark, so that a printed
// relation never contradicts the printed verdict.
#pragma once

// A ratio above 1 and below 1.001 counts as kept and is stored and printed as 1; from 1.001 on
// the check fails.
constexpr double Utilisation_Tolerance = 1.001;

// u with the tolerance applied.
double Tolerated_Utilisation(double u);
// The verdict of a utilisation: the ok mark when it is kept within the tolerance, else the
// not-ok mark.
const char* Get_Utilisation_Mark(double u);
// The relation sign of a utilisation to 1 as its verdict reads: "<", "≤" at 1 and within the
// tolerance, ">" when it fails.
const char* Get_Utilisation_Relation(double u);
// The relation sign of a design value to its resistance that agrees with the verdict of their
// ratio: a design value above the resistance within the tolerance reads "≤".
const char* Get_Check_Relation(double design_value, double resistance);
