// The reference deck: every example position that brings a DECK is verified with -refresh and
// its lists are compared with the expected lists beside it (see fixtures/reference_deck.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdlib>
#include <cstring>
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

// The lists are code page 850: a text that reached them as UTF-8 shows as a two- or three-byte
// sequence (ä as "\xC3\xA4", ⇒ as "\xE2\x87\x92"), which the list's own characters never form.
TEST(ReferenceDeck, ExpectedListsHoldNoUtf8Text) {
  for (const fs::path& position : Example_Positions()) {
    if (!fs::is_directory(position / "expected")) continue;
    for (const auto& entry : fs::directory_iterator(position / "expected")) {
      const std::string text = File_Text(entry.path());
      for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(text[i + 1]);
        const bool continuation = next >= 0x80 && next <= 0xBF;
        const bool two = (lead == 0xC2 || lead == 0xC3 || lead == 0xCF) && continuation;
        const bool three = lead == 0xE2 && (next == 0x80 || next == 0x82 || next == 0x87 || next == 0x88 || next == 0x89) &&
                           i + 2 < text.size() && static_cast<unsigned char>(text[i + 2]) >= 0x80 &&
                           static_cast<unsigned char>(text[i + 2]) <= 0xBF;
        if (!two && !three) continue;
        const size_t line_start = text.rfind('\n', i) == std::string::npos ? 0 : text.rfind('\n', i) + 1;
        ADD_FAILURE() << entry.path() << ": UTF-8 text in the list: "
                      << text.substr(line_start, text.find('\n', i) - line_start);
        break;
      }
    }
  }
}

// The number printed after the first occurrence of key at or after from; -1 when missing.
double Value_After(const std::string& text, size_t from, const std::string& key) {
  if (from == std::string::npos) return -1.0;
  const size_t at = text.find(key, from);
  if (at == std::string::npos) return -1.0;
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The cells of the first table line at or after from that begins with start (the start
// itself left out), split at blanks, with the colour, underline and mark tags taken out.
std::vector<std::string> Table_Cells(const std::string& text, size_t from, const std::string& start) {
  const size_t at = text.find("\n" + start, from);
  if (at == std::string::npos) return {};
  const size_t begin = at + 1 + start.size();
  std::string line = text.substr(begin, text.find('\n', begin) - begin);
  for (const char* tag : {"\xCEH*\xCEr", "\xCEH!\xCEr", "\xCEu"}) {
    for (size_t p; (p = line.find(tag)) != std::string::npos;) line.replace(p, std::strlen(tag), " ");
  }
  for (size_t p; (p = line.find("\xCE{C")) != std::string::npos;) line.replace(p, line.find('}', p) - p + 1, " ");
  std::vector<std::string> cells;
  std::string cell;
  for (char c : line + " ") {
    if (c != ' ') {
      cell += c;
    } else if (!cell.empty()) {
      // A trailing reset of the underline belongs to the number.
      if (cell.size() > 2 && cell.compare(cell.size() - 2, 2, "\xCEr") == 0 &&
          (std::isdigit(static_cast<unsigned char>(cell[0])) || cell[0] == '-'))
        cell.erase(cell.size() - 2);
      cells.push_back(cell);
      cell.clear();
    }
  }
  return cells;
}

// The example joint's list against the hand calculation to EN 1993-1-8 in
// examples/position/HAND_CALCULATION.md: HE 280 A column and beam S235, end plate 20 mm, three
// rows of 2 M20 10.9. Column flange (Table 6.2 method 2): row 1 207.1 kN, group 1-2 283.9 kN,
// so row 2 76.8 kN; row 3 cut by the column web in compression F_c,wc,Rd = 306.5 kN to 22.6 kN;
// M_j,Rd = 207.1·0.3035 + 76.8·0.2135 + 22.6·0.0435 = 80.2 kNm; V_wp,Rd = 0.9·235·3174/√3 =
// 387.6 kN; web welds 2·4·196·360/(√3·0.8·1.25) = 325.9 kN. LK 1: 108.52/80.23 = 1.353 in
// bending, 85/325.9 = 0.261 for the web welds; so the verdict is "not satisfied".
TEST(ReferenceDeck, ExampleJointAgreesWithTheHandCalculation) {
  const fs::path position = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  Temp_Folder folder;
  ASSERT_FALSE(folder.Path().empty());
  for (const auto& entry : fs::directory_iterator(position))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
  ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh"), 1) << folder.Read("err");
  const std::string text = folder.Read("P1_01.OLI");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t bending = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr (Biegung)");
  ASSERT_NE(bending, std::string::npos) << text;
  // The list prints one decimal: tolerance 0.15 kN and kNm, 0.002 for utilisations.
  EXPECT_NEAR(Value_After(text, bending, "Reihe 1: \xCEtF\xCE\\tr,Rd" + r), 207.1, 0.15);
  EXPECT_NEAR(Value_After(text, bending, "Reihe 2: \xCEtF\xCE\\tr,Rd" + r), 76.8, 0.15);
  EXPECT_NEAR(Value_After(text, bending, "Reihe 3: \xCEtF\xCE\\tr,Rd" + r), 22.6, 0.15);
  // Bolt row 3 in shear: two M20 in single shear through the shank, 2·0.6·1000·314.2/1.25 =
  // 301.6 kN (bearing 2·187.2 kN in the column flange does not govern), times the tension
  // interaction 1 − 22.6/(1.4·352.8) = 0.954 of Table 3.4: 287.8 kN.
  const size_t shear = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr\n");
  ASSERT_NE(shear, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, shear, "Reihe 3: \xCEtF\xCE\\vr,Rd" + r), 287.8, 0.15);
  const size_t total = text.find("\xCEHGesamt");
  ASSERT_NE(total, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, total, "M\xCE\\j,Rd" + r), 80.2, 0.15);
  EXPECT_NEAR(Value_After(text, total, "V\xCE\\wp,Rd" + r), 387.6, 0.15);
  EXPECT_NEAR(Value_After(text, total, "V\xCE\\ep,Rd" + r), 325.9, 0.15);
  const size_t checks = text.find("Nachweise", total);
  ASSERT_NE(checks, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, checks, "M\xCE\\Ed\xCEr/M\xCE\\j,Rd" + r), 1.353, 0.002);
  EXPECT_NEAR(Value_After(text, checks, "V\xCE\\b,w,Ed\xCEr/V\xCE\\ep,Rd" + r), 0.261, 0.002);
  EXPECT_NE(text.find("Der Nachweis konnte nicht erbracht werden"), std::string::npos);
  // The utilisation table of the tabular level: bending and end-plate web welds of the hand
  // calculation, LK 1 108.52/80.23 = 1.353 and 85/325.9 = 0.261, LK 2 87.04/80.23 = 1.085 and
  // 60/325.9 = 0.184; the side's U is the bending value in both.
  const size_t table = text.find("Ergebnistabelle");
  ASSERT_NE(table, std::string::npos) << text;
  const std::vector<std::string> heads = Table_Cells(text, table, " Lk  ");
  const struct {
    const char* row;
    double u_m, u_ep;
  } rows[] = {{" 1   ", 1.353, 0.261}, {" 2   ", 1.085, 0.184}};
  for (const auto& row : rows) {
    const std::vector<std::string> cells = Table_Cells(text, table, row.row);
    ASSERT_EQ(cells.size(), heads.size()) << row.row;
    ASSERT_NE(std::find(heads.begin(), heads.end(), "U\xCE\\ep\xCEr"), heads.end());
    for (size_t i = 0; i < cells.size(); ++i) {
      const double value = std::strtod(cells[i].c_str(), nullptr);
      if (heads[i] == "U\xCE\\m\xCEr" || heads[i] == "U") {
        EXPECT_NEAR(value, row.u_m, 0.002) << row.row << heads[i];
      }
      if (heads[i] == "U\xCE\\ep\xCEr") {
        EXPECT_NEAR(value, row.u_ep, 0.002) << row.row;
      }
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
