// The bolted end-plate splice in a welded frame corner's beam is verified as the beam splice it
// is, under the forces at it.
#include <gtest/gtest.h>

#include "joint/load_set.h"
#include "splice_models.h"
#include "verification/joint_verification.h"
#include "verified_example.h"

namespace {

// examples/corner_beam_splice (HAND_CALCULATION.md): IPE 300 S235, the splice 300 mm from the
// face, flush end plates 150 × 300 × 20, 2 rows of 2 M20 10.9 (e_2 35, the first row 50 below
// the top, pitch 90), welds 7 / 4 / 7. LK 1 at the node M = −100 kNm, V = 20 kN gives at the
// splice M_v,d = 100 − 20·0.15 − 20·0.3 = 91 kNm, V_v,d = 20 kN. The splice's M_j,Rd =
// 311.5·0.24465 + 150.2·0.15465 = 99.4 kNm and V_j,Rd = 321.3 kN: U_m = 0.915, U_v = 0.062.
// The same plates, bolts and welds entered as a beam splice with those forces perpendicular to
// the plate give the same. The welded connection's own bolt-row data (three rows at another
// pitch here) are not the splice's.
TEST(CornerBeamSplice, EqualsTheStandAloneSpliceUnderTheForcesAtIt) {
  double corner_u_m = 0.0, corner_u_v = 0.0, corner_u = 0.0;
  {
    Verified corner("corner_beam_splice", [](Joint_Rec& j) {
      Joint_Side_Rec& s = j.geometry.sides[0];
      s.n_bolt_rows = 3;
      for (double& p : s.pitch) p = 60.0;
      s.e_o = 120.0;
    }, "154");
    ASSERT_TRUE(corner.read);
    ASSERT_NE(Joint_Work_Model_Mirror.page_results, nullptr);
    const Joint_Side_Page_Rec& r = Joint_Work_Model_Mirror.page_results[0].side[0];
    corner_u_m = r.u_m;
    corner_u_v = r.u_v;
    corner_u = r.utilisation;
  }
  EXPECT_NEAR(corner_u_m, 91.0 / 99.42, 0.002);
  EXPECT_NEAR(corner_u_v, 20.0 / 321.3, 0.002);
  Verified alone("corner_beam_splice", [](Joint_Rec& j) {
    splice_models::Make_Stand_Alone_End_Plate_Splice(j, {{0.0, 91e6, 20e3}});
  }, "153");
  ASSERT_TRUE(alone.read);
  ASSERT_NE(alone.joint.page_results, nullptr);
  const Joint_Side_Page_Rec& r = alone.joint.page_results[0].side[0];
  EXPECT_NEAR(r.u_m, corner_u_m, 0.001) << alone.list;
  EXPECT_NEAR(r.u_v, corner_u_v, 0.001);
  EXPECT_NEAR(r.utilisation, corner_u, 0.001);
}

// LK 1 turned (node M = +100 kNm, V = −20 kN): the splice sees M_v,d = −(100 − 20·0.15 −
// 20·0.3) = −91 kNm, V_v,d = −20 kN, a sagging moment. The welded connection is verified in its
// mirrored model; the splice takes the forces as they act (not the mirrored +91 kNm that gave
// the hogging splice's U_m = 0.915). Tension at the bottom: the rows stand 160 and 250 mm above
// the bottom, lever arms to the top flange's centre h = 300 − 50 − 90 − 5.35 = 134.65 and
// 44.65 mm. m = 31.92, e = 35 (HAND_CALCULATION.md). The lower row alone, an inner row:
// l_eff = min(4m + 1.25e, 2πm) = 171.45, Mode 2 = (2·0.25·171.45·20²·235 + 35·352.8·10³)/66.92
// = 304.9 kN, web in tension 171.45·7.1·235 = 286.1 kN. Both rows as a group, each an end row
// of it: 2·(2m + 0.625e + 0.5p) = 261.43 (circular 2·(πm + p) = 380.6), web in tension
// 261.43·7.1·235 = 436.2 kN, Mode 2 552.6 kN: the upper row 436.2 − 286.1 = 150.1 kN; the
// compression flange 510.4 kN holds. M_j,Rd = 286.1·0.13465 + 150.1·0.04465 = 45.2 kNm,
// U_m = 91/45.2 = 2.01: the stand-alone splice under −91 kNm gives the same.
TEST(CornerBeamSplice, ASaggingMomentReachesTheSpliceAsItActs) {
  const auto turned = [](Joint_Rec& j) {
    Load_Case_Rec* c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode);
    for (int i = 1; i < 3; ++i) c[0].b[i] = -c[0].b[i];
  };
  double corner_u_m = 0.0, corner_m_j_rd = 0.0;
  {
    Verified corner("corner_beam_splice", turned, "154");
    ASSERT_TRUE(corner.read);
    ASSERT_NE(Joint_Work_Model_Mirror.page_results, nullptr);
    corner_u_m = Joint_Work_Model_Mirror.page_results[0].side[0].u_m;
    corner_m_j_rd = Joint_Work_Model_Mirror.page_results[0].side[0].m_j_rd;
  }
  Verified alone("corner_beam_splice", [](Joint_Rec& j) {
    splice_models::Make_Stand_Alone_End_Plate_Splice(j, {{0.0, -91e6, -20e3}});
  }, "153");
  ASSERT_TRUE(alone.read);
  ASSERT_NE(alone.joint.page_results, nullptr);
  const Joint_Side_Page_Rec& r = alone.joint.page_results[0].side[0];
  EXPECT_NEAR(corner_m_j_rd, 45.2e6, 0.1e6);
  EXPECT_NEAR(corner_u_m, 91.0 / 45.2, 0.01);
  EXPECT_NEAR(corner_m_j_rd, r.m_j_rd, 0.01) << alone.list;
  EXPECT_NEAR(corner_u_m, r.u_m, 0.001);
}

}  // namespace
