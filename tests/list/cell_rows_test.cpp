// Cell rows of the list writer: comparison cells with and without the failure mark, moved
// lines, and the flowing legend that joins the legend lines into output lines.
#include "list/cell_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/list_test_support.h"
#include "list/symbol_legend.h"

namespace {

const std::string T = "╬t"_cp;
const std::string B = "╬b"_cp;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CellRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_List_Stream_For_Test();
    Set_List_Left_Margin(nullptr, 0);
    Set_List_Right_Margin(nullptr, 0);
  }
  void TearDown() override {
    End_Cells(nullptr);
    Set_List_Left_Indent(0);
    Reset_Legend();
    Set_List_Left_Margin(nullptr, 0);
    Reset_List_Stream_For_Test();
  }
};

TEST_F(CellRowsTest, ComparisonCellsWriteValueRelationAndLimit) {
  struct Case {
    int holds;
    std::string third;
    bool mark;
  };
  const Case cases[] = {
      {1, T + "12.50 < 20.0\n", false},
      // failed: each number in bold, the failure text behind, "!!" at the margin of that line
      {0, T + B + "12.50" + B + " < " + B + "20.0" + B + "  100 % zu hoch\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holds);
    List_Capture list;
    Begin_Three_Cells(0.0, 4.0, 8.0);
    Print_Cell_Comparison_Marked(list.stream(), "N", "=", "%.2f", 12.5, '<', "%.1f", 20.0, c.holds,
                                 "100 % zu hoch");
    End_Cells(list.stream());
    const std::string text = Without_Layout_Records(list.text());
    EXPECT_TRUE(Contains(text, " N" + T + "=" + c.third)) << text;
    EXPECT_EQ(Contains(text, B + "!!\n"), c.mark) << text;
    EXPECT_EQ(Get_List_Left_Indent(), 0.0);  // the mark's indent is given back
  }
  List_Capture list;
  Begin_Three_Cells(0.0, 4.0, 8.0);
  Print_Cell_Comparison(list.stream(), "V", "", "%.0f", 3.0, '>', "%.3f", 2.5);
  End_Cells(list.stream());
  EXPECT_TRUE(Contains(list.text(), " V" + T + T + "3 > 2.500\n")) << list.text();
}

TEST_F(CellRowsTest, MovedLinesAddTheirSpaceToTheNextParagraph) {
  List_Capture list;
  Print_List_Text(list.stream(), "vorher\n");
  Move_Cell_Lines(list.stream(), 2);
  Print_List_Text(list.stream(), "nachher\n");
  End_List_Paragraph(list.stream());
  // two lines of 0.38 cm
  EXPECT_TRUE(Contains(list.text(), "\n2 0.76\n")) << list.text();
}

// Characters per output line c = round(160 × (text width − left margin) / text width); each
// legend line counts its length + 4 and is followed by five blanks; the last output line
// loses three of them.
TEST_F(CellRowsTest, FlowingLegendJoinsLinesUpToTheCharactersPerLine) {
  const std::string explanation(62, 'e');  // legend line "K╬r - eee…╬r": 70 bytes
  for (const char* key : {"A", "B", "C"}) Add_Legend_Symbol(key, "%s", explanation.c_str());
  const std::string line_a = "A" + std::string("╬r - "_cp) + explanation + "╬r"_cp;
  ASSERT_EQ(std::string(Get_Legend_Line(0)), line_a);
  const std::string line_b = "B" + line_a.substr(1), line_c = "C" + line_a.substr(1);
  struct Case {
    double left_margin;
    std::vector<std::string> lines;
  };
  const double width = Get_List_Text_Width();
  const Case cases[] = {
      // c = 160: 74 + 74 = 148 fits, the third entry starts a new line
      {0.0, {line_a + "     " + line_b + "     ", line_c + "  "}},
      // half the width left: c = 80, every entry on its own line
      {width / 2, {line_a + "     ", line_b + "     ", line_c + "  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left_margin);
    Set_List_Left_Margin(nullptr, c.left_margin);
    List_Capture list;
    Print_Legend_Flowing(list.stream());
    const std::string text = list.text();
    std::size_t at = 0;
    for (const std::string& l : c.lines) {
      at = text.find(" " + l + "\n", at);
      EXPECT_NE(at, std::string::npos) << l << "\n" << text;
    }
    EXPECT_TRUE(Contains(text, "#SETYPOS 1 0.4\n"));
  }
}

}  // namespace
