// Component 20 under the German annex against values worked out by hand from EN 1993-1-8
// 6.2.6.7 and its German annex (only the haunch flange, plastically; b_f,v ≤ 42·ε·t_f,v).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annex/nad_params.h"
#include "components/component_table.h"
#include "components/haunch_compression.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"

namespace {

using element_test::List_Capture;

// Haunch t_w,v 8, t_f,v 12, b_f,v 200, L_v 800, α_v 30°; beam h_b 300, t_w,b 7.1, t_f,b 12,
// b_f,b 200, s_b 15; S235, γM0 = γM1 = 1.0.
Gk20_Rec Haunch() {
  Gk20_Rec r;
  Gk20_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M1 = 1.0;
  r.check_haunch_column = 1;
  r.check_haunch_rules = 0;
  r.t_wv = 8.0;
  r.t_fv = 12.0;
  r.b_fv = 200.0;
  r.L_v = 800.0;
  r.alpha_v = 30.0;
  r.h_b = 300.0;
  r.t_wb = 7.1;
  r.t_fb = 12.0;
  r.b_fb = 200.0;
  r.s_b = 15.0;
  r.section_class = 1;
  r.material.grade = 0;
  Check_Material_Rec(&r.material, 12.0, nullptr, 0, "");
  return r;
}

class Haunch_Compression : public ::testing::Test {
 protected:
  // The German annex rules follow the active set's code (1), whatever files are at hand.
  void SetUp() override {
    before_ = Get_NAD_Code();
    Active_NAD.code = 1;
  }
  void TearDown() override { Active_NAD.code = before_; }
  int before_ = 0;
};

TEST_F(Haunch_Compression, Haunch_Column_Part_Under_The_German_Annex) {
  // b_max = 42·1.0·12 = 504 mm ≥ 200; W_pl = 200·12·(h − 12), F_c,f,Rd = W_pl·235/(h − 12) =
  // 200·12·235 = 564.0 kN, projected with cos 30° = 488.44 kN.
  Gk20_Rec r = Haunch();
  ASSERT_EQ(Gk20_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk20_Compute(&r, list, 1), 0);
  EXPECT_NEAR(r.F_c_f_Rd_v * 0.001, 488.44, 0.01);
  EXPECT_NEAR(r.F_c_v_Rd * 0.001, 488.44, 0.01);
  EXPECT_NE(list.Text().find("= 504.0 mm"), std::string::npos) << list.Text();
  EXPECT_EQ(list.Text().find("min("), std::string::npos);
  // A flange wider than 42·ε·t_f,v counts with that width: t_f,v 4 → b_max 168,
  // F = 168·4·235 = 157.92 kN, cos 30° → 136.76 kN.
  Gk20_Rec narrow = Haunch();
  narrow.t_fv = 4.0;
  narrow.b_fv = 80.0;  // outstand (80 − 8)/2 = 36 ≤ 9·4: no local buckling
  ASSERT_EQ(Gk20_Check(&narrow, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk20_Compute(&narrow, nullptr, 0), 0);
  EXPECT_NEAR(narrow.F_c_v_Rd * 0.001, 80.0 * 4.0 * 235.0 * 0.001 * std::cos(30.0 * 0.017453292519943295), 0.01);
}

TEST_F(Haunch_Compression, Both_Parts_Take_The_Smaller_Projection) {
  Gk20_Rec r = Haunch();
  r.check_haunch_beam = 1;
  ASSERT_EQ(Gk20_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  ASSERT_EQ(Gk20_Compute(&r, list, 1), 0) << list.Text();
  ASSERT_GT(r.F_c_w_Rd_v, 0.0);
  // cot 30° = 1.7321
  const double F2 = 1.7320508075688772 * r.F_c_w_Rd_v;
  EXPECT_NEAR(r.F_c_v_Rd, std::min(488.44e3, F2), 10.0);
  EXPECT_NE(list.Text().find("min("), std::string::npos);
  // α_v 90°: cot = 0, the haunch–beam term drops out of the minimum.
  Gk20_Rec steep = r;
  steep.alpha_v = 90.0;
  steep.L_v = 800.0;
  EXPECT_EQ(Gk20_Compute(&steep, nullptr, 0), 0);
  EXPECT_NEAR(steep.F_c_v_Rd, steep.F_c_f_Rd_v, 1e-6);
}

TEST_F(Haunch_Compression, Class_4_Flange_And_Detailing_Rules) {
  Gk20_Rec r = Haunch();
  r.t_fv = 4.0;  // outstand (200 − 8)/2 = 96 > 14·4
  List_Capture list;
  EXPECT_EQ(Gk20_Compute(&r, list, 0), 1);
  EXPECT_EQ(r.F_c_v_Rd, 0.0);
  EXPECT_NE(list.Text().find(Get_Not_Ok_Mark()), std::string::npos);
  Gk20_Rec rules = Haunch();
  rules.check_haunch_rules = 1;
  rules.t_wv = 6.0;  // thinner than the beam web 7.1
  EXPECT_NE(Gk20_Check(&rules, nullptr, 0, 0), 0);
  rules.t_wv = 8.0;
  rules.alpha_v = 50.0;
  EXPECT_NE(Gk20_Check(&rules, nullptr, 0, 0), 0);
  rules.alpha_v = 30.0;
  EXPECT_EQ(Gk20_Check(&rules, nullptr, 0, 0), 0);
}

// The printout of the haunch–column section by detail level (the fixture's h = 300 + 800·tan 30°
// = 761.880 mm). German annex: t_f = (12 + 12)/2, W_pl,v = 200·12·(761.880 − 12) = 1799.713 cm³.
// Recommended rules: h > 600 mm, so the web counts with 0.2·7.1 = 1.42 mm.
TEST_F(Haunch_Compression, Printout_Of_The_Haunch_Section_By_Detail) {
  using namespace Gk_Markup;
  const std::string sub = Sub, r = Reset, dot = Mult_Dot_Markup;
  const std::string h_line = "h = h" + sub + "b" + r + "+h" + sub + "v" + r + " = ";
  const std::string height = "Höhe des Trägers einschließlich Voute "_cp;
  const std::string premise = "Voraussetzung: Voutenflansch nicht beulgefährdet:  1 < 3"_cp;
  struct Case {
    int code, detail;
    double L_v;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {1, 0, 800.0, {"Querschnittsklasse des Voutenflanschs 1 < 3"}, {premise, height, "Flanschbreite"}},
      {1, 1, 800.0,
       {premise, "max b" + sub + "f,v" + r + " = 504.0 mm  "},
       {height, "Flanschdicken", "W" + sub + "pl,v", "(h-t"}},
      {1, 2, 800.0,
       {premise, "max b" + sub + "f,v" + r + " = 42" + dot,
        height + h_line + "761.9 mm,  Flanschdicken t" + sub + "fo" + r + " = 12.0 mm, t" + sub + "f,v" + r + " = 12.0 mm\n",
        "W" + sub + "pl,v" + r + " = b" + sub + "f,v" + r + dot + "t" + sub + "f,v" + r + dot + "(h-t" + sub + "f" + r +
            ") = 1799.713 cm³"_cp},
       {}},
      {0, 1, 800.0,
       {h_line + "761.9 mm > 600 mm", "0.2" + dot + "t" + sub + "w,v" + r + " = 1.42 mm"},
       {height, "Flanschdicken", "Widerstandsmoment"}},
      {0, 2, 800.0,
       {height + h_line + "761.9 mm > 600 mm", "Flanschdicken t" + sub + "fo" + r + " = 12.0 mm, t" + sub + "fu" + r + " = 12.0 mm\n",
        "Widerstandsmomente W" + sub + "pl,v" + r + " = ", ", W" + sub + "el,v" + r + " = "},
       {}},
      // Not deeper than 600 mm (h = 300 + 400·tan 30° = 530.9 mm): the full web, and the height
      // line only in the full derivation.
      {0, 1, 400.0, {}, {h_line}},
      {0, 2, 400.0, {height + h_line + "530.9 mm\n"}, {"> 600 mm"}},
  };
  for (const Case& c : cases) {
    Active_NAD.code = c.code;
    Gk20_Rec rec = Haunch();
    rec.L_v = c.L_v;
    ASSERT_EQ(Gk20_Check(&rec, nullptr, 0, 0), 0);
    List_Capture list;
    ASSERT_EQ(Gk20_Compute(&rec, list, c.detail), 0);
    const std::string text = list.Text();
    const std::string where = "code " + std::to_string(c.code) + ", detail " + std::to_string(c.detail) + ", L_v " +
                              std::to_string(c.L_v) + ":\n" + text;
    for (const std::string& line : c.present) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << where;
    for (const std::string& line : c.absent) EXPECT_EQ(text.find(line), std::string::npos) << line << "\n" << where;
    // Code page 850 throughout: no text reaches the list as UTF-8 (ä would be C3 A4).
    EXPECT_EQ(text.find("\xC3"), std::string::npos) << where;
  }
}

// The IPE 450 beam (450 × 190 × 9.4 / 14.6, no fillet) with a haunch of the same plates, L_v 600,
// α_v 25.8°, under the shear V_Ed.
Gk20_Rec Deep_Ipe450_Haunch(double V_Ed) {
  Gk20_Rec r = Haunch();
  r.h_b = 450.0;
  r.t_wb = r.t_wv = 9.4;
  r.t_fb = r.t_fv = 14.6;
  r.b_fb = r.b_fv = 190.0;
  r.s_b = 0.0;
  r.L_v = 600.0;
  r.alpha_v = 25.8;
  r.V_Ed_v = V_Ed;
  return r;
}

// Recommended rules, an IPE 450 (h_b 450, b 190, t_w 9.4, t_f 14.6, fillets left out) with a
// haunch of the same plates, L_v 600, α_v 25.8°: h = 450 + 600·tan 25.8° = 740.05 mm > 600,
// so the web counts with 0.2·9.4 = 1.88 mm in bending: h_w = 740.05 − 29.2 = 710.85,
// W_pl = 190·14.6·(740.05 − 14.6) + 1.88·710.85²/4 = 2 249 898 mm³ (class 1). The shear area is
// the real web's (EN 1993-1-1 6.2.6(3)): A_v = 710.85·9.4 = 6682.0 mm², V_pl,Rd = 6682.0·235/√3
// = 906.60 kN. V_Ed 157.3 kN ≤ V_pl,Rd/2: F_c,f,Rd·cos α_v = 2 249 898·235/725.45·0.90032
// = 656.17 kN. V_Ed 600 kN: f = 1200/906.60 = 1.32363, ρ = 0.104738, only the web's shear area
// loses strength (6.2.8(3)): W = 2 249 898 − 0.104738·1.88·710.85²/4 = 2 225 023 mm³ → 648.92 kN.
TEST_F(Haunch_Compression, Deep_Haunch_Shear_On_The_Real_Web_And_Its_Reduction_On_The_Web_Alone) {
  Active_NAD.code = 0;
  for (const auto& [V_Ed, F] : {std::pair{157.3e3, 656.17}, std::pair{600e3, 648.92}}) {
    Gk20_Rec r = Deep_Ipe450_Haunch(V_Ed);
    ASSERT_EQ(Gk20_Check(&r, nullptr, 0, 0), 0);
    List_Capture list;
    ASSERT_EQ(Gk20_Compute(&r, list, 2), 0) << list.Text();
    // within 0.01 % (the section values' own W_pl is 2249.77 cm³)
    EXPECT_NEAR(r.F_c_v_Rd * 0.001, F, 1e-4 * F) << V_Ed << "\n" << list.Text();
    EXPECT_NE(list.Text().find(" = 906.6 kN"), std::string::npos) << list.Text();
  }
}

// The IPE 450 haunch above with V_Ed 1000 kN > V_pl,Rd = 906.60 kN: f = 2000/906.60 = 2.206,
// ρ = 1.455 ≥ 1, the section keeps no yield strength; the component names the V_pl,Rd its shear
// exceeded (none at 600 kN, which it carries).
TEST_F(Haunch_Compression, Shear_Beyond_V_pl_Rd_Is_Named_With_Its_Resistance) {
  Active_NAD.code = 0;
  for (const auto& [V_Ed, V_pl] : {std::pair{1000e3, 906.60}, std::pair{600e3, 0.0}}) {
    Gk20_Rec r = Deep_Ipe450_Haunch(V_Ed);
    ASSERT_EQ(Gk20_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk20_Compute(&r, nullptr, 0), V_pl > 0.0 ? 1 : 0) << V_Ed;
    EXPECT_NEAR(r.V_pl_Rd_v * 0.001, V_pl, 0.01) << V_Ed;
  }
}

TEST_F(Haunch_Compression, Round_Trip) {
  Gk20_Rec r = Haunch();
  r.check_haunch_beam = 1;
  r.V_Ed_v = 120e3;
  r.c_st = 20.0;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Gk20_Write(f, &r), 0);
  std::rewind(f);
  Gk20_Rec back;
  Gk20_Init(&back);
  EXPECT_EQ(Gk20_Read(f, &back), 0);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(back.alpha_v, 30.0);
  EXPECT_DOUBLE_EQ(back.V_Ed_v, 120e3);
  EXPECT_DOUBLE_EQ(back.c_st, 20.0);
  EXPECT_DOUBLE_EQ(back.s_b, 15.0);
  EXPECT_EQ(back.check_haunch_beam, 1);
  EXPECT_EQ(back.genormt, 0);
  FILE* newer = element_test::File_With(" 7\n");
  EXPECT_EQ(Gk20_Read(newer, &back), 1);
  std::fclose(newer);
}

}  // namespace
