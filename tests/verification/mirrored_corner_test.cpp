// A frame corner whose beam carries a negative moment is computed on a model with the beam
// turned upside down; its column is not turned, and the checks of the column and of the web
// panel see the joint as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "batch_run.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

// The stiffened frame corner of the examples (application 154, the column ending at the beam,
// the beam's upper flange running on over the column head) made of an HE 300 B column and an
// IPE 300 beam welded to it, S235; two combinations at the node (kN, kNm, statics signs): the
// one typed and its negative. The beam's face lies e_1 = h_c/2 = 150 mm from the node:
// M_d = −M − 0.15·V, V_d = V, N_d = −N; the column below carries N_c = V (compression),
// M_c = −M.
struct Turned_Corner {
  Batch_Run run;
  Joint_Rec joint{};
  std::string list;

  Turned_Corner(bool stiffeners, double N, double M, double V, int buckling = 0) {
    setenv("JX_APPLICATION_NUMBER", "154", 1);
    EXPECT_EQ(Build_Example_Joint("stiffened_corner", &joint, 0, 0), 0);
    Joint_Geometry_Rec& g = joint.geometry;
    if (buckling == 0) {
      Set_Library_Profile(&g.column, Profile_Class_I, "HE300B");
      for (Joint_Side_Rec& s : g.sides) Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE300");
      g.column_stiffener.t = 12.0;
    }
    g.column_stiffeners = stiffeners ? 1 : 0;
    joint.plate_buckling = buckling > 0 ? 1 : 0;
    joint.buckling_method = buckling;
    joint.elastic_shear_panel_check = stiffeners ? 1 : 0;
    joint.print_options.intermediate_results = 1;
    for (int k = 0; k < 2; ++k) {
      const double f = k == 0 ? 1.0 : -1.0;
      Load_Case_Rec& lc = joint.load_set.node_cases[k];
      lc.b[0] = f * N * 1e3;
      lc.b[1] = f * M * 1e6;
      lc.b[2] = f * V * 1e3;
    }
    Update_Steel_Grade_Thickness(&joint);
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  }
  ~Turned_Corner() { Free_Joint_Record(&joint); }
};

// The three values of the printed σ_com,Ed lines in the order of the list.
std::vector<double> Column_Web_Stresses(const std::string& list) {
  std::vector<double> v;
  const std::string key = "Längsdruckspannung im Stützensteg"_cp;
  for (std::size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
    const std::size_t eq = list.find(" = ", list.find("W╬\\w,c╬r"_cp, at));
    double a = 0, b = 0, s = 0;
    if (std::sscanf(list.c_str() + eq, " = %lf + %lf = %lf", &a, &b, &s) == 3) v.push_back(s);
  }
  return v;
}

// The column web in compression (EN 1993-1-8 6.2.6.2(2)) with N = 0, M = +350 kNm,
// V = +600 kN: M_d = −350 − 90 = −440 kNm (the turned model), the column in 600 kN
// compression with |M_c| = 350 kNm. HE 300 B: A = 2·300·19 + 262·11 + (4 − π)·27² =
// 14 908 mm², I_y = 25 166 cm⁴, the web's straight part d_w = 300 − 2·19 − 2·27 = 208:
// σ_com,Ed = 600e3/14 908 + 350e6·104/25 166e4 = 40.25 + 144.64 = 184.89 N/mm² in both
// combinations (the negative one is a column in tension: 144.64 − 40.25 = 104.39); a turned
// column gave 104.39 for the first.
TEST(MirroredFrameCorner, ColumnWebKeepsTheColumnsCompression) {
  Turned_Corner c(false, 0.0, 350.0, 600.0);
  EXPECT_NE(c.list.find("Träger wird gespiegelt"_cp), std::string::npos);
  const std::vector<double> sigma = Column_Web_Stresses(c.list);
  ASSERT_GE(sigma.size(), 2u) << c.list;
  EXPECT_NEAR(sigma.front(), 184.89, 0.1);
  EXPECT_NEAR(sigma.back(), 104.39, 0.1);
}

// The column web as an ideal shear panel with N = −100 kN (the beam in compression),
// M = +100 kNm, V = −100 kN: M_d = −100 + 15 = −85 kNm (the turned model), V_d = −100 kN,
// N_d = +100 kN. The panel between the head plate (the beam's flange, 10.7), the 12 mm
// stiffener pair and the column flanges: l_r = l_l = z = 300 − 10.7 = 289.3,
// l_t = l_b = 300 − 19 = 281. At the beam's face M_4 = −(M_d + V_d·t_fc/2) = 85 + 0.95 =
// 85.95 kNm, N_4 = −N_d = −100 kN: the upper flange's force F_t4 = N_4/2 − M_4/l_r =
// −50 − 297.10 = −347.10 kN. The panel's upper left corner is free, so the one shear flow is
// q = 347.10/281 = 1.2352 kN/mm on all four edges: T_t = T_b = 347.10 kN, T_l = T_r =
// 1.2352·289.3 = 357.35 kN; τ_t = 347.10e3/(262·11) = 120.44, τ_l = 357.35e3/((289.3 −
// (10.7 + 12)/2)·11) = 116.88 N/mm²; τ_Rd = 235/√3 = 135.68 → U_sw = 0.888, and the same for
// the negative combination, which is not turned.
TEST(MirroredFrameCorner, ShearPanelCarriesOneShearFlow) {
  Turned_Corner c(true, -100.0, 100.0, -100.0);
  ASSERT_NE(c.joint.page_results, nullptr);
  EXPECT_NE(c.list.find("Träger wird gespiegelt"_cp), std::string::npos);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(c.joint.page_results[k].side[0].u_sw, 120.44 / 135.68, 0.001) << k;
}

// The column web's buckling check by reduced stresses (EN 1993-1-5 10) in the examples' own
// corner (welded column I 500 × 300 × 9 × 7, A = 8774 mm², IPE 400, the panel between the
// tension plate and the 20 mm stiffener a = 386.5 − (13.5 + 20)/2 = 369.75) with M = 0 and
// V = +400 kN: M_d = −0.25·400 = −100 kNm (the turned model), the column in 400 kN
// compression: σ = 400e3/8774 = 45.59 N/mm² over the straight web b = 482 − 2·4√2 = 470.69
// (class 4 in compression: 67.2 > 42ε). ψ = 1, k_σ = 4, σ_E = 189 800·(7/470.69)² = 41.98,
// σ_cr = 167.92; λ̄_p = √(235/167.92) = 1.1830 > 0.673: ρ = (1.1830 − 0.22)/1.1830² = 0.6882;
// σ_Rd = 0.6882·235/1.10 = 147.01 → U = 45.59/147.01 = 0.310. The column in tension (the
// negative combination) has no buckling to check; the turned column gave the first one none.
TEST(MirroredFrameCorner, WebBucklingTakesTheColumnsCompression) {
  Turned_Corner c(true, 0.0, 0.0, 400.0, 2);
  ASSERT_NE(c.joint.page_results, nullptr);
  EXPECT_NE(c.list.find("Träger wird gespiegelt"_cp), std::string::npos);
  EXPECT_NEAR(c.joint.page_results[0].side[0].u_sc, 0.310, 0.001);
  EXPECT_EQ(c.joint.page_results[1].side[0].u_sc, 0.0);
}

}  // namespace
