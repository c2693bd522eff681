// What a -refresh run that is stopped leaves behind: stopped by SIGTERM or SIGINT while its list
// is being written, it removes its new list and plot file and ends by the signal, the old list
// and plot file as they were; killed outright, it leaves them, and the next run of the position
// removes them. The plot file is never published before its list. A list or plot file that
// replaces an old one keeps that one's permission bits; a new one follows the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The example position with an old list and an old plot file of an earlier run.
class StoppedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.Path().empty());
    const fs::path position = fs::path(JX_SOURCE_DIR) / "examples" / "position";
    for (const auto& entry : fs::directory_iterator(position))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
    folder.Write("P1_01.OLI", "the list of an earlier run\n");
    folder.Write("P10001.SPF", "the elevation of an earlier run\n");
  }

  // Starts the run in the background (the shell execs into the program, so the pid is the
  // program's); env: further assignments.
  pid_t Start(const std::string& env) {
    const fs::path dir = folder.Path();
    const std::string command = "cd '" + dir.string() +
                                "' && exec env -u EXEC -u DATA -u JX_APPLICATION_NUMBER -u DISPLAY -u WAYLAND_DISPLAY "
                                "JX_UI_TRANSCRIPT='" +
                                (dir / "transcript").string() + "' " + reference_deck::Run_Environment(dir) + " " +
                                env + " '" + reference_deck::Program().string() + "' P1 5 1 1 -refresh > '" +
                                (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
    const pid_t pid = fork();
    if (pid == 0) {
      // The run hears the stop signals whatever the test was started with.
      std::signal(SIGTERM, SIG_DFL);
      std::signal(SIGINT, SIG_DFL);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  // The names of the save service's temporary files in the folder.
  std::vector<std::string> Temporary_Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".~jx") != std::string::npos) names.push_back(name);
    }
    return names;
  }
  bool Has_Temporary(const std::string& target) const {
    for (const std::string& name : Temporary_Files())
      if (name.rfind(target + ".~jx", 0) == 0) return true;
    return false;
  }

  // Waits until the run holds its new list and its finished plot file (the pause before the
  // list is closed); false after a minute.
  bool Wait_For_Unpublished_Files() const {
    for (int i = 0; i < 1200; ++i) {
      if (Has_Temporary("P1_01.OLI") && Has_Temporary("P10001.SPF") &&
          folder.Read("P1_01.OLI") == "the list of an earlier run\n")
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The run's end: its wait status, or -1 when it had not ended after a minute (it is then
  // killed).
  static int Wait_For_End(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 1200; ++i) {
      if (waitpid(pid, &status, WNOHANG) == pid) return status;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }

  void Expect_Old_Files() const {
    EXPECT_EQ(folder.Read("P1_01.OLI"), "the list of an earlier run\n");
    // The new plot file is not published before its list.
    EXPECT_EQ(folder.Read("P10001.SPF"), "the elevation of an earlier run\n");
  }

  Temp_Folder folder;
};

TEST_F(StoppedRun, StoppedBySigtermOrSigintItLeavesNoTemporaryFile) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number == SIGTERM ? "SIGTERM" : "SIGINT");
    const pid_t pid = Start("JX_TEST_LIST_PAUSE_MS=30000");
    ASSERT_GT(pid, 0);
    const bool waiting = Wait_For_Unpublished_Files();
    if (!waiting) {
      kill(pid, SIGKILL);
      Wait_For_End(pid);
    }
    ASSERT_TRUE(waiting) << folder.Read("err");
    ASSERT_EQ(kill(pid, signal_number), 0);
    const int status = Wait_For_End(pid);
    ASSERT_NE(status, -1) << "the stopped run did not end";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_TRUE(Temporary_Files().empty()) << Temporary_Files().front();
    EXPECT_FALSE(folder.Exists("P1_01_TMP.EXP"));
    Expect_Old_Files();
  }
}

TEST_F(StoppedRun, AfterAKillTheNextRunRemovesWhatWasLeft) {
  // A user's file named like the list stays, as does another position's.
  folder.Write("P1_01.OLI.backup", "mine\n");
  folder.Write("P1_02.OLI.~jx1.AbC123~", "another position's\n");
  const pid_t pid = Start("JX_TEST_LIST_PAUSE_MS=30000");
  ASSERT_GT(pid, 0);
  const bool waiting = Wait_For_Unpublished_Files();
  kill(pid, SIGKILL);
  Wait_For_End(pid);
  ASSERT_TRUE(waiting) << folder.Read("err");
  EXPECT_TRUE(Has_Temporary("P1_01.OLI"));
  EXPECT_TRUE(Has_Temporary("P10001.SPF"));
  Expect_Old_Files();
  // What a killed save of an annex left in the user folder goes too; a user's file whose name
  // only looks alike stays (before, it was removed).
  const std::string dead = std::to_string(pid);
  fs::create_directories(fs::path(folder.Path()) / "dram" / "NADS");
  folder.Write("dram/NADS/3.NAD.~jx" + dead + ".AbC123~", "half an annex");
  folder.Write("P1_01.INP.~jx" + dead + ".backup", "mine\n");

  ASSERT_EQ(reference_deck::Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh"), 1) << folder.Read("err");
  std::vector<std::string> left = Temporary_Files();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"P1_01.INP.~jx" + dead + ".backup", "P1_02.OLI.~jx1.AbC123~"}));
  EXPECT_FALSE(folder.Exists("dram/NADS/3.NAD.~jx" + dead + ".AbC123~"));
  EXPECT_EQ(folder.Read("P1_01.OLI.backup"), "mine\n");
  EXPECT_NE(folder.Read("P1_01.OLI").find("#CONTENTS"), std::string::npos);
  EXPECT_EQ(folder.Read("P10001.SPF").rfind("vomr-DrevLin (1.0)A\n", 0), 0u);
}

mode_t Mode_Of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST_F(StoppedRun, ListAndPlotFileKeepTheModesOfTheFilesTheyReplace) {
  struct Case {
    const char* what;
    mode_t list_mode;  // 0: no old list
    mode_t plot_mode;  // 0: no old plot file
    const char* mask;
    mode_t list_expected;
    mode_t plot_expected;
  };
  const Case cases[] = {
      {"0600 and 0640 kept", 0600, 0640, "022", 0600, 0640},
      {"new under umask 077", 0, 0, "077", 0600, 0600},
      {"new under umask 022", 0, 0, "022", 0644, 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder.File("P1_01.OLI"));
    fs::remove(folder.File("P10001.SPF"));
    if (c.list_mode != 0) {
      folder.Write("P1_01.OLI", "old\n");
      ASSERT_EQ(chmod(folder.File("P1_01.OLI").c_str(), c.list_mode), 0);
    }
    if (c.plot_mode != 0) {
      folder.Write("P10001.SPF", "old\n");
      ASSERT_EQ(chmod(folder.File("P10001.SPF").c_str(), c.plot_mode), 0);
    }
    const std::string command = std::string("umask ") + c.mask + " && cd '" + folder.Path() + "' && env -u EXEC -u DATA -u JX_APPLICATION_NUMBER " +
                                reference_deck::Run_Environment(folder.Path()) + " '" +
                                reference_deck::Program().string() + "' P1 5 1 1 -refresh > out 2> err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 1) << folder.Read("err");
    EXPECT_NE(folder.Read("P1_01.OLI"), "old\n");
    EXPECT_EQ(Mode_Of(folder.File("P1_01.OLI")), c.list_expected);
    EXPECT_EQ(Mode_Of(folder.File("P10001.SPF")), c.plot_expected);
  }
}

// Under a file-size limit (SIGXFSZ at its default) the stand-alone checks and the annex editor
// died by the signal (exit 153, no word) and left their new files. Now the write fails as on a
// full disk: the run says which file (the annex editor in English and without the file, before:
// "cannot write the annex 2"), ends with its failure code and keeps the old files; and each
// program removes at its start what a killed run of its own left behind.
TEST(FileSizeLimit, EveryProgramSaysSoAndSweepsItsOwnTemporaries) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const struct {
    const char* what;
    const char* program;
    const char* arguments;
    int code;
    const char* said;
    std::vector<std::string> old_files;  // kept byte for byte
    std::vector<std::string> stale;      // a killed run's, removed at the start
  } cases[] = {
      {"stand-alone checks", "jxec3-single", "SC.EIN -refresh", 2,
       "jxec3-single: Schreibfehler: Die Druckliste SC_01.OLI kann nicht geschrieben werden (die Dateigröße ist "
       "begrenzt); keine Liste erstellt.\n",
       {"SC_01.OLI"},
       {"SC.EIN.~jx" + dead + ".AbC123~", "SC_01.OLI.~jx" + dead + ".AbC123~"}},
      {"annex editor", "NAD-Kolvo", "", 1, "NAD-Kolvo: Schreibfehler: Der nationale Anhang {folder}/dram/NADS/2.NAD kann nicht geschrieben werden "
       "(die Dateigröße ist begrenzt).\n", {"dram/NADS/1.NAD"},
       {"dram/NADS/2.NAD.~jx" + dead + ".AbC123~"}},
  };
  const std::string annex = File_Text(fs::path(JX_DATA_DIR) / "NAD" / "Deutschland.NAD");
  ASSERT_GT(annex.size(), 2048u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder folder;
    folder.Write("SC.EIN", File_Text(fs::path(JX_SOURCE_DIR) / "examples" / "single_component" / "SC.EIN"));
    fs::create_directories(fs::path(folder.Path()) / "dram" / "NADS");
    for (const std::string& name : c.old_files) folder.Write(name, name == "SC_01.OLI" ? "#CONTENTS\n alt\n" : annex);
    for (const std::string& name : c.stale) folder.Write(name, "left by a killed run");
    // dash counts the limit in blocks of 512 bytes: 2 kB.
    EXPECT_EQ(reference_deck::Run_Jxec3(folder.Path(), c.arguments, "sh -c 'ulimit -f 4; exec \"$@\"' limit", 60,
                                        c.program),
              c.code)
        << folder.Read("err");
    // The annex editor names the annex with its folder.
    std::string said = c.said;
    if (const std::size_t at = said.find("{folder}"); at != std::string::npos) said.replace(at, 8, folder.Path());
    EXPECT_NE(folder.Read("err").find(said), std::string::npos) << folder.Read("err");
    for (const std::string& name : c.old_files)
      EXPECT_EQ(folder.Read(name), name == "SC_01.OLI" ? "#CONTENTS\n alt\n" : annex) << name;
    for (const std::string& name : c.stale) EXPECT_FALSE(folder.Exists(name)) << name;
    for (const char* sub : {"", "dram/NADS"})
      for (const auto& e : fs::directory_iterator(fs::path(folder.Path()) / sub))
        EXPECT_EQ(e.path().filename().string().find(".~jx"), std::string::npos) << e.path();
  }
}

}  // namespace
