#include "shell/project_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_params.h"
#include "annex/project_nad_block.h"
#include "annex/sheets/nad_selection.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "list/list_file.h"
#include "list/list_support.h"
#include "platform/kwq_identity.h"
#include "platform/kwq_process.h"
#include "platform/message_box.h"
#include "platform/native_path.h"

int Graphics_Window_Process = -1;
char Graphics_Window_File_Name[288] = "";
char Graphics_Window_Title[256] = "";

namespace {

std::string Suffix(const char* tail) {
  char text[48];
  std::snprintf(text, sizeof text, "_%02d%s", File_Id, tail);
  return text;
}

// Full native name of a component file, or "" when the name is too long.
std::string Component_Path(const std::string& suffix) {
  const char* name = Get_Component_File_Name(suffix.c_str());
  return name ? Native_Path(name) : std::string();
}

bool Path_Exists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

void Show_Read_Failure_Box() {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("Die Daten können nicht gelesen werden!"_cp);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  Draw_Message();
}

// The batch road cannot go on without its input: say so on standard error and take the old
// list away, so that the environment shows no stale list as the result of this run.
int Fail_Batch_Read(const std::string& input) {
  std::fprintf(stderr, "%s\n",
               Cp850_To_Utf8(std::string("jxec3: Lesefehler: Die Eingabedatei ") + input +
                             " kann nicht gelesen werden; keine Liste erstellt."_cp)
                   .c_str());
  Remove_Component_File(List_File_Name);
  return 2;
}

void Read_NAD_Block(FILE* file) {
  if (Read_Project_Legacy_NAD(file))
    Select_NAD_By_Name(Get_Project_Legacy_NAD_Name());
  else
    Warn_If_NAD_Replaced(Read_Project_NAD_Name(file), Get_Requested_NAD_Name());
}

}  // namespace

int Read_Project_File() {
  Variant_Import_Flag = 0;
  const std::string input = Component_Path(Project_File_Name);
  FILE* file = input.empty() ? nullptr : Open_Regular_File_For_Reading(input.c_str());
  if (file == nullptr) {
    // An input file that is there but cannot be opened, or is no regular file (a FIFO would
    // block the run), is not a new position.
    if (Path_Exists(input)) {
      if (Refresh_Mode) return Fail_Batch_Read(input);
      Show_Read_Failure_Box();
      Reset_Joint_Record(&Joint_Master);
      return 0;
    }
    // No input file yet: the standard joint of a new position.
    Reset_Joint_Record(&Joint_Master);
    return 0;
  }
  int result = Read_Joint_File(file, &Joint_Master);
  // A negative version marks a position without a stored joint; the batch road, which must
  // verify what the file holds, takes it as a file it cannot read.
  if (result == 2 && Refresh_Mode) result = 1;
  if (result != 2) {
    const std::string info = Suffix(".EXP");
    if (Test_Component_File_Exists(info.c_str())) {
      const std::string backup = Suffix("_TMP.EXP");
      Copy_Text_File(Component_Path(info).c_str(), Component_Path(backup).c_str());
    }
    if (result != 0) {
      if (Refresh_Mode) {
        std::fclose(file);
        return Fail_Batch_Read(input);
      }
      Show_Read_Failure_Box();
      Reset_Joint_Record(&Joint_Master);
    }
  }
  Read_NAD_Block(file);
  std::fclose(file);
  return 0;
}

void Restore_Force_Import_Info() {
  const std::string info = Suffix(".EXP");
  const std::string backup = Suffix("_TMP.EXP");
  Remove_Component_File(info.c_str());
  if (Test_Component_File_Exists(backup.c_str())) Rename_Component_File(backup.c_str(), info.c_str());
}

void Delete_Temp_Files() {
  Remove_Component_File(Suffix("_TMP.EXP").c_str());
  Remove_Component_File(Suffix(".tmp").c_str());
}

void Update_Graphics_Window() {
  const int application = CurOb_Application_Number() & 0xFFFF;
  const std::string suffix = Suffix(".tmp");
  const char* name = Get_Component_File_Name(suffix.c_str());
  if (name == nullptr) return;
  std::snprintf(Graphics_Window_File_Name, sizeof Graphics_Window_File_Name, "%s", name);
  FILE* file = Open_Component_File(suffix.c_str(), "w");
  if (file == nullptr) return;
  if (Joint_Master.separate_graphics_window)
    Write_Joint_File(file, &Joint_Master);
  else
    std::fprintf(file, " 9999\n");
  std::fclose(file);
  std::snprintf(Graphics_Window_Title, sizeof Graphics_Window_Title, "Position %s: %s", Position_Number,
                Position_Title);
  for (char* p = Graphics_Window_Title; *p != '\0'; ++p)
    if (*p == ' ') *p = '~';
  Show_Graphics_Window_Process(Graphics_Window_File_Name, Graphics_Window_Title, application);
}

void Show_Graphics_Window_Process(const char* file_name, const char* title, int application) {
  if (Graphics_Window_Process >= 0) {
    int state = 0;
    if (CheckKWQProcess(Graphics_Window_Process, &state) != 1) {
      ShowKWQProcessWindow(Graphics_Window_Process, 4);
      return;
    }
  }
  char program[600];
  std::snprintf(program, sizeof program, "%s\\plax_%-d.exe", CurOb_Programpath(), application);
  const char* argv[] = {program, file_name, title, nullptr};
  Graphics_Window_Process = KWQSpawnv(2, program, argv);
}

int Save_Project_File() {
  const std::string path = Component_Path(Project_File_Name);
  if (path.empty()) return 1;
  std::string pattern = path + ".XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return 1;
  fchmod(fd, 0644);
  FILE* file = fdopen(fd, "w");
  if (file == nullptr) {
    close(fd);
    std::remove(pattern.c_str());
    return 1;
  }
  int failed = Write_Joint_File(file, &Joint_Master);
  failed |= Write_Project_NAD_Name(file, 0);
  failed |= std::fflush(file) != 0 || std::ferror(file);
  failed |= std::fclose(file) != 0;
  if (failed || std::rename(pattern.c_str(), path.c_str()) != 0) {
    std::remove(pattern.c_str());
    return 1;
  }
  return 0;
}
