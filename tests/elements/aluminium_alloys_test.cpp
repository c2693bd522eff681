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

// Extrusions against EN 1999-1-1 Table 3.2b: t range, f_o, f_u, A, f_o,haz, f_u,haz, ρ_o,haz,
// ρ_u,haz, buckling class B, n_p.
TEST(AluminiumAlloys, ExtrusionsAgreeWithTable32b) {
  struct Row {
    int id;
    double t_max, f_o, f_u, A, f_o_haz, f_u_haz, rho_o, rho_u;
    int class_b;
    double n_p;
  };
  const Row rows[] = {
      {51, 200, 110, 270, 12, 110, 270, 1, 1, 1, 5},        // 5083 O/H111, F, H112
      {52, 10, 200, 280, 6, 135, 270, 0.68, 0.96, 1, 14},   // 5083 H12/22/32 DT
      {53, 5, 235, 300, 4, 135, 270, 0.57, 0.90, 0, 18},    // 5083 H14/24/34 DT
      {57, 5, 120, 160, 8, 50, 80, 0.42, 0.50, 1, 17},      // 6060 T5
      {58, 25, 100, 140, 8, 50, 80, 0.50, 0.57, 1, 14},
      {59, 15, 140, 170, 8, 60, 100, 0.43, 0.59, 0, 24},    // 6060 T6
      {60, 20, 160, 215, 12, 60, 100, 0.38, 0.47, 0, 16},   // 6060 T6 DT
      {61, 15, 120, 180, 12, 60, 100, 0.50, 0.56, 0, 12},   // 6060 T64
      {62, 3, 160, 215, 8, 65, 110, 0.41, 0.51, 0, 16},     // 6060 T66
      {63, 25, 150, 195, 8, 65, 110, 0.43, 0.56, 0, 18},
      {68, 3, 130, 175, 8, 60, 100, 0.46, 0.57, 1, 16},     // 6063 T5
      {69, 25, 110, 160, 7, 60, 100, 0.55, 0.63, 1, 13},
      {70, 25, 160, 195, 8, 65, 110, 0.41, 0.56, 0, 24},    // 6063 T6 up to 25 mm
      {71, 20, 190, 220, 10, 65, 110, 0.34, 0.50, 0, 31},   // 6063 T6 DT
      {72, 10, 200, 245, 8, 75, 130, 0.38, 0.53, 0, 22},    // 6063 T66
      {73, 25, 180, 225, 8, 75, 130, 0.42, 0.58, 0, 21},
      {74, 20, 195, 230, 10, 75, 130, 0.38, 0.57, 0, 28},   // 6063 T66 DT
      {75, 5, 225, 270, 8, 115, 165, 0.51, 0.61, 0, 25},    // 6005A T6 EP/O, ER/B
      {76, 10, 215, 260, 8, 115, 165, 0.53, 0.63, 0, 24},
      {77, 25, 200, 250, 8, 115, 165, 0.58, 0.66, 0, 20},
      {78, 5, 215, 255, 8, 115, 165, 0.53, 0.65, 0, 26},    // 6005A T6 EP/H, ET
      {79, 10, 200, 250, 8, 115, 165, 0.58, 0.66, 0, 20},
      {80, 10, 200, 250, 8, 95, 160, 0.48, 0.64, 0, 20},    // 6106 T6
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const Aluminium_Alloy_Rec* a = Get_Alu_Alloy_Rec(r.id);
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->t_max, r.t_max);
    EXPECT_DOUBLE_EQ(a->f_o, r.f_o);
    EXPECT_DOUBLE_EQ(a->f_u, r.f_u);
    EXPECT_DOUBLE_EQ(a->A, r.A);
    EXPECT_DOUBLE_EQ(a->f_o_haz, r.f_o_haz);
    EXPECT_DOUBLE_EQ(a->f_u_haz, r.f_u_haz);
    EXPECT_DOUBLE_EQ(a->rho_o_haz, r.rho_o);
    EXPECT_DOUBLE_EQ(a->rho_u_haz, r.rho_u);
    EXPECT_EQ(Is_Alu_Alloy_Buckling_Class_B(r.id), r.class_b);
    EXPECT_DOUBLE_EQ(a->n_p, r.n_p);
  }
}
