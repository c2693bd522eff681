// The position's list and plot file set aside for the plan road or a save ("*.kept" with their
// record "*.kept.lock"): a session killed outright while they are aside has them put back at
// the next start of the position, unless a save has written another input since; a live
// session's copies, copies without a record and another position's are left alone. And a save
// that cannot write the input (or the list) leaves the old input beside the old list.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "fixtures/file_size_limit.h"
#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "shell/print_list.h"
#include "shell/project_files.h"

namespace {

namespace fs = std::filesystem;

// Position P1 with file number 3 and the plot file P10007.SPF, in a folder of its own.
class KeptOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp_.Path();
    std::snprintf(sketch_, sizeof sketch_, "%s", Sketch_File_Name);
    Use_Position(3);
    std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "P10007.SPF");
    setenv("DATA", JX_DATA_DIR, 1);
    setenv("JX_UI_TRANSCRIPT", (root / "transcript").c_str(), 1);
    unsetenv("JX_APPLICATION_NUMBER");
    Refresh_Mode = 0;
    Init_New_Joint_Record(&Joint_Master);
  }
  void TearDown() override {
    Delete_Temp_Files();
    Free_Joint_Record(&Joint_Master);
    unsetenv("JX_UI_TRANSCRIPT");
    std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "%s", sketch_);
  }
  void Use_Position(int file_id) {
    Set_Component_Base_Path((root / "P1").c_str());
    File_Id = file_id;
    std::snprintf(Project_File_Name, sizeof Project_File_Name, "_%02d.INP", file_id);
    std::snprintf(List_File_Name, sizeof List_File_Name, "_%02d.OLI", file_id);
  }
  void Write(const std::string& name, const std::string& text) const { temp_.Write(name, text); }
  std::string Read(const std::string& name) const { return temp_.Read(name); }
  bool Exists(const std::string& name) const { return fs::exists(fs::symlink_status(root / name)); }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root))
      if (entry.path().filename() != "transcript") names.insert(entry.path().filename().string());
    return names;
  }
  std::string Transcript() const { return Read("transcript"); }

  // A session of the position in a child process: it sets the list and plot file aside, writes
  // the plan road's files in their places and is killed outright.
  void Run_Killed_Session() const {
    const pid_t pid = fork();
    if (pid == 0) {
      if (Keep_Position_Outputs() != 0) _exit(1);
      Write(std::string("P1") + List_File_Name, "unsaved list\n");
      Write(Sketch_File_Name, "unsaved plot\n");
      raise(SIGKILL);
      _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }

  Temp_Folder temp_;
  fs::path root;
  char sketch_[sizeof Sketch_File_Name];
};

TEST_F(KeptOutputs, AKilledSessionsFilesArePutBackAtTheNextStart) {
  const std::string both = "Die Druckliste P1_03.OLI und die Zeichnungsdatei P10007.SPF\n"
                           "wurden auf den gespeicherten Stand zurückgesetzt."_cp;
  const struct Case {
    const char* name;
    bool list_before, plot_before;
    bool saved_since;  // a save has written the input, the list and the plot file anew
    const char* list_after;
    const char* plot_after;  // nullptr: not there
    bool told;
  } cases[] = {
      {"list and plot file there", true, true, false, "old list\n", "old plot\n", true},
      {"neither there: the session's are removed", false, false, false, nullptr, nullptr, true},
      {"only the list there", true, false, false, "old list\n", nullptr, true},
      {"a save since: its files stay", true, true, true, "saved list\n", "saved plot\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : Names()) fs::remove(root / name);
    fs::remove(root / "transcript");
    Write("P1_03.INP", "old input\n");
    if (c.list_before) Write("P1_03.OLI", "old list\n");
    if (c.plot_before) Write("P10007.SPF", "old plot\n");
    Run_Killed_Session();
    ASSERT_EQ(Read("P1_03.OLI"), "unsaved list\n");  // what the killed session left
    if (c.saved_since) {
      // A save renames new files over the old ones.
      for (const auto& [name, text] : {std::pair{"P1_03.INP", "saved input\n"}, {"P1_03.OLI", "saved list\n"},
                                       {"P10007.SPF", "saved plot\n"}}) {
        Write("new", text);
        fs::rename(root / "new", root / name);
      }
    }
    const std::string notice = Put_Back_Outputs_Of_Stopped_Session();
    if (c.told)
      EXPECT_EQ(notice, "Eine abgebrochene Sitzung hat ungespeicherte Ausgaben hinterlassen.\n" + both);
    else
      EXPECT_EQ(notice, "");
    std::set<std::string> expected{"P1_03.INP"};
    if (c.list_after) expected.insert("P1_03.OLI");
    if (c.plot_after) expected.insert("P10007.SPF");
    EXPECT_EQ(Names(), expected);
    if (c.list_after) {
      EXPECT_EQ(Read("P1_03.OLI"), c.list_after);
    }
    if (c.plot_after) {
      EXPECT_EQ(Read("P10007.SPF"), c.plot_after);
    }
    EXPECT_EQ(Read("P1_03.INP"), c.saved_since ? "saved input\n" : "old input\n");
    // Once put back, a second start finds nothing to do.
    EXPECT_EQ(Put_Back_Outputs_Of_Stopped_Session(), "");
  }
}

TEST_F(KeptOutputs, ALiveSessionsCopiesCopiesWithoutRecordAndOtherPositionsAreLeftAlone) {
  Write("P1_03.INP", "input 3\n");
  Write("P1_03.OLI", "old list\n");
  Write("P10007.SPF", "old plot\n");
  // A copy of that name that no session recorded (the user's, or an old program's).
  Write("P1_03.OLI.kept", "not recorded\n");
  // Position 4 of the same folder killed in its session.
  Use_Position(4);
  Write("P1_04.INP", "input 4\n");
  Write("P1_04.OLI", "old list 4\n");
  Run_Killed_Session();
  Use_Position(3);
  const std::set<std::string> before = Names();
  EXPECT_EQ(Put_Back_Outputs_Of_Stopped_Session(), "");
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Read("P1_03.OLI"), "old list\n");
  EXPECT_EQ(Read("P1_03.OLI.kept"), "not recorded\n");
  EXPECT_EQ(Read("P1_04.OLI"), "unsaved list\n");

  // This process as a live session of position 3: a start meanwhile takes nothing from it.
  ASSERT_EQ(Keep_Position_Outputs(), 0);
  Write("P1_03.OLI", "unsaved list\n");
  EXPECT_EQ(Put_Back_Outputs_Of_Stopped_Session(), "");
  EXPECT_EQ(Read("P1_03.OLI"), "unsaved list\n");
  EXPECT_TRUE(Exists("P1_03.OLI.kept.lock"));
  // Its own end without saving puts its copies back.
  Put_Back_Position_Outputs();
  EXPECT_EQ(Read("P1_03.OLI"), "old list\n");
  EXPECT_FALSE(Exists("P1_03.OLI.kept"));
  EXPECT_FALSE(Exists("P1_03.OLI.kept.lock"));

  // Position 4's own start puts its files back.
  Use_Position(4);
  EXPECT_NE(Put_Back_Outputs_Of_Stopped_Session(), "");
  EXPECT_EQ(Read("P1_04.OLI"), "old list 4\n");
}

// "speichern und beenden" that cannot write the input, or its list: nothing is saved, the old
// input, list and plot file stay, the user is told, and the session goes on.
TEST_F(KeptOutputs, AFailedSaveLeavesTheOldInputBesideTheOldList) {
  // The joint's list is smaller than its input: under a file-size limit between the two the
  // list is written and the input is not.
  constexpr std::uintmax_t limit = 8192;
  {
    Set_Component_Base_Path((root / "probe").c_str());
    ASSERT_EQ(Build_Print_List(), 0);
    ASSERT_EQ(Save_Project_File(), 0);
    ASSERT_LT(fs::file_size(root / "probe_03.OLI"), limit);
    ASSERT_GT(fs::file_size(root / "probe_03.INP"), limit);
    for (const char* name : {"probe_03.OLI", "probe_03.INP"}) fs::remove(root / name);
    for (const std::string& name : Names()) ASSERT_EQ(name.rfind("probe", 0), std::string::npos) << name;
    Set_Component_Base_Path((root / "P1").c_str());
  }
  // A file of mode 0444 in the writable folder was replaced; it is refused by its permission
  // bits, whoever runs the test. An old list above the size limit cannot be set aside: the box
  // named neither the file nor why.
  enum class Fault { Size_Limit, Folder_For_Input, Folder_For_List, Protected_Input, Protected_List, Size_Limit_Aside };
  const struct Case {
    const char* name;
    Fault fault;
    std::string said;
  } cases[] = {
      {"the input cannot be written whole", Fault::Size_Limit,
       "P1_03.INP kann nicht geschrieben werden (die Dateigröße ist begrenzt)."},
      {"a folder in the input's place", Fault::Folder_For_Input,
       "P1_03.INP kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner)."},
      {"a folder in the list's place", Fault::Folder_For_List,
       "P1_03.OLI kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner)."},
      {"a write-protected input", Fault::Protected_Input,
       "Die Eingabedatei " + (root / "P1_03.INP").string() +
           " kann nicht geschrieben werden (die Datei ist schreibgeschützt)."},
      {"a write-protected list", Fault::Protected_List,
       "P1_03.OLI kann nicht geschrieben werden (die Datei ist schreibgeschützt)."},
      {"an old list that cannot be set aside", Fault::Size_Limit_Aside,
       "Die Druckliste " + (root / "P1_03.OLI").string() +
           " kann nicht gesichert werden (die Dateigröße ist begrenzt)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : Names()) fs::remove_all(root / name);
    fs::remove(root / "transcript");
    if (c.fault == Fault::Folder_For_Input)
      fs::create_directory(root / "P1_03.INP");
    else
      Write("P1_03.INP", "old input\n");
    const std::string old_list = c.fault == Fault::Size_Limit_Aside ? std::string(limit + 100, 'x') : "old list\n";
    if (c.fault == Fault::Folder_For_List)
      fs::create_directory(root / "P1_03.OLI");
    else
      Write("P1_03.OLI", old_list);
    Write("P10007.SPF", "old plot\n");
    if (c.fault == Fault::Protected_Input) {
      ASSERT_EQ(chmod((root / "P1_03.INP").c_str(), 0444), 0);
    }
    if (c.fault == Fault::Protected_List) {
      ASSERT_EQ(chmod((root / "P1_03.OLI").c_str(), 0444), 0);
    }
    const std::set<std::string> before = Names();
    int code = 0;
    if (c.fault == Fault::Size_Limit || c.fault == Fault::Size_Limit_Aside) {
      File_Size_Limit small(limit);
      ASSERT_TRUE(small.Set());
      code = End_Editing(1);
    } else {
      code = End_Editing(1);
    }
    EXPECT_EQ(code, -1);  // the session goes on
    EXPECT_EQ(Names(), before);
    if (c.fault != Fault::Folder_For_Input) {
      EXPECT_EQ(Read("P1_03.INP"), "old input\n");
    }
    if (c.fault != Fault::Folder_For_List) {
      EXPECT_EQ(Read("P1_03.OLI"), old_list);
    }
    EXPECT_EQ(Read("P10007.SPF"), "old plot\n");
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find(c.said), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Es wurde nichts gespeichert"), std::string::npos) << transcript;
  }
  // With room again the session saves: the list is the joint's, the input a joint record.
  for (const std::string& name : Names()) fs::remove_all(root / name);
  Write("P1_03.INP", "old input\n");
  Write("P1_03.OLI", "old list\n");
  EXPECT_EQ(End_Editing(1), 1);
  EXPECT_EQ(Read("P1_03.OLI").rfind("#RESERVE", 0), 0u);
  EXPECT_NE(Read("P1_03.INP"), "old input\n");
  for (const std::string& name : Names()) EXPECT_EQ(name.find(".kept"), std::string::npos) << name;
}

// The real program: a window session that has run the plan road (the position's list then is
// the unsaved edit's) is killed outright during its next preview; the next start of the
// position, in the window or on the batch road, puts the saved list and plot file back and
// says so.
TEST(KilledSession, TheNextStartPutsTheSavedListBackAndSaysSo) {
  const std::string first = "Eine abgebrochene Sitzung hat ungespeicherte Ausgaben hinterlassen.";
  const std::string second = "Die Druckliste P1_01.OLI und die Zeichnungsdatei P10001.SPF";
  const std::string third = "wurden auf den gespeicherten Stand zurückgesetzt.";
  const struct {
    const char* road;
    const char* arguments;
    const char* script;  // the next session's events, "" for the batch road
    int code;
  } starts[] = {
      {"window", "P1 5 1 1", "click 1249 27\nclick 570 527\nclick 740 570\n", 0},
      {"batch road", "P1 5 1 1 -refresh", "", 1},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.road);
    Temp_Folder temp;
    const fs::path folder = temp.Path();
    for (const char* file : {"P1_01.INP", "P1_01.TXT"})
      fs::copy_file(fs::path(JX_SOURCE_DIR) / "examples/position" / file, folder / file);
    ASSERT_EQ(reference_deck::Run_Jxec3(folder, "P1 5 1 1 -refresh"), 1) << temp.Read("err");
    const std::string saved_list = temp.Read("P1_01.OLI"), saved_plot = temp.Read("P10001.SPF");
    ASSERT_FALSE(saved_plot.empty());

    // The README's edit (the right end plate to 25 mm), PL, then VS, which waits before its list
    // is closed: the session is killed there.
    temp.Write("script", "tab 10003\nclick 320 256\nvalue 25\nclick 1159 27\nclick 1069 27\n");
    const std::string command = "cd '" + folder.string() +
                                "' && exec env -u DISPLAY -u WAYLAND_DISPLAY JX_UI_SCRIPT='" + temp.File("script") +
                                "' JX_UI_TRANSCRIPT='" + temp.File("transcript") + "' " +
                                reference_deck::Run_Environment(folder) + " JX_TEST_LIST_PAUSE_MS=3000 '" +
                                reference_deck::Program().string() + "' P1 5 1 1 > out 2> err";
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid, 0);
    bool previewing = false;
    for (int i = 0; i < 2400 && !previewing; ++i) {
      for (const auto& entry : fs::directory_iterator(folder))
        previewing |= entry.path().filename().string().rfind("P1_01_VS.OLI.~jx", 0) == 0;
      if (!previewing) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(previewing) << temp.Read("transcript") << temp.Read("err");
    // What the killed session left: the plan road's list of the unsaved edit.
    ASSERT_NE(temp.Read("P1_01.OLI").find("Dicke t\xCE\\p\xCEr = 25.0 mm"), std::string::npos);
    ASSERT_EQ(temp.Read("P1_01.OLI.kept"), saved_list);

    fs::remove(folder / "transcript");
    std::string env;
    if (start.script[0] != '\0') {
      temp.Write("script", start.script);
      env = "JX_UI_SCRIPT='" + temp.File("script") + "'";
    }
    EXPECT_EQ(reference_deck::Run_Jxec3(folder, start.arguments, env), start.code) << temp.Read("err");
    if (start.script[0] != '\0') {
      const std::string transcript = temp.Read("transcript");
      EXPECT_NE(transcript.find("message: " + first + " | " + second + " | " + third + "\n"), std::string::npos)
          << transcript;
    } else {
      EXPECT_NE(temp.Read("err").find("jxec3: Hinweis: " + first + " " + second + " " + third + "\n"),
                std::string::npos)
          << temp.Read("err");
    }
    EXPECT_EQ(temp.Read("P1_01.OLI"), saved_list);
    EXPECT_EQ(temp.Read("P10001.SPF"), saved_plot);
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".kept"), std::string::npos) << name;
      EXPECT_EQ(name.find(".~jx"), std::string::npos) << name;
    }
  }
}

}  // namespace
