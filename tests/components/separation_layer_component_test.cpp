// Component 15, the end plate on a thermal separation layer: the layer analysis and the
// compression resistance on a pad 130 × 320 × 10 mm (the bearing pad's approval rules), every
// expected value worked out by hand from the formulas stated with it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "components/separation_layer_component.h"
#include "elements/element_test_support.h"
#include "elements/fastener_record.h"
#include "foundation/code_page.h"

namespace {

using element_test::List_Capture;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Pad b_e 130, l_e 320, t_e 10 with the system axis at its middle (z_se = 160, so e = 0);
// two rows of two M20 bolts (hole 22 mm) at z_r = ∓105 mm; beam h_b 300, t_fb 10.7, its axis
// 150 below its top; end plate t_p 20 with a 5 mm weld; approval until 2029, γ_Me 1.0.
Gk15_Rec Layer(double N_k, double M_k, double F_p_C) {
  Gk15_Rec r;
  Gk15_Init(&r);
  r.approval = 1;
  r.gamma_Me = 1.0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.layer.b = 130.0;
  r.layer.l = 320.0;
  r.layer.t = 10.0;
  r.h_b = 300.0;
  r.t_fb = 10.7;
  r.z_sb = 150.0;
  r.z_se = 160.0;
  r.t_p = 20.0;
  r.a_p = 5.0;
  r.u_e = 10.0;
  r.n_s = 2;
  r.n_sr = 2;
  r.z_r[0] = -105.0;
  r.z_r[1] = 105.0;
  Set_Fastener_Standard(&r.fastener);
  r.N_k = N_k;
  r.M_k = M_k;
  r.F_p_C = F_p_C;
  return r;
}

// The layer of an IPE 400 splice (h_b 400, t_fb 13.5, axis 200 below the beam's top) on end
// plates 500 × 200 × 20 with a 7 mm flange weld: pad 480 × 180 × 20 mm, 10 mm inside the plates'
// edges, so the axis lies z_se = 80 + 200 − 10 = 270 below the pad's top; rows of two M20 10.9
// at 40 and 130 below the plate's top, z_r = −240 and −150 mm. M_k the splice's hogging moment,
// characteristic (the bottom compressed).
Gk15_Rec Splice_Layer(double F_p_C, double M_k, double V_Ed) {
  Gk15_Rec r = Layer(0.0, 0.0, F_p_C);
  r.layer.b = 180.0;
  r.layer.l = 480.0;
  r.layer.t = 20.0;
  r.h_b = 400.0;
  r.t_fb = 13.5;
  r.z_sb = 200.0;
  r.z_se = 270.0;
  r.a_p = 7.0;
  r.z_r[0] = -240.0;
  r.z_r[1] = -150.0;
  r.M_k = M_k;
  r.V_Ed = V_Ed;
  return r;
}

// The analysis by its steps under M_d = 179.1 kNm and V_d = 90 kN at the layer: M_k =
// 179.1/1.4 − 90/1.4·0.010 = 127.2857 kNm; h = 240, e = 270 − 240 = 30, rows z' = −210 and −120.
// Without preload: σ = ∓12·M/(b·l³)·h = ±18.415 N/mm² (top in tension), zero line z_0 = 0;
// the tension of the top half T = 6·M·h²/l³ = 397.77 kN over both rows, ΣF·z' = 397.77·(−165)
// = −65.63 kNm; h_m = −(2·(−240) + 2·(127.29 − 65.63)/397.77) = 170.0 mm; σ_m = 397.77/(180·170)
// = 13.00 N/mm²; no row in the zone (z' > 240 − 170 = 70); S = 180·170/(20·2·(170 + 180)) =
// 2.1857, t_e = 20: σ_m,zul = 34.2·S^0.70 = 59.12, η = 1.4·13.00/59.12 = 0.308.
// With F_p,C = 100 kN on each of the 4 bolts: N' = 400 kN, σ_o = −400/86.4 + 18.415 = 13.785,
// σ_u = −23.045, z_0 = 13.785/36.830·480 − 240 = −60.34, h_0 = 300.34; T = (z_0 + 240)·400/480
// − 6·M·(z_0² − 240²)/480³ reversed = 222.91 kN, ΣF·z' = −36.78 kNm, the preload's moment
// 2·100·(−330) = −66.0 kNm; N'' = 622.91 kN, h_m = −(−480 + 2·(127.29 − 36.78 − 66.0)/622.91)
// = 401.3 mm > h_0: h_m = 300.34; σ_m = N''²/(2·b·(z·N'' + ΣM)) = 622.91/(180·401.3) = 8.62
// N/mm²; S = 180·300.34/(20·2·480.34) = 2.8137, 34.2·S^0.70 = 70.55 > 63: σ_m,zul = 63,
// η = 1.4·8.623/63 = 0.192.
TEST(Separation_Layer, The_Splice_Layer_By_Its_Steps_With_And_Without_Preload) {
  struct Case {
    double F_p_C, h_m, zul, eta;
    const char* stress;
    const char* allowable;
  };
  for (const Case& c : {Case{0.0, 170.0, 59.121, 0.3078, "= 13.00 N/mm\xFD", "= 34.2\xCE/.\xCErS\xCE/0.70\xCEr = 59.12"},
                        Case{100e3, 300.337, 63.0, 0.1916, "= 8.62 N/mm\xFD", "= 34.2\xCE/.\xCErS\xCE/0.70\xCEr = 70.55"}}) {
    Gk15_Rec r = Splice_Layer(c.F_p_C, 179.1e6 / 1.4 - 90e3 / 1.4 * 10.0, 0.0);
    List_Capture list;
    EXPECT_NEAR(Analyse_Separation_Layer(&r, list, 2), c.h_m, 1e-3) << c.F_p_C;
    EXPECT_NEAR(r.sigma_m_zul, c.zul, 1e-3) << c.F_p_C;
    EXPECT_NEAR(r.eta_e, c.eta, 1e-4) << c.F_p_C;
    EXPECT_TRUE(Has(list.Text(), "(e = 30.0 mm)")) << list.Text();
    const std::size_t line = list.Text().find("mittlere Druckspannung");
    ASSERT_NE(line, std::string::npos) << list.Text();
    EXPECT_TRUE(Has(list.Text().substr(line, list.Text().find('\n', line) - line), c.stress)) << list.Text();
    // The allowable stress names its formula; the utilisation stands on the line of its text.
    EXPECT_TRUE(Has(list.Text(), c.allowable)) << list.Text();
    EXPECT_TRUE(Has(list.Text(), "Auslastung der Trennschicht \xCC\xCE\\md/")) << list.Text();
  }
}

// The bolts through the layer as pins with the thread in the shear plane, d = 2·√(245/π) =
// 17.662 mm. Under M_d = 118.5 kNm, V_d = 150 kN (M_k = 118.5/1.4 − 150/1.4·0.010 = 83.571 kNm,
// h_m = 170 mm as above, η 0.202) no row lies in the compressed zone, so one row of two bolts
// takes V = 150 kN:
// F_Ed = 75 kN, M_Ed = 75·0.020 = 1.50 kNm. F_v,Rd = 0.5·245·1000/1.25 = 98.0 kN (10.9, thread);
// M_Rd = 0.9·f_yb·W_el/γM0 = 0.9·900·π·17.662³/32 = 0.4381 kNm (the program's bending resistance
// of a 10.9 bolt, below the pin's 1.5·W_el·f_yp of EN 1993-1-8 Table 3.10: on the safe side).
// (75/98)² + (1.5/0.4381)² = 0.586 + 11.722 = 12.307 > 1: the layer fails by its bolts.
TEST(Separation_Layer, The_Shear_Without_A_Bolt_In_The_Zone_Goes_To_One_Row) {
  Gk15_Rec r = Splice_Layer(0.0, 118.5e6 / 1.4 - 150e3 / 1.4 * 10.0, 150e3);
  List_Capture list;
  EXPECT_LT(Analyse_Separation_Layer(&r, list, 2), 0.0);
  EXPECT_NEAR(r.U_bolts, 12.307, 1e-3);
  EXPECT_TRUE(Has(list.Text(), "F\xCE\\Ed\xCEr = V\xCE\\Ed\xCEr / n\xCE\\d\xCEr = 75.0 kN")) << list.Text();
  EXPECT_TRUE(Has(list.Text(), "n\xCE\\d\xCEr = 2\n")) << list.Text();
}

TEST(Separation_Layer, The_Standard_Bolt_Is_An_M20_In_A_22_mm_Hole) {
  Gk15_Rec r = Layer(20e3, 0.0, 0.0);
  ASSERT_DOUBLE_EQ(r.fastener.d, 20.0);
  ASSERT_DOUBLE_EQ(r.fastener.d + r.fastener.delta_d, 22.0);
  ASSERT_NEAR(r.fastener.A_s, 245.0, 1e-9);
}

// N_k = 20 kN alone: uniform compression over l = 320, h_m = 320, σ_m = 20000/(130·320) =
// 0.4808 N/mm². All four bolts lie in the zone: S = (130·320 − 4·π·22²/4) /
// (10·(2·(320 + 130) + 4·π·22)) = 3.40679. Approval 2029: σ_m,zul = 16.2·S^0.75 = 40.623,
// η = 1.4·0.4808/40.623 = 0.016569; approval 2016: σ_m,zul = (S² + S + 1)/0.7 = 22.876,
// η = 0.4808/22.876 = 0.021017.
// F_c,e,Rd: s = √2·5 + 1.25·20 + 10/2 = 37.071, ü_b = 320 + 150 − (160 + 300) = 10,
// b_eff = 10.7 + 37.071 + 10 = 57.771 mm, A_eff = 130·b_eff; f_e = σ_m,zul/1.4 (2029) or
// σ_m,zul (2016): F_c,e,Rd = 217.92 kN and 171.80 kN.
TEST(Separation_Layer, Uniform_Compression_Under_Both_Approvals) {
  struct Case {
    int approval;
    double zul, eta, F;
  };
  for (const Case& c : {Case{1, 40.623147, 0.016569, 217921.1}, Case{0, 22.875671, 0.021017, 171801.75}}) {
    Gk15_Rec r = Layer(20e3, 0.0, 0.0);
    r.approval = c.approval;
    EXPECT_NEAR(Analyse_Separation_Layer(&r, nullptr, 0), 320.0, 1e-9);
    EXPECT_NEAR(r.sigma_m_zul, c.zul, 1e-5);
    EXPECT_NEAR(r.eta_e, c.eta, 1e-6);
    ASSERT_EQ(Gk15_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.A_eff, 130.0 * (10.7 + std::sqrt(2.0) * 5.0 + 25.0 + 5.0 + 10.0), 1e-9);
    EXPECT_NEAR(r.F_c_e_Rd, c.F, 0.1);
  }
}

// The standard example: N_k 20 kN, M_k −30 kNm, preload 80 kN on each of the 4 bolts.
// N' = 340 kN; σ = −340000/41600 ± 12·30e6/(130·320³)·160: σ_o = −21.695, σ_u = +5.349;
// zero line x = 21.695/27.043·320 = 256.71 from the top (z_0 = 96.71); tension of the lower
// row T = (z_0 − 160)·N'/320 + 6·M·(z_0² − 160²)/320³ = 22.00 kN at z = 105;
// h_m = 2·160 + 2·(M + T·105)/(N' + T) = 167.02 mm; σ_m = 362.0/(130·167.02) = 16.673;
// the upper row lies in the zone (n_d = 2): S = 2.86128, σ_m,zul = 35.640,
// η = 1.4·16.673/35.640 = 0.6549. The mirrored moment gives the same.
TEST(Separation_Layer, A_Moment_And_Its_Mirror) {
  for (double M : {-30e6, 30e6}) {
    Gk15_Rec r = Layer(20e3, M, 80e3);
    List_Capture list;
    EXPECT_NEAR(Analyse_Separation_Layer(&r, list, 2), 167.01936, 1e-4) << M;
    EXPECT_NEAR(r.sigma_m_zul, 35.63979, 1e-4) << M;
    EXPECT_NEAR(r.eta_e, 0.65493, 1e-4) << M;
    EXPECT_TRUE(Has(list.Text(), "Nachweis der Trennschicht")) << list.Text();
  }
}

// A small moment on a heavily compressed pad: N_k 200 kN, M_k ±1 kNm. The whole pad is in
// compression (the zero line lies outside it on either side), h_0 = 320 and
// h_m = 320 − 2·1e6/200e3 = 310 mm both ways, σ_m = 200000/(130·310) = 4.9628.
TEST(Separation_Layer, A_Wholly_Compressed_Pad_Either_Way) {
  for (double M : {1e6, -1e6}) {
    Gk15_Rec r = Layer(200e3, M, 0.0);
    List_Capture list;
    EXPECT_NEAR(Analyse_Separation_Layer(&r, list, 2), 310.0, 1e-9) << M;
    EXPECT_FALSE(Has(list.Text(), "keine Druckzone")) << list.Text();
    EXPECT_GT(r.eta_e, 0.0);
  }
}

// Net tension lifts the pad: no compression, F_c,e,Rd = 0 and no failure.
TEST(Separation_Layer, A_Lifted_Pad_Is_Not_Loaded) {
  Gk15_Rec r = Layer(-100e3, 0.0, 0.0);
  List_Capture list;
  EXPECT_DOUBLE_EQ(Analyse_Separation_Layer(&r, list, 1), 0.0);
  EXPECT_TRUE(Has(list.Text(), "nur Zugspannungen vorhanden")) << list.Text();
  EXPECT_EQ(Gk15_Compute(&r, list, 1), 0);
  EXPECT_DOUBLE_EQ(r.F_c_e_Rd, 0.0);
  EXPECT_TRUE(Has(list.Text(), "Trennschicht nicht belastet")) << list.Text();
  // An approval the program does not know: silent, nothing computed.
  r = Layer(20e3, 0.0, 0.0);
  r.approval = 2;
  EXPECT_EQ(Gk15_Compute(&r, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(r.F_c_e_Rd, 0.0);
}

TEST(Separation_Layer, Bolts_In_The_Compressed_Zone) {
  Gk15_Rec r = Layer(20e3, 0.0, 0.0);
  Analyse_Separation_Layer(&r, nullptr, 0);
  EXPECT_DOUBLE_EQ(r.U_bolts, 0.0);  // no shear: no bolt check
  // 40 kN over the four bolts in the zone: 10 kN each, bent over t_e = 10 mm.
  r.V_Ed = 40e3;
  List_Capture list;
  EXPECT_GT(Analyse_Separation_Layer(&r, list, 1), 0.0) << list.Text();
  EXPECT_GT(r.U_bolts, 0.0);
  EXPECT_LT(r.U_bolts, 1.0);
  EXPECT_TRUE(Has(list.Text(), "F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 10.0 kN"_cp)) << list.Text();
}

TEST(Separation_Layer, Check_Of_The_Input) {
  struct Case {
    const char* what;
    void (*change)(Gk15_Rec*);
    const char* message;  // null: invalid without a message of its own
  };
  const Case cases[] = {
      {"layer thicker than the plate", [](Gk15_Rec* r) { r->layer.t = 12.0, r->t_p = 10.0; },
       "Die Trennschichtdicke ist größer als die Stirnblechdicke"},
      {"three bolts a row", [](Gk15_Rec* r) { r->n_sr = 3; }, nullptr},
      {"no load", [](Gk15_Rec* r) { r->N_k = r->M_k = r->F_p_C = 0.0; }, "keine Belastung vorhanden"},
      // 0.7·f_ub·A_s = 0.7·1000·245 = 171.5 kN.
      {"preload above 0.7·f_ub·A_s", [](Gk15_Rec* r) { r->F_p_C = 200e3; }, "Vorspannkraft überschreitet zul. Vorspannkraft"},
      {"pad too short", [](Gk15_Rec* r) { r->layer.l = 250.0; }, "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab"},
  };
  for (const Case& c : cases) {
    Gk15_Rec r = Layer(20e3, -30e6, 80e3);
    ASSERT_EQ(Gk15_Check(&r, nullptr, 0, 0), 0) << c.what;
    c.change(&r);
    List_Capture list;
    EXPECT_NE(Gk15_Check(&r, list, 0, 0), 0) << c.what;
    if (c.message) {
      EXPECT_TRUE(Has(Cp850_To_Utf8(list.Text()), c.message)) << c.what << list.Text();
    }
  }
  for (const auto& [given, kept] : {std::pair{-5.0, 0.0}, std::pair{15.0, 10.0}}) {
    Gk15_Rec r = Layer(20e3, -30e6, 80e3);
    r.u_e = given;
    Gk15_Check(&r, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(r.u_e, kept);
  }
}

TEST(Separation_Layer, Round_Trip_And_A_Bad_Row_Count) {
  Gk15_Rec r = Layer(20e3, -30e6, 80e3);
  r.uniform_bolt_forces = 0;
  r.F_r[0] = r.F_r[1] = 22e3;
  r.V_Ed = 12e3;
  r.a_p = 4.0;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Gk15_Write(f, &r), 0);
  std::rewind(f);
  Gk15_Rec back;
  Gk15_Init(&back);
  ASSERT_EQ(Gk15_Read(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.approval, 1);
  EXPECT_EQ(back.n_s, 2);
  EXPECT_EQ(back.uniform_bolt_forces, 0);
  EXPECT_DOUBLE_EQ(back.F_r[1], 22e3);
  EXPECT_DOUBLE_EQ(back.z_r[0], -105.0);
  EXPECT_DOUBLE_EQ(back.layer.l, 320.0);
  EXPECT_DOUBLE_EQ(back.a_p, 4.0);
  EXPECT_DOUBLE_EQ(back.M_k, -30e6);
  EXPECT_DOUBLE_EQ(back.V_Ed, 12e3);
  EXPECT_DOUBLE_EQ(back.fastener.d, r.fastener.d);
  // A row count the arrays cannot hold is refused.
  FILE* bad = element_test::File_With(" 2\n 1.0 1 1.0 1.25 1 2 21 0 0 0 0 160 20 10.7 300 10 150\n");
  Gk15_Init(&back);
  EXPECT_EQ(Gk15_Read(bad, &back), 1);
  std::fclose(bad);
  // Copy takes the input, not the results.
  r.F_c_e_Rd = 5.0;
  Gk15_Rec copy;
  Gk15_Copy(&r, &copy);
  EXPECT_DOUBLE_EQ(copy.M_k, r.M_k);
  EXPECT_DOUBLE_EQ(copy.F_c_e_Rd, 0.0);
}

// The allowable stress by approval and thickness, on a pad without bolts under N_k = 20 kN
// (h_m = 320): S = 130·320/(t_e·2·(320 + 130)) = 41600/(900·t_e).
// 2016, t_e = 10.2716: S = 4.5, (S² + S + 1)/0.7 = 36.79 is capped at 30 (S² + S > 20);
// 2029, t_e = 20: S = 2.31111, 34.2·S^0.70 = 61.475 (< 63);
// 2029, t_e = 19.99: S = 2.31227, the thin branch 16.2·S^0.75 = 30.377.
TEST(Separation_Layer, Allowable_Stress_By_Approval_And_Thickness) {
  struct Case {
    int approval;
    double t_e, zul;
  };
  for (const Case& c : {Case{0, 41600.0 / 4050.0, 30.0}, Case{1, 20.0, 61.475304}, Case{1, 19.99, 30.376906}}) {
    Gk15_Rec r = Layer(20e3, 0.0, 0.0);
    r.n_s = 0;
    r.approval = c.approval;
    r.layer.t = c.t_e;
    EXPECT_NEAR(Analyse_Separation_Layer(&r, nullptr, 0), 320.0, 1e-9) << c.t_e;
    EXPECT_NEAR(r.sigma_m_zul, c.zul, 1e-5) << c.t_e;
  }
}

}  // namespace

// A moment that lifts one row, with preloaded bolts: the formula of h_m names both preload
// terms, the moment's n·F_p,C·Σz_r,i in the numerator and ΣF_p,C in the denominator (the
// second once printed the first's text again).
TEST(Separation_Layer, The_Effective_Length_Names_Both_Preload_Terms) {
  Gk15_Rec r = Layer(20e3, 20e6, 50e3);
  r.z_r[1] = 80.0;  // rows not symmetric about the axis: Σz_r,i ≠ 0
  List_Capture list;
  Analyse_Separation_Layer(&r, list, 2);
  const std::string text = list.Text();
  const std::size_t formula = text.find("effektive Trennschichtl\x84nge h");
  ASSERT_NE(formula, std::string::npos) << text;
  const std::string line = text.substr(formula, text.find('\n', formula) - formula);
  EXPECT_TRUE(Has(line, "(M+")) << line;
  EXPECT_TRUE(Has(line, "+2\xCE/.\xCErF\xCE\\p,C\xCEr\xCE/.\xCEr")) << line;
  EXPECT_TRUE(Has(line, "F\xCE\\p,C\xCEr)) = ")) << line;
}
