// The lock of the user folder (DRAM): the one-time migration of the old definition file and
// the annex editor's choice of a free file number run under it, one process at a time. The
// lock is the system's advisory lock on the file "NADS.LCK" in the user folder; it is given
// back when the holder ends, also when it is killed.
#pragma once

#include <string>

class User_Folder_Lock {
 public:
  // Waits until the lock of the user folder dram (a built path, "\\" or "/") is free and takes
  // it, for at most User_Folder_Lock_Wait_Ms. An existing lock file is locked through a
  // read-only descriptor (a read-only file or a folder of that name serve as well); a missing
  // one is made. Held() is false when it cannot be made (no such folder, no right to write) or
  // another process holds it beyond the wait; Failure() then says so for the user.
  explicit User_Folder_Lock(const char* dram);
  ~User_Folder_Lock();
  User_Folder_Lock(const User_Folder_Lock&) = delete;
  User_Folder_Lock& operator=(const User_Folder_Lock&) = delete;
  bool Held() const { return fd_ >= 0; }
  // Code page 850: "Die Sperre /u/DRAM/NADS.LCK des Benutzerordners ist seit 30 s belegt", or
  // "... kann nicht angelegt werden"; "" while held.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  std::string failure_;
};

// The native path of the lock file of the user folder dram.
std::string User_Folder_Lock_Path(const char* dram);

// How long a run waits for the lock: 30 s, or JX_TEST_LOCK_WAIT_MS milliseconds when that is
// set (for tests).
long long User_Folder_Lock_Wait_Ms();

// Removes the temporary files of the annex saves in the user folder's "NADS" that a killed run
// left behind (those of live runs stay).
void Remove_Stale_User_Folder_Files(const char* dram);
