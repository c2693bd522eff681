// Runs of the built jxec3 program in a position folder of its own.
#include <gtest/gtest.h>

#include "fixtures/temp_folder.h"
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/code_page.h"

namespace {

namespace fs = std::filesystem;

class Jxec3Run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp_.Path();
    program = fs::path(JX_BINARY_DIR) / "bin" / "jxec3";
    exec_dir = fs::path(JX_BINARY_DIR) / "bin";
  }

  // Runs jxec3 with the arguments in the folder; env holds assignments or "-u NAME".
  int Run(const std::string& arguments, const std::string& env = "") {
    const std::string command = "cd '" + folder.string() + "' && env -u EXEC -u DATA -u JX_APPLICATION_NUMBER -u DISPLAY -u WAYLAND_DISPLAY " +
                                "JX_UI_TRANSCRIPT='" + (folder / "transcript").string() + "' " + env + " '" +
                                program.string() + "' " + arguments + " > '" + (folder / "out").string() +
                                "' 2> '" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string With_Folders() const {
    return "EXEC='" + exec_dir.string() + "' DATA='" + (fs::path(JX_DATA_DIR)).string() + "' TEMP='" +
           folder.string() + "'";
  }
  std::string Output(const std::string& name) const { return File_Text(folder / name); }
  // Files of the folder other than the captured output and the transcript.
  int Position_Files() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name != "out" && name != "err" && name != "transcript" && name.rfind("keep", 0) != 0) ++n;
    }
    return n;
  }

  Temp_Folder temp_;
  fs::path folder, program, exec_dir;
};

TEST_F(Jxec3Run, FewerThanFourArgumentsPrintTheUsageLine) {
  EXPECT_EQ(Run("P1 5 3", With_Folders()), 0);
  EXPECT_EQ(Output("out"), "usage: " + program.string() + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
  EXPECT_EQ(Position_Files(), 0);
}

TEST_F(Jxec3Run, WithoutExecOrDataNothingIsDone) {
  EXPECT_EQ(Run("P1 5 3 7 -refresh"), 0);
  EXPECT_EQ(Run("P1 5 3 7 -refresh", "EXEC='" + exec_dir.string() + "'"), 0);
  EXPECT_EQ(Run("P1 5 3 7"), 0);
  EXPECT_EQ(Position_Files(), 0);
  EXPECT_EQ(Output("out"), "");
  EXPECT_FALSE(fs::exists(folder / "transcript"));
}

// A display that does not answer leaves no session running in a window nobody sees (SDL's
// offscreen fallback): after its tries the program says so and ends without saving.
TEST_F(Jxec3Run, ADisplayThatDoesNotAnswerEndsTheSessionWithAnError) {
  const int rc = Run("P1 5 3 7", With_Folders() + " DISPLAY=:9731 ASAN_OPTIONS=detect_leaks=0 timeout 300");
  ASSERT_NE(rc, 124) << "the session went on without a window";
  EXPECT_EQ(rc, 0);
  EXPECT_NE(Output("err").find("jxec3: the window cannot be opened: the display :9731 does not answer"),
            std::string::npos)
      << Output("err");
  EXPECT_FALSE(fs::exists(folder / "P1_03.INP"));
}

TEST_F(Jxec3Run, RefreshInAnEmptyFolderWritesTheListWithoutWindow) {
  EXPECT_EQ(Run("P1 5 3 7 -refresh", With_Folders()), 1);
  ASSERT_TRUE(fs::exists(folder / "P1_03.OLI"));
  const std::string list = Output("P1_03.OLI");
  // The head: space kept free for the drawing, the contents entry without number and title,
  // the program's title line from its version file.
  EXPECT_EQ(list.rfind("#RESERVE 16\n#CONTENTS\n\n#STOREYPOS 1\n#SETMARGINS 1 13 0\n#SHOWTABLE\n", 0), 0u) << list;
  EXPECT_NE(list.find(" ╬SJX-EC3UA"_cp), std::string::npos);
  // The joint's title line names the standard and the national annex in force.
  const std::size_t title = list.find(" Biegesteifer Trägeranschluss  ╬S"_cp);
  ASSERT_NE(title, std::string::npos) << list;
  EXPECT_NE(list.find(", NA: Deutschland\n", title), std::string::npos);
  // Without a user folder (DRAM) the one-time conversion of old annexes says so, once.
  EXPECT_EQ(Output("out"), "Safeguard_Proper_Version: ERROR 1\n");
  EXPECT_FALSE(fs::exists(folder / "transcript")) << Output("transcript");
  EXPECT_FALSE(fs::exists(folder / "P1_03.INP"));  // the batch road saves nothing
  // Beside the list only the plot file of the joint's elevation ("Grafik" is on).
  EXPECT_TRUE(fs::exists(folder / "P10007.SPF"));
  EXPECT_EQ(Position_Files(), 2);
}

TEST_F(Jxec3Run, OnlyTheExactFirstWordSwitchesTheBatchRoadOn) {
  EXPECT_EQ(Run("P1 5 3 7 -refreshX", With_Folders()), 0);
  EXPECT_FALSE(fs::exists(folder / "P1_03.OLI"));
  EXPECT_NE(Output("transcript").find("frame-title: Position : "), std::string::npos) << Output("transcript");
  EXPECT_EQ(Run("P1 5 3 7 refresh", With_Folders()), 0);
  EXPECT_FALSE(fs::exists(folder / "P1_03.OLI"));
  EXPECT_EQ(Run("P1 5 3 7 '-refresh more' further", With_Folders()), 1);
  EXPECT_TRUE(fs::exists(folder / "P1_03.OLI"));
}

TEST_F(Jxec3Run, TitleFileGivesTheContentsEntryAndIsCutToItsFields) {
  std::ofstream(folder / "P1_03.TXT", std::ios::binary)
      << "Kopfzeile\n" << std::string(20, '9') << "\n" << std::string(200, 'T') << "\n";
  EXPECT_EQ(Run("P1 5 3 7 -refresh", With_Folders()), 1);
  EXPECT_NE(Output("P1_03.OLI").find("#CONTENTS\n POS. 999999: " + std::string(50, 'T') + "\n"), std::string::npos);
}

TEST_F(Jxec3Run, OverlongArgumentsAndFoldersAreCut) {
  const std::string id(300, 'B');
  // The identifier names the files (up to 260 characters); it is too long for any of them, so
  // no list can be written and the run fails.
  EXPECT_EQ(Run(id + " " + std::string(50, '5') + " 3 " + std::string(40, '7') + " -refresh", With_Folders()), 2);
  EXPECT_NE(Output("err").find("Schreibfehler"), std::string::npos) << Output("err");
  EXPECT_EQ(Position_Files(), 0);
  const std::string id60(60, 'C');
  std::ofstream(folder / "CCCC_04.TXT") << "x\n8\nLang\n";
  EXPECT_EQ(Run(id60 + " 5 4 7 -refresh", With_Folders() + " EXEC='" + exec_dir.string() + "/" +
                                              std::string(400, 'x') + "'"),
            1);
  EXPECT_NE(Output(id60 + "_04.OLI").find("#CONTENTS\n POS. 8: Lang\n"), std::string::npos);
  // A File-Id whose suffix would not fit its field is refused.
  EXPECT_EQ(Run("P1 5 12345678901 7 -refresh", With_Folders()), 0);
  EXPECT_NE(Output("err").find("File-Id"), std::string::npos);
}

TEST_F(Jxec3Run, UnreadableInputEndsWithCodeTwoAndLeavesNoStaleList) {
  std::ofstream(folder / "P1_03.INP") << " 1\n 0 0 garbage\n";
  std::ofstream(folder / "P1_03.OLI") << "#CONTENTS\n POS. alt\n";
  EXPECT_EQ(Run("P1 5 3 7 -refresh", With_Folders()), 2);
  EXPECT_NE(Output("err").find("Lesefehler"), std::string::npos) << Output("err");
  EXPECT_FALSE(fs::exists(folder / "P1_03.OLI"));
  EXPECT_EQ(File_Text(folder / "P1_03.INP"), " 1\n 0 0 garbage\n");  // the input stays as it was

  // An input file that exists but cannot be opened is not a new position either.
  fs::remove(folder / "P1_03.INP");
  std::ofstream(folder / "P1_03.INP") << " 1\n";
  fs::permissions(folder / "P1_03.INP", fs::perms::none);
  if (std::ifstream(folder / "P1_03.INP").good()) GTEST_SKIP() << "running with rights that read any file";
  EXPECT_EQ(Run("P1 5 3 7 -refresh", With_Folders()), 2);
  EXPECT_FALSE(fs::exists(folder / "P1_03.OLI"));
}

TEST_F(Jxec3Run, StoredPrintOptionsShapeTheList) {
  // Graphic off: 6 cm kept free; numbering off travels into the heading setup.
  std::ofstream(folder / "P1_03.INP") << " 1\n 1 0 0 0 0\n 7\n 0 0 1 1 3 0.000000 0 1 1 1 1 1 1 0 0.000000\n 0\n"
                                      << "\n\nACTIV_NADNAME\n\xAE" << "Deutschland\xAF\n";
  std::ofstream(folder / "P1_03.EXP") << "Import\n";
  EXPECT_EQ(Run("P1 5 3 7 -refresh", With_Folders()), 1);
  const std::string list = Output("P1_03.OLI");
  EXPECT_EQ(list.rfind("#RESERVE 6\n", 0), 0u) << list;
  EXPECT_NE(list.find(" Biegesteifer Trägerstoß  ╬S"_cp), std::string::npos);
  // The backup of the import information is a temporary file of the run.
  EXPECT_TRUE(fs::exists(folder / "P1_03.EXP"));
  EXPECT_FALSE(fs::exists(folder / "P1_03_TMP.EXP"));
}

TEST_F(Jxec3Run, ExamplePositionAndFirstWaveFileRunInTheBatchRoad) {
  const fs::path source(JX_SOURCE_DIR);
  for (const fs::path& input : {source / "examples/position/P1_01.INP", source / "tests/fixtures/first_wave_position.INP"}) {
    fs::copy_file(input, folder / "P1_01.INP", fs::copy_options::overwrite_existing);
    fs::remove(folder / "P1_01.OLI");
    EXPECT_EQ(Run("P1 5 1 1 -refresh", With_Folders()), 1) << input << Output("err");
    EXPECT_TRUE(fs::exists(folder / "P1_01.OLI")) << input;
    EXPECT_FALSE(fs::exists(folder / "transcript")) << Output("transcript");
  }
}

}  // namespace
