// Keyed data blocks of the component export format ("<WMB", a key line of seven integers
// joined by '|', value lists) and result blocks, whose seventh key item is the result kind
// (0 and 2 member, 1 and 3 support results) and whose doubles follow a quantity table.
#pragma once

#include <cstdio>

#include "environment/export_params.h"

inline constexpr int Export_Key_Items = 7;

struct Export_Data_Block_Rec {
  int key[Export_Key_Items];  // -1 unset (in a pattern: any value)
  Export_Value_Lists_Rec values;
};

struct Result_Quantity_Rec {
  const char* name;
  const char* unit;
  int id;
};

struct Result_Quantity_Table {
  int count;
  const Result_Quantity_Rec* entries;
};

struct Export_Result_Block_Rec {
  int key[Export_Key_Items];
  Export_Value_Lists_Rec values;
  const Result_Quantity_Table* quantities;  // null: the table of the result kind
};

int Init_Export_Data_Block(Export_Data_Block_Rec* block);
int Size_Export_Data_Block(Export_Data_Block_Rec* block, int n_int, int n_double, int n_string);
void Free_Export_Data_Block_Values(Export_Data_Block_Rec* block);
int Get_Export_Block_Int(const Export_Data_Block_Rec* block, int i);
double Get_Export_Block_Double(const Export_Data_Block_Rec* block, int i);
const char* Get_Export_Block_String(const Export_Data_Block_Rec* block, int i);
int Get_Export_Block_Key_Item(const int* key, int i);
int Match_Export_Block_Key(const int* key, const int* pattern);
int Write_Export_Block_Marker(FILE* file);
int Write_Export_Block_Key(FILE* file, const int* key);
// 1 for a key line of up to seven items ended by a line feed (the rest -1; items beyond the
// seventh skipped); 0 for any other character after an item or a failed read.
int Read_Export_Block_Key(FILE* file, int* key);
int Seek_Export_Block_Marker(FILE* file, int rewind);
int Write_Export_Data_Block(FILE* file, const Export_Data_Block_Rec* block);
// The next block whose key matches pattern (null: any); the block's values must be empty.
int Read_Export_Data_Block(FILE* file, const int* pattern, Export_Data_Block_Rec* block);

Export_Result_Block_Rec* New_Export_Result_Block();
int Init_Export_Result_Block(Export_Result_Block_Rec* block);
int Size_Export_Result_Block(Export_Result_Block_Rec* block, int n_int, int n_double, int n_string);
void Free_Export_Result_Block_Values(Export_Result_Block_Rec* block);
void Free_Export_Result_Block(Export_Result_Block_Rec* block);
const Result_Quantity_Table* Get_Result_Quantity_Table(int kind);
const Result_Quantity_Table* Get_Result_Block_Quantity_Table(const Export_Result_Block_Rec* block);
int Find_Result_Quantity_Index(const Result_Quantity_Table* table, int id);
const Result_Quantity_Rec* Find_Result_Quantity(const Result_Quantity_Table* table, int id);
// out[i]: without ids the double i, with ids the double of quantity ids[i] (0.0 when absent).
int Get_Result_Block_Values(const Export_Result_Block_Rec* block, const int* ids, int n, double* out);
double Get_Result_Block_Kmod(const Export_Result_Block_Rec* block);
int Get_Result_Block_First_Int(const Export_Result_Block_Rec* block);
