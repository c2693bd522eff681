// Golden lists of the components: the whole list of a run, records and all, kept in
// tests/components/golden/ (code page 850). JX_WRITE_GOLDEN=1 writes them anew; a rewrite is
// read line by line before it is committed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fixtures/temp_folder.h"
#include "list/list_stream.h"

namespace component_test {

inline std::string Golden_Path(const std::string& name) {
  return std::string(JX_SOURCE_DIR) + "/tests/components/golden/" + name + ".txt";
}

// The list stream's paragraph state is one per process: a list of a golden case starts from
// a closed paragraph and the default format, whatever the tests before it left.
inline void Start_Golden_List() {
  std::FILE* sink = std::tmpfile();
  if (sink) {
    End_List_Paragraph(sink);
    std::fclose(sink);
  }
  Reset_List_Paragraph_Format();
}

inline void Expect_Golden(const std::string& name, const std::string& text) {
  if (std::getenv("JX_WRITE_GOLDEN")) std::ofstream(Golden_Path(name), std::ios::binary) << text;
  EXPECT_EQ(text, File_Text(Golden_Path(name))) << name;
}

}  // namespace component_test
