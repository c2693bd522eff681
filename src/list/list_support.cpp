#include "list/list_support.h"

#include <cstring>
#include <string>

#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "list/list_file.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/text_lines.h"

char Position_Number[7] = "";
char Position_Title[51] = "";

namespace {

void Set_Field(char* field, std::size_t size, const std::string& text) {
  std::snprintf(field, size, "%.*s", static_cast<int>(size - 1), text.c_str());
}

}  // namespace

int Read_Position_Title_File(const char* component_id) {
  char name[64];
  std::snprintf(name, sizeof name, "%.4s%s", component_id ? component_id : "", Position_Text_File_Name);
  return Read_Position_Title_Text_File(name);
}

int Read_Position_Title_Text_File(const char* path) {
  Position_Number[0] = '\0';
  Position_Title[0] = '\0';
  if (path == nullptr) return 1;
  FILE* file = Open_Regular_File_For_Reading(Native_Path(path).c_str());
  if (file == nullptr) return 1;
  std::string line1, line2, line3;
  int result = 1;
  if (Read_Text_Line(file, line1, 100)) {
    if (Read_Text_Line(file, line2, 10)) {
      Set_Field(Position_Number, sizeof Position_Number, line2);
      if (Read_Text_Line(file, line3, 100)) {
        Set_Field(Position_Title, sizeof Position_Title, line3);
        result = 0;
      }
    } else {
      const std::size_t colon = line1.find(':');
      Set_Field(Position_Number, sizeof Position_Number, line1.substr(0, colon));
      if (colon != std::string::npos) Set_Field(Position_Title, sizeof Position_Title, line1.substr(colon + 1));
      result = 0;
    }
  }
  std::fclose(file);
  return result;
}

int Show_Message_Text(const char* text) {
  Init_Message();
  Fill_Message(text ? text : "");
  return Draw_Message();
}

int Show_Read_Error() {
  Show_Message_Text("Lesefehler !!!");
  return 101;
}

int Show_Write_Error() {
  Show_Message_Text("Schreibfehler !!!");
  return 102;
}

int Show_Data_Error() {
  Show_Message_Text("Datenfehler !!!");
  return 103;
}

FILE* Open_Error_List_File(const char* suffix) {
  FILE* file = Open_Component_File(suffix, "w+");
  if (file != nullptr) std::fprintf(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  return file;
}

int Print_Error_List_Line(FILE* file, int code, const char* text) {
  if (file != nullptr) std::fprintf(file, " %s\n", text ? text : "");
  return code;
}

int Copy_Error_List(FILE* stream, FILE* error_file) {
  if (stream == nullptr || error_file == nullptr) return 1;
  std::rewind(error_file);
  char piece[200];
  while (std::fgets(piece, sizeof piece, error_file) != nullptr) std::fputs(piece, stream);
  std::fprintf(stream, "#END_OF_TEXT\n");
  return 0;
}

int Print_Error_List_Block(FILE* stream, FILE* error_file) {
  if (stream == nullptr) return 1;
  std::fprintf(stream, "%s", " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"_cp);
  std::fprintf(stream, "#END_OF_TEXT\n");
  if (error_file != nullptr) Copy_Error_List(stream, error_file);
  return 0;
}

int Read_Guillemet_Text(FILE* file, char* buffer, int size) {
  if (file == nullptr || buffer == nullptr || size < 2) return 1;
  char format[32];
  std::snprintf(format, sizeof format, " \xAE%%%d[^\xAF]\xAF", size - 1 < 100 ? size - 1 : 100);
  return std::fscanf(file, format, buffer) == 1 ? 0 : 1;
}

int Write_Guillemet_Text(FILE* file, const char* text) {
  if (file == nullptr || text == nullptr) return 1;
  return std::fprintf(file, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}

FILE* Open_List_File_Plain(const char* position_number, const char* title, int no_page_break) {
  // A new file beside the list that Close_List_File puts in its place: a failed write leaves
  // the old list whole, and a link there is replaced, never written through.
  FILE* stream = Open_List_Target();
  if (stream == nullptr) return nullptr;
  if (no_page_break == 0) std::fprintf(stream, "#NEWPAGE\n");
  OLI_setFlags(stream, 896);
  OLI_setLayout(stream, 4115);
  std::fprintf(stream, "#CONTENTS\n");
  std::fprintf(stream, " POS. %s: %s\n", position_number ? position_number : "", title ? title : "");
  return stream;
}

void No_Operation() {}
