#include "joint/file_tokens.h"

#include "foundation/record_fields.h"

int Read_Joint_Ints(FILE* file, int* values, int n) {
  if (file == nullptr || values == nullptr) return 0;
  for (int i = 0; i < n; ++i)
    if (!Scan_Value(file, &values[i])) return 0;
  return 1;
}

int Read_Joint_Doubles(FILE* file, double* values, int n) {
  if (file == nullptr || values == nullptr) return 0;
  for (int i = 0; i < n; ++i)
    if (!Scan_Value(file, &values[i])) return 0;
  return 1;
}
