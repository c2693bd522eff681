// The two building blocks of the component export format: the parameter header (one line
// "0x<type> <id> «name» <value> <text flag>", with an optional text block closed by "#EOC")
// and the value lists (a counts line, then one line of integers, one of doubles and one
// «string» a line).
#pragma once

#include <cstdio>

struct Export_Param_Header_Rec {
  int type;
  int id;
  int value;
  char* name;  // owned; null for none; at most 199 bytes survive a write and read
  char* text;  // owned; null for none
};

struct Export_Value_Lists_Rec {
  int n_int;
  int n_double;
  int n_string;
  int* ints;
  double* doubles;
  char** strings;  // each slot an owned string or null; at most 99 bytes survive a read
};

// Most entries a list may hold: a larger count (from a file or a caller) is refused before
// anything is allocated.
inline constexpr int Export_List_Max_Count = 1 << 20;

int Init_Export_Param_Header(Export_Param_Header_Rec* header);
// Stores the integers and a copy of name (null: no name); the text stays. 0 for no header or
// no memory.
int Set_Export_Param_Header(int type, int id, int value, const char* name, Export_Param_Header_Rec* header);
// Takes over text (a heap text, or null).
int Set_Export_Param_Text(char* text, Export_Param_Header_Rec* header);
void Free_Export_Param_Header(Export_Param_Header_Rec* header);
int Write_Export_Param_Header(FILE* file, const Export_Param_Header_Rec* header);
// The header given must be empty. 0 when no type and id can be read or no memory.
int Read_Export_Param_Header(FILE* file, Export_Param_Header_Rec* header);

int Init_Export_Value_Lists(Export_Value_Lists_Rec* lists);
// Resizes the three lists (new slots zero or null, dropped strings released); a negative count
// counts as 0. 0 when a reallocation fails or a count exceeds Export_List_Max_Count (that list
// and the ones after it keep their size).
int Size_Export_Value_Lists(Export_Value_Lists_Rec* lists, int n_int, int n_double, int n_string);
void Clear_Export_Value_Lists(Export_Value_Lists_Rec* lists);
// Releases everything and leaves an empty, reusable record.
void Free_Export_Value_Lists(Export_Value_Lists_Rec* lists);
int Copy_Export_Value_Lists(Export_Value_Lists_Rec* dst, const Export_Value_Lists_Rec* src);
int Has_Export_Values(const Export_Value_Lists_Rec* lists);
// The value at i; outside the lists 0, 0.0 and an empty text (never null outside; a null slot
// inside the range is given as it is).
int Get_Export_Int(const Export_Value_Lists_Rec* lists, int i);
double Get_Export_Double(const Export_Value_Lists_Rec* lists, int i);
const char* Get_Export_String(const Export_Value_Lists_Rec* lists, int i);
// The first n values of each kind whose output is given, defaults (or zero) behind the lists.
int Get_Export_Values(const Export_Value_Lists_Rec* lists, int* out_int, const int* default_int, int n_int,
                      double* out_double, const double* default_double, int n_double, const char** out_string,
                      const char* const* default_string, int n_string);
// For each kind: source, optional source index map, count, optional destination index map.
// The lists grow to hold the destinations and never shrink.
int Set_Export_Values(Export_Value_Lists_Rec* lists, const int* ints, const int* int_from, int k_int,
                      const int* int_to, const double* doubles, const int* double_from, int k_double,
                      const int* double_to, const char* const* strings, const int* string_from, int k_string,
                      const int* string_to);
int Write_Export_Value_Lists(FILE* file, const Export_Value_Lists_Rec* lists);
// The lists given must be empty. A capacity below 0: no count in the stream for that list.
// flags bit 0: the counts read become the capacities. 0 on a missing, negative or too large
// count, a value that cannot be read (doubles must be finite) or no memory.
int Read_Export_Value_Lists(FILE* file, int cap_int, int cap_double, int cap_string, Export_Value_Lists_Rec* lists,
                            int flags);
