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

#include <cstdio>

#include "list/list_stream.h"
#include "list/verdict_lines.h"

namespace {

// The text lines that a writer puts into a fresh paragraph (the paragraph head and end
// records cut off).
template <typename Writer>
std::string Paragraph_Text(Writer write) {
  FILE* f = std::tmpfile();
  write(f);
  End_List_Paragraph(f);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n";
  const std::string end = "#END_OF_TEXT\n0x0\n-1\n";
  if (s.rfind(head, 0) != 0 || s.size() < head.size() + end.size()) return "?" + s;
  return s.substr(head.size(), s.size() - head.size() - end.size());
}

}  // namespace

TEST(ResultLines, LinesAreWrittenWithTheirMarks) {
  const std::string fail = Red + "\xCEH!!" + Reset;
  const std::string warn = Violet + "\xCEH!!" + Reset;
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Check_Not_Possible_Line(f, "Abs. 6.2"); }),
            " \xCEHDer Nachweis konnte nicht erbracht werden, s. Abs. 6.2 " + fail + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Check_Not_Possible_Line(f, nullptr); }),
            " \xCEHDer Nachweis konnte nicht erbracht werden " + fail + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Calculation_Error_Line(f, "T-Stummel"); }),
            " \xCEH" + Red + "Fehler bei der Berechnung T-Stummel" + Reset + " " + fail + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Data_Check_Error_Line(f, ""); }),
            " \xCEH" + Red + "Fehler beim Datencheck" + Reset + " " + fail + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Failure_Line(f, "Schweißnaht"); }),
            " " + Red + "Schweißnaht" + Reset + " " + fail + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Ok_Line(f, "Abscheren"); }),
            " Abscheren  " + Blue + "\xCEHok" + Reset + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Not_Calculated_Line(f, "Steife"); }),
            " Steife: Berechnung nicht durchgef\x81hrt " + warn + "\n");
  EXPECT_EQ(Paragraph_Text([](FILE* f) { Print_Warning_Line(f, "Rand"); }),
            " " + Violet + "Rand !" + Reset + "\n");
  EXPECT_EQ(Print_Failure_Line(nullptr, "x"), 0);
}

// The note says which condition is not kept: each noted once, in order; a flag cleared by a
// new run drops the words of the run before.
TEST(ResultLines, Ec3ConditionNoteNamesTheConditions) {
  EC3_1_8_Note_Pending = 1;
  Note_EC3_1_8_Condition("%sstale", "");
  EC3_1_8_Note_Pending = 0;
  const long before = Count_EC3_1_8_Conditions();
  Note_EC3_1_8_Condition("%sNahtdicke a = %.1lf mm, mindestens 3 mm", "Dreieckrippe: ", 2.0);
  Note_EC3_1_8_Condition("%sNahtdicke a = %.1lf mm, mindestens 3 mm", "Dreieckrippe: ", 2.0);
  Note_EC3_1_8_Condition("Systemlinien der Tr\x84ger in einem Punkt");
  EXPECT_EQ(Count_EC3_1_8_Conditions(), before + 3);
  EXPECT_EQ(Paragraph_Text([](FILE* f) {
              Print_EC3_1_8_Condition_Note(f);
              Print_List_Text(f, "\n");
            }),
            " " + Violet +
                "Bedingung nach EC 3-1-8 sollte eingehalten werden: Dreieckrippe: Nahtdicke a = 2.0 mm, mindestens 3 "
                "mm; Systemlinien der Tr\x84ger in einem Punkt" +
                Reset + "\n");
  EXPECT_EQ(EC3_1_8_Note_Pending, 0);
  EXPECT_STREQ(Get_EC3_1_8_Condition_Words(), "");
}

TEST(ResultLines, Ec3ConditionNoteIsPrintedOnceAndClearsItsFlag) {
  EC3_1_8_Note_Pending = 1;
  EXPECT_EQ(Paragraph_Text([](FILE* f) {
              Print_EC3_1_8_Condition_Note(f);
              Print_EC3_1_8_Condition_Note(f);
              Print_List_Text(f, "\n");
            }),
            " " + Violet + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + Reset + "\n");
  EXPECT_EQ(EC3_1_8_Note_Pending, 0);
}
