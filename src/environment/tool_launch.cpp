#include "environment/tool_launch.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <strings.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/code_page.h"
#include "platform/kwq_clock.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_process.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

namespace {

// Window titles are compared in Windows-1252.
std::string Windows_1252(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const int b = Cp1252_Byte_Of(cp850_detail::Decode_Utf8(utf8, i));
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

struct Tool_Rec {
  const char* program;  // file name in EXEC
  std::string title;
  int title_length;
  const char* box_text;
  int box_text_length;
  int text_dx;          // x of the text from the centre
  const char* refusal[3];
};

void Draw_Box(int cx, int cy, int square, const Tool_Rec& tool) {
  const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
  const int blue = Nearest_RGB_Color(0, 128, 255);
  pxFgc(white);
  pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(black);
  pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
  pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
  pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
  pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
  Pop_RFont(4096);
  pxText(cx + tool.text_dx, cy - 10, tool.box_text, tool.box_text_length);
  pxText(cx + tool.text_dx + 1, cy - 10, tool.box_text, tool.box_text_length);
  Push_RFont();
  for (int k = 0; k < 10; ++k) {
    const int x0 = cx - 110 + 23 * k;
    pxFgc(k == square ? blue : white);
    pxRect(x0, cy, x0 + 15, cy + 15);
    pxFgc(k == square ? black : blue);
    pxLine(x0, cy, x0 + 15, cy);
    pxLine(x0 + 15, cy, x0 + 15, cy + 15);
    pxLine(x0 + 15, cy + 15, x0, cy + 15);
    pxLine(x0, cy + 15, x0, cy);
  }
}

// The launch-and-wait pattern of every tool.
int Launch_And_Wait(const Tool_Rec& tool, const std::vector<std::string>& arguments) {
  if (FindKWQWindow(tool.title.c_str(), tool.title_length)) {
    Init_Message();
    for (const char* line : tool.refusal) Fill_Message(line);
    Draw_Message();
    return 0;
  }
  const char* exec = KWQGetEnv("EXEC");
  if (exec == nullptr || exec[0] == '\0') return 0;
  char path[300];
  std::snprintf(path, sizeof path, "%s\\%s", exec, tool.program);
  // The tool gets its arguments one by one: nothing in them can change the command.
  std::vector<const char*> argv{path};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  KWQSpawnv(1, path, argv.data());
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
  int square = 0;
  Draw_Box(cx, cy, -1, tool);
  setMouseCursor(6);
  for (int i = 0; i < 30; ++i) {
    if (FindKWQWindow(tool.title.c_str(), tool.title_length)) break;
    KWQSleep(100);
  }
  while (FindKWQWindow(tool.title.c_str(), tool.title_length)) {
    square = (square + 1) % 10;
    Draw_Box(cx, cy, square, tool);
    pxFlsh();
    KWQSleep(120);
  }
  setMouseCursor(0);
  Restore_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
  return 1;
}

const Tool_Rec& Vortalex() {
  static const Tool_Rec tool{"Vortalex.exe",
                             Windows_1252("KWQ - Schnittgrößenauswahl"),
                             26,
                             "Bitte wählen Sie Schnittgrößen aus"_cp,
                             34,
                             -110,
                             {"Das KWQ-Werkzeug zur Auswahl von Schnittgrößen-"_cp,
                              "sätzen ist bereits aktiv. Bitte schließen Sie"_cp,
                              "das Fenster und versuchen es erneut."_cp}};
  return tool;
}

const Tool_Rec& Morbanx() {
  static const Tool_Rec tool{"Morbanx.exe",
                             "KWQ - Bauteilauswahl",
                             20,
                             "Bitte wählen Sie ein Bauteil aus"_cp,
                             32,
                             -110,
                             {"Das KWQ-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie"_cp,
                              "das Fenster und versuchen es erneut."}};
  return tool;
}

const Tool_Rec& Drevlin() {
  static const Tool_Rec tool{"Drevlin.exe",
                             "KWQ - Planbearbeitung",
                             21,
                             "Warte auf Ende des Planerstellungsmoduls",
                             40,
                             -130,
                             {"Das KWQ-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie"_cp,
                              "das Fenster und versuchen es erneut."}};
  return tool;
}

int Viewer_Process = -1;

void Installation_Message(const char* title, std::initializer_list<const char*> lines) {
  Init_Message();
  Set_Message_Title(title);
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

// 1 when the built path names a program, tried also without a final ".exe" as the launch does.
bool Program_Exists(const char* built) {
  const std::string native = Native_Path(built);
  if (access(native.c_str(), X_OK) == 0) return true;
  const std::size_t n = native.size();
  return n > 4 && strcasecmp(native.c_str() + n - 4, ".exe") == 0 &&
         access(native.substr(0, n - 4).c_str(), X_OK) == 0;
}

}  // namespace

void Show_File_with_KANTIRO(const char* file) {
  int word = 0;
  if (Viewer_Process >= 0 && CheckKWQProcess(Viewer_Process, &word) != 1) {
    ShowKWQProcessWindow(Viewer_Process, 4);
    return;
  }
  const char* exec = KWQGetEnv("EXEC");
  if (exec == nullptr || exec[0] == '\0') {
    Installation_Message("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
    return;
  }
  char path[300];
  std::snprintf(path, sizeof path, "%s\\KANTIRO.EXE", exec);
  if (!Program_Exists(path)) {
    Installation_Message("Installationsproblem", {"Das KWQ-Werkzeug", "- KANTIRO -", "ist nicht installiert!"});
    return;
  }
  const char* argv[] = {path, file != nullptr ? file : "", nullptr};
  const int handle = KWQSpawnv(2, path, argv);
  if (handle >= 0) Viewer_Process = handle;
}

int Run_Vortalex_and_Wait(const char* exchange_file, int p1, int p2, int p3, int p4, int n,
                          const char* const* extra) {
  std::vector<std::string> args{exchange_file != nullptr ? exchange_file : ""};
  for (int p : {p1, p2, p3, p4}) args.push_back(std::to_string(p));
  if (n != 0) args.push_back(std::to_string(n));
  for (int i = 0; i < n && extra != nullptr; ++i) args.push_back(extra[i] != nullptr ? extra[i] : "");
  return Launch_And_Wait(Vortalex(), args);
}

int Run_Morbanx_and_Wait(int kind) { return Launch_And_Wait(Morbanx(), {std::to_string(kind)}); }

int Run_Drevlin_and_Wait(const char* argument, const char* second_argument) {
  std::vector<std::string> args{argument != nullptr ? argument : ""};
  if (second_argument != nullptr) args.push_back(second_argument);
  return Launch_And_Wait(Drevlin(), args);
}

int Edit_Plan_with_Drevlin(const char* component_identifier) {
  return Run_Drevlin_and_Wait(component_identifier, nullptr);
}

int Is_Vortalex_Installed() {
  const char* exec = KWQGetEnv("EXEC");
  if (exec == nullptr || exec[0] == '\0') return 0;
  char path[300];
  std::snprintf(path, sizeof path, "%s\\Vortalex.exe", exec);
  // The stand-in tools carry no ".exe", as the launch allows.
  return Program_Exists(path) ? 1 : 0;
}
