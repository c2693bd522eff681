// Components 2 and 7 and the c/t classes against values worked out by hand from EN 1993-1-8
// 6.2.6.2 / 6.2.6.7, EN 1993-1-1 6.2.8 and EN 1993-1-5 9.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/beam_flange_compression.h"
#include "components/column_web_compression.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "profiles/plate_classification.h"
#include "profiles/steel_profile.h"

namespace {

using element_test::List_Capture;

constexpr int S235 = 0, S355 = 2;

void Set_Grade(Material_Rec* m, int grade, double t) {
  Init_Material_Rec(m);
  m->grade = grade;
  Check_Material_Rec(m, t, nullptr, 0, "");
}

std::string Write_Text(int (*write)(FILE*, const void*), const void* rec) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(write(f, rec), 0);
  std::fflush(f);
  std::rewind(f);
  std::string s;
  char b[4096];
  size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
  std::fclose(f);
  return s;
}

// W_pl 1019 cm³, h 360, t_f 12.7 (an IPE 360-like beam), class 1, S355.
Gk7_Rec Beam() {
  Gk7_Rec r;
  Gk7_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.section_class = 1;
  r.W = 1019e3;
  r.h = 360.0;
  r.t_f = 12.7;
  Set_Grade(&r.material, S355, 12.7);
  return r;
}

TEST(Beam_Flange_Compression, Moment_Shear_And_Welds_By_Hand) {
  // M_pl = 1019e3·355 = 361.75 kNm, F = 361.745e6/(360 − 12.7) = 1041.59 kN
  Gk7_Rec r = Beam();
  ASSERT_EQ(Gk7_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_c_fb_Rd * 0.001, 1041.59, 0.01);
  EXPECT_EQ(r.V_pl_Rd, 0.0);
  // V_Ed 450, A_v 3514: V_pl = 3514·355/√3 = 720.23 kN, f = 900/720.23 = 1.2496,
  // ρ = 0.0623, F = 1041.59·(1 − ρ) = 976.70 kN
  r.V_Ed = -450e3;  // the sign is ignored
  r.A_v = 3514.0;
  List_Capture list;
  EXPECT_EQ(Gk7_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.V_pl_Rd * 0.001, 720.23, 0.01);
  EXPECT_NEAR(r.F_c_fb_Rd * 0.001, 976.70, 0.01);
  EXPECT_NE(list.Text().find("= 0.062"), std::string::npos) << list.Text();
  // Flange welds a 8, l_eff 170: f_1w,d = 490/(0.9·1.25) = 435.56, √2·435.56·170·8 = 837.72 kN
  r.welds = 1;
  r.a_f = 8.0;
  r.l_eff_w = 170.0;
  EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_c_fb_Rd * 0.001, 837.72, 0.01);
}

// A rolled beam whose shear area is known: only the web takes (1 − ρ)·f_y (EN 1993-1-1 (6.30)).
// IPE 240 S460 N (f_y 460, t_f 9.8 ≤ 16), class 1, γ_M0 1.0, V_Ed 490.1 kN:
// A_v 19.14 cm²: V_pl,Rd = 1914·460/√3 = 508.3 kN, f = 1.928, ρ = 0.862;
// A_w = (240 − 2·9.8)·6.2 = 1366.5 mm², A_w²/(4·t_w) = 75.29 cm³;
// M_V,Rd = (366.6 − 0.862·75.29)·460 = 138.8 kNm, F_c,fb,Rd = 138.8/(0.240 − 0.0098) = 603 kN.
// The whole section at (1 − ρ)·f_y would give 23.3 kNm.
TEST(Beam_Flange_Compression, Shear_Reduces_Only_The_Web_Of_A_Known_Section) {
  setenv("DATA", JX_DATA_DIR, 1);
  Gk7_Rec r;
  Gk7_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.section_class = 1;
  r.profile_source = 1;
  ASSERT_EQ(Set_Library_Profile_By_Name(&r.profile, "IPE240"), 0);
  Set_Grade(&r.profile.material, 7, 9.8);  // S460 N/NL
  ASSERT_EQ(Gk7_Check(&r, nullptr, 0, 0), 0);
  r.V_Ed = 490.1e3;
  List_Capture list;
  ASSERT_EQ(Gk7_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.V_pl_Rd * 0.001, 508.3, 0.3);
  const double M_V = r.F_c_fb_Rd * (240.0 - 9.8) * 1e-6;
  EXPECT_NEAR(M_V, 138.8, 0.5);
  EXPECT_NE(list.Text().find("M╬\\V,Rd╬r"_cp), std::string::npos) << list.Text();
  // Above V_pl,Rd the shear alone fails the beam.
  r.V_Ed = 520e3;
  EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 1);
}

// The same beam's list: the reduced yield strength's line names the shear area in the list's
// code page 850 (ä 0x84, ² 0xFD), no UTF-8 byte pair in it. A_w = (240 − 2·9.8)·6.2 = 1366.48 mm².
TEST(Beam_Flange_Compression, The_Shear_Area_Line_Is_In_The_Lists_Code_Page) {
  setenv("DATA", JX_DATA_DIR, 1);
  Gk7_Rec r;
  Gk7_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.section_class = 1;
  r.profile_source = 1;
  ASSERT_EQ(Set_Library_Profile_By_Name(&r.profile, "IPE240"), 0);
  Set_Grade(&r.profile.material, 7, 9.8);
  ASSERT_EQ(Gk7_Check(&r, nullptr, 0, 0), 0);
  r.V_Ed = 490.1e3;
  for (int detail = 1; detail <= 2; ++detail) {
    List_Capture list;
    ASSERT_EQ(Gk7_Compute(&r, list, detail), 0);
    const std::string text = list.Text();
    const size_t at = text.find(" in der Schubfl\x84" "che A");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(" = 13.66 cm\xFD", at), std::string::npos) << text;
    for (const char* utf8 : {"\xC3\xA4", "\xC2\xB2", "\xC2\xB3"}) EXPECT_EQ(text.find(utf8), std::string::npos) << text;
  }
}

TEST(Beam_Flange_Compression, Limits_And_Failures) {
  Gk7_Rec full = Beam();
  full.V_Ed = 720.2304e3;  // f = 2: ρ = 1, f_y* = 0
  full.A_v = 3514.0;
  List_Capture list;
  EXPECT_EQ(Gk7_Compute(&full, list, 1), 1);
  EXPECT_EQ(full.F_c_fb_Rd, 0.0);
  EXPECT_NE(list.Text().find(Get_Failure_Mark()), std::string::npos);

  Gk7_Rec small = Beam();
  small.V_Ed = 0.5 * 1.0005 * 720.2304e3;  // f = 1.0005: no reduction
  small.A_v = 3514.0;
  Gk7_Compute(&small, nullptr, 0);
  EXPECT_NEAR(small.F_c_fb_Rd * 0.001, 1041.59, 0.01);

  // The lever arm h − t_f must not vanish: it divides.
  Gk7_Rec flat = Beam();
  flat.t_f = 360.0;
  EXPECT_NE(Gk7_Check(&flat, nullptr, 0, 0), 0);
  Gk7_Rec cls = Beam();
  cls.section_class = 5;
  EXPECT_NE(Gk7_Check(&cls, nullptr, 0, 0), 0);
  Gk7_Rec no_area = Beam();
  no_area.V_Ed = 10e3;
  EXPECT_NE(Gk7_Check(&no_area, nullptr, 0, 0), 0);
}

TEST(Beam_Flange_Compression, Round_Trip_And_Newer_Version) {
  Gk7_Rec r = Beam();
  r.welds = 1;
  r.a_f = 8.0;
  r.l_eff_w = 170.0;
  r.V_Ed = 450e3;
  r.A_v = 3514.0;
  const auto write = [](FILE* f, const void* p) { return Gk7_Write(f, static_cast<const Gk7_Rec*>(p)); };
  const std::string text = Write_Text(write, &r);
  ASSERT_EQ(text.substr(0, 3), " 4\n");
  FILE* f = element_test::File_With(text);
  Gk7_Rec back;
  Gk7_Init(&back);
  EXPECT_EQ(Gk7_Read(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.welds, 1);
  EXPECT_DOUBLE_EQ(back.a_f, 8.0);
  EXPECT_DOUBLE_EQ(back.W, 1019e3);
  EXPECT_DOUBLE_EQ(back.V_Ed, 450e3);
  EXPECT_EQ(back.profile_source, 0);
  // A version-3 record has no weld line: the welds keep what the record had.
  std::string old = " 3\n" + text.substr(3);
  old = old.substr(0, old.rfind(" 1 8.000000"));
  FILE* o = element_test::File_With(old);
  Gk7_Rec older;
  Gk7_Init(&older);
  EXPECT_EQ(Gk7_Read(o, &older), 0);
  std::fclose(o);
  EXPECT_EQ(older.welds, 0);
  EXPECT_DOUBLE_EQ(older.h, 360.0);
  FILE* n = element_test::File_With(" 5\n" + text.substr(3));
  EXPECT_EQ(Gk7_Read(n, &older), 1);
  std::fclose(n);
}

// End plate (kind 1): t_fb 16, a_p 8, t_fc 19, s_c 27, s_p 40, d_wc 208, t_wc 11, A_vc 4743, S355.
Gk2_Rec Web() {
  Gk2_Rec r;
  Gk2_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M1 = 1.0;
  r.connection_kind = 1;
  r.t_fb = 16.0;
  r.a_b = 8.0;
  r.t_fc = 19.0;
  r.s_c = 27.0;
  r.s_p = 40.0;
  r.d_wc = 208.0;
  r.t_wc = 11.0;
  r.A_vc = 4743.0;
  r.beta = 1.0;
  Set_Grade(&r.material, S355, 11.0);
  return r;
}

TEST(Column_Web_Compression, Unstiffened_Web_By_Hand) {
  // b_eff = 16 + 2√2·8 + 5·(19 + 27) + 40 = 308.63; λ_p = 0.932·√(308.63·208·355/(210000·11²))
  // = 0.8826, ρ = (0.8826 − 0.2)/0.8826² = 0.8763; ω1 = 1/√(1 + 1.3·(308.63·11/4743)²) = 0.7747;
  // F1 = 0.7747·308.63·11·355 = 933.72 kN, F2 = ρ·F1 = 818.17 kN (γM1 1.1: 743.79 kN).
  Gk2_Rec r = Web();
  ASSERT_EQ(Gk2_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk2_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.b_eff_c_wc, 308.63, 0.005);
  EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 818.17, 0.01);
  const std::string text = list.Text();
  EXPECT_NE(text.find("= 0.883"), std::string::npos) << text;
  EXPECT_NE(text.find("= 0.876"), std::string::npos);
  EXPECT_NE(text.find("= 0.775"), std::string::npos);
  EXPECT_NE(text.find("= 933.72 kN"), std::string::npos);
  EXPECT_NE(text.find("= 818.17 kN (maßgebend)"_cp), std::string::npos);
  r.gamma_M1 = 1.1;
  Gk2_Compute(&r, nullptr, 0);
  EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 743.79, 0.01);
}

TEST(Column_Web_Compression, Beta_Stress_And_Kinds) {
  // β 0.75: ω = ω1 + 2·0.25·(1 − ω1) = 0.8874; σ 0.8·f_y: k_wc = 1.7 − 0.8 = 0.90.
  Gk2_Rec a = Web();
  a.beta = 0.75;
  Gk2_Compute(&a, nullptr, 0);
  // F2 = 0.8874·0.8763·308.63·11·355 = 937.11 kN
  EXPECT_NEAR(a.F_c_wc_Rd * 0.001, 937.11, 0.02);
  Gk2_Rec b = Web();
  b.sigma_com_Ed = 0.8 * 355.0;
  Gk2_Compute(&b, nullptr, 0);
  EXPECT_NEAR(b.F_c_wc_Rd * 0.001, 0.9 * 818.17, 0.02);
  // β outside 0 … 2: ω off (1).
  Gk2_Rec c = Web();
  c.beta = 2.01;
  List_Capture list;
  Gk2_Compute(&c, list, 1);
  EXPECT_NEAR(c.F_c_wc_Rd * 0.001, 1056.05, 0.02);  // ρ·b_eff·t_w·f_y = 0.8763·308.63·11·355
  EXPECT_NE(list.Text().find("wird nicht berücksichtigt"_cp), std::string::npos);
  // σ above 1.7·f_y: k_wc = 0, "Widerstand = 0".
  Gk2_Rec d = Web();
  d.sigma_com_Ed = 1.8 * 355.0;
  List_Capture dl;
  EXPECT_EQ(Gk2_Compute(&d, dl, 1), 1);
  EXPECT_NE(dl.Text().find("Widerstand = 0"), std::string::npos);
  // Welded (kind 0) with a_b 0: b_eff = t_fb + 5·(t_fc + s_c) = 16 + 230; unknown kind: 1 at once.
  Gk2_Rec e = Web();
  e.connection_kind = 0;
  e.a_b = 0.0;
  Gk2_Compute(&e, nullptr, 0);
  EXPECT_NEAR(e.b_eff_c_wc, 246.0, 1e-9);
  Gk2_Rec f = Web();
  f.connection_kind = 3;
  EXPECT_EQ(Gk2_Compute(&f, nullptr, 0), 1);
  EXPECT_EQ(f.F_c_wc_Rd, 0.0);
}

TEST(Column_Web_Compression, Full_Depth_Stiffeners_Govern) {
  // 120 × 12 S355 stiffeners, d_st 330, h_wc = 208 + 2·27 = 262: I_st = 251³·12/12 = 1581.33 cm⁴
  // ≥ 1.5·(262·11)³/330² = 32.97 cm⁴; I_T/I_p = 69120/1745280 = 0.0396 ≥ 5.3·355/210000 =
  // 0.00896; A_st = 251·12 = 3012, i = 72.46, λ̄ = 262/(72.46·76.41) = 0.047 → χ 1;
  // F_st = 3012·355 = 1069.26 kN (γM1 1.1: 972.05 kN), above the unstiffened web.
  Gk2_Rec r = Web();
  r.stiffeners = 1;
  r.stiffener.t = 12.0;
  r.stiffener.b = 120.0;
  Set_Grade(&r.stiffener.material, S355, 12.0);
  r.d_st = 330.0;
  ASSERT_EQ(Gk2_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk2_Compute(&r, list, 1), 0);
  EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 1069.26, 0.01);
  EXPECT_NE(list.Text().find("= 32.97 cm"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("1581.33 cm"), std::string::npos);
  EXPECT_NE(list.Text().find("0.040"), std::string::npos);
  EXPECT_NE(list.Text().find("(Tragfähigkeit mit Quersteifen)"_cp), std::string::npos);
  r.gamma_M1 = 1.1;
  Gk2_Compute(&r, nullptr, 0);
  EXPECT_NEAR(r.F_c_wc_Rd * 0.001, 972.05, 0.01);
  // A class-4 outstand (c/t 250/5 > 14ε) makes them ineffective: the unstiffened value stands.
  Gk2_Rec thin = r;
  thin.stiffener.t = 5.0;
  thin.stiffener.b = 250.0;
  Gk2_Compute(&thin, nullptr, 0);
  EXPECT_NEAR(thin.F_c_wc_Rd * 0.001, 743.79, 0.01);
}

TEST(Column_Web_Compression, Round_Trip) {
  Gk2_Rec r = Web();
  r.stiffeners = 1;
  r.stiffener.t = 12.0;
  r.stiffener.b = 120.0;
  r.d_st = 330.0;
  r.c_st = 15.0;
  const auto write = [](FILE* f, const void* p) { return Gk2_Write(f, static_cast<const Gk2_Rec*>(p)); };
  const std::string text = Write_Text(write, &r);
  ASSERT_EQ(text.substr(0, 3), " 6\n");
  FILE* f = element_test::File_With(text);
  Gk2_Rec back;
  Gk2_Init(&back);
  EXPECT_EQ(Gk2_Read(f, &back), 0);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(back.c_st, 15.0);
  EXPECT_DOUBLE_EQ(back.d_st, 330.0);
  EXPECT_DOUBLE_EQ(back.s_p, 40.0);
  EXPECT_EQ(back.connection_kind, 1);
  FILE* n = element_test::File_With(" 7\n" + text.substr(3));
  EXPECT_EQ(Gk2_Read(n, &back), 1);
  std::fclose(n);
}

TEST(Plate_Classification, Classes_Of_Table_5_2) {
  Material_Rec m;
  Set_Grade(&m, S235, 10.0);
  struct Case { int support; double c; int cls; };
  const Case cases[] = {
      {Plate_Support_Outstand, 90.0, 1}, {Plate_Support_Outstand, 100.0, 2}, {Plate_Support_Outstand, 140.0, 3},
      {Plate_Support_Outstand, 141.0, 4}, {Plate_Support_Internal, 330.0, 1}, {Plate_Support_Internal, 420.0, 3},
      {Plate_Support_Internal, 421.0, 4}, {Plate_Support_Internal, 0.0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Classify_Plate_Under_Force(c.support, c.c, 10.0, &m, 0, 0, nullptr, 0), c.cls) << c.c;
  Plate_Rec st;
  Init_Plate_Rec(&st);
  st.material = m;
  EXPECT_EQ(Classify_Stiffeners(141.0, 10.0, &st.material, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Classify_Stiffeners(140.0, 10.0, &st.material, 0, 0, nullptr, 0), 0);
}

}  // namespace
