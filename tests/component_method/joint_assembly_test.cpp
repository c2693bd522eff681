// The joint assembly on component results written straight into the side's result block:
// every expected value below is worked out by hand from EN 1993-1-8 6.2.7.2, 6.2.7.1 and
// Table 3.4 with the numbers the test gives.
#include <gtest/gtest.h>

#include <string>

#include "component_fixtures.h"
#include "component_method/bolt_row_tension.h"
#include "component_method/component_result_transfer.h"
#include "component_method/joint_side_resistance.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"

namespace {

using component_fixture::Joint_Fixture;
using element_test::List_Capture;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The lines of text that hold part, one after the other.
std::string Line_Of(const std::string& text, const char* part) {
  std::string out;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    const std::size_t begin = text.rfind('\n', at) + 1;
    out += text.substr(begin, text.find('\n', at) - begin) + "\n";
  }
  return out;
}

// Two tension rows at h = 500 and 400 mm, end plate (component 5) 200 and 250 kN, column
// flange (component 4) 220 and 230 kN, column web in compression (component 2) 300 kN.
struct Two_Rows : Joint_Fixture {
  Two_Rows() {
    Joint_Side_Result_Rec& b = Block();
    b.tension_rows = 2;
    b.row_positions[0] = 500.0;
    b.row_positions[1] = 400.0;
    b.gk5.F_t_ep_Rd_row[0] = 200e3;
    b.gk5.F_t_ep_Rd_row[1] = 250e3;
    b.gk4.F_t_fc_Rd_row[0] = 220e3;
    b.gk4.F_t_fc_Rd_row[1] = 230e3;
    b.gk2.F_c_wc_Rd = 300e3;
    for (int n : {2, 4, 5}) Set_Component_Computed(&b, n);
    joint->include_shear = 0;
  }
};

TEST(Joint_Assembly, Rows_Alone_Then_The_Compression_Limit) {
  Two_Rows f;
  List_Capture list;
  f.joint->print_options.intermediate_results = 1;
  ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &f.Block(), list, 1), 0);
  const Joint_Side_Result_Rec& b = f.Block();
  // A2: row 1 = min(220, 200) = 200 (component 5), row 2 = min(230, 250) = 230 (component 4).
  // A7: row 2 = F_c,wc,Rd − ΣF_tr,Rd(row 1) = 300 − 200 = 100 kN (component 2).
  EXPECT_DOUBLE_EQ(b.f_tr_rd[0], 200e3);
  EXPECT_DOUBLE_EQ(b.f_tr_rd[1], 100e3);
  // M_j,Rd = 200·0.5 + 100·0.4 = 140 kNm; N_j,t,Rd = 200 + 230 (before the compression limit).
  EXPECT_NEAR(b.m_j_rd, 140e6, 1e-3);
  EXPECT_NEAR(b.n_j_t_rd, 430e3, 1e-6);
  EXPECT_NEAR(b.n_j_c_rd, 300e3, 1e-6);  // lower flange 300, upper flange 0
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Mögliches Versagen durch Grundkomponente 2, 4, 5\n"_cp)) << text;
  EXPECT_TRUE(Has(text, "140.0 kNm")) << text;
}

// The rows of one end-plate group and the web panel: each case's values by hand.
TEST(Joint_Assembly, Group_And_Web_Panel_Limits) {
  struct Case {
    const char* name;
    double group_ep;  // component 5 group value, 0 = no group
    double V_wp;      // component 1 with β = 1, 0 = not computed
    double row2;      // expected F_tr,Rd of row 2
    unsigned bit;     // the component that lowered row 2
  };
  const Case cases[] = {
      // group 350: row 2 = 350 − 200 = 150 (component 5); then 300 − 200 = 100 < 150 (component 2).
      {"group", 350e3, 0.0, 100e3, 0x10},
      // group 280: row 2 = 280 − 200 = 80, below 100 of component 2.
      {"small group", 280e3, 0.0, 80e3, 0x10},
      // web panel 250/β: row 2 = 250 − 200 = 50.
      {"web panel", 0.0, 250e3, 50e3, 0x1},
  };
  for (const Case& c : cases) {
    Two_Rows f;
    Joint_Side_Result_Rec& b = f.Block();
    if (c.group_ep > 0) {
      b.gk5.row_in_group_ep[0] = b.gk5.row_in_group_ep[1] = 1;
      b.gk5.F_t_ep_Rd_group = c.group_ep;
    }
    if (c.V_wp > 0) {
      b.gk1.V_wp_Rd = c.V_wp;
      b.transfer.beta = 1.0;
      Set_Component_Computed(&b, 1);
    }
    ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0), 0) << c.name;
    EXPECT_DOUBLE_EQ(b.f_tr_rd[0], 200e3) << c.name;
    EXPECT_NEAR(b.f_tr_rd[1], c.row2, 1e-6) << c.name;
    EXPECT_NE(b.assembly.governing_bits & c.bit, 0u) << c.name;
    EXPECT_NEAR(b.m_j_rd, 200e3 * 500.0 + c.row2 * 400.0, 1e-3) << c.name;
  }
}

// Groups on both sides of the joint go row by row (6.2.7.2(6)–(8)): three rows at h = 500, 400
// and 300 mm, rows alone 200 kN (column flange; end plate 250 kN), the column flange's group of
// rows 1–3 450 kN, the end plate's group of rows 1–2 300 kN. Row 1 200 kN; row 2 min(450 − 200,
// 300 − 200) = 100 kN (end plate); row 3 450 − (200 + 100) = 150 kN, the column group with the
// final values of the rows above. N_j,t,Rd = 200 + 100 + 150 = 450 kN (the column group holds),
// M_j,Rd = 200·0.5 + 100·0.4 + 150·0.3 = 185 kNm. (The column's group taken over every row
// before the end plate's would leave row 3 at 450 − (200 + 200) = 50 kN: 350 kN, 155 kNm.)
TEST(Joint_Assembly, Groups_On_Both_Sides_Go_Row_By_Row) {
  Joint_Fixture f;
  f.joint->include_shear = 0;
  f.joint->print_options.intermediate_results = 1;
  Joint_Side_Result_Rec& b = f.Block();
  b.tension_rows = 3;
  for (int r = 0; r < 3; ++r) {
    b.gk4.F_t_fc_Rd_row[r] = 200e3;
    b.gk5.F_t_ep_Rd_row[r] = 250e3;
    b.gk4.row_in_group_cf[r] = 1;
    b.gk5.row_in_group_ep[r] = r < 2 ? 1 : 0;
    b.row_positions[r] = 500.0 - 100.0 * r;
  }
  b.gk4.F_t_fc_Rd_group = 450e3;
  b.gk5.F_t_ep_Rd_group = 300e3;
  for (int n : {4, 5}) Set_Component_Computed(&b, n);
  List_Capture list;
  ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, list, 2), 0);
  const double F[3] = {200e3, 100e3, 150e3};
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(b.f_tr_rd[r], F[r], 1e-6) << r;
  EXPECT_NEAR(b.n_j_t_rd, 450e3, 1e-6);
  EXPECT_NEAR(b.m_j_rd, 185e6, 1e-3);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "als Teil einer Gruppe (St\x81tze, Stirnblech)")) << text;
  // Row 3 meets the column's group after row 2 has taken the end plate's group.
  const std::size_t row_2_plate = text.find("Gk 5:");
  const std::size_t row_3 = text.find("Reihe 3:", text.find("(St\x81tze, Stirnblech)"));
  ASSERT_NE(row_2_plate, std::string::npos) << text;
  EXPECT_LT(row_2_plate, row_3) << text;
}

// Seven rows with every group listed (21 groups, the 21st rows 1–7): rows alone 100 kN
// (column flange), the flange's groups 1000 kN, the column web's groups 1000 kN but 500 kN for
// rows 1–7. By hand rows 1–5 keep 100 kN, row 6 takes 500 − 5·100 = 0 and row 7 0 as well;
// with h_r = 700 − 100·r mm M_j,Rd = 100·(0.7 + 0.6 + 0.5 + 0.4 + 0.3) = 250 kNm.
TEST(Joint_Assembly, The_Group_Beyond_The_Twentieth_Counts) {
  Joint_Fixture f;
  f.joint->include_shear = 0;
  f.joint->geometry.auto_bolt_groups = 1;
  f.joint->geometry.auto_group_method = 2;
  Joint_Side_Result_Rec& b = f.Block();
  b.tension_rows = 7;
  for (int r = 0; r < 7; ++r) {
    b.gk4.F_t_fc_Rd_row[r] = 100e3;
    b.gk3.F_t_wc_Rd_row[r] = 150e3;
    b.row_positions[r] = 700.0 - 100.0 * r;
  }
  int g = 0;
  for (int last = 1; last < 7; ++last)
    for (int first = last - 1; first >= 0; --first, ++g) {
      b.gk4.group_first_row_cf[g] = first;
      b.gk4.group_last_row_cf[g] = last;
      b.gk4.l_eff_groups_cf[g] = 100.0 * (last - first + 1);
      b.gk4.F_t_fc_Rd_groups[g] = 1000e3;
      b.gk3.F_t_wc_Rd_groups[g] = first == 0 && last == 6 ? 500e3 : 1000e3;
    }
  ASSERT_EQ(g, 21);
  for (int n : {3, 4}) Set_Component_Computed(&b, n);
  ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0), 0);
  for (int r = 0; r < 7; ++r) EXPECT_NEAR(b.f_tr_rd[r], r < 5 ? 100e3 : 0.0, 1e-6) << r;
  EXPECT_NEAR(b.m_j_rd, 250e6, 1e-3);
}

// The same seven rows and 21 groups on the column side reported by their governing group
// (method 0: every group bounds its rows all the same) and on the end-plate side (the plate's
// rows and groups, the beam web's groups 500 kN for rows 1–7) in both methods: by hand again
// rows 1–5 keep 100 kN, rows 6 and 7 take 500 − 5·100 = 0, M_j,Rd = 250 kNm.
TEST(Joint_Assembly, Every_Group_Beyond_The_Twentieth_Bounds_Its_Rows_On_Either_Zone) {
  const struct {
    bool column;
    int method;
  } cases[] = {{true, 0}, {false, 0}, {false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.column ? "column" : "end plate") << ", method " << c.method);
    Joint_Fixture f;
    f.joint->include_shear = 0;
    f.joint->geometry.auto_bolt_groups = 1;
    f.joint->geometry.auto_group_method = c.method;
    Joint_Side_Result_Rec& b = f.Block();
    b.tension_rows = 7;
    for (int r = 0; r < 7; ++r) {
      (c.column ? b.gk4.F_t_fc_Rd_row : b.gk5.F_t_ep_Rd_row)[r] = 100e3;
      (c.column ? b.gk3.F_t_wc_Rd_row : b.gk8.F_t_wb_Rd_row)[r] = 150e3;
      b.row_positions[r] = 700.0 - 100.0 * r;
    }
    int32_t* first_row = c.column ? b.gk4.group_first_row_cf : b.gk5.group_first_row_ep;
    int32_t* last_row = c.column ? b.gk4.group_last_row_cf : b.gk5.group_last_row_ep;
    double* lengths = c.column ? b.gk4.l_eff_groups_cf : b.gk5.l_eff_groups_ep;
    double* plate = c.column ? b.gk4.F_t_fc_Rd_groups : b.gk5.F_t_ep_Rd_groups;
    double* web = c.column ? b.gk3.F_t_wc_Rd_groups : b.gk8.F_t_wb_Rd_groups;
    for (int g = 0; g < Max_Row_Groups; ++g) first_row[g] = last_row[g] = -1;
    int g = 0;
    for (int last = 1; last < 7; ++last)
      for (int first = last - 1; first >= 0; --first, ++g) {
        first_row[g] = first;
        last_row[g] = last;
        lengths[g] = 100.0 * (last - first + 1);
        plate[g] = 1000e3;
        web[g] = first == 0 && last == 6 ? 500e3 : 1000e3;
      }
    ASSERT_EQ(g, 21);
    Set_Component_Computed(&b, c.column ? 3 : 5);
    Set_Component_Computed(&b, c.column ? 4 : 8);
    ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0), 0);
    for (int r = 0; r < 7; ++r) EXPECT_NEAR(b.f_tr_rd[r], r < 5 ? 100e3 : 0.0, 1e-6) << r;
    EXPECT_NEAR(b.m_j_rd, 250e6, 1e-3);
  }
}

// Automatic groups that report every group, with rows 1–2 above the column's first stiffener
// (their group is in no table: column flange 300 kN, column web 250 kN) and row 3 below it;
// rows alone 200 kN. By hand row 2 = min(300 − 200, 250 − 200) = 50 kN (component 3), whether
// the table's groups reduced the rows (method 1) or are listed (method 2); M_j,Rd = 200·0.5 +
// 50·0.4 + 200·0.3 = 180 kNm.
TEST(Joint_Assembly, The_Group_Above_The_First_Stiffener_Counts_With_Every_Group_Reported) {
  for (int method : {1, 2}) {
    Joint_Fixture f;
    f.joint->include_shear = 0;
    f.joint->geometry.auto_bolt_groups = 1;
    f.joint->geometry.auto_group_method = method;
    Joint_Side_Result_Rec& b = f.Block();
    for (int r = 0; r < 3; ++r) {
      b.gk4.F_t_fc_Rd_row[r] = b.gk3.F_t_wc_Rd_row[r] = 200e3;
      b.gk4.row_in_group_cf[r] = r < 2 ? 1 : 0;
      b.row_positions[r] = 500.0 - 100.0 * r;
    }
    for (int g = 0; g < Max_Row_Groups; ++g) b.gk4.group_first_row_cf[g] = b.gk4.group_last_row_cf[g] = -1;
    b.gk4.F_t_fc_Rd_group = 300e3;
    b.gk3.F_t_wc_Rd_group = 250e3;
    for (int n : {3, 4}) Set_Component_Computed(&b, n);
    ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0), 0) << method;
    const double rows[] = {200e3, 50e3, 200e3};
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(b.f_tr_rd[r], rows[r], 1e-6) << method << " row " << r;
    EXPECT_NE(b.assembly.governing_bits & Basic_Component_Bit(3), 0u) << method;
    EXPECT_NEAR(b.m_j_rd, 180e6, 1e-3) << method;
  }
}

// Component 10: lim F_t,Rd = 0.95·ΣF_t,Rd of the row's bolts = 0.95·300 = 285 kN.
TEST(Joint_Assembly, Bolts_In_Tension_And_The_Linear_Distribution) {
  {  // bolts alone: every row 285 kN
    Joint_Fixture f;
    Joint_Side_Result_Rec& b = f.Block();
    b.tension_rows = 2;
    b.row_positions[0] = 500.0;
    b.row_positions[1] = 300.0;
    b.gk10.F_t_Rd_row_bolts = 300e3;
    Set_Component_Computed(&b, 10);
    Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    EXPECT_NEAR(b.f_tr_rd[0], 285e3, 1e-6);
    EXPECT_NEAR(b.f_tr_rd[1], 285e3, 1e-6);
    EXPECT_EQ(b.assembly.governing_bits, 0x200u);
  }
  {  // 6.2.7.2(9): row 1 at 400 > 285, so row 2 ≤ 400·300/500 = 240 (its own value 250)
    Joint_Fixture f;
    Joint_Side_Result_Rec& b = f.Block();
    b.tension_rows = 2;
    b.row_positions[0] = 500.0;
    b.row_positions[1] = 300.0;
    b.gk10.F_t_Rd_row_bolts = 300e3;
    b.gk5.F_t_ep_Rd_row[0] = 400e3;
    b.gk5.F_t_ep_Rd_row[1] = 250e3;
    Set_Component_Computed(&b, 10);
    Set_Component_Computed(&b, 5);
    Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    EXPECT_NEAR(b.f_tr_rd[0], 400e3, 1e-6);
    EXPECT_NEAR(b.f_tr_rd[1], 240e3, 1e-6);
    // With the bolt limit switched on there is no (9) check: row 1 = 285, row 2 = 250.
    f.joint->geometry.limit_bolt_resistance = 1;
    Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    EXPECT_NEAR(b.f_tr_rd[0], 285e3, 1e-6);
    EXPECT_NEAR(b.f_tr_rd[1], 250e3, 1e-6);
  }
  {  // one row, bolts alone, limit on: 285 kN, and M_j,Rd = 285·0.5
    Joint_Fixture f;
    Joint_Side_Result_Rec& b = f.Block();
    f.joint->geometry.limit_bolt_resistance = 1;
    b.tension_rows = 1;
    b.row_positions[0] = 500.0;
    b.gk10.F_t_Rd_row_bolts = 300e3;
    Set_Component_Computed(&b, 10);
    Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    EXPECT_NEAR(b.f_tr_rd[0], 285e3, 1e-6);
    EXPECT_NEAR(b.m_j_rd, 285e3 * 500.0, 1e-3);
  }
}

// 6.2.7.2(9) takes the bolts a row counts: four M20 10.9 per row (F_t,Rd = 176.4 kN, 705.6 kN
// a row), row 1 of which the end plate counts the inner pair only: lim F_t,Rd = 0.95·2·176.4 =
// 335.16 kN < 352.8 kN, so row 2 ≤ 352.8·42.5/136.5 = 109.85 kN (its own 300 kN; the limit of
// all four bolts, 670.32 kN, left it there).
TEST(Joint_Assembly, Linear_Distribution_With_The_Bolts_A_Row_Counts) {
  Joint_Fixture f;
  f.joint->geometry.sides[0].bolts_per_row = 4;
  Joint_Side_Result_Rec& b = f.Block();
  b.tension_rows = 2;
  b.row_positions[0] = 136.5;
  b.row_positions[1] = 42.5;
  b.bolts_per_tension_row[0] = b.bolts_per_tension_row[1] = 4;
  b.transfer.row_bolts[0] = 2;
  b.transfer.row_bolts[1] = 4;
  b.gk10.F_t_Rd_row_bolts = 705.6e3;
  b.gk5.F_t_ep_Rd_row[0] = 352.8e3;
  b.gk5.F_t_ep_Rd_row[1] = 300e3;
  Set_Component_Computed(&b, 10);
  Set_Component_Computed(&b, 5);
  Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
  EXPECT_NEAR(b.f_tr_rd[0], 352.8e3, 1e-6);
  EXPECT_NEAR(b.f_tr_rd[1], 352.8e3 * 42.5 / 136.5, 0.01);
}

TEST(Joint_Assembly, No_Tension_Forms_Only_The_Flanges) {
  Joint_Fixture f;
  Joint_Side_Result_Rec& b = f.Block();
  b.tension_rows = 2;
  b.row_positions[0] = 500.0;
  b.gk3.F_t_wc_Rd_row[0] = 0.0;  // a zero value is no resistance in A2
  b.gk2.F_c_wc_Rd = 300e3;
  b.gk2.F_c_wc_Rd_upper = 280e3;
  b.gk7.F_c_fb_Rd = 250e3;
  b.gk7.F_c_fb_Rd_upper = 260e3;
  for (int n : {2, 3, 7}) Set_Component_Computed(&b, n);
  List_Capture list;
  Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, list, 1);
  EXPECT_EQ(b.f_tr_rd[0], 0.0);
  EXPECT_EQ(b.m_j_rd, 0.0);
  // Flanges: lower min(300, 250) = 250, upper min(280, 260) = 260.
  EXPECT_NEAR(b.n_j_c_rd, 510e3, 1e-6);
  EXPECT_FALSE(Has(list.Text(), "6.2.7.2(7)")) << list.Text();
}

TEST(Joint_Assembly, Welded_And_Flange_Cleat_Variants) {
  {  // welded: F_t,Rd = min(500, 450) = 450, F_Rd = min(450, F_c,wc,Rd 400) = 400,
     // z = 400 − (13.5 + 13.5)/2 = 386.5 mm, M_j,Rd = 400·0.3865 = 154.6 kNm
    Joint_Fixture f;
    f.joint->geometry.sides[0].connection_kind = Connection_Welded;
    Joint_Side_Result_Rec& b = f.Block();
    b.gk3.F_t_wc_Rd_group = 500e3;
    b.gk4.F_t_fc_Rd_group = 450e3;
    b.gk2.F_c_wc_Rd = 400e3;
    for (int n : {2, 3, 4}) Set_Component_Computed(&b, n);
    Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    EXPECT_NEAR(b.assembly.F_Rd_flange, 400e3, 1e-6);
    EXPECT_NEAR(b.m_j_rd, 400e3 * 386.5, 1e-3);
    EXPECT_NEAR(b.n_j_t_rd, 450e3, 1e-6);
  }
  // cleats: row = min(150, 120) = 120, then F_c,wc,Rd 100 and, where computed, the beam flange
  // in compression at the other cleat, F_c,fb,Rd 90; N_j,t,Rd = 2·120 (two cleats);
  // z = 400 + 100 + 10/2 − 50 = 455 mm, M_j,Rd = 100·0.455 = 45.5 kNm, with 7 90·0.455 = 40.95 kNm.
  const struct {
    bool beam_flange;
    double row;
  } cleat_cases[] = {{false, 100e3}, {true, 90e3}};
  for (const auto& c : cleat_cases) {
    Joint_Fixture f;
    Joint_Side_Rec& s = f.joint->geometry.sides[0];
    s.connection_kind = Connection_Flange_Cleats;
    s.flange_cleat.b_fo = 100.0;
    s.flange_cleat.t_fo = 10.0;
    s.e_o = 50.0;
    Joint_Side_Result_Rec& b = f.Block();
    b.gk4.F_t_fc_Rd_row[0] = 150e3;
    b.gk6.F_t_cl_Rd = 120e3;
    b.gk2.F_c_wc_Rd = 100e3;
    b.gk7.F_c_fb_Rd = b.gk7.F_c_fb_Rd_upper = 90e3;
    for (int n : {2, 4, 6}) Set_Component_Computed(&b, n);
    if (c.beam_flange) Set_Component_Computed(&b, 7);
    Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
    SCOPED_TRACE(c.beam_flange);
    EXPECT_NEAR(b.f_tr_rd[0], c.row, 1e-6);
    EXPECT_NEAR(b.n_j_t_rd, 240e3, 1e-6);
    EXPECT_NEAR(b.m_j_rd, c.row * 455.0, 1e-3);
    EXPECT_EQ((b.assembly.governing_bits & Basic_Component_Bit(7)) != 0, c.beam_flange);
  }
}

// Every road of the compression zone takes the least of the components at each beam flange
// and names the governing one by its own number. One tension row of 400 kN (end plate: the
// plate at h = 500 mm; cleats: the cleat, z = 455 mm; welded: the column web in tension, z =
// 386.5 mm); each compression component gives 600 kN at both flanges but the governing one
// 300 kN at the lower (compression) flange and 350 kN at the upper. By hand the row takes
// 300 kN (6.2.7.2(7) with ΣF = 0), M_j,Rd = 300·h, and N_j,c,Rd = ΣF_c,Rd = 300 + 350 = 650 kN
// (the web panel V_wp,Rd/β and the separation layer have one value for both flanges: 600 kN).
// The column flange in bending under a welded compression flange (component 4) at 0 kN is a
// flange that cannot do without stiffeners: the zone has no resistance, M_j,Rd = 0.
TEST(Joint_Assembly, Each_Compression_Road_Takes_The_Least_Component) {
  struct Case {
    int kind;  // connection
    int gk;    // the governing compression component
    double lower, upper;
    double row, M, N_c;
  };
  const double h_ep = 500.0, z_cl = 455.0, z_w = 386.5;
  const Case cases[] = {
      {Connection_End_Plate, 1, 300e3, 300e3, 300e3, 300e3 * h_ep, 600e3},
      {Connection_End_Plate, 2, 300e3, 350e3, 300e3, 300e3 * h_ep, 650e3},
      {Connection_End_Plate, 7, 300e3, 350e3, 300e3, 300e3 * h_ep, 650e3},
      {Connection_End_Plate, 20, 300e3, 350e3, 300e3, 300e3 * h_ep, 650e3},
      {Connection_End_Plate, 15, 300e3, 300e3, 300e3, 300e3 * h_ep, 600e3},
      {Connection_Flange_Cleats, 1, 300e3, 300e3, 300e3, 300e3 * z_cl, 600e3},
      {Connection_Flange_Cleats, 2, 300e3, 350e3, 300e3, 300e3 * z_cl, 650e3},
      {Connection_Flange_Cleats, 7, 300e3, 350e3, 300e3, 300e3 * z_cl, 650e3},
      {Connection_Welded, 1, 300e3, 300e3, 300e3, 300e3 * z_w, 600e3},
      {Connection_Welded, 2, 300e3, 350e3, 300e3, 300e3 * z_w, 650e3},
      {Connection_Welded, 4, 300e3, 350e3, 300e3, 300e3 * z_w, 650e3},
      {Connection_Welded, 7, 300e3, 350e3, 300e3, 300e3 * z_w, 650e3},
      {Connection_Welded, 20, 300e3, 350e3, 300e3, 300e3 * z_w, 650e3},
      {Connection_Welded, 4, 0.0, 350e3, 0.0, 0.0, 350e3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "connection " << c.kind << ", component " << c.gk << ", lower " << c.lower);
    Joint_Fixture f;
    f.joint->include_shear = 0;
    Joint_Side_Rec& s = f.joint->geometry.sides[0];
    s.connection_kind = c.kind;
    Joint_Side_Result_Rec& b = f.Block();
    b.tension_rows = 1;
    b.row_positions[0] = h_ep;
    if (c.kind == Connection_End_Plate) {
      b.gk5.F_t_ep_Rd_row[0] = 400e3;
      Set_Component_Computed(&b, 5);
    } else if (c.kind == Connection_Flange_Cleats) {
      s.flange_cleat.b_fo = 100.0;
      s.flange_cleat.t_fo = 10.0;
      s.e_o = 50.0;
      b.gk6.F_t_cl_Rd = 400e3;
      Set_Component_Computed(&b, 6);
    } else {
      b.gk3.F_t_wc_Rd_group = 400e3;
      Set_Component_Computed(&b, 3);
    }
    // Every compression component of the road at 600 kN, the governing one below.
    b.transfer.beta = 1.0;
    b.gk1.V_wp_Rd = c.gk == 1 ? c.lower : 600e3;
    b.gk2.F_c_wc_Rd = b.gk2.F_c_wc_Rd_upper = 600e3;
    b.gk7.F_c_fb_Rd = b.gk7.F_c_fb_Rd_upper = 600e3;
    for (int n : {1, 2, 7}) Set_Component_Computed(&b, n);
    if (c.kind != Connection_Flange_Cleats) {
      b.gk20.F_c_v_Rd = b.gk20.F_c_v_Rd_upper = 600e3;
      Set_Component_Computed(&b, 20);
    }
    if (c.kind == Connection_End_Plate) {
      b.gk15.F_c_e_Rd = c.gk == 15 ? c.lower : 600e3;
      Set_Component_Computed(&b, 15);
    }
    if (c.kind == Connection_Welded) {
      b.gk4.F_t_fc_Rd_group = 600e3;  // under the tension flange
      Set_Component_Computed(&b, 4);
      Set_Compression_Flange_Bending(&b, 0, 1, c.gk == 4 ? c.lower : 600e3);
      Set_Compression_Flange_Bending(&b, 1, 1, c.gk == 4 ? c.upper : 600e3);
    }
    if (c.gk == 2) b.gk2.F_c_wc_Rd = c.lower, b.gk2.F_c_wc_Rd_upper = c.upper;
    if (c.gk == 7) b.gk7.F_c_fb_Rd = c.lower, b.gk7.F_c_fb_Rd_upper = c.upper;
    if (c.gk == 20) b.gk20.F_c_v_Rd = c.lower, b.gk20.F_c_v_Rd_upper = c.upper;
    List_Capture list;
    f.joint->print_options.intermediate_results = 1;
    ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, list, 2), 0);
    const double row = c.kind == Connection_Welded ? b.assembly.F_Rd_flange : b.f_tr_rd[0];
    EXPECT_NEAR(row, c.row, 1e-6);
    EXPECT_NEAR(b.m_j_rd, c.M, 1e-3);
    EXPECT_NEAR(b.n_j_c_rd, c.N_c, 1e-6);
    // The bits beside the tension row's own component: the governing compression component.
    const int tension_gk = c.kind == Connection_End_Plate ? 5 : c.kind == Connection_Welded ? 3 : 6;
    EXPECT_EQ(b.assembly.governing_bits & ~Basic_Component_Bit(tension_gk), Basic_Component_Bit(c.gk));
    // The lowering line of 6.2.7.2(7) carries the component's own number.
    char line[16];
    snprintf(line, sizeof line, "Gk %d:", c.gk);
    EXPECT_TRUE(Has(Line_Of(list.Text(), " 300.0 kN") + Line_Of(list.Text(), "= 0.0 kN"), line)) << list.Text();
  }
}

// Shear of the rows: bolts 200 kN per row (component 11), bearing 180 kN (component 12),
// bolts in tension ΣF_t,Rd = 300 kN (component 10); f_vt = 1 − F_tr,Rd/(1.4·300).
TEST(Joint_Assembly, Row_Shear_With_The_Tension_Interaction) {
  Two_Rows f;
  f.joint->include_shear = 1;
  Joint_Side_Result_Rec& b = f.Block();
  b.model_rows = 4;  // all four rows carry shear
  b.gk11.F_v_Rd_row_bolts = 200e3;
  for (int r = 0; r < 4; ++r) b.gk12.F_b_Rd_row[r] = 180e3;
  b.gk10.F_t_Rd_row_bolts = 900e3;  // high, so that the rows keep 200 and 100 kN
  for (int n : {10, 11, 12}) Set_Component_Computed(&b, n);
  Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
  ASSERT_NEAR(b.f_tr_rd[0], 200e3, 1e-6);
  ASSERT_NEAR(b.f_tr_rd[1], 100e3, 1e-6);
  // row 1: 1 − 200/1260 = 0.841270 → 151.43 kN; row 2: 1 − 100/1260 = 0.920635 → 165.71 kN;
  // rows 3, 4 without tension: 180 kN each. V_j,Rd = 151.429 + 165.714 + 360 = 677.143 kN.
  EXPECT_NEAR(b.f_vr_rd[0], 180e3 * (1.0 - 200.0 / 1260.0), 1e-3);
  EXPECT_NEAR(b.f_vr_rd[1], 180e3 * (1.0 - 100.0 / 1260.0), 1e-3);
  EXPECT_NEAR(b.f_vr_rd[3], 180e3, 1e-6);
  EXPECT_NEAR(b.shear_resistance, 677142.857, 1e-2);
  // Simplified: every row keeps (1 − 1/1.4) = 0.285714 of 180 kN.
  f.joint->geometry.simplified_shear = 1;
  Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0);
  EXPECT_NEAR(b.shear_resistance, 4 * 180e3 * 0.2857142857142857, 1e-3);
}

// The interaction without a solution falls back to the plain assembly, which really runs:
// a hogging moment with both rows above the upper flange (h_r 500, 400 against a beam of
// 400) has no tension zone, λ = 0.
TEST(Joint_Assembly, Failed_Interaction_Runs_Without_It) {
  Two_Rows f;
  f.joint->geometry.use_mnv_interaction = 1;
  f.Block().connection_forces[1] = -100e6;
  List_Capture list;
  EXPECT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &f.Block(), list, 2), 0);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "MNV-Interaktion nicht erfolgreich")) << text;
  EXPECT_TRUE(Has(text, "Berechnung ohne MNV-Interaktion")) << text;
  EXPECT_NEAR(f.Block().m_j_rd, 140e6, 1e-3);
}

}  // namespace

namespace {

// Through the side driver with fixture components of 100 kN each: row 1 takes 100 kN, the
// column web in compression (100 kN) leaves nothing for the rows below (6.2.7.2(7)), so
// M_j,Rd = 100 kN·h_1.
TEST(Joint_Assembly, Side_Driver_Fills_The_Resistances) {
  component_fixture::Components components;
  Joint_Fixture f;
  for (int r = 0; r < 3; ++r) f.Block().row_positions[r] = 300.0 - 100.0 * r;  // the side model's h_r
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 1, 0), 0) << list.Text();
  const Joint_Side_Result_Rec& b = f.Block();
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Anschlusstragfähigkeit"_cp)) << text;
  EXPECT_TRUE(Has(text, "Reihe 1: ")) << text;
  EXPECT_NEAR(b.f_tr_rd[0], 100e3, 1e-6);
  EXPECT_NEAR(b.f_tr_rd[1], 0.0, 1e-6);
  EXPECT_NEAR(b.m_j_rd, 100e3 * 300.0, 1e-3);  // 100 kN · 0.3 m = 30 kNm
}

}  // namespace
