#include "platform/list_library.h"

#include <map>

#include "platform/window_drawing.h"
#include <string>

namespace {

constexpr unsigned char Markup = 0xCE;

std::map<FILE*, int>& Line_States() {
  static std::map<FILE*, int> states;
  return states;
}

// Ends the current line when the stream is inside one, so that the record is a whole line.
bool Begin_Record(FILE* stream) {
  if (stream == nullptr) return false;
  auto& states = Line_States();
  auto it = states.find(stream);
  if (it != states.end() && it->second == 0) std::fputc('\n', stream);
  return true;
}

void End_Record(FILE* stream) { Line_States()[stream] = 1; }

}  // namespace

void OLI_setYPositionCM(FILE* stream, int mode, double cm) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#SETYPOS %d %.6g\n", mode, cm);
  End_Record(stream);
}

void OLI_reserveSpaceCM(FILE* stream, double cm) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#RESERVE %.6g\n", cm);
  End_Record(stream);
}

void OLI_setMarginsCM(FILE* stream, int mode, double left_cm, double right_cm) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#SETMARGINS %d %.6g %.6g\n", mode, left_cm, right_cm);
  End_Record(stream);
}

void OLI_storeYPosition(FILE* stream, int slot) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#STOREYPOS %d\n", slot);
  End_Record(stream);
}

void OLI_restoreYPosition(FILE* stream, int slot) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#RESTOREYPOS %d\n", slot);
  End_Record(stream);
}

void OLI_setBookmark(FILE* stream, int kind, const char* text) {
  if (!Begin_Record(stream)) return;
  if (text == nullptr) {
    std::fprintf(stream, "#BOOKMARK %d\n", kind);
  } else {
    std::string t = text;
    for (char& c : t)
      if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stream, "#BOOKMARK %d \xAE%s\xAF\n", kind, t.c_str());
  }
  End_Record(stream);
}

void OLI_setFlags(FILE* stream, int flags) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#SETFLAGS %d\n", flags);
  End_Record(stream);
}

void OLI_setLayout(FILE* stream, int layout) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#SETLAYOUT %d\n", layout);
  End_Record(stream);
}

void OLI_setConvertionFlags(FILE* stream, int flags) {
  if (!Begin_Record(stream)) return;
  std::fprintf(stream, "#SETCONVERSION %d\n", flags);
  End_Record(stream);
}

void OLI_Set_Line_Start_State(FILE* stream, int at_line_start) {
  if (stream != nullptr) Line_States()[stream] = at_line_start != 0 ? 1 : 0;
}

int OLI_Get_Line_Start_State(FILE* stream) {
  auto& states = Line_States();
  auto it = states.find(stream);
  return it == states.end() ? 1 : it->second;
}

void OLI_Forget_Stream(FILE* stream) { Line_States().erase(stream); }

int MT_String_Length(const char* text) {
  if (text == nullptr) return 0;
  int n = 0;
  for (const char* p = text; *p != '\0';) {
    if (static_cast<unsigned char>(*p) != Markup) {
      ++n;
      ++p;
      continue;
    }
    ++p;
    if (*p == '\0') break;
    if (*p == '{') {
      while (*p != '\0' && *p != '}' && *p != '\n') ++p;
      if (*p == '}') ++p;
    } else {
      ++p;
    }
  }
  return n;
}

void Draw_TreeViewImage(const TreeView_Image_Rec* image, int cx, int cy, int colour) {
  if (image == nullptr || image->layers == nullptr || image->layer_count <= 0) return;
  const int fg = pxQFgc();
  for (int i = 0; i < image->layer_count; ++i) {
    const TreeView_Layer_Rec& l = image->layers[i];
    if (l.rows == nullptr || l.width <= 0 || l.height <= 0) continue;
    const int c = colour != -1 ? colour : (image->colours != nullptr ? image->colours[i] : 0);
    const int x0 = cx - l.width / 2;
    const int y0 = cy - l.height / 2;
    pxFgc(c);
    for (int r = 0; r < l.height; ++r)
      for (int k = 0; k < l.width; ++k)
        if (l.rows[r * l.bytes_per_row + k / 8] & (0x80 >> (k % 8))) pxRect(x0 + k, y0 + r, x0 + k, y0 + r);
  }
  pxFgc(fg);
}
