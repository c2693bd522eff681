#include "platform/kwq_environment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

const char* KWQGetEnv(const char* name) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  const char* v = std::getenv(name);
  if (v != nullptr && v[0] != '\0') return v;
  if (std::strcmp(name, "TEMP") == 0) {
    const char* t = std::getenv("TMPDIR");
    return (t != nullptr && t[0] != '\0') ? t : "/tmp";
  }
  return nullptr;
}

int KWQGetUserString(const char* name, char* buffer, int size) {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  if (name == nullptr || name[0] == '\0') return 0;
  const char* v = std::getenv(name);
  if (v == nullptr) return 0;
  if (buffer != nullptr && size > 0) {
    const std::size_t n = std::min<std::size_t>(std::strlen(v), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, v, n);
    buffer[n] = '\0';
  }
  return 1;
}
