#include "annex/nad_text_io.h"

#include <cstring>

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
