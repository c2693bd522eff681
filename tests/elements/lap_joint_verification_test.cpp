// The lap-joint verification: the lists of whole joints (golden files in code page 850,
// each line checked against the formats of the list and values worked by hand), the check
// line's tolerance and failures, and the input printout.
#include "elements/lap_joint_verification.h"

#include "elements/element_services.h"
#include "element_test_support.h"
#include "fixtures/temp_folder.h"
#include "lap_joint_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {

using element_test::List_Capture;
using namespace lap_test;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

Bolted_Connection_Rec With_Forces(Bolted_Connection_Rec rec) {
  rec.forces_given = 1;
  rec.checks_wanted = 1;
  return rec;
}

// Category A + D: M16 8.8, thread in the shear plane, S235 t 12, e1 35, p1 55, e2 30, p2 50,
// F_v,Ed 30 kN, F_t,Ed 45 kN. By hand: F_v,Rd 60.29, F_b,Rd 78.45 (plate 2 without e1,2:
// α_b = 0.769, 93.02), F_t,Rd 90.43, B_p,Rd = 0.6·π·25.085·12·360/1.25 = 163.41 kN,
// U = 30/60.29 + 45/(1.4·90.43) = 0.853.
Bolted_Connection_Rec Case_A_D() {
  Bolted_Connection_Rec rec = With_Forces(Bolt_Joint(M16, C8_8, 12));
  rec.options = Lap_Thread_In_Shear_Plane;
  rec.e1 = 35;
  rec.p1 = 55;
  rec.e2 = 30;
  rec.p2 = 50;
  rec.F_v_Ed = 30000;
  rec.F_t_Ed = 45000;
  return rec;
}

// Category B, double shear: M16 10.9 HV, t1 12, t2 8, F_v,Ed 30, F_v,Ed,ser 40 kN. By hand:
// F_v,Rd = 0.5·1000·157/1.25 = 62.80 (U 15/62.80 = 0.239), plate 2: 2.1889·0.7685·360·16·8/1.25
// = 62.01 kN (U 0.242), F_s,Rd,ser = 2·0.5·109.9/1.1 = 99.91 kN (U 0.400).
Bolted_Connection_Rec Case_B() {
  Bolted_Connection_Rec rec = With_Forces(Bolt_Joint(M16, C10_9, 12, 1));
  rec.plate_2.t = 8;
  Derive(&rec);
  rec.shear_category = Shear_Category_B;
  rec.tension_category = Tension_Category_None;
  rec.shear_planes = 2;
  rec.options = Lap_Thread_In_Shear_Plane;
  rec.e1 = 35;
  rec.p1 = 55;
  rec.e2 = 30;
  rec.p2 = 50;
  rec.F_v_Ed = 30000;
  rec.F_v_Ed_ser = 40000;
  return rec;
}

// Category C + E: M16 10.9 HV, F_v,Ed 30, F_t,Ed 20, ΣF_v,Ed 200 kN, A_net 1000 mm². By hand:
// F_s,Rd = 0.5·(109.9 - 16)/1.25 = 37.56 (U 0.799), N_net,Rd = 1000·235 = 235 kN (U 0.851),
// F_t,Rd limited by the preload 109.9/1.1 = 99.91 kN (U 0.200), B_p,Rd with the HV nut
// d_m = (27 + 29.56)/2: 0.6·π·28.28·12·360/1.25 = 184.23 kN (U 0.109).
Bolted_Connection_Rec Case_C_E() {
  Bolted_Connection_Rec rec = With_Forces(Bolt_Joint(M16, C10_9, 12, 1));
  rec.shear_category = Shear_Category_C;
  rec.tension_category = Tension_Category_E;
  rec.e1 = 35;
  rec.p1 = 55;
  rec.e2 = 30;
  rec.p2 = 50;
  rec.A_net = 1000;
  rec.F_v_Ed = 30000;
  rec.F_t_Ed = 20000;
  rec.sum_F_v_Ed = 200000;
  return rec;
}

// Rivet USt 36 (f_ur 330), d0 17, t 10, e1 30, e2 25, p2 50, F_v,Ed 20, F_t,Ed 5 kN. By hand:
// F_v,Rd = F_t,Rd = 0.6·330·226.98/1.25 = 35.95 kN, F_b,Rd = 2.418·(30/51)·360·17·10/1.25 =
// 69.63 kN, U = 20/35.95 + 5/(1.4·35.95) = 0.656.
Bolted_Connection_Rec Case_Rivet() {
  Bolted_Connection_Rec rec;
  Init_Bolted_Connection_Rec(&rec);
  rec.fastener.kind = Fastener_Rivet;
  rec.fastener.d0 = 17;
  rec.fastener.material_index = 0;
  rec.plate_1.t = rec.plate_2.t = 10;
  rec.factors = Shared_Factors();
  Derive(&rec);
  rec = With_Forces(rec);
  rec.e1 = 30;
  rec.e2 = 25;
  rec.p2 = 50;
  rec.F_v_Ed = 20000;
  rec.F_t_Ed = 5000;
  rec.block_tearing = 1;  // never for rivets
  return rec;
}

// Injection bolt M20 8.8, t1 = t2 = 10, f_b,resin 130, F_v,Ed 30 kN: F_b,Rd,resin =
// 1.2·20·10·(4/3)·130 = 41.60 kN (U 0.721); F_v,Rd = 0.6·800·314.16/1.25 = 120.64 kN.
Bolted_Connection_Rec Case_Injection() {
  Bolted_Connection_Rec rec = Bolt_Joint(M20, C8_8, 10, 1);
  rec.fastener.kind = Fastener_Injection_Bolt;
  rec.fastener.f_b_resin = 130;
  Derive(&rec);
  rec = With_Forces(rec);
  rec.e1 = 40;
  rec.e2 = 35;
  rec.F_v_Ed = 30000;
  return rec;
}

// Pin d 40 (hole 41) of S355 in S235 eye bars t1 20, t2 12, Δt 2, e1 80, e2 60, F_Ed 200 kN.
// By hand: F_v,Rd = 0.6·1256.64·490/1.25 = 295.56 (U 0.338 with F_Ed/2), F_b,Rd = 1.5·20·40·235
// = 282.0 (U 0.709) and 1.5·12·40·235 = 169.2 kN (U 0.591), M_Ed = 200·52/8 = 1.30 kNm,
// M_Rd = 1.5·355·π·40³/32 = 3.346 kNm, (100/295.56)² + (1.3/3.346)² = 0.265. Option A:
// a_min = 200000/(2·20·235) + 2·41/3 = 48.6 mm; option B: t_min = 0.7·√(200000/235) = 20.42 mm.
Bolted_Connection_Rec Case_Pin(int option) {
  Bolted_Connection_Rec rec = With_Forces(Pin_Joint(40, 41, 2, 20, 12));
  rec.e1 = 80;
  rec.e2 = 60;
  rec.delta_t = 2;
  rec.F_v_Ed = 200000;
  rec.eye_bar_geometry = option;
  return rec;
}

// A pin that is a bolt through a separation layer: d 20 of 8.8 (f_y 640, f_u 800, A_s 245),
// bearing and plate 2 off, M_Ed 0.5 kNm given, F_v,Ed 50, F_t,Ed 30 kN. By hand:
// F_v,Rd = 0.6·800·314.16/1.25 = 120.64 kN (U 0.414), M_Rd = 0.9·640·20³/6 = 0.768 kNm
// (U 0.651), F_t,Rd = 0.9·800·245/1.25 = 141.12 kN (U 0.213), 0.4145² + 0.6510² = 0.596,
// 0.4145 + 30/(1.4·141.12) = 0.566.
Bolted_Connection_Rec Case_Pin_Bolt() {
  Bolted_Connection_Rec rec;
  Init_Bolted_Connection_Rec(&rec);
  Fastener_Rec& f = rec.fastener;
  f.kind = Fastener_Pin;
  f.pin_d = 20;
  f.d0 = 20;
  f.material_index = 2;
  f.material.user_values = 1;
  f.material.f_y_40 = f.material.f_y_80 = f.material.f_y_over_80 = 640;
  f.material.f_u_40 = f.material.f_u_80 = f.material.f_u_over_80 = 800;
  rec.plate_1.t = 10;
  rec.plate_2.t = 10;
  rec.factors = Shared_Factors();
  Derive(&rec);
  f.effective_class = C8_8;
  f.f_ub = 800;
  f.A_s = 245;
  rec = With_Forces(rec);
  rec.shear_category = Shear_Category_None;
  rec.tension_category = Tension_Category_None;
  rec.options = Lap_Pin_Is_Bolt | Lap_Pin_No_Bearing | Lap_Plate_2_Unchecked | Lap_Pin_Moment_Given;
  rec.M_Ed = 500;  // N·m
  rec.F_v_Ed = 50000;
  rec.F_t_Ed = 30000;
  return rec;
}

// Group checks: M20 8.8, t 8, e1 40, e2 35, F_v,Ed 10 kN, block tearing (A_nt 500, A_nv 1500,
// centric, V_eff,Ed 200 kN) and an angle with one bolt (N_Ed 60 kN). By hand:
// V_eff,Rd = 360·500/1.25 + 235·1500/√3 = 347.52 kN (U 0.576), N_u,Rd = 2·(35 - 11)·8·360/1.25
// = 110.59 kN (U 0.543), F_v,Rd = 120.64 kN, F_b,Rd = 2.5·(40/66)·360·20·8/1.25 = 69.82 kN.
Bolted_Connection_Rec Case_Groups() {
  Bolted_Connection_Rec rec = With_Forces(Bolt_Joint(M20, C8_8, 8));
  rec.tension_category = Tension_Category_None;
  rec.e1 = 40;
  rec.e2 = 35;
  rec.F_v_Ed = 10000;
  rec.block_tearing = 1;
  rec.options = Lap_Centric_Block;
  rec.A_nt = 500;
  rec.A_nv = 1500;
  rec.V_eff_Ed = 200000;
  rec.angle = 1;
  rec.bolts_per_row = 1;
  rec.N_Ed = 60000;
  return rec;
}

struct Golden_Case {
  const char* name;
  std::function<Bolted_Connection_Rec()> make;
  int result, flags;
  double U_max;
};

std::string Golden_Path(const std::string& name) {
  return std::string(JX_SOURCE_DIR) + "/tests/elements/golden/lap_" + name + ".txt";
}

TEST(LapJointVerification, GoldenLists) {
  element_test::Use_Annex(1);
  const Golden_Case cases[] = {
      {"a_d", Case_A_D, 0, 0, 0.853},
      {"b", Case_B, 0, 0, 0.400},
      {"c_e", Case_C_E, 0, 0, 0.851},
      {"rivet", Case_Rivet, 0, 0, 0.656},
      {"injection", Case_Injection, 0, 0, 0.721},
      {"pin_a", [] { return Case_Pin(1); }, 0, 0, 0.709},
      {"pin_b", [] { return Case_Pin(2); }, 1, Lap_Failed | Lap_Failed_Geometry, 0.709},
      {"pin_bolt", Case_Pin_Bolt, 0, 0, 0.651},
      {"groups", Case_Groups, 0, 0, 0.576},
  };
  const bool write = std::getenv("JX_WRITE_GOLDEN") != nullptr;
  for (const Golden_Case& c : cases) {
    for (int detail = 0; detail <= 2; ++detail) {
      const std::string name = std::string(c.name) + "_" + std::to_string(detail);
      Bolted_Connection_Rec rec = c.make();
      List_Capture list;
      const double indent = Get_List_Left_Indent();
      EXPECT_EQ(Verify_Bolted_Connection(&rec, list, detail), c.result) << name;
      EXPECT_EQ(rec.result_flags, c.flags) << name;
      EXPECT_NEAR(rec.U_max, c.U_max, 0.0005) << name;
      EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), indent) << name;
      const std::string text = list.Text();
      if (write) std::ofstream(Golden_Path(name), std::ios::binary) << text;
      EXPECT_EQ(text, File_Text(Golden_Path(name))) << name;
      // The same run without a list gives the same numbers.
      Bolted_Connection_Rec silent = c.make();
      EXPECT_EQ(Verify_Bolted_Connection(&silent, nullptr, detail), c.result) << name;
      EXPECT_DOUBLE_EQ(silent.U_max, rec.U_max) << name;
    }
  }
}

TEST(LapJointVerification, HandValuesStoredInTheRecord) {
  Bolted_Connection_Rec ad = Case_A_D();
  Verify_Bolted_Connection(&ad, nullptr, 0);
  EXPECT_NEAR(ad.F_v_Rd, 60288, 1);
  EXPECT_NEAR(ad.F_b_Rd_1, 78450, 5);
  EXPECT_NEAR(ad.F_t_Rd, 90432, 1);
  EXPECT_NEAR(ad.U_shear_tension, 30 / 60.288 + 45 / (1.4 * 90.432), 1e-4);
  Bolted_Connection_Rec ce = Case_C_E();
  Verify_Bolted_Connection(&ce, nullptr, 0);
  EXPECT_NEAR(ce.F_s_Rd, 37560, 1);
  EXPECT_NEAR(ce.N_net_Rd, 235000, 1e-6);
  EXPECT_NEAR(ce.F_t_Rd, 109900 / 1.1, 1);
  Bolted_Connection_Rec resin = Case_Injection();
  Verify_Bolted_Connection(&resin, nullptr, 0);
  EXPECT_NEAR(resin.F_b_Rd_resin, 41600, 1e-6);
  Bolted_Connection_Rec pin = Case_Pin(2);
  Verify_Bolted_Connection(&pin, nullptr, 0);
  EXPECT_NEAR(pin.M_Ed, 1300, 1e-6);                        // N·m
  EXPECT_NEAR(pin.M_Rd, 1.5 * 355 * M_PI * 64000 / 32 * 0.001, 1e-6);
  EXPECT_NEAR(pin.U_shear_bending, 0.265, 0.0005);
  Bolted_Connection_Rec bolt = Case_Pin_Bolt();
  Verify_Bolted_Connection(&bolt, nullptr, 0);
  EXPECT_NEAR(bolt.M_Rd, 0.9 * 640 * 8000.0 / 6 * 0.001, 1e-6);
  EXPECT_NEAR(bolt.M_Ed, 500, 0);                           // given, not recomputed
  EXPECT_NEAR(bolt.U_shear_bending, 0.5957, 0.0005);
  EXPECT_NEAR(bolt.U_shear_tension, 0.566, 0.0005);
}

// The tolerance of the check line: 1 < U < 1.001 is fulfilled and shown as 1.000.
TEST(LapJointVerification, UtilisationTolerance) {
  struct Case { double factor; int result; const char* shown; };
  const Case cases[] = {{1.0005, 0, "U = 1.000"}, {1.001, 1, "U = 1.001"}, {0.5, 0, "U = 0.500"}};
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Case_A_D();
    rec.tension_category = Tension_Category_None;
    rec.check_bearing = 0;
    rec.F_v_Ed = c.factor * 60288.0;
    List_Capture list;
    EXPECT_EQ(Verify_Bolted_Connection(&rec, list, 0), c.result) << c.factor;
    EXPECT_TRUE(Has(list.Text(), c.shown)) << list.Text();
    EXPECT_NEAR(rec.U_max, c.result ? c.factor : std::min(c.factor, 1.0), 1e-9);
    EXPECT_EQ(rec.result_flags, c.result ? Lap_Failed | Lap_Failed_Shear : 0);
  }
}

TEST(LapJointVerification, MissingResistanceAgainstAForceIsNotDeterminable) {
  // Oversize hole beyond the M12 rule: shear is not computed; with a force the check fails.
  Bolted_Connection_Rec rec = Case_A_D();
  rec.fastener.hole_kind = Hole_Oversize;
  rec.fastener.extra_clearance = 4;
  Derive(&rec);
  rec.tension_category = Tension_Category_None;
  rec.e1 = 35;
  List_Capture list;
  EXPECT_EQ(Verify_Bolted_Connection(&rec, list, 0), 1);
  EXPECT_TRUE(Has(list.Text(), "F╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt "_cp));
  EXPECT_EQ(rec.result_flags & (Lap_Failed | Lap_Failed_Shear), Lap_Failed | Lap_Failed_Shear);
  EXPECT_TRUE(Has(list.Text(), "Maximale Ausnutzung nicht ermittelbar\n"));
  EXPECT_TRUE(Has(list.Text(), "Tragfähigkeit nicht gewährleistet"_cp));
  // A parallel slot with share 0 leaves no bearing: failed with the force, skipped without.
  Bolted_Connection_Rec slot = Case_A_D();
  slot.fastener.hole_kind = Hole_Short_Slot_Parallel;
  slot.fastener.extra_clearance = 6;
  Derive(&slot);
  slot.tension_category = Tension_Category_None;
  EXPECT_EQ(Verify_Bolted_Connection(&slot, nullptr, 0), 1);
  EXPECT_EQ(slot.result_flags, Lap_Failed | Lap_Failed_Bearing);
  slot.F_v_Ed = 0;
  EXPECT_EQ(Verify_Bolted_Connection(&slot, nullptr, 0), 0);
  EXPECT_EQ(slot.result_flags, 0);
}

TEST(LapJointVerification, InvalidInputAndNegativeResistances) {
  // Invalid input: no check runs, U_max -1, "nicht ermittelbar" and the negative verdict.
  Bolted_Connection_Rec rec = Case_A_D();
  rec.plate_1.t = 0.5;
  List_Capture list;
  EXPECT_EQ(Verify_Bolted_Connection(&rec, list, 1), 1);
  EXPECT_EQ(rec.U_max, -1.0);
  EXPECT_EQ(rec.F_v_Rd, 0.0);
  EXPECT_TRUE(Has(list.Text(), "Maximale Ausnutzung nicht ermittelbar\n"));
  // No partial factors, or a divisor of 0: invalid input, not a division.
  for (int zero = 0; zero <= 1; ++zero) {
    Partial_Factor_Rec factors = Factors();
    factors.gamma_M2 = 0;
    Bolted_Connection_Rec bad = Case_A_D();
    bad.factors = zero ? &factors : nullptr;
    EXPECT_EQ(Verify_Bolted_Connection(&bad, nullptr, 0), 1);
    EXPECT_EQ(bad.U_max, -1.0);
  }
  // A negative resistance (an angle whose edge distance is below half the hole) keeps U_max
  // at -1 even though later checks pass; without forces it still fails the joint.
  Bolted_Connection_Rec angle = Case_A_D();
  angle.tension_category = Tension_Category_None;
  angle.distances_unchecked = 1;
  angle.angle = 1;
  angle.bolts_per_row = 1;
  angle.e2 = 5;
  angle.N_Ed = 1000;
  angle.block_tearing = 1;
  angle.A_nt = 500;
  angle.A_nv = 1500;
  angle.V_eff_Ed = 1000;
  List_Capture angle_list;
  EXPECT_EQ(Verify_Bolted_Connection(&angle, angle_list, 0), 1);
  EXPECT_EQ(angle.U_max, -1.0);
  EXPECT_TRUE(Has(angle_list.Text(), "╬HFehler╬r: N╬\\u,Rd╬r < 0 "_cp));
  EXPECT_TRUE(Has(angle_list.Text(), "Maximale Ausnutzung nicht ermittelbar\n"));
  angle.forces_given = 0;
  List_Capture quiet;
  EXPECT_EQ(Verify_Bolted_Connection(&angle, quiet, 0), 1);
  EXPECT_FALSE(Has(quiet.Text(), "U = "));
  EXPECT_FALSE(Has(quiet.Text(), "Maximale Ausnutzung"));
  EXPECT_EQ(Verify_Bolted_Connection(nullptr, nullptr, 0), 1);
}

TEST(LapJointVerification, ResultsOnlyWithoutForcesAndNoSummaryUnwanted) {
  Bolted_Connection_Rec rec = Case_A_D();
  rec.forces_given = 0;
  List_Capture list;
  EXPECT_EQ(Verify_Bolted_Connection(&rec, list, 0), 0);
  EXPECT_TRUE(Has(list.Text(), "Abscheren: F╬\\v,Rd╬r = 60.29 kN\n"_cp));
  EXPECT_FALSE(Has(list.Text(), "U = "));
  EXPECT_EQ(rec.U_max, 0.0);
  Bolted_Connection_Rec unwanted = Case_A_D();
  unwanted.checks_wanted = 0;
  List_Capture short_list;
  Verify_Bolted_Connection(&unwanted, short_list, 1);
  const std::string text = short_list.Text();
  EXPECT_FALSE(Has(text, "Maximale Ausnutzung"));
  EXPECT_EQ(text.substr(text.rfind("\n", text.size() - 2) + 1).rfind("F╬\\v,Ed╬r/F╬\\v,Rd╬r + "_cp, 0), 0u);
}

TEST(LapJointVerification, GroupEdgeCases) {
  // M12 rule: an M12 8.8 in a 2 mm oversize hole compares shear with bearing.
  Bolted_Connection_Rec m12 = With_Forces(Bolt_Joint(M12, C8_8, 4));
  m12.fastener.hole_kind = Hole_Oversize;
  m12.fastener.extra_clearance = 2;
  Derive(&m12);
  m12.tension_category = Tension_Category_None;
  m12.e1 = 30;
  m12.F_v_Ed = 1000;
  List_Capture list;
  Verify_Bolted_Connection(&m12, list, 0);
  // Shear 0.85·0.6·800·113.1/1.25 = 36.91 kN above bearing 2.5·(30/42)·360·12·4/1.25 = 24.69 kN.
  EXPECT_TRUE(Has(list.Text(), "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: F╬\\v,Rd╬r = 36.91 kN > 24.69 kN = F╬\\b,Rd╬r  "_cp))
      << list.Text();
  EXPECT_EQ(m12.result_flags, Lap_Failed | Lap_Failed_Shear);
  // Category C with check shear off: no slip check although check slip is on.
  Bolted_Connection_Rec c = Case_C_E();
  c.check_shear = 0;
  Verify_Bolted_Connection(&c, nullptr, 0);
  EXPECT_EQ(c.F_s_Rd, 0.0);
  // Double shear: the interaction takes half the shear force.
  Bolted_Connection_Rec two = Case_A_D();
  two.shear_planes = 2;
  List_Capture two_list;
  Verify_Bolted_Connection(&two, two_list, 0);
  EXPECT_TRUE(Has(two_list.Text(), "(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + "_cp));
  EXPECT_NEAR(two.U_shear_tension, 15 / 60.288 + 45 / (1.4 * 90.432), 1e-4);
  // Blind hole: f_u 360, f_ub 800, Δe = 1.55 mm below Ð = 1.567 mm fails, 1.56 passes; the
  // tapped plate as strong as the bolt is determinable (f_ub + 0.001 ≤ f_u does not hold).
  struct Blind { double delta_e, f_u; int result; };
  const Blind blinds[] = {{1.55, 0, 1}, {1.56, 0, 0}, {1.0, 800, 0}};
  for (const Blind& b : blinds) {
    Bolted_Connection_Rec blind = Case_A_D();
    blind.tension_category = Tension_Category_None;
    blind.check_bearing = 0;  // plate 2 bears over Δe only
    blind.fastener.blind_hole = 1;
    blind.fastener.delta_e = b.delta_e;
    Derive(&blind);
    if (b.f_u > 0) {
      blind.plate_2.material.user_values = 1;
      blind.plate_2.material.f_y_40 = 640;
      blind.plate_2.material.f_u_40 = b.f_u;
      Derive(&blind);
    }
    EXPECT_EQ(Verify_Bolted_Connection(&blind, nullptr, 0), b.result) << b.delta_e << " " << b.f_u;
  }
}

TEST(LapJointVerification, ChecksThatDoNotRun) {
  struct Case { const char* what; std::function<void(Bolted_Connection_Rec&)> change; const char* absent; const char* present; };
  const Case cases[] = {
      {"plate 2 without check: one bearing check, named Lochleibung",
       [](Bolted_Connection_Rec& r) { r.options |= Lap_Plate_2_Unchecked; }, "Blech 2", "╬_Lochleibung\n"_cp},
      {"category C with A_net 0.1: no net section",
       [](Bolted_Connection_Rec& r) {
         r = Case_C_E();
         r.A_net = 0.1;
       },
       "Querschnittsversagen", "Gleiten"},
      {"no shear category: no shear resistance, no interaction",
       [](Bolted_Connection_Rec& r) { r.shear_category = Shear_Category_None; }, "Kombination", "Zugversagen"},
      {"M12 4.6 in a 2 mm hole: no M12 line",
       [](Bolted_Connection_Rec& r) {
         r = With_Forces(Bolt_Joint(M12, C4_6, 10));
         r.fastener.hole_kind = Hole_Oversize;
         r.fastener.extra_clearance = 2;
         Derive(&r);
         r.e1 = 30;
         r.F_v_Ed = 1000;
       },
       "M12-Schraube", "Lochleibung"},
      {"M12 8.8 in a normal 1 mm hole: no M12 line",
       [](Bolted_Connection_Rec& r) {
         r = With_Forces(Bolt_Joint(M12, C8_8, 10));
         r.e1 = 30;
         r.F_v_Ed = 1000;
       },
       "M12-Schraube", "Abscheren"},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Case_A_D();
    c.change(rec);
    List_Capture list;
    Verify_Bolted_Connection(&rec, list, 1);
    EXPECT_FALSE(Has(list.Text(), c.absent)) << c.what << "\n" << list.Text();
    EXPECT_TRUE(Has(list.Text(), c.present)) << c.what << "\n" << list.Text();
  }
}

TEST(LapJointPrintout, InputBlocks) {
  element_test::Use_Annex(1);
  const double indent = Get_List_Left_Indent();
  // Category A names shear and bearing only; category C without slip names the net section.
  Bolted_Connection_Rec a = Case_A_D();
  List_Capture list_a;
  Print_Bolted_Connection_Input(&a, list_a, 1);
  EXPECT_TRUE(Has(list_a.Text(), "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n"));
  EXPECT_TRUE(Has(list_a.Text(), "Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 30.0 kN\n"_cp));
  EXPECT_TRUE(Has(list_a.Text(), "Randabstand e╬\\1,1╬r = 35.0 mm,  Lochabstand p╬\\1╬r = 55.0 mm\n"_cp));
  EXPECT_TRUE(Has(list_a.Text(), "Zugverbindung Kategorie D (Zug, Durchstanzen):\n"));
  EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), indent);
  Bolted_Connection_Rec c = Case_C_E();
  c.check_slip = 0;
  List_Capture list_c;
  Print_Bolted_Connection_Input(&c, list_c, 1);
  EXPECT_TRUE(Has(list_c.Text(), "Scherverbindung Kategorie C (Abscheren, Lochleibungsversagen, Querschnittsversagen):\n"));
  EXPECT_TRUE(Has(list_c.Text(), "Gleiten:  Gleitflächenklasse A (Reibungszahl ã = 0.50)\n"_cp));
  EXPECT_TRUE(Has(list_c.Text(), "A╬\\net╬r = 10.000 cm²\n"_cp));
  // A pin joint without forces prints only the fastener and the eye bars.
  Bolted_Connection_Rec pin = Case_Pin(1);
  pin.forces_given = 0;
  List_Capture list_pin;
  Print_Bolted_Connection_Input(&pin, list_pin, 1);
  EXPECT_TRUE(Has(list_pin.Text(), "╬HVerbindungsmittel\n"_cp));
  EXPECT_TRUE(Has(list_pin.Text(), "Augenstab 1 mit "));
  EXPECT_TRUE(Has(list_pin.Text(), "Biegung:  Lochspiel zwischen den Augenstäben út = 2.0 mm\n"_cp));
  EXPECT_FALSE(Has(list_pin.Text(), "Nachweise"));
  // A riveted joint shows no block tearing even when it is chosen.
  Bolted_Connection_Rec rivet = Case_Rivet();
  List_Capture list_rivet;
  Print_Bolted_Connection_Input(&rivet, list_rivet, 1);
  EXPECT_FALSE(Has(list_rivet.Text(), "Blockversagen"));
  EXPECT_TRUE(Has(list_rivet.Text(), "je Niet"));
  for (const Bolted_Connection_Rec& r : {a, c, pin, rivet, Case_Injection(), Case_Pin_Bolt()}) {
    List_Capture l;
    Print_Bolted_Connection_Input(&r, l, 2);
    EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), indent);
  }
  Print_Bolted_Connection_Input(nullptr, list_a, 1);
  Print_Bolted_Connection_Input(&a, nullptr, 1);
}

}  // namespace

namespace {

// Eye-bar geometry, option B (EN 1993-1-8 Table 3.9): d0 41 mm, so min e1 = 1.6·41 = 65.6 mm;
// F_Ed 200 kN in S235: t_min = 0.7·√(200000/235) = 20.421 mm for eye bar 1.
TEST(LapJointPin, GeometryLimits) {
  struct Case {
    const char* what;
    double e1, t1, d0, t2;
    int options, geometry, forces;
    bool violated;
    double F_Ed = 200000;
  };
  const double t_min = 0.7 * std::sqrt(200000.0 / 235.0);
  const Case cases[] = {
      {"e1 = 1.6·d0 fails", 65.6, 22, 41, 16, 0, 2, 1, true},
      {"e1 = 1.6·d0 + 0.02 passes", 65.62, 22, 41, 16, 0, 2, 1, false},
      {"t 0.0005 below t_min passes", 80, t_min - 0.0005, 41, 16, 0, 2, 1, false},
      {"hole 0.002 above 2.5·t fails", 80, 22, 55.002, 16, 0, 2, 1, true},
      {"eye bar 2 of t2 = 10 takes d0 up to 50", 90, 22, 50, 10, Lap_Plate_1_Unchecked, 2, 1, false, 40000},
      {"geometry option 0: no block", 10, 22, 41, 16, 0, 0, 1, false},
      {"no forces: no block", 10, 22, 41, 16, 0, 2, 0, false},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Case_Pin(c.geometry);
    rec.plate_1.t = c.t1;
    rec.plate_2.t = c.t2;
    rec.fastener.d0 = c.d0;
    Derive(&rec);
    rec.e1 = c.e1;
    rec.e2 = 0.5 * c.d0 + 0.75 * c.d0 + 1;  // c just above 0.75·d0 and e2 above 1.25·d0
    if (rec.e1 - rec.e2 < 0.3 * c.d0 + 0.01) rec.e1 = std::max(rec.e1, rec.e2 + 0.3 * c.d0 + 0.02);
    rec.options = c.options;
    rec.forces_given = c.forces;
    rec.F_v_Ed = c.F_Ed;
    List_Capture list;
    Verify_Bolted_Connection(&rec, list, 2);
    EXPECT_EQ((rec.result_flags & Lap_Failed_Geometry) != 0, c.violated) << c.what << "\n" << list.Text();
    EXPECT_EQ(Has(list.Text(), "Geometrische Anforderungen"), c.geometry != 0 && c.forces) << c.what;
  }
  // Eye bar 1 "ohne Nachweis": eye bar 2 checks its own distances, else it points to eye bar 1.
  for (int unchecked = 0; unchecked <= 1; ++unchecked) {
    Bolted_Connection_Rec rec = Case_Pin(2);
    rec.options = unchecked ? Lap_Plate_1_Unchecked : 0;
    List_Capture list;
    Verify_Bolted_Connection(&rec, list, 2);
    EXPECT_EQ(Has(list.Text(), "Kontrolle der Abstände s. Augenstab 1"_cp), unchecked == 0);
  }
}

// A replaceable pin d 40 (hole 41), eye bars t1 20, t2 12, F_Ed,ser 100 kN. By hand:
// F_b,Rd,ser = 0.6·40·20·235 = 112.8 kN (U 0.887), eye bar 2 0.6·40·12·235 = 67.68 kN with
// 50 kN (U 0.739); σ_h,Ed = 0.591·√(210000·100000·1/(40²·20)) = 478.8 N/mm² against
// f_h,Rd = 2.5·235 = 587.5 N/mm² (U 0.815); M_Ed,ser = 100·52/8 = 0.65 kNm against
// 0.8·355·π·40³/32 = 1.784 kNm.
TEST(LapJointPin, ReplaceablePinAtServiceability) {
  Bolted_Connection_Rec rec = Case_Pin(0);
  rec.fastener.replaceable = 1;
  rec.F_v_Ed_ser = 100000;
  List_Capture list;
  EXPECT_EQ(Verify_Bolted_Connection(&rec, list, 1), 0);
  EXPECT_NEAR(rec.F_b_Rd_ser_1, 112800, 1e-6);
  EXPECT_NEAR(rec.F_b_Rd_ser_2, 67680, 1e-6);
  EXPECT_NEAR(rec.sigma_h_Ed_1, 0.591 * std::sqrt(210000.0 * 100000 / (1600 * 20)), 1e-6);
  EXPECT_NEAR(rec.f_h_Rd_1, 587.5, 1e-9);
  EXPECT_NEAR(rec.M_Ed_ser, 650, 1e-6);
  EXPECT_NEAR(rec.M_Rd_ser, 0.8 * 355 * M_PI * 64000 / 32 * 0.001, 1e-6);
  EXPECT_NEAR(rec.U_max, 100000 / 112800.0, 1e-4);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2 = 50.0 kN"_cp));
  EXPECT_TRUE(Has(text, "╠╬\\h,Ed╬r = 478.8 N/mm²  "_cp)) << text;
  EXPECT_TRUE(Has(text, "M╬\\Ed,ser╬r = 0.65 kNm  "_cp));
  // A pin that is not replaceable has no serviceability line.
  Bolted_Connection_Rec fixed = Case_Pin(0);
  List_Capture fixed_list;
  Verify_Bolted_Connection(&fixed, fixed_list, 2);
  EXPECT_FALSE(Has(fixed_list.Text(), "GZG"));
  // t1 = t2 = Δt = 0 leaves the moment of the record as it is.
  Bolted_Connection_Rec thin = Case_Pin(0);
  thin.M_Ed = 123;
  thin.plate_1.t = thin.plate_2.t = 0;
  thin.delta_t = 0;
  thin.distances_unchecked = 1;
  Verify_Bolted_Connection(&thin, nullptr, 0);  // invalid plates, but the moment stays
  EXPECT_EQ(thin.M_Ed, 123);
}

// The combinations of a pin: shear with tension counts 1 < U < 1.01 as 1, shear with
// bending only 1 < U < 1.001.
TEST(LapJointPin, CombinationTolerances) {
  Bolted_Connection_Rec base = Case_Pin_Bolt();
  Verify_Bolted_Connection(&base, nullptr, 0);
  const double v = base.F_v_Ed / base.F_v_Rd;        // 0.4145
  // Shear with tension at 1.005: F_t,Ed = (1.005 - v)·1.4·F_t,Rd.
  Bolted_Connection_Rec tension = Case_Pin_Bolt();
  tension.F_t_Ed = (1.005 - v) * 1.4 * base.F_t_Rd;
  tension.M_Ed = 1;
  List_Capture list;
  EXPECT_EQ(Verify_Bolted_Connection(&tension, list, 0), 0) << list.Text();
  EXPECT_TRUE(Has(list.Text(), " = 1.000  "));
  // Shear with bending at 1.005: M_Ed = √(1.005 - v²)·M_Rd.
  Bolted_Connection_Rec bending = Case_Pin_Bolt();
  bending.F_t_Ed = 0;
  bending.M_Ed = std::sqrt(1.005 - v * v) * base.M_Rd;
  EXPECT_EQ(Verify_Bolted_Connection(&bending, nullptr, 0), 1);
  EXPECT_NEAR(bending.U_shear_bending, 1.005, 1e-9);
}

// Resin bearing (EN 1993-1-8 Table 3.5) by plate ratio and hole.
TEST(LapJointResin, TableFactors) {
  struct Case { double t1, t2, extra; int category; double F; const char* what; };
  const Case cases[] = {
      {10, 10, 0, Shear_Category_A, 1.2 * 20 * 10 * (4.0 / 3.0) * 130, "t1 = t2: β = 4/3"},
      {20, 10, 0, Shear_Category_A, 1.2 * 20 * 20 * 1.0 * 130, "t1 = 2·t2: β = 1, t_b = min(2·t2, 1.5·d)"},
      {15, 10, 0, Shear_Category_A, 1.2 * 20 * 15 * (5.0 / 3.0 - 15.0 / 30.0) * 130, "β = 5/3 - t1/(3·t2)"},
      {10, 10, 0, Shear_Category_B, 1.0 * 20 * 10 * (4.0 / 3.0) * 130, "category B: k_t = 1.0"},
      {10, 10, 5, Shear_Category_A, 1.2 * 0.7 * 20 * 10 * (4.0 / 3.0) * 130, "oversize 5 mm: k_s = 1 - 0.1·3"},
      {10, 10, 14, Shear_Category_A, 0.0, "oversize 14 mm: k_s below 0 becomes 0"},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Case_Injection();
    rec.plate_1.t = c.t1;
    rec.plate_2.t = c.t2;
    rec.fastener.hole_kind = c.extra > 0 ? Hole_Oversize : Hole_Normal;
    rec.fastener.extra_clearance = c.extra;
    Derive(&rec);
    rec.distances_unchecked = 1;
    rec.shear_category = c.category;
    rec.fastener.slip_resistant = c.category == Shear_Category_B ? 1 : 0;
    List_Capture list;
    Verify_Bolted_Connection(&rec, list, 2);
    EXPECT_NEAR(rec.F_b_Rd_resin, c.F, 1e-6) << c.what << "\n" << list.Text();
    if (c.F == 0.0) {
      EXPECT_TRUE(Has(list.Text(), " < 0  ê  ks = 0"_cp)) << c.what;
      EXPECT_TRUE(Has(list.Text(), "F╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt"_cp)) << c.what;
    }
  }
}

}  // namespace
