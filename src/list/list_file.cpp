#include "list/list_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/program_version.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/kwq_identity.h"
#include "platform/list_library.h"
#include "platform/native_path.h"

namespace {

int Application_Number() { return CurOb_Application_Number() & 0xFFFF; }

// Code letters and folder numbers of the variants of this program; the maker's other
// programs in 150 … 181 have none here.
struct Variant_Code_Rec {
  int application;
  char letters[3];
  char folder[3];
};
constexpr Variant_Code_Rec Variant_Codes[] = {
    {153, "UA", "53"}, {154, "UB", "54"}, {161, "UC", "61"}, {165, "UD", "65"}, {166, "UE", "66"},
};

const Variant_Code_Rec* Find_Variant(int application) {
  for (const auto& v : Variant_Codes)
    if (v.application == application) return &v;
  return nullptr;
}

}  // namespace

char* Get_Application_Code_Letters(char out[2]) {
  const Variant_Code_Rec* v = Find_Variant(Application_Number());
  out[0] = v ? v->letters[0] : '?';
  out[1] = v ? v->letters[1] : '?';
  return out;
}

char* Get_Application_Folder_Number(char out[2]) {
  const Variant_Code_Rec* v = Find_Variant(Application_Number());
  out[0] = v ? v->folder[0] : '?';
  out[1] = v ? v->folder[1] : '?';
  return out;
}

namespace {
char List_Buffer[1 << 18];
FILE* List_Buffer_Stream = nullptr;  // the open list that writes through List_Buffer

// A list being written: its save (a new file beside the list's name) and the saves of the files
// that are published with it (the plot file of its drawing).
struct Open_List {
  FILE* stream;
  int save;
  std::vector<int> companions;
  bool companion_failed = false;  // a companion's file could not even be made
};
std::vector<Open_List> Open_Lists;

void Discard_List(const Open_List& list) {
  for (const int companion : list.companions) Discard_Atomic_Save(companion);
  Discard_Atomic_Save(list.save);
}

// A pause inside the writing of every list (milliseconds from JX_TEST_LIST_PAUSE_MS), so that
// a test can stop a run while its new files are still unpublished.
void Pause_For_Test() {
  const char* text = std::getenv("JX_TEST_LIST_PAUSE_MS");
  if (text == nullptr || text[0] == '\0') return;
  const long ms = std::strtol(text, nullptr, 10);
  if (ms > 0 && ms <= 60000) usleep(static_cast<useconds_t>(ms) * 1000);
}
}  // namespace

FILE* Open_List_Target() {
  const char* name = Get_Component_File_Name(List_File_Name);
  if (name == nullptr) return nullptr;
  const std::string target = Native_Path(name);
  // A folder or FIFO in place of the list is not the list: it stays, and the list fails. A
  // link there (to the input, say) is replaced by the list, never written through.
  struct stat st {};
  if (lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return nullptr;
  FILE* stream = nullptr;
  const int save = Begin_Atomic_Save(target.c_str(), &stream);
  if (save < 0) return nullptr;
  // A list closed without Close_List_File left its entry: the same stream address now is
  // this list's, and the old save's stream is gone.
  for (auto list = Open_Lists.begin(); list != Open_Lists.end(); ++list)
    if (list->stream == stream) {
      Mark_Atomic_Save_Closed(list->save, 0);
      Discard_List(*list);
      Open_Lists.erase(list);
      break;
    }
  Open_Lists.push_back({stream, save, {}});
  return stream;
}

void Discard_Open_Lists() {
  for (const Open_List& list : Open_Lists) Discard_List(list);
  Open_Lists.clear();
  List_Buffer_Stream = nullptr;
}

int Publish_With_List(FILE* list, int save) {
  for (Open_List& open : Open_Lists)
    if (open.stream == list && list != nullptr) {
      if (save < 0)
        open.companion_failed = true;
      else
        open.companions.push_back(save);
      return save < 0 ? 1 : 0;
    }
  return save < 0 ? 1 : Publish_Atomic_Save(save);
}

FILE* Open_List_File(const char* position_number, const char* title, int no_page_break,
                     double reserved_space, int numbering_off) {
  FILE* stream = Open_List_Target();
  if (stream == nullptr) return nullptr;
  // A run of thousands of combinations writes hundreds of megabytes: the list's own large
  // buffer keeps it to four write calls per megabyte. Only one list is open at a time; a second
  // one keeps the stream's own buffer of a few kilobytes.
  if (List_Buffer_Stream == nullptr && std::setvbuf(stream, List_Buffer, _IOFBF, sizeof List_Buffer) == 0)
    List_Buffer_Stream = stream;
  Init_List_Headings(0, 0, numbering_off ? 3 : 1);
  Set_Heading_Bookmark_Depth(6);
  Set_Heading_Outline_Depth(1);
  if (no_page_break == 0) Print_List_Text(stream, "#NEWPAGE\n");
  End_List_Paragraph(stream);
  Reset_List_Paragraph_Format();
  OLI_reserveSpaceCM(stream, static_cast<float>(reserved_space));

  const char* number = position_number ? position_number : "";
  const char* text = title ? title : "";
  std::string entry;
  if (number[0] != '\0') {
    entry = std::string(" POS. ") + number;
    if (text[0] != '\0') entry += std::string(": ") + text;
  } else if (text[0] != '\0') {
    entry = std::string(" ") + text;
  }
  Print_To_Stream(stream, "#CONTENTS\n%s\n", entry.c_str());

  char folder_number[2];
  Get_Application_Folder_Number(folder_number);
  char folder[16];
  std::snprintf(folder, sizeof folder, "JX-EC3%c%c", folder_number[0], folder_number[1]);
  const char* version = Read_Program_Version_File(folder);
  if (version == nullptr) return stream;
  std::string line = version;
  if (line.size() < 8) line.resize(8, ' ');
  char letters[2];
  Get_Application_Code_Letters(letters);
  line[6] = letters[0];
  line[7] = letters[1];
  OLI_storeYPosition(stream, 1);
  OLI_setMarginsCM(stream, 1, 13.0f, 0.0f);
  Print_To_Stream(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n"_cp, line.c_str());
  OLI_restoreYPosition(stream, 1);
  OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
  return stream;
}

int Close_List_File(FILE* stream) {
  if (stream == nullptr) return 0;
  End_List_Paragraph(stream);
  OLI_Forget_Stream(stream);
  Pause_For_Test();
  if (stream == List_Buffer_Stream) List_Buffer_Stream = nullptr;
  for (auto list = Open_Lists.begin(); list != Open_Lists.end(); ++list) {
    if (list->stream != stream) continue;
    // Only a list written whole takes the name, and its drawing's plot file with it; a failed
    // one leaves no file of its own.
    std::vector<int> saves = list->companions;
    saves.push_back(list->save);
    const bool companion_failed = list->companion_failed;
    Open_Lists.erase(list);
    // A companion that could not be made fails the list as one that failed in writing does.
    if (companion_failed) {
      for (const int save : saves) Discard_Atomic_Save(save);
      return EOF;
    }
    return Publish_Atomic_Saves(saves.data(), static_cast<int>(saves.size())) != 0 ? EOF : 0;
  }
  bool failed = std::fflush(stream) != 0 || std::ferror(stream) != 0;
  failed |= std::fclose(stream) != 0;
  return failed ? EOF : 0;
}

const char* Get_Path_Folder(const char* path) {
  static char folder[261];
  folder[0] = '\0';
  if (path == nullptr || path[0] == '\0') return folder;
  std::string full = Native_Path(path);
  if (full.empty() || full[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) return folder;
    full = std::string(cwd) + "/" + full;
  }
  const std::size_t cut = full.find_last_of('/');
  full.resize(cut + 1);
  if (full.size() < sizeof folder) std::snprintf(folder, sizeof folder, "%s", full.c_str());
  return folder;
}

namespace {
int Copy_Stream(FILE* out, const void* data) {
  FILE* in = static_cast<FILE*>(const_cast<void*>(data));
  char piece[8192];
  for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, in)) > 0;)
    if (std::fwrite(piece, 1, n, out) != n) return 1;
  return std::ferror(in) != 0 ? 1 : 0;
}
}  // namespace

int Copy_Text_File(const char* source, const char* destination) {
  if (source == nullptr || destination == nullptr) return 1;
  const std::string from = Native_Path(source);
  const std::string to = Native_Path(destination);
  if (access(from.c_str(), F_OK) != 0) return 1;
  // The copy goes only into a regular file: a FIFO or a folder in its place stays as it is.
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return 1;
  FILE* in = Open_Regular_File_For_Reading(from.c_str());
  if (in == nullptr) return 1;
  // The copy replaces the destination whole or not at all: a full disk leaves no cut copy.
  const int result = Write_File_Atomically(to.c_str(), Copy_Stream, in);
  std::fclose(in);
  return result;
}

void Print_Picture_Include(FILE* stream, const char* symbol_name, double width, double height) {
  if (stream == nullptr || symbol_name == nullptr || symbol_name[0] == '\0') return;
  if (width < 1.0 || height < 0.5) return;
  Print_To_Stream(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
  Print_To_Stream(stream, "-1\n");
  Print_To_Stream(stream, "0 %lf 0 %lf\n", width, height);
  Print_To_Stream(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", height, symbol_name);
  Print_To_Stream(stream, "-1\n");
}

void Print_Picture_Include_Captioned(FILE* stream, const char* symbol_name, double width, double height,
                                     const char* caption, double band) {
  if (stream == nullptr || symbol_name == nullptr || symbol_name[0] == '\0') return;
  if (width < 1.0 || height < 0.5) return;
  if (caption == nullptr || caption[0] == '\0' || !(band > 0.0)) {
    Print_Picture_Include(stream, symbol_name, width, height);
    return;
  }
  const double total = height + band;
  Print_To_Stream(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
  Print_To_Stream(stream, "-1\n");
  Print_To_Stream(stream, "0 %lf 0 %lf\n", width, total);
  Print_To_Stream(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", total, symbol_name);
  // The picture's y runs up: the caption hangs from just below the symbol, in the size of the
  // list's body text.
  const double y = band - 0.1;
  Print_To_Stream(stream, " 7 %d\n", 4);
  Print_To_Stream(stream, " 9 %lf %lf %lf %lf %d \xAE%s\xAF\n", width / 2, y, width / 2, y, 226, caption);
  Print_To_Stream(stream, "-1\n");
}

void Print_List_Item_Separated(FILE* stream, int index, int per_line, const char* text) {
  if (stream == nullptr || text == nullptr || text[0] == '\0') return;
  if (per_line <= 0) per_line = 3;
  if (index > 0) Print_List_Text(stream, "%s", index % per_line == 0 ? "\n" : ";  ");
  Print_List_Text(stream, "%s", text);
}

namespace {

void Print_Framed(FILE* stream, const char* format, double value, bool underline) {
  if (underline) Print_To_Stream(stream, "%s", "╬u"_cp);
  Print_To_Stream(stream, format, value);
  if (underline) Print_To_Stream(stream, "%s", "╬r"_cp);
}

void Print_Marked_Value_Cell(FILE* stream, double a, double b, const char* format,
                             const char* unmarked_format, const char* near_zero, bool red_above_one) {
  if (stream == nullptr) return;
  if (a < -1.1) {
    Print_To_Stream(stream, unmarked_format, b);
  } else if (b > 0.0001) {
    const bool red = red_above_one && Tolerated_Utilisation(b) > 1.0;
    Print_To_Stream(stream, " ");
    if (red) Print_To_Stream(stream, "%s", Get_Red_Colour_Tag());
    Print_Framed(stream, format, b, std::fabs(a - b) < 0.0001);
    if (red) Print_To_Stream(stream, "%s", Get_Colour_Reset_Tag());
  } else if (b > -0.0001) {
    Print_To_Stream(stream, "%s", near_zero);
  } else {
    Print_To_Stream(stream, "%s", Get_Red_Colour_Tag());
    Print_To_Stream(stream, "  Fehler%s", Get_Colour_Reset_Tag());
  }
}

}  // namespace

void Print_Utilisation_Cell(FILE* stream, double reference, double value) {
  Print_Marked_Value_Cell(stream, reference, value, "%7.3lf", " %7.3lf", "   ---  ", true);
}

void Print_Ratio_Cell(FILE* stream, double reference, double value) {
  Print_Marked_Value_Cell(stream, reference, value, "%7.2lf", " %7.2lf", "    --- ", false);
}

void Print_Extreme_Value_Cell(FILE* stream, double a, double b, double value) {
  if (stream == nullptr) return;
  Print_To_Stream(stream, " ");
  Print_Framed(stream, "%8.2lf", value, std::fabs(a - value) < 0.001 || std::fabs(b - value) < 0.001);
}

void Print_Extreme_Value_Cell_3(FILE* stream, double a, double b, double value) {
  if (stream == nullptr) return;
  Print_To_Stream(stream, " ");
  Print_Framed(stream, "%8.3lf", value, std::fabs(a - value) < 0.0001 || std::fabs(b - value) < 0.0001);
}

void Print_Value_8_1(FILE* stream, double x) { Print_To_Stream(stream, " %8.1lf", x); }
void Print_Value_7_1(FILE* stream, double x) { Print_To_Stream(stream, " %7.1lf", x); }
void Print_Value_6_1(FILE* stream, double x) { Print_To_Stream(stream, " %6.1lf", x); }
void Print_Value_4_1(FILE* stream, double x) { Print_To_Stream(stream, " %4.1lf", x); }
void Print_Value_9_2(FILE* stream, double x) { Print_To_Stream(stream, " %9.2lf", x); }
