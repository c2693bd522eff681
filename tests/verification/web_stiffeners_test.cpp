#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "verification/web_stiffeners.h"
#include "list_capture.h"
#include "welded_joint_fixture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// IPE 300 welded to an HE 300 B with stiffener pairs t 12 at both beam flanges, N_d 50 kN,
// M_d 150 kNm, V_d 80 kN. Lever arm between the beam's flange centres z = 300 − 10.7 = 289.3,
// z_bu = z_bo = 144.65, s = t_fc/2 = 19/2 = 9.5 (the welded side's shear acts at the flange face):
// N_R,t = (M_d − z_bu·N_d + V_d·s)/z = (150e6 − 7.2325e6 + 0.76e6)/289.3 = 496.12 kN,
// N_R,c = (M_d + z_bo·N_d + V_d·s)/z = (150e6 + 7.2325e6 + 0.76e6)/289.3 = 546.12 kN.
TEST(WebStiffeners, ForcesOfTheTensionAndCompressionStiffeners) {
  Welded_Joint w(7.0, 4.0, 12.0);
  w.joint.stiffener_check = 1;
  w.Forces(50.0, 150.0, 80.0);
  Stiffener_Forces_Rec f{};
  int failed = -1;
  const std::string list =
      Captured_List([&](FILE* out) { failed = Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2, &f); });
  EXPECT_EQ(failed, 0) << list;
  EXPECT_NEAR(f.z, 289.3, 1e-5);  // the profile table holds floats
  EXPECT_NEAR(f.N_R_t * 1e-3, 496.12, 0.005);
  EXPECT_NEAR(f.N_R_c * 1e-3, 546.12, 0.005);
  EXPECT_TRUE(Has(list, "Nachweis der Stegsteifen")) << list;
  EXPECT_TRUE(Has(list, "Drucksteife (unten)")) << list;
  EXPECT_TRUE(Has(list, "Zugsteife (oben)")) << list;
  EXPECT_TRUE(Has(list, " = 496.12 kN")) << list;
  EXPECT_TRUE(Has(list, " = 546.12 kN")) << list;
  EXPECT_GT(w.Block().u_ss, 0.0);
  EXPECT_DOUBLE_EQ(w.Block().utilisation, w.Block().u_ss);
  EXPECT_DOUBLE_EQ(w.result.utilisation, w.Block().u_ss);
}

// Which stiffeners are verified: none without stiffeners (nothing printed); a 2 mm plate is
// ignored as if absent; a plate of no thickness is missing and cannot carry its force (−1).
TEST(WebStiffeners, AbsentThinAndMissingPlates) {
  {
    Welded_Joint w;
    w.joint.stiffener_check = 1;
    w.Forces(50.0, 150.0, 80.0);
    const std::string list = Captured_List([&](FILE* out) { EXPECT_EQ(Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2), 0); });
    EXPECT_FALSE(Has(list, "Stegsteifen")) << list;
    EXPECT_EQ(w.Block().u_ss, 0.0);
  }
  {
    Welded_Joint w(7.0, 4.0, 12.0);
    w.joint.geometry.column_stiffener.t = 2.0;
    w.Forces(50.0, 150.0, 80.0);
    const std::string list = Captured_List([&](FILE* out) { EXPECT_EQ(Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2), 0); });
    EXPECT_FALSE(Has(list, "Drucksteife")) << list;
    EXPECT_EQ(w.Block().u_ss, 0.0);
  }
  {
    Welded_Joint w(7.0, 4.0, 12.0);
    w.joint.geometry.column_stiffener.t = 0.0;
    w.Forces(50.0, 150.0, 80.0);
    w.Block().utilisation = 0.5;
    const std::string list = Captured_List([&](FILE* out) { EXPECT_EQ(Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 1), 1); });
    EXPECT_TRUE(Has(list, "keine Drucksteifen vorhanden")) << list;
    EXPECT_TRUE(Has(list, "keine Zugsteifen vorhanden")) << list;
    EXPECT_EQ(w.Block().u_ss, -1.0);
    EXPECT_EQ(w.Block().utilisation, -1.0);
    EXPECT_EQ(w.result.utilisation, -1.0);
  }
}

// A compression stiffener that is pulled (N_R,c < 0: tension in the beam, N_d −400 kN, M_d 20 kNm)
// is verified as a tension stiffener and says so.
TEST(WebStiffeners, PulledCompressionStiffenerIsVerifiedInTension) {
  Welded_Joint w(7.0, 4.0, 12.0);
  w.Forces(-400.0, 20.0, 0.0);
  Stiffener_Forces_Rec f{};
  const std::string list =
      Captured_List([&](FILE* out) { EXPECT_EQ(Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2, &f), 0); });
  // N_R,c = (20e6 − 144.65·400e3)/289.3 = −130.87 kN.
  EXPECT_NEAR(f.N_R_c * 1e-3, -130.87, 0.005);
  EXPECT_TRUE(Has(list, "F╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = 130.87 kN"_cp)) << list;
  EXPECT_GT(w.Block().u_ss, 0.0);
}

// The intermediate stiffener shares the tension stiffener's force by the lever rule. Stiffeners
// d_st = 400 apart, M_d 150 kNm alone: N_R,t = 150e6/289.3 = 518.49 kN; the compression
// resultant at the compression stiffener puts the tension resultant x = d_st − z = 400 − 289.3 =
// 110.7 mm from the tension stiffener. With the intermediate stiffener d from it:
//   d = 290 (close to z): N_R,z = 518.49·110.7/290 = 197.92 kN, N_R,t = 320.57 kN;
//   d = 320 (beyond z):   N_R,z = 518.49·110.7/320 = 179.37 kN, N_R,t = 339.13 kN;
//   d = 110 (at x, within t_st 12): the intermediate takes all 518.49 kN;
//   d = 80 (x beyond it): the intermediate, nearest the resultant, takes all 518.49 kN;
//   mirrored, d_st,z = 110 measured from the other stiffener: d = 400 − 110 = 290 as above.
TEST(WebStiffeners, IntermediateStiffenerSharesByTheLeverRule) {
  struct Case {
    double d_st_z;
    int mirrored;
    double N_z, N_t;
  };
  for (const Case& c : {Case{290.0, 0, 197.92, 320.57}, Case{320.0, 0, 179.37, 339.13}, Case{110.0, 0, 518.49, 0.0},
                        Case{80.0, 0, 518.49, 0.0}, Case{110.0, 1, 197.92, 320.57}}) {
    Welded_Joint w(7.0, 4.0, 12.0);
    w.joint.stiffener_check = 1;
    w.joint.geometry.d_st_c = 400.0;
    Joint_Side_Rec& js = w.joint.geometry.sides[0];
    js.intermediate_stiffener_flag = 1;
    js.d_st_z = c.d_st_z;
    w.Forces(0.0, 150.0, 0.0);
    w.Block().mirrored_forces = c.mirrored;
    Stiffener_Forces_Rec f{};
    const std::string list =
        Captured_List([&](FILE* out) { EXPECT_EQ(Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2, &f), 0); });
    SCOPED_TRACE(c.d_st_z);
    EXPECT_NEAR(f.N_R_z * 1e-3, c.N_z, 0.01);
    EXPECT_NEAR(f.N_R_t * 1e-3, c.N_t, 0.01);
    // Each stiffener that carries a force is verified.
    EXPECT_TRUE(Has(list, "Zwischensteife")) << list;
    EXPECT_EQ(Has(list, "Zugsteife (oben)"), c.N_t > 0.0) << list;
    EXPECT_GT(w.Block().u_ss, 0.0);
  }
}

// The rib at the kink of a haunch 15° below an IPE 300 takes the deflection force where the
// haunch flange bends into the beam's lower flange: at the haunch end the beam alone carries
// N_v,d and M_v,d (at the face M_d = 150 kNm, which the rib never sees). Lever arm of the
// IPE 300 z = 300 − 10.7 = 289.3, z_bo = 144.65:
//   N_v,d = −20 kN (tension), M_v,d = 100 kNm: N_b,c,v = (−20e3·144.65 + 100e6)/289.3 = 335.66 kN,
//   N_R,b = 335.66·tan 15° = 89.94 kN;
//   M_v,d = −50 kNm (the moment has changed sign along the haunch): N_b,c,v = −50e6/289.3 =
//   −172.83 kN, the flange pulls on the rib with 172.83·tan 15° = 46.31 kN: a tension rib.
TEST(WebStiffeners, HaunchRibTakesTheFlangeForceAtTheKink) {
  struct Case {
    double N_v, M_v, N_bcv, N_R_b;
    const char* check;
  };
  for (const Case& c : {Case{-20e3, 100e6, 335.66, 89.94, "F╬\\c,Ed╬r = N╬\\R,b╬r = 89.94 kN"_cp},
                        Case{0.0, -50e6, -172.83, -46.31, "Nachweis als Zugsteife mit F╬\\t,Ed╬r = 46.31 kN"_cp}}) {
    Welded_Joint w;
    w.joint.stiffener_check = 1;
    w.joint.check_haunch_beam_connection = 1;
    Beam_Member_Rec& m = w.Block().beam_member;
    m.beam_haunched = 1;
    m.theta_v = 15.0;
    m.beam_stiffeners = 1;
    m.beam_stiffener.t = 10.0;
    m.a_st_f_b = 5.0;
    m.a_st_w_b = 4.0;
    w.Forces(0.0, 150.0, 80.0);
    w.Block().connection_forces_2[0] = c.N_v;
    w.Block().connection_forces_2[1] = c.M_v;
    Stiffener_Forces_Rec f{};
    const std::string list =
        Captured_List([&](FILE* out) { EXPECT_EQ(Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2, &f), 0); });
    SCOPED_TRACE(c.M_v);
    EXPECT_NEAR(f.N_R_b * 1e-3, c.N_R_b, 0.005);
    char line[32];
    std::snprintf(line, sizeof line, " = %.2lf kN", c.N_bcv);
    EXPECT_TRUE(Has(list, line)) << list;
    EXPECT_TRUE(Has(list, c.check)) << list;
    EXPECT_GT(w.Block().u_ss, 0.0) << list;
  }
}

// A stiffener that carries a force but whose welds all have no throat: its plate is checked,
// its welds are not, and the list says so at its place and flags the side so that the joint's
// verdict waits for them. With a throat the welds are checked and nothing is flagged. The
// triangular rib under the compression flange (F = 0.2·N_R,c = 0.2·546.12 = 109.22 kN, forces
// of the first test) and the haunch rib at the kink (N_R,b = 89.94 kN, forces of the test above).
TEST(WebStiffeners, StiffenerWithForceButNoWeldThroatIsLeftUnverified) {
  struct Case {
    bool haunch_rib;
    double a;
    bool unverified;
  };
  const std::string line = "Schweißnähte ohne Nahtdicke  ê  die Schweißnähte der Steife werden nicht nachgewiesen"_cp;
  for (const Case& c : {Case{false, 0.0, true}, Case{false, 5.0, false}, Case{true, 0.0, true}, Case{true, 5.0, false}}) {
    SCOPED_TRACE(std::string(c.haunch_rib ? "haunch rib" : "triangular rib") + " a = " + std::to_string(c.a));
    Welded_Joint w;
    w.joint.stiffener_check = 1;
    if (c.haunch_rib) {
      w.joint.check_haunch_beam_connection = 1;
      Beam_Member_Rec& m = w.Block().beam_member;
      m.beam_haunched = 1;
      m.theta_v = 15.0;
      m.beam_stiffeners = 1;
      m.beam_stiffener.t = 10.0;
      m.a_st_f_b = m.a_st_w_b = c.a;
      w.Forces(0.0, 150.0, 80.0);
      w.Block().connection_forces_2[0] = -20e3;
      w.Block().connection_forces_2[1] = 100e6;
    } else {
      Joint_Side_Rec& js = w.joint.geometry.sides[0];
      js.triangular_rib = 1;
      js.rib_plate.t = 10.0;
      js.rib_plate.l = 100.0;
      js.rib_plate.b = 100.0;
      js.a_R = c.a;
      w.Block().triangular_rib = 1;
      w.Forces(50.0, 150.0, 80.0);
    }
    const std::string list = Captured_List([&](FILE* out) { Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2); });
    EXPECT_EQ(Has(list, line), c.unverified) << list;
    EXPECT_EQ((w.Block().failed_flags & Stiffener_Unverified_Bit) != 0, c.unverified) << list;
    EXPECT_GT(w.Block().u_ss, 0.0) << list;  // the plate itself is verified
  }
}

// The triangular rib is not verified when the diagonal stiffener is pulled, yet it still takes
// a fifth of the compression force: the side is flagged and the verdict waits for it. Diagonal
// at 45°, column moment −500 kNm at both cuts: N_c,l,t = −500e6/z_c (z_c = 300 − 19 = 281 mm)
// = −1779.4 kN, N_R,dg = 496.12·cos 45° − 1779.4·sin 45° = −907.4 kN < 0.
TEST(WebStiffeners, RibLeftUncheckedBesideAPulledDiagonalIsFlagged) {
  Welded_Joint w(7.0, 4.0, 12.0);
  w.joint.stiffener_check = 1;
  Joint_Geometry_Rec& g = w.joint.geometry;
  g.diagonal_stiffeners = 1;
  g.diagonal_stiffener.t = 12.0;
  g.alpha_d = 45.0;
  Joint_Side_Rec& js = g.sides[0];
  js.triangular_rib = 1;
  js.rib_plate.t = 10.0;
  js.rib_plate.l = js.rib_plate.b = 100.0;
  js.a_R = 5.0;
  w.Block().triangular_rib = 1;
  w.Forces(50.0, 150.0, 80.0);
  w.Block().column_forces[1] = w.Block().column_forces_2[1] = -500e6;
  Stiffener_Forces_Rec f{};
  const std::string list =
      Captured_List([&](FILE* out) { Verify_Web_Stiffeners(&w.joint, 0, &w.result, 0, out, 2, &f); });
  EXPECT_LT(f.N_R_dg, -0.001) << list;
  EXPECT_TRUE(Has(list, "Die Zugsteife wird nicht nachgewiesen")) << list;
  EXPECT_NE(w.Block().failed_flags & Stiffener_Unverified_Bit, 0u) << list;
}

}  // namespace
