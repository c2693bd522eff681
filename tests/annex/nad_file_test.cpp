#include "annex/nad_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex_test_support.h"
#include "fixtures/transcript_capture.h"

using annex_test::Scratch_Folders;
using annex_test::Text_File;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

std::string Written_Set(const NAD_Params_Rec& set) {
  return Written([&](FILE* f) { Write_NAD_File(f, &set); });
}

// The sections of an annex (the recommended values, the German steel factors) behind head,
// its header and name line; every file holds them all.
std::string With_Sections(const std::string& head, void (*change)(NAD_Params_Rec*) = nullptr) {
  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  Init_NAD_EC3_Params_Variant(&set.ec3);
  if (change) change(&set);
  const std::string text = Written_Set(set);
  Free_NAD_Params(&set);
  return head + text.substr(text.find("\n\n\n#EC0\n"));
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

TEST(NadFile, HeaderAndNameLineDecideWhetherTheFileIsAnAnnex) {
  struct Case {
    const char* what;
    std::string text;
    int recognised;
  } cases[] = {
      {"empty file", "", 0},
      {"other first line", "NAD Version 1\n\n 18 \xAE" "X\xAF 1\n", 0},
      {"garbled bytes", std::string("\x01\xff\x80garbage\n", 12), 0},
      {"header without number", "NAD/Version x\n", 0},
      {"other version number", With_Sections("NAD/Version 7\n\n 18 \xAE" "X\xAF 1\n"), 1},
      {"header only", "NAD/Version 1\n", 0},
      {"name line without code", "NAD/Version 1\n\n 18 \xAE" "X\xAF\n", 0},
      {"name line with a garbled kind", "NAD/Version 1\n\n x18 \xAE" "X\xAF 1\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Read_Result r = Read_Text(c.text);
    EXPECT_EQ(r.recognised != 0, c.recognised != 0);
    EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, c.recognised ? 1.1 : 1.0);
    Free_NAD_Params(&r.set);
  }
}

TEST(NadFile, SectionsInAnyOrderAndNotOnlyTheNameLine) {
  // The sections in reverse order: "#EC9" first, "#EC0" last.
  const std::string text = With_Sections("NAD/Version 1\n\n 4 \xAE" "Nord\xAF 1\n", [](NAD_Params_Rec* s) {
    s->ec3.ec3_1.gamma_M1 = 1.15;
    s->ec6.gamma_M_persistent = 1.6;
  });
  const std::size_t body = text.find("\n\n\n#EC0\n");
  std::string reversed = text.substr(0, body);
  std::size_t end = text.size();
  while (end > body + 1) {
    const std::size_t start = text.rfind("\n\n#EC", end - 1);
    reversed += text.substr(start, end - start);
    end = start;
  }
  Read_Result r = Read_Text(reversed);
  ASSERT_NE(r.recognised, 0);
  EXPECT_EQ(r.set.kind, 4);
  EXPECT_EQ(r.set.code, 1);
  EXPECT_STREQ(r.set.name, "Nord");
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_8.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(r.set.ec6.gamma_M_persistent, 1.6);
  Free_NAD_Params(&r.set);

  // Only the header and the name line: not the annex "Nord" with the recommended values.
  r = Read_Text("NAD/Version 1\n\n 4 \xAE" "Nord\xAF 0\n");
  EXPECT_EQ(r.recognised, 0);
  EXPECT_STREQ(r.set.name, "EC-Standard");
  Free_NAD_Params(&r.set);
}

// The German annex as written, with one number replaced: a number that is not finite, a
// partial factor of 0 or less, a garbled number or a section cut short makes the file
// unreadable, and the set keeps what it held (before, such values went into the set, and a
// garbled one ended the EC3 section silently with the rest at the recommended values).
// The ends of the ranges are values of published annexes: gamma_M of masonry 3.0, gamma_M of
// steel 1.0, a favourable action's factor 0 and combination factors 0 and 1.
TEST(NadFile, FactorsAtTheEndsOfTheirRangesAreRead) {
  NAD_Params_Rec german = {};
  Init_NAD_Params_German_Annex(&german);
  german.ec6.gamma_M_persistent = 3.0;
  german.ec3.ec3_1.gamma_M2 = 1.0;
  german.ec0.building_persistent[0].inf = 0.0;
  german.ec0.building_psi[0].psi0 = 1.0;
  german.ec0.building_psi[0].psi2 = 0.0;
  german.ec0.bridge_persistent[0].sup = 10.0;
  Read_Result r = Read_Text(Written_Set(german));
  EXPECT_EQ(r.recognised, 1);
  EXPECT_DOUBLE_EQ(r.set.ec6.gamma_M_persistent, 3.0);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M2, 1.0);
  EXPECT_DOUBLE_EQ(r.set.ec0.bridge_persistent[0].sup, 10.0);
  // The railway rows whose negative psi1 marks the factor a keep it.
  EXPECT_LT(r.set.ec0.railway_bridge_psi[0].psi1, 0.0);
  Free_NAD_Params(&r.set);
  Free_NAD_Params(&german);
}

// An implausible factor makes the annex unreadable; the one warning names it, and the
// recommended values are used.
TEST(NadFile, TheWarningOfAnImplausibleFactorNamesIt) {
  Scratch_Folders folders;
  NAD_Params_Rec set = {};
  Init_NAD_Params_German_Annex(&set);
  set.kind = 7;
  std::snprintf(set.name, sizeof set.name, "%s", "Probe");
  set.ec3.ec3_1.gamma_M2 = 0.01;
  Write_Text(folders.dram() / "NADS" / "1.NAD", Written_Set(set));
  Free_NAD_Params(&set);
  const int before = NAD_Warning_Count();
  Transcript_Capture transcript;
  EXPECT_EQ(Load_NAD_By_Name("Probe"), 0);
  EXPECT_EQ(Load_NAD_By_Name("Probe"), 0);
  // As the project's annex it stops the run (the stop names the factor); picked later it is
  // said once, with the values that stand in.
  EXPECT_EQ(NAD_Warning_Count() - before, 0) << transcript.Text();
  EXPECT_EQ(NAD_Request_Unread_Text(), "Der nationale Anhang \"Probe\" der Position (" + User_NAD_File_Path(1) +
                                           ") kann nicht gelesen werden: Teilsicherheitsbeiwert gM2 = 0.01 liegt "
                                           "nicht zwischen 1.00 und 3.00");
  Set_Active_NAD_Name("Probe");
  Load_Active_NAD();
  Load_Active_NAD();
  const std::string said = transcript.Text();
  EXPECT_EQ(NAD_Warning_Count() - before, 1);
  EXPECT_NE(said.find("Der nationale Anhang \"Probe\" kann nicht gelesen werden: Teilsicherheitsbeiwert gM2 = 0.01 "
                      "liegt nicht zwischen 1.00 und 3.00."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("EC-Standardparameter"), std::string::npos) << said;
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M2, 1.25);
  EXPECT_EQ(NAD_Active_Set_Is_Fallback(), 1);
}

TEST(NadFile, AFileWithAnUnusableNumberOrACutSectionIsNotRead) {
  NAD_Params_Rec german = {};
  Init_NAD_Params_German_Annex(&german);
  const std::string text = Written_Set(german);
  // The EC3-1 line of the German annex: " 5 1.000000 1.100000 1.250000 …".
  const std::string gamma_M1 = " 5 1.000000 1.100000 ";
  ASSERT_NE(text.find(gamma_M1), std::string::npos);
  auto with = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  auto cut_after = [&](const std::string& from) { return text.substr(0, text.find(from) + from.size()); };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"gamma_M1 nan", with(gamma_M1, " 5 1.000000 nan ")},
      {"gamma_M1 inf", with(gamma_M1, " 5 1.000000 inf ")},
      {"gamma_M1 beyond a double", with(gamma_M1, " 5 1.000000 1e400 ")},
      {"gamma_M1 0", with(gamma_M1, " 5 1.000000 0 ")},
      {"gamma_M1 negative", with(gamma_M1, " 5 1.000000 -1.1 ")},
      {"gamma_M1 garbled", with(gamma_M1, " 5 1.000000 1.1x0000 ")},
      {"EC3-1 cut", cut_after(gamma_M1)},
      {"EC3-8 missing", with(" EC3-8 Parameter\n", " EC3-9 Parameter\n")},
      {"EC3-8 gamma_M3 0", with(" 4 1.250000 1.000000", " 4 0.000000 1.000000")},
      {"EC0 factor nan", with("\n\n#EC0\n 1.35", "\n\n#EC0\n nan")},
      {"EC0 cut", cut_after("\n\n#EC0\n 1.35 1.00\n")},
      {"EC6 factor negative", with("\n\n#EC6\n 1\n 1\n 1.500000", "\n\n#EC6\n 1\n 1\n -1.500000")},
      {"EC9 cut", cut_after("\n\n#EC9\n 4\n 1\n")},
      {"EC2 cut", cut_after("\n\n#EC2\n 1 1 2 2")},
      {"EC5 cut", cut_after("\n\n#EC5\n 17\n 1\n 0\n")},
      {"EC5 k_mod nan", with(" 0.60 0.70 0.80 0.90 1.10\n", " 0.60 nan 0.80 0.90 1.10\n")},
      {"EC2 cut at the next section", with(" 200.000000 1.000000\n", "")},
      {"EC2 gamma_c 0", with(" 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n",
                             " 0.000000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n")},
      {"EC2 reserve no number", with(" 3.000000 0.000000 0.750000", " 3.000000 abc 0.750000")},
      {"EC2 reserve overlong", with(" 3.000000 0.000000 0.750000", " 3.000000 " + std::string(600, '7') + " 0.750000")},
      // A resistance's partial factor outside 1.0 … 3.0, an action's factor outside 0 … 10 and
      // a combination factor outside 0 … 1 (the annex sheet's ranges).
      {"gamma_M2 0.01", with(gamma_M1 + "1.250000", gamma_M1 + "0.01")},
      {"gamma_M2 1e300", with(gamma_M1 + "1.250000", gamma_M1 + "1e300")},
      {"gamma_M0 0.99", with(gamma_M1, " 5 0.99 1.100000 ")},
      {"gamma_M3 3.01", with(" 4 1.250000 1.000000", " 4 3.01 1.000000")},
      {"EC2 gamma_c 0.5", with(" 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n",
                               " 0.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n")},
      {"EC2 gamma_s 9", with(" 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n",
                             " 1.500000 9.000000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n")},
      {"EC6 masonry 3.5", with("\n\n#EC6\n 1\n 1\n 1.500000", "\n\n#EC6\n 1\n 1\n 3.500000")},
      {"EC9 aluminium 0.5", with("\n\n#EC9\n 4\n 1\n 1.100000", "\n\n#EC9\n 4\n 1\n 0.500000")},
      {"EC5 timber 0.8", with(" 1.30 1.30 1.00\n", " 0.80 1.30 1.00\n")},
      {"EC0 action factor 12", with("\n\n#EC0\n 1.35", "\n\n#EC0\n 12.00")},
      {"EC0 action factor negative", with("\n\n#EC0\n 1.35 1.00", "\n\n#EC0\n 1.35 -0.10")},
      {"EC0 combination factor 1.7", with(" 0.70 0.50 0.30\n", " 1.70 0.50 0.30\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Read_Result r = Read_Text(c.text);
    EXPECT_EQ(r.recognised, 0);
    // The freshly reset set as it was: the recommended values.
    EXPECT_STREQ(r.set.name, "EC-Standard");
    EXPECT_EQ(r.set.code, 0);
    EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(r.set.ec3.ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(r.set.ec6.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(r.set.ec2.alpha_cc, 1.0);
    Free_NAD_Params(&r.set);
  }
  Free_NAD_Params(&german);
}

TEST(NadFile, OverlongNameIsCutToItsField) {
  const std::string long_name(120, 'N');
  Read_Result r = Read_Text(With_Sections("NAD/Version 1\n\n 4 \xAE" + long_name + "\xAF 1\n",
                                          [](NAD_Params_Rec* s) { s->ec3.ec3_1.gamma_M1 = 1.2; }));
  ASSERT_NE(r.recognised, 0);
  EXPECT_EQ(std::strlen(r.set.name), 27u);
  EXPECT_EQ(std::string(r.set.name), long_name.substr(0, 27));
  // The rest of the name does not spill into the numbers that follow.
  EXPECT_EQ(r.set.code, 1);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.2);
  Free_NAD_Params(&r.set);
}

TEST(NadFile, ConcreteAndTimberPartsAreWrittenAndReadBack) {
  NAD_Params_Rec set = {};
  Init_NAD_Params_German_Annex(&set);
  set.ec2.k_p = 1.2;
  set.ec2.nu_1_bridge_mode = 1;
  set.ec5.gamma_M_clt = 1.4;
  set.ec5.k_cr_rule = 2;
  const std::string text = Written_Set(set);
  Read_Result r = Read_Text(text);
  ASSERT_NE(r.recognised, 0);
  EXPECT_DOUBLE_EQ(r.set.ec2.k_p, 1.2);
  EXPECT_EQ(r.set.ec2.nu_1_bridge_mode, 1);
  EXPECT_DOUBLE_EQ(r.set.ec5.gamma_M_clt, 1.4);
  EXPECT_EQ(r.set.ec5.k_cr_rule, 2);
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
  EXPECT_EQ(loaded.ec2.code, 1);
  EXPECT_EQ(loaded.ec5.code, 1);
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
  // A section of a newer program ("#EC7") neither disturbs the sections around it nor is read
  // as part of the concrete section before it.
  std::string text = With_Sections("NAD/Version 1\n\n 4 \xAE" "Nord\xAF 0\n", [](NAD_Params_Rec* s) {
    s->ec2.alpha_cc = 0.9;
    s->ec3.ec3_1.gamma_M1 = 1.15;
  });
  text.insert(text.find("\n\n#EC3\n"), "\n\n#EC7\n 9 9 9");
  Read_Result r = Read_Text(text);
  ASSERT_NE(r.recognised, 0);
  EXPECT_DOUBLE_EQ(r.set.ec3.ec3_1.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(r.set.ec2.alpha_cc, 0.9);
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
