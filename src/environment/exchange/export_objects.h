// Member objects of the component exchange as the internal-forces selection hands them over:
// type, id, value and name, an optional text (the control point), and for a member (type 3)
// its point, its three axes and the doubles 14 (fraction of the length at the point) and 15
// (length).
//
// Stream form of one object, read by Read_Export_Object (numbers separated by white space,
// texts between the bytes 0xAE and 0xAF):
//   OBJECT type id value «name»
//   POINT x y z
//   AXES a0x a0y a0z a1x a1y a1z a2x a2y a2z
//   LENGTH t L
//   TEXT «text»        (optional)
//   END
#pragma once

#include <cstdio>

inline constexpr int Export_Object_Member_Type = 3;

struct Export_Object_Rec {
  int type = 0;
  int id = 0;
  int value = 0;
  char name[80] = {};
  char* text = nullptr;  // owned; null for none
  double point[3] = {};
  double axes[9] = {};   // rows a0 (along the member), a1, a2 in global components
  double doubles[16] = {};
};

// A new object read from the stream, or null when the stream holds no complete object (what
// was read is released).
Export_Object_Rec* Read_Export_Object(FILE* file);
// Nothing for null.
void Free_Export_Object(Export_Object_Rec* object);
// The object text or null.
const char* Get_Export_Object_Text(const Export_Object_Rec* object);
// P and the rows a0, a1, a2 into out (12 doubles); 1 for an object with axes (types 3 and
// 4), else 0 with zeros.
int Get_Export_Object_Axes(const Export_Object_Rec* object, double* out, int mode, int flag);
// Double index (0 … 15) of the list (3 is the list of doubles); 0.0 when absent.
double Get_Export_Object_Double(const Export_Object_Rec* object, int list, int index);
// 1 for a member object (type 3).
int Is_Member_Export_Object(const Export_Object_Rec* object);
