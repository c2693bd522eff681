#include "joint/file_tokens.h"

#include <cmath>

int Read_Joint_Ints(FILE* file, int* values, int n) {
  if (file == nullptr || values == nullptr) return 0;
  for (int i = 0; i < n; ++i)
    if (std::fscanf(file, "%d", &values[i]) != 1) return 0;
  return 1;
}

int Read_Joint_Doubles(FILE* file, double* values, int n) {
  if (file == nullptr || values == nullptr) return 0;
  for (int i = 0; i < n; ++i)
    if (std::fscanf(file, "%lf", &values[i]) != 1 || !std::isfinite(values[i])) return 0;
  return 1;
}
