#include "foundation/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names a stop removes. The handler reads only these fixed buffers and the flag, so that it
// neither allocates nor takes a lock; a slot is filled before its flag is raised.
constexpr int Stop_Slot_Count = 48;
struct Stop_Slot {
  std::atomic<int> live{0};
  char path[PATH_MAX];
  char restore_to[PATH_MAX];
};
Stop_Slot Stop_Slots[Stop_Slot_Count];
static_assert(std::atomic<int>::is_always_lock_free, "the stop handler reads the flags");

// One open save: its new file, the stream its writer fills and a second descriptor of the same
// file that holds the file's lock (a run that finds the lock free knows the file is nobody's)
// and flushes it to disk after its writer has closed the stream.
struct Save_Rec {
  bool used = false;
  FILE* stream = nullptr;
  int sync_fd = -1;
  int stop_slot = -1;
  bool closed = false;
  bool failed = false;
  std::string temporary;
  std::string target;
};
std::array<Save_Rec, 32> Saves;

Save_Rec* Save_Of(int handle) {
  if (handle < 0 || handle >= static_cast<int>(Saves.size()) || !Saves[handle].used) return nullptr;
  return &Saves[handle];
}

// The bits a new file takes: those of the file it replaces, else what the umask leaves.
mode_t Mode_For(const char* path) {
  struct stat st {};
  if (lstat(path, &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

const char Temporary_Mark[] = ".~jx";
// The last character of every temporary name: a user's "P1_01.INP.~jx123.backup" is not one.
const char Temporary_End[] = "~";
constexpr int Temporary_Random = 6;

// A name of exactly this service's form "<base>.~jx<pid>.XXXXXX~" (the six characters mkstemp
// fills in): the pid, with the length of the base through base_length; else 0.
long Temporary_Owner(const char* name, std::size_t* base_length) {
  const std::size_t length = std::strlen(name);
  const std::size_t end = sizeof Temporary_End - 1;
  if (length < end + Temporary_Random + 1 || std::strcmp(name + length - end, Temporary_End) != 0) return 0;
  const char* random = name + length - end - Temporary_Random;
  for (int i = 0; i < Temporary_Random; ++i)
    if (!std::isalnum(static_cast<unsigned char>(random[i]))) return 0;
  if (random[-1] != '.') return 0;
  const char* digits_end = random - 1;
  const char* p = digits_end;
  while (p > name && std::isdigit(static_cast<unsigned char>(p[-1]))) --p;
  const std::size_t digits = static_cast<std::size_t>(digits_end - p);
  const std::size_t mark = sizeof Temporary_Mark - 1;
  // The pid as the writer puts it: no leading zero.
  if (digits == 0 || digits > 10 || *p == '0' || static_cast<std::size_t>(p - name) <= mark) return 0;
  if (std::strncmp(p - mark, Temporary_Mark, mark) != 0) return 0;
  long pid = 0;
  for (const char* d = p; d < digits_end; ++d) pid = pid * 10 + (*d - '0');
  if (pid <= 0 || pid > INT_MAX) return 0;
  if (base_length != nullptr) *base_length = static_cast<std::size_t>(p - mark - name);
  return pid;
}

// The saves that failed since Forget_Failed_Saves, in order, with their errno: the run's
// message names them.
std::vector<std::pair<std::string, int>> Failed_Saves;

void Note_Failed(const std::string& target, int error) {
  for (const auto& failed : Failed_Saves)
    if (failed.first == target) return;
  if (Failed_Saves.size() < 16) Failed_Saves.emplace_back(target, error != 0 ? error : EIO);
}

bool Process_Lives(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

void On_Stop_Signal(int signal_number) {
  for (Stop_Slot& slot : Stop_Slots) {
    if (slot.live.load(std::memory_order_acquire) == 0) continue;
    if (slot.restore_to[0] != '\0')
      ::rename(slot.path, slot.restore_to);
    else
      ::unlink(slot.path);
  }
  // The process ends by the signal that stopped it, as it would have without this handler.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal_number);
}

// Stop signals held back while several files are published together.
struct Stop_Signals_Held {
  sigset_t before;
  Stop_Signals_Held() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigprocmask(SIG_BLOCK, &set, &before);
  }
  ~Stop_Signals_Held() { sigprocmask(SIG_SETMASK, &before, nullptr); }
};

void Free_Save(Save_Rec* s) {
  Unregister_Stop_Removal(s->stop_slot);
  if (s->sync_fd >= 0) close(s->sync_fd);
  *s = Save_Rec{};
}

}  // namespace

int Register_Stop_Removal(const char* path, const char* restore_to) {
  if (path == nullptr || path[0] == '\0' || std::strlen(path) >= PATH_MAX) return -1;
  if (restore_to != nullptr && std::strlen(restore_to) >= PATH_MAX) return -1;
  for (int i = 0; i < Stop_Slot_Count; ++i) {
    Stop_Slot& slot = Stop_Slots[i];
    if (slot.live.load(std::memory_order_acquire) != 0) continue;
    std::snprintf(slot.path, sizeof slot.path, "%s", path);
    std::snprintf(slot.restore_to, sizeof slot.restore_to, "%s", restore_to != nullptr ? restore_to : "");
    slot.live.store(1, std::memory_order_release);
    return i;
  }
  return -1;
}

void Unregister_Stop_Removal(int handle) {
  if (handle >= 0 && handle < Stop_Slot_Count) Stop_Slots[handle].live.store(0, std::memory_order_release);
}

void Install_Stop_Signal_Cleanup() {
  // Beyond a file-size limit a write fails (EFBIG) as on a full disk, and the run says so,
  // instead of ending without a word.
  signal(SIGXFSZ, SIG_IGN);
  for (const int signal_number : {SIGTERM, SIGINT}) {
    struct sigaction old {};
    if (sigaction(signal_number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = On_Stop_Signal;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    sigaction(signal_number, &action, nullptr);
  }
}

bool Save_Target_Write_Protected(const char* native) {
  struct stat st {};
  if (native == nullptr || native[0] == '\0' || lstat(native, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // The bits decide, whoever runs the program: a file no one may write is protected also for
  // a user whom the system would let write it.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return access(native, W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

int Begin_Atomic_Save(const char* path, FILE** stream) {
  if (stream != nullptr) *stream = nullptr;
  if (path == nullptr || path[0] == '\0') return -1;
  int handle = -1;
  for (int i = 0; i < static_cast<int>(Saves.size()) && handle < 0; ++i)
    if (!Saves[i].used) handle = i;
  if (handle < 0) {
    Note_Failed(path, EMFILE);
    return -1;
  }
  // Only a file (or a link, which the rename replaces, never writing through it) gives way to
  // the new one: a FIFO, a device, a socket or a folder in the target's place is not the
  // program's file; it stays, and the save fails, named as the others.
  struct stat there {};
  if (lstat(path, &there) == 0 && !S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) {
    Note_Failed(path, S_ISDIR(there.st_mode) ? EISDIR : EEXIST);
    return -1;
  }
  // A file the user has write-protected is not replaced behind its back.
  if (Save_Target_Write_Protected(path)) {
    Note_Failed(path, EACCES);
    return -1;
  }
  const mode_t mode = Mode_For(path);
  std::string temporary =
      std::string(path) + Temporary_Mark + std::to_string(getpid()) + "." + std::string(Temporary_Random, 'X') + Temporary_End;
  const int fd = mkostemps(temporary.data(), sizeof Temporary_End - 1, O_CLOEXEC);
  if (fd < 0) {
    Note_Failed(path, errno);
    return -1;
  }
  Save_Rec& s = Saves[handle];
  s.used = true;
  s.temporary = temporary;
  s.target = path;
  s.stop_slot = Register_Stop_Removal(temporary.c_str(), nullptr);
  // The lock lives as long as the run holds the file: a later run takes the file for stale only
  // when it gets the lock and the run named in the file's name is gone.
  flock(fd, LOCK_EX | LOCK_NB);
  s.sync_fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  FILE* file = s.sync_fd >= 0 && fchmod(fd, mode) == 0 ? fdopen(fd, "w") : nullptr;
  if (file == nullptr) {
    Note_Failed(path, errno);
    close(fd);
    unlink(temporary.c_str());
    Free_Save(&s);
    return -1;
  }
  s.stream = file;
  if (stream != nullptr) *stream = file;
  return handle;
}

FILE* Atomic_Save_Stream(int handle) {
  const Save_Rec* s = Save_Of(handle);
  return s != nullptr ? s->stream : nullptr;
}

int Find_Atomic_Save(const FILE* stream) {
  if (stream == nullptr) return -1;
  for (int i = 0; i < static_cast<int>(Saves.size()); ++i)
    if (Saves[i].used && Saves[i].stream == stream) return i;
  return -1;
}

int Close_Atomic_Save_Stream(int handle) {
  Save_Rec* s = Save_Of(handle);
  if (s == nullptr) return 1;
  if (!s->closed) {
    if (std::fflush(s->stream) != 0 || std::ferror(s->stream) != 0) s->failed = true;
    if (std::fclose(s->stream) != 0) s->failed = true;
    s->stream = nullptr;
    s->closed = true;
    if (!s->failed && fsync(s->sync_fd) != 0) s->failed = true;
    if (s->failed) Note_Failed(s->target, errno);
  }
  return s->failed ? 1 : 0;
}

int Mark_Atomic_Save_Closed(int handle, int closed_ok) {
  Save_Rec* s = Save_Of(handle);
  if (s == nullptr) return 1;
  if (!s->closed) {
    s->stream = nullptr;
    s->closed = true;
    if (!closed_ok || fsync(s->sync_fd) != 0) s->failed = true;
    if (s->failed) Note_Failed(s->target, errno);
  }
  return s->failed ? 1 : 0;
}

void Discard_Atomic_Save(int handle) {
  Save_Rec* s = Save_Of(handle);
  if (s == nullptr) return;
  if (!s->closed && s->stream != nullptr) std::fclose(s->stream);
  unlink(s->temporary.c_str());
  Free_Save(s);
}

int Publish_Atomic_Save(int handle) {
  Save_Rec* s = Save_Of(handle);
  if (s == nullptr) return 1;
  if (Close_Atomic_Save_Stream(handle) != 0) {
    Discard_Atomic_Save(handle);
    return 1;
  }
  if (std::rename(s->temporary.c_str(), s->target.c_str()) != 0) {
    Note_Failed(s->target, errno);
    Discard_Atomic_Save(handle);
    return 1;
  }
  Free_Save(s);
  return 0;
}

int Publish_Atomic_Saves(const int* handles, int count) {
  bool failed = false;
  for (int i = 0; i < count; ++i) failed |= Close_Atomic_Save_Stream(handles[i]) != 0;
  if (failed) {
    for (int i = 0; i < count; ++i) Discard_Atomic_Save(handles[i]);
    return 1;
  }
  // A stop between the renames would leave one file new and the other old; a rename that
  // fails (a folder in that file's place) publishes none of those after it, the last given
  // (the list) among them.
  Stop_Signals_Held held;
  for (int i = 0; i < count; ++i) {
    if (failed)
      Discard_Atomic_Save(handles[i]);
    else
      failed = Publish_Atomic_Save(handles[i]) != 0;
  }
  return failed ? 1 : 0;
}

int Finish_Atomic_Save(int handle) { return Publish_Atomic_Save(handle); }

int Write_File_Atomically(const char* path, int (*write)(FILE* file, const void* data), const void* data) {
  if (path == nullptr || path[0] == '\0' || write == nullptr) return 1;
  FILE* file = nullptr;
  const int handle = Begin_Atomic_Save(path, &file);
  if (handle < 0) return 1;
  if (write(file, data) != 0) {
    Note_Failed(path, errno);
    Discard_Atomic_Save(handle);
    return 1;
  }
  return Finish_Atomic_Save(handle);
}

namespace {

// Removes the names of folder that owned (name, base length) accepts, of runs that are gone and
// hold no lock on them.
template <class Owned>
int Remove_Stale_In(const std::string& folder, Owned owned) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    std::size_t base_length = 0;
    const long pid = Temporary_Owner(entry->d_name, &base_length);
    if (pid == 0 || !owned(entry->d_name, base_length) || pid == getpid() || Process_Lives(pid)) continue;
    const std::string name = folder + "/" + entry->d_name;
    const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(name.c_str()) == 0)
      ++removed;
    close(fd);
  }
  closedir(dir);
  return removed;
}

}  // namespace

int Remove_Stale_Temporary_Files(const char* path) {
  if (path == nullptr || path[0] == '\0') return 0;
  const std::string full = path;
  const std::size_t cut = full.find_last_of('/');
  const std::string folder = cut == std::string::npos ? std::string(".") : full.substr(0, cut == 0 ? 1 : cut);
  const std::string base = cut == std::string::npos ? full : full.substr(cut + 1);
  if (base.empty()) return 0;
  return Remove_Stale_In(folder, [&](const char* name, std::size_t base_length) {
    return base_length == base.size() && std::strncmp(name, base.c_str(), base.size()) == 0;
  });
}

int Remove_Stale_Temporary_Files_In(const char* folder) {
  if (folder == nullptr || folder[0] == '\0') return 0;
  return Remove_Stale_In(folder, [](const char*, std::size_t base_length) { return base_length > 0; });
}

const char* Failed_Save_Target() { return Failed_Saves.empty() ? "" : Failed_Saves.front().first.c_str(); }

int Failed_Save_Error(const char* target) {
  for (const auto& failed : Failed_Saves)
    if (target != nullptr && failed.first == target) return failed.second;
  return 0;
}

void Forget_Failed_Saves() { Failed_Saves.clear(); }
