// The plastic cross-section check to EN 1993-1-1 6.2. Hand values from the clauses: N_pl = A·f_y,
// M_pl = W_pl·f_y, V_pl = A_v·f_y/√3 (6.2.6), ρ = (2V_Ed/V_pl,Rd − 1)² (6.2.8), the reduced
// moments of 6.2.9.1 and the exponents of (6.41); S235, γM0 = 1, N tension positive, forces in
// N and N·mm.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/verdict_marks.h"
#include "list/list_test_support.h"
#include "profiles/plastic_section_check.h"
#include "profiles/profile_validation.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

Steel_Profile_Rec Parametrised(int profile_class, double h, double t_w, double b, double t_f, int rolled = 0,
                               double r = 0, double a = 0) {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.profile_class = profile_class;
  p.h = h;
  p.t_w = t_w;
  p.b_fo = p.b_fu = b;
  p.t_fo = p.t_fu = t_f;
  p.rolled = rolled;
  p.r = r;
  p.a_o = p.a_u = a;
  EXPECT_EQ(Validate_Steel_Profile(&p, nullptr, 0, ""), 0);
  return p;
}

// Welded I 400 × 200 × 16 × 10, a 5: A = 2·200·16 + 368·10 = 10080 mm², A_vz = h_w·t_w = 3680,
// W_pl,y = b·t_f·(h − t_f) + t_w·h_w²/4 = 1228800 + 338560 = 1567360 mm³.
Steel_Profile_Rec Welded_I() { return Parametrised(Profile_Class_I, 400, 10, 200, 16, 0, 0, 5); }

struct Out {
  int rc = -9;
  double U = -9, U_res = -9, U_ct = -9;
  std::string text;
};

Out Check(Steel_Profile_Rec p, double N, double M_y, double M_z, double V_y, double V_z, double T_t = 0,
          int detail = 2, int verify = 1) {
  Reset_List_Stream_For_Test();
  List_Capture list;
  Out o;
  o.rc = Check_Profile_Section_Plastic(&p, 1.0, 1, 0, verify, N, M_y, M_z, V_y, V_z, T_t, 0, 0, &o.U, &o.U_res,
                                       &o.U_ct, list.stream(), detail);
  End_List_Paragraph(list.stream());
  o.text = list.text();
  return o;
}

}  // namespace

bool Has_Line(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Plastic_Section_Check, WeldedIUnderAxialForceBendingAndShear) {
  const Steel_Profile_Rec p = Welded_I();
  EXPECT_NEAR(p.A, 10080, 1e-6);
  EXPECT_NEAR(p.A_vz, 3680, 1e-6);

  // N −600 kN, M_y 250 kNm, V_z 200 kN: V_pl,z = 3680·235/√3 = 499.29 kN, 200 ≤ 249.65: ρ 0.
  // U_N = 600/2368.8 = 0.2533; N_c,lim = min(592.20, 0.5·3680·235 = 432.40) < 600, a = 3680/10080
  // = 0.3651, f_N,y = (1 − 0.2533)/(1 − 0.18254) = 0.9134, M_N,y,Rd = 0.9134·368.33 = 336.45 kNm.
  // c/t of the web (400 − 32 − 2·√2·5)/10 = 35.39 against the class-3 limit 42ε/(0.67 + 0.33ψ)
  // without the raise: I_y = 277.60·10⁶ mm⁴, σ = 59.52 ± 250·10⁶·176.93/I_y = 59.52 ± 159.34,
  // ψ = −99.82/218.86 = −0.4561, limit 42/(0.67 − 0.1505) = 80.85: 35.39/80.85 = 0.4377.
  const Out o = Check(p, -600 * kN, 250 * kNm, 0, 0, 200 * kN);
  EXPECT_EQ(o.rc, 0);
  EXPECT_NEAR(o.U_res, 250 / 336.45, 0.002);
  EXPECT_NEAR(o.U_ct, 0.4377, 0.0005);
  EXPECT_NEAR(o.U, o.U_res, 1e-12);
  EXPECT_TRUE(Has_Line(o.text, "499.29 kN"));
  EXPECT_TRUE(Has_Line(o.text, "432.40 kN"));
  EXPECT_TRUE(Has_Line(o.text, "(keine Abminderung)"));
  EXPECT_TRUE(Has_Line(o.text, "Nachweis: |N\xCE\\Ed\xCEr|/N\xCE\\pl,Rd\xCEr = 0.253"));
  EXPECT_TRUE(Has_Line(o.text, std::string("|M\xCE\\y,Ed\xCEr|/M\xCE\\pl,N,y,Rd\xCEr = 0.743  <  1  ") +
                                   Get_Ok_Mark()));

  // N 0, M_y 250 kNm, V_z 400 kN: ρ = (400/249.65 − 1)² = 0.3627 on the web, M_V,y,Rd =
  // (W_pl,y − ρ·A_w²/4t_w)·f_y = (1567360 − 0.3627·338560)·235 = 339.47 kNm; U_V = 400/499.29.
  const Out v = Check(p, 0, 250 * kNm, 0, 0, 400 * kN);
  EXPECT_EQ(v.rc, 0);
  EXPECT_NEAR(v.U_res, 400 / 499.29, 0.0005);
  EXPECT_TRUE(Has_Line(v.text, "= 0.363"));
  EXPECT_TRUE(Has_Line(v.text, std::string("|M\xCE\\y,Ed\xCEr|/M\xCE\\pl,V,y,Rd\xCEr = 0.73")));
  EXPECT_TRUE(Has_Line(v.text, "339.4"));

  // V_z = 1.0005·V_pl,z counts as 1 and the check goes on: ρ = 1 takes the web out of the
  // moment, M_V,y,Rd = b·t_f·(h − t_f)·f_y = 1228800·235 = 288.77 kNm.
  const Out full = Check(p, 0, 10 * kNm, 0, 0, 1.0005 * 499.29 * kN);
  EXPECT_EQ(full.rc, 0);
  EXPECT_DOUBLE_EQ(full.U_res, 1.0);
  EXPECT_TRUE(Has_Line(full.text, "|M\xCE\\y,Ed\xCEr|/M\xCE\\pl,V,y,Rd\xCEr = 0.035"));
}

TEST(Plastic_Section_Check, BiaxialBendingExponents) {
  // Welded I with n = 0.4: N = 0.4·2368.8 = 947.52 kN. y: f_N,y = 0.6/(1 − 0.18254) = 0.7340,
  // M_N,y,Rd = 270.3 kNm. z: n > a = 0.3651, f_N,z = 1 − ((0.4 − 0.3651)/0.6349)² = 0.9970,
  // M_N,z,Rd ≈ 0.997·W_pl,z·f_y with W_pl,z = 2·16·200²/4 = 320000 (the web adds little).
  // (6.41) with α = 2, β = 5n = 2: (100/270.3)² + (10/75.0)² ≈ 0.137 + 0.018; with β = 1 the
  // second term would be 0.133.
  const Out o = Check(Welded_I(), -947.52 * kN, 100 * kNm, 10 * kNm, 0, 0);
  EXPECT_EQ(o.rc, 0);
  EXPECT_TRUE(Has_Line(o.text, " = 0.137 + 0.017 = 0.154"));
  EXPECT_TRUE(Has_Line(o.text, "\xBA = 2.00,  \xBB = 2.00"));
  // n = 0.1 < 0.2: β = 1.
  const Out low = Check(Welded_I(), -236.88 * kN, 100 * kNm, 10 * kNm, 0, 0);
  EXPECT_TRUE(Has_Line(low.text, "\xBA = 2.00,  \xBB = 1.00"));
}

TEST(Plastic_Section_Check, FlatBarUnderAllForces) {
  // Flat 100 × 20, A = A_v = 2000: V_pl = 2000·235/√3 = 271.36 kN, ρ_z = (150/135.68 − 1)² =
  // 0.01114 on the whole area (h = 5t): N_Rd = (1 − ρ)·2000·235 = 464.76 kN, n = 0.2152,
  // f_N = 1 − n² = 0.9537; M_y,Rd = (1 − ρ)·20·100²/4·235·f_N = 11.081 kNm, M_z,Rd =
  // 100·20²/4·235·f_N = 2.241 kNm; U = 5/11.081 + 0.8/2.241 = 0.808.
  const Out o = Check(Parametrised(Profile_Class_Flat_Bar, 100, 20, 0, 0), 100 * kN, 5 * kNm, 0.8 * kNm, 0, 150 * kN);
  EXPECT_EQ(o.rc, 0);
  EXPECT_NEAR(o.U_res, 0.808, 0.001);
  EXPECT_EQ(o.U_ct, 0.0);  // a flat bar has no c/t check here
  EXPECT_TRUE(Has_Line(o.text, "464.76 kN"));
}

TEST(Plastic_Section_Check, HollowSectionAxialReductionUsesTheFullWebHeight) {
  // Welded RHS h 200, b 100, t_f 10, t_w 8: A = 2·(100·10 + 180·8) = 4880 mm². N −500 kN:
  // n = 500/(4880·235) = 0.4360. About z (6.2.9.1(5)): a_f = (A − 2·h·t_w)/A = 1680/4880 =
  // 0.3443, f_N,z = (1 − n)/(1 − 0.5·a_f) = 0.6813; W_pl,z = 2·10·100²/4 + 2·8·180·46 =
  // 182480 mm³, M_N,z,Rd = 0.6813·42.88 = 29.22 kNm; U = 20/29.22 = 0.685 (with h_w in place of
  // h the reduction would be 5 % smaller and U 0.658).
  const Steel_Profile_Rec p = Parametrised(Profile_Class_Rectangular_Hollow, 200, 8, 100, 10);
  EXPECT_NEAR(p.A, 4880, 1e-6);
  const Out o = Check(p, -500 * kN, 0, 20 * kNm, 0, 0);
  EXPECT_EQ(o.rc, 0);
  EXPECT_NEAR(o.U_res, 0.685, 0.005);
}

TEST(Plastic_Section_Check, RefusedProfilesAndForces) {
  Steel_Profile_Rec imported = Welded_I();
  imported.source = Profile_Source_Imported;
  Steel_Profile_Rec wide_bottom = Welded_I();
  wide_bottom.b_fu = 230;  // 30 mm > 10 % of 230
  Steel_Profile_Rec near_equal = Welded_I();
  near_equal.b_fu = 215;   // 15 mm ≤ 21.5
  struct Case {
    const char* what;
    Steel_Profile_Rec p;
    double N, M_y, T_w;
    int rc;
    const char* text;
  };
  const Case cases[] = {
      {"imported", imported, -100 * kN, 0, 0, 2, "JX-VANT-Profil"},
      {"round bar", Parametrised(Profile_Class_Round_Bar, 30, 0, 0, 0), -100 * kN, 0, 0, 2, "6.2 f\x81r dieses"},
      {"angle", Parametrised(Profile_Class_Angle, 100, 10, 100, 10), -100 * kN, 0, 0, 2, "6.2 f\x81r dieses"},
      {"unequal flanges", wide_bottom, -100 * kN, 0, 0, 2, "ungleichen Flanschen"},
      {"nearly equal flanges", near_equal, -100 * kN, 0, 0, 0, "plastische Kenngr"},
      {"warping torsion on an I", Welded_I(), -100 * kN, 0, 1e6, 2, "W\x94lbkrafttorsion: Nachweis"},
      {"warping torsion on a flat bar", Parametrised(Profile_Class_Flat_Bar, 100, 20, 0, 0), 100 * kN, 0, 1e6, 0,
       "nicht ber\x81"},
      // Slender walls: class 4 under bending, not admitted to plastic resistances, also for
      // hollow sections.
      {"slender RHS", Parametrised(Profile_Class_Rectangular_Hollow, 400, 3, 200, 3), 0, 20 * kNm, 0, 2,
       "Nachweis nicht m\x94glich"},
      {"slender tube", Parametrised(Profile_Class_Tube, 500, 3, 0, 0), -100 * kN, 0, 0, 2, "Nachweis nicht m\x94glich"},
      {"zero forces", Welded_I(), 5, 50, 0, 0, "Schnittgr\x94\xE1" "en = 0"},
  };
  for (const Case& c : cases) {
    Reset_List_Stream_For_Test();
    List_Capture list;
    Steel_Profile_Rec p = c.p;
    double U = -9, U_res = -9;
    const int rc = Check_Profile_Section_Plastic(&p, 1.0, 1, 0, 1, c.N, c.M_y, 0, 0, 0, 0, c.T_w, 0, &U, &U_res,
                                                 nullptr, list.stream(), 1);
    End_List_Paragraph(list.stream());
    EXPECT_EQ(rc, c.rc) << c.what;
    EXPECT_TRUE(Has_Line(list.text(), c.text)) << c.what << "\n" << list.text();
    if (rc == 2) {
      EXPECT_FALSE(Has_Line(list.text(), "plastische Kenngr")) << c.what;
    }
  }
}

TEST(Plastic_Section_Check, TorsionAndPropertiesOnly) {
  // verify 0: the resistances only, every result 0.
  const Out props = Check(Welded_I(), 100 * kN, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(props.rc, 0);
  EXPECT_EQ(props.U, 0.0);
  EXPECT_EQ(props.U_res, 0.0);
  EXPECT_TRUE(Has_Line(props.text, "2368.80 kN"));

  // Tube 100 × 5: r = 47.5, W_t = 2π·5·47.5² = 70882 mm³; τ_Rd = 235/√3 = 135.677: T_t =
  // τ_Rd·W_t gives U_T = 1 exactly and the check goes on.
  const double W_t = 2 * M_PI * 5 * 47.5 * 47.5, tau_Rd = 235 / std::sqrt(3.0);
  const Out t = Check(Parametrised(Profile_Class_Tube, 100, 5, 0, 0), 0, 0, 0, 0, 0, tau_Rd * W_t + 0.1);
  EXPECT_EQ(t.rc, 0);
  EXPECT_DOUBLE_EQ(t.U_res, 1.0);

  // A bar without torsion modulus cannot take a torsion moment: a failed check.
  const Out none = Check(Parametrised(Profile_Class_Flat_Bar, 0.01, 0.01, 0, 0), 0, 0, 0, 0, 0, 200);
  EXPECT_EQ(none.rc, 0);
  EXPECT_EQ(none.U_res, -1.0);
  EXPECT_EQ(none.U, -1.0);
}

// Timing of one plastic check of a rolled IPE 300 against the budget of 2 ms; run by hand.
TEST(Plastic_Section_Check, DISABLED_BenchmarkIPE300) {
  Steel_Profile_Rec p = Parametrised(Profile_Class_I, 300, 7.1, 150, 10.7, 1, 15);
  constexpr int runs = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    double U;
    Check_Profile_Section_Plastic(&p, 1.0, 1, 0, 1, -300 * kN, 80 * kNm, 5 * kNm, 0, 100 * kN, 0, 0, 0, &U, nullptr,
                                  nullptr, nullptr, 0);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
  std::printf("plastic check IPE 300: %.3f ms per check, %.2f of the 2 ms budget\n", ms, ms / 2.0);
}
