#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "environment/component_selection.h"
#include "environment/export_objects.h"
#include "environment/exchange/imported_cut_results.h"
#include "environment/tool_launch.h"
#include "fixtures/export_member.h"
#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"

namespace {

class Env_Guard {
 public:
  Env_Guard(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~Env_Guard() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The stand-in tools of bin/ in EXEC, a TEMP folder, a script so that waits run on the
// virtual clock.
struct Tool_Setup {
  Transcript_Capture transcript;
  Temp_Folder temp;
  Env_Guard exec{"EXEC", JX_BINARY_DIR "/bin"};
  Env_Guard temp_env{"TEMP", temp.Path()};
  Tool_Setup() { transcript.Script("end\n"); }
  void Component(const std::string& answer) {
    temp.Write("morbanx.answer", answer);
    setenv("JX_MORBANX_ANSWER", temp.File("morbanx.answer").c_str(), 1);
  }
  void Results(const std::string& answer) {
    temp.Write("vortalex.answer", answer);
    setenv("JX_VORTALEX_ANSWER", temp.File("vortalex.answer").c_str(), 1);
  }
  ~Tool_Setup() {
    unsetenv("JX_MORBANX_ANSWER");
    unsetenv("JX_VORTALEX_ANSWER");
    Free_Imported_Cut_Results();
  }
};

const std::string Component_Answer = "1 2 «Rahmen 1» «zwei» «Berechnung» «/tmp/pos/rahmen» «» «» 0\n"_cp;

const std::string Member_Objects =
    export_fixture::Member_Object(1, 1, "Träger"_cp, "0 0 3", "1 0 0", "0 1 0", "0 0 1", 1, 5, "Stab 4") +
    export_fixture::Member_Object(2, 2, "Stütze"_cp, "0 0 3", "0 0 1", "0 1 0", "-1 0 0", 1, 3);

}  // namespace

TEST(ToolLaunch, ArgumentVectorsAndInstalledTest) {
  Tool_Setup s;
  EXPECT_EQ(Is_Vortalex_Installed(), 1);
  EXPECT_EQ(Run_Vortalex_and_Wait("C:\\pos\\a b.EX2", 10000, 28735, 0, 58, 0, nullptr), 1);
  // n = 0: the exchange file and p1 … p4 behind the program's path.
  EXPECT_EQ(Lines(s.temp.Read("Vortalex.args")),
            (std::vector<std::string>{"C:\\pos\\a b.EX2", "10000", "28735", "0", "58"}));
  const char* names[] = {"Träger"_cp, "Stütze; rm -rf x"_cp};
  EXPECT_EQ(Run_Vortalex_and_Wait("r.EX2", 1, 2, 3, 4, 2, names), 1);
  // n = 2: n and the two texts added, each one argument whatever it holds.
  EXPECT_EQ(Lines(s.temp.Read("Vortalex.args")),
            (std::vector<std::string>{"r.EX2", "1", "2", "3", "4", "2", "Träger"_cp, "Stütze; rm -rf x"_cp}));
  {
    Env_Guard elsewhere("EXEC", s.temp.Path());
    EXPECT_EQ(Is_Vortalex_Installed(), 0);
  }
  unsetenv("EXEC");
  EXPECT_EQ(Is_Vortalex_Installed(), 0);
  EXPECT_EQ(Run_Vortalex_and_Wait("r.EX2", 1, 2, 3, 4, 0, nullptr), 0);
}

TEST(ComponentSelection, ReadsTheAnswerAndDeletesIt) {
  Tool_Setup s;
  const std::string sixty(60, 'N');
  s.Component(std::string("7 8 «"_cp) + sixty + "» «zwei» «Berechnung» «/tmp/pos/rahmen» «fünf» «sechs» 0 «/tmp/archiv.7z»"_cp);
  Component_Selection_Rec* c = Select_Component_with_Morbanx(3);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->first_number, 7);
  EXPECT_EQ(c->second_number, 8);
  EXPECT_EQ(std::string(c->name), std::string(39, 'N'));  // cut to the field
  EXPECT_STREQ(c->last_action, "Berechnung");
  EXPECT_STREQ(c->exchange_base, "/tmp/pos/rahmen");
  EXPECT_EQ(c->in_archive, 0);
  EXPECT_STREQ(c->archive_path, "");  // no archive: the seventh text is not read
  EXPECT_FALSE(s.temp.Exists("Morbanx.tmp"));
  // A missing third text keeps the last action of before.
  s.Component("1 2 «A» «B» X «D» «E» «F» 1 «/tmp/a.7z»"_cp);
  c = Select_Component_with_Morbanx(3);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->name, "A");
  EXPECT_STREQ(c->last_action, "Berechnung");
  EXPECT_EQ(c->in_archive, 1);
  // No answer: the user closed the tool without choosing.
  unsetenv("JX_MORBANX_ANSWER");
  EXPECT_EQ(Select_Component_with_Morbanx(3), nullptr);
}

TEST(ComponentSelection, FileNamesAndApostrophes) {
  const struct {
    const char* name;
    int ok;
  } cases[] = {{".a", 1}, {"a.b", 1}, {"", 1}, {".", 0}, {"..", 0}, {"a:b", 0}, {"a\"b", 0}, {"a/b", 0}};
  for (const auto& c : cases) EXPECT_EQ(Check_File_Name(c.name, 0), c.ok) << c.name;
  EXPECT_STREQ(Replace_Apostrophes_Static("ohne"), "ohne");
  EXPECT_STREQ(Replace_Apostrophes_Static("it's"), "it\xB4s");
}

TEST(ImportedCutResults, MultiCutAnswerAndItsFailures) {
  Tool_Setup s;
  s.Component(Component_Answer);
  Component_Selection_Rec* c = Select_Component_with_Morbanx(3);
  ASSERT_NE(c, nullptr);
  const char* names[] = {"a", "b"};
  // Counts 2 and 3: five results of twelve values each.
  std::string results = "RESULTS\n2 3\n";
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 12; ++k) results += std::to_string(r * 100 + k) + " ";
    results += std::to_string(r + 1) + " 0.5 " + (r == 0 ? "«»"_cp : "«LK»"_cp) + " «»\n"_cp;
  }
  s.Results("MULTICUT\n2\n" + Member_Objects + results);
  ASSERT_EQ(Import_BeamCutMultiResults0(c, 10000, 28735, 0, 58, 2, names), 5);
  EXPECT_EQ(Lines(s.temp.Read("Vortalex.args"))[0], "/tmp/pos/rahmen.EX2");
  float v[12];
  ASSERT_EQ(Get_Imported_Cut_Values(4, v), 1);
  EXPECT_EQ(v[0], 400.0f);
  EXPECT_EQ(v[11], 411.0f);
  EXPECT_EQ(Get_Imported_Cut_Id(1), 2);
  EXPECT_DOUBLE_EQ(Get_Imported_Cut_Value(1), 0.5);
  EXPECT_EQ(Get_Imported_Cut_Text1(0), nullptr);
  EXPECT_STREQ(Get_Imported_Cut_Text1(1), "LK");
  ASSERT_NE(Get_Imported_Cut_Object(0), nullptr);
  EXPECT_STREQ(Get_Export_Object_Text(Get_Imported_Cut_Object(0)), "Stab 4");
  EXPECT_EQ(Get_Export_Object_Double(Get_Imported_Cut_Object(0), 3, 15), 5.0);
  EXPECT_EQ(Get_Imported_Cut_Result_Count(1), 3);
  // Out of range.
  EXPECT_EQ(Get_Imported_Cut_Values(-1, v), 0);
  EXPECT_EQ(Get_Imported_Cut_Values(5, v), 0);
  EXPECT_EQ(Get_Imported_Cut_Text1(5), nullptr);
  EXPECT_EQ(Get_Imported_Cut_Object(2), nullptr);
  // The tool writes no new answer: the one of the earlier run is read again.
  unsetenv("JX_VORTALEX_ANSWER");
  EXPECT_EQ(Import_BeamCutMultiResults0(c, 10000, 28735, 0, 58, 2, names), 5);
  // A cut count other than n; a result that breaks off: no results, accessors answer nothing.
  s.Results("MULTICUT\n3\n" + Member_Objects + results);
  EXPECT_EQ(Import_BeamCutMultiResults0(c, 10000, 28735, 0, 58, 2, names), 0);
  EXPECT_EQ(Get_Imported_Cut_Values(0, v), 0);
  s.Results("MULTICUT\n2\n" + Member_Objects + "RESULTS\n1 0\n1 2 3\n");
  EXPECT_EQ(Import_BeamCutMultiResults0(c, 10000, 28735, 0, 58, 2, names), 0);
  // Eleven cuts are refused before the tool starts.
  s.temp.Write("Vortalex.args", "");
  const char* eleven[11] = {};
  EXPECT_EQ(Import_BeamCutMultiResults0(c, 10000, 28735, 0, 58, 11, eleven), 0);
  EXPECT_EQ(s.temp.Read("Vortalex.args"), "");
}

TEST(ImportedCutResults, SingleCutAnswerWithAndWithoutInformation) {
  Tool_Setup s;
  s.Component(Component_Answer);
  Component_Selection_Rec* c = Select_Component_with_Morbanx(3);
  ASSERT_NE(c, nullptr);
  const std::string results = "V:1\n3 3\n10 20 30 1 0 «a» «b»\n11 21 31 2 0 «» «»\n12 22 32 3 0 «c» «d»\n"_cp;
  s.Results(results);
  ASSERT_EQ(Import_BeamCutResults(c, 10000, 4117, 1, 58), 3);
  EXPECT_EQ(Lines(s.temp.Read("Vortalex.args")).size(), 5u);  // no n, no names
  EXPECT_EQ(Get_Imported_Cut_Info(0), nullptr);
  float v[3];
  ASSERT_EQ(Get_Imported_Cut_Values(2, v), 1);
  EXPECT_EQ(v[2], 32.0f);
  // The information block breaks off in the third result: what was read stays.
  s.Results(results + "3 Info\n«P1» «» «» «» «»\n«P2» «» «» «» «»\n«P3» «x»\n"_cp);
  ASSERT_EQ(Import_BeamCutResults(c, 10000, 4117, 1, 58), 3);
  EXPECT_STREQ(Get_Imported_Cut_Info(0), "P1");
  EXPECT_STREQ(Get_Imported_Cut_Info(2), "P3");
  s.Results("V:1\n0 3\n");
  EXPECT_EQ(Import_BeamCutResults(c, 10000, 4117, 1, 58), 0);
}

TEST(ToolLaunch, PhotoViewerMissingOrWithoutExec) {
  Tool_Setup s;
  {
    Env_Guard elsewhere("EXEC", s.temp.Path());  // no viewer installed there
    Show_File_with_KANTIRO("bild.jpg");
  }
  unsetenv("EXEC");
  Show_File_with_KANTIRO("bild.jpg");
  const std::string t = s.transcript.Text();
  EXPECT_NE(t.find("ist nicht installiert!"), std::string::npos) << t;
  EXPECT_NE(t.find("ist nicht ermittelbar!"), std::string::npos) << t;
  EXPECT_EQ(t.find("spawn"), std::string::npos) << t;
}

TEST(ComponentSelection, ArchiveExtractionAndItsFailures) {
  Tool_Setup s;
  s.temp.Write("pos.7z", "@@ ANDERE.TXT\nx\n@@ AAAA.EX2\nInhalt\n");
  const std::string out = s.temp.Path() + "/aus";
  std::filesystem::create_directory(out);
  EXPECT_EQ(Extract_From_Archive(s.temp.File("pos.7z").c_str(), "AAAA.EX2", out.c_str()), 0);
  EXPECT_EQ(File_Text(out + "/AAAA.EX2"), "Inhalt\n");
  EXPECT_NE(s.temp.Read("7zprot.txt").find("Everything is Ok"), std::string::npos);
  EXPECT_EQ(Extract_From_Archive(s.temp.File("pos.7z").c_str(), "FEHLT.EX2", out.c_str()), 5);
  EXPECT_EQ(Extract_From_Archive(s.temp.File("fehlt.7z").c_str(), "AAAA.EX2", out.c_str()), 1);
  EXPECT_EQ(Extract_From_Archive(s.temp.File("pos.7z").c_str(), "AAAA.EX2", (out + "/nicht").c_str()), 2);
  {
    Env_Guard no_temp("TEMP", "");
    EXPECT_EQ(Extract_From_Archive(s.temp.File("pos.7z").c_str(), "AAAA.EX2", out.c_str()), 4);
  }
  unsetenv("EXEC");
  EXPECT_EQ(Extract_From_Archive(s.temp.File("pos.7z").c_str(), "AAAA.EX2", out.c_str()), 3);
}

TEST(ImportedCutResults, AnExchangeFileInAnArchiveIsUnpackedForTheToolAndRemoved) {
  Tool_Setup s;
  s.temp.Write("pos.7z", "@@ AAAA.EX2\nAustausch\n");
  s.Component("1 2 «Rahmen» «» «» «» «» «» 1 «"_cp + s.temp.File("pos.7z") + "»"_cp);
  Component_Selection_Rec* c = Select_Component_with_Morbanx(3);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->in_archive, 1);
  s.Results("V:1\n1 3\n1 2 3 1 0 «» «»\n"_cp);
  ASSERT_EQ(Import_BeamCutResults(c, 10000, 4117, 1, 58), 1);
  EXPECT_EQ(Lines(s.temp.Read("Vortalex.args"))[0], s.temp.Path() + "/AAAA.EX2");
  EXPECT_FALSE(s.temp.Exists("AAAA.EX2"));
  // An archive without the member: the tool is not started.
  s.temp.Write("pos.7z", "@@ ANDERE.EX2\n\n");
  s.temp.Write("Vortalex.args", "");
  EXPECT_EQ(Import_BeamCutResults(c, 10000, 4117, 1, 58), 0);
  EXPECT_EQ(s.temp.Read("Vortalex.args"), "");
}
