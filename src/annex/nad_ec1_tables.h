// The EN 1991 part of a national-annex parameter set: up to ten numeric tables (wind, snow …)
// whose shape comes from the definition file "NAD\\WUSL-Tabs.def" of the data folder and whose
// values come from value files holding one block per annex.
#pragma once

#include <cstdio>

struct EC1_Table_Rec {
  char* title;
  char* subtitle;
  char* values_title;
  char* unit;
  int columns;
  int rows;
  int has_values;
  int layout[8];
  double* values;  // columns x rows, row by row
};

inline constexpr int EC1_Table_Slots = 10;

struct NAD_EC1_Tables_Rec {
  int variant;
  int data_a;
  int data_b;
  int selection[EC1_Table_Slots];
  EC1_Table_Rec* tables[EC1_Table_Slots];  // table n in slot n - 1; null when not defined
};

// Number of complete tables read.
int Read_EC1_Table_Definitions(NAD_EC1_Tables_Rec* block);
// data_a = data_b = 2, then the values of "EC-Standardparameter" from the built-in value file.
void Init_EC1_Tables(NAD_EC1_Tables_Rec* block);
// n != 0: "WUSL-NADs.def" of the user folder; n == 0: "NAD\\WUSL-Tabs.val" of the data folder.
void Read_NAD_EC1_Tables(int n, const char* annex_name, NAD_EC1_Tables_Rec* block);
// Reads the value blocks of annex_name from an open value file.
void Read_EC1_Table_Values(FILE* file, const char* annex_name, NAD_EC1_Tables_Rec* block);
void Select_EC1_Table_Variant(NAD_EC1_Tables_Rec* block, int code);
void Write_EC1_Tables(FILE* file, const NAD_EC1_Tables_Rec* block);
int Save_EC1_Tables_File(int append, const char* annex_name, const NAD_EC1_Tables_Rec* block);
// Unlike the element records, the annex comparisons answer 1 when the blocks differ (a value
// of two tables both present by more than 0.0001, the selections or the data switches, or
// only one block given), 0 when they are equal.
[[nodiscard]] int Compare_EC1_Tables(const NAD_EC1_Tables_Rec* a, const NAD_EC1_Tables_Rec* b);
void Copy_EC1_Tables(NAD_EC1_Tables_Rec* dst, const NAD_EC1_Tables_Rec* src);
void Free_EC1_Tables(NAD_EC1_Tables_Rec* block);
