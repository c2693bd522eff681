// The welded side of the stiffened example (an IPE 300 welded to an HE 300 B with a stiffener
// pair at the beam flanges, examples/stiffened/P1_01.INP) with stiffeners that do not count
// and with stiffeners too thin to carry the tension zone, run by the verification driver.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>


#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "verification/joint_verification.h"

namespace {

using element_test::List_Capture;

struct Stiffened_Run {
  std::string text;
  double u_m[2] = {0.0, 0.0};
  double m_j_rd = 0.0;
  bool ok = false;
};

Stiffened_Run Verify_Stiffened(double t_st, double a_st_f, int intermediate_results) {
  Stiffened_Run run;
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/stiffened/P1_01.INP";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return run;
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  const int read = Read_Joint_File(f, &joint);
  std::fclose(f);
  if (read != 0) return run;
  joint.geometry.column_stiffener.t = t_st;
  joint.geometry.a_st_f_c = a_st_f;
  joint.print_options.intermediate_results = intermediate_results;
  joint.print_options.sketches = 0;
  joint.print_options.results_level = 2;
  List_Capture list;
  Run_Joint_Verification(&joint, list);
  if (joint.page_results) {
    for (int k = 0; k < 2; ++k) run.u_m[k] = joint.page_results[k].side[0].u_m;
    run.m_j_rd = joint.page_results[0].side[0].m_j_rd;
    run.ok = true;
  }
  Free_Joint_Record(&joint);
  End_List_Paragraph(list);
  run.text = list.Text();
  return run;
}

// By hand (EN 1993-1-8 6.2.6.4.3, 6.2.7.1): without stiffeners that carry, the unstiffened
// column flange in transverse bending governs the tension flange: b_eff,b,fc = t_wc + 2s +
// 7k·t_fc = 11 + 2·27 + 7·1·19 = 198 mm > b_b = 150 mm (k = min(1, 19/10.7) = 1), so
// F_fc,Rd = 150·10.7·235/1.0 = 377.2 kN, below the web in tension and in compression (both
// ω·260.5·11·235 = 554.5 kN, b_eff = 10.7 + 2√2·7 + 5·(19 + 27) = 260.5 mm, ω = 1/√(1 + 1.3·
// (260.5·11/4743)²) = 0.824) and the beam flange (M_c,Rd/(h − t_f) = 510.4 kN); M_j,Rd =
// 377.2·0.2893 = 109.1 kNm, U_m = 105.00/109.1 = 0.962 (LK 1) and 90.77/109.1 = 0.832 (LK 2).
// Stiffeners that count but carry less than that (A_st·f_y = (2·144.5 + 11)·t_st·235 =
// 176.3 kN for 2.5 mm, 352.5 kN for 5 mm) leave the same resistance, since a stiffener never
// lowers it; 12 mm stiffeners carry 846.0 kN and the beam flange in compression governs:
// 510.4·0.2893 = 147.6 kNm, U_m = 0.711 and 0.615 (examples/stiffened/HAND_CALCULATION.md).
TEST(Stiffened_Column, Tension_Zone_By_The_Stiffeners_That_Carry) {
  const struct {
    double t_st, a_st_f;
    const char* listed;
    double m_j_rd, u_1, u_2;
    bool unstiffened_note;
  } cases[] = {
      {12.0, 0.0, "Grundkomponenten: 1, 2, 3, 4, 7\n", 109.1, 0.962, 0.832, false},  // unwelded to the flanges
      {2.4, 5.0, "Grundkomponenten: 1, 2, 3, 4, 7\n", 109.1, 0.962, 0.832, false},   // too thin to count
      {2.5, 5.0, "Grundkomponenten: 1, 2, 3, 7\n", 109.1, 0.962, 0.832, true},
      {5.0, 5.0, "Grundkomponenten: 1, 2, 3, 7\n", 109.1, 0.962, 0.832, true},
      {12.0, 5.0, "Grundkomponenten: 1, 2, 3, 7\n", 147.6, 0.711, 0.615, false},
  };
  for (const auto& c : cases) {
    const Stiffened_Run run = Verify_Stiffened(c.t_st, c.a_st_f, 0);
    ASSERT_TRUE(run.ok) << c.t_st;
    EXPECT_NE(run.text.find(c.listed), std::string::npos) << c.t_st << " " << c.a_st_f;
    EXPECT_NEAR(run.m_j_rd * 1e-6, c.m_j_rd, 0.06) << c.t_st << " " << c.a_st_f;
    EXPECT_NEAR(run.u_m[0], c.u_1, 0.0015) << c.t_st << " " << c.a_st_f;
    EXPECT_NEAR(run.u_m[1], c.u_2, 0.0015) << c.t_st << " " << c.a_st_f;
    const bool note = run.text.find("Tragfähigkeit ohne Quersteifen maßgebend"_cp) != std::string::npos;
    EXPECT_EQ(note, c.unstiffened_note) << c.t_st << " " << c.a_st_f;
    if (c.unstiffened_note) {
      const std::string line = c.t_st < 3.0 ? "Quersteifen: F╬\\t,Rd╬r = 176."_cp : "Quersteifen: F╬\\t,Rd╬r = 352.5"_cp;
      EXPECT_NE(run.text.find(line), std::string::npos) << c.t_st << "\n" << run.text;
      EXPECT_NE(run.text.find(" kN < 377.2 kN ohne Quersteifen"), std::string::npos) << c.t_st;
      EXPECT_NE(run.text.find("maßgebende Grundkomponenten: 3, 4"_cp), std::string::npos) << c.t_st;
    }
  }
}

// The intermediate results show where the unstiffened value comes from: the column flange
// of the unstiffened column and the resistance kept.
TEST(Stiffened_Column, Thin_Stiffeners_Show_The_Unstiffened_Derivation) {
  const Stiffened_Run thin = Verify_Stiffened(2.5, 5.0, 1);
  ASSERT_TRUE(thin.ok);
  EXPECT_NE(thin.text.find("Stützenflansch ohne Quersteifen:"_cp), std::string::npos);
  EXPECT_NE(thin.text.find("Stützensteg ohne Quersteifen:"_cp), std::string::npos);
  EXPECT_NE(thin.text.find(" = 377.2 kN  (Tragfähigkeit ohne Quersteifen)"_cp), std::string::npos) << thin.text;
  EXPECT_EQ(thin.text.find("wurde nicht berechnet"), std::string::npos);
  const Stiffened_Run thick = Verify_Stiffened(12.0, 5.0, 1);
  ASSERT_TRUE(thick.ok);
  EXPECT_EQ(thick.text.find("ohne Quersteifen:"_cp), std::string::npos);
  // Stiffeners unwelded to the flanges leave component 4 to run for the unstiffened flange.
  const Stiffened_Run unwelded = Verify_Stiffened(12.0, 0.0, 1);
  ASSERT_TRUE(unwelded.ok);
  EXPECT_NE(unwelded.text.find("Gk 4: "), std::string::npos);
  EXPECT_EQ(unwelded.text.find("Die Berechnung der Grundkomponente ist nicht erforderlich"), std::string::npos);
}

}  // namespace
