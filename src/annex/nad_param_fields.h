// The values of an annex sub-record listed once: copy and compare walk the list, and the tests
// hold the writer and the reader to it. An entry reaches either a double or an int value.
#pragma once

#include <cmath>
#include <cstddef>

template <class Rec>
struct NAD_Param_Field {
  double* (*value)(Rec&) = nullptr;
  int* (*flag)(Rec&) = nullptr;
};

// True when a double of the list differs by more than the tolerance or an int differs at all.
template <class Rec, std::size_t N>
bool NAD_Fields_Differ(const Rec& a, const Rec& b, const NAD_Param_Field<Rec> (&fields)[N], double tolerance) {
  Rec x = a;
  Rec y = b;
  for (const NAD_Param_Field<Rec>& f : fields) {
    if (f.value ? !(std::fabs(*f.value(x) - *f.value(y)) <= tolerance) : *f.flag(x) != *f.flag(y)) return true;
  }
  return false;
}

// Copies the listed values; what the list leaves out (codes, versions) stays as it was.
template <class Rec, std::size_t N>
void NAD_Copy_Fields(Rec* dst, const Rec& src, const NAD_Param_Field<Rec> (&fields)[N]) {
  Rec from = src;
  for (const NAD_Param_Field<Rec>& f : fields) {
    if (f.value)
      *f.value(*dst) = *f.value(from);
    else
      *f.flag(*dst) = *f.flag(from);
  }
}
