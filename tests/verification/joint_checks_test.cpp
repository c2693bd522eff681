#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_method/component_result_transfer.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "list/list_stream.h"
#include "verification/joint_resistance_checks.h"
#include "verification/local_design_forces.h"
#include "verification/partial_forces_check.h"
#include "verification/partial_forces_resistances.h"
#include "verification/side_verifications.h"
#include "list_capture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

std::string Check_Tail(double u) {
  return std::string("  ") + Relation_Symbol_Le(static_cast<float>(u), 1.0) + "  1  " +
         (u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

// IPE 300, S235, welded: A = 2·150·10.7 + (300 - 2·10.7)·7.1 + (4 - π)·15² = 5381.2 mm²,
// z_bu = 300/2 - 10.7/2 = 144.65 mm; N_pl,Rd = 5381.2·235/1.0 = 1264.58 kN, 5 % = 63.23 kN.
Joint_Check_Input_Rec Welded_IPE_300() {
  Joint_Check_Input_Rec in{};
  in.kind = Joint_Kind_Beam_To_Column;
  in.connection_kind = Connection_Welded;
  in.component_method = 1;
  in.include_shear = 1;
  in.gamma_M0 = 1.0;
  in.A = 5381.2;
  in.f_y = 235.0;
  in.z_bu = 144.65;
  return in;
}

Joint_Side_Result_Rec Side(double N_kN, double M_kNm, double V_kN) {
  Joint_Side_Result_Rec b{};
  b.connection_forces[0] = N_kN * 1e3;
  b.connection_forces[1] = M_kNm * 1e6;
  b.connection_forces[2] = V_kN * 1e3;
  b.m_j_rd = 200e6;
  b.n_j_c_rd = 1000e3;
  b.n_j_t_rd = 800e3;
  return b;
}

// M_j,Rd 200 kNm, N_j,c,Rd 1000 kN, M_d 150 kNm (hand values):
// N_d 50 kN < 63.23 kN: M_Ed = 150 - 50·0.14465 = 142.77 kNm, U = 142.77/200 = 0.714;
// N_d 100 kN > 5 %: U = 100/1000 + 150/200 = 0.100 + 0.750 = 0.850;
// M_j,Rd 0: no resistance, U_m = -1 and the failure bit.
TEST(JointChecks, BendingAndAxialInteraction) {
  {
    Joint_Check_Input_Rec in = Welded_IPE_300();
    Joint_Side_Result_Rec b = Side(50, 150, 0);
    double combination = 0.0;
    uint32_t bits = 9;
    const std::string list =
        Captured_List([&](FILE* f) { bits = Check_Joint_Side_Resistance(&in, &b, &combination, f, 1); });
    EXPECT_EQ(bits, 0u);
    EXPECT_NEAR(b.u_m, (150e6 - 50e3 * 144.65) / 200e6, 1e-9);
    EXPECT_NEAR(b.u_m, 0.714, 0.0005);
    EXPECT_TRUE(Has(list, "M╬\\Ed╬r/M╬\\j,Rd╬r = 0.714"_cp + Check_Tail(0.714))) << list;
    EXPECT_TRUE(Has(list, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r╬/.╬rz╬\\bu╬r = 142.77 kNm,  z╬\\bu╬r = 144.7 mm"_cp)) << list;
    EXPECT_DOUBLE_EQ(b.utilisation, b.u_m);
    EXPECT_DOUBLE_EQ(combination, b.u_m);
  }
  {
    Joint_Check_Input_Rec in = Welded_IPE_300();
    Joint_Side_Result_Rec b = Side(100, 150, 0);
    double combination = 0.0;
    const std::string list = Captured_List([&](FILE* f) { Check_Joint_Side_Resistance(&in, &b, &combination, f, 1); });
    EXPECT_NEAR(b.u_m, 0.85, 1e-9);
    EXPECT_TRUE(Has(list, "N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = 0.100 + 0.750 = 0.850"_cp + Check_Tail(0.85)))
        << list;
  }
  {
    Joint_Check_Input_Rec in = Welded_IPE_300();
    Joint_Side_Result_Rec b = Side(50, 150, 0);
    b.m_j_rd = 0.0;
    double combination = 0.4;
    uint32_t bits = 0;
    const std::string list =
        Captured_List([&](FILE* f) { bits = Check_Joint_Side_Resistance(&in, &b, &combination, f, 1); });
    EXPECT_EQ(bits, Joint_Check_Failed_Bit);
    EXPECT_EQ(b.u_m, -1.0);
    EXPECT_EQ(b.utilisation, -1.0);
    EXPECT_EQ(combination, -1.0);
    EXPECT_TRUE(Has(list, "Tragfähigkeit nicht vorhanden"_cp)) << list;
  }
}

// The rounding rule: 200.1/200 = 1.0005 is stored as 1.000 (ok), 200.4/200 = 1.002 stays and
// is not ok. Tension without N_j,t,Rd and a welded beam splice.
TEST(JointChecks, RoundingGatesAndMissingResistances) {
  struct Case {
    double M_kNm;
    double expected;
    bool ok;
  } cases[] = {{200.1, 1.0, true}, {200.4, 1.002, false}};
  for (const Case& c : cases) {
    Joint_Check_Input_Rec in = Welded_IPE_300();
    Joint_Side_Result_Rec b = Side(0, c.M_kNm, 0);
    const std::string list = Captured_List([&](FILE* f) { Check_Joint_Side_Resistance(&in, &b, nullptr, f, 1); });
    EXPECT_NEAR(b.u_m, c.expected, 1e-9) << c.M_kNm;
    EXPECT_TRUE(Has(list, std::string(c.ok ? Get_Ok_Mark() : Get_Not_Ok_Mark()))) << list;
  }
  Joint_Check_Input_Rec in = Welded_IPE_300();
  Joint_Side_Result_Rec b = Side(-50, 0, 0);
  b.n_j_t_rd = 0.0;
  EXPECT_EQ(Check_Joint_Side_Resistance(&in, &b, nullptr, nullptr, 0), Joint_Check_Failed_Bit);
  EXPECT_EQ(b.u_m, -1.0);
  // No joint check for a welded beam splice, nor with calculation scope 2.
  for (int scope_case = 0; scope_case < 2; ++scope_case) {
    Joint_Check_Input_Rec gated = Welded_IPE_300();
    if (scope_case == 0) gated.kind = Joint_Kind_Beam_Splice;
    else gated.component_scope = 2;
    Joint_Side_Result_Rec g = Side(0, 150, 0);
    g.m_j_rd = 0.0;
    EXPECT_EQ(Check_Joint_Side_Resistance(&gated, &g, nullptr, nullptr, 0), 0u);
    EXPECT_EQ(g.u_m, 0.0);
  }
}

// End plate, 4 rows, the last 2 carry shear, F_v,Rd,i 196 kN, F_tr,Rd 200/150/100/0 kN,
// ΣF_t,Rd 352.8 kN, V_d 250 kN, V_j,Rd = 2·196 = 392 kN. Hand values:
// M_d 160 kNm → U_m 0.8 < 0.9: f_v = 1 - 0.8·100/(1.4·352.8) = 0.838, F_vr,Rd 164.3 and
// 196.0 kN, V_j,Rd = 360.3 kN, U_v = 250/360.3 = 0.694;
// M_d 190 kNm → U_m 0.95: unreduced, U_v = 250/392 = 0.638.
TEST(JointChecks, BoltShearReducedForTension) {
  for (double M : {160.0, 190.0}) {
    Joint_Check_Input_Rec in = Welded_IPE_300();
    in.connection_kind = Connection_End_Plate;
    in.n_rows = 4;
    Joint_Side_Result_Rec b = Side(0, M, 250);
    b.model_rows = 2;
    const double f_tr[4] = {200e3, 150e3, 100e3, 0.0};
    for (int i = 0; i < 4; ++i) {
      b.f_v_rd[i] = 196e3;
      b.f_tr_rd[i] = f_tr[i];
    }
    b.gk10.F_t_Rd_row_bolts = 352.8e3;
    b.shear_resistance = 392e3;
    const std::string list = Captured_List([&](FILE* f) { Check_Joint_Side_Resistance(&in, &b, nullptr, f, 2); });
    if (M == 160.0) {
      const double f_v = 1.0 - 0.8 * 100.0 / (1.4 * 352.8);
      EXPECT_NEAR(f_v, 0.838, 0.0005);
      EXPECT_NEAR(b.f_vr_rd[2], f_v * 196e3, 1e-6);
      EXPECT_NEAR(b.f_vr_rd[3], 196e3, 1e-9);
      EXPECT_NEAR(b.shear_resistance * 1e-3, 360.3, 0.05);
      EXPECT_NEAR(b.u_v, 250.0 / 360.25, 0.0005);
      EXPECT_TRUE(Has(list, "Reihe 3: ╬tF╬\\vr,Rd╬r = f╬\\v╬r ╬/.╬r 196.0 kN = 164.3 kN"_cp)) << list;
      EXPECT_TRUE(Has(list, "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 360.3 kN"_cp)) << list;
      EXPECT_TRUE(Has(list, "V╬\\Ed╬r/V╬\\j,Rd╬r = 0.694"_cp)) << list;
    } else {
      EXPECT_NEAR(b.u_m, 0.95, 1e-9);
      EXPECT_NEAR(b.u_v, 250.0 / 392.0, 1e-9);
      EXPECT_EQ(b.shear_resistance, 392e3);
      EXPECT_FALSE(Has(list, "Reihe 3"));
    }
  }
  // A bolted side under shear without any bolt shear resistance is not verified.
  Joint_Check_Input_Rec in = Welded_IPE_300();
  in.connection_kind = Connection_End_Plate;
  Joint_Side_Result_Rec b = Side(0, 100, 50);
  EXPECT_EQ(Check_Joint_Side_Resistance(&in, &b, nullptr, nullptr, 0), Joint_Check_Failed_Bit);
  EXPECT_EQ(b.u_v, -1.0);
  EXPECT_EQ(b.utilisation, -1.0);
}

// The shear checks: V_pl,Rd 300 kN under V_Ed 150 kN gives 0.5; flange cleats
// N_b = max(N_b,t, N_b,c) = 120 kN over V_j,b,Rd 240 kN gives 0.5; an end plate leaves U_v2 at 0.
TEST(JointChecks, ShearChecksOfWebAndCleats) {
  Joint_Check_Input_Rec in = Welded_IPE_300();
  in.connection_kind = Connection_Flange_Cleats;
  Joint_Side_Result_Rec b = Side(0, 50, 150);
  b.flange_force_t = 100e3;
  b.flange_force_c = 120e3;
  b.v_j_b_rd = 240e3;
  b.v_pl_rd = 300e3;
  b.shear_resistance = 600e3;
  Check_Joint_Side_Resistance(&in, &b, nullptr, nullptr, 0);
  EXPECT_NEAR(b.u_v2, 0.5, 1e-12);
  EXPECT_NEAR(b.u_pl, 0.5, 1e-12);
  EXPECT_NEAR(b.u_v, 0.25, 1e-12);
  in.connection_kind = Connection_End_Plate;
  Joint_Side_Result_Rec e = b;
  e.u_v2 = 0.0;
  Check_Joint_Side_Resistance(&in, &e, nullptr, nullptr, 0);
  EXPECT_EQ(e.u_v2, 0.0);
}

// Welded 400 × 200 × 12 × 8, one-sided: z = 400 - 12 = 388 mm; M_d 200 kNm, V_c1 40 kN:
// V_c,w,Ed = 200e6/388 + (0 - 40e3)/2 = 495.46 kN. A beam splice gives 0.
TEST(LocalDesignForces, ColumnWebShear) {
  Joint_Geometry_Rec g{};
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  g.sides[0].connection_kind = Connection_Welded;
  Load_Case_Result_Rec r{};
  Steel_Profile_Rec& p = r.side[0].beam_member.profile;
  p.h = 400.0;
  p.t_fo = p.t_fu = 12.0;
  p.b_fo = p.b_fu = 200.0;
  p.t_w = 8.0;
  p.z_s = 200.0;
  r.side[0].connection_forces[1] = 200e6;
  r.side[0].column_forces[2] = 40e3;
  double V = 0.0;
  const std::string list = Captured_List([&](FILE* f) { V = Calc_Column_Web_Shear_Force(&g, 0, &r, f, 1); });
  EXPECT_NEAR(V * 1e-3, 200e3 / 388.0 - 20.0, 1e-9);
  EXPECT_TRUE(Has(list, "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 495.46 kN,  z = 388.0 mm"_cp)) << list;
  g.kind = Joint_Kind_Beam_Splice;
  EXPECT_EQ(Calc_Column_Web_Shear_Force(&g, 0, &r, nullptr, 0), 0.0);
  // Component 11 of an end plate with three shear rows takes |V_d|/3; without shear rows 0.
  g.kind = Joint_Kind_Beam_To_Column;
  g.sides[0].connection_kind = Connection_End_Plate;
  r.side[0].connection_forces[2] = -90e3;
  r.side[0].model_rows = 3;
  std::string text;
  text = Captured_List([&](FILE* f) { V = Calc_Component_Design_Force(11, 0, &g, 0, &r, f, 2); });
  EXPECT_NEAR(V, 30e3, 1e-9);
  EXPECT_TRUE(Has(text, "F╬\\Ed╬r = |V╬\\d╬r|/3 = 30.00 kN"_cp)) << text;
  r.side[0].model_rows = 0;
  EXPECT_EQ(Calc_Component_Design_Force(11, 0, &g, 0, &r, nullptr, 0), 0.0);
}

// The side's verifications with every option off: the summary of the block as it stands.
struct Side_Fixture {
  Joint_Rec joint{};
  Load_Case_Result_Rec result{};
  Side_Fixture() {
    Init_New_Joint_Record(&joint);
    joint.use_component_method = 0;
    joint.use_partial_forces_method = 0;
    joint.weld_verification = 0;
    joint.stiffener_check = joint.elastic_shear_panel_check = joint.plate_buckling = 0;
    joint.rotational_stiffness = 0;
    joint.nonempty_load_cases = 1;
    joint.geometry.sides[0].n_separation_layers = 0;
  }
  ~Side_Fixture() { Free_Joint_Record(&joint); }
};

TEST(SideVerifications, SummaryOfTheSide) {
  {
    // No loaded combination: only the heading and the warning, the record untouched.
    Side_Fixture f;
    f.joint.nonempty_load_cases = 0;
    f.result.side[0].utilisation = 0.5;
    int rc = 9;
    const std::string list = Captured_List([&](FILE* s) { rc = Verify_Load_Case_Side(&f.joint, 0, &f.result, 0, nullptr, s, 1, 0); });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(Has(list, "keine Belastung vorhanden  ê  Nachweise werden nicht geführt"_cp));
    EXPECT_FALSE(Has(list, "Nachweisergebnis"));
    EXPECT_EQ(f.result.utilisation, 0.0);
  }
  {
    // 1.0011 (not rounded here: the rounding belongs to each check) is not ok and names the check.
    Side_Fixture f;
    f.result.side[0].u_m = 1.0011;
    f.result.side[0].utilisation = 1.0011;
    const std::string list = Captured_List([&](FILE* s) { Verify_Load_Case_Side(&f.joint, 0, &f.result, 0, nullptr, s, 1, 0); });
    EXPECT_TRUE(Has(list, "Maximale Ausnutzung: max U = 1.001" + Check_Tail(1.0011))) << list;
    EXPECT_TRUE(Has(list, "Versagen beim Nachweis für Biegung: U = 1.001"_cp)) << list;
    EXPECT_DOUBLE_EQ(f.result.utilisation, 1.0011);
  }
  {
    // Exactly 1.000 is ok and names nothing.
    Side_Fixture f;
    f.result.side[0].u_m = 1.0;
    f.result.side[0].utilisation = 1.0;
    const std::string list = Captured_List([&](FILE* s) { Verify_Load_Case_Side(&f.joint, 0, &f.result, 0, nullptr, s, 0, 0); });
    EXPECT_TRUE(Has(list, "Maximale Ausnutzung: max U = 1.000" + Check_Tail(1.0))) << list;
    EXPECT_FALSE(Has(list, "Versagen"));
  }
  {
    // A cut section that could not be computed: the calculation error and its reason only (the
    // column without stiffeners gives the shear panel no edges: that check fails too).
    Side_Fixture f;
    f.joint.elastic_shear_panel_check = 1;
    f.result.side[0].u_sigma_beam = -1.0;
    f.result.side[0].utilisation = -1.0;
    uint32_t bits = 0;
    int rc = 0;
    const std::string list =
        Captured_List([&](FILE* s) { rc = Verify_Load_Case_Side(&f.joint, 0, &f.result, 0, nullptr, s, 1, 0, &bits); });
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(bits, Side_Failed_Shear_Panel);
    EXPECT_TRUE(Has(list, "Fehler beim Querschnittsnachweis"_cp)) << list;
    EXPECT_FALSE(Has(list, "Fehler bei Berechnung des Schubfelds"_cp)) << list;
    EXPECT_EQ(f.result.utilisation, -1.0);
  }
  {
    // The weld option with every throat below 0.1 mm: a beam on its end plate (or welded) is not
    // connected, its weld check fails with its line; a beam on splice plates needs no welds of
    // its own and gets no weld heading.
    for (int kind : {Connection_End_Plate, Connection_Welded, Connection_Splice_Plates}) {
      Side_Fixture f;
      f.joint.weld_verification = 1;
      f.joint.geometry.sides[0].connection_kind = kind;
      for (auto& w : f.result.side[0].model_welds) w.a = 0.05;
      uint32_t bits = 0;
      int rc = 0;
      const std::string list =
          Captured_List([&](FILE* s) { rc = Verify_Load_Case_Side(&f.joint, 0, &f.result, 0, nullptr, s, 1, 0, &bits); });
      const bool needs_welds = kind != Connection_Splice_Plates;
      EXPECT_EQ(Has(list, "Nachweis der Schweißnähte"_cp), needs_welds) << kind << list;
      EXPECT_EQ(Has(list, "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar"_cp), needs_welds) << kind << list;
      EXPECT_EQ(Has(list, "Fehler bei Berechnung der Schweißnähte"_cp), needs_welds) << kind << list;
      EXPECT_EQ(bits, needs_welds ? Side_Failed_Welds : 0u) << kind;
      EXPECT_EQ(rc, needs_welds ? 1 : 0) << kind;
      EXPECT_EQ(f.result.utilisation, needs_welds ? -1.0 : 0.0) << kind;
    }
  }
}

// The side's result block: a check that fails by its load shows that load, even where a part
// of it, or another check, could not be computed; a check that found no U keeps its
// calculation error.
TEST(SideVerifications, SummaryShowsFailuresByLoad) {
  const struct {
    double utilisation, u_m, u_ss;
    uint32_t bits;
    std::vector<std::string> shown, not_shown;
  } cases[] = {
      // A stiffener over its load beside one that could not be verified.
      {2.752, 0.9, 2.752, Side_Failed_Stiffeners,
       {"Maximale Ausnutzung: max U = 2.752", "Versagen beim Nachweis der Stegsteifen: U = 2.752\n"},
       {"Fehler bei der Berechnung", "Fehler bei Berechnung der Stegsteifen"}},
      // The welds not computable, the bending over its load: both are said.
      {-1.0, 1.2, 0.0, Side_Failed_Welds,
       {"Fehler bei der Berechnung", "Fehler bei Berechnung der Schwei\xE1n\x84hte", "Versagen beim Nachweis f\x81r Biegung: U = 1.200\n"},
       {}},
      // Stiffeners that found no U: their calculation error stays.
      {-1.0, 0.9, -1.0, Side_Failed_Stiffeners,
       {"Fehler bei der Berechnung", "Fehler bei Berechnung der Stegsteifen (Rippen)"},
       {"Versagen"}},
  };
  for (const auto& c : cases) {
    Joint_Side_Result_Rec b{};
    b.utilisation = c.utilisation;
    b.u_m = c.u_m;
    b.u_ss = c.u_ss;
    const std::string list = Captured_List([&](FILE* s) { Print_Side_Result_Summary(s, &b, c.bits, 1); });
    for (const std::string& text : c.shown) EXPECT_TRUE(Has(list, text)) << text << "\n" << list;
    for (const std::string& text : c.not_shown) EXPECT_FALSE(Has(list, text)) << text << "\n" << list;
  }
}

// Grouped rows 100/80/60 kN with the group value 200 kN share it as 100/80/20 kN; a fourth
// grouped row gets 0; h = 300/200/100/50 mm, z = 400 mm:
// F_Rd = (100·300 + 80·200 + 20·100)/400 = 120 kN. A cap of 90 kN cuts row 1 to 90 first.
TEST(PartialForces, RowGroupResistance) {
  const double F[4] = {100e3, 80e3, 60e3, 40e3};
  const int32_t flags[4] = {1, 1, 1, 1};
  const double h[4] = {300, 200, 100, 50};
  double v[4] = {};
  EXPECT_NEAR(Calc_Row_Group_Resistance(F, flags, h, 4, 200e3, 0.0, 400.0, v), 120e3, 1e-6);
  EXPECT_NEAR(v[0], 100e3, 1e-9);
  EXPECT_NEAR(v[1], 80e3, 1e-9);
  EXPECT_NEAR(v[2], 20e3, 1e-9);
  EXPECT_EQ(v[3], 0.0);
  // 90 + 80 + 30 = 200: (90·300 + 80·200 + 30·100)/400 = 115 kN.
  EXPECT_NEAR(Calc_Row_Group_Resistance(F, flags, h, 4, 200e3, 90e3, 400.0, v), 115e3, 1e-6);
  // Without a group every row counts capped: (90·300 + 80·200 + 60·100 + 40·50)/400 = 127.5 kN.
  const int32_t none[4] = {};
  EXPECT_NEAR(Calc_Row_Group_Resistance(F, none, h, 4, 200e3, 90e3, 400.0, v), 127.5e3, 1e-6);
}

// The text lines of a captured list, without its paragraph records.
std::string Text_Lines(const std::string& raw) {
  std::string text;
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('\n', start);
    if (end == std::string::npos) end = raw.size();
    if (end > start && raw[start] == ' ') text += raw.substr(start + 1, end - start - 1) + "\n";
    start = end + 1;
  }
  return text;
}

// The end plate's rows as the partial-forces check takes them: rows 100/80/60/50 kN, rows 1–3 in
// a group of 200 kN, ΣF_t,Rd = 100 kN with two bolts per row: cap 0.95·100 = 95 kN. Capped
// 95/80/60/50; the group's sum passes 200 kN at row 3, which keeps 200 − 95 − 80 = 25 kN.
// h = 300/200/100/50 mm; compression with bending: z = 400 − 20/2 − 20/2 = 380 mm;
// Σv_i·h_i = 95·300 + 80·200 + 25·100 + 50·50 = 49500 kN·mm, F_Rd = 49500/380 = 130.26 kN.
// A welded side's compression zone: the stiffened example's column (HE 300 B) without counting
// stiffeners under the IPE 300 compression flange: the web gives 504.1 kN (component 2), the
// column flange in bending b_eff·t_fb·f_y/γM0 = 150·10.7·235 = 377.2 kN, checked as component
// 4 under the compression flange, so that the check of the zone takes the smaller and names it
// by its own number; where the flange gives more it is checked all the same, and where it is
// not formed (stiffeners that hold it) component 4 has no compression flange.
TEST(PartialForces, WeldedCompressionZoneTakesTheColumnFlangeAsComponent4) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  joint.geometry.sides[0].connection_kind = Connection_Welded;
  Joint_Side_Result_Rec b{};
  b.failed_flags = (1u << 1) | (1u << 3);
  b.gk2.F_c_wc_Rd = 504.1e3;
  struct Case {
    int counts;
    double flange, F_Rd_4;
    const char* line_4;
  };
  const Case cases[] = {{1, 150 * 10.7 * 235.0, 377.175e3, "F╬\\Rd╬r = F╬\\c,fc,Rd╬r = 377.2 kN\n"},
                        {1, 558.4e3, 558.4e3, "F╬\\Rd╬r = F╬\\c,fc,Rd╬r = 558.4 kN\n"},
                        {0, 0.0, 0.0, "\n"}};
  for (const Case& c : cases) {
    Set_Compression_Flange_Bending(&b, 0, c.counts, c.flange);
    double F_Rd_2 = 0, F_Rd_4 = 0;
    const std::string web = Captured_List([&](FILE* f) {
      F_Rd_2 = Get_Component_Partial_Resistance(2, 0, &joint.geometry, 0, &b, f, 0);
      Print_List_Text(f, "\n");
    });
    const std::string flange = Captured_List([&](FILE* f) {
      F_Rd_4 = Get_Component_Partial_Resistance(4, 1, &joint.geometry, 0, &b, f, 0);
      Print_List_Text(f, "\n");
    });
    EXPECT_NEAR(F_Rd_2, 504.1e3, 0.5) << c.flange;
    EXPECT_EQ(Text_Lines(web), Utf8_To_Cp850("F╬\\Rd╬r = F╬\\c,w,Rd╬r = 504.1 kN\n")) << c.flange;
    EXPECT_NEAR(F_Rd_4, c.F_Rd_4, 0.5) << c.flange;
    EXPECT_EQ(Text_Lines(flange), Utf8_To_Cp850(c.line_4)) << c.flange;
  }
  Free_Joint_Record(&joint);
}

// The group table comes only at the raised level; without a group there is none.
TEST(PartialForces, EndPlateRowsSharingTheGroupValue) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  joint.geometry.sides[0].connection_kind = Connection_End_Plate;
  joint.geometry.sides[0].bolts_per_row = 2;
  Load_Case_Result_Rec r{};
  Joint_Side_Result_Rec& b = r.side[0];
  b.failed_flags = 1u << 4;
  b.load_state = 1;
  b.tension_rows = 4;
  b.beam_member.profile.h = 400;
  b.beam_member.profile.t_fo = b.beam_member.profile.t_fu = 20;
  b.gk10.F_t_Rd_row_bolts = 100e3;
  const double F[4] = {100e3, 80e3, 60e3, 50e3};
  const double h[4] = {300, 200, 100, 50};
  for (int i = 0; i < 4; ++i) {
    b.gk5.F_t_ep_Rd_row[i] = F[i];
    b.gk5.row_in_group_ep[i] = i < 3 ? 1 : 0;
    b.row_positions[i] = h[i];
  }
  b.gk5.F_t_ep_Rd_group = 200e3;
  const std::string result = "F╬\\Rd╬r = min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r) = 130.3 kN\n"_cp;
  const std::string table = "Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n"
                            "╬tF╬\\Rd,1╬r = min(100.00,95.00) = 95.00 kN  ê  Gruppe, h╬\\i╬r = 300.0 mm\n"
                            "╬tF╬\\Rd,2╬r = min(80.00,95.00) = 80.00 kN  ê  Gruppe, h╬\\i╬r = 200.0 mm\n"
                            "╬tF╬\\Rd,3╬r = min(60.00,95.00) = 60.00 kN  ê  Gruppe  (▓F╬\\Rd,i╬r = 200.0 kN): F╬\\Rd,3╬r = 25.00 kN, "
                            "h╬\\i╬r = 100.0 mm\n"
                            "╬tF╬\\Rd,4╬r = min(50.00,95.00) = 50.00 kN, h╬\\i╬r = 50.0 mm\n"
                            "╬tGesamt: ▓(F╬\\Rd,i╬r╬/.╬rh╬\\i╬r)/z = 49500.00/380.0 = 130.26 kN\n"
                            "╬t"_cp;
  struct Case {
    int level;
    bool group;
    std::string text;
  };
  const Case cases[] = {{0, true, result}, {1, true, table + result}, {1, false, "F╬\\Rd╬r = ▓F╬\\t,ep,Rd,i╬r = 139.5 kN\n"_cp}};
  for (const Case& c : cases) {
    b.gk5.F_t_ep_Rd_group = c.group ? 200e3 : 0.0;
    double F_Rd = 0;
    const std::string list = Captured_List([&](FILE* f) {
      F_Rd = Get_Component_Partial_Resistance(5, 0, &joint.geometry, 0, &b, f, c.level);
      Print_List_Text(f, "\n");
    });
    // Without the group: (95·300 + 80·200 + 60·100 + 50·50)/380 = 53000/380 = 139.47 kN.
    EXPECT_NEAR(F_Rd * 0.001, c.group ? 130.263 : 139.474, 0.0005) << c.level;
    EXPECT_EQ(Text_Lines(list), c.text) << c.level;
  }
  // Through the check: the table at results level 2 with "zusätzliche Informationen" and
  // "Zwischenergebnisse" both on; not at level 1, nor with one of the two off.
  b.gk5.F_t_ep_Rd_group = 200e3;
  struct Level {
    int level, info, intermediate;
    bool table;
  };
  for (const Level l : {Level{1, 1, 1, false}, Level{2, 1, 1, true}, Level{2, 0, 1, false}, Level{2, 1, 0, false}}) {
    joint.print_options.additional_info = l.info;
    joint.print_options.intermediate_results = l.intermediate;
    const std::string list = Captured_List([&](FILE* f) { Verify_Partial_Forces(&joint, 0, &r, f, l.level); });
    EXPECT_EQ(Has(list, "Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n"_cp), l.table) << l.level << l.info << l.intermediate;
    EXPECT_EQ(Has(list, "Gesamt: ▓(F╬\\Rd,i╬r╬/.╬rh╬\\i╬r)/z = 49500.00/380.0 = 130.26 kN\n"_cp), l.table) << list;
    EXPECT_TRUE(Has(list, "F╬\\Rd╬r = min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r) = 130.3 kN"_cp)) << list;
  }
  Free_Joint_Record(&joint);
}

// Both beam flanges in compression: the stiffened example's column (HE 300 B S235, t_wc 11, t_fc
// 19, r 27, d_c 208) without stiffeners, a welded beam 300 × 150 with a thinner upper flange
// (t_fo 8, t_fu 10.7, t_w 7.1, the web-to-flange welds left out), flange welds a 7, under an
// axial compression of 500 kN alone (β = 0, ω = 1). By hand: A = 150·8 + 150·10.7 + 281.3·7.1 =
// 4802.23 mm², centroid 161.30 mm below the top; z = 300 − (8 + 10.7)/2 = 290.65 mm, z_bu =
// 300 − 161.30 − 5.35 = 133.35, z_bo = 157.30 mm: N_b,t = −500·133.35/290.65 = −229.40 kN (the
// upper flange presses with 229.40 kN), N_b,c = 500·157.30/290.65 = 270.60 kN.
// Column web in compression (6.2.6.2, ρ = 1 with λ_p 0.66): lower b_eff = 10.7 + 2√2·7 + 5·46 =
// 260.50 mm, 260.50·11·235/1.10 = 612.17 kN; upper 8 + 2√2·7 + 230 = 257.80 mm, 605.83 kN.
// Column flange in bending (6.2.6.4.3): k = 1, b_eff = 11 + 54 + 133 = 198 > 150 mm, so 150·10.7·
// 235 = 377.18 kN under the lower flange and 150·8·235 = 282.00 kN under the upper one (weld
// √2·360·7·150 = 534.6 kN suffices). Beam flange (6.2.6.7): W_pl = 542.59 cm³ (plastic axis
// 177.17 mm below the top), M_c,Rd = 127.51 kNm, /(300 − 10.7) = 440.75 kN, /(300 − 8) = 436.67
// kN. Lower zone U = 270.60/377.18 = 0.717 (component 4); upper zone 229.40/282.00 = 0.813, by
// component 4 too (web 0.379, beam flange 0.525): U_Gk = 0.813, not the lower flange's 0.717.
// With the upper flange in tension (the same force pulling) it has no compression zone.
TEST(PartialForces, UpperFlangeCompressionZoneTakesItsLeastComponent) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  joint.geometry.sides[0].connection_kind = Connection_Welded;
  Load_Case_Result_Rec r{};
  Joint_Side_Result_Rec& b = r.side[0];
  b.failed_flags = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 6);
  b.gk2.F_c_wc_Rd = 612.17e3;
  b.gk2.F_c_wc_Rd_upper = 605.83e3;
  b.gk3.F_t_wc_Rd_group = 257.80 * 11 * 235.0;
  b.gk4.F_t_fc_Rd_group = 282.0e3;
  Set_Compression_Flange_Bending(&b, 0, 1, 377.175e3);
  Set_Compression_Flange_Bending(&b, 1, 1, 282.0e3);
  b.gk7.F_c_fb_Rd = 440.75e3;
  b.gk7.F_c_fb_Rd_upper = 436.67e3;
  b.flange_force_c = 270.601e3;
  struct Case {
    double N_b_t;
    double U_Gk;
    bool upper_zone;
  };
  for (const Case c : {Case{-229.399e3, 0.8135, true}, Case{229.399e3, 0.8135, false}}) {
    b.flange_force_t = c.N_b_t;
    b.u_gk = b.utilisation = r.utilisation = 0.0;
    const std::string list = Captured_List([&](FILE* f) { Verify_Partial_Forces(&joint, 0, &r, f, 1); });
    EXPECT_NEAR(b.u_gk, c.U_Gk, 0.0005) << list;
    EXPECT_NEAR(r.utilisation, c.U_Gk, 0.0005);
    EXPECT_EQ(Has(list, "Gk 4╬r: ╬tobere Druckzone:╬tF╬\\Rd╬r = F╬\\c,fc,Rd╬r = 282.0 kN (maßgebend aus Gk 2, 4, 7),  "
                        "F╬\\Ed╬r = -N╬\\b,t╬r = 229.40 kN\n  ╬t╬tF╬\\Ed╬r = 229.4 kN  <  F╬\\Rd╬r = 282.0 kN  ê  U = 0.813"_cp +
                        Check_Tail(0.813)),
              c.upper_zone)
        << list;
    // The lower zone keeps its own line.
    EXPECT_TRUE(Has(list, "F╬\\Ed╬r = 270.6 kN  <  F╬\\Rd╬r = 377.2 kN  ê  U = 0.717"_cp)) << list;
  }
  // At results level 0 the line holds the check alone, named by its component.
  b.flange_force_t = -229.399e3;
  const std::string short_list = Captured_List([&](FILE* f) { Verify_Partial_Forces(&joint, 0, &r, f, 0); });
  EXPECT_TRUE(Has(short_list, "Gk 4╬r: ╬tobere Druckzone:╬tF╬\\Ed╬r = 229.4 kN  <  F╬\\Rd╬r = 282.0 kN  ê  U = 0.813"_cp))
      << short_list;
  Free_Joint_Record(&joint);
}

// A welded side: column web in compression F_c,w,Rd 500 kN under N_b,c 500.4 kN gives
// 1.0008, stored as 1.000 (ok); the column web in tension has 300 kN but N_b,t is 0: "kein
// Nachweis"; a component not computed (bit clear) gives no resistance at all.
TEST(PartialForces, CheckOfTheComponents) {
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  joint.geometry.sides[0].connection_kind = Connection_Welded;
  Load_Case_Result_Rec r{};
  Joint_Side_Result_Rec& b = r.side[0];
  b.failed_flags = (1u << 1) | (1u << 2);
  b.gk2.F_c_wc_Rd = 500e3;
  b.gk3.F_t_wc_Rd_group = 300e3;
  b.gk7.F_c_fb_Rd = 900e3;  // component 7 not computed
  b.flange_force_c = 500.4e3;
  const std::string list = Captured_List([&](FILE* f) { Verify_Partial_Forces(&joint, 0, &r, f, 1); });
  EXPECT_EQ(b.u_gk, 1.0);
  EXPECT_EQ(b.utilisation, 1.0);
  EXPECT_EQ(r.utilisation, 1.0);
  EXPECT_TRUE(Has(list, "U = 1.000"_cp + Check_Tail(1.0))) << list;
  EXPECT_TRUE(Has(list, "Gk 3╬r: ╬t"_cp)) << list;
  EXPECT_TRUE(Has(list, "  ¾  0   ╬Hkein Nachweis\n"_cp)) << list;
  EXPECT_FALSE(Has(list, "Gk 7"));
  EXPECT_TRUE(Has(list, "Ausnutzung Teilschnittgrößen U╬\\Gk╬r = 1.000"_cp)) << list;
  EXPECT_EQ(Get_Component_Partial_Resistance(7, 0, &joint.geometry, 0, &b, nullptr, 0), 0.0);
  // Nothing computed: no heading.
  Load_Case_Result_Rec empty{};
  const std::string none = Captured_List([&](FILE* f) { Verify_Partial_Forces(&joint, 0, &empty, f, 1); });
  EXPECT_FALSE(Has(none, "Teilschnittgrößen"_cp));
  Free_Joint_Record(&joint);
}

}  // namespace
