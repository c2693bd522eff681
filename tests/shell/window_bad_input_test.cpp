// Values that a field of the window refuses, bounds or changes are said in a message box that
// names the field first (the page or member, the label and symbol, or the load table's cell), and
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
#include "fixtures/saved_input.h"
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

struct Case {
  const char* what;
  const char* edit;  // events after the start
  const char* said;  // the message box, lines split by " | "; null: no box
  std::function<void(const Joint_Rec&)> saved;
};

// The edit made on a copy of the example (P1, of the application given), then the save; the box
// said and the saved input read back.
void Edit_And_Save(const char* example_name, const char* application, const Case& c) {
  SCOPED_TRACE(c.what);
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / example_name;
  Temp_Folder temp;
  const fs::path folder = temp.Path();
  for (const char* file : {"P1_01.INP", "P1_01.TXT"}) fs::copy_file(example / file, folder / file);
  temp.Write("script", std::string(c.edit) + Save);
  const std::string env = "JX_APPLICATION_NUMBER=" + std::string(application) + " JX_UI_SCRIPT='" + temp.File("script") + "'";
  EXPECT_EQ(Run_Jxec3(folder, "P1 5 1 1", env), 1) << temp.Read("err");
  const std::string transcript = temp.Read("transcript");
  if (c.said != nullptr) {
    EXPECT_NE(transcript.find(c.said), std::string::npos) << transcript;
  } else {
    EXPECT_EQ(transcript.find("Übernommen wird"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("bleibt."), std::string::npos) << transcript;
  }
  const Saved_Input saved(folder / "P1_01.INP", folder / "dram", application);
  ASSERT_TRUE(saved.read);
  c.saved(saved.joint);
}

TEST(WindowBadInput, EveryRefusedBoundedOrChangedValueIsSaidAndSavedAsShown) {
  // examples/position as read: end plate t_p 20 mm, throats 4 mm, 3 bolt rows, e_2 50 mm, the
  // column HE280A, the first combination's beam N 0 kN; the field positions are those of the
  // pages' snapshots (docs/screens).
  const Case cases[] = {
      // An end plate without thickness would be none: refused, the 20 mm shown stay.
      {"end plate of -5 mm", "tab 10003\nclick 320 256\nvalue -5\n",
       "message: Anschluss rechts, Blechdicke tp: | Der Wert -5 ist hier nicht zulässig. Die Blechdicke muss größer "
       "als 0 mm sein. | Der bisherige Wert 20.0 bleibt.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].end_plate.t, 20.0); }},
      {"throat of -3 mm", "tab 10003\nclick 214 460\nvalue -3\n",
       "message: Anschluss rechts, wirksame Nahtdicke a: | Es zählt der Betrag des Werts. | Übernommen wird 3.0 statt -3.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].welds[0].a, 3.0); }},
      {"no bolt row", "tab 10003\nclick 319 820\nvalue 0\n",
       "message: Anschluss rechts, Anzahl der Schraubenreihen n: | Der Wert darf 1 nicht unterschreiten. | Übernommen "
       "wird 1 statt 0.",
       [](const Joint_Rec& j) { EXPECT_EQ(j.geometry.sides[0].n_bolt_rows, 1); }},
      {"25 bolt rows", "tab 10003\nclick 319 820\nvalue 25\n",
       "message: Anschluss rechts, Anzahl der Schraubenreihen n: | Der Wert darf 20 nicht überschreiten. | Übernommen "
       "wird 20 statt 25.",
       [](const Joint_Rec& j) { EXPECT_EQ(j.geometry.sides[0].n_bolt_rows, 20); }},
      {"2.6 bolt rows", "tab 10003\nclick 319 820\nvalue 2.6\n",
       "message: Anschluss rechts, Anzahl der Schraubenreihen n: | Eine Anzahl ist ganzzahlig. | Übernommen wird 2 "
       "statt 2.6.",
       [](const Joint_Rec& j) { EXPECT_EQ(j.geometry.sides[0].n_bolt_rows, 2); }},
      {"a text that is no number", "tab 10003\nclick 319 842\nvalue abc\n",
       "message: Anschluss rechts, Schraubenabstand e2: | Die Eingabe «abc» ist keine Zahl. | Der bisherige Wert 50.0 bleibt.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].e_2, 50.0); }},
      {"an empty number field", "tab 10003\nclick 319 842\nvalue \n",
       "message: Anschluss rechts, Schraubenabstand e2: | Es wurde keine Zahl eingegeben. | Der bisherige Wert 50.0 bleibt.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].e_2, 50.0); }},
      {"N = 1e40 kN", "tab 10004\nclick 99 319\nvalue 1e40\n",
       "message: Lastkombination 1, Träger N: | Die Eingabe «1e40» liegt außerhalb des Zahlenbereichs des Programms. | Der bisherige Wert 0.00 "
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
  for (const Case& c : cases) Edit_And_Save("position", "153", c);
}

// A stiffener thinner than 2.5 mm would count as none: the field raises it and says so, as the
// bounded fields do. examples/stiffened: column stiffeners t_st 12 mm (register 2). A splice
// plate's bolt count is whole as the record counts it, and at most 1000: examples/splice_plates
// (application 165), the top flange plates' n_r1 = 3 on the left (register 3).
TEST(WindowBadInput, StiffenerThicknessAndSpliceBoltCountsAreSaidAndSavedAsShown) {
  const Case stiffener[] = {
      {"a column stiffener of 2 mm", "tab 10002\nclick 540 152\nvalue 2\n",
       "message: Stütze, Blechdicke tst: | Der Wert darf 2.5 nicht unterschreiten. | Übernommen wird 2.5 statt 2.",
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.column_stiffener.t, 2.5); }},
      {"a column stiffener of 2.5 mm is taken", "tab 10002\nclick 540 152\nvalue 2.5\n", nullptr,
       [](const Joint_Rec& j) { EXPECT_DOUBLE_EQ(j.geometry.column_stiffener.t, 2.5); }},
  };
  for (const Case& c : stiffener) Edit_And_Save("stiffened", "153", c);
  const auto n_r1 = [](int n) {
    return [n](const Joint_Rec& j) { EXPECT_EQ(j.geometry.splice_sets[0].bolts_left.n_r1, n); };
  };
  const Case splice[] = {
      {"2.6 bolts", "tab 10003\nclick 165 317\nvalue 2.6\n",
       "message: Anschluss rechts, Anzahl nr1: | Eine Anzahl ist ganzzahlig. | Übernommen wird 2 statt 2.6.", n_r1(2)},
      {"2.95 bolts", "tab 10003\nclick 165 317\nvalue 2.95\n",
       "message: Anschluss rechts, Anzahl nr1: | Eine Anzahl ist ganzzahlig. | Übernommen wird 3 statt 2.95.", n_r1(3)},
      {"-1 bolts", "tab 10003\nclick 165 317\nvalue -1\n",
       "message: Anschluss rechts, Anzahl nr1: | Der Wert darf 0 nicht unterschreiten. | Übernommen wird 0 statt -1.", n_r1(0)},
      {"1200 bolts", "tab 10003\nclick 165 317\nvalue 1200\n",
       "message: Anschluss rechts, Anzahl nr1: | Der Wert darf 1000 nicht überschreiten. | Übernommen wird 1000 statt "
       "1200.", n_r1(1000)},
      {"4 bolts are taken", "tab 10003\nclick 165 317\nvalue 4\n", nullptr, n_r1(4)},
  };
  for (const Case& c : splice) Edit_And_Save("splice_plates", "165", c);
}

}  // namespace
