// The compression zone of a welded side through the verification driver on the roads beside
// the one-sided joint: both sides of a two-sided joint and the frame corner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "annex/nad_params.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "profiles/profile_validation.h"
#include "verification/joint_verification.h"

namespace {

using element_test::List_Capture;

struct Road_Run {
  bool ok = false;
  std::string text;
  double m_j_rd[2][2] = {};  // [combination][side]
  double n_j_c_rd[2][2] = {};
};

// application: 153 (beam-to-column joints) or 154 (frame corners), for which the examples are made.
Road_Run Verify_Example(const char* file, const char* application, const std::function<void(Joint_Rec&)>& edit) {
  Road_Run run;
  struct Variant {
    int before = Variant_UA_UB_Flag;
    explicit Variant(const char* application) {
      Variant_UA_UB_Flag = 1;
      setenv("JX_APPLICATION_NUMBER", application, 1);
    }
    ~Variant() {
      Variant_UA_UB_Flag = before;
      unsetenv("JX_APPLICATION_NUMBER");
    }
  } variant(application);
  // The German annex of the examples' lists (γM1 1.10), whatever an earlier run has read.
  struct Annex {
    NAD_EC3_Params_Rec saved = *Get_NAD_EC3_Params();
    Annex() { element_test::Use_Annex(1); }
    ~Annex() { *Get_NAD_EC3_Params() = saved; }
  } annex;
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/stiffened/" + file;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return run;
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  const int read = Read_Joint_File(f, &joint);
  std::fclose(f);
  if (read != 0) return run;
  joint.print_options.intermediate_results = 1;
  joint.print_options.sketches = 0;
  joint.print_options.results_level = 2;
  edit(joint);
  List_Capture list;
  Run_Joint_Verification(&joint, list);
  if (joint.page_results) {
    for (int k = 0; k < 2 && k < joint.load_set.count; ++k)
      for (int s = 0; s < 2; ++s) {
        run.m_j_rd[k][s] = joint.page_results[k].side[s].m_j_rd;
        run.n_j_c_rd[k][s] = joint.page_results[k].side[s].n_j_c_rd;
      }
    run.ok = true;
  }
  Free_Joint_Record(&joint);
  End_List_Paragraph(list);
  run.text = list.Text();
  if (std::getenv("JX_DUMP_LIST")) std::fwrite(run.text.data(), 1, run.text.size(), stdout);
  return run;
}

// How often part stands in text.
int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// examples/stiffened P1 (IPE 300 welded to an HE 300 B, S235, a_f 7) with stiffeners unwelded to
// the flanges, which do not count, made two-sided: the same beam and forces on the left. Both
// node moments are 120 kNm, so β = |1 − 120/120| = 0 (EN 1993-1-8 5.3(9)): ω = 1 (Table 6.3)
// and the panel V_wp,Rd/β does not limit. By hand at each beam flange of each side: column web
// in compression b_eff,c,wc = 10.7 + 2√2·7 + 5·(19 + 27) = 260.5 mm, λ_p = 0.932·√(260.5·208·
// 235/(210000·11²)) = 0.660, ρ = 1, F_c,wc,Rd = min(260.5·11·235/1.00, 260.5·11·235/1.10) =
// 612.2 kN; column flange in bending (6.2.6.4.3 with 4.10) b_eff,b,fc = 11 + 2·27 + 7·19 = 198 >
// 150 mm, F_fc,Rd = 150·10.7·235/1.00 = 377.2 kN; beam flange 510.4 kN. Each flange's zone is
// min(612.2, 377.2, 510.4) = 377.2 kN, named as component 4: N_j,c,Rd = 2·377.175 = 754.35 kN,
// and the tension flange (web in tension 673.4 kN, flange 377.2 kN) gives M_j,Rd = 377.175·
// 0.2893 = 109.12 kNm on either side, in both combinations (the web alone: 2·612.2 = 1224.3 kN).
TEST(Compression_Zone_Roads, Both_Sides_Of_A_Two_Sided_Joint_Take_The_Least_Component) {
  const Road_Run run = Verify_Example("P1_01.INP", "153", [](Joint_Rec& j) {
    j.geometry.a_st_f_c = 0.0;
    j.geometry.side = Joint_Side_Both;
    j.geometry.sides[1] = j.geometry.sides[0];
    Load_Set_Rec& l = j.load_set;
    for (Load_Case_Rec* cases : {l.face_cases, l.node_cases, l.plane_cases})
      if (cases)
        for (int i = 0; i < l.count; ++i)
          for (int k = 0; k < 3; ++k) cases[i].b2[k] = cases[i].b[k];
  });
  ASSERT_TRUE(run.ok);
  for (int k = 0; k < 2; ++k)
    for (int s = 0; s < 2; ++s) {
      EXPECT_NEAR(run.m_j_rd[k][s] * 1e-6, 109.12, 0.005) << k << " " << s;
      EXPECT_NEAR(run.n_j_c_rd[k][s] * 1e-3, 754.35, 0.005) << k << " " << s;
    }
  // Every side of every combination: the web's 612.2 kN lowered to the flange's, named 4.
  EXPECT_EQ(Occurrences(run.text, "Gk 2: ╬tF╬\\Rd╬r = 377.2 kN < F╬\\c,w,Rd╬r = 612.2 kN"_cp), 4) << run.text;
  EXPECT_EQ(Occurrences(run.text, "Gk 4: ╬tF╬\\Rd╬r = 377.2 kN = F╬\\c,fc,Rd╬r = 377.2 kN"_cp), 4);
  EXPECT_EQ(Occurrences(run.text, "N╬\\j,c,Rd╬r = ▓F╬\\c,Rd╬r╬/*╬r = 754.4 kN"_cp), 4);
}

// examples/stiffened P2 (frame corner of application 154: IPE 400, S235, t_fb 13.5, b_b 180,
// a_f 7, welded to a welded column 500 × 300, profile welds a 4, s = 4√2 = 5.66) with a column
// of t_f 15 and t_w 20 and 5 mm stiffeners, class-4 outstands ((300 − 20)/2/5 = 28 > 14ε) and
// so not effective in compression. By hand at each beam flange: column flange in bending k =
// min(1, 15/13.5) = 1, b_eff,b,fc = 20 + 2·5.66 + 7·15 = 136.3 mm ≥ (235/360)·180 = 117.5 mm,
// F_fc,Rd = 136.31·13.5·235/1.00 = 432.5 kN; column web in compression b_eff,c,wc = 13.5 +
// 2√2·7 + 5·(15 + 5.66) = 136.6 mm, A_vc = 470·20 = 9400 mm², ω = 1/√(1 + 1.3·(136.58·20/9400)²) =
// 0.9492, λ_p = 0.932·√(136.58·458.69·235/(210000·20²)) = 0.390, ρ = 1: F_c,wc,Rd = min(0.9492·
// 136.58·20·235/1.00, …/1.10) = 554.0 kN; beam flange 794.7 kN; the panel V_wp,Rd/β above 0.9·235·
// 9400/√3 = 1147.8 kN. Each zone min(554.0, 432.5, 794.7, 1147.8) = 432.5 kN, named as component
// 4: N_j,c,Rd = 2·432.455 = 864.91 kN, M_j,Rd = 432.455·0.3865 = 167.14 kNm.
TEST(Compression_Zone_Roads, Frame_Corner_Takes_The_Least_Component) {
  int kind = -1;
  const Road_Run run = Verify_Example("P2_01.INP", "154", [&](Joint_Rec& j) {
    kind = j.geometry.kind;
    j.geometry.column_stiffener.t = 5.0;
    Steel_Profile_Rec& c = j.geometry.column;
    c.t_fo = c.t_fu = 15.0;
    c.t_w = 20.0;
    Validate_Steel_Profile(&c, nullptr, 0, "");
  });
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(kind, Joint_Kind_Frame_Corner);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(run.m_j_rd[k][0] * 1e-6, 167.14, 0.005) << k;
    EXPECT_NEAR(run.n_j_c_rd[k][0] * 1e-3, 864.91, 0.005) << k;
  }
  // The tension side gives more (the list's 571.1 kN): the web lowers it to 554.0 kN, then
  // the column flange to 432.5 kN, each line with its component's own number.
  EXPECT_EQ(Occurrences(run.text, "Gk 2: ╬tF╬\\Rd╬r = 571.1 kN"_cp), 2) << run.text;
  EXPECT_EQ(Occurrences(run.text, "F╬\\c,w,Rd╬r = 554.0 kN ê F╬\\Rd╬r = 554.0 kN\n"_cp), 2);
  EXPECT_EQ(Occurrences(run.text, "Gk 4: ╬tF╬\\Rd╬r = 554.0 kN"_cp), 2);
  EXPECT_EQ(Occurrences(run.text, "F╬\\c,fc,Rd╬r = 432.5 kN ê F╬\\Rd╬r = 432.5 kN\n"_cp), 2);
  EXPECT_EQ(Occurrences(run.text, "N╬\\j,c,Rd╬r = ▓F╬\\c,Rd╬r╬/*╬r = 864.9 kN"_cp), 2);
}

// examples/stiffened P1 with stiffeners unwelded to the flanges (which do not count) and LK 1
// an axial compression of 500 kN alone: |N| > 5 % of N_pl,Rd = 0.05·5381·235 = 63.2 kN, so the
// side is checked with partial internal forces, each flange N_b = 500·144.65/289.3 = 250 kN in
// compression. Without a moment β = 0 (EN 1993-1-8 Table 5.4), ω = 1 (Table 6.3). The
// compression flange's zone is checked against each of its components: the column web
// (component 2) 260.5·11·235/1.10 = 612.2 kN (ρ = 1), U = 250/612.17 = 0.408, the column
// flange in bending under it (component 4, b_eff,b,fc = 198 > 150 mm) 150·10.7·235 = 377.2 kN,
// U = 250/377.175 = 0.663,
// the beam flange (component 7) 510.4 kN, U = 0.490: U_Gk = 0.663, by component 4. The upper
// flange presses with the same 250 kN (N_b,t = −250 kN) on a zone of the same components
// (web 612.2 kN with its own weld a_f 7, column flange 377.2 kN, beam flange 510.4 kN): it is
// checked with the least of them, component 4, U = 0.663.
TEST(Compression_Zone_Roads, Partial_Forces_Take_The_Column_Flange_As_Component_4) {
  const Road_Run run = Verify_Example("P1_01.INP", "153", [](Joint_Rec& j) {
    j.geometry.a_st_f_c = 0.0;
    Load_Set_Rec& l = j.load_set;
    for (Load_Case_Rec* cases : {l.face_cases, l.node_cases, l.plane_cases})
      if (cases) cases[0].b[0] = -500e3, cases[0].b[1] = cases[0].b[2] = 0.0;
  });
  ASSERT_TRUE(run.ok);
  const std::size_t at = run.text.find("Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"_cp);
  ASSERT_NE(at, std::string::npos) << run.text;
  const std::string part = run.text.substr(at, run.text.find("Ausnutzung Teilschnittgrößen"_cp, at) + 80 - at);
  const std::string web = "Gk 2╬r: ╬tF╬\\Rd╬r = F╬\\c,w,Rd╬r = 612.2 kN,  F╬\\Ed╬r = N╬\\b,c╬r = 250.00 kN\n"
                          " ╬tF╬\\Ed╬r = 250.0 kN  <  F╬\\Rd╬r = 612.2 kN  ê  U = 0.408"_cp;
  const std::string flange = "Druckflansch:╬tF╬\\Rd╬r = F╬\\c,fc,Rd╬r = 377.2 kN,  F╬\\Ed╬r = N╬\\b,c╬r = 250.00 kN\n"
                             " ╬t╬tF╬\\Ed╬r = 250.0 kN  <  F╬\\Rd╬r = 377.2 kN  ê  U = 0.663"_cp;
  EXPECT_EQ(Occurrences(part, web), 1) << part;
  EXPECT_EQ(Occurrences(part, flange), 1) << part;
  EXPECT_GT(part.find(flange), part.find("Gk 4╬r: ╬tZugflansch:"_cp));
  const std::string upper = "Gk 4╬r: ╬tobere Druckzone:╬tF╬\\Rd╬r = F╬\\c,fc,Rd╬r = 377.2 kN (maßgebend aus Gk 2, 4, 7),  "
                            "F╬\\Ed╬r = -N╬\\b,t╬r = 250.00 kN\n"
                            " ╬t╬tF╬\\Ed╬r = 250.0 kN  <  F╬\\Rd╬r = 377.2 kN  ê  U = 0.663"_cp;
  EXPECT_EQ(Occurrences(part, upper), 1) << part;
  EXPECT_EQ(Occurrences(part, "Ausnutzung Teilschnittgrößen U╬\\Gk╬r = 0.663"_cp), 1);
}


// examples/stiffened P2 with the stiffener check off: the compression stiffeners at the beam's
// lower flange (b_st = (300 − 7)/2 = 146.5 mm, full depth h_wc = 482 mm, d_st = 386.5 mm) count
// in the column web in compression with their own thickness, not the tension plate's (13.5 ×
// 180 over the column head, which gave 180·13.5·235/1.10 = 519.1 kN whatever t_st was).
// 20 mm: c/t 7.3, I_st = 300³·20/12 = 4500 cm⁴ ≥ 1.5·(482·7)³/386.5² = 38.6 cm⁴, I_T/I_p =
// 4·20²/(20² + 146.5²) = 0.073 ≥ 5.3·235/210 000; A_st = 300·20 = 6000 mm², i = 86.6 mm, λ̄ =
// 482/(86.6·93.9) = 0.059, χ = 1: F_c,wc,Rd = 6000·235/1.10 = 1281.8 kN; the panel's 426.8 kN
// governs, M_j,Rd = 426.8·0.3865 = 164.9 kNm.
// 6 mm: c/t = 146.5/6 = 24.4 > 14ε, class 4, not effective; the unstiffened web b_eff,c,wc =
// 13.5 + 2√2·7 + 5·(9 + 5.66) = 106.58 mm, λ̄_p = 0.932·√(106.58·470.69·235/(210 000·7²)) =
// 0.998, ρ = (0.998 − 0.2)/0.998² = 0.801, ω = 1/√(1 + 1.3·(106.58·7/3374)²) = 0.970: F_c,wc,Rd =
// 0.970·0.801·106.58·7·235/1.10 = 123.87 kN. Without effective stiffeners the 9 mm column flange
// under the 13.5 mm beam flange bends as well (6.2.6.4.3 with 4.10): k = 9/13.5, b_eff,b,fc =
// 7 + 2·5.66 + 7·0.667·9 = 60.3 mm < (235/360)·180 = 117.5 mm, so it must be stiffened (6.2.6.4.3(3))
// and the compression zone has no resistance: the joint is not verified (by the web alone it
// would be 123.87·0.3865 = 47.9 kNm, U = 95/47.9 = 1.98; the list said 164.9 kNm, U 0.576).
TEST(Compression_Zone_Roads, Frame_Corner_Compression_Stiffeners_With_Their_Own_Plate) {
  struct Case {
    double t_st;
    const char* web;  // the compression zone's line of component 2
    double M_j_Rd;
  };
  const Case cases[] = {{20.0, "Gk 2: ╬tF╬\\Rd╬r = 426.8 kN < F╬\\c,w,Rd╬r = 1281.8 kN"_cp, 164.9},
                        {6.0, "F╬\\c,w,Rd╬r = 123.9 kN ê F╬\\Rd╬r = 123.9 kN"_cp, 0.0}};
  for (const Case& c : cases) {
    const Road_Run run = Verify_Example("P2_01.INP", "154", [&](Joint_Rec& j) {
      j.geometry.column_stiffener.t = c.t_st;
      j.stiffener_check = 0;
    });
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(Occurrences(run.text, c.web), 2) << c.t_st;
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(run.m_j_rd[k][0] * 1e-6, c.M_j_Rd, 0.05) << c.t_st << " " << k;
  }
  // The 6 mm web itself, with the γM1 line governing.
  const Road_Run thin = Verify_Example("P2_01.INP", "154", [](Joint_Rec& j) {
    j.geometry.column_stiffener.t = 6.0;
    j.stiffener_check = 0;
  });
  EXPECT_GE(Occurrences(thin.text, " = 123.87 kN (maßgebend)"_cp), 2);
  EXPECT_GE(Occurrences(thin.text, "Tragfähigkeit nicht vorhanden"_cp), 2);
}

}  // namespace
