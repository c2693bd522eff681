// The one-time migration of the old definition file when several batch runs start at once in a
// fresh user folder, and when a run is killed half-way; the annex editor started several times
// at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "annex/nad_ec2_params.h"
#include "annex/nad_ec3_params.h"
#include "annex/nad_ec5_params.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "legacy_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int Sets = 200;

// 200 sets, each with its own alpha_cc; the last is "Nord", the annex the position names.
std::string Definition_File() {
  NAD_EC3_Params_Rec ec3;
  Init_NAD_EC3_Params(&ec3);
  NAD_EC5_Params_Rec ec5;
  Init_NAD_EC5_Params(&ec5);
  std::string text = "Alte Definitionen\n";
  for (int n = 1; n <= Sets; ++n) {
    NAD_EC2_Params_Rec ec2;
    Init_NAD_EC2_Defaults(&ec2);
    ec2.alpha_cc = 0.8 + 0.001 * n;
    const std::string name = n == Sets ? "Nord" : "Satz " + std::to_string(n);
    text += "#NAD " + std::to_string(n + 1) + " \xAE" + name + "\xAF\n" + annex_test::Old_Blocks(ec2, ec3, ec5);
  }
  return text;
}

// A user folder with the old definition file only, and positions that name "Nord".
class Migration_Runs : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Dram());
    root.Write("dram/NADs-EC2.DEF", Definition_File());
  }

  fs::path Dram() const { return fs::path(root.Path()) / "dram"; }

  // A copy of examples/position in position<i> whose project names the annex "Nord".
  fs::path Position(int i) const {
    const fs::path folder = fs::path(root.Path()) / ("position" + std::to_string(i));
    fs::create_directories(folder);
    const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
    std::string project = File_Text(example / "P1_01.INP");
    const std::string german = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
    const std::size_t at = project.find(german);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) project.replace(at, german.size(), "\n\nACTIV_NADNAME\n\xAENord\xAF\n");
    std::ofstream(folder / "P1_01.INP", std::ios::binary) << project;
    std::ofstream(folder / "P1_01.TXT", std::ios::binary) << File_Text(example / "P1_01.TXT");
    return folder;
  }

  // The batch run of position i with the shared user folder; answers its exit code.
  int Run(int i, const std::string& env = "") const {
    return reference_deck::Run_Jxec3(Position(i), "P1 5 1 1 -refresh", "DRAM='" + Dram().string() + "' " + env, 120);
  }

  // Whether the list of position i names "Nord" as its annex.
  bool Names_North(int i) const {
    const std::string list = File_Text(fs::path(root.Path()) / ("position" + std::to_string(i)) / "P1_01.OLI");
    return list.find("Nord (benutzerdefiniert)") != std::string::npos;
  }

  // Every set is in its numbered file whole, the migration is marked done and nothing
  // temporary is left.
  void Expect_All_Sets_Migrated() const {
    for (int n = 1; n <= Sets; ++n) {
      const std::string text = File_Text(Dram() / "NADS" / (std::to_string(n) + ".NAD"));
      const std::string name = n == Sets ? "Nord" : "Satz " + std::to_string(n);
      EXPECT_NE(text.find("\xAE" + name + "\xAF"), std::string::npos) << n;
      EXPECT_NE(text.find("#EC9"), std::string::npos) << n;
    }
    EXPECT_FALSE(fs::exists(Dram() / "NADS" / (std::to_string(Sets + 1) + ".NAD")));
    EXPECT_FALSE(fs::exists(Dram() / "NADS.MIG"));
    for (const auto& entry : fs::directory_iterator(Dram() / "NADS"))
      EXPECT_EQ(entry.path().extension(), ".NAD") << entry.path();
  }

  Temp_Folder root;
};

TEST_F(Migration_Runs, EightRunsAtOnceAllNameTheProjectsAnnex) {
  // Before, every run migrated on its own, and a run that found the folder "NADS" half
  // filled listed "Deutschland".
  constexpr int Runs = 8;
  for (int i = 0; i < Runs; ++i) Position(i);
  std::string command;
  for (int i = 0; i < Runs; ++i) {
    const fs::path folder = fs::path(root.Path()) / ("position" + std::to_string(i));
    command += "(cd '" + folder.string() + "' && env -u EXEC -u DATA -u JX_APPLICATION_NUMBER -u DISPLAY " +
               "-u WAYLAND_DISPLAY JX_UI_TRANSCRIPT='" + (folder / "transcript").string() + "' " +
               reference_deck::Run_Environment(folder) + " DRAM='" + Dram().string() + "' timeout 300 '" +
               reference_deck::Program().string() + "' P1 5 1 1 -refresh > out 2> err; echo $? > rc) & ";
  }
  command += "wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (int i = 0; i < Runs; ++i) {
    SCOPED_TRACE(i);
    const fs::path folder = fs::path(root.Path()) / ("position" + std::to_string(i));
    EXPECT_EQ(File_Text(folder / "rc"), "1\n") << File_Text(folder / "err");
    EXPECT_TRUE(Names_North(i));
  }
  Expect_All_Sets_Migrated();
}

TEST_F(Migration_Runs, ARunKilledDuringTheMigrationIsFinishedByTheNext) {
  // Stopped at once after the first set, in the middle, after the next to last and after the
  // last set (before the migration is marked done). Before, the folder "NADS" made the next
  // run take the migration as done, and "Nord" was missing for good.
  for (const int stop_after : {1, 77, Sets - 1, Sets}) {
    SCOPED_TRACE(stop_after);
    fs::remove_all(Dram() / "NADS");
    fs::remove(Dram() / "NADS.MIG");
    EXPECT_EQ(Run(0, "JX_NAD_MIGRATION_STOP_AFTER=" + std::to_string(stop_after)), 9);
    EXPECT_TRUE(fs::exists(Dram() / "NADS.MIG"));
    EXPECT_TRUE(fs::exists(Dram() / "NADS" / (std::to_string(stop_after) + ".NAD")));
    EXPECT_FALSE(fs::exists(Dram() / "NADS" / (std::to_string(stop_after + 1) + ".NAD")));
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(Names_North(1));
    Expect_All_Sets_Migrated();
  }
}

TEST_F(Migration_Runs, AKilledRunWhileOthersWaitLeavesTheirListsRight) {
  // A run killed by SIGKILL in the middle of the migration gives the lock back; the runs that
  // waited for it do the migration again.
  const fs::path first = Position(0);
  Position(1);
  Position(2);
  std::string command = "(cd '" + first.string() + "' && env " + reference_deck::Run_Environment(first) + " DRAM='" +
                        Dram().string() + "' JX_UI_TRANSCRIPT=transcript JX_NAD_MIGRATION_STOP_AFTER=150 '" +
                        reference_deck::Program().string() + "' P1 5 1 1 -refresh > out 2> err) & ";
  for (int i = 1; i <= 2; ++i) {
    const fs::path folder = fs::path(root.Path()) / ("position" + std::to_string(i));
    command += "(cd '" + folder.string() + "' && env -u EXEC -u DATA JX_UI_TRANSCRIPT=transcript " +
               reference_deck::Run_Environment(folder) + " DRAM='" + Dram().string() + "' timeout 300 '" +
               reference_deck::Program().string() + "' P1 5 1 1 -refresh > out 2> err) & ";
  }
  command += "wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(Names_North(1));
  EXPECT_TRUE(Names_North(2));
  Expect_All_Sets_Migrated();
}

// A run that cannot have the lock of the user folder (a hung run holds it) while the
// migration is not done: before, after the wait it verified the project's "Nord" with
// "Deutschland" and ended with 1 like a finished run, only the transcript saying so. Now it
// stops with 2 and a line that names the lock and the annex, and writes no list; a position
// that names a built-in annex is verified with it as before.
TEST_F(Migration_Runs, ARunThatCannotHaveTheLockVerifiesWithNoOtherAnnex) {
  const std::string lock = (Dram() / "NADS.LCK").string();
  const pid_t holder = annex_test::Hold_Lock_In_Child(lock);
  ASSERT_GT(holder, 0);
  const fs::path north = Position(0);
  const fs::path german = Position(1);
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  std::ofstream(german / "P1_01.INP", std::ios::binary) << File_Text(example / "P1_01.INP");
  const struct {
    const char* annex;
    fs::path folder;
    int code;
  } cases[] = {{"Nord", north, 2}, {"Deutschland", german, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.annex);
    EXPECT_EQ(reference_deck::Run_Jxec3(c.folder, "P1 5 1 1 -refresh",
                                        "DRAM='" + Dram().string() + "' JX_TEST_LOCK_WAIT_MS=200", 60),
              c.code)
        << File_Text(c.folder / "err");
    if (c.code == 2) {
      EXPECT_EQ(File_Text(c.folder / "err"),
                "jxec3: Die Sperre " + lock +
                    " des Benutzerordners ist seit 1 s belegt: der nationale Anhang \"Nord\" der Position kann "
                    "nicht geladen werden, und mit einem anderen wird nicht nachgewiesen; keine Liste erstellt.\n");
      EXPECT_FALSE(fs::exists(c.folder / "P1_01.OLI"));
    } else {
      EXPECT_NE(File_Text(c.folder / "P1_01.OLI").find("#CONTENTS"), std::string::npos);
    }
  }
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // The holder gone, the next run migrates and names "Nord".
  EXPECT_EQ(Run(0), 1);
  EXPECT_TRUE(Names_North(0));
}

// The window with the lock held by a hung run: before, it showed one line and "speichern und
// beenden" without an edit wrote "Deutschland" into the input and a list "NA: Deutschland". Now
// a box says that the project's annex cannot be had, and the session ends without verifying or
// saving: the input stays byte for byte, no list is made, no backup is left. The holder gone,
// the same session saves the project with "Nord".
TEST_F(Migration_Runs, TheWindowWithTheLockHeldNeitherVerifiesNorSaves) {
  const std::string lock = (Dram() / "NADS.LCK").string();
  const pid_t holder = annex_test::Hold_Lock_In_Child(lock);
  ASSERT_GT(holder, 0);
  const fs::path north = Position(0);
  const std::string input = File_Text(north / "P1_01.INP");
  std::ofstream(north / "P1_01.EXP", std::ios::binary) << "Schnittgrößen importiert\n";
  // The X button, then OK of the end dialog with its preset "speichern und beenden".
  std::ofstream(north / "script") << "click 1249 27\nclick 740 570\n";
  const std::string env = "DRAM='" + Dram().string() + "' JX_TEST_LOCK_WAIT_MS=200 JX_UI_SCRIPT='" +
                          (north / "script").string() + "'";
  EXPECT_EQ(reference_deck::Run_Jxec3(north, "P1 5 1 1", env, 60), 0) << File_Text(north / "err");
  const std::string transcript = File_Text(north / "transcript");
  EXPECT_NE(transcript.find("Die Sperre " + lock + " des Benutzerordners ist seit 1 s belegt."), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("Der nationale Anhang \"Nord\" der Position kann nicht geladen werden."), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("Mit einem anderen wird weder nachgewiesen noch gespeichert:"), std::string::npos)
      << transcript;
  // Neither the warning sheet of a replaced annex nor the selection sheet: no other annex.
  EXPECT_EQ(transcript.find("umgeschaltet"), std::string::npos) << transcript;
  EXPECT_EQ(File_Text(north / "P1_01.INP"), input);
  EXPECT_FALSE(fs::exists(north / "P1_01.OLI"));
  EXPECT_EQ(File_Text(north / "P1_01.EXP"), "Schnittgrößen importiert\n");
  EXPECT_FALSE(fs::exists(north / "P1_01_TMP.EXP"));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(reference_deck::Run_Jxec3(north, "P1 5 1 1", env, 120), 1) << File_Text(north / "err");
  EXPECT_TRUE(Names_North(0));
  EXPECT_NE(File_Text(north / "P1_01.INP").find("\n\nACTIV_NADNAME\n\xAENord\xAF\n"), std::string::npos);
}

// A migration done again (its marker left) wrote the old set over a user's annex that did not
// read whole (renamed and gamma_M2 typed as 0.9): the user's file was lost. Now a file that is
// there is never written over: the unreadable one is kept byte for byte and named with its
// reason, and the migration ends.
TEST_F(Migration_Runs, AnUnreadableUserAnnexIsKeptAndNamed) {
  fs::create_directories(Dram() / "NADS");
  std::ofstream(Dram() / "NADS.MIG") << "";
  std::string mine = File_Text(fs::path(JX_DATA_DIR) / "NAD" / "Deutschland.NAD");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{" 18 \xAE" "Deutschland\xAF", " 4 \xAE" "Meins\xAF"},
                                 {" 5 1.000000 1.100000 1.250000 ", " 5 1.000000 1.100000 0.9 "}}) {
    const std::size_t at = mine.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    mine.replace(at, from.size(), to);
  }
  const fs::path kept = Dram() / "NADS" / "2.NAD";
  std::ofstream(kept, std::ios::binary) << mine;
  EXPECT_EQ(Run(0), 1) << File_Text(Position(0) / "err");
  EXPECT_EQ(File_Text(kept), mine);
  const std::string transcript = File_Text(fs::path(root.Path()) / "position0" / "transcript");
  EXPECT_NE(transcript.find("Der nationale Anhang " + kept.string() +
                            " kann nicht gelesen werden (Teilsicherheitsbeiwert gM2 = 0.9 liegt nicht zwischen 1.00 "
                            "und 3.00). Er bleibt, wie er ist: der Satz \"Satz 2\" der früheren Version wird nicht "
                            "an seiner Stelle übernommen."),
            std::string::npos)
      << transcript;
  EXPECT_FALSE(fs::exists(Dram() / "NADS.MIG"));
  EXPECT_NE(File_Text(Dram() / "NADS" / "1.NAD").find("\xAESatz 1\xAF"), std::string::npos);
  EXPECT_TRUE(Names_North(0));
}

TEST(AnnexEditorStandIn, EightAtOnceEachAddTheirOwnAnnex) {
  // Before, editors started together found the same free number and wrote over each other.
  Temp_Folder root;
  const fs::path dram = fs::path(root.Path()) / "dram";
  fs::create_directories(dram / "NADS");
  constexpr int Editors = 8;
  std::string command;
  for (int i = 0; i < Editors; ++i)
    command += "(env DRAM='" + dram.string() + "' JX_NAD_EDITOR_NAME='Editor " + std::to_string(i) + "' '" +
               reference_deck::Program("NAD-Kolvo").string() + "'; echo $? > '" + root.File("rc" + std::to_string(i)) +
               "') & ";
  command += "wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::set<std::string> names;
  for (int i = 0; i < Editors; ++i) {
    EXPECT_EQ(root.Read("rc" + std::to_string(i)), "0\n") << i;
    const std::string text = File_Text(dram / "NADS" / (std::to_string(i + 1) + ".NAD"));
    const std::size_t open = text.find('\xAE');
    const std::size_t close = text.find('\xAF');
    ASSERT_NE(open, std::string::npos) << i + 1;
    ASSERT_NE(close, std::string::npos) << i + 1;
    names.insert(text.substr(open + 1, close - open - 1));
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Editors));
  EXPECT_FALSE(fs::exists(dram / "NADS" / (std::to_string(Editors + 1) + ".NAD")));
  for (const auto& entry : fs::directory_iterator(dram / "NADS"))
    EXPECT_EQ(entry.path().extension(), ".NAD") << entry.path();
}

}  // namespace
