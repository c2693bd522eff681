// The member check at a cut: the direct elastic check of flat and round bars (stresses worked
// out by hand from σ = N/A ± M/W, τ = 1.5·V/A for a rectangle and 4/3·V/A for a circle,
// σ_v = √(σ² + 3τ²)) and the decisions that need no section library.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/code_page.h"
#include "elements/material_record.h"
#include "foundation/verdict_marks.h"
#include "list/list_test_support.h"
#include "profiles/section_resistance.h"

namespace {

Material_Rec S235() {
  Material_Rec m{};
  m.kind = Material_Steel;
  m.f_y = 235.0;
  m.E = 210000.0;
  return m;
}

// Flat bar 100 × 10: A = 1000 mm², I_y = 10·100³/12 = 833333 mm⁴, I_z = 100·10³/12 = 8333.3 mm⁴.
Steel_Profile_Rec Flat_100x10() {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_Flat_Bar;
  p.h = 100.0, p.t_w = 10.0;
  p.A = 1000.0, p.I_y = 10.0 * 1e6 / 12.0, p.I_z = 100.0 * 1000.0 / 12.0, p.z_s = 50.0;
  p.material = S235();
  return p;
}

// Round bar d = 20: A = π·10² = 314.159 mm², I = π·20⁴/64 = 7853.98 mm⁴.
Steel_Profile_Rec Round_20() {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_Round_Bar;
  p.h = 20.0;
  p.A = M_PI * 100.0, p.I_y = p.I_z = M_PI * 160000.0 / 64.0, p.z_s = 10.0;
  p.material = S235();
  return p;
}

std::string Plain(const std::string& raw) {
  std::string out;
  for (const std::string& line : Lines_Of(raw))
    if (!line.empty() && line[0] == ' ') out += line.substr(1);
  return out;
}

struct Check_Out {
  int word = -1;
  double U = -1, U_s = -1, U_ct = -1, s_max = -1, s_min = -1, tau = -1, s_v = -1, M_pl = -1;
};

Check_Out Check(const Steel_Profile_Rec& p, int verify, int method, double N, double M_y, double M_z, double V_y,
              double V_z, FILE* list = nullptr, int detail = 0) {
  Check_Out o;
  o.word = Check_Profile_Section_Resistance(&p, 1.0, 0, 0, verify, method, N, M_y, M_z, V_y, V_z, 0, 0, 0, &o.U,
                                            &o.U_s, &o.U_ct, &o.s_max, &o.s_min, &o.tau, &o.s_v, &o.M_pl, list,
                                            detail);
  return o;
}

}  // namespace

TEST(Section_Resistance, DirectElasticCheckOfBars) {
  struct Case {
    const char* what;
    Steel_Profile_Rec p;
    double N, M_y, M_z, V_y, V_z;
    double s_max, s_min, tau, s_v;
  };
  const double A_r = M_PI * 100.0, I_r = M_PI * 160000.0 / 64.0;
  const Case cases[] = {
      // σ_N = 100e3/1000 = 100
      {"flat, N 100 kN", Flat_100x10(), 100, 0, 0, 0, 0, 100, 100, 0, 100},
      // σ_M = 2e6·50/833333 = 120
      {"flat, M_y 2 kNm", Flat_100x10(), 0, 2, 0, 0, 0, 120, -120, 0, 120},
      // σ_M = 0.1e6·5/8333.3 = 60 beside σ_N 100
      {"flat, N and M_z", Flat_100x10(), 100, 0, 0.1, 0, 0, 160, 40, 0, 160},
      // τ = 1.5·100e3/1000 = 150 at mid-height with σ_N = 100 there: √(100² + 3·150²) = 278.39
      {"flat, N and V_z", Flat_100x10(), 100, 0, 0, 0, 100, 100, 100, 150, std::sqrt(100.0 * 100 + 3 * 150.0 * 150)},
      // resultant M = 0.05 kNm: 0.05e6·10/I = 63.66; V = 5 kN: τ = 4/3·5000/A = 21.22, √3·τ = 36.75
      {"round, M_z and V_y, V_z", Round_20(), 0, 0, 0.05, 3, 4, 0.05e6 * 10 / I_r, -0.05e6 * 10 / I_r,
       4.0 / 3.0 * 5000 / A_r, 0.05e6 * 10 / I_r},
  };
  for (const Case& c : cases) {
    const Check_Out o = Check(c.p, 1, 0, c.N, c.M_y, c.M_z, c.V_y, c.V_z);
    EXPECT_EQ(o.word, Section_Check_Done) << c.what;
    EXPECT_NEAR(o.s_max, c.s_max, 1e-6) << c.what;
    EXPECT_NEAR(o.s_min, c.s_min, 1e-6) << c.what;
    EXPECT_NEAR(o.tau, c.tau, 1e-6) << c.what;
    EXPECT_NEAR(o.s_v, c.s_v, 1e-6) << c.what;
    EXPECT_NEAR(o.U_s, c.s_v / 235.0, 1e-9) << c.what;
    EXPECT_EQ(o.M_pl, 0.0) << c.what;
  }
}

TEST(Section_Resistance, UtilisationNearOneAndTheClass) {
  // σ_v/f_yd = 235.1175/235 = 1.0005 counts as 1; 235.47/235 = 1.002 stays.
  EXPECT_EQ(Check(Flat_100x10(), 1, 0, 235.1175, 0, 0, 0, 0).U_s, 1.0);
  EXPECT_NEAR(Check(Flat_100x10(), 1, 0, 235.47, 0, 0, 0, 0).U_s, 1.002, 1e-9);
  // Compression 100 kN: the plate 100/10 = 10 as an internal part in compression against the
  // class-3 limit 42, raised by √(235/100) under σ_com = 100 (5.5.2(9)): U_c/t = 10/64.38.
  const Check_Out o = Check(Flat_100x10(), 1, 0, -100, 0, 0, 0, 0);
  EXPECT_NEAR(o.U_ct, 10.0 / (42.0 * std::sqrt(2.35)), 1e-9);
  EXPECT_NEAR(o.U, 100.0 / 235.0, 1e-9);
}

TEST(Section_Resistance, NoCheckForZeroForcesMissingValuesAndPlasticBars) {
  Reset_List_Stream_For_Test();
  List_Capture list;
  EXPECT_EQ(Check(Flat_100x10(), 1, 0, 0.005, 0, 0, 0, 0, list.stream(), 1).word, 0);  // zeroed below 0.01 kN
  const Check_Out silent = Check(Flat_100x10(), 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(silent.word, Section_Check_Done);
  EXPECT_EQ(silent.U, 0.0);
  Steel_Profile_Rec no_area = Flat_100x10();
  no_area.A = 0.0;
  EXPECT_EQ(Check(no_area, 1, 0, 100, 0, 0, 0, 0).word, 0);
  Steel_Profile_Rec no_strength = Flat_100x10();
  no_strength.material.f_y = 0.0;
  EXPECT_EQ(Check(no_strength, 1, 0, 100, 0, 0, 0, 0).word, 0);
  EXPECT_EQ(Check(Round_20(), 1, 1, 10, 0, 0, 0, 0, list.stream(), 1).word, 0);
  EXPECT_EQ(Check(Flat_100x10(), 1, 1, 10, 0, 0, 0, 0).word, 0);
  Steel_Profile_Rec tube = Round_20();
  tube.profile_class = Profile_Class_Tube;
  EXPECT_EQ(Check(tube, 1, 1, 10, 0, 0, 0, 0).word, 0);
  Steel_Profile_Rec imported = Flat_100x10();
  imported.source = Profile_Source_Imported;
  EXPECT_EQ(Check(imported, 1, 1, 10, 0, 0, 0, 0, list.stream(), 1).word, 0);
  End_List_Paragraph(list.stream());
  const std::string text = Plain(list.text());
  EXPECT_NE(text.find("Schnittgrößen = 0: Nachweis nicht erforderlich "_cp), std::string::npos) << text;
  EXPECT_NE(text.find("plastischer Nachweis für dieses Profil nicht möglich "_cp), std::string::npos) << text;
  EXPECT_NE(text.find("JX-VANT-Profil: Nachweis nicht möglich "_cp), std::string::npos) << text;
}

TEST(Section_Resistance, DirectCheckPrintout) {
  Reset_List_Stream_For_Test();
  List_Capture list;
  Check(Flat_100x10(), 1, 0, 100, 0, 0, 0, 0, list.stream(), 2);
  End_List_Paragraph(list.stream());
  const std::string expected =
      std::string("elastischer Spannungsnachweis für  N╬\\Ed╬r = 100.00 kN\n"_cp) +
      "elastische Spannungen: min / max ╠╬\\x╬r = 100.00 / 100.00 N/mm², max Í = 0.00 N/mm²,  max ╠╬\\v╬r = 100.00 "
      "N/mm²\n"_cp +
      "zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.0 N/mm²\n"_cp + "Nachweis: ╬t╠╬\\v╬r = 100.00 N/mm²  <  ╠╬\\v,Rd╬r = "
                                                                  "235.00 N/mm²  ê  U╬\\╠v╬r = 0.426  <  1  "_cp +
      Get_Ok_Mark() + "\n";
  EXPECT_EQ(Plain(list.text()), expected);

  // σ_v = 278.39 with N 100 kN and V_z 100 kN: U = 278.39/235 = 1.185, not ok.
  Reset_List_Stream_For_Test();
  List_Capture shear;
  Check(Flat_100x10(), 1, 0, 100, 0, 0, 0, 100, shear.stream(), 1);
  End_List_Paragraph(shear.stream());
  EXPECT_NE(Plain(shear.text()).find("U = 1.185  >  1  " + std::string(Get_Not_Ok_Mark())), std::string::npos)
      << Plain(shear.text());

  // Five forces: four on the first line, V_y after the break without a comma.
  Reset_List_Stream_For_Test();
  List_Capture forces;
  Check(Flat_100x10(), 1, 0, 10, 0.5, 0.01, 2, 3, forces.stream(), 1);
  End_List_Paragraph(forces.stream());
  EXPECT_NE(Plain(forces.text()).find("für  N╬\\Ed╬r = 10.00 kN, M╬\\y,Ed╬r = 0.50 kNm, V╬\\z,Ed╬r = 3.00 kN, "
                                      "M╬\\z,Ed╬r = 0.01 kNm\n  V╬\\y,Ed╬r = 2.00 kN\n"_cp),
            std::string::npos)
      << Plain(forces.text());
}

TEST(Section_Resistance, NumberSuffix) {
  EXPECT_STREQ(Get_Number_Suffix(), "_0");
  EXPECT_EQ(Set_Number_Suffix(12), 12);
  EXPECT_STREQ(Get_Number_Suffix(), "_12");
  Set_Number_Suffix(-2147483647 - 1);
  EXPECT_STREQ(Get_Number_Suffix(), "_-2147483648");
  Set_Number_Suffix(0);
}

TEST(Section_Resistance, GradeThatDoesNotGiveTheYieldStrength) {
  // A welded I 300 × 150 × 7.1 × 10.7 of the standard grade whose current f_y is 2 N/mm²
  // above the grade's value for the governing thickness: no check.
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_I;
  p.h = 300.0, p.t_w = 7.1, p.b_fo = p.b_fu = 150.0, p.t_fo = p.t_fu = 10.7, p.a_o = p.a_u = 4.0;
  Set_Material_Standard(&p.material);
  p.material.f_y = p.material.f_y_40 + 2.0;
  EXPECT_EQ(Check(p, 1, 0, 100, 10, 0, 0, 0).word, Section_Check_Grade_Mismatch);
}
