#include "elements/material_record.h"

#include "elements/aluminium_alloys.h"
#include "element_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using element_test::File_With;
using element_test::List_Capture;

Material_Rec Steel(int grade) {
  Material_Rec m;
  Init_Material_Rec(&m);
  m.grade = grade;
  return m;
}

// Strengths by thickness of EN 1993-1-1 Table 3.1: the range t ≤ 40 mm, the range
// 40 mm < t ≤ 80 mm, and above 80 mm the 40-80 values.
TEST(MaterialCheck, SteelStrengthsByThickness) {
  element_test::Use_Annex(0);
  struct Case { int grade; double t; double f_y; double f_u; };
  const Case cases[] = {
      {0, 10, 235, 360}, {0, 40, 235, 360}, {0, 40.01, 215, 360}, {0, 80, 215, 360},
      {2, 40, 355, 490}, {2, 40.01, 335, 470}, {2, 120, 335, 470},
      {1, 20, 275, 430}, {1, 60, 255, 410}, {9, 50, 335, 450},
  };
  for (const Case& c : cases) {
    Material_Rec m = Steel(c.grade);
    EXPECT_EQ(Check_Material_Rec(&m, c.t, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.grade << " t " << c.t;
    EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.grade << " t " << c.t;
    EXPECT_DOUBLE_EQ(m.E, 210000.0);
    EXPECT_NEAR(m.G, 80769.23, 0.01);  // E / (2 (1 + 0.3))
    EXPECT_EQ(m.rule_grade, c.grade);
  }
}

TEST(MaterialCheck, BetaWByGradeAndAnnex) {
  // EN 1993-1-8 Table 4.1 and DIN EN 1993-1-8/NA (S420: 0.88, S460: 0.85).
  struct Case { int grade; double recommended; double german; };
  const Case cases[] = {{0, 0.8, 0.8}, {1, 0.85, 0.85}, {2, 0.9, 0.9}, {6, 1.0, 0.88}, {11, 1.0, 0.85},
                        {3, 1.0, 0.85}, {24, 1.0, 0.88}};
  for (const Case& c : cases) {
    for (int code : {0, 1}) {
      element_test::Use_Annex(code);
      Material_Rec m = Steel(c.grade);
      Check_Material_Rec(&m, 10, nullptr, 0, "");
      EXPECT_DOUBLE_EQ(m.beta_w, code ? c.german : c.recommended) << c.grade << " annex " << code;
    }
  }
  element_test::Use_Annex(0);
}

TEST(MaterialCheck, ColdFormedGradeWithoutStrengthAbove40mmIsInvalid) {
  element_test::Clear_Messages();
  Material_Rec m = Steel(22);  // S275 MH/MLH: no values above 40 mm
  EXPECT_EQ(Check_Material_Rec(&m, 30, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.f_y, 275);
  List_Capture list;
  EXPECT_EQ(Check_Material_Rec(&m, 50, list, 1, "Stirnblech: "), 1);
  EXPECT_NE(list.Text().find("Stirnblech: Stahlgüte S275 MH/MLH: keine Festigkeitswerte für t = 50.0 mm > 40 mm"_cp),
            std::string::npos);
  EXPECT_NE(element_test::Messages().find("Stirnblech: Stahlgüte S275 MH/MLH: keine Festigkeitswerte"),
            std::string::npos);
}

TEST(MaterialCheck, UserValues) {
  element_test::Clear_Messages();
  Material_Rec m = Steel(0);
  m.user_values = 1;
  m.f_y_40 = 300;
  m.f_u_40 = 299.9995;
  m.f_y_80 = 280;
  m.f_u_80 = 400;
  m.E = 200000;
  EXPECT_EQ(Check_Material_Rec(&m, 10, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.f_u, 300);       // raised to f_y
  EXPECT_DOUBLE_EQ(m.f_u_40, 299.9995);  // the stored pair stays
  EXPECT_NEAR(m.G, 200000 / 2.6, 0.01);
  EXPECT_EQ(Check_Material_Rec(&m, 50, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.f_y, 280);
  m.f_u_40 = 299.99;
  List_Capture list;
  EXPECT_EQ(Check_Material_Rec(&m, 10, list, 1, "Blech 1: "), 1);
  EXPECT_NE(list.Text().find("Blech 1: Zugfestigkeit f╬\\u╬r = 300.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²"_cp),
            std::string::npos);
  m.f_y_40 = 0.5;
  m.f_u_40 = 400;
  m.E = 0.0;
  List_Capture list2;
  EXPECT_EQ(Check_Material_Rec(&m, 10, list2, 1, ""), 1);
  EXPECT_NE(list2.Text().find("Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²"_cp), std::string::npos);
  EXPECT_NE(list2.Text().find("E-Modul E = 0.0 N/mm² < 1.0 N/mm²"_cp), std::string::npos);
  const std::string messages = element_test::Messages();
  EXPECT_NE(messages.find("Streckgrenze fy = 0.5 N/mm² < 1 N/mm²"), std::string::npos);
  EXPECT_NE(messages.find("E-Modul E = 0.0 N/mm²"), std::string::npos);
}

TEST(MaterialCheck, RegistrySteelReplacesTheGradesWithoutRegistryValues) {
  Material_Rec m = Steel(7);  // S460 N/NL
  m.kind = Material_Steel_Registry;
  Check_Material_Rec(&m, 20, nullptr, 0, "");
  EXPECT_EQ(m.grade, 6);  // stored back as S420 N/NL
  EXPECT_DOUBLE_EQ(m.f_y, 420);
  EXPECT_DOUBLE_EQ(m.f_y_80, 390);
  EXPECT_DOUBLE_EQ(m.f_u, 520);
  EXPECT_DOUBLE_EQ(m.beta_w, 0.6);
  Material_Rec s235 = Steel(0);
  s235.kind = Material_Steel_Registry;
  Check_Material_Rec(&s235, 40, nullptr, 0, "");
  EXPECT_DOUBLE_EQ(s235.f_y, 240);  // the second registry set
  Check_Material_Rec(&s235, 41, nullptr, 0, "");
  EXPECT_DOUBLE_EQ(s235.f_y, 215);
}

TEST(MaterialCheck, AluminiumStandardAndUserValues) {
  Material_Rec m;
  Init_Material_Rec(&m);
  m.kind = Material_Aluminium;
  m.grade = 0;  // 3004 H14: f_o 180, f_u 220, buckling class B
  Check_Material_Rec(&m, 4, nullptr, 0, "");
  EXPECT_DOUBLE_EQ(m.f_y, 180);
  EXPECT_DOUBLE_EQ(m.f_u, 220);
  EXPECT_EQ(m.buckling_class_B, 1);
  EXPECT_DOUBLE_EQ(m.E, 70000);
  EXPECT_NEAR(m.G, 26923.08, 0.01);
  EXPECT_DOUBLE_EQ(m.alpha_T, 2.3);
  m.user_values = 1;
  m.f_y_40 = 200;
  m.f_u_40 = 199.5;  // within 1 N/mm²: raised to f_o
  EXPECT_EQ(Check_Material_Rec(&m, 4, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.f_u, 200);
  m.f_u_40 = 198.9;
  EXPECT_EQ(Check_Material_Rec(&m, 4, nullptr, 0, ""), 1);
}

TEST(MaterialCheck, NegativeGradeIsResetAndReported) {
  Material_Rec m = Steel(-4);
  EXPECT_EQ(Check_Material_Rec(&m, 10, nullptr, 0, ""), 1);
  EXPECT_EQ(m.grade, 0);
  EXPECT_DOUBLE_EQ(m.f_y, 235);
}

TEST(MaterialRecord, InitAndStandard) {
  Material_Rec m;
  m.kind = Material_Aluminium;
  Init_Material_Rec(&m);
  EXPECT_EQ(m.kind, Material_Steel);
  EXPECT_EQ(std::strlen(m.name), 25u);
  EXPECT_EQ(Set_Material_Standard(&m), 0);
  EXPECT_DOUBLE_EQ(m.f_y, 235);
  EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
}

TEST(MaterialRecord, CopyForThicknessTakesTheStoredPairOfTheRange) {
  Material_Rec m = Steel(2), c;
  Check_Material_Rec(&m, 10, nullptr, 0, "");
  m.f_y_over_80 = 315;  // a stored value of the range above 80 mm
  m.f_u_over_80 = 450;
  struct Case { double t; double f_y; };
  for (const Case& k : {Case{40.0, 355}, Case{40.0005, 355}, Case{40.5, 335}, Case{80.0, 335}, Case{81.0, 315}}) {
    Copy_Material_Rec_For_Thickness(&m, &c, k.t);
    EXPECT_DOUBLE_EQ(c.f_y, k.f_y) << k.t;
  }
}

TEST(MaterialRecord, RoundTripAtTheCurrentVersion) {
  element_test::Use_Annex(0);
  for (int user : {0, 1}) {
    Material_Rec m = Steel(5);
    std::snprintf(m.name, sizeof m.name, "%s", "Sonder Stahl A");
    m.user_values = user;
    m.f_y_40 = 310;
    m.f_u_40 = 450;
    m.f_y_80 = 300;
    m.f_u_80 = 440;
    m.f_y_over_80 = 290;
    m.f_u_over_80 = 430;
    m.E = 205000;
    m.beta_w = 0.95;
    Check_Material_Rec(&m, 0, nullptr, 0, "");
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Material_Rec(f, &m), 0);
    std::rewind(f);
    Material_Rec back;
    Init_Material_Rec(&back);
    ASSERT_EQ(Read_Material_Rec(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(Compare_Material_Rec(&m, &back), 1) << user;
    EXPECT_STREQ(back.name, m.name);
    EXPECT_STREQ(m.name, "Sonder Stahl A           ");  // blanks survive the '~' coding
  }
}

TEST(MaterialRecord, OlderVersions) {
  struct Case { const char* block; double f_y_80; double f_u_over_80; const char* name; int class_b; };
  const Case cases[] = {
      // version 0: one strength pair for every thickness
      {" 0\n 0 1 240.0 360.0 0.8 210000.0 0.3 80769.2 1.2\n", 240, 360, "", 0},
      {" 1\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 250 370 240 360 230 350\n", 240, 350, "", 0},
      {" 2\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 250 370 240 360 230 350\n Alter~Stahl\n", 240, 350, "Alter Stahl", 0},
      {" 3\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 250 370 240 360 230 350\n Alter~Stahl\n 1\n", 240, 350,
       "Alter Stahl", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    Material_Rec m;
    Init_Material_Rec(&m);
    FILE* f = File_With(c.block);
    ASSERT_EQ(Read_Material_Rec(f, &m), 0);
    std::fclose(f);
    EXPECT_EQ(m.user_values, 1);
    EXPECT_DOUBLE_EQ(m.f_y_80, c.f_y_80);
    EXPECT_DOUBLE_EQ(m.f_u_over_80, c.f_u_over_80);
    EXPECT_EQ(std::string(m.name).substr(0, std::strlen(c.name)), c.name);
    EXPECT_EQ(m.buckling_class_B, c.class_b);
  }
}

TEST(MaterialRecord, RefusedBlocks) {
  const char* blocks[] = {
      " 4\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 250 370 240 360 230 350\n x\n 0\n",  // newer
      " 3\n 0 1 0 0\n",                                                              // short
      " 3\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 250 370\n",                        // truncated strengths
  };
  for (const char* block : blocks) {
    Material_Rec m = Steel(2);
    Check_Material_Rec(&m, 10, nullptr, 0, "");
    const Material_Rec before = m;
    FILE* f = File_With(block);
    EXPECT_EQ(Read_Material_Rec(f, &m), 1) << block;
    std::fclose(f);
    EXPECT_EQ(Compare_Material_Rec(&m, &before), 1);
  }
}

TEST(MaterialRecord, LongNameTokenIsCutAndTheRestStaysReadable) {
  const std::string block = " 3\n 0 1 0 0 0.8 210000.0 0.3 80769.2 1.2 250 370 240 360 230 350\n " +
                            std::string(300, 'N') + "\n 1\n 77\n";
  FILE* f = File_With(block);
  Material_Rec m;
  Init_Material_Rec(&m);
  ASSERT_EQ(Read_Material_Rec(f, &m), 0);
  EXPECT_EQ(std::string(m.name), std::string(25, 'N'));
  EXPECT_EQ(m.buckling_class_B, 1);
  int next = 0;
  EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
  EXPECT_EQ(next, 77);
  std::fclose(f);
}

TEST(MaterialPrintout, SteelWithValues) {
  element_test::Use_Annex(0);
  Material_Rec m = Steel(2);
  Check_Material_Rec(&m, 50, nullptr, 0, "");
  List_Capture list;
  Print_Material_Rec(&m, list, 0x02 | 0x04 | 0x80, 1, "1");
  EXPECT_EQ(list.Text(), std::string("Stahlgüte S355, Rechenparameter:\n"_cp) +
                             "char. Streckgrenze f╬\\y1╬r = 335.0 N/mm²\n"_cp +
                             "char. Zugfestigkeit f╬\\u1╬r = 470.0 N/mm²\n"_cp +
                             "Korrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 0.90\n"_cp +
                             "Elastizitätsmodul E╬\\1╬r = 210000.0 N/mm²\n"_cp +
                             "Temperaturausdehnungskoeffizient ║╬\\T1╬r = 1.20╬/.╬r10╬/-5╬r 1/K\n"_cp);
}

TEST(MaterialPrintout, HeadingsOnly) {
  Material_Rec m = Steel(0);
  std::snprintf(m.name, sizeof m.name, "%s", "Kopfplatte");
  Check_Material_Rec(&m, 10, nullptr, 0, "");
  List_Capture list;
  Print_Material_Rec(&m, list, 0x06, 0, "");
  Material_Rec stainless = Steel(26);
  stainless.user_values = 0;
  Print_Material_Rec(&stainless, list, 0, 0, "");
  Material_Rec alu;
  Init_Material_Rec(&alu);
  alu.kind = Material_Aluminium;
  alu.grade = 42;
  Check_Material_Rec(&alu, 5, nullptr, 0, "");
  Print_Material_Rec(&alu, list, 0x04, 1, "");
  EXPECT_EQ(list.Text(), std::string("Stahlgüte S235  (Kopfplatte)\n"_cp) + "Stahlgüte , Edelstahl\n"_cp +
                             "Legierung 6082, T6/T651, t ¾ 6 mm, Rechenparameter:\n"_cp +
                             "char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 260.0 N/mm²\n"_cp +
                             "char. Zugfestigkeit f╬\\u╬r = 310.0 N/mm²\n"_cp +
                             "Elastizitätsmodul E╬\\╬r = 70000.0 N/mm²\n"_cp + "Beulklasse A\n");
}

TEST(MaterialPrintout, AllThicknesses) {
  Material_Rec m = Steel(0);
  Check_Material_Rec(&m, 10, nullptr, 0, "");
  List_Capture list;
  Print_Material_Rec_All_Thicknesses(&m, list, 0x02, 1, "");
  EXPECT_EQ(list.Text(),
            std::string("Stahlgüte S235, Rechenparameter:\n"_cp) +
                "char. Streckgrenze f╬\\y,t¾40mm╬r = 235.0 N/mm²,  f╬\\y,t¾80mm╬r = 215.0 N/mm²,  f╬\\y,t>80mm╬r = 215.0 N/mm²\n"_cp +
                "char. Zugfestigkeit f╬\\u,t¾40mm╬r = 360.0 N/mm²,  f╬\\u,t¾80mm╬r = 360.0 N/mm²,  f╬\\u,t>80mm╬r = 360.0 N/mm²\n"_cp +
                "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80\n"_cp);
  List_Capture user_list;
  Material_Rec u = Steel(0);
  u.user_values = 1;
  u.f_y_40 = 300;
  u.f_u_40 = 400;
  u.f_y_80 = 290;
  u.f_u_80 = 390;
  u.f_y_over_80 = 280;
  u.f_u_over_80 = 380;
  Print_Material_Rec_All_Thicknesses(&u, user_list, 0, 0, "");
  EXPECT_EQ(user_list.Text(),
            std::string("Stahlparameter:\n") +
                "char. Streckgrenze f╬\\y,t¾40mm╬r = 300.0 N/mm²,  f╬\\y,t¾80mm╬r = 290.0 N/mm²,  f╬\\y,t>80mm╬r = 280.0 N/mm²\n"_cp +
                "char. Zugfestigkeit f╬\\u,t¾40mm╬r = 400.0 N/mm²,  f╬\\u,t¾80mm╬r = 390.0 N/mm²,  f╬\\u,t>80mm╬r = 380.0 N/mm²\n"_cp);
}

}  // namespace
