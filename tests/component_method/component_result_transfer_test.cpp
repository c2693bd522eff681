#include "component_method/component_result_transfer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<Joint_Side_Result_Rec> Zero_Block() {
  auto block = std::make_unique<Joint_Side_Result_Rec>();
  *block = Joint_Side_Result_Rec{};
  return block;
}

TEST(Component_Result_Transfer, Component_Bits_Are_Bits_0_To_19_Of_The_Side_Flags) {
  auto block = Zero_Block();
  block->failed_flags = Tension_Zone_Limit_Bit;
  Set_Component_Computed(block.get(), 15);
  Set_Component_Computed(block.get(), 20);
  Set_Component_Computed(block.get(), 21);  // no such component bit
  EXPECT_EQ(Get_Component_Bits(block.get()), 0x4000u | 0x80000u);
  EXPECT_EQ(block->failed_flags & Tension_Zone_Limit_Bit, Tension_Zone_Limit_Bit);
  EXPECT_EQ(Is_Component_Computed(block.get(), 15), 1);
  EXPECT_EQ(Is_Component_Computed(block.get(), 4), 0);
}

TEST(Component_Result_Transfer, Column_Flange_Governing_Group) {
  struct Case {
    double above, group;
    int n_above, n_gov;
    double expected;
    int flags[4];
  };
  const Case cases[] = {
      // the group above the stiffener is smaller: it governs, rows 1 and 2 form it
      {300e3, 400e3, 2, 2, 300e3, {1, 1, 0, 0}},
      // the record's group is smaller: it governs, rows 3 and 4 below the two rows above
      {300e3, 250e3, 2, 2, 250e3, {0, 0, 1, 1}},
      // no group of its own: the group above governs
      {300e3, 0.0, 1, 0, 300e3, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto block = Zero_Block();
    block->gk4.row_in_group_cf[10] = 1;  // an older combination's flag is cleared
    Gk4_Rec rec;
    for (int r = 0; r < 4; ++r) {
      rec.F_t_fc_Rd_row[r] = 100e3 * (r + 1);
      rec.l_eff_row[r] = 200.0 + r;
      rec.row_bolts[r] = 2;
    }
    rec.F_t_fc_Rd_above_stiffener = c.above;
    rec.F_t_fc_Rd_group = c.group;
    rec.n_rows_above_stiffener = c.n_above;
    rec.n_rows_gov_group = c.n_gov;
    block->gk4.F_t_fc_Rd_row[4] = 77.0;  // slot beyond n keeps its value
    Transfer_Gk4_Results(&rec, block.get(), 4);
    EXPECT_DOUBLE_EQ(block->gk4.F_t_fc_Rd_group, c.expected);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(block->gk4.row_in_group_cf[r], c.flags[r]) << c.group << " row " << r;
    EXPECT_EQ(block->gk4.row_in_group_cf[10], 0);
    EXPECT_DOUBLE_EQ(block->gk4.F_t_fc_Rd_row[3], 400e3);
    EXPECT_DOUBLE_EQ(block->gk4.l_eff_row_cf[2], 202.0);
    EXPECT_DOUBLE_EQ(block->gk4.F_t_fc_Rd_row[4], 77.0);
    EXPECT_EQ(block->transfer.row_bolts[3], 2);
  }
}

TEST(Component_Result_Transfer, End_Plate_Group_Leaves_Out_The_Extension_Row) {
  auto block = Zero_Block();
  Gk5_Rec rec;
  rec.e_1 = 40.0;
  rec.h_pu = 90.0;  // row 1 lies in the extension
  rec.n_rows_gov = 2;
  rec.F_t_ep_Rd_group = 350e3;
  for (int r = 0; r < 4; ++r) rec.F_t_ep_Rd[r] = 150e3;
  Transfer_Gk5_Results(&rec, block.get(), 4);
  const int expected[4] = {0, 1, 1, 0};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(block->gk5.row_in_group_ep[r], expected[r]);
  Gk5_Rec lower;
  lower.F_t_ep_Rd[0] = 99e3;
  Transfer_Gk5_Projection_Row(&lower, block.get(), 3);
  EXPECT_DOUBLE_EQ(block->gk5.F_t_ep_Rd_row[3], 99e3);
  Transfer_Gk5_Projection_Row(&lower, block.get(), 20);  // past the slots: nothing
}

TEST(Component_Result_Transfer, Layer_Resistance_Only_After_Success_And_Upper_Flanges) {
  auto block = Zero_Block();
  Gk15_Rec rec;
  rec.F_c_e_Rd = 500e3;
  rec.A_eff = 20000.0;
  rec.eta_e = 0.4;
  rec.U_bolts = 0.3;
  EXPECT_EQ(Transfer_Gk15_Results(&rec, block.get(), 1), 0);
  EXPECT_DOUBLE_EQ(block->gk15.F_c_e_Rd, 0.0);
  EXPECT_DOUBLE_EQ(block->gk15.u_tt, 0.4);
  EXPECT_EQ(Transfer_Gk15_Results(&rec, block.get(), 0), 1);
  EXPECT_DOUBLE_EQ(block->gk15.A_eff_layer, 20000.0);

  Gk7_Rec gk7;
  gk7.F_c_fb_Rd = 600e3;
  gk7.V_pl_Rd = 123.0;
  block->gk7.V_pl_Rd_beam = 5.0;
  Transfer_Gk7_Results(&gk7, block.get(), 1, 0.2 * 600e3);
  EXPECT_DOUBLE_EQ(block->gk7.F_c_fb_Rd_upper, 720e3);
  EXPECT_DOUBLE_EQ(block->gk7.V_pl_Rd_beam, 0.0);

  Gk3_Rec gk3;
  gk3.F_t_wc_Rd = 210e3;
  Transfer_Gk3_Group(&gk3, block.get(), -1);
  EXPECT_DOUBLE_EQ(block->gk3.F_t_wc_Rd_groups[0], 210e3);
  EXPECT_DOUBLE_EQ(block->gk3.F_t_wc_Rd_group, 210e3);
}

// Every group of adjacent rows reaches the block, also beyond the twentieth (seven rows in one
// range form 21, twenty rows 190): the last place of the flange's and the plate's tables and
// the webs' values of any group.
TEST(Component_Result_Transfer, Every_Group_Has_Its_Place_In_The_Block) {
  auto block = Zero_Block();
  const int last = Max_Row_Groups - 1;
  ASSERT_EQ(Max_Row_Groups, 190);
  auto gk4 = std::make_unique<Gk4_Rec>();
  for (int g : {20, last}) {
    gk4->group_first_row[g] = g == 20 ? 0 : 18;
    gk4->group_last_row[g] = g == 20 ? 6 : 19;
    gk4->l_eff_groups[g] = 700.0;
    gk4->F_t_fc_Rd_groups[g] = 1000e3 + g;
  }
  Transfer_Gk4_Results(gk4.get(), block.get(), 7);
  auto gk5 = std::make_unique<Gk5_Rec>();
  for (int g : {20, last}) {
    gk5->g_first[g] = g == 20 ? 0 : 18;
    gk5->g_last[g] = g == 20 ? 6 : 19;
    gk5->l_eff_g[g] = 700.0;
    gk5->F_g[g] = 2000e3 + g;
  }
  Transfer_Gk5_Results(gk5.get(), block.get(), 7);
  Gk3_Rec gk3;
  Gk8_Rec gk8;
  for (int g : {20, last}) {
    gk3.F_t_wc_Rd = 500e3 + g;
    Transfer_Gk3_Group(&gk3, block.get(), g);
    gk8.F_t_wb_Rd = 600e3 + g;
    Transfer_Gk8_Group(&gk8, block.get(), g);
  }
  for (int g : {20, last}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(block->gk4.group_first_row_cf[g], g == 20 ? 0 : 18);
    EXPECT_EQ(block->gk4.group_last_row_cf[g], g == 20 ? 6 : 19);
    EXPECT_DOUBLE_EQ(block->gk4.F_t_fc_Rd_groups[g], 1000e3 + g);
    EXPECT_EQ(block->gk5.group_first_row_ep[g], g == 20 ? 0 : 18);
    EXPECT_EQ(block->gk5.group_last_row_ep[g], g == 20 ? 6 : 19);
    EXPECT_DOUBLE_EQ(block->gk5.F_t_ep_Rd_groups[g], 2000e3 + g);
    EXPECT_DOUBLE_EQ(block->gk3.F_t_wc_Rd_groups[g], 500e3 + g);
    EXPECT_DOUBLE_EQ(block->gk8.F_t_wb_Rd_groups[g], 600e3 + g);
  }
}

}  // namespace
