#include "list/formula_lines.h"

#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/list_test_support.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"

namespace {

namespace fs = std::filesystem;

// The list font's square and cube signs and its approximately-equal sign and arrow.
const std::string Square = "\xFD";
const std::string Cube = "\xFA";
const std::string Approx = "\xF7";
const std::string Arrow = "\x88";

// A paragraph of one line in the given style, as the text stream writes it.
std::string Paragraph(int style, const std::string& line) {
  return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
}

class FormulaLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_List_Stream_For_Test();
    Set_List_Format_Level(338);
    Set_Formula_Style(7);
    Set_Formula_Trim_Zeros(0);
    Set_Formula_Output(1);
    Set_Note_Output(1);
    Set_List_Left_Margin(nullptr, 0.0);
    Set_List_Right_Margin(nullptr, 0.0);
  }
  void TearDown() override {
    Set_List_Format_Level(338);
    Set_Formula_Trim_Zeros(0);
    Set_Formula_Output(1);
    Set_Note_Output(1);
  }
  List_Capture list;
};

TEST_F(FormulaLinesTest, TrimmedZerosAndSuperscripts) {
  const struct {
    int trim;
    std::string text;
    std::string prepared;
  } cases[] = {
      {1, "A = 12.000 cm" + Square, "A = 12 cm╬/2╬r"_cp},
      {1, "2.500", "2.5"},
      {1, "3.000 kN", "3 kN"},
      {1, "5. Schritt", "5 Schritt"},
      {1, "1.25", "1.25"},
      {1, "x = 10.50", "x = 10.5"},
      {1, "Abb. 3.0 m", "Abb. 3 m"},  // a point behind a letter is left alone
      {1, "n = 1.", "n = 1."},        // a point at the end of the line stands between nothing
      {1, "0.0050 m", "0.005 m"},
      {0, "2.500 m" + Square, "2.500 m╬/2╬r"_cp},
      {0, "W = 5 cm" + Cube, "W = 5 cm╬/3╬r"_cp},
      // The bold that the superscript's reset ends is opened again.
      {0, "╬bW = 5 cm"_cp + Cube + " > 4 cm" + Square, "╬bW = 5 cm╬/3╬r╬b > 4 cm╬/2╬r╬b"_cp},
  };
  for (const auto& c : cases) {
    Set_Formula_Trim_Zeros(c.trim);
    EXPECT_EQ(Print_Formula_Text(nullptr, "%s", c.text.c_str()), c.prepared) << c.text;
  }
}

TEST_F(FormulaLinesTest, FormulaLineParagraphInTheFormulaStyle) {
  Set_Formula_Trim_Zeros(1);
  Print_Formula_Text(list.stream(), "A = %.3f cm\xFD", 12.0);
  EXPECT_EQ(list.take(), Paragraph(7, "A = 12 cm╬/2╬r"_cp));
  // A line with its own line feed gets no second one; the style follows the setter.
  Set_Formula_Style(4);
  Print_Formula_Text(list.stream(), "b = 3.50 mm\n");
  EXPECT_EQ(list.take(), Paragraph(4, "b = 3.5 mm"));
  // Switched off, the line is only prepared.
  Set_Formula_Output(0);
  EXPECT_STREQ(Print_Formula_Text(list.stream(), "c = %d", 1), "c = 1");
  EXPECT_EQ(list.take(), "");
}

TEST_F(FormulaLinesTest, LongLinesAreCutBeforeAndKeptWholeAfterTheReplacement) {
  EXPECT_EQ(std::string(Print_Formula_Text(nullptr, "%s", std::string(300, 'a').c_str())), std::string(254, 'a'));
  // Every square grows by four bytes: the prepared line and the written paragraph keep them
  // all, though the paragraph is longer than one text of the stream may be.
  const std::string squares(254, '\xFD');
  std::string expected;
  for (int i = 0; i < 254; ++i) expected += "╬/2╬r"_cp;
  EXPECT_EQ(Print_Formula_Text(list.stream(), "%s", squares.c_str()), expected);
  EXPECT_EQ(list.take(), Paragraph(7, expected));
}

TEST_F(FormulaLinesTest, FormulaBlocksForOlderReaders) {
  Set_List_Format_Level(334);
  Print_Formula_Text(list.stream(), "x = 1");
  EXPECT_EQ(list.take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x = 1\n#END_OF_TEXT\n#SETYPOS 1 -0.6011\n");
  // A sub-heading markup takes an extra line.
  Print_Formula_Text(list.stream(), "╬_Teil╬r\n"_cp);
  EXPECT_EQ(list.take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬_Teil╬r\n \n#END_OF_TEXT\n#SETYPOS 1 -0.38\n"
                         "#SETYPOS 1 -0.6011\n"_cp);
}

TEST_F(FormulaLinesTest, MarkupOpenAtAPosition) {
  const struct {
    std::string text;
    int position;
    int bold_open;
  } cases[] = {
      {"a╬bc"_cp, 3, 1},   // the markup ends right before the position
      {"a╬bc"_cp, 2, 0},   // the position lies inside the markup
      {"╬bx╬ry"_cp, 6, 0},  // closed by the reset
      {"╬bx╬r╬by"_cp, 8, 1},
      {"╬bx"_cp, 99, 1},   // beyond the end: the whole text counts
      {"╬bx"_cp, -1, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Bold_Open_At(c.text.c_str(), c.position), c.bold_open) << c.text << " @" << c.position;
  EXPECT_EQ(Subscript_Open_At("╬\\a"_cp, 3), 1);
  EXPECT_EQ(Superscript_Open_At("╬/2╬r"_cp, 5), 0);
  EXPECT_EQ(Markup_Underscore_Open_At("╬_a"_cp, 3), 1);
  EXPECT_EQ(Markup_S_Open_At("╬sa"_cp, 3), 1);
  EXPECT_EQ(Markup_Open_At(nullptr, "╬b"_cp, 3), 0);
}

TEST_F(FormulaLinesTest, ReplacementReopensTheOpenMarkups) {
  char text[64];
  std::snprintf(text, sizeof text, "%s", "╬\\ax╬r"_cp);
  Replace_Reopening_Markups(text, "x", "╬r"_cp, sizeof text);
  EXPECT_STREQ(text, "╬\\a╬r╬\\╬r"_cp);
  // Several open markups come back in their fixed order; the result is cut to the size.
  std::snprintf(text, sizeof text, "%s", "╬b╬\\x"_cp);
  Replace_Reopening_Markups(text, "x", "╬r"_cp, sizeof text);
  EXPECT_STREQ(text, "╬b╬\\╬r╬\\╬b"_cp);
  std::snprintf(text, sizeof text, "%s", "axbxc");
  Replace_Reopening_Markups(text, "x", "--", 6);
  EXPECT_STREQ(text, "a--b-");
  // An empty pattern changes nothing (and does not loop).
  Replace_Reopening_Markups(text, "", "y", sizeof text);
  EXPECT_STREQ(text, "a--b-");
}

TEST_F(FormulaLinesTest, RelationCodes) {
  const struct {
    double a, b;
    int decimals;
    double tolerance;
    int code, tolerant_code;
  } cases[] = {
      {1.0, 1.004, 2, 0.0, '=', '='},
      {2.0, 1.0, 2, 0.0, '>', '>'},
      {1.0, 2.0, 2, 0.0, '<', '<'},
      {1.0, 1.02, 2, 0.05, '<', -9},  // within the tolerance below the limit
      {1.02, 1.0, 2, 0.05, '>', '>'},  // above the limit the tolerance does not apply
      {1.0, 1.1, 2, 0.05, '<', '<'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Relation_Code(c.a, c.b, c.decimals), c.code) << c.a << " " << c.b;
    EXPECT_EQ(Relation_Code_With_Tolerance(c.a, c.b, c.decimals, c.tolerance), c.tolerant_code) << c.a << " " << c.b;
  }
}

TEST_F(FormulaLinesTest, ComparisonTexts) {
  const struct {
    double a, b;
    double tolerance;
    int kind;
    const char* name;
    const char* unit;
    std::string text;
  } cases[] = {
      {1.0, 1.02, 0.05, 1, nullptr, nullptr, "1.00 " + Approx + " 1.02"},
      {1.0, 2.0, 0, 1, "x", "kN", "1.00 kN < 2.00 kN  " + Arrow + " x = 1.00 kN"},
      {1.0, 2.0, 0, 7, "x", "kN", "1.00 kN < 2.00 kN  " + Arrow + " x = 1.00 kN"},
      {1.0, 2.0, 0, 3, "x", "kN", "1.00 kN < 2.00 kN  " + Arrow + " x = 2.00 kN"},
      {1.0, 2.0, 0, 2, "x", "kN", "1.00 kN < 2.00 kN"},
      {3.0, 2.0, 0, 2, "x", "kN", "3.00 kN > 2.00 kN  " + Arrow + " x = 3.00 kN"},
      {3.0, 2.0, 0, 4, "x", "kN", "3.00 kN > 2.00 kN  " + Arrow + " x = 2.00 kN"},
      {1.0, 2.0, 0, 1, "x", nullptr, "1.00 < 2.00  " + Arrow + " x = 1.00 "},
      {2.0, 2.0, 0, 1, "x", nullptr, "2.00 = 2.00"},
      {1.0, 2.0, 0, 1, "%s%n", "%n", "1.00 %n < 2.00 %n  " + Arrow + " %s%n = 1.00 %n"},  // texts, not formats
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format_Comparison_Text(c.a, c.b, 2, c.tolerance, c.kind, c.name, c.unit), c.text) << c.text;

  char out[64];
  EXPECT_STREQ(Format_Comparison_Line_Text("N", 3, "<=", 2, 1, out, sizeof out), ("3.0 > 2.0  " + Arrow + "  N = 2.0").c_str());
  EXPECT_STREQ(Format_Comparison_Line_Text("N", 2, "<=", 3, 1, out, sizeof out), "2.0 < 3.0");
  EXPECT_STREQ(Format_Comparison_Line_Text("N", 3, ">", 3, 0, out, sizeof out), ("3 = 3  " + Arrow + "  N = 3").c_str());
  EXPECT_STREQ(Format_Comparison_Line_Text("N", 3, "<=", 2, 1, out, 5), "3.0 ");
}

TEST_F(FormulaLinesTest, RequiredRelations) {
  const struct {
    const char* relation;
    double a, b;
    int holds;
  } cases[] = {
      {"<=", 2, 2, 1}, {"=<", 1, 2, 1}, {"<=", 3, 2, 0}, {"<", 2, 2, 0}, {"<", 1, 2, 1},
      {">=", 1.999, 2, 1},  // equal when rounded to two decimals
      {"=>", 1, 2, 0}, {">", 3, 2, 1}, {">", 2, 2, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Print_Comparison_Line(nullptr, "N", c.a, c.relation, c.b, 2, nullptr, nullptr, nullptr), c.holds)
        << c.relation << " " << c.a << " " << c.b;
}

TEST_F(FormulaLinesTest, FailedComparisonIsBoldWithItsMark) {
  EXPECT_EQ(Print_Comparison_Line(list.stream(), "N", 3, "<=", 2, 2, nullptr, "kN", "nicht erfüllt"_cp), 0);
  EXPECT_EQ(list.take(), "#RESERVE 0.76\n" + Paragraph(7, "N ╬b3.00 > 2.00╬r  ╬bnicht erfüllt"_cp) +
                             "#SETYPOS 1 -0.38\n#SETMARGINS 1 17 0\n" + Paragraph(7, "╬b!!"_cp) + "#SETMARGINS 1 0 0\n");
  // A comparison that holds shows the unit and no mark; a failure without a text gets no mark.
  EXPECT_EQ(Print_Comparison_Line(list.stream(), "N", 2, "<=", 3, 2, "N_Rd", "kN", "nicht erfüllt"), 1);
  EXPECT_EQ(list.take(), "#RESERVE 0.76\n" + Paragraph(7, "N 2.00 < 3.00╬r N_Rd kN"_cp));
  EXPECT_EQ(Print_Comparison_Line(list.stream(), nullptr, 3, "<", 2, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(list.take(), "#RESERVE 0.76\n" + Paragraph(7, " ╬b3 > 2╬r  ╬b"_cp));
}

TEST_F(FormulaLinesTest, FormulaLineTextIsNotAFormat) {
  Set_List_Left_Margin(nullptr, 2.5);
  Print_Formula_Line(list.stream(), "50 %d %s", 0);
  EXPECT_EQ(list.take(), "#RESERVE 0.76\n" + Paragraph(7, "50 %d %s") + "#SETYPOS 1 -0.38\n#SETMARGINS 1 17 0\n" +
                             Paragraph(7, "╬b!!"_cp) + "#SETMARGINS 1 2.5 0\n");
  Print_Formula_Line(nullptr, "y = 1.0", 0);
  EXPECT_STREQ(Print_Formula_Text(nullptr, "%s", "z"), "z");
}

TEST_F(FormulaLinesTest, TabbedLines) {
  Print_Tabbed_Line(list.stream(), 4.5, "a╬tb"_cp);
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n a╬tb\n#END_OF_TEXT\n0x0\n-1\n"_cp);
  Print_Tabbed_Line_Formatted(list.stream(), 3, "%s╬t%d\n"_cp, "n", 2);
  EXPECT_EQ(list.take(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 3\n-1\n n╬t2\n#END_OF_TEXT\n0x0\n-1\n"_cp);
  // The tab stop ends with the line.
  Print_List_Text(list.stream(), "c\n");
  End_List_Paragraph(list.stream());
  EXPECT_EQ(list.take(), Paragraph(4, "c"));
  Print_Tabbed_Line(nullptr, 1, "x");
  Print_Tabbed_Line_Formatted(nullptr, 1, "x");
}

TEST_F(FormulaLinesTest, NotesAndSmallTexts) {
  EXPECT_EQ(Print_Note_Text(list.stream(), "Hinweis %d", 1), 0);
  EXPECT_EQ(list.take(), Paragraph(3, "Hinweis 1"));
  Print_Small_Text(list.stream(), "klein\n");
  EXPECT_EQ(list.take(), Paragraph(5, "klein"));
  Set_Note_Output(0);
  EXPECT_EQ(Print_Note_Text(list.stream(), "weg"), 0);
  EXPECT_EQ(list.take(), "");
  Print_Note_Text_Always(list.stream(), "immer");
  EXPECT_EQ(list.take(), Paragraph(3, "immer"));
  Set_Note_Output(1);

  Set_List_Format_Level(334);
  EXPECT_EQ(Print_Note_Text(list.stream(), "Hinweis %d", 1), 9);
  EXPECT_EQ(list.take(), "#SHOWTABLE\n 0 0 1\n Hinweis 1\n 0 0 0 0\n#SETYPOS 1 -0.85\n");
  // The closing line of a small-text block stays a line of its own.
  Print_Small_Text(list.stream(), "klein");
  EXPECT_EQ(list.take(), "#SHOWTABLE\n 1 0 0\n klein\n 0 0 0 0\n#SETYPOS 1 -0.9\n");
  EXPECT_EQ(Print_Note_Text(nullptr, "x"), 0);
  Print_Small_Text(nullptr, "x");
}

TEST_F(FormulaLinesTest, FormulaCharsPerLine) {
  EXPECT_EQ(Get_Formula_Chars_Per_Line(), 106);  // style 7 at left margin 0
  Set_Formula_Style(4);
  EXPECT_EQ(Get_Formula_Chars_Per_Line(), 96);
}

class VersionLineTest : public FormulaLinesTest {
 protected:
  void SetUp() override {
    FormulaLinesTest::SetUp();
    root = temp_.Path();
    setenv("EXEC", root.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("EXEC");
    FormulaLinesTest::TearDown();
  }
  void Write_Version(const char* folder, const std::string& text) {
    fs::create_directories(root / folder);
    std::ofstream(root / folder / "VERSION", std::ios::binary) << text;
  }
  Temp_Folder temp_;
  fs::path root;
};

TEST_F(VersionLineTest, RightAlignedVersionLine) {
  // 16 characters: the margin 0 + 17 + 1 - 0.13333 · 16 = 15.86672.
  Print_Program_Version_Line(list.stream(), "abc");
  EXPECT_EQ(list.take(), "#SETMARGINS 1 15.8667 0\n" + Paragraph(3, "ABC Version: ???") + "#SETMARGINS 1 0 0\n");
  // 18 characters behind a left margin of 1: 1 + 18 - 2.39994 = 16.60006.
  Write_Version("JX-EC3", "JX-EC3 Version 1.0\n");
  Set_List_Left_Margin(nullptr, 1.0);
  Print_Program_Version_Line(list.stream(), "JX-EC3");
  EXPECT_EQ(list.take(), "#SETMARGINS 1 16.6001 0\n" + Paragraph(3, "JX-EC3 Version 1.0") + "#SETMARGINS 1 1 0\n");
  // The note switch does not silence the version line; an empty version writes nothing.
  Set_Note_Output(0);
  Write_Version("leer", "");
  Print_Program_Version_Line(list.stream(), "leer");
  EXPECT_EQ(list.take(), "");
  Print_Program_Version_Line(list.stream(), "abc");
  EXPECT_NE(list.take().find(" ABC Version: ???\n"), std::string::npos);
  // A long folder name is cut to 98 characters and the line to 99, never overflows.
  Print_Program_Version_Line(list.stream(), std::string(500, 'q').c_str());
  EXPECT_NE(list.take().find("\n " + std::string(98, 'Q') + " \n"), std::string::npos);
  Print_Program_Version_Line(nullptr, "abc");
}

// The sample chart of the fill colours.
class FillPatternChartTest : public FormulaLinesTest {
 protected:
  void SetUp() override {
    FormulaLinesTest::SetUp();
    Set_Picture_Colour_Output(1);
    Set_Picture_Extended_Records(1);
  }
};

// The records of one cell n at (x, y), worked out from the primitives' formats: in the chart's
// picture y runs downwards (extents 26 to 0), so the filled rectangles are written top first.
std::string Chart_Cell(int n, const char* x, const char* x1, const char* xt, const char* xb, const char* x2,
                       const char* y, const char* y2, const char* yb1, const char* yt, const char* yb2) {
  std::ostringstream s;
  s << " 20  " << n << "\n"
    << " 24  " << x << " " << y << " " << x2 << " " << y2 << "\n"
    << " 1  " << x << " " << y << " " << x << " " << y2 << "\n"
    << " 1  " << x << " " << y2 << " " << x2 << " " << y2 << "\n"
    << " 1  " << x2 << " " << y2 << " " << x2 << " " << y << "\n"
    << " 1  " << x2 << " " << y << " " << x << " " << y << "\n"
    << " 20  0\n"
    << " 24  " << x1 << " " << yb1 << " " << xb << " " << yb2 << "\n"
    << " 9 " << xt << " " << yt << " " << xt << " " << yt << " 210 \xAE" << n << "\xAF\n";
  return s.str();
}

TEST_F(FillPatternChartTest, TitleAndSixCellsARow) {
  Write_Fill_Pattern_Chart(list.stream());
  const std::string text = list.text();
  const std::string head = Paragraph(7, "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp) +
                           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  const std::string first =
      Chart_Cell(0, "0.000000", "1.000000", "1.250000", "1.500000", "2.500000", "0.000000", "2.000000", "0.750000",
                 "1.000000", "1.250000");
  const std::string second =
      Chart_Cell(1, "2.500000", "3.500000", "3.750000", "4.000000", "5.000000", "0.000000", "2.000000", "0.750000",
                 "1.000000", "1.250000");
  EXPECT_EQ(text.substr(head.size(), first.size() + second.size()), first + second);
  // The sixth cell ends the first row at x = 12.5; the seventh starts the next at x = 0.
  EXPECT_NE(text.find(" 9 13.750000 1.000000 13.750000 1.000000 210 \xAE" "5\xAF\n"), std::string::npos);
  EXPECT_NE(text.find(Chart_Cell(6, "0.000000", "1.000000", "1.250000", "1.500000", "2.500000", "2.000000",
                                 "4.000000", "2.750000", "3.000000", "3.250000")),
            std::string::npos);
  // The last colour, 64, is the fifth cell of the eleventh row; the picture ends behind it.
  const std::string last = Chart_Cell(64, "10.000000", "11.000000", "11.250000", "11.500000", "12.500000",
                                      "20.000000", "22.000000", "20.750000", "21.000000", "21.250000") +
                           " -1\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  EXPECT_EQ(text.find("\xAE" "65\xAF"), std::string::npos);
}

TEST_F(FillPatternChartTest, ShownFromTheComponentsTemporaryFile) {
  Temp_Folder temp;
  const fs::path root = temp.Path();
  const std::string saved_base = Get_Component_Base_Path();
  unsetenv("DISPLAY");
  Set_Component_Base_Path((root / "P1").c_str());
  EXPECT_EQ(Show_Fill_Pattern_Chart(), 0);
  // The picture state no longer points at the closed file.
  EXPECT_EQ(Picture_State.stream, nullptr);
  EXPECT_EQ(File_Text(root / "P1.TMP").rfind("\n#SHOWPARA\n0x0\n7\n-1\n ╬bAuswahl"_cp, 0), 0u);
  EXPECT_TRUE(fs::exists(root / "P1.pdf"));
  // A folder that does not exist: nothing to show.
  Set_Component_Base_Path((root / "fehlt" / "P1").c_str());
  EXPECT_EQ(Show_Fill_Pattern_Chart(), 0);
  EXPECT_FALSE(fs::exists(root / "fehlt"));
  Set_Component_Base_Path(saved_base.c_str());
}

}  // namespace
