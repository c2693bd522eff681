// A coded field of an example's input set below, just above and far outside its set is
// refused by name on both roads, and nothing is written. Before, welded_splice with a joint
// kind of 2147483647 was verified as a beam-to-column joint (M_d 58.50 → 39.75 kNm), three
// column web plates as a web plate on an unnamed side, a side or load input mode of 3 gave
// exit 1 and a list without a verdict, and an inner-plate flag of 2 gave three shear planes
// ("Nachweis erbracht"); the window saved such a value back, or the standard joint over it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"

namespace {

namespace fs = std::filesystem;
using reference_deck::Run_Jxec3;

const fs::path Examples = fs::path(JX_SOURCE_DIR) / "examples";

struct Token {
  std::size_t at, size;
};
std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\n' || text[i] == '\r') {
      ++i;
      continue;
    }
    const std::size_t from = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n' && text[i] != '\r') ++i;
    tokens.push_back({from, i - from});
  }
  return tokens;
}

std::string Written(const Joint_Rec& joint) {
  FILE* out = std::tmpfile();
  EXPECT_EQ(Write_Joint_File(out, &joint), 0);
  std::string text = Stream_Text(out);
  std::fclose(out);
  return text;
}

// The example's input with the field set to value. The field's place is the one token that
// changes when the joint, read as the program reads it and written again, carries a marker.
std::string With_Field(const char* example, int application, int32_t* (*field)(Joint_Rec&), int value) {
  const std::string text = File_Text(Examples / example / "P1_01.INP");
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  setenv("DATA", JX_DATA_DIR, 1);
  Refresh_Mode = 1;
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  FILE* in = std::fopen((Examples / example / "P1_01.INP").c_str(), "r");
  EXPECT_EQ(Read_Joint_File(in, &joint), 0);
  std::fclose(in);
  const std::string as_read = Written(joint);
  *field(joint) = 918273;
  const std::string marked = Written(joint);
  Free_Joint_Record(&joint);
  Refresh_Mode = 0;
  Variant_UA_UB_Flag = Variant_UC_Flag = 0;
  unsetenv("JX_APPLICATION_NUMBER");
  const std::vector<Token> a = Tokens(as_read), b = Tokens(marked), t = Tokens(text);
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size() && k < b.size() && k < t.size(); ++k)
    if (marked.substr(b[k].at, b[k].size) == "918273") {
      EXPECT_EQ(text.substr(t[k].at, t[k].size), as_read.substr(a[k].at, a[k].size)) << "token " << k;
      std::string changed = text;
      changed.replace(t[k].at, t[k].size, std::to_string(value));
      return changed;
    }
  ADD_FAILURE() << "no place for the field in " << example;
  return text;
}

#define AT(expr) [](Joint_Rec& j) -> int32_t* { return &(expr); }

struct Case {
  const char* example;
  int application;
  int32_t* (*field)(Joint_Rec&);
  const char* name;
  int above;  // just above the set
  const char* allowed;
};

const Case Cases[] = {
    {"welded_splice", 153, AT(j.geometry.kind), "Art des Anschlusses", 4, "0 bis 3"},
    {"position", 153, AT(j.geometry.kind), "Art des Anschlusses", 4, "0 bis 3"},
    {"position", 153, AT(j.geometry.n_web_plates), "Stegbleche der Stütze", 3, "0 bis 2"},
    {"position", 153, AT(j.geometry.side), "Anschlussseite", 3, "0 bis 2"},
    {"tension_plate", 154, AT(j.load_set.mode), "Eingabeart der Schnittgrößen", 5, "0, 1, 2 und 4"},
    {"tension_plate", 154, AT(j.geometry.sub_kind), "Variante", 4, "1 bis 3"},
    {"flange_cleat", 153, AT(j.geometry.sides[0].connection_kind), "Verbindungsart rechts", 4, "0 bis 3"},
    {"splice_plates", 165, AT(j.geometry.splice_sets[0].has_inner_plates), "Gurtlasche oben: Innenlasche", 2,
     "0 und 1"},
};

void Lay_Out(const fs::path& folder, const char* example, const std::string& input) {
  std::FILE* f = std::fopen((folder / "P1_01.INP").c_str(), "wb");
  std::fwrite(input.data(), 1, input.size(), f);
  std::fclose(f);
  fs::copy_file(Examples / example / "P1_01.TXT", folder / "P1_01.TXT");
}

// Only the position's input and title beside the run's own outputs, the input as it was.
void Expect_Nothing_Written(const fs::path& folder, const std::string& input) {
  EXPECT_EQ(File_Text(folder / "P1_01.INP"), input);
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_directory()) continue;
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "P1_01.INP" || name == "P1_01.TXT" || name == "script" || name == "transcript" ||
                name == "out" || name == "err")
        << name;
  }
}

TEST(RefusedCodedField, IsNamedOnBothRoadsAndNothingIsWritten) {
  for (const Case& c : Cases) {
    for (int value : {-1, c.above, INT_MAX}) {
      const std::string said = std::string(c.name) + " = " + std::to_string(value) + ", zulässig sind " + c.allowed;
      SCOPED_TRACE(std::string(c.example) + ": " + said);
      const std::string input = With_Field(c.example, c.application, c.field, value);
      const std::string env = "JX_APPLICATION_NUMBER=" + std::to_string(c.application);

      Temp_Folder batch;
      Lay_Out(batch.Path(), c.example, input);
      EXPECT_EQ(Run_Jxec3(batch.Path(), "P1 5 1 1 -refresh", env), 2);
      EXPECT_EQ(batch.Read("err"), "jxec3: Lesefehler: Die Eingabedatei P1_01.INP kann nicht gelesen werden "
                                   "(unzulässiger Wert: " + said + "); keine Liste erstellt.\n");
      Expect_Nothing_Written(batch.Path(), input);

      // Open and save without a change.
      Temp_Folder window;
      Lay_Out(window.Path(), c.example, input);
      window.Write("script", "click 1249 27\nclick 740 570\n");
      EXPECT_EQ(Run_Jxec3(window.Path(), "P1 5 1 1", env + " JX_UI_SCRIPT='" + window.File("script") + "'"), 0);
      const std::string transcript = window.Read("transcript");
      EXPECT_NE(transcript.find("[Lesefehler] Die Daten können nicht gelesen werden! | Unzulässiger Wert: " + said +
                                " | Die Position wird nicht bearbeitet; die Eingabedatei bleibt unverändert."),
                std::string::npos)
          << transcript;
      Expect_Nothing_Written(window.Path(), input);
    }
  }
}

}  // namespace
