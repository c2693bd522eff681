// Bitmap pictures (Windows BMP, uncompressed 1, 4, 8, 24 or 32 bits per pixel) for the
// headless window library, read once and kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap_Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // packed RGB, top row first
};

// The picture of a file, looked for as given, then in DATA and in the program folder;
// null when none can be read.
const Bitmap_Picture* Load_Bitmap_Picture(const char* name);
// Reads one BMP file; false for a missing, short or malformed file.
bool Read_Bmp_File(const std::string& path, Bitmap_Picture& out);
// Writes a 24-bit BMP file; false when it cannot be written.
bool Write_Bmp_File(const std::string& path, const Bitmap_Picture& picture);
