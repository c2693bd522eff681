#include "annex/nad_ec0_print.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "nad_print_test_support.h"

using annex_test::Has_Line;
using annex_test::Has_Line_Starting;
using annex_test::Print_Folders;
using annex_test::Printed_Lines;

namespace {

std::string Pad(const std::string& s, std::size_t n) { return s + std::string(n > s.size() ? n - s.size() : 0, ' '); }

TEST(NadEc0Print, BuildingTablesAndCombinationFactors) {
  Print_Folders folders;
  folders.Application(153, "#NADS -1\n10 0 0 0 0 0 0 0 0 0\n");  // buildings, no bridges
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC0_Params(f); });
  EXPECT_TRUE(Has_Line(lines, " Lastfaktoren (Hochbau) des nationalen Anhangs"));
  EXPECT_TRUE(Has_Line(lines, " Deutschland"));
  // EN 1990 table A1.2(B): gamma_G,sup 1.35 / gamma_G,inf 1.00; gamma_Q 1.50 / 0.
  EXPECT_TRUE(Has_Line(lines, " " + Pad("ständige Lasten"_cp, 33) + "  1.35  1.00"));
  EXPECT_TRUE(Has_Line(lines, " " + Pad("veränderliche Lasten"_cp, 33) + "  1.50  0.00"));
  // The accidental table has the accidental actions, the seismic one the earthquake.
  EXPECT_TRUE(Has_Line(lines, " " + Pad("außergewöhnliche Einwirkungen"_cp, 33) + "  1.00  1.00"));
  EXPECT_TRUE(Has_Line(lines, " " + Pad("Erdbeben", 33) + "  1.00  1.00"));
  // EN 1990 table A1.1, category A: 0.7 / 0.5 / 0.3.
  EXPECT_TRUE(Has_Line(lines, " " + Pad("Wohn-, Büroräume"_cp, 30) + "   A, B     0.70  0.50  0.30  0.30"));
  EXPECT_TRUE(Has_Line(lines, " " + Pad("Wind", 30) + "   " + Pad("", 5) + "    0.60  0.20  0.00  0.00"));
  EXPECT_FALSE(Has_Line(lines, " Lastfaktoren (Brückenbau) des nationalen Anhangs"_cp));
}

TEST(NadEc0Print, BridgesWithTheRailwayFactorA) {
  Print_Folders folders;
  folders.Application(153, "#NADS -1\n01 0 0 0 0 0 0 0 0 0\n");  // bridges only
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC0_Params(f); });
  EXPECT_FALSE(Has_Line(lines, " Lastfaktoren (Hochbau) des nationalen Anhangs"));
  EXPECT_TRUE(Has_Line(lines, " Nationale Anhänge zu den Eurocodes"_cp));  // the application has an entry
  EXPECT_TRUE(Has_Line(lines, " Lastfaktoren (Brückenbau) des nationalen Anhangs"_cp));
  EXPECT_TRUE(Has_Line(lines, " " + Pad("LM 71", 34) + "  0.80   a    0.00"));
  EXPECT_TRUE(Has_Line(lines, " " + Pad("Überschreitung der Verkehrslasten"_cp, 34)));
  EXPECT_TRUE(Has_Line(lines, " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird"_cp));
  // "Erdbeben" and "außergwöhnliche Einwirkungen" are not printed for bridges.
  EXPECT_FALSE(Has_Line_Starting(lines, " außergwöhnliche"_cp));
}

TEST(NadEc0Print, WithoutEntryBothPartsAndNoEurocodeHeading) {
  Print_Folders folders;
  folders.Application(153, "");
  const auto lines = Printed_Lines([](FILE* f) { Print_NAD_Load_Factors_Section(f); });
  EXPECT_TRUE(Has_Line(lines, " Lastfaktoren (Hochbau) des nationalen Anhangs"));
  EXPECT_TRUE(Has_Line(lines, " Lastfaktoren (Brückenbau) des nationalen Anhangs"_cp));
  EXPECT_FALSE(Has_Line(lines, " Nationale Anhänge zu den Eurocodes"_cp));
  const auto all = Printed_Lines([](FILE* f) { Print_NAD_Eurocode_Sections(f); });
  EXPECT_TRUE(Has_Line(all, " EN 1993-1-1 (EC 3, Hochbau), NA Deutschland"));
  EXPECT_TRUE(Has_Line(all, " EN 1999-1-1 (EC 9)"));
  EXPECT_FALSE(Has_Line(all, " EN 1996-1-1 (EC 6)"));
}

}  // namespace
