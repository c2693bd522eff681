#include "annex/nad_text_io.h"

#include <cstring>
#include <string>

#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_identity.h"

int NAD_Read_Quoted_String(FILE* file, char* buf, int size) {
  if (!buf || size < 1) return 0;
  buf[0] = '\0';
  if (!file) return 0;
  return Read_Quoted_String(file, buf, size);
}

const char* NAD_Get_Env(const char* name) { return name ? KWQGetEnv(name) : nullptr; }

int NAD_Application_Number() { return CurOb_Application_Number(); }

namespace {
std::string Refused_Value;
}

bool NAD_Read_Bounded(FILE* file, double* value, double low, double high, const char* what) {
  double read = 0.0;
  if (!Scan_Value(file, &read)) return false;
  if (read >= low && read <= high) {
    *value = read;
    return true;
  }
  if (Refused_Value.empty()) {
    // %g keeps a value of any size short.
    char text[200];
    std::snprintf(text, sizeof text, "%s = %.4g liegt nicht zwischen %.2f und %.2f", what ? what : "Wert", read, low,
                  high);
    Refused_Value = text;
  }
  return false;
}

const char* NAD_Refused_Value() { return Refused_Value.c_str(); }

void NAD_Forget_Refused_Value() { Refused_Value.clear(); }
