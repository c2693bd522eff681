// The profile-manager transfer with the stand-in manager of the build (Welvex.exe in EXEC):
// the argument vector, the answer file read back trimmed and removed, and the refusal while
// a manager window is open.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "platform/kwq_process.h"
#include "profile_data/profile_database.h"
#include "profiles/profile_manager.h"

// The build's stand-in profile manager (Welvex.exe) stands in a folder of its own.
constexpr const char* Manager_Folder = JX_BINARY_DIR "/profile_manager";

namespace {

struct Environment {
  std::vector<std::pair<std::string, std::string>> old;
  void Set(const char* name, const std::string& value) {
    const char* o = std::getenv(name);
    old.push_back({name, o ? o : std::string("\x01")});
    setenv(name, value.c_str(), 1);
  }
  ~Environment() {
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
      if (it->second == "\x01") unsetenv(it->first.c_str());
      else setenv(it->first.c_str(), it->second.c_str(), 1);
    }
  }
};

class Profile_Manager : public ::testing::Test {
 protected:
  void SetUp() override {
    enabled_ = Profile_Manager_Enabled;
    availability_ = Profile_Manager_Availability;
    env_.Set("EXEC", Manager_Folder);
    env_.Set("TEMP", temp_.Path());
    env_.Set("JX_WELVEX_LOG", temp_.File("argv.txt"));
    Profile_Manager_Availability = -1;
    Enable_New_Profile_Manager();
  }
  void TearDown() override {
    Profile_Manager_Enabled = enabled_;
    Profile_Manager_Availability = availability_;
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
  }
  std::vector<std::string> Arguments() {
    std::vector<std::string> lines;
    std::ifstream in(temp_.File("argv.txt"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  bool Answer_File_Exists() { return std::ifstream(temp_.File("PROFIL")).good(); }

  Temp_Folder temp_;
  Environment env_;
  int enabled_ = 0, availability_ = -1;
};

}  // namespace

TEST_F(Profile_Manager, TransferWithDefaultAndFilter) {
  Transcript_Capture transcript;
  transcript.Script("");  // the virtual clock: the waits take no real time
  env_.Set("JX_WELVEX_ANSWER", "  IPE300  ");
  std::ofstream(temp_.File("PROFIL")) << "HE100B\n";  // a stale answer of an earlier transfer
  Set_Profile_Manager_Default("HE 280 A");
  Set_Profile_Manager_Filter("D");
  const char* answer = Run_Profile_Manager(1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "IPE300");
  EXPECT_FALSE(Answer_File_Exists());
  EXPECT_EQ(Arguments(), (std::vector<std::string>{"TRANSFER", "DEFAULT=HE~280~A", "FILTER=D"}));

  // Without default and filter the manager gets only "TRANSFER"; no answer gives null.
  std::remove(temp_.File("argv.txt").c_str());
  Set_Profile_Manager_Default(nullptr);
  Set_Profile_Manager_Filter(nullptr);
  unsetenv("JX_WELVEX_ANSWER");
  std::ofstream(temp_.File("PROFIL")) << "HE100B\n";
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_EQ(Arguments(), (std::vector<std::string>{"TRANSFER"}));
}

TEST_F(Profile_Manager, OpenWindowRefusesASecondManager) {
  Transcript_Capture transcript;
  transcript.Script("");
  // A manager started before and still running: its window is open.
  const std::string hold = temp_.File("hold");
  env_.Set("JX_WELVEX_WAIT", hold);
  const std::string path = std::string(Manager_Folder) + "/Welvex";
  const char* argv[] = {path.c_str(), nullptr};
  const int running = KWQSpawnv(1, path.c_str(), argv);
  ASSERT_GT(running, 0);
  std::remove(temp_.File("argv.txt").c_str());
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  std::ofstream(hold) << "";
  while (!CheckKWQProcess(running, nullptr)) {
  }
  EXPECT_TRUE(Arguments().empty());  // no second manager
  int messages = 0;
  for (const std::string& line : transcript.Lines())
    if (line.find("Der Profilmanager ist bereits aktiv.") != std::string::npos) ++messages;
  EXPECT_EQ(messages, 1);
}

TEST_F(Profile_Manager, NoFoldersNoTransfer) {
  unsetenv("EXEC");
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  setenv("EXEC", Manager_Folder, 1);
  unsetenv("TEMP");
  Transcript_Capture transcript;
  transcript.Script("");
  env_.Set("JX_WELVEX_ANSWER", "IPE300");
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
}
