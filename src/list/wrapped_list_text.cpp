#include "list/wrapped_list_text.h"

#include <cstring>
#include <string>

#include "environment/wrapped_text.h"
#include "list/list_stream.h"
#include "platform/window_drawing.h"
#include "platform/list_library.h"

int Wrap_Width_Limit = 600;

namespace {

bool Printable(const char* text) {
  return text != nullptr && text[0] != '\0' && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

void Paragraph_Flags(FILE* stream) {
  OLI_setFlags(stream, 0x1000000);
  OLI_setFlags(stream, 0x8000000);
  OLI_setFlags(stream, 512);
}

void Wrapped_Paragraph(FILE* stream, const char* text, int width) {
  Wrap_Width_Limit = width;
  Pop_RFont(4096);
  Reset_List_Paragraph_Format();
  Print_Wrapped_Text(stream, text);
  Request_List_Paragraph_Break();
  End_List_Paragraph(stream);
  Push_RFont();
}

}  // namespace

void Print_Wrapped_Text(FILE* stream, const char* text) {
  if (stream == nullptr || text == nullptr || text[0] == '\0') return;
  Wrap_Text_Lines(text, Wrap_Width_Limit, [&](const std::string& line) {
    if (line.empty())
      Print_List_Text(stream, " \n");
    else
      Print_List_Text(stream, "%s", (line + "\n").c_str());
  });
}

void Print_User_Comment(FILE* stream, const char* text) {
  if (stream == nullptr || !Printable(text)) return;
  Paragraph_Flags(stream);
  Wrapped_Paragraph(stream, text, 675);
  OLI_setFlags(stream, 0x2000000);
}

void Print_User_Comment_With_Logo(FILE* stream, const char* text) {
  if (stream == nullptr || !Printable(text)) return;
  Paragraph_Flags(stream);
  OLI_storeYPosition(stream, 1);
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n", stream);
  std::fprintf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  std::fputs("-1\n", stream);
  OLI_pushMargins(stream);
  OLI_setMarginsCM(stream, 1, 1.4, 0);
  OLI_restoreYPosition(stream, 1);
  Wrapped_Paragraph(stream, text, 600);
  OLI_popMargins(stream, 0x100000);
  OLI_setYPositionCM(stream, 4, 0);
  OLI_setFlags(stream, 0x2000000);
}
