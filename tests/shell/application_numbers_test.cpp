// Every application number the program names verifies only its own joints, and refuses every
// other input as another application's joint; a number it does not know is refused naming the
// numbers it knows. Before, every number but 154, 161, 165 and 167 took the joints of 153, and
// those without the frame functions dropped the left side: two_sided under 155, 168, 999 or
// -1 ended with exit 1 and "Nachweis erbracht" without its left connection.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

struct Deck_Input {
  fs::path folder;
  Deck_Run run;
  std::string Own() const { return run.application.empty() ? "153" : run.application; }
  std::string Stem() const { return run.list_name.substr(0, run.list_name.size() - 4); }
  std::string Name() const {
    std::string name = folder.filename().string() + "_" + Stem();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};

std::vector<Deck_Input> Deck_Inputs() {
  std::vector<Deck_Input> inputs;
  for (const fs::path& folder : Example_Positions())
    for (const Deck_Run& run : Read_Deck(folder / "DECK"))
      if (run.program == "jxec3" && !run.list_name.empty()) inputs.push_back({folder, run});
  return inputs;
}

const char* const Named[] = {"153", "154", "155", "161", "165", "166", "167", "168"};
// Unknown: 65689 is 153 in its low 16 bits.
const char* const Unknown[] = {"999", "-1", "65689"};

// The splice-plate applications share their joints; every other joint has one application.
bool Takes(const std::string& application, const std::string& own) {
  return application == own || (own == "165" && application == "167");
}

class ApplicationNumbers : public testing::TestWithParam<Deck_Input> {
 protected:
  // The position in a fresh folder with an old list beside it.
  void Lay_Out(Temp_Folder& folder) const {
    const Deck_Input& p = GetParam();
    folder.Write(p.Stem() + ".INP", input);
    folder.Write(p.Stem() + ".TXT", File_Text(p.folder / (p.Stem() + ".TXT")));
    folder.Write(p.Stem() + ".OLI", Old_List);
  }
  // Nothing but the position's own files and the run's outputs, each as it was.
  void Expect_Untouched(Temp_Folder& folder) const {
    const Deck_Input& p = GetParam();
    EXPECT_EQ(folder.Read(p.Stem() + ".INP"), input);
    EXPECT_EQ(folder.Read(p.Stem() + ".OLI"), Old_List);
    for (const auto& e : fs::directory_iterator(folder.Path())) {
      if (e.is_directory()) continue;  // the run's TEMP and DRAM
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(name == p.Stem() + ".INP" || name == p.Stem() + ".TXT" || name == p.Stem() + ".OLI" ||
                  name == "script" || name == "transcript" || name == "out" || name == "err")
          << name;
    }
  }
  std::string Arguments(bool batch) const {
    return GetParam().run.arguments + (batch ? " -refresh" : "");
  }
  const std::string input = File_Text(GetParam().folder / (GetParam().Stem() + ".INP"));
  static constexpr const char* Old_List = "#CONTENTS\n alt\n";
};

// The batch road: the application of the position's joint verifies it (its own list as the
// deck expects); every other named one says which fits and stops with exit 2; an unknown one
// names the numbers it knows. A refused run leaves every file as it was.
TEST_P(ApplicationNumbers, TheBatchRoadVerifiesOnlyTheJointsOfItsApplication) {
  const Deck_Input& p = GetParam();
  const std::string unknown_words =
      "ist diesem Programm unbekannt; es kennt die Anwendungen 153, 154, 155, 161, 165, 166, 167 und 168. Die "
      "Position wird nicht nachgewiesen";
  for (const char* application : Named) {
    SCOPED_TRACE(std::string("as ") + application);
    Temp_Folder folder;
    Lay_Out(folder);
    const int code = Run_Jxec3(folder.Path(), Arguments(true), std::string("JX_APPLICATION_NUMBER=") + application);
    const std::string err = folder.Read("err");
    if (Takes(application, p.Own())) {
      EXPECT_EQ(code, 1) << err;
      EXPECT_NE(folder.Read(p.run.list_name), Old_List);
      if (application == p.Own()) {
        EXPECT_EQ(folder.Read(p.run.list_name), File_Text(p.folder / "expected" / p.run.list_name));
      }
      continue;
    }
    EXPECT_EQ(code, 2) << err;
    EXPECT_NE(err.find("; gestartet ist die Anwendung " + std::string(application)), std::string::npos) << err;
    const std::string fits = p.Own() == "167" ? "165" : p.Own();
    EXPECT_NE(err.find("starten Sie sie als Anwendung " + fits + " (JX_APPLICATION_NUMBER=" + fits + ")."),
              std::string::npos)
        << err;
    Expect_Untouched(folder);
  }
  for (const char* application : Unknown) {
    SCOPED_TRACE(std::string("as ") + application);
    Temp_Folder folder;
    Lay_Out(folder);
    EXPECT_EQ(Run_Jxec3(folder.Path(), Arguments(true), std::string("JX_APPLICATION_NUMBER=") + application), 2);
    EXPECT_EQ(folder.Read("err"), "jxec3: Die Anwendung " + std::string(application) + " " + unknown_words +
                                      ": starten Sie sie als eine dieser Anwendungen (JX_APPLICATION_NUMBER).\n");
    Expect_Untouched(folder);
  }
}

// The window, with an event script that would save without a change: a refused joint or an
// unknown number is said in a box, and the session ends as leaving without saving (exit 0)
// before anything is shown, backed up or written.
TEST_P(ApplicationNumbers, TheWindowSaysSoInABoxAndWritesNothing) {
  const Deck_Input& p = GetParam();
  std::vector<std::string> refused;
  for (const char* application : Named)
    if (!Takes(application, p.Own())) refused.push_back(application);
  for (const char* application : Unknown) refused.push_back(application);
  for (const std::string& application : refused) {
    SCOPED_TRACE("as " + application);
    Temp_Folder folder;
    Lay_Out(folder);
    folder.Write("script", "click 1249 27\nclick 740 570\n");
    EXPECT_EQ(Run_Jxec3(folder.Path(), Arguments(false),
                        "JX_APPLICATION_NUMBER=" + application + " JX_UI_SCRIPT='" + folder.File("script") + "'"),
              0)
        << folder.Read("err");
    const std::string transcript = folder.Read("transcript");
    const bool known = application.size() == 3 && application != "999";
    const std::string said = known ? "; | gestartet ist die Anwendung " + application
                                   : "message: Die Anwendung " + application + " ist diesem Programm unbekannt; | es "
                                     "kennt die Anwendungen 153, 154, 155, 161, 165, 166, 167 und 168.";
    EXPECT_NE(transcript.find(said), std::string::npos) << transcript;
    Expect_Untouched(folder);
  }
}

INSTANTIATE_TEST_SUITE_P(Deck, ApplicationNumbers, ::testing::ValuesIn(Deck_Inputs()),
                         [](const ::testing::TestParamInfo<Deck_Input>& info) { return info.param.Name(); });

}  // namespace

namespace {

// A number that is not whole ran as 153: two_sided under "155 " was verified on both sides,
// which 155 itself refuses. Each is refused as it stands, the way 999 is; an empty value is
// no number given.
TEST(ApplicationNumberText, ANumberThatIsNotWholeIsRefusedAsItStands) {
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "two_sided";
  const std::string input = File_Text(example / "P1_01.INP");
  for (const char* given : {"155 ", " 155", "168x", "abc", "0x99", "1e3", "99999999999", "-"}) {
    SCOPED_TRACE(std::string("\"") + given + "\"");
    Temp_Folder folder;
    folder.Write("P1_01.INP", input);
    folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
    folder.Write("P1_01.OLI", "#CONTENTS\n alt\n");
    EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", std::string("JX_APPLICATION_NUMBER='") + given + "'"), 2);
    EXPECT_EQ(folder.Read("err"), std::string("jxec3: Die Anwendung \"") + given +
                                      "\" ist diesem Programm unbekannt; es kennt die Anwendungen 153, 154, 155, 161, "
                                      "165, 166, 167 und 168. Die Position wird nicht nachgewiesen: starten Sie sie als "
                                      "eine dieser Anwendungen (JX_APPLICATION_NUMBER).\n");
    EXPECT_EQ(folder.Read("P1_01.OLI"), "#CONTENTS\n alt\n");
    EXPECT_EQ(folder.Read("P1_01.INP"), input);
  }
  Temp_Folder folder;
  folder.Write("P1_01.INP", input);
  folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", "JX_APPLICATION_NUMBER="), 1) << folder.Read("err");
  EXPECT_EQ(folder.Read("P1_01.OLI"), File_Text(example / "expected" / "P1_01.OLI"));
}

}  // namespace
