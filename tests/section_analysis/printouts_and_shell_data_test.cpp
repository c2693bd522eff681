// The list lines of the driver and the description printouts (with a list stream set for the
// test; the system sets none), and the shell element verification data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "section_test_support.h"
#include "fixtures/temp_folder.h"
#include "section_analysis/check_printouts.h"
#include "section_analysis/partial_forces.h"
#include "section_analysis/section_verification.h"
#include "section_analysis/shell_verification_data.h"
#include "section_model/dwqb_model.h"
#include "section_model/section_builder.h"

namespace {

class Listed : public Section_Data_Test {
 protected:
  std::FILE* list = nullptr;
  void SetUp() override {
    Section_Data_Test::SetUp();
    list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Set_Section_Check_List(list);
  }
  void TearDown() override {
    Set_Section_Check_List(nullptr);
    if (list) std::fclose(list);
    Section_Data_Test::TearDown();
  }
};

TEST_F(Listed, Driver_Lines_Of_The_Partial_Internal_Forces_Method) {
  Section_Input_Rec in;
  in.descriptor_kind = 7;
  in.library_row = 311;
  Section_Name_Rec n = Name("IPE300");
  Section_Check_Options_Rec o;
  ASSERT_EQ(Calc_TSV_For_Section_Input(1, &in, &o, &n, 0), 3);
  Set_Method_Word(&o, OPT_METHOD, METHOD_PARTIAL_FORCES, METHOD_PARTIAL_FORCES);
  const Check_Code_Rec code{1, 0};
  double so, su, tau, sv, ds, mgr, ci, co, U;
  Check_Cross_Section_For_Joint(&code, -400, 0, 200, 0, 150, 0, 0, 0, &in, &n, &o, 1.0, &so, &su, &tau, &sv, &ds, &mgr, &ci,
                                &co, &U, 0, 1, nullptr, nullptr, nullptr);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("Schnittkr\x84" "fte:  N = -400.00 kN"), std::string::npos);
  EXPECT_NE(text.find("Teilschnittgr\x94\xE1" "en Steg:  V\xCE\\s\xCEr = 200.00 kN"), std::string::npos);
  EXPECT_NE(text.find("Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en"), std::string::npos);
  // A plate block without a web cannot be verified: the reason and the elastic fallback.
  o.v[OPT_METHOD_BLOCK + TSV_T_WEB] = 0.0f;
  std::rewind(list);
  Check_Cross_Section_For_Joint(&code, -400, 0, 200, 0, 150, 0, 0, 0, &in, &n, &o, 1.0, &so, &su, &tau, &sv, &ds, &mgr, &ci,
                                &co, &U, 0, 1, nullptr, nullptr, nullptr);
  const std::string failed = Stream_Text(list);
  EXPECT_NE(failed.find("Der Querschnitt kann nicht nachgewiesen werden"), std::string::npos);
  EXPECT_NE(failed.find("Der Nachweis wird elastisch gef\x81hrt"), std::string::npos);
}

TEST_F(Listed, Section_Description_Of_A_Library_Profile_And_A_Failed_Build) {
  // An imported section cannot be built without its file: nothing is printed.
  Section_Input_Rec in;
  in.section_type = SECTION_TYPE_IMPORTED;
  Section_Name_Rec n = Name("%s%n%s");
  Section_Check_Options_Rec o;
  EXPECT_EQ(Print_Section_Description(nullptr, 0, &in, &o, &n, 1), 0);
  EXPECT_EQ(Stream_Text(list), "");
  Section_Input_Rec lib;
  lib.descriptor_kind = 5;
  lib.library_row = 311;
  Section_Name_Rec ipe = Name("IPE300", '-');
  EXPECT_EQ(Print_Section_Description(nullptr, 0, &lib, &o, &ipe, 0), 1);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("Profil IPE300, Biegung um die z-Achse"), std::string::npos);
}

TEST_F(Listed, Tube_Result_Lines) {
  // Tube D = 20, t = 1 cm under N = −500 kN, M = 5000 kNcm (see partial_forces_test.cpp).
  TSV_Section_Rec tube;
  tube.kind = TSV_KIND_TUBE;
  tube.plate[TSV_H_WEB] = 20.0;
  tube.plate[TSV_T_WEB] = 1.0;
  const double F[8] = {-500, 0, 0, 0, 5000, 0, 0, 0};
  const double mat[2] = {23.5, 23.5};
  TSV_Result_Rec r;
  Calc_TSV_Partial_Forces(F, mat, &tube, &r, nullptr);
  EXPECT_EQ(Print_TSV_Result(list, 0, nullptr, &r), 1);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("Ausnutzung Normalkraft:  -1402.72 kN \xF3 N \xF3 1402.72 kN,  N = -500.00 kN"), std::string::npos);
  EXPECT_NE(text.find("M = 50.00 kNm"), std::string::npos);
  EXPECT_NE(text.find("U\xCE\\pl\xCEr = 0.757"), std::string::npos);
  EXPECT_EQ(Print_TSV_Result(nullptr, 0, "", &r), 0);
}

TEST_F(Listed, Values_And_Method_Of_A_Built_Section) {
  Section_Input_Rec in;
  in.descriptor_kind = 5;
  in.section_type = 1;
  Section_Check_Options_Rec o;
  o.v[OPT_AREA + 0] = 27.0f;
  o.v[OPT_AREA + 1] = 28.0f;
  o.v[OPT_AREA + 2] = 0.8f;
  o.v[OPT_AREA + 3] = 1.3f;
  Set_Method_Word(&o, OPT_ELASTIC, 4, 0);
  Set_Method_Word(&o, OPT_CT_CHECK, 1, 0);
  const Check_Code_Rec code{1, 0};
  Section_Name_Rec n = Name("");
  EXPECT_EQ(Print_Section_Check_Values(&code, &in, &o, &n, 1.0, 0), 1);
  EXPECT_EQ(Print_Section_Check_Method(&code, &in, &o, &n, 1.0, 0), 1);
  EXPECT_EQ(Print_Check_Material(nullptr, 5, 12.0), 1);
  const std::string text = Stream_Text(list);
  EXPECT_NE(text.find("Material (EN 1993):  Stahl S235,  t\xCE\\max\xCEr = 13 mm"), std::string::npos);
  EXPECT_NE(text.find("Querschnitts-Typ 1:  I-Querschnitt"), std::string::npos);
  EXPECT_NE(text.find("h = 27.0 cm,  s = 0.8 cm,  b = 28.0 cm,  t = 1.3 cm"), std::string::npos);
  EXPECT_NE(text.find("Elastischer Nachweis (EN 1993-1-1 6.2.1(5))"), std::string::npos);
  EXPECT_NE(text.find("Grenzwerte grenz (EN 1993-1-1, Tab. 5.2)"), std::string::npos);
  EXPECT_NE(text.find("Material (EN 1993):  Stahl ?????,  d = 12.0 mm,  f\xCE\\y,k\xCEr = 235"), std::string::npos);
  EXPECT_EQ(Call_Check_Material_Hook(3), 0);
}

TEST(Shell_Data, Records_And_Check_Codes) {
  static const int descriptor[3] = {0, 0, 4};
  auto desc = [](int) -> const int* { return descriptor; };
  Nchw_Data_Rec* r = New_Nchw_Data_Rec(211, -3, -2, desc);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->n, 0);
  EXPECT_EQ(r->c, 0);
  EXPECT_EQ(r->options, nullptr);
  ASSERT_NE(r->descriptor_ints, nullptr);
  EXPECT_EQ(r->descriptor_ints[3], 0);
  EXPECT_EQ(Get_Nchw_Data_Check_Code(r).code, 1);
  Free_Nchw_Data_Rec(r);
  struct Case { int kind, c, o0, o1, expected; };
  const Case cases[] = {{211, 1, 1, 0, 0x10001}, {213, 0, 0, 0, 0x10001}, {261, 0, 0, 0, 2}, {264, 2, 0, 1, 0x30002},
                        {300, 1, 1, 0, 0}};
  for (const Case& c : cases) {
    Nchw_Data_Rec* d = New_Nchw_Data_Rec(c.kind, 1, c.c, nullptr);
    ASSERT_NE(d, nullptr);
    if (c.c >= 1) d->options[0] = c.o0;
    if (c.c >= 2) d->options[1] = c.o1;
    Nchw_Host_Rec host{d};
    EXPECT_EQ(Get_Host_Nchw_Data_Check_Code(&host).code, c.expected) << c.kind;
    EXPECT_EQ(Get_Host_Nchw_Data_Kind(&host), c.kind);
    Free_Nchw_Data_Rec(d);
  }
  Nchw_Data_Rec* e = New_Nchw_Data_Rec(214, 1, 0, nullptr);
  EXPECT_EQ(Get_Nchw_Data_Check_Code_Ex(e).word, 0x10000);
  Free_Nchw_Data_Rec(e);
  Free_Nchw_Data_Rec(nullptr);
  EXPECT_EQ(Get_Host_Nchw_Data_Kind(nullptr), 0);
}

TEST(Shell_Data, Face_Stresses_And_Utilisations) {
  // t = 2 cm: o = 0.05, k = 15. n_x = 1000 kN/m, m_x = 2 kNm/m: σ_x = 50 ∓ 30 MN/m²
  // (top 20, bottom 80); q_x = 100 kN/m: τ_xz = 1.5·0.05·100 = 7.5.
  const double f[8] = {1000, 0, 0, 100, 0, 2, 0, 0};
  double s[Shell_Stress_Count];
  ASSERT_EQ(Calc_Shell_Face_Stresses(f, 2.0, s), 1);
  EXPECT_NEAR(s[0], 20.0, 1e-12);
  EXPECT_NEAR(s[3], 80.0, 1e-12);
  EXPECT_NEAR(s[12], 7.5, 1e-12);
  EXPECT_NEAR(s[19], 80.0, 1e-12);
  EXPECT_NEAR(s[17], 80.0, 1e-12);  // the bottom face governs the equivalent stress
  double z[Shell_Stress_Count];
  Calc_Shell_Face_Stresses(f, 0.0, z);
  for (double v : z) EXPECT_EQ(v, 0.0);
  // S235 at 20 mm, γ_M 1.0: σ_Rd = 235, τ_Rd = 135.68: U_t = 80/235, U_v = 80/235.
  Nchw_Check_Rec check;
  check.thickness = 2.0;
  check.selection = SEL_SIGMA | SEL_SIGMA_TENSION | SEL_SIGMA_COMPRESSION | SEL_SIGMA_V;
  check.grade = 0x10005;
  double out[7];
  ASSERT_EQ(Check_Nchw_Data(&check, f, s, out), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_NEAR(out[1], 80.0 / 235.0, 1e-12);
  EXPECT_NEAR(out[4], 80.0 / 235.0, 1e-12);
  EXPECT_EQ(Calc_Nchw_Data_Utilisations(0, nullptr, s, out), 0);
}

}  // namespace
