// scripts/run_deck.sh, the example run's deck road: each DECK line runs as the reference deck
// runs it (its application number too), the list is compared with the expected one, and a line
// that cannot run fails its example by name instead of being passed over.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Script_Run {
  int code = -1;
  std::string out, err;
};

// scripts/run_deck.sh on the examples folder with the build's programs.
Script_Run Run_Deck(const fs::path& folder, const fs::path& examples) {
  const fs::path runs = folder / "runs";
  const std::string command = "env -u JX_APPLICATION_NUMBER EXEC='" + (fs::path(JX_BINARY_DIR) / "bin").string() +
                              "' DATA='" + std::string(JX_DATA_DIR) + "' bash '" +
                              (fs::path(JX_SOURCE_DIR) / "scripts" / "run_deck.sh").string() + "' '" +
                              examples.string() + "' '" + runs.string() + "' > '" + (folder / "out").string() +
                              "' 2> '" + (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  Script_Run r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = File_Text(folder / "out");
  r.err = File_Text(folder / "err");
  return r;
}

// A copy of examples/splice_plates (application 165, the fifth word of its DECK line) under
// the name, with the DECK given.
void Copy_Example(const fs::path& examples, const std::string& name, const std::string& deck) {
  const fs::path to = examples / name;
  fs::create_directories(to);
  fs::copy(fs::path(JX_SOURCE_DIR) / "examples" / "splice_plates", to, fs::copy_options::recursive);
  std::ofstream(to / "DECK", std::ios::binary) << deck;
}

TEST(RunDeckScript, EachLineRunsWithItsApplicationNumberAndItsListIsCompared) {
  Temp_Folder folder;
  const fs::path examples = fs::path(folder.Path()) / "examples";
  // With application 153 in place of 165 the splice-plate joint is an end-plate splice, and
  // its list is not the expected one.
  Copy_Example(examples, "splice_plates", "# the splice-plate joint\nP1 5 1 1 165\r\n");
  const Script_Run r = Run_Deck(folder.Path(), examples);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("splice_plates: P1_01.OLI equals expected/P1_01.OLI"), std::string::npos) << r.out << r.err;
  EXPECT_NE(r.out.find("Every list of 1 examples equals its expected list."), std::string::npos) << r.out;
  const fs::path run = fs::path(folder.Path()) / "runs" / "example-run-splice_plates";
  EXPECT_TRUE(fs::exists(run / "P1_01.OLI"));
  EXPECT_TRUE(fs::exists(run / "P1_01.pdf"));
}

TEST(RunDeckScript, ALineThatCannotRunOrAListThatDiffersFailsItsExampleByName) {
  const struct {
    const char* name;
    const char* deck;
    const char* expected_edit;  // a line of the expected list and what it becomes
    const char* replacement;
    const char* says;
  } cases[] = {
      {"unknown_application", "P1 5 1 1 999\n", nullptr, nullptr, "unknown application number \"999\""},
      {"word_application", "P1 5 1 1 frame\n", nullptr, nullptr, "unknown application number \"frame\""},
      {"missing_input", "P7 5 1 1 165\n", nullptr, nullptr, "the input file P7_01.INP is missing"},
      {"bad_file_id", "P1 5 x 1 165\n", nullptr, nullptr, "the File-Id \"x\" is not a number"},
      {"no_run", "# nothing\n", nullptr, nullptr, "its DECK names no run"},
      {"differing_list", "P1 5 1 1 165\n", "POS. ", "POS. 9", "P1_01.OLI differs from expected/P1_01.OLI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Temp_Folder folder;
    const fs::path examples = fs::path(folder.Path()) / "examples";
    Copy_Example(examples, c.name, c.deck);
    if (c.expected_edit != nullptr) {
      const fs::path list = examples / c.name / "expected" / "P1_01.OLI";
      std::string text = File_Text(list);
      const size_t at = text.find(c.expected_edit);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, std::string(c.expected_edit).size(), c.replacement);
      std::ofstream(list, std::ios::binary) << text;
    }
    const Script_Run r = Run_Deck(folder.Path(), examples);
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.err.find(std::string(c.name) + ": FAILED: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Examples that failed: " + std::string(c.name)), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("equals"), std::string::npos) << r.out;
  }
}

}  // namespace
