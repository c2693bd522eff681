#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "concrete/concrete_backups.h"
#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/component_files.h"
#include "foundation/tool_messages.h"

namespace {

// The application's data: one text. Its file form is "DATA " and the text; the reader
// refuses anything else and then leaves the data as they were.
std::string Current_Data;
bool Writer_Fails = false;

int Write_Data(FILE* f) {
  if (Writer_Fails) {
    std::fputs("DATA halb", f);
    return 1;
  }
  return std::fprintf(f, "DATA %s", Current_Data.c_str()) < 0 ? 1 : 0;
}

int Read_Data(FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  if (s.rfind("DATA ", 0) != 0) return 1;
  Current_Data = s.substr(5);
  return 0;
}

class Backups : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Backups();
    Set_Tool_Message_Mode(0);
    Current_Data = "aktuell";
    Writer_Fails = false;
    dir = folder.Path() + "/";
    ASSERT_EQ(Set_Backup_Files_In_Dir(Read_Data, Write_Data, dir.c_str(), "pos01", "pos01.dat", "pos01.txt"), 0);
  }
  void TearDown() override { Reset_Backups(); }

  bool Has(const char* suffix) const { return folder.Exists(std::string("pos01") + suffix); }
  void Leave(const char* suffix, const std::string& bytes) const { folder.Write(std::string("pos01") + suffix, bytes); }
  // What the transcript gained since the mark.
  bool Asked(std::size_t mark = 0) const { return transcript.Text().find("question:", mark) != std::string::npos; }
  bool Error_Shown(std::size_t mark = 0) const {
    return transcript.Text().find("nicht lesbar!", mark) != std::string::npos;
  }

  Temp_Folder folder;
  Transcript_Capture transcript;
  std::string dir;
};

}  // namespace

TEST_F(Backups, PathsAreFormedFromTheFolderAndKeptWhenNotGiven) {
  EXPECT_EQ(std::string(Get_Backup_Path()), dir + "pos01.bak");
  EXPECT_EQ(std::string(Get_Clcbak_Path()), dir + "pos01.clcbak");
  EXPECT_EQ(std::string(Get_Compare_Path()), dir + "pos01.cmp");
  EXPECT_EQ(std::string(Get_Data_File_Path()), dir + "pos01.dat");
  EXPECT_EQ(std::string(Get_Second_File_Path()), dir + "pos01.txt");
  ASSERT_EQ(Set_Backup_Files(Read_Data, Write_Data, dir.c_str(), "pos02", nullptr, nullptr), 0);
  EXPECT_EQ(std::string(Get_Backup_Path()), dir + "pos02.bak");
  EXPECT_EQ(std::string(Get_Data_File_Path()), dir + "pos01.dat");  // kept from the call before

  // A path beyond 263 characters is not formed: nothing is written under a cut name.
  const std::string base(300, 'b');
  EXPECT_EQ(Set_Backup_Files(Read_Data, Write_Data, dir.c_str(), base.c_str(), nullptr, nullptr), 1);
  EXPECT_STREQ(Get_Backup_Path(), "");
  EXPECT_EQ(Write_Backup(), 1);
  EXPECT_EQ(Backup_Exists(), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
}

TEST_F(Backups, WritingReadingAndComparing) {
  ASSERT_EQ(Write_Backup(), 0);
  EXPECT_EQ(folder.Read("pos01.bak"), "DATA aktuell");
  EXPECT_EQ(Backup_Exists(), 1);
  EXPECT_EQ(Data_Differs_From_Backup(), 0);
  Current_Data = "geändert";
  EXPECT_EQ(Data_Differs_From_Backup(), 1);
  EXPECT_TRUE(Has(".cmp"));  // the scratch file stays

  // A failing writer keeps the previous backup whole.
  Writer_Fails = true;
  EXPECT_EQ(Write_Backup(), 1);
  EXPECT_EQ(folder.Read("pos01.bak"), "DATA aktuell");
  EXPECT_EQ(Data_Differs_From_Backup(), 1);
  Writer_Fails = false;

  Current_Data = "";
  EXPECT_EQ(Read_Backup(Read_Data), 0);
  EXPECT_EQ(Current_Data, "aktuell");
  EXPECT_EQ(Read_Clcbak(Read_Data), 1);  // missing

  folder.Write("a", "0123456789");
  folder.Write("b", "0123456789");
  folder.Write("half", "01234");
  EXPECT_EQ(Compare_Files(folder.File("a").c_str(), folder.File("b").c_str()), 0);
  EXPECT_EQ(Compare_Files(folder.File("a").c_str(), folder.File("half").c_str()), 1);
  EXPECT_EQ(Compare_Files(folder.File("a").c_str(), folder.File("fehlt").c_str()), 1);

  // The second backup needs the named second file.
  ASSERT_EQ(Write_Clcbak(), 0);
  EXPECT_EQ(Data_Differs_From_Clcbak(), 1);
  Leave(".txt", "x");
  EXPECT_EQ(Data_Differs_From_Clcbak(), 0);

  Remove_All_Backups();
  EXPECT_FALSE(Has(".bak") || Has(".clcbak") || Has(".cmp"));
}

TEST_F(Backups, RecoveryAfterAnIrregularEnd) {
  struct Case {
    const char* what;
    const char* backup;  // null: none left over
    const char* answer;
    int result;
    bool asked;
    const char* data_after;
    bool backups_kept;
  } cases[] = {
      {"no backup", nullptr, "", 0, false, "aktuell", false},
      {"backup holds the current data", "DATA aktuell", "", 0, false, "aktuell", false},
      {"declined", "DATA älter", "answer no\n", 0, true, "aktuell", false},
      {"loaded", "DATA älter", "answer yes\n", 0, true, "älter", false},
      // A backup that does not read stays for another try.
      {"unreadable", "kaputt", "answer yes\n", 1, true, "aktuell", true},
  };
  for (const Case& c : cases) {
    SetUp();
    const std::size_t mark = transcript.Text().size();
    transcript.Script(c.answer);
    if (c.backup != nullptr) {
      Leave(".bak", c.backup);
      Leave(".clcbak", "DATA zweite");
    }
    EXPECT_EQ(Offer_Backup_Recovery(), c.result) << c.what;
    EXPECT_EQ(Asked(mark), c.asked) << c.what;
    EXPECT_EQ(Error_Shown(mark), c.result == 1) << c.what;
    EXPECT_EQ(Current_Data, c.data_after) << c.what;
    EXPECT_EQ(Has(".bak"), c.backups_kept) << c.what;
    EXPECT_EQ(Has(".clcbak"), c.backups_kept) << c.what;
    EXPECT_FALSE(Has(".cmp")) << c.what;
    Remove_All_Backups();
  }
}

TEST_F(Backups, DisabledBackupsWriteNothingButStillHandOverAnExistingFile) {
  Disable_Backups();
  EXPECT_EQ(Write_Backup(), 1);
  EXPECT_FALSE(Has(".bak"));
  Leave(".bak", "DATA älter");
  EXPECT_EQ(Open_Backup_For_Reading(), nullptr);
  transcript.Script("answer yes\n");
  EXPECT_EQ(Offer_Backup_Recovery(), 1);
  EXPECT_TRUE(Asked());
  EXPECT_TRUE(Error_Shown());
  EXPECT_EQ(Current_Data, "aktuell");
  EXPECT_TRUE(Has(".bak"));
  EXPECT_EQ(Data_Differs_From_Backup(), 1);
  EXPECT_EQ(Compare_Files(folder.File("pos01.bak").c_str(), folder.File("pos01.bak").c_str()), 1);
  EXPECT_EQ(Read_Backup(Read_Data), 0);
  EXPECT_EQ(Current_Data, "älter");
}

TEST_F(Backups, CopyingAFile) {
  folder.Write("ziel", "alt");
  EXPECT_EQ(Copy_File(folder.File("ziel").c_str(), folder.File("fehlt").c_str()), 1);
  EXPECT_EQ(folder.Read("ziel"), "alt");
  folder.Write("quelle", std::string(10000, 'q'));
  EXPECT_EQ(Copy_File(folder.File("ziel").c_str(), folder.File("quelle").c_str()), 0);
  EXPECT_EQ(folder.Read("ziel"), std::string(10000, 'q'));
  EXPECT_EQ(Copy_File(folder.File("kein/ordner").c_str(), folder.File("quelle").c_str()), 1);

  Set_Component_Base_Path((dir + "POS").c_str());
  folder.Write("POS_01.INP", "eingabe");
  EXPECT_EQ(Copy_Component_Data_File("_01.SAV", "_01.INP"), 0);
  EXPECT_EQ(folder.Read("POS_01.SAV"), "eingabe");
  EXPECT_EQ(Copy_Component_Data_File(std::string(300, 's').c_str(), "_01.INP"), 1);
  Set_Component_Base_Path(nullptr);
}
