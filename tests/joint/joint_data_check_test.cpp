#include "joint/joint_data_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_normalisation.h"
#include "list/list_stream.h"

namespace {

void Run_As(int application) {
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
}

class DataCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Refresh_Mode = 1;
    Run_As(153);
    Reset_Joint_Record(&joint);
  }
  void TearDown() override {
    Free_Joint_Record(&joint);
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 0;
  }
  Joint_Rec joint{};
  Joint_Geometry_Rec& g = joint.geometry;
};

std::string List_Of(Joint_Geometry_Rec* g, int detail, int* result) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* list = open_memstream(&buffer, &size);
  *result = Check_Joint_Data(g, 0, list, detail, 0);
  End_List_Paragraph(list);
  std::fclose(list);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

TEST_F(DataCheckTest, TwoSidedHeadingsInOrderWithTheIndentRestored) {
  g.side = 2;
  const double indent = Get_List_Left_Indent();
  int result = -1;
  const std::string list = List_Of(&g, 1, &result);
  EXPECT_EQ(result, 0);
  const std::size_t head = list.find("╬HDatencheck"_cp);
  const std::size_t right = list.find("Anschluss rechts:");
  const std::size_t left = list.find("Anschluss links:");
  ASSERT_NE(head, std::string::npos) << list;
  ASSERT_NE(right, std::string::npos) << list;
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(head, right);
  EXPECT_LT(right, left);
  EXPECT_LT(list.find("Schrauben rechts:"), list.find("Schrauben links:"));
  EXPECT_EQ(Get_List_Left_Indent(), indent);

  // Detail 0: no heading, no side headings, no ok lines.
  const std::string quiet = List_Of(&g, 0, &result);
  EXPECT_EQ(quiet.find("Datencheck"), std::string::npos);
  EXPECT_EQ(quiet.find("Anschluss rechts:"), std::string::npos);
  EXPECT_EQ(Check_Joint_Data(nullptr, 0, nullptr, 1, 0), 0);
}

TEST_F(DataCheckTest, KindAndVariantCorrections) {
  struct Row {
    int application;
    int kind, sub_kind, side, connection;
    double theta_b;
    int expected_kind, expected_sub_kind, expected_side, expected_connection;
    double expected_theta_b;
  };
  const Row rows[] = {
      {153, 1, 1, 0, 2, 75.0, 1, 1, 0, 1, 70.0},   // a splice with cleats gets an end plate; α_b ≤ 70°
      {154, 2, 2, 2, 1, -50.0, 2, 2, 0, 1, -45.0},  // a two-sided frame corner becomes right-sided
      {154, 2, 3, 0, 1, -5.0, 2, 3, 0, 1, 0.0},
      {154, 3, 4, 0, 1, 0.0, 3, 1, 2, 1, 0.0},      // T-joint of sub-kind 4: sub-kind 1, two-sided
      {166, 0, 1, 2, 1, 0.0, 0, 1, 0, 1, 0.0},      // no left side without the frame functions
  };
  for (const Row& r : rows) {
    Run_As(r.application);
    Joint_Geometry_Rec geo{};
    Init_Joint_Geometry_Rec(&geo);
    geo.kind = r.kind;
    geo.sub_kind = r.sub_kind;
    geo.side = r.side;
    geo.sides[0].connection_kind = r.connection;
    geo.sides[0].beam.theta_b = r.theta_b;
    geo.sides[1].n_bolt_rows = 7;
    geo.intermediate_plate.t = 12.0;
    Normalise_Joint_Kind_And_Variant(&geo, 0);
    EXPECT_EQ(geo.kind, r.expected_kind) << r.application << "/" << r.kind;
    EXPECT_EQ(geo.sub_kind, r.expected_sub_kind) << r.application << "/" << r.kind;
    EXPECT_EQ(geo.side, r.expected_side) << r.application << "/" << r.kind;
    EXPECT_EQ(geo.sides[0].connection_kind, r.expected_connection) << r.application << "/" << r.kind;
    EXPECT_EQ(geo.sides[0].beam.theta_b, r.expected_theta_b) << r.application << "/" << r.kind;
    if (r.kind == 1) {
      EXPECT_EQ(geo.intermediate_plate.t, 0.0);
    }
    if (r.kind == 2) {
      EXPECT_EQ(geo.sides[1].n_bolt_rows, geo.sides[0].n_bolt_rows);  // left copies right
    }
    if (r.application == 166) {
      EXPECT_EQ(geo.sides[1].n_bolt_rows, 1);  // the left side reset
    }
  }
}

// A beam splice on a separation layer belongs to application 161 whichever approval it names,
// and the check keeps the approval chosen: a layer switched on in application 153 keeps the
// approval until 2029 (kind 2), not the withdrawn one (kind 1), and a stored kind 1 stays.
TEST_F(DataCheckTest, TheSeparationLayerKeepsItsApprovalAndBelongsTo161) {
  for (int kind : {2, 1}) {
    Joint_Geometry_Rec geo{};
    Init_Joint_Geometry_Rec(&geo);
    geo.kind = Joint_Kind_Beam_Splice;
    geo.sides[0].connection_kind = Connection_End_Plate;
    geo.sides[0].n_separation_layers = kind;
    Normalise_Joint_Kind_And_Variant(&geo, 0);
    EXPECT_EQ(geo.sides[0].n_separation_layers, kind);
    EXPECT_EQ(Joint_Application(&geo), 161) << kind;
    EXPECT_FALSE(Joint_Belongs_To_Application(&geo, 153, 0)) << kind;
    EXPECT_TRUE(Joint_Belongs_To_Application(&geo, 161, 0)) << kind;
    geo.sides[0].n_separation_layers = 0;
    EXPECT_EQ(Joint_Application(&geo), 153);
  }
}

TEST_F(DataCheckTest, BeamStiffenersThinnerThanTwoAndAHalfMillimetresAreDropped) {
  const double thicknesses[] = {2.0, 0.0, 2.5};
  const int kept[] = {0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    Joint_Geometry_Rec geo{};
    Init_Joint_Geometry_Rec(&geo);
    geo.kind = 0;
    geo.sides[0].beam.beam_stiffeners = 1;
    geo.sides[0].beam.beam_stiffener.t = thicknesses[i];
    Normalise_Joint_Kind_And_Variant(&geo, 0);
    EXPECT_EQ(geo.sides[0].beam.beam_stiffeners, kept[i]) << thicknesses[i];
  }
}

TEST_F(DataCheckTest, FirstRowDistanceOfAnEndPlate) {
  // Beam-to-column joint: up to 0.5 mm means "the column continues"; below e_o it is e_o.
  const double given[] = {0.4, 20.0, 90.0};
  const double expected[] = {0.0, 40.0, 90.0};
  for (int i = 0; i < 3; ++i) {
    g.sides[0].e_1_prime = given[i];
    Refresh_Joint_Side(&g, 0, 0);
    EXPECT_EQ(g.sides[0].e_1_prime, expected[i]) << given[i];
  }
  // Two-sided, both bolted: the left side follows the right (e_o,L = e_o,R = 40, same h_p,o,
  // Δv = 10): v = 90 − 80 + 80 − 40 + 40 + 10 = 100.
  g.side = 2;
  g.top_edge_offset = 10.0;
  g.sides[0].e_1_prime = 90.0;
  Align_Two_Sided_Row_Offsets(&g);
  EXPECT_EQ(g.sides[1].e_1_prime, 100.0);
}

TEST_F(DataCheckTest, SplicePlateGeometry) {
  Run_As(165);
  Reset_Joint_Record(&joint);
  g.splice_offset = 30.0;
  g.beams_centred = 0;
  g.web_splice_position_mode = 1;
  g.splice_gap = 35.0;
  g.check_bolt_spacings = 2;
  Normalise_Splice_Plate_Geometry(&g);
  EXPECT_EQ(g.splice_web_position, 15.0);
  EXPECT_EQ(g.splice_gap, 20.0);
  EXPECT_EQ(g.check_bolt_spacings, 1);
  g.beams_centred = 1;
  Normalise_Splice_Plate_Geometry(&g);
  EXPECT_EQ(g.splice_offset, 0.0);
  EXPECT_EQ(g.splice_web_position, 0.0);
}

TEST_F(DataCheckTest, ColumnAndMemberNormalisation) {
  // Stiffener weld throats stay as typed (their checks verify and flag a thin one).
  const double throats[] = {0.0, 2.0, 3.0};
  const double expected[] = {0.0, 2.0, 3.0};
  for (int i = 0; i < 3; ++i) {
    g.column_stiffeners = 1;
    g.column_stiffener.t = 12.0;
    g.a_st_f_c = throats[i];
    Normalise_Column_Data(&g, 1, nullptr, 0, 0);
    EXPECT_EQ(g.a_st_f_c, expected[i]) << throats[i];
  }
  // A stiffener shorter than twice its cut-out counts as full height (l = 0).
  g.c_st_c = 30.0;
  g.column_stiffener.l = 50.0;
  Normalise_Column_Data(&g, 1, nullptr, 0, 0);
  EXPECT_EQ(g.column_stiffener.l, 0.0);
  EXPECT_EQ(g.stiffener_full_height, 1);
  // A stiffener wider than the outstand (280 − 8)/2 = 136 mm is cut to it.
  g.column_stiffener.b = 150.0;
  Normalise_Column_Data(&g, 1, nullptr, 0, 0);
  EXPECT_NEAR(g.column_stiffener.b, 136.0, 1e-4);

  Beam_Member_Rec& m = g.sides[0].beam;
  // α_v = α_b is no haunch.
  m.theta_b = m.theta_v = 5.0;
  m.L_v = 500.0;
  Normalise_Joint_Member_Data(&m, 1, 0, 0, &g.column, nullptr, 0, 0);
  EXPECT_EQ(m.beam_haunched, 0);
  EXPECT_EQ(m.beam_inclined, 1);
  // h at the face of a 5° beam: 270/cos 5° = 270/0.996195 = 271.0314 mm.
  EXPECT_NEAR(m.conn_profile.h, 271.0314, 1e-3);
  // α_v below α_b is ignored.
  m.theta_v = 3.0;
  Normalise_Joint_Member_Data(&m, 1, 0, 0, &g.column, nullptr, 0, 0);
  EXPECT_EQ(m.theta_v, 5.0);
  EXPECT_EQ(m.beam_haunched, 0);
  // A haunch on both sides of an inclined beam is reduced to a one-sided haunch; the section
  // grows by h_v = 500·(tan 15° − tan 5°) = 500·(0.267949 − 0.087489) = 90.2303 mm and the
  // slope is the mean 10°.
  m.theta_v = 15.0;
  m.haunch_both_sides = 1;
  Normalise_Joint_Member_Data(&m, 1, 0, 0, &g.column, nullptr, 0, 0);
  EXPECT_EQ(m.haunch_both_sides, 0);
  EXPECT_EQ(m.beam_haunched, 1);
  EXPECT_NEAR(m.mean_slope, 10.0, 1e-9);
  EXPECT_NEAR(m.conn_profile.h, 271.0314 + 90.2303, 1e-3);
  // A non-I profile loses its stiffeners, web plates and haunch.
  Set_Default_Profile_L150x100x10(&m.profile);
  m.beam_stiffeners = 1;
  m.n_beam_web_plates = 1;
  Normalise_Joint_Member_Data(&m, 1, 0, 0, &g.column, nullptr, 0, 0);
  EXPECT_EQ(m.beam_stiffeners, 0);
  EXPECT_EQ(m.n_beam_web_plates, 0);
  EXPECT_EQ(m.beam_haunched, 0);
  EXPECT_EQ(m.theta_v, m.theta_b);
  EXPECT_EQ(Normalise_Column_Data(nullptr, 1, nullptr, 0, 0), 0);
  EXPECT_EQ(Normalise_Joint_Member_Data(nullptr, 1, 0, 0, nullptr, nullptr, 0, 0), 0);
}

TEST_F(DataCheckTest, ProfileTypeCheck) {
  Steel_Profile_Rec angle{};
  Set_Default_Profile_L150x100x10(&angle);
  const int double_t[] = {4, -1};
  const int angles[] = {3, -1};
  EXPECT_EQ(Check_Profile_Type_Allowed(&angle, angles, nullptr, 0, "Winkel: "), 0);
  EXPECT_EQ(Check_Profile_Type_Allowed(&angle, double_t, nullptr, 0, "Winkel: "), 1);
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* list = open_memstream(&buffer, &size);
  const std::string prefix(60, 'P');
  EXPECT_EQ(Check_Profile_Type_Allowed(&angle, double_t, list, 0, prefix.c_str()), 1);
  End_List_Paragraph(list);
  std::fclose(list);
  const std::string text(buffer, size);
  std::free(buffer);
  EXPECT_NE(text.find(std::string(49, 'P') + "Es sind nur Doppel-T-Profile zugelassen!"), std::string::npos) << text;
  EXPECT_EQ(text.find(std::string(50, 'P')), std::string::npos);
}

}  // namespace
