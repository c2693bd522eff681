#include "shell/program_entry.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "annex/legacy_nad_sets.h"
#include "annex/nad_text_io.h"
#include "annex/user_folder_lock.h"
#include "environment/out_of_memory.h"
#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/environment_io.h"
#include "foundation/memory.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "list/list_support.h"
#include "platform/display_backend.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "shell/interactive_start.h"
#include "shell/print_list.h"
#include "shell/project_files.h"

namespace {

// A decimal argument; a text that is not a number gives 0, as does one outside int.
int Decimal_Argument(const char* text) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

// The fifth argument switches the batch road on when its first blank-delimited word is
// exactly "-refresh".
bool Is_Refresh_Argument(const char* text) {
  while (*text == ' ') ++text;
  const std::size_t word = std::strcspn(text, " ");
  return word == 8 && std::strncmp(text, "-refresh", 8) == 0;
}

void Copy_Field(char* field, std::size_t size, const char* text) {
  std::snprintf(field, size, "%.*s", static_cast<int>(size - 1), text);
}

// A batch run whose list or plot file cannot be written (or not whole) has failed: it says so
// on standard error, naming that file. Neither is published, and the old ones stay as they
// were, as every failed save leaves its old file.
int Fail_Batch_List() {
  std::fprintf(stderr, "%s\n",
               Cp850_To_Utf8("jxec3: Schreibfehler: " + Unwritten_File_Text() + "; keine Liste erstellt.").c_str());
  return 2;
}

// A joint of another application is not verified as one of this application's kinds: the
// run says which application fits; the position's files stay as they are.
int Refuse_Other_Application(int application) {
  std::string line = Other_Application_Text(application);
  for (char& c : line)
    if (c == '\n') c = ' ';
  std::fprintf(stderr, "%s\n", Cp850_To_Utf8("jxec3: " + line).c_str());
  return 2;
}

int Refuse_Unknown_Application(const std::string& given) {
  std::string line = Unknown_Application_Text(given);
  for (char& c : line)
    if (c == '\n') c = ' ';
  std::fprintf(stderr, "%s\n", Cp850_To_Utf8("jxec3: " + line).c_str());
  return 2;
}

// The batch road: read, verify into the list, and the temporary files removed on every exit.
// A stop for want of memory anywhere on it leaves no list that looks like this run's.
int Run_Batch_Road(int application) {
  Set_Out_Of_Memory_Cleanup(Remove_List_And_Temp_Files);
  int code = 1;
  const int read = Read_Project_File();
  if (read == Joint_File_Other_Application) {
    code = Refuse_Other_Application(application);
  } else if (read != 0) {
    code = 2;
  } else if (const std::string stop = NAD_Project_Stop_Text(); !stop.empty()) {
    // The annex the project names cannot be had (another run holds the user folder, or there is
    // no such annex): no list is verified with another one, and no old one is left as current.
    std::fprintf(stderr, "%s\n", Cp850_To_Utf8("jxec3: " + stop + "; keine Liste erstellt.").c_str());
    Remove_Regular_Component_File(List_File_Name);
    code = 2;
  } else {
    const bool unwritten = Build_Print_List() != 0;
    // A part of the work that was given up for want of memory (a model left out, a check
    // skipped) leaves a list that is not the joint's: the run has failed for want of memory.
    if (Allocation_Has_Failed()) Abort_Out_Of_Memory();
    if (unwritten) code = Fail_Batch_List();
  }
  Delete_Temp_Files();
  Set_Out_Of_Memory_Cleanup(nullptr);
  Free_Joint_Record(&Joint_Master);
  return code;
}

// A C++ allocation that fails where no exception may pass (a destructor, a noexcept function)
// ends here: memory that ran out takes the out-of-memory stop; anything else aborts as before.
[[noreturn]] void On_Terminate() {
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      Abort_Out_Of_Memory();
    } catch (...) {
    }
  }
  std::abort();
}

int Run_Program(int argc, char** argv) {
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (argc < 5) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argc > 0 && argv[0] ? argv[0] : "jxec3");
    return 0;
  }
  Copy_Field(Component_Id, sizeof Component_Id, argv[1]);
  (void)Decimal_Argument(argv[2]);  // the icon id is not used further
  // The suffix fields hold "_%02d.INP" with at most 11 characters.
  errno = 0;
  char* end = nullptr;
  const long long file_id = std::strtoll(argv[3], &end, 10);
  File_Id = end == argv[3] ? 0 : static_cast<int>(std::clamp(file_id, -100000LL, 1000000LL));
  if (end != argv[3] && (errno == ERANGE || file_id < -99999 || file_id > 999999)) {
    std::fprintf(stderr, "jxec3: File-Id %s liegt außerhalb von 0 bis 999999\n", argv[3]);
    return 0;
  }
  const int position_id = Decimal_Argument(argv[4]);
  Refresh_Mode = (argc > 5 && Is_Refresh_Argument(argv[5])) ? 1 : 0;

  Set_Component_Base_Path(argv[1]);
  std::snprintf(Project_File_Name, sizeof Project_File_Name, "_%02d.INP", File_Id);
  std::snprintf(List_File_Name, sizeof List_File_Name, "_%02d.OLI", File_Id);
  std::snprintf(Position_Text_File_Name, sizeof Position_Text_File_Name, "_%02d.TXT", File_Id);
  std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "%s%04d.SPF", Component_Id, position_id);

  Read_Position_Title_File(Component_Id);

  const char* exec = std::getenv("EXEC");
  if (exec == nullptr) return 0;
  Copy_Field(Exec_Dir, sizeof Exec_Dir, exec);
  const char* data = std::getenv("DATA");
  if (data == nullptr) return 0;
  Copy_Field(Data_Dir, sizeof Data_Dir, data);

  // A number this program does not know has no joints of its own: nothing is read, verified or
  // touched, and the run names the numbers it knows. The number is taken as the environment
  // gave it, so that no other number passes as one of them.
  // A text that is no whole number is refused as it stands, not taken as the default one.
  const char* not_whole = CurOb_Application_Number_Not_Whole();
  if (const int given = CurOb_Application_Number(); not_whole != nullptr || !Is_Known_Application(given)) {
    const std::string shown = not_whole != nullptr ? "\"" + std::string(not_whole) + "\"" : std::to_string(given);
    if (Refresh_Mode) return Refuse_Unknown_Application(shown);
    Init_Environment_IO();
    Init_RFont();
    return Refuse_Unknown_Application_In_Window(shown);
  }

  // A run stopped by SIGTERM or SIGINT takes its unpublished files away; those of a run of this
  // position, or of the user folder's annexes, that was killed outright go now.
  Install_Stop_Signal_Cleanup();
  Remove_Stale_Temporary_Position_Files();
  Remove_Stale_User_Folder_Files(NAD_Get_Env("DRAM"));
  // A session killed while the plan road or a save had replaced the list and plot file left
  // them as that unsaved joint's: they are put back before anything reads them.
  const std::string notice = Put_Back_Outputs_Of_Stopped_Session();
  if (!notice.empty()) {
    if (Refresh_Mode) {
      std::string line = notice;
      for (char& c : line)
        if (c == '\n') c = ' ';
      std::fprintf(stderr, "%s\n", Cp850_To_Utf8("jxec3: Hinweis: " + line).c_str());
    } else {
      Set_Start_Notice(notice);
    }
  }

  Init_Environment_IO();
  Init_RFont();

  Joint_Master.load_set.face_cases = Joint_Master.load_set.node_cases = Joint_Master.load_set.plane_cases = nullptr;
  Joint_Master.results = nullptr;
  Joint_Master.page_results = nullptr;
  Variant_UA_UB_Flag = 0;
  Variant_UC_Flag = 0;
  if (application == 153 || application == 154)
    Variant_UA_UB_Flag = 1;
  else if (application == 161)
    Variant_UC_Flag = 1;

  if (Refresh_Mode) return Run_Batch_Road(application);
  // Without a display or a script nobody can work in the window: the session then ends at its
  // first poll as leaving without saving does.
  if (Select_Display_Backend(false) == Display_Backend::None) std::fprintf(stderr, "%s\n", Display_Needed_Message());
  const int code = Run_Interactive_Start(application);
  Free_Joint_Record(&Joint_Master);
  return code;
}

}  // namespace

int Run_With_Out_Of_Memory_Stop(int (*body)(int, char**), int argc, char** argv) {
  std::set_terminate(On_Terminate);
  try {
    return body(argc, argv);
  } catch (const std::bad_alloc&) {
    Abort_Out_Of_Memory();
  }
}

int Jx_Main(int argc, char** argv) { return Run_With_Out_Of_Memory_Stop(Run_Program, argc, argv); }
