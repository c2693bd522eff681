// A joint written to and read from the text of its input file, in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "joint/joint_record.h"
#include "joint/project_file.h"

// The joint's input text in the layout of the versions given (the current one by default).
inline std::string Written(const Joint_Rec& joint, int fv = Joint_File_Version, int dv = Joint_Data_Version) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  EXPECT_EQ(Write_Joint_File_Versions(file, &joint, fv, dv), 0);
  std::fclose(file);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Reads the joint from the text as the input file's reader does; its result.
inline int Read_From(const std::string& text, Joint_Rec* joint) {
  std::string copy = text + '\0';
  FILE* file = fmemopen(copy.data(), text.size(), "r");
  const int result = Read_Joint_File(file, joint);
  std::fclose(file);
  return result;
}
