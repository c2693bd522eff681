// Parts of a joint that are not connected carry nothing: a welded beam without welds is no
// connection, a stiffener without welds to the flanges or thinner than 2.5 mm is no stiffener.
// Each case is a bundled example read from its input file and changed here.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/nad_params.h"
#include "batch_run.h"
#include "example_input.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "list_capture.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "verification/joint_verification.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line of the list that holds part, without the blanks that open it ("" when none).
std::string Line_With(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return "";
  const std::size_t end = text.rfind('\n', at);
  const std::size_t begin = text.find_first_not_of(' ', end == std::string::npos ? 0 : end + 1);
  return text.substr(begin, text.find('\n', at) - begin);
}

void No_Welds(Joint_Side_Rec* side, double a) {
  for (Weld_Geometry_Rec& w : side->welds) w.a = a;
}

// A beam welded to the column, to the other beam or to its end plate with every weld 0 mm is not
// connected: the data check refuses the joint, with the weld check on or off, and the joint is
// not verified (the examples with their welds pass the data check). Throats of 0.1 mm, which
// the weld check takes as no weld, are refused alike. The weld check of a side without welds
// fails on its own as well (joint_checks_test.cpp).
TEST(UnconnectedParts, A_Beam_Without_Welds_Is_Refused_By_The_Data_Check) {
  struct Case {
    const char* example;
    bool both_sides;
  };
  const Case cases[] = {{"stiffened", false}, {"welded_splice", true}, {"two_sided", true}, {"two_sided", false}};
  const std::string refused = "Schweißnähte am Trägerprofil: alle Nahtdicken a = 0 mm, der Träger ist nicht angeschlossen"_cp;
  for (const Case& k : cases) {
    for (int check : {1, 0}) {
      for (double throat : {-1.0, 0.0, 0.1}) {
        const bool welds = throat < 0.0;
        SCOPED_TRACE(std::string(k.example) + (k.both_sides ? " both sides" : " right side") +
                     (check ? ", weld check on" : ", weld check off") + (welds ? ", welds" : ", throats ") +
                     (welds ? "" : std::to_string(throat)));
        Batch_Run run;
        Joint_Rec joint{};
        ASSERT_TRUE(Read_Example(k.example, &joint)) << k.example;
        joint.weld_verification = check;
        if (!welds) {
          No_Welds(&joint.geometry.sides[0], throat);
          if (k.both_sides) No_Welds(&joint.geometry.sides[1], throat);
        }
        const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
        EXPECT_EQ(Has(list, refused), !welds);
        EXPECT_EQ(Has(list, "Fehler in den Eingabedaten"), !welds);
        if (!welds) {
          EXPECT_FALSE(Has(list, "Nachweis erbracht"));
          EXPECT_EQ(joint.not_all_verified, 1);
        }
        Free_Joint_Record(&joint);
      }
    }
  }
}

// The stiffened example's stiffener pairs (t 12, welds 5 to the flanges, 4 to the web) stiffen
// the column web: F_c,wc,Rd 769.1 kN in the list. Without welds to the flanges, or 1 mm thin,
// they are ignored everywhere, and the list says why. The column web in compression is then the
// unstiffened one (EN 1993-1-8 6.2.6.2, HE 300 B under the IPE 300 flange, a_f 7: b_eff,c,wc =
// 10.7 + 2√2·7 + 5·(19 + 27) = 260.5, ω = 1/√(1 + 1.3·(260.5·11/4743)²) = 0.8235, λ_p = 0.660,
// ρ = 1: F_c,wc,Rd = 0.8235·260.5·11·235/1.10 = 504.1 kN); no stiffener is checked ("dreiseitiger
// Rippenanschluss") and none frames the elastic shear panel with edge forces: the panel has no
// stiffeners to bound it and cannot be verified, so the joint is not verified.
// The unstiffened column flange bends under the compression flange as under the tension flange
// (EN 1993-1-8 6.2.6.4.3 with 4.10): k = min((t_fc/t_fb)·(f_y,c/f_y,b), 1) = min(19/10.7, 1) = 1,
// b_eff,b,fc = t_wc + 2s + 7k·t_fc = 11 + 2·27 + 7·19 = 198 mm > b_b = 150 mm, so F_fc,Rd =
// 150·10.7·235/1.0 = 377.2 kN, below the web's 504.1 kN, the panel's V_wp,Rd/β = 0.9·235·4743/
// √3 = 579.2 kN and the beam flange's 510.4 kN: each flange's compression zone is 377.2 kN,
// ΣF_c,Rd = N_j,c,Rd = 2·377.175 = 754.35 kN in both load combinations (the web alone gave
// 2·504.1 = 1008.3 kN). The list names that value as component 4's, the web's as component 2's.
TEST(UnconnectedParts, Stiffeners_Without_Flange_Welds_Or_Too_Thin_Are_Ignored) {
  struct Case {
    const char* name;
    double t, a_f, a_w;
    const char* note;
  };
  const Case cases[] = {
      {"unwelded", 12, 0, 0, "Stegsteifen ohne Schweißnähte an den Flanschen werden ignoriert."},
      {"web welds only", 12, 0, 4, "Stegsteifen ohne Schweißnähte an den Flanschen werden ignoriert."},
      {"thin", 1, 5, 4, "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert."},
  };
  German_Annex annex;
  for (const Case& k : cases) {
    Batch_Run run;
    Joint_Rec joint{};
    ASSERT_TRUE(Read_Example("stiffened", &joint));
    Joint_Geometry_Rec& g = joint.geometry;
    g.column_stiffener.t = k.t;
    g.a_st_f_c = k.a_f;
    g.a_st_w_c = k.a_w;
    const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
    EXPECT_TRUE(Has(list, "F╬\\c,w,Rd╬r = 504.1 kN"_cp)) << k.name;
    EXPECT_FALSE(Has(list, "F╬\\c,w,Rd╬r = 769.1 kN"_cp)) << k.name;
    EXPECT_EQ(Line_With(list, " F╬\\c,w,Rd╬r = 504.1 kN ê F╬\\Rd╬r = 377.2 kN"_cp).rfind("Gk 2: ", 0), 0u) << k.name;
    EXPECT_EQ(Line_With(list, " F╬\\c,fc,Rd╬r = 377.2 kN ê F╬\\Rd╬r = 377.2 kN"_cp).rfind("Gk 4: ", 0), 0u) << k.name;
    EXPECT_TRUE(Has(list, "maßgebende Grundkomponenten: 1, 2, 4, 7\n"_cp)) << k.name;
    ASSERT_NE(joint.page_results, nullptr) << k.name;
    for (int lk = 0; lk < 2; ++lk) EXPECT_NEAR(joint.page_results[lk].side[0].n_j_c_rd * 1e-3, 754.35, 0.05) << k.name;
    EXPECT_TRUE(Has(list, Utf8_To_Cp850(k.note))) << k.name;
    EXPECT_FALSE(Has(list, "Rippenanschluss")) << k.name;
    EXPECT_FALSE(Has(list, "Nachweis der Stegsteifen")) << k.name;
    EXPECT_FALSE(Has(list, "Schnittgrößen der Randsteifen"_cp)) << k.name;
    EXPECT_TRUE(Has(list, "keine Steifen zur Begrenzung des Schubfelds vorhanden"_cp)) << k.name;
    EXPECT_FALSE(Has(list, "Nachweis erbracht")) << k.name;
    Free_Joint_Record(&joint);
  }
  // The example as it stands: its stiffeners count.
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_TRUE(Read_Example("stiffened", &joint));
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  EXPECT_TRUE(Has(list, "F╬\\c,w,Rd╬r = 769.1 kN"_cp));
  EXPECT_TRUE(Has(list, "dreiseitiger Rippenanschluss"));
  EXPECT_FALSE(Has(list, "ignoriert"));
  EXPECT_TRUE(Has(list, "Nachweis erbracht"));
  EXPECT_FALSE(Has(list, "F╬\\c,fc,Rd╬r"_cp));
  Free_Joint_Record(&joint);
}

// The same column without its stiffeners under a welded I 300 × 200 × 12 × 7.1 (S235, a_f 7):
// the flange now gives more than the web, which governs as before. By hand (γM0 1.00, γM1
// 1.10): b_eff,b,fc = 11 + 2·27 + 7·1·19 = 198 mm < b_b = 200 mm (k = min(19/12, 1) = 1), F_fc,Rd =
// 198·12·235 = 558.4 kN; the web b_eff,c,wc = 12 + 2√2·7 + 5·(19 + 27) = 261.8 mm, ω = 1/√(1 +
// 1.3·(261.8·11/4743)²) = 0.8222, λ_p = 0.932·√(261.8·208·235/(210000·11²)) = 0.661, ρ = 1:
// F_c,wc,Rd = 0.8222·261.8·11·235/1.10 = 505.8 kN, below the panel's 579.2 kN and the beam
// flange's M_pl/(h − t_f) = (200·12·288 + 7.1·276²/4)·235/288 = 674.3 kN. So each compression
// zone is the web's 505.8 kN, ΣF_c,Rd = N_j,c,Rd = 2·505.84 = 1011.7 kN, and the tension flange
// (the web in tension 0.8222·261.8·11·235 = 556.4 kN, the flange 558.4 kN) is lowered to it:
// M_j,Rd = 505.84·0.288 = 145.7 kNm.
TEST(UnconnectedParts, Ignored_Stiffeners_Leave_The_Web_Governing_Under_A_Wider_Flange) {
  German_Annex annex;
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_TRUE(Read_Example("stiffened", &joint));
  joint.geometry.a_st_f_c = 0.0;
  Steel_Profile_Rec& p = joint.geometry.sides[0].beam.profile;
  const Material_Rec steel = p.material;
  Reset_Steel_Profile(&p);
  p.material = steel;
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_I;
  p.rolled = 0;
  p.h = 300.0, p.t_w = 7.1, p.b_fo = p.b_fu = 200.0, p.t_fo = p.t_fu = 12.0, p.a_o = p.a_u = 4.0;
  ASSERT_EQ(Validate_Steel_Profile(&p, nullptr, 0, ""), 0);
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  EXPECT_EQ(Line_With(list, " F╬\\c,w,Rd╬r = 505.8 kN ê F╬\\Rd╬r = 505.8 kN"_cp).rfind("Gk 2: ", 0), 0u) << list;
  EXPECT_EQ(Line_With(list, " F╬\\c,fc,Rd╬r = 558.4 kN ê F╬\\Rd╬r = 505.8 kN"_cp).rfind("Gk 4: ", 0), 0u);
  ASSERT_NE(joint.page_results, nullptr);
  for (int lk = 0; lk < 2; ++lk) {
    EXPECT_NEAR(joint.page_results[lk].side[0].n_j_c_rd * 1e-3, 1011.7, 0.05) << lk;
    EXPECT_NEAR(joint.page_results[lk].side[0].m_j_rd * 1e-6, 145.7, 0.05) << lk;
  }
  Free_Joint_Record(&joint);
}

}  // namespace
