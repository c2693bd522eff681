#include "foundation/utilisation_verdicts.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/verdict_marks.h"

namespace {

// The list font's "≤".
const std::string Le = "\xF3";

// Around the tolerance: up to (not including) 1.001 the check is kept, stored as 1 and printed
// "≤ 1 ok"; from 1.001 on it fails and reads "> 1 nicht ok". The relation of a design value to
// its resistance reads as their ratio's verdict.
TEST(UtilisationVerdicts, RelationsAndMarksAgreeAroundTheTolerance) {
  struct Case {
    double u, stored;
    std::string relation;
    bool ok;
  };
  const Case cases[] = {
      {0.0, 0.0, "<", true},        {0.5, 0.5, "<", true},       {0.99999999, 0.99999999, Le, true},
      {1.0, 1.0, Le, true},         {1.0004, 1.0, Le, true},     {1.000999, 1.0, Le, true},
      {1.001, 1.001, ">", false},   {1.0011, 1.0011, ">", false}, {2.0, 2.0, ">", false},
      {-1.0, -1.0, "<", true},
  };
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(Tolerated_Utilisation(k.u), k.stored) << k.u;
    EXPECT_EQ(Get_Utilisation_Relation(k.u), k.relation) << k.u;
    EXPECT_STREQ(Get_Utilisation_Mark(k.u), k.ok ? Get_Ok_Mark() : Get_Not_Ok_Mark()) << k.u;
    // The same ratio as a design value against a resistance of 250.
    if (k.u >= 0.0) {
      EXPECT_EQ(Get_Check_Relation(250.0 * k.u, 250.0), k.relation) << k.u;
    }
  }
  // Without a resistance the plain comparison stands.
  EXPECT_STREQ(Get_Check_Relation(5.0, 0.0), ">");
  EXPECT_EQ(Get_Check_Relation(0.0, 0.0), Le);
}

}  // namespace
