// The concrete and reinforcing-steel parameter records as versioned records of a data file
// (concrete/concrete_versioning.h): the record's structure version on its own line, then its
// fields. The reader also takes records written without a version number and of version 1.1.
#pragma once

#include "concrete/concrete_param_defaults.h"

inline constexpr double Concrete_Param_Version = 1.2;
inline constexpr double Rebar_Param_Version = 1.0;

// The values a record may hold, the one rule of the readers and the writers (kN/m², strains
// as ratios). Concrete: strength, density and modulus above 0; every design value from a 0
// would be 0, negative or infinite. Reinforcing steel, by EN 1992-1-1 3.2 and Annex C:
// 0 < f_yk ≤ 600 MN/m² (3.2.2(3); the old DIN 1045 grades lie below the 400 of its range, on
// the safe side), f_tk ≥ f_yk (k = f_t/f_y ≥ 1: the horizontal top branch of 3.2.7(2) b; the
// classes of Annex C have 1.05 and more), a strain limit beyond the yield strain f_yk/E_s (the
// steel must be able to yield) and not beyond 1, and E_s within a quarter of the 200 GN/m² of
// 3.2.7(4). 1 when the record may be kept, 0 otherwise (also for a null record).
int Concrete_Param_Values_Valid(const Concrete_Param_Rec* rec);
int Rebar_Param_Values_Valid(const Rebar_Param_Rec* rec);

// Into the versioned write that is open: 0, or 1 on a write error (or a value that could not
// be read back, or that the reader would refuse).
int Write_Concrete_Param_Rec(const Concrete_Param_Rec* rec);
int Write_Rebar_Param_Rec(const Rebar_Param_Rec* rec);
// From the versioned read that is open: 0, or 1 on any read error or a record newer than the
// program ("Alte Programmversion -> kann Daten nicht lesen!"); a failed read leaves the
// record as it was.
int Read_Concrete_Param_Rec(Concrete_Param_Rec* rec);
int Read_Rebar_Param_Rec(Rebar_Param_Rec* rec);
