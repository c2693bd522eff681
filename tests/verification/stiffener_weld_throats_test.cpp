// The welds of the column stiffeners as typed: a weld the stiffener's force needs is never
// skipped, and a thin throat is checked as it is, not as a larger one. Each case is the
// stiffened example (HE 300 B S235 with pairs of 12 mm stiffeners, a_st,f 5, a_st,w 4, an IPE 300
// welded to it; directional method, German annex) read from its input file and changed here.
//
// The stiffener forces by hand (EN 1993-1-8 6.2.6, lever arm z = 300 − 10.7 = 289.3 mm,
// Δs = t_fc/2 = 9.5 mm; moments at the column face M = M_axis − V·h_c/2):
//   LK 1: N_R,c = N_R,t = (105 000 + 100·9.5)/289.3 = 366.23 kN
//   LK 2: N_R,c = (50·144.65 + 98 000 + 80·9.5)/289.3 = 366.38 kN
// per stiffener only the flange outside web and root radii reaches it: F = 0.5·N·(300 − 11 −
// 54)/300 (LK 1: 143.44 kN), with b_1 = 144.5 − 40.5 = 104 mm, e_F = 92.5, e_H = 262:
// H = 92.5/262·F. Flange weld, the force across each weld on its throat at 45° (EN 1993-1-8
// 4.5.3.2): σ⊥ = τ⊥ = F/(2·b_1·√2·a), τ∥ = H/(2·b_1·a), σ_1 = √(σ⊥² + 3(τ⊥² + τ∥²)) against
// f_u/(β_w·γM2) = 360/(0.8·1.25) = 360 N/mm².
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "batch_run.h"
#include "example_input.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list_capture.h"
#include "verification/joint_verification.h"
#include "verified_example.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// σ_1 / 360 of the stiffener's flange weld of throat a under the column stiffener force N (kN).
double Flange_Weld_U(double N_kN, double a) {
  const double F = 0.5 * N_kN * 1000 * 235.0 / 300.0, H = 92.5 / 262.0 * F;
  const double sigma = F / (2 * 104 * std::sqrt(2.0) * a), tau_p = H / (2 * 104 * a);
  return std::sqrt(4 * sigma * sigma + 3 * tau_p * tau_p) / 360.0;
}

struct Stiffened_Run {
  Batch_Run run;
  German_Annex annex;
  Joint_Rec joint{};
  std::string list;
  template <typename Change>
  explicit Stiffened_Run(Change change) {
    if (!Read_Example("stiffened", &joint)) return;
    change(&joint.geometry);
    EC3_1_8_Note_Pending = 0;
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  }
  ~Stiffened_Run() { Free_Joint_Record(&joint); }
  Stiffened_Run(const Stiffened_Run&) = delete;
  Stiffened_Run& operator=(const Stiffened_Run&) = delete;
};

// Stiffeners welded to the flanges only (a_st,w = 0): they count in the component method
// (F_c,wc,Rd 769.1 kN), but the force each passes into the column web along l_1 = 262 − 81 =
// 181 mm has no weld to go through: the web weld's check fails with the text of a beam weld
// without throat, the stiffener check fails, and the joint is not verified. The flange welds
// are still verified (U 0.590 in LK 1).
TEST(StiffenerWeldThroats, A_Stiffener_Without_Web_Welds_Fails_Its_Check) {
  Stiffened_Run r([](Joint_Geometry_Rec* g) { g->a_st_w_c = 0.0; });
  ASSERT_NE(r.joint.page_results, nullptr);
  const std::string& list = r.list;
  EXPECT_TRUE(Has(list, "F╬\\c,w,Rd╬r = 769.1 kN"_cp));
  EXPECT_TRUE(Has(list, "l╬\\1╬r = l╬\\R╬r-2╬/.╬rr╬\\R╬r = 181.0 mm"_cp)) << list;
  const std::string zero = "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar "_cp + std::string(Get_Failure_Mark());
  // Both stiffeners of both combinations: four web welds, each failing under its heading.
  int failed_welds = 0;
  for (std::size_t at = list.find("╬_Schweißnähte am Steg"_cp); at != std::string::npos;
       at = list.find("╬_Schweißnähte am Steg"_cp, at + 1)) {
    const std::size_t next = list.find("╬_"_cp, at + 1);
    const std::size_t line = list.find(zero, at);
    EXPECT_TRUE(line != std::string::npos && line < next) << list.substr(at, 400);
    ++failed_welds;
  }
  EXPECT_EQ(failed_welds, 4);
  EXPECT_TRUE(Has(list, "Fehler beim Nachweis der Drucksteife"));
  EXPECT_TRUE(Has(list, "Fehler beim Nachweis der Zugsteife"));
  EXPECT_TRUE(Has(list, "U╬\\╬r = 0.590  <  1"_cp));
  EXPECT_NEAR(Flange_Weld_U(366.23, 5), 0.590, 0.0005);
  for (int k = 0; k < 2; ++k) {
    EXPECT_LT(r.joint.page_results[k].side[0].u_ss, -0.5) << k;
    EXPECT_LT(r.joint.page_results[k].utilisation, -0.5) << k;
  }
  EXPECT_FALSE(Has(list, "Nachweis erbracht"));
}

// Flange welds typed 2 mm are checked as 2 mm, not raised to 3: σ_1 = 212.51·5/2 = 531.27 N/mm²
// in LK 1 (U 1.476) and 531.48 in LK 2 (U 1.476), σ⊥ = 243.82 < 259.2. Below the minimum
// throats (EN 1993-1-8 4.5.2(2): 3 mm; the German annex's √t_max − 0.5 = √19 − 0.5 = 3.86 mm)
// the weld gets the condition mark and the list the EN 1993-1-8 note, as a beam weld does.
TEST(StiffenerWeldThroats, A_Thin_Stiffener_Weld_Is_Checked_As_Typed) {
  Stiffened_Run r([](Joint_Geometry_Rec* g) { g->a_st_f_c = 2.0; });
  ASSERT_NE(r.joint.page_results, nullptr);
  const std::string& list = r.list;
  EXPECT_TRUE(Has(list, "a╬\\st,f╬r = 2.0 mm"_cp)) << list;
  EXPECT_FALSE(Has(list, "a╬\\st,f╬r = 3.0 mm"_cp));
  EXPECT_TRUE(Has(list, "Kehlnaht mit a = 2.0 mm"));
  EXPECT_FALSE(Has(list, "Kehlnaht mit a = 3.0 mm"));
  EXPECT_TRUE(Has(list, "N/mm²  >  f╬\\1w,d╬r = 360.00 N/mm²  ê  U╬\\╬r = 1.476  >  1  "_cp + std::string(Get_Not_Ok_Mark())))
      << list;
  EXPECT_TRUE(Has(list, "Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  "_cp + std::string(Get_EC3_Condition_Mark())));
  EXPECT_TRUE(Has(list, "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.86 mm  "_cp + std::string(Get_EC3_Condition_Mark())));
  // The note names the condition it asks for.
  EXPECT_TRUE(Has(list, "Bedingung nach EC 3-1-8 sollte eingehalten werden: "_cp));
  EXPECT_TRUE(Has(list, "Nahtdicke a = 2.0 mm, mindestens 3 mm"_cp)) << list;
  const double N[2] = {366.23, 366.38};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(r.joint.page_results[k].side[0].u_ss, Flange_Weld_U(N[k], 2), 0.001) << k;
    EXPECT_GT(r.joint.page_results[k].utilisation, 1.47) << k;
  }
  EXPECT_NEAR(Flange_Weld_U(366.23, 2), 1.476, 0.0005);
  EXPECT_FALSE(Has(list, "Nachweis erbracht"));
}

// The frame corner of examples/tension_plate with its moments reversed (statics M +90 and +60 kNm,
// V 60 and 100 kN): the model is mirrored, the end plate's bolts carry the tension at the beam's
// lower flange, and the column's 12 mm stiffener pair there (welds a_st,f = a_st,w = 4 as
// entered) is the tension stiffener, whatever the end plate's top (flush, e_o 60 > h_p,o 0).
// M_d = 90 + 60·0.15 = 99 kNm, 60 + 100·0.15 = 75 kNm. Rows 60 and 220 below the plate's flush
// top, the compression centre in the top flange (10.7/2): h_r = 214.65 and 54.65; the two rows'
// stiffnesses nearly alike, z_eq = (214.65² + 54.65²)/(214.65 + 54.65) = 182.2 mm:
// N_R,t = 99e6/182.2 = 543.4 kN (LK 1), 411.6 kN (LK 2). The flange weld a = 4 (formula above,
// b_1 = 104, e_F 92.5, e_H 262): U = 1.094 and 0.829; the web weld: τ⊥ = F/(2·l_1·a),
// l_1 = 181, σ_1 = √3·τ⊥ → U = 0.707 and 0.535.
TEST(StiffenerWeldThroats, The_Mirrored_Frame_Corners_Tension_Stiffener_Keeps_Its_Welds) {
  Verified v("tension_plate", [](Joint_Rec& j) {
    j.stiffener_check = 1;
    j.print_options.results_level = 2;
    Load_Case_Rec* c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode);
    for (int i = 0; i < j.load_set.count; ++i) c[i].b[1] = -c[i].b[1];
  }, "154");
  ASSERT_TRUE(v.read);
  const std::string& list = v.list;
  const double N[2] = {99e3 / 182.2, 75e3 / 182.2};
  const char* flange[2] = {"U╬\\╬r = 1.094"_cp, "U╬\\╬r = 0.829"_cp};
  const char* web[2] = {"U╬\\╬r = 0.707"_cp, "U╬\\╬r = 0.535"_cp};
  std::size_t at = 0;
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(Flange_Weld_U(N[k], 4), k == 0 ? 1.094 : 0.829, 0.001);
    EXPECT_NEAR(std::sqrt(3.0) * 0.5 * N[k] * 1000 * 235.0 / 300.0 / (2 * 181 * 4) / 360.0, k == 0 ? 0.707 : 0.535, 0.001);
    at = list.find("╬HZugsteife (oben)"_cp, at);
    ASSERT_NE(at, std::string::npos) << k;
    const std::string block = list.substr(at, list.find("Beulnachweis", at) - at);
    const std::size_t f = block.find("╬_Schweißnähte am Flansch"_cp), w = block.find("╬_Schweißnähte am Steg"_cp);
    ASSERT_NE(f, std::string::npos) << block;
    ASSERT_NE(w, std::string::npos) << block;
    EXPECT_TRUE(Has(block.substr(f, w - f), "Kehlnaht mit a = 4.0 mm")) << block;
    EXPECT_TRUE(Has(block.substr(f, w - f), flange[k])) << block;
    EXPECT_TRUE(Has(block.substr(w), web[k])) << block;
    at += block.size();
  }
}

// A triangular rib under the beam's compression flange whose welds have no throat: it carries
// a fifth of the compression stiffener's force, its welds are verified by nothing, so the joint
// is not "Nachweis erbracht" and the end page names the stiffener. With a 4 mm throat the rib's
// welds are checked and the verdict stands as for the plain stiffened joint.
TEST(StiffenerWeldThroats, A_Loaded_Rib_Without_Weld_Throat_Withholds_The_Verdict) {
  for (double a : {0.0, 4.0}) {
    SCOPED_TRACE(a);
    Stiffened_Run r([a](Joint_Geometry_Rec* g) {
      Joint_Side_Rec& s = g->sides[0];
      s.triangular_rib = 1;
      s.rib_plate.t = 10.0;
      s.rib_plate.l = s.rib_plate.b = 100.0;
      s.a_R = a;
    });
    ASSERT_NE(r.joint.page_results, nullptr);
    const std::string& list = r.list;
    ASSERT_TRUE(Has(list, "Dreieckrippe (Druck)")) << list;
    const bool unverified = a < 0.1;
    EXPECT_EQ(Has(list, "die Schweißnähte der Steife werden nicht nachgewiesen"_cp), unverified) << list;
    EXPECT_EQ(Has(list, "Nachweis erbracht"), !unverified) << list;
    const std::size_t end = list.find("Vom Nachweis nicht erfasst:");
    ASSERT_NE(end, std::string::npos) << list;
    EXPECT_EQ(list.find("Stegsteifen mit Kraft, die nicht vollständig nachgewiesen werden"_cp, end) != std::string::npos,
              unverified)
        << list.substr(end);
  }
}

}  // namespace
