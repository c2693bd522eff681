// Values that a field of the window refuses, bounds or changes are said in a message box, and
// what the page then shows is what the save writes: one edit on examples/position through the
// event script, then "speichern und beenden"; the saved input is read back as the program
// reads it. Before, each of these was taken or dropped without a word.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

// The X button, then OK of the end dialog with its preset "speichern und beenden".
constexpr const char* Save = "click 1249 27\nclick 740 570\n";

// The saved input as the batch road reads it.
struct Saved_Joint {
  Joint_Rec joint;
  bool read = false;
  explicit Saved_Joint(const fs::path& file, const fs::path& dram) {
    setenv("JX_APPLICATION_NUMBER", "153", 1);
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("DRAM", dram.c_str(), 1);
    Refresh_Mode = 1;
    Variant_UA_UB_Flag = 1;
    Init_New_Joint_Record(&joint);
    FILE* in = std::fopen(file.c_str(), "r");
    read = in != nullptr && Read_Joint_File(in, &joint) == 0;
    if (in != nullptr) std::fclose(in);
  }
  ~Saved_Joint() {
    Free_Joint_Record(&joint);
    unsetenv("JX_APPLICATION_NUMBER");
    unsetenv("DRAM");
    Refresh_Mode = 0;
    Variant_UA_UB_Flag = 0;
  }
  Saved_Joint(const Saved_Joint&) = delete;
  Saved_Joint& operator=(const Saved_Joint&) = delete;
};

std::string Trimmed(const char* name) {
  std::string s = name;
  s.erase(s.find_last_not_of(" ") + 1);
  return s;
}

TEST(WindowBadInput, EveryRefusedBoundedOrChangedValueIsSaidAndSavedAsShown) {
  // examples/position as read: end plate t_p 20 mm, throats 4 mm, 3 bolt rows, e_2 50 mm, the
  // column HE280A, the first combination's beam N 0 kN; the field positions are those of the
  // pages' snapshots (docs/screens).
  const struct Case {
    const char* what;
    const char* edit;  // events after the start
    const char* said;  // the message box, lines split by " | "
    std::function<void(const Joint_Rec&)> saved;
  } cases[] = {
      {"end plate of -5 mm", "tab 10003\nclick 320 256\nvalue -5\n",
       "message: Der Wert darf 0.0 nicht unterschreiten. | Übernommen wird 0.0 statt -5.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].end_plate.t, 0.0); }},
      {"throat of -3 mm", "tab 10003\nclick 214 460\nvalue -3\n",
       "message: Es zählt der Betrag des Werts. | Übernommen wird 3.0 statt -3.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].welds[0].a, 3.0); }},
      {"no bolt row", "tab 10003\nclick 319 820\nvalue 0\n",
       "message: Der Wert darf 1 nicht unterschreiten. | Übernommen wird 1 statt 0.",
       [](const Joint_Rec& j) { EXPECT_EQ(j.geometry.sides[0].n_bolt_rows, 1); }},
      {"25 bolt rows", "tab 10003\nclick 319 820\nvalue 25\n",
       "message: Der Wert darf 20 nicht überschreiten. | Übernommen wird 20 statt 25.",
       [](const Joint_Rec& j) { EXPECT_EQ(j.geometry.sides[0].n_bolt_rows, 20); }},
      {"2.6 bolt rows", "tab 10003\nclick 319 820\nvalue 2.6\n",
       "message: Eine Anzahl ist ganzzahlig. | Übernommen wird 2 statt 2.6.",
       [](const Joint_Rec& j) { EXPECT_EQ(j.geometry.sides[0].n_bolt_rows, 2); }},
      {"a text that is no number", "tab 10003\nclick 319 842\nvalue abc\n",
       "message: Die Eingabe «abc» ist keine Zahl. | Der bisherige Wert 50.0 bleibt.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].e_2, 50.0); }},
      {"an empty number field", "tab 10003\nclick 319 842\nvalue \n",
       "message: Es wurde keine Zahl eingegeben. | Der bisherige Wert 50.0 bleibt.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].e_2, 50.0); }},
      {"N = 1e40 kN", "tab 10004\nclick 99 341\nvalue 1e40\n",
       "message: Die Eingabe «1e40» liegt außerhalb des Zahlenbereichs des Programms. | Der bisherige Wert 0.00 "
       "bleibt.",
       [](const Joint_Rec& j) {
         ASSERT_GE(j.load_set.count, 1);
         EXPECT_DOUBLE_EQ(j.load_set.node_cases[0].b[0], 0.0);
       }},
      {"an unknown profile", "tab 10002\nclick 188 203\nvalue HX999Z\n",
       "message: Stütze | Das Profil HX999Z ist in der Bibliothek nicht vorhanden. | Es bleibt das Profil HE280A.",
       [](const Joint_Rec& j) {
         EXPECT_EQ(Trimmed(j.geometry.column.name), "HE280A");
         EXPECT_NEAR(j.geometry.column.h, 270.0, 0.01);  // HE 280 A: h 270 mm
       }},
      {"an empty profile name", "tab 10002\nclick 188 203\nvalue \n",
       "message: Stütze | Es wurde kein Profilname eingegeben. | Es bleibt das Profil HE280A.",
       [](const Joint_Rec& j) { EXPECT_EQ(Trimmed(j.geometry.column.name), "HE280A"); }},
      {"500 mm is a plate thickness the field takes", "tab 10003\nclick 320 256\nvalue 500\n", nullptr,
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].end_plate.t, 500.0); }},
  };
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder temp;
    const fs::path folder = temp.Path();
    for (const char* file : {"P1_01.INP", "P1_01.TXT"}) fs::copy_file(example / file, folder / file);
    temp.Write("script", std::string(c.edit) + Save);
    EXPECT_EQ(Run_Jxec3(folder, "P1 5 1 1", "JX_UI_SCRIPT='" + temp.File("script") + "'"), 1) << temp.Read("err");
    const std::string transcript = temp.Read("transcript");
    if (c.said != nullptr) {
      EXPECT_NE(transcript.find(c.said), std::string::npos) << transcript;
    } else {
      EXPECT_EQ(transcript.find("Übernommen wird"), std::string::npos) << transcript;
      EXPECT_EQ(transcript.find("bleibt."), std::string::npos) << transcript;
    }
    const Saved_Joint saved(folder / "P1_01.INP", folder / "dram");
    ASSERT_TRUE(saved.read);
    c.saved(saved.joint);
  }
}

}  // namespace
