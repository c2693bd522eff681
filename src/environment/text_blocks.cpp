#include "environment/text_blocks.h"

#include <cstdlib>
#include <cstring>

#include "environment/guillemet_text.h"

namespace {
constexpr int Piece_Length = 100;
constexpr int Max_Pieces = 100000;
constexpr unsigned char Line_Feed_Mark = 0x01;
}  // namespace

char* Alloc_Text_Copy(const char* text, int n) {
  if (n < 0) return nullptr;
  char* copy = static_cast<char*>(std::calloc(static_cast<std::size_t>(n) + 1, 1));
  if (copy == nullptr) return nullptr;
  if (text == nullptr) {
    if (n > 0) copy[0] = '\n';
  } else {
    for (int i = 0; i < n && text[i] != '\0'; ++i) copy[i] = text[i];
  }
  return copy;
}

void Write_Text_Block(FILE* file, const char* text) {
  if (file == nullptr) return;
  const std::size_t n = text ? std::strlen(text) : 0;
  std::fprintf(file, "TXB%d\n", static_cast<int>(n));
  for (std::size_t at = 0; at < n; at += Piece_Length) {
    std::fputc(0xAE, file);
    for (std::size_t i = at; i < n && i < at + Piece_Length; ++i)
      std::fputc(text[i] == '\n' ? Line_Feed_Mark : static_cast<unsigned char>(text[i]), file);
    std::fputc(0xAF, file);
    std::fputc('\n', file);
  }
}

char* Read_Text_Block(FILE* file) {
  if (file == nullptr) return nullptr;
  int c = std::fgetc(file);
  while (c == ' ' || c == '\n' || c == '\r') c = std::fgetc(file);
  if (c != 'T') return nullptr;
  if (std::fgetc(file) != 'X' || std::fgetc(file) != 'B') return nullptr;
  // The length as plain digits: a number beyond the limit is refused while it is read.
  long n = 0;
  int digits = 0;
  c = std::fgetc(file);
  while (c == ' ' || c == '\t') c = std::fgetc(file);
  for (; c >= '0' && c <= '9'; c = std::fgetc(file), ++digits) {
    n = n * 10 + (c - '0');
    if (n > Text_Block_Max_Length) return nullptr;
  }
  if (c != EOF) std::ungetc(c, file);
  if (digits == 0 || n <= 0) return nullptr;
  char* text = static_cast<char*>(std::calloc(static_cast<std::size_t>(n) + 1, 1));
  if (text == nullptr) return nullptr;
  long have = 0;
  char piece[256];
  for (int i = 0; i < Max_Pieces && have < n; ++i) {
    const int read = Read_Guillemet_String(file, piece, sizeof piece);
    if (read < 0) break;
    const int kept = read < static_cast<int>(sizeof piece) - 1 ? read : static_cast<int>(sizeof piece) - 1;
    for (int k = 0; k < kept && have < n; ++k)
      text[have++] = static_cast<unsigned char>(piece[k]) == Line_Feed_Mark ? '\n' : piece[k];
  }
  return text;
}

int Text_Size_With_Nul(const char* text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

void Free_If_Set(void* pointer) {
  if (pointer != nullptr) std::free(pointer);
}
