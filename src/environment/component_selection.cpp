#include "environment/component_selection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "environment/guillemet_text.h"
#include "foundation/component_files.h"
#include "environment/tool_launch.h"
#include "foundation/code_page.h"
#include "platform/kwq_environment.h"
#include "platform/message_box.h"
#include "platform/kwq_process.h"
#include "platform/native_path.h"
#include "platform/window_events.h"

namespace {

Component_Selection_Rec Selection;

void Refuse(const char* line, int show) {
  if (!show) return;
  Init_Message();
  Fill_Message(line);
  Draw_Message();
}

}  // namespace

Component_Selection_Rec* Select_Component_with_Morbanx(int kind) {
  if (Run_Morbanx_and_Wait(kind) == 0) return nullptr;
  const char* temp = KWQGetEnv("TEMP");
  if (temp == nullptr || temp[0] == '\0') return nullptr;
  char path[300];
  std::snprintf(path, sizeof path, "%s\\Morbanx.tmp", temp);
  const std::string native = Native_Path(path);
  FILE* f = Open_Regular_File_For_Reading(native.c_str());
  if (f == nullptr) return nullptr;
  Selection.in_archive = 0;
  Selection.archive_path[0] = '\0';
  if (std::fscanf(f, "%d%d", &Selection.first_number, &Selection.second_number) != 2) {
    // Read without a test of the result: what is missing keeps its value.
  }
  char* texts[6] = {Selection.name,          Selection.second_text, Selection.last_action,
                    Selection.exchange_base, Selection.fifth_text,  Selection.sixth_text};
  const int sizes[6] = {40, 40, 40, 260, 40, 40};
  for (int i = 0; i < 6; ++i) {
    char text[256];
    if (Read_Guillemet_String(f, text, sizeof text) >= 0) std::snprintf(texts[i], sizes[i], "%s", text);
  }
  int in_archive = 0;
  if (std::fscanf(f, "%d", &in_archive) == 1) {
    Selection.in_archive = in_archive;
    if (in_archive != 0) {
      char text[256];
      if (Read_Guillemet_String(f, text, sizeof text) >= 0)
        std::snprintf(Selection.archive_path, sizeof Selection.archive_path, "%s", text);
    }
  }
  std::fclose(f);
  std::remove(native.c_str());
  return &Selection;
}

int Extract_From_Archive(const char* archive, const char* member, const char* target_folder) {
  if (archive == nullptr || access(Native_Path(archive).c_str(), R_OK) != 0) return 1;
  if (target_folder == nullptr || access(Native_Path(target_folder).c_str(), W_OK) != 0) return 2;
  const char* exec = std::getenv("EXEC");
  if (exec == nullptr || exec[0] == '\0') return 3;
  const char* temp = std::getenv("TEMP");
  if (temp == nullptr || temp[0] == '\0') return 4;
  const int cursor = Get_Mouse_Cursor();
  setMouseCursor(6);
  char program[300], output[300];
  std::snprintf(program, sizeof program, "%s\\7za", exec);
  std::snprintf(output, sizeof output, "%s\\7zprot.txt", temp);
  // Archive, member and folder are separate arguments: no shell sees them.
  const std::string out_switch = std::string("-o") + target_folder;
  const char* argv[] = {program, "e", archive, member != nullptr ? member : "", out_switch.c_str(), "-y", nullptr};
  const int status = KWQSpawnv_To_File(program, argv, output);
  setMouseCursor(cursor);
  return status == 0 ? 0 : 5;
}

int Check_File_Name(const char* name, int show) {
  if (name == nullptr) return 1;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    Refuse("Eine Datei darf weder '.' noch '..' heißen!"_cp, show);
    return 0;
  }
  for (const char* p = name; *p != '\0'; ++p)
    if (std::strchr("\\/:*?\"<>|", *p) != nullptr) {
      Refuse("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp, show);
      return 0;
    }
  return 1;
}

const char* Replace_Apostrophes_Static(const char* text) {
  static char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%s", text != nullptr ? text : "");
  for (char* p = buffer; *p != '\0'; ++p)
    if (*p == '\'') *p = static_cast<char>(0xB4);
  return buffer;
}
