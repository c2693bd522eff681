// The bolted end-plate splice in a welded frame corner's beam is verified as the beam splice it
// is, under the forces at it.
#include <gtest/gtest.h>

#include "joint/load_set.h"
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
    Joint_Geometry_Rec& g = j.geometry;
    g.kind = Joint_Kind_Beam_Splice;
    g.column_stiffeners = 0;
    for (Joint_Side_Rec& s : g.sides) {
      Beam_Member_Rec& b = s.beam;
      s.connection_kind = Connection_End_Plate;
      s.end_plate = b.splice_end_plate;
      s.h_po = s.h_pu = 0.0;
      s.n_bolt_rows = 2;
      s.e_2 = b.e_2_s;
      s.e_o = b.e_o_s;
      s.pitch[0] = b.p_s;
      s.welds[0].a = b.a_1_s;
      s.welds[1].a = b.a_2_s;
      s.welds[2].a = b.a_3_s;
      b.end_plate_splice = 0;
      b.L_v = 0.0;
    }
    Alloc_Load_Set(&j.load_set, 1, Load_Mode_Plane_EC3);
    j.load_set.plane_cases[0].b[1] = 91e6;
    j.load_set.plane_cases[0].b[2] = 20e3;
  }, "153");
  ASSERT_TRUE(alone.read);
  ASSERT_NE(alone.joint.page_results, nullptr);
  const Joint_Side_Page_Rec& r = alone.joint.page_results[0].side[0];
  EXPECT_NEAR(r.u_m, corner_u_m, 0.001) << alone.list;
  EXPECT_NEAR(r.u_v, corner_u_v, 0.001);
  EXPECT_NEAR(r.utilisation, corner_u, 0.001);
}

}  // namespace
