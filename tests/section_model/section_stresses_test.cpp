// Stress points of the built section, classification parts and section stresses.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_model/section_stresses.h"
#include "section_shapes.h"

namespace {

void Build_I(int outline) {
  DWQB_Outline_Mode_Switch = outline;
  Enter_I(20, 30, 1.5, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  Clear_Section_Stress_Points();
  ASSERT_EQ(Make_DWQB_Compact_Copy(), 0);
  ASSERT_EQ(Make_DWQB_Stress_Points(), 0);
  ASSERT_EQ(Fill_DWQB_Classification_Parts(), 0);
  DWQB_Outline_Mode_Switch = 0;
}

const Section_Stress_Point_Rec& Point(int i) { return Section_Stress_Point_Table.point[i]; }

}  // namespace

TEST(StressPoints, OrderOfThePointsOfABuiltI) {
  // Line model: 33 points per line, station k at ξ = −1 + 0.2k, each with the axis point, the
  // + face point and the − face point. Line 1 runs from (−10, 15) to (0, 15) with t = 1.5.
  Build_I(0);
  const Section_Stress_Point_Table_Rec& T = Section_Stress_Point_Table;
  EXPECT_EQ(T.n_lines, 5);
  EXPECT_EQ(T.n_stations, 55);
  EXPECT_EQ(T.n_points, 165);
  EXPECT_NEAR(Point(0).y, -10, 1e-6);
  EXPECT_NEAR(Point(0).z, 15, 1e-6);
  EXPECT_NEAR(Point(1).z, 15.75, 1e-6);   // + face: left of the direction +y
  EXPECT_NEAR(Point(2).z, 14.25, 1e-6);
  EXPECT_NEAR(Point(3).y, -9, 1e-6);      // station 1
  EXPECT_NEAR(Point(30).y, 0, 1e-6);      // station 10, the end node
  EXPECT_NEAR(Point(33).y, 0, 1e-6);      // line 2 starts at the web
  // Web (line 5, index 4) from (0, 15) to (0, −15): its + face lies at y = −0.5... left of −z is +y.
  EXPECT_NEAR(Point(4 * 33 + 1).y, 0.5, 1e-6);
  EXPECT_NEAR(Point(4 * 33 + 15).z, 0.0, 1e-6);  // station 5 is the middle of the web
  // Unit stresses: 1/A, ζ/I_1 (I_1 = 15750 of the thin lines), shear at the neutral axis.
  EXPECT_NEAR(Point(1).f_N, 1.0 / 90, 1e-12);
  EXPECT_NEAR(Point(1).f_My, 15.75 / 15750, 1e-9);
  EXPECT_NEAR(std::fabs(Point(4 * 33 + 15).f_Vz), 562.5 / 15750, 1e-9);
  // Open torsion: ± t/I_T on the faces, 0 on the axis.
  EXPECT_NEAR(Point(4 * 33 + 15).f_T, 0.0, 1e-12);
  EXPECT_NEAR(Point(4 * 33 + 16).f_T, -1.0 / 55, 1e-12);
  EXPECT_NEAR(Point(4 * 33 + 17).f_T, 1.0 / 55, 1e-12);
  // Warping: σ per unit B is ω/I_ω, ω = ∓150 at the flange tips.
  EXPECT_NEAR(std::fabs(Point(0).f_B), 150.0 / 450000, 1e-9);

  // Outline mode: the face points lie on the outline; the web's face at station 0 stops at the
  // flange face (z = 14.25), not at the node.
  Build_I(1);
  EXPECT_EQ(T.n_points, 165);
  EXPECT_NEAR(Point(4 * 33 + 1).y, 0.5, 1e-6);
  EXPECT_NEAR(Point(4 * 33 + 1).z, 14.25, 1e-6);
  EXPECT_NEAR(Point(1).f_My, 15.75 / 15440.34375, 1e-9);
}

TEST(StressPoints, ClassificationParts) {
  // Flange outstands free at their tips, the web internal; c/t from the chain lengths.
  Build_I(0);
  const Section_Part_Table_Rec& P = Section_Part_Table;
  EXPECT_EQ(P.n_parts, 5);
  EXPECT_EQ(P.part[0].kind, 0);   // line 1 free at its start (the tip)
  EXPECT_NEAR(P.part[0].c_t, 10 / 1.5, 1e-12);
  EXPECT_EQ(P.part[0].start_point, 0);
  EXPECT_EQ(P.part[0].end_point, 30);
  EXPECT_EQ(P.part[1].kind, 1);   // line 2 free at its end
  EXPECT_EQ(P.part[4].kind, 2);
  EXPECT_NEAR(P.part[4].c_t, 30.0, 1e-12);
  // A plate free at both ends is no part.
  DWQB_Outline_Mode_Switch = 0;
  Enter_Plate(10, 1);
  DWQB_Model.options = DWQB_OPT_EXACT_STRIPS;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  Make_DWQB_Compact_Copy();
  ASSERT_EQ(Fill_DWQB_Classification_Parts(), 0);
  EXPECT_EQ(Section_Part_Table.part[0].kind, -2);
  // A compact copy that names a line no longer in the model.
  Reset_DWQB_Section();
  EXPECT_EQ(Fill_DWQB_Classification_Parts(), 0);  // nothing in the compact copy
  DWQB_Model.compact.n_lines = 1;
  DWQB_Model.compact.line_number[0] = 5;
  EXPECT_EQ(Fill_DWQB_Classification_Parts(), 11);
  EXPECT_EQ(Make_DWQB_Stress_Points(), 10);
  DWQB_Model.compact.n_lines = 0;
}

TEST(SectionStresses, ForcesAndExtremes) {
  Build_I(0);
  Section_Force_Mode = 1;
  // M_y = 1000 kNcm: σ = M ζ/I_y, largest on the top face z = 15.75; the first of the equal
  // points (line 1, station 0, + face) is reported.
  Calc_Section_Stresses_For_Forces(0, 0, 0, 0, 1000, 0, 0, 0);
  const Section_Stress_Point_Table_Rec& T = Section_Stress_Point_Table;
  EXPECT_NEAR(T.max[0], 1000 * 15.75 / 15750, 1e-9);
  EXPECT_EQ(T.i_max[0], 1);
  EXPECT_NEAR(T.min[0], -1000 * 15.75 / 15750, 1e-9);
  EXPECT_NEAR(T.gov[0], 1000 * 15.75 / 15750, 1e-9);
  EXPECT_EQ(T.i_gov[0], 1);
  EXPECT_NEAR(T.max[2], T.gov[0], 1e-12);
  // Force mode 0 and modes above 7: no stresses.
  for (int mode : {0, 8}) {
    Section_Force_Mode = mode;
    Calc_Section_Stresses_For_Forces(5, 1, 2, 3, 1000, 50, 1, 1);
    EXPECT_EQ(T.max[0], 0.0);
    EXPECT_EQ(T.max[2], 0.0);
  }
  // Mode 7 takes the resultants: M_y' = √(600² + 800²) = 1000.
  Section_Force_Mode = 7;
  Calc_Section_Stresses_For_Forces(0, 0, 0, 0, 600, 800, 0, 0);
  EXPECT_NEAR(T.max[0], 1000 * 15.75 / 15750, 1e-9);
  // Mode 4 on a section with α = 0 leaves the forces unchanged.
  Section_Force_Mode = 4;
  Calc_Section_Stresses_For_Forces(0, 0, 0, 0, 1000, 0, 0, 0);
  EXPECT_NEAR(T.max[0], 1000 * 15.75 / 15750, 1e-9);
  // Without warping torque: T_ω has no effect.
  Section_Force_Mode = 1;
  Calc_Section_Stresses_Without_Warping_Torque(0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(T.max[1], 0.0);
}

TEST(SectionStresses, PartEndStresses) {
  Build_I(0);
  Section_Force_Mode = 1;
  Calc_Section_Stresses_For_Forces(0, 0, 0, 0, 1000, 0, 0, 0);
  double ct, sa, se;
  // The top flange outstand is in uniform tension: 10·σ (N/mm²) at both ends of the axis.
  EXPECT_EQ(Get_Section_Part_End_Stresses(0, &ct, &sa, &se), 0);
  EXPECT_NEAR(sa, 10 * 1000 * 15 / 15750.0, 1e-9);
  EXPECT_NEAR(se, sa, 1e-12);
  EXPECT_NEAR(ct, 10 / 1.5, 1e-12);
  // The web: tension at its top, compression at its bottom; shares 0.25 and 0 move only the
  // start stress a quarter of the way to the end stress.
  Section_Part_Table.part[4].share_l = 0.25;
  EXPECT_EQ(Get_Section_Part_End_Stresses(4, &ct, &sa, &se), 2);
  const double s0 = 10 * 1000 * 15 / 15750.0;
  EXPECT_NEAR(sa, s0 * 0.75 - s0 * 0.25, 1e-9);
  EXPECT_NEAR(se, -s0, 1e-9);
  EXPECT_EQ(Get_Section_Part_End_Stresses(5, &ct, &sa, &se), -2);  // index = part count
  EXPECT_EQ(sa, 0.0);
  EXPECT_EQ(Get_Section_Part_End_Stresses(-1, nullptr, nullptr, nullptr), -2);
  // c/t below 1 is given as 1.
  Section_Part_Table.part[4].c_t = 0.5;
  Get_Section_Part_End_Stresses(4, &ct, nullptr, nullptr);
  EXPECT_EQ(ct, 1.0);
}

TEST(SectionStresses, MovingAndTransformingForces) {
  // A force set moved to the section axes and back is unchanged.
  const double f0[8] = {100, 3, -4, 7, 250, -120, 11, 900};
  double f[8];
  for (int i = 0; i < 8; ++i) f[i] = f0[i];
  Move_Section_Forces_To_Axes(1, 2, 5, 0.3, 4, -1, 6, 2.5, f);
  EXPECT_NE(f[4], f0[4]);
  Move_Section_Forces_From_Axes(1, 2, 5, 0.3, 4, -1, 6, 2.5, f);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], f0[i], 1e-9) << i;
  // N at the reference point 3 cm above the centroid: M_y grows by 3 N.
  for (int i = 0; i < 8; ++i) f[i] = 0;
  f[0] = 10;
  Move_Section_Forces_To_Axes(0, 3, 0, 0, 0, 0, 0, 0, f);
  EXPECT_DOUBLE_EQ(f[4], 30);
  // Resultant shear (mode 5): V_z' = √(3² + 4²), T' = |T|.
  double g[8] = {0, 3, -4, -7, 1, 1, 0, 0};
  Transform_Section_Forces(g, 0.0, 5);
  EXPECT_DOUBLE_EQ(g[1], 0.0);
  EXPECT_DOUBLE_EQ(g[2], 5.0);
  EXPECT_DOUBLE_EQ(g[3], 7.0);
  // Mode 2 turns by θ: (M_y, M_z) = (1, 0) turned by 90° gives (0, −1).
  double h[8] = {0, 0, 0, 0, 1, 0, 0, 0};
  Transform_Section_Forces(h, M_PI / 2, 2);
  EXPECT_NEAR(h[4], 0.0, 1e-12);
  EXPECT_NEAR(h[5], -1.0, 1e-12);
  double z[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  Transform_Section_Forces(z, 0.0, 0);
  for (double v : z) EXPECT_EQ(v, 0.0);
}
