#include "component_method/joint_lever_arm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct Side_Fixture {
  std::unique_ptr<Joint_Geometry_Rec> geometry = std::make_unique<Joint_Geometry_Rec>();
  std::unique_ptr<Joint_Side_Result_Rec> block = std::make_unique<Joint_Side_Result_Rec>();
  Side_Fixture() {
    std::memset(static_cast<void*>(geometry.get()), 0, sizeof(Joint_Geometry_Rec));
    std::memset(static_cast<void*>(block.get()), 0, sizeof(Joint_Side_Result_Rec));
    Steel_Profile_Rec& p = block->beam_member.profile;
    p.profile_class = Profile_Class_I;
    p.h = 400.0;
    p.b_fo = p.b_fu = 180.0;
    p.t_w = 8.6;
    p.t_fo = p.t_fu = 13.5;
    p.z_s = 200.0;
  }
};

// End plate h_b 400, t_fu 13.5, h_p,o 90, e_o 45: one row z = 400 + 90 − 45 − 13.5/2 = 438.25.
TEST(Joint_Lever_Arm, End_Plate_By_Tension_Rows) {
  struct Case {
    int rows;
    double h_pu;
    int load_state;
    double z;
  };
  const Case cases[] = {
      {1, 20.0, 0, 438.25},
      {1, 0.0, 0, 438.25},
      // plate ends 4 mm inside the lower flange: s_c = (13.5 + 4)/2
      {1, -4.0, 0, 400.0 + 90.0 - 45.0 - 8.75},
      // extension row and one below: less half of p_1-2 = 100
      {2, 20.0, 0, 388.25},
      // three rows: the approximation with two rows
      {3, 20.0, 0, 388.25},
      // no tension row, or axial compression: the welded lever arm 400 − 13.5 (h_pu ≥ 0)
      {0, 20.0, 0, 386.5},
      {2, 20.0, 1, 386.5},
  };
  for (const Case& c : cases) {
    Side_Fixture f;
    f.geometry->sides[0].connection_kind = Connection_End_Plate;
    f.block->plate_overhang_top = 90.0;
    f.block->plate_overhang_bottom = c.h_pu;
    f.block->first_row_distance = 45.0;
    f.block->row_pitches[0] = 100.0;
    f.block->tension_rows = c.rows;
    f.block->load_state = c.load_state;
    double d_t = 0, d_c = 0;
    const double z = Calc_Joint_Lever_Arm(f.geometry.get(), 0, f.block.get(), &d_t, &d_c, nullptr, 0);
    EXPECT_NEAR(z, c.z, 1e-9) << c.rows << " " << c.h_pu;
    EXPECT_NEAR(d_t + d_c, z, 1e-9);
  }
}

TEST(Joint_Lever_Arm, Rows_Individually_And_Override_Choose_The_Count) {
  Side_Fixture f;
  f.geometry->sides[1].connection_kind = Connection_End_Plate;
  f.block->plate_overhang_top = 90.0;
  f.block->first_row_distance = 45.0;
  f.block->row_pitches[0] = 100.0;
  f.block->tension_rows = 1;
  f.block->positioned_rows = 2;
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 1, f.block.get(), nullptr, nullptr, nullptr, 0), 438.25, 1e-9);
  f.geometry->rows_individually = 1;
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 1, f.block.get(), nullptr, nullptr, nullptr, 0), 388.25, 1e-9);
  f.block->transfer.n_rows_override = 1;
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 1, f.block.get(), nullptr, nullptr, nullptr, 0), 438.25, 1e-9);
}

TEST(Joint_Lever_Arm, Welded_And_Flange_Cleats) {
  Side_Fixture f;
  double d_t = -1, d_c = -1;
  // welded: z = 400 − 13.5 = 386.5, d_c = 400 − 200 − 6.75
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 0, f.block.get(), &d_t, &d_c, nullptr, 0), 386.5, 1e-9);
  EXPECT_NEAR(d_c, 193.25, 1e-9);
  // cleats: leg 100 at the column, 10 thick, e_1 = 50: z = 400 + 100 + 5 − 50
  f.geometry->sides[0].connection_kind = Connection_Flange_Cleats;
  f.geometry->sides[0].flange_cleat.b_fo = 100.0;
  f.geometry->sides[0].flange_cleat.t_fo = 10.0;
  f.geometry->sides[0].e_o = 50.0;
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 0, f.block.get(), &d_t, &d_c, nullptr, 0), 455.0, 1e-9);
  EXPECT_NEAR(d_c, 205.0, 1e-9);
  f.geometry->sides[0].connection_kind = Connection_Splice_Plates;
  EXPECT_EQ(Calc_Joint_Lever_Arm(f.geometry.get(), 0, f.block.get(), &d_t, &d_c, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Joint_Lever_Arm(f.geometry.get(), 0, nullptr, &d_t, &d_c, nullptr, 0), 0.0);
}

// The lever arm of the model alone, as β takes it before the side is verified: neither the
// design forces' axial compression nor the component results of the side change it. Three
// rows at h_r = 438.25, 338.25, 238.25 with equal k_4 (the only component computed) give
// z_eq = Σh_r²/Σh_r = 363239.19/1014.75 = 357.96 (EN 1993-1-8 6.3.3.1); the model keeps the
// approximation midway between the first two rows, 438.25 − 100/2 = 388.25.
TEST(Joint_Lever_Arm, Model_Lever_Arm_Ignores_Forces_And_Component_Results) {
  Side_Fixture f;
  f.geometry->sides[0].connection_kind = Connection_End_Plate;
  f.geometry->column.t_fu = 20.0;
  Joint_Side_Result_Rec& b = *f.block;
  b.plate_overhang_top = 90.0;
  b.plate_overhang_bottom = 20.0;
  b.first_row_distance = 45.0;
  b.row_pitches[0] = b.row_pitches[1] = 100.0;
  b.tension_rows = 3;
  for (int r = 0; r < 3; ++r) {
    b.row_positions[r] = 438.25 - 100.0 * r;
    b.bolts_per_tension_row[r] = b.transfer.row_bolts[r] = 2;
    b.gk4.l_eff_cf[r] = 200.0;
    b.gk4.m_cf[r] = 40.0;
  }
  b.failed_flags = 1u << 3;  // component 4 computed
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 0, &b, nullptr, nullptr, nullptr, 0), 357.96, 0.005);
  EXPECT_NEAR(Calc_Model_Lever_Arm(f.geometry.get(), 0, &b), 388.25, 1e-9);
  b.load_state = 1;  // compression with bending: the side's own z is the welded one, 400 − 13.5
  EXPECT_NEAR(Calc_Joint_Lever_Arm(f.geometry.get(), 0, &b, nullptr, nullptr, nullptr, 0), 386.5, 1e-9);
  EXPECT_NEAR(Calc_Model_Lever_Arm(f.geometry.get(), 0, &b), 388.25, 1e-9);
  // A flush plate with two tension rows: the model takes the point midway between them,
  // h_1 − p/2 = (400 − 45 − 6.75) − 50 = 298.25 (Figure 6.15 c).
  b.load_state = 0;
  b.failed_flags = 0;
  b.plate_overhang_top = 0.0;
  b.tension_rows = 2;
  EXPECT_NEAR(Calc_Model_Lever_Arm(f.geometry.get(), 0, &b), 298.25, 1e-9);
}

}  // namespace
