#include "annex/nad_file.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "environment/text_services.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "platform/native_path.h"

namespace {

// Sections in the order they are written and read.
enum class Section { EC0, EC2, EC3, EC5, EC6, EC9 };

std::string Built_Path_Native(const char* folder, const char* format_tail, const char* base, int n) {
  char built[1024];
  int written = base ? std::snprintf(built, sizeof built, format_tail, folder, base)
                     : std::snprintf(built, sizeof built, format_tail, folder, n);
  if (written < 0 || written >= static_cast<int>(sizeof built)) return {};
  return Native_Path(built);
}

}  // namespace

void Write_NAD_File(FILE* file, const NAD_Params_Rec* set) {
  if (!file || !set) return;
  std::fprintf(file, "NAD/Version 1\n\n");
  std::fprintf(file, " %d \xAE%s\xAF %d\n", set->kind, set->name, set->code);
  std::fprintf(file, "\n\n#EC0\n");
  Write_NAD_EC0_Params(file, &set->ec0);
  std::fprintf(file, "\n\n#EC2\n");
  Write_NAD_EC2_Params(file, &set->ec2);
  std::fprintf(file, "\n\n#EC3\n");
  Write_NAD_EC3_Params(file, &set->ec3);
  std::fprintf(file, "\n\n#EC5\n");
  Write_NAD_EC5_Params(file, &set->ec5);
  std::fprintf(file, "\n\n#EC6\n");
  Write_NAD_EC6_Params(file, &set->ec6);
  std::fprintf(file, "\n\n#EC9\n");
  Write_NAD_EC9_Params(file, &set->ec9);
}

int Read_NAD_File(FILE* file, NAD_Params_Rec* set) {
  if (!file || !set) return 0;
  std::rewind(file);
  int file_version = 0;
  if (std::fscanf(file, "NAD/Version %d", &file_version) != 1) return 0;
  // The file is read into a copy of what it fills: a file that cannot be read whole leaves the
  // set as it was, so that no value of a broken annex is used.
  NAD_Params_Rec read{};
  read.kind = set->kind;
  read.user_defined = set->user_defined;
  read.code = set->code;
  std::memcpy(read.name, set->name, sizeof read.name);
  read.ec0 = set->ec0;
  read.ec2 = set->ec2;
  read.ec3 = set->ec3;
  read.ec5 = set->ec5;
  read.ec6 = set->ec6;
  read.ec9 = set->ec9;
  bool whole = NAD_Read_Number(file, &read.kind);
  char name[100];
  const int length = NAD_Read_Quoted_String(file, name, sizeof name);
  if (length >= NAD_Name_Size) {
    char text[200];
    std::snprintf(text, sizeof text, "%s%d%s", "Name des nationalen Anhangs zu lang, auf "_cp, NAD_Name_Size - 1,
                  " Zeichen gekürzt"_cp);
    NAD_Warning(text);
  }
  // The name field holds 27 characters; a longer name is cut there.
  const std::size_t kept = std::strlen(name) < sizeof read.name ? std::strlen(name) : sizeof read.name - 1;
  std::memcpy(read.name, name, kept);
  read.name[kept] = '\0';
  whole = whole && NAD_Read_Number(file, &read.code);

  // A section that is there must be read whole; one that is missing keeps the set's values.
  if (whole && Find_Keyword_Line("#EC0", file, nullptr)) whole = Read_NAD_EC0_Params(file, &read.ec0, 1) == 0;
  if (whole && Find_Keyword_Line("#EC2", file, nullptr)) whole = Read_NAD_EC2_Params(file, &read.ec2) >= 0;
  if (whole && Find_Keyword_Line("#EC3", file, nullptr)) whole = Read_NAD_EC3_Params(file, &read.ec3, 1) == 0;
  if (whole && Find_Keyword_Line("#EC5", file, nullptr)) whole = Read_NAD_EC5_Params(file, &read.ec5, 1) == 0;
  if (whole && Find_Keyword_Line("#EC6", file, nullptr)) whole = Read_NAD_EC6_Params(file, &read.ec6) == 0;
  if (whole && Find_Keyword_Line("#EC9", file, nullptr)) whole = Read_NAD_EC9_Params(file, &read.ec9) == 0;
  if (!whole) return 0;
  set->kind = read.kind;
  set->code = read.code;
  std::memcpy(set->name, read.name, sizeof set->name);
  set->ec0 = read.ec0;
  set->ec2 = read.ec2;
  set->ec3 = read.ec3;
  set->ec5 = read.ec5;
  set->ec6 = read.ec6;
  set->ec9 = read.ec9;
  return 1;
}

int Load_NAD_File(int n, const char* base_name, NAD_Params_Rec* set) {
  if (!set) return 0;
  NAD_Forget_Refused_Value();
  std::string path;
  if (n != 0) {
    path = User_NAD_File_Path(n);
  } else {
    const char* data = NAD_Get_Env("DATA");
    if (!data || !base_name) return 0;
    path = Built_Path_Native(data, "%s\\NAD\\%s.NAD", base_name, 0);
  }
  if (path.empty()) return 0;
  // Only a regular file: a FIFO or a device there would block the run or feed it for ever.
  FILE* file = Open_Regular_File_For_Reading(path.c_str());
  if (!file) return 0;
  if (!Read_NAD_File(file, set)) {
    std::fclose(file);
    return 0;
  }
  set->user_defined = n > 0 ? 1 : 0;
  Read_NAD_EC1_Tables(n, set->name, &set->ec1);
  Select_EC1_Table_Variant(&set->ec1, set->code);
  Set_NAD_EC2_Code(&set->ec2, set->code);
  Set_NAD_EC3_Code(&set->ec3, set->code);
  Set_NAD_EC5_Code(&set->ec5, set->code);
  Set_NAD_EC6_Code(&set->ec6, set->code);
  Set_NAD_EC9_Code(&set->ec9, set->code);
  std::fclose(file);
  return 1;
}

std::string User_NAD_File_Path(int n) {
  const char* dram = NAD_Get_Env("DRAM");
  if (!dram || n <= 0) return {};
  return Built_Path_Native(dram, "%s\\NADS\\%d.NAD", nullptr, n);
}

int Save_User_NAD_File(int n, const NAD_Params_Rec* set) {
  const std::string path = User_NAD_File_Path(n);
  if (path.empty()) return 0;
  if (!set) return std::remove(path.c_str()) == 0 ? 1 : 0;
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return 0;
  Write_NAD_File(file, set);
  const bool ok = std::ferror(file) == 0;
  return (std::fclose(file) == 0 && ok) ? 1 : 0;
}

int Spool_To_Section_Line(FILE* file, const char* key, const char* stop_key, int* out) {
  if (!file || !key) return 0;
  const long start = std::ftell(file);
  const std::size_t key_length = std::strlen(key);
  const std::size_t stop_length = stop_key ? std::strlen(stop_key) : 0;
  char line[300];
  while (Read_Line_Without_Newline(line, sizeof line, file)) {
    if (std::strncmp(line, key, key_length) == 0) {
      if (out) {
        int value = 0;
        if (std::sscanf(line + key_length, "%d", &value) == 1) *out = value;
      }
      return 1;
    }
    if (stop_length && std::strncmp(line, stop_key, stop_length) == 0) {
      std::fseek(file, start, SEEK_SET);
      return 2;
    }
  }
  std::clearerr(file);
  std::fseek(file, start, SEEK_SET);
  return 0;
}
