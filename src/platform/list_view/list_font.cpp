#include "platform/list_view/list_font.h"

#include <array>

#include "foundation/code_page.h"

namespace {

struct Symbol_Byte { unsigned char byte; char32_t code; };

// Bytes that the list font shows as symbols instead of their code page 850 letter.
constexpr std::array<Symbol_Byte, 39> List_Font_Symbol_Bytes = {{
    {0xBA, U'α'}, {0xE0, U'α'}, {0xBB, U'β'}, {0xC0, U'γ'}, {0xA3, U'Δ'}, {0xBE, U'ε'},
    {0xC1, U'η'}, {0xB0, U'θ'}, {0xC5, U'λ'}, {0xC6, U'μ'}, {0xC7, U'ν'}, {0xCB, U'ρ'},
    {0xCC, U'σ'}, {0xB2, U'Σ'}, {0xD6, U'τ'}, {0xDA, U'φ'}, {0xBC, U'χ'}, {0xA2, U'χ'},
    {0xB8, U'ψ'}, {0xBD, U'ψ'}, {0xC9, U'π'}, {0xD0, U'ω'}, {0xA5, U'Φ'}, {0xD1, U'ξ'},
    {0xD3, U'ζ'}, {0xEC, U'∞'}, {0x87, U'⊥'}, {0x88, U'⇒'}, {0x8C, U'⌀'}, {0xF3, U'≤'},
    {0xF2, U'≥'}, {0xF7, U'≈'}, {0xF8, U'°'}, {0xFD, U'²'}, {0xFA, U'³'}, {0xAE, U'«'},
    {0xAF, U'»'}, {0x86, U'∥'}, {0x89, U'‰'},
}};

}  // namespace

char32_t List_Font_Code_Point(unsigned char byte) {
  if (byte == '\t') return U'\t';
  if (byte < 0x20 || byte == 0x7F) return 0;
  for (const auto& s : List_Font_Symbol_Bytes)
    if (s.byte == byte) return s.code;
  return byte < 0x80 ? byte : cp850_detail::High_Half[byte - 0x80];
}

std::string List_Font_Text_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) {
    const char32_t c = List_Font_Code_Point(static_cast<unsigned char>(ch));
    if (c != 0) Append_Utf8_Code_Point(out, c);
  }
  return out;
}
