// A frame corner whose beam carries a negative moment is computed on a model with the beam
// turned upside down; its column is not turned, and the checks of the column and of the web
// panel see the joint as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "batch_run.h"
#include "example_input.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint_properties.h"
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
  German_Annex annex;  // γM1 1.10 of the examples' lists
  Joint_Rec joint{};
  std::string list;

  // With a left beam (N2, M2, V2 at the node) the corner is two-sided.
  Turned_Corner(bool stiffeners, double N, double M, double V, int buckling = 0, const char* column = "HE300B",
                const char* beam = "IPE300", const double* left = nullptr) {
    setenv("JX_APPLICATION_NUMBER", "154", 1);
    EXPECT_EQ(Build_Example_Joint("stiffened_corner", &joint, 0, 0), 0);
    Joint_Geometry_Rec& g = joint.geometry;
    if (buckling == 0) {
      Set_Library_Profile(&g.column, Profile_Class_I, column);
      for (Joint_Side_Rec& s : g.sides) Set_Library_Profile(&s.beam.profile, Profile_Class_I, beam);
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
      if (left != nullptr) {
        lc.b2[0] = f * left[0] * 1e3;
        lc.b2[1] = f * left[1] * 1e6;
        lc.b2[2] = f * left[2] * 1e3;
      }
    }
    if (left != nullptr) g.side = Joint_Side_Both;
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

// A corner of other sections on the same example: the column, the beam and the stiffener
// plates as given, two combinations at the node (the one typed and its negative).
struct Corner_Of {
  Batch_Run run;
  German_Annex annex;
  Joint_Rec joint{};
  std::string list;

  Corner_Of(const char* column, const char* beam, bool diagonal, double N, double M, double V) {
    setenv("JX_APPLICATION_NUMBER", "154", 1);
    EXPECT_EQ(Build_Example_Joint("stiffened_corner", &joint, 0, 0), 0);
    Joint_Geometry_Rec& g = joint.geometry;
    Set_Library_Profile(&g.column, Profile_Class_I, column);
    for (Joint_Side_Rec& s : g.sides) Set_Library_Profile(&s.beam.profile, Profile_Class_I, beam);
    if (diagonal) {
      g.column_stiffeners = 2;
      g.diagonal_stiffeners = 1;
      g.column_stiffener.t = 15.0;
      g.diagonal_stiffener = g.column_stiffener;
      g.a_st_f_c = 5.0, g.a_st_w_c = 3.0, g.a_k_f = 6.0, g.a_k_w = 4.0;
    }
    joint.plate_buckling = 0;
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
  ~Corner_Of() { Free_Joint_Record(&joint); }

  // The list of combination k (0 or 1).
  std::string Combination(int k) const {
    const std::size_t first = list.find("Lk 2: ");
    const std::size_t second = list.find("Lk 2: ", first + 1);
    const std::size_t start = list.find("Lk 1: ", list.find("Lk 1: ") + 1);
    return k == 0 ? list.substr(start, second - start) : list.substr(second);
  }
};

// HE 200 B column (h 200, t_f 15, t_w 9, r 18), HE 500 A beam (t_f 23, b 300), S235, M = +100,
// V = +100: M_d = −100 − 0.1·100 = −110 kNm, the turned model's compression side is the tension
// plate over the column head. Pressed into the head it bears between the column's flanges:
// l_R = 200 − 2·15 = 170, l_1 = l_R − 2·1.5·r = 116 (not 200 − 15 = 185 and 131), and its
// section at the web V_Rd = 116·23·235/√3 = 361.99 kN (not 408.8) for F = 0.5·233.94·(200 −
// 36 − 9)/200 = 90.65 kN, N_R,c = (110e6 − 100e3·7.5)/467 = 233.94 kN.
TEST(MirroredFrameCorner, TensionPlateInCompressionBearsBetweenTheColumnFlanges) {
  Corner_Of c("HE200B", "HE500A", false, 0.0, 100.0, 100.0);
  const std::string turned = c.Combination(0);
  ASSERT_NE(turned.find("Träger wird gespiegelt"_cp), std::string::npos);
  EXPECT_NE(turned.find("l╬\\R╬r = l╬\\st╬r = 170.0 mm,  l╬\\1╬r = l╬\\R╬r-2╬/.╬rr╬\\R╬r = 116.0 mm,  e╬\\H╬r = l╬\\R╬r = 170.0 mm,  t╬\\R╬r = 23.0 mm"_cp),
            std::string::npos)
      << turned;
  EXPECT_NE(turned.find("= 361.99 kN"), std::string::npos);
  EXPECT_EQ(turned.find("= 408.8"), std::string::npos);
}

// HE 400 B column (h 400, t_f 24: z_c = 376, z_cu = 188) with transverse and diagonal
// stiffeners (15 mm; welds 5 and 3, the tension plate's 6 and 4), IPE 500 beam (z = 484,
// z_bo = z_bu = 242), S235, N = −50 kN, M = +200 kNm, V = +100 kN: M_d = −200 − 0.2·100 =
// −220 kNm (the turned model: M_d = 220, V_d = −100, N_d = 50), the column in 100 kN
// compression with M_c = −(200 + 50·0.242) = −212.1 kNm. The model's compression flange
// N_R,c = (50·0.242 + 220 − 100·0.012)/0.484 = 477.07 kN; the column flange
// N_c,l,t = −100·188/376 − 212.1/0.376 = −614.10 kN. The diagonal (α_d = 53.11° of the data
// check) carries what the joint under the opposite forces gives, negated:
// N_R,dg = −(477.07·cos α_d + 614.10·sin α_d) = −(286.33 + 491.20) = −777.5 kN, and +777.5 kN
// in the negative combination (a turned column gave −204.9). Its welds are the stiffeners'
// 5 and 3 in both.
TEST(MirroredFrameCorner, DiagonalStiffenerCarriesTheOppositeOfTheOppositeForces) {
  Corner_Of c("HE400B", "IPE500", true, -50.0, 200.0, 100.0);
  for (int k = 0; k < 2; ++k) {
    const std::string part = c.Combination(k);
    const std::size_t at = part.find("F╬\\d,Ed╬r = N╬\\R,dg╬r = "_cp);
    ASSERT_NE(at, std::string::npos) << k;
    double F = 0.0;
    ASSERT_EQ(std::sscanf(part.c_str() + at + std::string("F╬\\d,Ed╬r = N╬\\R,dg╬r = "_cp).size(), "%lf", &F), 1);
    EXPECT_NEAR(F, k == 0 ? -777.5 : 777.5, 0.5) << k;
    const std::size_t w1 = part.find("Kehlnaht mit a = ", at), w2 = part.find("Kehlnaht mit a = ", w1 + 1);
    ASSERT_NE(w2, std::string::npos) << k;
    EXPECT_EQ(part.substr(w1 + 17, 3), "5.0") << k;
    EXPECT_EQ(part.substr(w2 + 17, 3), "3.0") << k;
  }
}

// Seeded random corners, each with a combination and its negative: exactly one of the two is
// computed on the turned model. The column below a corner carries the beam's shear as its
// normal force (N_c = V, compression positive), turned or not; and an ideal shear panel,
// linear in its loads, carries under the negative forces the negative shear flow, so both
// combinations load the web alike (the same U_sw); so does a corner with a beam on either side.
TEST(MirroredFrameCorner, RandomCornersKeepTheColumnAndTheShearFlow) {
  std::mt19937 random(20261218u);
  std::uniform_real_distribution<double> force(-150.0, 150.0);
  const char* const columns[] = {"HE300B", "HE400B"};
  const char* const beams[] = {"IPE300", "IPE360"};
  for (int i = 0; i < 6; ++i) {
    const double N = force(random), M = force(random), V = force(random);
    Turned_Corner c(true, N, M, V, 0, columns[i % 2], beams[(i / 2) % 2]);
    ASSERT_NE(c.joint.page_results, nullptr) << i;
    const double u_0 = c.joint.page_results[0].side[0].u_sw, u_1 = c.joint.page_results[1].side[0].u_sw;
    EXPECT_GT(u_0, 0.0) << i;
    EXPECT_NEAR(u_0, u_1, 1e-9 + 1e-9 * u_0) << i << ": N " << N << ", M " << M << ", V " << V;
    // The turned combination prints the forces it computes with, the column's among them.
    const std::string turned = "Träger wird gespiegelt"_cp;
    const std::size_t at = c.list.find(turned);
    ASSERT_NE(at, std::string::npos) << i;
    const std::string key = "N╬\\c╬r = "_cp;
    const std::size_t n_c = c.list.find(key, at);
    ASSERT_NE(n_c, std::string::npos) << i;
    double printed = 0.0;
    ASSERT_EQ(std::sscanf(c.list.c_str() + n_c + key.size(), "%lf", &printed), 1);
    // The turned combination is the one whose M_d = −M − e_1·V is negative.
    const double e_1 = i % 2 == 0 ? 0.15 : 0.2;
    const double V_turned = -M - e_1 * V < 0.0 ? V : -V;
    EXPECT_EQ(joint_properties::Column_Force_Fault(printed * 1e3, V_turned * 1e3, 6.0), "") << i;
  }
  for (int i = 0; i < 2; ++i) {
    const double left[3] = {force(random), force(random), force(random)};
    const double N = force(random), M = force(random), V = force(random);
    Turned_Corner c(true, N, M, V, 0, "HE300B", "IPE300", left);
    ASSERT_NE(c.joint.page_results, nullptr) << i;
    EXPECT_NE(c.list.find("Träger wird gespiegelt"_cp), std::string::npos) << i;
    const double u_0 = c.joint.page_results[0].side[0].u_sw, u_1 = c.joint.page_results[1].side[0].u_sw;
    EXPECT_GT(u_0, 0.0) << i;
    EXPECT_NEAR(u_0, u_1, 1e-9 + 1e-9 * u_0) << "two-sided " << i;
  }
}

}  // namespace
