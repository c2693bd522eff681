#include "foundation/component_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fixtures/temp_folder.h"

TEST(ComponentFiles, DirectoryIsDerivedFromTheIdentifier) {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  struct Case {
    const char* id;
    const char* dir;
  };
  const Case cases[] = {
      {"B001", cwd},
      {"D:\\proj\\B001", "D:\\proj"},
      {"D:B001", "D:"},
      {"/work/pos/P1", "/work/pos"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Set_Component_Base_Path(c.id), c.id);
    EXPECT_STREQ(Get_Component_Directory(), c.dir) << c.id;
  }
  EXPECT_STREQ(Set_Component_Base_Path(nullptr), "");
}

TEST(ComponentFiles, NamesThatDoNotFitAreRefused) {
  Set_Component_Base_Path("ABCDEFGH");
  char buf[10];
  EXPECT_EQ(Make_Component_File_Name(buf, "_01.INP", sizeof buf), nullptr);
  EXPECT_STREQ(buf, "ABCDEFGH_");
  char big[32];
  EXPECT_EQ(Make_Component_File_Name(big, "_01.INP", sizeof big), big);
  EXPECT_STREQ(big, "ABCDEFGH_01.INP");
  EXPECT_EQ(Make_Component_File_Name(nullptr, "_01.INP", 10), nullptr);

  const std::string id(300, 'P');
  EXPECT_EQ(std::strlen(Set_Component_Base_Path(id.c_str())), 260u);
  EXPECT_NE(Get_Component_File_Name(nullptr), nullptr);  // exactly 260 characters
  EXPECT_EQ(Get_Component_File_Name("_01.INP"), nullptr);
  EXPECT_EQ(Open_Component_File("_01.INP", "w"), nullptr);
  EXPECT_EQ(Test_Component_File_Exists("_01.INP"), 0);
  EXPECT_EQ(Remove_Component_File("_01.INP"), 0);
  EXPECT_EQ(Copy_Component_File("_01.INP", "_02.INP", 0), 0);
  EXPECT_EQ(Rename_Component_File("_01.INP", "_02.INP"), 0);
  EXPECT_EQ(Remove_Component_Files("_*.INP"), -1);
}

TEST(ComponentFiles, OpenTestCopyRenameRemove) {
  Temp_Folder dir(true);
  Set_Component_Base_Path("P1");
  FILE* f = Open_Component_File("_03.INP", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("joint\n", f);
  std::fclose(f);
  EXPECT_EQ(Test_Component_File_Exists("_03.INP"), 1);
  EXPECT_EQ(Copy_Component_File("_03.INP", "_03.BAK", 0), 1);
  EXPECT_EQ(dir.Read("P1_03.BAK"), "joint\n");
  EXPECT_EQ(Copy_Component_File("_03.INP", "_03.BAK", 1), 0);  // target exists
  EXPECT_EQ(Rename_Component_File("_03.BAK", "_04.INP"), 1);
  EXPECT_FALSE(dir.Exists("P1_03.BAK"));
  EXPECT_EQ(Remove_Component_File("_04.INP"), 0);
  EXPECT_EQ(Remove_Component_File("_04.INP"), 1);
  EXPECT_EQ(Test_Component_File_Exists("_04.INP"), 0);
}

// Only regular files are opened: a FIFO without a reader blocked its writer (and its reader)
// at the open for ever; a folder or a FIFO is refused and left as it was.
TEST(ComponentFiles, OnlyRegularFilesAreOpened) {
  Temp_Folder dir(true);
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder"));
  dir.Write("old", "old text\n");
  for (const char* name : {"fifo", "folder"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Open_Regular_File_For_Reading(dir.File(name).c_str()), nullptr);
    EXPECT_EQ(Open_Regular_File_For_Writing(dir.File(name).c_str()), nullptr);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo")));
  for (const char* name : {"old", "new"}) {
    FILE* f = Open_Regular_File_For_Writing(dir.File(name).c_str());
    ASSERT_NE(f, nullptr) << name;
    std::fputs("x\n", f);
    std::fclose(f);
    EXPECT_EQ(dir.Read(name), "x\n");
  }
  Set_Component_Base_Path("P1");
  dir.Write("P1_01.EXP", "info\n");
  ASSERT_EQ(mkfifo(dir.File("P1_02.EXP").c_str(), 0600), 0);
  EXPECT_EQ(Test_Component_File_Regular("_01.EXP"), 1);
  EXPECT_EQ(Test_Component_File_Regular("_02.EXP"), 0);
  EXPECT_EQ(Test_Component_File_Regular("_03.EXP"), 0);
}

TEST(ComponentFiles, RemoveByPatternCountsOnlyMatches) {
  Temp_Folder dir(true);
  for (const char* n : {"P1_01.TMP", "P1_02.TMP", "P1_01.INP", "P2_01.TMP"}) dir.Write(n, "x");
  Set_Component_Base_Path("P1");
  EXPECT_EQ(Remove_Component_Files("_*.TMP"), 2);
  EXPECT_TRUE(dir.Exists("P1_01.INP"));
  EXPECT_TRUE(dir.Exists("P2_01.TMP"));
  EXPECT_FALSE(dir.Exists("P1_01.TMP"));
  EXPECT_EQ(Remove_Component_Files("_*.TMP"), 0);
  // A base path with a folder: the found names go into that folder.
  dir.Write("P1_09.TMP", "x");
  Set_Component_Base_Path((dir.Path() + "/P1").c_str());
  EXPECT_EQ(Remove_Component_Files("_??.TMP"), 1);
}

TEST(TemporaryFiles, FiveSlotsAndNamesInTemp) {
  Temp_Folder temp;
  setenv("TEMP", temp.Path().c_str(), 1);
  char name[261];
  ASSERT_EQ(Make_Temp_File_Name(name), name);
  EXPECT_EQ(std::string(name).rfind(temp.Path() + "/KWQ", 0), 0u) << name;
  EXPECT_EQ(access(name, F_OK), 0);  // the name is reserved by an empty file
  char other[261];
  ASSERT_NE(Make_Temp_File_Name(other), nullptr);
  EXPECT_STRNE(name, other);
  EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);

  FILE* open[5];
  for (FILE*& f : open) {
    f = Open_Temp_File("w+");
    ASSERT_NE(f, nullptr);
  }
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);
  EXPECT_EQ(Close_Temp_File(open[2]), 1);
  open[2] = Open_Temp_File("w+");
  ASSERT_NE(open[2], nullptr);
  FILE* stranger = std::tmpfile();
  EXPECT_EQ(Close_Temp_File(stranger), 0);
  std::fclose(stranger);
  for (FILE* f : open) EXPECT_EQ(Close_Temp_File(f), 1);
  // Closed temporary files are deleted: only the two reserved names remain.
  int left = 0;
  for (const auto& e : std::filesystem::directory_iterator(temp.Path())) {
    (void)e;
    ++left;
  }
  EXPECT_EQ(left, 2);
  setenv("TEMP", "/nonexistent/folder", 1);
  EXPECT_EQ(Make_Temp_File_Name(name), nullptr);
  unsetenv("TEMP");
}
