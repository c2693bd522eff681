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
#include "verification/joint_verification.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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
  Free_Joint_Record(&joint);
}

}  // namespace
