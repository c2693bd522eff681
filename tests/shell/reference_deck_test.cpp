// The reference deck: every example position that brings a DECK is verified with -refresh and
// its lists are compared with the expected lists beside it (see fixtures/reference_deck.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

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
      SCOPED_TRACE(position.filename().string() + ": " + run.program + " " + run.arguments + " -refresh");
      ASSERT_FALSE(run.list_name.empty()) << "a run needs four arguments and a numeric File-Id";
      Temp_Folder folder;
      ASSERT_FALSE(folder.Path().empty());
      for (const auto& entry : fs::directory_iterator(position))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
      // A finished batch run ends with 1.
      ASSERT_EQ(Run_Jxec3(folder.Path(), run.arguments + " -refresh", run.Environment(), 120, run.program), 1)
          << folder.Read("err");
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

// Within 0.5 % of the hand value, and half a unit of the list's last decimal for the rounding
// of the print (three decimals for utilisations, one for forces).
void Expect_Hand_Value(double listed, double hand, double print_unit, const std::string& what) {
  EXPECT_NEAR(listed, hand, 0.005 * std::fabs(hand) + 0.5 * print_unit) << what;
}

// The governing point of the n-th weld check of the beam section in the list (0 the first):
// σ_1,w,Ed = √(σ⊥² + 3(τ⊥² + τ∥²)) and U_w of its "Max:" line; -1 when the list has no such check.
struct Weld_Max {
  double sigma_1 = -1.0, u_w = -1.0;
};
Weld_Max Weld_Check(const std::string& text, int n) {
  size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    at = text.find("Nachweis der Schwei\xE1n\x84hte am Tr\x84gerprofil\xCEr", i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return {};
  }
  const size_t max = text.find("Max:  ", at);
  if (max == std::string::npos) return {};
  return {Value_After(text, max, "\xCC\xCE\\1,w,Ed\xCEr = "), Value_After(text, max, "U\xCE\\w\xCEr = ")};
}

// Each weld check in the order of the list against its hand values.
void Expect_Weld_Checks(const std::string& text, const std::vector<Weld_Max>& hand, const std::string& what) {
  for (size_t n = 0; n < hand.size(); ++n) {
    const Weld_Max listed = Weld_Check(text, static_cast<int>(n));
    const std::string which = what + " weld check " + std::to_string(n + 1);
    ASSERT_GT(listed.u_w, 0.0) << which;
    Expect_Hand_Value(listed.sigma_1, hand[n].sigma_1, 0.01, which + " sigma_1,w,Ed");
    Expect_Hand_Value(listed.u_w, hand[n].u_w, 0.001, which + " U_w");
  }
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
  // Bolt row 3 in shear: two M20 in single shear through the shank, 0.6·1000·314.2/1.25 =
  // 150.8 kN a bolt, below its bearing 187.2 kN in the column flange. Row 1's bolts bear
  // 2.5·(40/66)·360·20·13/1.25 = 113.45 kN, less than their shear: so the rows in shear are one
  // group of 6 bolts at 113.45 kN each (EN 1993-1-8 3.7), row 3 2·113.45 = 226.9 kN times the
  // tension interaction 1 − 22.6/(1.4·352.8) = 0.954 of Table 3.4: 216.5 kN.
  const size_t shear = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr\n");
  ASSERT_NE(shear, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, shear, "Reihe 3: \xCEtF\xCE\\vr,Rd" + r), 216.5, 0.15);
  const size_t total = text.find("\xCEHGesamt");
  ASSERT_NE(total, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, total, "M\xCE\\j,Rd" + r), 80.2, 0.15);
  EXPECT_NEAR(Value_After(text, total, "V\xCE\\wp,Rd" + r), 387.6, 0.15);
  EXPECT_NEAR(Value_After(text, total, "V\xCE\\ep,Rd" + r), 325.9, 0.15);
  const size_t checks = text.find("Nachweise", total);
  ASSERT_NE(checks, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, checks, "M\xCE\\Ed\xCEr/M\xCE\\j,Rd" + r), 1.353, 0.002);
  EXPECT_NEAR(Value_After(text, checks, "V\xCE\\b,w,Ed\xCEr/V\xCE\\ep,Rd" + r), 0.261, 0.002);
  // The welds of the beam section (HAND_CALCULATION.md, I_w,y = 7251.58 cm⁴) at the welds, t_p = 20
  // beyond the face: M'_d = 108.52 − 85·0.020 = 106.82 and 81.90 − 60·0.020 = 80.70 kNm. Seam 1 of
  // the tension flange, LK 1 σ_w = 106.82·10⁶·135/72.516·10⁶ = 198.86, √2·198.86 = 281.23 → 0.781;
  // LK 2 with N = 40 kN in tension 7.14 + 150.23 = 157.38 → 222.57 → 0.618.
  Expect_Weld_Checks(text, {{281.23, 0.781}, {222.57, 0.618}}, "position");
  // Every check is computed (the welds by their weld-line section): the verdict is the failure
  // of the joint, not a check that could not be made.
  EXPECT_NE(text.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos);
  EXPECT_EQ(text.find("Der Nachweis konnte nicht erbracht werden"), std::string::npos);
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

// The list of the example in examples/NAME after a batch run, empty when the run failed.
std::string Example_List(const std::string& name, const std::string& env = "") {
  const fs::path position = fs::path(JX_SOURCE_DIR) / "examples" / name;
  Temp_Folder folder;
  if (folder.Path().empty()) return "";
  for (const auto& entry : fs::directory_iterator(position))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
  if (Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", env) != 1) return "";
  return folder.Read("P1_01.OLI");
}

// One row of a utilisation table: the combination's row start and the hand values by column
// heading; a negative hand value stands for a check without a value ("---").
struct Hand_Row {
  const char* row;
  double u_m, u_v, u_wp, u_ep, u;
  double u_sb = -2.0;  // the welds of the beam section; -2 when the row does not check them
};

void Expect_Utilisation_Table(const std::string& text, size_t table, const std::vector<Hand_Row>& rows,
                              const std::string& what) {
  ASSERT_NE(table, std::string::npos) << what;
  const std::vector<std::string> heads = Table_Cells(text, table, " Lk  ");
  ASSERT_FALSE(heads.empty()) << what;
  for (const Hand_Row& row : rows) {
    const std::vector<std::string> cells = Table_Cells(text, table, row.row);
    ASSERT_EQ(cells.size(), heads.size()) << what << row.row;
    const struct {
      const char* head;
      double hand;
    } columns[] = {{"U\xCE\\m\xCEr", row.u_m},   {"U\xCE\\v\xCEr", row.u_v}, {"U\xCE\\wp\xCEr", row.u_wp},
                   {"U\xCE\\ep\xCEr", row.u_ep}, {"U", row.u},          {"U\xCE\\sb\xCEr", row.u_sb}};
    for (const auto& column : columns) {
      if (column.hand < -1.5) continue;
      const auto at = std::find(heads.begin(), heads.end(), column.head);
      if (at == heads.end()) {
        // The splice has no web panel; a weld column that a row checks must be there.
        EXPECT_NE(std::string(column.head), "U\xCE\\sb\xCEr") << what << row.row;
        continue;
      }
      const std::string& cell = cells[static_cast<size_t>(at - heads.begin())];
      if (column.hand < 0) {
        EXPECT_EQ(cell, "---") << what << row.row << column.head;
      } else {
        Expect_Hand_Value(std::strtod(cell.c_str(), nullptr), column.hand, 0.001, what + row.row + column.head);
      }
    }
  }
}

// examples/two_sided/HAND_CALCULATION.md: HE 300 B column, IPE 360 beams right and left S235 on
// extended end plates 220 × 20, two rows of 2 M20 10.9 a side. Row 1 by the plate extension
// (mode 2, l_nc = 0.5w + 2m_x + 0.625e_x = 110.0) 267.5 kN, row 2 by the column-flange group
// 525.5 − 267.5 = 258.0 kN; M_j,Rd = 267.5·0.39365 + 258.0·0.30365 = 183.6 kNm; bolt shear at full
// bending 301.6·(1 − F_tr/493.9) per row = 138.3 + 144.1 = 282.3 kN; V_wp,Rd = 0.9·235·4743/√3 =
// 579.1 kN; web welds 2·5·298.6·207.8 = 620.6 kN. Face moments 139.0 / 75.0 kNm (LK 1),
// 103.5 / 103.5 (LK 2), 51.0 / 34.0 (LK 3); V_wp,Ed = ΔM/0.34865. The beam welds (a_f 7, a_w 5):
// I_w,y = 2·7·170·180² + 4·7·63·167.3² + 2·5·298.6³/12 = 14 867.16 cm⁴; the welds stand t_p = 20
// beyond the face: M'_d = M_d − V_d·0.020 = 136.20 / 73.00, 101.30 / 101.30, 49.80 / 33.20 kNm
// (V_d 140 / 100, 110 / 110, 60 / 40 kN). The outer flange seam σ_w = M'_d·180/I_w,y on its throat
// at 45°: σ_1,w = √2·σ_w, U_w = σ_1,w/360 (0.648 at 136.20 kNm).
TEST(ReferenceDeck, TwoSidedExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("two_sided");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t bending = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr (Biegung)");
  ASSERT_NE(bending, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, bending, "Reihe 1: \xCEtF\xCE\\tr,Rd" + r), 267.5, 0.1, "F_tr,1");
  Expect_Hand_Value(Value_After(text, bending, "Reihe 2: \xCEtF\xCE\\tr,Rd" + r), 258.0, 0.1, "F_tr,2");
  // Both sides of each combination list the same totals.
  size_t total = 0;
  for (int n = 0; n < 6; ++n) {
    total = text.find("\xCEHGesamt", total + 1);
    ASSERT_NE(total, std::string::npos) << n;
    Expect_Hand_Value(Value_After(text, total, "M\xCE\\j,Rd" + r), 183.6, 0.1, "M_j,Rd");
    Expect_Hand_Value(Value_After(text, total, "V\xCE\\j,Rd" + r), 282.3, 0.1, "V_j,Rd");
    Expect_Hand_Value(Value_After(text, total, "V\xCE\\wp,Rd" + r), 579.1, 0.1, "V_wp,Rd");
    Expect_Hand_Value(Value_After(text, total, "V\xCE\\ep,Rd" + r), 620.6, 0.1, "V_ep,Rd");
  }
  // U_m = M/183.6, U_v = V/282.3, U_wp = V_wp,Ed/579.1 (none for equal moments), U_ep = V/620.6.
  const size_t right = text.find("Ausnutzung je Anschlussseite (rechts)");
  Expect_Utilisation_Table(text, right,
                           {{" 1   ", 0.757, 0.496, 0.317, 0.226, 0.757, 0.648},
                            {" 2   ", 0.564, 0.390, -1, 0.177, 0.564, 0.482},
                            {" 3   ", 0.278, 0.213, 0.084, 0.097, 0.278, 0.237}},
                           "right");
  Expect_Utilisation_Table(text, text.find("Ausnutzung je Anschlussseite (links)"),
                           {{" 1   ", 0.408, 0.354, 0.317, 0.161, 0.408, 0.347},
                            {" 2   ", 0.564, 0.390, -1, 0.177, 0.564, 0.482},
                            {" 3   ", 0.185, 0.142, 0.084, 0.064, 0.185, 0.158}},
                           "left");
  // Right and left side of LK 1 to 3: the outer seam of the tension flange governs.
  Expect_Weld_Checks(text,
                     {{233.20, 0.648}, {124.99, 0.347}, {173.45, 0.482}, {173.45, 0.482}, {85.27, 0.237}, {56.85, 0.158}},
                     "two_sided");
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 1]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.757, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
}

// examples/beam_splice/HAND_CALCULATION.md: IPE 400 S235 spliced with extended end plates
// 200 × 20, two rows of 2 M20 10.9. Row 1 by the plate extension (l_nc = 0.5b_p = 100) 261.0 kN,
// row 2 by the plate (α = 5.91, l_nc = 295.9) 311.2 kN; M_j,Rd = 261.0·0.43325 + 311.2·0.34325 =
// 219.9 kNm; bolt shear 301.6·0.4716 + 301.6·0.3699 = 253.8 kN (bearing on the twin 20 mm plate
// does not govern); web welds 2·5·331·207.8 = 688.0 kN. LK 1 180 kNm, 90 kN; LK 2 120 kNm, 150 kN.
// The beam welds (a_f 7, a_w 5): I_w,y = 2·7·180·200² + 4·7·64.7·186.5² + 2·5·331³/12 =
// 19 403.21 cm⁴; at the welds, t_p = 20 beyond the splice's face, M'_d = 180 − 90·0.020 = 178.20 and
// 120 − 150·0.020 = 117.00 kNm; the outer seam σ_w = M'_d·200/I_w,y, σ_1,w = √2·σ_w: 259.76 (0.722),
// 170.55 (0.474).
// examples/splice_plates/HAND_CALCULATION.md: the plate split N_fu = 10⁸·476 000/132 629 387 =
// 358.89 kN, six bolts of 59.82 kN, the end bolt on the outer and one inner plate 2 × 51.20 =
// 102.40 kN: U = 0.584, one beam verified, the utilisation table's U marked as the maximum.
TEST(ReferenceDeck, SplicePlatesExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("splice_plates", "JX_APPLICATION_NUMBER=165");
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("Es wird nur eine Tr\x84gerseite betrachtet."), std::string::npos);
  EXPECT_EQ(text.find("Berechnung nicht durchgef\x81hrt"), std::string::npos);
  const size_t split = text.find("Untergurt: \xCEt");
  ASSERT_NE(split, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, split, "N\xCE\\fu\xCEr = "), 358.89, 0.01, "N_fu");
  const size_t bottom = text.find("Untergurt\xCEr");
  ASSERT_NE(bottom, std::string::npos);
  Expect_Hand_Value(Value_After(text, bottom, "max T\xCE\\i\xCEr = T\xCE\\1\xCEr = "), 59.82, 0.01, "T");
  const size_t outer = text.find("Au\xE1" "enlasche:", text.find("Lochleibung", bottom));
  ASSERT_NE(outer, std::string::npos);
  Expect_Hand_Value(Value_After(text, outer, "Lochleibungstragf\x84higkeit F\xCE\\b,Rd\xCEr = "), 51.20, 0.01, "F_b,a");
  Expect_Hand_Value(Value_After(text, bottom, "  F\xCE\\b,Rd\xCEr = "), 102.40, 0.01, "min F_b,Rd");
  const size_t verdict = text.find("Maximale Ausnutzung\xCEr:");
  ASSERT_NE(verdict, std::string::npos);
  Expect_Hand_Value(Value_After(text, verdict, "max U\xCE\\\xCEr = "), 0.584, 0.001, "max U");
  EXPECT_NE(text.find("  0.584\xCEH*\xCEr"), std::string::npos);
}

TEST(ReferenceDeck, BeamSpliceExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("beam_splice");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t bending = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr (Biegung)");
  ASSERT_NE(bending, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, bending, "Reihe 1: \xCEtF\xCE\\tr,Rd" + r), 261.0, 0.1, "F_tr,1");
  Expect_Hand_Value(Value_After(text, bending, "Reihe 2: \xCEtF\xCE\\tr,Rd" + r), 311.2, 0.1, "F_tr,2");
  const size_t shear = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr\n");
  ASSERT_NE(shear, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, shear, "Reihe 1: \xCEtF\xCE\\vr,Rd" + r), 142.2, 0.1, "F_vr,1");
  Expect_Hand_Value(Value_After(text, shear, "Reihe 2: \xCEtF\xCE\\vr,Rd" + r), 111.6, 0.1, "F_vr,2");
  const size_t total = text.find("\xCEHGesamt");
  ASSERT_NE(total, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, total, "M\xCE\\j,Rd" + r), 219.9, 0.1, "M_j,Rd");
  Expect_Hand_Value(Value_After(text, total, "V\xCE\\j,Rd" + r), 253.8, 0.1, "V_j,Rd");
  Expect_Hand_Value(Value_After(text, total, "V\xCE\\ep,Rd" + r), 688.0, 0.1, "V_ep,Rd");
  // U_m = M/219.9, U_v = V/253.8, U_ep = V/688.0.
  Expect_Utilisation_Table(text, text.find("Ergebnistabelle"),
                           {{" 1   ", 0.819, 0.355, -1, 0.131, 0.819, 0.722},
                            {" 2   ", 0.546, 0.591, -1, 0.218, 0.591, 0.474}},
                           "splice");
  Expect_Weld_Checks(text, {{259.76, 0.722}, {170.55, 0.474}}, "beam_splice");
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 1]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.819, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
}

// examples/separation_layer/HAND_CALCULATION.md (application 161): the IPE 400 splice of
// examples/beam_splice on a layer 480 × 180 × 20 (approval until 2029), the bolts preloaded with
// 100 kN. The pad, about its axis e = 270 − 240 = 30, rows z' = −210 and −120, N' = 400 kN:
// LK 1 M_k 127.29 kNm, h_m 300.3 mm, σ_m = 622.91/(180·401.3) = 8.62, S 2.814, σ_md,zul 63:
// η 0.192; LK 2 M_k 83.57 kNm, h_m 331.9, σ_m 5.84, η 0.130. The bolts (no row in the zone, one
// row of two): F_v,Rd = 0.5·1000·245/1.25 = 98.0 kN, M_Rd = 0.9·900·π·17.662³/32 = 0.438 kNm;
// (45/98)² + (0.9/0.438)² = 4.431 and (75/98)² + (1.5/0.438)² = 12.307: the layer fails by its
// load, not by a calculation error.
TEST(ReferenceDeck, SeparationLayerExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("separation_layer", "JX_APPLICATION_NUMBER=161");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find("Fehler bei der Berechnung"), std::string::npos);
  const std::string eta = "Auslastung der Trennschicht \xCC\xCE\\md/\xCC\xCE\\md,zul\xCEr = ";
  const std::string bolts = "(M\xCE\\Ed\xCEr/M\xCE\\Rd\xCEr)\xFD = ";
  const size_t lk1 = text.find("\xCE@2. Lk 1"), lk2 = text.find("\xCE@3. Lk 2");
  ASSERT_NE(lk1, std::string::npos);
  ASSERT_NE(lk2, std::string::npos);
  Expect_Hand_Value(Value_After(text, lk1, "effektive Trennschichtl\x84nge h\xCE\\m\xCEr = "), 300.34, 0.1, "h_m LK 1");
  Expect_Hand_Value(Value_After(text, lk1, "mittlere Druckspannung \xCC\xCE\\m\xCEr = "), 8.623, 0.01, "sigma_m LK 1");
  Expect_Hand_Value(Value_After(text, lk1, eta), 0.192, 0.001, "eta LK 1");
  Expect_Hand_Value(Value_After(text, lk1, bolts), 4.431, 0.001, "bolts LK 1");
  Expect_Hand_Value(Value_After(text, lk2, eta), 0.130, 0.001, "eta LK 2");
  Expect_Hand_Value(Value_After(text, lk2, bolts), 12.307, 0.001, "bolts LK 2");
  EXPECT_NE(text.find("Versagen der Grundkomponente 15 durch die Belastung", lk2), std::string::npos);
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 2]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 12.307, 0.001, "max U");
  EXPECT_NE(text.find("Tragf\x84higkeit nicht gew\x84hrleistet !!", verdict), std::string::npos);
}

// examples/flange_cleat/HAND_CALCULATION.md: HE 300 B column, IPE 300 beam S235 on flange
// cleats L 120 × 12 of 170 mm, one row of 2 M20 10.9 in the column leg, e_1 = 60. The cleat as
// the T-stub of 6.2.6.6: m = 120 − 12 + 6 − 60 = 54, l_eff = 0.5·170 = 85, M_pl = 0.25·85·12²·235,
// mode 1 (Table 6.2, e_w = 9.25) 461.5·719 100/5425.5 = 61.17 kN below the column flange 351.6,
// the column web 411.1 and the bolts 352.8; z = 300 + 120 + 6 − 60 = 366, M_j,Rd = 22.39 kNm;
// V_j,Rd: the column leg is a single-shear lap with one bolt row, its bearing capped at
// 1.5·360·20·12/1.25 = 103.68 kN a bolt (3.6.1(10)), 2·103.68·(1 − 61.17/493.9) = 181.7 kN;
// face moments 18.0 and 13.0 kNm.
TEST(ReferenceDeck, FlangeCleatExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("flange_cleat");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t cleat = text.find("Gk 6: Flanschwinkel mit Biegung");
  ASSERT_NE(cleat, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, cleat, "m = l\xCE\\1a\xCEr-t\xCE\\2a\xCEr+t\xCE\\1a\xCEr/2-e\xCE\\1\xCEr = "), 54.0, 0.1, "m");
  Expect_Hand_Value(Value_After(text, cleat, "(m+n)) = "), 61.17, 0.01, "F_T,1,Rd");
  Expect_Hand_Value(Value_After(text, cleat, "F\xCE\\a,Rd" + r), 61.17, 0.01, "F_a,Rd");
  const size_t row = text.find("Tragf\x84higkeit der Zug-Schraubenreihe am St\x81tzenflansch\xCEr (endg\x81ltig)");
  ASSERT_NE(row, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, row, "Reihe 1: \xCEtF\xCE\\tr,Rd" + r), 61.17, 0.1, "F_tr,1");
  const size_t governing = text.find("M\x94gliches Versagen durch Grundkomponente", row);
  ASSERT_NE(governing, std::string::npos) << text;
  EXPECT_EQ(text.substr(governing, text.find('\n', governing) - governing), "M\x94gliches Versagen durch Grundkomponente 6");
  Expect_Hand_Value(Value_After(text, cleat, "Abstand der Schraubenreihe vom Druckpunkt:  z = "), 366.0, 0.1, "z");
  const size_t total = text.find("\xCEHGesamt\xCEr");
  ASSERT_NE(total, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, total, "M\xCE\\j,Rd" + r), 22.39, 0.1, "M_j,Rd");
  Expect_Hand_Value(Value_After(text, total, "V\xCE\\j,Rd" + r), 181.7, 0.1, "V_j,Rd");
  // U_m = 18.0/22.39 and 13.0/22.39; the verdict is governed by LK 1.
  const size_t first = text.find("M\xCE\\Ed\xCEr/M\xCE\\j,Rd" + r);
  ASSERT_NE(first, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, first, "M\xCE\\Ed\xCEr/M\xCE\\j,Rd" + r), 0.804, 0.001, "U_m LK 1");
  Expect_Hand_Value(Value_After(text, first + 1, "M\xCE\\Ed\xCEr/M\xCE\\j,Rd" + r), 0.581, 0.001, "U_m LK 2");
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 1]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.804, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
}

// examples/haunch/HAND_CALCULATION.md: HE 300 M column, IPE 300 beam S235 haunched by a flange
// 150 × 12 over L_v = 800 at 15°, end plate 240 × 30, four rows of 2 M27 10.9. Under the German
// annex the haunch flange alone: h = 300 + 800·tan 15° = 514.36, W_pl,v = 150·12·(514.36 − 11.35) =
// 905.42 cm³, F_c,fb,Rd = M_c,Rd/(h − t_f) = 423.0 kN, × cos 15° = 408.59 kN, below the first row's
// 488.8 kN (flange weld; end-plate T-stub 524.1): row 1 408.59 kN, the rows below 0;
// h_1 = 45 + 514.36 − 6/cos 15° = 553.15, M_j,Rd = 226.0 kNm.
// The welds to the end plate (the haunched section, t_f,u = 12/cos 15° = 12.42, r = 15): ΣA_w =
// 88.19 cm², Δz_w = −9.1 mm, I_w,y = 34 948.6 cm⁴. The node forces are referred to the haunched
// member's system axis at 7.5°, V at right angles to it, so its lever to the face is
// e_1/cos 7.5° = 171.47 mm: M_d = 230 − 100·0.17147 = 212.85 and 150 − 160·0.17147 = 122.57 kNm,
// N_d = V·sin 7.5° in tension, V_d = V·cos 7.5°. The welds stand t_p = 30 beyond the face:
// M'_d = M_d + N_d·t_p·tan 7.5° − V_d·t_p = 209.83 and 117.72 kNm, M_w = M'_d − N_d·0.00906 =
// 209.71 and 117.53. LK 1 the outer seam of the tension flange σ_w = 1.48 + 153.94 = 155.42,
// σ_1,w = √2·155.42 = 219.80, U_w 0.611; LK 2 the web seam's upper end σ_w = 2.37 + 77.63 = 80.00,
// τ∥ = 34.39, σ_1,w = √(4·56.57² + 3·34.39²) = 127.87, U_w 0.355. The haunch flange's force along its slope
// N_b,c = 425.04 / 231.20 kN over the double fillet 2·131.45 mm, its 75° weld
// σ⊥ = F·sin 37.5°/a, τ⊥ = F·cos 37.5°/a: σ_1,w = 303.73 / 165.22, U 0.844 / 0.459.
TEST(ReferenceDeck, HaunchExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("haunch");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t haunch = text.find("Gk 20: Gevouteter Tr\x84ger mit Druckbeanspruchung");
  ASSERT_NE(haunch, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, haunch, "h = h\xCE\\b\xCEr+h\xCE\\v\xCEr = "), 514.36, 0.1, "h");
  Expect_Hand_Value(Value_After(text, haunch, "(h-t\xCE\\f\xCEr) = "), 905.42, 0.001, "W_pl,v");
  Expect_Hand_Value(Value_After(text, haunch, "M\xCE\\c,Rd\xCEr / (h - t\xCE\\f\xCEr) = "), 423.0, 0.01, "F_c,fb,Rd");
  Expect_Hand_Value(Value_After(text, haunch, "cos \xBA\xCE\\v\xCEr = "), 408.59, 0.01, "F_c,f,Rd cos");
  Expect_Hand_Value(Value_After(text, haunch, "cot \xBA\xCE\\v\xCEr) = "), 408.59, 0.01, "F_c,v,Rd");
  const size_t bending = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr (Biegung)");
  ASSERT_NE(bending, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, bending, "Reihe 1: \xCEtF\xCE\\tr,Rd" + r), 408.59, 0.1, "F_tr,1");
  Expect_Hand_Value(Value_After(text, bending, "Reihe 2: \xCEtF\xCE\\tr,Rd" + r), 0.0, 0.1, "F_tr,2");
  const size_t governing = text.find("M\x94gliches Versagen durch Grundkomponente", bending);
  ASSERT_NE(governing, std::string::npos) << text;
  const std::string named = text.substr(governing, text.find('\n', governing) - governing);
  EXPECT_NE(named.find(" 20"), std::string::npos) << named;
  Expect_Hand_Value(Value_After(text, haunch, "h\xCE\\1\xCEr = "), 553.15, 0.1, "h_1");
  const size_t total = text.find("\xCEHGesamt\xCEr");
  ASSERT_NE(total, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, total, "M\xCE\\j,Rd" + r), 226.0, 0.1, "M_j,Rd");
  Expect_Weld_Checks(text, {{219.80, 0.611}, {127.87, 0.355}}, "haunch");
  EXPECT_EQ(text.find("Die Schwei\xE1n\x84hte am Tr\x84gerprofil werden nicht nachgewiesen"), std::string::npos);
  // The deflection force of the haunch flange, its weld at 75° to the plate, in each combination.
  const double lap_joint[][2] = {{303.73, 0.844}, {165.22, 0.459}};
  size_t at = 0;
  for (int n = 0; n < 2; ++n) {
    const std::string which = "haunch flange weld LK " + std::to_string(n + 1);
    at = text.find("Nachweis der Umlenkkr\x84" "fte\xCEr (richtungsbezogenes Verfahren)", at + 1);
    ASSERT_NE(at, std::string::npos) << which;
    const size_t acute = text.find("Schwei\xE1nahtwinkel \xDA = 75.0\xF8:", at);
    ASSERT_NE(acute, std::string::npos) << which;
    Expect_Hand_Value(Value_After(text, acute, "\xCC\xCE\\1,w,Ed\xCEr = "), lap_joint[n][0], 0.01, which + " sigma_1,w");
    Expect_Hand_Value(Value_After(text, acute, "U\xCE\\\xCEr = "), lap_joint[n][1], 0.001, which + " U");
  }
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 1]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.956, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
}

// examples/welded_splice/HAND_CALCULATION.md: IPE 300 S235 welded on both faces of an
// intermediate plate 20 mm (b_zw = 150, l_zw = 300 + 2·20 = 340). Plate in shear
// 150·20·235/√3 = 407.03 kN, web welds 2·4·(340 − 21.4 − 40)·360/(√3·0.8·1.25) = 463.25 kN;
// U_zp = 150/407.03 = 0.369 (Lk 1), 80/407.03 = 0.197 (Lk 2). The welds carry the bending: at
// the plate's face M_d = 58.50 and 99.20 kNm, I_w,y = 8816.34 cm⁴, A_w,z = 19.89 cm²; LK 1 the web
// seam's end (z = 124.3): σ_w = 82.48, τ_∥ = 75.42, σ⊥ = τ⊥ = 58.32, σ_1,w = 175.13, U_w = 0.486;
// LK 2 the outer flange seam (z = 150): σ_w = 168.78, σ_1,w = √2·168.78 = 238.69, U_w = 0.663.
TEST(ReferenceDeck, WeldedSpliceExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("welded_splice");
  ASSERT_FALSE(text.empty());
  // The input names the flange welds as verified: seams 1, 2, 3 and 6, 7, 8 on both faces of
  // each flange.
  for (const char* flange : {"oben", "unten"})
    EXPECT_NE(text.find(std::string("Tr\x84gerflansch ") + flange + ":  Kehlnaht, beidseitig, Nahtdicke a = 7.0 mm\n"),
              std::string::npos)
        << flange;
  EXPECT_EQ(text.find("einseitig"), std::string::npos);
  const size_t first = text.find(". Nachweis des Zwischenblechs\xCEr");
  ASSERT_NE(first, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, first, "Blech:  V\xCE\\zp,Rd\xCEr = "), 407.03, 0.01, "V_zp,Rd plate");
  Expect_Hand_Value(Value_After(text, first, "F\xCE\\w,Rd\xCEr = "), 463.25, 0.01, "F_w,Rd");
  Expect_Hand_Value(Value_After(text, first, "U\xCE\\zp\xCEr = "), 0.369, 0.001, "U_zp Lk 1");
  const size_t second = text.find(". Nachweis des Zwischenblechs\xCEr", first + 1);
  Expect_Hand_Value(Value_After(text, second, "U\xCE\\zp\xCEr = "), 0.197, 0.001, "U_zp Lk 2");
  Expect_Weld_Checks(text, {{175.13, 0.486}, {238.69, 0.663}}, "welded_splice");
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 2]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.663, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
}

// examples/tension_plate/HAND_CALCULATION.md (application 154): IPE 300 on an HE 300 B column
// with a tension plate 15 × 150 × 600, 3 rows of 2 M20 10.9 (thread in the shear plane).
// LK 1: N_b,t = 81/0.2893 = 279.99 kN against N_t,Rd = 0.9·106·15·360/1.25 = 412.13 kN → 0.679;
// shear 0.5·1000·245/1.25·2 = 196.0 kN a row; bearing on the flange 233.45 kN (row 1); end-plate
// bolts bear on the column flange 2·2.5·360·20·19/1.25 = 547.2 kN; the welded connection
// M_j,Rd = 510.4·0.2893 = 147.6 kNm (the beam flange in compression, 147.67/0.2893; the column
// web there is held by the 12 mm stiffener pair, 3600·235/1.10 = 769.1 kN).
TEST(ReferenceDeck, TensionPlateExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("tension_plate", "JX_APPLICATION_NUMBER=154");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t welded = text.find("\xCEHGesamt\xCEr", text.find("Zuglasche - Schwei\xE1verbindung"));
  ASSERT_NE(welded, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, welded, "M\xCE\\j,Rd" + r), 147.6, 0.1, "M_j,Rd");
  const size_t bolted = text.find(". Zuglasche\xCEr", text.find("Zuglasche - Schraubenverbindungen"));
  ASSERT_NE(bolted, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, bolted, "N\xCE\\t,Rd\xCEr = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = "), 412.13, 0.01,
                    "N_t,Rd");
  Expect_Hand_Value(Value_After(text, bolted, "  U = "), 0.679, 0.001, "U net section");
  Expect_Hand_Value(Value_After(text, bolted, "  F\xCE\\v,Rd" + r), 196.0, 0.01, "F_v,Rd");
  Expect_Hand_Value(Value_After(text, bolted, "min F\xCE\\b,Rd" + r), 233.45, 0.01, "min F_b,Rd flange");
  const size_t end_plate = text.find(". Schrauben am Stirnblech\xCEr", bolted);
  Expect_Hand_Value(Value_After(text, end_plate, "min F\xCE\\b,Rd" + r), 547.2, 0.01, "min F_b,Rd end plate");
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 1]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.679, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
}

// examples/corner_beam_splice/HAND_CALCULATION.md (application 154): IPE 300 welded to an
// HE 300 B column, spliced 300 mm from the face by flush end plates 20 mm, 2 rows of 2 M20
// 10.9. LK 1: M_d = 100 - 20·0.15 = 97 kNm at the face, M_v,d = 97 - 20·0.3 = 91 kNm at the
// splice; the corner's M_j,Rd = 150·10.7·235·0.2893 = 109.1 kNm (U 0.889); the splice's rows
// 311.5 kN (web in tension, α = 5.847, l_eff = 186.68) and 461.6 - 311.5 = 150.2 kN (the group's
// web, Σl_eff = 276.68), M_j,Rd = 311.5·0.24465 + 150.2·0.15465 = 99.4 kNm: U = 91/99.4 = 0.915
// governs the joint.
TEST(ReferenceDeck, CornerBeamSpliceExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("corner_beam_splice", "JX_APPLICATION_NUMBER=154");
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t first = text.find("Stirnblechsto\xE1 (Tr\x84ger)");
  ASSERT_NE(first, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, first, "M\xCE\\v,d" + r), 91.00, 0.01, "M_v,d");
  const size_t corner = text.find("\xCEHGesamt\xCEr", first);
  Expect_Hand_Value(Value_After(text, corner, "M\xCE\\j,Rd" + r), 109.1, 0.1, "M_j,Rd corner");
  const size_t splice = text.find("\xCEHGesamt\xCEr", corner + 1);
  Expect_Hand_Value(Value_After(text, splice, "M\xCE\\j,Rd" + r), 99.4, 0.1, "M_j,Rd splice");
  Expect_Hand_Value(Value_After(text, splice, "V\xCE\\j,Rd" + r), 321.3, 0.1, "V_j,Rd splice");
  const size_t verdict = text.find("Maximale Ausnutzung [Lk 1]");
  ASSERT_NE(verdict, std::string::npos) << text;
  Expect_Hand_Value(Value_After(text, verdict, "max U = "), 0.915, 0.001, "max U");
  EXPECT_NE(text.find("Nachweis erbracht", verdict), std::string::npos);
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
  folder.Write("DECK", "# runs\n\nP1 5 1 1\r\nHALLE 5 12 3\nP1 5 x 1\nFE 5 2 1 154\r\n");
  const std::vector<Deck_Run> runs = Read_Deck(folder.File("DECK"));
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].arguments, "P1 5 1 1");
  EXPECT_EQ(runs[0].list_name, "P1_01.OLI");
  EXPECT_EQ(runs[0].Environment(), "");
  EXPECT_EQ(runs[1].list_name, "HALLE_12.OLI");
  EXPECT_EQ(runs[2].list_name, "");
  // A fifth word is the application number: the run gets it, the program only four arguments.
  EXPECT_EQ(runs[3].arguments, "FE 5 2 1");
  EXPECT_EQ(runs[3].list_name, "FE_02.OLI");
  EXPECT_EQ(runs[3].Environment(), "JX_APPLICATION_NUMBER=154");
  folder.Write("DECK", "jxec3-single SC.EIN\n");
  const std::vector<Deck_Run> single = Read_Deck(folder.File("DECK"));
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].program, "jxec3-single");
  EXPECT_EQ(single[0].arguments, "SC.EIN");
  EXPECT_EQ(single[0].list_name, "SC_01.OLI");
}

// examples/sketches/HAND_CALCULATION.md: the joint of examples/position with its sketches. Each
// derivation of component 1 opens with one picture: w2 = 270 + 0.6·196 = 387.6, H = 270,
// N = 6750, 67.5 mm per cm, frame x −0.2 … 387.6/67.5 + 1.4 = 7.142222 cm; right flange face at
// 270 mm (4.0 cm), beam band 54 … 216 mm (0.8 … 3.2 cm), shear arrows 0.25·196 = 49 mm; the
// labels "Vwp" at (208.5, 69.05) and (61.5, 200.95) mm; the note at 7.34222 + 0.5 cm.
TEST(ReferenceDeck, SketchesExampleAgreesWithTheHandCalculation) {
  const std::string text = Example_List("sketches");
  ASSERT_FALSE(text.empty());
  const std::string heading = "Gk 1: St\x81tzenstegfeld mit Schubbeanspruchung\xCEr";
  const std::string note = "In der Skizze sind nur die wesentlichen Abmessungen ma\xE1st\x84""blich";
  int headings = 0;
  for (size_t at = text.find(heading); at != std::string::npos; at = text.find(heading, at + 1)) {
    ++headings;
    const size_t picture = text.find("#SHOWGRAFIC", at);
    const size_t derivation = text.find("Voraussetzung", at);
    ASSERT_NE(picture, std::string::npos);
    ASSERT_LT(picture, derivation) << "the sketch stands before the derivation";
    const size_t end = text.find("#SETYPOS 1 -0.5\n", picture);
    ASSERT_NE(end, std::string::npos);
    const std::string block = text.substr(picture, end - picture);
    EXPECT_NE(block.find("\n-0.200000 7.142222 4.800000 -0.200000\n"), std::string::npos) << block.substr(0, 200);
    EXPECT_NE(block.find("\n 1  4.000000 0.000000 4.000000 4.000000\n"), std::string::npos);
    EXPECT_NE(block.find("\n 18 4 4.000000 0.800000 4.000000 3.200000 5.742222 3.200000 5.742222 0.800000 \n"),
              std::string::npos);
    const double scale = 67.5;
    const struct {
      double x, y;
    } labels[] = {{208.5, 69.05}, {61.5, 200.95}};
    size_t from = 0;
    for (const auto& label : labels) {
      const size_t v = block.find("\xAEVwp\xAF", from);
      ASSERT_NE(v, std::string::npos);
      const size_t line = block.rfind("\n 10 ", v);
      // The record keeps the label's own point after its shown one, which may stand off it
      // (within a label's reach of 1 cm) where a line of the sketch runs through the label.
      double x = 0, y = 0, x0 = 0, y0 = 0;
      ASSERT_EQ(std::sscanf(block.c_str() + line, "\n 10 %lf %lf %lf %lf", &x, &y, &x0, &y0), 4);
      EXPECT_NEAR(x0 * scale, label.x, 1e-3);
      EXPECT_NEAR(y0 * scale, label.y, 1e-3);
      EXPECT_LE(std::hypot(x - x0, y - y0), 1.0);
      from = v + 1;
    }
    // The first horizontal arrow: its shaft ends one arrow length from the tip at xA.
    const size_t shaft = block.find(" 0.860000 ", block.find("\n 20  55\n"));
    ASSERT_NE(shaft, std::string::npos);
    const size_t line = block.rfind("\n 1  ", shaft);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(block.c_str() + line, "\n 1  %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
    EXPECT_NEAR(std::fabs(208.5 - x2 * scale), 49.0, 1e-3);
    EXPECT_NE(text.substr(end, 200).find("#SETMARGINS 1 7.84222 0\n"), std::string::npos);
  }
  EXPECT_EQ(headings, 2);
  // Every computed component (1–5, 7, 8, 10–12) draws its sketch: ten notes a combination.
  int notes = 0;
  for (size_t at = text.find(note); at != std::string::npos; at = text.find(note, at + 1)) ++notes;
  EXPECT_EQ(notes, 10 * headings);
  // Component 2 at the compression flange (hand calculation): its frame, and the shafts of its
  // "Fc" arrows at the beam and at the web on the flange's line 211.2 mm (3.128889 cm).
  const size_t gk2 = text.find("Gk 2: St\x81tzensteg mit Querdruckbeanspruchung\xCEr");
  ASSERT_NE(gk2, std::string::npos);
  const size_t picture = text.find("#SHOWGRAFIC", gk2), end = text.find("#SETYPOS 1 -0.5\n", picture);
  ASSERT_NE(end, std::string::npos);
  const std::string block = text.substr(picture, end - picture);
  EXPECT_NE(block.find("\n-0.200000 8.037879 4.800000 -0.200000\n"), std::string::npos);
  EXPECT_NE(block.find("\n 1  4.404916 3.128889 4.914916 3.128889\n"), std::string::npos);
  EXPECT_NE(block.find("\n 1  3.361852 3.128889 2.851852 3.128889\n"), std::string::npos);
  // The beam welds as in the position (I_w,y = 7251.58 cm⁴, at M'_d = 106.82 and 80.70 kNm): seam 1,
  // σ_1,w = √2·198.86 = 281.23 → 0.781 (LK 1) and √2·157.38 = 222.57 → 0.618 (LK 2).
  Expect_Weld_Checks(text, {{281.23, 0.781}, {222.57, 0.618}}, "sketches");
}

}  // namespace
