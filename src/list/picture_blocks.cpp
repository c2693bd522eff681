#include "list/picture_blocks.h"

#include <cstring>
#include <string>

#include "foundation/component_files.h"
#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_files.h"
#include "platform/kwq_process.h"
#include "platform/native_path.h"

namespace {

constexpr int Open_Quote = 0xAE, Close_Quote = 0xAF;
constexpr const char* Info_Token = "OLI_GRAPHIC_Picture_Info";

int Result_Of(FILE* stream) { return std::ferror(stream) ? -1 : 0; }

int Write_Title_Group(FILE* stream, List_Record_Writer writer, void* data) {
  if (writer != nullptr) return writer(stream, data) == 0 ? -1 : 0;
  std::fputs("0 0 0\n", stream);
  return 0;
}

// The file's bytes as "{" hex "}", 64 bytes a line; -1 when it cannot be read.
int Write_File_Bytes(FILE* stream, const char* path) {
  FILE* in = Open_Regular_File_For_Reading(Native_Path(path).c_str());
  if (in == nullptr) return -1;
  std::fputs("{", stream);
  unsigned char chunk[64];
  std::size_t n = 0;
  int result = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
    for (std::size_t i = 0; i < n; ++i) std::fprintf(stream, "%.2x", chunk[i]);
    if (n == sizeof chunk) std::fputs("\n", stream);
  }
  if (std::ferror(in)) result = -1;
  std::fputs("}\n", stream);
  std::fclose(in);
  return result;
}

}  // namespace

int Write_List_Picture_Header(FILE* stream, const List_Picture_Header_Rec* header) {
  if (stream == nullptr) return -1;
  const List_Picture_Header_Rec defaults;
  const List_Picture_Header_Rec& h = header != nullptr ? *header : defaults;
  std::fputs("\n\n#SHOWGRAFIC\n", stream);
  if (Write_Title_Group(stream, h.title_1, h.writer_data) != 0) return -1;
  if (Write_Title_Group(stream, h.title_2, h.writer_data) != 0) return -1;
  if (h.flags != 0) std::fprintf(stream, "-999 %d ", h.flags);
  std::fprintf(stream, "%d\n", h.mode);
  if (h.flags & 0x10000)
    std::fprintf(stream, "%.6g %.6g %.6g %.6g\n", h.further[0], h.further[1], h.further[2], h.further[3]);
  std::fprintf(stream, "%.6g %.6g %.6g %.6g\n", h.x1, h.x2, h.y1, h.y2);
  if (h.mode == 3) std::fprintf(stream, "%.6g\n", h.mode_value);
  return Result_Of(stream);
}

int Write_List_Picture_Zero(FILE* stream) {
  if (stream == nullptr) return -1;
  std::fputs("0\n\n", stream);
  return Result_Of(stream);
}

int Write_List_File_Record(FILE* stream, double x, double y, const char* path,
                           const List_File_Record_Options* options) {
  if (stream == nullptr || path == nullptr) return -1;
  const List_File_Record_Options defaults;
  const List_File_Record_Options& o = options != nullptr ? *options : defaults;
  std::fprintf(stream, "75 %d %.6g %.6g", o.flags, x, y);
  if (o.flags & 0x30) std::fprintf(stream, " %d", o.resolution);
  if (o.flags & 0x1) std::fprintf(stream, " %.6g %.6g", o.values[0], o.values[1]);
  if (o.flags & 0xE) std::fprintf(stream, " %.6g %.6g", o.values[2], o.values[3]);
  std::fputs(" ", stream);
  const bool embedded = (o.flags & List_File_Embedded) != 0;
  const char* dot = std::strrchr(path, '.');
  const char* name = !embedded ? path : dot != nullptr ? dot : "";
  if (Write_Delimited_String(stream, name, Open_Quote, Close_Quote) != 0) return -1;
  std::fputs("\n", stream);
  if (embedded && Write_File_Bytes(stream, path) != 0) return -1;
  return Result_Of(stream);
}

int Write_Picture_Info(FILE* stream, const Picture_Info_Rec* info) {
  if (stream == nullptr) return 0;
  const Picture_Info_Rec defaults;
  const Picture_Info_Rec& i = info != nullptr ? *info : defaults;
  std::fprintf(stream, "%s\n", Info_Token);
  if (Write_Delimited_String(stream, i.name, Open_Quote, Close_Quote) != 0) return 0;
  std::fprintf(stream, "\n%d %d\n%d\n%.4f %.4f\n", i.width, i.height, i.resolution, i.values[0], i.values[1]);
  return std::ferror(stream) ? 0 : 1;
}

int Read_Picture_Info(FILE* file, Picture_Info_Rec* info) {
  if (info == nullptr) return 0;
  *info = Picture_Info_Rec{};
  if (file == nullptr) return 0;
  char token[100];
  if (std::fscanf(file, " %99s", token) != 1 || std::strcmp(token, Info_Token) != 0) return 0;
  // The name must open with its quote: an empty name «» is a name, a missing one is not.
  int c;
  do c = std::fgetc(file);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
  if (c != Open_Quote) return 0;
  std::ungetc(c, file);
  char name[20];
  if (Read_Delimited_String(file, name, sizeof name, Open_Quote, Close_Quote) < 0) return 0;
  Picture_Info_Rec read;
  std::memcpy(read.name, name, sizeof name);
  read.name[sizeof read.name - 1] = '\0';
  if (std::fscanf(file, " %d%d", &read.width, &read.height) != 2) return 0;
  if (std::fscanf(file, " %d", &read.resolution) != 1) return 0;
  if (std::fscanf(file, " %lf%lf", &read.values[0], &read.values[1]) != 2) return 0;
  *info = read;
  return 1;
}

int Query_Picture_Info(const char* picture_path, Picture_Info_Rec* info) {
  if (info != nullptr) *info = Picture_Info_Rec{};
  if (picture_path == nullptr || info == nullptr) return 0;
  char answer[300];
  if (Make_Temp_File_Name(answer) == nullptr) return 0;
  int result = 0;
  const char* exec = KWQGetEnv("EXEC");
  if (exec != nullptr && *exec != '\0') {
    const std::string program = std::string(exec) + "\\qrastel.exe";
    const char* argv[] = {program.c_str(), picture_path, answer, nullptr};
    // The program's own exit code tells nothing the answer file does not: it is read always.
    if (KWQSpawnv(0, program.c_str(), argv) != -1) {
      // The answer is outside input: only a regular file, read with bounded items.
      if (FILE* in = Open_Regular_File_For_Reading(Native_Path(answer).c_str())) {
        result = Read_Picture_Info(in, info);
        std::fclose(in);
      }
    }
  }
  KWQRemoveFile(answer, 0);
  return result;
}
