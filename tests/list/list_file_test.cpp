#include "list/list_file.h"

#include <gtest/gtest.h>

#include "fixtures/file_size_limit.h"
#include "fixtures/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/list_test_support.h"

namespace {

namespace fs = std::filesystem;

// A position folder of its own with the component P1 and file number 3; EXEC points into it.
class ListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp_.Path();
    Set_Component_Base_Path((root / "P1").c_str());
    std::snprintf(List_File_Name, sizeof List_File_Name, "_03.OLI");
    setenv("EXEC", (root / "bin").c_str(), 1);
    unsetenv("JX_APPLICATION_NUMBER");
    Reset_List_Stream_For_Test();
  }
  void TearDown() override {
    unsetenv("EXEC");
    unsetenv("JX_APPLICATION_NUMBER");
  }
  std::string Open_And_Close(const char* number, const char* title, int no_page_break = 1) {
    FILE* list = Open_List_File(number, title, no_page_break, 6.0, 0);
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return "";
    Close_List_File(list);
    return File_Text(root / "P1_03.OLI");
  }
  Temp_Folder temp_;
  fs::path root;
};

TEST_F(ListFileTest, ContentsEntryWithNumberAndTitle) {
  struct Case {
    const char* number;
    const char* title;
    std::string line;
  };
  const Case cases[] = {
      {"12", "Stütze"_cp, " POS. 12: Stütze"_cp},
      {"", "Stütze"_cp, " Stütze"_cp},
      {"12", "", " POS. 12"},
      {"", "", ""},
      {"7", "100% %s", " POS. 7: 100% %s"},
  };
  for (const Case& c : cases) {
    const std::string text = Open_And_Close(c.number, c.title);
    EXPECT_NE(text.find("#CONTENTS\n" + c.line + "\n"), std::string::npos) << c.line;
  }
}

TEST_F(ListFileTest, HeadWithoutPageBreakOrVersionFile) {
  const std::string text = Open_And_Close("12", "Riegel");
  EXPECT_EQ(text, "#RESERVE 6\n#CONTENTS\n POS. 12: Riegel\n");
}

TEST_F(ListFileTest, PageBreakIsATextLineOfItsOwnParagraph) {
  const std::string text = Open_And_Close("12", "Riegel", 0);
  EXPECT_EQ(text.rfind("\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n#RESERVE 6\n", 0), 0u) << text;
}

TEST_F(ListFileTest, TitleLineFromTheVersionFileWithTheVariantLetters) {
  fs::create_directories(root / "bin" / "JX-EC353");
  std::ofstream(root / "bin" / "JX-EC353" / "VERSION") << "JX-EC3??  Version 1.0 vom 01.12.26\n";
  const std::string text = Open_And_Close("12", "Riegel");
  EXPECT_NE(text.find("#STOREYPOS 1\n#SETMARGINS 1 13 0\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SJX-EC3UA  Version 1.0 vom 01.12.26\n"
                      "#END_OF_TEXT\n#RESTOREYPOS 1\n#SETMARGINS 1 0 0\n"_cp),
            std::string::npos)
      << text;

  setenv("JX_APPLICATION_NUMBER", "165", 1);  // its own folder, which has no version file
  EXPECT_EQ(Open_And_Close("12", "Riegel").find("#SHOWTABLE"), std::string::npos);
}

TEST_F(ListFileTest, ListThatCannotBeOpenedGivesNoStream) {
  Set_Component_Base_Path((root / "missing" / "P1").c_str());
  EXPECT_EQ(Open_List_File("1", "x", 1, 6.0, 0), nullptr);
  EXPECT_EQ(Close_List_File(nullptr), 0);
}

TEST(ListApplicationCodes, LettersAndFolderNumbers) {
  struct Case {
    const char* application;
    const char* letters;
    const char* folder;
  };
  const Case cases[] = {{"153", "UA", "53"}, {"154", "UB", "54"}, {"161", "UC", "61"},
                        {"165", "UD", "65"}, {"166", "UE", "66"}, {"149", "??", "??"}};
  for (const Case& c : cases) {
    setenv("JX_APPLICATION_NUMBER", c.application, 1);
    char letters[2], folder[2];
    EXPECT_EQ(std::string(Get_Application_Code_Letters(letters), 2), c.letters);
    EXPECT_EQ(std::string(Get_Application_Folder_Number(folder), 2), c.folder);
  }
  unsetenv("JX_APPLICATION_NUMBER");
}

TEST(ListCells, UtilisationRatioAndExtremeValueCells) {
  const std::string red = Get_Red_Colour_Tag();
  const std::string reset = Get_Colour_Reset_Tag();
  struct Case {
    void (*cell)(FILE*, double, double);
    double a, b;
    std::string out;
  };
  const Case cases[] = {
      {Print_Utilisation_Cell, 0.95, 0.95, " ╬u  0.950╬r"_cp},
      {Print_Utilisation_Cell, 0.95, 1.2, " " + red + "  1.200" + reset},
      {Print_Utilisation_Cell, 1.2, 1.2, " " + red + "╬u  1.200╬r"_cp + reset},
      {Print_Utilisation_Cell, 0.95, 0.0, "   ---  "},
      {Print_Utilisation_Cell, 0.95, -0.5, red + "  Fehler" + reset},
      {Print_Utilisation_Cell, -2.0, 1.5, "   1.500"},
      {Print_Ratio_Cell, 0.5, 0.5, " ╬u   0.50╬r"_cp},
      {Print_Ratio_Cell, 0.5, 1.5, "    1.50"},
      {Print_Ratio_Cell, 0.5, 0.00005, "    --- "},
  };
  for (const Case& c : cases) {
    List_Capture list;
    c.cell(list.stream(), c.a, c.b);
    EXPECT_EQ(list.text(), c.out) << c.a << " " << c.b;
  }
  List_Capture list;
  Print_Extreme_Value_Cell(list.stream(), 1.0, 2.0, 2.0);
  Print_Extreme_Value_Cell(list.stream(), 1.0, 2.0, 3.0);
  Print_Extreme_Value_Cell_3(list.stream(), 1.0, 2.0, 1.00005);
  Print_Value_8_1(list.stream(), 12.34);
  Print_Value_4_1(list.stream(), 2.25);
  Print_Value_9_2(list.stream(), -1.005);
  EXPECT_EQ(list.text(), " ╬u    2.00╬r     3.00 ╬u   1.000╬r     12.3  2.2     -1.00"_cp);
  Print_Utilisation_Cell(nullptr, 1.0, 1.0);
}

TEST(ListRunOnItems, SeparatorsAndLiteralText) {
  Reset_List_Stream_For_Test();
  List_Capture list;
  const char* items[] = {"a", "b", "c", "d", "e", "f", "100%d"};
  for (int i = 0; i < 7; ++i) Print_List_Item_Separated(list.stream(), i, 3, items[i]);
  Print_List_Item_Separated(list.stream(), 7, 3, "");
  End_List_Paragraph(list.stream());
  EXPECT_NE(list.text().find(" a;  b;  c\n d;  e;  f\n 100%d\n#END_OF_TEXT"), std::string::npos) << list.text();

  Reset_List_Stream_For_Test();
  List_Capture defaults;
  for (int i = 0; i < 4; ++i) Print_List_Item_Separated(defaults.stream(), i, 0, "x");
  End_List_Paragraph(defaults.stream());
  EXPECT_NE(defaults.text().find(" x;  x;  x\n x\n"), std::string::npos);
}

TEST(ListPictureInclude, SymbolBlockAndItsLimits) {
  List_Capture list;
  Print_Picture_Include(list.stream(), "schraube", 2.0, 1.5);
  EXPECT_EQ(list.take(),
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 2.000000 0 1.500000\n27 0 1.500000 %FONT%\\schraube.ocm\n-1\n");
  Print_Picture_Include(list.stream(), "x", 0.9, 1.5);
  Print_Picture_Include(list.stream(), "x", 2.0, 0.4);
  Print_Picture_Include(list.stream(), "", 2.0, 1.5);
  Print_Picture_Include(list.stream(), nullptr, 2.0, 1.5);
  EXPECT_EQ(list.take(), "");
}

TEST(ListTextFiles, CopyAndFolderOfAPath) {
  Temp_Folder temp;
  const fs::path root = temp.Path();
  std::ofstream(root / "a.txt", std::ios::binary) << "Zeile 1\r\nZeile 2 \xE1\n";
  EXPECT_EQ(Copy_Text_File((root / "a.txt").c_str(), (root / "b.txt").c_str()), 0);
  EXPECT_EQ(File_Text(root / "b.txt"), "Zeile 1\r\nZeile 2 \xE1\n");
  EXPECT_EQ(Copy_Text_File((root / "none.txt").c_str(), (root / "c.txt").c_str()), 1);
  EXPECT_FALSE(fs::exists(root / "c.txt"));
  EXPECT_EQ(Copy_Text_File((root / "a.txt").c_str(), (root / "no" / "c.txt").c_str()), 1);

  EXPECT_STREQ(Get_Path_Folder((root / "a.txt").c_str()), (root.string() + "/").c_str());
  EXPECT_STREQ(Get_Path_Folder(nullptr), "");
  const std::string relative = Get_Path_Folder("sub\\x.txt");
  EXPECT_EQ(relative, fs::current_path().string() + "/sub/");
}

// The plot file of the list's drawing is published with the list: not before it, and not at
// all when the list fails (here cut by a full disk), the old list and plot file then byte for
// byte as they were.
TEST_F(ListFileTest, ThePlotFileIsPublishedWithItsListOrNotAtAll) {
  const std::string old_list = " the list of an earlier run\n";
  const std::string old_plot = "vomr-DrevLin (1.0)A\nthe elevation of an earlier run\n";
  const std::string plot = (root / "P10001.SPF").string();
  auto begin_plot = [&](FILE* list) {
    FILE* stream = nullptr;
    const int save = Begin_Atomic_Save(plot.c_str(), &stream);
    EXPECT_GE(save, 0);
    std::fputs("vomr-DrevLin (1.0)A\nnew\n", stream);
    EXPECT_EQ(std::fclose(stream), 0);
    EXPECT_EQ(Mark_Atomic_Save_Closed(save, 1), 0);
    EXPECT_EQ(Publish_With_List(list, save), 0);
  };
  auto files = [&] {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(root)) n += entry.is_regular_file();
    return n;
  };
  {
    SCOPED_TRACE("a list written whole");
    std::ofstream(root / "P1_03.OLI") << old_list;
    std::ofstream(root / "P10001.SPF") << old_plot;
    FILE* list = Open_List_File("1", "Riegel", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    begin_plot(list);
    EXPECT_EQ(File_Text(root / "P10001.SPF"), old_plot);
    EXPECT_EQ(files(), 4);
    EXPECT_EQ(Close_List_File(list), 0);
    EXPECT_EQ(File_Text(root / "P10001.SPF"), "vomr-DrevLin (1.0)A\nnew\n");
    EXPECT_NE(File_Text(root / "P1_03.OLI").find("#CONTENTS"), std::string::npos);
    EXPECT_EQ(files(), 2);
  }
  {
    SCOPED_TRACE("a list cut by a full disk");
    std::ofstream(root / "P1_03.OLI") << old_list;
    std::ofstream(root / "P10001.SPF") << old_plot;
    FILE* list = Open_List_File("1", "Riegel", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    begin_plot(list);
    int closed = 0;
    {
      File_Size_Limit limit(4096);
      ASSERT_TRUE(limit.Set());
      for (int i = 0; i < 2000; ++i) Print_List_Text(list, "Zeile %d des Nachweises\n", i);
      closed = Close_List_File(list);
    }
    EXPECT_EQ(closed, EOF);
    EXPECT_EQ(File_Text(root / "P1_03.OLI"), old_list);
    EXPECT_EQ(File_Text(root / "P10001.SPF"), old_plot);
    EXPECT_EQ(files(), 2);
  }
  {
    SCOPED_TRACE("a list given up for want of memory");
    FILE* list = Open_List_File("1", "Riegel", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    begin_plot(list);
    Discard_Open_Lists();
    EXPECT_EQ(File_Text(root / "P1_03.OLI"), old_list);
    EXPECT_EQ(File_Text(root / "P10001.SPF"), old_plot);
    EXPECT_EQ(files(), 2);
  }
  {
    SCOPED_TRACE("a drawing into a stream that is no list");
    FILE* other = std::tmpfile();
    begin_plot(other);
    std::fclose(other);
    EXPECT_EQ(File_Text(root / "P10001.SPF"), "vomr-DrevLin (1.0)A\nnew\n");
  }
}

// A copy replaces its destination whole: cut by a full disk, the old copy stays byte for byte.
TEST(ListTextFiles, ACopyCutByAFullDiskKeepsTheOldCopy) {
  Temp_Folder temp;
  const fs::path root = temp.Path();
  std::string big;
  while (big.size() < 65800) big += "KWQ-Export-Bauteil: Riegel R1 (letzte Aktion: Berechnung)\n";
  big.resize(65800);
  std::ofstream(root / "P1_01.EXP", std::ios::binary) << big;
  std::ofstream(root / "P1_01_TMP.EXP", std::ios::binary) << "the backup before\n";
  int copied = 0;
  {
    File_Size_Limit limit(32768);
    ASSERT_TRUE(limit.Set());
    copied = Copy_Text_File((root / "P1_01.EXP").c_str(), (root / "P1_01_TMP.EXP").c_str());
  }
  EXPECT_EQ(copied, 1);
  EXPECT_EQ(File_Text(root / "P1_01_TMP.EXP"), "the backup before\n");
  EXPECT_EQ(File_Text(root / "P1_01.EXP"), big);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(root)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
}

}  // namespace
