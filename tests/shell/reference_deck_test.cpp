// The reference deck: every example position that brings a DECK is verified with -refresh and
// its lists are compared with the expected lists beside it (see fixtures/reference_deck.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

TEST(ReferenceDeck, ExamplePositionsWriteTheirExpectedLists) {
  const std::vector<fs::path> positions = Example_Positions();
  ASSERT_FALSE(positions.empty()) << "no example position brings a DECK";
  for (const fs::path& position : positions) {
    const std::vector<Deck_Run> runs = Read_Deck(position / "DECK");
    EXPECT_FALSE(runs.empty()) << position << "/DECK names no run";
    for (const Deck_Run& run : runs) {
      SCOPED_TRACE(position.filename().string() + ": jxec3 " + run.arguments + " -refresh");
      ASSERT_FALSE(run.list_name.empty()) << "a run needs four arguments and a numeric File-Id";
      Temp_Folder folder;
      ASSERT_FALSE(folder.Path().empty());
      for (const auto& entry : fs::directory_iterator(position))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
      // A finished batch run ends with 1.
      ASSERT_EQ(Run_Jxec3(folder.Path(), run.arguments + " -refresh"), 1) << folder.Read("err");
      const std::string written = folder.Read(run.list_name);
      ASSERT_FALSE(written.empty()) << run.list_name << " was not written";
      const fs::path expected_path = position / "expected" / run.list_name;
      if (Rewrite_Requested()) {
        fs::create_directories(expected_path.parent_path());
        std::ofstream(expected_path, std::ios::binary) << written;
        std::printf("rewrote %s\n", expected_path.c_str());
        continue;
      }
      ASSERT_TRUE(fs::exists(expected_path)) << expected_path << " is missing (scripts/rewrite_deck.sh writes it)";
      const std::string differences = Compare_Lists(File_Text(expected_path), written);
      EXPECT_TRUE(differences.empty()) << run.list_name << " differs from " << expected_path << ":\n" << differences;
    }
  }
}

TEST(ReferenceDeck, NumbersAgreeWithinOneUnitOfTheirLastDecimal) {
  // 12.35 printed for 12.345 on one machine and 12.34 on another.
  EXPECT_TRUE(Lines_Agree(" V = 12.35 kN", " V = 12.34 kN"));
  EXPECT_TRUE(Lines_Agree(" n = 3", " n = 4"));
  EXPECT_FALSE(Lines_Agree(" V = 12.35 kN", " V = 12.33 kN"));
  EXPECT_FALSE(Lines_Agree(" n = 3", " n = 5"));
  EXPECT_FALSE(Lines_Agree(" V = 12.35 kN", " V = 12.35 kNm"));
  EXPECT_FALSE(Lines_Agree(" V = 12.35 kN", " V = -12.35 kN"));
  // Digits inside a word are text: M20 and M24 are different bolts, P1_01 and P1_02 lists.
  EXPECT_FALSE(Lines_Agree(" Schraube M20", " Schraube M21"));
  EXPECT_FALSE(Lines_Agree("P1_01.OLI", "P1_02.OLI"));
  // A heading number is three numbers with their dots.
  EXPECT_TRUE(Lines_Agree(" 1.2.3. Text", " 1.2.3. Text"));
  EXPECT_FALSE(Lines_Agree(" 1.2.3. Text", " 1.2.3 Text"));
}

TEST(ReferenceDeck, DifferencesNameTheLineAndBothTexts) {
  const std::string expected = "a\n x = 1.50\nc\n";
  EXPECT_EQ(Compare_Lists(expected, "a\n x = 1.51\nc\n"), "");
  EXPECT_EQ(Compare_Lists(expected, "a\n x = 1.60\nc\n"), "line 2:\n-  x = 1.50\n+  x = 1.60\n");
  EXPECT_EQ(Compare_Lists(expected, "a\n x = 1.50\n"),
            "line 3:\n- c\n+ (no line)\nexpected 3 lines, written 2\n");
}

TEST(ReferenceDeck, DeckLinesNameTheirLists) {
  Temp_Folder folder;
  folder.Write("DECK", "# runs\n\nP1 5 1 1\r\nHALLE 5 12 3\nP1 5 x 1\n");
  const std::vector<Deck_Run> runs = Read_Deck(folder.File("DECK"));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].arguments, "P1 5 1 1");
  EXPECT_EQ(runs[0].list_name, "P1_01.OLI");
  EXPECT_EQ(runs[1].list_name, "HALLE_12.OLI");
  EXPECT_EQ(runs[2].list_name, "");
}

}  // namespace
