#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "list/list_stream.h"
#include "verification/result_tables.h"
#include "list_capture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

struct Verdict_Fixture {
  Joint_Rec joint{};
  Verdict_Fixture(double max_u, double tolerance, int not_all_verified) {
    Init_New_Joint_Record(&joint);
    joint.checks_active = 1;
    joint.load_set.count = 3;
    joint.governing_load_case = 2;
    joint.max_utilisation = max_u;
    joint.not_all_verified = not_all_verified;
    joint.print_options.tolerance = tolerance;
    joint.rotational_stiffness = 0;
  }
  ~Verdict_Fixture() { Free_Joint_Record(&joint); }
  std::string List(int level = 1) {
    return Captured_List([&](FILE* f) { Print_Joint_Result_Table(&joint, f, level); });
  }
};

TEST(ResultTables, VerdictWithTolerance) {
  const std::string verified = std::string("╬B"_cp) + Get_Verified_Text();
  const std::string failed = std::string("╬B"_cp) + Get_Not_Verified_Text();
  struct Case {
    double U, tolerance;
    int not_all;
    bool pass, noted;
  } cases[] = {
      {1.005, 1.0, 0, true, true},  {1.02, 3.0, 0, true, true}, {1.02, 2.0, 0, false, false},
      {1.02, 3.0, 1, false, false}, {0.8, 0.0, 0, true, false}, {-1.0, 5.0, 0, false, false},
  };
  for (const Case& c : cases) {
    Verdict_Fixture f(c.U, c.tolerance, c.not_all);
    const std::string list = f.List();
    EXPECT_EQ(Has(list, c.pass ? verified : failed), true) << c.U << " " << c.tolerance << "\n" << list;
    if (c.noted) {
      char note[48];
      std::snprintf(note, sizeof note, "╬r  (%.0lf%% Toleranz)\n"_cp, c.tolerance);
      EXPECT_TRUE(Has(list, verified + note)) << list;
    }
    if (c.U > 0.001) {
      char line[64];
      std::snprintf(line, sizeof line, "Maximale Ausnutzung [Lk 2]:╬r ╬tmax U = %.3lf  "_cp, c.U);
      EXPECT_TRUE(Has(list, line)) << list;
    } else {
      EXPECT_TRUE(Has(list, "der maximalen Ausnutzung")) << list;
    }
  }
  // Level 0 prints no verified text for a passing joint.
  Verdict_Fixture quiet(0.8, 0.0, 0);
  EXPECT_FALSE(Has(quiet.List(0), Get_Verified_Text()));
}

// A rigid side (S_j ≥ 1e20 N·mm/rad) prints ∞; 30 000 kNm/rad as 30.0 MNm/rad with φ_j in °:
// 0.002 rad · 57.2958 = 0.115°.
TEST(ResultTables, StiffnessLines) {
  Verdict_Fixture f(0.5, 0.0, 0);
  f.joint.rotational_stiffness = 1;
  f.joint.component_scope = 0;
  f.joint.geometry.side = Joint_Side_Both;
  f.joint.side_s_j[0] = 1e20;
  f.joint.side_s_j[1] = 30e9;
  f.joint.side_s_j_ini[1] = 60e9;
  f.joint.side_phi_j[1] = 0.002;
  const std::string list = f.List();
  EXPECT_TRUE(Has(list, "Rotationssteifigkeit (rechts):╬r ╬tS╬\\j╬r = ý\n"_cp)) << list;
  EXPECT_TRUE(Has(list, "Minimale Rotationssteifigkeit (links):╬r ╬tmin S╬\\j╬r = 30.0 MNm/rad,  S╬\\j,ini╬r = 60.0 MNm/rad,  "
                        "┌╬\\j╬r = 0.115°\n"_cp))
      << list;
}

}  // namespace
