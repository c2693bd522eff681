// Long welds (EN 1993-1-8 4.11): the long-joint factor of a lap joint's fillet weld and of a
// transverse stiffener's weld, against values worked by hand (γM2 = 1.25; S355 f_u 490,
// β_w 0.9).
#include "elements/weld_connection.h"

#include "elements/element_services.h"
#include "element_test_support.h"
#include "weld_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using weld_test::Connection;
using weld_test::Plate;
using element_test::List_Capture;

constexpr int S355 = 2;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Long welds of a lap joint (EN 1993-1-8 4.11), S355 (f_u 490, β_w 0.9), a = 4, welds on both
// sides, worked by hand: l_eff 837 > 150·4 = 600, β_Lw,1 = 1.2 − 0.2·837/600 = 0.921;
// f_1w,d = 490/(0.9·1.25)·0.921 = 401.15 N/mm² (435.56 unreduced); V∥ 275 kN, half per weld:
// τ∥ = 137 500/837/4 = 41.069, σ_1 = √3·41.069 = 71.133, U = 0.17733. Simplified method:
// f_vw,d = 490/(√3·0.9·1.25) = 251.468, F_w,Rd = 0.921·251.468·4 = 926.41 kN/m.
TEST(WeldVerification, LongLapWeldsCarryLess) {
  struct Case {
    const char* what;
    int lap, directional;
    double l_w, V_p_kN, N_kN, beta, f1w_d, F_w_Rd_kN_m;
  };
  const Case cases[] = {
      {"lap joint, 837 along the force", 1, 1, 837, 275, 0, 0.921, 401.1467, 0},
      {"not a lap joint", 0, 1, 837, 275, 0, 1.0, 435.5556, 0},
      {"150·a exactly", 1, 1, 600, 275, 0, 1.0, 435.5556, 0},
      {"force across the weld", 1, 1, 837, 0, 275, 1.0, 435.5556, 0},
      {"simplified method", 1, 0, 837, 275, 0, 0.921, 0, 926.408},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Connection c(Weld_Fillet, 4, k.l_w, S355, 10, 10);
    c->options = k.directional ? Weld_Opt_Directional : 0;
    c->lap_joint = k.lap;
    c->load_kind = Weld_Load_Forces;
    c->V_p_Ed = k.V_p_kN * 1000;
    c->N_Ed = k.N_kN * 1000;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 2, 0, ""), 0);
    EXPECT_NEAR(c->beta_Lw, k.beta, 1e-9);
    if (k.directional) {
      EXPECT_NEAR(c->f1w_d, k.f1w_d, 0.0005);
    } else {
      EXPECT_NEAR(c->F_w_Rd * 0.001, k.F_w_Rd_kN_m, 0.005);
    }
    const bool reduced = k.beta < 1.0;
    EXPECT_EQ(Has(list.Text(), Utf8_To_Cp850("langer Anschluss:  L╬\\j╬r = l╬\\eff╬r = 837.0 mm > 150")), reduced)
        << list.Text();
    if (reduced) {
      EXPECT_TRUE(Has(list.Text(), Utf8_To_Cp850("(150") + Mult_Dot_Markup + "a) = 0.921 " + Utf8_To_Cp850("¾ 1.0")))
          << list.Text();
    }
  }
  // The case of the hand calculation in full.
  Connection c(Weld_Fillet, 4, 837, S355, 10, 10);
  c->options = Weld_Opt_Directional;
  c->lap_joint = 1;
  c->V_p_Ed = 275000;
  EXPECT_EQ(Verify_Weld_Connection(c.get(), nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(c->tau_p, 41.069, 0.0005);
  EXPECT_NEAR(c->U_max, 0.17733, 0.00001);
  // 6000 mm: 1.2 − 0.2·10 < 0, so the weld carries nothing: loaded, it fails, never passes.
  Connection far(Weld_Fillet, 4, 6000, S355, 10, 10);
  far->options = Weld_Opt_Directional;
  far->lap_joint = 1;
  far->V_p_Ed = 275000;
  Verify_Weld_Connection(far.get(), nullptr, 0, 0, "");
  EXPECT_EQ(far->beta_Lw, 0.0);
  EXPECT_NE(far->state & Weld_State_Failed, 0);
  EXPECT_GT(far->U_max, 1.0);
}

// Both conditions of the directional method carry the long-joint factor: S235 (f_u 360, β_w 0.8),
// a = 4, l_eff 1200 = 2·150·a: β_Lw,1 = 1.2 − 0.2·2 = 0.8; σ⊥ 200, τ∥ 50 N/mm²:
// condition 2: σ⊥ / (β_Lw,1·0.9·f_u/γM2) = 200 / (0.8·259.2) = 0.965 (0.772 unreduced);
// condition 1: √(200² + 3·50²) = 217.94 / (0.8·360/(0.8·1.25) = 288) = 0.757.
TEST(WeldVerification, LongLapWeldReducesBothConditions) {
  constexpr int S235 = 0;
  Connection c(Weld_Fillet, 4, 1200, S235, 10, 10);
  c->options = Weld_Opt_Directional;
  c->lap_joint = 1;
  c->load_kind = Weld_Load_Weld_Stresses;
  c->sigma_s = 200;
  c->tau_p = 50;
  List_Capture list;
  EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 2, 0, ""), 0);
  EXPECT_NEAR(c->beta_Lw, 0.8, 1e-9);
  EXPECT_NEAR(c->f2w_d, 207.36, 0.005);
  EXPECT_NEAR(c->sigma_2_w_Ed / c->f2w_d, 0.965, 0.0005);
  EXPECT_NEAR(c->U_max, 0.965, 0.0005);
  EXPECT_TRUE(Has(list.Text(), Utf8_To_Cp850("f╬\\2w,d╬r = ╗╬\\Lw,1╬r") + Mult_Dot_Markup + "0.9")) << list.Text();
}

// β_Lw,2 of a transverse stiffener's weld (EN 1993-1-8 4.11(3)), L_w in m: 1.1 − L_w/17.
TEST(WeldVerification, LongStiffenerWeldFactor) {
  EXPECT_EQ(Calc_Long_Stiffener_Weld_Factor(1700), 1.0);
  EXPECT_NEAR(Calc_Long_Stiffener_Weld_Factor(3400), 0.9, 1e-12);    // 1.1 − 3.4/17
  EXPECT_NEAR(Calc_Long_Stiffener_Weld_Factor(10000), 0.6, 1e-12);   // 0.512, not below 0.6
  EXPECT_EQ(Calc_Long_Lap_Weld_Factor(600, 4), 1.0);
  EXPECT_NEAR(Calc_Long_Lap_Weld_Factor(750, 4), 0.95, 1e-12);       // 1.2 − 0.2·1.25
}

}  // namespace
