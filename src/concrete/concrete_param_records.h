// The concrete and reinforcing-steel parameter records as versioned records of a data file
// (concrete/concrete_versioning.h): the record's structure version on its own line, then its
// fields. The reader also takes records written without a version number and of version 1.1.
#pragma once

#include "concrete/concrete_param_defaults.h"

inline constexpr double Concrete_Param_Version = 1.2;
inline constexpr double Rebar_Param_Version = 1.0;

// Into the versioned write that is open: 0, or 1 on a write error (or a value that could not
// be read back).
int Write_Concrete_Param_Rec(const Concrete_Param_Rec* rec);
int Write_Rebar_Param_Rec(const Rebar_Param_Rec* rec);
// From the versioned read that is open: 0, or 1 on any read error or a record newer than the
// program ("Alte Programmversion -> kann Daten nicht lesen!"); a failed read leaves the
// record as it was.
int Read_Concrete_Param_Rec(Concrete_Param_Rec* rec);
int Read_Rebar_Param_Rec(Rebar_Param_Rec* rec);
