// The tension plate of a bolted frame corner and the intermediate plate of a welded splice,
// against values worked out by hand from EN 1993-1-8 (S235: f_y 235, f_u 360, β_w 0.8; bolts
// M20 8.8: d0 22, A_s 245, f_ub 800; γM0 1.0, γM2 1.25).
#include <gtest/gtest.h>

#include <string>

#include "elements/fastener_record.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_record.h"
#include "profiles/profile_validation.h"
#include "verification/intermediate_plate.h"
#include "verification/list_capture.h"
#include "results/result_records.h"
#include "verification/tension_plate_joint.h"

namespace {

constexpr int S235 = 0;

void Set_Steel(Material_Rec* m, double t) {
  Init_Material_Rec(m);
  m->grade = S235;
  Check_Material_Rec(m, t, nullptr, 0, "");
}

// A rolled IPE 300 by its plates (h 300, b 150, t_f 10.7, t_w 7.1, r 15), S235.
Steel_Profile_Rec IPE_300() {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_I;
  p.rolled = 1;
  p.h = 300;
  p.b_fo = p.b_fu = 150;
  p.t_fo = p.t_fu = 10.7;
  p.t_w = 7.1;
  p.r = 15;
  Set_Steel(&p.material, 10.7);
  Validate_Steel_Profile(&p, nullptr, 0, "");
  return p;
}

void M20_88(Fastener_Rec* f) {
  Init_Fastener_Rec(f);
  for (int i = 0; i < Bolt_Size_Count; ++i)
    if (Bolt_Size_Table[i].d > 19.99 && Bolt_Size_Table[i].d < 20.01) f->size = i;
  for (int i = 0; i < Bolt_Class_Count; ++i)
    if (Bolt_Class_Table[i].label > 8.79 && Bolt_Class_Table[i].label < 8.81) f->strength_class = i;
  Check_Fastener_Rec(f, nullptr, 0);
}

struct Plate_Fixture {
  Joint_Rec joint{};
  Load_Case_Result_Rec first{}, second{};
  Plate_Fixture() {
    joint.partial_factors.gamma_M0 = 1.0;
    joint.partial_factors.gamma_M2 = 1.25;
    joint.partial_factors.gamma_M3 = 1.25;
    joint.print_options.results_level = 1;
    for (Load_Case_Result_Rec* r : {&first, &second}) r->side[0].beam_member.profile = IPE_300();
  }
};

// Plate 20 × 200 × 400 with overhangs 20 (IPE 300 welded on both faces, a_w 4), V_b,w 150 kN,
// directional method: plate V_Rd = 200·20·235/√3 = 542.71 kN; each web weld pair
// 2·4·(400 − 2·10.7 − 40)·360/√3 = 563.01 kN (f_1w,d = 360/(0.8·1.25) = 360); U = 150/542.71.
struct Intermediate_Fixture : Plate_Fixture {
  Intermediate_Fixture() {
    Plate_Rec& zw = joint.geometry.intermediate_plate;
    Init_Plate_Rec(&zw);
    zw.t = 20;
    zw.b = 200;
    zw.l = 400;
    Set_Steel(&zw.material, 20);
    joint.geometry.h_zw_o = joint.geometry.h_zw_u = 20;
    for (Load_Case_Result_Rec* r : {&first, &second}) r->side[0].model_welds[1].a = 4;
  }
};

TEST(Intermediate_Plate, WebShearOfPlateAndWelds) {
  Intermediate_Fixture f;
  f.first.side[0].web_shear = 150e3;
  f.second.side[0].web_shear = -100e3;
  int rc = 0;
  const std::string list = Captured_List([&](FILE* l) { rc = Verify_Intermediate_Plate(&f.joint, &f.first, &f.second, l, 2); });
  EXPECT_EQ(rc, 0) << list;
  const std::string line = std::string("V╬\\zp,Ed╬r = 150.0 kN  <  V╬\\zp,Rd╬r = 542.7 kN  ê  U╬\\zp╬r = 0.276  <  1  "_cp) +
                           Get_Ok_Mark();
  EXPECT_NE(list.find(line), std::string::npos) << list;
  EXPECT_NE(list.find("563.01 kN"), std::string::npos) << list;
  EXPECT_EQ(list.find("\xC3"), std::string::npos) << list;
  for (Load_Case_Result_Rec* r : {&f.first, &f.second}) {
    EXPECT_NEAR(r->side[0].u_intermediate_plate, 150.0 / 542.71, 1e-4);
    EXPECT_GE(r->side[0].utilisation, r->side[0].u_intermediate_plate);
    EXPECT_GE(r->utilisation, r->side[0].u_intermediate_plate);
  }
}

// Transverse: V_b,t 846 kN puts the plate in tension, N_t,Rd = min(200·20·235, 0.9·4000·360/1.25)
// = 940 kN → 0.9; then the shear 108.54 kN → 0.2 replaces U_zp while the side keeps 0.9. Flange
// sums S_t = −5 kN, S_c = +3 kN: S_t governs, compression.
TEST(Intermediate_Plate, TransverseForceThenShear) {
  Intermediate_Fixture f;
  f.first.side[0].flange_shear_t = 846e3;
  f.first.side[0].web_shear = 108.54e3;
  Verify_Intermediate_Plate(&f.joint, &f.first, &f.second, nullptr, 0);
  EXPECT_NEAR(f.first.side[0].u_intermediate_plate, 0.2, 1e-4);
  EXPECT_NEAR(f.first.side[0].utilisation, 0.9, 1e-4);
  EXPECT_NEAR(f.second.utilisation, 0.9, 1e-4);

  Intermediate_Fixture c;
  c.first.side[0].flange_shear_t = -5e3;
  c.second.side[0].flange_shear_c = 3e3;
  const std::string list = Captured_List([&](FILE* l) { Verify_Intermediate_Plate(&c.joint, &c.first, &c.second, l, 2); });
  EXPECT_NE(list.find("Druckbeanspruchung"), std::string::npos) << list;
  EXPECT_NEAR(c.first.side[0].u_intermediate_plate, 5.0 / 940.0, 1e-4);
}

// No force: nothing to check. A plate without thickness: the data-check error, never a pass.
TEST(Intermediate_Plate, NoForceAndMissingPlate) {
  Intermediate_Fixture f;
  std::string list = Captured_List([&](FILE* l) { EXPECT_EQ(Verify_Intermediate_Plate(&f.joint, &f.first, &f.second, l, 1), 0); });
  EXPECT_NE(list.find("Nachweis nicht erforderlich"), std::string::npos) << list;
  EXPECT_EQ(f.first.side[0].u_intermediate_plate, 0.0);

  f.joint.geometry.intermediate_plate.t = 0.0;
  f.first.side[0].web_shear = 150e3;
  EXPECT_EQ(Verify_Intermediate_Plate(&f.joint, &f.first, &f.first, nullptr, 0), 1);
}

// Tension plate 15 × 160 × 300 on an IPE 300, 3 rows of 2 M20 8.8 (thread in the shear plane),
// e_z1 50, e_z2 40, pitches 70, N_b,t 300 kN: net section b_net = 160 − 2·22 = 116,
// N_t,Rd = min(160·15·235, 0.9·116·15·360/1.25) = 451.01 kN → U 0.665; shear per row
// 2·0.6·800·245/1.25 = 188.16 kN → 100/188.16 = 0.531; the flange (10.7 < 15) bears with
// e2 = 40 + (150 − 160)/2 = 35, p2 80: k1 2.5, first row α_b = 50/66 → 2·2.5·0.7576·360·20·10.7/1.25
// = 233.45 kN → 0.428. End plate: 2 rows of 2 M20, no web shear.
struct Tension_Fixture : Plate_Fixture {
  Tension_Fixture() {
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Frame_Corner;
    g.sub_kind = 1;
    g.tension_plate = 1;
    g.t_k = 15;
    g.b_z = 160;
    g.l_z = 300;
    g.tension_plate_rows = 3;
    g.e_z1 = 50;
    g.e_z2 = 40;
    g.p_z[0] = g.p_z[1] = 70;
    M20_88(&g.tension_plate_bolts);
    g.tension_plate_thread_in_shear_plane = 1;
    g.column = IPE_300();
    Joint_Side_Rec& s = g.sides[0];
    M20_88(&s.bolts);
    s.bolts_per_row = 2;
    s.n_bolt_rows = 2;
    s.pitch[0] = 100;
    s.e_2 = 50;
    Init_Plate_Rec(&s.end_plate);
    s.end_plate.t = 20;
    s.end_plate.b = 200;
    Set_Steel(&s.end_plate.material, 20);
    first.side[0].flange_force_t = 300e3;
  }
};

TEST(Tension_Plate, NetSectionBoltsAndBearing) {
  Tension_Fixture f;
  f.joint.print_options.intermediate_results = 1;
  const std::string list = Captured_List([&](FILE* l) { Verify_Tension_Plate_Joint(&f.joint, 0, &f.first, l, 1); });
  EXPECT_NEAR(f.first.side[0].u_z, 300.0 / 451.01, 0.665 * 0.005) << list;
  EXPECT_NEAR(f.first.utilisation, f.first.side[0].u_z, 1e-12);
  EXPECT_NE(list.find("451.01 kN"), std::string::npos) << list;
  EXPECT_NE(list.find("188.16 kN"), std::string::npos) << list;
  EXPECT_NE(list.find("min F╬\\b,Rd╬r = 233.45 kN"_cp), std::string::npos) << list;
  EXPECT_NE(list.find("Maximale Ausnutzung: max U = 0.665"), std::string::npos) << list;
  EXPECT_EQ(list.find("\xC3"), std::string::npos) << list;  // code page 850 throughout
}

// With the explanatory sketches each component shows its sketch before its derivation: the
// net section (1), the flange bolts in shear (1) and in bearing row by row (3), the end-plate
// bolts in shear (1) and in bearing (2 rows); the results stay. Without the intermediate
// results there are no derivations and no sketches.
TEST(Tension_Plate, SketchesPrecedeTheComponentDerivations) {
  const auto count = [](const std::string& list, const std::string& what) {
    int n = 0;
    for (size_t at = list.find(what); at != std::string::npos; at = list.find(what, at + 1)) ++n;
    return n;
  };
  for (const int steps : {1, 0}) {
    Tension_Fixture f;
    f.joint.print_options.intermediate_results = steps;
    f.joint.print_options.sketches = 1;
    const std::string list = Captured_List([&](FILE* l) { Verify_Tension_Plate_Joint(&f.joint, 0, &f.first, l, 1); });
    EXPECT_NEAR(f.first.side[0].u_z, 300.0 / 451.01, 0.665 * 0.005) << list;
    EXPECT_EQ(count(list, "#SHOWGRAFIC"), steps ? 8 : 0) << list;
    if (steps) {
      const size_t row_1 = list.find("Lochleibungstragfähigkeit Reihe 1"_cp);
      ASSERT_NE(row_1, std::string::npos) << list;
      EXPECT_LT(list.rfind("#SHOWGRAFIC", row_1), row_1);
      EXPECT_GT(list.rfind("#SHOWGRAFIC", row_1), list.find("Lochleibungsbeanspruchung"));
    }
  }
}

// Each bolt set is sheared with its own thread switch (EN 1993-1-8 Table 3.4, M20 8.8, α_v 0.6):
// thread in the plane A_s = 245: 2·0.6·800·245/1.25 = 188.16 kN a row; shank in the plane
// A = π·20²/4 = 314.16: 2·0.6·800·314.16/1.25 = 241.27 kN a row. The tension plate's bolts
// follow the tension plate's switch, the end plate's bolts (V_b,w = 200 kN over 2 rows,
// 100 kN a row) the side's.
TEST(Tension_Plate, EachBoltSetShearsWithItsOwnThreadSwitch) {
  struct Row {
    int plate_thread, side_thread;
    const char *flange, *end_plate;
  } rows[] = {{1, 0, "188.16 kN", "241.27 kN"}, {0, 1, "241.27 kN", "188.16 kN"}};
  for (const Row& r : rows) {
    Tension_Fixture f;
    f.joint.print_options.intermediate_results = 1;
    f.joint.geometry.tension_plate_thread_in_shear_plane = r.plate_thread;
    f.joint.geometry.sides[0].thread_in_shear_plane = r.side_thread;
    f.first.side[0].web_shear = 200e3;
    const std::string list = Captured_List([&](FILE* l) { Verify_Tension_Plate_Joint(&f.joint, 0, &f.first, l, 1); });
    SCOPED_TRACE(r.plate_thread);
    const size_t flange = list.find("Schrauben am Trägerflansch"_cp), end_plate = list.find("Schrauben am Stirnblech");
    ASSERT_NE(flange, std::string::npos) << list;
    ASSERT_NE(end_plate, std::string::npos) << list;
    const std::string flange_part = list.substr(flange, end_plate - flange), end_plate_part = list.substr(end_plate);
    EXPECT_NE(flange_part.find(std::string("F╬\\v,Rd╬r = "_cp) + r.flange), std::string::npos) << flange_part;
    EXPECT_NE(end_plate_part.find(std::string("F╬\\v,Rd╬r = "_cp) + r.end_plate), std::string::npos) << end_plate_part;
  }
}

// A plate no wider than its two holes has no net section: not verifiable, the combination
// shows it; also without a list.
TEST(Tension_Plate, NoNetSectionIsNotVerifiable) {
  Tension_Fixture f;
  f.joint.geometry.b_z = 44;
  Verify_Tension_Plate_Joint(&f.joint, 0, &f.first, nullptr, 0);
  EXPECT_EQ(f.first.side[0].u_z, -1.0);
  EXPECT_EQ(f.first.utilisation, -1.0);
}

}  // namespace
