#include "platform/native_path.h"

#include <cstring>

int Native_Path(const char* built, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 1;
  out[0] = '\0';
  if (built == nullptr) return 0;
  const std::size_t n = std::strlen(built);
  if (n + 1 > size) return 1;
  for (std::size_t i = 0; i <= n; ++i) out[i] = built[i] == '\\' ? '/' : built[i];
  return 0;
}

std::string Native_Path(const char* built) {
  std::string s = built ? built : "";
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}
