// The c/t class of one plate part (EN 1993-1-1 Table 5.2 with the raised class-3 limit of
// 5.5.2(9); aluminium by EN 1999-1-1 Table 6.2), and the two single-plate operations built on
// it: a plate uniformly compressed by a force and the stiffener precondition of the local
// checks. Stresses and forces are compression positive (N/mm², N, mm).
#pragma once

#include <cstdio>

#include "elements/material_record.h"

// Plate_Support_Kind
inline constexpr int Plate_Support_Internal = 0;     // supported on both longitudinal edges
inline constexpr int Plate_Support_Outstand = 1;     // one edge free
inline constexpr int Plate_Support_Round_Hollow = 2; // c/t = d/t, limits in ε²
inline constexpr int Plate_Support_Angle_1 = 3;      // angle in compression, h/t
inline constexpr int Plate_Support_Angle_2 = 4;      // angle in compression, (b + h)/(2t)

// α code of a uniformly compressed plate.
inline constexpr double Alpha_Uniform_Compression = 1000.0;

// ε of a steel plate, √(235/f_y · E/210000) (E below 0.001 counts as 210000); 0 when f_y is
// below 0.001.
double Calc_Plate_Epsilon(double f_y, double E);

// The class 0 … 4 of one plate from its c/t and α code (compression positive; outstands carry
// the side of the larger compression in the sign, negative: the supported edge); sigma_com
// the largest compressive stress for the raised class-3 limit (off when it or gamma_M0 is not
// positive). With ref_class > 0 the utilisation against that class's limit. With a list and
// detail ≥ 1 the class line, without a closing line feed.
int Classify_Plate_Element(const Material_Rec* material, int kind, int unwelded, double ct, double alpha,
                           double sigma_com, double gamma_M0, int ref_class, double* utilisation, FILE* list,
                           int detail, const char* name);

// The class of a plate b × t uniformly compressed by N (0: the geometric class only); 0 when
// b or t is below 0.001. The class line has no closing line feed.
int Classify_Plate_Under_Force(int kind, double b, double t, const Material_Rec* material, double N,
                               double gamma_M0, FILE* list, int detail);

// 1 when the stiffener outstand b × t under N is in class 4 (prone to local buckling), else 0;
// with a list the line "Voraussetzung: Steifen nicht beulgefährdet" and its verdict.
int Classify_Stiffeners(double b, double t, const Material_Rec* material, double N, double gamma_M0, FILE* list,
                        int detail);
