#include "platform/list_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Contents(FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

}  // namespace

TEST(ListLayoutRecords, EachCallWritesOneWholeLine) {
  FILE* f = std::tmpfile();
  OLI_setFlags(f, 896);
  OLI_setLayout(f, 4115);
  OLI_setYPositionCM(f, 1, -0.25);
  OLI_reserveSpaceCM(f, 16);
  OLI_setMarginsCM(f, 1, 1.4, 0);
  OLI_storeYPosition(f, 1);
  OLI_restoreYPosition(f, 9);
  OLI_setBookmark(f, 16, "1 Eingabe\x84nderung\nzwei");
  OLI_setBookmark(f, 17, nullptr);
  OLI_setConvertionFlags(f, 1);
  EXPECT_EQ(Contents(f),
            "#SETFLAGS 896\n#SETLAYOUT 4115\n#SETYPOS 1 -0.25\n#RESERVE 16\n#SETMARGINS 1 1.4 0\n"
            "#STOREYPOS 1\n#RESTOREYPOS 9\n#BOOKMARK 16 \xAE" "1 Eingabe\x84nderung zwei\xAF\n"
            "#BOOKMARK 17\n#SETCONVERSION 1\n");
  OLI_Forget_Stream(f);
  std::fclose(f);
}

TEST(ListLayoutRecords, ARecordInsideALineEndsTheLineFirst) {
  FILE* f = std::tmpfile();
  std::fputs(" text without end", f);
  OLI_Set_Line_Start_State(f, 0);
  OLI_reserveSpaceCM(f, 3.5);
  EXPECT_EQ(OLI_Get_Line_Start_State(f), 1);
  std::fputs(" next\n", f);
  OLI_Set_Line_Start_State(f, 1);
  OLI_storeYPosition(f, 0);
  EXPECT_EQ(Contents(f), " text without end\n#RESERVE 3.5\n next\n#STOREYPOS 0\n");
  OLI_Forget_Stream(f);
  std::fclose(f);
  OLI_setFlags(nullptr, 1);  // no stream: nothing happens
}

TEST(ListLayoutRecords, ShownLengthDoesNotCountMarkup) {
  struct Case {
    const char* text;
    int length;
  };
  const Case cases[] = {
      {"abc", 3},
      {"\xCEHok\xCEr", 2},
      {"\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}", 2},
      {"a\xCE/.\xCEr" "b", 3},       // the raised dot shows one character
      {"x\xCE{unterminated", 1},
      {"x\xCE{open\nyz", 4},         // a group ends at a line feed, which counts
      {"end\xCE", 3},
      {"", 0},
      {nullptr, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << (c.text ? c.text : "(null)");
}
