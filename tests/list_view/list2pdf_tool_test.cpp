// The jxec3-list2pdf tool as a process: many renders at once all end cleanly.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "fixtures/temp_folder.h"

namespace {

// The process used to end now and then with SIGABRT after the PDF was written, when its exit
// handler gave back cairo's and fontconfig's font caches while a font was still held.
TEST(List2PdfTool, ThirtyTwoRendersAtOnceAllEndWithZero) {
  Temp_Folder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string tool = std::string(JX_BINARY_DIR) + "/bin/jxec3-list2pdf";
  const std::string list = std::string(JX_SOURCE_DIR) + "/tests/list_view/fixtures/written_by_formats.OLI";
  constexpr int Renders = 32;
  const std::string command = "cd '" + folder.Path() + "' && for i in $(seq 1 " + std::to_string(Renders) +
                              "); do ( '" + tool + "' '" + list +
                              "' out$i.pdf > out$i.txt 2> err$i.txt; echo $? > rc$i.txt ) & done; wait";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int i = 1; i <= Renders; ++i) {
    const std::string n = std::to_string(i);
    SCOPED_TRACE(n);
    EXPECT_EQ(folder.Read("rc" + n + ".txt"), "0\n") << folder.Read("err" + n + ".txt");
    EXPECT_EQ(folder.Read("out" + n + ".pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(folder.Read("out" + n + ".txt"), "out" + n + ".pdf: 1 page\n");
  }
}

}  // namespace
