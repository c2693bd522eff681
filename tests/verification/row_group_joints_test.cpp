// Bolt-row groups of whole end-plate joints whose pitches differ so much that the automatic
// groups' pitch rule closes a group: every group of adjacent rows still counts for the row
// resistances and for the stiffness lengths. Values worked out by hand from EN 1993-1-8
// (6.2.6.4 with Table 6.4, 6.2.4.1 with Table 6.2, 6.2.7.2, 6.3.2 with Table 6.11).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "batch_run.h"
#include "foundation/code_page.h"
#include "example_input.h"
#include "example_joints.h"
#include "list_capture.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/joint_verification.h"

namespace {

void Set_Grade(Material_Rec* m, int grade, double t) {
  Init_Material_Rec(m);
  m->grade = grade;
  Check_Material_Rec(m, t, nullptr, 0, "");
}

constexpr int Grade_S235 = 0;
constexpr int Grade_S275 = 1;
constexpr int Grade_S355 = 2;

// One beam on the right of the column on an extended end plate 30 × 230 S235 (e_2 30), three
// rows of 2 M20 8.8: row 1 in the extension 35 mm above the beam, then the pitches p_1, p_2.
int Build_Joint(Joint_Rec* joint, const char* column, const char* beam, double b_p, double e_2, double p_1, double p_2) {
  Reset_Joint_Record(joint);
  joint->weld_verification = 0;
  joint->stiffener_check = 0;
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  if (Set_Library_Profile(&g.column, Profile_Class_H, column) != 0) return 1;
  joint->uniform_steel_grade = 0;
  Set_Grade(&g.column.material, Grade_S355, g.column.t_fo);
  joint->uniform_bolts = 1;
  joint->bolts.size = Bolt_Size_M20;
  joint->bolts.strength_class = Bolt_Class_8_8;
  Check_Fastener_Rec(&joint->bolts, nullptr, 0);
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, beam, 30.0, b_p, 80.0, 20.0, e_2, 45.0, p_1, 8.0, 6.0);
    Set_Grade(&s.end_plate.material, Grade_S235, 30.0);
    s.n_bolt_rows = 3;
    s.pitch[1] = p_2;
  }
  Free_Load_Set(&joint->load_set);
  Alloc_Load_Set(&joint->load_set, 1, Load_Mode_Node);
  Load_Case_Rec& lc = joint->load_set.node_cases[0];
  std::snprintf(lc.name, sizeof lc.name, "%s", "LK 1");
  lc.b[1] = -250.0e6;
  lc.b[2] = 100.0e3;
  Update_Steel_Grade_Thickness(joint);
  Check_Joint_Data(&joint->geometry, 0, nullptr, 0, 0);
  return 0;
}

std::string Verify(Joint_Rec* joint) {
  joint->print_options.intermediate_results = 1;
  joint->print_options.results_level = 2;
  joint->rotational_stiffness = 1;
  return Captured_List([&](FILE* f) { Run_Joint_Verification(joint, f); });
}

// The list from the first `from` up to the next `to` (or to its end).
std::string Block(const std::string& list, const std::string& from, const std::string& to) {
  const size_t a = list.find(from);
  if (a == std::string::npos) return "";
  const size_t b = list.find(to, a + from.size());
  return list.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// HE 240 B S355 (t_f 17, t_w 10, r 21), IPE 550, end plate 30 × 230 S235, e_2 30, M20 8.8, rows
// 1–3 at pitches 92.2 and 150 (row 1 in the extension, 35 mm above the beam). Column flange by
// Table 6.4, the column running on: m = (170 − 10)/2 − 0.8·21 = 63.2, e = 35, n = e_min = 30,
// F_t,Rd = 0.9·800·245/1.25 = 141.12 kN, mode 2 governing: row alone (4m + 1.25e = 296.55)
// 254.07 kN; rows 1–2 (Σl_eff,nc = 2·194.375) 395.67 kN; rows 2–3 (2·223.275) 427.48 kN; rows
// 1–3, whose pitches differ by more than half the smaller one, Σl_eff,nc = 194.4 + 121.1 + 223.3
// = 538.8 mm, M_pl = 0.25·538.8·17²·355 = 13.82 kNm, (2·13.82 + 0.03·846.72)/0.0932 = 569.08 kN.
// So F_t2,Rd = 395.67 − 254.07 = 141.60 kN, F_t3,Rd = 569.08 − 254.07 − 141.60 = 173.41 kN
// (below the column web in compression's share), and with h_r = 576.4, 484.2, 334.2 mm
// M_j,Rd = 254.07·0.5764 + 141.60·0.4842 + 173.41·0.3342 = 272.96 kNm.
TEST(Row_Group_Joints, Group_Closed_By_Its_Pitches_Governs_The_Last_Row) {
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_EQ(Build_Joint(&joint, "HE240B", "IPE550", 230.0, 30.0, 92.2, 150.0), 0);
  const std::string list = Verify(&joint);
  ASSERT_NE(joint.page_results, nullptr);
  EXPECT_NEAR(joint.page_results[0].side[0].m_j_rd * 1e-6, 272.96, 0.05);
  // The pitch rule's note stands, and the groups it once left out are listed.
  EXPECT_NE(list.find("p\xCE\\2-1\xCEr = 92.2 mm, p\xCE\\2-3\xCEr = 150.0 mm)"), std::string::npos);
  EXPECT_NE(list.find("Gruppe geschlossen"), std::string::npos);
  EXPECT_NE(list.find("t,fc,Rd,2-3\xCEr = 427.48 kN"), std::string::npos);
  EXPECT_NE(list.find("t,fc,Rd,1-3\xCEr = 569.08 kN"), std::string::npos);
  Free_Joint_Record(&joint);
}

// HE 320 B S355 (t_f 20.5, t_w 11.5, r 27, d_c = 320 − 2·20.5 − 2·27 = 225), end plate 250 wide
// with e_2 50, rows at 93.5 and 160: m = (150 − 11.5)/2 − 0.8·27 = 47.65, e = 75. The stiffness
// takes for k_3 and k_4 the smallest length of a row alone or in any group (Table 6.11):
// row 1 188.9 (end row of rows 1–2: 2m + 0.625e + 0.5·93.5); row 2 126.75 (inner row of rows
// 1–3: 0.5·(93.5 + 160)), k_3 = 0.7·126.75·11.5/225 = 4.53, k_4 = 0.9·126.75·20.5³/47.65³ = 9.08;
// row 3 222.2 (end row of rows 2–3 and 1–3: 2m + 0.625e + 0.5·160), k_3 7.95, k_4 15.92.
TEST(Row_Group_Joints, Stiffness_Lengths_From_Every_Group) {
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_EQ(Build_Joint(&joint, "HE320B", "IPE500", 250.0, 50.0, 93.5, 160.0), 0);
  const std::string list = Verify(&joint);
  const struct {
    int row;
    const char *k_3, *k_4, *l;
  } rows[] = {{1, "= 6.76 mm", "= 13.54 mm", "= 188.9 mm"},
              {2, "= 4.53 mm", "= 9.08 mm", "= 126.8 mm"},
              {3, "= 7.95 mm", "= 15.92 mm", "= 222.2 mm"}};
  for (const auto& r : rows) {
    const std::string head = "Schraubenreihe " + std::to_string(r.row) + ":\n";
    const std::string block = Block(list, head, "Schraubenreihe " + std::to_string(r.row + 1) + ":\n");
    ASSERT_FALSE(block.empty()) << r.row;
    const size_t k3 = block.find("k\xCE\\3\xCEr");
    const size_t k4 = block.find("k\xCE\\4\xCEr");
    ASSERT_NE(k3, std::string::npos) << r.row;
    ASSERT_NE(k4, std::string::npos) << r.row;
    const std::string line_3 = block.substr(k3, block.find('\n', k3) - k3);
    const std::string line_4 = block.substr(k4, block.find('\n', k4) - k4);
    EXPECT_NE(line_3.find(r.k_3), std::string::npos) << line_3;
    EXPECT_NE(line_3.find(r.l), std::string::npos) << line_3;
    EXPECT_NE(line_4.find(r.k_4), std::string::npos) << line_4;
    EXPECT_NE(line_4.find(r.l), std::string::npos) << line_4;
  }
  Free_Joint_Record(&joint);
}

// HE 340 B S275 column, IPE 300 S275 beam on a flush end plate 15 × 250 S355 (e_2 35, a_f 6,
// a_w 4), three rows of 2 M20 10.9, row 1 40.7 below the beam's top, pitches 95 and 110. The end
// plate governs every row (Table 6.6 with Table 6.2, worked in the end-plate component's tests):
// m = 81.92, e = n = 35; row 1 below the tension flange α·m = 468.4 → 265.6 kN; rows 1–2 563.4 mm
// → 403.6 kN; rows 1–3 330.2 + 102.5 + 240.7 = 673.4 mm → 546.8 kN, row 3 being the plate's end
// row, 36.8 above the compression flange, without α (with α, 291.6 mm in the group and 564.3 kN).
// F_t2,Rd = 403.6 − 265.6 = 138.1 kN (row alone 232.5), F_t3,Rd = 546.8 − 265.6 − 138.1 =
// 143.2 kN (rows 2–3 375.7 − 138.1 = 237.6, alone 232.5); the column (flange m = 62.4 with
// t_f 21.5, web, web panel 801.5 kN) and the beam flange (628.4 cm³·275/289.3 = 597.3 kN) carry
// more. h_r = 294.65 − 40.7, − 135.7, − 245.7 = 253.95, 158.95, 48.95 mm:
// M_j,Rd = 265.6·0.25395 + 138.1·0.15895 + 143.2·0.04895 = 96.40 kNm (with α for row 3 97.3).
TEST(Row_Group_Joints, Flush_Plate_Row_Above_The_Compression_Flange_Is_An_End_Row) {
  Batch_Run run;
  Joint_Rec joint{};
  Reset_Joint_Record(&joint);
  joint.weld_verification = 0;
  joint.stiffener_check = 0;
  Joint_Geometry_Rec& g = joint.geometry;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  g.auto_bolt_groups = 1;
  g.auto_group_method = 2;
  ASSERT_EQ(Set_Library_Profile(&g.column, Profile_Class_H, "HE340B"), 0);
  joint.uniform_steel_grade = 0;
  Set_Grade(&g.column.material, Grade_S275, g.column.t_fo);
  joint.uniform_bolts = 1;
  joint.bolts.size = Bolt_Size_M20;
  joint.bolts.strength_class = Bolt_Class_10_9;
  Check_Fastener_Rec(&joint.bolts, nullptr, 0);
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE300", 15.0, 250.0, 0.0, 0.0, 35.0, 40.7, 95.0, 6.0, 4.0);
    Set_Grade(&s.end_plate.material, Grade_S355, 15.0);
    Set_Grade(&s.beam.profile.material, Grade_S275, s.beam.profile.t_fo);
    s.n_bolt_rows = 3;
    s.pitch[1] = 110.0;
  }
  Free_Load_Set(&joint.load_set);
  Alloc_Load_Set(&joint.load_set, 1, Load_Mode_Node);
  Load_Case_Rec& lc = joint.load_set.node_cases[0];
  std::snprintf(lc.name, sizeof lc.name, "%s", "LK 1");
  lc.b[1] = -80.0e6;
  lc.b[2] = 60.0e3;
  Update_Steel_Grade_Thickness(&joint);
  Check_Joint_Data(&joint.geometry, 0, nullptr, 0, 0);
  const std::string list = Verify(&joint);
  ASSERT_NE(joint.page_results, nullptr);
  EXPECT_NEAR(joint.page_results[0].side[0].m_j_rd * 1e-6, 96.40, 0.05);
  // The final row table (the last lines of each row).
  const char* const rows[3] = {"Reihe 1: \xCEtF\xCE\\tr,Rd\xCEr = 265.6 kN", "Reihe 2: \xCEtF\xCE\\tr,Rd\xCEr = 138.1 kN",
                               "Reihe 3: \xCEtF\xCE\\tr,Rd\xCEr = 143.2 kN"};
  for (int r = 0; r < 3; ++r) {
    const size_t last = list.rfind(std::string("Reihe ") + std::to_string(r + 1) + ": \xCEtF\xCE\\tr,Rd");
    ASSERT_NE(last, std::string::npos) << r + 1;
    EXPECT_EQ(list.compare(last, std::strlen(rows[r]), rows[r]), 0) << list.substr(last, 40);
  }
  EXPECT_NE(list.find("F\xCE\\ep,Rd,1-3\xCEr = 546.8"), std::string::npos) << list;
  EXPECT_NE(list.find("Reihe neben dem Druckflansch"), std::string::npos);
  Free_Joint_Record(&joint);
}

// The example position read in-process (the recommended factors, γM1 1.0: F_c,wc,Rd = 337.1 kN),
// whose automatic groups report the governing group only: rows at pitches 90 and 170, column
// flange rows alone 207.1 kN, rows 1–2 283.9, 2–3 338.0 and 1–3 398.9 kN
// (examples/position/HAND_CALCULATION.md). Rows 1–3 have the smallest resistance per row and are
// reported, yet rows 1–2 still bound row 2: 283.9 − 207.1 = 76.8 kN; row 3 = min(398.9 − 283.9,
// 338.0 − 76.8, 337.1 − 283.9) = 53.2 kN; M_j,Rd = 207.1·0.3035 + 76.8·0.2135 + 53.2·0.0435 =
// 81.57 kNm (and not 90.6 kNm with row 2 bound by rows 1–3 alone).
TEST(Row_Group_Joints, Governing_Group_Reported_Every_Group_Bounds) {
  Recommended_Annex annex;
  Joint_Rec joint{};
  ASSERT_TRUE(Read_Example("position", &joint));
  ASSERT_EQ(joint.geometry.auto_group_method, 0);
  Run_Joint_Verification(&joint, nullptr);
  ASSERT_NE(joint.page_results, nullptr);
  EXPECT_NEAR(joint.page_results[0].side[0].m_j_rd * 1e-6, 81.57, 0.05);
  Free_Joint_Record(&joint);
}

// examples/sketches, the rows as parts of groups: the governing line "Gk 4: ΔF_tr,Rd = … = 76.8
// kN" is the shortest of its block before its second tab, so with stops at a regular interval
// its comparison fell to the stop just after it and ran into the value. The block's lines share
// one paragraph whose two stops (1.75 cm and 8 cm from the margin) put every comparison in one
// column.
TEST(Row_Group_Joints, Group_Block_Keeps_Its_Columns_On_The_Governing_Line) {
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_EQ(Build_Example_Joint("sketches", &joint, 0, 0), 0);
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  Free_Joint_Record(&joint);
  const std::string tab = Utf8_To_Cp850("╬t");
  const std::string governing = "= 76.8 kN" + tab + "F";
  const size_t line = list.find(governing);
  ASSERT_NE(line, std::string::npos) << list;
  const size_t paragraph = list.rfind("#SHOWPARA", line);
  ASSERT_NE(paragraph, std::string::npos);
  const std::string block = list.substr(paragraph, list.find("#END_OF_TEXT", line) - paragraph);
  EXPECT_NE(block.find("0x0 2\n2 1.75\n2 8\n"), std::string::npos) << block;
  EXPECT_NE(block.find(Utf8_To_Cp850("Gruppe 1")), std::string::npos) << block;
  EXPECT_NE(block.find("Gk 3:" + tab), std::string::npos) << block;
}

}  // namespace
