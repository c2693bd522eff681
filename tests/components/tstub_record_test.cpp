#include "components/tstub_record.h"
#include "components/tstub_resistance.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "elements/element_test_support.h"

namespace {

using element_test::List_Capture;

// A file in memory to write and read back.
struct Temp_File {
  FILE* f = std::tmpfile();
  ~Temp_File() { if (f) std::fclose(f); }
  void Rewind() { std::fflush(f); std::rewind(f); }
};

Tstub_Tension_Rec Sample() {
  Tstub_Tension_Rec t;
  Init_Tstub_Tension(&t);
  t.n_sr = 2;
  t.n_b = 3;
  t.rows_individually = 1;
  t.inner_row = 1;
  t.next_to_stiffener = 1;
  t.e = 55;
  t.p = 80;
  t.m = 35;
  t.m_2 = 30;
  t.e_1 = 45;
  t.m_1 = 33;
  t.w_x = 90;
  t.b_p = 200;
  t.method = 1;
  t.flange.t = 15;
  t.flange.l = 300;
  t.flange.material.grade = 2;
  t.stiffener.t = 12;
  t.stiffener.l = 150;
  t.backing_plate = 1;
  t.t_bp = 10;
  t.bolts.size = 6;
  t.bolts.strength_class = 5;
  t.part = Tstub_End_Plate;
  t.procedure = 1;
  t.t_2 = 20;
  t.t_w = 9;
  t.ih2_type = 1;
  t.no_weld_check = 0;
  t.l_stub = 1;
  t.one_bolt_extension = 1;
  t.F_t_Ed[0] = 1000;
  t.F_t_Ed[1] = 2000;
  t.F_t_Ed[2] = 3000;
  // Derived values as the checks leave them (the readers derive them too).
  Check_Plate_Rec(&t.flange, nullptr, 0, Plate_Mask_Thickness | Plate_Mask_Material, "");
  Check_Plate_Rec(&t.stiffener, nullptr, 0, Plate_Mask_Thickness | Plate_Mask_Material, "");
  Set_Material_Standard(&t.bolts.material);
  Check_Fastener_Rec(&t.bolts, nullptr, 0);
  return t;
}

void Expect_Same_Inputs(const Tstub_Tension_Rec& a, const Tstub_Tension_Rec& b) {
  EXPECT_EQ(a.n_sr, b.n_sr);
  EXPECT_EQ(a.n_b, b.n_b);
  EXPECT_EQ(a.rows_individually, b.rows_individually);
  EXPECT_EQ(a.inner_row, b.inner_row);
  EXPECT_EQ(a.next_to_stiffener, b.next_to_stiffener);
  EXPECT_DOUBLE_EQ(a.e, b.e);
  EXPECT_DOUBLE_EQ(a.p, b.p);
  EXPECT_DOUBLE_EQ(a.m_2, b.m_2);
  EXPECT_DOUBLE_EQ(a.m_1, b.m_1);
  EXPECT_DOUBLE_EQ(a.w_x, b.w_x);
  EXPECT_EQ(a.method, b.method);
  EXPECT_EQ(Compare_Plate_Rec(&a.flange, &b.flange), 1);
  EXPECT_EQ(Compare_Plate_Rec(&a.stiffener, &b.stiffener), 1);
  EXPECT_EQ(a.backing_plate, b.backing_plate);
  EXPECT_DOUBLE_EQ(a.t_bp, b.t_bp);
  EXPECT_EQ(Compare_Fastener_Rec(&a.bolts, &b.bolts), 1);
  EXPECT_EQ(a.part, b.part);
  EXPECT_EQ(a.procedure, b.procedure);
  EXPECT_DOUBLE_EQ(a.t_2, b.t_2);
  EXPECT_DOUBLE_EQ(a.t_w, b.t_w);
  EXPECT_EQ(a.ih2_type, b.ih2_type);
  EXPECT_EQ(a.no_weld_check, b.no_weld_check);
  EXPECT_EQ(a.l_stub, b.l_stub);
  EXPECT_EQ(a.one_bolt_extension, b.one_bolt_extension);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(a.F_t_Ed[i], b.F_t_Ed[i]);
}

TEST(Tstub_Record, Round_Trip_Keeps_The_Inputs) {
  const Tstub_Tension_Rec t = Sample();
  Temp_File file;
  ASSERT_EQ(Write_Tstub_Tension(file.f, &t), 0);
  file.Rewind();
  Tstub_Tension_Rec back;
  Init_Tstub_Tension(&back);
  ASSERT_EQ(Read_Tstub_Tension(file.f, &back), 0);
  Expect_Same_Inputs(t, back);
  EXPECT_EQ(back.no_weld_check, 0);  // the weld check stays on for a current file
}

TEST(Tstub_Record, Version_1_Migrates) {
  // Version 1, block 0: the flange's width becomes its length, backing_plate follows t_bp,
  // t_2 = 0, the stiffener is new with the length b_st, and the welds were never checked.
  Temp_File file;
  std::fprintf(file.f, " 1\n 0\n 0 1 0\n 0 0 55 45 2 80 35 200 30 0\n");
  Plate_Rec flange;
  Init_Plate_Rec(&flange);
  flange.t = 15;
  flange.b = 280;
  ASSERT_EQ(Write_Plate_Rec(file.f, &flange), 0);
  Plate_Rec backing;
  Init_Plate_Rec(&backing);
  backing.t = 8;
  ASSERT_EQ(Write_Plate_Rec(file.f, &backing), 0);
  Fastener_Rec bolts;
  Init_Fastener_Rec(&bolts);
  ASSERT_EQ(Write_Fastener_Rec(file.f, &bolts), 0);
  std::fprintf(file.f, " 0 0 1500 2500\n");
  file.Rewind();
  Tstub_Tension_Rec t;
  Init_Tstub_Tension(&t);
  t.b_st = 0;
  t.t_2 = 12;
  ASSERT_EQ(Read_Tstub_Tension(file.f, &t), 0);
  EXPECT_DOUBLE_EQ(t.flange.l, 280);
  EXPECT_DOUBLE_EQ(t.flange.b, 0);
  EXPECT_EQ(t.backing_plate, 1);
  EXPECT_DOUBLE_EQ(t.t_bp, 8);
  EXPECT_DOUBLE_EQ(t.t_2, 0);
  EXPECT_DOUBLE_EQ(t.stiffener.l, t.b_st);
  EXPECT_EQ(t.no_weld_check, 1);
  EXPECT_EQ(t.n_b, 2);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 2500);
  EXPECT_EQ(t.n_sr, 0);  // block 0 has no bolts per row
}

TEST(Tstub_Record, Newer_Short_And_Hostile_Files_Are_Refused) {
  const Tstub_Tension_Rec t = Sample();
  Temp_File file;
  ASSERT_EQ(Write_Tstub_Tension(file.f, &t), 0);
  file.Rewind();
  std::string all;
  for (int c; (c = std::fgetc(file.f)) != EOF;) all += static_cast<char>(c);
  const Tstub_Tension_Rec before = Sample();
  struct Case { const char* what; std::string text; };
  const Case cases[] = {
      {"newer", " 9" + all.substr(all.find('\n'))},
      {"newer block", " 8\n 6" + all.substr(all.find('\n', all.find('\n') + 1))},
      {"short", all.substr(0, all.size() / 2)},
      {"row count", " 8\n 5\n 0 1 1\n 0 0 55 45 999 80 35 200 30 33\n"},
  };
  for (const Case& c : cases) {
    Temp_File in;
    std::fputs(c.text.c_str(), in.f);
    in.Rewind();
    Tstub_Tension_Rec r = before;
    EXPECT_EQ(Read_Tstub_Tension(in.f, &r), 1) << c.what;
    Expect_Same_Inputs(before, r);
  }
}

TEST(Tstub_Record, Copy_And_Defaults) {
  Tstub_Tension_Rec none = Sample();
  Copy_Tstub_Tension(nullptr, &none);
  Tstub_Tension_Rec fresh;
  Init_Tstub_Tension(&fresh);
  Expect_Same_Inputs(fresh, none);
  EXPECT_EQ(none.n_b, 1);
  EXPECT_EQ(none.method, Tstub_Method_Handbook);
  EXPECT_EQ(none.spacing_check, 1);
  const Tstub_Tension_Rec t = Sample();
  Tstub_Tension_Rec c;
  Copy_Tstub_Tension(&t, &c);
  Expect_Same_Inputs(t, c);
  EXPECT_EQ(c.l_eff_1, 0.0);
}

TEST(Tstub_Record, Extension_Length_Against_Edge_Distances) {
  // Two bolts, e 40, d_p 24 (M12): 2·40 + 24 = 104 > 103.901 is refused; l_f 104 passes.
  for (double l_f : {103.9, 104.0}) {
    Tstub_Tension_Rec t;
    Init_Tstub_Tension(&t);
    t.part = Tstub_Extension;
    t.e = 40;
    t.e_1 = 40;
    t.m_1 = 30;
    t.flange.t = 15;
    t.flange.l = l_f;
    t.bolts.size = 4;
    t.bolts.strength_class = 5;
    Check_Fastener_Rec(&t.bolts, nullptr, 0);
    ASSERT_DOUBLE_EQ(t.bolts.d_p, 24.0);
    List_Capture list;
    EXPECT_EQ(Check_Tstub_Tension(&t, list, 0, 0), l_f < 104.0 ? 1 : 0) << list.Text();
  }
}

}  // namespace

namespace {

TEST(Tstub_Record, Input_Printout_And_Four_Bolt_Note) {
  Tstub_Tension_Rec t = Sample();
  t.part = Tstub_Column_Flange;
  t.n_b = 1;
  t.load_given = 1;
  List_Capture list;
  Print_Tstub_Tension_Input(&t, list, 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Nachweis des Stützenflanschs"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Abstand der Schraubenachse zum Flanschrand der Stütze e = 55.0 mm"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Anwendung von Verfahren 2"), std::string::npos) << text;
  EXPECT_NE(text.find("Bemessungswert der Zugkraft je Schraube "), std::string::npos) << text;
  List_Capture note;
  Print_Tstub_Four_Bolt_Note(Tstub_Method_Research_Report, 1, note, 2);
  EXPECT_NE(note.Text().find("IH2-Anschluss: "), std::string::npos) << note.Text();
  EXPECT_NE(note.Text().find("Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059."), std::string::npos)
      << note.Text();
}

}  // namespace
