#include "profiles/profile_validation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/refresh_mode.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "profile_data/profile_data_fixture.h"
#include "profiles/library_link.h"
#include "profiles/profile_section_values.h"

using namespace profile_fixture;

namespace {

constexpr double Pi = 3.141592653589793;

void Use_Profile_Manager(bool available) {
  Profile_Manager_Enabled = 1;
  Profile_Manager_Availability = available ? 1 : 0;
  Profile_Link_Initialised = 1;
  Profile_Link_Result = available ? 1 : 0;
  Enable_New_Profile_Manager();  // as the link's first call does: sections with their outline
}

Steel_Profile_Rec Parametrised(int profile_class, double h, double t_w, double b_fo, double t_fo, double b_fu,
                               double t_fu, int rolled, double r, double r_2 = 0) {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.profile_class = profile_class;
  p.h = h;
  p.t_w = t_w;
  p.b_fo = b_fo;
  p.t_fo = t_fo;
  p.b_fu = b_fu;
  p.t_fu = t_fu;
  p.rolled = rolled;
  p.r = r;
  p.r_2 = r_2;
  return p;
}

std::string List_Of(Steel_Profile_Rec* p, int* rc) {
  std::FILE* f = std::tmpfile();
  *rc = Validate_Steel_Profile(p, f, 0, "");
  std::rewind(f);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

class Validation : public ::testing::Test {
 protected:
  Environment_Value data{"DATA", Generated_Data};
  void SetUp() override {
    Use_Profile_Manager(true);
    Refresh_Mode = 1;
  }
  void TearDown() override { Refresh_Mode = 0; }
};

}  // namespace

// Rolled IPE 300 (h 300, t_w 7.1, b 150, t_f 10.7, r 15), by hand:
// A = (h − 2t_f)t_w + 2bt_f + (2 − π/2)·2r² = 1978.06 + 3210 + 193.14 = 5381.20;
// A_vz = A − 2bt_f + (t_w + 2r)t_f = 2568.17; U = 2(2b − t_w + h) − (4 − π)·2r = 1160.05;
// I_y, I_z from the rectangles and the four spandrels (tables: 8356 and 603.8 cm⁴).
TEST_F(Validation, RolledIpe300AgreesWithTheHandValues) {
  Steel_Profile_Rec p = Parametrised(Profile_Class_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
  ASSERT_EQ(Validate_Steel_Profile(&p, nullptr, 0, ""), 0);
  EXPECT_NEAR(p.A, 5381.20, 0.01);
  EXPECT_NEAR(p.A_vz, 2568.17, 0.01);
  EXPECT_NEAR(p.A_vy, 3210.0, 1e-9);
  EXPECT_NEAR(p.d_w, 248.6, 1e-9);
  EXPECT_NEAR(p.c_fo, 56.45, 1e-9);
  EXPECT_NEAR(p.c_fu, 56.45, 1e-9);
  EXPECT_NEAR(p.U, 1160.05, 0.01);
  EXPECT_NEAR(p.y_s, -75.0, 1e-9);
  EXPECT_NEAR(p.z_s, 150.0, 1e-9);
  EXPECT_NEAR(p.I_y, 8.3560e7, 0.0001e7);
  EXPECT_NEAR(p.I_z, 6.0363e6, 0.0001e6);
  EXPECT_EQ(p.I_yz, 0.0);
  EXPECT_EQ(p.I_w, 0.0);
  EXPECT_EQ(p.symmetric, 1);
  // The torsion constant comes from the thin-walled model with its fillets (tables: 20.12 cm⁴;
  // plates alone 2·150·10.7³/3 + 278.6·7.1³/3 = 15.57 cm⁴): above the plates, no second fillet
  // factor on top.
  EXPECT_GT(p.I_T, 15.57e4);
  EXPECT_LT(p.I_T, 1.25 * 20.12e4);
  // Validating again changes nothing.
  Steel_Profile_Rec q = p;
  ASSERT_EQ(Validate_Steel_Profile(&q, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(q.A, p.A);
  EXPECT_DOUBLE_EQ(q.I_y, p.I_y);
  EXPECT_DOUBLE_EQ(q.I_T, p.I_T);
}

// HE 280 A (h 270, t_w 8, b 280, t_f 13, r 24): A = 244·8 + 2·280·13 + (2 − π/2)·2·24² = 9726.44;
// A_vz = A − 2bt_f + (t_w + 2r)t_f = 3174.44; d_w = 270 − 26 − 48 = 196.
TEST_F(Validation, DefaultHe280aIsCompletedFromTheLibrary) {
  for (bool manager : {true, false}) {
    SCOPED_TRACE(manager);
    Use_Profile_Manager(manager);
    Steel_Profile_Rec p;
    ASSERT_EQ(Set_Default_Profile_HE280A(&p), 0);
    EXPECT_STREQ(p.name, "HE280A");
    EXPECT_EQ(p.source, Profile_Source_Library);
    EXPECT_EQ(p.profile_class, Profile_Class_H);
    EXPECT_NEAR(p.A, 9726.44, 0.01);
    EXPECT_NEAR(p.A_vz, 3174.44, 0.01);
    EXPECT_NEAR(p.I_y, 1.36723e8, 0.00001e8);
    EXPECT_NEAR(p.d_w, 196.0, 1e-4);
  }
}

// The Part's H-section h 300, t_w 10, b 200, t_f 15, r 20, by hand.
TEST_F(Validation, RolledAndWeldedDoubleT) {
  Steel_Profile_Rec p = Parametrised(Profile_Class_H, 300, 10, 200, 15, 200, 15, 1, 20);
  ASSERT_EQ(Validate_Steel_Profile(&p, nullptr, 0, ""), 0);
  EXPECT_NEAR(p.d_w, 230, 1e-9);
  EXPECT_NEAR(p.c_fo, 75, 1e-9);
  EXPECT_NEAR(p.A, 9043.36, 0.01);
  EXPECT_NEAR(p.A_vy, 6000, 1e-9);
  EXPECT_NEAR(p.A_vz, 3793.36, 0.01);
  EXPECT_NEAR(p.U, 1345.66, 0.01);
  EXPECT_NEAR(p.z_s, 150, 1e-9);
  EXPECT_NEAR(p.I_y, 1.44203e8, 0.00001e8);
  EXPECT_NEAR(p.I_z, 2.00533e7, 0.00001e7);

  // Welded: a_o 2.0 stays 2.0, flagged below the 3 mm minimum with the condition mark of the
  // beam welds; a_u 0.005 counts as no weld.
  Steel_Profile_Rec w = Parametrised(Profile_Class_H, 300, 10, 200, 15, 200, 15, 0, 0);
  w.a_o = 2.0;
  w.a_u = 0.005;
  int rc = -1;
  EC3_1_8_Note_Pending = 0;
  const std::string list = List_Of(&w, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_DOUBLE_EQ(w.a_o, 2.0);
  EXPECT_DOUBLE_EQ(w.a_u, 0.005);
  EXPECT_NE(list.find("Naht a\xCE\\o\xCEr: Nahtdicke a = 2.0 mm < a\xCE\\min\xCEr = 3 mm  " + std::string(Get_EC3_Condition_Mark())),
            std::string::npos)
      << list;
  EXPECT_EQ(list.find("gesetzt"), std::string::npos);
  EXPECT_EQ(list.find("a\xCE\\u\xCEr"), std::string::npos);
  EXPECT_EQ(EC3_1_8_Note_Pending, 1);
  EC3_1_8_Note_Pending = 0;
  // At the minimum and at 0 (not entered) nothing is flagged, and both throats stay.
  for (const double a : {3.0, 0.0}) {
    Steel_Profile_Rec kept = Parametrised(Profile_Class_H, 300, 10, 200, 15, 200, 15, 0, 0);
    kept.a_o = kept.a_u = a;
    const std::string quiet = List_Of(&kept, &rc);
    EXPECT_DOUBLE_EQ(kept.a_o, a);
    EXPECT_DOUBLE_EQ(kept.a_u, a);
    EXPECT_EQ(quiet.find("Nahtdicke"), std::string::npos) << a << quiet;
    EXPECT_EQ(EC3_1_8_Note_Pending, 0) << a;
  }
  // The lower weld of a double-T is flagged under its own name.
  Steel_Profile_Rec lower = Parametrised(Profile_Class_H, 300, 10, 200, 15, 200, 15, 0, 0);
  lower.a_o = 4.0;
  lower.a_u = 2.5;
  const std::string lower_list = List_Of(&lower, &rc);
  EXPECT_DOUBLE_EQ(lower.a_u, 2.5);
  EXPECT_NE(lower_list.find("Naht a\xCE\\u\xCEr: Nahtdicke a = 2.5 mm < a\xCE\\min\xCEr = 3 mm"), std::string::npos)
      << lower_list;
  EXPECT_EQ(lower_list.find("Naht a\xCE\\o\xCEr"), std::string::npos);
  EC3_1_8_Note_Pending = 0;
  // A welded double-T: A_vz = t_w (h − 2t_f) = 2700.
  EXPECT_NEAR(w.A_vz, 2700, 1e-9);

  Steel_Profile_Rec butt = Parametrised(Profile_Class_H, 300, 10, 200, 15, 200, 15, 0, 0);
  butt.butt_weld_o = 1;
  const std::string butt_list = List_Of(&butt, &rc);
  EXPECT_DOUBLE_EQ(butt.a_o, 5.0);
  EXPECT_EQ(butt_list.find("a\xCE\\o\xCEr"), std::string::npos);
}

TEST_F(Validation, DescriptionAndNameErrors) {
  struct Case {
    const char* what;
    Steel_Profile_Rec p;
    int rc;
  };
  Steel_Profile_Rec thick = Parametrised(Profile_Class_I, 300, 10, 200, 160, 200, 150, 0, 0);
  Steel_Profile_Rec one_flange = Parametrised(Profile_Class_I, 300, 10, 200, 0, 200, 12, 0, 0);
  Steel_Profile_Rec unknown_class = Parametrised(18, 300, 10, 200, 10, 200, 10, 0, 0);
  Steel_Profile_Rec not_a_number = Parametrised(Profile_Class_I, NAN, 10, 200, 10, 200, 10, 0, 0);
  Steel_Profile_Rec narrow_foot = Parametrised(Profile_Class_Trapezoid, 100, 5, 200, 5, 150, 0, 0, 0);
  Steel_Profile_Rec tube = Parametrised(Profile_Class_Tube, 50, 30, 0, 0, 0, 0, 1, 0);
  Steel_Profile_Rec box = Parametrised(Profile_Class_Box, 250, 10, 200, 10, 300, 10, 0, 0);
  const Case cases[] = {
      {"flanges thicker than the section", thick, 1},
      {"missing flange takes the other", one_flange, 0},
      {"class above 17", unknown_class, 1},
      {"dimension not a number", not_a_number, 1},
      {"trapezoid foot narrower than its top", narrow_foot, 1},
      {"tube wall too thick", tube, 1},
      {"box widths differ by more than h/3", box, 1},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    int rc = -1;
    const std::string list = List_Of(&c.p, &rc);
    EXPECT_EQ(rc, c.rc);
    EXPECT_EQ(list.find("Fehler bei der Querschnittsbeschreibung") != std::string::npos, c.rc == 1);
  }
  EXPECT_DOUBLE_EQ(one_flange.t_fo, 0.0);
  Steel_Profile_Rec copy = one_flange;
  Validate_Steel_Profile(&copy, nullptr, 0, "");
  EXPECT_DOUBLE_EQ(copy.t_fo, 12.0);

  // A library name of fewer than three characters without its blanks.
  for (const char* name : {"HE", "H E", "   "}) {
    SCOPED_TRACE(name);
    Steel_Profile_Rec p = Parametrised(Profile_Class_H, 300, 10, 200, 15, 200, 15, 1, 20);
    p.source = Profile_Source_Library;
    std::snprintf(p.name, sizeof p.name, "%s", name);
    int rc = -1;
    const std::string list = List_Of(&p, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(list.find("Fehler bei der Profilauswahl"), std::string::npos);
  }
}

TEST_F(Validation, HeNamesGetTheirSeriesLetterAtTheEnd) {
  const char* cases[][2] = {
      {"HEA 280", "HE 280A"}, {"hea280", "HE280A"}, {"HEB300", "HE300B"},
      {"HE280A", "HE280A"},   {"IPE200", "IPE200"}, {"HEAA 300", "HE 300AA"}, {" HEM 1000 ", "HE 1000M"},
  };
  for (auto& c : cases) {
    char name[Profile_Name_Size];
    std::snprintf(name, sizeof name, "%s", c[0]);
    Pad_With_Blanks(name, Profile_Name_Size);
    Normalise_HE_Profile_Name(name);
    Trim_Blanks(name);
    EXPECT_STREQ(name, c[1]) << c[0];
  }
}

TEST_F(Validation, CorrectionsOfTheClasses) {
  // Box: flange narrower than both webs is widened to 2 t_w.
  Steel_Profile_Rec box = Parametrised(Profile_Class_Box, 300, 10, 15, 10, 15, 10, 1, 5);
  ASSERT_EQ(Validate_Steel_Profile(&box, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(box.b_fo, 20.0);
  EXPECT_EQ(box.rolled, 0);

  // Trapezoid with a top flange too narrow for its webs: widened until b_fo ≥ w − 0.001.
  Steel_Profile_Rec trap = Parametrised(Profile_Class_Trapezoid, 100, 10, 5, 5, 60, 0, 0, 0);
  ASSERT_EQ(Validate_Steel_Profile(&trap, nullptr, 0, ""), 0);
  const double theta = std::atan2((trap.b_fu - trap.b_fo) / 2, trap.h);
  EXPECT_GE(trap.b_fo, 2 * (trap.t_w / std::cos(theta) - trap.t_fo * std::tan(theta)) - 0.001);
  // The inner trapezoid has shrunk to a triangle: the area is the outline minus that triangle.
  const double inner_height = trap.h - trap.t_fo, inner_foot = trap.b_fu - 2 * trap.t_w / std::cos(theta);
  const double outer = trap.h * (trap.b_fo + trap.b_fu) / 2;
  EXPECT_NEAR(trap.A, outer - inner_height * inner_foot / 2, 0.5);
  EXPECT_LT(trap.A, 0.8 * outer);

  // Library tubes: "(w)" hot-finished, "(k)" cold-formed; a parametrised tube keeps its choice.
  Steel_Profile_Rec hot;
  Set_Library_Profile_By_Name(&hot, "R 88.9 x 5.0(w)");
  EXPECT_EQ(hot.hot_finished, 1);
  Steel_Profile_Rec cold;
  Set_Library_Profile_By_Name(&cold, "R 88.9 x 5.0(k)");
  EXPECT_EQ(cold.hot_finished, 0);
  Steel_Profile_Rec own = Parametrised(Profile_Class_Tube, 88.9, 5, 0, 0, 0, 0, 1, 0);
  own.hot_finished = 1;
  ASSERT_EQ(Validate_Steel_Profile(&own, nullptr, 0, ""), 0);
  EXPECT_EQ(own.hot_finished, 1);
  // Tube by hand: A = π t (d − t) = 1317.9, I = π/64 (d⁴ − (d − 2t)⁴) = 1.1588·10⁶.
  EXPECT_NEAR(own.A, Pi * 5 * 83.9, 1e-6);
  EXPECT_NEAR(own.I_y, Pi / 64 * (std::pow(88.9, 4) - std::pow(78.9, 4)), 1e-3);

  // Rectangular hollow: aluminium keeps the corner in d_w, steel subtracts 2 r_2.
  Steel_Profile_Rec rhs = Parametrised(Profile_Class_Rectangular_Hollow, 200, 8, 100, 8, 0, 0, 1, 12, 4);
  Steel_Profile_Rec alu = rhs;
  ASSERT_EQ(Validate_Steel_Profile(&rhs, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(rhs.d_w, 200 - 16 - 8);
  EXPECT_DOUBLE_EQ(rhs.c_fo, 100 - 16 - 8);
  alu.material.kind = Material_Aluminium;
  Validate_Steel_Profile(&alu, nullptr, 0, "");
  EXPECT_DOUBLE_EQ(alu.d_w, 200 - 16);
}

// Welded channel: one web between two flanges, A_vz = t_w (h − 2 t_f); A_vy = A − A_vz.
TEST_F(Validation, WeldedChannelShearArea) {
  Steel_Profile_Rec c = Parametrised(Profile_Class_U, 200, 8, 80, 10, 0, 0, 0, 0);
  ASSERT_EQ(Validate_Steel_Profile(&c, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(c.A, 180 * 8 + 2 * 80 * 10);
  EXPECT_DOUBLE_EQ(c.A_vz, 8 * 180);
  EXPECT_DOUBLE_EQ(c.A_vy, c.A - c.A_vz);
}

// Angle 100 × 100 × 10 rolled (r 12, r_2 6): A = 90·10 + 100·10 + (1 − π/4)(144 − 72) = 1915.5
// (tables 19.2 cm²), I_y = I_z (tables 177 cm⁴), I_yz ≠ 0 for the unsymmetric shape.
TEST_F(Validation, RolledAngle) {
  Steel_Profile_Rec a = Parametrised(Profile_Class_Angle, 100, 10, 100, 10, 0, 0, 1, 12, 6);
  ASSERT_EQ(Validate_Steel_Profile(&a, nullptr, 0, ""), 0);
  EXPECT_NEAR(a.A, 1900 + (1 - Pi / 4) * (144 - 72), 1e-6);
  EXPECT_NEAR(a.I_y, 177e4, 1.5e4);
  EXPECT_NEAR(a.I_z, a.I_y, 1e-3);
  EXPECT_NEAR(a.z_s, 100 - 28.2, 0.3);  // tables: e = 2.82 cm from the back of the leg
  EXPECT_GT(std::fabs(a.I_yz), 1e5);
}

TEST_F(Validation, NetAreaOfAnAngleByItsShorterLeg) {
  Steel_Profile_Rec a = Parametrised(Profile_Class_Angle, 150, 10, 100, 10, 0, 0, 0, 0);
  ASSERT_EQ(Validate_Steel_Profile(&a, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(Calc_Profile_Net_Area(&a, 0, 1, 22, 10), a.A - 220);
  // Connected by leg 2 (100): the equal-leg angle 100 × 10 counts, A = 1900.
  EXPECT_DOUBLE_EQ(Calc_Profile_Net_Area(&a, 1, 1, 22, 10), 1900 - 220);
  EXPECT_EQ(Calc_Profile_Net_Area(nullptr, 0, 1, 22, 10), 0.0);
}

TEST_F(Validation, DISABLED_ThousandValidationsOfTheDefaultHe280a) {
  Steel_Profile_Rec p;
  Set_Default_Profile_HE280A(&p);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) Validate_Steel_Profile(&p, nullptr, 0, "");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("1000 validations: %.3f s (target < 1 s)\n", seconds);
}
