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

#include "fixtures/transcript_capture.h"

TEST(ListTables, ErrorListBlockIsReadBackAndShown) {
  Transcript_Capture t;
  FILE* f = std::tmpfile();
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Schraube M20 zu kurz\n Naht a < 3 mm\r\n#END_OF_TEXT\n", f);
  std::rewind(f);
  OLI_Table_Rec* table = readOLITableFromFILE(f);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, (std::vector<std::string>{" Schraube M20 zu kurz", " Naht a < 3 mm"}));
  OLITablePropSheet("Fehlermeldungen", 0, table, nullptr);
  deleteOLITable(table);
  ASSERT_EQ(t.Lines().size(), 1u);
  EXPECT_EQ(t.Lines()[0], "table: [Fehlermeldungen]  Schraube M20 zu kurz |  Naht a < 3 mm");
  // A table with title lines; a file without a block gives none.
  std::rewind(f);
  std::fputs("#SHOWTABLE\n 0 0 2\n  [1] Erste\n  [2] Zweite\n0 0 -1 -1\n#END_OF_TEXT\n", f);
  std::rewind(f);
  table = readOLITableFromFILE(f);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->title_lines.size(), 2u);
  EXPECT_TRUE(table->rows.empty());
  deleteOLITable(table);
  std::fclose(f);
  FILE* g = std::tmpfile();
  std::fputs("no table here\n", g);
  std::rewind(g);
  EXPECT_EQ(readOLITableFromFILE(g), nullptr);
  std::fclose(g);
  OLI_Table_Colours_Rec c;
  ASSERT_NE(getOLITableColours(&c), 0);
  c.colours[4] = 0x123456;
  setOLITableColours(&c);
  OLI_Table_Colours_Rec d;
  getOLITableColours(&d);
  EXPECT_EQ(d.colours[4], 0x123456);
}
