// Small text-file services of the annex readers: «…» names, the environment.
#pragma once

#include <cstddef>
#include <cstdio>


// The quoted-string reader of the text-file services (buf of size bytes), safe with a null
// file: answers the length kept, 0 and an empty buf when the next byte is not «.
int NAD_Read_Quoted_String(FILE* file, char* buf, int size);

// The environment through the window library; null when unset or empty.
const char* NAD_Get_Env(const char* name);

// The application number the environment reports for the running program.
int NAD_Application_Number();

// One decimal number of an annex section, as the writers write it: a run of non-blank bytes
// that is a whole int, or a whole finite double ("1.25", "-3", "2e-3"); "0x1p1", "nan", "inf",
// "1.2.3" or a number beyond the range count as unreadable. An unreadable number leaves the
// value and the file's position as they were. True when read.
bool NAD_Scan_Decimal(FILE* file, int* value);
bool NAD_Scan_Decimal(FILE* file, double* value);

// The numbers of an annex section through the scanner above; true when read.
template <class Number>
bool NAD_Read_Number(FILE* file, Number* value) {
  return NAD_Scan_Decimal(file, value);
}
// The range of a partial factor of a resistance (gamma_M of steel, aluminium, timber and
// masonry, gamma_c, gamma_s): every published annex lies within it, masonry reaching 3.0. A
// factor below would raise a resistance above its characteristic value, one far above it
// only shows a typing error.
inline constexpr double NAD_Resistance_Factor_Low = 1.0;
inline constexpr double NAD_Resistance_Factor_High = 3.0;
// The ranges of the EN 1990 values, as the annex sheet takes them: factors for actions 0 to
// 10, combination factors 0 to 1.
inline constexpr double NAD_Action_Factor_High = 10.0;
inline constexpr double NAD_Combination_Factor_High = 1.0;

// A number from low to high (what, e.g. "Teilsicherheitsbeiwert gM2", names it); otherwise
// unreadable as above. A finite number outside the range is noted for the loader's warning
// (the first since NAD_Forget_Refused_Value).
bool NAD_Read_Bounded(FILE* file, double* value, double low, double high, const char* what);
// A partial factor of a resistance, within the range above.
inline bool NAD_Read_Factor(FILE* file, double* value, const char* what) {
  return NAD_Read_Bounded(file, value, NAD_Resistance_Factor_Low, NAD_Resistance_Factor_High, what);
}
// "Teilsicherheitsbeiwert gM2 = 0.01 liegt nicht zwischen 1.00 und 3.00", or "".
const char* NAD_Refused_Value();
// Notes why a file was refused (the first note since NAD_Forget_Refused_Value counts).
void NAD_Note_Refused(const char* text);
void NAD_Forget_Refused_Value();

// The numbers of a section one after the other through the readers above; after the first that
// cannot be read nothing more is read and ok stays false.
struct NAD_Value_Reader {
  FILE* file;
  bool ok = true;
  template <class Number>
  NAD_Value_Reader& operator()(Number* value) {
    ok = ok && NAD_Read_Number(file, value);
    return *this;
  }
  // Named apart: an array would decay to the pointer of its first value.
  template <std::size_t N>
  NAD_Value_Reader& All(double (&values)[N]) {
    for (double& v : values) (*this)(&v);
    return *this;
  }
  NAD_Value_Reader& Factor(double* value, const char* what) {
    ok = ok && NAD_Read_Factor(file, value, what);
    return *this;
  }
  NAD_Value_Reader& Bounded(double* value, double low, double high, const char* what) {
    ok = ok && NAD_Read_Bounded(file, value, low, high, what);
    return *this;
  }
  NAD_Value_Reader& Ignored() {
    double ignored = 0.0;
    return (*this)(&ignored);
  }
};
