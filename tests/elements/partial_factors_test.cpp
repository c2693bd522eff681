#include "elements/partial_factors.h"

#include "element_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using element_test::File_With;
using element_test::List_Capture;

Partial_Factor_Rec User_Set() {
  Partial_Factor_Rec r{};
  r.genormt = 0;
  r.gamma_M0 = 1.05;
  r.gamma_M1 = 1.15;
  r.gamma_M2 = 1.3;
  r.gamma_M3 = 1.35;
  r.gamma_M4 = 1.05;
  r.gamma_M5 = 1.02;
  r.gamma_M6_ser = 1.03;
  r.gamma_M7 = 1.2;
  r.gamma_M3_ser = 1.15;
  r.gamma_M_ser = 1.01;
  r.gamma_M_fi = 1.04;
  return r;
}

TEST(PartialFactors, RoundTripAtTheCurrentVersion) {
  const Partial_Factor_Rec r = User_Set();
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Partial_Factor_Rec(f, &r), 0);
  std::rewind(f);
  Partial_Factor_Rec back;
  Init_Partial_Factor_Rec(&back);
  ASSERT_EQ(Read_Partial_Factor_Rec(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(Compare_Partial_Factor_Rec(&r, &back), 1);
  EXPECT_DOUBLE_EQ(back.gamma_M_fi, 1.04);
}

TEST(PartialFactors, OlderVersionsKeepTheFieldsTheyLack) {
  struct Case { const char* block; double gamma_M_ser; double gamma_M_fi; };
  const Case cases[] = {
      {" 0\n 1\n 1.0 1.1 1.25 1.25 1.0 1.0 1.0 1.1 1.1\n", 7.0, 8.0},
      {" 1\n 1\n 1.0 1.1 1.25 1.25 1.0 1.0 1.0 1.1 1.1 1.2\n", 1.2, 8.0},
      {" 2\n 1\n 1.0 1.1 1.25 1.25 1.0 1.0 1.0 1.1 1.1 1.2 1.3\n", 1.2, 1.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    Partial_Factor_Rec r{};
    r.gamma_M_ser = 7.0;
    r.gamma_M_fi = 8.0;
    FILE* f = File_With(c.block);
    ASSERT_EQ(Read_Partial_Factor_Rec(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(r.genormt, 1);
    EXPECT_DOUBLE_EQ(r.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_M3_ser, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_M_ser, c.gamma_M_ser);
    EXPECT_DOUBLE_EQ(r.gamma_M_fi, c.gamma_M_fi);
  }
}

TEST(PartialFactors, NewerOrShortBlocksAreRefusedAndLeaveTheRecord) {
  element_test::Clear_Messages();
  for (const char* block : {" 3\n 1\n 1 1 1 1 1 1 1 1 1 1 1\n", " 2\n 1\n 1.0 1.1 1.25\n", "", " 2\n x\n"}) {
    Partial_Factor_Rec r = User_Set();
    FILE* f = File_With(block);
    EXPECT_EQ(Read_Partial_Factor_Rec(f, &r), 1) << block;
    std::fclose(f);
    const Partial_Factor_Rec original = User_Set();
    EXPECT_EQ(Compare_Partial_Factor_Rec(&r, &original), 1) << block;
  }
  EXPECT_NE(element_test::Messages().find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
  EXPECT_EQ(Read_Partial_Factor_Rec(nullptr, nullptr), 1);
  EXPECT_EQ(Write_Partial_Factor_Rec(nullptr, nullptr), 1);
}

TEST(PartialFactors, GenormtRecordsFollowTheAnnexBySource) {
  element_test::Use_Annex(1);
  NAD_EC9_Params_Rec* ec9 = Get_NAD_EC9_Params();
  ec9->gamma_M0 = 1.1;
  ec9->gamma_M1 = 1.15;
  Partial_Factor_Rec r = User_Set();
  r.genormt = 1;

  r.source = 0;  // the EC 3 set of the German annex: γM1 = 1.1
  Update_Partial_Factor_Rec_From_NA(&r);
  const double ec3[11] = {1.0, 1.1, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0};
  const double* got = &r.gamma_M0;
  for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(got[i], ec3[i]) << i;

  r = User_Set();
  r.genormt = 1;
  r.source = 2;  // aluminium: γM0, γM1 from EN 1999, the others kept, γM,ser and γM,fi from EC 3
  Update_Partial_Factor_Rec_From_NA(&r);
  EXPECT_DOUBLE_EQ(r.gamma_M0, 1.1);
  EXPECT_DOUBLE_EQ(r.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(r.gamma_M3_ser, 1.15);
  EXPECT_DOUBLE_EQ(r.gamma_M_ser, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);

  r = User_Set();
  r.genormt = 1;
  r.source = 1;  // no set: the nine factors become 0
  Update_Partial_Factor_Rec_From_NA(&r);
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ((&r.gamma_M0)[i], 0.0) << i;
  EXPECT_DOUBLE_EQ(r.gamma_M_ser, 1.0);

  r = User_Set();  // user values stay
  Update_Partial_Factor_Rec_From_NA(&r);
  const Partial_Factor_Rec original = User_Set();
  EXPECT_EQ(Compare_Partial_Factor_Rec(&r, &original), 1);
  element_test::Use_Annex(0);
  EXPECT_DOUBLE_EQ(Get_NA_Gamma_M_Ser(), 1.0);
  EXPECT_DOUBLE_EQ(Get_NA_Gamma_M_Fi(), 1.0);
}

TEST(PartialFactors, CopyCompareInit) {
  Partial_Factor_Rec a = User_Set(), b;
  Copy_Partial_Factor_Rec(nullptr, &b);
  for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ((&b.gamma_M0)[i], 0.0);
  EXPECT_EQ(b.genormt, 0);
  Copy_Partial_Factor_Rec(&a, &b);
  EXPECT_EQ(Compare_Partial_Factor_Rec(&a, &b), 1);
  b.gamma_M7 += 0.009;
  EXPECT_EQ(Compare_Partial_Factor_Rec(&a, &b), 1);
  b.gamma_M7 += 0.002;
  EXPECT_EQ(Compare_Partial_Factor_Rec(&a, &b), 0);
  b = a;
  b.source = 2;  // in memory only, not compared
  EXPECT_EQ(Compare_Partial_Factor_Rec(&a, &b), 1);
  EXPECT_EQ(Compare_Partial_Factor_Rec(&a, nullptr), 0);
}

TEST(PartialFactors, PrintoutByMask) {
  const Partial_Factor_Rec r = User_Set();
  {
    List_Capture list;
    Print_Partial_Factor_Rec(&r, list, 0x1000);
    EXPECT_EQ(list.Text(),
              std::string("╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp) +
                  "Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = 1.02\n"_cp);
  }
  {
    List_Capture list;
    Partial_Factor_Rec g = r;
    g.genormt = 1;
    Print_Partial_Factor_Rec(&g, list, 0x10 | 0x200);  // 0x10 asks for γM0 and γM2
    EXPECT_EQ(list.Text(),
              std::string("Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.05\n"_cp) +
                  "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = 1.30\n"_cp +
                  "Vorspannung hochfester Schrauben └╬\\M7╬r = 1.20\n"_cp);
  }
  {
    List_Capture list;
    Print_Partial_Factor_Rec(&r, list, 0);
    const std::string text = list.Text();
    EXPECT_EQ(text.find("M5╬r"_cp), std::string::npos);  // γM5 is not printed without a mask
    EXPECT_NE(text.find("M,fi╬r = 1.04"_cp), std::string::npos);
    EXPECT_LT(text.find("M3╬r"_cp), text.find("M3,ser╬r"_cp));
    EXPECT_LT(text.find("M3,ser╬r"_cp), text.find("M4╬r"_cp));
  }
  Print_Partial_Factor_Rec(nullptr, stdout, 0);
}

TEST(PartialFactors, FactorsOfZeroOrLessAreRefused) {
  element_test::Clear_Messages();
  Partial_Factor_Rec r = User_Set();
  EXPECT_EQ(Check_Partial_Factor_Rec(&r, nullptr, 1), 0);
  r.gamma_M2 = 0.0;
  r.gamma_M7 = -1.1;
  List_Capture list;
  EXPECT_EQ(Check_Partial_Factor_Rec(&r, list, 1), 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Teilsicherheitsbeiwert └╬\\M2╬r = 0.00"_cp), std::string::npos);
  EXPECT_NE(text.find("Teilsicherheitsbeiwert └╬\\M7╬r = -1.10"_cp), std::string::npos);
  EXPECT_NE(element_test::Messages().find("Teilsicherheitsbeiwert gM2 = 0.00 ist nicht zulässig"), std::string::npos);
  EXPECT_EQ(Is_Valid_Partial_Factor(0.0), 0);
  EXPECT_EQ(Is_Valid_Partial_Factor(1e-6), 1);
}

}  // namespace
