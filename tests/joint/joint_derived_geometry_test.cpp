#include "joint/joint_derived_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "joint/joint_defaults.h"

namespace {

// An I-beam of depth h with equal flanges t_f.
Beam_Member_Rec Beam(double h, double t_f) {
  Beam_Member_Rec b{};
  b.profile.h = h;
  b.profile.t_fo = b.profile.t_fu = t_f;
  b.profile.b_fo = b.profile.b_fu = 180.0;
  b.profile.t_w = 10.0;
  b.conn_profile = b.profile;
  return b;
}

Joint_Geometry_Rec One_Sided_End_Plate_Joint(double h, double t_f, double h_po, double h_pu) {
  Joint_Geometry_Rec g{};
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  g.column.h = 300.0;
  g.column.t_fo = g.column.t_fu = 19.0;
  g.column_stiffeners = 1;
  g.column_stiffener.t = 12.0;
  Joint_Side_Rec& s = g.sides[0];
  s.beam = Beam(h, t_f);
  s.connection_kind = Connection_End_Plate;
  s.h_po = h_po;
  s.h_pu = h_pu;
  return g;
}

// Stiffener lines at the flange centres, measured from the top edge of the beam: the upper
// line at t_fo/2 (or half of t_fo plus the sunk depth of an end plate set below the top edge),
// the lower line at h − t_fu/2.
TEST(DerivedGeometry, ColumnStiffenerLinesOfAFlushEndPlate) {
  struct Row {
    double h, t_f, h_po, position, d_st;
  } rows[] = {
      {400.0, 16.0, 0.0, 8.0, 384.0},     // 16/2 = 8; 400 − 8 − 8 = 384
      {400.0, 16.0, -10.0, 13.0, 379.0},  // (16 + 10)/2 = 13; 392 − 13 = 379
      {300.0, 10.0, 0.0, 5.0, 290.0},     // 10/2; 300 − 5 − 5
      {300.0, 10.0, -8.0, 9.0, 286.0},    // (10 + 8)/2 = 9; 295 − 9 = 286
  };
  for (const Row& r : rows) {
    Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(r.h, r.t_f, r.h_po, 0.0);
    Derive_End_Plate_Height(&g, 0, 0);
    Derive_Column_Stiffener_Lines(&g);
    EXPECT_DOUBLE_EQ(g.u_st_c, r.position) << "h_po " << r.h_po;
    EXPECT_DOUBLE_EQ(g.d_st_c, r.d_st) << "h_po " << r.h_po;
  }
}

// An overhang deeper than 0.8·t_f below the top edge is clamped there: −20 with t_f 16 gives
// −12.8, so the upper line lies at (16 + 12.8)/2 = 14.4.
TEST(DerivedGeometry, SunkEndPlateClampedToFourFifthsOfTheFlange) {
  Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, -20.0, -20.0);
  Derive_End_Plate_Height(&g, 0, 0);
  EXPECT_DOUBLE_EQ(g.sides[0].h_po, -12.8);
  EXPECT_DOUBLE_EQ(g.sides[0].h_pu, -12.8);
  EXPECT_DOUBLE_EQ(g.sides[0].end_plate.l, 400.0 - 25.6);
  Derive_Column_Stiffener_Lines(&g);
  EXPECT_DOUBLE_EQ(g.u_st_c, 14.4);
  EXPECT_DOUBLE_EQ(g.d_st_c, (400.0 - 14.4) - 14.4);
}

// h_p = h_p,o + h_b,ges + h_p,u = 80 + 400 + 20 = 500; e_u = 500 − 40 − (90 + 170) = 200.
TEST(DerivedGeometry, EndPlateHeightAndLastRowEndDistance) {
  Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 80.0, 20.0);
  Joint_Side_Rec& s = g.sides[0];
  s.n_bolt_rows = 3;
  s.bolts_per_row = 2;
  s.e_o = 40.0;
  s.pitch[0] = 90.0;
  s.pitch[1] = 170.0;
  s.pitch[2] = 55.0;  // beyond the last row: cleared
  s.end_plate.b = 200.0;
  s.e_2 = 45.0;
  Derive_End_Plate_Height(&g, 0, 0);
  Derive_Bolt_Rows(&g, 0);
  EXPECT_DOUBLE_EQ(s.end_plate.l, 500.0);
  EXPECT_DOUBLE_EQ(s.e_u, 200.0);
  EXPECT_DOUBLE_EQ(s.w, 200.0 - 2.0 * 45.0);
  EXPECT_DOUBLE_EQ(s.pitch[2], 0.0);
  for (int i = 0; i < Max_Bolt_Rows; ++i) {
    EXPECT_EQ(s.row_bolts[i], 2) << i;
    EXPECT_EQ(s.row_flags[i], 1) << i;
  }
}

// An empty pitch takes the one above it; the first pitch is never filled.
TEST(DerivedGeometry, EmptyPitchesRepeatThePitchAbove) {
  struct Row {
    int n;
    double in[4], out[4];
  } rows[] = {
      {5, {70, 0, 90, 0}, {70, 70, 90, 90}},
      {4, {80, 0, 0, 0}, {80, 80, 80, 0}},
      {2, {60, 0, 0, 0}, {60, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
    Joint_Side_Rec& s = g.sides[0];
    s.n_bolt_rows = r.n;
    s.bolts_per_row = 2;
    for (int i = 0; i < 4; ++i) s.pitch[i] = r.in[i];
    Derive_Bolt_Rows(&g, 0);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s.pitch[i], r.out[i]) << "n " << r.n << " p" << i + 1;
  }
}

// Zone counts: rows individually off clamps to n; on without automatic groups gives the
// remainders; with automatic groups all four are n.
TEST(DerivedGeometry, ZoneCountsOfTheBoltRows) {
  struct Row {
    int individually, auto_groups, zo, zu, qo, qu, out[4];
  } rows[] = {
      {0, 0, 6, 1, 7, 2, {4, 1, 4, 2}},
      {1, 0, 1, 3, 0, 0, {1, 3, 3, 1}},
      {1, 1, 1, 1, 1, 1, {4, 4, 4, 4}},
  };
  for (const Row& r : rows) {
    Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
    g.rows_individually = r.individually;
    g.auto_bolt_groups = r.auto_groups;
    Joint_Side_Rec& s = g.sides[0];
    s.n_bolt_rows = 4;
    s.bolts_per_row = 2;
    s.n_zo = r.zo, s.n_zu = r.zu, s.n_qo = r.qo, s.n_qu = r.qu;
    Derive_Bolt_Rows(&g, 0);
    EXPECT_EQ(s.n_zo, r.out[0]);
    EXPECT_EQ(s.n_zu, r.out[1]);
    EXPECT_EQ(s.n_qo, r.out[2]);
    EXPECT_EQ(s.n_qu, r.out[3]);
  }
}

// Filler plate: not entered → 4·d; entered → at least the washer diameter. M16, d_w 30
// (EN ISO 7089): 4·16 = 64; 20 → 30; M20: 80.
TEST(DerivedGeometry, FillerPlateFromTheBolts) {
  struct Row {
    double d, d_w, b, l, b_out, l_out;
  } rows[] = {
      {16.0, 30.0, 0.0, 0.0, 64.0, 64.0},
      {16.0, 30.0, 20.0, 20.0, 30.0, 30.0},
      {16.0, 30.0, 120.0, 40.0, 120.0, 40.0},
      {20.0, 37.0, 0.0, 0.0, 80.0, 80.0},
  };
  for (const Row& r : rows) {
    Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
    Joint_Side_Rec& s = g.sides[0];
    s.bolts.d = r.d;
    s.bolts.d_p = r.d_w;
    s.filler_plate.b = r.b;
    s.filler_plate.l = r.l;
    Derive_Filler_Plate(&g, 0);
    EXPECT_DOUBLE_EQ(s.filler_plate.b, r.b_out);
    EXPECT_DOUBLE_EQ(s.filler_plate.l, r.l_out);
  }
}

// e_2 ≤ (b_p − t_w − d_w)/2 = (200 − 10 − 30)/2 = 80; the layer thickness at most
// max(t_p, 20), its size the end plate less twice the edge distance.
TEST(DerivedGeometry, BoltGaugeAndSeparationLayer) {
  Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 80.0, 20.0);
  Joint_Side_Rec& s = g.sides[0];
  s.end_plate.b = 200.0;
  s.end_plate.t = 15.0;
  s.bolts.d_p = 30.0;
  s.e_2 = 95.0;
  s.n_separation_layers = 1;
  s.separation_layer.t = 25.0;
  s.e_e = 10.0;
  Derive_End_Plate_Height(&g, 0, 0);
  Clamp_Bolt_Gauge(&g, 0);
  Derive_Separation_Layer(&g, 0);
  EXPECT_DOUBLE_EQ(s.e_2, 80.0);
  EXPECT_DOUBLE_EQ(s.separation_layer.t, 20.0);
  EXPECT_DOUBLE_EQ(s.separation_layer.b, 180.0);
  EXPECT_DOUBLE_EQ(s.separation_layer.l, 480.0);
  EXPECT_DOUBLE_EQ(s.gamma_e, 1.0);
}

// Preload: not preloaded → 0; slip-resistant → 0.7·f_ub·A_s = 0.7·1000·157 = 109 900 N
// (M16 10.9, EN 1993-1-8 (3.7)).
TEST(DerivedGeometry, PreloadOfTheSide) {
  Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
  Joint_Side_Rec& s = g.sides[0];
  s.bolts.f_ub = 1000.0;
  s.bolts.A_s = 157.0;
  s.F_p_C = 5000.0;
  Derive_Side_Preload(&g, 0);
  EXPECT_DOUBLE_EQ(s.F_p_C, 0.0);
  s.bolts.preloaded = 1;
  s.bolts.slip_resistant = 1;
  Derive_Side_Preload(&g, 0);
  EXPECT_NEAR(s.F_p_C, 109900.0, 1e-6);
  s.bolts.slip_resistant = 0;
  s.F_p_C = -3.0;
  Derive_Side_Preload(&g, 0);
  EXPECT_DOUBLE_EQ(s.F_p_C, 0.0);
}

// Two sides of different depth: the upper line at the higher top flange, the lower at the
// deeper bottom flange; with Δv = 50 the left beam (h 300, t_f 10) lies 50 lower:
// lines 5 + 50 = 55 and 295 + 50 = 345 against the right beam's 8 and 392.
TEST(DerivedGeometry, TwoSidedLinesAndIntermediateStiffener) {
  Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
  g.side = Joint_Side_Both;
  g.top_edge_offset = 50.0;
  g.sides[1] = g.sides[0];
  g.sides[1].beam = Beam(300.0, 10.0);
  g.stiffeners_at_all_flanges = 1;
  g.stiffener_full_height = 1;
  Derive_Column_Stiffener_Lines(&g);
  EXPECT_DOUBLE_EQ(g.u_st_c, 8.0);
  EXPECT_DOUBLE_EQ(g.d_st_c, 384.0);
  EXPECT_DOUBLE_EQ(g.d_sto_c, 55.0 - 8.0);
  EXPECT_DOUBLE_EQ(g.d_stu_c, 345.0 - 8.0);

  // Intermediate stiffener t 10: at 20 < 3·10 it moves to 30; 50 lies within 30 of d_sto = 47
  // and moves to 77.
  Joint_Geometry_Rec one = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
  Joint_Side_Rec& s = one.sides[0];
  s.n_intermediate_stiffeners = 1;
  s.t_st_z = 10.0;
  s.d_st_z = 20.0;
  Derive_Column_Stiffener_Lines(&one);
  Derive_Intermediate_Stiffeners(&one);
  EXPECT_DOUBLE_EQ(s.d_st_z, 30.0);
  s.d_st_z = 380.0;  // beyond d_st − 3·t = 384 − 30
  Derive_Intermediate_Stiffeners(&one);
  EXPECT_DOUBLE_EQ(s.d_st_z, 354.0);
  g.sides[0].n_intermediate_stiffeners = 1;
  g.sides[0].t_st_z = 10.0;
  g.sides[0].d_st_z = 50.0;
  Derive_Intermediate_Stiffeners(&g);
  EXPECT_DOUBLE_EQ(g.sides[0].d_st_z, 77.0);
}

// The beam stiffeners span the column between its flange centres: 300 − 19/2 − 19/2 = 281.
TEST(DerivedGeometry, BeamStiffenerDistanceOfABeamToColumnJoint) {
  Joint_Geometry_Rec g = One_Sided_End_Plate_Joint(400.0, 16.0, 0.0, 0.0);
  Derive_Beam_Stiffener_Distance(&g);
  EXPECT_DOUBLE_EQ(g.sides[0].beam.d_st_b, 281.0);
}

// Degenerate input gives finite values, and null or out-of-range sides do nothing.
TEST(DerivedGeometry, DegenerateInputStaysFinite) {
  Joint_Geometry_Rec g{};
  g.kind = Joint_Kind_Frame_Corner;
  g.sub_kind = 3;
  Joint_Side_Rec& s = g.sides[0];
  s.connection_kind = Connection_End_Plate;
  s.beam.beam_inclined = 1;
  s.beam.theta_b = 90.0;
  Derive_End_Plate_Height(&g, 0, 1);
  Derive_Bolt_Rows(&g, 0);
  EXPECT_TRUE(std::isfinite(s.end_plate.l));
  EXPECT_TRUE(std::isfinite(s.e_u));
  g.sub_kind = 1;
  g.column_stiffeners = 2;
  Derive_Column_Stiffener_Lines(&g);
  EXPECT_TRUE(std::isfinite(g.d_st_c));
  EXPECT_TRUE(std::isfinite(g.alpha_d));
  Derive_Beam_Stiffener_Distance(&g);
  EXPECT_TRUE(std::isfinite(s.beam.d_st_b));
  Derive_Bolt_Rows(nullptr, 0);
  Derive_Bolt_Rows(&g, 2);
  Derive_Column_Stiffener_Lines(nullptr);
}

}  // namespace
