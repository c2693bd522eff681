#include "elements/aluminium_alloys.h"

#include "foundation/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AluminiumAlloys, NamesInIdOrder) {
  const char* names[Alu_Alloy_Table_Count] = {
      "3004 H14", "3004 H24/H34", "3004 H16", "3004 H26/H36", "3005 H14", "3005 H24", "3005 H16", "3005 H26",
      "3103 H14", "3103 H24", "3103 H16", "3103 H26", "5005 O/H111", "5005 H12", "5005 H22/H32", "5005 H14",
      "5005 H24/H34", "5052 H12", "5052 H22/H32", "5052 H14", "5052 H24/H34", "5049 O/H111", "5049 H14",
      "5049 H24/H34", "5454 O/H111", "5454 H14", "5454 H24/H34", "5754 O/H111", "5754 H14", "5754 H24/H34",
      "5083 O/H111 ¾ 50"_cp, "5083 O/H111 > 50", "5083 H12", "5083 H22/H32", "5083 H14", "5083 H24/H34",
      "6061 T4/T451", "6061 T6/T651", "6061 T651", "6082 T4/T451", "6082 T61/T6151", "6082 T6151",
      "6082 T6/T651 ¾ 6"_cp, "6082 T6/T651 > 6", "6082 T651", "7020 T6", "7020 T651", "8011A H14", "8011A H24",
      "8011A H16", "8011A H26", "5083 O/H111/F/H112", "5083 H12/22/32", "5083 H14/24/34", "5454 O/H111/F/H112",
      "5754 O/H111/F/H112", "5754 H14/24/H34", "6060 T5 ¾ 5"_cp, "6060 T5 > 5", "6060 T6 ¾ 15"_cp,
      "6060 T6 ¾ 20"_cp, "6060 T64", "6060 T66 ¾ 3"_cp, "6060 T66 > 3", "6061 T4 < 25", "6061 T4 ¾ 20"_cp,
      "6061 T6 < 25", "6061 T6 ¾ 20"_cp, "6063 T5 ¾ 3"_cp, "6063 T5 > 3", "6063 T6 ¾ 25"_cp, "6063 T6 ¾ 20"_cp,
      "6063 T66 ¾ 10"_cp, "6063 T66 > 10", "6063 T66 ¾ 20"_cp, "6005A T6 ¾ 5"_cp, "6005A T6 ¾ 10"_cp,
      "6005A T6 > 10", "6005A T6 ¾ 5"_cp, "6005A T6 > 5", "6106 T6", "6082 T4", "6082 T5",
      "6082 T6 ¾ 5 (EP,ET)"_cp, "6082 T6 > 5", "6082 T6 ¾ 20"_cp, "6082 T6 > 20", "6082 T6 ¾ 5 (DT)"_cp,
      "6082 T6 > 5 (DT)", "7020 T6 ¾ 15"_cp, "7020 T6 ¾ 40"_cp, "7020 T6 ¾ 20"_cp, "5754 H112 (L)",
      "5083 H112 (L)", "5083 H112 (T)", "6082 T6 (L)", "6082 T6 (T)"};
  for (int id = 0; id < Alu_Alloy_Table_Count; ++id) {
    EXPECT_STREQ(Get_Alu_Alloy_Name(id), names[id]) << id;
    // The name begins with the alloy; the 6005A extrusions are stored as "6000A".
    const std::string designation = Get_Alu_Alloy_Designation(id);
    const std::string expected = id >= 75 && id <= 79 ? "6000A" : std::string(names[id]).substr(0, designation.size());
    EXPECT_EQ(designation, expected) << id;
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Elastic_Moduli(id, nullptr), 70000.0);
  }
}

// Characteristic values of EN 1999-1-1 Tables 3.2a (sheet and plate), 3.2b (extrusions) and
// 3.3 (forgings), read off the standard.
TEST(AluminiumAlloys, CharacteristicValues) {
  struct Row { int id; double t_min, t_max, f_o, f_u; int class_b; };
  const Row rows[] = {
      {0, 0, 6, 180, 220, 1},        // 3004 H14
      {12, 0, 50, 35, 100, 1},       // 5005 O/H111
      {30, 0, 50, 125, 275, 1},      // 5083 O/H111 up to 50 mm
      {31, 50.001, 80, 115, 270, 1}, // 5083 O/H111 above 50 mm
      {34, 0, 25, 280, 340, 0},      // 5083 H14, buckling class A
      {42, 0, 6, 260, 310, 0},       // 6082 T6/T651 up to 6 mm
      {43, 6.001, 12.5, 255, 300, 0},
      {44, 12.501, 100, 240, 295, 0},
      {51, 0, 200, 110, 270, 1},     // 5083 extrusion O/H111/F/H112
      {57, 0, 5, 120, 160, 1},       // 6060 T5
      {86, 20.001, 150, 260, 310, 0},
      {95, 0, 100, 260, 310, 0},     // 6082 T6 forging, longitudinal
      {96, 0, 100, 250, 290, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_T_Min(r.id), r.t_min);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_T_Max(r.id), r.t_max);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Proof_Strength(r.id), r.f_o);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Tensile_Strength(r.id), r.f_u);
    EXPECT_EQ(Is_Alu_Alloy_Buckling_Class_B(r.id), r.class_b);
  }
  EXPECT_STREQ(Get_Alu_Alloy_Temper(42), "T6/T651, t ¾ 6 mm"_cp);
  EXPECT_STREQ(Get_Alu_Alloy_Temper(93), "H112, längs"_cp);
  EXPECT_STREQ(Get_Alu_Alloy_Temper(96), "T6, transversal");
  // The forgings have no heat-affected-zone factors.
  EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Rec(95)->rho_o_haz, 0.0);
  EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Rec(95)->n_p, 0.0);
  // Every alloy holds f_o below f_u and a thickness range that is not empty.
  for (int id = 0; id < Alu_Alloy_Table_Count; ++id) {
    EXPECT_LT(Get_Alu_Alloy_Proof_Strength(id), Get_Alu_Alloy_Tensile_Strength(id)) << id;
    EXPECT_LT(Get_Alu_Alloy_T_Min(id), Get_Alu_Alloy_T_Max(id)) << id;
  }
}

TEST(AluminiumAlloys, UnknownIdsGiveTheDefaultEntry) {
  for (int id : {97, 500, 0x8005, -1}) {
    SCOPED_TRACE(id);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Proof_Strength(id), 180.0);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Tensile_Strength(id), 220.0);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_T_Min(id), 0.0);
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_T_Max(id), 10.0);
    EXPECT_STREQ(Get_Alu_Alloy_Name(id), "?????");
    EXPECT_EQ(Is_Alu_Alloy_Buckling_Class_B(id), 0);
    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Elastic_Moduli(id, &G), 70000.0);
    EXPECT_DOUBLE_EQ(G, 27000.0);
  }
}

class AluminiumRegistration : public ::testing::Test {
 protected:
  void TearDown() override { Clear_Alu_Alloy_Registry(); }
};

TEST_F(AluminiumRegistration, RegisterOverwriteAndRemove) {
  Aluminium_Alloy_Rec a = *Get_Alu_Alloy_Rec(42);
  a.id = 5;
  a.name = "Eigene Legierung";
  a.buckling_class = "b";
  a.f_o = 222;
  const int id = Register_Alu_Alloy(&a);
  EXPECT_EQ(id, 0x8005);
  EXPECT_STREQ(Get_Alu_Alloy_Name(id), "Eigene Legierung");
  EXPECT_EQ(Is_Alu_Alloy_Buckling_Class_B(id), 1);
  EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Proof_Strength(id), 222);
  a.designation = nullptr;
  a.buckling_class = "X";
  a.f_o = 230;
  EXPECT_EQ(Register_Alu_Alloy(&a), id);
  EXPECT_EQ(Get_Registered_Alu_Alloy_Count(), 1);
  EXPECT_STREQ(Get_Alu_Alloy_Designation(id), "?????");
  EXPECT_EQ(Is_Alu_Alloy_Buckling_Class_B(id), 0);
  EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Proof_Strength(id), 230);
  EXPECT_EQ(Unregister_Alu_Alloy(id), 1);
  EXPECT_EQ(Unregister_Alu_Alloy(id), 0);
  EXPECT_DOUBLE_EQ(Get_Alu_Alloy_Proof_Strength(id), 180.0);
  EXPECT_EQ(Register_Alu_Alloy(nullptr), 0);
}

}  // namespace
