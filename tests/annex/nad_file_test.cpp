#include "annex/nad_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/nad_params.h"
#include "annex_test_support.h"

using annex_test::Scratch_Folders;
using annex_test::Text_File;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

std::string Written_Set(const NAD_Params_Rec& set) {
  return Written([&](FILE* f) { Write_NAD_File(f, &set); });
}

// Reads text into a freshly reset set.
struct Read_Result {
  int recognised;
  NAD_Params_Rec set;
};
Read_Result Read_Text(const std::string& text) {
  Read_Result r{0, {}};
  Reset_NAD_Params(&r.set);
  FILE* file = Text_File(text);
  r.recognised = Read_NAD_File(file, &r.set);
  std::fclose(file);
  return r;
}

TEST(NadFile, DefaultDataFilesAreWhatTheWriterWrites) {
  // The build writes them with the program's own writer; reading and writing back gives the
  // same bytes.
  const std::filesystem::path nad = std::filesystem::path(JX_DATA_DIR) / "NAD";
  NAD_Params_Rec expected = {};
  const struct {
    const char* file;
    void (*init)(NAD_Params_Rec*);
    int kind, code;
    const char* name;
    double gamma_M1;
  } cases[] = {
      {"Standard.NAD", Init_NAD_Params_Standard_Annex, 19, 0, "EC-Standardparameter", 1.00},
      {"Deutschland.NAD", Init_NAD_Params_German_Annex, 18, 1, "Deutschland", 1.10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = File_Text(nad / c.file);
    c.init(&expected);
    EXPECT_EQ(text, Written_Set(expected));
    Read_Result r = Read_Text(text);
    ASSERT_NE(r.recognised, 0);
    EXPECT_EQ(r.set.kind, c.kind);
    EXPECT_EQ(r.set.code, c.code);
    EXPECT_STREQ(r.set.name, c.name);
    EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, c.gamma_M1);
    r.set.ec3.code = r.set.code;
    EXPECT_EQ(Compare_NAD_EC3_Params(&r.set.ec3, &expected.ec3), 0);
    EXPECT_EQ(Compare_NAD_EC0_Params(&r.set.ec0, &expected.ec0), 0);
    EXPECT_EQ(Equal_NAD_EC6_Params(&r.set.ec6, &expected.ec6), 1);
    EXPECT_EQ(Equal_NAD_EC9_Params(&r.set.ec9, &expected.ec9), 1);
    EXPECT_EQ(Written_Set(r.set), text);
    Free_NAD_Params(&r.set);
  }
  Free_NAD_Params(&expected);
}

TEST(NadFile, HeaderDecidesWhetherTheFileIsAnAnnex) {
  struct Case {
    const char* what;
    std::string text;
    int recognised;
  } cases[] = {
      {"empty file", "", 0},
      {"other first line", "NAD Version 1\n\n 18 \xAE" "X\xAF 1\n", 0},
      {"garbled bytes", std::string("\x01\xff\x80garbage\n", 12), 0},
      {"header without number", "NAD/Version x\n", 0},
      {"other version number", "NAD/Version 7\n\n 18 \xAE" "X\xAF 1\n", 1},
      {"header only", "NAD/Version 1\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Read_Result r = Read_Text(c.text);
    EXPECT_EQ(r.recognised != 0, c.recognised != 0);
    EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.0);
    Free_NAD_Params(&r.set);
  }
}

TEST(NadFile, SectionsInAnyOrderAndOnlyTheNameLine) {
  Read_Result r = Read_Text(
      "NAD/Version 1\n\n 4 \xAE" "Nord\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n 1 1.0 1.15 1.3 1 1 1.2\n\n\n#EC0\n");
  ASSERT_NE(r.recognised, 0);
  EXPECT_EQ(r.set.kind, 4);
  EXPECT_EQ(r.set.code, 1);
  EXPECT_STREQ(r.set.name, "Nord");
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_8.gamma_M3, 1.25);
  Free_NAD_Params(&r.set);

  r = Read_Text("NAD/Version 1\n\n 4 \xAE" "Nord\xAF 0\n");
  EXPECT_STREQ(r.set.name, "Nord");
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.0);
  Free_NAD_Params(&r.set);
}

TEST(NadFile, OverlongNameIsCutToItsField) {
  const std::string long_name(120, 'N');
  Read_Result r = Read_Text("NAD/Version 1\n\n 4 \xAE" + long_name + "\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n 1 1 1.2 1.3\n");
  ASSERT_NE(r.recognised, 0);
  EXPECT_EQ(std::strlen(r.set.name), 27u);
  EXPECT_EQ(std::string(r.set.name), long_name.substr(0, 27));
  // The rest of the name does not spill into the numbers that follow.
  EXPECT_EQ(r.set.code, 1);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.2);
  Free_NAD_Params(&r.set);
}

TEST(NadFile, SectionsThisProgramDoesNotReadAreWrittenBackUnchanged) {
  NAD_Params_Rec set = {};
  Init_NAD_Params_German_Annex(&set);
  std::string text = Written_Set(set);
  const std::string ec2_body = " 3\n 1 1.5 1.15\n 0.85 0.85\n";
  const std::string ec5_body = " 2 1.3 1.0";
  text.insert(text.find("\n\n#EC3\n"), ec2_body);
  text.insert(text.find("\n\n#EC6\n"), ec5_body);
  Read_Result r = Read_Text(text);
  EXPECT_EQ(Written_Set(r.set), text);
  Free_NAD_Params(&r.set);
  Free_NAD_Params(&set);
}

TEST(NadFile, LoadCompletesTheSet) {
  Scratch_Folders folders;
  NAD_Params_Rec set = {};
  Reset_NAD_Params(&set);
  set.kind = 3;
  set.code = 1;
  std::snprintf(set.name, sizeof set.name, "%s", "Nord");
  Write_Text(folders.dram() / "NADS" / "1.NAD", Written_Set(set));
  Write_Text(folders.data() / "NAD" / "Nord.NAD", Written_Set(set));

  NAD_Params_Rec loaded = {};
  Reset_NAD_Params(&loaded);
  ASSERT_EQ(Load_NAD_File(1, nullptr, &loaded), 1);
  EXPECT_EQ(loaded.user_defined, 1);
  EXPECT_EQ(loaded.ec3.code, 1);
  Reset_NAD_Params(&loaded);
  ASSERT_EQ(Load_NAD_File(0, "Nord", &loaded), 1);
  EXPECT_EQ(loaded.user_defined, 0);
  EXPECT_EQ(Load_NAD_File(2, nullptr, &loaded), 0);
  EXPECT_EQ(Load_NAD_File(0, "Fehlt", &loaded), 0);
  unsetenv("DRAM");
  EXPECT_EQ(Load_NAD_File(1, nullptr, &loaded), 0);
  Free_NAD_Params(&loaded);
  Free_NAD_Params(&set);
}

TEST(NadFile, SaveUserFileWritesAndDeletes) {
  Scratch_Folders folders;
  NAD_Params_Rec set = {};
  Init_NAD_Params_German_Annex(&set);
  ASSERT_EQ(Save_User_NAD_File(4, &set), 1);
  EXPECT_EQ(File_Text(folders.dram() / "NADS" / "4.NAD"), Written_Set(set));
  EXPECT_EQ(Save_User_NAD_File(4, nullptr), 1);
  EXPECT_FALSE(std::filesystem::exists(folders.dram() / "NADS" / "4.NAD"));
  unsetenv("DRAM");
  EXPECT_EQ(Save_User_NAD_File(4, &set), 0);
  Free_NAD_Params(&set);
}

TEST(NadFile, SpoolStopsAtTheStopKeyAndReturnsToTheStart) {
  FILE* file = Text_File("a\n X 7\n#NAD 2\n Y 3\n");
  int value = 0;
  EXPECT_EQ(Spool_To_Section_Line(file, " X", "#NAD", &value), 1);
  EXPECT_EQ(value, 7);
  const long after_x = std::ftell(file);
  EXPECT_EQ(Spool_To_Section_Line(file, " Y", "#NAD", &value), 2);
  EXPECT_EQ(std::ftell(file), after_x);
  EXPECT_EQ(Spool_To_Section_Line(file, " Z", nullptr, &value), 0);
  EXPECT_EQ(std::ftell(file), after_x);
  std::fclose(file);
}

}  // namespace

namespace {

TEST(NadFile, UnknownSectionsAreSkipped) {
  // A section of a newer program ("#EC7") neither disturbs the sections around it nor is taken
  // for the body of the concrete section before it.
  Read_Result r = Read_Text(
      "NAD/Version 1\n\n 4 \xAE" "Nord\xAF 0\n\n\n#EC2\n 3\n 1 1.5\n\n\n#EC7\n 9 9 9\n\n\n#EC3\n EC3-1 Parameter\n"
      " 1 1.0 1.15 1.3 1 1 1.2\n");
  ASSERT_NE(r.recognised, 0);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.15);
  ASSERT_NE(r.set.kept_ec2.text, nullptr);
  EXPECT_EQ(std::string(r.set.kept_ec2.text, r.set.kept_ec2.length), " 3\n 1 1.5\n");
  Free_NAD_Params(&r.set);
}

TEST(NadFile, ExportWritesTheActiveSet) {
  Scratch_Folders folders;
  NAD_Params_Rec german = {};
  Init_NAD_Params_German_Annex(&german);
  Write_Text(folders.data() / "NAD" / "Deutschland.NAD", Written_Set(german));
  const std::string base = (folders.root() / "P1").string();
  ASSERT_EQ(Export_Active_NAD_File(base.c_str()), 1);
  EXPECT_EQ(File_Text(base + "_EC2.NAD"), Written_Set(german));
  EXPECT_EQ(Export_Active_NAD_File((folders.root() / "fehlt" / "P1").string().c_str()), 0);
  Free_NAD_Params(&german);
}

}  // namespace

namespace {

TEST(NadFile, CrlfLineEndsReadLikeLf) {
  NAD_Params_Rec german = {};
  Init_NAD_Params_German_Annex(&german);
  std::string text = Written_Set(german);
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  Read_Result r = Read_Text(crlf);
  ASSERT_NE(r.recognised, 0);
  EXPECT_STREQ(r.set.name, "Deutschland");
  EXPECT_EQ(r.set.code, 1);
  r.set.ec3.code = r.set.code;
  EXPECT_EQ(Compare_NAD_EC3_Params(&r.set.ec3, &german.ec3), 0);
  EXPECT_EQ(r.set.ec3.ec3_8.version, 4);
  EXPECT_EQ(Compare_NAD_EC0_Params(&r.set.ec0, &german.ec0), 0);
  EXPECT_EQ(Equal_NAD_EC9_Params(&r.set.ec9, &german.ec9), 1);
  Free_NAD_Params(&r.set);
  Free_NAD_Params(&german);
}

}  // namespace
