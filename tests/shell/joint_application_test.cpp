// A position is verified only by the application whose joints it holds: the splice-plate
// example started as 153 was verified as a bolted end plate with three rows ("max U = 1.812
// nicht ok") without a word that the file holds a splice-plate joint. And the uniform steel
// grade of a splice-plate joint reaches both beams.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using reference_deck::Run_Jxec3;

const fs::path Examples = fs::path(JX_SOURCE_DIR) / "examples";

struct Position {
  Temp_Folder folder;
  std::string input;
  explicit Position(const char* example, const std::string& changed_input = "") {
    input = changed_input.empty() ? File_Text(Examples / example / "P1_01.INP") : changed_input;
    folder.Write("P1_01.INP", input);
    folder.Write("P1_01.TXT", File_Text(Examples / example / "P1_01.TXT"));
  }
  std::string Err() const { return folder.Read("err"); }
};

// The batch road: exit 2 and one line that names the joint, the application that fits and
// how it is started; nothing verified, the position's files as they were (an old list too).
TEST(JointApplication, ABatchRunOfAnotherApplicationsJointSaysWhichFitsAndStops) {
  const struct {
    const char* example;
    const char* started;
    const char* joint;  // what the line says the input holds
    const char* fits;
  } cases[] = {
      {"splice_plates", "153", "einen Laschenstoß", "165"},
      {"splice_plates", "161", "einen Laschenstoß", "165"},
      {"tension_plate", "153", "eine Rahmenecke", "154"},
      {"position", "165", "einen Träger-Stützenanschluss", "153"},
      {"position", "154", "einen Träger-Stützenanschluss", "153"},
      {"beam_splice", "161", "einen Trägerstoß", "153"},
      // Another number takes the joints of 153.
      {"splice_plates", "166", "einen Laschenstoß", "165"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " as " + c.started);
    Position p(c.example);
    p.folder.Write("P1_01.OLI", "#CONTENTS\n alt\n");
    EXPECT_EQ(Run_Jxec3(p.folder.Path(), "P1 5 1 1 -refresh", std::string("JX_APPLICATION_NUMBER=") + c.started, 60), 2)
        << p.Err();
    const std::string said = std::string("jxec3: Die Eingabedatei P1_01.INP enthält ") + c.joint +
                             ", einen Anschluss der Anwendung " + c.fits;
    EXPECT_NE(p.Err().find(said), std::string::npos) << p.Err();
    EXPECT_NE(p.Err().find(std::string("; gestartet ist die Anwendung ") + c.started), std::string::npos) << p.Err();
    EXPECT_NE(p.Err().find(std::string("starten Sie sie als Anwendung ") + c.fits + " (JX_APPLICATION_NUMBER=" + c.fits +
                           ")."),
              std::string::npos)
        << p.Err();
    EXPECT_EQ(p.folder.Read("P1_01.INP"), p.input);
    EXPECT_EQ(p.folder.Read("P1_01.OLI"), "#CONTENTS\n alt\n");
    EXPECT_FALSE(p.folder.Exists("P10001.SPF"));
  }
}

// The whole line of the case the README's road met, and the run as the example's DECK makes it.
TEST(JointApplication, TheSplicePlateExampleIsVerifiedOnlyAs165) {
  Position as_153("splice_plates");
  EXPECT_EQ(Run_Jxec3(as_153.folder.Path(), "P1 5 1 1 -refresh"), 2) << as_153.Err();
  EXPECT_EQ(as_153.Err(),
            "jxec3: Die Eingabedatei P1_01.INP enthält einen Laschenstoß, einen Anschluss der Anwendung 165 "
            "(Laschenstöße); gestartet ist die Anwendung 153 (Träger-Stützenanschlüsse und Trägerstöße). Die "
            "Position wird nicht nachgewiesen: starten Sie sie als Anwendung 165 (JX_APPLICATION_NUMBER=165).\n");
  EXPECT_FALSE(as_153.folder.Exists("P1_01.OLI"));

  Position as_165("splice_plates");
  EXPECT_EQ(Run_Jxec3(as_165.folder.Path(), "P1 5 1 1 -refresh", "JX_APPLICATION_NUMBER=165"), 1) << as_165.Err();
  EXPECT_EQ(as_165.folder.Read("P1_01.OLI"), File_Text(Examples / "splice_plates" / "expected" / "P1_01.OLI"));
}

// The window: the box says the same, and the session ends as leaving without saving does
// (exit 0), before any page, graphics-window file or backup of the import log is made.
TEST(JointApplication, TheWindowSaysWhichApplicationFitsAndEndsWithoutSaving) {
  Position p("splice_plates");
  p.folder.Write("P1_01.EXP", "Schnittgrößen importiert\n");
  p.folder.Write("script", "");
  EXPECT_EQ(Run_Jxec3(p.folder.Path(), "P1 5 1 1", "JX_UI_SCRIPT='" + p.folder.File("script") + "'"), 0) << p.Err();
  const std::string transcript = p.folder.Read("transcript");
  EXPECT_NE(transcript.find("message: Die Eingabedatei P1_01.INP enthält einen Laschenstoß, einen Anschluss der "
                            "Anwendung 165 (Laschenstöße); | gestartet ist die Anwendung 153"),
            std::string::npos)
      << transcript;
  EXPECT_EQ(p.folder.Read("P1_01.INP"), p.input);
  EXPECT_EQ(p.folder.Read("P1_01.EXP"), "Schnittgrößen importiert\n");
  for (const auto& e : fs::directory_iterator(p.folder.Path())) {
    const std::string name = e.path().filename().string();
    if (e.is_directory()) continue;  // the run's TEMP and DRAM
    EXPECT_TRUE(name == "P1_01.INP" || name == "P1_01.TXT" || name == "P1_01.EXP" || name == "script" ||
                name == "transcript" || name == "out" || name == "err")
        << name;
  }
}

// "einheitliche Stahlsorte" S355 over member records of S235: the list named S355, but the
// stress checks of one beam took sigma_Rd = 235.00. By hand: S355 with t <= 40 mm gives
// f_y = 355 N/mm² (EN 10025-2), gamma_M0 = 1.00 (DIN EN 1993-1-1/NA), so every beam's and
// plate's sigma_Rd = 355 / 1.00 = 355.00 N/mm².
TEST(JointApplication, TheUniformGradeOfASplicePlateJointReachesBothBeams) {
  std::string input = File_Text(Examples / "splice_plates" / "P1_01.INP");
  // The joint's material block follows the partial factors: grade 2 (S355), beta_w 0.9.
  const std::string joint_grade = " 3\n 0 0 0.000000 0.000000 0.800000";
  const std::size_t at = input.find(joint_grade);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(input.substr(0, at).find(" 0 0 0.000000 0.000000 0.800000"), std::string::npos);
  input.replace(at, joint_grade.size(), " 3\n 2 0 0.000000 0.000000 0.900000");
  Position p("splice_plates", input);
  ASSERT_EQ(Run_Jxec3(p.folder.Path(), "P1 5 1 1 -refresh", "JX_APPLICATION_NUMBER=165"), 1) << p.Err();
  const std::string list = p.folder.Read("P1_01.OLI");
  EXPECT_NE(list.find("Stahlg\x81te S355"), std::string::npos);
  const std::string sigma_Rd = "\xCC\xCE\\Rd\xCEr = ";
  int checks = 0;
  for (std::size_t i = list.find(sigma_Rd); i != std::string::npos; i = list.find(sigma_Rd, i + 1)) {
    ++checks;
    EXPECT_EQ(list.substr(i + sigma_Rd.size(), 11), "355.00 N/mm") << list.substr(i, 40);
  }
  EXPECT_GT(checks, 0);
}

}  // namespace
