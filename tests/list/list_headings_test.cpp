#include "list/list_headings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "list/picture_records.h"
#include "list/list_test_support.h"

namespace {

// The heading settings of the list file: compact numbering, bookmarks down to level 6,
// outline entries for level 1 only.
void Use_List_File_Settings(int flags = 1) {
  Init_List_Headings(0, 0, flags);
  Set_Heading_Bookmark_Depth(6);
  Set_Heading_Outline_Depth(1);
}

class ListHeadingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_List_Stream_For_Test();
    Use_List_File_Settings();
    Set_List_Left_Margin(nullptr, 0.0);
    Set_List_Right_Margin(nullptr, 0.0);
  }
  List_Capture list;
};

TEST_F(ListHeadingsTest, NumbersRestartUnderEachParent) {
  const struct {
    int level;
    const char* number;
  } steps[] = {{1, "1."}, {2, "1.1."}, {2, "1.2."}, {3, "1.2.1."}, {1, "2."}, {2, "2.1."}};
  for (const auto& step : steps) {
    Print_List_Heading(list.stream(), step.level, "Text");
    ASSERT_NE(Get_Last_Heading_Number(), nullptr);
    EXPECT_STREQ(Get_Last_Heading_Number(), step.number);
  }
}

TEST_F(ListHeadingsTest, LevelsBeyondSixCountOnSix) {
  for (int level = 1; level <= 6; ++level) Print_List_Heading(list.stream(), level, "x");
  EXPECT_STREQ(Get_Last_Heading_Number(), "1.1.1.1.1.1.");
  Print_List_Heading(list.stream(), 7, "x");
  EXPECT_STREQ(Get_Last_Heading_Number(), "1.1.1.1.1.2.");
  EXPECT_EQ(Get_Heading_Counter(9), 2);  // levels are clamped to 1 … 6
}

TEST_F(ListHeadingsTest, CompactHeadingParagraphsAndBookmarks) {
  Print_List_Heading(list.stream(), 1, "Anschluss");
  Print_List_Heading(list.stream(), 2, "%s", "Stütze"_cp);
  Print_List_Heading(list.stream(), 2, "Schrauben");
  Print_List_Heading(list.stream(), 1, "Ergebnis");
  const std::string text = list.text();
  const std::string expected = std::string("\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Anschluss\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n") +
                               "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.1. Stütze╬r\n#END_OF_TEXT\n0x0\n-1\n"_cp +
                               "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.2. Schrauben╬r\n#END_OF_TEXT\n0x0\n-1\n"_cp +
                               "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@2. Ergebnis\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n";
  EXPECT_EQ(Without_Layout_Records(text), expected);
  const std::vector<std::string> bookmarks = Layout_Records(text, "#BOOKMARK");
  const std::vector<std::string> expected_bookmarks = {
      "#BOOKMARK 16 \xAE\xCE@1. Anschluss\xAF", "#BOOKMARK 0 «╬@1.1. Stütze»"_cp, "#BOOKMARK 0 \xAE\xCE@1.2. Schrauben\xAF",
      "#BOOKMARK 17", "#BOOKMARK 16 \xAE\xCE@2. Ergebnis\xAF"};
  EXPECT_EQ(bookmarks, expected_bookmarks);
  // Every heading keeps itself off the foot of a page; a level-1 heading moves up after it.
  EXPECT_EQ(Layout_Records(text, "#RESERVE").size(), 4u);
  EXPECT_EQ(Layout_Records(text, "#SETMARGINS").size(), 0u);
}

TEST_F(ListHeadingsTest, WideHeadingsGetATabStopAndMoveTheMargin) {
  Init_List_Headings(0, 1, 0);  // narrow number column, not compact
  Print_List_Heading(list.stream(), 1, "Titel");
  // Indent: one level of 0.28 plus 0.35.
  EXPECT_EQ(Without_Layout_Records(list.take()),
            "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 0.63\n-1\n \xCE@1.\xCEtTitel\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n");
  EXPECT_DOUBLE_EQ(Get_List_Left_Margin(), static_cast<float>(0.63));

  Init_List_Headings(3, 0, 0);  // wide columns, three levels deep: 3 × 0.48 + 0.3
  Print_List_Heading(list.stream(), 2, "Zwei");
  const std::string text = list.take();
  EXPECT_NE(Without_Layout_Records(text).find("0x40\n4\n0x0 1\n1 1.74\n-1\n ╬H╬@0.1.╬tZwei╬r\n"_cp),
            std::string::npos);
  EXPECT_DOUBLE_EQ(Get_List_Left_Margin(), static_cast<float>(1.74));
}

TEST_F(ListHeadingsTest, NumberingOffWritesTheBareText) {
  Use_List_File_Settings(3);
  Print_List_Heading(list.stream(), 2, "Schrauben");
  EXPECT_EQ(Without_Layout_Records(list.text()), "\n#SHOWPARA\n0x0\n4\n-1\n ╬HSchrauben╬r\n#END_OF_TEXT\n0x0\n-1\n"_cp);
  EXPECT_EQ(Get_Last_Heading_Number(), nullptr);
  EXPECT_EQ(Layout_Records(list.text(), "#BOOKMARK"), std::vector<std::string>{"#BOOKMARK 0 \xAESchrauben\xAF"});
}

TEST_F(ListHeadingsTest, CountedHeadingsAdvanceNumbersAndBookmarksOnly) {
  Count_List_Heading(list.stream(), 1, "%s", "100%");
  const std::string counted = list.take();
  EXPECT_EQ(Without_Layout_Records(counted), "");
  EXPECT_EQ(Layout_Records(counted, "#BOOKMARK"), std::vector<std::string>{"#BOOKMARK 16 \xAE\xCE@1. 100%\xAF"});
  Print_List_Heading(list.stream(), 1, "Zwei");
  EXPECT_STREQ(Get_Last_Heading_Number(), "2.");
}

TEST_F(ListHeadingsTest, TitleLineAndCutText) {
  Print_List_Heading(list.stream(), 0, "Titel");
  EXPECT_EQ(Without_Layout_Records(list.take()), "\n#SHOWPARA\n0x0\n4\n-1\n ╬HTitel╬r\n#END_OF_TEXT\n0x0\n-1\n"_cp);
  Use_List_File_Settings(3);
  Print_List_Heading(list.stream(), 2, "%s", std::string(300, 'x').c_str());
  EXPECT_NE(list.take().find(" \xCEH" + std::string(254, 'x') + "\xCEr\n"), std::string::npos);
  Print_List_Heading(list.stream(), -1, "nothing");
  Print_List_Heading(nullptr, 2, "nothing");
  EXPECT_EQ(list.take(), "");
}

TEST_F(ListHeadingsTest, OutlineLevelsAreClosed) {
  Print_List_Heading(list.stream(), 1, "a");
  list.take();
  Close_List_Heading_Bookmarks(list.stream());
  EXPECT_EQ(Layout_Records(list.take(), "#BOOKMARK"), std::vector<std::string>{"#BOOKMARK 17"});
}

TEST_F(ListHeadingsTest, PositionStackHoldsTenSlots) {
  Clear_List_Positions();
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(Store_List_Position(list.stream()), slot);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Store_List_Position(list.stream()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'yoliwrt': Kein Positionierungsindex mehr frei!\n");
  Restore_List_Position(list.stream(), 4);
  EXPECT_EQ(Store_List_Position(list.stream()), 4);
  Restore_List_Position(list.stream(), -1);  // the answer of a full stack is ignored
  EXPECT_EQ(Store_List_Position(nullptr), -1);
  Clear_List_Positions();
}

TEST_F(ListHeadingsTest, CharactersPerLineFollowTheLeftMargin) {
  EXPECT_EQ(Get_List_Chars_Per_Line(4), 96);
  EXPECT_EQ(Get_List_Chars_Per_Line(2), 165);
  EXPECT_EQ(Get_List_Chars_Per_Line(42), 96);
  Set_List_Left_Margin(list.stream(), 8.5);  // half the text width of 17 cm
  EXPECT_EQ(Get_List_Chars_Per_Line(4), 48);
  EXPECT_EQ(Get_List_Chars_Per_Line(5), 37);  // 73 / 2 = 36.5, rounded away from zero
  Set_List_Left_Margin(list.stream(), 0.0);
}

TEST_F(ListHeadingsTest, OlderFormatLevelsDrawHeadingsAsPictures) {
  Set_List_Format_Level(300);
  Print_List_Heading(list.stream(), 1, "A");
  list.take();
  Print_List_Heading(list.stream(), 2, "Schrauben");
  const std::string bold_line = "\xAE" "1.1. Schrauben\xAF\n";
  EXPECT_EQ(list.take(), "#SETMARGINS 1 0 0\n#RESERVE 3\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                         " 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                         " 2 0.000000 0.100000 " + bold_line + " 2 0.010000 0.100000 " + bold_line +
                         " 2 0.000000 0.110000 " + bold_line + " 2 0.010000 0.110000 " + bold_line +
                         " -1\n#BOOKMARK 0 " + bold_line + "#BOOKMARK 15 \xAE\xAF\n#SETYPOS 1 -0.6\n#SETMARGINS 1 0 0\n");

  // Wide numbering: every number part in its column, the text at the indent.
  Init_List_Headings(0, 0, 0);
  Print_List_Heading(list.stream(), 4, "Tief");
  const std::string text = list.take();
  EXPECT_NE(text.find(" 7 4\n 2 0.000000 0.100000 \xAE" "0.\xAF\n 2 0.480000 0.100000 \xAE" "0.\xAF\n"
                      " 2 0.960000 0.100000 \xAE" "0.\xAF\n 2 1.440000 0.100000 \xAE" "1.\xAF\n"
                      " 2 2.120000 0.100000 \xAETief\xAF\n -1\n"),
            std::string::npos)
      << text;
  Set_List_Format_Level(338);
}

}  // namespace
