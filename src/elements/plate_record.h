// A plate: a material with thickness, width (diameter of a round plate) and length, and the
// plate resistances in shear and tension with a net section.
#pragma once

#include "elements/material_record.h"

#include <cstdio>

// Dimension mask bits of the check and the printout.
inline constexpr int Plate_Mask_Material = 0x01;
inline constexpr int Plate_Mask_Beta_W = 0x02;
inline constexpr int Plate_Mask_E = 0x04;
inline constexpr int Plate_Mask_Length = 0x10;
inline constexpr int Plate_Mask_Width = 0x20;
inline constexpr int Plate_Mask_Thickness = 0x40;
inline constexpr int Plate_Mask_Round = 0x100;

inline constexpr int Plate_Rec_Version = 0;

struct Plate_Rec {
  Material_Rec material;  // first, so that a plate serves where a material is expected
  double t;
  double b;  // width, or the diameter of a round plate
  double l;
};

// The record family. Compare: 1 when equal (t, b, l within 0.01 and equal materials), 0 when
// different or for a null argument. Write: 0, or 1 for a null pointer or a failed write.
// Read: 0, or 1 when a value is missing or the block is newer.
void Init_Plate_Rec(Plate_Rec* rec);
int Check_Plate_Rec(Plate_Rec* rec, FILE* list, int popup, int mask, const char* label);
void Copy_Plate_Rec(const Plate_Rec* src, Plate_Rec* dst);
[[nodiscard]] int Compare_Plate_Rec(const Plate_Rec* a, const Plate_Rec* b);
int Write_Plate_Rec(FILE* file, const Plate_Rec* rec);
[[nodiscard]] int Read_Plate_Rec(FILE* file, Plate_Rec* rec);
void Print_Plate_Rec(const Plate_Rec* rec, FILE* list, int mask, int values, const char* index);
int Check_Plate_Thickness_Limit(Plate_Rec* plate, const char* label, int popup);
// 1 when 0.001 < x < 2.5 − 0.001: a plate entered thinner than 2.5 mm, which counts as none.
int Check_Value_In_Open_Range_0_2_5(double x);

// value/γ and value/(√3·γ); 0 for a factor of 0 or less, which cannot divide.
double Calc_Design_Strength(double value, double gamma);
double Calc_Shear_Strength(double value, double gamma);

double Calc_Plate_Shear_Resistance(double h, double h_net, double t, double f_y, double f_u, double gamma_M0,
                                   double gamma_M2, FILE* list, int detail, const char* letter);
double Calc_Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net, double gamma_M0,
                                     double gamma_M2, FILE* list, int detail);
