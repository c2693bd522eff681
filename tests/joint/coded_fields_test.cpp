// Every coded field of a stored joint (kinds, sides, modes, flags, counts with a fixed set) is
// refused outside its set as the file is read, naming the field, the value and the values it
// may take. Before, only six choices were refused: a joint kind of 2147483647 was verified as
// a beam-to-column joint, three column web plates as a web plate on an unnamed side, a side of
// 3 or a load input mode of 3 gave a list without a verdict, and an inner-plate flag of 2
// gave a splice-plate joint three shear planes.
#include "joint/coded_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"

#include "joint_file_text.h"

namespace {

void Run_As(int application) {
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
}

// One coded field: where it lives, its name, and its set as the pages offer it.
struct Field {
  int32_t* (*at)(Joint_Rec&);
  const char* name;
  int low, high;
  bool pair = false;  // only low and high
};

#define AT(expr) [](Joint_Rec& j) -> int32_t* { return &(expr); }

const Field Fields[] = {
    {AT(j.run_checks), "Nachweise führen", 0, 1},
    {AT(j.further_settings), "weitere Einstellungen", 0, 1},
    {AT(j.uniform_bolts), "einheitliche Schrauben", 0, 1},
    {AT(j.plastic_method), "Nachweisverfahren", 0, 1},
    {AT(j.component_scope), "Berechnungsumfang", 0, 2},
    {AT(j.weld_method), "Verfahren des Schweißnahtnachweises", 0, 1},
    {AT(j.separate_graphics_window), "Bildschirmgrafik im separaten Fenster", 0, 1},
    {AT(j.geometry.kind), "Art des Anschlusses", 0, 3},
    {AT(j.geometry.side), "Anschlussseite", 0, 2},
    {AT(j.geometry.sub_kind), "Variante", 1, 3},
    {AT(j.geometry.n_web_plates), "Stegbleche der Stütze", 0, 2},
    {AT(j.geometry.column_stiffeners), "Stegsteifen der Stütze", 0, 2},
    {AT(j.geometry.tension_plate), "Zuglasche", 0, 1},
    {AT(j.geometry.web_splice_position_mode), "Lage der Steglaschen", 0, 2},
    {AT(j.geometry.check_bolt_spacings), "Schraubenabstände überprüfen", 0, 2},
    {AT(j.geometry.four_bolt_method), "Verfahren für 4 Schrauben je Reihe", 0, 2},
    {AT(j.geometry.auto_group_method), "Schraubengruppen bezogen auf Reihe 1", 0, 2},
    {AT(j.geometry.plate_shear_resistances), "Schubnachweis des Stützenflanschs / Stirnblechs", 0, 1},
    {AT(j.geometry.sides[0].beam.n_beam_web_plates), "Stegbleche des Trägers rechts", 0, 2},
    {AT(j.geometry.sides[1].beam.haunch_both_sides), "Voute beidseitig am Träger angeschlossen links", 0, 1},
    {AT(j.geometry.sides[0].connection_kind), "Verbindungsart rechts", 0, 3},
    {AT(j.geometry.sides[1].connection_kind), "Verbindungsart links", 0, 3},
    {AT(j.geometry.sides[0].friction_class), "Reibflächenklasse rechts", 0, 3},
    {AT(j.geometry.sides[0].full_penetration), "Stumpfnaht rechts", 0, 2},
    {AT(j.geometry.sides[0].bolts_per_row), "Schrauben je Reihe rechts", 2, 4, true},
    {AT(j.geometry.sides[1].n_qu), "Schubreihen unten links", 0, 20},
    {AT(j.geometry.sides[0].n_intermediate_stiffeners), "Zwischensteifen rechts", 0, 1},
    {AT(j.geometry.sides[0].stiffener_orientation), "Lage der Stegsteifen rechts", 0, 2},
    {AT(j.geometry.sides[0].row_flags[0]), "Anordnung der Schrauben der Reihe rechts", 0, 2},
    {AT(j.geometry.splice_sets[0].has_inner_plates), "Gurtlasche oben: Innenlasche", 0, 1},
    {AT(j.geometry.splice_sets[1].has_plates), "Steglasche: Laschen vorhanden", 0, 1},
    {AT(j.geometry.splice_sets[2].bolts_right.n_r1), "Gurtlasche unten: Schrauben rechts hintereinander", 0, 1000},
    {AT(j.bolts.kind), "Schrauben: Verbindungsmittel", 0, 3},
    {AT(j.bolts.hole_kind), "Schrauben: Lochart", 0, 5},
    {AT(j.geometry.sides[0].bolts.size), "Schrauben rechts: Schraubengröße", 0, 11},
    {AT(j.geometry.sides[1].bolts.strength_class), "Schrauben links: Festigkeitsklasse", 0, 9},
    {AT(j.geometry.tension_plate_bolts.hole_kind), "Zuglasche: Schrauben: Lochart", 0, 5},
    {AT(j.geometry.splice_sets[1].bolts_left.fastener.size), "Steglasche: Schrauben links: Schraubengröße", 0, 11},
    {AT(j.load_set.mode), "Eingabeart der Schnittgrößen", 0, 4},
    {AT(j.load_set.with_far_member), "Schnittgrößenimport einschl. Kragarm / Stütze oben", 0, 1},
};

std::string Allowed(const Field& f) {
  if (f.low == 0 && f.high == 4) return "0, 1, 2 und 4";  // the load input modes: 3 has no table
  return std::to_string(f.low) + (f.pair || f.high == f.low + 1 ? " und " : " bis ") + std::to_string(f.high);
}

class CodedFieldsTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Refresh_Mode = 1;
    Variant_Import_Flag = 0;
  }
  void TearDown() override {
    Free_Joint_Record(&joint);
    Free_Joint_Record(&back);
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 0;
  }
  // The standard joint of the application as a save keeps it.
  void Stored(int application) {
    Run_As(application);
    Reset_Joint_Record(&joint);
    ASSERT_EQ(Read_From(Written(joint), &joint), 0);
  }
  Joint_Rec joint{};
  Joint_Rec back{};
};

// Below, just above and far outside each set: refused by its name with the values it may
// take; the two ends of the set are read as stored.
TEST_F(CodedFieldsTest, EveryCodedFieldOutsideItsSetIsRefusedByName) {
  Transcript_Capture transcript;
  for (const Field& f : Fields) {
    const int above = f.pair ? f.low + 1 : f.high + 1;
    for (int value : {-1, above, INT_MAX}) {
      const std::string said = std::string(f.name) + " = " + std::to_string(value) + ", zulässig sind " + Allowed(f);
      SCOPED_TRACE(said);
      Stored(153);
      *f.at(joint) = value;
      EXPECT_EQ(Read_From(Written(joint), &back), 1);
      EXPECT_EQ(Cp850_To_Utf8(Joint_File_Refused_Value()), said);
    }
    for (int value : {f.low, f.high}) {
      SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(value));
      Stored(153);
      *f.at(joint) = value;
      EXPECT_NE(Read_From(Written(joint), &back), 1);
      EXPECT_STREQ(Joint_File_Refused_Value(), "");
    }
  }
  // The load input mode 3 has no table: nothing would be verified.
  Stored(153);
  joint.load_set.mode = 3;
  EXPECT_EQ(Read_From(Written(joint), &back), 1);
  EXPECT_EQ(Cp850_To_Utf8(Joint_File_Refused_Value()), "Eingabeart der Schnittgrößen = 3, zulässig sind 0, 1, 2 und 4");
  EXPECT_EQ(transcript.Text(), "");
}

// The first field outside its set is the one named; a refused read leaves no reason for the
// next one.
TEST_F(CodedFieldsTest, TheFirstFieldIsNamedAndTheReasonDoesNotOutliveItsRead) {
  Stored(165);
  joint.geometry.splice_sets[0].has_inner_plates = 2;
  joint.geometry.splice_sets[2].has_inner_plates = 3;
  EXPECT_EQ(Read_From(Written(joint), &back), 1);
  EXPECT_EQ(Cp850_To_Utf8(Joint_File_Refused_Value()), "Gurtlasche oben: Innenlasche = 2, zulässig sind 0 und 1");
  Stored(165);
  EXPECT_EQ(Read_From(Written(joint), &back), 0);
  EXPECT_STREQ(Joint_File_Refused_Value(), "");
}

}  // namespace
