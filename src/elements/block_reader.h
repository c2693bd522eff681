// Reads the values of a record's text-file block one by one: the first value that is missing,
// garbled or not finite stops the read, and every later call leaves its target as it was.
#pragma once

#include <cmath>
#include <cstdio>

#include "foundation/record_fields.h"

struct Block_Reader {
  FILE* file;
  bool ok = true;
  void Int(int* out) {
    if (!ok) return;
    int v = 0;
    if (!Scan_Value(file, &v)) {
      ok = false;
      return;
    }
    *out = v;
  }
  void Double(double* out) {
    if (!ok) return;
    double v = 0.0;
    if (fscanf(file, "%lf", &v) != 1 || !std::isfinite(v)) {
      ok = false;
      return;
    }
    *out = v;
  }
};
