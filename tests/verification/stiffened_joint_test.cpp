#include <gtest/gtest.h>

#include "batch_run.h"
#include "example_joints.h"
#include "joint/joint_defaults.h"
#include "verification/joint_verification.h"

namespace {

// The stiffened example (IPE 300 welded to an HE 300 B with stiffener pairs at both beam
// flanges) verified as a whole; the values by hand in examples/stiffened/HAND_CALCULATION.md:
// U_m = 105/147.67 and 90.77/147.67 (the beam flange in compression governs the joint, the
// column web in tension of the welded side is computed without the bolt rows' flange widths),
// the welds 0.702 and 0.690, the compression stiffener 0.573 and 0.574, the shear panel 0.937.
TEST(StiffenedJoint, LocalChecksOfTheWholeVerification) {
  Batch_Run run;
  Joint_Rec joint{};
  ASSERT_EQ(Build_Example_Joint("stiffened", &joint, 0, 0), 0);
  Run_Joint_Verification(&joint, nullptr);
  ASSERT_NE(joint.page_results, nullptr);
  const struct {
    double u_m, u_sb, u_ss, u_sw;
  } hand[2] = {{105.0 / 147.67, 0.702, 0.573, 0.937}, {90.77 / 147.67, 0.690, 0.574, 0.937}};
  for (int k = 0; k < 2; ++k) {
    const Joint_Side_Page_Rec& s = joint.page_results[k].side[0];
    EXPECT_NEAR(s.u_m, hand[k].u_m, 0.002) << k;
    EXPECT_NEAR(s.u_sb, hand[k].u_sb, 0.001) << k;
    EXPECT_NEAR(s.u_ss, hand[k].u_ss, 0.001) << k;
    EXPECT_NEAR(s.u_sw, hand[k].u_sw, 0.001) << k;
    EXPECT_NEAR(joint.page_results[k].utilisation, 0.937, 0.001) << k;
  }
  EXPECT_EQ(joint.not_all_verified, 0);
  Free_Joint_Record(&joint);
}

}  // namespace
