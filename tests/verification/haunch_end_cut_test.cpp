// The place of the haunch-end cut and the moment there.
#include <gtest/gtest.h>

#include <cmath>

#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/cut_forces.h"

namespace {

constexpr double Radians = 0.017453292519943295;

// An IPE 300 (t_fu 10.7) welded to the column with a haunch below it, 800 mm long at 15°, its
// flange t_f,v thick; the haunch connection is checked.
struct Haunched_Joint {
  Joint_Rec joint{};
  explicit Haunched_Joint(double t_f_v) {
    Init_New_Joint_Record(&joint);
    joint.check_haunch_beam_connection = 1;
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Beam_To_Column;
    g.side = Joint_Side_Right;
    g.column.h = 300.0;
    g.column.z_s = 150.0;
    for (Joint_Side_Rec& s : g.sides) {
      s.connection_kind = Connection_Welded;
      Beam_Member_Rec& b = s.beam;
      b.profile.h = 300.0;
      b.profile.t_fo = b.profile.t_fu = 10.7;
      b.profile.z_s = 150.0;
      b.beam_haunched = 1;
      b.theta_b = 0.0;
      b.theta_v = 15.0;
      b.mean_slope = 7.5;
      b.L_v = 800.0;
      b.t_f_v = t_f_v;
    }
  }
  ~Haunched_Joint() { Free_Joint_Record(&joint); }
};

// The cut stands where the mid-planes of the haunch flange and of the beam's lower flange meet.
// They cross at the haunch angle α_v − α_b = 15°: measured from the outer faces' corner at L_v,
// Δ = (t_f,v − cos 15°·t_fu)/(2·sin 15°). t_f,v 25: (25 − 10.335)/0.5176 = 28.33 mm, e4 =
// 771.67 mm (half the angle gave 56.18 and 743.82); t_f,v 12: (12 − 10.335)/0.5176 = 3.22 mm,
// e4 = 796.78 mm.
TEST(HaunchEndCut, StandsWhereTheFlangesMidPlanesMeet) {
  for (const auto& [t_f_v, e4] : {std::pair{25.0, 771.67}, std::pair{12.0, 796.78}}) {
    SCOPED_TRACE(t_f_v);
    Haunched_Joint h(t_f_v);
    Cut_Geometry_Rec c{};
    Get_Cut_Geometry(&h.joint, 0, 0, &c);
    EXPECT_EQ(c.haunch_cut, 1);
    EXPECT_NEAR(c.e4, e4, 0.01);
  }
}

// Forces perpendicular to the connection plane (mode 2) of a haunch of 40° under a beam
// (α_b = 0, system line at the mean slope α = 20°), the cut 500 mm from the face, N_d = 100 kN
// (compression), M_d = 200 kNm, V_d = 0. The system line rises 500·tan 20° = 181.98 mm to the
// cut. With the beam's axis z' = 100 mm above the system line at the face the line has crossed
// the axis before the cut, and the cut's centroid is on the axis, 100 mm above the face's:
// M_v,d = 200 + 100·0.100 = 210.00 kNm (not 200 + 100·0.18198 = 218.20). With z' = 250 mm the
// line is still below the axis at the cut and the cut's centroid stands on it: 218.20 kNm.
TEST(HaunchEndCut, CentroidStaysOnTheBeamAxisOnceTheSystemLineHasCrossedIt) {
  for (const auto& [z_prime, M_v] : {std::pair{100.0, 210.0e6}, std::pair{250.0, 218.198e6}}) {
    SCOPED_TRACE(z_prime);
    Cut_Geometry_Rec g{};
    g.mode = Load_Mode_Plane_EC3;
    g.has_column = 1;
    g.e1 = g.e5 = 150.0;
    g.haunch_cut = 1;
    g.alpha_v = 40.0 * Radians;
    g.alpha = 20.0 * Radians;
    g.e4 = 500.0;
    g.z_prime = z_prime;
    Load_Case_Rec load{};
    load.b[0] = 100e3;
    load.b[1] = 200e6;
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    EXPECT_NEAR(out.M_v_d, M_v, 0.01e6);
  }
}

}  // namespace
