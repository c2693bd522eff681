#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/cut_forces.h"
#include "list_capture.h"

namespace {

// A one-sided beam-to-column joint with a horizontal beam whose column face lies e1 = 150 mm
// from the column's centroid (h_c = 300 mm, z_s = 150 mm).
Cut_Geometry_Rec One_Sided(int mode) {
  Cut_Geometry_Rec g{};
  g.mode = mode;
  g.kind = 0;
  g.has_column = 1;
  g.e1 = 150.0;
  g.e5 = 150.0;
  return g;
}

Load_Case_Rec Beam(double N_kN, double M_kNm, double V_kN) {
  Load_Case_Rec c{};
  c.b[0] = N_kN * 1e3;
  c.b[1] = M_kNm * 1e6;
  c.b[2] = V_kN * 1e3;
  return c;
}

// Hand values of the EN 1993-1-8 rule: statics modes negate N and M; the node mode moves the
// moment to the face, M_face = M_node - e1·V (0.15 m · 100 kN = 15 kNm).
TEST(CutForces, SignRulesAndTheMoveToTheFace) {
  struct Case {
    int mode;
    double N, M, V;           // entered, kN and kNm
    double N_d, M_d, V_d;     // expected
  } cases[] = {
      {4, 40, -120, 60, -40, 120, 60},
      {1, -20, -150, 100, 20, 135, 100},
      {0, 40, -120, 60, 40, -120, 60},
      {2, 40, -120, 60, 40, -120, 60},
  };
  for (const Case& c : cases) {
    const Cut_Geometry_Rec g = One_Sided(c.mode);
    const Load_Case_Rec load = Beam(c.N, c.M, c.V);
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    EXPECT_NEAR(out.N_d, c.N_d * 1e3, 1e-6) << "mode " << c.mode;
    EXPECT_NEAR(out.M_d, c.M_d * 1e6, 1e-3) << "mode " << c.mode;
    EXPECT_NEAR(out.V_d, c.V_d * 1e3, 1e-6) << "mode " << c.mode;
    // The node moment: M_d + e1·V (mode 1 as entered, statics sign turned).
    EXPECT_NEAR(out.M_b_0, (c.M_d + 0.15 * c.V_d) * 1e6, 1e-3) << "mode " << c.mode;
  }
}

// One state of a two-sided joint entered in each load mode gives the same cut forces and the
// same node moments for β (EN 1993-1-8 5.3(9) takes the moments at the intersection of the
// centrelines). Level beams on a column with e1 = e5 = 150 mm (HE 300 B), node moments 160 and
// 90 kNm, shears 200 and 20 kN: at the faces M_d = 160 - 0.15·200 = 130 kNm and
// M_d2 = 90 - 0.15·20 = 87 kNm. β = |1 - 90/160| = 0.44 on the right, |1 - 160/90| = 0.78 on the
// left (the face moments gave 0.33 and 0.49). Mode 1 is statics at the node (N, M and V_b2
// turned), mode 4 statics at the faces, modes 0 and 2 the EN 1993-1-8 rule at the faces.
TEST(CutForces, OneStateInEveryModeGivesTheNodeMoments) {
  struct Case {
    int mode;
    double M_b, V_b, M_b2, V_b2;  // entered, kNm and kN
  } cases[] = {
      {1, -160, 200, -90, -20},
      {0, 130, 200, 87, 20},
      {2, 130, 200, 87, 20},
      {4, -130, 200, -87, -20},
  };
  for (const Case& c : cases) {
    Cut_Geometry_Rec g = One_Sided(c.mode);
    g.two_sided = 1;
    Load_Case_Rec load = Beam(0, c.M_b, c.V_b);
    load.b2[1] = c.M_b2 * 1e6;
    load.b2[2] = c.V_b2 * 1e3;
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    EXPECT_NEAR(out.M_d, 130e6, 1e-3) << "mode " << c.mode;
    EXPECT_NEAR(out.V_d, 200e3, 1e-6) << "mode " << c.mode;
    EXPECT_NEAR(out.M_d2, 87e6, 1e-3) << "mode " << c.mode;
    EXPECT_NEAR(out.V_d2, 20e3, 1e-6) << "mode " << c.mode;
    EXPECT_NEAR(out.M_b_0, 160e6, 1e-3) << "mode " << c.mode;
    EXPECT_NEAR(out.M_b2_0, 90e6, 1e-3) << "mode " << c.mode;
  }
}

// An inclined beam (α = 10°) entered in the connection plane (mode 2): the node lies e1/cos α
// along the system line, and the shear at right angles to it is V = cos α·V_d - sin α·N_d:
// N_d = 50, M_d = 100 kNm, V_d = 80 kN: V = 0.98481·80 - 0.17365·50 = 70.102 kN,
// M_j = 100 + 0.15·70.102/0.98481 = 110.678 kNm; mode 0 with N = cos α·50 + sin α·80 = 63.133,
// V = 70.102 gives the same.
TEST(CutForces, NodeMomentOfAnInclinedBeamInTheConnectionPlane) {
  const double a = 10.0 / 57.29577951308232;
  for (int mode : {2, 0}) {
    Cut_Geometry_Rec g = One_Sided(mode);
    g.alpha = a;
    const Load_Case_Rec load = mode == 2 ? Beam(50, 100, 80)
                                         : Beam(std::cos(a) * 50 + std::sin(a) * 80, 100, std::cos(a) * 80 - std::sin(a) * 50);
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    EXPECT_NEAR(out.M_b_0, 110.678e6, 2e3) << "mode " << mode;
  }
}

// A sloped connection plane: N_d = cos α·N - sin α·V, V_d = cos α·V + sin α·N.
TEST(CutForces, RotationIntoTheConnectionPlane) {
  Cut_Geometry_Rec g = One_Sided(0);
  g.alpha = 30.0 / 57.29577951308232;
  const Load_Case_Rec load = Beam(100, 50, 40);
  Cut_Forces_Rec out{};
  const std::string list = Captured_List([&](FILE* f) { Calc_Cut_Forces_Of(&g, &load, &out, f, 1, 0, 0); });
  EXPECT_NE(list.find(" Neigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = 30.00°\n"_cp), std::string::npos) << list;
  EXPECT_NE(list.find(" N╬\\d╬r = 66.60 kN,  M╬\\d╬r = 50.00 kNm,  V╬\\d╬r = 84.64 kN\n"_cp), std::string::npos) << list;
  EXPECT_NEAR(out.N_d, (std::sqrt(3.0) / 2 * 100 - 0.5 * 40) * 1e3, 1e-6);  // 66.603 kN
  EXPECT_NEAR(out.V_d, (std::sqrt(3.0) / 2 * 40 + 0.5 * 100) * 1e3, 1e-6);  // 84.641 kN
  EXPECT_NEAR(out.M_d, 50e6, 1e-3);
}

// Left connection in mode 0: the second beam becomes the beam, column moments and shears
// change sign.
TEST(CutForces, LeftSideBecomesTheRightModel) {
  Cut_Geometry_Rec g = One_Sided(0);
  g.side = 1;
  g.two_sided = 1;
  Load_Case_Rec load{};
  load.b2[0] = 10e3;
  load.b2[1] = -80e6;
  load.b2[2] = 30e3;
  load.c1[1] = 20e6;
  load.c1[2] = 5e3;
  Cut_Forces_Rec out{};
  Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
  EXPECT_NEAR(out.N_d, 10e3, 1e-6);
  EXPECT_NEAR(out.M_d, -80e6, 1e-3);
  EXPECT_NEAR(out.V_d, 30e3, 1e-6);
  EXPECT_NEAR(out.M_c, -20e6, 1e-3);
  EXPECT_NEAR(out.V_c, -5e3, 1e-6);
}

// Equilibrium of a one-sided joint, mode 0: beam (0, 100 kNm, 80 kN), column below
// (500 kN, 60 kNm, 0), d_st = e6 = 400 mm, u = 0 so e3 = 400 - h_e, N_d = 0:
// N_c2 = N_c - V_d = 420 kN; M_c2 = M_c - M_d - e1·V_d = 60 - 100 - 0.15·80 = -52 kNm.
TEST(CutForces, UpperColumnFromTheEquilibrium) {
  Cut_Geometry_Rec g = One_Sided(0);
  g.equilibrium = 1;
  g.e6 = 400.0;
  g.e3 = 200.0;
  g.e2 = 200.0;
  Load_Case_Rec load = Beam(0, 100, 80);
  load.c1[0] = 500e3;
  load.c1[1] = 60e6;
  load.c2[0] = 999e3;  // entered values are replaced
  Cut_Forces_Rec out{};
  const std::string list = Captured_List([&](FILE* f) { Calc_Cut_Forces_Of(&g, &load, &out, f, 1, 0, 0); });
  EXPECT_NEAR(out.N_c2, 420e3, 1e-6);
  EXPECT_NEAR(out.M_c2, -52e6, 1e-3);
  EXPECT_NEAR(out.V_c2, 0.0, 1e-9);
  EXPECT_NE(list.find(" N╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r = 420.00 kN\n"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("M╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r╬/.╬re╬\\6╬r - M╬\\d╬r - V╬\\d╬r╬/.╬re╬\\1╬r - N╬\\d╬r╬/.╬r(e╬\\6╬r-e╬\\3╬r) = -52.00 kNm\n"_cp),
            std::string::npos)
      << list;
  EXPECT_EQ(list.find("V╬\\c2╬r ╬t="_cp), std::string::npos);  // V_c2 = 0 is not printed
  EXPECT_NE(list.find(" Anschnitt Träger\n M╬\\d╬r = 100.00 kNm,  V╬\\d╬r = 80.00 kN\n"_cp), std::string::npos) << list;
  EXPECT_NE(list.find(" Anschnitt Stütze (unten)\n N╬\\c╬r = 500.00 kN,  M╬\\c╬r = 60.00 kNm\n"_cp), std::string::npos);
}

// The intermediate steps of the node mode, in order: entered values, the statics rule turned
// into the EN 1993-1-8 rule, node to face, face to design forces.
TEST(CutForces, IntermediateStepsOfTheNodeMode) {
  const Cut_Geometry_Rec g = One_Sided(1);
  const Load_Case_Rec load = Beam(-20, -150, 100);
  Cut_Forces_Rec out{};
  const std::string list = Captured_List([&](FILE* f) { Calc_Cut_Forces_Of(&g, &load, &out, f, 2, 1, 1); });
  const char* steps[] = {
      "Vorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r, ein positives Moment erzeugt ╬_unten╬r Zug\n"_cp,
      " ê Transformation nach EC3: ╬teine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n"_cp,
      "Abstände:  e╬\\1╬r = 150.0 mm,  e╬\\3╬r = 0.0 mm,  e╬\\2╬r = 0.0 mm\n"_cp,
      "Schnittgrößen im Schnittpunkt der Systemachsen (Eingabe Träger)\n N╬\\j,b,Ed╬r = -20.00 kN,  M╬\\j,b,Ed╬r = -150.00 kNm,  V╬\\j,b,Ed╬r = 100.00 kN\n"_cp,
      "Transformation Statik-KoS -> EC3-KoS\n N╬\\j,b,Ed╬r = 20.00 kN,  M╬\\j,b,Ed╬r = 150.00 kNm,  V╬\\j,b,Ed╬r = 100.00 kN\n"_cp,
      "Transformation Knotengrößen -> Anschlussgrößen\n N╬\\b,Ed╬r = 20.00 kN,  M╬\\b,Ed╬r = 135.00 kNm,  V╬\\b,Ed╬r = 100.00 kN\n"_cp,
      "Transformation Anschlussgrößen -> Bemessungsgrößen\n N╬\\d╬r = 20.00 kN,  M╬\\d╬r = 135.00 kNm,  V╬\\d╬r = 100.00 kN\n"_cp,
  };
  std::size_t at = 0;
  for (const char* step : steps) {
    const std::size_t found = list.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << "\n" << list;
    at = found;
  }
}

// Each printed distance is named under the values, and only the printed ones: the second
// beam's and the column cut's only where their values stand, e1 of a separation layer as
// what it then is.
TEST(CutForces, DistancesSayWhatTheyMeasure) {
  const std::string e1_column = "e╬\\1╬r: Stützenschwerachse bis Anschlussfläche (Anschlussseite)\n"_cp;
  const std::string e1_layer = "e╬\\1╬r: halbe Dicke der Trennschicht\n"_cp;
  const std::string e5 = "e╬\\5╬r: Stützenschwerachse bis Anschlussfläche der Gegenseite\n"_cp;
  const std::string e6 = "e╬\\6╬r: Abstand des unteren und des oberen Stützenschnitts\n"_cp;
  const std::string e4_haunch = "e╬\\4╬r: Anschnitt Voute-Träger ab Anschlussfläche\n"_cp;
  const std::string e4_splice = "e╬\\4╬r: Stirnblechstoß im Träger ab Anschlussfläche\n"_cp;
  struct Case {
    int two_sided, variant_frame, haunch_cut, splice_in_beam, half_layer;
    std::vector<std::string> shown, not_shown;
  } cases[] = {
      {0, 0, 0, 0, 0, {e1_column}, {e1_layer, e5, e6, e4_haunch}},
      {0, 1, 1, 0, 0, {e1_column, e6, e4_haunch}, {e5, e4_splice}},
      {1, 1, 1, 0, 0, {e1_column, e5, e4_haunch}, {e6}},
      {1, 1, 0, 0, 0, {e5, e6}, {e4_haunch}},
      {0, 0, 1, 1, 0, {e4_splice}, {e4_haunch}},
      {0, 0, 0, 0, 1, {e1_layer}, {e1_column}},
  };
  for (const Case& c : cases) {
    Cut_Geometry_Rec g = One_Sided(0);
    g.two_sided = c.two_sided;
    g.variant_frame = c.variant_frame;
    g.haunch_cut = c.haunch_cut;
    g.splice_in_beam = c.splice_in_beam;
    g.e1_half_layer = c.half_layer;
    const Load_Case_Rec load = Beam(0, 10, 10);
    Cut_Forces_Rec out{};
    const std::string list = Captured_List([&](FILE* f) { Calc_Cut_Forces_Of(&g, &load, &out, f, 1, 1, 0); });
    for (const auto& text : c.shown) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    for (const auto& text : c.not_shown) EXPECT_EQ(list.find(text), std::string::npos) << text << "\n" << list;
  }
}

// An entered V_c2 survives the equilibrium only outside the frame variants.
TEST(CutForces, EnteredUpperShearAndTheFrameVariant) {
  for (int variant : {0, 1}) {
    Cut_Geometry_Rec g = One_Sided(0);
    g.equilibrium = 1;
    g.variant_frame = variant;
    Load_Case_Rec load = Beam(30, 100, 80);
    load.c1[2] = 10e3;
    load.c2[2] = 7e3;
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    // Computed: V_c2 = N_d - V_c - N_d2 = 30 - 10 = 20 kN.
    EXPECT_NEAR(out.V_c2, variant ? 20e3 : 7e3, 1e-6) << variant;
  }
}

// A frame corner of sub-kind 3 computes the lower column from the beam alone:
// N_c = V_d, V_c = N_d, M_c = M_d + e1·V_d - e3·N_d (150 + 0.2·50 - 0.1·20 = 158 kNm).
TEST(CutForces, FrameCornerLowerColumn) {
  Cut_Geometry_Rec g = One_Sided(0);
  g.kind = 2;
  g.sub_kind = 3;
  g.e1 = 200.0;
  g.e3 = 100.0;
  Load_Case_Rec load = Beam(20, 150, 50);
  load.c1[0] = 7e5;  // ignored
  Cut_Forces_Rec out{};
  Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
  EXPECT_NEAR(out.N_c, 50e3, 1e-6);
  EXPECT_NEAR(out.V_c, 20e3, 1e-6);
  EXPECT_NEAR(out.M_c, 158e6, 1e-3);
}

// Haunch end, mode 2: N_v,d and V_v,d rotate by α_b; M_v,d = M_d + (N_d·tan α - V_d)·e4.
TEST(CutForces, HaunchEnd) {
  Cut_Geometry_Rec g = One_Sided(2);
  g.haunch_cut = 1;
  g.alpha_b = 10.0 / 57.29577951308232;
  g.e4 = 500.0;
  const Load_Case_Rec load = Beam(30, 100, 60);
  Cut_Forces_Rec out{};
  Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
  EXPECT_NEAR(out.N_d, 30e3, 1e-9);
  EXPECT_NEAR(out.N_v_d, (std::sin(g.alpha_b) * 60 + std::cos(g.alpha_b) * 30) * 1e3, 1e-6);
  EXPECT_NEAR(out.V_v_d, (std::cos(g.alpha_b) * 60 - std::sin(g.alpha_b) * 30) * 1e3, 1e-6);
  EXPECT_NEAR(out.M_v_d, 100e6 - 60e3 * 500.0, 1e-3);  // 70 kNm
}

TEST(CutForces, ForceLineBreaksAfterAMemberOfTwoValues) {
  const Force_Line_Member members[3] = {{"d", 1e3, 2e6, 0.0}, {"c", 0.0, 0.0, 5e3}, {"c2", 0.0005, 0.0, 0.0}};
  const std::string list = Captured_List([&](FILE* f) { Print_Force_Line(f, members, 3); });
  EXPECT_NE(list.find(" N╬\\d╬r = 1.00 kN,  M╬\\d╬r = 2.00 kNm\n V╬\\c╬r = 5.00 kN\n"_cp), std::string::npos) << list;
}

// The distances of a one-sided end-plate joint: column 300 mm deep with its centroid at
// 150 mm, lower and upper cut 400 mm apart (d_st), u = 50 mm, a straight beam whose system line
// lies h_e = z_s = 200 mm below its top: e1 = 150, e3 = u + d_st - h_e = 250, e2 = e3.
// Left side: e3 less the top-edge offset (30 mm) = 220.
TEST(CutForces, DistancesOfTheJoint) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  Joint_Geometry_Rec& g = joint.geometry;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  g.column.h = 300.0;
  g.column.z_s = 150.0;
  g.d_st_c = 400.0;
  g.u_st_c = 50.0;
  g.top_edge_offset = 30.0;
  for (Joint_Side_Rec& s : g.sides) {
    s.connection_kind = Connection_End_Plate;
    s.end_plate.t = 20.0;
    s.beam.profile.h = 400.0;
    s.beam.profile.z_s = 200.0;
  }
  Cut_Geometry_Rec c{};
  Get_Cut_Geometry(&joint, 0, 0, &c);
  EXPECT_EQ(c.e1, 150.0);
  EXPECT_EQ(c.e5, 150.0);
  EXPECT_EQ(c.e6, 400.0);
  EXPECT_NEAR(c.e3, 250.0, 1e-9);
  EXPECT_NEAR(c.e2, 250.0, 1e-9);
  EXPECT_EQ(c.haunch_cut, 0);
  g.side = Joint_Side_Left;
  Get_Cut_Geometry(&joint, 1, 0, &c);
  EXPECT_NEAR(c.e3, 220.0, 1e-9);
  // Mode 1 loads of the left beam become the right model's beam (shear sign reversed, then
  // the statics rule): N_b2 = 10 kN, M_b2 = 50 kNm, V_b2 = 20 kN → N_d = -10, V_d = -20 kN,
  // M_d = -50 - 0.15·(-20) = -47 kNm.
  Alloc_Load_Set(&joint.load_set, 1, Load_Mode_Node);
  joint.load_set.node_cases[0].b2[0] = 10e3;
  joint.load_set.node_cases[0].b2[1] = 50e6;
  joint.load_set.node_cases[0].b2[2] = 20e3;
  Joint_Cut_Forces = Cut_Forces_Rec{};
  Calc_Cut_Forces(&joint, 0, 1, nullptr, 0, 0, 0, 0);
  EXPECT_NEAR(Joint_Cut_Forces.N_d, -10e3, 1e-6);
  EXPECT_NEAR(Joint_Cut_Forces.V_d, -20e3, 1e-6);
  EXPECT_NEAR(Joint_Cut_Forces.M_d, -47e6, 1e-3);
  Free_Joint_Record(&joint);
}

}  // namespace

namespace {

// Node forces of a haunched beam referred to its unhaunched axis (level, α_b = 0), moved to the
// system line of mean slope α = 30°: z' = 50 mm at the beam's end, e1 = 150 mm, end plate
// t_p = 20 mm, so the axes lie dz = 50 + 170·tan 30° = 148.15 mm apart at the column's axis.
// N and V turn by δ = 30°, and the force moves by its horizontal component H:
//   N = -100, V = 0:  N' = -86.603, V' = -50, H = -100,  M' = -120 + 100·0.14815 = -105.185
//   N = 60, V = 40:   N' = 31.962,  V' = 64.641, H = 60,  M' = -90 - 60·0.14815 = -98.889
// (statics; the EN 1993-1-8 node moments are 105.185 and 98.889 kNm). The horizontal force
// stays horizontal at the vertical column face: N_d = -N (statics tension), V_d = V.
// The old shift moved H as cos 2α·N (50 kN) and left out t_p·tan α: -113.17 kNm.
Cut_Geometry_Rec Haunched_Level_Beam() {
  Cut_Geometry_Rec g = One_Sided(1);
  g.kind = 2;
  g.sub_kind = 1;
  g.alpha = 30.0 / 57.29577951308232;
  g.alpha2 = -g.alpha;
  g.axis_shift = 1;
  g.t_p = 20.0;
  g.z_prime = 50.0;
  return g;
}

TEST(CutForcesAxisShift, AForceMovesByItsHorizontalComponent) {
  struct Case {
    double N, M, V;            // entered at the unhaunched axis' node, statics
    double M_j, N_d, V_d;      // expected: node moment (EN 1993-1-8), design forces
  } cases[] = {{-100, -120, 0, 105.185, 100, 0}, {60, -90, 40, 98.889, -60, 40}};
  for (const Case& c : cases) {
    const Cut_Geometry_Rec g = Haunched_Level_Beam();
    const Load_Case_Rec load = Beam(c.N, c.M, c.V);
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    EXPECT_NEAR(out.M_b_0, c.M_j * 1e6, 2e3) << c.N;
    EXPECT_NEAR(out.N_d, c.N_d * 1e3, 1e-3) << c.N;
    EXPECT_NEAR(out.V_d, c.V_d * 1e3, 1e-3) << c.N;
  }
}

// A two-sided joint computed for its unhaunched left side: the right beam, haunched and entered
// at its unhaunched axis, is shifted with its own geometry all the same (N 60, M -90, V 40 as
// above): the left model's second beam has N_d2 = -60, V_d2 = 40 kN and the node moment
// 98.889 kNm. Unshifted it was turned by 30° from the wrong axis: N_d2 = -cos 30°·60 - 0.5·40
// = -71.96 kN.
TEST(CutForcesAxisShift, TheOtherHaunchedBeamOfATwoSidedJoint) {
  Cut_Geometry_Rec g = One_Sided(1);
  g.two_sided = 1;
  g.side = 1;
  g.alpha2 = 30.0 / 57.29577951308232;
  g.axis_shift2 = 1;
  g.t_p2 = 20.0;
  g.z2_prime = 50.0;
  const Load_Case_Rec load = Beam(60, -90, 40);
  Cut_Forces_Rec out{};
  Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
  EXPECT_NEAR(out.N_d2, -60e3, 1e-3);
  EXPECT_NEAR(out.V_d2, 40e3, 1e-3);
  EXPECT_NEAR(out.M_b2_0, 98.889e6, 2e3);
}

}  // namespace

namespace {

// Mode 1, two-sided: the right beam level, the left one at 15°. The left beam's node lies
// e5/cos 15° along its own system line from its face: M_b2 = 90 kNm, V_b2 = 100 kN (EN 1993-1-8)
// give M_d2 = 90 - 0.15·100/0.96593 = 74.47 kNm (with the right side's slope 75.00).
TEST(CutForcesTwoSided, TheSecondBeamMovesAlongItsOwnSystemLine) {
  Cut_Geometry_Rec g = One_Sided(1);
  g.two_sided = 1;
  g.alpha2 = 15.0 / 57.29577951308232;
  Load_Case_Rec load{};
  load.b2[1] = -90e6;   // statics
  load.b2[2] = -100e3;  // statics: the second beam's shear turns
  Cut_Forces_Rec out{};
  Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
  EXPECT_NEAR(out.M_d2, 74.471e6, 2e3);
}

// The column's cuts are moved from one node in both sides' models. The right beam's system line
// meets the column's axis 230 mm above the lower cut, the left one's 200 mm (30 mm apart); the
// upper cut lies e6 = 500 mm above the lower one. Entered (statics) lower column M 60, V 50,
// upper column M 30, V 40: in the EN 1993-1-8 rule M_c = -60, V_c = -50, M_c2 = -30, V_c2 = 40,
//   lower cut: M_c = -60 + 0.23·50 = -48.5 kNm,  upper cut: M_c2 = -30 - (0.5 - 0.23)·40 = -40.8 kNm;
// the left side's model holds the same with moments and shears turned (mirrored). Before, each
// model moved its lower cut from its own node and the upper one from the other's: -42.0 and 50.0.
TEST(CutForcesTwoSided, BothSidesMoveTheColumnFromOneNode) {
  for (int side : {0, 1}) {
    Cut_Geometry_Rec g = One_Sided(1);
    g.two_sided = 1;
    g.side = side;
    g.e6 = 500.0;
    g.e2 = side == 0 ? 230.0 : 200.0;
    g.e2p = side == 0 ? 200.0 : 230.0;
    Load_Case_Rec load{};
    load.c1[1] = 60e6;
    load.c1[2] = 50e3;
    load.c2[1] = 30e6;
    load.c2[2] = 40e3;
    Cut_Forces_Rec out{};
    Calc_Cut_Forces_Of(&g, &load, &out, nullptr, 0, 0, 0);
    const double sign = side == 0 ? 1.0 : -1.0;
    EXPECT_NEAR(out.M_c, sign * -48.5e6, 1e-3) << side;
    EXPECT_NEAR(out.M_c2, sign * -40.8e6, 1e-3) << side;
  }
}

}  // namespace
