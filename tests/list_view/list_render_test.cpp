// Rendering lists to PDF, checked with the poppler tools: text, outline, pages and positions.
#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

constexpr double Cm = 72.0 / 2.54;

class List_Render : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_FALSE(folder_.Path().empty());
  }
  // Renders the list text; returns the PDF path.
  std::string Render(const std::string& list, List_View_Result_Rec* result = nullptr) {
    std::string name(1, 'L');
    name += std::to_string(++count_);
    name += ".OLI";
    const std::string path = folder_.File(name);
    Write_File(path, list);
    List_View_Result_Rec local;
    if (!result) result = &local;
    EXPECT_EQ(Render_List_File_To_Pdf(path, List_Pdf_Path(path), result), 0) << result->error;
    return List_Pdf_Path(path);
  }
  Temp_Folder folder_;
  int count_ = 0;
};

TEST_F(List_Render, A_List_Written_By_The_Formats_Reads_Back_From_The_Pdf) {
  List_View_Result_Rec result;
  const std::string pdf = Render(File_Text(Fixture_Path("written_by_formats.OLI")), &result);
  EXPECT_TRUE(result.warnings.empty()) << Warnings_Text(result.warnings);
  EXPECT_EQ(result.pages, 1);
  EXPECT_EQ(Pdf_Pages(pdf), 1);
  const std::string info = Pdf_Info(pdf);
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("POS. 12: Stütze links"), std::string::npos) << info;
  const std::string text = Pdf_Text(pdf);
  for (const char* part : {"1. Eingabe", "1.1. Werkstoffe", "1.1.1. Schrauben", "2. Ergebnisse",
                           "Tragfähigkeit der Schweißnähte am Stützenfuß: Größe ≤ 1,0 ok", "γM0",
                           "⌀ 20 mm", "Kopfplatte", "300", "Nachweis erbracht", "Seite 1"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(Pdf_Outline(pdf), "1. Eingabe\n  1.1. Werkstoffe\n    1.1.1. Schrauben\n2. Ergebnisse\n");
}

TEST_F(List_Render, Page_Breaks_Keep_Pictures_And_Table_Rows_Whole) {
  // A page break request at the very start makes no empty page; the next one starts page 2.
  std::string list = Paragraph("#NEWPAGE") + "#CONTENTS\n POS. 3: Riegel\n" + Paragraph("erste Seite") +
                     Paragraph("#NEWPAGE") + Paragraph("zweite Seite");
  const std::string two = Render(list);
  EXPECT_EQ(Pdf_Pages(two), 2);
  EXPECT_NE(Pdf_Text(two, 2).find("zweite Seite"), std::string::npos);
  EXPECT_NE(Pdf_Text(two, 2).find("POS. 3: Riegel"), std::string::npos);
  EXPECT_NE(Pdf_Text(two, 2).find("Seite 2 von 2"), std::string::npos);

  // 65 lines leave too little room for a picture 5 cm high: it moves to page 2 as a whole.
  std::string lines;
  for (int i = 1; i <= 65; ++i) lines += "Zeile" + std::to_string(i) + (i < 65 ? "\n" : "");
  const std::string picture =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
      " 9 1.0 4.8 1.0 4.8 226 «Oben»\n 9 1.0 0.2 1.0 0.2 202 «Unten»\n 1  0 0 10 5\n -1\n"_cp;
  const std::string kept = Render(Paragraph(lines) + picture);
  const auto top = Pdf_Word_Boxes(kept, "Oben"), bottom = Pdf_Word_Boxes(kept, "Unten");
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(top[0].page, 2);
  EXPECT_EQ(bottom[0].page, 2);
  EXPECT_EQ(Pdf_Word_Boxes(kept, "Zeile65")[0].page, 1);
  EXPECT_LT(top[0].y, bottom[0].y);

  // A long table continues on the next pages with its head repeated; every row once.
  std::string table = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n   Nr   Wert\n    -     kN\n";
  for (int i = 1; i <= 150; ++i) table += "  " + std::to_string(1000 + i) + "  " + std::to_string(i) + ".5\n";
  table += "#END_OF_TEXT\n";
  const std::string long_table = Render(table);
  const int pages = Pdf_Pages(long_table);
  EXPECT_GE(pages, 2);
  EXPECT_EQ(Pdf_Word_Boxes(long_table, "Nr").size(), static_cast<std::size_t>(pages));
  for (int i = 1; i <= 150; ++i)
    EXPECT_EQ(Pdf_Word_Boxes(long_table, std::to_string(1000 + i)).size(), 1u) << i;
}

// A table's cells are monospaced; raised and lowered characters are drawn smaller. The room
// they leave stands after their word: the word after "S_j,ini U_j" (six and two cells) starts at
// cell 11 as the one after "Saaaaa Ua" does, the one after "MN/m²" at cell 7 as after "MN/m2";
// and "MN/m²" copied from the page is one word.
TEST_F(List_Render, Table_Cells_After_Raised_And_Lowered_Runs_Stay_In_Their_Columns) {
  const std::string pdf = Render(
      "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 30.000000\n"
      " S╬\\j,ini╬r U╬\\j╬r X1\n Saaaaa Ua X2\n MN/m╬/2╬r X3\n MN/m2 X4\n#END_OF_TEXT\n"_cp);
  const auto x = [&](const char* word) {
    const auto box = Pdf_Word_Boxes(pdf, word);
    EXPECT_EQ(box.size(), 1u) << word;
    return box.empty() ? 0.0 : box[0].x;
  };
  EXPECT_NEAR(x("X1"), x("X2"), 0.3);
  EXPECT_NEAR(x("X3"), x("X4"), 0.3);
  const std::string text = Pdf_Text(pdf);
  EXPECT_NE(text.find("MN/m2 X3"), std::string::npos) << text;
}

// The first y of the extents is the picture's bottom edge, the second its top, whichever is
// larger: drawings with y growing upwards pass (y_min, y_max), those with y growing downwards
// (the joint drawings, the sections) pass (y_max, y_min). A text near y = 4.5 and a line at
// y = 0.5 in a picture 5 cm high tell the two edges apart.
TEST_F(List_Render, Pictures_Put_Their_First_Y_At_The_Bottom) {
  struct Case {
    const char* what;
    const char* extents;
    bool text_above_line;
  } cases[] = {
      {"y upwards", "0.000000 10.000000 0.000000 5.000000", true},
      {"y downwards", "0.000000 10.000000 5.000000 0.000000", false},
  };
  for (const Case& c : cases) {
    const std::string picture = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + std::string(c.extents) +
                                "\n 9 1.0 4.5 1.0 4.5 201 \xAEOben\xAF\n 9 1.0 0.5 1.0 0.5 201 \xAEUnten\xAF\n -1\n";
    const std::string pdf = Render(Paragraph("Vorher") + picture + Paragraph("Nachher"));
    const auto before = Pdf_Word_Boxes(pdf, "Vorher"), after = Pdf_Word_Boxes(pdf, "Nachher");
    const auto high = Pdf_Word_Boxes(pdf, "Oben"), low = Pdf_Word_Boxes(pdf, "Unten");
    ASSERT_TRUE(before.size() == 1 && after.size() == 1 && high.size() == 1 && low.size() == 1) << c.what;
    // PDF y grows downwards: 4 cm between the two texts, both inside the picture's 5 cm.
    const double gap = (c.text_above_line ? low[0].y - high[0].y : high[0].y - low[0].y);
    EXPECT_NEAR(gap, 4.0 * Cm, 1.0) << c.what;
    EXPECT_GT(std::min(high[0].y, low[0].y), before[0].y) << c.what;
    EXPECT_LT(std::max(high[0].y, low[0].y), after[0].y) << c.what;
  }
}

TEST_F(List_Render, Margins_Positions_And_Reserved_Space_Place_The_Text) {
  // Beside a picture: keep the top, draw, return to the top with a left margin, then go
  // below both.
  const std::string list =
      "#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 7 0 4\n 9 0.5 3.5 0.5 3.5 202 «Bild»\n-1\n\n"
      "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n"_cp + Paragraph("Daneben") +
      "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n" + Paragraph("Darunter") +
      "#STOREYPOS 2\n" + Paragraph("Gemerkt") + "#RESTOREYPOS 2\n#SETMARGINS 1 13 0\n" + Paragraph("Rechts");
  const std::string pdf = Render(list);
  const auto picture = Pdf_Word_Boxes(pdf, "Bild"), beside = Pdf_Word_Boxes(pdf, "Daneben"),
             below = Pdf_Word_Boxes(pdf, "Darunter"), kept = Pdf_Word_Boxes(pdf, "Gemerkt"),
             right = Pdf_Word_Boxes(pdf, "Rechts");
  ASSERT_EQ(picture.size(), 1u);
  ASSERT_EQ(beside.size(), 1u);
  ASSERT_EQ(below.size(), 1u);
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_NEAR(beside[0].x, 2.0 * Cm + 8.5 * Cm, 1.0);
  EXPECT_LT(beside[0].y, picture[0].y);             // at the picture's top, not below it
  EXPECT_GT(below[0].y, picture[0].y + 0.4 * Cm);   // below the 4 cm picture
  EXPECT_NEAR(below[0].x, 2.0 * Cm, 1.0);
  EXPECT_NEAR(right[0].y, kept[0].y, 0.5);          // back on the stored line
  EXPECT_NEAR(right[0].x, 2.0 * Cm + 13.0 * Cm, 1.0);

  // Margins kept and given back: the text after the pop stands at the margin before the push.
  const std::string pushed = Render("#SETMARGINS 1 3 0\n#PUSHMARGINS\n#SETMARGINS 1 9 0\n" + Paragraph("Innen") +
                                    "#POPMARGINS 1048576\n" + Paragraph("Zurueck") + "#POPMARGINS 0\n" +
                                    Paragraph("Weiter"));
  EXPECT_NEAR(Pdf_Word_Boxes(pushed, "Innen")[0].x, 2.0 * Cm + 9.0 * Cm, 1.0);
  EXPECT_NEAR(Pdf_Word_Boxes(pushed, "Zurueck")[0].x, 2.0 * Cm + 3.0 * Cm, 1.0);
  EXPECT_NEAR(Pdf_Word_Boxes(pushed, "Weiter")[0].x, 2.0 * Cm + 3.0 * Cm, 1.0);  // nothing left to pop

  // Reserved space that does not fit starts a new page.
  std::string lines;
  for (int i = 1; i <= 62; ++i) lines += "z\n";
  const std::string reserved = Render(Paragraph(lines + "letzte") + "#RESERVE 3\n" + Paragraph("Kopf"));
  EXPECT_EQ(Pdf_Word_Boxes(reserved, "letzte")[0].page, 1);
  EXPECT_EQ(Pdf_Word_Boxes(reserved, "Kopf")[0].page, 2);
}

TEST_F(List_Render, Long_Lines_Stay_Inside_The_Text_Area) {
  // A paragraph line of 60 words wraps; a table row of 240 characters shrinks its table.
  std::string words, row = " ";
  for (int i = 1; i <= 60; ++i) words += "Wort" + std::to_string(i) + " ";
  for (int i = 1; i <= 24; ++i) row += "Spalte" + std::to_string(100 + i) + " ";
  const std::string pdf = Render(Paragraph(words) + "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + row + "\n#END_OF_TEXT\n");
  const double right = 19.0 * Cm + 1.0;
  for (const std::string last : {"Wort60", "Spalte124"}) {
    const auto box = Pdf_Word_Boxes(pdf, last);
    ASSERT_EQ(box.size(), 1u) << last;
    EXPECT_LT(box[0].x_end, right) << last;
  }
  EXPECT_GT(Pdf_Word_Boxes(pdf, "Wort60")[0].y, Pdf_Word_Boxes(pdf, "Wort1")[0].y);   // wrapped
  EXPECT_NEAR(Pdf_Word_Boxes(pdf, "Spalte124")[0].y, Pdf_Word_Boxes(pdf, "Spalte101")[0].y, 0.5);
}

TEST_F(List_Render, Bad_Lists_Render_As_Far_As_They_Go_And_Name_The_Line) {
  const std::string list = Paragraph("vorher ╬{C 1 230 0 0 rot ohne Ende\nnachher"_cp) + "#WHAT\n" +
                           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 2\n 1 0 0 1\n"
                            " 9 1 1 1 1 210 «Bildtext»\n 18 4 0 0 1 0 1 1 0 1 \n 18 9 0 0\n"_cp;
  List_View_Result_Rec result;
  const std::string pdf = Render(list, &result);
  EXPECT_TRUE(Has_Warning(result.warnings, 6, "not closed")) << Warnings_Text(result.warnings);
  EXPECT_TRUE(Has_Warning(result.warnings, 11, "unknown record")) << Warnings_Text(result.warnings);
  EXPECT_TRUE(Has_Warning(result.warnings, 17, "too few numbers")) << Warnings_Text(result.warnings);
  EXPECT_TRUE(Has_Warning(result.warnings, 20, "too few numbers")) << Warnings_Text(result.warnings);
  EXPECT_TRUE(Has_Warning(result.warnings, 20, "ends inside a picture")) << Warnings_Text(result.warnings);
  const std::string text = Pdf_Text(pdf);
  EXPECT_NE(text.find("vorher"), std::string::npos);
  EXPECT_EQ(text.find("rot ohne Ende"), std::string::npos);
  EXPECT_NE(text.find("nachher"), std::string::npos);
  EXPECT_NE(text.find("Bildtext"), std::string::npos);

  // Wild numbers neither crash the renderer nor spoil the PDF.
  const std::string wild = Render(std::string(
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1e300 0 1e-300\n 1 0 0 1 1\n -1\n") +
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 1e200 -1e200 1 1\n 38 2 0 0 0\n 4 1e30\n 13 -5\n 1 0 0 1 1\n"
      " 9 1 1 1 1 99999999999 «x»\n -1\n"_cp +
      std::string("\n#SHOWPARA\n0x460\n4\n2 1e300 2 -1e300\n0x0 1\n2 1e300\n1e300\n-1\n x\ty\n#END_OF_TEXT\n0x0\n-1\n") +
      Paragraph("danach"));
  EXPECT_NE(Pdf_Text(wild).find("danach"), std::string::npos);
}

TEST_F(List_Render, A_List_Of_More_Than_5000_Pages_Ends_With_A_Warning) {
  std::string list;
  for (int i = 0; i < 5003; ++i) {
    std::string text = std::to_string(i);
    text += "\n#NEWPAGE";
    list += Paragraph(text);
  }
  List_View_Result_Rec result;
  const std::string pdf = Render(list, &result);
  EXPECT_EQ(result.pages, 5000);
  EXPECT_EQ(Pdf_Pages(pdf), 5000);
  ASSERT_FALSE(result.warnings.empty());
  EXPECT_NE(result.warnings.back().text.find("5000 pages"), std::string::npos);
}

TEST_F(List_Render, Garbled_Lists_Still_Give_A_Pdf) {
  // The fixture with bytes and numbers replaced at random: every variant renders to a PDF
  // that poppler reads, whatever it says about the lines.
  const std::string list = File_Text(Fixture_Path("written_by_formats.OLI"));
  ASSERT_FALSE(list.empty());
  unsigned state = 2024;
  auto next = [&state] { return state = state * 1103515245u + 12345u; };
  const char* const noise[] = {"1e308", "-1e308", "nan", "inf", "-0", "99999999999", "0x7fffffff", "-1",
                                "\xCE", "\xCE{", "}", "\xAE", "\xAF", "\n", "#SHOWGRAFIC\n", "#SHOWTABLE\n", " 18 ", " 38 "};
  for (int round = 0; round < 25; ++round) {
    std::string garbled = list;
    for (int k = 0; k < 30; ++k) {
      const std::size_t at = (next() >> 8) % garbled.size();
      garbled.replace(at, (next() >> 8) % 4, noise[(next() >> 8) % (sizeof noise / sizeof noise[0])]);
    }
    List_View_Result_Rec result;
    const std::string pdf = Render(garbled, &result);
    EXPECT_GE(Pdf_Pages(pdf), 1) << "round " << round;
  }
}

TEST_F(List_Render, The_List_Is_Never_Changed_Nor_Replaced) {
  const std::string list_text = File_Text(Fixture_Path("written_by_formats.OLI"));
  const std::string list = folder_.File("P1_01.OLI");
  Write_File(list, list_text);
  List_View_Result_Rec result;
  EXPECT_NE(Render_List_File_To_Pdf(list, list, &result), 0);
  EXPECT_FALSE(result.error.empty());
  EXPECT_NE(Render_List_File_To_Pdf(list, folder_.Path() + "/../" + Base_Of(folder_.Path()) + "/P1_01.OLI", &result), 0);
  EXPECT_EQ(Render_List_File_To_Pdf(list, folder_.File("P1_01.pdf"), &result), 0);
  EXPECT_EQ(File_Text(list), list_text);
  // A PDF that cannot be written leaves the old one and no temporary file behind.
  EXPECT_NE(Render_List_File_To_Pdf(list, folder_.File("missing/P1_01.pdf"), &result), 0);
  EXPECT_EQ(Command_Output("ls -A '" + folder_.Path() + "'"), "P1_01.OLI\nP1_01.pdf\n");
}

}  // namespace
