// Reading the list format as the writers produce it, and reading bad lists without harm.
#include <gtest/gtest.h>

#include <random>

#include "foundation/code_page.h"
#include "list_test_support.h"
#include "platform/list_view/list_document.h"

namespace {

std::vector<const List_Item_Rec*> Items_Of(const List_Document_Rec& doc, List_Item_Kind kind) {
  std::vector<const List_Item_Rec*> out;
  for (const auto& i : doc.items)
    if (i.kind == kind) out.push_back(&i);
  return out;
}

TEST(List_Reader, Reads_The_Default_Paragraph_Of_One_Line) {
  const List_Document_Rec doc = Read_List_Document("\n#SHOWPARA\n0x0\n4\n-1\n abc\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_TRUE(doc.warnings.empty()) << Warnings_Text(doc.warnings);
  ASSERT_EQ(doc.items.size(), 1u);
  EXPECT_EQ(doc.items[0].kind, List_Item_Kind::Text_Line);
  EXPECT_EQ(doc.items[0].text, "abc");
  EXPECT_EQ(doc.items[0].line, 6);
  EXPECT_EQ(doc.formats[doc.items[0].format].style, 4);
}

TEST(List_Reader, Reads_Formats_Spaces_Indents_Tabs_And_Format_Changes) {
  // Head with a space before, then a format change that carries a space in its end record and
  // brings indents, explicit tab stops and a line factor, then one with a tab interval.
  const std::string list =
      "\n#SHOWPARA\n0x10\n3\n2 0.3\n-1\n erste\n"
      "#END_OF_TEXT\n0x1004\n2 0.38\n0x460\n4\n2 1.5 2 0.5\n0x0 2\n2 4\n1 8.25\n1.5\n-1\n zweite\n"
      "#END_OF_TEXT\n0x4\n0x40\n4\n0x2\n2 1.25\n-1\n dritte\n"
      "#END_OF_TEXT\n0x0\n-1\n";
  const List_Document_Rec doc = Read_List_Document(list);
  EXPECT_TRUE(doc.warnings.empty()) << Warnings_Text(doc.warnings);
  const auto texts = Items_Of(doc, List_Item_Kind::Text_Line);
  const auto spaces = Items_Of(doc, List_Item_Kind::Space);
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_EQ(spaces.size(), 2u);
  EXPECT_DOUBLE_EQ(spaces[0]->a, 0.3);
  EXPECT_DOUBLE_EQ(spaces[1]->a, 0.38);
  EXPECT_EQ(doc.formats[texts[0]->format].style, 3);
  const auto& second = doc.formats[texts[1]->format];
  EXPECT_DOUBLE_EQ(second.indent_left, 1.5);
  EXPECT_DOUBLE_EQ(second.indent_second, 0.5);
  ASSERT_EQ(second.tabs.size(), 2u);
  EXPECT_EQ(second.tabs[1].unit, 1);
  EXPECT_DOUBLE_EQ(second.tabs[1].position, 8.25);
  EXPECT_DOUBLE_EQ(second.line_factor, 1.5);
  const auto& third = doc.formats[texts[2]->format];
  EXPECT_TRUE(third.tabs.empty());
  EXPECT_DOUBLE_EQ(third.interval, 1.25);
}

TEST(List_Reader, Layout_Records_On_Their_Own_Line_Or_With_An_Argument_Line) {
  struct Case { std::string list; List_Item_Kind kind; int mode; double a, b; std::string text; };
  const Case cases[] = {
      {"#SETYPOS 1 0.254\n", List_Item_Kind::Y_Position, 1, 0.254, 0, ""},
      {"#SETYPOS 1 -0.19\n", List_Item_Kind::Y_Position, 1, -0.19, 0, ""},
      {"#SETYPOS\n768 1\n", List_Item_Kind::Y_Position, 768, 1, 0, ""},
      {"#SETMARGINS 1 13 0\n", List_Item_Kind::Margins, 1, 13, 0, ""},
      {"#SETMARGINS\n257 8.500000 0\n", List_Item_Kind::Margins, 257, 8.5, 0, ""},
      {"#RESERVE 3\n", List_Item_Kind::Reserve, 0, 3, 0, ""},
      {"#STOREYPOS 1\n", List_Item_Kind::Store_Y, 1, 0, 0, ""},
      {"#PUSHMARGINS\n", List_Item_Kind::Push_Margins, 0, 0, 0, ""},
      {"#SETMARGINSCHAR 524289 1.5 7 0 7\n", List_Item_Kind::Margins_Char, 524289, 1.5, 7, ""},
      {"#RESETMAXMARGIN\n", List_Item_Kind::Reset_Max_Margin, 0, 0, 0, ""},
      {"#POPMARGINS 1048576\n", List_Item_Kind::Pop_Margins, 0, 0, 0, ""},
      {"#RESTOREYPOS\n1\n", List_Item_Kind::Restore_Y, 1, 0, 0, ""},
      {"#BOOKMARK 16 «╬@1. Eingabe»\n"_cp, List_Item_Kind::Bookmark, 16, 0, 0, "╬@1. Eingabe"_cp},
      {"#BOOKMARK 0 ╬@1.2. Schrauben\n"_cp, List_Item_Kind::Bookmark, 0, 0, 0, "╬@1.2. Schrauben"_cp},
      {"#BOOKMARK 17\n", List_Item_Kind::Bookmark, 17, 0, 0, ""},
      {"#NEWPAGE\n", List_Item_Kind::Page_Break, 0, 0, 0, ""},
      {"\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n", List_Item_Kind::Page_Break, 0, 0, 0, ""},
      {"#CONTENTS\n POS. 12: Stütze\n"_cp, List_Item_Kind::Contents, 0, 0, 0, "POS. 12: Stütze"_cp},
  };
  for (const auto& c : cases) {
    const List_Document_Rec doc = Read_List_Document(c.list);
    EXPECT_TRUE(doc.warnings.empty()) << c.list << Warnings_Text(doc.warnings);
    ASSERT_EQ(doc.items.size(), 1u) << c.list;
    const auto& item = doc.items[0];
    EXPECT_EQ(item.kind, c.kind) << c.list;
    EXPECT_EQ(item.mode, c.mode) << c.list;
    EXPECT_DOUBLE_EQ(item.a, c.a) << c.list;
    EXPECT_DOUBLE_EQ(item.b, c.b) << c.list;
    EXPECT_EQ(item.text, c.text) << c.list;
  }
  // Flag and layout switches are read (with their argument lines) and change nothing.
  const List_Document_Rec doc = Read_List_Document("#SETFLAGS\n 4295\n\n#SETFLAGS 896\n#SETLAYOUT 4115\n#SETCONVERSION 1\n");
  EXPECT_TRUE(doc.items.empty());
  EXPECT_TRUE(doc.warnings.empty()) << Warnings_Text(doc.warnings);
}

TEST(List_Reader, Table_Blocks_In_Their_Forms) {
  // The table writer's form: title counts, layout line with boundaries, head lines, rows.
  const List_Document_Rec table = Read_List_Document(
      "#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 2\n 5.000000 14.000000\n"
      "   Nr.      y\n    -      mm\n ╬b   1╬r     12.5\n#END_OF_TEXT\n"_cp);
  EXPECT_TRUE(table.warnings.empty()) << Warnings_Text(table.warnings);
  ASSERT_EQ(table.tables.size(), 1u);
  const auto& t = table.tables[0];
  ASSERT_EQ(t.titles[1].size(), 1u);
  EXPECT_EQ(t.header_lines, 2);
  ASSERT_EQ(t.boundaries.size(), 2u);
  EXPECT_DOUBLE_EQ(t.boundaries[1], 14.0);
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.lines[2].line, 8);

  // The short block of a note has no end line: the next record ends it; a table of several
  // columns without inner boundaries has an empty boundary line.
  const List_Document_Rec note = Read_List_Document(
      "#SHOWTABLE\n 0 0 1\n Hinweis\n 0 0 0 0\n#SETYPOS 1 -0.85\n"
      "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n\n a b\n a b\n#END_OF_TEXT\n");
  EXPECT_TRUE(note.warnings.empty()) << Warnings_Text(note.warnings);
  ASSERT_EQ(note.tables.size(), 2u);
  EXPECT_EQ(note.tables[0].titles[2].size(), 1u);
  EXPECT_TRUE(note.tables[0].lines.empty());
  EXPECT_EQ(note.tables[1].lines.size(), 2u);
  EXPECT_EQ(note.items.size(), 3u);
}

TEST(List_Reader, Picture_Blocks_With_Titles_And_Every_Record_Form) {
  const List_Document_Rec doc = Read_List_Document(
      "#SHOWGRAFIC\n 1 0 0\n Ansicht\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"
      " 1  0.000000 0.000000 1.000000 1.000000\n"
      " 18 3 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 \n"
      "18 4\n1.00 1.00  2.00 1.00  2.00 2.00  1.00 2.00\n"
      " 9 1.000000 2.000000 1.000000 2.000000 210 «Tragfähigkeit»\n"
      " 38 2 0.1 0.1 0\n 38 0   0\n 27 0.0 0.0 %FONT%\\Pfeil\n 34 1.0 1.0 Global_Node_Mask\n"
      "50 171 12 36\n 30\n 52\n 31\n 53\n -1\n"_cp);
  EXPECT_TRUE(doc.warnings.empty()) << Warnings_Text(doc.warnings);
  ASSERT_EQ(doc.pictures.size(), 1u);
  const auto& p = doc.pictures[0];
  ASSERT_EQ(p.titles[0].size(), 1u);
  EXPECT_EQ(p.mode, -1);
  EXPECT_DOUBLE_EQ(p.y1, 26.0);
  ASSERT_EQ(p.records.size(), 13u);
  EXPECT_EQ(p.records[1].numbers.size(), 7u);
  EXPECT_EQ(p.records[2].numbers.size(), 9u);   // the points stood on the next line
  EXPECT_EQ(p.records[3].text, "Tragfähigkeit"_cp);
  EXPECT_EQ(p.records[6].text, "%FONT%\\Pfeil");
  EXPECT_EQ(p.records[7].text, "Global_Node_Mask");

  // The generic head of an embedded-file picture, its file record with the bytes in hex, and
  // the closing "0".
  const List_Document_Rec embedded = Read_List_Document(
      "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n75 4096 0 0 «.png»\n{01abff}\n0\n\n"_cp);
  ASSERT_EQ(embedded.pictures.size(), 1u);
  EXPECT_EQ(embedded.pictures[0].mode, 1);
  EXPECT_TRUE(embedded.pictures[0].records.empty());
  ASSERT_EQ(embedded.warnings.size(), 1u) << Warnings_Text(embedded.warnings);
  EXPECT_NE(embedded.warnings[0].text.find("embedded file pictures other than PNG are not shown"), std::string::npos);

  // A PNG's bytes are kept with the record's point; a named file and bad digits are not.
  const std::string png_hex = "89504e470d0a1a0a0000000d49484452";  // signature and header start
  struct Case { std::string record; std::size_t records; std::string warning; };
  const Case cases[] = {
      {"75 4112 2 3 300 \xAE.png\xAF\n{" + png_hex + "}\n", 1, ""},
      {"75 0 2 3 \xAE" "bild.png\xAF\n", 0, "named by a file"},
      {"75 4096 2 3 \xAE.png\xAF\n{" + png_hex + "zz}\n", 0, "bad or too many bytes"},
  };
  for (const Case& c : cases) {
    const List_Document_Rec d = Read_List_Document("\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n" + c.record + "0\n\n");
    ASSERT_EQ(d.pictures.size(), 1u) << c.record;
    ASSERT_EQ(d.pictures[0].records.size(), c.records) << c.record << Warnings_Text(d.warnings);
    if (c.records == 1) {
      EXPECT_EQ(d.pictures[0].records[0].text.size(), 16u);
      EXPECT_EQ(d.pictures[0].records[0].numbers, (std::vector<double>{2, 3}));
      EXPECT_TRUE(d.warnings.empty()) << Warnings_Text(d.warnings);
    } else {
      ASSERT_EQ(d.warnings.size(), 1u) << c.record;
      EXPECT_NE(d.warnings[0].text.find(c.warning), std::string::npos) << d.warnings[0].text;
    }
  }
}

TEST(List_Reader, Bad_Input_Is_Read_As_Far_As_It_Goes_With_The_Line_Named) {
  struct Case { std::string list; int line; std::string warning; List_Item_Kind kept; };
  const Case cases[] = {
      {" ok\n#FOO 1\n", 2, "unknown record", List_Item_Kind::Text_Line},
      {"\n#SHOWPARA\n0x0\n4\n-1\n abc\n", 6, "ends inside a paragraph", List_Item_Kind::Text_Line},
      {"\n#SHOWPARA\n0x0\n", 3, "ends inside", List_Item_Kind::Text_Line},
      {"\n#SHOWPARA\n0x20\n4\n2 1\n-1\n abc\n#END_OF_TEXT\n0x0\n-1\n", 5, "too few numbers", List_Item_Kind::Text_Line},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1 0.0 0.0 1.0\n 1 0 0 1 1\n -1\n", 6,
       "record 1 with too few numbers", List_Item_Kind::Picture},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 18 5 0 0 1 1\n -1\n", 6, "record 18 with too few", List_Item_Kind::Picture},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 18 999999999999\n -1\n", 6, "record 18 with too few", List_Item_Kind::Picture},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 2 0.5 0.5 ohne Klammern\n -1\n", 6, "without its", List_Item_Kind::Picture},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 77 1 2\n -1\n", 6, "unknown picture record 77", List_Item_Kind::Picture},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n", 6, "ends inside a picture", List_Item_Kind::Picture},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n", 7, "not ended by -1", List_Item_Kind::Table},
      {"#SHOWGRAFIC\n 0 0 0\n", 2, "ends inside a picture", List_Item_Kind::Picture},
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n", 4, "ends inside a table", List_Item_Kind::Table},
      {"#SETYPOS\n", 1, "too few numbers", List_Item_Kind::Text_Line},
  };
  for (const auto& c : cases) {
    const List_Document_Rec doc = Read_List_Document(c.list);
    EXPECT_TRUE(Has_Warning(doc.warnings, c.line, c.warning)) << c.list << "\n" << Warnings_Text(doc.warnings);
    if (c.kept != List_Item_Kind::Text_Line || c.list.find(" abc") != std::string::npos || c.list.find(" ok") != std::string::npos) {
      EXPECT_FALSE(Items_Of(doc, c.kept).empty()) << c.list;
    }
  }
  // What follows a bad picture record is still read.
  const List_Document_Rec doc = Read_List_Document(cases[4].list);
  ASSERT_EQ(doc.pictures.size(), 1u);
  EXPECT_EQ(doc.pictures[0].records.size(), 1u);
}

TEST(List_Reader, Any_Prefix_And_Any_Noise_Is_Read_Without_Harm) {
  const std::string list = File_Text(Fixture_Path("written_by_formats.OLI"));
  ASSERT_FALSE(list.empty());
  for (std::size_t n = 0; n <= list.size(); ++n) Read_List_Document(std::string_view(list).substr(0, n));
  std::mt19937 random(12345);
  const std::string alphabet = "#SHOWPARATBLEGRFIC_0123456789x. -\n\xCE{}C\xAE\xAF";
  for (int round = 0; round < 300; ++round) {
    std::string noise = list;
    for (int k = 0; k < 40; ++k) noise[random() % noise.size()] = alphabet[random() % alphabet.size()];
    const List_Document_Rec doc = Read_List_Document(noise);
    EXPECT_LE(static_cast<int>(doc.warnings.size()), List_Warning_Limit + 1);
  }
}

}  // namespace
