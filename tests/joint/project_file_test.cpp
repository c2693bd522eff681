#include "joint/project_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "fixtures/transcript_capture.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"

#include "joint_file_text.h"

namespace {

// Empty when equal, else the position and the neighbourhood of the first difference.
std::string First_Difference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "";
  const std::size_t from = i > 80 ? i - 80 : 0;
  return "at " + std::to_string(i) + ":\n" + a.substr(from, 160) + "\n----\n" + b.substr(from, 160);
}

int Token_Count(const std::string& text) {
  int count = 0;
  bool in_token = false;
  for (char ch : text) {
    const bool blank = ch == ' ' || ch == '\n';
    if (!blank && !in_token) ++count;
    in_token = !blank;
  }
  return count;
}

// The running application and its variant flags, as the program entry sets them.
void Run_As(int application) {
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
}

class ProjectFileTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Refresh_Mode = 0;
    Variant_Import_Flag = 0;
    Run_As(153);
  }
  void TearDown() override {
    Free_Joint_Record(&joint);
    Free_Joint_Record(&back);
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Variant_Import_Flag = 0;
    Refresh_Mode = 0;
  }
  // Defaults of the application, written and read once: the form every later save keeps.
  std::string Stored_Defaults(int application) {
    Run_As(application);
    Reset_Joint_Record(&joint);
    EXPECT_EQ(Read_From(Written(joint), &joint), 0);
    return Written(joint);
  }
  Joint_Rec joint{};
  Joint_Rec back{};
};

TEST_F(ProjectFileTest, DefaultsOfEveryVariantSurviveWriteAndRead) {
  Transcript_Capture transcript;
  Refresh_Mode = 1;
  for (int application : {153, 154, 161, 165}) {
    const std::string text = Stored_Defaults(application);
    EXPECT_EQ(text.rfind(" 18\n 790271 1 1\n", 0), 0u) << application;
    ASSERT_EQ(Read_From(text, &back), 0) << application;
    EXPECT_EQ(First_Difference(Written(back), text), "") << application;
    const Joint_Geometry_Rec& a = joint.geometry;
    const Joint_Geometry_Rec& b = back.geometry;
    EXPECT_EQ(b.kind, a.kind);
    EXPECT_EQ(b.side, a.side);
    EXPECT_EQ(b.sides[0].connection_kind, a.sides[0].connection_kind);
    EXPECT_EQ(b.sides[0].n_bolt_rows, a.sides[0].n_bolt_rows);
    EXPECT_EQ(b.sides[0].pitch[1], a.sides[0].pitch[1]);
    EXPECT_EQ(b.t_k, a.t_k);
    EXPECT_EQ(b.l_z, a.l_z);
    EXPECT_STREQ(b.column.name, a.column.name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Compare_Splice_Plate_Sets(&a.splice_sets[i], &b.splice_sets[i]), 1);
    EXPECT_EQ(back.further_settings, joint.further_settings);
    EXPECT_EQ(back.bolts.size, joint.bolts.size);
    EXPECT_EQ(back.component_flags, 790271);
    EXPECT_EQ(back.load_set.mode, 1);
  }
  EXPECT_EQ(transcript.Text(), "");
}

// The defaults are written as the reader holds them: before, the first write of a reset joint
// differed from every later one (library profile names unpadded, plate materials without
// strengths until their first check, the mirrored side of a one-sided frame corner taken
// before the side was normalised), so that opening and saving a new position changed its file.
TEST_F(ProjectFileTest, DefaultsWrittenReadAndWrittenAgainGiveTheSameBytes) {
  Transcript_Capture transcript;
  Refresh_Mode = 1;
  for (int application : {153, 154, 161, 165}) {
    SCOPED_TRACE(application);
    Run_As(application);
    Reset_Joint_Record(&joint);
    const std::string first = Written(joint);
    ASSERT_EQ(Read_From(first, &back), 0);
    EXPECT_EQ(First_Difference(first, Written(back)), "");
  }
  EXPECT_EQ(transcript.Text(), "");
}

TEST_F(ProjectFileTest, EveryFieldOfASideAndTheOptionsComesBack) {
  Stored_Defaults(153);
  Joint_Geometry_Rec& g = joint.geometry;
  g.side = 2;
  g.top_edge_offset = 12.5;
  g.column_stiffeners = 1;
  g.stiffeners_at_all_flanges = 1;
  Joint_Side_Rec& s1 = g.sides[1];
  s1.n_bolt_rows = 4;
  s1.pitch[2] = 77.0;
  s1.bolts_per_row = 4;
  s1.row_bolts[3] = 2;
  s1.row_flags[3] = 0;
  s1.beta_user = 0.8;
  s1.stiffener_orientation = 2;
  s1.beam.haunch_both_sides = 1;
  s1.beam.theta_b = 5.0;
  s1.beam.theta_v = 12.0;
  s1.beam.L_v = 600.0;
  joint.equilibrium_check = 1;
  joint.neglect_deflection_forces = 1;
  joint.buckling_method = 1;
  joint.print_options.results_level = 2;
  Alloc_Load_Set(&joint.load_set, 2, 1);
  joint.load_set.node_cases[1].b[1] = -90e6;
  const std::string text = Written(joint);
  ASSERT_EQ(Read_From(text, &back), 0) << Joint_File_Refused_Value();
  const Joint_Side_Rec& r1 = back.geometry.sides[1];
  EXPECT_EQ(back.geometry.side, 2);
  EXPECT_EQ(back.geometry.top_edge_offset, 12.5);
  EXPECT_EQ(back.geometry.stiffeners_at_all_flanges, 1);
  EXPECT_EQ(r1.n_bolt_rows, 4);
  EXPECT_EQ(r1.pitch[2], 77.0);
  EXPECT_EQ(r1.row_bolts[3], 2);
  EXPECT_EQ(r1.row_flags[3], 0);
  EXPECT_EQ(r1.beta_user, 0.8);
  EXPECT_EQ(r1.stiffener_orientation, 2);
  EXPECT_EQ(r1.beam.theta_v, 12.0);
  EXPECT_EQ(r1.beam.L_v, 600.0);
  EXPECT_EQ(back.equilibrium_check, 1);
  EXPECT_EQ(back.neglect_deflection_forces, 1);
  EXPECT_EQ(back.buckling_method, 1);
  EXPECT_EQ(back.print_options.results_level, 2);
  EXPECT_EQ(back.load_set.node_cases[1].b[1], -90e6);
  // Reading derives the haunch's section values from the beam; from then on the file stays.
  EXPECT_EQ(back.geometry.sides[1].beam.t_f_v, back.geometry.sides[1].beam.profile.t_fu);
  const std::string stored = Written(back);
  ASSERT_EQ(Read_From(stored, &back), 0);
  EXPECT_EQ(First_Difference(Written(back), stored), "");
}

TEST_F(ProjectFileTest, OneRowSideWritesNoPitchAndOnePair) {
  Stored_Defaults(153);
  Joint_Side_Rec& s0 = joint.geometry.sides[0];
  s0.n_bolt_rows = 1;
  s0.pitch[0] = 55.5;  // not meaningful with one row
  // The zones of a one-row side hold that row (the data check of the reader clamps them).
  s0.n_zo = s0.n_zu = s0.n_qo = s0.n_qu = 1;
  const std::string text = Written(joint);
  EXPECT_EQ(text.find("55.500000"), std::string::npos);
  // The bolt-rows line is followed directly by the thread flag line.
  EXPECT_NE(text.find(" 0 1 1\n\n 0\n"), std::string::npos);
  ASSERT_EQ(Read_From(text, &back), 0);
  EXPECT_EQ(back.geometry.sides[0].n_bolt_rows, 1);
  EXPECT_EQ(First_Difference(Written(back), text), "");
}

// Token counts of the gates, worked out from the layout: what one data version adds.
TEST_F(ProjectFileTest, DataVersionGatesAddTheirFields) {
  Stored_Defaults(153);
  const int tension_plate = 7 + (joint.geometry.tension_plate_rows - 1) + Token_Count([&] {
                              char* b = nullptr;
                              std::size_t n = 0;
                              FILE* f = open_memstream(&b, &n);
                              EXPECT_EQ(Write_Fastener_Rec(f, &joint.geometry.tension_plate_bolts), 0);
                              std::fclose(f);
                              std::string t(b, n);
                              std::free(b);
                              return t;
                            }());
  struct Step {
    int dv;
    int added;
  };
  const Step steps[] = {
      {46, 0},              // no field of its own
      {45, 2},              // stiffener orientation of both sides
      {44, tension_plate},  // tension plate data, pitches and bolts
      {43, 1},              // stiffeners at all flanges (the diagonal plate only moves)
      {42, 0},              // β still stored
      {41, 2},              // β of both sides
  };
  for (const Step& s : steps)
    EXPECT_EQ(Token_Count(Written(joint, 18, s.dv)) - Token_Count(Written(joint, 18, s.dv - 1)), s.added) << s.dv;
  // File versions: 18 adds neglect deviation forces, 17 the equilibrium check, 16 the window switch.
  EXPECT_EQ(Token_Count(Written(joint, 18, 46)) - Token_Count(Written(joint, 15, 46)), 3);
}

TEST_F(ProjectFileTest, OlderDataVersionsAreMigrated) {
  Stored_Defaults(153);
  Joint_Geometry_Rec& g = joint.geometry;
  g.tension_plate = 1;
  g.sides[1].n_bolt_rows = 5;
  Transcript_Capture transcript;

  // dv 37: side 1 is not stored and becomes side 0; no tension plate yet.
  ASSERT_EQ(Read_From(Written(joint, 18, 37), &back), 0);
  EXPECT_EQ(back.geometry.sides[1].n_bolt_rows, back.geometry.sides[0].n_bolt_rows);
  EXPECT_EQ(back.geometry.sides[1].e_o, back.geometry.sides[0].e_o);
  EXPECT_EQ(back.geometry.tension_plate, 0);
  EXPECT_EQ(back.geometry.b_z, 0.0);

  // dv 28: automatic bolt groups were not stored; an end plate with rows gets the notice.
  g.auto_bolt_groups = 0;
  ASSERT_EQ(Read_From(Written(joint, 18, 28), &back), 0);
  EXPECT_EQ(back.geometry.auto_bolt_groups, 1);
  EXPECT_NE(transcript.Text().find("Stirnblechanschluss:"), std::string::npos) << transcript.Text();

  // dv 42: a two-sided joint with column stiffeners loses its intermediate stiffeners.
  g.side = 2;
  g.column_stiffeners = 1;
  g.sides[0].n_intermediate_stiffeners = 1;
  g.sides[0].d_st_z = 150.0;
  ASSERT_EQ(Read_From(Written(joint, 18, 42), &back), 0);
  EXPECT_EQ(back.geometry.sides[0].n_intermediate_stiffeners, 0);
  EXPECT_EQ(back.geometry.sides[0].d_st_z, 0.0);
  EXPECT_NE(transcript.Text().find("Zwischensteifen nicht berücksichtigt"), std::string::npos);
}

TEST_F(ProjectFileTest, OlderFileVersionsTakeTheirDefaults) {
  Stored_Defaults(153);
  joint.run_checks = 0;
  joint.uniform_bolts = 0;
  joint.further_settings = 0;
  joint.bolts.size = 3;
  joint.geometry.sides[0].bolts.size = 7;
  Transcript_Capture transcript;
  struct Row {
    int fv;
    int run_checks, further_settings, bolt_size;
    const char* notice;
  };
  const Row rows[] = {
      {3, 1, 1, 7, "Nachweis der Schweißnähte"},      // run checks on, bolts from side 0
      {12, 0, 0, 7, "Umlenkkräfte"},                   // the default bolt set not yet stored
      {17, 0, 0, 3, "Schweißnahtnachweis bei Voute"},  // all stored but neglect deviation forces
  };
  for (const Row& r : rows) {
    const std::size_t before = transcript.Text().size();
    ASSERT_EQ(Read_From(Written(joint, r.fv, 46), &back), 0) << r.fv;
    EXPECT_EQ(back.run_checks, r.run_checks) << r.fv;
    EXPECT_EQ(back.further_settings, r.further_settings) << r.fv;
    EXPECT_EQ(back.bolts.size, r.bolt_size) << r.fv;
    EXPECT_EQ(back.uniform_bolts, r.fv <= 12 ? 1 : 0);
    EXPECT_NE(transcript.Text().find(r.notice, before),
              std::string::npos)
        << r.fv << transcript.Text();
  }
  // The batch road shows no notice, the data change happens all the same.
  Refresh_Mode = 1;
  const std::size_t before = transcript.Text().size();
  ASSERT_EQ(Read_From(Written(joint, 3, 28), &back), 0);
  EXPECT_EQ(back.run_checks, 1);
  EXPECT_EQ(transcript.Text().size(), before);
}

TEST_F(ProjectFileTest, NewPositionsNewerVersionsAndBadFiles) {
  Transcript_Capture transcript;
  joint.further_settings = 1;
  EXPECT_EQ(Read_From(" -1\n", &joint), 2);
  EXPECT_EQ(joint.geometry.sides[0].end_plate.t, 20.0);  // the standard joint of a new position
  const std::string text = Stored_Defaults(153);
  std::string newer_file = text;
  newer_file.replace(0, 4, " 19\n");
  EXPECT_EQ(Read_From(newer_file, &back), 1);
  EXPECT_NE(transcript.Text().find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
  std::string newer_data = text;
  const std::size_t dv = newer_data.find("\n 46\n");
  ASSERT_NE(dv, std::string::npos);
  newer_data.replace(dv, 5, "\n 47\n");
  const std::size_t shown = transcript.Text().size();
  EXPECT_EQ(Read_From(newer_data, &back), 1);
  EXPECT_GT(transcript.Text().size(), shown);

  Refresh_Mode = 1;
  // A bolt-row count outside 1 … 20 is a read error, never an index.
  for (const char* rows : {" 21\n", " 0\n", " -3\n"}) {
    std::string bad = text;
    const std::size_t at = bad.find(" 0 1 3\n");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 7, std::string(" 0 1") + rows);
    EXPECT_EQ(Read_From(bad, &back), 1) << rows;
  }
  std::string nan_file = text;
  nan_file.replace(nan_file.find("90.000000"), 9, "nan");
  EXPECT_EQ(Read_From(nan_file, &back), 1);
}

// A choice shown by two switches holds 0, 1 or 2. Before, 3 column stiffeners, 3 beam
// stiffeners, 3 separation layers or the bolt-spacing check 3 were read and then written back
// by the pages as their nearest choice, or evened out by the data check: now the file is
// refused, naming the field and its value; 2 is read as stored.
TEST_F(ProjectFileTest, AChoiceValueNoPageCanShowIsRefusedByName) {
  Transcript_Capture transcript;
  Refresh_Mode = 1;
  struct Case {
    int32_t* (*field)(Joint_Rec&);
    const char* name;
  };
  const Case cases[] = {
      {[](Joint_Rec& j) { return &j.geometry.column_stiffeners; }, "Stegsteifen der Stütze"_cp},
      {[](Joint_Rec& j) { return &j.geometry.sides[0].beam.beam_stiffeners; }, "Stegsteifen des Trägers rechts"_cp},
      {[](Joint_Rec& j) { return &j.geometry.sides[1].beam.beam_stiffeners; }, "Stegsteifen des Trägers links"_cp},
      {[](Joint_Rec& j) { return &j.geometry.sides[0].n_separation_layers; }, "thermische Trennschicht rechts"},
      {[](Joint_Rec& j) { return &j.geometry.sides[1].n_separation_layers; }, "thermische Trennschicht links"},
      {[](Joint_Rec& j) { return &j.geometry.check_bolt_spacings; }, "Schraubenabstände überprüfen"_cp},
  };
  // The end-plate splice of application 161, whose layer may be of either approval (2).
  const std::string stored = Stored_Defaults(161);
  for (const Case& c : cases) {
    for (int value : {3, 7, -1}) {
      SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(value));
      ASSERT_EQ(Read_From(stored, &joint), 0);
      *c.field(joint) = value;
      EXPECT_EQ(Read_From(Written(joint), &back), 1);
      EXPECT_EQ(std::string(Joint_File_Refused_Value()),
                std::string(c.name) + " = " + std::to_string(value) + ", zulässig sind 0 bis 2"_cp);
    }
    SCOPED_TRACE(std::string(c.name) + " = 2");
    ASSERT_EQ(Read_From(stored, &joint), 0);
    *c.field(joint) = 2;
    EXPECT_EQ(Read_From(Written(joint), &back), 0);
    EXPECT_STREQ(Joint_File_Refused_Value(), "");
  }
  ASSERT_EQ(Read_From(stored, &joint), 0);
  joint.geometry.sides[0].n_separation_layers = 2;
  ASSERT_EQ(Read_From(Written(joint), &back), 0);
  EXPECT_EQ(back.geometry.sides[0].n_separation_layers, 2);
  EXPECT_EQ(transcript.Text(), "");
}

TEST_F(ProjectFileTest, AFileCutAtAnyTokenGivesAFailureAndANormalisedJoint) {
  Refresh_Mode = 1;
  const std::string text = Stored_Defaults(153);
  int cuts = 0;
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
    if (at > 0 && text[at - 1] == ' ') continue;
    ASSERT_EQ(Read_From(text.substr(0, at), &back), 1) << at;
    ASSERT_GE(back.geometry.sides[0].n_bolt_rows, 1);
    ASSERT_LE(back.geometry.sides[0].n_bolt_rows, 20);
    ++cuts;
  }
  EXPECT_GT(cuts, 500);
}

TEST_F(ProjectFileTest, AFailedWriteStopsAtOnce) {
  Stored_Defaults(153);
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_Joint_File(full, &joint), 1);
  std::fclose(full);
  EXPECT_EQ(Write_Joint_File(nullptr, &joint), 1);
  EXPECT_EQ(Read_Joint_File(nullptr, &joint), 1);
}

TEST_F(ProjectFileTest, TheFirstWaveLayoutStillOpens) {
  Transcript_Capture transcript;
  const std::string reduced = File_Text(std::string(JX_SOURCE_DIR) + "/tests/fixtures/first_wave_position.INP");
  ASSERT_FALSE(reduced.empty());
  ASSERT_EQ(Read_From(reduced, &joint), 0);
  EXPECT_EQ(joint.geometry.kind, 0);
  EXPECT_EQ(joint.geometry.sides[0].end_plate.t, 20.0);  // the standard joint beneath
  EXPECT_EQ(joint.print_options.graphic, 1);
  EXPECT_EQ(transcript.Text(), "");
  const std::string saved = Written(joint);
  EXPECT_EQ(saved.rfind(" 18\n 790271 1 1\n", 0), 0u);
  // Its switches come over the defaults.
  ASSERT_EQ(Read_From(" 1\n 0 2 1 1 1\n 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n", &back), 0);
  EXPECT_EQ(back.geometry.side, 2);
  EXPECT_EQ(back.further_settings, 1);
  EXPECT_EQ(back.separate_graphics_window, 1);
}

TEST_F(ProjectFileTest, ImportsBetweenVariantsAndTheFeatureLevel) {
  Transcript_Capture transcript;
  const std::string end_plate_joint = Stored_Defaults(153);
  const std::string splice_plate_joint = Stored_Defaults(165);
  // The splice-plate program takes only splice-plate joints, the others never take them.
  Variant_Import_Flag = 1;
  Run_As(165);
  EXPECT_EQ(Read_From(end_plate_joint, &back), 1);
  EXPECT_NE(transcript.Text().find("können nur aus dem Programm JX-EC3UD"), std::string::npos) << transcript.Text();
  EXPECT_EQ(Read_From(splice_plate_joint, &back), 0);
  Run_As(153);
  EXPECT_EQ(Read_From(splice_plate_joint, &back), 1);
  EXPECT_NE(transcript.Text().find("können nicht aus dem Programm JX-EC3UD"), std::string::npos);
  Variant_Import_Flag = 0;
  // A file of the frame variants in a program below their feature level: a warning, and the
  // data is still read.
  Variant_UA_UB_Flag = 0;
  EXPECT_EQ(Read_From(end_plate_joint, &back), 0);
  EXPECT_NE(transcript.Text().find("erfordern eine höhere Ausbaustufe"), std::string::npos);
  EXPECT_EQ(back.equilibrium, 1);  // a variant without frame functions computes the column from equilibrium
}

TEST_F(ProjectFileTest, DISABLED_BenchmarkTenThousandCombinations) {
  Stored_Defaults(153);
  Alloc_Load_Set(&joint.load_set, 10000, 1);
  for (int i = 0; i < 10000; ++i) joint.load_set.node_cases[i].b[1] = -1e6 * i;
  const auto start = std::chrono::steady_clock::now();
  const std::string text = Written(joint);
  ASSERT_EQ(Read_From(text, &back), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("write and read of 10000 combinations: %.3f s\n", seconds);
  EXPECT_LT(seconds, 0.5);
}

}  // namespace
