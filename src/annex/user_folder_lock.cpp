#include "annex/user_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/native_path.h"

std::string User_Folder_Lock_Path(const char* dram) {
  if (!dram || !*dram) return {};
  return Native_Path((std::string(dram) + "\\NADS.LCK").c_str());
}

User_Folder_Lock::User_Folder_Lock(const char* dram) {
  const std::string path = User_Folder_Lock_Path(dram);
  if (path.empty()) return;
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) return;
  int locked = -1;
  do {
    locked = flock(fd_, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(fd_);
    fd_ = -1;
  }
}

User_Folder_Lock::~User_Folder_Lock() {
  // Closing the file gives the lock back.
  if (fd_ >= 0) close(fd_);
}
