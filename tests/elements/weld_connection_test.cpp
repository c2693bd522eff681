// The welded connection: its record block with the upgrades of older blocks, the input check,
// the forces on the throat, the simplified and the directional method, plug welds, filler
// plates and the printouts. Engineering values are worked by hand from EN 1993-1-8 4.5.3
// (γM2 = 1.25; S235 f_u 360, β_w 0.8; S355 f_u 490, β_w 0.9).
#include "elements/weld_connection.h"

#include "elements/element_services.h"
#include "element_test_support.h"
#include "weld_test_support.h"
#include "foundation/refresh_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using weld_test::Connection;
using weld_test::Plate;
using element_test::File_With;
using element_test::List_Capture;

constexpr int S235 = 0;
constexpr int S355 = 2;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Written(const Weld_Connection_Rec& rec) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Weld_Connection_Rec(f, &rec), 0);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// An older block: the version, the geometry and the three plate blocks as written today, then
// the numbers that version held after them.
std::string Old_Block(int version, const Weld_Connection_Rec& rec, const std::string& tail) {
  const std::string now = Written(rec);
  // The numbers begin after the fourth plate block: cut the current tail, the last line.
  const std::size_t body = now.find('\n') + 1;
  const std::size_t last = now.rfind('\n', now.size() - 2) + 1;
  return " " + std::to_string(version) + "\n" + now.substr(body, last - body) + tail + "\n";
}

TEST(WeldConnectionRecord, RoundTripKeepsEveryStoredField) {
  Connection c(Weld_Fillet, 5, 200, S355, 10, 15);
  Weld_Connection_Rec& r = c.rec;
  r.geometry.e = 1.5;
  r.geometry.theta = 60;
  r.sides = 2;
  r.filler_plate = 1;
  r.t_p = 4;
  r.options = Weld_Opt_Directional | Weld_Opt_Eccentricity;
  r.load_kind = Weld_Load_Weld_Forces;
  r.N_Ed = 1000.5;
  r.M_p_Ed = 20.25;
  r.M_s_Ed = -30.5;
  r.V_p_Ed = 400.125;
  r.V_s_Ed = -500.75;
  r.F_sigma_s = 11;
  r.F_tau_s = 12;
  r.F_tau_p = 13;
  r.sigma_s = 21;
  r.tau_s = 22;
  r.tau_p = 23;
  r.F_w_Ed = 31;
  r.sigma_w_Ed = 32;
  FILE* f = File_With(Written(r));
  Weld_Connection_Rec back;
  Init_Weld_Connection_Rec(&back);
  ASSERT_EQ(Read_Weld_Connection_Rec(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(Compare_Weld_Geometry_Rec(&back.geometry, &r.geometry), 1);
  EXPECT_EQ(Compare_Plate_Rec(&back.plate_1, &r.plate_1), 1);
  EXPECT_EQ(Compare_Plate_Rec(&back.plate_2, &r.plate_2), 1);
  EXPECT_EQ(back.sides, 2);
  EXPECT_EQ(back.filler_plate, 1);
  EXPECT_EQ(back.options, r.options);
  EXPECT_EQ(back.load_kind, r.load_kind);
  const double Weld_Connection_Rec::*loads[] = {
      &Weld_Connection_Rec::t_p,     &Weld_Connection_Rec::N_Ed,      &Weld_Connection_Rec::M_p_Ed,
      &Weld_Connection_Rec::M_s_Ed,  &Weld_Connection_Rec::V_p_Ed,    &Weld_Connection_Rec::V_s_Ed,
      &Weld_Connection_Rec::F_sigma_s, &Weld_Connection_Rec::F_tau_s, &Weld_Connection_Rec::F_tau_p,
      &Weld_Connection_Rec::sigma_s, &Weld_Connection_Rec::tau_s,     &Weld_Connection_Rec::tau_p,
      &Weld_Connection_Rec::F_w_Ed,  &Weld_Connection_Rec::sigma_w_Ed};
  for (auto member : loads) EXPECT_DOUBLE_EQ(back.*member, r.*member);

  // The copy carries the same fields, but neither switches nor factors nor results.
  r.U_max = 0.5;
  r.l_eff = 190;
  Weld_Connection_Rec copy;
  Copy_Weld_Connection_Rec(&r, &copy);
  EXPECT_EQ(Written(copy), Written(r));
  EXPECT_EQ(copy.partial_factors, nullptr);
  EXPECT_EQ(copy.verify, 0);
  EXPECT_DOUBLE_EQ(copy.l_eff, 0);
  EXPECT_DOUBLE_EQ(copy.U_max, 0);
}

TEST(WeldConnectionRecord, OlderBlocksAreUpgraded) {
  Connection c(Weld_Fillet, 5, 0);
  c->t_p = 3;
  c->load_kind = Weld_Load_Weld_Forces;
  Refresh_Mode = 0;

  // Version 0: the sixth number is the weld length; both sides; the forces per weld root are
  // doubled with a notice.
  element_test::Clear_Messages();
  {
    FILE* f = File_With(Old_Block(0, c.rec, " 0 1 100 200 300 150 1000 2000 3000 1 2 3 4000 5"));
    Weld_Connection_Rec r;
    Init_Weld_Connection_Rec(&r);
    ASSERT_EQ(Read_Weld_Connection_Rec(f, &r), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(r.geometry.l_w, 150);
    EXPECT_DOUBLE_EQ(r.V_s_Ed, 0);
    EXPECT_EQ(r.sides, 0);
    EXPECT_EQ(r.filler_plate, 1);  // t_p 3 > 0.1
    EXPECT_DOUBLE_EQ(r.F_sigma_s, 2000);
    EXPECT_DOUBLE_EQ(r.F_w_Ed, 8000);
    EXPECT_DOUBLE_EQ(r.M_p_Ed, 0);
    EXPECT_EQ(r.options, Weld_Opt_Eccentricity);
    EXPECT_TRUE(Has(element_test::Messages(), "auf die gesamte Nahtlänge bezogen"));
  }
  // Version 3: a stored 0 means one weld on the left; with load kind 1 nothing is doubled.
  element_test::Clear_Messages();
  {
    FILE* f = File_With(Old_Block(3, c.rec, " 0 1 100 200 300 400 1000 2000 3000 1 2 3 4000 5 0 0"));
    Weld_Connection_Rec r;
    Init_Weld_Connection_Rec(&r);
    ASSERT_EQ(Read_Weld_Connection_Rec(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(r.sides, 1);
    EXPECT_EQ(r.filler_plate, 0);
    EXPECT_DOUBLE_EQ(r.V_s_Ed, 400);
    EXPECT_DOUBLE_EQ(r.F_sigma_s, 1000);
    EXPECT_EQ(element_test::Messages(), "");
  }
  // Version 5 with one weld and internal forces: the eccentricity notice, not in "-refresh".
  for (int refresh : {0, 1}) {
    element_test::Clear_Messages();
    Refresh_Mode = refresh;
    FILE* f = File_With(Old_Block(5, c.rec, " 0 0 100 200 300 400 0 0 0 0 0 0 0 0 0 0 60"));
    Weld_Connection_Rec r;
    Init_Weld_Connection_Rec(&r);
    r.verify = 1;
    ASSERT_EQ(Read_Weld_Connection_Rec(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(r.sides, 1);
    EXPECT_DOUBLE_EQ(r.M_p_Ed, 60);
    EXPECT_EQ(r.options & Weld_Opt_Eccentricity, Weld_Opt_Eccentricity);
    EXPECT_EQ(Has(element_test::Messages(), "werden jetzt immer berücksichtigt"), refresh == 0) << refresh;
  }
  Refresh_Mode = 0;
}

TEST(WeldConnectionRecord, BadBlocksAreRefused) {
  Connection c(Weld_Fillet, 5, 100);
  const std::string good = Written(c.rec);
  Refresh_Mode = 1;  // the newer-version box goes nowhere
  const std::string newer = " 7" + good.substr(good.find('\n'));
  const std::string cases[] = {
      newer,
      good.substr(0, good.size() - 12),                     // the last numbers missing
      Old_Block(6, c.rec, " 0 0 nan 0 0 0 0 0 0 0 0 0 0 0 0 0 0"),  // not a number
      Old_Block(6, c.rec, " 0 0 1e999 0 0 0 0 0 0 0 0 0 0 0 0 0 0"),
      "",
  };
  for (const std::string& text : cases) {
    FILE* f = File_With(text);
    Weld_Connection_Rec r;
    Init_Weld_Connection_Rec(&r);
    EXPECT_EQ(Read_Weld_Connection_Rec(f, &r), 1) << text;
    std::fclose(f);
  }
  Refresh_Mode = 0;
  EXPECT_EQ(Read_Weld_Connection_Rec(nullptr, c.get()), 1);
  EXPECT_EQ(Write_Weld_Connection_Rec(nullptr, c.get()), 1);
}

TEST(WeldConnectionResistance, ShearStrengthAndResistancePerLength) {
  struct Case { int grade; double a; double f_vw_d, F_w_Rd_kN_m; };
  const Case cases[] = {
      {S355, 5, 251.4683, 1257.34},  // 490/(√3·0.9·1.25) = 251.47; ·5 mm
      {S235, 4, 207.8461, 831.38},   // 360/(√3·0.8·1.25) = 207.85; ·4 mm
  };
  for (const Case& k : cases) {
    Connection c(Weld_Fillet, k.a, 100, k.grade);
    EXPECT_EQ(Calc_Weld_Conn_Resistance_Per_Length(c.get(), nullptr, 0), 0);
    EXPECT_NEAR(c->f_vw_d, k.f_vw_d, 0.0005);
    EXPECT_NEAR(c->F_w_Rd * 0.001, k.F_w_Rd_kN_m, 0.005);
  }
  // Slot and plug welds have no resistance per length.
  Connection plug(Weld_Plug, 12, 0);
  EXPECT_EQ(Calc_Weld_Conn_Resistance_Per_Length(plug.get(), nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(plug->F_w_Rd, 0);

  List_Capture list;
  Connection c(Weld_Fillet, 5, 100, S355);
  Calc_Weld_Conn_Resistance(c.get(), list, 1);
  EXPECT_EQ(list.Text(),
            "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1257.34 kN/m,  f╬\\vw,d╬r = 251.47 N/mm²,  a = 5.0 mm\n"_cp);
}

TEST(WeldConnectionInput, Rules) {
  struct Case {
    const char* name;
    int kind, full_penetration, sides;
    double a, e, t1, t2, d, l, theta;
    int result;
    double a_after, e_after, l_after;
  };
  const Case cases[] = {
      // e_max = a/cos 45° − a·sin 45°/sin 90° = 7.071 − 3.536 = 3.54.
      {"penetration one side", Weld_Fillet, 0, 1, 5, 6, 10, 10, 0, 0, 90, 0, 5, 3.5355, 0},
      // Two welds on 10 mm: (10 − 3)/2 = 3.5.
      {"penetration two sides", Weld_Fillet, 0, 0, 5, 6, 10, 10, 0, 0, 90, 0, 5, 3.5, 0},
      {"plug a != t", Weld_Plug, 0, 0, 10, 0, 12, 12, 24, 24, 90, 1, 10, 0, 24},
      {"plug a = t", Weld_Plug, 0, 0, 12, 0, 12, 12, 24, 24, 90, 0, 12, 0, 24},
      {"plug d < t + 8", Weld_Plug, 0, 0, 12, 0, 12, 12, 19, 19, 90, 1, 12, 0, 19},
      {"plug thick plate a < t/2", Weld_Plug, 0, 0, 19, 0, 40, 40, 50, 50, 90, 1, 19, 0, 50},
      {"plug thick plate a = t/2", Weld_Plug, 0, 0, 20, 0, 40, 40, 50, 50, 90, 0, 20, 0, 50},
      {"plug hole shorter", Weld_Plug, 0, 0, 12, 0, 12, 12, 24, 10, 90, 0, 12, 0, 24},
      {"slot narrow", Weld_Slot, 0, 0, 5, 0, 10, 10, 30, 80, 90, 1, 5, 0, 80},  // d < 4·t1 = 40
      {"slot", Weld_Slot, 0, 0, 5, 0, 10, 10, 40, 80, 90, 0, 5, 0, 80},
      {"slot not longer than wide", Weld_Slot, 0, 0, 5, 0, 10, 10, 40, 40, 90, 1, 5, 0, 40},
      {"thin plate", Weld_Fillet, 0, 0, 3, 0, 3, 10, 0, 0, 90, 1, 3, 0, 0},
      // (t − Δt)/2 = (12 − 3)/2 = 4.5 from both sides.
      {"partial butt too thick", Weld_Butt, 0, 0, 5, 0, 20, 12, 0, 0, 90, 1, 5, 0, 0},
      {"partial butt", Weld_Butt, 0, 0, 4.5, 0, 20, 12, 0, 0, 90, 0, 4.5, 0, 0},
  };
  for (const Case& k : cases) {
    Connection c(k.kind, k.a, 200, S235, k.t1, k.t2);
    c->geometry.full_penetration = k.full_penetration;
    c->geometry.e = k.e;
    c->geometry.d = k.d;
    c->geometry.l = k.l;
    c->geometry.theta = k.theta;
    c->sides = k.sides;
    List_Capture list;
    EXPECT_EQ(Check_Weld_Connection_Input(c.get(), list, 0, 0), k.result) << k.name << "\n" << list.Text();
    EXPECT_DOUBLE_EQ(c->geometry.a, k.a_after) << k.name;
    EXPECT_NEAR(c->geometry.e, k.e_after, 0.0001) << k.name;
    EXPECT_DOUBLE_EQ(c->geometry.l, k.l_after) << k.name;
    if (k.kind == Weld_Slot || k.kind == Weld_Plug) {
      EXPECT_EQ(c->sides, 1) << k.name;
    }
  }

  // A butt weld welded through: t2, halved for two welds; in line the thinner plate.
  {
    Connection c(Weld_Butt, 0, 200, S235, 12, 20);
    c->geometry.full_penetration = 1;
    List_Capture list;
    EXPECT_EQ(Check_Weld_Connection_Input(c.get(), list, 0, 1), 0);
    EXPECT_TRUE(Has(list.Text(), "wirksame Nahtdicke a = t╬\\2╬r = 20.0 mm\n"_cp));
    c->geometry.theta = 0;
    List_Capture in_line;
    Check_Weld_Connection_Input(c.get(), in_line, 0, 1);
    EXPECT_TRUE(Has(in_line.Text(), "wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 12.0 mm\n"_cp));
  }
  // A slot weld with an axial force: a note, no error.
  {
    Connection c(Weld_Slot, 5, 0, S235, 10, 10);
    c->geometry.d = 40;
    c->geometry.l = 80;
    c->N_Ed = 1000;
    List_Capture list;
    EXPECT_EQ(Check_Weld_Connection_Input(c.get(), list, 0, 0), 0);
    EXPECT_TRUE(Has(list.Text(), "Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp));
    EXPECT_DOUBLE_EQ(c->l_eff, 80);  // 2·(l − d)
  }
  // γM2 of 0 (or no partial factors at all) cannot divide: an input error.
  {
    Connection c(Weld_Fillet, 5, 200);
    c.factors.gamma_M2 = 0;
    EXPECT_EQ(Check_Weld_Connection_Input(c.get(), nullptr, 0, 0), 1);
    c->partial_factors = nullptr;
    EXPECT_EQ(Check_Weld_Connection_Input(c.get(), nullptr, 0, 0), 1);
  }
}

TEST(WeldThroatForces, HandValues) {
  // Two fillet welds, θ 90°, l_eff 200, t2 12, N_Ed 120 kN, V_p,Ed 40 kN: each weld takes
  // half; f_N = 60 000/200 = 300 N/mm, F(σ⊥) = F(τ⊥) = 300·cos 45° = 212.13, F(τ∥) =
  // 20 000/200 = 100 kN/m; F_w,Ed = √(2·212.13² + 100²) = 316.23 kN/m.
  {
    Connection c(Weld_Fillet, 5, 200);
    c->N_Ed = 120000;
    c->V_p_Ed = 40000;
    c->l_eff = 200;
    ASSERT_EQ(Calc_Weld_Resultant_Force(c.get(), nullptr, 0), 0);
    EXPECT_NEAR(c->F_sigma_s, 212132.03, 0.01);
    EXPECT_NEAR(c->F_tau_s, 212132.03, 0.01);
    EXPECT_NEAR(c->F_tau_p, 100000, 0.01);
    EXPECT_NEAR(c->F_w_Ed_res, 316227.77, 0.01);
    EXPECT_NEAR(c->sigma_w_Ed, 316.22777 / 5, 1e-6);
  }
  struct Case {
    const char* name;
    int kind, sides;
    double N_Ed, M_p_Ed, V_s_Ed, t2, a, l_eff, theta;
    double f_N;  // N/mm
    double F_sigma_s, F_tau_s;
  };
  const double c45 = std::cos(M_PI / 4);
  const Case cases[] = {
      // One weld, eccentric: ΔM = 30 000·12/2 = 180 000 N·mm, F_N = 30 000 + 180 000/6 =
      // 60 000 N, f_N = 60 000/150 = 400 N/mm.
      {"eccentric left", Weld_Fillet, 1, 30000, 0, 0, 12, 6, 150, 90, 400, 400 * c45, 400 * c45},
      // On the right with M_p 60 N·m: ΔM = 10 000·10/2 + 60 000 = 110 000, F_N = 10 000 +
      // 110 000/5 = 32 000, f_N = 320 N/mm.
      {"eccentric right", Weld_Fillet, 2, 10000, 60, 0, 10, 5, 100, 90, 320, 320 * c45, 320 * c45},
      // On the left the same moment takes all tension from the root: ΔM = 50 000 − 60 000 < 0,
      // dropped; F_N = 10 000, f_N = 100.
      {"no tension at the root", Weld_Fillet, 1, 10000, 60, 0, 10, 5, 100, 90, 100, 100 * c45, 100 * c45},
      // Two welds with V_s 20 kN over 100 mm: f_Vs = 100, f_N = 500 N/mm.
      {"two welds with V_s", Weld_Fillet, 0, 100000, 0, 20000, 10, 5, 100, 90, 500, (100 + 500) * c45, (500 - 100) * c45},
      // Parts in line: the angle counts as 90°, F(σ⊥) = f_N, F(τ⊥) = −f_Vs.
      {"in line", Weld_Butt, 0, 20000, 0, 10000, 10, 3, 100, 0, 100, 100, -50},
      // A slot weld carries no axial force.
      {"slot", Weld_Slot, 1, 30000, 0, 10000, 10, 5, 100, 90, 0, 100 * c45, -100 * c45},
  };
  for (const Case& k : cases) {
    Connection c(k.kind, k.a, 0, S235, 10, k.t2);
    c->options = Weld_Opt_Eccentricity;
    c->sides = k.sides;
    c->N_Ed = k.N_Ed;
    c->M_p_Ed = k.M_p_Ed;
    c->V_s_Ed = k.V_s_Ed;
    c->l_eff = k.l_eff;
    c->geometry.theta = k.theta;
    List_Capture list;
    ASSERT_EQ(Calc_Weld_Throat_Forces(c.get(), list, 2), 0) << k.name;
    EXPECT_NEAR(c->F_sigma_s, k.F_sigma_s * 1000, 0.01) << k.name;
    EXPECT_NEAR(c->F_tau_s, k.F_tau_s * 1000, 0.01) << k.name;
    if (k.f_N > 0) {
      EXPECT_TRUE(Has(list.Text(), Format_Static_Text("%.2lf kN/m\n", k.f_N))) << k.name << "\n" << list.Text();
    }
    EXPECT_EQ(Has(list.Text(), "kein Zug in der Nahtwurzel"), std::string(k.name) == "no tension at the root") << k.name;
  }
  // Eccentric moment line of the left weld: 180 000 N·mm = 0.18 kNm.
  {
    Connection c(Weld_Fillet, 6, 0, S235, 12, 12);
    c->options = Weld_Opt_Eccentricity;
    c->sides = 1;
    c->N_Ed = 30000;
    c->l_eff = 150;
    List_Capture list;
    Calc_Weld_Throat_Forces(c.get(), list, 2);
    EXPECT_TRUE(Has(list.Text(), "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - M╬\\p,Ed╬r = 0.18 kNm\n"_cp));
    EXPECT_TRUE(Has(list.Text(), "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 400.00 kN/m\n"_cp));
  }
  // No effective length: no forces, result 1.
  {
    Connection c(Weld_Fillet, 5, 0);
    c->N_Ed = 1000;
    c->F_sigma_s = 5;
    List_Capture list;
    EXPECT_EQ(Calc_Weld_Throat_Forces(c.get(), list, 1), 1);
    EXPECT_DOUBLE_EQ(c->F_sigma_s, 0);
    EXPECT_TRUE(Has(list.Text(), "Kräfte nicht ermittelbar"_cp));
  }
}

TEST(WeldResultantForce, GivenForcesAndStresses) {
  // Load kind 1 with no throat: the force cannot act, result 1.
  Connection none(Weld_Fillet, 0, 100);
  none->load_kind = Weld_Load_Weld_Forces;
  none->F_w_Ed = 5000;
  List_Capture list;
  EXPECT_EQ(Calc_Weld_Resultant_Force(none.get(), list, 1), 1);
  EXPECT_TRUE(Has(list.Text(), "Kraft nicht wirksam"));
  EXPECT_DOUBLE_EQ(none->F_w_Ed_res, 0);
  // No throat and no force: a stress of 0, not 0/0.
  none->F_w_Ed = 0;
  none->sigma_w_Ed = 7;
  EXPECT_EQ(Calc_Weld_Resultant_Force(none.get(), nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(none->sigma_w_Ed, 0);
  // Load kind 2: F_w,Ed = σ_w,Ed·a = 100·5 = 500 kN/m.
  Connection stress(Weld_Fillet, 5, 100);
  stress->load_kind = Weld_Load_Weld_Stresses;
  stress->sigma_w_Ed = 100;
  EXPECT_EQ(Calc_Weld_Resultant_Force(stress.get(), nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(stress->F_w_Ed_res, 500000);
  EXPECT_DOUBLE_EQ(stress->F_w_Ed, 500000);
}

TEST(WeldVerification, SimplifiedMethodUtilisation) {
  // Fillet a 4, S235: F_w,Rd = 207.846·4 = 831.38 kN/m.
  struct Case { double F_w_Ed_kN_m; double U; const char* printed; bool ok; };
  const Case cases[] = {
      {831.0, 831.0 / 831.384, "U╬\\╬r = 1.000  <", true},
      {832.0, 1.0, "U╬\\╬r = 1.000  ¾", true},  // 1.0007 counts as 1
      {833.0, 833.0 / 831.384, "U╬\\╬r = 1.002  >", false},
  };
  for (const Case& k : cases) {
    Connection c(Weld_Fillet, 4, 0);
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_w_Ed = k.F_w_Ed_kN_m * 1000;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 1, 0, ""), 0);
    EXPECT_NEAR(c->U_max, k.U, 1e-6) << k.F_w_Ed_kN_m;
    const std::string text = list.Text();
    EXPECT_TRUE(Has(text, Utf8_To_Cp850(k.printed) + "  1  " + (k.ok ? Get_Ok_Mark() : Get_Not_Ok_Mark())))
        << text;
    EXPECT_TRUE(Has(text, k.ok ? "Nachweis erbracht" : "Tragfähigkeit nicht gewährleistet !!"_cp)) << text;
  }
}

TEST(WeldVerification, DirectionalMethod) {
  // σ⊥ = τ⊥ = 100, τ∥ = 50 N/mm²: σ_1 = √(100² + 3·(100² + 50²)) = 217.94.
  // S235: f_1w,d = 360/(0.8·1.25) = 360 (U 0.605), f_2w,d = 0.9·360/1.25 = 259.2 (U 0.386).
  // S355: f_1w,d = 490/(0.9·1.25) = 435.56 (U 0.500), f_2w,d = 0.9·490/1.25 = 352.8 (U 0.283).
  struct Case { int grade; double f1, f2, U1, U2; };
  const Case cases[] = {{S235, 360, 259.2, 0.60540, 0.38580}, {S355, 435.5556, 352.8, 0.50038, 0.28345}};
  for (const Case& k : cases) {
    Connection c(Weld_Fillet, 5, 200, k.grade);
    c->options = Weld_Opt_Directional;
    c->load_kind = Weld_Load_Weld_Stresses;
    c->sigma_s = c->tau_s = 100;
    c->tau_p = 50;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 2, 0, ""), 0);
    EXPECT_NEAR(c->sigma_1_w_Ed, 217.9449, 0.0001);
    EXPECT_NEAR(c->sigma_2_w_Ed, 100, 1e-9);
    EXPECT_NEAR(c->f1w_d, k.f1, 0.0001);
    EXPECT_NEAR(c->f2w_d, k.f2, 0.0001);
    EXPECT_NEAR(c->U_max, k.U1, 0.00001);
    const std::string text = list.Text();
    EXPECT_TRUE(Has(text, Format_Static_Text("U╬\\╬r = %.3lf"_cp, k.U2))) << text;
    EXPECT_TRUE(Has(text, "Bedingung 2:")) << text;
  }
  // Without σ⊥ condition 2 is skipped.
  Connection c(Weld_Fillet, 5, 200);
  c->options = Weld_Opt_Directional;
  c->load_kind = Weld_Load_Weld_Stresses;
  c->tau_p = 50;
  List_Capture list;
  EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 2, 0, ""), 0);
  EXPECT_FALSE(Has(list.Text(), "Bedingung 2"));
  EXPECT_NEAR(c->U_max, std::sqrt(3.0) * 50 / 360, 1e-9);
}

TEST(WeldVerification, TwoWeldsAtTheirTwoAngles) {
  Connection c(Weld_Fillet, 5, 200);
  c->geometry.theta = 60;
  c->N_Ed = 100000;
  List_Capture list;
  EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 1, 0, ""), 0);
  const std::string text = list.Text();
  const std::size_t first = text.find("Schweißnahtwinkel ┌ = 60.0°:"_cp);
  const std::size_t second = text.find("Schweißnahtwinkel ┌ = 120.0°:"_cp);
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  EXPECT_DOUBLE_EQ(c->geometry.theta, 60);
  // Each weld takes 50 kN over 200 mm: f_N = 250 N/mm. At 60° (φ 30°) and at 120° (φ 60°)
  // the resultant is f_N itself: U = 250/(207.846·5) = 0.2406 for both.
  EXPECT_NEAR(c->U_max, 250 / (207.8461 * 5), 0.0001);
}

TEST(WeldVerification, PartialButtWeldsOnBothSidesAtAnAngle) {
  // θ 60°: the welds are verified at 180° − θ first, then at θ; a 4 on 20 mm plates stays
  // below its limit ((20/sin 60° − 4.62)/2 = 9.24 mm). Forces per length: U = 500/(207.846·4)
  // = 0.601 for both.
  Connection c(Weld_Butt, 4, 100, S235, 20, 20);
  c->geometry.theta = 60;
  c->load_kind = Weld_Load_Weld_Forces;
  c->F_w_Ed = 500000;
  List_Capture list;
  EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 1, 0, ""), 0);
  const std::string text = list.Text();
  const std::size_t first = text.find("Schweißnahtwinkel ┌ = 120.0°:"_cp);
  const std::size_t second = text.find("Schweißnahtwinkel ┌ = 60.0°:"_cp);
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  EXPECT_NEAR(c->U_max, 500 / (207.8461 * 4), 0.0001);
  EXPECT_DOUBLE_EQ(c->geometry.theta, 60);
}

TEST(WeldVerification, ButtAndPlugWelds) {
  // A partial-penetration butt weld on both sides with a = t2/2 counts as welded through:
  // one weld of a = 20: F_w,Rd = 207.846·20 = 4156.92 kN/m.
  {
    Connection c(Weld_Butt, 10, 100, S235, 20, 20);
    c->options = Weld_Opt_No_Detailing;  // a = 10 is above the detailing limit (20 − 4)/2
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_w_Ed = 2000000;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 2, 0, ""), 0);
    EXPECT_NEAR(c->F_w_Rd * 0.001, 4156.92, 0.005);
    EXPECT_NEAR(c->U_max, 2000 / 4156.922, 1e-5);
    EXPECT_TRUE(Has(list.Text(), "Die Naht ist durchgeschweißt (a = 20.0 mm)"_cp)) << list.Text();
    EXPECT_DOUBLE_EQ(c->geometry.a, 10);
    EXPECT_EQ(c->sides, 0);
  }
  // Welded through with forces given per length in the weld: checked with F_w,Ed (12 mm
  // plate 2: F_w,Rd = 207.846·12 = 2494.15 kN/m, U = 3000/2494.15 = 1.203).
  {
    Connection c(Weld_Butt, 0, 100, S235, 12, 12);
    c->geometry.full_penetration = 1;
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_w_Ed = 3000000;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 1, 0, ""), 0);
    EXPECT_NEAR(c->U_max, 3000 / 2494.153, 1e-5);
    EXPECT_TRUE(Has(list.Text(), "Tragfähigkeit nicht gewährleistet"_cp));
  }
  // Plug weld d 24, l 64 in 12 mm S235: A_w = (24π/4 + 40)·24 = 1412.39 mm², F_w,Rd =
  // 1412.39·207.846/(24π + 80) = 1889.08 kN/m.
  {
    Connection c(Weld_Plug, 12, 0, S235, 12, 12);
    c->geometry.d = 24;
    c->geometry.l = 64;
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_w_Ed = 944540;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 1, 0, ""), 0);
    EXPECT_NEAR(c->A_w, 1412.389, 0.001);
    EXPECT_NEAR(c->F_w_Rd * 0.001, 1889.08, 0.005);
    EXPECT_NEAR(c->U_max, 944.54 / 1889.08, 1e-5);
    EXPECT_TRUE(Has(list.Text(), "A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 14.12 cm²\n"_cp)) << list.Text();
  }
}

TEST(WeldVerification, FillerPlateRule) {
  // a_erf = a·U_max, at least 3 mm; leg a_1 = a_erf/cos 45°. A filler at least a_1 thick takes
  // separate welds; a thinner one asks a_erf = (a_1 + t_p)·cos 45°.
  struct Case { double a, t_p, U; int result; bool separate; double a_erf; };
  const Case cases[] = {
      {5, 5, 0.5, 0, true, 3.0},                                // 2.5 → 3, a_1 4.24 ≤ 5
      {5, 2, 0.5, 0, false, (3 / std::cos(M_PI / 4) + 2) * std::cos(M_PI / 4)},  // 4.41 ≤ 5
      {4, 2, 0.625, 1, false, (3 / std::cos(M_PI / 4) + 2) * std::cos(M_PI / 4)},  // 4.41 > 4
  };
  for (const Case& k : cases) {
    Connection c(Weld_Fillet, k.a, 0);
    c->filler_plate = 1;
    c->t_p = k.t_p;
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_w_Ed = k.U * 207.84609690826528 * k.a * 1000;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 2, 0, ""), k.result) << k.a << " " << k.t_p;
    const std::string text = list.Text();
    EXPECT_NEAR(c->U_max, k.U, 1e-9);
    EXPECT_EQ(Has(text, "mittels separater Schweißnähte"_cp), k.separate) << text;
    EXPECT_TRUE(Has(text, Format_Static_Text("a╬\\erf╬r = %.1lf mm  %s"_cp, k.a_erf, k.result ? Get_Not_Ok_Mark() : Get_Ok_Mark())))
        << text;
    EXPECT_EQ(Has(text, "Tragfähigkeit nicht gewährleistet !!"_cp), k.result == 1) << text;
  }
}

TEST(WeldVerification, FailuresAreNeverReportedAsSuccess) {
  // Invalid input: result 1, U_max −1, the verdict says not verified.
  {
    Connection c(Weld_Fillet, 5, 200, S235, 3, 10);
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 1, 0, ""), 1);
    EXPECT_DOUBLE_EQ(c->U_max, -1);
    EXPECT_TRUE(Has(list.Text(), "Tragfähigkeit nicht gewährleistet !!"_cp));
  }
  // No resistance against a force (γM2 0, input check skipped): the check fails.
  {
    Connection c(Weld_Fillet, 5, 200);
    c.factors.gamma_M2 = 0;
    c->skip_input_check = 1;
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_w_Ed = 1000;
    List_Capture list;
    Verify_Weld_Connection(c.get(), list, 1, 0, "");
    EXPECT_TRUE(c->state & Weld_State_Failed);
    EXPECT_TRUE(Has(list.Text(), "Nachweis wird nicht geführt"_cp));
    EXPECT_TRUE(Has(list.Text(), "Tragfähigkeit nicht gewährleistet !!"_cp));
  }
  // The directional method with a throat of 0 against forces: not determinable.
  {
    Connection c(Weld_Fillet, 0, 200);
    c->options = Weld_Opt_Directional | Weld_Opt_No_Detailing;
    c->load_kind = Weld_Load_Weld_Forces;
    c->F_tau_p = 1000;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), nullptr, 0, 0, ""), 1);
    EXPECT_DOUBLE_EQ(c->U_max, -1);
  }
  // Only the strengths (no verification): f_vw,d line, result 0.
  {
    Connection c(Weld_Fillet, 5, 200);
    c->verify = 0;
    List_Capture list;
    EXPECT_EQ(Verify_Weld_Connection(c.get(), list, 0, 0, ""), 0);
    EXPECT_EQ(list.Text(), "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = 1039.23 kN/m\n"_cp);
  }
}

TEST(WeldPrintout, Descriptions) {
  struct Case { int kind, full_penetration, sides; double a, e, l_w, theta; int mode; const char* text; };
  const Case cases[] = {
      {Weld_Fillet, 0, 0, 5, 0, 200, 90, 0,
       "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt)\n"},
      {Weld_Fillet, 0, 0, 5, 0, 200, 60, 0,
       "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt),\n"
       "Öffnungswinkel ┌ = 60° / 120°\n"},
      // a' = 5 − 2·cos 45° = 3.6 mm.
      {Weld_Fillet, 0, 1, 5, 2, 0, 90, 0,
       "Kehlnaht, einseitig, wirks. Nahtdicke a = 5.0 mm\nEinbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.6 mm\n"},
      // a' = 5 − 2·cos 30° = 3.3 mm, a'' = 5 − 2·cos 60° = 4.0 mm.
      {Weld_Fillet, 0, 0, 5, 2, 0, 60, 3,
       "Kehlnaht, wirks. Nahtdicke a = 5.0 mm, Öffnungswinkel ┌ = 60°\n"
       "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.3 mm (links),  a'' = 4.0 mm (rechts)\n"},
      {Weld_Butt, 1, 0, 0, 0, 150, 90, 0, "Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 150.0 mm\n"},
      {Weld_Butt, 0, 1, 4, 0, 0, 0, 2, "Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 4.0 mm, Stoß\n"},
      {Weld_Fillet, 0, 0, 5, 0, 100, 90, 1, "Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)\n"},
  };
  for (const Case& k : cases) {
    Weld_Geometry_Rec w;
    Init_Weld_Geometry_Rec(&w);
    w.kind = k.kind;
    w.full_penetration = k.full_penetration;
    w.a = k.a;
    w.e = k.e;
    w.l_w = k.l_w;
    w.theta = k.theta;
    w.full_length = 1;
    List_Capture list;
    Print_Weld_Description(&w, k.sides, 0, list, k.mode);
    EXPECT_EQ(list.Text(), Utf8_To_Cp850(k.text));
  }
  // The filter of the input printouts.
  Weld_Geometry_Rec butt, plug;
  Init_Weld_Geometry_Rec(&butt);
  butt.kind = Weld_Butt;
  Init_Weld_Geometry_Rec(&plug);
  plug.kind = Weld_Plug;
  plug.a = 12;
  plug.d = 24;
  List_Capture filtered;
  Print_Weld_Type_Description(&butt, 0, 0, filtered, 1);
  Print_Weld_Type_Description(&plug, 0, 0, filtered, 2);
  EXPECT_EQ(filtered.Text(), "");
  Print_Weld_Type_Description(&plug, 0, 0, filtered, 0);
  EXPECT_EQ(filtered.Text(), "Lochschweißung, Lochdurchmesser d = 24.0 mm, Dicke der Lochschweißung a = 12.0 mm\n"_cp);
}

TEST(WeldPrintout, ConnectionInput) {
  // A plug weld: one plate, no method line.
  Connection plug(Weld_Plug, 12, 0);
  plug->geometry.d = 24;
  plug->geometry.l = 24;
  plug->load_kind = Weld_Load_Forces;
  plug->V_p_Ed = 20000;
  List_Capture list;
  Print_Weld_Connection_Input(plug.get(), list, 1);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "╬HAnschlussblech\n"_cp)) << text;
  EXPECT_FALSE(Has(text, "Verfahren")) << text;
  EXPECT_TRUE(Has(text, "Querkraft parallel zur Nahtachse  V╬\\p,Ed╬r = 20.00 kN\n"_cp)) << text;

  // A fillet weld with a filler plate: no penetration line, the filler's thickness; forces in
  // the weld as total force over l_eff = 200 − 2·5 = 190 mm: 100 kN/m · 0.19 m = 19.00 kN.
  Connection fillet(Weld_Fillet, 5, 200);
  fillet->geometry.full_length = 0;
  fillet->geometry.e = 2;
  fillet->filler_plate = 1;
  fillet->t_p = 4;
  fillet->load_kind = Weld_Load_Weld_Forces;
  fillet->F_w_Ed = 100000;
  List_Capture list2;
  Print_Weld_Connection_Input(fillet.get(), list2, 1);
  const std::string text2 = list2.Text();
  EXPECT_FALSE(Has(text2, "Einbrandtiefe")) << text2;
  EXPECT_TRUE(Has(text2, "Futterblech mit Dicke t╬\\p╬r = 4.0 mm\n"_cp)) << text2;
  EXPECT_TRUE(Has(text2, "vereinfachtes Verfahren\n")) << text2;
  EXPECT_TRUE(Has(text2, "Bemessungskraft in der Schweißnaht (je Naht)  F╬\\w,Ed╬r = 19.00 kN\n"_cp)) << text2;

  // One weld with internal forces: the eccentricity note names its side.
  Connection one(Weld_Fillet, 6, 150);
  one->sides = 2;
  one->options = Weld_Opt_Eccentricity | Weld_Opt_Directional;
  one->N_Ed = 30000;
  one->M_p_Ed = -2500;
  List_Capture list3;
  Print_Weld_Connection_Input(one.get(), list3, 1);
  const std::string text3 = list3.Text();
  EXPECT_TRUE(Has(text3, "richtungsbezogenes Verfahren\nBemessungsschnittgrößen im Anschlussblech 2\n"
                         "Normalkraft  N╬\\Ed╬r = 30.00 kN\nBiegemoment parallel zur Nahtachse  M╬\\p,Ed╬r = -2.50 kNm\n"
                         "einseitige Schweißnaht (rechts), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp))
      << text3;
}

}  // namespace

namespace {

struct Golden_Case {
  const char* name;
  void (*make)(Connection& c);
  int result;
  double U_max;  // worked by hand, see each maker
};

// Two fillet welds a 5 of S235, l_w 200 over the full length, N_Ed 120 kN, V_p,Ed 40 kN:
// F_w,Ed = 316.23 kN/m (see WeldThroatForces), F_w,Rd = 207.846·5 = 1039.23 kN/m, U 0.304.
void Two_Fillets(Connection& c) {
  c->N_Ed = 120000;
  c->V_p_Ed = 40000;
}
// The same by the directional method: σ⊥ = τ⊥ = 212.13/5 = 42.43, τ∥ = 100/5 = 20 N/mm²;
// σ_1 = √(42.43² + 3·(42.43² + 20²)) = √8400 = 91.65 ≤ 360, U 0.255.
void Two_Fillets_Directional(Connection& c) {
  Two_Fillets(c);
  c->options = Weld_Opt_Directional;
}
// A butt weld welded through, plate 2 of 12 mm, N_Ed 300 kN over 200 mm: f_N = 1500 N/mm,
// σ⊥ = 1500/12 = 125 N/mm² against f_2w,d = 259.2 (U 0.482) and σ_1 = 125 against 360 (0.347).
void Butt_Through(Connection& c) {
  c->geometry.kind = Weld_Butt;
  c->geometry.full_penetration = 1;
  c->geometry.a = 0;
  c->options = Weld_Opt_Directional;
  c->N_Ed = 300000;
}
// A plug weld d 24, l 64 in 12 mm, V_p,Ed 50 kN over l_eff = 64: 781.25 kN/m against
// F_w,Rd = 1889.08 kN/m, U 0.414.
void Plug(Connection& c) {
  c->geometry.kind = Weld_Plug;
  c->geometry.a = 12;
  c->geometry.d = 24;
  c->geometry.l = 64;
  c->geometry.l_w = 0;
  c->V_p_Ed = 50000;
}
// A fillet weld a 4 with a filler plate of 2 mm at U 0.625: a_erf = 4.41 > 4, not verified.
void Filler(Connection& c) {
  c->geometry.a = 4;
  c->geometry.l_w = 0;
  c->filler_plate = 1;
  c->t_p = 2;
  c->load_kind = Weld_Load_Weld_Forces;
  c->F_w_Ed = 0.625 * 207.84609690826528 * 4 * 1000;
}

std::string Golden_Path(const std::string& name) {
  return std::string(JX_SOURCE_DIR) + "/tests/elements/golden/weld_" + name + ".txt";
}

TEST(WeldVerification, GoldenLists) {
  const Golden_Case cases[] = {
      {"simplified", Two_Fillets, 0, 316.2278 / 1039.2305},
      {"directional", Two_Fillets_Directional, 0, std::sqrt(4 * 1800.0 + 3 * 400.0) / 360},
      {"butt", Butt_Through, 0, 125 / 259.2},
      {"plug", Plug, 0, 781.25 / 1889.0798},
      {"filler", Filler, 1, 0.625},
  };
  const bool write = std::getenv("JX_WRITE_GOLDEN") != nullptr;
  for (const Golden_Case& k : cases) {
    for (int detail = 0; detail <= 2; ++detail) {
      const std::string name = std::string(k.name) + "_" + std::to_string(detail);
      Connection c(Weld_Fillet, 5, 200);
      k.make(c);
      List_Capture list;
      const double indent = Get_List_Left_Indent();
      EXPECT_EQ(Verify_Weld_Connection(c.get(), list, detail, 0, ""), k.result) << name;
      EXPECT_NEAR(c->U_max, k.U_max, 0.00005) << name;
      EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), indent) << name;
      const std::string text = list.Text();
      if (write) std::ofstream(Golden_Path(name), std::ios::binary) << text;
      EXPECT_EQ(text, File_Text(Golden_Path(name))) << name;
    }
  }
}

}  // namespace
