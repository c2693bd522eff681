// The face lengths of a rolled H section and one weld checked as a lap joint, with values
// worked out from the plate dimensions and EN 1993-1-8 4.5.3.
#include <gtest/gtest.h>

#include <cmath>

#include "weld_groups/weld_groups_fixture.h"

namespace {

using namespace weld_fixture;

}  // namespace

TEST(Weld_Line_Slot_Values, RolledHFacesBySlotAndByNumber) {
  // h 300, t_w 10, b 200, t_f 15, r 20: c = (200 − 10)/2 − 20 = 75, d_w = 300 − 2·15 − 2·20 =
  // 230, the flange tips t_f = 15 (no toe radius).
  const Steel_Profile_Rec he = I_Profile(300, 200, 10, 15, 20, 1, S235, Profile_Class_H);
  double l[20];
  int no[20];
  ASSERT_EQ(Set_Default_Weld_Line_Lengths(&he, l, no), 12);
  const double by_slot[12] = {200, 75, 230, 200, 75, 75, 230, 75, 15, 15, 15, 15};
  const double by_number[12] = {200, 75, 75, 230, 230, 75, 75, 200, 15, 15, 15, 15};
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(l[i], by_slot[i], 1e-9) << "slot " << i;
    ASSERT_GE(no[i], 1);
    ASSERT_LE(no[i], 12);
    EXPECT_NEAR(l[i], by_number[no[i] - 1], 1e-9) << "weld " << no[i];
  }
}

TEST(Weld_Line_Slot_Values, LapJointByEitherMethod) {
  // S235: f_u 360, β_w 0.8, γM2 1.25. Simplified: f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²,
  // 200/207.85 = 0.962. Directional: V 100 kN along a weld a 5, l 200: τ_∥ = 100 N/mm²,
  // √3·100 against f_u/(β_w·γM2) = 360: 0.481.
  element_test::Use_Annex(0);
  Weld_Line_Section_Rec rec;
  Clear_Weld_Line_Section(&rec);
  rec.gamma_M2 = 1.25;
  rec.plate = Plate(10, S235);
  const Plate_Rec part = Plate(10, S235);
  rec.directional = 0;
  EXPECT_EQ(Verify_Weld_Line_As_Lap_Joint(&rec, 5, 10, 200, &part.material, nullptr, 0), 0);
  EXPECT_NEAR(rec.U_w, 200 / (360 / (std::sqrt(3.0) * 0.8 * 1.25)), 0.001);
  rec.U_w = 0;
  rec.directional = 1;
  rec.V_z_Ed = 100e3;
  EXPECT_EQ(Verify_Weld_Line_As_Lap_Joint(&rec, 5, 10, 200, &part.material, nullptr, 0), 0);
  EXPECT_NEAR(rec.U_w, std::sqrt(3.0) * 100 / 360, 0.001);
}
