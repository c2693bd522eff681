#include "foundation/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int Write_File_Atomically(const char* path, int (*write)(FILE* file, const void* data), const void* data) {
  if (path == nullptr || path[0] == '\0' || write == nullptr) return 1;
  std::string temporary = std::string(path) + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return 1;
  fchmod(fd, 0644);
  FILE* file = fdopen(fd, "w");
  if (file == nullptr) {
    close(fd);
    std::remove(temporary.c_str());
    return 1;
  }
  int failed = write(file, data) != 0 ? 1 : 0;
  if (std::fflush(file) != 0 || std::ferror(file)) failed = 1;
  if (std::fclose(file) != 0) failed = 1;
  if (failed || std::rename(temporary.c_str(), path) != 0) {
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
