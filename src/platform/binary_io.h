// Little-endian numbers in binary files (the profile databases, bitmaps) and an owning
// FILE pointer that closes its file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

inline std::uint16_t Read_U16_Le(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t Read_U32_Le(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// An IEEE single stored little-endian, whatever the byte order of the machine.
inline float Read_Float_Le(const unsigned char* p) {
  const std::uint32_t u = Read_U32_Le(p);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

struct File_Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
// Closes its file when it goes; for files only read (a written file is closed by hand, so
// that a failed close is seen).
using File_Ptr = std::unique_ptr<std::FILE, File_Closer>;
