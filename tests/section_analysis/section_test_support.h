// Shared pieces of the section-analysis tests: a section name record and a fixture that
// points DATA at the generated data folder and starts every test with a fresh section build.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "section_model/dwqb_model.h"
#include "section_model/section_builder.h"

// A name record as the section library writes it: the mark, three blanks, the text.
inline Section_Name_Rec Name(const char* text, char mark = ' ') {
  Section_Name_Rec n;
  std::memset(n.text, ' ', sizeof n.text);
  n.text[0] = mark;
  std::memcpy(n.text + 4, text, std::strlen(text));
  return n;
}

class Section_Data_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* o = std::getenv("DATA");
    had_ = o != nullptr;
    if (had_) old_ = o;
    setenv("DATA", JX_DATA_DIR, 1);
    Invalidate_Section_Build_Cache();
  }
  void TearDown() override {
    if (had_) setenv("DATA", old_.c_str(), 1);
    else unsetenv("DATA");
    Invalidate_Section_Build_Cache();
  }

 private:
  std::string old_;
  bool had_ = false;
};
