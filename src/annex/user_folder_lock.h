// The lock of the user folder (DRAM): the one-time migration of the old definition file and
// the annex editor's choice of a free file number run under it, one process at a time. The
// lock is the system's advisory lock on the file "NADS.LCK" in the user folder; it is given
// back when the holder ends, also when it is killed.
#pragma once

#include <string>

class User_Folder_Lock {
 public:
  // Waits until the lock of the user folder dram (a built path, "\\" or "/") is free and takes
  // it. Held() is false when the lock file cannot be made (no such folder, no right to write).
  explicit User_Folder_Lock(const char* dram);
  ~User_Folder_Lock();
  User_Folder_Lock(const User_Folder_Lock&) = delete;
  User_Folder_Lock& operator=(const User_Folder_Lock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The native path of the lock file of the user folder dram.
std::string User_Folder_Lock_Path(const char* dram);
