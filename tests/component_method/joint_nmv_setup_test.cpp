// The M-N-V interaction of an end-plate side on component results written into the block.
// Beam h = 400, t_f = 13.5, centroid 200 below the top: the lower flange centre lies at
// z = 6.75 − 400 + 200 = −193.25 mm, the upper at +193.25 mm; rows at h_r = 350 and 250 mm
// above the lower flange centre. Every expected value is the LP corner worked out by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "component_fixtures.h"
#include "component_method/bolt_row_tension.h"
#include "component_method/component_result_transfer.h"
#include "component_method/joint_nmv_setup.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"

namespace {

using component_fixture::Joint_Fixture;
using element_test::List_Capture;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// End plate rows 200 and 250 kN, column web in compression 300 kN at either beam flange, a
// moment of 100 kNm.
struct Interaction : Joint_Fixture {
  Interaction() {
    joint->include_shear = 0;
    joint->geometry.use_mnv_interaction = 1;
    joint->geometry.sides[0].n_bolt_rows = 2;
    Joint_Side_Result_Rec& b = Block();
    b.tension_rows = b.positioned_rows = 2;
    b.model_rows = 0;
    b.row_positions[0] = 350.0;
    b.row_positions[1] = 250.0;
    b.gk5.F_t_ep_Rd_row[0] = 200e3;
    b.gk5.F_t_ep_Rd_row[1] = 250e3;
    b.gk2.F_c_wc_Rd = b.gk2.F_c_wc_Rd_upper = 300e3;
    for (int n : {2, 5}) Set_Component_Computed(&b, n);
    b.connection_forces[1] = 100e6;
  }
};

// Sagging: the lower flange takes F_1 + F_2 ≤ 300, M = 0.35·F_1 + 0.25·F_2 about it, so
// F_1 = 200, F_2 = 100, M = 95 kNm, λ = 0.95, U = 1/0.95. Tension resultant at
// (200·350 + 100·250)/300 = 316.7 mm above the lower flange centre, compression at 0.
// Hogging: the upper flange takes F_1 + F_2 ≤ 300 with the rows 36.5 and 136.5 mm below it:
// F_2 = 250, F_1 = 50, −M = 0.1365·250 + 0.0365·50 = 35.95 kNm, U = 100/35.95.
TEST(Joint_MNV_Interaction, Sagging_And_Hogging_Moments) {
  struct Case {
    double M_d, F_1, F_2, lower, upper, U, h_t;
  };
  const Case cases[] = {
      {100e6, 200e3, 100e3, 300e3, 0.0, 1.0 / 0.95, 95000.0 / 300.0},
      {-100e6, 50e3, 250e3, 0.0, 300e3, 100.0 / 35.95, (50.0 * 350.0 + 250.0 * 250.0) / 300.0},
  };
  for (const Case& c : cases) {
    Interaction f;
    Joint_Side_Result_Rec& b = f.Block();
    b.connection_forces[1] = c.M_d;
    ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0) << c.M_d;
    EXPECT_NEAR(b.f_tr_rd[0], c.F_1, 1e-4);
    EXPECT_NEAR(b.f_tr_rd[1], c.F_2, 1e-4);
    EXPECT_NEAR(b.assembly.F_c_Rd_flange[0], c.lower, 1e-4);
    EXPECT_NEAR(b.assembly.F_c_Rd_flange[1], c.upper, 1e-4);
    EXPECT_NEAR(b.u_m, c.U, 1e-9);
    EXPECT_NEAR(b.mnv_f_t_rd, 300e3, 1e-4);
    EXPECT_NEAR(b.mnv_h_t, c.h_t, 1e-6);
    EXPECT_NEAR(b.mnv_h_c, c.lower > 0 ? 0.0 : 386.5, 1e-6);
  }
}

// The sagging corner above carries 95 kNm: U = M_d/95. A ratio just above 1 is kept as 1 by
// the shared tolerance (1.0003 → 1), one from 1.001 on fails (95.1/95 = 1.00105).
TEST(Joint_MNV_Interaction, A_Ratio_Within_The_Tolerance_Is_Kept) {
  const struct {
    double M_d, U;
  } cases[] = {{95.0285e6, 1.0}, {95.1e6, 95.1 / 95.0}, {90e6, 90.0 / 95.0}};
  for (const auto& c : cases) {
    Interaction f;
    Joint_Side_Result_Rec& b = f.Block();
    b.connection_forces[1] = c.M_d;
    ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0) << c.M_d;
    EXPECT_NEAR(b.u_m, c.U, 1e-9) << c.M_d;
  }
}

// Through the assembly: the forces are printed as the interaction's, M_j,Rd etc. stay 0.
TEST(Joint_MNV_Interaction, The_Assembly_Prints_The_Distribution) {
  Interaction f;
  List_Capture list;
  ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &f.Block(), list, 1), 0);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Zugkraft je Schraubenreihe")) << text;
  EXPECT_TRUE(Has(text, "Druckkraft in den Flanschen")) << text;
  EXPECT_TRUE(Has(text, "200.0 kN")) << text;
  EXPECT_FALSE(Has(text, "nicht erfolgreich")) << text;
  EXPECT_DOUBLE_EQ(f.Block().m_j_rd, 0.0);
  EXPECT_DOUBLE_EQ(f.Block().n_j_c_rd, 0.0);
}

// Bolts in tension of 200 kN per row (limit 0.95·200 = 190 kN) and a web of 400 kN: the
// first solve gives F_1 = 200, F_2 = 200 (M = 120 kNm); row 1 exceeds its limit, so the
// tensions become triangular from row 1 to the lower flange: F_2 ≤ (250/350)·F_1 = 142.857,
// M = 70 + 35.714 = 105.714 kNm, U = 100/105.714. N_j,t for the shear keeps the first solve.
TEST(Joint_MNV_Interaction, Triangular_Distribution_Beyond_The_Bolt_Limit) {
  Interaction f;
  Joint_Side_Result_Rec& b = f.Block();
  b.gk2.F_c_wc_Rd = 400e3;
  b.gk10.F_t_Rd_row_bolts = 200e3;
  Set_Component_Computed(&b, 10);
  ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0);
  EXPECT_NEAR(b.f_tr_rd[0], 200e3, 1e-3);
  EXPECT_NEAR(b.f_tr_rd[1], 200e3 * 250.0 / 350.0, 1e-3);
  EXPECT_NEAR(b.assembly.F_tr_Rd_tension[1], 200e3, 1e-3);
  EXPECT_NEAR(b.u_m, 100.0 / (70.0 + 0.25 * 200.0 * 250.0 / 350.0), 1e-9);
  // With the bolt limit as a bound on both rows instead: F_1 = F_2 = 190, M = 66.5 + 47.5 = 114 kNm.
  f.joint->geometry.limit_bolt_resistance = 1;
  ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0);
  EXPECT_NEAR(b.f_tr_rd[0], 190e3, 1e-3);
  EXPECT_NEAR(b.u_m, 100.0 / 114.0, 1e-9);
}

// Shear alone on two rows of two bolts in shear, F_v,Rd = 60 kN a bolt; the upper row bears
// 38 kN a bolt, the lower 85 kN. The lower row's bolts shear below their bearing, so the rows
// are one group of 4 bolts at 38 kN (EN 1993-1-8 3.7): 4·38 = 152 kN, U = 100/152 (row by row
// it would be 2·38 + 2·60 = 196 kN).
TEST(Joint_MNV_Interaction, Rows_In_Shear_Are_One_Group_Of_Bolts) {
  Interaction f;
  Joint_Side_Result_Rec& b = f.Block();
  b.model_rows = 2;
  b.gk11.F_v_Rd_row_bolts = 2 * 60e3;
  const double bearing[2] = {38e3, 85e3};
  for (int i = 0; i < 2; ++i) {
    b.gk12.F_b_Rd_row[i] = 2 * bearing[i];
    b.gk12.F_b_Rd_bolt_min[i] = b.gk12.F_b_Rd_bolt_max[i] = bearing[i];
  }
  for (int n : {11, 12}) Set_Component_Computed(&b, n);
  b.connection_forces[1] = 0.0;
  b.connection_forces[2] = 100e3;
  ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0);
  EXPECT_NEAR(b.u_m, 100.0 / 152.0, 1e-9);
}

// Automatic groups that report every group (methods 1 and 2): rows 1–2 stand above the
// column's first stiffener, a group no table holds (column flange 300 kN); rows alone 200 and
// 250 kN, web in compression 500 kN. Sagging: F_1 + F_2 ≤ 300 with F_1 ≤ 200 gives F_1 = 200,
// F_2 = 100, M = 0.35·200 + 0.25·100 = 95 kNm, U = 100/95 (without the group 132.5 kNm).
TEST(Joint_MNV_Interaction, The_Group_Above_The_First_Stiffener_Bounds_Its_Rows) {
  for (int method : {0, 1, 2}) {
    Interaction f;
    f.joint->geometry.auto_bolt_groups = method > 0 ? 1 : 0;
    f.joint->geometry.auto_group_method = method;
    Joint_Side_Result_Rec& b = f.Block();
    b.gk2.F_c_wc_Rd = 500e3;
    b.gk4.F_t_fc_Rd_row[0] = 200e3;
    b.gk4.F_t_fc_Rd_row[1] = 250e3;
    b.gk4.row_in_group_cf[0] = b.gk4.row_in_group_cf[1] = 1;
    b.gk4.F_t_fc_Rd_group = 300e3;
    b.gk5.F_t_ep_Rd_row[0] = b.gk5.F_t_ep_Rd_row[1] = 400e3;
    Set_Component_Computed(&b, 4);
    ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0) << method;
    EXPECT_NEAR(b.f_tr_rd[0], 200e3, 1e-3) << method;
    EXPECT_NEAR(b.f_tr_rd[1], 100e3, 1e-3) << method;
    EXPECT_NEAR(b.u_m, 100.0 / 95.0, 1e-9) << method;
  }
}

// Each flange zone takes the least of the components at its own beam flange. The column web
// (component 2), the beam flange (7) or the haunch (20) gives 500 kN at the lower and 200 kN at
// the upper flange, the others 600 kN at both. Sagging: the lower zone takes F_1 + F_2 = 200 +
// 250 = 450 ≤ 500, M = 0.35·200 + 0.25·250 = 132.5 kNm, U = 100/132.5. Hogging: the upper
// zone takes F_1 + F_2 ≤ 200 with the rows 36.5 and 136.5 mm below it, so F_2 = 200, F_1 = 0,
// −M = 0.1365·200 = 27.3 kNm, U = 100/27.3 (with the lower flange's 500 kN it would be 41.4).
TEST(Joint_MNV_Interaction, Each_Flange_Zone_Takes_Its_Own_Components) {
  for (int gk : {2, 7, 20}) {
    SCOPED_TRACE(gk);
    for (double M_d : {100e6, -100e6}) {
      Interaction f;
      Joint_Side_Result_Rec& b = f.Block();
      b.gk2.F_c_wc_Rd = b.gk2.F_c_wc_Rd_upper = 600e3;
      b.gk7.F_c_fb_Rd = b.gk7.F_c_fb_Rd_upper = 600e3;
      b.gk20.F_c_v_Rd = b.gk20.F_c_v_Rd_upper = 600e3;
      for (int n : {7, 20}) Set_Component_Computed(&b, n);
      double* lower = gk == 2 ? &b.gk2.F_c_wc_Rd : gk == 7 ? &b.gk7.F_c_fb_Rd : &b.gk20.F_c_v_Rd;
      double* upper = gk == 2 ? &b.gk2.F_c_wc_Rd_upper : gk == 7 ? &b.gk7.F_c_fb_Rd_upper : &b.gk20.F_c_v_Rd_upper;
      *lower = 500e3;
      *upper = 200e3;
      b.connection_forces[1] = M_d;
      ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0) << M_d;
      const bool sagging = M_d > 0;
      EXPECT_NEAR(b.f_tr_rd[0], sagging ? 200e3 : 0.0, 1e-3) << M_d;
      EXPECT_NEAR(b.f_tr_rd[1], sagging ? 250e3 : 200e3, 1e-3) << M_d;
      EXPECT_NEAR(b.assembly.F_c_Rd_flange[0], sagging ? 450e3 : 0.0, 1e-3) << M_d;
      EXPECT_NEAR(b.assembly.F_c_Rd_flange[1], sagging ? 0.0 : 200e3, 1e-3) << M_d;
      EXPECT_NEAR(b.u_m, sagging ? 100.0 / 132.5 : 100.0 / 27.3, 1e-9) << M_d;
    }
  }
}

// Seven rows of 100 kN (column flange) at h_r = 700 − 100·r mm with every one of their 21
// groups in the table (method 2), each 1000 kN but the 21st, rows 1–7, 500 kN by the column
// web; web in compression 600 kN, M_d = 100 kNm. By hand the rows can give 500 kN together:
// the five upper rows at 100 kN, M = 100·(0.7 + 0.6 + 0.5 + 0.4 + 0.3) = 250 kNm, U = 100/250
// (without the 21st group all seven: 280 kNm).
TEST(Joint_MNV_Interaction, The_Group_Beyond_The_Twentieth_Bounds_Its_Rows) {
  Interaction f;
  f.joint->geometry.auto_bolt_groups = 1;
  f.joint->geometry.auto_group_method = 2;
  f.joint->geometry.sides[0].n_bolt_rows = 7;
  Joint_Side_Result_Rec& b = f.Block();
  b.tension_rows = b.positioned_rows = 7;
  b.gk2.F_c_wc_Rd = b.gk2.F_c_wc_Rd_upper = 600e3;
  for (int r = 0; r < 7; ++r) {
    b.gk4.F_t_fc_Rd_row[r] = 100e3;
    b.gk5.F_t_ep_Rd_row[r] = 400e3;
    b.bolts_per_tension_row[r] = 2;
    b.row_positions[r] = 700.0 - 100.0 * r;
  }
  for (int g = 0; g < Max_Row_Groups; ++g) b.gk4.group_first_row_cf[g] = b.gk4.group_last_row_cf[g] = -1;
  int g = 0;
  for (int last = 1; last < 7; ++last)
    for (int first = last - 1; first >= 0; --first, ++g) {
      b.gk4.group_first_row_cf[g] = first;
      b.gk4.group_last_row_cf[g] = last;
      b.gk4.F_t_fc_Rd_groups[g] = 1000e3;
      b.gk3.F_t_wc_Rd_groups[g] = first == 0 && last == 6 ? 500e3 : 1000e3;
    }
  ASSERT_EQ(g, 21);
  for (int n : {3, 4}) Set_Component_Computed(&b, n);
  ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0);
  for (int r = 0; r < 7; ++r) EXPECT_NEAR(b.f_tr_rd[r], r < 5 ? 100e3 : 0.0, 1e-3) << r;
  EXPECT_NEAR(b.u_m, 100.0 / 250.0, 1e-9);
}

TEST(Joint_MNV_Interaction, Not_Applicable_Leaves_The_Block) {
  Interaction welded;
  welded.joint->geometry.sides[0].connection_kind = Connection_Welded;
  EXPECT_EQ(Calc_Joint_MNV_Interaction(welded.joint.get(), 0, &welded.Block()), 0);
  EXPECT_DOUBLE_EQ(welded.Block().u_m, 0.0);
  Interaction unloaded;
  unloaded.Block().connection_forces[1] = 0.005;
  EXPECT_EQ(Calc_Joint_MNV_Interaction(unloaded.joint.get(), 0, &unloaded.Block()), 0);
  EXPECT_DOUBLE_EQ(unloaded.Block().f_tr_rd[0], 0.0);
}

// A moment and no tension resistance: λ = 0 (U = 10^10) is a failure; the assembly says so
// and really assembles without the interaction on cleared fields: no row tension, M_j,Rd = 0,
// N_j,c,Rd = 300 + 300 = 600 kN from the web in compression at both flanges.
TEST(Joint_MNV_Interaction, Failure_Falls_Back_To_The_Plain_Assembly) {
  Interaction f;
  Joint_Side_Result_Rec& b = f.Block();
  b.failed_flags &= ~Basic_Component_Bit(5);
  b.gk5 = Gk5_Result_Rec{};
  EXPECT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 1);
  List_Capture list;
  Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, list, 1);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "MNV-Interaktion nicht erfolgreich")) << text;
  EXPECT_TRUE(Has(text, "Berechnung ohne MNV-Interaktion")) << text;
  EXPECT_DOUBLE_EQ(b.u_m, 0.0);
  EXPECT_DOUBLE_EQ(b.f_tr_rd[0], 0.0);
  EXPECT_DOUBLE_EQ(b.m_j_rd, 0.0);
  EXPECT_NEAR(b.n_j_c_rd, 600e3, 1e-6);
}

// Both flanges in compression and no tension component (the rows have no tension
// resistance): the flange zones alone carry N and M. Zones at ±193.25 mm, lower 300 kN and
// upper 250 kN (the column web at each flange). N_d = 400 kN compression alone: equal forces
// about the centroid, each at most 250, U = 400/500 = 0.8. With M_d = +20 kNm (upper flange
// less compressed): F_lower = λ·(200 + 20/0.3865) = 251.75λ ≤ 300, U = 251.75/300 = 0.8392
// (F_upper = 148.25λ). With M_d = −20 kNm the upper zone takes 251.75λ ≤ 250: U = 1.0070.
TEST(Joint_MNV_Interaction, Compression_Without_Tension_Rows) {
  const double more = 200.0 + 20.0 / 0.3865, less = 200.0 - 20.0 / 0.3865;
  const struct {
    double M_d, U, lower, upper;
  } cases[] = {{0.0, 0.8, 250e3, 250e3},
               {20e6, more / 300.0, 300e3, 300e3 * less / more},
               {-20e6, more / 250.0, 250e3 * less / more, 250e3}};
  for (const auto& c : cases) {
    Interaction f;
    Joint_Side_Result_Rec& b = f.Block();
    b.failed_flags &= ~Basic_Component_Bit(5);
    b.gk5 = Gk5_Result_Rec{};
    b.gk2.F_c_wc_Rd_upper = 250e3;
    b.load_state = 1;
    b.connection_forces[0] = 400e3;
    b.connection_forces[1] = c.M_d;
    ASSERT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 0) << c.M_d;
    EXPECT_NEAR(b.u_m, c.U, 1e-9) << c.M_d;
    EXPECT_NEAR(b.assembly.F_c_Rd_flange[0], c.lower, 1e-3) << c.M_d;
    EXPECT_NEAR(b.assembly.F_c_Rd_flange[1], c.upper, 1e-3) << c.M_d;
    EXPECT_DOUBLE_EQ(b.f_tr_rd[0], 0.0);
    EXPECT_DOUBLE_EQ(b.f_tr_rd[1], 0.0);
  }
}

// An axial force that neither a row nor a flange zone can carry is not verified by the shear
// of the bolts alone: the interaction fails, and the plain assembly says what is missing.
TEST(Joint_MNV_Interaction, Axial_Force_Without_Any_Element_Fails) {
  Interaction f;
  Joint_Side_Result_Rec& b = f.Block();
  b.failed_flags = 0;
  b.gk5 = Gk5_Result_Rec{};
  b.gk2 = Gk2_Result_Rec{};
  b.load_state = 1;
  b.connection_forces[0] = 400e3;
  b.connection_forces[1] = 0.0;
  b.connection_forces[2] = 50e3;
  EXPECT_EQ(Calc_Joint_MNV_Interaction(f.joint.get(), 0, &b), 1);
  EXPECT_DOUBLE_EQ(b.u_m, 0.0);
}

// Benchmark, not run by ctest: three rows in one end-plate group, bolts in tension and shear,
// assembly with the interaction and its re-solve, no list; time per combination.
TEST(Joint_MNV_Interaction, DISABLED_Benchmark) {
  for (int count : {1, 10, 100, 1000}) {
    Interaction f;
    f.joint->include_shear = 1;
    f.joint->geometry.sides[0].n_bolt_rows = 3;
    Joint_Side_Result_Rec& b = f.Block();
    b.tension_rows = b.positioned_rows = 3;
    b.model_rows = 1;
    b.row_positions[2] = 150.0;
    b.gk5.F_t_ep_Rd_row[2] = 250e3;
    b.gk5.F_t_ep_Rd_group = 400e3;
    for (int r = 0; r < 3; ++r) b.gk5.row_in_group_ep[r] = 1;
    b.gk10.F_t_Rd_row_bolts = 200e3;
    b.gk11.F_v_Rd_row_bolts = 150e3;
    for (int n : {10, 11}) Set_Component_Computed(&b, n);
    b.connection_forces[2] = 50e3;
    const Joint_Side_Result_Rec start = b;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      b = start;
      b.connection_forces[1] = 50e6 + 1e5 * i;
      Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%5d combinations: %.4f ms per combination\n", count, ms / count);
  }
}

}  // namespace
