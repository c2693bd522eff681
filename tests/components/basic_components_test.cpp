// Components 1, 9, 10, 11 and 12 against values worked out by hand from EN 1993-1-8
// (γM0 = 1.0, γM2 = 1.25 unless named; S235: f_y 235, f_u 360, β_w 0.8; S355: f_y 355,
// f_u 490, β_w 0.9).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "components/bolts_shear_component.h"
#include "components/bolts_tension_component.h"
#include "components/component_table.h"
#include "components/plate_bearing_component.h"
#include "components/plate_component.h"
#include "components/web_panel_shear.h"
#include "elements/element_test_support.h"
#include "elements/fastener_record.h"
#include "foundation/code_page.h"

namespace {

using element_test::List_Capture;

constexpr int S235 = 0, S355 = 2;

void Set_Grade(Material_Rec* m, int grade, double t) {
  Init_Material_Rec(m);
  m->grade = grade;
  Check_Material_Rec(m, t, nullptr, 0, "");
}

// A bolt of the tables: size index, strength class index.
void Set_Bolt(Fastener_Rec* f, int size, int strength_class) {
  Init_Fastener_Rec(f);
  f->size = size;
  f->strength_class = strength_class;
  Check_Fastener_Rec(f, nullptr, 0);
}

int Class_Index(double label) {
  for (int i = 0; i < Bolt_Class_Count; ++i)
    if (Bolt_Class_Table[i].label > label - 0.01 && Bolt_Class_Table[i].label < label + 0.01) return i;
  return -1;
}
int Size_Index(double d) {
  for (int i = 0; i < Bolt_Size_Count; ++i)
    if (Bolt_Size_Table[i].d > d - 0.01 && Bolt_Size_Table[i].d < d + 0.01) return i;
  return -1;
}

std::string Text_Of(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string s;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) s.append(buffer, n);
  return s;
}

// Writes the record, reads it into a fresh one and writes that again: the reader derives the
// materials' current values, so the second and a third pass must agree, and the first text
// differs from them at most in those derived values (its inputs are compared by the callers).
template <class Rec, class Write, class Read, class Init>
std::string Round_Trip(const Rec& rec, Write write, Read read, Init init, int* read_result, Rec* back_out = nullptr) {
  std::string texts[3];
  Rec current = rec;
  *read_result = 0;
  for (int pass = 0; pass < 3; ++pass) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(write(f, &current), 0);
    texts[pass] = Text_Of(f);
    std::rewind(f);
    Rec back;
    init(&back);
    *read_result |= read(f, &back);
    std::fclose(f);
    current = back;
  }
  EXPECT_EQ(texts[1], texts[2]);
  if (back_out) *back_out = current;
  return texts[0];
}

// d_c 208, t_wc 11, A_vc 4743 (a HE 240 A-like web), S355.
Gk1_Rec Web_Panel() {
  Gk1_Rec r;
  Gk1_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.d_c = 208.0;
  r.t_wc = 11.0;
  r.A_vc = 4743.0;
  r.t_fc = 19.0;
  r.b_fc = 300.0;
  Set_Grade(&r.material, S355, 11.0);
  return r;
}

TEST(Web_Panel_Shear, Plain_Web_By_Hand) {
  Gk1_Rec r = Web_Panel();
  ASSERT_EQ(Gk1_Check(&r, nullptr, 0, 0), 0);
  // d_c/t_wc = 18.91 ≤ 69ε = 69·√(235/355) = 56.14; V = 0.9·355·4743/√3 = 874.91 kN
  EXPECT_EQ(Gk1_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.V_wp_Rd * 0.001, 874.91, 0.01);
  List_Capture list;
  Gk1_Compute(&r, list, 2);
  EXPECT_NE(list.Text().find("= 18.91"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("= 56.14"), std::string::npos);
  EXPECT_NE(list.Text().find("= 874.9 kN"), std::string::npos);
}

TEST(Web_Panel_Shear, Web_Plate_With_Its_Welds) {
  Gk1_Rec r = Web_Panel();
  r.n_s = 1;
  r.web_plate.t = 12.0;  // counts with t_wc = 11
  r.web_plate.b = 195.0;
  Set_Grade(&r.web_plate.material, S355, 12.0);
  r.skip_plate_weld_check = 1;
  ASSERT_EQ(Gk1_Check(&r, nullptr, 0, 0), 0);
  // A_v = 4743 + 195·11 = 6888 mm², V = 0.9·355·6888/√3 = 1270.58 kN
  EXPECT_EQ(Gk1_Compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.V_wp_Rd * 0.001, 1270.58, 0.01);
  // Welds a_s 6: f_vw,d = 490/√3/(0.9·1.25) = 251.47, F_w = 251.47·6·195 = 294.22 kN below
  // the plate's share V' = 1270.58·2145/6888 = 395.67 kN: V = 1270.58 − 395.67 + 294.22.
  r.a_s = 6.0;
  r.skip_plate_weld_check = 0;
  List_Capture list;
  EXPECT_EQ(Gk1_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.V_wp_Rd * 0.001, 1169.13, 0.01);
  EXPECT_NE(list.Text().find("= 294.22 kN"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("= 395.67 kN"), std::string::npos);
  EXPECT_NE(list.Text().find("= 1169.13 kN"), std::string::npos);
}

TEST(Web_Panel_Shear, Stiffener_Frame_Is_Cut_To_The_Limit) {
  Gk1_Rec r = Web_Panel();
  r.stiffeners = 1;
  r.stiffener.t = 12.0;
  r.stiffener.b = 120.0;
  Set_Grade(&r.stiffener.material, S355, 12.0);
  r.d_st = 330.0;
  ASSERT_EQ(Gk1_Check(&r, nullptr, 0, 0), 0);
  // M_pl,fc = 300·19²/4·355 = 9.612 kNm, 4·M/d_st = 116.50 kN; M_pl,st = 2·120·12²/4·355 =
  // 3.067 kNm, limit 2·(9.612 + 3.067)/330 = 76.84 kN → V = 874.91 + 76.84 = 951.75 kN
  List_Capture list;
  EXPECT_EQ(Gk1_Compute(&r, list, 2), 0);
  EXPECT_NEAR(r.V_wp_Rd * 0.001, 951.75, 0.01);
  EXPECT_NE(list.Text().find("= 116.5 kN"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("= 76.8 kN"), std::string::npos);
}

TEST(Web_Panel_Shear, Slender_Web_Returns_2_And_Wide_Stiffener_Is_Narrowed) {
  Gk1_Rec r = Web_Panel();
  r.d_c = 500.0;
  r.t_wc = 6.0;  // 83.33 > 56.14
  ASSERT_EQ(Gk1_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk1_Compute(&r, nullptr, 0), 2);
  EXPECT_EQ(r.V_wp_Rd, 0.0);

  Gk1_Rec s = Web_Panel();
  s.stiffeners = 1;
  s.stiffener.t = 12.0;
  s.stiffener.b = 200.0;
  Set_Grade(&s.stiffener.material, S355, 12.0);
  s.d_st = 330.0;
  EXPECT_EQ(Gk1_Check(&s, nullptr, 0, 0), 0);
  EXPECT_DOUBLE_EQ(s.stiffener.b, (300.0 - 11.0) / 2.0);

  Gk1_Rec z = Web_Panel();
  z.t_wc = 0.0;
  EXPECT_NE(Gk1_Check(&z, nullptr, 0, 0), 0);
}

TEST(Web_Panel_Shear, Round_Trip_And_Newer_Version) {
  Gk1_Rec r = Web_Panel();
  r.n_s = 1;
  r.web_plate.t = 10.0;
  r.web_plate.b = 190.0;
  r.a_s = 5.0;
  r.b_eff_c = 210.5;
  int read = -1;
  Gk1_Rec back_rt;
  const std::string text = Round_Trip(r, Gk1_Write, Gk1_Read, Gk1_Init, &read, &back_rt);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(back_rt.n_s, 1);
  EXPECT_DOUBLE_EQ(back_rt.web_plate.b, 190.0);
  EXPECT_DOUBLE_EQ(back_rt.a_s, 5.0);
  EXPECT_DOUBLE_EQ(back_rt.b_eff_c, 210.5);
  EXPECT_DOUBLE_EQ(back_rt.A_vc, 4743.0);
  EXPECT_EQ(back_rt.genormt, 0);
  EXPECT_EQ(text.substr(0, 3), " 3\n");
  FILE* newer = element_test::File_With(" 4\n" + text.substr(3));
  Gk1_Rec back;
  Gk1_Init(&back);
  EXPECT_EQ(Gk1_Read(newer, &back), 1);
  std::fclose(newer);
  FILE* shorter = element_test::File_With(text.substr(0, text.size() / 2));
  EXPECT_EQ(Gk1_Read(shorter, &back), 1);
  std::fclose(shorter);
}

Gk9_Rec Plate(double t, double b, double b_net, int grade) {
  Gk9_Rec r;
  Gk9_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.t = t;
  r.b = b;
  r.b_net = b_net;
  r.material.grade = grade;
  return r;
}

TEST(Plate_Component, Tension_Shear_And_Compression_By_Hand) {
  struct Case {
    int tension, compression, shear, cls;
    double b_eff, N_t, N_c, V;
  };
  // t 12, b 250, b_net 226, S355: N_pl = 250·12·355 = 1065.0 kN, N_u = 0.9·226·12·490/1.25 =
  // 956.79 kN; V_pl = 250·12·355/√3 = 614.88, V_u = 226·12·490/(√3·1.25) = 613.78 kN;
  // class 4 with b_eff 200: 200·12·355 = 852.0 kN.
  const Case cases[] = {
      {1, 0, 1, 1, 0.0, 956.79, 0.0, 613.78},
      {0, 1, 0, 3, 0.0, 0.0, 1065.0, 0.0},
      {0, 1, 0, 4, 200.0, 0.0, 852.0, 0.0},
  };
  for (const Case& c : cases) {
    Gk9_Rec r = Plate(12.0, 250.0, 226.0, S355);
    r.with_tension = c.tension;
    r.with_compression = c.compression;
    r.with_shear = c.shear;
    r.section_class = c.cls;
    r.b_eff = c.b_eff;
    ASSERT_EQ(Gk9_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.l, 500.0);  // derived 2·b
    EXPECT_EQ(Gk9_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.N_t_Rd * 0.001, c.N_t, 0.01);
    EXPECT_NEAR(r.N_c_Rd * 0.001, c.N_c, 0.01);
    EXPECT_NEAR(r.V_Rd * 0.001, c.V, 0.01);
  }
}

TEST(Plate_Component, Class_4_Without_Width_And_Bad_Input) {
  Gk9_Rec r = Plate(10.0, 200.0, 178.0, S235);
  r.with_compression = 1;
  r.section_class = 4;
  ASSERT_EQ(Gk9_Check(&r, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk9_Compute(&r, list, 1), 1);
  EXPECT_NE(list.Text().find("nicht ermittelbar"), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("Widerstand = 0"), std::string::npos);

  Gk9_Rec wide = Plate(10.0, 200.0, 210.0, S235);
  wide.with_tension = 1;
  EXPECT_NE(Gk9_Check(&wide, nullptr, 0, 0), 0);
  wide.with_tension = 0;
  EXPECT_EQ(Gk9_Check(&wide, nullptr, 0, 0), 0);
  Gk9_Rec thin = Plate(0.0, 200.0, 178.0, S235);
  EXPECT_NE(Gk9_Check(&thin, nullptr, 0, 0), 0);
  Gk9_Rec cls = Plate(10.0, 200.0, 178.0, S235);
  cls.section_class = 5;
  EXPECT_EQ(Gk9_Check(&cls, nullptr, 0, 0), 0);  // the class counts only in compression
  cls.with_compression = 1;
  EXPECT_NE(Gk9_Check(&cls, nullptr, 0, 0), 0);
}

TEST(Plate_Component, Round_Trip) {
  Gk9_Rec r = Plate(12.0, 250.0, 226.0, S355);
  r.with_compression = 1;
  r.section_class = 4;
  r.b_eff = 200.0;
  int read = -1;
  Gk9_Rec back_rt;
  const std::string text = Round_Trip(r, Gk9_Write, Gk9_Read, Gk9_Init, &read, &back_rt);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(back_rt.section_class, 4);
  EXPECT_DOUBLE_EQ(back_rt.b_eff, 200.0);
  EXPECT_DOUBLE_EQ(back_rt.l, 500.0);  // derived again by the read's check
  EXPECT_EQ(text.substr(0, 3), " 4\n");
}

Gk10_Rec Bolts_In_Tension(double d, double cls, int n, double t_plate) {
  Gk10_Rec r;
  Gk10_Init(&r);
  r.genormt = 0;
  r.gamma_M2 = 1.25;
  Set_Bolt(&r.fastener, Size_Index(d), Class_Index(cls));
  r.n_s = n;
  r.plate.t = t_plate;
  r.plate.material.grade = S235;
  return r;
}

TEST(Bolts_Tension_Component, Tension_Against_Punching_By_Hand) {
  // M24 8.8: F_t,Rd = 0.9·800·353/1.25 = 203.33 kN; B_p,Rd = 0.6·π·d_m·t·360/1.25 with
  // d_m = (36 + 39.55)/2 = 37.775: t 15 → 307.60 kN, t 8 → 164.05 kN.
  struct Case { double t; double total; };
  const Case cases[] = {{15.0, 4 * 203.33}, {8.0, 656.22}};
  for (const Case& c : cases) {
    Gk10_Rec r = Bolts_In_Tension(24.0, 8.8, 4, c.t);
    ASSERT_EQ(Gk10_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk10_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.F_tp_Rd * 0.001, c.total, 0.02) << c.t;
  }
  Gk10_Rec r = Bolts_In_Tension(24.0, 8.8, 4, 15.0);
  Gk10_Check(&r, nullptr, 0, 0);
  List_Capture list;
  Gk10_Compute(&r, list, 1);
  EXPECT_NE(list.Text().find("für 4 Schrauben"_cp), std::string::npos) << list.Text();
  EXPECT_NE(list.Text().find("= 813.3"), std::string::npos);
}

TEST(Bolts_Tension_Component, No_Flag_Gives_Zero_And_Count_Raised) {
  Gk10_Rec r = Bolts_In_Tension(20.0, 10.9, 0, 10.0);
  ASSERT_EQ(Gk10_Check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(r.n_s, 1);
  r.with_tension = r.with_punching = 0;
  List_Capture list;
  EXPECT_EQ(Gk10_Compute(&r, list, 0), 1);
  EXPECT_NE(list.Text().find("Widerstand = 0"), std::string::npos);
  // M20 10.9 tension only, two bolts: 2·0.9·1000·245/1.25 = 352.8 kN
  Gk10_Rec t = Bolts_In_Tension(20.0, 10.9, 2, 10.0);
  Gk10_Check(&t, nullptr, 0, 0);
  t.with_punching = 0;
  EXPECT_EQ(Gk10_Compute(&t, nullptr, 0), 0);
  EXPECT_NEAR(t.F_tp_Rd * 0.001, 352.8, 0.01);
  int read = -1;
  Round_Trip(t, Gk10_Write, Gk10_Read, Gk10_Init, &read);
  EXPECT_EQ(read, 0);
}

TEST(Bolts_Shear_Component, Bearing_Type_And_Slip_Resistant_By_Hand) {
  // M16 8.8, thread in the shear plane: 0.6·800·157/1.25 = 60.29 kN per bolt, four bolts 241.15.
  Gk11_Rec a;
  Gk11_Init(&a);
  a.genormt = 0;
  a.gamma_M2 = 1.25;
  Set_Bolt(&a.fastener, Size_Index(16.0), Class_Index(8.8));
  a.shear_plane_options = Gk11_Thread_In_Shear_Plane;
  a.n_s = 4;
  ASSERT_EQ(Gk11_Check(&a, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk11_Compute(&a, nullptr, 0), 0);
  EXPECT_NEAR(a.F_v_Rd * 0.001, 241.15, 0.01);
  // M20 8.8 shank, m 2, n_s 2: 0.6·800·314.16/1.25 = 120.64 per plane, 482.55 kN.
  Gk11_Rec s;
  Gk11_Init(&s);
  s.genormt = 0;
  s.gamma_M2 = 1.25;
  Set_Bolt(&s.fastener, Size_Index(20.0), Class_Index(8.8));
  s.m = 2;
  s.n_s = 2;
  ASSERT_EQ(Gk11_Check(&s, nullptr, 0, 0), 0);
  List_Capture list;
  EXPECT_EQ(Gk11_Compute(&s, list, 1), 0);
  EXPECT_NEAR(s.F_v_Rd * 0.001, 482.55, 0.01);
  EXPECT_NE(list.Text().find("(2-schnittig)"), std::string::npos) << list.Text();
  // M20 10.9 HV slip-resistant, normal hole, class A, n_s 2, γM3 1.25:
  // F_p,C = 0.7·1000·245 = 171.5 kN, F_s,Rd = 1.0·1·0.5·171.5/1.25 = 68.6 kN, two bolts 137.20.
  Gk11_Rec c;
  Gk11_Init(&c);
  c.genormt = 0;
  c.gamma_M2 = 1.25;
  c.gamma_M3 = 1.25;
  Set_Bolt(&c.fastener, Size_Index(20.0), Class_Index(10.9));
  c.fastener.hv_set = 1;
  c.fastener.slip_resistant = 1;
  Check_Fastener_Rec(&c.fastener, nullptr, 0);
  c.n_s = 2;
  ASSERT_EQ(Gk11_Check(&c, nullptr, 0, 0), 0);
  ASSERT_TRUE(c.fastener.preloaded);
  EXPECT_EQ(Gk11_Compute(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_v_Rd * 0.001, 137.20, 0.01);
}

TEST(Bolts_Shear_Component, Option_Rules_And_Round_Trip) {
  Gk11_Rec r;
  Gk11_Init(&r);
  Set_Bolt(&r.fastener, Size_Index(20.0), Class_Index(8.8));
  r.shear_plane_options = 1;
  EXPECT_NE(Gk11_Check(&r, nullptr, 0, 0), 0);
  r.shear_plane_options = 4;
  EXPECT_EQ(Gk11_Check(&r, nullptr, 0, 0), 0);
  r.fastener.fit_bolt = 1;
  EXPECT_NE(Gk11_Check(&r, nullptr, 0, 0), 0);
  r.fastener.fit_bolt = 0;
  r.L_j = 450.0;
  r.m = 2;
  int read = -1;
  Gk11_Rec back_rt;
  const std::string text = Round_Trip(r, Gk11_Write, Gk11_Read, Gk11_Init, &read, &back_rt);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(back_rt.m, 2);
  EXPECT_DOUBLE_EQ(back_rt.L_j, 450.0);
  EXPECT_EQ(back_rt.shear_plane_options, 4);
  EXPECT_EQ(text.substr(0, 3), " 8\n");
}

Gk12_Rec Bearing_2x2() {
  Gk12_Rec r;
  Gk12_Init(&r);
  r.genormt = 0;
  r.gamma_M2 = 1.25;
  Set_Bolt(&r.fastener, Size_Index(20.0), Class_Index(8.8));
  r.plate.t = 10.0;
  r.plate.material.grade = S235;
  r.e1 = 40.0;
  r.e2 = 35.0;
  r.p1 = 70.0;
  r.p2 = 70.0;
  r.n_s1 = 2;
  r.n_s2 = 2;
  return r;
}

TEST(Plate_Bearing_Component, Two_By_Two_Bolts_By_Hand) {
  // d 20, d0 22, t 10, f_u 360, f_ub 800: k1 = min(2.8·35/22 − 1.7, 2.5) = 2.5 for every bolt;
  // row 1 (end): α_b = min(40/66, 800/360, 1) = 0.6061 → 2.5·0.6061·360·20·10/1.25 = 87.27 kN;
  // row 2 (inner): α_b = 70/66 − 0.25 = 0.8106 → 116.73 kN; sum 2·87.27 + 2·116.73 = 408.00 kN.
  // The weakest bolt is an end-row bolt, the strongest an inner-row bolt.
  Gk12_Rec r = Bearing_2x2();
  ASSERT_EQ(Gk12_Check(&r, nullptr, 0, 0), 0);
  r.plate_index = 2;
  List_Capture list;
  EXPECT_EQ(Gk12_Compute(&r, list, 0), 0);
  EXPECT_NEAR(r.F_b_Rd * 0.001, 408.00, 0.02);
  EXPECT_NEAR(r.F_b_Rd_min * 0.001, 87.27, 0.01);
  EXPECT_NEAR(r.F_b_Rd_max * 0.001, 116.73, 0.01);
  const std::string line = std::string(Gk_Symbol::Sum) + "F" + Gk_Markup::Sub + "b,Rd,2" + Gk_Markup::Reset + " = 408.0";
  EXPECT_NE(list.Text().find(line), std::string::npos) << list.Text();
}

TEST(Plate_Bearing_Component, Missing_Pitches_Are_Invalid) {
  Gk12_Rec r = Bearing_2x2();
  r.p1 = 0.0;
  EXPECT_NE(Gk12_Check(&r, nullptr, 0, 0), 0);
  Gk12_Rec one_row = Bearing_2x2();
  one_row.n_s1 = 1;
  one_row.p2 = 0.0;
  EXPECT_NE(Gk12_Check(&one_row, nullptr, 0, 0), 0);
}

TEST(Plate_Bearing_Component, Round_Trip_And_Version_5_Counts_Rows) {
  Gk12_Rec r = Bearing_2x2();
  r.p1 = 120.0;
  int read = -1;
  Gk12_Rec back_rt;
  const std::string text = Round_Trip(r, Gk12_Write, Gk12_Read, Gk12_Init, &read, &back_rt);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(back_rt.n_s1, 2);
  EXPECT_EQ(back_rt.n_s2, 2);
  EXPECT_DOUBLE_EQ(back_rt.p1, 120.0);
  EXPECT_DOUBLE_EQ(back_rt.e2, 35.0);
  EXPECT_EQ(back_rt.fastener.size, r.fastener.size);
  ASSERT_EQ(text.substr(0, 3), " 7\n");
  // A version-5 file ends after single_lap_rule and t_p: no m and n_s1.
  std::string old = " 5\n" + text.substr(3);
  old = old.substr(0, old.rfind(" 1 2\n"));
  element_test::Clear_Messages();
  FILE* f = element_test::File_With(old);
  Gk12_Rec back;
  Gk12_Init(&back);
  back.n_s1 = 7;
  EXPECT_EQ(Gk12_Read(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.n_s1, 2);
  EXPECT_NE(element_test::Messages().find("Schraubenanzahl"), std::string::npos);
  FILE* newer = element_test::File_With(" 8\n" + text.substr(3));
  EXPECT_EQ(Gk12_Read(newer, &back), 1);
  std::fclose(newer);
}

TEST(Component_Operations, Each_Entry_Runs_The_Component) {
  // The untyped entries reach the typed operations: a plate of 10 × 200, b_net 178, S235 in
  // tension gives min(470, 0.9·178·10·360/1.25 = 461.38) kN through the table entry too.
  const Basic_Component_Operations* all[] = {&Gk1_Operations, &Gk9_Operations, &Gk10_Operations, &Gk11_Operations,
                                             &Gk12_Operations};
  for (const Basic_Component_Operations* ops : all) {
    EXPECT_NE(ops->compute, nullptr);
    EXPECT_NE(ops->init, nullptr);
    EXPECT_NE(ops->check, nullptr);
    EXPECT_NE(ops->read, nullptr);
    EXPECT_NE(ops->write, nullptr);
  }
  Gk9_Rec r = Plate(10.0, 200.0, 178.0, S235);
  r.with_tension = 1;
  ASSERT_EQ(Gk9_Operations.check(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Gk9_Operations.compute(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.N_t_Rd * 0.001, 461.376, 0.001);
}

}  // namespace
