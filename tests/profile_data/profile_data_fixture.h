// Small helpers of the profile-database tests: a scratch folder that stands in for DATA or
// EXEC, the writing of hand-made database records and table rows, and the generated files.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"

namespace profile_fixture {

inline const std::string Generated_Data = JX_DATA_DIR;

// Sets an environment variable for the life of the object.
struct Environment_Value {
  std::string variable, old;
  bool had;
  Environment_Value(const char* name, const std::string& value) : variable(name) {
    const char* o = std::getenv(name);
    had = o != nullptr;
    if (had) old = o;
    setenv(name, value.c_str(), 1);
  }
  ~Environment_Value() {
    if (had)
      setenv(variable.c_str(), old.c_str(), 1);
    else
      unsetenv(variable.c_str());
  }
};

inline void Put_Float(std::string& out, float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// One 200-byte database record with the name bytes rotated left by `rotation` (the reader
// turns them right); value i is first_value + i unless given.
inline std::string Database_Record(int family_code, int rotation, const std::string& main, const std::string& alt,
                                   int shape_code = 1, std::vector<float> values = {}) {
  std::string r;
  r += static_cast<char>(family_code << 4 | rotation);
  r += static_cast<char>(main.size());
  r += static_cast<char>(alt.size());
  r += static_cast<char>(shape_code);
  r += static_cast<char>(0x80 | 0x40 | 5 << 3 | 3);
  std::string names = main + alt;
  names.resize(39, '\0');
  for (std::size_t i = 0; i < main.size() + alt.size() && i < 39; ++i) {
    const unsigned char c = static_cast<unsigned char>(names[i]);
    const int n = rotation % 8;
    names[i] = static_cast<char>(n == 0 ? c : static_cast<unsigned char>((c << n) | (c >> (8 - n))));
  }
  r += names;
  values.resize(39, 0.0f);
  for (float v : values) Put_Float(r, v);
  return r;
}

// One 160-byte table row.
inline std::string Table_Row(const std::string& name, const std::string& info, std::vector<float> values = {}) {
  std::string r = name;
  r.resize(16, ' ');
  values.resize(35, 0.0f);
  for (float v : values) Put_Float(r, v);
  std::string i = info;
  i.resize(4, ' ');
  return r + i;
}

inline int Open_File_Count() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

}  // namespace profile_fixture
