// The coded fields of a stored joint: kinds, sides, modes, flags and counts that hold one of a
// fixed set of values. A value outside its set is no joint any page can show or the
// verification knows: the readers refuse the file as it is read, naming the field, the value
// and the values it may take, before anything maps the value to some other joint.
#pragma once

#include <string>

#include "joint/joint_record.h"

// Notes "name = value, zulässig sind allowed" (code page 850) as the reason of the running
// read, unless one is noted already; false, for the reader to fail with.
bool Refuse_Coded_Value(const char* name, int value, const char* allowed);
// True when low <= value <= high; otherwise the value is refused with "low bis high" (a flag,
// 0 … 1: "0 und 1").
bool Coded_Value_In_Range(const char* name, int value, int low, int high);
// Notes a reason that is no coded value (a record not whole, a newer version): in place of
// one noted before when replace is set, else only when none is.
void Refuse_Read(const std::string& reason, bool replace);
// True when the reason noted is a coded value outside its set.
bool Refused_A_Value();
// The reason noted since the last Forget_Refused_Coded_Value; empty when none.
const std::string& Refused_Coded_Value();
void Forget_Refused_Coded_Value();

// Every coded field of the joint as read (options, column, joint switches, both sides with
// their beams, head and tension plate) inside its set; else the first one outside is refused
// and the result is false. Counts that bound a row list are checked where they are read.
bool Joint_Coded_Fields_In_Set(const Joint_Rec& joint);
// The flags and bolt counts of one splice-plate set (index 0 top flange, 1 web, 2 bottom
// flange), as Joint_Coded_Fields_In_Set.
bool Splice_Set_Coded_Fields_In_Set(const Splice_Plate_Set_Rec& set, int index);
// The name of the coded field of the joint (a Joint_Rec) at the address, as its refusal names
// it; null for a field of no set.
const char* Joint_Int_Field_Name(const int* field, const void* joint);
