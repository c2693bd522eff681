#include "elements/fastener_record.h"

#include "elements/element_services.h"
#include "element_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using element_test::File_With;
using element_test::List_Capture;

Fastener_Rec Bolt(int size, int strength_class) {
  Fastener_Rec f;
  Init_Fastener_Rec(&f);
  f.size = size;
  f.strength_class = strength_class;
  return f;
}

// Bolt dimensions of EN ISO 4014/4032 (normal series) and EN 14399-4 (HV series), stress
// areas of EN ISO 898-1, hole clearances of EN 1090-2 (1 mm to M14, 2 mm to M24, 3 mm above).
TEST(BoltTables, SizesByHand) {
  struct Row { int size; double d, d0, A_s, s, hv_s, hv_e, t_k; };
  const Row rows[] = {
      {4, 12, 13, 84.3, 18, 22, 23.91, 7.5},
      {5, 16, 18, 157, 24, 27, 29.56, 10.0},
      {6, 20, 22, 245, 30, 32, 35.03, 12.5},
      {8, 24, 26, 353, 36, 41, 45.2, 15.0},
      {9, 27, 30, 459, 41, 46, 50.85, 17.0},
      {10, 30, 33, 561, 46, 50, 55.37, 18.7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.size);
    Fastener_Rec f = Bolt(r.size, 5);
    ASSERT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(f.d, r.d);
    EXPECT_DOUBLE_EQ(f.d + f.delta_d, r.d0);
    EXPECT_NEAR(f.A_s, r.A_s, 1e-9);
    EXPECT_NEAR(f.A, M_PI * r.d * r.d / 4, 1e-9);
    EXPECT_DOUBLE_EQ(f.s, r.s);
    EXPECT_DOUBLE_EQ(f.t_k, r.t_k);
    EXPECT_EQ(f.washers, 1);
    f.hv_set = 1;
    Check_Fastener_Rec(&f, nullptr, 0);
    EXPECT_DOUBLE_EQ(f.s, r.hv_s);
    EXPECT_DOUBLE_EQ(f.e, r.hv_e);
  }
  // Below M12 there is no HV series: the normal dimensions stay.
  Fastener_Rec m10 = Bolt(3, 0);
  m10.hv_set = 1;
  Check_Fastener_Rec(&m10, nullptr, 0);
  EXPECT_DOUBLE_EQ(m10.s, 16);
  EXPECT_DOUBLE_EQ(Get_Bolt_Size_Stress_Area(0, 0), 14.2);
  EXPECT_DOUBLE_EQ(Get_Bolt_Size_Stress_Area(12, 99), 99);
}

TEST(BoltTables, StandardBolt) {
  Fastener_Rec f;
  EXPECT_EQ(Set_Fastener_Standard(&f), 0);
  EXPECT_DOUBLE_EQ(f.d, 20);
  EXPECT_DOUBLE_EQ(f.delta_d, 2);
  EXPECT_NEAR(f.A, 314.16, 0.005);
  EXPECT_NEAR(f.A_s, 245, 1e-9);
  EXPECT_DOUBLE_EQ(f.s, 32);
  EXPECT_DOUBLE_EQ(f.e, 35.03);
  EXPECT_DOUBLE_EQ(f.t_p, 4);
  EXPECT_DOUBLE_EQ(f.d_p, 37);
  EXPECT_DOUBLE_EQ(f.t_k, 12.5);
  EXPECT_DOUBLE_EQ(f.t_m, 16);
  EXPECT_DOUBLE_EQ(f.f_yb, 900);  // class 10.9 of EN 1993-1-8 Table 3.1
  EXPECT_DOUBLE_EQ(f.f_ub, 1000);
  EXPECT_EQ(f.preloaded, 1);
  EXPECT_EQ(f.washers, 2);
  EXPECT_DOUBLE_EQ(f.f_b_resin, 150);
}

TEST(BoltTables, ClassesOfEN1993_1_8Table3_1) {
  const double f_yb[7] = {240, 320, 300, 400, 480, 640, 900};
  const double f_ub[7] = {400, 400, 500, 500, 600, 800, 1000};
  for (int c = 0; c < 7; ++c) {
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Fyb(c, 0), f_yb[c]);
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Fub(c, 0), f_ub[c]);
  }
  EXPECT_STREQ(Get_Bolt_Class_Label(6), "10.9");
  EXPECT_STREQ(Get_Bolt_Class_Label(0), "4.6");
  EXPECT_STREQ(Get_Bolt_Class_Label(7), "50");
  EXPECT_STREQ(Get_Bolt_Class_Label(-1), "");
  EXPECT_STREQ(Get_Bolt_Class_Label(Bolt_Class_Count), "");
  // Two labels in one message (a class and its replacement) are two texts, not one buffer.
  const char* label_8_8 = Get_Bolt_Class_Label(5);
  EXPECT_STREQ(Get_Bolt_Class_Label(9), "80");
  EXPECT_STREQ(label_8_8, "8.8");
  EXPECT_STREQ(Get_Bolt_Size_Label(12), "");
  EXPECT_STREQ(Get_Bolt_Size_Label(11), "M36");
  EXPECT_STREQ(Get_Rivet_Steel_Name(1), "RSt 38");
  EXPECT_STREQ(Get_Pin_Material_Name(2), "");
  EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(6, 0, 1), 21);
  EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(12, 17.5, 0), 17.5);
  // Stainless class 70: elongation 0.4·d over the length.
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(8, 20, 100, 0), 8.0);
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(8, 20, 0, 5), 5.0);
  EXPECT_DOUBLE_EQ(Slip_Hole_Factor_Table[3], 0.7);  // long slots perpendicular, EN 1993-1-8 Table 3.6
}

TEST(FastenerCheck, ClassesUnderTheAnnexes) {
  element_test::Use_Annex(0);
  Fastener_Rec f = Bolt(6, 1);  // M20 4.8
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(f.f_yb, 320);
  EXPECT_DOUBLE_EQ(f.f_ub, 400);
  element_test::Use_Annex(1);
  element_test::Clear_Messages();
  List_Capture list;
  EXPECT_EQ(Check_Fastener_Rec(&f, list, 1), 1);
  EXPECT_EQ(list.Text(), std::string("NA-DE: Schraubenklasse 4.8 nicht zugelassen ") + Get_Failure_Mark() + "\n");
  EXPECT_NE(element_test::Messages().find("NA-DE: Schraubenklasse 4.8 nicht zugelassen"), std::string::npos);
  element_test::Use_Annex(0);
}

TEST(FastenerCheck, InjectionBolts) {
  Fastener_Rec f = Bolt(3, 5);  // M10 8.8
  f.kind = Fastener_Injection_Bolt;
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 1);
  f.size = 6;
  f.hole_kind = Hole_Short_Slot_Parallel;
  f.countersunk = 1;
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 0);
  EXPECT_EQ(f.hole_kind, Hole_Oversize);
  EXPECT_EQ(f.countersunk, 0);
  EXPECT_EQ(f.hv_set, 1);
  f.strength_class = 0;
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 1);
}

TEST(FastenerCheck, StainlessSizesAndPreload) {
  element_test::Use_Annex(0);
  struct Case { int size; int strength_class; int hv; int invalid; int preloaded; };
  const Case cases[] = {
      {9, 8, 0, 1, 0},   // 70, M27 > 24.1
      {8, 8, 0, 0, 0},   // 70, M24
      {8, 8, 1, 0, 0},   // 70 with the HV set is not preloaded
      {6, 9, 1, 0, 1},   // 80, M20 with the HV set is preloaded
      {7, 9, 1, 1, 1},   // 80, M22 > 20.1
      {11, 7, 0, 0, 0},  // 50, M36
  };
  for (const Case& c : cases) {
    Fastener_Rec f = Bolt(c.size, c.strength_class);
    f.hv_set = c.hv;
    f.countersunk = 1;
    EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), c.invalid) << c.size << " " << c.strength_class;
    EXPECT_EQ(f.preloaded, c.preloaded) << c.size << " " << c.strength_class;
    EXPECT_EQ(f.countersunk, 0);  // stainless bolts are not countersunk
  }
}

TEST(FastenerCheck, CountersunkHighStrengthBoltIsNotPreloaded) {
  element_test::Clear_Messages();
  Fastener_Rec f = Bolt(6, 6);
  f.hv_set = 1;
  f.countersunk = 1;
  f.slip_resistant = 1;
  f.t_ks = 9.5;
  f.hole_kind = Hole_Oversize;
  List_Capture list;
  EXPECT_EQ(Check_Fastener_Rec(&f, list, 1), 0);
  EXPECT_EQ(f.hv_set, 0);
  EXPECT_EQ(f.preloaded, 0);
  EXPECT_EQ(f.slip_resistant, 0);
  EXPECT_DOUBLE_EQ(f.t_k, 9.5);
  EXPECT_EQ(f.hole_kind, Hole_Normal);
  // (s + e)/2 with the dimensions at hand when the hole is fixed (the HV series; the HV set
  // is dropped only afterwards, with the preload).
  EXPECT_DOUBLE_EQ(f.countersink_d, (32 + 35.03) / 2);
  EXPECT_EQ(list.Text(), "Senkschraube: Vorspannung der Schraube nicht möglich\n"_cp);
  EXPECT_NE(element_test::Messages().find("Senkschraube: Vorspannung der Schraube nicht möglich"), std::string::npos);
}

TEST(FastenerCheck, UserStrengthsAndDimensions) {
  Fastener_Rec f = Bolt(6, 6);
  f.user_strengths = 1;
  f.f_yb = 650.05;
  f.f_ub = 650;
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(f.f_yb, 650);
  EXPECT_EQ(f.effective_class, 4);  // 6.8 (600) is nearer than 8.8 (800)
  f.f_yb = 650.2;
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 1);
  f.f_yb = 450;
  f.f_ub = 700;  // midway between 600 and 800: the lower class
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 0);
  EXPECT_EQ(f.effective_class, 4);
  Fastener_Rec u = Bolt(12, 6);
  u.user_dimensions = 1;
  u.d = 21;  // midway between M20 and M22: the smaller
  u.A_s = 280;
  u.fit_bolt = 1;
  EXPECT_EQ(Check_Fastener_Rec(&u, nullptr, 0), 0);
  EXPECT_EQ(u.effective_size, 6);
  EXPECT_EQ(u.fit_bolt, 0);
  u.d = 0.0;
  EXPECT_EQ(Check_Fastener_Rec(&u, nullptr, 0), 1);
}

TEST(FastenerCheck, HolesAndWashers) {
  Fastener_Rec f = Bolt(6, 5);
  f.hole_kind = Hole_Long_Slot_Parallel;  // not slip-resistant: becomes a short slot
  f.extra_clearance = -3;
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 0);
  EXPECT_EQ(f.hole_kind, Hole_Short_Slot_Parallel);
  EXPECT_DOUBLE_EQ(f.extra_clearance, 0);
  EXPECT_EQ(f.washers, 2);
  Fastener_Rec o = Bolt(6, 5);
  o.hole_kind = Hole_Oversize;
  o.extra_clearance = 1;
  Check_Fastener_Rec(&o, nullptr, 0);
  EXPECT_DOUBLE_EQ(o.extra_clearance, 2);  // at least the nominal clearance
  Fastener_Rec fit = Bolt(6, 5);
  fit.fit_bolt = 1;
  fit.hole_kind = Hole_Oversize;
  Check_Fastener_Rec(&fit, nullptr, 0);
  EXPECT_DOUBLE_EQ(fit.d, 21);
  EXPECT_DOUBLE_EQ(fit.delta_d, 0);
  EXPECT_EQ(fit.hole_kind, Hole_Normal);
}

TEST(FastenerCheck, RivetsAndPins) {
  element_test::Use_Annex(0);
  Fastener_Rec r;
  Init_Fastener_Rec(&r);
  r.kind = Fastener_Rivet;
  r.material_index = 0;  // USt 36
  r.d0 = 21;
  List_Capture list;
  EXPECT_EQ(Check_Fastener_Rec(&r, list, 0), 0);
  EXPECT_DOUBLE_EQ(r.material.f_y, 205);
  EXPECT_DOUBLE_EQ(r.material.f_u, 330);
  EXPECT_EQ(list.Text(), "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"_cp);
  r.d0 = 0;
  EXPECT_EQ(Check_Fastener_Rec(&r, nullptr, 0), 1);

  Fastener_Rec own = r;
  own.d0 = 21;
  own.material_index = 2;
  own.material.grade = 0;
  EXPECT_EQ(Check_Fastener_Rec(&own, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(own.material.f_u, 400);  // S235 rivet steel
  own.material.grade = 2;
  element_test::Use_Annex(1);
  EXPECT_EQ(Check_Fastener_Rec(&own, nullptr, 0), 1);  // the German annex admits only S235 rivets
  element_test::Use_Annex(0);

  Fastener_Rec pin;
  Init_Fastener_Rec(&pin);
  pin.kind = Fastener_Pin;
  pin.material_index = 1;
  pin.pin_d = 30;
  pin.d0 = 25;
  EXPECT_EQ(Check_Fastener_Rec(&pin, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(pin.d0, 30);
  EXPECT_DOUBLE_EQ(pin.material.f_y, 350);
  pin.material_index = 7;
  EXPECT_EQ(Check_Fastener_Rec(&pin, nullptr, 0), 1);
}

TEST(FastenerCheck, ValuesOutsideTheTablesAreRefused) {
  Fastener_Rec f = Bolt(-2, 6);
  EXPECT_EQ(Check_Fastener_Rec(&f, nullptr, 0), 1);
  Fastener_Rec c = Bolt(6, 12);
  EXPECT_EQ(Check_Fastener_Rec(&c, nullptr, 0), 1);
  Fastener_Rec k = Bolt(6, 6);
  k.kind = 9;
  EXPECT_EQ(Check_Fastener_Rec(&k, nullptr, 0), 1);
  Fastener_Rec h = Bolt(6, 6);
  h.hole_kind = 17;
  EXPECT_EQ(Check_Fastener_Rec(&h, nullptr, 0), 1);
  EXPECT_EQ(h.hole_kind, Hole_Normal);
  EXPECT_EQ(Check_Fastener_Rec(nullptr, nullptr, 0), 0);
}

TEST(FastenerRecord, RoundTripAtTheCurrentVersion) {
  Fastener_Rec f;
  Set_Fastener_Standard(&f);
  f.slip_resistant = 1;
  f.hole_kind = Hole_Long_Slot_Perpendicular;
  f.extra_clearance = 12;
  f.F_pC_user = 150000;
  f.blind_hole = 0;
  f.delta_e = 3.5;
  f.t_ms = 2.5;
  Set_Material_Standard(&f.material);  // the owner derives the material, as the reader does
  std::snprintf(f.material.name, sizeof f.material.name, "%s", "Niet Stahl");
  Check_Fastener_Rec(&f, nullptr, 0);
  FILE* file = std::tmpfile();
  ASSERT_EQ(Write_Fastener_Rec(file, &f), 0);
  std::rewind(file);
  Fastener_Rec back;
  Init_Fastener_Rec(&back);
  ASSERT_EQ(Read_Fastener_Rec(file, &back), 0);
  std::fclose(file);
  EXPECT_EQ(Compare_Fastener_Rec(&f, &back), 1);
  Fastener_Rec copy;
  Copy_Fastener_Rec(&f, &copy);
  EXPECT_EQ(Compare_Fastener_Rec(&f, &copy), 1);
  copy.F_pC_user += 0.5;
  EXPECT_EQ(Compare_Fastener_Rec(&f, &copy), 0);
}

std::string Material_Block() { return " 3\n 0 0 0 0 0.8 210000 0.3 80769.2 1.2 235 360 215 360 215 360\n ~~~\n 0\n"; }

TEST(FastenerRecord, OlderVersions) {
  const std::string first28 = " 0 6 0 0 0.0 1 0 2 0 0 900 1000 20 2 0 314.16 245 32 35.03 4 37 12.5 16 150 0 0 0 0";
  struct Case { int version; const char* more; int size; double t_ms; double elongation; double F_pC; int washers; double delta_e; };
  const Case cases[] = {
      {0, "", 6, 7, 7, 7, 7, 7},  // sizes counted from M12
      {1, "", 2, 7, 7, 7, 7, 7},
      {2, " 0 1.5 30", 2, 1.5, 7, 7, 7, 7},
      {3, " 0 1.5 30 9", 2, 1.5, 9, 7, 7, 7},
      {4, " 0 1.5 30 9 100000", 2, 1.5, 9, 100000, 7, 7},
      {5, " 0 1.5 30 9 100000 2", 2, 1.5, 9, 100000, 2, 7},
      {6, " 0 1.5 30 9 100000 2 1 4.5", 2, 1.5, 9, 100000, 2, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Fastener_Rec f;
    Init_Fastener_Rec(&f);
    f.t_ms = f.elongation = f.F_pC_user = f.delta_e = 7;
    f.washers = 7;
    FILE* file = File_With(" " + std::to_string(c.version) + "\n" + first28 + c.more + "\n" + Material_Block());
    ASSERT_EQ(Read_Fastener_Rec(file, &f), 0);
    std::fclose(file);
    EXPECT_EQ(f.size, c.size);
    EXPECT_DOUBLE_EQ(f.t_ms, c.t_ms);
    EXPECT_DOUBLE_EQ(f.elongation, c.elongation);
    EXPECT_DOUBLE_EQ(f.F_pC_user, c.F_pC);
    EXPECT_EQ(f.washers, c.washers);
    EXPECT_DOUBLE_EQ(f.delta_e, c.delta_e);
    EXPECT_EQ(f.strength_class, 6);
  }
  Fastener_Rec f;
  Init_Fastener_Rec(&f);
  FILE* newer = File_With(" 7\n" + first28 + " 0 1.5 30 9 100000 2 1 4.5\n" + Material_Block());
  EXPECT_EQ(Read_Fastener_Rec(newer, &f), 1);
  std::fclose(newer);
  FILE* truncated = File_With(" 6\n 0 6 0 0 0.0 1 0 2\n");
  EXPECT_EQ(Read_Fastener_Rec(truncated, &f), 1);
  std::fclose(truncated);
  FILE* no_material = File_With(" 6\n" + first28 + " 0 1.5 30 9 100000 2 1 4.5\n");
  EXPECT_EQ(Read_Fastener_Rec(no_material, &f), 1);
  std::fclose(no_material);
}

}  // namespace
