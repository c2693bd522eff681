#include "foundation/component_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/code_page.h"
#include "platform/kwq_files.h"
#include "platform/native_path.h"

namespace {

constexpr std::size_t Max_Path = 260;

char base_path[Max_Path + 1];
char directory[Max_Path + 1];

struct Temp_Slot {
  FILE* file = nullptr;
  char name[Max_Path + 1] = "";
};
Temp_Slot temp_slots[5];

// Base path + suffix, or false when the full name has 261 characters or more.
bool Full_Name(const char* suffix, std::string& out) {
  out = base_path;
  if (suffix != nullptr) out += suffix;
  return out.size() <= Max_Path;
}

// Copies at most size - 1 bytes and terminates.
void Copy_Bounded(char* out, std::size_t size, const char* text, std::size_t length) {
  const std::size_t n = length < size - 1 ? length : size - 1;
  std::memcpy(out, text, n);
  out[n] = '\0';
}

bool Is_Separator(char c) { return c == '\\' || c == '/'; }

// The stream of a descriptor opened without blocking, only when it is a regular file (for
// writing then emptied); the descriptor blocks again for the stream's reads and writes.
FILE* Regular_Stream(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (mode[0] == 'w' && ftruncate(fd, 0) != 0)) {
    close(fd);
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  FILE* file = fdopen(fd, mode);
  if (file == nullptr) close(fd);
  return file;
}

}  // namespace

const char* Set_Component_Base_Path(const char* identifier) {
  std::snprintf(base_path, sizeof base_path, "%s", identifier != nullptr ? identifier : "");
  const char* last_sep = nullptr;
  for (const char* p = base_path; *p != '\0'; ++p)
    if (Is_Separator(*p)) last_sep = p;
  const char* colon = std::strchr(base_path, ':');
  directory[0] = '\0';
  if (last_sep != nullptr) {
    std::snprintf(directory, sizeof directory, "%.*s", static_cast<int>(last_sep - base_path), base_path);
  } else if (colon != nullptr) {
    std::snprintf(directory, sizeof directory, "%.*s", static_cast<int>(colon - base_path + 1), base_path);
  } else {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) Copy_Bounded(directory, sizeof directory, cwd, std::strlen(cwd));
  }
  return base_path;
}

const char* Get_Component_Base_Path() { return base_path; }

const char* Get_Component_Directory() { return directory; }

char* Make_Component_File_Name(char* buf, const char* suffix, int n) {
  if (buf == nullptr) return nullptr;
  if (n <= 0) return nullptr;
  const std::string name = std::string(base_path) + (suffix != nullptr ? suffix : "");
  std::snprintf(buf, static_cast<std::size_t>(n), "%s", name.c_str());
  return name.size() < static_cast<std::size_t>(n) ? buf : nullptr;
}

const char* Get_Component_File_Name(const char* suffix) {
  static char name[Max_Path + 1];
  std::string full;
  if (!Full_Name(suffix, full)) return nullptr;
  Copy_Bounded(name, sizeof name, full.c_str(), full.size());
  return name;
}

FILE* Open_Component_File(const char* suffix, const char* mode) {
  std::string full;
  if (mode == nullptr || !Full_Name(suffix, full)) return nullptr;
  return std::fopen(Native_Path(full.c_str()).c_str(), mode);
}

FILE* Open_Regular_File_For_Reading(const char* path) {
  if (path == nullptr) return nullptr;
  // Without O_NONBLOCK the open itself would wait for a FIFO's writer.
  return Regular_Stream(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC), "r");
}

std::string Unreadable_File_Reason(const char* path) {
  struct stat st {};
  if (path == nullptr || path[0] == '\0' || lstat(path, &st) != 0) return {};
  // A link is read through: what it points to decides.
  if (S_ISLNK(st.st_mode) && stat(path, &st) != 0)
    return " (die Verknüpfung an ihrer Stelle zeigt auf keine Datei)"_cp;
  if (S_ISDIR(st.st_mode)) return " (an ihrer Stelle steht ein Ordner)";
  if (S_ISFIFO(st.st_mode)) return " (an ihrer Stelle steht eine FIFO-Datei)";
  if (!S_ISREG(st.st_mode)) return " (an ihrer Stelle steht keine gewöhnliche Datei)"_cp;
  if (access(path, R_OK) != 0 && (errno == EACCES || errno == EPERM)) return " (keine Leseberechtigung)";
  return {};
}

FILE* Open_Regular_File_For_Writing(const char* path) {
  if (path == nullptr) return nullptr;
  // Without O_NONBLOCK the open would wait for a FIFO's reader; nothing is truncated before the
  // file is known to be a regular one.
  return Regular_Stream(open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666), "w");
}

FILE* Open_Regular_Component_File_For_Writing(const char* suffix) {
  std::string full;
  if (!Full_Name(suffix, full)) return nullptr;
  return Open_Regular_File_For_Writing(Native_Path(full.c_str()).c_str());
}

int Remove_Regular_Component_File(const char* suffix) {
  std::string full;
  if (!Full_Name(suffix, full)) return 0;
  const std::string native = Native_Path(full.c_str());
  struct stat st {};
  if (lstat(native.c_str(), &st) != 0) return 0;
  if (!S_ISREG(st.st_mode)) return 1;
  return unlink(native.c_str()) == 0 ? 0 : 1;
}

int Test_Component_File_Regular(const char* suffix) {
  std::string full;
  if (!Full_Name(suffix, full)) return 0;
  struct stat st {};
  return stat(Native_Path(full.c_str()).c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int Test_Component_File_Exists(const char* suffix) {
  std::string full;
  if (!Full_Name(suffix, full)) return 0;
  return access(Native_Path(full.c_str()).c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Component_File(const char* suffix) {
  std::string full;
  if (!Full_Name(suffix, full)) return 0;
  return std::remove(Native_Path(full.c_str()).c_str()) == 0 ? 0 : 1;
}

int Copy_Component_File(const char* from_suffix, const char* to_suffix, int flag) {
  std::string from, to;
  if (!Full_Name(from_suffix, from) || !Full_Name(to_suffix, to)) return 0;
  return KWQCopyFile(from.c_str(), to.c_str(), flag) != 0 ? 1 : 0;
}

int Rename_Component_File(const char* from_suffix, const char* to_suffix) {
  std::string from, to;
  if (!Full_Name(from_suffix, from) || !Full_Name(to_suffix, to)) return 0;
  return std::rename(Native_Path(from.c_str()).c_str(), Native_Path(to.c_str()).c_str()) == 0 ? 1 : 0;
}

int Remove_Component_Files(const char* pattern) {
  std::string full;
  if (!Full_Name(pattern, full)) return -1;
  const std::string native = Native_Path(full.c_str());
  const std::size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : native.substr(0, slash + 1);
  DOS_Find_Rec rec;
  int count = 0;
  if (DOSFindFirstFile(native.c_str(), &rec) == 0) {
    do {
      std::string path = folder + rec.name;
      if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd) == nullptr) continue;
        path = std::string(cwd) + "/" + path;
      }
      if (path.size() <= Max_Path && std::remove(path.c_str()) == 0) ++count;
    } while (DOSFindNext(&rec) == 0);
  }
  DOSFindClose(&rec);
  return count;
}

char* Make_Temp_File_Name(char* buf) {
  if (buf == nullptr) return nullptr;
  if (KWQ_Make_Temp_File(nullptr, "KWQ", buf, Max_Path + 1) != 0) {
    buf[0] = '\0';
    return nullptr;
  }
  return buf;
}

FILE* Open_Temp_File(const char* mode) {
  if (mode == nullptr) return nullptr;
  for (Temp_Slot& slot : temp_slots) {
    if (slot.file != nullptr) continue;
    if (Make_Temp_File_Name(slot.name) == nullptr) return nullptr;
    slot.file = std::fopen(slot.name, mode);
    if (slot.file == nullptr) {
      std::remove(slot.name);
      slot.name[0] = '\0';
    }
    return slot.file;
  }
  return nullptr;
}

int Close_Temp_File(FILE* file) {
  if (file == nullptr) return 0;
  for (Temp_Slot& slot : temp_slots) {
    if (slot.file != file) continue;
    const int ok = std::fclose(file) == 0 ? 1 : 0;
    std::remove(slot.name);
    slot.file = nullptr;
    slot.name[0] = '\0';
    return ok;
  }
  return 0;
}
