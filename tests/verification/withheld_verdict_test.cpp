#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

const char* const Verified = "Nachweis erbracht";
const char* const Not_Possible = "Der Nachweis konnte nicht erbracht werden";
const char* const Not_Satisfied = "Tragf\x84higkeit nicht gew\x84hrleistet !!";

// An example joint changed by edit and verified with a list; the list, and the joint's
// summary for the results page.
struct Verified_Example {
  Batch_Run run;
  Joint_Rec joint{};
  std::string list;
  Verified_Example(const char* name, const std::function<void(Joint_Rec&)>& edit, const char* application = "153") {
    setenv("JX_APPLICATION_NUMBER", application, 1);
    if (Build_Example_Joint(name, &joint, 0, 0) != 0) return;
    edit(joint);
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  }
  ~Verified_Example() {
    Free_Joint_Record(&joint);
    setenv("JX_APPLICATION_NUMBER", "153", 1);
  }
  Verified_Example(const Verified_Example&) = delete;
  Verified_Example& operator=(const Verified_Example&) = delete;
};

// The welded splice of examples/welded_splice (IPE 300 S235 on an intermediate plate 20 mm,
// welds 7 / 4 / 7) with LK 1 at M = -1000 kNm, V = 150 kN: its bending resistance is its
// welds'. At the welds (the plate's face, 10 mm from the node) M_d = 1000 - 150·0.01 =
// 998.5 kNm; seam 1 by hand (HAND_CALCULATION.md: I_w,y = 8816.34 cm^4, z = 150 mm):
// σ_w = 998.5·10^6·150/8816.34·10^4 = 1698.8 N/mm², √2·σ_w = 2402.5 against 360: U = 6.674.
// With the weld check off nothing verifies that moment (the web welds in shear of the plate
// check give 0.369): the verdict is withheld, not "Nachweis erbracht".
TEST(WithheldVerdict, WeldedSpliceBendingRestsOnItsWelds) {
  const auto at_1000 = [](Joint_Rec& j) { j.load_set.node_cases[0].b[1] = -1000e6; };
  Verified_Example off("welded_splice", [&](Joint_Rec& j) {
    at_1000(j);
    j.weld_verification = 0;
  });
  ASSERT_FALSE(off.list.empty());
  const size_t verdict = off.list.find("Endergebnis");
  ASSERT_NE(verdict, std::string::npos) << off.list;
  EXPECT_FALSE(Has(off.list.substr(verdict), Verified)) << off.list.substr(verdict);
  EXPECT_TRUE(Has(off.list.substr(verdict), Not_Possible)) << off.list.substr(verdict);
  EXPECT_TRUE(Has(off.list.substr(verdict), "Die Biegetragf\x84higkeit der Verbindung (Schwei\xE1n\x84hte) wird nicht nachgewiesen !"))
      << off.list.substr(verdict);
  EXPECT_TRUE(Has(off.list, "Die Schwei\xE1n\x84hte am Tr\x84gerprofil werden nicht nachgewiesen.\n")) << off.list;
  EXPECT_FALSE(Has(off.list, "Nachweis der Schwei\xE1n\x84hte am Tr\x84gerprofil"));
  EXPECT_EQ(off.joint.not_all_verified, 1);
  EXPECT_NEAR(off.joint.max_utilisation, 0.369, 0.001);

  Verified_Example on("welded_splice", at_1000);
  ASSERT_FALSE(on.list.empty());
  EXPECT_NEAR(on.joint.page_results[0].side[0].u_sb, 6.674, 0.005);
  EXPECT_TRUE(Has(on.list.substr(on.list.find("Endergebnis")), Not_Satisfied));
  EXPECT_FALSE(Has(on.list, Not_Possible));
  EXPECT_FALSE(Has(on.list, "am Tr\x84gerprofil werden nicht nachgewiesen"));
}

// The shipped welded splice verifies its welds and passes; with the check off the same joint
// is not verified although every check that ran passes.
TEST(WithheldVerdict, ShippedWeldedSpliceAndItsCheckOff) {
  Verified_Example shipped("welded_splice", [](Joint_Rec&) {});
  ASSERT_FALSE(shipped.list.empty());
  EXPECT_TRUE(Has(shipped.list.substr(shipped.list.find("Endergebnis")), Verified));
  EXPECT_EQ(shipped.joint.not_all_verified, 0);
  Verified_Example off("welded_splice", [](Joint_Rec& j) { j.weld_verification = 0; });
  ASSERT_FALSE(off.list.empty());
  EXPECT_FALSE(Has(off.list.substr(off.list.find("Endergebnis")), Verified));
  EXPECT_TRUE(Has(off.list, Not_Possible));
  EXPECT_EQ(off.joint.not_all_verified, 1);
}

// The end page of the welded splice with the weld check off (examples/welded_splice): the one
// check made is the intermediate plate's shear, LK 1 150/407.03 = 0.369 (V_zp,Rd = 150·20·235/√3,
// HAND_CALCULATION.md). The maximum says it is the largest of the checks made and names that
// check, without an "ok" beside the verdict that the joint is not verified; under the verdict
// stands what was left out.
TEST(WithheldVerdict, WeldedSpliceEndPageSaysWhatItsMaximumIs) {
  Verified_Example off("welded_splice", [](Joint_Rec& j) { j.weld_verification = 0; });
  ASSERT_FALSE(off.list.empty());
  const std::string tail = End_Page(off.list);
  const size_t max_line = tail.find(Utf8_To_Cp850("Maximale Ausnutzung der geführten Nachweise [Lk 1]:╬r ╬tmax U = 0.369"));
  ASSERT_NE(max_line, std::string::npos) << tail;
  const std::string line = tail.substr(max_line, tail.find('\n', max_line) - max_line);
  EXPECT_FALSE(Has(line, Get_Ok_Mark())) << line;
  EXPECT_TRUE(Has(line, Utf8_To_Cp850("(Ausnutzung des Zwischenblechs)"))) << line;
  const size_t verdict = tail.find(Not_Possible);
  ASSERT_NE(verdict, std::string::npos) << tail;
  EXPECT_EQ(tail.find(Not_Possible, verdict + 1), std::string::npos) << tail;
  EXPECT_FALSE(Has(tail, Not_Satisfied)) << tail;
  const size_t left_out = tail.find("Vom Nachweis nicht erfasst:", verdict);
  ASSERT_NE(left_out, std::string::npos) << tail;
  EXPECT_NE(tail.find(Utf8_To_Cp850("Die Schweißnähte am Trägerprofil werden nicht nachgewiesen.\n"), left_out),
            std::string::npos)
      << tail;
}

// The same joint's combination blocks and tables: with the weld check off each block's maximum
// is that of the checks made (LK 1: the plate's shear 150/407.03 = 0.369, as above), with no
// "ok", and the tables' U is headed so; the shipped joint keeps "Ausnutzung der Verbindung".
TEST(WithheldVerdict, WeldedSpliceBlocksAndTablesSayWhatWasChecked) {
  Verified_Example off("welded_splice", [](Joint_Rec& j) { j.weld_verification = 0; });
  ASSERT_FALSE(off.list.empty());
  const std::string made = Utf8_To_Cp850("Maximale Ausnutzung der geführten Nachweise: max U = ");
  const size_t first = off.list.find(made + "0.369");
  ASSERT_NE(first, std::string::npos) << off.list;
  EXPECT_LT(first, off.list.find("Endergebnis"));
  EXPECT_FALSE(Has(off.list, "Maximale Ausnutzung: max U")) << off.list;
  for (size_t at = off.list.find(made); at != std::string::npos; at = off.list.find(made, at + 1)) {
    const std::string line = off.list.substr(at, off.list.find('\n', at) - at);
    EXPECT_FALSE(Has(line, Get_Ok_Mark())) << line;
  }
  EXPECT_FALSE(Has(off.list, ": Ausnutzung der Verbindung")) << off.list;
  EXPECT_TRUE(Has(off.list, Utf8_To_Cp850("U: maximale Ausnutzung der geführten Nachweise"))) << off.list;

  Verified_Example on("welded_splice", [](Joint_Rec&) {});
  ASSERT_FALSE(on.list.empty());
  EXPECT_TRUE(Has(on.list, "U: Ausnutzung der Verbindung")) << on.list;
  EXPECT_TRUE(Has(on.list, "Maximale Ausnutzung: max U = ")) << on.list;
  EXPECT_FALSE(Has(on.list, made)) << on.list;
}

// examples/tension_plate (application 154): every check made passes (max U = 0.679, the tension
// plate's net section 279.99/412.13) and the verdict is "Nachweis erbracht", but the welds at
// the beam, the cut sections and the column stiffeners are not verified: the end page says so
// under the verdict, as the notes of the front matter do.
TEST(WithheldVerdict, EndPageNamesTheChecksSwitchedOff) {
  Verified_Example e("tension_plate", [](Joint_Rec&) {}, "154");
  ASSERT_FALSE(e.list.empty());
  const std::string tail = End_Page(e.list);
  const size_t verdict = tail.find(Verified);
  ASSERT_NE(verdict, std::string::npos) << tail;
  EXPECT_TRUE(Has(tail, "max U = 0.679")) << tail;
  const size_t left_out = tail.find("Vom Nachweis nicht erfasst:", verdict);
  ASSERT_NE(left_out, std::string::npos) << tail;
  size_t at = left_out;
  for (const char* note : {"Die Querschnittsprofile werden nicht nachgewiesen.\n",
                           "Die Schweißnähte am Trägerprofil werden nicht nachgewiesen.\n",
                           "Stegsteifen werden nicht nachgewiesen.\n"}) {
    at = tail.find(Utf8_To_Cp850(note), at);
    EXPECT_NE(at, std::string::npos) << note << "\n" << tail;
    if (at == std::string::npos) break;
  }
  // Notes on the model that leave nothing unverified stay in the front matter.
  EXPECT_FALSE(Has(tail, "Vorspannkr")) << tail;
  EXPECT_FALSE(Has(tail, "Die Zuglasche ist nur bei negativem Moment")) << tail;
}

// examples/stiffened P1 with stiffeners of 2.5 mm and the shear-panel check off, whose
// stiffener check does not pass: the end page gives the maximum and one verdict, not two.
TEST(WithheldVerdict, ThinStiffenersGiveOneVerdictAndTheMaximum) {
  Verified_Example e("stiffened", [](Joint_Rec& j) {
    j.geometry.column_stiffener.t = 2.5;
    j.elastic_shear_panel_check = 0;
  });
  ASSERT_FALSE(e.list.empty());
  const std::string tail = End_Page(e.list);
  EXPECT_TRUE(Has(tail, "Maximale Ausnutzung")) << tail;
  int verdicts = 0;
  for (const char* text : {Verified, Not_Possible, Not_Satisfied})
    for (size_t at = tail.find(text); at != std::string::npos; at = tail.find(text, at + 1)) ++verdicts;
  EXPECT_EQ(verdicts, 1) << tail;
}

// examples/stiffened P1 with stiffeners of 2.5 mm: the tension stiffener fails by its load. By
// hand (the rib model of the stiffener check, LK 1): M_d = 105 kNm, V_d = 100 kN, z = 289.3 mm,
// s = t_fc/2 = 9.5 mm: N_R,t = (105·10⁶ + 100·10³·9.5)/289.3 = 366.23 kN; per rib
// F = 0.5·366.23·(300 − 2·27 − 11)/300 = 143.44 kN, H = F·e_F/e_H = 143.44·92.5/262 = 50.64 kN,
// F_Ed = √(143.44² + 3·50.64²) = 168.13 kN against N_pl,Rd = 104·2.5·235 = 61.10 kN: U = 2.752.
// The compression stiffener (c/t = 144.5/2.5 = 57.8 > 14ε) cannot be verified. A check failing
// by its load is that load, in the side's result and on the end page, with the check's name:
// the joint is not satisfied, which no calculation error hides.
TEST(WithheldVerdict, StiffenerFailingByLoadDecidesTheVerdict) {
  Verified_Example e("stiffened", [](Joint_Rec& j) { j.geometry.column_stiffener.t = 2.5; });
  ASSERT_FALSE(e.list.empty());
  ASSERT_NE(e.joint.page_results, nullptr);
  EXPECT_NEAR(e.joint.page_results[0].side[0].u_ss, 2.752, 0.0006);
  EXPECT_NEAR(e.joint.max_utilisation, 2.752, 0.0006);
  EXPECT_EQ(e.joint.governing_load_case, 1);
  EXPECT_FALSE(Has(e.list, "Fehler bei der Berechnung")) << e.list;
  EXPECT_TRUE(Has(e.list, "Fehler beim Nachweis der Drucksteife")) << e.list;
  EXPECT_TRUE(Has(e.list, "Versagen beim Nachweis der Stegsteifen: U = 2.752\n")) << e.list;
  const std::string tail = End_Page(e.list);
  EXPECT_TRUE(Has(tail, "max U = 2.752")) << tail;
  EXPECT_TRUE(Has(tail, "(Ausnutzung aus Steifen/Rippen)")) << tail;
  int verdicts = 0;
  for (const char* text : {Verified, Not_Possible, Not_Satisfied})
    for (size_t at = tail.find(text); at != std::string::npos; at = tail.find(text, at + 1)) ++verdicts;
  EXPECT_EQ(verdicts, 1) << tail;
  EXPECT_TRUE(Has(tail, Not_Satisfied)) << tail;
  // What could not be verified is still named.
  EXPECT_TRUE(Has(tail, Utf8_To_Cp850("Nicht alle Nachweise konnten geführt werden, s. Lk 1, Lk 2\n"))) << tail;
}

// Bolt distances below their minimum that the data check only reports are named under the
// verdict. examples/flange_cleat (spacing check "nur melden"): the beam flange's e_2 =
// (150 − 110)/2 = 20 mm and e_1 = 22 mm against 1.2·d_0 = 1.2·22 = 26.4 mm (HAND_CALCULATION.md).
// examples/tension_plate: the washers (d_w = 37 mm) at the column web, Δe_wc = ((200 − 2·50) −
// (37 + 11))/2 − 27 = −1.0 mm. The position keeps its distances and names none.
TEST(WithheldVerdict, EndPageNamesTheDistancesOnlyReported) {
  const struct {
    const char* example;
    const char* application;
    std::vector<std::string> named;
  } cases[] = {
      {"flange_cleat",
       "153",
       {"Schraubenabstände am Trägerflansch, horizontal: e╬\\2╬r = 20.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm\n",
        "Schraubenabstände am Trägerflansch, in Kraftrichtung: e╬\\1╬r = 22.0 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm\n"}},
      {"tension_plate", "154", {"Schraubenabstände zum Stützensteg: úe╬\\wc╬r = -1.0 mm ¾ 0\n"}},
      {"two_sided", "153", {}},
  };
  for (const auto& c : cases) {
    Verified_Example e(c.example, [](Joint_Rec&) {}, c.application);
    ASSERT_FALSE(e.list.empty()) << c.example;
    const std::string tail = End_Page(e.list);
    const size_t reported = tail.find("Nur gemeldet (unter dem Mindestma\xE1):\n");
    EXPECT_EQ(reported != std::string::npos, !c.named.empty()) << c.example << "\n" << tail;
    for (const std::string& line : c.named)
      EXPECT_NE(tail.find(Utf8_To_Cp850(line), reported), std::string::npos) << line << "\n" << tail;
    // Reported, not refused: the verdict of the checks made stands.
    if (!c.named.empty()) {
      EXPECT_TRUE(Has(tail, Verified)) << tail;
    }
  }
}

// The haunch of examples/haunch with its bolt axis 2.5 mm beyond the haunch flange: e_2 42.5
// on the end plate 240 wide, Δe_2 = (150 + 2·42.5 - 240)/2 = -2.5 mm. The data check says the
// method's validity is not assured; the joint passes every check but is not verified.
TEST(WithheldVerdict, MethodValidityNotAssured) {
  Verified_Example e("haunch", [](Joint_Rec& j) {
    for (Joint_Side_Rec& s : j.geometry.sides) s.e_2 = 42.5;
  });
  ASSERT_FALSE(e.list.empty());
  EXPECT_TRUE(Has(e.list, "= -2.5 mm < 0.")) << e.list;
  const size_t verdict = e.list.find("Endergebnis");
  ASSERT_NE(verdict, std::string::npos) << e.list;
  const std::string tail = e.list.substr(verdict);
  ASSERT_LT(e.joint.max_utilisation, 1.0) << tail;
  EXPECT_FALSE(Has(tail, Verified)) << tail;
  EXPECT_TRUE(Has(tail, Not_Possible)) << tail;
  EXPECT_TRUE(Has(tail, "Die G\x81ltigkeit des Verfahrens ist nicht gew\x84hrleistet !")) << tail;
  EXPECT_EQ(e.joint.not_all_verified, 1);
  // The same joint with the axis over the flange's edge (Δe_2 = 0) passes.
  Verified_Example shipped("haunch", [](Joint_Rec&) {});
  ASSERT_FALSE(shipped.list.empty());
  EXPECT_TRUE(Has(shipped.list.substr(shipped.list.find("Endergebnis")), Verified));
  EXPECT_EQ(shipped.joint.not_all_verified, 0);
}

// The frame corner of examples/corner_beam_splice (application 154): IPE 300 welded to an
// HE 300 B column, spliced 300 mm from the face by a flush end plate 20 mm with 2 rows of 2 M20
// 10.9. HAND_CALCULATION.md: the welded connection M_j,Rd = 150·10.7·235·0.2893 = 109.1 kNm,
// the splice M_j,Rd = 311.5·0.24465 + 150.2·0.15465 = 99.4 kNm. LK 1 at the node M = -104 kNm,
// V = 0: M_d = M_v,d = 104 kNm, the corner 104/109.1 = 0.953, the splice 104/99.4 = 1.046. The
// splice is verified and fails the joint; with the additional checks off it is not verified,
// and the verdict says so in place of "Nachweis erbracht".
TEST(WithheldVerdict, SpliceInACornerBeamIsVerifiedOrNamedAsNotVerified) {
  const auto at_104 = [](Joint_Rec& j) {
    j.load_set.node_cases[0].b[1] = -104e6;
    j.load_set.node_cases[0].b[2] = 0.0;
  };
  {
    Verified_Example on("corner_beam_splice", at_104, "154");
    ASSERT_FALSE(on.list.empty());
    EXPECT_NEAR(on.joint.max_utilisation, 104.0 / 99.42, 0.002);
    const size_t verdict = on.list.find("Endergebnis");
    ASSERT_NE(verdict, std::string::npos) << on.list;
    EXPECT_TRUE(Has(on.list.substr(verdict), Not_Satisfied)) << on.list.substr(verdict);
  }
  Verified_Example off("corner_beam_splice", [&](Joint_Rec& j) {
    at_104(j);
    // A further setting: without it the additional checks are always on.
    j.further_settings = 1;
    j.check_haunch_beam_connection = 0;
  }, "154");
  ASSERT_FALSE(off.list.empty());
  EXPECT_NEAR(off.joint.max_utilisation, 104.0 / 109.12, 0.002);
  const size_t verdict = off.list.find("Endergebnis");
  ASSERT_NE(verdict, std::string::npos) << off.list;
  const std::string end = off.list.substr(verdict);
  EXPECT_FALSE(Has(end, Verified)) << end;
  EXPECT_TRUE(Has(end, Not_Possible)) << end;
  EXPECT_TRUE(Has(end, "Der geschraubte Stirnblechsto\xE1 im Tr\x84ger wird ohne Zusatznachweise nicht nachgewiesen"))
      << end;
}

}  // namespace
