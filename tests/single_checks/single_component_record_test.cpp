// The document of the stand-alone component checks: defaults, the standard example, its file
// (switches in file order, version rules, bad input) and the links of the checks to it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/temp_folder.h"
#include "foundation/refresh_mode.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_record.h"

namespace {

class SingleComponentRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;  // the version notice goes nowhere
    setenv("DATA", JX_DATA_DIR, 1);  // the partial factors come from the German annex file
  }
  void TearDown() override {
    Free_Single_Component_Rec(&rec_);
    Refresh_Mode = saved_refresh_;
  }
  std::string Written(const Single_Component_Rec& rec) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Single_Component_Rec(f, &rec), 0);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
  }
  int Read(const std::string& text, Single_Component_Rec* rec) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    const int result = Read_Single_Component_Rec(f, rec);
    std::fclose(f);
    return result;
  }
  Single_Component_Rec rec_{};
  int saved_refresh_ = 0;
};

TEST_F(SingleComponentRecord, StandardExampleHoldsItsValues) {
  Set_Single_Component_Standard(&rec_);
  EXPECT_EQ(rec_.with_loads, 1);
  EXPECT_EQ(rec_.common_material, 1);
  EXPECT_EQ(rec_.partial_factors.genormt, 1);
  EXPECT_TRUE(rec_.bolted_on && rec_.welded_on && rec_.tstub_tension_on && rec_.tstub_compression_on);
  const Bolted_Connection_Rec& b = rec_.bolted;
  EXPECT_EQ(b.fastener.size, Bolt_Size_M20);
  EXPECT_EQ(b.fastener.strength_class, Bolt_Class_10_9);
  EXPECT_NE(b.fastener.hv_set, 0);
  EXPECT_EQ(b.tension_category, Tension_Category_E);  // HV set
  EXPECT_DOUBLE_EQ(b.plate_1.t, 10);
  EXPECT_DOUBLE_EQ(b.plate_2.t, 16);
  EXPECT_DOUBLE_EQ(b.e1, 50);
  EXPECT_DOUBLE_EQ(b.e1_2, 50);
  EXPECT_DOUBLE_EQ(b.e2, 40);
  EXPECT_DOUBLE_EQ(b.p1, 70);
  EXPECT_DOUBLE_EQ(b.p2, 80);
  EXPECT_EQ(rec_.welded.options, 40);
  EXPECT_DOUBLE_EQ(rec_.welded.geometry.a, 4);
  EXPECT_EQ(rec_.tstub_tension.rows_individually, 1);
  EXPECT_EQ(rec_.tstub_tension.inner_row, 1);
  EXPECT_DOUBLE_EQ(rec_.tstub_tension.e_1, 60);
  EXPECT_DOUBLE_EQ(rec_.tstub_tension.flange.t, 20);
  EXPECT_EQ(rec_.tstub_tension.bolts.size, Bolt_Size_M20);
  const Tstub_Compression_Rec& c = rec_.tstub_compression;
  EXPECT_DOUBLE_EQ(c.plate.l, 400);
  EXPECT_DOUBLE_EQ(c.b_s, 250);
  EXPECT_DOUBLE_EQ(c.c_2, 0);
  EXPECT_DOUBLE_EQ(rec_.U_max, 0);
}

TEST_F(SingleComponentRecord, FileCarriesTheSwitchesInFileOrderAndReadsBackByteForByte) {
  Set_Single_Component_Standard(&rec_);
  rec_.bolted_on = 1;
  rec_.welded_on = 0;
  rec_.tstub_tension_on = 1;
  rec_.tstub_compression_on = 0;
  rec_.spare_selector = 7;
  rec_.with_loads = 1;
  rec_.common_material = 0;
  rec_.tstub_compression.F_C_Ed = 200e3;
  const std::string first = Written(rec_);
  EXPECT_EQ(first.rfind(" 0\n 1 0 1 0 7 1 0\n", 0), 0u) << first.substr(0, 40);

  Single_Component_Rec back{};
  ASSERT_EQ(Read(first, &back), 0);
  EXPECT_EQ(back.welded_on, 0);
  EXPECT_EQ(back.spare_selector, 7);
  EXPECT_EQ(back.common_material, 0);
  EXPECT_DOUBLE_EQ(back.tstub_compression.F_C_Ed, 200e3);
  EXPECT_EQ(Written(back), first);
  Free_Single_Component_Rec(&back);
}

TEST_F(SingleComponentRecord, VersionRules) {
  // A negative version holds no data: the standard example, nothing more is read.
  ASSERT_EQ(Read(" -1\n", &rec_), 0);
  EXPECT_EQ(rec_.with_loads, 1);
  EXPECT_DOUBLE_EQ(rec_.bolted.p1, 70);
  // A newer version is refused.
  Set_Single_Component_Standard(&rec_);
  std::string text = Written(rec_);
  EXPECT_EQ(Read(" 1" + text.substr(2), &rec_), 1);
  // So is a far-off one: read as the current one, its fields would take other places.
  Single_Component_Rec back{};
  EXPECT_EQ(Read(" 10000" + text.substr(2), &back), 1);
  Free_Single_Component_Rec(&back);
}

TEST_F(SingleComponentRecord, BadFilesAreRefused) {
  Set_Single_Component_Standard(&rec_);
  const std::string good = Written(rec_);
  const std::string switches = " 1 1 1 1 0 1 1\n";
  const size_t body = good.find(switches) + switches.size();
  ASSERT_NE(good.find(switches), std::string::npos);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no number", "x\n"},
      {"six switches", " 0\n 1 1 1 1 0 1\n"},
      {"switch beyond int", " 0\n 1 1 1 1 0 1 99999999999\n" + good.substr(body)},
  };
  for (const Case& c : cases) {
    Single_Component_Rec r{};
    EXPECT_EQ(Read(c.text, &r), 1) << c.what;
    Free_Single_Component_Rec(&r);
  }
  // Cut anywhere in the blocks: a short read.
  for (int tenth = 1; tenth <= 9; ++tenth) {
    Single_Component_Rec r{};
    EXPECT_EQ(Read(good.substr(0, good.size() * tenth / 10), &r), 1) << tenth << "/10 of the file";
    Free_Single_Component_Rec(&r);
  }
}

TEST_F(SingleComponentRecord, NonFiniteNumbersInTheTstubsAreRefused) {
  Set_Single_Component_Standard(&rec_);
  rec_.tstub_compression.F_C_Ed = 123456.5;
  rec_.tstub_tension.m = 31.25;
  const std::string good = Written(rec_);
  for (const char* value : {"123456.500000", "31.250000"}) {
    std::string bad = good;
    const size_t at = bad.find(value);
    ASSERT_NE(at, std::string::npos) << value;
    bad.replace(at, std::string(value).size(), "nan");
    Single_Component_Rec r{};
    EXPECT_EQ(Read(bad, &r), 1) << value;
    Free_Single_Component_Rec(&r);
  }
}

TEST_F(SingleComponentRecord, LoadingKeepsTheDocumentWhenTheFileIsBad) {
  Temp_Folder folder;
  // Missing: the standard example.
  ASSERT_EQ(Load_Single_Component_File(folder.File("none.EIN").c_str(), &rec_), 0);
  EXPECT_DOUBLE_EQ(rec_.bolted.p2, 80);
  rec_.bolted.p2 = 77;
  folder.Write("bad.EIN", " 0\n 1 1\n");
  EXPECT_EQ(Load_Single_Component_File(folder.File("bad.EIN").c_str(), &rec_), 1);
  EXPECT_DOUBLE_EQ(rec_.bolted.p2, 77);
  // A folder in the file's place cannot be read.
  EXPECT_EQ(Load_Single_Component_File(folder.Path().c_str(), &rec_), 1);
}

TEST_F(SingleComponentRecord, SavingReplacesTheFileWholeOrNotAtAll) {
  Temp_Folder folder;
  Set_Single_Component_Standard(&rec_);
  const std::string path = folder.File("doc.EIN");
  ASSERT_EQ(Save_Single_Component_File(path.c_str(), &rec_), 0);
  EXPECT_EQ(folder.Read("doc.EIN"), Written(rec_));
  Single_Component_Rec back{};
  ASSERT_EQ(Load_Single_Component_File(path.c_str(), &back), 0);
  EXPECT_EQ(Written(back), Written(rec_));
  Free_Single_Component_Rec(&back);
  // A folder that does not exist: the save fails and says so.
  EXPECT_EQ(Save_Single_Component_File(folder.File("no/doc.EIN").c_str(), &rec_), 1);
}

TEST_F(SingleComponentRecord, ChecksAreLinkedToTheDocument) {
  Set_Single_Component_Standard(&rec_);
  rec_.common_material = 0;
  rec_.with_loads = 1;
  rec_.bolted.fracture = 1;
  EXPECT_EQ(Link_Bolted_Connection_Partial_Factors(&rec_), &rec_);
  EXPECT_EQ(rec_.bolted.factors, &rec_.partial_factors);
  EXPECT_EQ(rec_.bolted.print_material, 0);
  EXPECT_EQ(rec_.bolted.forces_given, 1);
  EXPECT_EQ(rec_.bolted.checks_wanted, 1);
  EXPECT_EQ(rec_.bolted.fracture, 0);

  Link_Weld_Connection_Partial_Factors(&rec_);
  EXPECT_EQ(rec_.welded.partial_factors, &rec_.partial_factors);
  EXPECT_EQ(rec_.welded.print_material, 0);
  EXPECT_EQ(rec_.welded.verify, 1);
  EXPECT_EQ(rec_.welded.print_summary, 1);

  rec_.tstub_tension.fracture_values = 1;
  rec_.tstub_tension.weld_simplified = 0;
  Prepare_Tstub_Tension_In_Document(&rec_);
  EXPECT_EQ(rec_.tstub_tension.partial_factors, &rec_.partial_factors);
  EXPECT_EQ(rec_.tstub_tension.print_verdict, 1);
  EXPECT_EQ(rec_.tstub_tension.load_given, 1);
  EXPECT_EQ(rec_.tstub_tension.doc_selection, 0);
  EXPECT_EQ(rec_.tstub_tension.fracture_values, 0);
  EXPECT_EQ(rec_.tstub_tension.weld_simplified, 1);

  // A flange (c_2 above 0.1): b_eff = c_1 + t_s + c_2 and l_eff the plate width; a base
  // plate leaves both to the resistance.
  Tstub_Compression_Rec& c = rec_.tstub_compression;
  c.c_1 = 30;
  c.c_2 = 35;
  c.t_s = 12;
  Prepare_Tstub_Compression_In_Document(&rec_);
  EXPECT_EQ(c.partial_factors, &rec_.partial_factors);
  EXPECT_DOUBLE_EQ(c.b_eff, 77);
  EXPECT_DOUBLE_EQ(c.l_eff, 250);
  c.c_2 = 0.05;
  Prepare_Tstub_Compression_In_Document(&rec_);
  EXPECT_DOUBLE_EQ(c.b_eff, 0);
  EXPECT_DOUBLE_EQ(c.l_eff, 0);
}

}  // namespace
