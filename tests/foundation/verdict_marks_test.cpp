#include "foundation/verdict_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The list's colour tags as bytes: 0xCE "{C" mode r g b "}".
const std::string Blue = "\xCE{C 1 40 140 255}";
const std::string Red = "\xCE{C 1 230 0 0}";
const std::string Violet = "\xCE{C 1 165 75 165}";
const std::string Grey = "\xCE{C 1 110 110 110}";
const std::string Reset = "\xCE{C 768}";
}  // namespace

TEST(VerdictMarks, MarksAreTagTextResetByteForByte) {
  EXPECT_EQ(Get_Ok_Mark(), Blue + "\xCEHok" + Reset);
  EXPECT_EQ(Get_Not_Ok_Mark(), Red + "\xCEHnicht ok !!" + Reset);
  EXPECT_EQ(Get_Failure_Mark(), Red + "\xCEH!!" + Reset);
  EXPECT_EQ(Get_Warning_Mark(), Violet + "\xCEH!!" + Reset);
  EXPECT_EQ(Get_EC3_Condition_Mark(), Violet + "EC 3-Bedingung !!" + Reset);
  EXPECT_EQ(Get_Verified_Text(), Blue + "Nachweis erbracht" + Reset);
  // ä is 0x84 in code page 850.
  EXPECT_EQ(Get_Not_Verified_Text(), Red + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + Reset);
  EXPECT_EQ(Get_Grey_Colour_Tag(), Grey);
  EXPECT_EQ(std::string(Mult_Dot_Markup), "\xCE/.\xCEr");
  EXPECT_EQ(std::string(Line_Prefix), "");
}

TEST(VerdictMarks, SuppressionEmptiesOnlyTheCheckedMarks) {
  Set_Mark_Suppression(1);
  EXPECT_STREQ(Get_Ok_Mark(), "");
  EXPECT_STREQ(Get_Failure_Mark(), "");
  EXPECT_STREQ(Get_EC3_Condition_Mark(), "");
  EXPECT_EQ(Get_Verified_Text(), Blue + "Nachweis erbracht" + Reset);
  Set_Mark_Suppression(0);
  EXPECT_EQ(Get_Ok_Mark(), Blue + "\xCEHok" + Reset);
}

TEST(VerdictMarks, TextsWithAnArgument) {
  EXPECT_EQ(Get_Failure_Text("Abscheren"), Red + "\xCEHAbscheren !!" + Reset);
  EXPECT_EQ(Get_Warning_Text("Hinweis"), Violet + "Hinweis" + Reset);
  EXPECT_EQ(Get_Grey_Text("(s. oben)"), Grey + "(s. oben)" + Reset);
  const std::string at_limit(200, 'w');
  EXPECT_EQ(Get_Warning_Text(at_limit.c_str()), Violet + at_limit + Reset);
  const std::string too_long(201, 'w');
  EXPECT_EQ(Get_Failure_Text(too_long.c_str()), Red + "\xCEHnicht ok !!" + Reset);
  EXPECT_EQ(Get_Grey_Text(too_long.c_str()), Red + "\xCEHnicht ok !!" + Reset);
}

TEST(VerdictMarks, RelationSignsWithTheirTolerance) {
  struct Case {
    double a, b;
    std::string max, min;
  };
  const std::string red_gt = Red + "\xCEH>\xCEr" + Reset;
  const std::string red_lt = Red + "\xCEH<\xCEr" + Reset;
  const Case cases[] = {
      {1.0005, 1.0, "=", "="},
      {1.002, 1.0, red_gt, ">"},
      {0.998, 1.0, "<", red_lt},
      {1.0, 1.0, "=", "="},
      {0.9995, 1.0, "=", "="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get_Relation_Symbol_Max(c.a, c.b), c.max) << c.a;
    EXPECT_EQ(Get_Relation_Symbol_Min(c.a, c.b), c.min) << c.a;
  }
}
