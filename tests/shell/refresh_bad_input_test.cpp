// Input files of a batch run that cannot be read as a joint, and lists that cannot be
// written: the error road (exit 2, an error line, no list, the input left as it was, no
// temporary file left), never a hang.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using reference_deck::Run_Jxec3;

TEST(RefreshBadInput, NegativeVersionIsAReadError) {
  for (const char* input : {" -7 garbage\n", " -1\n"}) {
    SCOPED_TRACE(input);
    Temp_Folder folder;
    folder.Write("P1_03.INP", input);
    folder.Write("P1_03.OLI", "#CONTENTS\n POS. alt\n");
    EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh"), 2);
    EXPECT_NE(folder.Read("err").find("Lesefehler"), std::string::npos) << folder.Read("err");
    EXPECT_FALSE(folder.Exists("P1_03.OLI"));
    EXPECT_EQ(folder.Read("P1_03.INP"), input);
  }
}

// A FIFO without a writer blocked the run at its open for ever; the time-out of the run turns
// such a hang into the answer 124.
TEST(RefreshBadInput, FifoInPlaceOfTheInputFileIsAReadError) {
  Temp_Folder folder;
  ASSERT_EQ(mkfifo(folder.File("P1_03.INP").c_str(), 0600), 0);
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh", "", 30), 2);
  EXPECT_NE(folder.Read("err").find("Lesefehler"), std::string::npos) << folder.Read("err");
  EXPECT_FALSE(folder.Exists("P1_03.OLI"));
  EXPECT_TRUE(fs::is_fifo(folder.File("P1_03.INP")));
}

TEST(RefreshBadInput, FolderInPlaceOfTheInputFileIsAReadError) {
  Temp_Folder folder;
  fs::create_directory(folder.File("P1_03.INP"));
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh", "", 30), 2);
  EXPECT_FALSE(folder.Exists("P1_03.OLI"));
}

// The title file and the import information are read on the same road: a FIFO there is
// passed over (no title, no backup) and the run goes on.
TEST(RefreshBadInput, FifoInPlaceOfTheTitleOrImportFileDoesNotBlock) {
  Temp_Folder folder;
  folder.Write("P1_03.INP", " 1\n 1 0 0 0 0\n 7\n 0 0 1 1 3 0.000000 0 1 1 1 1 1 1 0 0.000000\n 0\n");
  ASSERT_EQ(mkfifo(folder.File("P1_03.TXT").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(folder.File("P1_03.EXP").c_str(), 0600), 0);
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 3 7 -refresh", "", 30), 1) << folder.Read("err");
  // Without a title the contents entry stays empty.
  EXPECT_EQ(folder.Read("P1_03.OLI").rfind("#RESERVE 6\n#CONTENTS\n\n", 0), 0u) << folder.Read("P1_03.OLI");
  EXPECT_FALSE(folder.Exists("P1_03_TMP.EXP"));
}

// The example position with the token-th number of a line (both counted from 1) replaced.
std::string With_Token(const std::string& text, int line, int token, const std::string& value) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::string& l = lines.at(line - 1);
  std::size_t start = 0;
  for (int k = 0; k < token; ++k) {
    start = l.find_first_not_of(' ', k == 0 ? 0 : l.find(' ', start));
    if (start == std::string::npos) ADD_FAILURE() << "line " << line << " has no token " << token;
  }
  l.replace(start, l.find(' ', start) - start, value);
  std::string out;
  for (const std::string& each : lines) out += each + "\n";
  return out;
}

// The example position's text file and an import log beside the input: the batch run
// refuses the input with a read error, writes no list, leaves the input as it was and takes
// away the backup of the import log it made while reading.
void Expect_Read_Error(const std::string& input) {
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  Temp_Folder folder;
  folder.Write("P1_01.INP", input);
  folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
  folder.Write("P1_01.EXP", "Schnittgrößen importiert\n");
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh"), 2) << folder.Read("err");
  EXPECT_NE(folder.Read("err").find("Lesefehler"), std::string::npos) << folder.Read("err");
  EXPECT_FALSE(folder.Exists("P1_01.OLI"));
  EXPECT_EQ(folder.Read("P1_01.INP"), input);
  EXPECT_FALSE(folder.Exists("P1_01_TMP.EXP"));
}

// A number that is not finite ("nan", "inf", one beyond the range of a double) or an integer
// beyond the range of int in any record of the input is unreadable: before, such values went
// into the records and on into the calculation (a weld length "-inf" printed as such in the
// list), and an overlong integer was cut to another number.
TEST(RefreshBadInput, NumbersOutOfRangeInTheRecordsAreReadErrors) {
  struct Case {
    int line, token;
    const char* value;
    const char* record;
  };
  const Case cases[] = {
      {2, 2, "99999999999", "header switch"},
      {5, 3, "nan", "partial factors"},
      {7, 6, "inf", "material (E)"},
      {26, 8, "1e400", "column section (t_fu)"},
      {36, 1, "nan", "web plate (t)"},
      {127, 2, "-inf", "weld geometry"},
      {353, 6, "nan", "print options (scale)"},
      {353, 15, "inf", "print options (tolerance)"},
  };
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  const std::string original = File_Text(example / "P1_01.INP");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " = " + c.value);
    const std::string input = With_Token(original, c.line, c.token, c.value);
    Expect_Read_Error(input);
  }
}

// The first lines of a text.
std::string First_Lines(const std::string& text, int lines) {
  std::size_t end = 0;
  for (int k = 0; k < lines && end != std::string::npos; ++k) end = text.find('\n', end == 0 && k == 0 ? 0 : end + 1);
  return end == std::string::npos ? text : text.substr(0, end + 1);
}

// A read that fails still leaves the joint to the silent data check: a stored count of the
// tension rows above the bolt rows far out of range (here the lowest int) in a file cut short
// after it overflowed the count of the compression rows.
TEST(RefreshBadInput, RowCountOutOfRangeInATruncatedFileIsAReadError) {
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  const std::string input = First_Lines(With_Token(File_Text(example / "P1_01.INP"), 109, 5, "-2147483648"), 130);
  Expect_Read_Error(input);
}

// A list that cannot be opened as a regular file, or whose writing fails part way (a file
// size limit, which holds for root as well), ended with exit 1 and no word, and left the old
// or cut list as if it were this run's. Now: exit 2 with an error line that names the file
// that could not be written and what stands in its place, nothing of this run published, the
// old list and plot file as they were (a folder or FIFO in the list's place is left alone), the
// input as it was, no backup of the import log; a FIFO without a reader never blocks the run
// (the time-out would answer 124). Before, a file-size limit ended the run by SIGXFSZ without a
// word (exit 153) and took the old plot file away, and a folder in the plot file's place was
// reported as the list. A list or plot file of mode 0444 was replaced (the folder allows a new
// file to take its name): now it is refused by its permission bits alone, so that the case
// holds whoever runs the test.
TEST(RefreshBadInput, ListThatCannotBeWrittenIsAFailure) {
  enum class In_Place { Old_Files, Fifo, Folder, Write_Protected };
  struct Case {
    const char* name;
    In_Place list;
    In_Place plot;
    const char* env;
    const char* said;
  };
  const Case cases[] = {
      {"old files, writing cut short", In_Place::Old_Files, In_Place::Old_Files, "sh -c 'ulimit -f 2; exec \"$@\"' limit",
       "Die Druckliste P1_01.OLI kann nicht geschrieben werden (die Dateigröße ist begrenzt)"},
      {"FIFO in place of the list", In_Place::Fifo, In_Place::Old_Files, "",
       "Die Druckliste P1_01.OLI kann nicht geschrieben werden (an ihrer Stelle steht eine FIFO-Datei)"},
      {"folder in place of the list", In_Place::Folder, In_Place::Old_Files, "",
       "Die Druckliste P1_01.OLI kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner)"},
      {"folder in place of the plot file", In_Place::Old_Files, In_Place::Folder, "",
       "Die Zeichnungsdatei P10001.SPF kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner)"},
      // Before, the plot file was renamed over a FIFO in its place without a word (exit 1).
      {"FIFO in place of the plot file", In_Place::Old_Files, In_Place::Fifo, "",
       "Die Zeichnungsdatei P10001.SPF kann nicht geschrieben werden (an ihrer Stelle steht eine FIFO-Datei)"},
      {"write-protected list", In_Place::Write_Protected, In_Place::Old_Files, "",
       "Die Druckliste P1_01.OLI kann nicht geschrieben werden (die Datei ist schreibgeschützt)"},
      {"write-protected plot file", In_Place::Old_Files, In_Place::Write_Protected, "",
       "Die Zeichnungsdatei P10001.SPF kann nicht geschrieben werden (die Datei ist schreibgeschützt)"},
  };
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "position";
  const std::string input = File_Text(example / "P1_01.INP");
  ASSERT_GT(File_Text(example / "expected" / "P1_01.OLI").size(), 4096u) << "the list must outgrow the size limit";
  const std::string old_list = "#CONTENTS\n POS. alt\n";
  const std::string old_plot = "vomr-DrevLin (1.0)A\nalt\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Temp_Folder folder;
    folder.Write("P1_01.INP", input);
    folder.Write("P1_01.TXT", File_Text(example / "P1_01.TXT"));
    folder.Write("P1_01.EXP", "Schnittgrößen importiert\n");
    const auto make = [&](In_Place in_place, const char* name, const std::string& old) {
      const std::string path = folder.File(name);
      switch (in_place) {
        case In_Place::Old_Files: folder.Write(name, old); break;
        case In_Place::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case In_Place::Folder: ASSERT_TRUE(fs::create_directory(path)); break;
        case In_Place::Write_Protected:
          folder.Write(name, old);
          ASSERT_EQ(chmod(path.c_str(), 0444), 0);
          break;
      }
    };
    make(c.list, "P1_01.OLI", old_list);
    make(c.plot, "P10001.SPF", old_plot);
    EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", c.env, 30), 2) << folder.Read("err");
    EXPECT_NE(folder.Read("err").find(std::string("jxec3: Schreibfehler: ") + c.said + "; keine Liste erstellt.\n"),
              std::string::npos)
        << folder.Read("err");
    const auto expect_left = [&](In_Place in_place, const char* name, const std::string& old) {
      const fs::file_type type = fs::symlink_status(folder.File(name)).type();
      if (in_place == In_Place::Old_Files || in_place == In_Place::Write_Protected) {
        EXPECT_EQ(folder.Read(name), old) << name;
      } else {
        EXPECT_EQ(type, in_place == In_Place::Fifo ? fs::file_type::fifo : fs::file_type::directory) << name;
      }
    };
    expect_left(c.list, "P1_01.OLI", old_list);
    expect_left(c.plot, "P10001.SPF", old_plot);
    EXPECT_EQ(folder.Read("P1_01.INP"), input);
    EXPECT_EQ(folder.Read("P1_01.EXP"), "Schnittgrößen importiert\n");
    EXPECT_FALSE(folder.Exists("P1_01_TMP.EXP"));
    for (const auto& e : fs::directory_iterator(folder.Path()))
      EXPECT_EQ(e.path().filename().string().find(".~jx"), std::string::npos) << e.path();
  }
}

// A link in the list's place pointing at the input: the run wrote the list through it and the
// input was lost. Now the list replaces the link, and the input stays as it was; the list is
// readable as before (mode 0644) and no file of the writing is left beside it. The plot file
// keeps the same rule.
TEST(RefreshBadInput, ALinkInPlaceOfTheListLeavesTheInputAlone) {
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples";
  const struct {
    const char* what;
    const char* program;
    const char* arguments;
    const char* input;
    fs::path source;
    const char* list;
  } cases[] = {
      {"position", "jxec3", "P1 5 1 1 -refresh", "P1_01.INP", example / "position" / "P1_01.INP", "P1_01.OLI"},
      {"position's plot file", "jxec3", "P1 5 1 1 -refresh", "P1_01.INP", example / "position" / "P1_01.INP",
       "P10001.SPF"},
      {"stand-alone checks", "jxec3-single", "SC.EIN -refresh", "SC.EIN", example / "single_component" / "SC.EIN",
       "SC_01.OLI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder folder;
    const std::string input = File_Text(c.source);
    folder.Write(c.input, input);
    fs::create_symlink(c.input, folder.File(c.list));
    EXPECT_EQ(Run_Jxec3(folder.Path(), c.arguments, "", 60, c.program), 1) << folder.Read("err");
    EXPECT_EQ(folder.Read(c.input), input);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File(c.list))));
    const bool plot = std::string(c.list).ends_with(".SPF");
    EXPECT_NE(folder.Read(c.list).find(plot ? "vomr-DrevLin (1.0)A" : "#CONTENTS"), std::string::npos);
    EXPECT_EQ(fs::status(folder.File(c.list)).permissions(), fs::perms(0644));
    for (const auto& e : fs::directory_iterator(folder.Path()))
      EXPECT_EQ(e.path().filename().string().find(std::string(c.list) + "."), std::string::npos) << e.path();
  }
}

// An input that is no file was refused without the reason ("Die Eingabedatei P1_01.INP kann
// nicht gelesen werden") where the writers name what stands there: the reader says it now, in
// the writers' words, in both programs. A link that points nowhere is no new position either:
// before, jxec3 verified the standard joint in its place and jxec3-single a standard document.
TEST(RefreshBadInput, AnInputThatIsNoFileIsRefusedWithWhatStandsThere) {
  enum class In_Place { Fifo, Folder, Device, Dangling_Link };
  const struct {
    const char* what;
    In_Place in_place;
    const char* reason;
  } places[] = {
      {"FIFO", In_Place::Fifo, " (an ihrer Stelle steht eine FIFO-Datei)"},
      {"folder", In_Place::Folder, " (an ihrer Stelle steht ein Ordner)"},
      {"device", In_Place::Device, " (an ihrer Stelle steht keine gewöhnliche Datei)"},
      {"dangling link", In_Place::Dangling_Link, " (die Verknüpfung an ihrer Stelle zeigt auf keine Datei)"},
  };
  const struct {
    const char* program;
    const char* arguments;
    const char* input;
    const char* list;
    const char* said;  // before the input's name
  } programs[] = {
      {"jxec3", "P1 5 1 1 -refresh", "P1_01.INP", "P1_01.OLI", "jxec3: Lesefehler: Die Eingabedatei "},
      {"jxec3-single", "SC.EIN -refresh", "SC.EIN", "SC_01.OLI", "jxec3-single: Lesefehler: Die Eingabedatei "},
  };
  for (const auto& program : programs)
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(program.program) + ", " + place.what);
      Temp_Folder folder;
      const std::string input = folder.File(program.input);
      switch (place.in_place) {
        case In_Place::Fifo: ASSERT_EQ(mkfifo(input.c_str(), 0600), 0); break;
        case In_Place::Folder: fs::create_directory(input); break;
        case In_Place::Device: fs::create_symlink("/dev/null", input); break;
        case In_Place::Dangling_Link: fs::create_symlink("weg.INP", input); break;
      }
      folder.Write(program.list, "#CONTENTS\n POS. alt\n");
      EXPECT_EQ(Run_Jxec3(folder.Path(), program.arguments, "", 30, program.program), 2) << folder.Read("err");
      const std::string err = folder.Read("err");
      EXPECT_NE(err.find(program.said), std::string::npos) << err;
      EXPECT_NE(err.find(std::string(program.input) + " kann nicht gelesen werden" + place.reason + "; keine Liste erstellt."),
                std::string::npos)
          << err;
      EXPECT_FALSE(folder.Exists(program.list));
      EXPECT_EQ(fs::symlink_status(input).type(), place.in_place == In_Place::Fifo     ? fs::file_type::fifo
                                                  : place.in_place == In_Place::Folder ? fs::file_type::directory
                                                                                       : fs::file_type::symlink);
    }
}

// jxec3-single replaced a list of mode 0444 (exit 1, a new list in its place) where jxec3
// refuses it: the save service keeps every write-protected file now, and the stand-alone checks
// say it as jxec3 does.
TEST(RefreshBadInput, TheStandAloneChecksKeepAWriteProtectedList) {
  Temp_Folder folder;
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "single_component";
  const std::string input = File_Text(example / "SC.EIN");
  folder.Write("SC.EIN", input);
  folder.Write("SC_01.OLI", "#CONTENTS\n POS. alt\n");
  ASSERT_EQ(chmod(folder.File("SC_01.OLI").c_str(), 0444), 0);
  EXPECT_EQ(Run_Jxec3(folder.Path(), "SC.EIN -refresh", "", 60, "jxec3-single"), 2) << folder.Read("err");
  EXPECT_NE(folder.Read("err").find("jxec3-single: Schreibfehler: Die Druckliste SC_01.OLI kann nicht geschrieben "
                                    "werden (die Datei ist schreibgeschützt); keine Liste erstellt.\n"),
            std::string::npos)
      << folder.Read("err");
  EXPECT_EQ(folder.Read("SC_01.OLI"), "#CONTENTS\n POS. alt\n");
  EXPECT_EQ(folder.Read("SC.EIN"), input);
  for (const auto& e : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(e.path().filename().string().find(".~jx"), std::string::npos) << e.path();
  chmod(folder.File("SC_01.OLI").c_str(), 0644);
}

// The window says the same in its read-failure box; the session that follows (an empty script
// ends it as leaving without saving) leaves the FIFO as it is.
TEST(RefreshBadInput, TheWindowSaysWhatStandsInPlaceOfTheInput) {
  Temp_Folder folder;
  ASSERT_EQ(mkfifo(folder.File("P1_01.INP").c_str(), 0600), 0);
  folder.Write("script", "");
  EXPECT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1", "JX_UI_SCRIPT='" + folder.File("script") + "'", 60), 0)
      << folder.Read("err");
  EXPECT_NE(folder.Read("transcript").find("Die Eingabedatei P1_01.INP kann nicht gelesen werden (an ihrer Stelle "
                                           "steht eine FIFO-Datei)."),
            std::string::npos)
      << folder.Read("transcript");
  EXPECT_TRUE(fs::is_fifo(folder.File("P1_01.INP")));
}

}  // namespace
