#include "foundation/code_page.h"

namespace {

void Append_Utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t Cp850_Code_Point(unsigned char byte) {
  return byte < 0x80 ? byte : cp850_detail::High_Half[byte - 0x80];
}

std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) Append_Utf8(out, Cp850_Code_Point(static_cast<unsigned char>(ch)));
  return out;
}

std::string List_Font_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = Cp850_Code_Point(b);
    for (const auto& s : cp850_detail::List_Font_Symbols)
      if (s.byte == b) c = s.code;
    Append_Utf8(out, c);
  }
  return out;
}

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = cp850_detail::Decode_Utf8(utf8, i);
    const int b = cp850_detail::Byte_Of(c);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
