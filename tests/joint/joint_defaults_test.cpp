#include "joint/joint_defaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"

namespace {

void Run_As(int application) {
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
}

class JointDefaultsTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Refresh_Mode = 1;
  }
  void TearDown() override {
    Free_Joint_Record(&joint);
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 0;
  }
  Joint_Rec joint{};
};

// The standard joint of a new position, by hand: HE 280 A column and beams (t_f = 13 mm),
// end plate 20 × 280 mm; the frame corner's column stiffeners take the beam flange thickness.
TEST_F(JointDefaultsTest, StandardJointOfEachVariant) {
  struct Row {
    int application;
    int kind, connection, further_settings, rows;
    double e_o, p_1, p_2, h_po;
    int column_stiffeners;
    double stiffener_t;
    int bolt_size;
  };
  const Row rows[] = {
      {153, 0, 1, 0, 3, 40, 90, 170, 80, 0, 0, 6},
      {154, 2, 1, 0, 2, 70, 170, 0, 20, 1, 13, 6},
      {161, 1, 1, 0, 3, 40, 90, 170, 80, 0, 0, 6},
      {165, 1, 3, 1, 3, 40, 90, 170, 80, 0, 0, 5},  // the default bolt set is M16
  };
  for (const Row& r : rows) {
    Run_As(r.application);
    Reset_Joint_Record(&joint);
    const Joint_Geometry_Rec& g = joint.geometry;
    const Joint_Side_Rec& s = g.sides[0];
    EXPECT_EQ(g.kind, r.kind) << r.application;
    EXPECT_EQ(g.side, 0);
    EXPECT_EQ(s.connection_kind, r.connection) << r.application;
    EXPECT_EQ(joint.further_settings, r.further_settings) << r.application;
    EXPECT_EQ(joint.component_flags, 790271);  // bits 0–7, 9–11, 18, 19
    EXPECT_EQ(s.n_bolt_rows, r.rows) << r.application;
    EXPECT_EQ(s.e_o, r.e_o);
    EXPECT_EQ(s.pitch[0], r.p_1);
    if (r.rows > 2) {
      EXPECT_EQ(s.pitch[1], r.p_2);
    }
    EXPECT_EQ(s.end_plate.t, 20.0);
    EXPECT_EQ(s.end_plate.b, 280.0);
    EXPECT_EQ(s.h_po, r.h_po) << r.application;
    EXPECT_EQ(s.h_pu, 20.0);
    EXPECT_EQ(g.column_stiffeners, r.column_stiffeners) << r.application;
    EXPECT_NEAR(g.column_stiffener.t, r.stiffener_t, 1e-4) << r.application;
    EXPECT_EQ(joint.bolts.size, r.bolt_size) << r.application;
    EXPECT_STREQ(g.column.name, "HE280A");
    EXPECT_NEAR(g.column.t_fo, 13.0, 1e-4);
    EXPECT_NEAR(g.l_z, 270.0 + 200.0, 1e-4);  // column height + 200 mm
    EXPECT_EQ(g.splice_sets[1].outer_plate.b, 190.0);
    EXPECT_EQ(joint.load_set.count, 1);
    EXPECT_EQ(joint.load_set.mode, 1);
    EXPECT_EQ(joint.print_options.additional_info, 0);
    EXPECT_EQ(joint.print_options.annex_parameters, 0);
    EXPECT_EQ(joint.print_options.intermediate_results, r.connection == 3 ? 1 : 0);
    EXPECT_EQ(joint.print_options.sketches, r.connection == 3 ? 0 : 1);
  }
}

TEST_F(JointDefaultsTest, VariantOptionsAndRestrictions) {
  Run_As(161);
  Reset_Joint_Record(&joint);
  EXPECT_EQ(joint.geometry.sides[0].n_separation_layers, 2);  // the layer approved until 2029
  EXPECT_EQ(joint.geometry.sides[0].thread_in_shear_plane, 1);
  EXPECT_EQ(joint.check_haunch_beam_connection, 1);
  EXPECT_EQ(joint.plate_buckling, 0);
  EXPECT_EQ(joint.equilibrium, 1);

  Run_As(165);
  Reset_Joint_Record(&joint);
  EXPECT_EQ(joint.use_component_method, 0);
  EXPECT_EQ(joint.weld_verification, 0);
  EXPECT_EQ(joint.use_partial_forces_method, 1);
  EXPECT_EQ(joint.separate_graphics_window, 1);

  struct Row {
    int application;
    int kind, side, expected_kind, expected_side;
  };
  const Row rows[] = {
      {154, 0, 2, 3, 2},  // a two-sided beam-to-column joint becomes a T-joint
      {154, 0, 0, 2, 0},
      {154, 1, 0, 2, 0},
      {153, 2, 0, 0, 0},  // frame corners only in the frame-corner program
      {153, 0, 2, 0, 2},
      {166, 0, 2, 0, 0},  // no left side without the frame functions
      {165, 0, 2, 1, 0},
  };
  for (const Row& r : rows) {
    Run_As(r.application);
    Joint_Geometry_Rec g{};
    Init_Joint_Geometry_Rec(&g);
    g.kind = r.kind;
    g.side = r.side;
    Restrict_Joint_To_Variant(&g);
    EXPECT_EQ(g.kind, r.expected_kind) << r.application << " " << r.kind;
    EXPECT_EQ(g.side, r.expected_side) << r.application << " " << r.kind;
  }
}

TEST_F(JointDefaultsTest, OptionDefaultsAndUniformGradeAndBolts) {
  Run_As(153);
  Reset_Joint_Record(&joint);
  Joint_Geometry_Rec& g = joint.geometry;
  g.side = 2;
  joint.component_scope = 1;
  g.rows_individually = 0;
  g.check_bolt_spacings = 2;
  joint.bolts.size = 7;  // M22
  joint.material.grade = 2;
  Set_Joint_Option_Defaults(&joint);
  EXPECT_EQ(joint.component_scope, 0);
  EXPECT_EQ(g.rows_individually, 1);
  EXPECT_EQ(g.check_bolt_spacings, 1);
  EXPECT_EQ(g.auto_group_method, 2);
  EXPECT_EQ(g.sides[1].bolts.size, 7);
  EXPECT_EQ(g.splice_sets[2].bolts_right.fastener.size, 7);
  EXPECT_EQ(g.tension_plate_bolts.size, 7);
  // Filler plates of 4 d with the side's bolts as they stood: 4 × 20 mm; the uniform M22 then
  // replaces them, so the next call gives 4 × 22 mm.
  EXPECT_EQ(g.sides[0].filler_plate.b, 80.0);
  Set_Joint_Option_Defaults(&joint);
  EXPECT_EQ(g.sides[0].filler_plate.b, 88.0);
  EXPECT_EQ(g.sides[0].end_plate.material.grade, 2);
  EXPECT_EQ(g.column.material.grade, 2);
  EXPECT_EQ(g.uniform_bolts_applied, 1);
  EXPECT_EQ(g.uniform_steel_grade_applied, 1);

  // With further settings on, the advanced options stay as they are.
  joint.further_settings = 1;
  joint.component_scope = 1;
  g.rows_individually = 0;
  Set_Joint_Option_Defaults(&joint);
  EXPECT_EQ(joint.component_scope, 1);
  EXPECT_EQ(g.rows_individually, 0);
}

TEST_F(JointDefaultsTest, CopiesAndNullRecords) {
  Run_As(153);
  Reset_Joint_Record(&joint);
  Joint_Geometry_Rec copy{};
  joint.geometry.sides[0].pitch[1] = 123.0;
  Copy_Joint_Geometry(&joint.geometry, &copy);
  EXPECT_EQ(copy.sides[0].pitch[1], 123.0);
  EXPECT_EQ(Compare_Splice_Plate_Sets(&copy.splice_sets[0], &joint.geometry.splice_sets[0]), 1);
  Joint_Side_Rec side{};
  Copy_Joint_Side_Data(&joint.geometry.sides[0], &side);
  EXPECT_EQ(side.e_o, 40.0);
  Beam_Member_Rec member{};
  member.theta_b = 3.0;
  Copy_Beam_Member_Record(nullptr, &member);
  EXPECT_EQ(member.theta_b, 0.0);
  Init_New_Joint_Record(nullptr);
  Reset_Joint_Record(nullptr);
  Clear_Column_Data(nullptr);
  EXPECT_EQ(Set_New_Joint_Geometry(nullptr), 0);
  EXPECT_EQ(Update_Steel_Grade_Thickness(nullptr), 0);
  EXPECT_EQ(Query_Feature_Switch(), 1);
}

}  // namespace
