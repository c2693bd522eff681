#include "elements/plate_record.h"

#include "elements/element_services.h"
#include "element_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using element_test::File_With;
using element_test::List_Capture;

Plate_Rec Plate(int grade, double t, double b, double l) {
  Plate_Rec p;
  Init_Plate_Rec(&p);
  p.material.grade = grade;
  p.t = t;
  p.b = b;
  p.l = l;
  return p;
}

TEST(PlateCheck, RoundPlate) {
  element_test::Clear_Messages();
  Plate_Rec round = Plate(0, 10, 30, 0);
  EXPECT_EQ(Check_Plate_Rec(&round, nullptr, 0, 0x130, ""), 0);
  EXPECT_DOUBLE_EQ(round.l, 30);
  round.b = 0.5;
  List_Capture list;
  EXPECT_EQ(Check_Plate_Rec(&round, list, 1, 0x130, "Scheibe: "), 1);
  EXPECT_DOUBLE_EQ(round.l, 0.5);
  EXPECT_EQ(list.Text(), "Scheibe: Blechdurchmesser î = 0.5 mm < 1 mm  "_cp + std::string(Get_Not_Ok_Mark()) + "\n");
  EXPECT_NE(element_test::Messages().find("Scheibe: Blechdurchmesser ⌀ = 0.5 mm < 1 mm"), std::string::npos);
}

TEST(PlateCheck, OnlyTheMaskedDimensionsAreCheckedButTheMaterialIsAlwaysDerived) {
  Plate_Rec p = Plate(2, 0.5, 0, 0);
  List_Capture list;
  EXPECT_EQ(Check_Plate_Rec(&p, list, 0, 0x40, ""), 1);
  EXPECT_EQ(list.Text(), std::string("Blechdicke t = 0.5 mm < 1 mm  ") + Get_Not_Ok_Mark() + "\n");
  EXPECT_DOUBLE_EQ(p.material.f_y, 355);
  Plate_Rec thick = Plate(2, 50, 200, 300);
  EXPECT_EQ(Check_Plate_Rec(&thick, nullptr, 0, 0x71, ""), 0);
  EXPECT_DOUBLE_EQ(thick.material.f_y, 335);
  Plate_Rec flat = Plate(0, 10, 0.2, 0.3);
  List_Capture both;
  EXPECT_EQ(Check_Plate_Rec(&flat, both, 0, 0x30, ""), 1);
  const std::string text = both.Text();
  EXPECT_LT(text.find("Blechlänge l = 0.3 mm"_cp), text.find("Blechbreite b = 0.2 mm"));
  // The material's failure counts only when the mask asks for the material.
  Plate_Rec cold = Plate(23, 50, 100, 100);
  EXPECT_EQ(Check_Plate_Rec(&cold, nullptr, 0, 0x70, ""), 0);
  EXPECT_EQ(Check_Plate_Rec(&cold, nullptr, 0, 0x71, ""), 1);
}

TEST(PlateRecord, RoundTripAndVersions) {
  Plate_Rec p = Plate(1, 12, 180, 350);
  Check_Plate_Rec(&p, nullptr, 0, 0x71, "");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Plate_Rec(f, &p), 0);
  std::rewind(f);
  Plate_Rec back;
  Init_Plate_Rec(&back);
  ASSERT_EQ(Read_Plate_Rec(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(Compare_Plate_Rec(&p, &back), 1);
  Plate_Rec copy;
  Copy_Plate_Rec(&p, &copy);
  EXPECT_EQ(Compare_Plate_Rec(&p, &copy), 1);
  copy.b += 0.02;
  EXPECT_EQ(Compare_Plate_Rec(&p, &copy), 0);
  FILE* newer = File_With(" 1\n 10 100 100\n");
  EXPECT_EQ(Read_Plate_Rec(newer, &back), 1);
  std::fclose(newer);
  FILE* short_block = File_With(" 0\n 10 100\n");
  EXPECT_EQ(Read_Plate_Rec(short_block, &back), 1);
  std::fclose(short_block);
  EXPECT_EQ(Compare_Plate_Rec(&p, &back), 1);
}

TEST(PlatePrintout, DimensionsAndGradeOnOneLine) {
  Plate_Rec p = Plate(0, 10, 200, 300);
  Check_Plate_Rec(&p, nullptr, 0, 0x71, "");
  List_Capture list;
  Print_Plate_Rec(&p, list, 0x61, 0, "ep");
  EXPECT_EQ(list.Text(), std::string("Dicke t╬\\ep╬r = 10.0 mm,  Breite b╬\\ep╬r = 200.0 mm,  Stahlgüte S235\n"_cp));
  List_Capture values;
  Print_Plate_Rec(&p, values, 0x175, 1, "");
  EXPECT_EQ(values.Text(), std::string("Dicke t╬\\╬r = 10.0 mm,  Durchmesser î╬\\╬r = 200.0 mm\n"_cp) +
                               "Stahlgüte S235, Rechenparameter:\n"_cp + "char. Streckgrenze f╬\\y╬r = 235.0 N/mm²\n"_cp +
                               "char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²\n"_cp +
                               "Elastizitätsmodul E╬\\╬r = 210000.0 N/mm²\n"_cp);
}

// EN 1993-1-1 6.2.6 with a net section: V_pl = h·t·f_y/(√3·γM0), V_u = h_net·t·f_u/(√3·γM2).
TEST(PlateResistance, Shear) {
  // h 200, h_net 160, t 10, S235: V_pl = 2000·235/√3 = 271354 N, V_u = 1600·360/(√3·1.25) = 266044 N.
  const double V = Calc_Plate_Shear_Resistance(200, 160, 10, 235, 360, 1.0, 1.25, nullptr, 0, nullptr);
  EXPECT_NEAR(V, 266044, 1);
  List_Capture list;
  EXPECT_NEAR(Calc_Plate_Shear_Resistance(200, 160, 10, 235, 360, 1.0, 0.0, list, 1, nullptr), 271354, 1);
  EXPECT_EQ(list.Text(),
            std::string("Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN\n"_cp));
  List_Capture both;
  Calc_Plate_Shear_Resistance(200, 160, 10, 235, 360, 1.0, 1.25, both, 2, "b");
  EXPECT_EQ(both.Text(),
            std::string("V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN  mit A╬\\v╬r = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"_cp) +
                "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 266.04 kN  mit A╬\\v,net╬r = b╬\\net╬r╬/.╬rt = 16.00 cm²,  b╬\\net╬r = 160.0 mm\n"_cp +
                "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 266.04 kN\n"_cp);
  EXPECT_DOUBLE_EQ(Calc_Plate_Shear_Resistance(200, 160, 10, 235, 360, 0.0, 0.0, nullptr, 0, nullptr), 0.0);
}

// EN 1993-1-1 6.2.3: N_pl = A·f_y/γM0, N_u = 0.9·A_net·f_u/γM2.
TEST(PlateResistance, Tension) {
  // b 200, b_net 178 (one hole of 22 mm), t 10, S235: N_pl = 470 kN, N_u = 0.9·1780·360/1.25 = 461.376 kN.
  List_Capture list;
  EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 178, 1.0, 1.25, list, 1), 461376, 0.5);
  EXPECT_EQ(list.Text(), std::string("N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN\n"_cp) +
                             "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 461.38 kN\n"_cp +
                             "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 461.38 kN\n"_cp);
  List_Capture gross;
  EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 0, 1.0, 1.25, gross, 2), 470000, 1e-6);
  EXPECT_EQ(gross.Text(),
            std::string("Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 470.00 kN  mit A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm\n"_cp));
  EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 178, 0.0, 1.25, nullptr, 0), 461376, 0.5);
  EXPECT_DOUBLE_EQ(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 178, 0.0, 0.0, nullptr, 0), 0.0);
}

TEST(PlateResistance, DesignStrengthsRefuseFactorsOfZeroOrLess) {
  EXPECT_DOUBLE_EQ(Calc_Design_Strength(235, 1.1), 235 / 1.1);
  EXPECT_NEAR(Calc_Shear_Strength(235, 1.0), 135.677, 1e-3);  // 235/√3
  for (double gamma : {0.0, -1.0}) {
    EXPECT_DOUBLE_EQ(Calc_Design_Strength(235, gamma), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Shear_Strength(235, gamma), 0.0);
  }
}

TEST(PlateRecord, ThicknessLimitOfTheGradeList) {
  element_test::Clear_Messages();
  Plate_Rec p = Plate(0, 90, 100, 100);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "Kopfplatte: ", 1), 1);
  EXPECT_EQ(p.material.user_values, 1);
  EXPECT_NE(element_test::Messages().find("Kopfplatte: Blechdicke t = 90.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig"),
            std::string::npos);
  Plate_Rec q = Plate(0, 80.05, 100, 100);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&q, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(q.t, 80.0);
}

}  // namespace
