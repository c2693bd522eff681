// Every example position of the reference deck opened in the window through the event script
// and saved without a change ("X", "speichern und beenden", OK): verified again with -refresh
// it writes its expected list, and its input differs from the one read only in the fields the
// window sets on a save (docs/window.md, "What a save writes"). A choice value that no page can
// show is refused on both roads; one the pages show gives both roads the same list. And a
// preview of an unsaved edit leaves nothing under the position's names once the window has
// ended without saving.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
constexpr const char* Save_Without_Change = "click 1249 27\nclick 740 570\n";

struct Deck_Position {
  fs::path folder;
  Deck_Run run;
  std::string Name() const {
    std::string name = folder.filename().string() + "_" + run.arguments.substr(0, run.arguments.find(' '));
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
  // The input beside the list: P1_01.OLI is the list of P1_01.INP.
  std::string Input_Name() const { return run.list_name.substr(0, run.list_name.rfind('.')) + ".INP"; }
};

std::vector<Deck_Position> Deck_Positions() {
  std::vector<Deck_Position> positions;
  for (const fs::path& folder : Example_Positions())
    for (const Deck_Run& run : Read_Deck(folder / "DECK"))
      if (run.program == "jxec3" && !run.list_name.empty()) positions.push_back({folder, run});
  return positions;
}

// The fields docs/window.md names as those the window sets on a save, taken from the saved
// joint into the joint as read: what is left to differ is a field the window should have kept.
void Take_Window_Set_Fields(const Joint_Rec& saved, Joint_Rec* read) {
  Joint_Rec& r = *read;
  Joint_Geometry_Rec& g = r.geometry;
  const Joint_Geometry_Rec& s = saved.geometry;
  // Without "weitere Einstellungen" the advanced options take their standard values.
  if (!r.further_settings) {
    r.partial_factors.genormt = saved.partial_factors.genormt;
    r.run_checks = saved.run_checks;
    r.use_partial_forces_method = saved.use_partial_forces_method;
    r.include_shear = saved.include_shear;
    r.web_panel_check = saved.web_panel_check;
    r.check_haunch_beam_connection = saved.check_haunch_beam_connection;
    r.component_scope = saved.component_scope;
    r.include_column = saved.include_column;
    r.equilibrium = saved.equilibrium;
    r.neglect_deflection_forces = saved.neglect_deflection_forces;
    g.rows_individually = s.rows_individually;
    g.elastic_bolt_forces = s.elastic_bolt_forces;
    g.auto_bolt_groups = s.auto_bolt_groups;
    g.check_bolt_spacings = s.check_bolt_spacings;
    g.limit_bolt_resistance = s.limit_bolt_resistance;
    g.t_stub_welds = s.t_stub_welds;
    g.t_stub_alternative = s.t_stub_alternative;
    g.corresponding_row_check = s.corresponding_row_check;
    g.auto_group_method = s.auto_group_method;
    g.simplified_shear = s.simplified_shear;
    g.no_block_tearing = s.no_block_tearing;
    g.plate_shear_resistances = s.plate_shear_resistances;
    for (int k = 0; k < 2; ++k) {
      Joint_Side_Rec& side = g.sides[k];
      const Joint_Side_Rec& kept = s.sides[k];
      side.e_1_prime = kept.e_1_prime;
      side.beam.beam_web_plate.b = kept.beam.beam_web_plate.b;
      side.beam.beam_web_plate.l = kept.beam.beam_web_plate.l;
      side.beam.beam_stiffener.b = kept.beam.beam_stiffener.b;
      side.beam.beam_stiffener.l = kept.beam.beam_stiffener.l;
      side.beam.c_st_b = kept.beam.c_st_b;
      side.filler_plate.b = kept.filler_plate.b;
      side.filler_plate.l = kept.filler_plate.l;
      side.c_R = kept.c_R;
    }
    g.head_plate.t = s.head_plate.t;
    g.head_plate.b = s.head_plate.b;
    g.head_plate.l = s.head_plate.l;
    g.intermediate_plate.b = s.intermediate_plate.b;
    g.intermediate_plate.l = s.intermediate_plate.l;
    g.web_plate.b = s.web_plate.b;
    g.web_plate.l = s.web_plate.l;
    g.column_stiffener.b = s.column_stiffener.b;
    g.column_stiffener.l = s.column_stiffener.l;
    g.c_st_c = s.c_st_c;
  }
  // Switches the settings page offers no box for in this joint take the value it shows.
  r.plate_buckling = saved.plate_buckling;
  r.elastic_shear_panel_check = saved.elastic_shear_panel_check;
  // A connection side that the joint does not use is a copy of the one it uses.
  for (int k = 0; k < 2; ++k)
    if (!Is_Joint_Side_In_Use(&g, k)) Copy_Joint_Side_Data(&s.sides[k], &g.sides[k]);
}

// The lines of two texts that differ, for the failure message.
std::string Line_Differences(const std::string& expected, const std::string& written) {
  std::istringstream a(expected), b(written);
  std::string x, y, out;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, x)), more_b = static_cast<bool>(std::getline(b, y));
    if (!more_a && !more_b) break;
    if (!more_a) x = "(no line)";
    if (!more_b) y = "(no line)";
    if (x != y) out += "line " + std::to_string(line) + ":\n- " + x + "\n+ " + y + "\n";
  }
  return out;
}

class WindowRoundTrip : public ::testing::TestWithParam<Deck_Position> {};

TEST_P(WindowRoundTrip, SavedWithoutAChangeVerifiesAsBefore) {
  const Deck_Position& p = GetParam();
  Temp_Folder temp;
  const fs::path folder = temp.Path();
  ASSERT_FALSE(folder.empty());
  for (const auto& entry : fs::directory_iterator(p.folder))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
  std::ofstream(folder / "script") << Save_Without_Change;
  const std::string env = p.run.Environment() + " JX_UI_SCRIPT='" + (folder / "script").string() + "'";
  // Saving in the window ends with 1.
  ASSERT_EQ(Run_Jxec3(folder, p.run.arguments, env), 1) << File_Text(folder / "transcript") << File_Text(folder / "err");
  ASSERT_EQ(Run_Jxec3(folder, p.run.arguments + " -refresh", p.run.Environment()), 1) << File_Text(folder / "err");
  const std::string differences =
      Compare_Lists(File_Text(p.folder / "expected" / p.run.list_name), File_Text(folder / p.run.list_name));
  EXPECT_TRUE(differences.empty()) << p.run.list_name << " differs from the expected list:\n" << differences;

  const std::string saved_text = File_Text(folder / p.Input_Name());
  Saved_Input saved(folder / p.Input_Name(), folder / "dram", p.run.application);
  Saved_Input read(p.folder / p.Input_Name(), folder / "dram", p.run.application);
  ASSERT_TRUE(saved.read && read.read);
  Take_Window_Set_Fields(saved.joint, &read.joint);
  const std::string as_read = read.Written(), as_saved = saved.Written();
  EXPECT_TRUE(as_read == as_saved) << "fields the window should have kept:\n" << Line_Differences(as_read, as_saved);
  // The annex block after the joint names the annex the joint was verified with.
  EXPECT_NE(saved_text.find("\nACTIV_NADNAME\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Deck, WindowRoundTrip, ::testing::ValuesIn(Deck_Positions()),
                         [](const ::testing::TestParamInfo<Deck_Position>& info) { return info.param.Name(); });

}  // namespace

// The example position with the token-th number of a line (both counted from 1) set to value,
// where the example holds was.
std::string With_Token(const std::string& text, int line, int token, const std::string& was, const std::string& value) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::string& l = lines.at(line - 1);
  std::size_t start = l.find_first_not_of(' ');
  for (int k = 1; k < token; ++k) start = l.find_first_not_of(' ', l.find(' ', start));
  const std::size_t end = l.find(' ', start);
  EXPECT_EQ(l.substr(start, end == std::string::npos ? end : end - start), was) << "line " << line;
  l.replace(start, end == std::string::npos ? end : end - start, value);
  std::string out;
  for (const std::string& each : lines) out += each + "\n";
  return out;
}

std::string Token_Of(const std::string& text, int line, int token) {
  std::istringstream in(text);
  std::string l;
  for (int k = 0; k < line; ++k) std::getline(in, l);
  std::istringstream words(l);
  std::string word;
  for (int k = 0; k < token; ++k) words >> word;
  return word;
}

// Where the example position (a beam-to-column joint of application 153 without "weitere
// Einstellungen") holds the choices that the pages show by two switches.
struct Choice_Place {
  int line, token;
  const char* was;
  const char* name;
};
const Choice_Place Column_Stiffeners{47, 2, "0", "Stegsteifen der Stütze"};
const Choice_Place Beam_Stiffeners{64, 1, "0", "Stegsteifen des Trägers rechts"};
const Choice_Place Bolt_Spacings{109, 9, "1", "Schraubenabstände überprüfen"};
const Choice_Place Separation_Layers{137, 5, "0", "thermische Trennschicht rechts"};

void Copy_Position(const fs::path& folder, const std::string& input) {
  std::ofstream(folder / "P1_01.INP", std::ios::binary) << input;
  fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.TXT", folder / "P1_01.TXT");
}

// A choice value that no page can show (above 2, or negative): before, the pages wrote it back
// as their nearest choice on a save without a change, or the data check evened it out, so that
// the window and the batch road verified different joints. Now the file is refused as it is
// read, on both roads, naming the field and the value: the batch road writes no list, the
// window says so and ends before anything is shown or saved (a session started from the
// standard joint could save that over the input), and the input stays as it was.
TEST(WindowRefusedChoice, AValueNoPageCanShowIsRefusedOnBothRoads) {
  const std::string example = File_Text(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP");
  const struct {
    Choice_Place place;
    const char* value;
  } cases[] = {{Column_Stiffeners, "3"}, {Beam_Stiffeners, "3"}, {Bolt_Spacings, "3"}, {Separation_Layers, "4"},
               {Column_Stiffeners, "-1"}};
  for (const auto& c : cases) {
    const std::string said = std::string(c.place.name) + " = " + c.value + ", zulässig sind 0 bis 2";
    SCOPED_TRACE(said);
    const std::string input = With_Token(example, c.place.line, c.place.token, c.place.was, c.value);
    Temp_Folder batch_temp;
    const fs::path batch = batch_temp.Path();
    Copy_Position(batch, input);
    EXPECT_EQ(Run_Jxec3(batch, "P1 5 1 1 -refresh"), 2) << File_Text(batch / "err");
    EXPECT_EQ(File_Text(batch / "err"), "jxec3: Lesefehler: Die Eingabedatei P1_01.INP kann nicht gelesen werden "
                                                "(unzulässiger Wert: " + said + "); keine Liste erstellt.\n");
    EXPECT_FALSE(fs::exists(batch / "P1_01.OLI"));
    EXPECT_EQ(File_Text(batch / "P1_01.INP"), input);

    Temp_Folder window_temp;
    const fs::path window = window_temp.Path();
    Copy_Position(window, input);
    // X, "beenden ohne zu speichern", OK.
    std::ofstream(window / "script") << "click 1249 27\nclick 570 527\nclick 740 570\n";
    EXPECT_EQ(Run_Jxec3(window, "P1 5 1 1", "JX_UI_SCRIPT='" + (window / "script").string() + "'"), 0);
    const std::string transcript = File_Text(window / "transcript");
    EXPECT_NE(transcript.find("[Lesefehler] Die Daten können nicht gelesen werden! | Unzulässiger Wert: " + said + " |"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(File_Text(window / "P1_01.INP"), input);
    EXPECT_FALSE(fs::exists(window / "P1_01.INP.bak"));
    EXPECT_FALSE(fs::exists(window / "P1_01.OLI"));
  }
}

// The value 2, which the pages show, opened and saved without a change in the window and
// verified again gives the list that the batch road gives for the input as edited by hand. The
// beam's stiffeners go back as read; three values go back as the data check and the standard
// options take them for this joint, in the list as well: a beam-to-column joint has no diagonal
// column stiffeners (2 becomes 1) and no separation layer (0), and without "weitere
// Einstellungen" the bolt-spacing check is on or off (2, which only reports, becomes 1).
TEST(WindowRefusedChoice, AValueInRangeGivesTheSameListOnBothRoads) {
  const std::string example = File_Text(fs::path(JX_SOURCE_DIR) / "examples/position/P1_01.INP");
  const struct {
    Choice_Place place;
    const char* saved;
  } cases[] = {{Column_Stiffeners, "1"}, {Beam_Stiffeners, "2"}, {Bolt_Spacings, "1"}, {Separation_Layers, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place.name) + " = 2");
    const std::string input = With_Token(example, c.place.line, c.place.token, c.place.was, "2");
    Temp_Folder batch_temp;
    const fs::path batch = batch_temp.Path();
    Copy_Position(batch, input);
    ASSERT_EQ(Run_Jxec3(batch, "P1 5 1 1 -refresh"), 1) << File_Text(batch / "err");
    Temp_Folder window_temp;
    const fs::path window = window_temp.Path();
    Copy_Position(window, input);
    std::ofstream(window / "script") << Save_Without_Change;
    ASSERT_EQ(Run_Jxec3(window, "P1 5 1 1", "JX_UI_SCRIPT='" + (window / "script").string() + "'"), 1)
        << File_Text(window / "transcript");
    EXPECT_EQ(Token_Of(File_Text(window / "P1_01.INP"), c.place.line, c.place.token), c.saved);
    ASSERT_EQ(Run_Jxec3(window, "P1 5 1 1 -refresh"), 1) << File_Text(window / "err");
    const std::string differences =
        Compare_Lists(File_Text(batch / "P1_01.OLI"), File_Text(window / "P1_01.OLI"));
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

// The README's edit (the right end plate to 25 mm), then the toolbar's VS or PL, then "beenden
// ohne zu speichern": the preview stands under its own names and shows the edit, the plan road
// wrote the position's own list and plot file for the plan tool; either way the position's
// input, list, PDF and plot file are afterwards those of before the session, or absent as then.
TEST(WindowPreview, UnsavedEditLeavesThePositionsFilesAsTheyWere) {
  const struct {
    const char* road;
    const char* button;
    bool preview;
  } roads[] = {{"VS", "click 1069 27\n", true}, {"PL", "click 1159 27\n", false}};
  for (const auto& road : roads)
    for (const bool verified_before : {false, true}) {
      SCOPED_TRACE(std::string(road.road) + (verified_before ? ", a list from an earlier run" : ", no list yet"));
      Temp_Folder temp;
      const fs::path folder = temp.Path();
      ASSERT_FALSE(folder.empty());
      for (const char* file : {"P1_01.INP", "P1_01.TXT"})
        fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position" / file, folder / file);
      if (verified_before) {
        ASSERT_EQ(Run_Jxec3(folder, "P1 5 1 1 -refresh"), 1) << File_Text(folder / "err");
        ASSERT_EQ(std::system(("'" + Program("jxec3-list2pdf").string() + "' '" + (folder / "P1_01.OLI").string() +
                               "' > /dev/null 2>&1").c_str()),
                  0);
        ASSERT_TRUE(fs::exists(folder / "P1_01.pdf"));
      }
      const char* const position_files[] = {"P1_01.INP", "P1_01.OLI", "P1_01.pdf", "P10001.SPF"};
      std::vector<std::string> before;
      for (const char* file : position_files) before.push_back(fs::exists(folder / file) ? File_Text(folder / file) : "-");
      // The edit, the road, then X, "beenden ohne zu speichern" and OK.
      std::ofstream(folder / "script") << "tab 10003\nclick 320 256\nvalue 25\n"
                                       << road.button << "click 1249 27\nclick 570 527\nclick 740 570\n";
      EXPECT_EQ(Run_Jxec3(folder, "P1 5 1 1", "JX_UI_SCRIPT='" + (folder / "script").string() + "'"), 0)
          << File_Text(folder / "transcript");
      if (road.preview) {
        const std::string transcript = File_Text(folder / "transcript");
        EXPECT_NE(transcript.find("list view: P1_01_VS.pdf"), std::string::npos) << transcript;
        EXPECT_NE(File_Text(folder / "P1_01_VS.OLI").find("Dicke t\xCE\\p\xCEr = 25.0 mm"), std::string::npos);
        EXPECT_TRUE(fs::exists(folder / "P1_01_VS.pdf"));
        EXPECT_TRUE(fs::exists(folder / "P10001_VS.SPF"));
      }
      for (size_t i = 0; i < before.size(); ++i) {
        const fs::path file = folder / position_files[i];
        EXPECT_TRUE((fs::exists(file) ? File_Text(file) : "-") == before[i])
            << position_files[i] << (before[i] == "-" ? " was not there before" : " is not as it was before");
      }
      EXPECT_FALSE(fs::exists(folder / "P1_01.OLI.kept"));
      EXPECT_FALSE(fs::exists(folder / "P10001.SPF.kept"));
    }
}

// A stiffener stored thinner than 2.5 mm (a hand edit, or a file of another program) is kept as
// read by a save without a change: the input comes back as the example's own comes back, byte
// for byte, with the thickness as read; and the list, which ignores such a stiffener and says
// so, is the one the batch road gives for the input read. Only a thickness typed into the field
// is raised (WindowBadInput). examples/stiffened: column stiffeners of 12 mm (line 42).
TEST(WindowKeptStiffener, AThinStiffenerReadIsSavedAsRead) {
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples/stiffened";
  const auto save_unchanged = [&](const fs::path& folder, const std::string& input) {
    std::ofstream(folder / "P1_01.INP", std::ios::binary) << input;
    fs::copy_file(example / "P1_01.TXT", folder / "P1_01.TXT");
    std::ofstream(folder / "script") << Save_Without_Change;
    EXPECT_EQ(Run_Jxec3(folder, "P1 5 1 1", "JX_UI_SCRIPT='" + (folder / "script").string() + "'"), 1)
        << File_Text(folder / "transcript");
    return File_Text(folder / "P1_01.INP");
  };
  const std::string read = File_Text(example / "P1_01.INP");
  Temp_Folder plain_temp;
  const std::string plain = save_unchanged(plain_temp.Path(), read);
  const struct {
    const char* what;
    std::string input;
    std::string saved;
  } cases[] = {
      {"the column's stiffeners of 2 mm", With_Token(read, 42, 1, "12.000000", "2.000000"),
       With_Token(plain, 42, 1, "12.000000", "2.000000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder batch_temp;
    const fs::path batch = batch_temp.Path();
    std::ofstream(batch / "P1_01.INP", std::ios::binary) << c.input;
    fs::copy_file(example / "P1_01.TXT", batch / "P1_01.TXT");
    ASSERT_EQ(Run_Jxec3(batch, "P1 5 1 1 -refresh"), 1) << File_Text(batch / "err");
    const std::string list = File_Text(batch / "P1_01.OLI");
    EXPECT_NE(list.find("Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert."), std::string::npos) << list;
    Temp_Folder window_temp;
    const fs::path window = window_temp.Path();
    EXPECT_EQ(save_unchanged(window, c.input), c.saved);
    ASSERT_EQ(Run_Jxec3(window, "P1 5 1 1 -refresh"), 1) << File_Text(window / "err");
    const std::string differences = Compare_Lists(list, File_Text(window / "P1_01.OLI"));
    EXPECT_TRUE(differences.empty()) << differences;
  }
}
