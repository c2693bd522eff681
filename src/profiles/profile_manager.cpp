#include "profiles/profile_manager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "environment/text_services.h"
#include "foundation/code_page.h"
#include "platform/kwq_clock.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_process.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/sheet_box.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "profile_data/profile_database.h"

char* Profile_Manager_Default = nullptr;
char* Profile_Manager_Filter = nullptr;
char Profile_Manager_Answer[101] = {};

namespace {

constexpr char New_Title[] = "KWQ - Profilmanager 2.0";
constexpr char Old_Title[] = "KWQ - Profilmanager";

char* Stored_Copy(const char* text, bool tildes) {
  if (!text) return nullptr;
  const std::size_t n = strnlen(text, Profile_Manager_Name_Size);
  char* copy = new char[n + 1];
  for (std::size_t i = 0; i < n; ++i) copy[i] = tildes && text[i] == ' ' ? '~' : text[i];
  copy[n] = '\0';
  return copy;
}

bool New_Manager() { return Profile_Manager_Enabled && Is_New_Profile_Manager_Available(); }

const char* Title(int* length) {
  const bool fresh = New_Manager();
  *length = fresh ? 23 : 19;
  return fresh ? New_Title : Old_Title;
}

bool Window_Open() {
  int n;
  const char* t = Title(&n);
  return FindKWQWindow(t, n) != 0;
}

void Register_Titles() {
  KWQ_Register_Window_Title("Welvex", New_Title);
  KWQ_Register_Window_Title("PROFILE", Old_Title);
}

// "<folder>\<name>" when it fits its buffer, else "".
std::string Joined(const char* folder, const char* name) {
  char path[512];
  const int n = std::snprintf(path, sizeof path, "%s\\%s", folder, name);
  return n > 0 && n < static_cast<int>(sizeof path) ? path : "";
}

std::string Answer_File() {
  const char* temp = KWQGetEnv("TEMP");
  return temp ? Joined(temp, "PROFIL") : "";
}

// A stale answer of an earlier transfer must not pass for this one's.
void Delete_Answer_File() {
  const std::string file = Answer_File();
  if (!file.empty()) std::remove(Native_Path(file.c_str()).c_str());
}

void Waiting_Box_Draw(int cx, int cy) {
  Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_Color_Index(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc(BLACK_CI);
  Pop_RFont(4096);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
  pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
  Push_RFont();
}

}  // namespace

void Set_Profile_Manager_Default(const char* name) {
  delete[] Profile_Manager_Default;
  Profile_Manager_Default = Stored_Copy(name, true);
}

void Set_Profile_Manager_Filter(const char* letters) {
  delete[] Profile_Manager_Filter;
  Profile_Manager_Filter = Stored_Copy(letters, false);
}

const char* Run_Profile_Manager(int mode) {
  const char* exec = KWQGetEnv("EXEC");
  if (!exec) return nullptr;
  Register_Titles();
  if (Window_Open()) {
    Init_Message();
    Fill_Message("Der Profilmanager ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster"_cp);
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
    return nullptr;
  }
  if (mode == 0) {
    const std::string path = Joined(exec, "PROFILE");
    const char* argv[] = {path.c_str(), nullptr};
    if (!path.empty()) KWQSpawnv(1, path.c_str(), argv);
    return nullptr;
  }
  const bool fresh = New_Manager();
  const std::string path = Joined(exec, fresh ? "Welvex" : "PROFILE");
  if (path.empty()) return nullptr;
  std::vector<std::string> words{path, "TRANSFER"};
  if (fresh && Profile_Manager_Default) words.push_back(std::string("DEFAULT=") + Profile_Manager_Default);
  if (fresh && Profile_Manager_Filter) words.push_back(std::string("FILTER=") + Profile_Manager_Filter);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  Delete_Answer_File();
  if (KWQSpawnv(1, path.c_str(), argv.data()) < 0) return nullptr;

  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Waiting_Box_Draw(cx, cy);
  for (int round = 0; round < 30 && !Window_Open(); ++round) KWQSleep(100);
  for (int k = 0; Window_Open(); k = (k + 1) % 18) {
    pxDrawPartialTransparentDIB("Anima1.bmp", 63 * k, 0, 63 * k + 62, 62, cx - 100, cy - 30, cx - 38, cy + 32, 201, -1,
                                -1, -1, -1);
    pxFlsh();
    KWQSleep(60);
  }
  Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);

  const std::string file = Answer_File();
  if (file.empty()) return nullptr;
  std::FILE* f = std::fopen(Native_Path(file.c_str()).c_str(), "r");
  if (!f) return nullptr;
  char line[Profile_Manager_Name_Size + 2];
  const char* got = Read_Line_Without_Newline(line, Profile_Manager_Name_Size + 1, f);
  std::fclose(f);
  std::remove(Native_Path(file.c_str()).c_str());
  if (!got) return nullptr;
  std::snprintf(Profile_Manager_Answer, sizeof Profile_Manager_Answer, "%s", Trim_Blanks_Static(line));
  // An answer without a name is no answer.
  return Profile_Manager_Answer[0] ? Profile_Manager_Answer : nullptr;
}

int Run_Old_Profile_Manager() {
  const char* exec = KWQGetEnv("EXEC");
  if (!exec) return 0;
  const std::string path = Joined(exec, "PROFILE");
  if (path.empty()) return 0;
  const char* argv[] = {path.c_str(), "TRANSFER", nullptr};
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    Profilmanager");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  pxFlsh();
  Delete_Answer_File();
  KWQSpawnv(0, path.c_str(), argv);
  Quit_Message();
  pxFlsh();
  const std::string file = Answer_File();
  if (file.empty()) return 0;
  std::FILE* f = std::fopen(Native_Path(file.c_str()).c_str(), "r");
  if (!f) return 0;
  char word[Profile_Manager_Name_Size + 1] = {};
  const int read = std::fscanf(f, "%100s", word);
  std::fclose(f);
  std::remove(Native_Path(file.c_str()).c_str());
  if (read != 1) return 0;
  std::snprintf(Profile_Manager_Answer, sizeof Profile_Manager_Answer, "%s", word);
  return 1;
}
