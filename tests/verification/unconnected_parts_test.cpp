// Parts of a joint that are not connected carry nothing: a welded beam without welds is no
// connection, a stiffener without welds to the flanges or thinner than 2.5 mm is no stiffener.
// Each case is a bundled example read from its input file and changed here.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "batch_run.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

bool Read_Example(const char* name, Joint_Rec* joint) {
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/" + name + "/P1_01.INP";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  Init_New_Joint_Record(joint);
  const int read = Read_Joint_File(f, joint);
  std::fclose(f);
  return read == 0;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void No_Welds(Joint_Side_Rec* side) {
  for (Weld_Geometry_Rec& w : side->welds) w.a = 0.0;
}

// A beam welded to the column, to the other beam or to its end plate with every weld 0 mm is not
// connected: with the weld check on, the check fails with its line instead of being left out,
// and the joint is not verified (the examples with their welds have no such line).
TEST(UnconnectedParts, A_Beam_Without_Welds_Fails_Its_Weld_Check) {
  struct Case {
    const char* example;
    bool both_sides;
  };
  const Case cases[] = {{"stiffened", false}, {"welded_splice", true}, {"two_sided", true}, {"two_sided", false}};
  const std::string failure = "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar"_cp;
  for (const Case& k : cases) {
    for (bool welds : {true, false}) {
      Batch_Run run;
      Joint_Rec joint{};
      ASSERT_TRUE(Read_Example(k.example, &joint)) << k.example;
      joint.weld_verification = 1;
      if (!welds) {
        No_Welds(&joint.geometry.sides[0]);
        if (k.both_sides) No_Welds(&joint.geometry.sides[1]);
      }
      const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
      EXPECT_EQ(Has(list, failure), !welds) << k.example;
      if (!welds) {
        EXPECT_TRUE(Has(list, "Fehler bei Berechnung der Schweißnähte"_cp)) << k.example;
        EXPECT_FALSE(Has(list, "Nachweis erbracht")) << k.example;
        EXPECT_EQ(joint.not_all_verified, 1) << k.example;
      }
      Free_Joint_Record(&joint);
    }
  }
}

}  // namespace
