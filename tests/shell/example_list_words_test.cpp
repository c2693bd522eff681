// Every example's list as the engineer reads it: each run of its DECK (with the application
// number the line names) verified in batch mode, the list rendered to PDF by jxec3-list2pdf,
// and no word of a page printed over another.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "list_view/list_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

std::string Name_Of(const fs::path& position) {
  const std::string parent = position.parent_path().filename().string();
  return (parent == "published" ? "published_" : "") + position.filename().string();
}

class Example_List_Words : public ::testing::TestWithParam<fs::path> {};

TEST_P(Example_List_Words, NoWordOfTheRenderedListLiesOverAnother) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils are not installed";
  const fs::path position = GetParam();
  const std::vector<Deck_Run> runs = Read_Deck(position / "DECK");
  ASSERT_FALSE(runs.empty()) << position << "/DECK names no run";
  for (const Deck_Run& run : runs) {
    SCOPED_TRACE(Name_Of(position) + ": " + run.program + " " + run.arguments + " " + run.application);
    ASSERT_FALSE(run.list_name.empty());
    Temp_Folder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const auto& entry : fs::directory_iterator(position))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
    ASSERT_EQ(Run_Jxec3(folder.Path(), run.arguments + " -refresh", run.Environment(), 120, run.program), 1)
        << folder.Read("err");
    const std::string pdf = folder.File("list.pdf");
    const std::string render = "DATA='" + std::string(JX_DATA_DIR) + "' '" + Program("jxec3-list2pdf").string() +
                               "' '" + folder.File(run.list_name) + "' '" + pdf + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(render.c_str()), 0) << run.list_name << " was not rendered";
    const std::vector<Placed_Word> words = Pdf_Words(pdf);
    ASSERT_GT(words.size(), 100u);
    EXPECT_EQ(Overlapping_Words(words), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_List_Words, ::testing::ValuesIn(Example_Positions()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return Name_Of(info.param); });

}  // namespace
