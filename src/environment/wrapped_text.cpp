#include "environment/wrapped_text.h"

#include <cstring>
#include <string>

#include "environment/text_width.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_items.h"

int Wrap_Width_Limit = 600;

namespace {

int Prefix_Width(const char* text, std::size_t n) {
  const std::string prefix(text, n);
  return Text_Width_Pixels(prefix.c_str());
}

// Calls line (text of the line, empty for an empty line) for every line of the text.
template <class Line>
void Wrap_Lines(const char* text, int limit, Line line_fct) {
  if (text == nullptr) return;
  if (limit < 1) limit = 1;
  const char* p = text;
  while (*p != '\0') {
    if (*p == '\n') {
      line_fct(std::string());
      ++p;
      continue;
    }
    const std::size_t len = std::strcspn(p, "\n");
    std::size_t line = len;
    for (std::size_t n = 0;; ++n) {
      if (Prefix_Width(p, n) <= limit) {
        // The last byte of a line is not measured.
        if (n + 1 >= len) break;
        continue;
      }
      std::size_t i = n;
      while (i > 0 && p[i - 1] != ' ') --i;
      line = i > 0 ? i : n;  // the blank stays at the end of the line
      break;
    }
    line_fct(std::string(p, line));
    p += line;
    if (*p == '\n') ++p;
  }
}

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
  Wrap_Lines(text, Wrap_Width_Limit, [&](const std::string& line) {
    if (line.empty())
      Print_List_Text(stream, " \n");
    else
      Print_List_Text(stream, "%s", (line + "\n").c_str());
  });
}

void Add_Wrapped_View_Text(int area, int x, int width, int* y, const char* text, int font, int colour, int step) {
  if (y == nullptr) return;
  Pop_RFont(font);
  Wrap_Lines(text, width, [&](const std::string& line) {
    if (!line.empty()) Add_View_Text(area, x, *y, line.c_str(), font, colour, 0);
    *y += step;
  });
  Push_RFont();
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
