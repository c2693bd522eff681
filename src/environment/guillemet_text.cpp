#include "environment/guillemet_text.h"

int Read_Guillemet_String(FILE* file, char* buf, int size) {
  if (file == nullptr || buf == nullptr || size < 1) return -1;
  int c = std::fgetc(file);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = std::fgetc(file);
  if (c != 0xAE) return -1;
  int n = 0, kept = 0;
  for (c = std::fgetc(file); c != EOF && c != 0xAF && n < 255; c = std::fgetc(file), ++n)
    if (kept < size - 1) buf[kept++] = static_cast<char>(c);
  // A text longer than 255 bytes is skipped up to its closing mark.
  while (c != EOF && c != 0xAF) c = std::fgetc(file);
  buf[kept] = '\0';
  return n;
}
