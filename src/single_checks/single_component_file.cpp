#include "single_checks/single_component_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/atomic_file.h"
#include "foundation/component_files.h"

namespace {

int Write_Document(FILE* file, const void* data) {
  return Write_Single_Component_Rec(file, static_cast<const Single_Component_Rec*>(data));
}

// Takes the read document over, releasing what the target owned before.
void Take_Over(Single_Component_Rec* target, Single_Component_Rec* read) {
  Free_Single_Component_Rec(target);
  *target = *read;
  read->print_options.preface = nullptr;
}

}  // namespace

int Save_Single_Component_File(const char* path, const Single_Component_Rec* rec) {
  if (!rec) return 1;
  return Write_File_Atomically(path, Write_Document, rec);
}

int Load_Single_Component_File(const char* path, Single_Component_Rec* rec) {
  if (!path || !rec) return 1;
  Single_Component_Rec read{};
  struct stat info {};
  if (stat(path, &info) != 0 && errno == ENOENT) {
    Set_Single_Component_Standard(&read);
    Take_Over(rec, &read);
    return 0;
  }
  FILE* file = Open_Regular_File_For_Reading(path);
  if (!file) return 1;
  const int failed = Read_Single_Component_Rec(file, &read);
  std::fclose(file);
  if (failed) {
    Free_Single_Component_Rec(&read);
    return 1;
  }
  Take_Over(rec, &read);
  return 0;
}
