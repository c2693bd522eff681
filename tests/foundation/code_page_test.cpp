#include "foundation/code_page.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Glyph_Case {
  const char* literal;  // converted at compile time
  unsigned char byte;   // its code page 850 byte
};

TEST(CodePage, LiteralSuffixGivesTheCodePageBytes) {
  // Bytes taken from the code page 850 chart (and the list font for ≤ ≥ ≈ ∞).
  const Glyph_Case cases[] = {
      {"ä"_cp, 0x84}, {"ö"_cp, 0x94}, {"ü"_cp, 0x81}, {"Ä"_cp, 0x8E}, {"Ö"_cp, 0x99},
      {"Ü"_cp, 0x9A}, {"ß"_cp, 0xE1}, {"«"_cp, 0xAE}, {"»"_cp, 0xAF}, {"╬"_cp, 0xCE},
      {"≤"_cp, 0xF3}, {"≥"_cp, 0xF2}, {"≈"_cp, 0xF7}, {"∞"_cp, 0xEC}, {"²"_cp, 0xFD},
      {"³"_cp, 0xFC}, {"·"_cp, 0xFA}, {"µ"_cp, 0xE6}, {"°"_cp, 0xF8}, {"±"_cp, 0xF1},
      {"½"_cp, 0xAB}, {"é"_cp, 0x82}, {"Ø"_cp, 0x9D}, {"×"_cp, 0x9E}, {"¾"_cp, 0xF3},
      {"‗"_cp, 0xF2}, {"║"_cp, 0xBA}, {"└"_cp, 0xC0}, {"╠"_cp, 0xCC}, {"Í"_cp, 0xD6},
      {"ê"_cp, 0x88}, {"ú"_cp, 0xA3}, {"▓"_cp, 0xB2}, {"§"_cp, 0xF5},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(std::strlen(c.literal), 1u);
    EXPECT_EQ(static_cast<unsigned char>(c.literal[0]), c.byte);
  }
}

TEST(CodePage, MixedLiteralKeepsAsciiAndOrder) {
  const char* s = "╬HTragfähigkeit nicht gewährleistet !!╬r"_cp;
  EXPECT_STREQ(s, "\xCEHTragf\x84higkeit nicht gew\x84hrleistet !!\xCEr");
  EXPECT_STREQ(""_cp, "");
}

TEST(CodePage, RunTimeConversionsRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8_To_Cp850(Cp850_To_Utf8(all)), all);
  EXPECT_EQ(Cp850_To_Utf8("Stahlg\x81te S235 \xAE" "a\xAF"), "Stahlgüte S235 «a»");
  EXPECT_EQ(List_Font_To_Utf8("\xF3 \xF2 \xF7 \xEC \xFD"), "≤ ≥ ≈ ∞ ²");
  // Characters without a byte, and broken sequences, become '?'.
  EXPECT_EQ(Utf8_To_Cp850("γ\xC3"), "??");
}

}  // namespace

namespace {

TEST(CodePage, Windows1252BytesAndCodePointsRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const char32_t c = Cp1252_Code_Point(static_cast<unsigned char>(b));
    if (c == 0xFFFD) {
      EXPECT_TRUE(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) << b;
      continue;
    }
    EXPECT_EQ(Cp1252_Byte_Of(c), b) << b;
  }
  EXPECT_EQ(Cp1252_Byte_Of(0x20AC), 0x80);  // €
  EXPECT_EQ(Cp1252_Byte_Of(0x00E4), 0xE4);  // ä, as in Latin-1
  EXPECT_EQ(Cp1252_Byte_Of(0x2554), -1);    // a box-drawing corner has no place
  EXPECT_EQ(Cp1252_Byte_Of(0xFFFD), -1);
}

}  // namespace
