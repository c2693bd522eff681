// The equivalent T-stub in compression on concrete or grout (EN 1993-1-8 6.2.5): a base plate
// under a column plate (c_2 below 0.1 mm) or a T-stub flange with given spreads on both sides
// of its web. Lengths mm, forces N, stresses N/mm².
#pragma once

#include <cstdint>
#include <cstdio>

#include "elements/partial_factors.h"
#include "elements/plate_record.h"

inline constexpr int Tstub_Compression_Version = 1;

struct Tstub_Compression_Rec {
  Plate_Rec plate{};
  double beta_j = 2.0 / 3.0;
  double A_c1_A_c0 = 1.0;
  double f_ck = 20;
  double c_1 = 0, c_2 = 0, t_s = 0, b_s = 0;
  double F_C_Ed = 0;
  std::int32_t doc_selection = 0;
  std::int32_t load_given = 0;
  std::int32_t print_verdict = 0;
  const Partial_Factor_Rec* partial_factors = nullptr;  // borrowed from the owner
  double l_eff = 0, b_eff = 0;
  // results
  std::int32_t status = 0;
  double F_C_Rd = 0, c_max = 0, U_max = 0;
};

void Init_Tstub_Compression(Tstub_Compression_Rec* rec);
void Copy_Tstub_Compression(const Tstub_Compression_Rec* src, Tstub_Compression_Rec* dst);
// 1 when invalid.
int Check_Tstub_Compression(Tstub_Compression_Rec* rec, FILE* list, int popup, int standalone_prefix);
int Write_Tstub_Compression(FILE* file, const Tstub_Compression_Rec* rec);
int Read_Tstub_Compression(FILE* file, Tstub_Compression_Rec* rec);
// 1 when invalid or the utilisation exceeds 1.001.
int Calc_Tstub_Compression_Resistance(Tstub_Compression_Rec* rec, FILE* list, int detail);
void Print_Tstub_Compression_Input(const Tstub_Compression_Rec* rec, FILE* list, int detail);
