#include "component_method/bolt_row_centroid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<Joint_Geometry_Rec> Zero_Geometry() {
  auto g = std::make_unique<Joint_Geometry_Rec>();
  std::memset(static_cast<void*>(g.get()), 0, sizeof(Joint_Geometry_Rec));
  return g;
}

// End plate 500 mm high, h_p,u 20, e_o 40, lower flange 13.5: row 1 lies
// 500 − 20 − 40 − 6.75 = 433.25 mm above the centre of compression, rows 2 and 3 100 and 200
// lower; equal weights give 333.25, without bolts in row 3 (433.25 + 333.25)/2.
TEST(Joint_Geometry_Accessors, Bolt_Row_Force_Centroid) {
  auto g = Zero_Geometry();
  Joint_Side_Rec& s = g->sides[0];
  s.connection_kind = Connection_End_Plate;
  s.end_plate.l = 500.0;
  s.bolts_per_row = 2;
  auto block = std::make_unique<Joint_Side_Result_Rec>();
  std::memset(static_cast<void*>(block.get()), 0, sizeof(Joint_Side_Result_Rec));
  block->beam_member.profile.t_fu = 13.5;
  block->plate_overhang_bottom = 20.0;
  block->first_row_distance = 40.0;
  block->row_pitches[0] = block->row_pitches[1] = 100.0;
  block->tension_rows = 3;
  for (int i = 0; i < 3; ++i) block->bolts_per_tension_row[i] = 2;
  EXPECT_NEAR(Calc_Bolt_Row_Force_Centroid(g.get(), 0, block.get()), 333.25, 1e-9);
  block->bolts_per_tension_row[2] = 0;
  EXPECT_NEAR(Calc_Bolt_Row_Force_Centroid(g.get(), 0, block.get()), 383.25, 1e-9);
  s.connection_kind = Connection_Welded;
  EXPECT_EQ(Calc_Bolt_Row_Force_Centroid(g.get(), 0, block.get()), 0.0);
}

}  // namespace
