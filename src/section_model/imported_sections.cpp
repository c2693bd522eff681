#include "section_model/imported_sections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_process.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "section_model/dwqb_model.h"
#include "section_model/section_exchange.h"

namespace {

Imported_Section_Rec* Head = nullptr;
Imported_Section_Rec* Tail = nullptr;
char Caller_Name[101] = "JX-BLOR";
int Extended_Exchange_Flag = 0;
int Extended_Modeller_Cache = -1;

bool File_Exists(const std::string& built) {
  struct stat st;
  return stat(Native_Path(built.c_str()).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void Append(Imported_Section_Rec* r) {
  r->prev = Tail;
  r->next = nullptr;
  if (Tail) Tail->next = r; else Head = r;
  Tail = r;
}

bool In_List(const Imported_Section_Rec* record) {
  for (const Imported_Section_Rec* r = Head; r; r = r->next)
    if (r == record) return true;
  return false;
}

}  // namespace

void Set_Section_Library_Mode() {
  Extended_Exchange_Flag = 1;
  DWQB_Outline_Mode_Switch = 1;
}

int Test_Extended_Modeller_Installed() {
  const char* exec = KWQGetEnv("EXEC");
  if (!exec || !*exec) return 0;
  const std::string base = exec;
  return File_Exists(base + "\\JX-VANT\\N.EXE") && File_Exists(base + "\\JX-VANT\\Tarvisel.exe") ? 1 : 0;
}

int Is_Extended_Modeller_Available() {
  if (!Extended_Exchange_Flag) return 0;
  if (Extended_Modeller_Cache < 0) Extended_Modeller_Cache = Test_Extended_Modeller_Installed();
  return Extended_Modeller_Cache;
}

const char* Set_Modeller_Caller_Name(const char* name) {
  if (!name) return nullptr;
  std::snprintf(Caller_Name, sizeof Caller_Name, "%.100s", name);
  return Caller_Name;
}

namespace {
int Write_Section_Text(std::FILE* f, const void* data) {
  const Imported_Section_Rec* record = static_cast<const Imported_Section_Rec*>(data);
  const size_t n = static_cast<size_t>(record->length - 1);
  return std::fwrite(record->text, 1, n, f) == n ? 0 : 1;
}
}  // namespace

Imported_Section_Rec* Run_Section_Modeller(int type_mask, Imported_Section_Rec* record) {
  const char* exec = std::getenv("EXEC");
  const std::string program = std::string(exec ? exec : "") + "\\JX-VANT\\N.EXE";
  if (!exec || !*exec || !File_Exists(program)) {
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(std::string(21, '\xDF').c_str());
    Fill_Message("Das Programm JX-VANT");
    Fill_Message("ist nicht verfügbar."_cp);
    Draw_Message();
    return nullptr;
  }
  char exchange[512];
  if (!Get_Exchange_File_Path(exchange, sizeof exchange)) return record;
  const std::string native = Native_Path(exchange);
  std::remove(native.c_str());
  if (record && record->text && record->length > 1 && (record->type & type_mask)) {
    // The section handed to the modeller is written whole or not at all.
    Write_File_Atomically(native.c_str(), Write_Section_Text, record);
  }
  char mask_text[16];
  std::snprintf(mask_text, sizeof mask_text, "%d", type_mask);
  const char* extended = Is_Extended_Modeller_Available() ? "1" : "0";
  const char* const argv[] = {program.c_str(), mask_text, exchange, Caller_Name, extended, nullptr};
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    JX-VANT");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  KWQSpawnv(0, program.c_str(), argv);
  Quit_Message();
  struct stat st;
  if (stat(native.c_str(), &st) != 0) return record;
  // The answer is read aside first: a malformed file must neither enter the store nor wipe the
  // section that was given.
  Imported_Section_Rec answer;
  Read_Exchange_File(&answer);
  if (answer.type == 0 || !answer.text) {
    delete[] answer.text;
    Init_Message();
    Fill_Message("Die von JX-VANT zurückgegebene Datei"_cp);
    Fill_Message(exchange);
    Fill_Message("ist fehlerhaft und wird nicht übernommen."_cp);
    Draw_Message();
    return record;
  }
  Imported_Section_Rec* target = record ? record : New_Imported_Section();
  if (!target) {
    delete[] answer.text;
    return record;
  }
  target->type = answer.type;
  std::memcpy(target->name, answer.name, sizeof target->name);
  Set_Imported_Section_Text(target, answer.text, answer.length - 1);
  return target;
}

Imported_Section_Rec* New_Imported_Section() {
  Imported_Section_Rec* r = new (std::nothrow) Imported_Section_Rec;
  if (!r) return nullptr;
  Append(r);
  return r;
}

Imported_Section_Rec* Copy_Imported_Section(const Imported_Section_Rec* record) {
  if (!record) return nullptr;
  Imported_Section_Rec* r = new (std::nothrow) Imported_Section_Rec;
  if (!r) return nullptr;
  r->type = record->type;
  r->length = record->length;
  std::memcpy(r->name, record->name, sizeof r->name);
  if (record->text && record->length > 0) {
    r->text = new (std::nothrow) char[static_cast<size_t>(record->length)];
    if (!r->text) {
      delete r;
      return nullptr;
    }
    std::memcpy(r->text, record->text, static_cast<size_t>(record->length - 1));
    r->text[record->length - 1] = '\0';
  }
  Append(r);
  return r;
}

void Delete_Imported_Section(Imported_Section_Rec* record) {
  if (!record || !In_List(record)) return;
  if (record->prev) record->prev->next = record->next; else Head = record->next;
  if (record->next) record->next->prev = record->prev; else Tail = record->prev;
  delete[] record->text;
  delete record;
}

void Delete_All_Imported_Sections() {
  while (Head) Delete_Imported_Section(Head);
}

void Purge_Idle_Imported_Sections() {
  for (Imported_Section_Rec* r = Head; r;) {
    Imported_Section_Rec* next = r->next;
    if (r->use_count == 0) Delete_Imported_Section(r);
    r = next;
  }
}

Imported_Section_Rec* Add_Imported_Section_Use(Imported_Section_Rec* record, int delta) {
  if (record) record->use_count += delta;
  return record;
}

int Compare_Imported_Sections(const Imported_Section_Rec* a, const Imported_Section_Rec* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->type != b->type || a->length != b->length || std::strcmp(a->name, b->name) != 0) return 1;
  if (a->length <= 1) return 0;
  if (!a->text || !b->text) return a->text == b->text ? 0 : 1;
  return std::memcmp(a->text, b->text, static_cast<size_t>(a->length - 1)) == 0 ? 0 : 1;
}

Imported_Section_Rec* Merge_Imported_Section_Duplicate(Imported_Section_Rec* record) {
  if (!record) return nullptr;
  for (Imported_Section_Rec* r = Head; r; r = r->next) {
    if (r == record || Compare_Imported_Sections(r, record) != 0) continue;
    r->use_count += record->use_count;
    Delete_Imported_Section(record);
    return r;
  }
  return record;
}

int Get_Imported_Section_Type(const Imported_Section_Rec* record) { return record ? record->type : 0; }

const char* Get_Imported_Section_Name(const Imported_Section_Rec* record) { return record ? record->name : nullptr; }

int Get_Imported_Section_Index(const Imported_Section_Rec* record) {
  if (!record) return 0;
  int k = 1;
  for (const Imported_Section_Rec* r = Head; r; r = r->next, ++k)
    if (r == record) return k;
  return 0;
}

Imported_Section_Rec* Get_Imported_Section_By_Index(int position) {
  if (position < 1) return nullptr;
  int k = 1;
  for (Imported_Section_Rec* r = Head; r; r = r->next, ++k)
    if (k == position) return r;
  return nullptr;
}

int Count_Imported_Sections() {
  int k = 0;
  for (const Imported_Section_Rec* r = Head; r; r = r->next) ++k;
  return k;
}

void Clear_Imported_Section_Marks() {
  for (Imported_Section_Rec* r = Head; r; r = r->next) r->print_mark = 0;
}

Imported_Section_Rec* Mark_Imported_Section(Imported_Section_Rec* record) {
  if (record) record->print_mark = 1;
  return record;
}

void Set_Imported_Section_Name(Imported_Section_Rec* record, const char* name) {
  if (!record) return;
  const size_t n = name ? std::strlen(name) : 0;
  for (size_t i = 0; i < 24; ++i) {
    const unsigned char c = i < n ? static_cast<unsigned char>(name[i]) : ' ';
    record->name[i] = c < 0x20 ? ' ' : static_cast<char>(c);
  }
  record->name[24] = '\0';
}

void Set_Imported_Section_Text(Imported_Section_Rec* record, char* text, int length) {
  if (!record) {
    delete[] text;
    return;
  }
  delete[] record->text;
  record->text = text;
  record->length = text ? length + 1 : 0;
}

int Rename_Imported_Section(Imported_Section_Rec* record, const char* name) {
  if (!record || !name) return 0;
  Set_Imported_Section_Name(record, name);
  if (!Seek_Imported_Section_Block(record, "OBJECT", nullptr)) return 0;
  const char* line = Imported_Section_Cursor();
  if (!line) return 0;
  const char* end = record->text + (record->length > 0 ? record->length - 1 : 0);
  const char* open = static_cast<const char*>(std::memchr(line, Quote_Open, static_cast<size_t>(end - line)));
  if (!open) return 0;
  const char* close = open + 1;
  while (close < end && *close != Quote_Close && *close != '\n') ++close;
  if (close >= end || *close != Quote_Close) return 0;
  const long w = close - open - 1;
  if (w <= 0) return 0;
  char* field = record->text + (open + 1 - record->text);
  const long n = static_cast<long>(std::strlen(name));
  for (long i = 0; i < w; ++i) {
    const unsigned char c = i < n ? static_cast<unsigned char>(name[i]) : ' ';
    // The field stays one line between its guillemets.
    field[i] = (c < 0x20 || c == static_cast<unsigned char>(Quote_Open) || c == static_cast<unsigned char>(Quote_Close)) ? ' ' : static_cast<char>(c);
  }
  return 1;
}
