#include "components/component_support.h"

#include <cstdarg>

#include "components/component_table.h"
#include "elements/partial_factors.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"

const char* Gk_Factor_Tag(int genormt) { return genormt ? "  (genormt)" : "  (benutzerdefiniert)"; }

double Gk_Annex_Factor(int index) {
  double f[NA_Factor_Count] = {};
  Get_NA_Partial_Factors(0, f);
  return index >= 0 && index < NA_Factor_Count ? f[index] : 0.0;
}

void Gk_Write(FILE* file, int* failed, const char* format, ...) {
  if (!file) {
    *failed = 1;
    return;
  }
  va_list args;
  va_start(args, format);
  if (vfprintf(file, format, args) < 0) *failed = 1;
  va_end(args);
}

int Gk_Read_Int(FILE* file, std::int32_t* value) {
  int v = 0;
  if (!file || fscanf(file, "%d", &v) != 1) return 1;
  *value = v;
  return 0;
}

int Gk_Read_Double(FILE* file, double* value) {
  double v = 0.0;
  if (!file || fscanf(file, "%lf", &v) != 1) return 1;
  *value = v;
  return 0;
}

int Gk_Read_Version(FILE* file, int own_version, int* version) {
  std::int32_t v = 0;
  if (Gk_Read_Int(file, &v)) return 1;
  if (!Check_Record_Version(v, own_version, 0)) return 1;
  *version = v;
  return 0;
}
