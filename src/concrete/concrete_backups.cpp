#include "concrete/concrete_backups.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/tool_messages.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/prop_sheets.h"

namespace {

using Path_Text = char[Backup_Path_Max + 1];

int Backups_Enabled = 1;
Backup_Read_Fct Backup_Reader = nullptr;
Backup_Write_Fct Backup_Writer = nullptr;
Path_Text Backup_Path = "";
Path_Text Clcbak_Path = "";
Path_Text Compare_Path = "";
Path_Text Data_File_Path = "";
Path_Text Second_File_Path = "";

// a + b into the path; an empty path and 1 when the whole would not fit.
int Form_Path(Path_Text& path, const char* a, const char* b) {
  const int n = std::snprintf(path, sizeof path, "%s%s", a != nullptr ? a : "", b != nullptr ? b : "");
  if (n < 0 || n > Backup_Path_Max) {
    path[0] = '\0';
    return 1;
  }
  return 0;
}

int Form_Backup_Paths(Backup_Read_Fct reader, Backup_Write_Fct writer, const char* dir, const char* base) {
  Backup_Reader = reader;
  Backup_Writer = writer;
  const std::string stem = std::string(dir != nullptr ? dir : "") + (base != nullptr ? base : "");
  return Form_Path(Backup_Path, stem.c_str(), ".bak") | Form_Path(Clcbak_Path, stem.c_str(), ".clcbak") |
         Form_Path(Compare_Path, stem.c_str(), ".cmp");
}

FILE* Open_For_Reading(const char* path) {
  if (path == nullptr || path[0] == '\0') return nullptr;
  return Open_Regular_File_For_Reading(Native_Path(path).c_str());
}

struct Writer_Box {
  Backup_Write_Fct write;
};

int Write_Through_Writer(FILE* file, const void* box) { return static_cast<const Writer_Box*>(box)->write(file); }

int Copy_Stream(FILE* file, const void* source) {
  FILE* src = static_cast<FILE*>(const_cast<void*>(source));
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, src)) > 0)
    if (std::fwrite(buf, 1, n, file) != n) return 1;
  return std::ferror(src) ? 1 : 0;
}

void Remove_File(const char* path) {
  if (path[0] != '\0') unlink(Native_Path(path).c_str());
}

// The question after an irregular end; non-zero for yes.
int Ask_For_Recovery() {
  // The question needs an owner sheet.
  Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
  Activate_Prop_Sheet();
  Undefine_Prop_Sheet();
  Init_Message();
  Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
  Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
  Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
  Fill_Message("");
  Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
  Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
  Set_Message_Symbol(3, 1, 0, 0);
  return Answer_is_Yes(1);
}

}  // namespace

int Set_Backup_Files(Backup_Read_Fct reader, Backup_Write_Fct writer, const char* dir, const char* base,
                     const char* data_file, const char* second_file) {
  int failed = Form_Backup_Paths(reader, writer, dir, base);
  if (data_file != nullptr) failed |= Form_Path(Data_File_Path, data_file, nullptr);
  if (second_file != nullptr) failed |= Form_Path(Second_File_Path, second_file, nullptr);
  return failed;
}

int Set_Backup_Files_In_Dir(Backup_Read_Fct reader, Backup_Write_Fct writer, const char* dir, const char* base,
                            const char* data_name, const char* second_name) {
  if (data_name == nullptr || second_name == nullptr) return 1;
  int failed = Form_Backup_Paths(reader, writer, dir, base);
  failed |= Form_Path(Data_File_Path, dir, data_name);
  failed |= Form_Path(Second_File_Path, dir, second_name);
  return failed;
}

void Disable_Backups() { Backups_Enabled = 0; }

void Reset_Backups() {
  Backups_Enabled = 1;
  Backup_Reader = nullptr;
  Backup_Writer = nullptr;
  for (char* p : {Backup_Path, Clcbak_Path, Compare_Path, Data_File_Path, Second_File_Path}) p[0] = '\0';
}

const char* Get_Backup_Path() { return Backup_Path; }
const char* Get_Clcbak_Path() { return Clcbak_Path; }
const char* Get_Compare_Path() { return Compare_Path; }
const char* Get_Data_File_Path() { return Data_File_Path; }
const char* Get_Second_File_Path() { return Second_File_Path; }

int File_Exists(const char* path) {
  if (path == nullptr || path[0] == '\0') return 0;
  struct stat st;
  return stat(Native_Path(path).c_str(), &st) == 0 ? 1 : 0;
}

int Backup_Exists() { return File_Exists(Backup_Path); }

int Write_Data_To_File(const char* path) {
  if (Backup_Writer == nullptr || !Backups_Enabled || path == nullptr || path[0] == '\0') return 1;
  const Writer_Box box{Backup_Writer};
  return Write_File_Atomically(Native_Path(path).c_str(), Write_Through_Writer, &box);
}

int Write_Backup() { return Write_Data_To_File(Backup_Path); }

int Write_Clcbak() { return Write_Data_To_File(Clcbak_Path); }

FILE* Open_Backup_For_Reading() { return Backups_Enabled ? Open_For_Reading(Backup_Path) : nullptr; }

int Read_Data_From_File(Backup_Read_Fct fn, const char* path) {
  if (fn == nullptr) return 1;
  FILE* file = Open_For_Reading(path);
  if (file == nullptr) return 1;
  const int result = fn(file);
  std::fclose(file);
  return result;
}

int Read_Backup(Backup_Read_Fct fn) { return Read_Data_From_File(fn, Backup_Path); }

int Read_Clcbak(Backup_Read_Fct fn) { return Read_Data_From_File(fn, Clcbak_Path); }

int Compare_Files(const char* path1, const char* path2) {
  if (!Backups_Enabled) return 1;
  FILE* a = Open_For_Reading(path1);
  FILE* b = Open_For_Reading(path2);
  int result = 1;
  if (a != nullptr && b != nullptr) {
    char ba[4096], bb[4096];
    for (;;) {
      const std::size_t na = std::fread(ba, 1, sizeof ba, a);
      const std::size_t nb = std::fread(bb, 1, sizeof bb, b);
      if (na != nb || std::memcmp(ba, bb, na) != 0) break;
      if (na == 0) {
        result = std::ferror(a) || std::ferror(b) ? 1 : 0;
        break;
      }
    }
  }
  if (a != nullptr) std::fclose(a);
  if (b != nullptr) std::fclose(b);
  return result;
}

int Data_Differs_From_File(const char* path) {
  if (Write_Data_To_File(Compare_Path) != 0) return 1;
  return Compare_Files(path, Compare_Path);
}

int Data_Differs_From_Backup() { return Data_Differs_From_File(Backup_Path); }

int Data_Differs_From_Data_File() { return Data_Differs_From_File(Data_File_Path); }

int Data_Differs_From_Clcbak() {
  if (Second_File_Path[0] != '\0' && !File_Exists(Second_File_Path)) return 1;
  return Data_Differs_From_File(Clcbak_Path);
}

int Remove_Backup() {
  if (Backups_Enabled) Remove_File(Backup_Path);
  return 0;
}

int Remove_Clcbak() {
  if (Backups_Enabled) Remove_File(Clcbak_Path);
  return 0;
}

int Remove_All_Backups() {
  if (Backups_Enabled) {
    Remove_File(Backup_Path);
    Remove_File(Clcbak_Path);
    Remove_File(Compare_Path);
  }
  return 0;
}

int Offer_Backup_Recovery() {
  if (!Backup_Exists()) return 0;
  const bool same = Backups_Enabled && Backup_Writer != nullptr && Write_Data_To_File(Compare_Path) == 0 &&
                    Compare_Files(Backup_Path, Compare_Path) == 0;
  if (!same && Ask_For_Recovery()) {
    FILE* file = Open_Backup_For_Reading();
    const int read = file != nullptr && Backup_Reader != nullptr ? Backup_Reader(file) : 1;
    if (file != nullptr) std::fclose(file);
    if (read != 0) {
      Show_Tool_Error("%s", "Datensatz der temporären Sicherung nicht lesbar"_cp);
      // The backup stays for another try; only the scratch file goes.
      if (Backups_Enabled) Remove_File(Compare_Path);
      return 1;
    }
  }
  Remove_All_Backups();
  return 0;
}

int Copy_File(const char* dst, const char* src) {
  if (dst == nullptr || dst[0] == '\0') return 1;
  FILE* in = Open_For_Reading(src);
  if (in == nullptr) return 1;
  const int result = Write_File_Atomically(Native_Path(dst).c_str(), Copy_Stream, in);
  std::fclose(in);
  return result;
}

int Copy_Component_Data_File(const char* dst_suffix, const char* src_suffix) {
  // The name function answers in one buffer: the first name is copied before the second.
  const char* name = Get_Component_File_Name(dst_suffix);
  if (name == nullptr) return 1;
  const std::string dst = name;
  name = Get_Component_File_Name(src_suffix);
  if (name == nullptr) return 1;
  return Copy_File(dst.c_str(), name);
}
