// The national-annex file: header, name line and one section per Eurocode. The built-in
// annexes are "%s\\NAD\\%s.NAD" in the data folder (DATA), user annexes "%s\\NADS\\%d.NAD" in
// the user folder (DRAM).
#pragma once

#include <cstdio>
#include <string>

struct NAD_Params_Rec;

void Write_NAD_File(FILE* file, const NAD_Params_Rec* set);
// 1 when the file was read whole; 0 when its header is not recognised, its name line is
// garbled, one of its six sections is missing or cannot be read whole (a number that is no
// finite decimal number, a factor out of its range, a section cut short), or a line of a
// section of this program's version holds other than the values the writer puts on it. The
// set is changed only by a whole read; the reason goes to NAD_Refused_Value.
int Read_NAD_File(FILE* file, NAD_Params_Rec* set);
// n > 0: the user file n; n == 0: the built-in file of that base name. 1 loaded, 0 not (also
// for a name that is no regular file).
int Load_NAD_File(int n, const char* base_name, NAD_Params_Rec* set);
// The native path Load_NAD_File reads for n and base_name; "" when there is none.
std::string NAD_File_Path(int n, const char* base_name);
// The native path of the user file n ("%s\\NADS\\%d.NAD" in DRAM); "" without DRAM, for
// n < 1 or a path too long.
std::string User_NAD_File_Path(int n);
// Writes the set to path through the save service (a temporary file renamed over the old
// one). 1 written; 0 when it could not be written whole, the old file then unchanged.
int Save_NAD_File_As(const char* path, const NAD_Params_Rec* set);
// Writes the user file n (null set: deletes it), as Save_NAD_File_As. 1 written or deleted,
// 0 otherwise.
int Save_User_NAD_File(int n, const NAD_Params_Rec* set);

// Reads lines of up to 299 characters from the current position: a line that begins with key
// answers 1 (the file stands after it; a number behind the key goes to out); a line that
// begins with stop_key answers 2, end of file 0, both back at the starting position.
int Spool_To_Section_Line(FILE* file, const char* key, const char* stop_key, int* out);
