// Saving through a temporary file: the target is replaced whole, or kept as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/temp_folder.h"
#include "foundation/atomic_file.h"

namespace {

int Write_Text(FILE* file, const void* data) {
  return std::fputs(static_cast<const char*>(data), file) < 0 ? 1 : 0;
}
int Write_Half_Then_Fail(FILE* file, const void*) {
  std::fputs("half", file);
  return 1;
}

TEST(AtomicFile, ReplacesTheTargetOrLeavesItWhole) {
  Temp_Folder folder;
  folder.Write("doc.txt", "old\n");
  const std::string path = folder.File("doc.txt");
  EXPECT_EQ(Write_File_Atomically(path.c_str(), Write_Half_Then_Fail, nullptr), 1);
  EXPECT_EQ(folder.Read("doc.txt"), "old\n");
  EXPECT_EQ(Write_File_Atomically(path.c_str(), Write_Text, "new\n"), 0);
  EXPECT_EQ(folder.Read("doc.txt"), "new\n");
  // No temporary file stays behind, after a failure or a success.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_EQ(Write_File_Atomically(folder.File("missing/doc.txt").c_str(), Write_Text, "x"), 1);
  EXPECT_EQ(Write_File_Atomically("", Write_Text, "x"), 1);
}

}  // namespace
