#include "annex/nad_ec3_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "nad_print_test_support.h"

using annex_test::Has_Line;
using annex_test::Has_Line_Starting;
using annex_test::Print_Folders;
using annex_test::Printed_Lines;

namespace {

std::string Pad(const std::string& s, std::size_t n) { return s + std::string(n > s.size() ? n - s.size() : 0, ' '); }

// A factor row: symbol padded to 11, value to 5, label to 40.
std::string Row(const std::string& index, const std::string& value, const std::string& label) {
  const std::string symbol = std::string("└╬\\"_cp) + index + "╬r"_cp;
  return "              " + Pad(symbol, 11) + " = " + Pad(value, 5) + "               " + Pad(label, 40);
}

TEST(NadEc3Print, Application153WithoutPartStrings) {
  Print_Folders folders;
  folders.Application(153, "#NADS 8\n");
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); });
  // German annex: gamma_M1 = 1.10 (DIN EN 1993-1-1/NA), gamma_M2 = 1.25.
  const std::vector<std::string> expected = {
      "#SHOWTABLE",
      "0 0 1",
      " EN 1993-1-1 (EC 3, Hochbau), NA Deutschland",
      "0 0 -1 -1",
      "#END_OF_TEXT",
      "#SHOWTABLE",
      "0 0 0",
      "1 0 -1 -1 2",
      " 12 42",
      " Kapitel      Wert                          Bedeutung",
      " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl"_cp,
      Row("M0", "1.00", "Querschnittsversagen"),
      Row("M1", "1.10", "Stabilitätsversagen"_cp),
      Row("M2", "1.25", "Bruchversagen infolge Zug"),
      "                                            bzw. Beanspruchbarkeit von Schrauben,",
      "                                            Schweißnähten, Blechen auf Lochleibung"_cp,
      "#END_OF_TEXT",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(Printed_Lines([](FILE* f) { Print_NAD_EC3_1_5_Params(f); }).empty());
  EXPECT_TRUE(Printed_Lines([](FILE* f) { Print_NAD_EC3_8_Params(f); }).empty());
}

TEST(NadEc3Print, Application154AddsPlateBuckling) {
  Print_Folders folders;
  folders.Application(154, "#NADS 8\n");
  Select_NAD_By_Name("EC-Standardparameter");
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); });
  EXPECT_TRUE(Has_Line(lines, " EN 1993-1-1 (EC 3, Hochbau), NA EC-Standardparameter"));
  EXPECT_TRUE(Has_Line(lines, Row("M1", "1.00", "Stabilitätsversagen"_cp)));  // EN 1993-1-1 6.1 note 2B
  const auto plate = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_5_Params(f); });
  ASSERT_FALSE(plate.empty());
  EXPECT_TRUE(Has_Line(plate, " EN 1993-1-5 (EC 3, Plattenbeulen), NA EC-Standardparameter"));
  EXPECT_TRUE(Has_Line(
      plate, " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen"_cp));
  // EN 1993-1-5 5.1(2): eta = 1.20.
  EXPECT_TRUE(Has_Line(plate, " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens"_cp));
}

TEST(NadEc3Print, OtherApplicationsWithAnEntryGetTheFrameOnly) {
  for (int application : {161, 165, 166}) {
    SCOPED_TRACE(application);
    Print_Folders folders;
    folders.Application(application, "#NADS 8\n");
    const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); });
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[9], " Kapitel      Wert                          Bedeutung");
    EXPECT_EQ(lines[10], "#END_OF_TEXT");
  }
}

TEST(NadEc3Print, WithoutRegistryEntryEverythingIsPrinted) {
  Print_Folders folders;
  folders.Application(153, "");
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_Params(f); });
  EXPECT_TRUE(Has_Line(lines, " Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp));
  EXPECT_TRUE(Has_Line(lines, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl"_cp));
  EXPECT_TRUE(Has_Line(lines, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl"_cp));
  EXPECT_TRUE(Has_Line(lines, Row("M2", "1.15", "Bruchversagen infolge Zug")));  // accidental, German annex
  EXPECT_TRUE(Has_Line(lines, "              e╬\\0╬r/L = 1/600  e╬\\0╬r/L = 1/600    Knicklinie a0"_cp +
                                  std::string(27, ' ')));
  EXPECT_TRUE(Has_Line(lines, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall"_cp));
  EXPECT_TRUE(Has_Line(lines, " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)"_cp));
  EXPECT_TRUE(Has_Line_Starting(lines, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6"_cp));
  EXPECT_TRUE(Has_Line(lines, " EN 1993-1-2 (EC 3, Brandfall), NA Deutschland"));
  EXPECT_TRUE(Has_Line(lines, Row("M,fi", "1.00", "mechanisches Versagen")));
  EXPECT_TRUE(Has_Line(lines, " EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland"_cp));
  // EN 1993-1-8 table 2.1 and DIN EN 1993-1-8/NA: gamma_M3 1.25, gamma_M3,ser 1.10, gamma_M7 1.10.
  EXPECT_TRUE(Has_Line(lines, Row("M3", "1.25", "Gleitfestigkeit (Kat.C, GZT)")));
  EXPECT_TRUE(Has_Line(lines, Row("M3,ser", "1.10", "Gleitfestigkeit (Kat.B, GZG)")));
  EXPECT_TRUE(Has_Line(lines, Row("M7", "1.10", "Vorspannung hochfester Schrauben")));
  EXPECT_TRUE(Has_Line(lines, "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz"_cp));
  EXPECT_TRUE(Has_Line(lines, " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)"_cp));
}

TEST(NadEc3Print, Application151NamesTheSituations) {
  Print_Folders folders;
  folders.Application(151, "#NADS 8\n");
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); });
  EXPECT_TRUE(Has_Line(lines, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl"_cp));
  EXPECT_TRUE(Has_Line(lines, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl"_cp));
  EXPECT_FALSE(Has_Line_Starting(lines, "                                            bzw. Beanspruchbarkeit"));
  EXPECT_TRUE(Has_Line(lines, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken"));
  EXPECT_FALSE(Has_Line_Starting(lines, " 5.3.2(3)b)"));
}

TEST(NadEc3Print, FixedFactorFHidesTheKcLine) {
  Print_Folders folders;
  folders.Application(153, "");
  NAD_EC3_Params_Rec* rec = Get_NAD_EC3_Params();
  for (int kc_from_table : {0, 1}) {
    rec->ec3_1.f_given = 1;
    rec->ec3_1.f = 0.9;
    rec->ec3_1.kc_from_table = kc_from_table;
    const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); });
    EXPECT_TRUE(Has_Line_Starting(lines, " 6.3.2.3(2)   Faktor f = 0.90 "));
    EXPECT_FALSE(Has_Line_Starting(lines, " 6.3.2.3(2)   Beiwert"));
  }
  rec->ec3_1.f_given = 0;
  rec->ec3_1.kc_from_table = 0;
  rec->ec3_1.kc = 0.86;
  EXPECT_TRUE(Has_Line_Starting(Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); }),
                                " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.860            Berechnung des Abminderungsfaktor "_cp));
}

TEST(NadEc3Print, JointTableNeedsBothSwitches) {
  Print_Folders folders;
  // Part strings for EN 1993: position 0 on, 3 off; then both on.
  folders.Application(150, "#NADS -1\n0 0 0 1110 0 0 0 0 0 0\n");
  EXPECT_TRUE(Printed_Lines([](FILE* f) { Print_NAD_EC3_8_Params(f); }).empty());
  folders.Application(151, "#NADS -1\n0 0 0 1111 0 0 0 0 0 0\n");
  EXPECT_FALSE(Printed_Lines([](FILE* f) { Print_NAD_EC3_8_Params(f); }).empty());
}

TEST(NadEc3Print, MissingGermanFileIsPrintedAsWhatIsInForce) {
  Print_Folders folders;
  std::filesystem::remove(folders.data() / "NAD" / "Deutschland.NAD");
  folders.Application(153, "#NADS 8\n");
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC3_1_Params(f); });
  EXPECT_TRUE(Has_Line(lines, " EN 1993-1-1 (EC 3, Hochbau), NA EC-Standardparameter"));
  EXPECT_TRUE(Has_Line(lines, Row("M1", "1.00", "Stabilitätsversagen"_cp)));
}

TEST(NadEc3Print, NoListNoOutput) {
  Print_Folders folders;
  // A mark in the section switches that a printout's selection would overwrite.
  for (int& section : EC3_Print_Sections) section = 7;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Print_NAD_EC3_Params(nullptr);
  Print_NAD_EC3_1_Params(nullptr);
  Print_NAD_EC3_8_Params(nullptr);
  Print_NAD_EC3_1_5_Params(nullptr);
  Print_NAD_EC3_1_9_Params(nullptr);
  Print_NAD_EC3_6_Params(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int section : EC3_Print_Sections) EXPECT_EQ(section, 7);
}

}  // namespace
