// The stored fields of a record listed once, in file order: write, read and compare of a
// record family walk the same list, so that no field is written and then forgotten by the
// reader or the comparison. Each entry names an int or double member, the block version that
// added it and whether a line feed follows it in the written block; an entry without a member
// is a spare int that is written as 0, read and dropped, and never compared.
#pragma once

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <span>

// One whitespace-separated number of a stored block: a whole number within the range of int, a double
// that is finite ("nan", "inf" and a number too large for a double count as unreadable, so
// that no such value gets into a record and on into the calculation). True when it was read.
inline bool Scan_Value(std::FILE* file, int* value) {
  long long read = 0;
  if (std::fscanf(file, "%lld", &read) != 1 || read < INT_MIN || read > INT_MAX) return false;
  // A fraction or a word ("1.5", "2x", "1e3") is no whole number: its digits are not taken
  // for one, leaving the rest to the next field.
  const int next = std::fgetc(file);
  if (next != EOF) std::ungetc(next, file);
  if (next == '.' || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '_') return false;
  *value = static_cast<int>(read);
  return true;
}
inline bool Scan_Value(std::FILE* file, double* value) {
  return std::fscanf(file, "%lf", value) == 1 && std::isfinite(*value);
}
// The number at the start of a text (leading blanks skipped, the longest prefix that forms a
// number taken, the rest ignored), finite as above. True when it was read.
inline bool Scan_Value(const char* text, double* value) {
  return text != nullptr && std::sscanf(text, "%lf", value) == 1 && std::isfinite(*value);
}
// The values in file order, as fscanf with "%d" and "%lf" would read them; false at the
// first that cannot be read (the values before it are stored).
template <class... Values>
[[nodiscard]] bool Scan_Values(std::FILE* file, Values*... values) {
  return (Scan_Value(file, values) && ...);
}

template <class Rec>
struct Record_Field {
  int Rec::*int_member = nullptr;
  double Rec::*double_member = nullptr;
  int since_version = 0;  // the block carries the field from this version on
  bool line_end = false;  // the writer ends the line after the value
};

template <class Rec>
constexpr Record_Field<Rec> Field(int Rec::*member, int since_version = 0, bool line_end = false) {
  return {member, nullptr, since_version, line_end};
}
template <class Rec>
constexpr Record_Field<Rec> Field(double Rec::*member, int since_version = 0, bool line_end = false) {
  return {nullptr, member, since_version, line_end};
}
template <class Rec>
constexpr Record_Field<Rec> Spare_Int_Field(int since_version = 0, bool line_end = false) {
  return {nullptr, nullptr, since_version, line_end};
}

// Writes every field, each value preceded by one blank (" %d", " %lf"). 0, or 1 when a write
// fails.
template <class Rec>
[[nodiscard]] int Write_Record_Fields(std::FILE* file, const Rec& rec, std::span<const Record_Field<Rec>> fields) {
  for (const Record_Field<Rec>& f : fields) {
    int written = 0;
    if (f.double_member)
      written = std::fprintf(file, " %lf", rec.*f.double_member);
    else
      written = std::fprintf(file, " %d", f.int_member ? rec.*f.int_member : 0);
    if (written < 0) return 1;
    if (f.line_end && std::fputc('\n', file) == EOF) return 1;
  }
  return 0;
}

// Reads the fields that a block of the version carries, as whitespace-separated tokens; the
// others keep their value. 0, or 1 for a negative version and at the first value that cannot
// be read (the fields before it are then already stored: readers that must stay whole read
// into a copy).
template <class Rec>
[[nodiscard]] int Read_Record_Fields(std::FILE* file, Rec* rec, std::span<const Record_Field<Rec>> fields,
                                     int version) {
  if (version < 0) return 1;
  for (const Record_Field<Rec>& f : fields) {
    if (f.since_version > version) continue;
    if (f.double_member) {
      if (!Scan_Value(file, &(rec->*f.double_member))) return 1;
    } else {
      int value = 0;
      if (!Scan_Value(file, &value)) return 1;
      if (f.int_member) rec->*f.int_member = value;
    }
  }
  return 0;
}

// True when every int field is equal and every double field differs by at most the tolerance.
template <class Rec>
[[nodiscard]] bool Record_Fields_Equal(const Rec& a, const Rec& b, std::span<const Record_Field<Rec>> fields,
                                       double tolerance) {
  for (const Record_Field<Rec>& f : fields) {
    if (f.double_member) {
      if (!(std::fabs(a.*f.double_member - b.*f.double_member) <= tolerance)) return false;
    } else if (f.int_member && a.*f.int_member != b.*f.int_member) {
      return false;
    }
  }
  return true;
}
