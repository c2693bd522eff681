// Input files of a batch run that cannot be read as a joint: the read-error road (exit 2, an
// error line, no list, the input left as it was), never a hang.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using reference_deck::Run_Jxec3;

TEST(RefreshBadInput, NegativeVersionIsAReadError) {
  for (const char* input : {" -7 garbage\n", " -1\n"}) {
    SCOPED_TRACE(input);
    Temp_Folder folder;
    folder.Write("P1_03.INP", input);
    folder.Write("P1_03.OLI", "#CONTENTS\n POS. alt\n");
    EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh"), 2);
    EXPECT_NE(folder.Read("err").find("Lesefehler"), std::string::npos) << folder.Read("err");
    EXPECT_FALSE(folder.Exists("P1_03.OLI"));
    EXPECT_EQ(folder.Read("P1_03.INP"), input);
  }
}

// A FIFO without a writer blocked the run at its open for ever; the time-out of the run turns
// such a hang into the answer 124.
TEST(RefreshBadInput, FifoInPlaceOfTheInputFileIsAReadError) {
  Temp_Folder folder;
  ASSERT_EQ(mkfifo(folder.File("P1_03.INP").c_str(), 0600), 0);
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh", "", 30), 2);
  EXPECT_NE(folder.Read("err").find("Lesefehler"), std::string::npos) << folder.Read("err");
  EXPECT_FALSE(folder.Exists("P1_03.OLI"));
  EXPECT_TRUE(fs::is_fifo(folder.File("P1_03.INP")));
}

TEST(RefreshBadInput, FolderInPlaceOfTheInputFileIsAReadError) {
  Temp_Folder folder;
  fs::create_directory(folder.File("P1_03.INP"));
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh", "", 30), 2);
  EXPECT_FALSE(folder.Exists("P1_03.OLI"));
}

// The title file and the import information are read on the same road: a FIFO there is
// passed over (no title, no backup) and the run goes on.
TEST(RefreshBadInput, FifoInPlaceOfTheTitleOrImportFileDoesNotBlock) {
  Temp_Folder folder;
  folder.Write("P1_03.INP", " 1\n 1 0 0 0 0\n 7\n 0 0 1 1 3 0.000000 0 1 1 1 1 1 1 0 0.000000\n 0\n");
  ASSERT_EQ(mkfifo(folder.File("P1_03.TXT").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(folder.File("P1_03.EXP").c_str(), 0600), 0);
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh", "", 30), 1) << folder.Read("err");
  // Without a title the contents entry stays empty.
  EXPECT_EQ(folder.Read("P1_03.OLI").rfind("#RESERVE 6\n#CONTENTS\n\n", 0), 0u) << folder.Read("P1_03.OLI");
  EXPECT_FALSE(folder.Exists("P1_03_TMP.EXP"));
}

}  // namespace
