// The welded side of the stiffened example (an IPE 300 welded to an HE 300 B with a stiffener
// pair at the beam flanges, examples/stiffened/P1_01.INP) with stiffeners that do not count
// and with stiffeners too thin to carry the tension zone, run by the verification driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>


#include "components/component_table.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "verification/joint_verification.h"

namespace {

using element_test::List_Capture;

struct Stiffened_Run {
  std::string text;
  double u_m[2] = {0.0, 0.0};
  double m_j_rd = 0.0;
  double m_j_rd_each[2] = {0.0, 0.0};
  double max_u = 0.0;
  double u_ss = 0.0;
  bool verified = false;
  bool ok = false;
};

Stiffened_Run Verify_Stiffened(double t_st, double a_st_f, int intermediate_results,
                               const std::function<void(Joint_Rec&)>& edit = {}) {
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
  if (edit) edit(joint);
  List_Capture list;
  Run_Joint_Verification(&joint, list);
  if (joint.page_results) {
    for (int k = 0; k < 2; ++k) {
      run.u_m[k] = joint.page_results[k].side[0].u_m;
      run.m_j_rd_each[k] = joint.page_results[k].side[0].m_j_rd;
    }
    run.m_j_rd = joint.page_results[0].side[0].m_j_rd;
    run.max_u = joint.max_utilisation;
    run.u_ss = joint.page_results[0].side[0].u_ss;
    run.verified = joint.not_all_verified == 0 && joint.max_utilisation <= 1.0;
    run.ok = true;
  }
  Free_Joint_Record(&joint);
  End_List_Paragraph(list);
  run.text = list.Text();
  return run;
}

// The line of the list that holds part ("" when none).
std::string Line_With(const std::string& text, const std::string& part, std::size_t from = 0) {
  const std::size_t at = text.find(part, from);
  if (at == std::string::npos) return "";
  const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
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
      {2.5, 5.0, "Grundkomponenten: 1, 2, 3, 4, 7\n", 109.1, 0.962, 0.832, true},
      {5.0, 5.0, "Grundkomponenten: 1, 2, 3, 4, 7\n", 109.1, 0.962, 0.832, true},
      {12.0, 5.0, "Grundkomponenten: 1, 2, 3, 4, 7\n", 147.6, 0.711, 0.615, false},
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
  // Stiffeners that carry both flanges: component 4 derives the flange without them, and
  // neither zone keeps it.
  const Stiffened_Run thick = Verify_Stiffened(12.0, 5.0, 1);
  ASSERT_TRUE(thick.ok);
  EXPECT_NE(thick.text.find("Gk 4: "), std::string::npos);
  EXPECT_EQ(thick.text.find("Stützensteg ohne Quersteifen:"_cp), std::string::npos);
  EXPECT_EQ(thick.text.find("(Tragfähigkeit ohne Quersteifen)"_cp), std::string::npos);
  // Stiffeners unwelded to the flanges leave component 4 to run for the unstiffened flange.
  const Stiffened_Run unwelded = Verify_Stiffened(12.0, 0.0, 1);
  ASSERT_TRUE(unwelded.ok);
  EXPECT_NE(unwelded.text.find("Gk 4: "), std::string::npos);
  EXPECT_EQ(unwelded.text.find("Die Berechnung der Grundkomponente ist nicht erforderlich"), std::string::npos);
}

// By hand (EN 1993-1-8 6.2.6.2, 6.2.6.4.3(1) with 4.10; EN 1993-1-5 9.1, 9.2.1(8)): full-depth
// stiffeners count in compression only when their outstand is not class 4, c/t = 144.5/t_st ≤
// 14ε = 14 (S235): 6, 8 and 10 mm (c/t 24.1, 18.1, 14.45) are not effective there. The
// compression flange then bends the unstiffened column flange as the tension flange would:
// F_fc,Rd = b_eff·t_fb·f_y,b/γM0 = 150·10.7·235/1.0 = 377.2 kN (b_eff,b,fc = 11 + 2·27 + 7·19 =
// 198 > 150), below the unstiffened web (0.824·260.5·11·235/1.10 = 504.1 kN). In tension the
// same stiffeners carry A_st·f_y = (2·144.5 + 11)·t_st·235 = 423.0, 564.0, 705.0 kN, more than
// the unstiffened 377.2 kN, and the beam flange gives 510.4 kN, so M_j,Rd = 377.2·0.2893 =
// 109.1 kNm and U_m = 105.00/109.1 = 0.962 for all three. At 12 mm (c/t 12.04, class 3; I_st =
// 300³·12/12 = 2700 cm⁴ ≥ 1.5·(262·11)³/289.3² = 42.9 cm⁴; I_T/I_p = 4·12²/(12² + 144.5²) =
// 0.0274 ≥ 5.3·235/210000 = 0.0059; λ = 262/(86.6·93.9) = 0.03, χ = 1: F_st = 3600·235/1.10 =
// 769.1 kN) the stiffeners carry both flanges and the beam flange governs: 147.6 kNm, U 0.711.
TEST(Stiffened_Column, Compression_Flange_Without_Effective_Stiffeners_Bends_The_Column_Flange) {
  const struct {
    double t_st, m_j_rd, u_1;
    bool unstiffened_compression;
  } cases[] = {{6.0, 109.1, 0.962, true}, {8.0, 109.1, 0.962, true}, {10.0, 109.1, 0.962, true}, {12.0, 147.6, 0.711, false}};
  // The compression flange's column flange in bending is component 4's, in its part of the
  // list and in the reductions of the resistance.
  const std::string derived = "F╬\\c,fc,Rd╬r = 377.2 kN"_cp;
  const std::string reduction = " F╬\\c,fc,Rd╬r = 377.2 kN ê F╬\\Rd╬r = 377.2 kN"_cp;
  for (const auto& c : cases) {
    const Stiffened_Run run = Verify_Stiffened(c.t_st, 5.0, 1);
    ASSERT_TRUE(run.ok) << c.t_st;
    EXPECT_NEAR(run.m_j_rd * 1e-6, c.m_j_rd, 0.06) << c.t_st;
    EXPECT_NEAR(run.u_m[0], c.u_1, 0.0015) << c.t_st;
    EXPECT_EQ(run.text.find(derived) != std::string::npos, c.unstiffened_compression) << c.t_st;
    if (c.unstiffened_compression) {
      const std::size_t part = run.text.find("Gk 4: Stützenflansch mit Biegung"_cp);
      ASSERT_NE(part, std::string::npos) << c.t_st;
      EXPECT_GT(run.text.find(derived), part) << c.t_st;
      EXPECT_EQ(Line_With(run.text, reduction).rfind("Gk 4: ", 0), 0u) << c.t_st;
    }
    EXPECT_NE(run.text.find("Grundkomponenten: 1, 2, 3, 4, 7\n"), std::string::npos) << c.t_st;
  }
}

// The beam moment of the load combination whose moment is M (N·mm), in whichever array the
// example's input mode fills.
double* Beam_Forces(Joint_Rec& joint, double M) {
  Load_Set_Rec& l = joint.load_set;
  for (Load_Case_Rec* cases : {l.face_cases, l.node_cases, l.plane_cases})
    if (cases)
      for (int i = 0; i < l.count; ++i)
        if (std::fabs(cases[i].b[1] - M) < 1.0) return cases[i].b;
  return nullptr;
}

// 8 mm stiffeners, LK 1 with M = −140 kNm and V = 100 kN at the node: M_d = 140 − 100·0.15 =
// 125.00 kNm against M_j,Rd = 109.1 kNm (above): U_m = 125/109.12 = 1.146; with the stiffener
// and shear-panel checks off nothing else can hide it, and the joint is not verified.
TEST(Stiffened_Column, Thin_Stiffeners_Do_Not_Pass_A_Moment_Above_The_Unstiffened_Flange) {
  bool edited = false;
  const Stiffened_Run run = Verify_Stiffened(8.0, 5.0, 0, [&](Joint_Rec& j) {
    j.stiffener_check = 0;
    j.elastic_shear_panel_check = 0;
    if (double* lk1 = Beam_Forces(j, -120e6)) {
      lk1[1] = -140e6;
      edited = true;
    }
  });
  ASSERT_TRUE(edited);
  ASSERT_TRUE(run.ok);
  EXPECT_NEAR(run.u_m[0], 1.146, 0.0015);
  EXPECT_FALSE(run.verified);
  EXPECT_GT(run.max_u, 1.1);
}

// Shear-panel check off: the joint without stiffeners is verified with max U = U_m = 0.962
// (109.1 kNm, above). Stiffeners that the component method does not use carry nothing, so they
// cannot fail it: 2.5 and 5 mm carry neither flange (tension 176.3 and 352.5 kN < 377.2 kN;
// class 4 in compression). Nor does a stiffener on which the joint's resistance does not rest:
// 7 mm would give the tension flange 300·7·235 = 493.5 kN > 377.2 kN, but the joint's flange
// force is limited to 377.2 kN by the unstiffened flange under the compression flange (c/t 20.6,
// class 4 there), which the unstiffened tension zone (377.2 kN) carries as well. The joint is
// then the joint without stiffeners, 0.962; checked with the force of the moment the tension
// stiffener would have failed the joint at U = 168.13/171.08 = 0.983 (per stiffener F =
// 0.5·366.23·(300 − 54 − 11)/300 = 143.44 kN, H = F·92.5/262 = 50.64 kN, F_Ed = √(F² + 3H²)
// against b_1·t·f_y = 104·7·235), more than the same joint without it.
TEST(Stiffened_Column, Stiffeners_The_Component_Method_Does_Not_Use_Carry_Nothing) {
  const struct {
    double t_st;
    int stiffeners;
    double max_u;
    int unloaded;  // stiffeners that the list says carry nothing
  } cases[] = {{12.0, 0, 0.962, 0}, {2.5, 1, 0.962, 2}, {5.0, 1, 0.962, 2}, {7.0, 1, 0.962, 2}};
  const std::string unloaded = "die Steife trägt nicht mit und wird nicht beansprucht"_cp;
  for (const auto& c : cases) {
    const Stiffened_Run run = Verify_Stiffened(c.t_st, 5.0, 0, [&](Joint_Rec& j) {
      j.elastic_shear_panel_check = 0;
      j.geometry.column_stiffeners = c.stiffeners;
    });
    ASSERT_TRUE(run.ok) << c.t_st;
    EXPECT_TRUE(run.verified) << c.t_st << "\n" << run.text;
    EXPECT_NEAR(run.max_u, c.max_u, 0.0015) << c.t_st;
    int count = 0;
    for (size_t at = run.text.find(unloaded); at != std::string::npos; at = run.text.find(unloaded, at + 1)) ++count;
    // Once for each of the two load combinations.
    EXPECT_EQ(count, 2 * c.unloaded) << c.t_st;
    EXPECT_EQ(run.text.find("Fehler bei"), std::string::npos) << c.t_st;
  }
}

// A stiffener check that fails by its load is "nicht ok" with its U, also where a further part
// of it cannot be verified: 12 mm stiffeners with flange welds of a 2 mm throat (by hand in
// examples/stiffened/HAND_CALCULATION.md: σ⊥ = τ⊥ = 689.61/(√2·2) = 243.82, τ∥ = 50.64·10³/(208·2)
// = 121.73, √(4·243.82² + 3·121.73²) = 531.27 N/mm² against 360: U = 1.476) and no web welds
// (their stresses cannot be determined). Only a check without such a U is a failure to compute.
TEST(Stiffened_Column, A_Stiffener_Check_That_Fails_By_Its_Load_Gives_Its_U) {
  const Stiffened_Run run = Verify_Stiffened(12.0, 2.0, 0, [](Joint_Rec& j) { j.geometry.a_st_w_c = 0.0; });
  ASSERT_TRUE(run.ok);
  EXPECT_NEAR(run.u_ss, 1.476, 0.0015);
  EXPECT_FALSE(run.verified);
  EXPECT_NE(run.text.find("Versagen beim Nachweis der Stegsteifen: U = 1.476"), std::string::npos) << run.text;
  EXPECT_EQ(run.text.find("Fehler beim Nachweis der Drucksteife"), std::string::npos);
  EXPECT_EQ(run.text.find("Fehler bei Berechnung der Stegsteifen"), std::string::npos);
}

// A profile given by its plates (a rolled one with its root radius, a welded one with its
// weld throat).
int Plates(Steel_Profile_Rec& p, int kind, bool rolled, double h, double t_w, double b_o, double t_o, double b_u,
           double t_u, double r_or_a) {
  const Material_Rec steel = p.material;
  Reset_Steel_Profile(&p);
  p.material = steel;
  p.source = Profile_Source_Parametrised;
  p.profile_class = kind;
  p.rolled = rolled ? 1 : 0;
  p.h = h, p.t_w = t_w, p.b_fo = b_o, p.t_fo = t_o, p.b_fu = b_u, p.t_fu = t_u;
  if (rolled) p.r = r_or_a;
  else p.a_o = p.a_u = r_or_a;
  return Validate_Steel_Profile(&p, nullptr, 0, "");
}

// An unstiffened HE 200 A column (S235: t_fc 10, t_wc 6.5, r 18, d_wc 134, A_vc 1808) with a
// welded I beam of unequal flanges (h 300, web 8, top flange 150×10, bottom flange 80×8, S235),
// flange welds a 7, γM0 = γM1 = 1.0; LK 1 hogging (M −120 kNm, V 100 kN: the bottom flange in
// compression), LK 2 sagging (M +120 kNm, no shear: the top flange in compression). By hand,
// EN 1993-1-8 6.2.6.4.3(1) with 4.10: b_eff = t_wc + 2s + 7k·t_fc = 6.5 + 36 + 7·1·10 = 112.5 mm
// (k = min(10/t_fb, 1) = 1 at both flanges), above 4.10(3)'s (f_y/f_u)·b_b = 0.653·150 = 97.9
// and 0.653·80 = 52.2 mm:
//   top flange    F_fc,Rd = min(112.5, 150)·10·235/1.0 = 264.4 kN,
//   bottom flange F_fc,Rd = min(112.5, 80)·8·235/1.0 = 150.4 kN.
// Column web (6.2.6.2, 6.2.6.3; ω = 1/√(1 + 1.3·(b_eff·t_wc/A_vc)²), ρ = 1, k_wc = 1): at the
// bottom flange b_eff = 8 + 2√2·7 + 5·(10 + 18) = 167.8 mm, ω 0.8239, 0.8239·167.8·6.5·235 =
// 211.2 kN; at the top flange b_eff = 169.8 mm, ω 0.8208, 212.9 kN, in compression and tension
// alike; the panel 0.9·235·1808/√3 = 220.8 kN; the beam flange (W_pl = 447.6 cm³: 105.2 kNm/
// 0.291 m = 361.4 kN) does not govern; z = 300 − 10/2 − 8/2 = 291 mm.
// LK 1: F_t = min(212.9, 264.4) = 212.9 kN, F_c = min(211.2, 150.4) = 150.4 kN: the compression
// flange's own column flange in bending governs (without it 211.2 kN and 61.5 kNm).
// LK 2: F_t = min(211.2, 150.4) = 150.4 kN governs; F_c = min(212.9·k_wc, 264.4) stays above it.
// M_j,Rd = 150.4·0.291 = 43.77 kNm for both signs. The beam turned over (80×8 at the top) puts
// the narrow flange in tension in LK 1 (F_t = 150.4 kN) and in compression in LK 2 (F_c =
// min(web, 150.4) = 150.4 kN): 43.77 kNm again, z unchanged.
TEST(Stiffened_Column, Unstiffened_Column_Takes_The_Compression_Flange_Of_An_Unequal_Beam) {
  // The narrow flange at the bottom (in compression in LK 1) and, turned over, at the top (in
  // compression in LK 2): either way the 80×8 flange gives 150.4 kN, in tension or compression.
  struct Beam_Case {
    double b_o, t_o, b_u, t_u;
    const char* compression_in;  // the combination whose compression zone takes the narrow flange
    const char* next;
  } cases[] = {{150.0, 10.0, 80.0, 8.0, "Lk 1: ╬{"_cp, "Lk 2: ╬{"_cp},
               {80.0, 8.0, 150.0, 10.0, "Lk 2: ╬{"_cp, nullptr}};
  for (const Beam_Case& c : cases) {
    SCOPED_TRACE(c.compression_in);
    bool edited = false;
    const Stiffened_Run run = Verify_Stiffened(12.0, 5.0, 1, [&](Joint_Rec& j) {
      j.geometry.column_stiffeners = 0;
      // A beam of unequal flanges is kept as typed only with the further settings.
      j.further_settings = 1;
      // The rolled HE 200 A and the welded beam by their plates.
      ASSERT_EQ(Plates(j.geometry.column, Profile_Class_H, true, 190.0, 6.5, 200.0, 10.0, 200.0, 10.0, 18.0), 0);
      ASSERT_EQ(
          Plates(j.geometry.sides[0].beam.profile, Profile_Class_I, false, 300.0, 8.0, c.b_o, c.t_o, c.b_u, c.t_u, 4.0),
          0);
      if (double* lk2 = Beam_Forces(j, -110e6)) {
        lk2[0] = 0.0;
        lk2[1] = 120e6;
        lk2[2] = 0.0;
        edited = true;
      }
    });
    ASSERT_TRUE(edited);
    ASSERT_TRUE(run.ok);
    const std::string compression = " F╬\\c,fc,Rd╬r = 150.4 kN ê F╬\\Rd╬r = 150.4 kN"_cp;
    // The compression zone of that combination takes the narrow flange's value, as component
    // 4's; the web keeps its own as component 2's.
    const std::size_t part = run.text.find(c.compression_in);
    ASSERT_NE(part, std::string::npos);
    const std::size_t at = run.text.find(compression, part);
    ASSERT_NE(at, std::string::npos) << run.text;
    EXPECT_EQ(Line_With(run.text, compression, part).rfind("Gk 4: ", 0), 0u);
    if (c.next) {
      EXPECT_LT(at, run.text.find(c.next, part)) << run.text;
      // LK 1's web at the bottom flange (k_wc = 1, above).
      EXPECT_EQ(Line_With(run.text, " F╬\\c,w,Rd╬r = 211.2 kN"_cp, part).rfind("Gk 2: ", 0), 0u);
    }
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(run.m_j_rd_each[k] * 1e-6, 43.77, 0.06) << "LK " << k + 1;
  }
}

// The same unstiffened column and unequal beam (80×8 bottom flange in compression in LK 1) with
// selected components only, the column web in compression not among them (3, 4, 7): the column
// flange under the compression flange still limits its zone, by hand b_eff,b,fc = 6.5 + 2·18 +
// 7·1·10 = 112.5 mm > b_b = 80 mm, F_c,fc,Rd = 80·8·235 = 150.4 kN below the tension zone's
// 212.9 kN and the beam flange's 361.4 kN: M_j,Rd = 150.4·0.291 = 43.77 kNm (without that limit
// 212.9·0.291 = 61.95 kNm).
TEST(Stiffened_Column, Compression_Flange_Limits_Without_The_Column_Web_In_Compression) {
  const Stiffened_Run run = Verify_Stiffened(12.0, 5.0, 1, [&](Joint_Rec& j) {
    j.geometry.column_stiffeners = 0;
    j.further_settings = 1;
    j.component_scope = 1;
    j.component_flags = static_cast<int32_t>(Basic_Component_Bit(3) | Basic_Component_Bit(4) | Basic_Component_Bit(7));
    ASSERT_EQ(Plates(j.geometry.column, Profile_Class_H, true, 190.0, 6.5, 200.0, 10.0, 200.0, 10.0, 18.0), 0);
    Steel_Profile_Rec& beam = j.geometry.sides[0].beam.profile;
    ASSERT_EQ(Plates(beam, Profile_Class_I, false, 300.0, 8.0, 150.0, 10.0, 80.0, 8.0, 4.0), 0);
  });
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.text.find("Gk 2: "), std::string::npos);
  EXPECT_NEAR(run.m_j_rd_each[0] * 1e-6, 43.77, 0.06);
}

}  // namespace
