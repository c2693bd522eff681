#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/code_page.h"
#include "verification/connection_welds.h"
#include "list_capture.h"
#include "welded_joint_fixture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// IPE 300 (b 150, t_w 7.1, t_f 10.7, r 15, d_w 248.6) welded to an HE 300 B, a_f 7, a_w 4,
// M_d 100 kNm, V_d 120 kN; seams 1, 8 l = 150; 2, 3, 6, 7 (150 − 7.1)/2 − 15 = 56.45; 4, 5 248.6.
// ΣA_w = 7·(2·150 + 4·56.45) + 4·2·248.6 = 5669.4 mm²;
// I_w,y = 2·1050·150² + 4·7·56.45·139.3² + 2·4·248.6³/12 = 8816.34 cm⁴;
// seam 1: σ_w = 100e6·150/I_w,y = 170.14 N/mm².
// Directional (4.5.3.2): σ⊥ = τ⊥ = σ_w/√2, √(σ⊥² + 3τ⊥²) = √2·170.14 = 240.6 against
// f_u/(β_w·γM2) = 360/(0.8·1.25) = 360 → 0.668. Simplified (4.5.3.3): 170.14 against
// f_vw,d = 360/√3/(0.8·1.25) = 207.85 → 0.819.
TEST(ConnectionWelds, WeldedBeamOnColumnFlangeByBothMethods) {
  const struct {
    int method;
    double U;
  } cases[] = {{0, 0.668}, {1, 0.819}};
  for (const auto& c : cases) {
    Welded_Joint w;
    w.joint.weld_method = c.method;
    w.Forces(0.0, 100.0, 120.0);
    int failed = -1;
    const std::string list = Captured_List([&](FILE* f) {
      failed = Verify_Connection_Welds(&w.joint, 0, &w.result, nullptr, f, 2, 0);
    });
    EXPECT_EQ(failed, 0) << c.method;
    EXPECT_NEAR(w.Block().u_sb, c.U, 0.0006) << c.method;
    EXPECT_TRUE(Has(list, "▓A╬\\w╬r = 56.69 cm²"_cp)) << list;
    EXPECT_TRUE(Has(list, "I╬\\w,y╬r = 8816.34 cm╬/4╬r"_cp)) << list;
    EXPECT_TRUE(Has(list, "170.14 N/mm²"_cp)) << list;
    EXPECT_TRUE(Has(list, " Naht 1:  Trägerflansch mit Zug außen ╬tNähte 2,3:  Trägerflansch mit Zug innen\n"_cp)) << list;
    // The side's and the combination's maxima take the weld utilisation.
    EXPECT_DOUBLE_EQ(w.Block().utilisation, w.Block().u_sb);
    EXPECT_DOUBLE_EQ(w.result.utilisation, w.Block().u_sb);
  }
}

// Forces that cannot be taken: the weld check fails, u_sb −1 replaces the side's and the
// combination's maxima, however large they were.
TEST(ConnectionWelds, UncomputableForcesMarkSideAndCombination) {
  Welded_Joint w;
  w.Forces(0.0, 100.0, 0.0);
  w.Block().connection_forces[1] = std::numeric_limits<double>::quiet_NaN();
  w.Block().utilisation = 1.2;
  w.result.utilisation = 1.3;
  EXPECT_EQ(Verify_Connection_Welds(&w.joint, 0, &w.result, nullptr, nullptr, 1, 0), 1);
  EXPECT_EQ(w.Block().u_sb, -1.0);
  EXPECT_EQ(w.Block().utilisation, -1.0);
  EXPECT_EQ(w.result.utilisation, -1.0);
}

// Inclined flanges (directional method): the tension flange weld at 80° carries N_b,t as a lap
// joint; at 90° ± 0.1° no deflection-force check is made; the compression flange weld takes
// (1 − min(c, 0.75))·N_b,c, so with c = 0.9 a quarter: 0.25·400 = 100.0 kN.
TEST(ConnectionWelds, DeflectionForcesOfInclinedFlanges) {
  const struct {
    double angle_t, angle_c;
    bool tension_checked, compression_checked;
  } cases[] = {{80.0, 90.05, true, false}, {90.05, 100.0, false, true}};
  for (const auto& c : cases) {
    Welded_Joint w;
    w.joint.geometry.sides[0].contact_share = 0.9;
    w.Forces(0.0, 100.0, 50.0);
    Joint_Side_Result_Rec& b = w.Block();
    b.model_welds[0].theta = c.angle_t;
    b.model_welds[2].theta = c.angle_c;
    b.flange_force_t = 300e3;
    b.flange_force_c = 400e3;
    b.flange_shear_t = b.flange_shear_c = 20e3;
    const std::string list = Captured_List([&](FILE* f) {
      Verify_Connection_Welds(&w.joint, 0, &w.result, nullptr, f, 1, 0);
    });
    EXPECT_TRUE(Has(list, "Nachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)"_cp)) << list;
    EXPECT_EQ(Has(list, "Zugkraft N╬\\b,t╬r = 300.0 kN"_cp), c.tension_checked) << list;
    EXPECT_EQ(Has(list, "Druckkraft N╬\\b,c╬r = 100.0 kN"_cp), c.compression_checked) << list;
    EXPECT_GT(b.u_sb, 0.0);
  }
  // Neglected deflection forces ask for a separate check and make no lap joint.
  Welded_Joint w;
  w.joint.neglect_deflection_forces = 1;
  w.Forces(0.0, 100.0, 50.0);
  w.Block().model_welds[0].theta = 80.0;
  w.Block().flange_force_t = 300e3;
  w.Block().flange_shear_t = 20e3;
  const std::string list =
      Captured_List([&](FILE* f) { Verify_Connection_Welds(&w.joint, 0, &w.result, nullptr, f, 1, 0); });
  EXPECT_TRUE(Has(list, "Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"_cp)) << list;
  EXPECT_FALSE(Has(list, "Zugkraft N╬\\b,t╬r"_cp)) << list;
}

}  // namespace
