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
    EXPECT_NEAR(out.M_b_0, (c.mode == 1 || c.mode == 4 ? -c.M : c.M) * 1e6, 1e-3);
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
