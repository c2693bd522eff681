#include "annex/user_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "foundation/atomic_file.h"
#include "platform/kwq_clock.h"
#include "platform/native_path.h"

std::string User_Folder_Lock_Path(const char* dram) {
  if (!dram || !*dram) return {};
  return Native_Path((std::string(dram) + "\\NADS.LCK").c_str());
}

long long User_Folder_Lock_Wait_Ms() {
  const char* text = std::getenv("JX_TEST_LOCK_WAIT_MS");
  if (text && *text) {
    const long long ms = std::atoll(text);
    if (ms >= 0 && ms <= 600000) return ms;
  }
  return 30000;
}

User_Folder_Lock::User_Folder_Lock(const char* dram) {
  const std::string path = User_Folder_Lock_Path(dram);
  if (path.empty()) return;
  // Reading is enough for the lock: a lock file left read-only, or a folder of its name, must
  // not stop the migration for good. O_NONBLOCK: a FIFO there must not hang the start.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    failure_ = "Die Sperre " + path + " des Benutzerordners kann nicht angelegt werden";
    return;
  }
  const long long wait = User_Folder_Lock_Wait_Ms();
  const long long start = Platform_Clock_Ms();
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || Platform_Clock_Ms() - start >= wait) {
      failure_ = errno == EWOULDBLOCK ? "Die Sperre " + path + " des Benutzerordners ist seit " +
                                            std::to_string((wait + 999) / 1000) + " s belegt"
                                      : "Die Sperre " + path + " des Benutzerordners kann nicht gesetzt werden";
      close(fd);
      return;
    }
    KWQSleep(25);
    // The holder is another process in real time, also while a script's clock is virtual.
    usleep(1000);
  }
  fd_ = fd;
}

User_Folder_Lock::~User_Folder_Lock() {
  // Closing the file gives the lock back.
  if (fd_ >= 0) close(fd_);
}

void Remove_Stale_User_Folder_Files(const char* dram) {
  if (!dram || !*dram) return;
  Remove_Stale_Temporary_Files_In(Native_Path((std::string(dram) + "\\NADS").c_str()).c_str());
}
