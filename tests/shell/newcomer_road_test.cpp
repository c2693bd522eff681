// The README's road to a verified joint of one's own, run as the README writes it: each
// command is taken from the README (a command the README no longer holds fails here), run in
// a shell whose home holds the clone as ~/jx-ec3 (its build the tests' build), and its exit code
// and the files it names are those the README gives.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class Newcomer_Road : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = folder_.Path();
    ASSERT_FALSE(home_.empty());
    // ~/jx-ec3: the clone's scripts and examples, its build/ the build of the tests.
    const fs::path clone = home_ / "jx-ec3";
    fs::create_directories(clone);
    for (const char* part : {"scripts", "examples", "README.md"})
      fs::create_symlink(fs::path(JX_SOURCE_DIR) / part, clone / part);
    fs::create_symlink(fs::path(JX_BINARY_DIR), clone / "build");
    readme_ = File_Text(fs::path(JX_SOURCE_DIR) / "README.md");
  }
  // Runs the command (a line of the README) in the folder with HOME the test's home; the
  // exit code of the command, its standard output and error in out and err.
  int Run(const std::string& command, const fs::path& in) {
    std::ofstream(home_ / "command.sh") << "cd '" << in.string() << "' || exit 99\n" << command << "\n";
    const std::string shell = "env -i PATH=\"$PATH\" HOME='" + home_.string() + "' JX_BUILD_DIR='" +
                              std::string(JX_BINARY_DIR) + "' bash '" + (home_ / "command.sh").string() + "' > '" +
                              (home_ / "out").string() + "' 2> '" + (home_ / "err").string() + "'";
    const int status = std::system(shell.c_str());
    out_ = File_Text(home_ / "out");
    err_ = File_Text(home_ / "err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The command as a code line of the README, alone or followed by a comment.
  bool In_Readme(const std::string& command) const {
    for (size_t at = readme_.find("    " + command); at != std::string::npos; at = readme_.find("    " + command, at + 1)) {
      const char next = at + 4 + command.size() < readme_.size() ? readme_[at + 4 + command.size()] : '\n';
      if ((at == 0 || readme_[at - 1] == '\n') && (next == '\n' || next == ' ')) return true;
    }
    return false;
  }
  Temp_Folder folder_;
  fs::path home_;
  std::string readme_, out_, err_;
};

TEST_F(Newcomer_Road, OwnJointFromTheWindowToThePdf) {
  const fs::path clone = home_ / "jx-ec3", joint = home_ / "my-joint", two_sided = home_ / "two-sided";
  const struct {
    std::string command;
    fs::path in;
    int code;
    std::vector<std::string> files;  // in the step's folder afterwards (the new folder for mkdir)
  } steps[] = {
      {"cp -r examples/position ~/my-joint && cd ~/my-joint", clone, 0, {}},
      // A picture of the connection page, to find the field's place; the session then runs out
      // of events and ends without saving.
      {"printf 'tab 10003\\nsnapshot connection.png\\n' > look.script", joint, 0, {"look.script"}},
      {"JX_UI_SCRIPT=look.script JX_UI_TRANSCRIPT=transcript ~/jx-ec3/scripts/jxec3.sh P1 5 1 1", joint, 0,
       {"connection.png", "transcript"}},
      {"printf 'tab 10003\\nclick 320 256\\nvalue 25\\nclick 1249 27\\nclick 740 570\\n' > set-plate.script", joint, 0,
       {"set-plate.script"}},
      // Saving in the window ends with 1 and writes the input and the list.
      {"JX_UI_SCRIPT=set-plate.script JX_UI_TRANSCRIPT=transcript ~/jx-ec3/scripts/jxec3.sh P1 5 1 1", joint, 1,
       {"P1_01.INP", "P1_01.OLI", "transcript"}},
      // The shell line ends with echo's 0; the run's own code is in what it prints.
      {"~/jx-ec3/scripts/jxec3.sh P1 5 1 1 -refresh; echo \"exit code $?\"     # exit code 1", joint, 0, {"P1_01.OLI"}},
      {"~/jx-ec3/build/bin/jxec3-list2pdf P1_01.OLI", joint, 0, {"P1_01.pdf"}},
      // The example writer in a folder of its own, so that the joint made above stays as it is.
      {"mkdir ~/two-sided && cd ~/two-sided", home_, 0, {}},
      {"DATA=~/jx-ec3/build/DATA ~/jx-ec3/build/bin/jxec3-write-example two_sided P1_01.INP", two_sided, 0,
       {"P1_01.INP"}},
      {"cp ~/jx-ec3/examples/two_sided/P1_01.TXT .", two_sided, 0, {"P1_01.TXT"}},
      {"~/jx-ec3/scripts/jxec3.sh P1 5 1 1 -refresh; echo \"exit code $?\"     # exit code 1", two_sided, 0,
       {"P1_01.OLI"}},
  };
  const std::string example = File_Text(fs::path(JX_SOURCE_DIR) / "examples" / "position" / "P1_01.INP");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.command);
    EXPECT_TRUE(In_Readme(step.command)) << "the README no longer holds this command";
    ASSERT_EQ(Run(step.command, step.in), step.code) << out_ << err_;
    EXPECT_EQ(out_.find("Safeguard_Proper_Version"), std::string::npos) << out_;
    for (const std::string& file : step.files) EXPECT_TRUE(fs::exists(step.in / file)) << file;
    if (step.command.find("-refresh") != std::string::npos && step.in == two_sided) {
      EXPECT_EQ(out_, "exit code 1\n") << err_;
      EXPECT_NE(File_Text(two_sided / "P1_01.OLI").find("IPE360"), std::string::npos);
      // The joint made in ~/my-joint is left as it was saved.
      EXPECT_NE(File_Text(joint / "P1_01.OLI").find("Dicke t\xCE\\p\xCEr = 25.0 mm"), std::string::npos);
    } else if (step.command.find("-refresh") != std::string::npos) {
      EXPECT_EQ(out_, "exit code 1\n") << err_;
      // The end plate saved from the window: 25 mm in place of the example's 20.
      const std::string saved = File_Text(joint / "P1_01.INP");
      EXPECT_NE(saved, example);
      EXPECT_NE(File_Text(joint / "P1_01.OLI").find("Dicke t\xCE\\p\xCEr = 25.0 mm"), std::string::npos);
    }
  }
}

TEST_F(Newcomer_Road, ProjectPositionsSideBySideWithTheirExitCodes) {
  const std::string line =
      "find ~/project -name P1_01.INP -printf '%h\\0' |\n"
      "  xargs -0 -P \"$(nproc)\" -I{} sh -c 'cd \"$1\" && ~/jx-ec3/scripts/jxec3.sh P1 5 1 1 -refresh >refresh.log 2>&1; "
      "echo \"$? $1\"' sh {} |\n"
      "  sort -k2 > ~/project/exit-codes.txt";
  ASSERT_NE(readme_.find(
                "    find ~/project -name P1_01.INP -printf '%h\\0' |\n"
                "      xargs -0 -P \"$(nproc)\" -I{} sh -c 'cd \"$1\" && ~/jx-ec3/scripts/jxec3.sh P1 5 1 1 -refresh "
                ">refresh.log 2>&1; echo \"$? $1\"' sh {} |\n"
                "      sort -k2 > ~/project/exit-codes.txt\n"),
            std::string::npos)
      << "the README no longer holds the project line";
  // Two positions that verify, and one whose input cannot be read (exit code 2).
  for (const char* name : {"pos 1", "pos 2", "pos 3"}) {
    fs::create_directories(home_ / "project" / name);
    for (const auto& entry : fs::directory_iterator(fs::path(JX_SOURCE_DIR) / "examples" / "position"))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), home_ / "project" / name / entry.path().filename());
  }
  std::ofstream(home_ / "project" / "pos 3" / "P1_01.INP") << " 790271 1 1\n garbage\n";
  ASSERT_EQ(Run(line, home_), 0) << err_;
  const std::string p = (home_ / "project").string();
  EXPECT_EQ(File_Text(home_ / "project" / "exit-codes.txt"),
            "1 " + p + "/pos 1\n1 " + p + "/pos 2\n2 " + p + "/pos 3\n");
  EXPECT_TRUE(In_Readme("grep -v '^1 ' ~/project/exit-codes.txt      # the positions whose run did not finish"));
  ASSERT_EQ(Run("grep -v '^1 ' ~/project/exit-codes.txt", home_), 0);
  EXPECT_EQ(out_, "2 " + p + "/pos 3\n");
  EXPECT_TRUE(fs::exists(home_ / "project" / "pos 1" / "P1_01.OLI"));
}

}  // namespace
