/*
 * These tests pin down two linked sources of steel data: a grade list addressed by index, and a
 * registry addressed by id that holds built-in sets as well as grades added at run time. The list
 * side covers strengths, names and family predicates; conversion functions then lead from a list
 * index to a registry id and back. The registry side covers look-ups by id and plate thickness,
 * design stresses and the texts for a selection field. Added grades live in state shared between
 * tests, so the tests that register any use a fixture that empties it.
 */
#include "elements/steel_grades.h"

#include "platform/element_messages.h"
#include "platform/window_drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Nominal strengths of EN 1993-1-1 Table 3.1 and the correlation factor of EN 1993-1-8
// Table 4.1, read off the standard.
TEST(SteelGradeList, NominalStrengthsAndBetaW) {
  struct Row { int index; const char* name; double f_y_40, f_u_40, f_y_80, f_u_80, beta_w; };
  // The suffixes 40 and 80 are the two thickness ranges in mm. Index 23 expects 0 in the thicker
  // range, meaning no strength is given there.
  const Row rows[] = {
      {0, "S235", 235, 360, 215, 360, 0.8},        {1, "S275", 275, 430, 255, 410, 0.85},
      {2, "S355", 355, 490, 335, 470, 0.9},        {3, "S450", 440, 550, 410, 550, 1.0},
      {5, "S355 N/NL", 355, 490, 335, 470, 0.9},   {6, "S420 N/NL", 420, 520, 390, 520, 1.0},
      {7, "S460 N/NL", 460, 540, 430, 540, 1.0},   {9, "S355 M/ML", 355, 470, 335, 450, 0.9},
      {13, "S355 W", 355, 490, 335, 490, 0.9},     {17, "S355 H", 355, 510, 335, 490, 0.9},
      {23, "S355 MH/MLH", 355, 470, 0, 0, 0.9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Steel_Grade_List_Row& g = Steel_Grade_List[r.index];
    EXPECT_STREQ(Get_Steel_Grade_List_Name(0, r.index), r.name);
    // The table field is always 16 characters long while the getter returns the bare name: "S235"
    // has 4.
    EXPECT_EQ(std::strlen(g.name), 16u);
    EXPECT_DOUBLE_EQ(g.f_y_40, r.f_y_40);
    EXPECT_DOUBLE_EQ(g.f_u_40, r.f_u_40);
    EXPECT_DOUBLE_EQ(g.f_y_80, r.f_y_80);
    EXPECT_DOUBLE_EQ(g.f_u_80, r.f_u_80);
    EXPECT_DOUBLE_EQ(g.beta_w, r.beta_w);
  }
}

// Valid indices are 0 to 25, so 26 and -1 sit just outside. A first argument of 1 suppresses even
// a valid name.
TEST(SteelGradeList, NamesOutsideTheStructuralGradesAndSuppressedAreEmpty) {
  EXPECT_STREQ(Get_Steel_Grade_List_Name(0, 26), "");
  EXPECT_STREQ(Get_Steel_Grade_List_Name(0, -1), "");
  EXPECT_STREQ(Get_Steel_Grade_List_Name(1, 0), "");
}

TEST(SteelGradeList, TenNamesStayValidTheEleventhCallReusesTheFirstBuffer) {
  const char* first = Get_Steel_Grade_List_Name(0, 0);
  const char* names[9];
  // Calls two to ten; with the call above they use up all ten buffers.
  for (int i = 0; i < 9; ++i) names[i] = Get_Steel_Grade_List_Name(0, i + 1);
  EXPECT_STREQ(first, "S235");
  EXPECT_STREQ(names[8], "S355 M/ML");
  // The result is dropped on purpose: only the overwriting of the buffer behind first matters,
  // which now reads as index 2.
  Get_Steel_Grade_List_Name(0, 2);
  EXPECT_STREQ(first, "S355");
}

TEST(SteelGradeFamilies, DisjointAndCoverEveryStructuralGradeOnce) {
  for (int i = 0; i <= 25; ++i) {
    // Adding the answers tests both properties at once: 0 would be a gap between the families, 2
    // an overlap.
    const int count = Is_Grade_S235_Family(i) + Is_Grade_S275_Family(i) + Is_Grade_S355_Family(i) +
                      Is_Grade_S420_Family(i) + Is_Grade_S450_S460_Family(i);
    EXPECT_EQ(count, 1) << "grade " << i;
    // The family follows the name's strength class.
    const std::string name = Get_Steel_Grade_List_Name(0, i);
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (name.rfind("S235", 0) == 0) {
      EXPECT_TRUE(Is_Grade_S235_Family(i)) << name;
    }
    if (name.rfind("S355", 0) == 0) {
      EXPECT_TRUE(Is_Grade_S355_Family(i)) << name;
    }
    if (name.rfind("S460", 0) == 0) {
      EXPECT_TRUE(Is_Grade_S450_S460_Family(i)) << name;
    }
  }
  for (int i : {-1, 26, 30, 100}) {
    EXPECT_FALSE(Is_Grade_S235_Family(i) || Is_Grade_S275_Family(i) || Is_Grade_S355_Family(i) ||
                 Is_Grade_S420_Family(i) || Is_Grade_S450_S460_Family(i) || Is_Weathering_Steel_Grade(i));
  }
  // Weathering cuts across the strength families, so it is left out of the sum above: 13 is "S355
  // W" and belongs to the S355 family too.
  EXPECT_TRUE(Is_Weathering_Steel_Grade(12));
  EXPECT_TRUE(Is_Weathering_Steel_Grade(13));
  EXPECT_FALSE(Is_Weathering_Steel_Grade(2));
}

TEST(SteelGradeRegistry, ListIndexToRegistryIdAndBack) {
  EXPECT_EQ(Get_Steel_Grade_Registry_Id(23), 7);  // S355 MH/MLH
  EXPECT_EQ(Get_Steel_Grade_Registry_Id(26), -1);
  EXPECT_EQ(Get_Steel_Grade_Registry_Id(-3), -1);
  EXPECT_EQ(Get_Steel_Grade_Registry_Id(14), 12);  // S460 Q/QL/QL1 takes S460 N/NL
  // The round trip holds for these indices only. Later grades can share an id with an earlier one,
  // as 14 does, and the way back cannot tell them apart.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    EXPECT_EQ(Get_Steel_Grade_List_Index(Get_Steel_Grade_Registry_Id(i)), i) << i;
  EXPECT_EQ(Get_Steel_Grade_List_Index(0), -1);
}

TEST(SteelGradeRegistry, YieldStrengthBySetAndThickness) {
  struct Case { int id; double t; double f_y; };
  // Bit 16 of the id selects the first set and the low bits the entry: 0x10005 is entry 5 there,
  // 0x1002C is entry 44. The thickness limit belongs to the lower range, so 40.0 still gives 240
  // and 40.5 gives 215.
  const Case cases[] = {
      {5, 40.0, 240},            // S235 of the second set
      {5, 40.5, 215},
      {0x10005, 40.0, 235},      // S235 of the first set
      {27, 80.0, 640},           // FK 8.8 up to 80 mm
      {7, 20.0, 360},            // S355 second set
      {0x10007, 20.0, 355},
      {33, 41.0, 390},           // S420 N/NL above 40 mm
      {44, 40.0, 240},           // unknown id: the default entry of its set
      {0x1002C, 40.0, 235},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(c.id, c.t), c.f_y) << std::hex << c.id << " t " << c.t;
  EXPECT_STREQ(Get_Steel_Grade_Name(7), "S355 (St52)");
  EXPECT_STREQ(Get_Steel_Grade_Name(0x10007), "S355");
  EXPECT_STREQ(Get_Steel_Grade_Name(60), "?????");
  double G = 0;
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Elastic_Moduli(7, &G), 210000.0);
  EXPECT_DOUBLE_EQ(G, 81000.0);
}

TEST(SteelGradeRegistry, DesignStresses) {
  double out[4];
  // S355 of the second set, f_y 360: f_y/γM and f_y/(√3·γM) with γM = 1.1.
  EXPECT_EQ(Get_Steel_Grade_Design_Stresses(7, 20.0, 1.1, out), 1);
  // 360/1.1 = 327.273 is expected in slots 0, 1 and 3; slot 2 alone holds the shear value,
  // 360/(1.732·1.1) = 188.951.
  EXPECT_NEAR(out[0], 327.273, 1e-3);
  EXPECT_NEAR(out[2], 188.951, 1e-3);
  EXPECT_DOUBLE_EQ(out[1], out[0]);
  EXPECT_DOUBLE_EQ(out[3], out[0]);
  // An unknown position still fills in the default values but answers 0.
  EXPECT_EQ(Get_Steel_Grade_Design_Stresses(50, 20.0, 1.0, out), 0);
  // The array looks plausible even for an unknown id, so only the return value tells a caller that
  // the defaults were used.
  EXPECT_DOUBLE_EQ(out[0], 240.0);
  // A factor of 0 or less cannot divide: zeros, never an infinite or negative stress.
  for (double gamma : {0.0, -1.0}) {
    Get_Steel_Grade_Design_Stresses(7, 20.0, gamma, out);
    for (double v : out) EXPECT_DOUBLE_EQ(v, 0.0) << gamma;
  }
  EXPECT_EQ(Get_Steel_Grade_Design_Stresses(7, 20.0, 1.0, nullptr), 0);
}

class SteelGradeRegistration : public ::testing::Test {
 protected:
  // Runs even after a failed assertion, so the counts in the next test start from zero.
  void TearDown() override { Clear_Steel_Grade_Registry(); }
};

TEST_F(SteelGradeRegistration, SameIdTwiceKeepsOneEntryWithTheSecondValues) {
  Steel_Grade_Rec grade{3, "Sonderstahl 1", 200000, 77000, 0.3, 1.2e-5, 300, 280, 40, 100, 450, 0.9};
  const int id = Register_Steel_Grade(&grade);
  // Bit 15 marks a registered grade, which keeps its ids apart from the built-in entries.
  EXPECT_EQ(id, 3 | 0x8000);
  grade.name = "Sonderstahl 2";
  grade.f_y1 = 320;
  grade.id = 3 | 0x8000;  // bit 15 of the given record is ignored
  EXPECT_EQ(Register_Steel_Grade(&grade), id);
  EXPECT_EQ(Get_Registered_Steel_Grade_Count(), 1);
  EXPECT_STREQ(Get_Steel_Grade_Name(id), "Sonderstahl 2");
  // 10 mm falls in the first thickness range and reads the changed f_y1; 50 mm is beyond the 40 mm
  // limit and reads the second value, 280.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(id, 10), 320);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(id, 50), 280);
}

TEST_F(SteelGradeRegistration, UnregisteredIdGivesTheDefaultEntry) {
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8000 | 9), "?????");
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8000 | 9, 10), 240);
  EXPECT_EQ(Unregister_Steel_Grade(9), 0);
  // 0 can signal failure because a successful id carries bit 15 and is therefore never 0, even for
  // a record with id 0.
  EXPECT_EQ(Register_Steel_Grade(nullptr), 0);
}

TEST_F(SteelGradeRegistration, ManyGradesGrowTheListAndRemovalKeepsTheOrder) {
  for (int i = 0; i < 25; ++i) {
    // This string is gone after each pass, so the check for "G11" further down needs a registry
    // that keeps its own copy of the text.
    const std::string name = "G" + std::to_string(i);
    Steel_Grade_Rec g{i, name.c_str(), 210000, 81000, 0.3, 1.2e-5, 200.0 + i, 190, 40, 100, 400, 0.9};
    ASSERT_NE(Register_Steel_Grade(&g), 0);
  }
  EXPECT_EQ(Get_Registered_Steel_Grade_Count(), 25);
  EXPECT_EQ(Unregister_Steel_Grade(0x8000 | 10), 1);
  EXPECT_EQ(Get_Registered_Steel_Grade_Count(), 24);
  // This getter takes a position, not an id: with grade 10 removed, G11 moves up from position 11
  // to 10.
  EXPECT_STREQ(Get_Registered_Steel_Grade(10)->name, "G11");
  // Ids are unaffected by the shift: grade 24 now sits at position 23 and still yields 200 + 24.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8000 | 24, 1), 224);
  Steel_Grade_Rec nameless{40, nullptr, 210000, 81000, 0.3, 1.2e-5, 200, 190, 40, 100, 400, 0.9};
  EXPECT_STREQ(Get_Steel_Grade_Name(Register_Steel_Grade(&nameless)), "?????");
  // A position past the end yields the default entry rather than null, so the result can be
  // dereferenced.
  EXPECT_STREQ(Get_Registered_Steel_Grade(99)->name, "?????");
}

// Positions outside the array fall back to id 5, the S235 of the second set.
TEST(SteelGradeRegistry, GradeIdAtAPosition) {
  const int ids[3] = {7, 10, 33};
  EXPECT_EQ(Get_Steel_Grade_Id_At(2, ids, 3), 33);
  EXPECT_EQ(Get_Steel_Grade_Id_At(3, ids, 3), 5);
  EXPECT_EQ(Get_Steel_Grade_Id_At(-1, ids, 3), 5);
}

TEST(SteelGradeRegistry, NameGridOnce) {
  // Must come before the grid is read.
  Init_Grade_Name_Grid();
  EXPECT_STREQ(Grade_Name_Grid[0], "S235 (St37)");
  EXPECT_STREQ(Grade_Name_Grid[3], "---");
  EXPECT_STREQ(Grade_Name_Grid[10], "S460 M/ML");
}

}  // namespace

namespace {

TEST(SteelGradeRegistry, NameListForASelectionField) {
  PS_Stringlist list;
  const int ids[4] = {5, 7, 60, 33};
  // The return value is the position of the selected id: 33 stands at index 3. The unknown id 60
  // still gets a line, which keeps list positions in step with the ids.
  EXPECT_EQ(Fill_Steel_Grade_Name_List(&list, ids, 4, 33), 3);
  ASSERT_EQ(list.texts.size(), 4u);
  EXPECT_EQ(list.texts[0], "S235 (St37)");
  EXPECT_EQ(list.texts[1], "S355 (St52)");
  EXPECT_EQ(list.texts[2], "?????");
  EXPECT_EQ(list.texts[3], "S420 N/NL");
  for (int colour : list.colours) EXPECT_EQ(colour, BLACK_CI);
  PS_Stringlist other;
  // Id 12 is not among the four, so the selection falls back to 0, the same answer as for a
  // selected first entry.
  EXPECT_EQ(Fill_Steel_Grade_Name_List(&other, ids, 4, 12), 0);
  Clear_Stringlist_of_PS(&other);
  EXPECT_TRUE(other.texts.empty());
}

}  // namespace
