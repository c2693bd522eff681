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

// An annex for the time of one test: the German one of the examples' lists (γM1 1.10) or the
// recommended factors (γM1 1.0), whatever an earlier verification in the process has read.
template <int Code>
struct Pinned_Annex {
  NAD_EC3_Params_Rec saved = *Get_NAD_EC3_Params();
  Pinned_Annex() { element_test::Use_Annex(Code); }
  ~Pinned_Annex() { *Get_NAD_EC3_Params() = saved; }
  Pinned_Annex(const Pinned_Annex&) = delete;
  Pinned_Annex& operator=(const Pinned_Annex&) = delete;
};
using German_Annex = Pinned_Annex<1>;
using Recommended_Annex = Pinned_Annex<0>;
