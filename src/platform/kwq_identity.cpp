#include "platform/kwq_identity.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Each call refreshes the answer, so a test may change the environment between calls.
std::string program_path;
std::string private_path;
std::string basic_name;

const char* Env_Or_Null(const char* name) {
  const char* v = std::getenv(name);
  return (v != nullptr && v[0] != '\0') ? v : nullptr;
}

// A whole decimal number within int, else the fallback.
int Env_Int(const char* name, int fallback) {
  const char* v = Env_Or_Null(name);
  if (v == nullptr) return fallback;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(v, &end, 10);
  if (end == v || *end != '\0' || errno != 0 || n < INT_MIN || n > INT_MAX) return fallback;
  return static_cast<int>(n);
}

}  // namespace

int CurOb_Application_Number() { return Env_Int("JX_APPLICATION_NUMBER", 153); }

const char* CurOb_Application_Number_Not_Whole() {
  const char* v = Env_Or_Null("JX_APPLICATION_NUMBER");
  if (v == nullptr) return nullptr;
  // Only digits (after a minus sign): "155 ", "0x99" and "1e3" are no numbers of an application.
  const char* p = v[0] == '-' ? v + 1 : v;
  bool digits = *p != '\0';
  for (; *p != '\0'; ++p) digits = digits && *p >= '0' && *p <= '9';
  if (!digits) return v;
  errno = 0;
  const long long n = std::strtoll(v, nullptr, 10);
  return errno != 0 || n < INT_MIN || n > INT_MAX ? v : nullptr;
}

const char* CurOb_Programpath() {
  const char* v = Env_Or_Null("JX_PROGRAM_PATH");
  if (v == nullptr) v = Env_Or_Null("EXEC");
  program_path = v != nullptr ? v : "";
  return program_path.c_str();
}

const char* CurOb_Privat_Datapath() {
  const char* v = Env_Or_Null("JX_PRIVATE_DATA_PATH");
  if (v != nullptr) {
    private_path = v;
  } else {
    char buf[PATH_MAX];
    private_path = getcwd(buf, sizeof buf) != nullptr ? buf : "";
  }
  return private_path.c_str();
}

const char* CurOb_Basicname() {
  const char* v = Env_Or_Null("JX_BASIC_NAME");
  basic_name = v != nullptr ? std::string(v).substr(0, 100) : "";
  return basic_name.c_str();
}

int CurOb_Object_Id() { return Env_Int("JX_OBJECT_ID", 0); }

const char* CurOb_Filername() { return Env_Or_Null("JX_FILE_NAME"); }
const char* CurOb_Suffixname() { return Env_Or_Null("JX_SUFFIX_NAME"); }
const char* CurOb_Programname() { return Env_Or_Null("JX_PROGRAM_NAME"); }
const char* CurOb_Programstring() { return Env_Or_Null("JX_PROGRAM_TEXT"); }
const char* CurOb_Versionstring() { return Env_Or_Null("JX_VERSION_TEXT"); }
