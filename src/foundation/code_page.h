// Code page 850: the one byte encoding of every text inside the program and its files.
//
// Source files are UTF-8. A literal with non-ASCII letters is written readably and turned
// into code page 850 bytes at compile time by the suffix _cp:
//
//     Print_List_Text(list, "Tragfähigkeit nicht gewährleistet !!\n"_cp);
//
// A character that code page 850 cannot hold stops the compilation. The list font's symbols
// ≤ ≥ ≈ ∞ are written as such and become the bytes the list font shows them with
// (0xF3, 0xF2, 0xF7, 0xEC); ╬ is the markup escape 0xCE, « » are 0xAE 0xAF.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp850_detail {

// Unicode code points of the bytes 0x80 … 0xFF.
inline constexpr std::array<char32_t, 128> High_Half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Symbols of the list font that have no place of their own in code page 850.
struct Extra_Symbol { char32_t code; unsigned char byte; };
inline constexpr std::array<Extra_Symbol, 4> List_Font_Symbols = {{
    {0x2264, 0xF3},  // ≤
    {0x2265, 0xF2},  // ≥
    {0x2248, 0xF7},  // ≈
    {0x221E, 0xEC},  // ∞
}};

// Byte of a code point, or -1 when code page 850 has none.
constexpr int Byte_Of(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t i = 0; i < High_Half.size(); ++i)
    if (High_Half[i] == c) return static_cast<int>(0x80 + i);
  for (const auto& s : List_Font_Symbols)
    if (s.code == c) return s.byte;
  return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns 0xFFFFFFFF on a malformed sequence.
constexpr char32_t Decode_Utf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) { ++i; return 0xFFFFFFFFu; }
  char32_t c = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
  ++i;
  for (int k = 0; k < extra; ++k, ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return 0xFFFFFFFFu;
    c = (c << 6) | (b & 0x3F);
  }
  return c;
}

template <std::size_t N>
struct Utf8_Literal {
  char text[N]{};
  constexpr Utf8_Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <Utf8_Literal S>
constexpr std::size_t Converted_Length() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < S.view().size();) {
    Decode_Utf8(S.view(), i);
    ++n;
  }
  return n;
}

template <Utf8_Literal S>
struct Converted {
  static constexpr std::array<char, Converted_Length<S>() + 1> bytes = [] {
    std::array<char, Converted_Length<S>() + 1> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < S.view().size();) {
      const char32_t c = Decode_Utf8(S.view(), i);
      const int b = Byte_Of(c);
      if (b < 0) throw "character outside code page 850";  // fails the constant evaluation
      out[n++] = static_cast<char>(b);
    }
    out[n] = '\0';
    return out;
  }();
};

}  // namespace cp850_detail

// "…"_cp: the literal's bytes in code page 850, with static storage.
template <cp850_detail::Utf8_Literal S>
constexpr const char* operator""_cp() {
  return cp850_detail::Converted<S>::bytes.data();
}

// Appends one code point to a UTF-8 text. Inline, so that the platform layer can use it too.
inline void Append_Utf8_Code_Point(std::string& out, char32_t c) {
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

// Run-time conversions, for text that leaves the program for a Linux terminal or rendering
// (to UTF-8) and for text that comes in from one (to code page 850). Inline, like the rest of
// this header, so that the platform layer shares the one table.

constexpr char32_t Cp850_Code_Point(unsigned char byte) {
  return byte < 0x80 ? byte : cp850_detail::High_Half[byte - 0x80];
}

// Windows-1252, the code page of a few window titles: the code points of its bytes 0x80 … 0x9F
// (U+FFFD where a byte is unused); from 0xA0 on it agrees with Unicode.
inline constexpr std::array<char32_t, 32> Cp1252_80_9F = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

constexpr char32_t Cp1252_Code_Point(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? Cp1252_80_9F[byte - 0x80] : static_cast<char32_t>(byte);
}

// Windows-1252 byte of a code point, or -1 when Windows-1252 has none.
constexpr int Cp1252_Byte_Of(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < Cp1252_80_9F.size(); ++i)
    if (Cp1252_80_9F[i] == c && c != 0xFFFD) return static_cast<int>(0x80 + i);
  return -1;
}

inline std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) Append_Utf8_Code_Point(out, Cp850_Code_Point(static_cast<unsigned char>(ch)));
  return out;
}

inline std::string List_Font_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = Cp850_Code_Point(b);
    for (const auto& s : cp850_detail::List_Font_Symbols)
      if (s.byte == b) c = s.code;
    Append_Utf8_Code_Point(out, c);
  }
  return out;
}

inline std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = cp850_detail::Decode_Utf8(utf8, i);
    const int b = cp850_detail::Byte_Of(c);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
