#include <gtest/gtest.h>

#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/side_models.h"

namespace {

// A one-sided end-plate joint: beam 400 mm deep with 12 mm flanges, plate overhangs 80 mm
// above and 20 mm below, e_o 40 mm, pitches 90 and 100 mm, e_u 270 mm (plate 500 mm).
struct End_Plate_Joint {
  Joint_Rec joint{};
  End_Plate_Joint() {
    Init_New_Joint_Record(&joint);
    joint.geometry.kind = Joint_Kind_Beam_To_Column;
    joint.geometry.side = Joint_Side_Right;
    joint.geometry.rows_individually = 1;
    joint.geometry.column.h = 300.0;
    joint.geometry.column.z_s = 150.0;
    Joint_Side_Rec& s = joint.geometry.sides[0];
    s.connection_kind = Connection_End_Plate;
    Steel_Profile_Rec& p = s.beam.profile;
    p.h = 400.0;
    p.t_fo = p.t_fu = 12.0;
    p.b_fo = p.b_fu = 200.0;
    p.t_w = 8.0;
    p.z_s = 200.0;
    s.h_po = 80.0;
    s.h_pu = 20.0;
    s.e_o = 40.0;
    s.e_u = 270.0;
    s.n_bolt_rows = 3;
    s.pitch[0] = 90.0;
    s.pitch[1] = 100.0;
    s.n_zo = s.n_zu = 2;
    for (int i = 0; i < 3; ++i) s.row_bolts[i] = 2;
    s.row_bolts[2] = 4;
    Alloc_Load_Set(&joint.load_set, 2, Load_Mode_Face_EC3);
    Alloc_Load_Case_Results(&joint);
  }
  ~End_Plate_Joint() { Free_Joint_Record(&joint); }
};

// Rows from the compression flange centre: (400 + 80) - (12/2 + 40) = 434, then 344 and 244.
// Mirrored: (400 + 20) - (6 + 270) = 144, then 44 and -46, pitches reversed.
TEST(SideModels, EndPlateRowsStraightAndMirrored) {
  End_Plate_Joint j;
  struct Case {
    int mirrored;
    double pos[3], pitch[2], first, last, top, bottom;
    int bolts[3];
  } cases[] = {
      {0, {434, 344, 244}, {90, 100}, 40, 270, 80, 20, {2, 2, 4}},
      {1, {144, 44, -46}, {100, 90}, 270, 40, 20, 80, {4, 2, 2}},
  };
  for (const Case& c : cases) {
    Joint_Side_Result_Rec r{};
    Set_End_Plate_Row_Model(&j.joint.geometry.sides[0], c.mirrored, 1, &r);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(r.row_positions[i], c.pos[i], 1e-9) << c.mirrored << " row " << i;
      EXPECT_EQ(r.bolts_per_row[i], c.bolts[i]);
      EXPECT_EQ(r.bolts_per_tension_row[i], c.bolts[i]);
    }
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(r.row_pitches[i], c.pitch[i]);
      EXPECT_EQ(r.row_pitch_list[i], c.pitch[i]);
    }
    EXPECT_EQ(r.row_pitches[2], 0.0);
    EXPECT_EQ(r.first_row_distance, c.first);
    EXPECT_EQ(r.last_row_distance, c.last);
    EXPECT_EQ(r.plate_overhang_top, c.top);
    EXPECT_EQ(r.plate_overhang_bottom, c.bottom);
    EXPECT_EQ(r.positioned_rows, 3);
    EXPECT_EQ(r.tension_rows, 2);
    EXPECT_EQ(r.model_rows, 3);
  }
}

// The mirror decision: M_d = -0.005 N·mm counts as no moment; -100 kNm mirrors the beam
// (flanges exchanged) and reverses the rows; a right-side joint never touches side 1.
TEST(SideModels, MirrorDecisionPerCombination) {
  End_Plate_Joint j;
  j.joint.geometry.sides[0].beam.profile.t_fu = 15.0;
  j.joint.load_set.face_cases[0].b[1] = -0.005;
  j.joint.load_set.face_cases[1].b[1] = -100e6;
  j.joint.results->side[1].u_m = 0.25;
  Setup_Side_Calc_Models(&j.joint, 0);
  const Joint_Side_Result_Rec a = j.joint.results->side[0];
  EXPECT_EQ(j.joint.results->side[1].u_m, 0.25);
  Setup_Side_Calc_Models(&j.joint, 1);
  const Joint_Side_Result_Rec& b = j.joint.results->side[0];
  EXPECT_EQ(a.mirrored_forces, 0);
  EXPECT_EQ(a.beam_member.profile.t_fu, 15.0);
  EXPECT_NEAR(a.row_positions[0], 480.0 - (7.5 + 40.0), 1e-9);
  EXPECT_EQ(b.mirrored_forces, 1);
  EXPECT_EQ(b.beam_member.profile.t_fo, 15.0);
  EXPECT_EQ(b.beam_member.profile.t_fu, 12.0);
  // Measured from the centre of the compression flange, the beam's own 12 mm upper flange.
  EXPECT_NEAR(b.row_positions[0], 420.0 - (6.0 + 270.0), 1e-9);
  EXPECT_EQ(b.e1_model, 0.0);
}

}  // namespace

namespace {

// Flange cleats (leg 100 mm, 10 mm thick, the row e_o = 50 mm from the leg's end) on the
// 400 mm beam: one row at 0.5·10 - 50 + 400 + 100 = 455 mm, pitch 2·(100 - 50) + 400 = 500 mm.
TEST(SideModels, FlangeCleatRow) {
  End_Plate_Joint j;
  Joint_Side_Rec& s = j.joint.geometry.sides[0];
  s.connection_kind = Connection_Flange_Cleats;
  s.flange_cleat.b_fo = 100.0;
  s.flange_cleat.t_fo = 10.0;
  s.e_o = 50.0;
  j.joint.load_set.face_cases[0].b[1] = 50e6;
  Setup_Side_Calc_Models(&j.joint, 0);
  const Joint_Side_Result_Rec& r = j.joint.results->side[0];
  EXPECT_NEAR(r.row_positions[0], 455.0, 1e-9);
  EXPECT_NEAR(r.row_pitches[0], 500.0, 1e-9);
  EXPECT_EQ(r.tension_rows, 1);
  EXPECT_EQ(r.positioned_rows, 1);
  EXPECT_EQ(r.first_row_distance, 50.0);
}

}  // namespace
