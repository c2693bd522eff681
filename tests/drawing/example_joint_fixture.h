// The bundled examples' joints built in the test process for the drawing's tests: each test
// builds the ones it needs and they are freed at its end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "example_joints.h"
#include "joint/joint_record.h"

class Example_Joint_Fixture : public ::testing::Test {
 protected:
  void SetUp() override { setenv("DATA", JX_DATA_DIR, 1); }
  void TearDown() override {
    for (Joint_Rec& j : joints_) Free_Joint_Record(&j);
  }
  Joint_Rec& Example(const char* which) {
    joints_.emplace_back();
    Joint_Rec& j = joints_.back();
    EXPECT_EQ(Build_Example_Joint(which, &j, 0, 0), 0) << which;
    return j;
  }
  std::deque<Joint_Rec> joints_;
};
