// The c/t class of a plate part in compression (EN 1993-1-1 Table 5.2): an internal part
// supported on both edges or an outstand, and the stiffener test that the joint components
// use. N and the further values do not enter the c/t rule of a part in pure compression.
#pragma once

#include <cstdio>

#include "elements/plate_record.h"

inline constexpr int Plate_Support_Internal = 0;
inline constexpr int Plate_Support_Outstand = 1;

// Class 1–4 of width c and thickness t with the yield strength of the material (E 210000
// when not given); 0 when c, t or f_y is below 0.001.
int Classify_Plate_Under_Force(int support, double c, double t, const Material_Rec* material, double N, double extra,
                               FILE* list, int detail);

// 1 when the stiffener outstand c/t is in class 4, else 0 (0 too when c or t is below
// 0.001); with a list and detail ≥ 1 the line "Voraussetzung: Steifen nicht beulgefährdet:"
// with the class against 3 and the ok or not-ok mark.
int Classify_Stiffeners(double c, double t, const Plate_Rec* plate, double a, double b, FILE* list, int detail);
