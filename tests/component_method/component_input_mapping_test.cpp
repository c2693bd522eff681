#include "component_method/component_input_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component_fixtures.h"
#include "component_method/basic_component_dispatcher.h"
#include "component_method/joint_lever_arm.h"
#include "components/end_plate_bending.h"
#include "components/plate_bearing_component.h"
#include "elements/element_test_support.h"
#include "joint/bolt_rows_at_stiffeners.h"

namespace {

using component_fixture::Components;
using component_fixture::Joint_Fixture;
using element_test::List_Capture;

constexpr double Deg = 0.017453292519943295;

// Frame corner of sub-kind 1 with an inclined beam: the stiffener distance follows the model
// beam, h_b − (t_f,o + t_f,u)/2 = 386.5, along the sloped flange (÷ cos 10°) unless the
// stiffeners stand perpendicular to it.
TEST(Component_Input_Mapping, Stiffener_Distance_At_A_Sloped_Flange) {
  Joint_Fixture f;
  f.joint->geometry.kind = Joint_Kind_Frame_Corner;
  f.joint->geometry.sub_kind = 1;
  f.joint->geometry.d_st_c = 999.0;
  f.joint->geometry.sides[0].beam.beam_inclined = 1;
  f.joint->geometry.sides[0].beam.theta_b = 10.0;
  Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
  EXPECT_NEAR(Calc_Side_Stiffener_Distance(&src), 386.5 / std::cos(10.0 * Deg), 1e-9);
  f.joint->geometry.stiffener_layout_flag = 1;
  EXPECT_NEAR(Calc_Side_Stiffener_Distance(&src), 386.5, 1e-9);
  f.joint->geometry.sides[0].beam.beam_inclined = 0;
  EXPECT_DOUBLE_EQ(Calc_Side_Stiffener_Distance(&src), 999.0);
}

// Four bolts per row: the outer bolts' edge distance on the column flange is the plate's
// e_2 = 30 plus half the width difference (280 − 200)/2; w_2 and the method come along.
TEST(Component_Input_Mapping, Column_Flange_With_Four_Bolts_Per_Row) {
  Joint_Fixture f;
  f.joint->geometry.column.b_fu = 280.0;
  f.joint->geometry.four_bolt_method = 1;
  Joint_Side_Rec& s = f.joint->geometry.sides[0];
  s.bolts_per_row = 4;
  s.e_2 = 30.0;
  s.w_2 = 60.0;
  for (int i = 0; i < 3; ++i) f.Block().bolts_per_tension_row[i] = 4;
  Gk4_Rec rec;
  Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
  Fill_Gk4_Rec(&src, 3, &rec);
  EXPECT_DOUBLE_EQ(rec.e_2s, 70.0);
  EXPECT_EQ(rec.n_b, 4);
  EXPECT_DOUBLE_EQ(rec.w_2, 60.0);
  EXPECT_EQ(rec.method_4, 1);
  EXPECT_EQ(rec.n_rows, 3);
}

// An end plate and a flange cleat: the record carries the model beam's flange thickness, which
// the column-flange sketch draws the beam's flanges with, though the bolted check does not use
// it.
TEST(Component_Input_Mapping, Bolted_Column_Flange_Carries_The_Beam_Flange_Thickness) {
  for (const int kind : {Connection_End_Plate, Connection_Flange_Cleats}) {
    Joint_Fixture f;
    f.joint->geometry.sides[0].connection_kind = kind;
    Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
    const double t_fo = Get_Model_Beam_Profile(&f.Block())->t_fo;
    ASSERT_GT(t_fo, 1.0);
    Gk4_Rec rec;
    Fill_Gk4_Rec(&src, 3, &rec);
    EXPECT_DOUBLE_EQ(rec.beam_flange.t, t_fo) << kind;
  }
}

// A welded splice: plate 1 of the weld is the other beam part's flange.
TEST(Component_Input_Mapping, Weld_Component_At_A_Welded_Splice) {
  Joint_Fixture f;
  f.joint->geometry.kind = Joint_Kind_Beam_Splice;
  f.joint->geometry.sides[0].connection_kind = Connection_Welded;
  f.Block().beam_member.profile.material.f_u = 360.0;
  f.Block().model_welds[0].a = 6.0;
  f.Block().model_welds[0].theta = 80.0;
  Gk19_Rec rec;
  Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
  ASSERT_EQ(Fill_Gk19_Rec(&src, 1, &rec), 1);
  EXPECT_DOUBLE_EQ(rec.weld.theta, 90.0);
  EXPECT_DOUBLE_EQ(rec.weld.l_w, 180.0);
  EXPECT_DOUBLE_EQ(rec.plate_1.t, 13.5);
  EXPECT_DOUBLE_EQ(rec.plate_1.material.f_u, 360.0);
  EXPECT_DOUBLE_EQ(rec.plate_2.t, 13.5);
  // A weld at 90° or without throat is not a case for the component.
  f.Block().model_welds[2].theta = 90.0;
  f.Block().model_welds[2].a = 6.0;
  EXPECT_EQ(Fill_Gk19_Rec(&src, 0, &rec), 0);
}

// The pad's positions about the beam's system axis, downwards positive, each row at its own
// place. Beam h 400, z_s 200; plate 440 long with 20 mm overhangs, the layer 10 mm inside its
// edges: the axis lies 20 + 200 = 220 below the plate's top and z_se = 220 − 10 = 210 below the
// layer's. Rows 40, 130 and 230 below the plate's top (first row 40, pitches 90 and 100):
// z_r = 40 − 220 = −180, −90 and +10 mm (the lever arm of the rows plays no part). A mirrored
// model brings its own overhangs, first row and pitches in the block: overhangs 30 above,
// first row 50, pitches 100 and 90: axis 30 + 200 = 230, z_se = 220, rows −180, −80, +10.
TEST(Component_Input_Mapping, Separation_Layer_Row_Positions) {
  Joint_Fixture f;
  Joint_Side_Rec& s = f.joint->geometry.sides[0];
  s.n_bolt_rows = 3;
  s.n_separation_layers = 2;
  s.end_plate.l = 440.0;
  s.e_e = 10.0;
  f.Block().row_pitches[0] = 90.0;
  f.Block().row_pitches[1] = 100.0;
  f.Block().connection_forces[0] = 140e3;
  f.Block().connection_forces[1] = 70e6;
  Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
  Gk15_Rec rec;
  Fill_Gk15_Rec(&src, 0, &rec);
  EXPECT_DOUBLE_EQ(rec.z_se, 210.0);
  EXPECT_DOUBLE_EQ(rec.z_sb, 200.0);
  EXPECT_DOUBLE_EQ(rec.z_r[0], -180.0);
  EXPECT_DOUBLE_EQ(rec.z_r[1], -90.0);
  EXPECT_DOUBLE_EQ(rec.z_r[2], 10.0);
  EXPECT_EQ(rec.approval, 1);
  EXPECT_NEAR(rec.N_k, 100e3, 1e-6);  // characteristic: design value / 1.4
  EXPECT_NEAR(rec.M_k, 50e6, 1e-3);
  f.Block().mirrored_forces = 1;
  f.Block().plate_overhang_top = 30.0;
  f.Block().plate_overhang_bottom = 10.0;
  f.Block().first_row_distance = 50.0;
  f.Block().row_pitches[0] = 100.0;
  f.Block().row_pitches[1] = 90.0;
  Gk15_Rec mirrored;
  Fill_Gk15_Rec(&src, 0, &mirrored);
  EXPECT_DOUBLE_EQ(mirrored.z_se, 220.0);
  EXPECT_DOUBLE_EQ(mirrored.z_r[0], -180.0);
  EXPECT_DOUBLE_EQ(mirrored.z_r[1], -80.0);
  EXPECT_DOUBLE_EQ(mirrored.z_r[2], 10.0);
}

// The pad's bolts are the side's (the pin check and the holes of the shape factor take them),
// and the preload the input gives for the layer presses it; bolts without the preload for the
// layer ("Schraubenkräfte aus Biegetragfähigkeit") or slip-resistant ones give none.
TEST(Component_Input_Mapping, Separation_Layer_Bolts_And_Their_Preload) {
  Joint_Fixture f;
  Joint_Side_Rec& s = f.joint->geometry.sides[0];
  s.n_separation_layers = 2;
  Set_Fastener_Standard(&s.bolts);
  s.bolts.hv_set = 1;
  s.bolts.slip_resistant = 0;
  s.preload_bolt_forces = 1;
  s.F_p_C = 100e3;
  Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
  Gk15_Rec rec;
  Fill_Gk15_Rec(&src, 0, &rec);
  EXPECT_DOUBLE_EQ(rec.fastener.d, s.bolts.d);
  EXPECT_DOUBLE_EQ(rec.fastener.A_s, s.bolts.A_s);
  EXPECT_DOUBLE_EQ(rec.fastener.f_ub, s.bolts.f_ub);
  EXPECT_DOUBLE_EQ(rec.F_p_C, 100e3);
  for (auto change : {+[](Joint_Side_Rec* x) { x->preload_bolt_forces = 0; }, +[](Joint_Side_Rec* x) { x->bolts.slip_resistant = 1; },
                      +[](Joint_Side_Rec* x) { x->bolts.hv_set = 0; }}) {
    Joint_Fixture g;
    g.joint->geometry.sides[0] = s;
    change(&g.joint->geometry.sides[0]);
    Component_Fill_Source other{g.joint.get(), 0, &g.Block()};
    Gk15_Rec none;
    Fill_Gk15_Rec(&other, 0, &none);
    EXPECT_DOUBLE_EQ(none.F_p_C, 0.0);
  }
}

TEST(Component_Input_Mapping, Separation_Layer_Bit_Only_On_Success) {
  Components components;
  Joint_Fixture f;
  f.joint->geometry.sides[0].n_separation_layers = 1;
  component_fixture::Results()[15].compute_result = 1;
  EXPECT_EQ(Calc_Basic_Component(15, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 1);
  EXPECT_EQ(f.Block().failed_flags & 0x4000u, 0u);
  component_fixture::Results()[15].compute_result = 0;
  EXPECT_EQ(Calc_Basic_Component(15, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
  EXPECT_EQ(f.Block().failed_flags & 0x4000u, 0x4000u);
  EXPECT_DOUBLE_EQ(f.Block().gk15.F_c_e_Rd, 100e3);
}

TEST(Component_Input_Mapping, More_Rows_Than_Slots_Fail_The_Data_Check) {
  Components components;
  Joint_Fixture f;
  f.Block().tension_rows = 25;
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(5, f.joint.get(), 0, f.results.get(), list, 1, 0), 1);
  EXPECT_NE(list.Text().find("Fehler beim Datencheck"), std::string::npos) << list.Text();
  int rows = 30;
  double pitches[30] = {};
  double t_st[20] = {}, w_st[20] = {};
  EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(&rows, pitches, 0.0, 25, pitches, 0.0, t_st, w_st, 0.0, nullptr, 0), 1);
}

}  // namespace

namespace {

// Stiffener lines at 13.5 (upper), 213.5 (an inner flange) and 393.5 mm below the beam's top
// edge, rows from 20 mm (e_o 40 in a plate 20 mm above the beam): the first stiffener 6.5 mm
// above row 1, pitches 200 and 180.
TEST(Component_Input_Mapping, Column_Flange_Stiffener_Lines) {
  Joint_Fixture f;
  Joint_Geometry_Rec& g = f.joint->geometry;
  g.column_stiffeners = 1;
  g.column_stiffener.t = 12.0;
  g.u_st_c = 13.5;
  g.d_st_c = 380.0;
  g.d_sto_c = 200.0;
  f.Block().transfer.column_stiffeners_effective = 1;
  Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
  Gk4_Rec rec;
  Fill_Gk4_Rec(&src, 3, &rec);
  EXPECT_EQ(rec.stiffeners, 1);
  EXPECT_EQ(rec.n_stiff, 3);
  EXPECT_DOUBLE_EQ(rec.e_st, -6.5);
  EXPECT_DOUBLE_EQ(rec.p_st[0], 200.0);
  EXPECT_DOUBLE_EQ(rec.p_st[1], 180.0);
  g.d_sto_c = 0.0;  // a pair at the two flanges
  Gk4_Rec pair;
  Fill_Gk4_Rec(&src, 3, &pair);
  EXPECT_EQ(pair.n_stiff, 1);
  EXPECT_DOUBLE_EQ(pair.d_st, 380.0);
  f.Block().transfer.column_stiffeners_effective = 0;  // not at the loaded flange
  Gk4_Rec none;
  Fill_Gk4_Rec(&src, 3, &none);
  EXPECT_EQ(none.stiffeners, 0);
}

// The stiffener lines of a two-sided joint lie below the right beam's top edge: the right beam
// (h 400, t_f 13.5) with its flange centres at 6.75 and 393.25 mm, the left one 50 mm lower
// ("Versatz OK Träger rechts - links") at 56.75 and 443.25 mm: lines 6.75, 56.75, 393.25,
// 443.25 (u_st 6.75, d_sto 50, d_stu 386.5, d_st 436.5). Each side's rows are measured from
// its own beam's top edge (first row 40 − 20 = 20 mm below it): the right side's first
// stiffener lies 20 − 6.75 = 13.25 mm above row 1, the left side's at 6.75 − 50 = −43.25 mm,
// 63.25 mm above its row 1. A model mirrored for a negative moment is turned upside down, its
// rows measured from the beam's lower edge: the right side's lines then lie at 400 − y, that is
// −43.25, 6.75, 343.25 and 393.25 mm, the first again 63.25 mm above row 1. Pitches 50, 336.5, 50.
TEST(Component_Input_Mapping, Column_Flange_Stiffener_Lines_Of_Each_Side_And_Model) {
  Joint_Fixture f;
  Joint_Geometry_Rec& g = f.joint->geometry;
  g.side = Joint_Side_Both;
  g.sides[1] = g.sides[0];
  g.top_edge_offset = 50.0;
  g.column_stiffeners = 1;
  g.column_stiffener.t = 12.0;
  g.a_st_f_c = 5.0;
  g.u_st_c = 6.75;
  g.d_sto_c = 50.0;
  g.d_stu_c = 386.5;
  g.d_st_c = 436.5;
  struct Case {
    int side;
    int mirrored;
    double e_st;
    double p_st[3];
  };
  const Case cases[] = {{0, 0, -13.25, {50.0, 336.5, 50.0}}, {1, 0, -63.25, {50.0, 336.5, 50.0}},
                        {0, 1, -63.25, {50.0, 336.5, 50.0}}};
  for (const Case& c : cases) {
    Joint_Side_Result_Rec b = f.Block();
    b.transfer.column_stiffeners_effective = 1;
    b.mirrored_forces = c.mirrored;
    // The stiffeners count: every line is an edge.
    b.failed_flags = 1u << 1;
    b.gk2.stiffeners_count = 1;
    Component_Fill_Source src{f.joint.get(), c.side, &b};
    Gk4_Rec rec;
    Fill_Gk4_Rec(&src, 3, &rec);
    ASSERT_EQ(rec.n_stiff, 4) << c.side << c.mirrored;
    EXPECT_NEAR(rec.e_st, c.e_st, 1e-9) << c.side << c.mirrored;
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(rec.p_st[j], c.p_st[j], 1e-9) << c.side << c.mirrored << j;
  }
}

// A two-sided joint with unequal beams: stiffener lines at 13.5 (this beam's tension flange),
// 213.5 (a flange of the other beam) and 393.5 mm (this beam's compression flange) below the
// beam's top edge; row 1 20 mm below it and 373.25 mm from the centre of compression, which
// lies at 20 + 373.25 = 393.25 mm, the tension flange's centre 400 − 13.5 = 386.5 mm above it,
// at 6.75 mm. Where the compression stiffeners do not count (not effective, or the web not
// computed), the line at the other beam's flange is the same plate with the same checks and
// may be pressed by that beam: no edge either (bit 1), nor the compression line (bit 2); the
// tension line (bit 0) holds. Where they count, every line is an edge.
TEST(Component_Input_Mapping, Column_Flange_Stiffener_Lines_That_Do_Not_Count) {
  Joint_Fixture f;
  Joint_Geometry_Rec& g = f.joint->geometry;
  g.column_stiffeners = 1;
  g.column_stiffener.t = 12.0;
  g.a_st_f_c = 5.0;
  g.u_st_c = 13.5;
  g.d_st_c = 380.0;
  g.d_sto_c = 200.0;
  Joint_Side_Result_Rec& b = f.Block();
  b.transfer.column_stiffeners_effective = 1;
  b.row_positions[0] = 373.25;
  Component_Fill_Source src{f.joint.get(), 0, &b};
  struct Case {
    bool web_computed;
    int counts;
    int no_edge;
  };
  for (const Case c : {Case{true, 0, 0b110}, Case{false, 0, 0b110}, Case{true, 1, 0}}) {
    b.failed_flags = c.web_computed ? 1u << 1 : 0u;
    b.gk2.stiffeners_count = c.counts;
    Gk4_Rec rec;
    Fill_Gk4_Rec(&src, 3, &rec);
    ASSERT_EQ(rec.n_stiff, 3);
    EXPECT_EQ(rec.stiffeners_no_edge, c.no_edge) << c.web_computed << c.counts;
  }
}

}  // namespace

namespace {

// EN 1993-1-8 3.6.1(10) caps bearing at 1.5·f_u·d·t/γM2 only where the single-shear joint has
// one bolt row. The last row of a multi-row end plate has no pitch below it, yet it is not such
// a joint: its bolts keep k_1·α_b (2.5·1.0 here), so two M20 in the weaker 13 mm S235 column
// flange carry 2·2.5·360·20·13/1.25 = 374.4 kN, not 2·1.5·360·20·13/1.25 = 224.64 kN.
TEST(Component_Input_Mapping, Single_Lap_Bearing_Cap_Only_For_One_Bolt_Row) {
  for (const int rows : {4, 1}) {
    Joint_Fixture f;
    Joint_Side_Rec& s = f.Bearing_Plies();
    s.n_bolt_rows = rows;
    Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
    Gk12_Rec rec;
    Gk12_Init(&rec);
    const int last = rows - 1;
    f.Block().row_pitches[last] = 0.0;
    Fill_Gk12_Rec(&src, 0, last, &rec);
    EXPECT_EQ(rec.single_lap_rule, rows == 1 ? 1 : 0) << rows;
    List_Capture list;
    ASSERT_EQ(Gk12_Compute(&rec, list, 2), 0) << rows << list.Text();
    EXPECT_NEAR(rec.F_b_Rd, rows == 1 ? 224.64e3 : 374.4e3, 1.0) << rows;
  }
}

// Bearing of an end-plate row: against the thinner of the end plate (20 mm) and the column
// flange (13 mm) at a column; a beam splice bolts the plate to its twin end plate, so the
// 13 mm flange of a column the splice does not have must not govern.
TEST(Component_Input_Mapping, Splice_End_Plate_Bears_Against_Its_Twin) {
  for (const int kind : {Joint_Kind_Beam_To_Column, Joint_Kind_Beam_Splice}) {
    Joint_Fixture f;
    f.joint->geometry.kind = kind;
    Joint_Side_Rec& s = f.joint->geometry.sides[0];
    s.n_bolt_rows = 2;
    Set_Fastener_Standard(&s.bolts);
    s.end_plate.t = 20.0;
    Set_Material_Standard(&s.end_plate.material);
    Steel_Profile_Rec& column = f.joint->geometry.column;
    column.t_fo = column.t_fu = 13.0;
    Set_Material_Standard(&column.material);
    Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
    Gk12_Rec rec;
    Gk12_Init(&rec);
    Fill_Gk12_Rec(&src, 0, 0, &rec);
    EXPECT_DOUBLE_EQ(rec.plate.t, kind == Joint_Kind_Beam_Splice ? 20.0 : 13.0) << kind;
  }
}

// End plate in bending at a beam splice: the plate the bolts clamp it to is the other beam's
// end plate, not the stored column. HE 300 B beams (300 × 19, web 11) with both plates 340 wide,
// e_2 40 and M20 bolts (d_w 37): the bolts need b_p − 2·(e_2 − d_w/2) = 340 − 43 = 297 mm of
// counterpart, which the twin plate has and a 280 mm column flange has not. The record, its
// check and its row resistances stay the same whatever column is stored.
TEST(Component_Input_Mapping, Splice_End_Plate_Bends_Against_Its_Twin) {
  auto run = [](double column_width, Gk5_Rec* rec, std::string* text) {
    Joint_Fixture f;
    Joint_Geometry_Rec& g = f.joint->geometry;
    g.kind = Joint_Kind_Beam_Splice;
    f.joint->partial_factors.gamma_M0 = 1.0;
    f.joint->partial_factors.gamma_M2 = 1.25;
    f.joint->partial_factors.gamma_M7 = 1.1;
    g.column.b_fo = g.column.b_fu = column_width;
    g.column.t_fo = g.column.t_fu = 13.0;
    for (int side : {0, 1}) {
      Joint_Side_Rec& s = g.sides[side];
      s.connection_kind = Connection_End_Plate;
      s.e_2 = 40.0;
      Set_Fastener_Standard(&s.bolts);
      s.end_plate.b = 340.0;
      s.end_plate.t = side == 0 ? 20.0 : 25.0;
      s.end_plate.l = 400.0;
      Set_Material_Standard(&s.end_plate.material);
    }
    Steel_Profile_Rec& p = f.Block().beam_member.profile;
    p.h = 300.0;
    p.b_fo = p.b_fu = 300.0;
    p.t_w = 11.0;
    p.t_fo = p.t_fu = 19.0;
    Set_Material_Standard(&p.material);
    f.Block().model_welds[0].a = 7.0;
    f.Block().model_welds[1].a = 5.0;
    f.Block().model_welds[2].a = 7.0;
    f.Block().plate_overhang_top = 80.0;  // row 1 in the projection, 40 above the flange
    Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
    Gk5_Init(rec);
    Fill_Gk5_Rec(&src, 2, rec);
    List_Capture list;
    const int checked = Gk5_Check(rec, list, 1, 0);
    *text = list.Text();
    if (checked != 0) return -1;
    const int computed = Gk5_Compute(rec, list, 1);
    *text = list.Text();
    return computed;
  };
  Gk5_Rec narrow, wide;
  std::string narrow_text, wide_text;
  ASSERT_EQ(run(280.0, &narrow, &narrow_text), 0) << narrow_text;
  ASSERT_EQ(run(400.0, &wide, &wide_text), 0) << wide_text;
  EXPECT_DOUBLE_EQ(narrow.b_fc, 340.0);
  EXPECT_DOUBLE_EQ(narrow.t_fc, 25.0);
  EXPECT_EQ(narrow_text.find("Blechbreite"), std::string::npos) << narrow_text;
  for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(narrow.F_t_ep_Rd[i], wide.F_t_ep_Rd[i]) << i;
  EXPECT_GT(narrow.F_t_ep_Rd[0], 0.0);
}

// Flange cleats: the bolts bear on two plies at each leg, each with its own distances (EN 1993-1-8
// Table 3.4, d_0 = 22, f_u = 360, γM2 = 1.25, two bolts per row at w = 110 on a 170 mm cleat
// L 120 × 12; beam flange 150 × 10.7, column flange 300 × 19). The tension cleat pulls the
// bolts towards the column: in the cleat the row at e_t from the toe is the end row, in the
// beam flange the row nearest the column, h − e_t − (n_t − 1)·p_t − g_a from the beam's end.
//  - the flange-cleat example (e_t 40, p_t 50, g_a 8): flange e_2 = (150 − 110)/2 = 20,
//    k_1 = 2.8·20/22 − 1.7 = 0.845, end row e_1 = 120 − 40 − 50 − 8 = 22: α_b = 22/66 = 0.333,
//    F_b = 0.845·0.333·360·20·10.7/1.25 = 17.37 kN a bolt; inner row α_b = 50/66 − 1/4 =
//    0.508, 26.45 kN. The cleat (k_1 = 2.8·30/22 − 1.7 = 2.118, t 12) gives 74.31 kN a bolt in
//    either row: the rows take 2·26.45 = 52.90 (toe) and 2·17.37 = 34.74 kN, 87.63 kN together.
//  - a 4 mm cleat with e_t 27 and g_a 28: cleat toe row α_b = 27/66 = 0.409, 19.96 kN, inner
//    row 24.77 kN; flange end row e_1 = 120 − 27 − 50 − 28 = 15, α_b = 0.227, 11.84 kN, inner
//    26.45 kN. The cleat governs the toe row, the flange the other: 2·(19.96 + 11.84) =
//    63.61 kN, where the weaker ply's total would give 2·(11.84 + 26.45) = 76.58 kN.
//  - one row at e_t 40: the flange's row lies 120 − 40 − 8 = 72 from the beam's end,
//    α_b = 1: 2·0.845·1.0·360·20·10.7/1.25 = 104.21 kN.
//  - one row at e_t 70 on a 300 mm beam flange: a single-shear lap with one bolt row, so
//    EN 1993-1-8 3.6.1(10) caps k_1·α_b at 1.5 in both plies. Flange e_2 = 30 + (300 − 170)/2
//    = 95, k_1 = 2.5, e_1 = 120 − 70 − 8 = 42, α_b = 0.636: 2.5·0.636 = 1.59 → 1.5,
//    2·1.5·360·20·10.7/1.25 = 184.90 kN (196.11 kN uncapped); the cleat (α_b = 1, 2.118 → 1.5)
//    gives 2·103.68 kN.
//  - four bolts a row (inner spacing 70: k_1 = min(1.4·70/22 − 1.7, 2.5) = 2.5 inside) on a
//    300 mm beam flange (e_2 = 95, k_1 = 2.5 for all four): each bolt takes the weaker ply.
//    Toe row: the cleat's outer bolts 74.31 kN (k_1 2.118) against the flange's 2.5·0.508·
//    360·20·10.7/1.25 = 78.21, its inner bolts 2.5·0.508·69120 = 87.71 against 78.21:
//    2·74.31 + 2·78.21 = 305.04 kN (the weaker ply's total, min(324.05, 312.83), would be
//    more); the row nearest the column 4·(2.5·0.333·61632) = 205.44 kN; 510.48 kN together.
// The column leg is such a lap too (one row): the 12 mm cleat (e_1 = 60, e_2 = 30,
// k_1·α_b = 2.118·0.909 = 1.925 → 1.5: 2·1.5·360·20·12/1.25 = 207.36 kN, 266.20 kN uncapped)
// governs the 19 mm column flange (e_2 = 30 + (300 − 170)/2 = 95, 2.5·0.909 → 1.5: 328.32 kN);
// with four bolts 4·103.68 = 414.72 kN.
TEST(Component_Input_Mapping, Flange_Cleat_Bolts_Bear_On_Each_Ply_With_Its_Own_Distances) {
  const struct {
    double t_cleat, e_t, g_a;
    int n_t;
    double b_beam;
    int bolts;
    double toe_row, column_row, total, column_leg;  // kN
  } cases[] = {
      {12.0, 40.0, 8.0, 2, 150.0, 2, 52.90, 34.74, 87.63, 207.36},
      {4.0, 27.0, 28.0, 2, 150.0, 2, 39.93, 23.69, 63.61, 207.36},
      {12.0, 40.0, 8.0, 1, 150.0, 2, 104.21, 104.21, 104.21, 207.36},
      {12.0, 70.0, 8.0, 1, 300.0, 2, 184.90, 184.90, 184.90, 207.36},
      {12.0, 40.0, 8.0, 2, 300.0, 4, 305.04, 205.44, 510.48, 414.72},
  };
  for (const auto& c : cases) {
    Joint_Fixture f;
    Joint_Side_Rec& s = f.joint->geometry.sides[0];
    s.connection_kind = Connection_Flange_Cleats;
    Set_Fastener_Standard(&s.bolts);
    s.b_a = 170.0, s.g_a = c.g_a, s.e_o = 60.0, s.e_2 = 30.0, s.n_bolt_rows = 1;
    s.n_t = c.n_t, s.e_t = c.e_t, s.p_t = 50.0;
    s.bolts_per_row = c.bolts;
    s.w_2 = c.bolts == 4 ? 70.0 : 0.0;
    Steel_Profile_Rec& a = s.flange_cleat;
    a.h = a.b_fo = 120.0;
    a.t_fo = 12.0;
    a.t_w = c.t_cleat;
    Set_Material_Standard(&a.material);
    Steel_Profile_Rec& beam = f.Block().beam_member.profile;
    beam.b_fo = beam.b_fu = c.b_beam;
    beam.t_fo = beam.t_fu = 10.7;
    Set_Material_Standard(&beam.material);
    Steel_Profile_Rec& column = f.joint->geometry.column;
    column.b_fo = column.b_fu = 300.0;
    column.t_fo = column.t_fu = 19.0;
    Set_Material_Standard(&column.material);
    f.joint->partial_factors.gamma_M2 = 1.25;
    List_Capture list;
    ASSERT_EQ(Calc_Basic_Component(12, f.joint.get(), 0, f.results.get(), list, 2, 0), 0) << list.Text();
    const Gk12_Result_Rec& r = f.Block().gk12;
    SCOPED_TRACE(c.e_t + 1000.0 * c.bolts);
    EXPECT_NEAR(r.F_b_Rd_cleat_column, c.column_leg * 1e3, 10.0);
    // The rows as the drawing numbers them: 2 next to the column, n_t + 1 at the toe.
    EXPECT_NEAR(r.F_b_Rd_cleat_beam_row[0], c.column_row * 1e3, 10.0);
    EXPECT_NEAR(r.F_b_Rd_cleat_beam_row[c.n_t - 1], c.toe_row * 1e3, 10.0);
    EXPECT_NEAR(r.F_b_Rd_cleat_beam, c.total * 1e3, 10.0);
    if (&c != &cases[0]) continue;
    // One number for a bolt in every ply: the cleat's pattern starts at its end row at the toe
    // (row 3), the flange's at its end row next to the column (row 2); each ply's end row is the
    // one its bolts bear at the end distance, α_d = e_1/(3·d_0): 40/66 = 0.61 in the cleat,
    // 22/66 = 0.33 in the flange; the rows' values 34.7 kN (row 2) and 52.9 kN (row 3).
    const std::string text = list.Text();
    const std::string leg_heading = "Schenkel am Trägerflansch"_cp;
    const std::size_t leg = text.find(leg_heading);
    const std::size_t flange = leg == std::string::npos ? leg : text.find("Trägerflansch"_cp, leg + leg_heading.size());
    ASSERT_NE(leg, std::string::npos);
    ASSERT_NE(flange, std::string::npos);
    const auto first_row_after = [&](std::size_t from) {
      const std::size_t at = text.find("Schraubenreihe ", from);
      return at == std::string::npos ? std::string() : text.substr(at, 17);
    };
    EXPECT_EQ(first_row_after(leg), "Schraubenreihe 3:");
    EXPECT_EQ(first_row_after(flange), "Schraubenreihe 2:");
    const std::size_t leg_end_row = text.find("= 0.61", leg), flange_end_row = text.find("= 0.33", flange);
    EXPECT_LT(leg_end_row, text.find("Schraubenreihe 2:", leg));
    EXPECT_LT(flange_end_row, text.find("Schraubenreihe 3:", flange));
    const std::size_t row_2 = text.find("Reihe 2: ", flange), row_3 = text.find("Reihe 3: ", flange);
    ASSERT_NE(row_2, std::string::npos);
    ASSERT_NE(row_3, std::string::npos);
    EXPECT_NE(text.substr(row_2, text.find('\n', row_2) - row_2).find("= 34.7 kN"), std::string::npos);
    EXPECT_NE(text.substr(row_3, text.find('\n', row_3) - row_3).find("= 52.9 kN"), std::string::npos);
  }
}

}  // namespace
