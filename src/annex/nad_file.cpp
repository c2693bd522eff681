#include "annex/nad_file.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_ec0_params.h"
#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "environment/text_services.h"
#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "platform/native_path.h"

namespace {

std::string Built_Path_Native(const char* folder, const char* format_tail, const char* base, int n) {
  char built[1024];
  int written = base ? std::snprintf(built, sizeof built, format_tail, folder, base)
                     : std::snprintf(built, sizeof built, format_tail, folder, n);
  if (written < 0 || written >= static_cast<int>(sizeof built)) return {};
  return Native_Path(built);
}

// The number of blank-separated words on each line that holds any.
std::vector<int> Line_Counts(const std::string& text) {
  std::vector<int> counts;
  int words = 0;
  bool in_word = false;
  for (const char c : text) {
    if (c == '\n') {
      if (words > 0) counts.push_back(words);
      words = 0;
      in_word = false;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++words;
    }
  }
  if (words > 0) counts.push_back(words);
  return counts;
}

// The lines of the file from start to the end of the line the reader stopped in; the file
// stands there afterwards.
std::vector<int> Line_Counts(FILE* file, long start) {
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
  }
  const long end = std::ftell(file);
  std::string text;
  if (start >= 0 && end > start && std::fseek(file, start, SEEK_SET) == 0) {
    text.resize(static_cast<std::size_t>(end - start));
    text.resize(std::fread(text.data(), 1, text.size(), file));
  }
  std::clearerr(file);
  return Line_Counts(text);
}

// The first number of the section, when it is a plain int.
int Leading_Int(FILE* file, long start) {
  const long at = std::ftell(file);
  int value = -1;
  if (std::fseek(file, start, SEEK_SET) != 0 || !NAD_Read_Number(file, &value)) value = -1;
  std::fseek(file, at, SEEK_SET);
  return value;
}

// What write puts into a file for set.
std::string Written_Text(void (*write)(FILE* file, const NAD_Params_Rec* set), const NAD_Params_Rec& set) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  if (!file) return {};
  write(file, &set);
  std::fclose(file);
  std::string text(buffer ? buffer : "", size);
  std::free(buffer);
  return text;
}

// The word counts of the EC3 section's lines as the writer of its two versions put them: each
// version's first line carries the values of that version (three factors; from 1 the accidental
// ones, from 2 the flag, from 3 gamma_M,fi), the later lines come with the versions that
// brought them. The writer of this program gives the same for its own versions.
std::vector<int> EC3_Line_Counts(const NAD_EC3_Params_Rec& rec) {
  const int v1 = rec.ec3_1.version;
  const int v8 = rec.ec3_8.version;
  std::vector<int> counts = {2, 1 + 3 + (v1 > 0 ? 3 : 0) + (v1 > 1 ? 1 : 0) + (v1 > 2 ? 1 : 0)};
  if (v1 > 3) counts.push_back(6);
  if (v1 > 4) counts.push_back(10);
  counts.insert(counts.end(), {2, 7});
  if (v8 > 1) counts.push_back(2);
  if (v8 > 2) counts.push_back(4);
  if (v8 > 3) counts.push_back(1);
  return counts;
}

// The same for the EN 1990 section of an older version: the lines this program writes, less
// the combination factors psi2,E (from version 5) and the footbridge pair of each bridge group
// (from version 4), which the older writers did not put there.
std::vector<int> EC0_Line_Counts(const NAD_Params_Rec& set) {
  std::vector<int> counts = Line_Counts(
      Written_Text([](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC0_Params(f, &s->ec0); }, set));
  if (set.ec0.version < 5 && !counts.empty()) counts.pop_back();
  const std::size_t bridges = 4 * NAD_Building_Actions + NAD_Building_Psi_Rows + 1;
  if (set.ec0.version <= 3 && counts.size() >= bridges + 4) counts.erase(counts.begin() + bridges, counts.begin() + bridges + 4);
  return counts;
}

struct Section_Reader {
  const char* key;
  bool (*read)(FILE* file, NAD_Params_Rec* set);
  void (*write)(FILE* file, const NAD_Params_Rec* set);
  // True when the section read is of the version this program writes: its lines are known.
  bool (*current)(FILE* file, long start, const NAD_Params_Rec& set);
  // The line counts of an older version's section, where that layout is known (else null).
  std::vector<int> (*older_lines)(const NAD_Params_Rec& set);
};

const Section_Reader Section_Readers[] = {
    {"#EC0", [](FILE* f, NAD_Params_Rec* s) { return Read_NAD_EC0_Params(f, &s->ec0, 1) == 0; },
     [](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC0_Params(f, &s->ec0); },
     [](FILE*, long, const NAD_Params_Rec& s) { return s.ec0.version == NAD_EC0_Version; },
     EC0_Line_Counts},
    {"#EC2", [](FILE* f, NAD_Params_Rec* s) { return Read_NAD_EC2_Params(f, &s->ec2) >= 0; },
     [](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC2_Params(f, &s->ec2); },
     [](FILE*, long, const NAD_Params_Rec& s) { return s.ec2.version == NAD_EC2_Version; },
     nullptr},
    {"#EC3", [](FILE* f, NAD_Params_Rec* s) { return Read_NAD_EC3_Params(f, &s->ec3, 1) == 0; },
     [](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC3_Params(f, &s->ec3); },
     [](FILE*, long, const NAD_Params_Rec& s) {
       return s.ec3.ec3_1.version == NAD_EC3_1_Version && s.ec3.ec3_8.version == NAD_EC3_8_Version;
     },
     [](const NAD_Params_Rec& s) { return EC3_Line_Counts(s.ec3); }},
    {"#EC5", [](FILE* f, NAD_Params_Rec* s) { return Read_NAD_EC5_Params(f, &s->ec5, 1) == 0; },
     [](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC5_Params(f, &s->ec5); },
     [](FILE*, long, const NAD_Params_Rec& s) { return s.ec5.version == NAD_EC5_Version; },
     nullptr},
    {"#EC6", [](FILE* f, NAD_Params_Rec* s) { return Read_NAD_EC6_Params(f, &s->ec6) == 0; },
     [](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC6_Params(f, &s->ec6); },
     // The masonry record keeps no version: the section's first number is its version.
     [](FILE* f, long start, const NAD_Params_Rec&) { return Leading_Int(f, start) == NAD_EC6_Version; },
     nullptr},
    {"#EC9", [](FILE* f, NAD_Params_Rec* s) { return Read_NAD_EC9_Params(f, &s->ec9) == 0; },
     [](FILE* f, const NAD_Params_Rec* s) { Write_NAD_EC9_Params(f, &s->ec9); },
     [](FILE*, long, const NAD_Params_Rec& s) { return s.ec9.version == NAD_EC9_Version; },
     nullptr},
};

std::string Written_Section(const Section_Reader& section, const NAD_Params_Rec& set) {
  return Written_Text(section.write, set);
}

// "Abschnitt #EC3 fehlt" for the loader's warning.
void Note_Section_Refused(const char* what, const char* key) {
  char text[160];
  std::snprintf(text, sizeof text, "Abschnitt %s %s", key, what);
  NAD_Note_Refused(text);
}

// The first line of a section, from start up to the line the reader stopped in, whose number
// of values differs from what its layout puts there (expected, one count per line that holds
// any): its number in the file, what it holds and what it should; line 0 for none.
struct Line_Fault {
  int line = 0;
  int found = 0;
  int expected = 0;
};

Line_Fault First_Line_Fault(FILE* file, long start, const std::vector<int>& expected) {
  Line_Fault fault;
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
  }
  const long end = std::ftell(file);
  if (start < 0 || end <= start || std::fseek(file, 0, SEEK_SET) != 0) return fault;
  std::string before(static_cast<std::size_t>(start), '\0');
  before.resize(std::fread(before.data(), 1, before.size(), file));
  std::string text(static_cast<std::size_t>(end - start), '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::clearerr(file);
  int line = 1;
  for (const char b : before) line += b == '\n' ? 1 : 0;
  std::size_t index = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    const std::vector<int> words = Line_Counts(text.substr(from, to - from));
    if (!words.empty()) {
      if (index >= expected.size()) return fault;
      if (words[0] != expected[index]) return {line, words[0], expected[index]};
      ++index;
    }
    ++line;
    from = to + 1;
  }
  return fault;
}

// A line with a value too few or too many shifts the values after it: the reader then refuses
// a value of the next line, or none. The line itself is named, in place of such a value.
bool Note_Line_Fault(FILE* file, long start, const std::vector<int>& expected, const char* key) {
  if (expected.empty()) return false;
  const Line_Fault fault = First_Line_Fault(file, start, expected);
  if (fault.line == 0) return false;
  char text[200];
  std::snprintf(text, sizeof text,
                "Abschnitt %s hat Zeilen mit zu wenigen oder zu vielen Werten: Zeile %d hat %d Werte statt %d", key,
                fault.line, fault.found, fault.expected);
  NAD_Forget_Refused_Value();
  NAD_Note_Refused(text);
  return true;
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

  // Every section must be there and be read whole: a file cut short, or one with a value
  // deleted from a line, is not used under its name.
  for (const Section_Reader& section : Section_Readers) {
    if (!whole) break;
    if (Find_Keyword_Line(section.key, file, nullptr) != 1) {
      Note_Section_Refused("fehlt", section.key);
      whole = false;
      break;
    }
    const long start = std::ftell(file);
    const bool read_whole = section.read(file, &read);
    // The lines of a section hold the values its version's writer puts on them; one value
    // missing would otherwise shift every later value unnoticed.
    std::vector<int> lines;
    const long stop = std::ftell(file);
    if (section.current(file, start, read))
      lines = Line_Counts(Written_Section(section, read));
    else if (section.older_lines != nullptr)
      lines = section.older_lines(read);
    std::fseek(file, stop, SEEK_SET);
    if (!read_whole) {
      if (!Note_Line_Fault(file, start, lines, section.key)) Note_Section_Refused("ist unvollständig"_cp, section.key);
      whole = false;
      break;
    }
    if (!lines.empty() && Line_Counts(file, start) != lines) {
      std::fseek(file, stop, SEEK_SET);
      if (!Note_Line_Fault(file, start, lines, section.key))
        Note_Section_Refused("hat Zeilen mit zu wenigen oder zu vielen Werten", section.key);
      whole = false;
    }
  }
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

std::string NAD_File_Path(int n, const char* base_name) {
  if (n != 0) return User_NAD_File_Path(n);
  const char* data = NAD_Get_Env("DATA");
  if (!data || !base_name) return "";
  return Built_Path_Native(data, "%s\\NAD\\%s.NAD", base_name, 0);
}

int Load_NAD_File(int n, const char* base_name, NAD_Params_Rec* set) {
  if (!set) return 0;
  NAD_Forget_Refused_Value();
  const std::string path = NAD_File_Path(n, base_name);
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

int Save_NAD_File_As(const char* path, const NAD_Params_Rec* set) {
  if (!path || !*path || !set) return 0;
  // Through a temporary file beside the target: a write that fails half-way (a full disk)
  // leaves the previous annex as it was.
  auto writer = [](FILE* file, const void* data) {
    Write_NAD_File(file, static_cast<const NAD_Params_Rec*>(data));
    return std::ferror(file) != 0 ? 1 : 0;
  };
  return Write_File_Atomically(path, writer, set) == 0 ? 1 : 0;
}

int Save_User_NAD_File(int n, const NAD_Params_Rec* set) {
  const std::string path = User_NAD_File_Path(n);
  if (path.empty()) return 0;
  if (!set) return std::remove(path.c_str()) == 0 ? 1 : 0;
  return Save_NAD_File_As(path.c_str(), set);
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
