// The member check through the section library. Hand values for a rolled IPE 300 in S355
// (h 300, b 150, t_w 7.1, t_f 10.7): the plate model of the partial internal forces method
// puts the flanges b × t_f at ±(h − t_f)/2 and the web (h − t_f) × t_w between them, so
// M_pl = b·t_f·(h − t_f)·f_y + t_w·(h − t_f)²·f_y/4 = 164.84 + 52.74 = 217.57 kNm (no
// fillets; W_pl,y·f_y = 628.4·35.5 = 223.08 kNm with them).
#include <gtest/gtest.h>

#include <string>

#include "elements/material_record.h"
#include "foundation/code_page.h"
#include "list/list_test_support.h"
#include "profile_data/profile_data_fixture.h"
#include "profiles/profile_validation.h"
#include "profiles/section_resistance.h"

using namespace profile_fixture;

namespace {

Steel_Profile_Rec Library_IPE300_S355() {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  EXPECT_EQ(Set_Library_Profile_By_Name(&p, "IPE300"), 0);
  Init_Material_Rec(&p.material);
  p.material.grade = 2;  // S355
  Check_Material_Rec(&p.material, 10.7, nullptr, 0, "");
  Validate_Steel_Profile(&p, nullptr, 0, "");
  return p;
}

std::string Plain(const std::string& raw) {
  std::string out;
  for (const std::string& line : Lines_Of(raw))
    if (!line.empty() && line[0] == ' ') out += line.substr(1);
  return out;
}

}  // namespace

TEST(Library_Section_Check, PlasticIPE300UnderBending) {
  Environment_Value data{"DATA", Generated_Data};
  Steel_Profile_Rec p = Library_IPE300_S355();
  ASSERT_NEAR(p.material.f_y, 355.0, 1e-9);
  double U = -1, U_s = -1, U_ct = -1, s_max = -1, s_min = -1, tau = -1, s_v = -1, M_pl = -1;
  Reset_List_Stream_For_Test();
  List_Capture list;
  const int word = Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 1, 1, 0, 100, 0, 0, 0, 0, 0, 0, &U, &U_s, &U_ct,
                                                    &s_max, &s_min, &tau, &s_v, &M_pl, list.stream(), 2);
  End_List_Paragraph(list.stream());
  EXPECT_TRUE(word & Section_Check_Done) << std::hex << word << "\n" << Plain(list.text());
  EXPECT_TRUE(word & Section_Check_Plastic_Accepted) << std::hex << word;
  EXPECT_NEAR(M_pl, 217.57, 0.01);
  // 100/217.57 = 0.4596 at the forces as given; the load-increase band reaches 0.4620.
  EXPECT_GE(U_s, 0.4596);
  EXPECT_LE(U_s, 0.4620);
  EXPECT_EQ(Plain(list.text()).rfind("plastischer Spannungsnachweis für  M╬\\y╬r = 100.00 kNm\n"_cp, 0), 0u);
}

TEST(Library_Section_Check, ElasticIPE300AndPlasticWebShear) {
  Environment_Value data{"DATA", Generated_Data};
  Steel_Profile_Rec p = Library_IPE300_S355();
  double U = -1, U_s = -1, U_ct = -1, s_max = -1, s_min = -1, tau = -1, s_v = -1, M_pl = -1;
  // Elastic, M_y 100 kNm on the section without fillets: I_y = 2·(150·10.7³/12 + 1605·144.65²)
  // + 7.1·278.6³/12 = 79.99·10⁶ mm⁴, σ = 100·10⁶·150/79.99·10⁶ = 187.52 N/mm², U = 187.52/355.
  Reset_List_Stream_For_Test();
  List_Capture list;
  int word = Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 1, 0, 0, 100, 0, 0, 0, 0, 0, 0, &U, &U_s, &U_ct, &s_max,
                                              &s_min, &tau, &s_v, &M_pl, list.stream(), 1);
  End_List_Paragraph(list.stream());
  EXPECT_TRUE(word & Section_Check_Done);
  EXPECT_FALSE(word & Section_Check_Plastic_Accepted);
  EXPECT_NEAR(s_max, 187.52, 0.01);
  EXPECT_NEAR(s_min, -187.52, 0.01);
  EXPECT_NEAR(U_s, 187.52 / 355.0, 1e-4);
  EXPECT_EQ(M_pl, 0.0);
  const std::string text = Plain(list.text());
  EXPECT_EQ(text.rfind("elastischer Spannungsnachweis für  M╬\\y╬r = 100.00 kNm\n"_cp, 0), 0u) << text;
  EXPECT_NE(text.find("Nachweis: ╬t╠╬\\v╬r = 187.52 N/mm²  <  ╠╬\\v,Rd╬r = 355.00 N/mm²  ê  U╬\\╠╬r = 0.528  <  1  "_cp),
            std::string::npos)
      << text;

  // Plastic, V_z alone: the web plate (h − t_f)·t_w = 289.3·7.1 = 20.54 cm² takes
  // V_pl = 20.54·35.5/√3 = 421.0 kN (below A_v,z·f_y/√3 = 25.68·35.5/√3 = 526.3 kN of EN
  // 1993-1-1 6.2.6 with the fillets), so 210.5 kN uses half of it.
  word = Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 1, 1, 0, 0, 0, 0, 210.5, 0, 0, 0, &U, &U_s, &U_ct, &s_max,
                                          &s_min, &tau, &s_v, &M_pl, nullptr, 0);
  EXPECT_TRUE(word & Section_Check_Done);
  EXPECT_TRUE(word & Section_Check_Plastic_Accepted);
  EXPECT_GE(U_s, 0.500);
  EXPECT_LE(U_s, 0.503);

  // Not a verification of the joint: no utilisations, only the limit moment.
  word = Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 0, 1, 0, 100, 0, 0, 0, 0, 0, 0, &U, &U_s, &U_ct, &s_max,
                                          &s_min, &tau, &s_v, &M_pl, nullptr, 0);
  EXPECT_TRUE(word & Section_Check_Done);
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(U_s, 0.0);
  EXPECT_EQ(s_max, 0.0);
  EXPECT_NEAR(M_pl, 217.57, 0.01);
}

TEST(Library_Section_Check, HE280AInS235ByThePlateModel) {
  // HE 280 A (h 270, b 280, t_w 8, t_f 13), f_y 235, plate model: flanges 280 × 13 at ±128.5,
  // web 257 × 8. M_pl = 280·13·257·235 + 8·257²·235/4 = 219.84 + 31.04 = 250.88 kNm
  // (EN 1993-1-1 6.2.5 with W_pl,y = 1112 cm³ and the fillets: 261.3 kNm).
  // N = 241.6 kN in compression is half the web's 257·8·235 = 483.2 kN: the web keeps
  // 31.04·(1 − 0.5²) = 23.28 kNm, M_pl,N = 243.12 kNm (EN 6.2.9.1(4) would not reduce: N above
  // 0.5·h_w·t_w·f_y = 229.4 kN but n = 0.106, M_N,Rd = M_pl·(1 − n)/(1 − 0.5a) ≥ M_pl).
  // V = 200 kN against the web's V_pl = 257·8·235/√3 = 278.95 kN reduces the web's strength
  // by √(1 − (200/278.95)²) = 0.697: M_pl,V = 219.84 + 0.697·31.04 = 241.48 kNm (EN 6.2.8(2):
  // no reduction, V below 0.5·V_pl,Rd = 0.5·3178·235/√3 = 215.6 kN).
  Environment_Value data{"DATA", Generated_Data};
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  ASSERT_EQ(Set_Library_Profile_By_Name(&p, "HE280A"), 0);
  Init_Material_Rec(&p.material);
  Check_Material_Rec(&p.material, 13.0, nullptr, 0, "");
  Validate_Steel_Profile(&p, nullptr, 0, "");
  struct Case {
    double N, M_y, V_z, M_pl;
  };
  const Case cases[] = {{0, 100, 0, 250.88}, {-241.6, 100, 0, 243.12}, {0, 100, 200, 241.48}};
  for (const Case& c : cases) {
    double U, U_s, U_ct, s_max, s_min, tau, s_v, M_pl = -1;
    const int word = Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 1, 1, c.N, c.M_y, 0, 0, c.V_z, 0, 0, 0, &U, &U_s,
                                                      &U_ct, &s_max, &s_min, &tau, &s_v, &M_pl, nullptr, 0);
    EXPECT_TRUE(word & Section_Check_Plastic_Accepted) << c.N << " " << c.V_z;
    EXPECT_NEAR(M_pl, c.M_pl, 0.01) << c.N << " " << c.V_z;
  }
}

TEST(Library_Section_Check, HeaderOfFiveForcesAndTheLimitMomentAlone) {
  Environment_Value data{"DATA", Generated_Data};
  Steel_Profile_Rec p = Library_IPE300_S355();
  double U, U_s, U_ct, s_max, s_min, tau, s_v, M_pl;
  Reset_List_Stream_For_Test();
  List_Capture list;
  // Not a verification: the header says "plastische Spannungen", then only the limit moment
  // (the plate model's 217.57 kNm under M_y alone).
  Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 0, 1, -10, 5, 1, 2, 3, 0, 0, 0, &U, &U_s, &U_ct, &s_max, &s_min,
                                   &tau, &s_v, &M_pl, list.stream(), 2);
  Check_Profile_Section_Resistance(&p, 1.0, 0, 0, 0, 1, 0, 100, 0, 0, 0, 0, 0, 0, &U, &U_s, &U_ct, &s_max, &s_min,
                                   &tau, &s_v, &M_pl, list.stream(), 2);
  End_List_Paragraph(list.stream());
  const std::string text = Plain(list.text());
  EXPECT_EQ(text.rfind("plastische Spannungen für  N = -10.00 kN, M╬\\y╬r = 5.00 kNm, V╬\\z╬r = 3.00 kN, M╬\\z╬r = "
                       "1.00 kNm\n╬tV╬\\y╬r = 2.00 kN\nplastisches Grenzmoment: "_cp,
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("plastische Spannungen für  M╬\\y╬r = 100.00 kNm\nplastisches Grenzmoment: M╬\\pl,N,Q╬r = "
                      "217.57 kNm\n"_cp),
            std::string::npos)
      << text;
}
