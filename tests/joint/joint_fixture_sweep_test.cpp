#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_input_printout.h"
#include "list/list_stream.h"
#include "verification/load_table_printout.h"

namespace {

struct Fixture_Joint {
  const char* name;
  int kind, sub_kind, side, connection;
};

// Every joint kind, sub-kind and connection kind the program offers.
constexpr Fixture_Joint Fixtures[] = {
    {"beam-to-column, end plate, right", Joint_Kind_Beam_To_Column, 1, Joint_Side_Right, Connection_End_Plate},
    {"beam-to-column, welded, left", Joint_Kind_Beam_To_Column, 1, Joint_Side_Left, Connection_Welded},
    {"beam-to-column, cleats, both", Joint_Kind_Beam_To_Column, 1, Joint_Side_Both, Connection_Flange_Cleats},
    {"beam splice, end plate", Joint_Kind_Beam_Splice, 1, Joint_Side_Right, Connection_End_Plate},
    {"beam splice, welded", Joint_Kind_Beam_Splice, 1, Joint_Side_Right, Connection_Welded},
    {"beam splice, splice plates", Joint_Kind_Beam_Splice, 1, Joint_Side_Right, Connection_Splice_Plates},
    {"frame corner 1, end plate", Joint_Kind_Frame_Corner, 1, Joint_Side_Right, Connection_End_Plate},
    {"frame corner 1, welded", Joint_Kind_Frame_Corner, 1, Joint_Side_Left, Connection_Welded},
    {"frame corner 2, end plate", Joint_Kind_Frame_Corner, 2, Joint_Side_Right, Connection_End_Plate},
    {"frame corner 3, welded", Joint_Kind_Frame_Corner, 3, Joint_Side_Right, Connection_Welded},
    {"T-joint 1, end plates", Joint_Kind_T_Joint, 1, Joint_Side_Both, Connection_End_Plate},
    {"T-joint 2, welded", Joint_Kind_T_Joint, 2, Joint_Side_Right, Connection_Welded},
};

class FixtureSweepTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_APPLICATION_NUMBER", "153", 1);
    Variant_UA_UB_Flag = 1;
    Refresh_Mode = 1;
  }
  void TearDown() override {
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = 0;
    Refresh_Mode = 0;
  }
};

// A number printed as "nan" or "inf" (words such as "voneinander" do not count).
bool Has_Non_Number(const std::string& list) {
  static const std::regex non_number("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)");
  return std::regex_search(list, non_number);
}

std::string Checked_And_Printed(Joint_Rec* joint, int detail, int* result) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* list = open_memstream(&buffer, &size);
  *result = Check_Joint_Data(&joint->geometry, 0, list, detail, 0);
  Print_Joint_Input(&joint->geometry, list, detail > 1 ? 1 : 0);
  Print_Load_Table(joint, list, detail);
  End_List_Paragraph(list);
  std::fclose(list);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

void Apply(const Fixture_Joint& f, Joint_Geometry_Rec* g) {
  g->kind = f.kind;
  g->sub_kind = f.sub_kind;
  g->side = f.side;
  g->sides[0].connection_kind = g->sides[1].connection_kind = f.connection;
}

// Each joint at detail 0, 1 and 2: a defined result, no non-number in the list, the heading
// only from detail 1 on, and the sides' headings of a two-sided joint.
TEST_F(FixtureSweepTest, EveryKindAtEveryDetail) {
  for (const Fixture_Joint& f : Fixtures) {
    for (int detail = 0; detail <= 2; ++detail) {
      Joint_Rec joint{};
      Reset_Joint_Record(&joint);
      Apply(f, &joint.geometry);
      Alloc_Load_Set(&joint.load_set, 2, Load_Mode_Node);
      joint.load_set.node_cases[0].b[1] = 1.0e8;
      int result = -1;
      const std::string list = Checked_And_Printed(&joint, detail, &result);
      EXPECT_TRUE(result == 0 || result == 1) << f.name;
      EXPECT_FALSE(Has_Non_Number(list)) << f.name << " " << detail << "\n" << list;
      EXPECT_EQ(list.find("Datencheck") != std::string::npos, detail >= 1) << f.name << " " << detail;
      if (joint.geometry.side == Joint_Side_Both && detail >= 1) {
        EXPECT_LT(list.find("Anschluss rechts:"), list.find("Anschluss links:")) << f.name;
      }
      Free_Joint_Record(&joint);
    }
  }
}

// A joint of zeros (no profiles, no plates, no rows) and one with negative dimensions give
// their findings and a defined result, never a crash or a non-number.
TEST_F(FixtureSweepTest, ZeroAndNegativeDimensions) {
  for (const Fixture_Joint& f : Fixtures) {
    for (double value : {0.0, -50.0}) {
      Joint_Rec joint{};
      Reset_Joint_Record(&joint);
      Apply(f, &joint.geometry);
      Joint_Geometry_Rec& g = joint.geometry;
      g.column.h = g.column.b_fu = g.column.t_fu = value;
      for (Joint_Side_Rec& s : g.sides) {
        s.beam.profile.h = s.beam.profile.t_fo = value;
        s.end_plate.t = s.end_plate.b = value;
        s.e_o = s.e_2 = value;
        s.beam.theta_b = 90.0;
      }
      int result = -1;
      const std::string list = Checked_And_Printed(&joint, 2, &result);
      EXPECT_TRUE(result == 0 || result == 1) << f.name;
      EXPECT_FALSE(Has_Non_Number(list)) << f.name << " " << value << "\n" << list;
      // The derived values stay numbers even where they divide by cos α_b, cos φ or k.
      const double derived[] = {g.d_st_c, g.d_sto_c, g.d_stu_c, g.alpha_d, g.intermediate_plate.l, g.h_zw_o, g.h_zw_u,
                                g.sides[0].e_u, g.sides[0].end_plate.l, g.sides[0].h_po, g.sides[0].beam.d_st_b,
                                g.sides[0].welds[0].theta, g.sides[0].welds[2].theta, g.sides[1].e_u};
      for (double x : derived) EXPECT_TRUE(std::isfinite(x)) << f.name << " " << value;
      Free_Joint_Record(&joint);
    }
  }
}

// Benchmarks, run on request only (--gtest_also_run_disabled_tests): a two-sided joint of 20
// rows through the check with a list, and the table of 10 000 combinations.
TEST_F(FixtureSweepTest, DISABLED_BenchmarkCheckAndLoadTable) {
  Joint_Rec joint{};
  Reset_Joint_Record(&joint);
  joint.geometry.side = Joint_Side_Both;
  for (Joint_Side_Rec& s : joint.geometry.sides) {
    s.n_bolt_rows = 20;
    for (double& p : s.pitch) p = 60.0;
  }
  Alloc_Load_Set(&joint.load_set, 10000, Load_Mode_Face_EC3);
  for (int i = 0; i < 10000; ++i) joint.load_set.face_cases[i].b[0] = 1000.0 * (i + 1);
  FILE* list = std::fopen("/dev/null", "w");
  const auto t0 = std::chrono::steady_clock::now();
  Check_Joint_Data(&joint.geometry, 0, list, 2, 0);
  const auto t1 = std::chrono::steady_clock::now();
  Print_Load_Table(&joint, list, 2);
  const auto t2 = std::chrono::steady_clock::now();
  std::fclose(list);
  std::printf("check %.4f s, load table %.4f s\n", std::chrono::duration<double>(t1 - t0).count(),
              std::chrono::duration<double>(t2 - t1).count());
  Free_Joint_Record(&joint);
}

}  // namespace
