// c/t classes of plates and profiles (EN 1993-1-1 Table 5.2, 5.5.2(9); EN 1999-1-1 Table 6.2)
// and the buckling hints, against values worked out by hand from the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad_params.h"
#include "foundation/code_page.h"
#include "list/list_test_support.h"
#include "profiles/buckling_hints.h"
#include "profiles/plate_classification.h"
#include "profiles/profile_classification.h"

namespace {

Material_Rec Steel(double f_y) {
  Material_Rec m{};
  m.kind = Material_Steel;
  m.f_y = f_y;
  m.E = 210000.0;
  return m;
}

// Rolled I 300 × 150 × 7.1 × 10.7, r 15 (IPE 300 without its fillets in A and I_y):
// c_f = (150 − 7.1 − 2·15)/2 = 56.45, d_w = 300 − 2·10.7 − 2·15 = 248.6.
Steel_Profile_Rec Rolled_I_300(double f_y) {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Library;
  p.profile_class = Profile_Class_I;
  p.rolled = 1;
  p.h = 300.0, p.t_w = 7.1, p.b_fo = p.b_fu = 150.0, p.t_fo = p.t_fu = 10.7, p.r = 15.0;
  p.c_fo = p.c_fu = 56.45, p.d_w = 248.6;
  p.A = 5188.06, p.I_y = 79.99e6, p.I_z = 6.04e6, p.z_s = 150.0, p.y_s = -75.0;
  p.material = Steel(f_y);
  return p;
}

// The text of a list capture without the paragraph records: the text lines, each without its
// leading blank.
std::string Plain(const std::string& raw) {
  std::string out;
  for (const std::string& line : Lines_Of(raw))
    if (!line.empty() && line[0] == ' ') out += line.substr(1);
  return out;
}

}  // namespace

TEST(Plate_Classes, LimitsOfTable_5_2) {
  // S235: ε = 1; S355: ε = √(235/355) = 0.81362.
  struct Case {
    const char* what;
    double f_y;
    int kind;
    double ct, alpha, sigma, gamma_M0;
    int cls;
  };
  const Case cases[] = {
      {"internal, bending, c/t = 72ε exactly", 235, Plate_Support_Internal, 72.0, 0.5, 0, 0, 1},
      {"internal, bending, just above 72ε", 235, Plate_Support_Internal, 72.01, 0.5, 0, 0, 2},
      {"internal, bending, α 0.509 still pure bending", 235, Plate_Support_Internal, 82.9, 0.509, 0, 0, 2},
      // α = 0.511: 396/(13·0.511 − 1) = 70.18 < 71 ≤ 456/5.643 = 80.81
      {"internal, α 0.511 uses the α formula", 235, Plate_Support_Internal, 71.0, 0.511, 0, 0, 2},
      {"internal, compression 33 < 35 ≤ 38", 235, Plate_Support_Internal, 35.0, 1000, 0, 0, 2},
      // both edges compressed (α 2.5) takes the compression limits: 38 < 40 ≤ 42
      {"internal, α 2.5", 235, Plate_Support_Internal, 40.0, 2.5, 0, 0, 3},
      // α 0.25: 36/0.25 = 144 < 150 ≤ 41.5/0.25 = 166
      {"internal, α 0.25", 235, Plate_Support_Internal, 150.0, 0.25, 0, 0, 2},
      // α = 1/1.84 (ψ = −0.84): L3 = 42/(0.67 − 0.33·0.84) = 106.92 < 107.8
      {"internal, ψ −0.84 beyond L3", 235, Plate_Support_Internal, 107.8, 1.0 / 1.84, 0, 0, 4},
      {"internal, ψ −0.84 within L3", 235, Plate_Support_Internal, 106.9, 1.0 / 1.84, 0, 0, 3},
      // ψ = −3: L3 = 62·4·√3 = 429.5
      {"internal, α 0.25 beyond L3", 235, Plate_Support_Internal, 430.0, 0.25, 0, 0, 4},
      // 300 × 8 in S355: 37.5/0.8136 = 46.09 > 42
      {"internal plate 300 × 8 S355", 355, Plate_Support_Internal, 37.5, 1000, 0, 0, 4},
      // outstand: 9ε / 10ε / 14ε
      {"outstand 9", 235, Plate_Support_Outstand, 9.0, 1000, 0, 0, 1},
      {"outstand 14.5", 235, Plate_Support_Outstand, 14.5, 1000, 0, 0, 4},
      // tip in compression, α 0.8: L2 = 12.5, ψ = −0.25, kσ = 0.57 + 0.0525 + 0.004375 = 0.6269,
      // L3 = 21·√0.6269 = 16.63
      {"outstand, tip compressed, α 0.8", 235, Plate_Support_Outstand, 16.6, 0.8, 0, 0, 3},
      {"outstand, tip compressed, α 0.8 beyond L3", 235, Plate_Support_Outstand, 16.7, 0.8, 0, 0, 4},
      // tip in tension, α 0.3: ψ = −2.33, kσ = 1.70 + 11.67 + 93.1 → L3 = 21·√106.5 = 216.7;
      // L2 = 10/(0.3·√0.3) = 60.86
      {"outstand, tip in tension, α 0.3", 235, Plate_Support_Outstand, 61.0, -0.3, 0, 0, 3},
      // tip in tension, α 0.5: L1 = 9/(0.5·√0.5) = 25.46
      {"outstand, tip in tension, α 0.5", 235, Plate_Support_Outstand, 25.4, -0.5, 0, 0, 1},
      // σ_com = 100, f_y 235, γM0 1: F = √2.35 = 1.533, 42·1.533 = 64.38
      {"raised limit internal", 235, Plate_Support_Internal, 64.3, 1000, 100, 1.0, 3},
      {"raised limit off without γM0", 235, Plate_Support_Internal, 64.3, 1000, 100, 0.0, 4},
      // round hollow: d/t against ε²: 50 / 70 / 90; for the tube F = 2.35 without the root
      {"tube 60", 235, Plate_Support_Round_Hollow, 60.0, 1000, 0, 0, 2},
      {"tube 200 raised by 2.35", 235, Plate_Support_Round_Hollow, 200.0, 1000, 100, 1.0, 3},
      // a round section nowhere compressed has no class
      {"tube in tension", 235, Plate_Support_Round_Hollow, 60.0, -0.2, 0, 0, 0},
      // angle conditions: L1 = L2 = 0, so class 3 or 4
      {"angle condition 1", 235, Plate_Support_Angle_1, 15.0, 1000, 0, 0, 3},
      {"angle condition 2", 235, Plate_Support_Angle_2, 11.6, 1000, 0, 0, 4},
      {"no compression", 235, Plate_Support_Internal, 40.0, 0.0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Material_Rec m = Steel(c.f_y);
    EXPECT_EQ(Classify_Plate_Element(&m, c.kind, 1, c.ct, c.alpha, c.sigma, c.gamma_M0, 0, nullptr, nullptr, 0,
                                     nullptr),
              c.cls)
        << c.what;
  }
}

TEST(Plate_Classes, UtilisationAgainstTheReferenceClass) {
  const Material_Rec m = Steel(235);
  double u = -1;
  // internal in compression, c/t 21: against class 3 (42) 0.5; against class 1 (33) 0.636
  Classify_Plate_Element(&m, Plate_Support_Internal, 1, 21.0, 1000, 0, 0, 3, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 0.5, 1e-12);
  Classify_Plate_Element(&m, Plate_Support_Internal, 1, 21.0, 1000, 0, 0, 1, &u, nullptr, 0, nullptr);
  EXPECT_NEAR(u, 21.0 / 33.0, 1e-12);
  // 42.04/42 = 1.00095 counts as 1
  Classify_Plate_Element(&m, Plate_Support_Internal, 1, 42.04, 1000, 0, 0, 3, &u, nullptr, 0, nullptr);
  EXPECT_EQ(u, 1.0);
  // the unused L1 of an angle condition gives no utilisation
  Classify_Plate_Element(&m, Plate_Support_Angle_1, 1, 10.0, 1000, 0, 0, 1, &u, nullptr, 0, nullptr);
  EXPECT_EQ(u, 0.0);
}

TEST(Plate_Classes, Aluminium) {
  Material_Rec m{};
  m.kind = Material_Aluminium;
  m.f_y = 250.0;  // ε = √(250/250) = 1
  // buckling class A, without welds, internal part in compression: 11 / 16 / 22
  EXPECT_EQ(Classify_Plate_Element(&m, Plate_Support_Internal, 1, 16.0, 1000, 0, 0, 0, nullptr, nullptr, 0, nullptr), 2);
  // with welds: 9 / 13 / 18
  EXPECT_EQ(Classify_Plate_Element(&m, Plate_Support_Internal, 0, 16.0, 1000, 0, 0, 0, nullptr, nullptr, 0, nullptr), 3);
  // pure bending: η = 0.4, 0.4·40 = 16 → class 2 (without welds)
  EXPECT_EQ(Classify_Plate_Element(&m, Plate_Support_Internal, 1, 40.0, 0.5, 0, 0, 0, nullptr, nullptr, 0, nullptr), 2);
  // class B with welds, outstand: 3 / 3.5 / 4
  m.buckling_class_B = 1;
  EXPECT_EQ(Classify_Plate_Element(&m, Plate_Support_Outstand, 0, 3.6, 1000, 0, 0, 0, nullptr, nullptr, 0, nullptr), 3);
}

TEST(Plate_Classes, SinglePlatesAndStiffeners) {
  const Material_Rec m = Steel(235);
  // 100 × 10 outstand: 9 < 10 ≤ 10, class 2 ≤ 3; 150 × 10: 15 > 14; with σ = 117.5 the limit
  // is 14·√2 = 19.80
  EXPECT_EQ(Classify_Stiffeners(100, 10, &m, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(Classify_Stiffeners(150, 10, &m, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Classify_Stiffeners(150, 10, &m, 117.5 * 1500, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Classify_Plate_Under_Force(Plate_Support_Outstand, 150, 10, &m, 117.5 * 1500, 1.0, nullptr, 0), 3);
  EXPECT_EQ(Classify_Plate_Under_Force(Plate_Support_Internal, 0, 10, &m, 0, 0, nullptr, 0), 0);
  const Material_Rec s355 = Steel(355);
  EXPECT_EQ(Classify_Plate_Under_Force(Plate_Support_Internal, 300, 8, &s355, 0, 0, nullptr, 0), 4);

  Reset_List_Stream_For_Test();
  List_Capture list;
  Classify_Stiffeners(150, 10, &m, 0, 0, list.stream(), 0);
  Classify_Stiffeners(0, 10, &m, 0, 0, list.stream(), 0);
  Classify_Stiffeners(100, 10, &m, 0, 0, list.stream(), 1);
  End_List_Paragraph(list.stream());
  const std::string text = Plain(list.text());
  EXPECT_NE(text.find("Q-Klasse der Steifen 4"), std::string::npos) << text;
  EXPECT_NE(text.find("Q-Klasse der Steifen 0  "), std::string::npos) << text;
  EXPECT_NE(text.find("Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 2 ¾ 3  "_cp), std::string::npos) << text;
}

TEST(Profile_Classes, RolledI300InS355UnderBendingPrintsTheBlock) {
  const Steel_Profile_Rec p = Rolled_I_300(355.0);
  Reset_List_Stream_For_Test();
  List_Capture list;
  int c1 = -1, c2 = -1, c3 = -1;
  double u = -1;
  // ε = 0.8136: flange 5.28 ≤ 9ε = 7.32 → 1; bottom flange in tension → 0; web 35.01 ≤ 72ε
  // = 58.58 → 1.
  const int cls = Classify_Profile_Section(&p, 0.0, -100e6, 0.0, 1.0, 1, 0, &c1, &c2, &c3, 0, &u, list.stream(), 2, "");
  End_List_Paragraph(list.stream());
  EXPECT_EQ(cls, 1);
  EXPECT_EQ(c1, 1);
  EXPECT_EQ(c2, 0);
  EXPECT_EQ(c3, 1);
  EXPECT_EQ(u, 0.0);
  const std::string expected = std::string("Querschnittsklasse (¥ = 0.81)\n"_cp) +
                               "Der Beiwert ║ wird elastisch ermittelt.\n"_cp + "Flansch oben\n" +
                               "  Q-Klasse 1 für ║ = 1.000,  c/t = 5.28 (einseitig gestützt) < 9.00╬/.╬r¥ = 7.32\n"_cp +
                               "\n" + "Steg\n" +
                               "  Q-Klasse 1 für c/t = 35.01 (beidseitig gestützt, Biegung) < 72.00╬/.╬r¥ = 58.58\n"_cp +
                               "Gesamt: Q-Klasse 1\n";
  EXPECT_EQ(Plain(list.text()), expected);
  EXPECT_EQ(p.material.E, 210000.0);
}

TEST(Profile_Classes, WebUnderCompressionAndBendingUsesTheElasticAlpha) {
  // f_y 275 (ε = 0.9244), N 300 kN, M_y −100 kNm: σ_N = 57.83, web ends z = ∓124.3, bending
  // 124.3·100e6/79.99e6 = 155.39: edges 213.22 compressed and 97.57 in tension, α = 0.6861,
  // ψ = −0.458, L1 = 396/(13α − 1) = 50.01 → 35.01/0.9244 = 37.87 ≤ 50.01 → class 1.
  const Steel_Profile_Rec p = Rolled_I_300(275.0);
  double a1, a2, a3, s1, s2, s3;
  Calc_Profile_Plate_Stresses(&p, &a1, &a2, 300e3, -100e6, 0.0, &a3, &s1, &s2, &s3, nullptr);
  EXPECT_NEAR(a3, 213.22 / (213.22 + 97.57), 1e-3);
  EXPECT_NEAR(s3, 213.22, 0.01);
  EXPECT_EQ(a1, Alpha_Uniform_Compression);  // top flange: 57.83 + 144.3·1.25 compressed everywhere
  // bottom flange z = 144.65: −57.83 + 180.83 = 123.0 tension → no compression
  EXPECT_EQ(a2, 0.0);
  EXPECT_NEAR(s2, 57.826 - 144.65 * 100e6 / 79.99e6, 0.01);

  Reset_List_Stream_For_Test();
  List_Capture list;
  EXPECT_EQ(Classify_Profile_Section(&p, 300e3, -100e6, 0.0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                     list.stream(), 2, nullptr),
            1);
  End_List_Paragraph(list.stream());
  EXPECT_NE(Plain(list.text()).find("  Q-Klasse 1 für c/t = 35.01 (beidseitig gestützt, Druck+Biegung (Ê = -0.46)) < "
                                    "50.01╬/.╬r¥ = 46.23\n"_cp),
            std::string::npos)
      << Plain(list.text());
}

TEST(Profile_Classes, ClassesByShapeAndForces) {
  struct Case {
    const char* what;
    Steel_Profile_Rec p;
    double N, M_y, M_z;
    int cls;
  };
  Steel_Profile_Rec channel = Rolled_I_300(235.0);
  // U in S460 (ε = 0.7148) with c_f 55, t_w 8.5, t_f 11.5: flange 55/11.5 = 4.78 ≤ 9ε = 6.43 →
  // 1 (55/8.5 = 6.47 would be class 2); web 180/8.5 = 21.2 ≤ 33ε = 23.6
  channel.profile_class = Profile_Class_U;
  channel.material = Steel(460.0);
  channel.c_fo = 55.0, channel.t_w = 8.5, channel.t_fo = 11.5, channel.d_w = 180.0;
  Steel_Profile_Rec round = Rolled_I_300(235.0);
  round.profile_class = Profile_Class_Round_Bar;
  Steel_Profile_Rec tube = round;
  tube.profile_class = Profile_Class_Tube;
  tube.h = 100.0, tube.t_w = 1.5, tube.A = 464.2, tube.I_y = 5.57e5;  // d/t 66.7: 50 < 66.7 ≤ 70
  Steel_Profile_Rec imported = Rolled_I_300(235.0);
  imported.source = Profile_Source_Imported;
  Steel_Profile_Rec unknown = Rolled_I_300(235.0);
  unknown.profile_class = Profile_Class_Default;
  Steel_Profile_Rec z = Rolled_I_300(235.0);
  z.profile_class = Profile_Class_Z;  // as uniformly compressed whatever the forces: web 35.01 > 33
  const Case cases[] = {
      {"no forces", Rolled_I_300(235.0), 0, 0, 0, 0},
      {"tension alone", Rolled_I_300(235.0), -1000, 0, 0, 0},
      {"compression: web 35.01 between 33 and 38", Rolled_I_300(235.0), 1000e3, 0, 0, 2},
      {"channel", channel, 1000e3, 0, 0, 1},
      {"round bar", round, 1000, 0, 0, 1},
      {"tube in bending", tube, 0, 10e6, 0, 2},
      // tension σ = 2000e3/464.2 = 4308 beyond the bending stress: nowhere compressed
      {"tube nowhere compressed", tube, -2000e3, 1e6, 0, 0},
      {"imported section", imported, 1000e3, 0, 0, 0},
      {"unknown class", unknown, 1000e3, 0, 0, -1},
      {"Z profile under tension and bending", z, -1000, 1e6, 0, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Classify_Profile_Section(&c.p, c.N, c.M_y, c.M_z, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                       nullptr, 0, nullptr),
              c.cls)
        << c.what;
}

TEST(Buckling_Hints, ClassAgainstTheMethod) {
  // 300 × 150 I in S355 with flanges of 6 mm: c_f/t_f = 56.45/6 = 9.41, ε = 0.8136:
  // 8.14 < 9.41 ≤ 11.39 (14ε) → class 3 under compression.
  Steel_Profile_Rec p = Rolled_I_300(355.0);
  p.t_fo = p.t_fu = 6.0;
  p.d_w = 200.0;  // web 28.17/0.8136 = 34.6: 33 < 34.6 ≤ 38, class 2
  EXPECT_EQ(Check_Profile_Plate_Buckling(&p, 1, 500e3, 0, 0, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Check_Profile_Plate_Buckling(&p, 0, 500e3, 0, 0, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Check_Web_Plate_Buckling(&p, 1, 500e3, 0, 0, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Check_Profile_Plate_Buckling(&p, -1, 500e3, 0, 0, 1.0, nullptr, 0), 0);
  EXPECT_EQ(Get_Profile_CT_Utilisation(&p, -1, 500e3, 0, 0, 1.0, 1, 0, nullptr, 0), 0.0);
  // against class 2 (10ε = 8.136): 9.41/0.8136/10 = 1.1565
  EXPECT_NEAR(Get_Profile_CT_Utilisation(&p, 1, 500e3, 0, 0, 1.0, 1, 0, nullptr, 0), 56.45 / 6.0 / 0.81362 / 10.0,
              1e-4);

  Reset_List_Stream_For_Test();
  List_Capture list;
  Check_Profile_Plate_Buckling(&p, 1, 500e3, 0, 0, 1.0, list.stream(), 1);
  Check_Profile_Plate_Buckling(&p, 0, 500e3, 0, 0, 1.0, list.stream(), 1);
  End_List_Paragraph(list.stream());
  const std::string text = Plain(list.text());
  EXPECT_NE(text.find("Plattenbeulen: Q-Klasse des Profils 3 "), std::string::npos) << text;
  EXPECT_NE(text.find("2  ê  genauer Nachweis erforderlich "_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Plattenbeulen: Q-Klasse des Profils 3 ¾ 3  "_cp), std::string::npos) << text;
}

TEST(Buckling_Hints, WebShearBucklingAgainst72EpsilonOverEta) {
  NAD_EC3_Params_Rec* nad = Get_NAD_EC3_Params();
  ASSERT_NE(nad, nullptr);
  const double saved = nad->ec3_8.eta;
  // web 500 × 8 in S235: 62.5 against 72/1.2 = 60 → 1; against 72 → 0
  nad->ec3_8.eta = 1.2;
  EXPECT_EQ(Check_Web_Shear_Buckling(500, 8, 235, 210000, nullptr, 0), 1);
  EXPECT_EQ(Check_Web_Shear_Buckling(480.004, 8, 235, 210000, nullptr, 0), 0);  // 60.0005 within 0.001
  nad->ec3_8.eta = 1.0;
  EXPECT_EQ(Check_Web_Shear_Buckling(500, 8, 235, 210000, nullptr, 0), 0);
  nad->ec3_8.eta = 1.2;
  Reset_List_Stream_For_Test();
  List_Capture list;
  Check_Web_Shear_Buckling(500, 8, 235, 210000, list.stream(), 2);
  End_List_Paragraph(list.stream());
  EXPECT_NE(Plain(list.text()).find("72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 500.0 mm,  t╬\\p╬r = 8.0 mm  ê  genauer Nachweis"_cp),
            std::string::npos)
      << Plain(list.text());
  nad->ec3_8.eta = saved;
}

TEST(Buckling_Hints, FlangeOutstandTooSmall) {
  Steel_Profile_Rec p;
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_I;
  p.rolled = 1;
  p.t_w = 6.5, p.r = 15, p.b_fo = p.b_fu = 100;
  EXPECT_EQ(Is_Flange_Outstand_Too_Small(&p), 0);  // 3·6.5 + 30 = 49.5 ≤ 100
  p.rolled = 0;
  p.t_w = 10, p.a_o = p.a_u = 4, p.b_fo = 40;
  EXPECT_EQ(Is_Flange_Outstand_Too_Small(&p), 1);  // 30 + 2√2·4 = 41.31 > 40
  p.butt_weld_o = 1;
  EXPECT_EQ(Is_Flange_Outstand_Too_Small(&p), 0);  // 30 ≤ 40
  p.butt_weld_o = 0;
  p.source = Profile_Source_Library;
  EXPECT_EQ(Is_Flange_Outstand_Too_Small(&p), 0);
}

TEST(Profile_Classes, HE280A) {
  // HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24): flange c = (280 − 8 − 48)/2 = 112,
  // c/t = 8.615; web d = 270 − 26 − 48 = 196, c/t = 24.5 (EN 1993-1-1 Table 5.2).
  Steel_Profile_Rec p;
  p.source = Profile_Source_Library;
  p.profile_class = Profile_Class_H;
  p.rolled = 1;
  p.h = 270, p.t_w = 8, p.b_fo = p.b_fu = 280, p.t_fo = p.t_fu = 13, p.r = 24;
  p.c_fo = p.c_fu = 112, p.d_w = 196;
  p.A = 9726.0, p.I_y = 136.7e6, p.I_z = 47.63e6, p.z_s = 135.0, p.y_s = -140.0;
  struct Case {
    double f_y, N, M_y;
    int cls, flange, web;
    double u;  // against class 1
  };
  const Case cases[] = {
      // S235, compression: 8.615 ≤ 9 and 24.5 ≤ 33; u = 8.615/9 = 0.957
      {235, 1000e3, 0, 1, 1, 1, 112.0 / 13.0 / 9.0},
      // S235, bending (top flange compressed): 8.615 ≤ 9, web 24.5 ≤ 72
      {235, 0, -100e6, 1, 1, 1, 112.0 / 13.0 / 9.0},
      // S355 (ε = 0.8136), compression: flange 10.59 between 10 and 14 → 3; web 30.1 ≤ 33
      {355, 1000e3, 0, 3, 3, 1, 112.0 / 13.0 / std::sqrt(235.0 / 355.0) / 9.0},
  };
  for (const Case& c : cases) {
    p.material = Steel(c.f_y);
    int top = -1, bottom = -1, web = -1;
    double u = -1;
    EXPECT_EQ(Classify_Profile_Section(&p, c.N, c.M_y, 0, 1.0, 1, 0, &top, &bottom, &web, 1, &u, nullptr, 0, nullptr),
              c.cls)
        << c.f_y << " " << c.N;
    EXPECT_EQ(top, c.flange);
    EXPECT_EQ(web, c.web);
    EXPECT_NEAR(u, c.u, 1e-9);
  }
}

TEST(Profile_Classes, HollowSectionTakesTheMoreCompressedWeb) {
  // Rectangular hollow 200 × 100 × 8 with I_z = 10⁷ mm⁴: M_z = ±10 kNm compresses one web
  // uniformly by 10·10⁶·(50 − 4)/10⁷ = 46 N/mm², whichever the sign.
  Steel_Profile_Rec p;
  p.profile_class = Profile_Class_Rectangular_Hollow;
  p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8;
  p.A = 4544, p.I_y = 2.3e7, p.I_z = 1e7, p.z_s = 100, p.y_s = -50;
  p.material = Steel(235);
  for (double M_z : {10e6, -10e6}) {
    double a1, a2, a3, s1, s2, s3;
    Calc_Profile_Plate_Stresses(&p, &a1, &a2, 0.0, 0.0, M_z, &a3, &s1, &s2, &s3, nullptr);
    EXPECT_EQ(a3, Alpha_Uniform_Compression) << M_z;
    EXPECT_NEAR(s3, 46.0, 1e-9) << M_z;
  }
}
