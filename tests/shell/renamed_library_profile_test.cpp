// An input whose library column was renamed by hand (HE280A → HE300A, the stored dimensions
// still HE 280 A's): the run listed "Profil HE300A" and verified HE 280 A (V_wp,Rd 387.6 kN).
// Now the profile is loaded again by its name, the list and the window say so, and the joint is
// verified, drawn and saved as HE 300 A.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

// examples/position with its column (the first profile of the input) renamed.
void Write_Renamed_Position(const Temp_Folder& temp) {
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  std::string input = File_Text(example / "P1_01.INP");
  const std::size_t at = input.find(" HE280A~");
  ASSERT_NE(at, std::string::npos);
  input.replace(at, 8, " HE300A~");
  temp.Write("P1_01.INP", input);
  temp.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
}

const std::string Note =
    "Stützenprofil HE300A: die gespeicherten Abmessungen (h = 270.0, b = 280.0, t╬\\w╬r = 8.0, t╬\\f╬r = 13.0, "
    "r = 24.0 mm) sind nicht die des Profils HE300A der Profilbibliothek (h = 290.0, b = 300.0, t╬\\w╬r = 8.5, "
    "t╬\\f╬r = 14.0, r = 27.0 mm).";

TEST(RenamedLibraryProfile, TheBatchRoadVerifiesTheProfileOfTheNameAndSaysSo) {
  Temp_Folder temp;
  Write_Renamed_Position(temp);
  ASSERT_EQ(Run_Jxec3(temp.Path(), "P1 5 1 1 -refresh"), 1) << temp.Read("err");
  const std::string list = Cp850_To_Utf8(temp.Read("P1_01.OLI"));
  EXPECT_NE(list.find("Hinweis: " + Note), std::string::npos);
  EXPECT_NE(list.find("Gerechnet wird mit dem Profil HE300A der Profilbibliothek."), std::string::npos);
  EXPECT_NE(list.find("Profil  HE300A"), std::string::npos);
  // By hand, HE 300 A in S235, γM0 1.0: A = 2·300·14 + 262·8.5 + (4 − π)·27² = 11 252.8 mm²,
  // A_vc = A − 2·b·t_f + (t_w + 2r)·t_f = 3727.8 mm² (above η·h_w·t_w = 2227 mm²),
  // V_wp,Rd = 0.9·235·3727.8 / √3 = 455.2 kN (HE 280 A gave 387.6 kN).
  EXPECT_NE(list.find("V╬\\wp,Rd╬r = 455.2 kN"), std::string::npos);
  EXPECT_EQ(list.find("V╬\\wp,Rd╬r = 387.6 kN"), std::string::npos);
}

TEST(RenamedLibraryProfile, TheWindowSaysSoAtTheStartAndSavesTheProfileOfTheName) {
  Temp_Folder temp;
  Write_Renamed_Position(temp);
  temp.Write("script", "click 1249 27\nclick 740 570\n");
  ASSERT_EQ(Run_Jxec3(temp.Path(), "P1 5 1 1", "JX_UI_SCRIPT='" + temp.File("script") + "'"), 1) << temp.Read("err");
  std::string plain = Note;
  for (const std::string mark : {"╬\\", "╬r"})
    for (std::size_t at = plain.find(mark); at != std::string::npos; at = plain.find(mark)) plain.erase(at, mark.size());
  const std::string transcript = temp.Read("transcript");
  EXPECT_NE(transcript.find("print-message: " + plain + " | Gerechnet wird mit dem Profil HE300A der Profilbibliothek."),
            std::string::npos)
      << transcript;

  setenv("JX_APPLICATION_NUMBER", "153", 1);
  setenv("DATA", JX_DATA_DIR, 1);
  setenv("DRAM", temp.File("dram").c_str(), 1);
  Refresh_Mode = 1;
  Variant_UA_UB_Flag = 1;
  Joint_Rec joint;
  Init_New_Joint_Record(&joint);
  FILE* in = std::fopen(temp.File("P1_01.INP").c_str(), "r");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(Read_Joint_File(in, &joint), 0);
  std::fclose(in);
  const Steel_Profile_Rec& column = joint.geometry.column;
  EXPECT_EQ(std::string(column.name).substr(0, 6), "HE300A");
  EXPECT_DOUBLE_EQ(column.h, 290.0);
  EXPECT_DOUBLE_EQ(column.b_fo, 300.0);
  EXPECT_DOUBLE_EQ(column.t_w, 8.5);
  EXPECT_DOUBLE_EQ(column.t_fo, 14.0);
  Free_Joint_Record(&joint);
  unsetenv("JX_APPLICATION_NUMBER");
  unsetenv("DRAM");
  Refresh_Mode = 0;
  Variant_UA_UB_Flag = 0;
}

}  // namespace
