#include "annex/nad_params.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <cstring>
#include <string>

#include "annex/legacy_nad_sets.h"
#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/sheets/nad_selection.h"
#include "foundation/refresh_mode.h"
#include "annex_test_support.h"
#include "fixtures/transcript_capture.h"

using annex_test::Scratch_Folders;
using annex_test::Text_File;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

// The two built-in annex files, written as the data generator writes them.
void Write_Built_In_Files(const Scratch_Folders& folders) {
  NAD_Params_Rec set = {};
  Init_NAD_Params_Standard_Annex(&set);
  Write_Text(folders.data() / "NAD" / "Standard.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
  Init_NAD_Params_German_Annex(&set);
  Write_Text(folders.data() / "NAD" / "Deutschland.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
  Free_NAD_Params(&set);
}

// The six sections of an annex with the recommended values (what follows the name line).
std::string Sections() {
  NAD_Params_Rec set = {};
  Reset_NAD_Params(&set);
  const std::string text = Written([&](FILE* f) { Write_NAD_File(f, &set); });
  Free_NAD_Params(&set);
  return text.substr(text.find("\n\n#EC0\n"));
}

// A user annex file with its own kind, name, code and gamma_M1.
std::string User_Annex(int kind, const std::string& name, int code, double gamma_M1) {
  NAD_Params_Rec set = {};
  Reset_NAD_Params(&set);
  set.kind = kind;
  set.code = code;
  std::snprintf(set.name, sizeof set.name, "%s", name.c_str());
  set.ec3.ec3_1.gamma_M1 = gamma_M1;
  std::string text = Written([&](FILE* f) { Write_NAD_File(f, &set); });
  Free_NAD_Params(&set);
  return text;
}

TEST(NadActiveSet, FirstUseLoadsTheGermanAnnex) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  // DIN EN 1993-1-1/NA: gamma_M1 = 1.10.
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_Kind(), NAD_Kind_Germany);
  EXPECT_EQ(Get_NAD_Code(), 1);
  // After a load the EC3 record carries the set's code.
  EXPECT_EQ(Get_NAD_EC3_Params()->code, Active_NAD.code);
  EXPECT_EQ(NAD_Active_Set_Is_Fallback(), 0);
}

TEST(NadActiveSet, RecommendedSetOnRequest) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  EXPECT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
  // EN 1993-1-1 6.1 note 2B: gamma_M1 = 1.00.
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
  EXPECT_EQ(Get_NAD_Code(), 0);
  EXPECT_EQ(Get_NAD_Kind(), NAD_Kind_Standard);
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
}

TEST(NadActiveSet, MissingGermanFileIsNotPrintedAsGerman) {
  Scratch_Folders folders;  // no annex files at all
  const int warnings = NAD_Warning_Count();
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
  EXPECT_GT(NAD_Warning_Count(), warnings);
  EXPECT_EQ(NAD_Active_Set_Is_Fallback(), 1);
  // What is in force is named, not what was asked for ...
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
  EXPECT_EQ(Get_NAD_Kind(), NAD_Kind_Standard);
  // ... while the selection itself is kept for the project file.
  ASSERT_NE(Active_NAD_Name, nullptr);
  EXPECT_STREQ(Active_NAD_Name, "Deutschland");
  // Once the file is there, the next selection loads it.
  Write_Built_In_Files(folders);
  Select_NAD_By_Name("Deutschland");
  EXPECT_EQ(NAD_Active_Set_Is_Fallback(), 0);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
}

TEST(NadActiveSet, WithoutDataFolderTheRecommendedValuesStand) {
  Scratch_Folders folders;
  unsetenv("DATA");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.00);
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
}

TEST(NadActiveSet, UserAnnexesAreListedInNumberOrderAcrossGaps) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  Write_Text(folders.dram() / "NADS" / "1.NAD", User_Annex(5, "Frankreich", 0, 1.0));
  Write_Text(folders.dram() / "NADS" / "2.NAD", User_Annex(7, "Deutschland", 1, 1.3));
  Write_Text(folders.dram() / "NADS" / "3.NAD", User_Annex(9, "Italia", 0, 1.05));
  Write_Text(folders.dram() / "NADS" / "5.NAD", User_Annex(9, "nach der Lücke", 0, 1.0));
  ASSERT_NE(Build_NAD_List(), nullptr);
  // The file after the gap is listed too (before, the list ended at the gap).
  ASSERT_EQ(NAD_List_Count, 6);
  EXPECT_STREQ(NAD_List[5].name, "nach der Lücke");
  EXPECT_EQ(NAD_List[5].number, 5);
  const char* names[] = {"EC-Standardparameter", "Deutschland", "Frankreich", "Deutschland", "Italia"};
  const int kinds[] = {19, 18, 5, 7, 9};
  const int numbers[] = {0, 0, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(NAD_List[i].name, names[i]);
    EXPECT_EQ(NAD_List[i].kind, kinds[i]);
    EXPECT_EQ(NAD_List[i].number, numbers[i]);
  }
  // A user file named "Deutschland" never shadows the built-in annex.
  Select_NAD_By_Name("Deutschland");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);
  EXPECT_EQ(Active_NAD.user_defined, 0);

  EXPECT_EQ(Select_NAD_By_Name("Italia"), 0);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.05);
  EXPECT_EQ(Active_NAD.user_defined, 1);
  EXPECT_EQ(Get_NAD_Kind(), 9);
  EXPECT_STREQ(Get_NAD_Display_Name(), "Italia (benutzerdefiniert)");
}

TEST(NadActiveSet, UnknownNameFallsBackToGermanyWithAWarning) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  // The batch run has no sheet and verifies with no other annex: it says nothing of a
  // replacement, and its stop names the annex.
  Refresh_Mode = 1;
  const int warnings = NAD_Warning_Count();
  EXPECT_EQ(Select_NAD_By_Name("Atlantis"), 0);
  Refresh_Mode = 0;
  EXPECT_EQ(NAD_Warning_Count(), warnings);
  EXPECT_EQ(NAD_Project_Stop_Text(),
            "Der nationale Anhang \"Atlantis\" der Position kann nicht gefunden werden, und mit einem anderen wird "
            "nicht nachgewiesen");
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.10);

  // "lokale Definitionen" silently means Germany.
  Select_NAD_By_Name("EC-Standardparameter");
  const int before = NAD_Warning_Count();
  EXPECT_EQ(Select_NAD_By_Name("lokale Definitionen"), 0);
  EXPECT_EQ(NAD_Warning_Count(), before);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");

  Select_NAD_By_Name(nullptr);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_EQ(NAD_Project_Stop_Text(), "");
}

TEST(NadActiveSet, WithoutUserFolderOnlyTheBuiltInAnnexesAreListed) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  Write_Text(folders.dram() / "NADS" / "1.NAD", User_Annex(5, "Frankreich", 0, 1.0));
  unsetenv("DRAM");
  EXPECT_EQ(Build_NAD_List(), nullptr);
  EXPECT_EQ(NAD_List_Count, 2);
  Refresh_Mode = 1;
  Select_NAD_By_Name("Frankreich");
  Refresh_Mode = 0;
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

}  // namespace

namespace {

TEST(NadActiveSet, OverlongUserAnnexNameIsCutNotOverrun) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  const std::string long_name(120, 'L');
  Write_Text(folders.dram() / "NADS" / "1.NAD", "NAD/Version 1\n\n 3 \xAE" + long_name + "\xAF 0\n" + Sections());
  Build_NAD_List();
  ASSERT_EQ(NAD_List_Count, 3);
  const std::string listed = NAD_List[2].name;
  EXPECT_EQ(listed, long_name.substr(0, 99));  // the quoted-string reader keeps 99 characters
  EXPECT_EQ(Select_NAD_By_Name(listed.c_str()), 0);
  EXPECT_EQ(Active_NAD.user_defined, 1);
  EXPECT_EQ(std::strlen(Active_NAD.name), 27u);
  EXPECT_EQ(std::string(Get_NAD_Display_Name()), listed + " (benutzerdefiniert)");
}

TEST(NadActiveSet, ListHoldsAtMostThreeHundredAnnexes) {
  Scratch_Folders folders;
  for (int n = 1; n <= 305; ++n)
    Write_Text(folders.dram() / "NADS" / (std::to_string(n) + ".NAD"),
               "NAD/Version 1\n\n 3 \xAE" "A" + std::to_string(n) + "\xAF 0\n");
  const int warnings = NAD_Warning_Count();
  Build_NAD_List();
  EXPECT_EQ(NAD_List_Count, NAD_List_Capacity);
  EXPECT_STREQ(NAD_List[NAD_List_Capacity - 1].name, "A298");
  EXPECT_GT(NAD_Warning_Count(), warnings);
  // Rebuilding frees and refills the user entries.
  Build_NAD_List();
  EXPECT_EQ(NAD_List_Count, NAD_List_Capacity);
}

}  // namespace

namespace {

// More user annex files than the list holds: the list is built again at every selection, and
// the warning that not every file is offered came at each build. It comes once.
TEST(NadActiveSet, TooManyUserAnnexesAreToldOnce) {
  Scratch_Folders folders;
  Write_Built_In_Files(folders);
  for (int n = 1; n <= NAD_List_Capacity - 1; ++n)
    Write_Text(folders.dram() / "NADS" / (std::to_string(n) + ".NAD"),
               "NAD/Version 1\n\n 5 \xAE" "Anhang " + std::to_string(n) + "\xAF 0\n" + Sections());
  const int before = NAD_Warning_Count();
  Build_NAD_List();
  EXPECT_EQ(NAD_List_Count, NAD_List_Capacity);
  Build_NAD_List();
  Load_NAD_By_Name("Anhang 7");
  EXPECT_EQ(NAD_Warning_Count() - before, 1);
}

}  // namespace

namespace {

// Before, the list ended at the first number without a file: with 6.NAD deleted, or a folder,
// a FIFO or a dangling link in its place, 7 … 200 were not offered and a project naming the
// annex of 200.NAD was verified with "Deutschland". Every file is listed now; what stands under
// a number and is not a file is named once and passed over; names that are not the form of a
// number (a leading zero, another case, a save's temporary file) are not annexes.
TEST(NadActiveSet, AGapAmongTheUserAnnexesHidesNone) {
  enum class Gap { Missing, Folder, Fifo, Dangling_Link };
  const struct {
    const char* what;
    Gap gap;
    const char* said;  // "" for nothing
  } cases[] = {
      {"6.NAD deleted", Gap::Missing, ""},
      {"folder", Gap::Folder, " wird übergangen (an ihrer Stelle steht ein Ordner)."},
      {"FIFO", Gap::Fifo, " wird übergangen (an ihrer Stelle steht eine FIFO-Datei)."},
      {"dangling link", Gap::Dangling_Link, " wird übergangen (die Verknüpfung an ihrer Stelle zeigt auf keine Datei)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch_Folders folders;
    Write_Built_In_Files(folders);
    const std::filesystem::path nads = folders.dram() / "NADS";
    for (int n = 1; n <= 200; ++n)
      if (n != 6) Write_Text(nads / (std::to_string(n) + ".NAD"), User_Annex(4, n == 200 ? "Nord" : "A" + std::to_string(n), 0, 1.0 + n / 1000.0));
    const std::string six = (nads / "6.NAD").string();
    switch (c.gap) {
      case Gap::Missing: break;
      case Gap::Folder: std::filesystem::create_directory(six); break;
      case Gap::Fifo: ASSERT_EQ(mkfifo(six.c_str(), 0600), 0); break;
      case Gap::Dangling_Link: std::filesystem::create_symlink("gone.NAD", six); break;
    }
    for (const char* other : {"0.NAD", "07.NAD", "8.nad", "-9.NAD", "1.NAD.~jx123.abcdef~", "Nord.NAD"})
      Write_Text(nads / other, User_Annex(4, "Falsch", 0, 1.0));
    std::string said;
    {
      Transcript_Capture transcript;
      Build_NAD_List();
      EXPECT_EQ(NAD_List_Count, 2 + 199);
      Build_NAD_List();
      EXPECT_EQ(Load_NAD_By_Name("Nord"), 0);
      said = transcript.Text();
    }
    for (int i = 2; i < NAD_List_Count; ++i) {
      EXPECT_NE(NAD_List[i].number, 6);
      EXPECT_STRNE(NAD_List[i].name, "Falsch");
    }
    EXPECT_EQ(NAD_List[6].number, 5);
    EXPECT_EQ(NAD_List[7].number, 7);
    EXPECT_TRUE(NAD_Request_Met());
    EXPECT_EQ(NAD_Project_Stop_Text(), "");
    // gamma_M1 of 200.NAD: 1.0 + 200/1000.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M1, 1.2);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Nord (benutzerdefiniert)");
    if (*c.said == '\0') {
      EXPECT_EQ(said.find("6.NAD"), std::string::npos) << said;
    } else {
      const std::string line = "Der nationale Anhang " + six + c.said;
      const std::size_t at = said.find(line);
      EXPECT_NE(at, std::string::npos) << said;
      EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "named once: " << said;
    }
  }
}

}  // namespace
