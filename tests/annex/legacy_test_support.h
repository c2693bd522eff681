// The parameter blocks of an old annex set as the old definition file and old projects hold
// them: EC2, " EC3 Parameter" and its parts, " EC5 Parameter" and its body, the load factors.
#pragma once

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "annex/legacy_nad_sets.h"
#include "annex_test_support.h"

namespace annex_test {

// " Lastfaktoren 1", 28 pairs and 12 triples.
inline std::string Load_Factors_Text(const Legacy_Load_Factors_Rec& f) {
  std::string text = " Lastfaktoren 1\n";
  char number[48];
  for (const auto& pair : f.pairs) {
    std::snprintf(number, sizeof number, " %.2f %.2f\n", pair[0], pair[1]);
    text += number;
  }
  for (const auto& row : f.psi) {
    std::snprintf(number, sizeof number, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
    text += number;
  }
  return text;
}

// The blocks of a set with the default load factors.
inline std::string Old_Blocks(const NAD_EC2_Params_Rec& ec2, const NAD_EC3_Params_Rec& ec3,
                              const NAD_EC5_Params_Rec& ec5) {
  Legacy_Load_Factors_Rec factors;
  Init_Legacy_Load_Factors(&factors);
  return Written([&](FILE* f) { Write_NAD_EC2_Params(f, &ec2); }) + " EC3 Parameter " + std::to_string(ec3.code) +
         "\n" + Written([&](FILE* f) { Write_NAD_EC3_Params(f, &ec3); }) + " EC5 Parameter\n" +
         Written([&](FILE* f) { Write_NAD_EC5_Params(f, &ec5); }) + Load_Factors_Text(factors);
}

// A hung run: a child process that takes the lock file's lock and waits for ever. Returns once
// the lock is held; the caller kills the child (SIGKILL) and waits for it.
inline pid_t Hold_Lock_In_Child(const std::string& lock) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t holder = fork();
  if (holder == 0) {
    const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0666);
    flock(fd, LOCK_EX);
    (void)!write(ready[1], "x", 1);
    pause();
    _exit(0);
  }
  char byte = 0;
  if (holder > 0 && read(ready[0], &byte, 1) != 1) return -1;
  close(ready[0]);
  close(ready[1]);
  return holder;
}

}  // namespace annex_test
