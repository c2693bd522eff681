#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "platform/kwq_clock.h"
#include "platform/kwq_files.h"
#include "platform/kwq_process.h"

namespace {

// A stand-in tool in the EXEC folder: writes its arguments, one a line, to args.txt beside
// it, waits the given seconds and ends with the given code.
void Make_Tool(const Temp_Folder& exec, const std::string& name, const char* seconds, int code) {
  exec.Write(name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\nsleep " +
                       std::string(seconds) + "\nexit " + std::to_string(code) + "\n");
  chmod(exec.File(name).c_str(), 0755);
}

}  // namespace

TEST(Spawn, WaitsAndPassesArgumentsUntouched) {
  Transcript_Capture t;
  Temp_Folder exec;
  setenv("EXEC", exec.Path().c_str(), 1);
  Make_Tool(exec, "Morbanx", "0", 3);
  const std::string program = exec.Path() + "\\Morbanx.exe";
  const char* argv[] = {program.c_str(), "a b", "$(touch hacked); rm -rf x", "*", nullptr};
  EXPECT_EQ(KWQSpawnv(0, program.c_str(), argv), 3);
  EXPECT_EQ(exec.Read("args.txt"), "a b\n$(touch hacked); rm -rf x\n*\n");
  EXPECT_FALSE(exec.Exists("hacked"));
  ASSERT_FALSE(t.Lines().empty());
  EXPECT_EQ(t.Lines()[0].rfind("spawn: ", 0), 0u);
  unsetenv("EXEC");
}

TEST(Spawn, OnlyProgramsInsideTheExecFolderStart) {
  Transcript_Capture t;
  Temp_Folder exec;
  Temp_Folder elsewhere;
  Make_Tool(elsewhere, "Drevlin", "0", 0);
  ASSERT_EQ(symlink(elsewhere.File("Drevlin").c_str(), exec.File("Link").c_str()), 0);
  setenv("EXEC", exec.Path().c_str(), 1);
  const std::vector<std::string> refused = {
      elsewhere.File("Drevlin"),               // outside
      exec.Path() + "/../" + std::string(elsewhere.Path()).substr(5) + "/Drevlin",  // climbs out
      exec.File("Link"),                       // a link that leads out
      exec.File("Missing.exe"),                // not there
      "Drevlin",                               // no PATH search
  };
  for (const std::string& p : refused) {
    const char* argv[] = {p.c_str(), nullptr};
    EXPECT_EQ(KWQSpawnv(0, p.c_str(), argv), -1) << p;
  }
  EXPECT_FALSE(elsewhere.Exists("args.txt"));
  unsetenv("EXEC");
  Make_Tool(exec, "Tool", "0", 0);
  const std::string tool = exec.File("Tool");
  const char* argv[] = {tool.c_str(), nullptr};
  EXPECT_EQ(KWQSpawnv(0, tool.c_str(), argv), -1);  // without EXEC nothing starts
}

TEST(Spawn, WindowOfARunningToolExistsUntilItEnds) {
  Transcript_Capture t;
  Temp_Folder exec;
  setenv("EXEC", exec.Path().c_str(), 1);
  Make_Tool(exec, "Vortalex.exe", "0.3", 5);
  const std::string program = exec.Path() + "\\Vortalex.exe";
  const char* argv[] = {program.c_str(), "x.txt", nullptr};
  const char* title = "KWQ - Schnittgr\xF6\xDF" "enauswahl";  // Windows-1252
  EXPECT_EQ(FindKWQWindow(title, 26), 0);
  const int handle = KWQSpawnv(1, program.c_str(), argv);
  ASSERT_GT(handle, 0);
  EXPECT_NE(FindKWQWindow(title, 26), 0);
  EXPECT_EQ(FindKWQWindow("KWQ - Bauteilauswahl", 20), 0);
  int word = -1;
  EXPECT_EQ(CheckKWQProcess(handle, &word), 0);
  while (CheckKWQProcess(handle, &word) == 0) usleep(20000);
  EXPECT_EQ(word, 5);
  EXPECT_EQ(FindKWQWindow(title, 26), 0);
  EXPECT_EQ(CheckKWQProcess(424242, nullptr), 1);
  unsetenv("EXEC");
}

TEST(Files, CopyIsAtomicAndRemoveReports) {
  Temp_Folder dir;
  dir.Write("a.txt", std::string(200000, 'q'));
  EXPECT_NE(KWQCopyFile(dir.File("a.txt").c_str(), dir.File("b.txt").c_str(), 0), 0);
  EXPECT_EQ(dir.Read("b.txt"), std::string(200000, 'q'));
  dir.Write("c.txt", "old");
  EXPECT_EQ(KWQCopyFile(dir.File("a.txt").c_str(), dir.File("c.txt").c_str(), 1), 0);
  EXPECT_EQ(dir.Read("c.txt"), "old");
  // A missing source leaves the target as it was.
  EXPECT_EQ(KWQCopyFile(dir.File("none.txt").c_str(), dir.File("c.txt").c_str(), 0), 0);
  EXPECT_EQ(dir.Read("c.txt"), "old");
  EXPECT_NE(KWQRemoveFile(dir.File("c.txt").c_str(), 0), 0);
  EXPECT_EQ(KWQRemoveFile(dir.File("c.txt").c_str(), 0), 0);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 2);  // no temporary copy left behind
}

TEST(Files, FolderSearchIsSortedAndCaseBlind) {
  Temp_Folder dir;
  for (const char* n : {"APP165.DEF", "app153.def", "APP154.DEF", "README"}) dir.Write(n, "x");
  std::filesystem::create_directory(dir.File("APPDIR.DEF"));
  std::filesystem::create_directory(dir.File("Sub"));
  DOS_Find_Rec rec;
  std::vector<std::string> names;
  const std::string pattern = dir.Path() + "\\APP*.DEF";
  for (int r = DOSFindFirstFile(pattern.c_str(), &rec); r == 0; r = DOSFindNext(&rec)) names.push_back(rec.name);
  DOSFindClose(&rec);
  EXPECT_EQ(names, (std::vector<std::string>{"APP154.DEF", "APP165.DEF", "app153.def"}));
  names.clear();
  const std::string all = dir.Path() + "/*.*";
  for (int r = DOSFindFirstDirectory(all.c_str(), &rec); r == 0; r = DOSFindNext(&rec)) {
    names.push_back(rec.name);
    EXPECT_EQ(rec.is_directory, 1);
  }
  DOSFindClose(&rec);
  EXPECT_EQ(names, (std::vector<std::string>{"APPDIR.DEF", "Sub"}));
  EXPECT_NE(DOSFindFirstFile((dir.Path() + "/*.XYZ").c_str(), &rec), 0);
  DOSFindClose(&rec);
  EXPECT_NE(DOSFindFirstFile("/nonexistent/*.*", &rec), 0);
  DOSFindClose(&rec);
}
