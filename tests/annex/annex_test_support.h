// Shared helpers of the annex tests: text files in memory, a scratch folder with DATA and DRAM.
#pragma once

#include "fixtures/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "annex/app_registry.h"
#include "annex/nad_params.h"
#include "annex/sheets/nad_selection.h"
#include "platform/prop_sheets.h"
#include "platform/window_screen.h"
#include "sheetkit/view_areas.h"

namespace annex_test {

// A session that ends (a sheet without script events) returns to the test instead of ending
// the process.
inline int Session_Ended_With = -1;
inline void Keep_Process_On_Session_End(int code) { Session_Ended_With = code; }

inline void Fresh_Window_Session() {
  KWQ_Reset_Sheets();
  Reset_View_Area_Slots();
  KWQ_Set_Session_End_Handler(Keep_Process_On_Session_End);
  KWQSetCloseFct(nullptr);
  Session_Ended_With = -1;
  Reset_NAD_Selection_Sheets();
}

// The text a writer puts into a file.
template <class Writer>
std::string Written(Writer writer) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  writer(file);
  std::fclose(file);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// A readable file holding text (closed by the caller).
inline FILE* Text_File(const std::string& text) {
  FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

inline void Write_Text(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh scratch folder with empty DATA and DRAM below it, set in the environment; the annex
// module starts as at program start. Everything is removed again at the end.
class Scratch_Folders {
 public:
  Scratch_Folders() {
    root_ = folder_.Path();
    data_ = root_ / "DATA";
    dram_ = root_ / "DRAM";
    std::filesystem::create_directories(data_ / "NAD");
    std::filesystem::create_directories(dram_ / "NADS");
    setenv("DATA", data_.c_str(), 1);
    setenv("DRAM", dram_.c_str(), 1);
    Reset_NAD_Module();
    Reset_Application_Registry();
    Fresh_Window_Session();
  }
  ~Scratch_Folders() {
    Reset_NAD_Module();
    Reset_Application_Registry();
    unsetenv("DATA");
    unsetenv("DRAM");
  }
  const std::filesystem::path& data() const { return data_; }
  const std::filesystem::path& dram() const { return dram_; }
  const std::filesystem::path& root() const { return root_; }

 private:
  Temp_Folder folder_;
  std::filesystem::path root_, data_, dram_;
};

}  // namespace annex_test
