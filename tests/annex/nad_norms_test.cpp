#include "annex/nad_norms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_params.h"
#include "annex/sheets/nad_selection.h"
#include "annex_test_support.h"
#include "foundation/code_page.h"

using annex_test::Scratch_Folders;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

TEST(NadNorms, Designations) {
  struct Case {
    unsigned int code;
    int with_edition, short_form;
    const char* text;
  } cases[] = {
      {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
      {12, 1, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
      {12, 1, 1, "EC 3-1-1 (12.10)"},
      {13, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp},
      {13, 0, 1, "EC 3-1-8"},
      {24, 1, 0, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},
      {29, 0, 0, "EN 1999-1-1 (EC 9)"},
      {22, 0, 0, "EN 1996-1-1 (EC 6)"},
      {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 1, "DIN 1045-1 (7.01)"},
      {14, 1, 0, ""},  // a literature line but no designation
      {30, 0, 0, ""},
      {34, 0, 0, ""},
      {4000000000u, 1, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(Get_Norm_Designation(c.code, c.with_edition, c.short_form), c.text);
  }
}

TEST(NadNorms, NewerConcreteEditions) {
  ASSERT_EQ(Get_EC2_Print_Material(), 1);
  Set_EC2_Print_Material(0);
  EXPECT_STREQ(Get_Norm_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
  EXPECT_STREQ(Get_Norm_Designation(1, 1, 1), "DIN 1045-1 (8.08)");
  EXPECT_STREQ(Get_Norm_Designation(2, 1, 1), "DIN-Fb 102 (3.09)");
  EXPECT_STREQ(Get_Norm_Designation(7, 1, 0), "DIN-Fachbericht 104 (3.09)");
  EXPECT_STREQ(Get_Norm_Designation(7, 0, 0), "DIN-Fachbericht 104");
  const char* lines[10] = {};
  EXPECT_EQ(Print_Standards_Literature(1, lines), 3);
  EXPECT_STREQ(lines[1], "  Ausgabe August 2008");
  Set_EC2_Print_Material(1);
  EXPECT_EQ(Print_Standards_Literature(1, lines), 4);
}

TEST(NadNorms, AnnexLiteratureOnlyUnderTheGermanAnnex) {
  Scratch_Folders folders;
  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  Write_Text(folders.data() / "NAD" / "Standard.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
  Init_NAD_Params_German_Annex(&set);
  Write_Text(folders.data() / "NAD" / "Deutschland.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
  Free_NAD_Params(&set);
  const char* lines[10] = {};

  Select_NAD_By_Name("EC-Standardparameter");
  EXPECT_EQ(Print_Standards_Literature(13, lines), 3);
  EXPECT_STREQ(lines[0], "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
  EXPECT_EQ(Print_Standards_Literature(19, lines), 3);

  Select_NAD_By_Name("Deutschland");
  EXPECT_EQ(Print_Standards_Literature(13, lines), 4);
  EXPECT_STREQ(lines[3], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010");
  EXPECT_EQ(Print_Standards_Literature(19, lines), 6);
  EXPECT_EQ(Print_Standards_Literature(12, lines), 5);
  EXPECT_EQ(Print_Standards_Literature(6, lines), 0);
  EXPECT_EQ(Print_Standards_Literature(7, lines), 0);
  EXPECT_EQ(Print_Standards_Literature(34, lines), 0);
  EXPECT_EQ(Print_Standards_Literature(20, lines), 4);
  EXPECT_STREQ(lines[1], "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f³r den Brandfall;"_cp);
  // Every line fits its slot of 109 characters.
  EXPECT_EQ(Print_Standards_Literature(24, lines), 3);
  EXPECT_LE(std::strlen(lines[0]), 109u);
}

TEST(NadNorms, GermanLinesVanishWhenTheGermanFileIsMissing) {
  // The list must not cite the German annex over recommended values.
  Scratch_Folders folders;
  Select_NAD_By_Name("Deutschland");
  const char* lines[10] = {};
  EXPECT_EQ(Print_Standards_Literature(13, lines), 3);
}

class VersionFile : public ::testing::Test {
 protected:
  void SetUp() override { setenv("EXEC", folders_.root().c_str(), 1); }
  void TearDown() override { unsetenv("EXEC"); }
  std::string Version(const std::string& text) {
    Write_Text(folders_.root() / "JXEC3" / "VERSION", text);
    const char* line = Read_Program_Version_File("JXEC3");
    return line ? line : "(null)";
  }
  Scratch_Folders folders_;
};

TEST_F(VersionFile, FirstLineWithPatchLetters) {
  EXPECT_EQ(Version("JX-EC3 2.10\nHinweis <ab\n"), "JX-EC3 2.ab");
  EXPECT_EQ(Version("JX-EC3 2.10\r\n<ab x <cd\r\n"), "JX-EC3 2.cd");  // a later "<" wins
  EXPECT_EQ(Version("JX-EC3 2.10"), "JX-EC3 2.10");                  // no line end: nothing lost
  EXPECT_EQ(Version("JX-EC3 2.10\n<a\n"), "JX-EC3 2.10");            // one letter is no patch
  EXPECT_EQ(Version("\n<ab\n"), "");                                 // nothing before the buffer
  EXPECT_EQ(Version(""), "");
  EXPECT_EQ(Version(std::string(600, 'V') + "\n<ab\n"), std::string(253, 'V') + "ab");
}

TEST_F(VersionFile, MissingFileOrFolder) {
  EXPECT_EQ(Read_Program_Version_File("FEHLT"), nullptr);
  unsetenv("EXEC");
  EXPECT_EQ(Read_Program_Version_File("JXEC3"), nullptr);
}

}  // namespace
