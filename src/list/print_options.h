// The print options: what the verification list shows and in how much detail. One record
// inside the joint record, stored in the project file behind a version gate.
#pragma once

#include <cstdint>
#include <cstdio>

struct Print_Options_Rec {
  int32_t graphic = 1;
  int32_t additional_info = 0;
  int32_t safety_factors = 1;
  int32_t input_parameters = 1;
  int32_t annex_parameters = 0;
  int32_t rules = 1;
  int32_t design_values = 1;
  int32_t intermediate_results = 1;
  int32_t sketches = 1;
  int32_t results_level = 1;
  int32_t detail_load_case = 1;
  int32_t numbering_off = 0;
  int32_t application_flag = 0;
  double scale = 0.0;
  double tolerance = 0.0;
  char* preface = nullptr;  // owned (Alloc_Memory / Free_Memory), or none
};

// The defaults for the running application; a preface held by the record is freed first.
void Set_Print_Options_Defaults(Print_Options_Rec* record);
// Defaults on the destination, then every field; the preface is duplicated.
void Copy_Print_Options(const Print_Options_Rec* source, Print_Options_Rec* destination);
// Frees the preface (the record keeps its other values).
void Free_Print_Options(Print_Options_Rec* record);
// 0, or 1 on a missing file or record or a write error.
int Write_Print_Options(FILE* file, const Print_Options_Rec* record);
// 0 when read, 1 on a failure. Fields that the stored version lacks keep their values.
int Read_Print_Options(FILE* file, Print_Options_Rec* record);
// Value check of the tolerance field: 0 … 10 percent.
double Clamp_Tolerance_Percent(double value);
// The preface block of the list ("Vorbemerkungen" and the remark, broken into lines) and
// 0.3 cm of space; nothing without a stream or a text.
void Print_Preface_Text(FILE* stream, const char* text);
