// The c/t check through the section library's part classification (EN 1993-1-1 Table 5.2).
// Welded I 400 × 200 × 16 × 10 in S235 under uniform compression (ψ = 1): the web governs with
// c/t at most 368/10 = 36.8 and at least (368 − 2·10)/10 = 34.8 (the library's clear depth
// lies between), against 33ε, 38ε, 42ε; the flange outstands, c/t ≤ 9.5 against 9ε, 10ε,
// 21ε·√0.43 = 13.8, stay below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "list/list_test_support.h"
#include "profiles/class_ct_check.h"
#include "profiles/profile_validation.h"

namespace {

Steel_Profile_Rec Welded_I() {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.profile_class = Profile_Class_I;
  p.h = 400, p.t_w = 10, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 16, p.a_o = p.a_u = 5;
  EXPECT_EQ(Validate_Steel_Profile(&p, nullptr, 0, ""), 0);
  return p;
}

struct Out {
  int rc = -9;
  double U = -9;
  std::string text;
};

Out Check(int method, int fire, double k_fi, double N, double M_y, int detail = 2) {
  const Steel_Profile_Rec p = Welded_I();
  Reset_List_Stream_For_Test();
  List_Capture list;
  Out o;
  o.rc = Check_Profile_Section_By_Class(&p, 1.0, 1, fire, k_fi, method, N, M_y, 0, 0, 0, 0, 0, 0, &o.U, list.stream(),
                                        detail);
  End_List_Paragraph(list.stream());
  o.text = list.text();
  return o;
}

}  // namespace

TEST(Class_CT_Check, UniformCompressionAgainstTheMethodsClass) {
  const Out elastic = Check(0, 0, 0, -600, 0);
  EXPECT_EQ(elastic.rc, 0);
  EXPECT_GE(elastic.U, 34.8 / 42 - 1e-6);
  EXPECT_LE(elastic.U, 36.8 / 42);
  // c/t ≥ 34.8 > 33 and ≤ 36.8 < 38: class 2.
  EXPECT_NE(elastic.text.find("Querschnitt in Klasse 2"), std::string::npos) << elastic.text;
  EXPECT_NE(elastic.text.find("(bzgl. Querschnittsklasse 3)"), std::string::npos);
  const Out plastic = Check(1, 0, 0, -600, 0, 1);
  EXPECT_NEAR(plastic.U, elastic.U * 42 / 38, 1e-6);
  // Fire with k_fi 0: ε reduced by 0.85, the class-3 limit 0.85·42 = 35.7.
  const Out fire = Check(0, 1, 0, -600, 0);
  EXPECT_NEAR(fire.U, elastic.U / 0.85, 1e-6);
  EXPECT_NE(fire.text.find("Brandfall: 0.85"), std::string::npos);
}

TEST(Class_CT_Check, NothingToCheck) {
  const Out zero = Check(0, 0, 0, 0.005, 0.00005);
  EXPECT_EQ(zero.rc, 0);
  EXPECT_EQ(zero.U, 0.0);
  EXPECT_NE(zero.text.find("= 0: Nachweis nicht erforderlich"), std::string::npos);
  const Out tension = Check(0, 0, 0, 500, 0);
  EXPECT_EQ(tension.rc, 0);
  EXPECT_EQ(tension.U, 0.0);
  EXPECT_EQ(tension.text.find("c/t"), std::string::npos);
  EXPECT_EQ(Check_Profile_Section_By_Class(nullptr, 1, 1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0), 1);
}

TEST(Class_CT_Check, ClassFromUtilisations) {
  struct Case {
    double u1, u2, u3;
    int cls;
  };
  // A section beyond its class-3 limits is slender: class 4.
  const Case cases[] = {{1.2, 0.9, 0.7, 2}, {0.8, 0.6, 0.5, 1}, {1.5, 1.2, 0.95, 3}, {2.0, 1.6, 1.3, 4},
                        {1.0005, 0.9, 0.8, 1}, {1.2, 1.1, 1.0009, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(Section_Class_From_Utilisations(c.u1, c.u2, c.u3), c.cls) << c.u1 << " " << c.u2 << " " << c.u3;
}
