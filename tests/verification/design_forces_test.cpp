#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "verification/design_forces.h"
#include "list_capture.h"

namespace {

// A welded section 400 × 200 × 12 × 8 of S355: A = 2·200·12 + 376·8 = 7808 mm²,
// I = 8·376³/12 + 2·(200·12³/12 + 2400·194²) = 21 615 cm⁴, z = 400 - 6 - 6 = 388 mm,
// z_bo = z_bu = 200 - 6 = 194 mm; N_pl,Rd = 7808·355/1.0 = 2771.84 kN.
Design_Force_Input_Rec Section_400(int connection_kind) {
  Design_Force_Input_Rec in{};
  in.connection_kind = connection_kind;
  in.component_method = 1;
  in.print = 1;
  in.gamma_M0 = 1.0;
  in.h = 400.0;
  in.t_fo = in.t_fu = 12.0;
  in.A = 7808.0;
  in.z_s = 200.0;
  in.I = 216148651.0;
  in.f_y = 355.0;
  in.z = 388.0;
  in.z_bo = in.z_bu = 194.0;
  in.bolts_per_row_setting = 2;
  return in;
}

void Set_Forces(Joint_Side_Result_Rec* r, double N_kN, double M_kNm, double V_kN) {
  r->connection_forces[0] = N_kN * 1e3;
  r->connection_forces[1] = M_kNm * 1e6;
  r->connection_forces[2] = V_kN * 1e3;
}

// M_d 200 kNm, N_d 150 kN, V_d 80 kN: N_b,t = (200 - 150·0.194)/0.388 = 440.46 kN,
// N_b,c = (200 + 150·0.194)/0.388 = 590.46 kN, V_b,w = V_d; 150 kN > 5 % of 2771.84 kN.
TEST(DesignForces, FlangeForcesAndTheFivePercentSwitch) {
  Design_Force_Input_Rec in = Section_400(0);
  Joint_Side_Result_Rec r{};
  Set_Forces(&r, 150, 200, 80);
  Cut_Forces_Rec cut{};
  int result = -1;
  const std::string list = Captured_List([&](FILE* f) { result = Calc_Side_Design_Forces(&in, &cut, &r, f, 2); });
  EXPECT_EQ(result, 0);
  EXPECT_NEAR(r.flange_force_t, (200e6 - 150e3 * 194.0) / 388.0, 1e-6);
  EXPECT_NEAR(r.flange_force_t * 1e-3, 440.46, 0.005);
  EXPECT_NEAR(r.flange_force_c * 1e-3, 590.46, 0.005);
  EXPECT_EQ(r.web_shear, 80e3);
  EXPECT_EQ(r.flange_shear_t, 0.0);
  EXPECT_EQ(r.load_state, 0);
  EXPECT_EQ(r.cut_moment, 200e6);
  EXPECT_EQ(in.partial_forces, 1);
  EXPECT_EQ(in.component_method, 0);
  const std::string expected = std::string(" |N╬\\b,Ed╬r| = 150.00 kN  >  5%╬/.╬rN╬\\pl,Rd╬r = 138.59 kN  ê  "_cp) +
                               Get_Violet_Colour_Tag() + "Nachweis mit Teilschnittgrößen"_cp + Get_Colour_Reset_Tag() + "\n";
  EXPECT_NE(list.find(expected), std::string::npos) << list;
  EXPECT_NE(list.find("  mit  N╬\\pl,Rd╬r = A╬\\b╬r╬/.╬rf╬\\yb╬r / └╬\\M0╬r = 2771.84 kN\n"_cp), std::string::npos);
  EXPECT_NE(list.find("N╬\\b,t╬r ╬t= -N╬\\d╬r╬/.╬rz╬\\bu╬r/z╬\\b╬r + M╬\\d╬r/z╬\\b╬r = 440.46 kN,  z╬\\b╬r = 388.0 mm,  z╬\\bu╬r = 194.0 mm\n"_cp),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = 80.00 kN\n"_cp), std::string::npos);
}

// The limit itself: N_perp = 0.05·N_pl,Rd + 0.001 does not switch, a little more does; the
// frame variant with an end plate switches to the M-N-V interaction instead.
TEST(DesignForces, FivePercentLimitAndTheFrameVariant) {
  struct Case {
    int variant_frame, connection_kind;
    double N;  // N
    int partial, method, mnv;
  } cases[] = {
      {0, 0, 0.05 * 7808.0 * 355.0 + 0.001, 0, 1, 0},
      {0, 0, 0.05 * 7808.0 * 355.0 + 0.01, 1, 0, 0},
      {1, 1, 200e3, 0, 1, 1},
      {1, 0, 200e3, 1, 0, 0},
  };
  for (const Case& c : cases) {
    Design_Force_Input_Rec in = Section_400(c.connection_kind);
    in.variant_frame = c.variant_frame;
    in.print = 0;
    Joint_Side_Result_Rec r{};
    r.connection_forces[0] = c.N;
    Cut_Forces_Rec cut{};
    Calc_Side_Design_Forces(&in, &cut, &r, nullptr, 1);
    EXPECT_EQ(in.partial_forces, c.partial) << c.N;
    EXPECT_EQ(in.component_method, c.method) << c.N;
    EXPECT_EQ(in.mnv, c.mnv) << c.N;
  }
}

// End plate on the same section with rows at 434/344/244/94 mm above the compression flange
// centre. M_d 100 kNm, N_d 0: σ = ±100e6·194/21 615e4 = ±89.8 N/mm², the neutral axis lies
// x = 388·σ_u/(σ_u - σ_o) = 194 mm up: three rows count. N_d 1000 kN with M_d 50 kNm leaves
// the whole section in compression (σ_o = -128.1 + 44.9 < 0): no row, result 1.
TEST(DesignForces, ElasticTensionZone) {
  struct Case {
    double N, M;
    int result, rows;
    const char* line;
  } cases[] = {
      {0, 100, 0, 3, "3 Reihen maßgebend (╠╬\\o╬r = 89.8 N/mm², ╠╬\\u╬r = -89.8 N/mm²) "_cp},
      {1000, 50, 1, 0, "keine Schraubenreihe in der elastischen Zugzone vorhanden"},
      {-200, 0, 0, 4, nullptr},  // uniform tension keeps every row
      {300, 0, 1, 0, "keine Schraubenreihe in der elastischen Zugzone vorhanden"},  // uniform compression
  };
  for (const Case& c : cases) {
    Design_Force_Input_Rec in = Section_400(1);
    in.both_row_options = 1;
    in.plate_length = 500.0;
    Joint_Side_Result_Rec r{};
    Set_Forces(&r, c.N, c.M, 0);
    const double positions[4] = {434, 344, 244, 94};
    for (int i = 0; i < 4; ++i) {
      r.row_positions[i] = positions[i];
      r.bolts_per_tension_row[i] = 2;
    }
    r.row_pitches[0] = 90;
    r.row_pitches[1] = 100;
    r.row_pitches[2] = 150;
    r.positioned_rows = r.tension_rows = 4;
    Cut_Forces_Rec cut{};
    int result = -1;
    const std::string list = Captured_List([&](FILE* f) { result = Calc_Side_Design_Forces(&in, &cut, &r, f, 1); });
    EXPECT_EQ(result, c.result) << c.N;
    EXPECT_EQ(r.positioned_rows, c.rows) << c.N;
    EXPECT_LE(r.tension_rows, c.rows);
    EXPECT_EQ((r.failed_flags & Tension_Zone_Limit_Bit) != 0, c.line != nullptr) << c.N;
    if (c.line != nullptr) {
      EXPECT_NE(list.find(c.line), std::string::npos) << list;
    }
    // A failing tension zone still applies the 5 % rule: 1000 kN > 5 % of 2771.84 kN.
    if (c.N == 1000) {
      EXPECT_NE(list.find("|N╬\\b,Ed╬r| = 1000.00 kN  >  5%╬/.╬rN╬\\pl,Rd╬r = 138.59 kN"_cp), std::string::npos);
      EXPECT_EQ(in.partial_forces, 1);
    }
  }
}

// A negative moment computed on the mirrored model: moments and shears change sign, and a
// beam-to-column joint exchanges the lower and the upper column.
TEST(DesignForces, MirroredModel) {
  Design_Force_Input_Rec in = Section_400(0);
  in.print = 0;
  Joint_Side_Result_Rec r{};
  Set_Forces(&r, 10, -80, 30);
  r.mirrored_forces = 1;
  r.column_forces[0] = 5e3;
  r.column_forces_2[0] = 7e3;
  r.beam_angle = 5.0;
  Cut_Forces_Rec cut{};
  cut.M_d = -80e6;
  in.print = 1;
  const std::string list = Captured_List([&](FILE* f) { Calc_Side_Design_Forces(&in, &cut, &r, f, 1); });
  EXPECT_NE(list.find(std::string(" negatives Biegemoment M╬\\d╬r  ê  "_cp) + Get_Violet_Colour_Tag() +
                      "Modell wird gespiegelt" + Get_Colour_Reset_Tag() + "\n"),
            std::string::npos)
      << list;
  EXPECT_NE(list.find(" N╬\\d╬r = 10.00 kN,  M╬\\d╬r = 80.00 kNm,  V╬\\d╬r = -30.00 kN\n N╬\\c╬r = 7.00 kN,  N╬\\c2╬r = 5.00 kN\n"_cp),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("Teilschnittgrößen bezogen auf das gespiegelte Modell\n"_cp), std::string::npos);
  EXPECT_EQ(r.connection_forces[0], 10e3);
  EXPECT_EQ(r.connection_forces[1], 80e6);
  EXPECT_EQ(r.connection_forces[2], -30e3);
  EXPECT_EQ(cut.M_d, 80e6);
  EXPECT_EQ(r.column_forces[0], 7e3);
  EXPECT_EQ(r.column_forces_2[0], 5e3);
  EXPECT_EQ(r.beam_angle, -5.0);
}

// A frame corner's model turns the beam only: its column keeps the forces it carries (250 kN
// compression, −300 kNm); a T-joint of sub-kind 1 turns them with the beam.
TEST(DesignForces, TurnedBeamOfAFrameCornerLeavesTheColumn) {
  for (int kind : {2, 3}) {
    Design_Force_Input_Rec in = Section_400(0);
    in.print = 0;
    in.kind = kind;
    in.sub_kind = 1;
    Joint_Side_Result_Rec r{};
    Set_Forces(&r, 0, -80, 30);
    r.mirrored_forces = 1;
    r.column_forces[0] = 250e3;
    r.column_forces[1] = -300e6;
    Cut_Forces_Rec cut{};
    Calc_Side_Design_Forces(&in, &cut, &r, nullptr, 0);
    EXPECT_EQ(r.connection_forces[1], 80e6) << kind;
    EXPECT_EQ(r.column_forces[0], kind == 2 ? 250e3 : -250e3) << kind;
    EXPECT_EQ(r.column_forces[1], kind == 2 ? -300e6 : 300e6) << kind;
  }
}

}  // namespace
