// A bundled example read from its input file, as a run of the program reads it, and the
// German annex of the examples' lists for the time of one test.
#pragma once

#include <cstdio>
#include <string>

#include "annex/nad_params.h"
#include "elements/element_test_support.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"

inline bool Read_Example(const char* name, Joint_Rec* joint) {
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/" + name + "/P1_01.INP";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  Init_New_Joint_Record(joint);
  const int read = Read_Joint_File(f, joint);
  std::fclose(f);
  return read == 0;
}

// The German annex of the examples' lists (γM1 1.10) for the time of one test.
struct German_Annex {
  NAD_EC3_Params_Rec saved = *Get_NAD_EC3_Params();
  German_Annex() { element_test::Use_Annex(1); }
  ~German_Annex() { *Get_NAD_EC3_Params() = saved; }
  German_Annex(const German_Annex&) = delete;
  German_Annex& operator=(const German_Annex&) = delete;
};
