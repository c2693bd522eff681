// Law shapes, segment tables and the process-wide law settings. Stresses in kN/m², strains in ‰.
#include <gtest/gtest.h>

#include <cmath>

#include "general_section/law_evaluation.h"
#include "general_section/law_tables.h"
#include "section_fixtures.h"

namespace {

double Stress(const Xmasque_Law_Rec* law, double e) {
  double s = -1e99;
  Calc_Xmasque_Law_Table_Stress(law, 1.0, e, &s, nullptr);
  return s;
}

TEST(LawShapes, ValuesAndSlopes) {
  struct Case {
    int kind;
    double eta, n, f, slope;
  };
  const Case cases[] = {
      {-1, 0.5, 2, 0, 0},
      {0, 0.5, 2, 0, 0},
      {1, 1.7, 0, 1.7, 1},          // not capped at 1
      {2, 1.5, 0, 0.75, -1},        // 1.5·0.5, 2·(1 − 1.5)
      {2, 0.5, 0, 0.75, 1},
      {3, 1.5, 2, 1, 0},            // capped
      {3, 0.5, 3, 0.875, 0.75},     // 1 − 0.5³, 3·0.5²
      {4, 0.5, 2.5, 0.8, 0.88},     // 0.5·2/1.25; (2.5 − 0.5·2.25)/1.25²
      {4, 0.3, 2, 0.51, 1.4},       // n = 2 is the parabola: 0.3·1.7, 2·0.7
      {5, 0.5, 0, 3 * 0.5 / 2.125, 6 * 0.875 / (2.125 * 2.125)},
      {6, 0.6, 0, 0.2, 0.75},       // 1 − √0.64, 0.6/0.8
      {6, 1.2, 0, 1, 0},
      {-2, 0.5, 2, 0.75, 1},        // kinds −2 and below: the power shape
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Xmasque_Law_Shape(c.kind, c.eta, c.n), c.f, 1e-12) << c.kind << " " << c.eta;
    EXPECT_NEAR(Xmasque_Law_Shape_Slope(c.kind, c.eta, c.n), c.slope, 1e-12) << c.kind << " " << c.eta;
  }
  EXPECT_NEAR(Xmasque_Law_Shape(5, 0.5, 0), 0.705882, 1e-6);
}

TEST(LawShapes, SegmentStressAndLookup) {
  const Xmasque_Law_Segment constant{0, 1, 0, 0, 1.0, 123.0, 1.0, 0, 0};
  double s, t;
  ASSERT_EQ(Calc_Xmasque_Segment_Stress(&constant, 2.0, 7.0, &s, &t), 1);
  EXPECT_EQ(s, 2.0);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(Calc_Xmasque_Segment_Stress(&constant, 1.0, 0.0, nullptr, nullptr), 1);
  // Two linear segments meeting at 1: a strain equal to e1 belongs to the lower one.
  Xmasque_Law_Rec law{};
  law.segment_count = 2;
  law.segments[0] = {0, 1, 0, 0, 0, 10, 1, 1, 1};
  law.segments[1] = {1, Xmasque_Open_Strain, 0, 0, 100, 1, 1, 1, 1};
  EXPECT_DOUBLE_EQ(Stress(&law, 1.0), 10.0);
  EXPECT_DOUBLE_EQ(Stress(&law, 1.5), 100.5);
  EXPECT_DOUBLE_EQ(Stress(&law, -2.0), -20.0);  // below e0 of the first: still the first
  law.segments[1].e1 = 5;
  s = 42;
  Calc_Xmasque_Law_Table_Stress(&law, 1.0, 6.0, &s, &t);
  EXPECT_EQ(s, 42);  // no segment holds it: untouched
}

TEST(LawSettings, LawFactorsGetterContract) {
  fixtures::Law_Settings_Guard guard;
  double out[4] = {0, 0, 0, 0};
  Set_Xmasque_Law_Factors(nullptr);
  EXPECT_EQ(Get_Xmasque_Law_Factors(out), nullptr);
  for (double v : out) EXPECT_EQ(v, 1.0);
  const double f[4] = {2, 3, 4, 0};
  Set_Xmasque_Law_Factors(f);
  EXPECT_EQ(Get_Xmasque_Law_Factors(out), out);
  EXPECT_EQ(out[1], 3.0);
  double block[4] = {1, 1, 1, 1};
  Apply_Xmasque_Law_Factors(block);
  EXPECT_EQ(block[2], 4.0);
  EXPECT_EQ(block[3], 0.0);
  // Put back what the getter returned: a null return switches them off.
  double* saved = Get_Xmasque_Law_Factors(nullptr);
  ASSERT_NE(saved, nullptr);
  Set_Xmasque_Law_Factors(nullptr);
  EXPECT_EQ(Get_Xmasque_Law_Factors(nullptr), nullptr);
  EXPECT_EQ(Apply_Xmasque_Law_Factors(nullptr), 0);
  double a[4] = {1, 2, 3, 4};
  const double b[4] = {2, 2, 2, 2};
  Multiply_Xmasque_Resultants(a, b);
  EXPECT_EQ(a[3], 8.0);
}

TEST(LawSettings, BranchFactorsActOnlyWhenSwitchedOn) {
  Xmasque_Branch_Factors saved;
  Get_Xmasque_Branch_Factors(&saved);
  double sf = 0, tf = 0;
  Get_Xmasque_Branch_Stress_Factors(-1.0, &sf, &tf);
  EXPECT_EQ(sf, 1.0);
  EXPECT_EQ(tf, 1.0);
  Xmasque_Branch_Factors b = saved;
  b.flags = 2;  // only the tension set
  b.tension_strain = 0.5;
  b.tension_stress = 2.0;
  b.tension_tangent = 3.0;
  Set_Xmasque_Branch_Factors(&b);
  const Xmasque_Law_Segment linear{0, Xmasque_Open_Strain, 0, 0, 0, 10, 1, 1, 1};
  double s, t;
  Calc_Xmasque_Segment_Stress(&linear, 1.0, 4.0, &s, &t);
  EXPECT_DOUBLE_EQ(s, 10 * 2.0 * 2.0);  // strain 4·0.5, stress ·2
  EXPECT_DOUBLE_EQ(t, 10 * 3.0);
  Calc_Xmasque_Segment_Stress(&linear, 1.0, -4.0, &s, &t);
  EXPECT_DOUBLE_EQ(s, -40.0);  // compression set off
  Set_Xmasque_Branch_Factors(&saved);
  EXPECT_EQ(Set_Xmasque_Branch_Factors(nullptr), 0);
}

TEST(LawSettings, PrestrainActivity) {
  fixtures::Law_Settings_Guard guard;
  const Xmasque_Strain_Plane on{1.0, 2.0, 0.0, Xmasque_Plane_Active, 0};
  const Xmasque_Strain_Plane off{1.0, 2.0, 0.0, 0, 0};
  const Xmasque_Strain_Plane zero{0, 0, 0, Xmasque_Plane_Active, 0};
  Set_Xmasque_Mode_Flags(0);
  EXPECT_EQ(Is_Xmasque_Prestrain_Active(&on), 0);
  EXPECT_EQ(Calc_Xmasque_Prestrain_At(&on, 1, 1), 0.0);
  EXPECT_EQ(Set_Xmasque_Mode_Flags(Xmasque_Mode_Prestrain), Xmasque_Mode_Prestrain);
  EXPECT_EQ(Is_Xmasque_Prestrain_Active(&on), 1);
  EXPECT_EQ(Is_Xmasque_Prestrain_Active(&off), 0);
  EXPECT_EQ(Is_Xmasque_Prestrain_Active(&zero), 0);
  EXPECT_EQ(Is_Xmasque_Prestrain_Active(nullptr), 0);
  EXPECT_EQ(Calc_Xmasque_Prestrain_At(&on, 0.5, 9), 2.0);
}

// Segment tables of the built-in laws and of hand-made ones, checked at strains whose stress
// follows from the law's parameters.
TEST(LawTables, BuiltInLaws) {
  struct Point {
    double e, sigma;
  };
  struct Case {
    const char* name;
    int options_flags;
    double option_value;
    int segments;
    Point points[6];
  };
  const Case cases[] = {
      // "B25": parabola σ = −17500·(1 − (1 − e/−2)²) up to −2, then constant; no tension.
      {"B25", 0, 0, 3, {{-0.5, -17500 * 0.25 * 1.75}, {-3, -17500}, {-4, -17500}, {1, 0}, {-2, -17500}, {0, 0}}},
      // "C30/37": the same shape with 30000; at −1: 30000·0.75.
      {"C30/37", 0, 0, 3, {{-1, -22500}, {-3.5, -30000}, {5, 0}, {-2, -30000}, {0, 0}, {-10, -30000}}},
      // "BSt 500 SA": linear 500000/2.5 = 200000 per ‰ up to ±2.5, then ±500000.
      {"BSt 500 SA", 0, 0, 3, {{1, 200000}, {-1, -200000}, {2.5, 500000}, {30, 500000}, {-30, -500000}, {0, 0}}},
      // With the branch 0.02: K = 0.02·1 000 000/5 = 4000 beyond ±25.
      {"BSt 500 SA", 1, 0.02, 5, {{30, 500000 + 4000 * 5}, {-30, -500000 - 4000 * 5}, {25, 500000}, {10, 500000}, {1, 200000}, {-25, -500000}}},
      // "BSt 500 S" with 0.01: K = 0.01·1 000 000/4.762 beyond ±5.
      {"BSt 500 S", 1, 0.01, 5, {{6, 500000 + 10000 / 4.762}, {-6, -500000 - 10000 / 4.762}, {2.381, 500000}, {4, 500000}, {1, 500000 / 2.381}, {-7, -500000 - 20000 / 4.762}}},
      // Bit 2 exempts two-sided laws from the branch: the plain three segments.
      {"BSt 500 S", 1 | 4, 0.01, 3, {{6, 500000}, {-6, -500000}, {1, 500000 / 2.381}, {0, 0}, {2.381, 500000}, {100, 500000}}},
  };
  for (const Case& c : cases) {
    Xmasque_Law_Rec* law = Clone_Xmasque_Law(Find_Xmasque_Preset_Law(c.name));
    const Xmasque_Options o{c.options_flags, 0, c.option_value};
    ASSERT_EQ(Build_Xmasque_Law_Table(law, &o), 1);
    EXPECT_EQ(law->segment_count, c.segments) << c.name << " " << c.options_flags;
    for (const Point& p : c.points)
      EXPECT_NEAR(Stress(law, p.e), p.sigma, 1e-6 * (1 + std::fabs(p.sigma))) << c.name << " at " << p.e;
    Free_Xmasque_Law(law);
  }
  // The merged linear segment of "BSt 500 SA" has A·s = 200000.
  Xmasque_Law_Rec* law = Clone_Xmasque_Law(Find_Xmasque_Preset_Law("BSt 500 SA"));
  Build_Xmasque_Law_Table(law, nullptr);
  EXPECT_DOUBLE_EQ(law->segments[1].A * law->segments[1].s, 200000);
  EXPECT_EQ(law->segments[1].kind, 1);
  EXPECT_EQ(law->segments[2].e1, Xmasque_Open_Strain);
  Free_Xmasque_Law(law);
}

TEST(LawTables, HandMadeLaws) {
  struct Point {
    double e, sigma;
  };
  struct Case {
    const char* what;
    int kind;  // type and function code
    Xmasque_Law_Params p;
    int segments;
    Point points[5];
  };
  auto params = [](double betaD, double betaZ, double epsD, double epsZ, double epsu, double v, double u) {
    Xmasque_Law_Params p{};
    p.betaD = betaD;
    p.betaZ = betaZ;
    p.epsD = epsD;
    p.epsZ = epsZ;
    p.epsu = epsu;
    p.exponent = v;
    p.steigung = u;
    return p;
  };
  Xmasque_Law_Params jump = params(20000, 1000, -2, 0.1, -3.5, 2, 0);
  jump.jump_factor = 3;
  jump.jump_length = 1;
  const Case cases[] = {
      // Rectangular block: −βD up to 0, βZ above, whatever epsu.
      {"block", 2, params(300, 200, -1, 1, 2, 10000, 0), 2, {{-100, -300}, {0, -300}, {0.001, 200}, {100, 200}, {-1e6, -300}}},
      // Concrete with tension 1000 up to 0.1 (code 0): it cracks, nothing beyond.
      {"cracking", 1, params(20000, 1000, -2, 0.1, -3.5, 2, 0), 4, {{0.05, 500}, {0.1, 1000}, {0.2, 0}, {-1, -15000}, {-2, -20000}}},
      // Code 9: the tension stays at 1000 beyond 0.1.
      {"code 9", 1 | (9 << 24), params(20000, 1000, -2, 0.1, -3.5, 2, 0), 4, {{0.05, 500}, {0.2, 1000}, {50, 1000}, {-1, -15000}, {0, 0}}},
      // Code 8 with m 3, q 1: linear 1000 → 3000 from 0.1 to 0.2, then 3000.
      {"code 8", 1 | (8 << 24), jump, 5, {{0.1, 1000}, {0.15, 2000}, {0.2, 3000}, {1, 3000}, {-2, -20000}}},
      // Code 7: power shape whose start tangent is the parabola's 2·20000/2 = 20000 per ‰:
      // n = 20000/(1000/0.1) = 2, so σ = 1000·(1 − (1 − e/0.1)²).
      {"code 7", 1 | (7 << 24), params(20000, 1000, -2, 0.1, -3.5, 2, 0), 4, {{0.05, 750}, {0.1, 1000}, {1, 1000}, {-1, -15000}, {0, 0}}},
      // Code 4 (rational ascending with kind 5 shape, linear softening to 0 at epsu): at −2.75 half.
      {"code 4", 1 | (4 << 24), params(20000, 0, -2, 0, -3.5, 2, 0), 4, {{-2.75, -10000}, {-3.5, 0}, {-2, -20000}, {-4, 0}, {1, 0}}},
      // Hardening steel: slope 100 beyond ±2, and beyond ±10 the stress at epsu: 2000 + 8·100.
      {"hardening", 2, params(2000, 2000, -2, 2, 10, 1, 100), 5, {{1, 1000}, {5, 2300}, {-5, -2300}, {20, 2800}, {-20, -2800}}},
  };
  for (const Case& c : cases) {
    Xmasque_Law_Rec* law = New_Xmasque_Law(1, c.kind, c.what, &c.p);
    ASSERT_EQ(Build_Xmasque_Law_Table(law, nullptr), 1) << c.what;
    EXPECT_EQ(law->segment_count, c.segments) << c.what;
    for (const Point& p : c.points)
      EXPECT_NEAR(Stress(law, p.e), p.sigma, 1e-6 * (1 + std::fabs(p.sigma))) << c.what << " at " << p.e;
    Free_Xmasque_Law(law);
  }
}

// Codes 5 and 6: a law symmetric in its strains with E = 30000 per ‰, βZ 3000 (εt 0.1), βD
// 30000 at 2 ‰, epsZ 2.5, epsu 3.5; k = (2 − 0.1)·30000/27000 = 2.111. The circular pieces
// meet the straight ones: ±3000 at ±0.1, ±30000 at ±2 and ±2.5.
TEST(LawTables, SymmetricLawsOfCodesFiveAndSix) {
  Xmasque_Law_Params p{};
  p.betaD = 30000;
  p.betaZ = 3000;
  p.epsD = 2;
  p.epsZ = 2.5;
  p.epsu = 3.5;
  p.exponent = 1;
  p.steigung = 30000;
  struct Case {
    int code, segments;
    double at_3, at_4;
  };
  // Code 5: constant beyond 2 (three constant pieces merge on each side); code 6: down to 0
  // at 3.5 (at 3: 15000), nothing beyond; its two linear pieces through 0 merge.
  const Case cases[] = {{5, 5, 30000, 30000}, {6, 9, 15000, 0}};
  for (const Case& c : cases) {
    Xmasque_Law_Rec* law = New_Xmasque_Law(1, 2 | (c.code << 24), nullptr, &p);
    ASSERT_EQ(Build_Xmasque_Law_Table(law, nullptr), 1);
    EXPECT_LE(law->segment_count, Xmasque_Max_Segments);
    EXPECT_EQ(law->segment_count, c.segments) << c.code;
    const double points[][2] = {{0.05, 1500}, {0.1, 3000}, {2, 30000}, {2.5, 30000}, {-0.1, -3000}, {-2, -30000}};
    for (const auto& pt : points) {
      EXPECT_NEAR(Stress(law, pt[0]), pt[1], 1e-6 * std::fabs(pt[1])) << c.code << " at " << pt[0];
      EXPECT_NEAR(Stress(law, -pt[0]), -pt[1], 1e-6 * std::fabs(pt[1])) << c.code << " at " << -pt[0];
    }
    // Rising between the peaks of the circular piece.
    EXPECT_GT(Stress(law, 1.0), 3000);
    EXPECT_LT(Stress(law, 1.0), 30000);
    EXPECT_NEAR(Stress(law, 3.0), c.at_3, 1e-6 * 30000);
    EXPECT_NEAR(Stress(law, 4.0), c.at_4, 1e-6 * 30000);
    EXPECT_NEAR(Stress(law, -3.0), -c.at_3, 1e-6 * 30000);
    Free_Xmasque_Law(law);
  }
}

TEST(LawTables, OwnPlaneAndSectionFlags) {
  fixtures::Section s;
  Xmasque_Law_Params p = Find_Xmasque_Preset_Law("BSt 500 S")->params;
  p.epsV = 0.5;
  Xmasque_Law_Rec* law = fixtures::Add_Law(s, 2, p);
  ASSERT_EQ(Prepare_Xmasque_Section(s, nullptr), 1);
  EXPECT_EQ(law->own_plane.e0, 0.5);
  EXPECT_NE(s.s->flags & Xmasque_Law_Planes_Present, 0);
  // Options bit 12 switches the laws' own planes off.
  const Xmasque_Options o{Xmasque_Option_No_Law_Planes, 0, 0};
  Set_Xmasque_Options(s, &o);
  Prepare_Xmasque_Section(s, nullptr);
  EXPECT_EQ(law->own_plane.e0, 0.0);
  EXPECT_EQ(s.s->flags & Xmasque_Law_Planes_Present, 0);
  // An empty section builds nothing and is valid.
  fixtures::Section empty;
  EXPECT_EQ(Build_Xmasque_Law_Tables(empty), 1);
  EXPECT_NE(empty.s->flags & Xmasque_Tables_Valid, 0);
  EXPECT_EQ(Build_Xmasque_Law_Table(nullptr, nullptr), 0);
}

TEST(LawTables, RestrictedTables) {
  struct Case {
    int mode;
    double at_m3, at_m1, at_3;
  };
  const Case cases[] = {
      {1, 0, -200000, 500000},  // the spanning linear segment stays whole
      {2, -500000, 0, 0},       // the linear segment (e1 2.5 > 0) and all after it blanked
      {0, -500000, -200000, 500000},
  };
  for (const Case& c : cases) {
    fixtures::Section s;
    Xmasque_Law_Rec* law = fixtures::Add_Preset(s, "BSt 500 SA");
    ASSERT_EQ(Restrict_Xmasque_Law_Tables(s, c.mode), 1);
    EXPECT_EQ(law->segment_count, 3);
    EXPECT_DOUBLE_EQ(Stress(law, -3), c.at_m3) << c.mode;
    EXPECT_DOUBLE_EQ(Stress(law, -1), c.at_m1) << c.mode;
    EXPECT_DOUBLE_EQ(Stress(law, 3), c.at_3) << c.mode;
  }
  EXPECT_EQ(Restrict_Xmasque_Law_Tables(nullptr, 1), 0);
}

TEST(LawTables, LawStressLeavesTheLawAlone) {
  Xmasque_Law_Rec* law = Clone_Xmasque_Law(Find_Xmasque_Preset_Law("C30/37"));
  law->segment_count = 0;
  double s = 1;
  ASSERT_EQ(Calc_Xmasque_Law_Stress(law, -1.0, &s), 1);
  EXPECT_DOUBLE_EQ(s, -22500);
  EXPECT_EQ(law->segment_count, 0);
  EXPECT_EQ(Calc_Xmasque_Law_Stress(nullptr, -1.0, &s), 0);
  EXPECT_EQ(s, 0.0);
  Free_Xmasque_Law(law);
}

}  // namespace
