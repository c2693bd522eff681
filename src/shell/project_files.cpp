#include "shell/project_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "annex/nad_params.h"
#include "annex/project_nad_block.h"
#include "annex/sheets/nad_selection.h"
#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/library_profile_check.h"
#include "joint/project_file.h"
#include "list/list_file.h"
#include "list/list_support.h"
#include "pages/page_state.h"
#include "platform/kwq_identity.h"
#include "platform/kwq_process.h"
#include "platform/message_box.h"
#include "platform/kwq_environment.h"
#include "platform/native_path.h"
#include "shell/page_flags.h"
#include "shell/print_list.h"

int Graphics_Window_Process = -1;

namespace {
// The stop registration of the graphics-window file, -1 while none is written.
int Graphics_File_Stop = -1;
}  // namespace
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

// A link that points nowhere is there as well: it is no new position.
bool Path_Exists(const std::string& path) {
  struct stat st {};
  return !path.empty() && lstat(path.c_str(), &st) == 0;
}

// The read failure of the input file (the joint is then reset) or of an exchange file (the
// joint stays as it was). kept: the name under which the unreadable input was kept, if any.
// The reason of a refused input as the window says it: a value outside its set is an
// "unzulässiger Wert"; a record not whole or of a newer version says so itself.
std::string Refusal_Line(const std::string& refused) {
  return Joint_File_Refused_A_Value() ? "Unzulässiger Wert: "_cp + refused : refused;
}

void Show_Read_Failure_Box(bool joint_kept = false, const std::string& kept = "", const std::string& refused = "",
                           const std::string& reason = "") {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("Die Daten können nicht gelesen werden!"_cp);
  if (!reason.empty()) {
    const char* input = Get_Component_File_Name(Project_File_Name);
    Fill_Message((std::string("Die Eingabedatei ") + (input != nullptr ? input : Project_File_Name) +
                  " kann nicht gelesen werden" + reason + ".")
                     .c_str());
  }
  if (!refused.empty()) Fill_Message(Refusal_Line(refused).c_str());
  if (joint_kept) {
    Fill_Message("Die bisherigen Daten bleiben erhalten.");
  } else {
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
  }
  if (!kept.empty()) Fill_Message(("Die nicht lesbare Datei bleibt als " + kept + " erhalten.").c_str());
  Draw_Message();
}

// Saving the defaults would write over the input that could not be read: a copy of it is kept
// beside it first ("_NN.INP.bak"). The name shown, or "" when no copy could be made.
void Show_Refused_Value_Box(const std::string& refused) {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("Die Daten können nicht gelesen werden!"_cp);
  Fill_Message(Refusal_Line(refused).c_str());
  Fill_Message("Die Position wird nicht bearbeitet; die Eingabedatei bleibt unverändert."_cp);
  Draw_Message();
}

std::string Keep_Unreadable_Input(const std::string& input) {
  const std::string kept = std::string(Project_File_Name) + ".bak";
  const std::string path = Component_Path(kept);
  if (path.empty() || Copy_Text_File(input.c_str(), path.c_str()) != 0) return "";
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The batch road cannot go on without its input: say so on standard error and take the old
// list away, so that the environment shows no stale list as the result of this run.
int Fail_Batch_Read(const std::string& input, const std::string& refused = "") {
  const std::string why = refused.empty()                 ? Unreadable_File_Reason(input.c_str())
                          : Joint_File_Refused_A_Value() ? " (unzulässiger Wert: "_cp + refused + ")"
                                                         : " (" + refused + ")";
  std::fprintf(stderr, "%s\n",
               Cp850_To_Utf8(std::string("jxec3: Lesefehler: Die Eingabedatei ") + input +
                             " kann nicht gelesen werden" + why + "; keine Liste erstellt."_cp)
                   .c_str());
  Remove_Regular_Component_File(List_File_Name);
  return 2;
}

// The backup of the import information that this session made, and whether making it failed
// (then leaving without saving keeps the import information as it is, for nothing could take its
// place). The batch road makes none: it imports nothing and must not touch an open session's.
bool Import_Backup_Failed = false;
int Import_Backup_Stop = -1;

void Say_Import_Backup_Failed() {
  Init_Message();
  Fill_Message("Die Informationen zum Schnittgrößenimport"_cp);
  Fill_Message("können nicht gesichert werden."_cp);
  Fill_Message("Beim Beenden ohne Speichern werden sie");
  Fill_Message("nicht zurückgesetzt."_cp);
  Draw_Message();
}

void Say_Import_Info_Not_Restored() {
  Init_Message();
  Fill_Message("Die Informationen zum Schnittgrößenimport"_cp);
  Fill_Message("können nicht zurückgesetzt werden."_cp);
  Draw_Message();
}

// The import information as it is at start-up, kept under its backup name (through the save
// service, so that a full disk leaves no cut copy to be restored later); without one, a backup
// that a stopped session left is taken away, so that it is never restored in its place. A stop
// of the session by a signal restores it as leaving without saving does.
void Back_Up_Force_Import_Info() {
  const std::string info = Suffix(".EXP");
  const std::string backup = Suffix("_TMP.EXP");
  Unregister_Stop_Removal(Import_Backup_Stop);
  Import_Backup_Stop = -1;
  Import_Backup_Failed = false;
  const std::string info_path = Component_Path(info);
  const std::string backup_path = Component_Path(backup);
  if (!Test_Component_File_Exists(info.c_str())) {
    Remove_Regular_Component_File(backup.c_str());
    if (!info_path.empty()) Import_Backup_Stop = Register_Stop_Removal(info_path.c_str(), nullptr);
    return;
  }
  if (info_path.empty() || backup_path.empty() || Copy_Text_File(info_path.c_str(), backup_path.c_str()) != 0) {
    Import_Backup_Failed = true;
    Say_Import_Backup_Failed();
    return;
  }
  Import_Backup_Stop = Register_Stop_Removal(backup_path.c_str(), info_path.c_str());
}

// The plot file of that name in the position's folder (native), "" for none.
std::string Plot_Path(const std::string& sketch) {
  const std::size_t slash = sketch.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? sketch : sketch.substr(slash + 1);
  if (name.empty()) return std::string();
  const char* folder = Get_Component_Directory();
  const std::string plot = folder != nullptr && *folder != '\0' ? std::string(folder) + "\\" + name : name;
  return Native_Path(plot.c_str());
}

// One of the position's files that the plan road writes, as it stood before: its copy beside it,
// or none when it was not there; the stop registration puts it back on a signal.
struct Kept_Output {
  bool kept = false, existed = false;
  std::string path, copy;
  int stop = -1;
};
Kept_Output Kept_Outputs[2];

// The record of the kept copies beside the list ("P1_01.OLI.kept.lock"): the input they belong
// to and, per file, whether it was there. The session holds its lock while the copies live, so
// that a later start can tell a live session's copies from a killed one's.
struct Kept_Record {
  int fd = -1;  // the lock; -1 while nothing is kept
  int stop = -1;
  std::string path;
};
Kept_Record Kept_Lock;

constexpr const char* Kept_Tail = ".kept";
constexpr const char* Kept_Lock_Tail = ".kept.lock";
constexpr const char* Kept_Record_Head = "JX-EC3 kept 1";

bool Regular_File(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A regular file under that very name, not a link to one.
bool Own_Regular_File(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Removes path when it is a regular file or a link (never a folder or FIFO in its place).
void Remove_Plain_File(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) unlink(path.c_str());
}

std::string Base_Name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Folder_Of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The input file as the kept copies found it: a save renames a new file over it, so another
// file there (or one where there was none) means a save has overtaken the copies.
std::string Input_Identity() {
  const std::string input = Component_Path(Project_File_Name);
  struct stat st {};
  if (input.empty() || stat(input.c_str(), &st) != 0) return "none";
  char text[128];
  std::snprintf(text, sizeof text, "%llu %llu %lld %lld %ld", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                static_cast<long long>(st.st_mtim.tv_sec), static_cast<long>(st.st_mtim.tv_nsec));
  return text;
}

int Write_Kept_Record(FILE* file, const void* data) {
  return std::fputs(static_cast<const std::string*>(data)->c_str(), file) < 0 ? 1 : 0;
}

// Writes the record and keeps its lock (through the save's own descriptor, which holds the
// lock of the new file from its making): 0 when published and locked.
int Publish_Kept_Record(const std::string& path, const std::string& text) {
  FILE* stream = nullptr;
  const int save = Begin_Atomic_Save(path.c_str(), &stream);
  if (save < 0) return 1;
  const int lock = fcntl(fileno(stream), F_DUPFD_CLOEXEC, 0);
  if (lock < 0 || Write_Kept_Record(stream, &text) != 0 || Publish_Atomic_Save(save) != 0) {
    if (lock >= 0) close(lock);
    Discard_Atomic_Save(save);
    return 1;
  }
  Kept_Lock.fd = lock;
  Kept_Lock.path = path;
  Kept_Lock.stop = Register_Stop_Removal(path.c_str(), nullptr);
  return 0;
}

void Release_Kept_Record() {
  if (Kept_Lock.fd < 0) return;
  Unregister_Stop_Removal(Kept_Lock.stop);
  unlink(Kept_Lock.path.c_str());
  close(Kept_Lock.fd);
  Kept_Lock = Kept_Record{};
}

// The kept copies go (after a save, or once they are back in place). The record goes first:
// copies without it are never put back.
void Drop_Kept_Position_Outputs() {
  Release_Kept_Record();
  for (Kept_Output& k : Kept_Outputs) {
    Unregister_Stop_Removal(k.stop);
    if (k.kept && k.existed) std::remove(k.copy.c_str());
    k = Kept_Output{};
  }
}

void Read_NAD_Block(FILE* file) {
  if (Read_Project_Legacy_NAD(file)) {
    Select_NAD_By_Name(Get_Project_Legacy_NAD_Name());
    // The old project's own factors are not carried over: the user is told what now differs.
    Warn_If_Project_Legacy_NAD_Differs();
  } else
    Warn_If_NAD_Replaced(Read_Project_NAD_Name(file), Get_Requested_NAD_Name());
}

}  // namespace

namespace {

int Read_Project_File_Body() {
  Variant_Import_Flag = 0;
  const std::string input = Component_Path(Project_File_Name);
  FILE* file = input.empty() ? nullptr : Open_Regular_File_For_Reading(input.c_str());
  if (file == nullptr) {
    // An input file that is there but cannot be opened, or is no regular file (a FIFO would
    // block the run), is not a new position.
    if (Path_Exists(input)) {
      if (Refresh_Mode) return Fail_Batch_Read(input);
      Show_Read_Failure_Box(false, "", "", Unreadable_File_Reason(input.c_str()));
      Reset_Joint_Record(&Joint_Master);
      return 0;
    }
    // No input file yet: the standard joint of a new position.
    Reset_Joint_Record(&Joint_Master);
    return 0;
  }
  int result = Read_Own_Joint_File(file, &Joint_Master);
  // A joint of another application is not taken over: the start says which one fits.
  if (result == Joint_File_Other_Application) {
    std::fclose(file);
    return result;
  }
  // A value no page can show is neither shown as some other joint nor saved over the input as
  // the standard one: the window says which and ends before anything is backed up or written.
  if (result == 1 && !Refresh_Mode && Joint_File_Refused_Value()[0] != '\0') {
    std::fclose(file);
    Show_Refused_Value_Box(Joint_File_Refused_Value());
    return Project_File_Refused_Value;
  }
  // A negative version marks a position without a stored joint; the batch road, which must
  // verify what the file holds, takes it as a file it cannot read.
  if (result == 2 && Refresh_Mode) result = 1;
  if (!Refresh_Mode) {
    if (result != 2)
      Back_Up_Force_Import_Info();
    else
      Remove_Regular_Component_File(Suffix("_TMP.EXP").c_str());
  }
  if (result != 2) {
    if (result != 0) {
      const std::string refused = Joint_File_Refused_Value();
      if (Refresh_Mode) {
        std::fclose(file);
        return Fail_Batch_Read(input, refused);
      }
      Show_Read_Failure_Box(false, Keep_Unreadable_Input(input), refused);
      Reset_Joint_Record(&Joint_Master);
    }
  }
  Read_NAD_Block(file);
  std::fclose(file);
  return 0;
}

}  // namespace

int Read_Project_File() {
  // The joint read holds record units, whatever the page held before.
  Forget_Page_Units();
  const int result = Read_Project_File_Body();
  // The pages load a library profile by its name: the window says so at once where the stored
  // dimensions are another profile's (the batch road's list says it in its data check).
  if (result == 0 && !Refresh_Mode) Reload_Renamed_Library_Profiles(&Joint_Master.geometry, nullptr, 1);
  if (result == 0 && !Refresh_Mode) Unpack_Page_Flags(&Joint_Master);
  return result;
}

void Restore_Force_Import_Info() {
  const std::string info = Suffix(".EXP");
  const std::string backup = Suffix("_TMP.EXP");
  Unregister_Stop_Removal(Import_Backup_Stop);
  Import_Backup_Stop = -1;
  // Without a backup of what was there at start-up the import information stays as it is.
  if (Import_Backup_Failed) return;
  // A backup name that holds no regular file (a FIFO, a folder) was never written: the import
  // information stays as it is rather than be replaced by it.
  if (Test_Component_File_Exists(backup.c_str()) && !Test_Component_File_Regular(backup.c_str())) return;
  // The backup takes the information's name in one rename: there is no moment without either.
  if (Test_Component_File_Exists(backup.c_str())) {
    if (Rename_Component_File(backup.c_str(), info.c_str()) == 0) Say_Import_Info_Not_Restored();
    return;
  }
  Remove_Component_File(info.c_str());
}

void Delete_Temp_Files() {
  // The batch road writes neither file: those there belong to a session of the window.
  if (Refresh_Mode) return;
  Unregister_Stop_Removal(Import_Backup_Stop);
  Import_Backup_Stop = -1;
  Import_Backup_Failed = false;
  Unregister_Stop_Removal(Graphics_File_Stop);
  Graphics_File_Stop = -1;
  Drop_Kept_Position_Outputs();
  Remove_Component_File(Suffix("_TMP.EXP").c_str());
  Remove_Component_File(Suffix(".tmp").c_str());
}

int Keep_Position_Outputs() {
  if (Kept_Lock.fd >= 0) return 0;
  const std::string list = Component_Path(List_File_Name);
  if (list.empty()) return 1;
  const std::string paths[2] = {list, Plot_Path(Sketch_File_Name)};
  std::string record = std::string(Kept_Record_Head) + "\ninput " + Input_Identity() + "\n";
  Kept_Output now[2];
  bool failed = false;
  for (int i = 0; i < 2 && !failed; ++i) {
    if (paths[i].empty()) continue;
    Kept_Output& k = now[i];
    k.path = paths[i];
    k.copy = k.path + Kept_Tail;
    // Only a regular file is kept: a folder in the list's place is no list to put back.
    k.existed = Regular_File(k.path);
    failed = k.existed && Copy_Text_File(k.path.c_str(), k.copy.c_str()) != 0;
    k.kept = !failed;
    record += Base_Name(k.path) + (k.existed ? " kept\n" : " none\n");
  }
  // The copies count only once the record names them.
  if (!failed) failed = Publish_Kept_Record(list + Kept_Lock_Tail, record) != 0;
  if (failed) {
    for (const Kept_Output& k : now)
      if (k.kept && k.existed) std::remove(k.copy.c_str());
    return 1;
  }
  for (int i = 0; i < 2; ++i) {
    Kept_Output& k = now[i];
    if (!k.kept) continue;
    k.stop = k.existed ? Register_Stop_Removal(k.copy.c_str(), k.path.c_str())
                       : Register_Stop_Removal(k.path.c_str(), nullptr);
    Kept_Outputs[i] = k;
  }
  return 0;
}

void Put_Back_Position_Outputs() {
  for (Kept_Output& k : Kept_Outputs) {
    if (!k.kept) continue;
    Unregister_Stop_Removal(k.stop);
    // The copy takes the file's name in one rename: there is no moment without either.
    if (k.existed)
      std::rename(k.copy.c_str(), k.path.c_str());
    else
      Remove_Plain_File(k.path);
    k = Kept_Output{};
  }
  Release_Kept_Record();
}

namespace {

std::string Pending_Start_Notice;

// The record's lines: the input's identity and the files with "kept" or "none"; false when it
// is not of this form or names a file outside the folder.
bool Parse_Kept_Record(const std::string& text, std::string* input,
                       std::vector<std::pair<std::string, bool>>* files) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != Kept_Record_Head) return false;
  if (!std::getline(in, line) || line.rfind("input ", 0) != 0) return false;
  *input = line.substr(6);
  while (std::getline(in, line)) {
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string::npos) return false;
    const std::string name = line.substr(0, blank), state = line.substr(blank + 1);
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return false;
    if (state != "kept" && state != "none") return false;
    files->emplace_back(name, state == "kept");
  }
  return !files->empty();
}

}  // namespace

std::string Put_Back_Outputs_Of_Stopped_Session() {
  const std::string list = Component_Path(List_File_Name);
  if (list.empty()) return std::string();
  const std::string record_path = list + Kept_Lock_Tail;
  struct stat st {};
  if (lstat(record_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::string();
  const int fd = open(record_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string();
  // A session that holds the lock is alive: its copies are its own.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return std::string();
  }
  std::string text;
  char buffer[1024];
  ssize_t n = 0;
  while (text.size() < 8192 && (n = read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  std::string input;
  std::vector<std::pair<std::string, bool>> files;
  if (!Parse_Kept_Record(text, &input, &files) || files.front().first != Base_Name(list)) {
    close(fd);
    return std::string();
  }
  const std::string folder = Folder_Of(list);
  // The input that the copies belong to is still there: the position's files are put back.
  // Another input is a later save's, whose list overtook the copies: they only go.
  const bool put_back = input == Input_Identity();
  std::vector<std::string> changed;
  for (const auto& [name, kept] : files) {
    const std::string path = folder + name, copy = path + Kept_Tail;
    if (!put_back) {
      if (kept && Own_Regular_File(copy)) unlink(copy.c_str());
      continue;
    }
    if (kept) {
      if (Own_Regular_File(copy) && std::rename(copy.c_str(), path.c_str()) == 0) changed.push_back(name);
    } else if (lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) {
      if (unlink(path.c_str()) == 0) changed.push_back(name);
    }
  }
  // The record goes last, and only while its name is still this one's.
  struct stat held {};
  if (fstat(fd, &held) == 0 && lstat(record_path.c_str(), &st) == 0 && st.st_dev == held.st_dev &&
      st.st_ino == held.st_ino)
    unlink(record_path.c_str());
  close(fd);
  if (changed.empty()) return std::string();
  std::string named;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    const bool is_list = i == 0 && changed[i] == files.front().first;
    if (i > 0) named += " und ";
    named += (is_list ? "die Druckliste " : "die Zeichnungsdatei ") + changed[i];
  }
  named[0] = 'D';
  return "Eine abgebrochene Sitzung hat ungespeicherte Ausgaben hinterlassen.\n" + named + "\n" +
         (changed.size() > 1 ? "wurden" : "wurde") + " auf den gespeicherten Stand zurückgesetzt."_cp;
}

void Set_Start_Notice(const std::string& notice) { Pending_Start_Notice = notice; }

void Show_Start_Notice() {
  if (Pending_Start_Notice.empty()) return;
  Init_Message();
  std::istringstream lines(Pending_Start_Notice);
  std::string line;
  while (std::getline(lines, line)) Fill_Message(line.c_str());
  Draw_Message();
  Pending_Start_Notice.clear();
}

void Remove_Stale_Temporary_Position_Files() {
  const std::string suffixes[] = {Project_File_Name, std::string(Project_File_Name) + ".bak", List_File_Name,
                                  Preview_List_Suffix(), Suffix(".EXP"), Suffix("_TMP.EXP")};
  for (const std::string& suffix : suffixes) {
    const std::string path = suffix.empty() ? std::string() : Component_Path(suffix);
    if (!path.empty()) Remove_Stale_Temporary_Files(path.c_str());
  }
  // The plot files lie in the position's folder under their own names.
  for (const std::string& sketch : {std::string(Sketch_File_Name), Preview_Sketch_File_Name()}) {
    const std::string plot = Plot_Path(sketch);
    if (!plot.empty()) Remove_Stale_Temporary_Files(plot.c_str());
  }
  // The kept copies and their record are written through the save service too.
  const std::string list = Component_Path(List_File_Name), plot = Plot_Path(Sketch_File_Name);
  for (const std::string& kept : {list.empty() ? list : list + Kept_Tail, list.empty() ? list : list + Kept_Lock_Tail,
                                  plot.empty() ? plot : plot + Kept_Tail})
    if (!kept.empty()) Remove_Stale_Temporary_Files(kept.c_str());
}

void Update_Graphics_Window() {
  const int application = CurOb_Application_Number() & 0xFFFF;
  const std::string suffix = Suffix(".tmp");
  const char* name = Get_Component_File_Name(suffix.c_str());
  if (name == nullptr) return;
  std::snprintf(Graphics_Window_File_Name, sizeof Graphics_Window_File_Name, "%s", name);
  FILE* file = Open_Component_File(suffix.c_str(), "w");
  if (file == nullptr) return;
  // The file lives only as long as the session: a stop by a signal takes it away too.
  if (Graphics_File_Stop < 0) Graphics_File_Stop = Register_Stop_Removal(Native_Path(name).c_str(), nullptr);
  if (Joint_Master.separate_graphics_window) {
    // The graphics window reads the joint as a project file: in record units.
    Pack_Page_Flags(&Joint_Master);
    Write_Joint_File(file, &Joint_Master);
    Unpack_Page_Flags(&Joint_Master);
  } else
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
  // Without the program there is nothing to start: the pages then draw the sketch themselves.
  if (!Graphics_Window_Installed(application)) return;
  const std::string program = Graphics_Window_Program(application);
  const char* argv[] = {program.c_str(), file_name, title, nullptr};
  Graphics_Window_Process = KWQSpawnv(2, program.c_str(), argv);
}

std::string Graphics_Window_Program(int application) {
  char program[600];
  std::snprintf(program, sizeof program, "%s\\plax_%-d.exe", CurOb_Programpath(), application);
  return Native_Path(program);
}

int Graphics_Window_Installed(int application) {
  return KWQ_Program_Installed(Graphics_Window_Program(application).c_str());
}

int Separate_Graphics_Window_Shown() {
  return Joint_Master.separate_graphics_window && Graphics_Window_Installed(CurOb_Application_Number() & 0xFFFF) ? 1
                                                                                                                : 0;
}

namespace {
// The input is written as it reads back: the values the reading evens out (a derived length,
// a switch of the joint's kind) are saved as the next start will hold them, so that a save of
// that unchanged input writes the same bytes again.
int Write_Joint_With_Annex(FILE* file, const void*) {
  Joint_Rec copy{};
  const bool read_back = Read_Back_As_Saved(&copy) == 0;
  int failed = Write_Joint_File(file, read_back ? &copy : &Joint_Master);
  Free_Joint_Record(&copy);
  failed |= Write_Project_NAD_Name(file, 0);
  return failed;
}
}  // namespace

std::string Position_Plot_Path(const std::string& sketch) { return Plot_Path(sketch); }

int Save_Project_File() {
  const std::string path = Component_Path(Project_File_Name);
  if (path.empty()) return 1;
  return Write_File_Atomically(path.c_str(), Write_Joint_With_Annex, nullptr);
}

namespace {

// The exchange file of the variants in the TEMP folder, "" without one.
std::string Exchange_File_Path() {
  const char* temp = KWQGetEnv("TEMP");
  if (temp == nullptr || temp[0] == '\0') return std::string();
  return Native_Path((std::string(temp) + "\\" + Variant_Exchange_File_Name).c_str());
}

// The forces of every combination in the three arrays that the joint type does not have.
void Clear_Foreign_Forces(Joint_Rec* joint) {
  const Joint_Geometry_Rec& g = joint->geometry;
  Load_Set_Rec& set = joint->load_set;
  // Per member b, b2, c1, c2: bit 0 N, bit 1 M, bit 2 V.
  int clear[4] = {0, 0, 0, 0};
  constexpr int All = 7;
  switch (g.kind) {
    case Joint_Kind_Beam_To_Column:
      if (g.side != Joint_Side_Both) {
        clear[g.side == Joint_Side_Right ? 1 : 0] = All;
        if (joint->equilibrium) clear[3] = Variant_UA_UB_Flag ? All : 3;
      }
      break;
    case Joint_Kind_Beam_Splice:
      clear[1] = clear[2] = clear[3] = All;
      break;
    case Joint_Kind_Frame_Corner:
      if (g.sub_kind == 1 || g.sub_kind == 2) {
        clear[2] = clear[3] = All;
        clear[1] = 1;
      } else if (g.sub_kind == 3) {
        clear[1] = clear[2] = clear[3] = All;
      }
      break;
    case Joint_Kind_T_Joint:
      clear[3] = All;
      break;
    default: break;
  }
  Load_Case_Rec* arrays[3] = {set.face_cases, set.node_cases, set.plane_cases};
  for (Load_Case_Rec* cases : arrays) {
    if (cases == nullptr) continue;
    for (int i = 0; i < set.count; ++i)
      for (int member = 0; member < 4; ++member) {
        double* values = Load_Case_Member(&cases[i], member);
        for (int v = 0; v < 3; ++v)
          if (clear[member] & (1 << v)) values[v] = 0.0;
      }
  }
}

bool Import_Accepted(const Joint_Rec* joint, int application) {
  const Joint_Geometry_Rec& g = joint->geometry;
  if (application == 161)
    return g.kind == Joint_Kind_Beam_Splice && g.sides[0].connection_kind == Connection_End_Plate &&
           g.sides[0].n_separation_layers > 0;
  if (application == 165) return Is_Splice_Plate_Joint(&g);
  return true;
}

}  // namespace

void Export_Variant_Data() {
  Pack_Page_Flags(&Joint_Master);
  const std::string path = Exchange_File_Path();
  if (path.empty()) {
    PrintMessage("%s", "Die Daten können nicht exportiert werden!"_cp);
  } else if (Write_File_Atomically(path.c_str(), Write_Joint_With_Annex, nullptr) != 0) {
    PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp);
  } else {
    PrintMessage("%s", "Die Daten wurden erfolgreich exportiert.");
  }
  Unpack_Page_Flags(&Joint_Master);
}

void Import_Variant_Data() {
  Pack_Page_Flags(&Joint_Master);
  const std::string path = Exchange_File_Path();
  FILE* file = path.empty() ? nullptr : Open_Regular_File_For_Reading(path.c_str());
  if (path.empty()) {
    PrintMessage("%s", "Die Daten können nicht importiert werden!"_cp);
  } else if (file == nullptr) {
    PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp);
  } else {
    // The joint as it stands is set aside whole: an import that is refused gives it back, so
    // that "speichern" afterwards never writes the defaults over the position's input. The
    // reader fills a fresh record (it keeps only the graphics-window switch of the old one).
    Joint_Rec kept = Joint_Master;
    Joint_Master = Joint_Rec{};
    Joint_Master.separate_graphics_window = kept.separate_graphics_window;
    Variant_Import_Flag = 1;
    const int result = Read_Joint_File(file, &Joint_Master);
    Variant_Import_Flag = 0;
    bool accepted = false;
    if (result != 0 && result != 2) {
      Show_Read_Failure_Box(true, "", Joint_File_Refused_Value());
    } else {
      Clear_Foreign_Forces(&Joint_Master);
      accepted = Import_Accepted(&Joint_Master, CurOb_Application_Number() & 0xFFFF);
      if (accepted) {
        Joint_Geometry_Rec& g = Joint_Master.geometry;
        Check_Joint_Data(&g, g.kind == Joint_Kind_Frame_Corner ? g.sub_kind : 0, nullptr, 0, 0);
        PrintMessage("%s", "Die Daten wurden erfolgreich importiert.");
      } else {
        Init_Message();
        Fill_Message("Die Daten konnten nicht importiert werden.");
        Fill_Message("Die bisherigen Daten bleiben erhalten.");
        Draw_Message();
      }
    }
    if (accepted) {
      Free_Joint_Record(&kept);
      // The annex comes with the joint; a refused import keeps the annex in force.
      Read_NAD_Block(file);
    } else {
      Free_Joint_Record(&Joint_Master);
      Joint_Master = kept;
    }
    std::fclose(file);
  }
  Unpack_Page_Flags(&Joint_Master);
}
