#include "list/list_support.h"

#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "list/list_file.h"
#include "foundation/program_globals.h"
#include "list/list_test_support.h"

namespace {

namespace fs = std::filesystem;

class PositionTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp_.Path();
  }
  int Read(const std::string& content) {
    std::ofstream(root / "P1_03.TXT", std::ios::binary) << content;
    return Read_Position_Title_Text_File((root / "P1_03.TXT").c_str());
  }
  Temp_Folder temp_;
  fs::path root;
};

TEST_F(PositionTitleTest, NumberAndTitleFromTheirLines) {
  struct Case {
    std::string content;
    int result;
    std::string number, title;
  };
  const Case cases[] = {
      {"x\n12\nRiegel\n", 0, "12", "Riegel"},
      {"x\r\n12\r\nRiegel\r\n", 0, "12", "Riegel"},
      {"7a:Stütze links\n"_cp, 0, "7a", "Stütze links"_cp},
      {"ohne Doppelpunkt\n", 0, "ohne D", ""},
      {"x\n1234567890\n" + std::string(80, 't') + "\n", 0, "123456", std::string(50, 't')},
      // A number line longer than its field is cut; the title is still the next line.
      {"x\n123456789012345\nTitel\n", 0, "123456", "Titel"},
      {"x\n12\n", 1, "12", ""},
      {"", 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(Read(c.content), c.result);
    EXPECT_EQ(std::string(Position_Number), c.number);
    EXPECT_EQ(std::string(Position_Title), c.title);
  }
}

TEST_F(PositionTitleTest, MissingFileLeavesBothEmpty) {
  Read("x\n12\nRiegel\n");
  EXPECT_EQ(Read_Position_Title_Text_File((root / "none.TXT").c_str()), 1);
  EXPECT_STREQ(Position_Number, "");
  EXPECT_STREQ(Position_Title, "");
}

TEST_F(PositionTitleTest, FileNameIsFourCharactersOfTheComponentAndTheSuffix) {
  const fs::path previous = fs::current_path();
  fs::current_path(root);
  std::snprintf(Position_Text_File_Name, sizeof Position_Text_File_Name, "_03.TXT");
  std::ofstream("B001_03.TXT") << "x\n1\nlang\n";
  std::ofstream("P1_03.TXT") << "x\n2\nkurz\n";
  EXPECT_EQ(Read_Position_Title_File("B001XYZ"), 0);
  EXPECT_STREQ(Position_Title, "lang");
  EXPECT_EQ(Read_Position_Title_File("P1"), 0);
  EXPECT_STREQ(Position_Title, "kurz");
  fs::current_path(previous);
}

TEST(ListGuillemetText, ReadsOneFieldOfAtMost100Characters) {
  List_Capture file;
  std::fprintf(file.stream(), "  \xAE" "Deutschland\xAF \xAE%s\xAF \xAE\xAF", std::string(120, 'y').c_str());
  std::rewind(file.stream());
  char buffer[101];
  EXPECT_EQ(Read_Guillemet_Text(file.stream(), buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Deutschland");
  EXPECT_EQ(Read_Guillemet_Text(file.stream(), buffer, sizeof buffer), 0);  // 120 characters: the first 100
  EXPECT_EQ(std::string(buffer), std::string(100, 'y'));
  EXPECT_EQ(Read_Guillemet_Text(nullptr, buffer, sizeof buffer), 1);

  // A buffer of 8 bytes takes 7 characters.
  List_Capture small;
  std::fprintf(small.stream(), " \xAE" "Deutschland\xAF");
  std::rewind(small.stream());
  char eight[8];
  EXPECT_EQ(Read_Guillemet_Text(small.stream(), eight, sizeof eight), 0);  // cut to the buffer, as at 100
  EXPECT_STREQ(eight, "Deutsch");
  EXPECT_EQ(Read_Guillemet_Text(small.stream(), eight, 1), 1);

  List_Capture out;
  EXPECT_EQ(Write_Guillemet_Text(out.stream(), "a b"), 0);
  EXPECT_EQ(Write_Guillemet_Text(out.stream(), nullptr), 1);
  EXPECT_EQ(out.text(), "\xAE" "a b\xAF\n");
}

class ErrorListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp_.Path();
    Set_Component_Base_Path((root / "P1").c_str());
    Reset_List_Stream_For_Test();
  }
  Temp_Folder temp_;
  fs::path root;
};

TEST_F(ErrorListTest, LinesAreCopiedIntoTheListAsATable) {
  FILE* errors = Open_Error_List_File("_03.ERR");
  ASSERT_NE(errors, nullptr);
  EXPECT_EQ(Print_Error_List_Line(errors, 103, "Blech zu dünn"_cp), 103);
  EXPECT_EQ(Print_Error_List_Line(nullptr, 7, "x"), 7);
  Print_Error_List_Line(errors, 0, std::string(250, 'L').c_str());
  List_Capture list;
  EXPECT_EQ(Print_Error_List_Block(list.stream(), errors), 0);
  EXPECT_EQ(list.text(), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"
                         "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu dünn\n "_cp +
                             std::string(250, 'L') + "\n#END_OF_TEXT\n");
  EXPECT_EQ(Copy_Error_List(list.stream(), nullptr), 1);
  EXPECT_EQ(Print_Error_List_Block(nullptr, errors), 1);
  std::fclose(errors);
}

TEST_F(ErrorListTest, PlainListFileHead) {
  std::snprintf(List_File_Name, sizeof List_File_Name, "_03.OLI");
  std::ofstream(root / "P1_03.OLI") << "the list of an earlier run\n";
  FILE* list = Open_List_File_Plain("12", "Riegel", 0);
  ASSERT_NE(list, nullptr);
  // The old list stays until the new one is whole.
  EXPECT_EQ(File_Text(root / "P1_03.OLI"), "the list of an earlier run\n");
  ASSERT_EQ(Close_List_File(list), 0);
  const std::string text = File_Text(root / "P1_03.OLI");
  EXPECT_EQ(text, "#NEWPAGE\n#SETFLAGS 896\n#SETLAYOUT 4115\n#CONTENTS\n POS. 12: Riegel\n");
  // A link at the list's name is replaced, never written through: the file behind it stays.
  std::filesystem::remove(root / "P1_03.OLI");
  std::ofstream(root / "P1_03.INP") << "Eingabe\n";
  std::filesystem::create_symlink("P1_03.INP", root / "P1_03.OLI");
  list = Open_List_File_Plain("12", "Riegel", 0);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Close_List_File(list), 0);
  EXPECT_EQ(File_Text(root / "P1_03.INP"), "Eingabe\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(root / "P1_03.OLI")));
}

TEST(ListErrorBoxes, ReturnTheirCodes) {
  EXPECT_EQ(Show_Read_Error(), 101);
  EXPECT_EQ(Show_Write_Error(), 102);
  EXPECT_EQ(Show_Data_Error(), 103);
}

}  // namespace
