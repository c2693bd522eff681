// A component that fails by its load is a result of the verification, not a calculation error:
// it says so with its utilisation, the maximum of the end page takes it, and the end page names
// the check behind its maximum in every list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "joint/refused_inputs.h"
#include "verified_example.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// examples/haunch with LK 1 at M = −150 kNm, V = −150 kN at the node (statics signs; the beam
// runs horizontally, the calculation model at the mean slope 7.5°): at the column face (e_1 =
// 170) M_d = 150 + 0.17·150/cos 7.5° = 175.72 kNm, N_d = 150·sin 7.5° = 19.58 kN, V_d =
// −150·cos 7.5° = −148.72 kN. The haunch end stands where the flanges' mid-planes meet,
// (12 − cos 15°·10.7)/(2·sin 15°) = 3.22 mm before L_v: e_4 = 800 − 3.22 + 30 = 826.78 mm; the
// cut's centroid is on the beam's axis, z' = 102.72 mm above the system line at the face (the
// line meets the axis 780.25 mm out, before the cut): M_v,d = 175.72 + 19.58·0.10272 +
// 148.72·0.82678 = 300.69 kNm. In the beam web under the haunch, at the root radius (IPE 300:
// I_y 8356 cm⁴, z = 300 − 10.7 − 15 − 150 = 124.3 mm, W = 672.2 cm³, A 53.81 cm²):
// σ_com,Ed = 19.58/53.81·10 + 300.69/672.2·10³ = 3.64 + 447.32 = 450.96 N/mm² ≥ 1.7·235 = 399.5:
// k_wc = 0 and component 20 carries nothing. U = σ_com,Ed/(1.7·f_y) = 450.96/399.5 = 1.129. The
// other combination's 0.564 is not the maximum; the joint is not satisfied, and what was not
// verified in LK 1 is named.
TEST(Failure_By_Load, Haunch_Beam_Web_Without_Resistance) {
  Verified v("haunch", [](Joint_Rec& j) {
    Load_Case_Rec* c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode);
    c[0].b[1] = -150e6;
    c[0].b[2] = -150e3;
  });
  ASSERT_TRUE(v.read);
  ASSERT_NE(v.joint.page_results, nullptr);
  EXPECT_NEAR(v.joint.page_results[0].side[0].u_m, 1.129, 0.0015);
  EXPECT_NEAR(v.joint.max_utilisation, 1.129, 0.0015);
  EXPECT_EQ(v.joint.governing_load_case, 1);
  EXPECT_FALSE(Has(v.list, "Fehler bei der Berechnung")) << v.list;
  EXPECT_TRUE(Has(v.list, "Versagen der Grundkomponente 20 durch die Belastung:")) << v.list;
  const std::string tail = End_Page(v.list);
  EXPECT_TRUE(Has(tail, "max U = 1.129")) << tail;
  EXPECT_TRUE(Has(tail, "(Ausnutzung aus Biegung)")) << tail;
  EXPECT_TRUE(Has(tail, "Tragf\x84higkeit nicht gew\x84hrleistet !!")) << tail;
  EXPECT_TRUE(Has(tail, Utf8_To_Cp850("Nicht alle Nachweise konnten geführt werden, s. Lk 1\n"))) << tail;
}

// The end page names the check behind its maximum also where no check failed to compute:
// examples/position LK 1, M_Ed/M_j,Rd = 108.52/80.2 = 1.353 from bending (HAND_CALCULATION.md).
// (The deck lists name theirs: haunch 0.956 bending, splice_plates 0.584 splice plates, ...)
// examples/separation_layer (HAND_CALCULATION.md), the beam splice with its layer in application
// 161: the pad holds (η 0.192 and 0.130), its bolts do not, bent over the 20 mm layer:
// LK 1 (45/98)² + (0.90/0.4381)² = 4.431, LK 2 (75/98)² + (1.50/0.4381)² = 12.307. The layer
// fails by its load in both combinations, which the list says so and the end page's maximum
// takes; no calculation error is reported, and the layer's checks stand in the list at the
// standard detail.
TEST(Failure_By_Load, Separation_Layer_Overloaded_By_Its_Bolts) {
  Batch_Run run;
  Variant_UA_UB_Flag = 0;
  Variant_UC_Flag = 1;
  setenv("JX_APPLICATION_NUMBER", "161", 1);
  German_Annex annex;
  Joint_Rec joint{};
  ASSERT_TRUE(Read_Example("separation_layer", &joint));
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  Free_Joint_Record(&joint);
  Variant_UC_Flag = 0;
  setenv("JX_APPLICATION_NUMBER", "153", 1);
  EXPECT_FALSE(Has(list, "Fehler bei der Berechnung")) << list;
  EXPECT_FALSE(Has(list, "Fehler bei Berechnung der Trennschicht")) << list;
  EXPECT_TRUE(Has(list, "Versagen der Grundkomponente 15 durch die Belastung:")) << list;
  EXPECT_TRUE(Has(list, Utf8_To_Cp850("Auslastung der Trennschicht ╠╬\\md/╠╬\\md,zul╬r = 0.192"))) << list;
  EXPECT_TRUE(Has(list, Utf8_To_Cp850("(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)² = 12.307"))) << list;
  const std::string tail = End_Page(list);
  EXPECT_TRUE(Has(tail, "max U = 12.307")) << tail;
  EXPECT_TRUE(Has(tail, "Tragf\x84higkeit nicht gew\x84hrleistet !!")) << tail;
}

// examples/position LK 1 with a shear of 500 kN (HAND_CALCULATION.md): component 7 of the beam
// HE 280 A (h 270, b 280, t_f 13, t_w 8, r 24: A = 2·280·13 + 244·8 + (4 − π)·24² = 9726.4 mm²)
// has the shear area A_v = A − 2·b·t_f + (t_w + 2r)·t_f = 9726.4 − 7280 + 728 = 3174.4 mm²,
// V_pl,Rd = 3174.4·235/√3/1.0 = 430.7 kN. V_Ed = 500 kN > V_pl,Rd: f = 2·500/430.7 = 2.322,
// ρ = (f − 1)² = 1.748 ≥ 1 leaves no yield strength, a failure by the load with U = 500/430.7
// = 1.161 (not a calculation error), which the side's maximum takes: the joint is not satisfied.
TEST(Failure_By_Load, Beam_Section_Beyond_Its_Plastic_Shear_Resistance) {
  Verified v("position", [](Joint_Rec& j) {
    Load_Case_Rec& c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode)[0];
    c.b[2] = c.b[2] < 0.0 ? -500e3 : 500e3;
  });
  ASSERT_TRUE(v.read);
  ASSERT_NE(v.joint.page_results, nullptr);
  EXPECT_NEAR(v.U_m(), 1.161, 0.0015);
  EXPECT_GE(v.joint.max_utilisation, 1.16);
  EXPECT_FALSE(Has(v.list, "Fehler bei der Berechnung")) << v.list;
  EXPECT_TRUE(Has(v.list, "Versagen der Grundkomponente 7 durch die Belastung:")) << v.list;
  EXPECT_TRUE(Has(v.list, " = 500.0 kN  >  V")) << v.list;
  EXPECT_TRUE(Has(v.list, " = 430.7 kN  (f")) << v.list;
  EXPECT_TRUE(Has(v.list, "U = 1.161  >  1")) << v.list;
  const std::string tail = End_Page(v.list);
  EXPECT_TRUE(Has(tail, "Tragf\x84higkeit nicht gew\x84hrleistet !!")) << tail;
}

// An error is no failure by load and names its cause: examples/position with the bolts
// e_2 = 113 mm from the end plate's edges stand w = 280 − 2·113 = 54 mm apart (≥ 2.4·d_0 = 52.8,
// so the data check lets them through). At the column HE 280 A (t_w 8, r 24) the bolt axis lies
// m = (54 − 8)/2 − 0.8·24 = 3.8 mm from the root radius, below d_p/2 = 37/2 = 18.5 mm, and at
// the end plate (web seam a = 4) m = 23 − 0.8·√2·4 = 18.47 mm < 18.5: components 4 and 5 refuse
// their T-stubs. The list keeps its error line; the results page names the refusals.
TEST(Failure_By_Load, A_Refused_T_Stub_Is_An_Error_That_Names_Its_Cause) {
  Verified v("position", [](Joint_Rec& j) { j.geometry.sides[0].e_2 = 113.0; });
  ASSERT_TRUE(v.read);
  EXPECT_TRUE(Has(v.list, "Fehler bei der Berechnung der Grundkomponente(n) 4, 5")) << v.list;
  EXPECT_FALSE(Has(v.list, "durch die Belastung")) << v.list;
  ASSERT_GE(Count_Refused_Inputs(), 1);
  const std::string page = Get_Refused_Input(0);
  EXPECT_EQ(page.rfind("Fehler bei Berechnung der Grundkomponente(n) 4, 5: ", 0), 0u) << page;
  EXPECT_TRUE(Has(page, Utf8_To_Cp850("T-Stummel - Stützenflansch: Abstand der Schraubenachse zum freien Rand oder "
                                      "Steganschnitt überprüfen: Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = 18.5 mm")))
      << page;
  EXPECT_TRUE(Has(page, "T-Stummel - Stirnblech")) << page;
}

TEST(Failure_By_Load, End_Page_Names_The_Check_Of_Its_Maximum) {
  Verified v("position", [](Joint_Rec&) {});
  ASSERT_TRUE(v.read);
  const std::string tail = End_Page(v.list);
  const size_t at = tail.find("max U = 1.353");
  ASSERT_NE(at, std::string::npos) << tail;
  const std::string line = tail.substr(at, tail.find('\n', at) - at);
  EXPECT_TRUE(Has(line, "(Ausnutzung aus Biegung)")) << line;
}

}  // namespace
