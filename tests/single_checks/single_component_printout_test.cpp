// The run over the document: the utilisation rule, the verdict of the summary, the example's
// list with its hand-calculated base plate, and the batch road with its file rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/nad_ec2_params.h"
#include "components/tstub_compression.h"
#include "components/tstub_record.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_printout.h"
#include "single_checks/single_component_run.h"

namespace {

class SingleComponentRun : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    setenv("DATA", JX_DATA_DIR, 1);  // the German annex: α_cc = 0.85
    Set_Single_Component_Example(&rec_);
  }
  void TearDown() override {
    Free_Single_Component_Rec(&rec_);
    Refresh_Mode = saved_refresh_;
  }
  std::string List_Of(Single_Component_Rec* r) {
    FILE* f = std::tmpfile();
    Verify_Single_Component(r, f);
    End_List_Paragraph(f);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
  }
  Single_Component_Rec rec_{};
  int saved_refresh_ = 0;
};

TEST(SingleComponentRules, TheLargestUtilisationWinsAndAFailureSticks) {
  struct Case {
    std::initializer_list<double> checks;
    double expected;
  } cases[] = {
      {{0.5, 0.8, 0.3, 0.6}, 0.8},
      {{-1, 0.5, 0.7, 0.2}, -1},
      {{0.5, -1, 0.9}, -1},
      {{0.0, 0.0}, 0.0},
  };
  for (const Case& c : cases) {
    double U = 0;
    for (double u : c.checks) U = Merge_Single_Utilisation(U, u);
    EXPECT_DOUBLE_EQ(U, c.expected);
  }
}

TEST(SingleComponentRules, Verdict) {
  struct Case {
    double U;
    int compression_errors, other_errors, level;
    double tolerance;
    int verdict;
  } cases[] = {
      {0.9, 0, 0, 1, 0, Single_Verdict_Verified},
      {1.0, 0, 0, 2, 0, Single_Verdict_Verified},
      {0.9, 0, 0, 0, 0, Single_Verdict_None},  // results level 0: no verdict line
      {0.9, 0, 1, 0, 0, Single_Verdict_Not_Verified},
      {1.02, 0, 0, 1, 3, Single_Verdict_Tolerated},
      {1.04, 0, 0, 1, 3, Single_Verdict_Not_Verified},
      {1.02, 0, 1, 1, 3, Single_Verdict_Not_Verified},
      {0.5, 1, 0, 1, 0, Single_Verdict_Not_Verified},  // the base plate's errors fail the document
      {-1, 0, 0, 1, 5, Single_Verdict_Not_Verified},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Choose_Single_Verdict(c.U, c.compression_errors, c.other_errors, c.level, c.tolerance), c.verdict)
        << c.U << " " << c.compression_errors << c.other_errors << " level " << c.level;
}

TEST_F(SingleComponentRun, SummaryWithinTheTolerance) {
  rec_.U_max = 1.02;
  rec_.print_options.tolerance = 3;
  FILE* f = std::tmpfile();
  Print_Single_Component_Summary(&rec_, f);
  End_List_Paragraph(f);
  const std::string text = Stream_Text(f);
  std::fclose(f);
  EXPECT_NE(text.find(std::string("╬B"_cp) + Get_Verified_Text() + "╬r  (3% Toleranz)\n"_cp), std::string::npos) << text;
}

// Base plate t 20, b 250, l 400, c_1 40, t_s 10, b_s 250, S235 (f_y 235), f_ck 20, β_j 2/3,
// γ_c 1.5, γM0 1.0, A_c1/A_c0 1, F_C,Ed 200 kN (EN 1993-1-8 6.2.5, EN 1992-1-1 3.1.6):
//   f_jd = β_j·α_cc·f_ck/γ_c, c = t·√(f_y/(3·f_jd·γM0)),
//   b_eff = min(c_1, c) + t_s + min(l − c_1 − t_s, c), l_eff = b_s (c_3 = 0),
//   α_cc 1.0: f_jd 8.889, c 59.37, b_eff 40 + 10 + 59.37 = 109.37, F_C,Rd 243.05 kN, U 0.823;
//   α_cc 0.85: f_jd 7.556, c 64.40, b_eff 114.40, F_C,Rd 216.08 kN, U 0.926.
TEST_F(SingleComponentRun, ExampleListWithTheBasePlateByHand) {
  const std::string text = List_Of(&rec_);
  EXPECT_NEAR(rec_.tstub_compression.c_max, 64.40, 0.005);
  EXPECT_NEAR(rec_.tstub_compression.F_C_Rd * 1e-3, 216.08, 0.005);
  EXPECT_NEAR(rec_.U_max, 0.926, 0.0005);
  for (const char* title : {"Schraubenverbindung", "Schweißverbindung", "T-Stummel mit Zugbeanspruchung",
                            "T-Stummel mit Druckbeanspruchung", "Ergebnis", "Vorschriften", "Maßstab"})
    EXPECT_NE(text.find(Utf8_To_Cp850(title)), std::string::npos) << title;
  const std::string summary = std::string("╬HMaximale Ausnutzung:  U╬\\max╬r╬H = 0.926  "_cp) + Relation_Symbol_Le(0.926, 1.0) +
                              "  1  " + Get_Ok_Mark();
  EXPECT_NE(text.find(summary), std::string::npos) << text.substr(text.find("Ergebnis"), 400);
  EXPECT_NE(text.find(std::string("╬B"_cp) + Get_Verified_Text()), std::string::npos);
  // The other three checks stay below the base plate.
  for (double U : {rec_.bolted.U_max, rec_.welded.U_max, rec_.tstub_tension.U_max}) {
    EXPECT_GT(U, 0.0);
    EXPECT_LT(U, 0.926);
  }

  NAD_EC2_Params_Rec* ec2 = Get_NAD_EC2_Params();
  const double alpha_cc = ec2->alpha_cc;
  ec2->alpha_cc = 1.0;
  Verify_Single_Component(&rec_, nullptr);
  ec2->alpha_cc = alpha_cc;
  EXPECT_NEAR(rec_.tstub_compression.c_max, 59.37, 0.005);
  EXPECT_NEAR(rec_.tstub_compression.F_C_Rd * 1e-3, 243.05, 0.005);
  EXPECT_NEAR(rec_.U_max, 0.823, 0.0005);
}

TEST_F(SingleComponentRun, WhatTheSummaryNeeds) {
  // Without a list nothing is written and the results stay in the record.
  Verify_Single_Component(&rec_, nullptr);
  EXPECT_NEAR(rec_.U_max, 0.926, 0.0005);
  EXPECT_GT(rec_.bolted.F_v_Rd, 0.0);
  // One check, or no loads: no summary.
  rec_.bolted_on = rec_.welded_on = rec_.tstub_tension_on = 0;
  EXPECT_EQ(List_Of(&rec_).find("Ergebnis"), std::string::npos);
  rec_.bolted_on = 1;
  rec_.with_loads = 0;
  EXPECT_EQ(List_Of(&rec_).find("Ergebnis"), std::string::npos);
  // The base plate's input errors fail the document whatever the others show.
  rec_.with_loads = 1;
  rec_.tstub_compression.f_ck = 4;
  const std::string text = List_Of(&rec_);
  EXPECT_NE(text.find(std::string("╬B"_cp) + Get_Not_Verified_Text()), std::string::npos);
  EXPECT_NE(text.find("Fehler - T-Stummel unter Druckbelastung"), std::string::npos);
  EXPECT_LT(rec_.U_max, -0.001);
}

TEST_F(SingleComponentRun, BatchRoadWritesTheListBesideTheFile) {
  Temp_Folder folder;
  const std::string doc = folder.File("Bauteil.EIN");
  // A missing file: the standard example's list.
  ASSERT_EQ(Run_Single_Component_File(doc.c_str()), 1);
  const std::string first = folder.Read("Bauteil_01.OLI");
  EXPECT_NE(first.find("Schraubenverbindung"), std::string::npos);
  // A saved document with loads.
  ASSERT_EQ(Save_Single_Component_File(doc.c_str(), &rec_), 0);
  ASSERT_EQ(Run_Single_Component_File(doc.c_str()), 1);
  EXPECT_NE(folder.Read("Bauteil_01.OLI").find("U╬\\max╬r╬H = 0.926"_cp), std::string::npos);
  // A garbled file: exit 2 and no list that looks like this run's.
  folder.Write("Bauteil.EIN", " 0\n 1 1 1\n");
  EXPECT_EQ(Run_Single_Component_File(doc.c_str()), 2);
  EXPECT_FALSE(std::filesystem::exists(folder.File("Bauteil_01.OLI")));
  // A newer version is refused as well.
  folder.Write("Bauteil.EIN", " 1\n");
  EXPECT_EQ(Run_Single_Component_File(doc.c_str()), 2);
}


// A list that cannot be written is named with the reason, the run ends with 2 and the thing in
// the list's place stays; the document's save names its reason alike.
TEST_F(SingleComponentRun, AFailedWriteNamesTheFileAndTheReason) {
  Temp_Folder folder;
  const std::string doc = folder.File("Bauteil.EIN");
  ASSERT_EQ(Save_Single_Component_File(doc.c_str(), &rec_), 0);
  std::filesystem::create_directories(folder.File("Bauteil_01.OLI"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_Single_Component_File(doc.c_str()), 2);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Bauteil_01.OLI kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner)"), std::string::npos)
      << said;
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("Bauteil_01.OLI")));
  std::filesystem::remove(folder.File("Bauteil_01.OLI"));
  ASSERT_EQ(mkfifo(folder.File("Bauteil_01.OLI").c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_Single_Component_File(doc.c_str()), 2);
  said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Bauteil_01.OLI kann nicht geschrieben werden (an ihrer Stelle steht eine FIFO-Datei)"),
            std::string::npos)
      << said;
  // The document into a folder that does not exist.
  EXPECT_EQ(Save_Single_Component_File(folder.File("no/doc.EIN").c_str(), &rec_), 1);
  EXPECT_EQ(Single_Component_Write_Reason(folder.File("no/doc.EIN").c_str()), " (der Ordner der Datei fehlt)");
}

// One rule names the list: the document's name without its extension, a leading dot being no
// extension (".EIN" wrote "_01.OLI", while "d/.EIN" wrote "d/.EIN_01.OLI").
TEST_F(SingleComponentRun, TheListIsNamedByOneRule) {
  Temp_Folder folder;
  std::filesystem::create_directories(folder.File("d"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  const struct {
    const char* document;
    const char* list;
  } cases[] = {{".EIN", ".EIN_01.OLI"}, {"d/.EIN", "d/.EIN_01.OLI"}, {"d/Bauteil.EIN", "d/Bauteil_01.OLI"},
               {"d/Bauteil", "d/Bauteil_01.OLI"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Run_Single_Component_File(c.document), 1) << c.document;
    EXPECT_TRUE(std::filesystem::is_regular_file(c.list)) << c.document;
  }
  EXPECT_FALSE(std::filesystem::exists("_01.OLI"));
  std::filesystem::current_path(before);
}

TEST_F(SingleComponentRun, InputEchoesShowDesignValuesOnlyWithTheAdditionalInformation) {
  Prepare_Tstub_Tension_In_Document(&rec_);
  Prepare_Tstub_Compression_In_Document(&rec_);
  for (int detail : {0, 1}) {
    FILE* f = std::tmpfile();
    Print_Tstub_Tension_Input(&rec_.tstub_tension, f, detail);
    Print_Tstub_Compression_Input(&rec_.tstub_compression, f, detail);
    const std::string text = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(text.find("Rechenparameter") != std::string::npos, detail == 1) << detail;
    EXPECT_NE(text.find("Fußplatte"_cp), std::string::npos);
    EXPECT_NE(text.find("Bemessungswert der Druckkraft F"), std::string::npos);
    EXPECT_NE(text.find("Nachweis des Stützenflanschs"_cp), std::string::npos);
  }
}

TEST_F(SingleComponentRun, FourBoltsPerRowNameTheirMethodAmongTheStandards) {
  rec_.tstub_tension.n_sr = 4;  // four bolts a row: an end plate
  rec_.tstub_tension.part = Tstub_End_Plate;
  rec_.tstub_tension.w = 60;
  rec_.tstub_tension.t_w = 10;
  rec_.tstub_tension.method = Tstub_Method_Research_Report;
  const std::string text = List_Of(&rec_);
  const size_t standards = text.find("Vorschriften");
  ASSERT_NE(standards, std::string::npos);
  EXPECT_NE(text.find("Schlussbericht: Entwicklung eines Bemessungsmodells", standards), std::string::npos);
  EXPECT_NE(text.find("EN 1992-1-1", standards), std::string::npos) << "the base plate is on";
}

// examples/single_component/SC.EIN is the example document as the program writes it (see its
// HAND_CALCULATION.md), so that the deck's list and the hand values above stay one example.
TEST_F(SingleComponentRun, BundledExampleFileIsTheExampleDocument) {
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Single_Component_Rec(f, &rec_), 0);
  const std::string written = Stream_Text(f);
  std::fclose(f);
  EXPECT_EQ(File_Text(std::string(JX_SOURCE_DIR) + "/examples/single_component/SC.EIN"), written);
}

}  // namespace
