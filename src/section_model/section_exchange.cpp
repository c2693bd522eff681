#include "section_model/section_exchange.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>

#include "foundation/atomic_file.h"
#include "foundation/component_files.h"
#include "foundation/environment_io.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"
#include "platform/native_path.h"

namespace {

char Exchange_Name[101] = "XPRT.TMP";
char Conversion_Extension[101] = ".WZT";

// Cursor of the line reads in one record's text.
const char* Cursor = nullptr;
const char* Cursor_End = nullptr;
std::string Cursor_Line;

// A name that would leave the component's folder is refused.
bool Plain_File_Name(const char* name) {
  return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr && std::strchr(name, ':') == nullptr &&
         std::strstr(name, "..") == nullptr;
}

// Folder and the first four characters of the base name of the component.
std::string Component_Prefix() {
  const char* base = Get_Component_Base_Path();
  const char* file = base;
  for (const char* p = base; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') file = p + 1;
  std::string prefix(file, std::min<size_t>(4, std::strlen(file)));
  if (prefix == "." || prefix == "..") prefix.clear();
  std::string folder(base, static_cast<size_t>(file - base));
  return folder + prefix;
}

char* Copy_Path(const std::string& path, char* buf, int size) {
  if (!buf || size <= 0 || static_cast<int>(path.size()) >= size) return nullptr;
  std::memcpy(buf, path.c_str(), path.size() + 1);
  return buf;
}

// Whole file, bounded; false when it cannot be opened or is too large.
bool Read_Whole_File(const char* built, std::string* out, bool* opened) {
  *opened = false;
  std::FILE* f = std::fopen(Native_Path(built).c_str(), "rb");
  if (!f) return false;
  *opened = true;
  out->clear();
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (out->size() + n > static_cast<size_t>(Imported_Section_Max_Text)) {
      std::fclose(f);
      return false;
    }
    out->append(buf, n);
  }
  std::fclose(f);
  return true;
}

// Position of keyword at a line start that follows a line end, or npos.
size_t Find_Line_Keyword(const char* text, size_t length, const char* keyword, size_t from = 0) {
  const size_t k = std::strlen(keyword);
  for (size_t i = from; i + 1 + k <= length; ++i)
    if (text[i] == '\n' && std::memcmp(text + i + 1, keyword, k) == 0) return i + 1;
  return std::string::npos;
}

// The name of the exchange file: «…» of exactly 24 characters after the three ints.
bool Parse_Object_Block(const std::string& text, int* type, char* name) {
  size_t p = text.compare(0, 6, "OBJECT") == 0 ? 0 : Find_Line_Keyword(text.data(), text.size(), "OBJECT");
  if (p == std::string::npos) return false;
  p += 6;
  while (p < text.size() && text[p] != '\n') ++p;  // rest of the keyword line
  const std::string tail = text.substr(p, 400);
  int a, b, c, used = 0;
  if (std::sscanf(tail.c_str(), "%d%d%d%n", &a, &b, &c, &used) != 3) return false;
  size_t q = p + static_cast<size_t>(used);
  while (q < text.size() && (text[q] == ' ' || text[q] == '\t' || text[q] == '\r' || text[q] == '\n')) ++q;
  if (q >= text.size() || text[q] != Quote_Open) return false;
  const size_t close = text.find(Quote_Close, q + 1);
  if (close == std::string::npos || close - q - 1 != 24) return false;
  *type = a;
  std::memcpy(name, text.data() + q + 1, 24);
  name[24] = '\0';
  return true;
}

void Clear_Record(Imported_Section_Rec* record) {
  Set_Imported_Section_Text(record, nullptr, 0);
  record->type = 0;
  record->length = 0;
  std::memset(record->name, 0, sizeof record->name);
}

std::string Exchange_Name_Text(const char* name) {
  const char* text = name;
  if (!text || !*text) text = CurOb_Basicname();
  if (!text || !*text) text = "QImport";
  char field[25];
  std::snprintf(field, sizeof field, "%-24.24s", text);
  for (char& c : field)
    if (c != '\0' && (static_cast<unsigned char>(c) < 0x20 || c == Quote_Open || c == Quote_Close)) c = ' ';
  return field;
}

bool Write_Head(std::FILE* f, const char* name, int object_number, int nodes) {
  const int n = object_number > 0 ? object_number : 1001;
  if (std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, n - 1, n) < 0) return false;
  if (Write_Quoted_String(f, Exchange_Name_Text(name).c_str()) != 0) return false;
  return std::fprintf(f, "\n") >= 0 && std::fprintf(f, "\nNODES %d\n", nodes) >= 0;
}

// Publishes the written exchange file and reads it back.
Imported_Section_Rec* Finish_Exchange(int save) {
  if (Finish_Atomic_Save(save) != 0) return nullptr;
  Imported_Section_Rec* r = New_Imported_Section();
  if (!r) return nullptr;
  Read_Exchange_File(r);
  return r;
}

}  // namespace

const char* Set_Exchange_File_Name(const char* name) {
  if (!name || !Plain_File_Name(name)) return nullptr;
  std::snprintf(Exchange_Name, sizeof Exchange_Name, "%.100s", name);
  return Exchange_Name;
}

const char* Set_Conversion_File_Extension(const char* extension) {
  if (!extension || !Plain_File_Name(extension)) return nullptr;
  std::snprintf(Conversion_Extension, sizeof Conversion_Extension, "%.100s", extension);
  return Conversion_Extension;
}

char* Get_Exchange_File_Path(char* buf, int size) { return Copy_Path(Component_Prefix() + Exchange_Name, buf, size); }

char* Get_Conversion_File_Path(int n, char* buf, int size) {
  std::string path = Component_Prefix();
  if (n >= 0) path += std::to_string(n);
  return Copy_Path(path + Conversion_Extension, buf, size);
}

Imported_Section_Rec* Write_Exchange_File_By_Callbacks(const Exchange_Callback_Source* s) {
  if (!s || s->node_count <= 0 || s->line_count <= 0 || !s->node || !s->line) return nullptr;
  char path[512];
  if (!Get_Exchange_File_Path(path, sizeof path)) return nullptr;
  // Written beside the old file and renamed over it: a failed write keeps the old one.
  std::FILE* f = nullptr;
  const int save = Begin_Atomic_Save(Native_Path(path).c_str(), &f);
  if (save < 0) return nullptr;
  bool ok = Write_Head(f, s->name, s->object_number, s->node_count);
  for (int i = 0; ok && i < s->node_count; ++i) {
    int number;
    double y, z;
    ok = s->node(i, &number, &y, &z, s->user) && std::fprintf(f, "%d %.6lg %.6lg\n", number, y, z) >= 0;
  }
  ok = ok && std::fprintf(f, "\nLINES %d\n", s->line_count) >= 0;
  for (int i = 0; ok && i < s->line_count; ++i) {
    int number, a, b;
    double t;
    ok = s->line(i, &number, &a, &b, &t, s->user) && std::fprintf(f, "%d %d %d %.6lg\n", number, a, b, t) >= 0;
  }
  if (!ok) {
    Discard_Atomic_Save(save);
    return nullptr;
  }
  return Finish_Exchange(save);
}

Imported_Section_Rec* Write_Exchange_File_With_Newlines(const Exchange_Newlines_Source* s) {
  if (!s || s->node_count <= 0 || s->line_count <= 0 || !s->node || !s->line) return nullptr;
  char path[512];
  if (!Get_Exchange_File_Path(path, sizeof path)) return nullptr;
  // Written beside the old file and renamed over it: a failed write keeps the old one.
  std::FILE* f = nullptr;
  const int save = Begin_Atomic_Save(Native_Path(path).c_str(), &f);
  if (save < 0) return nullptr;
  bool ok = Write_Head(f, s->name, s->object_number, s->node_count);
  for (int i = 0; ok && i < s->node_count; ++i) {
    Exchange_Node_Rec n{};
    ok = s->node(i, &n, s->user) && std::fprintf(f, "%d %.6lg %.6lg\n", n.number, n.y, n.z) >= 0;
  }
  ok = ok && std::fprintf(f, "\nLINES %d\n", s->line_count) >= 0;
  for (int i = 0; ok && i < s->line_count; ++i) {
    Exchange_Line_Rec l{};
    ok = s->line(i, &l, s->user) &&
         std::fprintf(f, "%d %d %d %.6lg\n", l.number, l.start, l.end, (l.t_a + l.t_e) / 2.0) >= 0;
  }
  ok = ok && std::fprintf(f, "\nNEWLINES\n") >= 0;
  for (int i = 0; ok && i < s->line_count; ++i) {
    Exchange_Line_Rec l{};
    ok = s->line(i, &l, s->user) &&
         std::fprintf(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", l.number, l.start, l.end,
                      l.t_a, l.t_e, l.rise, l.kind, l.r[0], l.r[1], l.r[2], l.r[3], l.cut_a, l.cut_e) >= 0;
  }
  ok = ok && std::fprintf(f, " -1\n") >= 0;
  if (ok && s->values) {
    int count = 0;
    double v[10] = {};
    ok = s->values(&count, v, s->user) != 0 && std::fprintf(f, "%d", count) >= 0;
    const int shown = count < 0 ? 0 : (count > 10 ? 10 : count);
    for (int i = 0; ok && i < shown; ++i) ok = std::fprintf(f, " %.6lg", v[i]) >= 0;
    ok = ok && std::fprintf(f, "\n") >= 0;
  }
  if (!ok) {
    Discard_Atomic_Save(save);
    return nullptr;
  }
  return Finish_Exchange(save);
}

namespace {

int Section_Node(int index, Exchange_Node_Rec* node, void* user) {
  const Exchange_Section_Rec* s = static_cast<const Exchange_Section_Rec*>(user);
  if (index < 0 || index >= s->node_count || !s->nodes) return 0;
  *node = s->nodes[index];
  return 1;
}

int Section_Line(int index, Exchange_Line_Rec* line, void* user) {
  const Exchange_Section_Rec* s = static_cast<const Exchange_Section_Rec*>(user);
  if (index < 0 || index >= s->line_count || !s->lines) return 0;
  *line = s->lines[index];
  return 1;
}

int Section_Values(int* count, double* values, void* user) {
  const Exchange_Section_Rec* s = static_cast<const Exchange_Section_Rec*>(user);
  // The count is passed on as it stands; the writer takes at most ten values.
  const int n = s->values->count > 10 ? 10 : s->values->count;
  *count = s->values->count;
  for (int i = 0; i < n; ++i) values[i] = s->values->v[i];
  return 1;
}

}  // namespace

Imported_Section_Rec* Write_Exchange_File_From_Section(const Exchange_Section_Rec* section) {
  if (!section) return nullptr;
  Exchange_Newlines_Source s{section->name, section->object_number, section->node_count, section->line_count,
                             Section_Node, Section_Line, nullptr, const_cast<Exchange_Section_Rec*>(section)};
  if (section->values && section->values->count > 0) s.values = Section_Values;
  return Write_Exchange_File_With_Newlines(&s);
}

int Read_Exchange_File(Imported_Section_Rec* record) {
  if (!record) return 0;
  Clear_Record(record);
  char path[512];
  if (!Get_Exchange_File_Path(path, sizeof path)) return 0;
  std::string text;
  bool opened = false;
  if (!Read_Whole_File(path, &text, &opened)) return 0;
  int type = 0;
  char name[25];
  if (!Parse_Object_Block(text, &type, name)) return 0;
  char* copy = new (std::nothrow) char[text.size() + 1];
  if (!copy) return 0;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  // The text is handled as one string: stray zero bytes become blanks.
  for (size_t i = 0; i < text.size(); ++i)
    if (copy[i] == '\0') copy[i] = ' ';
  record->type = type;
  std::memcpy(record->name, name, 25);
  Set_Imported_Section_Text(record, copy, static_cast<int>(text.size()));
  return 0;
}

int Write_Conversion_File(int n) {
  char path[512];
  if (!Get_Conversion_File_Path(n, path, sizeof path)) return 1;
  const std::string native = Native_Path(path);
  if (Count_Imported_Sections() == 0) {
    std::remove(native.c_str());
    return 0;
  }
  // Written beside the old file and renamed over it: a failed write keeps the old sections.
  std::FILE* f = nullptr;
  const int save = Begin_Atomic_Save(native.c_str(), &f);
  // The first and third line are Windows-1252 texts.
  auto say_not_saved = [](const char* heading) {
    Init_Message();
    Fill_Message(heading);
    Fill_Message("Die aus JX-VANT importierten");
    Fill_Message("Querschnitte k\xF6" "nnen nicht");
    Fill_Message("gesichert werden!");
    Draw_Message();
    return 1;
  };
  if (save < 0) return say_not_saved("Dateier\xF6" "ffnungsfehler:");
  bool ok = std::fprintf(f, "VESKO-VANT-ConversionFile V.1\n") >= 0;
  int k = 1;
  for (Imported_Section_Rec* r = Get_Imported_Section_By_Index(1); ok && r; r = r->next, ++k) {
    ok = std::fprintf(f, "\n@SYNC%d@\n%d %d ", k, r->type, r->length) >= 0 && Write_Quoted_String(f, r->name) == 0;
    if (ok && r->text && r->length > 1) ok = std::fwrite(r->text, 1, static_cast<size_t>(r->length - 1), f) == static_cast<size_t>(r->length - 1);
    ok = ok && std::fprintf(f, "\n") >= 0;
  }
  if (!ok) Discard_Atomic_Save(save);
  // A write that failed keeps the old file; the sections are not saved, and the user hears so.
  if (!ok || Finish_Atomic_Save(save) != 0) return say_not_saved("Schreibfehler:");
  return 0;
}

int Read_Conversion_File(int n) {
  Delete_All_Imported_Sections();
  char path[512];
  if (!Get_Conversion_File_Path(n, path, sizeof path)) return 0;
  std::FILE* f = std::fopen(Native_Path(path).c_str(), "rb");
  if (!f) return 0;
  char line[256];
  for (int k = 1;; ++k) {
    char sync[32];
    std::snprintf(sync, sizeof sync, "@SYNC%d@", k);
    bool found = false;
    while (!found) {
      const int c = std::fgetc(f);
      if (c == EOF) break;
      std::ungetc(c, f);
      Read_Line_Bounded(f, line, sizeof line);
      found = std::strncmp(line, sync, std::strlen(sync)) == 0;
    }
    if (!found) break;
    int type, length;
    if (std::fscanf(f, "%d%d", &type, &length) != 2) break;
    if (length < 0 || length > Imported_Section_Max_Text + 1) break;
    char name[128];
    if (Read_Quoted_String(f, name, sizeof name) != 24) break;
    Imported_Section_Rec* r = New_Imported_Section();
    if (!r) break;
    r->type = type;
    std::memcpy(r->name, name, 25);
    if (length > 0) {
      char* text = new (std::nothrow) char[static_cast<size_t>(length)];
      if (!text) {
        Delete_Imported_Section(r);
        break;
      }
      int got = 0;
      while (got < length - 1) {
        int c = std::fgetc(f);
        if (c == EOF) break;
        if (c == '\r') {
          // A CR before a line feed belongs to a CRLF line end.
          const int d = std::fgetc(f);
          if (d == '\n') c = '\n';
          else if (d != EOF) std::ungetc(d, f);
        }
        text[got++] = c == '\0' ? ' ' : static_cast<char>(c);
      }
      text[got] = '\0';
      r->text = text;
      r->length = got + 1;
    }
  }
  return std::fclose(f);
}

int Seek_Imported_Section_Block(const Imported_Section_Rec* record, const char* keyword, int* count) {
  Cursor = nullptr;
  Cursor_End = nullptr;
  if (!record || !record->text || record->length <= 1 || !keyword || !*keyword) return 0;
  const char* text = record->text;
  const size_t length = static_cast<size_t>(record->length - 1);
  const size_t p = Find_Line_Keyword(text, length, keyword);
  if (p == std::string::npos) return 0;
  const size_t k = p + std::strlen(keyword);
  size_t e = k;
  while (e < length && text[e] != '\n') ++e;
  if (count) {
    const std::string rest(text + k, std::min<size_t>(e - k, 200));
    if (std::sscanf(rest.c_str(), "%d", count) != 1) *count = 0;
  }
  Cursor_End = text + length;
  Cursor = e < length ? text + e + 1 : nullptr;
  return 1;
}

const char* Next_Imported_Section_Line() {
  if (!Cursor || Cursor >= Cursor_End) {
    Cursor = nullptr;
    return nullptr;
  }
  const char* e = Cursor;
  while (e < Cursor_End && *e != '\n') ++e;
  Cursor_Line.assign(Cursor, static_cast<size_t>(e - Cursor));
  if (!Cursor_Line.empty() && Cursor_Line.back() == '\r') Cursor_Line.pop_back();
  Cursor = e < Cursor_End ? e + 1 : nullptr;
  return Cursor_Line.c_str();
}

const char* Imported_Section_Cursor() { return Cursor; }

int Count_Imported_Section_Lines_Left() {
  if (!Cursor || Cursor >= Cursor_End) return 0;
  int n = 1;
  for (const char* p = Cursor; p < Cursor_End; ++p)
    if (*p == '\n' && p + 1 < Cursor_End) ++n;
  return n;
}

int Get_Imported_Section_Value(const Imported_Section_Rec* record, const char* key, double* value) {
  if (!record || !record->text || record->length <= 1 || !key) return 0;
  const char* text = record->text;
  const size_t length = static_cast<size_t>(record->length - 1);
  size_t p = Find_Line_Keyword(text, length, "VALUES");
  if (p == std::string::npos) return 0;
  const size_t k = std::strlen(key);
  while (true) {
    while (p < length && text[p] != '\n') ++p;
    if (p >= length) return 0;
    ++p;
    if (p + k <= length && std::memcmp(text + p, key, k) == 0) {
      size_t e = p + k;
      while (e < length && text[e] != '\n') ++e;
      const std::string rest(text + p + k, std::min<size_t>(e - p - k, 200));
      double v;
      if (std::sscanf(rest.c_str(), "%lf", &v) != 1) return 0;
      if (value) *value = v;
      return 1;
    }
  }
}
