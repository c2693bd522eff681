// The default splice-plate joint of application 165: two HE 280 A beams in S235 with the
// default splice-plate sets (flanges: outer 8 × 260 × 400 and inner 2 × 8 × 100, web 2 × 8 ×
// 190, M16 10.9), checked so that the derived distances are filled.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"

namespace splice_fixture {

inline std::string Read_All(FILE* f) {
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

class SpliceJoint : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_APPLICATION_NUMBER", "165", 1);
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 1;
    Reset_Joint_Record(&joint);
    // The joint's bolt set in every pattern, as a verification run applies it.
    Update_Steel_Grade_Thickness(&joint);
    Check();
  }
  void TearDown() override {
    Free_Joint_Record(&joint);
    unsetenv("JX_APPLICATION_NUMBER");
    Refresh_Mode = 0;
  }
  // The data check fills the derived splice distances (e11, w1, w2, fillers).
  int Check() { return Check_Joint_Data(&joint.geometry, 0, nullptr, 0, 0); }
  Joint_Geometry_Rec& g() { return joint.geometry; }
  Joint_Rec joint{};
};

}  // namespace splice_fixture
