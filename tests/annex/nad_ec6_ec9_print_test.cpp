#include "annex/nad_ec6_ec9_print.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "nad_print_test_support.h"

using annex_test::Has_Line;
using annex_test::Has_Line_Starting;
using annex_test::Print_Folders;
using annex_test::Printed_Lines;

namespace {

TEST(NadEc6Print, RowsByApplication) {
  struct Case {
    int application;
    const char* registry;
    bool accidental_rows;
  } cases[] = {
      {94, "#NADS 64\n", true},
      {100, "#NADS 64\n", true},
      {153, "#NADS 8\n", false},
      {153, "#NADS -1\n0 0 0 0 0 0 11 0 0 0\n", true},
      {153, "#NADS -1\n0 0 0 0 0 0 10 0 0 0\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.application) + " " + c.registry);
    Print_Folders folders;
    folders.Application(c.application, c.registry);
    const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC6_Params(f); });
    EXPECT_TRUE(Has_Line(lines, " EN 1996-1-1 (EC 6)"));
    EXPECT_TRUE(Has_Line(lines, " Deutschland"));
    // German annex values of the masonry record (its code-1 variant): 1.5, 1.3, 1.2, 1.0.
    EXPECT_TRUE(Has_Line(
        lines,
        "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation"_cp));
    EXPECT_EQ(Has_Line(lines, "              └╬\\M╬r = 1.30                     - außergewöhnliche Bemessungssituation"_cp),
              c.accidental_rows);
    EXPECT_EQ(Has_Line(lines, "              └╬\\M╬r = 1.20                     - Erdbeben-Bemessungssituation"_cp),
              c.accidental_rows);
    EXPECT_TRUE(
        Has_Line(lines, " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit"_cp));
  }
}

TEST(NadEc9Print, JointRowsNeedBothSwitches) {
  struct Case {
    const char* registry;
    bool members, joints;
  } cases[] = {
      {"", true, true},                                    // no entry: every row
      {"#NADS 512\n", true, true},                         // entry without part strings
      {"#NADS -1\n0 0 0 0 0 0 0 0 0 111\n", true, true},
      {"#NADS -1\n0 0 0 0 0 0 0 0 0 011\n", false, false},  // joints on, members off
      {"#NADS -1\n0 0 0 0 0 0 0 0 0 110\n", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registry);
    Print_Folders folders;
    folders.Application(153, c.registry);
    const auto lines = Printed_Lines([](FILE* f) { Print_NAD_EC9_Params(f); });
    EXPECT_TRUE(Has_Line(lines, " EN 1999-1-1 (EC 9)"));
    // EN 1999-1-1 6.1.3 recommended: gamma_M1 = 1.10; 6.2.1(5): C = 1.2.
    EXPECT_EQ(Has_Line(lines, "              └╬\\M1╬r     = 1.10                Stabilitätsversagen"_cp +
                                  std::string(21, ' ')),
              c.members);
    EXPECT_TRUE(Has_Line(lines, "              C       = 1.20                Konstante, ANMERKUNG 2" + std::string(18, ' ')));
    EXPECT_EQ(Has_Line_Starting(lines, " 8.1.1(2)"), c.joints);
    // The longest label fills its field of eleven bytes exactly.
    EXPECT_EQ(Has_Line_Starting(lines, "              └╬\\Mp,ser╬r = 1.00 "_cp), c.joints);
  }
}

}  // namespace
